// The room sketch reached as a user reaches it: the rooms page of a non-residential project,
// "Geometrie" on the room, a room in the drawing, closing, posting, and the rows that follow.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "../../project/ui/ProjektFensterSupport.h"
#include "../RoomSketchFixture.h"
#include "../cad/ui/EditInput.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "zones/cad/ui/QorCadBoxWidget.h"
#include "zones/cad/ui/QorFrmFenestration.h"
#include "zones/cad/ui/QorGetRectWH.h"
#include "zones/cad/ui/SetFenProperties.h"
#include "zones/ui/RoomCAD.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Drives the room sketch through the main window and compares what the user sees with the rows
// left in the project's tables. A test opens a private copy of the project, switches to the rooms
// page, adds a room and runs the sketch action on it. The sketch form and its dialogs are modal,
// so the steps inside them are queued on zero timers before the call that opens the window. The
// tests share the current row of the rooms table: the sketch writes into that row, and element and
// window rows are checked after the row has been posted, by the page change or by the test itself.
class RoomCADFenster : public TMainWindowTest {
protected:
    // The main window gets just the raw pointer, so the fixture has to keep the factory alive
    // while projects are opened.
    std::unique_ptr<TProjektFactory> factory;

    void SetUp() override
    {
        // The base set-up goes first because the lines below already use main.
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
    }
    TfrmProjekt* Open()
    {
        const QString file = Root() + QStringLiteral("Schule.prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/schule.prj"), file);
        // QFile::copy carries the permissions over, so a read-only fixture would give a read-only
        // copy. The owner rights make the project writable for the test.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The cast gives null when opening failed or returned another kind of form, which is why
        // the callers assert on the result before using it.
        return dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    }
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[0]; }
    static int Owned(TMemTable& t, int room)
    {
        // A row counts when it both refers to the room and carries the IsOwnedByRoom flag. A row
        // that merely names the room is left out. The element and the window table have both
        // columns, so one helper serves the two.
        int n = 0;
        for (const TRowRef& r : t.Rows())
            if (r.Value(QStringLiteral("RoomID")).toInt() == room && r.Value(QStringLiteral("IsOwnedByRoom")).toBool())
                ++n;
        return n;
    }
    // Runs "Geometrie" on the rooms page and acts on the form while it is shown.
    void Sketch(std::function<void(TfrmRoomCAD&)> act)
    {
        // Tells a form that was really worked on from an action that opened nothing. Without it,
        // the checks inside act could be skipped unnoticed.
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TfrmRoomCAD*>(QApplication::activeModalWidget());
            if (!form)
                return;
            shown = true;
            act(*form);
            // Ends the form's modal loop, without which the trigger below would not return. A
            // failed ASSERT inside act leaves just that lambda, so the form is closed even then.
            form->Action(QStringLiteral("actBeenden"))->trigger();
        });
        // Blocks until the form is closed. The timer above fires inside the form's own event loop,
        // so it has to be queued before this line.
        main->Ribbon()->Action(QStringLiteral("btnPrjGeometrie"))->trigger();
        EXPECT_TRUE(shown);
    }
    // "Rechteck zeichnen" with its size typed into the dialog, in metres; returns the room's
    // area as the form shows it.
    static QString DrawRectangle(TfrmRoomCAD& form, const QString& width, const QString& depth)
    {
        // Queued before the action because the size dialog blocks it. The two texts are captured
        // by value, so the callback holds its own copies.
        QTimer::singleShot(0, [width, depth] {
            auto* dialog = qobject_cast<TfrmQorGetRectWH*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            enter(dialog->enhMWidth, width);
            enter(dialog->enhMHeight, depth);
            dialog->btnOK->click();
        });
        form.Action(QStringLiteral("actDrawRect"))->trigger();
        // Read after trigger() has returned, when the dialog is already accepted. For 6 by 5
        // metres the text is "30,00 m²".
        return form.lblRoomArea->text();
    }
    // A new room of the project's first zone on the rooms page.
    static int AppendRoom(TfrmProjekt& p, const QString& name)
    {
        TMemTable& rooms = Set(p).RoomTabelle;
        rooms.Append();
        rooms.FieldByName(QStringLiteral("Bauteilname")).SetValue(name);
        // Takes the zone from the current row of the zone table without searching, so the cursor
        // there must stand on the wanted zone.
        const QVariant zone = Set(p).ZonenTabelle.FieldByName(QStringLiteral("ID")).Value();
        rooms.FieldByName(QStringLiteral("Zone")).SetValue(zone);
        rooms.Post();
        // The ID is read after Post, and the cursor stays on the new room. Callers rely on that
        // when they edit or sketch the room without locating it first.
        return rooms.FieldByName(QStringLiteral("ID")).AsInteger();
    }
};

// Follows one room from an empty row through sketching, posting and reopening to deletion. The
// wall with index 2 is the thread: it gets the window in the sketch, and its ID in the saved text
// leads to the element row and to the window row that refers to it.
TEST_F(RoomCADFenster, ARoomSketchedOnTheRoomsPageBecomesElementAndWindowRows)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& rooms = Set(*p).RoomTabelle;
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    rooms.Append();
    rooms.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("Büro"));
    rooms.FieldByName(QStringLiteral("Zone")).SetValue(Set(*p).ZonenTabelle.FieldByName(QStringLiteral("ID")).Value());
    rooms.FieldByName(QStringLiteral("UseConstructions")).SetValue(true);
    // A factor of 2 must not multiply the rows: the counts below stay at six elements and one
    // window.
    rooms.FieldByName(QStringLiteral("Faktor")).SetValue(2);
    rooms.Post();
    // Kept as a plain number because the cursor moves later and the last checks run after the room
    // row is gone.
    const int room = rooms.FieldByName(QStringLiteral("ID")).AsInteger();
    // The project brings elements of its own, so the new ones are checked as a difference.
    const int elementsBefore = Set(*p).FlaechenTabelle.RecordCount();

    // The walls and the window start with ID 0. The IDs that match table rows are read back from
    // the room's text after posting.
    TRoomSketchIds none;
    for (int& w : none.Walls)
        w = 0;
    none.Window = 0;
    Sketch([&](TfrmRoomCAD& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("CAD Raum/Raumgruppe"));
        EXPECT_TRUE(form.Action(QStringLiteral("actDrawPolygon"))->isChecked());
        // Set before drawing. The wall height of 2.5 m also enters the sill height expected for
        // the window further down.
        form.edtRoomHeight->setValue(2.5);
        DrawSampleRoom(form.CadBoxWidget()->CadBox(), false, none);
        // The sample room is drawn straight into the box and not through the form's actions, so
        // the test refreshes the list itself before counting its entries.
        form.RefreshElementList();
        EXPECT_EQ(form.cxImageComboBoxElements->count(), 7);
        // The south wall's window, placed in the wall's editor from the wall's menu.
        QTimer::singleShot(0, [] {
            auto* editor = qobject_cast<TfrmQorFenestration*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            TQorFensterEditor& e = editor->Editor();
            // Positions are in millimetres and Y grows downwards, so the window is measured from
            // the wall's left edge and top. It spans 500 to 1700 across and 800 to 1800 down. In a
            // wall of 2500 that leaves 2500 - 1800 = 700 below it, which the window row must show
            // as hBr 0.7, with X2 1.7 and HFe 1.0.
            const TBMMPoint bl = e.WallMMBottomLeft(), tr = e.WallMMTopRight();
            const int x1 = bl.X + 500, x2 = bl.X + 1700, y1 = tr.Y + 800, y2 = tr.Y + 1800;
            // The corners run from top left through top right and bottom right to bottom left. The
            // drawn rectangle is then handed to the editor as a window before OK is clicked.
            e.AdoptWindow(editor->cadboxFen->CadBox().DrawRectangle(BMMPoint(x1, y1), BMMPoint(x2, y1),
                                                                    BMMPoint(x2, y2), BMMPoint(x1, y2)));
            editor->btnOK->click();
        });
        // This polygon hides the outer room, which is the row's ID. Index 2 of its lines is the
        // same wall as Walls[2] in the text read after posting.
        TQorPolygon* room = form.CadBoxWidget()->CadBox().ScrollBox().Polygon(0);
        TQorGLine* south = room->GetLineByIdx(2);
        // Calls the handler behind the menu entry directly. It returns once the editor queued
        // above has been closed, so the list can be counted on the next line.
        room->OnWindowAdd(room, south);
        EXPECT_EQ(form.cxImageComboBoxElements->count(), 8);
        // "neuer Raum" answered No keeps the room.
        prompt.Answer(mrNo);
        // The question is asked inside this call, so its answer had to be queued before.
        form.Action(QStringLiteral("actNewRoom"))->trigger();
        EXPECT_EQ(form.CadBoxWidget()->CadBox().ScrollBox().PolygonCount(), 1);
    });
    // Ending the sketch has already put the text into the row, but the row is not posted yet. The
    // Post below has to come before the table checks.
    ASSERT_FALSE(rooms.FieldByName(QStringLiteral("Geometrie")).IsNull());
    rooms.Post();

    TMemTable& elements = Set(*p).FlaechenTabelle;
    EXPECT_EQ(elements.RecordCount(), elementsBefore + 6);
    EXPECT_EQ(Owned(elements, room), 6);
    EXPECT_EQ(Owned(Set(*p).FensterTabelle, room), 1);
    // After posting, the text holds the IDs of the rows made from the sketch, and the lookups
    // below start from them.
    const TRoomTextContent text = ReadRoomText(rooms.FieldByName(QStringLiteral("Geometrie")).AsString());
    // Locate moves the table's cursor, and the field reads after it refer to that row. If it
    // failed, they would test some unrelated element.
    ASSERT_TRUE(elements.Locate(QStringLiteral("ID"), text.Walls[2].ID));
    EXPECT_DOUBLE_EQ(elements.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 20.0);
    EXPECT_EQ(elements.FieldByName(QStringLiteral("Ausrichtung")).AsInteger(), 1);
    TMemTable& windows = Set(*p).FensterTabelle;
    ASSERT_TRUE(windows.Locate(QStringLiteral("ID"), text.Fenestration[0].ID));
    // The window is tied to its wall by the wall's element ID, not by the wall's index in the
    // sketch.
    EXPECT_EQ(windows.FieldByName(QStringLiteral("BauteilNr")).AsInteger(), text.Walls[2].ID);
    EXPECT_NEAR(windows.FieldByName(QStringLiteral("hBr")).AsFloat(), 0.7, 1e-9);
    EXPECT_NEAR(windows.FieldByName(QStringLiteral("X2")).AsFloat(), 1.7, 1e-9);
    EXPECT_DOUBLE_EQ(windows.FieldByName(QStringLiteral("HFe")).AsFloat(), 1.0);

    // Reopening shows the same sketch.
    Sketch([](TfrmRoomCAD& form) {
        EXPECT_EQ(form.CadBoxWidget()->CadBox().Room().Walls.size(), 6);
        EXPECT_EQ(form.CadBoxWidget()->CadBox().Room().Fenestration.size(), 1);
    });
    rooms.Post();
    // Posting the reopened sketch must not add a second set of rows, so the count stays at six.
    EXPECT_EQ(Owned(elements, room), 6);

    // Deleting the room takes its rows along.
    ASSERT_TRUE(rooms.Locate(QStringLiteral("ID"), room));
    rooms.Delete();
    EXPECT_EQ(Owned(elements, room), 0);
    EXPECT_EQ(Owned(Set(*p).FensterTabelle, room), 0);
}

}  // namespace

namespace {

// Covers two refusals on the same room row. An unreadable text gives one message and stays as it
// was, and a locked project gives neither a message nor an edit.
TEST_F(RoomCADFenster, ALockedProjectOpensNoSketchAndAnUnreadableTextIsKept)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& rooms = Set(*p).RoomTabelle;
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    // WallNumber is there but 0, and the expected message calls the key missing: a count of zero
    // is treated like no count.
    const QString bad = QStringLiteral("[Room]\r\nHeight=2,5\r\nWallNumber=0\r\n");
    rooms.Append();
    rooms.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("Lager"));
    rooms.FieldByName(QStringLiteral("Zone")).SetValue(Set(*p).ZonenTabelle.FieldByName(QStringLiteral("ID")).Value());
    rooms.FieldByName(QStringLiteral("Geometrie")).SetValue(bad);
    rooms.Post();

    prompt.Clear();
    bool shown = false;
    // No window is expected here. Should one open all the same, the timer closes it, so the test
    // fails on the flag instead of waiting in a modal loop.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = true;
            w->close();
        }
    });
    main->Ribbon()->Action(QStringLiteral("btnPrjGeometrie"))->trigger();
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Der Schlüssel \"WallNumber\" fehlt in Sektion \"Room\"."});
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("Geometrie")).AsString(), bad);
    // Drops an edit left over from the attempt, so that the dsBrowse check at the end speaks for
    // the locked project alone.
    rooms.Cancel();

    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.Edit();
    // The room still holds the unreadable text. If the lock were looked at after reading it, the
    // earlier message would appear again, so the empty prompt list also shows the order of the two
    // checks.
    projekt.FieldByName(QStringLiteral("EAWLocked")).SetValue(true);
    projekt.Post();
    prompt.Clear();
    main->Ribbon()->Action(QStringLiteral("btnPrjGeometrie"))->trigger();
    EXPECT_TRUE(prompt.AskedTexts().isEmpty());
    EXPECT_EQ(rooms.State(), dsBrowse);
}

// Sets a value that stops the sketch against one that just costs a window. The bad height is
// answered with a prompt and no form, while the unknown wall lets the form open and leaves a
// warning in the message pane.
TEST_F(RoomCADFenster, ImpossibleValuesAreRefusedAndAWindowWithoutItsWallIsReported)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& rooms = Set(*p).RoomTabelle;
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    // A new room holding the sample room's text with one value changed.
    auto roomWith = [&](const QString& name, const QString& from, const QString& to) {
        QString text = SampleRoomText();
        // The text to change must occur exactly once. With no match the unchanged sample would be
        // tested, and with two matches more than one value would differ.
        EXPECT_EQ(text.count(from), 1) << from.toStdString();
        text.replace(from, to);
        AppendRoom(*p, name);
        // AppendRoom has posted the row, so it is opened again before the text is set.
        rooms.Edit();
        rooms.FieldByName(QStringLiteral("Geometrie")).SetValue(text);
        rooms.Post();
        return text;
    };
    const QString tall =
        roomWith(QStringLiteral("Lager"), QStringLiteral("Height=2,500"), QStringLiteral("Height=1e3"));
    prompt.Clear();
    // An empty title is the expected result for no window. The message checked next quotes the
    // height as written, 1e3 and not 1000.
    EXPECT_EQ(ModalTitle([&] { main->Ribbon()->Action(QStringLiteral("btnPrjGeometrie"))->trigger(); }), QString());
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Sektion Room: Die Raumhöhe 1e3 ist ungültig."});
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("Geometrie")).AsString(), tall);
    rooms.Cancel();

    // The window refers to wall 9 instead of 3, a number the room does not have.
    roomWith(QStringLiteral("Flur"), QStringLiteral("Wall=3"), QStringLiteral("Wall=9"));
    // Emptied first so that the warning found below comes from this sketch.
    main->MessagePane()->clear();
    // Even with nothing to do, Sketch checks that the form opened, which is half of what this case
    // is about.
    Sketch([](TfrmRoomCAD&) {});
    EXPECT_TRUE(main->MessagePane()->toPlainText().contains(QStringLiteral(
        "WARNUNG: Sektion Fenestration1: Die Wand 9 gibt es im Raum nicht, das Fenster wird nicht übernommen.")))
        << main->MessagePane()->toPlainText().toStdString();
}

}  // namespace

namespace {

// A new user's way: the switch on the rooms panel, "Rechteck zeichnen" in the sketch, "Beenden",
// and on to the components page.
TEST_F(RoomCADFenster, ARectangleSketchedWithThePanelSwitchGivesTheRoomItsAreaVolumesAndElements)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);
    TMemTable& rooms = set.RoomTabelle;
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    const int room = AppendRoom(*p, QStringLiteral("Labor"));
    // The height is whatever a new room row gets, so the expected volumes and wall areas are
    // computed from it. It must be above zero, or volumes of 0 would pass as well.
    const double height = rooms.FieldByName(QStringLiteral("Height")).AsFloat();
    ASSERT_GT(height, 0);

    auto* generate = p->findChild<TDBCheckBox*>(QStringLiteral("dbcbRoomUseConstructions"));
    ASSERT_NE(generate, nullptr);
    EXPECT_TRUE(generate->isVisible());
    EXPECT_EQ(generate->text(), QStringLiteral("Bauteile und Fenster werden aus Geometrie erzeugt"));
    EXPECT_FALSE(generate->isChecked());
    // A real click goes through the data-bound box, and the field shows the new value before the
    // row is posted.
    generate->click();
    EXPECT_TRUE(rooms.FieldByName(QStringLiteral("UseConstructions")).AsBoolean());

    // Its area and volumes count in the zone with the second switch.
    auto* counted = p->findChild<TDBCheckBox*>(QStringLiteral("dbcbRoomUseGeometry"));
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->text(), QStringLiteral("Volumen und Fläche werden verwendet"));
    counted->click();
    EXPECT_TRUE(rooms.FieldByName(QStringLiteral("UseGeometry")).AsBoolean());

    QString shownArea;
    Sketch([&](TfrmRoomCAD& form) { shownArea = DrawRectangle(form, QStringLiteral("6"), QStringLiteral("5")); });
    EXPECT_EQ(shownArea, QStringLiteral("30,00 m²"));
    // These values are in the row as soon as the form is closed, before posting: 6 * 5 = 30 for
    // the area, and that times the height for both volumes.
    EXPECT_NEAR(rooms.FieldByName(QStringLiteral("ANGF")).AsFloat(), 30.0, 1e-9);
    EXPECT_NEAR(rooms.FieldByName(QStringLiteral("Volumen")).AsFloat(), 30.0 * height, 1e-9);
    EXPECT_NEAR(rooms.FieldByName(QStringLiteral("LVolumen")).AsFloat(), 30.0 * height, 1e-9);
    auto* angf = p->findChild<QLineEdit*>(QStringLiteral("dbceRoomANGF"));
    ASSERT_NE(angf, nullptr);
    // The bound edit shows the plain number, unlike the form's label with its two decimals.
    EXPECT_EQ(angf->text(), QStringLiteral("30"));

    // Leaving the page posts the room, and its sketch becomes its four walls, ceiling and floor.
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    EXPECT_EQ(rooms.State(), dsBrowse);
    TMemTable& elements = set.FlaechenTabelle;
    EXPECT_EQ(Owned(elements, room), 6);
    QList<double> walls;
    for (const TRowRef& r : elements.Rows()) {
        if (r.Value(QStringLiteral("RoomID")).toInt() != room)
            continue;
        const double area = r.Value(QStringLiteral("Flaeche")).toDouble();
        const int typ = r.Value(QStringLiteral("Bauteiltyp")).toInt();
        // Rows of type 1 are the walls and are collected. The other two, ceiling and floor, must
        // each have the full 30.
        if (typ == 1)
            walls << area;
        else
            EXPECT_NEAR(area, 30.0, 1e-9) << typ;
    }
    // Sorting makes the check independent of row order. Two walls measure 5 * height and two 6 *
    // height, so the first and last entries stand for the two sizes.
    std::sort(walls.begin(), walls.end());
    ASSERT_EQ(walls.size(), 4);
    EXPECT_NEAR(walls[0], 5 * height, 1e-9);
    EXPECT_NEAR(walls[3], 6 * height, 1e-9);
    ASSERT_TRUE(rooms.Locate(QStringLiteral("ID"), room));
    EXPECT_NEAR(rooms.FieldByName(QStringLiteral("ANGF")).AsFloat(), 30.0, 1e-9);

    // Switched off again, the room's elements go.
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    ASSERT_TRUE(rooms.Locate(QStringLiteral("ID"), room));
    EXPECT_TRUE(generate->isChecked());
    generate->click();
    // The change of page posts the row again, and this time the elements made from the sketch are
    // removed.
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    EXPECT_EQ(Owned(elements, room), 0);
}

// The room starts with an area taken from its sheet. Answering Yes lets the sketch replace the
// area and clears the sheet's text together with its flag.
TEST_F(RoomCADFenster, AnAreaFromItsSheetAsksBeforeTheSketchReplacesIt)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& rooms = Set(*p).RoomTabelle;
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    const int room = AppendRoom(*p, QStringLiteral("Flur"));
    ASSERT_TRUE(rooms.Locate(QStringLiteral("ID"), room));
    rooms.Edit();
    rooms.FieldByName(QStringLiteral("ANGF")).SetValue(12.0);
    // The sheet holds 3, 4 and 12, which agrees with the area of 12 set above. The drawn 4 by 2
    // rectangle gives 8, so old and new area cannot be confused.
    rooms.FieldByName(QStringLiteral("FMemo")).SetValue(QStringLiteral("3;4;;;12;Flur"));
    rooms.FieldByName(QStringLiteral("FMemoUsed")).SetValue(true);
    rooms.Post();

    prompt.Clear();
    // Queued before the sketch because the question comes up while the form is in use.
    prompt.Answer(mrYes);
    Sketch([](TfrmRoomCAD& form) { DrawRectangle(form, QStringLiteral("4"), QStringLiteral("2")); });
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{"Es sind Daten in die Tabelle eingetragen.\r\nSoll die Tabelle wirklich gelöscht werden?"});
    EXPECT_NEAR(rooms.FieldByName(QStringLiteral("ANGF")).AsFloat(), 8.0, 1e-9);
    EXPECT_FALSE(rooms.FieldByName(QStringLiteral("FMemoUsed")).AsBoolean());
    EXPECT_TRUE(rooms.FieldByName(QStringLiteral("FMemo")).IsNull());
}

// Opens the same properties dialog by two ways, from a window inside the wall editor and from a
// ceiling window in the sketch, and follows the notes in both directions.
TEST_F(RoomCADFenster, AWindowsPropertiesAreEditedFromTheSketchAndItsWallEditor)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgRoom));
    AppendRoom(*p, QStringLiteral("Labor"));
    TRoomSketchIds none;
    for (int& w : none.Walls)
        w = 0;
    none.Window = 0;
    // The dialog of the window's properties, answered with notes of its own.
    auto answerProperties = [](const QString& notes, QString* shownNotes) {
        // The arguments are captured by value because the helper returns before the timer fires.
        // The target of shownNotes must live until the dialog is answered, and null means the old
        // text is not wanted.
        QTimer::singleShot(0, [notes, shownNotes] {
            auto* dialog = qobject_cast<TfrmSetFenProperties*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (shownNotes)
                *shownNotes = dialog->memNotes->toPlainText();
            dialog->memNotes->setPlainText(notes);
            dialog->btnOK->click();
        });
    };
    Sketch([&](TfrmRoomCAD& form) {
        form.edtRoomHeight->setValue(2.5);
        TQorCadBox& box = form.CadBoxWidget()->CadBox();
        DrawSampleRoom(box, false, none);
        form.RefreshElementList();
        // In the wall's editor: the window's "Fenster-Eigenschaften" reach the sketch's dialog.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<TfrmQorFenestration*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            TQorFensterEditor& e = editor->Editor();
            const TBMMPoint bl = e.WallMMBottomLeft(), tr = e.WallMMTopRight();
            const int x1 = bl.X + 500, x2 = bl.X + 1700, y1 = tr.Y + 800, y2 = tr.Y + 1800;
            TQorPolygon* window = editor->cadboxFen->CadBox().DrawRectangle(BMMPoint(x1, y1), BMMPoint(x2, y1),
                                                                            BMMPoint(x2, y2), BMMPoint(x1, y2));
            e.AdoptWindow(window);
            // Queued here and not earlier because the callback takes the topmost modal window.
            // Fired before this dialog is up, it would find the wall editor and its cast would
            // give null.
            answerProperties(QStringLiteral("Kippflügel"), nullptr);
            window->OnSetLinePProperties(window);
            EXPECT_EQ(window->Notes(), QStringLiteral("Kippflügel"));
            // The notes are on the drawn window already. This OK carries them into the room's
            // Fenestration entry checked below.
            editor->btnOK->click();
        });
        TQorPolygon* room = box.ScrollBox().Polygon(0);
        TQorGLine* south = room->GetLineByIdx(2);
        room->OnWindowAdd(room, south);
        // Asserted because the next line reads entry 0.
        ASSERT_EQ(box.Room().Fenestration.size(), 1);
        EXPECT_EQ(box.Room().Fenestration[0].Notes, QStringLiteral("Kippflügel"));
        // A ceiling window of the sketch itself: its notes in, the edited ones out.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TfrmQorGetRectWH*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            enter(dialog->enhMWidth, QStringLiteral("1"));
            enter(dialog->enhMHeight, QStringLiteral("1"));
            dialog->btnOK->click();
        });
        ASSERT_NE(box.DrawWindowByDialog(), nullptr);
        // The newest polygon is the last one in the box, which makes this the ceiling window just
        // drawn.
        TQorPolygon* skylight = box.ScrollBox().Polygon(box.ScrollBox().PolygonCount() - 1);
        // A known old text shows that the dialog is filled from the window before the new notes
        // replace it.
        skylight->SetNotes(QStringLiteral("alt"));
        QString shown;
        answerProperties(QStringLiteral("Rauchabzug"), &shown);
        skylight->OnSetLinePProperties(skylight);
        EXPECT_EQ(shown, QStringLiteral("alt"));
        EXPECT_EQ(skylight->Notes(), QStringLiteral("Rauchabzug"));
    });
}

}  // namespace
