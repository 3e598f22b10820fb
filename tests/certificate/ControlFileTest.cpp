/*
 * Exercises the control file writer from sample certificate data to finished XML and checks
 * element order, texts, messages and refusals. Residential() supplies a filled certificate that
 * the tests alter; Build() runs the writer in memory and parses its bytes again, while the file
 * tests call WriteControlFile() on a temporary path. The ControlFileMessages fixture captures the
 * program's message output, so what a call reports can be compared as text. Two tests compare
 * whole files with stored golden files and validate them against test schemas. Setting
 * TRV_UPDATE_GOLDEN rewrites the golden files before the comparison, which then passes by itself.
 */
#include "certificate/ControlFile.h"
#include "certificate/ControlFileResidential.h"

#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/xml/SafeXmlReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Namespaces are formed from this folder and the schema file of the edition. Several tests append
// the file name directly, so the closing slash is needed here.
const QString kFolder = QStringLiteral("https://schema.example.test/schema/");

// A residential consumption certificate of an existing building with every value set.
TControlFileData Residential()
{
    TControlFileData d;
    // Version 6 selects the GEG 2024 edition, the one with the additional block on renewable
    // heating. Tests of older editions lower this number and leave the other values as they are.
    d.LawVersion = 6;
    d.LawVersionShort = QStringLiteral("GModG");
    d.Kind = TControlFileProjectKind::Residential;
    d.ExistingBuilding = true;
    d.EAWVerbrauch = true;
    d.Id = QStringLiteral("P-17");
    d.Projektbezeichnung = QStringLiteral("Haus Lindenweg");
    d.Strasse = QStringLiteral("Lindenweg 4");
    d.Plz = QStringLiteral("01067");
    d.Ort = QStringLiteral("Dresden");
    d.EAWDateJur = QDate(2024, 1, 1);
    d.EAWDateReason = 4;
    d.CertificateDate = QDate(2026, 3, 2);
    d.StateName = QStringLiteral("Sachsen");
    d.Baujahr = 1948;
    d.BjAnlage = 2020;
    d.HeatingCarrierList = QStringLiteral("Erdgas");
    d.HotWaterCarrierList = QStringLiteral("Erdgas");
    // The ventilation concept is a bit field: 5 is 1 + 4 and sets the first and the third kind.
    d.Lueftungskonzept = 5;
    d.Anlass = 3;
    d.Erhebung = 3;
    d.Gebaeudetyp = QStringLiteral("Doppelhaushälfte");
    d.AnzWE = 1;
    d.An = 180;
    // With the area of 180 above this gives 5400 / 180 = 30.00, the emission figure that
    // CertificateData expects.
    d.EVCO2 = 5400;
    d.HasModTipps = true;
    // The postcode has six digits on purpose, so that the cut to five can be seen in the result.
    d.Issuer = {QStringLiteral("Erika"), QStringLiteral("Muster"), QString(), QStringLiteral("Muster Energie GmbH"),
                QStringLiteral("Hauptstr. 1"), QStringLiteral("010670"), QStringLiteral("Dresden")};
    // The demand values a case reaches when it turns the certificate into a demand certificate.
    auto demand = std::make_shared<TResidentialDemand>();
    // The area is copied here, after d.An has been set. A case that changes d.An later leaves this
    // copy at 180, so both have to be changed if they are meant to agree.
    demand->Limits.An = d.An;
    demand->AHuelle = demand->Envelope.AHuelle = 400;
    d.ResidentialDemand = demand;
    return d;
}

// The file name stays empty for tests that build in memory. Tests that call WriteControlFile pass
// a path; without a SchemaFile the result counts as not checked.
TControlFileRequest Request(const QString& fileName = QString())
{
    TControlFileRequest r;
    r.RegNr = QStringLiteral("SN-2026-000123");
    r.FileName = fileName;
    r.SchemaFolderUri = kFolder;
    r.ProgramVersion = QStringLiteral("27.0.0.0");
    return r;
}

// Calls the builder directly and so goes past the checks, the messages about refusal and the
// schema validation of WriteControlFile. An exception from the builder therefore reaches the test,
// which NonResidentialConsumption makes use of. The law version must have an edition, as the
// optional is dereferenced unchecked.
TSafeXmlDocument Build(const TControlFileData& d, const TControlFileRequest& r = Request())
{
    TXmlWriter writer;
    BuildControlFile(writer, *ControlFileEditionFor(d.LawVersion), d, r);
    return TSafeXmlDocument::ReadBytes(writer.ToBytes(), QStringLiteral("Kontrolldatei"));
}

// Shortcut to the second of the two main branches, the one with the certificate's own data. The
// building-related branch beside it is read from the root in the tests.
TXmlReadNode Daten(const TSafeXmlDocument& doc) { return doc.Root().FirstChild(QStringLiteral("Energieausweis-Daten")); }

QString Text(const TXmlReadNode& parent, const char* name) { return parent.FirstChild(QLatin1String(name)).Text(); }

QStringList Names(const TXmlReadNode& parent)
{
    QStringList names;
    for (const TXmlReadNode& n : parent.Children())
        names << n.Name();
    return names;
}

// Collects the messages of the code under test. The sink is set for the whole program, so it is
// installed before each test and removed after it; tests that look at Lines have to use this
// fixture.
class ControlFileMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Level and text are joined with a blank, so an expected line starts with its level, for
        // example "0 Die Kontrolldatei" or "2 " for the warning about a missing date.
        SetMOutSink([this](int level, const QString& line) { Lines << QString::number(level) + QLatin1Char(' ') + line; });
    }
    // The lambda holds a pointer to this fixture object. If the sink stayed in place, a message
    // from a later test would write into a destroyed list.
    void TearDown() override { SetMOutSink(nullptr); }
    QStringList Lines;
};

}  // namespace

// Pins which law version writes which schema. Versions 5 and 6 share one edition, version 2 uses
// that of 2023, and 7 has none, which is why callers get an optional.
TEST(ControlFile, EditionFollowsTheLawVersion)
{
    struct Case {
        int law;
        const char* schema;
        const char* message;
        const char* basis;
        bool encoding;
    };
    const Case cases[] = {
        {3, "Kontrollsystem-GEG-2020_V1_0.xsd", "GEG 2020", "GEG-2020", false},
        {4, "Kontrollsystem-GEG-2023_V1_0.xsd", "GEG 2023", "GEG-2023", false},
        {2, "Kontrollsystem-GEG-2023_V1_0.xsd", "GEG 2023", "GEG-2023", false},
        {5, "Kontrollsystem-GEG-2024_V1_0.xsd", "GEG 2024", "GEG-2024", true},
        {6, "Kontrollsystem-GEG-2024_V1_0.xsd", "GEG 2024", "GEG-2024", true},
    };
    for (const Case& c : cases) {
        const std::optional<TControlFileEdition> e = ControlFileEditionFor(c.law);
        // A missing edition ends the test here, because the lines below read through the optional.
        ASSERT_TRUE(e) << c.law;
        EXPECT_EQ(e->SchemaFile, QLatin1String(c.schema)) << c.law;
        EXPECT_EQ(e->MessageName, QLatin1String(c.message)) << c.law;
        EXPECT_EQ(e->LegalBasis, QLatin1String(c.basis)) << c.law;
        EXPECT_EQ(e->EncodingDeclaration, c.encoding) << c.law;
    }
    EXPECT_FALSE(ControlFileEditionFor(7));
    // This folder has no closing slash and the result has one before the file name, so the
    // function adds it where it is missing. With kFolder, which ends in a slash, none is added.
    EXPECT_EQ(ControlFileNamespace(QStringLiteral("https://a.test/schema"), *ControlFileEditionFor(6)),
              QStringLiteral("https://a.test/schema/Kontrollsystem-GEG-2024_V1_0.xsd"));
}

TEST(ControlFile, CodeTables)
{
    // The years sit on the edges of the classes: 1918 and 1919, 1948, 2016 and 2017. Year 0 falls
    // into the oldest class, so a building without a year is not reported as an error by this
    // function.
    const std::pair<int, const char*> years[] = {{0, "bis 1918"},       {1918, "bis 1918"},   {1919, "1919...1948"},
                                                 {1948, "1919...1948"}, {2016, "2010...2016"}, {2017, "ab 2017"},
                                                 {2020, "ab 2017"}};
    for (const auto& [year, text] : years)
        EXPECT_EQ(AltersklasseText(year), QLatin1String(text)) << year;
    // The first three digits stay and the last two become X, including the leading zero of 01067.
    // The code is handled as text, as a number would lose that zero.
    EXPECT_EQ(MaskedPostcode(QStringLiteral("01067")), QStringLiteral("010XX"));
    EXPECT_EQ(MaskedPostcode(QStringLiteral("80331")), QStringLiteral("803XX"));

    // The type is found within the text and without regard to case, as the row in capitals with
    // its addition shows. A text without a match, such as "Reihenhaus" or an empty one, gives
    // "Sonstiges".
    const std::pair<const char*, const char*> types[] = {
        {"Doppelhaushälfte", "Zweifamilienhaus"}, {"Reihenhaus", "Sonstiges"},
        {"EINFAMILIENHAUS mit Einliegerwohnung", "Einfamilienhaus"}, {"Mehrfamilienhaus", "Mehrfamilienhaus"},
        {"", "Sonstiges"}};
    for (const auto& [in, out] : types)
        EXPECT_EQ(ResidentialBuildingTypeText(QString::fromUtf8(in)), QLatin1String(out)) << in;

    EXPECT_EQ(GebaeudekategorieNWGText(7), QStringLiteral("7:Bürogebäude"));
    // 0 and 54 lie outside the categories and both end at 53, number and text together. Callers
    // thus get a valid entry for a number that is not in the table.
    EXPECT_EQ(GebaeudekategorieNWGText(0), QStringLiteral("53:Sonstiges"));
    EXPECT_EQ(GebaeudekategorieNWGText(54), QStringLiteral("53:Sonstiges"));
    EXPECT_EQ(LuftdichtheitText(5), QStringLiteral("Gebäudekategorie I"));
    EXPECT_EQ(LuftdichtheitText(0), QStringLiteral("Gebäudekategorie II"));
    EXPECT_EQ(AusstellungsanlassText(2), QStringLiteral("Modernisierung-Erweiterung"));
    EXPECT_EQ(AusstellungsanlassText(5), QStringLiteral("Aushangpflicht"));
    // An unknown reason gives an empty string and not a default text, unlike the categories above.
    EXPECT_EQ(RechtsstandGrundText(9), QString());
    // The combined kind needs all three flags. If the first or the last one is off, the result is
    // a demand certificate, even where one of the others is set.
    EXPECT_EQ(CertificateKindOf(false, false, true), TCertificateKind::Demand);
    EXPECT_EQ(CertificateKindOf(true, false, true), TCertificateKind::Consumption);
    EXPECT_EQ(CertificateKindOf(true, true, true), TCertificateKind::DemandWithConsumption);
    EXPECT_EQ(CertificateKindOf(true, true, false), TCertificateKind::Demand);
}

// Follows the frame of the document from the root down: which branches exist, in what order, and
// which input switches a part off. The inner block ends the life of the first document before the
// data are changed.
TEST(ControlFile, FrameOrderAndGates)
{
    TControlFileData d = Residential();
    {
        const TSafeXmlDocument doc = Build(d);
        const TXmlReadNode root = doc.Root();
        EXPECT_EQ(root.Name(), QStringLiteral("GEG-Energieausweis"));
        EXPECT_EQ(root.NamespaceUri(), kFolder + QStringLiteral("Kontrollsystem-GEG-2024_V1_0.xsd"));
        // Exact comparison of the top level: the building-related data come first and nothing
        // follows the certificate data.
        EXPECT_EQ(Names(root), QStringList({QStringLiteral("Gebaeudebezogene-Daten"), QStringLiteral("Energieausweis-Daten")}));
        // Takes the names from the building block to the end. Since the whole rest is compared, an
        // element appended after the software version would be noticed too.
        const QStringList tail = Names(Daten(doc)).mid(Names(Daten(doc)).indexOf(QStringLiteral("Wohngebaeude")));
        EXPECT_EQ(tail, QStringList({QStringLiteral("Wohngebaeude"), QStringLiteral("Empfehlungen-moeglich"),
                                     QStringLiteral("Keine-Modernisierung-Erweiterung-Vorhaben"),
                                     QStringLiteral("Softwarehersteller-Programm-Version")}));
        // The program version from the request is put behind a fixed product text.
        EXPECT_EQ(Text(Daten(doc), "Softwarehersteller-Programm-Version"), QStringLiteral("QIV Trivelmoranda 27.0.0.0"));
        const TXmlReadNode w = Daten(doc).FirstChild(QStringLiteral("Wohngebaeude"));
        EXPECT_EQ(Text(w, "Gebaeudetyp"), QStringLiteral("Zweifamilienhaus"));
        EXPECT_EQ(Text(w, "Anzahl-Wohneinheiten"), QStringLiteral("1"));
        EXPECT_EQ(Text(w, "Gebaeudenutzflaeche"), QStringLiteral("180"));
        // Everything, the building block included, lies in the authority's namespace.
        EXPECT_EQ(w.NamespaceUri(), root.NamespaceUri());
    }
    // Without the extended data, or without a reference area, the building-related data stay out.
    TControlFileRequest noExt = Request();
    // Only the request changes; the data are the same as above, so the missing branch follows from
    // this flag.
    noExt.ExtData = false;
    EXPECT_TRUE(Build(d, noExt).Root().FirstChild(QStringLiteral("Gebaeudebezogene-Daten")).IsNull());

    // Non-residential: the diagram is the last child of the building-related data.
    d = Residential();
    d.Kind = TControlFileProjectKind::NonResidential;
    d.Gebaeudetyp = QStringLiteral("7");
    // The array starts with 15 zeros, so the two values set below stand out. Being an optional in
    // the data, the diagram is absent until a test fills it.
    d.Diagram = std::array<double, 15>{};
    (*d.Diagram)[0] = 9000;
    (*d.Diagram)[3] = 500;  // not a kernel value: written as 0
    // Occasion 2 replaces the element that denies a modernisation by the one that states it. The
    // two checks at the end of this part show that they exclude each other.
    d.Anlass = 2;
    const TSafeXmlDocument nwg = Build(d);
    const TXmlReadNode g = nwg.Root().FirstChild(QStringLiteral("Gebaeudebezogene-Daten"));
    EXPECT_EQ(Names(g).constLast(), QStringLiteral("NWG-Diagramm-Daten"));
    const TXmlReadNode diagram = g.FirstChild(QStringLiteral("NWG-Diagramm-Daten"));
    // All 15 figures are written even though 13 of them are zero; a zero does not drop its
    // element.
    EXPECT_EQ(diagram.Children().size(), 15);
    // The value is divided by the reference area: 9000 / 180 = 50.00.
    EXPECT_EQ(Text(diagram, "Nutzenergiebedarf-Heizung-Diagramm"), QStringLiteral("50.00"));
    EXPECT_EQ(Text(diagram, "Nutzenergiebedarf-Lueftung-Diagramm"), QStringLiteral("0.00"));
    const TXmlReadNode n = Daten(nwg).FirstChild(QStringLiteral("Nichtwohngebaeude"));
    EXPECT_EQ(Text(n, "Hauptnutzung-Gebaeudekategorie"), QStringLiteral("7:Bürogebäude"));
    EXPECT_EQ(Text(Daten(nwg), "Gebaeudeteil"), QStringLiteral("Ganzes Gebäude"));
    EXPECT_EQ(Text(Daten(nwg), "Modernisierung-Erweiterung-genehmigungspflichtiges-Vorhaben"), QStringLiteral("true"));
    EXPECT_TRUE(Daten(nwg).FirstChild(QStringLiteral("Keine-Modernisierung-Erweiterung-Vorhaben")).IsNull());

    // A residential project never gets the diagram.
    d.Kind = TControlFileProjectKind::Residential;
    // The diagram is still filled in d, so its absence comes from the kind of project and not from
    // missing input.
    EXPECT_TRUE(Build(d).Root().FirstChild(QStringLiteral("Gebaeudebezogene-Daten"))
                    .FirstChild(QStringLiteral("NWG-Diagramm-Daten")).IsNull());
}

// Covers the issuer's data with their fallbacks and cuts, then writes the same data under older
// editions to see which elements disappear. Later steps build on the changes of the earlier ones.
TEST(ControlFile, BuildingRelatedDataAndEditions)
{
    TControlFileData d = Residential();
    // The blanks at the front and the line break at the end are trimmed; "Hinweis" alone is
    // expected.
    d.EAWMemo = QStringLiteral("  Hinweis\r\n");
    d.EAWEEText = QStringLiteral("Solar");
    // With an empty Id the project name takes its place in the issuer's project field.
    d.Id.clear();
    // The limit counts bytes of UTF-8 and not characters. The expected text has one Ä with two
    // bytes and 33 letters with one byte, 35 bytes in all, though it is just 34 characters long.
    // Counting characters would let a text with umlauts grow too long.
    d.Issuer.Ort = QStringLiteral("Ä") + QString(40, QLatin1Char('a'));  // Ä: two bytes
    TSafeXmlDocument doc = Build(d);
    TXmlReadNode g = doc.Root().FirstChild(QStringLiteral("Gebaeudebezogene-Daten"));
    EXPECT_EQ(Text(g, "Projektbezeichnung-Aussteller"), QStringLiteral("Haus Lindenweg"));
    EXPECT_EQ(Text(g, "Aussteller-Bezeichnung"), QStringLiteral("Muster Energie GmbH"));
    EXPECT_EQ(Text(g, "Aussteller-PLZ"), QStringLiteral("01067"));
    EXPECT_EQ(Text(g, "Aussteller-Ort"), QStringLiteral("Ä") + QString(33, QLatin1Char('a')));
    // The expected text is taken from the table function, so this line checks which variant is
    // chosen and not its wording.
    EXPECT_EQ(Text(g, "Angaben-erhaeltlich"), AngabenErhaeltlichText(true));
    EXPECT_EQ(Text(g, "Ergaenzdende-Erlaeuterungen"), QStringLiteral("Hinweis"));
    EXPECT_EQ(Text(g, "Ergaenzdende-Erlaeuterungen-EE"), QStringLiteral("Solar"));
    EXPECT_EQ(Daten(doc).Attribute(QStringLiteral("Gesetzesgrundlage")), QStringLiteral("GEG-2024"));

    d.LawVersion = 3;
    d.Issuer.Firma.clear();
    doc = Build(d);
    g = doc.Root().FirstChild(QStringLiteral("Gebaeudebezogene-Daten"));
    // An empty company name is replaced by "x", so the element keeps a content. The personal name
    // of the issuer does not step in.
    EXPECT_EQ(Text(g, "Aussteller-Bezeichnung"), QStringLiteral("x"));
    // EAWEEText is still set, so it is the older edition that has no place for this remark. The
    // same holds for the flat-rate element two lines further down.
    EXPECT_TRUE(g.FirstChild(QStringLiteral("Ergaenzdende-Erlaeuterungen-EE")).IsNull());
    EXPECT_EQ(Daten(doc).Attribute(QStringLiteral("Gesetzesgrundlage")), QStringLiteral("GEG-2020"));
    EXPECT_TRUE(Daten(doc).FirstChild(QStringLiteral("Keine-Pauschale-Erfuellungsoptionen-Anlagentyp")).IsNull());
    d.LawVersion = 4;
    EXPECT_EQ(Daten(Build(d)).Attribute(QStringLiteral("Gesetzesgrundlage")), QStringLiteral("GEG-2023"));
}

// Walks through the certificate data of the baseline in file order, then adds inspected
// air-conditioning systems and a computed emission figure. The values expected here follow from
// the numbers in Residential().
TEST(ControlFile, CertificateData)
{
    TControlFileData d = Residential();
    // A leading minus is replaced by "x", giving x1900. Recommendations and user-defined carrier
    // names are treated the same way in the tests below.
    d.BJGebaeude = QStringLiteral("-1900");
    TSafeXmlDocument doc = Build(d);
    TXmlReadNode e = Daten(doc);
    EXPECT_EQ(e.Attribute(QStringLiteral("Rechtsstand")), QStringLiteral("2024-01-01"));
    EXPECT_EQ(e.Attribute(QStringLiteral("Rechtsstand-Grund")), RechtsstandGrundText(4));
    EXPECT_EQ(Text(e, "Registriernummer"), QStringLiteral("SN-2026-000123"));
    EXPECT_EQ(Text(e, "Ausstellungsdatum"), QStringLiteral("2026-03-02"));
    EXPECT_EQ(Text(e, "Bundesland"), QStringLiteral("Sachsen"));
    EXPECT_EQ(Text(e, "Postleitzahl"), QStringLiteral("010XX"));
    EXPECT_EQ(Text(e, "Baujahr-Gebaeude"), QStringLiteral("x1900"));
    // The age class follows the numeric year 1948 and not the free text changed above, which is
    // why the two elements can disagree.
    EXPECT_EQ(Text(e, "Altersklasse-Gebaeude"), QStringLiteral("1919...1948"));
    EXPECT_EQ(Text(e, "Baujahr-Waermeerzeuger"), QStringLiteral("2020"));
    EXPECT_EQ(Text(e, "Altersklasse-Waermeerzeuger"), QStringLiteral("ab 2017"));
    // No kind of renewable energy is set in the baseline, and the element says so in words instead
    // of staying empty.
    EXPECT_EQ(Text(e, "Erneuerbare-Art"), QStringLiteral("keine"));
    // Lueftungskonzept 5: bits 0 and 2.
    EXPECT_EQ(Text(e, "Lueftungsart-Fensterlueftung"), QStringLiteral("true"));
    EXPECT_EQ(Text(e, "Lueftungsart-Schachtlueftung"), QStringLiteral("false"));
    EXPECT_EQ(Text(e, "Lueftungsart-Anlage-o-WRG"), QStringLiteral("true"));
    EXPECT_EQ(Text(e, "Lueftungsart-Anlage-m-WRG"), QStringLiteral("false"));
    // Without inspected systems this one statement replaces the group of counts and dates, as the
    // next line confirms. Both forms at once would contradict each other.
    EXPECT_EQ(Text(e, "Keine-inspektionspflichtige-Anlage"), QStringLiteral("true"));
    EXPECT_TRUE(e.FirstChild(QStringLiteral("Anzahl-Klimanlagen")).IsNull());
    // 5400 / 180 = 30.00, from the consumption side because no demand figure is set.
    EXPECT_EQ(Text(e, "Treibhausgasemissionen"), QStringLiteral("30.00"));
    EXPECT_EQ(Text(e, "Ausstellungsanlass"), QStringLiteral("Vermietung-Verkauf"));
    // Value 3 marks both sources of the data, issuer and owner, so both elements are true.
    EXPECT_EQ(Text(e, "Datenerhebung-Aussteller"), QStringLiteral("true"));
    EXPECT_EQ(Text(e, "Datenerhebung-Eigentuemer"), QStringLiteral("true"));
    // The flag word is 0 in the baseline. Once a bit is set this element is left out, which
    // Geg2024FlagsAndRenewableUse checks.
    EXPECT_EQ(Text(e, "Keine-Pauschale-Erfuellungsoptionen-Anlagentyp"), QStringLiteral("true"));
    // The GEG 2024 block lies between the inspection and the emissions.
    const QStringList names = Names(e);
    // Positions are compared relative to a neighbour, so elements added earlier in the block do
    // not disturb the test, while one slipped in between would.
    EXPECT_EQ(names.indexOf(QStringLiteral("Nutzung-zur-Erfuellung-von-EE-neue-Anlage")),
              names.indexOf(QStringLiteral("Keine-inspektionspflichtige-Anlage")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("Treibhausgasemissionen")),
              names.indexOf(QStringLiteral("Nutzung-bei-Bestandsanlagen")) + 1);

    // Two inspected systems; EmCO of exactly 0.001 still uses the consumption value.
    d.AnzKlima = 2;
    d.KlimaInspectionDate = QDate(2027, 5, 31);
    // The value sits exactly on the limit up to which a demand figure counts as absent. The result
    // is still 5400 / 180 = 30.00 and EVFaktor has no part in it.
    d.EmCO = 0.001;
    d.EVFaktor = 0.5;
    // The new document is stored in doc within the call, so it lives on after this statement.
    // Passing a temporary would end its life here while e is still read below.
    e = Daten(doc = Build(d));
    const QStringList inspection = Names(e).mid(Names(e).indexOf(QStringLiteral("Anzahl-Klimanlagen")), 5);
    EXPECT_EQ(inspection, QStringList({QStringLiteral("Anzahl-Klimanlagen"), QStringLiteral("Anlage-groesser-12kW-ohneGA"),
                                       QStringLiteral("Anlage-groesser-12kW-mitGA"), QStringLiteral("Anlage-groesser-70kW"),
                                       QStringLiteral("Faelligkeitsdatum-Inspektion")}));
    EXPECT_EQ(Text(e, "Anzahl-Klimanlagen"), QStringLiteral("2"));
    EXPECT_EQ(Text(e, "Faelligkeitsdatum-Inspektion"), QStringLiteral("2027-05-31"));
    EXPECT_TRUE(e.FirstChild(QStringLiteral("Keine-inspektionspflichtige-Anlage")).IsNull());
    EXPECT_EQ(Text(e, "Treibhausgasemissionen"), QStringLiteral("30.00"));
    // Now the demand figure counts: 9000 / 0.5 / 180 = 100.00. As EVFaktor is a divisor, a zero
    // there makes the writer refuse, see RefusalsLeaveNoFile.
    d.EmCO = 9000;
    EXPECT_EQ(Text(Daten(Build(d)), "Treibhausgasemissionen"), QStringLiteral("100.00"));
}

TEST(ControlFile, Geg2024FlagsAndRenewableUse)
{
    // The index in this list is what trueFlag refers to. It is not the bit number of the flag
    // word, so the order here must be kept when a name is added.
    const char* const flags[] = {"Hausuebergabestation", "Waermepumpe", "Stromdirektheizung", "Solarthermische-Anlage",
                                 "Heizungsanlage-Biomasse-Wasserstoff-Wasserstoffderivale", "Waermepumpen-Hybridheizung",
                                 "Solarthermie-Hybridheizung", "Dezentral-elektrische-Warmwasserbereitung"};
    struct Case {
        quint16 word;
        int trueFlag;  // index into flags, -1 none
    };
    // Bit 10 belongs to index 4, bit 3 to index 1 and bit 9 to index 7. Bit 0 sets none of the
    // eight, and yet the statement that no flat-rate option is used disappears with it.
    const Case cases[] = {{1u << 10, 4}, {1u << 0, -1}, {1u << 3, 1}, {1u << 9, 7}};
    TControlFileData d = Residential();
    for (const Case& c : cases) {
        d.EEPauschaleFlags = c.word;
        const TSafeXmlDocument doc = Build(d);
        const TXmlReadNode e = Daten(doc);
        EXPECT_TRUE(e.FirstChild(QStringLiteral("Keine-Pauschale-Erfuellungsoptionen-Anlagentyp")).IsNull());
        // All eight are read for each word, so a bit that also switched on a neighbour would be
        // found.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Text(e, flags[i]), i == c.trueFlag ? QStringLiteral("true") : QStringLiteral("false"))
                << c.word << " " << flags[i];
    }
    // Hot water and heating are recognised by parts of the text. "Heizungsunterstützung" counts as
    // heating although it is a longer word, and an empty text sets neither element.
    const std::tuple<const char*, bool, bool> uses[] = {
        {"Heizung und TW", true, true}, {"Heizungsunterstützung", false, true}, {"", false, false}};
    for (const auto& [use, water, heating] : uses) {
        d.RegEnergieVerwendung = QString::fromUtf8(use);
        const TSafeXmlDocument doc = Build(d);
        EXPECT_EQ(Text(Daten(doc), "EE-Angabe-Warmwasser"), water ? QStringLiteral("true") : QStringLiteral("false")) << use;
        EXPECT_EQ(Text(Daten(doc), "EE-Angabe-Heizung"), heating ? QStringLiteral("true") : QStringLiteral("false")) << use;
    }
    // HasEE and the request for a demand certificate are set together; the step below then changes
    // the building alone. The value turns from true to false, so it depends on the building being
    // an existing one.
    d.HasEE = true;
    d.EAWBedarf = true;  // existing building with demand asked for
    EXPECT_EQ(Text(Daten(Build(d)), "Nutzung-bei-Bestandsanlagen"), QStringLiteral("true"));
    d.ExistingBuilding = false;
    EXPECT_EQ(Text(Daten(Build(d)), "Nutzung-bei-Bestandsanlagen"), QStringLiteral("false"));
}

// Nine rows go in, covering short, empty and overlong texts, a leading minus, and costs and
// pay-back times of zero. Eight come out, numbered from 1.
TEST(ControlFile, Recommendations)
{
    TControlFileData d = Residential();
    // Costs are given in euro and written in whole cents: 0.087 becomes 9 Ct and -0.05 becomes -5
    // Ct. A zero leaves the element out, for the costs as for the pay-back time.
    const std::tuple<const char*, float, float> rows[] = {
        {"Dach", 0.087f, 12}, {"", -0.05f, 0}, {"-Fenster tauschen", 0, 0}};
    for (const auto& [text, cost, years] : rows) {
        TModZeile z;
        z.XMLString = QStringLiteral("Dach");
        z.Beschreibung = QString::fromUtf8(text);
        z.Kosten = cost;
        z.Amortisation = years;
        d.Empfehlungen << z;
    }
    TModZeile longRow;
    // 300 characters with a line break at position 10. The result is cut to 225 characters and the
    // break becomes a blank, so the text stays on one line.
    longRow.Beschreibung = QString(300, QLatin1Char('a')).replace(10, 1, QLatin1Char('\n'));
    longRow.Kombi = true;
    d.Empfehlungen << longRow;
    // Fills up to nine rows, one more than the file takes; the ninth is dropped without an error.
    while (d.Empfehlungen.size() < 9)
        d.Empfehlungen << longRow;

    const TSafeXmlDocument doc = Build(d);
    const QList<TXmlReadNode> m = Daten(doc).Children(QStringLiteral("Modernisierungsempfehlungen"));
    // The size is asserted because m[7] is read next.
    ASSERT_EQ(m.size(), 8);
    EXPECT_EQ(Text(m[7], "Nummer"), QStringLiteral("8"));
    // A text this short gets five "x" appended, and the empty one below consists of nothing else.
    // The longer third text is left without them.
    EXPECT_EQ(Text(m[0], "Massnahmenbeschreibung"), QStringLiteral("Dachxxxxx"));
    EXPECT_EQ(Text(m[0], "spezifische-Kosten"), QStringLiteral("9 Ct/kWh"));
    EXPECT_EQ(Text(m[0], "Amortisation"), QStringLiteral("12 Jahre"));
    EXPECT_EQ(Text(m[0], "Modernisierungskombination"), QStringLiteral("als Einzelmaßnahme"));
    EXPECT_EQ(Text(m[1], "Massnahmenbeschreibung"), QStringLiteral("xxxxx"));
    EXPECT_EQ(Text(m[1], "spezifische-Kosten"), QStringLiteral("-5 Ct/kWh"));
    // Absence is checked by IsNull and not by an empty text, since an element that is present but
    // empty would be a different result.
    EXPECT_TRUE(m[1].FirstChild(QStringLiteral("Amortisation")).IsNull());
    EXPECT_EQ(Text(m[2], "Massnahmenbeschreibung"), QStringLiteral("xFenster tauschen"));
    EXPECT_TRUE(m[2].FirstChild(QStringLiteral("spezifische-Kosten")).IsNull());
    const QString cut = Text(m[3], "Massnahmenbeschreibung");
    EXPECT_EQ(cut.size(), 225);
    EXPECT_EQ(cut.at(10), QLatin1Char(' '));
    EXPECT_EQ(Text(m[3], "Modernisierungskombination"), QStringLiteral("in Zusammenhang mit größerer Modernisierung"));
    // The recommendations follow the occasion flag and precede the software name.
    const QStringList names = Names(Daten(doc));
    EXPECT_EQ(names.indexOf(QStringLiteral("Modernisierungsempfehlungen")),
              names.indexOf(QStringLiteral("Keine-Modernisierung-Erweiterung-Vorhaben")) + 1);

    // A new building lists none.
    d.ExistingBuilding = false;
    // The rows are still in d, so it is the new building that suppresses them.
    EXPECT_TRUE(Daten(Build(d)).Children(QStringLiteral("Modernisierungsempfehlungen")).isEmpty());
}

// Looks at the raw bytes on disk, which a parser would hide: byte order mark, declaration, line
// ends and namespace attributes. A second run with GEG 2023 data overwrites the same file to
// compare the declaration.
TEST_F(ControlFileMessages, WritesTheFileWithItsFrameBytes)
{
    // The directory and its content are removed when this object goes out of scope, also after a
    // failed assertion.
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kControlFileName));
    const TControlFileResult r = WriteControlFile(Residential(), Request(file));
    ASSERT_TRUE(r.Written);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The mark, the declaration and the first line end are compared as one piece, so no byte may
    // stand between them.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << bytes.left(60).toStdString();
    EXPECT_FALSE(bytes.contains("\n\n"));
    // Equal counts mean that each line feed has a carriage return in front of it.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    const QByteArray ns = (kFolder + QStringLiteral("Kontrollsystem-GEG-2024_V1_0.xsd")).toUtf8();
    // The leading blank makes sure that the attribute itself is matched and not the end of a
    // longer name. The location below is a pair of namespace and address, and here both halves are
    // the same text.
    EXPECT_TRUE(bytes.contains(" xmlns=\"" + ns + "\""));
    EXPECT_TRUE(bytes.contains(" xsi:schemaLocation=\"" + ns + " " + ns + "\""));
    EXPECT_TRUE(bytes.contains(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    EXPECT_TRUE(bytes.contains(" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""));
    // A generated prefix would mean that an element was written outside the default namespace.
    EXPECT_FALSE(bytes.contains("xmlns:n1"));
    // No authority schema here: the file counts as not checked, and the line says so.
    EXPECT_EQ(r.Validation.Result, TXmlValidity::NotChecked);
    EXPECT_TRUE(Lines.constLast().startsWith(QStringLiteral("0 Die Kontrolldatei GEG 2024 konnte nicht geprüft werden")))
        << Lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Lines.filter(QStringLiteral("noch nicht geschrieben")).isEmpty());

    // GEG 2023 names no encoding.
    TControlFileData d = Residential();
    d.LawVersion = 4;
    TControlFileRequest req = Request(file);
    // With validation switched off no line about it may appear. Lines is emptied before the call
    // so that the messages of the first run do not count.
    req.Validate = false;
    Lines.clear();
    ASSERT_TRUE(WriteControlFile(d, req).Written);
    // A QFile that is already open cannot be opened again; closing it first also makes the next
    // read start at the new content.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"));
    EXPECT_TRUE(Lines.filter(QStringLiteral("Validierung")).isEmpty());
}

// Each row spoils one thing in otherwise complete data and names the one message expected. An old
// file is put in place first, because a refusal must also remove what an earlier run has left;
// otherwise a stale file could be taken for the current one.
TEST_F(ControlFileMessages, RefusalsLeaveNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kControlFileName));
    struct Case {
        const char* what;
        // The function changes data and request of its own row. Both are built anew in the loop,
        // so no change carries over to the next row.
        std::function<void(TControlFileData&, TControlFileRequest&)> change;
        QString message;
    };
    // Rows that ask for the impossible share one message: an area close to zero and an emission
    // factor of zero would both be divisors. The other refusals name their cause.
    const Case cases[] = {
        {"GModG 2027", [](TControlFileData& d, TControlFileRequest&) { d.LawVersion = 7; d.LawVersionShort = QStringLiteral("GModG"); },
         QStringLiteral("0 Für GModG ist noch kein Kontrolldatei-Schema hinterlegt.")},
        {"no schema folder", [](TControlFileData&, TControlFileRequest& r) { r.SchemaFolderUri.clear(); },
         QStringLiteral("0 Die Adresse der Schemadateien ist in den Einstellungen nicht eingetragen.")},
        // A demand group for an existing building with neither certificate kind asked for.
        {"demand without envelope", [](TControlFileData& d, TControlFileRequest&) { d.EAWVerbrauch = false; },
         QStringLiteral("0 Intern: Kontroll-XML abgebrochen: fehlende Daten!")},
        {"no reference area", [](TControlFileData& d, TControlFileRequest&) { d.An = 0.0005; },
         QStringLiteral("0 Intern: Kontroll-XML abgebrochen: fehlende Daten!")},
        {"emission factor zero", [](TControlFileData& d, TControlFileRequest&) { d.EmCO = 100; d.EVFaktor = 0; },
         QStringLiteral("0 Intern: Kontroll-XML abgebrochen: fehlende Daten!")},
        // The registry's schema asks for every figure: one not computed keeps the file back.
        {"a figure not computed",
         [](TControlFileData& d, TControlFileRequest&) {
             // The value that was not computed carries its name and its reason with it, and both
             // come back in the message: the quantity first, then the explanation after the colon.
             d.An = NotComputed(QStringLiteral("Gebäudenutzfläche"), QStringLiteral("keine Zone berechnet"));
         },
         QStringLiteral("0 Die Kontrolldatei wird nicht geschrieben, weil ein Wert nicht berechnet wurde: "
                        "Gebäudenutzfläche: keine Zone berechnet")},
    };
    for (const Case& c : cases) {
        QFile stale(file);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("<alt/>");
        // Closing flushes the bytes and releases the file before the writer replaces or deletes
        // it.
        stale.close();
        TControlFileData d = Residential();
        TControlFileRequest r = Request(file);
        c.change(d, r);
        Lines.clear();
        EXPECT_FALSE(WriteControlFile(d, r).Written) << c.what;
        EXPECT_FALSE(QFile::exists(file)) << c.what;
        // The whole list is compared, so a second message, for instance about validation, would
        // fail as well.
        EXPECT_EQ(Lines, QStringList(c.message)) << c.what;
    }
}

// A missing date does not stop the writer: the file gets 1899-12-30 in its place and one warning
// of level 2 is reported. This differs from a missing figure, which keeps the file back.
TEST_F(ControlFileMessages, MissingDateIsWrittenWithAWarning)
{
    TControlFileData d = Residential();
    // The due date is part of the group for inspected systems, so one system is needed for the
    // date to be written.
    d.AnzKlima = 1;
    d.KlimaInspectionDate = QDate();
    const TSafeXmlDocument doc = Build(d);
    EXPECT_EQ(Text(Daten(doc), "Faelligkeitsdatum-Inspektion"), QStringLiteral("1899-12-30"));
    EXPECT_EQ(Lines.filter(QStringLiteral("Fälligkeit der Inspektion")).size(), 1);
    EXPECT_TRUE(Lines.filter(QStringLiteral("Fälligkeit der Inspektion")).first().startsWith(QStringLiteral("2 ")));
}

namespace {

// Builds one year of consumption from the given day: 2023-01-01 plus one year less one day ends on
// 2023-12-31. The amount goes into the total and the heating part alike, so hot water starts at
// nothing. Surcharge rows are made with carrier 0 and amount 0 and then get their name and their
// own figures.
TConsumptionSlot Period(int carrier, double kWh, const QDate& from)
{
    TConsumptionSlot s;
    s.Etr = QStringLiteral("Zähler");
    s.EtrNr = carrier;
    s.VonDate = from;
    s.BisDate = from.addYears(1).addDays(-1);
    s.NoKEVerbrauchG = kWh;
    s.EVerbrauchH = kWh;
    s.KlimaF = 1.12;
    s.EVfp = 1.1;
    return s;
}

// Reaches a group inside the building block, whose name depends on the kind of project. Tests
// check the node with IsNull before they rely on it where a missing group is possible.
TXmlReadNode Group(const TSafeXmlDocument& doc, const char* building, const char* group)
{
    return Daten(doc).FirstChild(QLatin1String(building)).FirstChild(QLatin1String(group));
}

}  // namespace

// First a single carrier without surcharges, then the same data with a vacancy, hot-water and
// cooling surcharges and a second carrier. The second part keeps whatever the first one set and
// did not overwrite.
TEST(ControlFile, ResidentialConsumption)
{
    TControlFileData d = Residential();
    TControlFileConsumption& v = d.Consumption;
    // The total and the carrier number head the carrier; its periods are the slots with the same
    // number. The slot below therefore has to carry 3 as well.
    v.VETR1 = 3;  // liquefied gas, counted in litres
    v.VGes1 = 14000;
    v.Slots[0] = Period(3, 14000, QDate(2023, 1, 1));
    // An amount as small as 0.02 is enough to count as hot water. With zero the text says that
    // none is contained, as ConsumptionCarrierCases shows.
    v.Slots[0].EVerbrauchWW = 0.02;
    // Indexed by carrier number, so 270 belongs to carrier 3 and appears in its group.
    v.EmisETR[3] = 270;
    v.VETR2 = 2;
    v.VGes2 = 0;  // not written
    v.EVKWW = 12;
    v.EVK = 77.777;
    v.Energieeffizienzklasse = QStringLiteral("C");
    TSafeXmlDocument doc = Build(d);
    TXmlReadNode g = Group(doc, "Wohngebaeude", "Verbrauchswerte");
    ASSERT_FALSE(g.IsNull());
    // There is one carrier in the list although two numbers are set, since the second has a total
    // of 0. The two vacancy groups are present even without a vacancy.
    EXPECT_EQ(Names(g), QStringList({QStringLiteral("Flaechenermittlung-AN-aus-Wohnflaeche"), QStringLiteral("Keller-beheizt"),
                                     QStringLiteral("Energietraeger"), QStringLiteral("Leerstandszuschlag-Heizung"),
                                     QStringLiteral("Leerstandszuschlag-Warmwasser"),
                                     QStringLiteral("Mittlerer-Endenergieverbrauch"),
                                     QStringLiteral("Mittlerer-Primaerenergieverbrauch"),
                                     QStringLiteral("Energieeffizienzklasse")}));
    TXmlReadNode e = g.FirstChild(QStringLiteral("Energietraeger"));
    EXPECT_EQ(Text(e, "Energietraeger-Verbrauch"), QStringLiteral("Flüssiggas in Liter flüssig"));
    EXPECT_EQ(Text(e, "Unterer-Heizwert"), QStringLiteral("7.00"));
    EXPECT_EQ(Text(e, "Primaerenergiefaktor"), QStringLiteral("1.10"));
    EXPECT_EQ(Text(e, "Emissionsfaktor"), QStringLiteral("270"));
    TXmlReadNode z = e.FirstChild(QStringLiteral("Zeitraum"));
    EXPECT_EQ(Text(z, "Startdatum"), QStringLiteral("2023-01-01"));
    EXPECT_EQ(Text(z, "Enddatum"), QStringLiteral("2023-12-31"));
    // 14000 kWh at a heating value of 7.00 kWh per litre are 2000 litres. The energy below stays
    // in kWh.
    EXPECT_EQ(Text(z, "Verbrauchte-Menge"), QStringLiteral("2000"));
    EXPECT_EQ(Text(z, "Energieverbrauch"), QStringLiteral("14000"));
    EXPECT_EQ(Text(z, "Warmwasserwertermittlung"),
              QStringLiteral("sonstige Ermittlung des Verbrauchsanteils der Warmwasserbereitung"));
    EXPECT_EQ(Text(z, "Klimafaktor"), QStringLiteral("1.12"));
    // Without a vacancy row the group holds a sentence instead of figures.
    EXPECT_EQ(Text(g.FirstChild(QStringLiteral("Leerstandszuschlag-Heizung")), "kein-Leerstand"),
              QStringLiteral("Kein längerer Leerstand Heizung zu berücksichtigen."));
    const TXmlReadNode t = g.FirstChild(QStringLiteral("Leerstandszuschlag-Warmwasser"));
    EXPECT_EQ(Text(t, "keine-Nutzung-von-WW"), QStringLiteral("false"));
    EXPECT_EQ(Text(t, "kein-Leerstand"), QStringLiteral("Kein längerer Leerstand Warmwasser zu berücksichtigen."));
    EXPECT_EQ(Text(g, "Mittlerer-Endenergieverbrauch"), QStringLiteral("77.78"));

    // Vacancy and both surcharges; a user-defined carrier; a carrier no slot carries.
    v.VETR1 = 14;
    // The number in the slot follows VETR1, otherwise the period would no longer belong to the
    // carrier. For carrier 14 the name comes from the slot's own text, with the leading minus
    // turned into "x".
    v.Slots[0].EtrNr = 14;
    v.Slots[0].Etr = QStringLiteral("-Pellets Eigenbau");
    v.Slots[0].EVerbrauchWW = 0;
    v.VETR2 = 5;
    // The total is above zero, so the carrier is written, but no slot has the number 5 and it
    // therefore has no period.
    v.VGes2 = 100;
    v.EmisETR[5] = 430;
    v.bANausAwohn = true;
    // Written without decimals as 150. The element appears because the flag above says that the
    // area was derived from the living area.
    v.Awohn = 150.4;
    v.Slots[4] = Period(0, 0, QDate(2023, 2, 1));
    // The row is recognised by this text and not by its place: other tests put the same surcharge
    // into slot 2 or 3.
    v.Slots[4].Etr = QStringLiteral("Leerstandszuschlag Wärme");
    // Heating and hot water have separate factors and amounts in the same row: 0.25 with 800 for
    // heating, 0.5 with 90 for hot water. The two groups in the file each take their own half.
    v.Slots[4].fleer = 0.25;
    v.Slots[4].fleerTW = 0.5;
    v.Slots[4].NoKEVerbrauchH = 800;
    v.Slots[4].EVerbrauchWW = 90;
    v.Slots[5] = Period(0, 0, QDate(2023, 3, 1));
    v.Slots[5].Etr = QStringLiteral("Warmwasserzuschlag");
    v.Slots[5].EVerbrauchWW = 600;
    v.Slots[6] = Period(0, 0, QDate(2023, 4, 1));
    v.Slots[6].Etr = QStringLiteral("Kühlungszuschlag");
    v.Slots[6].EVerbrauchK = 300;
    // The cooled area goes into the cooling surcharge, whose 300 kWh come from the slot above.
    v.Anc = 40;
    v.f_evhb = 1.05;
    v.E_vhb_12mth = 12345.678;
    doc = Build(d);
    g = Group(doc, "Wohngebaeude", "Verbrauchswerte");
    EXPECT_EQ(Text(g, "Wohnflaeche"), QStringLiteral("150"));
    const QList<TXmlReadNode> carriers = g.Children(QStringLiteral("Energietraeger"));
    ASSERT_EQ(carriers.size(), 2);
    EXPECT_EQ(Text(carriers[0], "Sonstiger-Energietraeger-Verbrauch"), QStringLiteral("xPellets Eigenbau in kWh Heizwert"));
    EXPECT_EQ(Text(carriers[0], "Unterer-Heizwert"), QStringLiteral("1.00"));
    EXPECT_EQ(Text(carriers[1], "Energietraeger-Verbrauch"), QStringLiteral("Braunkohle in kWh Heizwert"));
    EXPECT_TRUE(carriers[1].FirstChild(QStringLiteral("Zeitraum")).IsNull());
    EXPECT_EQ(Text(carriers[1], "Primaerenergiefaktor"), QStringLiteral("1.10"));  // the first carrier's slot
    const TXmlReadNode h = g.FirstChild(QStringLiteral("Leerstandszuschlag-Heizung"));
    // The figures lie one level deeper than the sentence used without a vacancy, so the nested
    // group has to be fetched first.
    const TXmlReadNode hv = h.FirstChild(QStringLiteral("Leerstandszuschlag-nach-Bekanntmachung"));
    EXPECT_EQ(Text(hv, "Leerstandsfaktor"), QStringLiteral("0.25"));
    EXPECT_EQ(Text(hv, "Leerstandszuschlag-kWh"), QStringLiteral("800"));
    EXPECT_EQ(Text(h, "witterungsbereinigter-Endenergieverbrauchsanteil-fuer-Heizung"), QStringLiteral("12345.68"));
    const TXmlReadNode tv = g.FirstChild(QStringLiteral("Leerstandszuschlag-Warmwasser"))
                                .FirstChild(QStringLiteral("Leerstandszuschlag-nach-Bekanntmachung"));
    EXPECT_EQ(Text(tv, "Leerstandszuschlag-kWh"), QStringLiteral("90"));
    const TXmlReadNode w = g.FirstChild(QStringLiteral("Warmwasserzuschlag"));
    // Compared as exact text: the hot-water surcharge writes its factor as 1.1, while the cooling
    // surcharge below writes 1.10.
    EXPECT_EQ(Text(w, "Primaerenergiefaktor"), QStringLiteral("1.1"));
    EXPECT_EQ(Text(w, "Warmwasserzuschlag-kWh"), QStringLiteral("600"));
    const TXmlReadNode k = g.FirstChild(QStringLiteral("Kuehlzuschlag"));
    EXPECT_EQ(Text(k, "Gebaeudenutzflaeche-gekuehlt"), QStringLiteral("40"));
    EXPECT_EQ(Text(k, "Primaerenergiefaktor"), QStringLiteral("1.10"));
    EXPECT_EQ(Text(k, "Kuehlzuschlag-kWh"), QStringLiteral("300"));
}

// One carrier for each row, read back with its text, amount, heating value and emission factor. It
// shows that the unit follows the carrier: litres for liquefied gas, kWh for the others.
TEST(ControlFile, ConsumptionCarrierCases)
{
    struct Case {
        int carrier;
        double kWh;
        const char* text;
        const char* amount;
        const char* heatingValue;
        const char* emission;
    };
    // Carriers 23 to 31 have a text but no reference values: their emission factor reads 0.
    const Case cases[] = {
        {3, 7000, "Flüssiggas in Liter flüssig", "1000", "7.00", "3"},
        {19, 70, "biogenes Flüssiggas in Liter flüssig", "10", "7.00", "19"},
        {2, 5000, "Erdgas in kWh Heizwert", "5000", "1.00", "2"},
        {24, 900, "Wärme (Erdwärme, Geothermie, Solarthermie, Umgebungswärme) in kWh", "900", "1.00", "0"},
        {31, 100, "Nah-/Fernwärme aus Heizwerken, fossiler Brennstoff (Stein-/Braunkohle) bzw. Energieträger in kWh", "100",
         "1.00", "0"},
    };
    for (const Case& c : cases) {
        TControlFileData d = Residential();
        TControlFileConsumption& v = d.Consumption;
        // Each factor equals its own index, so the expected emission factor is simply the carrier
        // number. The loop ends at 22, and the carriers 24 and 31 above that are expected to read
        // 0.
        for (int i = 0; i < 23; ++i)
            v.EmisETR[i] = i;
        v.VETR1 = c.carrier;
        v.VGes1 = c.kWh;
        // The period is put into slot 2 with the slots before it empty, so the carrier has to be
        // found by its number and not by its position.
        v.Slots[2] = Period(c.carrier, c.kWh, QDate(2022, 7, 1));
        const TSafeXmlDocument doc = Build(d);
        const TXmlReadNode e = Group(doc, "Wohngebaeude", "Verbrauchswerte").FirstChild(QStringLiteral("Energietraeger"));
        EXPECT_EQ(Text(e, "Energietraeger-Verbrauch"), QString::fromUtf8(c.text)) << c.carrier;
        EXPECT_EQ(Text(e, "Unterer-Heizwert"), QLatin1String(c.heatingValue)) << c.carrier;
        EXPECT_EQ(Text(e, "Emissionsfaktor"), QLatin1String(c.emission)) << c.carrier;
        // For carrier 3 this is 7000 / 7 = 1000 and for carrier 19 it is 70 / 7 = 10. With a
        // heating value of 1.00 amount and energy are equal.
        EXPECT_EQ(Text(e.FirstChild(QStringLiteral("Zeitraum")), "Verbrauchte-Menge"), QLatin1String(c.amount)) << c.carrier;
        EXPECT_EQ(Text(e.FirstChild(QStringLiteral("Zeitraum")), "Warmwasserwertermittlung"),
                  QStringLiteral("keine Warmwasserbereitung enthalten"));
    }
    // The worked case of the liquefied gas.
    EXPECT_EQ(VerbrauchEnergietraegerText(0), QStringLiteral("sonstige in kWh Heizwert"));
    EXPECT_EQ(VerbrauchEnergietraegerText(16), QStringLiteral("Holz in kWh Heizwert"));
}

// The non-residential block differs from the residential one: it has electricity, comparison
// values for up to several uses and a vacancy for cooling, but no hot-water surcharge. At the end
// a faulty category shows that the builder throws.
TEST(ControlFile, NonResidentialConsumption)
{
    TControlFileData d = Residential();
    d.Kind = TControlFileProjectKind::NonResidential;
    // The category is kept as text but has to hold a number; it selects the entry of the category
    // table.
    d.Gebaeudetyp = QStringLiteral("7");
    TControlFileConsumption& v = d.Consumption;
    v.VETR1 = 2;
    v.VGes1 = 20000;
    v.Slots[0] = Period(2, 20000, QDate(2023, 1, 1));
    // 0.001 is enough for cooling to count as contained, while hot water is left unset and reads
    // false.
    v.Slots[0].EVerbrauchK = 0.001;
    v.Slots[3] = Period(0, 0, QDate(2023, 6, 1));
    v.Slots[3].Etr = QStringLiteral("Leerstandszuschlag Wärme");
    v.Slots[3].NoKEVerbrauchH = 400;
    v.Slots[5] = Period(0, 0, QDate(2023, 6, 1));
    v.Slots[5].Etr = QStringLiteral("Warmwasserzuschlag");  // not a residential surcharge here
    // Of the three vacancy amounts 5 leads to a group with figures, whereas 0 and also 0.05 lead
    // to the sentence that there is no vacancy.
    v.Eleer14H = 5;
    v.Eleer14WW = 0;
    v.Eleer14K = 0.05;
    // The first row is an ordinary period. The second has no consumption and is not listed.
    v.Electricity[0] = {QDate(2023, 1, 1), QDate(2023, 12, 31), 8000, 0};
    v.Electricity[1] = {QDate(2023, 1, 1), QDate(2023, 12, 31), 0, 0};
    // The -1 at the end marks the vacancy row. It is missing from the list of periods, and its
    // start and its 700 kWh appear in the vacancy group for electricity instead.
    v.Electricity[2] = {QDate(2023, 3, 1), QDate(2023, 4, 30), 700, -1};
    v.fleer14Strom = 0.2;
    // The electricity group takes its factor from index 10 and not from a slot.
    v.fpETR[10] = 1.8;
    // The second category stays empty, so there is a gap between the first and the third. The gap
    // is skipped, and the third category keeps its own share and comparison values.
    v.Gebaeudetyp3 = QStringLiteral("44");
    v.GTypAnteil1 = 80;
    v.GTypAnteil3 = 20;
    // Index 0 is the value for the whole building and the following ones belong to categories 1 to
    // 3. The first use therefore reads 110, and the third reads 130 for heat and 33 for
    // electricity. The building's own 30 is checked further down.
    v.VEVK = {100, 110, 120, 130};
    v.VEVKS = {30, 31, 32, 33};
    const TSafeXmlDocument doc = Build(d);
    const TXmlReadNode g = Group(doc, "Nichtwohngebaeude", "Verbrauchswerte-NWG");
    ASSERT_FALSE(g.IsNull());
    EXPECT_EQ(Text(g, "Warmwasser-enthalten"), QStringLiteral("false"));
    EXPECT_EQ(Text(g, "Kuehlung-enthalten"), QStringLiteral("true"));
    const TXmlReadNode strom = g.FirstChild(QStringLiteral("Strom-Daten"));
    const QList<TXmlReadNode> periods = strom.Children(QStringLiteral("Zeitraum-Strom"));
    // Three rows went in and one comes out, for the reasons given by the second and third row
    // above.
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(Text(periods[0], "Energieverbrauch-Strom"), QStringLiteral("8000"));
    EXPECT_FALSE(g.FirstChild(QStringLiteral("Leerstandszuschlag-Heizung"))
                     .FirstChild(QStringLiteral("Leerstandszuschlag-nach-Bekanntmachung")).IsNull());
    EXPECT_EQ(Text(g.FirstChild(QStringLiteral("Leerstandszuschlag-Warmwasser")), "kein-Leerstand"),
              QStringLiteral("Kein längerer Leerstand Warmwasser zu berücksichtigen."));
    EXPECT_EQ(Text(g.FirstChild(QStringLiteral("Leerstandszuschlag-thermisch-erzeugte-Kaelte")), "kein-Leerstand"),
              QStringLiteral("Kein längerer Leerstand thermisch erzeugte Kälte zu berücksichtigen."));
    const TXmlReadNode sv = g.FirstChild(QStringLiteral("Leerstandszuschlag-Strom"))
                                .FirstChild(QStringLiteral("Leerstandszuschlag-nach-Bekanntmachung"));
    EXPECT_EQ(Text(sv, "Leerstandsfaktor"), QStringLiteral("0.20"));
    EXPECT_EQ(Text(sv, "Startdatum"), QStringLiteral("2023-03-01"));
    EXPECT_EQ(Text(sv, "Leerstandszuschlag-kWh"), QStringLiteral("700"));
    EXPECT_EQ(Text(sv, "Primaerenergiefaktor"), QStringLiteral("1.80"));
    const QList<TXmlReadNode> uses = g.Children(QStringLiteral("Nutzung-Gebaeudekategorie"));
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(Text(uses[0], "Gebaeudekategorie"), QStringLiteral("7:Bürogebäude"));
    EXPECT_EQ(Text(uses[0], "Vergleichswert-Waerme"), QStringLiteral("110.0"));
    EXPECT_EQ(Text(uses[1], "Gebaeudekategorie"), QStringLiteral("44:Gebäude für Lagerung"));
    EXPECT_EQ(Text(uses[1], "Flaechenanteil-Nutzung"), QStringLiteral("20"));
    EXPECT_EQ(Text(uses[1], "Vergleichswert-Strom"), QStringLiteral("33.0"));
    // Pins the last element of the group, so that nothing is appended behind the primary energy.
    EXPECT_EQ(Names(g).constLast(), QStringLiteral("Primaerenergieverbrauch"));
    EXPECT_EQ(Text(g, "Endenergieverbrauch-Strom-Vergleichswert"), QStringLiteral("30.00"));
    EXPECT_TRUE(g.FirstChild(QStringLiteral("Warmwasserzuschlag")).IsNull());

    // A category field that holds no number stops the writer.
    d.Consumption.Gebaeudetyp2 = QStringLiteral("Büro");
    // The empty second category was accepted above, so it is the text that cannot be converted
    // which raises the error. Build() has no handler, and the exception arrives here unchanged.
    EXPECT_THROW(Build(d), EConvertError);
}

namespace {

// TRV_FIXTURE_DIR is a string literal joined to the path by the compiler, so it has to end with a
// slash. This schema is a test fixture and stands in for that of the authority.
const QString kTestSchema = QStringLiteral(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd");
const QString kGolden = QStringLiteral(TRV_FIXTURE_DIR "certificate/Kontrolldatei-WG-Verbrauch-GEG-2024.xml");

// The residential consumption certificate of the golden file: two periods of one carrier, a
// vacancy, a hot-water surcharge and two recommendations.
TControlFileData GoldenResidential()
{
    TControlFileData d = Residential();
    // By the rule checked in CertificateData this gives 9000 / 1 / 180 = 50.00.
    d.EmCO = 9000;
    d.EVFaktor = 1;
    // Bit 3 is the heat pump, as in Geg2024FlagsAndRenewableUse.
    d.EEPauschaleFlags = 1u << 3;
    d.RegEnergieArt = QStringLiteral("Solarthermie");
    d.RegEnergieVerwendung = QStringLiteral("TW");
    TControlFileConsumption& v = d.Consumption;
    v.VETR1 = 3;
    // The sum of the two periods of 14000 each. The total is set by hand, so it has to be changed
    // together with the slots.
    v.VGes1 = 28000;
    v.Slots[0] = Period(3, 14000, QDate(2022, 1, 1));
    v.Slots[1] = Period(3, 14000, QDate(2023, 1, 1));
    // The second year is split: 2000 for hot water and 12000 for heating again make 14000. The
    // first year has no hot water, so both texts on how it was determined can occur.
    v.Slots[1].EVerbrauchWW = 2000;
    v.Slots[1].EVerbrauchH = 12000;
    v.Slots[2] = Period(0, 0, QDate(2023, 2, 1));
    v.Slots[2].Etr = QStringLiteral("Leerstandszuschlag Wärme");
    v.Slots[2].fleer = 0.1;
    v.Slots[2].fleerTW = 0.1;
    v.Slots[2].NoKEVerbrauchH = 1200;
    v.Slots[2].EVerbrauchWW = 200;
    v.Slots[3] = Period(0, 0, QDate(2022, 1, 1));
    v.Slots[3].Etr = QStringLiteral("Warmwasserzuschlag");
    v.Slots[3].EVerbrauchWW = 1800;
    v.EmisETR[3] = 270;
    v.f_evhb = 1.02;
    v.E_vhb_12mth = 11800;
    // The figures fit together: 28000 / 180 = 155.56, and with the factor of 1.1 that is 171.11.
    // They are given by hand and have to follow if amounts or area change.
    v.EVK = 155.56;
    v.EVKP = 171.11;
    v.EVKWW = 11.1;
    v.Energieeffizienzklasse = QStringLiteral("E");
    TModZeile a;
    a.XMLString = QStringLiteral("Dach");
    a.Beschreibung = QStringLiteral("Dämmung der obersten Geschossdecke");
    a.Kosten = 0.087f;
    a.Amortisation = 14;
    TModZeile b;
    b.XMLString = QStringLiteral("Sonstiges");
    b.Beschreibung = QStringLiteral("Fenster");
    b.Kombi = true;
    // One recommendation has costs and a pay-back time, the other has neither and is marked as
    // part of a larger modernisation, so both forms are in the golden file.
    d.Empfehlungen = {a, b};
    return d;
}

// Gives an empty array if the file cannot be opened. A missing golden file thus shows up as a
// failed comparison with the written bytes.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Has to return void, because ASSERT_TRUE leaves the function with a plain return. A failure ends
// this helper but not the calling test. The file is flushed and closed when f goes out of scope,
// before the caller reads it.
void WriteAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

// Writes the sample certificate, validates it, compares it byte by byte with the golden file and
// then damages it twice to show that the schema does find faults. Without the last part a
// validation that accepted everything would go unnoticed.
TEST_F(ControlFileMessages, ResidentialConsumptionMatchesGoldenAndTestSchema)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kControlFileName));
    TControlFileRequest r = Request(file);
    // Naming a schema file turns the result from NotChecked into a real check. The namespace still
    // comes from the schema folder and has to agree with that of the test schema.
    r.SchemaFile = kTestSchema;
    const TControlFileResult result = WriteControlFile(GoldenResidential(), r);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.Validation.Result, TXmlValidity::Valid) << result.Validation.Reason.toStdString();
    EXPECT_EQ(Lines.constLast(), QStringLiteral("0 Die Validierung der Kontrolldatei GEG 2024 ist OK"));
    const QByteArray written = ReadAll(file);
    // The update happens before the comparison, so with the variable set the comparison holds by
    // itself. It says something about the writer only when the variable is not set.
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN"))
        WriteAll(kGolden, written);
    EXPECT_EQ(written, ReadAll(kGolden)) << "a changed writer: compare with the golden file and update it deliberately";

    // A moved element and a code text outside the table fail, with the line of the fault.
    const std::pair<QByteArray, QByteArray> faults[] = {
        {"<Bundesland>Sachsen</Bundesland>\r\n    <Postleitzahl>010XX</Postleitzahl>",
         "<Postleitzahl>010XX</Postleitzahl>\r\n    <Bundesland>Sachsen</Bundesland>"},
        {"<Gebaeudetyp>Zweifamilienhaus</Gebaeudetyp>", "<Gebaeudetyp>Doppelhaus</Gebaeudetyp>"},
    };
    for (const auto& [from, to] : faults) {
        // Each fault starts from the untouched bytes, so two faults never add up and the reported
        // reason belongs to the one just made.
        QByteArray broken = written;
        // replace() does nothing when the pattern is not found, and the file would then still be
        // valid. The pattern includes line end and indentation, so a change of the layout is
        // noticed here first.
        ASSERT_TRUE(broken.contains(from)) << from.toStdString();
        broken.replace(from, to);
        WriteAll(file, broken);
        const TXmlValidation v = ValidateXmlWithSchema(file, kTestSchema, ControlFileNamespace(kFolder, *ControlFileEditionFor(6)));
        EXPECT_EQ(v.Result, TXmlValidity::Invalid) << to.toStdString();
        // The reason has to name a line, because that is how a user finds the place in the file.
        EXPECT_TRUE(v.Reason.contains(QStringLiteral("(Zeile "))) << v.Reason.toStdString();
    }
}

// Turns the residential sample into a non-residential one under GEG 2023 and repeats the
// comparison with its own golden file and schema. The last check validates the same file against
// the schema of the other edition: a namespace that the schema does not know counts as NotChecked
// and not as Invalid.
TEST_F(ControlFileMessages, NonResidentialConsumptionUnderGeg2023MatchesGoldenAndTestSchema)
{
    TControlFileData d = GoldenResidential();
    d.LawVersion = 4;
    d.Kind = TControlFileProjectKind::NonResidential;
    d.Gebaeudetyp = QStringLiteral("7");
    d.PartOfBuilding = true;
    d.AnzKlima = 1;
    d.KlimaInspectionDate = QDate(2028, 6, 30);
    // Fifteen energies in the writer's fixed order; the element written is the value divided by
    // the area, so 18000 stands for 100 with an area of 180. The fourth is zero, as
    // FrameOrderAndGates shows that a value there is not taken over.
    d.Diagram = std::array<double, 15>{18000, 1800, 5400, 0, 900, 20000, 2000, 5600, 700, 950, 22000, 2200, 10000, 1260, 1700};
    TControlFileConsumption& v = d.Consumption;
    v.Slots[3] = TConsumptionSlot{};  // no hot-water surcharge for non-residential buildings
    // These amounts repeat the 1200 and 200 of the vacancy row in slot 2, so both places describe
    // the same vacancy.
    v.Eleer14H = 1200;
    v.Eleer14WW = 200;
    v.Electricity[0] = {QDate(2022, 1, 1), QDate(2022, 12, 31), 9000, 0};
    v.Electricity[1] = {QDate(2023, 1, 1), QDate(2023, 12, 31), 9100, 0};
    v.VStromB = true;
    v.GTypAnteil1 = 100;
    // With a single category of 100 percent the value of the building and that of the category are
    // equal, hence 95 twice and 40 twice below. The zeros belong to the categories not in use.
    v.VEVK = {95, 95, 0, 0};
    v.VEVKS = {40, 40, 0, 0};
    v.EVKS = 50.55;

    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kControlFileName));
    TControlFileRequest r = Request(file);
    // Each edition needs its own schema, since the file name of the edition is part of the
    // namespace.
    r.SchemaFile = QStringLiteral(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2023.xsd");
    const TControlFileResult result = WriteControlFile(d, r);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.Validation.Result, TXmlValidity::Valid) << result.Validation.Reason.toStdString();
    EXPECT_EQ(Lines.constLast(), QStringLiteral("0 Die Validierung der Kontrolldatei GEG 2023 ist OK"));
    const QString golden = QStringLiteral(TRV_FIXTURE_DIR "certificate/Kontrolldatei-NWG-Verbrauch-GEG-2023.xml");
    const QByteArray written = ReadAll(file);
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN"))
        WriteAll(golden, written);
    EXPECT_EQ(written, ReadAll(golden)) << "a changed writer: compare with the golden file and update it deliberately";

    // The same file does not pass the GEG 2024 test schema: another namespace.
    EXPECT_EQ(ValidateXmlWithSchema(file, kTestSchema, ControlFileNamespace(kFolder, *ControlFileEditionFor(4))).Result,
              TXmlValidity::NotChecked);
}

// Looks up the state in a small table held in memory. The function gets the postcode as text while
// the table stores a number, so the cases are mainly about the conversion and about rows that lead
// to no name.
TEST(ControlFile, StateOfThePostcode)
{
    TMemTable plz(QStringLiteral("PLZTabelle"));
    // The postcode is an integer column and has no leading zero: 01067 is stored as 1067.
    plz.SetFields(QStringLiteral("`Postleitzahl` int; `Ortsname` atext 60; `Bundesland` int"));
    plz.Open();
    // The first pair is written out so that the element type can be deduced for the list. State 17
    // is one past the last name and belongs to the case that expects an empty result.
    for (const auto& [code, state] : {std::pair{1067, 3}, {80331, 5}, {99084, 16}, {12345, 17}}) {
        plz.Append();
        plz.FieldByName(QStringLiteral("Postleitzahl")).SetAsInteger(code);
        plz.FieldByName(QStringLiteral("Bundesland")).SetAsInteger(state);
        // Post() completes the row begun by Append(); the values set in between belong to that
        // row.
        plz.Post();
    }
    // A text with a leading blank or with other characters than digits finds nothing, even though
    // it contains the digits of a known postcode. An empty result is the answer for each failure,
    // and no exception is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"01067", "Sachsen"}, {"80331", "Bayern"}, {"99084", "Thüringen"},
        {"12345", ""},  // a state number outside the table of names
        {"04109", ""},  // unknown postcode
        {"", ""},      {" 01067", ""}, {"1067' or '1'='1", ""}};
    for (const auto& [code, state] : cases)
        EXPECT_EQ(StateNameOfPostcode(plz, QString::fromUtf8(code)), QString::fromUtf8(state)) << code;
}
