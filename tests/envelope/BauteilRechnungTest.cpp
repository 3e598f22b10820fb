// The component records of a variant: the element calculation with its area sheet and
// deductions, the rounding of U, the window records, the look-ups into the list and the
// rebuild of the whole list, the frame share and the U-value change of a construction.

#include "BuildUpFakes.h"
#include "envelope/BauteilRechnung.h"
#include "envelope/FensterDaten.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A project whose master data are the variant under test; rows are written without the table
// rules, as a file reader writes them.
struct TVariante {
    // The table set of variant 0 is filled by the helpers below, and the results land in doc and
    // errors, where the tests read them.
    explicit TVariante(TPrjMode mode = prjWG) : doc(mode, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        // The sink is global and captures this object, so it must not outlive it; the destructor
        // removes it. It is set after NewProject, so messages from creating the project are not
        // collected. Only error lines are kept, without their prefix, so tests compare the bare
        // text.
        SetMOutSink([this](int level, const QString& line) {
            if (level == moError)
                errors << line.mid(QStringLiteral("FEHLER: ").size());
        });
    }
    ~TVariante() { SetMOutSink(nullptr); }

    TPrjTables2& T() { return *doc.PrjTabellen[0]; }

    // Appends one row and returns its ID, or 0 for a table without an ID column, such as the
    // material tables built in some tests.
    static int Add(TMemTable& table, const QVariantMap& values)
    {
        table.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            table.FieldByName(it.key()).SetValue(it.value());
        // Post needs a value in each required column, so those the caller left out are filled with
        // "x" or 1. A test that depends on such a column should set it itself rather than rely on
        // the filler.
        for (int i = 0; i < table.FieldCount(); ++i) {
            TField& f = table.Fields(i);
            if (f.Required() && f.IsNull())
                f.SetValue(IsTextType(f.DataType()) ? QVariant(QStringLiteral("x")) : QVariant(1));
        }
        table.Post();
        const TField* id = table.FindField(QStringLiteral("ID"));
        return id ? id->AsInteger() : 0;
    }
    // Describes a construction with an entered U-value; setting UMemoUsed together with BSTMemo
    // switches it to a calculation from layers. Ai and Aa are the surface resistances that the
    // layer tests add to the layer's own.
    int Aufbau(int id, double u, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", QStringLiteral("Aufbau %1").arg(id)}, {"UWert", u},
                      {"UMemoUsed", false}, {"Ai", 0.13}, {"Aa", 0.04}, {"Bauteiltyp", 1}};
        // Inserting a map replaces the values of keys already present, so the caller's entries win
        // over the defaults above. The other helpers rely on the same order.
        v.insert(more);
        return Add(T().AufbauTabelle, v);
    }
    int Element(int id, const QString& name, double area, int aufbau, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", name}, {"Flaeche", area}, {"AufbauID", aufbau},
                      {"Zone innen", 5}, {"Zone aussen", 0}};
        v.insert(more);
        return Add(T().FlaechenTabelle, v);
    }
    int Fenster(int id, const QString& name, double area, int host, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", name}, {"Flaeche", area}, {"Faktor", 1}, {"Uw", 1.3}};
        // A host of 0 leaves BauteilNr out, which gives a window that belongs to no element.
        if (host > 0)
            v.insert(QStringLiteral("BauteilNr"), host);
        v.insert(more);
        return Add(T().FensterTabelle, v);
    }
    int FAufbau(int id, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", QStringLiteral("Verglasung %1").arg(id)}, {"Uw", 1.1}, {"G", 0.6}};
        v.insert(more);
        return Add(T().FAufbauTabelle, v);
    }
    // Calculates the element with the ID into a fresh record.
    // deductions, when given, are those gathered for the whole variant.
    std::unique_ptr<TBTDaten> Calc(int id, double* u = nullptr, const QStringList* variables = nullptr,
                                   const TDeductions* deductions = nullptr)
    {
        // The calculation takes no ID: the current row of CalcFlaechenTabelle decides which
        // element is calculated, so the cursor has to be placed first.
        EXPECT_TRUE(T().CalcFlaechenTabelle.Locate(QStringLiteral("ID"), id));
        auto BTD = std::make_unique<TBTDaten>();
        // The U-value comes back as a double here, while the record holds it as a float; tests of
        // the rounding look at both.
        const double result =
            CalculateElementBuildUp(T(), *BTD, {materials, nullptr}, TBuildUpOptions(),
                                    T().CalcFlaechenTabelle.FindField(QStringLiteral("FMemo")), variables, nullptr,
                                    deductions);
        if (u)
            *u = result;
        return BTD;
    }
    // Returns a fresh calculator without a material table. The records live in doc, so the results
    // of a call on this temporary can still be read through List() afterwards.
    TBauteilRechnung Rechnung() { return TBauteilRechnung(doc, static_cast<TMemTable*>(nullptr), nullptr); }
    // This is the live vector inside doc. A reference to one of its records may dangle once a
    // later call adds records or rebuilds the list, so take it after the last such call.
    std::vector<TBTDaten>& List() { return doc.PPersistentData[0].BTRechnung; }

    TProjektDokument doc;
    TFakeMaterials materials;
    QStringList errors;
};

// Joins one row of the area sheet for comparison. TWerte[4] is the result column; columns 0 to 3
// hold X, Y, Z and T. A deducted window reads "F2|-4,00|(Siehe transparente Bauteile)".
QString row(const TBTDaten& BTD, int i)
{
    return BTD.TBez[i] + QLatin1Char('|') + BTD.TWerte[4][i] + QLatin1Char('|') + BTD.TFormel[i];
}

TEST(ElementCalculation, DeductsSubElementsAndWindowsAndListsThem)
{
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Element(200, "Außenwand", 20, 100);
    v.Element(201, "Tür", 1.5, 100, {{"BauteilNr", 200}});
    v.Fenster(300, "F1", 2, 200);
    v.Fenster(301, "F2", 2, 200, {{"Faktor", 2}});
    // NoSubA keeps this window out of the deduction, so it gets no row in the sheet and its 0.5
    // appears in neither area.
    v.Fenster(302, "Lüftung", 0.5, 200, {{"NoSubA", true}});
    // A standard window whose build-up computes its area counts with the build-up's area.
    v.FAufbau(400, {{"CalcFlaechenType", 2}, {"Flaeche", 1.25}});
    // The window's own area of 9 must not be used: it takes the standard build-up, whose 1.25 is
    // deducted instead.
    v.Fenster(303, "F3", 9, 200, {{"UseStandardUw", true}, {"AufbauID", 400}});

    const auto BTD = v.Calc(200);
    // TAnz is the index of the last row, not the number of rows: the gross area plus four
    // deductions make five rows, so 4.
    EXPECT_EQ(BTD->TAnz, 4);
    EXPECT_EQ(row(*BTD, 0), QString::fromUtf8("Brutto-Fläche|20,00|"));
    EXPECT_EQ(row(*BTD, 1), QString::fromUtf8("Tür|-1,50|(Siehe opake Bauteile)"));
    EXPECT_EQ(row(*BTD, 2), QStringLiteral("F1|-2,00|(Siehe transparente Bauteile)"));
    EXPECT_EQ(row(*BTD, 3), QStringLiteral("F2|-4,00|(Siehe transparente Bauteile)"));
    EXPECT_EQ(row(*BTD, 4), QStringLiteral("F3|-1,25|(Siehe transparente Bauteile)"));
    // The net area is 11.25. F2 counts twice because of its factor of 2.
    EXPECT_FLOAT_EQ(BTD->Flaeche, 20 - 1.5 - 2 - 4 - 1.25);
    // Only windows add to FeFlaeche: 2 + 4 + 1.25. The door's 1.5 lowers the net area but is not
    // window area.
    EXPECT_FLOAT_EQ(BTD->FeFlaeche, 7.25);
    EXPECT_EQ(BTD->ID, 200);
    EXPECT_EQ(BTD->AufbauID, 100);
    EXPECT_EQ(BTD->Name, QString::fromUtf8("Außenwand"));
}

// Gathering the deductions once spares a search per element. Both ways must give the same sheet
// and areas, and no element may receive a neighbour's deductions.
TEST(ElementCalculation, DeductionsGatheredOnceGiveEveryElementItsOwn)
{
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Element(200, "Wand Süd", 20, 100);
    v.Element(210, "Wand Nord", 15, 100);
    v.Element(220, "Dach", 40, 100);  // nothing deducted
    // The door is a deduction of element 200 and also an element of its own, so the loop below
    // calculates it as well.
    v.Element(201, "Tür", 1.5, 100, {{"BauteilNr", 200}});
    v.Fenster(300, "F Süd", 2, 200);
    v.Fenster(310, "F Nord", 3, 210, {{"Faktor", 2}});
    v.Fenster(311, "Lüftung Nord", 0.5, 210, {{"NoSubA", true}});
    const TDeductions all = CollectDeductions(v.T());
    for (const int id : {200, 210, 220, 201}) {
        SCOPED_TRACE(id);
        const auto own = v.Calc(id);
        const auto shared = v.Calc(id, nullptr, nullptr, &all);
        // The loop below reads rows up to this index, so a mismatch ends the test first.
        ASSERT_EQ(shared->TAnz, own->TAnz);
        for (int r = 0; r <= own->TAnz; ++r)
            EXPECT_EQ(row(*shared, r), row(*own, r));
        EXPECT_FLOAT_EQ(shared->Flaeche, own->Flaeche);
        EXPECT_FLOAT_EQ(shared->FeFlaeche, own->FeFlaeche);
    }
    // Two windows of 3 give 6; the ventilation window marked NoSubA is not part of it, so 9
    // remain.
    EXPECT_FLOAT_EQ(v.Calc(210, nullptr, nullptr, &all)->Flaeche, 15 - 6);
}

TEST(ElementCalculation, TwoWindowsOfTwoSquareMetres)
{
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Element(200, "AW", 20, 100);
    v.Fenster(300, "F1", 2, 200);
    v.Fenster(301, "F2", 2, 200);
    const auto BTD = v.Calc(200);
    // Windows of equal size are not merged: each keeps its own row after the gross area.
    EXPECT_EQ(BTD->TAnz, 2);
    EXPECT_EQ(row(*BTD, 0), QString::fromUtf8("Brutto-Fläche|20,00|"));
    EXPECT_EQ(row(*BTD, 1), QStringLiteral("F1|-2,00|(Siehe transparente Bauteile)"));
    EXPECT_EQ(row(*BTD, 2), QStringLiteral("F2|-2,00|(Siehe transparente Bauteile)"));
    EXPECT_FLOAT_EQ(BTD->Flaeche, 16);
    EXPECT_FLOAT_EQ(BTD->FeFlaeche, 4);
}

TEST(ElementCalculation, EveryWindowIsDeductedWhenTheRowsAreFull)
{
    // A curtain wall entered window by window: the listing stops, the deduction does not.
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Element(200, "Glasfassade", 100, 100);
    // More windows than the sheet has rows for. The areas must come from the full set: 100 - 55 =
    // 45, not 100 - 49 = 51.
    for (int i = 0; i < 55; ++i)
        v.Fenster(300 + i, QStringLiteral("F%1").arg(i), 1, 200);
    const auto BTD = v.Calc(200);
    EXPECT_FLOAT_EQ(BTD->Flaeche, 45);
    EXPECT_FLOAT_EQ(BTD->FeFlaeche, 55);
    EXPECT_EQ(BTD->TAnz, 49);  // 50 rows: the gross area and 49 windows
    // Row 0 is the gross area, so window k stands in row k + 1 and the last one listed is F48.
    EXPECT_EQ(BTD->TBez[49], QStringLiteral("F48"));
    EXPECT_TRUE(BTD->TBez[50].isEmpty());
}

TEST(ElementCalculation, AreaSheetRows)
{
    // A sheet line holds X, Y, Z, T, the result, the description and the formula, separated by
    // semicolons, with a decimal comma in numbers.
    struct TCase {
        const char* name;
        const char* sheet;
        QStringList variables;
        QStringList rows;  // description|result|formula
        QList<std::array<const char*, 4>> columns;  // X, Y, Z, T of each row
    };
    // An empty formula is shown as the product of the four values. A row with result 0 is dropped
    // and the next moves up, so "Rest" lands at index 1. With h=2,5 given and b unknown, the
    // formula reads "2,5*(b)", and the stored 5,00 is shown although that product cannot be worked
    // out.
    const TCase cases[] = {
        {"formula shows the numbers", "2;3;;;6,00;Wand;X*Y;;;", {}, {"Wand|6,00|2*3"}, {{"2", "3", "", ""}}},
        {"empty formula", "2;3;1;1;6,00;Wand;;;;", {}, {"Wand|6,00|2*3*1*1"}, {{"2", "3", "1", "1"}}},
        {"function names keep their letters", "4;;;;2,00;Wurzel;SQRT(X);;;", {}, {"Wurzel|2,00|SQRT(4)"},
         {{"4", "", "", ""}}},
        {"row with result 0 disappears", "2;3;;;6,00;Wand;X*Y;;;\n1;1;;;0;leer;X*Y;;;\n1;2;;;2,00;Rest;X*Y;;;",
         {}, {"Wand|6,00|2*3", "Rest|2,00|1*2"}, {{"2", "3", "", ""}, {"1", "2", "", ""}}},
        {"variables", "h;b;;;5,00;Giebel;X*Y;;;", {"h=2,5"}, {"Giebel|5,00|2,5*(b)"},
         {{"2,5", "(b)", "", ""}}},
    };
    for (const TCase& c : cases) {
        TVariante v;
        v.Aufbau(100, 0.3);
        // The area equals the sheet's total only in some cases; this test looks at the rows and
        // not at the net area.
        v.Element(200, "AW", 6, 100, {{"MemoUsed", true}, {"FMemo", QString::fromUtf8(c.sheet)}});
        // No list at all is passed when a case has no variables, as in the other calls of Calc.
        const auto BTD = v.Calc(200, nullptr, c.variables.isEmpty() ? nullptr : &c.variables);
        ASSERT_EQ(BTD->TAnz, c.rows.size() - 1) << c.name;
        for (int i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(row(*BTD, i), c.rows[i]) << c.name;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(BTD->TWerte[k][i], QString::fromUtf8(c.columns[i][k])) << c.name << " column " << k;
        }
    }
}

TEST(ElementCalculation, NetAreaNearZeroIsZeroAndUIsRoundedToTheEvenHundredth)
{
    TVariante v;
    v.Aufbau(100, 0.2449);
    // Leaves 0.000001 after the window is deducted. Such a remainder must become exactly 0, or a
    // fully glazed element would keep a tiny opaque area.
    v.Element(200, "AW", 2.000001, 100);
    v.Fenster(300, "F", 2, 200);
    double u = 0;
    const auto BTD = v.Calc(200, &u);
    EXPECT_EQ(BTD->Flaeche, 0.0f);
    EXPECT_DOUBLE_EQ(u, 0.24);
    EXPECT_FLOAT_EQ(BTD->UWert, 0.24f);

    // 0.125 and 0.375 are exact in binary and so true ties: 12.5 goes to the even 12 and 37.5 to
    // the even 38. The other two are ordinary rounding, down and up.
    const std::pair<double, double> rounding[] = {{0.2449, 0.24}, {0.125, 0.12}, {0.375, 0.38}, {0.227989, 0.23}};
    for (const auto& [in, out] : rounding)
        EXPECT_DOUBLE_EQ(RoundUWert(in), out) << in;
}

TEST(ElementCalculation, WithoutConstructionRaises)
{
    TVariante v;
    // No construction has the ID 999, so the element points at nothing.
    v.Element(200, "AW", 10, 999);
    try {
        v.Calc(200);
        // Reached only if Calc raised nothing; another exception type would escape the handler
        // below and fail the test as well.
        FAIL();
    } catch (const ECalcException& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Bauteil \"AW\": Es wurde kein gültiger Bauteilaufbau zugeordnet!"));
    }
}

TEST(ElementCalculation, LayeredConstructionIsCalculatedFromItsLayers)
{
    TVariante v;
    // The conductivity of 0.04 is the value used in the expected result below.
    v.materials.Add(QStringLiteral("mw"), QStringLiteral("Mineralwolle"), 0.04, 30, 5);
    TLayerData l;
    l.Dicke = 200;
    l.BSTData[0].GUID = QStringLiteral("mw");
    QString memo;
    LayersToJson({l}, 0, memo);
    // The entered U-value is 0, so a result other than 0 can only come from the layers in BSTMemo.
    v.Aufbau(100, 0, {{"UMemoUsed", true}, {"BSTMemo", memo}});
    v.Element(200, "Dach", 10, 100);
    double u = 0;
    v.Calc(200, &u);
    // The thickness is entered in millimetres and used in metres: 0.2 / 0.04 = 5, plus 0.17 for
    // the surfaces gives 5.17, and 1 / 5.17 = 0.193 rounds to 0.19.
    EXPECT_DOUBLE_EQ(u, RoundUWert(1 / (0.13 + 0.04 + 0.2 / 0.04)));
}

// --- Records and look-ups --------------------------------------------------------------------

TEST(BTRechnung, AFreeEntryIsReusedSoOtherRecordsStayFound)
{
    TVariante v;
    TBauteilRechnung r = v.Rechnung();
    r.AddBTRechnung(0, 200);
    r.AddBTRechnung(0, 201);
    // The index is kept by the test just as a caller might keep it, and has to stay valid through
    // the deletion below.
    const int w1 = r.AddBTRechnung(0, 300);
    v.List()[std::size_t(w1)].Name = QStringLiteral("W1");
    // Deleting marks the entry as free and leaves it in the vector. Removing it would move the
    // record of 300 from index 2 to 1 and make w1 point at the wrong place.
    r.DeleteBTRechnung(0, 201);
    EXPECT_EQ(r.AddBTRechnung(0, 202), 1);  // the free entry
    EXPECT_EQ(r.AddBTRechnung(0, 200), 0);  // a row keeps its entry
    // Four additions with new or known IDs after one deletion still need only three entries.
    EXPECT_EQ(v.List().size(), 3u);
    EXPECT_EQ(r.GetBTRechnung(0, 300).Name, QStringLiteral("W1"));
    EXPECT_EQ(r.GetBTRechnungIndex(0, 300), w1);
}

TEST(BTRechnung, LookupFailuresNameTheIdentity)
{
    TVariante v;
    TBauteilRechnung r = v.Rechnung();
    r.AddBTRechnung(0, 200);
    // Set by hand because nothing has been calculated yet; a bare record has no construction to be
    // found by.
    v.List()[0].AufbauID = 100;
    // Returns the message of an internal error, or an empty text if the call raises none, so an
    // unexpected success shows up as a failed comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const EInternException& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { r.GetBTRechnung(0, 7); }), QStringLiteral("Interner Fehler: ID 7 in GetBTRechnung nicht gefunden!"));
    EXPECT_EQ(message([&] { r.DeleteBTRechnung(0, 7); }), QStringLiteral("Interner Fehler: ID in DeleteBTRechnung nicht gefunden!"));

    TBTDaten result;
    r.GetBTRechnungAufbau(0, 555, result);
    // Unlike GetBTRechnung, this look-up does not raise when nothing matches; an ID of -1 tells
    // the caller.
    EXPECT_EQ(result.ID, -1);
    r.GetBTRechnungAufbau(0, 100, result);
    EXPECT_EQ(result.ID, 200);
    // A deleted element's entry no longer stands for its construction.
    r.DeleteBTRechnung(0, 200);
    r.GetBTRechnungAufbau(0, 100, result);
    EXPECT_EQ(result.ID, -1);

    // A missing entry rebuilds the list before it is reported.
    EXPECT_EQ(message([&] { r.GetBTRechnungIndex(0, 7); }),
              QStringLiteral("Interner Fehler: ID 7 in GetBTRechnungIndex nicht gefunden!"));
    // The project has no elements or windows, so the rebuild leaves an empty list, and even the
    // freed entry is gone.
    EXPECT_TRUE(v.List().empty());
}

TEST(BTRechnung, GetBTRechnungPositionsTheBuildUpTables)
{
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Aufbau(101, 0.4);
    v.FAufbau(400);
    v.Element(200, "AW", 10, 101);
    TBauteilRechnung r = v.Rechnung();
    r.CalcBauteile(0);
    // Moves the cursor to the first construction, so that finding 101 current below is the work of
    // GetBTRechnung and not left over from the calculation.
    v.T().CalcAufbauTabelle.First();
    const TBTDaten BTD = r.GetBTRechnung(0, 200);
    EXPECT_EQ(BTD.AufbauID, 101);
    EXPECT_EQ(v.T().CalcAufbauTabelle.FieldByName(QStringLiteral("ID")).AsInteger(), 101);
}

// --- The rebuild of the list -----------------------------------------------------------------

TEST(CalcBauteile, ElementsInNameOrderThenWindowsInTableOrder)
{
    TVariante v;
    // The type 7 differs from the type 1 of element 200, which makes visible that the rebuild
    // copies it from the construction to the element.
    v.Aufbau(100, 0.2449, {{"Bauteiltyp", 7}});
    v.Element(200, "Wand", 10, 100, {{"Bauteiltyp", 1}});
    v.Element(201, "Äußere Wand", 12, 100);
    v.Element(202, "Boden", 8, 100);
    // An element that cannot be calculated must neither stop the rebuild nor lose its place in the
    // list.
    v.Element(203, "Ohne Aufbau", 5, 999);
    v.FAufbau(400);
    // The windows are entered against the alphabet, so their order in the list tells table order
    // from name order.
    v.Fenster(300, "F zwei", 2, 200, {{"AufbauID", 400}});
    v.Fenster(301, "F eins", 1.5, 200, {{"AufbauID", 400}});

    v.Rechnung().CalcBauteile(0);
    QStringList names;
    for (const TBTDaten& e : v.List())
        names << e.Name;
    // "Äußere Wand" comes before "Boden": the names are sorted by language rules. Plain character
    // codes would put the Ä after the W.
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("Äußere Wand"), "Boden", "Ohne Aufbau", "Wand", "F zwei", "F eins"}));

    // The failing element keeps its descriptive part; the reader names the problem.
    const TBTDaten& failing = v.List()[2];
    EXPECT_EQ(failing.ID, 203);
    EXPECT_EQ(failing.Typ, btOpak);
    EXPECT_EQ(v.errors,
              QStringList{QString::fromUtf8("Bauteil \"Ohne Aufbau\": Es wurde kein gültiger Bauteilaufbau zugeordnet!")});

    // Net area, component type and the rounded U-value of the entered construction are written back.
    TMemTable& flaechen = v.T().FlaechenTabelle;
    ASSERT_TRUE(flaechen.Locate(QStringLiteral("ID"), 200));
    // 10 less the windows of 2 and 1.5 leaves 6.5.
    EXPECT_DOUBLE_EQ(flaechen.FieldByName(QStringLiteral("Anetto")).AsFloat(), 6.5);
    EXPECT_EQ(flaechen.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger(), 7);
    ASSERT_TRUE(v.T().AufbauTabelle.Locate(QStringLiteral("ID"), 100));
    // The entered 0.2449 itself is replaced in the construction table, so the table and the record
    // show the same rounded value.
    EXPECT_DOUBLE_EQ(v.T().AufbauTabelle.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.24);
    EXPECT_FLOAT_EQ(v.List()[3].UWert, 0.24f);
    EXPECT_FLOAT_EQ(v.List()[3].Flaeche, 6.5f);
    // After the rebuild the flag must be off again, or it would still be set for whatever runs
    // next.
    EXPECT_FALSE(v.doc.NoCalcFlag);
}

TEST(CalcBauteile, ElementsSharingAConstructionKeepTheirOwnValues)
{
    TVariante v;
    v.materials.Add(QStringLiteral("mw"), QStringLiteral("Mineralwolle"), 0.04, 30, 5);
    // This table goes to the calculator below, which does not use the fixture's fake materials;
    // both are given the same figures.
    TMemTable materials(QStringLiteral("Baustoffe"));
    materials.SetFields(QStringLiteral("`GUID` atext 40; `Baustoff` atext 80; `Waermeleitfaehigkeit` float; "
                                       "`Dichte` float; `Kategorie` int"));
    materials.Open();
    TVariante::Add(materials, {{"GUID", "mw"}, {"Baustoff", "Mineralwolle"}, {"Waermeleitfaehigkeit", 0.04},
                               {"Dichte", 30}, {"Kategorie", 5}});
    TLayerData l;
    l.Dicke = 200;
    l.BSTData[0].GUID = QStringLiteral("mw");
    QString memo;
    LayersToJson({l}, 0, memo);
    v.Aufbau(100, 0, {{"UMemoUsed", true}, {"BSTMemo", memo}, {"Absorption", 0.5}});
    v.Element(200, "A", 10, 100, {{"Neigung", 30}});
    // The sheet gives 4 x 5 = 20 and the window takes 2, so B has a net area of 18 and two rows,
    // "Feld" and the window.
    v.Element(201, "B", 20, 100, {{"Neigung", 90}, {"MemoUsed", true}, {"FMemo", "4;5;;;20,00;Feld;X*Y;;;"}});
    v.FAufbau(400);
    v.Fenster(300, "F", 2, 201, {{"AufbauID", 400}});

    TBauteilRechnung r(v.doc, &materials, nullptr);
    r.CalcBauteile(0);
    ASSERT_EQ(v.List().size(), 3u);
    const TBTDaten& a = v.List()[0];
    const TBTDaten& b = v.List()[1];
    EXPECT_EQ(a.Name, QStringLiteral("A"));
    EXPECT_EQ(b.Name, QStringLiteral("B"));
    EXPECT_FLOAT_EQ(a.UWert, b.UWert);
    // Two zeros would also be equal, so this makes sure that a U-value was really calculated; the
    // layers give 0.19.
    EXPECT_GT(a.UWert, 0.1f);
    // The slope belongs to the element and must not travel with the shared build-up from A to B.
    EXPECT_FLOAT_EQ(a.Neig, 30);
    EXPECT_FLOAT_EQ(b.Neig, 90);
    // A has neither an area sheet nor deductions, so it has no rows, and the index of the last row
    // is -1.
    EXPECT_EQ(a.TAnz, -1);
    EXPECT_EQ(b.TAnz, 1);
    EXPECT_EQ(b.TBez[0], QStringLiteral("Feld"));
    EXPECT_FLOAT_EQ(b.Flaeche, 18);
    EXPECT_FLOAT_EQ(a.Absorp, 0.5f);
    // The material is listed once although two elements use it.
    EXPECT_EQ(v.doc.UsedBaustoffe, QStringList{"mw"});
    EXPECT_TRUE(v.errors.isEmpty()) << v.errors.join(QLatin1Char('\n')).toStdString();
    // One build-up in memory for both elements (a large project holds thousands); the area
    // sheet is B's own, and the window's record holds no arrays at all.
    EXPECT_FLOAT_EQ(a.lamda[0][0], 0.04f);
    EXPECT_TRUE(a.lamda.SharedWith(b.lamda));
    EXPECT_TRUE(a.Bst.SharedWith(b.Bst));
    EXPECT_FALSE(a.TBez.Allocated());
    EXPECT_TRUE(b.TBez.Allocated());
    const TBTDaten& window = v.List()[2];
    EXPECT_FALSE(window.lamda.Allocated() || window.Bst.Allocated() || window.QNGData.Allocated());
}

TEST(CalcBauteile, CalcBauteile2CopiesTheTypeOfTheConstruction)
{
    TVariante v;
    v.Aufbau(100, 0.3, {{"Bauteiltyp", 4}});
    v.Element(200, "AW", 10, 100, {{"Bauteiltyp", 1}});
    // This element refers to construction 101, so a call for construction 100 must leave its type
    // alone.
    v.Element(201, "IW", 10, 101, {{"Bauteiltyp", 1}});
    v.Rechnung().CalcBauteile2(0, 100);
    TMemTable& f = v.T().FlaechenTabelle;
    ASSERT_TRUE(f.Locate(QStringLiteral("ID"), 200));
    EXPECT_EQ(f.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger(), 4);
    ASSERT_TRUE(f.Locate(QStringLiteral("ID"), 201));
    EXPECT_EQ(f.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger(), 1);

    QStringList hints;
    // Replaces the fixture's sink, which would drop the line because it keeps errors only. The
    // level is put in front of the text, so the leading 1 in the expected line is the level of the
    // hint.
    SetMOutSink([&hints](int level, const QString& line) { hints << QString::number(level) + line; });
    v.Rechnung().CalcBauteile2(0, 555);
    EXPECT_EQ(hints, QStringList{"1HINWEIS: Interner Fehler: Aufbau in CalcBauteile2 nicht gefunden"});
}

// --- Window records --------------------------------------------------------------------------

TEST(WindowRecords, ValuesFromTheWindowItsBuildUpAndItsElement)
{
    TVariante v;
    v.Aufbau(100, 0.3);
    v.Element(200, "AW", 20, 100, {{"Ausrichtung", 1}, {"Neigung", 80}, {"Zone innen", 6}, {"Zone aussen", 2}});
    v.FAufbau(400, {{"Uw", 0.9}, {"G", 0.5}, {"gtot", 0.2}, {"tD65", 0.7}, {"CalcFlaechenType", 2}, {"Flaeche", 1.5}});
    // Values that occur in both window and build-up are set differently, for example the area with
    // 2 and 1.5, so each check shows which source was used.
    v.Fenster(300, "F", 2, 200,
              {{"AufbauID", 400}, {"Faktor", 3}, {"UseStandardUw", true}, {"Rahmenanteil", 20}, {"Paneelanteil", 10},
               {"Z", 0.8}, {"zSo", 0.6}, {"Fv", 0.9}, {"FTyp", 2}, {"Investition", 100}});
    TBTDaten BTD;
    // The ID is the input: the reader finds the window by it and fills in the rest of the record.
    BTD.ID = 300;
    v.Rechnung().ReadBTRechnungFenster(0, BTD);
    EXPECT_EQ(BTD.Typ, btTransparent);
    EXPECT_EQ(BTD.BTTyp, 2);
    // The build-up's area of 1.5 times the window's factor 3. The window's own area of 2 is not
    // used because it takes the standard build-up.
    EXPECT_FLOAT_EQ(BTD.Flaeche, 4.5f);
    EXPECT_FLOAT_EQ(BTD.UWert, 0.9f);
    // The glazed share is what frame and panel leave: 1 - 0.20 - 0.10 = 0.7.
    EXPECT_FLOAT_EQ(BTD.f, 0.7f);
    EXPECT_FLOAT_EQ(BTD.Gf, 0.5f);
    EXPECT_FLOAT_EQ(BTD.gtot, 0.2f);
    EXPECT_FLOAT_EQ(BTD.tD65, 0.7f);
    EXPECT_FLOAT_EQ(BTD.zSo, 0.6f);
    // Orientation, slope and both zones come from the element that holds the window, which sets
    // none of them itself.
    EXPECT_EQ(BTD.Ori, 1);
    EXPECT_FLOAT_EQ(BTD.Neig, 80);
    EXPECT_EQ(BTD.ZoneVon, 6);
    EXPECT_EQ(BTD.ZoneZu, 2);
    EXPECT_FLOAT_EQ(BTD.Investition, 100);
    EXPECT_TRUE(v.errors.isEmpty());
}

TEST(WindowRecords, LightTransmittanceDefaultsInResidentialProjectsOnly)
{
    for (const TPrjMode mode : {prjWG, prjNWG}) {
        TVariante v(mode);
        v.Aufbau(100, 0.3);
        v.Element(200, "AW", 20, 100);
        // A transmittance of 0 counts as not entered in a residential project and becomes 0.5; in
        // the other kind it stays 0.
        v.FAufbau(400, {{"tD65", 0.0}});
        v.Fenster(300, "F", 2, 200, {{"AufbauID", 400}});
        TBTDaten BTD;
        BTD.ID = 300;
        v.Rechnung().ReadBTRechnungFenster(0, BTD);
        EXPECT_FLOAT_EQ(BTD.tD65, mode == prjWG ? 0.5f : 0.0f);
    }
}

TEST(WindowRecords, ImplausibleValuesAndMissingPartsAreReported)
{
    // The errors are listed in the order in which the reader reports them, because the raising run
    // below expects the first.
    struct TCase {
        const char* name;
        double uw;
        double g;
        // The type is read from the element holding the window; 99 turns off both plausibility
        // limits, so the same values as in the row before give no message.
        int hostType;
        bool withBuildUp;
        bool withHost;
        QStringList errors;
    };
    const QString small = QString::fromUtf8("Fenster \"F\": Uw ist unzulässig klein (<0,2 W/(m²K))!");
    const QString large = QString::fromUtf8("Fenster \"F\": g-Wert ist unzulässig groß (>0,95)!");
    const QString noBuildUp = QString::fromUtf8("Fenster \"F\": Es wurde kein gültiger Fensteraufbau zugeordnet!");
    const QString noHost =
        QString::fromUtf8("Fenster \"F\": zugeordnetes Bauteil fehlt! Bitte dem Fenster ein Bauteil zuordnen.");
    const TCase cases[] = {
        {"plausible", 1.3, 0.6, 1, true, true, {}},
        {"small Uw and large g", 0.1, 0.96, 1, true, true, {small, large}},
        {"type 99 skips the checks", 0.1, 0.96, 99, true, true, {}},
        {"no build-up", 1.3, 0.6, 1, false, true, {noBuildUp}},
        {"no element", 1.3, 0.6, 1, true, false, {noHost}},
    };
    for (const TCase& c : cases) {
        TVariante v;
        v.Aufbau(100, 0.3);
        v.Element(200, "AW", 20, 100, {{"Bauteiltyp", c.hostType}});
        if (c.withBuildUp)
            v.FAufbau(400, {{"G", c.g}});
        // The window names build-up 400 in each case, so without that row the reference leads
        // nowhere.
        v.Fenster(300, "F", 2, c.withHost ? 200 : 0, {{"AufbauID", 400}, {"Uw", c.uw}});
        TBTDaten BTD;
        BTD.ID = 300;
        v.Rechnung().ReadBTRechnungFenster(0, BTD);
        // In this mode the reader carries on after a problem, so two faults in one window give two
        // messages.
        EXPECT_EQ(v.errors, c.errors) << c.name;

        // Raised instead, the first problem stops the reader.
        v.errors.clear();
        v.doc.OnCalcExceptionRaise = true;
        if (c.errors.isEmpty()) {
            EXPECT_NO_THROW(v.Rechnung().ReadBTRechnungFenster(0, BTD)) << c.name;
        } else {
            try {
                v.Rechnung().ReadBTRechnungFenster(0, BTD);
                ADD_FAILURE() << c.name;
            } catch (const EGUIException& e) {
                // The raised text is the same as the logged one, so both modes can share the
                // expected strings.
                EXPECT_EQ(e.Message(), c.errors.first()) << c.name;
            }
        }
        // A raised problem is not logged as well, or the user would be told twice.
        EXPECT_TRUE(v.errors.isEmpty()) << c.name;
    }
}

TEST(WindowRecords, FDatenFromTheWindowAndFromTheBuildUp)
{
    TVariante v;
    TMemTable& fenster = v.T().FensterTabelle;
    TMemTable& fa = v.T().FAufbauTabelle;
    // Area, frame share and edge length differ between build-up and window, so the checks below
    // can tell which of the two supplied a value.
    v.FAufbau(400, {{"Uw", 0.8}, {"Ug", 0.6}, {"Uf", 1.0}, {"G", 0.5}, {"Flaeche", 3}, {"Rahmenanteil", 40},
                    {"lg", 9}, {"CalcFlaechenType", 0}, {"Bauteilname", "Isolierglas"}});
    v.Fenster(300, "Fenster Süd", 2, 0,
              {{"AufbauID", 400}, {"Uw", 1.3}, {"UseStandardUw", true}, {"Rahmenanteil", 30}, {"lg", 5},
               {"Neigung", 45}, {"Zone Von", 6}});

    TFDaten d;
    // Thermal values come from the build-up, while geometry, slope and zone come from the window.
    GetFData2(fenster, fa, d);
    EXPECT_EQ(d.Fenster, QString::fromUtf8("Fenster Süd"));
    EXPECT_FLOAT_EQ(d.Uw, 0.8f);  // the build-up's Uw
    EXPECT_FLOAT_EQ(d.Flaeche, 2);  // with the window's own area and shares
    EXPECT_FLOAT_EQ(d.RA, 30);
    EXPECT_FLOAT_EQ(d.lg, 5);
    EXPECT_FLOAT_EQ(d.Ug, 0.6f);
    EXPECT_FLOAT_EQ(d.g, 0.5f);
    EXPECT_FLOAT_EQ(d.Neig, 45);
    EXPECT_EQ(d.ZoneVon, 6);

    TFDaten e;
    GetFData3(fa, e);
    EXPECT_EQ(e.Fenster, QStringLiteral("Isolierglas"));
    EXPECT_FLOAT_EQ(e.Flaeche, 3);
    EXPECT_FLOAT_EQ(e.RA, 40);
    // A build-up alone has no position in a building: the slope is taken as vertical, the shading
    // factors and the zone stay 0.
    EXPECT_FLOAT_EQ(e.Neig, 90);
    EXPECT_FLOAT_EQ(e.z, 0);
    EXPECT_FLOAT_EQ(e.zSo, 0);
    EXPECT_EQ(e.ZoneVon, 0);

    // Without a build-up the caller's record stays as it was.
    fenster.Edit();
    // Points the window at a build-up that does not exist, after which the call must leave its
    // output untouched.
    fenster.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(999);
    fenster.Post();
    TFDaten kept;
    kept.Fenster = QStringLiteral("alt");
    kept.Uw = 7;
    GetFData2(fenster, fa, kept);
    EXPECT_EQ(kept.Fenster, QStringLiteral("alt"));
    EXPECT_FLOAT_EQ(kept.Uw, 7);
}

TEST(WindowRecords, LongNamesKeepTheirFirstEightyCharacters)
{
    // The project tables hold shorter names; a build-up row of another table may hold more.
    TMemTable t(QStringLiteral("Fensteraufbauten"));
    t.SetFields(QStringLiteral("`ID` int; `Bauteilname` text 200; `Uw` float"));
    t.Open();
    // The 100 characters fit the column here, so the cut to 80 must happen while reading into the
    // record.
    TVariante::Add(t, {{"ID", 1}, {"Bauteilname", QString(100, QLatin1Char('x'))}});
    TFDaten d;
    GetFData3(t, d);
    EXPECT_EQ(d.Fenster, QString(80, QLatin1Char('x')));
}

TEST(WindowRecords, CurrentFensterUwAndObstruction)
{
    TVariante v;
    v.FAufbau(400, {{"Uw", 0.8}});
    v.Fenster(300, "F", 2, 0, {{"AufbauID", 400}, {"Uw", 1.3}});
    v.Fenster(301, "G", 2, 0, {{"AufbauID", 400}, {"Uw", 1.3}, {"UseStandardUw", true}});
    TMemTable& calc = v.T().CalcFensterTabelle;
    // GetCurrentFensterUw takes no window ID and reads the current row, so the cursor of the Calc
    // table has to be placed before each call.
    ASSERT_TRUE(calc.Locate(QStringLiteral("ID"), 300));
    EXPECT_DOUBLE_EQ(GetCurrentFensterUw(v.doc, 0), 1.3);
    ASSERT_TRUE(calc.Locate(QStringLiteral("ID"), 301));
    // Both windows hold 1.3 themselves; the switch UseStandardUw alone makes the second take 0.8
    // from the build-up.
    EXPECT_DOUBLE_EQ(GetCurrentFensterUw(v.doc, 0), 0.8);

    TMemTable& f = v.T().FensterTabelle;
    f.Edit();
    f.FieldByName(QStringLiteral("UseObstruction")).SetAsBoolean(true);
    f.FieldByName(QStringLiteral("GammaHA")).SetAsInteger(30);
    // An angle without its switch does not count: GammaHA is 30, yet the flag is cleared. Turning
    // on UseGammaLeft is enough to set it again.
    SetUseObstruction(f);
    EXPECT_FALSE(f.FieldByName(QStringLiteral("UseObstruction")).AsBoolean());
    f.FieldByName(QStringLiteral("UseGammaLeft")).SetAsBoolean(true);
    SetUseObstruction(f);
    EXPECT_TRUE(f.FieldByName(QStringLiteral("UseObstruction")).AsBoolean());
    // Discards the edit, so the trial values never reach the row.
    f.Cancel();
}

// --- Window build-up frame share and the U-value change of a construction -----------------------

TEST(CalcAufbauRA, FrameShareLimitedToAHundred)
{
    struct TCase {
        double flaeche, bbr, brLaenge, bfr, frLaenge, bFuge, lAF;
        double expected;
    };
    // In the second row the frame comes to (0.5 + 0.5) / 0.1 = 1000 % and is limited to 100. In
    // the third the area is 0, and the result is 0 instead of a division by zero.
    const TCase cases[] = {
        {1.82, 0.06, 5.18, 0.06, 4.94, 0.01, 5.42, (0.06 * 5.18 + 0.06 * 4.94 + 0.01 * 5.42) / 1.82 * 100},
        {0.1, 0.1, 5, 0.1, 5, 0, 0, 100},
        {0, 0.1, 5, 0.1, 5, 0, 0, 0},
    };
    // Ties the formula written in the table to a figure worked out separately: 0.6614 / 1.82 =
    // 0.363407.
    EXPECT_NEAR(cases[0].expected, 36.3407, 1e-4);
    for (const TCase& c : cases) {
        TVariante v;
        v.FAufbau(400, {{"Flaeche", c.flaeche}, {"BBR", c.bbr}, {"BRLaenge", c.brLaenge}, {"BFR", c.bfr},
                        {"FRLaenge", c.frLaenge}, {"BFuge", c.bFuge}, {"lAF", c.lAF}});
        TMemTable& fa = v.T().FAufbauTabelle;
        int calls = 0;
        // Counts change events. CalcAufbauRA must write the share without firing the handler,
        // which could start a further calculation, and must leave the handler installed for later
        // edits.
        fa.FieldByName(QStringLiteral("Rahmenanteil")).OnChange = [&calls](TField&) { ++calls; };
        CalcAufbauRA(fa);
        EXPECT_NEAR(fa.FieldByName(QStringLiteral("Rahmenanteil")).AsFloat(), c.expected, 1e-9);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(bool(fa.FieldByName(QStringLiteral("Rahmenanteil")).OnChange));
        fa.Post();
    }
}

TEST(UChange, YesKeepsTheTypedValueNoCalculatesItAgain)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        TVariante v;
        TMemTable materials(QStringLiteral("Baustoffe"));
        materials.SetFields(QStringLiteral("`GUID` atext 40; `Baustoff` atext 80; `Waermeleitfaehigkeit` float"));
        materials.Open();
        TVariante::Add(materials, {{"GUID", "mw"}, {"Baustoff", "Mineralwolle"}, {"Waermeleitfaehigkeit", 0.04}});
        TLayerData l;
        l.Dicke = 200;
        l.BSTData[0].GUID = QStringLiteral("mw");
        QString memo;
        LayersToJson({l}, 0, memo);
        // The construction has layers and a short name, which are what a typed U-value would make
        // obsolete.
        v.Aufbau(100, 0.19, {{"UMemoUsed", true}, {"BSTMemo", memo}, {"Name", "Kurztext"}});

        TScriptedPrompt prompt;
        prompt.Answer(answer);
        // While the scope lives, questions go to the scripted prompt, so the test runs without a
        // dialog.
        TPromptScope scope(&prompt);
        TMemTable& aufbau = v.T().AufbauTabelle;
        TBauteilRechnung r(v.doc, &materials, nullptr);
        TField& u = aufbau.FieldByName(QStringLiteral("UWert"));
        // Connects the handler as a form would, so that assigning the field below starts UChange
        // by itself.
        u.OnChange = [&r](TField& f) { r.UChange(f); };
        aufbau.Edit();
        u.SetAsFloat(0.5);
        // Exactly one question: when UChange writes the field again after a No, that must not ask
        // a second time.
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Bestätigung"));
        EXPECT_EQ(prompt.Asked()[0].text,
                  QString::fromUtf8("Es sind Daten in die Berechnung des U-Wertes eingetragen.\r\n"
                                    "Sollen diese Daten wirklich gelöscht werden?"));
        if (answer == mrYes) {
            EXPECT_DOUBLE_EQ(u.AsFloat(), 0.5);
            // Agreeing drops the layers together with the switch and the short name; had the
            // switch stayed on, the next calculation would look for layers that are gone.
            EXPECT_FALSE(aufbau.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean());
            EXPECT_TRUE(aufbau.FieldByName(QStringLiteral("BSTMemo")).AsString().isEmpty());
            EXPECT_TRUE(aufbau.FieldByName(QStringLiteral("Name")).AsString().isEmpty());
            aufbau.Post();
        } else {
            // Declining ends the edit as well, so there is nothing left to post, and the typed 0.5
            // gives way to the 0.19 worked out from the layers.
            EXPECT_EQ(aufbau.State(), dsBrowse);
            EXPECT_DOUBLE_EQ(u.AsFloat(), RoundUWert(1 / (0.13 + 0.04 + 0.2 / 0.04)));
            EXPECT_TRUE(aufbau.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean());
            EXPECT_EQ(aufbau.FieldByName(QStringLiteral("BSTMemo")).AsString(), memo);
        }
        // The handler must still be there after either answer, or the next typed value would pass
        // without a question.
        EXPECT_TRUE(bool(u.OnChange));
    }
}

TEST(PrintOptions, TheFourSwitchesFollowDrucken)
{
    TVariante v;
    v.Aufbau(100, 0.3, {{"Drucken", true}});
    v.Aufbau(101, 0.3, {{"Drucken", false}});
    TMemTable& a = v.T().AufbauTabelle;
    // The comparison includes the order of the names, so rearranging the list fails here too.
    EXPECT_EQ(DruckOptionFelder(), (QStringList{"Feuchte", "Feuchte13788", "DruckRmin", "DruckTAV"}));
    ASSERT_TRUE(a.Locate(QStringLiteral("ID"), 100));
    // The answer depends on the current row alone, hence the Locate before each check.
    EXPECT_TRUE(DruckOptionenEnabled(a));
    ASSERT_TRUE(a.Locate(QStringLiteral("ID"), 101));
    EXPECT_FALSE(DruckOptionenEnabled(a));
}

} // namespace
