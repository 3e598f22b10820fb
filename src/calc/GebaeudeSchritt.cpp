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

bool Unconditioned(k18599::P0Zone& zone)
{
    return zone.GetResultsParameter().IsUnconditioned();
}

// prefix gives the start of the message; it is made only for a message.
template <typename TPrefix>
void CostHint(int aVar, const TBTDaten& record, const TPrefix& prefix)
{
    if (aVar > 0 && record.Investition > 0.001f && record.Investition > record.InvestitionG)
        MOut(prefix() + Q("Die eingegebenen Gesamtkosten sind kleiner als die energetischen Kosten, bitte prüfen."),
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
std::vector<int> IdsOf(const TMemTable& t)
{
    std::vector<int> ids;
    if (!t.Active())
        return ids;
    const QVector<TRowRef> rows = t.Rows();
    const int field = t.FieldIndex(Q("ID"));
    ids.reserve(std::size_t(rows.size()));
    for (const TRowRef& r : rows)
        ids.push_back(int(r.AsInteger(field)));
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

// The reads of one table within a step: field indices resolved once by name (keyed by the name's
// literal), rows found by identity without moving the table's cursor, through an index made on
// first use in a full run, else through the table's own look-up.
class TGebaeudeSchritt::TLeser {
public:
    TLeser(const TMemTable& t, bool indexed) : m_table(t), m_indexed(indexed) {}
    int Field(const char* name)
    {
        if (const auto it = m_fields.constFind(name); it != m_fields.cend())
            return *it;
        // An unknown name raises the table's own error.
        const int index = m_table.FieldByName(QString::fromUtf8(name)).Index();
        m_fields.insert(name, index);
        return index;
    }
    TRowRef Row(int id)
    {
        if (!m_table.Active())
            return {};
        if (!m_indexed) {
            const TRowId row = m_table.Lookup(Q("ID"), {id});
            return row == NoRow ? TRowRef() : m_table.Store().RowRef(row);
        }
        if (!m_built) {
            m_built = true;
            const QVector<TRowRef> rows = m_table.Rows();
            const int field = m_table.FieldIndex(Q("ID"));
            m_rows.reserve(rows.size());
            for (const TRowRef& r : rows)
                if (field >= 0 && !r.IsNull(field) && !m_rows.contains(int(r.AsInteger(field))))
                    m_rows.insert(int(r.AsInteger(field)), r.Id());
        }
        const auto it = m_rows.constFind(id);
        return it == m_rows.cend() ? TRowRef() : m_table.Store().RowRef(*it);
    }

private:
    const TMemTable& m_table;
    bool m_indexed;
    bool m_built = false;
    QHash<const char*, int> m_fields;
    QHash<int, TRowId> m_rows;
};

// A row of a table read by field name through its table's reader; a row not found reads as
// empty.
class TGebaeudeSchritt::TZeile {
public:
    TZeile(TLeser& leser, TRowRef row) : m_leser(&leser), m_row(row) {}
    explicit operator bool() const { return m_row.IsValid(); }
    int I(const char* name) const { return int(m_row.AsInteger(m_leser->Field(name))); }
    double F(const char* name) const { return m_row.AsFloat(m_leser->Field(name)); }
    bool B(const char* name) const { return m_row.AsBoolean(m_leser->Field(name)); }
    QString S(const char* name) const { return m_row.AsString(m_leser->Field(name)); }
    bool IsSet(const char* name) const { return !m_row.IsNull(m_leser->Field(name)); }

private:
    TLeser* m_leser;
    TRowRef m_row;
};

// The readers of the tables a step reads; in a full run the records by their row's identity and
// the first live record by its construction.
struct TGebaeudeSchritt::TIdentitaeten {
    bool fullRun = false;
    int aVar = -1;
    std::map<const TMemTable*, TLeser> tables;
    QHash<int, int> records;
    QHash<int, int> aufbauRecords;
};

struct TGebaeudeSchritt::TVariantenWerte {
    bool hasWBKfW = false;
    double wbKfW = 0;
    bool din13370 = false;
    int perimeter = 0;
    int groundPlate = 0;
    bool groundWater = false;
};

TGebaeudeSchritt::TZeile TGebaeudeSchritt::Zeile(const TMemTable& t, int id)
{
    if (!m_ids)
        m_ids = std::make_shared<TIdentitaeten>();
    auto it = m_ids->tables.find(&t);
    if (it == m_ids->tables.end())
        it = m_ids->tables.emplace(&t, TLeser(t, m_ids->fullRun)).first;
    return {it->second, it->second.Row(id)};
}

const TBTDaten& TGebaeudeSchritt::Record(int aVar, int id)
{
    if (m_ids && m_ids->fullRun && m_ids->aVar == aVar && id != 0)
        if (const auto i = m_ids->records.constFind(id); i != m_ids->records.cend())
            return m_doc.PPersistentData.at(std::size_t(aVar)).BTRechnung[std::size_t(*i)];
    // Outside a full run, and for the message of a row without a record.
    return TBauteilRechnung(m_doc, static_cast<TData*>(nullptr)).GetBTRechnung(aVar, id);
}

void TGebaeudeSchritt::RecordOfAufbau(int aVar, int aufbauID, TBTDaten& result)
{
    if (!m_ids || !m_ids->fullRun || m_ids->aVar != aVar) {
        TBauteilRechnung(m_doc, static_cast<TData*>(nullptr)).GetBTRechnungAufbau(aVar, aufbauID, result);
        return;
    }
    result.ID = -1;
    if (const auto i = m_ids->aufbauRecords.constFind(aufbauID); i != m_ids->aufbauRecords.cend())
        result = m_doc.PPersistentData.at(std::size_t(aVar)).BTRechnung[std::size_t(*i)];
}

const TGebaeudeSchritt::TVariantenWerte& TGebaeudeSchritt::VariantenWerte(int aVar)
{
    if (!m_variante || m_varianteNr != aVar) {
        const TMemTable& v = VariantRow(m_doc, aVar);
        auto w = std::make_shared<TVariantenWerte>();
        w->hasWBKfW = IsSet(v, Q("WBKfW"));
        w->wbKfW = w->hasWBKfW ? F(v, Q("WBKfW")) : 0;
        w->din13370 = B(v, Q("bUseDIN13370"));
        w->perimeter = I(v, Q("PerimeterIsolation"));
        w->groundPlate = I(v, Q("GroundPlateIsolation"));
        w->groundWater = B(v, Q("bUseGroundWater"));
        m_variante = std::move(w);
        m_varianteNr = aVar;
    }
    return *m_variante;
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
    // A table still in the order of the last run keeps it: the view keeps its rows in that
    // order as they change, and any other order, range or filter since gives another stamp.
    std::array<std::uint64_t, 4>& sorted = m_gebaeude.m_NameOrder.at(std::size_t(aVar));
    std::size_t k = 0;
    for (TMemTable* t : {&set.CalcFlaechenTabelle, &set.CalcFensterTabelle, &set.CalcAufbauTabelle,
                         &set.CalcFAufbauTabelle}) {
        std::uint64_t& stamp = sorted[k++];
        if (stamp != 0 && t->State() == dsBrowse && t->OrderStamp() == stamp)
            continue;
        t->SortOn(Q("Bauteilname"));
        stamp = t->OrderStamp();
        LetEventsThrough();
    }
    auto ids = std::make_shared<TIdentitaeten>();
    ids->fullRun = true;
    ids->aVar = aVar;
    const std::vector<TBTDaten>& records = m_doc.PPersistentData.at(std::size_t(aVar)).BTRechnung;
    ids->records.reserve(qsizetype(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!ids->records.contains(records[i].ID))
            ids->records.insert(records[i].ID, int(i));
        // A free entry belongs to no element any more.
        if (records[i].ID != 0 && !ids->aufbauRecords.contains(records[i].AufbauID))
            ids->aufbauRecords.insert(records[i].AufbauID, int(i));
    }
    m_ids = std::move(ids);
    struct TEnd {
        std::shared_ptr<TIdentitaeten>& ids;
        ~TEnd() { ids.reset(); }
    } end{m_ids};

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
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetConstruction(id);
    const TZeile a = Zeile(set.CalcAufbauTabelle, id);
    if (!a)
        return;
    auto record = std::make_unique<TBTDaten>();
    RecordOfAufbau(aVar, id, *record);
    if (record->ID != -1 && a.B("Utypisch")) {
        const int typ = a.I("Bauteiltyp");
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
        c = KernelCall([&] { return building.AddConstruction(kernelId, ToKernel(a.S("Bauteilname")), record->UWert); });
    c->SetU(record->UWert);
    c->SetAbsorption(float(a.F("Absorption")));
    c->SetEmissivity(0.9f);
    c->SetFri(float(a.F("Fri")));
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
    k18599::DIN18599Building& building = Building(aVar);
    for (const int id : IdsOf(set.CalcFensterTabelle)) {
        const TZeile f = Zeile(set.CalcFensterTabelle, id);
        const int zoneId = f.I("Zone Von");
        if (zoneId <= 3)
            continue;
        k18599::P0Zone* zone = FindZone(building, zoneId);
        if (!zone || !Unconditioned(*zone) || (zone->UnconditionedType() != 1 && zone->UnconditionedType() != 2))
            continue;
        const TZeile fa = Zeile(set.CalcFAufbauTabelle, f.I("AufbauID"));
        if (!fa)
            continue;
        const double rahmen = f.F("Rahmenanteil");
        const double g = fa.F("G");
        const int glazing = fa.I("ENEVGlazingType");
        if ((r.afF_F_WiGa > 0.0001 && std::fabs((1 - r.afF_F_WiGa) * 100 - rahmen) > 0.0001) ||
            (r.afTau_ue_WiGa > 0.0001 && std::fabs(r.afTau_ue_WiGa - g) > 0.0001) ||
            (r.aGlazing >= 0 && r.aGlazing != glazing))
            ECalcException::Throw(Q("Fenster \"") + f.S("Bauteilname") +
                                  Q("\": Alle Fenster des Wintergartens müssen den gleichen Typ, den gleichen "
                                    "Rahmenanteil und den gleichen g-Wert haben."));
        r.afF_F_WiGa = (100 - rahmen) / 100;
        r.afTau_ue_WiGa = g;
        r.aGlazing = glazing;
    }
}

void TGebaeudeSchritt::CalcProjekt_FAufbauten(int aVar, int id)
{
    const TZeile fa = Zeile(m_doc.PrjTabellen.at(std::size_t(aVar))->CalcFAufbauTabelle, id);
    if (!fa)
        return;
    k18599::DIN18599Building& building = Building(aVar);
    const std::string kernelId = KernelId(TKernelIdKind::SunProtection, id);
    k18599::P0SunProtection* p = building.GetSunProtection(kernelId);
    if (!p)
        p = KernelCall([&] {
            return building.AddSunProtection(kernelId, ToKernel(Q("Sonnenschutz ") + fa.S("Bauteilname")));
        });
    p->SetSolarProtectionType(fa.I("SolarProtectionType"));
    p->SetSolarProtectionControl(fa.I("SolarProtectionControl"));
}

// --- Opaque elements -----------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_BTFlaechen(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetElement(id);
    const TZeile e = Zeile(set.CalcFlaechenTabelle, id);
    if (!e)
        return;
    const int aufbauId = e.I("AufbauID");
    const TBTDaten& record = Record(aVar, id);
    const TZeile a = Zeile(set.CalcAufbauTabelle, aufbauId);
    const bool hasAufbau = bool(a);
    const int typ = hasAufbau ? a.I("Bauteiltyp") : -1;
    // The messages' prefix, made only for a message.
    auto p = [&record] { return BauteilPrefix(record.Name); };
    auto stop = [&p](const char* text) { ECalcException::Throw(p() + QString::fromUtf8(text)); };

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
        ECalcException::Throw(p() + QString::fromUtf8(what) + Q(" ist ungültig (keine endliche Zahl)."));
    const bool nwg = m_doc.PrjMode == prjNWG;
    const int innen = e.I("Zone innen");
    const int aussen = e.I("Zone aussen");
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
        el->SetConsiderDoorAsRooflight(e.B("bConsiderDoorAsRooflight"));

    // A zone row that cannot be found gives no surcharge setting and no B'.
    const TZeile z = Zeile(set.CalcZonenTabelle, innen);
    const bool zoneRow = bool(z);
    const int wbZuschlag = zoneRow ? z.I("WBZuschlag") : 0;
    const bool hasBBoden = zoneRow && z.IsSet("BBoden");
    const double bBoden = hasBBoden ? z.F("BBoden") : 0;
    for (const TZuschlagRegel& r : kZuschlag)
        if (r.wbZuschlag == wbZuschlag) {
            el->SetThermalBridgeSurcharge(r.code);
            if (r.detailed)
                shares.DetailedWBElements.insert(id);
        }
    const TVariantenWerte& v = VariantenWerte(aVar);
    if (v.hasWBKfW) {
        el->SetThermalBridgeSurcharge(4);
        el->SetThermalBridgeSurchargeValue(float(v.wbKfW));
        shares.DetailedWBElements.insert(id);
    }
    const bool din13370 = v.din13370;
    const int perimeter = v.perimeter;
    const int groundPlate = v.groundPlate;
    const bool groundWater = v.groundWater;

    k18599::P2TemperatureCorrectionFactor& fx = el->GetTemperatureCorrection();
    if (!din13370) {
        fx.SetFxFromTable(!inner->IsCooled());
        fx.SetFxFromTableCooling(!inner->IsCooled());
    }
    fx.SetThermalResistance(record.RWert);
    fx.SetBPrime(float(bBoden));
    const bool hasBStrich = e.IsSet("BStrich");
    if (hasBStrich)
        fx.SetBPrime(float(e.F("BStrich")));

    const int ausrichtung = e.I("Ausrichtung");
    if (ausrichtung < 0 || ausrichtung > AusrichtungMax)
        MOut(p() + Q("Die Ausrichtung %1 ist keine der Himmelsrichtungen, bitte überprüfen!").arg(ausrichtung), moWarning);
    el->SetElementPosition(ausrichtung);
    if (ausrichtung > 8) {
        el->SetOrientation(8);
        el->SetAbsorption(0.0001f);
        el->SetEmissivity(0.0001f);
    } else {
        el->SetOrientation(float(ausrichtung));
    }

    double tilt = std::max(0.0, e.F("Neigung"));
    if (tilt > 90.0001) {
        MOut(p() + Q("Die Neigung ist bis maximal 90° möglich, größere Neigungen sind in DIN 18599 nicht definiert. "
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
    if (!hasAufbau || !a.B("UseForRefU")) {
        el->SetReferenceCategory(typEntry->enev09);
    } else {
        el->SetReferenceCategory(6);
        MOut(p() + Q("Der U-Wert des Bauteils wird im Referenzgebäude verwendet, weil die Bauteilart für das "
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
            ECalcException::Throw(p() + Q("Bauteiltyp \"") + typName + Q("\" muss an Zone Außenluft grenzen."));
        }
        if (rule->fx >= 0)
            fx.SetFxCase(rule->fx);
        if (rule->flags & tfRef4)
            el->SetReferenceCategory(4);
        if ((rule->flags & tfAbsorption) && a.F("Absorption") >= 0.799999)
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
                MOut(p() + Q("Für das Bauteil wurde für die Bestimmung von Fx eine Perimeterdämmung angesetzt, obwohle "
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
                MOut(p() + Q("Für die Bodenplatte wurde für die Bestimmung von Fx eine Randdämmung angesetzt, obwohle "
                           "die Bodenplatte in der Fläche gedämmt ist. Bitte überprüfen!"),
                     moHint);
            static constexpr int mitGrundwasser[] = {11, 13, 19};
            static constexpr int ohneGrundwasser[] = {10, 12, 12};
            if (groundPlate >= 0 && groundPlate <= 2)
                fx.SetFxCase(groundWater ? mitGrundwasser[groundPlate] : ohneGrundwasser[groundPlate]);
        }
        if ((rule->flags & tf5m) && nwg) {
            if (record.Flaeche < e.F("A5m"))
                stop("Abzugsfläche 5m-Regel ist größer als die Bauteilfläche.");
            el->SetA5m(float(e.F("A5m")));
            el->SetURand(float(e.F("URand")));
        }
    }

    if (!nwg) {
        if (Unconditioned(*inner))
            el->GetLawData().SetUnconditionedZone(true);
    } else {
        const float x1 = float(e.F("X1")), y1 = float(e.F("Y1"));
        el->GetOrigin().Set(x1, y1, 0);
        el->GetEdge1().Set(float(e.F("X2")) - x1, float(e.F("Y2")) - y1, 0);
        el->GetEdge2().Set(0, 0, float(e.F("HRoom")));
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
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetWindow(id);
    const TZeile f = Zeile(set.CalcFensterTabelle, id);
    if (!f)
        return;
    const QString name = f.S("Bauteilname");
    const QString w = Q("Fenster \"") + name + Q("\"");
    auto stop = [&w](const char* text) { ECalcException::Throw(w + QString::fromUtf8(text)); };
    const int aufbauId = f.I("AufbauID");
    const int elementId = f.I("BauteilNr");
    const TBTDaten& record = Record(aVar, id);
    const TZeile fa = Zeile(set.CalcFAufbauTabelle, aufbauId);
    const TZeile e = Zeile(set.CalcFlaechenTabelle, elementId);
    const bool hasAufbau = bool(fa);
    const bool hasElement = bool(e);
    // A file or an import can hold a window on an element that does not exist: it would go
    // without a word and lose its area and gains.
    if (!hasElement)
        stop(": Das zugeordnete Bauteil existiert nicht, bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!");

    // A window whose element did not reach the kernel (or whose zone is missing there) only
    // gets the cost check.
    k18599::DIN18599Building& building = Building(aVar);
    k18599::P0Zone* zone = hasElement ? FindZone(building, e.I("Zone innen")) : nullptr;
    m_element = zone ? zone->GetConstructionElement(KernelId(TKernelIdKind::Element, elementId)) : nullptr;
    if (!m_element) {
        CostHint(aVar, record, [&w] { return w + Q(": "); });
        return;
    }
    k18599::P2ConstructionElement& el = *m_element;
    if (const char* what = Ungueltig({{"Die Fläche", record.Flaeche}, {"Der U-Wert", record.UWert},
                                        {"Der g-Wert", record.Gf}, {"Der g-Wert mit Sonnenschutz", record.gtot},
                                        {"Der Lichttransmissionsgrad", record.tD65}, {"Der Rahmenfaktor", record.f},
                                        {"Der Abminderungsfaktor", record.Fv}}))
        ECalcException::Throw(w + Q(": ") + QString::fromUtf8(what) + Q(" ist ungültig (keine endliche Zahl)."));
    // A window without heat loss is no window: an empty or zero U-value would calculate clean.
    if (record.UWert <= 0)
        stop(f.B("UseStandardUw")
                 ? ": Der U-Wert Uw des Fensteraufbaus ist 0, bitte geben Sie ihn im Fensteraufbau ein!"
                 : ": Der U-Wert Uw des Fensters ist 0, bitte geben Sie ihn ein oder verwenden Sie die Fensterdaten "
                   "des Aufbaus!");
    const int anzahl = f.I("Faktor");
    if (anzahl > FensterAnzahlMax)
        MOut(w + Q(": Die Anzahl der Fenster (%1) ist ungewöhnlich groß, bitte überprüfen!").arg(anzahl), moWarning);
    const int fensterAusrichtung = f.I("Ausrichtung");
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

    const int glazing = hasAufbau ? fa.I("ENEVGlazingType") : 0;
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
    auto value = [&fa, hasAufbau](const char* field) { return hasAufbau ? float(fa.F(field)) : 0.0f; };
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

    const int fenestration = f.I("ENEVFenestrationType");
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
        if (l.Locate(Q("ID"), e.I("BeleuchtungID"))) {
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

    if (f.B("UseObstruction")) {
        auto obstruction = std::make_unique<k18599::CoP0Obstruction>();
        obstruction->SetID(KernelId(TKernelIdKind::Obstruction, id));
        obstruction->SetName(ToKernel(Q("Verschattung ") + name));
        if (f.B("UseGammaHA"))
            obstruction->SetGammaHA(float(f.F("GammaHA")));
        if (f.B("UseGammaLV"))
            obstruction->SetGammaLV(float(f.F("GammaLV")));
        if (f.B("UseGammaLeft"))
            obstruction->SetGammaLeft(float(f.F("GammaLEFT")));
        if (f.B("UseGammaRight"))
            obstruction->SetGammaRight(float(f.F("GammaRIGHT")));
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
    const int protection = hasAufbau ? fa.I("SolarProtection") : 0;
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
        if (f.B("IsOwnedByRoom")) {
            pos.Set(float(f.F("X1")), float(f.F("Y1")), 0);
            win.SetHeight(float(std::fabs(f.F("Y2") - f.F("Y1"))));
            win.SetWidth(float(std::fabs(f.F("X2") - f.F("X1"))));
        } else if (glazing != kLichtkuppelband && glazing != kSheddach) {
            pos.Set(float(f.F("xFe")), float(f.F("hBr")), 0);
            win.SetHeight(float(f.F("HFe")));
            if (win.Height() > 0.01f)
                win.SetWidth(float(f.F("Flaeche") * f.I("Faktor") / win.Height()));
        } else {
            pos.Set(float(f.F("xFe")), float(f.F("yFe")), 0);
            win.SetHeight(float(f.F("HFe")));
            win.SetWidth(float(f.F("hBr")));
        }
    }

    if (f.B("Utypisch"))
        shares.Ftypisch[id] = record.UWert;
    shares.HTFenster[id] = double(record.Flaeche) * record.UWert;
    CostHint(aVar, record, [&w] { return w + Q(": "); });
}

// --- Thermal bridges -----------------------------------------------------------------------------

void TGebaeudeSchritt::CalcProjekt_WB(int aVar, int id)
{
    TPrjTables2& set = *m_doc.PrjTabellen.at(std::size_t(aVar));
    k18599::DIN18599Building& building = Building(aVar);
    TGebaeudeBeitraege& shares = Beitraege(aVar);
    shares.ForgetBridge(id);
    // The bridge object of an earlier run goes wherever it is; this run places it anew.
    const std::string kernelId = KernelId(TKernelIdKind::ThermalBridge, id);
    RemoveBridge(building, kernelId);
    const TZeile wb = Zeile(set.CalcWBrueckenTabelle, id);
    if (!wb)
        return;
    const QString name = wb.S("Bezeichnung");
    const int elementId = wb.I("Zone");
    const TZeile e = Zeile(set.CalcFlaechenTabelle, elementId);
    if (!e)
        ECalcException::Throw(Q("Wärmebrücke \"") + name +
                              Q("\": zugeordnetes Bauteil fehlt! Bitte der Wärmebrücke ein Bauteil zuordnen."));
    k18599::P0Zone* zone = FindZone(building, e.I("Zone innen"));
    if (!zone)
        return;
    const float anzahl = float(wb.I("Anzahl"));
    const float laenge = float(wb.F("Laenge"));
    const float psi = float(wb.F("WBVFaktor"));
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
