// The building-model and photo-survey imports through the real main window: the ribbon
// entries, the selection tree, the summary and the tables of the new project.

#include "../../project/ui/ProjektFensterSupport.h"

#include "exchange/SkizzarClient.h"
#include "exchange/ui/ImportAuswahl.h"
#include "exchange/ui/SkizzarClient.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Ribbon.h"
#include "platform/os/Settings.h"
#include "platform/widgets/TreeModel.h"
#include "project/Kontakte.h"
#include "project/ui/SelectName.h"

#include <QAction>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Runs import commands as a user would: a test sets one of the project window's Choose...
// callbacks in place of the file dialog, then Import triggers the ribbon action and hands the
// selection form to a callback. Results are read from the scripted prompt and the document's
// tables. A callback has to close the form with btnOK or btnAbbruch, since the command waits for
// the modal form.
class SkizzarImportFenster : public TMainWindowTest {
protected:
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    // Returns the target path whether or not the copy succeeded. QFile::copy does not overwrite,
    // so an existing file of that name stays as it is.
    QString Copy(const char* name)
    {
        const QString target = Root() + QString::fromUtf8(name);
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "skizzar/") + QString::fromUtf8(name), target);
        return target;
    }
    // Lists the names in row order, duplicates included, so two lists compare equal if names and
    // order are both unchanged.
    QStringList Names(TMemTable& t)
    {
        QStringList list;
        for (const TRowRef& r : t.Rows(rsAllRows))
            list << r.AsString(r.FieldIndex(S("Bauteilname")));
        return list;
    }
    // Runs the command; act sees the tree form once it is shown.
    void Import(const char* command, std::function<void(TfrmImportAuswahl*)> act)
    {
        // Reset for each command, so that an import refused before the form appears leaves it
        // false even when an earlier one in the same test showed the form.
        formShown = false;
        // Has to be registered before the trigger: the action does not return while the modal form
        // is open, so nothing after it could operate the form.
        WhenModalOf<TfrmImportAuswahl>([this, act](TfrmImportAuswahl* form) {
            formShown = true;
            act(form);
        });
        Action(command)->trigger();
        QCoreApplication::processEvents();
    }
    bool formShown = false;
};

TEST_F(SkizzarImportFenster, AModelImportsIntoANewProjectAndAReimportMarksWhatExists)
{
    QStringList lines;
    SetMOutSink([&lines](int, const QString& line) { lines << line; });
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TPrjTables2& set = *doc.PrjTabellen[0];
    const QString file = Copy("haus.xml");
    // Lies beside the model under the same base name; the import is expected to enter its absolute
    // path in the project, where the CAD client window later finds it.
    const QString cad = Copy("haus.cad");
    // The callback refers to the local string, which must therefore live as long as imports can
    // ask for it.
    p->ChooseSkizzarFile = [&file] { return file; };
    // A new project may already count as modified; clearing the flag ties the later check to the
    // import.
    doc.SetModified(false);
    const int undoBefore = doc.UndoStack.Pointer();

    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) {
        EXPECT_EQ(form->windowTitle(), S("Import Auswahl"));
        EXPECT_TRUE(form->cbReplace->isVisibleTo(form));
        EXPECT_FALSE(form->cbRoomImport->isVisibleTo(form)) << "rooms only in a non-residential project";
        EXPECT_TRUE(form->cbUseRefNr->isChecked());
        TTreeModel& model = form->Model();
        ASSERT_EQ(model.rowCount(), 2) << "two zones of the residential part; one without faces";
        EXPECT_EQ(model.Text(model.index(0, 0)), S("Zone: Wohnen"));
        EXPECT_FALSE(form->IsExisting(model.index(0, 0)));
        form->btnOK->click();
    });
    ASSERT_TRUE(formShown);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().caption, S("Hinweis"));
    EXPECT_EQ(prompt.Asked().last().text,
              S("Es wurden 2 neue Zonen, 5 neue Bauteile und 2 neue Fenster angelegt.\n"
                "Es wurden 3 neue Bauteilaufbauten und 2 neue Fensteraufbauten eingetragen."));
    EXPECT_TRUE(lines.join(QLatin1Char('|')).contains(S("Die Zone \"Praxis\" ist als Nichtwohngebäude definiert")));
    EXPECT_EQ(set.FensterTabelle.RecordCount(), 2) << "the display table shows what the twins wrote";
    EXPECT_TRUE(Names(set.FlaechenTabelle).contains(S("Außenwand SO EG (Ref.-Nr. 12)")));
    EXPECT_EQ(doc.PTabellen->ProjektTabelle2.FieldByName(S("SkizzarFileName")).AsString(), QFileInfo(cad).absoluteFilePath());
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(doc.UndoStack.Pointer(), undoBefore + 1) << "the whole import is one undo step";

    // Again, without replacing: the entries show as existing and nothing is added.
    prompt.Clear();
    // The second ribbon entry must run the same import as btnImportSkizzar, with the same file
    // still chosen.
    Import("btnImportSkizzar2", [](TfrmImportAuswahl* form) {
        TTreeModel& model = form->Model();
        const QModelIndex zone = model.index(0, 0);
        EXPECT_TRUE(form->IsExisting(zone));
        // The first element below the zone: existing entries are marked on both levels of the
        // tree, not just for zones.
        EXPECT_TRUE(form->IsExisting(model.index(0, 0, zone)));
        form->cbReplace->setChecked(false);
        form->btnOK->click();
    });
    ASSERT_TRUE(formShown);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_TRUE(prompt.Asked().last().text.startsWith(S("Es wurden 0 neue Zonen, 0 neue Bauteile und 0 neue Fenster")));
    // Still the 5 elements of the first import; a reimport that failed to match them would have
    // left 10.
    EXPECT_EQ(set.FlaechenTabelle.RecordCount(), 5);

    // The reduced model with delete-unused removes the roof; undo brings it back.
    const QString reduced = Copy("haus_ohne_dach.xml");
    p->ChooseSkizzarFile = [&reduced] { return reduced; };
    prompt.Clear();
    // The form is confirmed untouched, so this also relies on deleting unused elements being
    // preset.
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    ASSERT_FALSE(prompt.Asked().isEmpty());
    // Compares just the end, because the counts of new entries come first in the same message.
    EXPECT_TRUE(prompt.Asked().last().text.endsWith(
        S("Es wurden 1 Bauteile und 0 Fenster gelöscht, weil die Bauteile im Import nicht mehr vorhanden waren.")));
    EXPECT_FALSE(Names(set.FlaechenTabelle).contains(S("Decke gg. Dachraum Obergeschoss")));
    // One undo is enough because an import forms a single step.
    Action("btnUndo")->trigger();
    EXPECT_TRUE(Names(doc.PrjTabellen[0]->FlaechenTabelle).contains(S("Decke gg. Dachraum Obergeschoss")));

    // "Abbruch" changes nothing.
    TPrjTables2& now = *doc.PrjTabellen[0];
    const QStringList before = Names(now.FlaechenTabelle);
    prompt.Clear();
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) {
        // click() acts like the user and fires the handlers, which must disable cbReplace.
        // Cancelling afterwards has to discard this choice too.
        form->cbDeleteFaces->click();
        EXPECT_FALSE(form->cbReplace->isEnabled());
        form->btnAbbruch->click();
    });
    ASSERT_TRUE(formShown);
    // A cancelled import shows no summary either.
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(Names(now.FlaechenTabelle), before);
}

// Three refusals that must all come before the selection form. The callbacks still click btnOK, so
// that a form appearing by mistake is closed and reported through formShown instead of blocking
// the test.
TEST_F(SkizzarImportFenster, HostileFilesAndProjectsWithVariantsAreRefused)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    const QString hostile = Copy("entitaet.xml");
    p->ChooseSkizzarFile = [&hostile] { return hostile; };
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    EXPECT_FALSE(formShown);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().caption, S("Fehler"));
    // The text has the form of an entry in a Unix passwd file. A zone of that name would mean that
    // an entity had pulled a file from the system into the project.
    EXPECT_FALSE(doc.PrjTabellen[0]->ZonenTabelle.Locate(S("Bezeichnung"), S("root:x:0:0")));

    const QString notModel = Root() + S("fremd.xml");
    {
        QFile f(notModel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Well-formed XML that names another product: the refusal has to come from looking at the
        // content, not from a parse error.
        f.write("<?xml version=\"1.0\"?><Model><Creator Product=\"Anderes Programm\"/></Model>");
    }
    p->ChooseSkizzarFile = [&notModel] { return notModel; };
    prompt.Clear();
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    EXPECT_FALSE(formShown);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Die Datei ist keine gültige Skizzar-Datei!")});

    // The foreign file is still the chosen one, yet the message is expected to speak of variants,
    // so the variant check has to take precedence over the file check.
    doc.VariantenListe << S("Variante 1");
    prompt.Clear();
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    EXPECT_FALSE(formShown);
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{S("Das Importieren von QIV S-Kizzar bei existierenden Varianten ist nicht mehr möglich.")});
    // Just the name was added, without tables for the variant, so it is taken out again before the
    // project is closed.
    doc.VariantenListe.removeLast();
}

TEST_F(SkizzarImportFenster, ThePhotoSurveyImportsFromBothRibbonEntries)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    const QString file = Root() + S("foto.xml");
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "snapvera/foto.xml"), file);
    p->ChooseFotoFile = [&file] { return file; };
    Import("btnImportFoto", [](TfrmImportAuswahl* form) {
        EXPECT_TRUE(form->cbReplace->isVisibleTo(form));
        // The photo survey uses the same form as the building model but without the segmentation
        // option.
        EXPECT_FALSE(form->cbSegmentation->isVisibleTo(form));
        TTreeModel& model = form->Model();
        ASSERT_EQ(model.rowCount(), 3);
        EXPECT_EQ(model.Text(model.index(0, 0)), S("Zone: Erdgeschoss"));
        EXPECT_TRUE(form->IsExisting(model.index(0, 0))) << "zone 2 is the project's zone 5";
        form->btnOK->click();
    });
    ASSERT_TRUE(formShown);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    // The tree has 3 entries at the top but only 1 zone is new: entries matched to zones of the
    // project are not counted.
    EXPECT_EQ(prompt.Asked().last().text, S("Es wurden 1 neue Zonen, 5 neue Bauteile und 1 neue Fenster angelegt."));
    EXPECT_EQ(Names(doc.PrjTabellen[0]->FensterTabelle), QStringList{S("Fenster Küche")});
    EXPECT_TRUE(doc.Modified());

    prompt.Clear();
    // Cancelling the second entry shows that it opens the same form and, as no message follows,
    // that it ends without a summary.
    Import("btnImportFoto2", [](TfrmImportAuswahl* form) { form->btnAbbruch->click(); });
    ASSERT_TRUE(formShown);
    EXPECT_TRUE(prompt.Asked().isEmpty());

    // The survey chosen here was imported successfully above, so the variant alone can cause this
    // refusal.
    doc.VariantenListe << S("Variante 1");
    prompt.Clear();
    Import("btnImportFoto", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    EXPECT_FALSE(formShown);
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{S("Das Importieren von QIV Snapvera bei existierenden Varianten ist nicht mehr möglich.")});
    doc.VariantenListe.removeLast();
}

// A survey written with decimal points: the import shows its one message and the command ends
// cleanly (a second error once escaped it); the project stays usable.
TEST_F(SkizzarImportFenster, APhotoSurveyWithDecimalPointsShowsOneMessageAndTheCommandEnds)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    QFile source(QStringLiteral(TRV_FIXTURE_DIR "snapvera/foto.xml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString file = Root() + S("punkt.xml");
    QFile target(file);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    // The fixture writes decimal commas; replacing the bytes with their quotes turns "12,5" into
    // "12.5" and leaves other text alone.
    target.write(source.readAll().replace("=\"12,5\"", "=\"12.5\"").replace("=\"1,5\"", "=\"1.5\""));
    // Flushes the file before the import reads it; the object itself lives on until the end of the
    // test.
    target.close();
    p->ChooseFotoFile = [&file] { return file; };
    prompt.Clear();
    Import("btnImportFoto", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    // The file is not turned away at the start: the tree still appears, and the error is the one
    // message of the whole command.
    ASSERT_TRUE(formShown);
    ASSERT_EQ(prompt.Asked().size(), 1) << prompt.AskedTexts().join(S("|")).toStdString();
    EXPECT_EQ(prompt.Asked()[0].caption, S("Fehler"));
    // A table left in edit or insert state would keep a half-filled record, which the next post
    // would try to store. All tables must be back in browse state after the error.
    for (TMemTable* t : {&doc.PrjTabellen[0]->CalcZonenTabelle, &doc.PrjTabellen[0]->CalcFlaechenTabelle,
                         &doc.PrjTabellen[0]->CalcFensterTabelle, &doc.PTabellen->ProjektTabelle})
        EXPECT_EQ(t->State(), dsBrowse) << t->Name().toStdString();
    EXPECT_NO_THROW(doc.PostAllTables());
}

TEST_F(SkizzarImportFenster, TheThermalBridgeListImportsIntoTheActiveVariantOnceThereAreElements)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    const QString file = Root() + S("liste.xml");
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "ostravindel/liste.xml"), file);
    p->ChooseOstravinFile = [&file] { return file; };
    Import("btnImportOstravin", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    // Without elements the command stops before the form, whatever the list contains.
    EXPECT_FALSE(formShown);
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{S("Das Importieren von Wärmebrücken-Dateien ist erst möglich, wenn Bauteile eingegeben wurden.")});

    // Test data: one element, from the photo survey.
    const QString foto = Root() + S("foto.xml");
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "snapvera/foto.xml"), foto);
    p->ChooseFotoFile = [&foto] { return foto; };
    Import("btnImportFoto", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    // The precondition for the second attempt; without elements it would be refused again and the
    // checks below would say nothing about the list.
    ASSERT_FALSE(doc.PrjTabellen[0]->FlaechenTabelle.IsEmpty());

    prompt.Clear();
    Import("btnImportOstravin2", [](TfrmImportAuswahl* form) {
        // The shared selection form gets a caption of its own for this import, as the box here
        // refers to thermal bridges instead of elements.
        EXPECT_EQ(form->cbDeleteFaces->text(), S("Bestehende Wärmebrücken komplett löschen"));
        EXPECT_EQ(form->Model().rowCount(), 3);
        // The column otherwise used for the usage shows a figure here, with a decimal point and
        // three places.
        EXPECT_EQ(form->Model().Text(form->Model().index(0, 0), TfrmImportAuswahl::colNutzung), S("0.050"));
        form->btnOK->click();
    });
    ASSERT_TRUE(formShown);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().caption, S("Information"));
    EXPECT_EQ(prompt.Asked().last().text,
              S("Es wurden 3 neue Wärmebrücken angelegt.\r\nEs wurden keine bestehenden Wärmebrücken geändert."));
    EXPECT_EQ(doc.PrjTabellen[0]->WbrueckenTabelle.RecordCount(), 3);
}

// The CAD application's stand-in: ready at once, records the selections.
class TCadStandIn : public ICadClient {
public:
    // Refers to the test's own list, which has to outlive every client the factory makes.
    explicit TCadStandIn(QList<int>& selected) : m_selected(selected) {}
    bool Start() override { return true; }
    // Answers 1 to the first question, so opening the window involves no waiting for readiness.
    int Status() override { return 1; }
    bool Connect() override { return true; }
    bool LoadProject(const QString&) override { return true; }
    void SelectElement(int refNr) override { m_selected << refNr; }
    void CloseProject() override {}
    void Disconnect() override {}

private:
    QList<int>& m_selected;
};

TEST_F(SkizzarImportFenster, TheCadClientWindowOpensOnceAndTheElementGridSelectsInIt)
{
    QList<int> selected;
    SetCadClientFactory([&selected] { return std::make_unique<TCadStandIn>(selected); });
    // The destructor resets the factory even if an ASSERT leaves the test early. Declared after
    // selected, it runs before the list captured by the factory is destroyed.
    struct TOhne {
        ~TOhne() { SetCadClientFactory({}); }
    } ohne;
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    const QString file = Copy("haus.xml");
    const QString cad = Copy("haus.cad");
    p->ChooseSkizzarFile = [&file] { return file; };
    // Needed for two things: it fills the element table and enters the path of haus.cad, with
    // which the client window then opens.
    Import("btnImportSkizzar", [](TfrmImportAuswahl* form) { form->btnOK->click(); });
    ASSERT_TRUE(formShown);

    prompt.Clear();
    Action("btnSkizzar")->trigger();
    // Found as a child of the project window; the checks for a single window below count the same
    // children.
    auto* client = p->findChild<TfrmSkizzarClient*>();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->isVisible());
    EXPECT_EQ(client->edtSkizzarFile->text(), QFileInfo(cad).absoluteFilePath());
    // Selections are dropped until a project is open, so the connection has to precede the clicks
    // in the grid.
    client->btnSkizzarConnect->click();
    EXPECT_TRUE(client->ProjectOpen());

    TMemTable& flaechen = doc.PrjTabellen[0]->FlaechenTabelle;
    // Locate makes this row the table's current record, and that decides which element is
    // selected. Both clicks below pass index (0, 0), yet the first yields 12 and the second 0.
    ASSERT_TRUE(flaechen.Locate(S("Bauteilname"), S("Außenwand SO EG (Ref.-Nr. 12)")));
    TDBGrid* grid = p->Grid(S("gridFlaechenDBTableView"));
    ASSERT_NE(grid, nullptr);
    // Emits the grid's signal directly, so neither a mouse event nor the row's position on screen
    // matters.
    Q_EMIT grid->clicked(grid->model()->index(0, 0));
    EXPECT_EQ(selected, QList<int>{12});
    ASSERT_TRUE(flaechen.Locate(S("Bauteilname"), S("Außenwand W")));
    Q_EMIT grid->clicked(grid->model()->index(0, 0));
    EXPECT_EQ(selected, (QList<int>{12, 0})) << "a row without reference number passes 0";

    // The second trigger must leave the open window alone: it shows the message and adds no
    // further child.
    Action("btnSkizzar")->trigger();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Skizzar kann nur einmal geöffnet werden.")});
    EXPECT_EQ(p->findChildren<TfrmSkizzarClient*>().size(), 1);

    client->btnSkizzarDisconnect->click();
    // The window is deleted through a deferred event. Sending it here removes the object before
    // the children are counted; otherwise the closed window could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p->findChildren<TfrmSkizzarClient*>().isEmpty());
    Action("btnSkizzar")->trigger();
    EXPECT_EQ(p->findChildren<TfrmSkizzarClient*>().size(), 1) << "after closing, a new window opens";
}

TEST_F(SkizzarImportFenster, AContactOfAFixtureVCardFillsTheClientFieldsAndAnEmptyOneSaysSo)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    // Deliberately not const: the source refers to this string, so assigning another path below
    // switches the address file without a new callback.
    QString vcf = QStringLiteral(TRV_FIXTURE_DIR "kontakte/adressen.vcf");
    p->KontaktQuelle = [&vcf] { return std::make_unique<TVCardKontaktQuelle>(vcf); };
    Settings().SetValue(eixOutlook, true);
    // Registered before CallOutlook, which does not return until the chooser is closed.
    WhenModalOf<TfrmSelectOutlookName>([](TfrmSelectOutlookName* chooser) {
        EXPECT_EQ(chooser->ListBox->count(), 2);
        // Looks the entry up by its full text, so the order of the 2 contacts in the list does not
        // matter.
        const QList<QListWidgetItem*> found = chooser->ListBox->findItems(S("Muster, Erika"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser->ListBox->setCurrentItem(found.first());
        chooser->accept();
    });
    p->CallOutlook();
    TMemTable& prj = p->Dokument().PTabellen->ProjektTabelle;
    EXPECT_EQ(prj.FieldByName(S("BHName")).AsString(), S("Muster"));
    EXPECT_EQ(prj.FieldByName(S("BHBüro")).AsString(), S("Planungsbüro Muster"));
    EXPECT_EQ(prj.FieldByName(S("BHStraße")).AsString(), S("Lindenweg 4"));

    vcf = QStringLiteral(TRV_FIXTURE_DIR "kontakte/leer.vcf");
    prompt.Clear();
    p->CallOutlook();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("In den Kontakten wurde keine Adresse gefunden.")});
    // An empty address file must leave the fields filled by the first contact untouched.
    EXPECT_EQ(prj.FieldByName(S("BHName")).AsString(), S("Muster"));
    // Switches the setting off again, as it is held outside the project and would outlast it.
    Settings().SetValue(eixOutlook, false);
}

}  // namespace
