// Opt-in check of the golden control files against the registry authority's own schemas, for a
// machine where the user has put them into the user schema folder. Not part of the normal test
// run: the schemas are published by the authority and never shipped or reproduced here.
//
// Configure with -DTRV_AUTHORITY_SCHEMA_TESTS=ON and give the authority's schema folder address
// (the namespace base) in TRV_EAW_SCHEMA_URI. A missing schema or address skips its case.

#include "certificate/ControlFile.h"
#include "platform/xml/XmlSchema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kTestFolder = QStringLiteral("https://schema.example.test/schema/");

struct TGolden {
    const char* file;
    int lawVersion;
};

class AuthoritySchema : public ::testing::TestWithParam<TGolden> {};

}  // namespace

TEST_P(AuthoritySchema, GoldenFileIsValid)
{
    const TGolden golden = GetParam();
    const TControlFileEdition edition = *ControlFileEditionFor(golden.lawVersion);
    const QString schema = FindSchemaFile(edition.SchemaFile);
    if (schema.isEmpty())
        GTEST_SKIP() << "schema not in the schema folders: " << edition.SchemaFile.toStdString();
    const QString uri = qEnvironmentVariable("TRV_EAW_SCHEMA_URI");
    if (uri.trimmed().isEmpty())
        GTEST_SKIP() << "TRV_EAW_SCHEMA_URI is not set";

    QFile in(QStringLiteral(TRV_FIXTURE_DIR "certificate/") + QString::fromLatin1(golden.file));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << golden.file;
    QByteArray bytes = in.readAll();
    // The golden files name the test namespace; the authority's schema wants its own.
    bytes.replace(ControlFileNamespace(kTestFolder, edition).toUtf8(), ControlFileNamespace(uri, edition).toUtf8());
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kControlFileName));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const TXmlValidation v = ValidateXmlWithSchema(file, schema, ControlFileNamespace(uri, edition));
    EXPECT_EQ(v.Result, TXmlValidity::Valid) << v.Reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ControlFile, AuthoritySchema,
                         ::testing::Values(TGolden{"Kontrolldatei-WG-Verbrauch-GEG-2024.xml", 6},
                                           TGolden{"Kontrolldatei-NWG-Verbrauch-GEG-2023.xml", 4},
                                           TGolden{"Kontrolldatei-WG-Bedarf-GEG-2024.xml", 6},
                                           TGolden{"Kontrolldatei-WG-Bedarf-Aenderung-GEG-2023.xml", 4},
                                           TGolden{"Kontrolldatei-WG-Bedarf-GEG-2020.xml", 3},
                                           TGolden{"Kontrolldatei-NWG-Bedarf-GEG-2024.xml", 6},
                                           TGolden{"Kontrolldatei-NWG-Bedarf-Aenderung-GEG-2023.xml", 4}));
