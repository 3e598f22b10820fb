/*
 * Writes the report sections of one non-residential zone, for a variant and for the reference
 * building alike. WriteNwgZonenabschnitte drives it: it reads the zone's envelope data and its
 * energy results, then calls the section writers in print order, with the zone's flags deciding
 * which of them run. The writers work on one output cursor, so each selects a table, fills it cell
 * by cell and leaves it before plain text follows. Balance values are stored per day and are
 * multiplied by the number of usage or non-usage days just before printing.
 */
#include "report/sections/zonen/NwgZonen.h"

#include "report/Ausgabe.h"
#include "report/blocks/BlockRahmen.h"
#include "report/kernel/NwgResultsView.h"
#include "report/sections/zonen/ZonenTabellen.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#include <array>
#include <cmath>

namespace {

// The literals hold umlauts, units and superscripts in UTF-8; a Latin-1 conversion would garble
// them in the report.
QString Q(const char* text) { return QString::fromUtf8(text); }
QString S(const std::string& text) { return QString::fromStdString(text); }

constexpr std::array<int, 12> Monatstage = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Takes the column before the row, the reverse of a [row][column] index. The cell belongs to the
// table selected last.
void Zahl(TfrmAusgabe& a, int col, int row, const char* format, double v)
{
    a.MoveToCell(col, row);
    a.TAddF(Q(format), {FmtArg(v)});
}

void Text(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd2(text);
}

// The total row of a listing table: its top line, "Gesamt" and the sums, then out of the table.
void Gesamt(TfrmAusgabe& a, int row, const std::initializer_list<std::pair<int, double>>& sums,
            const char* format = "%.2n")
{
    // The row is the caller's next unwritten row. Columns without an entry in sums stay blank: the
    // transmission table totals areas and coefficients, but not its U values and factors.
    a.SetTableRowTopLine(row, true);
    Text(a, 0, row, Q("Gesamt"));
    for (const auto& [col, v] : sums)
        Zahl(a, col, row, format, v);
    a.GotoTableEnd(true);
}

// Joins prefix, block and zone so that one template can appear for many zones under distinct
// names: ZBBT1_, block 7 and zone ID z_3 give ZBBT1_7_z_3.
QString Name(const char* prefix, qint64 blockId, const QString& ident)
{
    return Q(prefix) + QString::number(blockId) + QLatin1Char('_') + ident;
}

// Prints twelve months of coefficients for one kind of day. The flag nutzung picks the fragment,
// the template, the table name, the coefficient array and the value of column 1, and these have to
// stay in step.
void Koeffiziententabelle(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId, bool nutzung)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, nutzung ? Q("zbbt1bnwg") : Q("zbbt1cnwg"), nutzung ? Q("ZBBT1bx") : Q("ZBBT1cx"),
                    Name(nutzung ? "ZBBT1b_" : "ZBBT1c_", blockId, S(z.ID)));
    for (int m = 0; m < 12; ++m) {
        // The month record is held in a local because k refers into it for the whole pass.
        const TBKZonenmonat w = l.Zonen.Monat(z.ID, m);
        const std::array<float, 9>& k = nutzung ? w.Koeffizienten : w.KoeffizientenNN;
        // January (m = 0) goes to row 4 and December to row 15; the rows above are left to the
        // template.
        const int r = 4 + m;
        Zahl(a, 1, r, "%.2n", nutzung ? w.Wert1 : w.Wert2);
        // The mechanical ventilation (on non-usage days the air-handling unit's month value);
        // the kernel keeps neither, they read 0.
        Zahl(a, 2, r, "%.2n", z.MechBelueftet ? k[1] : 0.0f);
        // Columns 3 to 6 take k[2] to k[5]. The columns after them do not follow the index: 7
        // takes k[0], 8 takes k[6] and 9 takes k[8], so a change of the array's order has to be
        // carried over here by hand.
        for (int c = 3; c <= 6; ++c)
            Zahl(a, c, r, "%.2n", k[std::size_t(c - 1)]);
        Zahl(a, 7, r, "%.2n", k[0]);
        Zahl(a, 8, r, "%.2n", k[6]);
        Zahl(a, 9, r, "%.2n", k[8]);
    }
    a.GotoTableEnd(true);
}

// The day record of a balance table.
const TBKTagesbilanz& Tag(const TBKZonenmonat& w, bool kuehlung, bool nutzung)
{
    // The result is a reference into w and lives no longer than w does. The callers pass elements
    // of their month array, not temporaries.
    if (kuehlung)
        return nutzung ? w.KuehlungN : w.KuehlungNN;
    return nutzung ? w.HeizungN : w.HeizungNN;
}

// Sinks in the columns 1 to 6: transmission, ventilation, internal, solar, the fifth, total.
// The kernel's sinks are transmission, ventilation and solar; it keeps no internal sinks.
std::array<float, 6> Senken(const TBKTagesbilanz& t)
{
    // Indexes 2 and 3 change places, because the kernel stores solar at 2 while the table prints
    // the internal column first.
    return {t.Senken[0], t.Senken[1], t.Senken[3], t.Senken[2], t.Senken[4], t.SenkenGesamt};
}
// Sources in the columns 1 to 4 and 6: transmission, ventilation, internal, solar, total. The
// kernel's sources are internal and solar gains.
std::array<float, 6> Quellen(const TBKTagesbilanz& t)
{
    // The 0 in fifth place keeps the total at index 5, as in Senken, so that SenkenQuellen can
    // index both arrays alike.
    return {t.Quellen[2], t.Quellen[3], t.Quellen[0], t.Quellen[1], 0.0f, t.QuellenGesamt};
}

// Fills rows 5 to 16 of the table selected before the call. The two day flags add up: one alone
// gives the table for that kind of day, both together give the sum of the whole month.
void SenkenQuellen(TfrmAusgabe& a, const std::array<TBKZonenmonat, 12>& monate, bool kuehlung, bool quellen,
                   bool nutzung, bool nichtnutzung)
{
    for (std::size_t m = 0; m < 12; ++m) {
        const TBKZonenmonat& w = monate[m];
        const std::array<float, 6> n = quellen ? Quellen(Tag(w, kuehlung, true)) : Senken(Tag(w, kuehlung, true));
        const std::array<float, 6> nn = quellen ? Quellen(Tag(w, kuehlung, false)) : Senken(Tag(w, kuehlung, false));
        for (int c = 1; c <= 6; ++c) {
            // The array holds only a filler here, so the cell keeps what the template has in it.
            if (quellen && c == 5)
                continue;
            const std::size_t i = std::size_t(c - 1);
            // The sum is formed in double and rounded only in print: 12.4 a day on 21 usage days
            // and 8.0 a day on 10 other days give 260.4 + 80.0 = 340.4, shown as 340.
            double v = 0;
            if (nutzung)
                v += double(n[i]) * w.Nutzungstage;
            if (nichtnutzung)
                v += double(nn[i]) * w.Nichtnutzungstage;
            Zahl(a, c, 5 + int(m), "%.0n", v);
        }
    }
}

// A balance table of one kind of day; the title comes after the numbers.
void Bilanztabelle(TfrmAusgabe& a, const std::array<TBKZonenmonat, 12>& monate, bool kuehlung, bool nutzung)
{
    // The totals add the unrounded month products, so they can differ from the sum of the printed
    // months: twelve months of 10.4 print as 10 each, but the total row shows 125.
    float tage = 0, senken = 0, quellen = 0, dritte = 0, bedarf = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const TBKZonenmonat& w = monate[m];
        const TBKTagesbilanz& t = Tag(w, kuehlung, nutzung);
        const float d = nutzung ? w.Nutzungstage : w.Nichtnutzungstage;
        const int r = 5 + int(m);
        tage += d;
        const float s = t.SenkenGesamt * d, q = t.QuellenGesamt * d, b = t.Bedarf * d;
        const float e3 = t.Dritte * d;
        // A cooling balance leaves columns 1 and 3 untouched. The total row below repeats this
        // condition and has to change with it.
        if (!kuehlung) {
            Zahl(a, 1, r, "%.0n", s);
            senken += s;
        }
        Zahl(a, 2, r, "%.0n", q);
        quellen += q;
        if (!kuehlung) {
            Zahl(a, 3, r, "%.0n", e3);
            dritte += e3;
        }
        // These three are printed as stored: they are not multiplied by the days and get no total.
        Zahl(a, 4, r, "%.2n", t.Gamma);
        Zahl(a, 5, r, "%.2n", t.Parameter2);
        Zahl(a, 6, r, "%.3n", t.Eta);
        Zahl(a, 7, r, "%.0n", b);
        bedarf += b;
    }
    if (!kuehlung)
        Zahl(a, 1, 17, "%.0n", senken);
    Zahl(a, 2, 17, "%.0n", quellen);
    if (!kuehlung)
        Zahl(a, 3, 17, "%.0n", dritte);
    Zahl(a, 7, 17, "%.0n", bedarf);
    const QString was = kuehlung ? Q("Kühlung") : Q("Heizung");
    const QString zeit = nutzung ? Q("Nutzungszeit") : Q("Nichtnutzungszeit");
    // The title names the year's number of such days, which is known only after the loop; hence
    // the return to the top cell.
    a.MoveToCell(0, 0);
    a.TAddF(Q("Wärmebilanz ") + was + Q(" für die ") + zeit + Q(" (%.1f Tage)"), {FmtArg(double(tage))});
}

// Needs the table to be selected by FragmentTabelle first, since the text goes into the current
// table's top cell.
void Titel(TfrmAusgabe& a, const char* text)
{
    a.MoveToCell(0, 0);
    a.TAdd2(Q(text));
}

// Reads the months once, so that the tables of one balance section all print from the same
// records.
std::array<TBKZonenmonat, 12> Monate(const TZonenLauf& l, const TBKZonendaten& z)
{
    std::array<TBKZonenmonat, 12> monate;
    for (int m = 0; m < 12; ++m)
        monate[std::size_t(m)] = l.Zonen.Monat(z.ID, m);
    return monate;
}

}  // namespace

// Lists the zone's components with their coefficients, adds the thermal bridge surcharge and the
// totals, and then appends the ground table if it is due and the solar table.
void WriteZoneTransmissionTables(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId)
{
    TfrmAusgabe& a = l.Ausgabe;
    // A variant's zone without envelope area gets this sentence instead of the tables, the ground
    // and solar tables included. The reference building skips the test and goes on to the table.
    if (!l.Referenz && z.A <= 0.001f) {
        a.TAdd(Q("\rDie Zone hat keine wärmeübertragenden Bauteile."));
        return;
    }
    FragmentTabelle(a, Q("zbbt1nwg"), Q("ZBBT1x"), Name("ZBBT1_", blockId, S(z.ID)));
    float s0 = 0, s1 = 0, s2 = 0;
    // From here on r is the next unwritten row: a row is filled first, then InsertRow(++r) opens
    // the one after it. The surcharge and the total row rely on finding a free row at the end.
    int r = 3;
    bool markiert = false;
    for (const TBKBauteil& e : z.Bauteile_) {
        // Elements the table leaves out mark the zone: the ground table follows.
        if ((!l.Referenz && e.H <= 0.0001f) || e.Erdreich) {
            // For a variant two thresholds follow each other: H = 0.00005 marks the zone, H =
            // 0.0005 passes this test but drops out at the next one without marking, and H = 0.5
            // is listed. In the reference building a small H does not mark the zone, only Erdreich
            // does.
            markiert = true;
            continue;
        }
        // An element without a boundary text has no place in this table. The rule set differs
        // between the reference building and a variant.
        const std::optional<QString> rand = Randtext(l, e, l.Referenz ? rrReferenz : rrHuelle);
        if (!rand || e.H <= 0.001f)
            continue;
        Text(a, 0, r, S(e.Name));
        Text(a, 1, r, *rand);
        Zahl(a, 2, r, "%.2n", e.Flaeche);
        s0 += e.Flaeche;
        Zahl(a, 3, r, "%.3n", e.U);
        Zahl(a, 4, r, "%.2n", e.Fx);
        // Column 5 is H weighted with Fx and column 6 the plain H: H = 20 with Fx = 0.5 adds 10 to
        // s1 and 20 to s2.
        Zahl(a, 5, r, "%.2n", e.Fx * e.H);
        s1 += e.Fx * e.H;
        Zahl(a, 6, r, "%.2n", e.H);
        s2 += e.H;
        a.InsertRow(++r);
        // The window lines go on from the free row, and the returned row has to replace r, or
        // later lines would be written in the wrong place.
        r = Fensterzeilen(a, e, r, s0);
    }
    // The surcharge: on the zone's reference area, in the reference building on the listed areas.
    const float awb = l.Referenz ? s0 : z.AWB;
    QString hinweis;
    // Also guards the division by awb: without an area the surcharge row is left out.
    if (awb > 0.00001f) {
        Text(a, 0, r, Q("Wärmebrückenzuschlag"));
        Text(a, 1, r, Q("Außenluft"));
        Zahl(a, 2, r, "%.2n", awb);
        // The surcharge is stored for the whole zone, so the U column shows it spread over the
        // area: 12 W/K on 240 m² print as 0.050.
        Zahl(a, 3, r, "%.3n", z.HWB / awb);
        Zahl(a, 4, r, "%.2n", 1.0);
        Zahl(a, 5, r, "%.2n", z.HWB);
        // The surcharge counts in column 5 only. Column 6 stays blank in this row, and s2 covers
        // the listed components alone.
        s1 += z.HWB;
        a.InsertRow(++r);
        // A difference means that the surcharge's area is not the listed one. The note is only
        // kept here, because it may be printed no earlier than Gesamt has left the table.
        if (!l.Referenz && std::fabs(z.AWB - s0) > 0.00001f)
            hinweis = Q("Der Flächenansatz für den Wärmebrückenzuschlag beinhaltet auch die Bauteile, die nach DIN EN "
                        "ISO 13370 berücksichtigt werden.\r");
    }
    Gesamt(a, r, {{2, s0}, {5, s1}, {6, s2}});
    if (markiert) {
        // The note speaks of the elements in the ground table, so it is printed only when that
        // table follows.
        if (!hinweis.isEmpty())
            a.TAdd(hinweis);
        WriteErdreichtabelle(l, z, {Name("ZBBT1a_", blockId, S(z.ID)), true});
    }
    WriteSolartabelle(l, z, {Name("ZBBT2_", blockId, S(z.ID)), true});
}

// Writes the four transmission coefficients as text lines and then the coefficient tables for
// usage and non-usage days. The lines depend on the building and its envelope area, the two tables
// are written in either case.
void WriteZoneHeatTransferSummary(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId)
{
    TfrmAusgabe& a = l.Ausgabe;
    struct Zeile {
        const char *variante, *referenz;
        float h;
    };
    // Each entry has two formats. The one for a variant takes two values, H and H per square metre
    // of envelope, the one for the reference building takes H alone, so the placeholders have to
    // match the argument lists below.
    const Zeile zeilen[] = {
        {"Transmission nach Außen\tH|DT|D,|DD =\t%.2n W/K\tH'|DT|D,|DD =\t%.3n W/m²K\r",
         "Transmission nach Außen H|DT|D,|DD\t%.2n W/K\r", z.HTD},
        {"Transmission nach Unbeheizt\tH|DT|D,|Di|Du =\t%.2n W/K\tH'|DT|D,|Di|Du =\t%.3n W/m²K\r",
         "Transmission nach Unbeheizt H|DT|D,|Di|Du\t%.2n W/K\r", z.HTiu},
        {"Transmission zu anderen Zonen\tH|DT|D,|Di|Dz =\t%.2n W/K\tH'|DT|D,|Di|Dz =\t%.3n W/m²K\r",
         "Transmission zu anderen Zonen H|DT|D,|Di|Dz\t%.2n W/K\r", z.HTiz},
        {"Transmission zum Erdreich\tH|DT|D,|DS =\t%.2n W/K\tH'|DT|D,|DS =\t%.3n W/m²K\r",
         "Transmission nach Erdreich H|DT|D,|DS\t%.2n W/K\r", z.HTs},
    };
    if (l.Referenz) {
        a.TAddX();
        a.SetTabStops({8}, {tkRight});
        a.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
        for (const Zeile& zl : zeilen)
            a.TAddF(Q(zl.referenz), {FmtArg(double(zl.h))});
    } else if (z.A > 0.001f) {
        a.TAddX();
        a.SetTabStops({7, 9, 11, 13}, {tkLeft, tkRight, tkLeft, tkRight});
        a.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
        // The branch condition keeps z.A away from zero here: 90 W/K over 300 m² give 0.300 W/m²K.
        for (const Zeile& zl : zeilen)
            a.TAddF(Q(zl.variante), {FmtArg(double(zl.h)), FmtArg(double(zl.h) / z.A)});
    }
    a.TAddX();
    Koeffiziententabelle(l, z, blockId, true);
    Koeffiziententabelle(l, z, blockId, false);
    a.TAddX();
}

// Prints six tables from one set of months: sinks and sources of the usage days, the same for the
// non-usage days, and the two balances. The flags of SenkenQuellen stand for cooling, sources,
// usage and non-usage, in that order.
void WriteZoneHeatingBalance(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId, int zoneId)
{
    TfrmAusgabe& a = l.Ausgabe;
    a.TAddB(Q("Berechnungen Heizung:\r"));
    const std::array<TBKZonenmonat, 12> monate = Monate(l, z);
    // Block 7 and zone 3 give the suffix _7_3, which ends the names of all six tables.
    const QString nr = QStringLiteral("_%1_%2").arg(blockId).arg(zoneId);
    // The fragment is inserted once for all the tables, which is why the FragmentTabelle calls
    // below name none.
    a.InsertFragment(Q("zbc"));
    FragmentTabelle(a, {}, Q("ZBCT0ax"), Q("ZBCTH0aH") + nr);
    Titel(a, "Wärmesenken Heizung in der Nutzungszeit");
    SenkenQuellen(a, monate, false, false, true, false);
    FragmentTabelle(a, {}, Q("ZBCT1ax"), Q("ZBCTH1aH") + nr);
    Titel(a, "Wärmequellen Heizung in der Nutzungszeit");
    SenkenQuellen(a, monate, false, true, true, false);
    FragmentTabelle(a, {}, Q("ZBCT0bx"), Q("ZBCTH0bH") + nr);
    Titel(a, "Wärmesenken Heizung in der Nichtnutzungszeit");
    SenkenQuellen(a, monate, false, false, false, true);
    FragmentTabelle(a, {}, Q("ZBCT1bx"), Q("ZBCTH1bH") + nr);
    Titel(a, "Wärmequellen Heizung in der Nichtnutzungszeit");
    SenkenQuellen(a, monate, false, true, false, true);
    FragmentTabelle(a, {}, Q("ZBCT2x"), Q("ZBCTH2H") + nr);
    Bilanztabelle(a, monate, false, true);
    FragmentTabelle(a, {}, Q("ZBCT3x"), Q("ZBCTH3H") + nr);
    Bilanztabelle(a, monate, false, false);
    // Only the last table is left explicitly; between the tables the next FragmentTabelle call
    // moves on directly.
    a.GotoTableEnd(true);
}

void WriteZoneCoolingBalance(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId, int zoneId)
{
    TfrmAusgabe& a = l.Ausgabe;
    // The test sits inside, so the caller need not ask first: an uncooled zone gets only the
    // spacing and the tab stop at the end.
    if (z.Gekuehlt) {
        a.TAddX();
        a.TAddB(Q("Berechnungen Kühlung:\r"));
        const std::array<TBKZonenmonat, 12> monate = Monate(l, z);
        const QString nr = QStringLiteral("_%1_%2").arg(blockId).arg(zoneId);
        a.InsertFragment(Q("zbcc"));
        FragmentTabelle(a, {}, Q("ZBCT0x"), Q("ZBCTC0C") + nr);
        Titel(a, "Wärmesenken Kühlung");
        // Both day flags are set, so one table covers the whole month, unlike the heating section.
        // The balances further down stay split by kind of day.
        SenkenQuellen(a, monate, true, false, true, true);
        FragmentTabelle(a, {}, Q("ZBCT1x"), Q("ZBCTC1C") + nr);
        Titel(a, "Wärmequellen Kühlung");
        SenkenQuellen(a, monate, true, true, true, true);
        FragmentTabelle(a, {}, Q("ZBCT2x"), Q("ZBCTC2C") + nr);
        Bilanztabelle(a, monate, true, true);
        FragmentTabelle(a, {}, Q("ZBCT3x"), Q("ZBCTC3C") + nr);
        Bilanztabelle(a, monate, true, false);
        a.GotoTableEnd(true);
    }
    a.TAddX();
    a.SetTabStops({9}, {tkLeft});
}

TNwgLueftung NwgLueftung(const TNwgZonenergebnisse& r)
{
    // Part 1 of a chain is the air-handling unit's share, part 2 of the cooling chain the
    // humidification. Fields not set here keep their defaults, so the month lists stay empty.
    TNwgLueftung v;
    v.Qvhb = r.Heizung->GetEnergy(1).B();
    v.Qvcb = r.Kuehlung->GetEnergy(1).B();
    v.QvStb = r.Kuehlung->GetEnergy(2).B();
    v.QvE = r.Versorgung->VentilationFinalEnergy();
    v.Hilfsenergie = r.Versorgung->VentilationAuxiliary();
    return v;
}

void WriteZoneVentilation(TfrmAusgabe& a, const TNwgLueftung& v, bool modusGEG, qint64 blockId, int zoneId)
{
    a.TAddB(Q("Berechnungen Lüftung:\r"));
    a.TAddX();
    a.TAddF(Q("Nutzenergie Heizung über RLT Q|Dv|D,|Dh|D,|Db:\t%.1n kWh/a\r"), {FmtArg(double(v.Qvhb))});
    a.TAddF(Q("Nutzenergie Kühlung über RLT Q|Dv|D,|Dc|D,|Db:\t%.1n kWh/a\r"), {FmtArg(double(v.Qvcb))});
    a.TAddF(Q("Nutzenergie Dampfbefeuchtung Q|Dv|D,|DS|Dt|D,|Db:\t%.1n kWh/a\r"), {FmtArg(double(v.QvStb))});
    a.TAddF(Q("Energiebedarf Luftförderung Q|Dv|D,|DE:\t%.0n kWh/a\r"), {FmtArg(double(v.QvE))});
    a.TAddX();
    // All three conditions must hold. NwgLueftung leaves MindestnutzungErreicht at true, so its
    // values do not bring up this note.
    if (modusGEG && v.Hilfsenergie > 0.01f && !v.MindestnutzungErreicht) {
        a.TAdd(Q("Die berechnete Hilfsenergie für Lüftung wird im Gebäude nicht berücksichtigt, da die Mindestnutzung "
                 "nicht erreicht wird.\r"));
        a.TAddX();
    }
    // Writes one month table, with its own copy of the fragment for each call. It captures by
    // reference, which holds because it is called only within this function.
    auto tabelle = [&](const std::vector<std::array<float, 6>>& monate, const char* prefix, const char* titel) {
        a.InsertFragment(Q("zbbl"));
        FragmentTabelle(a, {}, Q("ZBBLT0x"), Name(prefix, blockId, QString::number(zoneId)));
        float e1 = 0, e2 = 0;
        for (std::size_t m = 0; m < 12; ++m) {
            const int r = 4 + int(m);
            // Fewer than twelve records are allowed: a missing month prints dashes in columns 1 to
            // 7 and adds nothing. An empty list therefore gives twelve rows of dashes and totals
            // of 0.
            if (m >= monate.size()) {
                for (int c = 1; c <= 7; ++c)
                    Text(a, c, r, Q("-"));
                continue;
            }
            const std::array<float, 6>& w = monate[m];
            for (int c = 1; c <= 6; ++c)
                Zahl(a, c, r, "%.0n", w[std::size_t(c - 1)]);
            // The sum is rounded on its own: 30.4 and 20.4 print as 30 and 20, but their sum 50.8
            // as 51.
            Zahl(a, 7, r, "%.0n", double(w[4]) + w[5]);
            e1 += w[4];
            e2 += w[5];
        }
        Zahl(a, 5, 16, "%.0n", e1);
        Zahl(a, 6, 16, "%.0n", e2);
        Zahl(a, 7, 16, "%.0n", double(e1) + e2);
        a.MoveToCell(0, 0);
        a.TAddB(Q(titel));
        a.GotoTableEnd(true);
    };
    tabelle(v.MonateNutzung, "ZBBLT0_", "Monatlicher Energiebedarf für Luftförderung Nutzungszeit\n");
    if (!v.OhneNichtnutzung)
        tabelle(v.MonateNichtnutzung, "ZBBLT1_", "Monatlicher Energiebedarf für Luftförderung Nichtnutzungszeit\n");
}

void WriteZoneDHWAndLighting(TfrmAusgabe& a, const TNwgWarmwasser& w, bool mitWarmwasser, bool referenz)
{
    // Hot water and lighting are independent of each other. At 0.01 kWh/a or less the hot water
    // part is left out together with its heading.
    if (mitWarmwasser && w.Qwb > 0.01f) {
        a.TAddB(Q("Berechnungen Warmwasser:\r"));
        a.TAddX();
        if (!referenz) {
            a.TAddF(Q("mittlere Nettogrundfläche Wohneinheit A|DN|DG|DF|D,|DW|DE|D,|Dm:\t%.2n m²\r"),
                    {FmtArg(double(w.FlaecheWohneinheit))});
            // Only kind 2 gets 1.05; any other value, the default 0 included, gives 1.00.
            a.TAddF(Q("Korrekturfaktor für hydraulisch geregelte Durchlauferhitzer f|DZ|Da|Dp|Df:\t%.2n\r"),
                    {FmtArg(w.Erhitzerart == 2 ? 1.05 : 1.00)});
        }
        a.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {FmtArg(double(w.Qwb))});
        a.TAddX();
    }
    if (w.Beleuchtungsbereiche > 0) {
        a.TAddB(Q("Berechnungen Beleuchtungsbereiche:\r"));
        a.TAddX();
        a.TAddF(referenz ? Q("Energiebedarf Beleuchtung Q|Dl:\t%.0n kWh/a\r")
                         : Q("Nutzenergiebedarf Beleuchtung Q|Dl|D,|Db:\t%.0n kWh/a\r"),
                {FmtArg(double(w.Qlb))});
        a.TAddX();
    }
}

TNwgProzessbereiche NwgProzessbereiche(const TNwgZonenergebnisse& r)
{
    // The enumerators are the row and column indexes of the result. Their order is the printed
    // order, because WriteProcessAreaSummary goes by position.
    enum { fTotal, f, aux, reg, g, outg, s, D, ce, b };
    enum { heizung, tw, licht, lueftung, kuehlung };
    // The initialisation sets every cell to 0. Cells that get no value below, such as storage for
    // lighting or f for ventilation, rely on it.
    TNwgProzessbereiche p{};
    auto& h = *r.Heizung;
    auto& k = *r.Kuehlung;
    k18599::P58ResultsEnergy& t = r.Trinkwasser->GetEnergy();
    // The heating chain in two parts (static, air-handling unit); the first cooling chain likewise;
    // the second cooling chain is the humidification.
    auto kette = [&](int row, auto get) {
        // Fills one row for heating and hot water only. The cooling cells are set one by one
        // below, since the chain parts that count differ from row to row.
        p[std::size_t(row)][heizung] = get(h.GetEnergy(0)) + get(h.GetEnergy(1));
        p[std::size_t(row)][tw] = get(t);
    };
    p[f][heizung] = h.GetEnergy(0).F() + h.GetEnergy(1).F();
    p[aux][heizung] = h.GetAuxiliary(0).Aux() + h.GetAuxiliary(1).Aux();
    p[f][tw] = t.F();
    p[aux][tw] = r.Trinkwasser->Aux();
    p[f][licht] = r.Beleuchtung->FinalEnergy();
    p[f][kuehlung] = k.GetEnergy(0).F() + k.GetEnergy(1).F() + k.GetEnergy(2).F();
    p[aux][kuehlung] = k.GetAuxiliary(0).Aux() + k.GetAuxiliary(1).Aux() + r.Versorgung->CoolingAuxiliary();
    // Reads the f and aux cells, so it has to run after they are set: 1000 and 50 give 1050.
    // Ventilation is not in the list because its f_total is set directly afterwards.
    for (int c : {heizung, tw, licht, kuehlung})
        p[fTotal][std::size_t(c)] = p[f][std::size_t(c)] + p[aux][std::size_t(c)];
    p[fTotal][lueftung] = r.Versorgung->VentilationFinalEnergy();
    p[aux][lueftung] = r.Versorgung->VentilationAuxiliary();
    kette(reg, [](k18599::P58ResultsEnergy& e) { return e.Reg(); });
    kette(g, [](k18599::P58ResultsEnergy& e) { return e.G(); });
    kette(outg, [](k18599::P58ResultsEnergy& e) { return e.Outg(); });
    kette(s, [](k18599::P58ResultsEnergy& e) { return e.S(); });
    kette(D, [](k18599::P58ResultsEnergy& e) { return e.D(); });
    kette(ce, [](k18599::P58ResultsEnergy& e) { return e.Ce(); });
    kette(b, [](k18599::P58ResultsEnergy& e) { return e.B(); });
    // Lighting has no storage, distribution or transfer values here, so outg and b repeat its
    // f_total, which the loop above must have formed.
    p[outg][licht] = p[fTotal][licht];
    p[b][licht] = p[fTotal][licht];
    p[reg][kuehlung] = k.GetEnergy(0).Reg() + k.GetEnergy(1).Reg();
    p[outg][kuehlung] = k.GetEnergy(0).Outg() + k.GetEnergy(1).Outg() + k.GetEnergy(2).Outg();
    p[s][kuehlung] = k.GetEnergy(0).S() + k.GetEnergy(1).S();
    p[D][kuehlung] = k.GetEnergy(2).D();
    p[ce][kuehlung] = k.GetEnergy(2).Ce();
    p[b][kuehlung] = k.GetEnergy(0).B() + k.GetEnergy(1).B() + k.GetEnergy(2).B();
    return p;
}

void WriteProcessAreaSummary(TfrmAusgabe& a, const TNwgProzessbereiche& p, qint64 blockId, int zoneId)
{
    a.TAddB(Q("Zusammenfassung nach Prozessbereichen:\r"));
    a.InsertFragment(Q("epb"));
    FragmentTabelle(a, {}, Q("EPBT0x"), Name("EPBT0_", blockId, QString::number(zoneId)));
    for (std::size_t row = 0; row < p.size(); ++row) {
        // The total of a row adds the unrounded values.
        float summe = 0;
        for (std::size_t c = 0; c < 5; ++c) {
            // The offsets skip the label column and the heading rows: p[0][0] goes to column 1,
            // row 5, and p[9][4] to column 5, row 14.
            Zahl(a, int(c) + 1, int(row) + 5, "%.0n", p[row][c]);
            summe += p[row][c];
        }
        Zahl(a, 6, int(row) + 5, "%.0n", summe);
    }
    a.GotoTableEnd(true);
}

void WriteNwgZonenabschnitte(const TNwgZonenaufruf& c)
{
    TfrmAusgabe& a = c.Ausgabe;
    const bool referenz = c.Modus == ZoneLoopMode::Reference;
    const TBKZonen zonen(c.Gebaeude);
    // The zone is read from two places: z holds the envelope and month data found by the zone's
    // ID, r the energy results of the systems. The flags that choose the sections come from the
    // zone header k.
    const TBKZonendaten z = zonen.Daten(c.Zone.ID());
    const TZonenLauf l{a, 0, c.BlockID, zonen, a.Tabelle(QStringLiteral("ZonenTabelle")), referenz};
    const TNwgZonenergebnisse r = c.View.Zonenergebnisse(c.Zone);
    const TNwgZonenkopf& k = c.Kopf;

    // Comes before the branch because an unconditioned zone gets these tables too.
    WriteZoneTransmissionTables(l, z, c.BlockID);
    if (k.Unkonditioniert) {
        WriteUnkonditioniert(l, z, c.ZoneID);
    } else {
        if (k.Beheizt) {
            WriteZoneHeatTransferSummary(l, z, c.BlockID);
            WriteZoneHeatingBalance(l, z, c.BlockID, c.ZoneID);
        }
        // This flag adds only spacing. Whether the cooling balance is printed is decided inside
        // the call by z.Gekuehlt.
        if (k.Gekuehlt)
            a.TAddX();
        WriteZoneCoolingBalance(l, z, c.BlockID, c.ZoneID);
        a.TAddX();
        a.SetTabStops({9}, {tkLeft});
        if (k.Belueftet && !referenz)
            WriteZoneVentilation(a, NwgLueftung(r), a.Projekt.Modus == modeGEG, c.BlockID, c.ZoneID);
    }
    // The dwelling area and the heater kind are not filled and stay 0, so a variant's zone prints
    // the correction factor 1.00.
    TNwgWarmwasser w;
    w.Qwb = float(k.Qwb);
    w.Qlb = r.Beleuchtung->NetEnergy();
    w.Beleuchtungsbereiche = k.Beleuchtungsbereiche;
    // An unconditioned zone loses the hot water lines through the flag but keeps its lighting
    // line. The process summary follows for every zone.
    WriteZoneDHWAndLighting(a, w, !k.Unkonditioniert, referenz);
    WriteProcessAreaSummary(a, NwgProzessbereiche(r), c.BlockID, c.ZoneID);
}

void RegisterNwgZonenabschnitte() { SetNwgZonenabschnitte(WriteNwgZonenabschnitte); }
