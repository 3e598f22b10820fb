// The sample house of "Beispielprojekte": a detached house of one and a half storeys under a gable
// roof, made in the real main window with the program's own commands (the geometry assistant,
// the catalogue's constructions and window build-ups, the systems page's rows). The shipped file
// opens without a message; with the tests' kernel tables and the tests' wind-shielding values it
// calculates in the free mode through to the read-back, and its figures are pinned here.
//
// TRV_WRITE_SAMPLE=<file> makes the house again and writes it there (resources/Projekte/
// Einfamilienhaus.prj is that file).

#include "../calc/T1Kernel.h"
#include "../project/ui/ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "envelope/Fenster.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/widgets/DBControls.h"
#include "project/ui/Projekt.h"
#include "zones/ui/GeometrieAssistent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>


namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kSample = u(TRV_SOURCE_RESOURCE_DIR "Projekte/Einfamilienhaus.prj");

// The catalogue's constructions and window build-up the house takes.
const char* const kWall = "Außenwand Kalksandstein 17,5 cm mit WDVS 16 cm EPS 035";
const char* const kRoof = "Steildach Zwischensparrendämmung 24 cm Mineralwolle 035";
const char* const kSlab = "Bodenplatte Stahlbeton mit 12 cm XPS unterseitig";
const char* const kWindow = "Kunststofffenster, 3-Scheiben-Wärmeschutzverglasung, Warme Kante";

// The tests' kernel tables (T1) with the hot-water rows of the tests' fixture folder.
class TBeispielKernelFactory : public IKernelFactory {
public:
    std::unique_ptr<IKernel> CreateKernel() override
    {
        std::unique_ptr<IKernel> made = TKernelWrappersFactory().CreateKernel();
        auto* k = static_cast<TKernelWrappers*>(made.get());
        const auto p = T1AlsReferenzklima();
        const auto dhw = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
        p->DHWDemand = dhw->DHWDemand;
        p->DHWStorage = dhw->DHWStorage;
        for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
                 k->m_KernelNavigator.get(), k->m_KernelNavigator2018.get(), k->m_KernelNavigator2025.get(),
                 k->m_GEG20.get(), k->m_GEG23.get(), k->m_GEG24.get(), k->m_BEG23LCA.get()})
            if (w)
                w->SetMethodParameters(p);
        return made;
    }
};

class Beispielprojekt : public TMainWindowTest {
protected:
    TData data;
    TBeispielKernelFactory t1;

    // tablesOfTests: the kernel with the tests' tables (T1); else the program's own.
    void Start(bool tablesOfTests)
    {
        main->StartDatabaseThread(DefaultDatabaseSteps(data));
        main->WaitForDatabase();
        main->SetCatalogue(&data);
        main->InitEngine(tablesOfTests ? &t1 : nullptr);
        main->WaitForKernel();
        TStartupThread::WaitForAll();
    }
    void TearDown() override
    {
        CloseMainQuietly(main);  // before the catalogue it was given
        TMainWindowTest::TearDown();
    }
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[0]; }
    QString Messages() const { return main->MessagePane()->toPlainText(); }

    // A construction of the catalogue into the project, as the construction editor's "Datenbank"
    // takes it; its id.
    int Construction(TfrmProjekt& p, const char* name)
    {
        TMemTable& catalogue = data.BauteilTabelle;
        EXPECT_TRUE(catalogue.Locate(u("Name"), u(name))) << name;
        TMemTable& aufbau = Set(p).AufbauTabelle;
        aufbau.Append();
        {
            TDetachedChange quiet(aufbau.FieldByName(u("UWert")));
            for (const char* f : {"UWert", "Bauteiltyp", "Ai", "Aa", "RDIN", "kkorr", "BSTMemo"})
                aufbau.FieldByName(u(f)).SetValue(catalogue.FieldByName(u(f)).Value());
            aufbau.FieldByName(u("UMemoUsed")).SetAsBoolean(true);
        }
        aufbau.FieldByName(u("Bauteilname")).SetAsString(u(name));
        aufbau.Post();
        return aufbau.FieldByName(u("ID")).AsInteger();
    }

    void Make(TfrmProjekt& p);
    void Window(TfrmProjekt& p, const char* wall, const char* name, double area, int buildUp);
    void Row(TPrjTables2& set, int id, std::initializer_list<std::pair<const char*, QVariant>> values);
};

void Beispielprojekt::Row(TPrjTables2& set, int id, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    TMemTable& technik = set.EnergieTabelle;
    technik.Append();
    technik.FieldByName(u("ID")).SetAsInteger(id);
    for (const auto& [name, value] : values)
        technik.FieldByName(u(name)).SetValue(value);
    technik.Post();
}

void Beispielprojekt::Window(TfrmProjekt& p, const char* wall, const char* name, double area, int buildUp)
{
    TPrjTables2& set = Set(p);
    ASSERT_TRUE(set.FlaechenTabelle.Locate(u("Bauteilname"), u(wall))) << wall;
    const int element = set.FlaechenTabelle.FieldByName(u("ID")).AsInteger();
    ASSERT_TRUE(set.FAufbauTabelle.Locate(u("ID"), buildUp));
    TMemTable& fenster = set.FensterTabelle;
    fenster.Append();
    fenster.FieldByName(u("AufbauID")).SetAsInteger(buildUp);
    fenster.FieldByName(u("Bauteilname")).SetAsString(u(name));
    fenster.FieldByName(u("BauteilNr")).SetAsInteger(element);
    fenster.FieldByName(u("Flaeche")).SetAsFloat(area);
    fenster.FieldByName(u("UseStandardUw")).SetAsBoolean(true);  // "Fensterdaten Aufbau verwenden"
    fenster.Post();
}

// The house: 11 m × 8,5 m, the ground floor 2,75 m high, a knee wall of 1 m and a roof heated up
// to its ridge at 40°, the long sides facing south and north; a slab on ground.
void Beispielprojekt::Make(TfrmProjekt& p)
{
    TProjektDokument& doc = p.Dokument();
    TPrjTables2& set = Set(p);
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(u("Projektbezeichnung")).SetAsString(u("Beispiel: Einfamilienhaus"));
    projekt.Post();

    ASSERT_TRUE(p.SetActivePage(pgZonen));
    TMemTable& zonen = set.ZonenTabelle;
    ASSERT_FALSE(zonen.IsEmpty());
    const int zone = zonen.FieldByName(u("ID")).AsInteger();
    auto* nutzung = p.findChild<TDBLookupComboBox*>(u("dblcbNutzung"));
    ASSERT_NE(nutzung, nullptr);
    ASSERT_GE(nutzung->count(), 1);
    nutzung->setCurrentIndex(0);
    Q_EMIT nutzung->activated(0);
    zonen.Edit();
    zonen.FieldByName(u("Bezeichnung")).SetAsString(u("Wohnen"));
    zonen.FieldByName(u("VentilationType")).SetAsInteger(4);  // window ventilation
    zonen.FieldByName(u("WBZuschlag")).SetAsInteger(2);       // lump-sum thermal bridges 0,05 W/(m²K)
    // The areas of the consultant's survey: living area and net floor area (ground floor 81 m²,
    // roof storey 59 m² of living area; stairs, technical room and the parts under 1 m high).
    zonen.FieldByName(u("Wohnflaeche")).SetAsFloat(140);
    zonen.FieldByName(u("ANGF")).SetAsFloat(152);
    zonen.Post();

    ASSERT_TRUE(p.SetActivePage(pgBauteile));
    const int wall = Construction(p, kWall), roof = Construction(p, kRoof), slab = Construction(p, kSlab);

    ASSERT_TRUE(p.SetActivePage(pgZonen));
    bool walked = false;
    WhenModalOf<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent* a) {
        a->dblcbZone->setCurrentIndex(a->dblcbZone->findData(zone));
        a->cbUseParameter->setChecked(true);
        a->Weiter();
        a->cbForm->setCurrentIndex(a->cbForm->findText(u("Rechteck")));
        a->edtMass[0]->setText(u("11"));
        a->edtMass[3]->setText(u("8,5"));
        a->edtAbschnitt->setText(u("Haus"));
        a->Weiter();
        a->Weiter();
        a->cbDach->setCurrentIndex(a->cbDach->findText(u("Satteldach, beheizt bis zum First")));
        a->edtDachneigung->setText(u("40"));
        a->Weiter();
        EXPECT_TRUE(a->rbBodenplatte->isChecked());
        a->Weiter();
        a->cbedtH[0]->setText(u("2,75"));
        a->cbH[4]->setChecked(true);
        a->cbedtH[4]->setText(u("1"));
        a->Weiter();
        walked = a->Seite() == 7;
        a->btnEnde->click();
    });
    p.findChild<QPushButton*>(u("btnGeoAssiZone"))->click();
    ASSERT_TRUE(walked);

    // Each element of the assistant takes the construction of its kind.
    TMemTable& flaechen = set.FlaechenTabelle;
    for (flaechen.First(); !flaechen.Eof(); flaechen.Next()) {
        const QString name = flaechen.FieldByName(u("Bauteilname")).AsString();
        const int aufbau = name.contains(u("Dachfläche")) ? roof : name.contains(u("Boden")) ? slab : wall;
        flaechen.Edit();
        flaechen.FieldByName(u("AufbauID")).SetAsInteger(aufbau);
        flaechen.Post();
    }
    // The assistant's own build-ups of the kinds, now unused, go.
    TMemTable& aufbauten = set.AufbauTabelle;
    for (aufbauten.First(); !aufbauten.Eof();) {
        const int id = aufbauten.FieldByName(u("ID")).AsInteger();
        if (id != wall && id != roof && id != slab)
            aufbauten.Delete();
        else
            aufbauten.Next();
    }
    ASSERT_EQ(aufbauten.RecordCount(), 3);

    ASSERT_TRUE(p.SetActivePage(pgFenster));
    TMemTable& fAufbau = set.FAufbauTabelle;
    ASSERT_TRUE(data.FenstDBTabelle.Locate(u("Fenster"), u(kWindow)));
    fAufbau.Append();
    TFensterRechnung(doc, nullptr).FAufbauHolen(set, fAufbau, data.FenstDBTabelle, data.FensterQNGTabelle);
    // U_w of the build-up from its glazing and frame on the standard window, as the build-up
    // panel's "Standardfenster" works it out.
    fAufbau.FieldByName(u("UwMemoUsed")).SetAsBoolean(true);
    fAufbau.FieldByName(u("CalcFlaechenType")).SetAsInteger(0);
    ASSERT_TRUE(StandardFlaecheChange(fAufbau));
    fAufbau.Post();
    const int glazing = fAufbau.FieldByName(u("ID")).AsInteger();
    // About a sixth of the living area in windows, most to the south.
    Window(p, "Haus Außenwand 1 S", "Fenster Süd", 12.0, glazing);
    Window(p, "Haus Außenwand 1 W", "Fenster West", 4.5, glazing);
    Window(p, "Haus Außenwand 1 O", "Fenster Ost", 4.5, glazing);
    Window(p, "Haus Außenwand 1 N", "Fenster Nord", 3.0, glazing);

    // Heating: a direct-electric heater behind radiators; hot water: an electric instantaneous
    // heater at the tapping points. These are the kinds the kernel calculates without the
    // part-load figures of other generators.
    ASSERT_TRUE(p.SetActivePage(pgTechnik));
    const int unit = doc.GetNewID(), circuit = doc.GetNewID();
    Row(set, unit, {{"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", u("Erzeugungseinheit Heizung")}});
    Row(set, doc.GetNewID(),
        {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 6}, {"Bezeichnung", u("Elektroheizung")}, {"SBNr", unit}, {"I1", 1}});
    Row(set, circuit, {{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", u("Raumheizung")}, {"W1", 55.0},
                       {"W2", 45.0}, {"I5", 2}, {"EEH1ID", unit}, {"EEH1D", 100.0}});
    Row(set, doc.GetNewID(), {{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", circuit},
                              {"Bezeichnung", u("Heizkörper")}, {"Zone", zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    const int dhwUnit = doc.GetNewID(), dhwCircuit = doc.GetNewID();
    Row(set, dhwUnit, {{"Typ", 1}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", u("Erzeugungseinheit Warmwasser")}});
    Row(set, dhwCircuit, {{"Typ", 1}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", u("Warmwasser")}, {"I1", 1},
                          {"EEH1ID", dhwUnit}, {"EEH1D", 100.0}});
    Row(set, doc.GetNewID(), {{"Typ", 1}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", dhwCircuit},
                              {"Bezeichnung", u("Zapfstellen")}, {"Zone", zone}, {"UDeckung", 100.0}});
    Row(set, doc.GetNewID(), {{"Typ", 1}, {"Funktion", 6}, {"SubTyp", 2}, {"SBNr", dhwUnit},
                              {"Bezeichnung", u("Elektro-Durchlauferhitzer")}, {"I1", 1}, {"Zone", zone}});

    // The building's dimensions and its measured airtightness; the free calculation.
    TMemTable& variante = doc.PTabellen->VariantenTabelle;
    ASSERT_TRUE(variante.Locate(u("Nr"), 0));
    variante.Edit();
    variante.FieldByName(u("LK")).SetAsFloat(11);
    variante.FieldByName(u("Bk")).SetAsFloat(8.5);
    variante.FieldByName(u("hg")).SetAsFloat(2.75);
    variante.FieldByName(u("NG")).SetAsInteger(2);
    variante.FieldByName(u("DKategorie")).SetAsInteger(5);
    variante.FieldByName(u("n50")).SetAsFloat(1.5);
    variante.Post();
    ASSERT_TRUE(p.SetActivePage(pgGrundlagen));
    auto* frei = p.findChild<QRadioButton*>(u("rbModusFree"));
    ASSERT_NE(frei, nullptr);
    frei->click();
    ASSERT_EQ(doc.Modus, modeFree);
}

}  // namespace

TEST_F(Beispielprojekt, WriteTheSampleHouse)
{
    const QString target = qEnvironmentVariable("TRV_WRITE_SAMPLE");
    if (target.isEmpty())
        GTEST_SKIP() << "TRV_WRITE_SAMPLE is not set";
    Start(false);
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    Make(*p);
    p->Dokument().MeinFile = target;
    ASSERT_TRUE(TProjektDatei(p->Dokument()).SaveProjektFile());
}

namespace {

// The shipped file, copied to the test's folder and opened in the main window.
TfrmProjekt* OpenSample(TfrmMain& main, const QString& root)
{
    const QString file = root + u("Einfamilienhaus.prj");
    QFile::remove(file);
    if (!QFile::copy(kSample, file))
        return nullptr;
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return dynamic_cast<TfrmProjekt*>(main.OpenProjekt(file));
}

void Calculate(TfrmProjekt& p)
{
    p.Dokument().VarIsDirty[0] = true;
    p.Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
}

}  // namespace

// What the house gives with the tests' tables. By hand, from the areas of the assistant (walls
// 152,56 m² after the windows, the roof planes 2 × 46,75 / cos 40° = 122,06 m², the slab 93,5 m²,
// the windows 24 m²: A = 392,12 m²) and the U-values of the catalogue's constructions:
//   H_T = 0,20 · 152,56 + 0,13 · 122,06 + 0,6 · 0,23 · 93,5 (the slab by its Fx) + 0,86 · 24
//         + 0,05 · (298,62 + 0,6 · 93,5) (the lump-sum bridges, the slab's by its Fx)
//       = 30,51 + 15,87 + 12,90 + 20,64 + 17,74 = 97,66 W/K;  H_T' = 97,66 / 392,12 = 0,249 W/(m²K).
// Every draw is electricity (f_p 1,8): Q_p = 1,8 · Q_f. Q_h and Q_f are the kernel's monthly balance
// and chains under the test climate T1, pinned as they are.
TEST_F(Beispielprojekt, TheSampleHouseCalculatesWithTheTestsTables)
{
    Start(true);
    main->ClearMessages();
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    // Opening asks nothing and reports nothing of the file.
    EXPECT_EQ(prompt.AskedTexts(), QStringList());
    EXPECT_FALSE(Messages().contains(u("Projekt öffnen"))) << Messages().toStdString();
    EXPECT_EQ(p->Dokument().Modus, modeFree);

    // The wind shielding has no public figure: the shipped file leaves it to the user, the test
    // types the values of its own tables on "Gebäude".
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    for (const auto& [name, value] : {std::pair{"dbedtEwind", "0,07"}, std::pair{"dbedtFwind", "15"}}) {
        auto* edit = p->findChild<TDBEdit*>(u(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, u(value));
        ASSERT_TRUE(edit->Commit()) << name;
    }
    TMemTable& variante = p->Dokument().PTabellen->VariantenTabelle;
    if (variante.State() != dsBrowse)
        variante.Post();
    ASSERT_NEAR(variante.FieldByName(u("Ewind")).AsFloat(), 0.07, 1e-9);
    ASSERT_NEAR(variante.FieldByName(u("Fwind")).AsFloat(), 15, 1e-9);
    main->ClearMessages();
    Calculate(*p);
    ASSERT_FALSE(p->Dokument().VarIsDirty[0]) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("WARNUNG"))) << Messages().toStdString();

    const TPCommonDaten& d = p->Dokument().PResultsData[0];
    EXPECT_NEAR(d.AHuelle, 392.12, 0.01);
    EXPECT_NEAR(d.VolBrut, 517.35, 0.01);
    EXPECT_NEAR(d.An, 152, 1e-3);
    EXPECT_NEAR(d.Ht, 97.66, 0.01);
    EXPECT_NEAR(d.Ht / d.AHuelle, 0.249, 0.0005);
    EXPECT_NEAR(d.HTFenster, 0.86 * 24, 0.01);
    EXPECT_NEAR(d.HTWaermebruecken, 17.74, 0.01);
    EXPECT_NEAR(d.Qh, 11018.7, 0.5);
    EXPECT_NEAR(d.Qe, 13944.6, 0.5);
    EXPECT_NEAR(d.Qp, 1.8 * d.Qe, 0.5);
    // The read-back books the one carrier by use.
    const TOekoDaten& o = p->Dokument().OekoDaten[0];
    EXPECT_NEAR(o.ETREndenergie[10], d.Qe, 0.5);
    EXPECT_NEAR(double(o.ETRHeizung[10]) + o.ETRWW[10] + o.ETRHilfsenergie[10], d.Qe, 0.5);
    EXPECT_GT(o.ETRWW[10], 0);
    EXPECT_NEAR(d.Qbstrom, d.Qe, 0.5);
}

// With the tables the program ships, the house calculates until the first figure that has no
// public source (today the slab's Fx; the wind shielding, which the file leaves to the user,
// comes later) and says which.
TEST_F(Beispielprojekt, TheSampleHouseSaysWhereTheShippedDataStop)
{
    Start(false);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    main->ClearMessages();
    Calculate(*p);
    EXPECT_TRUE(p->Dokument().VarIsDirty[0]);
    const QRegularExpression missing(
        u("FEHLER: .*(fehlen die Standardwerte|kein Temperatur-Korrekturfaktor Fx vorhanden|kein gültiger Wert "
          "für den Windschutzkoeffizienten)"));
    EXPECT_TRUE(Messages().contains(missing)) << Messages().toStdString();
}
