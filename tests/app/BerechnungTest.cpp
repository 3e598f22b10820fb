// The calculation in the running program: a project opened or made through the main window
// calculates its master data through the pipeline, an element edit calculates its scope, and
// each project window keeps the messages of its own calculations.

#include "app/ui/Main.h"

#include "app/ui/LiveResultsPanel.h"
#include "app/ui/Nachweise.h"

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "../calc/BoxFixture.h"
#include "../calc/T1Kernel.h"
#include "calc/PipelineSchritte.h"
#include "app/DatabaseSteps.h"
#include "app/ui/MessagePane.h"
#include "calc/RechenSchritte.h"
#include "model/datenmodul.h"
#include "model/LayerText.h"
#include "model/Projekttabellen2.h"
#include "model/VariantenDaten.h"
#include "model/ProjektDokument.h"
#include "model/ModifiedTimer.h"
#include "platform/os/GuiThread.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "project/LiveErgebnisse.h"
#include "project/ProjektSeiten.h"
#include "project/ui/Projekt.h"
#include "results/Klima.h"
#include "results/ui/BuildingDetails.h"
#include "results/ui/SondernachweisDB.h"
#include "results/ui/SonnenDaten.h"
#include "platform/widgets/ui/LexSuch.h"
#include "../project/ui/ProjektFensterSupport.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cmath>

namespace {

#define Q(text) QStringLiteral(text)

class Berechnung : public TFreshUserTest {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TfrmMain> main;
    TData data;

    void SetUp() override
    {
        TFreshUserTest::SetUp();
        Settings().SetSwitchDebug(false);
        main = std::make_unique<TfrmMain>();
        main->InitMain();
        main->StartDatabaseThread(DefaultDatabaseSteps(data));
        main->WaitForDatabase();
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        if (main)
            main->SetCatalogue(nullptr);
        CloseMainQuietly(main);
        Settings().SetSwitchDebug(false);
        TFreshUserTest::TearDown();
    }
    void StartKernel(IKernelFactory* factory)
    {
        main->InitEngine(factory);
        main->WaitForKernel();
        TStartupThread::WaitForAll();
    }
    IMdiProjekt* Open(const QString& name = Q("wohnhaus"))
    {
        const QString file = Root() + name + Q(".prj");
        QFile::copy(Q(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        IMdiProjekt* p = main->OpenProjekt(file);
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        return p;
    }
    QStringList Lines() const { return main->MessagePane()->toPlainText().split(QLatin1Char('\n')); }
};

// Two projects in the main window, each with the messages of its calculations.
class BerechnungZweiProjekte : public Berechnung {
protected:
    void SetUp() override
    {
        Berechnung::SetUp();
        StartKernel(nullptr);
        main->show();
    }
    QString Shown() const { return main->MessagePane()->toPlainText(); }
    void Activate(IMdiProjekt* p)
    {
        for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
            if (sub->widget() == p->Widget())
                main->MdiArea()->setActiveSubWindow(sub);
        ASSERT_EQ(main->ActiveProject(), p);
    }
};

// The sample project lacks window build-ups and the building's characteristic length: with the
// shipped data its master data stop at level 3, stay dirty and leave the live indicators zeroed.
TEST_F(Berechnung, TheSampleProjectStopsAtLevelThreeWithItsMessages)
{
    StartKernel(nullptr);
    IMdiProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    const QStringList lines = Lines();
    EXPECT_TRUE(lines.contains(Q("Berechnung: Stammdaten")));
    EXPECT_TRUE(lines.contains(Q("FEHLER: Die charakteristische Länge L des Gebäudes muss angegeben werden.")))
        << lines.join(Q("\n")).toStdString();
    EXPECT_TRUE(p->Dokument().VarIsDirty[0]);
    EXPECT_TRUE(p->Dokument().bHasPreviousCalcError);
    EXPECT_FALSE(p->Dokument().CalcRunning);
    const TLiveIndikatoren& i = main->Indikatoren();
    EXPECT_EQ(i.PrefixZulQp, Q("zul."));
    for (const double value : {i.toolHt, i.toolRefHt, i.toolZulHt, i.toolQp, i.toolZulQp, i.toolEEWG, i.toolGWPKFN,
                               i.toolZulGWPKFN, i.toolQpneKFN, i.toolZulQpneKFN})
        EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(i.toolEE_Pausch);
}

// The reference box in a new project of the main window, with the T1 kernel: the master data
// calculate step by step to the box's balance; an element edit calculates its scope.
class BoxBerechnung : public Berechnung {
protected:
    void SetUp() override
    {
        Berechnung::SetUp();
        StartKernel(&factory);
        projekt = main->NewProjekt(prjWG);
        ASSERT_NE(projekt, nullptr);
        box = std::make_unique<TBox>(0.28f, &projekt->Dokument());
        auto* pipeline = dynamic_cast<TCalcPipeline*>(Doc().CalcNavigator());
        ASSERT_NE(pipeline, nullptr);
        schritte = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps());
        ASSERT_NE(schritte, nullptr);
        schritte->BauteilTypen = &box->typen;
        schritte->VorKernelrechnung = [this](int aVar) { TBox::CoverDemands(Doc(), aVar); };
        // The new project's first calculation had no building data yet.
        Doc().bHasPreviousCalcError = false;
        Doc().VarIsDirty[0] = true;
    }
    void TearDown() override
    {
        box.reset();
        Berechnung::TearDown();
    }
    TProjektDokument& Doc() { return projekt->Dokument(); }
    double Demand() { return schritte->Gebaeude.m_Building[0]->GetNetEnergyResults().Heating().Annual(); }
    QStringList Labels() const
    {
        QStringList labels;
        for (const QString& line : Lines())
            if (line.startsWith(Q("Calc ")))
                labels << line.section(QLatin1Char(':'), 0, 0);
        return labels;
    }

    TT1KernelFactory factory;
    IMdiProjekt* projekt = nullptr;
    std::unique_ptr<TBox> box;
    TPipelineSchritte* schritte = nullptr;
};

TEST_F(BoxBerechnung, TheMasterDataCalculateToTheBoxBalanceWithTheStepLabelsInOrder)
{
    Settings().SetSwitchDebug(true);
    main->ClearMessages();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    EXPECT_TRUE(Lines().contains(Q("Berechnung: Stammdaten")));
    EXPECT_EQ(Labels(), (QStringList{Q("Calc Prparation"), Q("Calc Zones"), Q("Calc Building"), Q("Calc Energy"),
                                     Q("Calc KernelCalculation"), Q("Calc Oekonomie")}));
    EXPECT_FALSE(Doc().VarIsDirty[0]);
    EXPECT_NEAR(Demand(), 15821.3, 0.1);  // the box balance (the slab's bridges weighted by its Fx)
}

TEST_F(BoxBerechnung, AnAreaEditCalculatesTheElementOnly)
{
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(Doc().VarIsDirty[0]);
    const double before = Demand();
    Settings().SetSwitchDebug(true);

    // The roof's area through the element table and its rules.
    TMemTable& f = Doc().PrjTabellen[0]->FlaechenTabelle;
    ASSERT_TRUE(f.Locate(Q("Bauteilname"), Q("Dach")));
    main->ClearMessages();
    TProjektDokument::KbmEdit(f);
    f.FieldByName(Q("Flaeche")).SetAsFloat(90);
    f.Post();
    EXPECT_EQ(Labels(), (QStringList{Q("Calc KernelCalculation"), Q("Calc Oekonomie")}))
        << Lines().join(Q("\n")).toStdString();
    EXPECT_NE(Demand(), before);
}

// The kernel step in the running program: a circuit without emitter stops the master data
// before the kernel with its message; once it has one, the box calculates; a law version the
// mode cannot calculate is named.
TEST_F(BoxBerechnung, TheKernelStepChecksTheSystemsAndTheLawVersion)
{
    TMemTable& e = Doc().PrjTabellen[0]->CalcEnergieTabelle;
    e.Append();
    e.FieldByName(Q("ID")).SetAsInteger(900);
    e.FieldByName(Q("Typ")).SetAsInteger(3);
    e.FieldByName(Q("Funktion")).SetAsInteger(1);
    e.FieldByName(Q("SubTyp")).SetAsInteger(1);
    e.FieldByName(Q("Bezeichnung")).SetAsString(Q("Heizkreis"));
    // Supplied by a unit with a direct-electric heater.
    e.FieldByName(Q("EEH1ID")).SetAsInteger(902);
    e.FieldByName(Q("EEH1D")).SetAsFloat(100);
    e.Post();
    e.Append();
    e.FieldByName(Q("ID")).SetAsInteger(902);
    e.FieldByName(Q("Typ")).SetAsInteger(3);
    e.FieldByName(Q("Funktion")).SetAsInteger(2);
    e.FieldByName(Q("SubTyp")).SetAsInteger(1);
    e.FieldByName(Q("Bezeichnung")).SetAsString(Q("Erzeugungseinheit"));
    e.Post();
    e.Append();
    e.FieldByName(Q("ID")).SetAsInteger(903);
    e.FieldByName(Q("Typ")).SetAsInteger(3);
    e.FieldByName(Q("Funktion")).SetAsInteger(6);
    e.FieldByName(Q("SubTyp")).SetAsInteger(6);
    e.FieldByName(Q("SBNr")).SetAsInteger(902);
    e.FieldByName(Q("Energie")).SetAsInteger(10);
    e.FieldByName(Q("Bezeichnung")).SetAsString(Q("Elektroheizung"));
    e.Post();
    main->ClearMessages();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_TRUE(Lines().contains(QString::fromUtf8("FEHLER: Kreis \"Heizkreis\": Es wurde im Kreis keine Übergabe "
                                                   "eingegeben!")))
        << Lines().join(Q("\n")).toStdString();
    EXPECT_TRUE(Doc().VarIsDirty[0]);

    e.Append();
    e.FieldByName(Q("ID")).SetAsInteger(901);
    e.FieldByName(Q("Typ")).SetAsInteger(3);
    e.FieldByName(Q("Funktion")).SetAsInteger(3);
    e.FieldByName(Q("SBNr")).SetAsInteger(900);
    e.FieldByName(Q("SubTyp")).SetAsInteger(1);
    e.FieldByName(Q("Bezeichnung")).SetAsString(Q("Heizkörper"));
    e.FieldByName(Q("Zone")).SetAsInteger(box->zone);
    e.FieldByName(Q("UDeckung")).SetAsInteger(100);
    e.Post();
    main->ClearMessages();
    Doc().bHasPreviousCalcError = false;
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    EXPECT_FALSE(Doc().VarIsDirty[0]);
    EXPECT_EQ(Doc().strDINVersion, Q("DIN V 18599:2018-09"));
    EXPECT_NEAR(Demand(), 15821.3, 0.1);  // the box balance (the slab's bridges weighted by its Fx)

    box->Projekt({{"Modus", int(modeGEG)}});
    Doc().Optionen.GEGMode = 7;
    Doc().strLawVersionShort = Q("GModG 2027");
    main->ClearMessages();
    Doc().bHasPreviousCalcError = false;
    Doc().VarIsDirty[0] = true;
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_TRUE(Lines().contains(
        QString::fromUtf8("FEHLER: Eine Berechnung nach GModG 2027 ist in diesem Berechnungsmodus nicht möglich.")))
        << Lines().join(Q("\n")).toStdString();
    EXPECT_TRUE(Doc().VarIsDirty[0]);
}

// The proof of the box in the running program: GEG 2020 in the legal mode on the T1 kernel with
// its test rows of the reference building; the result toolbar shows the variant's area, primary
// energy and transmission loss with their comparing hints, and the activation of another project
// window shows that window's variant.
TEST_F(BoxBerechnung, AProofFillsTheResultToolbarAndAnActivationShowsTheActiveWindowsVariant)
{
    main->show();
    box->Projekt({{"Modus", int(modeGEG)}});
    Doc().Optionen.GEGMode = 3;
    Doc().ApplyLawTexts();
    main->ClearMessages();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    const TPCommonDaten& r = Doc().PResultsData[0];
    ASSERT_GT(r.An, 0);
    ASSERT_GT(r.Ht, 0);
    EXPECT_GT(r.RefHt, 0);
    EXPECT_FLOAT_EQ(r.Ref_Qp_Faktor, 0.75f);

    TLiveResultsPanel* panel = main->ResultsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(main->Dock(Q("dpLiveResults"))->isAncestorOf(panel));
    QLineEdit* an = panel->Edit(Q("tooledtAn"));
    QLineEdit* qp = panel->Edit(Q("tooledtQp"));
    QLineEdit* ht = panel->Edit(Q("tooledtHt"));
    ASSERT_TRUE(an && qp && ht);
    EXPECT_TRUE(an->isReadOnly());
    EXPECT_EQ(an->text(), FormatFloat(r.An, 1));
    EXPECT_EQ(ht->text(), FormatFloat(r.Ht, 1));
    EXPECT_EQ(an->toolTip(), QString::fromUtf8("Gebäudenutzfläche Wohngebäude nach DIN 18599 An [m²]"));
    EXPECT_TRUE(qp->toolTip().startsWith(QString::fromUtf8("Primärenergiebedarf Qp [kWh/a]\r\nReferenzgebäude ")))
        << qp->toolTip().toStdString();
    EXPECT_EQ(ht->toolTip(), FormatHint(Q("Transmissionswärmeverlust Ht"), Q("[W/K]"), 1, r.RefHt, r.Ht));
    EXPECT_NEAR(main->Indikatoren().toolHt, double(r.Ht) / r.AHuelle, 1e-6);
    EXPECT_TRUE(main->Indikatoren().toolEnEV);
    EXPECT_EQ(main->Indikatoren().PrefixZulQp, Q("zul."));

    // A screenshot of the dock, to look at.
    QDockWidget* dock = main->Dock(Q("dpLiveResults"));
    dock->setFloating(true);
    dock->resize(800, 260);
    dock->show();
    QCoreApplication::processEvents();
    dock->grab().save(Root() + Q("dpLiveResults.png"));
    dock->setFloating(false);

    // Another project window becomes active: the toolbar shows its variant, which has no results.
    const QString area = an->text();
    IMdiProjekt* zweites = main->NewProjekt(prjWG);
    ASSERT_NE(zweites, nullptr);
    ASSERT_EQ(main->ActiveProject(), zweites);
    EXPECT_EQ(an->text(), FormatFloat(zweites->Dokument().PResultsData[zweites->Dokument().AktiveVariante].An, 1));
    EXPECT_NE(an->text(), area);
    for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
        if (sub->widget() == projekt->Widget())
            main->MdiArea()->setActiveSubWindow(sub);
    ASSERT_EQ(main->ActiveProject(), projekt);
    EXPECT_EQ(an->text(), area);
}

// The proof dock paints the calculated variant: the q_P and H_T' bars carry their markers where the
// limits are, and a second write of the same values redraws nothing.
TEST_F(BoxBerechnung, AProofPaintsTheBarsOfTheProofDock)
{
    main->show();
    box->Projekt({{"Modus", int(modeGEG)}});
    Doc().Optionen.GEGMode = 3;
    Doc().ApplyLawTexts();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const TLiveIndikatoren& i = main->Indikatoren();
    ASSERT_GT(i.toolZulHt, 0);
    ASSERT_GT(i.toolQp, 0);
    ASSERT_TRUE(i.toolEnEV);

    TNachweisePanel* panel = main->NachweisePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(main->Dock(Q("dxDockPanelNachweise"))->isAncestorOf(panel));
    // The marker's pixel from the bar's step: five steps cover the larger of value and limit.
    const auto marker = [](double v, double z) {
        const double m = std::max(v, z);
        const double s = m < 10 ? (std::floor(2 * m) + 1) / 10 : (std::floor(m / 50) + 1) * 10;
        return int(std::nearbyint(192 / (5 * s) * z));
    };
    TLimitBar* ht = panel->Bar(Q("pbVorhHt"));
    ASSERT_NE(ht, nullptr);
    EXPECT_TRUE(ht->Anzeige().G.MarkerVisible);
    EXPECT_EQ(ht->Anzeige().G.MarkerLeft, marker(i.toolHt, i.toolZulHt));
    EXPECT_EQ(ht->LimitLabel()->text(), Q("zul. Ht' = ") + FormatFloat(i.toolZulHt, 3) + Q(" W/(m²K)"));
    EXPECT_TRUE(ht->Anzeige().Text.startsWith(FormatFloat(i.toolHt, 3))) << ht->Anzeige().Text.toStdString();
    TLimitBar* qp = panel->Bar(Q("pbVorhQp"));
    ASSERT_NE(qp, nullptr);
    if (i.toolZulQp > 0) {
        EXPECT_EQ(qp->Anzeige().G.MarkerLeft, marker(i.toolQp, i.toolZulQp));
        EXPECT_EQ(qp->LimitLabel()->palette().color(QPalette::WindowText),
                  i.toolQp < i.toolZulQp ? QColor(0, 119, 0) : QColor(119, 0, 0));
    }
    EXPECT_EQ(qp->Anzeige().Text.section(QLatin1Char(' '), 0, 0), FormatFloat(i.toolQp, 1));
    // Nothing changed: nothing is redrawn.
    const int vorher = panel->Aenderungen();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(panel->Aenderungen(), vorher);

    // A screenshot of the dock, to look at.
    QDockWidget* dock = main->Dock(Q("dxDockPanelNachweise"));
    dock->setFloating(true);
    dock->resize(720, 200);
    dock->show();
    QCoreApplication::processEvents();
    dock->grab().save(Root() + Q("dxDockPanelNachweise.png"));
    dock->setFloating(false);

    // The last project closes unsaved: the dock says nothing any more.
    prompt.Answer(mrNo);
    main->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    ASSERT_EQ(main->ActiveProject(), nullptr);
    EXPECT_FALSE(ht->Anzeige().G.MarkerVisible);
    EXPECT_EQ(ht->Anzeige().Text, Q("0,000"));
    EXPECT_EQ(panel->Feld(Q("pnlSonder1"))->text(), Q("kein Sondernachweis"));
}

// On the shipped data a proof stops at the reference building's missing values and the toolbar
// says nothing.
TEST_F(Berechnung, OnTheShippedDataAProofStopsAndTheToolbarStaysEmpty)
{
    StartKernel(nullptr);
    IMdiProjekt* p = main->NewProjekt(prjWG);
    ASSERT_NE(p, nullptr);
    TBox box(0.28f, &p->Dokument());
    box.Projekt({{"Modus", int(modeGEG)}});
    p->Dokument().Optionen.GEGMode = 3;
    p->Dokument().ApplyLawTexts();
    p->Dokument().bHasPreviousCalcError = false;
    p->Dokument().VarIsDirty[0] = true;
    main->ClearMessages();
    p->Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const QStringList errors = Lines().filter(Q("FEHLER"));
    ASSERT_FALSE(errors.isEmpty()) << Lines().join(Q("\n")).toStdString();
    EXPECT_TRUE(errors.first().contains(Q("fehlen die Standardwerte"))) << errors.join(Q("\n")).toStdString();
    for (const auto& [name, label] : LiveFelder())
        EXPECT_EQ(main->ResultsPanel()->Edit(name)->text(), QString()) << name.toStdString();
}

// "Validierung" of the main window writes the calculated master data into the catalogue's
// validation table, and asks before it replaces the rows of this version.
TEST_F(BoxBerechnung, ValidierungWritesTheMasterDataRowsIntoTheCatalogue)
{
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(Doc().VarIsDirty[0]);
    Doc().SetModified(true);
    const QString id = Doc().PTabellen->ProjektTabelle.FieldByName(Q("ID")).AsString();
    main->ClearMessages();
    QAction* validierung = main->Ribbon()->Action(Q("btnValidierung"));
    ASSERT_NE(validierung, nullptr);
    validierung->trigger();
    EXPECT_TRUE(Lines().contains(QString::fromUtf8("Validierung Gebäude ") + id + Q(" eingetragen.")))
        << Lines().join(Q("\n")).toStdString();
    EXPECT_TRUE(Lines().contains(QString::fromUtf8("Validierung Referenzgebäude ") + id + Q(" eingetragen.")));
    EXPECT_FALSE(Doc().Modified());
    TMemTable& t = data.tblValidation;
    ASSERT_EQ(t.RecordCount(), 2);
    ASSERT_TRUE(t.Locate(Q("Version;ProjektID;IsRef"), {Q("27.0.0"), id, false}));
    EXPECT_NEAR(t.FieldByName(Q("Qh")).AsFloat(), Doc().PResultsData[0].Qh, 0.01);
    EXPECT_GT(t.FieldByName(Q("Qh")).AsFloat(), 0);

    prompt.Answer(mrNo);
    validierung->trigger();
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(), QString::fromUtf8("Es liegt schon ein Eintrag für Projekt ") + id +
                                              QString::fromUtf8(" vor. Sollen die Daten überschrieben werden?"));
    EXPECT_EQ(t.RecordCount(), 2);
}

// A funding proof with QNG/LCA of the box: the life-cycle steps book the walls' layer, the
// windows' build-up and a boiler position from the catalogue, the box's electricity and the
// user electricity, and fill the life-cycle record with the residential requirement values.
TEST_F(BoxBerechnung, AFundingProofWithQNGFillsTheLifeCycleRecord)
{
    // The QNG reference files ship without rows: the test gives the catalogue its own.
    const auto row = [](TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values) {
        const bool readOnly = t.ReadOnly();
        t.SetReadOnly(false);
        t.Append();
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromLatin1(name)).SetValue(value);
        t.Post();
        t.SetReadOnly(readOnly);
    };
    // Invented processes: 36 MJ and 10 kg CO2-eq. per unit in A1-3.
    for (const auto& [guid, unit, masse, dichte] : {std::tuple{"beton", "m³", 0.0, 2000.0},
                                                    std::tuple{"glas", "m²", 20.0, 0.0},
                                                    std::tuple{"kessel", "Stück", 150.0, 0.0}})
        row(data.QNGMaterialTabelle, {{"GUID", guid}, {"Code", guid}, {"Bezeichnung", guid},
                                      {"Einheit", QString::fromUtf8(unit)}, {"Masse", masse}, {"Dichte", dichte},
                                      {"PENRT_A1-A3", 36.0}, {"GWP_A1-A3", 10.0}, {"ND", 50}});
    row(data.QNGETRTabelle, {{"ID", 10}, {"GUID", "strom"}, {"Titel", "Strom"}, {"PENRT_B6", 7.2}, {"GWP_B6", 0.4}});

    TPrjTables2& set = *Doc().PrjTabellen[0];
    TLayerData layer;
    layer.Dicke = 200;
    layer.BSTData[0].QNG_GUID1 = Q("beton");
    layer.BSTData[0].QNG_F1 = 1;
    QString memo;
    LayersToJson({layer}, 0, memo);
    ASSERT_TRUE(set.CalcAufbauTabelle.Locate(Q("Bauteilname"), Q("Wand")));
    TProjektDokument::KbmEdit(set.CalcAufbauTabelle);
    set.CalcAufbauTabelle.FieldByName(Q("BSTMemo")).SetAsString(memo);
    set.CalcAufbauTabelle.Post();
    // The net areas as the component step leaves them (the box's rows hold the net area).
    TMemTable& elements = set.CalcFlaechenTabelle;
    for (elements.First(); !elements.Eof(); elements.Next()) {
        TProjektDokument::KbmEdit(elements);
        elements.FieldByName(Q("Anetto")).SetAsFloat(elements.FieldByName(Q("Flaeche")).AsFloat());
        elements.Post();
    }
    ASSERT_TRUE(set.CalcFAufbauTabelle.Locate(Q("Bauteilname"), Q("Zweifach")));
    const int glazing = set.CalcFAufbauTabelle.FieldByName(Q("ID")).AsInteger();
    row(set.QNGFPositions, {{"ID", 9001}, {"AufbauID", glazing}, {"GUID", "glas"}, {"Typ", 22}, {"Faktor", 1.0}});
    row(set.CalcQNGPositions, {{"ID", 9002}, {"Bezeichnung", "Kessel"}, {"GUID", "kessel"}, {"Typ", 33}, {"Faktor", 1.0}});

    box->Projekt({{"Modus", int(modeKfW)}});
    Doc().Optionen.GEGMode = 4;
    Doc().Optionen.QNG_LCA = true;
    Doc().strLawVersionShort = Q("GEG 2023");
    // The full run makes and calculates the life-cycle building, and the proof with the test's
    // reference rows passes the end checks of the kernel step.
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    ASSERT_NE(schritte->Gebaeude.m_BuildingLCA[0], nullptr);
    // The life-cycle scope, as after an edit of a life-cycle input, runs the life-cycle steps on it.
    Settings().SetSwitchDebug(true);
    main->ClearMessages();
    Doc().bHasPreviousCalcError = false;
    Doc().VarIsDirty[0] = true;
    Doc().CalcProjekt_Navigator(0, calcLCA, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    const QStringList labels = Labels();
    for (const char* label : {"Calc LCA Constructions", "Calc LCA Fenestrations", "Calc LCA Positions",
                              "Calc LCA Energy", "Calc LCA Results"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;

    const TPCommonDaten& record = Doc().PResultsData[0];
    const TLCADaten& lca = record.LCADaten;
    ASSERT_GT(lca.fNRF, 0);
    EXPECT_EQ(lca.fNRF, record.A_NGF_Building);
    // The walls: 216 m² net × 0,2 m of concrete, 10 kWh per m³ in A1-3, per m² and year.
    EXPECT_NEAR(lca.fQpne_Construction_New, 216 * 0.2 * 10 / lca.fNRF / 50, 1e-4);
    EXPECT_GT(lca.fQpne_Fenestration_New, 0);
    EXPECT_NEAR(lca.fQpne_Positions, 10 / lca.fNRF / 50, 1e-5);  // one boiler
    EXPECT_GT(lca.fQpne_B61, 0);  // the box's electricity
    EXPECT_NEAR(lca.fQpne_B63, 20 * record.A_NGF * 2 / lca.fNRF, 1e-3);
    EXPECT_GT(lca.fGWP_Sum, 0);
    EXPECT_EQ(lca.fRequired_GWP, 24.0f);
    EXPECT_GT(set.QNGMaterials.RecordCount(), 4);
    ASSERT_TRUE(set.CalcFensterTabelle.Locate(Q("Bauteilname"), QString::fromUtf8("Süd")));
    EXPECT_GT(set.CalcFensterTabelle.FieldByName(Q("GWP")).AsFloat(), 0);
}

}  // namespace

TEST_F(BerechnungZweiProjekte, ThePaneShowsTheActiveProjectsMessagesAndTheProgramsOnes)
{
    const QString lengthMissing = QStringLiteral("FEHLER: Die charakteristische Länge L des Gebäudes muss angegeben werden.");
    const QString program = QStringLiteral("Die Kataloge sind geladen.");
    auto count = [this](const QString& line) { return int(Shown().split(QLatin1Char('\n')).count(line)); };

    IMdiProjekt* nord = Open(Q("Nord"));
    ASSERT_NE(nord, nullptr);
    EXPECT_EQ(count(lengthMissing), 1) << Shown().toStdString();
    // A start-up thread reports through the GUI thread: its line is the program's.
    QThread* worker = QThread::create([&program] { RunOnGuiThread([&program] { MOut(program); }); });
    worker->start();
    while (!worker->wait(10))
        QCoreApplication::processEvents();
    delete worker;
    EXPECT_EQ(count(program), 1);

    // The second project calculates on opening: its lines, not the first one's.
    IMdiProjekt* sued = Open(Q("Sued"));
    ASSERT_NE(sued, nullptr);
    EXPECT_EQ(count(QStringLiteral("Berechnung: Stammdaten")), 1) << Shown().toStdString();
    EXPECT_EQ(count(program), 1);
    // Its building gets its length; the recalculation has no more to say about it.
    auto* frm = dynamic_cast<TfrmProjekt*>(sued);
    ASSERT_TRUE(frm->SetActivePage(pgGebaeude));
    auto* length = frm->findChild<QLineEdit*>(QStringLiteral("dbcePL"));
    ASSERT_NE(length, nullptr);
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("12"));
    QTest::keyClick(length, Qt::Key_Return);
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    EXPECT_EQ(count(lengthMissing), 0) << Shown().toStdString();
    EXPECT_EQ(count(program), 1);
    const QString suedLines = Shown();

    Activate(nord);
    EXPECT_EQ(count(lengthMissing), 1) << Shown().toStdString();
    EXPECT_EQ(count(QStringLiteral("Berechnung: Stammdaten")), 1);
    EXPECT_EQ(count(program), 1);

    // The first project calculates while the second is shown, as its change timer may.
    Activate(sued);
    EXPECT_EQ(Shown(), suedLines);
    nord->Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_EQ(Shown(), suedLines);
    Activate(nord);
    EXPECT_EQ(count(lengthMissing), 1) << Shown().toStdString();
    EXPECT_EQ(count(QStringLiteral("Berechnung: Stammdaten")), 1);

    // "Löschen" empties what is shown; the other project keeps its lines.
    main->MessagePane()->PopupMenu()->actions().first()->trigger();
    EXPECT_TRUE(Shown().isEmpty());
    Activate(sued);
    EXPECT_EQ(count(lengthMissing), 0);
    EXPECT_EQ(count(QStringLiteral("Berechnung: Stammdaten")), 1) << Shown().toStdString();
    EXPECT_EQ(count(program), 0);
}

namespace {

// The free calculation takes the project climate: the box calculates with the test kernel's
// reference climate, then with a user climate chosen and typed on the basics page.
TEST_F(BoxBerechnung, TheFreeCalculationFollowsTheUserClimate)
{
    ASSERT_EQ(Doc().PTabellen->ProjektTabelle.FieldByName(Q("Modus")).AsInteger(), int(modeFree));
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(Doc().VarIsDirty[0]) << Lines().join(Q("\n")).toStdString();
    const double reference = Demand();
    auto* p = dynamic_cast<TfrmProjekt*>(projekt);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* combo = p->findChild<QComboBox*>(Q("KlimaDBComboBox"));
    ASSERT_NE(combo, nullptr);
    const int user = combo->findText(Q("benutzerdefiniertes Klima"));
    combo->setCurrentIndex(user);
    Q_EMIT combo->activated(user);
    // A first user climate is all zeros: no sun, 0 °C the whole year.
    const double cold = Demand();
    EXPECT_GT(cold, reference) << Lines().join(Q("\n")).toStdString();

    WhenModalOf<TfrmSonnenDaten>([](TfrmSonnenDaten* w) {
        for (int m = 0; m < 12; ++m)
            w->Modell().setData(w->Modell().index(KlimaTempZeile, m + 2), Q("10"), Qt::EditRole);
        w->accept();
    });
    p->findChild<QPushButton*>(Q("btnSonnenDaten"))->click();
    EXPECT_FLOAT_EQ(Doc().KDat.AnnualAverage, 10.0f);
    EXPECT_LT(Demand(), cold) << Lines().join(Q("\n")).toStdString();
}

// "DB Sondernachweise" opens one catalogue window; "Datenbank" on the second tab of the page
// "Sondernachweise" takes a catalogue proof into proof 2, which the dock judges at once.
TEST_F(BoxBerechnung, ASpecialProofFromTheCatalogueIsJudgedOnTheDock)
{
    main->show();
    box->Projekt({{"Modus", int(modeGEG)}});
    Doc().Optionen.GEGMode = 3;
    Doc().ApplyLawTexts();
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const TLiveIndikatoren& i = main->Indikatoren();
    ASSERT_GT(i.toolQp, 0);
    TNachweisePanel* panel = main->NachweisePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Feld(Q("pnlSonder2"))->Anzeige().Text, Q("kein Sondernachweis"));

    // A programme's limit the box misses (test data).
    TMemTable& katalog = data.SondernachweisTabelle;
    katalog.Append();
    katalog.FieldByName(Q("Bezeichnung")).SetAsString(Q("Testprogramm Qp"));
    katalog.FieldByName(Q("SonderQp")).SetAsBoolean(true);
    katalog.FieldByName(Q("SonderQpMax")).SetAsFloat(i.toolQp / 2);
    katalog.Post();
    QAction* db = main->Ribbon()->Action(Q("btnSondernachweise"));
    db->trigger();
    db->trigger();
    QCoreApplication::processEvents();
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TfrmSondernachweisDB*>(w) && w->isVisible() ? 1 : 0;
    EXPECT_EQ(windows, 1);
    TfrmSondernachweisDB* dbWindow = main->findChild<TfrmSondernachweisDB*>();
    ASSERT_NE(dbWindow, nullptr);
    EXPECT_EQ(dbWindow->Footer()->text(), Q("1 Sondernachweise"));
    dbWindow->grab().save(Q("/tmp/h84-sonderdb.png"));
    dbWindow->close();

    auto* p = dynamic_cast<TfrmProjekt*>(projekt);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgSondernachweise));
    auto* tabs = p->findChild<QTabWidget*>(Q("PageControlSonder"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1), Q("Nachweis 2"));
    tabs->setCurrentIndex(1);
    // The mean-U limits are for non-residential projects only.
    EXPECT_FALSE(p->findChild<QWidget*>(Q("pnlSonderMeanU2"))->isVisibleTo(p));
    WhenModalOf<TfrmLexSuch>([](TfrmLexSuch* w) {
        w->LexikonSucheingabe->setText(Q("Testprogramm Qp"));
        Q_EMIT w->LexikonSucheingabe->textEdited(w->LexikonSucheingabe->text());
        w->btnOK->click();
    });
    p->findChild<QPushButton*>(Q("btnDatenbankSonder2"))->click();
    TMemTable& projektTabelle = Doc().PTabellen->ProjektTabelle;
    EXPECT_EQ(projektTabelle.FieldByName(Q("SonderBezeichnung2")).AsString(), Q("Testprogramm Qp"));
    EXPECT_TRUE(projektTabelle.FieldByName(Q("SonderBezeichnung")).IsNull());
    EXPECT_EQ(panel->Feld(Q("pnlSonder2"))->Anzeige().Text, Q("Testprogramm Qp"));
    EXPECT_EQ(panel->Feld(Q("pnlSonder2"))->Anzeige().Farbe, NwFarben::Rot());
    EXPECT_EQ(panel->Feld(Q("pnlSonder1"))->Anzeige().Text, Q("kein Sondernachweis"));
    p->grab().save(Q("/tmp/h84-sonder.png"));

    // "Löschen" empties proof 2 again.
    p->findChild<QPushButton*>(Q("btnDeleteSonder2"))->click();
    EXPECT_TRUE(projektTabelle.FieldByName(Q("SonderBezeichnung2")).IsNull());
    EXPECT_EQ(panel->Feld(Q("pnlSonder2"))->Anzeige().Text, Q("kein Sondernachweis"));
}

// After a calculation "Detail-Berechnungen" opens the building window: the useful heating of the
// building is the record's heating demand; on the zones page the zone window of the current zone.
TEST_F(BoxBerechnung, DetailCalculationsShowTheMonthlyResultsOfTheCalculatedVariant)
{
    main->show();
    QAction* detail = main->Ribbon()->Action(Q("btnAuswertungDetail"));
    ASSERT_NE(detail, nullptr);
    // Before a calculation there is nothing to show.
    prompt.Clear();
    detail->trigger();
    EXPECT_TRUE(prompt.AskedTexts().join(Q("|")).contains(Q("erst nach der Berechnung")))
        << prompt.AskedTexts().join(Q("|")).toStdString();

    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(Doc().VarIsDirty[0]) << Lines().join(Q("\n")).toStdString();
    ASSERT_GT(schritte->Gebaeude.m_Building[0]->GetPrimaryEnergyResults().Total(), 0.001f);
    const double qh = Doc().PResultsData[0].Qh;
    const bool hasRef = schritte->Gebaeude.m_RefBuilding[0] != nullptr;
    bool shown = false;
    WhenModalOf<TfrmBuildingDetails>([&](TfrmBuildingDetails* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), Q("Detailergebnisse Gebäude"));
        EXPECT_EQ(w->Pages()->isTabVisible(1), hasRef);
        QTableWidget* g = w->Grid(0);
        ASSERT_GT(g->rowCount(), 0);
        EXPECT_EQ(g->item(0, 0)->text(), Q("Heizung statisch"));
        EXPECT_NEAR(g->item(0, 3)->data(Qt::UserRole).toDouble(), qh, 0.5);
        w->grab().save(Q("/tmp/h84-detail.png"));
        w->accept();
    });
    detail->trigger();
    EXPECT_TRUE(shown);

    auto* p = dynamic_cast<TfrmProjekt*>(projekt);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    TMemTable& zonen = Doc().PrjTabellen[0]->ZonenTabelle;
    ASSERT_GT(zonen.RecordCount(), 0);
    zonen.First();
    const QString name = zonen.FieldByName(Q("Bezeichnung")).AsString();
    shown = false;
    WhenModalOf<TfrmZoneDetails>([&](TfrmZoneDetails* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), Q("Detailergebnisse Zone ") + name);
        w->accept();
    });
    detail->trigger();
    EXPECT_TRUE(shown);

    // A zone the calculation has not seen gets a message and no window.
    TKernelGebaeude& kernel = schritte->Gebaeude;
    const int id = zonen.FieldByName(Q("ID")).AsInteger();
    auto copy = std::make_shared<k18599::DIN18599Building>();
    kernel.m_Building[0]->GetPrimaryEnergyResults().SetTotal(1);
    copy->GetPrimaryEnergyResults().SetTotal(1);
    std::swap(kernel.m_Building[0], copy);
    prompt.Clear();
    detail->trigger();
    EXPECT_TRUE(prompt.AskedTexts().contains(Q("Die Zone wurde noch nicht berechnet.")))
        << prompt.AskedTexts().join(Q("|")).toStdString() << id;
    std::swap(kernel.m_Building[0], copy);
}

}  // namespace

namespace {

// A variant of the box with its investments in the running program: the economics step fills its
// economy record, and the result toolbar and the economics page show the six figures of it.
TEST_F(BoxBerechnung, AVariantsEconomicsReachTheToolbarAndThePage)
{
    main->show();
    box->Projekt({{"Nutzung1", 20}, {"Nutzung2", 15}, {"Kreditlaufzeit", 10}, {"Kapitalzins", 3.0},
                  {"KalkZins", 3.0}, {"MWEnergie", 2.0}, {"MWWartung", 2.0}, {"MWTechnik", 2.0},
                  {"Eigenkapital", 1000.0}});
    Doc().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(Doc().VarIsDirty[0]);
    WhenModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(Q("edtVarNeu"))->setText(Q("Dämmung"));
        dialog->findChild<QPushButton*>(Q("btnOK"))->click();
    });
    main->Ribbon()->Action(Q("btnProjektNeueVar"))->trigger();
    QCoreApplication::processEvents();
    const int v = Doc().AktiveVariante;
    ASSERT_GT(v, 0);
    TMemTable& row = Doc().PTabellen->VariantenTabelle;
    ASSERT_TRUE(row.Locate(Q("Nr"), v));
    TProjektDokument::KbmEdit(row);
    row.FieldByName(Q("Investition")).SetAsFloat(12000);
    row.FieldByName(Q("Wartungsanteil")).SetAsFloat(50);
    row.Post();
    main->ClearMessages();
    Doc().VarIsDirty[std::size_t(v)] = true;
    Doc().CalcProjekt_Navigator(v, calcAll, false, calcLCAAll);
    EXPECT_EQ(Lines().filter(Q("FEHLER")), QStringList()) << Lines().join(Q("\n")).toStdString();
    const TOekoDaten& o = Doc().OekoDaten[std::size_t(v)];
    EXPECT_FLOAT_EQ(o.InvestNetto, 12000);
    EXPECT_NEAR(o.KostenJahr, 50 * o.bWartung + 11000 * o.aKredit + 1000 * o.aKalk, 0.01);
    EXPECT_GT(o.KostenJahr, 0);
    EXPECT_EQ(Doc().PResultsData[std::size_t(v)].PrevV, 0);

    TLiveResultsPanel* panel = main->ResultsPanel();
    ASSERT_NE(panel, nullptr);
    const auto shown = [&](const char* name) {
        QLineEdit* e = panel->Edit(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e ? e->text().remove(QLatin1Char('.')).remove(QChar(0x2009)).remove(QLatin1Char(' ')) : QString();
    };
    EXPECT_EQ(shown("tooledtInvest"), FormatFloat(o.InvestNetto, 0));
    EXPECT_EQ(shown("tooledtAnnu"), FormatFloat(o.KostenJahr, 0));
    EXPECT_EQ(shown("tooledtEDiff"), FormatFloat(o.EinsparungEnergie, 0));
    EXPECT_EQ(shown("tooledtEEinsp"), FormatFloat(o.EinsparungKosten, 0));
    EXPECT_EQ(shown("tooledtEKost"), FormatFloat(o.Energiekosten, 0));
    EXPECT_EQ(shown("tooledtAmorti"), FormatFloat(o.Amortisation, 0));

    auto* page = dynamic_cast<TfrmProjekt*>(projekt->Widget());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->SetActivePage(pgOekonomie));
    QLineEdit* summe = page->findChild<QLineEdit*>(Q("edtInvestSumme"));
    ASSERT_NE(summe, nullptr);
    EXPECT_EQ(summe->text().remove(QLatin1Char('.')), FormatFloat(o.InvestNetto + o.Zuschuss, 0));
    EXPECT_FALSE(page->findChild<QLineEdit*>(Q("edtMWE"))->text().isEmpty());
    // The tariffs belong to the master data: in a variant the command opens nothing.
    EXPECT_TRUE(ModalTitle([&] { page->RunCommand(Q("btnPrjTarife")); }).isEmpty());
}

}  // namespace
