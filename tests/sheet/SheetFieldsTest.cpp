#include "sheet/SheetFields.h"

#include "TabellenRegelnFakes.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "sheet/ProjektParser.h"
#include "sheet/Spread.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Takes the place of the input window. editText is what every edit field shows, whichever quantity
// is asked about, and colours keeps the last state per label: true for a value that comes from a
// sheet.
class TRecordingSheetFenster : public ISheetFenster {
public:
    QString EditText(const TSheetQuantity& q) override
    {
        edits << QString::fromLatin1(q.edit);
        return editText;
    }
    void SetLabelColour(TSheetForm, const QString& label, bool fromSheet) override { colours[label] = fromSheet; }
    void FocusEdit(const TSheetQuantity& q) override { focused = QString::fromLatin1(q.edit); }
    bool FormOpen(TSheetForm form) const override { return form == sfProjekt || (form == sfUFenster2 && uFenster2); }

    QString editText;
    QStringList edits;
    QHash<QString, bool> colours;
    QString focused;
    bool uFenster2 = false;
};

// The sheet as the user works it: each run gets the sheet over the run's lines, and a script
// fills rows and says OK or Abbruch.
class TScriptedRunner : public ISheetRunner {
public:
    // One visit to the sheet. fill may stay empty, which leaves the loaded rows as they are; ok =
    // false stands for Abbruch.
    struct TScript {
        std::function<void(TSpreadSheet&)> fill;
        bool ok = true;
    };
    explicit TScriptedRunner(TProjektParser& parser) : m_parser(parser) {}

    // Takes the next script from the queue, so a test must push one for each CallSpreadsheet that
    // opens a sheet; front() on an empty queue is undefined.
    bool Run(TSheetRun& run) override
    {
        captions << run.caption;
        TScript script = scripts.front();
        scripts.pop_front();
        TSpreadSheet sheet(m_parser, run.kind);
        // The target field follows the sum while the sheet is still open, as a count if the run
        // has an integer target. That is why Abbruch has something to undo.
        sheet.OnSumChanged = [&run](const TSpreadSheet& s) {
            if (run.intTarget)
                run.intTarget->SetAsInteger(s.IntegerSum());
            else if (run.target)
                run.target->SetAsFloat(s.Sum());
        };
        sheet.LoadSheetText(run.lines);
        if (script.fill)
            script.fill(sheet);
        // Brings the results up to date before the lines are saved, because each saved line
        // includes its result.
        sheet.EvaluateSheetRows();
        // Only OK hands lines back; after Abbruch the run keeps those it came with.
        if (script.ok)
            run.lines = sheet.SaveSheetText();
        return script.ok;
    }

    std::deque<TScript> scripts;
    QStringList captions;

private:
    TProjektParser& m_parser;
};

// Fills one sheet row. The values go into neighbouring columns from scX on, in the order given,
// and columns beyond the last value are not touched.
void Row(TSpreadSheet& sheet, int row, const char* formula, std::initializer_list<const char*> values)
{
    sheet.SetCell(row, scBezeichnung, u("Zeile"));
    sheet.SetCell(row, scFormel, u(formula));
    int c = scX;
    for (const char* v : values)
        sheet.SetCell(row, c++, u(v));
}

struct TSheetProjekt {
    TDecimalSeparatorScope comma{QLatin1Char(',')};
    TScriptedPrompt prompt;
    TPromptScope prompts{&prompt};
    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    TProjektParser parser;
    TRecordingDienste dienste;
    TRecordingSheetFenster fenster;
    TScriptedRunner runner{parser};
    TSheetFields sheets{doc, parser, dienste, fenster, runner};

    TSheetProjekt()
    {
        // Swallows messages so they do not depend on a sink left by another test; the destructor
        // removes it again.
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
        TPrjTables2& set = Set();
        set.FlaechenTabelle.Append();
        set.FlaechenTabelle.FieldByName(u("ID")).SetAsInteger(100);
        set.FlaechenTabelle.FieldByName(u("Bauteilname")).SetAsString(u("Wand Nord"));
        // The start values are written before the handlers are attached further down, so filling
        // the records sets off no question and no recalculation.
        set.FlaechenTabelle.FieldByName(u("Flaeche")).SetAsFloat(1);
        set.FlaechenTabelle.Post();
        set.FensterTabelle.Append();
        set.FensterTabelle.FieldByName(u("ID")).SetAsInteger(200);
        set.FensterTabelle.FieldByName(u("Bauteilname")).SetAsString(u("F1"));
        set.FensterTabelle.FieldByName(u("Flaeche")).SetAsFloat(2);
        set.FensterTabelle.FieldByName(u("Faktor")).SetAsInteger(3);
        set.FensterTabelle.Post();
        // The rules attach the handler to these fields; here it is attached alone.
        for (TMemTable* table : {&set.FlaechenTabelle, &set.FensterTabelle, &set.ZonenTabelle})
            for (const char* name : {"Flaeche", "Faktor", "Investition", "Wohnflaeche"})
                if (TField* field = table->FindField(u(name)))
                    field->OnChange = [this](TField& f) { sheets.SpreadFlaecheChange(f); };
        // The variants' costs lie in the project-wide tables, not in the set of one variant, so
        // the loop above does not reach them.
        TMemTable& varianten = doc.PTabellen->VariantenTabelle;
        varianten.FieldByName(u("Investition")).OnChange = [this](TField& f) { sheets.SpreadFlaecheChange(f); };
    }
    ~TSheetProjekt() { SetMOutSink({}); }
    // Looked up anew on each call, so it follows the active variant.
    TPrjTables2& Set() { return *doc.PrjTabellen[std::size_t(doc.AktiveVariante)]; }
    TMemTable& Flaechen() { return Set().FlaechenTabelle; }
    TMemTable& Fenster() { return Set().FensterTabelle; }
    double Value(TMemTable& table, const char* field) { return table.FieldByName(u(field)).AsFloat(); }
    bool Flag(TMemTable& table, const char* field) { return table.FieldByName(u(field)).AsBoolean(); }
    QString Text(TMemTable& table, const char* field) { return table.FieldByName(u(field)).AsString(); }

    // An element area that is the sum of a stored sheet with the row X 2, Y 3, X*Y.
    void SheetBackedArea()
    {
        runner.scripts.push_back({[](TSpreadSheet& s) { Row(s, 1, "X*Y", {"2", "3"}); }, true});
        sheets.CallSpreadsheet(1);
        // Posts the record, so that tests start from a stored area of 6 with its flag and lines.
        Flaechen().Post();
    }
};

}  // namespace

TEST(SheetFields, EveryQuantityNamesFieldsOfItsTable)
{
    TSheetProjekt p;
    for (const TSheetQuantity& q : SheetQuantities()) {
        TMemTable* table = p.sheets.Table(q.table);
        ASSERT_NE(table, nullptr) << q.tag;
        for (const char* field : {q.target, q.flag, q.memo})
            EXPECT_NE(table->FindField(u(field)), nullptr) << "Tag " << q.tag << ": " << field;
        if (q.captionField) {
            // Some captions name the zone and not the record itself; their field then has to exist
            // in the zone table.
            EXPECT_NE((q.zoneCaption ? p.sheets.Table(shZonen) : table)->FindField(u(q.captionField)), nullptr)
                << q.tag;
        }
    }
    // 0 and 41 lie outside the tags in use and must give null, not a neighbouring quantity.
    EXPECT_EQ(FindSheetQuantity(0), nullptr);
    EXPECT_EQ(FindSheetQuantity(41), nullptr);
}

TEST(SheetFields, ConfirmedSheetStoresItsLinesAndSum)
{
    TSheetProjekt p;
    p.SheetBackedArea();
    EXPECT_EQ(p.runner.captions.value(0), u("Flächenberechnung Bauteil Wand Nord"));
    EXPECT_DOUBLE_EQ(p.Value(p.Flaechen(), "Flaeche"), 6);
    EXPECT_TRUE(p.Flag(p.Flaechen(), "MemoUsed"));
    // A stored line holds the first value columns, the result in fifth place, then label and
    // formula. Empty columns keep their separators, as the places carry the meaning.
    EXPECT_EQ(p.Text(p.Flaechen(), "FMemo"), u("2;3;;;6,00;Zeile;X*Y;;;"));
    EXPECT_TRUE(p.fenster.colours.value(u("FlaechenLabel")));
    EXPECT_EQ(p.fenster.focused, u("dbceFlaechenFlaeche"));
    // Reopened, the sheet shows the row again; a typed-in area before asked nothing.
    QStringList seen;
    // This script only reads. It ends with Abbruch, so the check cannot change what was stored.
    p.runner.scripts.push_back({[&seen](TSpreadSheet& s) { seen << s.Cell(1, scFormel) << s.Cell(1, scErgebnis); }, false});
    p.sheets.CallSpreadsheet(1);
    EXPECT_EQ(seen, QStringList({u("X*Y"), u("6,00")}));
    // The sums reached the field through its change handler, yet no question may come up for
    // values written by the sheet.
    EXPECT_TRUE(p.prompt.Asked().isEmpty());
}

TEST(SheetFields, SheetWithSumZeroClearsTheQuantity)
{
    TSheetProjekt p;
    p.SheetBackedArea();
    // An emptied sheet confirmed with OK has the sum 0 and counts as having no sheet at all, so
    // lines and flag go too.
    p.runner.scripts.push_back({[](TSpreadSheet& s) { s.ClearAll(); }, true});
    p.sheets.CallSpreadsheet(1);
    EXPECT_DOUBLE_EQ(p.Value(p.Flaechen(), "Flaeche"), 0);
    EXPECT_TRUE(p.Flaechen().FieldByName(u("FMemo")).IsNull());
    EXPECT_FALSE(p.Flag(p.Flaechen(), "MemoUsed"));
    // The default true makes the check fail if the label was never recoloured, not only if it got
    // the wrong colour.
    EXPECT_FALSE(p.fenster.colours.value(u("FlaechenLabel"), true));
}

TEST(SheetFields, CancelRestoresTheShownValueAndFlag)
{
    // shown is the text in the edit field when the sheet opens, and expected is what the field
    // must hold after Abbruch.
    struct TCase {
        int tag;
        const char* shown;
        const char* field;
        double expected;
    };
    // Every run calculates 4 * 5 = 20 before it is cancelled, so a value that was not put back
    // would stand out. The last case shows a percentage but stores an area: 25 % of 2 is 0.5.
    const TCase cases[] = {
        {1, "7,5", "Flaeche", 7.5},
        {1, "sieben", "Flaeche", 0},   // not a number: remembered as 0
        {38, "3", "Faktor", 3},        // the window count comes back as a count
        {8, "25", "RAFlaeche", 0.5},   // the frame share in percent of the window's 2 m²
    };
    for (const TCase& c : cases) {
        TSheetProjekt p;
        p.fenster.editText = u(c.shown);
        p.runner.scripts.push_back({[](TSpreadSheet& s) { Row(s, 1, "X*Y", {"4", "5"}); }, false});
        p.sheets.CallSpreadsheet(c.tag);
        TMemTable& table = *p.sheets.Table(FindSheetQuantity(c.tag)->table);
        EXPECT_NEAR(p.Value(table, c.field), c.expected, 1e-6) << c.tag << " " << c.shown;
        EXPECT_FALSE(p.Flag(table, FindSheetQuantity(c.tag)->flag)) << c.tag;
    }
    // A sheet-backed value keeps its flag and blue label after Cancel.
    TSheetProjekt p;
    p.SheetBackedArea();
    p.fenster.editText = u("6");
    // The extra row raises the sum to 6 + 10 = 16 while the sheet is open; Abbruch has to bring
    // back 6.
    p.runner.scripts.push_back({[](TSpreadSheet& s) { Row(s, 2, "X", {"10"}); }, false});
    p.sheets.CallSpreadsheet(1);
    EXPECT_DOUBLE_EQ(p.Value(p.Flaechen(), "Flaeche"), 6);
    EXPECT_TRUE(p.Flag(p.Flaechen(), "MemoUsed"));
    EXPECT_TRUE(p.fenster.colours.value(u("FlaechenLabel")));
}

TEST(SheetFields, CaptionsFollowTheirRecord)
{
    TSheetProjekt p;
    TPrjTables2& set = p.Set();
    // The new project already contains a zone with ID 5. It is made current because the room's
    // caption is taken from the current zone.
    ASSERT_TRUE(set.ZonenTabelle.Locate(u("ID"), 5));
    set.RoomTabelle.Append();
    set.RoomTabelle.FieldByName(u("ID")).SetAsInteger(300);
    set.RoomTabelle.FieldByName(u("Bauteilname")).SetAsString(u("Küche"));
    set.RoomTabelle.Post();
    // Two scripts without rows, one for each of the two calls. Captions are recorded on opening,
    // so Abbruch is enough.
    p.runner.scripts.push_back({{}, false});
    p.runner.scripts.push_back({{}, false});
    p.sheets.CallSpreadsheet(22);
    p.sheets.CallSpreadsheet(17);
    // The room's sheet names the current zone, the variant's total costs nothing.
    EXPECT_EQ(p.runner.captions, QStringList({u("Nettogrundfläche Raum ") + p.Text(set.ZonenTabelle, "Bezeichnung"),
                                              u("Ermittlung der Gesamtkosten")}));
}

TEST(SheetFields, TypingOverASheetAsksWhetherItGoes)
{
    // Yes keeps the typed value and drops the sheet.
    {
        TSheetProjekt p;
        p.SheetBackedArea();
        // The answer has to be ready beforehand, because the question comes up inside SetAsFloat,
        // from the field's change handler.
        p.prompt.Answer(mrYes);
        p.Flaechen().Edit();
        p.Flaechen().FieldByName(u("Flaeche")).SetAsFloat(12);
        EXPECT_EQ(p.prompt.AskedTexts(), QStringList({TSheetFields::DeleteSheetQuestion}));
        EXPECT_EQ(p.prompt.Asked().value(0).caption, u("Bestätigung"));
        EXPECT_DOUBLE_EQ(p.Value(p.Flaechen(), "Flaeche"), 12);
        EXPECT_FALSE(p.Flag(p.Flaechen(), "MemoUsed"));
        EXPECT_TRUE(p.Flaechen().FieldByName(u("FMemo")).IsNull());
        EXPECT_FALSE(p.fenster.colours.value(u("FlaechenLabel"), true));
    }
    // No puts the sheet's sum back, asking once although the sum is written through the handler.
    {
        TSheetProjekt p;
        p.SheetBackedArea();
        p.prompt.Answer(mrNo);
        p.Flaechen().Edit();
        p.Flaechen().FieldByName(u("Flaeche")).SetAsFloat(12);
        EXPECT_EQ(p.prompt.Asked().size(), 1);
        // 6 comes from the stored row, 2 * 3, not from the value the field had before typing.
        EXPECT_DOUBLE_EQ(p.Value(p.Flaechen(), "Flaeche"), 6);
        EXPECT_TRUE(p.Flag(p.Flaechen(), "MemoUsed"));
        EXPECT_FALSE(p.Text(p.Flaechen(), "FMemo").isEmpty());
    }
    // A plain value is typed over without a question.
    {
        TSheetProjekt p;
        p.Flaechen().Edit();
        p.Flaechen().FieldByName(u("Flaeche")).SetAsFloat(12);
        EXPECT_TRUE(p.prompt.Asked().isEmpty());
    }
}

TEST(SheetFields, VariantCostsTypedOverAskAsWell)
{
    TSheetProjekt p;
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    varianten.Edit();
    // The flag and lines are set by hand here, with no sheet run; together they make the amount
    // count as calculated.
    varianten.FieldByName(u("InvestBauMemoUsed")).SetAsBoolean(true);
    varianten.FieldByName(u("InvestBauMemo")).SetAsString(u("1000;;;;1000,00;Dach;X;;;"));
    p.prompt.Answer(mrNo);
    varianten.FieldByName(u("Investition")).SetAsFloat(5);
    EXPECT_EQ(p.prompt.Asked().size(), 1);
    // The stored row's formula is X with X = 1000, so refusing puts 1000 in place of the typed 5.
    EXPECT_DOUBLE_EQ(p.Value(varianten, "Investition"), 1000);
    EXPECT_TRUE(p.fenster.colours.value(u("lblInvestBau")));
}

TEST(SheetFields, WindowAreaRecomputesSharesAndUwButItsCostDoesNot)
{
    TSheetProjekt p;
    TMemTable& f = p.Fenster();
    f.Edit();
    f.FieldByName(u("Paneelanteil")).SetAsFloat(0.1);
    f.FieldByName(u("Rahmenanteil")).SetAsFloat(0.3);
    f.FieldByName(u("Uw")).SetAsFloat(1.3);
    int uwCalls = 0;
    // Attached after the 1.3 was written, so the counter sees only what the code under test does.
    f.FieldByName(u("Uw")).OnChange = [&uwCalls](TField&) { ++uwCalls; };
    p.dienste.pa = 0.1 + 1e-6; // within the tolerance: not written
    p.dienste.ra = 0.25;
    p.dienste.uw = 1.1;
    // The services already offer a new Uw of 1.1 at this point. The cost is typed first to show
    // that it does not fetch it.
    f.FieldByName(u("Investition")).SetAsFloat(400);
    EXPECT_DOUBLE_EQ(p.Value(f, "Uw"), 1.3);
    f.FieldByName(u("Flaeche")).SetAsFloat(2.5);
    // The tolerance is tighter than the 1e-6 by which the service's value differs, so this tells
    // the kept share from a rewritten one.
    EXPECT_NEAR(p.Value(f, "Paneelanteil"), 0.1, 1e-9);
    EXPECT_NEAR(p.Value(f, "Rahmenanteil"), 0.25, 1e-6);
    EXPECT_NEAR(p.Value(f, "Uw"), 1.1, 1e-6);
    // Written with the handler detached, which is back afterwards.
    EXPECT_EQ(uwCalls, 0);
    EXPECT_TRUE(bool(f.FieldByName(u("Uw")).OnChange));
}

TEST(SheetFields, RecalcRewritesLinesWhoseSumChanged)
{
    TSheetProjekt p;
    p.parser.ParameterListe = QStringList({u("a1=2")});
    TMemTable& e = p.Flaechen();
    e.Edit();
    // With a1 = 2 the rows give 4 * 2 = 8 and 1, together the 9 stored below, so the first
    // recalculation finds nothing to change.
    e.FieldByName(u("FMemo")).SetAsString(u("4;;;;8,00;Wand;a1*X;;;\r\n1;;;;1,00;Rest;X;;;"));
    // MemoUsed is not set in this record, so writing the area by hand raises no question.
    e.FieldByName(u("Flaeche")).SetAsFloat(9);
    e.Post();
    TField& memo = e.FieldByName(u("FMemo"));
    TField& area = e.FieldByName(u("Flaeche"));
    EXPECT_FALSE(p.sheets.RecalcSpreadsheet(memo, area));
    EXPECT_EQ(memo.AsString(), u("4;;;;8,00;Wand;a1*X;;;\r\n1;;;;1,00;Rest;X;;;"));

    p.parser.ParameterListe = QStringList({u("a1=3")});
    // With a1 = 3 the first row becomes 12 and the sum 13. The second row does not use the
    // parameter and keeps its text.
    EXPECT_TRUE(p.sheets.RecalcSpreadsheet(memo, area));
    // The record was in browse state before the call and must be again: the recalculation opens
    // and posts it itself.
    EXPECT_EQ(e.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(area.AsFloat(), 13);
    EXPECT_EQ(memo.AsString(), u("4;;;;12,00;Wand;a1*X;;;\r\n1;;;;1,00;Rest;X;;;"));
    EXPECT_TRUE(p.prompt.Asked().isEmpty());
}

TEST(SheetFields, RecalcReadsStoredLinesAsTheSheetDoes)
{
    // An older line with a decimal comma in its formula and empty values; a failing formula keeps
    // its line and adds nothing.
    TSheetProjekt p;
    TMemTable& e = p.Flaechen();
    e.Edit();
    e.FieldByName(u("FMemo")).SetAsString(u("2;;;;5,00;A;X*2,5;;;\r\n3;;;;9,00;B;X*(;;;"));
    e.FieldByName(u("Flaeche")).SetAsFloat(1);
    e.Post();
    TField& memo = e.FieldByName(u("FMemo"));
    // The first row gives 2 * 2.5 = 5. The second cannot be evaluated, so its stored 9,00 does not
    // enter the sum, and 5 against the stored 1 counts as a change.
    ASSERT_TRUE(p.sheets.RecalcSpreadsheet(memo, e.FieldByName(u("Flaeche"))));
    EXPECT_DOUBLE_EQ(p.Value(e, "Flaeche"), 5);
    const QStringList lines = MemoLines(memo.AsString());
    ASSERT_EQ(lines.size(), 2);
    // Only the beginning is compared, which leaves open how the formula with the comma is written
    // back.
    EXPECT_TRUE(lines[0].startsWith(u("2;;;;5,00;A;"))) << lines[0].toStdString();
    // The line that failed stays exactly as stored, old result included, so the user's entry is
    // not lost.
    EXPECT_EQ(lines[1], u("3;;;;9,00;B;X*(;;;"));
}
