// The project data and small forms of the residential report written from the real project
// window ("Bericht erzeugen"), and the summer heat protection report through its own command
// with our room simulation program. The kernel building and every value set here are test data.

#include "../../project/ui/ProjektFensterSupport.h"

#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "project/ProjektSeiten.h"
#include "report/rtf/RtfWriter.h"
#include "results/SoWSRechnung.h"
#include "results/ui/XVZChart.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// Turns the UTF-8 literals of this source into QString, so the German field values and expected
// texts compare correctly.
QString S(const char* text) { return QString::fromUtf8(text); }

// Stands in for the calculation: a calculation request does nothing, and every variant is given
// the same default-built kernel building. Forms that need a building get one, and the document's
// data stays as the test set it.
class TTestCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building = std::make_shared<k18599::DIN18599Building>();
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
};

// Appends and posts one row from pairs of column name and value. Columns that are not named keep
// what Append gave them.
void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [f, v] : values)
        t.FieldByName(S(f)).SetValue(v);
    t.Post();
}

// Counts the picture runs in the body of a document, including those in table cells, so a form may
// place its picture in a table and still be counted. It goes one level deep: the paragraphs
// directly in a cell.
int Pictures(const TBerichtDokument& doc)
{
    int n = 0;
    auto count = [&n](const TDocParagraph& p) {
        for (const TDocRun& r : p.runs)
            n += r.kind == rkPicture ? 1 : 0;
    };
    for (const TDocBlock& b : doc.body.blocks) {
        if (!b.isTable)
            count(b.para);
        else
            for (const auto& row : b.table.rows)
                for (const TDocCell& c : row)
                    for (const TDocParagraph& p : c.paras)
                        count(p);
    }
    return n;
}

// Loads the reference tables but opens no project, because one test uses the sample house and the
// other a new, empty one. Each test sets p itself; Forms() and TearDown work on it.
class WohnFormulareFensterTest : public TProjektFensterTest {
protected:
    TData data;
    // The document is given the address of this member, so it has to be detached again before the
    // fixture goes.
    TTestCalc calc;
    TfrmProjekt* p = nullptr;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        // p is still null if a test failed before it had a project. The navigator is taken away
        // before the window closes, so the document no longer points to calc while it is being
        // closed.
        if (p)
            p->Dokument().SetCalcNavigator(nullptr);
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    // Replaces the project's report list by the given forms, printed in the order of the list.
    // Needs p to be set. With nine forms the IDs run from 9501 to 9509 and the sort order from 1
    // to 9.
    void Forms(std::initializer_list<const char*> forms)
    {
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        while (!t.IsEmpty())
            t.Delete();
        int sort = 0;
        qint64 id = 9500;
        for (const char* form : forms)
            Row(t, {{"ID", ++id}, {"Bezeichnung", S(form)}, {"Variante", 0}, {"SortOrder", ++sort}, {"VarFilter", 0}});
    }
    QString Lines() const { return lines.join(QLatin1Char('\n')); }
};

TEST_F(WohnFormulareFensterTest, TheReportPrintsTheProjectDataAndSmallForms)
{
    p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    // Set before the report is triggered, since the forms ask the document for the kernel building
    // during the run.
    p->Dokument().SetCalcNavigator(&calc);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    // These texts are looked for in the report again, the first as the caption of the picture form
    // and the second behind "Nutzungseinheit:".
    projekt.FieldByName(S("Bild1Text")).SetAsString(S("Ansicht von Süden"));
    projekt.FieldByName(S("DIN1946_Bezeichnung")).SetAsString(S("Wohnung OG"));
    projekt.FieldByName(S("DIN1946_A")).SetAsFloat(75);
    projekt.Post();
    p->Dokument().UsedBaustoffe.clear();
    // Takes just the first material of the look-up, which is enough for the materials list. With
    // an empty look-up the list stays empty and the loop does nothing.
    for (const TRowRef& m : data.BSTLookup.Rows(rsAllRows)) {
        p->Dokument().UsedBaustoffe << m.Value(S("GUID")).toString();
        break;
    }
    Forms({"Projektdaten", "Wärmebrücken", "Gebäudeheizlast", "Baustoffliste", "Lüftungskonzept", "Klimadaten",
           "Ökonomische Grundlagen", "Investitionen", "Bild 01"});
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    // Fatal, because without this file there is nothing to read in the checks below.
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << Lines().toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    const QString text = doc.PlainText();
    for (const char* s : {"Übersicht der Berechnungsparameter des Projektes", "Geometriedaten des Gebäudes:",
                          "Übersicht der Wärmebrücken", "Berechnung der Gebäudeheizlast", "Gebäudeheizlast gemäß DIN EN 12831-1",
                          "Liste der verwendeten Baustoffe", "Lüftungskonzept DIN 1946-6", "Nutzungseinheit: Wohnung OG",
                          "Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen", "Referenzort:",
                          "Übersicht der ökonomischen Grundlagen", "Übersicht der Investitionen", "Summe",
                          "Ansicht von Süden"})
        EXPECT_TRUE(text.contains(S(s))) << s;
    EXPECT_GE(Pictures(doc), 1);
    // A form that is not available can show up in the report text or in the messages, so both are
    // searched.
    EXPECT_FALSE(text.contains(S("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    EXPECT_FALSE(Lines().contains(S("noch nicht zur Verfügung"))) << Lines().toStdString();
    EXPECT_FALSE(Lines().contains(S("FEHLER"))) << Lines().toStdString();
}

// "Sommerlicher Wärmeschutz" on the rooms page: the current room, simulated by our program in
// a folder of its own, with its degree hours and both charts.
TEST_F(WohnFormulareFensterTest, TheSummerReportOfTheCurrentRoomRunsTheSimulation)
{
    // The program path is shared by the whole process. The old value is kept and put back after
    // the run, so that later tests do not see the changed one.
    const QString appPath = AppPaths().AppPath;
    // Points the program path at the parent of the folder that holds the simulation's file.
    MutableAppPaths().AppPath = QFileInfo(QStringLiteral(TRV_XVZ_FILE)).absoluteDir().absolutePath() + S("/../");
    TSoWSQtOberflaeche gui;
    // Registers a local object by its address, so it is taken out again with nullptr after the
    // run, before it goes out of scope.
    SetSoWSOberflaeche(&gui);
    // A new residential project, so everything the room needs comes from the rows below. The cast
    // gives null if the window is of another kind, which the next check catches.
    p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    // A plain pointer to the active variant's tables; the document remains the owner.
    TPrjTables2* set = p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)].get();
    TProjektDokument::KbmEdit(p->Dokument().PTabellen->ProjektTabelle);
    // Printed as a letter: the value 2 has to appear as "Klimaregion B" in the report.
    p->Dokument().PTabellen->ProjektTabelle.FieldByName(S("Klimaregion")).SetAsInteger(2);
    p->Dokument().PTabellen->ProjektTabelle.Post();
    // The rows refer to each other by ID. Build-up 100 belongs to the wall 10, and the room uses
    // it for its ceiling, floor and inner wall too.
    Row(set->CalcAufbauTabelle, {{"ID", 100}, {"Bauteilname", S("AW Test")}, {"Bauteiltyp", 1}, {"UWert", 0.3}});
    Row(set->CalcFlaechenTabelle, {{"ID", 10}, {"Bauteilname", S("AW Süd")}, {"AufbauID", 100}, {"Ausrichtung", 1},
                                   {"Neigung", 90.0}, {"Flaeche", 12.0}});
    Row(set->CalcFAufbauTabelle, {{"ID", 200}, {"Bauteilname", S("Test-Verglasung")}, {"Ug", 1.1}, {"Uf", 1.3}, {"g", 0.6},
                                  {"tD65", 0.7}});
    // The window 20 is placed in the wall 10 through BauteilNr and takes its glazing from row 200.
    Row(set->CalcFensterTabelle, {{"ID", 20}, {"Bauteilname", S("Fenster Süd")}, {"BauteilNr", 10}, {"AufbauID", 200},
                                  {"Flaeche", 2.0}, {"Rahmenanteil", 30.0}});
    // The room names its wall in BID1 and its window in FID1. A1 is the wall without the window:
    // 12.0 - 2.0 = 10.0.
    Row(set->RaumTabelle, {{"Bauteilname", S("Kinderzimmer")}, {"Flaeche", 14.0}, {"Height", 2.75}, {"ABrutto", 16.0},
                           {"VNet", 35.0}, {"BID1", 10}, {"A1", 10.0}, {"FID1", 20}, {"Aw1", 2.0}, {"CeilingID", 100},
                           {"FloorID", 100}, {"IW1ID", 100}, {"IW1A", 25.0}, {"Bauteiltyp", 2}, {"bUseSimulation", true}});
    // The page is opened after the rows exist. Locate then makes this room the current one, and
    // the command reports on the current room.
    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    ASSERT_TRUE(set->RaumTabelle.Locate(S("Bauteilname"), S("Kinderzimmer")));
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungSommer"))->trigger();
    SetSoWSOberflaeche(nullptr);
    MutableAppPaths().AppPath = appPath;
    // The file name is taken from the window and only its ending is checked, since this command
    // does not write under the fixed name of the full report.
    const QString file = p->LastAusgabeFile();
    ASSERT_TRUE(file.endsWith(S(".rtf"))) << Lines().toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(file, doc));
    const QString text = doc.PlainText();
    for (const char* s : {"Nachweis des sommerlichen Wärmeschutzes", "Berechnung nach DIN 4108-2:2013-02 für Wohngebäude",
                          "Raum: Kinderzimmer", "Klimaregion B", "AW Süd", "Fenster Süd", "Übertemperaturgradstunden wurde"})
        EXPECT_TRUE(text.contains(S(s))) << s << "\n" << text.toStdString();
    // An exact count: a missing chart fails here just as an additional picture does.
    EXPECT_EQ(Pictures(doc), 2);
    EXPECT_FALSE(Lines().contains(S("noch nicht verfügbar"))) << Lines().toStdString();
    EXPECT_FALSE(Lines().contains(S("FEHLER"))) << Lines().toStdString();
}

}  // namespace
