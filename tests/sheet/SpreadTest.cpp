/*
 * Checks the calculation sheet by driving it without a user interface: cells are written or loaded
 * as text, the sheet evaluates its rows through the formula parser, and the tests compare cells,
 * sum and stored lines. Rows count from 1 to 50, row 0 holds the titles, and the result is the
 * last of nine columns. TSheetFixture supplies a fresh sheet with its parser, while a scripted
 * prompt and an in-memory catalogue stand in for dialogs and formula storage. Further tests cover
 * the layout settings, the print table and a PDF painted from a full sheet.
 */
#include "sheet/Spread.h"

#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The literals hold UTF-8 text with umlauts, so they are decoded explicitly. QString compares null
// and empty strings as equal, which lets the tests check an empty cell against QString().
QString u(const char* text) { return QString::fromUtf8(text); }

struct TSheetFixture {
    // Members are constructed in this order and destroyed in reverse, so the separator scope is in
    // place before the parser and the sheet exist and outlasts both.
    TDecimalSeparatorScope comma{QLatin1Char(',')};
    TProjektParser parser;
    TSpreadSheet sheet;
    int sumReports = 0;

    // The sheet works with this fixture's parser, which is why a test can set the parser's
    // parameters after construction and still see them in the results. The argument selects the
    // unit kind, for example 1 for areas and 7 for pieces.
    explicit TSheetFixture(int modus = 1) : sheet(parser, modus)
    {
        SetMOutSink([](int, const QString&) {});
        // The callback captures this, so a fixture must stay where it was constructed; a copied or
        // moved one would still count into the old object.
        sheet.OnSumChanged = [this](const TSpreadSheet&) { ++sumReports; };
    }
    ~TSheetFixture() { SetMOutSink({}); }

    // Values go into consecutive columns from X on, so an empty string is needed to skip one:
    // {"2", "", "4"} fills X and Z. More than six values would run past V into the result column.
    void Row(int row, const char* description, const char* formula, std::initializer_list<const char*> values)
    {
        sheet.SetCell(row, scBezeichnung, u(description));
        sheet.SetCell(row, scFormel, u(formula));
        int c = scX;
        for (const char* v : values)
            sheet.SetCell(row, c++, u(v));
    }
};

// Append takes duplicates without a check, so a refusal seen in a test comes from SaveFormula. The
// list is public to let the tests look at what was stored.
class TFakeKatalog : public IFormelKatalog {
public:
    QStringList formeln{QStringLiteral("X*Y"), QStringLiteral("PI*SQR(X)/4")};
    QList<TFormel> Formeln() const override
    {
        QList<TFormel> out;
        for (const QString& f : formeln)
            out.append({f, QString()});
        return out;
    }
    bool Contains(const QString& formel) const override { return formeln.contains(formel); }
    void Append(const QString& formel) override { formeln << formel; }
};

} // namespace

TEST(SpreadSheet, ReadsBothStoredLineForms)
{
    TSheetFixture f;
    // The field order is X, Y, Z, T, result, description, formula, U, V, with a closing separator;
    // it differs from the column order of the sheet.
    f.sheet.LoadSheetText({u("2,5;4;;;10,00;Wand Nord;X*Y;;;")});
    EXPECT_EQ(f.sheet.Cell(1, scX), u("2,5"));
    EXPECT_EQ(f.sheet.Cell(1, scX + 1), u("4"));
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), u("Wand Nord"));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), u("X*Y"));
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), u("10,00"));
    EXPECT_EQ(f.sheet.SumText(), u("10,00"));
    // Loading writes many cells but reports the sum once.
    EXPECT_EQ(f.sumReports, 1);

    // The old line of six fields has no formula; a byte-order mark and blanks around are dropped;
    // a stored formula with a comma reads with the point; U and V follow the formula.
    f.sheet.LoadSheetText({u("3;2;1;1;6,00;Raum 1"), u("\xef\xbb\xbf 1;1;1;1;0;Alt;;"),
                           u("2;;;;;Keil;X*0,5*U*V;3;4;"), u(""), u("1;;;;;;X;;;")});
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), u("Raum 1"));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), TSpreadSheet::DefaultFormula);
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), u("6,00"));
    // This line was stored with the result 0, yet its row counts as 1,00 below: results are worked
    // out anew on loading, here 1*1*1*1.
    EXPECT_EQ(f.sheet.Cell(2, scBezeichnung), u("Alt"));
    EXPECT_EQ(f.sheet.Cell(2, scFormel), TSpreadSheet::DefaultFormula);
    EXPECT_EQ(f.sheet.Cell(3, scFormel), u("X*0.5*U*V"));
    // X=2, U=3 and V=4 give 2*0.5*3*4 = 12.
    EXPECT_EQ(f.sheet.Cell(3, scErgebnis), u("12,00"));
    // The blank line still takes up row 4, so the line after it lands in row 5. It gets no default
    // formula, and saving leaves it out.
    EXPECT_EQ(f.sheet.Cell(4, scFormel), QString());
    EXPECT_EQ(f.sheet.Cell(5, scErgebnis), u("1,00")); // a formula without a description is evaluated too
    // 6 + 1 + 12 + 1, with nothing from the blank row.
    EXPECT_EQ(f.sheet.SumText(), u("20,00"));
    // Reloading replaces the rows.
    EXPECT_EQ(f.sheet.SaveSheetText(),
              (QStringList{u("3;2;1;1;6,00;Raum 1;X*Y*Z*T;;;"), u("1;1;1;1;1,00;Alt;X*Y*Z*T;;;"),
                           u("2;;;;12,00;Keil;X*0.5*U*V;3;4;"), u("1;;;;1,00;;X;;;")}));
}

TEST(SpreadSheet, OnlyTheFirstFiftyLinesAreRead)
{
    TSheetFixture f;
    QStringList lines;
    for (int i = 0; i < 55; ++i)
        lines << u("1;;;;1,00;Zeile;X;;;");
    f.sheet.LoadSheetText(lines);
    // Each line is worth 1, so the sum shows directly how many of the 55 were taken.
    EXPECT_EQ(f.sheet.SumText(), u("50,00"));
    EXPECT_EQ(f.sheet.SaveSheetText().size(), 50);
}

TEST(SpreadSheet, OnlyRowsWithAResultAreStored)
{
    TSheetFixture f;
    f.Row(1, "Fenster", "X", {"10"});
    f.Row(2, "ohne Wert", "X*0", {"3"});
    f.Row(3, "Abzug", "-X", {"5"});
    f.Row(4, "fast nichts", "X", {"0,001"});
    f.Row(5, "Wert ,5", "X+Y", {",5", "1"});
    // A negative result is stored, while 0 and 0,001, which is 0,00 at two decimals, are not. The
    // typed value ",5" is written as "0,5", but the same characters in the description stay as
    // they are.
    EXPECT_EQ(f.sheet.SaveSheetText(),
              (QStringList{u("10;;;;10,00;Fenster;X;;;"), u("5;;;;-5,00;Abzug;-X;;;"),
                           u("0,5;1;;;1,50;Wert ,5;X+Y;;;")}));
    EXPECT_FLOAT_EQ(f.sheet.Sum(), 10 - 5 + 0.001f + 1.5f); // rows not shown still count
}

TEST(SpreadSheet, AnEmptyValueUsedIsZeroAndSelectingItPutsOne)
{
    TSheetFixture f;
    f.Row(1, "Quader", "X*Y*Z", {"2", "3"});
    f.sheet.EvaluateSheetRows();
    // The missing Z makes 2*3*0 = 0, and a zero result is shown as an empty cell.
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), QString());
    EXPECT_EQ(f.sheet.Sum(), 0);
    // Selecting the cell both writes the 1 and evaluates the row again, so 2*3*1 = 6 appears
    // without a call to EvaluateSheetRows.
    EXPECT_TRUE(f.sheet.SelectCell(1, scX + 2));
    EXPECT_EQ(f.sheet.Cell(1, scX + 2), u("1"));
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), u("6,00"));
    // A letter the formula does not use stays empty; the result column cannot be selected.
    EXPECT_TRUE(f.sheet.SelectCell(1, scV));
    EXPECT_EQ(f.sheet.Cell(1, scV), QString());
    EXPECT_FALSE(f.sheet.SelectCell(1, scErgebnis));
    // An empty formula cell gets the default formula.
    EXPECT_TRUE(f.sheet.SelectCell(2, scFormel));
    EXPECT_EQ(f.sheet.Cell(2, scFormel), TSpreadSheet::DefaultFormula);
}

TEST(SpreadSheet, ANewDescriptionTakesTheValuesOfTheRowAbove)
{
    TSheetFixture f;
    f.Row(1, "Wand", "X*Y", {"2", "3", "", "", "5"});
    f.sheet.SelectCell(2, scBezeichnung);
    // All six values are compared: the blanks in Z and T are taken over as blanks, and U is copied
    // although the formula does not use it.
    for (int c = scX; c <= scV; ++c)
        EXPECT_EQ(f.sheet.Cell(2, c), f.sheet.Cell(1, c));
    f.sheet.Fill = false;
    // The row above has values by now, so only the Fill switch keeps this row empty.
    f.sheet.SelectCell(3, scBezeichnung);
    EXPECT_EQ(f.sheet.Cell(3, scX), QString());
    // A row that has a value keeps its own.
    f.sheet.Fill = true;
    f.sheet.SetCell(4, scV, u("7"));
    f.sheet.SelectCell(4, scBezeichnung);
    EXPECT_EQ(f.sheet.Cell(4, scX), QString());
}

TEST(SpreadSheet, TypedCharactersOfFormulasAndValues)
{
    struct {
        int column;
        char typed;
        char taken; // 0: refused
    } const cases[] = {
        {scFormel, ',', '.'}, {scFormel, 'X', 'X'}, {scFormel, ';', 0}, {scBezeichnung, ';', 0},
        {scBezeichnung, '.', '.'}, {scBezeichnung, ',', ','}, {scX, '.', ','}, {scX, ',', ','},
        {scX, '7', '7'}, {scX, 'a', 'a'}, {scX, 'P', 'P'}, {scX, 'I', 'I'}, {scX, 'A', 0},
        {scX, ')', 0}, {scX, '(', '('}, {scV, '/', '/'}, {scV, ';', 0}, {scV, ' ', 0}, {scV, '\b', '\b'},
    };
    // The decimal sign depends on the column: a formula turns a comma into a point, a value turns
    // a point into a comma, and a description keeps either. The semicolon is refused throughout
    // because it separates the stored fields. Backspace has to pass, or a value could not be
    // corrected.
    for (const auto& c : cases) {
        const QChar taken = TSpreadSheet::FilterKey(c.column, QLatin1Char(c.typed));
        EXPECT_EQ(taken, c.taken ? QChar(QLatin1Char(c.taken)) : QChar()) << c.column << " " << c.typed;
    }
    // A null QChar means that the key is refused. The umlaut is tested apart from the table, whose
    // entries are plain chars.
    EXPECT_EQ(TSpreadSheet::FilterKey(scX, QChar(0xE4)), QChar());
}

TEST(SpreadSheet, AValueCellMayNameAProjectParameter)
{
    TSheetFixture f;
    // The second argument holds one value per line in the order of the parameters, so a1 is 2,5
    // and b1 is 4. Row 1 then gives 2,5*4 = 10, and row 2 gives PI*2,5²/4 = 4,91, which also shows
    // that A1 finds a1.
    f.parser.ParameterListe = UpdateParameterList({u("Länge=a1;m"), u("Breite=b1;m")}, u("2,5\n4"));
    f.Row(1, "Fläche", "X*b1", {"a1"});
    f.Row(2, "Kreis", "PI*SQR(X)/4", {"A1"});
    f.Row(3, "unbekannt", "X", {"c9"});
    f.sheet.EvaluateSheetRows();
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), u("10,00"));
    EXPECT_EQ(f.sheet.Cell(2, scErgebnis), u("4,91"));
    EXPECT_EQ(f.sheet.Cell(3, scErgebnis), QString()); // fails with a syntax error: 0
}

TEST(SpreadSheet, PieceCountRoundsTheSumToTheEvenNeighbour)
{
    // Halves go to the even neighbour, so 2,5 becomes 2 but 3,5 becomes 4; rounding halves up
    // would give 3 for the first. Only the first entry names the pair type, and the others are
    // converted to it.
    for (const auto& [sum, pieces] : {std::pair{"2,5", 2}, {"3,5", 4}, {"3,4", 3}, {"-2,5", -2}}) {
        TSheetFixture f(7);
        f.Row(1, "Fenster", "X", {sum});
        f.sheet.EvaluateSheetRows();
        EXPECT_TRUE(f.sheet.IsIntegerKind());
        EXPECT_EQ(f.sheet.IntegerSum(), pieces) << sum;
        EXPECT_EQ(f.sheet.SumText(), QString::number(pieces));
    }
    TSheetFixture area(1);
    area.Row(1, "Wand", "X", {"2,5"});
    area.sheet.EvaluateSheetRows();
    EXPECT_EQ(area.sheet.SumText(), u("2,50"));
}

TEST(SpreadSheet, SavingAFormulaTheCatalogueHoldsIsRefused)
{
    TSheetFixture f;
    TScriptedPrompt prompt;
    // The scope makes the scripted prompt receive the sheet's questions, so a message can be
    // checked without a dialog waiting for input.
    TPromptScope scope(&prompt);
    TFakeKatalog katalog;
    f.sheet.SetCell(1, scFormel, u("X*Y"));
    EXPECT_FALSE(f.sheet.SaveFormula(1, katalog));
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, u("Diese Formel ist schon gespeichert."));
    EXPECT_EQ(prompt.Asked()[0].caption, u("Fehler"));
    EXPECT_EQ(prompt.Asked()[0].buttons, static_cast<TMsgDlgButtons>(mbOK));
    EXPECT_EQ(katalog.formeln.size(), 2);

    EXPECT_FALSE(f.sheet.SaveFormula(2, katalog)); // an empty formula does nothing
    EXPECT_EQ(prompt.Asked().size(), 1);

    f.sheet.SetCell(2, scFormel, u("X*Y*0.5"));
    EXPECT_TRUE(f.sheet.SaveFormula(2, katalog));
    EXPECT_EQ(katalog.formeln.last(), u("X*Y*0.5"));

    // The catalogue keeps 40 characters; a longer formula is not cut into a wrong one.
    f.sheet.SetCell(3, scFormel, QString(41, QLatin1Char('X')));
    // 41 characters fit the formula cell, which takes 60, but not the catalogue. The formula is
    // refused with a message and the catalogue stays at three entries.
    EXPECT_FALSE(f.sheet.SaveFormula(3, katalog));
    EXPECT_EQ(prompt.Asked().size(), 2);
    EXPECT_EQ(katalog.formeln.size(), 3);
}

TEST(SpreadSheet, PickingAFormulaFillsTheFormulaCell)
{
    TSheetFixture f;
    f.Row(1, "Kreis", "", {"2"});
    // Picking evaluates the row at once: PI*2²/4 = 3,14.
    f.sheet.PickFormula(1, u("PI*SQR(X)/4"));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), u("PI*SQR(X)/4"));
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), u("3,14"));
}

TEST(SpreadSheet, PasteWritesToTheRightAndDownwardsWithinTheSheet)
{
    TSheetFixture f;
    // Column 6 is U, so the third value would fall on the result column and is dropped.
    f.sheet.PasteRange(1, 6, u("1,2,3"));
    EXPECT_EQ(f.sheet.Cell(1, 6), u("1"));
    EXPECT_EQ(f.sheet.Cell(1, 7), u("2"));
    EXPECT_EQ(f.sheet.Cell(1, scErgebnis), QString());

    // Starting at row 49 leaves room for two lines; the third would be row 51 and is dropped. The
    // sum is therefore 2,5*4 + 3 = 13.
    f.sheet.PasteRange(49, 0, u("\"Wand Nord\",X*Y,\"2,5\",4\nDach;Süd,X,3\nzu weit,X,1\n"));
    EXPECT_EQ(f.sheet.Cell(49, scBezeichnung), u("Wand Nord"));
    EXPECT_EQ(f.sheet.Cell(49, scErgebnis), u("10,00"));
    EXPECT_EQ(f.sheet.Cell(50, scBezeichnung), u("Dach,Süd")); // the field separator is never taken
    EXPECT_EQ(f.sheet.SumText(), u("13,00"));
}

TEST(SpreadSheet, CopyGivesCommaTextThatPastesBack)
{
    TSheetFixture f;
    f.Row(1, "Wand \"Nord\"", "X*Y", {"2,5", "", "4"});
    // The range is given as top row, left column, bottom row, right column, both ends included.
    const QString text = f.sheet.CopyRange({1, 0, 1, 4});
    // A field with a comma or a quote is put in quotes, with inner quotes doubled. The empty Y
    // stays as nothing between two commas, which keeps the 4 in column Z on pasting.
    EXPECT_EQ(text, u("\"Wand \"\"Nord\"\"\",X*Y,\"2,5\",,4\n"));
    f.sheet.PasteRange(2, 0, text);
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(f.sheet.Cell(2, c), f.sheet.Cell(1, c));
    // Outside quotes a blank separates fields just as a comma does, and a comma at the end adds an
    // empty last field.
    EXPECT_EQ(SplitSpreadCommaText(u("a b, c,")), (QStringList{u("a"), u("b"), u("c"), QString()}));
    // A single empty field is written as two quotes, so that it reads back as one field.
    EXPECT_EQ(SpreadCommaText({QString()}), u("\"\""));
    EXPECT_EQ(SplitSpreadCommaText(u("\"\"")), QStringList{QString()});

    const QString cut = f.sheet.CutRange({1, 1, 2, 2});
    EXPECT_EQ(cut, u("X*Y,\"2,5\"\nX*Y,\"2,5\"\n"));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), QString());
    EXPECT_EQ(f.sheet.Cell(2, scX), QString());
    EXPECT_EQ(f.sheet.Cell(2, scBezeichnung), u("Wand \"Nord\""));
}

TEST(SpreadSheet, RowOperations)
{
    TSheetFixture f;
    // The temporary QByteArray lives until the call to Row ends, and Row copies the text into the
    // sheet, so the pointer stays valid long enough.
    for (int r = 1; r <= 4; ++r)
        f.Row(r, "Zeile", "X", {QByteArray::number(r).constData()});
    f.Row(50, "letzte", "X", {"50"});
    f.sheet.DeleteRow(2);
    EXPECT_EQ(f.sheet.Cell(2, scX), u("3"));
    EXPECT_EQ(f.sheet.Cell(49, scX), u("50"));
    EXPECT_EQ(f.sheet.Cell(50, scX), QString());
    // 1 + 3 + 4 + 50: the rows below the deleted one move up, and the last row becomes empty.
    EXPECT_EQ(f.sheet.SumText(), u("58,00"));

    f.sheet.InsertRow(1);
    EXPECT_EQ(f.sheet.Cell(1, scX), QString());
    EXPECT_EQ(f.sheet.Cell(2, scX), u("1"));
    EXPECT_EQ(f.sheet.Cell(50, scX), u("50"));
    f.sheet.InsertRow(1); // the last row's content is lost
    EXPECT_EQ(f.sheet.Cell(50, scX), QString());
    EXPECT_EQ(f.sheet.SumText(), u("8,00"));

    // After two insertions the values 1, 3 and 4 stand in rows 3 to 5. This clears X in rows 3 and
    // 4 only, and ClearFrom then removes row 5, which leaves a sum of 0 but keeps the description
    // in row 4.
    f.sheet.ClearRange({3, 2, 4, 2});
    EXPECT_EQ(f.sheet.Cell(3, scX), QString());
    EXPECT_EQ(f.sheet.Cell(3, scBezeichnung), u("Zeile"));
    f.sheet.ClearFrom(5);
    EXPECT_EQ(f.sheet.SumText(), u("0,00"));
    EXPECT_EQ(f.sheet.Cell(4, scBezeichnung), u("Zeile"));
    f.sheet.ClearAll();
    EXPECT_TRUE(f.sheet.SaveSheetText().isEmpty());
    // Clearing everything spares the title row.
    EXPECT_EQ(f.sheet.Cell(0, scErgebnis), u("Fläche [m²]"));
}

TEST(SpreadSheet, EntryKeepsToTheStoredFormSoTheSheetReadsBack)
{
    TSheetFixture f;
    const QString description = u("Außenwand Nord; Erdgeschoss mit Fensterabzug und Sockel");
    // Cut to 60 characters this is X*Y+ followed by zeros, still a valid formula worth 2,5*4 = 10.
    // The row thus has a result and is stored.
    const QString formula = u("X*Y+") + QString(70, QLatin1Char('0')) + u("*Z");
    f.sheet.SetCell(1, scBezeichnung, description);
    f.sheet.SetCell(1, scFormel, formula);
    f.sheet.SetCell(1, scX, u("2;5"));
    f.sheet.SetCell(1, scX + 1, u("4"));
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), QString(description).replace(u(";"), u(",")).left(40));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), formula.left(60));
    EXPECT_EQ(f.sheet.Cell(1, scX), u("2,5"));
    EXPECT_EQ(TSpreadSheet::CellMaxLength(scBezeichnung), 40);
    EXPECT_EQ(TSpreadSheet::CellMaxLength(scFormel), 60);
    const QStringList stored = f.sheet.SaveSheetText();
    ASSERT_EQ(stored.size(), 1);

    TSheetFixture reread;
    reread.sheet.LoadSheetText(stored);
    for (int c = 0; c < SpreadColumnCount; ++c)
        EXPECT_EQ(reread.sheet.Cell(1, c), f.sheet.Cell(1, c)) << c;
}

TEST(SpreadSheet, TheCostPickFillsTheRowAskingBeforeItOverwrites)
{
    TSheetFixture f(6);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    // X is the amount divided by both factors: 108 / (1,2*0,9) = 100. The default formula X*Y*Z*T
    // then gives 108 again, with T set to 1. The row was empty, so no question is asked.
    EXPECT_TRUE(f.sheet.TakeCostData(1, u("Mauerwerk; KS 17,5 cm"), 108, 1.2, 0.9));
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), u("Mauerwerk, KS 17,5 cm"));
    EXPECT_EQ(f.sheet.Cell(1, scFormel), TSpreadSheet::DefaultFormula);
    EXPECT_EQ(f.sheet.Cell(1, scX), u("100,00"));
    EXPECT_EQ(f.sheet.Cell(1, scX + 1), u("1,20"));
    EXPECT_EQ(f.sheet.Cell(1, scX + 2), u("0,90"));
    EXPECT_EQ(f.sheet.Cell(1, scX + 3), u("1"));
    EXPECT_EQ(f.sheet.SumText(), u("108,00"));

    // The answer has to be set before the call that asks. No leaves the row as it was.
    prompt.Answer(mrNo);
    EXPECT_FALSE(f.sheet.TakeCostData(1, u("Beton"), 50, 1, 1));
    EXPECT_EQ(prompt.Asked().last().text, u("Sollen die Einträge in dieser Zeile überschrieben werden?"));
    EXPECT_EQ(prompt.Asked().last().caption, u("Bestätigung"));
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), u("Mauerwerk, KS 17,5 cm"));
    prompt.Answer(mrYes);
    EXPECT_TRUE(f.sheet.TakeCostData(1, u("Beton"), 50, 1, 1));
    EXPECT_EQ(f.sheet.Cell(1, scBezeichnung), u("Beton"));
    EXPECT_EQ(f.sheet.SumText(), u("50,00"));
    // An amount this small is refused and nothing is written to the row.
    EXPECT_FALSE(f.sheet.TakeCostData(2, u("nichts"), 0.0005, 1, 1));
    EXPECT_EQ(f.sheet.Cell(2, scBezeichnung), QString());
}

// The number is the one passed to the sheet as its kind. Different kinds may share a result title,
// as 1 and 3 do, and the title of the kind becomes the last column title.
TEST(SpreadSheet, UnitKinds)
{
    EXPECT_EQ(SpreadUnitKind(1).resultTitle, u("Fläche [m²]"));
    EXPECT_EQ(SpreadUnitKind(2).caption, u("Volumenberechnung"));
    EXPECT_EQ(SpreadUnitKind(3).resultTitle, u("Fläche [m²]"));
    EXPECT_EQ(SpreadUnitKind(4).caption, u("Längenberechnung"));
    EXPECT_TRUE(SpreadUnitKind(5).costData);
    EXPECT_EQ(SpreadUnitKind(5).resultTitle, u("Betrag [€/m²]"));
    EXPECT_EQ(SpreadUnitKind(6).caption, u("Ermittlung der Kosten"));
    EXPECT_FALSE(SpreadUnitKind(7).costData);
    EXPECT_EQ(SpreadUnitKind(7).resultTitle, u("Stück"));
    EXPECT_EQ(SpreadUnitKind(8).caption, u("Berechnung Faktor"));
    EXPECT_EQ(SpreadColumnTitles(4),
              (QStringList{u("Bezeichnung"), u("Formel"), u("X"), u("Y"), u("Z"), u("T"), u("U"), u("V"), u("Länge [m]")}));
}

TEST(SpreadSheet, ColumnWidthsAreKeptAtNinetySixDotsPerInch)
{
    // Defaults are 228, 61 and 100 at 96 dots per inch; at 144 they grow by 1,5, with 91,5 rounded
    // to 92. The check needs a settings store without saved widths.
    const TSpreadLayout defaults = ReadSpreadLayout(144);
    EXPECT_EQ(defaults.columnWidths, (TSpreadColumnWidths{342, 342, 92, 92, 92, 92, 92, 92, 150}));
    EXPECT_TRUE(defaults.fill);

    TSpreadLayout layout = defaults;
    layout.columnWidths[0] = 300;
    layout.fill = false;
    WriteSpreadLayout(layout, 144);
    // Widths are converted back before storing: 300*96/144 = 200, and 150 becomes 100.
    EXPECT_EQ(TSettingsStore().ReadInteger(u("Spreadsheet"), u("ColW0"), 0), 200);
    EXPECT_EQ(TSettingsStore().ReadInteger(u("Spreadsheet"), u("ColW8"), 0), 100);
    const TSpreadLayout reread = ReadSpreadLayout(96);
    EXPECT_EQ(reread.columnWidths[0], 200);
    EXPECT_FALSE(reread.fill);
    // Without this the changed widths would stay in the store and reach later reads of the layout.
    TSettingsStore().EraseSection(u("Spreadsheet"));
}

TEST(SpreadSheet, ThePrintoutHasTheTitleRowAndTheRowsWithAResult)
{
    TSheetFixture f(2);
    f.Row(1, "Raum", "X*Y*Z", {"4", "5", "2,5"});
    f.Row(2, "leer", "X*0", {"1"});
    f.Row(3, "Flur", "X", {"7"});
    f.sheet.EvaluateSheetRows();
    EXPECT_EQ(SpreadPrintTitle(u("Volumenberechnung")), u("Berechnung Volumenberechnung"));
    const TSpreadColumnWidths widths = {228, 228, 61, 61, 61, 61, 61, 61, 100};
    const QList<TSpreadPrintCell> cells = SpreadPrintTable(f.sheet, widths);
    // Cells come row by row, nine to a row, so index 9 starts the second printed row and 17 is its
    // result. Row 2 has the result 0 and is left out, which puts "Flur" at index 18. ASSERT stops
    // the test here because the checks below index into the list.
    ASSERT_EQ(cells.size(), 3 * SpreadColumnCount);
    // 228 × 850 ÷ 922 = 210 (cut), × 5; 61 gives 56 × 5; 100 gives 92 × 5.
    EXPECT_EQ(cells[0].frame, QRect(200, 500, 1050, 100));
    EXPECT_EQ(cells[1].frame, QRect(1250, 500, 1050, 100));
    EXPECT_EQ(cells[2].frame, QRect(2300, 500, 280, 100));
    EXPECT_EQ(cells[8].frame, QRect(200 + 2100 + 6 * 280, 500, 460, 100));
    EXPECT_EQ(cells[8].text, u("Volumen [m³]"));
    EXPECT_EQ(cells[9].text, u("Raum"));
    EXPECT_EQ(cells[9].frame.top(), 600);
    EXPECT_EQ(cells[17].text, u("50,00"));
    EXPECT_EQ(cells[18].text, u("Flur"));
    EXPECT_EQ(cells[18].frame.top(), 700);
}

TEST(SpreadSheet, PaintingAFullSheetGoesOnToFurtherPages)
{
    TSheetFixture f;
    for (int r = 1; r <= SpreadRowCount; ++r)
        f.Row(r, "Zeile", "X", {"1"});
    f.sheet.EvaluateSheetRows();
    QTemporaryDir dir;
    const QString file = dir.filePath(u("sheet.pdf"));
    {
        // The inner block matters: the painter is destroyed before the writer, and both are gone
        // before the file is opened, so the PDF is complete when it is read.
        QPdfWriter pdf(file);
        pdf.setResolution(300); // A4 is 3508 pixels high: 51 rows from 500 do not fit
        QPainter painter(&pdf);
        PaintSpreadSheet(painter, f.sheet, u("Flächenberechnung"), u("Haus.prj"),
                         QDateTime(QDate(2026, 3, 1), QTime(7, 30)), ReadSpreadLayout(96).columnWidths);
    }
    QFile pdfFile(file);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    // The character after the name is part of each pattern so that the page tree's "/Type /Pages"
    // is not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}
