/*
 * Tests how a component from the old table layout, with its layers in numbered columns, is
 * imported into the catalogue's component table. AppendOldRow writes a source row, ImportLast
 * passes it to ImportOldBauteil, and LayersOfLastComponent parses the layer text that the import
 * stored. These helpers work on the last row, so each test has to append, import and read in that
 * order. The replacement list and the scripted choice belong to the fixture, so a decision about
 * an unknown material carries over from one import to the next within a test.
 */
#include "exchange/OldBuildUp.h"

#include "CatalogueFixture.h"
#include "model/LayerText.h"

#include <QHash>

namespace {

// A table in the old construction layout of 16 numbered layers.
std::unique_ptr<TMemTable> OldLayoutTable()
{
    QString cols = QStringLiteral("`ID` int; `Name` atext 200; `Bauteilname` atext 200; `Kategorie` int; `Bauteiltyp` int; "
                                  "`UMemoUsed` bool; `Ai` float; `Aa` float; `UWert` float; `RWert pauschal` float; "
                                  "`kkorr` float; `RDIN` float");
    // Adds six columns per layer, for layer 3 A3, B3, D3, Di3, Wl3 and Ab3. One arg(i) is enough
    // because QString::arg replaces every occurrence of the lowest marker.
    for (int i = 1; i <= 16; ++i)
        cols += QStringLiteral("; `A%1` float; `B%1` atext 80; `D%1` float; `Di%1` float; `Wl%1` float; `Ab%1` atext 10")
                    .arg(i);
    auto t = std::make_unique<TMemTable>(QStringLiteral("Alt"));
    t->SetFields(ParseColumnList(cols));
    t->Open();
    return t;
}

// One numbered slot of the old row. An inhomogeneous layer takes several slots, one for each
// material, each with its own width a.
struct TOldLayer {
    const char* material;
    double d;  // cm
    double a;  // cm, 0 homogeneous
};

// Fills the slots from 1 upwards, so at most 16 layers can be given. The value 0.5 in Wl is the
// same for each layer, and the test of the unknown material expects it back in the catalogue.
void AppendOldRow(TMemTable& t, const QString& name, std::initializer_list<TOldLayer> layers, double u = 0.25)
{
    t.Append();
    t.FieldByName(QStringLiteral("Name")).SetAsString(name);
    // Differs from Name on purpose: the first test expects "Wand" and would show a mix-up of the
    // two columns.
    t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(name + QStringLiteral(" (alt)"));
    t.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
    t.FieldByName(QStringLiteral("UWert")).SetAsFloat(u);
    int i = 1;
    for (const TOldLayer& l : layers) {
        t.FieldByName(QStringLiteral("B%1").arg(i)).SetAsString(QString::fromUtf8(l.material));
        t.FieldByName(QStringLiteral("D%1").arg(i)).SetAsFloat(l.d);
        t.FieldByName(QStringLiteral("A%1").arg(i)).SetAsFloat(l.a);
        t.FieldByName(QStringLiteral("Wl%1").arg(i)).SetAsFloat(0.5);
        t.FieldByName(QStringLiteral("Ab%1").arg(i)).SetAsString(QStringLiteral("X%1").arg(i));
        ++i;
    }
    t.Post();
}

class TScriptedChoice : public IOldMaterialChoice {
public:
    // The tests use 1 to take the material over into the catalogue, 6 to use Replacement instead,
    // and 2 for a dialogue closed without a choice.
    int Answer = 1;
    QString Replacement;
    QStringList Asked;
    int Choose(const QString& name, QString& replacementGUID) override
    {
        // Each call is recorded, so a test can prove that a name was asked for once only.
        Asked << name;
        replacementGUID = Replacement;
        return Answer;
    }
};

class OldBuildUpTest : public CatalogueFixture {
protected:
    std::unique_ptr<TMemTable> source = OldLayoutTable();
    // Kept outside the single import, so that a later one finds the decisions already made.
    QStringList replaceList;
    TScriptedChoice choice;
    QHash<QString, QString> guidOf;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // Test data: invented materials.
        for (const char* m : {"Putz", "Mauerwerk", "Dämmung", "Holz"})
            guidOf.insert(QString::fromUtf8(m), AddMaterial(QString::fromUtf8(m), QString::fromUtf8(m).left(3)));
    }

    // Imports the source's last row into the catalogue's components and returns their row.
    void ImportLast()
    {
        // The import is given the table but no row, so the cursor has to stand on the row just
        // appended.
        source->Last();
        ImportOldBauteil(*data, *source, data->BauteilTabelle, false, replaceList, &choice);
    }

    // The memo holds one line per layer, each ended by a line break. Skipping empty parts drops
    // the piece after the last break, and an empty memo gives no layers.
    std::vector<TLayerData> LayersOfLastComponent()
    {
        data->BauteilTabelle.Last();
        std::vector<TLayerData> layers;
        const QString text = data->BauteilTabelle.FieldByName(QStringLiteral("BSTMemo")).AsString();
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // A fresh record for each line, so nothing of the previous layer remains in it.
            TLayerData l;
            LayersFromLegacyText(line, l);
            layers.push_back(l);
        }
        return layers;
    }
};

TEST_F(OldBuildUpTest, HomogeneousLayersBecomeTyp0LayersInMillimetres)
{
    AppendOldRow(*source, QStringLiteral("Wand"), {{"Putz", 1.0, 0}, {"Mauerwerk", 18, 0}, {"Putz", 1.5, 0}});
    ImportLast();
    const std::vector<TLayerData> layers = LayersOfLastComponent();
    ASSERT_EQ(layers.size(), 3u);
    // Centimetres times 10: 1.0, 18 and 1.5 become 10, 180 and 15.
    const float d[] = {10, 180, 15};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].Typ, ltHomogen);
        EXPECT_FLOAT_EQ(layers[i].Dicke, d[i]);
        // The source gives no widths here, and each layer gets 80 and 625; in the roof test below
        // the homogeneous layers get a Breite of 680 instead.
        EXPECT_EQ(layers[i].Breite, 80);
        EXPECT_EQ(layers[i].Abstand, 625);
        EXPECT_EQ(layers[i].Versatz, 0);
    }
    EXPECT_EQ(layers[1].BSTData[0].GUID, guidOf.value(QStringLiteral("Mauerwerk")));
    TMemTable& bt = data->BauteilTabelle;
    EXPECT_EQ(bt.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Wand"));
    EXPECT_TRUE(bt.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean());
    EXPECT_DOUBLE_EQ(bt.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.25);
    // The older line form with the decimal comma.
    EXPECT_TRUE(bt.FieldByName(QStringLiteral("BSTMemo")).AsString().startsWith(
        QStringLiteral("0;0;") + guidOf.value(QStringLiteral("Putz")) + QStringLiteral(";;10,0;80;625;0;\r\n")));
}

TEST_F(OldBuildUpTest, RafterRoofGivesOneInhomogeneousLayerWithTheInsulationFirst)
{
    // Has to be set before the import, which builds the name. The test above does not set it and
    // keeps the row's own name.
    Settings().SetValue(eixAutoname, true);
    AppendOldRow(*source, QStringLiteral("Dach"),
                 {{"Putz", 1.5, 0}, {"Dämmung", 20, 60.0}, {"Holz", 20, 8.0}, {"Putz", 1.5, 0}});
    ImportLast();
    const std::vector<TLayerData> layers = LayersOfLastComponent();
    // Four slots give three layers, since the two with a width are joined into one.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].Typ, ltHomogen);
    EXPECT_FLOAT_EQ(layers[0].Dicke, 15);
    EXPECT_EQ(layers[0].Breite, 680);  // round(H × 10) for the homogeneous slices
    // The joined layer has parts of 60 and 8 cm: their sum of 68 cm is the spacing of 680 mm, and
    // 8 cm is the width of 80 mm.
    EXPECT_EQ(layers[1].Typ, ltInhomogenSenkrecht);
    EXPECT_FLOAT_EQ(layers[1].Dicke, 200);
    EXPECT_EQ(layers[1].Abstand, 680);  // H = 68,0 cm
    EXPECT_EQ(layers[1].Breite, 80);    // the narrower part
    // Slot 0 holds the wide part and slot 1 the one whose width is in Breite; exchanged, the roof
    // would have 600 mm of wood and 80 mm of insulation.
    EXPECT_EQ(layers[1].BSTData[0].GUID, guidOf.value(QStringLiteral("Dämmung")));
    EXPECT_EQ(layers[1].BSTData[1].GUID, guidOf.value(QStringLiteral("Holz")));
    EXPECT_EQ(layers[2].Typ, ltHomogen);
    // The automatic name from the component type and the layers ("#.##" thicknesses in cm).
    const QString name = data->BauteilTabelle.FieldByName(QStringLiteral("Name")).AsString();
    // The thickness is in cm but the widths are in mm, with 600 = 680 - 80. "Däm" and "Hol" are
    // the three-letter abbreviations from SetUp.
    EXPECT_TRUE(name.contains(QStringLiteral("20 Däm (b=600) + Hol (b=80); "))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("1,5 Put; "))) << name.toStdString();
}

TEST_F(OldBuildUpTest, ThreeWidthsOrUnequalColumnsKeepOnlyTheUValue)
{
    struct Case {
        std::initializer_list<TOldLayer> layers;
        const char* message;
    };
    // The first case has three widths, 60, 8 and 4. The second has two, but with thicknesses of 20
    // and 18 cm.
    const Case cases[] = {
        {{{"Dämmung", 20, 60}, {"Holz", 20, 8}, {"Putz", 20, 4}}, "Es können nur homogene oder einfach inhomogene Bauteile"},
        {{{"Dämmung", 20, 60}, {"Holz", 18, 8}}, "Die Dicke der inhomogenen Schichten ist ungültig."},
    };
    for (const Case& c : cases) {
        // Each round expects exactly one question, so those of the round before must go.
        prompt.Clear();
        AppendOldRow(*source, QStringLiteral("Sonderbauteil"), c.layers, 0.3);
        ImportLast();
        TMemTable& bt = data->BauteilTabelle;
        bt.Last();
        EXPECT_TRUE(bt.FieldByName(QStringLiteral("BSTMemo")).AsString().isEmpty());
        // AppendOldRow sets this flag to true, so false shows that the import cleared it while the
        // U-value of 0.3 stayed.
        EXPECT_FALSE(bt.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean());
        EXPECT_DOUBLE_EQ(bt.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.3);
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_TRUE(prompt.Asked().first().text.contains(QString::fromUtf8(c.message))) << c.message;
    }
}

TEST_F(OldBuildUpTest, AnUnknownMaterialIsDecidedOnceAndTakenOverWithItsData)
{
    AppendOldRow(*source, QStringLiteral("Eins"), {{"Lehm=Stroh", 5, 0}});
    ImportLast();
    AppendOldRow(*source, QStringLiteral("Zwei"), {{"Lehm=Stroh", 7, 0}});
    ImportLast();
    // Two imports but one question: the second row uses the decision made for the first.
    EXPECT_EQ(choice.Asked, QStringList{QStringLiteral("Lehm=Stroh")});
    ASSERT_EQ(replaceList.size(), 1);
    // The entry has the form name=GUID, so an equals sign within the name would blur where the
    // name ends. The catalogue row keeps the full name.
    EXPECT_TRUE(replaceList.first().startsWith(QStringLiteral("LehmStroh={")));  // "=" of the name removed
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Lehm=Stroh")));
    EXPECT_TRUE(data->BSTTabelle.FieldByName(QStringLiteral("IsImported")).AsBoolean());
    EXPECT_DOUBLE_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat(), 0.5);
    const QString guid = data->BSTTabelle.FieldByName(QStringLiteral("GUID")).AsString();
    EXPECT_EQ(LayersOfLastComponent().at(0).BSTData[0].GUID, guid);
}

TEST_F(OldBuildUpTest, AReplacedMaterialRefersToTheChosenOneAndAnUndecidedOneToNone)
{
    choice.Answer = 6;
    choice.Replacement = guidOf.value(QStringLiteral("Mauerwerk"));
    AppendOldRow(*source, QStringLiteral("Ersetzt"), {{"Ziegel alt", 24, 0}});
    ImportLast();
    EXPECT_EQ(LayersOfLastComponent().at(0).BSTData[0].GUID, guidOf.value(QStringLiteral("Mauerwerk")));

    // Closed without a choice: the layer gets an empty material and the message names it,
    // instead of whatever the look-up stood on.
    choice.Answer = 2;
    // Leaves only the messages of the next import to be counted.
    messages.clear();
    AppendOldRow(*source, QStringLiteral("Offen"), {{"Putz", 1, 0}, {"Unbekannt", 10, 0}});
    ImportLast();
    const std::vector<TLayerData> layers = LayersOfLastComponent();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].BSTData[0].GUID, guidOf.value(QStringLiteral("Putz")));
    // The layer stays in its place with an empty GUID, so the thickness and order of the build-up
    // survive. The message counts layers from 1, hence "Schicht 2" for index 1.
    EXPECT_TRUE(layers[1].BSTData[0].GUID.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("\"Unbekannt\" der Schicht 2"))) << messages.first().toStdString();
    EXPECT_FALSE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Unbekannt")));
}

} // namespace
