// The element "XVZ" of the room-simulation export: materials, constructions and windows of the
// variant, each entry its key as text followed by its children, numbers in the program's format.

#include "exchange/XvzExport.h"

#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/xml/XmlWriter.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

// Test data, invented: two materials in the catalogue, one construction used by an element and
// one used by none, one window build-up with two windows and a window without a build-up.
class XvzExport : public ::testing::Test {
protected:
    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    TMemTable katalog{Q("BSTLookup")};
    TXvzQuellen q;

    void SetUp() override
    {
        doc.NewProject();
        katalog.SetFields(ColumnListText(saKatalog, Q("Baustoff")));
        katalog.Open();
        Material(Q("{MW}"), Q("Mineralwolle <WLG 035>"), 0.035, 0);
        Material(Q("{KS}"), Q("Kalksandstein"), 0.99, 1.0);
        TPrjTables2& t = *doc.PrjTabellen[0];
        q.UsedBaustoffe = {Q("{MW}"), Q("{GIBTESNICHT}"), Q("{KS}")};
        q.Materials = &katalog;
        q.Aufbauten = &t.AufbauTabelle;
        q.Flaechen = &t.FlaechenTabelle;
        q.Fenster = &t.FensterTabelle;
        q.FAufbauten = &t.FAufbauTabelle;

        TLayerData homogen;
        homogen.Typ = ltHomogen;
        homogen.Dicke = 175;
        homogen.BSTData[0].GUID = Q("{KS}");
        TLayerData rippen;
        rippen.Typ = ltInhomogenSenkrecht;
        rippen.Dicke = 120.5f;
        rippen.Breite = 60;
        rippen.Abstand = 625;
        rippen.Versatz = 300;
        rippen.BSTData[0].GUID = Q("{MW}");
        rippen.BSTData[1].GUID = Q("{KS}");
        QString memo;
        LayersToJson({homogen, rippen}, 1, memo);
        Row(t.AufbauTabelle, {{"ID", 7}, {"Bauteilname", Q("Außenwand")}, {"Bauteiltyp", 1}, {"UWert", 0.2449}, {"BSTMemo", memo}});
        Row(t.AufbauTabelle, {{"ID", 8}, {"Bauteilname", Q("Unbenutzt")}, {"Bauteiltyp", 2}, {"UWert", 1.0}});
        // Still in the older ";"-separated layer form.
        Row(t.AufbauTabelle, {{"ID", 9}, {"Bauteilname", Q("Alt")}, {"Bauteiltyp", 3}, {"UWert", 0.5},
                              {"BSTMemo", Q("{KS};175;0;0;0")}});
        Row(t.FlaechenTabelle, {{"ID", 1}, {"Bauteilname", Q("Wand Süd")}, {"Flaeche", 20.0}, {"AufbauID", 7}});
        Row(t.FlaechenTabelle, {{"ID", 2}, {"Bauteilname", Q("Wand Nord")}, {"Flaeche", 20.0}, {"AufbauID", 9}});
        Row(t.FAufbauTabelle, {{"ID", 3}, {"Bauteilname", Q("3-fach")}, {"Ug", 0.6}, {"G", 0.5}, {"Uf", 1.3}, {"Psig", 0.04}, {"tD65", 0.7}});
        Row(t.FensterTabelle, {{"ID", 11}, {"Bauteilname", Q("Fenster 1")}, {"Flaeche", 2.0}, {"AufbauID", 3}});
        Row(t.FensterTabelle, {{"ID", 12}, {"Bauteilname", Q("Fenster 2")}, {"Flaeche", 2.0}, {"AufbauID", 3}});
        Row(t.FensterTabelle, {{"ID", 13}, {"Bauteilname", Q("Ohne Aufbau")}, {"Flaeche", 2.0}, {"AufbauID", 99}});
    }
    void Material(const QString& guid, const QString& name, double lambda, double c)
    {
        Row(katalog, {{"GUID", guid}, {"Baustoff", name}, {"Abkuerzung", Q("K")}, {"Waermeleitfaehigkeit", lambda},
                      {"Dichte", 30.0}, {"Waermekapazitaet", c}, {"Diffusion min.", 1.0}, {"Diffusion max.", 2.0}});
    }
    static void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        t.Append();
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromUtf8(field)).SetValue(value);
        t.Post();
    }
    QString Document()
    {
        TXmlWriter w;
        TXmlElement root = w.CreateRoot(Q("DIN18599Building"));
        root.AddElement(Q("Zone"));
        AppendXvzElement(root, q);
        return QString::fromUtf8(w.ToBytes());
    }
};

TEST_F(XvzExport, MaterialsInListOrderWithTheirFieldTextsAndTheHeatCapacityAtLeastOne)
{
    const QString xml = Document();
    // The document element's last child; entries hold their key, then their children.
    EXPECT_TRUE(xml.contains(Q("<Zone/>\n  <XVZ>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(Q("</XVZ>\n</DIN18599Building>")));
    EXPECT_TRUE(xml.contains(Q("<GUID>{MW}<Name>Mineralwolle &lt;WLG 035&gt;</Name><ShortName>K</ShortName>"
                                 "<lamda>0,035</lamda><UseR>FALSE</UseR><R/><rho>30</rho><c>1,00</c>"
                                 "<MueMin>1</MueMin><MueMax>2</MueMax></GUID>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(Q("<GUID>{KS}<Name>Kalksandstein</Name>")));
    EXPECT_LT(xml.indexOf(Q("<GUID>{MW}")), xml.indexOf(Q("<GUID>{KS}")));
    EXPECT_FALSE(xml.contains(Q("GIBTESNICHT")));
}

TEST_F(XvzExport, UsedConstructionsWithTheirLayersAndWindowsWithTheirBuildUp)
{
    const QString xml = Document();
    EXPECT_TRUE(xml.contains(Q("<ID>aufbau_7<Name>Außenwand</Name><Typ>1</Typ><U>0,24</U><Layers>"
                                 "<Layer><LayerType>0</LayerType><GUID1>{KS}</GUID1><Dicke>175,00</Dicke>"
                                 "<GUID2/><Breite/><Abstand/><Versatz/></Layer>"
                                 "<Layer><LayerType>2</LayerType><GUID1>{MW}</GUID1><Dicke>120,50</Dicke>"
                                 "<GUID2>{KS}</GUID2><Breite>60</Breite><Abstand>625</Abstand><Versatz>300</Versatz></Layer>"
                                 "</Layers></ID>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(Q("aufbau_8")));
    EXPECT_TRUE(xml.contains(Q("<ID>aufbau_9<Name>Alt</Name><Typ>3</Typ><U>0,50</U><Layers/></ID>")));
    // Two windows on one build-up: two entries of their own with equal values.
    for (const char* id : {"win_11<Name>Fenster 1</Name>", "win_12<Name>Fenster 2</Name>"})
        EXPECT_TRUE(xml.contains(Q("<ID>") + QString::fromUtf8(id) + Q("<Ug>0,60</Ug><Uf>1,30</Uf><Psig>0,04</Psig></ID>")))
            << id;
    EXPECT_FALSE(xml.contains(Q("win_13")));
}

}  // namespace
