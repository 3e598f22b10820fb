// The lighting areas of a non-residential variant zone by zone: their input data (how the
// evaluation power is found, lamps, controls, maintenance factor) and the values of their
// DIN V 18599-4 calculation with the monthly table of daylight time and energies.

#include "report/sections/nwg/ZoneBasics.h"

#include "report/sections/nwg/Auswahllisten.h"
#include "report/sections/nwg/Nutzenergie.h"

#include "kernel/Lighting.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "report/Ausgabe.h"
#include "report/WertTabellen.h"

#include <algorithm>
#include <functional>

namespace {

using namespace nwgauswahl;

QString Q(const char* text) { return QString::fromUtf8(text); }
// A field the table does not have reads as 0, here and in D below, so it cannot be told from a
// stored 0.
int I(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? 0 : t.FieldByName(Q(f)).AsInteger(); }
double D(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? 0.0 : t.FieldByName(Q(f)).AsFloat(); }
void F(TfrmAusgabe& a, const char* format, double v) { a.TAddF(Q(format), {FmtArg(v)}); }

const k18599::P4LightingArea* Bereich(const k18599::P0Zone& zone, int id)
{
    // Kernel areas carry the table ID behind a prefix, so the row with ID 7 is searched as "ld_7".
    const std::string kennung = "ld_" + std::to_string(id);
    const auto& l = zone.GetLightingAreas();
    for (int i = 0; i < l.Count(); ++i)
        if (l.Item(i)->ID() == kennung)
            return l.Item(i);
    return nullptr;
}

// The zones with their lighting rows; per row the writer of the area (null: no kernel object).
void FuerJedenBereich(TfrmAusgabe& a, int variante,
                      const std::function<void(const k18599::DIN18599Building&, const k18599::P4LightingArea*, TMemTable&)>& bereich)
{
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    // The shared pointer is held for the whole loop, because zone and area are plain pointers into
    // the building.
    const std::shared_ptr<k18599::DIN18599Building> building = calc ? calc->KernelBuilding(variante, false) : nullptr;
    TMemTable& licht = a.Tabelle(Q("BeleuchtungTabelle"));
    FuerJedeNwgZone(a.Tabelle(Q("ZonenTabelle")), [&](int id, const QString& name) {
        // Zones use the prefix "z_". Without a building, or for a zone the kernel does not know,
        // the pointer is null and only the two TAddX calls at the end run.
        const k18599::P0Zone* zone = building ? building->GetZone("z_" + std::to_string(id)) : nullptr;
        if (zone && zone->GetLightingAreas().Count() > 0) {
            a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
            a.TAddX();
            if (licht.Active()) {
                for (licht.First(); !licht.Eof(); licht.Next()) {
                    // The table holds the areas of all zones, so it is scanned in full for each
                    // zone that has areas. The callback must not move its cursor, or rows would be
                    // skipped or repeated.
                    if (I(licht, "Zone") != id)
                        continue;
                    // The building is not null here because zone came from it. The area is null
                    // when no kernel area matches the row, and the callback has to cope with that.
                    bereich(*building, Bereich(*zone, I(licht, "ID")), licht);
                    // The lower bound of 1 keeps the division from dividing by zero.
                    a.IncGauge(10000 / std::max(1, a.BGaugeInc));
                }
            }
        }
        a.TAddX();
        a.TAddX();
    });
}

void Eingaben(TfrmAusgabe& a, const k18599::DIN18599Building& b, const k18599::P4LightingArea* area, TMemTable& licht)
{
    a.SetTabStops({7.4}, {tkLeft});
    if (!area)
        return;
    // The name is the user's text: no markup, no format.
    a.TFastAddF(9, afsBold, Q("Beleuchtungsbereich %s\r"), {FmtArg(QString::fromStdString(area->Name()))});
    a.TAddX();
    const k18599::P4ArtificialLighting* kunst = b.FindArtificialLighting(area->ArtificialLightingID());
    // Without an artificial lighting object the mode is -1 and, like a mode not listed, prints no
    // line on the evaluation power. Modes 0 and 3 take the power from the table row, mode 1 takes
    // lamp and lighting type from the kernel object.
    switch (kunst ? kunst->Mode() : -1) {
    case 0:
        a.TAdd(Q("Berechnungsart spezifische Bewertungsleistung:\texterne Fachplanung\r"));
        F(a, "extern bestimmte spezifische Bewertungsleistung:\t%.2n W/m²\r", D(licht, "PExtern"));
        break;
    case 1:
        a.TAdd(Q("Berechnungsart spezifische Bewertungsleistung:\tTabellenverfahren\r"));
        a.TAdd(Q("Lampenart Kunstlicht:\t") + Text(Lampenart(), kunst->Lamp()) + Q("\r"));
        a.TAdd(Q("Beleuchtungsart Kunstlicht:\t") + Text(Beleuchtungsart(), kunst->Lighting()) + Q("\r"));
        break;
    case 3:
        a.TAdd(Q("Berechnungsart spezifische Bewertungsleistung:\tAblesung der Lampenleistung im Bestand\r"));
        F(a, "im Bestand abgelesene Lampenleistung:\t%.2n W/m²\r", D(licht, "PExtern"));
        a.TAdd(Q("Lampenart Bestand:\t") + Text(LampeBestand(), I(licht, "LampType")) + Q("\r"));
        break;
    default: break;
    }
    // From here on the lines print for every mode. The control types come from the table row, the
    // constant light control and the maintenance factor from the kernel area.
    a.TAdd(Q("Art des Präsenz-Kontrollsystems:\t") + Text(Praesenzkontrolle(), I(licht, "PraeCon")) + Q("\r"));
    a.TAdd(Q("Art des tageslichtabhängigen Kontrollsystems:\t") + Text(Tageslichtkontrolle(), I(licht, "DaylightCon")) + Q("\r"));
    a.TAdd(Q("Konstantlichtregelung:\t") + BoolToJaNein(area->ConstantLightingControl()) + Q("\r"));
    F(a, "Wartungsfaktor WF:\t%.2n\r", area->FWF());
    a.TAddX();
}

// February has 28 days, so that the lengths add up to the 365 by which Berechnung divides.
constexpr int TageImMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The values come from the caller; the area itself supplies only its name and its ID.
void Berechnung(TfrmAusgabe& a, const k18599::P4LightingArea* area, const TNwgBeleuchtungswerte& w)
{
    a.SetTabStops({14.0}, {tkLeft});
    if (!area)
        return;
    // The name is the user's text: no markup, no format.
    a.TFastAddF(9, afsBold, Q("Beleuchtungsbereich %s\r"), {FmtArg(QString::fromStdString(area->Name()))});
    a.TAddX();
    F(a, "Fläche mit Tageslichtversorgung A|DT|DL:\t%.1n m²\r", w.ATL);
    F(a, "Fläche ohne Tageslichtversorgung A|Dk|D,|DT|DL:\t%.1n m²\r", w.AkTL);
    F(a, "Gesamtfläche A:\t%.1f m²\r", w.A);
    F(a, "Wartungswert der Beleuchtungsstärke E|Dm:\t%.0f lx\r", w.Em);
    F(a, "Faktor für die Berücksichtigung Konstantlichtregelung F|DK|DL:\t%.2f\r", w.FKL);
    F(a, "Effizienz einer Konstantlichtregelung C|DK|DL|DR:\t%.2f\r", w.CKLR);
    F(a, "Wartungsfaktor:\t%.2f\r", w.WF);
    F(a, "spezifische elektrische Bewertungsleistung p:\t%.2n W/m²\r", w.p);
    F(a, "relative Abwesenheit C|DA:\t%.1f\r", w.CA);
    F(a, "Minderungsfaktor der Gebäudebetriebszeit F|Dt:\t%.1f\r", w.Ft);
    F(a, "Minderungsfaktor zur Berücksichtigung des Bereichs der Sehaufgabe k|DA:\t%.2f\r", w.kA);
    F(a, "Raumindex künstliche Beleuchtung k|DA|DL:\t%.2f\r", w.kAL);
    F(a, "Raumindex Oberlichter k|DR|DL:\t%.2f\r", w.kRL);
    if (w.Geometrieverfahren == 2 || w.Geometrieverfahren == 3)
        F(a, "Tageslichtversorgungsfaktor C|DT|DL|D,|Dv|De|Dr|Ds:\t%.3f\r", w.CTL);
    F(a, "Nutzungszeit Nachtstunden t|DN|Da|Dc|Dh|Dt:\t%.0n h/a\r", w.tNacht);
    F(a, "Nutzungszeit Tagstunden t|DT|Da|Dg:\t%.0n h/a\r", w.tTag);
    F(a, "Beleuchtungszeit Kunstlicht Nachtstunden t|De|Df|Df|D,|DN|Da|Dc|Dh|Dt:\t%.0n h/a\r", w.teffNacht);
    F(a, "Beleuchtungszeit Kunstlicht Tagstunden t|De|Df|Df|D,|DT|Da|Dg|D,|DK|DT|DL:\t%.0n h/a\r", w.teffTag);
    a.TAddX();
    TfMonthlyValues t{}, qb{}, qf{};
    for (int m = 0; m < 12; ++m) {
        // The stored time is treated as a figure for 365 days and scaled to the length of the
        // month: 3650 in January becomes 3650 / 365 * 31 = 310. The energies beside it are taken
        // unscaled.
        t[std::size_t(m)] = float(w.Tageslichtzeit[std::size_t(m)] / 365.0 * TageImMonat[m]);
        qb[std::size_t(m)] = w.Qlb[std::size_t(m)];
        qf[std::size_t(m)] = w.Qlf[std::size_t(m)];
    }
    // The table name joins area ID and active variant: area "ld_7" in variant 2 gives
    // "zld_ld_7_2", so different areas get different names. Headings, units and value columns must
    // keep the same order.
    WriteMonatsTabelle(a.OutputMode, &a,
                       Q("zld_%1_%2").arg(QString::fromStdString(area->ID())).arg(a.Projekt.AktiveVariante),
                       Q("Energiebedarf Beleuchtung"), QString(),
                       {Q("t|De|Df|Df|D,|DT|Da|Dg|D,|DT|DL"), Q("Q|Dl|D,|Db"), Q("Q|Dl|D,|Df")}, {Q("h/a"), Q("kWh"), Q("kWh")},
                       {3.0, 3.0, 3.0}, {1, 1, 1}, {t, qb, qf}, {0, 0, 0}, {true, true, true}, {false, false, false}, true);
    a.TAddX();
}

}  // namespace

TNwgBeleuchtungswerte NwgBeleuchtungswerte(const k18599::P4LightingArea& area)
{
    // The kernel keeps the area's input (area, illuminance, maintenance factor, geometry method);
    // it does not compute the lighting results per area yet, so those read 0.
    TNwgBeleuchtungswerte w;
    w.A = area.Area();
    w.Em = area.Illuminance();
    w.WF = area.FWF();
    // Berechnung uses this to decide whether the daylight supply factor is printed, which happens
    // for 2 and 3 only.
    w.Geometrieverfahren = area.CalculationMode();
    return w;
}

void WriteLightingAreasOverview(TfrmAusgabe& a, int variante)
{
    a.InsertFormHeading(Q("Übersicht der Beleuchtungsbereiche"), variante);
    // The callback runs only inside this call, so capturing the report by reference is enough.
    FuerJedenBereich(a, variante, [&](const k18599::DIN18599Building& b, const k18599::P4LightingArea* area, TMemTable& licht) {
        Eingaben(a, b, area, licht);
    });
}

void WriteLightingCalculations(TfrmAusgabe& a, int variante)
{
    a.InsertFormHeading(Q("Berechnungen der Beleuchtungsbereiche"), variante);
    a.SetTabStops({14.0}, {});
    FuerJedenBereich(a, variante, [&](const k18599::DIN18599Building&, const k18599::P4LightingArea* area, TMemTable&) {
        // Without a kernel area a default set is passed; Berechnung returns before it prints any
        // of it.
        Berechnung(a, area, area ? NwgBeleuchtungswerte(*area) : TNwgBeleuchtungswerte{});
    });
}
