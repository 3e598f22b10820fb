// The project window inside the main window: its pages, the grid of the page shown, the ribbon
// that follows the active window, the variant selector and the switch, the save mark.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/StartupThreads.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "envelope/BauteilRechnung.h"
#include "model/LayerText.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/ProjektZip.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "envelope/ui/BauteilBearbeiten.h"
#include "envelope/ui/FensterAssistentDialog.h"
#include "envelope/ui/Klimadaten.h"
#include "platform/widgets/TableModel.h"
#include "platform/widgets/DBControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QFileInfo>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSplitter>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <functional>

namespace {

class TCountingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs.append(QStringLiteral("%1 %2 %3 %4").arg(variant).arg(int(mode)).arg(components).arg(int(lca)));
    }
    QStringList runs;
};

class ProjektFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TCountingCalc calc;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
    }

    TfrmProjekt* Open(const char* fixture, const QString& name)
    {
        const QString file = Root() + name + QStringLiteral(".prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/") + QString::fromUtf8(fixture), file);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        return p;
    }

    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    QComboBox* VarCombo() const { return main->VarNameCombo(); }
    static QStringList Items(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static QString BoundGrid(TfrmProjekt& p)
    {
        QStringList bound;
        for (TDBGrid* grid : p.findChildren<TDBGrid*>())
            if (grid->DataSource() && grid->objectName() != QLatin1String("cxGridBericht"))
                bound << grid->objectName();
        return bound.join(QLatin1Char(','));
    }
};

TEST_F(ProjektFenster, AnOpenedProjectShowsItsFifteenPagesWithCaptionsAndHelpContexts)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    const std::tuple<const char*, const char*, int> pages[] = {
        // A residential project: the pages with residential help carry its topics.
        {"TPProjekt", "Projekt", 3010},         {"TPGrundlagen", "Grundlagen", 3048},
        {"TPEnergieausweis", "Energieausweis", 0},
        {"TPGebaeude", "Gebäude", 3070},        {"TPZonen", "Zonen", 3014},
        {"TPRoom", "Räume", 2632},              {"TPBeleuchtung", "Beleuchtung", 2500},
        {"TPBauteile", "Bauteile", 3009},       {"TPFenster", "Fenster", 3011},
        {"TPTechnik", "Technik", 3006},         {"TPWB", "Wärmebrücken", 3013},
        {"TPOekonomie", "Ökonomie", 1079},      {"TPSoWS", "sommerlicher WS", 1080},
        {"TPLCA", "LCA", 1091},                 {"TPBericht", "Bericht", 1001},
        {"TPSondernachweise", "Sondernachweise", 0}};
    QTabWidget* pc = p->pcProjekt();
    ASSERT_EQ(pc->count(), 16);
    for (int i = 0; i < 16; ++i) {
        const auto& [sheet, caption, help] = pages[i];
        EXPECT_EQ(pc->widget(i)->objectName(), QString::fromUtf8(sheet));
        EXPECT_EQ(pc->tabText(i), QString::fromUtf8(caption));
        auto* button = pc->widget(i)->findChild<QToolButton*>(QStringLiteral("btnHelp") + QString::fromUtf8(sheet));
        ASSERT_NE(button, nullptr) << sheet;
        EXPECT_EQ(button->property("Tag").toInt(), help);
    }
    EXPECT_EQ(pc->currentIndex(), int(pgProjekt));
    EXPECT_EQ(p->HelpContext(), 3010);
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral("Haus (Stammdaten)"))) << p->windowTitle().toStdString();
    EXPECT_FALSE(p->Dokument().Modified());
}

// The window remembers the controls it looks up by name: a renamed, moved-out or deleted one is
// not given again, one that takes the name is found, and of two with one name the first in the
// form's order, as a search finds it.
TEST_F(ProjektFenster, ControlsByNameFollowRenamingMovingAndDeleting)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    const QString name = QStringLiteral("lblFlaechenGWP");
    QLabel* label = p->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(p->findChild<QWidget*>(name), label);
    EXPECT_EQ(p->findChild<QLineEdit*>(name), nullptr);
    {
        QLabel twin(p);
        twin.setObjectName(name);
        EXPECT_EQ(p->findChild<QLabel*>(name), &twin);
        EXPECT_EQ(p->findChild<QLabel*>(name), &twin);
    }
    EXPECT_EQ(p->findChild<QLabel*>(name), label);

    label->setObjectName(QStringLiteral("lblAnders"));
    EXPECT_EQ(p->findChild<QLabel*>(name), nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblAnders")), label);
    QWidget* parent = label->parentWidget();
    label->setParent(nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblAnders")), nullptr);
    delete label;

    auto* fresh = new QLabel(parent);
    fresh->setObjectName(name);
    EXPECT_EQ(p->findChild<QLabel*>(name), fresh);
    delete fresh;
    EXPECT_EQ(p->findChild<QLabel*>(name), nullptr);
}

TEST_F(ProjektFenster, OnlyTheGridOfThePageShownIsBoundAndTheNavigatorFollowsThePage)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(BoundGrid(*p), QString());
    EXPECT_EQ(main->ActiveDataset(), nullptr);
    const TPrjTables2& set = *p->Dokument().PrjTabellen[0];

    ASSERT_TRUE(p->SetActivePage(pgZonen));
    EXPECT_EQ(main->ActiveDataset(), &set.ZonenTabelle);
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabBearbeiten"));
    EXPECT_TRUE(Action("btnPrjGeometrie")->isEnabled());
    EXPECT_FALSE(Action("btnPrjBerichtAdd")->isEnabled());

    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    EXPECT_EQ(BoundGrid(*p), QStringLiteral("GridFensterDBTableView"));
    EXPECT_EQ(main->ActiveDataset(), &set.FensterTabelle);
    EXPECT_EQ(p->Grid(QStringLiteral("GridFensterDBTableView"))->Model().rowCount(), set.FensterTabelle.RecordCount());
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spAufbau));
    EXPECT_EQ(BoundGrid(*p), QStringLiteral("GridFAufbauDBTableView"));
    EXPECT_EQ(main->ActiveDataset(), &set.FAufbauTabelle);

    ASSERT_TRUE(p->SetActivePage(pgBericht));
    EXPECT_EQ(BoundGrid(*p), QString());
    EXPECT_EQ(main->ActiveDataset(), nullptr);
    EXPECT_FALSE(Action("PrjNavigatorNext")->isEnabled());
    EXPECT_TRUE(Action("btnPrjBerichtAdd")->isEnabled());
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabAusgabe"));
    EXPECT_EQ(p->HelpContext(), 1001);

    // A command this program does not contain is no command of the window.
    EXPECT_FALSE(p->RunCommand(QStringLiteral("btnExportGG18599")));
    EXPECT_FALSE(main->MessagePane()->toPlainText().contains(NichtVerfuegbarText));
}

TEST_F(ProjektFenster, LeavingAPagePostsAndARefusedPostKeepsThePage)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));
    TMemTable& fenster = p->Dokument().PrjTabellen[0]->FensterTabelle;
    ASSERT_FALSE(fenster.IsEmpty());

    // A change that every rule accepts is posted by the page change.
    TMemTable& elemente = p->Dokument().PrjTabellen[0]->FlaechenTabelle;
    elemente.First();
    fenster.Append();
    fenster.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Fenster Süd geändert"));
    fenster.FieldByName(QStringLiteral("Uw")).SetAsFloat(1.3);
    fenster.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(2.5);
    fenster.FieldByName(QStringLiteral("BauteilNr")).SetAsInteger(elemente.FieldByName(QStringLiteral("ID")).AsInteger());
    ASSERT_TRUE(p->SetActivePage(pgWB)) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fenster.State(), dsBrowse);
    EXPECT_EQ(fenster.FieldByName(QStringLiteral("Bauteilname")).AsString(), QStringLiteral("Fenster Süd geändert"));

    // A window without its element is refused: the user stays on the page with the row.
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    fenster.Edit();
    fenster.FieldByName(QStringLiteral("BauteilNr")).SetAsInteger(987654);
    EXPECT_FALSE(p->SetActivePage(pgZonen));
    EXPECT_EQ(p->pcProjekt()->currentIndex(), int(pgFenster));
    EXPECT_EQ(fenster.State(), dsEdit);
    EXPECT_EQ(prompt.AskedTexts().last(), QStringLiteral("Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"));
    // The sub-page change is refused the same way.
    EXPECT_FALSE(p->SetSubPage(p->pcFenster(), spAufbau));
    EXPECT_EQ(p->pcFenster()->currentIndex(), int(spFlaechen));
    fenster.Cancel();
}

TEST_F(ProjektFenster, ActivatingAnotherProjectRebindsTheRibbonAndClosingTheLastDisablesEverything)
{
    TfrmProjekt* haus = Open("wohnhaus.prj", QStringLiteral("Haus"));
    TfrmProjekt* schule = Open("schule.prj", QStringLiteral("Schule"));
    ASSERT_TRUE(haus && schule);
    EXPECT_EQ(main->ActiveProject(), schule);
    EXPECT_FALSE(Action("btnExportKfW")->isEnabled());
    EXPECT_EQ(main->StatusPanel(3), QStringLiteral("Nichtwohngebäude"));
    EXPECT_EQ(Items(VarCombo()), schule->Dokument().VariantenListe);

    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(haus->parentWidget()));
    EXPECT_EQ(main->ActiveProject(), haus);
    EXPECT_TRUE(Action("btnExportKfW")->isEnabled());
    EXPECT_EQ(main->StatusPanel(3), QStringLiteral("Wohngebäude"));
    EXPECT_EQ(Items(VarCombo()), QStringList({"Stammdaten", "Dach gedämmt", "Fenster neu"}));

    // A command reaches the active window only.
    const int before = int(calc.runs.size());
    VarCombo()->setCurrentIndex(2);
    EXPECT_EQ(haus->Dokument().AktiveVariante, 1);
    EXPECT_EQ(schule->Dokument().AktiveVariante, 0);
    EXPECT_EQ(calc.runs.size(), before + 1);

    for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
        sub->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->ActiveProject(), nullptr);
    EXPECT_TRUE(main->Projekte().isEmpty());
    for (const char* name : {"btnProjektSaveAs", "btnProjektVarEin", "btnExportKfW", "btnPrjEintragKopieren",
                             "btnPrjBerichtAdd", "btnUndo", "btnProjektClose", "PrjNavigatorFirst"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_FALSE(VarCombo()->isEnabled());
    EXPECT_EQ(VarCombo()->count(), 0);
    EXPECT_EQ(main->StatusPanel(3), QString());
    EXPECT_EQ(main->StatusPanel(5), QStringLiteral("GEG"));
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabDatei"));
}

TEST_F(ProjektFenster, SwitchingTheVariantRebindsCalculatesOnceAndStartsAFreshHistory)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
    TProjektDokument& doc = p->Dokument();
    // In the master data of a project with variants only single rows are selected.
    EXPECT_EQ(p->Grid(QStringLiteral("gridFlaechenDBTableView"))->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(Action("btnPrjTarife")->isEnabled());
    calc.runs.clear();

    VarCombo()->setCurrentIndex(VarCombo()->findText(QStringLiteral("Dach gedämmt")));
    EXPECT_EQ(doc.AktiveVariante, 2);
    EXPECT_EQ(calc.runs, QStringList{QStringLiteral("2 1 1 1")});
    EXPECT_EQ(doc.UndoStack.Count(), 1);
    EXPECT_EQ(doc.UndoStack.Entry(0).description, QStringLiteral("Variante Dach gedämmt"));
    EXPECT_FALSE(Action("btnUndo")->isEnabled());
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(p->Source(QStringLiteral("FlaechenDataSource"))->DataSet(), &doc.PrjTabellen[2]->FlaechenTabelle);
    EXPECT_EQ(BoundGrid(*p), QStringLiteral("gridFlaechenDBTableView"));
    EXPECT_EQ(main->ActiveDataset(), &doc.PrjTabellen[2]->FlaechenTabelle);
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral("Haus (Dach gedämmt)")));
    EXPECT_EQ(p->Grid(QStringLiteral("gridFlaechenDBTableView"))->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(Action("btnPrjTarife")->isEnabled());
    EXPECT_FALSE(Action("btnPrjEintragZuordnen")->isEnabled());
    EXPECT_TRUE(p->findChild<QWidget*>(QStringLiteral("VariFlaechenPanel"))->isVisibleTo(p));
    EXPECT_TRUE(p->findChild<QWidget*>(QStringLiteral("btnVarKurzText"))->isEnabled());
    EXPECT_FALSE(p->findChild<QWidget*>(QStringLiteral("btnFensterZuord"))->isEnabled());

    // The variant shown again changes nothing; back to the master data through the ribbon.
    VarCombo()->setCurrentIndex(VarCombo()->findText(QStringLiteral("Dach gedämmt")));
    EXPECT_EQ(calc.runs.size(), 1);
    Action("btnProjektVarAus")->trigger();
    EXPECT_EQ(doc.AktiveVariante, 0);
    EXPECT_EQ(VarCombo()->currentText(), QStringLiteral("Stammdaten"));
    EXPECT_EQ(calc.runs.size(), 2);
    EXPECT_FALSE(p->findChild<QWidget*>(QStringLiteral("VariFlaechenPanel"))->isVisibleTo(p));
}

TEST_F(ProjektFenster, TheSaveMarkFollowsModified)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(main->StatusPanel(1), QString());
    EXPECT_FALSE(Action("btnProjektSave")->isEnabled());
    p->Dokument().SetModified(true);
    EXPECT_EQ(main->StatusPanel(1), QStringLiteral("M"));
    EXPECT_TRUE(Action("btnProjektSave")->isEnabled());
    Action("btnProjektSave")->trigger();
    EXPECT_FALSE(p->Dokument().Modified());
    EXPECT_EQ(main->StatusPanel(1), QString());
    EXPECT_FALSE(Action("btnProjektSave")->isEnabled());

    // A modified project activated after an unmodified one shows the mark, and the reverse.
    TfrmProjekt* other = Open("schule.prj", QStringLiteral("Schule"));
    ASSERT_NE(other, nullptr);
    other->Dokument().SetModified(true);
    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(p->parentWidget()));
    EXPECT_EQ(main->StatusPanel(1), QString());
    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    EXPECT_EQ(main->StatusPanel(1), QStringLiteral("M"));
}

TEST_F(ProjektFenster, KeysSplittersAndBackupCopiesFollowTheWindowsRules)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    main->show();
    auto* plz = p->findChild<QLineEdit*>(QStringLiteral("dbedtPLZBV"));
    auto* name = p->findChild<QLineEdit*>(QStringLiteral("dbedtN50"));
    ASSERT_TRUE(plz && name);
    const auto type = [](QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    plz->clear();
    type(plz, QStringLiteral("1a2%3\\4"));
    EXPECT_EQ(plz->text(), QStringLiteral("1234"));

    auto* splitter = p->findChild<QSplitter*>(QStringLiteral("cxSplitter8"));
    ASSERT_NE(splitter, nullptr);
    const int accepted = splitter->sizes().first();
    splitter->setSizes({accepted + 50, 300});
    Q_EMIT splitter->splitterMoved(accepted + 50, 1);
    EXPECT_EQ(splitter->sizes().first(), accepted);

    // A page change writes the backup copy unless the setting says "keine Sicherung".
    const QString backup = AppPaths().BackPath + QStringLiteral("Haus.prj");
    Settings().SetValue(eixBackup, QStringLiteral("keine Sicherung"));
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    EXPECT_FALSE(QFile::exists(backup));
    Settings().SetValue(eixBackup, QStringLiteral("kontinuierlich"));
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    EXPECT_TRUE(QFile::exists(backup));
}

// layouts.prj is wohnhaus.prj with stored views in four of its layout members.
TEST_F(ProjektFenster, SavingKeepsTheStoredLayoutsOfTheFileByteForByte)
{
    TfrmProjekt* p = Open("layouts.prj", QStringLiteral("Layouts"));
    ASSERT_NE(p, nullptr);
    p->Dokument().SetModified(true);
    Action("btnProjektSave")->trigger();
    ASSERT_FALSE(p->Dokument().Modified()) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();

    TZipReader original = TZipReader::FromFile(QStringLiteral(TRV_FIXTURE_DIR "projects/layouts.prj"));
    TZipReader saved = TZipReader::FromFile(Root() + QStringLiteral("Layouts.prj"));
    int stored = 0;
    for (const char* member : {"ZoneTree.ini", "ElementsGrid.ini", "ConstructionsGrid.ini", "WindowsGrid.ini",
                               "FenestrationsGrid.ini", "ThermalBridgesGrid.ini", "SoWSRoomsGrid.ini", "RoomsGrid.ini"}) {
        QByteArray before, after;
        ASSERT_TRUE(original.Read(QString::fromLatin1(member), before)) << member;
        ASSERT_TRUE(saved.Read(QString::fromLatin1(member), after)) << member;
        EXPECT_EQ(after, before) << member;
        stored += before.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(stored, 4);
}

TEST_F(ProjektFenster, AFileLackingVariantRowsIsRefusedByNameAndTheOpenProjectStays)
{
    TfrmProjekt* haus = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(haus, nullptr);
    // The same project with the rows of variants 7 and 12 gone from its variant table.
    const QString bad = QFileInfo(Root() + QStringLiteral("Lücke.prj")).absoluteFilePath();
    {
        TOffenesProjekt copy = ::OpenProjekt(Root() + QStringLiteral("Haus.prj"));
        ASSERT_TRUE(copy.doc);
        TMemTable& varianten = copy.doc->PTabellen->VariantenTabelle;
        for (int nr : {12, 7}) {
            ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), nr));
            varianten.Delete();
        }
        copy.doc->MeinFile = bad;
        ASSERT_TRUE(copy.datei->SaveProjektFile());
    }

    EXPECT_EQ(main->OpenProjekt(bad), nullptr);
    EXPECT_EQ(prompt.AskedTexts().last(),
              QStringLiteral("Die Projektdatei \"") + bad +
                  QStringLiteral("\" kann nicht geöffnet werden.\r\nDer Variantentabelle \"Variants.csv\" fehlen "
                                 "die Zeilen der Varianten 7, 12."));
    EXPECT_EQ(prompt.Asked().last().caption, QStringLiteral("Fehler"));
    EXPECT_EQ(main->Projekte().size(), 1);
    EXPECT_EQ(main->ActiveProject(), haus);
    EXPECT_EQ(haus->Dokument().PTabellen->VariantenTabelle.RecordCount(), 30);
    EXPECT_FALSE(haus->Dokument().Modified());
}

// A file whose window has a Uw below zero and a frame share of 150 %, values the entry refuses,
// opens with the question naming them: "Nein" shows the file's values in a project opened
// read-only, whose saving asks for a new name and leaves the file as it is; "Ja" shows them
// cleared in a changed project.
TEST_F(ProjektFenster, AFileWithValuesOutsideTheirRangesOpensClearedOrReadOnlyAsTheUserChooses)
{
    const QString file = QFileInfo(Root() + QStringLiteral("Grenzen.prj")).absoluteFilePath();
    const QString second = QFileInfo(Root() + QStringLiteral("Grenzen2.prj")).absoluteFilePath();
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
    {
        TOffenesProjekt copy = ::OpenProjekt(file);
        ASSERT_TRUE(copy.doc);
        // A window row as a damaged or foreign file holds it, past the entry's checks.
        TMemTable& fenster = copy.doc->PrjTabellen[0]->FensterTabelle;
        fenster.First();
        QVector<QVariant> values = fenster.CurrentRecord().StoredValues();
        const TFieldDefs& fields = fenster.Store().Fields();
        values[fields.IndexOf(QStringLiteral("ID"))] = 9500;
        values[fields.IndexOf(QStringLiteral("Bauteilname"))] = QStringLiteral("Grenzfall");
        values[fields.IndexOf(QStringLiteral("Uw"))] = -1.3;
        values[fields.IndexOf(QStringLiteral("Rahmenanteil"))] = 150.0;
        fenster.Store().LoadRow(values);
        // The master data's airtightness beyond the calculation's numbers: a column without a range.
        TMemTable& varianten = copy.doc->PTabellen->VariantenTabelle;
        ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), 0));
        QVector<QVariant> variante = varianten.CurrentRecord().StoredValues();
        variante[varianten.FieldIndex(QStringLiteral("n50"))] = 1e39;
        {
            TDetachedEvents quiet(varianten, false);
            varianten.Delete();
        }
        varianten.Store().LoadRow(variante);
        ASSERT_TRUE(copy.datei->SaveProjektFile());
    }
    ASSERT_TRUE(QFile::copy(file, second));
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    const auto row = [](TfrmProjekt& p) {
        TMemTable& fenster = p.Dokument().PrjTabellen[0]->FensterTabelle;
        EXPECT_TRUE(fenster.Locate(QStringLiteral("ID"), 9500));
        return QVariantList{fenster.FieldValue(QStringLiteral("Uw")), fenster.FieldValue(QStringLiteral("Rahmenanteil"))};
    };
    const auto asked = [this] {
        const QStringList texts = prompt.AskedTexts().filter(QStringLiteral("außerhalb des erlaubten Bereichs"));
        return texts.isEmpty() ? QString() : texts.last();
    };

    prompt.Answer(mrNo);
    auto* kept = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(kept, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(asked().contains(QStringLiteral("Spalte \"Uw\": -1,3 liegt außerhalb des Bereichs 0 bis 7.")))
        << asked().toStdString();
    EXPECT_TRUE(asked().contains(QStringLiteral("Spalte \"Rahmenanteil\": 150 liegt außerhalb des Bereichs 0 bis 100.")));
    EXPECT_TRUE(asked().contains(QStringLiteral("Spalte \"n50\": 1E39 ist zu groß für die Berechnung."))) << asked().toStdString();
    EXPECT_TRUE(main->MessagePane()->toPlainText().contains(QStringLiteral("Spalte \"n50\": 1E39 ist zu groß für die Berechnung.")));
    EXPECT_TRUE(kept->Datei().ReadOnly());
    EXPECT_EQ(row(*kept), (QVariantList{-1.3, 150.0}));
    EXPECT_TRUE(main->MessagePane()->toPlainText().contains(
        QStringLiteral("Projekt öffnen: Das Projekt ist schreibgeschützt geöffnet, die Datei wird nicht überschrieben.")));
    EXPECT_EQ(ModalTitle([kept] { kept->RunCommand(QStringLiteral("btnProjektSave")); }), QStringLiteral("Projekt speichern"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
    original.close();

    prompt.Answer(mrYes);
    auto* cleared = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(second));
    ASSERT_NE(cleared, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(cleared->Datei().ReadOnly());
    EXPECT_EQ(row(*cleared), (QVariantList{QVariant(), QVariant()}));
    TMemTable& varianten = cleared->Dokument().PTabellen->VariantenTabelle;
    ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), 0));
    EXPECT_TRUE(varianten.FieldByName(QStringLiteral("n50")).IsNull());
    EXPECT_TRUE(cleared->Dokument().Modified());
}

TEST_F(ProjektFenster, DeletingSelectedElementsOrThermalBridgesDeletesEverySelectedRow)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    // Several rows are selected in a variant.
    VarCombo()->setCurrentIndex(VarCombo()->findText(QStringLiteral("Dach gedämmt")));
    ASSERT_EQ(doc.AktiveVariante, 2);
    TPrjTables2& set = *doc.PrjTabellen[2];

    // The file has one thermal bridge per variant; a second one beside it.
    TMemTable& wb = set.WbrueckenTabelle;
    const TFieldDefs& fields = wb.Store().Fields();
    const TRowRef first = wb.Store().AllRows().first();
    QVector<QVariant> values(fields.Count());
    for (int i = 0; i < fields.Count(); ++i)
        if (!fields[i].calculated)
            values[i] = first.StoredValue(i);
    values[fields.IndexOf(QStringLiteral("ID"))] = doc.GetNewID();
    values[fields.IndexOf(QStringLiteral("Bezeichnung"))] = QStringLiteral("Attika");
    wb.Store().LoadRow(values);
    // This window counts calculation runs instead of running them: build the records a deletion
    // removes as the installed calculation would.
    TBauteilRechnung(doc, static_cast<TMemTable*>(nullptr), nullptr).CalcBauteile(2);

    const struct {
        int page;
        QTabWidget* sub;
        const char* grid;
        TMemTable* table;
    } cases[] = {
        {pgBauteile, p->pcBauteil(), "gridFlaechenDBTableView", &set.FlaechenTabelle},
        {pgWB, nullptr, "GridWBDBTableView", &set.WbrueckenTabelle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        ASSERT_TRUE(p->SetActivePage(c.page));
        if (c.sub) {
            ASSERT_TRUE(p->SetSubPage(c.sub, spFlaechen));
        }
        TDBGrid* grid = p->Grid(QString::fromLatin1(c.grid));
        ASSERT_EQ(main->ActiveDataset(), c.table);
        ASSERT_GE(grid->Model().rowCount(), 2);
        const int id = c.table->FieldIndex(QStringLiteral("ID"));
        QList<qint64> selected;
        for (int row : {0, 1})
            selected.append(c.table->Store().RowRef(grid->Model().RowId(row)).AsInteger(id));
        const int before = c.table->RecordCount();
        grid->selectionModel()->select(QItemSelection(grid->Model().index(0, 0), grid->Model().index(1, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        prompt.Answer(mrYes).Answer(mrYes);  // the navigator's question, then the one for the selection
        Action("PrjNavigatorDelete")->trigger();
        EXPECT_EQ(prompt.AskedTexts().last(), QStringLiteral("Sollen die markierten Einträge gelöscht werden?"));
        EXPECT_EQ(c.table->RecordCount(), before - 2);
        for (qint64 gone : selected)
            EXPECT_FALSE(c.table->Locate(QStringLiteral("ID"), gone)) << gone;
    }
}

TEST_F(ProjektFenster, ALifeCyclePositionTakesTheUnitAndServiceLifeOfItsProcess)
{
    // The catalogue module with its reference tables, as the database thread leaves it.
    auto data = std::make_unique<TData>();
    main->SetCatalogue(data.get());
    main->StartDatabaseThread({});
    // The shipped process list holds no data sets; one for the test.
    TMemTable& processes = data->QNGMaterialTabelle;
    ASSERT_TRUE(processes.HasStore());
    const TFieldDefs& fields = processes.Store().Fields();
    QVector<QVariant> values(fields.Count());
    values[fields.IndexOf(QStringLiteral("GUID"))] = QStringLiteral("5e1f0c2a-8d4b-4f6e-9a31-2c7d8e9f0a1b");
    values[fields.IndexOf(QStringLiteral("Einheit"))] = QStringLiteral("m²");
    values[fields.IndexOf(QStringLiteral("ND"))] = 30;
    processes.Store().LoadRow(values);

    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TMemTable& positions = p->Dokument().PrjTabellen[0]->QNGPositions;
    ASSERT_FALSE(positions.IsEmpty());
    positions.First();
    positions.Edit();
    positions.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("5E1F0C2A-8D4B-4F6E-9A31-2C7D8E9F0A1B"));
    EXPECT_EQ(positions.FieldByName(QStringLiteral("Einheit")).AsString(), QStringLiteral("m²"));
    EXPECT_EQ(positions.FieldByName(QStringLiteral("ND")).AsInteger(), 30);
    positions.Cancel();
    CloseMainQuietly(main);  // before the module it was given
}

// The main window's own factory installs the calculation: an opened project has the records of
// its components, and the element page assigns windows.
class ProjektRechnung : public TMainWindowTest {};

TEST_F(ProjektRechnung, AnOpenedProjectHasARecordForEveryElementAndWindow)
{
    const QString file = Root() + QStringLiteral("Haus.prj");
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
    auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    const int v = doc.AktiveVariante;
    TPrjTables2& set = *doc.PrjTabellen[std::size_t(v)];
    QSet<int> expected;
    for (TMemTable* t : {&set.FlaechenTabelle, &set.FensterTabelle})
        for (const TRowRef& r : t->Rows())
            expected.insert(r.Value(QStringLiteral("ID")).toInt());
    ASSERT_FALSE(expected.isEmpty());
    QSet<int> recorded;
    for (const TBTDaten& e : doc.PPersistentData[std::size_t(v)].BTRechnung)
        recorded.insert(e.ID);
    EXPECT_EQ(recorded, expected);
    // The climates of the moisture checks come from the project row.
    EXPECT_FLOAT_EQ(doc.DiffKlima.WITemp, 20);

    auto* button = p->findChild<QPushButton*>(QStringLiteral("btnFensterZuord"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ModalTitle([button] { button->click(); }), QStringLiteral("Zum Bauteil zugeordnete Fenster"));

    // The ribbon's "Zuordnen" on the element list.
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));
    EXPECT_EQ(ModalTitle([p] { p->RunCommand(QStringLiteral("btnPrjEintragZuordnen")); }),
              QStringLiteral("Zum Bauteil zugeordnete Fenster"));
}

}  // namespace

TEST_F(ProjektFenster, EveryVariantCommandReachesItsHandler)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    QStringList lines;
    SetMOutSink([&lines](int, const QString& line) { lines << line; });

    // "Neue Variante" through its dialog: the selector lists the new variant as active.
    WhenModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edtVarNeu"))->setText(QStringLiteral("Solar"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    ASSERT_TRUE(Action("btnProjektNeueVar")->isEnabled());
    Action("btnProjektNeueVar")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.VarIndexListe.last(), QStringLiteral("Solar=%1/Solar").arg(doc.AktiveVariante));
    EXPECT_GT(doc.AktiveVariante, 0);
    EXPECT_EQ(VarCombo()->currentText(), QStringLiteral("Solar"));
    EXPECT_FALSE(VarCombo()->itemIcon(VarCombo()->currentIndex()).isNull());
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral("(Solar)")));

    // The others, each cancelled or answered with No.
    for (const char* command : {"btnProjektVarUmbenennen", "btnVarSpeichernAls", "btnProjektVarAktiv",
                                "btnProjektVarSort", "btnProjektVarKombi", "btnPrjKurztexte",
                                "btnProjektVarLoeschen", "btnVarDeleteInvest"}) {
        const QString name = QString::fromLatin1(command);
        if (name == QLatin1String("btnProjektVarLoeschen") || name == QLatin1String("btnVarDeleteInvest"))
            prompt.Answer(mrNo);
        WhenModal([](QDialog* dialog) { dialog->reject(); });
        EXPECT_TRUE(Action(command)->isEnabled()) << command;
        Action(command)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(lines.contains(NichtVerfuegbarText)) << command;
    }
    EXPECT_EQ(prompt.PendingAnswers(), 0);
    EXPECT_EQ(VarCombo()->currentText(), QStringLiteral("Solar"));
    SetMOutSink(nullptr);
}

TEST_F(ProjektFenster, AufbauBearbeitenOpensTheEditorOnTheCurrentConstructionUnlessTheCertificateIsLocked)
{
    // The catalogue module with a material look-up, as the database thread leaves it.
    auto data = std::make_unique<TData>();
    data->BSTLookup.SetFields(QStringLiteral("`GUID` atext 40; `Baustoff` atext 80; `Abkuerzung` atext 10"));
    data->BSTLookup.Open();
    main->SetCatalogue(data.get());
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spAufbau));
    TMemTable& aufbau = p->Dokument().PrjTabellen[p->Dokument().AktiveVariante]->AufbauTabelle;
    ASSERT_FALSE(aufbau.IsEmpty());
    aufbau.Last();
    // One layer of a material the catalogue does not (yet) hold.
    TLayerData layer;
    layer.BSTData[0].GUID = QStringLiteral("{B0A1C2D3-0000-4000-8000-00000000");
    layer.Dicke = 175;
    QString memo;
    LayersToJson({layer}, 0, memo);
    aufbau.Edit();
    aufbau.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
    aufbau.Post();
    const TDataLayerCatalogue none(data->BSTLookup, nullptr, nullptr);
    const QString name = aufbau.FieldByName(QStringLiteral("Bauteilname")).AsString();
    auto* button = p->findChild<QPushButton*>(QStringLiteral("BTBearbeitenBitBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Aufbau bearbeiten"));

    // Layers whose material the catalogue lacks would be dropped at closing: the editor stays shut.
    const QStringList guids = UnknownMaterials(aufbau.FieldByName(QStringLiteral("BSTMemo")).AsString(), none);
    ASSERT_EQ(guids.size(), 1);
    button->click();  // refused before any dialog opens
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(QStringLiteral("Der Aufbau enthält Baustoffe, die in der")));
    for (int n = 0; n < guids.size(); ++n) {
        data->BSTLookup.Append();
        data->BSTLookup.FieldByName(QStringLiteral("GUID")).SetAsString(guids[n]);
        data->BSTLookup.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Baustoff %1").arg(n));
        data->BSTLookup.Post();
    }

    QString title, shownName;
    int mode = -1;
    WhenModal([&](QDialog* w) {
        if (auto* editor = qobject_cast<TfrmBauteilBearbeiten*>(w)) {
            title = editor->windowTitle();
            shownName = editor->dbedtName->text();
            mode = editor->Core().Mode();
        }
        // Without the catalogue's materials the layers cannot be calculated, and the close query
        // keeps the editor open: leave it past the query.
        w->done(QDialog::Rejected);
    });
    button->click();
    EXPECT_EQ(title, QStringLiteral("Bauteilaufbau bearbeiten"));
    EXPECT_EQ(shownName, name);
    EXPECT_EQ(mode, 1);

    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(true);
    projekt.Post();
    EXPECT_EQ(ModalTitle([button] { button->click(); }), QString());
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(false);
    projekt.Post();

    // Without the material catalogue the layers would lose their materials: the editor stays shut.
    main->SetCatalogue(nullptr);
    EXPECT_EQ(ModalTitle([button] { button->click(); }), QString());
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(QStringLiteral("Die Baustoff-Datenbank ist nicht geladen.")));
    CloseMainQuietly(main);  // before the module it was given
}

TEST_F(ProjektFenster, TheRibbonDescriptionOfBothBuildUpPagesEditsTheCurrentRowsDescription)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = *p->Dokument().PrjTabellen[p->Dokument().AktiveVariante];
    const struct {
        int page;
        QTabWidget* sub;
        TMemTable* table;
    } cases[] = {{pgBauteile, p->pcBauteil(), &set.AufbauTabelle}, {pgFenster, p->pcFenster(), &set.FAufbauTabelle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(p->SetActivePage(c.page)) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(p->SetSubPage(c.sub, spAufbau));
        ASSERT_FALSE(c.table->IsEmpty());
        QString title;
        WhenModal([&title](QDialog* w) {
            title = w->windowTitle();
            if (auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("DescriptionMemo"))) {
                memo->setFocus();
                memo->setPlainText(QStringLiteral("Putz erneuert"));
            }
            w->close();
        });
        Action("btnPrjEintragKommentar")->trigger();
        EXPECT_EQ(title, QStringLiteral("Beschreibung"));
        EXPECT_EQ(c.table->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Putz erneuert"));
        // A row of the sample file holds a value its field refuses at posting; leave it unposted.
        c.table->Cancel();
    }
}

TEST_F(ProjektFenster, TheWindowBuildUpPageReachesTheWindowDialogsAndTheWindowCatalogue)
{
    TData data;
    TMemTable& db = data.FenstDBTabelle;
    db.SetFields(QStringLiteral("`Fenster` atext 100; `Ug` float; `Uf` float; `Up` float; `Psig` float; `Psip` float; "
                                "`g` float; `dU` float; `Typ` int; `Update` int; `tD65` float; `GUID` atext 50"));
    db.Open();
    TMemTable& dbPositions = data.FensterQNGTabelle;
    dbPositions.SetFields(QStringLiteral("`AufbauGUID` atext 50; `GUID` atext 50; `Typ` int; `Faktor` float; `ND` int; "
                                         "`Einheit` atext 50; `MassCalculationMode` int = 0; `IsCalculated` bool"));
    dbPositions.Open();
    main->SetCatalogue(&data);
    struct TRelease {
        TfrmMain& main;
        ~TRelease() { main.SetCatalogue(nullptr); }
    } release{*main};
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = *p->Dokument().PrjTabellen[p->Dokument().AktiveVariante];
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spAufbau));
    ASSERT_FALSE(set.FAufbauTabelle.IsEmpty());
    const struct {
        const char* button;
        const char* title;
    } dialogs[] = {{"btnFAufbauUw", "Materialwerte und Berechnung Uw Fenster-Aufbau"},
                   {"btnFAufbauGtot", "Berechnung gtot"},
                   {"btnLCAFenster", "LCA/QNG Fensteraufbau"}};
    const qsizetype runs = calc.runs.size();
    for (const auto& d : dialogs) {
        auto* button = p->findChild<QPushButton*>(QString::fromLatin1(d.button));
        ASSERT_NE(button, nullptr) << d.button;
        QString title;
        WhenModal([&title](QDialog* w) {
            title = w->windowTitle();
            w->reject();
        });
        button->click();
        EXPECT_EQ(title, QString::fromUtf8(d.title));
        QApplication::processEvents();
    }
    // Closing the positions without a change calculates nothing.
    EXPECT_EQ(calc.runs.size(), runs);

    // "Kopien in DB" of the ribbon stores the build-up in the catalogue.
    set.FAufbauTabelle.Cancel();
    const QString name = set.FAufbauTabelle.FieldByName(QStringLiteral("Bauteilname")).AsString();
    prompt.Answer(mrYes);
    Action("btnPrjEintragInDatenbank")->trigger();
    ASSERT_EQ(db.RecordCount(), 1) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db.FieldByName(QStringLiteral("Fenster")).AsString(), name);
    set.FAufbauTabelle.Cancel();
}

TEST_F(ProjektFenster, TheRibbonAssistantsOfBothWindowPagesWriteWindowsAndBuildUps)
{
    QStringList lines;
    SetMOutSink([&lines](int, const QString& line) { lines << line; });
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TPrjTables2& set = *doc.PrjTabellen[doc.AktiveVariante];
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spFlaechen));

    // Without an element there is nothing to put windows in.
    Action("btnPrjAssistent")->trigger();
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(QStringLiteral("Der Fenster-Assistent kann erst verwendet")));

    TMemTable& aufbau = set.AufbauTabelle;
    aufbau.Append();
    aufbau.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Mauerwerk"));
    ASSERT_NO_THROW(aufbau.Post()) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    TMemTable& flaechen = set.FlaechenTabelle;
    flaechen.Append();
    flaechen.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(aufbau.FieldByName(QStringLiteral("ID")).AsInteger());
    flaechen.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Außenwand Süd"));
    flaechen.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(20);
    flaechen.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(1);
    ASSERT_NO_THROW(flaechen.Post()) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    const int element = flaechen.FieldByName(QStringLiteral("ID")).AsInteger();

    WhenModal([](QDialog* w) {
        auto* a = qobject_cast<TfrmFensterAssistent*>(w);
        if (!a) {
            w->reject();
            return;
        }
        a->Weiter();
        a->cbForm->setCurrentIndex(0);
        for (QLineEdit* e : a->edtMass)
            e->setText(e->isEnabled() ? QStringLiteral("0,1") : QString());
        a->edtMass[0]->setText(QStringLiteral("1,2"));
        a->edtMass[1]->setText(QStringLiteral("1,4"));
        a->Weiter();
        a->Weiter();
        a->edtFensterName->setText(QStringLiteral("Fenster"));
        a->cbBauteil[0]->setCurrentIndex(1);
        a->btnUp[0]->click();
        a->btnUp[0]->click();
        a->Weiter();
        a->btnEnde->click();
    });
    const qsizetype runs = calc.runs.size();
    Action("btnPrjAssistent")->trigger();
    ASSERT_EQ(set.FensterTabelle.RecordCount(), 1) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString()
                                                   << lines.join(QLatin1Char('|')).toStdString();
    set.FensterTabelle.First();
    EXPECT_EQ(set.FensterTabelle.FieldByName(QStringLiteral("Bauteilname")).AsString(), QStringLiteral("Fenster S (1)"));
    EXPECT_EQ(set.FensterTabelle.FieldByName(QStringLiteral("Faktor")).AsInteger(), 2);
    EXPECT_EQ(set.FensterTabelle.FieldByName(QStringLiteral("BauteilNr")).AsInteger(), element);
    EXPECT_NEAR(set.FensterTabelle.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 1.68, 1e-6);
    EXPECT_GT(calc.runs.size(), runs);
    EXPECT_FALSE(doc.NoCalcFlag);

    // The build-up assistant on the build-up page, with its defaults.
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spAufbau));
    const int buildUps = set.FAufbauTabelle.RecordCount();
    WhenModal([](QDialog* w) {
        auto* a = qobject_cast<TfrmFensterAssistent2*>(w);
        if (!a) {
            w->reject();
            return;
        }
        a->Weiter();
        a->Weiter();
        a->Weiter();
        a->btnEnde->click();
    });
    Action("btnPrjAssistent")->trigger();
    ASSERT_EQ(set.FAufbauTabelle.RecordCount(), buildUps + 1);
    EXPECT_EQ(set.FAufbauTabelle.FieldByName(QStringLiteral("Bauteilname")).AsString(), QStringLiteral("Fensteraufbau"));
    EXPECT_NEAR(set.FAufbauTabelle.FieldByName(QStringLiteral("Uw")).AsFloat(), 0.97, 1e-6);
    EXPECT_FALSE(lines.contains(NichtVerfuegbarText));

    // The build-up dialog's "Assistent Aufbau" overwrites its build-up only when confirmed.
    const double area = set.FAufbauTabelle.FieldByName(QStringLiteral("Flaeche")).AsFloat();
    prompt.Answer(mrNo);
    WhenModal([](QDialog* w) {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("btnAssistent"));
        QTimer::singleShot(0, [w] {
            if (auto* a = qobject_cast<TfrmFensterAssistent2*>(QApplication::activeModalWidget())) {
                a->Weiter();
                a->edtW->setText(QStringLiteral("150"));
                a->EditChange();
                a->Weiter();
                a->Weiter();
                a->btnEnde->click();
            }
            QTimer::singleShot(0, w, [w] { w->reject(); });
        });
        if (button)
            button->click();
    });
    p->findChild<QPushButton*>(QStringLiteral("btnFAufbauUw"))->click();
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(QStringLiteral("Sollen die Daten des Fensteraufbaus")));
    EXPECT_DOUBLE_EQ(set.FAufbauTabelle.FieldByName(QStringLiteral("Flaeche")).AsFloat(), area);
    set.FAufbauTabelle.Cancel();
    SetMOutSink(nullptr);
}

TEST_F(ProjektFenster, TheWindowAssistantsAreRefusedInAProjectWithVariants)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->Dokument().VariantenListe.size(), 1);
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    for (const int sub : {spAufbau, spFlaechen}) {
        ASSERT_TRUE(p->SetSubPage(p->pcFenster(), sub));
        EXPECT_EQ(ModalTitle([this] { Action("btnPrjAssistent")->trigger(); }), QString());
        EXPECT_TRUE(prompt.AskedTexts().last().startsWith(QStringLiteral("Es existieren Varianten in diesem Projekt.")))
            << sub;
    }
}

// "Speichern als..." onto the file of another open project window is refused as the variant's
// save refuses it: the two windows would share one file, and the next save of either would
// overwrite the other's work.
TEST_F(ProjektFenster, SaveAsOntoTheFileOfAnotherOpenWindowIsRefused)
{
    TfrmProjekt* haus = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(haus, nullptr);
    TfrmProjekt* schule = Open("schule.prj", QStringLiteral("Schule"));
    ASSERT_NE(schule, nullptr);
    ASSERT_EQ(main->ActiveProject(), schule);
    const QString hausFile = haus->Dokument().MeinFile;
    const QString schuleFile = schule->Dokument().MeinFile;
    const QByteArray hausBytes = ReadFile(hausFile);
    schule->Dokument().SetModified(true);

    // "Speichern als..." with the file chosen in its dialog.
    auto saveAs = [this](const QString& chosen) {
        WhenModal([chosen](QDialog* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Action("btnProjektSaveAs")->trigger();
    };
    saveAs(hausFile);
    QCoreApplication::processEvents();
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(),
              QStringLiteral("Die Datei \"Haus.prj\" ist in einem Projektfenster geöffnet und kann nicht überschrieben werden."));
    EXPECT_EQ(prompt.Asked().last().caption, QStringLiteral("Fehler"));
    EXPECT_EQ(schule->Dokument().MeinFile, schuleFile);
    EXPECT_TRUE(schule->Dokument().Modified());
    EXPECT_EQ(ReadFile(hausFile), hausBytes);
    EXPECT_FALSE(schule->windowTitle().contains(QStringLiteral("Haus")));

    // Onto its own file it is a plain save.
    const qsizetype asked = prompt.Asked().size();
    saveAs(schuleFile);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.Asked().size(), asked) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(schule->Dokument().Modified());
    EXPECT_EQ(schule->Dokument().MeinFile, schuleFile);
}

// A zone row with a reserved identity or an element row whose identity repeats is refused as a
// damaged member, by its name; the project already open stays as it was.
TEST_F(ProjektFenster, AFileWithRepeatedOrReservedIdentitiesIsRefusedByMember)
{
    TfrmProjekt* haus = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(haus, nullptr);
    struct TFall {
        const char* member;
        std::function<QByteArray(const QByteArray&)> damage;
        QString message;
    };
    const TFall faelle[] = {
        // A copy of the first zone under the identity of a pseudo-zone.
        {"Zones0.csv",
         [](const QByteArray& csv) {
             const QList<QByteArray> lines = csv.split('\n');
             return csv + QByteArray("2") + lines[1].mid(lines[1].indexOf(',')) + '\n';
         },
         QStringLiteral("\"Zones0.csv\": Die Identität 2 liegt außerhalb des Bereichs der Tabelle (ab 4).")},
        // The first element twice.
        {"Elements0.csv",
         [](const QByteArray& csv) { return csv + csv.split('\n')[1] + '\n'; },
         QStringLiteral("\"Elements0.csv\": Die Identität 108 kommt mehrfach vor.")},
    };
    for (const TFall& f : faelle) {
        const QString bad = QFileInfo(Root() + QString::fromLatin1(f.member) + QStringLiteral(".prj")).absoluteFilePath();
        {
            TZipReader zip = TZipReader::FromFile(haus->Dokument().MeinFile);
            TZipWriter out;
            for (const QString& name : zip.Names()) {
                QByteArray bytes;
                ASSERT_TRUE(zip.Read(name, bytes));
                out.Add(name, name == QLatin1String(f.member) ? f.damage(bytes) : bytes);
            }
            WriteFile(bad, out.Finish());
        }
        QStringList lines;
        SetMOutSink([&lines](int, const QString& line) { lines << line; });
        EXPECT_EQ(main->OpenProjekt(bad), nullptr) << f.member;
        SetMOutSink(nullptr);
        // As for a member that does not read: the box says the file did not open, the message
        // pane names the member and its fault.
        ASSERT_FALSE(prompt.Asked().isEmpty());
        EXPECT_EQ(prompt.AskedTexts().last(), ProjektOpenErrorText);
        EXPECT_TRUE(lines.contains(QStringLiteral("FEHLER: Projekt öffnen: ") + f.message)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(main->Projekte().size(), 1);
        EXPECT_EQ(main->ActiveProject(), haus);
        EXPECT_FALSE(haus->Dokument().Modified());
    }
}

// The moisture climate dialog shows the reference climate's monthly means as the outdoor
// temperatures it uses, "Standard" takes them, and the project's climate records follow.
// A climate without known temperatures disables both with a hint and keeps the row's values.
TEST_F(ProjektFenster, TheMoistureClimateDialogTakesTheReferenceClimatesTemperatures)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TMemTable& row = doc.PTabellen->ProjektTabelle;
    ASSERT_TRUE(row.FieldByName(QStringLiteral("Klima")).AsString().contains(QStringLiteral("Referenzklima")));
    ASSERT_TRUE(row.FieldByName(QStringLiteral("UseTa")).AsBoolean());
    // Opening built the records with the project's climate table, the reference climate in
    // tenths of a kelvin: January 1,0 °C, July 19,0 °C.
    EXPECT_FLOAT_EQ(doc.DiffKlima2.thetae[0], 1.0f);
    EXPECT_FLOAT_EQ(doc.DiffKlima2.thetae[6], 19.0f);

    QStringList shown;
    bool enabled = false;
    WhenModalOf<TfrmKlimadaten>([&](TfrmKlimadaten* d) {
        TKlimaGridModel& grid = d->Grid();
        for (int m = 0; m < 12; ++m)
            shown << grid.data(grid.index(m, colTa)).toString();
        enabled = d->StandardButton()->isEnabled() && d->UseTaCheckBox()->isEnabled() && !d->HintLabel()->isVisible();
        d->UseTaCheckBox()->click();  // the row's own temperatures from now on
        prompt.Answer(mrYes);
        d->StandardButton()->click();
        d->OKButton()->click();
    });
    Action("btnPrjKlima13788")->trigger();
    EXPECT_EQ(shown, (QStringList{"1,0", "1,9", "4,7", "9,2", "14,1", "16,7", "19,0", "18,6", "14,3", "9,5", "4,1",
                                  "0,9"}));
    EXPECT_TRUE(enabled);
    // "Standard" wrote the climate's temperatures into the row's.
    EXPECT_NEAR(row.FieldByName(QStringLiteral("Ta4")).AsFloat(), 9.2, 1e-6);
    EXPECT_FLOAT_EQ(doc.DiffKlima2.thetae[3], 9.2f);

    // A climate without temperatures: the user's own, chosen on "Grundlagen" and not typed yet.
    TProjektDokument::KbmEdit(row);
    row.FieldByName(QStringLiteral("UseTa")).SetAsBoolean(true);
    row.FieldByName(QStringLiteral("Ta1")).SetAsFloat(-3.5);
    row.Post();
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* klima = p->findChild<TDBComboBox*>(QStringLiteral("KlimaDBComboBox"));
    ASSERT_NE(klima, nullptr);
    const int user = klima->findText(QStringLiteral("benutzerdefiniertes Klima"));
    ASSERT_GE(user, 0);
    klima->setCurrentIndex(user);
    Q_EMIT klima->activated(user);
    QString hint;
    bool editable = false;
    WhenModalOf<TfrmKlimadaten>([&](TfrmKlimadaten* d) {
        enabled = d->StandardButton()->isEnabled() || d->UseTaCheckBox()->isEnabled();
        hint = d->HintLabel()->isVisible() ? d->HintLabel()->text() : QString();
        editable = d->Grid().flags(d->Grid().index(0, colTa)) & Qt::ItemIsEditable;
        d->reject();
    });
    Action("btnPrjKlima13788")->trigger();
    EXPECT_FALSE(enabled);
    EXPECT_EQ(hint, QStringLiteral("Für das Klima des Projekts sind keine Monatstemperaturen bekannt: Es gelten die "
                                   "Außentemperaturen der Tabelle."));
    EXPECT_TRUE(editable);
    EXPECT_FLOAT_EQ(doc.DiffKlima2.thetae[0], -3.5f);
}

// An element whose windows are larger than it shows its row in the error colour with the hint.
TEST_F(ProjektFenster, AnElementSmallerThanItsWindowsShowsTheHintInItsRow)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
    TDBGrid* grid = p->Grid(QStringLiteral("gridFlaechenDBTableView"));
    TTableModel& model = grid->Model();
    auto rowOf = [&](qint64 id) {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.Record(r).Value(QStringLiteral("ID")).toLongLong() == id)
                return r;
        return -1;
    };
    // Element 108 holds window 114 of 140,75 m²; the user makes the element 42,5 m² large.
    const int small = rowOf(108), large = rowOf(110);
    ASSERT_GE(small, 0);
    ASSERT_GE(large, 0);
    const int name = model.ColumnOfField(QStringLiteral("Bauteilname"));
    EXPECT_FALSE(model.data(model.index(small, name), Qt::ToolTipRole).isValid());
    ASSERT_TRUE(model.setData(model.index(small, model.ColumnOfField(QStringLiteral("Flaeche"))), QStringLiteral("42,5")));
    Action("PrjNavigatorPost")->trigger();
    ASSERT_LT(model.Record(small).Value(QStringLiteral("Anetto")).toDouble(), 0);
    EXPECT_EQ(model.data(model.index(small, name), Qt::ToolTipRole).toString(),
              QStringLiteral("Die Fenster sind größer als die Fläche des Bauteils."));
    EXPECT_EQ(model.data(model.index(small, name), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model.data(model.index(large, name), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(model.index(large, name), Qt::ForegroundRole).isValid());
}

// With "Anordnung der Datentabellen im Projekt speichern" on, the column widths of the element
// grid and the zone tree go into the project file and come back when it is opened again; with
// it off the file keeps the layouts it had.
TEST_F(ProjektFenster, TheGridLayoutIsStoredInTheProjectWhenTheSettingIsOn)
{
    for (const bool on : {true, false}) {
        Settings().SetValue(eixSaveGridLayout, on);
        const QString name = on ? QStringLiteral("An") : QStringLiteral("Aus");
        TfrmProjekt* p = Open("wohnhaus.prj", name);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgBauteile));
        ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
        TDBGrid* grid = p->Grid(QStringLiteral("gridFlaechenDBTableView"));
        const int column = grid->Model().ColumnOfField(QStringLiteral("Bauteilname"));
        const int width = grid->horizontalHeader()->sectionSize(column);
        grid->horizontalHeader()->resizeSection(column, width + 77);
        // A page change rebinds the grid: the width stays.
        ASSERT_TRUE(p->SetActivePage(pgZonen));
        auto* tree = p->findChild<QTreeView*>(QStringLiteral("cxTreeListZonen"));
        ASSERT_NE(tree, nullptr);
        const int treeWidth = tree->header()->sectionSize(0);
        tree->header()->resizeSection(0, treeWidth + 55);
        ASSERT_TRUE(p->SetActivePage(pgBauteile));
        EXPECT_EQ(grid->horizontalHeader()->sectionSize(column), width + 77);
        p->Dokument().SetModified(true);
        Action("btnProjektSave")->trigger();
        const QString file = p->Dokument().MeinFile;
        QByteArray stored, original;
        ASSERT_TRUE(TZipReader::FromFile(file).Read(QStringLiteral("ElementsGrid.ini"), stored));
        ASSERT_TRUE(TZipReader::FromFile(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"))
                        .Read(QStringLiteral("ElementsGrid.ini"), original));
        EXPECT_EQ(stored == original, !on);
        ASSERT_TRUE(TZipReader::FromFile(file).Read(QStringLiteral("ZoneTree.ini"), stored));
        ASSERT_TRUE(TZipReader::FromFile(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"))
                        .Read(QStringLiteral("ZoneTree.ini"), original));
        EXPECT_EQ(stored == original, !on);
        qobject_cast<QMdiSubWindow*>(p->parentWidget())->close();
        QCoreApplication::processEvents();

        auto* again = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(again->SetActivePage(pgBauteile));
        ASSERT_TRUE(again->SetSubPage(again->pcBauteil(), spFlaechen));
        TDBGrid* shown = again->Grid(QStringLiteral("gridFlaechenDBTableView"));
        EXPECT_EQ(shown->horizontalHeader()->sectionSize(column) == width + 77, on);
        ASSERT_TRUE(again->SetActivePage(pgZonen));
        EXPECT_EQ(again->findChild<QTreeView*>(QStringLiteral("cxTreeListZonen"))->header()->sectionSize(0) ==
                      treeWidth + 55,
                  on);
        qobject_cast<QMdiSubWindow*>(again->parentWidget())->close();
        QCoreApplication::processEvents();
    }
}

namespace {

// In a scrolled panel the wheel over a selector scrolls the panel and leaves the selector's value;
// with the focus the selector takes the wheel (a sun-protection kind once changed unseen).
TEST_F(ProjektFenster, TheWheelScrollsAPanelAndChangesASelectorOnlyWithItsFocus)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* box = p->findChild<QScrollArea*>(QStringLiteral("cxScrollBoxGrundlagen"));
    ASSERT_NE(box, nullptr);
    QComboBox* combo = nullptr;
    for (QComboBox* c : box->findChildren<QComboBox*>())
        if (c->isEnabled() && c->count() > 2 && c->currentIndex() >= 0 && c->currentIndex() + 1 < c->count()) {
            combo = c;
            break;
        }
    ASSERT_NE(combo, nullptr);
    box->resize(box->width(), 120);  // something to scroll
    QApplication::processEvents();
    const auto wheel = [combo] {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent down(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &down);
    };
    p->setFocus();
    const int index = combo->currentIndex();
    const int scrolled = box->verticalScrollBar()->value();
    wheel();
    EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
    EXPECT_GE(box->verticalScrollBar()->value(), scrolled);
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    wheel();
    EXPECT_NE(combo->currentIndex(), index) << combo->objectName().toStdString();
}

}  // namespace
