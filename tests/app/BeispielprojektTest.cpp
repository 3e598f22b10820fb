// The sample house of "Beispielprojekte": a detached house of one and a half storeys under a gable
// roof, made in the real main window with the program's own commands (the geometry assistant,
// the catalogue's constructions and window build-ups, the systems page's rows). The shipped file
// opens without a message; it carries the free calculation's own inputs (the wind shielding and a
// residential profile of the zone's own, described as example inputs). With the tests' kernel
// tables it calculates in the free mode through to the read-back and its standard report, and its
// figures are pinned here.
//
// TRV_WRITE_SAMPLE=<file> makes the house again and writes it there (resources/Projekte/
// Einfamilienhaus.prj is that file).

#include "../calc/T1Kernel.h"
#include "BeispielKernel.h"
#include "../project/ui/ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "envelope/Fenster.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/VerticalGrid.h"
#include "project/ui/Projekt.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/Editor.h"
#include "zones/ui/GeometrieAssistent.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <optional>
#include <QTimer>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include <algorithm>


namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kSample = u(TRV_SOURCE_RESOURCE_DIR "Projekte/Einfamilienhaus.prj");
const QString kOffice = u(TRV_SOURCE_RESOURCE_DIR "Projekte/Bürogebäude.prj");

// The sample's description: what of it is an example input and what has a source.
const QString kBeschreibung = u(
    "Beispielprojekt des Programms: ein freistehendes Einfamilienhaus (11 m × 8,5 m, Erdgeschoss "
    "und beheiztes Dachgeschoss unter einem Satteldach von 40°), Elektro-Direktheizung und "
    "elektrische Warmwasserbereitung, freie Berechnung.\r\n"
    "Die folgenden Eingaben sind Beispieleingaben dieses Beispiels, keine Normwerte und keine "
    "Standardwerte der DIN V 18599:\r\n"
    "- Windschutzkoeffizienten auf der Seite \"Gebäude\": e = 0,05 und f = 16.\r\n"
    "- Eigenes Nutzungsprofil der Zone \"Wohnen\": Nutzung, Heizung und Lüftung 0 bis 24 Uhr an "
    "365 Tagen, Absenkung 4 K, interne Wärmequellen 50 Wh/(m²d).\r\n"
    "Aus einer öffentlichen Quelle: die Raum-Solltemperaturen Heizung 20 °C und Kühlung 26 °C sowie "
    "die Auslegungstemperaturen 20 °C und 28 °C des Profils nach den Daten des IWU "
    "(DIBS - Dynamic ISO Building Simulator, MIT-Lizenz, Repository "
    "IWUGERMANY/DIBS---Dynamic-ISO-Building-Simulator, Datei "
    "iso_simulator/auxiliary/TE_data/excel_export/profile_18599_10_data.csv, Zeile \"Wohnen (EFH)\").\r\n"
    "Für einen Nachweis sind die Standardwerte der DIN V 18599 einzutragen; ein Ergebnis dieses "
    "Beispiels ist kein Nachweis.");

const QString kBueroBeschreibung = u(
    "Beispielprojekt des Programms: ein eingeschossiges Bürogebäude (12 m × 11 m, 3 m hoch, "
    "Flachdach) mit den Zonen \"Büro\" (Nutzungsprofil Gruppenbüro) und \"Flur\" (Nutzungsprofil "
    "Verkehrsflächen), Elektro-Direktheizung und elektrischem Durchlauferhitzer, freie Berechnung.\r\n"
    "Die Nutzungsprofile sind die ausgelieferten (IWU, \"Non-domestic multi-zone average usage "
    "profiles for Germany\", CC BY 4.0).\r\n"
    "Beispieleingaben dieses Beispiels, keine Normwerte und keine Standardwerte der DIN V 18599: "
    "die Windschutzkoeffizienten auf der Seite \"Gebäude\" (e = 0,05 und f = 16).\r\n"
    "Die Beleuchtung berechnet das Programm nicht; für einen Nachweis sind die Standardwerte der "
    "DIN V 18599 einzutragen, ein Ergebnis dieses Beispiels ist kein Nachweis.");

// The catalogue's constructions and window build-up the house takes.
const char* const kWall = "Außenwand Kalksandstein 17,5 cm mit WDVS 16 cm EPS 035";
const char* const kRoof = "Steildach Zwischensparrendämmung 24 cm Mineralwolle 035";
const char* const kSlab = "Bodenplatte Stahlbeton mit 12 cm XPS unterseitig";
const char* const kWindow = "Kunststofffenster, 3-Scheiben-Wärmeschutzverglasung, Warme Kante";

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
    void MakeOffice(TfrmProjekt& p);
    void Box(TfrmProjekt& p, int zone, const char* section, const char* length, const char* width);
    void TakeBuildUps(TPrjTables2& set, int wall, int roof, int slab, const QString& roofWord);
    int Glazing(TfrmProjekt& p);
    void ElectricSystems(TfrmProjekt& p, const QList<std::pair<int, const char*>>& heated, int hotWaterZone);
    void FreeCalculation(TfrmProjekt& p, double length, double width, double storeyHeight, int storeys);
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

// Each element of the assistant takes the construction of its kind (the roof by roofWord in its
// name); the assistant's own build-ups, now unused, go.
void Beispielprojekt::TakeBuildUps(TPrjTables2& set, int wall, int roof, int slab, const QString& roofWord)
{
    TMemTable& flaechen = set.FlaechenTabelle;
    for (flaechen.First(); !flaechen.Eof(); flaechen.Next()) {
        const QString name = flaechen.FieldByName(u("Bauteilname")).AsString();
        const int aufbau = name.contains(roofWord, Qt::CaseInsensitive) ? roof : name.contains(u("Boden")) ? slab : wall;
        flaechen.Edit();
        flaechen.FieldByName(u("AufbauID")).SetAsInteger(aufbau);
        flaechen.Post();
    }
    TMemTable& aufbauten = set.AufbauTabelle;
    for (aufbauten.First(); !aufbauten.Eof();) {
        const int id = aufbauten.FieldByName(u("ID")).AsInteger();
        if (id != wall && id != roof && id != slab)
            aufbauten.Delete();
        else
            aufbauten.Next();
    }
    ASSERT_EQ(aufbauten.RecordCount(), 3);
}

// The catalogue's window build-up into the project; its id.
int Beispielprojekt::Glazing(TfrmProjekt& p)
{
    TPrjTables2& set = Set(p);
    EXPECT_TRUE(p.SetActivePage(pgFenster));
    TMemTable& fAufbau = set.FAufbauTabelle;
    EXPECT_TRUE(data.FenstDBTabelle.Locate(u("Fenster"), u(kWindow)));
    fAufbau.Append();
    TFensterRechnung(p.Dokument(), nullptr).FAufbauHolen(set, fAufbau, data.FenstDBTabelle, data.FensterQNGTabelle);
    // U_w of the build-up from its glazing and frame on the standard window, as the build-up
    // panel's "Standardfenster" works it out.
    fAufbau.FieldByName(u("UwMemoUsed")).SetAsBoolean(true);
    fAufbau.FieldByName(u("CalcFlaechenType")).SetAsInteger(0);
    // The light transmittance a non-residential zone's lighting needs, typed on the panel as the
    // catalogue names it.
    if (p.Dokument().PrjMode == prjNWG)
        fAufbau.FieldByName(u("tD65")).SetAsFloat(data.FenstDBTabelle.FieldByName(u("tD65")).AsFloat());
    EXPECT_TRUE(StandardFlaecheChange(fAufbau));
    fAufbau.Post();
    return fAufbau.FieldByName(u("ID")).AsInteger();
}

// Heating: a direct-electric heater behind radiators in each heated zone; hot water: an electric
// instantaneous heater at the tapping points of one zone. These are the kinds the kernel
// calculates without the part-load figures of other generators.
void Beispielprojekt::ElectricSystems(TfrmProjekt& p, const QList<std::pair<int, const char*>>& heated,
                                      int hotWaterZone)
{
    TProjektDokument& doc = p.Dokument();
    TPrjTables2& set = Set(p);
    ASSERT_TRUE(p.SetActivePage(pgTechnik));
    const int unit = doc.GetNewID(), circuit = doc.GetNewID();
    Row(set, unit, {{"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", u("Erzeugungseinheit Heizung")}});
    Row(set, doc.GetNewID(),
        {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 6}, {"Bezeichnung", u("Elektroheizung")}, {"SBNr", unit}, {"I1", 1}});
    Row(set, circuit, {{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", u("Raumheizung")}, {"W1", 55.0},
                       {"W2", 45.0}, {"I5", 2}, {"EEH1ID", unit}, {"EEH1D", 100.0}});
    for (const auto& [zone, name] : heated)
        Row(set, doc.GetNewID(), {{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", circuit},
                                  {"Bezeichnung", u(name)}, {"Zone", zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    const int dhwUnit = doc.GetNewID(), dhwCircuit = doc.GetNewID();
    Row(set, dhwUnit, {{"Typ", 1}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", u("Erzeugungseinheit Warmwasser")}});
    Row(set, dhwCircuit, {{"Typ", 1}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", u("Warmwasser")}, {"I1", 1},
                          {"EEH1ID", dhwUnit}, {"EEH1D", 100.0}});
    Row(set, doc.GetNewID(), {{"Typ", 1}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", dhwCircuit},
                              {"Bezeichnung", u("Zapfstellen")}, {"Zone", hotWaterZone}, {"UDeckung", 100.0}});
    Row(set, doc.GetNewID(), {{"Typ", 1}, {"Funktion", 6}, {"SubTyp", 2}, {"SBNr", dhwUnit},
                              {"Bezeichnung", u("Elektro-Durchlauferhitzer")}, {"I1", 1}, {"Zone", hotWaterZone}});
}

// The building's dimensions and its measured airtightness; the free calculation with the wind
// shielding typed on "Gebäude" (example inputs, as the descriptions say).
void Beispielprojekt::FreeCalculation(TfrmProjekt& p, double length, double width, double storeyHeight, int storeys)
{
    TProjektDokument& doc = p.Dokument();
    TMemTable& variante = doc.PTabellen->VariantenTabelle;
    ASSERT_TRUE(variante.Locate(u("Nr"), 0));
    variante.Edit();
    variante.FieldByName(u("LK")).SetAsFloat(length);
    variante.FieldByName(u("Bk")).SetAsFloat(width);
    variante.FieldByName(u("hg")).SetAsFloat(storeyHeight);
    variante.FieldByName(u("NG")).SetAsInteger(storeys);
    variante.FieldByName(u("DKategorie")).SetAsInteger(5);
    variante.FieldByName(u("n50")).SetAsFloat(1.5);
    variante.Post();
    ASSERT_TRUE(p.SetActivePage(pgGrundlagen));
    auto* frei = p.findChild<QRadioButton*>(u("rbModusFree"));
    ASSERT_NE(frei, nullptr);
    frei->click();
    ASSERT_EQ(doc.Modus, modeFree);
    ASSERT_TRUE(p.SetActivePage(pgGebaeude));
    for (const auto& [name, value] : {std::pair{"dbedtEwind", "0,05"}, std::pair{"dbedtFwind", "16"}}) {
        auto* edit = p.findChild<TDBEdit*>(u(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, u(value));
        ASSERT_TRUE(edit->Commit()) << name;
    }
    if (variante.State() != dsBrowse)
        variante.Post();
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

    TakeBuildUps(set, wall, roof, slab, u("Dachfläche"));

    const int glazing = Glazing(p);
    // About a sixth of the living area in windows, most to the south.
    Window(p, "Haus Außenwand 1 S", "Fenster Süd", 12.0, glazing);
    Window(p, "Haus Außenwand 1 W", "Fenster West", 4.5, glazing);
    Window(p, "Haus Außenwand 1 O", "Fenster Ost", 4.5, glazing);
    Window(p, "Haus Außenwand 1 N", "Fenster Nord", 3.0, glazing);
    ElectricSystems(p, {{zone, "Heizkörper"}}, zone);
    FreeCalculation(p, 11, 8.5, 2.75, 2);

    // A residential usage profile of the zone's own: example inputs, except the figures the
    // description cites.
    ASSERT_TRUE(p.SetActivePage(pgZonen));
    ASSERT_TRUE(zonen.Locate(u("ID"), zone));
    zonen.Edit();
    const std::pair<const char*, QVariant> profil[] = {
        {"UseUserProfile", true}, {"UPUserProfile", u("Wohnen (Beispielprofil)")},
        {"UPBeginNutz", QTime(0, 0)}, {"UPEndNutz", QTime(0, 0)}, {"UPBeginH", QTime(0, 0)}, {"UPEndH", QTime(0, 0)},
        {"UPBeginV", QTime(0, 0)}, {"UPEndV", QTime(0, 0)}, {"UPAnnualOpDays", 365}, {"UPAnnualOpDaysHVC", 365},
        {"UPAnnualOpHoursDay", 0}, {"UPAnnualOpHoursNight", 0},
        // IWU's DIBS data, row "Wohnen (EFH)": set points 20 °C and 26 °C, design 20 °C and 28 °C.
        {"UPTempHSoll", 20}, {"UPTempCSoll", 26}, {"UPTempHMin", 20}, {"UPTempCMax", 28},
        // Example inputs of the sample.
        {"UPDeltaTempNA", 4}, {"UPQip", 50}};
    for (const auto& [name, value] : profil)
        zonen.FieldByName(u(name)).SetValue(value);
    // Nothing of the non-residential profile the zone held before stays behind.
    for (const char* name : {"UPQifac", "UPOccupancy", "UPEm", "UPVa", "UPAtb", "UPHNe", "UPKa", "UPCam", "UPk",
                             "UPFtn", "UPHumiRequ"})
        zonen.FieldByName(u(name)).Clear();
    zonen.Post();

    projekt.Edit();
    projekt.FieldByName(u("Projektbeschreibung")).SetAsString(kBeschreibung);
    projekt.Post();
}


// A rectangular one-storey box of the zone, length × width (the length facing south and north),
// 3 m high under a flat roof on a slab, made with the geometry assistant.
void Beispielprojekt::Box(TfrmProjekt& p, int zone, const char* section, const char* length, const char* width)
{
    ASSERT_TRUE(p.SetActivePage(pgZonen));
    bool walked = false;
    WhenModalOf<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent* a) {
        a->dblcbZone->setCurrentIndex(a->dblcbZone->findData(zone));
        a->cbUseParameter->setChecked(true);
        a->Weiter();
        a->cbForm->setCurrentIndex(a->cbForm->findText(u("Rechteck")));
        a->edtMass[0]->setText(u(length));
        a->edtMass[3]->setText(u(width));
        a->edtAbschnitt->setText(u(section));
        a->Weiter();
        a->Weiter();
        a->cbDach->setCurrentIndex(a->cbDach->findText(u("Flachdach")));
        a->Weiter();
        EXPECT_TRUE(a->rbBodenplatte->isChecked());
        a->Weiter();
        a->cbedtH[0]->setText(u("3"));
        a->Weiter();
        walked = a->Seite() == 7;
        a->btnEnde->click();
    });
    p.findChild<QPushButton*>(u("btnGeoAssiZone"))->click();
    ASSERT_TRUE(walked);
}

// The office: a one-storey building of 12 m × 11 m, an office zone of 12 m × 8 m on the south side
// and a circulation zone of 12 m × 3 m behind it, both with the shipped usage profiles; heated
// directly by electricity, hot water from an electric instantaneous heater.
void Beispielprojekt::MakeOffice(TfrmProjekt& p)
{
    TProjektDokument& doc = p.Dokument();
    TPrjTables2& set = Set(p);
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(u("Projektbezeichnung")).SetAsString(u("Beispiel: Bürogebäude"));
    projekt.Post();

    ASSERT_TRUE(p.SetActivePage(pgZonen));
    TMemTable& zonen = set.ZonenTabelle;
    auto* nutzung = p.findChild<TDBLookupComboBox*>(u("dblcbNutzung"));
    ASSERT_NE(nutzung, nullptr);
    // The new project's first zone becomes the office; the circulation zone is appended.
    bool first = !zonen.IsEmpty();
    const auto zoneOf = [&](const char* name, const char* profile) {
        if (!first) {
            zonen.Append();
            zonen.FieldByName(u("Bezeichnung")).SetAsString(u(name));
            zonen.Post();
        }
        first = false;
        const int index = nutzung->findText(u(profile));
        EXPECT_GE(index, 0) << profile;
        nutzung->setCurrentIndex(index);
        Q_EMIT nutzung->activated(index);
        if (zonen.State() != dsBrowse)
            zonen.Post();
        zonen.Edit();
        zonen.FieldByName(u("Bezeichnung")).SetAsString(u(name));
        zonen.FieldByName(u("StaticSystem")).SetAsInteger(1);    // heated
        zonen.FieldByName(u("AirConditioning")).SetAsInteger(0);  // window ventilation
        zonen.FieldByName(u("WBZuschlag")).SetAsInteger(2);       // lump-sum thermal bridges
        zonen.Post();
        return zonen.FieldByName(u("ID")).AsInteger();
    };
    zonen.First();
    const int office = zoneOf("Büro", "Gruppenbüro (zwei bis sechs Arbeitsplätze)");
    // The office's hot water: the hot-water use of office buildings.
    auto* warmwasser = p.findChild<TDBLookupComboBox*>(u("dblcbNutzungWW"));
    ASSERT_NE(warmwasser, nullptr);
    const int buero = warmwasser->findText(u("Bürogebäude"));
    ASSERT_GE(buero, 0);
    warmwasser->setCurrentIndex(buero);
    Q_EMIT warmwasser->activated(buero);
    if (zonen.State() != dsBrowse)
        zonen.Post();
    ASSERT_EQ(zonen.FieldByName(u("DHWProfile")).AsString(), u("dhw01_Office"));
    const int flur = zoneOf("Flur", "Verkehrsflächen");

    ASSERT_TRUE(p.SetActivePage(pgBauteile));
    const int wall = Construction(p, kWall), roof = Construction(p, "Flachdach Stahlbeton mit 20 cm PUR 024"),
              slab = Construction(p, kSlab);
    Box(p, office, "Büro", "12", "8");
    Box(p, flur, "Flur", "12", "3");
    // The net floor areas and air volumes of the consultant's survey (clear room height 2,75 m).
    for (const auto& [zone, angf] : {std::pair{office, 86.0}, std::pair{flur, 30.0}}) {
        ASSERT_TRUE(zonen.Locate(u("ID"), zone));
        zonen.Edit();
        zonen.FieldByName(u("ANGF")).SetAsFloat(angf);
        zonen.FieldByName(u("LVolumen")).SetAsFloat(angf * 2.75);
        zonen.Post();
    }
    // The wall the two zones share is no outside wall of either; both are heated to the same set
    // point, so no heat flows between them.
    TMemTable& flaechen = set.FlaechenTabelle;
    for (const char* shared : {"Büro Außenwand 1 N", "Flur Außenwand 1 S"}) {
        ASSERT_TRUE(flaechen.Locate(u("Bauteilname"), u(shared))) << shared;
        flaechen.Delete();
    }
    TakeBuildUps(set, wall, roof, slab, u("dach"));

    const int glazing = Glazing(p);
    Window(p, "Büro Außenwand 1 S", "Fenster Büro Süd", 14.0, glazing);
    Window(p, "Büro Außenwand 1 W", "Fenster Büro West", 3.0, glazing);
    Window(p, "Büro Außenwand 1 O", "Fenster Büro Ost", 3.0, glazing);
    Window(p, "Flur Außenwand 1 N", "Fenster Flur Nord", 3.0, glazing);
    ElectricSystems(p, {{office, "Heizkörper Büro"}, {flur, "Heizkörper Flur"}}, office);
    FreeCalculation(p, 12, 11, 3, 1);
    projekt.Edit();
    projekt.FieldByName(u("Projektbeschreibung")).SetAsString(kBueroBeschreibung);
    projekt.Post();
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

TEST_F(Beispielprojekt, WriteTheSampleOffice)
{
    const QString target = qEnvironmentVariable("TRV_WRITE_SAMPLE_OFFICE");
    if (target.isEmpty())
        GTEST_SKIP() << "TRV_WRITE_SAMPLE_OFFICE is not set";
    Start(false);
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjNWG));
    ASSERT_NE(p, nullptr);
    MakeOffice(*p);
    p->Dokument().MeinFile = target;
    ASSERT_TRUE(TProjektDatei(p->Dokument()).SaveProjektFile());
}

namespace {

// The shipped file, copied to the test's folder and opened in the main window.
TfrmProjekt* OpenSample(TfrmMain& main, const QString& root, const QString& sample = kSample)
{
    const QString file = root + QFileInfo(sample).fileName();
    QFile::remove(file);
    if (!QFile::copy(sample, file))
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
// Q_h, month by month under the test climate T1 (θ_e 0 1 5 9 14 17 19 18 14 9 4 1 °C) at the file's
// set point of 20 °C:
//   Q_T = H_T · (20 − θ_e) · t;  Q_V = H_V · (20 − θ_e) · t with H_V = 0,34 · n · V, where
//   V = 0,76 · V_e = 0,76 · 517,35 = 393,19 m³ (the tests' f_Ve) and n = 0,5 1/h, the tests' hygienic
//   air change (the infiltration n50 · e = 1,5 · 0,05 = 0,075 1/h stays below it, so e does not
//   count): H_V = 66,84 W/K;  Q_I = 50 Wh/(m²d) · 152 m² · days, the file's example gains.
//   January: Q_T = 97,66 · 20 · 744 h = 1 453,2 kWh, Q_V = 66,84 · 20 · 744 h = 994,6 kWh,
//   Q_I = 235,6 kWh; with the windows' solar gains Q_S = 129,8 kWh, the sky radiation of the
//   opaque parts Q_S,sink = 31,8 kWh and η = 1,000: Q_h = 1 453,2 + 994,6 + 31,8 − (129,8 + 235,6)
//   = 2 114,2 kWh. The other months alike (η after the tests' a_H0 = 1, τ_H0 = 16 h): February
//   1 724,2, March 1 340,4, April 745,8, May 168,0, June 10,8, July 0,1, August 2,0, September 223,6,
//   October 897,1, November 1 572,3, December 2 029,7 kWh: Q_h = 10 828,2 kWh/a.
// Every draw is electricity (f_p 1,8): Q_p = 1,8 · Q_f; Q_f is the kernel's chains on Q_h, pinned
// as it is.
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

    // The file's own inputs for the free calculation: the wind shielding and the zone's own
    // residential profile, described as example inputs.
    TMemTable& variante = p->Dokument().PTabellen->VariantenTabelle;
    ASSERT_TRUE(variante.Locate(u("Nr"), 0));
    EXPECT_NEAR(variante.FieldByName(u("Ewind")).AsFloat(), 0.05, 1e-6);
    EXPECT_NEAR(variante.FieldByName(u("Fwind")).AsFloat(), 16, 1e-6);
    TMemTable& zonen = Set(*p).ZonenTabelle;
    zonen.First();
    EXPECT_TRUE(zonen.FieldByName(u("UseUserProfile")).AsBoolean());
    EXPECT_NEAR(zonen.FieldByName(u("UPTempHSoll")).AsFloat(), 20, 1e-6);
    const QString beschreibung = p->Dokument().PTabellen->ProjektTabelle.FieldByName(u("Projektbeschreibung")).AsString();
    EXPECT_TRUE(beschreibung.contains(u("Beispieleingaben"))) << beschreibung.toStdString();
    EXPECT_TRUE(beschreibung.contains(u("profile_18599_10_data.csv"))) << beschreibung.toStdString();
    main->ClearMessages();
    Calculate(*p);
    ASSERT_FALSE(p->Dokument().VarIsDirty[0]) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("WARNUNG"))) << Messages().toStdString();

    const TPCommonDaten& d = p->Dokument().PResultsData[0];
    EXPECT_NEAR(d.AHuelle, 392.12, 0.01);
    EXPECT_NEAR(d.VolBrut, 517.35, 0.01);
    // A_N is the law's: 0,32 · V_e of the zone record at a storey height of 2,75 m, not the
    // entered net floor area.
    EXPECT_NEAR(d.An, 0.32 * 517.35, 0.01);
    EXPECT_NEAR(d.A_NGF, 152, 1e-3);
    EXPECT_NEAR(d.Ht, 97.66, 0.01);
    EXPECT_NEAR(d.Ht / d.AHuelle, 0.249, 0.0005);
    EXPECT_NEAR(d.HTFenster, 0.86 * 24, 0.01);
    EXPECT_NEAR(d.HTWaermebruecken, 17.74, 0.01);
    EXPECT_NEAR(d.Qh, 10828.2, 0.5);
    EXPECT_NEAR(d.Qe, 13735.0, 0.5);
    EXPECT_NEAR(d.Qp, 1.8 * d.Qe, 0.5);
    // The read-back books the one carrier by use.
    const TOekoDaten& o = p->Dokument().OekoDaten[0];
    EXPECT_NEAR(o.ETREndenergie[10], d.Qe, 0.5);
    EXPECT_NEAR(double(o.ETRHeizung[10]) + o.ETRWW[10] + o.ETRHilfsenergie[10], d.Qe, 0.5);
    EXPECT_GT(o.ETRWW[10], 0);
    EXPECT_NEAR(d.Qbstrom, d.Qe, 0.5);
}

// The sample office with the tests' tables: it opens without a message and calculates in the
// free mode with the shipped usage profiles of its two zones.
TEST_F(Beispielprojekt, TheSampleOfficeCalculatesWithTheTestsTables)
{
    Start(true);
    main->ClearMessages();
    TfrmProjekt* p = OpenSample(*main, Root(), kOffice);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(prompt.AskedTexts(), QStringList());
    EXPECT_FALSE(Messages().contains(u("Projekt öffnen"))) << Messages().toStdString();
    EXPECT_EQ(p->Dokument().PrjMode, prjNWG);
    EXPECT_EQ(p->Dokument().Modus, modeFree);
    TMemTable& zonen = Set(*p).ZonenTabelle;
    QStringList profiles;
    for (zonen.First(); !zonen.Eof(); zonen.Next())
        profiles << zonen.FieldByName(u("UserProfile")).AsString();
    EXPECT_EQ(profiles, (QStringList{u("n02_GroupOffice"), u("n19_Circulation")}));

    main->ClearMessages();
    Calculate(*p);
    ASSERT_FALSE(p->Dokument().VarIsDirty[0]) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();
    const TPCommonDaten& d = p->Dokument().PResultsData[0];
    // The envelope from the assistant's boxes: walls 138 m² (23 m² of them windows), flat roofs
    // and slabs 96 + 36 m² each: A = 402 m²; H_T = 0,20 · 115 + 0,12 · 132 + 0,6 · 0,23 · 132
    // (the slab by its Fx) + 0,86 · 23 + 0,05 · (270 + 0,6 · 132) = 23,00 + 15,84 + 18,22 + 19,78
    // + 17,46 = 94,30 W/K. The office's hot water is the tests' 5 kWh/(m²a) on 86 m², drawn
    // without losses at the tapping points.
    EXPECT_NEAR(d.AHuelle, 402, 0.01);
    EXPECT_NEAR(d.An, 86 + 30, 1e-3);
    EXPECT_NEAR(d.Ht, 94.30, 0.01);
    EXPECT_NEAR(d.HTFenster, 0.86 * 23, 0.01);
    EXPECT_NEAR(d.HTWaermebruecken, 17.46, 0.01);
    EXPECT_NEAR(d.Qh, 8033.0, 0.5);
    // The totals would hold the lighting, which has no method here: they are not computed. The
    // kernel's sum without it is that of heating, hot water and ventilation.
    EXPECT_FALSE(IsComputed(d.Qe));
    EXPECT_FALSE(IsComputed(d.Qp));
    EXPECT_NEAR(double(d.Qhe) + d.Qhhe + d.Qtwe + d.Qtwhe + d.Qve + d.Qvhe, 9266.4, 0.5);
    EXPECT_NEAR(double(d.Qhp) + d.Qtwp + d.Qvp, 1.8 * 9266.4, 0.5);
    EXPECT_NEAR(p->Dokument().OekoDaten[0].ETRWW[10], 5 * 86, 0.5);
}

// "Bericht erzeugen" on the sample house writes its standard report whole: every block of the
// selection the file starts with is found and written, the text modules among them.
TEST_F(Beispielprojekt, TheSampleHouseWritesItsStandardReport)
{
    ASSERT_TRUE(AppPaths().InstallTextModules());
    Start(true);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->Dokument().PTabellen->CalcBerichtTabelle.RecordCount(), 10);
    main->ClearMessages();
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    const QStringList lines = Messages().split(QLatin1Char('\n'));
    const QString rtf = Root() + u("Trivelmoranda Ausgabe von Einfamilienhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(u("\n")).toStdString();
    EXPECT_EQ(prompt.AskedTexts(), QStringList());
    // No block is refused, left unwritten or fails.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(u("nicht gültig")) || line.contains(u("nicht gefunden")) ||
                     line.contains(u("noch nicht zur Verfügung")) || line.startsWith(u("FEHLER")))
            << line.toStdString();
    }
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    for (const char* part : {"Inhaltsverzeichnis", "Vorbemerkung", "Beispielprojekt des Programms",
                             "Übersicht der Berechnungsparameter des Projektes", "Übersicht der opaken Bauteile",
                             "Übersicht der Wärmebrücken", "Übersicht der ökonomischen Grundlagen",
                             "Hinweise zu den Eingaben"})
        EXPECT_TRUE(text.contains(u(part))) << part;
    // The report opens in the editor; its pages as the status line and the print count them.
    ASSERT_EQ(p->EditorList().size(), 1);
    TfrmEditor* editor = p->EditorList().first();
    EXPECT_EQ(editor->PageCount(), 14);
    EXPECT_TRUE(editor->StatusText().endsWith(u("/14 Zeile 1"))) << editor->StatusText().toStdString();
}

// "Abbrechen" in the report's progress window stops the run: no document is written or opened,
// and the message pane says so once.
TEST_F(Beispielprojekt, TheReportRunStopsOnAbbrechen)
{
    ASSERT_TRUE(AppPaths().InstallTextModules());
    Start(true);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    Calculate(*p);
    main->ClearMessages();
    Settings().SetValue(eixSaveOutput, true);
    QString shown;
    int position = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u("frmAusgabe") && w->isVisible())
                if (auto* button = w->findChild<QPushButton*>(u("btnAbbrechen"))) {
                    shown = w->findChild<QLabel*>(u("Label1"))->text();
                    position = w->findChild<QProgressBar*>(u("ProgressBar"))->value();
                    button->click();
                }
    });
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_LT(position, 10000);
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());
    EXPECT_TRUE(p->EditorList().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Root() + u("Trivelmoranda Ausgabe von Einfamilienhaus.rtf")));
    const QStringList lines = Messages().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(u("Die Ausgabe wurde abgebrochen")).size(), 1) << Messages().toStdString();
    EXPECT_TRUE(lines.filter(u("FEHLER")).isEmpty()) << Messages().toStdString();
    // The next run writes the report whole.
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    EXPECT_FALSE(p->LastAusgabeFile().isEmpty()) << Messages().toStdString();
}

// With the tables the program ships, the house calculates until the first figure that has no
// public source (today the slab's Fx) and says which.
TEST_F(Beispielprojekt, TheSamplesSayWhereTheShippedDataStop)
{
    Start(false);
    for (const QString& sample : {kSample, kOffice}) {
        TfrmProjekt* p = OpenSample(*main, Root(), sample);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(prompt.AskedTexts(), QStringList());
        main->ClearMessages();
        Calculate(*p);
        EXPECT_TRUE(p->Dokument().VarIsDirty[0]);
        EXPECT_FALSE(Messages().contains(u("Windschutzkoeffizienten"))) << Messages().toStdString();
        const QRegularExpression missing(u("FEHLER: .*(fehlen die Standardwerte|kein Temperatur-Korrekturfaktor Fx vorhanden)"));
        EXPECT_TRUE(Messages().contains(missing)) << Messages().toStdString();
    }
}

namespace {

// The numbers of a report line ("10 739", "0,249", "-1,5"), as they read.
QList<double> Zahlen(const QString& line)
{
    static const QRegularExpression number(u("(?<![\\w,.])-?\\d{1,3}(?:[ .]\\d{3})*(?:,\\d+)?(?![\\w])"));
    QList<double> values;
    for (auto it = number.globalMatch(line); it.hasNext();) {
        QString text = it.next().captured();
        text.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        values << text.toDouble();
    }
    return values;
}

}  // namespace

// The report of every residential form of the catalogue, written on the calculated house with
// the real report command into rich text: a value line reads 0 only where its figure is a real 0
// of this house (no cooling, no doors, no photovoltaics, no air handling, no pumps, no unheated
// space, no economic inputs), every figure not computed reads "–" and is named, with why, in the
// document's closing list and once in the message pane.
TEST_F(Beispielprojekt, TheSampleHousesReportPrintsNoFigureAsZeroThatWasNotComputed)
{
    Start(true);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    TMemTable& variante = p->Dokument().PTabellen->VariantenTabelle;
    ASSERT_TRUE(variante.Locate(u("Nr"), 0));
    variante.Edit();
    variante.FieldByName(u("Ewind")).SetAsFloat(0.07);
    variante.FieldByName(u("Fwind")).SetAsFloat(15);
    variante.Post();
    Calculate(*p);
    ASSERT_FALSE(p->Dokument().VarIsDirty[0]) << Messages().toStdString();

    TMemTable& bericht = p->Dokument().PTabellen->BerichtTabelle;
    while (!bericht.IsEmpty()) {
        bericht.First();
        bericht.Delete();
    }
    qint64 id = 9000;
    int forms = 0;
    for (const TRowRef& r : data.FormTabelle.Store().AllRows()) {
        if (!r.Value(u("WG18599Valid")).toBool())
            continue;
        bericht.Append();
        bericht.FieldByName(u("ID")).SetAsLargeInt(++id);
        bericht.FieldByName(u("Bezeichnung")).SetAsString(r.Value(u("Name")).toString());
        bericht.FieldByName(u("Variante")).SetAsInteger(0);
        bericht.FieldByName(u("SortOrder")).SetAsInteger(forms++);
        bericht.FieldByName(u("VarFilter")).SetAsInteger(0);
        bericht.Post();
    }
    EXPECT_EQ(forms, 49);
    Settings().SetValue(eixSaveOutput, true);
    main->ClearMessages();
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    const QString rtf = p->LastAusgabeFile();
    ASSERT_FALSE(rtf.isEmpty()) << Messages().toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    const QStringList lines = text.split(QLatin1Char('\n'));

    // The real zeros of this house, by the start of their line's label.
    static const char* const realZeros[] = {
        "Wärmeübergangswiderstand außen Rse",  // the slab on ground
        "Orientierung|hori.",                  // the slab's tilt
        "Transmission nach Unbeheizt",         // no unheated space
        "Anzahl der Übergaben",                // the systems row's count, not entered
        "Kapitalzinssatz", "Kalkulatorischer Zinssatz", "Eigenkapital", "allg. Mittelwertfaktor Energie",
        "Mittelwertfaktor Wartung", "Summe|", "Gesamte energetische Mehrkosten",  // no economic inputs
        "Fläche Außentüren",                                                       // no doors
        "Primärenergiebedarf Kälte", "Endenergiebedarf Kälte", "Kälteerzeugung", "Hilfsenergiebedarf Kühlsystem",
        "Nutzenergiebedarf Kälte",  // no cooling
        "Primärenergiebedarf Lüftung", "Endenergiebedarf Lüftung", "Hilfsenergiebedarf Lüftung",
        "(nach Bedarfsdeckung)\tWärmeerzeugung WLA",  // window ventilation, no air handling
        "Hilfsenergie:\tHilfsenergiebedarf gesamt", "Hilfsenergiebedarf Heizung", "Hilfsenergiebedarf Warmwasser",
        "Hilfsenergiebedarf TW-Kreis Ww", "Hilfsenergiebedarf Ww", "Hilfsenergiebedarf Wh",
        // direct-electric heating and hot water: no pumps
        "Nutzenergiebedarf RLT", "Erzeugernutzwärme RLT", "Nutzenergiebedarf Absorptionskältemaschine",
        "Erzeugernutzwärme Absorptionskältemaschine",  // no air handling, no absorption chiller
        "Primärenergieanteil regenerativer Strom", "durch regenerativ erzeugten Strom", "Deckungsanteil regenerativer",
        "ins Netz eingespeister", "gesamte angerechnete Primärenergie aus regenerativ",  // no photovoltaics
        // Inputs of the ground and of the zone's boundary conditions the house leaves at their default.
        "- Korrekturfaktor fließendes Grundwasser", "Teilbeheizungsfaktor",
    };
    QStringList zero;
    for (const QString& line : lines) {
        const QList<double> values = Zahlen(line);
        if (values.isEmpty() || !std::all_of(values.begin(), values.end(), [](double v) { return v == 0; }))
            continue;
        const QString label = line.trimmed();
        if (std::none_of(std::begin(realZeros), std::end(realZeros),
                         [&](const char* z) { return label.startsWith(u(z)); }))
            zero << line;
    }
    EXPECT_EQ(zero, QStringList()) << zero.join(u("\n")).toStdString();

    // The figures that are not computed read "–", and the closing list names each with why.
    const QString dash = NotComputedText();
    // The chain hands the transfer's heat over; its temperature swing it does not form.
    EXPECT_FALSE(text.contains(u("Nutzenergieabgabe an die Zone Qh,b:\t") + dash)) << text.toStdString();
    EXPECT_TRUE(text.contains(u("Durch alle Verluste verursachte Temperaturschwankung Δϑce:\t") + dash))
        << text.toStdString();
    const int list = int(lines.indexOf(u("Nicht berechnete Werte")));
    ASSERT_GE(list, 0);
    const QStringList closing = lines.mid(list + 2);
    for (const char* figure : {"Ergebnisse der Übergabe: ", "Warmwasserbedarf nach Nutzungsprofil: "})
        EXPECT_EQ(closing.filter(u(figure)).size(), 1) << figure << "\n" << closing.join(u("\n")).toStdString();
    const QStringList pane = Messages().split(QLatin1Char('\n')).filter(u("Nicht berechnete Werte im Dokument: "));
    ASSERT_EQ(pane.size(), 1) << Messages().toStdString();
    for (const QString& entry : closing)
        if (!entry.trimmed().isEmpty())
            EXPECT_TRUE(pane[0].contains(entry.trimmed())) << entry.toStdString();

    // The rows of the windows' solar gains sum to the zone's gains through its windows, as the
    // kernel's balance formed them.
    const std::shared_ptr<k18599::DIN18599Building> kernel = p->Dokument().CalcNavigator()->KernelBuilding(0, false);
    ASSERT_NE(kernel, nullptr);
    double windowGains = 0;
    for (const auto& element : kernel->GetZones().Item(0)->GetConstructionElements())
        for (const auto& window : element->GetWindows())
            windowGains += window->GetSolarResults().SolarGains().Annual();
    ASSERT_GT(windowGains, 100);
    const int solar = int(lines.indexOf(u("Solare Wärmegewinne der Fenster")));
    ASSERT_GE(solar, 0) << text.toStdString();
    double rows = 0;
    int windows = 0;
    std::optional<double> total;
    for (int i = solar + 1; i < lines.size() && !total; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('|'));
        const QList<double> last = cells.size() >= 8 ? Zahlen(cells.last()) : QList<double>();
        if (cells.first() == u("Gesamt") && !last.isEmpty())
            total = last.first();
        else if (!last.isEmpty() && !Zahlen(cells.value(2)).isEmpty())
            rows += last.first(), ++windows;
    }
    ASSERT_TRUE(total.has_value());
    EXPECT_GT(windows, 2);
    EXPECT_NEAR(*total, windowGains, 1.0);
    EXPECT_NEAR(rows, *total, 0.5 * windows + 0.5);

    // Q_w,b is the hot-water stage's, not 0 beside its final energy; the zone shows the law's A_N.
    const QStringList qwb = lines.filter(u("Nutzenergiebedarf Warmwasser Qw,b"));
    ASSERT_FALSE(qwb.isEmpty());
    EXPECT_FALSE(Zahlen(qwb.first()).isEmpty());
    EXPECT_GT(Zahlen(qwb.first()).first(), 0) << qwb.first().toStdString();
    EXPECT_TRUE(lines.contains(u("Bezugsfläche AN|165,6 m²"))) << lines.filter(u("Bezugsfläche")).join(u("\n")).toStdString();
    // A free calculation proves nothing, and says so.
    EXPECT_FALSE(text.contains(u("Der Nachweis wurde nicht erfüllt")));
    EXPECT_FALSE(text.contains(u("abgemindert")));
}

// A report whose variant does not calculate (the shipped tables stop at a figure without a
// source) is not written: the message pane holds the calculation's error once and says once
// that no report was written.
TEST_F(Beispielprojekt, AReportStoppedByACalculationErrorSaysSoOnce)
{
    Start(false);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    p->Dokument().VarIsDirty[0] = true;
    TMemTable& bericht = p->Dokument().PTabellen->BerichtTabelle;
    bericht.Append();
    bericht.FieldByName(u("ID")).SetAsLargeInt(9001);
    bericht.FieldByName(u("Bezeichnung")).SetAsString(u("Kurzergebnisse"));
    bericht.FieldByName(u("Variante")).SetAsInteger(0);
    bericht.FieldByName(u("SortOrder")).SetAsInteger(1);
    bericht.FieldByName(u("VarFilter")).SetAsInteger(0);
    bericht.Post();
    Settings().SetValue(eixSaveOutput, true);
    main->ClearMessages();
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());
    const QStringList lines = Messages().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(u("FEHLER")).size(), 2) << Messages().toStdString();
    EXPECT_EQ(lines.filter(u("Der Bericht wurde nicht erstellt")).size(), 1) << Messages().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Root() + u("Trivelmoranda Ausgabe von Einfamilienhaus.rtf")));
}

namespace {

// The material question ("Baustoffe vergleichen") while a project opens: how often it came, the
// materials it showed and the rows it marked; answered with the button named.
struct TMaterialQuestions {
    int shown = 0;
    QStringList materials, marked;
    QTimer timer;
    explicit TMaterialQuestions(const char* button)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u("frmBSTCompare"))
                return;
            ++shown;
            const auto* grid = dialog->findChild<TVerticalGrid*>(u("GridProjekt"));
            for (int row = 0; grid && row < grid->rowCount(); ++row) {
                if (grid->columnSpan(row, 0) == 2)
                    materials << grid->Caption(row);
                else if (grid->IsBold(row))
                    marked << grid->Caption(row);
            }
            dialog->findChild<QPushButton*>(u(button))->click();
        });
        timer.start(5);
    }
};

TfrmProjekt* OpenCopy(TfrmMain& main, const QString& file, const QString& copy)
{
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        return nullptr;
    return dynamic_cast<TfrmProjekt*>(main.OpenProjekt(copy));
}

}  // namespace

// A saved copy of the house carries the catalogue materials its constructions use. Reopened with
// the same catalogue it asks nothing; with two materials changed in the catalogue it asks once,
// for both, by the fields' captions; the project's data taken over, it asks no more.
TEST_F(Beispielprojekt, ASavedCopyComparesItsMaterialsOnceAndOnlyWhenTheyDiffer)
{
    Start(false);
    TfrmProjekt* p = OpenSample(*main, Root());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->RunCommand(u("btnProjektSave")));
    TMemTable& bst = p->Dokument().PTabellen->ProjektBST;
    ASSERT_GE(bst.RecordCount(), 2);
    const QString saved = p->Dokument().MeinFile;
    bst.First();
    QStringList guids, names;
    for (int i = 0; i < 2; ++i, bst.Next()) {
        guids << bst.FieldByName(u("GUID")).AsString();
        names << bst.FieldByName(u("Baustoff")).AsString();
    }
    {
        TMaterialQuestions questions("btnDB");
        ASSERT_NE(OpenCopy(*main, saved, Root() + u("Kopie1.prj")), nullptr);
        EXPECT_EQ(questions.shown, 0) << questions.marked.join(u("|")).toStdString();
    }

    TMemTable& katalog = data.BSTTabelle;
    QList<double> lambdas;
    for (const QString& guid : guids) {
        ASSERT_TRUE(katalog.Locate(u("GUID"), guid, loCaseInsensitive));
        lambdas << katalog.FieldByName(u("Waermeleitfaehigkeit")).AsFloat();
        katalog.Edit();
        katalog.FieldByName(u("Waermeleitfaehigkeit")).SetAsFloat(lambdas.last() + 0.01);
        katalog.Post();
    }
    {
        TMaterialQuestions questions("btnProjekt");
        prompt.Answer(mrYes);  // overwrite the catalogue's entries
        ASSERT_NE(OpenCopy(*main, saved, Root() + u("Kopie2.prj")), nullptr);
        EXPECT_EQ(questions.shown, 1);
        EXPECT_EQ(questions.materials, names);
        EXPECT_EQ(questions.marked, QStringList(2, u("Wärmeleitfähigkeit λ [W/(m*K)]")));
    }
    for (int i = 0; i < guids.size(); ++i) {
        ASSERT_TRUE(katalog.Locate(u("GUID"), guids[i], loCaseInsensitive));
        EXPECT_NEAR(katalog.FieldByName(u("Waermeleitfaehigkeit")).AsFloat(), lambdas[i], 1e-6);
    }
    {
        TMaterialQuestions questions("btnDB");
        ASSERT_NE(OpenCopy(*main, saved, Root() + u("Kopie3.prj")), nullptr);
        EXPECT_EQ(questions.shown, 0);
    }
}
