/*
 * Walks the heated zones of the kernel's building and gathers areas, U·A sums, heat transfer
 * coefficients and yearly losses of the envelope. Lade first indexes the project tables; Zone then
 * works out the zone's loss per W/K and hands it to Bauteil and Fenster, which multiply it by
 * their own coefficients. The sums go to the variant's TPCommonDaten, the losses also to the
 * rankings through InsertOrder, ApplyOrder and InsertTyp. The outside temperatures in d.Ta and the
 * area Aw have to be in place before, and MittleUWerte comes after.
 */
#include "calc/RueckgabeHuelle.h"

#include "calc/KernelSchritt.h"
#include "calc/RueckgabeZonen.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Verlustrang.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#define Q(text) QStringLiteral(text)
#define UTF8(text) QString::fromUtf8(text)

namespace {

// 0,024 turns days times W into kWh.
constexpr double KWhProWTag = 0.024;
// The zone's thermal bridges are entered one by one: no lump-sum surcharge.
constexpr int WaermebrueckenEinzeln = 5;

enum class TGruppe { Keine, Wand, Tuer, Dach, Boden };

// The numbers are those of the type table's "Nr." column. A type number without a case here falls
// to Keine: its area and U·A are missing from the group sums, while its losses are still ranked.
TGruppe GruppeVon(int nr)
{
    switch (nr) {
    case 1: case 2: case 3: case 6: case 8: case 20: case 21: case 22:
        return TGruppe::Wand;
    case 24: case 26:
        return TGruppe::Tuer;
    case 4: case 9: case 12: case 13: case 14: case 16: case 17:
        return TGruppe::Dach;
    case 10: case 11: case 15: case 18: case 19: case 23: case 25:
        return TGruppe::Boden;
    default:
        return TGruppe::Keine;
    }
}

// The weight of a window's U·A in the roadmap's mean window U-value by its window type; a type
// outside 0 to 3 weighs as a plain window.
double FensterFaktor(int fTyp)
{
    // A window of 10 m² with U 1.3 counts 13 as a plain window, 12.09 as type 1 and 8.45 as type
    // 2.
    switch (fTyp) {
    case 1:
        return 0.93;
    case 2:
        return 0.65;
    default:
        return 1.0;
    }
}

// Field n (0 the number, 1 the type) of an info text "number;type"; not a number raises
// EConvertError.
int InfoTeil(const std::string& info, int n)
{
    // Quick path for ASCII text, where byte and character positions agree. What it cannot read
    // goes on to the QString path below, which decides about the error.
    if (PlainAscii(info))
        if (const std::size_t p = info.find(';'); p != std::string::npos) {
            const std::string_view all(info);
            int value = 0;
            // "17;4" gives 17 for n = 0 and 4 for n = 1. A semicolon at the very end is allowed
            // for: substr accepts a start equal to the length and yields an empty part.
            if (PlainInteger(n == 0 ? all.substr(0, p) : all.substr(p + 1, 255), value))
                return value;
        }
    const QString text = QString::fromStdString(info);
    const qsizetype p = text.indexOf(QLatin1Char(';'));
    // Without a semicolon the part stays empty, for field 0 too, so a bare number is not accepted.
    const QString part = p < 0 ? QString() : (n == 0 ? text.left(p) : text.mid(p + 1, 255)).trimmed();
    int value = 0;
    if (!TryStrToInt(part, value))
        EConvertError::Throw(UTF8("'") + part + UTF8("' ist kein gültiger Integerwert"));
    return value;
}

struct TBauteilTyp {
    QString Name;
    double fkSFP = 0;
};

struct TFensterZeile {
    int FTyp = 0;
    int AufbauID = 0;
};

struct TFAufbau {
    double Ug = 0, G = 0;
};

// The index of a field of the row's table; a field the table lacks raises the error reading it
// by name raises.
int Feld(const TRowRef& row, const QString& name)
{
    const int i = row.FieldIndex(name);
    if (i < 0)
        EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' nicht gefunden."), name);
    return i;
}

// The maps replace a table search per element and window, so Lade has to fill them before Zone
// runs. A window's glazing values take two steps: its row in fenster names the AufbauID, which
// leads to Ug and G in aufbauten.
struct THuellenLauf {
    TRueckgabe& r;
    TPCommonDaten& d;
    TPPersistentData& p;
    std::unordered_map<int, TBauteilTyp> typen;
    std::unordered_map<int, TFensterZeile> fenster;
    std::unordered_map<int, TFAufbau> aufbauten;
    std::unordered_map<int, std::size_t> rechnung;  // element number → its calculation record

    // try_emplace keeps the first row of a repeated number and ignores later ones. Without an
    // active type table typen stays empty, and the elements then join no group.
    void Lade()
    {
        if (const TMemTable* t = r.bauteilTypen; t && t->Active())
            for (const TRowRef& row : t->Rows()) {
                const QVariant nr = row.Value(Q("Nr."));
                if (!nr.isNull())
                    typen.try_emplace(nr.toInt(), TBauteilTyp{row.Value(Q("Bauteiltyp")).toString(),
                                                              row.Value(Q("fkSFP")).toDouble()});
            }
        if (TPrjTables2* set = r.doc.PrjTabellen.at(std::size_t(r.aVar)).get()) {
            // The rows share their table's fields: the indices are resolved at the first row.
            std::optional<std::array<int, 3>> felder;
            for (const TRowRef& row : set->CalcFensterTabelle.Rows()) {
                if (!felder)
                    felder = {Feld(row, Q("ID")), Feld(row, Q("FTyp")), Feld(row, Q("AufbauID"))};
                const auto& [id, fTyp, aufbau] = *felder;
                fenster.try_emplace(row.Value(id).toInt(), TFensterZeile{row.Value(fTyp).toInt(), row.Value(aufbau).toInt()});
            }
            // The next table has its own column order, so indices kept from the first could read
            // the wrong fields.
            felder.reset();
            for (const TRowRef& row : set->CalcFAufbauTabelle.Rows()) {
                if (!felder)
                    felder = {Feld(row, Q("ID")), Feld(row, Q("Ug")), Feld(row, Q("G"))};
                const auto& [id, ug, g] = *felder;
                aufbauten.try_emplace(row.Value(id).toInt(), TFAufbau{row.Value(ug).toDouble(), row.Value(g).toDouble()});
            }
        }
        // Records with ID 0 stay out of the map, so a search for 0 fails; Bauteil relies on this
        // for element IDs it cannot read.
        for (std::size_t i = 0; i < p.BTRechnung.size(); ++i)
            if (p.BTRechnung[i].ID != 0)
                rechnung.try_emplace(p.BTRechnung[i].ID, i);
    }

    TBTDaten& Rechnung(int id)
    {
        const auto it = rechnung.find(id);
        if (it == rechnung.end()) {
            if (r.calcBauteile)
                r.calcBauteile(r.aVar);
            EInternException::Throw(Q("Interner Fehler: ID %1 in GetBTRechnungIndex nicht gefunden!").arg(id));
        }
        return p.BTRechnung[it->second];
    }

    void Rang(const TVerlustEintrag& e)
    {
        if (r.aVar == 0)
            InsertOrder(r.doc, e);
        else
            ApplyOrder(r.doc, r.aVar, e);
    }

    void Fenster(k18599::P0Window& w, double fx, double verlust)
    {
        const k18599::P0WindowType* typ = r.building.GetWindowType(w.WindowTypeID());
        // A window whose type the building does not know is left out of the areas, the sums and
        // the rankings.
        if (!typ)
            return;
        const double uw = typ->U(), aw = w.Area();
        // The reduction factor fx of the surrounding element counts for the loss but not for the
        // mean U-value. With U 1.3, 10 m² and fx 0.5, ht is 6.5 while UFenster grows by 13; at 80
        // kWh per W/K the loss is 520 kWh.
        const double ht = uw * aw * fx;
        Addiere(d.UFenster, uw * aw);
        Addiere(d.Af, aw);
        const auto zeile = fenster.find(KernelIdNummer(w.ID()));
        if (zeile != fenster.end()) {
            Addiere(d.U_fenster_m, uw * aw * FensterFaktor(zeile->second.FTyp));
            const auto aufbau = aufbauten.find(zeile->second.AufbauID);
            if (aufbau != aufbauten.end()) {
                Addiere(d.U_glas_m, aw * aufbau->second.Ug);
                Addiere(d.gwert_m, aw * aufbau->second.G);
            }
        }
        const float q = float(verlust * ht);
        Rang({QString::fromStdString(w.Name()), InfoTeil(w.InfoText(), 0), float(ht), q});
        InsertTyp(r.doc, r.aVar, VerlustTypFenster, {UTF8("Fenster"), 0, float(ht), q});
    }

    void Bauteil(k18599::P2ConstructionElement& e, double verlust, TPZDaten18599*& zone, const QString& zonenId)
    {
        const k18599::P2ResultsTransmissionAndSolar* wb = e.GetThermalBridgeResults();
        // An element without thermal-bridge results of kind 1 to 3 is passed over whole, including
        // its windows and its calculation record.
        if (!wb || wb->Kind() < 1 || wb->Kind() > 3)
            return;
        // Looked up at the first element that counts and kept in the caller's pointer for the rest
        // of the zone.
        if (!zone)
            zone = &p.ZDaten.at(std::size_t(r.doc.GetZDatenIndex(r.aVar, KernelIdNummer(zonenId))));
        const double a = e.Area();
        Addiere(zone->Z_AHuelle, a);
        Addiere(zone->Ht_WB, wb->HWB());
        const k18599::P2ResultsParameterConstructionElement* par = e.GetResultsParameter();
        const k18599::P2ResultsTransmissionAndSolar* tr = e.GetTransmissionResults();
        const double fx = par ? par->Fx() : 0.0, u = par ? par->U() : 0.0;
        const double h1 = tr ? tr->H1() : 0.0, h2 = tr ? tr->H2() : 0.0;
        const double qElem = verlust * h2 * fx, qWb = verlust * wb->HWB();

        // A type the table lacks joins no group and no type sum.
        const int nr = InfoTeil(e.InfoText(), 1);
        const auto typ = typen.find(nr);
        const TGruppe gruppe = typ == typen.end() ? TGruppe::Keine : GruppeVon(nr);
        const double fk = typ == typen.end() ? 0.0 : typ->second.fkSFP;
        // The group's area, U·A, U·A·fkSFP and H_T fields; walls sum Fx·U·A, the others Fx·H2.
        struct TFelder {
            float *a, *ua, *uaFk, *ht;
        };
        // Starts with null pointers, which stand for "no group"; the test of f.a below depends on
        // that.
        TFelder f{};
        double ht = fx * h2;
        switch (gruppe) {
        case TGruppe::Wand:
            f = {&d.AWand, &d.UWand, &d.U_wand_m, &d.HTWand};
            ht = fx * u * a;
            break;
        case TGruppe::Tuer:
            f = {&d.ADoor, &d.UDoor, &d.U_fenster_m, &d.HTFenster};
            break;
        case TGruppe::Dach:
            f = {&d.ADach, &d.UDach, &d.U_dach_m, &d.HTDAch};
            break;
        case TGruppe::Boden:
            f = {&d.ABoden, &d.UBoden, &d.U_boden_m, &d.HTBoden};
            break;
        case TGruppe::Keine:
            break;
        }
        // A wall of 50 m² with U 0.24, Fx 1 and fkSFP 0.5 adds 50 to the area, 12 to U·A, 6 to the
        // weighted sum and 12 to H_T.
        if (f.a) {
            Addiere(*f.a, a);
            Addiere(*f.ua, u * a);
            Addiere(*f.uaFk, u * a * fk);
            Addiere(*f.ht, ht);
        }
        const auto& windows = e.GetWindows();
        for (int i = 0; i < windows.Count(); ++i)
            if (k18599::P0Window* w = windows.Item(i))
                Fenster(*w, fx, verlust);

        Rang({QString::fromStdString(e.Name()), InfoTeil(e.InfoText(), 0), float(h1 * fx), float(qElem)});
        if (typ != typen.end())
            InsertTyp(r.doc, r.aVar, nr, {typ->second.Name, 0, float(h2 * fx), float(qElem)});
        InsertTyp(r.doc, r.aVar, VerlustTypWaermebruecken, {UTF8("Wärmebrücken"), 0, wb->HWB(), float(qWb)});

        int nummer = 0;
        // The number follows two leading characters: "XX17" gives 17. The length is tested first
        // because substr throws when its start lies past the end. An unreadable number becomes 0,
        // which Rechnung answers with an exception.
        if (e.ID().size() <= 2 || !PlainAscii(e.ID()) || !PlainInteger(std::string_view(e.ID()).substr(2, 10), nummer))
            if (!TryStrToInt(QString::fromStdString(e.ID()).mid(2, 10), nummer))
                nummer = 0;
        TBTDaten& bt = Rechnung(nummer);
        bt.Qt = float(qElem);
        // Ht is stored without Fx, while Qt contains it.
        bt.Ht = float(h2);
    }

    void Zone(k18599::P0Zone& z)
    {
        k18599::P2ResultsZone* results = z.GetResultsZone();
        if (!results)
            return;
        const double hwb = results->GetTransmission().HWB();
        if (z.ThermalBridgeMode() == WaermebrueckenEinzeln && std::fabs(hwb) < 0.00001)
            MOut(UTF8("Zone \"") + QString::fromStdString(z.Name()) +
                     UTF8("\": Es ist keine Wärmebrücke eingetragen, obwohl kein pauschaler Zuschlag für "
                       "Wärmebrücken gewählt wurde!"),
                 moWarning);
        // Worked out once per zone, since inside temperatures and day counts belong to the zone
        // and not to the element.
        const double verlust = VerlustProWK(z, d.Ta);
        Addiere(d.HTWaermebruecken, hwb);
        InsertTyp(r.doc, r.aVar, VerlustTypWaermebruecken, {UTF8("Wärmebrücken"), 0, float(hwb), float(verlust * hwb)});
        TPZDaten18599* zone = nullptr;
        const QString zonenId = QString::fromStdString(z.ID());
        const auto& elements = z.GetConstructionElements();
        for (int i = 0; i < elements.Count(); ++i)
            if (k18599::P2ConstructionElement* e = elements.Item(i))
                Bauteil(*e, verlust, zone, zonenId);
    }
};

}  // namespace

// Sums temperature difference times days over the year, apart for usage and non-usage days. A
// month with 22 usage days at 20 °C and 9 other days at 16 °C, outside 0 °C, gives 440 + 144 =
// 584, times 0.024 about 14 kWh per W/K. A month warmer outside than inside counts negative. A
// zone without results gives 0.
double VerlustProWK(k18599::P0Zone& zone, const std::array<float, 12>& ta)
{
    k18599::P2ResultsZone* results = zone.GetResultsZone();
    if (!results)
        return 0;
    k18599::P0ZoneResultsParameter& par = zone.GetResultsParameter();
    const k18599::MonthlyBalances& balances = *results->GetMonthlyBalances();
    double sum = 0;
    for (int m = 0; m < 12; ++m) {
        const double outside = ta[std::size_t(m)];
        sum += (double(balances.Item(m).GetNonUsageDay().InsideTemperature()) - outside) *
                   par.GetNonUsageDays().Month(m) +
               (double(balances.Item(m).GetUsageDay().InsideTemperature()) - outside) * par.GetUsageDays().Month(m);
    }
    return KWhProWTag * sum;
}

void RueckgabeHuelle(TRueckgabe& r)
{
    THuellenLauf lauf{r, r.doc.PResultsData.at(std::size_t(r.aVar)), r.doc.PPersistentData.at(std::size_t(r.aVar)),
                      {}, {}, {}, {}};
    lauf.Lade();
    const auto& zones = r.building.GetZones();
    for (int i = 0; i < zones.Count(); ++i) {
        k18599::P0Zone* z = zones.Item(i);
        // Unheated zones add neither areas nor losses.
        if (z && z->GetResultsParameter().IsHeated())
            lauf.Zone(*z);
    }
    // ADoor is complete only after the last zone. Aw 100 with 2 m² of doors leaves 98, and
    // PruefeErgebnis, when it runs later, forms the window share with this reduced area.
    Addiere(lauf.d.Aw, -double(lauf.d.ADoor));
}
