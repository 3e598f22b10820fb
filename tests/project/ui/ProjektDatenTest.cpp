// The project data pages through the real window: the kind, law and mode choices of the basics
// page, the options they read and write, and the edits of the project and building pages.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "model/CatalogueSeed.h"
#include "certificate/ControlFile.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "project/Kommandos.h"
#include "project/ui/PagePanel.h"
#include "project/ui/Projekt.h"
#include "project/ui/SelectName.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Takes the place of the calculation so that no test calculates anything. It notes the mode and
// the LCA mode of each call and drops the other two arguments, so the tests compare pairs such as
// {calcOeko, calcLCANone} in call order.
class TRecordingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode mode, bool, TCalcLCAMode lca) override { runs.append({mode, lca}); }
    QList<QPair<TCalcMode, TCalcLCAMode>> runs;
};

// Gives each test its own factory, catalogue and recorder around the window of the base fixture.
// The window and the factory hold plain pointers to these members, so ownership stays here and the
// order in SetUp and TearDown matters.
class ProjektDaten : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    TRecordingCalc calc;
    QStringList lines;

    void SetUp() override
    {
        // The base must run first, because the factory takes the window it creates.
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        // The fields are declared before Open, and a row exists only after Post. With this single
        // row the lookup of 80331 can give only München.
        data->PLZTabelle.SetFields(QStringLiteral("`Postleitzahl` int; `Ortsname` atext 60"));
        data->PLZTabelle.Open();
        data->PLZTabelle.Append();
        data->PLZTabelle.FieldByName(QStringLiteral("Postleitzahl")).SetAsInteger(80331);
        data->PLZTabelle.FieldByName(QStringLiteral("Ortsname")).SetAsString(QStringLiteral("München"));
        data->PLZTabelle.Post();
        // Test rows: one usage profile of each building kind.
        data->tblUserProfiles.SetFields(QStringLiteral("`strName` text 100; `IsNWG` bool"));
        data->tblUserProfiles.Open();
        // The first pass writes Wohnen with IsNWG false, the second Büro with true. A record count
        // of 1 in a test therefore means that a filter on the building kind is at work.
        for (const bool nwg : {false, true}) {
            data->tblUserProfiles.Append();
            data->tblUserProfiles.FieldByName(QStringLiteral("strName")).SetAsString(nwg ? QStringLiteral("Büro")
                                                                                         : QStringLiteral("Wohnen"));
            data->tblUserProfiles.FieldByName(QStringLiteral("IsNWG")).SetAsBoolean(nwg);
            data->tblUserProfiles.Post();
        }
        // The catalogue is handed over once both tables are filled and stays owned by the fixture.
        main->SetCatalogue(data.get());
        SetMOutSink([this](int, const QString& line) { lines.append(line); });
    }
    // The sink goes first because its lambda captures this fixture. The catalogue goes last, since
    // the window was given its raw pointer and may need it until the base has finished.
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowTest::TearDown();
        data.reset();
    }
    // Opens a copy in the test's own folder, so edits never reach the shared fixture file. The
    // check in here is not fatal, because a gtest ASSERT cannot be used in a function that returns
    // a value; callers therefore repeat it with ASSERT_NE before they use the pointer.
    TfrmProjekt* Open(const char* fixture)
    {
        const QString file = Root() + QString::fromUtf8(fixture);
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/") + QString::fromUtf8(fixture), file);
        // QFile::copy carries over the permissions of the source, which may be read-only in a
        // source tree.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Finds a control by object name and class together: findChild also gives null when the name
    // exists but the widget is not a T. The name is added to the failure message, as one test asks
    // for many controls.
    template <class T>
    static T* W(TfrmProjekt& p, const char* name)
    {
        T* w = p.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Returns the live table of the document, so a reference taken once at the start of a test
    // shows all later edits.
    static TMemTable& Projekt(TfrmProjekt& p) { return p.Dokument().PTabellen->ProjektTabelle; }
    static int Int(TMemTable& t, const char* field) { return t.FieldByName(QString::fromUtf8(field)).AsInteger(); }
    // Enters text by key events as a user would. The old text is selected first so that the first
    // key replaces it, and Return completes the entry, after which the tests read the row at once.
    static void Type(TDBEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The modified timer's calculation, once it has fired.
    QList<QPair<TCalcMode, TCalcLCAMode>> Settle()
    {
        // Three intervals give a timer started by the last edit time to fire. The runs are then
        // handed out and cleared, so each call reports only what happened since the one before;
        // tests also call it once after opening a page to drop earlier runs.
        QTest::qWait(3 * TModifiedTimer::IntervalMs);
        auto runs = calc.runs;
        calc.runs.clear();
        return runs;
    }
};

using TRun = QPair<TCalcMode, TCalcLCAMode>;

}  // namespace

// The fixture project opens as a residential building: one profile is visible and the help tag is
// 3014. Switching the kind must reach the help button, the profile filter and the window defaults
// of each variant, not just the current one.
TEST_F(ProjektDaten, TheKindSetsHelpDefaultsAndProfilesOfEveryVariant)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    auto* zonenHelp = W<QToolButton>(*p, "btnHelpTPZonen");
    EXPECT_EQ(zonenHelp->property("Tag").toInt(), 3014);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    EXPECT_EQ(p->HelpContext(), 3048);
    TMemTable& profiles = data->tblUserProfiles;
    EXPECT_EQ(profiles.RecordCount(), 1);
    W<QRadioButton>(*p, "cbTypeNWG")->click();
    EXPECT_EQ(zonenHelp->property("Tag").toInt(), 2014);
    ASSERT_EQ(profiles.RecordCount(), 1);
    // The visible row has changed with the filter, so the cursor is set anew before the name is
    // read.
    profiles.First();
    EXPECT_EQ(profiles.FieldByName(QStringLiteral("strName")).AsString(), QStringLiteral("Büro"));
    // Places in the variant list can be empty, hence the null check. The default is compared as
    // expression text, with a decimal comma.
    for (const auto& set : p->Dokument().PrjTabellen) {
        if (!set)
            continue;
        EXPECT_EQ(set->FensterTabelle.FieldByName(QStringLiteral("Fv")).DefaultExpression(), QStringLiteral("0,9"));
    }
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    EXPECT_EQ(p->HelpContext(), 2014);
}

// Walks through the modes and laws in one go, each step starting from the state the last one left.
// The row holds Modus 1 for a new building, 4 for an existing one, 5 for the component proof and 3
// for the free calculation.
TEST_F(ProjektDaten, ModeAndLawChoicesKeepTheProjectRowAndTheControlsConsistent)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    TMemTable& prj = Projekt(*p);
    // Puts the row into a known new-building state, whatever the project file holds, so that each
    // value changed by the next click can be told apart: Modus 1 to 4, Anlass 1 to 3,
    // EAW_Date_Reason 0 to 3.
    prj.Edit();
    prj.FieldByName(QStringLiteral("Modus")).SetAsInteger(1);
    prj.FieldByName(QStringLiteral("Anlass")).SetAsInteger(1);
    prj.FieldByName(QStringLiteral("EAW_Date_Reason")).SetAsInteger(0);
    prj.Post();
    p->Dokument().Optionen.GEGMode = 5;
    // WriteOptionen carries the document's options into the controls; GEGMode 5 must tick the GEG
    // 2024 button. The mode button is expected to follow Modus 1 of the row.
    p->WriteOptionen();
    EXPECT_TRUE(W<QRadioButton>(*p, "rbLawGEG24")->isChecked());
    EXPECT_TRUE(W<QRadioButton>(*p, "rbModusGEGNeubau")->isChecked());
    // Drops runs caused by the preparation, so the comparison below sees those of the click alone.
    calc.runs.clear();

    W<QRadioButton>(*p, "rbModusGEGExisting")->click();
    EXPECT_EQ(Int(prj, "Modus"), 4);
    EXPECT_EQ(Int(prj, "Anlass"), 3);
    EXPECT_EQ(Int(prj, "EAW_Date_Reason"), 3);
    EXPECT_TRUE(p->Dokument().Modified());
    // Read without waiting for the timer: a change of mode has to start the full calculation
    // within the click itself.
    EXPECT_EQ(calc.runs, (QList<TRun>{{calcAll, calcLCAAll}}));
    // One basis of the certificate stays ticked.
    auto* bedarf = W<QCheckBox>(*p, "cbModusExistingBedarf");
    auto* verbrauch = W<QCheckBox>(*p, "cbModusExistingVerbrauch");
    EXPECT_TRUE(bedarf->isEnabled());
    // Brings both boxes to demand ticked and consumption unticked, whatever the file held.
    // Unticking demand would then leave none, so consumption has to be ticked in its place, in the
    // options as well as on the page.
    if (!bedarf->isChecked())
        bedarf->click();
    if (verbrauch->isChecked())
        verbrauch->click();
    bedarf->click();
    EXPECT_FALSE(bedarf->isChecked());
    EXPECT_TRUE(verbrauch->isChecked());
    EXPECT_TRUE(p->Dokument().Optionen.EAWVerbrauch);
    EXPECT_FALSE(p->Dokument().Optionen.EAWBedarf);

    // Going back must restore all three values, or a new building would keep the reason of an
    // existing one.
    W<QRadioButton>(*p, "rbModusGEGNeubau")->click();
    EXPECT_EQ(Int(prj, "Modus"), 1);
    EXPECT_EQ(Int(prj, "Anlass"), 1);
    EXPECT_EQ(Int(prj, "EAW_Date_Reason"), 0);

    // The renewed heating belongs to an alteration under GEG 2024.
    auto* heizung = W<QCheckBox>(*p, "cbHeizungNeu");
    EXPECT_FALSE(heizung->isEnabled());
    W<QRadioButton>(*p, "rbModusGEGUmbau")->click();
    EXPECT_TRUE(heizung->isEnabled());
    EXPECT_TRUE(p->Dokument().Optionen.Aenderung);

    auto* umbau = W<QRadioButton>(*p, "rbModusGEGUmbau");
    // The caption names the paragraph of the chosen law, so it has to be rewritten when the law
    // changes and not only when the mode does.
    EXPECT_TRUE(umbau->text().contains(QStringLiteral("§50 GEG")));
    W<QRadioButton>(*p, "rbLawGModG26")->click();
    EXPECT_EQ(umbau->text(), QStringLiteral("GModG-Nachweis/Energieausweis mit Bilanz bei Änderungen von Gebäuden nach §38 GModG"));
    // No mode was clicked since the heating box was enabled; the change of law alone has to
    // disable it, together with the renewable-energy tab.
    EXPECT_FALSE(W<QWidget>(*p, "cxTabSheetRegEnergy")->isEnabled());
    EXPECT_FALSE(heizung->isEnabled());
    EXPECT_EQ(p->Dokument().Optionen.GEGMode, 6);
    EXPECT_EQ(p->Dokument().strLawVersion, QStringLiteral("GModG 2026"));

    // The construction's component-proof case exists only in the component proof.
    auto* proof = W<QWidget>(*p, "dblcbBTNachweis");
    // isHidden asks for the control's own state. isVisible would also depend on whether the window
    // and the page around it are shown.
    EXPECT_TRUE(proof->isHidden());
    W<QRadioButton>(*p, "rbModusGEGBauteil")->click();
    EXPECT_EQ(Int(prj, "Modus"), 5);
    EXPECT_FALSE(proof->isHidden());
    // Fatal, because the next check dereferences the label.
    ASSERT_NE(PanelLabelOf(p, QStringLiteral("dblcbBTNachweis")), nullptr);
    EXPECT_EQ(PanelLabelOf(p, QStringLiteral("dblcbBTNachweis"))->text(),
              QStringLiteral("Angaben zum Bauteilnachweis GEG Anlage 7"));
    EXPECT_FALSE(W<QWidget>(*p, "btnDENAKurz")->isEnabled());

    // The two editions of the free calculation exclude each other.
    W<QRadioButton>(*p, "rbModusFree")->click();
    auto* f2018 = W<QCheckBox>(*p, "rbModusFree2018");
    auto* f2025 = W<QCheckBox>(*p, "rbModusFree2025");
    EXPECT_TRUE(f2018->isEnabled());
    // Starts with the 2018 edition ticked, so that the click on 2025 has something to untick.
    // FreeVersion 1 then stands for the 2025 choice.
    if (!f2018->isChecked())
        f2018->click();
    f2025->click();
    EXPECT_FALSE(f2018->isChecked());
    EXPECT_EQ(p->Dokument().Optionen.FreeVersion, 1);
    EXPECT_EQ(Int(prj, "Modus"), 3);
}

// Sends the options to the controls and collects them again. No page is activated first, so both
// directions must work while the basics page has not been chosen.
TEST_F(ProjektDaten, OptionsSavedWithALawReadBackThroughThePage)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    p->Dokument().Optionen.GEGMode = 5;
    p->Dokument().Optionen.SyncMode = 3;
    p->WriteOptionen();
    EXPECT_TRUE(W<QRadioButton>(*p, "rbSync3")->isChecked());
    // Rebuilds the options from the controls; a law button that was not set before would show up
    // here as another GEGMode.
    p->ReadOptionen();
    EXPECT_EQ(p->Dokument().Optionen.GEGMode, 5);
    EXPECT_EQ(p->Dokument().strLawVersion, QStringLiteral("GEG 2024"));
    // The click alone must store the choice; ReadOptionen is not called again.
    W<QRadioButton>(*p, "rbSync1")->click();
    EXPECT_EQ(p->Dokument().Optionen.SyncMode, 1);
}

// Three postcode entries with three different costs: the client's starts no calculation, a known
// one for the building only the economic part, and an unknown one for the building everything.
TEST_F(ProjektDaten, PostcodeEditsLookUpThePlaceAndNarrowTheRecalculation)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    Settle();
    TMemTable& prj = Projekt(*p);

    // The client's postcode fills BHOrt, the building's fills Ort. Both edits get the same number,
    // so only the field tells which lookup ran.
    Type(W<TDBEdit>(*p, "dbedtPLZKunde"), QStringLiteral("80331"));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHOrt")).AsString(), QStringLiteral("München"));
    EXPECT_TRUE(Settle().isEmpty());

    Type(W<TDBEdit>(*p, "dbedtPLZBV"), QStringLiteral("80331"));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("Ort")).AsString(), QStringLiteral("München"));
    EXPECT_EQ(Settle(), (QList<TRun>{{calcOeko, calcLCANone}}));

    // Characters the postcode edit takes list no places and break nothing.
    Type(W<TDBEdit>(*p, "dbedtPLZBV"), QStringLiteral("1'("));
    // The text holds a quote and an open bracket, which must be treated as plain characters. It
    // matches no row, so Ort keeps München, but the run widens from calcOeko to calcAll.
    EXPECT_TRUE(p->PlacesOf(QStringLiteral("1'(")).isEmpty());
    EXPECT_EQ(prj.FieldByName(QStringLiteral("Ort")).AsString(), QStringLiteral("München"));
    EXPECT_EQ(Settle(), (QList<TRun>{{calcAll, calcLCAAll}}));
    // A valid postcode must still be found after the odd one.
    EXPECT_EQ(p->PlacesOf(QStringLiteral("80331")), QStringList{QStringLiteral("München")});
}

// The shipped postcode table (GeoNames) behind the place drop-downs, the client's place and the
// state of the control file.
TEST_F(ProjektDaten, TheShippedPostcodesFillThePlacesAndTheState)
{
    QTemporaryDir dir;
    TDataFolders folders = StandaloneCatalogueFolders(dir.path() + QLatin1Char('/'));
    // Only the postcode folder points to the shipped resources; the rest of the catalogue lives in
    // the temporary folder, which is deleted when the test ends.
    folders.PLZPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    TData shipped;
    shipped.Open(folders);
    // Replaces the fixture's one-row table before the project is opened, so the form works with
    // the shipped one from the start.
    main->SetCatalogue(&shipped);
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    Settle();
    TMemTable& prj = Projekt(*p);

    // 01945 holds nine places; leaving the edit takes the first, the drop-down offers all.
    const QStringList places{QStringLiteral("Grünewald"), QStringLiteral("Guteborn"), QStringLiteral("Hermsdorf"), QStringLiteral("Hohenbocka"), QStringLiteral("Kroppen"),
                             QStringLiteral("Lindenau"), QStringLiteral("Ruhland"), QStringLiteral("Schwarzbach"), QStringLiteral("Tettau")};
    Type(W<TDBEdit>(*p, "dbedtPLZBV"), QStringLiteral("01945"));
    EXPECT_EQ(p->PlacesOf(QStringLiteral("01945")), places);
    EXPECT_EQ(prj.FieldByName(QStringLiteral("Ort")).AsString(), QStringLiteral("Grünewald"));
    auto* ort = W<QComboBox>(*p, "cxdbcbOrtBV");
    // The entries are read while the list is open, so the check covers what the user is offered at
    // that moment, in the same order as PlacesOf.
    ort->showPopup();
    QStringList offered;
    for (int i = 0; i < ort->count(); ++i)
        offered << ort->itemText(i);
    ort->hidePopup();
    EXPECT_EQ(offered, places);

    // The client's place; a postcode the table does not know leaves the place as typed.
    Type(W<TDBEdit>(*p, "dbedtPLZKunde"), QStringLiteral("14467"));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHOrt")).AsString(), QStringLiteral("Potsdam"));
    // Writes a place that belongs to no postcode straight into the row. If the failed lookup of
    // 00001 cleared or replaced it, the text would be lost.
    prj.Edit();
    prj.FieldByName(QStringLiteral("BHOrt")).SetAsString(QStringLiteral("Irgendwo"));
    prj.Post();
    Type(W<TDBEdit>(*p, "dbedtPLZKunde"), QStringLiteral("00001"));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHOrt")).AsString(), QStringLiteral("Irgendwo"));

    // The state the control file writes.
    EXPECT_EQ(StateNameOfPostcode(shipped.PLZTabelle, QStringLiteral("14467")), QStringLiteral("Brandenburg"));
    EXPECT_EQ(StateNameOfPostcode(shipped.PLZTabelle, QStringLiteral("01945")), QStringLiteral("Brandenburg"));
    EXPECT_EQ(StateNameOfPostcode(shipped.PLZTabelle, QStringLiteral("80331")), QStringLiteral("Bayern"));
    // An unknown postcode gives an empty name; QString compares null and empty as equal, so either
    // result passes.
    EXPECT_EQ(StateNameOfPostcode(shipped.PLZTabelle, QStringLiteral("00001")), QString());
    // The window must have the fixture's catalogue back before the local one is destroyed at the
    // end of this scope.
    main->SetCatalogue(data.get());
}

// Covers four separate rules of the two pages, each prepared by writing the row or setting a
// control first.
TEST_F(ProjektDaten, ProjectDataDefaultsDataCollectionExceptionAndLock)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TMemTable& prj = Projekt(*p);
    prj.Edit();
    // One year is emptied and the other filled. Typing 1975 as the building's year must fill the
    // empty BjAnlage and leave the 1990 in BJKlima alone, since the default is meant for missing
    // values only.
    prj.FieldByName(QStringLiteral("BjAnlage")).Clear();
    prj.FieldByName(QStringLiteral("BJKlima")).SetAsInteger(1990);
    prj.Post();
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    Type(W<TDBEdit>(*p, "dbedtPrjBaujahr"), QStringLiteral("1975"));
    EXPECT_EQ(Int(prj, "BjAnlage"), 1975);
    EXPECT_EQ(Int(prj, "BJKlima"), 1990);

    auto* dena = W<TDBComboBox>(*p, "dbrgDENAMode");
    auto* denaButton = W<QPushButton>(*p, "btnDENAKurz");
    // Enabled by hand, so the check does not depend on the state the project left it in.
    dena->setEnabled(true);
    dena->setCurrentIndex(1);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // signal the page reacts to is sent by hand.
    Q_EMIT dena->activated(1);
    EXPECT_FALSE(denaButton->isEnabled());
    dena->setCurrentIndex(0);
    Q_EMIT dena->activated(0);
    EXPECT_TRUE(denaButton->isEnabled());

    // The exception belongs to the renewable-energy rules of GEG 2024.
    W<QRadioButton>(*p, "rbLawGEG24")->click();
    auto* ausnahme = W<QCheckBox>(*p, "dbcbEEAusnahme");
    ausnahme->click();
    ASSERT_TRUE(ausnahme->isChecked());
    // Ticking the exception opens its own choice and closes the renewable-energy boxes; the first
    // and the ninth are checked as samples.
    EXPECT_TRUE(p->Dokument().Optionen.EEAusnahme);
    EXPECT_TRUE(W<QWidget>(*p, "dbcbExcept")->isEnabled());
    EXPECT_FALSE(W<QWidget>(*p, "dbcbEE1")->isEnabled());
    EXPECT_FALSE(W<QWidget>(*p, "dbcbEE9")->isEnabled());

    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    // The certificate is marked valid first, so that its loss can be seen: the first click sets
    // the lock, and the second releases it and must clear EAWValid too.
    prj.Edit();
    prj.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(true);
    prj.Post();
    auto* lock = W<QCheckBox>(*p, "dbcbProjektLock");
    lock->click();
    ASSERT_TRUE(prj.FieldByName(QStringLiteral("EAWLocked")).AsBoolean());
    lock->click();
    EXPECT_FALSE(prj.FieldByName(QStringLiteral("EAWLocked")).AsBoolean());
    EXPECT_FALSE(prj.FieldByName(QStringLiteral("EAWValid")).AsBoolean());
}

TEST_F(ProjektDaten, BuildingValuesReachTheModifiedHandlerWithTheirTags)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    Settle();
    // Only the variant row is edited: the storeys' edit calculates everything.
    Type(W<TDBEdit>(*p, "dbedtNG"), QStringLiteral("3"));
    EXPECT_EQ(Settle(), (QList<TRun>{{calcAll, calcLCAAll}}));
    EXPECT_TRUE(p->Dokument().Modified());

    // Entry 4 opens the n50 edit for a free value, entry 1 closes it together with its label.
    auto* kategorie = W<TDBComboBox>(*p, "dbcbDKategorie");
    kategorie->setCurrentIndex(4);
    Q_EMIT kategorie->activated(4);
    EXPECT_TRUE(W<QWidget>(*p, "dbedtN50")->isEnabled());
    // Only the first seven characters are compared, as the number behind them comes from the
    // project.
    EXPECT_EQ(W<QLineEdit>(*p, "edtextWBZuschlag")->text().left(7), QStringLiteral("extern "));
    kategorie->setCurrentIndex(1);
    Q_EMIT kategorie->activated(1);
    EXPECT_FALSE(W<QWidget>(*p, "dbedtN50")->isEnabled());
    EXPECT_FALSE(W<QWidget>(*p, "lbln50")->isEnabled());

    Type(W<TDBEdit>(*p, "dbedtWBKfW"), QStringLiteral("0,05"));
    // The typed 0,05 is shown with three decimals and its unit.
    EXPECT_EQ(W<QLineEdit>(*p, "edtextWBZuschlag")->text(), QStringLiteral("extern 0,050 W/m²K"));
}

// The boxes the dependent states follow: the climate correction needs the corrected saving,
// and the ground calculation after the standard takes the insulation choices out of use.
TEST_F(ProjektDaten, DependentControlsFollowTheirBoxesOnThePages)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    Settle();
    // Two clicks visit both states of the box, whichever one the project starts in. The ground
    // choices must always be the opposite of the tick, and each click must lead to exactly one
    // full calculation.
    auto* iso = W<TDBCheckBox>(*p, "dbcbISO13370");
    for (int click = 0; click < 2; ++click) {
        iso->click();
        const bool ticked = iso->isChecked();
        EXPECT_EQ(p->Dokument().PTabellen->VariantenTabelle.FieldByName(QStringLiteral("bUseDIN13370")).AsBoolean(),
                  ticked);
        EXPECT_EQ(W<QWidget>(*p, "dbrgFloorToGround")->isEnabled(), !ticked);
        EXPECT_EQ(W<QWidget>(*p, "dbrgCellar")->isEnabled(), !ticked);
        EXPECT_EQ(Settle(), (QList<TRun>{{calcAll, calcLCAAll}})) << click;
    }
    auto* floor = W<TDBComboBox>(*p, "dbrgFloorToGround");
    floor->setCurrentIndex(2);
    Q_EMIT floor->activated(2);
    // The index of the entry is stored as the value: entry 2 gives 2.
    EXPECT_EQ(Int(p->Dokument().PTabellen->VariantenTabelle, "GroundPlateIsolation"), 2);
    EXPECT_EQ(Settle(), (QList<TRun>{{calcAll, calcLCAAll}}));

    ASSERT_TRUE(p->SetActivePage(pgOekonomie));
    auto* korrektur = W<TDBCheckBox>(*p, "dbcbKorrektur");
    // A disabled box would ignore the clicks below and the loop would prove nothing.
    ASSERT_TRUE(korrektur->isEnabled());
    for (int click = 0; click < 2; ++click) {
        korrektur->click();
        EXPECT_EQ(W<QWidget>(*p, "dbcbKorrekturKlima")->isEnabled(), korrektur->isChecked()) << click;
        // Changes on the economy page must stay with the economic calculation and leave the LCA
        // out.
        EXPECT_EQ(Settle(), (QList<TRun>{{calcOeko, calcLCANone}})) << click;
    }
}

TEST_F(ProjektDaten, ClimateAndDataCollectionButtonsOpenTheirDialogs)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    // The ribbon button belongs to the main window and not to the project form, so the project is
    // made the active one before it is triggered.
    main->SetActiveProject(p);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    // Messages from opening the project are dropped, as the loop at the end is about those of the
    // buttons.
    lines.clear();
    auto* klima = W<QPushButton>(*p, "btnDiffKlima");
    ASSERT_TRUE(klima->isEnabled());
    // A title that is not empty shows that a dialog did open.
    EXPECT_FALSE(ModalTitle([&] { klima->click(); }).isEmpty());
    QAction* ribbon = main->Ribbon()->Action(QStringLiteral("btnPrjKlima13788"));
    ASSERT_NE(ribbon, nullptr);
    EXPECT_FALSE(ModalTitle([&] { ribbon->trigger(); }).isEmpty());
    // After OK the document's moisture climates are those of the edited row.
    WhenModal([](QDialog* dialog) {
        // Runs inside the dialog opened by the click below, and has to be registered beforehand
        // because that click returns only after the dialog closes. Cell (0, 1) ends up in Ti1 and
        // thetai[0], cell (2, 4) in RelFe[2].
        auto* grid = dialog->findChild<QTableView*>();
        grid->model()->setData(grid->model()->index(0, 1), 22.5);
        grid->model()->setData(grid->model()->index(2, 4), 0.7);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    klima->click();
    EXPECT_DOUBLE_EQ(Projekt(*p).FieldByName(QStringLiteral("Ti1")).AsFloat(), 22.5);
    // The document holds these values as float, so they are compared with float tolerance; 0.7 has
    // no exact binary form and would differ from the double.
    EXPECT_FLOAT_EQ(p->Dokument().DiffKlima2.thetai[0], 22.5f);
    EXPECT_FLOAT_EQ(p->Dokument().DiffKlima2.RelFe[2], 0.7f);
    auto* dena = W<QPushButton>(*p, "btnDENAKurz");
    dena->setEnabled(true);
    EXPECT_FALSE(ModalTitle([&] { dena->click(); }).isEmpty());
    // A button without a real dialog behind it would have logged this text.
    for (const QString& line : std::as_const(lines))
        EXPECT_FALSE(line.contains(NichtVerfuegbarText)) << line.toStdString();
}

namespace {

// Supplies one fixed contact in place of the address book, or throws if built with fails set, so
// both outcomes can be tested without Outlook.
class TFesteKontakte : public IKontaktQuelle {
public:
    explicit TFesteKontakte(bool fails) : m_fails(fails) {}
    QList<TKontakt> Kontakte() override
    {
        if (m_fails)
            throw EFileError(QStringLiteral("Die Kontakte sind nicht lesbar."));
        TKontakt k;
        k.FileAs = QStringLiteral("Muster, Erika");
        k.Name = QStringLiteral("Muster");
        k.Vorname = QStringLiteral("Erika");
        k.Ort = QStringLiteral("München");
        return {k};
    }

private:
    bool m_fails;
};

}  // namespace

// Goes through three calls: setting off, contact taken, and source failing.
TEST_F(ProjektDaten, TheClientNameButtonTakesAContactWhenTheSettingAllowsIt)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    int asked = 0;
    bool fails = false;
    // Both variables are captured by reference: the counter shows how often a source was
    // requested, and a later change of fails applies to the next source created.
    p->KontaktQuelle = [&] {
        ++asked;
        return std::make_unique<TFesteKontakte>(fails);
    };
    TMemTable& prj = Projekt(*p);
    const QString before = prj.FieldByName(QStringLiteral("BHName")).AsString();
    Settings().SetValue(eixOutlook, false);
    p->CallOutlook();
    // With the setting off, the source must not even be created.
    EXPECT_EQ(asked, 0);

    Settings().SetValue(eixOutlook, true);
    // Reset here, so that the flag checked below can only come from taking over the contact.
    p->Dokument().SetModified(false);
    WhenModal([](QDialog* d) {
        // The cast is unchecked and relies on the chooser being the dialog this call opens. Row 0
        // is the single contact of the fixed source.
        auto* chooser = static_cast<TfrmSelectOutlookName*>(d);
        chooser->ListBox->setCurrentRow(0);
        chooser->accept();
    });
    p->CallOutlook();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHName")).AsString(), QStringLiteral("Muster"));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHOrt")).AsString(), QStringLiteral("München"));
    EXPECT_TRUE(p->Dokument().Modified());

    fails = true;
    // Posted before the failing call, so the name compared afterwards is one already stored.
    prj.Post();
    p->CallOutlook();
    // The exception must end in a message to the user and not leave CallOutlook, and the name
    // taken earlier must remain.
    EXPECT_TRUE(prompt.AskedTexts().join(QLatin1Char('|')).contains(QStringLiteral("Beim Öffnen von Outlook ist ein Fehler aufgetreten.")));
    EXPECT_EQ(prj.FieldByName(QStringLiteral("BHName")).AsString(), QStringLiteral("Muster"));
    (void)before;
}
