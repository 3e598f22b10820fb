// The calculation of the reference building: the basis, the geometry of the variant, every
// zone of the reference building with its transmission, solar and heating-balance tables, the
// reference systems and the summary of its energies.

#include "report/sections/zonen/Zonen.h"
#include "report/sections/zonen/ZonenTabellen.h"

#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
#include "report/blocks/BlockRahmen.h"
#include "report/blocks/ErzeugerBloecke.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/TWBloecke.h"

#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"

#include <algorithm>
#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
QString S(const std::string& text) { return QString::fromStdString(text); }

// Writes one line with one number, so the format must hold exactly one value placeholder.
void F(TfrmAusgabe& a, const char* format, double v) { a.TAddF(Q(format), {FmtArg(v)}); }

void Grundlage(TfrmAusgabe& a)
{
    const TProjektDokument& d = a.Projekt;
    // Only the KfW mode adds the warning that this reference building cannot serve for an energy
    // certificate; every other mode takes the short form.
    if (d.Modus == modeKfW) {
        a.TAddB(Q("Berechnungen gemäß ") + d.strLawVersion
                + Q(" und technischen Regeln der KfW zur Berechnung eines BEG-Effizienzhauses mit ") + d.strDINVersion
                + Q(".\r"));
        a.TAddB(Q("Das Referenzgebäude weicht von der Berechnung nach GEG ab und kann nicht für einen Energieausweis "
                  "herangezogen werden.\r"));
    } else {
        a.TAddB(Q("Berechnungen gemäß ") + d.strLawVersion + Q(" mit den Normen ") + d.strDINVersion + Q("\r"));
    }
    a.TAddX();
}

// Takes its figures from the variant's stored results, not from the kernel building, so it can be
// printed even when no reference building exists.
void Geometrie(TfrmAusgabe& a, const TPCommonDaten& c)
{
    a.TFastAddF(11, afsBold, Q("Geometrie:\r"), {});
    a.TAddX();
    a.SetTabStops({14.0}, {tkLeft});
    F(a, "beheiztes Volumen V|De\t%.1n m³\r", c.VolBrut);
    F(a, "Gebäudenutzfläche A|DN\t%.1n m²\r", c.An);
    // Without a heated volume the line is left out instead of dividing by zero. An envelope of 450
    // m² around 750 m³ prints 0.60.
    if (c.VolBrut > 0.01f)
        F(a, "Verhältnis A/V|De\t%.2n 1/m\r", double(c.AHuelle) / c.VolBrut);
    F(a, "Luftvolumen V\t%.1n m³\r", c.VolNet);
    F(a, "Fläche Gebäudehülle A\t%.1n m²\r", c.AHuelle);
    // Aw includes the doors, which have a line of their own, so they are taken off here: 200 m²
    // with 4 m² of doors print as 196.0.
    F(a, "Fläche Außenwände A|DA|DW\t%.1n m²\r", double(c.Aw) - c.ADoor);
    F(a, "Fläche Außentüren A|DT|Dü|Dr\t%.1n m²\r", c.ADoor);
    F(a, "Fläche Fenster A|DF\t%.1n m²\r", c.Af);
    // Halves go to the even neighbour.
    const double anteil = std::nearbyint(100.0 * c.Af / (double(c.Af) + c.Aw + 0.00001));
    // The cast to an integer cuts off decimals, so anteil has to be rounded before it. With Af =
    // 30 and Aw = 120 the small addend in the divisor gives a value just under 20, which would
    // otherwise print as 19. With both areas 0 the same addend keeps the quotient defined, and the
    // line shows 0.
    a.TAddF(Q("Fensterflächenanteil A|DF/(A|DA|DW + A|DF)\t%d %%\r"), {FmtArg(qint64(anteil))});
    a.TAddX();
}

// Writes one zone of the reference building. Every way out, the two early returns included, passes
// through ZonenEnde, and a new return has to do the same.
void Zone(const TZonenLauf& l, int id, const QString& name)
{
    TfrmAusgabe& a = l.Ausgabe;
    a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
    a.TAddX();
    // The kernel's zones are keyed by text: id 3 becomes z_3. Hat has to be asked before Daten,
    // because a zone of the project's table may be absent from the reference building.
    const std::string kid = "z_" + std::to_string(id);
    if (!l.Zonen.Hat(kid)) {
        a.TAdd(Q("Die Zone ist im Referenzgebäude nicht vorhanden.\r"));
        ZonenEnde(a);
        return;
    }
    const TBKZonendaten z = l.Zonen.Daten(kid);
    // An unheated zone does not end here: its envelope tables still follow, and only the
    // coefficient summary and the balance are dropped further down.
    if (!z.Beheizt) {
        a.TAdd(Q("Zone ist nicht beheizt.\r"));
    } else {
        a.TAdd(Q("- diese Zone ist beheizt\r"));
        if (z.MechBelueftet)
            a.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
        if (z.Qw > 0.01f)
            a.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
        // The kernel's value is in hours, the line in days: 4800 hours print as 200.0 d/a.
        F(a, "- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r", z.Heizstunden / 24.0);
    }
    a.TAddX();
    // Has to run first, since its result tells whether elements are due in the ground table.
    const TBauteilTabellen t = WriteTransmissionstabelle(l, z);
    if (t.ErdreichFaellig)
        WriteErdreichtabelle(l, z);
    WriteSolartabelle(l, z);
    // An unconditioned zone ends with its own month table; the heating, ventilation and hot water
    // parts are not reached.
    if (z.Unkonditioniert) {
        WriteUnkonditioniert(l, z, id);
        ZonenEnde(a);
        return;
    }
    if (z.Beheizt) {
        a.TAddX();
        // The single tab in each of the following formats leads to this right-aligned stop, which
        // lines up the figures.
        a.SetTabStops({8.0}, {tkRight});
        a.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
        F(a, "Transmission nach Außen H|DT|D,|DD\t%.2n W/K\r", z.HTD);
        F(a, "Transmission nach Unbeheizt H|DT|D,|Di|Du\t%.2n W/K\r", z.HTiu);
        F(a, "Transmission nach Erdreich H|DT|D,|DS\t%.2n W/K\r", z.HTs);
        a.TAddX();
        // The name is formed from the block and the zone's name rather than its ID: block 5 and
        // zone EG give ZBBT1b_5_RefEG.
        WriteKoeffizienten(l, z, Q("ZBBT1b_%1_Ref%2").arg(l.UniqueID).arg(S(z.Name)));
        WriteBilanz(l, z, id, false);
    }
    WriteLueftungUndWarmwasser(l, z);
    ZonenEnde(a);
}

void WriteZusammenfassung(TfrmAusgabe& a, const k18599::DIN18599Building& ref)
{
    // The figures are taken from the kernel building once, and all blocks below print from this
    // one record.
    const TBKZusammenfassung s = ::Zusammenfassung(ref);
    a.TFastAddF(11, afsBold, Q("Zusammenfassung der Ergebnisse des Referenzgebäudes nach %s\r"), {FmtArg(a.Projekt.strLawVersion)});
    a.TAddX();
    a.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});
    a.TAddX();
    // The label has no line end on purpose: the next format starts with a tab and continues the
    // same line at the first stop. The other blocks are built the same way, so a line end here or
    // a missing tab there would break the columns.
    a.TAddB(Q("Primärenergie:"));
    F(a, "\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", s.QpGesamt);
    F(a, "(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", s.QpHeizung);
    F(a, "\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r", s.QpKuehlung);
    F(a, "\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", s.QpTW);
    F(a, "\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r", s.QpLueftung);
    a.TAddX();
    a.TAddB(Q("Endenergie:"));
    F(a, "\tEndenergiebedarf gesamt Q|Df\t%.0n kWh/a\r", s.QfGesamt);
    F(a, "(Referenzgebäude)\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r", s.QfHeizung);
    F(a, "(incl. Hilfsenergie)\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r", s.QfKuehlung);
    F(a, "\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r", s.QfTW);
    F(a, "\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Df\t%.0n kWh/a\r", s.QfLueftung);
    a.TAddX();
    a.TAddB(Q("Endenergie:"));
    F(a, "\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", s.QfRaumwaerme);
    F(a, "(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", s.QfRLT);
    F(a, "(nach Bedarfsdeckung)\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", s.QfTWErzeugung);
    // The same value as the ventilation line in the block above. Neither block is summed here, so
    // it is not counted twice.
    F(a, "\tHilfsenergie Lufttransport W|Dr|Dv\t%.0n kWh/a\r", s.QfLueftung);
    a.TAddX();
    a.TAddB(Q("Hilfsenergie:"));
    // The total is the sum of the two groups: space conditioning (heating and air transport)
    // and hot water.
    F(a, "\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", double(s.WRaumHeizung) + s.WRaumLuft + s.WTW);
    F(a, "(Referenzgebäude)\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r", s.WRaumHeizung);
    F(a, "\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", s.WTW);
    F(a, "\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r", s.WRaumLuft);
    a.TAddX();
    a.TAddB(Q("Nutzenergie:"));
    // The total is formed here from the two lines below it: 8000 for heating and 2000 for hot
    // water print as 10000.
    F(a, "\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r", double(s.QbHeizung) + s.QbTW);
    F(a, "(Referenzgebäude)\tNutzenergiebedarf Heizung Q|Dh|D,|Db\t%.0n kWh/a\r", s.QbHeizung);
    F(a, "\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", s.QbTW);
}

// A component's heading: its name as a bold line.
void Kopf(TfrmAusgabe& a, const TBKObjekt& o) { a.TFastAddF(9, afsBold, Q("%s\r"), {FmtArg(S(o.Name()))}); }

// The title carries its own line end. It is passed as the format, so a percent sign in it would be
// read as a placeholder.
void Gruppe(TfrmAusgabe& a, const char* titel)
{
    a.TFastAddF(11, afsBold, Q(titel), {});
    a.TAddX();
}

// Wraps an expression over the object o in a lambda without captures, so a table row holds the way
// to a value and not the value itself. The second parameter has no name and cannot be used in
// expr. A comma outside parentheses would split the macro's argument.
#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return expr; }

// The reference building's ventilation lines: a dwelling ventilation circuit, its transfer types
// and the ventilation units.
const TBlockZeilen& ReferenzLuftkreisZeilen()
{
    // Built on the first call and kept for the rest of the run. The rows hold no data of a
    // particular building, so one table serves every circuit.
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Heizen Q|Dr|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().B)},
        {QStringLiteral("Hilfsenergiebedarf Ventilatoren W|Dr|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().HilfsVentilatoren())},
    };
    return z;
}
// These lines expect the type object of a transfer, which Anlagen looks up, and not the transfer
// itself.
const TBlockZeilen& ReferenzUebergabeZeilen()
{
    static const TBlockZeilen z{
        {Q("Gesamtnutzungsgrad für die Übergabe im Raum |Sh|Dr|Dv|D,|Dc|De:\t%.2f\r"), TRV_WERT(o.Warmluftwerte().Gesamtnutzungsgrad)},
        {Q("Nennleistung der Regler nach Auslegung p|DC|D,|Dr|Dv:\t%.2f W\r"), TRV_WERT(o.Warmluftwerte().Reglerleistung)},
    };
    return z;
}
const TBlockZeilen& ReferenzGeraetZeilen()
{
    static const TBlockZeilen z{
        {Q("Zuschlag für Erdreich-Zuluft-Wärmeübertrager f|DE|DW|DÜ|DT:\t%.2n\r"), TRV_WERT(o.Lueftungsgeraetwerte().Erdreichzuschlag)},
        {Q("Gradtagszahl der Luftvorwärmung F|DG|Dt|D,|DV|Do|Dr|Dw:\t%.1n Kh\r"), TRV_WERT(o.Lueftungsgeraetwerte().Gradtagszahl)},
        {QStringLiteral("Hilfsenergiebedarf der Regelung W|Dr|Dv|D,|DR|De|Dg:\t%.0n kWh/a\r"), TRV_WERT(o.Lueftungsgeraetwerte().HilfsRegelung)},
        {QStringLiteral("Hilfsenergiebedarf der Ventilatoren W|Dr|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Lueftungsgeraetwerte().HilfsVentilatoren)},
        {Q("Hilfsenergiebedarf zur Luftvorwärmung (Frostschutzbetrieb) Q|Dr|Dv|D,|DV|Do|Dr|Dw:\t%.0n kWh/a\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().HilfsVorwaermung)},
    };
    return z;
}

// The systems of the reference building in the kernel's order, each component under its name
// with the block of its chain; a generator of a kind without a block here gets its name line
// only. No monthly tables: the walk stands on no systems row, so none asks for them.
void Anlagen(TfrmAusgabe& a, const std::shared_ptr<const k18599::DIN18599Building>& ref, int variante)
{
    // The pointer is used without a null test: the caller asks HatAnlagen first. It points into
    // the building, which ref keeps alive during the walk.
    const k18599::BuildingSystems* s = ref->GetSystems();
    const TBKGebaeude g(ref);
    const TBlockKontext k{a, g, {}, variante};
    Gruppe(a, "Trinkwasser-Bereitung\r");
    for (const auto& c : s->DHWCircuits) {
        const TBKObjekt kreis(ref, c.get(), bkTWKreis);
        const TBKListe verteilungen = kreis.Verteilungen();
        for (int i = 0; i < verteilungen.Count(); ++i) {
            const TBKObjekt& v = verteilungen.Item(i);
            // The circuit's name is repeated for each distribution, because the circulation block
            // describes the pair of both. A circuit without distributions gets no such heading.
            Kopf(a, kreis);
            WriteDHWCirculation(k, kreis, v);
            a.TAddX();
            const TBKListe rohre = v.Rohre();
            for (int r = 0; r < rohre.Count(); ++r) {
                Kopf(a, rohre.Item(r));
                WriteDHWDistributionPipe(k, rohre.Item(r), v);
                a.TAddX();
            }
            // The object converts to false when the distribution has no pump, and then neither
            // heading nor block is written.
            if (const TBKObjekt pumpe = v.Pumpe()) {
                Kopf(a, pumpe);
                WriteDHWCirculationPump(k, pumpe);
                a.TAddX();
            }
        }
        const TBKListe uebergaben = kreis.Uebergaben();
        for (int i = 0; i < uebergaben.Count(); ++i) {
            Kopf(a, uebergaben.Item(i));
            WriteDHWTransfer(k, uebergaben.Item(i));
            a.TAddX();
        }
    }
    for (const auto& u : s->DHWUnits) {
        const TBKObjekt einheit(ref, u.get(), bkTWEinheit);
        Kopf(a, einheit);
        WriteDHWUse(k, einheit);
        a.TAddX();
        const TBKListe erzeuger = einheit.Erzeugerliste();
        for (int i = 0; i < erzeuger.Count(); ++i) {
            const TBKObjekt& e = erzeuger.Item(i);
            Kopf(a, e);
            // The solar test comes first, so a generator that met both conditions would get the
            // solar block only.
            if (e.IstSolarTW()) {
                WriteDHWSolar(k, e);
                a.TAddX();
            } else if (e.IstTWUeberHeizung()) {
                WriteDHWSharedGenerator(k, e);
                a.TAddX();
            }
        }
        const TBKListe speicher = einheit.Speicherliste();
        for (int i = 0; i < speicher.Count(); ++i) {
            const TBKObjekt& sp = speicher.Item(i);
            Kopf(a, sp);
            // The block needs the storage's type object as well, which is looked up in the
            // building by the type ID.
            WriteDHWStorage(k, sp, g.Typobjekt(sp.TypID()));
            a.TAddX();
        }
    }
    Gruppe(a, "Heizung\r");
    for (const auto& c : s->HeatingCircuits) {
        const TBKObjekt kreis(ref, c.get(), bkHeizkreis);
        // A heating circuit has a block of its own, so it is named once ahead of its
        // distributions, unlike the hot water circuits above.
        Kopf(a, kreis);
        WriteHeatingCircuit(k, kreis);
        a.TAddX();
        const TBKListe verteilungen = kreis.Verteilungen();
        for (int i = 0; i < verteilungen.Count(); ++i) {
            const TBKObjekt& v = verteilungen.Item(i);
            const TBKListe rohre = v.Rohre();
            for (int r = 0; r < rohre.Count(); ++r) {
                Kopf(a, rohre.Item(r));
                WriteHeatingDistributionPipe(k, rohre.Item(r), v);
                a.TAddX();
            }
            if (const TBKObjekt pumpe = v.Pumpe()) {
                Kopf(a, pumpe);
                WriteHeatingPump(k, pumpe);
                a.TAddX();
            }
        }
        const TBKListe uebergaben = kreis.Uebergaben();
        for (int i = 0; i < uebergaben.Count(); ++i) {
            Kopf(a, uebergaben.Item(i));
            WriteHeatingTransfer(k, uebergaben.Item(i));
            a.TAddX();
        }
    }
    for (const auto& u : s->HeatingUnits) {
        const TBKObjekt einheit(ref, u.get(), bkHeizeinheit);
        Kopf(a, einheit);
        WriteHeatingUse(k, einheit);
        a.TAddX();
        const TBKListe erzeuger = einheit.Erzeugerliste();
        for (int i = 0; i < erzeuger.Count(); ++i) {
            const TBKObjekt& e = erzeuger.Item(i);
            Kopf(a, e);
            if (e.IstKessel()) {
                WriteBoiler(k, e);
                a.TAddX();
            }
        }
        const TBKListe speicher = einheit.Speicherliste();
        for (int i = 0; i < speicher.Count(); ++i) {
            Kopf(a, speicher.Item(i));
            WriteHeatingStorage(k, speicher.Item(i));
            a.TAddX();
        }
    }
    Gruppe(a, "Lüftung\r");
    for (const auto& c : s->ResidentialAirCircuits) {
        const TBKObjekt kreis(ref, c.get(), bkLuftkreis);
        Kopf(a, kreis);
        WriteZeilen(a, ReferenzLuftkreisZeilen(), kreis);
        a.TAddX();
        const TBKListe uebergaben = kreis.Uebergaben();
        for (int i = 0; i < uebergaben.Count(); ++i) {
            const TBKObjekt typ = g.Typobjekt(uebergaben.Item(i).TypID());
            // Heading and values both come from the type object, so a transfer without one is left
            // out entirely.
            if (!typ)
                continue;
            Kopf(a, typ);
            WriteZeilen(a, ReferenzUebergabeZeilen(), typ);
            a.TAddX();
        }
    }
    // A ventilation unit carries its values itself, so no type lookup is needed here.
    for (const auto& u : s->VentilationUnits) {
        const TBKObjekt einheit(ref, u.get(), bkLueftungseinheit);
        Kopf(a, einheit);
        WriteZeilen(a, ReferenzGeraetZeilen(), einheit);
        a.TAddX();
    }
}

}  // namespace

QString ReferenzAnlagenHinweis() { return Q("Die Anlagentechnik des Referenzgebäudes wird in dieser Ausgabe noch nicht gebildet."); }

// Basis and geometry need only the project and are written in any case. Everything after them
// depends on the kernel's reference building.
void WriteReferenzgebaeude(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    Grundlage(a);
    // An index outside the range reads the nearest entry instead of making at() throw: -1 reads
    // entry 0, and a number too large reads the last one.
    const TPCommonDaten& c = a.Projekt.PResultsData.at(std::size_t(std::clamp(variante, 0, VariantCount - 1)));
    Geometrie(a, c);
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    // The navigator may be absent, which counts the same as a missing building: the section then
    // ends with a sentence below the geometry.
    const std::shared_ptr<k18599::DIN18599Building> ref = calc ? calc->KernelBuilding(variante, true) : nullptr;
    if (!ref) {
        a.TAdd(Q("Für diese Variante liegt kein berechnetes Referenzgebäude vor.\r"));
        return;
    }
    // The final true marks the run as one for the reference building, and the zone writers choose
    // their rules by it.
    TZonenLauf l{a, variante, uniqueID, TBKZonen(ref), a.Tabelle(QStringLiteral("ZonenTabelle")), true};
    // Goes through the project's zone table and not the kernel's zones, so a zone that the
    // reference building lacks still gets its heading and a message.
    FuerJedeZone(l.ZonenTabelle, [&](int id, const QString& name) { Zone(l, id, name); });

    a.TFastAddF(11, afsBold, Q("Berechnungen Anlage Referenzgebäude:\r"), {});
    a.TAddX();
    a.SetTabStops({14.0}, {tkLeft});
    // The kernel forms the reference building's envelope only; while it forms no systems the
    // section says so.
    if (l.Zonen.HatAnlagen()) {
        Anlagen(a, ref, variante);
    } else {
        a.TAdd(ReferenzAnlagenHinweis() + Q("\r"));
        a.TAddX();
    }

    // Follows in both cases, with or without systems; ref was tested above and may be
    // dereferenced.
    WriteZusammenfassung(a, *ref);
    a.TAddX();
    // Both values come from the variant's stored results, not from ref: 210 W/K over an envelope
    // of 600 m² give 0.350 W/(m²K).
    const TBlockWert ht = Quotient(c.RefHt, c.AHuelle);
    TAddWert(a, Q("\tspezifischer Transmissionswärmeverlust Ref. H|DT':\t%.3n W/(m²K)\r"), ht);
}
