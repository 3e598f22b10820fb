#include "zones/ui/GroundProperties.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "zones/GroundData.h"
#include "zones/ui/DialogHelfer.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPalette>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QFormLayout* Group(QFormLayout* form, const char* caption, const char* name)
{
    auto* box = new QGroupBox(S(caption), form->parentWidget());
    box->setObjectName(S(name));
    form->addRow(box);
    return new QFormLayout(box);
}

}  // namespace

TfrmGroundProperties::TfrmGroundProperties(QWidget* parent, TDataSource* projekt) : QDialog(parent), m_projekt(projekt)
{
    setObjectName(S("frmGroundProperties"));
    setWindowTitle(S("Daten Erdreich für DIN EN ISO 13370"));
    auto* form = new QFormLayout(this);
    m_type = AddBoundCombo(form, projekt, "GroundType", "Bodenkategorie nach DIN EN ISO 13370",
                           "cxDBImageComboBoxGroundType",
                           {{"Ton oder Schluff", 0}, {"Sand oder Kies", 1}, {"homogener Felsen", 2},
                            {"benutzerdefiniert", 3}});
    m_lambda = AddBoundEdit(form, projekt, "GroundLamda", "Wärmeleitfähigkeit λ [W/(mK)]", "dbedtGroundLamda");
    m_rho = AddBoundEdit(form, projekt, "GroundRho", "volumenbezogene Wärmekapazität ρc [kJ/(m³K)]", "dbedtGroundRho");
    AddBoundEdit(form, projekt, "GroundZw", "Tiefe des Grundwasserspiegels unterhalb der Erdreichoberkante zw [m]",
                 "dbedtGroundZw");
    AddBoundEdit(form, projekt, "GroundGw", "mittlere Driftgeschwindigkeit des Grundwassers gw [m/s]", "dbedtGroundGw");
    AddBoundEdit(form, projekt, "GroundV", "mittlere Windgeschwindigkeit in 10m Höhe v [m/s]", "dbedtGroundV");
    // Code 2 is not used.
    AddBoundCombo(form, projekt, "GroundLocation", "Lage der aufgeständerten Bodenplatte", "dbcbGroundLocation",
                  {{"geschützte Lage (Stadtkern)", 0}, {"mittlere Lage (Stadtrand)", 1}, {"exponierte Lage", 3}});
    AddDialogButtons(this, form, false);
    connect(m_type, &QComboBox::activated, this, &TfrmGroundProperties::groundTypeChange);
    // The edits' state follows the stored category from the start.
    const TMemTable* t = projekt->DataSet();
    const bool readOnly = t && t->Active() && !t->IsEmpty() &&
                          SoilCategory(t->FieldByName(S("GroundType")).AsInteger()).readOnly;
    for (TDBEdit* e : {m_lambda, m_rho}) {
        e->setReadOnly(readOnly);
        e->setBackgroundRole(readOnly ? QPalette::Button : QPalette::Base);
        e->setAutoFillBackground(readOnly);
    }
}

void TfrmGroundProperties::groundTypeChange()
{
    TMemTable* t = m_projekt->DataSet();
    if (!t)
        return;
    TSoilCategory c;
    TryDataAction([&] { c = ApplySoilCategory(*t); });
    for (TDBEdit* e : {m_lambda, m_rho}) {
        e->setReadOnly(c.readOnly);
        e->setBackgroundRole(c.readOnly ? QPalette::Button : QPalette::Base);
        e->setAutoFillBackground(c.readOnly);
    }
}

void TfrmGroundProperties::done(int result)
{
    CommitBoundEdits(this);
    QDialog::done(result);
}

TfrmGroundPropertiesZone::TfrmGroundPropertiesZone(QWidget* parent, TDataSource* zonen) : QDialog(parent)
{
    setObjectName(S("frmGroundPropertiesZone"));
    setWindowTitle(S("Daten Erdreich DIN EN ISO 13370"));
    auto* form = new QFormLayout(this);
    QFormLayout* floor = Group(form, "Bodenplatten ohne Keller", "gbFloorToGround");
    AddBoundEdit(floor, zonen, "PFloorToGround", "exponierter Umfang P [m]", "dbedtPFloorToGround");
    AddBoundEdit(floor, zonen, "WFloorToGround", "Wanddicke in Höhe der Erdreichoberkante w [m]", "dbedtWFloorToGround");
    AddBoundCombo(floor, zonen, "FloorToGroundAddInsulation", "Randdämmung", "dbcbFloorToGroundAddInsulation",
                  {{"keine", 0}, {"horizontal", 1}, {"vertikal", 2}, {"horizontal und vertikal", 3}});
    AddBoundEdit(floor, zonen, "DVert", "Dicke der vertikalen Randdämmung [m]", "dbedtDVert");
    AddBoundEdit(floor, zonen, "BVert", "Höhe der vertikalen Randdämmung [m]", "dbedtBVert");
    AddBoundEdit(floor, zonen, "RVert", "Wärmedurchlasswiderstand vertikal [m²K/W]", "dbedtRVert");
    AddBoundEdit(floor, zonen, "DHorz", "Dicke der horizontalen Randdämmung [m]", "dbedtDHorz");
    AddBoundEdit(floor, zonen, "BHorz", "Breite der horizontalen Randdämmung [m]", "dbedtBHorz");
    AddBoundEdit(floor, zonen, "RHorz", "Wärmedurchlasswiderstand horizontal [m²K/W]", "dbedtRHorz");
    QFormLayout* basement = Group(form, "Kellergeschoss (Bodenplatte, Wände)", "gbBasement");
    AddBoundEdit(basement, zonen, "PBasement", "exponierter Umfang P [m]", "dbedtPBasement");
    AddBoundEdit(basement, zonen, "WBasement", "Wanddicke in Höhe der Kellerbodenplatte w [m]", "dbedtWBasement");
    QFormLayout* elevated = Group(form, "aufgeständerte Bodenplatten", "gbElevatedFloor");
    AddBoundEdit(elevated, zonen, "PElevatedFloor", "exponierter Umfang P [m]", "dbedtPElevatedFloor");
    AddBoundEdit(elevated, zonen, "WElevatedFloor", "Wanddicke w [m]", "dbedtWElevatedFloor");
    AddBoundEdit(elevated, zonen, "RElevatedFloor", "Rf,ins der Dämmung am Boden des Kriechkellers [m²K/W]",
                 "dbedtRElevatedFloor");
    AddBoundEdit(elevated, zonen, "UElevatedFloor", "mittlerer U-Wert der Kriechkellerwände [W/(m²K)]",
                 "dbedtUElevatedFloor");
    AddBoundEdit(elevated, zonen, "eElevatedFloor", "Lüftungsöffnungen je Umfang ε [m²/m]", "dbedteElevatedFloor");
    AddBoundEdit(elevated, zonen, "hElevatedFloor", "Höhe der Oberkante des Bodens über dem Erdreich h [m]",
                 "dbedthElevatedFloor");
    AddDialogButtons(this, form, false);
}

void TfrmGroundPropertiesZone::done(int result)
{
    CommitBoundEdits(this);
    QDialog::done(result);
}
