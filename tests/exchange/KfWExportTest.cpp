// The funding bank's confirmation file: the two programme forms against golden files and the
// test schema, the efficiency level, the code tables, the optional groups, the zero divisors
// and the command's refusals, messages and portal question.

#include "exchange/KfWExport.h"

#include "model/PrjTypes.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

// Used twice: as the bank address in the sources and as the start of the schema's namespace in
// Validate. Both must agree, or the written files no longer match the schema.
const QString kHost = Q("https://bank.test");

// An unreadable file gives empty bytes, so the check in the caller decides and not this helper.
QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Test data throughout: invented results of a small house.
class KfWExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    QStringList lines;
    // q holds pointers to both, so a test can change R or M after SetUp and the next export sees
    // it.
    TPCommonDaten R, M;
    TKfWQuellen q;

    void SetUp() override
    {
        SetMOutSink([this](int, const QString& line) { lines << line; });
        R.VolBrut = 812.4f;
        R.AHuelle = 520.0f;
        R.An = 260.0f;
        R.Af = 38.25f;
        R.ADoor = 4.0f;
        R.Awohn = 198.6f;
        R.Qh = 14000;
        R.Qp = 13000;
        R.Qe = 21000;
        R.EmCO = 3900;
        R.Ref_Qp = 25000;
        R.Ref_Qe = 30000;
        R.RefEmCO = 6000;
        // The base data give 13000 / 25000 = 0.52 for Qp over zulQp, and 130 / 200 = 0.65 for Ht
        // over RefHt.
        R.zulQp = 25000;
        R.Ht = 130;
        R.RefHt = 200;
        R.zulQANeubau = 96.2f;
        R.H_Procs.outg = 16000;
        R.DHW_Procs.outg = 4000;
        R.A_NGF = 240;
        R.A_NGF_Building = 255;
        R.LCADaten.fGWP_Sum = 20.5f;
        // The three parts add up to the sum above: 8.25 + 1.5 + 10.75 = 20.5.
        R.LCADaten.fGWP_A1A3 = 8.25f;
        R.LCADaten.fGWP_Socket = 1.5f;
        R.LCADaten.fGWP_B61 = 10.75f;
        // Copied once R is filled, then given higher values of its own. Changes a test makes to R
        // later do not reach M.
        M = R;
        M.Qe = 40000;
        M.Qp = 45000;
        M.EmCO = 9000;
        q.R = &R;
        q.M = &M;
        q.Modus = modeKfW;
        q.Aenderung = true;
        q.GEGMode = 5;
        q.BHAnrede = Q("Frau");
        q.BHVorname = Q("Anna");
        // Ł lies outside ISO-8859-1, so the name puts the encoding of the written file to the test
        // as well.
        q.BHName = Q("Müller-Łukasz");
        q.Strasse = Q("  Lindenweg 3 ");
        q.PLZ = Q("12345");
        q.Ort = Q("Musterstadt");
        q.AnzWE = Q("2");
        // A zone lists its static system, ventilation type, CWMode and thermal bridge mode in this
        // order. The second one has a static system and therefore stands for the building.
        q.Zonen = {{0, 4, 4, 6}, {1, 5, 2, 1}};
        q.Softwareversion = Q("1.2.3");
        q.Bankadresse = kHost;
    }
    // The sink captures this and must not outlive the fixture.
    void TearDown() override { SetMOutSink({}); }

    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Writes the file and reads it back.
    TSafeXmlDocument Write()
    {
        // Calls the writer directly, so no prompt has to be answered. The name is the same each
        // time: a later call replaces the file, and checks on its raw bytes see the last one
        // written.
        const QString file = File("bza.xml");
        KfWConfirmationWriter(q, file);
        return TSafeXmlDocument::ReadFile(file);
    }
    // Follows the path from below the root, taking the first child of each name. Once a step is
    // missing the node stays null and the result is the marker, while an element that is there but
    // empty gives an empty text. Tests rely on this difference.
    static QString At(const TSafeXmlDocument& doc, const QString& path)
    {
        TXmlReadNode n = doc.Root();
        for (const QString& part : path.split(QLatin1Char('/')))
            n = n.IsNull() ? n : n.FirstChild(part);
        return n.IsNull() ? Q("<none>") : n.Text();
    }
    // The test schema for the programme, with its namespace.
    TXmlValidation Validate(const QString& file, const QString& programm)
    {
        // One schema template serves both programmes: the placeholders for namespace and root
        // element are filled in with beg or kfn before use.
        QByteArray xsd = Bytes(Q(TRV_FIXTURE_DIR "exchange/KfWBzA.xsd.in"));
        const QString ns = kHost + Q("/bestaetigungkreditantrag/external/") + programm;
        xsd.replace("@NS@", ns.toUtf8()).replace("@ROOT@", programm.toUtf8());
        const QString schema = File("bza.xsd");
        QFile out(schema);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xsd);
        // Closed before validating, so that buffered bytes are on disk when the schema is read.
        out.close();
        return ValidateXmlWithSchema(file, schema, ns);
    }
};

TEST_F(KfWExportTest, TheRenovationFileIsTheGoldenOneAndValid)
{
    R.Qsolw = 1200;
    R.Qsolh = 800;
    R.Kollektorflaeche_Solaranlage = 12.5f;
    R.SolaranlageFlachkollektor = true;
    R.MaxHKTemp = 1;
    R.Qpv_inv.fill(250.0f);
    R.PV_GrossTotalArea = 30.0f;
    R.PV_TotalNominalPower = 5400;
    R.PV_StorageCapacity = 7.5f;
    R.EEDaten[0].Deckung_EE = 1200;
    R.EEDaten[0].DeckungAnteil_EE = 0.15f;
    R.EEDaten[2].Deckung_EE = 0.005f;  // below the threshold: not written
    R.EEDaten[4].Deckung_EE = 900;
    R.EEDaten[4].DeckungAnteil_EE = 0.3f;
    R.Anteil_EE_BIO_fest = 0.2f;
    q.AnzWE = Q(" 2 ");
    // The file name answers the dialog. The single mrYes is meant for the portal question, the
    // last of the three messages, and leads to the one entry in opened.
    prompt.AnswerFile(File("bza.xml"));
    prompt.Answer(mrYes);
    QStringList opened;
    EXPECT_EQ(KfWExport(q, dir.path() + Q("/"), [&](const QString& a) { opened << a; }), File("bza.xml"));

    // Compared byte for byte, so a change in element order, indentation or number of decimals
    // shows up even where the schema would still accept the file.
    EXPECT_EQ(Bytes(File("bza.xml")), Bytes(Q(TRV_FIXTURE_DIR "exchange/KfWBzA_beg.xml")));
    const TXmlValidation v = Validate(File("bza.xml"), Q("beg"));
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();

    ASSERT_EQ(prompt.FilesAsked().size(), 1);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Daten für KfW-Online-Bestätigung als XML-Datei exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[0].filter, Q("XML-Export (*.xml)|*.xml"));
    // The indices below need all three messages: two notices first, then the question with the
    // saved path.
    ASSERT_EQ(prompt.Asked().size(), 3);
    EXPECT_EQ(prompt.Asked()[0].caption, Q("Wichtig"));
    EXPECT_EQ(prompt.Asked()[0].text, KfWPruefenText);
    EXPECT_EQ(prompt.Asked()[1].caption, Q("Hinweis"));
    EXPECT_EQ(prompt.Asked()[1].text, KfWAusgesetztText);
    EXPECT_EQ(prompt.Asked()[2].caption, Q("Bestätigung"));
    EXPECT_EQ(prompt.Asked()[2].buttons, mbYesNo);
    EXPECT_EQ(prompt.Asked()[2].text, Q("Die Daten für die KfW-Online-Bestätigung sind in der Datei\r\n") +
                                          QDir::toNativeSeparators(File("bza.xml")) +
                                          Q("\r\ngespeichert. Soll die KfW-Seite für die Online-Bestätigung geöffnet werden?"));
    EXPECT_EQ(opened.size(), 1);
    // No leaves the portal closed.
    prompt.AnswerFile(File("bza.xml"));
    prompt.Answer(mrNo);
    // The list still holds the entry of the first export and would hide whether No was respected.
    opened.clear();
    KfWExport(q, QString(), [&](const QString& a) { opened << a; });
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(KfWExportTest, AnExistingBuildingWithLifeCycleAssessmentIsANewBuildingFile)
{
    // Aenderung stays true from SetUp, yet the life-cycle assessment takes precedence: the root
    // becomes kfn and the project is written as NEUBAU.
    q.QNG_LCA = true;
    q.BHAnrede = Q("Herr Dr.");
    q.AnzWE = Q("3");
    KfWConfirmationWriter(q, File("kfn.xml"));
    EXPECT_EQ(Bytes(File("kfn.xml")), Bytes(Q(TRV_FIXTURE_DIR "exchange/KfWBzA_kfn.xml")));
    const TXmlValidation v = Validate(File("kfn.xml"), Q("kfn"));
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(File("kfn.xml"));
    EXPECT_EQ(doc.Root().Name(), Q("kfn"));
    EXPECT_EQ(At(doc, Q("investitionsobjekt/investitionsvorhaben")), Q("NEUBAU"));
    EXPECT_EQ(At(doc, Q("effizienzhausniveau")), Q("KF_WG"));
    // The group is missing altogether here, whereas a beg file has it even when it is empty.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/eedeckungsanteile")), Q("<none>"));
    // Production and socket together: 8.25 + 1.5 = 9.75.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/lebenszyklusanalyse/gwpherstellung")), Q("9.75"));
}

TEST_F(KfWExportTest, TheLevelFollowsTheStricterTestsInTurn)
{
    struct Case {
        double p, h;
        bool ee;
        const char* level;
    };
    // A level needs both quotients within its limits, and a later hit on a stricter level replaces
    // the earlier one; without any hit the result is Denkmal. So 0.40 with 0.55 reaches 40, but
    // 0.38 with 0.60 stops at 55 because h is too high.
    const Case cases[] = {
        {0.52, 0.68, false, "EH_55"},   // 85, 70 and 55 hit in turn; 40 fails on p
        {0.38, 0.60, false, "EH_55"},   // 40 fails on h
        {0.60, 0.80, false, "EH_70"},
        {0.30, 0.90, false, "EH_85"},   // the stricter levels fail on h
        {0.90, 0.50, false, "Denkmal"},
        {0.40, 0.55, true, "EH_40_EE"},
        {0.90, 0.50, true, "Denkmal_EE"},
    };
    for (const Case& c : cases) {
        // With divisors of 10000 and 100 the quotients come out as the p and h of the row.
        R.zulQp = 10000;
        R.Qp = float(c.p * 10000);
        R.RefHt = 100;
        R.Ht = float(c.h * 100);
        // The suffix needs a requirement that is met as well as a used entry 4. The entry is set
        // in each round, so 1.0 or 0.5 alone decides.
        R.ErfuellungEE = c.ee ? 1.0f : 0.5f;
        R.EEDaten[4].Used_EE = true;
        EXPECT_EQ(KfWEffizienzhausniveau(q), QString::fromLatin1(c.level)) << c.p << " " << c.h;
    }
    // Heat recovery not used: no suffix however well the requirement is met.
    R.EEDaten[4].Used_EE = false;
    // R still holds the last row, 0.90 and 0.50 with the requirement met, which gave Denkmal_EE in
    // the loop. Just the flag has changed.
    EXPECT_EQ(KfWEffizienzhausniveau(q), Q("Denkmal"));
    q.QNG_LCA = true;
    // With the life-cycle assessment the level no longer depends on the quotients.
    EXPECT_EQ(KfWEffizienzhausniveau(q), Q("KF_WG"));
}

TEST_F(KfWExportTest, ZeroDivisorsWriteZeroWithAWarningAndClaimNoLevel)
{
    R.zulQp = 0;
    R.AHuelle = 0;
    R.Qp = 1000;  // p would be 0 for a zero quotient, and claim the best level
    // A yield is needed for the solar group to be written at all; without it the share checked
    // below would be missing instead of zero.
    R.Qsolw = 10;
    R.DHW_Procs.outg = 0;
    const TSafeXmlDocument doc = Write();
    EXPECT_EQ(At(doc, Q("effizienzhausniveau")), Q("Denkmal"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/transmissionswaermeverlust/berechnungsobjekt")), Q("0.000"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/transmissionswaermeverlust/referenzgebaeude")), Q("0.000"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/trinkwasserbereitung/deckungsanteil")), Q("0.00"));
    // Four quotients have a zero divisor: p over zulQp, the two transmission values over AHuelle
    // and the hot water share over the 0 in DHW_Procs.
    EXPECT_EQ(lines.filter(Q("WARNUNG: KfW-Export:")).size(), 4) << lines.join(Q("\n")).toStdString();
    // Looks at the raw text, since a number that is not finite would be written as a word.
    // Searching for nan up to the closing tag also finds it with a sign in front.
    EXPECT_FALSE(Bytes(File("bza.xml")).contains(">inf"));
    EXPECT_FALSE(Bytes(File("bza.xml")).contains("nan<"));
    const TXmlValidation v = Validate(File("bza.xml"), Q("beg"));
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
}

TEST_F(KfWExportTest, SalutationDwellingsAndConstructionWeightComeFromTheirTables)
{
    struct Case {
        const char* anrede;
        const char* expected;
    };
    // The match ignores case and accepts part of a word, as herrn gives HERR. Frau und Herr
    // contains both and gives FRAU. Without a match the element is left out, not written empty.
    for (const Case c : {Case{"Frau und Herr", "FRAU"}, Case{"herrn", "HERR"}, Case{"Familie", "<none>"}, Case{"", "<none>"}}) {
        q.BHAnrede = QString::fromUtf8(c.anrede);
        EXPECT_EQ(At(Write(), Q("antragstellerangaben/anrede")), QString::fromLatin1(c.expected)) << c.anrede;
    }
    q.QNG_LCA = true;
    // A count of 0 or an empty text falls back to the single-family house, but the count itself is
    // written as entered, even when it is empty.
    for (const auto& [anz, kategorie] : {std::pair{"2", "ZWEIFAMILIENHAUS"}, std::pair{"3", "MEHRFAMILIENHAUS"},
                                         std::pair{"0", "EINFAMILIENHAUS"}, std::pair{"", "EINFAMILIENHAUS"}}) {
        q.AnzWE = QString::fromLatin1(anz);
        const TSafeXmlDocument doc = Write();
        EXPECT_EQ(At(doc, Q("investitionsobjekt/gebaeudekategorie")), QString::fromLatin1(kategorie)) << anz;
        EXPECT_EQ(At(doc, Q("investitionsobjekt/wohneinheiten/gesamtanzahlwohneinheiten")), QString::fromLatin1(anz));
    }
    // The first zone with a static system or a ventilation type below 4 stands for the building …
    q.Zonen = {{0, 4, 4, 2}, {1, 4, 2, 1}, {0, 3, 4, 4}};
    TSafeXmlDocument doc = Write();
    // The second zone is chosen for its static system, though the third would qualify with
    // ventilation type 3. Its CWMode 2 gives LEICHT and its thermal bridge mode 1 gives 0.10; the
    // first zone would have led to other values.
    EXPECT_EQ(At(doc, Q("basisangaben/bauart")), Q("LEICHT"));  // CWMode 2
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/waermebrueckenansatz/pauschalerwert")), Q("0.10"));
    // … and without one the last zone does.
    q.Zonen = {{0, 4, 2, 2}, {0, 5, 4, 4}};
    doc = Write();
    // Ventilation types 4 and 5 are not below 4 and no zone has a static system, so the second one
    // counts with CWMode 4 and thermal bridge mode 4.
    EXPECT_EQ(At(doc, Q("basisangaben/bauart")), Q("NICHT LEICHT"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/waermebrueckenansatz/pauschalerwert")), Q("0.15"));
    R.bDetailedWB = true;
    R.HTWaermebruecken = 26;
    // The detailed value replaces the flat one and is spread over the envelope: 26 / 520 = 0.050.
    EXPECT_EQ(At(Write(), Q("energieeffizienzangaben/waermebrueckenansatz/differenzierterwert")), Q("0.050"));
}

TEST_F(KfWExportTest, OptionalGroupsAppearOnlyWithTheirYields)
{
    // Hot water only.
    R.Qsolw = 600;
    R.Qsolh = 0;
    R.Kollektorflaeche_Solaranlage = 6;
    q.Wohngebaeude = false;
    TSafeXmlDocument doc = Write();
    // The yield over the hot water demand: 600 / 4000 = 0.15.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/trinkwasserbereitung/deckungsanteil")), Q("0.15"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/heizungsunterstuetzung")), Q("<none>"));
    // The flag for flat collectors is not set in this test, so the tube type is written.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/kollektoren/kollektorenart")), Q("ROEHRENKOLLEKTOREN"));
    // 16000 / 260 = 61.5, written without decimals as 62.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/waermeabgabe")), Q("62"));  // per An
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage/heizkreistemperatur")), Q("HEIZKOERPER_55"));
    // Wind without photovoltaics.
    R.Qwind_inv.fill(0);
    R.Qwind_inv[0] = 100.5f;
    // The storage belongs to the power group as a whole, so it is written with wind alone and
    // needs no photovoltaics.
    R.PV_StorageCapacity = 5;
    doc = Write();
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/anlagenstromerzeugung/photovoltaikanlage")), Q("<none>"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/anlagenstromerzeugung/windkraftanlage/jahresertrag")), Q("100.5"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/anlagenstromerzeugung/stromspeicherkapazitaet")), Q("5.0"));
    // No yield at all: neither group.
    R.Qsolw = 0;
    R.Qwind_inv.fill(0);
    doc = Write();
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/solarthermischeanlage")), Q("<none>"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/anlagenstromerzeugung")), Q("<none>"));
    // An empty text and not the marker: the element exists but has no entries.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/eedeckungsanteile")), Q(""));  // always there for beg
}

TEST_F(KfWExportTest, SavingsAgainstTheMasterDataOrTheRequirement)
{
    // A variant of an existing building: against the master data.
    q.IstStammdaten = false;
    TSafeXmlDocument doc = Write();
    // Master data minus variant: 40000 − 21000 = 19000, and for primary energy 45000 − 13000 =
    // 32000.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/endenergie")), Q("19000.0"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/primaerenergie")), Q("32000.0"));
    // The master data itself: against the requirement, 0.55 for law versions 4 to 6 …
    q.IstStammdaten = true;
    doc = Write();
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/endenergie")), Q("-4500.0"));  // 16500 − 21000
    // 0.55 · 6000 − 3900 = −600. A shortfall keeps its minus sign and is not cut off at zero.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/co2")), Q("-600.0"));
    // … and 0.75 for law version 7.
    q.GEGMode = 7;
    doc = Write();
    // 0.75 · 30000 − 21000 = 1500, and for primary energy 0.75 · 25000 − 13000 = 5750.
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/endenergie")), Q("1500.0"));
    EXPECT_EQ(At(doc, Q("energieeffizienzangaben/einsparungen/primaerenergie")), Q("5750.0"));
}

TEST_F(KfWExportTest, TheCommandRefusesBeforeTheDialog)
{
    struct Case {
        const char* what;
        std::function<void(TKfWQuellen&, TPCommonDaten&)> change;
        QString message;
    };
    // Each row spoils one condition of data that could otherwise be exported, so its message can
    // be traced to that condition. A value of 0.005 already counts as no result.
    const Case cases[] = {
        {"mode", [](TKfWQuellen& s, TPCommonDaten&) { s.Modus = modeGEG; }, KfWNurImModusText},
        {"An", [](TKfWQuellen&, TPCommonDaten& r) { r.An = 0.005f; }, KfWKeineErgebnisseText},
        {"Qh", [](TKfWQuellen&, TPCommonDaten& r) { r.Qh = 0; }, KfWKeineErgebnisseText},
        {"new building", [](TKfWQuellen& s, TPCommonDaten&) { s.Aenderung = false; s.QNGModus = 1; }, KfWNeubauOhneLCAText},
    };
    for (const Case& c : cases) {
        TKfWQuellen s = q;
        TPCommonDaten r = R;
        // The copied sources still point to the fixture's R. Without this line the changes to r
        // would have no effect on the export.
        s.R = &r;
        c.change(s, r);
        prompt.Clear();
        EXPECT_TRUE(KfWExport(s, QString(), {}).isEmpty()) << c.what;
        EXPECT_EQ(prompt.AskedTexts(), QStringList{c.message}) << c.what;
        // value(0) gives a default entry if no message came, so the check fails without reading
        // past the end of the list.
        EXPECT_EQ(prompt.Asked().value(0).caption, Q("Fehler")) << c.what;
        EXPECT_TRUE(prompt.FilesAsked().isEmpty()) << c.what;
    }
    // A new building without a life-cycle proof is exported; cancel writes nothing.
    q.Aenderung = false;
    q.QNGModus = 3;
    prompt.Clear();
    prompt.AnswerFile(QString());
    // QNGModus 3 passes where 1 was refused above, so the dialog opens. The cancel then ends the
    // export before any of its messages.
    EXPECT_TRUE(KfWExport(q, QString(), {}).isEmpty());
    EXPECT_EQ(prompt.FilesAsked().size(), 1);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    prompt.AnswerFile(File("neubau.xml"));
    prompt.Answer(mrNo);
    EXPECT_EQ(KfWExport(q, QString(), {}), File("neubau.xml"));
    // The root is kfn although QNG_LCA is not set: a new building is enough for it.
    EXPECT_EQ(TSafeXmlDocument::ReadFile(File("neubau.xml")).Root().Name(), Q("kfn"));
}

TEST_F(KfWExportTest, AnUnwritableFileShowsNoMessages)
{
    // The folder does not exist, so the file cannot be created. The messages come after writing,
    // and the exception must leave the export before the first of them.
    prompt.AnswerFile(dir.filePath(Q("fehlt/bza.xml")));
    EXPECT_ANY_THROW(KfWExport(q, QString(), {}));
    EXPECT_TRUE(prompt.Asked().isEmpty());
}

}  // namespace
