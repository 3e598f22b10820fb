// Old project files opened through the real main window with the shipped catalogue.

#include "ProjektFensterSupport.h"

#include "exchange/LegacyContainer.h"
#include "model/LayerText.h"
#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Settings.h"

#include <QtEndian>

namespace {

class OldProjectInTheWindow : public TMainWindowCatalogueTest {
protected:
    void SetUp() override
    {
        TMainWindowCatalogueTest::SetUp();
        Settings().SetSwitchDebug(false);
    }
    static void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(OldProjectInTheWindow, AnOldProjectWithConstructionsOfTheOldLayoutOpensWithTheirLayers)
{
    // Test data: format 1500, one construction in the 16-column layout with one layer of 24 cm
    // without material (nothing to ask about).
    QByteArray ver(PackedPrjVerInfoSize, '\0');
    qToLittleEndian<qint32>(1500, ver.data() + 138);
    ver[142] = char(prjWG);
    QByteArray config(PackedOptionsSize, '\0');
    config[4] = 4;
    qToLittleEndian<qint32>(90200, config.data() + 26);
    const QString file = Root() + QStringLiteral("Altbau1500.prj");
    WriteFile(file, WriteTestLegacyContainer(
                        {{QStringLiteral("VER"), ver},
                         {QStringLiteral("CONFIG"), config},
                         {QStringLiteral("INI"), QByteArray("[VARIANTEN]\r\nStammdaten=0/Ist-Zustand\r\n")},
                         {QStringLiteral("PRJ"), QByteArray("\"ID\",\"IDCounter\"\r\n1,500\r\n")},
                         {QStringLiteral("VAR"), QByteArray("\"Nr\",\"Bezeichnung\"\r\n0,\"Ist-Zustand\"\r\n")},
                         {QStringLiteral("Z0"), QByteArray("\"ID\",\"Bezeichnung\"\r\n5,\"Wohnen\"\r\n")},
                         {QStringLiteral("A0"), QByteArray("\"ID\",\"Bauteilname\",\"UMemoUsed\",\"UWert\",\"D1\"\r\n"
                                                           "7,\"Wand\",True,0.4,24\r\n")}}));
    prompt.Answer(mrYes).Answer(mrNo);
    IMdiProjekt* project = main->OpenProjekt(file);
    ASSERT_NE(project, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    TMemTable& a = project->Dokument().PrjTabellen[0]->AufbauTabelle;
    ASSERT_TRUE(a.Locate(QStringLiteral("ID"), 7));
    const std::vector<TLayerData> layers = LayersFromJsonAll(a.FieldByName(QStringLiteral("BSTMemo")).AsString());
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_FLOAT_EQ(layers[0].Dicke, 240.0f);
}

}  // namespace
