#include "project/ui/KomponentenDienste.h"

#include "envelope/BauteilRechnung.h"
#include "envelope/Fenster.h"
#include "envelope/Waermebruecken.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "sheet/SheetFields.h"
#include "project/SyncDecision.h"
#include "project/ui/SynchronWarnung.h"
#include "project/ui/ZonenBaumAnzeige.h"
#include "results/SoWSRaum.h"
#include "services/ui/TechnikSeite.h"
#include "zones/RoomSurfaces.h"

TKomponentenDienste::TKomponentenDienste(std::function<TProjektDokument*()> doc, std::function<TData*()> catalogue)
    : m_doc(std::move(doc)), m_catalogue(std::move(catalogue))
{
}

TBauteilRechnung TKomponentenDienste::Rechnung() const
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    if (!doc)
        EInternException::Throw(QStringLiteral("Interner Fehler: Komponentenberechnung ohne Projekt!"));
    return TBauteilRechnung(*doc, m_catalogue ? m_catalogue() : nullptr);
}

void TKomponentenDienste::AddBTRechnung(int variant, int id) { Rechnung().AddBTRechnung(variant, id); }
void TKomponentenDienste::DeleteBTRechnung(int variant, int id) { Rechnung().DeleteBTRechnung(variant, id); }
void TKomponentenDienste::CalcBauteile(int variant) { Rechnung().CalcBauteile(variant); }
void TKomponentenDienste::CalculateElementBuildUp(int variant, TMemTable& element)
{
    Rechnung().CalculateElementEntry(variant, element);
}
double TKomponentenDienste::ReadBTRechnungElement(int variant, TMemTable& element)
{
    return Rechnung().ReadElementEntry(variant, element);
}
void TKomponentenDienste::UChange(TField& field) { Rechnung().UChange(field); }
void TKomponentenDienste::ReadBTRechnungFenster(int variant, TMemTable& fenster)
{
    Rechnung().ReadFensterEntry(variant, fenster);
}
void TKomponentenDienste::CalcBauteile2(int variant, int aufbauID) { Rechnung().CalcBauteile2(variant, aufbauID); }

TFensterRechnung TKomponentenDienste::FensterRechnung() const
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    if (!doc)
        EInternException::Throw(QStringLiteral("Interner Fehler: Fensterberechnung ohne Projekt!"));
    TData* catalogue = m_catalogue ? m_catalogue() : nullptr;
    return TFensterRechnung(*doc, catalogue ? &catalogue->QNGMaterialTabelle : nullptr);
}

void TKomponentenDienste::UwChange(TField& field) { FensterRechnung().UwChange(field); }
void TKomponentenDienste::FAufbauChange(TField& field) { FensterRechnung().FAufbauChange(field); }
void TKomponentenDienste::Uw2Change(TField& field) { FensterRechnung().Uw2Change(field); }
void TKomponentenDienste::GtotChange(TField& field) { FensterRechnung().GtotChange(field); }
void TKomponentenDienste::CalcFenster(int variant, int aufbauID) { FensterRechnung().CalcFenster(variant, aufbauID); }
double TKomponentenDienste::CalcRA(int, TMemTable& fenster) { return ::CalcRA(&fenster); }
double TKomponentenDienste::CalcPA(int, TMemTable& fenster) { return ::CalcPA(&fenster); }
// The calculation twin of the build-ups, so that the grid of the build-ups keeps its row.
double TKomponentenDienste::CalcUW2(int variant, TMemTable& fenster)
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    TMemTable* fAufbau = doc ? doc->VariantCalcTableByTag(variant, tagFAufbau) : nullptr;
    return ::CalcUW2(&fenster, fAufbau);
}
double TKomponentenDienste::Calcgtot(int, TMemTable& fAufbau) { return ::Calcgtot(&fAufbau); }

const TOffeneMethode TKomponentenDienste::Offen[3] = {
    {"SpreadFlaecheChange", "calculation sheets of the entry pages"},
    {"BuildEnergieTrees", "building services"},
    {"UsedIlluminance", "calculation driver"},
};

void TKomponentenDienste::SpreadFlaecheChange(TField& field)
{
    if (m_sheets)
        m_sheets->SpreadFlaecheChange(field);
    else
        NochOffen(Offen, "SpreadFlaecheChange");
}
void TKomponentenDienste::PsiChange(TField& field) { ::PsiChange(field); }
void TKomponentenDienste::WbrueckenTabelleChange(TMemTable& table, TField* changed)
{
    ::WbrueckenTabelleChange(table, changed, [this](TField& f) { SpreadFlaecheChange(f); });
}

TSyncMode TKomponentenDienste::AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync)
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    if (!doc)
        return symNone;
    TSynchronWarnungFrage frage(m_owner);
    return ::AskSyncMode(*doc, frage, hideNoChange, varSync);
}

void TKomponentenDienste::DeleteRoomElements(int variant, int roomID)
{
    if (TProjektDokument* doc = m_doc ? m_doc() : nullptr)
        ::DeleteRoomElements(*doc, roomID, variant);
}
void TKomponentenDienste::BuildZonenTree()
{
    if (m_zonenBaum)
        m_zonenBaum->BuildZonenTree();
}
void TKomponentenDienste::BuildBeleuchtungTree()
{
    if (m_zonenBaum)
        m_zonenBaum->BuildBeleuchtungTree();
}
void TKomponentenDienste::BuildEnergieTrees()
{
    if (m_technik)
        m_technik->BuildTechnikTree();
    else
        NochOffen(Offen, "BuildEnergieTrees");
}
bool TKomponentenDienste::RunRoomSimulation(int variant, TMemTable& raum, double& exist, double& max)
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    if (!doc)
        return false;
    return RunSoWSRoom(*doc, m_catalogue ? m_catalogue() : nullptr, variant, raum, exist, max);
}
void TKomponentenDienste::RebuildRoomElements(int variant, int roomID)
{
    if (TProjektDokument* doc = m_doc ? m_doc() : nullptr)
        BuildRoomSurfacesFromCAD(*doc, roomID, variant, [this](int v) { CalcBauteile(v); });
}
// The kernel computes no balance yet, so it used no illuminance.
bool TKomponentenDienste::UsedIlluminance(int, int, int, double&)
{
    NochOffen(Offen, "UsedIlluminance");
    return false;
}
