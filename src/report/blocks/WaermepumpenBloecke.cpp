/*
 * Turns the kernel's heat-pump results into report lines and tables. In the two blocks with test
 * points, these go from the generator through PruefpunktRaster, which arranges them as a grid, to
 * WritePruefpunktTabelle, which lays the grid out; the tab stops for the value lines are set
 * afterwards. The caption constants give a figure the same wording and number format in the blocks
 * that share it. Generator values are read only after the type's lines are written, so a failing
 * read leaves those in the report. No state is kept between calls, and the order of the calls is
 * the order of the text.
 */
#include "report/blocks/WaermepumpenBloecke.h"

#include "report/blocks/ErzeugerBloecke.h"

#include <algorithm>
#include <cmath>

namespace {

// The literals hold umlauts and signs such as the degree sign in UTF-8, so they have to be decoded
// as such.
QString U(const char* s) { return QString::fromUtf8(s); }

// The carrier's name put into a line's "%s"; a "%" of the name stays a character.
QString MitName(const char* format, const QString& name)
{
    // The name is escaped before it is inserted; escaping the finished line would also destroy its
    // "%.2f". A name "Mix 50%" goes in as "Mix 50%%" and is printed with one sign again when the
    // value is formatted.
    QString n = name;
    n.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return U(format).replace(QStringLiteral("%s"), n);
}

// The captions of the operating modes 0 to 5.
QString Betriebsartname(int modus)
{
    // The position in the array is the mode number, so entries must not be reordered.
    static const char* const namen[] = {"Heizung einstufig",     "Heizung min. Leistung",     "Heizung max. Leistung",
                                        "Heizung opt. Leistung", "Heizung Simultanmbetrieb", "Warmwasser"};
    // The range test comes before the array access. An unknown mode is shown as its number, so 7
    // gives "7" instead of reading past the end.
    return modus >= 0 && modus <= 5 ? U(namen[modus]) : QString::number(modus);
}

// Appended unless the list holds it; the order of first appearance is kept.
std::size_t Einordnen(std::vector<int>& liste, int wert)
{
    // The result is the position of the value in the list, which the raster uses as row or column
    // index. With {35, 45}, the value 45 gives 1, while 55 is appended and gives 2.
    const auto it = std::find(liste.begin(), liste.end(), wert);
    if (it != liste.end()) return std::size_t(it - liste.begin());
    liste.push_back(wert);
    return liste.size() - 1;
}

// Fills one centred cell without a border. Column and row count from 0, and in a row with merged
// cells the column is the one that applies after merging. The text is a format string, so a
// literal percent sign would have to be doubled.
void Zelle(TfrmAusgabe& a, int col, int row, const QString& fmt, const TFmtArgs& args = {})
{
    a.MoveToCell(col, row);
    a.SetCellAlignment(paralCenter);
    a.SetCellBorder(col, row, false);
    a.TAddF(fmt, args);
}

// The type's test-bench line and its hydraulic lines (steps 1 and 2 of the electric heat pump).
void HydraulikZeilen(TfrmAusgabe& a, const TBKWaermepumpentyp& t)
{
    // Source kind 1 gets none of these lines, not even the recovery share at the end. Kind 0 gets
    // the secondary side only, and the other kinds get both sides.
    if (t.Quellenart == 1) return;
    const bool quelle = t.Quellenart != 0;
    if (quelle) TAddWert(a, U("Druckabfall der Primärseite (Wärmequelle) |SDp|Dp|Dr|Di|Dm:\t%.0n kPa\r"), t.DruckPrimaer);
    TAddWert(a, U("Druckabfall der Sekundärseite (Wärmesenke) |SDp|Ds|De|Dk:\t%.0n kPa\r"), t.DruckSekundaer);
    if (quelle) TAddWert(a, U("Volumenstrom der Primärseite (Wärmequelle) V|Dp|Dr|Di|Dm:\t%.0n m³/h\r"), t.VolumenPrimaer);
    TAddWert(a, U("Volumenstrom der Sekundärseite (Wärmesenke) V|Ds|De|Dk:\t%.0n m³/h\r"), t.VolumenSekundaer);
    // The pump power is multiplied by 1000 to match the W of the caption: 0.12 is written as 120.
    // The secondary circuit below is treated alike.
    if (quelle)
        TAddWert(a, U("Leistungsbedarf des Primärkreises (Wärmequelle) P|Dp|Dr|Di|Dm|D,|Da|Du|Dx:\t%.0n W\r"),
                 double(t.PumpePrimaer) * 1000);
    TAddWert(a, U("Leistungsbedarf des Sekundärkreises (Wärmesenke) P|Ds|De|Dk|D,|Da|Du|Dx:\t%.0n W\r"),
             double(t.PumpeSekundaer) * 1000);
    // This line depends on the drive and not on the source, so it also appears for source kind 0.
    if (t.Antriebsart == 1)
        TAddWert(a, U("zurückgewonnener Anteil des Eingangsbrennstoffs an den Erzeuger p|Dr|Dd|D,|Dm|Do|Dt:\t%.2f\r"),
                 t.Rueckgewinnung);
}

// One table per operating mode of the generator, then one right tab stop at 16 cm.
void Pruefpunkttabellen(TfrmAusgabe& a, const TBKObjekt& erzeuger, const TBKWaermepumpentyp& t)
{
    // A mode without test points is skipped; its table would consist of headings only.
    for (const TBKBetriebsart& b : erzeuger.Pruefpunkte())
        if (!b.Punkte.empty()) WritePruefpunktTabelle(a, b, t.RelativeLeistung);
    // The stops are set even if no table was written, because the value lines that follow separate
    // caption and figure by a tab.
    a.SetTabStops({16.0}, {tkRight});
}

const char* const kNennleistung = "Nennwärmeleistung (bei Prüfpunkt mit rel. Heizleistung = 1,0) Q|Dn:\t%.1f kW\r";
const char* const kHeizgrenze = "Heizgrenztemperatur |SJ|Dt:\t%.1f °C\r";
const char* const kEinsatzgrenze = "Einsatzgrenze (Abschalttemperatur) der Wärmepumpe |SJ|Dl|Dt|Dc:\t%.1f °C\r";
const char* const kBivalenz = "Bivalenztemperatur |SJ|Db|Dp:\t%.1f °C\r";
const char* const kMaxVorlauf = "max. Vorlauftemperatur der Wärmepumpe |SJ|DV|DL|D,|Dm|Da|Dx|D,|DH|DP:\t%.0n °C\r";
const char* const kSPFw = "Jahresarbeitszahl der Wärmepumpe - TW SPF|Dw:\t%.2f\r";
const char* const kSPFh = "Jahresarbeitszahl der Wärmepumpe - Heizung SPF|Dh:\t%.2f\r";
const char* const kGesamtTW = "Erzeugernutzwärmeabgabe Gesamt TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r";
const char* const kGesamtH = "Erzeugernutzwärmeabgabe Gesamt H Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r";
const char* const kWPTW = "Erzeugernutzwärmeabgabe Wärmepumpe TW Q|Dw|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r";
const char* const kWPH = "Erzeugernutzwärmeabgabe Wärmepumpe  H Q|Dh|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r";
const char* const kZusatzTW = "Erzeugernutzwärmeabgabe Zusatzheizung TW Q|Dw|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r";
const char* const kZusatzH = "Erzeugernutzwärmeabgabe Zusatzheizung H Q|Dh|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r";
const char* const kEndH = "Endenergiebedarf H Q|Dh,|Df:\t%.0n kWh/a\r";
const char* const kEndTW = "Endenergiebedarf TW Q|Dw,|Df:\t%.0n kWh/a\r";
// Holds a "%s" beside the number format, so it has to go through MitName; U alone would leave the
// name's placeholder in the line.
const char* const kFp = "Primärenergiefaktor %s f|Dp:\t%.2f\r";

// The four temperature limits in the order shared by WriteHeatPumpBlock and
// WriteHeatPumpHeatingBlock. WriteDHWHeatPumpLines writes only the last of them, using its caption
// directly.
void Temperaturzeilen(TfrmAusgabe& a, const TBKWaermepumpenwerte& w)
{
    TAddWert(a, U(kHeizgrenze), w.Heizgrenze);
    TAddWert(a, U(kEinsatzgrenze), w.Einsatzgrenze);
    TAddWert(a, U(kBivalenz), w.Bivalenz);
    TAddWert(a, U(kMaxVorlauf), w.MaxVorlauf);
}

// Coverage is stored as a fraction, so 0.85 becomes 85 in a column headed with percent.
TfMonthlyValues Prozent(const TBKMonatswert& w) { return Monate(w, 100.0f); }

// Q_BU + the heat pump's electricity of each month.
TfMonthlyValues Summe(const TBKMonatswert& x, const TBKMonatswert& y)
{
    TfMonthlyValues m{};
    for (int i = 0; i < 12; ++i) m[std::size_t(i)] = x.Item(i) + y.Item(i);
    return m;
}

}  // namespace

int RundeHalbGerade(double grad)
{
    // Rounding down with floor keeps the remainder between 0 and 1 for negative temperatures too.
    // For -2.5 the lower degree is -3 and the remainder 0.5; -3 is odd, so the result is -2. The
    // value must be finite and fit into an int.
    const double unten = std::floor(grad);
    const double rest = grad - unten;
    if (rest > 0.5) return int(unten) + 1;
    if (rest < 0.5) return int(unten);
    // Reached for a remainder of exactly one half. The lower degree is kept if it is even,
    // otherwise the next one up is even. Comparing with 0 also works for negative numbers, where
    // fmod gives -1 for odd values.
    return std::fmod(unten, 2.0) == 0 ? int(unten) : int(unten) + 1;
}

TPruefpunktRaster PruefpunktRaster(const TBKBetriebsart& betriebsart)
{
    TPruefpunktRaster r;
    struct TLage {
        std::size_t quelle, senke;
    };
    // Remembers the grid position of each point, in step with betriebsart.Punkte. The grid can be
    // sized only when all temperatures are known, hence the two passes.
    std::vector<TLage> lagen;
    lagen.reserve(betriebsart.Punkte.size());
    for (const TBKPruefpunkt& p : betriebsart.Punkte) {
        // Temperatures are compared after rounding, so sinks of 34.6 and 35.2 °C share the column
        // for 35.
        const std::size_t senke = Einordnen(r.Senken, RundeHalbGerade(p.Senke));
        const std::size_t quelle = Einordnen(r.Quellen, RundeHalbGerade(p.Quelle));
        lagen.push_back({quelle, senke});
    }
    // Every cell starts with zeros. Points with source/sink 2/35, 7/35 and 2/45 give a grid of two
    // by two in which the pair 7/45 stays at 0.
    r.Werte.assign(r.Quellen.size(), std::vector<std::pair<double, double>>(r.Senken.size(), {0.0, 0.0}));
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const TBKPruefpunkt& p = betriebsart.Punkte[i];
        r.Werte[lagen[i].quelle][lagen[i].senke] = {double(p.Wert1), double(p.Wert2)};
    }
    return r;
}

QList<double> PruefpunktBreiten(int spalten)
{
    QList<double> b{2.2};
    // The first column holds the source temperatures and is not counted; the lower bound of 0
    // covers a column count of 0.
    const int werte = std::max(spalten - 1, 0);
    // Up to five sinks fit the 1,6 cm columns; beyond that all value columns share the rest.
    const double breite = werte > 10 ? (17.0 - 2.2) / werte : 1.6;
    // At least ten value widths are returned, even for a narrower table: 5 columns still give a
    // list of 11 entries.
    for (int i = 0; i < std::max(werte, 10); ++i) b << breite;
    return b;
}

void WritePruefpunktTabelle(TfrmAusgabe& a, const TBKBetriebsart& betriebsart, bool relativ)
{
    const TPruefpunktRaster r = PruefpunktRaster(betriebsart);
    const int senken = int(r.Senken.size()), quellen = int(r.Quellen.size());
    // Each sink takes two columns beside the source column, and four heading rows stand above the
    // sources. Two sinks and three sources make a table of 5 columns and 7 rows.
    const int spalten = 2 * senken + 1;
    const bool tw = betriebsart.Modus == 5;
    const QString basis = QStringLiteral("COP") + QString::fromStdString(betriebsart.Name);
    // The plain name is used as long as the document has no such table; a repeated mode name gets
    // a unique one instead, so table names do not clash.
    const QString name = a.Doc.FindTable(basis) >= 0 ? a.UniqueTableName(basis) : basis;
    a.CreateTable(name, spalten, quellen + 4, PruefpunktBreiten(spalten), false);

    a.MergeRow(0);
    a.MoveToCell(0, 0);
    a.TAddF(QStringLiteral("COP für %s\n"), {Betriebsartname(betriebsart.Modus)});

    // Joins the cells above the value columns into one by merging repeatedly at the same place.
    // Two sinks have four cells there and need three merges.
    for (int i = 1; i < 2 * senken; ++i) a.MergeCell(1, 1);
    Zelle(a, 1, 1, QStringLiteral("Senkentemperatur"));
    Zelle(a, 0, 3, QStringLiteral("Quellen-\ntemperatur"));

    // Works from right to left, because a merge shifts the cells to its right and would spoil the
    // column numbers still to come.
    for (int s = senken - 1; s >= 0; --s) a.MergeCell(2 * s + 1, 2);
    const QString cop = tw ? QStringLiteral("COP|Dw|D,|Dt") : QStringLiteral("COP");
    // The hot-water mode is tested first, so relativ has no effect on it; it only chooses between
    // the two heating captions.
    const QString leistung = tw ? QStringLiteral("P|Ds|D,|DP|D0 [W]")
                                : (relativ ? QStringLiteral("|SF|Dg|D,|Dr|De|Dl") : QStringLiteral("|SF|Dg [kW]"));
    for (int s = 0; s < senken; ++s) {
        // Row 2 has one merged cell per sink and is addressed by s + 1, whereas the unmerged row 3
        // still counts two columns per sink. For the second sink these are column 2 and columns 3
        // and 4.
        Zelle(a, s + 1, 2, U("%d °C"), {qint64(r.Senken[std::size_t(s)])});
        Zelle(a, 2 * s + 1, 3, cop);
        Zelle(a, 2 * s + 2, 3, leistung);
    }
    for (int q = 0; q < quellen; ++q) Zelle(a, 0, q + 4, U("%d °C"), {qint64(r.Quellen[std::size_t(q)])});
    // The second value is whole watts for hot water, but kW or a ratio for heating, which needs
    // the decimals.
    const QString zweiter = tw ? QStringLiteral("%.0f") : QStringLiteral("%.3f");
    for (int s = 0; s < senken; ++s)
        for (int q = 0; q < quellen; ++q) {
            // A pair without a test point is not left blank but printed with its zeros.
            const auto& w = r.Werte[std::size_t(q)][std::size_t(s)];
            Zelle(a, 2 * s + 1, q + 4, QStringLiteral("%.3f"), {w.first});
            Zelle(a, 2 * s + 2, q + 4, zweiter, {w.second});
        }
    // Leaves the table, so that the next table or line is not written into its last cell.
    a.GotoTableEnd(true);
}

void WriteHeatPumpBlock(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKWaermepumpentyp t = typ.Waermepumpentyp();
    TAddWert(a, U("Temperaturdifferenz bei der Prüfstandsmessung |SD|SJ|DM:\t%.1f K\r"), t.PruefTemperaturdifferenz);
    HydraulikZeilen(a, t);
    Pruefpunkttabellen(a, erzeuger, t);

    // Read after the test-point tables, so these are already in the report if the generator's
    // results cannot be read.
    const TBKWaermepumpenwerte w = erzeuger.Waermepumpenwerte();
    TAddWert(a, U(kNennleistung), w.Nennleistung);
    Temperaturzeilen(a, w);
    TAddWert(a, U(kSPFw), w.SPFTW.Jahr());
    TAddWert(a, U(kSPFh), w.SPFHeizung.Jahr());
    TAddWert(a, U(kGesamtTW), w.WaermeTW);
    TAddWert(a, U(kGesamtH), w.WaermeHeizung);
    TAddWert(a, U(kWPTW), w.WPTW.Jahr());
    TAddWert(a, U(kWPH), w.WPHeizung.Jahr());
    TAddWert(a, U(kZusatzTW), w.ZusatzTW.Jahr());
    TAddWert(a, U(kZusatzH), w.ZusatzHeizung.Jahr());
    TAddWert(a, U(kEndH), w.EndenergieHeizung.Jahr());
    TAddWert(a, U(kEndTW), w.EndenergieTW.Jahr());
    const TErzeugerTraeger tr = ErzeugerTraeger(a, erzeuger);
    TAddWert(a, MitName(kFp, tr.Name), tr.fp);

    // The monthly columns use the same copy of the results as the annual lines; only the two
    // coverages are scaled to percent.
    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {{QStringLiteral("SPF|Dh"), QStringLiteral("-"), 2.0, 1, 2, false, Monate(w.SPFHeizung)},
                           {QStringLiteral("SPF|Dw"), QStringLiteral("-"), 2.0, 1, 2, false, Monate(w.SPFTW)},
                           {QStringLiteral("Deckung H"), QStringLiteral("%"), 2.0, 1, 1, false, Prozent(w.DeckungHeizung)},
                           {QStringLiteral("Deckung TW"), QStringLiteral("%"), 2.0, 1, 1, false, Prozent(w.DeckungTW)},
                           {QStringLiteral("Q|Dh|D,|Df"), QStringLiteral("kWh"), 2.0, 1, 0, true, Monate(w.EndenergieHeizung)},
                           {QStringLiteral("Q|Dw|D,|Df"), QStringLiteral("kWh"), 2.0, 1, 0, true, Monate(w.EndenergieTW)},
                           {QStringLiteral("W|Dg|De|Dn"), QStringLiteral("kWh"), 2.0, 1, 0, true, Monate(w.Hilfsenergie)}});
}

void WriteHeatPumpHeatingBlock(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKWaermepumpentyp t = typ.Waermepumpentyp();
    TAddWert(a, U("Temperaturdifferenz bei der Prüfstandsmessung |SD|SJ|DM:\t%.1f K\r"), t.PruefTemperaturdifferenz);
    // The hydraulic lines of WriteHeatPumpBlock are not written here; the tables follow the
    // temperature difference directly.
    Pruefpunkttabellen(a, erzeuger, t);

    const TBKWaermepumpenwerte w = erzeuger.Waermepumpenwerte();
    TAddWert(a, U("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    Temperaturzeilen(a, w);
    TAddWert(a, U(kSPFh), w.SPFHeizung.Jahr());
    TAddWert(a, U(kGesamtH), w.WaermeHeizung);
    // The heat pump's share is derived from total heat and annual coverage instead of being read
    // from WPHeizung: 10000 kWh/a at a coverage of 0.95 give 9500 kWh/a.
    TAddWert(a, U(kWPH), double(w.WaermeHeizung) * double(w.DeckungHeizung.Jahr()));
    TAddWert(a, U(kZusatzH), w.ZusatzHeizung.Jahr());
    TAddWert(a, U(kEndH), w.EndenergieHeizung.Jahr());
    const TErzeugerTraeger tr = ErzeugerTraeger(a, erzeuger);
    TAddWert(a, MitName(kFp, tr.Name), tr.fp);

    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {{QStringLiteral("F|DC"), QStringLiteral("-"), 2.0, 1, 3, false, Monate(w.FaktorC)},
                           {QStringLiteral("F|DP|Di|Dn|Dt"), QStringLiteral("-"), 2.0, 1, 3, false, Monate(w.FaktorPInt)},
                           {QStringLiteral("SPF|Dh"), QStringLiteral("-"), 2.0, 1, 2, false, Monate(w.SPFHeizung)},
                           {QStringLiteral("Deckung H"), QStringLiteral("%"), 2.0, 1, 1, false, Prozent(w.DeckungHeizung)},
                           {QStringLiteral("Q|Dh|D,|Df"), QStringLiteral("kWh"), 2.0, 1, 0, true, Monate(w.EndenergieHeizung)},
                           {QStringLiteral("W|Dg|De|Dn"), QStringLiteral("kWh"), 2.0, 1, 0, true, Monate(w.Hilfsenergie)}});
}

void WriteExhaustAirHeatPump(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKWaermepumpenwerte w = erzeuger.Waermepumpenwerte();
    TAddWert(a, U(kGesamtTW), w.WaermeTW);
    TAddWert(a, U(kGesamtH), w.WaermeHeizung);
    TAddWert(a, U(kWPTW), w.WPTW.Jahr());
    TAddWert(a, U(kWPH), w.WPHeizung.Jahr());
    TAddWert(a, U(kZusatzTW), w.ZusatzTW.Jahr());
    TAddWert(a, U(kZusatzH), w.ZusatzHeizung.Jahr());
    // Final energy is the backup heater's heat plus the heat pump's electricity, so 800 and 1200
    // kWh/a give 2000. The monthly columns form the same sum through Summe, and both places have
    // to change together.
    TAddWert(a, U(kEndH), double(w.ZusatzHeizung.Jahr()) + double(w.StromHeizung.Jahr()));
    TAddWert(a, U(kEndTW), double(w.ZusatzTW.Jahr()) + double(w.StromTW.Jahr()));
    const TErzeugerTraeger tr = ErzeugerTraeger(a, erzeuger);
    TAddWert(a, MitName("Primärenergiefaktor des eingesetzten Energieträgers (%s) f|Dp:\t%.2f\r", tr.Name), tr.fp);

    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {{QStringLiteral("F|DP"), QStringLiteral("-"), 1.5, 1, 3, false, Monate(w.FaktorP)},
                           {QStringLiteral("F|DP|Di|Dn|Dt"), QStringLiteral("-"), 1.5, 1, 3, false, Monate(w.FaktorPInt)},
                           {QStringLiteral("Deckung H"), QStringLiteral("%"), 1.5, 1, 1, false, Prozent(w.DeckungHeizung)},
                           {QStringLiteral("Deckung TW"), QStringLiteral("%"), 1.5, 1, 1, false, Prozent(w.DeckungTW)},
                           {QStringLiteral("Q|Dh|D,|Df"), QStringLiteral("kWh"), 1.5, 1, 0, true, Summe(w.ZusatzHeizung, w.StromHeizung)},
                           {QStringLiteral("Q|Dw|D,|Df"), QStringLiteral("kWh"), 1.5, 1, 0, true, Summe(w.ZusatzTW, w.StromTW)},
                           {QStringLiteral("Q|Dh|D,|Dr|De|Dg"), QStringLiteral("kWh"), 1.5, 1, 0, true, Monate(w.UmweltHeizung)},
                           {QStringLiteral("Q|Dw|D,|Dr|De|Dg"), QStringLiteral("kWh"), 1.5, 1, 0, true, Monate(w.UmweltTW)}});
}

void WriteDHWHeatPumpLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ, int subTyp)
{
    TfrmAusgabe& a = k.Ausgabe;
    // For other subtypes typ is not read at all, and the block starts with the maximum flow
    // temperature.
    if (subTyp == 12 || subTyp == 13 || subTyp == 14) {
        const TBKWaermepumpentyp t = typ.Waermepumpentyp();
        TAddWert(a, U("Temperaturdifferenz bei der Prüfstandsmessung |SD|SJ|DM:\t%.1f K\r"), t.PruefTemperaturdifferenz);
        TAddWert(a, U("Druckabfall der Primärseite (Wärmequelle) |SDp|Dp|Dr|Di|Dm:\t%.0n kPa\r"), t.DruckPrimaer);
        TAddWert(a, U("Volumenstrom der Primärseite (Wärmequelle) V|Dp|Dr|Di|Dm:\t%.0n m³/h\r"), t.VolumenPrimaer);
        TAddWert(a, U("Leistungsbedarf des Primärkreises (Wärmequelle) P|Dp|Dr|Di|Dm|D,|Da|Du|Dx:\t%.0n W\r"),
                 double(t.PumpePrimaer) * 1000);
    }
    const TBKWaermepumpenwerte w = erzeuger.Waermepumpenwerte();
    TAddWert(a, U(kMaxVorlauf), w.MaxVorlauf);
    TAddWert(a, U(kGesamtTW), w.WaermeTW);
    TAddWert(a, U(kWPTW), w.WPTW.Jahr());
    TAddWert(a, U(kZusatzTW), w.ZusatzTW.Jahr());
    TAddWert(a, U(kSPFw), w.SPFTW.Jahr());
    // The factor is taken directly from the building's carrier. The line does not name the
    // carrier, so U is enough and MitName is not needed.
    TAddWert(a, U("Primärenergiefaktor f|Dp\t%.2f\r"),
             k.Gebaeude.Energietraeger(erzeuger.Energietraeger()).Primaerenergiefaktor());
}
