// The building model of S-Kizzar as read and as written into the base data of a project.

#include "exchange/SkizzarImport.h"

#include "exchange/SkizzarModel.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "zones/cad/RoomText.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8, so the umlauts in the literals below compare equal to text read from a model only
// while this source is stored as UTF-8.
QString S(const char* text) { return QString::fromUtf8(text); }

// The macro is joined to the folder name by literal concatenation, so it has to be a string
// literal that already ends with a separator.
QString Fixture(const char* name) { return QStringLiteral(TRV_FIXTURE_DIR "skizzar/") + QString::fromUtf8(name); }

// A model around the given zones (test data): the U-value entries of the fixture house and one
// building with a storey.
QByteArray Model(const QString& zones, const QString& more = QString(), const char* product = "S-Kizzar 5")
{
    // The arguments go in unescaped, so they must already be valid XML. What is passed as more
    // lands beside Zones inside the building, which is where Rooms and LightingZones are expected.
    // The storey f-2 has an empty Code on purpose: names then have to use its Description.
    return (S("<?xml version=\"1.0\"?><M><Creator Product=\"") + S(product) +
            S("\"/><Project><UValueGroups><G>"
              "<U UID=\"u-wall\" Uvalue=\"0.24\" Description=\"AW\"/><U UID=\"u-win\" Uvalue=\"1.1\" Description=\"F\"/>"
              "<U UID=\"u-inner\" Uvalue=\"1.5\" Description=\"\"/>"
              "</G></UValueGroups><Buildings><B UID=\"b-1\"><Floors><F UID=\"f-1\" Description=\"Erdgeschoss\" "
              "Code=\"EG\"/><F UID=\"f-2\" Description=\"Dach\" Code=\"\"/></Floors><Zones>") +
            zones + S("</Zones>") + more + S("</B></Buildings></Project></M>"))
        .toUtf8();
}

// The description is built from the uid, so zone z-1 is called "Zone z-1" in tree texts and
// messages. The faces argument may be empty, which still leaves an empty Faces element.
QString Zone(const char* uid, const QString& faces, const char* category = "residential", const char* heating = "1",
             const char* extra = "")
{
    // The usage text "[17] Sonstige" is also a search target: the profile test replaces it in the
    // finished bytes, so a change here has to be made there too.
    return S("<Z UID=\"") + S(uid) + S("\" Description=\"Zone ") + S(uid) +
           S("\" Bruttovolumen=\"100\" Luftvolumen=\"80\" Nettogrundflaeche=\"30\" ") + S(extra) +
           S("><Utilization Category=\"") + S(category) + S("\" FormOfUse=\"[17] Sonstige\" Heating=\"") + S(heating) +
           S("\"/><Faces>") + faces + S("</Faces></Z>");
}

// Supplies what the cases have in common; type, opposite side, orientation and area come from the
// caller.
QString Face(const QString& attributes, const QString& children = QString())
{
    // RefUvalue, Neigungswinkel and Code are already set. Repeating one of them in attributes
    // would give a duplicate attribute, which is not well-formed XML.
    return S("<F RefUvalue=\"u-wall\" Neigungswinkel=\"90\" Code=\"X\" ") + attributes + S(">") + children + S("</F>");
}

// A fresh project together with the output of its imports. Message sink and progress are set
// through free functions and point into this object, so only one instance should live at a time
// and it must not be copied or moved.
struct TProjekt {
    // The default is the residential kind; tests of rooms, lighting zones and non-residential
    // usage pass prjNWG.
    explicit TProjekt(TPrjMode mode = prjWG) : doc(mode, AppPaths().TempDir, QString())
    {
        // Set in the body, when all members exist, because the lambda writes to lines through
        // this. Messages of NewProject are therefore collected as well.
        SetMOutSink([this](int, const QString& line) { lines << line; });
        SetProgress(&progress);
        doc.NewProject();
    }
    // The body runs before the members are destroyed, so sink and progress are detached while
    // lines and progress are still alive.
    ~TProjekt()
    {
        SetProgress(nullptr);
        SetMOutSink({});
    }
    // Everything the tests read back comes from table set 0. The reference is valid as long as doc
    // lives.
    TPrjTables2& set() { return *doc.PrjTabellen[0]; }
    // Runs an import with the dialog answered by code. Without choose, the checks and options stay
    // as the import offers them; with it, a test edits both by reference before the import goes
    // on.
    TSkizzarZaehler run(const TSkizzarModel& model, std::function<void(const TSkAngebot&, std::vector<bool>&, TSkOptionen&)> choose = {},
                        const TMemTable* profiles = nullptr)
    {
        return SkizzarImport(doc, model, profiles, [&](const TSkAngebot& a, std::vector<bool>& checked, TSkOptionen& o) {
            // Copied before choose runs, so the test can look at the offer after the import.
            angebot = a;
            if (choose)
                choose(a, checked, o);
            // True means going on. A test of cancelling has to call SkizzarImport itself, since
            // this helper cannot answer false.
            return true;
        });
    }
    // Shortcut for models built in memory. It passes no profile table; a test that needs one reads
    // the model itself and uses the other overload.
    TSkizzarZaehler run(const QByteArray& bytes, std::function<void(const TSkAngebot&, std::vector<bool>&, TSkOptionen&)> choose = {})
    {
        return run(ReadSkizzarModelBytes(bytes, S("test.xml")), std::move(choose));
    }
    // The element row named so, by its field.
    QVariant element(const QString& name, const char* field)
    {
        TMemTable& t = set().CalcFlaechenTabelle;
        // A missing element yields a text that names it, which shows up in a failed string
        // comparison. Converted to a number that text gives 0, so an expected 0 says something
        // only next to a non-zero value of the same element.
        if (!t.Locate(S("Bauteilname"), name))
            return QVariant(S("<kein Bauteil ") + name + S(">"));
        return t.FieldByName(S(field)).Value();
    }
    // Keeps duplicates and the order of the rows, so comparing two such lists also compares count
    // and order.
    QStringList names(TMemTable& t, const char* field = "Bauteilname")
    {
        QStringList list;
        for (const TRowRef& r : t.Rows(rsAllRows))
            list << r.AsString(r.FieldIndex(S(field)));
        return list;
    }

    TProjektDokument doc;
    TScriptedProgress progress;
    // Collects over all runs of this project; nothing clears it between two imports.
    QStringList lines;
    // Overwritten whenever the import asks, so it holds the latest offer.
    TSkAngebot angebot;
};

// Covers the two refusals that share one exception type and differ only in their message.
TEST(SkizzarModell, TheHeaderTestTakesTheProductWordInAnyCaseAndNeedsABuilding)
{
    // The product word has to open the text: the entry that merely ends with it is refused, and so
    // is the empty one. Case, hyphen and whatever follows the word do not matter.
    struct TFall {
        const char* product;
        bool ok;
    } faelle[] = {{"S-Kizzar 5.2", true}, {"SKIZZAR", true}, {"skizzar pro 2024", true}, {"Planogon 3", true},
                  {"Export from S-Kizzar", false}, {"", false}};
    for (const TFall& f : faelle) {
        const QByteArray bytes = Model(Zone("z-1", QString()), QString(), f.product);
        if (f.ok)
            EXPECT_NO_THROW(ReadSkizzarModelBytes(bytes, S("t.xml"))) << f.product;
        else
            EXPECT_THROW(ReadSkizzarModelBytes(bytes, S("t.xml")), ESkizzarDatei) << f.product;
    }
    try {
        // A building is present here, so the refusal can only come from the absent Creator.
        ReadSkizzarModelBytes("<M><Project><Buildings><B/></Buildings></Project></M>", S("t.xml"));
        ADD_FAILURE() << "without Creator";
    } catch (const ESkizzarDatei& e) {
        EXPECT_EQ(e.Message(), S("Die Datei ist keine gültige Skizzar-Datei!"));
    }
    try {
        // The reverse case: the header is accepted and Buildings is empty, so the second message
        // has to appear.
        ReadSkizzarModelBytes("<M><Creator Product=\"S-Kizzar\"/><Project><Buildings/></Project></M>", S("t.xml"));
        ADD_FAILURE() << "without building";
    } catch (const ESkizzarDatei& e) {
        EXPECT_EQ(e.Message(), S("Die XML-Datei enthält kein Gebäude!"));
    }
}

TEST(SkizzarModell, AFileWithAnExternalEntityIsRefusedUnread)
{
    // The error is EFileError and not ESkizzarDatei, which keeps this refusal apart from that of a
    // wrong header.
    EXPECT_THROW(ReadSkizzarModel(Fixture("entitaet.xml")), EFileError);
}

TEST(SkizzarImport, TheTreeOffersZonesWithFacesNamedByStoreyCodeAndRoomsByName)
{
    TProjekt p(prjNWG);
    const QString rooms = S("<Rooms><R UID=\"r-1\" Description=\" \" Name=\" Büro 1 \" RefZone=\"z-1\"/></Rooms>");
    // The replace applies to z-2 alone, as it is called on that one string before the
    // concatenation. It removes the Faces element, and z-2 then has no entry in the expected tree.
    const QByteArray bytes =
        Model(Zone("z-1", Face(S("Type=\"wall\" Opposite=\"aussenluft\" Orientation=\"S\" Area=\"5\" Floor=\"f-1\" "
                                 "Room=\"r-1\"")),
                   "non-residential") +
                  Zone("z-2", QString(), "non-residential").replace(S("<Faces></Faces>"), QString()) +
                  Zone("z-3", Face(S("Type=\"roof\" Opposite=\"aussenluft\" Area=\"5\" Floor=\"f-2\"")),
                       "non-residential"),
              rooms);
    const TSkizzarModel model = ReadSkizzarModelBytes(bytes, S("t.xml"));
    p.run(model);
    QStringList texts;
    for (const TSkKnoten& k : p.angebot.knoten)
        texts << k.bezeichnung;
    // The wall takes the code EG of its storey, the roof the description Dach because the code of
    // f-2 is empty. The roof states no orientation, so its name has none.
    EXPECT_EQ(texts, (QStringList{S("Zone: Zone z-1"), S("Bauteil: Außenwand S EG"), S("Zone: Zone z-3"),
                                  S("Bauteil: Dachfläche Dach")}));
    // The description is a single blank and counts as empty, so the name attribute is used, with
    // its outer blanks removed.
    EXPECT_EQ(model.buildings[0].rooms[0].Name(), S("Büro 1"));
    // The room is written although the tree has no entry for it.
    EXPECT_EQ(p.names(p.set().CalcRoomTabelle), QStringList{S("Büro 1")});
}

// Each case states the attributes of one face and the name, type code, orientation number and
// outer side expected of the element.
TEST(SkizzarImport, FacesBecomeElementsByTypeOppositeAndOrientation)
{
    // Type and opposite side together decide name and code: a roof against an insulated loft and a
    // ceiling against an unheated space both become code 16. The orientation number is coarser
    // than the name: NNE is stored as 8 like N, while the name keeps NNO. H gives 0 in either case
    // of letter.
    struct TFall {
        const char* attributes;
        const char* name;
        int code, ausrichtung, aussen;
    } faelle[] = {
        {R"(Type="wall" Opposite="aussenluft" Orientation="SE")", "Außenwand SO", 1, 2, 0},
        {R"(Type="roof" Opposite="dachraum gedämmt" Orientation="H")", "Decke gg. Dachraum", 16, 0, 0},
        {R"(Type="floor" Opposite="erdreich" Orientation="h")", "Bodenplatte", 19, 0, 1},
        {R"(Type="ceiling" Opposite="unbeheizt" Orientation="N")", "Decke gg. Dachraum", 16, 8, 2},
        {R"(Type="wall" Opposite="Erdreich" Orientation=" nne ")", "Außenwand im Erdreich NNO", 3, 8, 1},
        {R"(Type="wall" Opposite="aussenluft" Orientation="SWW" PosNo="7")", "Pos. 7 Außenwand SWW", 1, 5, 0},
        {R"(Type="wall" Opposite="aussenluft" Orientation="E" refNum="4")", "Außenwand O (Ref.-Nr. 4)", 1, 4, 0},
    };
    // A new project per case, because two cases expect the same element name and the lookup by
    // name could otherwise find the row of the earlier one.
    for (const TFall& f : faelle) {
        TProjekt p;
        // No Floor is given, so the expected names end without a storey.
        p.run(Model(Zone("z-1", Face(S(f.attributes) + S(" Area=\"7.5\"")))));
        const QString name = S(f.name);
        EXPECT_EQ(p.element(name, "Bauteiltyp").toInt(), f.code) << f.name;
        EXPECT_EQ(p.element(name, "Ausrichtung").toInt(), f.ausrichtung) << f.name;
        EXPECT_EQ(p.element(name, "Zone aussen").toInt(), f.aussen) << f.name;
        EXPECT_DOUBLE_EQ(p.element(name, "Flaeche").toDouble(), 7.5) << f.name;
    }
}

// Reads the fixture file once and follows its content through all tables, including the links
// between them.
TEST(SkizzarImport, TheFixtureHouseFillsZonesElementsWindowsAndConstructions)
{
    TProjekt p;
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    const TSkizzarZaehler z = p.run(ReadSkizzarModel(Fixture("haus.xml")));
    // The summary counts only what was written, so the zones left out further down are not in the
    // 2.
    EXPECT_EQ(SkizzarImportSummary(z, false),
              S("Es wurden 2 neue Zonen, 5 neue Bauteile und 2 neue Fenster angelegt.\n"
                "Es wurden 3 neue Bauteilaufbauten und 2 neue Fensteraufbauten eingetragen."));
    // The residential project refuses the non-residential zone with a hint.
    EXPECT_TRUE(p.lines.join(QLatin1Char('|')).contains(
        S("Die Zone \"Praxis\" ist als Nichtwohngebäude definiert und wird daher nicht importiert. (Projekt ist ein "
          "Wohngebäude.)")));
    TMemTable& zonen = p.set().CalcZonenTabelle;
    // The search ignores case, so the check does not depend on how the key is written.
    ASSERT_TRUE(zonen.Locate(S("GUID"), S("Z-1"), loCaseInsensitive));
    EXPECT_EQ(zonen.FieldByName(S("Bezeichnung")).AsString(), S("Wohnen"));
    EXPECT_DOUBLE_EQ(zonen.FieldByName(S("LVolumen")).AsFloat(), 410.5);
    // No profile table was passed to this run; the residential profile is set all the same.
    EXPECT_EQ(zonen.FieldByName(S("UserProfile")).AsString(), S("w01_ResidentialBuilding_EFH"));
    // Kept now because the next Locate moves the table to another row; the wall is compared with
    // it below.
    const int wohnen = zonen.FieldByName(S("ID")).AsInteger();
    ASSERT_TRUE(zonen.Locate(S("GUID"), S("z-2")));
    EXPECT_EQ(zonen.FieldByName(S("TypeUnconditioned")).AsInteger(), 0);
    EXPECT_FALSE(zonen.Locate(S("GUID"), S("z-3")));
    EXPECT_FALSE(zonen.Locate(S("GUID"), S("z-4")));

    // Two faces of one key are one element with both areas and both sheet lines.
    EXPECT_DOUBLE_EQ(p.element(S("Außenwand W"), "Flaeche").toDouble(), 15);
    // The sheet has one line per face, numbered on within the element and closed by CR LF: 5 × 2 =
    // 10 and 2.5 × 2 = 5, together the area of 15. Numbers use a decimal comma and three places.
    EXPECT_EQ(p.element(S("Außenwand W"), "FMemo").toString(),
              S("5,000;2,000;;;10,000;Fläche 1;X*Y;;;\r\n2,500;2,000;;;5,000;Fläche 2;X*Y;;;\r\n"));
    // The three lines show three shapes: 5 × 4 = 20, the trapezium (2 + 4) / 2 × 1 = 3, and 1.5 ×
    // 3 = 4.5 with T = -1. The area column stays positive; the deduction is carried by the factor
    // T in the formula.
    const QString wand = S("Außenwand SO EG (Ref.-Nr. 12)");
    EXPECT_EQ(p.element(wand, "SkizzarRefNr").toInt(), 12);
    // The inner zone is stored as the ID of the zone row, not as the key from the file.
    EXPECT_EQ(p.element(wand, "Zone innen").toInt(), wohnen);
    EXPECT_TRUE(p.element(wand, "MemoUsed").toBool());
    EXPECT_EQ(p.element(wand, "FMemo").toString(),
              S("5,000;4,000;;;20,000;Fläche 1;X*Y;;;\r\n2,000;4,000;1,000;;3,000;Fläche 2;(X+Y)/2*Z;;;\r\n"
                "1,500;3,000;;-1;4,500;Fläche 3;X*Y*T;;;\r\n"));
    // A formula replaces the dimensions: their columns stay empty and 7.5*10 stands beside its
    // result 75.
    EXPECT_EQ(p.element(S("Bodenplatte"), "FMemo").toString(), S(";;;;75,000;Flächenformel 1;7.5*10;;;\r\n"));
    EXPECT_EQ(p.element(S("Decke gg. Dachraum Obergeschoss"), "Bauteiltyp").toInt(), 16);

    // Windows: the count stays the factor, the door goes with the windows.
    TMemTable& fenster = p.set().CalcFensterTabelle;
    // The window takes over the orientation of its wall, in the name as SO and in Ausrichtung as
    // 2.
    ASSERT_TRUE(fenster.Locate(S("Bauteilname"), S("Fenster Küche SO")));
    // This is the area of one window. With the factor 3 it stands for 4.5, so multiplying here as
    // well would count it twice.
    EXPECT_DOUBLE_EQ(fenster.FieldByName(S("Flaeche")).AsFloat(), 1.5);
    EXPECT_EQ(fenster.FieldByName(S("Faktor")).AsInteger(), 3);
    // The window keeps 1.3 while its construction u-win, checked below, has 1.1: the value at the
    // window does not change the shared construction.
    EXPECT_DOUBLE_EQ(fenster.FieldByName(S("Uw")).AsFloat(), 1.3);
    EXPECT_DOUBLE_EQ(fenster.FieldByName(S("Rahmenanteil")).AsFloat(), 30);
    EXPECT_EQ(fenster.FieldByName(S("Ausrichtung")).AsInteger(), 2);
    EXPECT_EQ(fenster.FieldByName(S("GUID")).AsString(), S("c-1o-1"));
    EXPECT_TRUE(fenster.FieldByName(S("HFe")).IsNull()) << "heights only in a non-residential project";
    TMemTable& flaechen = p.set().CalcFlaechenTabelle;
    // The wall has to be the current row before its ID is compared with the BauteilNr of the
    // window, which is the link between the two tables.
    ASSERT_TRUE(flaechen.Locate(S("Bauteilname"), wand));
    EXPECT_EQ(fenster.FieldByName(S("BauteilNr")).AsInteger(), flaechen.FieldByName(S("ID")).AsInteger());
    ASSERT_TRUE(fenster.Locate(S("Bauteilname"), S("Haustür SO")));
    EXPECT_EQ(fenster.FieldByName(S("Faktor")).AsInteger(), 1);
    TMemTable& faufbau = p.set().CalcFAufbauTabelle;
    // Constructions are found by the key of the U-value entry they came from.
    ASSERT_TRUE(faufbau.Locate(S("GUID"), S("u-win")));
    EXPECT_DOUBLE_EQ(faufbau.FieldByName(S("G")).AsFloat(), 0.6);
    EXPECT_DOUBLE_EQ(faufbau.FieldByName(S("Uw")).AsFloat(), 1.1);

    // Project values.
    EXPECT_EQ(projekt.FieldByName(S("GUID")).AsString(), S("b-1"));
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    // LK and NG are read from the current row, so variant 0 has to be selected first.
    ASSERT_TRUE(varianten.Locate(S("Nr"), 0));
    EXPECT_DOUBLE_EQ(varianten.FieldByName(S("LK")).AsFloat(), 12);
    EXPECT_EQ(varianten.FieldByName(S("NG")).AsInteger(), 2);
}

TEST(SkizzarImport, WindowCountsDoorsAsElementsAndTheFrameShareOfAnExistingBuilding)
{
    // Window and door have the same size and count, so the results differ only by how each kind is
    // written.
    const QString faces = Face(S("Type=\"wall\" Opposite=\"aussenluft\" Orientation=\"S\" Area=\"20\" CadElem=\"c\""),
                               S("<Elements><O UID=\"w\" Type=\"window\" Description=\"Fenster\" Area=\"1.5\" Count=\"3\" "
                                 "RefUvalue=\"u-win\" Uvalue=\"1.3\"/><O UID=\"d\" Type=\"door\" Description=\"Tür\" "
                                 "Area=\"1.5\" Count=\"3\" Opposite=\"aussenluft\" RefUvalue=\"u-win\"/></Elements>"));
    TProjekt p;
    // Has to be set before the run. The window states no frame share of its own, and 40 is
    // expected with this option on.
    p.doc.Optionen.Aenderung = true;
    p.run(Model(Zone("z-1", faces)), [](const TSkAngebot&, std::vector<bool>&, TSkOptionen& o) { o.doorsToWalls = true; });
    // As an element the door has its count in the area, 1.5 × 3 = 4.5, whereas the window keeps
    // 1.5 and the factor 3.
    EXPECT_DOUBLE_EQ(p.element(S("Tür"), "Flaeche").toDouble(), 4.5);
    EXPECT_EQ(p.element(S("Tür"), "Bauteiltyp").toInt(), 24);
    TMemTable& fenster = p.set().CalcFensterTabelle;
    // Proves that the door is not among the windows too. An assertion, because the next lines read
    // the current row without a Locate.
    ASSERT_EQ(fenster.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(fenster.FieldByName(S("Flaeche")).AsFloat(), 1.5);
    EXPECT_EQ(fenster.FieldByName(S("Faktor")).AsInteger(), 3);
    EXPECT_DOUBLE_EQ(fenster.FieldByName(S("Rahmenanteil")).AsFloat(), 40);
}

TEST(SkizzarImport, ANumberThatIsNoneEndsTheImportNamingElementAndLine)
{
    TProjekt p;
    try {
        // The model takes a point as decimal sign, so 12,5 is no number. It must end the import
        // and not be read as 12 or 0.
        p.run(Model(Zone("z-1", Face(S("Type=\"wall\" Opposite=\"aussenluft\" Area=\"12,5\"")))));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        // The message has to quote the element and the text as found, so that the place can be
        // found in the file.
        EXPECT_TRUE(e.Message().contains(S("\"F\""))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(S("12,5"))) << e.Message().toStdString();
    }
}

// Runs three imports into one project: the full house, the same again without replacing, and the
// house without its roof.
TEST(SkizzarImport, AReimportWithoutReplaceAddsNothingAndTheReducedModelDeletesWhatVanished)
{
    TProjekt p;
    p.run(ReadSkizzarModel(Fixture("haus.xml")));
    TMemTable& flaechen = p.set().CalcFlaechenTabelle;
    // An element entered by hand has no key and stays.
    flaechen.Append();
    // The ID comes from the document so that it cannot collide with imported rows. The GUID is
    // left unset, and that is what marks the row as not imported.
    flaechen.FieldByName(S("ID")).SetAsInteger(p.doc.GetNewID());
    flaechen.FieldByName(S("Bauteilname")).SetAsString(S("Von Hand"));
    flaechen.FieldByName(S("Flaeche")).SetAsFloat(3);
    flaechen.Post();
    // Taken after the Post, so the list includes the row entered by hand.
    const QStringList before = p.names(flaechen);

    const TSkizzarZaehler again = p.run(ReadSkizzarModel(Fixture("haus.xml")),
                                        [](const TSkAngebot& a, std::vector<bool>&, TSkOptionen& o) {
                                            o.replace = false;
                                            for (const TSkKnoten& k : a.knoten) {
                                                // Elements from the first run must be recognised by
                                                // their key when the offer is made, before anything
                                                // is written. Interior entries are left out of this
                                                // check.
                                                if (k.art == skBauteil && !k.interior) {
                                                    EXPECT_TRUE(k.exists) << k.bezeichnung.toStdString();
                                                }
                                            }
                                        });
    EXPECT_EQ(SkizzarImportSummary(again, false),
              S("Es wurden 0 neue Zonen, 0 neue Bauteile und 0 neue Fenster angelegt.\n"
                "Es wurden 0 neue Bauteilaufbauten und 0 neue Fensteraufbauten eingetragen."));
    // Equal lists mean that no row was added, removed, renamed or moved.
    EXPECT_EQ(p.names(flaechen), before);

    // The options stay as offered this time. The one deleted element is the loft ceiling, which
    // the reduced model no longer has; no window goes with it.
    const TSkizzarZaehler reduced = p.run(ReadSkizzarModel(Fixture("haus_ohne_dach.xml")));
    EXPECT_EQ(reduced.geloeschteBauteile, 1);
    EXPECT_EQ(reduced.geloeschteFenster, 0);
    EXPECT_TRUE(SkizzarImportSummary(reduced, false)
                    .endsWith(S("Es wurden 1 Bauteile und 0 Fenster gelöscht, weil die Bauteile im Import nicht mehr "
                                "vorhanden waren.")));
    EXPECT_FALSE(p.names(flaechen).contains(S("Decke gg. Dachraum Obergeschoss")));
    EXPECT_TRUE(p.names(flaechen).contains(S("Von Hand")));
    // Replacing writes the elements again, with their areas as the model has them.
    EXPECT_DOUBLE_EQ(p.element(S("Außenwand W"), "Flaeche").toDouble(), 15);
}

// One project goes through a partial import, a cancelled one and one that clears the elements
// first.
TEST(SkizzarImport, UncheckedEntriesAndDeleteFacesAndCancel)
{
    TProjekt p;
    p.run(ReadSkizzarModel(Fixture("haus.xml")), [](const TSkAngebot& a, std::vector<bool>& checked, TSkOptionen&) {
        // The flags run parallel to the entries: checked[i] belongs to knoten[i]. Entries are
        // picked by the text they show.
        for (std::size_t i = 0; i < a.knoten.size(); ++i)
            if (a.knoten[i].bezeichnung.startsWith(S("Fenster: ")))
                checked[i] = false;
    });
    TMemTable& fenster = p.set().CalcFensterTabelle;
    // The door is in the same table but its entry starts with another word, so it was still
    // checked.
    EXPECT_EQ(p.names(fenster), QStringList{S("Haustür SO")});

    // "Abbruch" changes nothing.
    const QStringList elements = p.names(p.set().CalcFlaechenTabelle);
    // Called directly because the callback has to return false. The model is the reduced one, so a
    // deletion despite the cancel would show in the list of elements.
    const TSkizzarZaehler cancelled = SkizzarImport(p.doc, ReadSkizzarModel(Fixture("haus_ohne_dach.xml")), nullptr,
                                                    [](const TSkAngebot&, std::vector<bool>&, TSkOptionen&) { return false; });
    EXPECT_FALSE(cancelled.importiert);
    EXPECT_EQ(p.names(p.set().CalcFlaechenTabelle), elements);

    // Deleting everything first also removes elements entered by hand.
    TMemTable& flaechen = p.set().CalcFlaechenTabelle;
    flaechen.Append();
    flaechen.FieldByName(S("ID")).SetAsInteger(p.doc.GetNewID());
    flaechen.FieldByName(S("Bauteilname")).SetAsString(S("Von Hand"));
    flaechen.FieldByName(S("Flaeche")).SetAsFloat(3);
    flaechen.Post();
    // The same model with deleteFaces on. Unlike the import in the test before, this also removes
    // rows without a key.
    p.run(ReadSkizzarModel(Fixture("haus_ohne_dach.xml")),
          [](const TSkAngebot&, std::vector<bool>&, TSkOptionen& o) { o.deleteFaces = true; });
    EXPECT_FALSE(p.names(flaechen).contains(S("Von Hand")));
    // The full house gives 5 elements and the reduced one has one fewer; a row left from before
    // would raise the number.
    EXPECT_EQ(flaechen.RecordCount(), 4);
}

TEST(SkizzarImport, InteriorFacesOfOneZoneBecomeOneElementPerUValueEntry)
{
    // The wall i-1 is listed in both adjoining rooms. It must count once, so the area is 6 + 4 =
    // 10 and not 16.
    const QString rooms = S(
        "<Rooms><R UID=\"r-1\" Description=\"A\" RefZone=\"z-1\"><Faces>"
        "<F GUID=\"i-1\" Opposite=\"raum\" RefOppositeZone=\"z-1\" RefUvalue=\"u-inner\" Code=\"IW\" Area=\"6\"/>"
        "</Faces></R><R UID=\"r-2\" Description=\"B\" RefZone=\"z-1\"><Faces>"
        "<F GUID=\"i-1\" Opposite=\"raum\" RefOppositeZone=\"z-1\" RefUvalue=\"u-inner\" Code=\"IW\" Area=\"6\"/>"
        "<F GUID=\"i-2\" Opposite=\"raum\" RefOppositeZone=\"z-1\" RefUvalue=\"u-inner\" Code=\"IW\" Area=\"4\"/>"
        "</Faces></R></Rooms>");
    TProjekt p;
    p.run(Model(Zone("z-1", Face(S("Type=\"wall\" Opposite=\"aussenluft\" Orientation=\"S\" Area=\"5\""))), rooms),
          [](const TSkAngebot& a, std::vector<bool>&, TSkOptionen& o) {
              // The interior entry is already part of the offer at this point; the option decides
              // whether it is written.
              o.interiorImport = true;
              // The last entry is the interior one. Its U-value entry has an empty description,
              // hence the substitute text. A failed ASSERT only leaves this lambda, and the import
              // then goes on.
              ASSERT_EQ(a.knoten.back().bezeichnung, S("Innenbauteil: ohne Beschreibung"));
              EXPECT_TRUE(a.knoten.back().interior);
          });
    EXPECT_EQ(p.element(S("ohne Beschreibung"), "Bauteiltyp").toInt(), 99);
    EXPECT_DOUBLE_EQ(p.element(S("ohne Beschreibung"), "Flaeche").toDouble(), 10);
    // The key is that of the U-value entry, not of a face, since one element stands for several
    // faces.
    EXPECT_EQ(p.element(S("ohne Beschreibung"), "GUID").toString(), S("u-inner"));
}

TEST(SkizzarImport, NonResidentialRoomsCarryTheVolumesAndALightingZoneTakesTheRoomsOfItsFirstZone)
{
    // All three rooms name the lighting zone l-1, but r-3 lies in z-2. Gross and net floor area of
    // r-1 differ, so mixing them up would be noticed.
    const QString rooms = S(
        "<Rooms>"
        "<R UID=\"r-1\" Description=\"Büro 1\" RefZone=\"z-1\" LightingZone=\"l-1\" Bruttovolumen=\"60\" "
        "Luftvolumen=\"45\" Nettogrundflaeche=\"20\" Bruttogrundflaeche=\"22\"/>"
        "<R UID=\"r-2\" Description=\"Büro 2\" RefZone=\"z-1\" LightingZone=\"l-1\" Nettogrundflaeche=\"15\"/>"
        "<R UID=\"r-3\" Description=\"Lager\" RefZone=\"z-2\" LightingZone=\"l-1\" Nettogrundflaeche=\"50\"/>"
        "</Rooms><LightingZones><L UID=\"l-1\" Description=\"\" Name=\"\"/></LightingZones>");
    const QString wall = Face(S("Type=\"wall\" Opposite=\"aussenluft\" Orientation=\"S\" Area=\"5\" Room=\"r-1\""));
    TMemTable profiles;
    profiles.SetFields(S("`strName` text 80; `strObjectID` text 80"));
    profiles.Open();
    // The first entry is written as std::pair so that the list has a type; the second is converted
    // to it.
    for (const auto& [name, id] : {std::pair{"01 Einzelbüro", "p01"}, {"17 Sonstige Aufenthaltsräume", "p17"}}) {
        profiles.Append();
        profiles.FieldByName(S("strName")).SetAsString(S(name));
        profiles.FieldByName(S("strObjectID")).SetAsString(S(id));
        profiles.Post();
    }
    TProjekt p(prjNWG);
    // The zone z-2 gets the heating value 2, which is what the check of DIN below relies on.
    const TSkizzarZaehler z =
        p.run(ReadSkizzarModelBytes(Model(Zone("z-1", wall, "non-residential") + Zone("z-2", wall, "non-residential", "2"),
                                          rooms),
                                    S("t.xml")),
              {}, &profiles);
    EXPECT_EQ(z.raeume, 3);
    EXPECT_EQ(z.beleuchtung, 1);
    TMemTable& zonen = p.set().CalcZonenTabelle;
    ASSERT_TRUE(zonen.Locate(S("GUID"), S("z-1")));
    // The volume stays empty at the zone because the rooms carry it; filling both would count it
    // twice.
    EXPECT_TRUE(zonen.FieldByName(S("Volumen")).IsNull());
    // The usage "[17] Sonstige" leads to p17 although the caption in the profile table reads
    // differently, so the number decides.
    EXPECT_EQ(zonen.FieldByName(S("UserProfile")).AsString(), S("p17"));
    const int zone1 = zonen.FieldByName(S("ID")).AsInteger();
    ASSERT_TRUE(zonen.Locate(S("GUID"), S("z-2")));
    EXPECT_TRUE(zonen.FieldByName(S("DIN")).AsBoolean());
    TMemTable& rooms_ = p.set().CalcRoomTabelle;
    ASSERT_TRUE(rooms_.Locate(S("GUID"), S("r-1")));
    EXPECT_DOUBLE_EQ(rooms_.FieldByName(S("Volumen")).AsFloat(), 60);
    EXPECT_DOUBLE_EQ(rooms_.FieldByName(S("LVolumen")).AsFloat(), 45);
    // The net floor area of 20 is expected here, not the gross 22.
    EXPECT_DOUBLE_EQ(rooms_.FieldByName(S("ANGF")).AsFloat(), 20);
    EXPECT_EQ(rooms_.FieldByName(S("Zone")).AsInteger(), zone1);
    const int room1 = rooms_.FieldByName(S("ID")).AsInteger();
    TMemTable& licht = p.set().CalcBeleuchtungTabelle;
    ASSERT_EQ(licht.RecordCount(), 1);
    // Description and name of the lighting zone are both empty, so a general name is used.
    EXPECT_EQ(licht.FieldByName(S("Bezeichnung")).AsString(), S("Beleuchtungsbereich"));
    // Only the rooms of the zone met first count: 20 + 15 = 35. The 50 of r-3 are left out, and
    // the message below reports the mix once.
    EXPECT_DOUBLE_EQ(licht.FieldByName(S("Flaeche")).AsFloat(), 35);
    EXPECT_EQ(licht.FieldByName(S("Zone")).AsInteger(), zone1);
    EXPECT_EQ(p.lines.filter(S("Es wurden Räume von verschiedenen Zonen zugeordnet!")).size(), 1);
    // The link holds the ID of the room row, not the key r-1 from the file.
    EXPECT_EQ(p.element(S("Außenwand S"), "RoomID").toInt(), room1);
}

TEST(SkizzarImport, TheRoomTextOfARectangularRoomStartsAtOneAndReadsBack)
{
    // The worked case: 6 m × 3 m with corners (2, 2) … (8, 5), floor area 18, volume 54.
    const QString rooms =
        S("<Rooms><R UID=\"r\" Description=\"Zeile 1&#13;&#10;[Wall1]\" Bruttogrundflaeche=\"18\" Bruttovolumen=\"54\">"
          "<Polygon><P X=\"2\" Y=\"2\"/><P X=\"8\" Y=\"2\"/><P X=\"8\" Y=\"5\"/><P X=\"2\" Y=\"5\"/></Polygon></R></Rooms>");
    const TSkizzarModel model = ReadSkizzarModelBytes(Model(QString(), rooms), S("t.xml"));
    int id = 100;
    // The generator hands out 101, 102 and so on, so the IDs below show the order in which the
    // sections ask for one.
    const QString text = SkizzarRoomText(model.buildings[0].rooms[0], [&id] { return ++id; });
    const QStringList lines = text.split(S("\r\n"));
    // The height is volume by floor area, 54 / 18 = 3. WallNumber counts the four sides only,
    // although six wall sections follow.
    EXPECT_EQ(lines.mid(0, 8), (QStringList{S("[Room]"), S("Height=3,000"), S("WallNumber=4"), S("FenestrationNumber=0"),
                                            S("Area=0,000"), S("AreaInner=0,000"), S("AreaOuter=0,000"),
                                            S("Notes=Zeile 1\\n\\r[Wall1]")}));
    int sections = 0;
    for (const QString& line : lines)
        sections += line.startsWith(QLatin1Char('[')) ? 1 : 0;
    // One room section and six wall sections: four sides and two more for the whole outline.
    EXPECT_EQ(sections, 7) << "the line break of the description starts no section";
    // X is shifted so that the smallest value is 1, Y is mirrored: corner (2, 2) becomes (1, 4)
    // because the largest Y, 5, becomes 1. The wall area is length by height, 6 × 3 = 18.
    EXPECT_TRUE(text.contains(S("[Wall1]\r\nNr=1\r\nID=101\r\nd=0.000\r\nTyp=0\r\nLength=6,000\r\n"
                                "Points=1,000;4,000|7,000;4,000\r\nArea=18,000\r\nNotes=\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(S("Length=3,000\r\nPoints=7,000;4,000|7,000;1,000\r\nArea=9,000")));
    // The fifth section takes all corners at once, has no length and carries the floor area 6 × 3
    // = 18.
    EXPECT_TRUE(text.contains(S("[Wall5]\r\nNr=-1\r\nID=105\r\nd=0.000\r\nTyp=0\r\nLength=0.000\r\n"
                                "Points=1,000;4,000|7,000;4,000|7,000;1,000|1,000;1,000\r\nArea=18,000")));
    EXPECT_TRUE(text.contains(S("[Wall6]\r\nNr=0\r\n")));
    const TRoomTextContent back = ReadRoomText(text);
    // Reading back turns the escaped break into CR LF again, with the bracketed text still part of
    // the notes.
    EXPECT_EQ(back.Notes, S("Zeile 1\r\n[Wall1]"));
    EXPECT_DOUBLE_EQ(back.Height, 3.0);

    // Plans far from the origin are moved to 1 as well.
    const QString far = S("<Rooms><R UID=\"r\" Bruttogrundflaeche=\"1\" Bruttovolumen=\"3\"><Polygon>"
                          "<P X=\"2000000\" Y=\"-2000000\"/><P X=\"2000001\" Y=\"-2000000\"/>"
                          "<P X=\"2000001\" Y=\"-2000001\"/></Polygon></R></Rooms>");
    // A constant ID will do, as only the points are compared.
    const QString farText =
        SkizzarRoomText(ReadSkizzarModelBytes(Model(QString(), far), S("t.xml")).buildings[0].rooms[0], [] { return 1; });
    // The corner (2000001, -2000001) becomes (2, 2): one to the right of the smallest X and one
    // below the largest Y.
    EXPECT_TRUE(farText.contains(S("Points=1,000;1,000|2,000;1,000|2,000;2,000\r\n"))) << farText.toStdString();
}

TEST(SkizzarImport, AreaSheetLinesOfPartsAndOfAFormula)
{
    const TSkizzarModel model = ReadSkizzarModelBytes(
        Model(Zone("z-1", Face(S("Type=\"wall\" Opposite=\"aussenluft\" Area=\"3\""),
                               S("<Geometry><Segmentation><P Shape=\"2\" Width=\"2\" Height=\"1\" Area=\"3\"/>"
                                 "<P Shape=\"3\" Width=\"2\" Height=\"1\" Area=\"1\" IsHole=\"1\"/><P Shape=\"9\" "
                                 "Area=\"2\"/></Segmentation></Geometry>")))),
        S("t.xml"));
    const TSkSegmentation& s = model.buildings[0].zones[0].faces[0].segmentation;
    // The third argument is the number of lines already there, so counting goes on at 3; the
    // fourth is the factor U. For the trapezium the second width follows from the area: (2 + Y) /
    // 2 × 1 = 3 gives Y = 4. The hole gets T = -1, and the shape without dimensions keeps just its
    // area.
    EXPECT_EQ(SkizzarAreaSheet(s, S("3"), 2, 2),
              S("2,000;4,000;1,000;;3,000;Fläche 3;(X+Y)/2*Z*U;2;;\r\n"
                "2,000;1,000;;-1;1,000;Fläche 4;X*Y*0,5*T*U;2;;\r\n"
                ";;;;2,000;Fläche 5;*U;2;;\r\n"));
    // Built by hand without the reader, so present has to be set as well.
    TSkSegmentation formula;
    formula.present = true;
    formula.element.attributes = {{S("Formula"), S("½ × 3,5 × 2")}};
    // The formula is rewritten with 0.5, * and decimal points, while the area column keeps the
    // comma: 0.5 × 3.5 × 2 = 3.5. With a factor of 1, column and formula have no U.
    EXPECT_EQ(SkizzarAreaSheet(formula, S("3.5"), 0, 1), S(";;;;3,500;Flächenformel 1;0.5*3.5*2;;;\r\n"));
}

}  // namespace

namespace {

// An imported zone whose usage names no known profile takes the default of the project kind and
// says so (it once stayed without a profile, which stopped the calculation); one the file names
// is taken and named by its caption.
TEST(SkizzarImport, EveryImportedZoneHasAUsageProfileAndThePaneSaysWhichAndWhy)
{
    const QString wall = Face(S("Type=\"wall\" Opposite=\"aussenluft\" Orientation=\"S\" Area=\"5\""));
    TMemTable profiles;
    profiles.SetFields(S("`strName` text 80; `strObjectID` text 80"));
    profiles.Open();
    for (const auto& [name, id] : {std::pair{"01 Einzelbüro", "p01"}, {"17 Sonstige Aufenthaltsräume", "p17"}}) {
        profiles.Append();
        profiles.FieldByName(S("strName")).SetAsString(S(name));
        profiles.FieldByName(S("strObjectID")).SetAsString(S(id));
        profiles.Post();
    }
    // Both residential cases end with the same profile, so only the message tells whether the file
    // named it or the default was taken. In the non-residential project the unknown number 42
    // falls back to p01.
    struct TFall {
        const char* name;
        TPrjMode mode;
        const char* formOfUse;
        const char* profile;
        const char* line;
    } faelle[] = {
        {"residential, named", prjWG, "[17] Sonstige", "w01_ResidentialBuilding_EFH",
         "Zone \"Zone z-1\": Das Nutzungsprofil \"Einfamilienhaus\" der Datei wurde übernommen."},
        {"residential, none", prjWG, "[1]", "w01_ResidentialBuilding_EFH",
         "Zone \"Zone z-1\": Die Datei nennt kein bekanntes Nutzungsprofil, es wurde das Nutzungsprofil "
         "\"Einfamilienhaus\" gewählt. Bitte prüfen Sie die Nutzung der Zone."},
        {"non-residential, named", prjNWG, "[17] Sonstige", "p17",
         "Zone \"Zone z-1\": Das Nutzungsprofil \"17 Sonstige Aufenthaltsräume\" der Datei wurde übernommen."},
        {"non-residential, unknown", prjNWG, "[42] Sonstige", "p01",
         "Zone \"Zone z-1\": Die Datei nennt kein bekanntes Nutzungsprofil, es wurde das Nutzungsprofil "
         "\"01 Einzelbüro\" gewählt. Bitte prüfen Sie die Nutzung der Zone."},
    };
    for (const TFall& f : faelle) {
        TProjekt p(f.mode);
        // The category has to fit the project kind, otherwise the zone would be refused and there
        // would be no row to check.
        const char* category = f.mode == prjNWG ? "non-residential" : "residential";
        // Replaced in the finished bytes, because Zone has no parameter for the usage text.
        const QByteArray model =
            Model(Zone("z-1", wall, category)).replace("[17] Sonstige", QByteArray(f.formOfUse));
        p.run(ReadSkizzarModelBytes(model, S("t.xml")), {}, &profiles);
        TMemTable& zonen = p.set().CalcZonenTabelle;
        ASSERT_TRUE(zonen.Locate(S("GUID"), S("z-1"))) << f.name;
        EXPECT_EQ(zonen.FieldByName(S("UserProfile")).AsString(), S(f.profile)) << f.name;
        // Exactly one matching line is wanted; on failure all collected messages are printed.
        EXPECT_EQ(p.lines.filter(S(f.line)).size(), 1) << f.name << "\n" << p.lines.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
