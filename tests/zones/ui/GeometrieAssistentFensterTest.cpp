// The geometry assistant reached as a user reaches it: "Assistent für Geometrie" on the zone
// page of a new residential project, a new zone, the pages with scripted input, the choice of a
// construction, and the volume and elements that follow; and a gable-roofed house made with it
// that the real pipeline calculates.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "../../project/ui/ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "project/ui/Projekt.h"
#include "zones/ui/GeometrieAssistent.h"
#include "envelope/ui/BauteilBearbeiten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QtMath>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class TGeoCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override { ++runs; }
    int runs = 0;
};

class GeometrieAssistentFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    TGeoCalc calc;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        // The component types the wizard's rows take; surface resistances and reference values
        // are test data.
        data = std::make_unique<TData>();
        TMemTable& typen = data->BauteilTypTabelle;
        typen.SetFields(S("`Nr.` int; `Bauteiltyp` text 80; `Abkuerzung` text 10; `Innen` float; `Aussen` float; "
                          "`RefUWert` float; `Typ` int"));
        typen.SetReadOnly(false);
        typen.Open();
        const struct {
            int nr;
            const char *typ, *abk;
        } rows[] = {{1, "Außenwand", "AW"},
                    {4, "Dach gegen Außenluft", "DA"},
                    {12, "Decke gegen Außenluft oben", "DAo"},
                    {19, "Bodenplatte ohne Keller", "BP"}};
        for (const auto& r : rows) {
            typen.Append();
            typen.FieldByName(S("Nr.")).SetAsInteger(r.nr);
            typen.FieldByName(S("Bauteiltyp")).SetAsString(S(r.typ));
            typen.FieldByName(S("Abkuerzung")).SetAsString(S(r.abk));
            typen.FieldByName(S("Innen")).SetAsFloat(0.13);
            typen.FieldByName(S("Aussen")).SetAsFloat(0.04);
            typen.FieldByName(S("RefUWert")).SetAsFloat(0.3);
            typen.Post();
        }
        main->SetCatalogue(data.get());
    }
    void TearDown() override
    {
        CloseMainQuietly(main);  // before the module it was given
        TMainWindowTest::TearDown();
    }
};

// Acts on the next modal dialog of the type once it runs its loop.
template <class T>
void Nested(std::function<void(T&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*d);
    });
}

// The same for a dialog that opens after the one shown now has closed: looks again until it is
// there (a second at most).
template <class T>
void Next(std::function<void(T&)> act, int tries = 100)
{
    QTimer::singleShot(10, [act, tries] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*d);
        else if (tries > 0)
            Next<T>(act, tries - 1);
    });
}

TEST_F(GeometrieAssistentFenster, WalksThePagesAndEntersTheSection)
{
    SetMOutSink([](int, const QString&) {});
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TPrjTables2& set = *doc.PrjTabellen[0];
    set.AufbauTabelle.Append();
    set.AufbauTabelle.FieldByName(S("Bauteilname")).SetAsString(S("Mauerwerk"));
    ASSERT_NO_THROW(set.AufbauTabelle.Post()) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    const int mauerwerk = set.AufbauTabelle.FieldByName(S("ID")).AsInteger();
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    auto* start = p->findChild<QPushButton*>(S("btnGeoAssiZone"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), S("Assistent für Geometrie"));

    const int zones = set.ZonenTabelle.RecordCount();
    const int runs = calc.runs;
    int wizardRows = -1;
    QString refused, afterNewZone, editor;
    bool walked = false;
    WhenModalOf<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent* a) {
        EXPECT_EQ(a->windowTitle(), S("Assistent für Gebäudegeometrie"));
        EXPECT_FALSE(a->cbKeineOrientierung->isVisible());
        // 1: a new zone is appended and chosen.
        Nested<TfrmNewZone>([](TfrmNewZone& d) {
            EXPECT_EQ(d.edtName->text(), S("Zone"));
            d.edtName->setText(S("Wohnen EG"));
            d.btnOK->click();
        });
        a->findChild<QPushButton*>(S("btnNeueZone"))->click();
        afterNewZone = a->dblcbZone->currentText();
        // The dimensions also go into the project parameters.
        EXPECT_TRUE(a->cbUseParameter->isEnabled());
        a->cbUseParameter->setChecked(true);
        a->Weiter();
        // 2: the rectangle needs b1 and a1; b2 is emptied.
        a->cbForm->setCurrentIndex(a->cbForm->findText(S("Rechteck")));
        EXPECT_FALSE(a->edtMass[1]->isEnabled());
        a->edtMass[0]->setText(S("10"));
        a->edtMass[1]->setText(S("5"));
        a->edtMass[3]->setText(S("8"));
        a->edtAbschnitt->setText(S("EG"));
        a->Weiter();
        EXPECT_TRUE(a->edtMass[1]->text().isEmpty());
        // 3: turned once and back.
        a->Drehen(1);
        EXPECT_EQ(a->edtGrad->text(), S("5,0"));
        a->Drehen(4);
        a->Weiter();
        // 4: the gable roof asks its pitch, refused above 75°; then 5.
        a->cbDach->setCurrentIndex(a->cbDach->findText(S("Satteldach, beheizt bis zum First")));
        EXPECT_FALSE(a->dblcbIDUDach->isEnabled());
        EXPECT_EQ(a->edtDachneigung->text(), S("35"));
        a->edtDachneigung->setText(S("80"));
        a->Weiter();
        EXPECT_EQ(a->Seite(), 4);
        a->edtDachneigung->setText(S("35"));
        a->Weiter();
        a->Weiter();
        // 6: heights; the walls of h1 get the existing construction. Refused first without one.
        EXPECT_EQ(a->Seite(), 6);
        EXPECT_FALSE(a->edtHDG->isVisibleTo(a));
        a->cbedtH[0]->setText(S("2,75"));
        a->cbH[1]->setChecked(true);
        a->cbedtH[1]->setText(S("2,75"));
        a->cbH[4]->setChecked(true);
        a->cbedtH[4]->setText(S("1"));
        // The roof height follows from the pitch: 4 m · tan 35°.
        EXPECT_TRUE(a->cbedtH[5]->isReadOnly());
        EXPECT_EQ(a->cbedtH[5]->text(), S("2,80"));
        Nested<TfrmGeoAssiAufbau>([&refused, mauerwerk](TfrmGeoAssiAufbau& d) {
            EXPECT_EQ(d.windowTitle(), S("Bauteilaufbau zuordnen"));
            d.rbVorhanden->setChecked(true);
            d.btnOK->click();
            refused = d.isVisible() ? S("offen") : QString();
            d.cbAufbau->setCurrentIndex(d.cbAufbau->findData(mauerwerk));
            d.btnOK->click();
        });
        a->btnH[0]->click();
        // The second choice for the same kind opens on the same wizard row.
        Nested<TfrmGeoAssiAufbau>([mauerwerk](TfrmGeoAssiAufbau& d) {
            EXPECT_TRUE(d.rbVorhanden->isChecked());
            EXPECT_EQ(d.AufbauID(), mauerwerk);
            d.btnOK->click();
        });
        a->btnH[0]->click();
        wizardRows = a->Antworten().Bauteile->RecordCount();
        // A build-up to be entered opens the build-up editor on the knee wall's wizard row.
        Nested<TfrmGeoAssiAufbau>([&editor](TfrmGeoAssiAufbau& d) {
            d.rbNeu->setChecked(true);
            Next<TfrmBauteilBearbeiten>([&editor](TfrmBauteilBearbeiten& e) {
                editor = e.windowTitle();
                e.close();
            });
            d.btnOK->click();
        });
        a->btnH[4]->click();
        a->Weiter();
        EXPECT_EQ(a->Seite(), 7);
        EXPECT_EQ(a->btnEnde->text(), S("Fertig"));
        walked = true;
        a->btnEnde->click();
    });
    start->click();
    ASSERT_TRUE(walked) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(afterNewZone, S("Wohnen EG"));
    EXPECT_EQ(refused, S("offen"));
    EXPECT_TRUE(prompt.AskedTexts().contains(S("Es muss ein gültiger Bauteilaufbau gewählt werden.")));
    EXPECT_TRUE(prompt.AskedTexts().contains(
        S("Die Dachneigung muss zwischen 0° und 75° liegen.\r\nBitte die Werte überprüfen.")));
    EXPECT_EQ(wizardRows, 1);
    EXPECT_EQ(editor, S("Bauteilaufbau bearbeiten"));

    ASSERT_EQ(set.ZonenTabelle.RecordCount(), zones + 1);
    ASSERT_TRUE(set.ZonenTabelle.Locate(S("Bezeichnung"), S("Wohnen EG")));
    // Two storeys and the knee wall over 80 m², the roof space 80 m² · h6 / 2.
    const double h6 = 4 * std::tan(qDegreesToRadians(35.0));
    EXPECT_NEAR(set.ZonenTabelle.FieldByName(S("Volumen")).AsFloat(), 440 + 80 + 40 * h6, 1e-2)
        << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(set.FlaechenTabelle.Locate(S("Bauteilname"), S("EG Außenwand 1 N")));
    EXPECT_NEAR(set.FlaechenTabelle.FieldByName(S("Flaeche")).AsFloat(), 27.5, 1e-4);
    EXPECT_EQ(set.FlaechenTabelle.FieldByName(S("AufbauID")).AsInteger(), mauerwerk);
    // The two roof planes face north and south, tilted by the pitch.
    for (const auto& [name, code] : {std::pair{"EG Dachfläche N", 8}, std::pair{"EG Dachfläche S", 1}}) {
        ASSERT_TRUE(set.FlaechenTabelle.Locate(S("Bauteilname"), S(name))) << name;
        EXPECT_NEAR(set.FlaechenTabelle.FieldByName(S("Flaeche")).AsFloat(), 40 / std::cos(qDegreesToRadians(35.0)),
                    1e-3);
        EXPECT_EQ(set.FlaechenTabelle.FieldByName(S("Ausrichtung")).AsInteger(), code) << name;
        EXPECT_NEAR(set.FlaechenTabelle.FieldByName(S("Neigung")).AsFloat(), 35, 1e-9) << name;
    }
    EXPECT_GT(calc.runs, runs);
    // b1 and a1 are the first and the fourth parameter of the catalogue; the sheets name them.
    const QStringList parameter =
        doc.PTabellen->ProjektTabelle.FieldByName(S("Parameter")).AsString().split(QRegularExpression(S("\\r?\\n")));
    ASSERT_GE(parameter.size(), 17);
    EXPECT_EQ(parameter.at(0).trimmed(), S("10"));
    EXPECT_EQ(parameter.at(3).trimmed(), S("8"));
    EXPECT_EQ(parameter.at(16).trimmed(), S("35"));  // the pitch DN
    EXPECT_TRUE(set.ZonenTabelle.FieldByName(S("VMemo")).AsString().contains(S("b1")));
    EXPECT_FALSE(doc.NoCalcFlag);
    EXPECT_FALSE(doc.NoUndoFlag);
    SetMOutSink(nullptr);
}

// A zone whose volume was typed on the zone page: the section's volume takes its place instead of
// adding to it, the typed air volume follows in its share, and the zone gets B' of the slab the
// assistant makes.
TEST_F(GeometrieAssistentFenster, TheSectionReplacesATypedVolumeAndGivesTheZoneBPrime)
{
    SetMOutSink([](int, const QString&) {});
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    ASSERT_FALSE(zonen.IsEmpty());
    const int zone = zonen.FieldByName(S("ID")).AsInteger();
    auto* volumen = p->findChild<TDBButtonEdit*>(S("dbceZoneVolumen"));
    ASSERT_NE(volumen, nullptr);
    volumen->setFocus();
    volumen->selectAll();
    QTest::keyClicks(volumen, S("800"));
    ASSERT_TRUE(volumen->Commit());
    ASSERT_NEAR(zonen.FieldByName(S("Volumen")).AsFloat(), 800, 1e-9);
    ASSERT_FALSE(zonen.FieldByName(S("VMemoUsed")).AsBoolean());
    // An air volume of three quarters of it, typed by hand.
    zonen.Edit();
    zonen.FieldByName(S("LVolumen")).SetAsFloat(600);
    zonen.Post();
    QStringList hints;
    SetMOutSink([&hints](int, const QString& text) { hints << text; });

    bool walked = false;
    WhenModalOf<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent* a) {
        a->dblcbZone->setCurrentIndex(a->dblcbZone->findData(zone));
        a->Weiter();
        // 20 m x 10 m, one storey of 2,75 m under a flat roof on a slab: 550 m³.
        a->cbForm->setCurrentIndex(a->cbForm->findText(S("Rechteck")));
        a->edtMass[0]->setText(S("20"));
        a->edtMass[3]->setText(S("10"));
        a->edtAbschnitt->setText(S("EG"));
        a->Weiter();
        a->Weiter();
        a->cbDach->setCurrentIndex(a->cbDach->findText(S("Flachdach")));
        a->Weiter();
        EXPECT_TRUE(a->rbBodenplatte->isChecked());
        a->Weiter();
        a->cbedtH[0]->setText(S("2,75"));
        a->Weiter();
        EXPECT_EQ(a->Seite(), 7);
        walked = true;
        a->btnEnde->click();
    });
    p->findChild<QPushButton*>(S("btnGeoAssiZone"))->click();
    ASSERT_TRUE(walked) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.AskedTexts().isEmpty()) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(zonen.Locate(S("ID"), zone));
    EXPECT_NEAR(zonen.FieldByName(S("Volumen")).AsFloat(), 550, 1e-3);
    EXPECT_EQ(zonen.FieldByName(S("VMemo")).AsString(),
              S("20,000;10,000;;;550,000;Volumen EG Höhe h1 1;X*Y*V;;2,750;\r\n"));
    EXPECT_TRUE(zonen.FieldByName(S("VMemoUsed")).AsBoolean());
    EXPECT_NEAR(zonen.FieldByName(S("LVolumen")).AsFloat(), 412.5, 1e-6);
    EXPECT_TRUE(hints.contains(S("HINWEIS: Geometrieassistent: Das Luftvolumen der Zone \"%1\" folgt dem neuen Bruttovolumen "
                                 "im bisherigen Verhältnis: 412,5 m³ statt 600,0 m³.")
                                   .arg(zonen.FieldByName(S("Bezeichnung")).AsString())))
        << hints.join(S("\n")).toStdString();
    // The net floor area is not among the outer dimensions: the pane says it is still to be entered.
    EXPECT_LE(zonen.FieldByName(S("ANGF")).AsFloat(), 0.01);
    EXPECT_EQ(hints.filter(S("Die Nettogrundfläche der Zone")).size(), 1) << hints.join(S("\n")).toStdString();
    // B' = A / (0,5 P) of the 200 m² slab with its 60 m perimeter.
    EXPECT_NEAR(zonen.FieldByName(S("ABoden")).AsFloat(), 200, 1e-4);
    EXPECT_NEAR(zonen.FieldByName(S("PBoden")).AsFloat(), 60, 1e-4);
    EXPECT_NEAR(zonen.FieldByName(S("BBoden")).AsFloat(), 200 / 30.0, 1e-5);
    ASSERT_TRUE(p->Dokument().PrjTabellen[0]->FlaechenTabelle.Locate(S("Bauteilname"), S("EG Bodenplatte")));
    EXPECT_EQ(volumen->text(), S("550"));
    auto* bBoden = p->findChild<TDBEdit*>(S("cxDBButtonEditBBoden"));
    ASSERT_NE(bBoden, nullptr);
    EXPECT_TRUE(bBoden->text().startsWith(S("6,66"))) << bBoden->text().toStdString();
    SetMOutSink(nullptr);
}

TEST_F(GeometrieAssistentFenster, CancelCreatesNothingAndTheRibbonAssistantOpensIt)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    const int elements = p->Dokument().PrjTabellen[0]->FlaechenTabelle.RecordCount();
    const int runs = calc.runs;
    EXPECT_EQ(ModalTitle([p] { EXPECT_TRUE(p->RunCommand(S("btnPrjAssistent"))); }),
              S("Assistent für Gebäudegeometrie"));
    EXPECT_EQ(p->Dokument().PrjTabellen[0]->FlaechenTabelle.RecordCount(), elements);
    EXPECT_EQ(calc.runs, runs + 1);
}

// The main window with the shipped catalogue, the program's kernel and its own project factory,
// so the assistant's closing calculation runs the real pipeline.
class GeometrieAssistentRechnung : public TMainWindowCatalogueTest {
protected:
    void TearDown() override
    {
        Settings().SetSwitchDebug(false);
        TMainWindowCatalogueTest::TearDown();
    }
};

// A gable-roofed house whose envelope the assistant made: with a window and the heating the user
// adds, its calculation takes the assistant's elements into the kernel, the roof planes with
// their tilt and orientation among them, and goes on to the kernel's balance.
TEST_F(GeometrieAssistentRechnung, AGableRoofHouseCalculatesWithoutAnElementRefusal)
{
    Settings().SetSwitchDebug(true);  // the pipeline logs its steps
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TPrjTables2& set = *doc.PrjTabellen[0];
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    TMemTable& zonen = set.ZonenTabelle;
    ASSERT_FALSE(zonen.IsEmpty());
    const int zone = zonen.FieldByName(S("ID")).AsInteger();
    // The zone's usage profile, chosen as on the zone page.
    auto* nutzung = p->findChild<TDBLookupComboBox*>(S("dblcbNutzung"));
    ASSERT_NE(nutzung, nullptr);
    ASSERT_GE(nutzung->count(), 1);
    nutzung->setCurrentIndex(0);
    Q_EMIT nutzung->activated(0);
    // Window ventilation, no ventilation system.
    zonen.Edit();
    zonen.FieldByName(S("ANGF")).SetAsFloat(100);
    zonen.FieldByName(S("VentilationType")).SetAsInteger(4);
    zonen.Post();

    bool walked = false;
    WhenModalOf<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent* a) {
        a->dblcbZone->setCurrentIndex(a->dblcbZone->findData(zone));
        a->Weiter();
        a->cbForm->setCurrentIndex(a->cbForm->findText(S("Rechteck")));
        a->edtMass[0]->setText(S("10"));
        a->edtMass[3]->setText(S("8"));
        a->edtAbschnitt->setText(S("Haus"));
        a->Weiter();
        a->Weiter();
        a->cbDach->setCurrentIndex(a->cbDach->findText(S("Satteldach, beheizt bis zum First")));
        a->edtDachneigung->setText(S("40"));
        a->Weiter();
        a->Weiter();
        a->cbedtH[0]->setText(S("2,75"));
        a->cbH[4]->setChecked(true);
        a->cbedtH[4]->setText(S("0,5"));
        a->Weiter();
        EXPECT_EQ(a->Seite(), 7);
        walked = a->Seite() == 7;
        a->btnEnde->click();
    });
    p->findChild<QPushButton*>(S("btnGeoAssiZone"))->click();
    ASSERT_TRUE(walked) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(set.FlaechenTabelle.Locate(S("Bauteilname"), S("Haus Dachfläche S")));
    EXPECT_EQ(set.FlaechenTabelle.FieldByName(S("Ausrichtung")).AsInteger(), 1);
    EXPECT_NEAR(set.FlaechenTabelle.FieldByName(S("Neigung")).AsFloat(), 40, 1e-9);

    // What the assistant does not ask: the building's dimensions, a window in the south wall and
    // the heating (a direct-electric heater in its generation unit, a circuit with radiators).
    TMemTable& variante = doc.PTabellen->VariantenTabelle;
    ASSERT_TRUE(variante.Locate(S("Nr"), 0));
    variante.Edit();
    variante.FieldByName(S("LK")).SetAsFloat(10);
    variante.FieldByName(S("Bk")).SetAsFloat(8);
    variante.FieldByName(S("hg")).SetAsFloat(2.75);
    variante.FieldByName(S("NG")).SetAsInteger(1);
    // The free mode's wind shielding, the test's own values (no public figure ships).
    variante.FieldByName(S("Ewind")).SetAsFloat(0.07);
    variante.FieldByName(S("Fwind")).SetAsFloat(15);
    variante.Post();
    ASSERT_TRUE(set.FlaechenTabelle.Locate(S("Bauteilname"), S("Haus Außenwand 1 S")));
    const int wand = set.FlaechenTabelle.FieldByName(S("ID")).AsInteger();
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    TMemTable& fAufbau = set.FAufbauTabelle;
    fAufbau.Append();
    fAufbau.FieldByName(S("Bauteilname")).SetAsString(S("Zweifachverglasung"));
    fAufbau.FieldByName(S("Uw")).SetAsFloat(1.3);
    fAufbau.FieldByName(S("G")).SetAsFloat(0.6);
    fAufbau.Post();
    TMemTable& fenster = set.FensterTabelle;
    fenster.Append();
    fenster.FieldByName(S("AufbauID")).SetAsInteger(fAufbau.FieldByName(S("ID")).AsInteger());
    fenster.FieldByName(S("Bauteilname")).SetAsString(S("Fenster Süd"));
    fenster.FieldByName(S("BauteilNr")).SetAsInteger(wand);
    fenster.FieldByName(S("Flaeche")).SetAsFloat(4);
    fenster.FieldByName(S("Uw")).SetAsFloat(1.3);
    fenster.Post();
    TMemTable& technik = set.EnergieTabelle;
    const auto row = [&](int id, std::initializer_list<std::pair<const char*, QVariant>> values) {
        technik.Append();
        technik.FieldByName(S("ID")).SetAsInteger(id);
        for (const auto& [name, value] : values)
            technik.FieldByName(S(name)).SetValue(value);
        technik.Post();
    };
    const int unit = doc.GetNewID(), circuit = doc.GetNewID();
    row(unit, {{"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", S("Erzeugungseinheit")}});
    row(doc.GetNewID(), {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 6}, {"Bezeichnung", S("Elektroheizung")},
                         {"SBNr", unit}, {"I1", 1}});
    row(circuit, {{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", S("Raumheizung")}, {"W1", 55.0},
                  {"W2", 45.0}, {"I5", 2}, {"EEH1ID", unit}, {"EEH1D", 100.0}});
    row(doc.GetNewID(), {{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", circuit},
                         {"Bezeichnung", S("Heizkörper")}, {"Zone", zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});

    // The free calculation: the balance without the reference building.
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* frei = p->findChild<QRadioButton*>(S("rbModusFree"));
    ASSERT_NE(frei, nullptr);
    frei->click();
    ASSERT_EQ(doc.Modus, modeFree);

    main->ClearMessages();
    doc.VarIsDirty[0] = true;
    doc.CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const QString text = main->MessagePane()->toPlainText();
    EXPECT_TRUE(text.contains(S("Berechnung: Stammdaten"))) << text.toStdString();
    EXPECT_FALSE(text.contains(S("brauchen auch eine Orientierung"))) << text.toStdString();
    // The transfer neither refuses nor warns about an element of the assistant (its messages begin
    // with the element's name).
    EXPECT_FALSE(text.contains(QRegularExpression(S("Bauteil \"Haus[^\"]*\": ")))) << text.toStdString();
    // The elements and the window are in, the systems too: the kernel's balance follows (what it
    // reports depends on the standard tables shipped with the kernel).
    EXPECT_TRUE(text.contains(S("Calc Building"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Calc Energy"))) << text.toStdString();
}

}  // namespace
