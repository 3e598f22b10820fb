// "Verbrauch" through the real project window: the consumption window of a residential and of a
// non-residential project, the hot-water estimate and its exclusion of decentral hot water, and
// the one full recalculation after OK. Areas and entries are test data.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "results/ui/Verbrauch.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

#define Q(text) QStringLiteral(text)

class TZaehlRechnung : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode mode, bool, TCalcLCAMode lca) override { runs.append({mode, lca}); }
    QList<QPair<TCalcMode, TCalcLCAMode>> runs;
};

using TRun = QPair<TCalcMode, TCalcLCAMode>;

class VerbrauchFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TZaehlRechnung calc;
    TEnergietraegerFeld saved;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        saved = Energietraeger();
        Energietraeger()[1].Einheit = Q("l");
        Energietraeger()[18].Einheit = Q("m³");  // test unit of biogas
    }
    void TearDown() override
    {
        Energietraeger() = saved;
        CloseMainQuietly(main);
        TMainWindowTest::TearDown();
    }
    TfrmProjekt* Open(const char* fixture)
    {
        const QString file = Root() + QString::fromLatin1(fixture);
        QFile::copy(Q(TRV_FIXTURE_DIR "projects/") + QString::fromLatin1(fixture), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr);
        if (p)
            main->SetActiveProject(p);
        calc.runs.clear();
        return p;
    }
    static TMemTable& Projekt(TfrmProjekt& p) { return p.Dokument().PTabellen->ProjektTabelle; }
    static void Set(TMemTable& t, const char* field, const QVariant& value)
    {
        if (t.State() == dsBrowse)
            t.Edit();
        t.FieldByName(QString::fromUtf8(field)).SetValue(value);
        t.Post();
    }
};

TEST_F(VerbrauchFenster, AResidentialProjectEstimatesTheHotWater)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(main->Ribbon()->Action(Q("btnPrjVerbrauch")), nullptr);
    TMemTable& t = Projekt(*p);
    Set(t, "AnzWE", 2);
    Set(t, "VETR1", 1);
    Set(t, "VerbrauchModus", 1);
    Set(t, "VModus4Dauer", 36);
    p->Dokument().PResultsData[0].An = 150;
    p->Dokument().SetModified(false);

    bool seen = false;
    WhenModalOf<TfrmVerbrauch>([&](TfrmVerbrauch* d) {
        seen = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Gemessener Energieverbrauch des Gebäudes"));
        EXPECT_FALSE(d->gbStrom->isVisibleTo(d));
        EXPECT_FALSE(d->edtCool1->isVisibleTo(d));
        EXPECT_FALSE(d->edtWWAnteilDezentral->isVisibleTo(d));
        EXPECT_TRUE(d->dbcbVWWAprox->isVisibleTo(d));
        EXPECT_TRUE(d->dbcbWWDezentral->isVisibleTo(d));
        EXPECT_DOUBLE_EQ(d->An, 150);
        EXPECT_EQ(d->lblVerbrauch1->text(), Q("Verbrauch [l]"));

        d->dbcbVWWAprox->click();
        EXPECT_EQ(t.FieldByName(Q("VTW1")).AsInteger(), 900);
        EXPECT_FALSE(d->dbedtVTW1->isEnabled());
        d->dbcbVWWSolar->click();
        EXPECT_EQ(t.FieldByName(Q("VTW1")).AsInteger(), 540);

        // Decentral hot water and the estimate exclude each other.
        d->dbcbWWDezentral->click();
        EXPECT_TRUE(t.FieldByName(Q("VWWDezentral")).AsBoolean());
        EXPECT_FALSE(t.FieldByName(Q("VWWAprox")).AsBoolean());
        EXPECT_FALSE(d->dbcbVWWAprox->isChecked());
        EXPECT_TRUE(d->dbedtVTW1->isEnabled());
        d->dbcbVWWAprox->click();
        EXPECT_TRUE(t.FieldByName(Q("VWWAprox")).AsBoolean());
        EXPECT_FALSE(t.FieldByName(Q("VWWDezentral")).AsBoolean());
        EXPECT_FALSE(d->dbcbWWDezentral->isChecked());

        // In kWh the estimate is not divided; the labels follow the unit.
        d->rbKWh->click();
        EXPECT_EQ(t.FieldByName(Q("VerbrauchModus")).AsInteger(), 2);
        EXPECT_EQ(d->lblVerbrauch1->text(), Q("Verbrauch [kWh Hi]"));
        EXPECT_EQ(t.FieldByName(Q("VTW1")).AsInteger(), 5400);

        d->cbETR2->setCurrentIndex(16);  // "Bio-Gas", as a user chooses it
        Q_EMIT d->cbETR2->activated(16);
        EXPECT_EQ(t.FieldByName(Q("VETR2")).AsInteger(), 18);
        EXPECT_EQ(d->lblVerbrauch2->text(), QString::fromUtf8("Verbrauch [m³]"));
        d->btnOK->click();
    });
    p->RunCommand(Q("btnPrjVerbrauch"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(Q("VTW1")).AsInteger(), 5400);
    EXPECT_EQ(calc.runs, (QList<TRun>{{calcAll, calcLCANone}}));
    EXPECT_TRUE(p->Dokument().Modified());
}

TEST_F(VerbrauchFenster, ANonResidentialProjectShowsTheElectricity)
{
    TfrmProjekt* p = Open("schule.prj");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Dokument().PrjMode, prjNWG);
    TMemTable& t = Projekt(*p);
    Set(t, "VWWAprox", true);
    Set(t, "VTW1", 1234);
    bool seen = false;
    WhenModalOf<TfrmVerbrauch>([&](TfrmVerbrauch* d) {
        seen = true;
        EXPECT_TRUE(d->gbStrom->isVisibleTo(d));
        EXPECT_TRUE(d->edtCool1->isVisibleTo(d));
        EXPECT_TRUE(d->edtWWAnteilDezentral->isVisibleTo(d));
        for (QWidget* w : {static_cast<QWidget*>(d->dbcbVWWAprox), static_cast<QWidget*>(d->dbcbVWWSolar),
                           static_cast<QWidget*>(d->dbcbWWDezentral), static_cast<QWidget*>(d->dbcbVZuschlagKuehlung),
                           static_cast<QWidget*>(d->dbedtAnc)})
            EXPECT_FALSE(w->isVisibleTo(d)) << w->objectName().toStdString();
        // The estimate never runs here.
        EXPECT_TRUE(d->dbedtVTW1->isEnabled());
        EXPECT_EQ(t.FieldByName(Q("VTW1")).AsInteger(), 1234);
        d->btnOK->click();
    });
    p->RunCommand(Q("btnPrjVerbrauch"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(calc.runs.size(), 1);
}

TEST_F(VerbrauchFenster, TheComponentProcedureHasNoConsumption)
{
    TfrmProjekt* p = Open("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    p->Dokument().Modus = modeGEGElements;
    p->RunCommand(Q("btnPrjVerbrauch"));
    EXPECT_TRUE(prompt.AskedTexts().contains(QString::fromUtf8("Im Bauteilverfahren können keine Verbrauchswerte eingegeben werden.")))
        << prompt.AskedTexts().join(Q("\n")).toStdString();
    EXPECT_TRUE(calc.runs.isEmpty());
}

}  // namespace
