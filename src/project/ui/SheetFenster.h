#pragma once
// The project window's side of the sheet-backed quantities: finds a quantity's edit and label
// among the window's children and runs the calculation sheet modally over it.

#include "sheet/SheetFields.h"
#include "project/ui/Spread.h"

#include <functional>

class QWidget;

class TSheetFensterAdapter : public ISheetFenster, public ISheetRunner {
public:
    // root holds the edits; umgebung gives what a sheet reaches through the window.
    TSheetFensterAdapter(QWidget& root, std::function<TSpreadUmgebung()> umgebung)
        : m_root(root), m_umgebung(std::move(umgebung))
    {
    }

    QString EditText(const TSheetQuantity& q) override;
    void SetLabelColour(TSheetForm form, const QString& label, bool fromSheet) override;
    void FocusEdit(const TSheetQuantity& q) override;

    // The window forms open over the project window (the window U-value forms, the window
    // life-cycle positions); unset, none is open.
    std::function<QWidget*(TSheetForm)> OpenForm;
    bool FormOpen(TSheetForm form) const override;

    bool Run(TSheetRun& run) override;
    // Tests script the sheet runs; nullptr: the sheet window.
    void SetRunner(ISheetRunner* runner) { m_runner = runner; }

private:
    QWidget* child(const TSheetQuantity& q, const char* name) const;

    QWidget& m_root;
    std::function<TSpreadUmgebung()> m_umgebung;
    ISheetRunner* m_runner = nullptr;
};
