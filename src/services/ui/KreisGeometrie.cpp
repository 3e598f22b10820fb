#include "services/ui/KreisGeometrie.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

TfrmKreisGeometrie::TfrmKreisGeometrie(TDataSource* energie, QWidget* parent) : QDialog(parent), m_energie(energie)
{
    setObjectName(S("frmZoneGeometry"));
    setWindowTitle(S("Geometrie"));
    auto* layout = new QVBoxLayout(this);
    m_use = new TDBCheckBox(S("für Kreis eigene Geometriedaten verwenden"), this);
    m_use->setObjectName(S("dbcbUseGeometry"));
    m_use->Bind(energie, S("UseGeometry"));
    layout->addWidget(m_use);
    auto* form = new QFormLayout;
    const std::pair<const char*, const char*> fields[] = {{"L", "charakt. Länge L [m]"},
                                                          {"B", "charakt. Breite B [m]"},
                                                          {"hg", "Geschosshöhe hg [m]"},
                                                          {"ng", "Anzahl Geschosse ng [-]"},
                                                          {"Angf", "Nettogrundfläche [m²]"}};
    for (const auto& [field, caption] : fields) {
        auto* edit = new TDBEdit(this);
        edit->setObjectName(S("dbedt") + S(field));
        edit->Bind(energie, S(field));
        form->addRow(S(caption), edit);
        m_edits.append(edit);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_use, &QCheckBox::clicked, this, &TfrmKreisGeometrie::EnableInputs);
    EnableInputs();
}

void TfrmKreisGeometrie::EnableInputs()
{
    for (TDBEdit* edit : m_edits)
        edit->setEnabled(m_use->isChecked());
}

bool TfrmKreisGeometrie::CanClose()
{
    for (TDBEdit* edit : m_edits)
        edit->Commit();
    TMemTable* table = m_energie ? m_energie->DataSet() : nullptr;
    if (!table || !table->FieldByName(S("UseGeometry")).AsBoolean())
        return true;
    for (const char* field : {"L", "B", "ng", "hg", "Angf"})
        if (table->FieldByName(S(field)).IsNull()) {
            ShowError(S("Die Daten müssen vollständig angegeben werden."), S("Fehler"));
            return false;
        }
    return true;
}

void TfrmKreisGeometrie::done(int result)
{
    if (result == QDialog::Accepted && !CanClose())
        return;
    QDialog::done(result);
}

void EditKreisGeometrie(TDataSource* energie, QWidget* parent)
{
    TMemTable* table = energie ? energie->DataSet() : nullptr;
    if (!table || !table->Active())
        return;
    if (table->IsEmpty())
        TryDataAction([&] { table->Append(); });
    TfrmKreisGeometrie dialog(energie, parent);
    dialog.exec();
}
