#include "project/ui/SheetFenster.h"

#include "platform/widgets/DBControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

// The project window's own edits; the embedded window forms come with their own widgets.
QWidget* child(QWidget& root, const TSheetQuantity& q, const char* name)
{
    if (q.form != sfProjekt)
        return nullptr;
    return root.findChild<QWidget*>(QString::fromUtf8(name));
}

}  // namespace

QString TSheetFensterAdapter::EditText(const TSheetQuantity& q)
{
    auto* edit = qobject_cast<QLineEdit*>(child(m_root, q, q.edit));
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
    if (QWidget* edit = child(m_root, q, q.edit))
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
