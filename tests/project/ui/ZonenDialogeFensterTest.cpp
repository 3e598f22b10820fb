// The zone data dialogs through the real project window: own usage and hot-water profiles, the
// profile catalogue, ground data, the ventilation concept, project parameters, building types and
// zone airtightness, each opened by its button or command on a fixture project.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/DBTimeEdit.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Parameter.h"
#include "project/ui/Projekt.h"
#include "zones/UserProfil.h"
#include "zones/ui/UserProfilesDB.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class TRecordingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs.append(QStringLiteral("%1:%2:%3:%4").arg(variant).arg(int(mode)).arg(components).arg(int(lca)));
    }
    QStringList runs;
};

class ZonenDialogeFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    TRecordingCalc calc;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        TMemTable& up = data->NutzungTabelle;
        up.SetFields(ColumnListText(saKatalog, S("UP")));
        up.Open();
        // Test data, not figures of a standard.
        const struct {
            const char* name;
            const char* id;
            int typ;
        } rows[] = {{"Testprofil Büro", "test_office", 1}, {"Eigenes Testprofil", "", 0}};
        for (const auto& r : rows) {
            up.Append();
            up.FieldByName(S("Bezeichnung")).SetAsString(S(r.name));
            up.FieldByName(S("strObjectID")).SetAsString(S(r.id));
            up.FieldByName(S("Typ")).SetAsInteger(r.typ);
            up.FieldByName(S("UPBeginNutz")).SetAsTime(QTime(6, 0));
            up.FieldByName(S("UPEndNutz")).SetAsTime(QTime(17, 0));
            up.FieldByName(S("UPAnnualOpDays")).SetAsInteger(230);
            up.FieldByName(S("UPEm")).SetAsInteger(321);
            up.Post();
        }
        data->NWGTypTabelleGEG.SetFields(S("`ID` int; `Bezeichnung` text 80"));
        data->NWGTypTabelleGEG.Open();
        main->SetCatalogue(data.get());
        SetMOutSink([](int, const QString&) {});
    }
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowTest::TearDown();
        data.reset();
    }
    TfrmProjekt* Open(const char* fixture)
    {
        const QString file = Root() + S(fixture);
        QFile::copy(S(TRV_FIXTURE_DIR "projects/") + S(fixture), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr);
        return p;
    }
    template <class T>
    static T* W(QWidget* root, const char* name)
    {
        T* w = root->findChild<T*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types over the edit's text and leaves it (Return would press the dialog's OK; the focus
    // may not move in an inactive offscreen window, so the edit is left as leaving does).
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        if (auto* bound = qobject_cast<TDBEdit*>(edit))
            bound->Commit();
    }
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static TMemTable& Zone(TfrmProjekt& p) { return p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)]->ZonenTabelle; }
    static TMemTable& Projekt(TfrmProjekt& p) { return p.Dokument().PTabellen->ProjektTabelle; }
    static void SetZone(TfrmProjekt& p, const char* field, const QVariant& value)
    {
        TProjektDokument::KbmEdit(Zone(p));
        Zone(p).FieldByName(S(field)).SetValue(value);
        Zone(p).Post();
    }
    static void SetProjekt(TfrmProjekt& p, const char* field, const QVariant& value)
    {
        TProjektDokument::KbmEdit(Projekt(p));
        Projekt(p).FieldByName(S(field)).SetValue(value);
        Projekt(p).Post();
    }
};

TEST_F(ZonenDialogeFenster, OwnNonResidentialProfileStartsFromTheStandardProfileAndLocksTheUsage)
{
    TfrmProjekt* p = Open("schule.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    Zone(*p).First();
    while (!Zone(*p).Eof() && Zone(*p).FieldByName(S("ID")).AsInteger() < 4)
        Zone(*p).Next();
    ASSERT_FALSE(Zone(*p).Eof());
    SetZone(*p, "UPUserProfile", QString());
    SetZone(*p, "UserProfile", S("test_office"));
    calc.runs.clear();
    bool shown = false;
    WhenModal([&](QDialog* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), S("Benutzerdefiniertes Nutzungsprofil DIN V 18599 Nichtwohngebäude"));
        EXPECT_EQ(W<QLineEdit>(d, "dbedtUPUserProfile")->text(), S("Testprofil Büro"));
        EXPECT_EQ(W<QLineEdit>(d, "dbedtUPAnnualOpDays")->text(), S("230"));
        W<QCheckBox>(d, "dbcbUseUserProfile")->click();
        // A later begin: the hours by day and night follow at once.
        W<TDBTimeEdit>(d, "dbteUPBeginNutz")->stepBy(2);
        EXPECT_EQ(Zone(*p).FieldByName(S("UPBeginNutz")).AsTime(), QTime(8, 0));
        const TDayNightSplit split = DayNightSplit(QTime(8, 0), QTime(17, 0), 230,
                                                   Zone(*p).FieldByName(S("UPBreite")).AsFloat());
        EXPECT_EQ(Zone(*p).FieldByName(S("UPAnnualOpHoursDay")).AsInteger(), split.day);
        EXPECT_EQ(Zone(*p).FieldByName(S("UPAnnualOpHoursNight")).AsInteger(), split.night);
        // No name, no closing.
        Type(W<QLineEdit>(d, "dbedtUPUserProfile"), QString());
        W<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        Type(W<QLineEdit>(d, "dbedtUPUserProfile"), S("Klassenraum eigen"));
        W<QPushButton>(d, "btnOK")->click();
    });
    Q_EMIT W<QPushButton>(p, "btnUserProfile")->clicked(false);
    EXPECT_TRUE(shown);
    EXPECT_EQ(prompt.AskedTexts().value(0).left(40), S("Eigene Nutzungsprofile können nur verwen"));
    EXPECT_EQ(prompt.AskedTexts().value(1), S("Das eingetragenen Nutzungsprofil muss einen Namen haben."));
    EXPECT_EQ(Zone(*p).FieldByName(S("UPUserProfile")).AsString(), S("Klassenraum eigen"));
    EXPECT_TRUE(Zone(*p).FieldByName(S("UseUserProfile")).AsBoolean());
    EXPECT_FALSE(W<QWidget>(p, "dblcbNutzung")->isEnabled());
    EXPECT_FALSE(W<QWidget>(p, "dbcbDIN")->isEnabled());
}

TEST_F(ZonenDialogeFenster, ResidentialProfileGetsTheResidentialDefaultsAndTheHotWaterProfileLocksItsList)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    SetZone(*p, "UPEm", 500);
    QString title;
    WhenModal([&](QDialog* d) {
        title = d->windowTitle();
        Type(W<QLineEdit>(d, "dbedtUPUserProfile"), S("Wohnen eigen"));
        W<QPushButton>(d, "btnOK")->click();
    });
    Q_EMIT W<QPushButton>(p, "btnUserProfile")->clicked(false);
    EXPECT_EQ(title, S("Benutzerdefiniertes Nutzungsprofil DIN V 18599 Wohngebäude"));
    EXPECT_EQ(Zone(*p).FieldByName(S("UPEm")).AsInteger(), 63);
    EXPECT_EQ(Zone(*p).FieldByName(S("UPEndNutz")).AsTime(), QTime(23, 59));

    WhenModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), S("benutzerdefiniertes Nutzungsprofil Warmwasser"));
        W<QCheckBox>(d, "dbcbUseDHWProfile")->click();
        Type(W<QLineEdit>(d, "dbedtUPDHWValueArea"), S("12,5"));
        W<QPushButton>(d, "btnOK")->click();
    });
    Q_EMIT W<QPushButton>(p, "btnUserProfileDWH")->clicked(false);
    EXPECT_TRUE(Zone(*p).FieldByName(S("UseDHWProfile")).AsBoolean());
    EXPECT_DOUBLE_EQ(Zone(*p).FieldByName(S("UPDHWValueArea")).AsFloat(), 12.5);
    EXPECT_FALSE(W<QWidget>(p, "dblcbNutzungWW")->isEnabled());
}

TEST_F(ZonenDialogeFenster, GroundDataOfTheProjectCalculateThoseOfTheZoneDoNot)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    SetProjekt(*p, "GroundType", 3);
    SetProjekt(*p, "GroundLamda", 1.8);
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    calc.runs.clear();
    WhenModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), S("Daten Erdreich für DIN EN ISO 13370"));
        EXPECT_FALSE(W<QLineEdit>(d, "dbedtGroundLamda")->isReadOnly());
        Choose(W<QComboBox>(d, "cxDBImageComboBoxGroundType"), 1);
        EXPECT_EQ(W<QLineEdit>(d, "dbedtGroundLamda")->text(), S("2"));
        EXPECT_EQ(W<QLineEdit>(d, "dbedtGroundRho")->text(), S("2000"));
        EXPECT_TRUE(W<QLineEdit>(d, "dbedtGroundLamda")->isReadOnly());
        Choose(W<QComboBox>(d, "cxDBImageComboBoxGroundType"), 3);
        EXPECT_FALSE(W<QLineEdit>(d, "dbedtGroundLamda")->isReadOnly());
        W<QPushButton>(d, "btnOK")->click();
    });
    Q_EMIT W<QPushButton>(p, "btnGroundData")->clicked(false);
    EXPECT_DOUBLE_EQ(Projekt(*p).FieldByName(S("GroundLamda")).AsFloat(), 2.0);
    EXPECT_EQ(Projekt(*p).State(), dsBrowse);
    EXPECT_EQ(calc.runs, QStringList{QStringLiteral("0:%1:0:%2").arg(int(calcAll)).arg(int(calcLCAConstructions))});

    ASSERT_TRUE(p->SetActivePage(pgZonen));
    calc.runs.clear();
    WhenModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), S("Daten Erdreich DIN EN ISO 13370"));
        Type(W<QLineEdit>(d, "dbedtPFloorToGround"), S("42"));
        W<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(p->RunCommand(S("btnPrjDaten13370")));
    EXPECT_DOUBLE_EQ(Zone(*p).FieldByName(S("PFloorToGround")).AsFloat(), 42);
    EXPECT_TRUE(calc.runs.isEmpty());
}

TEST_F(ZonenDialogeFenster, VentilationConceptStartsFromTheLivingAreaAndCapsTheArea)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    SetProjekt(*p, "DIN1946_A", QVariant());
    SetProjekt(*p, "DIN1946_Windlage", 1);
    SetProjekt(*p, "DIN1946_NoWindowRoom", true);
    p->Dokument().PResultsData[0].Awohn = 100;
    WhenModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), S("Lüftungskonzept DIN 1946-6"));
        EXPECT_EQ(W<QLineEdit>(d, "edtqNL")->text(), S("106,0 m³/(h * NE)"));
        EXPECT_EQ(W<QLineEdit>(d, "edtqFL")->text(), S("31,8 m³/(h * NE)"));
        EXPECT_EQ(W<QLineEdit>(d, "edtqINF")->text(), S("30,0 m³/(h * NE)"));
        EXPECT_EQ(W<QLineEdit>(d, "edtqINF")->palette().color(QPalette::Base), QColor(255, 68, 68));
        const QString verdict = W<QLabel>(d, "lblDIN1946")->text();
        EXPECT_FALSE(verdict.contains(S("|D")));
        EXPECT_TRUE(verdict.contains(S("qv,inf,wirk ist kleiner")));
        EXPECT_TRUE(verdict.contains(S("Vorgaben der  DIN 18017-3:2009")));
        Type(W<QLineEdit>(d, "dbedtDIN1946A"), S("800"));
        W<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(p->RunCommand(S("btnPrjLueftungskonzept")));
    EXPECT_DOUBLE_EQ(Projekt(*p).FieldByName(S("DIN1946_A")).AsFloat(), 600);
    // The flows follow the capped area.
    EXPECT_NEAR(p->DIN1946Ergebnis().q_NL, -0.002 * 600 * 600 + 1.15 * 600 + 11, 1e-9);
}

TEST_F(ZonenDialogeFenster, ParametersShowTheCatalogueAndAChangeCalculatesEveryVariant)
{
    TfrmProjekt* p = Open("schule.prj");
    ASSERT_NE(p, nullptr);
    SetProjekt(*p, "Parameter", S("12"));
    // The calculations of opening are done.
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    // Nothing changed: nothing calculated.
    calc.runs.clear();
    WhenModal([&](QDialog* d) {
        auto* grid = W<QTableWidget>(d, "cxGridParameter");
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), S("Nummer"));
        EXPECT_EQ(grid->item(0, 0)->text(), S("1"));
        EXPECT_EQ(grid->item(0, 1)->text(), S("Gebäudebreite b1"));
        EXPECT_EQ(grid->item(0, 2)->text(), S("b1"));
        EXPECT_EQ(grid->item(0, 3)->text(), S("12"));
        EXPECT_EQ(grid->item(0, 4)->text(), S("m"));
        EXPECT_FALSE(grid->item(0, 2)->flags() & Qt::ItemIsEditable);
        W<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(p->RunCommand(S("btnPrjParameter")));
    EXPECT_TRUE(calc.runs.isEmpty());

    WhenModal([&](QDialog* d) {
        auto* grid = W<QTableWidget>(d, "cxGridParameter");
        grid->setCurrentCell(1, 3);
        grid->editItem(grid->item(1, 3));
        auto* editor = grid->findChild<QLineEdit*>(S("edtWert"));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, S("7.5;="));
        EXPECT_EQ(editor->text(), S("7,5"));
        W<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(p->RunCommand(S("btnPrjParameter")));
    EXPECT_TRUE(Projekt(*p).FieldByName(S("Parameter")).AsString().startsWith(S("12\r\n7,5\r\n")));
    // Every open variant once with the components and the whole life cycle, master data first
    // (the page's own edits may have started their smaller calculations while the dialog was open).
    const QString run = QStringLiteral(":%1:1:%2").arg(int(calcAll)).arg(int(calcLCAAll));
    QList<int> variants;
    for (const QString& r : calc.runs)
        if (r.endsWith(run))
            variants.append(r.section(QLatin1Char(':'), 0, 0).toInt());
    ASSERT_GE(variants.size(), 2);
    EXPECT_EQ(variants.first(), 0);
    EXPECT_EQ(QSet<int>(variants.begin(), variants.end()).size(), variants.size());
    EXPECT_TRUE(calc.runs.last().endsWith(run));
    EXPECT_FALSE(p->Dokument().NoCalcFlag);
}

TEST_F(ZonenDialogeFenster, BuildingTypeSharesMustAddUpTo100)
{
    TfrmProjekt* p = Open("schule.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    calc.runs.clear();
    WhenModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), S("Gebäudetypen und Anteile"));
        Type(W<QLineEdit>(d, "dbedtGTypAnteil1"), S("50"));
        Type(W<QLineEdit>(d, "dbedtGTypAnteil2"), S("30"));
        Type(W<QLineEdit>(d, "dbedtGTypAnteil3"), S("10"));
        EXPECT_EQ(W<QLineEdit>(d, "edtSumme")->text(), S("90"));
        W<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        Type(W<QLineEdit>(d, "dbedtGTypAnteil3"), S("20"));
        W<QPushButton>(d, "btnOK")->click();
    });
    Q_EMIT W<QPushButton>(p, "btnGebaeudetyp")->clicked(false);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Die Summe der einzelnen Anteile muss immer 100% betragen!")});
    EXPECT_EQ(Projekt(*p).FieldByName(S("GTypAnteil3")).AsInteger(), 20);
    EXPECT_FALSE(Projekt(*p).FieldByName(S("Gebaeudetyp2")).AsString().isEmpty());
    EXPECT_EQ(calc.runs, QStringList{QStringLiteral("0:%1:0:%2").arg(int(calcAll)).arg(int(calcLCAEnergy))});
}

TEST_F(ZonenDialogeFenster, ZoneAirtightnessEnablesTheMeasuredValueForCategoryFive)
{
    TfrmProjekt* p = Open("schule.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    SetZone(*p, "ZoneUseDichtheit", false);
    WhenModal([&](QDialog* d) {
        auto* use = W<QCheckBox>(d, "dbcbZoneUseDichtheit");
        auto* kategorie = W<QComboBox>(d, "dbcbZoneDKategorie");
        auto* n50 = W<QLineEdit>(d, "dbedtZoneN50");
        EXPECT_FALSE(kategorie->isEnabled());
        use->click();
        Choose(kategorie, 1);
        EXPECT_TRUE(kategorie->isEnabled());
        EXPECT_FALSE(n50->isEnabled());
        Choose(kategorie, 4);
        EXPECT_TRUE(n50->isEnabled());
        Type(n50, S("1,2"));
        W<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(p->RunCommand(S("btnPrjDichtheitZone")));
    EXPECT_TRUE(Zone(*p).FieldByName(S("ZoneUseDichtheit")).AsBoolean());
    EXPECT_EQ(Zone(*p).FieldByName(S("ZoneDKategorie")).AsInteger(), 5);
    EXPECT_DOUBLE_EQ(Zone(*p).FieldByName(S("ZoneN50")).AsFloat(), 1.2);
}

TEST_F(ZonenDialogeFenster, TheCatalogueWindowFiltersByTabAndCopiesUnderOwnProfiles)
{
    main->Ribbon()->Action(S("btnDBNutzungsprofile"))->trigger();
    auto* w = main->findChild<TfrmUserProfilesDB*>();
    ASSERT_NE(w, nullptr);
    TMemTable& up = data->NutzungTabelle;
    EXPECT_EQ(up.RecordCount(), 1);
    w->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(up.RecordCount(), 1);
    EXPECT_EQ(up.FieldByName(S("Bezeichnung")).AsString(), S("Testprofil Büro"));
    w->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(up.RecordCount(), 2);
    w->btnKopierenClick();
    EXPECT_EQ(up.FieldByName(S("Bezeichnung")).AsString(), S("Testprofil Büro (Kopie)"));
    EXPECT_EQ(up.FieldByName(S("Typ")).AsInteger(), 0);
    w->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(up.RecordCount(), 2);
    // Later begin in the catalogue: the hours follow, a failure would leave them.
    up.Locate(S("Bezeichnung"), S("Eigenes Testprofil"));
    W<TDBTimeEdit>(w, "dbteUPBeginNutz")->stepBy(1);
    EXPECT_GT(up.FieldByName(S("UPAnnualOpHoursDay")).AsInteger(), 0);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(up.Filtered());
    EXPECT_EQ(up.State(), dsBrowse);
}

}  // namespace

namespace {

TEST_F(ZonenDialogeFenster, TheCatalogueWindowInsertsUnderOwnProfilesAndIgnoresASplitItCannotCompute)
{
    // An older catalogue without the latitude: the split cannot be computed.
    TMemTable& up = data->NutzungTabelle;
    up.Close();
    up.SetFields(ColumnListText(saKatalog, S("UP")).remove(S("`UPBreite` float = 50;")));
    up.Open();
    main->Ribbon()->Action(S("btnDBNutzungsprofile"))->trigger();
    auto* w = main->findChild<TfrmUserProfilesDB*>();
    ASSERT_NE(w, nullptr);
    w->Tabs()->setCurrentIndex(1);
    auto* navigator = W<TDBNavigator>(w, "DBNavigator");
    navigator->Click(TDBNavigator::nbAppend);
    EXPECT_EQ(w->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(up.Filtered());
    Type(W<QLineEdit>(w, "dbedtBezeichnung"), S("Neues Testprofil"));
    W<TDBTimeEdit>(w, "dbteUPBeginNutz")->stepBy(1);
    EXPECT_EQ(up.FieldByName(S("UPBeginNutz")).AsTime(), QTime(1, 0));
    navigator->Click(TDBNavigator::nbPost);
    EXPECT_EQ(up.FilterText(), S("Typ = 0"));
    EXPECT_TRUE(up.Filtered());
    EXPECT_EQ(up.FieldByName(S("Bezeichnung")).AsString(), S("Neues Testprofil"));
    EXPECT_EQ(prompt.AskedTexts(), QStringList());
    w->close();
}

}  // namespace
