/*
 * Fills the zone tables of the report from the kernel data. FragmentTabelle puts a prepared table
 * into the document and names it, cells are then written by column and row, and GotoTableEnd
 * leaves the table so that text can follow. In the envelope, ground and solar tables Randtext
 * decides which elements get a row, and r counts on to the next free row. TZonenLauf carries the
 * document, the kernel zones and the zone table through the calls, and its flag Referenz switches
 * the rules for the reference building.
 */
#include "report/sections/zonen/ZonenTabellen.h"

#include "report/Ausgabe.h"
#include "report/blocks/BlockRahmen.h"

#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
QString S(const std::string& text) { return QString::fromStdString(text); }

constexpr std::array<int, 12> Monatstage = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void Zahl(TfrmAusgabe& a, int col, int row, const char* format, double v)
{
    a.MoveToCell(col, row);
    a.TAddF(Q(format), {FmtArg(v)});
}

// A quotient cell: "-" where it is undefined.
void Quotientzelle(TfrmAusgabe& a, int col, int row, const char* format, double z, double n)
{
    a.MoveToCell(col, row);
    TAddWert(a, Q(format), Quotient(z, n));
}

void Text(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd2(text);
}

// A negative colA leaves out the area, as the solar table does. Column 7 is that table's sum
// column and prints whole numbers; the other tables print two decimals. It also leaves the table,
// so it has to be the last call for one.
void Gesamtzeile(TfrmAusgabe& a, int row, int colA, double flaeche, int colH, double h)
{
    a.SetTableRowTopLine(row, true);
    Text(a, 0, row, Q("Gesamt"));
    if (colA >= 0)
        Zahl(a, colA, row, "%.2n", flaeche);
    Zahl(a, colH, row, colH == 7 ? "%.0n" : "%.2n", h);
    a.GotoTableEnd(true);
}

// The row of the zone table with the ID, without moving its cursor.
QString ZonenName(TMemTable& t, int id)
{
    // An empty result makes Randtext fall back to "-". The cursor must stay put because Randtext
    // runs inside FuerJedeZone, while that loop is still stepping through the same table.
    if (!t.Active() || t.FieldIndex(QStringLiteral("ID")) < 0)
        return {};
    const TRowId row = t.Lookup(QStringLiteral("ID"), {id});
    return row == NoRow ? QString() : t.Store().RowRef(row).Value(QStringLiteral("Bezeichnung")).toString();
}

// The windows of an element below its row: "enthaltene Fenster:" first, then name, area and,
// where asked, U; their areas are added to flaeche.
template <typename Z>
int Fensterzeilen(TfrmAusgabe& a, const TBKBauteil& e, int r, Z& flaeche, bool mitU)
{
    // r comes in as the free row and goes out as the next one. Two windows from row 4 on put the
    // label in 4 and the windows in 5 and 6, and return 7; without windows r comes back unchanged.
    for (std::size_t j = 0; j < e.Fenster.size(); ++j) {
        if (j == 0) {
            Text(a, 0, r, Q("   enthaltene Fenster:"));
            a.InsertRow(++r);
        }
        const TBKFenster& f = e.Fenster[j];
        Text(a, 0, r, Q("   ") + S(f.Name));
        Zahl(a, 2, r, "%.2n", f.Flaeche);
        if (mitU)
            Zahl(a, 3, r, "%.3n", f.U);
        flaeche += f.Flaeche;
        a.InsertRow(++r);
    }
    return r;
}

}  // namespace

int Fensterzeilen(TfrmAusgabe& a, const TBKBauteil& e, int r, float& flaeche)
{
    return Fensterzeilen<float>(a, e, r, flaeche, true);
}

TBKZonen ZonenDesGebaeudes(TfrmAusgabe& a, int variante, bool referenz)
{
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    return TBKZonen(calc ? calc->KernelBuilding(variante, referenz) : nullptr);
}

void FuerJedeZone(TMemTable& t, const std::function<void(int, const QString&)>& zone)
{
    // The callback must leave the cursor of t where it is. With the IDs 0, 1, 2, 3, 4, 7, 2 it is
    // called for 4, 7 and the last 2, since the limit is not tested again after the first zone.
    t.First();
    while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() < 4)
        t.Next();
    for (; !t.Eof(); t.Next())
        zone(t.FieldByName(QStringLiteral("ID")).AsInteger(), t.FieldByName(QStringLiteral("Bezeichnung")).AsString());
}

void ZonenEnde(TfrmAusgabe& a)
{
    if (Settings().Bool(eixZoneNewPage)) {
        a.InsertPageBreak();
        a.LastPageBreak = true;
    } else {
        a.TAddX();
        a.TAddX();
    }
    a.IncGauge(10000 / std::max(1, a.BGaugeInc));
}

QString FragmentTabelle(TfrmAusgabe& a, const QString& fragment, const QString& platzhalter, const QString& name)
{
    // An empty fragment means the table is already in the document: WriteBilanz inserts one
    // fragment holding three tables and then names them one by one.
    if (!fragment.isEmpty())
        a.InsertFragment(fragment);
    // Kernel names of zones can repeat: a name that is taken gets the document's counter.
    const QString neu = a.Doc.FindTable(name) >= 0 ? a.UniqueTableName(name) : name;
    // The move needs the placeholder name that the fragment brought in, so it comes after the
    // insertion. Renaming frees the placeholder for the next zone's fragment.
    a.MoveToTable(platzhalter, neu);
    return neu;
}

std::optional<QString> Randtext(const TZonenLauf& l, const TBKBauteil& e, TRandRegel regel)
{
    if (e.Randbedingung == 1) {
        // Under rrHuelle the factor Fx decides, with a small tolerance below 1: 0.5 gives
        // "Unbeheizt (extern)", 1.0 gives "Außenluft". The other rules go by Erdreichfall instead.
        if (regel == rrHuelle)
            return e.Fx < 0.99999f ? Q("Unbeheizt (extern)") : Q("Außenluft");
        return e.Erdreichfall < 2 ? Q("Außenluft") : Q("Unbeheizt (extern)");
    }
    if (e.Randbedingung == 3)
        return Q("Erdreich");
    if (regel == rrErdreich)
        return std::nullopt;
    // Without a neighbour the envelope and solar rules still give a text, while the reference
    // building names condition 2 and drops the rest.
    if (e.Nachbarzone.empty()) {
        if (regel != rrReferenz)
            return Q("Beheizt (extern)");
        if (e.Randbedingung == 2)
            return Q("Unbeheizt (extern)");
        return std::nullopt;
    }
    // The reference building omits elements towards an unconditioned neighbour, so they are
    // missing from its sums as well.
    if (l.Zonen.Hat(e.Nachbarzone)) {
        if (regel == rrReferenz && l.Zonen.Daten(e.Nachbarzone).Unkonditioniert)
            return std::nullopt;
        return S(l.Zonen.Name(e.Nachbarzone));
    }
    // A neighbour zone that is gone: the boundary rows (IDs 0 to 3) keep their names, any
    // other zone prints "-".
    const QString id = S(e.Nachbarzone);
    // ok stays false without the prefix, and toInt clears it for text that is no number. "z_2"
    // looks up row 2, while "z_7" and "abc" end at "-".
    bool ok = false;
    const int n = id.startsWith(QLatin1String("z_")) ? id.mid(2).toInt(&ok) : -1;
    if (ok && n >= 0 && n <= 3) {
        const QString name = ZonenName(l.ZonenTabelle, n);
        if (!name.isEmpty())
            return name;
    }
    return Q("-");
}

TBauteilTabellen WriteTransmissionstabelle(const TZonenLauf& l, const TBKZonendaten& z)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, Q("zbbt1wg"), Q("ZBBT1x"), Q("ZBBT1_%1_%2").arg(l.UniqueID).arg(S(z.Name)));
    TBauteilTabellen out;
    double flaeche = 0;
    // Elements start at row 3. Each is written to r, then InsertRow makes room for what follows,
    // so the total finds its row ready.
    int r = 3;
    for (const TBKBauteil& e : z.Bauteile_) {
        // Ground elements belong to the other table. Outside the reference building an element
        // without heat transfer is skipped too and also makes the ground table due, which can then
        // consist of its total row alone; the reference building keeps such elements as rows.
        if (e.Erdreich || (!l.Referenz && e.H <= 0.0001f)) {
            out.ErdreichFaellig = out.ErdreichFaellig || e.Erdreich || !l.Referenz;
            continue;
        }
        const std::optional<QString> rand = Randtext(l, e, l.Referenz ? rrReferenz : rrHuelle);
        if (!rand)
            continue;
        Text(a, 0, r, S(e.Name));
        Text(a, 1, r, *rand);
        Zahl(a, 2, r, "%.2n", e.Flaeche);
        flaeche += e.Flaeche;
        Zahl(a, 3, r, "%.3n", e.U);
        Zahl(a, 4, r, "%.2n", e.Fx);
        // The cell and the sum take H weighted with Fx: 40 W/K at 0.5 count as 20 W/K. An H up to
        // the limit leaves the cell empty and adds nothing.
        if (e.H > 0.001f) {
            Zahl(a, 5, r, "%.2n", double(e.Fx) * e.H);
            out.HSumme += double(e.Fx) * e.H;
        }
        a.InsertRow(++r);
        r = Fensterzeilen(a, e, r, flaeche, true);
    }
    // The reference building takes the surcharge on the area of the written rows.
    const double awb = l.Referenz ? flaeche : z.AWB;
    // The limit keeps the division below away from zero. The surcharge prints as a value per area,
    // so 12 W/K on 240 m² show 0.050. Its area does not join the total, and when the row is left
    // out, HWB is missing from HSumme too.
    if (awb > 0.00001) {
        Text(a, 0, r, Q("Wärmebrückenzuschlag"));
        Text(a, 1, r, Q("Außenluft"));
        Zahl(a, 2, r, "%.2n", awb);
        Zahl(a, 3, r, "%.3n", z.HWB / awb);
        Zahl(a, 4, r, "%.2n", 1.0);
        Zahl(a, 5, r, "%.2n", z.HWB);
        out.HSumme += z.HWB;
        a.InsertRow(++r);
    }
    Gesamtzeile(a, r, 2, flaeche, 5, out.HSumme);
    return out;
}

namespace {

// The ground table; Z is the precision its sums are counted in.
template <typename Z>
Z Erdreichtabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, Q("zbbt1anwg"), Q("ZBBT1ax"), t.Name);
    Z flaeche = 0, h = 0;
    int r = 3;
    for (const TBKBauteil& e : z.Bauteile_) {
        if (!e.Erdreich)
            continue;
        const std::optional<QString> rand = Randtext(l, e, l.Referenz ? rrReferenz : rrErdreich);
        if (!rand)
            continue;
        Text(a, 0, r, S(e.Name));
        Text(a, 1, r, *rand);
        Zahl(a, 2, r, "%.2n", e.Flaeche);
        flaeche += e.Flaeche;
        // An element of area 0 has no specific value: "-" rather than a quotient that is no number.
        Quotientzelle(a, 3, r, "%.3n", e.HErdreich, e.Flaeche);
        Zahl(a, 4, r, "%.2n", e.HErdreich);
        h += e.HErdreich;
        a.InsertRow(++r);
        // Window rows appear here for the reference building only; their areas join the total, but
        // no heat transfer of theirs is added to h.
        if (l.Referenz)
            r = Fensterzeilen(a, e, r, flaeche, t.Nichtwohngebaeude);
    }
    Gesamtzeile(a, r, 2, flaeche, 4, h);
    return h;
}

// The solar table; Z is the precision its sums are counted in.
template <typename Z>
void Solartabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, Q("zbbt2nwg"), Q("ZBBT2x"), t.Name);
    Z summe = 0;
    int r = 3;
    for (const TBKBauteil& e : z.Bauteile_) {
        // Elements without the Solar flag are passed over, except in the reference building, where
        // the windows of every element with a boundary text are listed.
        if (!l.Referenz && !e.Solar)
            continue;
        const std::optional<QString> rand = Randtext(l, e, l.Referenz ? rrReferenz : rrSolar);
        if (!rand)
            continue;
        for (const TBKFenster& f : e.Fenster) {
            Text(a, 0, r, S(f.Name));
            Text(a, 1, r, *rand);
            Zahl(a, 2, r, "%.2n", double(f.Flaeche) * f.FF);
            Zahl(a, 3, r, "%.2n", f.G);
            if ((t.Nichtwohngebaeude || !l.Referenz) && f.Sonnenschutz)
                Zahl(a, 4, r, "%.2n", f.GTot);
            Zahl(a, 5, r, "%.2n", f.FV);
            Zahl(a, 6, r, "%.2n", f.G2);
            // Q_S = 0.024 × A × f × F × Σ d_m × I_m on the element's orientation and tilt, each
            // month's term added in turn.
            Z strahlung = 0;
            // Each step is computed in double and rounded back to Z, so the single precision
            // version rounds twelve times; adding up in double first could change the printed
            // result.
            for (std::size_t m = 0; m < 12; ++m)
                strahlung = Z(double(strahlung) + double(Monatstage[m]) * f.Strahlung[m]);
            // The row shows G and G2, but the gain uses GEff. With 10 m², FF 0.7, GEff 0.5 and a
            // radiation sum of 36500 the result is 3066.
            const double qs = 0.024 * f.Flaeche * f.FF * f.GEff * strahlung;
            Zahl(a, 7, r, "%.0n", qs);
            summe += Z(qs);
            a.InsertRow(++r);
        }
    }
    Gesamtzeile(a, r, -1, 0, 7, summe);
}

}  // namespace

double WriteErdreichtabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t)
{
    return t.Nichtwohngebaeude ? Erdreichtabelle<float>(l, z, t) : Erdreichtabelle<double>(l, z, t);
}

double WriteErdreichtabelle(const TZonenLauf& l, const TBKZonendaten& z)
{
    // The braces build a TZonentabelle with Nichtwohngebaeude left at false, so this path counts
    // its sums in double.
    return WriteErdreichtabelle(l, z, {Q("ZBBT1a_%1_%2").arg(l.UniqueID).arg(S(z.Name))});
}

void WriteSolartabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t)
{
    if (t.Nichtwohngebaeude)
        Solartabelle<float>(l, z, t);
    else
        Solartabelle<double>(l, z, t);
}

void WriteSolartabelle(const TZonenLauf& l, const TBKZonendaten& z)
{
    WriteSolartabelle(l, z, {Q("ZBBT2_%1_%2").arg(l.UniqueID).arg(S(z.Name))});
}

void WriteUnkonditioniert(const TZonenLauf& l, const TBKZonendaten& z, int id)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, Q("zbuc"), Q("ZBUCT0x"), Q("ZBUCT0_%1_%2").arg(l.UniqueID).arg(id));
    for (int m = 0; m < 12; ++m) {
        const int r = 5 + m;
        // If the kernel throws for a month, that month shows "-" and the loop goes on with the
        // next one; other exceptions pass through.
        try {
            const TBKZonenmonat w = l.Zonen.Monat(z.ID, m);
            Zahl(a, 1, r, "%.1n", w.Wert1);
            Zahl(a, 2, r, "%.1n", w.Wert2);
        } catch (const EKernelException&) {
            Text(a, 1, r, Q("-"));
            Text(a, 2, r, Q("-"));
        }
        Text(a, 3, r, Q("-"));
        Text(a, 4, r, Q("-"));
    }
    a.GotoTableEnd(true);
}

void WriteKoeffizienten(const TZonenLauf& l, const TBKZonendaten& z, const QString& name)
{
    TfrmAusgabe& a = l.Ausgabe;
    FragmentTabelle(a, Q("zbbt1bwg"), Q("ZBBT1bx"), name);
    for (int m = 0; m < 12; ++m) {
        TBKZonenmonat w = l.Zonen.Monat(z.ID, m);
        // w is a copy, so the zero stays within this table. Index 1 is column 2, which prints 0.00
        // for a zone without mechanical ventilation.
        if (!z.MechBelueftet)
            w.Koeffizienten[1] = 0;
        for (int c = 1; c <= 9; ++c)
            Zahl(a, c, 4 + m, "%.2n", w.Koeffizienten[std::size_t(c - 1)]);
    }
    a.GotoTableEnd(true);
}

void WriteBilanz(const TZonenLauf& l, const TBKZonendaten& z, int id, bool kuehlung)
{
    TfrmAusgabe& a = l.Ausgabe;
    a.TAddX();
    a.TAddB(kuehlung ? Q("Berechnungen Kühlung:\r") : Q("Berechnungen Heizung:\r"));
    std::array<TBKZonenmonat, 12> monate;
    double tage = 0;
    // The months are read before the first table, because all three tables use them and the
    // balance title needs the total of the usage days.
    for (int m = 0; m < 12; ++m) {
        monate[std::size_t(m)] = l.Zonen.Monat(z.ID, m);
        tage += monate[std::size_t(m)].Nutzungstage;
    }
    // Both parts go into the table names: heating of zone 4 with UniqueID 5 gives ZBCTH0H_5_4,
    // ZBCTH1H_5_4 and ZBCTH2H_5_4.
    const QString art = kuehlung ? QStringLiteral("C") : QStringLiteral("H");
    const QString nr = QStringLiteral("_%1_%2").arg(l.UniqueID).arg(id);
    a.InsertFragment(kuehlung ? Q("zbccwg") : Q("zbcwg"));
    auto titel = [&a](const QString& text) {
        a.MoveToCell(0, 0);
        a.TFastAddF(9, afsBold, Q("%s"), {FmtArg(text)});
    };
    // Returns a reference into w, so w has to outlive its use; the calls below pass elements of
    // monate.
    auto tag = [kuehlung](const TBKZonenmonat& w, bool nutzung) -> const TBKTagesbilanz& {
        if (kuehlung)
            return nutzung ? w.KuehlungN : w.KuehlungNN;
        return nutzung ? w.HeizungN : w.HeizungNN;
    };
    const QString was = kuehlung ? Q("Kühlung") : Q("Heizung");

    // Sinks.
    FragmentTabelle(a, {}, Q("ZBCT0x"), QStringLiteral("ZBCT") + art + QStringLiteral("0") + art + nr);
    titel(Q("Wärmesenken ") + was);
    for (int m = 0; m < 12; ++m) {
        const TBKZonenmonat& w = monate[std::size_t(m)];
        const TBKTagesbilanz &n = tag(w, true), &nn = tag(w, false);
        // Cooling has a fifth partial sink in column 5; heating leaves that column alone. A cell
        // weighs both kinds of day: 100 on 20 usage days and 40 on 11 others give 2440.
        const int teile = kuehlung ? 5 : 4;
        for (int i = 0; i < teile; ++i)
            Zahl(a, 1 + i, 5 + m, "%.0n",
                 Monatswert(n.Senken[std::size_t(i)], w.Nutzungstage, nn.Senken[std::size_t(i)], w.Nichtnutzungstage));
        Zahl(a, 6, 5 + m, "%.0n", Monatswert(n.SenkenGesamt, w.Nutzungstage, nn.SenkenGesamt, w.Nichtnutzungstage));
    }
    a.GotoTableEnd(true);

    // Sources: partial 1 goes last.
    FragmentTabelle(a, {}, Q("ZBCT1x"), QStringLiteral("ZBCT") + art + QStringLiteral("1") + art + nr);
    titel(Q("Wärmequellen ") + was);
    for (int m = 0; m < 12; ++m) {
        const TBKZonenmonat& w = monate[std::size_t(m)];
        const TBKTagesbilanz &n = tag(w, true), &nn = tag(w, false);
        static constexpr int teil[] = {1, 2, 3, 0};
        for (int c = 0; c < 4; ++c)
            Zahl(a, 1 + c, 5 + m, "%.0n",
                 Monatswert(n.Quellen[std::size_t(teil[c])], w.Nutzungstage, nn.Quellen[std::size_t(teil[c])], w.Nichtnutzungstage));
        Zahl(a, 6, 5 + m, "%.0n", Monatswert(n.QuellenGesamt, w.Nutzungstage, nn.QuellenGesamt, w.Nichtnutzungstage));
    }
    a.GotoTableEnd(true);

    // Balance of the usage days.
    FragmentTabelle(a, {}, Q("ZBCT2x"), QStringLiteral("ZBCT") + art + QStringLiteral("2") + art + nr);
    // arg replaces %1 and leaves %.1f alone, since its markers need a digit after the percent
    // sign; FormatText then fills in the days.
    titel(FormatText(Q("Wärmebilanz %1 für die Nutzungszeit (%.1f Tage)").arg(was), {FmtArg(tage)}));
    double senken = 0, quellen = 0, bedarf = 0;
    for (int m = 0; m < 12; ++m) {
        const TBKZonenmonat& w = monate[std::size_t(m)];
        const TBKTagesbilanz& n = tag(w, true);
        const int r = 5 + m;
        // Only usage days count here, unlike in the two tables before: 50 per day on 22 days give
        // 1100. The totals add the unrounded products.
        const double s = double(n.SenkenGesamt) * w.Nutzungstage, q = double(n.QuellenGesamt) * w.Nutzungstage;
        const double b = double(n.Bedarf) * w.Nutzungstage;
        senken += s, quellen += q, bedarf += b;
        // Cooling places Gamma, Parameter2 and Eta one column further right and writes no sinks;
        // columns 2 and 7 are the same in both.
        if (!kuehlung) {
            Zahl(a, 1, r, "%.0n", s);
            Zahl(a, 2, r, "%.0n", q);
            Zahl(a, 3, r, "%.2n", n.Gamma);
            Zahl(a, 4, r, "%.2n", n.Parameter2);
            Zahl(a, 5, r, "%.3n", n.Eta);
        } else {
            Zahl(a, 2, r, "%.0n", q);
            Zahl(a, 4, r, "%.2n", n.Gamma);
            Zahl(a, 5, r, "%.2n", n.Parameter2);
            Zahl(a, 6, r, "%.3n", n.Eta);
        }
        Zahl(a, 7, r, "%.0n", b);
    }
    if (!kuehlung)
        Zahl(a, 1, 17, "%.0n", senken);
    // The months fill rows 5 to 16, so the totals go into row 17.
    Zahl(a, 2, 17, "%.0n", quellen);
    Zahl(a, 7, 17, "%.0n", bedarf);
    a.GotoTableEnd(true);
}

void WriteLueftungUndWarmwasser(const TZonenLauf& l, const TBKZonendaten& z)
{
    TfrmAusgabe& a = l.Ausgabe;
    a.TAddX();
    a.SetTabStops({9.0}, {tkLeft});
    if (z.MechBelueftet) {
        a.TAddB(Q("Berechnungen Lüftung:\r"));
        a.TAddX();
        a.TAddF(Q("Hilfsenergiebedarf Lüftung W|Dr|Dv:\t%.0n kWh/a\r"), {FmtArg(double(z.Wrv))});
        a.TAddX();
    }
    // The same limit as in Zonenfakten, so for a heated zone this block and the remark on hot
    // water demand appear together.
    if (z.Qw > 0.01f) {
        a.TAddB(Q("Berechnungen Warmwasser:\r"));
        a.TAddX();
        a.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {FmtArg(double(z.Qw))});
        a.TAddX();
    }
    a.TAddX();
}
