// The control file of a project document: the values gathered from the project rows, the
// variant's results and the consumption evaluation that ran on them, the file written into the
// project's temporary folder and the validation line in the message pane.
//
// All figures are test data: the carriers, the climate factor and the postcode row are
// invented; the consumption is the oil case of the evaluation's own tests.

#include "certificate/ControlFileDokument.h"
#include "certificate/ControlFileEnvelope.h"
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

const QString kTestSchema = Q(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd");

class TKlima : public IKlimaFaktoren {
public:
    bool HatPostleitzahl(int plz) const override { return plz == 10115; }
    std::optional<double> Faktor(int, const QString&) const override { return 1.1; }
};

struct TProjekt {
    TProjekt() : doc(prjWG, temp.path() + QLatin1Char('/'), QString())
    {
        doc.NewProject();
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
        TProjektDokument::KbmEdit(t);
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
        doc.OekoDaten[0].ETRHeizung[1] = 36000;
        doc.OekoDaten[0].ETRHeizungUsed[1] = true;
        doc.OekoDaten[0].ETRWWUsed[1] = true;
        TVerbrauchUmgebung u;
        u.Heute = [] { return QDate(2024, 6, 15); };
        u.Klima = &klima;
        CalcOekonomie(doc, 0, u);
        doc.PTabellen->ProjektTabelle.Post();

        SetMOutSink([this](int level, const QString& line) { lines << QString::number(level) + QLatin1Char(' ') + line; });
        Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
    }
    ~TProjekt()
    {
        Settings().SetValue(eixEAWSchemaAdresse, QString());
        SetMOutSink(nullptr);
        Energietraeger() = saved;
    }
    QString File() const { return temp.filePath(Q("EAW.xml")); }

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
    ASSERT_EQ(ev.EtrNr[1], 1) << p.lines.join(QLatin1Char('\n')).toStdString();
    const TControlFileData d = ControlFileDataOf(p.doc, 0, {}, {&p.plz, nullptr});
    EXPECT_EQ(d.LawVersion, 5);
    EXPECT_EQ(d.Kind, TControlFileProjectKind::Residential);
    EXPECT_TRUE(d.ExistingBuilding);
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
    Energietraeger()[14].Bezeichung = Q("sonstiger Brennstoff");
    const TControlFileData lists = ControlFileDataOf(p.doc, 0, {}, {});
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
    EXPECT_FLOAT_EQ(float(c.Slots[0].NoKEVerbrauchG), ev.NoKEVerbrauchG[1]);
    EXPECT_FLOAT_EQ(float(c.Slots[0].KlimaF), ev.KlimaF[1]);
    EXPECT_TRUE(c.Slots[1].Etr.isEmpty());
    EXPECT_DOUBLE_EQ(c.EmisETR[1], 310);
    EXPECT_DOUBLE_EQ(c.fpETR[10], 1.8);
    EXPECT_DOUBLE_EQ(c.EmisETR[0], 0);
    EXPECT_FLOAT_EQ(float(c.EVK), p.doc.PResultsData[0].EVK);
    EXPECT_GT(c.EVK, 0);

    // The form draws the same periods.
    const TCertificatePageData page = CertificatePageDataOf(p.doc, 0, {});
    EXPECT_EQ(page.Consumption[0].EtrNr, 1);
    EXPECT_EQ(page.Consumption[0].VonDate, QDate(2021, 1, 1));
    EXPECT_DOUBLE_EQ(page.EVFaktor, p.doc.EVFaktor);
}

TEST(ControlFileDokument, WritesIntoTheTemporaryFolderAndReportsTheValidation)
{
    TProjekt p;
    // Without a schema of the authority the file is written and the line says it was not checked.
    TControlFileResult result = WriteControlFileOf(p.doc, 0, {}, {&p.plz, nullptr}, Q("noch nicht beantragt"));
    ASSERT_TRUE(result.Written) << p.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(p.File()));
    ASSERT_FALSE(p.lines.isEmpty());
    EXPECT_TRUE(p.lines.constLast().startsWith(Q("0 ")));
    EXPECT_TRUE(p.lines.constLast().contains(Q("Kontrolldatei GEG 2024"))) << p.lines.constLast().toStdString();

    // Against the test schema the consumption certificate of the project passes.
    TControlFileRequest r = ControlFileRequestOf(p.doc, Q("noch nicht beantragt"), true);
    EXPECT_EQ(r.FileName, p.File());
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
    EXPECT_EQ(daten.FirstChild(Q("Postleitzahl")).Text(), Q("101XX"));
    const TXmlReadNode carrier =
        daten.FirstChild(Q("Wohngebaeude")).FirstChild(Q("Verbrauchswerte")).FirstChild(Q("Energietraeger"));
    EXPECT_EQ(carrier.FirstChild(Q("Energietraeger-Verbrauch")).Text(), Q("Heizöl in kWh Heizwert"));
    EXPECT_EQ(carrier.FirstChild(Q("Emissionsfaktor")).Text(), Q("310"));

    // Without the schema address in the settings the earlier file goes and none is written.
    Settings().SetValue(eixEAWSchemaAdresse, QString());
    result = WriteControlFileOf(p.doc, 0, {}, {&p.plz, nullptr}, Q("noch nicht beantragt"));
    EXPECT_FALSE(result.Written);
    EXPECT_FALSE(QFile::exists(p.File()));
    EXPECT_EQ(p.lines.constLast(), Q("0 Die Adresse der Schemadateien ist in den Einstellungen nicht eingetragen."));
}

TEST(ControlFileDokument, EnvelopeFromTheCalculationRecordsAndTheWindowBuildUps)
{
    TProjekt p;
    ASSERT_TRUE(p.doc.PrjTabellen[0]);
    TMemTable& f = p.doc.PrjTabellen[0]->FAufbauTabelle;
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
    record(btTransparent, 0, 99999, "Fenster ohne Aufbau");
    record(btOpak, 1, 0, "Außenwand");
    p.doc.PResultsData[0].HTWaermebruecken = 48.6f;
    p.doc.PResultsData[0].AHuelle = 810;

    const TControlFileEnvelope env = ControlFileEnvelopeOf(p.doc, 0);
    ASSERT_EQ(env.Components.size(), 4);
    EXPECT_TRUE(env.Components[0].Transparent);
    EXPECT_FALSE(env.Components[0].RoofLight);
    EXPECT_TRUE(env.Components[1].RoofLight);
    EXPECT_FALSE(env.Components[2].RoofLight);
    EXPECT_FALSE(env.Components[3].Transparent);
    EXPECT_EQ(env.Components[3].Name, Q("Außenwand"));
    EXPECT_EQ(env.Components[3].Ori, 2);
    EXPECT_NEAR(env.HTWaermebruecken / env.AHuelle, 0.06, 1e-6);
}
