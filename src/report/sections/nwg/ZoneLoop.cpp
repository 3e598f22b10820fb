// The zone loop and the zone header of the non-residential zone calculations.

#include "report/sections/nwg/ZoneLoop.h"

#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
#include "report/kernel/NwgResultsView.h"
#include "report/sections/nwg/Nutzenergie.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Null until SetNwgZonenabschnitte is called. While it is null the loop still prints headings and
// headers, and WriteZoneCalculations adds a hint. The pointer is shared by the variant run and the
// reference run.
TNwgZonenabschnitte g_abschnitte = nullptr;

void F(TfrmAusgabe& a, const char* format, double v) { a.TAddF(Q(format), {FmtArg(v)}); }

}  // namespace

void SetNwgZonenabschnitte(TNwgZonenabschnitte abschnitte) { g_abschnitte = abschnitte; }
bool HatNwgZonenabschnitte() { return g_abschnitte != nullptr; }

// Gathers the header values once per zone, so that WriteZoneHeader and the registered sections
// work from the same numbers. Part of them come from the zone object itself, part from the result
// set the view returns for it. Areas, hours and counts start at 0 through the struct's defaults,
// which the sums below rely on.
TNwgZonenkopf NwgZonenkopf(const NwgResultsView& view, const k18599::P0Zone& zone)
{
    // The kernel's getters of the zone parts are not const; the header only reads.
    k18599::P0Zone& z = const_cast<k18599::P0Zone&>(zone);
    const TNwgZonenergebnisse r = view.Zonenergebnisse(zone);
    const k18599::P0ZoneResultsParameter& p = z.GetResultsParameter();
    TNwgZonenkopf k;
    k.Unkonditioniert = p.IsUnconditioned();
    k.Beheizt = p.IsHeated();
    k.Gekuehlt = p.IsCooled();
    k.Belueftet = z.GetVentilation().GetVentilationUnit() != nullptr;
    k.Aussenwand = p.FacadeArea();
    // The window area of the facade: the windows of the vertical elements to the outside air.
    for (const TNwgElement& f : view.Elemente(zone))
        if (f.Fenster && f.Bauteil->GetBoundary() == 1 && f.Bauteil->Vertical())
            k.Fenster += f.Fenster->Area();
    k.Qwb = r.Trinkwasser->GetEnergy().B();
    k.Beleuchtungsbereiche = z.GetLightingAreas().Count();
    // A zone without a building pointer leaves Gw at 0, and the header then prints 0.00.
    if (const k18599::DIN18599Building* b = z.Building())
        k.Gw = b->GetGroundProperties().Gw();
    const k18599::MonthlyBalances& m = *r.Zone->GetMonthlyBalances();
    // Adds the heating hours of the monthly balances into yearly totals, kept apart for usage and
    // non-usage days. They stay in hours here; the header converts them to days.
    for (int i = 0; i < m.Count(); ++i) {
        k.StundenNutzung += m.Item(i).GetUsageDay().HeatingHours();
        k.StundenNicht += m.Item(i).GetNonUsageDay().HeatingHours();
    }
    k.Cwirk = z.HeatCapacity();
    k.CModus = z.HeatCapacityMode();
    return k;
}

// An unconditioned zone gets a single sentence and nothing further. For the others, the reference
// run leaves out facade, windows and heat capacity but prints the slab depth even when it is 0;
// the variant run prints the depth only when it is positive.
void WriteZoneHeader(TfrmAusgabe& a, const TNwgZonenkopf& z, ZoneLoopMode mode)
{
    if (z.Unkonditioniert) {
        a.TAdd(Q("Zone ist nicht beheizt und nicht gekühlt.\r"));
        a.TAddX();
        return;
    }
    const bool referenz = mode == ZoneLoopMode::Reference;
    if (z.Beheizt)
        a.TAdd(Q("- diese Zone ist beheizt\r"));
    if (z.Gekuehlt)
        a.TAdd(Q("- diese Zone ist gekühlt\r"));
    if (z.Belueftet)
        a.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
    // The small threshold keeps a demand that is practically zero from being announced as
    // hot-water demand.
    if (z.Qwb > 0.01)
        a.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
    if (z.Beleuchtungsbereiche > 0)
        a.TAdd(Q("- diese Zone hat Energiebedarf für Beleuchtung\r"));
    F(a, "- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): %.2f\r", z.Gw);
    if (referenz || z.Tiefe > 0)
        F(a, "- Tiefe der Kellerbodenplatte für DIN 13370 z: %.2f m\r", z.Tiefe);
    if (z.Beheizt) {
        // Hours become days by dividing by 24: 4800 h/a print as 200.0 d/a.
        F(a, "- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r", z.StundenNutzung / 24.0);
        F(a, "- Dauer der Beheizung in der Nichtnutzungszeit: %.1f d/a\r", z.StundenNicht / 24.0);
    }
    if (!referenz) {
        F(a, "- Außenwandfläche der Zone: %.1n m²\r", z.Aussenwand);
        F(a, "- Fensterfläche der Zone: %.1n m²\r", z.Fenster);
        // The window share refers to wall plus windows, not to the wall alone: 90 m² of wall and
        // 30 m² of windows give 30 / 120 = 25.0 %. Without any facade area the share line is
        // dropped, which avoids dividing by zero.
        const double summe = z.Aussenwand + z.Fenster;
        if (summe > 0.001)
            F(a, "- Fensterflächenanteil der Zone: %.1f %%\r", z.Fenster / summe * 100.0);
        F(a, "- Wärmekapazität der Zone: %.0n Wh/K\r", z.Cwirk);
        // Indexed directly by CModus, so the order of the texts must follow the mode numbers 0 to
        // 3. A mode outside that range prints the capacity without a remark.
        static const char* const bemerkung[] = {
            "  (berechnet aus den Wärmekapazitäten der Bauteile nach der 10cm-Regel DIN EN 13786 Anhang A)",
            "  (leichte Gebäudezone 50 Wh/(m²K))", "  (mittlere Gebäudezone 90 Wh/(m²K))",
            "  (schwere Gebäudezone 130 Wh/(m²K))"};
        if (z.CModus >= 0 && z.CModus <= 3)
            a.TAdd(Q(bemerkung[z.CModus]));
    }
    a.TAddX();
}

int RunZoneLoop(TfrmAusgabe& a, int variante, qint64 blockId, ZoneLoopMode mode)
{
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    // The shared pointer is held until the loop ends, because the view and the zone references
    // handed to the sections point into this building. Without a calculation navigator it is null
    // and the view is built on that.
    const std::shared_ptr<const k18599::DIN18599Building> gebaeude =
        calc ? calc->KernelBuilding(variante, mode == ZoneLoopMode::Reference) : nullptr;
    const NwgResultsView view(gebaeude);
    int zonen = 0;
    FuerJedeNwgZone(a.Tabelle(QStringLiteral("ZonenTabelle")), [&](int id, const QString& name) {
        a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
        a.TAddX();
        // Counted before the kernel lookup, so a row without results still counts towards the
        // return value.
        ++zonen;
        if (const k18599::P0Zone* zone = view.ZoneDerZeile(id)) {
            // The header values live only for this pass of the loop. The sections receive them,
            // the view and the zone by reference and must not keep them after returning.
            const TNwgZonenkopf kopf = NwgZonenkopf(view, *zone);
            WriteZoneHeader(a, kopf, mode);
            if (g_abschnitte)
                g_abschnitte({a, view, gebaeude, *zone, kopf, id, blockId, mode});
        } else {
            // A zone row without its kernel zone: the others are still printed.
            MOut(Q("Zone %1: keine Berechnungsergebnisse vorhanden.").arg(name), moWarning);
        }
        a.GotoTableEnd(true);
        if (Settings().Bool(eixZoneNewPage)) {
            a.InsertPageBreak();
            a.LastPageBreak = true;
        } else {
            a.TAddX();
            a.TAddX();
        }
        // Integer division spreads 10000 gauge units: a BGaugeInc of 4 advances 2500 per zone. The
        // lower bound of 1 prevents a division by zero.
        a.IncGauge(10000 / std::max(1, a.BGaugeInc));
    });
    return zonen;
}

void WriteZoneCalculations(TfrmAusgabe& a, int variante, qint64 blockId)
{
    // Leaves before the heading is inserted, so a consumption-based certificate gets only the
    // message and no empty form.
    if (a.Projekt.Modus == modeExistingBuilding && !a.Projekt.Optionen.EAWBedarf) {
        MOut(Q("Berechnungen der einzelnen Zonen können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" "
               "nicht verwendet werden."),
             moHint);
        return;
    }
    a.InsertFormHeading(Q("Berechnungen der einzelnen Zonen"), variante);
    a.SetTabStops({14}, {tkLeft});
    // The loop call has to stay on the left of the &&: with the operands swapped, registered
    // sections would short-circuit the condition and no zone would be printed. The hint appears
    // only if at least one zone row was found.
    if (RunZoneLoop(a, variante, blockId, ZoneLoopMode::Variant) > 0 && !g_abschnitte)
        MOut(TWohnBausteinWriter::NwgNotBuiltText(QStringLiteral("Zonenberechnung")), moHint);
}
