// The page "Bericht" in the real main window: the block tree of a residential and a
// non-residential project, composing the selection, its files, the format dialog, the
// user-variables dialog and the text-module catalogue. Files and names are test data.

#include "ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Ribbon.h"
#include "project/ProjektSeiten.h"
#include "report/ui/BVariablen.h"
#include "report/ui/BausteinDB.h"
#include "report/ui/BausteinFormat.h"
#include "report/ui/BerichtSeite.h"
#include "report/charts/ui/GrafikDB.h"
#include "report/ui/TabellenDB.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Captions and field names with umlauts, such as "Löschen", are UTF-8 in this source, so they are
// decoded as UTF-8 before being compared with the page's text.
QString S(const char* text) { return QString::fromUtf8(text); }

// Drives the page through its own widgets and signals, then reads the result back from the grid
// and the document. Show sets p and seite, and the helpers below it work on one of the two, so a
// test calls Show first; the test that works from the ribbon sets p itself and uses no page
// helper.
class BerichtSeiteTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    TBerichtSeite* seite = nullptr;
    TData data;  // the shipped reference tables (the form catalogue among them)

    void SetUp() override
    {
        // The base class comes first, because main is used at the end of this function.
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        // Both callbacks are replaced by empty ones, so a problem reported while the tables load
        // neither ends the run nor shows a message; it would show up in the expectations on the
        // tree instead.
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        // main was given the address of data, and a member of this class is destroyed before the
        // members of its base. The window therefore has to be closed here, while data still
        // exists.
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    // The googletest ASSERT macros need a function returning void, so the opened project and its
    // page are handed over through p and seite rather than returned. seite is fetched after the
    // page has been activated.
    void Show(TfrmProjekt* project)
    {
        p = project;
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgBericht));
        seite = p->BerichtSeite();
        ASSERT_NE(seite, nullptr);
    }
    TMemTable& Bericht() { return p->Dokument().PTabellen->BerichtTabelle; }
    // Empties the report selection through a second table object attached to the same rows, so
    // tests start from no rows whatever the sample project brings along.
    void Clear()
    {
        TMemTable all;
        all.AttachTo(Bericht());
        all.Open();
        while (!all.IsEmpty())
            all.Delete();
    }
    // Captions come in display order, so comparing the whole list also checks the order of the
    // groups.
    QStringList Groups() const
    {
        QStringList out;
        for (int i = 0; i < seite->srcList->topLevelItemCount(); ++i)
            out << seite->srcList->topLevelItem(i)->text(0);
        return out;
    }
    // A group that is absent and a group without children both give an empty list.
    QStringList Children(const char* group) const
    {
        QStringList out;
        for (int i = 0; i < seite->srcList->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* g = seite->srcList->topLevelItem(i); g->text(0) == S(group))
                for (int c = 0; c < g->childCount(); ++c)
                    out << g->child(c)->text(0);
        return out;
    }
    // Emits the tree's signal directly instead of sending mouse events, so the node need not be
    // scrolled into view or its branch expanded.
    void DoubleClick(const QString& caption)
    {
        QTreeWidgetItem* node = seite->FindNode(caption);
        ASSERT_NE(node, nullptr) << caption.toStdString();
        Q_EMIT seite->srcList->itemDoubleClicked(node, 0);
    }
    // The grid's rows: name/Variante.
    QStringList Rows()
    {
        TTableModel& m = seite->Grid->Model();
        // The refresh comes before the rows are counted, so the list reflects the table as it
        // stands at the moment of the call.
        m.Refresh();
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.Record(r).Value(S("Bezeichnung")).toString() + S("/") + m.Record(r).Value(S("Variante")).toString();
        return out;
    }
    // The old selection is dropped first because the Select flag adds to what is there. The Rows
    // flag widens the cell in column 1 to its whole row, so {0, 1, 3} gives three selected rows.
    void Select(std::initializer_list<int> rows)
    {
        seite->Grid->clearSelection();
        for (int r : rows)
            seite->Grid->selectionModel()->select(seite->Grid->Model().index(r, 1),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Finds the button by its object name, not its caption. QPushButton::click does nothing on a
    // disabled button, so the effect has to be checked by the caller.
    void Click(const char* name)
    {
        auto* b = seite->findChild<QPushButton*>(S(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

// One long session on a single project: the steps build on the rows left by the step before, so
// inserting or reordering a step changes the lists expected further down.
TEST_F(BerichtSeiteTest, AResidentialProjectComposesItsReport)
{
    Show(OpenFixture("wohnhaus.prj"));
    Clear();
    seite->BuildBausteinTree();
    EXPECT_EQ(Groups(), (QStringList{S("Formulare"), S("Grafiken"), S("Tabellen"), S("Textbausteine"), S("Varianten")}));
    const QStringList forms = Children("Formulare");
    EXPECT_TRUE(forms.contains(S("Kurzergebnisse")));
    EXPECT_TRUE(forms.contains(S("Inhaltsverzeichnis")));
    QStringList sorted = forms;
    // Compares by locale, as umlauts would otherwise sort behind z by their code points. The
    // expected order is derived from the list itself, so new forms in the catalogue do not break
    // it.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    EXPECT_EQ(forms, sorted);
    // Entry 0 of VariantenListe has no node of its own, so the tree is compared from entry 1 on.
    // variants[1] below is therefore entry 2 of the document's list.
    const QStringList variants = p->Dokument().VariantenListe.mid(1);
    EXPECT_EQ(Children("Varianten"), variants);

    // By double click: the table of contents once, a variant node with its number.
    p->Dokument().SetModified(false);
    // The modified flag has just been reset, so finding it set afterwards proves that these double
    // clicks did it. Four double clicks give three rows, because the second table of contents is
    // dropped.
    DoubleClick(S("Kurzergebnisse"));
    DoubleClick(S("Inhaltsverzeichnis"));
    DoubleClick(S("Inhaltsverzeichnis"));
    DoubleClick(variants[1]);
    // The number expected in the row is asked from the document by name and not taken from the
    // position in the tree.
    const QString var = QString::number(VNrOf(p->Dokument(), variants[1]));
    EXPECT_EQ(Rows(), (QStringList{S("Kurzergebnisse/0"), S("Inhaltsverzeichnis/0"), variants[1] + S("/") + var}));
    EXPECT_TRUE(p->Dokument().Modified());

    // Dragging the last row onto the first puts it there.
    TTableModel& m = seite->Grid->Model();
    // Rows are named by their row ids, not by their positions. Moving id(2) onto id(0) turns form,
    // contents, variant into variant, form, contents.
    Q_EMIT seite->Grid->rowDropped(m.RowId(2), m.RowId(0));
    EXPECT_EQ(Rows(), (QStringList{variants[1] + S("/") + var, S("Kurzergebnisse/0"), S("Inhaltsverzeichnis/0")}));

    // A node dropped on a row goes there; the table of contents does not come twice.
    seite->DropNode(seite->FindNode(S("Bild 01")), m.RowId(1));
    // The contents row is already there as the last one, so this drop neither adds a second row
    // nor moves the existing one to the top. The picture dropped before it pushed the form from
    // position 1 to 2.
    seite->DropNode(seite->FindNode(S("Inhaltsverzeichnis")), m.RowId(0));
    EXPECT_EQ(Rows(), (QStringList{variants[1] + S("/") + var, S("Bild 01/0"), S("Kurzergebnisse/0"), S("Inhaltsverzeichnis/0")}));

    // Several rows selected: no preview, no format; removing takes exactly those.
    Select({0, 1, 3});
    // Both refusals must leave the selection alone, because the delete that follows relies on it:
    // rows 0, 1 and 3 go and the form at position 2 remains.
    Click("btnBerichtVorschau");
    Click("btnBerichtFormat");
    // The whole list is compared, so this also shows that none of the earlier steps asked
    // anything.
    EXPECT_EQ(prompt.AskedTexts(), (QStringList{S("Es muss genau ein Baustein\r\nfür die Vorschau selektiert sein!"),
                                                 S("Es muss genau ein Baustein\r\nzum Bearbeiten selektiert sein!")}));
    Click("btnBerichtDelete");
    EXPECT_EQ(Rows(), QStringList{S("Kurzergebnisse/0")});

    // The format dialog of a form: no heading box; OK stores the bits.
    Select({0});
    // Starts as true so that the check after the click fails if the dialog never opened.
    bool headingEnabled = true;
    // The handler has to be registered before the click, since it acts while the dialog is modal,
    // and d is used nowhere outside it.
    WhenModalOf<TfrmBausteinFormat>([&](TfrmBausteinFormat* d) {
        headingEnabled = d->cbUeberschrift->isEnabled();
        d->cbNeuVor->setChecked(true);
        d->cbInhalt->setChecked(false);
        d->accept();
    });
    Click("btnBerichtFormat");
    EXPECT_FALSE(headingEnabled);
    // Compares the complete value, not one bit: the contents bit must be gone and no other bit may
    // be set.
    EXPECT_EQ(seite->Grid->Model().Record(0).Value(S("Format")).toInt(), int(bfNewbefore));

    // "Datei einfügen" takes rich-text and plain-text files only.
    prompt.Clear();
    const QString pdf = Root() + S("anhang.pdf");
    const QString txt = Root() + S("anhang.txt");
    // Empty files are enough here, as the expected refusal is about the extension and the accepted
    // file just has to appear as a row.
    for (const QString& f : {pdf, txt}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString chosen = pdf;
    // The hook stands in for the file dialog and captures chosen by reference, so assigning
    // another path later changes the next answer without setting the hook again.
    seite->ChooseDatei = [&chosen] { return chosen; };
    Click("btnBerichtDatei");
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Nur Textfiles (*.txt) oder RTF-Dateien (*.rtf) sind zugelassen!")});
    chosen = txt;
    Click("btnBerichtDatei");
    // The row carries the bare file name without its folder, and the refused file has left no row.
    EXPECT_EQ(Rows(), (QStringList{S("Kurzergebnisse/0"), S("anhang.txt/0")}));

    // "Löschen" asks first.
    prompt.Answer(mrYes);
    Click("btnBerichtClear");
    // Looks at the last text because the list still holds the refusal of the wrong file type.
    EXPECT_EQ(prompt.AskedTexts().last(), S("Soll die ganze Berichtauswahl wirklich gelöscht werden?"));
    EXPECT_TRUE(Rows().isEmpty());

    // A look at the page.
    seite->resize(1100, 600);
    // The selection has just been emptied, so one row is added for the picture. Nothing is
    // asserted about the image.
    DoubleClick(S("Kurzergebnisse"));
    seite->srcList->expandAll();
    seite->grab().save(QDir::tempPath() + S("/trv-bericht-seite.png"));
}

// Saves a selection of two rows, loads it again under both answers, and then tries an entry whose
// file is gone.
TEST_F(BerichtSeiteTest, SavedSelectionsComeBackThroughThePage)
{
    Show(OpenFixture("wohnhaus.prj"));
    Clear();
    DoubleClick(S("Inhaltsverzeichnis"));
    DoubleClick(S("Kurzergebnisse"));
    QDir().mkpath(AppPaths().SelPath);
    // The hook returns a path without extension; the page has to add ".sel", and the box has to
    // show the bare name "meine".
    seite->ChooseSpeichern = [] { return AppPaths().SelPath + S("meine"); };
    Click("btnBerichtSave");
    ASSERT_TRUE(QFileInfo::exists(AppPaths().SelPath + S("meine.sel")));
    EXPECT_GE(seite->cbAuswahl->findText(S("meine")), 0);

    // The saved list's load button asks while the grid shows rows; No keeps them.
    seite->cbAuswahl->setCurrentIndex(seite->cbAuswahl->findText(S("meine")));
    prompt.Answer(mrNo);
    Click("btnAuswahlLaden");
    EXPECT_EQ(prompt.AskedTexts().last(), S("Berichtauswahl \"meine\" laden?"));
    // The saved list equals the two rows in the grid, so the same rows after Yes mean that loading
    // replaces them; appending would give four.
    const QStringList before = Rows();
    prompt.Answer(mrYes);
    Click("btnAuswahlLaden");
    EXPECT_EQ(Rows(), before);
    // An entry whose file went meanwhile does nothing.
    QFile::remove(AppPaths().SelPath + S("meine.sel"));
    // Cleared first, so that an empty list afterwards can speak for this one click.
    prompt.Clear();
    Click("btnAuswahlLaden");
    EXPECT_TRUE(prompt.AskedTexts().isEmpty());

    // "als Vorgabe speichern": leaving the page writes the default into the user's folder.
    seite->cbVorgabe->setChecked(true);
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    EXPECT_TRUE(QFileInfo::exists(AppPaths().UserConfigPath + S("bervor3.sel")));
    // The tick serves for one leaving of the page: the box is unchecked once the default has been
    // written.
    EXPECT_FALSE(seite->cbVorgabe->isChecked());
}

TEST_F(BerichtSeiteTest, ANonResidentialProjectListsItsFormsOnly)
{
    // A window of another class would make the cast yield null, which the first check in Show
    // reports.
    Show(dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjNWG)));
    // Lets events still pending from creating the window run before the tree is read.
    QApplication::processEvents();
    const QStringList forms = Children("Formulare");
    EXPECT_TRUE(forms.contains(S("Inhaltsverzeichnis")));
    EXPECT_TRUE(forms.contains(S("Kurzergebnisse")));
    EXPECT_FALSE(forms.contains(S("Gebäudeheizlast")));  // valid for residential buildings only
    EXPECT_TRUE(Children("Varianten").isEmpty());
}

// Works without activating the report page, since both commands sit on the ribbon of the main
// window.
TEST_F(BerichtSeiteTest, UserVariablesAndTheTextModuleCatalogueFromTheRibbon)
{
    p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    // Two lines of the form name=value;unit. The second one becomes row 1 of the dialog's grid,
    // with "0,2" in column 2.
    projekt.FieldByName(S("Variablen")).SetAsString(S("Aktenzeichen=A-17;\r\nDicke=0,2;m"));
    projekt.Post();
    // Reset after the test's own change, so the flag found set later comes from accepting the
    // dialog.
    p->Dokument().SetModified(false);
    QString file;
    WhenModalOf<TfrmBVariablen>([&file](TfrmBVariablen* d) {
        file = d->VorgabeDatei;
        d->Grid->item(1, 2)->setText(S("0,3"));
        d->accept();
    });
    main->Ribbon()->Action(S("btnPrjBenutzervariablen"))->trigger();
    EXPECT_EQ(file, AppPaths().UserConfigPath + S("bvvor3.adb"));
    const QStringList lines = projekt.FieldByName(S("Variablen")).AsString().split(S("\r\n"));
    // Two lines went in and twenty come out. split keeps empty parts, so twenty parts mean
    // nineteen line breaks.
    EXPECT_EQ(lines.size(), 20);
    // Editing the value cell must leave the name and the unit of the line as they were.
    EXPECT_EQ(lines.value(1), S("Dicke=0,3;m"));
    EXPECT_TRUE(p->Dokument().Modified());

    main->Ribbon()->Action(S("btnDBText"))->trigger();
    TfrmBausteinDB* window = main->findChild<TfrmBausteinDB*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    main->Ribbon()->Action(S("btnDBText"))->trigger();
    // The second trigger has to bring back the existing window; a count of 2 would mean that it
    // opened another one.
    EXPECT_EQ(main->findChildren<TfrmBausteinDB*>().size(), 1);
    window->close();
}

// Checks that the catalogue window comes up with its table positioned on the entry named in the
// selected row, once by the button and once by the menu entry.
TEST_F(BerichtSeiteTest, EditingAChartOrTableRowOpensItsCatalogueAtThatEntry)
{
    // A catalogue of its own with a chart and a table of invented names.
    TDataFolders f;
    f.DBPath = Root() + S("kat/db/");
    f.StandardPath = Root() + S("kat/res/");
    f.PLZPath = f.StandardPath;
    f.ArchivPath = Root() + S("kat/archiv/");
    f.TxtPath = Root() + S("kat/txt/");
    // Both files are empty and have to exist before Open is called on these folders. PLZPath is
    // the same folder as StandardPath, so they lie side by side.
    WriteFile(f.StandardPath + TData::CatalogueFileName, {});
    WriteFile(f.PLZPath + TData::PLZFileName, {});
    QDir().mkpath(f.TxtPath);
    TData katalog;
    katalog.Open(f);
    // Each table gets two entries with the wanted one second, so an opening that merely stays on
    // the first entry cannot pass.
    for (TMemTable* t : {&katalog.GrafikTabelle, &katalog.TabellenTabelle})
        for (const QString& name : {S("Erster Eintrag"), t == &katalog.GrafikTabelle ? S("Testgrafik") : S("Testtabelle")}) {
            t->Append();
            t->FieldByName(S("Bezeichnung")).SetAsString(name);
            for (const char* flag : {"WG18599Valid", "SValid", "VValid"})
                t->FieldByName(S(flag)).SetValue(true);
            t->Post();
        }
    // Puts both cursors on "Erster Eintrag"; the later check on "Bezeichnung" then shows that the
    // page moved the cursor.
    katalog.GrafikTabelle.First();
    katalog.TabellenTabelle.First();
    // Replaces the catalogue from SetUp before the project is opened, and main now depends on a
    // local object of this test.
    main->SetCatalogue(&katalog);
    Show(OpenFixture("wohnhaus.prj"));
    Clear();
    seite->BuildBausteinTree();
    ASSERT_TRUE(Children("Grafiken").contains(S("Testgrafik")));

    const struct {
        const char* group;
        const char* entry;
        const char* how;  // the button, or the grid's menu entry
    } cases[] = {{"Grafiken", "Testgrafik", "btnBerichtBearbeiten"}, {"Tabellen", "Testtabelle", "Text bearbeiten ..."}};
    for (const auto& c : cases) {
        Clear();
        // Searches within the named group rather than by caption alone, so a block of the same
        // name elsewhere in the tree cannot be hit.
        QTreeWidgetItem* group = nullptr;
        for (int i = 0; i < seite->srcList->topLevelItemCount(); ++i)
            if (seite->srcList->topLevelItem(i)->text(0) == S(c.group))
                group = seite->srcList->topLevelItem(i);
        ASSERT_NE(group, nullptr);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->text(0) == S(c.entry))
                Q_EMIT seite->srcList->itemDoubleClicked(group->child(i), 0);
        ASSERT_EQ(Rows().size(), 1);
        Select({0});
        // Emptied before opening, so the search for "nicht zur Verfügung" sees just the messages
        // of this case.
        lines.clear();
        // A name beginning with "btn" is an object name to click; other texts are captions of an
        // action, triggered without opening the menu.
        if (QLatin1String(c.how).startsWith(QLatin1String("btn"))) {
            Click(c.how);
        } else {
            QAction* entry = nullptr;
            for (QAction* a : seite->findChildren<QAction*>())
                if (a->text() == S(c.how))
                    entry = a;
            ASSERT_NE(entry, nullptr);
            entry->trigger();
        }
        const bool chart = QLatin1String(c.group) == QLatin1String("Grafiken");
        // Both branches are cast to QWidget*, because the conditional operator needs one common
        // type for the two window classes.
        QWidget* window = chart ? static_cast<QWidget*>(main->findChild<TfrmGrafikDB*>())
                                : static_cast<QWidget*>(main->findChild<TfrmTabellenDB*>());
        ASSERT_NE(window, nullptr) << c.group;
        EXPECT_TRUE(window->isVisible());
        TMemTable& t = chart ? katalog.GrafikTabelle : katalog.TabellenTabelle;
        EXPECT_EQ(t.FieldByName(S("Bezeichnung")).AsString(), S(c.entry)) << c.group;
        EXPECT_TRUE(lines.filter(S("nicht zur Verfügung")).isEmpty());
        window->close();
        // processEvents alone does not handle deferred deletes posted at this level, so they are
        // sent explicitly; a window that deletes itself on closing is gone before the next case
        // looks for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // katalog ends with this function, before TearDown runs, so the main window has to be closed
    // here already.
    CloseMainQuietly(main);
}

}  // namespace
