/*
 * Exercises the rules behind the project tables by running ordinary table operations on a test
 * project and checking what they leave behind. The rows a rule needs are put in with p.Add, the
 * operation runs, and the rules react through the table events and field handlers. Their effects
 * are then read from two places: the tables themselves, and the fakes, which record prompts,
 * service calls, calculation runs and window notifications. A refused operation ends in EAbort, so
 * the tests also check which state and rows the table has afterwards. Answers to questions are set
 * on the prompt before the operation that asks.
 */
#include "TabellenRegelnFakes.h"

#include "model/Referenztabellen.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The tests that add elements add this row with ID 100 first, because Element points its AufbauID
// at 100.
QVariantMap Aufbau(int id, const QString& name)
{
    return {{"ID", id}, {"Bauteilname", name}, {"UWert", 0.3}};
}

// A host of 0 leaves BauteilNr out of the row altogether, so the element is not deducted from
// another one. With a host, as in Element(202, "Tür", 200), the door 202 is deducted from wall
// 200.
QVariantMap Element(int id, const QString& name, int host = 0)
{
    QVariantMap row{{"ID", id}, {"Bauteilname", name}, {"Flaeche", 20.0}, {"AufbauID", 100}};
    if (host)
        row.insert("BauteilNr", host);
    return row;
}

// SBNr names the circuit that a component belongs to and UID the partner row it is linked with; 0
// leaves either out of the row. The designation is built from the ID, so row 300 is called K300,
// which is the name that turns up in the undo text.
QVariantMap Energie(int id, int typ, int funktion, int subTyp = 0, int sbnr = 0, int uid = 0)
{
    QVariantMap row{{"ID", id}, {"Bezeichnung", QStringLiteral("K%1").arg(id)}, {"Typ", typ}, {"Funktion", funktion},
                    {"SubTyp", subTyp}};
    if (sbnr)
        row.insert("SBNr", sbnr);
    if (uid)
        row.insert("UID", uid);
    return row;
}

// Runs an operation that a rule refuses: it must end in the silent abort.
template <typename F>
void ExpectAbort(F&& operation)
{
    // EXPECT rather than ASSERT: a missing abort is reported, yet the caller goes on to check the
    // table's state and the prompts.
    EXPECT_THROW(operation(), EAbort);
}

int RowCount(const TMemTable& table)
{
    // Counts in the store beneath the table rather than through the table, since some tests here
    // put a filter on it.
    return table.Store().RowCount();
}

} // namespace

// --- Wiring ------------------------------------------------------------------------------------

TEST(TabellenRegeln, HookingSetsAndClearsTheNineEventsAndTheFieldHandlers)
{
    // The fixture arrives with the active variant already hooked: the events checked next are set
    // although this test has made no hooking call yet.
    TRegelnProjekt p;
    TMemTable& fenster = p.T().FensterTabelle;
    EXPECT_TRUE(fenster.Events.BeforePost);
    EXPECT_TRUE(fenster.Events.BeforeDelete);
    EXPECT_TRUE(fenster.Events.OnNewRecord);
    EXPECT_TRUE(fenster.FieldByName("Uw").OnChange);
    // Only fields with a rule of their own get a handler, and not every table gets table events;
    // these two lines pin the negative cases.
    EXPECT_FALSE(fenster.FieldByName("Neigung").OnChange);
    EXPECT_FALSE(p.T().QNGFPositions.Events.BeforePost);

    p.regeln->HookTableEvents(&fenster, false);
    EXPECT_FALSE(fenster.Events.BeforePost);
    EXPECT_FALSE(fenster.Events.AfterCancel);
    EXPECT_FALSE(fenster.FieldByName("Uw").OnChange);
    p.regeln->HookTableEvents(nullptr, true);  // ignored

    // The document's seam reaches every entry table of the active variant.
    p.doc.HookTableEvents(true);
    // The window table was unhooked above, so finding the event set again shows that the
    // document's call reached it.
    EXPECT_TRUE(fenster.Events.BeforePost);
    p.doc.HookTableEvents(false);
    for (TMemTable* table : p.T().EntryTables())
        EXPECT_FALSE(table->Events.BeforeDelete) << table->Name().toStdString();
}

TEST(TabellenRegeln, FieldChangesReachTheHandlerOfTheirTag)
{
    // The expected call is the handler's name followed by its argument. That is normally the field
    // name, but for the length of a thermal bridge it is the table name.
    struct TCase {
        int tag;
        const char* field;
        QVariant value;
        const char* call;
    };
    // The handler depends on table and field together: Uw leads to UwChange in the window table
    // but to Uw2Change in the window build-up table. SpreadFlaecheChange is shared by many tables,
    // so its argument is what tells the cases apart.
    const TCase cases[] = {
        {tagZonen, "Volumen", 300.0, "SpreadFlaecheChange Volumen"},
        {tagFlaechen, "A5m", 2.0, "SpreadFlaecheChange A5m"},
        {tagFenster, "Uw", 1.1, "UwChange Uw"},
        {tagFenster, "AufbauID", 7, "FAufbauChange AufbauID"},
        {tagFenster, "lp", 3.0, "SpreadFlaecheChange lp"},
        {tagEnergie, "InvestitionG", 100.0, "SpreadFlaecheChange InvestitionG"},
        {tagWbruecken, "Laenge", 4.0, "WbrueckenTabelleChange WbrueckenTabelle"},
        {tagWbruecken, "WBVFaktor", 0.1, "PsiChange WBVFaktor"},
        {tagRaum, "Flaeche", 12.0, "SpreadFlaecheChange Flaeche"},
        {tagBeleuchtung, "Investition", 5.0, "SpreadFlaecheChange Investition"},
        {tagAufbau, "UWert", 0.2, "UChange UWert"},
        {tagRoom, "LVolumen", 40.0, "SpreadFlaecheChange LVolumen"},
        {tagFAufbau, "Uw", 1.0, "Uw2Change Uw"},
        {tagFAufbau, "gtot", 0.4, "GtotChange gtot"},
        {tagFAufbau, "lAF", 1.0, "SpreadFlaecheChange lAF"},
        {tagQNGPositions, "Faktor", 2.0, "SpreadFlaecheChange Faktor"},
    };
    for (const TCase& c : cases) {
        // A new project for each case starts with an empty call list, which the comparison with
        // exactly one call relies on.
        TRegelnProjekt p;
        TMemTable& table = *p.T().TableByTag(c.tag);
        p.Add(table, {{"ID", 50}});
        table.Locate("ID", 50);
        // Takes the table events away so that Edit and Cancel run no rules. The field handlers
        // have to stay attached, which is what the second argument is for: the call expected below
        // comes from one of them.
        TDetachedEvents noRules(table, false);
        table.Edit();
        table.FieldByName(c.field).SetValue(c.value);
        // Comparing the whole list also catches a handler that fires twice or sets off a second
        // one.
        EXPECT_EQ(p.dienste.calls, QStringList{QString::fromUtf8(c.call)}) << c.tag << " " << c.field;
        table.Cancel();
    }
}

// --- Before insert ----------------------------------------------------------------------------

TEST(TabellenRegeln, InsertsWithoutTheirPrerequisitesAreRefused)
{
    // prepare brings the project into the state that forbids the insert. An empty one means that
    // the fresh project already lacks what is needed.
    struct TCase {
        const char* name;
        int tag;
        std::function<void(TRegelnProjekt&)> prepare;
        const char* message;
    };
    // The order of the checks matters for windows. Without a build-up the build-up message comes
    // first, although the element is missing as well; the last case adds build-up 9 so that the
    // check for an element is reached. The texts are compared character by character, including
    // the \n\r line breaks.
    const TCase cases[] = {
        {"zone in a variant", tagZonen, [](TRegelnProjekt& p) { p.AddVariants(1); p.Activate(1); },
         "Das Anfügen weiterer Zonen in den Varianten ist nicht zulässig!\n\rNeue Zonen können nur in den Stammdaten hinzugefügt werden."},
        {"second zone of the simplified model", tagZonen, [](TRegelnProjekt& p) { p.doc.Optionen.NWGVereinfacht = true; },
         "Das Anfügen weiterer Zonen ist nicht zulässig,\n\rweil das vereinfachte 1-Zonen-Modell eingestellt wurde."},
        {"element without construction", tagFlaechen, [](TRegelnProjekt&) {},
         "Bitte zuerst mindestens ein Bauteilaufbau eingeben!\n\rNeue Bauteile müssen immer einem Bauteilaufbau zugeordnet werden."},
        {"window without build-up", tagFenster, [](TRegelnProjekt&) {},
         "Bitte zuerst mindestens ein Fensteraufbau eingeben!\n\rNeue Fenster müssen immer einem Fensteraufbau zugeordnet werden."},
        {"window without element", tagFenster, [](TRegelnProjekt& p) { p.Add(p.T().FAufbauTabelle, {{"ID", 9}, {"Bauteilname", "F"}}); },
         "Bitte zuerst mindestens ein Bauteil eingeben!\n\rNeue Fenster müssen immer einem Bauteil zugeordnet werden."},
    };
    for (const TCase& c : cases) {
        // The simplified single-zone model is a non-residential option; its master data has zone 5 added.
        const bool nwg = QString::fromUtf8(c.name).contains("simplified");
        // The case name selects the project type here, so renaming the simplified case would run
        // it as prjWG and without its zone.
        TRegelnProjekt p(nwg ? prjNWG : prjWG);
        if (nwg)
            p.Add(p.T().ZonenTabelle, {{"ID", 5}, {"Bezeichnung", "Zone 1"}});
        c.prepare(p);
        TMemTable& table = *p.T().TableByTag(c.tag);
        // Taken after prepare, because some cases add rows or switch the active variant, and with
        // it the table meant by the tag.
        const int before = RowCount(table);
        ExpectAbort([&] { table.Append(); });
        // A refused insert must not leave a half-created row: the table is back in browse state
        // and its row count is unchanged.
        EXPECT_EQ(table.State(), dsBrowse) << c.name;
        EXPECT_EQ(RowCount(table), before) << c.name;
        ASSERT_EQ(p.prompt.Asked().size(), 1) << c.name;
        EXPECT_EQ(p.prompt.Asked()[0].text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(p.prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    }
}

TEST(TabellenRegeln, NewRowsGetIdentityAndDefaults)
{
    TRegelnProjekt p;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    p.Add(p.T().FlaechenTabelle, Element(200, "AW"));

    TMemTable& flaechen = p.T().FlaechenTabelle;
    flaechen.Append();
    const int id = flaechen.FieldByName("ID").AsInteger();
    // Generated IDs stay at or above FirstRealZoneID for elements too, not just for zones.
    EXPECT_GE(id, FirstRealZoneID);
    // The first number is the variant, here the master data 0, the second the new element. The
    // call is made during Append, so it is recorded before the row has been posted.
    EXPECT_EQ(p.dienste.calls, QStringList{QStringLiteral("AddBTRechnung 0 %1").arg(id)});
    flaechen.Cancel();

    TMemTable& zonen = p.T().ZonenTabelle;
    zonen.Append();
    // A new zone refers to itself until another zone is chosen, so the field is never left
    // pointing nowhere.
    EXPECT_EQ(zonen.FieldByName("DHWIsCoveredID").AsInteger(), zonen.FieldByName("ID").AsInteger());
    zonen.Cancel();

    // The year of the system is kept in the project table, which belongs to the document and not
    // to a variant. It has to be posted before the insert below can pick it up.
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName("BjAnlage").SetAsInteger(1996);
    projekt.Post();
    TMemTable& energie = p.T().EnergieTabelle;
    energie.Append();
    EXPECT_EQ(energie.FieldByName("Baujahr").AsInteger(), 1996);
    // The window is told true when an insert into the system table begins and false once it is
    // cancelled, so the recorded list grows from {true} to {true, false}.
    EXPECT_EQ(p.fenster.typFunktion, QList<bool>{true});
    EXPECT_EQ(p.fenster.page00, 1);
    energie.Cancel();
    EXPECT_EQ(p.fenster.typFunktion, (QList<bool>{true, false}));

    // A year outside the accepted range is not taken over. 1996 was copied as it stood, while 1949
    // and 2050 both give 2024, so the lower limit lies above 1949 and the upper one below 2050.
    for (int year : {1949, 2050}) {
        projekt.Edit();
        projekt.FieldByName("BjAnlage").SetAsInteger(year);
        projekt.Post();
        energie.Append();
        EXPECT_EQ(energie.FieldByName("Baujahr").AsInteger(), 2024) << year;
        energie.Cancel();
    }
}

// --- Before post ------------------------------------------------------------------------------

TEST(TabellenRegeln, DesignationsMustBeUniqueButTheOwnNamePosts)
{
    TRegelnProjekt p;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    p.Add(p.T().FlaechenTabelle, Element(200, "AW Nord"));
    p.Add(p.T().FlaechenTabelle, Element(201, "AW Süd"));
    TMemTable& flaechen = p.T().FlaechenTabelle;

    // Posting a row under its own unchanged name must pass: the search for duplicates may not
    // count the row being edited as a match for itself.
    ASSERT_TRUE(flaechen.Locate("ID", 201));
    flaechen.Edit();
    flaechen.FieldByName("Bauteilname").SetAsString("AW Süd");
    EXPECT_NO_THROW(flaechen.Post());
    EXPECT_TRUE(p.prompt.Asked().isEmpty());

    flaechen.Edit();
    flaechen.FieldByName("Bauteilname").SetAsString("AW Nord");
    ExpectAbort([&] { flaechen.Post(); });
    // After a refused post the table stays in edit state and keeps the typed name, so the user can
    // correct the entry instead of typing it again. Only the Cancel below discards it.
    EXPECT_EQ(flaechen.State(), dsEdit);
    EXPECT_EQ(flaechen.FieldByName("Bauteilname").AsString(), QStringLiteral("AW Nord"));
    ASSERT_EQ(p.prompt.Asked().size(), 1);
    EXPECT_EQ(p.prompt.Asked()[0].text, QStringLiteral("Die Bezeichnung des Bauteils muss eindeutig sein!"));
    flaechen.Cancel();

    // The calculation twin posts without the check.
    TMemTable& twin = p.T().CalcFlaechenTabelle;
    // Hooked explicitly, so that the missing refusal shows a rule that leaves this table out and
    // not merely detached events. Row 201 is found here as well because elements added to the
    // entry table also appear in its twin.
    p.regeln->HookTableEvents(&twin, true);
    ASSERT_TRUE(twin.Locate("ID", 201));
    twin.Edit();
    twin.FieldByName("Bauteilname").SetAsString("AW Nord");
    EXPECT_NO_THROW(twin.Post());
}

TEST(TabellenRegeln, SystemComponentsNeedTypeAndAFittingFunction)
{
    // A null message marks a combination that must post without complaint.
    struct TCase {
        QVariant typ;
        int funktion;
        const char* message;
    };
    const char* typeAndFunction = "Bitte wählen Sie Typ und Funktion der Anlage aus!";
    const char* renewable = "Für regenerative Stromerzeugung kann nur eine Erzeugungseinheit und zugehörige Erzeuger "
                            "mit Speicher eingegeben werden.";
    // A null type counts like type 0, and either a missing type or a missing function gives the
    // first message. Type 5 accepts functions 2, 5 and 6 but refuses 1, 3 and 4; type 3 with
    // function 1 shows that this restriction belongs to type 5 alone.
    const TCase cases[] = {
        {QVariant(), 1, typeAndFunction}, {0, 1, typeAndFunction}, {3, 0, typeAndFunction},
        {5, 1, renewable},  {5, 3, renewable}, {5, 4, renewable},
        {5, 2, nullptr},    {5, 5, nullptr},   {5, 6, nullptr},  {3, 1, nullptr},
    };
    for (const TCase& c : cases) {
        TRegelnProjekt p;
        TMemTable& energie = p.T().EnergieTabelle;
        energie.Append();
        energie.FieldByName("Typ").SetValue(c.typ);
        energie.FieldByName("Funktion").SetAsInteger(c.funktion);
        energie.FieldByName("Bezeichnung").SetAsString("Kreis");
        if (c.message) {
            ExpectAbort([&] { energie.Post(); });
            ASSERT_EQ(p.prompt.Asked().size(), 1);
            EXPECT_EQ(p.prompt.Asked()[0].text, QString::fromUtf8(c.message)) << c.typ.toInt() << c.funktion;
            // The refused post leaves the new row open, so it is cancelled before the project goes
            // away.
            energie.Cancel();
        } else {
            EXPECT_NO_THROW(energie.Post()) << c.typ.toInt() << c.funktion;
        }
    }
}

TEST(TabellenRegeln, DanglingSystemReferencesAreClearedSilently)
{
    TRegelnProjekt p;
    TMemTable& energie = p.T().EnergieTabelle;
    // The one row that a reference can validly point to in this test.
    p.Add(energie, Energie(300, 3, 1));
    energie.Append();
    energie.FieldByName("Typ").SetAsInteger(3);
    energie.FieldByName("Funktion").SetAsInteger(6);
    energie.FieldByName("Bezeichnung").SetAsString("Kessel");
    energie.FieldByName("Zone").SetAsInteger(4);  // no zone 4: real zones start at 4
    energie.FieldByName("UID").SetAsInteger(999);
    energie.FieldByName("EEH1ID").SetAsInteger(300);
    energie.FieldByName("EEH2ID").SetAsInteger(301);
    // Each reference is judged on its own while posting. Zone 4, UID 999 and EEH2ID 301 have no
    // target and become null, while EEH1ID 300 exists and stays. Nothing is refused and nobody is
    // asked, as the empty prompt list at the end confirms.
    energie.Post();
    EXPECT_TRUE(energie.FieldByName("Zone").IsNull());
    EXPECT_TRUE(energie.FieldByName("UID").IsNull());
    EXPECT_EQ(energie.FieldByName("EEH1ID").AsInteger(), 300);
    EXPECT_TRUE(energie.FieldByName("EEH2ID").IsNull());

    energie.Edit();
    // Zone 5 is part of the fixture project, so this reference survives the same check.
    energie.FieldByName("Zone").SetAsInteger(5);
    energie.Post();
    EXPECT_EQ(energie.FieldByName("Zone").AsInteger(), 5);
    energie.Edit();
    energie.FieldByName("Zone").SetAsInteger(2);  // a boundary, not a zone
    energie.Post();
    EXPECT_EQ(energie.FieldByName("Zone").AsInteger(), 2);
    EXPECT_TRUE(p.prompt.Asked().isEmpty());
}

TEST(TabellenRegeln, DeductionOfElementsIsOneLevelDeep)
{
    TRegelnProjekt p;
    TMemTable& flaechen = p.T().FlaechenTabelle;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    p.Add(flaechen, Element(200, "Wand"));
    p.Add(flaechen, Element(201, "Dach"));
    p.Add(flaechen, Element(202, "Tür"));

    // Allowed, because nothing is deducted from the door yet and the wall is not deducted from
    // anything itself. This post also sets up both refusals below: the wall now has a dependent
    // and the door now has a host.
    ASSERT_TRUE(flaechen.Locate("ID", 202));
    flaechen.Edit();
    flaechen.FieldByName("BauteilNr").SetAsInteger(200);
    EXPECT_NO_THROW(flaechen.Post());

    // The wall already has the door deducted from it.
    ASSERT_TRUE(flaechen.Locate("ID", 200));
    flaechen.Edit();
    flaechen.FieldByName("BauteilNr").SetAsInteger(201);
    ExpectAbort([&] { flaechen.Post(); });
    // Cancelling drops the refused host number, so the wall is again a plain host when the roof is
    // tried.
    flaechen.Cancel();

    // The roof cannot be deducted from the door, which is deducted itself.
    ASSERT_TRUE(flaechen.Locate("ID", 201));
    flaechen.Edit();
    flaechen.FieldByName("BauteilNr").SetAsInteger(202);
    ExpectAbort([&] { flaechen.Post(); });
    flaechen.Cancel();

    // Two texts for three posts: the valid assignment of the door asked nothing. Each refusal has
    // its own message, depending on which end of the chain is already in use.
    EXPECT_EQ(p.prompt.AskedTexts(),
              (QStringList{"Das Bauteil kann nicht mehr zugeordnet werden, da bereits andere Bauteile abgezogen wurden!",
                           "Das zugeordnete Bauteil ist bereits einem anderen Bauteil zugeordnet, dies ist nicht zulässig!"}));
}

TEST(TabellenRegeln, FlatResistanceClearsTheMoistureFlagsWithOneHint)
{
    struct TCase {
        bool umemoUsed;
        double flatR;
        bool anyFlag;
        bool kept;
        int hints;
    };
    // The flags fall when UMemoUsed is off or a flat R-value above 0 is entered. With UMemoUsed on
    // and 0.0 they stay; with 0.5 all three are cleared and a single hint covers them. If no flag
    // was set there is nothing to take away, so 0.5 gives no hint in the last case.
    const TCase cases[] = {
        {true, 0.0, true, true, 0},
        {true, 0.5, true, false, 1},
        {false, 0.0, true, false, 1},
        {true, 0.5, false, false, 0},
    };
    for (const TCase& c : cases) {
        TRegelnProjekt p;
        QStringList lines;
        // The sink writes into a local list by reference, so it has to be removed before that list
        // goes out of scope at the end of the loop pass.
        SetMOutSink([&lines](int, const QString& line) { lines << line; });
        TMemTable& aufbau = p.T().AufbauTabelle;
        p.Add(aufbau, {{"ID", 100}, {"Bauteilname", "AW 1"}, {"UWert", 0.3}, {"UMemoUsed", c.umemoUsed},
                       {"RWert pauschal", c.flatR}, {"Feuchte", c.anyFlag}, {"Feuchte13788", c.anyFlag},
                       {"DruckTAV", c.anyFlag}});
        ASSERT_TRUE(aufbau.Locate("ID", 100));
        aufbau.Edit();
        // The change touches none of the fields involved: the rule looks at the whole row whenever
        // it is posted, not just at moisture fields that were edited.
        aufbau.FieldByName("Name").SetAsString("x");
        aufbau.Post();
        SetMOutSink(nullptr);
        for (const char* flag : {"Feuchte", "Feuchte13788", "DruckTAV"})
            EXPECT_EQ(aufbau.FieldByName(flag).AsBoolean(), c.kept && c.anyFlag) << flag << c.flatR;
        ASSERT_EQ(lines.size(), c.hints);
        if (c.hints) {
            EXPECT_EQ(lines[0], QStringLiteral("HINWEIS: Bauteilaufbau \"AW 1\": Tauwasseranfall, Cwirk ud TAV können "
                                               "nicht berechnet werden, da ein pauschaler R-Wert eingetragen wurde."));
        }
        // Posting sets this field to a single space in every case, including those where no flag
        // was cleared.
        EXPECT_EQ(aufbau.FieldByName("BSTMemo").AsString(), QStringLiteral(" "));
    }
}

TEST(TabellenRegeln, ThermalBridgesAndWindowsFollowTheirElement)
{
    TRegelnProjekt p;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    // The zones, orientation and inclination are set on the wall alone, so when they show up in
    // the bridge and the window they can only have been copied from here.
    QVariantMap wall = Element(200, "AW Süd");
    wall.insert("Zone innen", 5);
    wall.insert("Zone aussen", 1);
    wall.insert("Ausrichtung", 7);
    wall.insert("Neigung", 60.0);
    p.Add(p.T().FlaechenTabelle, wall);
    p.Add(p.T().FAufbauTabelle, {{"ID", 110}, {"Bauteilname", "FA"}});

    TMemTable& wb = p.T().WbrueckenTabelle;
    wb.Append();
    wb.FieldByName("Bezeichnung").SetAsString("Sockel");
    wb.FieldByName("Anzahl").SetAsInteger(1);
    wb.FieldByName("Laenge").SetAsFloat(10);
    wb.FieldByName("WBVFaktor").SetAsFloat(0.1);
    // For a thermal bridge the field Zone holds the ID of an element, not of a zone. 999 matches
    // no element and is refused.
    wb.FieldByName("Zone").SetAsInteger(999);
    ExpectAbort([&] { wb.Post(); });
    // The refused row is still open, so correcting the one field and posting again is enough. The
    // bridge then takes both zones from wall 200.
    wb.FieldByName("Zone").SetAsInteger(200);
    wb.Post();
    EXPECT_EQ(wb.FieldByName("Zone innen").AsInteger(), 5);
    EXPECT_EQ(wb.FieldByName("Zone aussen").AsInteger(), 1);
    EXPECT_TRUE(p.dienste.calls.contains("WbrueckenTabelleChange WbrueckenTabelle"));

    TMemTable& fenster = p.T().FensterTabelle;
    // While the build-up input is visible, its text supplies the window's area on posting. It is
    // read with a decimal comma, so "2,5" becomes 2.5 although the Flaeche field is never filled
    // in here.
    p.fenster.aufbauVisible = true;
    p.fenster.aufbauText = "2,5";
    fenster.Append();
    fenster.FieldByName("Bauteilname").SetAsString("F1");
    // With standard values switched on, the window type supplies U-value and frame share: type 4
    // gives 1.3 and 40.
    fenster.FieldByName("UseStandardUw").SetAsBoolean(true);
    fenster.FieldByName("ENEVFenestrationType").SetAsInteger(4);
    ExpectAbort([&] { fenster.Post(); });
    fenster.FieldByName("BauteilNr").SetAsInteger(200);
    // Forgets the calls made while the fields were filled in, so the check for UwChange below sees
    // only what the post itself does.
    p.dienste.calls.clear();
    fenster.Post();
    EXPECT_DOUBLE_EQ(fenster.FieldByName("Flaeche").AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(fenster.FieldByName("Uw").AsFloat(), 1.3);
    EXPECT_DOUBLE_EQ(fenster.FieldByName("Rahmenanteil").AsFloat(), 40);
    EXPECT_EQ(fenster.FieldByName("FTyp").AsInteger(), 1);
    // The inner zone of the wall becomes Zone Von and the outer one Zone Zu; swapping them would
    // turn the window round.
    EXPECT_EQ(fenster.FieldByName("Zone Von").AsInteger(), 5);
    EXPECT_EQ(fenster.FieldByName("Zone Zu").AsInteger(), 1);
    EXPECT_EQ(fenster.FieldByName("Ausrichtung").AsInteger(), 7);
    EXPECT_DOUBLE_EQ(fenster.FieldByName("Neigung").AsFloat(), 60);
    // The values are written with their change handlers detached.
    EXPECT_FALSE(p.dienste.calls.contains("UwChange Uw"));
    EXPECT_EQ(p.prompt.AskedTexts(), (QStringList{"Bitte wählen Sie für die Wärmebrücke ein zugehöriges Bauteil aus!",
                                                  "Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"}));

    // Pairs of ENEVFenestrationType and the FTyp it leads to. Types 1 to 3 all share FTyp 2, so
    // the way back from FTyp to the type is not unique.
    const std::pair<int, int> types[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 3}};
    for (const auto& [enev, ftyp] : types) {
        fenster.Edit();
        fenster.FieldByName("ENEVFenestrationType").SetAsInteger(enev);
        fenster.Post();
        EXPECT_EQ(fenster.FieldByName("FTyp").AsInteger(), ftyp) << enev;
    }
    fenster.Edit();
    // Type 6 lies outside the mapping, and the post then leaves FTyp as entered. The 7 occurs
    // nowhere in the table above, so it cannot be a leftover of an earlier pass.
    fenster.FieldByName("FTyp").SetAsInteger(7);
    fenster.FieldByName("ENEVFenestrationType").SetAsInteger(6);
    fenster.Post();
    EXPECT_EQ(fenster.FieldByName("FTyp").AsInteger(), 7);
}

TEST(TabellenRegeln, SummerRoomsAndLightingAreasAndWindowBuildUps)
{
    TRegelnProjekt p;
    TMemTable& raum = p.T().RaumTabelle;
    raum.Append();
    raum.FieldByName("Bauteilname").SetAsString("Büro");
    raum.FieldByName("Flaeche").SetAsFloat(20);
    // This switch makes the post run the simulation. The 12.5 and 3 expected below are results of
    // the faked service and do not depend on the area entered.
    raum.FieldByName("bUseSimulation").SetAsBoolean(true);
    raum.Post();
    EXPECT_EQ(p.fenster.sonnenschutz, 1);
    EXPECT_DOUBLE_EQ(raum.FieldByName("OverTempExist").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(raum.FieldByName("OverTempMax").AsFloat(), 3);
    // A run without valid results leaves the room not computed, not at 0 ≤ 0.
    p.dienste.simulationOk = false;
    raum.Edit();
    raum.FieldByName("Flaeche").SetAsFloat(21);
    raum.Post();
    EXPECT_TRUE(raum.FieldByName("OverTempExist").IsNull());
    EXPECT_TRUE(raum.FieldByName("OverTempMax").IsNull());
    // A room the simulation refuses is posted with its entries and the refusal shown, so leaving
    // the page does not run into the refusal again.
    p.dienste.simulationRefusal = QString::fromUtf8("Raum \"Büro\": Die Bruttofläche muss sinnvoll eingegeben werden.");
    raum.Edit();
    raum.FieldByName("Flaeche").SetAsFloat(22);
    raum.Post();
    EXPECT_EQ(raum.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(raum.FieldByName("Flaeche").AsFloat(), 22);
    EXPECT_TRUE(raum.FieldByName("OverTempExist").IsNull());
    EXPECT_TRUE(p.prompt.AskedTexts().contains(p.dienste.simulationRefusal));
    // Cleared so that the refusal cannot affect the rest of the test.
    p.dienste.simulationRefusal.clear();

    // RoomTabelle is a different table from RaumTabelle used above: the lighting area refers to a
    // row of this one.
    p.Add(p.T().RoomTabelle, {{"ID", 400}, {"Bauteilname", "R1"}, {"Zone", 5}});
    TMemTable& licht = p.T().BeleuchtungTabelle;
    licht.Append();
    licht.FieldByName("Bezeichnung").SetAsString("L1");
    // In this mode the lighting area belongs to a room and takes the zone from it. Zone is never
    // entered, yet it is 5 after posting because room 400 lies in zone 5.
    licht.FieldByName("OperationMode").SetAsInteger(3);
    licht.FieldByName("RoomID").SetAsInteger(400);
    licht.Post();
    EXPECT_EQ(licht.FieldByName("Zone").AsInteger(), 5);

    TMemTable& fa = p.T().FAufbauTabelle;
    fa.Append();
    fa.FieldByName("Bauteilname").SetAsString("3-fach");
    fa.FieldByName("G").SetAsFloat(0.5);
    // gtot was left empty and is filled from G while posting. That write must not go through the
    // field's change handler, which would otherwise add GtotChange to the calls.
    fa.Post();
    EXPECT_DOUBLE_EQ(fa.FieldByName("gtot").AsFloat(), 0.5);
    EXPECT_FALSE(p.dienste.calls.contains("GtotChange gtot"));
}

// --- Before delete ----------------------------------------------------------------------------

TEST(TabellenRegeln, DeletingACircuitAsksAndTakesItsComponents)
{
    // The same circuit is deleted once with each answer, in a new project each time, since yes
    // removes the rows that the no case counts.
    for (TModalResult answer : {mrNo, mrYes}) {
        TRegelnProjekt p;
        TMemTable& energie = p.T().EnergieTabelle;
        p.Add(energie, Energie(300, 3, 1));
        // Three components of circuit 300 with functions 3, 4 and 5; 301, for example, gets 3 +
        // 301 - 301 = 3.
        for (int id : {301, 302, 303})
            p.Add(energie, Energie(id, 3, 3 + id - 301, 0, 300));
        // Belongs to circuit 999 and must outlive the deletion of circuit 300. It is the one row
        // left after yes.
        p.Add(energie, Energie(310, 3, 4, 0, 999));
        ASSERT_TRUE(energie.Locate("ID", 300));
        p.prompt.Answer(answer);
        if (answer == mrNo) {
            // Answering no does not delete the circuit alone, which would leave its components
            // without one. The whole deletion is refused with a second message, and all five rows
            // stay.
            ExpectAbort([&] { energie.Delete(); });
            EXPECT_EQ(RowCount(energie), 5);
            EXPECT_EQ(p.prompt.AskedTexts(),
                      (QStringList{"Sollen auch alle Einträge (Übergaben, Leitungen usw.) in diesem Kreis gelöscht werden?",
                                   "Der Kreis kann nicht gelöscht werden,\r\nda dieser noch Einträge enthält."}));
        } else {
            energie.Delete();
            EXPECT_EQ(RowCount(energie), 1);
            EXPECT_EQ(p.prompt.Asked().size(), 1);
            // One undo entry covers the circuit and its three components. The part after the
            // semicolon is the ID of the deleted row.
            EXPECT_EQ(p.Undo(), QStringList{"Technik \"K300\" gelöscht;300"});
        }
    }
}

TEST(TabellenRegeln, DeletionRefusals)
{
    TRegelnProjekt p;
    TMemTable& energie = p.T().EnergieTabelle;
    p.Add(energie, Energie(300, 5, 1));
    ASSERT_TRUE(energie.Locate("ID", 300));
    // The refusal depends on what the window reports about the current tab and circuit, so both
    // are set on the fake. It comes with the caption Hinweis, whereas refused inserts use Fehler.
    p.fenster.energieTab = 0;
    p.fenster.automaticCircuit = true;
    ExpectAbort([&] { energie.Delete(); });
    // The prompts of this test pile up in one list, so each refusal is checked against the last
    // entry.
    EXPECT_EQ(p.prompt.Asked().last().caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(p.prompt.Asked().last().text,
              QStringLiteral("Der Kreis \"regenerativ\" ist automatisch angelegt und kann nicht gelöscht werden."));

    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    QVariantMap owned = Element(200, "Raumwand");
    owned.insert("IsOwnedByRoom", true);
    owned.insert("RoomID", 12345);  // the room is gone: ownership alone refuses
    p.Add(p.T().FlaechenTabelle, owned);
    ASSERT_TRUE(p.T().FlaechenTabelle.Locate("ID", 200));
    ExpectAbort([&] { p.T().FlaechenTabelle.Delete(); });
    EXPECT_EQ(p.prompt.Asked().last().text,
              QStringLiteral("Das Bauteil gehört zu einem Raum und kann nicht gelöscht werden.\n\r"
                             "Bitte dieses Bauteil über den zugehörigen Raum bearbeiten."));

    // Zones may only be removed in the master data. The variant needs its own zone 5 before it is
    // activated, so that there is a row to refuse.
    p.AddVariants(1);
    p.Add(p.T(1), p.T(1).ZonenTabelle, {{"ID", 5}, {"Bezeichnung", "Wohnbereich"}});
    p.Activate(1);
    ASSERT_TRUE(p.T().ZonenTabelle.Locate("ID", 5));
    ExpectAbort([&] { p.T().ZonenTabelle.Delete(); });
    EXPECT_EQ(p.prompt.Asked().last().text,
              QStringLiteral("Zonen können in Varianten nur geändert\n\raber nicht gelöscht werden!"));
    EXPECT_EQ(RowCount(p.T().ZonenTabelle), 5);
}

TEST(TabellenRegeln, MultipleDeletionAsksOnceCalculatesOnceAndPushesOneUndoEntry)
{
    TRegelnProjekt p;
    // Working in variant 1 shows that service calls and the calculation get the active variant and
    // not simply 0.
    p.AddVariants(1);
    p.Activate(1);
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    TMemTable& flaechen = p.T().FlaechenTabelle;
    for (int id : {200, 201, 202, 203})
        p.Add(flaechen, Element(id, QStringLiteral("AW %1").arg(id)));
    QVariantMap owned = Element(204, "Raumwand");
    owned.insert("IsOwnedByRoom", true);
    owned.insert("RoomID", 400);
    p.Add(flaechen, owned);
    p.Add(p.T().RoomTabelle, {{"ID", 400}, {"Bauteilname", "R1"}});

    // The selection replaces the current row as the object of the deletion. The room's wall 204
    // stands before 202, so the test also shows that a refused row does not stop the ones after
    // it.
    p.fenster.selected[tagFlaechen] = {200, 201, 204, 202};
    ASSERT_TRUE(flaechen.Locate("ID", 200));
    p.prompt.Answer(mrYes);
    // The rules delete the marked rows themselves during this call. The abort then keeps the table
    // from also removing the row under the cursor, so here it does not mean that the deletion
    // failed.
    ExpectAbort([&] { flaechen.Delete(); });  // the grid's single delete is aborted

    EXPECT_EQ(RowCount(flaechen), 2);  // 203 and the room's wall stay
    EXPECT_TRUE(flaechen.Locate("ID", 203));
    EXPECT_TRUE(flaechen.Locate("ID", 204));
    EXPECT_EQ(p.prompt.AskedTexts(),
              (QStringList{"Sollen die markierten Einträge gelöscht werden?",
                           "Das Bauteil \"Raumwand\" gehört zu einem Raum und kann nicht gelöscht werden.\n\r"
                           "Bitte dieses Bauteil über den zugehörigen Raum bearbeiten."}));
    // The calls follow the order of the selection, and the refused wall 204 gets none.
    EXPECT_EQ(p.dienste.calls, (QStringList{"DeleteBTRechnung 1 200", "DeleteBTRechnung 1 201", "DeleteBTRechnung 1 202"}));
    // Three rows are deleted but the project is calculated once, with the full scope. A single
    // element deletion uses the narrower calcElementChange instead.
    ASSERT_EQ(p.calc.runs.size(), 1);
    EXPECT_EQ(p.calc.runs[0].variant, 1);
    EXPECT_EQ(p.calc.runs[0].mode, calcAll);
    EXPECT_EQ(p.calc.runs[0].lca, calcLCAAll);
    EXPECT_TRUE(p.calc.runs[0].components);
    EXPECT_EQ(p.Undo(), QStringList{"4 Bauteile gelöscht;202"});
    // Deleting elements can affect the windows and thermal bridges attached to them, so those two
    // grids are checked along with the element grid.
    EXPECT_EQ(p.fenster.checkedGrids, (QList<int>{tagFlaechen, tagFenster, tagWbruecken}));
    // Keeps the selection as it was marked, including the wall that was refused.
    EXPECT_EQ(p.regeln->DeleteIDList, (QList<int>{200, 201, 204, 202}));
    EXPECT_TRUE(p.doc.Modified());

    // No: nothing is deleted, and the single delete is aborted as well.
    p.prompt.Answer(mrNo);
    ExpectAbort([&] { flaechen.Delete(); });
    EXPECT_EQ(RowCount(flaechen), 2);
}

TEST(TabellenRegeln, DeletionInTheMasterDataReachesTheVariantsByTheOption)
{
    // option is the project setting; asked and selection are what the faked question returns if
    // the setting makes the rules ask.
    struct TCase {
        int option;
        TSyncMode asked;
        std::array<bool, VariantCount> selection;
        QList<int> remainingIn;  // variants that keep the window
    };
    std::array<bool, VariantCount> second{};
    // The index is the variant number, so this picks variant 2 and leaves variant 1 out.
    second[2] = true;
    // Option 3 deletes in all variants and option 1 in none. Option 2 asks: with a list containing
    // only variant 2 the window stays in variant 1, and with symNone it stays in both.
    const TCase cases[] = {
        {3, symNone, {}, {}},
        {1, symNone, {}, {1, 2}},
        {2, symList, second, {1}},
        {2, symNone, {}, {1, 2}},
    };
    for (const TCase& c : cases) {
        TRegelnProjekt p;
        p.AddVariants(2);
        p.doc.Optionen.SyncMode = c.option;
        p.dienste.syncMode = c.asked;
        p.dienste.syncSelection = c.selection;
        // The rows of the variants are matched by ID, so all three tables hold the window under
        // 500.
        for (int v : {0, 1, 2})
            p.Add(p.T(v), p.T(v).FensterTabelle, {{"ID", 500}, {"Bauteilname", "F1"}});
        ASSERT_TRUE(p.T().FensterTabelle.Locate("ID", 500));
        p.T().FensterTabelle.Delete();
        EXPECT_EQ(RowCount(p.T(0).FensterTabelle), 0);
        for (int v : {1, 2})
            EXPECT_EQ(RowCount(p.T(v).FensterTabelle), c.remainingIn.contains(v) ? 1 : 0) << c.option << " " << v;
        // The question may appear under option 2 only; the other two settings already decide the
        // matter.
        EXPECT_EQ(p.dienste.calls.contains("AskSyncMode 1"), c.option == 2);
    }
}

TEST(TabellenRegeln, ZonesAreDeletedInEveryVariantAfterAConfirmation)
{
    TRegelnProjekt p;
    p.AddVariants(2);
    // Under this setting a deleted window would stay in the variants. Zones ignore it, because
    // every variant has to keep the same zones as the master data.
    p.doc.Optionen.SyncMode = 1;
    for (int v : {1, 2})
        p.Add(p.T(v), p.T(v).ZonenTabelle, {{"ID", 5}, {"Bezeichnung", "Wohnbereich"}});
    ASSERT_TRUE(p.T().ZonenTabelle.Locate("ID", 5));
    p.prompt.Answer(mrNo);
    ExpectAbort([&] { p.T().ZonenTabelle.Delete(); });
    // Four pseudo-zones and zone 5: after a no the variant is untouched.
    EXPECT_EQ(RowCount(p.T(1).ZonenTabelle), 5);
    p.prompt.Answer(mrYes);
    p.T().ZonenTabelle.Delete();
    for (int v : {0, 1, 2})
        EXPECT_EQ(RowCount(p.T(v).ZonenTabelle), 4) << v;  // the pseudo-zones stay
}

// --- After delete -----------------------------------------------------------------------------

TEST(TabellenRegeln, DeletingADoorRecalculatesItsWall)
{
    TRegelnProjekt p;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    p.Add(p.T().FlaechenTabelle, Element(200, "Wand"));
    p.Add(p.T().FlaechenTabelle, Element(202, "Tür", 200));
    // The net area that the faked service reports for the wall. It has to arrive in Anetto, which
    // shows that the result is written back to the table.
    p.dienste.area = 17.5;
    TMemTable& flaechen = p.T().FlaechenTabelle;
    ASSERT_TRUE(flaechen.Locate("ID", 202));
    flaechen.Delete();
    // The order matters: first the door's own result is removed, then the wall is calculated
    // without it, and only then is the wall's new result read.
    EXPECT_EQ(p.dienste.calls, (QStringList{"DeleteBTRechnung 0 202", "CalculateElementBuildUp 0 200",
                                            "ReadBTRechnungElement 0 200"}));
    ASSERT_TRUE(flaechen.Locate("ID", 200));
    EXPECT_DOUBLE_EQ(flaechen.FieldByName("Anetto").AsFloat(), 17.5);
    EXPECT_EQ(p.Undo(), QStringList{"Bauteil \"Tür\" gelöscht;202"});
    // Deleting a single element narrows the calculation to the element change and the
    // constructions.
    ASSERT_EQ(p.calc.runs.size(), 1);
    EXPECT_EQ(p.calc.runs[0].mode, calcElementChange);
    EXPECT_EQ(p.calc.runs[0].lca, calcLCAConstructions);
    EXPECT_EQ(p.doc.ChangedIDs, QList<int>{202});

    // A window likewise gives its element its area back.
    p.Add(p.T().FensterTabelle, {{"ID", 500}, {"Bauteilname", "F1"}, {"BauteilNr", 200}});
    p.dienste.calls.clear();
    ASSERT_TRUE(p.T().FensterTabelle.Locate("ID", 500));
    p.T().FensterTabelle.Delete();
    // A window has no element calculation of its own, so there is no DeleteBTRechnung call and
    // only its wall is handled again.
    EXPECT_EQ(p.dienste.calls, (QStringList{"CalculateElementBuildUp 0 200", "ReadBTRechnungElement 0 200"}));
}

TEST(TabellenRegeln, DeletingAWindowBuildUpRemovesItsLifeCyclePositions)
{
    TRegelnProjekt p;
    p.Add(p.T().FAufbauTabelle, {{"ID", 110}, {"Bauteilname", "FA1"}});
    p.Add(p.T().FAufbauTabelle, {{"ID", 111}, {"Bauteilname", "FA2"}});
    TMemTable& pos = p.T().QNGFPositions;
    // Positions 600 and 601 belong to build-up 110, position 602 to 111.
    for (int i = 0; i < 3; ++i)
        p.Add(pos, {{"ID", 600 + i}, {"AufbauID", i < 2 ? 110 : 111}});
    // The filter hides exactly the positions that have to go. The rule must reach them all the
    // same and afterwards restore both the filter text and its active state.
    pos.SetFilterText("AufbauID = 111");
    pos.SetFiltered(true);
    ASSERT_TRUE(p.T().FAufbauTabelle.Locate("ID", 110));
    p.T().FAufbauTabelle.Delete();
    EXPECT_EQ(RowCount(pos), 1);
    EXPECT_EQ(pos.FieldByName("AufbauID").AsInteger(), 111);
    EXPECT_TRUE(pos.Filtered());
    EXPECT_EQ(pos.FilterText(), QStringLiteral("AufbauID = 111"));
    EXPECT_EQ(p.Undo(), QStringList{"Fensteraufbau \"FA1\" gelöscht;110"});
}

TEST(TabellenRegeln, DeletingAHotWaterCompanionClearsTheGeneratorsLink)
{
    TRegelnProjekt p;
    TMemTable& energie = p.T().EnergieTabelle;
    // The two rows point at each other through UID. When one is deleted, the other would keep a
    // link to a row that no longer exists.
    p.Add(energie, Energie(300, 3, 6, 1, 0, 301));   // heating generator serving hot water
    p.Add(energie, Energie(301, 1, 6, 1, 0, 300));   // its drinking-water companion
    p.Add(energie, Energie(302, 3, 3));

    // A refused delete of the companion leaves no link behind for the next delete.
    p.fenster.energieTab = 0;
    p.fenster.automaticCircuit = true;
    ASSERT_TRUE(energie.Locate("ID", 301));
    // Preparing the deletion notes the linked row in DeleteConnectionID, and a refusal has to
    // reset it. Otherwise deleting the unrelated row 302 next would clear the link of generator
    // 300, which is why its UID is checked in between.
    ExpectAbort([&] { energie.Delete(); });
    p.fenster.automaticCircuit = false;
    ASSERT_TRUE(energie.Locate("ID", 302));
    energie.Delete();
    ASSERT_TRUE(energie.Locate("ID", 300));
    EXPECT_EQ(energie.FieldByName("UID").AsInteger(), 301);

    ASSERT_TRUE(energie.Locate("ID", 301));
    energie.Delete();
    ASSERT_TRUE(energie.Locate("ID", 300));
    // Now the companion is really gone, so the generator's link is cleared and the remembered ID
    // is back to 0 for the next deletion.
    EXPECT_EQ(energie.FieldByName("UID").AsInteger(), 0);
    EXPECT_EQ(p.regeln->DeleteConnectionID, 0);
}

TEST(TabellenRegeln, CancelCheckpointsTheChangeLog)
{
    TRegelnProjekt p;
    TMemTable& energie = p.T().EnergieTabelle;
    p.Add(energie, Energie(300, 3, 1));
    ASSERT_TRUE(energie.Locate("ID", 300));
    {
        // Changes the calculation twin with no rules running, so that the change log has something
        // in it before the cancel.
        TDetachedEvents noRules(p.T().CalcEnergieTabelle);
        p.T().CalcEnergieTabelle.Locate("ID", 300);
        p.T().CalcEnergieTabelle.Edit();
        p.T().CalcEnergieTabelle.FieldByName("Bezeichnung").SetAsString("anders");
        p.T().CalcEnergieTabelle.Post();
    }
    EXPECT_FALSE(p.T().ChangeLogOf(energie)->IsEmpty());
    energie.Edit();
    energie.Cancel();
    // Cancelling an edit empties the log even though the edit itself changed nothing.
    EXPECT_TRUE(p.T().ChangeLogOf(energie)->IsEmpty());
    // Just one entry: starting an edit does not send true to the window as starting an insert
    // does, while cancelling sends false in both cases.
    EXPECT_EQ(p.fenster.typFunktion, QList<bool>{false});
}

// --- Life-cycle positions ---------------------------------------------------------------------

TEST(TabellenRegeln, LifeCyclePositionTypeAndProcess)
{
    TRegelnProjekt p;
    TReferenzTabellen referenz;
    TMemTable& material = referenz.QNGMaterialTabelle;
    // Loads a reference process directly into the store. The row is as wide as the table and
    // filled by field position, so the columns not named here stay null.
    auto process = [&material](const char* guid, const char* unit, int nd) {
        QVector<QVariant> row(material.Store().Fields().Count());
        row[material.Store().Fields().IndexOf("GUID")] = QString::fromUtf8(guid);
        row[material.Store().Fields().IndexOf("Einheit")] = QString::fromUtf8(unit);
        row[material.Store().Fields().IndexOf("ND")] = nd;
        material.Store().LoadRow(row);
    };
    process("CF245137-445D-4A3C-C922-34C2F1AC106F", "Stück", 25);
    process("abc", "kg", 40);
    // The old rules are destroyed before the new ones are built. With a plain assignment both
    // would exist for a moment, and the old object's destructor would run after the new one's
    // constructor. The new rules must then be hooked before they see any change.
    p.regeln.reset();
    p.regeln = std::make_unique<TTabellenRegeln>(p.doc, p.fenster, p.dienste, &referenz);
    p.regeln->HookActiveVariant(true);
    TMemTable& pos = p.T().QNGPositions;
    p.Add(pos, {{"ID", 700}, {"Bezeichnung", "Kessel"}, {"Typ", 33}, {"GUID", "x"}, {"Einheit", "m"}, {"ND", 5}});
    ASSERT_TRUE(pos.Locate("ID", 700));
    pos.Edit();
    // The GUID is compared without regard to case: "ABC" finds the process stored as "abc" and
    // takes over its unit and service life while the row is still being edited.
    pos.FieldByName("GUID").SetAsString("ABC");
    EXPECT_EQ(pos.FieldByName("Einheit").AsString(), QStringLiteral("kg"));
    EXPECT_EQ(pos.FieldByName("ND").AsInteger(), 40);
    pos.FieldByName("GUID").SetAsString("fehlt");  // unknown: unit and service life stay
    EXPECT_EQ(pos.FieldByName("Einheit").AsString(), QStringLiteral("kg"));
    // This type stands for one fixed process: choosing it enters the process's GUID in lower case,
    // although the reference row holds it in upper case, takes its unit and clears the factor.
    pos.FieldByName("Typ").SetAsInteger(39);
    EXPECT_TRUE(pos.FieldByName("Faktor").IsNull());
    EXPECT_EQ(pos.FieldByName("GUID").AsString(), QStringLiteral("cf245137-445d-4a3c-c922-34c2f1ac106f"));
    EXPECT_EQ(pos.FieldByName("Einheit").AsString(), QStringLiteral("Stück"));
    // Leaving the fixed process for this type must not keep its data, so GUID, unit and service
    // life become null.
    pos.FieldByName("Typ").SetAsInteger(40);
    EXPECT_TRUE(pos.FieldByName("GUID").IsNull());
    EXPECT_TRUE(pos.FieldByName("Einheit").IsNull());
    EXPECT_TRUE(pos.FieldByName("ND").IsNull());
    pos.Cancel();
}

TEST(TabellenRegeln, SyncQNGFPositionsReplacesOneBuildUpsPositions)
{
    TRegelnProjekt p;
    p.AddVariants(1);
    for (int i = 0; i < 2; ++i)
        p.Add(p.T(0), p.T(0).QNGFPositions, {{"ID", 600 + i}, {"AufbauID", 110}, {"GUID", QStringLiteral("g%1").arg(i)}});
    // The target has one position of build-up 110, which is to be replaced, and one of 111, which
    // must not be touched.
    p.Add(p.T(1), p.T(1).QNGFPositions, {{"ID", 650}, {"AufbauID", 110}});
    p.Add(p.T(1), p.T(1).QNGFPositions, {{"ID", 651}, {"AufbauID", 111}});

    p.regeln->SyncQNGFPositions(0, 1, 110);
    TMemTable& dest = p.T(1).QNGFPositions;
    // Two copied positions plus the untouched 651. The old 650 is gone, and the source still has
    // both of its own.
    EXPECT_EQ(RowCount(dest), 3);
    EXPECT_FALSE(dest.Filtered());
    // Found by GUID, because the test leaves open which IDs the copies get in the target.
    EXPECT_NE(dest.Lookup("GUID", {"g0"}), NoRow);
    EXPECT_NE(dest.Lookup("GUID", {"g1"}), NoRow);
    EXPECT_EQ(RowCount(p.T(0).QNGFPositions), 2);

    // With -1 as the source there is nothing to copy, so the call merely removes the positions of
    // build-up 110 from the target.
    p.regeln->SyncQNGFPositions(-1, 1, 110);
    EXPECT_EQ(RowCount(dest), 1);
    EXPECT_EQ(dest.FieldByName("AufbauID").AsInteger(), 111);

    p.regeln->SyncQNGFPositions(0, 0, 110);  // onto itself: nothing lost
    EXPECT_EQ(RowCount(p.T(0).QNGFPositions), 2);
}

TEST(TabellenRegeln, AfterDeleteFollowUpsPerTable)
{
    // page is the project page shown during the deletion, or empty if none is. The same zone
    // appears with and without its page because the tree is rebuilt only while that page is
    // visible.
    struct TCase {
        int tag;
        QVariantMap row;
        std::optional<TProjektSeite> page;
        QStringList calls;
        QString undo;
        QList<int> grids;
    };
    const TCase cases[] = {
        {tagZonen, {{"ID", 5}, {"Bezeichnung", "Wohnbereich"}}, psZonen, {"BuildZonenTree"}, "Zone \"Wohnbereich\" gelöscht;5", {}},
        {tagZonen, {{"ID", 5}, {"Bezeichnung", "Wohnbereich"}}, std::nullopt, {}, "Zone \"Wohnbereich\" gelöscht;5", {}},
        {tagBeleuchtung, {{"ID", 800}, {"Bezeichnung", "B1"}}, psBeleuchtung, {"BuildBeleuchtungTree"},
         "Beleuchtungsbereich \"B1\" gelöscht;800", {}},
        {tagEnergie, {{"ID", 300}, {"Bezeichnung", "K"}, {"Typ", 3}, {"Funktion", 3}}, psTechnik, {"BuildEnergieTrees"},
         "Technik \"K\" gelöscht;300", {}},
        {tagAufbau, {{"ID", 100}, {"Bauteilname", "Wand"}}, std::nullopt, {"CalcBauteile 0"},
         "Bauteilaufbau \"Wand\" gelöscht;100", {tagAufbau}},
        {tagWbruecken, {{"ID", 550}, {"Bezeichnung", "WB"}}, std::nullopt, {}, "Wärmebrücke \"WB\" gelöscht;550",
         {tagWbruecken}},
        {tagRaum, {{"ID", 560}, {"Bauteilname", "Büro"}}, std::nullopt, {}, "sommerlicher WS Raum \"Büro\" gelöscht;560",
         {tagRaum}},
        {tagRoom, {{"ID", 400}, {"Bauteilname", "R1"}}, std::nullopt, {"DeleteRoomElements 0 400"},
         "Raum \"R1\" gelöscht;400", {tagRoom}},
        {tagQNGPositions, {{"ID", 700}, {"Bezeichnung", "Aufzug"}}, std::nullopt, {}, "", {}},
    };
    for (const TCase& c : cases) {
        TRegelnProjekt p;
        TMemTable& table = *p.T().TableByTag(c.tag);
        const int id = c.row.value("ID").toInt();
        // The fixture project already contains zone 5, so adding it again would give two rows with
        // the same ID.
        if (c.tag != tagZonen)
            p.Add(table, c.row);
        if (c.page)
            p.fenster.shown.insert(*c.page);
        ASSERT_TRUE(table.Locate("ID", id));
        table.Delete();
        EXPECT_EQ(p.dienste.calls, c.calls) << c.tag;
        EXPECT_EQ(p.Undo(), QStringList{c.undo}) << c.tag;
        EXPECT_EQ(p.fenster.checkedGrids, c.grids) << c.tag;
        ASSERT_EQ(p.calc.runs.size(), 1);
        // The expected scope comes from CalcScopeOf itself. This checks that the deletion passes
        // on the scope for its table, not whether that scope is the right one.
        EXPECT_EQ(TCalcScope({p.calc.runs[0].mode, p.calc.runs[0].lca}), CalcScopeOf(c.tag, false)) << c.tag;
        EXPECT_EQ(p.doc.ChangedIDs, QList<int>{id});
        EXPECT_TRUE(p.doc.Modified());
    }
}

TEST(TabellenRegeln, DeletingALightingAreaUnlinksItsElements)
{
    TRegelnProjekt p;
    p.Add(p.T().AufbauTabelle, Aufbau(100, "Wand"));
    for (int id : {200, 201}) {
        QVariantMap element = Element(id, QStringLiteral("AW %1").arg(id));
        // Both elements refer to the lighting area 800 that is added after them.
        element.insert("BeleuchtungID", 800);
        p.Add(p.T().FlaechenTabelle, element);
    }
    p.Add(p.T().BeleuchtungTabelle, {{"ID", 800}, {"Bezeichnung", "B1"}});
    ASSERT_TRUE(p.T().BeleuchtungTabelle.Locate("ID", 800));
    p.T().BeleuchtungTabelle.Delete();
    TMemTable& flaechen = p.T().FlaechenTabelle;
    // The elements themselves must remain; only their reference to the deleted area is taken out,
    // in every row and not just the current one.
    for (flaechen.First(); !flaechen.Eof(); flaechen.Next())
        EXPECT_TRUE(flaechen.FieldByName("BeleuchtungID").IsNull());
}

TEST(TabellenRegeln, DeletingARoomInTheMasterDataTakesItsElementsInEveryVariant)
{
    TRegelnProjekt p;
    p.AddVariants(2);
    // With this setting the deletion is passed on to all variants without a question.
    p.doc.Optionen.SyncMode = 3;
    for (int v : {0, 1, 2})
        p.Add(p.T(v), p.T(v).RoomTabelle, {{"ID", 400}, {"Bauteilname", "R1"}});
    ASSERT_TRUE(p.T().RoomTabelle.Locate("ID", 400));
    p.T().RoomTabelle.Delete();
    for (int v : {0, 1, 2})
        EXPECT_EQ(RowCount(p.T(v).RoomTabelle), 0) << v;
    // The elements are removed through the service once for each variant, master data first.
    // Without the calls for 1 and 2 the variants would lose the room but keep its walls.
    EXPECT_EQ(p.dienste.calls,
              (QStringList{"DeleteRoomElements 0 400", "DeleteRoomElements 1 400", "DeleteRoomElements 2 400"}));
}

TEST(TabellenRegeln, ReportRowsGetTheirSortOrder)
{
    TRegelnProjekt p;
    TMemTable& bericht = p.doc.PTabellen->BerichtTabelle;
    // The report table belongs to the document and not to a variant, so the test hooks it by
    // itself and releases it at the end.
    p.regeln->HookTableEvents(&bericht, true);
    const int before = bericht.RecordCount();
    bericht.Append();
    // The sort order counts from 0, so a new row gets the number of rows present before it and
    // lands at the end: with three rows it would be 3.
    EXPECT_EQ(bericht.FieldByName("SortOrder").AsInteger(), before);
    EXPECT_GE(bericht.FieldByName("ID").AsInteger(), FirstRealZoneID);
    bericht.Cancel();
    p.regeln->HookTableEvents(&bericht, false);
}
