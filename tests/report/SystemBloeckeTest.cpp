// Blocks of the system chains on fixture kernel objects (all numbers are test data).
#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "report/WertTabellen.h"
#include "report/blocks/BlockRahmen.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/Monatstabellen.h"
#include "report/blocks/TWBloecke.h"

namespace {

class SystemBloeckeTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    TBerichtKernelFixture f;
    QStringList mitMonatswerten;  // identities whose systems row asks for monthly values

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
    }
    TBlockKontext Kontext(int aktiveVariante = 2)
    {
        TBlockKontext k{*a, f.View(), {}, aktiveVariante};
        k.MonatswerteVon = [this](const std::string& id) { return mitMonatswerten.contains(QString::fromStdString(id)); };
        return k;
    }
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out;
    }
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    int TableCount() const
    {
        int n = 0;
        for (const TDocBlock& b : a->Doc.body.blocks) n += b.isTable;
        return n;
    }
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
    auto& e = f.Monat(c, 0, 0);
    e.B = 1000, e.Ce = 50, e.D = 120, e.S = 30, e.Outg = 1250;
}

TEST_F(SystemBloeckeTest, MonthlyTablesSumOutgColumnsAndNames)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    Januar(f, kreis);
    auto& einheit = f.Heizeinheit(4, "Kessel");
    auto& e = f.Monat(einheit, 0, 0);
    e.B = 1000, e.Ce = 50, e.D = 120, e.S = 30, e.Outg = 1250;
    const TBKGebaeude g = f.View();

    MonthlyResultTableHeating(*a, g.Heizkreis("circH_7").Ergebnisse().Monate(), QStringLiteral("tab_circH_7_2"), true);
    MonthlyResultTableHeating(*a, g.Heizeinheit("unitH_4").Ergebnisse().Monate(), QStringLiteral("tab_unitH_4_2"), false);
    // Second table of the same component: the counter suffix keeps the names apart.
    MonthlyResultTableHeating(*a, g.Heizkreis("circH_7").Ergebnisse().Monate(), QStringLiteral("tab_circH_7_2"), true);

    const TDocTable* t1 = Table(QStringLiteral("TBL_tab_circH_7_2_1"));
    const TDocTable* t2 = Table(QStringLiteral("TBL_tab_unitH_4_2_2"));
    ASSERT_TRUE(t1 && t2);
    EXPECT_TRUE(Table(QStringLiteral("TBL_tab_circH_7_2_3")));
    // No title row: captions, units, 12 months, "Summe"; "Monat" + eight columns.
    ASSERT_EQ(t1->rows.size(), 15);
    ASSERT_EQ(t1->ColumnCount(), 9);
    const QStringList kopf{"Monat", "Qh,b", "Qh,ce", "Qh,d", "Qh,s", "Qh,outg", "Qh,g", "Qh,reg", "Qh,f"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Text(*t1, c, 0), kopf[c]) << c;
    EXPECT_EQ(Text(*t1, 1, 1), QStringLiteral("[kWh]"));
    EXPECT_EQ(Text(*t1, 5, 2), QString::fromUtf8("1.200,0"));  // b + ce + d + s
    EXPECT_EQ(Text(*t2, 5, 2), QString::fromUtf8("1.250,0"));  // the kernel's outg
    EXPECT_EQ(Text(*t1, 0, 14), QStringLiteral("Summe"));
    EXPECT_EQ(Text(*t1, 5, 14), QString::fromUtf8("1.200,0"));
    EXPECT_EQ(Text(*t1, 7, 14), QStringLiteral("0,0"));  // all-zero column still summed
    EXPECT_EQ(t1->rows[2][1].paras[0].align, daCenter);
}

TEST_F(SystemBloeckeTest, MonthlyTableColumnSetsOfHotWaterAndCooling)
{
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
    sh.B = 1000, sh.Ce = 50, sh.D = 120, sh.S = 30, sh.Outg = 9999;  // outg differs: not read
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
    EXPECT_EQ(z.join('\n').split('\n'), erwartet);
    EXPECT_TRUE(Table(QStringLiteral("TBL_tab_unitH_4_2_1")));
}

TEST_F(SystemBloeckeTest, HeatingCircuitAndDHWUseTablesFollowTheirOwnRow)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    kreis.FlowTemperature = 55, kreis.ReturnTemperature = 45;
    Januar(f, kreis);
    f.TWEinheit(1, "TW");
    struct Fall {
        bool kreisZeile, twZeile;
        int tabellen;
    } faelle[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const Fall& c : faelle) {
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
        EXPECT_TRUE(z.join('\n').contains(QStringLiteral("Nutzenergiebedarf Qh,b:\t0 kWh/a")));
        EXPECT_TRUE(z.join('\n').contains(QString::fromUtf8("Erzeugernutzwärme Qw,outg:\t0 kWh/a")));
    }
    // A component without a row (the reference building): no monthly table at all.
    a->Doc = TBerichtDokument();
    TBlockKontext ohne{*a, f.View(), {}, 2};
    WriteHeatingCircuit(ohne, ohne.Gebaeude.Heizkreis("circH_7"));
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, UndefinedQuotientPrintsDashAndNamesArePlain)
{
    TAddWert(*a, QStringLiteral("spezifisch:\t%.2n W/kW\r"), Quotient(5, 0));
    TAddWert(*a, QStringLiteral("Anteil:\t%.1n %%\r"), Quotient(1, 4));
    TAddWert(*a, QStringLiteral("Anzahl n|Dd|De|Dz:\t%d\r"), 3.0);
    TAddName(*a, "Kreis |D1 #F");
    EXPECT_FALSE(Quotient(0, 0));
    EXPECT_EQ(Zeilen(), (QStringList{"spezifisch:\t- W/kW", "Anteil:\t0,3 %", "Anzahl ndez:\t3", "Kreis |D1 #F"}));
}

TEST_F(SystemBloeckeTest, FailingKernelReadRaisesBeforeTheTable)
{
    // A null view (variant not calculated): the read raises and nothing is written.
    TBlockKontext k = Kontext();
    mitMonatswerten << "unitH_9";
    EXPECT_THROW(WriteHeatingUse(k, k.Gebaeude.Heizeinheit("unitH_9")), EKernelException);
    EXPECT_THROW(WriteHeatingCircuit(k, k.Gebaeude.TWEinheit("unitDHW_9")), EKernelException);
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(SystemBloeckeTest, HeatingPipePumpAndStorageLines)
{
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    auto& d = f.Verteilung(kreis, "distH_7");
    f.Rohr(d, "pipeHV_7").Results.LossEnergy = 1234.4f;
    f.Pumpe(d, "pumpH_7");
    f.Uebergabe(kreis, "emisH1_7");
    auto& u = f.Heizeinheit(4, "Kessel");
    auto& st = f.Speicher(u, "hstor_4").Results;
    st.Volume = 1500, st.StandbyLoss = 2.345f, st.LossEnergy = 700;
    mitMonatswerten << "pipeHV_7" << "pumpH_7" << "hstor_4";  // these blocks have no table
    const TBlockKontext k = Kontext();
    const TBKObjekt vt = k.Gebaeude.Heizkreis("circH_7").Verteilung("distH_7");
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
        QString::fromUtf8("Durch alle Verluste verursachte Temperaturschwankung Δϑce:\t0,00 K"),
        "Nutzenergieabgabe an die Zone Qh,b:\t0 kWh/a",
        QString::fromUtf8("jährlicher Wärmeverlust Übergabe Qh,ce:\t0 kWh/a"),
        QString::fromUtf8("jährliche Hilfsenergie Übergabe Wh,ce:\t0 kWh/a"),
    };
    EXPECT_EQ(Zeilen().join('\n').split('\n'), erwartet);
    EXPECT_EQ(TableCount(), 0);
    // A pipe's query on a store raises.
    EXPECT_THROW(WriteHeatingDistributionPipe(k, k.Gebaeude.Heizeinheit("unitH_4").Speicher("hstor_4")), EKernelException);
}

}  // namespace
