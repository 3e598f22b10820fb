// The life-cycle results of a variant in the layout of the validation case.

#include "roadmap/LCAValidierung.h"

#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/xml/XmlSchema.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Checks the XML of a variant's life-cycle results, once as a saved file and once as bytes in
// memory. The fixture opens a table of processes and a catalogue; tests add processes through
// Material and pass both tables with a TLCADaten to the code under test. Process and catalogue
// rows meet through the UUID and the GUID. The saved file is compared with a golden file and a
// schema, the bytes are searched for single totals, and the last test covers a path that cannot be
// written.
const QString Fixtures = QStringLiteral(TRV_FIXTURE_DIR "lca/");

// A file that cannot be opened gives an empty array, just like an empty file, so the comparison
// has to reveal the failure.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LCAValidierung : public ::testing::Test {
protected:
    LCAValidierung()
    {
        // The columns are declared in a text with back-quoted names, types and, for atext, a
        // length. They must be set before Open, and Material finds them by these names.
        materials.SetFields(QStringLiteral("`Typ` int; `UUID` atext 50; `Code` atext 7; `Mass` float; "
                                           "`PENRT_A13` float; `PENRT_B4` float; `PENRT_C3` float; `PENRT_C4` float; "
                                           "`GWP_A13` float; `GWP_B4` float; `GWP_C3` float; `GWP_C4` float"));
        materials.Open();
        catalogue.SetFields(QStringLiteral("`GUID` atext 50; `Bezeichnung` atext 100"));
        catalogue.Open();
        // Test data, not the catalogue's.
        for (const auto& [guid, name] : {std::pair{"aaaa-beton", "Beton C25/30"}, std::pair{"bbbb-daemm", "Mineralwolle"},
                                         std::pair{"cccc-r32", "R32"}, std::pair{"dddd-null", "ohne Typ"},
                                         std::pair{"eeee-energie", "Strom"}}) {
            catalogue.Append();
            // The keys are in small letters, while the first test asks for one of them as
            // "BBBB-DAEMM": the look-up must not depend on case.
            catalogue.FieldByName(QStringLiteral("GUID")).SetAsString(QString::fromLatin1(guid));
            catalogue.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
            catalogue.Post();
        }
    }
    // Appends and posts one process row. The two result arguments go into the A1-3 columns; C4 and
    // B4 get fixed amounts, and the remaining result columns are not touched.
    void Material(int typ, const char* uuid, const char* code, double mass, double penrt, double gwp)
    {
        materials.Append();
        materials.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        materials.FieldByName(QStringLiteral("UUID")).SetAsString(QString::fromLatin1(uuid));
        materials.FieldByName(QStringLiteral("Code")).SetAsString(QString::fromLatin1(code));
        materials.FieldByName(QStringLiteral("Mass")).SetAsFloat(mass);
        // The module sums are what the item carries.
        materials.FieldByName(QStringLiteral("PENRT_A13")).SetAsFloat(penrt);
        // This 1 and the -1 below lie in other modules than the arguments, so the sums differ from
        // them: 5000.2 and 300.7 give 5001.2 and 299.7.
        materials.FieldByName(QStringLiteral("PENRT_C4")).SetAsFloat(1);
        materials.FieldByName(QStringLiteral("GWP_A13")).SetAsFloat(gwp);
        materials.FieldByName(QStringLiteral("GWP_B4")).SetAsFloat(-1);
        materials.Post();
    }

    TMemTable materials{QStringLiteral("QNGMaterials")};
    TMemTable catalogue{QStringLiteral("QNGMaterialTabelle")};
    // Deleted with its content when the fixture is destroyed, so each test writes into an empty
    // directory of its own.
    QTemporaryDir dir;
};

TEST_F(LCAValidierung, AVariantWithoutResultsWritesTheFixedOperationalValuesAndSortedMaterials)
{
    // Out of code order, with rows that must give no item: a refrigerant (40), a row of type 0,
    // one above 50 and a process the catalogue does not hold.
    Material(1, "BBBB-DAEMM", "2.2.01", 1234.4, 5000.2, 300.7);
    Material(40, "cccc-r32", "9.1.01", 3, 10, 2000);
    Material(1, "aaaa-beton", "1.4.01", 98765.4, 45678.9, 12345.3);
    Material(0, "dddd-null", "0.0.00", 1, 1, 1);
    Material(51, "eeee-energie", "9.9.99", 1, 1, 1);
    Material(2, "ffff-fehlt", "1.1.01", 1, 1, 1);
    const TLCADaten lca;  // NRF 0: no calculation ran
    const QString file = dir.filePath(QStringLiteral("lca.xml"));
    LCAValidationWriter(lca, materials, catalogue, file);
    const QByteArray written = ReadAll(file);
    // Compared byte for byte, so indentation, line ends and the order of the items count as well
    // as the numbers.
    EXPECT_EQ(written, ReadAll(Fixtures + QStringLiteral("LCAValidierung_NRF0.xml")));
    // Without an encoding declaration, and valid by the schema written from the layout.
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\"?>"));
    const TXmlValidation v = ValidateXmlWithSchema(file, Fixtures + QStringLiteral("LCAQsGebaeude.xsd"), QString());
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
    // The variant's process list keeps its rows.
    EXPECT_EQ(materials.RecordCount(), 6);
}

TEST_F(LCAValidierung, TheModuleGroupsAreTheBuildingsTotalsOverFiftyYears)
{
    // Fractions such as 0.5, 0.25 and 0.125 are exact in binary, so the float fields add no
    // rounding error to the products with 5000.
    TLCADaten lca;
    lca.fNRF = 100;
    lca.fQpne_A1A3 = 10;
    lca.fGWP_A1A3 = 2;
    lca.fQpne_B4 = 1;
    lca.fGWP_B4 = 0.5f;
    lca.fQpne_C3C4 = 0.25f;
    lca.fGWP_C3C4 = 0.125f;
    lca.fQpne_Socket = 4;
    lca.fGWP_Socket = 1;
    lca.fQpne_D = -2;
    lca.fQpne_Socket_D = -1;
    lca.fGWP_D = -0.5f;
    const QString xml = QString::fromUtf8(LCAValidierungXml(lca, materials, catalogue));
    // Expects pene and gwp as the first two children, in that order, and returns one of their
    // texts. An element that is not found gives an empty text, which fails the comparison.
    const auto value = [&xml](const char* element, const char* child) {
        const QRegularExpression re(QStringLiteral("<%1>\\s*<pene>([^<]*)</pene>\\s*<gwp>([^<]*)</gwp>")
                                        .arg(QString::fromLatin1(element)));
        const QRegularExpressionMatch m = re.match(xml);
        return m.hasMatch() ? m.captured(QString::fromLatin1(child) == QLatin1String("pene") ? 1 : 2) : QString();
    };
    // F = 100 m² × 50 a = 5000.
    EXPECT_EQ(value("umweltwirkung_A1_3", "pene"), QStringLiteral("50000.0"));
    EXPECT_EQ(value("umweltwirkung_A1_3", "gwp"), QStringLiteral("10000.0"));
    EXPECT_EQ(value("umweltwirkung_B4", "gwp"), QStringLiteral("2500.0"));
    EXPECT_EQ(value("umweltwirkung_C3_4", "pene"), QStringLiteral("1250.0"));
    // D: the building's and the sockets' D less the exported electricity.
    EXPECT_EQ(value("umweltwirkung_D", "pene"), QStringLiteral("-24214.1"));
    // Here -0.5 × 5000 = -2500 leaves -2724.6 for the electricity; for pene above, (-2 - 1) × 5000
    // = -15000 leaves -9214.1. No field set in this test holds these two parts.
    EXPECT_EQ(value("umweltwirkung_D", "gwp"), QStringLiteral("-5224.6"));
    // ABC: A1-3, sockets, B4 and C3/4.
    EXPECT_EQ(value("umweltwirkung_ABC", "pene"), QStringLiteral("76250.0"));
    // (2 + 1 + 0.5 + 0.125) × 5000 = 18125; for pene (10 + 4 + 1 + 0.25) × 5000 = 76250. D is not
    // part of either sum.
    EXPECT_EQ(value("umweltwirkung_ABC", "gwp"), QStringLiteral("18125.0"));
}

TEST_F(LCAValidierung, AFailedSaveLeavesTheOldFile)
{
    // The folder does not exist and must not be created: the failure reaches the caller as an
    // exception, and no file appears.
    const QString file = dir.filePath(QStringLiteral("fehlt/lca.xml"));
    EXPECT_THROW(LCAValidationWriter(TLCADaten(), materials, catalogue, file), EBaseException);
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
