/*
 * Builds the block diagram of a building's systems for one service and paints it. DiagrammQuelle
 * copies a variant's table rows and takes its calculated building, TSammler turns them into boxes
 * in three columns (units, circuits, consumers) joined by arrows, and the drawing code flattens
 * the boxes into a list of steps that worker threads paint band by band. The boxes have to be
 * complete before an arrow is placed, since their heights and numbers of inputs decide where it
 * ends. Painting counts up InputCount in the boxes, so collect a fresh diagram for each rendering.
 */
#include "report/figures/AnlagenDiagramm.h"

#include "calc/BerichtKernel.h"
#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/Systems.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/os/WorkerPool.h"
#include "report/Ausgabe.h"
#include "report/doc/SchnellPng.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>

using namespace anlagendiagramm;

// --- Layout ----------------------------------------------------------------------------------

TEntryBin* TEntryColumn::AddEntry(int id, const QString& text1, const QString& text2, const QString& text3,
                                  const QString& text4)
{
    auto bin = std::make_unique<TEntryBin>();
    bin->ID = id;
    bin->EntryColumn = this;
    bin->Col = Col;
    // The box starts where the column ends so far, and the column then grows by the head and a
    // gap. Line boxes must therefore be added before the next box of the column: a box that grew
    // later would run into its successor, whose Top is already fixed.
    bin->Top = Height;
    bin->Height = Kopfhoehe;
    bin->Text1 = text1;
    bin->Text2 = text2;
    bin->Text3 = text3;
    bin->Text4 = text4;
    Height += Kopfhoehe + Luecke;
    Entrys.push_back(std::move(bin));
    // The pointer stays valid while the column grows, because the vector moves the owning pointers
    // and not the boxes. The column keeps the ownership.
    return Entrys.back().get();
}

TSubEntry* TEntryBin::AddSubEntry(int id, const QString& text1, const QString& text2, const QString& text3)
{
    auto sub = std::make_unique<TSubEntry>();
    sub->ID = id;
    sub->EntryBin = this;
    sub->Col = Col;
    sub->Text1 = text1;
    sub->Text2 = text2;
    sub->Text3 = text3;
    // Counted from the top of the box, not of the picture. The size is read before the new line is
    // appended, so the first line sits at Kopfhoehe and the second one Zeilenabstand lower.
    sub->Top = Kopfhoehe + int(SubEntrys.size()) * Zeilenabstand;
    Height += Zeilenabstand;
    if (EntryColumn)
        EntryColumn->Height += Zeilenabstand;
    SubEntrys.push_back(std::move(sub));
    return SubEntrys.back().get();
}

void TEntryBin::AddOutput(TEntryBin* bin, const QString& out1, const QString& out2)
{
    // The target must not be null. Its inputs are counted here already, because InputPoint needs
    // the final number to spread the arrows before the first one is painted.
    Outputs.push_back({bin, out1, out2});
    ++bin->NumInputs;
}

QPoint TEntryBin::OutputPoint(int i, int n) const
{
    // i runs from 1 to n, and dividing by n + 1 keeps the arrows off the corners: a box 400 high
    // with three outputs has them 100, 200 and 300 below its top. The division is done in whole
    // pixels. Oben shifts from column to picture coordinates.
    return {Col * Spaltenabstand + 10 + Boxbreite, Top + Oben + i * (Height / (n + 1))};
}

QPoint TEntryBin::InputPoint(int i, int n) const
{
    // The same spacing as for outputs, on the left edge of the box.
    return {Col * Spaltenabstand + 10, Top + Oben + i * (Height / (n + 1))};
}

int TAnlagenDiagramm::Bildhoehe() const
{
    int h = 0;
    for (const auto& s : Spalten)
        h = std::max(h, s->Height);
    // The tallest column decides. Oben, the room for the title, is added once because the boxes'
    // Top values leave it out. Each column height includes the gap after its last box, which
    // becomes the bottom margin.
    return h + Oben;
}

quint32 DiagrammFarbe(int modus)
{
    // The top byte is the alpha value, FF for opaque; Argb passes it on to the brush.
    switch (modus) {
    case dmTrinkwasser: return 0xFF46FF46u;
    case dmLueftung: return 0xFFFFFF14u;
    case dmHeizung: return 0xFFFF7878u;
    case dmKuehlung: return 0xFF7878FFu;
    default: return 0xFFFFFFFFu;
    }
}

QString DiagrammTitel(int modus)
{
    static const char* const namen[] = {"", "Trinkwassererwärmung", "Lüftung", "Heizung", "Kühlung"};
    // The range is tested before the look-up; a mode outside 1 to 4 gets the title without a
    // service name.
    return QString::fromUtf8("Anlagen-Diagramm ") + QString::fromUtf8(modus >= 1 && modus <= 4 ? namen[modus] : "");
}

TPfeilBeschriftung PfeilBeschriftung(QPoint von, QPoint nach)
{
    // y grows downwards. For an arrow from y 100 down to y 300, k is -1: the label at the start
    // goes to 69, above the line, and the one at the end to 305, below it. A rising or level arrow
    // swaps the sides, which keeps the labels clear of the slanting part.
    const int k = von.y() < nach.y() ? -1 : 1;
    return {QPointF(von.x() + 5, von.y() - 13 + 18 * k), QPointF(nach.x() - 10, nach.y() - 13 - 18 * k)};
}

// --- Reading the tables ----------------------------------------------------------------------

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

std::vector<TDiagrammZeile> Zeilen(const TMemTable& t)
{
    std::vector<TDiagrammZeile> out;
    // An inactive table counts as one without rows.
    if (!t.Active())
        return out;
    for (const TRowRef& r : t.Rows()) {
        TDiagrammZeile z;
        // A value that does not convert to a number becomes 0.
        auto i = [&r](const char* f) { return r.Value(QString::fromLatin1(f)).toInt(); };
        z.ID = i("ID");
        z.Typ = i("Typ");
        z.Funktion = i("Funktion");
        z.SubTyp = i("SubTyp");
        z.SBNr = i("SBNr");
        z.UID = i("UID");
        z.Zone = i("Zone");
        // Links and shares belong together by position: EEHID[k] names a unit and EEHD[k] the
        // percentage it covers, which pfeileEinheit multiplies with the circuit's demand.
        z.EEHID = {i("EEH1ID"), i("EEH2ID"), i("EEH3ID")};
        z.EEHD = {r.Value(Q("EEH1D")).toDouble(), r.Value(Q("EEH2D")).toDouble(), r.Value(Q("EEH3D")).toDouble()};
        z.UDeckung = i("UDeckung");
        z.Bezeichnung = r.Value(Q("Bezeichnung")).toString();
        out.push_back(std::move(z));
    }
    return out;
}

}  // namespace

TDiagrammQuelle DiagrammQuelle(TProjektDokument& doc, int variante)
{
    TDiagrammQuelle q;
    q.PrjMode = doc.PrjMode;
    // A variant number out of range leaves the pointer null and the lists of rows empty, rather
    // than reaching past the array.
    TPrjTables2* t = variante >= 0 && variante < VariantCount ? doc.PrjTabellen[std::size_t(variante)].get() : nullptr;
    if (t) {
        if (t->CalcZonenTabelle.Active())
            for (const TRowRef& r : t->CalcZonenTabelle.Rows()) {
                const int id = r.Value(Q("ID")).toInt();
                // Zones numbered below FirstRealZoneID get no box.
                if (id >= FirstRealZoneID)
                    q.Zonen.push_back({id, r.Value(Q("Bezeichnung")).toString()});
            }
        q.Anlagen = Zeilen(t->CalcEnergieTabelle);
        // The look-up is walked by ID, as the report's own look-up view is sorted.
        q.Lookup = Zeilen(t->EnergieLookup);
        // A stable sort keeps rows of equal ID in table order, so the line boxes come out in the
        // same order on each run.
        std::stable_sort(q.Lookup.begin(), q.Lookup.end(),
                         [](const TDiagrammZeile& a, const TDiagrammZeile& b) { return a.ID < b.ID; });
    }
    // Without a navigator the building stays null. TSammler::Run refuses that as soon as there are
    // rows to show, and WriteTechChart tests for it beforehand.
    if (const ICalcNavigator* calc = doc.CalcNavigator())
        q.Gebaeude = calc->KernelBuilding(variante, false);
    return q;
}

// --- Collecting ------------------------------------------------------------------------------

namespace {

using namespace k18599;

// Indexed by a row's Funktion. The collecting code tests the same numbers: 1 a circuit, 2 a unit,
// 3 a transfer, 4 distribution, 5 storage, 6 a generator.
const char* const FunktionNamen[] = {"Keine Funktion", "Kreis",       "Erzeugungseinheit", "Übergabe",
                                     "Verteilung",     "Speicherung", "Erzeugung"};

QString Funktionsname(int f) { return f >= 0 && f <= 6 ? Q(FunktionNamen[f]) : QString(); }

QString Wert(const char* pattern, double v) { return FormatText(Q(pattern), {FmtArg(v)}); }
QString Zahl(double v) { return FormatText(QStringLiteral("%.0n"), {FmtArg(v)}); }

// Does not return, so callers may dereference the pointer they tested right after the call. Where
// it is raised decides its effect: for a zone or a main unit it ends the collecting, for a
// component the callers catch it and leave out the line or its figure.
[[noreturn]] void Fehlt(const std::string& id)
{
    EKernelException::Throw(Q("Rechenkern: Das Objekt \"%1\" ist nicht vorhanden.").arg(QString::fromStdString(id)));
}

float BCeDS(const TBKEnergie& e) { return e.B + e.Ce + e.D + e.S; }

// A circuit of the diagram with the part of its result set that belongs to the service.
struct TKreis {
    const Circuit* Objekt = nullptr;
    int Teil = 0;
    bool Luft = false;
    const Distribution* Verteilung(const std::string& prefix, int id) const
    {
        // A circuit that was not found yields null here, which the callers turn into the same
        // error as a missing distribution.
        return Objekt ? Objekt->FindDistribution(prefix + std::to_string(id)) : nullptr;
    }
};

// Collects one diagram and is used once, as Run gives the result away. It holds the source by
// reference, so the source must outlive it. Zones and generation units that the kernel lacks raise
// an exception; missing components merely cost their line or figure, so that one gap does not cost
// the whole diagram.
class TSammler {
public:
    TSammler(int modus, const TDiagrammQuelle& q) : m_modus(modus), m_q(q), m_wg(q.PrjMode != prjNWG) {}

    std::unique_ptr<TAnlagenDiagramm> Run()
    {
        m_d = std::make_unique<TAnlagenDiagramm>();
        m_d->Modus = m_modus;
        // A variant without zones and systems gives an empty diagram even without a building. With
        // rows the building is required: zone() and view() use the pointer without testing it.
        const bool leer = m_q.Zonen.empty() && m_q.Anlagen.empty();
        if (!leer && !m_q.Gebaeude)
            EKernelException::Throw(Q("Die Variante ist nicht berechnet: das Anlagen-Diagramm liegt nicht vor."));
        if (m_q.Gebaeude)
            m_sys = m_q.Gebaeude->GetSystems();
        // Zones go first so that they stand above the units that rltEinheit and kaelteeinheit put
        // into the same column.
        for (const TDiagrammZone& z : m_q.Zonen)
            zone(z);
        for (const TDiagrammZeile& r : m_q.Anlagen) {
            // A row takes the first case that fits. In the heating diagram a row of Typ 2 or 4
            // with Funktion 2 is no source but a possible consumer, so it goes to the right-hand
            // column instead of the left.
            if (r.Typ == m_modus && r.Funktion == 2)
                einheit(r);
            else if (r.Typ == m_modus && r.Funktion == 1)
                kreis(r);
            else if ((m_modus == dmHeizung || m_modus == dmKuehlung) && r.Typ == 2 && r.Funktion == 2)
                rltEinheit(r);
            else if (m_modus == dmHeizung && r.Typ == 4 && r.Funktion == 2)
                kaelteeinheit(r);
        }
        // The arrows need a second pass: a unit's row may come before the rows of the circuits it
        // feeds, and the connection points depend on final box heights.
        for (const TDiagrammZeile& r : m_q.Anlagen) {
            if (r.Typ == m_modus && r.Funktion == 2)
                pfeileEinheit(r);
            else if (r.Typ == m_modus && r.Funktion == 1)
                pfeileKreis(r);
        }
        return std::move(m_d);
    }

private:
    const BuildingSystems& sys() const
    {
        // Asked for at the point of use, so that a building without systems can still show its
        // zones.
        if (!m_sys)
            EKernelException::Throw(Q("Rechenkern: Das Gebäude hat keine Anlagentechnik."));
        return *m_sys;
    }
    TBKObjekt view(const SystemObject* o, TBKArt art) const { return TBKObjekt(m_q.Gebaeude, o, art); }

    // Step 1: the zones.
    void zone(const TDiagrammZone& z)
    {
        // Kernel objects are found by a prefix and the row's ID: zone 7 is "z_7".
        const std::string kid = "z_" + std::to_string(z.ID);
        P0Zone* zone = m_q.Gebaeude->GetZone(kid);
        if (!zone)
            Fehlt(kid);
        P5Results* h = zone->GetHeatingResults();
        P7ResultsCooling* c = zone->GetCoolingResults();
        P8Results* w = zone->GetDHWResults();
        // The results of all three services are required whatever the mode, so a partly calculated
        // zone stops the diagram instead of showing zeros.
        if (!h || !c || !w)
            EKernelException::Throw(Q("Rechenkern: Die Zone \"%1\" ist nicht berechnet.").arg(QString::fromStdString(kid)));
        const bool luftBeheizt = zone->GetVentilation().GetAirHandlingUnit().AirConditioning() != 0;
        const bool rlt = zone->GetVentilation().GetAirHandlingUnit().VentilationType() != 0;
        const bool beheizt = zone->GetResultsParameter().IsHeated();
        const bool gekuehlt = zone->IsCooled() || zone->GetResultsParameter().IsCooled();
        const double raum = h->GetEnergy(0).B(), luft = h->GetEnergy(1).B();
        const double qhb = raum + luft;
        // The share of the heat demand that the air covers; the test for a positive sum keeps the
        // division defined. With 6000 for the room and 2000 for the air, s is 0.25: where m_wg is
        // set, ventilation shows 2000 and heating 6000. Without air heating s is 0 and heating
        // shows all 8000.
        const double s = luftBeheizt && qhb > 0 ? luft / qhb : 0;
        QString z3, z4;
        double v = 0;
        bool box = false;
        switch (m_modus) {
        case dmTrinkwasser:
            v = w->GetEnergy().B();
            z3 = Wert("Qw,b = %.0n kWh/a", v);
            // A zone with practically no hot-water demand gets no box, and so no arrow either.
            box = v > 0.01;
            break;
        case dmLueftung:
            if (m_wg) {
                v = qhb * s;
                z3 = Wert("Qh,b = %.0n kWh/a", v);
                z4 = Q("(Heizung über WLA)");
            } else {
                // v stays 0 in this branch. It serves to label arrows, and those of the
                // ventilation diagram carry no label.
                z3 = Wert("Qvh,b = %.0n kWh/a", h->GetEnergy(1).B());
                z4 = Wert("Qvc,b = %.0n kWh/a", c->GetEnergy(1).B());
            }
            box = m_wg || luftBeheizt || rlt;
            break;
        case dmHeizung:
            if (m_wg) {
                v = qhb * (1 - s);
                z4 = Q("(statische Heizung)");
            } else {
                v = raum;
            }
            z3 = Wert("Qh,b = %.0n kWh/a", v);
            box = beheizt;
            break;
        case dmKuehlung: {
            const double qcb = c->GetEnergy(0).B();
            // The sum of both parts decides whether there is cooling to speak of, but the figure
            // is the room's part alone. Whether the box appears depends on the zone being cooled,
            // not on the amount.
            v = qcb + c->GetEnergy(1).B() > 0.01 ? qcb : 0;
            z3 = Wert("Qc,b = %.0n kWh/a", v);
            box = gekuehlt;
            break;
        }
        default: break;
        }
        if (!box)
            return;
        TEntryBin* b = m_d->Spalte(2).AddEntry(z.ID, Q("Zone:"), z.Bezeichnung, z3, z4);
        b->Color = ZonenFarbe;
        // pfeileKreis takes its percentages from this value, so the arrow labels refer to the
        // figure in the box.
        b->fEnergyInput = b->fEnergyOutput = v;
        // Remembered by address, because zones and units share this column and may carry equal
        // IDs.
        m_zonen.push_back(b);
    }

    // The generators of a unit whose identity after the first "_" (at most 20 characters) is
    // the row's ID.
    static std::vector<const Generator*> erzeuger(const GenerationUnit& unit, int id)
    {
        std::vector<const Generator*> out;
        const std::string want = std::to_string(id);
        for (const auto& g : unit.Generators) {
            const std::string& gid = g->ID();
            // For id 12, "gen_12" matches and "gen_12_3" does not, as everything after the first
            // underscore is compared. An identity that ends in the underscore compares as empty
            // text. Several generators may match; each is returned.
            const auto p = gid.find('_');
            if (p != std::string::npos && gid.substr(p + 1, 20) == want)
                out.push_back(g.get());
        }
        return out;
    }

    const GenerationUnit* einheitObjekt(const TDiagrammZeile& r) const
    {
        // Returns null for a unit the list does not hold; the caller raises the error. A building
        // without systems already raises in sys().
        const std::string nr = std::to_string(r.ID);
        const BuildingSystems& s = sys();
        switch (m_modus) {
        case dmTrinkwasser: return s.DHWUnits.Find("unitDHW_" + nr);
        case dmLueftung: return s.AirHandlingUnits.Find("unitAC_" + nr);
        case dmHeizung: return s.HeatingUnits.Find("unitH_" + nr);
        case dmKuehlung: return s.CoolingUnits.Find("unitC_" + nr);
        default: return nullptr;
        }
    }

    // Case A: a generation unit and its components.
    void einheit(const TDiagrammZeile& r)
    {
        QString z3, z4;
        double u = 0;
        const GenerationUnit* unit = nullptr;
        // For ventilation with m_wg set no unit is looked up: the box appears with its name alone,
        // and the early return below skips the line boxes.
        if (!(m_modus == dmLueftung && m_wg)) {
            // Used for the error text alone. The search itself is in einheitObjekt, so a changed
            // prefix has to be changed in both places.
            const std::string prefix = m_modus == dmTrinkwasser ? "unitDHW_"
                                       : m_modus == dmLueftung  ? "unitAC_"
                                       : m_modus == dmHeizung   ? "unitH_"
                                                                : "unitC_";
            unit = einheitObjekt(r);
            if (!unit)
                Fehlt(prefix + std::to_string(r.ID));
            const TBKErgebnissatz jahr = view(unit, bkHeizeinheit).Ergebnisse().Jahr();
            switch (m_modus) {
            case dmTrinkwasser:
                // A year value that is 0 or not computed is replaced by the sum over the unit's
                // generators, so the box shows heat that was booked there and not in the unit's
                // own result set.
                u = jahr.Teil(0).Outg;
                if (u == 0 || !IsComputed(u))
                    u = Erzeugerwaerme(*unit, false);
                z3 = Wert("Qw,out = %.0n kWh/a", u);
                break;
            case dmLueftung:
                z3 = Wert("Qh,out* = %.0n kWh/a", BCeDS(jahr.LuftHeizung()));
                z4 = Wert("Qc,out* = %.0n kWh/a", BCeDS(jahr.LuftKuehlung()));
                break;
            case dmHeizung:
                u = BCeDS(jahr.Teil(0)) + BCeDS(jahr.Teil(1)) + BCeDS(jahr.Teil(2));
                if (u == 0 || !IsComputed(u))
                    u = Erzeugerwaerme(*unit, true);
                z3 = Wert("Qh,out = %.0n kWh/a", u);
                break;
            case dmKuehlung:
                u = m_wg ? BCeDS(jahr.Teil(0)) : BCeDS(jahr.Teil(0)) + BCeDS(jahr.Teil(1)) + BCeDS(jahr.Teil(2));
                z3 = Wert("Qc,out = %.0n kWh/a", u);
                break;
            default: break;
            }
        }
        TEntryBin* b = m_d->Spalte(0).AddEntry(r.ID, Q("Erzeugungseiheit:"), r.Bezeichnung, z3, z4);
        b->Color = DiagrammFarbe(m_modus);
        b->fEnergyOutput = u;
        if (!unit)
            return;
        // The look-up is in order of ID, and so are the line boxes. Own components are found by
        // SBNr, cross-references by UID. The two have separate try blocks: a component that fails
        // must not keep the same row from being tried as a cross-reference.
        for (const TDiagrammZeile& l : m_q.Lookup) {
            if (l.SBNr == r.ID && l.Funktion != 3) {
                try {
                    komponenteDerEinheit(*b, *unit, r, l);
                } catch (const EBaseException&) {
                    // A component the kernel does not hold gets no line box.
                }
            }
            try {
                // A generator listed under a heating unit but linked to this hot-water unit: SBNr
                // names the heating unit that holds it in the kernel. In the heating case below
                // the link itself names that unit.
                if (m_modus == dmTrinkwasser && l.Typ == 3 && l.Funktion == 6 && l.UID == r.ID && HeizTWErzeuger(l.SubTyp))
                    querverweis(*b, l, l.SBNr);
                else if (m_modus == dmHeizung && l.Typ == 1 && l.Funktion == 6 && l.SubTyp == 4 && l.UID == r.ID)
                    querverweis(*b, l, l.UID);
            } catch (const EBaseException&) {
            }
        }
    }

    // The heat the unit's generators gave to heating or to hot water, where the unit's result
    // set is empty (the heating and hot-water stages fill the generators).
    static double Erzeugerwaerme(const GenerationUnit& unit, bool heizung)
    {
        double sum = 0;
        for (const auto& g : unit.Generators)
            sum += heizung ? g->Results.HeatingHeat : g->Results.DHWHeat;
        return sum;
    }

    static bool HeizTWErzeuger(int s)
    {
        // Leaves out 6, 12 to 14 and 22 within the range 1 to 27; other values, 0 among them, do
        // not count.
        return (s >= 1 && s <= 5) || (s >= 7 && s <= 11) || (s >= 15 && s <= 21) || (s >= 23 && s <= 27);
    }

    // A generator of a heating unit that also heats water: its hot-water output.
    void querverweis(TEntryBin& b, const TDiagrammZeile& l, int heizeinheit)
    {
        const std::string id = "unitH_" + std::to_string(heizeinheit);
        // A missing unit raises, and the caller then drops the cross-reference. A unit that holds
        // no generator of this ID adds no line, without an error.
        const GenerationUnit* unit = sys().HeatingUnits.Find(id);
        if (!unit)
            Fehlt(id);
        for (const Generator* g : erzeuger(*unit, l.ID))
            b.AddSubEntry(l.ID, Q("Erzeugung"), l.Bezeichnung,
                          Wert("Qw,outg = %.0n kWh/a", view(g, bkErzeuger).Erzeugerwerte().WaermeTW));
    }

    void komponenteDerEinheit(TEntryBin& b, const GenerationUnit& unit, const TDiagrammZeile& r, const TDiagrammZeile& l)
    {
        // Two IDs are in play: the distribution carries that of the unit's row r, pipes, pumps,
        // stores and generators that of the component's row l. For unit 5 and a pipe 12 of SubTyp
        // 2 in heating, the search goes through "udistH_5" to "pipeHS_12". The value is fetched
        // before the line is added, so an error leaves no empty line behind.
        const QString t1 = Funktionsname(l.Funktion);
        const std::string nr = std::to_string(l.ID);
        auto zeile = [&](const QString& wert) { b.AddSubEntry(l.ID, t1, l.Bezeichnung, wert); };
        auto verteilung = [&](const char* prefix) -> const Distribution& {
            const std::string id = prefix + std::to_string(r.ID);
            const Distribution* d = unit.FindDistribution(id);
            if (!d)
                Fehlt(id);
            return *d;
        };
        auto rohr = [&](const Distribution& d, const char* prefix) {
            const Pipe* p = d.Pipes.Find(prefix + nr);
            if (!p)
                Fehlt(prefix + nr);
            return view(p, bkRohr).Rohrwerte().Verlust;
        };
        auto pumpe = [&](const Distribution& d, const char* prefix) {
            const Pump* p = d.Pumps.Find(prefix + nr);
            if (!p)
                Fehlt(prefix + nr);
            return view(p, bkPumpe).Pumpenwerte().Hilfsenergie;
        };
        // The order is that of SubTyp 1 to 3, used as an index after the range test.
        static const char* const dhwRohre[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
        static const char* const hRohre[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
        if (m_modus == dmTrinkwasser || m_modus == dmHeizung) {
            const bool tw = m_modus == dmTrinkwasser;
            // SubTyp 1 to 3 are pipes with a heat loss, 4 is a pump with auxiliary energy. Other
            // kinds of distribution keep their line, without a figure.
            if (l.Funktion == 4) {
                if (l.SubTyp >= 1 && l.SubTyp <= 3)
                    zeile(Wert(tw ? "Qw,d = %.0n kWh/a" : "Qh,d = %.0n kWh/a",
                               rohr(verteilung(tw ? "udistDHW_" : "udistH_"), (tw ? dhwRohre : hRohre)[l.SubTyp - 1])));
                else if (l.SubTyp == 4)
                    zeile(Wert(tw ? "Ww,d = %.0n kWh/a" : "Wh,d = %.0n kWh/a",
                               pumpe(verteilung(tw ? "udistDHW_" : "udistH_"), tw ? "pumpDHW_" : "pumpH_")));
                else
                    zeile(QString());
            } else if (l.Funktion == 5) {
                const std::string id = (tw ? "wstor_" : "hstor_") + nr;
                const Storage* st = unit.Storages.Find(id);
                if (!st)
                    Fehlt(id);
                zeile(Wert(tw ? "Qw,s = %.0n kWh/a" : "Qh,s = %.0n kWh/a", view(st, bkSpeicher).Speicherwerte().Verlust));
            } else if (l.Funktion == 6 && !(tw && (l.SubTyp == 1 || l.SubTyp == 19))) {
                // Hot-water generators of SubTyp 1 and 19 do not come here and get no line. An ID
                // without a generator is an error; one with several gets a line for each.
                const auto gens = erzeuger(unit, l.ID);
                if (gens.empty())
                    Fehlt(nr);
                for (const Generator* g : gens) {
                    std::optional<float> wert;
                    // Caught for the single generator: if the exception reached einheit, the
                    // remaining generators of this row would be lost with it.
                    try {
                        const TBKErzeugerwerte e = view(g, bkErzeuger).Erzeugerwerte();
                        wert = tw ? e.WaermeTW : e.WaermeHeizung;
                    } catch (const EBaseException&) {
                        continue;  // not a generator the kernel can report on
                    }
                    zeile(Wert(tw ? "Qw,outg = %.0n kWh/a" : "Qh,outg = %.0n kWh/a", *wert));
                }
            }
        } else if (m_modus == dmKuehlung && !m_wg) {
            if (l.Funktion == 4) {
                if (l.SubTyp == 5 || l.SubTyp == 6) {
                    // The primary and recooling pumps are members of CoolingUnit, not of the
                    // general unit. If the cast fails, the pump counts as missing.
                    const auto* cu = dynamic_cast<const CoolingUnit*>(&unit);
                    const std::string id = (l.SubTyp == 5 ? "cpumpPRI_" : "cpumpRKK_") + nr;
                    const Pump* p = cu ? (l.SubTyp == 5 ? cu->PrimaryPumps : cu->RecoolingPumps).Find(id) : nullptr;
                    if (!p)
                        Fehlt(id);
                    zeile(Wert("Wc,d = %.0n kWh/a", view(p, bkPumpe).Kaeltepumpenwerte().AuxiliaryEnergy));
                } else {
                    zeile(QString());
                }
            } else if (l.Funktion == 6) {
                const auto gens = erzeuger(unit, l.ID);
                if (gens.empty())
                    Fehlt(nr);
                for (const Generator* g : gens) {
                    // The same rule as for heat: a generator without cooling values is passed
                    // over, the others keep their lines.
                    std::optional<float> wert;
                    try {
                        wert = view(g, bkErzeuger).Kaelteerzeugerwerte().Kaelteabgabe;
                    } catch (const EBaseException&) {
                        continue;
                    }
                    zeile(Wert("Qc,outg = %.0n kWh/a", *wert));
                }
            }
        }
    }

    // The circuit of a row, looked up in the service's order of kinds.
    TKreis kreisObjekt(int id) const
    {
        const std::string nr = std::to_string(id);
        const BuildingSystems& s = sys();
        struct TVersuch {
            const SystemList<Circuit>* liste;
            const char* prefix;
            int teil;
        };
        // Tried from first to last, and the first hit wins. In heating, row 7 is sought as
        // "circH_7", "circHAC_7", "circHC_7" and once more as "circHAC_7" in the ventilation
        // heating list. Each kind brings the index of the result part that kreis() has to read. An
        // empty list of attempts, as for ventilation with m_wg set, gives no object and a box
        // without figures.
        std::vector<TVersuch> versuche;
        switch (m_modus) {
        case dmTrinkwasser: versuche = {{&s.DHWCircuits, "circDHW_", 0}}; break;
        case dmLueftung:
            if (!m_wg)
                versuche = {{&s.AirCircuits, "circACH_", 1}};
            break;
        case dmHeizung:
            versuche = {{&s.HeatingCircuits, "circH_", 0},
                        {&s.AirHeatingCircuits, "circHAC_", 1},
                        {&s.AbsorptionHeatingCircuits, "circHC_", 2},
                        {&s.VentilationHeatingCircuits, "circHAC_", 1}};
            break;
        case dmKuehlung:
            if (m_wg)
                versuche = {{&s.DwellingCoolingCircuits, "circC_", 0}};
            else
                versuche = {{&s.ChilledWaterCircuits, "circC_", 0}, {&s.AirChilledWaterCircuits, "circCAC_", 1}};
            break;
        default: break;
        }
        for (const TVersuch& v : versuche)
            if (const Circuit* c = v.liste->Find(v.prefix + nr))
                return {c, v.teil, m_modus == dmLueftung};
        return {};
    }

    // Case B: a circuit and its components.
    void kreis(const TDiagrammZeile& r)
    {
        double ein = 0, aus = 0;
        QString z3, z4;
        TKreis k;
        // The box has to appear even when the kernel has no figures, since arrows start and end at
        // it. The handler clears both values and both texts, so no half-filled box is left.
        try {
            if (m_sys)
                k = kreisObjekt(r.ID);
            if (k.Objekt) {
                const TBKEnergie e = view(k.Objekt, bkHeizkreis).Ergebnisse().Jahr().Teil(k.Teil);
                aus = e.B;
                // The demand on the units is the useful energy plus the losses; air circuits leave
                // out S. With B 1000, Ce 50, D 30 and S 20 a water circuit asks for 1100, an air
                // circuit for 1080.
                ein = k.Luft ? e.B + e.Ce + e.D : BCeDS(e);
                // A room heating circuit whose result set is empty: the heating chain's own
                // year sums (heat given to the rooms, heat asked of the units).
                const auto* h = dynamic_cast<const HeatingCircuit*>(k.Objekt);
                // The monthly sums step in when both values are zero or both are not computed; one
                // usable value is enough to keep the result set. The cast gives null for other
                // kinds of circuit, which then keep what they have.
                if (h && ((aus == 0 && ein == 0) || (!IsComputed(aus) && !IsComputed(ein)))) {
                    aus = ein = 0;
                    for (int m = 0; m < 12; ++m) {
                        aus += h->EmissionInput[std::size_t(m)] - h->EmissionLoss[std::size_t(m)];
                        ein += h->Demand[std::size_t(m)];
                    }
                }
                // Both tables are indexed by mode. A mode that kreisObjekt does not know finds no
                // object and so does not come here.
                static const char* const b[] = {"", "Qw,b = %.0n kWh/a", "Qvh,b = %.0n kWh/a", "Qh,b = %.0n kWh/a",
                                                "Qc,b = %.0n kWh/a"};
                static const char* const i[] = {"", "Qw,in,d = %.0n kWh/a", "Qvh,in,d = %.0n kWh/a",
                                                "Qh,in,d = %.0n kWh/a", "Qc,in,d = %.0n kWh/a"};
                z3 = Wert(b[m_modus], aus);
                z4 = Wert(i[m_modus], ein);
            }
        } catch (const EBaseException&) {
            ein = aus = 0;
            z3.clear();
            z4.clear();
        }
        TEntryBin* box = m_d->Spalte(1).AddEntry(r.ID, Q("Kreis:"), r.Bezeichnung, z3, z4);
        box->Color = DiagrammFarbe(m_modus);
        // The arrow labels of pfeileEinheit are shares of this value. At 0, as after an error,
        // they are left out.
        box->fEnergyInput = ein;
        if (m_modus == dmTrinkwasser)
            box->fEnergyOutput = aus;
        // Unlike the components of a unit, those of a circuit get their line box even when the
        // figure cannot be had; the text is then empty.
        for (const TDiagrammZeile& l : m_q.Lookup) {
            if (l.SBNr != r.ID)
                continue;
            QString wert;
            try {
                wert = komponenteDesKreises(r, l, k);
            } catch (const EBaseException&) {
                wert.clear();
            }
            box->AddSubEntry(l.ID, Funktionsname(l.Funktion) + QLatin1Char(':'), l.Bezeichnung, wert);
        }
    }

    QString komponenteDesKreises(const TDiagrammZeile& r, const TDiagrammZeile& l, const TKreis& k) const
    {
        // An empty text means there is no figure to show; a missing object raises instead. kreis()
        // shows both the same way, so the distinction stays inside this method.
        if (!m_sys)
            return {};
        const std::string nr = std::to_string(l.ID);
        // The distribution is found by the circuit's ID, the pipe or pump in it by the component's
        // own.
        auto verteilung = [&](const char* prefix) -> const Distribution& {
            const Distribution* d = k.Verteilung(prefix, r.ID);
            if (!d)
                Fehlt(prefix + std::to_string(r.ID));
            return *d;
        };
        auto rohr = [&](const Distribution& d, const std::string& id) {
            const Pipe* p = d.Pipes.Find(id);
            if (!p)
                Fehlt(id);
            return view(p, bkRohr).Rohrwerte().Verlust;
        };
        auto pumpe = [&](const Distribution& d, const std::string& id) {
            const Pump* p = d.Pumps.Find(id);
            if (!p)
                Fehlt(id);
            return view(p, bkPumpe).Pumpenwerte().Hilfsenergie;
        };
        const SystemObject* kreis = k.Objekt;
        switch (m_modus) {
        case dmTrinkwasser:
            if (l.Funktion == 4 && l.SubTyp >= 1 && l.SubTyp <= 3) {
                static const char* const p[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
                return Wert("Qw,d = %.0n kWh/a", rohr(verteilung("distDHW_"), p[l.SubTyp - 1] + nr));
            }
            if (l.Funktion == 4 && l.SubTyp == 4)
                return Wert("Ww,d = %.0n kWh/a", pumpe(verteilung("distDHW_"), "pumpDHW_" + nr));
            return {};
        case dmHeizung: {
            if (l.Funktion == 3) {
                // A transfer is sought in two places. For circuit 3 and transfer 15 of SubTyp 2
                // that is "emisH2_15" in "circH_3", then "emisH8_15" in "circHAC_3". If both fail,
                // the error names the first.
                const Circuit* h = sys().HeatingCircuits.Find("circH_" + std::to_string(r.ID));
                const Emission* e = h ? h->Emissions.Find("emisH" + std::to_string(l.SubTyp) + "_" + nr) : nullptr;
                if (!e) {
                    const Circuit* hac = sys().AirHeatingCircuits.Find("circHAC_" + std::to_string(r.ID));
                    e = hac ? hac->Emissions.Find("emisH8_" + nr) : nullptr;
                }
                if (!e)
                    Fehlt("emisH" + std::to_string(l.SubTyp) + "_" + nr);
                return Wert("Qh,ce = %.0n kWh/a", view(e, bkUebergabe).Uebergabewerte().Verlust);
            }
            // The list that holds the circuit decides the prefix of its distribution. Without a
            // circuit the last prefix is taken, and verteilung() then raises because there is
            // nothing to search.
            const char* dist = kreis && sys().HeatingCircuits.Find(kreis->ID()) ? "distH_"
                               : kreis && sys().AbsorptionHeatingCircuits.Find(kreis->ID()) ? "distHC_"
                                                                                           : "distHAC_";
            if (l.Funktion == 4 && l.SubTyp >= 1 && l.SubTyp <= 3) {
                static const char* const p[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                return Wert("Qh,d = %.0n kWh/a", rohr(verteilung(dist), p[l.SubTyp - 1] + nr));
            }
            if (l.Funktion == 4 && l.SubTyp == 4)
                return Wert("Wh,d = %.0n kWh/a", pumpe(verteilung(dist), "pumpH_" + nr));
            return {};
        }
        case dmKuehlung: {
            if (m_wg)
                return {};
            const std::string rnr = std::to_string(r.ID);
            const Circuit* cac = sys().AirChilledWaterCircuits.Find("circCAC_" + rnr);
            const Circuit* cc = sys().ChilledWaterCircuits.Find("circC_" + rnr);
            // A missing circuit and a missing distribution end in the same error, so the cases
            // below can use the result directly.
            auto cdist = [&](const Circuit* c, const std::string& id) -> const Distribution& {
                const Distribution* d = c ? c->FindDistribution(id) : nullptr;
                if (!d)
                    Fehlt(id);
                return *d;
            };
            auto kaeltepumpe = [&](const Distribution& d) {
                // The first pump stands for the distribution; an empty list has to be ruled out
                // before Item(0) is read.
                if (d.Pumps.Count() == 0)
                    Fehlt(d.ID());
                return view(d.Pumps.Item(0), bkPumpe).Kaeltepumpenwerte().AuxiliaryEnergy;
            };
            if (l.Funktion == 3) {
                // kreis is k.Objekt seen through its base class, so the cast back to Circuit is
                // valid.
                const Circuit* c = kreis ? static_cast<const Circuit*>(kreis) : nullptr;
                const Emission* e = c ? c->Emissions.Find("emisC_" + nr) : nullptr;
                if (!e)
                    Fehlt("emisC_" + nr);
                return Wert("Qc,ce = %.0n kWh/a", view(e, bkUebergabe).Uebergabewerte().Verlust);
            }
            if (l.Funktion == 4) {
                const std::string unr = std::to_string(l.UID);
                switch (l.SubTyp) {
                // The distribution is looked up for the sake of the error alone: if it exists the
                // line shows 0, otherwise it stays without a figure. SubTyp 2 works alike with the
                // chilled-water circuit.
                case 1: (void)cdist(cac, "cdistAC_" + nr); return Wert("Qc,d = %.0n kWh/a", 0.0);
                case 2: (void)cdist(cc, "cdist_" + nr); return Wert("Qc,d = %.0n kWh/a", 0.0);
                // A pump is reached through the distribution its UID points to, whereas the two
                // cases above use the component's own ID.
                case 3: return Wert("Wc,d = %.0n kWh/a", kaeltepumpe(cdist(cac, "cdistAC_" + unr)));
                case 4: return Wert("Wc,d = %.0n kWh/a", kaeltepumpe(cdist(cc, "cdist_" + unr)));
                default: return {};
                }
            }
            return {};
        }
        default: return {};
        }
    }

    // Case C: an air-handling unit a transfer of the service feeds.
    void rltEinheit(const TDiagrammZeile& r)
    {
        // Without a transfer of this service that links to it, the unit takes nothing from the
        // circuits shown and gets no box.
        const bool gespeist = std::any_of(m_q.Lookup.begin(), m_q.Lookup.end(), [&](const TDiagrammZeile& l) {
            return l.Typ == m_modus && l.UID == r.ID && l.Funktion == 3;
        });
        if (!gespeist)
            return;
        // Kept apart from 0: an empty value gives a box without a figure, a computed 0 is printed.
        // For cooling with m_wg set it stays empty although the unit was found.
        std::optional<double> v;
        try {
            const std::string id = "unitAC_" + std::to_string(r.ID);
            const GenerationUnit* u = m_wg ? sys().VentilationUnits.Find(id) : sys().AirHandlingUnits.Find(id);
            if (!u)
                Fehlt(id);
            const TBKErgebnissatz jahr = view(u, bkRLTEinheit).Ergebnisse().Jahr();
            if (m_modus == dmHeizung)
                v = jahr.LuftHeizung().B;
            else if (!m_wg)
                v = jahr.LuftKuehlung().B;
        } catch (const EBaseException&) {
            v.reset();
        }
        const QString z3 =
            v ? Wert(m_modus == dmHeizung ? "Qh,b = %.0n kWh/a" : "Qc,b = %.0n kWh/a", *v) : QString();
        TEntryBin* b = m_d->Spalte(2).AddEntry(r.ID, Q("Erzeugungseinheit RLT:"), r.Bezeichnung, z3, QString());
        b->Color = DiagrammFarbe(dmLueftung);
        // An unknown amount becomes 0 here, which also suppresses the label on the arrow to this
        // box.
        b->fEnergyInput = v.value_or(0);
    }

    // Case D: a heat-driven chiller a heating transfer feeds.
    void kaelteeinheit(const TDiagrammZeile& r)
    {
        // Two conditions have to meet: the unit owns a generator of Typ 4 and SubTyp 4, and some
        // transfer links to the unit. Either alone gives no box.
        const bool absorption = std::any_of(m_q.Lookup.begin(), m_q.Lookup.end(), [&](const TDiagrammZeile& l) {
            return l.Typ == 4 && l.SBNr == r.ID && l.Funktion == 6 && l.SubTyp == 4;
        });
        const bool gespeist = std::any_of(m_q.Lookup.begin(), m_q.Lookup.end(),
                                          [&](const TDiagrammZeile& l) { return l.UID == r.ID && l.Funktion == 3; });
        if (!absorption || !gespeist)
            return;
        std::optional<double> v;
        // With m_wg set no figure is sought; the box then shows the name alone.
        if (!m_wg) {
            try {
                const std::string id = "unitC_" + std::to_string(r.ID);
                const GenerationUnit* u = sys().CoolingUnits.Find(id);
                if (!u)
                    Fehlt(id);
                const TBKErgebnissatz jahr = view(u, bkKaelteeinheit).Ergebnisse().Jahr();
                // One operand is widened so that the addition is done in double.
                v = double(jahr.Teil(0).F) + jahr.Teil(1).F;
            } catch (const EBaseException&) {
                v.reset();
            }
        }
        TEntryBin* b = m_d->Spalte(2).AddEntry(r.ID, Q("Erzeugungseinheit Kälte:"), r.Bezeichnung,
                                               v ? Wert("Qc,f = %.0n kWh/a", *v) : QString(), QString());
        b->Color = DiagrammFarbe(dmKuehlung);
        b->fEnergyInput = v.value_or(0);
    }

    // Step 3.1: unit to the circuits it feeds.
    void pfeileEinheit(const TDiagrammZeile& r)
    {
        TEntryBin* quelle = letzte(0, r.ID);
        if (!quelle)
            return;
        for (const TDiagrammZeile& l : m_q.Lookup) {
            // A circuit names up to three units that feed it; it gets an arrow from this unit if
            // one of the links matches.
            if (l.Typ != m_modus || l.Funktion != 1 || std::find(l.EEHID.begin(), l.EEHID.end(), r.ID) == l.EEHID.end())
                continue;
            for (const auto& c : m_d->Spalte(1).Entrys) {
                if (c->ID != l.ID)
                    continue;
                // The ventilation diagram shows the flow only: none of its arrows is labelled.
                QString label;
                // The label is the unit's share of the circuit's demand: 60 percent of 5000 gives
                // 3000. With a demand of practically nothing it stays empty, and the arrow is
                // drawn without it.
                for (int k = 0; k < 3 && m_modus != dmLueftung; ++k)
                    if (l.EEHID[std::size_t(k)] == r.ID && c->fEnergyInput > 0.0001)
                        label = Zahl(l.EEHD[std::size_t(k)] * c->fEnergyInput / 100);
                quelle->AddOutput(c.get(), label, QString());
            }
        }
    }

    // Step 3.2: circuit to the zones and units its transfers serve.
    void pfeileKreis(const TDiagrammZeile& r)
    {
        TEntryBin* quelle = letzte(1, r.ID);
        if (!quelle)
            return;
        // The boxes form the outer loop, so the arrows leave the circuit in the order in which
        // their targets stand from top to bottom.
        for (const auto& z : m_d->Spalte(2).Entrys) {
            // A transfer names a zone by its zone field and a unit by its link; zone IDs and
            // systems IDs are counted apart, so each rule looks at its own kind of box only.
            const bool istZone = std::find(m_zonen.begin(), m_zonen.end(), z.get()) != m_zonen.end();
            for (const TDiagrammZeile& l : m_q.Lookup) {
                if (l.Typ != m_modus || l.Funktion != 3 || l.SBNr != r.ID)
                    continue;
                // UDeckung is a percentage: 40 of a zone's 2500 is labelled 1000.
                const QString label = z->fEnergyInput > 0.0001 ? Zahl(l.UDeckung * z->fEnergyInput / 100) : QString();
                bool zone = false, einheit = false;
                // The transfer's SubTyp decides what it serves. In heating 8 and 9 feed a unit, in
                // cooling 1 does; the other listed values serve a zone. A value in neither list
                // gives no arrow.
                switch (m_modus) {
                case dmHeizung:
                    zone = (l.SubTyp >= 1 && l.SubTyp <= 7) || (l.SubTyp >= 10 && l.SubTyp <= 13);
                    einheit = l.SubTyp == 8 || l.SubTyp == 9;
                    break;
                case dmKuehlung:
                    zone = l.SubTyp >= 2 && l.SubTyp <= 4;
                    einheit = l.SubTyp == 1;
                    break;
                default: zone = true; break;
                }
                // Both the kind of box and the ID must fit: a transfer to zone 12 must not end at
                // a unit that is also numbered 12.
                if ((zone && istZone && l.Zone == z->ID) || (einheit && !istZone && l.UID == z->ID))
                    quelle->AddOutput(z.get(), m_modus == dmLueftung ? QString() : label, QString());
            }
        }
    }

    TEntryBin* letzte(int spalte, int id) const
    {
        // Searched from the end, so of several boxes with one ID the one added last is found. Null
        // when the column holds none; the callers then draw no arrows.
        const auto& e = m_d->Spalte(spalte).Entrys;
        for (auto it = e.rbegin(); it != e.rend(); ++it)
            if ((*it)->ID == id)
                return it->get();
        return nullptr;
    }

    int m_modus;
    const TDiagrammQuelle& m_q;
    bool m_wg;
    // Stays null when there is no building or the building has no systems.
    const BuildingSystems* m_sys = nullptr;
    std::unique_ptr<TAnlagenDiagramm> m_d;
    // Addresses of boxes that m_d owns. They remain valid while the columns grow, because each box
    // is allocated on its own.
    std::vector<const TEntryBin*> m_zonen;
};

}  // namespace

std::unique_ptr<TAnlagenDiagramm> CollectDiagram(int modus, const TDiagrammQuelle& quelle)
{
    return TSammler(modus, quelle).Run();
}

std::unique_ptr<TAnlagenDiagramm> CollectDiagram(int modus, TProjektDokument& doc, int variante)
{
    // The temporary source lives until this expression ends, long enough for the collector's
    // reference to it. The boxes hold their own texts and numbers.
    return CollectDiagram(modus, DiagrammQuelle(doc, variante));
}

// --- Drawing ---------------------------------------------------------------------------------

namespace {

// fromRgba takes over the alpha value, which QColor's constructor from a plain QRgb ignores.
QColor Argb(quint32 c) { return QColor::fromRgba(c); }

// A font of the family sized in pixels of the picture (fractional sizes kept).
QFont PixelFont(const QString& family, double px, const QPaintDevice& device)
{
    QFont f(family);
    f.setFamilies({family, QStringLiteral("Liberation Sans")});
    // A pixel size can be set in whole numbers only, so the size goes through points: 26 pixels at
    // 96 dpi are 19.5 points. The device must have the resolution of the one painted on, or the
    // text comes out in another size.
    f.setPointSizeF(px * 72.0 / device.logicalDpiY());
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Rows a band holds: a few bands per core on a tall diagram, one on a small one.
constexpr int Bandhoehe = 512;

// Positions in Schrift and Stift below; the order of the initialisers there has to follow these
// names.
enum { fBox, fTitel, fPfeil };  // fonts
enum { sUmriss, sZeile };       // pens

// The diagram's fonts and pens. A font caches its engine for the thread that uses it, so each
// thread that paints has its own.
struct TZeichenmittel {
    std::array<QFont, 3> Schrift;
    std::array<QPen, 2> Stift{QPen(QColor(0, 0, 0), 5), QPen(QColor(32, 32, 32), 2)};
    TZeichenmittel(const QString& family, const QPaintDevice& device)
        : Schrift{PixelFont(family, 26, device), PixelFont(family, 46.8, device), PixelFont(family, 21.666666, device)}
    {
    }
};

// One step of the painting in picture coordinates, with the rows its ink can reach.
struct TZug {
    // The kind decides which fields count: a rectangle uses Rect, Fuellung and its pen, an arrow
    // Von and Nach, a text Rect, Flags, Text and its font.
    enum TArt : quint8 { Rechteck, Pfeil, Schrift } Art = Rechteck;
    quint8 Mittel = 0;  // the pen of a rectangle, the font of a text
    int Flags = 0;      // a text's alignment
    // The range may be too wide but not too narrow. A band outside it skips the step, and ink
    // reaching further would be cut off at the band's edge.
    int Oben = 0, Unten = 0;  // rows [Oben, Unten)
    QColor Fuellung;
    QRectF Rect;
    QPoint Von, Nach;
    QString Text;
};

// Arrows are filled as pieces of this many rows: the filler's cost grows faster than the
// length of a long thin shape, and cut at fixed rows the pieces do not depend on the bands.
constexpr int Pfeilstueck = 32;

// A straight stroke of the arrow pen (5 pixels, square ends) from u to v as filled pieces, those
// that reach rows [y0, y1). The stroke is filled as an area rather than drawn as a line: the
// painter's line rasteriser steps along the line from where it enters the device, so a line
// painted band by band would come out a little different from one painted at once, whereas the
// area filler's coverage of a pixel depends on the shape alone.
void Strich(QPainter& p, QPointF u, QPointF v, int y0, int y1)
{
    const QPointF r = v - u;
    const double laenge = std::hypot(r.x(), r.y());
    // A stroke without length has no direction, and the division below would fail.
    if (laenge == 0)
        return;
    // d is half the pen width along the stroke, n the same across it. For a level stroke of 100
    // pixels, d is (2.5, 0) and n is (0, 2.5), which makes a rectangle of 105 by 5.
    const QPointF d = r * (2.5 / laenge), n(-d.y(), d.x());
    const std::array<QPointF, 4> ecken{u - d + n, v + d + n, v + d - n, u - d - n};
    double oben = ecken[0].y(), unten = oben;
    for (const QPointF& e : ecken) {
        oben = std::min(oben, e.y());
        unten = std::max(unten, e.y());
    }
    // The part of a convex polygon on one side of a row line.
    auto schneide = [](const QPointF* ein, int n, double zeile, bool darunter, QPointF* aus) {
        // Walks the edges, keeps corners on the wanted side and adds the crossing where an edge
        // changes sides. That happens only between different heights, so the division is defined.
        // A corner exactly on the line counts for both sides, which lets neighbouring pieces meet
        // without a gap. The result is the number of corners written to aus.
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF& s0 = ein[i];
            const QPointF& s1 = ein[(i + 1) % n];
            const bool in0 = darunter ? s0.y() >= zeile : s0.y() <= zeile;
            const bool in1 = darunter ? s1.y() >= zeile : s1.y() <= zeile;
            if (in0)
                aus[m++] = s0;
            if (in0 != in1)
                aus[m++] = QPointF(s0.x() + (zeile - s0.y()) * (s1.x() - s0.x()) / (s1.y() - s0.y()), zeile);
        }
        return m;
    };
    // The pieces that meet both the stroke and the band: for a stroke from 500 to 1100 and a band
    // of rows 512 to 1024, these are 16 to 32. Piece 32 starts at the band's end, and the device's
    // edge clips it. For a stroke well outside the band k0 exceeds k1 and nothing is drawn.
    const int k0 = int(std::floor(std::max(oben, double(y0)) / Pfeilstueck));
    const int k1 = int(std::floor(std::min(unten, double(y1)) / Pfeilstueck));
    for (int k = k0; k <= k1; ++k) {
        // Cutting a convex shape at a line adds at most one corner: four become at most five, then
        // six, which fits both arrays.
        std::array<QPointF, 6> halb;
        std::array<QPointF, 8> stueck;
        const int m = schneide(ecken.data(), 4, double(k * Pfeilstueck), true, halb.data());
        const int q = schneide(halb.data(), m, double((k + 1) * Pfeilstueck), false, stueck.data());
        // Fewer than three corners enclose no area; this happens when the piece misses the stroke
        // or touches it in a point or edge.
        if (q >= 3)
            p.drawPolygon(stueck.data(), q);
    }
}

void Zeichne(QPainter& p, const TZeichenmittel& m, const TZug& z, int y0, int y1)
{
    switch (z.Art) {
    case TZug::Rechteck:
        p.setPen(m.Stift[z.Mittel]);
        p.setBrush(z.Fuellung);
        p.drawRect(z.Rect);
        break;
    case TZug::Pfeil: {
        // The strokes are filled areas of full width already; an outline would make them thicker.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // From x 600 to x 1000 the arrow runs level to 700, slants to 900 and runs level again to
        // 1000, so it leaves and enters the boxes at right angles. Two short strokes, 20 back and
        // 5 up or down, form the head.
        const QPointF a(z.Von), b(z.Von.x() + 100, z.Von.y()), c(z.Nach.x() - 100, z.Nach.y()), e(z.Nach);
        Strich(p, a, b, y0, y1);
        Strich(p, b, c, y0, y1);
        Strich(p, c, e, y0, y1);
        Strich(p, e, QPointF(z.Nach.x() - 20, z.Nach.y() - 5), y0, y1);
        Strich(p, e, QPointF(z.Nach.x() - 20, z.Nach.y() + 5), y0, y1);
        break;
    }
    case TZug::Schrift:
        p.setFont(m.Schrift[z.Mittel]);
        p.setPen(Qt::black);
        p.drawText(z.Rect, z.Flags, z.Text);
        break;
    }
}

// The steps in the order they are painted: boxes column by column, each with its texts, its
// line boxes and the arrows leaving it. The arrows take the inputs of their boxes in turn.
std::vector<TZug> Zuege(TAnlagenDiagramm& d, const TZeichenmittel& m, const QPaintDevice& device)
{
    std::vector<TZug> zuege;
    // Measured on the device's resolution, so that the widths used for cutting texts agree with
    // what is painted.
    const std::array<QFontMetricsF, 3> metrik{QFontMetricsF(m.Schrift[0], &device),
                                              QFontMetricsF(m.Schrift[1], &device),
                                              QFontMetricsF(m.Schrift[2], &device)};
    // A text at top 100 in a rectangle 36 high, with a line height of 30, claims rows 70 to 166.
    auto schrift = [&](int font, const QRectF& r, int flags, const QString& text) {
        // Ink stays within a line's height of the text's top and rectangle.
        const double rand = metrik[std::size_t(font)].height();
        TZug z;
        z.Art = TZug::Schrift;
        z.Mittel = quint8(font);
        z.Flags = flags;
        z.Rect = r;
        z.Text = text;
        z.Oben = int(std::floor(r.top() - rand));
        z.Unten = int(std::ceil(r.top() + std::max(r.height(), rand) + rand));
        zuege.push_back(std::move(z));
    };
    // Text in its layout rectangle, cut off at the rectangle's right edge as the original did
    // by clipping.
    auto zeile = [&](const QRectF& r, const QString& text) {
        if (text.isEmpty())
            return;
        const QFontMetricsF& fm = metrik[fBox];
        schrift(fBox, r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                fm.horizontalAdvance(text) <= r.width() ? text : fm.elidedText(text, Qt::ElideRight, r.width()));
    };
    auto rechteck = [&](int stift, quint32 farbe, const QRectF& r) {
        // Half the pen lies outside the rectangle; the whole width and two more rows also cover
        // the smoothing. For the 5-pixel pen that is 7 rows on each side.
        const double rand = m.Stift[std::size_t(stift)].widthF() + 2;
        TZug z;
        z.Mittel = quint8(stift);
        z.Fuellung = Argb(farbe);
        z.Rect = r;
        z.Oben = int(std::floor(r.top() - rand));
        z.Unten = int(std::ceil(r.bottom() + rand));
        zuege.push_back(std::move(z));
    };

    schrift(fTitel, QRectF(0, 16.1, 2000, 80), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
            DiagrammTitel(d.Modus));
    for (int c = 0; c < 3; ++c) {
        for (const auto& bin : d.Spalte(c).Entrys) {
            // The same origin as in OutputPoint and InputPoint. If one changes without the other,
            // the arrows no longer meet the boxes.
            const double x = c * Spaltenabstand + 10, y = bin->Top + Oben;
            rechteck(sUmriss, bin->Color, QRectF(x, y, Boxbreite, bin->Height));
            // Each text has a fixed row, 36 pixels below the one before. An empty text leaves its
            // row blank and does not move the others up.
            const QString* texte[] = {&bin->Text1, &bin->Text2, &bin->Text3, &bin->Text4};
            for (int k = 0; k < 4; ++k)
                zeile(QRectF(x + 20.1, y + 20.1 + k * 36, 459.8, 36), *texte[k]);
            for (const auto& sub : bin->SubEntrys) {
                rechteck(sZeile, ZeilenboxFarbe, QRectF(x + 24, y + sub->Top, 452, 150));
                const QString* zeilen[] = {&sub->Text1, &sub->Text2, &sub->Text3};
                for (int k = 0; k < 3; ++k)
                    zeile(QRectF(x + 44.1, y + sub->Top + 20.1 + k * 36, 411.8, 36), *zeilen[k]);
            }
            const int n = int(bin->Outputs.size());
            // Counted from 1, since OutputPoint divides the edge into n + 1 parts and 0 would be
            // the corner.
            for (int j = 1; j <= n; ++j) {
                const TEntryOutput& o = bin->Outputs[std::size_t(j - 1)];
                TZug z;
                z.Art = TZug::Pfeil;
                z.Von = bin->OutputPoint(j, n);
                // The arrow takes the target's next free input: a box with three inputs hands out
                // 1, 2 and 3 in painting order. This needs the full NumInputs, so all arrows must
                // have been added before.
                z.Nach = o.Bin->InputPoint(o.Bin->InputCount + 1, o.Bin->NumInputs);
                ++o.Bin->InputCount;
                // The strokes' half width and square ends, the head's slant, the smoothing.
                z.Oben = std::min(z.Von.y(), z.Nach.y()) - 12;
                // One more than above, because Unten is the first row no longer touched.
                z.Unten = std::max(z.Von.y(), z.Nach.y()) + 13;
                const TPfeilBeschriftung lage = PfeilBeschriftung(z.Von, z.Nach);
                zuege.push_back(z);
                // Labels follow their arrow in the list and are therefore painted over it.
                if (!o.strOut1.isEmpty())
                    schrift(fPfeil, QRectF(lage.Start, QSizeF(1000, 40)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                            o.strOut1);
                if (!o.strOut2.isEmpty())
                    schrift(fPfeil, QRectF(lage.Ende.x() - 1000, lage.Ende.y(), 1000, 40),
                            Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, o.strOut2);
            }
        }
    }
    return zuege;
}

}  // namespace

namespace {

// The picture's pixels, unset. A tall diagram takes some hundred megabytes: in pages of 2 MiB
// where the system gives them, the first touch of each band costs a few faults instead of
// thousands.
QImage Leinwand(int h)
{
    const qsizetype bpl = qsizetype(Breite) * 4;
    constexpr std::size_t Seite = std::size_t(2) << 20;
    // Rounded up to whole pages, since aligned_alloc expects a size that is a multiple of the
    // alignment: 5 MiB become 6.
    const std::size_t groesse = (std::size_t(bpl) * std::size_t(h) + Seite - 1) / Seite * Seite;
    void* daten = std::aligned_alloc(Seite, groesse);
    // Falls back to Qt's own allocation. That may fail as well and give a null image, which
    // RenderDiagramPieces tests for.
    if (!daten)
        return QImage(Breite, h, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    // A hint to the system. Its result is ignored because the memory is usable either way.
    madvise(daten, groesse, MADV_HUGEPAGE);
#endif
    // The image takes over the memory: the function passed here frees it when the last copy of the
    // image is gone.
    return QImage(static_cast<uchar*>(daten), Breite, h, bpl, QImage::Format_RGB32, [](void* p) { std::free(p); },
                  daten);
}

}  // namespace

QImage RenderDiagram(TAnlagenDiagramm& d, const QString& schrift) { return RenderDiagram(d, schrift, Bandhoehe); }

QImage RenderDiagram(TAnlagenDiagramm& d, const QString& schrift, int bandhoehe)
{
    // A piece as tall as the picture gives a single image. The list is empty when there is nothing
    // to draw or memory ran out, and the result is then a null image.
    std::vector<QImage> bild = RenderDiagramPieces(d, schrift, std::max(1, d.Bildhoehe()), bandhoehe);
    return bild.empty() ? QImage() : bild.front();
}

std::vector<QImage> RenderDiagramPieces(TAnlagenDiagramm& d, const QString& schrift, int stueckhoehe, int bandhoehe)
{
    const int h = d.Bildhoehe();
    // At least 1, because the loop below would not advance with a step of 0.
    const int stueck = std::max(1, stueckhoehe);
    std::vector<QImage> bilder;
    for (int oben = 0; oben < h; oben += stueck) {
        bilder.push_back(Leinwand(std::min(stueck, h - oben)));
        // One failed allocation gives up the whole picture rather than returning it with a part
        // missing.
        if (bilder.back().isNull())
            return {};
    }
    if (bilder.empty())
        return bilder;
    // Done once, before the workers start: Zuege changes the boxes' input counters, whereas the
    // list it returns is only read by the threads. The fonts made here serve for measuring; each
    // thread makes its own for painting.
    const std::vector<TZug> zuege = Zuege(d, TZeichenmittel(schrift, bilder.front()), bilder.front());
    // Each band is a view of its rows of one piece, painted with the picture's coordinates moved
    // up by the band's top; the band's edges clip. A step is painted only where its ink can reach
    // the band. Bands do not cross the pieces' edges.
    const int hoehe = std::max(1, bandhoehe);
    struct TBand {
        std::size_t bild;
        int y0, y1;  // rows of the whole picture
    };
    std::vector<TBand> baender;
    // With pieces of 1000 rows and bands of 512, the bands are 0 to 512, 512 to 1000, 1000 to 1512
    // and so on: each piece starts a new band, so a band lies within one image.
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        const int oben = int(i) * stueck, unten = oben + bilder[i].height();
        for (int y0 = oben; y0 < unten; y0 += hoehe)
            baender.push_back({i, y0, std::min(unten, y0 + hoehe)});
    }
    std::atomic<std::size_t> naechstes{0};
    RunOnWorkerPool(WorkerPoolHelpers(baender.size()), [&] {
        std::optional<TZeichenmittel> mittel;
        // Each thread takes the next free band until none is left. No two bands share a row, so
        // the threads write to separate memory and need no lock.
        for (std::size_t b; (b = naechstes.fetch_add(1)) < baender.size();) {
            const TBand& band = baender[b];
            QImage& bild = bilder[band.bild];
            const int oben = int(band.bild) * stueck;
            // The view must point into the piece itself. bits() would copy the pixels if another
            // image shared them, so the pieces are held by bilder alone while they are painted.
            // The row is counted within the piece: in one that starts at 1000, a band from 1512
            // begins at row 512.
            QImage ansicht(bild.bits() + qsizetype(band.y0 - oben) * bild.bytesPerLine(), Breite, band.y1 - band.y0,
                           bild.bytesPerLine(), QImage::Format_RGB32);
            // Font sizes are set in points, so the view needs the piece's resolution for texts to
            // come out as they were measured.
            ansicht.setDotsPerMeterX(bild.dotsPerMeterX());
            ansicht.setDotsPerMeterY(bild.dotsPerMeterY());
            // The memory from Leinwand holds arbitrary values. Since the bands cover every row,
            // filling each of them leaves no pixel unset.
            ansicht.fill(Qt::white);
            // Made with the first band, so a thread that gets none creates no fonts, and reused
            // for the bands that follow.
            if (!mittel)
                mittel.emplace(schrift, ansicht);
            QPainter p(&ansicht);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.translate(0, -band.y0);
            // The order of the list is kept within each band, so later steps cover earlier ones as
            // they would in a picture painted at once.
            for (const TZug& z : zuege)
                if (z.Unten > band.y0 && z.Oben < band.y1)
                    Zeichne(p, *mittel, z, band.y0, band.y1);
        }
    });
    return bilder;
}

namespace {

// The image gives dots per metre, SchnellesPng expects dots per inch: 3780 times 0.0254 is 96.01,
// rounded to 96.
QByteArray Png(const QImage& image)
{
    // The resolution the general writer recorded. The boxes' colours repeat every three bytes,
    // which the run-length strategy cannot take: the default one keeps the file a third as large
    // and is faster for it.
    return SchnellesPng(image, int(std::lround(image.dotsPerMeterY() * 0.0254)), Z_DEFAULT_STRATEGY);
}

QByteArray Png(TAnlagenDiagramm& d) { return Png(RenderDiagram(d, Settings().String(eixFontName))); }

}  // namespace

QByteArray DrawAnlagenDiagramm(TProjektDokument& doc, int modus, int variante)
{
    // For a variant with rows but no calculated building the collecting raises, and the exception
    // goes on to the caller. WriteTechChart writes a note in that case.
    return Png(*CollectDiagram(modus, doc, variante));
}

void WriteDiagramPictures(TfrmAusgabe& a, TAnlagenDiagramm& d)
{
    // Printed 17 cm wide; a diagram taller than the page's text goes in pieces of that height,
    // one below the other, so that each piece fits a page and no picture grows past what a
    // reader holds in memory.
    const int breite = TfrmAusgabe::CMtoTWIPS(17);
    // Height between the margins in twips, 1440 to the inch. The lower limit of one inch keeps the
    // pieces usable when the margins take up nearly the whole page.
    const int seite = std::max(1440, a.Doc.page.height - a.Doc.page.top - a.Doc.page.bottom);
    // Breite pixels are printed breite twips wide, so the same ratio turns the page height into
    // rows: a text area 1.5 times as high as the picture is wide takes 1.5 times Breite rows.
    // Rounding down keeps a piece from being taller than the page.
    const int stueck = std::max(1, int(std::floor(double(seite) * Breite / breite)));
    for (const QImage& bild : RenderDiagramPieces(d, Settings().String(eixFontName), stueck)) {
        const QByteArray png = Png(bild);
        a.InsertMetafile(QStringLiteral("png"), false, breite, 0, &png);
    }
}

void WriteTechChart(TfrmAusgabe& a, int modus, int variante)
{
    const TDiagrammQuelle q = DiagrammQuelle(a.Projekt, variante);
    // The same condition under which TSammler::Run raises. Both have to stay in step, or the
    // report would break off with the exception instead of going on with the note.
    if (!q.Gebaeude && !(q.Zonen.empty() && q.Anlagen.empty())) {
        // As the systems calculation says it: the block goes on with the note.
        a.TAdd(Q("Die Variante ist nicht berechnet: das Anlagen-Diagramm liegt nicht vor.\r"));
        return;
    }
    WriteDiagramPictures(a, *CollectDiagram(modus, q));
}
