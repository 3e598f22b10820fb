#pragma once
// How core code asks and tells the user. The GUI installs message boxes and a progress window;
// tests install the scripted forms, which answer from a queue and record what was asked.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <deque>

enum TMsgDlgType { mtInformation, mtConfirmation, mtWarning, mtError };

// Buttons of a message box, combinable.
enum TMsgDlgBtn : unsigned {
    mbOK = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbYesToAll = 1u << 7,
    mbNoToAll = 1u << 8,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// The answer: the button pressed; mrNone when the box was closed without one.
enum TModalResult { mrNone = 0, mrOk, mrCancel, mrYes, mrNo, mrAbort, mrRetry, mrIgnore, mrYesToAll, mrNoToAll };

struct TPromptRequest {
    QString caption;              // "Fehler", "Bestätigung", "Hinweis", ...
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons = mbOK;
    TModalResult defaultAnswer = mrOk;
};

// A save-file question. The filter lists pairs of label and pattern separated by "|"
// ("XML-Export (*.xml)|*.xml|SOAP-Export (*.soap)|*.soap"); the first pair is preselected.
struct TFileRequest {
    QString caption;
    QString filter;
    QString folder;         // initial folder; empty: the dialog's own
    QString defaultSuffix;  // given to a name typed without extension; empty: none
};

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // A modal message box; returns the button pressed.
    virtual TModalResult Ask(const TPromptRequest& request) = 0;
    // A line of text; false when the user cancelled.
    virtual bool InputText(const QString& caption, const QString& label, QString& value) = 0;
    // The name of a file to write, confirmed by the user (an existing file only after the
    // question whether to replace it); false when the user cancelled.
    virtual bool SaveFileName(const TFileRequest& request, QString& fileName)
    {
        (void)request, (void)fileName;
        return false;
    }
    // Whether it may be called on any thread. One that is not (a message box) is called on the
    // GUI thread only: Prompt() hands a worker's question over and waits for the answer.
    virtual bool AnyThread() const { return false; }
};

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Start(const QString& caption, int maximum) = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Finish() = 0;
    // The user pressed "Abbrechen".
    virtual bool Cancelled() const = 0;
};

// The installed implementations. Without one installed, questions get their default answer
// and messages go to the error stream, so headless runs never block. Prompt() may be called on
// any thread; a question that cannot reach the GUI thread any more (the program ends) gets its
// default answer.
IPrompt& Prompt();
IProgress& Progress();
void SetPrompt(IPrompt* prompt);
void SetProgress(IProgress* progress);

// Shorthands for the three kinds of box the program shows.
void ShowError(const QString& text, const QString& caption = QStringLiteral("Fehler"));
void ShowHint(const QString& text, const QString& caption = QStringLiteral("Hinweis"));
TModalResult AskYesNo(const QString& text, const QString& caption = QStringLiteral("Bestätigung"),
                      TModalResult defaultAnswer = mrYes);
TModalResult AskYesNoCancel(const QString& text, const QString& caption = QStringLiteral("Bestätigung"),
                            TModalResult defaultAnswer = mrYes);
TModalResult AskOKCancel(const QString& text, const QString& caption = QStringLiteral("Bestätigung"),
                         TModalResult defaultAnswer = mrCancel);

// Answers from a queue and records every request, from any thread. A question with the queue empty is a test
// fault and throws EInternException; messages with only an OK button need no queued answer.
class TScriptedPrompt : public IPrompt {
public:
    TScriptedPrompt& Answer(TModalResult result);
    TScriptedPrompt& AnswerText(const QString& text, bool ok = true);
    // The next save-file question gets this name; an empty name cancels.
    TScriptedPrompt& AnswerFile(const QString& fileName);

    TModalResult Ask(const TPromptRequest& request) override;
    bool InputText(const QString& caption, const QString& label, QString& value) override;
    bool SaveFileName(const TFileRequest& request, QString& fileName) override;
    bool AnyThread() const override { return true; }

    const QList<TFileRequest>& FilesAsked() const { return m_files; }
    // Read these once the threads that ask have ended.
    const QList<TPromptRequest>& Asked() const { return m_asked; }
    QStringList AskedTexts() const;
    int PendingAnswers() const;
    // Forgets the queued answers and the recorded requests.
    void Clear();

private:
    mutable QMutex m_mutex;
    std::deque<TModalResult> m_answers;
    std::deque<std::pair<QString, bool>> m_texts;
    std::deque<QString> m_fileAnswers;
    QList<TPromptRequest> m_asked;
    QList<TFileRequest> m_files;
};

class TScriptedProgress : public IProgress {
public:
    void Start(const QString& caption, int maximum) override;
    void SetText(const QString& text) override;
    void SetPosition(int position) override;
    void Finish() override;
    bool Cancelled() const override { return m_cancelAt >= 0 && m_position >= m_cancelAt; }

    // Report cancellation once the position reaches the value.
    void CancelAt(int position) { m_cancelAt = position; }
    QString Caption() const { return m_caption; }
    int Maximum() const { return m_maximum; }
    int Position() const { return m_position; }
    QStringList Texts() const { return m_texts; }
    bool Running() const { return m_running; }

private:
    QString m_caption;
    int m_maximum = 0;
    int m_position = 0;
    int m_cancelAt = -1;
    bool m_running = false;
    QStringList m_texts;
};

// Installs a prompt (and optionally a progress) for the lifetime of the scope.
class TPromptScope {
public:
    explicit TPromptScope(IPrompt* prompt, IProgress* progress = nullptr);
    ~TPromptScope();
    TPromptScope(const TPromptScope&) = delete;
    TPromptScope& operator=(const TPromptScope&) = delete;

private:
    IPrompt* m_prevPrompt;
    IProgress* m_prevProgress;
    bool m_progressSet;
};
