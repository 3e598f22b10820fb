// The demand certificates' control files against their golden files and the test schemas: a
// residential new building under GEG 2024 with entries of the 65 % rule, a change of a
// residential building under GEG 2023, a residential new building under GEG 2020 with three used
// renewable entries of which two are listed, and a non-residential building with three zones in
// both editions, with both limit branches and both edition tails.
//
// All figures are invented test data. TRV_UPDATE_GOLDEN=1 rewrites the golden files.

#include "certificate/ControlFile.h"
#include "certificate/ControlFileNonResidential.h"
#include "certificate/ControlFileResidential.h"
#include "platform/os/MOut.h"
#include "platform/xml/SafeXmlReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QStringLiteral builds the string at compile time, so the argument has to be a literal. Names
// that arrive as const char* go through QString::fromUtf8 or fromLatin1 instead.
#define Q(text) QStringLiteral(text)

const QString kFolder = Q("https://schema.example.test/schema/");

// A file that cannot be opened reads as an empty array, without a message of its own. A missing
// golden file therefore shows up as a failed byte comparison in the test.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because a failing ASSERT_TRUE leaves the function with a plain return. That ends
// this helper, not the test that called it. The file is flushed and closed when f goes out of
// scope.
void WriteAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One renewable entry that is marked as used. The share goes into both DeckungAnteil and
// DeckungAnteil_EE, so a golden file cannot show which of the two the writer took.
TEEDaten Entry(int art, float deckungAnteil, float erfuellung, int etr = 0)
{
    TEEDaten e;
    e.Used = true;
    e.XMLArt = art;
    e.XMLETR = etr;
    e.DeckungAnteil = deckungAnteil;
    e.DeckungAnteil_EE = deckungAnteil;
    e.Erfuellung = erfuellung;
    return e;
}

TControlFileComponent Component(bool window, int type, const char* name, double area, double u, int ori)
{
    TControlFileComponent c;
    c.Transparent = window;
    c.BTTyp = type;
    c.Name = QString::fromUtf8(name);
    c.Flaeche = area;
    c.UWert = u;
    // Opaque parts get 0 here, so a golden value of 0.5 can come from a window alone.
    c.Gf = window ? 0.5 : 0;
    c.Ori = ori;
    return c;
}

TControlFileEnvelope Envelope()
{
    TControlFileEnvelope e;
    e.Components = {Component(false, 1, "Außenwand Süd", 120, 0.24, 1), Component(true, 0, "Fenster Süd", 24, 0.95, 1),
                    Component(false, 19, "Bodenplatte", 150, 0.3, 0), Component(false, 4, "Dach", 160, 0.18, 0),
                    Component(false, 28, "Flachdach Anbau", 20, 0.2, 0)};
    e.HTWaermebruecken = 48.6;
    e.AHuelle = 810;
    return e;
}

TControlFileSystems Systems()
{
    TControlFileSystems s;
    THeizanlageDaten h;
    h.Bauweise = 18;
    h.Nennleistung = 9.6;
    h.Baujahr = 2024;
    h.Anzahl = 1;
    h.Energietraeger = 10;
    h.fp = 1.8;
    s.Heating = {h};
    TWarmwasseranlageDaten w;
    w.Bauweise = 18;
    w.Baujahr = 2024;
    w.Anzahl = 1;
    s.HotWater = {w};
    // The index is the carrier number, the same 10 that the heating system above and the
    // electricity carrier of the demand records use. Changing one of them alone would separate the
    // emission factor from its carrier.
    s.EmisETR[10] = 560;
    return s;
}

// The frame of a demand certificate of a new residential building.
TControlFileData Frame(int lawVersion, TControlFileProjectKind kind)
{
    // The demand record is not attached here. The caller has to set ResidentialDemand or
    // NonResidentialDemand, otherwise WriteControlFile refuses the certificate, which the last
    // test of this file relies on.
    TControlFileData d;
    d.LawVersion = lawVersion;
    d.Kind = kind;
    d.EAWBedarf = true;
    d.Id = Q("P-42");
    d.Projektbezeichnung = Q("Neubau Ahornweg");
    d.Strasse = Q("Ahornweg 7");
    d.Plz = Q("04109");
    d.Ort = Q("Leipzig");
    d.EAWDateJur = QDate(2024, 1, 1);
    // Fixed dates keep the written bytes the same from one run to the next, as the golden
    // comparison needs.
    d.CertificateDate = QDate(2026, 5, 4);
    d.StateName = Q("Sachsen");
    d.Baujahr = 2025;
    d.BjAnlage = 2025;
    d.HeatingCarrierList = Q("Strom");
    d.HotWaterCarrierList = Q("Strom");
    d.Lueftungskonzept = 1;
    d.Anlass = 1;
    d.Erhebung = 2;
    d.Gebaeudetyp = kind == TControlFileProjectKind::Residential ? Q("Einfamilienhaus") : Q("7");
    d.AnzWE = 1;
    d.An = 150;
    d.AHuelle = 810;
    d.Qp = 6000;
    // 243 / 810 gives 0.3, below the 0.4 that Residential() sets as zulHt. Residential() repeats
    // both figures, so they have to be changed together.
    d.Ht = 243;
    // With An = 150 this is 1800 / 150 = 12, the figure the last test expects as "12.00" in the
    // additional consumption data.
    d.EVCO2 = 1800;
    d.RegEnergieArt = Q("Umweltwärme");
    d.RegEnergieVerwendung = Q("Heizung, TW");
    d.Issuer = {Q("Erika"), Q("Muster"), Q("Energieberaterin"), QString(), Q("Hauptstr. 1"), Q("04109"), Q("Leipzig")};
    return d;
}

TResidentialDemand Residential()
{
    TResidentialDemand r;
    r.GEGGebaeudeType = 0;
    r.VolBrut = 612;
    r.hg = 2.75;
    r.Envelope = Envelope();
    r.AirTightness = Q("Gebäudekategorie I");
    r.Qt = 12000, r.Qv = 4000, r.Qs = 3000, r.Qi = 2500;
    r.Systems = Systems();
    r.fPufferVolumen = 200, r.fWWSpeicherVolumen = 300;
    r.MaxHKTemp = 1;
    r.bWWZirkulation = true;
    r.DENAMode = Q("1");
    r.Limits = {true, false, 40.0, 9000.0, 2000.0, 150.0};
    r.Ht = 243, r.AHuelle = 810, r.zulHt = 0.4, r.Qp_pv = 750;
    // The parts of the electricity add up to its total, 2400 + 900 + 300 = 3600, which is also Qe
    // below. The environment entry has a total of 0.0005, next to nothing, to run the writer on a
    // carrier that is listed but hardly used.
    r.Carriers = {TCarrierDemand{10, Q("ELECTRICITY"), 1.8, 2400, 0, 900, 0, 300, 3600},
                  TCarrierDemand{24, Q("ENVIRONMENT"), 0, 0, 0, 0, 0, 0, 0.0005}};
    // 150 + 60 + 90 = 300, the auxiliary part of the electricity carrier above.
    r.Qhhe = 150, r.Qtwhe = 60, r.Qvhe = 90;
    r.Qe = 3600, r.Qp = 6000;
    r.Energieeffizienzklasse = Q("A");
    r.CheckSoWS = true;
    r.Renewable.ErfuellungEE = 1.1f;
    r.Renewable.b65EERequired = true;
    // The renewable record carries its own Ht and AHuelle, which must stay equal to those set on r
    // above.
    r.Renewable.Ht = 243, r.Renewable.AHuelle = 810;
    r.Renewable.EEDaten[0] = Entry(18, 0.7f, 1.1f, 3);
    return r;
}

// The profile text and the profile number come from the same argument: use 1 gives "profile-1" and
// ProfileUse 1.
TControlFileZone Zone(int id, const char* name, double area, int use)
{
    TControlFileZone z;
    z.ID = id;
    z.Bezeichnung = QString::fromUtf8(name);
    z.Wohnflaeche = area;
    z.UserProfile = Q("profile-%1").arg(use);
    z.ProfileUse = use;
    z.BeleuchtungsSystem = 6;
    z.BeleuchtungsVerteilung = 1;
    z.PraesenzkontrolleKunstlicht = true;
    // Two halves of 12.6 reveal the order of adding and rounding: the sum is 25.2 and rounds to
    // 25, while rounding the halves first would give 13 + 13 = 26.
    z.Kernel.Heating1 = 12.6;
    z.Kernel.Heating2 = 12.6;
    z.Kernel.DHW = 300;
    z.Kernel.Lighting = 900;
    z.Kernel.AuxiliaryTotal = 500;
    z.Kernel.AuxiliaryAirTransport = 200;
    return z;
}

TNonResidentialDemand NonResidential()
{
    TNonResidentialDemand n;
    n.VolBrut = 4200;
    n.Envelope = Envelope();
    n.NachweisMeanU = true;
    n.Qt = 42000;
    n.AirTightness = Q("Gebäudekategorie II");
    TControlFileZone office = Zone(3, "Büro", 600, 1);
    TControlFileZone own = Zone(7, "Werkstatt", 300, 0);
    // This zone has a profile of the user's own, so it is described by UPUserProfile and its
    // ProfileUse is 0. It also brings its own height of 4.2 beside the variant's 3, while the
    // office zone sets neither.
    own.UseUserProfile = true;
    own.UPUserProfile = Q("Werkstatt mit Lackierplatz");
    own.UseGeometry = true;
    own.hg = 4.2;
    n.Zones.Zones = {office, own};
    n.Zones.VariantHg = 3;
    n.Systems = Systems();
    TKaelteDaten k;
    k.Bauweise = 1, k.Regelung = 4, k.RueckkuehlungBauweise = 1, k.KaelteverteilungTemperatur = 2;
    k.Nennkaelteleistung = 24, k.Baujahr = 2025, k.Anzahl = 1, k.Energietraeger = 10, k.fp = 1.8;
    n.Systems.Cooling = {k};
    TLueftungsanlageDaten l;
    l.FunktionZuluft = l.FunktionAbluft = l.FunktionHeizregister = true;
    l.Rueckwaermzahl = 50;
    l.Anzahl = 1;
    n.Systems.AirHandling = {l};
    n.MaxHKTemp = 2;
    n.AirHandlingCooling = 3000;
    n.AutomationClass = 2;
    n.Qp_pv = 1800;
    n.Limits = {true, false, 120.0, 90000.0, 20000.0, 900.0};
    // The electricity parts add up to 33600 (18000 + 3000 + 2700 + 8100 + 1800), the Qbstrom
    // below. Qe is this plus the gas, 33600 + 20000 = 53600; the 9000 from the environment are not
    // in it. The oil total of 0.001 is the carrier with next to no use.
    n.Carriers = {TCarrierDemand{10, Q("ELECTRICITY"), 1.8, 18000, 3000, 2700, 8100, 1800, 33600},
                  TCarrierDemand{2, Q("NATURAL_GAS"), 1.1, 20000, 0, 0, 0, 0, 20000},
                  TCarrierDemand{24, Q("ENVIRONMENT"), 0, 9000, 0, 0, 0, 0, 9000},
                  TCarrierDemand{1, Q("OIL"), 1.1, 0, 0, 0, 0, 0, 0.001}};
    n.Qe = 53600, n.Qbstrom = 33600, n.Qp = 90000;
    n.DENAMode = Q("1");
    n.CheckSoWS = true;
    n.Renewable.Kind = TControlFileProjectKind::NonResidential;
    n.Renewable.b65EERequired = false;
    n.Renewable.EEDaten[0] = Entry(18, 0.45f, 0.9f, 3);
    return n;
}

// One case of the golden test. The file name is looked up under certificate/ and the schema under
// schemas/ in the fixture folder. fill runs inside the test body on a fresh frame, so the cases
// share no demand record.
struct TGolden {
    const char* what;
    const char* file;
    const char* schema;
    int lawVersion;
    std::function<void(TControlFileData&)> fill;
};

class DemandGolden : public ::testing::TestWithParam<TGolden> {
protected:
    void SetUp() override
    {
        // Messages are kept as "level text", for example "0 ...", and printed when writing fails.
        // The sink holds this, so it must be removed before the fixture is destroyed; TearDown
        // also runs after a failed ASSERT.
        SetMOutSink([this](int level, const QString& line) { Lines << QString::number(level) + QLatin1Char(' ') + line; });
    }
    void TearDown() override { SetMOutSink(nullptr); }
    QStringList Lines;
};

// The GEG 2020 edition has its own namespace; its test schema is the GEG 2023 one under it.
QString SchemaFor(const QTemporaryDir& dir, const char* schema, int lawVersion)
{
    const QString file = QStringLiteral(TRV_FIXTURE_DIR "schemas/") + QString::fromLatin1(schema);
    // Law version 3 is the one edition without a schema file of its own; for the others the
    // fixture is used as it stands.
    if (lawVersion != 3)
        return file;
    QByteArray text = ReadAll(file);
    // QByteArray::replace changes all occurrences, so the declared namespace and the references to
    // it stay in step. The result goes into the test's temporary folder and leaves the fixture
    // untouched.
    text.replace("Kontrollsystem-GEG-2023_V1_0.xsd", "Kontrollsystem-GEG-2020_V1_0.xsd");
    const QString derived = dir.filePath(Q("Kontrolldatei-Test-GEG-2020.xsd"));
    WriteAll(derived, text);
    return derived;
}

}  // namespace

TEST_P(DemandGolden, MatchesGoldenAndTestSchema)
{
    const TGolden& g = GetParam();
    // The frame starts as residential in all cases; the non-residential ones switch Kind,
    // Gebaeudetyp and An in fill.
    TControlFileData d = Frame(g.lawVersion, TControlFileProjectKind::Residential);
    g.fill(d);
    // The folder holds the written file and a derived schema, and is deleted with dir. It has to
    // outlive the reading back further down.
    QTemporaryDir dir;
    TControlFileRequest r;
    r.RegNr = Q("SN-2026-000777");
    r.FileName = dir.filePath(QString::fromLatin1(kControlFileName));
    r.SchemaFolderUri = kFolder;
    r.ProgramVersion = Q("27.0.0.0");
    r.SchemaFile = SchemaFor(dir, g.schema, g.lawVersion);
    const TControlFileResult result = WriteControlFile(d, r);
    ASSERT_TRUE(result.Written) << Lines.join(QLatin1Char('\n')).toStdString();
    // Not an ASSERT, so an invalid file is still compared with its golden file and both findings
    // appear in one run.
    EXPECT_EQ(result.Validation.Result, TXmlValidity::Valid) << result.Validation.Reason.toStdString();
    const QString golden = QStringLiteral(TRV_FIXTURE_DIR "certificate/") + QString::fromLatin1(g.file);
    const QByteArray written = ReadAll(r.FileName);
    // The update comes before the comparison, so in an update run the file is compared with what
    // was just stored. The schema check above still counts in that run.
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN"))
        WriteAll(golden, written);
    EXPECT_EQ(written, ReadAll(golden)) << "a changed writer: compare with the golden file and update it deliberately";
}

// The names are Case0, Case1 and so on by position, since gtest does not accept spaces in a test
// name. Inserting a case in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    ControlFile, DemandGolden,
    ::testing::Values(
        TGolden{"residential new building, 65 % rule", "Kontrolldatei-WG-Bedarf-GEG-2024.xml",
                "Kontrolldatei-Test-GEG-2024.xsd", 6,
                [](TControlFileData& d) {
                    auto r = std::make_shared<TResidentialDemand>(Residential());
                    // Joins the entry Residential() puts at index 0, so two entries are in use,
                    // with shares of 0.7 and 0.2.
                    r->Renewable.EEDaten[1] = Entry(43, 0.2f, 0.3f, 1);  // solar thermal
                    d.ResidentialDemand = r;
                    d.EERequired65 = true;
                    d.HasEE = true;
                }},
        TGolden{"change of a residential building", "Kontrolldatei-WG-Bedarf-Aenderung-GEG-2023.xml",
                "Kontrolldatei-Test-GEG-2023.xsd", 4,
                [](TControlFileData& d) {
                    auto r = std::make_shared<TResidentialDemand>(Residential());
                    // The change is marked both in the limits and, below, in the frame. Both have
                    // to be set, or the writer gets contradictory data.
                    r->Limits.Aenderung = true;
                    r->DENAMode = Q("2");
                    d.ResidentialDemand = r;
                    d.Aenderung = true;
                    d.Anlass = 2;
                }},
        TGolden{"residential new building, three renewable uses", "Kontrolldatei-WG-Bedarf-GEG-2020.xml",
                "Kontrolldatei-Test-GEG-2023.xsd", 3,
                [](TControlFileData& d) {
                    auto r = std::make_shared<TResidentialDemand>(Residential());
                    // Clears the entry that Residential() set. The new ones stand at 0, 2 and 4
                    // with gaps between them, so a writer that stopped at the first unused entry
                    // would miss two.
                    r->Renewable.EEDaten = {};
                    r->Renewable.EEDaten[0] = Entry(1, 1.3f, 1.3f);
                    r->Renewable.EEDaten[2] = Entry(3, 0.5f, 0.8f);
                    r->Renewable.EEDaten[4] = Entry(4, 0.2f, 0.4f);
                    d.ResidentialDemand = r;
                }},
        TGolden{"non-residential new building", "Kontrolldatei-NWG-Bedarf-GEG-2024.xml",
                "Kontrolldatei-Test-GEG-2024.xsd", 6,
                [](TControlFileData& d) {
                    d.Kind = TControlFileProjectKind::NonResidential;
                    d.Gebaeudetyp = Q("7");
                    // Equals the areas of the two zones of NonResidential(), 600 + 300.
                    d.An = 900;
                    d.Diagram = std::array<double, 15>{};
                    d.NonResidentialDemand = std::make_shared<TNonResidentialDemand>(NonResidential());
                }},
        TGolden{"change of a non-residential building", "Kontrolldatei-NWG-Bedarf-Aenderung-GEG-2023.xml",
                "Kontrolldatei-Test-GEG-2023.xsd", 4,
                [](TControlFileData& d) {
                    d.Kind = TControlFileProjectKind::NonResidential;
                    d.Gebaeudetyp = Q("7");
                    d.An = 900;
                    d.Aenderung = true;
                    d.Diagram = std::array<double, 15>{};
                    auto n = std::make_shared<TNonResidentialDemand>(NonResidential());
                    n->Limits.Aenderung = true;
                    d.NonResidentialDemand = n;
                }}),
    [](const ::testing::TestParamInfo<TGolden>& info) { return "Case" + std::to_string(info.index); });

// A demand certificate whose demand values could not be gathered is refused like missing data,
// and one with consumption data added gets them inside its demand element.
TEST(ControlFileDemand, MissingDemandIsRefusedAndConsumptionGoesInside)
{
    QStringList lines;
    SetMOutSink([&lines](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
    QTemporaryDir dir;
    TControlFileRequest r;
    r.FileName = dir.filePath(QString::fromLatin1(kControlFileName));
    r.SchemaFolderUri = kFolder;
    // Without validation no schema file has to be named; this test looks at the structure of the
    // file alone.
    r.Validate = false;
    TControlFileData d = Frame(6, TControlFileProjectKind::Residential);
    EXPECT_FALSE(WriteControlFile(d, r).Written);
    // Compares the whole list, so a second message would fail the test as well.
    EXPECT_EQ(lines, QStringList(Q("0 Intern: Kontroll-XML abgebrochen: fehlende Daten!")));
    EXPECT_FALSE(QFile::exists(r.FileName));

    d.ResidentialDemand = std::make_shared<TResidentialDemand>(Residential());
    // An existing building with both demand and consumption switched on is the case in which the
    // consumption data goes along as an addition.
    d.ExistingBuilding = true;
    d.EAWVerbrauch = true;
    ASSERT_TRUE(WriteControlFile(d, r).Written);
    SetMOutSink(nullptr);
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(ReadAll(r.FileName), Q("Kontrolldatei"));
    const TXmlReadNode b = doc.Root()
                               .FirstChild(Q("Energieausweis-Daten"))
                               .FirstChild(Q("Wohngebaeude"))
                               .FirstChild(Q("Bedarfswerte-18599"));
    ASSERT_FALSE(b.IsNull());
    QStringList names;
    for (const TXmlReadNode& n : b.Children())
        names << n.Name();
    // The two consumption elements have to be the last children, in this order; their mere
    // presence would not be enough.
    EXPECT_EQ(names.mid(names.size() - 2),
              QStringList({Q("Treibhausgasemissionen-Zusaetzliche-Verbrauchsdaten"), Q("Zusaetzliche-Verbrauchsdaten")}));
    EXPECT_EQ(b.FirstChild(Q("Treibhausgasemissionen-Zusaetzliche-Verbrauchsdaten")).Text(), Q("12.00"));
}
