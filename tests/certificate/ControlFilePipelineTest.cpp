// The control file of a residential demand certificate on the program's real path: the reference
// box with a heating chain and a hot-water unit calculated through the whole pipeline (the
// kernel's standard tables filled by the test), then WriteControlFileOf over the kernel building
// the pipeline keeps. The systems transfer leaves one record per generator, also after a second
// run, and the file passes the test schema. A consumption certificate of the box takes the kind
// and use of renewable energy from the certificate's own entries to the form and the file.
//
// The project rows, the consumption and the certificate's settings are test data.

#include "BoxPipelineFixture.h"

#include "calc/KernelTabellen.h"
#include "certificate/ControlFileDokument.h"
#include "certificate/pages/Energieausweis.h"
#include "model/Referenztabellen.h"
#include "platform/os/Settings.h"
#include "platform/xml/SafeXmlReader.h"
#include "results/Oekonomie.h"
#include "results/OekonomieSchritt.h"
#include "results/Verbrauch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#define Q(text) QStringLiteral(text)

namespace {

// The box with a direct-electric heater behind radiators and a hot-water unit with a store, an
// instantaneous heater and a solar system.
struct TBoxZertifikat : TBoxPipeline {
    TBoxZertifikat()
    {
        const auto tables = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
        k18599::MethodParameters& parameters = *kernel->m_KernelNavigator->GetMethodParameters();
        parameters.DHWDemand = tables->DHWDemand;
        parameters.DHWStorage = tables->DHWStorage;
        Technik(2, 1, 2, 1, "Einheit");
        Technik(10, 1, 1, 1, "Kreis", 0, {{"I1", 1}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
        Technik(11, 1, 3, 1, "Zapfstellen", 10, {{"Zone", zone}, {"UDeckung", 100.0}});
        Technik(12, 1, 5, 2, "Speicher", 2, {{"W1", 300.0}, {"W4", 200.0}, {"W2", 1.8}, {"Zone", 3}});
        Technik(13, 1, 6, 2, "Durchlauferhitzer", 2, {{"I1", 1}, {"Zone", 3}});
        QString pumpHours;
        for (int m = 1; m <= 12; ++m)
            pumpHours += Q("M%1=100\n").arg(m);
        Technik(14, 1, 6, 4, "Solar", 2,
                {{"UseWPData", true},
                 {"WPData", Q("[DHW]\nGAIN1=100\nGAIN2=100\nGAIN3=100\nGAIN4=100\nGAIN5=100\nGAIN6=100\nGAIN7=100\n"
                              "GAIN8=100\nGAIN9=100\nGAIN10=100\nGAIN11=100\nGAIN12=100\n")},
                 {"W3", 40.0}, {"W4", 1.0}, {"MonthlyValuesList", Q("[W4]\n") + pumpHours}});
        Technik(20, 3, 2, 1, "Einheit Heizung", 0);
        Technik(21, 3, 6, 6, "Elektroheizung", 20, {{"I1", 1}});
        Technik(30, 3, 1, 1, "Raumheizung", 0, {{"W1", 55.0}, {"W2", 45.0}, {"EEH1ID", 20}, {"EEH1D", 100.0}});
        Technik(31, 3, 3, 1, "Heizkörper", 30, {{"Zone", zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    }
};

}  // namespace

TEST(ControlFilePipeline, ResidentialDemandAfterARealCalculation)
{
    TBoxZertifikat p;
    for (int run = 0; run < 2; ++run) {
        p.Run();
        ASSERT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        // One record per generator, the lists emptied with the kernel building.
        const TPPersistentData& d = p.doc.PPersistentData[0];
        ASSERT_EQ(d.XMLHeizanlagenDaten.size(), 1u) << run;
        EXPECT_EQ(d.XMLHeizanlagenDaten[0].Energietraeger, 10);
        const std::set<QString> hotWater{d.XMLWarmwasseranlagenDaten.at(0).strObjectID,
                                         d.XMLWarmwasseranlagenDaten.at(1).strObjectID};
        EXPECT_EQ(d.XMLWarmwasseranlagenDaten.size(), 2u) << run;
        EXPECT_EQ(hotWater, (std::set<QString>{Q("wgen2_13"), Q("wgen4_14")}));
        EXPECT_TRUE(d.XMLKaelteanlagenDaten.empty());
        EXPECT_TRUE(d.XMLLueftungsanlagenDaten.empty());
    }

    // The box writes its component records without their kinds, which the component calculation
    // sets: the glazed ones are the windows, the rest walls but for the roof and the slab.
    for (TBTDaten& r : p.doc.PPersistentData[0].BTRechnung) {
        r.Typ = r.tD65 > 0 ? btTransparent : btOpak;
        if (r.Typ == btOpak)
            r.BTTyp = r.Name == Q("Dach") ? 4 : r.Name == Q("Bodenplatte") ? 19 : 1;
    }

    // The certificate's project rows and settings.
    QTemporaryDir temp;
    p.doc.TempDir = temp.path();
    p.doc.Optionen.GEGMode = 6;
    p.doc.Optionen.EAWBedarf = true;
    TMemTable& t = p.doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(t);
    t.FieldByName(Q("AnzWE")).SetValue(1);
    t.FieldByName(Q("Gebaeudetyp")).SetValue(Q("Einfamilienhaus"));
    t.FieldByName(Q("EAW_Date_Jur")).SetValue(QDate(2024, 1, 1));
    t.Post();
    Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
    QStringList lines;
    SetMOutSink([&lines](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
    const TControlFileResult result = WriteControlFileOf(p.doc, 0, {}, {}, Q("noch nicht beantragt"));
    SetMOutSink(nullptr);
    Settings().SetValue(eixEAWSchemaAdresse, QString());
    ASSERT_TRUE(result.Written) << lines.join(Q("\n")).toStdString();

    const QString file = temp.filePath(Q("EAW.xml"));
    const TXmlValidation v =
        ValidateXmlWithSchema(file, Q(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd"),
                              Q("https://schema.example.test/schema/Kontrollsystem-GEG-2024_V1_0.xsd"));
    EXPECT_EQ(v.Result, TXmlValidity::Valid) << v.Reason.toStdString();

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TSafeXmlDocument xml = TSafeXmlDocument::ReadBytes(f.readAll(), Q("Kontrolldatei"));
    const TXmlReadNode b = xml.Root()
                               .FirstChild(Q("Energieausweis-Daten"))
                               .FirstChild(Q("Wohngebaeude"))
                               .FirstChild(Q("Bedarfswerte-18599"));
    ASSERT_FALSE(b.IsNull());
    int heating = 0, hotWater = 0, carriers = 0, walls = 0, windows = 0, roofs = 0;
    for (const TXmlReadNode& n : b.Children()) {
        heating += n.Name() == Q("Heizsystem");
        hotWater += n.Name() == Q("Warmwasserbereitungssystem");
        carriers += n.Name() == Q("Energietraeger-Liste");
        walls += n.Name() == Q("Bauteil-Opak");
        windows += n.Name() == Q("Bauteil-Transparent");
        roofs += n.Name() == Q("Bauteil-Dach");
    }
    EXPECT_EQ(heating, 1);
    EXPECT_EQ(hotWater, 2);
    EXPECT_EQ(walls, 5);  // four walls and the slab
    EXPECT_EQ(windows, 4);
    EXPECT_EQ(roofs, 1);
    // The box draws electricity only: one carrier, with the kernel's total per area.
    ASSERT_EQ(carriers, 1);
    const TXmlReadNode power = b.FirstChild(Q("Energietraeger-Liste"));
    EXPECT_EQ(power.FirstChild(Q("Energietraegerbezeichnung")).Text(), Q("Strom netzbezogen"));
    const auto& results = p.steps->Gebaeude.Building(0).GetEnergyResults().GetEnergyCarriers();
    const double an = p.doc.PResultsData[0].An;
    ASSERT_GT(an, 0);
    EXPECT_EQ(power.FirstChild(Q("Endenergiebedarf-Energietraeger-Gesamtgebaeude-spezifisch")).Text(),
              QString::number(results.Item(0)->GetByUse().Total() / an, 'f', 2));
}

namespace {

// Every postcode has the climate factor 1.1 (invented).
class TKlimaEins : public IKlimaFaktoren {
public:
    bool HatPostleitzahl(int) const override { return true; }
    std::optional<double> Faktor(int, const QString&) const override { return 1.1; }
};

// The text the form draws with its left end at x on the baseline y (mm), or nothing.
const TPageItem* TextAt(const QList<TPageItem>& log, const QString& text, double x, double y)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Text && i.text == text && std::abs(i.rect.left() - x) < 1 && std::abs(i.rect.bottom() - y) < 3)
            return &i;
    return nullptr;
}

}  // namespace

TEST(ControlFilePipeline, ConsumptionCertificateCarriesTheRenewableEntriesOfTheCertificatePage)
{
    TBoxPipeline p;
    const TEnergietraegerFeld saved = Energietraeger();
    Energietraeger()[1] = {Q("Heizöl EL"), {}, Q("l"), 1.1, 1.06, 10.0, 310};
    p.doc.Modus = modeExistingBuilding;
    p.doc.Optionen.GEGMode = 6;
    p.doc.Optionen.EAWBedarf = false;
    p.doc.Optionen.EAWVerbrauch = true;
    p.Projekt({{"Modus", int(modeExistingBuilding)}, {"Baujahr", 1990}, {"BjAnlage", 2004}, {"AnzWE", 1},
               {"Gebaeudetyp", Q("Einfamilienhaus")}, {"PLZ", Q("10115")},
               {"Ort", Q("Berlin")}, {"Anlass", 3}, {"EAW_Date_Jur", QDate(2024, 1, 1)},
               {"EAWErneuerbareEnergie", Q("Solarthermie")}, {"EAWErneuerbareVerwendung", Q("Warmwasser")},
               {"VETR1", 1}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36}, {"VGes1", 9000},
               {"VerbrauchModus", 1}, {"VWWAprox", true}});
    TMemTable& t = p.doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(t);
    t.FieldByName(QString::fromUtf8("Straße")).SetAsString(Q("Chausseestr. 1"));
    t.Post();
    p.Run();
    const TPCommonDaten& r = p.doc.PResultsData[0];
    ASSERT_EQ(r.strRegEnergieArt, Q("Solarthermie")) << p.messages.join(Q("\n")).toStdString();
    ASSERT_EQ(r.strRegEnergieVerwendung, Q("Warmwasser"));

    // The consumption evaluation of the economics step, over the recorded oil and the areas of the
    // evaluation's own tests.
    p.doc.PResultsData[0].An = 150;
    p.doc.PResultsData[0].Awohn = 120;
    CalcWirtschaftlichkeit(p.doc, 0);
    p.doc.OekoDaten[0].ETRHeizung[1] = 36000;
    p.doc.OekoDaten[0].ETRHeizungUsed[1] = true;
    p.doc.OekoDaten[0].ETRWWUsed[1] = true;
    TKlimaEins klima;
    TVerbrauchUmgebung umgebung;
    umgebung.Heute = [] { return QDate(2024, 6, 15); };
    umgebung.Klima = &klima;
    CalcOekonomie(p.doc, 0, umgebung);

    // Page 1 of the form: kind and use below their captions of the renewable-energy row.
    TCertificatePageData page = CertificatePageDataOf(p.doc, 0, {});
    TCertificateRun run;
    run.Page.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    run.Page.DeferRaster = true;
    QList<TPageItem> first;
    run.AfterPage = [&first](TCertificatePage& done) {
        if (first.isEmpty())
            first = done.Log;
    };
    WriteCertificateResidential3(run, page);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(TextAt(first, Q("Art: "), 57, 96), nullptr);
    EXPECT_NE(TextAt(first, Q("Solarthermie"), 57, 99.5), nullptr);
    EXPECT_NE(TextAt(first, Q("Verwendung: "), 112, 96), nullptr);
    EXPECT_NE(TextAt(first, Q("Warmwasser"), 112, 99.5), nullptr);

    // The control file: the same two entries in the building's data, valid against the test schema.
    QTemporaryDir temp;
    p.doc.TempDir = temp.path();
    Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
    QStringList lines;
    SetMOutSink([&lines](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
    const TControlFileResult result = WriteControlFileOf(p.doc, 0, {}, {}, Q("noch nicht beantragt"));
    SetMOutSink(nullptr);
    Settings().SetValue(eixEAWSchemaAdresse, QString());
    Energietraeger() = saved;
    ASSERT_TRUE(result.Written) << lines.join(Q("\n")).toStdString();
    const QString file = temp.filePath(Q("EAW.xml"));
    const TXmlValidation v =
        ValidateXmlWithSchema(file, Q(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd"),
                              Q("https://schema.example.test/schema/Kontrollsystem-GEG-2024_V1_0.xsd"));
    EXPECT_EQ(v.Result, TXmlValidity::Valid) << v.Reason.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TSafeXmlDocument xml = TSafeXmlDocument::ReadBytes(f.readAll(), Q("Kontrolldatei"));
    const TXmlReadNode daten = xml.Root().FirstChild(Q("Energieausweis-Daten"));
    EXPECT_EQ(daten.FirstChild(Q("Erneuerbare-Art")).Text(), Q("Solarthermie"));
    EXPECT_EQ(daten.FirstChild(Q("Erneuerbare-Verwendung")).Text(), Q("Warmwasser"));
}
