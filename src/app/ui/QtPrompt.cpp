#include "app/ui/QtPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

TQtPrompt::TBoxHook gBoxHook;

struct TButtonMap {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    TModalResult result;
    const char* text;
};

const TButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes, "Ja"},
    {mbNo, QMessageBox::No, mrNo, "Nein"},
    {mbOK, QMessageBox::Ok, mrOk, "OK"},
    {mbCancel, QMessageBox::Cancel, mrCancel, "Abbrechen"},
    {mbAbort, QMessageBox::Abort, mrAbort, "Abbrechen"},
    {mbRetry, QMessageBox::Retry, mrRetry, "Wiederholen"},
    {mbIgnore, QMessageBox::Ignore, mrIgnore, "Ignorieren"},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll, "Ja, alle"},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll, "Nein, keine"},
};

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtConfirmation:
        return QMessageBox::Question;
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

TModalResult TQtPrompt::Ask(const TPromptRequest& request)
{
    QMessageBox box(iconOf(request.type), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const auto& b : kButtons) {
        if (!(request.buttons & b.button))
            continue;
        QPushButton* button = box.addButton(b.standard);
        button->setText(QString::fromUtf8(b.text));
        if (b.result == request.defaultAnswer)
            box.setDefaultButton(button);
    }
    if (gBoxHook)
        QTimer::singleShot(0, &box, [&box] {
            if (gBoxHook)
                gBoxHook(box);
        });
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : kButtons)
        if (b.standard == clicked && (request.buttons & b.button))
            return b.result;
    return mrNone;
}

bool TQtPrompt::InputText(const QString& caption, const QString& label, QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, label, QLineEdit::Normal, value, &ok);
    if (ok)
        value = text;
    return ok;
}

namespace {

// A name typed without extension gets the one of the chosen filter, as the system's dialog
// gives it, before the dialog asks whether to replace an existing file of that name.
class TSaveDialog : public QFileDialog {
public:
    TSaveDialog(QWidget* parent, const QString& caption, const QString& folder, QStringList suffixes,
                QString fallback)
        : QFileDialog(parent, caption, folder), m_suffixes(std::move(suffixes)), m_fallback(std::move(fallback))
    {
    }

    void accept() override
    {
        if (!m_fallback.isEmpty()) {
            const qsizetype index = nameFilters().indexOf(selectedNameFilter());
            const QString suffix = index >= 0 && index < m_suffixes.size() ? m_suffixes.at(index) : QString();
            setDefaultSuffix(suffix.isEmpty() ? m_fallback : suffix);
        }
        QFileDialog::accept();
    }

private:
    QStringList m_suffixes;
    QString m_fallback;
};

}  // namespace

bool TQtPrompt::SaveFileName(const TFileRequest& request, QString& fileName)
{
    // "Label|pattern|Label|pattern" as Qt's filters: the labels name their patterns.
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    QStringList filters, suffixes;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts.at(i);
        const QString pattern = parts.at(i + 1);
        suffixes << (pattern.startsWith(QLatin1String("*.")) && !pattern.contains(QLatin1Char(';'))
                         ? pattern.mid(2)
                         : QString());
    }
    TSaveDialog dialog(QApplication::activeWindow(), request.caption, request.folder, suffixes, request.defaultSuffix);
    dialog.setObjectName(QStringLiteral("XMLSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().first();
    return true;
}

void TQtPrompt::SetBoxHook(TBoxHook hook) { gBoxHook = std::move(hook); }
