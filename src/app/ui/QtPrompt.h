#pragma once
// The message boxes behind IPrompt for the running program.

#include "platform/os/Prompt.h"

#include <functional>

class QMessageBox;

// Builds its boxes on the GUI thread only; Prompt() hands a worker's question over.
class TQtPrompt : public IPrompt {
public:
    TModalResult Ask(const TPromptRequest& request) override;
    bool InputText(const QString& caption, const QString& label, QString& value) override;
    bool SaveFileName(const TFileRequest& request, QString& fileName) override;

    // Called with every box once its modal loop runs, to answer it unattended (a button's
    // click()); for tests and the unattended start-up check.
    using TBoxHook = std::function<void(QMessageBox& box)>;
    static void SetBoxHook(TBoxHook hook);
};
