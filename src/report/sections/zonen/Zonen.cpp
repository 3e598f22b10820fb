// The zone calculations of the residential report: per zone its facts, the envelope, ground
// and solar tables, the unconditioned-zone table, the transmission summary, the monthly heat
// transfer coefficients, the heating and cooling balances and the ventilation and hot water
// lines, as the calculation kernel computed them.

#include "report/sections/zonen/Zonen.h"
#include "report/sections/zonen/ZonenTabellen.h"

#include "report/Ausgabe.h"
#include "report/blocks/BlockRahmen.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
QString S(const std::string& text) { return QString::fromStdString(text); }

void F(TfrmAusgabe& a, const char* format, double v) { a.TAddF(Q(format), {FmtArg(v)}); }

void Zonenfakten(TfrmAusgabe& a, const TBKZonendaten& z)
{
    if (!z.Beheizt) {
        a.TAdd(Q("Zone ist nicht beheizt.\r"));
        a.TAddX();
        return;
    }
    a.TAdd(Q("- diese Zone ist beheizt\r"));
    if (z.MechBelueftet)
        a.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
    if (z.Qw > 0.01f)
        a.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
    F(a, "- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): %.2f\r", z.Erdreich.Gw);
    if (z.Erdreich.Tiefe > 0)
        F(a, "- Tiefe der Kellerbodenplatte für DIN 13370 z: %.2f m\r", z.Erdreich.Tiefe);
    F(a, "- Außenwandfläche der Zone: %.1n m²\r", z.Aussenwand);
    F(a, "- Fensterfläche der Zone: %.1n m²\r", z.Fenster);
    // Widened to double before adding. The share is left out when both areas are about zero, which
    // avoids a division by zero: 80 m² of wall and 20 m² of windows give 20.0 %.
    const double wandUndFenster = double(z.Aussenwand) + z.Fenster;
    if (wandUndFenster > 0.001)
        F(a, "- Fensterflächenanteil der Zone: %.1f %%\r", z.Fenster / wandUndFenster * 100.0);
    F(a, "- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r", z.Heizstunden / 24.0);
    F(a, "- Wärmekapazität der Zone: %.0n Wh/K\r", z.Cwirk);
    static const char* const klasse[] = {
        "  (berechnet aus den Wärmekapazitäten der Bauteile nach der 10cm-Regel DIN EN 13786 Anhang A)",
        "  (leichte Gebäudezone 50 Wh/(m²K))", "  (mittlere Gebäudezone 90 Wh/(m²K))", "  (schwere Gebäudezone 130 Wh/(m²K))"};
    // The range test guards the array index; a class outside 0 to 3 prints the capacity without a
    // remark.
    if (z.CKlasse >= 0 && z.CKlasse <= 3)
        a.TAdd(Q(klasse[z.CKlasse]));
    a.TAddX();
}

// ht is the sum the caller gathered from the envelope and ground tables, so the total line matches
// their total rows; the three partial values come straight from the kernel data and are not added
// up here.
void Zusammenfassung(TfrmAusgabe& a, const TBKZonendaten& z, double ht)
{
    a.TAddX();
    a.SetTabStops({7, 9, 11, 13}, {tkLeft, tkRight, tkLeft, tkRight});
    a.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
    auto zeile = [&a, &z](const char* format, double h) {
        const TBlockWert hs = Quotient(h, z.A);
        // The undefined H' prints "-" in its place.
        QString f = Q(format);
        // The replacement looks for the literal text "%.3n W/m²K", so a format passed in must
        // contain it exactly; otherwise a placeholder would remain with no argument for it.
        if (!hs) {
            f.replace(QStringLiteral("%.3n W/m²K"), QStringLiteral("- W/m²K"));
            a.TAddF(f, {FmtArg(h)});
        } else {
            a.TAddF(f, {FmtArg(h), FmtArg(*hs)});
        }
    };
    zeile("Transmission nach Außen\tH|DT|D,|DD =\t%.2n W/K\tH'|DT|D,|DD =\t%.3n W/m²K\r", z.HTD);
    zeile("Transmission nach Unbeheizt\tH|DT|D,|Di|Du =\t%.2n W/K\tH'|DT|D,|Di|Du =\t%.3n W/m²K\r", z.HTiu);
    zeile("Transmission zum Erdreich\tH|DT|D,|DS =\t%.2n W/K\tH'|DT|D,|DS =\t%.3n W/m²K\r", z.HTs);
    a.TAddX();
    zeile("Transmissionswärmeverluste Gesamt\tH|DT =\t%.2n W/K\tH'|DT =\t%.3n W/m²K\r", ht);
    a.TAddX();
}

}  // namespace

void WriteZonenberechnung(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    // Tested before the heading is written, so in this mode the form stays empty and the user gets
    // the hint instead.
    if (a.Projekt.Modus == modeExistingBuilding && !a.Projekt.Optionen.EAWBedarf) {
        MOut(Q("Berechnungen der einzelnen Zonen können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" "
               "nicht verwendet werden."),
             moHint);
        return;
    }
    a.InsertFormHeading(Q("Berechnungen der einzelnen Zonen"), variante);
    a.SetTabStops({14}, {tkLeft});
    TZonenLauf l{a, variante, uniqueID, ZonenDesGebaeudes(a, variante, false), a.Tabelle(QStringLiteral("ZonenTabelle")), false};
    if (!l.Zonen) {
        a.TAdd(Q("Die Variante ist nicht berechnet: die Berechnungen der Zonen liegen nicht vor.\r"));
        return;
    }
    FuerJedeZone(l.ZonenTabelle, [&](int id, const QString& name) {
        a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
        a.TAddX();
        // Kernel zones are keyed by the row ID with a prefix: row 4 is looked up as "z_4".
        // Randtext takes the same prefix apart again.
        const std::string kid = "z_" + std::to_string(id);
        if (!l.Zonen.Hat(kid)) {
            a.TAdd(Q("Die Zone wurde noch nicht berechnet.\r"));
            // Each way out of the callback goes through ZonenEnde, so page breaks and progress
            // stay in step for zones without results too.
            ZonenEnde(a);
            return;
        }
        const TBKZonendaten z = l.Zonen.Daten(kid);
        Zonenfakten(a, z);
        const TBauteilTabellen t = WriteTransmissionstabelle(l, z);
        double ht = t.HSumme;
        // The envelope table has to come first, since it reports whether a ground table is due.
        // Its H sum then grows by that of the ground table: 150 W/K and 30 W/K make ht 180 W/K.
        if (t.ErdreichFaellig)
            ht += WriteErdreichtabelle(l, z);
        WriteSolartabelle(l, z);
        if (z.Unkonditioniert) {
            WriteUnkonditioniert(l, z, id);
            a.TAddX();
            ZonenEnde(a);
            return;
        }
        // Heating and cooling are tested separately, so a zone can get both balances, one or none.
        // The summary and the monthly coefficients depend on heating alone.
        if (z.Beheizt) {
            Zusammenfassung(a, z, ht);
            WriteKoeffizienten(l, z, Q("ZBBT1b_%1_%2").arg(uniqueID).arg(S(z.Name)));
            WriteBilanz(l, z, id, false);
        }
        if (z.Gekuehlt)
            WriteBilanz(l, z, id, true);
        WriteLueftungUndWarmwasser(l, z);
        ZonenEnde(a);
    });
}
