// The zone data dialogs of the project window: own usage and hot-water profiles, ground data,
// the ventilation concept, project parameters, building types and zone airtightness.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/Parameter.h"
#include "zones/Gebaeudetyp.h"
#include "zones/UserProfil.h"
#include "zones/ui/DIN1946.h"
#include "zones/ui/Gebaeudetyp.h"
#include "zones/ui/GroundProperties.h"
#include "zones/ui/UserProfile.h"

#include <QApplication>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

// After a dialog on the project row: its values posted, the active variant calculated without
// the components.
void postAndCalculate(TProjektDokument* doc, TCalcLCAMode lca)
{
    if (TryDataAction([doc] { doc->PostAllTables(); }))
        doc->CalcProjekt_Navigator(doc->AktiveVariante, calcAll, false, lca);
}

}  // namespace

void TfrmProjekt::btnUserProfileClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || CloseFlag)
        return;
    TMemTable& zone = set->ZonenTabelle;
    TDataSource* source = Source(S("ZonenDataSource"));
    if (!TryDataAction([&] {
            if (!Editing(zone) && zone.RecordCount() == 0) {
                zone.Append();
                if (zone.FieldByName(S("Bezeichnung")).AsString().isEmpty())
                    zone.FieldByName(S("Bezeichnung")).SetAsString(S("neue Zone"));
                if (auto* name = findChild<TDBEdit*>(S("dbedtZonen")))
                    name->setFocus();
                QCoreApplication::processEvents();
                if (Editing(zone))
                    zone.Post();
            }
        }))
        return;
    if (m_doc->PrjMode == prjWG) {
        if (!TryDataAction([&] { ApplyResidentialDefaults(zone); }))
            return;
        {
            TfrmUserProfileWG dialog(this, source);
            dialog.exec();
        }
        if (auto* nutzung = findChild<QWidget*>(S("dblcbNutzung")))
            nutzung->setEnabled(!zone.FieldByName(S("UseUserProfile")).AsBoolean());
        return;
    }
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    TMemTable* catalogue = data && data->NutzungTabelle.Active() ? &data->NutzungTabelle : nullptr;
    if (catalogue && !TryDataAction([&] { PrepareUserProfile(*catalogue, zone); }))
        return;
    {
        TfrmUserProfile dialog(this, source, catalogue);
        dialog.exec();
    }
    m_afterPostFenster.SetZoneUsageEnabled(!zone.FieldByName(S("UseUserProfile")).AsBoolean() &&
                                           !m_doc->Optionen.NWGVereinfacht);
}

void TfrmProjekt::btnUserProfileDWHClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || CloseFlag)
        return;
    TMemTable& zone = set->ZonenTabelle;
    if (!TryDataAction([&] {
            if (!Editing(zone) && zone.RecordCount() == 0)
                zone.Append();
        }))
        return;
    {
        TfrmUserProfileDHW dialog(this, Source(S("ZonenDataSource")));
        dialog.exec();
    }
    m_afterPostFenster.SetZoneDHWUsageEnabled(!zone.FieldByName(S("UseDHWProfile")).AsBoolean());
}

void TfrmProjekt::btnGroundDataClick()
{
    if (!m_doc || CloseFlag)
        return;
    TfrmGroundProperties dialog(this, Source(S("ProjektDataSource")));
    dialog.exec();
    postAndCalculate(m_doc.get(), calcLCAConstructions);
}

void TfrmProjekt::btnGroundDataZoneClick()
{
    if (!m_doc || !activeSet() || CloseFlag)
        return;
    TfrmGroundPropertiesZone dialog(this, Source(S("ZonenDataSource")));
    dialog.exec();
}

void TfrmProjekt::tbDIN1946Click()
{
    if (!m_doc || CloseFlag)
        return;
    const TPCommonDaten& master = m_doc->PResultsData[0];
    TfrmDIN1946 dialog(this, Source(S("ProjektDataSource")), master.Awohn, master.An, m_din1946);
    dialog.exec();
}

void TfrmProjekt::btnParameterClick()
{
    if (!m_doc || CloseFlag)
        return;
    if (!TryDataAction([&] { m_doc->PostAllTables(); }))
        return;
    TParameterDialogFenster dialog(this);
    m_parser.ParameterListe = m_doc->ParameterListe;
    TParserSheets sheets(m_parser);
    TryDataAction([&] { ParameterDialogAusfuehren(*m_doc, dialog, sheets, &m_parser); });
}

bool TfrmProjekt::UebernimmAssistentParameter(const TParameterVorgaben& vorgaben)
{
    if (!m_doc)
        return false;
    m_parser.ParameterListe = m_doc->ParameterListe;
    TParserSheets sheets(m_parser);
    return ::UebernimmAssistentParameter(*m_doc, vorgaben, sheets, &m_parser);
}

void TfrmProjekt::btnGebaeudetypClick()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
    if (!TryDataAction([&] { FillEmptyGebaeudetypen(projekt); }))
        return;
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    TfrmGebaeudetyp dialog(this, Source(S("ProjektDataSource")), data ? &data->NWGTypTabelleGEG : nullptr);
    dialog.exec();
    postAndCalculate(m_doc.get(), calcLCAEnergy);
}

void TfrmProjekt::btnZoneDichtheitClick()
{
    if (!m_doc || !activeSet() || CloseFlag)
        return;
    TfrmZoneDichtheit dialog(this, Source(S("ZonenDataSource")));
    dialog.exec();
}
