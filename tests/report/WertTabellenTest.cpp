#include "AusgabeTestSupport.h"

#include "report/WertTabellen.h"
#include "report/rtf/RtfWriter.h"

#include <cmath>

namespace {

class WertTabellenTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        // Test colours, one per role (TColor order 0xBBGGRR).
        const int colours[] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
        for (int i = 0; i < 5; ++i)
            Settings().SetValue(TSettingRowId(eixTabColorItem1 + i), colours[i]);
    }
    const TDocTable& Table(const QString& name)
    {
        const int b = a->Doc.FindTable(name);
        EXPECT_GE(b, 0) << name.toStdString();
        static TDocTable none;
        return b < 0 ? none : a->Doc.body.blocks[b].table;
    }
    static QString Text(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras) ps << p.Text();
        return ps.join(QLatin1Char('\n'));
    }
};

TEST_F(WertTabellenTest, MonthlyTableOfTheWorkedCase)
{
    // Test data, invented.
    TfMonthlyValues qh{1234.4f, 1100.0f, 900.0f, 600.0f, 300.0f, 100.0f, 0.0f, 0.0f, 250.0f, 600.0f, 900.0f, 1100.6f};
    TfMonthlyValues qw;
    qw.fill(250.0f);
    a->TAdd(QStringLiteral("davor"));
    WriteMonatsTabelle(outWP, a.get(), QStringLiteral("Monat"), QStringLiteral("Bilanz 100 %"), QStringLiteral("Zone 1"),
                       {QStringLiteral("Q|Dh"), QStringLiteral(" Q|Dw ")}, {QStringLiteral("kWh"), QStringLiteral(" kWh ")},
                       {3, 3}, {paralRight, paralCenter}, {qh, qw}, {0, 0}, {true, true}, {false, true}, true);
    const TDocTable& t = Table(QStringLiteral("TBL_Monat_1"));
    ASSERT_EQ(t.ColumnCount(), 3);
    ASSERT_EQ(t.rows.size(), 16);
    EXPECT_EQ(t.rows[0][0].colSpan, 3);
    // The title is text, not a format: the "%" stays.
    EXPECT_EQ(Text(t, 0, 0), QStringLiteral("Bilanz 100 %\nZone 1"));
    EXPECT_TRUE(t.rows[0][0].paras[0].runs[0].fmt.bold);
    EXPECT_EQ(t.rows[0][0].paras[0].runs[0].fmt.halfPoints, 22);
    EXPECT_FALSE(t.rows[0][0].paras[1].runs[0].fmt.bold);
    EXPECT_EQ(Text(t, 0, 1), QStringLiteral("Monat"));
    EXPECT_EQ(Text(t, 1, 1), QStringLiteral("Qh"));
    EXPECT_TRUE(t.rows[1][1].paras[0].runs[1].fmt.sub);
    EXPECT_EQ(Text(t, 2, 1), QStringLiteral("Qw"));
    EXPECT_EQ(Text(t, 0, 2), QString());
    EXPECT_EQ(Text(t, 1, 2), QStringLiteral("[kWh]"));
    EXPECT_EQ(Text(t, 2, 2), QStringLiteral("[kWh ]"));
    EXPECT_EQ(Text(t, 0, 3), QStringLiteral("Januar"));
    EXPECT_EQ(Text(t, 0, 5), QString::fromUtf8("März"));
    EXPECT_EQ(Text(t, 1, 3), QStringLiteral("1.234"));
    EXPECT_EQ(Text(t, 2, 3), QStringLiteral("250"));
    EXPECT_EQ(Text(t, 1, 14), QStringLiteral("1.101"));
    EXPECT_EQ(Text(t, 0, 15), QStringLiteral("Summe"));
    double sum = 0;
    for (float v : qh) sum += v;
    EXPECT_EQ(Text(t, 1, 15), FormatText(QStringLiteral("%.0n"), {FmtArg(sum)}));
    EXPECT_EQ(Text(t, 2, 15), QStringLiteral("3.000"));
    EXPECT_TRUE(t.rows[15][2].paras[0].runs[0].fmt.bold);
    // Alignments and the grey column.
    EXPECT_EQ(t.rows[3][1].paras[0].align, daRight);
    EXPECT_EQ(t.rows[3][2].paras[0].align, daCenter);
    EXPECT_EQ(t.rows[3][2].paras[0].runs[0].fmt.colour, 0x808080);
    EXPECT_EQ(t.rows[3][1].paras[0].runs[0].fmt.colour, -1);
    // Colours: title, caption rows, then from the first data row 2, 1, 2, ... (RGB here).
    EXPECT_EQ(t.rows[0][0].shading, 0x010000);
    EXPECT_EQ(t.rows[1][1].shading, 0x050000);
    EXPECT_EQ(t.rows[2][2].shading, 0x050000);
    EXPECT_EQ(t.rows[3][0].shading, 0x030000);
    EXPECT_EQ(t.rows[4][0].shading, 0x020000);
    EXPECT_EQ(t.rows[14][0].shading, 0x020000);
    EXPECT_EQ(t.rows[15][0].shading, 0x030000);  // the sum row goes on with the alternation
    // Lines: above the first data row, below the last data row (= above the sum row), below the sum row.
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(t.rows[3][c].borders.top);
        EXPECT_TRUE(t.rows[15][c].borders.top);
        EXPECT_TRUE(t.rows[15][c].borders.bottom);
        EXPECT_EQ(t.rows[15][c].borders.colour, 0x040000);
        EXPECT_FALSE(t.rows[4][c].borders.top || t.rows[4][c].borders.bottom);
    }
    // Widths: the value columns as given, the first takes the rest of the text width.
    const TDocPage& page = a->Doc.page;
    EXPECT_EQ(t.widths[1], 1701);
    EXPECT_EQ(t.widths[0], TfrmAusgabe::CMtoTWIPS((page.width - page.left - page.right) / 566.929 - 6));
    // The write position is in a new paragraph after the table.
    a->TAdd(QStringLiteral("danach"));
    EXPECT_TRUE(a->Doc.PlainText().endsWith(QStringLiteral("\n\ndanach")));

    // A second table of the same name gets its own name and is filled through it.
    WriteMonatsTabelle(outWP, a.get(), QStringLiteral("Monat"), QString(), QString(), {QStringLiteral("X")}, {QString()}, {3},
                       {paralRight}, {qw}, {1}, {false}, {false}, true);
    const TDocTable& second = Table(QStringLiteral("TBL_Monat_2"));
    // No title: the title row is gone; no sum flag: no sum row.
    ASSERT_EQ(second.rows.size(), 14);
    EXPECT_EQ(Text(second, 0, 0), QStringLiteral("Monat"));
    EXPECT_EQ(Text(second, 1, 2), QStringLiteral("250,0"));
    EXPECT_TRUE(second.rows[2][0].borders.top);
    EXPECT_TRUE(second.rows[13][0].borders.bottom);
    EXPECT_FALSE(second.rows[13][0].borders.top);
    EXPECT_EQ(Text(Table(QStringLiteral("TBL_Monat_1")), 2, 3), QStringLiteral("250"));
}

TEST_F(WertTabellenTest, ValuesOfEveryKind)
{
    // Test data, invented: integers, texts, nulls and NaN.
    const QList<QVariantList> values{
        {QVariant(1.5), QVariant(QStringLiteral("k. A.")), QVariant(std::nan("")), QVariant(2.25)},
        {QVariant(3), QVariant(4), QVariant(), QVariant(5)},
        {QVariant(QStringLiteral("a")), QVariant(1.0), QVariant(1.0), QVariant(1.0)},
    };
    const QStringList rows{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")};
    WriteTabelle(outOO, a.get(), QStringLiteral("W"), QStringLiteral("T"), QString(), QStringLiteral("Bauteil"),
                 QStringLiteral("[-]"), {QStringLiteral("A"), QStringLiteral(""), QStringLiteral("C")},
                 {QStringLiteral("m"), QStringLiteral("  "), QString()}, {2, 2, 2}, {2, 2, 2}, rows, values, {2, 0, 1},
                 {true, true, true}, {false, false, false}, false);
    const TDocTable& t = Table(QStringLiteral("TBL_W"));
    ASSERT_EQ(t.rows.size(), 8);
    EXPECT_EQ(Text(t, 0, 2), QStringLiteral("[-]"));  // the first column's unit as it is
    EXPECT_EQ(Text(t, 1, 3), QStringLiteral("1,50"));
    EXPECT_EQ(Text(t, 1, 4), QStringLiteral("k. A."));
    EXPECT_EQ(Text(t, 1, 5), QString());           // NaN: empty, not summed
    EXPECT_EQ(Text(t, 1, 7), QStringLiteral("3,75"));
    EXPECT_EQ(Text(t, 2, 1), QString());           // empty caption and blank unit
    EXPECT_EQ(Text(t, 2, 2), QString());
    EXPECT_EQ(Text(t, 2, 3), QStringLiteral("3"));
    EXPECT_EQ(Text(t, 2, 5), QString());
    EXPECT_EQ(Text(t, 2, 7), QString());           // integers: no sum
    EXPECT_EQ(Text(t, 3, 4), QStringLiteral("1,0"));
    EXPECT_EQ(Text(t, 3, 7), QString());           // a text first: no sum
    EXPECT_EQ(Text(t, 0, 7), QStringLiteral("Summe"));

    // No rows: title, caption and unit rows and the sum row without sums.
    WriteTabelle(outWP, a.get(), QStringLiteral("Leer"), QStringLiteral("T"), QString(), QString(), QString(),
                 {QStringLiteral("A")}, {QStringLiteral("m")}, {2}, {2}, {}, {{}}, {0}, {true}, {false}, false);
    const TDocTable& e = Table(QStringLiteral("TBL_Leer"));
    ASSERT_EQ(e.rows.size(), 4);
    EXPECT_EQ(Text(e, 0, 3), QStringLiteral("Summe"));
    EXPECT_EQ(Text(e, 1, 3), QString());

    // The rich-text writer takes every table.
    TBerichtDokument back;
    ASSERT_TRUE(ReadRtfDocument(WriteRtf(a->Doc), back));
    EXPECT_EQ(back.body.blocks.size(), a->Doc.body.blocks.size());
}

} // namespace
