#include "calc/GebaeudeSchritt.h"

#include "calc/KernelGebaeude.h"
#include "calc/KernelIds.h"
#include "calc/KernelLink.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "envelope/BauteilRechnung.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

using namespace rechenfelder;
#define Q(text) QStringLiteral(text)

namespace {

// --- Rule tables -------------------------------------------------------------------------------

// The group of the typical U-values per component type of a construction.
struct TTypischRegel {
    int typ;
    TGebaeudeBeitraege::TTypischFeld field;
};
constexpr TTypischRegel kTypisch[] = {
    {1, TGebaeudeBeitraege::tfAW},     {2, TGebaeudeBeitraege::tfAW},     {3, TGebaeudeBeitraege::tfAWE},
    {4, TGebaeudeBeitraege::tfDF},     {9, TGebaeudeBeitraege::tfDF},     {13, TGebaeudeBeitraege::tfDF},
    {14, TGebaeudeBeitraege::tfDF},    {16, TGebaeudeBeitraege::tfDoU},   {15, TGebaeudeBeitraege::tfKD},
    {10, TGebaeudeBeitraege::tfBoPla}, {19, TGebaeudeBeitraege::tfBoPla}, {25, TGebaeudeBeitraege::tfBoPla},
    {6, TGebaeudeBeitraege::tfIW},     {8, TGebaeudeBeitraege::tfIW},     {22, TGebaeudeBeitraege::tfIW},
};

// The zone's surcharge setting to the element's surcharge code; 3 is the detailed page.
struct TZuschlagRegel {
    int wbZuschlag, code;
    bool detailed;
};
constexpr TZuschlagRegel kZuschlag[] = {{1, 1, false}, {2, 3, false}, {6, 7, false}, {4, 2, false}, {3, 0, true}};

// What the outer side of an element is.
enum TAussenseite {
    grAussenluft,
    grErdreich,
    grUnbeheizt,
    grBeheizt,
    grGleicheZone,
    grBeideKonditioniert,
    grInnenKonditioniert,   // the outer zone is unconditioned
    grAussenKonditioniert,  // the inner zone is unconditioned
    grBeideUnkonditioniert,
};
struct TGrenzRegel {
    TAussenseite grenze;
    int code;
    bool zwei;           // SetBoundaryZones
    bool getauscht;      // the outer zone first
    bool fxFromTable;
};
constexpr TGrenzRegel kGrenzen[] = {
    {grAussenluft, 1, false, false, false},
    {grErdreich, 3, false, false, false},
    {grUnbeheizt, 1, false, false, true},
    {grBeheizt, 5, false, false, false},
    {grGleicheZone, 5, false, false, false},
    {grBeideKonditioniert, 0, true, false, false},
    {grInnenKonditioniert, 2, true, false, false},
    {grAussenKonditioniert, 2, true, true, false},
    {grBeideUnkonditioniert, 4, true, false, false},
};

// Component types by their tilt: walls must stand within 30° of the vertical, roofs be no
// steeper than 75°.
constexpr int kWandTypen[] = {1, 2, 3, 6, 8, 20, 21, 22, 24, 26, 27, 29};
constexpr int kDachTypen[] = {4, 9, 11, 12, 13, 14, 28};
// Types whose temperature correction needs B'.
constexpr int kBStrichTypen[] = {10, 15, 19, 22};

template <typename TList>
bool In(const TList& list, int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// How a type sets the temperature-correction case.
enum TFx : int { fxKeiner = -1, fxKeller = -2, fxInnen = -3, fxBodenplatte = -4 };
enum TTypFlag : unsigned {
    tfKeinWG = 1,        // not in residential projects
    tfRef4 = 2,          // reference category 4
    tfAbsorption = 4,    // high absorption from the construction
    tf5m = 8,            // the 5 m rule of non-residential projects
    tfKeller = 16,       // basement ceiling and walls
    tfInnen = 32,        // internal element
    tfRanddaemmung = 64, // ground plate with edge insulation
};
struct TTypRegel {
    int typ;
    int fx;
    int grenzt;          // the outer side the type needs, -1 any
    const char* text;    // the message when it borders elsewhere; nullptr: the type name's message
    unsigned flags;
};
constexpr const char* kNurAussenluft = nullptr;
constexpr TTypRegel kTypRegeln[] = {
    {1, 0, 0, kNurAussenluft, 0},
    {2, 0, 0, kNurAussenluft, 0},
    {24, 0, 0, kNurAussenluft, tfRef4},
    {27, 0, 0, kNurAussenluft, tfRef4 | tfKeinWG},
    {3, 9, 1, "Bauteiltyp \"Außenwand im Erdreich\" muss an Zone Erdreich grenzen.", 0},
    {4, 1, 0, kNurAussenluft, tfAbsorption},
    {9, 1, 0, kNurAussenluft, tfAbsorption},
    {12, 1, 0, kNurAussenluft, tfAbsorption},
    {13, 1, 0, kNurAussenluft, tfAbsorption},
    {14, 1, 0, kNurAussenluft, tfAbsorption},
    {28, 1, 0, kNurAussenluft, tfAbsorption},
    {29, 1, 0, kNurAussenluft, tfAbsorption},
    {8, 3, -1, nullptr, 0},
    {10, 8, 1, "Bauteiltyp \"Keller-Bodenplatte\" muss an Zone Erdreich grenzen.", tf5m},
    {11, 0, 0, "Bauteiltyp \"Decke gegen Außenluft unten\" muss an Zone Außenluft grenzen.", 0},
    {15, fxKeller, -1, nullptr, tfKeller},
    {22, fxKeller, -1, nullptr, tfKeller},
    {16, 2, -1, nullptr, 0},
    {6, fxInnen, -1, nullptr, tfInnen},
    {17, fxInnen, -1, nullptr, tfInnen},
    {18, fxInnen, -1, nullptr, tfInnen},
    {21, fxInnen, -1, nullptr, tfInnen},
    {23, fxInnen, -1, nullptr, tfInnen},
    {26, fxInnen, -1, nullptr, tfInnen},
    {19, fxBodenplatte, 1, "Bauteiltyp \"Bodenplatte ohne Keller\" muss an Zone Erdreich grenzen.",
     tf5m | tfRanddaemmung},
    {20, 22, -1, nullptr, 0},
    {25, 16, 1, "Bauteiltyp \"Bodenplatte aufgeständert\" muss an Zone Erdreich grenzen.", tf5m},
};

const TTypRegel* TypRegel(int typ)
{
    for (const TTypRegel& r : kTypRegeln)
        if (r.typ == typ)
            return &r;
    return nullptr;
}

// The reference category of a window by its fenestration type, without and with sun-protection
// glass.
struct TFensterKategorie {
    int typ, sonst, sonnenschutz;
};
constexpr TFensterKategorie kFensterKategorien[] = {{0, 6, 7}, {1, 3, 3}, {2, 4, 4}, {3, 5, 5}, {4, 8, 9}, {5, 1, 2}};

constexpr int kSonnenschutzglas = 2;
constexpr int kLichtkuppelband = 3;
constexpr int kSheddach = 4;
constexpr int kEinfachverglasung = 5;
constexpr int kVorhangfassade = 5;

// --- Helpers -----------------------------------------------------------------------------------

k18599::P0Zone* FindZone(k18599::DIN18599Building& building, int zoneId)
{
    try {
        return building.GetZone(ZoneId(zoneId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool LocateID(TMemTable& t, int id)
{
    // The steps walk the rows in the table's order, so the row at the cursor or the next one is
    // mostly the one asked for; identities are unique, so this finds the row Locate would.
    if (!t.Eof()) {
        if (I(t, Q("ID")) == id)
            return true;
        t.Next();
        if (!t.Eof() && I(t, Q("ID")) == id)
            return true;
    }
    return t.Locate(Q("ID"), id);
}

bool Unconditioned(k18599::P0Zone& zone)
{
    return zone.GetResultsParameter().IsUnconditioned();
}

void CostHint(int aVar, const TBTDaten& record, const QString& prefix)
{
    if (aVar > 0 && record.Investition > 0.001f && record.Investition > record.InvestitionG)
        MOut(prefix + Q("Die eingegebenen Gesamtkosten sind kleiner als die energetischen Kosten, bitte prüfen."),
             moHint);
}

// Removes the linear thermal bridge from whichever element holds it.
void RemoveBridge(k18599::DIN18599Building& building, const std::string& id)
{
    const k18599::CoP2LinearThermalBridge* bridge = building.GetLinearThermalBridge(id);
    if (!bridge)
        return;
    for (const auto& zone : building.GetZones())
        for (const auto& element : zone->GetConstructionElements()) {
            k18599::LinearThermalBridgeList& list = element->GetLinearThermalBridges();
            for (int i = 0; i < list.Count(); ++i)
                if (list.Item(i) == bridge) {
                    list.Remove(i);
                    return;
                }
        }
}

// The IDs of the rows in the table's order.
std::vector<int> IdsOf(TMemTable& t)
{
    std::vector<int> ids;
    ids.reserve(std::size_t(t.RecordCount()));
    for (t.First(); !t.Eof(); t.Next())
        ids.push_back(I(t, Q("ID")));
    return ids;
}

}  // namespace

QString BauteilPrefix(const QString& name)
{
    return (Q("\tBauteil \"") + name).left(89) + Q("\": ");
}

// The first of the record's quantities that is no finite number in single precision, as the
// kernel takes them; null when all are numbers. A value that is none here (a huge entry
// beyond the float range, a division by zero in the record) would give results without
// meaning further on, where no message can name the element any more.
struct TGroesse {
    const char* name;
    float value;
};
const char* Ungueltig(std::initializer_list<TGroesse> values)
{
    for (const TGroesse& v : values)
        if (!std::isfinite(v.value))
            return v.name;
    return nullptr;
}

// The orientation codes of elements and windows: 0 horizontal, 1 to 8 the compass points,
// 9 none.
constexpr int AusrichtungMax = 9;
// More identical windows in one row than any facade holds: a slip of the keyboard.
constexpr int FensterAnzahlMax = 1000;

TGebaeudeSchritt::TGebaeudeSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, const TMemTable* bauteilTypen,
                                   TBerechnungsModus modus)
    : m_doc(doc), m_gebaeude(gebaeude), m_modus(modus)
{
    if (bauteilTypen && bauteilTypen->Active())
        for (const TRowRef& row : bauteilTypen->Rows()) {
            const QVariant nr = row.Value(Q("Nr."));
            if (!nr.isNull())
                m_typen.insert(nr.toInt(), {row.Value(Q("Bauteiltyp")).toString(), row.Value(Q("EnEV09Type")).toInt()});
        }
}

k18599::DIN18599Building& TGebaeudeSchritt::Building(int aVar) const
{
    return m_gebaeude.Building(aVar);
}

TGebaeudeBeitraege& TGebaeudeSchritt::Beitraege(int aVar) const
{
    return m_gebaeude.Beitraege(aVar);
}

void TGebaeudeSchritt::WriteShares(int aVar) const
{
    Beitraege(aVar).WriteTo(Building(aVar), m_doc.PResultsData.at(std::size_t(aVar)));
}

template <typename TStep>
void TGebaeudeSchritt::ForEach(int aVar, const std::vector<int>& ids, TStep step)
{
    // The shares reach the zones and the record also when a row stops the run.
    struct TWrite {
        const TGebaeudeSchritt& s;
        int aVar;
        ~TWrite() { s.WriteShares(aVar); }
    } write{*this, aVar};
    for (const int id : ids)
        (this->*step)(aVar, id);
}

// --- The building step and the wrappers ----------------------------------------------------------

void TGebaeudeSchritt::CalcBuilding(int aVar)
{
    LogElapsed(QString());
    if (Nachbarn.ResetLossRanking)
        Nachbarn.ResetLossRanking(aVar);
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    if (set.CalcFlaechenTabelle.RecordCount() == 0)
        ECalcException::Throw(Q("Es wurden noch keine Bauteile eingegeben."));
    for (TMemTable* t : {&set.CalcFlaechenTabelle, &set.CalcFensterTabelle, &set.CalcAufbauTabelle,
                         &set.CalcFAufbauTabelle}) {
        t->SortOn(Q("Bauteilname"));
        LetEventsThrough();
    }

    struct TWrite {
        const TGebaeudeSchritt& s;
        int aVar;
        ~TWrite() { s.WriteShares(aVar); }
    } write{*this, aVar};
    for (const int id : IdsOf(set.CalcAufbauTabelle)) {
        CalcProjekt_Aufbauten(aVar, id);
        LetEventsThrough();
    }
    CalcProjekt_Wintergarten(aVar);
    LetEventsThrough();
    for (const int id : IdsOf(set.CalcFlaechenTabelle)) {
        CalcProjekt_BTFlaechen(aVar, id);
        LetEventsThrough();
    }
    if (set.CalcFensterTabelle.RecordCount() == 0)
        ECalcException::Throw(Q("Es wurden noch keine Fenster eingegeben."));
    for (const int id : IdsOf(set.CalcFAufbauTabelle)) {
        CalcProjekt_FAufbauten(aVar, id);
        LetEventsThrough();
    }
    for (const int id : IdsOf(set.CalcFensterTabelle)) {
        CalcProjekt_Fenster(aVar, id);
        LetEventsThrough();
    }
    for (const int id : IdsOf(set.CalcWBrueckenTabelle)) {
        CalcProjekt_WB(aVar, id);
        LetEventsThrough();
    }
    if (Nachbarn.CalcProjekt_Beleuchtung)
        Nachbarn.CalcProjekt_Beleuchtung(aVar);
    LogElapsed(Q("Calc Building"));
}

void TGebaeudeSchritt::CalcChangedAufbauten(int aVar, std::vector<int> ids)
{
    ForEach(aVar, ids, &TGebaeudeSchritt::CalcProjekt_Aufbauten);
}

void TGebaeudeSchritt::CalcChangedBTFlaechen(int aVar, std::vector<int> ids)
{
    ForEach(aVar, ids, &TGebaeudeSchritt::CalcProjekt_BTFlaechen);
}

void TGebaeudeSchritt::CalcChangedFenster(int aVar, std::vector<int> ids)
{
    ForEach(aVar, ids, &TGebaeudeSchritt::CalcProjekt_Fenster);
}

void TGebaeudeSchritt::CalcChangedWB(int aVar, std::vector<int> ids)
{
    ForEach(aVar, ids, &TGebaeudeSchritt::CalcProjekt_WB);
}

void TGebaeudeSchritt::CalcChangedFAufbauten(int aVar, std::vector<int> ids)
{
    ForEach(aVar, ids, &TGebaeudeSchritt::CalcProjekt_FAufbauten);
}

// --- Constructions -------------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_Aufbauten(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TMemTable& a = set.CalcAufbauTabelle;
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetConstruction(id);
    if (!LocateID(a, id))
        return;
    auto record = std::make_unique<TBTDaten>();
    TBauteilRechnung(m_doc, static_cast<TData*>(nullptr)).GetBTRechnungAufbau(aVar, id, *record);
    LocateID(a, id);
    if (record->ID != -1 && B(a, Q("Utypisch"))) {
        const int typ = I(a, Q("Bauteiltyp"));
        for (const TTypischRegel& r : kTypisch)
            if (r.typ == typ)
                shares.Typisch[id] = {r.field, record->UWert};
    }
    k18599::DIN18599Building& building = Building(aVar);
    const std::string kernelId = KernelId(TKernelIdKind::Construction, id);
    k18599::P2Construction* c = nullptr;
    try {
        c = building.GetConstruction(kernelId);
    } catch (const std::exception&) {
        c = nullptr;
    }
    if (!c)
        c = KernelCall([&] { return building.AddConstruction(kernelId, ToKernel(S(a, Q("Bauteilname"))), record->UWert); });
    c->SetU(record->UWert);
    c->SetAbsorption(float(F(a, Q("Absorption"))));
    c->SetEmissivity(0.9f);
    c->SetFri(float(F(a, Q("Fri"))));
    c->SetGTWD(record->gTWD);
    c->SetAa(record->Aa);
    c->SetUTWD(record->UTWD);
    c->SetHasTWD(record->gTWD > 0.00001);
}

// --- Sunspace glazing and sun protection ---------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_Wintergarten(int aVar)
{
    TPCommonDaten& r = m_doc.PResultsData.at(std::size_t(aVar));
    r.afF_F_WiGa = -1;
    r.afTau_ue_WiGa = -1;
    r.aGlazing = -1;
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TMemTable& f = set.CalcFensterTabelle;
    TMemTable& fa = set.CalcFAufbauTabelle;
    k18599::DIN18599Building& building = Building(aVar);
    for (f.First(); !f.Eof(); f.Next()) {
        const int zoneId = I(f, Q("Zone Von"));
        if (zoneId <= 3)
            continue;
        k18599::P0Zone* zone = FindZone(building, zoneId);
        if (!zone || !Unconditioned(*zone) || (zone->UnconditionedType() != 1 && zone->UnconditionedType() != 2))
            continue;
        if (!LocateID(fa, I(f, Q("AufbauID"))))
            continue;
        const double rahmen = F(f, Q("Rahmenanteil"));
        const double g = F(fa, Q("G"));
        const int glazing = I(fa, Q("ENEVGlazingType"));
        if ((r.afF_F_WiGa > 0.0001 && std::fabs((1 - r.afF_F_WiGa) * 100 - rahmen) > 0.0001) ||
            (r.afTau_ue_WiGa > 0.0001 && std::fabs(r.afTau_ue_WiGa - g) > 0.0001) ||
            (r.aGlazing >= 0 && r.aGlazing != glazing))
            ECalcException::Throw(Q("Fenster \"") + S(f, Q("Bauteilname")) +
                                  Q("\": Alle Fenster des Wintergartens müssen den gleichen Typ, den gleichen "
                                    "Rahmenanteil und den gleichen g-Wert haben."));
        r.afF_F_WiGa = (100 - rahmen) / 100;
        r.afTau_ue_WiGa = g;
        r.aGlazing = glazing;
    }
}

void TGebaeudeSchritt::CalcProjekt_FAufbauten(int aVar, int id)
{
    TMemTable& fa = m_doc.PrjTabellen.at(std::size_t(aVar))->CalcFAufbauTabelle;
    if (!LocateID(fa, id))
        return;
    k18599::DIN18599Building& building = Building(aVar);
    const std::string kernelId = KernelId(TKernelIdKind::SunProtection, id);
    k18599::P0SunProtection* p = building.GetSunProtection(kernelId);
    if (!p)
        p = KernelCall([&] {
            return building.AddSunProtection(kernelId, ToKernel(Q("Sonnenschutz ") + S(fa, Q("Bauteilname"))));
        });
    p->SetSolarProtectionType(I(fa, Q("SolarProtectionType")));
    p->SetSolarProtectionControl(I(fa, Q("SolarProtectionControl")));
}

// --- Opaque elements -----------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_BTFlaechen(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TMemTable& e = set.CalcFlaechenTabelle;
    TMemTable& a = set.CalcAufbauTabelle;
    TMemTable& z = set.CalcZonenTabelle;
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetElement(id);
    if (!LocateID(e, id))
        return;
    const int aufbauId = I(e, Q("AufbauID"));
    const TBTDaten& record = TBauteilRechnung(m_doc, static_cast<TData*>(nullptr)).GetBTRechnung(aVar, id);
    const bool hasAufbau = LocateID(a, aufbauId);
    const int typ = hasAufbau ? I(a, Q("Bauteiltyp")) : -1;
    const QString p = BauteilPrefix(record.Name);
    auto stop = [&p](const char* text) { ECalcException::Throw(p + QString::fromUtf8(text)); };

    if (record.Flaeche < 0)
        stop("Die der Bauteilfläche zugeordnete Abzugsfläche/Fensterfläche ist größer als die Bauteilfläche.");
    if (typ == 99) {
        CostHint(aVar, record, p);
        return;
    }
    if (const char* what = Ungueltig({{"Die Fläche", record.Flaeche}, {"Der U-Wert", record.UWert},
                                        {"Der Wärmedurchlasswiderstand", record.RWert},
                                        {"Die wirksame Wärmekapazität", record.Ceffi},
                                        {"Die wirksame Wärmekapazität", record.Ceffa},
                                        {"Der Emissionsgrad", record.Abstrahl}, {"Der Abminderungsfaktor", record.z}}))
        ECalcException::Throw(p + QString::fromUtf8(what) + Q(" ist ungültig (keine endliche Zahl)."));
    const bool nwg = m_doc.PrjMode == prjNWG;
    const int innen = I(e, Q("Zone innen"));
    const int aussen = I(e, Q("Zone aussen"));
    k18599::DIN18599Building& building = Building(aVar);
    k18599::P0Zone* inner = FindZone(building, innen);
    if (!inner)
        stop("Es wurde keine gültige \"Zone innen\" eingetragen.");

    const std::string kernelId = KernelId(TKernelIdKind::Element, id);
    k18599::P2ConstructionElement* el = nullptr;
    try {
        el = inner->GetConstructionElement(kernelId);
    } catch (const std::exception&) {
        el = nullptr;
    }
    if (!el)
        el = KernelCall([&] { return inner->AddConstructionElement(kernelId, ToKernel(record.Name)); });
    m_element = el;

    el->SetConstructionID(KernelId(TKernelIdKind::Construction, aufbauId));
    el->SetArea(record.Flaeche);
    el->SetAbsorption(-1.0f);
    el->SetEmissivity(record.Abstrahl);
    el->GetShading().GetPart1().SetFactor(record.z);
    el->GetShading().GetPart2().SetFactor(record.z);
    if (nwg)
        el->SetConsiderDoorAsRooflight(B(e, Q("bConsiderDoorAsRooflight")));

    // A zone row that cannot be found gives no surcharge setting and no B'.
    const bool zoneRow = z.Locate(Q("ID"), innen);
    const int wbZuschlag = zoneRow ? I(z, Q("WBZuschlag")) : 0;
    const bool hasBBoden = zoneRow && IsSet(z, Q("BBoden"));
    const double bBoden = hasBBoden ? F(z, Q("BBoden")) : 0;
    for (const TZuschlagRegel& r : kZuschlag)
        if (r.wbZuschlag == wbZuschlag) {
            el->SetThermalBridgeSurcharge(r.code);
            if (r.detailed)
                shares.DetailedWBElements.insert(id);
        }
    const TMemTable& v = VariantRow(m_doc, aVar);
    if (IsSet(v, Q("WBKfW"))) {
        el->SetThermalBridgeSurcharge(4);
        el->SetThermalBridgeSurchargeValue(float(F(v, Q("WBKfW"))));
        shares.DetailedWBElements.insert(id);
    }
    const bool din13370 = B(v, Q("bUseDIN13370"));
    const int perimeter = I(v, Q("PerimeterIsolation"));
    const int groundPlate = I(v, Q("GroundPlateIsolation"));
    const bool groundWater = B(v, Q("bUseGroundWater"));

    k18599::P2TemperatureCorrectionFactor& fx = el->GetTemperatureCorrection();
    if (!din13370) {
        fx.SetFxFromTable(!inner->IsCooled());
        fx.SetFxFromTableCooling(!inner->IsCooled());
    }
    fx.SetThermalResistance(record.RWert);
    fx.SetBPrime(float(bBoden));
    const bool hasBStrich = IsSet(e, Q("BStrich"));
    if (hasBStrich)
        fx.SetBPrime(float(F(e, Q("BStrich"))));

    const int ausrichtung = I(e, Q("Ausrichtung"));
    if (ausrichtung < 0 || ausrichtung > AusrichtungMax)
        MOut(p + Q("Die Ausrichtung %1 ist keine der Himmelsrichtungen, bitte überprüfen!").arg(ausrichtung), moWarning);
    el->SetElementPosition(ausrichtung);
    if (ausrichtung > 8) {
        el->SetOrientation(8);
        el->SetAbsorption(0.0001f);
        el->SetEmissivity(0.0001f);
    } else {
        el->SetOrientation(float(ausrichtung));
    }

    double tilt = std::max(0.0, F(e, Q("Neigung")));
    if (tilt > 90.0001) {
        MOut(p + Q("Die Neigung ist bis maximal 90° möglich, größere Neigungen sind in DIN 18599 nicht definiert. "
                   "Die Neigung wird auf 90° angepasst."),
             moWarning);
        tilt = 90;
    }
    el->SetTilt(float(tilt));
    if (tilt >= 89)
        el->SetVertical(true);
    if (tilt > 0 && el->Orientation() == 0 && aussen == 0)
        stop("Außenbauteile mit einer Neigung > 0° brauchen auch eine Orientierung (nicht \"horizontal\").");

    if (inner->HeatCapacityMode() == 0) {
        shares.NoteHeatCapacity(*inner);
        shares.HeatCapacity[id].push_back({inner->ID(), double(record.Ceffi) * record.Flaeche});
    }
    k18599::P0Zone* outer = nullptr;
    if (aussen > 3) {
        outer = FindZone(building, aussen);
        if (!outer)
            stop("Es wurde keine gültige \"Zone außen\" eingetragen.");
        if (outer->HeatCapacityMode() == 0) {
            shares.NoteHeatCapacity(*outer);
            shares.HeatCapacity[id].push_back({outer->ID(), double(record.Ceffa) * record.Flaeche});
        }
    }

    // Boundary.
    TAussenseite grenze = grAussenluft;
    bool known = true;
    if (aussen >= 0 && aussen <= 3)
        grenze = TAussenseite(aussen);
    else if (aussen == innen)
        grenze = grGleicheZone;
    else if (outer) {
        const bool iu = Unconditioned(*inner), ou = Unconditioned(*outer);
        grenze = !iu && !ou ? grBeideKonditioniert
               : !iu        ? grInnenKonditioniert
               : !ou        ? grAussenKonditioniert
                            : grBeideUnkonditioniert;
    } else {
        known = false;
    }
    if (known)
        for (const TGrenzRegel& r : kGrenzen)
            if (r.grenze == grenze) {
                if (!r.zwei)
                    el->SetBoundary(r.code, inner);
                else if (r.getauscht)
                    el->SetBoundaryZones(r.code, outer, inner);
                else
                    el->SetBoundaryZones(r.code, inner, outer);
                if (r.fxFromTable)
                    fx.SetFxFromTable(true);
            }

    const auto typEntry = m_typen.constFind(typ);
    if (typEntry == m_typen.constEnd())
        stop("Bauteiltyp ungültig! Bitte im Bauteilaufbau einen Bauteiltypen eintragen.");
    const QString typName = typEntry->name;

    el->SetInfoText(std::to_string(id) + ";" + std::to_string(typ));
    if (!hasAufbau || !B(a, Q("UseForRefU"))) {
        el->SetReferenceCategory(typEntry->enev09);
    } else {
        el->SetReferenceCategory(6);
        MOut(p + Q("Der U-Wert des Bauteils wird im Referenzgebäude verwendet, weil die Bauteilart für das "
                   "Referenzgebäude als \"nicht definiert\" angegeben wurde."),
             moWarning);
    }

    const float readTilt = el->Tilt();
    if (In(kWandTypen, typ) && readTilt < 59.9999f)
        stop("Die Neigung des Wandbauteils weicht mehr als 30° von der Senkrechten ab. Bitte das Bauteil als "
             "\"Dach\" definieren.");
    if (In(kDachTypen, typ) && readTilt > 75.0001f)
        stop("Die Neigung des Bauteils ist steiler als 75°. Bitte das Bauteil als \"Wandbauteil\" definieren.");
    if (In(kBStrichTypen, typ) && !hasBBoden && !hasBStrich)
        stop("B' fehlt! Bitte bei der Innenzone oder dem Bauteil einen Wert B' festlegen.");

    if (const TTypRegel* rule = TypRegel(typ)) {
        if ((rule->flags & tfKeinWG) && !nwg)
            stop("Bauteiltyp \"Hallentor\" kann in Wohngebäuden nicht verwendet werden.");
        if (rule->grenzt >= 0 && aussen != rule->grenzt) {
            if (rule->text)
                stop(rule->text);
            ECalcException::Throw(p + Q("Bauteiltyp \"") + typName + Q("\" muss an Zone Außenluft grenzen."));
        }
        if (rule->fx >= 0)
            fx.SetFxCase(rule->fx);
        if (rule->flags & tfRef4)
            el->SetReferenceCategory(4);
        if ((rule->flags & tfAbsorption) && F(a, Q("Absorption")) >= 0.799999)
            el->SetHighAbsorption(true);
        if (rule->flags & tfKeller) {
            if (aussen == 0)
                stop("Kellerdecken/Kellerwände können nicht an Außenluft grenzen.");
            if (aussen == 1)
                stop("Kellerdecken/Kellerwände können nicht an Erdreich grenzen.");
            if (aussen == 3)
                stop("Kellerdecken/Kellerwände können nicht an beheizte Zonen grenzen.");
            fx.SetFxCase(perimeter == 1 ? 14 : 15);
            if (perimeter == 1 && record.RWert > 1)
                MOut(p + Q("Für das Bauteil wurde für die Bestimmung von Fx eine Perimeterdämmung angesetzt, obwohle "
                           "das Bauteil in der Fläche gedämmt ist. Bitte überprüfen!"),
                     moHint);
        }
        if (rule->flags & tfInnen) {
            if (aussen == 0)
                stop("Innenbauteile können nicht an Außenluft grenzen.");
            if (aussen == 1)
                stop("Innenbauteile können nicht an Erdreich grenzen.");
            if (aussen == 2) {
                fx.SetFxCase(4);
                el->SetReferenceCategory(typ == 26 ? 7 : 2);
            } else if (aussen == 3) {
                fx.SetFxCase(4);
                el->SetReferenceCategory(5);
            } else if (outer) {
                el->SetReferenceCategory(2);
                fx.SetFxCase(4);
                if ((typ == 6 || typ == 21) && (outer->UnconditionedType() == 1 || outer->UnconditionedType() == 2)) {
                    const int glazing = m_doc.PResultsData.at(std::size_t(aVar)).aGlazing;
                    fx.SetFxCase(glazing == 0 ? 6 : glazing >= 1 && glazing <= 4 ? 7 : 5);
                }
            }
        }
        if (rule->fx == fxBodenplatte) {
            if (groundPlate > 0 && record.RWert > 1)
                MOut(p + Q("Für die Bodenplatte wurde für die Bestimmung von Fx eine Randdämmung angesetzt, obwohle "
                           "die Bodenplatte in der Fläche gedämmt ist. Bitte überprüfen!"),
                     moHint);
            static constexpr int mitGrundwasser[] = {11, 13, 19};
            static constexpr int ohneGrundwasser[] = {10, 12, 12};
            if (groundPlate >= 0 && groundPlate <= 2)
                fx.SetFxCase(groundWater ? mitGrundwasser[groundPlate] : ohneGrundwasser[groundPlate]);
        }
        if ((rule->flags & tf5m) && nwg) {
            if (record.Flaeche < F(e, Q("A5m")))
                stop("Abzugsfläche 5m-Regel ist größer als die Bauteilfläche.");
            el->SetA5m(float(F(e, Q("A5m"))));
            el->SetURand(float(F(e, Q("URand"))));
        }
    }

    if (!nwg) {
        if (Unconditioned(*inner))
            el->GetLawData().SetUnconditionedZone(true);
    } else {
        const float x1 = float(F(e, Q("X1"))), y1 = float(F(e, Q("Y1")));
        el->GetOrigin().Set(x1, y1, 0);
        el->GetEdge1().Set(float(F(e, Q("X2"))) - x1, float(F(e, Q("Y2"))) - y1, 0);
        el->GetEdge2().Set(0, 0, float(F(e, Q("HRoom"))));
        el->UpdateGeometry();
        k18599::Vector& n = el->GetNormal();
        n.Set(-n.X(), -n.Y(), -n.Z());
    }
    CostHint(aVar, record, p);
}

// --- Windows -------------------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_Fenster(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TMemTable& f = set.CalcFensterTabelle;
    TMemTable& fa = set.CalcFAufbauTabelle;
    TMemTable& e = set.CalcFlaechenTabelle;
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetWindow(id);
    if (!LocateID(f, id))
        return;
    const QString name = S(f, Q("Bauteilname"));
    const QString w = Q("Fenster \"") + name + Q("\"");
    auto stop = [&w](const char* text) { ECalcException::Throw(w + QString::fromUtf8(text)); };
    const int aufbauId = I(f, Q("AufbauID"));
    const int elementId = I(f, Q("BauteilNr"));
    const TBTDaten& record = TBauteilRechnung(m_doc, static_cast<TData*>(nullptr)).GetBTRechnung(aVar, id);
    const bool hasAufbau = LocateID(fa, aufbauId);
    const bool hasElement = LocateID(e, elementId);

    // A window whose element did not reach the kernel (or whose zone is missing there) only
    // gets the cost check.
    k18599::DIN18599Building& building = Building(aVar);
    k18599::P0Zone* zone = hasElement ? FindZone(building, I(e, Q("Zone innen"))) : nullptr;
    m_element = zone ? zone->GetConstructionElement(KernelId(TKernelIdKind::Element, elementId)) : nullptr;
    if (!m_element) {
        CostHint(aVar, record, w + Q(": "));
        return;
    }
    k18599::P2ConstructionElement& el = *m_element;
    if (const char* what = Ungueltig({{"Die Fläche", record.Flaeche}, {"Der U-Wert", record.UWert},
                                        {"Der g-Wert", record.Gf}, {"Der g-Wert mit Sonnenschutz", record.gtot},
                                        {"Der Lichttransmissionsgrad", record.tD65}, {"Der Rahmenfaktor", record.f},
                                        {"Der Abminderungsfaktor", record.Fv}}))
        ECalcException::Throw(w + Q(": ") + QString::fromUtf8(what) + Q(" ist ungültig (keine endliche Zahl)."));
    const int anzahl = I(f, Q("Faktor"));
    if (anzahl > FensterAnzahlMax)
        MOut(w + Q(": Die Anzahl der Fenster (%1) ist ungewöhnlich groß, bitte überprüfen!").arg(anzahl), moWarning);
    const int fensterAusrichtung = I(f, Q("Ausrichtung"));
    if (fensterAusrichtung < 0 || fensterAusrichtung > AusrichtungMax)
        MOut(w + Q(": Die Ausrichtung %1 ist keine der Himmelsrichtungen, bitte überprüfen!").arg(fensterAusrichtung),
             moWarning);
    const bool nwg = m_doc.PrjMode == prjNWG;
    const int boundary = el.GetBoundary();
    if (fensterAusrichtung == 9 && (boundary == 1 || boundary == 2))
        stop(": das zugeordnete Bauteil hat keine Orientierung, dies ist nicht zulässig.");
    if (boundary == 3)
        MOut(w + Q(": Das Fenster wurde einem Bauteil gegen Erdreich zugeordnet. Es werden keine solaren Gewinne "
                   "berechnet."),
             moHint);

    const int glazing = hasAufbau ? I(fa, Q("ENEVGlazingType")) : 0;
    const std::string typeId = KernelId(TKernelIdKind::WindowType, id);
    m_windowType = building.GetWindowType(typeId);
    if (!m_windowType)
        m_windowType = KernelCall([&] { return building.AddWindowType(typeId, ToKernel(name)); });
    k18599::P0WindowType& t = *m_windowType;
    t.SetG(record.Gf);
    t.SetTauD65(record.tD65);
    t.SetTauEff(record.tD65 * record.f * record.Fv * 0.85f);
    t.SetFrameFactor(record.f);
    t.SetU(record.UWert);
    t.SetK1(record.f);
    t.SetK2(record.Fv);
    t.SetK3(0.85f);
    t.SetGlazingType(glazing == kEinfachverglasung ? 0 : glazing);
    t.SetCategory(glazing);

    const std::string windowId = KernelId(TKernelIdKind::Window, id);
    const std::string windowName = ToKernel(name);
    m_window = el.GetWindow(windowId);
    auto value = [&fa, hasAufbau](const char* field) { return hasAufbau ? float(F(fa, QString::fromLatin1(field))) : 0.0f; };
    if (glazing == kLichtkuppelband) {
        if (!m_window)
            m_window = KernelCall([&] { return el.AddRooflight(windowId, windowName); });
        m_window->SetRoofGeo1(value("RoofGeo1"));
        m_window->SetRoofGeo2(value("RoofGeo2"));
        m_window->SetRoofGeo3(value("RoofGeo3"));
        m_window->SetRoofGeo4(value("RoofGeo4"));
        m_window->SetRoofGeo5(value("RoofGeo5"));
        m_window->SetRoofGeo6(value("RoofGeo6"));
        m_rooflight = m_window;
    } else if (glazing == kSheddach) {
        if (!m_window)
            m_window = KernelCall([&] { return el.AddShedRooflight(windowId, windowName); });
        m_window->SetRoofGeo4(el.Tilt());
        m_window->SetRoofGeo5(el.Orientation());
        m_window->SetRoofGeo1(value("RoofGeo1"));
        m_window->SetRoofGeo3(value("RoofGeo2"));
        m_window->SetRoofGeo2(value("RoofGeo3"));
        m_shedRooflight = m_window;
    } else if (!m_window) {
        // Glazing types 0, 1, 2 and 5, and any type the list does not know, are plain windows.
        m_window = KernelCall([&] { return el.AddWindow(windowId, windowName); });
    }
    k18599::P0Window& win = *m_window;

    const int fenestration = I(f, Q("ENEVFenestrationType"));
    if (fenestration == 2 && glazing != kLichtkuppelband)
        stop(": der zugeordnete Fensteraufbau ist kein Lichtband.");
    if (fenestration == 3 && glazing != kLichtkuppelband)
        stop(": der zugeordnete Fensteraufbau ist keine Lichtkuppel.");
    const int categoryType = !nwg && fenestration == kVorhangfassade ? 0 : fenestration;
    for (const TFensterKategorie& k : kFensterKategorien)
        if (k.typ == categoryType)
            win.SetReferenceCategory(glazing == kSonnenschutzglas ? k.sonnenschutz : k.sonst);

    if (nwg && (glazing == kLichtkuppelband || glazing == kSheddach)) {
        // The element becomes a large horizontal plane at the height of its lighting area.
        el.GetOrigin().SetX(-50000);
        el.GetOrigin().SetY(-50000);
        TMemTable& l = set.CalcBeleuchtungTabelle;
        if (l.Locate(Q("ID"), I(e, Q("BeleuchtungID")))) {
            const int mode = I(l, Q("OperationMode"));
            if (mode == 1 || mode == 2) {
                el.GetOrigin().SetZ(float(F(l, Q("hR"))));
            } else if (mode == 4) {
                TMemTable& room = set.CalcRoomTabelle;
                if (room.Locate(Q("Zone"), I(l, Q("Zone"))))
                    el.GetOrigin().SetZ(float(F(room, Q("Height"))));
            }
        }
        el.GetEdge1().Set(100000, 0, 0);
        el.GetEdge2().Set(0, 100000, 0);
        el.UpdateGeometry();
    }

    win.SetNonResidential(nwg);
    win.SetArea(record.Flaeche);
    win.SetGTot(record.gtot), win.SetGTot2(record.gtot), win.SetGTot3(record.gtot);
    win.SetWindowTypeID(typeId);

    if (B(f, Q("UseObstruction"))) {
        auto obstruction = std::make_unique<k18599::CoP0Obstruction>();
        obstruction->SetID(KernelId(TKernelIdKind::Obstruction, id));
        obstruction->SetName(ToKernel(Q("Verschattung ") + name));
        if (B(f, Q("UseGammaHA")))
            obstruction->SetGammaHA(float(F(f, Q("GammaHA"))));
        if (B(f, Q("UseGammaLV")))
            obstruction->SetGammaLV(float(F(f, Q("GammaLV"))));
        if (B(f, Q("UseGammaLeft")))
            obstruction->SetGammaLeft(float(F(f, Q("GammaLEFT"))));
        if (B(f, Q("UseGammaRight")))
            obstruction->SetGammaRight(float(F(f, Q("GammaRIGHT"))));
        KernelCall([&] { win.SetObstruction(std::move(obstruction)); });
        m_obstruction = win.Obstruction();
        win.SetObstructionMode(2);
    } else {
        // An obstruction of an earlier run goes, as a full run would have none.
        win.SetObstruction(nullptr);
        m_obstruction = nullptr;
        win.SetObstructionMode(1);
    }

    const TPCommonDaten& r = m_doc.PResultsData.at(std::size_t(aVar));
    win.SetTauD65(record.tD65);
    win.SetFv(record.Fv);
    // F_w is left to the kernel, which takes it from the constants of the balance.
    win.SetSunspaceFrameFactor(float(r.afF_F_WiGa));
    win.SetSunspaceG(float(r.afTau_ue_WiGa));
    const int protection = hasAufbau ? I(fa, Q("SolarProtection")) : 0;
    win.SetSolarProtection(protection), win.SetSolarProtection2(protection), win.SetSolarProtection3(protection);
    if (nwg && record.gtot < 0.00001f && win.SolarProtection() != 0)
        stop(": Bei festem/variablem Sonnenschutz muss ein gtot eingegeben werden.");
    win.SetSunProtectionID(KernelId(TKernelIdKind::SunProtection, aufbauId));
    win.SetInfoText(std::to_string(id) + ";0");
    const float gTot = record.gtot > 0.001f ? record.gtot : record.Gf;
    win.SetGTot(gTot), win.SetGTot2(gTot), win.SetGTot3(gTot);
    if (fenestration == kVorhangfassade)
        win.SetCurtainWallFlag(0);

    if (nwg) {
        k18599::Vector& pos = win.GetPosition();
        if (B(f, Q("IsOwnedByRoom"))) {
            pos.Set(float(F(f, Q("X1"))), float(F(f, Q("Y1"))), 0);
            win.SetHeight(float(std::fabs(F(f, Q("Y2")) - F(f, Q("Y1")))));
            win.SetWidth(float(std::fabs(F(f, Q("X2")) - F(f, Q("X1")))));
        } else if (glazing != kLichtkuppelband && glazing != kSheddach) {
            pos.Set(float(F(f, Q("xFe"))), float(F(f, Q("hBr"))), 0);
            win.SetHeight(float(F(f, Q("HFe"))));
            if (win.Height() > 0.01f)
                win.SetWidth(float(F(f, Q("Flaeche")) * I(f, Q("Faktor")) / win.Height()));
        } else {
            pos.Set(float(F(f, Q("xFe"))), float(F(f, Q("yFe"))), 0);
            win.SetHeight(float(F(f, Q("HFe"))));
            win.SetWidth(float(F(f, Q("hBr"))));
        }
    }

    if (B(f, Q("Utypisch")))
        shares.Ftypisch[id] = record.UWert;
    shares.HTFenster[id] = double(record.Flaeche) * record.UWert;
    CostHint(aVar, record, w + Q(": "));
}

// --- Thermal bridges -----------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_WB(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TMemTable& wb = set.CalcWBrueckenTabelle;
    TMemTable& e = set.CalcFlaechenTabelle;
    k18599::DIN18599Building& building = Building(aVar);
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetBridge(id);
    // The bridge object of an earlier run goes wherever it is; this run places it anew.
    const std::string kernelId = KernelId(TKernelIdKind::ThermalBridge, id);
    RemoveBridge(building, kernelId);
    if (!LocateID(wb, id))
        return;
    const QString name = S(wb, Q("Bezeichnung"));
    const int elementId = I(wb, Q("Zone"));
    if (!LocateID(e, elementId))
        ECalcException::Throw(Q("Wärmebrücke \"") + name +
                              Q("\": zugeordnetes Bauteil fehlt! Bitte der Wärmebrücke ein Bauteil zuordnen."));
    k18599::P0Zone* zone = FindZone(building, I(e, Q("Zone innen")));
    if (!zone)
        return;
    const float anzahl = float(I(wb, Q("Anzahl")));
    const float laenge = float(F(wb, Q("Laenge")));
    const float psi = float(F(wb, Q("WBVFaktor")));
    if (zone->ThermalBridgeMode() == 5) {
        shares.NoteBridgeLoss(*zone);
        shares.BridgeLoss[id] = {zone->ID(), double(anzahl) * laenge * psi};
        return;
    }
    if (zone->ThermalBridgeMode() == 4 && m_modus != modeFree) {
        MOut(Q("Zone \"") + FromKernel(zone->GetName()) + Q("\": Die Wärmebrücke \"") + name +
                 Q("\" wird in der Berechnung nicht berücksichtigt, weil ein externer Zuschlag für Wärmebrücken "
                   "gewählt wurde!"),
             moWarning);
        return;
    }
    zone->SetHasLinearThermalBridges(true);
    m_element = zone->GetConstructionElement(KernelId(TKernelIdKind::Element, elementId));
    if (!m_element)
        return;
    auto bridge = std::make_unique<k18599::CoP2LinearThermalBridge>();
    bridge->SetLength(anzahl * laenge);
    bridge->SetPsi(psi);
    bridge->SetID(kernelId);
    bridge->SetName(ToKernel(name));
    KernelCall([&] { return m_element->GetLinearThermalBridges().Add(std::move(bridge)); });
    m_element->SetThermalBridgeSurcharge(5);
    shares.DetailedWBBridges.insert(id);
}
