/*
 * Checks the project options record and its two stored forms: the "Options.xml" text, which is
 * written and read, and the packed 50-byte record, which is unpacked. Geg2024Record supplies a
 * filled record, WriteOptionsXml turns it into XML, and either the helper Elements or
 * ReadOptionsXml takes that XML apart again. Both readers report unusable input as EFileError, and
 * the XML reader has to leave the caller's record as it was. The law texts that follow from
 * GEGMode and the coded number of the saving program are tested here too.
 */
#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "platform/os/Errors.h"

#include <QMap>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

TEST(Optionen, NewRecordHasTheProjectDefaults)
{
    const TOptions o;
    EXPECT_EQ(o.SyncMode, 2);
    EXPECT_EQ(o.GEGMode, 6);
    EXPECT_EQ(o.FreeVersion, 0);
    EXPECT_EQ(o.GEGGebaeudeType, 0);
    EXPECT_EQ(o.LastVersionSave, 0);
    EXPECT_FALSE(o.QNG_LCA);
    EXPECT_FALSE(o.Aenderung);
    EXPECT_FALSE(o.Anbau);
    EXPECT_TRUE(o.soWS2013);

    const TLawTexts fresh = NewWindowLawTexts();
    EXPECT_EQ(fresh.strLawVersion, QStringLiteral("GModG 2026"));
    EXPECT_EQ(fresh.strLawVersionShort, QStringLiteral("GModG"));
    EXPECT_EQ(fresh.strLawVersionLong, QStringLiteral("Gebäudemodernisierungsgesetz (GModG 2026)"));
    EXPECT_EQ(fresh.strLawDate, QStringLiteral("27. Juli 2026"));
}

TEST(Optionen, LawTableGivesTheTextsOfEachVersion)
{
    struct Row { int mode; const char* version; const char* shortText; const char* longText; const char* date; };
    const Row rows[] = {
        {3, "GEG 2020", "GEG", "Gebäudeenergiegesetz (GEG 2020)", "1. November 2020"},
        {4, "GEG 2023", "GEG", "Gebäudeenergiegesetz (GEG 2023)", "1. Januar 2023"},
        {5, "GEG 2024", "GEG", "Gebäudeenergiegesetz (GEG 2024)", "1. Januar 2024"},
        {6, "GModG 2026", "GModG", "Gebäudemodernisierungsgesetz (GModG 2026)", "29. Juli 2026"},
        {7, "GModG 2027", "GModG", "Gebäudemodernisierungsgesetz (GModG 2027)", "1. Januar 2027"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        const auto texts = LawTextsOf(r.mode);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->strLawVersion, QString::fromUtf8(r.version));
        EXPECT_EQ(texts->strLawVersionShort, QString::fromUtf8(r.shortText));
        EXPECT_EQ(texts->strLawVersionLong, QString::fromUtf8(r.longText));
        EXPECT_EQ(texts->strLawDate, QString::fromUtf8(r.date));
    }
    // Law texts exist for modes 3 to 7. Values on either side, up to the largest a byte can hold,
    // give an empty optional, so callers have to test the result before they use it.
    for (int mode : {0, 1, 2, 8, 255})
        EXPECT_FALSE(LawTextsOf(mode).has_value()) << mode;
}

TEST(Optionen, VersionNumberOfTheSavingProgram)
{
    // Two decimal digits each are kept for the second and third part: 27 * 10000 + 1 * 100 + 3 =
    // 270103. Going back, 261205 splits into 26, 12 and 5, without leading zeros.
    EXPECT_EQ(LastVersionSaveOf(27, 1, 3), 270103);
    EXPECT_EQ(LastVersionSaveText(270103), QStringLiteral("27.1.3"));
    EXPECT_EQ(LastVersionSaveText(261205), QStringLiteral("26.12.5"));
}

namespace {

// Sets the 17 fields that "Options.xml" carries besides the six deprecated ones. The deprecated
// fields stay untouched, so a test that needs old values adds them itself. A newly carried field
// belongs here too, or the round trip would compare nothing but its default.
TOptions Geg2024Record()
{
    TOptions o;
    o.SyncMode = 3;
    o.GEGMode = 5;
    o.FreeVersion = 1;
    o.AMode = 7;
    o.CWMode = -2;
    o.GEGGebaeudeType = 2;
    o.LastVersionSave = 270103;
    o.Wohngeb = true;
    o.EAWBedarf = true;
    o.EAWVerbrauch = true;
    o.NWGVereinfacht = true;
    o.QNG_LCA = true;
    o.KfW_EE = true;
    o.Aenderung = true;
    o.HeizungNeu = true;
    o.EEAusnahme = true;
    o.Anbau = true;
    return o;
}

// Expects a flat document: readElementText reports an error on a nested element, which the last
// check then shows. The map sorts its keys, so the order in the document is available only through
// the optional list.
QMap<QString, QString> Elements(const QByteArray& xml, QStringList* order = nullptr)
{
    QMap<QString, QString> result;
    QXmlStreamReader reader(xml);
    EXPECT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1String("Options"));
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (order)
            order->append(name);
        result.insert(name, reader.readElementText());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return result;
}

} // namespace

TEST(Optionen, XmlWritesEveryElementInOrderWithNeutralDeprecatedValues)
{
    TOptions o = Geg2024Record();
    // Deprecated values of an old file are not written back.
    o.VModeDeprecated = 3;
    o.FModeDeprecated = 2;
    o.GWBerDeprecated = true;
    o.PerimeterDeprecated = true;
    o.KfWModusNWGDeprecated = true;
    o.UseFxDeprecated = true;

    const QByteArray xml = WriteOptionsXml(o);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"")) << xml.left(40).toStdString();
    QStringList order;
    const auto e = Elements(xml, &order);
    // The list is compared as a whole, so a missing, additional or moved element fails just as a
    // renamed one does.
    EXPECT_EQ(order, (QStringList{"SyncMode", "GEGMode", "VolumeMode", "AnMode", "CwMode", "GEGBuildingType",
                                  "FreeVersion", "FMode", "LastVersionSave", "CalculationWithGroundWater",
                                  "HasPerimeter", "ResidentialBuilding", "KfWModusNWG", "EAWBedarf", "EAWVerbrauch",
                                  "EAWVereinfacht", "QNGLCA", "UseFx", "IsExistingBuilding", "HasNewHeating",
                                  "HasEEException", "IsBuildingExtension", "KfW_EE"}));
    EXPECT_EQ(e["GEGMode"], "5");
    EXPECT_EQ(e["VolumeMode"], "-1");
    EXPECT_EQ(e["FMode"], "0");
    EXPECT_EQ(e["CwMode"], "-2");
    EXPECT_EQ(e["LastVersionSave"], "270103");
    EXPECT_EQ(e["CalculationWithGroundWater"], "false");
    EXPECT_EQ(e["HasPerimeter"], "false");
    EXPECT_EQ(e["KfWModusNWG"], "false");
    EXPECT_EQ(e["UseFx"], "false");
    EXPECT_EQ(e["ResidentialBuilding"], "true");
}

TEST(Optionen, XmlRoundTripKeepsEveryCarriedFieldAndLeavesTheOthers)
{
    const TOptions written = Geg2024Record();

    // The target has values of its own in the fields "Options.xml" does not carry.
    TOptions read;
    // These six fields have no element in the XML. They are set here so that a reader which reset
    // the whole record before filling it would be noticed.
    read.LwBer = true;
    read.soWS2013 = false;
    read.DIN18599_2011 = true;
    read.THPBer = true;
    read.OldWBSubAf = true;
    read.OldEnEV3311 = true;
    ReadOptionsXml(WriteOptionsXml(written), read);

    TOptions expected = written;
    // The neutral values the writer puts out, -1 and 0, are what comes back for the two deprecated
    // numbers.
    expected.VModeDeprecated = -1;
    expected.FModeDeprecated = 0;
    expected.LwBer = true;
    expected.soWS2013 = false;
    expected.DIN18599_2011 = true;
    expected.THPBer = true;
    expected.OldWBSubAf = true;
    expected.OldEnEV3311 = true;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(LawTextsOf(read.GEGMode)->strLawVersion, QStringLiteral("GEG 2024"));
}

TEST(Optionen, XmlReaderKeepsMissingElementsAndReadsDeprecatedOnes)
{
    // Shows what the reader tolerates: "TRUE" and "1" both count as true, an unknown element is
    // skipped together with its children, and an explicit false overwrites a true that was in the
    // record before.
    const QByteArray xml = "<?xml version=\"1.0\"?>\n"
                           "<Options><GEGMode>3</GEGMode><VolumeMode>2</VolumeMode><FMode>3</FMode>"
                           "<UseFx>TRUE</UseFx><HasPerimeter>1</HasPerimeter><Unknown><x/></Unknown>"
                           "<KfWModusNWG>false</KfWModusNWG></Options>";
    TOptions o;
    o.SyncMode = 1;
    o.KfWModusNWGDeprecated = true;
    ReadOptionsXml(xml, o);
    EXPECT_EQ(o.GEGMode, 3);
    EXPECT_EQ(o.VModeDeprecated, 2);
    EXPECT_EQ(o.FModeDeprecated, 3);
    EXPECT_TRUE(o.UseFxDeprecated);
    EXPECT_TRUE(o.PerimeterDeprecated);
    EXPECT_FALSE(o.KfWModusNWGDeprecated);
    EXPECT_EQ(o.SyncMode, 1); // not in the document
}

TEST(Optionen, XmlReaderRefusesDamagedDocumentsAndLeavesTheRecord)
{
    // In order: empty input, a wrong root, a missing end tag, a word for a number, 256 for a byte,
    // -129 for a signed byte, a number beyond 32 bits, a word that is no truth value, and a nested
    // element. The last one follows a valid SyncMode of 3, so a reader that stored values while
    // still parsing would leave 3 behind.
    const char* damaged[] = {
        "",
        "<Optionen><GEGMode>5</GEGMode></Optionen>",
        "<Options><GEGMode>5</GEGMode>",
        "<Options><GEGMode>fünf</GEGMode></Options>",
        "<Options><GEGMode>256</GEGMode></Options>",
        "<Options><FreeVersion>-129</FreeVersion></Options>",
        "<Options><SyncMode>3000000000</SyncMode></Options>",
        "<Options><QNGLCA>ja</QNGLCA></Options>",
        "<Options><SyncMode>3</SyncMode><GEGMode><b>5</b></GEGMode></Options>",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TOptions o;
        EXPECT_THROW(ReadOptionsXml(QByteArray(text), o), EFileError);
        EXPECT_EQ(o, TOptions());
    }
}

TEST(Optionen, PackedRecordUnpacksFromItsByteLayout)
{
    QByteArray packed(PackedOptionsSize, '\0');
    // Writes the lowest byte first, whatever the byte order of the machine, and byte by byte
    // because offsets such as 6 and 10 are not aligned for an int.
    auto putInt = [&packed](int offset, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            packed[offset + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    // The numbers fill bytes 0 to 29, with two single bytes at 4 and 5; the remaining 20 bytes, 30
    // to 49, are one flag each.
    putInt(0, 3);
    packed[4] = 5;
    packed[5] = static_cast<char>(-1);
    putInt(6, 2);
    putInt(10, 11);
    putInt(14, -4);
    putInt(18, 1);
    putInt(22, 3);
    putInt(26, 260512);
    const int trueFlags[] = {30, 34, 38, 42, 45, 49};
    for (int offset : trueFlags)
        packed[offset] = 1;
    packed[37] = static_cast<char>(0xFF); // any non-zero byte is true

    const TOptions o = UnpackOptions(packed);
    EXPECT_EQ(o.SyncMode, 3);
    EXPECT_EQ(o.GEGMode, 5);
    EXPECT_EQ(o.FreeVersion, -1);
    EXPECT_EQ(o.VModeDeprecated, 2);
    EXPECT_EQ(o.AMode, 11);
    EXPECT_EQ(o.CWMode, -4);
    EXPECT_EQ(o.GEGGebaeudeType, 1);
    EXPECT_EQ(o.FModeDeprecated, 3);
    EXPECT_EQ(o.LastVersionSave, 260512);
    EXPECT_TRUE(o.LwBer);
    // False flags between true ones are checked as well, since a reader shifted by one byte would
    // otherwise go unnoticed.
    EXPECT_FALSE(o.EAWBedarf);
    EXPECT_TRUE(o.Wohngeb);
    EXPECT_TRUE(o.NWGVereinfacht);
    EXPECT_TRUE(o.soWS2013);
    EXPECT_FALSE(o.QNG_LCA);
    EXPECT_TRUE(o.DIN18599_2011);
    EXPECT_FALSE(o.OldWBSubAf);
    EXPECT_TRUE(o.Aenderung);
    EXPECT_FALSE(o.HeizungNeu);
    EXPECT_FALSE(o.OldEnEV3311);
    EXPECT_TRUE(o.Anbau);

    // One byte short is already refused; nothing is filled in with defaults.
    EXPECT_THROW(UnpackOptions(packed.left(49)), EFileError);
}

// A short record names both sizes (the second number once went into the first's field width).
TEST(Optionen, ShortPackedRecordsNameTheirSizeAndTheSizeExpected)
{
    struct TCase {
        std::function<void()> unpack;
        const char* message;
    } cases[] = {
        {[] { UnpackOptions(QByteArray(3, '\0')); }, "Die Projektoptionen sind unvollständig (3 statt 50 Bytes)."},
        {[] { UnpackPrjVerInfo(QByteArray()); }, "Die Versionsangaben des Projekts sind unvollständig (0 statt 151 Bytes)."},
    };
    for (const TCase& c : cases) {
        try {
            // Reaching the line after the call means that nothing was thrown, which has to be
            // reported explicitly or the case would pass.
            c.unpack();
            ADD_FAILURE() << c.message;
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}
