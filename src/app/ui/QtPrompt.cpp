#include "app/ui/QtPrompt.h"

#include <QApplication>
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

void TQtPrompt::SetBoxHook(TBoxHook hook) { gBoxHook = std::move(hook); }
