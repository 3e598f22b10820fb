// Blocks of the system chains on fixture kernel objects (all numbers are test data).
#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "report/WertTabellen.h"

#include <QRegularExpression>
#include <functional>
#include "report/blocks/BlockRahmen.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/KaelteBloecke.h"
#include "report/blocks/LueftungBloecke.h"
#include "report/blocks/Monatstabellen.h"
#include "report/blocks/StromBloecke.h"
#include "report/blocks/TWBloecke.h"
#include "model/Referenztabellen.h"
#include "platform/os/Settings.h"

namespace {

// Fixture for single report blocks. A test fills kernel objects in f, obtains a block context over
// them with Kontext(), calls one block and reads the lines and tables it left in a->Doc. Tests
// with several cases replace a->Doc in between but keep the output itself, so its table counter
// runs on.
class SystemBloeckeTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    // Owns the kernel objects. The references its builder calls return are used to change values
    // after a context has been made.
    TBerichtKernelFixture f;
    QStringList mitMonatswerten;  // identities whose systems row asks for monthly values

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
    }
    // The variant number, 2 by default, ends up in the table names, as in "tab_circH_7_2". The
    // callback looks into mitMonatswerten when it is called, so a later change to the list also
    // affects a context that already exists.
    TBlockKontext Kontext(int aktiveVariante = 2)
    {
        TBlockKontext k{*a, f.View(), {}, aktiveVariante};
        k.MonatswerteVon = [this](const std::string& id) { return mitMonatswerten.contains(QString::fromStdString(id)); };
        return k;
    }
    // Text of the paragraphs that are not empty, tables left out. One paragraph may hold several
    // lines, so tests that compare line by line join and split the result once more.
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out;
    }
    // FindTable reports a missing name by a negative index, which becomes nullptr here.
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    // isTable counts as 0 or 1 in the sum.
    int TableCount() const
    {
        int n = 0;
        for (const TDocBlock& b : a->Doc.body.blocks) n += b.isTable;
        return n;
    }
    QStringList TableNames() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable) out << b.table.name;
        return out;
    }
    // The first table whose name begins so (the counter suffix grows over a test's cases).
    const TDocTable* TableMit(const QString& anfang) const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name.startsWith(anfang)) return &b.table;
        return nullptr;
    }
    // Cuts the name at its last underscore: "TBL_tab0_unitAC_6_2_1" becomes "TBL_tab0_unitAC_6_2".
    // This leaves a name that does not depend on how many tables came before.
    QStringList TableNamesOhneZaehler() const
    {
        QStringList out;
        for (QString n : TableNames()) out << n.left(n.lastIndexOf(QLatin1Char('_')));
        return out;
    }
    // One string for the whole text, so a failed comparison shows the complete output.
    QString Dump() const { return Zeilen().join('\n'); }
    // Column first, then row, without a range check; both have to exist in the table.
    static QString Text(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras) ps << p.Text();
        return ps.join(QLatin1Char('\n'));
    }
};

// Heating circuit, January: b 1 000, ce 50, d 120, s 30, kernel outg 1 250.
void Januar(TBerichtKernelFixture& f, const k18599::Circuit& c)
{
    // Month 0, part 0. The four parts add up to 1 000 + 50 + 120 + 30 = 1 200 while the stored
    // outg is 1 250, so a printed value reveals which of the two was used.
    auto& e = f.Monat(c, 0, 0);
    e.B = 1000, e.Ce = 50, e.D = 120, e.S = 30, e.Outg = 1250;
}

TEST_F(SystemBloeckeTest, MonthlyTablesSumOutgColumnsAndNames)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    Januar(f, kreis);
    auto& einheit = f.Heizeinheit(4, "Kessel");
    // The same figures as for the circuit, so that any difference between the two tables comes
    // from the flag passed below.
    auto& e = f.Monat(einheit, 0, 0);
    e.B = 1000, e.Ce = 50, e.D = 120, e.S = 30, e.Outg = 1250;
    const TBKGebaeude g = f.View();

    // With true the outg column is the sum of the four parts; with false it is the value stored by
    // the kernel.
    MonthlyResultTableHeating(*a, g.Heizkreis("circH_7").Ergebnisse().Monate(), QStringLiteral("tab_circH_7_2"), true);
    MonthlyResultTableHeating(*a, g.Heizeinheit("unitH_4").Ergebnisse().Monate(), QStringLiteral("tab_unitH_4_2"), false);
    // Second table of the same component: the counter suffix keeps the names apart.
    MonthlyResultTableHeating(*a, g.Heizkreis("circH_7").Ergebnisse().Monate(), QStringLiteral("tab_circH_7_2"), true);

    // The name gets "TBL_" in front and a running number behind. The number counts all tables of
    // the output, so the unit's table is number 2 and the circuit's second one number 3.
    const TDocTable* t1 = Table(QStringLiteral("TBL_tab_circH_7_2_1"));
    const TDocTable* t2 = Table(QStringLiteral("TBL_tab_unitH_4_2_2"));
    // Both tables are read below, so the test cannot go on without them.
    ASSERT_TRUE(t1 && t2);
    EXPECT_TRUE(Table(QStringLiteral("TBL_tab_circH_7_2_3")));
    // No title row: captions, units, 12 months, "Summe"; "Monat" + eight columns.
    ASSERT_EQ(t1->rows.size(), 15);
    ASSERT_EQ(t1->ColumnCount(), 9);
    const QStringList kopf{"Monat", "Qh,b", "Qh,ce", "Qh,d", "Qh,s", "Qh,outg", "Qh,g", "Qh,reg", "Qh,f"};
    // Row 0 holds the captions and row 1 the units; January follows in row 2 and the sum in row
    // 14.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Text(*t1, c, 0), kopf[c]) << c;
    EXPECT_EQ(Text(*t1, 1, 1), QStringLiteral("[kWh]"));
    EXPECT_EQ(Text(*t1, 5, 2), QString::fromUtf8("1.200,0"));  // b + ce + d + s
    EXPECT_EQ(Text(*t2, 5, 2), QString::fromUtf8("1.250,0"));  // the kernel's outg
    EXPECT_EQ(Text(*t1, 0, 14), QStringLiteral("Summe"));
    // January is the one month with values, so the sum equals it.
    EXPECT_EQ(Text(*t1, 5, 14), QString::fromUtf8("1.200,0"));
    EXPECT_EQ(Text(*t1, 7, 14), QStringLiteral("0,0"));  // all-zero column still summed
    EXPECT_EQ(t1->rows[2][1].paras[0].align, daCenter);
}

TEST_F(SystemBloeckeTest, MonthlyTableColumnSetsOfHotWaterAndCooling)
{
    // The objects are created for their identities, "unitDHW_1" and "circC_2", and all their
    // values stay 0.
    auto& tw = f.TWEinheit(1, "TW");
    auto& kk = f.Kuehlkreis(2, "Kälte", false);
    const TBKGebaeude g = f.View();
    MonthlyResultTable(*a, g.TWEinheit("unitDHW_1").Ergebnisse().Monate(), QStringLiteral("w"), false);
    MonthlyResultTableCooling(*a, g.Raumkuehlkreis("circC_2").Ergebnisse().Monate(), QStringLiteral("c"));
    (void)tw, (void)kk;
    const TDocTable* w = Table(QStringLiteral("TBL_w_1"));
    const TDocTable* c = Table(QStringLiteral("TBL_c_2"));
    ASSERT_TRUE(w && c);
    const QStringList kw{"Monat", "Qw,b", "Qw,ce", "Qw,d", "Qw,s", "Qw,outg", "Qw,g", "Qw,reg", "Qw,f"};
    // Cooling has no column for the generator's losses, and its final energy stands before storage
    // and renewable energy. A reader of the table by index cannot reuse the heating columns.
    const QStringList kc{"Monat", "Qc,b", "Qc,ce", "Qc,d", "Qc,outg", "Qc,f", "Qc,s", "Qc,reg"};
    ASSERT_EQ(w->ColumnCount(), kw.size());
    ASSERT_EQ(c->ColumnCount(), kc.size());
    for (int i = 0; i < kw.size(); ++i) EXPECT_EQ(Text(*w, i, 0), kw[i]);
    for (int i = 0; i < kc.size(); ++i) EXPECT_EQ(Text(*c, i, 0), kc[i]);
    // Twelve zero months: full table with a "Summe" row of zeros.
    ASSERT_EQ(w->rows.size(), 15);
    EXPECT_EQ(Text(*w, 3, 14), QStringLiteral("0,0"));
}

TEST_F(SystemBloeckeTest, HeatingUseLinesAndItsMonthlyTable)
{
    auto& u = f.Heizeinheit(4, "Kessel");
    auto& sh = f.Jahr(u, 0);
    // The generator's useful heat in the text is added up as 1 000 + 50 + 120 + 30 = 1 200; the 9
    // 999 would show at once if the stored value were printed.
    sh.B = 1000, sh.Ce = 50, sh.D = 120, sh.S = 30, sh.Outg = 9999;  // outg differs: not read
    // The auxiliary energy is split over two parts, and the block prints 40 + 2 = 42 in one line.
    f.Hilfsenergie(u, -1, 0, 40);
    f.Hilfsenergie(u, -1, 1, 2);
    mitMonatswerten << "unitH_4";
    const TBlockKontext k = Kontext();
    WriteHeatingUse(k, k.Gebaeude.Heizeinheit("unitH_4"));
    const QStringList z = Zeilen();
    // The unit serves no air handling and no absorption chiller: those lines print 0.
    const QStringList erwartet{
        "Nutzenergiebedarf Heizung Qh,b:\t1.000 kWh/a",
        "Nutzenergiebedarf RLT Qh,b:\t0 kWh/a",
        QString::fromUtf8("Nutzenergiebedarf Absorptionskältemaschine Qh,r,b:\t0 kWh/a"),
        "Nutzenergiebedarf Gesamt Qh,b:\t1.000 kWh/a",
        QString::fromUtf8("Erzeugernutzwärme Heizung Qh,outg:\t1.200 kWh/a"),
        QString::fromUtf8("Erzeugernutzwärme RLT Qh,outg:\t0 kWh/a"),
        QString::fromUtf8("Erzeugernutzwärme Absorptionskältemaschine Qh,outg,r:\t0 kWh/a"),
        QString::fromUtf8("Erzeugernutzwärme Gesamt Qh,outg:\t1.200 kWh/a"),
        "Hilfsenergiebedarf Wh:\t42 kWh/a",
    };
    // Joining and splitting again breaks up paragraphs that hold several lines, so each expected
    // entry is one printed line.
    EXPECT_EQ(z.join('\n').split('\n'), erwartet);
    EXPECT_TRUE(Table(QStringLiteral("TBL_tab_unitH_4_2_1")));
}

TEST_F(SystemBloeckeTest, HeatingCircuitAndDHWUseTablesFollowTheirOwnRow)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    // The flow temperature appears in the first block's text; the monthly values come from January
    // alone.
    kreis.FlowTemperature = 55, kreis.ReturnTemperature = 45;
    Januar(f, kreis);
    f.TWEinheit(1, "TW");
    // All four combinations of the two switches. Each one governs the table of its own component,
    // so the number of tables is the number of switches that are on.
    struct Fall {
        bool kreisZeile, twZeile;
        int tabellen;
    } faelle[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const Fall& c : faelle) {
        // An empty document per case, otherwise the tables of earlier cases would be counted as
        // well.
        a->Doc = TBerichtDokument();
        mitMonatswerten.clear();
        if (c.kreisZeile) mitMonatswerten << "circH_7";
        if (c.twZeile) mitMonatswerten << "unitDHW_1";
        const TBlockKontext k = Kontext();
        WriteHeatingCircuit(k, k.Gebaeude.Heizkreis("circH_7"));
        WriteDHWUse(k, k.Gebaeude.TWEinheit("unitDHW_1"));
        EXPECT_EQ(TableCount(), c.tabellen) << c.kreisZeile << c.twZeile;
        const QStringList z = Zeilen();
        ASSERT_GE(z.size(), 1);
        EXPECT_TRUE(z.join('\n').contains(QString::fromUtf8("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen ϑVA:\t55 °C")))
            << z.join('\n').toStdString();
        // January holds 1 000, but the annual record was never filled. The line prints 0, which
        // shows that it reads the annual value and does not add up the months.
        EXPECT_TRUE(z.join('\n').contains(QStringLiteral("Nutzenergiebedarf Qh,b:\t0 kWh/a")));
        // The hot-water unit's result set that no stage wrote reads as not computed.
        EXPECT_TRUE(z.join('\n').contains(QString::fromUtf8("Erzeugernutzwärme Qw,outg:\t– kWh/a")));
    }
    // A component without a row (the reference building): no monthly table at all.
    a->Doc = TBerichtDokument();
    // MonatswerteVon stays unset here. The block has to take an empty callback as "no monthly
    // values"; calling it would throw std::bad_function_call.
    TBlockKontext ohne{*a, f.View(), {}, 2};
    WriteHeatingCircuit(ohne, ohne.Gebaeude.Heizkreis("circH_7"));
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, UndefinedQuotientPrintsDashAndNamesArePlain)
{
    // A quotient with a zero divisor has no value and is printed as a hyphen with its unit kept.
    // Figures that were never computed show the longer dash instead.
    TAddWert(*a, QStringLiteral("spezifisch:\t%.2n W/kW\r"), Quotient(5, 0));
    // 1 / 4 = 0.25 prints as 0,3 with one decimal, and "%%" becomes a single percent sign.
    TAddWert(*a, QStringLiteral("Anteil:\t%.1n %%\r"), Quotient(1, 4));
    // "|Dd" and its like are markup for a lowered character, so "n|Dd|De|Dz" reads as "ndez" in
    // plain text. The whole-number format also takes a double.
    TAddWert(*a, QStringLiteral("Anzahl n|Dd|De|Dz:\t%d\r"), 3.0);
    // Names go in as they are: "|D1" is not read as markup, since a user may type such characters.
    TAddName(*a, "Kreis |D1 #F");
    // Zero divided by zero has no value either.
    EXPECT_FALSE(Quotient(0, 0));
    EXPECT_EQ(Zeilen(), (QStringList{"spezifisch:\t- W/kW", "Anteil:\t0,3 %", "Anzahl ndez:\t3", "Kreis |D1 #F"}));
}

TEST_F(SystemBloeckeTest, FailingKernelReadRaisesBeforeTheTable)
{
    // A null view (variant not calculated): the read raises and nothing is written.
    TBlockKontext k = Kontext();
    // Monthly values are requested as well, so the missing table below is due to the failed read
    // and not to the switch.
    mitMonatswerten << "unitH_9";
    // The lookup stands inside the macro, so the expectation holds whether the lookup or the first
    // read inside the block raises.
    EXPECT_THROW(WriteHeatingUse(k, k.Gebaeude.Heizeinheit("unitH_9")), EKernelException);
    EXPECT_THROW(WriteHeatingCircuit(k, k.Gebaeude.TWEinheit("unitDHW_9")), EKernelException);
    // A failed block leaves nothing half written behind: the values are read before the first line
    // goes out.
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, HeatingPipePumpAndStorageLines)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    auto& d = f.Verteilung(kreis, "distH_7");
    // 1 234.4 is printed without decimals as 1.234.
    f.Rohr(d, "pipeHV_7").Results.LossEnergy = 1234.4f;
    f.Pumpe(d, "pumpH_7");
    // The transfer is created without results, which is what leads to its dashes below.
    f.Uebergabe(kreis, "emisH1_7");
    auto& u = f.Heizeinheit(4, "Kessel");
    auto& st = f.Speicher(u, "hstor_4").Results;
    // 2.345 is printed with two decimals as 2,35.
    st.Volume = 1500, st.StandbyLoss = 2.345f, st.LossEnergy = 700;
    mitMonatswerten << "pipeHV_7" << "pumpH_7" << "hstor_4";  // these blocks have no table
    const TBlockKontext k = Kontext();
    const TBKObjekt vt = k.Gebaeude.Heizkreis("circH_7").Verteilung("distH_7");
    // The pipe's block also receives the distribution it belongs to.
    WriteHeatingDistributionPipe(k, vt.Rohr("pipeHV_7"), vt);
    WriteHeatingPump(k, vt.Pumpe());
    WriteHeatingStorage(k, k.Gebaeude.Heizeinheit("unitH_4").Speicher("hstor_4"));
    WriteHeatingTransfer(k, k.Gebaeude.Heizkreis("circH_7").Uebergabe("emisH1_7"));
    const QStringList erwartet{
        QString::fromUtf8("Länge der Leitung L:\t0,0 m"),
        "U-Wert der Leitung U:\t0,00 W/(mK)",
        QString::fromUtf8("jährlicher Wärmeverlust der Leitung Qh,d:\t1.234 kWh/a"),
        QString::fromUtf8("Differenzdruck Wärmeerzeuger ΔpWE:\t0 kPa"),
        QString::fromUtf8("Differenzdruck im Auslegungspunkt Δp:\t0 kPa"),
        "Pumpenleistung PPump:\t0 W",
        QString::fromUtf8("Aufwandszahl für Betrieb der Heizungspumpe eh,d,aux:\t0,00"),
        QString::fromUtf8("jährliche Hilfsenergie Pumpe Wh,d:\t0 kWh/a"),
        QString::fromUtf8("Bereitschaftswärmeverlust qB,s:\t2,35 kWh/d"),
        "Speicher-Nenninhalt Vs:\t1.500 l",
        "Nennleistung Speicherladepumpe PPump:\t0,0 W",
        "Laufzeit Speicherladepumpe tP:\t0,0 h/a",
        QString::fromUtf8("jährlicher Wärmeverlust Speicher Qh,s:\t700 kWh/a"),
        QString::fromUtf8("jährliche Hilfsenergie Speicher Wh,s:\t0 kWh/a"),
        // The transfer's results are not handed over: they read as not computed.
        QString::fromUtf8("Durch alle Verluste verursachte Temperaturschwankung Δϑce:\t– K"),
        QString::fromUtf8("Nutzenergieabgabe an die Zone Qh,b:\t– kWh/a"),
        QString::fromUtf8("jährlicher Wärmeverlust Übergabe Qh,ce:\t– kWh/a"),
        QString::fromUtf8("jährliche Hilfsenergie Übergabe Wh,ce:\t– kWh/a"),
    };
    EXPECT_EQ(Zeilen().join('\n').split('\n'), erwartet);
    EXPECT_EQ(TableCount(), 0);
    // A pipe's query on a store raises.
    EXPECT_THROW(WriteHeatingDistributionPipe(k, k.Gebaeude.Heizeinheit("unitH_4").Speicher("hstor_4")), EKernelException);
}


// --- The chains' blocks as structured dumps: (line of the block's table, printed value) -------

// A stored format as the document shows it: the value in place of the conversion, the inline
// markup decoded, "%%" a percent sign, no line end.
QString Klar(const QString& format, const QString& wert)
{
    // Matches one printf-like conversion such as "%.2n". The lookahead keeps "%%" from being taken
    // for the start of one.
    static const QRegularExpression conv(QStringLiteral("%(?!%)[-+ 0#]*[0-9]*(\\.[0-9]+)?[dfnsg]"));
    QString f = format;
    const QRegularExpressionMatch m = conv.match(f);
    // Replaces the first conversion, so a line's format is expected to contain one value. A format
    // without any is returned as plain text.
    if (m.hasMatch()) f.replace(m.capturedStart(), m.capturedLength(), wert);
    f.replace(QStringLiteral("%%"), QStringLiteral("%"));
    QString out;
    for (int i = 0; i < f.size(); ++i) {
        // Markup takes three characters: the bar, its kind and the character it applies to. "|Dd"
        // yields "d", while "|S" sends its character through the symbol table.
        if (f[i] == QLatin1Char('|') && i + 2 < f.size() + 1 && i + 1 < f.size()) {
            const QChar kind = f[i + 1];
            if ((kind == QLatin1Char('D') || kind == QLatin1Char('U') || kind == QLatin1Char('S')) && i + 2 < f.size()) {
                out += kind == QLatin1Char('S') ? SymbolToUnicode(f[i + 2]) : f[i + 2];
                // Skips kind and character; the loop's own increment passes the last of the three.
                i += 2;
                continue;
            }
        }
        // A bar that starts no markup is kept, and carriage returns are dropped because the
        // document's text has none at this place.
        if (f[i] != QLatin1Char('\r')) out += f[i];
    }
    return out;
}

using TDump = std::vector<std::pair<int, QString>>;
// Builds the expected lines from the block's own formats and the values given by the test. This
// checks which lines appear, in which order and with which numbers, but not their wording, since a
// changed label changes both sides. at() throws if an index lies outside the table.
QStringList Erwartet(const TBlockZeilen& z, const TDump& dump)
{
    QStringList out;
    for (const auto& [zeile, wert] : dump) out << Klar(z.at(std::size_t(zeile)).Format, wert);
    return out;
}

TEST_F(SystemBloeckeTest, DHWCirculationByCirculationKind)
{
    auto& kreis = f.TWKreis(3, "TW-Kreis");
    auto& d = f.Verteilung<k18599::DHWDistribution>(kreis, "distDHW_3");
    // An entered value takes two steps: Set stores the number and clearing isDefault marks it as
    // not being a default. The same pair recurs for other inputs below.
    d.RunningTime.Set(16), d.RunningTime.isDefault = false;
    d.Circulation = {5, 2.5f, 14, 123.3f, true};
    f.Jahr(kreis, 0).B = 2500;
    f.Hilfsenergie(kreis, -1, 0, 55);
    auto& jan = f.Monat(kreis, 0, 0);
    // 200 + 10 + 30 + 5 = 245 is expected in the outg column; the stored 999 must not appear.
    jan.B = 200, jan.Ce = 10, jan.D = 30, jan.S = 5, jan.Outg = 999;
    mitMonatswerten << "circDHW_3";
    // Circulation pipes and trace heating give the five figures; without circulation pipes only
    // the two result lines (and the table).
    struct Fall {
        int art;
        bool figuren;
    } faelle[] = {{0, true}, {1, false}, {2, true}};
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        d.CirculationKind = c.art;
        const TBlockKontext k = Kontext();
        const TBKObjekt kr = k.Gebaeude.TWKreis("circDHW_3");
        WriteDHWCirculation(k, kr, kr.Verteilung("distDHW_3"));
        // The demand and the auxiliary energy are printed for all three kinds; the five
        // circulation figures go in front of them.
        TDump dump{{5, "2.500"}, {6, "55"}};
        if (c.figuren) dump.insert(dump.begin(), {{0, "16,0"}, {1, "5,0"}, {2, "2,5"}, {3, "14,0"}, {4, "123,3"}});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(DHWCirculationZeilen(), dump)).join('\n').toStdString()) << c.art;
        // The circuit's table shows b + ce + d + s as outg, and the active variant's number.
        const TDocTable* t = TableMit(QStringLiteral("TBL_tab_circDHW_3_2_"));
        ASSERT_TRUE(t) << TableNames().join(',').toStdString();
        EXPECT_EQ(Text(*t, 5, 2), QStringLiteral("245,0"));
    }
}

TEST_F(SystemBloeckeTest, DHWPipeDeviceLineOnlyForBranchPipesOfADecentralCircuit)
{
    auto& kreis = f.TWKreis(3, "TW-Kreis");
    auto& d = f.Verteilung<k18599::DHWDistribution>(kreis, "distDHW_3");
    auto& r = f.Rohr<k18599::DHWPipe>(d, "pipeDHWA_3");
    r.Length.Set(12.34f), r.Length.isDefault = false;
    r.UValue.Set(0.35f), r.UValue.isDefault = false;
    r.DecentralDeviceCount.Set(4), r.DecentralDeviceCount.isDefault = false;
    r.Results.LossEnergy = 321;
    struct Fall {
        int dezentral, abschnitt;
        bool geraete;
    } faelle[] = {{1, 2, true}, {0, 2, false}, {1, 0, false}, {1, 1, false}};
    // The line with the number of devices needs both a decentral supply (1) and section 2. The
    // other cases drop the supply or take section 0 or 1, and either change removes the line.
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        d.DecentralSupply = c.dezentral;
        r.PipeKind = c.abschnitt;
        const TBlockKontext k = Kontext();
        const TBKObjekt vt = k.Gebaeude.TWKreis("circDHW_3").Verteilung("distDHW_3");
        WriteDHWDistributionPipe(k, vt.Rohr("pipeDHWA_3"), vt);
        // Length, U-value and annual loss are printed in all cases: 12.34 with one decimal, 0.35
        // with two and 321 without.
        TDump dump{{1, "12,3"}, {2, "0,35"}, {3, "321"}};
        if (c.geraete) dump.insert(dump.begin(), {0, "4"});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(DHWPipeZeilen(), dump)).join('\n').toStdString()) << c.dezentral << c.abschnitt;
    }
}

TEST_F(SystemBloeckeTest, DHWStorageVolumesByKindAndCirculationPump)
{
    auto& u = f.TWEinheit(1, "TW");
    auto& st = f.Speicher<k18599::DHWStorage>(u, "wstor_1");
    st.Results.Volume = 300, st.Results.StandbyLoss = 1.234f;
    // The two parts add up to the total of 300, yet they are separate inputs, so each print can be
    // traced to its own field.
    st.StandbyPartVolume.Set(120), st.StandbyPartVolume.isDefault = false;
    st.SolarPartVolume.Set(180), st.SolarPartVolume.isDefault = false;
    st.ChargingPumpPower.Set(45), st.ChargingPumpPower.isDefault = false;
    st.ChargingPumpHours = 1500, st.AuxiliaryEnergy = 67.6f;
    auto& typ = f.Typobjekt<k18599::DHWStorageType>("wstorType_1");
    for (int art : {0, 1, 2, 3}) {
        a->Doc = TBerichtDokument();
        typ.StorageKind = art;
        const TBlockKontext k = Kontext();
        WriteDHWStorage(k, k.Gebaeude.TWEinheit("unitDHW_1").Speicher("wstor_1"), k.Gebaeude.Typobjekt("wstorType_1"));
        // The pump's hours are printed as "1500,0", without a thousands separator, since that line
        // uses another number format than the volumes. The 67.6 kWh become 68.
        TDump dump{{3, "1,23"}, {4, "45,0"}, {5, "1500,0"}, {6, "68"}};
        // Kind 1 lists the standby and the solar part in place of the total; the other kinds print
        // the total alone.
        if (art == 1)
            dump.insert(dump.begin(), {{0, "120"}, {1, "180"}});
        else
            dump.insert(dump.begin(), {2, "300"});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(DHWStorageZeilen(), dump)).join('\n').toStdString()) << art;
    }
    // The storage kind is a query of the store type: asked of the store it raises.
    const TBlockKontext k = Kontext();
    const TBKObjekt sp = k.Gebaeude.TWEinheit("unitDHW_1").Speicher("wstor_1");
    // The store is handed over in both places, so the query for the kind meets an object that is
    // no store type.
    EXPECT_THROW(WriteDHWStorage(k, sp, sp), EKernelException);

    a->Doc = TBerichtDokument();
    auto& kreis = f.TWKreis(3, "TW-Kreis");
    // Added after the context k was made, and still found through it below: the view looks at the
    // fixture's current objects.
    auto& d = f.Verteilung<k18599::DHWDistribution>(kreis, "distDHW_3");
    auto& p = f.Pumpe<k18599::DHWPump>(d, "pumpDHW_3");
    p.MaxPipeLength.Set(42.5f), p.MaxPipeLength.isDefault = false;
    p.HeaterPressureDrop.Set(12), p.HeaterPressureDrop.isDefault = false;
    // These are plain members without a default flag, unlike the two inputs above.
    p.DesignPressureDrop = 25, p.PumpPower = 1234, p.ExpenditureFactor = 1.5f, p.AuxiliaryEnergy = 88;
    WriteDHWCirculationPump(k, k.Gebaeude.TWKreis("circDHW_3").Verteilung("distDHW_3").Pumpe());
    EXPECT_EQ(Dump().toStdString(), (Erwartet(DHWCirculationPumpZeilen(), {{0, "42,5"}, {1, "12"}, {2, "25"}, {3, "1.234"}, {4, "1,50"}, {5, "88"}})).join('\n').toStdString());
}

// The carrier table entry of electricity for a test, restored afterwards.
struct TStromTraeger {
    // Copied while the members are initialised, that is before the constructor's body overwrites
    // the entry.
    TEnergietraeger alt = Energietraeger()[10];
    TStromTraeger() { Energietraeger()[10].Bezeichung = QStringLiteral("Strom (Test)"); }
    // The carrier table is shared by the whole process. Restoring it in the destructor also works
    // when an ASSERT leaves the test early.
    ~TStromTraeger() { Energietraeger()[10] = alt; }
};

TEST_F(SystemBloeckeTest, DHWGeneratorsWithTheirCarrierValues)
{
    TStromTraeger strom;
    // Index 10 is the carrier whose name the guard has just replaced, so the name and factor
    // printed below belong together.
    doc->OekoDaten[0].ETRfp[10] = 1.8f;
    // Selects the variant whose carrier values are printed; it must be the 0 that was filled
    // above.
    a->BausteinVariante = 0;
    auto& u = f.TWEinheit(1, "TW");
    // The letter, the generator's number and the unit's number form the identity: 'w', 1 and 1
    // give "wgen1_1".
    auto& g1 = f.Erzeuger(u, 'w', 1, 1, "aus Heizung", "id_Electrical");
    // Printed with one decimal, 24.25 becomes 24,3.
    g1.Results.NominalPower = 24.25f, g1.Results.DHWHeat = 3456;
    auto& g2 = f.Erzeuger(u, 'w', 2, 1, "Durchlauferhitzer", "id_Electrical");
    g2.Results.DHWHeat = 2000, g2.Results.Losses = 100;
    const TBlockKontext k = Kontext();
    const TBKObjekt e = k.Gebaeude.TWEinheit("unitDHW_1");
    // This block takes the carrier's name from the table, hence "Strom (Test)". The electric
    // generator's block below prints a fixed "Strom", with the same factor.
    WriteDHWSharedGenerator(k, e.Erzeuger("wgen1_1"));
    WriteDHWElectricGenerator(k, e.Erzeuger("wgen2_1"));
    // Q_f = Q_g + Q_outg = 2 100 kWh; Q_p = 2 100 · 1,8.
    const QStringList erwartet{
        QString::fromUtf8("Nennwärmeleistung Qn:\t24,3 kW"),
        QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie TW Qw,outg:\t3.456 kWh/a"),
        QString::fromUtf8("Primärenergiefaktor Strom (Test) fp:\t1,80"),
        QString::fromUtf8("(weitere Daten siehe zugehöriger Heizungs-Erzeuger)"),
        QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie TW Qw,outg:\t2.000 kWh/a"),
        QString::fromUtf8("Endenergiebedarf Strom Qf:\t2.100 kWh/a"),
        QString::fromUtf8("Primärenergiefaktor Strom fp:\t1,80"),
        QString::fromUtf8("Primärenergiebedarf Strom Qp:\t3.780 kWh/a"),
    };
    EXPECT_EQ(Dump().toStdString(), (erwartet).join('\n').toStdString());
}

TEST_F(SystemBloeckeTest, DHWSolarPumpLinesNoteAndTable)
{
    auto& u = f.TWEinheit(1, "TW");
    auto& g = f.Erzeuger<k18599::SolarGenerator>(u, 'w', 4, 1, "Solar");
    g.CollectorArea.Set(8.25f), g.CollectorArea.isDefault = false;
    g.SolarPumpPower = 60;
    // Values that differ by month show whether the right one is picked: March has index 2 and so
    // 102 h. The yields 100 to 1 200 add up to 7 800, and the pump's energy to 12 × 1.5 = 18.
    for (int m = 0; m < 12; ++m) {
        g.SolarPumpHours.SetItem(m, float(100 + m));
        g.PumpAuxiliary[std::size_t(m)] = 1.5f;
        g.DHWYield[std::size_t(m)] = float(100 * (m + 1));
        g.DHWCoverage[std::size_t(m)] = 0.5f;
        g.SpecificYield[std::size_t(m)] = 1.25f;
    }
    // The annual figures are set on their own. The coverage of 58,3 % comes from here and not from
    // the monthly 50 %.
    g.AnnualDHWYield = 7800, g.AnnualDHWCoverage = 0.583f;
    auto& typ = f.Typobjekt<k18599::SolarType>("wgen4Type_1");
    // Turns on the generator's monthly table, which is expected in all three cases.
    mitMonatswerten << "wgen4_1";
    const QString note = QString::fromUtf8("Der Energieertrag der Solaranlage wurde durch eine externe Simulationsrechnung bestimmt,");
    // Type given or not, its pump flag on or off; simulated yield none (the read raises), 0 or above.
    struct Fall {
        bool mitTyp, pumpeStandard;
        int simuliert;  // -1 none
        // The pump lines appear when a type is given and its switch is off. Without a type they
        // are missing too, even though the switch is off in that case. The note depends on a
        // simulated yield above 0.
        bool pumpe, hinweis;
    } faelle[] = {{true, false, -1, true, false}, {true, true, 0, false, false}, {false, false, 500, false, true}};
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        typ.SolarTypeSwitch = c.pumpeStandard;
        if (c.simuliert < 0) {
            // No yield object at all: the kernel's read raises, and the block must catch this and
            // go on without the note.
            g.SetDHWYields(nullptr);
        } else {
            auto v = k18599::CoP0MonthlyValue();
            v->SetfValue(float(c.simuliert));
            // The generator takes over ownership, so v must not be used afterwards.
            g.SetDHWYields(std::move(v));
        }
        const TBlockKontext k = Kontext();
        const TBKObjekt e = k.Gebaeude.TWEinheit("unitDHW_1");
        // A default-made TBKObjekt stands for a missing type.
        WriteDHWSolar(k, e.Erzeuger("wgen4_1"), c.mitTyp ? k.Gebaeude.Typobjekt("wgen4Type_1") : TBKObjekt());
        const QStringList z = Dump().split('\n');
        ASSERT_GE(z.size(), 4);
        EXPECT_EQ(z[0], QString::fromUtf8("Kollektorfläche (Aperturfläche) Ac:\t8,3 m²"));
        EXPECT_EQ(z.contains(QStringLiteral("Nennleistungsaufnahme der Solarpumpe PP,sol:\t60 W")), c.pumpe);
        EXPECT_EQ(z.contains(QString::fromUtf8("März\t102 h")), c.pumpe);
        // Four lines are always there. The pump adds 14, among them its power and the twelve
        // months, and the note adds two.
        EXPECT_EQ(z.size(), 4 + (c.pumpe ? 14 : 0) + (c.hinweis ? 2 : 0)) << z.join('\n').toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("Hilfsenergie der Solarpumpe Ww,sol:\t18,0 kWh/a")));
        EXPECT_TRUE(z.contains(QString::fromUtf8("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Qw,sol:\t7.800 kWh/a")));
        EXPECT_TRUE(z.contains(QString::fromUtf8("Deckungsanteil Solaranlage für Trinkwassererwärmung αw,sol:\t58,3 %")));
        EXPECT_EQ(z.contains(note), c.hinweis);
        // Own table: 3,5 cm columns; the yield and the pump's energy are summed, the rest not.
        const TDocTable* t = TableMit(QStringLiteral("TBL_tab_wgen4_1_2_"));
        ASSERT_TRUE(t);
        ASSERT_EQ(t->ColumnCount(), 5);
        // Row 2 is January; the fraction 0.5 is shown as a percentage.
        EXPECT_EQ(Text(*t, 2, 2), QStringLiteral("50,0"));
        EXPECT_EQ(Text(*t, 3, 14), QStringLiteral("7.800"));
        EXPECT_EQ(Text(*t, 4, 14), QStringLiteral("18,0"));
        // Columns that are not summed leave their cell in the sum row empty instead of showing 0.
        EXPECT_EQ(Text(*t, 1, 14), QString());
        EXPECT_EQ(Text(*t, 2, 14), QString());
    }
}

TEST_F(SystemBloeckeTest, FreshWaterStationLinesAndTable)
{
    auto& u = f.TWEinheit(1, "TW");
    auto& g = f.Erzeuger<k18599::FreshWaterStation>(u, 'w', 18, 1, "FWS");
    // Over twelve months this makes 12 × 100 = 1 200 and 12 × 25 = 300 kWh.
    g.StationHeat.fill(100), g.ReheaterHeat.fill(25), g.StationCoverage.fill(0.8f);
    // The temperature difference belongs to the station's type, so the block is given the type as
    // a second object.
    f.Typobjekt<k18599::FreshWaterStationType>("wgen18Type_1").TemperatureDifference = 7;
    mitMonatswerten << "wgen18_1";
    const TBlockKontext k = Kontext();
    WriteFreshWaterStation(k, k.Gebaeude.TWEinheit("unitDHW_1").Erzeuger("wgen18_1"), k.Gebaeude.Typobjekt("wgen18Type_1"));
    const QStringList erwartet{
        QString::fromUtf8("Temperaturdifferenz Heizungsvorlauf zu Warmwassertemperatur ΔϑDiff:\t7 K"),
        QString::fromUtf8("Nutzwärmeabgabe der Station Qw,outg,WST:\t1200 kWh/a"),
        QString::fromUtf8("Nutzwärmeabgabe der el. Nachheizung Qw,outg,bu:\t300 kWh/a"),
    };
    EXPECT_EQ(Dump().toStdString(), (erwartet).join('\n').toStdString());
    const TDocTable* t = Table(QStringLiteral("TBL_tab_wgen18_1_2_1"));
    ASSERT_TRUE(t);
    EXPECT_EQ(Text(*t, 1, 2), QStringLiteral("80,0"));
    EXPECT_EQ(Text(*t, 1, 14), QString());
    // The table writes the sum with a thousands separator, whereas the text line above prints the
    // same 1 200 without one.
    EXPECT_EQ(Text(*t, 2, 14), QStringLiteral("1.200"));
}

TEST_F(SystemBloeckeTest, AirHandlingHeatingAllLinesAtZero)
{
    // A circuit whose result set no stage wrote: every line is there and reads as not computed.
    f.RLTLuftkreis(5, "Luftkreis");
    const TBlockKontext k = Kontext();
    WriteAirHandlingHeating(k, k.Gebaeude.Luftkreis("circACH_5"));
    // The en dash written as its UTF-8 bytes, the same sign that other tests expect for a figure
    // that was never computed.
    const char* const d = "\xE2\x80\x93";
    EXPECT_EQ(Dump().toStdString(), (Erwartet(AirHandlingHeatingZeilen(), {{0, d}, {1, d}, {2, d}, {3, d}, {4, d}, {5, d}})).join('\n').toStdString());
}

TEST_F(SystemBloeckeTest, AirHandlingUnitLinesAboveZeroAndTablesAboveAHundredth)
{
    // The unit's mean flow, fan power and annual auxiliary energy come from its air transport
    // record; the heat recovery's share comes from the auxiliary energy set below.
    auto& u = f.RLTEinheit(6, "RLT");
    u.AirTransport.MeanDesignFlow = 4500, u.AirTransport.SupplyFanPower = 1.25f, u.AirTransport.AnnualAuxiliary = 3000;
    u.AirTransport.UseTime[0].Fans = 250;
    f.Hilfsenergie(u, -1, 1, 40);  // heat recovery
    mitMonatswerten << "unitAC_6";
    // No humidification, air heating of 0,005 kWh (a line, no table), air cooling 0 or 500.
    f.Jahr(u, 1).Total = 0.005f;
    // Without cooling first, then with it, so the cooling line and its table can be seen to appear
    // together.
    for (float kuehlung : {0.0f, 500.0f}) {
        a->Doc = TBerichtDokument();
        f.Jahr(u, 2).Total = kuehlung;
        const TBlockKontext k = Kontext();
        WriteAirHandlingUnit(k, k.Gebaeude.Lueftungseinheit("unitAC_6"));
        // The 0,005 kWh of air heating round to "0", yet the line is there because the value is
        // above zero. Humidification has none and is therefore missing.
        TDump dump{{0, "4.500"}, {2, "0"}, {4, "1,25"}, {6, "3.000"}, {7, "40"}};
        // The cooling line belongs between the heating and the fan power, so it is inserted after
        // the first two entries.
        if (kuehlung > 0) dump.insert(dump.begin() + 2, {3, "500"});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(AirHandlingUnitZeilen(), dump)).join('\n').toStdString());
        // Two tables come in both cases; cooling of 500 kWh adds the third.
        QStringList namen{"TBL_tab0_unitAC_6_2", "TBL_tab0_unitAC_6_2"};
        if (kuehlung > 0) namen << "TBL_tab3_unitAC_6_2";
        EXPECT_EQ(TableNamesOhneZaehler(), namen);
        const QStringList voll = TableNames();
        ASSERT_EQ(voll.size(), namen.size());
        EXPECT_NE(voll[0], voll[1]);  // T1 and T2 share "tab0_": the counter keeps them apart
        const TDocTable* t1 = Table(voll[0]);
        ASSERT_TRUE(t1);
        // Title row, captions, units, twelve months, "Summe"; "Monat" and six columns.
        EXPECT_EQ(t1->ColumnCount(), 7);
        EXPECT_EQ(Text(*t1, 0, 0), QStringLiteral("Ergebnisse RLT Nutzungszeit"));
        EXPECT_EQ(Text(*t1, 6, 1), QStringLiteral("Wv"));
        // With a title row on top, January moves down to row 3.
        EXPECT_EQ(Text(*t1, 6, 3), QStringLiteral("250"));
        if (kuehlung > 0) {
            const TDocTable* t5 = Table(voll[2]);
            ASSERT_TRUE(t5);
            EXPECT_EQ(t5->ColumnCount(), 5);
            // "Summe" is a column caption in this table: its last column adds up across the row.
            EXPECT_EQ(Text(*t5, 4, 1), QStringLiteral("Summe"));
        }
    }
    // Without monthly values no table.
    a->Doc = TBerichtDokument();
    // The annual lines do not depend on this list; emptying it just removes the tables.
    mitMonatswerten.clear();
    const TBlockKontext k = Kontext();
    WriteAirHandlingUnit(k, k.Gebaeude.Lueftungseinheit("unitAC_6"));
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, CoolingCircuitsYearLinePartsAndRoomCoolingTable)
{
    auto& kk = f.Kuehlkreis(2, "Kühlung", true);
    kk.FlowTemperature = 6, kk.ReturnTemperature = 12;
    // Part 0 belongs to the circuit as a whole and part 2 to room cooling. Different figures in
    // each show which part a block reads.
    f.Jahr(kk, 0).B = 1500;
    f.Jahr(kk, 2).B = 900, f.Jahr(kk, 2).Outg = 950;
    f.Hilfsenergie(kk, -1, 0, 30);
    // The third argument is the part: 30 is printed by the circuit's block, 12 by the room-cooling
    // block.
    f.Hilfsenergie(kk, -1, 2, 12);
    f.Monat(kk, 6, 0).B = 111;  // the circuit part of July: not in the table
    f.Monat(kk, 6, 2).B = 222;  // its room-cooling part
    kk.LimitFactor = 0.9f, kk.PartFactor = 0.75f, kk.DemandHours = 1234.5f;
    mitMonatswerten << "circC_2";
    const TBlockKontext k = Kontext();
    const TBKObjekt kreis = k.Gebaeude.Kuehlkreis("circC_2");
    WriteCoolingCircuit(k, kreis);
    // The year line and the auxiliary energy come from part 0.
    EXPECT_EQ(Dump().toStdString(), (Erwartet(CoolingCircuitZeilen(), {{0, "6"}, {1, "12"}, {2, "1.500"}, {3, "30"}})).join('\n').toStdString());
    const TDocTable* t = Table(QStringLiteral("TBL_tab_circC_2_2_1"));
    ASSERT_TRUE(t);
    // Captions and units take two rows, so July, with index 6, is row 8.
    EXPECT_EQ(Text(*t, 1, 8), QStringLiteral("222,0"));

    a->Doc = TBerichtDokument();
    WriteRoomCoolingCircuit(k, kreis);
    // The same circuit read through part 2: demand 900, output 950 and auxiliary energy 12, with
    // the limit and part factors in between.
    EXPECT_EQ(Dump().toStdString(), (Erwartet(RoomCoolingCircuitZeilen(), {{0, "6"},
                                                                         {1, "12"},
                                                                         {2, "900"},
                                                                         {3, "0,900"},
                                                                         {4, "0,750"},
                                                                         {5, "1.234,5"},
                                                                         {6, "950"},
                                                                         {7, "12"}})).join('\n').toStdString());
    EXPECT_EQ(TableCount(), 1);

    a->Doc = TBerichtDokument();
    // Created after k and still reachable through it.
    auto& rlt = f.RLTKuehlkreis(3, "RLT-Kühler");
    // The demand of this circuit sits in part 1, its auxiliary energy in part 0.
    f.Jahr(rlt, 1).B = 700;
    f.Hilfsenergie(rlt, -1, 0, 9);
    // Monthly values are requested on purpose: this block has no table, and the count of 0 below
    // confirms it.
    mitMonatswerten << "circCAC_3";
    WriteCoolingCircuitRLT(k, k.Gebaeude.RLTKuehlkreis("circCAC_3"));
    EXPECT_EQ(Dump().toStdString(), (Erwartet(CoolingCircuitRLTZeilen(), {{0, "0"}, {1, "0"}, {2, "700"}, {3, "9"}})).join('\n').toStdString());
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, ColdUnitAndDistributionConditions)
{
    auto& u = f.Kaelteeinheit(4, "Kälte");
    u.ChilledWaterFlowTemperature = 6, u.ChilledWaterReturnTemperature = 12, u.CoolingWaterFlowTemperature = 27,
    u.CoolingWaterReturnTemperature = 32, u.StorageEfficiency = 0.95f;
    auto& d = f.Verteilung<k18599::CoolingDistribution>(u, "cdist_4");
    auto& p = f.Pumpe<k18599::CoolingPump>(d, "cpump_4");
    // A reference into the live pump object, so the changes made in the loop below are seen by the
    // context created before it.
    auto& w = p.Distribution;
    w.MinimumFlowRatio = 0.4f, w.MaxPipeLength = 120, w.Distance = 30, w.DesignFlow = 8.6f, w.TemperatureSpread = 6,
    w.PressureDrop = 150, w.HydraulicPower = 360, w.EfficiencyFactor = 2, w.AuxiliaryEnergy = 456.7f;
    // Twelve equal months for the pump's own table.
    w.RunTime.fill(300), w.LoadRatio.fill(0.25f);
    mitMonatswerten << "unitC_4" << "cpump_4";
    const TBlockKontext k = Kontext();
    WriteColdCircuits(k, k.Gebaeude.Kaelteeinheit("unitC_4"));
    EXPECT_EQ(Dump().toStdString(), (Erwartet(ColdCircuitsZeilen(), {{0, "6,0"}, {1, "12,0"}, {2, "27,0"}, {3, "32,0"}, {4, "0,95"}})).join('\n').toStdString());
    // The cold unit's monthly table; the pump's table comes from a separate call further down.
    EXPECT_EQ(TableCount(), 1);
    // Variable-flow flag 0/1 × Q_z 0 (no specific power: no division by zero) / 60 kW.
    struct Fall {
        short variabel;
        float qz;
    } faelle[] = {{0, 0}, {1, 0}, {0, 60}, {1, 60}};
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        w.VariableFlow = c.variabel, w.DesignCapacity = c.qz;
        WriteColdDistribution(k, k.Gebaeude.Kaelteeinheit("unitC_4").Verteilung("cdist_4").Pumpe());
        TDump dump{{1, "120,00"}, {2, "30,00"}, {3, "8,60"}, {4, c.qz > 0 ? "60,00" : "0,00"}, {5, "6,0"},
                   {6, "150,00"}, {7, "360,0"}, {8, "2,000"}};
        // The minimum flow ratio is printed for a variable flow alone.
        if (c.variabel) dump.insert(dump.begin(), {0, "0,40"});
        if (c.qz > 0) dump.push_back({9, "12,00"});  // 360 · 2 / 60
        dump.push_back({10, "456,7"});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(ColdDistributionZeilen(), dump)).join('\n').toStdString()) << c.variabel << c.qz;
        const TDocTable* t = TableMit(QStringLiteral("TBL_tab_cpump_4_2_"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->ColumnCount(), 6);
        EXPECT_EQ(Text(*t, 1, 2), QStringLiteral("300"));
        EXPECT_EQ(Text(*t, 2, 2), QStringLiteral("0,250"));
        // Captions, units and twelve months make 14 rows.
        EXPECT_EQ(t->rows.size(), 14);  // no "Summe" row
    }
}

TEST_F(SystemBloeckeTest, ColdGenerators)
{
    auto& u = f.Kaelteeinheit(4, "Kälte");
    // The letter 'c', the number and the unit give the identity "cgen1_4" used below.
    auto& ch = f.Erzeuger<k18599::CompressionChiller>(u, 'c', 1, 4);
    ch.EER = 3.2f, ch.EERGiven = true, ch.UsedPLV_AV = 4.1f, ch.SEER = 4.5f, ch.ColdOutput = 20000;
    auto& gw = f.Erzeuger<k18599::GroundWaterCooling>(u, 'c', 5, 4);
    gw.ApprovedFlow = 5000, gw.ApprovedReturnTemperature = 18, gw.RenewableCold = 7000, gw.ColdOutput = 7100;
    auto& es = f.Erzeuger<k18599::BoreholeFieldCooling>(u, 'c', 6, 4);
    es.ProbeDepth = 99, es.ProbeCount = 4, es.SpecificExtraction = 40, es.RenewableCold = 3000, es.ColdOutput = 3100;
    auto& rk = f.Erzeuger<k18599::ResidentialCoolingGenerator>(u, 'c', 7, 4);
    rk.LimitFactor = 0.95f, rk.TransferLimitFactor = 1, rk.GeneratorLimitFactor = 0.98f, rk.EER = 3, rk.EERGiven = true;
    rk.LossFactor = 2, rk.Losses = 150, rk.FinalEnergy = 800;
    f.Jahr(u, 2).Outg = 2400;
    const TBlockKontext k = Kontext();
    const TBKObjekt e = k.Gebaeude.Kaelteeinheit("unitC_4");
    // Final energies: 0 and exactly 0,0001 print no line, above it a line.
    struct Fall {
        float strom, thermisch;
    } faelle[] = {{0, 0}, {0.0001f, 0.0001f}, {5000, 0}, {0, 12000}};
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        // Electric and thermal final energy are separate lines, each left out when its own value
        // is negligible.
        ch.ElectricFinalEnergy = c.strom, ch.ThermalFinalEnergy = c.thermisch;
        WriteChiller(k, e.Erzeuger("cgen1_4"));
        TDump dump{{0, "20.000"}, {1, "3,20"}, {2, "4,10"}, {3, "4,50"}};
        // The 0.001 merely separates the tiny test value from the large ones; it is not the
        // block's own threshold.
        if (c.strom > 0.001f) dump.push_back({4, "5.000"});
        if (c.thermisch > 0.001f) dump.push_back({5, "12.000"});
        EXPECT_EQ(Dump().toStdString(), (Erwartet(ChillerZeilen(), dump)).join('\n').toStdString()) << c.strom << c.thermisch;
    }
    a->Doc = TBerichtDokument();
    WriteGroundwaterCooling(k, e.Erzeuger("cgen5_4"));
    EXPECT_EQ(Dump().toStdString(), (Erwartet(GroundwaterCoolingZeilen(), {{0, "5.000,0"}, {1, "18,0"}, {2, "7.000"}, {3, "7.100"}})).join('\n').toStdString());
    a->Doc = TBerichtDokument();
    WriteGroundProbeCooling(k, e.Erzeuger("cgen6_4"));
    EXPECT_EQ(Dump().toStdString(), (Erwartet(GroundProbeCoolingZeilen(), {{0, "99"}, {1, "4"}, {2, "40,0"}, {3, "3.000"}, {4, "3.100"}})).join('\n').toStdString());
    a->Doc = TBerichtDokument();
    // The third argument is an empty object, and the fourth is the cold unit, from which the 2 400
    // kWh are read.
    WriteRoomCoolingGenerator(k, e.Erzeuger("cgen7_4"), {}, e);
    EXPECT_EQ(Dump().toStdString(), (Erwartet(RoomCoolingGeneratorZeilen(), {{0, "0,950"},
                                                                           {1, "1,000"},
                                                                           {2, "0,980"},
                                                                           {3, "3,000"},
                                                                           {4, "0,000"},
                                                                           {5, "2.400"},
                                                                           {6, "2"},
                                                                           {7, "150"},
                                                                           {8, "800"}})).join('\n').toStdString());
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, PhotovoltaicsAndWindTables)
{
    auto& pv = f.PV(8, "PV");
    pv.ModuleArea = 40, pv.PerformanceFactor = 0.8f;
    pv.PeakPower.Set(6), pv.PeakPower.isDefault = false;
    // Equal months again: 12 × 300 = 3 600 kWh of yield, while irradiation and shading are not
    // added up.
    pv.Irradiation.fill(50), pv.ShadingFactor.fill(0.9f), pv.Yield.fill(300);
    pv.ShadingFormed = true;
    auto& wind = f.Wind(9, "Wind");
    wind.WindSpeed.fill(4.5f), wind.Yield.fill(1000);
    mitMonatswerten << "PV_8" << "Wind_9";
    const TBlockKontext k = Kontext();
    WritePhotovoltaics(k, k.Gebaeude.Stromerzeugung().PV("PV_8"));
    WriteWindTurbine(k, k.Gebaeude.Stromerzeugung().Wind("Wind_9"));
    QStringList erwartet = Erwartet(PhotovoltaicsZeilen(), {{0, "40,00"}, {1, "0,800"}, {2, "0,150"}});
    // The turbine's text line is the sum of its months, 12 × 1 000, printed with one decimal; the
    // table shows it without.
    erwartet += Erwartet(WindTurbineZeilen(), {{0, "12.000,0"}});
    EXPECT_EQ(Dump().toStdString(), (erwartet).join('\n').toStdString());
    const TDocTable* t = Table(QStringLiteral("TBL_tab_PV_8_2_1"));
    ASSERT_TRUE(t);
    // Only the electricity column is summed.
    EXPECT_EQ(Text(*t, 1, 14), QString());
    EXPECT_EQ(Text(*t, 2, 14), QString());
    EXPECT_EQ(Text(*t, 3, 14), QStringLiteral("3.600"));
    EXPECT_EQ(Text(*t, 2, 2), QStringLiteral("0,90"));
    // The counter is at 2, because the photovoltaic table came first.
    const TDocTable* w = Table(QStringLiteral("TBL_tab_Wind_9_2_2"));
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(*w, 1, 2), QStringLiteral("4,50"));
    EXPECT_EQ(Text(*w, 2, 14), QStringLiteral("12.000"));
}

TEST_F(SystemBloeckeTest, BatteryCapacityAndNoteByMode)
{
    auto& b = f.Batterie(10, "Akku");
    // The entered capacity, used as long as the kernel gives no effective one.
    b.StorageCapacity.Set(9.5f), b.StorageCapacity.isDefault = false;
    b.Efficiency = 0.925f, b.DischargeTime = 4, b.DepthOfDischarge = 0.8f;
    const QString hinweis = QString::fromUtf8("Hinweis: Ein Stromspeicher wirkt sich bei der Berechnung für den GEG-Nachweis nicht aus.");
    // Effective capacity 0: the entered one; the note except in a free calculation, with the
    // life-cycle option or in experimental mode.
    struct Fall {
        // The first two rows differ in the capacity alone: an effective 7.25 takes the place of
        // the entered 9.5 and prints as 7,3. The other three each change one switch that removes
        // the note.
        float effektiv;
        TBerechnungsModus modus;
        bool lca, experimentell;
        const char* kapazitaet;
        bool mitHinweis;
    } faelle[] = {{0, modeGEG, false, false, "9,5", true},
                  {7.25f, modeGEG, false, false, "7,3", true},
                  {0, modeFree, false, false, "9,5", false},
                  {0, modeGEG, true, false, "9,5", false},
                  {0, modeGEG, false, true, "9,5", false}};
    // The setting is shared with the rest of the program, so its former value is kept and written
    // back after the loop.
    const bool experimentell = Settings().SwitchExperimental();
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        b.EffectiveCapacity = c.effektiv;
        // Mode and options are read from the project when the block runs, so the same output
        // serves all cases.
        doc->Modus = c.modus;
        doc->Optionen.QNG_LCA = c.lca;
        Settings().SetSwitchExperimental(c.experimentell);
        const TBlockKontext k = Kontext();
        WriteBatteryStorage(k, k.Gebaeude.Stromerzeugung().Batterie());
        QStringList erwartet = Erwartet(BatteryStorageZeilen(), {{0, c.kapazitaet}, {1, "0,925"}, {2, "4,0"}, {3, "0,80"}});
        if (c.mitHinweis) erwartet << hinweis;
        EXPECT_EQ(Dump().toStdString(), (erwartet).join('\n').toStdString()) << int(c.modus) << c.lca << c.experimentell;
    }
    // Reached even when a comparison in the loop fails, because an EXPECT does not leave the test.
    Settings().SetSwitchExperimental(experimentell);
}

TEST_F(SystemBloeckeTest, EveryChainBlockRaisesOnAWrongObject)
{
    // A failing kernel read (here: an object of another kind) raises the kernel's error.
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    (void)kreis;
    const TBlockKontext k = Kontext();
    // An existing object of a valid kind, but the wrong one for the blocks listed, so the error
    // stems from the query and not from a missing object.
    const TBKObjekt falsch = k.Gebaeude.Heizkreis("circH_7");
    // The calls are wrapped in lambdas so that one loop can run them in spite of their different
    // parameters. A new chain block should be added here.
    const std::function<void()> bloecke[] = {
        [&] { WriteDHWCirculation(k, falsch, falsch); },
        [&] { WriteDHWCirculationPump(k, falsch); },
        [&] { WriteDHWSharedGenerator(k, falsch); },
        [&] { WriteDHWElectricGenerator(k, falsch); },
        [&] { WriteDHWSolar(k, falsch); },
        [&] { WriteFreshWaterStation(k, falsch, falsch); },
        [&] { WriteAirHandlingUnit(k, falsch); },
        [&] { WriteCoolingCircuit(k, falsch); },
        [&] { WriteRoomCoolingCircuit(k, falsch); },
        [&] { WriteColdCircuits(k, falsch); },
        [&] { WriteColdDistribution(k, falsch); },
        [&] { WriteChiller(k, falsch); },
        [&] { WriteGroundwaterCooling(k, falsch); },
        [&] { WriteGroundProbeCooling(k, falsch); },
        [&] { WriteRoomCoolingGenerator(k, falsch, {}, falsch); },
        [&] { WritePhotovoltaics(k, falsch); },
        [&] { WriteWindTurbine(k, falsch); },
        [&] { WriteBatteryStorage(k, falsch); },
        [&] { WriteVentilationUnit(k, falsch, false); },
        [&] { WriteWarmAirTransfer(k, falsch); },
        [&] { WriteCoolingTransfer(k, falsch); },
    };
    int i = 0;
    for (const auto& b : bloecke) EXPECT_THROW(b(), EKernelException) << i++;
}

// A dwelling's ventilation: the air circuit's two lines, the unit's eight lines (two of controls
// and fans for exhaust or supply units only), the warm-air transfer type; the cold transfer type.
TEST_F(SystemBloeckeTest, DwellingVentilationAndColdTransferLines)
{
    auto& kreis = f.Luftkreis(3, "Luftkreis");
    // Part 1 holds the air circuit's heat demand, while its auxiliary energy is in part 2.
    f.Jahr(kreis, 1).B = 2345;
    f.Hilfsenergie(kreis, -1, 2, 321);
    auto& geraet = f.Lueftungseinheit(4, "Gerät");
    // The eight figures stand in the order in which the unit's block prints them.
    geraet.Figures = {1.05f, 0.98f, 1.1f, 1.02f, 12345.6f, 12, 180, 25};
    auto& warmluft = f.Typobjekt<k18599::AirEmissionType>("emistypeACH_5");
    warmluft.OverallEfficiency = 0.93f, warmluft.ControllerPower = 1.5f;
    auto& kaelte = f.Typobjekt<k18599::CoolingEmissionType>("emisCType_6");
    // The fan energy of 2.6 is printed without decimals as 3.
    kaelte.TransferEfficiency = 0.95f, kaelte.DehumidificationEfficiency = 0.9f, kaelte.SecondaryFanEnergy = 2.6f;
    const TBlockKontext k = Kontext();
    const TBKGebaeude& g = k.Gebaeude;
    WriteResidentialAirCircuit(k, g.Luftkreis("circACH_3"));
    EXPECT_EQ(Dump().toStdString(), Erwartet(ResidentialAirCircuitZeilen(), {{0, "2.345"}, {1, "321"}}).join('\n').toStdString());
    // Checks the wording once with a written-out text, since Erwartet() takes its labels from the
    // same formats as the block.
    EXPECT_EQ(Zeilen()[0], QStringLiteral("Nutzenergiebedarf Heizen Qrv:\t2.345 kWh/a"));
    a->Doc = TBerichtDokument();
    WriteVentilationUnit(k, g.Lueftungseinheit("unitAC_4"), false);
    const TDump voll{{0, "1,05"}, {1, "0,98"}, {2, "1,10"}, {3, "1,02"}, {4, "12.345,6"}, {5, "12"}, {6, "180"}, {7, "25"}};
    EXPECT_EQ(Dump().toStdString(), Erwartet(VentilationUnitZeilen(), voll).join('\n').toStdString());
    a->Doc = TBerichtDokument();
    // The flag for plain exhaust or supply units leaves two of the eight lines, those with indexes
    // 5 and 6.
    WriteVentilationUnit(k, g.Lueftungseinheit("unitAC_4"), true);
    EXPECT_EQ(Dump().toStdString(), Erwartet(VentilationUnitZeilen(), {{5, "12"}, {6, "180"}}).join('\n').toStdString());
    a->Doc = TBerichtDokument();
    WriteWarmAirTransfer(k, g.Typobjekt("emistypeACH_5"));
    WriteCoolingTransfer(k, g.Typobjekt("emisCType_6"));
    // Both blocks write into one document, so the expected lines follow each other. The line for
    // the secondary fans is spelled out instead of being taken from the format table.
    const QStringList erwartet = Erwartet(WarmAirTransferZeilen(), {{0, "0,93"}, {1, "1,50"}}) +
                                 Erwartet(CoolingTransferZeilen(), {{0, "0,95"}, {1, "0,90"}}) +
                                 QStringList{QString::fromUtf8("spezifische Energiebedarf der Sekundärluftventilatoren fc,ce,w:\t3 kWh/a")};
    EXPECT_EQ(Dump().toStdString(), erwartet.join('\n').toStdString());
    EXPECT_EQ(TableCount(), 0);
}

}  // namespace
