/*
 * Exercises the chart functions that turn a code, a variant, an index and a second variant into a
 * value, a point count or a label, reading through the fixture's shared quelle. Tests change doc,
 * the tables or the buildings first and then ask quelle, so an edit has to show in the next call
 * without a new source being built. Series points count from 1. The last test stands apart from
 * the fixture: it loads the value list from the source tree and compares it with GrafikCodes().
 */
#include "GrafikTestProjekt.h"

#include "platform/db/CsvStream.h"

#include <QMap>
#include <QSet>

#include <cmath>

namespace {

using TGrafikwerteTest = TGrafikTestProjekt;

TEST_F(TGrafikwerteTest, ValuesOfEveryGroup)
{
    // The index depends on the code: a month for 1100, a position in the series for 3005, and 0
    // for single values such as 1001.
    struct Case {
        int code, var, index;
        double expected;
    };
    // For 1060 the exponent is index - 1, so index 1 is unescalated. 1061 is the running sum of
    // 1060: 1200 + 1224 + 1248.48 = 3672.48 at index 3.
    const Case cases[] = {
        {1001, 1, 0, 11000},          // result record
        {1011, 0, 0, 0.75},           // Ht / AHuelle
        {1015, 0, 0, 1875},           // qtw × An
        {1057, 2, 0, 2000},           // the master data's energy costs for any variant
        {1060, 1, 1, 1200},           // today's saving, unescalated
        {1060, 1, 3, 1248.48},        // 1,02² × 1 200
        {1061, 1, 0, 0},
        {1061, 1, 3, 3672.48},        // 1 200 × (1 + 1,02 + 1,0404)
        {1062, 1, 2, 300},
        {1100, 1, 3, 202},            // March of the monthly heating demand
        {1100, 1, 0, 0},              // no month
        {1200, 0, 1, 340},            // kernel: final energy total in January
        {1201, 0, 1, 300},
        {1304, 0, 1, 0},
        {2011, 1, 0, 0},
        {3005, 0, 1, 200},
        {3005, 0, 7, 45},
        {3005, 0, 8, 80},             // 12 000 / 150
        {3010, 2, 1, 1002},           // residential: Qh,b
        {3012, 0, 3, 444},            // residential: primary energy of hot water
        {3015, 0, 8, 42},             // "d"
        {3040, 0, 2, 1150},           // final heating with its auxiliary energy
        {3040, 0, 4, 50},
        {6018, 0, 0, -7.5},           // used renewable energy, negative
        {1019, 0, 0, 0},              // not a code
        {3023, 0, 1, 0},
        {9999, 0, 0, 0},
    };
    // The row's variant is also passed as the last argument, so no row compares two different
    // variants. The tolerance is absolute: 0.75 passes from about 0.74 to 0.76.
    for (const Case& c : cases)
        EXPECT_NEAR(GetGrafikValue(*quelle, c.code, c.var, c.index, c.var), c.expected, 0.01)
            << c.code << "/" << c.var << "/" << c.index;
}

TEST_F(TGrafikwerteTest, EveryListedCodeGivesAFiniteValueAndUnlistedCodesNoPoints)
{
    FillCalcTables();
    for (const TGrafikCode& c : GrafikCodes()) {
        const int count = GetGrafikCount(*quelle, c.Code, 1, 3);
        // Runs to at least 12 so that monthly codes meet every month, and past the end of short
        // series: with a count of 2, indexes 3 to 12 must still give finite values. Index 0,
        // before the first point, is covered too.
        for (int i = 0; i <= std::max(count, 12); ++i)
            EXPECT_TRUE(std::isfinite(GetGrafikValue(*quelle, c.Code, 1, i, 3))) << c.Code;
        // A series may be empty for this project, so nothing is required of its count; the other
        // kinds must report no points.
        if (c.Art != gcReihe) {
            EXPECT_EQ(count, 0) << c.Code;
        }
    }
    // Qt treats a null and an empty QString as equal, so either passes as the missing label.
    for (int code : {0, 1000, 1019, 1040, 1106, 3023, 3036, 3045, 4016, 5018, 6033}) {
        EXPECT_EQ(GetGrafikCount(*quelle, code, 1, 1), 0) << code;
        EXPECT_EQ(GetGrafikLabel(*quelle, code, 1, 1, 1), QString()) << code;
    }
}

TEST_F(TGrafikwerteTest, HugeAndUndefinedResultsBecomeZero)
{
    doc->PResultsData[1].Qv = 2e10f;
    // Code 1011 divides Ht by AHuelle, so a zero area would lead to infinity or NaN without
    // special handling.
    doc->PResultsData[2].AHuelle = 0;
    EXPECT_EQ(GetGrafikValue(*quelle, 1004, 1, 0, 1), 0.0f);
    EXPECT_EQ(GetGrafikValue(*quelle, 1011, 2, 0, 2), 0.0f);
}

TEST_F(TGrafikwerteTest, LossRankingSeries)
{
    EXPECT_EQ(GetGrafikCount(*quelle, 3001, 1, 1), 2);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3001, 1, 2, 1), QStringLiteral("Dach"));
    EXPECT_EQ(GetGrafikValue(*quelle, 3001, 1, 2, 1), 33.0f);
    EXPECT_EQ(GetGrafikCount(*quelle, 3003, 1, 1), 3);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3003, 1, 3, 1), QStringLiteral("Typ 31"));
    EXPECT_EQ(GetGrafikValue(*quelle, 3003, 1, 2, 1), 6.0f);
    // The flags change between calls on the same quelle, so the count cannot be kept from an
    // earlier call.
    doc->TypUsed.fill(true);
    EXPECT_EQ(GetGrafikCount(*quelle, 3004, 1, 1), 32);
    doc->TypUsed.fill(false);
    EXPECT_EQ(GetGrafikCount(*quelle, 3004, 1, 1), 0);
}

TEST_F(TGrafikwerteTest, UseSeriesFollowTheKindOfProject)
{
    EXPECT_EQ(GetGrafikCount(*quelle, 3011, 0, 0), 4);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3011, 0, 2, 0), QString::fromUtf8("Lüftung"));
    EXPECT_EQ(GetGrafikCount(*quelle, 3017, 0, 0), 10);
    // Switching the kind of project changes the meaning of a position as well as the count: point
    // 1 is now the sum, which shifts the uses behind it.
    doc->PrjMode = prjNWG;
    EXPECT_EQ(GetGrafikCount(*quelle, 3011, 0, 0), 6);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3011, 0, 1, 0), QStringLiteral("Summe"));
    EXPECT_NEAR(GetGrafikValue(*quelle, 3011, 0, 1, 0), 1150, 0.01);
    // The reference building's codes read nothing without one.
    EXPECT_EQ(GetGrafikValue(*quelle, 3020, 0, 2, 0), 0.0f);
}

TEST_F(TGrafikwerteTest, ChangedElementsAndWindowsWithoutMovingTheTables)
{
    FillCalcTables();
    TPrjTables2& master = *doc->PrjTabellen[0];
    // The chart functions search these tables themselves. The rows noted here must be current
    // again at the end, or drawing a chart would move the cursor under other users of the tables.
    const TRowId element = master.CalcFlaechenTabelle.CurrentRowId();
    const TRowId window = master.CalcFensterTabelle.CurrentRowId();
    // The master data against itself: nothing changed.
    EXPECT_EQ(GetGrafikCount(*quelle, 3006, 0, 0), 0);
    // The last argument picks what is compared with the master data: with 0 there is no change,
    // even though the second argument names variant 3.
    EXPECT_EQ(GetGrafikCount(*quelle, 3007, 3, 0), 0);
    // Only element 2's construction has another U-value; window 2 differs by 0,005 only.
    ASSERT_EQ(GetGrafikCount(*quelle, 3006, 3, 3), 1);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3006, 3, 1, 3), QString::fromUtf8("Wand Süd"));
    EXPECT_NEAR(GetGrafikValue(*quelle, 3006, 3, 1, 3), 0.2, 1e-6);
    // For the same point the second argument picks whose U-value is read: 0.3 from the master
    // data, 0.2 from variant 3.
    EXPECT_NEAR(GetGrafikValue(*quelle, 3006, 0, 1, 3), 0.3, 1e-6);
    ASSERT_EQ(GetGrafikCount(*quelle, 3007, 3, 3), 1);
    EXPECT_EQ(GetGrafikLabel(*quelle, 3007, 3, 1, 3), QStringLiteral("Fenster Ost"));
    EXPECT_NEAR(GetGrafikValue(*quelle, 3007, 3, 1, 3), 0.9, 1e-6);
    EXPECT_EQ(master.CalcFlaechenTabelle.CurrentRowId(), element);
    EXPECT_EQ(master.CalcFensterTabelle.CurrentRowId(), window);
}

TEST_F(TGrafikwerteTest, ATinyCarrierKeepsLabelsAndValuesTogether)
{
    // Energietraeger() hands out shared data that outlives the test, so a copy is taken here and
    // written back in the last line.
    TEnergietraegerFeld saved = Energietraeger();
    Energietraeger()[2].Bezeichung = QStringLiteral("Erdgas (Testdaten)");
    Energietraeger()[2].Hi = 10;
    Energietraeger()[11].Bezeichung = QStringLiteral("Holz (Testdaten)");
    Energietraeger()[11].Hi = 4;
    TOekoDaten& o = doc->OekoDaten[1];
    o.ETREndenergie[2] = 5000;
    // Count, labels and values must skip this entry alike. If the labels alone counted it, point 2
    // would name carrier 10 while showing the 800 of carrier 11.
    o.ETREndenergie[10] = 0.0005f;  // above 0, below the threshold
    o.ETREndenergie[11] = 800;
    ASSERT_EQ(GetGrafikCount(*quelle, 5005, 1, 1), 2);
    EXPECT_EQ(GetGrafikLabel(*quelle, 5005, 1, 2, 1), QStringLiteral("Holz (Testdaten)"));
    EXPECT_EQ(GetGrafikValue(*quelle, 5005, 1, 2, 1), 800.0f);
    EXPECT_EQ(GetGrafikValue(*quelle, 5006, 1, 1, 1), 500.0f);  // 5 000 kWh / 10 kWh per unit
    // Against the master data, which uses none of them: the saving is negative.
    EXPECT_EQ(GetGrafikCount(*quelle, 5007, 1, 0), 2);
    EXPECT_EQ(GetGrafikValue(*quelle, 5007, 1, 1, 0), -5000.0f);
    Energietraeger() = saved;
}

TEST_F(TGrafikwerteTest, AZoneWithoutResultsKeepsItsPoint)
{
    doc->OpenVarianteTables(0);
    TMemTable& zonen = doc->PrjTabellen[0]->CalcZonenTabelle;
    Append(zonen, {{QStringLiteral("ID"), 7}, {QStringLiteral("Bezeichnung"), QStringLiteral("Zone ohne Ergebnis")}});
    Append(zonen, {{QStringLiteral("ID"), 8}, {QStringLiteral("Bezeichnung"), QStringLiteral("Wohnen")}});
    // The key ends in the ID of the second row. The name differs from that row's "Wohnen", so the
    // label checked below must come from the building's zone.
    k18599::P0Zone* zone = buildings[{0, false}]->AddZone("z_8", "Wohnen Kern");
    ASSERT_TRUE(zone);
    zone->SetResults(std::make_unique<k18599::ZoneResults>());
    zone->GetDetailResults()->Of(k18599::dbUseful, k18599::duDHW).SetAnnual(321);
    ASSERT_EQ(GetGrafikCount(*quelle, 4002, 0, 0), 2);
    // Zone 7 has no results but still takes point 1 with value 0; dropping it would move zone 8's
    // 321 to the wrong position.
    EXPECT_EQ(GetGrafikValue(*quelle, 4002, 0, 1, 0), 0.0f);
    EXPECT_EQ(GetGrafikLabel(*quelle, 4002, 0, 2, 0), QStringLiteral("Wohnen Kern"));
    EXPECT_EQ(GetGrafikValue(*quelle, 4002, 0, 2, 0), 321.0f);
}

}  // namespace

namespace {

// The shipped value list and the codes of the program name the same codes with the same kind.
TEST(Grafikwerteliste, TheShippedListAndTheCodesAgree)
{
    TMemTable werte(QStringLiteral("GrafikwerteTabelle"));
    werte.SetFields(TReferenzTabellen::Schema(QStringLiteral("GrafikwerteTabelle")));
    LoadTableFromCsvFile(werte, QStringLiteral(TRV_SOURCE_RESOURCE_DIR "Werte.adb"), CsvFormatReferenceANSI());
    werte.Open();
    QMap<int, TGrafikCodeArt> codes;
    for (const TGrafikCode& c : GrafikCodes())
        codes.insert(c.Code, c.Art);
    QSet<int> seen;
    // The order must match the integer values of TGrafikCodeArt: flag k has to be set exactly when
    // the code's kind converts to k.
    const char* const flags[] = {"Einzel", "Monatlich", "Reihe", "Nutzung"};
    for (const TRowRef& r : werte.Rows()) {
        const int code = r.Value(QStringLiteral("Wert")).toInt();
        EXPECT_FALSE(seen.contains(code)) << code;
        seen.insert(code);
        // Stops the test here because codes[code] below would insert a default entry for an
        // unknown code and so change the size compared at the end.
        ASSERT_TRUE(codes.contains(code)) << code;
        EXPECT_FALSE(r.Value(QStringLiteral("Bezeichnung")).toString().trimmed().isEmpty()) << code;
        EXPECT_FALSE(r.Value(QStringLiteral("Titel")).toString().trimmed().isEmpty()) << code;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.Value(QString::fromLatin1(flags[k])).toBool(), int(codes[code]) == k) << code << flags[k];
    }
    // With no duplicates and each listed code known, equal sizes mean that no code of the program
    // is absent from the list.
    EXPECT_EQ(seen.size(), codes.size());
    // The file is read as ANSI text: the umlauts arrive as such.
    ASSERT_TRUE(werte.Locate(QStringLiteral("Wert"), 1001));
    EXPECT_EQ(werte.FieldByName(QStringLiteral("Titel")).AsString(), QString::fromUtf8("Heizwärmebedarf"));
}

}  // namespace
