#include "zones/cad/ui/QorGuiTools.h"

#include "platform/cadgeom/QorCommonTools.h"
#include "platform/os/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>

namespace {

const QString kTextFilter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)");

QString chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

int ShowDebugValue(const QVariant& value)
{
    const QString text = VarToStrSafe(value);
    TPromptRequest request;
    request.caption = QStringLiteral("Information");
    request.text = text;
    request.type = mtInformation;
    request.buttons = mbOKCancel;
    const int result = Prompt().Ask(request);
    if (result == mrOk) {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    }
    return result;
}

int ErrorMsg(const QString& msg)
{
    ShowError(msg);
    return mrOk;
}

int InfoMsg(const QString& msg)
{
    ShowHint(msg, QStringLiteral("Information"));
    return mrOk;
}

QString OpenTextFileDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(kTextFilter);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return chosen(dialog);
}

QString SaveTextFileDialog(QWidget* owner, const QString& proposed)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(kTextFilter);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    return chosen(dialog);
}

void SelectComboItem(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            return;
        }
}
