// The economics through the real window: the page's factors, the pollutant defaults, the energy
// tariffs with their catalogue, and the inputs of the simplified procedure. The tariff rows and
// prices are test data.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "project/ProjektSeiten.h"
#include "project/ui/EnEVSimple.h"
#include "project/ui/Projekt.h"
#include "results/ui/Tarife.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The argument must be a string literal, since the text is built at compile time. Names known only
// at run time go through QString::fromUtf8 instead.
#define Q(text) QStringLiteral(text)

// Takes the place of the calculation: a call computes nothing and only leaves its two mode
// arguments behind. The first argument and the flag are dropped, so the tests can count runs and
// tell their kind, but not which variant was meant.
class TZaehlRechnung : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode mode, bool, TCalcLCAMode lca) override { runs.append({mode, lca}); }
    // One entry per call, in call order. The tests compare the whole list, so a surplus run fails
    // as surely as a missing one.
    QList<QPair<TCalcMode, TCalcLCAMode>> runs;
};

class OekonomieFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    TZaehlRechnung calc;

    // The base goes first because it makes the window that the factory needs. The factory has its
    // calculator before the window gets the factory, so every project opened by a test reports its
    // runs to calc.
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        TMemTable& t = data->TarifTabelle;
        // The columns come from the schema, so a row has all fields of the catalogue. Those not
        // set below stay null, which the copy test relies on for PGas.
        t.SetFields(ParseColumnList(ColumnListText(saKatalog, Q("Tarif"))));
        t.Open();
        // The gas price tells the two rows apart. PStrom is 7 in both and differs from the 3.0 the
        // copy test puts in the project, so an unwanted takeover would show.
        for (const auto& [name, gas] : {std::pair{"Tarif A", 0.11}, std::pair{"Tarif B", 0.13}}) {
            t.Append();
            t.FieldByName(Q("Bezeichnung")).SetAsString(QString::fromUtf8(name));
            t.FieldByName(Q("TGas")).SetAsFloat(gas);
            t.FieldByName(Q("PStrom")).SetAsFloat(7);
            t.Post();
        }
        main->SetCatalogue(data.get());
    }
    void TearDown() override
    {
        // The window holds bare pointers to the factory and the catalogue, so it closes while both
        // still exist; the catalogue is released last.
        CloseMainQuietly(main);
        TMainWindowTest::TearDown();
        data.reset();
    }
    // Works on a copy in the test's own folder, so the sample project stays unchanged. On failure
    // it returns null, which callers must check before using the result.
    TfrmProjekt* Open()
    {
        const QString file = Root() + Q("wohnhaus.prj");
        QFile::copy(Q(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        // A copy takes over the permissions of its source; a read-only sample would otherwise give
        // a project that cannot be written.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr);
        if (p)
            main->SetActiveProject(p);
        // Opening and activating may already have caused runs. From here the list holds only what
        // the test itself sets off.
        calc.runs.clear();
        return p;
    }
    static TMemTable& Projekt(TfrmProjekt& p) { return p.Dokument().PTabellen->ProjektTabelle; }
    // Writes one field and posts at once. A row already being edited is not put into edit mode
    // again, and the page's edits are read straight after the post, without turning the event
    // loop.
    static void Set(TMemTable& t, const char* field, const QVariant& value)
    {
        if (t.State() == dsBrowse)
            t.Edit();
        t.FieldByName(QString::fromUtf8(field)).SetValue(value);
        t.Post();
    }
};

using TRun = QPair<TCalcMode, TCalcLCAMode>;

TEST_F(OekonomieFenster, ThePageShowsTheFactorsOfTheSettings)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgOekonomie));
    TMemTable& t = Projekt(*p);
    // The first pair fixes the element type, so the plain numbers and booleans after it become
    // QVariants. The expected figures follow by arithmetic: 3 percent over 20 years gives 0.03 /
    // (1 - 1.03^-20) = 0.067216, and the 10-year rate 0.117231 spread over 20 years gives
    // 0.058615.
    for (const auto& [f, v] : {std::pair{"Nutzung1", QVariant(20)}, {"Nutzung2", 15}, {"Kreditlaufzeit", 10},
                               {"Kapitalzins", 3.0}, {"KalkZins", 3.0}, {"MWEnergie", 2.0}, {"MWWartung", 2.0},
                               {"MWTechnik", 2.0}, {"UseSimpleOeko", false}, {"UseISFP", false}})
        Set(t, f, v);
    auto text = [&](const char* name) { return p->findChild<QLineEdit*>(QString::fromUtf8(name))->text(); };
    EXPECT_EQ(text("edtMWE"), FormatFloat(1.215343, 3));
    EXPECT_EQ(text("edtFakTech"), FormatFloat(1.3314, 3));
    EXPECT_EQ(text("edtapn"), FormatFloat(0.058615, 4));
    EXPECT_EQ(text("edtepn"), FormatFloat(0.067216, 4));
    // The simple method switches price increase and annuity off: the energy factor becomes 1 and
    // the loan share 0, although the rates entered above are still in the table.
    Set(t, "UseSimpleOeko", true);
    EXPECT_EQ(text("edtMWE"), FormatFloat(1, 3));
    EXPECT_EQ(text("edtapn"), FormatFloat(0, 4));
    for (const char* name : {"DBEdit5", "DBEdit1", "EigenkapitalDBEdit", "WartungDBEdit", "dbceSanBWInvest"})
        EXPECT_NE(p->findChild<TDBEdit*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(OekonomieFenster, StandardWritesTheDefaultsAfterTheQuestion)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgOekonomie));
    TMemTable& t = Projekt(*p);
    // Marker values that differ from the defaults: 1 must survive a No and become 2200 after a
    // Yes. EmCOExtern is the counter-check, a field the defaults leave alone.
    Set(t, "EmSO4", 1.0);
    Set(t, "EmNO12", 2.0);
    Set(t, "EmCOExtern", 99);
    auto* standard = p->findChild<QPushButton*>(Q("btnEmissStandard"));
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->toolTip(), Q("Standardwerte laden"));
    // The answer has to be waiting before the click, because the question is asked while click()
    // runs.
    prompt.Answer(mrNo);
    standard->click();
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("EmSO4")).AsFloat(), 1.0);
    prompt.Answer(mrYes);
    standard->click();
    EXPECT_EQ(prompt.AskedTexts().last(), QString::fromUtf8("Sollen die Daten mit den Vorgabewerten überschrieben werden?"));
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("EmSO4")).AsFloat(), 2200);
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("EmNO12")).AsFloat(), 680);
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("EmSO14")).AsFloat(), 2);
    EXPECT_EQ(t.FieldByName(Q("EmCOExtern")).AsInteger(), 99);
    EXPECT_NE(p->findChild<TDBEdit*>(Q("dbedtEmSO4")), nullptr);
}

// "Energietarife" opens the dialog in the master data only; closing it recalculates once.
TEST_F(OekonomieFenster, TheTariffsOpenFromTheRibbonInTheMasterData)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    QAction* ribbon = main->Ribbon()->Action(Q("btnPrjTarife"));
    ASSERT_NE(ribbon, nullptr);
    ASSERT_EQ(p->Dokument().AktiveVariante, 0);
    EXPECT_EQ(ModalTitle([&] { p->RunCommand(Q("btnPrjTarife")); }), QString::fromUtf8("Energieträger - Daten"));
    // Exactly one full run without LCA. The list is cleared afterwards so that the second way in,
    // the button on the page, is counted on its own.
    EXPECT_EQ(calc.runs, (QList<TRun>{{calcAll, calcLCANone}}));
    calc.runs.clear();
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* button = p->findChild<QPushButton*>(Q("btnEnergie"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ModalTitle([&] { button->click(); }), QString::fromUtf8("Energieträger - Daten"));
    EXPECT_EQ(calc.runs.size(), 1);
}

TEST_F(OekonomieFenster, TheWeightingAndTheCopyFromTheCatalogue)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& t = Projekt(*p);
    Set(t, "SGewichtung", 0.35);
    Set(t, "PStrom", 3.0);
    Set(t, "PGas", 1.5);
    TfrmTarife dialog(p, t, p->Dokument().OekoDaten[0], data.get());
    dialog.show();
    // The table stores the low-tariff share and the scroll bar shows the high-tariff share in
    // percent: 0.35 stored gives 65 and 0.65. Moving the bar to 40 stores 1 - 0.40 = 0.6.
    EXPECT_EQ(dialog.GewichtungScrollBar->value(), 65);
    EXPECT_EQ(dialog.GewichtungHTEdit->text(), FormatFloat(0.65, 2));
    dialog.GewichtungScrollBar->setValue(40);
    EXPECT_NEAR(t.FieldByName(Q("SGewichtung")).AsFloat(), 0.6, 1e-9);
    EXPECT_EQ(dialog.GewichtungNTDBEdit->text(), FormatFloat(0.6, 1));
    EXPECT_EQ(dialog.GewichtungHTEdit->text(), FormatFloat(0.4, 1));
    const QString co2 = dialog.findChild<TDBEdit*>(Q("TOelDBEdit"))->toolTip();
    EXPECT_TRUE(co2.contains(Q("CO2-Faktor"))) << co2.toStdString();

    // Replaces the selection window. Locate leaves the catalogue's cursor on "Tarif B", and the
    // copy reads that row.
    dialog.WaehleTarif = [](TfrmTarife&, TData& d) { return d.TarifTabelle.Locate(Q("Bezeichnung"), Q("Tarif B")); };
    dialog.HoleWerteEnergieBitBtn->click();
    if (t.State() != dsBrowse)
        t.Post();
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("TGas")).AsFloat(), 0.13);
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("PGas")).AsFloat(), 1.5);   // null in the set
    EXPECT_DOUBLE_EQ(t.FieldByName(Q("PStrom")).AsFloat(), 3.0); // the project's own
}

// The catalogue command opens one window in mode 0; mode 1 only reads and picks.
TEST_F(OekonomieFenster, TheTariffCatalogueInItsTwoModes)
{
    QAction* db = main->Ribbon()->Action(Q("btnDBTarife"));
    ASSERT_NE(db, nullptr);
    db->trigger();
    db->trigger();
    QList<TfrmTarifDB*> open;
    // Closed or hidden windows can still be among the top-level widgets, so only visible ones
    // count. Two triggers must leave one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TfrmTarifDB*>(w); t && t->isVisible())
            open << t;
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0]->windowTitle(), Q("Datenbank Energietarife"));
    EXPECT_FALSE(open[0]->btnOK->isVisible());
    EXPECT_FALSE(data->TarifTabelle.ReadOnly());
    open[0]->close();
    QCoreApplication::processEvents();

    {
        TfrmTarifDB pick(main.get(), *data, TfrmTarifDB::mdAuswahl);
        EXPECT_EQ(pick.windowTitle(), QString::fromUtf8("Energietarife übernehmen"));
        EXPECT_TRUE(data->TarifTabelle.ReadOnly());
        // Arranged before exec(), which blocks until the dialog is closed.
        WhenModal([](QDialog* d) { d->findChild<QPushButton*>(Q("btnOK"))->click(); });
        EXPECT_EQ(pick.exec(), QDialog::Accepted);
    }
    EXPECT_FALSE(data->TarifTabelle.ReadOnly());
}

TEST_F(OekonomieFenster, TheSimplifiedProcedureDialogStoresTheKindAndRecalculatesOnce)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TMemTable& t = Projekt(*p);
    Set(t, "NutzungSimple", 7);
    {
        TfrmEnEVSimple d(p, t);
        // The stored kind is one higher than the button's number: 7 checks rbNutz6, and the click
        // on rbNutz7 below stores 8. Only the input belonging to the chosen kind is enabled.
        EXPECT_TRUE(d.findChild<QRadioButton*>(Q("rbNutz6"))->isChecked());  // "Turnhallen"
        EXPECT_TRUE(d.dbedtTurnhalleNutzer->isEnabled());
        EXPECT_FALSE(d.dbedtSitzplaetze->isEnabled());
        EXPECT_FALSE(d.dbedtBeschaeftigte->isEnabled());
    }
    auto* button = p->findChild<QPushButton*>(Q("btnEnEVSimplified"));
    ASSERT_NE(button, nullptr);
    // click() does nothing on a disabled button, so the test does not depend on the page having
    // enabled it.
    button->setEnabled(true);
    WhenModalOf<TfrmEnEVSimple>([](TfrmEnEVSimple* d) {
        d->findChild<QRadioButton*>(Q("rbNutz7"))->click();  // "Bibliothek"
        d->btnOK->click();
    });
    // The edits above have already marked the document; after the reset, only the dialog can set
    // the mark again.
    p->Dokument().SetModified(false);
    button->click();
    EXPECT_EQ(t.FieldByName(Q("NutzungSimple")).AsInteger(), 8);
    EXPECT_TRUE(p->Dokument().Modified());
    EXPECT_EQ(calc.runs, (QList<TRun>{{calcAll, calcLCAEnergy}}));
}

}  // namespace
