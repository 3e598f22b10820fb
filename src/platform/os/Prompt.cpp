#include "platform/os/Prompt.h"

#include "platform/os/Errors.h"
#include "platform/os/GuiThread.h"

#include <atomic>
#include <cstdio>

namespace {

class THeadlessPrompt : public IPrompt {
public:
    TModalResult Ask(const TPromptRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.caption.toLocal8Bit().constData(),
                     request.text.toLocal8Bit().constData());
        return request.defaultAnswer;
    }
    bool InputText(const QString&, const QString&, QString&) override { return false; }
    bool AnyThread() const override { return true; }
};

class THeadlessProgress : public IProgress {
public:
    void Start(const QString&, int) override {}
    void SetText(const QString&) override {}
    void SetPosition(int) override {}
    void Finish() override {}
    bool Cancelled() const override { return false; }
};

THeadlessPrompt gHeadlessPrompt;
THeadlessProgress gHeadlessProgress;
std::atomic<IPrompt*> gPrompt{nullptr};
IProgress* gProgress = nullptr;

IPrompt& installedPrompt()
{
    IPrompt* p = gPrompt.load();
    return p ? *p : gHeadlessPrompt;
}

// What Prompt() gives out: a question of a worker thread to a prompt that lives on the GUI
// thread is asked there, and the worker waits for the answer.
class TAnyThreadPrompt : public IPrompt {
public:
    TModalResult Ask(const TPromptRequest& request) override
    {
        IPrompt& target = installedPrompt();
        if (target.AnyThread() || OnGuiThread())
            return target.Ask(request);
        TModalResult answer = request.defaultAnswer;
        if (!RunOnGuiThread([&] { answer = installedPrompt().Ask(request); }))
            return gHeadlessPrompt.Ask(request);
        return answer;
    }

    bool InputText(const QString& caption, const QString& label, QString& value) override
    {
        IPrompt& target = installedPrompt();
        if (target.AnyThread() || OnGuiThread())
            return target.InputText(caption, label, value);
        bool ok = false;
        QString text = value;
        if (!RunOnGuiThread([&] { ok = installedPrompt().InputText(caption, label, text); }))
            return false;
        if (ok)
            value = text;
        return ok;
    }

    bool SaveFileName(const TFileRequest& request, QString& fileName) override
    {
        IPrompt& target = installedPrompt();
        if (target.AnyThread() || OnGuiThread())
            return target.SaveFileName(request, fileName);
        bool ok = false;
        QString name = fileName;
        if (!RunOnGuiThread([&] { ok = installedPrompt().SaveFileName(request, name); }))
            return false;
        if (ok)
            fileName = name;
        return ok;
    }

    bool AnyThread() const override { return true; }
};

TAnyThreadPrompt gAnyThreadPrompt;

TModalResult ask(const QString& caption, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                 TModalResult def)
{
    TPromptRequest r;
    r.caption = caption;
    r.text = text;
    r.type = type;
    r.buttons = buttons;
    r.defaultAnswer = def;
    return Prompt().Ask(r);
}

} // namespace

IPrompt& Prompt() { return gAnyThreadPrompt; }
IProgress& Progress() { return gProgress ? *gProgress : gHeadlessProgress; }
void SetPrompt(IPrompt* prompt) { gPrompt = prompt; }
void SetProgress(IProgress* progress) { gProgress = progress; }

void ShowError(const QString& text, const QString& caption) { ask(caption, text, mtError, mbOK, mrOk); }
void ShowHint(const QString& text, const QString& caption) { ask(caption, text, mtInformation, mbOK, mrOk); }

TModalResult AskYesNo(const QString& text, const QString& caption, TModalResult defaultAnswer)
{
    return ask(caption, text, mtConfirmation, mbYesNo, defaultAnswer);
}

TModalResult AskYesNoCancel(const QString& text, const QString& caption, TModalResult defaultAnswer)
{
    return ask(caption, text, mtConfirmation, mbYesNoCancel, defaultAnswer);
}

TModalResult AskOKCancel(const QString& text, const QString& caption, TModalResult defaultAnswer)
{
    return ask(caption, text, mtConfirmation, mbOKCancel, defaultAnswer);
}

TScriptedPrompt& TScriptedPrompt::Answer(TModalResult result)
{
    m_answers.push_back(result);
    return *this;
}

TScriptedPrompt& TScriptedPrompt::AnswerText(const QString& text, bool ok)
{
    m_texts.emplace_back(text, ok);
    return *this;
}

TScriptedPrompt& TScriptedPrompt::AnswerFile(const QString& fileName)
{
    const QMutexLocker lock(&m_mutex);
    m_fileAnswers.push_back(fileName);
    return *this;
}

bool TScriptedPrompt::SaveFileName(const TFileRequest& request, QString& fileName)
{
    const QMutexLocker lock(&m_mutex);
    m_files.append(request);
    if (m_fileAnswers.empty())
        EInternException::Throw(QStringLiteral("Interner Fehler! Unerwartete Dateiauswahl: ") + request.caption);
    const QString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (answer.isEmpty())
        return false;
    fileName = answer;
    return true;
}

void TScriptedPrompt::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_answers.clear();
    m_texts.clear();
    m_fileAnswers.clear();
    m_files.clear();
    m_asked.clear();
}

int TScriptedPrompt::PendingAnswers() const
{
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_answers.size());
}

TModalResult TScriptedPrompt::Ask(const TPromptRequest& request)
{
    const QMutexLocker lock(&m_mutex);
    m_asked.append(request);
    if (request.buttons == mbOK && (m_answers.empty() || m_answers.front() != mrOk))
        return mrOk;
    if (m_answers.empty())
        EInternException::Throw(QStringLiteral("Interner Fehler! Unerwartete Frage: ") + request.text);
    const TModalResult r = m_answers.front();
    m_answers.pop_front();
    return r;
}

bool TScriptedPrompt::InputText(const QString& caption, const QString& label, QString& value)
{
    TPromptRequest r;
    r.caption = caption;
    r.text = label;
    const QMutexLocker lock(&m_mutex);
    m_asked.append(r);
    if (m_texts.empty())
        EInternException::Throw(QStringLiteral("Interner Fehler! Unerwartete Eingabe: ") + label);
    auto [text, ok] = m_texts.front();
    m_texts.pop_front();
    if (ok)
        value = text;
    return ok;
}

QStringList TScriptedPrompt::AskedTexts() const
{
    const QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto& r : m_asked)
        out << r.text;
    return out;
}

void TScriptedProgress::Start(const QString& caption, int maximum)
{
    m_caption = caption;
    m_maximum = maximum;
    m_position = 0;
    m_running = true;
}

void TScriptedProgress::SetText(const QString& text) { m_texts << text; }
void TScriptedProgress::SetPosition(int position) { m_position = position; }
void TScriptedProgress::Finish() { m_running = false; }

TPromptScope::TPromptScope(IPrompt* prompt, IProgress* progress)
    : m_prevPrompt(gPrompt.load()), m_prevProgress(gProgress), m_progressSet(progress != nullptr)
{
    gPrompt = prompt;
    if (progress)
        gProgress = progress;
}

TPromptScope::~TPromptScope()
{
    gPrompt = m_prevPrompt;
    if (m_progressSet)
        gProgress = m_prevProgress;
}
