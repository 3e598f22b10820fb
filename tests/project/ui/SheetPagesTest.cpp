// The sheet-backed quantities and the detail panels of the zones, rooms, lighting and
// summer-proof pages through the real project window.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBNavigator.h"
#include "sheet/SheetFields.h"
#include "sheet/Spread.h"
#include "project/ui/Projekt.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A run that enters X 2, Y 3 and X*Y and confirms, as the user would in the sheet window.
class TOneRowRunner : public ISheetRunner {
public:
    bool Run(TSheetRun& run) override
    {
        captions << run.caption;
        TProjektParser parser;
        TSpreadSheet sheet(parser, run.kind);
        sheet.LoadSheetText(run.lines);
        sheet.SetCell(1, scBezeichnung, u("Fläche"));
        sheet.SetCell(1, scFormel, u("X*Y"));
        sheet.SetCell(1, scX, u("2"));
        sheet.SetCell(1, scX + 1, u("3"));
        sheet.EvaluateSheetRows();
        run.target->SetAsFloat(sheet.Sum());
        run.lines = sheet.SaveSheetText();
        return true;
    }
    QStringList captions;
};

class SheetPages : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TOneRowRunner runner;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        SetMOutSink([](int, const QString&) {});
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
    }
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowTest::TearDown();
    }
    TfrmProjekt* Open(const char* fixture = "schule.prj")
    {
        const QString file = Root() + QString::fromLatin1(fixture);
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/") + QString::fromLatin1(fixture), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        if (p)
            p->SheetFenster().SetRunner(&runner);
        return p;
    }
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)]; }
};

}  // namespace

TEST_F(SheetPages, EverySheetQuantityOfTheFourPagesHasItsButtonEditAndLabel)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    for (int tag : {4, 5, 7, 30, 22, 23, 24, 20, 21, 29, 16}) {
        const TSheetQuantity* q = FindSheetQuantity(tag);
        auto* edit = p->findChild<TDBButtonEdit*>(QString::fromLatin1(q->edit));
        ASSERT_NE(edit, nullptr) << tag;
        EXPECT_EQ(edit->Tag(), tag);
        EXPECT_EQ(edit->DataField(), QString::fromUtf8(q->target));
        EXPECT_NE(p->findChild<TDBBooleanLabel*>(QString::fromLatin1(q->label)), nullptr) << tag;
    }
}

TEST_F(SheetPages, AZoneAreaComesFromItsSheetAndTypingOverItAsks)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    TMemTable& zonen = Set(*p).ZonenTabelle;
    ASSERT_GT(zonen.RecordCount(), 0);
    auto* edit = p->findChild<TDBButtonEdit*>(u("dbceZoneAWohn"));
    ASSERT_NE(edit, nullptr);
    edit->Button()->trigger();
    EXPECT_EQ(runner.captions.value(0), u("Wohnfläche Zone ") + zonen.FieldByName(u("Bezeichnung")).AsString());
    EXPECT_DOUBLE_EQ(zonen.FieldByName(u("Wohnflaeche")).AsFloat(), 6);
    EXPECT_TRUE(zonen.FieldByName(u("FMemoUsed")).AsBoolean());
    EXPECT_EQ(edit->text(), u("6"));
    auto* label = p->findChild<QLabel*>(u("lblZoneAWohn"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // Typed over through the edit, the question comes from the table's change handler; No keeps
    // the sheet.
    prompt.Answer(mrNo);
    edit->selectAll();
    QTest::keyClicks(edit, u("12"));
    ASSERT_TRUE(edit->Commit());
    EXPECT_EQ(prompt.AskedTexts(), QStringList({TSheetFields::DeleteSheetQuestion}));
    EXPECT_DOUBLE_EQ(zonen.FieldByName(u("Wohnflaeche")).AsFloat(), 6);
    EXPECT_TRUE(zonen.FieldByName(u("FMemoUsed")).AsBoolean());
}

TEST_F(SheetPages, TheShownVariantsCostsAskWhenTypedOver)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& varianten = p->Dokument().PTabellen->VariantenTabelle;
    varianten.Edit();
    varianten.FieldByName(u("InvestTechnikMemoUsed")).SetAsBoolean(true);
    varianten.FieldByName(u("InvestTechnikMemo")).SetAsString(u("500;;;;500,00;Kessel;X;;;"));
    prompt.Answer(mrYes);
    varianten.FieldByName(u("Investition Technik")).SetAsFloat(700);
    EXPECT_EQ(prompt.Asked().size(), 1);
    EXPECT_DOUBLE_EQ(varianten.FieldByName(u("Investition Technik")).AsFloat(), 700);
    EXPECT_TRUE(varianten.FieldByName(u("InvestTechnikMemo")).IsNull());
}

TEST_F(SheetPages, TheLightingPageFollowsTheDaylightAndArtificialLightingMethods)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBeleuchtung));
    auto* mode = p->findChild<TDBComboBox*>(u("dbcbOperationMode"));
    auto* choice = p->findChild<TDBLookupComboBox*>(u("dblcbBeleuchtungZoneRoom"));
    ASSERT_TRUE(mode && choice);
    auto shown = [p](const char* name) { return !p->findChild<QWidget*>(u(name))->isHidden(); };

    mode->setCurrentIndex(3);
    EXPECT_EQ(choice->DataField(), u("RoomID"));
    EXPECT_TRUE(choice->isEnabled());
    EXPECT_FALSE(shown("dbedtATL"));
    EXPECT_FALSE(shown("dbceBeleuchtungFlaeche"));

    mode->setCurrentIndex(0);
    EXPECT_EQ(choice->DataField(), u("Zone"));
    EXPECT_TRUE(shown("dbedtATL") && shown("dbceBeleuchtungFlaeche") && shown("dbedthBr") && shown("dbedthSt"));
    EXPECT_FALSE(shown("dbedthR"));

    auto* artificial = p->findChild<TDBComboBox*>(u("dbcbArtificialLightingMode"));
    artificial->setCurrentIndex(2);
    EXPECT_EQ(p->findChild<QLabel*>(u("lblPExtern2"))->text(), u("ist"));
    EXPECT_TRUE(shown("dbcbLampReading"));
    artificial->setCurrentIndex(1);
    EXPECT_EQ(p->findChild<QLabel*>(u("lblPExtern2"))->text(), u("ext"));
    EXPECT_FALSE(shown("dbcbLampReading"));
    EXPECT_FALSE(shown("dbcbLampType"));
}

TEST_F(SheetPages, AppendOnAnEntryPagesNavigatorFocusesItsNameEdit)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    struct TCase {
        int page;
        const char* navigator;
        const char* edit; // nullptr: the focus stays
    };
    const TCase cases[] = {
        {pgZonen, "navTPZonen", "dbedtZonen"},
        {pgRoom, "navTPRoom", "dbedtRoomBezeichnung"},
        {pgBeleuchtung, "navTPBeleuchtung", "dbedtBeleuchtung"},
        {pgSoWS, "navTPSoWS", "dbeRaumBezeichnung"},
        {pgLCA, "navTPLCA", nullptr},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(p->SetActivePage(c.page)) << c.navigator;
        auto* navigator = p->findChild<TDBNavigator*>(u(c.navigator));
        ASSERT_NE(navigator, nullptr) << c.navigator;
        QWidget* before = QApplication::focusWidget();
        p->NavigatorButtonClick(TDBNavigator::nbAppend, navigator->PageCode());
        QWidget* expected = c.edit ? p->findChild<QWidget*>(u(c.edit)) : before;
        ASSERT_NE(expected, nullptr) << c.navigator;
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.navigator;
    }
    // Every entry page has one.
    for (const char* name : {"navBTTabFlaechen", "navFTabFlaechen", "navTPTechnik", "navTPWB", "navBTTabAufbau",
                             "navFTabAufbau"})
        EXPECT_NE(p->findChild<TDBNavigator*>(u(name)), nullptr) << name;
}

TEST_F(SheetPages, TheNavigatorAppendsARowOfItsTable)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    auto* navigator = p->findChild<TDBNavigator*>(u("navTPRoom"));
    int clicked = -1;
    QObject::connect(navigator, &TDBNavigator::buttonClicked, [&clicked](int index, int) { clicked = index; });
    navigator->Click(TDBNavigator::nbAppend);
    EXPECT_EQ(Set(*p).RoomTabelle.State(), dsInsert);
    EXPECT_EQ(clicked, int(TDBNavigator::nbAppend));
    EXPECT_TRUE(navigator->Button(TDBNavigator::nbCancel)->isEnabled());
    navigator->Click(TDBNavigator::nbCancel);
    EXPECT_EQ(Set(*p).RoomTabelle.State(), dsBrowse);
}

TEST_F(SheetPages, PrintListOnTheZonesPagePreviewsTheZoneTree)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    QStringList lines;
    SetMOutSink([&lines](int, const QString& line) { lines << line; });
    const QString title = ModalTitle([p] { p->RunNavigator(navPrintGrid); });
    EXPECT_EQ(title, u("Zonen"));
    EXPECT_TRUE(lines.filter(u("zur Verfügung")).isEmpty()) << lines.join(u("|")).toStdString();
}

TEST_F(SheetPages, AZoneWithItsOwnProfilesDisablesTheUsageChoicesWhenScrolledTo)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    TMemTable& zonen = Set(*p).ZonenTabelle;
    ASSERT_GT(zonen.RecordCount(), 0);
    auto enabled = [p](const char* name) { return p->findChild<QWidget*>(u(name))->isEnabled(); };
    struct TCase {
        bool userProfile;
        bool dhwProfile;
    };
    for (const TCase c : {TCase{true, false}, TCase{false, true}, TCase{false, false}}) {
        zonen.Edit();
        zonen.FieldByName(u("UseUserProfile")).SetAsBoolean(c.userProfile);
        zonen.FieldByName(u("UseDHWProfile")).SetAsBoolean(c.dhwProfile);
        zonen.Post();
        zonen.Last();
        zonen.First();
        EXPECT_EQ(enabled("dblcbNutzung"), !c.userProfile) << c.userProfile;
        EXPECT_EQ(enabled("dbcbDIN"), !c.userProfile) << c.userProfile;
        EXPECT_EQ(enabled("dblcbNutzungWW"), !c.dhwProfile) << c.dhwProfile;
    }
}

TEST_F(SheetPages, TheGroundSlabDialogWritesBOnlyAboveOneSquareMetre)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    TMemTable& zonen = Set(*p).ZonenTabelle;
    auto* calc = p->findChild<QAction*>(u("actBBer"));
    ASSERT_NE(calc, nullptr);
    struct TCase {
        const char* area;
        const char* perimeter;
        double expected; // 0: BBoden stays empty
    };
    for (const TCase c : {TCase{"1", "40", 0}, TCase{"100", "40", 5}}) {
        zonen.Edit();
        zonen.FieldByName(u("BBoden")).Clear();
        zonen.Post();
        WhenModal([&c](QDialog* dialog) {
            auto* area = dialog->findChild<QLineEdit*>(u("edtABoden"));
            auto* perimeter = dialog->findChild<QLineEdit*>(u("edtPBoden"));
            area->selectAll();
            QTest::keyClicks(area, u(c.area));
            perimeter->selectAll();
            QTest::keyClicks(perimeter, u(c.perimeter));
            QMetaObject::invokeMethod(dialog->findChild<QDialogButtonBox*>(), "accepted");
        });
        calc->trigger();
        if (c.expected == 0)
            EXPECT_TRUE(zonen.FieldByName(u("BBoden")).IsNull()) << c.area;
        else
            EXPECT_DOUBLE_EQ(zonen.FieldByName(u("BBoden")).AsFloat(), c.expected);
    }
}

TEST_F(SheetPages, AShadingTypeActsOnlyOnTheSummerProofPageWithCalculationsOn)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& raum = Set(*p).RaumTabelle;
    if (raum.IsEmpty()) {
        raum.Append();
        raum.FieldByName(u("Bauteilname")).SetAsString(u("Büro"));
        raum.FieldByName(u("Flaeche")).SetAsFloat(20);
        raum.Post();
    }
    raum.Edit();
    raum.FieldByName(u("FcTyp1")).SetAsInteger(1);
    raum.Post();
    auto* fc = p->findChild<QLineEdit*>(u("dbedtFc1"));
    ASSERT_NE(fc, nullptr);
    fc->setReadOnly(false);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    p->dbcbSonnenschutzChange(1);
    EXPECT_FALSE(fc->isReadOnly());
    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    fc->setReadOnly(false);
    p->Dokument().NoCalcFlag = true;
    p->dbcbSonnenschutzChange(1);
    EXPECT_FALSE(fc->isReadOnly());
    p->Dokument().NoCalcFlag = false;
    p->dbcbSonnenschutzChange(1);
    EXPECT_TRUE(fc->isReadOnly());
    // The own value is typed in.
    raum.Edit();
    raum.FieldByName(u("FcTyp1")).SetAsInteger(2);
    p->dbcbSonnenschutzChange(1);
    EXPECT_FALSE(fc->isReadOnly());
    raum.Cancel();
}

// The sheet buttons of the window build-up form open the sheet of their quantity over the form:
// the area of the build-up comes from the sheet with its lines and flag.
TEST_F(SheetPages, TheWindowBuildUpFormsSheetButtonsWriteTheirQuantity)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TMemTable& b = Set(*p).FAufbauTabelle;
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spAufbau));
    ASSERT_FALSE(b.IsEmpty());
    auto* uw = p->findChild<QPushButton*>(QStringLiteral("btnFAufbauUw"));
    ASSERT_NE(uw, nullptr);
    bool shown = false;
    WhenModal([&shown](QDialog* w) {
        if (auto* sheet = w->findChild<QPushButton*>(QStringLiteral("btnSheet34"))) {
            shown = sheet->isVisibleTo(w);
            sheet->click();
        }
        w->accept();
    });
    uw->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    ASSERT_FALSE(runner.captions.isEmpty());
    EXPECT_TRUE(runner.captions.last().startsWith(u("Flächenberechnung Fensteraufbau "))) << runner.captions.last().toStdString();
    EXPECT_DOUBLE_EQ(b.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 6.0);
    EXPECT_TRUE(b.FieldByName(QStringLiteral("MemoUsed")).AsBoolean());
    EXPECT_FALSE(b.FieldByName(QStringLiteral("FMemo")).AsString().isEmpty());
}
