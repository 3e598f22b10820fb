#include "zones/ui/Gebaeudetyp.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "zones/Gebaeudetyp.h"
#include "zones/ui/DialogHelfer.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfrmGebaeudetyp::TfrmGebaeudetyp(QWidget* parent, TDataSource* projekt, const TMemTable* types)
    : QDialog(parent), m_projekt(projekt)
{
    setObjectName(S("frmGebaeudetyp"));
    setWindowTitle(S("Gebäudetypen und Anteile"));
    auto* form = new QFormLayout(this);
    const std::pair<const char*, const char*> rows[] = {{"Gebaeudetyp", "GTypAnteil1"},
                                                        {"Gebaeudetyp2", "GTypAnteil2"},
                                                        {"Gebaeudetyp3", "GTypAnteil3"}};
    int n = 0;
    for (const auto& [typ, anteil] : rows) {
        ++n;
        auto* combo = new TDBComboBox(this);
        combo->setObjectName(S("dbcbGebaeudetyp") + QString::number(n));
        // The key is stored as text; "0" is no type.
        combo->AddItem(QString(), S("0"));
        if (types && types->Active())
            for (const TRowRef& row : types->Rows())
                combo->AddItem(row.Value(S("Bezeichnung")).toString(), row.Value(S("ID")).toString());
        combo->Bind(projekt, S(typ));
        form->addRow(S("Hauptnutzung ") + QString::number(n), combo);
        TDBEdit* share = AddBoundEdit(form, projekt, anteil, "Anteil [%]", "");
        share->setObjectName(S("dbedtGTypAnteil") + QString::number(n));
    }
    m_summe = new QLineEdit(this);
    m_summe->setObjectName(S("edtSumme"));
    m_summe->setReadOnly(true);
    form->addRow(S("Summe [%]"), m_summe);
    AddBoundCheck(form, projekt, "WWBathIncluded", "Nutzung Schwimmbad mit Zuschlag Warmwasser", "dbcbWWBathIncluded");
    AddDialogButtons(this, form, false);
    connect(projekt, &TDataSource::dataChanged, this, &TfrmGebaeudetyp::shareChange);
    shareChange();
}

void TfrmGebaeudetyp::shareChange()
{
    const TMemTable* t = m_projekt->DataSet();
    if (t && t->Active() && !t->IsEmpty())
        m_summe->setText(GebaeudetypSumme(*t));
}

void TfrmGebaeudetyp::done(int result)
{
    CommitBoundEdits(this);
    shareChange();
    if (result == Accepted) {
        const QString error = GebaeudetypCloseError(m_summe->text());
        if (!error.isEmpty()) {
            ShowError(error, S("Fehler"));
            return;
        }
    }
    QDialog::done(result);
}

TfrmZoneDichtheit::TfrmZoneDichtheit(QWidget* parent, TDataSource* zonen) : QDialog(parent), m_zonen(zonen)
{
    setObjectName(S("frmZoneDichtheit"));
    setWindowTitle(S("Dichtheit Zone"));
    auto* form = new QFormLayout(this);
    m_use = AddBoundCheck(form, zonen, "ZoneUseDichtheit", "eigene Dichtheitsdaten in der Zone verwenden:",
                          "dbcbZoneUseDichtheit");
    m_kategorie = AddBoundCombo(form, zonen, "ZoneDKategorie", "Kategorie", "dbcbZoneDKategorie",
                                {{"Kategorie I", 1}, {"Kategorie II", 2}, {"Kategorie III", 3}, {"Kategorie IV", 4},
                                 {"Dichtheitsprüfung wurde durchgeführt", 5}});
    m_n50 = AddBoundEdit(form, zonen, "ZoneN50", "n50 [1/h]", "dbedtZoneN50");
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(m_n50)))
        label->setObjectName(S("lblZoneN50"));
    AddDialogButtons(this, form, false);
    connect(m_use, &QCheckBox::clicked, this, &TfrmZoneDichtheit::applyState);
    connect(m_kategorie, &QComboBox::activated, this, &TfrmZoneDichtheit::applyState);
}

void TfrmZoneDichtheit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applyState();
}

void TfrmZoneDichtheit::applyState()
{
    const int kategorie = m_kategorie->currentIndex() + 1;
    const TDichtheitFreigabe f = DichtheitFreigabe(m_use->isChecked(), kategorie);
    m_kategorie->setEnabled(f.kategorie);
    m_n50->setEnabled(f.n50);
    if (auto* label = findChild<QLabel*>(S("lblZoneN50")))
        label->setEnabled(f.n50);
}

void TfrmZoneDichtheit::done(int result)
{
    CommitBoundEdits(this);
    QDialog::done(result);
}
