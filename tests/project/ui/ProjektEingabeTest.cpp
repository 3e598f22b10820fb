// Typing a project in page by page through the real window: the pages of the project kind, rows
// that are completed in their grid, buttons that answer, captions, keys and undo.

#include "platform/widgets/Hilfe.h"
#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/Ribbon.h"
#include "project/Kommandos.h"
#include "project/EntryCopier.h"
#include "project/ui/Projekt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Opens copies of fixture projects in the main window, drives them through ribbon actions, grid
// models, bound controls and key presses, and reads the outcome back from the project's tables.
// TRecordingCalc takes the place of the calculation, so a test can count the runs a change asks
// for while nothing is computed. The fixture hands it to the factory before a project is opened.
// Refusals are read from the texts the prompt recorded, messages from the list that RecordMessages
// fills. The usual order in a test is page, sub-page, insert or edit, then post or cancel.
class TRecordingCalc : public ICalcNavigator {
public:
    // The unnamed flag is dropped; variant, mode and life-cycle choice are kept. The list grows by
    // one per call, so its size is the number of runs since it was last cleared.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool, TCalcLCAMode lca) override
    {
        runs.append({variant, mode, lca});
    }
    struct TRun {
        int variant;
        TCalcMode mode;
        TCalcLCAMode lca;
    };
    QList<TRun> runs;
};

// The test framework builds a new object of this class for each test, so the recorded runs and
// messages start empty. The factory is owned here and lent to the window as a raw pointer, so it
// must live as long as the window may open projects.
class ProjektEingabe : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TRecordingCalc calc;
    QStringList lines;

    // The order matters: the base class has to provide the main window before the factory can be
    // built on it, and the factory needs its calculation before the window uses it to open a
    // project.
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
    }
    // The message sink may hold a lambda that captures this fixture, so it is replaced by an empty
    // one before the window is taken down. Tests that never called RecordMessages pass through
    // here as well.
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowTest::TearDown();
    }

    // Works on a copy, so that saving never touches the fixture: "schule.prj" with the name
    // "Schule" becomes Schule.prj directly behind Root(). QFile::copy does not overwrite, so a
    // name can be used once per test. It also carries over the permissions, and a read-only source
    // tree would give a project that cannot be saved; hence the explicit write permission. A
    // failed open returns null after a non-fatal failure, so callers assert on the result.
    TfrmProjekt* Open(const char* fixture, const QString& name)
    {
        const QString file = Root() + name + QStringLiteral(".prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/") + QString::fromUtf8(fixture), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        return p;
    }
    // Messages are collected from this call on, without their number argument. A test that skips
    // the call finds the list empty whatever the program reports.
    void RecordMessages()
    {
        SetMOutSink([this](int, const QString& line) { lines.append(line); });
    }
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    // The tables of the first variant, by reference: what a test reads or writes through it is the
    // open document itself.
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[0]; }
    // Looks the column up by its field name, so the tests do not depend on the order of the
    // columns. The row is the row as the grid shows it.
    static QModelIndex Cell(TDBGrid& grid, int row, const char* field)
    {
        return grid.Model().index(row, grid.Model().ColumnOfField(QString::fromUtf8(field)));
    }
    // A hidden tab keeps its index in a QTabWidget, so the page constants stay valid whichever
    // pages are hidden.
    static bool PageShown(TfrmProjekt& p, int page) { return p.pcProjekt()->isTabVisible(page); }
    // The air-handling page is a tab inside the zones page. Its index is found through the page
    // widget, so it need not be a fixed number.
    static bool RltShown(TfrmProjekt& p)
    {
        auto* zonen = p.findChild<QTabWidget*>(QStringLiteral("pcZonen"));
        return zonen->isTabVisible(zonen->indexOf(p.findChild<QWidget*>(QStringLiteral("TabSheetRLT"))));
    }
};

TEST_F(ProjektEingabe, RoomsLightingAndAirHandlingBelongToNonResidentialProjectsAndFollowTheKind)
{
    TfrmProjekt* schule = Open("schule.prj", QStringLiteral("Schule"));
    ASSERT_NE(schule, nullptr);
    EXPECT_TRUE(PageShown(*schule, pgRoom));
    EXPECT_TRUE(PageShown(*schule, pgBeleuchtung));
    EXPECT_TRUE(RltShown(*schule));
    EXPECT_TRUE(schule->findChild<QRadioButton*>(QStringLiteral("cbTypeNWG"))->isChecked());

    // The second project opens beside the first in the same window, so the two kinds are compared
    // without closing anything.
    TfrmProjekt* haus = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(haus, nullptr);
    EXPECT_FALSE(PageShown(*haus, pgRoom));
    EXPECT_FALSE(PageShown(*haus, pgBeleuchtung));
    EXPECT_FALSE(RltShown(*haus));
    // No row can be typed where the file keeps none.
    EXPECT_FALSE(haus->SetActivePage(pgRoom));
    // A hidden page must also refuse to be activated from code, not just lose its tab.
    EXPECT_FALSE(haus->SetActivePage(pgBeleuchtung));
    EXPECT_TRUE(PageShown(*haus, pgBauteile));

    // Switching the kind shows the pages, recalculates and marks the project; switching back
    // hides them again.
    ASSERT_TRUE(haus->SetActivePage(pgGrundlagen));
    // Whatever opening the two projects recorded is thrown away, so the counts below belong to the
    // clicks alone.
    calc.runs.clear();
    haus->findChild<QRadioButton*>(QStringLiteral("cbTypeNWG"))->click();
    EXPECT_EQ(haus->Dokument().PrjMode, prjNWG);
    EXPECT_TRUE(PageShown(*haus, pgRoom));
    EXPECT_TRUE(PageShown(*haus, pgBeleuchtung));
    EXPECT_TRUE(RltShown(*haus));
    EXPECT_TRUE(haus->Dokument().Modified());
    // Fatal on purpose, because the next two lines read the first run.
    ASSERT_EQ(calc.runs.size(), 1);
    EXPECT_EQ(calc.runs[0].mode, calcAll);
    EXPECT_EQ(calc.runs[0].lca, calcLCAEnergy);
    // The field rule follows the kind too: tD65 becomes required for a non-residential project and
    // is optional again after switching back, otherwise residential rows could no longer be posted
    // without it.
    EXPECT_TRUE(Set(*haus).FAufbauTabelle.FieldByName(QStringLiteral("tD65")).Required());
    EXPECT_EQ(main->StatusPanel(3), QStringLiteral("Nichtwohngebäude"));
    EXPECT_TRUE(haus->SetActivePage(pgRoom));

    ASSERT_TRUE(haus->SetActivePage(pgGrundlagen));
    haus->findChild<QRadioButton*>(QStringLiteral("cbTypeWG"))->click();
    EXPECT_EQ(haus->Dokument().PrjMode, prjWG);
    EXPECT_FALSE(PageShown(*haus, pgRoom));
    EXPECT_FALSE(RltShown(*haus));
    EXPECT_FALSE(Set(*haus).FAufbauTabelle.FieldByName(QStringLiteral("tD65")).Required());
    // One run per real change of kind: the first click made the count 1, the way back makes it 2.
    EXPECT_EQ(calc.runs.size(), 2);
    // The kind already chosen changes nothing.
    haus->findChild<QRadioButton*>(QStringLiteral("cbTypeWG"))->click();
    EXPECT_EQ(calc.runs.size(), 2);
}

TEST_F(ProjektEingabe, AWindowRowIsCompletedByChoosingItsElementInTheGridAndPosts)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    TDBGrid* grid = p->Grid(QStringLiteral("GridFensterDBTableView"));
    ASSERT_NE(grid, nullptr);
    const int before = set.FensterTabelle.RecordCount();

    Action("PrjNavigatorInsert")->trigger();
    ASSERT_EQ(set.FensterTabelle.State(), dsInsert);
    // The row being inserted is taken to be the last one shown, so the count is read after the
    // insert. With five rows in the grid it is row 4.
    const int row = grid->Model().rowCount() - 1;
    TTableModel& model = grid->Model();
    ASSERT_TRUE(model.setData(Cell(*grid, row, "Bauteilname"), QStringLiteral("Fenster Nord neu")));
    // Cell values are given as the text a user types, with the decimal comma: "2,5" stands for 2.5
    // square metres.
    ASSERT_TRUE(model.setData(Cell(*grid, row, "Flaeche"), QStringLiteral("2,5")));
    ASSERT_TRUE(model.setData(Cell(*grid, row, "Uw"), QStringLiteral("1,1")));

    // The element is chosen by its name from the elements of the variant.
    set.FlaechenTabelle.First();
    // The ID and the name come from the same record. The grid is given the name, and the check
    // after posting expects the ID in the window's field.
    const int elementID = set.FlaechenTabelle.FieldByName(QStringLiteral("ID")).AsInteger();
    const QString elementName = set.FlaechenTabelle.FieldByName(QStringLiteral("Bauteilname")).AsString();
    const QModelIndex host = Cell(*grid, row, "BauteilNr");
    ASSERT_TRUE(host.isValid());
    EXPECT_TRUE(model.flags(host) & Qt::ItemIsEditable);
    QStringList offered;
    // An item is a pair whose second part is the text shown in the list; that is the part compared
    // with the element names.
    for (const auto& item : model.Columns()[host.column()].Items())
        offered << item.second;
    // One entry per element, so neither a missing element nor an additional blank entry would
    // pass.
    EXPECT_EQ(offered.size(), set.FlaechenTabelle.RecordCount());
    EXPECT_TRUE(offered.contains(elementName));
    ASSERT_TRUE(model.setData(host, elementName));
    EXPECT_EQ(host.data().toString(), elementName);

    Action("PrjNavigatorPost")->trigger();
    // A refused post would leave the table in its insert state. The prompt's texts are printed
    // then, because they hold the reason.
    EXPECT_EQ(set.FensterTabelle.State(), dsBrowse) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(set.FensterTabelle.RecordCount(), before + 1);
    EXPECT_EQ(set.FensterTabelle.FieldByName(QStringLiteral("BauteilNr")).AsInteger(), elementID);
    // Leaving the page is the last proof that no unfinished row is pending, since such a row keeps
    // the user on the page.
    EXPECT_TRUE(p->SetActivePage(pgWB));
}

TEST_F(ProjektEingabe, EveryFieldARuleOfAPageRequiresCanBeChosenOnThatPage)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);
    // Grid, field, the table whose rows are offered by their names.
    const std::tuple<const char*, const char*, TMemTable*, const char*> choices[] = {
        {"GridFensterDBTableView", "BauteilNr", &set.FlaechenTabelle, "Bauteilname"},
        {"GridWBDBTableView", "Zone", &set.FlaechenTabelle, "Bauteilname"},
        {"gridFlaechenDBTableView", "AufbauID", &set.AufbauTabelle, "Bauteilname"},
        {"gridFlaechenDBTableView", "Zone innen", &set.ZonenTabelle, "Bezeichnung"},
        {"gridFlaechenDBTableView", "Zone aussen", &set.ZonenTabelle, "Bezeichnung"},
    };
    // The tables are held by pointer, so the expected names are read from the open project at the
    // time of the check and not from a copy.
    for (const auto& [gridName, field, table, text] : choices) {
        TDBGrid* grid = p->Grid(QString::fromUtf8(gridName));
        ASSERT_NE(grid, nullptr) << gridName;
        // The grid of a page not shown is unbound; its columns are there all the same. The choice
        // is the first column of the field (the elements' life-cycle columns show figures of it).
        int column = -1;
        // The search ends at the first match through the second half of the loop condition. If no
        // column has the field, the index stays -1 and the assertion below names grid and field.
        for (int i = 0; i < grid->Model().Columns().size() && column < 0; ++i)
            if (grid->Model().Columns()[i].field == QString::fromUtf8(field))
                column = i;
        ASSERT_GE(column, 0) << gridName << " " << field;
        QStringList offered, expected;
        for (const auto& item : grid->Model().Columns()[column].Items())
            offered << item.second;
        for (const TRowRef& r : table->Rows(rsAllRows))
            expected << r.Value(QString::fromUtf8(text)).toString();
        // Comparing whole lists checks number, order and spelling together: the choice must offer
        // the rows in the order of their table.
        EXPECT_EQ(offered, expected) << gridName << " " << field;
    }

    // A systems row gets its type and function while it is new, and keeps them afterwards.
    ASSERT_TRUE(p->SetActivePage(pgTechnik));
    auto* typ = p->findChild<QComboBox*>(QStringLiteral("cbTyp"));
    auto* funktion = p->findChild<QComboBox*>(QStringLiteral("cbFunktion"));
    ASSERT_TRUE(typ && funktion);
    // With no row being inserted the type is locked. This is the state that the two checks after
    // the insert are measured against.
    EXPECT_FALSE(typ->isEnabled());
    const int systems = set.EnergieTabelle.RecordCount();
    Action("PrjNavigatorInsert")->trigger();
    ASSERT_EQ(set.EnergieTabelle.State(), dsInsert);
    EXPECT_TRUE(typ->isEnabled());
    EXPECT_TRUE(funktion->isEnabled());
    set.EnergieTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Heizkreis neu"));
    // Setting the index from code does not make a QComboBox emit activated(), which is reserved
    // for a user's choice. The test emits it itself; without that the bound field would not learn
    // of the new value.
    typ->setCurrentIndex(typ->findText(QStringLiteral("H")));
    Q_EMIT typ->activated(typ->currentIndex());
    funktion->setCurrentIndex(funktion->findText(QStringLiteral("Kreis")));
    Q_EMIT funktion->activated(funktion->currentIndex());
    // The table stores codes and not the texts: "H" arrives as 3 and "Kreis" as 1.
    EXPECT_EQ(set.EnergieTabelle.FieldByName(QStringLiteral("Typ")).AsInteger(), 3);
    EXPECT_EQ(set.EnergieTabelle.FieldByName(QStringLiteral("Funktion")).AsInteger(), 1);
    Action("PrjNavigatorPost")->trigger();
    EXPECT_EQ(set.EnergieTabelle.State(), dsBrowse) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(set.EnergieTabelle.RecordCount(), systems + 1);
}

TEST_F(ProjektEingabe, ARowMissingAValueIsRefusedByTheFieldsCaptionWithTheWayToDiscardIt)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    Action("PrjNavigatorInsert")->trigger();
    set.FlaechenTabelle.First();
    TMemTable& fenster = set.FensterTabelle;
    // Name and element are filled in and the area is left empty, so one missing value remains for
    // the rule to find.
    fenster.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Fenster ohne Fläche"));
    fenster.FieldByName(QStringLiteral("BauteilNr")).SetAsInteger(set.FlaechenTabelle.FieldByName(QStringLiteral("ID")).AsInteger());

    // Leaving the page keeps the user on the row and says what is missing and how to give up.
    prompt.Clear();
    // Changing the page tries to post the pending row first. When that fails the call returns
    // false and the tab must not have moved.
    EXPECT_FALSE(p->SetActivePage(pgZonen));
    EXPECT_EQ(p->pcProjekt()->currentIndex(), int(pgFenster));
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    // The message names the field by its caption, "Fläche des Fensters", and not by its column
    // name Flaeche. The hint on how to discard the row follows on a line of its own.
    const QString expected = QStringLiteral("Feld 'Fläche des Fensters' muss einen Wert haben.\r\n") + VerwerfenHinweis;
    EXPECT_EQ(prompt.AskedTexts().last(), expected) << prompt.AskedTexts().last().toStdString();
    prompt.Clear();
    Action("PrjNavigatorPost")->trigger();
    // Posting directly must give the same text as leaving the page. value(0) yields an empty
    // string when nothing was asked, so the check fails cleanly instead of reading past the end of
    // the list.
    EXPECT_EQ(prompt.AskedTexts().value(0), expected);

    // "Abbrechen" gives the row up and the page can be left.
    Action("PrjNavigatorCancel")->trigger();
    // Cancel has to end the insert itself; if the row stayed pending, the page change below would
    // be refused again.
    EXPECT_EQ(fenster.State(), dsBrowse);
    EXPECT_TRUE(p->SetActivePage(pgZonen));
}

TEST_F(ProjektEingabe, EveryButtonOfTheWindowAnswersWhenClicked)
{
    Settings().SetValue(eixCopyBT, true);
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    p->UpdateVariantControls();
    // Has to come before the loop, since a message line is one of the accepted answers.
    RecordMessages();
    // The list of buttons is taken once, so buttons that a click creates are not visited.
    for (QAbstractButton* button : p->findChildren<QAbstractButton*>()) {
        // Radio buttons and check boxes are abstract buttons too. They answer with their own
        // state, so the loop keeps to push buttons and tool buttons.
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;
        // The tab bars' own scroll buttons are Qt's.
        if (button->objectName().isEmpty() || !button->isEnabled() || qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        // A record navigator answers with the cursor or the table's state, not with a message.
        if (qobject_cast<TDBNavigator*>(button->parentWidget()))
            continue;
        // A bound control drawn as a button (a choice of several) answers with its field.
        if (dynamic_cast<TDBControl*>(button))
            continue;
        // Cleared for each button, or the answer of an earlier one would count for a silent one.
        lines.clear();
        prompt.Clear();
        // A button that asks first is answered No.
        if (button->objectName() == QStringLiteral("btnEmissStandard"))
            prompt.Answer(mrNo);
        // A copy button answers with the copy in its table.
        const TCopyKindInfo* copy = CopyKindInfo(CopyKindOfButton(button->objectName()));
        // Null for a button that copies nothing. The row count then stays 0 and the copy part of
        // the check below is switched off.
        const TMemTable* copied =
            copy ? p->Dokument().VariantTableByTag(p->Dokument().AktiveVariante, copy->tag) : nullptr;
        const int rows = copied ? copied->RecordCount() : 0;
        // "Löschen" of a special proof empties its slot without a word.
        TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
        // The name is worked out for every button but matters only when sonderLoeschen is set:
        // btnDeleteSonder2 clears SonderBezeichnung2, another button with that prefix clears
        // SonderBezeichnung.
        const QString sonderName = button->objectName() == QStringLiteral("btnDeleteSonder2")
                                       ? QStringLiteral("SonderBezeichnung2")
                                       : QStringLiteral("SonderBezeichnung");
        const bool sonderLoeschen = button->objectName().startsWith(QStringLiteral("btnDeleteSonder"));
        if (sonderLoeschen) {
            // The tab shown is the slot, as for a user who can only reach the button on its tab.
            if (auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("PageControlSonder")))
                tabs->setCurrentIndex(button->objectName().endsWith(QLatin1Char('2')) ? 1 : 0);
            // The slot is filled first. On a slot that was already empty, finding it null after
            // the click would prove nothing.
            projekt.Edit();
            projekt.FieldByName(sonderName).SetAsString(QStringLiteral("Testnachweis"));
            projekt.Post();
        }
        // "Entfernen" of the report page answers by taking the selected rows away.
        TMemTable& bericht = p->Dokument().PTabellen->BerichtTabelle;
        // Taken before the click, because removal is recognised by the count going down.
        const int berichtRows = bericht.RecordCount();
        const bool entfernen = button->objectName() == QStringLiteral("btnBerichtDelete");
        // A help button answers with the help window at its topic.
        delete HilfeFenster();
        // The click runs inside ModalTitle so that a dialog can count as an answer by its title.
        // The help window was deleted just before, so one found afterwards is credited to this
        // button.
        const QString title = ModalTitle([button] { button->click(); });
        // One sign is enough. A copy must add exactly one row, for example 3 before and 4 after,
        // while removing report rows may take away several at once.
        const bool answered = !lines.isEmpty() || !prompt.AskedTexts().isEmpty() || !title.isEmpty() || HilfeFenster() ||
                              (copied && copied->RecordCount() == rows + 1) ||
                              (entfernen && bericht.RecordCount() < berichtRows) ||
                              (sonderLoeschen && projekt.FieldByName(sonderName).IsNull());
        // Not fatal, so that a single run lists every silent button by name.
        EXPECT_TRUE(answered) << button->objectName().toStdString();
        // A command still to come names itself.
        const TKommando* k = FindKommando(button->objectName());
        // Such a command must report exactly one line that starts with its caption in quotes, a
        // colon and a space. The count is asserted because the line is read right after it.
        if (k && k->Handler == khKeiner) {
            ASSERT_EQ(lines.size(), 1) << k->Name.toStdString();
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"") + k->Caption + QStringLiteral("\": ")))
                << lines[0].toStdString();
        }
    }
    // The main window's "Beispielprojekte" says so when there is no folder to show.
    lines.clear();
    prompt.Clear();
    Action("btnSampleProjects")->trigger();
    EXPECT_EQ(prompt.AskedTexts().size(), 1);
}

TEST_F(ProjektEingabe, GridHeadersCarryCaptionsUnitsAndTheFieldsDescriptions)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    TDBGrid* grid = p->Grid(QStringLiteral("GridFensterDBTableView"));
    // Each pair holds the caption and the tool tip, in the order of the columns. Moving, adding or
    // removing a column in the grid means changing this list.
    const std::pair<const char*, const char*> headers[] = {
        {"Fenster", "Fensteraufbau"},
        {"Fläche [m²]", "Fläche des Fensters"},
        {"Gesamt [m²]", "Gesamt [m²]"},
        {"Uw [W/(m²K)]", "Uw [W/m²K]"},
        {"Rahmenanteil [%]", "Rahmenanteil des Fensters"},
        {"Z [-]", "Abminderungsfaktor Verschattung/Verbauung im Winter"},
        {"Bauteil", "Zuordnung des Fensters zu einem Bauteil für Flächenabzug"},
    };
    // Must be fatal: the loop uses the column number as an index into the list of headers.
    ASSERT_EQ(grid->Model().columnCount(), int(std::size(headers)));
    for (int i = 0; i < grid->Model().columnCount(); ++i) {
        EXPECT_EQ(grid->Model().headerData(i, Qt::Horizontal).toString(), QString::fromUtf8(headers[i].first));
        EXPECT_EQ(grid->Model().headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString(),
                  QString::fromUtf8(headers[i].second));
    }

    // Numbers show in the column's format with the program's separator, never as raw doubles.
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
    TDBGrid* elements = p->Grid(QStringLiteral("gridFlaechenDBTableView"));
    // Without this the loop below would pass on an empty grid.
    ASSERT_GT(elements->Model().rowCount(), 0);
    for (int row = 0; row < elements->Model().rowCount(); ++row) {
        const QString area = Cell(*elements, row, "Flaeche").data().toString();
        // Two decimals put the comma at the third place from the end: "12,50" has 5 characters and
        // its comma at index 2. Elements without an area show an empty cell.
        EXPECT_TRUE(area.isEmpty() || area.indexOf(QLatin1Char(',')) == area.size() - 3) << area.toStdString();
    }

    // The tips of the project page carry the captions of their fields.
    auto* tipp = p->findChild<QLabel*>(QStringLiteral("lblVTipp1"));
    ASSERT_NE(tipp, nullptr);
    EXPECT_EQ(tipp->text(),
              QStringLiteral("erster berechneter Modernisierungstipp (Kombinationsvariante) für Energieausweis"));
}

TEST_F(ProjektEingabe, KeysSaveAndUndoAndUndoShowsThePageOfTheChange)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    // Shortcuts reach their actions only in the active window, so the window is activated before
    // keys are sent.
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    TPrjTables2& set = Set(*p);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    TDBGrid* grid = p->Grid(QStringLiteral("GridFensterDBTableView"));
    ASSERT_TRUE(grid->Model().setData(Cell(*grid, 0, "Uw"), QStringLiteral("1,2")));
    // Posting is what puts the change on the undo stack; the undo button is checked only after it.
    Action("PrjNavigatorPost")->trigger();
    ASSERT_EQ(set.FensterTabelle.State(), dsBrowse) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Action("btnUndo")->isEnabled());
    // The tool tip names the change and the key, while the button's text stays the plain command.
    EXPECT_TRUE(Action("btnUndo")->toolTip().startsWith(QStringLiteral("Rückgängig: Fenster")))
        << Action("btnUndo")->toolTip().toStdString();
    EXPECT_TRUE(Action("btnUndo")->toolTip().endsWith(QStringLiteral("(Strg+Z)")));
    EXPECT_EQ(Action("btnUndo")->text(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(Action("btnRedo")->text(), QStringLiteral("Wiederherstellen"));

    // Undo from another page returns to the windows page; the ribbon keeps its tab.
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    const QString tab = main->Ribbon()->ActiveTab();
    // The position is noted before the key press, so one step back can be told from none or
    // several. It also serves as the index of the undone entry in the failure text below.
    const int pointer = p->Dokument().UndoStack.Pointer();
    QTest::keyClick(main.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), pointer - 1);
    EXPECT_EQ(p->pcProjekt()->currentIndex(), int(pgFenster)) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString()
        << p->Dokument().UndoStack.Entry(pointer).description.toStdString();
    // The page alone is not enough, since the changed row is on one of its sub-pages.
    EXPECT_EQ(p->pcFenster()->currentIndex(), int(spFlaechen));
    EXPECT_EQ(main->Ribbon()->ActiveTab(), tab);
    EXPECT_TRUE(Action("btnRedo")->toolTip().startsWith(QStringLiteral("Wiederherstellen: Fenster")));
    // Besides testing the key, the redo leaves the project modified, which gives the save further
    // down something to clear.
    QTest::keyClick(main.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(p->Dokument().Modified());

    // Ctrl+N offers the two kinds of project, as the button "Neu" does.
    QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
    QMenu* neu = Action("btnPNew")->menu();
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isVisible());
    // An open popup menu takes the keyboard, so it is closed before Ctrl+S is sent.
    neu->hide();

    // Ctrl+S saves the project.
    const QDateTime before = QFileInfo(p->Dokument().MeinFile).lastModified();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(p->Dokument().Modified());
    // Equality is allowed because two writes can fall within the resolution of the file time. The
    // cleared modified flag is the firmer sign that the project was saved.
    EXPECT_GE(QFileInfo(p->Dokument().MeinFile).lastModified(), before);
    EXPECT_EQ(main->Ribbon()->ActiveTab(), tab);
}

TEST_F(ProjektEingabe, ALockedProjectOffersNoInsertOrDelete)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
    // Checked before locking, so that the disabled state afterwards can be put down to the lock
    // and not to the page.
    EXPECT_TRUE(Action("PrjNavigatorInsert")->isEnabled());
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    p->findChild<QCheckBox*>(QStringLiteral("dbcbProjektLock"))->click();
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    // The three actions that change rows are switched off; moving through the records must still
    // work, as the line after the loop checks.
    for (const char* name : {"PrjNavigatorInsert", "PrjNavigatorDelete", "PrjNavigatorEdit"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Action("PrjNavigatorNext")->isEnabled());
}

TEST_F(ProjektEingabe, CaptionsDialogsAndTheQuickAccessListNameWhatTheUserWorksOn)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    // The main window names the active project.
    EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("QIV Trivelmoranda 2027 - ")));
    EXPECT_TRUE(main->windowTitle().endsWith(p->windowTitle())) << main->windowTitle().toStdString();

    // Opening starts in the folder of the last project, not in the program's.
    const auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    // Both paths are made canonical, because a temporary folder may be reached through a symbolic
    // link and would then differ as text.
    EXPECT_EQ(canonical(main->LastProjectFolder()), canonical(Root())) << main->LastProjectFolder().toStdString();
    QString folder;
    // The action blocks while its dialog is open. The timer is set up beforehand and fires inside
    // the dialog's own event loop, where it notes the folder and closes the dialog. If no file
    // dialog appears, the folder stays empty and the comparison fails.
    QTimer::singleShot(0, [&folder] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    Action("OeffnenProjektMM")->trigger();
    EXPECT_EQ(canonical(folder), canonical(Root())) << folder.toStdString();

    // Each command once, and those on the bar ticked.
    QStringList texts;
    int ticked = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstCommands")))
            for (int i = 0; i < list->count(); ++i) {
                // Caption and tool tip are joined, so two commands that share a caption but differ
                // in their tip are not taken for duplicates.
                texts << list->item(i)->text() + QLatin1Char('|') + list->item(i)->toolTip();
                ticked += list->item(i)->checkState() == Qt::Checked ? 1 : 0;
            }
        dialog->close();
    });
    Action("btnConfigureToolbar")->trigger();
    ASSERT_FALSE(texts.isEmpty());
    // A set drops repeated entries, so equal sizes mean that no command is listed twice: 12
    // entries with one repeated would give 11.
    EXPECT_EQ(texts.size(), QSet<QString>(texts.begin(), texts.end()).size());
    EXPECT_EQ(ticked, main->Ribbon()->QuickAccessBar()->actions().size());
    // Rules out the case where the sizes above agree because both are zero.
    EXPECT_GT(ticked, 0);
}

}  // namespace
