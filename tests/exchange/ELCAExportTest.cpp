// The eLCA project file: a golden file of a small building validated against the test schema,
// the layer, sibling and air-layer components, the window and position quantities, the
// district-heat split, the attributes and the per-carrier final energies of the kernel.

#include "exchange/ELCAExport.h"

#include "envelope/BuildUpInputs.h"
#include "kernel/Objects.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlSchema.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Works for literals only, including adjacent ones that the compiler joins, as in the fixture
// paths below.
#define Q(text) QStringLiteral(text)

// Goes into the written file through q.Namensraum and into the test schema through Validate; both
// have to agree for the validation to succeed.
const QString kNs = Q("https://elca.test/ns");
const QString kSchema = Q("https://elca.test/docs/1.3/elca_export.xsd");

// An unreadable file gives an empty array, just like an empty one.
QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Appends one row and posts it. Fields that are not named keep what Append gives them, which the
// tests use on purpose, for instance for a window build-up without Uw.
void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [field, value] : values)
        t.FieldByName(QString::fromUtf8(field)).SetValue(value);
    t.Post();
}

// The materials of the catalogue, by GUID.
class TFakeMaterials : public IMaterialCatalogue {
public:
    // Entries have to be in upper case, because Locate converts the GUID it is asked for and not
    // the entries.
    QSet<QString> Known;
    bool Locate(const QString& guid) override { return Known.contains(guid.toUpper()); }
    TMaterialColumns Current() const override { return {}; }
};

// Test data throughout, invented: a wall of five layers, a roof in the older layer text, an
// unused construction, three window build-ups, five further positions and four carriers.
class ELCAExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    // Needs prompt to be constructed first, so the order of the two members matters.
    TPromptScope scope{&prompt};
    QStringList lines;
    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    // The names select the field lists in SetUp, so they have to be those of the reference schema.
    TMemTable typen{Q("BauteilTypTabelle")}, qng{Q("QNGMaterialTabelle")}, etr{Q("QNGETRTabelle")};
    TFakeMaterials materials;
    // Borrows pointers to the tables of doc, to the three tables above and to materials. They stay
    // valid because all of them are members of the same fixture.
    TELCAQuellen q;
    // Numbers the UUIDs in place of random ones, so that the output is the same in each run and
    // can be compared byte by byte.
    int uuids = 0;

    void SetUp() override
    {
        SetMOutSink([this](int, const QString& line) { lines << line; });
        doc.NewProject();
        TPrjTables2& t = *doc.PrjTabellen[0];
        // These three tables do not belong to the project document, so they get their fields here
        // before rows can be added.
        for (auto* table : {&typen, &qng, &etr}) {
            table->SetFields(ColumnListText(saReferenz, table->Name()));
            table->Open();
        }
        Row(typen, {{"Nr.", 1}, {"DIN276", 330}});
        Row(typen, {{"Nr.", 2}, {"DIN276", 999}});
        const struct {
            const char *guid, *name, *unit, *uuid;
        } datasets[] = {
            {"{Q-KS}", "Kalksandstein", "m³", "e-ks"},       {"{Q-PUTZ}", "Kalkputz", "m³", "e-putz"},
            {"{Q-MW}", "Mineralwolle", "m³", "e-mw"},         {"{Q-RAHMEN}", "Holzrahmen", "m²", "e-rahmen"},
            {"{Q-BESCHLAG}", "Beschlag", "Stück", "e-beschlag"}, {"{Q-DICHTUNG}", "Dichtung", "m", "e-dichtung"},
            {"{Q-GLAS}", "Glas", "kg", "e-glas"},             {"{Q-WP}", "Wärmepumpe", "Stück", "e-wp"},
            {"{Q-ROHR}", "Rohrleitung", "m³", "e-rohr"},      {"{Q-SONST}", "Sonstiges", "l", "e-sonst"},
        };
        // The units matter for the expected values: m³ appears as m3 and m² as m2 in the output,
        // while the data set in litres tests a unit that is not passed on as it is.
        for (const auto& d : datasets)
            Row(qng, {{"GUID", QString::fromUtf8(d.guid)}, {"Bezeichnung", QString::fromUtf8(d.name)},
                      {"Einheit", QString::fromUtf8(d.unit)}, {"eLCA_GUID", QString::fromUtf8(d.uuid)}});
        const struct {
            int id;
            const char *name, *uuid;
        } carriers[] = {{1, "Erdgas", "e-gas"},          {10, "Strom", "e-strom"},        {102, "FW KWK erneuerbar", "e-fw102"},
                        {103, "FW KWK fossil", "e-fw103"}, {108, "FW HW erneuerbar", "e-fw108"}, {109, "FW HW fossil", "e-fw109"}};
        // Four of the six are district-heat rows, a fossil and a renewable one for each kind of
        // plant; the split has to find their names and UUIDs here.
        for (const auto& c : carriers)
            Row(etr, {{"ID", c.id}, {"ETR", QString::fromUtf8(c.name)}, {"eLCAGUID", QString::fromUtf8(c.uuid)}});
        // {XX} is missing on purpose, see the layer fremd.
        materials.Known = {Q("{KS}"), Q("{MW}"), Q("{HOLZ}")};

        TLayerData ks;  // with a second data set: siblings
        ks.Dicke = 175;
        // Lower case here and in {q-putz} below, while the tables hold upper case: both lookups
        // have to ignore case.
        ks.BSTData[0].GUID = Q("{ks}");
        ks.BSTData[0].QNG_GUID1 = Q("{Q-KS}");
        ks.BSTData[0].QNG_ND1 = 80;
        ks.BSTData[0].QNG_GUID2 = Q("{q-putz}");
        ks.BSTData[0].QNG_ND2 = 40;
        // The share of the second data set; the first gets the rest, 1 - 0.3 = 0.7.
        ks.BSTData[0].QNG_Fract = 0.3f;
        TLayerData rippen;  // the rib has no data set: air in its place
        rippen.Typ = ltInhomogenSenkrecht;
        rippen.Dicke = 40;
        // The rib takes 60 / 625 = 0.096 of the area and the field between the ribs 0.904.
        rippen.Breite = 60;
        rippen.Abstand = 625;
        rippen.BSTData[0].GUID = Q("{MW}");
        rippen.BSTData[0].QNG_GUID1 = Q("{Q-MW}");
        rippen.BSTData[0].QNG_ND1 = 50;
        rippen.BSTData[1].GUID = Q("{HOLZ}");
        rippen.BSTData[1].QNG_ND1 = 60;
        TLayerData grenze;
        grenze.Typ = ltThermischeGrenze;
        TLayerData fremd;  // a material the catalogue does not hold
        fremd.Dicke = 10;
        fremd.BSTData[0].GUID = Q("{XX}");
        // A valid data set, so that the unknown material alone is the reason for leaving the layer
        // out.
        fremd.BSTData[0].QNG_GUID1 = Q("{Q-KS}");
        TLayerData putz;  // one data set only
        putz.Dicke = 15;
        putz.BSTData[0].GUID = Q("{KS}");
        putz.BSTData[0].QNG_GUID1 = Q("{Q-PUTZ}");
        putz.BSTData[0].QNG_ND1 = 40;
        QString memo;
        // The order in this list gives the layerPosition in the file: putz keeps position 4
        // although two layers before it produce nothing.
        LayersToJson({ks, rippen, grenze, fremd, putz}, 4, memo);
        // The two blanks before the JSON must not keep the layers from being read. The characters
        // < and > in the name test the escaping in the XML.
        Row(t.CalcAufbauTabelle, {{"ID", 7}, {"Bauteilname", Q("Außenwand <Süd>")}, {"Bauteiltyp", 1}, {"KG", 335},
                                  {"UWert", 0.2449}, {"BSTMemo", Q("  ") + memo}});
        // No area refers to ID 8, which is what makes this construction unused.
        Row(t.CalcAufbauTabelle, {{"ID", 8}, {"Bauteilname", Q("Unbenutzt")}, {"Bauteiltyp", 1}, {"UWert", 1.0}});
        Row(t.CalcAufbauTabelle, {{"ID", 9}, {"Bauteilname", Q("Dach")}, {"Bauteiltyp", 2}, {"KG", 363},
                                  {"UWert", 0.14}, {"BSTMemo", Q("{KS};175;0;0;0")}});
        // Both walls use construction 7 and are added up to one element: 20.0 + 12.5 = 32.5.
        Row(t.CalcFlaechenTabelle, {{"ID", 1}, {"Bauteilname", Q("Wand 1")}, {"Flaeche", 20.0}, {"Anetto", 20.0}, {"AufbauID", 7}});
        Row(t.CalcFlaechenTabelle, {{"ID", 2}, {"Bauteilname", Q("Wand 2")}, {"Flaeche", 12.5}, {"Anetto", 12.5}, {"AufbauID", 7}});
        Row(t.CalcFlaechenTabelle, {{"ID", 3}, {"Bauteilname", Q("Dach")}, {"Flaeche", 80.04}, {"Anetto", 80.04}, {"AufbauID", 9}});

        Row(t.CalcFAufbauTabelle, {{"ID", 3}, {"Bauteilname", Q("3-fach")}, {"G", 0.5}, {"tD65", 0.7}, {"Uw", 0.9}});
        // Uw is left out on purpose, so that the value has to come from a window.
        Row(t.CalcFAufbauTabelle, {{"ID", 4}, {"Bauteilname", Q("Ohne Uw")}, {"G", 0.5}, {"tD65", 0.7}});
        // No window refers to ID 6. Unlike an unused opaque construction, this build-up is still
        // written, with quantity 0.0.
        Row(t.CalcFAufbauTabelle, {{"ID", 6}, {"Bauteilname", Q("Ohne Fenster")}, {"G", 0.5}, {"tD65", 0.7}, {"Uw", 1.3}});
        // F1 counts twice through Faktor, so build-up 3 has 2 * 2.0 + 1 * 1.5 = 5.5 m² and three
        // windows.
        Row(t.CalcFensterTabelle, {{"ID", 11}, {"Bauteilname", Q("F1")}, {"Flaeche", 2.0}, {"Faktor", 2},
                                   {"Rahmenanteil", 30.0}, {"Uw", 1.1}, {"AufbauID", 3}});
        Row(t.CalcFensterTabelle, {{"ID", 12}, {"Bauteilname", Q("F2")}, {"Flaeche", 1.5}, {"Faktor", 1},
                                   {"Rahmenanteil", 40.0}, {"Uw", 1.2}, {"AufbauID", 3}});
        Row(t.CalcFensterTabelle, {{"ID", 13}, {"Bauteilname", Q("F3")}, {"Flaeche", 1.0}, {"Faktor", 1},
                                   {"Rahmenanteil", 100.0}, {"Uw", 1.4}, {"AufbauID", 4}});
        Row(t.CalcFensterTabelle, {{"ID", 14}, {"Bauteilname", Q("F4")}, {"Flaeche", 1.0}, {"Faktor", 1},
                                   {"Rahmenanteil", 10.0}, {"Uw", 2.8}, {"AufbauID", 4}});
        const struct {
            int aufbau;
            const char* guid;
            int typ;
            double faktor;
            int nd;
        } fpos[] = {{3, "{Q-RAHMEN}", 22, 1.0, 40}, {3, "{Q-RAHMEN}", 21, 0.5, 40}, {3, "{Q-BESCHLAG}", 23, 2.0, 30},
                    {3, "{Q-DICHTUNG}", 24, 3.0, 20}, {3, "{Q-GLAS}", 25, 10.0, 30},  {3, "{Q-SONST}", 26, 1.0, 30},
                    {3, "{GIBTESNICHT}", 22, 1.0, 30}, {6, "{Q-BESCHLAG}", 23, 2.0, 30}};
        // The number runs on through both position tables, so no ID occurs twice.
        int id = 1;
        for (const auto& p : fpos)
            Row(t.QNGFPositions, {{"ID", id++}, {"AufbauID", p.aufbau}, {"GUID", QString::fromUtf8(p.guid)},
                                  {"Typ", p.typ}, {"Faktor", p.faktor}, {"ND", p.nd}});
        const struct {
            const char *name, *guid;
            int typ;
            double faktor;
        } pos[] = {{"Wärmepumpe", "{Q-WP}", 33, 1.0},     {"Lüftungsgerät", "{Q-WP}", 39, 1.0},
                   {"Kältemittel", "{Q-WP}", 40, 1.0},    {"Aufzug", "{Q-WP}", 51, 1.0},
                   {"Heizleitungen", "{Q-ROHR}", 12, 0.25}, {"Fremd", "{GIBTESNICHT}", 12, 1.0},
                   {"Speicher", "{Q-SONST}", 50, 2.0}};
        // The heat pump, the ventilation unit, the refrigerant and the lift share one valid data
        // set. Where three of them are missing from the output, Typ is the reason and not the data
        // set; "Fremd" has an accepted Typ but an unknown data set.
        for (const auto& p : pos)
            Row(t.CalcQNGPositions, {{"ID", id++}, {"Bezeichnung", QString::fromUtf8(p.name)}, {"GUID", QString::fromUtf8(p.guid)},
                                     {"Typ", p.typ}, {"Faktor", p.faktor}, {"ND", 20}});

        // The & has to be escaped in the XML.
        q.Projektbezeichnung = Q("Neubau Lindenweg & Söhne");
        q.Gebaeudeteil = Q("Haus A");
        q.ProjektNr = Q("2026-17");
        q.Strasse = Q("Lindenweg 3");
        q.PLZ = Q("12345");
        q.Ort = Q("Musterstadt");
        q.BGF = 312.46;
        q.NF = 240.04;
        q.An = 200;
        q.Wohngebaeude = true;
        q.CWMode = 4;
        q.FWAnteil = {60, 0, 40, 0};
        // Each row holds the carrier, the total and then heating, hot water, lighting, ventilation
        // and cooling. Rows 1, 2 and 3 give 1 + 1 + 4 demands, as district heat is split into
        // four. Carrier 99 is not in the carrier table and the last row is next to nothing, so
        // neither is written.
        q.Endenergie = {{1, 10000, 8000, 2000, 0, 0, 0},
                        {10, 1500, 500, 0, 0, 300, 700},
                        {6, 5000, 4000, 1000, 0, 0, 0},
                        {99, 100, 100, 0, 0, 0, 0},
                        {10, 0.0005, 0.0005, 0, 0, 0, 0}};
        q.Aufbauten = &t.CalcAufbauTabelle;
        q.Flaechen = &t.CalcFlaechenTabelle;
        q.FAufbauten = &t.CalcFAufbauTabelle;
        q.Fenster = &t.CalcFensterTabelle;
        q.FPositionen = &t.QNGFPositions;
        q.Positionen = &t.CalcQNGPositions;
        q.BauteilTypen = &typen;
        q.QNGMaterialien = &qng;
        q.Energietraeger = &etr;
        q.Materialien = &materials;
        // The first call gives 00000001-ABCD-0000-0000-000000000000, the next one starts with
        // 00000002. The counter runs on over several writes within a test.
        q.NeueUuid = [this] { return QUuid(uint(++uuids), 0xabcd, 0, 0, 0, 0, 0, 0, 0, 0, 0); };
        q.Namensraum = kNs;
        q.Schemaadresse = kSchema;
    }
    // The sink refers to this fixture and has to be gone before the fixture is destroyed.
    void TearDown() override { SetMOutSink({}); }

    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Writes with the present state of q, so tests change q first and then call this. Each call
    // replaces the same file.
    TSafeXmlDocument Write()
    {
        ELCAProjectWriter(q, File("elca.xml"));
        return TSafeXmlDocument::ReadFile(File("elca.xml"));
    }
    TXmlValidation Validate(const QString& file)
    {
        QByteArray xsd = Bytes(Q(TRV_FIXTURE_DIR "exchange/eLCAProjekt.xsd.in"));
        // The schema in the fixtures is a template; its placeholder is filled in a copy in the
        // temporary folder.
        xsd.replace("@NS@", kNs.toUtf8());
        const QString schema = File("elca.xsd");
        QFile out(schema);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xsd);
        // Closing flushes the buffer; otherwise the validation could read an incomplete schema.
        out.close();
        return ValidateXmlWithSchema(file, schema, kNs);
    }
    // The final-energy demands as "name: heating water lighting ventilation cooling".
    static QStringList Demands(const TSafeXmlDocument& doc)
    {
        // Keeps the order of the file, so comparisons also check the sequence of the demands. A
        // variant without demands gives an empty list.
        QStringList out;
        TXmlReadNode d = doc.Root().FirstChild(Q("project")).FirstChild(Q("projectVariants")).FirstChild(Q("variant"));
        d = d.FirstChild(Q("finalEnergyDemands"));
        for (TXmlReadNode e = d.FirstChild(Q("finalEnergyDemand")); !e.IsNull(); e = e.NextSibling(Q("finalEnergyDemand"))) {
            QStringList values;
            for (const char* use : {"heating", "water", "lighting", "ventilation", "cooling"})
                values << e.FirstChild(QString::fromLatin1(use)).Text();
            out << e.Attribute(Q("processConfigName")) + Q(": ") + values.join(QLatin1Char(' '));
        }
        return out;
    }
};

TEST_F(ELCAExportTest, TheFileIsTheGoldenOneAndValid)
{
    // The answer has to be scripted before the export asks for the file name.
    prompt.AnswerFile(File("elca.xml"));
    EXPECT_EQ(ELCAExport(q, Q("/projekte/")), File("elca.xml"));
    ASSERT_EQ(prompt.FilesAsked().size(), 1);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Daten für eLCA als XML-Datei exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[0].filter, Q("XML-Export (*.xml)|*.xml"));
    EXPECT_EQ(prompt.FilesAsked()[0].folder, Q("/projekte/"));
    // No message follows the export.
    EXPECT_TRUE(prompt.Asked().isEmpty());
    // A byte comparison: a change to the test data in SetUp, to the number format or to the order
    // of elements also needs a new golden file. It holds because this test writes once, with the
    // UUID counter still at zero.
    EXPECT_EQ(Bytes(File("elca.xml")), Bytes(Q(TRV_FIXTURE_DIR "exchange/eLCAProjekt.xml")));
    const TXmlValidation v = Validate(File("elca.xml"));
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
}

TEST_F(ELCAExportTest, CancelWritesNothing)
{
    // An empty file name stands for a cancelled dialog.
    prompt.AnswerFile(QString());
    EXPECT_TRUE(ELCAExport(q, QString()).isEmpty());
    EXPECT_FALSE(QFile::exists(File("elca.xml")));
}

TEST_F(ELCAExportTest, LayerComponents)
{
    const TSafeXmlDocument doc = Write();
    TXmlReadNode element = doc.Root().FirstChild(Q("project")).FirstChild(Q("projectVariants")).FirstChild(Q("variant"));
    element = element.FirstChild(Q("elements")).FirstChild(Q("element"));
    ASSERT_FALSE(element.IsNull());
    // Not a value of the test data as it stands: the construction has KG 335 and its type has 330.
    // The roof further down does show its KG unchanged.
    EXPECT_EQ(element.Attribute(Q("din276Code")), Q("331"));
    EXPECT_EQ(element.Attribute(Q("quantity")), Q("32.5"));
    // The wall is the first element, so it takes the first UUID, without braces and in upper case.
    EXPECT_EQ(element.Attribute(Q("uuid")), Q("00000001-ABCD-0000-0000-000000000000"));
    // Without a name FirstChild and NextSibling step through children of either kind, which is
    // needed because siblings and single components alternate here.
    TXmlReadNode c = element.FirstChild(Q("components")).FirstChild();
    // Layer 0: siblings of the two data sets, shares 0.7 / 0.3.
    ASSERT_EQ(c.Name(), Q("siblings"));
    TXmlReadNode s = c.FirstChild(Q("component"));
    EXPECT_EQ(s.Attribute(Q("processConfigName")), Q("Kalksandstein"));
    EXPECT_EQ(s.Attribute(Q("layerAreaRatio")), Q("0.7000"));
    EXPECT_EQ(s.Attribute(Q("lifeTime")), Q("80"));
    // Millimetres become metres with four decimals: 175 gives 0.1750.
    EXPECT_EQ(s.Attribute(Q("layerSize")), Q("0.1750"));
    s = s.NextSibling(Q("component"));
    EXPECT_EQ(s.Attribute(Q("processConfigUuid")), Q("e-putz"));
    EXPECT_EQ(s.Attribute(Q("layerAreaRatio")), Q("0.3000"));
    EXPECT_EQ(s.Attribute(Q("lifeTime")), Q("40"));
    // Layer 1: field and rib, the rib as air; a 40 mm air layer is 0.040 m thick like any layer.
    c = c.NextSibling();
    ASSERT_EQ(c.Name(), Q("siblings"));
    s = c.FirstChild(Q("component"));
    EXPECT_EQ(s.Attribute(Q("processConfigName")), Q("Mineralwolle"));
    EXPECT_EQ(s.Attribute(Q("layerAreaRatio")), Q("0.9040"));
    EXPECT_EQ(s.Attribute(Q("layerPosition")), Q("1"));
    s = s.NextSibling(Q("component"));
    EXPECT_EQ(s.Attribute(Q("processConfigName")), Q("eLCA Luftschicht"));
    EXPECT_EQ(s.Attribute(Q("processConfigUuid")), Q("0aa285e8-56e9-4b8f-82b5-b264b02f287b"));
    EXPECT_EQ(s.Attribute(Q("layerAreaRatio")), Q("0.0960"));
    EXPECT_EQ(s.Attribute(Q("layerSize")), Q("0.0400"));
    // Not the rib's own 60 years; the value equals that of the field beside it.
    EXPECT_EQ(s.Attribute(Q("lifeTime")), Q("50"));
    // Layers 2 (boundary) and 3 (unknown material) give nothing; layer 4 one component.
    c = c.NextSibling();
    ASSERT_EQ(c.Name(), Q("component"));
    EXPECT_EQ(c.Attribute(Q("layerPosition")), Q("4"));
    EXPECT_EQ(c.Attribute(Q("layerAreaRatio")), Q("1.0000"));
    // Nothing follows the plaster, so the boundary and the unknown material have not slipped in
    // behind it.
    EXPECT_TRUE(c.NextSibling().IsNull());
    // The unused construction is left out; the roof keeps its cost group and has no components.
    element = element.NextSibling(Q("element"));
    EXPECT_EQ(element.FirstChild(Q("elementInfo")).FirstChild(Q("name")).Text(), Q("Dach"));
    EXPECT_EQ(element.Attribute(Q("din276Code")), Q("363"));
    // The older layer text names a material but no data set, so the element stays with an empty
    // list.
    EXPECT_TRUE(element.FirstChild(Q("components")).FirstChild().IsNull());
}

TEST_F(ELCAExportTest, WindowAndPositionQuantities)
{
    const TSafeXmlDocument doc = Write();
    TXmlReadNode variant = doc.Root().FirstChild(Q("project")).FirstChild(Q("projectVariants")).FirstChild(Q("variant"));
    // Each element becomes one line of name, cost group, quantity, unit, U-value and components,
    // so that a single list comparison covers them and shows a difference in readable form.
    QStringList got;
    for (TXmlReadNode e = variant.FirstChild(Q("elements")).FirstChild(Q("element")); !e.IsNull();
         e = e.NextSibling(Q("element"))) {
        QString line = e.FirstChild(Q("elementInfo")).FirstChild(Q("name")).Text() + Q(" ") +
                       e.Attribute(Q("din276Code")) + Q(" ") + e.Attribute(Q("quantity")) + Q(" ") + e.Attribute(Q("refUnit"));
        // Takes the first attribute as the U-value; elements without a numeric one, here the
        // positions, show a dash.
        const TXmlReadNode u = e.FirstChild(Q("attributes")).FirstChild(Q("attr")).FirstChild(Q("numericValue"));
        line += Q(" U=") + (u.IsNull() ? Q("-") : u.Text());
        // Visits only direct component children, so layers grouped as siblings are passed over,
        // and single layers are filtered out by isLayer.
        for (TXmlReadNode c = e.FirstChild(Q("components")).FirstChild(Q("component")); !c.IsNull();
             c = c.NextSibling(Q("component")))
            if (c.Attribute(Q("isLayer")) == Q("false"))
                line += Q(" | ") + c.Attribute(Q("processConfigName")) + Q(" ") + c.Attribute(Q("quantity")) + Q(" ") +
                        c.Attribute(Q("conversionInUnit")) + Q(" ") + c.Attribute(Q("lifeTime"));
        got << line;
    }
    // For "3-fach" the glazed area is 2.0 * 0.7 + 1.5 * 0.6 = 2.3 and the window area 2.0 + 1.5 =
    // 3.5, so the second frame row gives 0.5 * 3.5 = 1.75. Type 23 counts windows instead: 2.0 * 3
    // = 6.0. The row with the unknown data set and the one in litres are missing. "Ohne Uw" shows
    // 1.40 from F3, not a mean with the 2.8 of F4. "Speicher" has its data set in litres too, but
    // is written in pieces.
    const QStringList expected = {
        Q("Außenwand <Süd> 331 32.5 m2 U=0.24"),
        Q("Dach 363 80.0 m2 U=0.14"),
        // Type 22 takes the glazed area 2.3, another type the window area 3.5; the own Uw.
        Q("3-fach 334 5.5 m2 U=0.90 | Holzrahmen 2.3000 m2 40 | Holzrahmen 1.7500 m2 40 | Beschlag 6.0000 Stück 30"
          " | Dichtung 10.5000 m 20 | Glas 35.0000 kg 30"),
        // Without an own Uw: that of its first window.
        Q("Ohne Uw 334 2.0 m2 U=1.40"),
        Q("Ohne Fenster 334 0.0 m2 U=1.30 | Beschlag 0.0000 Stück 30"),
        Q("Wärmepumpe 421 1 Stück U=- | Wärmepumpe 1.0000 Stück 20"),
        Q("Heizleitungen 421 1 Stück U=- | Heizleitungen 0.2500 m3 20"),
        Q("Speicher 421 1 Stück U=- | Speicher 2.0000 Stück 20"),
    };
    EXPECT_EQ(got, expected);
}

TEST_F(ELCAExportTest, DistrictHeatIsSplitByTheShares)
{
    // The shares are in the order CHP fossil, CHP renewable, heating plant fossil, heating plant
    // renewable; demands holds the complete expected output.
    struct Case {
        std::array<double, 4> shares;
        int carrier;
        QStringList demands;
    };
    // With An = 200 the 4000 and 1000 used below become 20.0 and 5.0 per m². Shares that add up to
    // 100 split them over four demands whatever the carrier, so 60 % gives 12.0 and 3.0, and a
    // share of zero is still written. Shares of 50 + 40 are incomplete: then the whole amount goes
    // to the one row that belongs to carrier 6, 7, 8 or 9.
    const Case cases[] = {
        // 60 % from combined heat and power, 40 % from a heating plant.
        {{60, 0, 40, 0}, 6,
         {Q("FW KWK fossil: 12.0 3.0 0.0 0.0 0.0"), Q("FW KWK erneuerbar: 0.0 0.0 0.0 0.0 0.0"),
          Q("FW HW fossil: 8.0 2.0 0.0 0.0 0.0"), Q("FW HW erneuerbar: 0.0 0.0 0.0 0.0 0.0")}},
        {{50, 40, 0, 0}, 6, {Q("FW KWK fossil: 20.0 5.0 0.0 0.0 0.0")}},
        {{50, 40, 0, 0}, 7, {Q("FW KWK erneuerbar: 20.0 5.0 0.0 0.0 0.0")}},
        {{50, 40, 0, 0}, 8, {Q("FW HW fossil: 20.0 5.0 0.0 0.0 0.0")}},
        {{50, 40, 0, 0}, 9, {Q("FW HW erneuerbar: 20.0 5.0 0.0 0.0 0.0")}},
        // Within 0.1 of 100 counts as complete.
        {{50.05, 0, 0, 50}, 9, {Q("FW KWK fossil: 10.0 2.5 0.0 0.0 0.0"), Q("FW KWK erneuerbar: 0.0 0.0 0.0 0.0 0.0"),
                                Q("FW HW fossil: 0.0 0.0 0.0 0.0 0.0"), Q("FW HW erneuerbar: 10.0 2.5 0.0 0.0 0.0")}},
    };
    for (const Case& c : cases) {
        q.FWAnteil = c.shares;
        // Replaces the carriers from SetUp, so that the output holds nothing but district heat.
        q.Endenergie = {{c.carrier, 5000, 4000, 1000, 0, 0, 0}};
        EXPECT_EQ(Demands(Write()), c.demands) << c.carrier << " " << c.shares[0];
    }
    // Two district-heat carriers: four demands each.
    q.FWAnteil = {25, 25, 25, 25};
    q.Endenergie = {{6, 400, 400, 0, 0, 0, 0}, {8, 800, 800, 0, 0, 0, 0}};
    // The rows are not merged, although both are split into the same four names.
    EXPECT_EQ(Demands(Write()).size(), 8);
}

TEST_F(ELCAExportTest, AttributesAndProjectKinds)
{
    // 0 stands for a value outside 1 to 4 and is expected to give the same text as 2.
    const struct {
        int cw;
        const char* bauweise;
    } weights[] = {{1, "mittel"}, {2, "leicht"}, {3, "mittel"}, {4, "schwer"}, {0, "leicht"}};
    for (const auto& w : weights) {
        q.CWMode = w.cw;
        const TSafeXmlDocument doc = Write();
        const TXmlReadNode attr = doc.Root().FirstChild(Q("project")).FirstChild(Q("attributes")).FirstChild(Q("attr"));
        EXPECT_EQ(attr.FirstChild(Q("textValue")).Text(), QString::fromUtf8(w.bauweise)) << w.cw;
        // The building kind is the second attribute, directly after the construction weight, so
        // the order in the file matters here.
        EXPECT_EQ(attr.NextSibling(Q("attr")).FirstChild(Q("textValue")).Text(), Q("Wohngebäude"));
    }
    q.Wohngebaeude = false;
    q.Nichtwohngebaeude = true;
    {
        const TSafeXmlDocument doc = Write();
        const TXmlReadNode attr = doc.Root().FirstChild(Q("project")).FirstChild(Q("attributes")).FirstChild(Q("attr"));
        EXPECT_EQ(attr.NextSibling(Q("attr")).FirstChild(Q("textValue")).Text(), Q("Nichtwohngebäude"));
        // The same six demands as for a residential building: gas, electricity and four for
        // district heat.
        EXPECT_EQ(Demands(doc).size(), 6);
    }
    // Another project kind writes no final energy.
    q.Nichtwohngebaeude = false;
    // Both flags are false now, which is what makes it another kind of project.
    EXPECT_TRUE(Demands(Write()).isEmpty());
}

TEST_F(ELCAExportTest, AZeroReferenceAreaWritesZeroWithAWarning)
{
    // An is the divisor of each demand: 8000 / 0 would give inf and 0 / 0 nan.
    q.An = 0;
    const TSafeXmlDocument doc = Write();
    EXPECT_EQ(Demands(doc).first(), Q("Erdgas: 0.0 0.0 0.0 0.0 0.0"));
    // Searches the whole file as text, so no name in the test data may contain these letters in
    // lower case.
    EXPECT_EQ(Bytes(File("elca.xml")).count("nan") + Bytes(File("elca.xml")).count("inf"), 0);
    // One warning for the file, although several carriers are affected.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(Q("WARNUNG: eLCA-Export:"))) << lines[0].toStdString();
}

TEST(ELCAEndenergien, ResidentialAddsTheAuxiliaryEnergyAndHasNoLighting)
{
    k18599::DIN18599Building b;
    // Gives each line the same parts, so that differences in the results come from the building
    // kind or the total alone. The list owns the line; the pointer is used only to fill it.
    auto line = [](k18599::OwnedList<k18599::GEGCarrierLine>& lines, const char* id, float total) {
        k18599::GEGCarrierLine* l = lines.Add(std::make_unique<k18599::GEGCarrierLine>());
        l->SetCarrierID(id);
        l->SetTotal(total);
        l->SetHeating(100);
        l->SetDHW(50);
        l->SetLighting(30);
        l->SetVentilation(20);
        l->SetCooling(10);
        l->SetAuxHeating(5);
        l->SetAuxDHW(4);
        l->SetAuxVentilation(3);
        l->SetAuxCooling(2);
    };
    line(b.GetResultsGEG().GetResidential().CarrierLines(), "Gas", 219);
    // Its parts are as large as those of "Gas"; only the tiny total makes the line drop out.
    line(b.GetResultsGEG().GetResidential().CarrierLines(), "Leer", 0.001f);
    line(b.GetResultsGEG().GetNonResidential().CarrierLines(), "Strom", 210);
    // "Leer" would come out as 10, so it could not be mistaken for the gas line if it were kept.
    const auto number = [](const QString& id) { return id == Q("Gas") ? 1 : 10; };

    const std::vector<TELCAEndenergie> wg = ELCAEndenergien(b, true, number);
    ASSERT_EQ(wg.size(), 1u);
    EXPECT_EQ(wg[0].Energietraeger, 1);
    // Heating 100 + 5, hot water 50 + 4 and cooling 10 + 2 include their auxiliary energy.
    // Ventilation stays at 20 without its 3, and the 30 for lighting are dropped.
    EXPECT_DOUBLE_EQ(wg[0].Heizung, 105);
    EXPECT_DOUBLE_EQ(wg[0].Warmwasser, 54);
    EXPECT_DOUBLE_EQ(wg[0].Beleuchtung, 0);
    EXPECT_DOUBLE_EQ(wg[0].Lueftung, 20);
    EXPECT_DOUBLE_EQ(wg[0].Kuehlung, 12);

    const std::vector<TELCAEndenergie> nwg = ELCAEndenergien(b, false, number);
    ASSERT_EQ(nwg.size(), 1u);
    EXPECT_EQ(nwg[0].Energietraeger, 10);
    // The non-residential values are taken as they are: no auxiliary energy is added, and lighting
    // is kept.
    EXPECT_DOUBLE_EQ(nwg[0].Heizung, 100);
    EXPECT_DOUBLE_EQ(nwg[0].Beleuchtung, 30);
    EXPECT_DOUBLE_EQ(nwg[0].Kuehlung, 10);
}

// Opt-in: with the tool's own schema at hand, TRV_ELCA_SCHEMA names the file and
// TRV_ELCA_NAMESPACE its namespace.
TEST_F(ELCAExportTest, TheFileIsValidAgainstTheToolsSchema)
{
    const QString schema = qEnvironmentVariable("TRV_ELCA_SCHEMA");
    // Without the variable the test is reported as skipped, not as failed.
    if (schema.isEmpty())
        GTEST_SKIP() << "TRV_ELCA_SCHEMA names no schema file";
    // Has to be set before writing, as the namespace becomes part of the file. Without the
    // variable the test namespace is used.
    q.Namensraum = qEnvironmentVariable("TRV_ELCA_NAMESPACE", kNs);
    ELCAProjectWriter(q, File("elca.xml"));
    const TXmlValidation v = ValidateXmlWithSchema(File("elca.xml"), schema, q.Namensraum);
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
}

}  // namespace
