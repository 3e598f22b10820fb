#include "zones/ui/DIN1946.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "zones/ui/DialogHelfer.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QLineEdit* Display(QFormLayout* form, const char* caption, const char* name)
{
    auto* e = new QLineEdit(form->parentWidget());
    e->setObjectName(S(name));
    e->setReadOnly(true);
    form->addRow(S(caption), e);
    return e;
}

}  // namespace

TfrmDIN1946::TfrmDIN1946(QWidget* parent, TDataSource* projekt, double awohn, double an, TDIN1946Ergebnis& result)
    : QDialog(parent), m_projekt(projekt), m_awohn(awohn), m_an(an), m_result(result)
{
    setObjectName(S("frmDIN1946"));
    setWindowTitle(S("Lüftungskonzept DIN 1946-6"));
    auto* form = new QFormLayout(this);
    AddBoundEdit(form, projekt, "DIN1946_Bezeichnung", "Bezeichnung der Nutzungseinheit", "dbedtDIN1946Bezeichnung");
    AddBoundEdit(form, projekt, "DIN1946_A", "Nutzfläche der Nutzungseinheit A [m²]", "dbedtDIN1946A");
    QLineEdit* height = Display(form, "lichte Raumhöhe [m]", "edtRaumhoehe");
    height->setText(S("2,50"));
    AddBoundCombo(form, projekt, "DIN1946_WS", "Wärmeschutz", "dbcbDIN1946WS",
                  {{"gering (Altbau)", 0}, {"hoch (Neubau, Modernisierung)", 1}});
    AddBoundCombo(form, projekt, "DIN1946_Belegung", "Belegung", "dbcbDIN1946Belegung",
                  {{"gering (z. B. EFH > 40m²/Person)", 0}, {"hoch (Bedarfsanalyse)", 1}});
    AddBoundCombo(form, projekt, "DIN1946_n50", "Luftwechsel bei 50 Pa n50 [1/h]", "dbcbDIN1946n50",
                  {{"1,0", 1.0}, {"1,5", 1.5}, {"2,0", 2.0}, {"4,5", 4.5}});
    AddBoundCombo(form, projekt, "DIN1946_Windlage", "Windgebiet", "dbcbDIN1946Windlage",
                  {{"windschwache Lage", 0}, {"windstarke Lage", 1}});
    AddBoundCombo(form, projekt, "DIN1946_Windklasse", "Gebäudelage", "dbcbDIN1946Windklasse",
                  {{"offen", 0}, {"normal", 1}, {"geschützt", 2}});
    AddBoundCombo(form, projekt, "DIN1946_Hoehenlage", "Höhenlage der Nutzungseinheit", "dbcbDIN1946Hoehenlage",
                  {{"0 bis 15m", 0}, {"über 15m", 1}});
    AddBoundCombo(form, projekt, "DIN1946_Geschosse", "Geschosse", "dbcbDIN1946Geschosse",
                  {{"eingeschossige Nutzungseinheiten", 0}, {"mehrgeschossige Nutzungseinheiten", 1}});
    AddBoundCombo(form, projekt, "DIN1946_Fassade", "Fassaden", "dbcbDIN1946Fassade",
                  {{"mehr als eine windausgesetzte Fassade", 0}, {"eine windausgesetzte Fassade", 1}});
    AddBoundCheck(form, projekt, "DIN1946_NoWindowRoom", "fensterlose Räume sind vorhanden", "dbcbDIN1946NoWindowRoom");
    m_qFL = Display(form, "notweniger Luftwechsel Feuchteschutz", "edtqFL");
    m_qINF = Display(form, "wirksamer Luftwechsel Infiltration", "edtqINF");
    m_qNL = Display(form, "Nennlüftung qv,ges,NE,NL", "edtqNL");
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(S("lblDIN1946"));
    m_verdict->setWordWrap(true);
    form->addRow(m_verdict);
    AddDialogButtons(this, form, false);
    connect(projekt, &TDataSource::dataChanged, this, [this](int) { EditValueChange(); });
}

void TfrmDIN1946::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TMemTable* t = m_projekt->DataSet();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    if (t->FieldByName(S("DIN1946_A")).IsNull())
        TryDataAction([&] {
            if (t->State() != dsEdit && t->State() != dsInsert)
                t->Edit();
            t->FieldByName(S("DIN1946_A")).SetAsFloat(DIN1946PresetArea(m_awohn, m_an));
        });
    EditValueChange();
}

void TfrmDIN1946::EditValueChange()
{
    TMemTable* t = m_projekt->DataSet();
    if (m_changing || !t || !t->Active() || t->IsEmpty())
        return;
    m_changing = true;
    TryDataAction([&] {
        TField& area = t->FieldByName(S("DIN1946_A"));
        if (area.AsFloat() > DIN1946MaxArea) {
            if (t->State() != dsEdit && t->State() != dsInsert)
                t->Edit();
            area.SetAsFloat(DIN1946MaxArea);
        }
        m_result = CalcDIN1946(*t, m_result);
    });
    m_changing = false;
    m_qFL->setText(DIN1946FlowText(m_result.q_FL));
    m_qINF->setText(DIN1946FlowText(m_result.q_INF));
    m_qNL->setText(DIN1946FlowText(m_result.q_NL));
    m_verdict->setText(DIN1946Verdict(m_result));
    QPalette p = m_qINF->palette();
    p.setColor(QPalette::Base, DIN1946MeasuresNeeded(m_result) ? QColor(255, 68, 68) : QColor(51, 187, 51));
    m_qINF->setPalette(p);
}

void TfrmDIN1946::done(int result)
{
    CommitBoundEdits(this);
    EditValueChange();
    QDialog::done(result);
}
