// The material module of the thermal-bridge product: the catalogue's rows as "Material"
// entries with the product's hatch codes, bounded values and the point as separator.

#include "exchange/MaterialXml.h"

#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// As a macro it accepts string literals only, including adjacent ones that the compiler joins, as
// in the golden file's path.
#define Q(text) QStringLiteral(text)

// Test data, invented.
class MaterialXml : public ::testing::Test {
protected:
    TMemTable katalog{Q("BSTTabelle")};

    void SetUp() override
    {
        katalog.SetFields(ColumnListText(saKatalog, Q("Baustoff")));
        katalog.Open();
        // The name holds an ampersand, which XML text cannot carry unescaped.
        Row({{"GUID", Q("{1A2B3C4D-5E6F-7A8B-9C0D-E1F2A3B4C5D6}")}, {"Baustoff", Q("Mineralwolle & Co")},
             {"Schraffur", 1}, {"Waermeleitfaehigkeit", 0.035}, {"Dichte", 30.0}, {"Waermekapazitaet", 1.03},
             {"Diffusion min.", 1}, {"Diffusion max.", 2}});
        // Capacity 0, µ 50 / 0, a hatch the product does not know.
        Row({{"GUID", Q("{aaaabbbb-cccc-dddd-eeee-ffff00001111}")}, {"Baustoff", Q("Beton")}, {"Schraffur", 12},
             {"Waermeleitfaehigkeit", 2.0}, {"Dichte", 2400.0}, {"Waermekapazitaet", 0.0}, {"Diffusion min.", 50},
             {"Diffusion max.", 0}});
        // Left out: by resistance, by a constant sd, transparent insulation.
        Row({{"GUID", Q("{R}")}, {"Baustoff", Q("Luftschicht")}, {"LAM verwenden", true}});
        Row({{"GUID", Q("{SD}")}, {"Baustoff", Q("Folie")}, {"Sd verwenden", true}});
        Row({{"GUID", Q("{TWD}")}, {"Baustoff", Q("TWD")}, {"TWD", true}});
    }
    // Appends and posts one row; columns are found by name, and those not listed keep what Append
    // gave them.
    void Row(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        katalog.Append();
        for (const auto& [field, value] : values)
            katalog.FieldByName(QString::fromUtf8(field)).SetValue(value);
        katalog.Post();
    }
};

TEST_F(MaterialXml, TheModuleMatchesItsGoldenFile)
{
    QFile golden(Q(TRV_FIXTURE_DIR "exchange/MaterialModule.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // One comparison covers all five rows, the omitted ones included. The file is opened without
    // text mode, so its line ends count too.
    EXPECT_EQ(QString::fromUtf8(MaterialModuleXML(katalog)).toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
}

TEST(MaterialXmlCodes, HatchCodesAndExternalIds)
{
    // The index is the catalogue's hatch number: 1 gives 10, 4 gives 1, and 0 and 6 to 8 give 0.
    const int expected[] = {0, 10, 8, 9, 1, 2, 0, 0, 0};
    for (int s = 0; s <= 8; ++s)
        EXPECT_EQ(OstravinHatchId(s), expected[s]) << s;
    // -1 and 9 lie just outside the table; 12 is the hatch of the concrete row in SetUp.
    for (int s : {-1, 9, 12})
        EXPECT_EQ(OstravinHatchId(s), 0) << s;
    // Braces and hyphens go and the letter case stays, so 38 characters become 32.
    EXPECT_EQ(OstravinExternalId(Q("{1A2B3C4D-5E6F-7A8B-9C0D-E1F2A3B4C5D6}")), Q("1A2B3C4D5E6F7A8B9C0DE1F2A3B4C5D6"));
    EXPECT_EQ(OstravinExternalId(Q("{aaaabbbb-cccc-dddd-eeee-ffff00001111}")), Q("aaaabbbbccccddddeeeeffff00001111"));
}

TEST_F(MaterialXml, TheCommandWritesTheChosenFileAndNothingOnCancel)
{
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    // Declared after the prompt it points to, so it is destroyed first.
    TPromptScope scope{&prompt};
    const QString file = dir.filePath(Q("baustoffe.xml"));
    // The answers are used in order: the empty name cancels the first export, the second gets the
    // file.
    prompt.AnswerFile(QString()).AnswerFile(file);
    EXPECT_FALSE(ExportMaterialModuleXML(katalog));
    // Must stand before the second export, which creates the file.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(ExportMaterialModuleXML(katalog));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Ties the written bytes to the function that the golden file checks.
    EXPECT_EQ(f.readAll(), MaterialModuleXML(katalog));
    // The cancelled dialogue counts as asked too; ASSERT guards the indexing below.
    ASSERT_EQ(prompt.FilesAsked().size(), 2);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Baustoff-Datenbank als XML-Datei für Ostravin3 exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[0].filter, Q("XML-Export (*.xml)|*.xml"));
}

}  // namespace
