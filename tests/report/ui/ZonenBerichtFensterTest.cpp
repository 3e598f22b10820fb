// The zone sections in a report written from the real project window on the sample house. The
// sample's shipped data do not calculate through, so the variant's kernel building and its
// reference building are test data: one heated zone per zone row, with an outside wall.

#include "../../project/ui/ProjektFensterSupport.h"

#include "kernel/HeatGenerators.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/Systems.h"
#include "calc/KernelIds.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "report/Ausgabe.h"
#include "report/rtf/RtfWriter.h"

#include <QImage>

#include <QAction>

namespace {

// Decodes the literal as UTF-8, so field names and expected texts with umlauts, such as "Übersicht
// Zonen", compare correctly as QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// Stands in for the calculation: the report asks it for a kernel building and gets one the test
// filled by hand. A calculation request is merely counted, so it neither changes nor replaces the
// test data.
class TTestdatenCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building = std::make_shared<k18599::DIN18599Building>();
    std::shared_ptr<k18599::DIN18599Building> Reference = std::make_shared<k18599::DIN18599Building>();
    int calls = 0;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override { ++calls; }
    // The variant number is ignored; the flag alone picks the building. Callers share the object
    // itself, so what a test adds after SetUp, such as its systems, is in the building the report
    // reads.
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool reference) const override
    {
        return reference ? Reference : Building;
    }
};

void Zone(k18599::DIN18599Building& b, int id, const QString& name)
{
    k18599::P0Zone* z = b.AddZone("z_" + std::to_string(id), name.toStdString());
    // Results are attached before the parameter setters below, which write into the zone's
    // results.
    z->SetResults(std::make_unique<k18599::ZoneResults>());
    z->GetResultsParameter().SetIsHeated(true);
    // Months are counted from 0 to 11; 20 usage days in each make 240 for the year.
    for (int m = 0; m < 12; ++m)
        z->GetResultsParameter().GetUsageDays().SetMonth(m, 20);
    k18599::P2ConstructionElement* e = z->AddConstructionElement("e" + std::to_string(id), "Außenwand");
    e->SetArea(20);
    e->SetBoundary(1, z);
    auto r = std::make_unique<k18599::ElementResults>();
    r->Parameter.SetU(0.25f);
    r->Parameter.SetFx(1);
    r->Transmission.SetH2(5);
    e->SetResults(std::move(r));
}

// Opens the sample house in the real project window, replaces its report rows by three forms and
// puts hand-filled kernel buildings behind the document. Each test then triggers the report action
// and checks the saved RTF file. Tests that need another form clear the report table again and add
// their own row.
class ZonenBerichtFensterTest : public TProjektFensterTest {
protected:
    // Stays null when SetUp fails before the project is open, which is why TearDown checks it.
    TfrmProjekt* p = nullptr;
    // The main window holds the address of this member, so it has to live until TearDown has
    // closed that window.
    TData data;
    // Registered with the document by address and taken out again in TearDown, before the
    // fixture's members are destroyed.
    TTestdatenCalc calc;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        // Both handlers are replaced by empty functions, so a message raised through them while
        // the tables load has no effect on the test run.
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        // The catalogue is handed over before the project is opened, so the window has the
        // reference tables from the start.
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(p, nullptr);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // Clears the rows shipped with the sample, so the report consists of the forms appended
        // below and nothing else. The loop relies on Delete moving the cursor to a remaining row.
        while (!t.IsEmpty())
            t.Delete();
        int sort = 0;
        qint64 id = 9300;
        // The counters are raised before use: the rows get the IDs 9301 to 9303 and the sort
        // orders 1 to 3, in the order of this list.
        for (const char* form : {"Zonenberechnung", "Übersicht Zonen", "Referenzgebäude"}) {
            t.Append();
            t.FieldByName(S("ID")).SetAsLargeInt(++id);
            t.FieldByName(S("Bezeichnung")).SetAsString(S(form));
            t.FieldByName(S("Variante")).SetAsInteger(0);
            t.FieldByName(S("SortOrder")).SetAsInteger(++sort);
            t.FieldByName(S("VarFilter")).SetAsInteger(0);
            t.Post();
        }
        TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
        for (const TRowRef& row : zonen.Rows(rsAllRows)) {
            const int zid = row.Value(S("ID")).toInt();
            // Rows with an ID below 4 get no kernel zone. The tests repeat this limit when they
            // look up or count zones, so it must be changed in all of these places together.
            if (zid >= 4) {
                Zone(*calc.Building, zid, row.Value(S("Bezeichnung")).toString());
                // The reference building gets the same keys and names, so a zone can be found in
                // either building.
                Zone(*calc.Reference, zid, row.Value(S("Bezeichnung")).toString());
            }
        }
        p->Dokument().SetCalcNavigator(&calc);
    }
    void TearDown() override
    {
        // The document must let go of the navigator while the window still exists; closing the
        // main window comes after that, and p is not used any more from then on.
        if (p)
            p->Dokument().SetCalcNavigator(nullptr);
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
};

TEST_F(ZonenBerichtFensterTest, TheReportPrintsTheZoneSectionsOfTheCalculatedVariant)
{
    // Has to be set before the action is triggered, because the checks read the report back from
    // the saved file.
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    // Stops here if the report was written elsewhere or not at all; the collected message lines
    // are printed to show why.
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    const QString text = doc.PlainText();
    // The first zone row of the sample house's zone table.
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    zonen.First();
    // Skips the same rows as SetUp did, so the name read below belongs to a zone that exists in
    // both kernel buildings.
    while (!zonen.Eof() && zonen.FieldByName(S("ID")).AsInteger() < 4)
        zonen.Next();
    // Without a matching row the cursor stands behind the last one, and there would be no name to
    // read.
    ASSERT_FALSE(zonen.Eof());
    const QString zone = S("Zone: ") + zonen.FieldByName(S("Bezeichnung")).AsString();
    for (const char* s : {"Berechnungen der einzelnen Zonen", "Transmission der Bauteile", "Gesamt",
                          "Übersicht der Grundlagen der Zonen", "Grundlagen der Zone", "Berechnung des Referenzgebäudes",
                          "Geometrie:", "Berechnungen Anlage Referenzgebäude:",
                          "Die Anlagentechnik des Referenzgebäudes wird in dieser Ausgabe noch nicht gebildet."})
        EXPECT_TRUE(text.contains(S(s))) << s;
    // A lower bound, matching the three forms in the report table. The count is by substring, so a
    // zone whose name merely begins with this one counts too.
    EXPECT_GE(text.count(zone), 3) << zone.toStdString();
    // This notice would mean that the report did not get the kernel building from the navigator.
    EXPECT_FALSE(text.contains(S("Die Variante ist nicht berechnet")));
    EXPECT_FALSE(text.contains(S("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

// "Berechnung der Anlage": a heating generator row of the variant's systems table comes out
// under its group heading with its bold sub-heading and its block (kernel values are test data).
// A heat pump of the heating side: its sub-heading with the source kind, its test-point table
// and its value lines in the saved document (test data).
TEST_F(ZonenBerichtFensterTest, TheReportPrintsAHeatPumpWithItsTestPoints)
{
    // Drops the three forms from SetUp, so the text checks below see the output of this one form.
    TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
    t.First();
    while (!t.IsEmpty())
        t.Delete();
    t.Append();
    t.FieldByName(S("ID")).SetAsLargeInt(9401);
    t.FieldByName(S("Bezeichnung")).SetAsString(S("Anlagenberechnung"));
    t.FieldByName(S("Variante")).SetAsInteger(0);
    t.FieldByName(S("SortOrder")).SetAsInteger(1);
    t.FieldByName(S("VarFilter")).SetAsInteger(0);
    t.Post();
    TMemTable& energie = p->Dokument().PrjTabellen[0]->EnergieTabelle;
    energie.First();
    // The sample's own system rows go as well; they would have no counterpart among the systems
    // built below.
    while (!energie.IsEmpty())
        energie.Delete();
    energie.Append();
    energie.FieldByName(S("ID")).SetAsInteger(813);
    energie.FieldByName(S("Typ")).SetAsInteger(3);
    energie.FieldByName(S("Funktion")).SetAsInteger(6);
    // Row and kernel objects are tied together by numbers: SubTyp 8 and ID 813 return in the
    // generator's key and in "hgen8_", SBNr 4 in the key of the heating unit. A change on one side
    // only breaks the match.
    energie.FieldByName(S("SubTyp")).SetAsInteger(8);
    energie.FieldByName(S("SBNr")).SetAsInteger(4);
    energie.FieldByName(S("Bezeichnung")).SetAsString(S("Luft-WP (Test)"));
    energie.Post();
    auto systems = std::make_shared<k18599::BuildingSystems>();
    auto* unit = systems->HeatingUnits.Create<k18599::HeatingUnit>(SystemId(TSystemIdKind::HeatingUnit, 4), "Einheit");
    auto* g = unit->Generators.Create<k18599::HeatPump>(GeneratorId('h', 8, 813), "Luft-WP (Test)");
    g->EnergyCarrierID = "id_Electrical";
    // Expected in the report with German digit grouping, as "9.876 kWh/a".
    g->Results.HeatingHeat = 9876;
    g->HeatPumpFigures.Formed = true;  // as a stage would leave them
    // The 2.75 is expected in the test-point table with a decimal comma and three places, as
    // "2,750".
    g->AddHeatingDataPoint(0, "p", "p", -7, 35, 2.75f, 0.9f);
    // Source kind 0 is what the expected sub-heading shows as "Außenluft-Wasser".
    systems->TypeObjects.Create<k18599::HeatPumpType>(TypeObjectId("hgen8_", 813), "Luft-WP (Test)")->SetHeatSourceKind(0);
    calc.Building->SetSystems(systems);

    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    const QString text = doc.PlainText();
    for (const char* s : {"Elektrowärmepumpe Heizung (Außenluft-Wasser): Luft-WP (Test)", "COP für Heizung einstufig",
                          "Senkentemperatur", "2,750", "Erzeugernutzwärmeabgabe Gesamt H Qh,outg:\t9.876 kWh/a"})
        EXPECT_TRUE(text.contains(S(s))) << s << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(S("noch nicht ausgegeben")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ZonenBerichtFensterTest, TheReportPrintsTheSystemCalculation)
{
    TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
    t.First();
    while (!t.IsEmpty())
        t.Delete();
    t.Append();
    t.FieldByName(S("ID")).SetAsLargeInt(9400);
    t.FieldByName(S("Bezeichnung")).SetAsString(S("Anlagenberechnung"));
    t.FieldByName(S("Variante")).SetAsInteger(0);
    t.FieldByName(S("SortOrder")).SetAsInteger(1);
    t.FieldByName(S("VarFilter")).SetAsInteger(0);
    t.Post();
    TMemTable& energie = p->Dokument().PrjTabellen[0]->EnergieTabelle;
    energie.First();
    while (!energie.IsEmpty())
        energie.Delete();
    energie.Append();
    energie.FieldByName(S("ID")).SetAsInteger(812);
    energie.FieldByName(S("Typ")).SetAsInteger(3);
    energie.FieldByName(S("Funktion")).SetAsInteger(6);
    // The same pairing as for the heat pump: SubTyp 6 and ID 812 form the generator's key, SBNr 4
    // that of the unit.
    energie.FieldByName(S("SubTyp")).SetAsInteger(6);
    energie.FieldByName(S("SBNr")).SetAsInteger(4);
    energie.FieldByName(S("Bezeichnung")).SetAsString(S("Direktheizung (Test)"));
    energie.Post();
    auto systems = std::make_shared<k18599::BuildingSystems>();
    auto* unit = systems->HeatingUnits.Create<k18599::HeatingUnit>(SystemId(TSystemIdKind::HeatingUnit, 4), "Einheit");
    auto* g = unit->Generators.Create<k18599::Generator>(GeneratorId('h', 6, 812), "Direktheizung (Test)");
    g->EnergyCarrierID = "id_Electrical";
    // One figure feeds two expected lines: 4.321 kWh/a as heat covered by the generator and again
    // as final energy for electricity, so this heater is expected to turn electricity into heat
    // one to one.
    g->Results.HeatingHeat = 4321;
    calc.Building->SetSystems(systems);

    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    const QString text = doc.PlainText();
    for (const char* s : {"Berechnung der Anlage nach", "Heizung", "Elektro-Heizung: Direktheizung (Test)",
                          "vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t4.321 kWh/a", "Endenergiebedarf Strom Qf:\t4.321 kWh/a"})
        EXPECT_TRUE(text.contains(S(s))) << s << "\n" << text.toStdString();
    // With the line break the check aims at the group heading standing at the end of a line. The
    // table holds a heating row only, so no hot water group may appear, while the word inside a
    // longer line is still allowed.
    EXPECT_FALSE(text.contains(S("Warmwasser\n")));
    EXPECT_FALSE(text.contains(S("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

// "Anlagenschema Heizung": the systems diagram of the variant's heating rows goes into the report
// as a picture 17 cm wide (kernel values are test data).
TEST_F(ZonenBerichtFensterTest, TheReportInsertsTheHeatingDiagram)
{
    TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
    t.First();
    while (!t.IsEmpty())
        t.Delete();
    t.Append();
    t.FieldByName(S("ID")).SetAsLargeInt(9500);
    t.FieldByName(S("Bezeichnung")).SetAsString(S("Anlagenschema Heizung"));
    t.FieldByName(S("Variante")).SetAsInteger(0);
    t.FieldByName(S("SortOrder")).SetAsInteger(1);
    t.FieldByName(S("VarFilter")).SetAsInteger(0);
    t.Post();
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    int zone = 0, heizzonen = 0;
    for (const TRowRef& row : zonen.Rows(rsAllRows))
        if (row.Value(S("ID")).toInt() >= 4) {
            // Counts the zones SetUp created and remembers the ID of the first; the count goes
            // into the expected picture height.
            ++heizzonen;
            if (zone == 0)
                zone = row.Value(S("ID")).toInt();
        }
    // If zone were still 0, the next line would ask for "z_0", a key SetUp does not create.
    ASSERT_GT(zone, 0);
    calc.Building->GetZone("z_" + std::to_string(zone))->GetHeatingResults()->GetEnergy(0).SetB(4000);
    TMemTable& energie = p->Dokument().PrjTabellen[0]->EnergieTabelle;
    energie.First();
    while (!energie.IsEmpty())
        energie.Delete();
    // Leaves the appended row open on purpose, so the caller can fill further fields. Each call
    // needs its own Post before the next one.
    auto row = [&energie](int id, int funktion, int sbnr, const char* name) {
        energie.Append();
        energie.FieldByName(S("ID")).SetAsInteger(id);
        energie.FieldByName(S("Typ")).SetAsInteger(3);
        energie.FieldByName(S("Funktion")).SetAsInteger(funktion);
        energie.FieldByName(S("SBNr")).SetAsInteger(sbnr);
        energie.FieldByName(S("Bezeichnung")).SetAsString(S(name));
    };
    row(820, 2, 0, "Wärmeerzeugung (Test)");
    energie.Post();
    row(821, 1, 0, "Heizkreis (Test)");
    // The three rows form a chain: circuit 821 points to generation 820 through EEH1ID, and
    // transfer 822 points to circuit 821 through SBNr and to the zone through its ID.
    energie.FieldByName(S("EEH1ID")).SetAsInteger(820);
    energie.FieldByName(S("EEH1D")).SetAsFloat(100);
    energie.Post();
    row(822, 3, 821, "Heizkörper (Test)");
    energie.FieldByName(S("SubTyp")).SetAsInteger(1);
    energie.FieldByName(S("Zone")).SetAsInteger(zone);
    energie.Post();
    auto systems = std::make_shared<k18599::BuildingSystems>();
    // SBNr is 0 in the generation row, so the unit is keyed by the row's own ID, 820, and not by a
    // group number such as the 4 in the other tests.
    systems->HeatingUnits.Create<k18599::HeatingUnit>(SystemId(TSystemIdKind::HeatingUnit, 820), "Einheit");
    systems->HeatingCircuits.Create<k18599::HeatingCircuit>(SystemId(TSystemIdKind::HeatingCircuit, 821), "Kreis");
    calc.Building->SetSystems(systems);

    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    QList<TDocRun> bilder;
    // Looks at the paragraphs of the body; pictures inside tables are not counted.
    for (const TDocBlock& b : doc.body.blocks)
        if (!b.isTable)
            for (const TDocRun& r : b.para.runs)
                if (r.kind == rkPicture)
                    bilder << r;
    // Exactly one picture is expected, and the accesses to the first entry below depend on it.
    ASSERT_EQ(bilder.size(), 1);
    // 17 cm are about 9638 twips at 1440 to the inch; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(bilder[0].picWidth, TfrmAusgabe::CMtoTWIPS(17), 2);
    const QImage bild = QImage::fromData(bilder[0].picture);
    EXPECT_EQ(bild.width(), 2100);
    // One unit, one circuit with its transfer, and every zone of the sample (all heated here).
    EXPECT_EQ(bild.height(), 140 + std::max(260 + 174, heizzonen * 260));
    EXPECT_FALSE(doc.PlainText().contains(S("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
