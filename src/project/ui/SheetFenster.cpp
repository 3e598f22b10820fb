#include "project/ui/SheetFenster.h"

#include "platform/widgets/DBControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

bool TSheetFensterAdapter::FormOpen(TSheetForm form) const
{
    return form == sfProjekt || (OpenForm && OpenForm(form));
}

// The project window's own edits, or those of the open window form, which names its bound edits
// after their fields ("dbedt" + field).
QWidget* TSheetFensterAdapter::child(const TSheetQuantity& q, const char* name) const
{
    if (q.form == sfProjekt)
        return m_root.findChild<QWidget*>(QString::fromUtf8(name));
    QWidget* form = OpenForm ? OpenForm(q.form) : nullptr;
    if (!form)
        return nullptr;
    if (auto* w = form->findChild<QWidget*>(QString::fromUtf8(name)))
        return w;
    return name == q.edit ? form->findChild<QWidget*>(QStringLiteral("dbedt") + QString::fromUtf8(q.target)) : nullptr;
}

QString TSheetFensterAdapter::EditText(const TSheetQuantity& q)
{
    auto* edit = qobject_cast<QLineEdit*>(child(q, q.edit));
    return edit ? edit->text() : QString();
}

void TSheetFensterAdapter::SetLabelColour(TSheetForm form, const QString& label, bool fromSheet)
{
    if (form != sfProjekt)
        return;
    auto* widget = m_root.findChild<QLabel*>(label);
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     fromSheet ? QColor(Qt::blue) : m_root.palette().color(QPalette::WindowText));
    widget->setPalette(palette);
}

void TSheetFensterAdapter::FocusEdit(const TSheetQuantity& q)
{
    if (QWidget* edit = child(q, q.edit))
        edit->setFocus();
}

bool TSheetFensterAdapter::Run(TSheetRun& run)
{
    if (m_runner)
        return m_runner->Run(run);
    TfrmSpreadsheet sheet(&m_root, m_umgebung(), run.lines, run.target, run.kind, run.intTarget);
    sheet.setWindowTitle(run.caption);
    return sheet.exec() == QDialog::Accepted;
}
