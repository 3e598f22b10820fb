// The control file of a project document: the values gathered from the project rows, the
// variant's results and the consumption evaluation that ran on them, the file written into the
// project's temporary folder and the validation line in the message pane.
//
// All figures are test data: the carriers, the climate factor and the postcode row are
// invented; the consumption is the oil case of the evaluation's own tests.

#include "certificate/ControlFileDokument.h"
#include "certificate/ControlFileEnvelope.h"
#include "certificate/ControlFileNonResidential.h"
#include "certificate/KernelReads.h"
#include "certificate/ControlFileVerbrauch.h"
#include "certificate/pages/Seitendaten.h"
#include "model/BTDaten.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/xml/SafeXmlReader.h"
#include "results/Oekonomie.h"
#include "results/OekonomieSchritt.h"
#include "results/Verbrauch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

// Works by joining adjacent literals, so TRV_FIXTURE_DIR has to be defined as a string literal
// that ends in a slash.
const QString kTestSchema = Q(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd");

class TKlima : public IKlimaFaktoren {
public:
    bool HatPostleitzahl(int plz) const override { return plz == 10115; }
    std::optional<double> Faktor(int, const QString&) const override { return 1.1; }
};

// A residential project with a finished consumption evaluation, ready for gathering and writing.
// The constructor fills the carriers, the project row and the results, runs the calculations on
// them and connects the message sink last. It changes the global carrier table, the settings and
// the sink, which the destructor puts back, so two of these must not be alive at the same time.
struct TProjekt {
    TProjekt() : doc(prjWG, temp.path() + QLatin1Char('/'), QString())
    {
        doc.NewProject();
        // Copies the global carrier table before the first change, for the destructor to restore.
        // Taken any later, the test values would leak into other tests.
        saved = Energietraeger();
        TEnergietraegerFeld& e = Energietraeger();
        e[1] = {Q("Heizöl EL"), {}, Q("l"), 1.1, 1.06, 10.0, 310};
        e[10] = {Q("Strom"), {}, Q("kWh"), 1.8, 1.0, 1.0, 560};
        doc.Optionen.GEGMode = 5;
        doc.Optionen.EAWVerbrauch = true;
        doc.strLawVersionShort = Q("GEG 2024");
        doc.Modus = modeExistingBuilding;
        doc.VariantCarriers[0].fp[1] = 1.1f;
        TMemTable& t = doc.PTabellen->ProjektTabelle;
        // The row is put into edit mode before values are set, and Post below stores them.
        TProjektDokument::KbmEdit(t);
        // The period follows from VStart1 and VModus4Dauer: 36 months from 1 January 2021 end on
        // 31 December 2023, which the first test expects as BisDate. The column names contain
        // umlauts and ß, hence fromUtf8 in the loop.
        const std::pair<const char*, QVariant> values[] = {
            {"ID", Q("P-9")}, {"Projektbezeichnung", Q("Haus Chausseestraße")}, {"PLZ", Q("10115")},
            {"Ort", Q("Berlin")}, {"Straße", Q("Chausseestr. 1")}, {"Baujahr", 1961}, {"BjAnlage", 2004},
            {"Gebaeudetyp", Q("Mehrfamilienhaus")}, {"AnzWE", 2}, {"Anlass", 3}, {"Lueftungskonzept", 1},
            {"EAW_Date_Jur", QDate(2024, 1, 1)}, {"EAW_Date", QDateTime(QDate(2024, 6, 15), QTime())},
            {"VETR1", 1}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36}, {"VGes1", 9000},
            {"VerbrauchModus", 1}, {"VWWAprox", true}};
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromUtf8(name)).SetValue(value);
        t.Post();

        // A postcode table with one row. The number 6 in Bundesland is what the tests expect back
        // as "Berlin".
        plz.SetFields(Q("`Postleitzahl` int; `Ortsname` atext 60; `Bundesland` int"));
        plz.Open();
        plz.Append();
        plz.FieldByName(Q("Postleitzahl")).SetAsInteger(10115);
        plz.FieldByName(Q("Bundesland")).SetAsInteger(6);
        plz.Post();

        TPCommonDaten& r = doc.PResultsData[0];
        r.An = 150;
        r.Awohn = 120;
        r.Qhe = 30000;
        r.Qtwe = 6000;
        r.Qp = 40000;
        CalcWirtschaftlichkeit(doc, 0);
        // Set after CalcWirtschaftlichkeit, so that the call cannot overwrite it. The figure is
        // Qhe + Qtwe, 30000 + 6000, all of it on carrier 1, which is marked as used for heating
        // and for hot water.
        doc.OekoDaten[0].ETRHeizung[1] = 36000;
        doc.OekoDaten[0].ETRHeizungUsed[1] = true;
        doc.OekoDaten[0].ETRWWUsed[1] = true;
        TVerbrauchUmgebung u;
        // A fixed today keeps the evaluation independent of the day the test runs.
        u.Heute = [] { return QDate(2024, 6, 15); };
        u.Klima = &klima;
        CalcOekonomie(doc, 0, u);
        // Posts the row again after the evaluation, so that no edit is left open when the tests
        // read it.
        doc.PTabellen->ProjektTabelle.Post();

        // Connected after the calculations, so lines holds just what gathering and writing report.
        // The lambda keeps this, so the object must stay where it was built.
        SetMOutSink([this](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
        // WriteControlFileOf needs this address; with an empty one it writes nothing, as the
        // second test shows.
        Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
    }
    ~TProjekt()
    {
        Settings().SetValue(eixEAWSchemaAdresse, QString());
        SetMOutSink(nullptr);
        Energietraeger() = saved;
    }
    QString File() const { return temp.filePath(Q("EAW.xml")); }

    // Has to stand before doc: members are built in the order of declaration, and the constructor
    // passes temp.path() to doc.
    QTemporaryDir temp;
    TProjektDokument doc;
    TEnergietraegerFeld saved;
    TKlima klima;
    TMemTable plz{Q("PLZTabelle")};
    QStringList lines;
};

}  // namespace

TEST(ControlFileDokument, GathersTheConsumptionEvaluationAndTheProjectRows)
{
    TProjekt p;
    const TEVerbrauch& ev = p.doc.EVerbrauch;
    // If the evaluation had not run, the comparisons with ev below would compare empty values with
    // each other, so the test stops here.
    ASSERT_EQ(ev.EtrNr[1], 1) << p.lines.join(QLatin1Char('\n')).toStdString();
    const TControlFileData d = ControlFileDataOf(p.doc, 0, {}, {&p.plz, nullptr});
    EXPECT_EQ(d.LawVersion, 5);
    EXPECT_EQ(d.Kind, TControlFileProjectKind::Residential);
    EXPECT_TRUE(d.ExistingBuilding);
    // EAWBedarf was never switched on in the project, so an existing building with consumption
    // alone gives a consumption certificate.
    EXPECT_EQ(CertificateKindOf(d.ExistingBuilding, d.EAWBedarf, d.EAWVerbrauch), TCertificateKind::Consumption);
    EXPECT_EQ(d.Id, Q("P-9"));
    EXPECT_EQ(d.StateName, Q("Berlin"));
    EXPECT_EQ(d.EAWDateJur, QDate(2024, 1, 1));
    EXPECT_EQ(d.CertificateDate, QDate(2024, 6, 15));
    EXPECT_EQ(d.AnzWE, 2);
    EXPECT_EQ(d.HeatingCarrierList, Q("Heizöl EL"));
    EXPECT_DOUBLE_EQ(d.An, 150);

    // The carrier lists: the special carrier text first, every carrier in use by its name, and
    // for decentral hot water of a consumption certificate its carrier (0 counts as electricity).
    p.doc.PResultsData[0].strSonderETR = Q("Sonderbrennstoff");
    p.doc.OekoDaten[0].ETRHeizungUsed[14] = true;
    TMemTable& t = p.doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(t);
    t.FieldByName(Q("VWWDezentral")).SetValue(true);
    t.FieldByName(Q("ETRWWDez")).SetValue(0);
    t.Post();
    // This changes the global table too; the destructor of p undoes it with the rest.
    Energietraeger()[14].Bezeichung = Q("sonstiger Brennstoff");
    const TControlFileData lists = ControlFileDataOf(p.doc, 0, {}, {});
    // The carriers follow the special text by ascending number, 1 before 14.
    EXPECT_EQ(lists.HeatingCarrierList, Q("Sonderbrennstoff, Heizöl EL, sonstiger Brennstoff"));
    EXPECT_EQ(lists.HotWaterCarrierList, Q("Sonderbrennstoff, Heizöl EL, Strom"));
    EXPECT_TRUE(lists.StateName.isEmpty());  // no postcode table

    // Entry 1 of the evaluation is slot 0 of the file; the reference values by carrier.
    const TControlFileConsumption& c = d.Consumption;
    EXPECT_EQ(c.VETR1, 1);
    EXPECT_DOUBLE_EQ(c.VGes1, 9000);
    EXPECT_EQ(c.Slots[0].EtrNr, 1);
    EXPECT_EQ(c.Slots[0].Etr, Q("Heizöl EL"));
    EXPECT_EQ(c.Slots[0].VonDate, QDate(2021, 1, 1));
    EXPECT_EQ(c.Slots[0].BisDate, QDate(2023, 12, 31));
    // The evaluation holds float and the file data double, so the value is compared after going
    // back to float.
    EXPECT_FLOAT_EQ(float(c.Slots[0].NoKEVerbrauchG), ev.NoKEVerbrauchG[1]);
    EXPECT_FLOAT_EQ(float(c.Slots[0].KlimaF), ev.KlimaF[1]);
    EXPECT_TRUE(c.Slots[1].Etr.isEmpty());
    EXPECT_DOUBLE_EQ(c.EmisETR[1], 310);
    EXPECT_DOUBLE_EQ(c.fpETR[10], 1.8);
    EXPECT_DOUBLE_EQ(c.EmisETR[0], 0);
    EXPECT_FLOAT_EQ(float(c.EVK), p.doc.PResultsData[0].EVK);
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(c.EVK, 0);

    // The form draws the same periods.
    const TCertificatePageData page = CertificatePageDataOf(p.doc, 0, {});
    EXPECT_EQ(page.Consumption[0].EtrNr, 1);
    EXPECT_EQ(page.Consumption[0].VonDate, QDate(2021, 1, 1));
    EXPECT_DOUBLE_EQ(page.EVFaktor, p.doc.EVFaktor);
}

// Three writes to the same file one after the other, so the order matters: the last step needs the
// file of the earlier ones to show that it is removed.
TEST(ControlFileDokument, WritesIntoTheTemporaryFolderAndReportsTheValidation)
{
    TProjekt p;
    // Without a schema of the authority the file is written and the line says it was not checked.
    TControlFileResult result = WriteControlFileOf(p.doc, 0, {}, {&p.plz, nullptr}, Q("noch nicht beantragt"));
    ASSERT_TRUE(result.Written) << p.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(p.File()));
    ASSERT_FALSE(p.lines.isEmpty());
    // The leading "0 " is the message level that the sink puts before the text.
    EXPECT_TRUE(p.lines.constLast().startsWith(Q("0 ")));
    EXPECT_TRUE(p.lines.constLast().contains(Q("Kontrolldatei GEG 2024"))) << p.lines.constLast().toStdString();

    // Against the test schema the consumption certificate of the project passes.
    TControlFileRequest r = ControlFileRequestOf(p.doc, Q("noch nicht beantragt"), true);
    EXPECT_EQ(r.FileName, p.File());
    // The request is the program's own except for the schema file, so the test covers the real
    // file name and namespace.
    r.SchemaFile = kTestSchema;
    result = WriteControlFile(ControlFileDataOf(p.doc, 0, {}, {&p.plz, nullptr}), r);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.Validation.Result, TXmlValidity::Valid) << result.Validation.Reason.toStdString();
    EXPECT_EQ(p.lines.constLast(), Q("0 Die Validierung der Kontrolldatei GEG 2024 ist OK"));
    QFile f(p.File());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TSafeXmlDocument xml = TSafeXmlDocument::ReadBytes(f.readAll(), Q("Kontrolldatei"));
    const TXmlReadNode daten = xml.Root().FirstChild(Q("Energieausweis-Daten"));
    EXPECT_EQ(daten.FirstChild(Q("Bundesland")).Text(), Q("Berlin"));
    // The file does not carry the full postcode: of 10115 the first three digits remain and the
    // last two become XX.
    EXPECT_EQ(daten.FirstChild(Q("Postleitzahl")).Text(), Q("101XX"));
    const TXmlReadNode carrier =
        daten.FirstChild(Q("Wohngebaeude")).FirstChild(Q("Verbrauchswerte")).FirstChild(Q("Energietraeger"));
    // The carrier is written with the wording of the control file and not with the project's own
    // name, "Heizöl EL".
    EXPECT_EQ(carrier.FirstChild(Q("Energietraeger-Verbrauch")).Text(), Q("Heizöl in kWh Heizwert"));
    EXPECT_EQ(carrier.FirstChild(Q("Emissionsfaktor")).Text(), Q("310"));

    // Without the schema address in the settings the earlier file goes and none is written.
    Settings().SetValue(eixEAWSchemaAdresse, QString());
    result = WriteControlFileOf(p.doc, 0, {}, {&p.plz, nullptr}, Q("noch nicht beantragt"));
    EXPECT_FALSE(result.Written);
    // The earlier file must go when none can be written; otherwise an outdated one would be taken
    // for the current state.
    EXPECT_FALSE(QFile::exists(p.File()));
    EXPECT_EQ(p.lines.constLast(), Q("0 Die Adresse der Schemadateien ist in den Einstellungen nicht eingetragen."));
}

TEST(ControlFileDokument, EnvelopeFromTheCalculationRecordsAndTheWindowBuildUps)
{
    TProjekt p;
    ASSERT_TRUE(p.doc.PrjTabellen[0]);
    TMemTable& f = p.doc.PrjTabellen[0]->FAufbauTabelle;
    // Adds one window build-up and returns the ID read back from the stored row, so the component
    // records below refer to what the table really holds.
    auto buildUp = [&f](int id, const char* name, int glazing) {
        f.Append();
        f.FieldByName(Q("ID")).SetValue(id);
        f.FieldByName(Q("Bauteilname")).SetValue(QString::fromUtf8(name));
        f.FieldByName(Q("G")).SetValue(0.5);
        f.FieldByName(Q("tD65")).SetValue(0.6);
        f.FieldByName(Q("ENEVGlazingType")).SetValue(glazing);
        f.Post();
        return f.FieldByName(Q("ID")).AsInteger();
    };
    const int triple = buildUp(501, "Dreifach", 1);
    const int dome = buildUp(502, "Lichtkuppel", 3);
    f.Last();  // the cursor stands on the roof light: a missing row must not read it
    // Adds a component directly to the calculation records, without running the calculation.
    // aufbau is the link to the build-up table; the glazing type found there decides whether a
    // window is a roof light.
    auto record = [&p](TBTTyp typ, int bttyp, int aufbau, const char* name) {
        TBTDaten r;
        r.Typ = typ;
        r.BTTyp = bttyp;
        r.AufbauID = aufbau;
        r.Name = QString::fromUtf8(name);
        r.Flaeche = 12;
        r.UWert = 0.9f;
        r.Ori = 2;
        p.doc.PPersistentData[0].BTRechnung.push_back(r);
    };
    record(btTransparent, 0, triple, "Fenster SO");
    record(btTransparent, 0, dome, "Kuppel");
    // No build-up has this ID. The window must still appear, but not as a roof light, although the
    // cursor stands on one.
    record(btTransparent, 0, 99999, "Fenster ohne Aufbau");
    record(btOpak, 1, 0, "Außenwand");
    p.doc.PResultsData[0].HTWaermebruecken = 48.6f;
    p.doc.PResultsData[0].AHuelle = 810;

    const TControlFileEnvelope env = ControlFileEnvelopeOf(p.doc, 0);
    // Stops the test on a wrong number, since the lines below index up to 3.
    ASSERT_EQ(env.Components.size(), 4);
    EXPECT_TRUE(env.Components[0].Transparent);
    EXPECT_FALSE(env.Components[0].RoofLight);
    // Glazing type 3 makes the window a roof light, type 1 above does not.
    EXPECT_TRUE(env.Components[1].RoofLight);
    EXPECT_FALSE(env.Components[2].RoofLight);
    EXPECT_FALSE(env.Components[3].Transparent);
    EXPECT_EQ(env.Components[3].Name, Q("Außenwand"));
    EXPECT_EQ(env.Components[3].Ori, 2);
    // 48.6 / 810 = 0.06. The stored figure is a float, so a small tolerance is needed.
    EXPECT_NEAR(env.HTWaermebruecken / env.AHuelle, 0.06, 1e-6);
}

namespace {

// The kernel reads of a calculated non-residential building, as test data: three zones of which
// zone 6 is neither heated nor cooled, four carriers of which one at 0,001 kWh/a.
class TFakeKernel : public ICertKernelReads {
public:
    double UsefulEnergy(TKernelUse) const override { return 9000; }
    double FinalEnergy(TKernelUse) const override { return 9000; }
    double PrimaryEnergy(TKernelUse) const override { return 9000; }
    // Has to match the cases of Carrier() below, the default included.
    int CarrierCount() const override { return 4; }
    std::optional<TKernelCarrier> Carrier(int index) const override
    {
        switch (index) {
        // The first figure is the total of the others: 9000 + 1800 + 9000 + 2700 + 4500 = 27000,
        // the same as Qbstrom in the project's results.
        case 0: return TKernelCarrier{Q("id_Electrical"), 27000, 9000, 1800, 9000, 2700, 4500};
        case 1: return TKernelCarrier{Q("id_NaturalGas"), 18000, 18000, 0, 0, 0, 0};
        case 2: return TKernelCarrier{Q("id_FuelOil"), 0.001, 0.001, 0, 0, 0, 0};
        // An ID the program does not know. It becomes carrier number 0, is written as "Sonstiges"
        // and leads to one message.
        default: return TKernelCarrier{Q("id_Unbekannt"), 900, 900, 0, 0, 0, 0};
        }
    }
    QString CarrierName(const QString& id) const override { return id; }
    bool MeanUMet() const override { return true; }
    bool PVCreditReducesAuxiliary() const override { return false; }
    bool RenovationRequirementMet() const override { return false; }
    // With no room cooling beside it, the air handling has the whole cooling: 4500 of 4500, which
    // the test expects as a share of 100.
    double AirHandlingCooling() const override { return 4500; }
    double RoomCooling() const override { return 0; }
    int AutomationClass() const override { return 1; }
    TKernelZone Zone(int zoneId) const override
    {
        TKernelZone z;
        z.NeitherHeatedNorCooled = zoneId == 6;
        // Scaled by the ID, so that values of two zones cannot be mixed up unnoticed. Zone 4 gets
        // 50.4 twice, together 100.8 and written as 101; rounding the halves first would give 100.
        z.Heating1 = 12.6 * zoneId;
        z.Heating2 = 12.6 * zoneId;
        z.Lighting = 100.0 * zoneId;
        return z;
    }
};

// A non-residential project whose zones, calculation records and results are set by hand, while
// the energy values come from the fake kernel. It leaves the global carrier table alone, so its
// destructor has just the settings and the sink to reset.
struct TNWGProjekt {
    TNWGProjekt() : doc(prjNWG, temp.path() + QLatin1Char('/'), QString())
    {
        doc.NewProject();
        doc.Optionen.GEGMode = 6;
        doc.Optionen.EAWBedarf = true;
        doc.strLawVersionShort = Q("GEG 2024");
        TMemTable& t = doc.PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(t);
        t.FieldByName(Q("Gebaeudetyp")).SetValue(Q("7"));
        t.FieldByName(Q("EAW_Date_Jur")).SetValue(QDate(2024, 1, 1));
        t.FieldByName(Q("CheckSoWS")).SetValue(true);
        t.Post();
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        TProjektDokument::KbmEdit(v);
        v.FieldByName(Q("hg")).SetValue(3.0);
        v.Post();

        TMemTable& z = doc.PrjTabellen[0]->ZonenTabelle;
        // Adds one zone row. Only a zone with its own profile gets the UPUserProfile text.
        const auto zone = [&z](int id, const char* name, double area, const char* profile, bool own) {
            z.Append();
            z.FieldByName(Q("ID")).SetValue(id);
            z.FieldByName(Q("Bezeichnung")).SetValue(QString::fromUtf8(name));
            z.FieldByName(Q("Wohnflaeche")).SetValue(area);
            z.FieldByName(Q("UserProfile")).SetValue(QString::fromUtf8(profile));
            z.FieldByName(Q("UseUserProfile")).SetValue(own);
            if (own)
                z.FieldByName(Q("UPUserProfile")).SetValue(Q("Lackiererei"));
            z.Post();
        };
        // Entered in descending order, so that the ascending order in the file has to come from
        // the gathering and not from the table.
        zone(6, "Lager kalt", 200, "storage", false);
        zone(5, "Werkstatt", 300, "workshop", true);
        zone(4, "Büro", 400, "office", false);
        TPPersistentData& p = doc.PPersistentData[0];
        // Records for zones 4 and 5 only. Zone 6 needs none because it is left out as neither
        // heated nor cooled. ZCount has to be kept in step with the records by hand.
        p.ZDaten.resize(2);
        p.ZDaten[0].ID = 4;
        p.ZDaten[0].BeleuchtungsSystem = 6;
        p.ZDaten[1].ID = 5;
        p.ZDaten[1].BeleuchtungsSystem = 8;
        p.ZDaten[1].BeleuchtungsVerteilung = 4;
        p.ZCount = 2;

        profiles.SetFields(Q("`strName` atext 100; `strObjectID` atext 100; `enumGEG` int"));
        profiles.Open();
        // Maps the profile ID of a zone to its number, office to 1. The workshop has no row here,
        // as it uses a profile of its own.
        for (const auto& [id, use] : {std::pair{"office", 1}, std::pair{"storage", 20}}) {
            profiles.Append();
            profiles.FieldByName(Q("strObjectID")).SetValue(QString::fromLatin1(id));
            profiles.FieldByName(Q("enumGEG")).SetValue(use);
            profiles.Post();
        }

        TPCommonDaten& r = doc.PResultsData[0];
        // Qe is the sum of the kernel's carriers without the negligible oil: 27000 + 18000 + 900 =
        // 45900.
        r.An = 900, r.AHuelle = 1000, r.Ht = 300, r.Qp = 60000, r.Qe = 45900, r.Qbstrom = 27000;
        r.zulQANeubau = 120, r.Ref_Qe = 60000, r.RefEmCO = 9000;
        r.VolBrut = 3600;
        doc.VariantCarriers[0].fp[10] = 1.8f;
        doc.VariantCarriers[0].fp[2] = 1.1f;
        Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
        SetMOutSink([this](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
    }
    ~TNWGProjekt()
    {
        Settings().SetValue(eixEAWSchemaAdresse, QString());
        SetMOutSink(nullptr);
    }

    // Declared before doc, which takes its path in the constructor.
    QTemporaryDir temp;
    TProjektDokument doc;
    TMemTable profiles{Q("tblUserProfiles")};
    TFakeKernel kernel;
    QStringList lines;
};

}  // namespace

TEST(ControlFileDokument, NonResidentialDemandFromTheZonesAndTheKernel)
{
    TNWGProjekt p;
    // The order is postcode table, kernel, profile table. No postcode table is given, as the state
    // is not looked at here.
    const TControlFileSources sources{nullptr, &p.kernel, &p.profiles};
    const TControlFileData d = ControlFileDataOf(p.doc, 0, {}, sources);
    ASSERT_TRUE(d.NonResidentialDemand);
    EXPECT_FALSE(d.ResidentialDemand);
    const TNonResidentialDemand& n = *d.NonResidentialDemand;
    // Zone 6 is neither heated nor cooled and left out; the others in ascending ID.
    ASSERT_EQ(n.Zones.Zones.size(), 2);
    EXPECT_EQ(n.Zones.Zones[0].ID, 4);
    EXPECT_EQ(n.Zones.Zones[0].ProfileUse, 1);
    EXPECT_EQ(n.Zones.Zones[0].BeleuchtungsSystem, 6);
    EXPECT_TRUE(n.Zones.Zones[1].UseUserProfile);
    EXPECT_EQ(n.Zones.Zones[1].BeleuchtungsVerteilung, 4);
    EXPECT_DOUBLE_EQ(n.Zones.VariantHg, 3.0);
    // The carriers with their program numbers and the variant's factors; the unknown one is 0.
    ASSERT_EQ(n.Carriers.size(), 4);
    EXPECT_EQ(n.Carriers[0].Carrier, 10);
    EXPECT_FLOAT_EQ(float(n.Carriers[0].fp), 1.8f);
    EXPECT_DOUBLE_EQ(n.Carriers[0].Beleuchtung, 9000);
    EXPECT_EQ(n.Carriers[1].Carrier, 2);
    EXPECT_EQ(n.Carriers[3].Carrier, 0);
    EXPECT_DOUBLE_EQ(n.AirHandlingCooling, 4500);
    EXPECT_EQ(n.AutomationClass, 1);
    EXPECT_TRUE(n.Limits.ProofMode);

    // The file of the program's path passes the test schema.
    const TControlFileResult result = WriteControlFileOf(p.doc, 0, {}, sources, Q("noch nicht beantragt"));
    ASSERT_TRUE(result.Written) << p.lines.join(QLatin1Char('\n')).toStdString();
    const QString file = p.temp.filePath(Q("EAW.xml"));
    // WriteControlFileOf takes no schema file, so the result is validated separately, with the
    // namespace of the 2024 edition made of the address in the settings and the schema name.
    const TXmlValidation v =
        ValidateXmlWithSchema(file, kTestSchema, Q("https://schema.example.test/schema/Kontrollsystem-GEG-2024_V1_0.xsd"));
    EXPECT_EQ(v.Result, TXmlValidity::Valid) << v.Reason.toStdString();
    // The lines have not been cleared since the project was set up, so this counts the gathering
    // above and the write together.
    EXPECT_EQ(p.lines.filter(Q("id_Unbekannt")).size(), 1) << p.lines.join(QLatin1Char('\n')).toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TSafeXmlDocument xml = TSafeXmlDocument::ReadBytes(f.readAll(), Q("Kontrolldatei"));
    const TXmlReadNode b =
        xml.Root().FirstChild(Q("Energieausweis-Daten")).FirstChild(Q("Nichtwohngebaeude")).FirstChild(Q("Bedarfswerte-NWG"));
    QStringList zones, carriers;
    for (const TXmlReadNode& n : b.Children()) {
        if (n.Name() == Q("Zone"))
            zones << n.FirstChild(Q("Zonenbezeichnung")).Text() + Q(" ") + n.FirstChild(Q("Nutzung")).Text() + Q(" ") +
                         n.FirstChild(Q("Endenergiebedarf-Heizung")).Text();
        if (n.Name() == Q("Energietraeger-Liste"))
            carriers << n.FirstChild(Q("Energietraegerbezeichnung")).Text();
    }
    // A zone with its own profile is written under number 44 whatever its text says. The last
    // figure is both heating values added: 50.4 + 50.4 gives 101, 63 + 63 gives 126.
    EXPECT_EQ(zones, QStringList({QString::fromUtf8("Büro 1:Einzelbüro 101"),
                                  Q("Werkstatt 44:Anwenderspezifische Nutzung 126")}));
    // Three of the four carriers: the oil with 0.001 is too small to be listed.
    EXPECT_EQ(carriers, QStringList({Q("Strom netzbezogen"), Q("Erdgas"), Q("Sonstiges")}));
    EXPECT_EQ(b.FirstChild(Q("Deckungsanteil-RLT-Kuehlung")).Text(), Q("100"));

    // A heated zone without its calculation record stops the file, and an older one goes.
    p.doc.PPersistentData[0].ZCount = 1;
    p.lines.clear();
    EXPECT_FALSE(WriteControlFileOf(p.doc, 0, {}, sources, Q("noch nicht beantragt")).Written);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(p.lines, QStringList(Q("0 GetZDatenIndex: Zone nicht vorhanden.")));

    // Without a kernel building a demand certificate has no demand values and is refused.
    p.doc.PPersistentData[0].ZCount = 2;
    p.lines.clear();
    EXPECT_FALSE(WriteControlFileOf(p.doc, 0, {}, {nullptr, nullptr, &p.profiles}, Q("noch nicht beantragt")).Written);
    EXPECT_EQ(p.lines, QStringList(Q("0 Intern: Kontroll-XML abgebrochen: fehlende Daten!")));
}
