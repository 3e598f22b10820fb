// Text variables, their formatting, the two placeholder passes, calculation sheets and the
// systems overview, on the sample house. Figures are test data.

#include "AusgabeTestSupport.h"

#include "calc/systems/Beschreibung.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/RowStore.h"
#include "report/Rechenblatt.h"
#include "report/Textformeln.h"
#include "report/Textvariablen.h"
#include "report/sections/Anlagenuebersicht.h"

#include <cmath>
#include <iostream>
#include <set>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The shipped catalogues, loaded as at start-up.
TReferenzTabellen& Kataloge()
{
    static TReferenzTabellen* refs = [] {
        auto* t = new TReferenzTabellen;
        TReferenzMeldungen quiet{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(*t, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        return t;
    }();
    return *refs;
}

QString Text(const TVarWert& v) { return VarWertText(v); }

}  // namespace

class TextvariablenTest : public TAusgabeProjektTest {
protected:
    std::shared_ptr<k18599::DIN18599Building> building;
    bool withBuilding = false;
    TReferenzTabellen* refs = &Kataloge();

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        // Variant 2 of the worked cases and a master data with Qp 20 000 (test data).
        TPCommonDaten& r2 = doc->PResultsData[2];
        r2.Qp = 15000;
        r2.An = 300;
        r2.VolBrut = 937.5f;
        r2.AHuelle = 600;
        r2.Ht = 240;
        doc->PResultsData[0].Qp = 20000;
        doc->PResultsData[0].An = 300;
    }

    TTextVariablenKontext Kontext(TMemTable* varianten = nullptr)
    {
        TTextVariablenKontext k;
        k.Dokument = doc;
        k.Varianten = varianten ? varianten : &doc->PTabellen->VariantenTabelle;
        k.Katalog = &refs->VarTabelle;
        k.Gebaeude = [this](int, bool) -> std::shared_ptr<const k18599::DIN18599Building> {
            return withBuilding ? building : nullptr;
        };
        k.Kopfzeile = [](int zeile) { return QStringLiteral("Kopf %1").arg(zeile); };
        k.ProgrammVersion = QStringLiteral("1.0");
        k.KernelVersion = QStringLiteral("2.0");
        return k;
    }

    QString Value(int nr, int v, QString* unit = nullptr, int* prec = nullptr)
    {
        TTextVariablen vars(Kontext());
        TVarWert value;
        QString einheit = QStringLiteral("(vorher)");
        int precision = -7;
        vars.GetTextVariable(nr, v, value, einheit, precision);
        if (unit)
            *unit = einheit;
        if (prec)
            *prec = precision;
        if (const auto* d = std::get_if<double>(&value))
            return FormatVariableValue(*d, 2, QString());
        return Text(value);
    }

    void SetVariablen(const QString& text)
    {
        TMemTable& p = doc->PTabellen->ProjektTabelle;
        p.Edit();
        p.FieldByName(QStringLiteral("Variablen")).SetAsString(text);
        p.Post();
    }

    int AnyVariant()
    {
        for (int v = 1; v < VariantCount; ++v)
            if (VIsValid(*doc, v))
                return v;
        return 0;
    }
};

// The catalogue ships a row for every number the code knows and no other.
TEST_F(TextvariablenTest, CatalogueAndCodeKnowTheSameNumbers)
{
    std::set<int> katalog, code;
    QHash<int, QString> kinds;
    for (const TRowRef& r : refs->VarTabelle.Store().AllRows()) {
        katalog.insert(r.Value(QStringLiteral("INum")).toInt());
        kinds.insert(r.Value(QStringLiteral("INum")).toInt(), r.Value(QStringLiteral("Typ")).toString());
    }
    for (const TVarDef& d : TextVariablenTabelle()) {
        EXPECT_TRUE(code.insert(d.Nr).second) << "twice: " << d.Nr;
        EXPECT_EQ(kinds.value(d.Nr), QString(QChar::fromLatin1(char(d.Art)))) << d.Nr;
    }
    EXPECT_EQ(katalog, code);
    EXPECT_EQ(code.size(), 444u);
}

// Every number from 101 to 991 yields a value for every kind of variant, with or without a
// kernel building, never an infinite one; numbers without meaning yield "--".
TEST_F(TextvariablenTest, EveryNumberYieldsAFiniteValueOrTheDashes)
{
    std::set<int> code;
    for (const TVarDef& d : TextVariablenTabelle())
        code.insert(d.Nr);
    TTextVariablen vars(Kontext());
    for (bool b : {false, true}) {
        withBuilding = b;
        if (b)
            building = std::make_shared<k18599::DIN18599Building>();
        for (int v : {0, 2, 29}) {
            for (int nr = 90; nr <= 995; ++nr) {
                TVarWert value;
                QString einheit;
                int precision = 2;
                vars.GetTextVariable(nr, v, value, einheit, precision);
                if (const auto* d = std::get_if<double>(&value))
                    EXPECT_TRUE(std::isfinite(*d)) << nr;
                if (!code.count(nr))
                    EXPECT_EQ(Text(value), QStringLiteral("--")) << nr;
            }
        }
    }
}

TEST_F(TextvariablenTest, WorkedValuesOfTheVariantAndTheMasterData)
{
    struct TCase {
        int nr, v;
        const char* expected;
    } cases[] = {
        {252, 2, "50,00"}, {251, 2, "16,00"}, {254, 2, "0,40"}, {242, 2, "25,00"}, {242, 0, "0,00"},
        {126, 2, "20.000,00"},  // master data whatever the variant
        {225, 5, "--"},         // An 0
        {224, 5, "--"},         // VolBrut 0
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Value(c.nr, c.v), S(c.expected)) << c.nr << "/" << c.v;
    doc->PResultsData[3].VolBrut = 0.01f;
    doc->PResultsData[3].Qges = 100;
    EXPECT_EQ(Value(224, 3), QStringLiteral("--"));
    doc->PResultsData[0].Qp = 0;
    EXPECT_EQ(Value(242, 2), QStringLiteral("--"));
    doc->PResultsData[2].LCADaten.fGWP_UsedRegEnergy = 12.5f;
    EXPECT_EQ(Value(819, 2), QStringLiteral("-12,50"));
    doc->EVFaktor = 0.8f;
    doc->PResultsData[3].iSFP_fv = 1.25f;
    EXPECT_EQ(Value(269, 0), QStringLiteral("0,80"));
    EXPECT_EQ(Value(269, 3), QStringLiteral("1,25"));
    EXPECT_EQ(Value(940, 2), QStringLiteral("Kopf 1"));
    EXPECT_EQ(Value(991, 2), QStringLiteral("2.0"));
}

TEST_F(TextvariablenTest, PaybackSentenceAndUnknownVariants)
{
    const int v = AnyVariant();
    ASSERT_GT(v, 0);
    TOekoDaten& e = doc->OekoDaten[std::size_t(v)];
    e.Nutzung1 = 20;
    for (const auto& [payback, nicht] : {std::pair{8.0f, false}, {25.0f, true}, {0.0f, true}, {std::nanf(""), true}}) {
        e.Amortisation = payback;
        const QString s = Value(963, v);
        EXPECT_TRUE(s.startsWith(S("Die Maßnahme \""))) << s.toStdString();
        EXPECT_EQ(s.endsWith(S("nicht wirtschaftlich.")), nicht) << payback << s.toStdString();
    }
    int unknown = 1;
    while (VIsValid(*doc, unknown))
        ++unknown;
    for (int nr : {320, 321, 963})
        EXPECT_EQ(Value(nr, unknown), QStringLiteral("--")) << nr;
}

TEST_F(TextvariablenTest, UserVariablesByLine)
{
    QString unit;
    SetVariablen(S("Dicke=12,5;cm"));
    EXPECT_EQ(Value(101, 0, &unit), S("12,5"));
    EXPECT_EQ(unit, S("cm"));
    SetVariablen(S("Dicke=12,5"));
    EXPECT_EQ(Value(101, 0, &unit), QString());
    EXPECT_EQ(unit, S("Dicke=12,5"));
    SetVariablen(S("a=1;m\nb=2;m\nc=3;m"));
    EXPECT_EQ(Value(105, 0, &unit), QString());
    EXPECT_EQ(unit, QString());
    QStringList lines;
    for (int i = 1; i <= 11; ++i)
        lines << QStringLiteral("v%1=%1;u%1").arg(i);
    SetVariablen(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(Value(131, 0, &unit), S("11"));
    EXPECT_EQ(unit, S("u11"));
}

TEST_F(TextvariablenTest, CatalogueRulesKernelNumbersAndTheTableRow)
{
    QString unit;
    int prec = 0;
    // Not in the catalogue: the caller's unit and precision come back.
    EXPECT_EQ(Value(150, 2, &unit, &prec), S("--"));
    EXPECT_EQ(unit, S("(vorher)"));
    EXPECT_EQ(prec, -7);
    // In the catalogue without a meaning: the catalogue's unit.
    TMemTable& kat = refs->VarTabelle;
    kat.SetReadOnly(false);
    kat.Append();
    kat.FieldByName(QStringLiteral("INum")).SetAsInteger(150);
    kat.FieldByName(QStringLiteral("Name")).SetAsString(S("Testzeile"));
    kat.FieldByName(QStringLiteral("Einheit")).SetAsString(S("m²"));
    kat.Post();
    EXPECT_EQ(Value(150, 2, &unit, &prec), S("--"));
    EXPECT_EQ(unit, S("m²"));
    kat.Delete();
    kat.SetReadOnly(true);
    Value(252, 2, &unit, &prec);
    EXPECT_EQ(unit, S("kWh/(m²a)"));
    EXPECT_EQ(prec, 2);

    // Kernel numbers need the building; 619 is a zero only with it.
    EXPECT_EQ(Value(600, 2), S("--"));
    EXPECT_EQ(Value(619, 2), S("--"));
    building = std::make_shared<k18599::DIN18599Building>();
    building->GetDetailResults().Of(k18599::dbUseful, k18599::duLighting).SetAnnual(1234.5f);
    withBuilding = true;
    EXPECT_EQ(Value(600, 2), S("1.234,50"));
    EXPECT_EQ(Value(619, 2), S("0"));
    EXPECT_EQ(Value(700, 2), S("1.234,50"));

    // The variant table stands on its row after every call, also a failing one.
    TMemTable& vt = doc->PTabellen->VariantenTabelle;
    ASSERT_TRUE(vt.Locate(QStringLiteral("Nr"), 0));
    const QVariant before = vt.FieldByName(QStringLiteral("Nr")).Value();
    for (int nr : {300, 301, 962, 963, 320})
        Value(nr, 28);
    EXPECT_EQ(vt.FieldByName(QStringLiteral("Nr")).Value(), before);

    // Empty fields: 0, empty text, the zero date.
    TMemTable& p2 = doc->PTabellen->ProjektTabelle2;
    p2.Edit();
    p2.FieldByName(QStringLiteral("Foerder_Datum")).Clear();
    p2.FieldByName(QStringLiteral("Foerder_AZ")).SetAsString(S("4711"));
    p2.Post();
    EXPECT_EQ(Value(981, 2), S("30.12.1899"));
    EXPECT_EQ(Value(983, 2), S("4711"));
    p2.Edit();
    p2.FieldByName(QStringLiteral("Foerder_AZ")).SetAsString(S("47A1"));
    p2.Post();
    EXPECT_EQ(Value(983, 2), S("--"));
}

TEST(FormatVariableValue, TheWorkedFormats)
{
    EXPECT_EQ(FormatVariableValue(1234.5, 2, S("kWh/a")), S("1.234,50 kWh/a"));
    EXPECT_EQ(FormatVariableValue(1234.6, 0, QString()), S("1.235"));
    EXPECT_EQ(FormatVariableValue(0.004, 2, QString()), S("0,00"));
    EXPECT_EQ(FormatVariableValue(-12.5, 1, QString()), S("-12,5"));
    EXPECT_EQ(FormatVariableValue(S("--"), 2, S("m²")), S("-- m²"));
    EXPECT_EQ(FormatVariableValue(S("--"), 2, QString()), S("--"));
    EXPECT_EQ(FormatVariableValue(qint64(3), 2, QString()), S("3"));
    EXPECT_EQ(FormatVariableValue(TWaehrungNull{}, 2, QString()), S("0"));
    EXPECT_EQ(FormatVariableValue(1234.5, 5, QString()), S("1.234,50000"));
    // Single-precision values round as they were stored.
    EXPECT_EQ(FormatVariableValue(double(0.125f), 2, QString()), S("0,13"));
    EXPECT_THROW(FormatVariableValue(1.0, -1, QString()), EConvertError);
}

// --- The passes --------------------------------------------------------------------------

class TextformelnTest : public TextvariablenTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TextvariablenTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), QString(), outWP, 0);
        Prepare(*a);
        a->Katalog = refs;
        a->AttachVariantTables(0);
        doc->ParameterListe = QStringList{S("b1=10,5"), S("h1=2,75")};
    }

    // The text as one inserted fragment, resolved by both passes for the variant.
    QString Resolve(const QString& text, int v)
    {
        a->Doc.Clear();
        a->Doc.body.blocks.clear();
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            TDocBlock b;
            TDocRun r;
            r.text = line;
            b.para.runs << r;
            a->Doc.body.blocks << b;
        }
        a->SetFragmentBlocks(0, int(a->Doc.body.blocks.size()) - 1);
        a->Doc.GotoDocEnd();
        a->ReplaceTextObjects(v, 1);
        a->ReplaceTextFormulas(v, S("Test"));
        return a->Doc.PlainText();
    }
};

TEST_F(TextformelnTest, FormulasAndVariablesAsACaseTable)
{
    struct TCase {
        const char* text;
        const char* expected;
        int messages;
    } cases[] = {
        {"[[#V252*0,75;;%.1n]]", "37,5", 0},
        {"[[1+1]]", "2,00", 0},
        {"[[#V252;;%s]]", "50,00000", 0},
        {"[[12,5]]", "12,50", 0},
        {"Der Wert #V252.", "Der Wert 50,00 kWh/(m²a).", 0},
        {"[[#V252;Variante X]]", "[Fehler Formel]", 1},
        {"[[#V2x5]]", "[Fehler Variable]", 0},
        {"[[b1*h1]]", "28,88", 0},
        {"[[1/0]]", "[Fehler Formel]", 1},
        {"[[#V252;VARIANTE]] [[#V252;Stammdaten]]", "50,00 66,67", 0},
        {"[[2;;%n]]", "[Fehler Formel]", 1},
        {"[[2;;%s%s]]", "[Fehler Formel]", 1},
        {"[[2+1;;ca. %.0f m]]", "ca. 3 m", 0},
        {"#Vabc", "[Fehler Variable]", 0},
        // Two placeholders in one paragraph stay two (shortest match).
        {"[[1+1]] und [[2+2]]", "2,00 und 4,00", 0},
    };
    for (const TCase& c : cases) {
        lines.clear();
        EXPECT_EQ(Resolve(S(c.text), 2), S(c.expected)) << c.text;
        EXPECT_EQ(int(lines.size()), c.messages) << c.text << " " << lines.join(QLatin1Char('|')).toStdString();
    }
    // A variable of 1 234,6 alone: through the expression with the separators converted.
    doc->PResultsData[2].Qp = 1234.6f * 300;
    EXPECT_EQ(Resolve(S("[[#V252]]"), 2), S("1.234,60"));
}

// A value holding "#V" is not read again (the search goes on after it), and only the inserted
// range is resolved: a placeholder in text written before stays as it is.
TEST_F(TextformelnTest, ValuesAreNotReReadAndOnlyTheInsertedTextIsResolved)
{
    SetVariablen(S("x=#V101;"));
    EXPECT_EQ(Resolve(S("#V101"), 2), S("#V101"));
    a->Doc.Clear();
    a->Doc.body.blocks.clear();
    for (const char* t : {"Projekt #V252", "Neu #V252"}) {
        TDocBlock b;
        TDocRun r;
        r.text = S(t);
        b.para.runs << r;
        a->Doc.body.blocks << b;
    }
    a->SetFragmentBlocks(1, 1);
    a->Doc.GotoDocEnd();
    a->ReplaceTextFormulas(2, S("Test"));
    EXPECT_EQ(a->Doc.PlainText(), S("Projekt #V252\nNeu 50,00 kWh/(m²a)"));
}

TEST_F(TextformelnTest, ObjectPlaceholders)
{
    QStringList drawn;
    DrawGrafikNaht() = [&drawn](TfrmAusgabe& au, const QString& name, int v, qint64) {
        drawn << QStringLiteral("%1/%2").arg(name).arg(v);
        au.TAdd2(QStringLiteral("<Grafik>"));
    };
    // The chart takes the block's variant and the text around it stays.
    EXPECT_EQ(Resolve(S("vor {{#G\"Energiebilanz\"}} nach {{#G\"Zwei\";Stammdaten}}"), 2), S("vor <Grafik> nach <Grafik>"));
    EXPECT_EQ(drawn, (QStringList{S("Energiebilanz/2"), S("Zwei/0")}));
    DrawGrafikNaht() = {};

    // Forms: written by the project kind's writer with the variant as reference, "Bild 1" as
    // "Bild 01", unknown forms and variants reported once.
    writer.calls.clear();
    writer.write = [](TfrmAusgabe& au, const QString& name) { au.TAdd2(QStringLiteral("[") + name + QStringLiteral("]")); };
    lines.clear();
    EXPECT_EQ(Resolve(S("{{#F\"Bild 1\";VARIANTE}}"), 2), S("[Bild 01]"));
    EXPECT_EQ(writer.calls, QStringList{S("Bild 01/2/2")});
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(Resolve(S("{{#F\"Gibt es nicht\"}}x"), 2), S("x"));
    EXPECT_EQ(lines.size(), 1);
    lines.clear();
    EXPECT_EQ(Resolve(S("{{#F\"Bild 02\";Variante X}}"), 2), QString());
    EXPECT_EQ(lines.size(), 1);

    // A form whose text module holds the same form again is skipped with a hint.
    lines.clear();
    writer.calls.clear();
    writer.write = [this](TfrmAusgabe& au, const QString& name) {
        au.TAdd2(name);
        au.TAdd2(S(" {{#F\"Bild 01\"}}"));
        const int block = au.Doc.Pos().block;
        au.SetFragmentBlocks(block, block);
        au.ReplaceTextObjects(2, 1);
    };
    Resolve(S("{{#F\"Bild 01\"}}"), 2);
    EXPECT_EQ(writer.calls.size(), 1);
    EXPECT_TRUE(lines.join(QString()).contains(S("ist verschachtelt"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(a->bInsertGTF);
}

// --- Calculation sheets, default values and the overview ----------------------------------

TEST(Rechenblatt, FieldsAndThePrintedFormula)
{
    const QStringList params{S("b=3"), S("Breite=4")};
    struct TCase {
        const char* line;
        const char* formula;
    } cases[] = {
        {"2,5;4;;;10;Wand Nord", "2,5*4*()*()"},
        {"10,5;2,75;;;28,875;Wand;X*Y", "10,5*2,75"},
        {"Breite;2;;;8;Fläche;x*y", "4*2"},
        {"-1;;;;1;Wurzel;SQRT(X)", "SQRT(-1)"},
        {"b;Breite;;;12;Param;X*Y+b;", "3*4+3"},
        {"b;Breite;;;12;Param;X*Y+b", "3*4+B"},  // a last formula is taken in upper case
        {"a+1;;;;5;Ausdruck;X;7", "(a+1)"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RechenblattFormel(ParseRechenblattZeile(S(c.line)), params), S(c.formula)) << c.line;
    const TRechenblattZeile z = ParseRechenblattZeile(S("1;2;3;4;5;L;x*u;6;7"));
    EXPECT_EQ(z.U, S("6"));
    EXPECT_EQ(z.V, S("7"));
    EXPECT_EQ(z.Formel, S("x*u"));
    EXPECT_EQ(ParseRechenblattZeile(S("1;2")).Y, QString());  // a field without ";" after it is not taken
    EXPECT_EQ(ParseRechenblattZeile(S("1;2;3;4;5;L;x*y")).Formel, S("X*Y"));
}

TEST_F(TextformelnTest, CalcTableWithTotalAndWithout)
{
    a->Doc.Clear();
    InsertCalcTable(*a, S("10,5;2,75;;;28,875;Wand;X*Y\r\n;;;;0;Null\n-1;2,01;;;-2,01;Tür abziehen;X*Y"), S("Fläche"),
                    S("%.2n m²"), S("Blatt"), S("Summe"));
    const int t = a->Doc.FindTable(S("Blatt"));
    ASSERT_GE(t, 0);
    const TDocTable& table = a->Doc.body.blocks[t].table;
    ASSERT_EQ(table.rows.size(), 4);
    auto cell = [&table](int r, int c) {
        QStringList p;
        for (const TDocParagraph& para : table.rows[r][c].paras)
            p << para.Text();
        return p.join(QLatin1Char('/'));
    };
    EXPECT_EQ(cell(1, 0), S("Wand"));
    EXPECT_EQ(cell(1, 1), S("10,5*2,75"));
    EXPECT_EQ(cell(1, 2), S("28,88 m²"));
    EXPECT_EQ(cell(2, 0), S("Tür abziehen"));
    EXPECT_EQ(cell(2, 2), S("-2,01 m²"));
    EXPECT_EQ(cell(3, 0), S("Summe"));
    EXPECT_EQ(cell(3, 2), S("26,87 m²"));
    EXPECT_TRUE(table.rows[3][0].borders.top);

    InsertCalcTable(*a, S("2,5;4;;;10;Wand Nord"), S("Fläche"), S("%.2n m²"), S("Einzeln"), S("Summe"));
    const int t2 = a->Doc.FindTable(S("Einzeln"));
    ASSERT_GE(t2, 0);
    EXPECT_EQ(a->Doc.body.blocks[t2].table.rows.size(), 2);
}

TEST_F(TextformelnTest, SystemsOverviewGroups)
{
    TBerechnungsListen listen;
    listen.HBerechnung << S("#FHeizung Kreis") << S("Vorlauf:\t55 °C") << S("@:H;E;003;999999");
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    WriteAnlagenuebersicht(*a, 0, listen);
    const QString text = a->Doc.PlainText();
    EXPECT_TRUE(text.contains(S("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Warmwasser\n\nKeine Eintragungen!\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Heizung\n\nHeizung Kreis\nVorlauf:\t55 °C\n\nLüftung"))) << text.toStdString();
    EXPECT_FALSE(text.contains(S("@:")));
    EXPECT_TRUE(text.contains(S("Strom aus regenerativer Energie\n\nKeine Eintragungen!")));
    listen.HBerechnung << S("@:H;E;003;kein");
    EXPECT_THROW(WriteAnlagenuebersicht(*a, 0, listen), EConvertError);
}

namespace {
// The kernel's values of a systems row (test data).
class TDefaultCalc : public TFakeCalc {
public:
    using TFakeCalc::TFakeCalc;
    std::array<float, 12> values{};
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable&, int) override { return values; }
};
}  // namespace

// A heating circuit row (test data): values of 0 and -1 are not listed, a value the user entered
// has no asterisk, a kernel default has a superscript one; a kind the catalogue does not know
// writes nothing.
TEST_F(TextformelnTest, DefaultValueListOfASystemsRow)
{
    TDefaultCalc kernel{doc};
    doc->SetCalcNavigator(&kernel);
    TMemTable& energie = a->Tabelle(QStringLiteral("EnergieTabelle"));
    energie.Append();
    energie.FieldByName(QStringLiteral("ID")).SetAsInteger(990001);
    energie.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
    energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(1);
    energie.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(1);
    energie.FieldByName(QStringLiteral("W2")).SetAsFloat(45);
    energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(S("Heizkreis Test"));
    energie.Post();
    struct TCase {
        float w1, w2;
        const char* expected;
    } cases[] = {
        {55, 45, "Auslegungsvorlauftemperatur θV:\t55,0 °C*\nAuslegungsrücklauftemperatur θR:\t45,0 °C"},
        {-1, 45, "Auslegungsrücklauftemperatur θR:\t45,0 °C"},
        {0, 0, ""},
    };
    for (const TCase& c : cases) {
        kernel.values.fill(0);
        kernel.values[0] = c.w1;
        kernel.values[1] = c.w2;
        a->Doc.Clear();
        a->Doc.GotoDocEnd();
        InsertStandardwerte18599(*a, 0, 3, 1, 1);
        EXPECT_EQ(a->Doc.PlainText().trimmed(), S(c.expected)) << c.w1;
    }
    bool super = false;
    kernel.values[0] = 55;
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    InsertStandardwerte18599(*a, 0, 3, 1, 1);
    for (const TDocBlock& b : a->Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.text == QStringLiteral("*"))
                super = r.fmt.super;
    EXPECT_TRUE(super);
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    InsertStandardwerte18599(*a, 0, 3, 1, 9999);
    EXPECT_EQ(a->Doc.PlainText().trimmed(), QString());
    energie.Delete();
    doc->SetCalcNavigator(&calc);
}
