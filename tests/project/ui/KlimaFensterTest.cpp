// The project climate and the summer proof through the real project window: the climate
// selector, the climate table typed, stored and read back, the region map, and the proof of the
// current room on the summer page.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "results/Klima.h"
#include "results/ui/Karte.h"
#include "results/ui/SonnenDaten.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Runs the project climate and the summer proof through the project window, with a navigator that
// records the requested calculations instead of doing them. The climate tests follow a value from
// the grid through the stored text of the project row into the climate data of the document, and
// once more through the saved file. The summer tests build one room with one window directly in
// the tables and read the proof from the labels and edits of the page. Changes are made either as
// a posted write or as an edit left open, since the panel has to follow both.
QString u(const char* text) { return QString::fromUtf8(text); }

// Keeps only the two arguments the tests look at; the variant number and the component flag are
// dropped.
struct TRun {
    TCalcMode mode;
    TCalcLCAMode lca;
};

class TRecordingNavigator : public ICalcNavigator {
public:
    QList<TRun> runs;
    void CalcProjekt_Navigator(int, TCalcMode mode, bool, TCalcLCAMode lcaMode) override { runs.append({mode, lcaMode}); }
};

class KlimaFenster : public TProjektFensterTest {
protected:
    // Attached by each test to the document after it is open, so calculations made while opening
    // do not appear in the runs.
    TRecordingNavigator navigator;

    // Makes one complete change: start the edit, set the value, post. Tests that need an unposted
    // edit call KbmEdit themselves and leave Post out.
    static void Write(TMemTable& t, const char* field, const QVariant& value)
    {
        TProjektDokument::KbmEdit(t);
        t.FieldByName(u(field)).SetValue(value);
        t.Post();
    }
    // Repeats a user's choice. The index must be checked first, as -1 would empty the box, and
    // activated is emitted by hand because setCurrentIndex does not send it.
    static void Choose(TDBComboBox* combo, const QString& text)
    {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    // Types text into the cell of the open climate window through the grid's own editor, with
    // its key filter, and writes it back as the grid does when the editing ends.
    static void TypeCell(TfrmSonnenDaten* w, int col, int row, const QString& text)
    {
        QTableView* grid = w->Grid();
        const QModelIndex cell = w->Modell().index(row, col);
        QAbstractItemDelegate* delegate = grid->itemDelegate();
        QStyleOptionViewItem option;
        // Created outside the view's own editing, so the test owns the editor and destroys it at
        // the end of the call.
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), option, cell));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(line, nullptr);
        delegate->setEditorData(line, cell);
        // Selects the old content, so that the first key replaces it and the text is not added to
        // it.
        line->selectAll();
        // Real key events are needed here; setText would go past the key filter.
        QTest::keyClicks(line, text);
        delegate->setModelData(line, &w->Modell(), cell);
    }
};

// Follows a user climate from the choice through typing and storing to reopening the saved
// project.
TEST_F(KlimaFenster, TheUserClimateIsChosenTypedStoredAndReadBack)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    p->Dokument().SetCalcNavigator(&navigator);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* combo = p->findChild<TDBComboBox*>(u("KlimaDBComboBox"));
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList{u("Referenzklima"), u("benutzerdefiniertes Klima")}));
    EXPECT_EQ(p->Dokument().KDat.KName, u("Referenzklima"));
    // Months count from 1 here, so 7 is July, while the thetae list used later starts at 0 for
    // January.
    EXPECT_FLOAT_EQ(p->MonTemp(7), 19.0f);
    ASSERT_NE(p->findChild<QLabel*>(u("lblKlimaHinweis")), nullptr);

    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    // Has to be set before the climate is chosen, because outside the free mode no calculation
    // follows, as the next test shows.
    Write(projekt, "Modus", int(modeFree));
    Write(projekt, "UseTa", true);
    Choose(combo, u("benutzerdefiniertes Klima"));
    // The choice posts the row by itself; no edit may be left open.
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(projekt.FieldByName(u("Klima")).AsString(), u("benutzerdefiniertes Klima"));
    EXPECT_EQ(p->Dokument().KDat.Ort, u("benutzerdefiniertes Klima"));
    EXPECT_EQ(p->Dokument().KDat.Daten[0][0], 0);
    ASSERT_EQ(navigator.runs.size(), 1);  // the free mode calculates with the chosen climate
    EXPECT_EQ(navigator.runs[0].lca, calcLCAConstructions);

    bool shown = false;
    WhenModalOf<TfrmSonnenDaten>([&](TfrmSonnenDaten* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), u("Klima-Tabelle (benutzerdefiniertes Klima)"));
        // Cell takes column then row, while the model's index below takes row then column; mixing
        // them up addresses another cell.
        EXPECT_EQ(w->Tabelle().Cell(2, 2), QString());  // a first user climate is empty
        for (int m = 0; m < 12; ++m)
            w->Modell().setData(w->Modell().index(2, m + 2), u("100"), Qt::EditRole);
        // From "1a5.0" the filter drops the letter and the point, which leaves 150.
        TypeCell(w, 2, 3, u("1a5.0"));   // letters and the comma are kept out of irradiances
        TypeCell(w, 2, 35, u("-3.5"));   // the point becomes the comma
        TypeCell(w, 3, 35, u("1500"));
        EXPECT_EQ(w->Tabelle().Cell(2, 3), u("150"));
        EXPECT_EQ(w->Tabelle().Cell(2, 35), u("-3,5"));
        // Column 14 is the yearly sum: 100 W/m² in all twelve months over 8760 hours is 876
        // kWh/m². The 150 typed into row 3 does not disturb it.
        EXPECT_EQ(w->Tabelle().Cell(14, 2), u("876"));
        w->accept();
    });
    p->findChild<QPushButton*>(u("btnSonnenDaten"))->click();
    ASSERT_TRUE(shown);
    const QStringList lines = projekt.FieldByName(u("UserClimate")).AsString().split(u("\r\n"));
    // REG and ORT plus 34 table rows make 36 lines. There is no line break at the end, as the
    // split would then yield a 37th, empty part.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0], u("REG=0"));
    EXPECT_EQ(lines[1], u("ORT=benutzerdefiniertes Klima"));
    // Table row 35 is stored as Z34. The first value is -3,5 padded to two digits, the typed 1500
    // arrives limited to +99,0, and the month left empty becomes +00.0.
    EXPECT_EQ(lines[35].left(21), u("Z34=-03,5,+99,0,+00.0"));
    EXPECT_FLOAT_EQ(p->Dokument().KDat.Annual[0], 876.0f);
    EXPECT_FLOAT_EQ(p->MonTemp(1), -3.5f);
    EXPECT_FLOAT_EQ(p->Dokument().DiffKlima2.thetae[0], -3.5f);  // "UseTa": from the climate
    ASSERT_EQ(navigator.runs.size(), 2);
    // Closing the table asks for calcLCAAll, whereas the mere choice of the climate asked for
    // calcLCAConstructions.
    EXPECT_EQ(navigator.runs[1].lca, calcLCAAll);
    EXPECT_TRUE(p->Dokument().VarIsDirty[0]);

    // Saved and opened again, the table shows what was typed.
    ASSERT_TRUE(p->Datei().SaveProjektFile());
    // Copied before the window closes, because p must not be used after that.
    const QString file = p->Dokument().MeinFile;
    p->Dokument().SetModified(false);
    p->parentWidget()->close();
    QApplication::processEvents();
    auto* again = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->KlimaTabelle().Cell(2, 3), u("150"));
    EXPECT_EQ(again->KlimaTabelle().Cell(2, 35), u("-3,5"));
    EXPECT_FLOAT_EQ(again->Dokument().KDat.Annual[0], 876.0f);
    // Reading the stored climate into the table must not count as a change of the project.
    EXPECT_FALSE(again->Dokument().Modified());
}

// Counterpart of the user climate: cells are filled but locked, and accepting the window neither
// stores a climate nor calculates.
TEST_F(KlimaFenster, TheReferenceClimateIsShownReadOnlyAndTheMapOpens)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    p->Dokument().SetCalcNavigator(&navigator);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    bool shown = false;
    WhenModalOf<TfrmSonnenDaten>([&](TfrmSonnenDaten* w) {
        shown = true;
        EXPECT_FALSE(w->Modell().flags(w->Modell().index(2, 2)) & Qt::ItemIsEditable);
        EXPECT_EQ(w->Tabelle().Cell(2, 2), u("29"));
        w->accept();
    });
    p->findChild<QPushButton*>(u("btnSonnenDaten"))->click();
    ASSERT_TRUE(shown);
    // UserClimate stays empty even after accept, so the reference values are not copied into the
    // project.
    EXPECT_TRUE(p->Dokument().PTabellen->ProjektTabelle.FieldByName(u("UserClimate")).AsString().isEmpty());
    EXPECT_TRUE(navigator.runs.isEmpty());  // not the free mode: nothing to recalculate

    // The button on the page and the ribbon command share QObject as their base, so one loop can
    // try both ways to the map.
    for (QObject* from : {static_cast<QObject*>(p->findChild<QPushButton*>(u("btnKlimaKarte"))),
                          static_cast<QObject*>(main->Ribbon()->Action(u("btnKlimaKarte2")))}) {
        // Fresh in each round: if the map does not open, the text stays empty and the comparison
        // fails.
        QString text;
        WhenModalOf<TfrmKarte>([&](TfrmKarte* k) {
            text = k->windowTitle() + u("|") + k->Liste()->text();
            k->reject();
        });
        if (auto* b = qobject_cast<QPushButton*>(from))
            b->click();
        else
            qobject_cast<QAction*>(from)->trigger();
        EXPECT_TRUE(text.startsWith(u("Karte der Klimaregionen|Klimaregion A"))) << text.toStdString();
        EXPECT_TRUE(text.contains(KarteFehltText));
    }
}

// The rooms page of a new house with one south window: the proof of the current room, with the
// figures placed in the user's data folder (the shipped file has none).
class SommerFenster : public KlimaFenster {
protected:
    TfrmProjekt* p = nullptr;
    // Points into the tables owned by the document, first entry of PrjTabellen, and is valid only
    // while the project is open.
    TPrjTables2* set = nullptr;

    void SetUp() override
    {
        KlimaFenster::SetUp();
        QDir().mkpath(AppPaths().UserAppDataPath);
        // QFile::copy does not overwrite and fails if the target exists, so an old copy has to go
        // first.
        QFile::remove(AppPaths().UserAppDataPath + u("SoWS.adb"));
        ASSERT_TRUE(QFile::copy(u(TRV_FIXTURE_DIR "sommer/SoWS-beispiele.adb"), AppPaths().UserAppDataPath + u("SoWS.adb")));
        p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use p
        // without checking it.
        ASSERT_NE(p, nullptr);
        p->Dokument().SetCalcNavigator(&navigator);
        set = p->Dokument().PrjTabellen[0].get();
        auto row = [](TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values) {
            t.Append();
            for (const auto& [name, value] : values)
                t.FieldByName(u(name)).SetValue(value);
            t.Post();
        };
        // The IDs link the rows: window 44 names wall 42 through BauteilNr and build-up 43 through
        // AufbauID, and the room below names window 44 through FID1.
        row(set->CalcFAufbauTabelle, {{"ID", 43}, {"Bauteilname", u("Glas")}, {"g", 0.6}});
        row(set->CalcFlaechenTabelle, {{"ID", 42}, {"Bauteilname", u("Südwand")}, {"Neigung", 90.0}, {"Ausrichtung", 1},
                                       {"Flaeche", 20.0}});
        row(set->CalcFensterTabelle, {{"ID", 44}, {"Bauteilname", u("Fenster Süd")}, {"BauteilNr", 42}, {"AufbauID", 43},
                                      {"Flaeche", 4.0}});
        Write(p->Dokument().PTabellen->ProjektTabelle, "Klimaregion", 1);
        TMemTable& raum = set->RaumTabelle;
        raum.Append();
        raum.FieldByName(u("Bauteilname")).SetAsString(u("Wohnen"));
        raum.FieldByName(u("Flaeche")).SetAsFloat(20);
        raum.FieldByName(u("FID1")).SetAsInteger(44);
        raum.FieldByName(u("Aw1")).SetAsFloat(4);
        raum.Post();
    }
    void TearDown() override
    {
        // Removes the figures from the user's data folder so that they cannot reach another test.
        QFile::remove(AppPaths().UserAppDataPath + u("SoWS.adb"));
        KlimaFenster::TearDown();
    }
    // Looks for a label first and then for an edit, so the name has to belong to one of the two.
    QString Text(const char* name) const
    {
        if (auto* l = p->findChild<QLabel*>(u(name)))
            return l->text();
        return p->findChild<QLineEdit*>(u(name))->text();
    }
    // Joins actual value, permitted value, verdict and message. When no proof is possible the
    // first three are empty and the result starts with "|||".
    QString Shown() const
    {
        return Text("edtSvorh") + u("|") + Text("edtSmax") + u("|") + Text("edtSONachweis") + u("|") + Text("lblSoError");
    }
};

TEST_F(SommerFenster, TheRoomShowsItsProofAndFollowsEveryEdit)
{
    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    EXPECT_EQ(Text("lblSoNachweis"), u("Nachweis nach DIN 4108-2:2016-02"));
    EXPECT_EQ(Text("lblSvorh1") + Text("lblSvorh2"), u("Svorh"));
    // Window area times g over floor area gives 4 * 0.6 / 20 = 0.120, which is above the permitted
    // 0.094, so the proof fails.
    EXPECT_EQ(Shown(), u("0,120|0,094|Nachweis nicht erfüllt|"));
    EXPECT_EQ(p->findChild<QLineEdit*>(u("edtSONachweis"))->palette().color(QPalette::Base), QColor(0xFF, 0x44, 0x44));

    TMemTable& raum = set->RaumTabelle;
    // Typed but not posted yet: the panel follows the edit.
    TProjektDokument::KbmEdit(raum);
    raum.FieldByName(u("Fc1")).SetAsFloat(0.25);
    // The factor 0.25 lowers the value to 0.120 * 0.25 = 0.030, now below 0.094.
    EXPECT_EQ(Shown(), u("0,030|0,094|Nachweis erfüllt|"));
    EXPECT_EQ(p->findChild<QLineEdit*>(u("edtSONachweis"))->palette().color(QPalette::Base), QColor(0x33, 0xBB, 0x33));
    raum.Post();

    // Saves a picture of the panel only if the environment variable is set; no check depends on
    // it.
    if (const QByteArray dir = qgetenv("TRV_SHOT_DIR"); !dir.isEmpty())
        p->findChild<QWidget*>(u("gbSoWSNachweis"))->grab().save(QString::fromLocal8Bit(dir) + u("/sommer-panel.png"));

    // An old project without a region leaves S1 out; a value outside the tables gives no verdict.
    Write(p->Dokument().PTabellen->ProjektTabelle, "Klimaregion", QVariant());
    Write(raum, "Fc1", 1.0);
    // Without the region the permitted value falls from 0.094 to 0.014, so S1 accounts for 0.080
    // of it.
    EXPECT_EQ(Shown(), u("0,120|0,014|Nachweis nicht erfüllt|"));
    // The region is put back first, so that the night ventilation is the only invalid input in the
    // next step.
    Write(p->Dokument().PTabellen->ProjektTabelle, "Klimaregion", 1);
    Write(raum, "NLuft2", 5);
    EXPECT_EQ(Shown(), u("|||Klimaregion bzw. Nachtlüftung ungültig."));
    Write(raum, "NLuft2", 0);

    // A window without build-up stops the proof with its message.
    Write(set->CalcFensterTabelle, "AufbauID", 999);
    Write(raum, "Aw1", 4.5);
    EXPECT_EQ(Shown(), u("|||sommerlicher WS Raum \"Wohnen\": Fenster Fenster Süd ist kein Aufbau zugeordnet!"));

    // A simulated room shows its degree hours.
    TProjektDokument::KbmEdit(raum);
    raum.FieldByName(u("OverTempExist")).SetAsFloat(800);
    raum.FieldByName(u("OverTempMax")).SetAsFloat(1200);
    raum.FieldByName(u("bUseSimulation")).SetAsBoolean(true);
    // 800 hours stay below the permitted 1200. The window still has no build-up, yet no message
    // appears, so a simulated room is not judged by the table proof.
    EXPECT_EQ(Shown(), u("800|1200|Nachweis erfüllt|"));
    EXPECT_EQ(Text("lblSoNachweis"), u("Nachweis durch Simulation"));
    EXPECT_EQ(Text("lblSvorh1"), u("vorh. Übertemp."));
    // Drops the unposted simulation values, so the room is not left in an open edit at the end.
    raum.Cancel();
}

TEST_F(SommerFenster, WithoutTheFiguresTheProofNamesTheMissingOne)
{
    // SetUp has already created the project with the file in place. Removing it before the page is
    // shown is enough, so the figures must not have been kept from earlier.
    QFile::remove(AppPaths().UserAppDataPath + u("SoWS.adb"));
    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    // Region 1 of the room's project appears in the message as "Klimaregion A".
    EXPECT_EQ(Shown(), u("|||Für den Nachweis des sommerlichen Wärmeschutzes fehlt der Kennwert S1 (Wohngebäude, "
                         "Klimaregion A, keine erhöhte Nachtlüftung, mittlere Bauart) der DIN 4108-2 (SoWS.adb)."));
}

}  // namespace
