#include "project/ui/KomponentenDienste.h"

#include "envelope/BauteilRechnung.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "project/SheetFields.h"
#include "project/SyncDecision.h"
#include "project/ui/SynchronWarnung.h"
#include "zones/RoomSurfaces.h"

namespace {

double stored(TMemTable& table, const char* field)
{
    const TField* f = table.FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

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

const TOffeneMethode TKomponentenDienste::Offen[17] = {
    {"SpreadFlaecheChange", "calculation sheets of the entry pages"},
    {"UwChange", "window U-value calculation"},
    {"FAufbauChange", "window build-ups"},
    {"Uw2Change", "window U-value calculation"},
    {"GtotChange", "window build-ups"},
    {"PsiChange", "thermal bridges"},
    {"WbrueckenTabelleChange", "thermal bridges"},
    {"CalcRA", "window U-value calculation"},
    {"CalcPA", "window U-value calculation"},
    {"CalcUW2", "window U-value calculation"},
    {"Calcgtot", "window build-ups"},
    {"BuildZonenTree", "zones and geometry"},
    {"BuildBeleuchtungTree", "zones and geometry"},
    {"BuildEnergieTrees", "building services"},
    {"RunRoomSimulation", "summer heat protection"},
    {"CalcFenster", "window build-ups"},
    {"UsedIlluminance", "calculation driver"},
};

void TKomponentenDienste::SpreadFlaecheChange(TField& field)
{
    if (m_sheets)
        m_sheets->SpreadFlaecheChange(field);
    else
        NochOffen(Offen, "SpreadFlaecheChange");
}
void TKomponentenDienste::UwChange(TField&) { NochOffen(Offen, "UwChange"); }
void TKomponentenDienste::FAufbauChange(TField&) { NochOffen(Offen, "FAufbauChange"); }
void TKomponentenDienste::Uw2Change(TField&) { NochOffen(Offen, "Uw2Change"); }
void TKomponentenDienste::GtotChange(TField&) { NochOffen(Offen, "GtotChange"); }
void TKomponentenDienste::PsiChange(TField&) { NochOffen(Offen, "PsiChange"); }
void TKomponentenDienste::WbrueckenTabelleChange(TMemTable&) { NochOffen(Offen, "WbrueckenTabelleChange"); }

// Until the window calculation is there, a window keeps the values its row holds.
double TKomponentenDienste::CalcRA(int, TMemTable& fenster)
{
    NochOffen(Offen, "CalcRA");
    return stored(fenster, "Rahmenanteil");
}
double TKomponentenDienste::CalcPA(int, TMemTable& fenster)
{
    NochOffen(Offen, "CalcPA");
    return stored(fenster, "Paneelanteil");
}
double TKomponentenDienste::CalcUW2(int, TMemTable& fenster)
{
    NochOffen(Offen, "CalcUW2");
    return stored(fenster, "Uw");
}
double TKomponentenDienste::Calcgtot(int, TMemTable& fAufbau)
{
    NochOffen(Offen, "Calcgtot");
    return stored(fAufbau, "gtot");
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
void TKomponentenDienste::BuildZonenTree() { NochOffen(Offen, "BuildZonenTree"); }
void TKomponentenDienste::BuildBeleuchtungTree() { NochOffen(Offen, "BuildBeleuchtungTree"); }
void TKomponentenDienste::BuildEnergieTrees() { NochOffen(Offen, "BuildEnergieTrees"); }
// No room simulation yet: the rule sees none run.
bool TKomponentenDienste::RunRoomSimulation(int, TMemTable&, double&, double&)
{
    NochOffen(Offen, "RunRoomSimulation");
    return false;
}
void TKomponentenDienste::CalcFenster(int, int) { NochOffen(Offen, "CalcFenster"); }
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
