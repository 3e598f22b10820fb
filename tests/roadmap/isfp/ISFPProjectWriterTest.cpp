// The roadmap file's frame and its groups of the project and the building: root and attribute,
// the order of the root's children, header numbers, owner and consultant, the building and the
// hint groups, the limits of the texts, the consultant's pictures. Every value is test data.

#include "roadmap/isfp/ISFPProjectWriter.h"

#include "model/BTDaten.h"
#include "model/ProjektDokument.h"
#include "platform/xml/XmlSchema.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Numbers.h"
#include "roadmap/ISFPDaten.h"

#include <QImage>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Has whole roadmap files written from small projects and checks them by path, against a golden
// file and by schema. The fixture creates a new document; tests fill its tables through Set, its
// results and pictures directly, and the program settings through a map. Write passes all this to
// WriteISFPProject, and Parse turns the bytes into look-up tables. Settings and hints travel
// through callbacks bound to the fixture, so hints pile up over several writes until a test clears
// them. The last two tests call the writer themselves, because they also need the saved file.
QString S(const char* text) { return QString::fromUtf8(text); }

// The file flattened for look-ups. Paths carry no index, so repeated elements share a key: values
// keeps the text of the first, counts their number. A missing path and an empty element both read
// as an empty text in values; counts tells them apart.
struct TParsed {
    QStringList rootChildren;
    QMap<QString, QString> values;  // path below the root → text
    QMap<QString, int> counts;      // path → number of elements
    QString attribute;
};

TParsed Parse(const QByteArray& bytes)
{
    TParsed p;
    QXmlStreamReader r(bytes);
    QStringList path;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // The path is empty only at the start tag of the root, the one element whose attribute
            // is wanted.
            if (path.isEmpty())
                p.attribute = r.attributes().value(QStringLiteral("XSDVersion")).toString();
            path << r.name().toString();
            // Two names on the path are the root and a direct child of it.
            if (path.size() == 2)
                p.rootChildren << path.last();
            // A new key starts at 0, so the first element counts as 1.
            p.counts[path.mid(1).join(QLatin1Char('/'))] += 1;
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            const QString key = path.mid(1).join(QLatin1Char('/'));
            // Asks for the key and not for a text, since an empty first text must also win over
            // later ones.
            if (!p.values.contains(key))
                p.values[key] = text;
            // Without this a parent's text would start with that of its last child.
            text.clear();
            path.removeLast();
        }
    }
    // An ASSERT cannot stand here, because it needs a function that returns void.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return p;
}

class ISFPProjectWriterTest : public ::testing::Test {
protected:
    std::unique_ptr<TProjektDokument> doc;
    // Read during the write; an id that is not in the map gives an empty text, like a setting
    // nobody has filled in.
    QMap<TSettingRowId, QString> settings;
    QStringList hints;

    void SetUp() override
    {
        doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        doc->NewProject();
    }
    // Changes one field of the table's current row and posts it at once, so the next Write already
    // sees the value.
    void Set(TMemTable& t, const char* field, const QVariant& value)
    {
        t.Edit();
        t.FieldByName(S(field)).SetValue(value);
        t.Post();
    }
    TMemTable& P() { return doc->PTabellen->ProjektTabelle; }
    TMemTable& P2() { return doc->PTabellen->ProjektTabelle2; }
    // Uses a new TXmlWriter each time, so a test can change a value and write again. A failed
    // write also returns what could be parsed; a test that expects failure has to pass ok.
    TParsed Write(bool* ok = nullptr, QString* error = nullptr)
    {
        TXmlWriter xml;
        TISFPSchreibEingabe in;
        in.Dokument = doc.get();
        in.SoftwareVersion = S("27.1.3");
        // Fixed, so that the output does not depend on the day of the run; it appears as
        // 2026-03-09.
        in.Datum = QDate(2026, 3, 9);
        in.Einstellung = [this](TSettingRowId id) { return settings.value(id); };
        in.Hinweis = [this](const QString& h) { hints << h; };
        in.Meldung = [](int, const QString&) {};  // the result groups of an empty project
        const bool written = WriteISFPProject(xml, in, error);
        if (ok)
            *ok = written;
        return Parse(xml.ToBytes());
    }
};

}  // namespace

TEST_F(ISFPProjectWriterTest, TheRootHasItsAttributeAndTheFortyOneChildrenInOrder)
{
    const TParsed p = Write();
    // The single quotes are part of the attribute's value.
    EXPECT_EQ(p.attribute, S("'2026-04-01'"));
    const QStringList order = {
        "software_name", "software_version", "bestaetigungRichtigeDaten", "bestaetigungMassnahmen", "bafa_berater_nr",
        "bafa_vorgangs_nr", "enev_verfahren", "rechtsGrundlage", "eigentuemer", "energieberater", "ausstelldatum",
        "anschreiben", "grussformel", "objekt", "ausgangsSituationFuerSanierung", "hausZukunftBeschreibungVorteile",
        "komfortBeschreibung", "anlagen", "bilanz", "kennwerte_sfp", "energietraeger", "mitWirtschaftlichkeitAuswahl",
        "wirtschaftlichkeit", "massnahmenpakete", "nutzerHinweise", "heizungsOptimierung", "architekt_grund",
        "statiker_grund", "schornsteinfeger_grund", "holzschutzgutachter_grund", "haustechnikplaner_grund",
        "sonstPlanerSachVerst", "nutzereinfluss", "schritte", "techDoku", "fotos",
        "erlaeuterung_keine_regenerative_nutzung_heizung", "erlaeuterung_sanierungsvorschlag_nicht_moeglich",
        "vorhandene_waermenetze", "stand_planung_waermenetz", "erlaeuterungen_hinweise_waermenetze"};
    // Compared as a whole list, so a missing, an extra and a swapped child each fail.
    EXPECT_EQ(p.rootChildren, order);
    EXPECT_EQ(p.values.value(S("software_name")), S("QIV Trivelmoranda"));
    EXPECT_EQ(p.values.value(S("software_version")), S("27.1.3"));
    EXPECT_EQ(p.values.value(S("ausstelldatum")), S("2026-03-09"));
    EXPECT_EQ(p.values.value(S("bestaetigungMassnahmen")), S("false"));
    EXPECT_EQ(p.values.value(S("enev_verfahren")), S("EV_DIN18599"));
    // Unset values: "x" where empty is not allowed, empty elements elsewhere, the male code.
    EXPECT_EQ(p.values.value(S("eigentuemer/vorNachname")), S("x"));
    EXPECT_EQ(p.values.value(S("eigentuemer/firma")), QString());
    // Without salutation and name the placeholder takes their place and still gets the closing
    // comma.
    EXPECT_EQ(p.values.value(S("eigentuemer/briefanrede")), S("x,"));
    EXPECT_EQ(p.values.value(S("energieberater/geschlecht")), S("G_Maennlich"));
    EXPECT_EQ(p.values.value(S("energieberater/logo")), QString());
    EXPECT_EQ(p.values.value(S("bafa_berater_nr")), S("x"));
    // A new project gives the code of value 0, which names a kind of network and does not mean
    // "none".
    EXPECT_EQ(p.values.value(S("vorhandene_waermenetze")), S("VWN_FERNWAERME"));
    EXPECT_EQ(p.counts.value(S("fotos/fotoHeute/item")), 0);
    EXPECT_EQ(p.counts.value(S("fotos/titel")), 1);
    // Without a title picture its element stays, but empty, whereas fotoHeute gets no item at all.
    EXPECT_EQ(p.counts.value(S("fotos/titel/stream")), 0);
    EXPECT_EQ(p.values.value(S("objekt/keller")), S("unbeheizt"));
}

TEST_F(ISFPProjectWriterTest, HeaderNumbersLawAndOwner)
{
    // Zeros are added up to eight digits, but not to a number of seven: "123456" gets two, "4711"
    // gets four, "1234567" stays as it is. An empty number stays empty instead of becoming eight
    // zeros.
    EXPECT_EQ(ISFPVorgangsNr(S("123456")), S("00123456"));
    EXPECT_EQ(ISFPVorgangsNr(S("12345678")), S("12345678"));
    EXPECT_EQ(ISFPVorgangsNr(S("1234567")), S("1234567"));
    EXPECT_EQ(ISFPVorgangsNr(S("4711")), S("00004711"));
    EXPECT_EQ(ISFPVorgangsNr(QString()), QString());
    // The spaces around the salutation go before the name is joined with one space and a comma.
    EXPECT_EQ(ISFPBriefanrede(S(" Sehr geehrter Herr "), S("Muster")), S("Sehr geehrter Herr Muster,"));
    // Modes 5 and 6 have codes of their own; 7 and 4 share one.
    const std::pair<int, const char*> laws[] = {{5, "RGL_GEG2024"}, {6, "RGL_GModG2026"}, {7, "RGL_GEG2023"}, {4, "RGL_GEG2023"}};
    for (const auto& [mode, code] : laws)
        EXPECT_EQ(ISFPRechtsGrundlage(mode), S(code)) << mode;

    // Stored as a number and therefore without leading zeros; the file must show 00004711.
    Set(P(), "BAFANr", 4711);
    Set(P(), "BHBriefanrede", S("Sehr geehrte Frau"));
    Set(P(), "BHName", S("Beispiel"));
    Set(P(), "BHVorname", S("Erika"));
    // This number goes before the one in eixBAFANr and loses its spaces, so the first write gives
    // "12" although "99" is set as well.
    settings[eixDENANr] = S(" 12 ");
    settings[eixBAFANr] = S("99");
    settings[eixAusstellerGeschlecht] = S("w");
    doc->Optionen.GEGMode = 7;
    TParsed p = Write();
    EXPECT_EQ(p.values.value(S("bafa_vorgangs_nr")), S("00004711"));
    EXPECT_EQ(p.values.value(S("bafa_berater_nr")), S("12"));
    EXPECT_EQ(p.values.value(S("rechtsGrundlage")), S("RGL_GEG2023"));
    EXPECT_EQ(p.values.value(S("eigentuemer/vorNachname")), S("Erika Beispiel"));
    EXPECT_EQ(p.values.value(S("eigentuemer/briefanrede")), S("Sehr geehrte Frau Beispiel,"));
    EXPECT_EQ(p.values.value(S("energieberater/geschlecht")), S("G_Weiblich"));
    // Emptied, it makes way for eixBAFANr, and the second write gives "99".
    settings[eixDENANr] = QString();
    p = Write();
    EXPECT_EQ(p.values.value(S("bafa_berater_nr")), S("99"));
}

TEST_F(ISFPProjectWriterTest, BuildingTextsAndHintsFollowTheirLimits)
{
    QStringList general;
    for (int i = 1; i <= 22; ++i)
        general << QString();
    // The position in the list is the only link between a text and its element: index 6 goes to
    // verbrauch_anmerkung, 13 to architekt_grund and 21 to objekt/dach.
    general[6] = S("xy");
    general[21] = S("gedämmt");
    general[13] = S("Statik prüfen");
    Set(P2(), "iSFPGeneralText", PackISFPGeneralText(general));
    // The first renovation text stays empty, so the list must close the gap and hold one trimmed
    // item.
    Set(P2(), "iSFPSan2", S("  Fenster 2010 "));
    Set(P(), "UGBeheizt", true);
    Set(P(), "Baudenkmal", 2);
    Set(P2(), "iSFPExistingDistrictHeating", 5);
    Set(P2(), "iSFPPlanedDistrictHeating", 1);
    // 1701 ASCII characters in 1700 bytes; "ä" across the limit; tab and form feed go.
    Set(P2(), "iSFPAnschreiben", QString(1701, QLatin1Char('a')));
    // In UTF-8 the "ä" takes two bytes, the 2800th and the 2801st. Half of it would be invalid, so
    // it goes as a whole, and the "c" behind it with it.
    Set(P2(), "iSFPAusgangszustand", QString(2799, QLatin1Char('b')) + S("äc"));
    // The line break is kept, unlike the two other control characters, which vanish without a
    // space.
    Set(P2(), "iSFPZukunft", S("eins\tzwei\fdrei\nvier"));
    doc->PResultsData[0].Awohn = 142.4f;
    TBTDaten wand;
    wand.Typ = btOpak;
    wand.BTTyp = 1;
    wand.Flaeche = 3.14159f;
    // An opaque component needs a heat loss to be written at all.
    wand.Qt = 1.f;
    doc->PPersistentData[0].BTRechnung = {wand};
    // The comma is a setting of the whole program and must not reach the file, where the area has
    // to read 3.14.
    SetDecimalSeparator(QLatin1Char(','));
    const TParsed p = Write();
    // Whatever the write does to the separator, it has to be the caller's again afterwards.
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(p.values.value(S("objekt/bauteile/item/flaeche")), S("3.14"));
    // A text that is too short is filled up with hyphens to five characters, while the empty one
    // below becomes "x".
    EXPECT_EQ(p.values.value(S("nutzereinfluss/verbrauch_anmerkung")), S("xy---"));
    EXPECT_EQ(p.values.value(S("nutzereinfluss/raumtemp")), S("x"));
    EXPECT_EQ(p.values.value(S("objekt/dach")), S("gedämmt"));
    EXPECT_EQ(p.values.value(S("architekt_grund")), S("Statik prüfen"));
    EXPECT_EQ(p.values.value(S("statiker_grund")), QString());
    EXPECT_EQ(p.counts.value(S("objekt/sanierung/item")), 1);
    EXPECT_EQ(p.values.value(S("objekt/sanierung/item")), S("Fenster 2010"));
    EXPECT_EQ(p.counts.value(S("objekt/regenerativ_nutzung/item")), 2);
    EXPECT_EQ(p.values.value(S("objekt/keller")), S("beheizt"));
    EXPECT_EQ(p.values.value(S("objekt/gebaeudeArt")), S("GA_GESCHUETZTES_GEBAEUDE"));
    // 142.4 is written as a whole number.
    EXPECT_EQ(p.values.value(S("objekt/A_wohnflaeche")), S("142"));
    EXPECT_EQ(p.values.value(S("objekt/einbauzustand")), S("EZ_FREISTEHEND"));
    // 5 has no code of its own and falls back, while the planning state of 1 does have one.
    EXPECT_EQ(p.values.value(S("vorhandene_waermenetze")), S("VWN_KEINES"));
    EXPECT_EQ(p.values.value(S("stand_planung_waermenetz")), S("SPW_IN_ARBEIT"));
    EXPECT_EQ(p.values.value(S("anschreiben")), QString(1700, QLatin1Char('a')));
    EXPECT_EQ(p.values.value(S("ausgangsSituationFuerSanierung")), QString(2799, QLatin1Char('b')));
    EXPECT_EQ(p.values.value(S("hausZukunftBeschreibungVorteile")), S("einszweidrei\nvier"));
    EXPECT_EQ(p.counts.value(S("komfortBeschreibung/komfort_Barrierefreiheit")), 1);
    EXPECT_EQ(p.counts.value(S("techDoku/beschr_lueftung")), 1);
}

TEST_F(ISFPProjectWriterTest, ConsultantPicturesWithTheCertificatesFallBackAndUnreadableFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The width of 90 turns up again in the logo's visible area, which proves that this picture
    // was used.
    QImage image(90, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString eawPng = dir.filePath(S("eaw.png"));
    ASSERT_TRUE(image.save(eawPng, "PNG"));
    const QString capitals = dir.filePath(S("sign.PNG"));
    ASSERT_TRUE(image.save(capitals, "PNG"));
    const QString eawJpg = dir.filePath(S("eawlogo.jpg"));
    ASSERT_TRUE(image.save(eawJpg, "JPEG"));

    // A signature of its own in capitals is not used, and no fall-back happens; the certificate's
    // PNG logo stands in for a missing roadmap logo with a hint.
    settings[eixiSFPSign] = capitals;
    settings[eixEAWSign] = eawPng;
    settings[eixiSFPLogo] = dir.filePath(S("fehlt.png"));
    settings[eixEAWLogo] = eawPng;
    TParsed p = Write();
    EXPECT_EQ(p.counts.value(S("energieberater/ausgeschriebene_unterschrift/stream")), 0);
    EXPECT_EQ(p.counts.value(S("energieberater/logo/stream")), 1);
    EXPECT_EQ(p.values.value(S("energieberater/logo/visibleArea/width")), S("90"));
    // The whole list is compared, so the signature left out above must not have caused a hint as
    // well.
    EXPECT_EQ(hints, QStringList{S("Bei den Einstellungen ist kein Logo für den iSFP hinterlegt, es wird hilfsweise das "
                                   "Logo des EAW verwendet.")});
    // A certificate logo that is a JPEG is no fall-back.
    hints.clear();
    settings[eixEAWLogo] = eawJpg;
    // The roadmap logo is still missing here; what changed is the type of the certificate's logo.
    p = Write();
    EXPECT_EQ(p.counts.value(S("energieberater/logo/stream")), 0);
    EXPECT_TRUE(hints.isEmpty());
    // A roadmap picture that is no picture ends the write with a message naming it.
    const QString broken = dir.filePath(S("logo.png"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein PNG");
    f.close();
    // A missing file leads to the fall-back, but one that exists with the expected ending is
    // taken, and its content then makes the write fail.
    settings[eixiSFPLogo] = broken;
    // Starts as true, so that false can only come from the write.
    bool ok = true;
    QString error;
    Write(&ok, &error);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains(broken)) << error.toStdString();
}

// A filled test project: the document is valid under the test schema and equals the golden file
// (the Base64 pictures compared by their decoded size, which does not depend on the JPEG coder).
TEST_F(ISFPProjectWriterTest, AFilledProjectIsValidAndEqualsTheGoldenFile)
{
    Set(P(), "BAFANr", 123456);
    Set(P(), "BHBüro", S("Muster & Söhne"));
    Set(P(), "BHVorname", S("Max"));
    Set(P(), "BHName", S("Muster"));
    Set(P(), "BHAnrede", S("Herr"));
    Set(P(), "BHBriefanrede", S("Sehr geehrter Herr"));
    Set(P(), "BHStraße", S("Hauptstraße 1"));
    Set(P(), "BHOrt", S("Musterstadt"));
    Set(P(), "BHPLZ", S("12345"));
    Set(P(), "Baujahr", 1965);
    Set(P(), "Gebaeudetyp", S("Einfamilienhaus"));
    Set(P(), "SanBWAnlage", S("Mit freundlichen Grüßen"));
    Set(P(), "Straße", S("Gartenweg 7"));
    Set(P(), "Ort", S("Musterdorf"));
    Set(P(), "PLZ", S("54321"));
    Set(P(), "Bild2Text", S("Ansicht Süd"));
    Set(P(), "Bild2Beschreibung", S("Gartenseite"));
    Set(P2(), "Bild1Quelle", S("eigenes Foto"));
    Set(P2(), "Bild2Quelle", S("eigenes Foto"));
    Set(P2(), "iSFPBestaetigungRichtigeDaten", true);
    Set(P2(), "iSFPAnschreiben", S("Sehr geehrter Herr Muster,\nanbei Ihr Sanierungsfahrplan."));
    Set(P2(), "iSFPSan1", S("Dach 1995"));
    Set(P2(), "iSFPKomfortHitze", S("weniger Überhitzung"));
    Set(P2(), "iSFPNaechsteSchritte", S("Angebote einholen"));
    Set(P2(), "iSFPKeller", S("Keller unbeheizt"));
    QStringList general;
    for (int i = 1; i <= 22; ++i)
        general << S("G%1").arg(i);
    // The texts G1 to G22 all differ, so one that lands in the wrong element changes the output.
    Set(P2(), "iSFPGeneralText", PackISFPGeneralText(general));
    settings[eixAusstellerFirma] = S("Energieberatung Test");
    settings[eixAusstellerVorname] = S("Erika");
    settings[eixAusstellerName] = S("Beispiel");
    settings[eixAusstellerGeschlecht] = S("w");
    settings[eixBAFANr] = S("4711");
    doc->PResultsData[0].Awohn = 148.f;
    QImage title(2400, 1800, QImage::Format_RGB32);
    title.fill(Qt::gray);
    doc->PrjImage[0] = title;
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    // Pictures count from 0 and their fields from 1: this one belongs to Bild2Text and
    // Bild2Beschreibung.
    doc->PrjImage[1] = photo;
    // 60 pixels is the width a picture has to exceed, so this one gives no item, although it gets
    // a title below.
    QImage tiny(60, 40, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    doc->PrjImage[2] = tiny;
    Set(P(), "Bild3Text", S("zu klein"));
    TBTDaten wand;
    wand.Typ = btOpak;
    wand.BTTyp = 1;
    wand.ID = 77;
    wand.Name = S("Außenwand");
    wand.Flaeche = 120.25f;
    wand.UWert = 1.2f;
    wand.Qt = 50.f;
    doc->PPersistentData[0].BTRechnung = {wand};

    // Called without the helper Write, because the writer object is needed again for saving and
    // for its bytes.
    TXmlWriter xml;
    TISFPSchreibEingabe in;
    in.Dokument = doc.get();
    in.SoftwareVersion = S("27.0.0");
    in.Datum = QDate(2026, 4, 1);
    in.Einstellung = [this](TSettingRowId id) { return settings.value(id); };
    in.Hinweis = [this](const QString& h) { hints << h; };
    // Meldung is not set and no place for an error text is given; the write must succeed without
    // them.
    ASSERT_TRUE(WriteISFPProject(xml, in, nullptr));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(S("isfp.mSFPprojekt"));
    // The schema check takes a path, so the document has to be on disk first.
    xml.SaveToFile(file);
    const TXmlValidation v = ValidateXmlWithSchema(file, S(TRV_FIXTURE_DIR "isfp/iSFPProjekt-test.xsd"), QString());
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();

    // The pictures by their decoded size.
    QString text = QString::fromUtf8(xml.ToBytes());
    static const QRegularExpression stream(S("<stream>([^<]*)</stream>"));
    QString normalised;
    // End of the last picture handled; the text from here to the next match is copied unchanged.
    qsizetype at = 0;
    for (auto it = stream.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QSize size = QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1())).size();
        // Puts the decoded size in place of the picture, for example "JPEG 800x600" for the photo.
        // A stream that is no picture would read 0x0 and differ from the golden file.
        normalised += text.mid(at, m.capturedStart() - at) + S("<stream>JPEG %1x%2</stream>").arg(size.width()).arg(size.height());
        at = m.capturedEnd();
    }
    // The loop copies up to the last picture; the rest of the document must be added, or the
    // comparison would miss it.
    normalised += text.mid(at);
    const QString golden = S(TRV_FIXTURE_DIR "isfp/golden-projekt.xml");
    // With this variable set, a run replaces the golden file in the fixture directory and skips
    // the comparison. A failed schema check above does not prevent that, so set it only after an
    // intended change of the output and look at its result.
    if (qEnvironmentVariableIsSet("TRV_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(normalised.toUtf8());
        GTEST_SKIP() << "golden file written";
    }
    QFile in2(golden);
    ASSERT_TRUE(in2.open(QIODevice::ReadOnly));
    EXPECT_EQ(normalised, QString::fromUtf8(in2.readAll()));
}

TEST_F(ISFPProjectWriterTest, WithoutThePrintApplicationsSchemaTheFileIsNotChecked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path is shared by the whole test program and is put back in the last line.
    const QString savedConfig = AppPaths().UserConfigPath;
    // This folder does not exist yet, so no schema of the user can be found there.
    MutableAppPaths().UserConfigPath = dir.path() + S("/Config/");
    const QString file = dir.filePath(S("isfp.mSFPprojekt"));
    TXmlWriter xml;
    TISFPSchreibEingabe in;
    in.Dokument = doc.get();
    // Every setting reads as empty; version, date and the other callbacks keep their defaults.
    in.Einstellung = [](TSettingRowId) { return QString(); };
    ASSERT_TRUE(WriteISFPProject(xml, in, nullptr));
    xml.SaveToFile(file);
    // A missing schema comes back as a message that the file was not checked, neither as an
    // exception nor as a success.
    const QString message = ValidateISFPFile(file);
    EXPECT_TRUE(message.contains(S("nicht geprüft"))) << message.toStdString();
    // The user's copy of the schema is used (here the test schema under the print application's name).
    QDir().mkpath(AppPaths().UserConfigPath + S("Schemas"));
    // QFile::copy creates no folders, hence the mkpath before it. The schema is looked for under
    // exactly this name in Schemas.
    ASSERT_TRUE(QFile::copy(S(TRV_FIXTURE_DIR "isfp/iSFPProjekt-test.xsd"), AppPaths().UserConfigPath + S("Schemas/iSFPProjekt.xsd")));
    // The file is the same as before; the schema that is now in place changes the answer.
    EXPECT_EQ(ValidateISFPFile(file), S("Die Validierung der iSFP-Datei ist OK")) << ValidateISFPFile(file).toStdString();
    MutableAppPaths().UserConfigPath = savedConfig;
}
