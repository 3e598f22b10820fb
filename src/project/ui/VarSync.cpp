#include "project/ui/VarSync.h"

#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <new>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TfrmVarSync::TfrmVarSync(const QStringList& names, bool technikEnabled, QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmVarSync"));
    setWindowTitle(S("Daten synchronisieren"));
    auto* layout = new QVBoxLayout(this);
    m_reset = new QRadioButton(S("Dieser Eintrag wird wieder mit den Stammdaten synchronisiert. Änderungen in der "
                                 "Variante werden aufgehoben."),
                               this);
    m_reset->setObjectName(S("rbReset"));
    m_transfer = new QRadioButton(S("Die Änderungen in diesem Eintrag werden in folgende Varianten übertragen:"), this);
    m_transfer->setObjectName(S("rbTransfer"));
    layout->addWidget(m_reset);
    layout->addWidget(m_transfer);
    m_list = new QListWidget(this);
    m_list->setObjectName(S("VarListBox"));
    m_list->setToolTip(S("Liste der vorhandenen Varianten"));
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_list->setEnabled(false);
    layout->addWidget(m_list, 1);
    m_technik = new QCheckBox(S("Es wird die gesamte Technik (alle Einträge) wie oben angegeben synchronisiert "), this);
    m_technik->setObjectName(S("cbTechnikKomplett"));
    m_technik->setEnabled(technikEnabled);
    layout->addWidget(m_technik);
    connect(m_transfer, &QRadioButton::toggled, m_list, &QWidget::setEnabled);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(S("btnOK"));
    QPushButton* cancel = buttons->addButton(S("Abbruch"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(S("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TVarSyncAnswer TfrmVarSync::Answer() const
{
    TVarSyncAnswer answer;
    answer.reset = m_reset->isChecked();
    answer.technikKomplett = m_technik->isEnabled() && m_technik->isChecked();
    if (m_transfer->isChecked())
        for (int i = 0; i < m_list->count(); ++i)
            if (m_list->item(i)->checkState() == Qt::Checked)
                answer.targets.append(m_list->item(i)->text());
    return answer;
}

bool TfrmVarSync::Chosen() const { return m_reset->isChecked() || m_transfer->isChecked(); }

bool TVarSyncFrage::AskVarSync(const QStringList& names, bool technikEnabled, TVarSyncAnswer& answer)
{
    try {
        TfrmVarSync dialog(names, technikEnabled, m_owner);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        answer = dialog.Answer();
        // OK with neither choice made does nothing.
        return dialog.Chosen();
    } catch (const std::bad_alloc&) {
        ShowError(NoWindowMemoryText());
        return false;
    }
}
