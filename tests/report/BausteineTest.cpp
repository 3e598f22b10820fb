// The block look-up and the residential block frame. Catalogue rows, files and texts are test
// data.

#include "AusgabeTestSupport.h"

#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "report/Bausteine.h"
#include "report/NwgBaustein.h"
#include "report/WohnBaustein.h"
#include "charts/DrawGrafik.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QSet>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QString Katalog(const char* table)
{
    return ColumnListText(saKatalog, QString::fromLatin1(table)).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The four catalogues and a report definition in memory, with the text folder of a test.
struct TTestKatalog {
    QTemporaryDir dir;
    TMemTable bausteine{QStringLiteral("BausteinTabelle")};
    TMemTable grafiken{QStringLiteral("GrafikTabelle")};
    TMemTable tabellen{QStringLiteral("TabellenTabelle")};
    TMemTable formulare{QStringLiteral("FormTabelle")};
    TMemTable bericht{QStringLiteral("CalcBerichtTabelle")};

    TTestKatalog()
    {
        bausteine.SetFields(Katalog("baustein"));
        grafiken.SetFields(Katalog("Grafik"));
        tabellen.SetFields(Katalog("Tabelle"));
        formulare.SetFields(TReferenzTabellen::Schema(QStringLiteral("FormTabelle")));
        bericht.SetFields(QStringLiteral("`ID` int64; `Typ` int; `Bezeichnung` text 120; `Filename` text 255; `Format` int"));
        for (TMemTable* t : {&bausteine, &grafiken, &tabellen, &formulare, &bericht})
            t->Open();
    }
    QString Txt() const { return dir.path() + QStringLiteral("/"); }
    TBausteinKontext Kontext(TBerechnungsModus modus = modeGEG, bool eaw = false, TMemTable* def = nullptr)
    {
        TBausteinKontext k;
        k.Bausteine = &bausteine;
        k.Grafiken = &grafiken;
        k.Tabellen = &tabellen;
        k.Formulare = &formulare;
        k.Bericht = def ? def : &bericht;
        k.TxtPath = Txt();
        k.PrjMode = prjWG;
        k.Modus = modus;
        k.EAWBedarf = eaw;
        return k;
    }
    static void Add(TMemTable& t, const QList<std::pair<const char*, QVariant>>& values)
    {
        t.Append();
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    void Text(const char* name, const char* file, const char* content, bool sValid = true, bool vValid = true,
              bool linecont = false, bool newafter = false, bool createFile = true)
    {
        Add(bausteine, {{"Baustein", S(name)}, {"Filename", S(file)}, {"Content", S(content)}, {"SValid", sValid},
                        {"VValid", vValid}, {"Linecont", linecont}, {"Newafter", newafter}, {"Headline", true}});
        if (createFile)
            WriteFile(Txt() + S(file), QByteArray("{\\rtf1\\ansi ") + content + "-Text\\par}");
    }
    void Template(TMemTable& t, const char* name, const char* heading, bool sValid = true, bool vValid = true)
    {
        Add(t, {{"Bezeichnung", S(name)}, {"Ueberschrift", S(heading)}, {"Headline", true}, {"SValid", sValid}, {"VValid", vValid}});
    }
    void Form(const char* name, int flag, const char* heading, QList<std::pair<const char*, QVariant>> more = {})
    {
        QList<std::pair<const char*, QVariant>> v{{"Typ", 3}, {"Name", S(name)}, {"OutputFlag", flag}, {"Inhalt", S(heading)},
                                                  {"SValid", true}, {"VValid", true}, {"GNum", -3}, {"WG18599Valid", true}};
        v += more;
        Add(formulare, v);
    }
};

class BausteinLookupTest : public ::testing::Test {
protected:
    TTestKatalog kat;
    QStringList lines;
    void SetUp() override
    {
        SetMOutSink([this](int, const QString& line) { lines << line; });
        kat.Text("Einleitung", "einleitung.rtf", "Einleitung", true, true, true, true);
        kat.Text("Nur Varianten", "nurvar.rtf", "Nur Varianten", false, true);
        kat.Text("Nur Stammdaten", "nurst.rtf", "Nur Stammdaten", true, false);
        kat.Text("Fehlt", "fehlt.rtf", "Fehlt", true, true, false, false, false);
        kat.Text("Bild als Text", "foto.png", "Bild", true, true);
        kat.Template(kat.grafiken, "Fehlt", "Grafik gleichen Namens");
        kat.Template(kat.grafiken, "Verbrauch", "Verbrauch je Monat");
        kat.Template(kat.tabellen, "Verbrauch", "Tabelle gleichen Namens");
        kat.Template(kat.tabellen, "Kosten", "Kostenübersicht", false, true);
        kat.Form("Kurzergebnisse", ofKurz, "Kurzergebnisse", {{"VValid", false}, {"GNum", 2}, {"Linecont", true}});
        kat.Form("Zonen", ofZonen, "Zonen", {{"Modus1", false}, {"Modus4", false}, {"Modus5", true}, {"Modus6", false}});
        kat.Form("Freie Form", ofKlima, "Klima", {{"Modus3", false}});
        WriteFile(kat.Txt() + S("anhang.txt"), "Anhang");
        WriteFile(kat.Txt() + S("programm.sh"), "#!/bin/sh");
        TTestKatalog::Add(kat.bericht, {{"ID", 1}, {"Typ", int(icFile)}, {"Bezeichnung", S("anhang.txt")}, {"Filename", kat.Txt() + S("anhang.txt")}});
        TTestKatalog::Add(kat.bericht, {{"ID", 2}, {"Typ", int(icFile)}, {"Bezeichnung", S("programm.sh")}, {"Filename", kat.Txt() + S("programm.sh")}});
        TTestKatalog::Add(kat.bericht, {{"ID", 3}, {"Typ", int(icFile)}, {"Bezeichnung", S("weg.rtf")}, {"Filename", kat.Txt() + S("weg.rtf")}});
    }
    void TearDown() override { SetMOutSink({}); }
};

TEST_F(BausteinLookupTest, EveryKindAndEveryRefusalAsACaseTable)
{
    const QString notFound = S("HINWEIS: Berichtbaustein \"%1\": Der Baustein wurde nicht gefunden und wird daher nicht ausgegeben.");
    struct Case {
        const char* entry;
        int vari;
        TBerechnungsModus modus;
        bool eaw;
        bool ok;
        TBausteinIcon typ;
        QString message;  // with messages on; never a message with them off
    };
    const QList<Case> cases{
        {"Einleitung", 0, modeGEG, false, true, icText, {}},
        {"Nur Varianten", 0, modeGEG, false, false, icText,
         S("HINWEIS: Textbaustein \"Nur Varianten\": Der Textbaustein ist in den Stammdaten nicht gültig und wird nicht ausgegeben.")},
        {"Nur Varianten", 2, modeGEG, false, true, icText, {}},
        {"Nur Stammdaten", 2, modeGEG, false, false, icText,
         S("HINWEIS: Textbaustein \"Nur Stammdaten\": Der Textbaustein ist in Varianten nicht gültig und wird nicht ausgegeben.")},
        {"Nur Stammdaten", -1, modeGEG, false, true, icText, {}},
        // A missing file refuses the text module even without a validity check; the chart of the
        // same name is not consulted.
        {"Fehlt", -1, modeGEG, false, false, icText,
         S("HINWEIS: Textbaustein: Datei \"%1\" nicht im Verzeichnis \"..\\Text\" gefunden.").arg(QDir::toNativeSeparators(kat.Txt() + S("fehlt.rtf")))},
        {"Bild als Text", -1, modeGEG, false, false, icText,
         S("HINWEIS: Textbaustein: Datei \"%1\" nicht im Verzeichnis \"..\\Text\" gefunden.").arg(QDir::toNativeSeparators(kat.Txt() + S("foto.png")))},
        {"Verbrauch", 0, modeGEG, false, true, icGrafik, {}},
        {"Verbrauch", -1, modeElementsKfW, false, false, icGrafik,
         S("HINWEIS: Grafik \"Verbrauch je Monat\": Die Grafik ist im Berechnungsmodus \"Bauteilnachweis\" nicht gültig und wird nicht ausgegeben.")},
        {"Kosten", 0, modeGEG, false, false, icTabelle,
         S("HINWEIS: Tabelle \"Kostenübersicht\": Die Tabelle ist in den Stammdaten nicht gültig und wird nicht ausgegeben.")},
        {"Kosten", 1, modeGEGElements, false, false, icTabelle,
         S("HINWEIS: Tabelle \"Kostenübersicht\": Die Tabelle ist im Berechnungsmodus \"Bauteilnachweis\" nicht gültig und wird nicht ausgegeben.")},
        {"Kurzergebnisse", -1, modeGEG, false, true, icFormular, {}},
        {"Kurzergebnisse", 3, modeGEG, false, false, icFormular,
         S("HINWEIS: Formular \"Kurzergebnisse\": Das Formular ist in Varianten nicht gültig und wird nicht ausgegeben.")},
        {"Zonen", 0, modeGEG, false, false, icFormular,
         S("HINWEIS: Formular \"Zonen\": Das Formular ist im Berechnungsmodus \"GEG Neubau\" nicht gültig und wird nicht ausgegeben.")},
        {"Freie Form", 0, modeFree, false, false, icFormular,
         S("HINWEIS: Formular \"Klima\": Das Formular ist im Berechnungsmodus \"freie Berechnung\" nicht gültig und wird nicht ausgegeben.")},
        {"Zonen", 0, modeExistingBuilding, false, true, icFormular, {}},
        {"Zonen", 0, modeExistingBuilding, true, false, icFormular,
         S("HINWEIS: Formular \"Zonen\": Das Formular ist im Berechnungsmodus \"Energieausweis im Bestand\" nicht gültig und wird nicht ausgegeben.")},
        {"Zonen", 0, modeElementsKfW, false, true, icFormular, {}},
        {"Kurzergebnisse", 0, modeGEGElements, false, false, icFormular,
         S("HINWEIS: Formular \"Kurzergebnisse\": Das Formular ist im Berechnungsmodus \"Bauteilnachweis\" nicht gültig und wird nicht ausgegeben.")},
        {"Zonen", 0, modeKfW, false, false, icFormular,
         S("HINWEIS: Formular \"Zonen\": Das Formular ist im Berechnungsmodus \"BEG-Effizienzhaus\" nicht gültig und wird nicht ausgegeben.")},
        {"anhang.txt", 0, modeGEG, false, true, icFile, {}},
        {"programm.sh", 0, modeGEG, false, false, icText, notFound.arg(S("programm.sh"))},
        {"weg.rtf", 0, modeGEG, false, false, icText, notFound.arg(S("weg.rtf"))},
        {"Unbekannt", -1, modeGEG, false, false, icText, notFound.arg(S("Unbekannt"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " vari " + std::to_string(c.vari) + " mode " + std::to_string(int(c.modus)));
        for (const bool show : {true, false}) {
            lines.clear();
            TBausteinDaten d;
            EXPECT_EQ(GetData(kat.Kontext(c.modus, c.eaw), S(c.entry), d, c.vari, show), c.ok);
            if (c.ok || c.typ != icText || c.message.contains(S("Textbaustein")))
                EXPECT_EQ(d.Typ, c.typ);
            EXPECT_EQ(lines, show && !c.message.isEmpty() ? QStringList{c.message} : QStringList());
        }
    }
}

TEST_F(BausteinLookupTest, ResultsOfEachKind)
{
    TBausteinDaten d;
    ASSERT_TRUE(GetData(kat.Kontext(), S("Einleitung"), d, 0, true));
    EXPECT_EQ(d.Filename, kat.Txt() + S("einleitung.rtf"));
    EXPECT_EQ(d.Headline, S("Einleitung"));
    EXPECT_EQ(d.Format, bfHeadline | bfLinecont | bfNewafter);
    EXPECT_EQ(d.GNum, 1);
    // A chart wins over a table of the same name; its word holds only the entry bit.
    ASSERT_TRUE(GetData(kat.Kontext(), S("Verbrauch"), d, -1, true));
    EXPECT_EQ(d.Typ, icGrafik);
    EXPECT_EQ(d.Filename, S("Verbrauch je Monat"));
    EXPECT_EQ(d.Format, bfLinecont);
    ASSERT_TRUE(GetData(kat.Kontext(), S("Kurzergebnisse"), d, -1, true));
    EXPECT_EQ(d.Typ, icFormular);
    EXPECT_EQ(d.OutputFlag, ofKurz);
    EXPECT_EQ(d.Filename, S("Kurzergebnisse"));
    EXPECT_EQ(d.GNum, 2);
    ASSERT_TRUE(GetData(kat.Kontext(), S("anhang.txt"), d, 2, true));
    EXPECT_EQ(d.Filename, kat.Txt() + S("anhang.txt"));
    EXPECT_EQ(d.Headline, S("anhang"));
    EXPECT_EQ(d.Format, 0);
    EXPECT_EQ(lines, QStringList());

    TTestKatalog::Add(kat.formulare, {{"Name", S("Alle")}, {"18599Valid", true}, {"WG18599Valid", false}});
    const TRowRef row = kat.formulare.Store().RowRef(kat.formulare.Lookup(S("Name"), {S("Alle")}));
    EXPECT_TRUE(IsResult18599Valid(prjNWG, row));
    EXPECT_FALSE(IsResult18599Valid(prjWG, row));
    EXPECT_FALSE(IsResult18599Valid(prjNone, row));
}

// The shipped form catalogue and the residential dispatch table stay in step.
TEST(FormKatalog, ShippedFormsAndTheResidentialDispatchAgree)
{
    TReferenzTabellen t;
    TReferenzMeldungen m;
    m.Terminate = [](const QString&) {};
    m.MessageAndEnd = [](const QString&) {};
    LoadReferenceTables(t, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
    TWohnBausteinWriter writer([] { return TBausteinKontext(); });
    QSet<int> flags;
    QSet<QString> names;
    for (const TRowRef& row : t.FormTabelle.Rows(rsAllRows)) {
        const QString name = row.Value(S("Name")).toString();
        const int flag = row.Value(S("OutputFlag")).toInt();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(row.Value(S("Typ")).toInt(), 3);
        EXPECT_FALSE(names.contains(name));
        names << name;
        flags << flag;
        if (row.Value(S("WG18599Valid")).toBool())
            EXPECT_NE(writer.Formular(TOutputFlag(flag)), nullptr);
    }
    for (const TWohnFormular& f : writer.Formulare())
        EXPECT_TRUE(flags.contains(f.Flag)) << int(f.Flag);
    for (const char* name : {"Inhaltsverzeichnis", "Kurzergebnisse", "Sondernachweise", "Bild 01", "Bild 10"})
        EXPECT_TRUE(names.contains(S(name))) << name;
    const TRowId kurz = t.FormTabelle.Lookup(S("Name"), {S("Kurzergebnisse")});
    ASSERT_NE(kurz, NoRow);
    EXPECT_EQ(t.FormTabelle.Store().RowRef(kurz).Value(S("OutputFlag")).toInt(), int(ofKurz));
}

// The frame on the sample house with the catalogues of a test.
class WohnBausteinTest : public TAusgabeProjektTest {
protected:
    TTestKatalog kat;
    std::unique_ptr<TWohnBausteinWriter> wg;
    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        kat.Form("Inhaltsverzeichnis", ofInhalt, "Inhaltsverzeichnis", {{"GNum", 1}});
        kat.Form("Projektbeschreibung", ofPrBeschr, "Projektbeschreibung", {{"GNum", 1}});
        kat.Form("Kurzergebnisse", ofKurz, "Kurzergebnisse", {{"GNum", 1}, {"Linecont", true}, {"Newbefore", true}});
        kat.Form("Bauteile", ofBauteil, "Bauteile", {{"GNum", 1}, {"Newafter", true}});
        kat.Text("Einleitung", "einleitung.rtf", "Einleitung", true, true, true, true);
        kat.Text("Schluss", "schluss.rtf", "Schluss", true, true, true, false);
        kat.Template(kat.grafiken, "Verbrauch", "Verbrauch je Monat");
        wg = std::make_unique<TWohnBausteinWriter>([this] { return kat.Kontext(modeGEG, false, &doc->PTabellen->CalcBerichtTabelle); });
    }
    void Run(TfrmAusgabe& a)
    {
        Prepare(a);
        a.SetWriter(wg.get(), nullptr);
        ASSERT_TRUE(a.Initial());
    }
    static QStringList Breaks(const TBerichtDokument& doc)
    {
        // The text that follows each page break.
        QStringList out;
        const auto& blocks = doc.body.blocks;
        for (int i = 0; i < blocks.size(); ++i) {
            if (blocks[i].isTable || !blocks[i].para.pageBreakBefore)
                continue;
            QString next;
            for (int j = i; j < blocks.size() && next.isEmpty(); ++j)
                next = blocks[j].isTable ? S("<Tabelle>") : blocks[j].para.Text();
            out << next;
        }
        return out;
    }
};

TEST_F(WohnBausteinTest, TheWorkedReportWithContentsPageBreaksAndMemo)
{
    ClearDefinition();
    AddRow(S("Inhaltsverzeichnis"), 0, 1, 0);
    AddRow(S("Einleitung"), 0, 2, 0);
    AddRow(S("Schluss"), 1, 3, 0);  // variant 1 is switched off
    AddRow(S("Projektbeschreibung"), 0, 4, 0);
    SetActive(1, false);
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    p.First();
    p.Edit();
    p.FieldByName(S("Projektbeschreibung")).SetAsString(S("{\\rtf1\\ansi Ein Haus am See\\par}"));
    p.Post();
    Settings().SetValue(eixSaveOutput, true);

    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Run(a);
    EXPECT_EQ(lines, QStringList{S("WARNUNG: Zu Berichtbaustein \"Schluss\" wurde keine gültige Variante zugeordnet. "
                                   "Der Baustein wird nicht ausgegeben.")});
    EXPECT_EQ(a.Inhalt, QStringList{S("Einleitung=_Toc0")});
    EXPECT_TRUE(a.InhaltUsed);
    EXPECT_EQ(a.OutputFile(), Root() + S("/Trivelmoranda Ausgabe von Haus.rtf"));

    TBerichtDokument back;
    ASSERT_TRUE(LoadRtfDocument(a.OutputFile(), back));
    const int toc = back.FindTable(S("Inhalt"));
    ASSERT_GE(toc, 0);
    bool pageRef = false;
    for (const auto& row : back.Table(toc).rows)
        for (const TDocCell& cell : row)
            for (const TDocParagraph& para : cell.paras)
                for (const TDocRun& run : para.runs)
                    pageRef = pageRef || (run.kind == rkField && run.field == dfPageRef && run.fieldArg == S("_Toc0"));
    EXPECT_TRUE(pageRef);
    EXPECT_TRUE(back.PlainText().contains(S("Einleitung-Text")));
    EXPECT_TRUE(back.PlainText().contains(S("Ein Haus am See")));
    // Exactly one page break: after the introduction, before the description.
    EXPECT_EQ(Breaks(a.Doc), QStringList{S("Ein Haus am See")});
    // The bookmark sits on the introduction's paragraph.
    bool marked = false;
    for (const TDocBlock& b : a.Doc.body.blocks)
        marked = marked || (!b.isTable && b.para.bookmarks.contains(S("_Toc0")) && b.para.Text().contains(S("Einleitung-Text")));
    EXPECT_TRUE(marked);
}

// A form not valid where it stands leaves the other blocks standing; the report lists it with its
// reason at its end, and the message pane says so once.
TEST_F(WohnBausteinTest, AnInvalidFormIsSkippedAndListedAtTheEnd)
{
    kat.Form("Nur Varianten", ofKurz, "Nur Varianten", {{"GNum", 1}, {"SValid", false}});
    ClearDefinition();
    AddRow(S("Einleitung"), 0, 1, 0);
    AddRow(S("Nur Varianten"), 0, 2, 0);
    AddRow(S("Schluss"), 0, 3, 0);
    Settings().SetValue(eixSaveOutput, true);
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Run(a);
    const QString reason =
        S("Formular \"Nur Varianten\": Das Formular ist in den Stammdaten nicht gültig und wird nicht ausgegeben.");
    EXPECT_EQ(lines, QStringList{S("HINWEIS: Bericht: 1 Baustein(e) wurden nicht ausgegeben (siehe Ende des Berichts): ") +
                                 reason})
        << lines.join(S("\n")).toStdString();
    TBerichtDokument back;
    ASSERT_TRUE(LoadRtfDocument(a.OutputFile(), back));
    const QString text = back.PlainText();
    EXPECT_TRUE(text.contains(S("Einleitung-Text"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Schluss"))) << text.toStdString();
    const qsizetype list = text.indexOf(S("Nicht ausgegebene Bausteine:"));
    ASSERT_GE(list, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(reason), list);
}

TEST_F(WohnBausteinTest, PageBreakRulesFormatOverrideAndOfficeLines)
{
    // Einleitung (break after), Kurzergebnisse (break before: none, one is there), Bauteile
    // (break after: never), Einleitung with its own format 0 (no bits), Schluss.
    ClearDefinition();
    AddRow(S("Einleitung"), 0, 1, 0);
    AddRow(S("Kurzergebnisse"), 0, 2, 0);
    AddRow(S("Bauteile"), 0, 3, 0);
    AddRow(S("Einleitung"), 0, 4, 0);
    AddRow(S("Schluss"), 0, 5, 0);
    AddRow(S("Verbrauch"), 0, 6, 0);
    TMemTable& t = doc->PTabellen->BerichtTabelle;
    ASSERT_TRUE(t.Locate(S("SortOrder"), 4));
    t.Edit();
    t.FieldByName(S("Format")).SetAsInteger(0);
    t.Post();

    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outOO, 0);
    Run(a);
    // Office back-ends make no bookmark: the lines end with "=".
    EXPECT_EQ(a.Inhalt, (QStringList{S("Einleitung="), S("Kurzergebnisse="), S("Schluss="), S("Verbrauch je Monat=")}));
    EXPECT_EQ(Breaks(a.Doc), QStringList{S("Kurzergebnisse")});
    EXPECT_TRUE(lines.contains(S("HINWEIS: ") + TWohnBausteinWriter::NotBuiltText()));
    // The chart block draws its template, which has no series here.
    EXPECT_TRUE(lines.contains(S("WARNUNG: Grafik \"Verbrauch\" enthält keine Datenreihe."))) << lines.join(S("\n")).toStdString();
    // The first block of a report gets no break before it.
    ASSERT_FALSE(a.Doc.body.blocks.isEmpty());
    EXPECT_FALSE(a.Doc.body.blocks.first().para.pageBreakBefore);
    // Every block advanced the bar twice; the run ends at the full bar.
    EXPECT_EQ(sink.positions.last(), 10000);
}

// A renderer that records what it was asked for and gives a small PNG.
class TTestRenderer : public IGrafikRenderer {
public:
    QList<TChartTemplate> charts;
    QByteArray RenderPng(const TChartTemplate& chart, QSize, QSize pictureSize) override
    {
        charts << chart;
        QImage image(pictureSize / 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    QByteArray RenderSvg(const TChartTemplate&, QSize) override { return {}; }
};

TEST_F(WohnBausteinTest, AChartBlockDrawsItsTemplateAndInsertsThePicture)
{
    auto renderer = std::make_shared<TTestRenderer>();
    SetGrafikRenderer(renderer);
    TChartTemplate look;
    look.Reihen.resize(1);
    ASSERT_TRUE(kat.grafiken.Locate(S("Bezeichnung"), S("Verbrauch")));
    kat.grafiken.Edit();
    kat.grafiken.FieldByName(S("Vartyp")).SetAsInteger(3);
    kat.grafiken.FieldByName(S("Wertetyp")).SetAsInteger(1);
    kat.grafiken.FieldByName(S("Wert1")).SetAsInteger(1003);
    kat.grafiken.FieldByName(S("ChartData")).SetAsBytes(look.ToText().toUtf8());
    kat.grafiken.Post();
    TMemTable werte(S("GrafikwerteTabelle"));
    werte.SetFields(TReferenzTabellen::Schema(S("GrafikwerteTabelle")));
    werte.Open();
    werte.Append();
    werte.FieldByName(S("Wert")).SetAsInteger(1003);
    werte.FieldByName(S("Titel")).SetAsString(S("Primärenergie"));
    werte.Post();
    doc->PResultsData[0].Qp = 4321;  // test data
    wg = std::make_unique<TWohnBausteinWriter>([this, &werte] {
        TBausteinKontext k = kat.Kontext(modeGEG, false, &doc->PTabellen->CalcBerichtTabelle);
        k.Grafikwerte = &werte;
        return k;
    });
    ClearDefinition();
    AddRow(S("Verbrauch"), 0, 1, 0);
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Run(a);
    SetGrafikRenderer(nullptr);
    ASSERT_EQ(renderer->charts.size(), 1);
    ASSERT_EQ(renderer->charts[0].Reihen.size(), 1u);
    EXPECT_EQ(renderer->charts[0].Reihen[0].Punkte.at(0).Wert, 4321);
    EXPECT_EQ(renderer->charts[0].Untertitel, QStringList{S("Vergleich aller Varianten")});
    int pictures = 0;
    for (const auto& b : a.Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture) {
                ++pictures;
                EXPECT_EQ(r.picWidth, TfrmAusgabe::CMtoTWIPS(17));
            }
    EXPECT_EQ(pictures, 1);
}

TEST_F(WohnBausteinTest, NestedBlocksAndSpecialProofsAddNoEntryNorBreakAfter)
{
    TfrmAusgabe a(amSondernachweis, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    a.Doc.Clear();
    a.LastPageBreak = true;
    wg->OutputBaustein(a, S("Einleitung"), 0, 0, 0);
    EXPECT_EQ(a.Inhalt, QStringList{S("Einleitung=_Toc0")});
    EXPECT_FALSE(a.LastPageBreak);
    EXPECT_EQ(Breaks(a.Doc), QStringList());
    a.bInsertGTF = true;
    wg->OutputBaustein(a, S("Schluss"), 0, 0, 0);
    EXPECT_EQ(a.Inhalt.size(), 1);
    bool extraMark = false;
    for (const TDocBlock& b : a.Doc.body.blocks)
        extraMark = extraMark || b.para.bookmarks.contains(S("_Toc1"));
    EXPECT_FALSE(extraMark);
    // A block the catalogues do not hold writes nothing and leaves the state alone.
    const int blocks = int(a.Doc.body.blocks.size());
    a.LastPageBreak = true;
    wg->OutputBaustein(a, S("Unbekannt"), 0, 0, 0);
    EXPECT_TRUE(a.LastPageBreak);
    EXPECT_EQ(int(a.Doc.body.blocks.size()), blocks);
}


// The non-residential frame on the catalogues of a test: each block is written alone into a
// fresh report, so that every case shows its own page breaks, entry and progress.
class NwgBausteinTest : public TAusgabeProjektTest {
protected:
    TTestKatalog kat;
    std::unique_ptr<TNwgBausteinWriter> nwg;
    qint64 rowId = 100;
    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        kat.Text("Einleitung", "Einleitung.rtf", "Einleitung", true, true, true, false);
        kat.Text("Anhang", "a.b.rtf", "Anhang", true, true, true, false);
        kat.Form("Bauteile", ofBauteil, "Bauteile", {{"Newbefore", true}, {"Newafter", true}, {"18599Valid", true}});
        kat.Form("Zonentext", ofZonentext, "Zonen", {{"18599Valid", true}});
        kat.Form("Heizlast", ofHeizlast, "Heizlast", {{"Linecont", true}, {"Newafter", true}, {"18599Valid", true}});
        kat.Form("Kurzbeschreibung", ofVarKurz, "Kurzbeschreibung", {{"18599Valid", true}});
        kat.Form("Inhaltsverzeichnis", ofInhalt, "Inhaltsverzeichnis", {{"18599Valid", true}});
        kat.Form("Sommer", ofSommer, "Sommer", {{"18599Valid", true}});
        kat.Form("Bauteilnachweis", ofBauteilnachweis, "Bauteilnachweis", {{"18599Valid", true}});
        nwg = std::make_unique<TNwgBausteinWriter>([this] {
            TBausteinKontext k = kat.Kontext();
            k.PrjMode = prjNWG;
            return k;
        });
    }
    // A report-definition row of its own for a block: its Format (-1: null, the catalogue's).
    qint64 Row(int format)
    {
        ++rowId;
        QList<std::pair<const char*, QVariant>> v{{"ID", rowId}, {"Typ", 0}, {"Bezeichnung", S("x")}};
        v.append({"Format", format < 0 ? QVariant() : QVariant(format)});
        TTestKatalog::Add(kat.bericht, v);
        return rowId;
    }
    std::unique_ptr<TfrmAusgabe> Ausgabe(TAusgabeModus modus, TOutputMode mode)
    {
        auto a = std::make_unique<TfrmAusgabe>(modus, *doc, QString(), Prefix, mode, 0);
        Prepare(*a);
        a->Doc.Clear();
        return a;
    }
    static int PageBreaks(const TBerichtDokument& d)
    {
        int n = 0;
        for (const TDocBlock& b : d.body.blocks)
            n += !b.isTable && b.para.pageBreakBefore;
        return n;
    }
};

TEST_F(NwgBausteinTest, TheFrameAsACaseTable)
{
    const QString v1 = VUeberschrift(*doc, 1);
    struct Case {
        const char* name;
        int format;  // -1: the catalogue's
        bool btNewPage, zoneNewPage;
        bool breakBefore;  // LastPageBreak when the block starts (first block, or after a break)
        TAusgabeModus modus;
        TOutputMode mode;
        int variante;
        int before, after;  // page breaks before and after the block
        QString entry;      // the table-of-contents entry; empty: none
    };
    const QString none;
    const std::vector<Case> cases = {
        // Text modules: the catalogue's bit 0x08, a bookmark on rich text only.
        {"Einleitung", -1, false, false, false, amBericht, outWP, 0, 0, 0, S("Einleitung=_Toc0")},
        {"Einleitung", -1, false, false, false, amBericht, outOO, 0, 0, 0, S("Einleitung=")},
        {"Einleitung", -1, false, false, false, amBericht, outWP, 1, 0, 0, v1 + S(": Einleitung=_Toc0")},
        {"Einleitung", -1, false, false, false, amBericht, outMS, 1, 0, 0, v1 + S(": Einleitung=")},
        // The report row's Format replaces the catalogue's; 0 clears every bit.
        {"Einleitung", 0, false, false, false, amBericht, outWP, 0, 0, 0, none},
        {"Einleitung", 0x10 | 0x20 | 0x08, false, false, false, amBericht, outWP, 0, 1, 1, S("Einleitung=_Toc0")},
        // No break before the first block nor after a break; the special proofs never break after.
        {"Einleitung", 0x10 | 0x20, false, false, true, amBericht, outWP, 0, 0, 1, none},
        {"Einleitung", 0x10 | 0x20, false, false, false, amSondernachweis, outWP, 0, 1, 0, none},
        // The component form: Newbefore and the setting give one break, Newafter none.
        {"Bauteile", -1, true, false, false, amBericht, outWP, 0, 1, 0, none},
        {"Bauteile", -1, false, false, true, amBericht, outWP, 0, 0, 0, none},
        {"Bauteile", 0, true, false, false, amBericht, outWP, 0, 1, 0, none},
        {"Bauteile", 0, false, false, false, amBericht, outWP, 0, 0, 0, none},
        // The zone form: a break from the setting alone.
        {"Zonentext", -1, false, true, false, amBericht, outWP, 0, 1, 0, none},
        {"Zonentext", -1, false, false, false, amBericht, outWP, 0, 0, 0, none},
        {"Zonentext", -1, true, false, false, amBericht, outWP, 0, 0, 0, none},
        // A form that prints nothing keeps its entry and its break after.
        {"Heizlast", -1, false, false, false, amBericht, outWP, 0, 0, 1, S("Heizlast=_Toc0")},
        {"Heizlast", -1, false, false, false, amSondernachweis, outOO, 0, 0, 0, S("Heizlast=")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 Format %2 Variante %3 Modus %4").arg(S(c.name)).arg(c.format).arg(c.variante).arg(int(c.mode)).toStdString());
        Settings().SetValue(eixBTNewPage, c.btNewPage);
        Settings().SetValue(eixZoneNewPage, c.zoneNewPage);
        auto a = Ausgabe(c.modus, c.mode);
        a->BGaugeInc = 4;
        a->LastPageBreak = c.breakBefore;
        nwg->OutputBaustein(*a, S(c.name), c.variante, 0, Row(c.format));
        const int breaks = PageBreaks(a->Doc);
        EXPECT_EQ(a->LastPageBreak, c.after == 1);
        EXPECT_EQ(breaks - c.after, c.before);
        EXPECT_EQ(a->Inhalt, c.entry.isEmpty() ? QStringList() : QStringList{c.entry});
        // Two steps of 10000 div 4.
        EXPECT_EQ(sink.positions, (QList<int>{2500, 5000}));
        if (c.entry.endsWith(S("_Toc0"))) {
            bool marked = false;
            for (const TDocBlock& b : a->Doc.body.blocks)
                marked = marked || b.para.bookmarks.contains(S("_Toc0"));
            EXPECT_TRUE(marked);
        }
    }
    Settings().SetValue(eixBTNewPage, false);
    Settings().SetValue(eixZoneNewPage, false);

    // An unknown block: nothing, no step, LastPageBreak as it was; a divisor of 0 counts as 1.
    auto a = Ausgabe(amBericht, outWP);
    a->LastPageBreak = true;
    a->BGaugeInc = 0;
    nwg->OutputBaustein(*a, S("Unbekannt"), 0, 0, 0);
    EXPECT_TRUE(a->LastPageBreak);
    EXPECT_TRUE(sink.positions.isEmpty());
    EXPECT_TRUE(a->Doc.PlainText().trimmed().isEmpty());
    nwg->OutputBaustein(*a, S("Heizlast"), 0, 0, 0);
    EXPECT_EQ(sink.positions, (QList<int>{10000, 20000}));
}

TEST_F(NwgBausteinTest, TheWorkedRunOfFourBlocksAndTheProgressCaptions)
{
    Settings().SetValue(eixBTNewPage, true);
    Settings().SetValue(eixZoneNewPage, true);
    auto a = Ausgabe(amBericht, outWP);
    a->BGaugeInc = 4;
    a->LastPageBreak = true;  // as the run sets it before its first block
    QStringList captions;
    const auto write = [&](const char* name, int variante, int format) {
        nwg->OutputBaustein(*a, S(name), variante, 0, Row(format));
        captions << sink.labels.value(3);
    };
    write("Einleitung", 0, 0x08);
    write("Bauteile", 0, 0x10);
    write("Anhang", 1, 0x08);
    write("Zonentext", 0, 0);
    Settings().SetValue(eixBTNewPage, false);
    Settings().SetValue(eixZoneNewPage, false);
    EXPECT_EQ(a->Inhalt, (QStringList{S("Einleitung=_Toc0"), VUeberschrift(*doc, 1) + S(": Anhang=_Toc1")}));
    // One break before the component form, one before the zone form from the setting alone.
    EXPECT_EQ(PageBreaks(a->Doc), 2);
    EXPECT_EQ(captions, (QStringList{S("Einleitung"), S("Bauteile"), S("a"), S("Zonen")}));
    EXPECT_EQ(sink.positions.mid(0, 2), (QList<int>{2500, 5000}));
}

TEST_F(NwgBausteinTest, AFileThatCannotBeOpenedIsToldAndTheTailRunsOtherErrorsLeaveWithoutIt)
{
    // The look-up finds the file; reading it fails (larger than any RTF file the program reads).
    {
        QFile big(kat.Txt() + S("Einleitung.rtf"));
        ASSERT_TRUE(big.open(QIODevice::ReadWrite));
        ASSERT_TRUE(big.resize(RtfMaxSize + 1));
    }
    auto a = Ausgabe(amBericht, outWP);
    a->BGaugeInc = 2;
    nwg->OutputBaustein(*a, S("Einleitung"), 0, 0, Row(0x08 | 0x20));
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, S("Fehler"));
    EXPECT_EQ(prompt.Asked()[0].text, S("Die Einträge in der Textbaustein-Datenbank sind fehlerhaft!\r\n Überprüfen Sie die "
                                        "Existenz der Textdatei ") + (kat.Txt() + S("Einleitung.rtf")).toUpper() + S("!"));
    EXPECT_EQ(a->Inhalt, QStringList{S("Einleitung=_Toc0")});
    EXPECT_TRUE(a->LastPageBreak);
    EXPECT_EQ(sink.positions, (QList<int>{5000, 10000}));

    // A kernel error in the placeholder pass is not the text module's: no box, no tail.
    prompt.Clear();
    auto b = Ausgabe(amBericht, outWP);
    b->BGaugeInc = 2;
    TAusgabeNahtstellen seams;
    seams.ReplaceTextFormulas = [](TfrmAusgabe&, int, const QString&) {
        EKernelException::Throw(S("Rechenkern: Das Objekt für \"z_4\" ist nicht vorhanden."));
    };
    b->SetNahtstellen(seams);
    EXPECT_THROW(nwg->OutputBaustein(*b, S("Anhang"), 0, 0, Row(0x08 | 0x20)), EKernelException);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_TRUE(b->Inhalt.isEmpty());
    EXPECT_FALSE(b->LastPageBreak);
    EXPECT_EQ(sink.positions, QList<int>{5000});
}

TEST_F(NwgBausteinTest, TheShortDescriptionListsTheFilledItemsAndHandsOnTheBlockName)
{
    TMemTable& v = doc->PTabellen->VariantenTabelle;
    ASSERT_TRUE(v.Locate(S("Nr"), 1));
    v.Edit();
    for (int i = 1; i <= 8; ++i)
        v.FieldByName(QStringLiteral("KBesch%1").arg(i)).SetAsString(QString());
    v.FieldByName(S("KBesch2")).SetAsString(S("Dach dämmen, 100 % Fläche"));
    v.FieldByName(S("KBesch5")).SetAsString(S("Fenster tauschen"));
    v.Post();
    auto a = Ausgabe(amBericht, outWP);
    QStringList names;
    TAusgabeNahtstellen seams;
    seams.ReplaceTextFormulas = [&names](TfrmAusgabe&, int, const QString& name) { names << name; };
    a->SetNahtstellen(seams);
    a->AttachVariantTables(1);
    nwg->OutputBaustein(*a, S("Kurzbeschreibung"), 1, 0, 0);
    EXPECT_EQ(names, QStringList{S("Kurzbeschreibung")});
    const QString text = a->Doc.PlainText();
    const QString intro = S("Die Massnahme ") + VUeberschrift(*doc, 1) + S(" umfasst folgende Sanierungsvorschläge:");
    ASSERT_TRUE(text.contains(intro)) << text.toStdString();
    const QString after = text.mid(text.indexOf(intro) + intro.size());
    EXPECT_EQ(after.count(S("-  ")), 2);
    EXPECT_LT(after.indexOf(S("-  Dach dämmen, 100 % Fläche")), after.indexOf(S("-  Fenster tauschen")));
    // After the block the frame's name is the outer one again.
    EXPECT_TRUE(a->AktuellerBaustein.isEmpty());
}

TEST_F(NwgBausteinTest, TheContentsOnAnOfficeBackEndFollowTheHeadingOutline)
{
    auto a = Ausgabe(amBericht, outOO);
    nwg->OutputBaustein(*a, S("Inhaltsverzeichnis"), 0, 0, 0);
    EXPECT_TRUE(a->InhaltUsed);
    EXPECT_TRUE(a->InhaltAusGliederung);
    a->InsertFormHeading(S("Übersicht der opaken Bauteile"), 0);
    a->TAdd(S("Text\r"));
    a->InsertFormHeading(S("Nachweis des sommerlichen Wärmeschutzes"), 0);
    a->Inhalt << S("Nicht aus der Gliederung=");
    a->InsertInhaltsverzeichnis();
    const int toc = a->Doc.FindTable(S("Inhalt"));
    ASSERT_GE(toc, 0);
    QStringList texts, refs;
    for (const auto& row : a->Doc.Table(toc).rows)
        for (const TDocCell& cell : row)
            for (const TDocParagraph& para : cell.paras) {
                if (!para.Text().trimmed().isEmpty())
                    texts << para.Text().section(QLatin1Char('\t'), 0, 0);
                for (const TDocRun& r : para.runs)
                    if (r.kind == rkField && r.field == dfPageRef)
                        refs << r.fieldArg;
            }
    EXPECT_EQ(texts, (QStringList{S("Inhaltsverzeichnis"), S("Übersicht der opaken Bauteile"),
                                  S("Nachweis des sommerlichen Wärmeschutzes")}));
    ASSERT_EQ(refs.size(), 2);
    // Every reference names the bookmark of its heading.
    for (const QString& ref : refs) {
        EXPECT_FALSE(ref.isEmpty());
        bool found = false;
        for (const TDocBlock& b : a->Doc.body.blocks)
            found = found || (!b.isTable && b.para.style == S("Heading 1") && b.para.bookmarks.contains(ref));
        EXPECT_TRUE(found) << ref.toStdString();
    }
    // The rich-text back-end keeps the blocks' own entries.
    auto w = Ausgabe(amBericht, outWP);
    nwg->OutputBaustein(*w, S("Inhaltsverzeichnis"), 0, 0, 0);
    EXPECT_TRUE(w->InhaltUsed);
    EXPECT_FALSE(w->InhaltAusGliederung);
}

TEST_F(NwgBausteinTest, TheSummerProofWritesEachRoomWithABreakBetweenTwo)
{
    TMemTable& raeume = doc->PrjTabellen[0]->RaumTabelle;
    raeume.First();
    while (!raeume.IsEmpty())
        raeume.Delete();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "no rooms" : "three rooms");
        auto a = Ausgabe(amBericht, outWP);
        a->BGaugeInc = 10;
        QList<int> rooms;
        TAusgabeNahtstellen seams;
        seams.SommerRaum = [&rooms](TfrmAusgabe& out, qint64 id) {
            EXPECT_EQ(id, 77);
            rooms << out.Tabelle(S("RaumTabelle")).FieldByName(S("ID")).AsInteger();
            out.TAdd2(S("Raum\r"));
        };
        a->SetNahtstellen(seams);
        a->AttachVariantTables(0);
        nwg->OutputBaustein(*a, S("Sommer"), 0, 0, 77);
        const QString text = a->Doc.PlainText();
        EXPECT_TRUE(text.contains(S("Berechnung nach DIN 4108-2:2013-02 für Nichtwohngebäude")));
        if (pass == 0) {
            EXPECT_TRUE(rooms.isEmpty());
            EXPECT_EQ(PageBreaks(a->Doc), 0);
            EXPECT_EQ(sink.positions, (QList<int>{1000, 2000}));
            for (int id : {3, 1, 2}) {
                raeume.Append();
                raeume.FieldByName(S("ID")).SetAsInteger(id);
                raeume.FieldByName(S("Bauteilname")).SetAsString(QStringLiteral("Raum %1").arg(id));
                raeume.FieldByName(S("Flaeche")).SetAsFloat(20);  // test data
                raeume.Post();
            }
            continue;
        }
        EXPECT_EQ(rooms.size(), 3);
        // Two breaks between the three rooms, none after the last.
        EXPECT_EQ(PageBreaks(a->Doc), 2);
        EXPECT_FALSE(a->Doc.body.blocks.last().para.pageBreakBefore);
        EXPECT_EQ(sink.positions.size(), 2 + 3);
    }
}

TEST_F(NwgBausteinTest, TheComponentProofByCalculationMode)
{
    const QString gmodg = S("Nachweis gemäß GModG § 36 und Anlage 7"), geg = S("Nachweis gemäß GEG § 48 und Anlage 7");
    const QString refused = S("HINWEIS: Formular \"Bauteilnachweis\" ist nur bei Berechnungsmodus Bauteilnachweis möglich.");
    struct Case {
        TBerechnungsModus modus;
        int law;
        const char* heading;  // empty: no output
        QString line;         // the bold proof line; empty: none
    };
    const Case cases[] = {
        {modeGEGElements, 6, "Bauteilnachweis für bestehende Bauteile", gmodg},
        {modeGEGElements, 5, "Bauteilnachweis für bestehende Bauteile", geg},
        {modeElementsKfW, 6, "Bauteilnachweis für BEG Einzelmaßnahmen", QString()},
        {modeGEG, 6, "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        doc->Modus = c.modus;
        doc->Optionen.GEGMode = std::uint8_t(c.law);
        lines.clear();
        auto a = Ausgabe(amBericht, outWP);
        nwg->OutputBaustein(*a, S("Bauteilnachweis"), 0, 0, 0);
        const QString text = a->Doc.PlainText();
        EXPECT_EQ(text.contains(gmodg), c.line == gmodg);
        EXPECT_EQ(text.contains(geg), c.line == geg);
        if (*c.heading) {
            EXPECT_TRUE(text.contains(S(c.heading)));
            EXPECT_FALSE(lines.contains(refused));
        } else {
            EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
            EXPECT_TRUE(lines.contains(refused));
        }
        // Head and tail run in every mode.
        EXPECT_EQ(sink.positions.size(), 2);
    }
}

TEST_F(NwgBausteinTest, AQuotientLinePrintsADashForAZeroDenominator)
{
    // The values are test data.
    auto a = Ausgabe(amBericht, outWP);
    PrintQuotient(*a, 3, 4, S("q:\t%.2f\r"));
    PrintQuotient(*a, 3, 0, S("q:\t%.2f %%\r"));
    PrintQuotient(*a, 0, 0, S("n:\t%d\r"));
    PrintQuotient(*a, 7, 2, S("n:\t%d\r"));
    QStringList got = a->Doc.PlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(got.size(), 4) << a->Doc.PlainText().toStdString();
    EXPECT_TRUE(got[0] == S("q:\t0,75") || got[0] == S("q:\t0.75")) << got[0].toStdString();
    EXPECT_EQ(got[1], S("q:\t- %"));
    EXPECT_EQ(got[2], S("n:\t-"));
    EXPECT_EQ(got[3], S("n:\t4"));
    EXPECT_FALSE(Quotient(1, 0).has_value());
    EXPECT_FALSE(Quotient(1e308, 1e-308).has_value());
}

} // namespace
