// The project's copy of its materials: rebuilt from the constructions of every variant, compared
// with the catalogue after opening (differences, missing materials and the user's choices), and
// the replacement of a material in a variant or the whole project with recalculation.

#include "envelope/Btcalc.h"
#include "envelope/BuildUpTables.h"
#include "envelope/ProjektBST.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>

namespace {

// Short keys stand in for real GUIDs. They sort as {eps}, {ks}, {mw}, {putz}, the order in which
// the sorted expectations list them. PUTZ is never put into the test catalogue, so it plays the
// material that the catalogue lacks.
const QString MW = QStringLiteral("{mw}");
const QString KS = QStringLiteral("{ks}");
const QString EPS = QStringLiteral("{eps}");
const QString PUTZ = QStringLiteral("{putz}");

// Answers the dialogs from preset fields and records what was asked. The records add up over
// several calls on one object, so a test that syncs twice compares totals, not the result of the
// last call.
class TScriptedDialoge : public IProjektBSTDialoge {
public:
    TModalResult CompareMaterials(const std::vector<TBSTVergleich>& v) override
    {
        ++questions;
        compared.insert(compared.end(), v.begin(), v.end());
        return compareAnswer;
    }
    // The replacement is handed back whatever the answer is; whether it counts is up to the
    // caller, which has to look at the result code first.
    TModalResult ReplaceMissing(const QString& name, TMemTable&, QString& chosenGUID) override
    {
        missing << name;
        chosenGUID = replaceBy;
        return missingAnswer;
    }
    // Reports a completed choice in each call. A missing choice is therefore played by an empty
    // GUID in wahl, not by a false return.
    bool ChooseReplacement(bool ganzesProjekt, TMemTable&, TMemTable&, TWahl& w) override
    {
        scopes << ganzesProjekt;
        w = wahl;
        return true;
    }
    void SetWaitCursor(bool wait) override { waits << wait; }

    // With these defaults a sync leaves the catalogue as it is, so a test sets an answer only
    // where it wants something changed.
    TModalResult compareAnswer = mrNo;
    TModalResult missingAnswer = mrCancel;
    QString replaceBy;
    TWahl wahl;
    int questions = 0;
    std::vector<TBSTVergleich> compared;
    QStringList missing;
    QList<bool> scopes, waits;
};

// Keeps each requested recalculation as the text "variant mode lcaMode" instead of calculating.
// The unnamed bool is not recorded, so no test depends on it.
class TCalcLog : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool, TCalcLCAMode lcaMode) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(variant).arg(int(mode)).arg(int(lcaMode));
    }
    QStringList calls;
};

// Builds the layer text of a construction, one layer per pair. The second GUID is the other
// material of an inhomogeneous layer and stays empty for a plain one. All layers get the same
// thickness, because the tests vary only the materials.
QString Memo(const std::vector<std::pair<QString, QString>>& layers)
{
    std::vector<TLayerData> data;
    for (const auto& [a, b] : layers) {
        TLayerData l;
        l.Dicke = 100;
        l.BSTData[0].GUID = a;
        l.BSTData[1].GUID = b;
        data.push_back(l);
    }
    QString memo;
    // The second argument is the index of the last layer, not the number of layers: two pairs give
    // 1.
    LayersToJson(data, int(data.size()) - 1, memo);
    return memo;
}

// A new project with an in-memory catalogue of three materials, plus the scripted dialogs, prompt
// and calculation log. Tests build a fresh one for each case, since the recorders and the edited
// tables would otherwise carry over.
struct TProjekt {
    TProjekt() : doc(prjWG, AppPaths().TempDir, QString()), prompts(&prompt)
    {
        doc.NewProject();
        doc.SetCalcNavigator(&calc);
        katalog.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        katalog.Open();
        Material(MW, QStringLiteral("Mineralwolle"), 0.035, 30, 5);
        Material(KS, QStringLiteral("Kalksandstein"), 0.99, 1800, 1);
        Material(EPS, QStringLiteral("EPS"), 0.04, 20, 5);
    }

    // Fields not named here stay unset in the catalogue row. The tests use this: setting Kapillar
    // in the project's copy is enough to make the two differ, with the catalogue side shown as
    // "Nein".
    void Material(const QString& guid, const QString& name, double lambda, double rho, int kategorie)
    {
        katalog.Append();
        katalog.FieldByName(QStringLiteral("GUID")).SetAsString(guid);
        katalog.FieldByName(QStringLiteral("Baustoff")).SetAsString(name);
        katalog.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(lambda);
        katalog.FieldByName(QStringLiteral("Dichte")).SetAsFloat(rho);
        katalog.FieldByName(QStringLiteral("Kategorie")).SetAsInteger(kategorie);
        katalog.Post();
    }
    // Registers the variant in both lists and then opens its tables, which Construction and Aufbau
    // reach by number. For "Neu" and 1 the index entry reads "Neu=1/Neu". The number has to be the
    // position in VariantenListe; 0 is taken by the variant that NewProject creates.
    void AddVariant(const QString& name, int nr)
    {
        doc.VariantenListe.append(name);
        doc.VarIndexListe.append(name + QStringLiteral("=%1/").arg(nr) + name);
        doc.OpenVarianteTables(nr);
    }
    TMemTable& Aufbau(int variant) { return doc.PrjTabellen[std::size_t(variant)]->AufbauTabelle; }
    // With fromLayers false the row still carries its layer text, but UMemoUsed says that the
    // U-value does not come from it. The stored 1.5 serves as a marker: a row that still shows it
    // has not been recalculated.
    void Construction(int variant, int id, const QString& memo, bool fromLayers = true)
    {
        TMemTable& t = Aufbau(variant);
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Aufbau %1").arg(id));
        t.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(fromLayers);
        t.FieldByName(QStringLiteral("UWert")).SetAsFloat(1.5);
        t.FieldByName(QStringLiteral("Ai")).SetAsFloat(0.13);
        t.FieldByName(QStringLiteral("Aa")).SetAsFloat(0.04);
        t.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
        t.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
        t.Post();
    }
    QString MemoOf(int variant, int id)
    {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one. Locate also moves the table's cursor, so callers that read
        // fields directly must locate their own row again.
        EXPECT_TRUE(Aufbau(variant).Locate(QStringLiteral("ID"), id));
        return Aufbau(variant).FieldByName(QStringLiteral("BSTMemo")).AsString();
    }
    // Sorted, so that the comparison does not depend on row order. Duplicates are kept, so a
    // material entered twice would make the lists unequal.
    QStringList ProjektGUIDs()
    {
        QStringList g;
        TMemTable& bst = doc.PTabellen->ProjektBST;
        for (const TRowRef& row : bst.Rows(rsAllRows))
            g << row.AsString(bst.FieldIndex(QStringLiteral("GUID")));
        g.sort();
        return g;
    }
    TMemTable& BST() { return doc.PTabellen->ProjektBST; }
    // Changes the project's copy and leaves the catalogue alone, which creates a difference for
    // the sync to find. It must come after UpdateProjektBST, because a rebuild fills the table
    // from the catalogue again and would drop the value.
    void SetBST(const QString& guid, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(BST().Locate(QStringLiteral("GUID"), guid));
        BST().Edit();
        BST().FieldByName(field).SetValue(value);
        BST().Post();
    }
    double Katalog(const QString& guid, const QString& field)
    {
        EXPECT_TRUE(katalog.Locate(QStringLiteral("GUID"), guid));
        return katalog.FieldByName(field).AsFloat();
    }
    // Points at this object's catalogue table, so whatever a sync writes can be read back through
    // Katalog or Locate.
    TBSTKatalog K() { return {&katalog, nullptr}; }

    TProjektDokument doc;
    TMemTable katalog{QStringLiteral("BSTTabelle")};
    // Declared before the scope that receives its address, so the prompt is constructed first and
    // destroyed last.
    TScriptedPrompt prompt;
    TPromptScope prompts;
    TScriptedDialoge dialoge;
    TCalcLog calc;
};

TEST(UpdateProjektBST, EveryCatalogueMaterialOfAllVariantsOnce)
{
    TProjekt p;
    ASSERT_EQ(p.doc.VariantenListe.value(0), QStringLiteral("Stammdaten"));
    p.AddVariant(QStringLiteral("Neu"), 1);
    // Both materials of an inhomogeneous layer, a material used twice, one the catalogue lacks.
    p.Construction(0, 10, Memo({{KS, MW}, {MW, QString()}}));
    // The typed-in U-value does not keep this construction's materials out: EPS occurs nowhere
    // else and is still expected. PUTZ is dropped for want of a catalogue row, and MW, used twice
    // in variant 0, yields one row.
    p.Construction(1, 11, Memo({{EPS, PUTZ}}), false);
    UpdateProjektBST(p.doc, p.katalog);
    EXPECT_EQ(p.ProjektGUIDs(), (QStringList{EPS, KS, MW}));
    // A second rebuild starts from an empty table.
    UpdateProjektBST(p.doc, p.katalog);
    EXPECT_EQ(p.BST().RecordCount(), 3);
}

TEST(SyncProjektBSTToDB, OnlyShownDifferencesOpenTheDialog)
{
    // The catalogue density is 30. A deviation of 0.00005 opens nothing while 0.0002 does, so the
    // tolerance lies between the two.
    struct TCase {
        const char* field;
        QVariant value;
        const char* caption;  // null: no question
    } cases[] = {
        {"Dichte", 30.00005, nullptr},
        {"Dichte", 30.0002, "Dichte ρ [kg/m³]"},
        {"Update", 7, nullptr},  // not compared
        {"Kapillar", true, "kapillaraktiv"},
        {"Abkuerzung", "MW", "Abkürzung"},
        // As the stores keep them: a text padded with blanks is the same text.
        {"Abkuerzung", "   ", nullptr},
    };
    for (const TCase& c : cases) {
        TProjekt p;
        p.Construction(0, 10, Memo({{MW, QString()}, {KS, QString()}}));
        UpdateProjektBST(p.doc, p.katalog);
        // Run once before the edit, so that a dialog opened later can only come from the changed
        // field.
        SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
        ASSERT_TRUE(p.dialoge.compared.empty()) << "equal materials open nothing";
        p.SetBST(MW, QString::fromLatin1(c.field), c.value);
        SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
        ASSERT_EQ(p.dialoge.compared.size(), c.caption ? 1u : 0u) << c.field;
        if (!c.caption)
            continue;
        const TBSTVergleich& v = p.dialoge.compared[0];
        EXPECT_EQ(v.ProjektName, QStringLiteral("Mineralwolle"));
        QStringList marked;
        // The dialog's lines include fields that agree; just the edited one may be marked as
        // deviating.
        for (const TBSTVergleichZeile& z : v.Zeilen)
            if (z.Abweichend)
                marked << z.Caption;
        EXPECT_EQ(marked, QStringList{QString::fromUtf8(c.caption)});
        // The dialog was answered with mrNo, so the confirmation before overwriting must not
        // appear.
        EXPECT_TRUE(p.prompt.Asked().isEmpty());
    }
}

TEST(SyncProjektBSTToDB, BooleansReadJaOrNein)
{
    TProjekt p;
    p.Construction(0, 10, Memo({{MW, QString()}}));
    UpdateProjektBST(p.doc, p.katalog);
    p.SetBST(MW, QStringLiteral("Kapillar"), true);
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    ASSERT_EQ(p.dialoge.compared.size(), 1u);
    for (const TBSTVergleichZeile& z : p.dialoge.compared[0].Zeilen)
        if (z.Caption == QStringLiteral("kapillaraktiv")) {
            EXPECT_EQ(z.Projekt, QStringLiteral("Ja"));
            EXPECT_EQ(z.Datenbank, QStringLiteral("Nein"));
        }
}

// The project value is 0.05 and the catalogue value 0.035. The catalogue takes 0.05 only when
// dialog and confirmation are both answered with yes; a no in the dialog already ends it, without
// a prompt.
TEST(SyncProjektBSTToDB, ProjectDataOverwriteTheCatalogueOnlyAfterTheSecondYes)
{
    struct TCase {
        TModalResult dialog;
        QList<TModalResult> prompts;
        double lambda;
    } cases[] = {
        {mrYes, {mrYes}, 0.05},
        {mrYes, {mrNo}, 0.035},
        {mrNo, {}, 0.035},
    };
    for (const TCase& c : cases) {
        TProjekt p;
        p.Construction(0, 10, Memo({{MW, QString()}}));
        UpdateProjektBST(p.doc, p.katalog);
        p.SetBST(MW, QStringLiteral("Waermeleitfaehigkeit"), 0.05);
        p.dialoge.compareAnswer = c.dialog;
        for (TModalResult r : c.prompts)
            p.prompt.Answer(r);
        SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
        EXPECT_DOUBLE_EQ(p.Katalog(MW, QStringLiteral("Waermeleitfaehigkeit")), c.lambda);
        EXPECT_EQ(p.prompt.Asked().size(), c.prompts.size());
        if (!c.prompts.isEmpty()) {
            EXPECT_EQ(p.prompt.Asked()[0].caption, QString::fromUtf8("Bestätigung"));
        }
    }
}

TEST(SyncProjektBSTToDB, AllDifferingMaterialsAreAskedOnceAndTakenOverTogether)
{
    TProjekt p;
    p.Construction(0, 10, Memo({{MW, QString()}, {KS, QString()}}));
    UpdateProjektBST(p.doc, p.katalog);
    p.SetBST(MW, QStringLiteral("Waermeleitfaehigkeit"), 0.05);
    p.SetBST(KS, QStringLiteral("Waermeleitfaehigkeit"), 1.1);
    p.dialoge.compareAnswer = mrYes;
    p.prompt.Answer(mrYes);
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    EXPECT_EQ(p.dialoge.questions, 1);
    ASSERT_EQ(p.dialoge.compared.size(), 2u);
    EXPECT_EQ(p.prompt.Asked().size(), 1);
    EXPECT_DOUBLE_EQ(p.Katalog(MW, QStringLiteral("Waermeleitfaehigkeit")), 0.05);
    EXPECT_NEAR(p.Katalog(KS, QStringLiteral("Waermeleitfaehigkeit")), 1.1, 1e-6);
    // Taken over, the materials no longer differ.
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    // The counter still includes the first sync, so 1 means that the second one asked nothing.
    EXPECT_EQ(p.dialoge.questions, 1);
}

TEST(SyncProjektBSTToDB, AMissingMaterialIsTakenOverOrReplacedEverywhere)
{
    TProjekt p;
    p.AddVariant(QStringLiteral("Neu"), 1);
    p.Construction(0, 10, Memo({{MW, QString()}}));
    p.Construction(1, 11, Memo({{MW, QString()}, {KS, QString()}}));
    // Has to run while the catalogue still holds MW. A rebuild after the deletion would leave it
    // out of the project's table, and nothing would be reported missing.
    UpdateProjektBST(p.doc, p.katalog);
    // The project came from another installation whose catalogue holds Mineralwolle.
    ASSERT_TRUE(p.katalog.Locate(QStringLiteral("GUID"), MW));
    p.katalog.Delete();

    // Closing otherwise changes nothing.
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    EXPECT_EQ(p.dialoge.missing, QStringList{QStringLiteral("Mineralwolle")});
    EXPECT_EQ(p.katalog.Lookup(QStringLiteral("GUID"), {MW}), NoRow);

    // Taken over: appended, marked imported, and the user is asked to check it.
    p.dialoge.missingAnswer = mrOk;
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    // Also leaves the cursor on the new row, which the later Delete relies on to make the material
    // missing again.
    ASSERT_TRUE(p.katalog.Locate(QStringLiteral("GUID"), MW));
    EXPECT_TRUE(p.katalog.FieldByName(QStringLiteral("IsImported")).AsBoolean());
    EXPECT_DOUBLE_EQ(p.katalog.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat(), 0.035);
    ASSERT_EQ(p.prompt.Asked().size(), 1);
    EXPECT_EQ(p.prompt.Asked()[0].text,
              QString::fromUtf8("Der Baustoff \"Mineralwolle\" wird in der Datenbank neu angelegt. Bitte den Baustoff "
                                "in der Datenbank auf Korrektheit überprüfen!"));

    // Replaced: every variant's constructions take the chosen material.
    p.katalog.Delete();
    p.dialoge.missingAnswer = mrYes;
    p.dialoge.replaceBy = EPS;
    SyncProjektBSTToDB(p.doc, p.K(), p.dialoge);
    for (auto [variant, id] : {std::pair{0, 10}, std::pair{1, 11}}) {
        EXPECT_FALSE(p.MemoOf(variant, id).contains(MW)) << variant;
        EXPECT_TRUE(p.MemoOf(variant, id).contains(EPS)) << variant;
    }
}

// Three constructions separate the rules: 10 holds MW in two layers and counts once, 11 holds it
// but has a typed-in U-value and is left alone, 12 does not use it. The result is 1.
TEST(VarChangeBST, ChangedLayeredConstructionsCountOnceAndAreCalculatedAgain)
{
    TProjekt p;
    p.Construction(0, 10, Memo({{MW, QString()}, {KS, QString()}, {MW, QString()}}));
    p.Construction(0, 11, Memo({{MW, QString()}}), false);  // U-value typed in
    p.Construction(0, 12, Memo({{KS, QString()}}));
    const QString typedIn = p.MemoOf(0, 11);

    EXPECT_EQ(VarChangeBST(p.doc, 0, MW, EPS, p.K()), 1);
    EXPECT_TRUE(p.doc.Modified());
    EXPECT_EQ(p.MemoOf(0, 11), typedIn);
    EXPECT_FALSE(p.MemoOf(0, 10).contains(MW));

    TMemTable& t = p.Aufbau(0);
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 10));
    TCatalogueMaterials materials(&p.katalog);
    TBTDaten BTD;
    // Calculates the expected value from the row after the exchange, with the same catalogue. The
    // row must be located first, since TConstructionRow is built on the table itself. BTD receives
    // the correction value that is compared below.
    const double expected = BuildUpCalculation(TConstructionRow(t), BTD, {materials, nullptr}, TBuildUpOptions());
    // Guards against a calculation that yields zero on both sides and would match without proving
    // anything.
    EXPECT_GT(expected, 0.1);
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("UWert")).AsFloat(), expected);
    EXPECT_FLOAT_EQ(float(t.FieldByName(QStringLiteral("kkorr")).AsFloat()), BTD.Kkor);
    EXPECT_TRUE(p.doc.UsedBaustoffe.contains(EPS));
    // The untouched construction keeps its stored value.
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 12));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("UWert")).AsFloat(), 1.5);
}

// MW is in construction 10 of variant 0 and in 11 and 12 of variant 1, in 12 as the second
// material of a layer. The whole project therefore counts 3, the active variant 2.
TEST(ChangeBST, TheWholeProjectAddsUpAllVariantsTheVariantOnlyItself)
{
    for (const bool ganzesProjekt : {true, false}) {
        TProjekt p;
        p.AddVariant(QStringLiteral("Neu"), 1);
        p.Construction(0, 10, Memo({{MW, QString()}}));
        p.Construction(1, 11, Memo({{MW, QString()}}));
        p.Construction(1, 12, Memo({{KS, MW}}));
        p.doc.AktiveVariante = 1;
        p.doc.UsedBaustoffe = QStringList{KS, MW};
        p.dialoge.wahl = {MW, QStringLiteral("Mineralwolle"), EPS, QStringLiteral("EPS")};
        p.prompt.Answer(mrYes);
        // Answers the closing information message, the second prompt after the confirmation.
        p.prompt.Answer(mrOk);
        const int undo = p.doc.UndoStack.Count();

        const int count = ChangeBST(p.doc, ganzesProjekt, p.K(), p.dialoge);
        const QString scope = ganzesProjekt ? QStringLiteral(" im ganzen Projekt ") : QStringLiteral(" in dieser Variante ");
        EXPECT_EQ(count, ganzesProjekt ? 3 : 2);
        // The test never calls UpdateProjektBST, so these rows come from ChangeBST. EPS is absent
        // because the table was filled before the exchange took place.
        EXPECT_EQ(p.ProjektGUIDs(), (QStringList{KS, MW})) << "rebuilt before the choice";
        ASSERT_EQ(p.prompt.Asked().size(), 2);
        EXPECT_EQ(p.prompt.Asked()[0].text,
                  QStringLiteral("Baustoff \"Mineralwolle\"") + scope + QStringLiteral("durch Baustoff \"EPS\" ersetzten?"));
        EXPECT_EQ(p.prompt.Asked()[1].caption, QStringLiteral("Info"));
        EXPECT_EQ(p.prompt.Asked()[1].text, QStringLiteral("Der Baustoff \"Mineralwolle\" wurde in %1 Bauteilen").arg(count) +
                                                scope + QStringLiteral("ersetzt."));
        EXPECT_EQ(p.MemoOf(0, 10).contains(MW), !ganzesProjekt);
        // When only variant 1 is changed, variant 0 still uses MW, so it has to remain in the list
        // of used materials.
        EXPECT_EQ(p.doc.UsedBaustoffe.contains(MW), !ganzesProjekt);
        ASSERT_EQ(p.doc.UndoStack.Count(), undo + 1);
        EXPECT_EQ(p.doc.UndoStack.Entry(undo).description, QStringLiteral("Austausch Baustoffe;0"));
        // One recalculation, for the active variant 1, is requested in both scopes, even when
        // variant 0 was changed as well.
        EXPECT_EQ(p.calc.calls, QStringList{QStringLiteral("1 %1 %2").arg(int(calcAll)).arg(int(calcLCAConstructions))});
        EXPECT_EQ(p.dialoge.waits, (QList<bool>{true, false}));
    }
}

// Declining the confirmation and confirming without a replacement GUID both give -1. One prompt is
// shown in either case, no construction changes and no recalculation is requested.
TEST(ChangeBST, NoOrAMissingChoiceReplacesNothing)
{
    struct TCase {
        TModalResult answer;
        QString neu;
    } cases[] = {{mrNo, EPS}, {mrYes, QString()}};
    for (const TCase& c : cases) {
        TProjekt p;
        p.Construction(0, 10, Memo({{MW, QString()}}));
        p.dialoge.wahl = {MW, QStringLiteral("Mineralwolle"), c.neu, QString()};
        p.prompt.Answer(c.answer);
        EXPECT_EQ(ChangeBST(p.doc, true, p.K(), p.dialoge), -1);
        EXPECT_TRUE(p.MemoOf(0, 10).contains(MW));
        EXPECT_TRUE(p.calc.calls.isEmpty());
        EXPECT_EQ(p.prompt.Asked().size(), 1);
    }
}

} // namespace
