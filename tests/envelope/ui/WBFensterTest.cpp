// The thermal bridges of the running project window: the loss of a posted row, and "Datenbank"
// and "Kopie in Datenbank" of the thermal-bridge page with the catalogue window.

#include "../../project/ui/ProjektFensterSupport.h"
#include "envelope/ui/WBDB.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "project/ProjektSeiten.h"
#include "platform/widgets/DBControls.h"
#include "project/ui/Projekt.h"

#include <QFile>
#include <QPushButton>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Gives the main window a project factory and a small catalogue of one detail, "Attika / gedämmt"
// with psi 0.3. Program messages are collected in lines, so a test can also check that one did not
// appear.
class WBFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    QStringList lines;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        TMemTable& wb = data->WBTabelle;
        wb.SetFields(ColumnListText(saKatalog, QStringLiteral("WB")));
        wb.Open();
        wb.Append();
        wb.FieldByName(u("Bezeichnung")).SetAsString(u("Attika"));
        wb.FieldByName(u("Bezeichnung2")).SetAsString(u("gedämmt"));
        wb.FieldByName(u("Psi22")).SetAsFloat(0.3);
        wb.Post();
        main->SetCatalogue(data.get());
        // The sink captures this, so TearDown has to take it out again before the fixture is gone.
        SetMOutSink([this](int, const QString& line) { lines << line; });
    }
    void TearDown() override
    {
        SetMOutSink({});
        // The main window comes from the base class and would outlive factory and data, which
        // belong to this class and are destroyed first. Closing it here keeps it from holding
        // pointers to them.
        CloseMainQuietly(main);  // before the module it was given
        TMainWindowTest::TearDown();
    }
    TfrmProjekt* Open()
    {
        const QString file = Root() + u("schule.prj");
        // The test works on a copy, so posting rows leaves the fixture project alone. The copy
        // takes over the permissions of its source, which may be read-only, hence the write
        // permission set next.
        QFile::copy(u(TRV_FIXTURE_DIR "projects/schule.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    }
    // The next modal dialog, the catalogue in its selection mode, hands over the middle psi.
    void TakePsi22(QString* title = nullptr)
    {
        // Only arms the handler, so it has to be called before the command that opens the dialog.
        // The title is stored before the type check, so a different dialog shows up by its title;
        // the string passed in must live until then.
        WhenModal([title](QDialog* dialog) {
            if (title)
                *title = dialog->windowTitle();
            auto* db = qobject_cast<TfrmWBDB*>(dialog);
            if (!db)
                return;
            EXPECT_EQ(db->Mode, TfrmWBDB::mdAuswahl);
            db->PsiCellClick(u("Psi22"));
            db->btnOK->click();
        });
    }
    // The thermal-bridge page with a row of 5 m, 2 pieces and psi 0,1.
    TfrmProjekt* OpenWithThermalBridge()
    {
        TfrmProjekt* p = Open();
        if (!p || !p->SetActivePage(pgWB))
            return nullptr;
        Post(*p, 5.0, 2, 0.1);
        return p;
    }
    // The tables of the active variant, the ones a window command works on. Posted rows and checks
    // both go through here and so meet the same set.
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)]; }
    // A thermal bridge of the first element, posted through the window's rules.
    static void Post(TfrmProjekt& p, double laenge, int anzahl, double psi)
    {
        TPrjTables2& set = Set(p);
        TMemTable& wb = set.WbrueckenTabelle;
        set.FlaechenTabelle.First();
        wb.Append();
        wb.FieldByName(u("Bezeichnung")).SetAsString(u("Testbrücke"));
        // A thermal bridge belongs to an element through its ID, so the element table is put on
        // its first row beforehand.
        wb.FieldByName(u("Zone")).SetAsInteger(set.FlaechenTabelle.FieldByName(u("ID")).AsInteger());
        wb.FieldByName(u("WBVFaktor")).SetAsFloat(psi);
        wb.FieldByName(u("Laenge")).SetAsFloat(laenge);
        wb.FieldByName(u("Anzahl")).SetAsInteger(anzahl);
        wb.Post();
    }
};

TEST_F(WBFenster, APostedThermalBridgeStoresItsLoss)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    Post(*p, 5.0, 2, 0.1);
    // 5 m · 2 pieces · 0.1 = 1.0.
    EXPECT_NEAR(Set(*p).WbrueckenTabelle.FieldByName(u("Verlust")).AsFloat(), 1.0, 1e-6);
}

TEST_F(WBFenster, TheTwoCatalogueCommandsOfThePageTakeAndStoreADetail)
{
    TfrmProjekt* p = OpenWithThermalBridge();
    ASSERT_NE(p, nullptr);
    TMemTable& wb = Set(*p).WbrueckenTabelle;

    QString title;
    TakePsi22(&title);
    p->RunNavigator(navEntryFromDB);
    EXPECT_EQ(title, u("Wärmebrücken-Datenbank"));
    EXPECT_TRUE(lines.filter(u("zur Verfügung")).isEmpty()) << lines.join(u("|")).toStdString();
    // Taking the detail changes the row but may leave it in edit state. Ending the edit first
    // makes sure the loss is read from the posted row: 5 · 2 · 0.3 = 3.0.
    wb.CheckBrowseMode();
    EXPECT_FLOAT_EQ(float(wb.FieldByName(u("WBVFaktor")).AsFloat()), 0.3f);
    EXPECT_EQ(wb.FieldByName(u("Typ1")).AsString(), u("Attika"));
    EXPECT_EQ(wb.FieldByName(u("Typ2")).AsString(), u("gedämmt"));
    EXPECT_NEAR(wb.FieldByName(u("Verlust")).AsFloat(), 3.0, 1e-6);

    prompt.Answer(mrYes);
    p->RunNavigator(navEntryToDB);
    // The catalogue already holds a detail with the same two names. After Yes the count goes from
    // 1 to 2, so the row is added beside it and does not replace it.
    EXPECT_EQ(data->WBTabelle.RecordCount(), 2);
    EXPECT_TRUE(data->WBTabelle.Locate(u("Bezeichnung;Bezeichnung2"), QVariantList{u("Attika"), u("gedämmt")}));
}

TEST_F(WBFenster, ThePagePanelEditsTheRowAndItsButtonTakesACatalogueDetail)
{
    TfrmProjekt* p = OpenWithThermalBridge();
    ASSERT_NE(p, nullptr);
    TMemTable& wb = Set(*p).WbrueckenTabelle;
    QWidget* panel = p->findChild<QWidget*>(u("pnlWBDetails"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->findChild<TDBButtonEdit*>(u("dbceWBLaenge")), nullptr);
    EXPECT_NE(panel->findChild<TDBButtonEdit*>(u("dbceWBInvest")), nullptr);
    EXPECT_NE(panel->findChild<TDBButtonEdit*>(u("dbceWBInvestG")), nullptr);
    auto* count = panel->findChild<TDBEdit*>(u("dbedtAnzahl"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), u("2"));
    count->setText(u("3"));
    // setText does not emit textEdited, which Qt reserves for typing. The test sends it by hand so
    // that Commit sees an edited field and writes the 3 to the table.
    Q_EMIT count->textEdited(count->text());
    ASSERT_TRUE(count->Commit());
    wb.CheckBrowseMode();
    // With three pieces the loss is 5 · 3 · 0.1 = 1.5. Its own field is disabled because the value
    // is computed from the others.
    EXPECT_NEAR(wb.FieldByName(u("Verlust")).AsFloat(), 1.5, 1e-6);
    auto* loss = panel->findChild<TDBEdit*>(u("dbedtVerlust"));
    ASSERT_NE(loss, nullptr);
    EXPECT_FALSE(loss->isEnabled());

    auto* take = p->findChild<QPushButton*>(u("btnHoleWerteWB"));
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->text(), u("Datenbank Wärmebrücken"));
    EXPECT_NE(p->findChild<QPushButton*>(u("btnWBKopieDatenbank")), nullptr);
    TakePsi22();
    take->click();
    wb.CheckBrowseMode();
    EXPECT_FLOAT_EQ(float(wb.FieldByName(u("WBVFaktor")).AsFloat()), 0.3f);
    EXPECT_EQ(panel->findChild<TDBEdit*>(u("dbedtTyp1"))->text(), u("Attika"));
    // The piece count entered above is kept and only psi changes: 5 · 3 · 0.3 = 4.5.
    EXPECT_NEAR(wb.FieldByName(u("Verlust")).AsFloat(), 4.5, 1e-6);
}

}  // namespace
