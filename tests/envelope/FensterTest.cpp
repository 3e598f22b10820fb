// Window U-values and their rounding, frame and panel shares, g_tot, the refresh of the windows
// of a build-up, the change handlers between entered and computed values, the calculated
// life-cycle positions and the transfers with the window catalogue.

#include "envelope/BauteilRechnung.h"
#include "envelope/Fenster.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>

namespace {

struct TVariante {
    TVariante() : doc(prjWG, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
    }
    ~TVariante() { SetMOutSink(nullptr); }

    TPrjTables2& T() { return *doc.PrjTabellen[0]; }

    static void Add(TMemTable& table, const QVariantMap& values)
    {
        table.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            table.FieldByName(it.key()).SetValue(it.value());
        table.Post();
    }
    void FAufbau(int id, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", QStringLiteral("V%1").arg(id)}, {"G", 0.6}, {"tD65", 0.7},
                      {"UwMemoUsed", true}};
        v.insert(more);
        Add(T().FAufbauTabelle, v);
    }
    void Fenster(int id, int aufbau, const QVariantMap& more = {})
    {
        QVariantMap v{{"ID", id}, {"Bauteilname", QStringLiteral("F%1").arg(id)}, {"AufbauID", aufbau},
                      {"Flaeche", 1.0}, {"Rahmenanteil", 0}, {"UwMemoUsed", true}};
        v.insert(more);
        Add(T().FensterTabelle, v);
    }
    bool Said(const QString& text) const
    {
        for (const QString& m : messages)
            if (m.contains(text))
                return true;
        return false;
    }

    TProjektDokument doc;
    QStringList messages;
};

double value(const TMemTable& t, const char* name) { return t.FieldByName(QString::fromLatin1(name)).AsFloat(); }

// A window of 1 m² that is glazing only.
const QVariantMap kGlasOnly{{"Flaeche", 1.0}, {"Rahmenanteil", 0}, {"Paneelanteil", 0}, {"lg", 0}, {"Uf", 1.0}};

QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    base.insert(more);
    return base;
}

TEST(CalcUW, RoundsTheSinglePrecisionValueAndChecksItsInputs)
{
    struct TCase {
        const char* what;
        QVariantMap row;
        float uw;
        QString message;
    };
    const TCase cases[] = {
        {"the part's window", {{"Flaeche", 1.82}, {"Rahmenanteil", 30}, {"Paneelanteil", 0}, {"Ug", 1.1}, {"Uf", 1.3},
                               {"Psig", 0.04}, {"lg", 4.46}}, 1.3f, {}},
        {"0.955 held as 0.95499998", with(kGlasOnly, {{"Ug", 0.955}}), 0.95f, {}},
        {"1.05 held as 1.0499999", with(kGlasOnly, {{"Ug", 1.05}}), 1.0f, {}},
        {"a tie goes to the even neighbour", with(kGlasOnly, {{"Ug", 1.25}}), 1.2f, {}},
        {"the correction is added", with(kGlasOnly, {{"Ug", 0.7}, {"dU", 0.1}}), 0.8f, {}},
        {"frame and panel of 100 % pass", with(kGlasOnly, {{"Ug", 1.0}, {"Rahmenanteil", 60}, {"Paneelanteil", 40},
                                                          {"Uf", 2.0}, {"Up", 0.5}}), 1.4f, {}},
        {"100.1 % fail", with(kGlasOnly, {{"Ug", 1.0}, {"Rahmenanteil", 60.1}, {"Paneelanteil", 40}}), 0,
         "Fensteraufbau V1: Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%."},
        {"no area", with(kGlasOnly, {{"Ug", 1.0}, {"Flaeche", 0}}), 0, "mehr wie 100%"},
        {"Ug 0.3 passes", with(kGlasOnly, {{"Ug", 0.3}}), 0.3f, {}},
        {"single glazing passes", with(kGlasOnly, {{"Ug", 5.8}, {"Uf", 5.8}}), 5.8f, {}},
        {"Ug 6.0 passes", with(kGlasOnly, {{"Ug", 6.0}}), 6.0f, {}},
        {"Ug 0.29", with(kGlasOnly, {{"Ug", 0.29}}), 0, "Fensteraufbau V1: Der Ug-Wert ist unplausibel!"},
        {"Uf 7.0 passes", with(kGlasOnly, {{"Ug", 1.0}, {"Uf", 7.0}, {"Rahmenanteil", 10}}), 1.6f, {}},
        {"Uf 0.69", with(kGlasOnly, {{"Ug", 1.0}, {"Uf", 0.69}}), 0, "Fensteraufbau V1: Der Uf-Wert ist unplausibel!"},
        {"entered Uw unrounded", {{"UwMemoUsed", false}, {"Uw", 0.955}, {"Ug", 0.2}}, float(0.955), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVariante v;
        v.FAufbau(1, c.row);
        EXPECT_FLOAT_EQ(CalcUW(&v.T().FAufbauTabelle), c.uw);
        if (c.message.isEmpty())
            EXPECT_TRUE(v.messages.isEmpty()) << v.messages.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_TRUE(v.Said(QString::number(moWarning) + QStringLiteral("WARNUNG: ") + c.message) ||
                        v.Said(c.message))
                << v.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(CalcUW(nullptr), 0.0f);
}

TEST(CalcUW, StandardWindowWithItsFrameShareFromTheFrameLengths)
{
    TVariante v;
    v.FAufbau(1, {{"Flaeche", 1.82}, {"BRLaenge", 5.18}, {"FRLaenge", 4.94}, {"BBR", 0.06}, {"BFR", 0.06},
                  {"BFuge", 0}, {"lAF", 5.42}, {"Ug", 0.6}, {"Uf", 0.9}, {"Psig", 0.03}, {"lg", 4.46}, {"Paneelanteil", 0}});
    TMemTable& b = v.T().FAufbauTabelle;
    UFensterRefresh(b);
    EXPECT_NEAR(value(b, "Rahmenanteil"), 33.3626, 1e-4);
    // S = 1.40796, Uw = 0.773604 before rounding.
    EXPECT_FLOAT_EQ(float(value(b, "Uw")), 0.77f);
    EXPECT_TRUE(b.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
}

TEST(CalcUW2, WindowGeometryWithTheBuildUpsMaterials)
{
    TVariante v;
    // No plausibility bounds for a window.
    v.FAufbau(10, {{"Ug", 0.2}, {"Uf", 1.0}, {"dU", 0.1}});
    v.Fenster(1, 10);
    v.Fenster(2, 10, {{"UwMemoUsed", false}, {"Uw", 1.234}});
    v.Fenster(3, 99);
    v.Fenster(4, 10, {{"Rahmenanteil", 70}, {"Paneelanteil", 31}});
    TMemTable& f = v.T().FensterTabelle;
    TMemTable& b = v.T().CalcFAufbauTabelle;
    const auto at = [&](int id) {
        f.Locate(QStringLiteral("ID"), QVariantList{id});
        return CalcUW2(&f, &b);
    };
    EXPECT_FLOAT_EQ(at(1), 0.3f);
    EXPECT_FLOAT_EQ(at(2), float(1.234));
    EXPECT_TRUE(v.messages.isEmpty());
    EXPECT_EQ(at(3), 0.0f);
    EXPECT_TRUE(v.Said(QStringLiteral("Fenster F3: Es wurde kein gültiger Aufbau zugeordnet.")));
    EXPECT_EQ(at(4), 0.0f);
    EXPECT_TRUE(v.Said(QStringLiteral("Fenster F4: Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%.")));
    EXPECT_EQ(CalcUW2(&f, nullptr), 0.0f);
}

TEST(CalcRA, SharesFromTheSheetAreas)
{
    struct TCase {
        QVariantMap row;
        float ra, pa;
    };
    const TCase cases[] = {
        {{{"Rahmenanteil", 25}, {"Paneelanteil", 5}, {"RAFlaeche", 9}, {"Flaeche", 1}}, 25, 5},
        {{{"RAMemoUsed", true}, {"RAFlaeche", 0.3}, {"PAMemoUsed", true}, {"PAFlaeche", 0.15}, {"Flaeche", 1.5}}, 20, 10},
        {{{"RAMemoUsed", true}, {"RAFlaeche", 0.3}, {"Flaeche", 0}, {"Rahmenanteil", 40}}, 0, 0},
        {{{"RAMemoUsed", true}, {"RAFlaeche", 2}, {"PAMemoUsed", true}, {"PAFlaeche", -1}, {"Flaeche", 1.5}}, 100, 0},
    };
    for (const TCase& c : cases) {
        TVariante v;
        v.Fenster(1, 10, c.row);
        EXPECT_FLOAT_EQ(CalcRA(&v.T().FensterTabelle), c.ra);
        EXPECT_FLOAT_EQ(CalcPA(&v.T().FensterTabelle), c.pa);
    }
}

TEST(Calcgtot, SimplifiedMethodByPositionOfTheShading)
{
    struct TCase {
        QVariantMap row;
        float gtot;
    };
    const TCase cases[] = {
        // G = 0.508475
        {{{"PosShading", 0}, {"OpeningShading", 0}, {"taueB", 0.2}, {"rhoeB", 0.5}, {"G", 0.5}, {"Ug", 0.6}}, 0.125424f},
        {{{"PosShading", 0}, {"OpeningShading", 0}, {"taueB", 0.1}, {"rhoeB", 0.7}, {"G", 0.6}, {"Ug", 1.1}}, 0.0831579f},
        // Slats: tau = 0.65*0.2 + 0.15*0.5 = 0.205, rho = 0.5*(0.75 + 0.14) = 0.445; G = 1/(1/0.6 + 1/30).
        {{{"PosShading", 1}, {"OpeningShading", 1}, {"taueB", 0.2}, {"rhoeB", 0.5}, {"G", 0.5}, {"Ug", 0.6}},
         float(0.5 * (1 - 0.5 * 0.445 - 0.35 * (1 / (1 / 0.6 + 1 / 30.0)) / 30))},
        {{{"PosShading", 2}, {"taueB", 0.2}, {"rhoeB", 0.5}, {"G", 0.5}, {"Ug", 0.6}},
         float(0.1 + 0.5 * (0.25 + 0.3) * (1 / (1 / 0.6 + 1 / 3.0)) / 3)},
        {{{"PosShading", 3}, {"taueB", 0.2}, {"rhoeB", 0.5}, {"G", 0.5}, {"Ug", 0.6}}, 0},
    };
    for (const TCase& c : cases) {
        TVariante v;
        v.FAufbau(1, with(c.row, {{"gMemoUsed", true}}));
        EXPECT_NEAR(Calcgtot(&v.T().FAufbauTabelle), c.gtot, 5e-7);
    }
    TVariante v;
    v.FAufbau(1, {{"gMemoUsed", false}, {"gtot", 0.42}, {"PosShading", 3}});
    EXPECT_FLOAT_EQ(Calcgtot(&v.T().FAufbauTabelle), 0.42f);
}

TEST(DialogSteps, ResultsBelowTheirThresholdSwitchTheComputationOff)
{
    TVariante v;
    v.FAufbau(1, {{"gMemoUsed", false}, {"gtot", 0.4}, {"PosShading", 3}, {"UwMemoUsed", true}, {"Uw", 1.1},
                  {"Flaeche", 0}});
    v.Fenster(2, 1, {{"Flaeche", 0}, {"Uw", 1.3}});
    TMemTable& b = v.T().FAufbauTabelle;
    GtotStep(b);
    EXPECT_FALSE(b.FieldByName(QStringLiteral("gMemoUsed")).AsBoolean());
    EXPECT_EQ(value(b, "gtot"), 0);
    UFensterUwStep(b);
    EXPECT_FALSE(b.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
    EXPECT_EQ(value(b, "Uw"), 0);
    b.Post();
    TMemTable& f = v.T().FensterTabelle;
    UFenster2UwStep(f, v.T().CalcFAufbauTabelle);
    EXPECT_FALSE(f.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
    EXPECT_EQ(value(f, "Uw"), 0);
}

TEST(DialogSteps, AComputedUwAsksNothingAndTheHandlerStaysAttached)
{
    TVariante v;
    v.FAufbau(1, with(kGlasOnly, {{"Ug", 0.9}, {"Uw", 2.0}}));
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TFensterRechnung r(v.doc, nullptr);
    TMemTable& b = v.T().FAufbauTabelle;
    TField& uw = b.FieldByName(QStringLiteral("Uw"));
    uw.OnChange = [&r](TField& f) { r.Uw2Change(f); };
    UFensterUwStep(b);
    EXPECT_FLOAT_EQ(float(uw.AsFloat()), 0.9f);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_TRUE(bool(uw.OnChange));
}

TEST(StandardFlaeche, WritesTheStandardWindowAndAsksWhenSheetDataArePresent)
{
    for (const TModalResult answer : {mrNone, mrYes, mrNo}) {
        TVariante v;
        QVariantMap row{{"CalcFlaechenType", 1}, {"Flaeche", 2.0}, {"lg", 3.0}, {"Ug", 1.0}, {"Uf", 1.0}};
        if (answer != mrNone)
            row.insert({{"MemoUsed", true}, {"lgMemoUsed", true}});
        v.FAufbau(1, row);
        TScriptedPrompt prompt;
        if (answer != mrNone)
            prompt.Answer(answer);
        TPromptScope scope(&prompt);
        TMemTable& b = v.T().FAufbauTabelle;
        const bool written = StandardFlaecheChange(b);
        EXPECT_EQ(prompt.Asked().size(), answer == mrNone ? 0 : 1);
        if (answer == mrNo) {
            EXPECT_FALSE(written);
            EXPECT_EQ(b.FieldByName(QStringLiteral("CalcFlaechenType")).AsInteger(), 2);
            EXPECT_EQ(value(b, "Flaeche"), 2.0);
            EXPECT_TRUE(b.FieldByName(QStringLiteral("MemoUsed")).AsBoolean());
            continue;
        }
        EXPECT_TRUE(written);
        EXPECT_EQ(value(b, "Flaeche"), 3.23);
        EXPECT_EQ(value(b, "lg"), 6.36);
        EXPECT_EQ(value(b, "lAF"), 7.32);
        EXPECT_FALSE(b.FieldByName(QStringLiteral("MemoUsed")).AsBoolean());
        EXPECT_FALSE(b.FieldByName(QStringLiteral("lgMemoUsed")).AsBoolean());
        EXPECT_NEAR(value(b, "Rahmenanteil"), (7.08 + 6.84) * 0.06 / 3.23 * 100, 1e-9);
    }
}

TEST(TypedOver, UwOfAWindow)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        TVariante v;
        v.FAufbau(10, {{"Ug", 1.0}, {"Uf", 1.0}, {"Up", 1.0}});
        v.Fenster(1, 10, {{"lg", 4.0}, {"lp", 1.0}, {"Paneelanteil", 10}, {"PAFlaeche", 0.1}, {"lgMemo", "4"},
                          {"lpMemo", "1"}, {"PAMemo", "0,1"}, {"lgMemoUsed", true}, {"lpMemoUsed", true},
                          {"PAMemoUsed", true}, {"Uw", 1.0}});
        TScriptedPrompt prompt;
        prompt.Answer(answer);
        TPromptScope scope(&prompt);
        TFensterRechnung r(v.doc, nullptr);
        TMemTable& f = v.T().FensterTabelle;
        TField& uw = f.FieldByName(QStringLiteral("Uw"));
        uw.OnChange = [&r](TField& field) { r.UwChange(field); };
        f.Edit();
        uw.SetAsFloat(1.7);
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_EQ(prompt.Asked()[0].text, QString::fromUtf8("Es sind Daten in die Berechnung von Uw eingetragen.\r\n"
                                                            "Sollen diese Daten wirklich gelöscht werden?"));
        if (answer == mrYes) {
            EXPECT_EQ(value(f, "Uw"), 1.7);
            EXPECT_FALSE(f.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
            for (const char* name : {"lp", "lg", "Paneelanteil", "PAFlaeche"})
                EXPECT_EQ(value(f, name), 0) << name;
            for (const char* name : {"lpMemo", "lgMemo", "PAMemo"})
                EXPECT_TRUE(f.FieldByName(QString::fromLatin1(name)).AsString().isEmpty()) << name;
            for (const char* name : {"lpMemoUsed", "lgMemoUsed", "PAMemoUsed"})
                EXPECT_FALSE(f.FieldByName(QString::fromLatin1(name)).AsBoolean()) << name;
        } else {
            // 0.9 × 1.0 + 0.1 × 1.0 with no edge losses: the computed 1.0 again, the inputs kept.
            EXPECT_EQ(float(value(f, "Uw")), 1.0f);
            EXPECT_TRUE(f.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
            EXPECT_EQ(value(f, "lg"), 4.0);
        }
        EXPECT_TRUE(bool(uw.OnChange));
        f.Post();
    }
}

TEST(TypedOver, UwOfABuildUpAndGtot)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        TVariante v;
        v.FAufbau(10, with(kGlasOnly, {{"Ug", 0.8}, {"Uw", 0.8}, {"gMemoUsed", true}, {"gtot", 0.1}, {"PosShading", 0},
                                       {"taueB", 0.2}, {"rhoeB", 0.5}, {"G", 0.5}, {"rhov", 0.1}, {"tauvB", 0.2}}));
        TScriptedPrompt prompt;
        prompt.Answer(answer).Answer(answer);
        TPromptScope scope(&prompt);
        TFensterRechnung r(v.doc, nullptr);
        TMemTable& b = v.T().FAufbauTabelle;
        TField& uw = b.FieldByName(QStringLiteral("Uw"));
        TField& gtot = b.FieldByName(QStringLiteral("gtot"));
        uw.OnChange = [&r](TField& f) { r.Uw2Change(f); };
        gtot.OnChange = [&r](TField& f) { r.GtotChange(f); };
        b.Edit();
        uw.SetAsFloat(1.5);
        gtot.SetAsFloat(0.3);
        ASSERT_EQ(prompt.Asked().size(), 2);
        EXPECT_EQ(prompt.Asked()[1].text, QString::fromUtf8("Es sind Daten in die Berechnung von gtot eingetragen.\r\n"
                                                            "Soll diese Daten wirklich gelöscht werden?"));
        if (answer == mrYes) {
            EXPECT_EQ(value(b, "Uw"), 1.5);
            EXPECT_FALSE(b.FieldByName(QStringLiteral("UwMemoUsed")).AsBoolean());
            EXPECT_EQ(value(b, "Flaeche"), 1.0);
            EXPECT_EQ(value(b, "gtot"), 0.3);
            EXPECT_FALSE(b.FieldByName(QStringLiteral("gMemoUsed")).AsBoolean());
            for (const char* name : {"rhov", "rhovs", "rhoeB", "rhoeBs", "rhovB", "rhovBs", "taueB", "tauvB"})
                EXPECT_EQ(value(b, name), 0) << name;
        } else {
            EXPECT_FLOAT_EQ(float(value(b, "Uw")), 0.8f);
            // G = 1 / (1/0.8 + 0.3) = 0.645161
            EXPECT_NEAR(value(b, "gtot"), 0.132258, 5e-7);
            EXPECT_TRUE(b.FieldByName(QStringLiteral("gMemoUsed")).AsBoolean());
        }
        EXPECT_TRUE(bool(uw.OnChange) && bool(gtot.OnChange));
        b.Post();
    }
}

TEST(FAufbauChange, TheWindowTakesTheUwOfItsNewBuildUp)
{
    TVariante v;
    v.FAufbau(10, {{"Ug", 1.0}, {"Uf", 1.0}});
    v.FAufbau(11, {{"Ug", 2.0}, {"Uf", 1.0}});
    v.Fenster(1, 10, {{"Uw", 1.0}});
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TFensterRechnung r(v.doc, nullptr);
    TMemTable& f = v.T().FensterTabelle;
    f.FieldByName(QStringLiteral("Uw")).OnChange = [&r](TField& field) { r.UwChange(field); };
    f.FieldByName(QStringLiteral("AufbauID")).OnChange = [&r](TField& field) { r.FAufbauChange(field); };
    f.Edit();
    f.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(11);
    EXPECT_EQ(float(value(f, "Uw")), 2.0f);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_TRUE(bool(f.FieldByName(QStringLiteral("Uw")).OnChange));
}

TEST(CalcFenster, EveryWindowOfTheBuildUpGetsItsUwAndItsRecord)
{
    TVariante v;
    v.FAufbau(10, {{"Ug", 1.0}, {"Uf", 1.0}});
    v.FAufbau(11, {{"Ug", 1.0}, {"Uf", 1.0}});
    v.Fenster(1, 10, {{"Uw", 1.0}});
    v.Fenster(2, 11, {{"Uw", 1.0}});
    v.Fenster(3, 10, {{"Uw", 1.0}});
    TMemTable& b = v.T().FAufbauTabelle;
    b.Locate(QStringLiteral("ID"), QVariantList{10});
    b.Edit();
    b.FieldByName(QStringLiteral("Ug")).SetAsFloat(1.4);
    b.Post();
    TFensterRechnung(v.doc, nullptr).CalcFenster(0, 10);
    TMemTable& f = v.T().FensterTabelle;
    TBauteilRechnung records(v.doc, nullptr, nullptr);
    for (const auto& [id, uw] : {std::pair{1, 1.4f}, std::pair{2, 1.0f}, std::pair{3, 1.4f}}) {
        f.Locate(QStringLiteral("ID"), QVariantList{id});
        EXPECT_FLOAT_EQ(float(value(f, "Uw")), uw) << id;
    }
    EXPECT_FLOAT_EQ(records.GetBTRechnung(0, 3).UWert, 1.4f);

    TFensterRechnung(v.doc, nullptr).CalcFenster(0, 99);
    EXPECT_TRUE(v.Said(QStringLiteral("Interner Fehler: Aufbau in CalcFenster nicht gefunden")));
    EXPECT_TRUE(v.messages.last().startsWith(QString::number(moHint)));
}

// The QNG material catalogue with a few materials.
struct TQngKatalog {
    TQngKatalog()
    {
        table.SetFields(QStringLiteral("`GUID` atext 50; `Einheit` atext 20; `ND` int; `Typ` int"));
        table.Open();
        for (const auto& [guid, unit, nd] : {std::tuple{"glas", "m2", 30}, std::tuple{"rahmen", "m", 40},
                                              std::tuple{"beschlag", "Stk", 20}})
            TVariante::Add(table, {{"GUID", guid}, {"Einheit", unit}, {"ND", nd}});
    }
    TMemTable table{QStringLiteral("QNG")};
};

struct TPos {
    int typ;
    double faktor;
    int mode;
    bool calculated;
    bool operator==(const TPos&) const = default;
};

std::vector<TPos> positionsOf(TMemTable& p, int aufbauID)
{
    std::vector<TPos> list;
    for (const TRowRef& r : p.Rows(rsAllRows))
        if (r.Value(QStringLiteral("AufbauID")).toInt() == aufbauID)
            list.push_back({r.Value(QStringLiteral("Typ")).toInt(),
                            std::round(r.Value(QStringLiteral("Faktor")).toDouble() * 1e6) / 1e6,
                            r.Value(QStringLiteral("MassCalculationMode")).toInt(),
                            r.Value(QStringLiteral("IsCalculated")).toBool()});
    return list;
}

TEST(LCAPositions, CalculatedRowsAreReplacedByWhatTheSlotsGiveNow)
{
    for (const int type : {0, 2}) {
        TVariante v;
        TQngKatalog qng;
        v.FAufbau(10, {{"CalcFlaechenType", type}, {"Flaeche", 2.0}, {"Rahmenanteil", 30}, {"Paneelanteil", 10},
                       {"BRLaenge", 6.0}, {"FRLaenge", 5.0}, {"lAF", 6.4}, {"LCAFugeFaktor", 0.1}, {"LCAAnzBeschlag", 3},
                       {"LCAGlasGUID", "GLAS"}, {"LCAGlasND", 25}, {"LCAFrame1GUID", "rahmen"}, {"LCABeschlagGuid", "beschlag"},
                       {"LCASunprotectionGUID", "unbekannt"}});
        TMemTable& p = v.T().QNGFPositions;
        TVariante::Add(p, {{"ID", 100}, {"AufbauID", 10}, {"Typ", 23}, {"Faktor", 5.0}, {"IsCalculated", true}});
        TVariante::Add(p, {{"ID", 101}, {"AufbauID", 10}, {"Typ", 22}, {"Faktor", 7.0}});
        TVariante::Add(p, {{"ID", 102}, {"AufbauID", 10}, {"Typ", 26}, {"Faktor", 8.0}});
        TVariante::Add(p, {{"ID", 103}, {"AufbauID", 11}, {"Typ", 22}, {"Faktor", 9.0}, {"IsCalculated", true}});
        p.SetFilterText(QStringLiteral("AufbauID = 11"));
        p.SetFiltered(true);
        TFensterRechnung(v.doc, &qng.table).RegenerateLCAPositions(v.T(), v.T().FAufbauTabelle);
        EXPECT_EQ(p.FilterText(), QStringLiteral("AufbauID = 11"));
        std::vector<TPos> expected{{26, 8.0, 0, false}};
        if (type == 0)
            expected.insert(expected.end(), {{22, 1.0, 0, true}, {24, 3.0, 0, true}, {25, 3.0, 0, true}});
        else
            expected.insert(expected.end(), {{22, 1.2, 1, true}, {24, 6.0, 1, true}, {25, 3.0, 1, true}});
        EXPECT_EQ(positionsOf(p, 10), expected) << type;
        EXPECT_EQ(positionsOf(p, 11), (std::vector<TPos>{{22, 9.0, 0, true}}));
        // The slot's service life before the material's; the unit from the catalogue.
        p.SetFiltered(false);
        ASSERT_TRUE(p.Locate(QStringLiteral("AufbauID;Typ"), QVariantList{10, 22}));
        EXPECT_EQ(p.FieldByName(QStringLiteral("ND")).AsInteger(), 25);
        EXPECT_EQ(p.FieldByName(QStringLiteral("Einheit")).AsString(), QStringLiteral("m2"));
        ASSERT_TRUE(p.Locate(QStringLiteral("AufbauID;Typ"), QVariantList{10, 24}));
        EXPECT_EQ(p.FieldByName(QStringLiteral("ND")).AsInteger(), 40);
        EXPECT_GT(p.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
    }
}

// The window catalogue and its positions, each catalogue row getting its GUID when posted.
struct TFensterKatalog {
    TFensterKatalog()
    {
        fenster.SetFields(QStringLiteral("`Fenster` atext 100; `Ug` float; `Uf` float; `Up` float; `Psig` float; "
                                         "`Psip` float; `g` float; `dU` float; `Typ` int; `Update` int; `tD65` float; "
                                         "`GUID` atext 50"));
        fenster.Open();
        fenster.Events.BeforePost = [this](TMemTable& t) {
            if (t.FieldByName(QStringLiteral("GUID")).AsString().isEmpty())
                t.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{k%1}").arg(++count));
        };
        positionen.SetFields(QStringLiteral("`AufbauGUID` atext 50; `GUID` atext 50; `Typ` int; `Faktor` float; "
                                            "`ND` int; `Einheit` atext 50; `Code` atext 10; "
                                            "`MassCalculationMode` int = 0; `IsCalculated` bool"));
        positionen.Open();
    }
    TMemTable fenster{QStringLiteral("Fenster")};
    TMemTable positionen{QStringLiteral("FensterQNG")};
    int count = 0;
};

TEST(Catalogue, StoringAndFetchingKeepTheCorrectionAndThePositions)
{
    TVariante v;
    TFensterKatalog k;
    v.FAufbau(10, {{"Ug", 0.6}, {"Uf", 0.9}, {"Up", 0.5}, {"Psig", 0.03}, {"Psip", 0.02}, {"G", 0.5}, {"dU", 0.1},
                   {"tD65", 0.72}, {"ENEVGlazingType", 5}, {"Flaeche", 1.82}});
    TMemTable& p = v.T().QNGFPositions;
    TVariante::Add(p, {{"ID", 100}, {"AufbauID", 10}, {"Typ", 22}, {"GUID", "glas"}, {"Faktor", 1.0}, {"ND", 30},
                       {"Einheit", "m2"}, {"MassCalculationMode", 1}});
    TVariante::Add(p, {{"ID", 101}, {"AufbauID", 10}, {"Typ", 24}, {"GUID", "rahmen"}, {"Faktor", 2.5}});
    TVariante::Add(p, {{"ID", 102}, {"AufbauID", 11}, {"Typ", 25}, {"GUID", "x"}});
    TScriptedPrompt prompt;
    prompt.Answer(mrNo).Answer(mrYes);
    TPromptScope scope(&prompt);
    TFensterRechnung r(v.doc, nullptr);
    TMemTable& b = v.T().FAufbauTabelle;
    EXPECT_FALSE(r.FAufbauAblegen(v.T(), b, k.fenster, k.positionen));
    EXPECT_TRUE(k.fenster.IsEmpty());
    ASSERT_TRUE(r.FAufbauAblegen(v.T(), b, k.fenster, k.positionen));
    EXPECT_EQ(prompt.Asked()[1].text,
              QString::fromUtf8("Soll die angegebene Verglasung\r\nin die Fenster-Datenbank übernommen werden?"));
    ASSERT_EQ(k.fenster.RecordCount(), 1);
    EXPECT_EQ(k.fenster.FieldByName(QStringLiteral("Fenster")).AsString(), QStringLiteral("V10"));
    EXPECT_EQ(value(k.fenster, "g"), 0.5);
    EXPECT_EQ(value(k.fenster, "dU"), 0.1);
    EXPECT_EQ(k.fenster.FieldByName(QStringLiteral("Typ")).AsInteger(), 1);
    ASSERT_EQ(k.positionen.RecordCount(), 2);
    for (const TRowRef& row : k.positionen.Rows())
        EXPECT_EQ(row.Value(QStringLiteral("AufbauGUID")).toString(), QStringLiteral("{k1}"));

    // Fetched back into a changed build-up with three positions.
    b.Edit();
    b.FieldByName(QStringLiteral("tD65")).SetAsFloat(0.5);
    b.FieldByName(QStringLiteral("dU")).SetAsFloat(0);
    b.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("anders"));
    b.Post();
    TVariante::Add(p, {{"ID", 103}, {"AufbauID", 10}, {"Typ", 26}, {"GUID", "fuge"}});
    EXPECT_TRUE(r.FAufbauHolen(v.T(), b, k.fenster, k.positionen));
    b.Post();
    EXPECT_EQ(value(b, "dU"), 0.1);
    EXPECT_EQ(value(b, "tD65"), 0.5);
    EXPECT_EQ(value(b, "Flaeche"), 1.82);
    EXPECT_EQ(b.FieldByName(QStringLiteral("Bauteilname")).AsString(), QStringLiteral("V10"));
    // "Einfachverglasung" is stored as category 1, which comes back as kind 0.
    EXPECT_EQ(b.FieldByName(QStringLiteral("ENEVGlazingType")).AsInteger(), 0);
    EXPECT_EQ(positionsOf(p, 10), (std::vector<TPos>{{22, 1.0, 1, false}, {24, 2.5, 0, false}}));
    EXPECT_EQ(positionsOf(p, 11).size(), 1u);

    // A catalogue window without positions leaves the build-up's own.
    TVariante::Add(k.fenster, {{"Fenster", "leer"}, {"Typ", 8}, {"Ug", 1.1}});
    EXPECT_FALSE(r.FAufbauHolen(v.T(), b, k.fenster, k.positionen));
    b.Post();
    EXPECT_EQ(b.FieldByName(QStringLiteral("ENEVGlazingType")).AsInteger(), 3);
    EXPECT_EQ(positionsOf(p, 10).size(), 2u);
}

TEST(Catalogue, AnUnnamedBuildUpIsRefused)
{
    TVariante v;
    TFensterKatalog k;
    v.FAufbau(10, {{"Bauteilname", " "}});
    TScriptedPrompt prompt;
    prompt.Answer(mrYes);
    TPromptScope scope(&prompt);
    EXPECT_FALSE(TFensterRechnung(v.doc, nullptr).FAufbauAblegen(v.T(), v.T().FAufbauTabelle, k.fenster, k.positionen));
    EXPECT_TRUE(k.fenster.IsEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(), QStringLiteral("Die Verglasung muss einen Namen haben!"));
}

TEST(Catalogue, GlazingKindsAndCategoryRoots)
{
    for (const auto& [kind, typ] : {std::pair{0, 2}, {1, 4}, {2, 5}, {3, 7}, {4, 8}, {5, 1}})
        EXPECT_EQ(FensterTypOfGlazing(kind), typ);
    for (const auto& [typ, kind] : {std::pair{0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 2}, {7, 3}, {8, 3}, {9, 4}, {-1, 4}})
        EXPECT_EQ(GlazingOfFensterTyp(typ, 4), kind) << typ;

    TMemTable types(QStringLiteral("FensterTyp"));
    types.SetFields(QStringLiteral("`Nr` int; `Typ` atext 60"));
    types.Open();
    for (const auto& [nr, name] : {std::pair{1, "eins"}, {2, "zwei"}, {5, "fünf"}})
        TVariante::Add(types, {{"Nr", nr}, {"Typ", QString::fromUtf8(name)}});
    EXPECT_EQ(FensterTypRoots(types), (QStringList{"Unbekannt", "eins", "zwei", "Unbekannt", "Unbekannt",
                                                   QString::fromUtf8("fünf")}));
    TVariante::Add(types, {{"Nr", 150}, {"Typ", "zu weit"}});
    EXPECT_EQ(FensterTypRoots(types).size(), 100);
}

}  // namespace
