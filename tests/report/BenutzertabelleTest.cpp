// The user's report tables on the chart fixture project (test data): master data, A and C
// active, B inactive.

#include "../charts/GrafikTestProjekt.h"

#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/CsvStream.h"
#include "report/Ausgabe.h"
#include "report/Benutzertabelle.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QMap>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// The literals hold umlauts, so they are decoded as UTF-8. Read as Latin-1, "Süd" would become
// four characters and no longer equal the text in the tables.
QString S(const char* text) { return QString::fromUtf8(text); }

// A test puts a table template into tabellen with Vorlage, renders it with Draw into the document
// of a, and reads the result back through Table, Cell and Column. werte holds the shipped list of
// value codes, loaded from a CSV file. The same fixture also serves tests that call
// CollectTableRows and FillTableValues directly, without a template.
class Benutzertabelle : public TGrafikTestProjekt {
protected:
    TMemTable tabellen{S("TabellenTabelle")};
    TMemTable werte{S("TabellenWerteTabelle")};
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        // Runs first because the lines below already use the inherited doc.
        TGrafikTestProjekt::SetUp();
        tabellen.SetFields(ColumnListText(saKatalog, S("Tabelle")));
        tabellen.Open();
        werte.SetFields(TReferenzTabellen::Schema(S("TabellenWerteTabelle")));
        LoadTableFromCsvFile(werte, S(TRV_SOURCE_RESOURCE_DIR "Werte2.adb"), CsvFormatReferenceUTF8());
        werte.Open();
        a = std::make_unique<TfrmAusgabe>(amVorschau, *doc, QString(), QString(), outWP, 0);
        // The worked case: master data Q_P 20 000 on 300 m², A 15 000, C 12 000.
        for (auto [v, qp] : {std::pair{0, 20000.0f}, {1, 15000.0f}, {2, 99999.0f}, {3, 12000.0f}}) {
            // The index is the variant number. The inactive B gets 99 999 so that a row or sum
            // including it would stand out: the expected sum is 20 000 + 15 000 + 12 000 = 47 000.
            doc->PResultsData[std::size_t(v)].Qp = qp;
            // With the same area everywhere, the value per area follows from Qp alone: 20 000 /
            // 300 = 66,67, 15 000 / 300 = 50 and 12 000 / 300 = 40.
            doc->PResultsData[std::size_t(v)].An = 300;
            doc->OekoDaten[std::size_t(v)].Energiekosten = 1000.0f + float(v);
        }
    }

    // Column1 of a template holds the row kind, while Column2 and the following ones hold value
    // codes. Name and kind are put in front of the caller's fields, so a test lists just what its
    // case is about.
    void Vorlage(const QString& name, int kind, QList<std::pair<QString, QVariant>> values)
    {
        values.prepend({S("Column1"), kind});
        values.prepend({S("Bezeichnung"), name});
        Append(tabellen, values);
    }

    // Returns false when the table is refused; the reason then stands in messages. Each call
    // writes into the current a.
    bool Draw(const QString& name, int var = 0) { return DrawTabelle(*a, *quelle, tabellen, werte, var, 0, 0, name); }

    // Finds the first table and returns null if there is none. The pointer leads into the document
    // of a, so it must not be used after a has been replaced.
    const TDocTable* Table() const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable)
                return &b.table;
        return nullptr;
    }
    // Takes the column first, although the cells are stored by row. Just the upper bounds are
    // checked, so both numbers must be zero or more.
    QString Cell(int col, int row) const
    {
        const TDocTable* t = Table();
        // A missing cell gives a marker text instead of an empty string; otherwise a table that is
        // too small would pass the checks for empty cells.
        if (!t || row >= t->rows.size() || col >= t->rows[row].size())
            return S("<none>");
        QStringList ps;
        for (const TDocParagraph& p : t->rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char(' ')).trimmed();
    }
    // Both ends are included: rows 5 to 8 give four entries.
    QStringList Column(int col, int from, int to) const
    {
        QStringList out;
        for (int r = from; r <= to; ++r)
            out << Cell(col, r);
        return out;
    }
};

// Values fall from the master data over A to C, so the descending order here equals the order of
// the variants. The ascending case in SortCasesAndColumnCounts is the one that has to move rows.
TEST_F(Benutzertabelle, VariantsSortedByAValueWithSumAndFootnote)
{
    // The digits in the field names are table columns counted from 1, so Sum2 shows up in Cell(1,
    // 8). In F12 and F13 the first digit is the footnote and the second the column that carries
    // its marker.
    Vorlage(S("V"), tzVarianten,
            {{S("Ueberschrift"), S("Varianten")}, {S("Column2"), 1010}, {S("Column3"), 3010}, {S("Column4"), 2001},
             {S("Sum2"), true}, {S("SortColumn"), 2}, {S("SortOrder"), 1}, {S("Footer1"), S("nach GEG")},
             {S("F12"), true}, {S("F13"), true}, {S("Footer2"), S("   ")}, {S("F22"), true}});
    ASSERT_TRUE(Draw(S("V")));
    const TDocTable* t = Table();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->name.startsWith(S("TBL_V_")));
    EXPECT_EQ(t->ColumnCount(), 4);
    // Three variants, one sum row and five rows above them. The data therefore starts at row 5 and
    // the sum is row 8, the numbers used throughout these tests.
    ASSERT_EQ(t->rows.size(), 3 + 1 + 5);
    EXPECT_EQ(Cell(0, 0), S("Varianten"));
    EXPECT_EQ(Column(0, 5, 8), QStringList({VUeberschrift(*doc, 0), S("Variante A"), S("Variante C"), S("Summe")}));
    EXPECT_EQ(Column(1, 5, 8), QStringList({S("20.000"), S("15.000"), S("12.000"), S("47.000")}));
    EXPECT_EQ(Column(2, 5, 7), QStringList({S("66,67"), S("50,00"), S("40,00")}));
    EXPECT_EQ(Cell(2, 8), QString());  // no sum asked for
    // The marker of a footnote with text at the flagged headers; a blank footnote marks nothing.
    EXPECT_EQ(Cell(1, 2), S("energie 1)"));
    EXPECT_EQ(Cell(2, 2), S("energie 1)"));
    EXPECT_EQ(Cell(3, 2), S("kosten"));
    EXPECT_EQ(Cell(1, 4), S("[kWh/a]"));
    const QString text = a->Doc.PlainText();
    EXPECT_TRUE(text.contains(S("1) nach GEG")));
    EXPECT_FALSE(text.contains(S("2)")));
}

// Draws one template for two output kinds, sends each document through its own file format and
// compares what comes back. Differences that do not show on paper are levelled out first, so any
// other difference in the dumps fails the test.
TEST_F(Benutzertabelle, TheRichTextAndTheOfficeReportHoldTheSameTable)
{
    Vorlage(S("V"), tzVarianten,
            {{S("Ueberschrift"), S("Varianten")}, {S("Ueberschrift2"), S("Bedarf und Kosten")}, {S("Column2"), 1010},
             {S("Column3"), 3010}, {S("Column4"), 2001}, {S("Ori1"), 0}, {S("Ori2"), 2}, {S("Ori3"), 1},
             {S("Width2"), 2.5}, {S("Width3"), 3.0}, {S("Sum2"), true}, {S("SortColumn"), 2}, {S("Footer1"), S("nach GEG")},
             {S("F12"), true}, {S("Footer3"), S("Preise 2026")}, {S("F34"), true}});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Draw(S("V")));
    // A second output on the same project and tables; a was created with outWP in SetUp, this one
    // takes outOO.
    TfrmAusgabe office(amVorschau, *doc, QString(), QString(), outOO, 0);
    ASSERT_TRUE(DrawTabelle(office, *quelle, tabellen, werte, 0, 0, 0, S("V")));
    ASSERT_GE(a->Doc.body.blocks.size(), 2);

    // Read back from the files each back-end writes.
    TBerichtDokument rtf, odt;
    ASSERT_TRUE(ReadRtfDocument(WriteRtf(a->Doc), rtf));
    const QString file = dir.path() + S("/bericht.odt");
    ASSERT_TRUE(WriteOdt(office.Doc, file));
    ASSERT_TRUE(ReadOdt(file, odt));
    // The internal table name carries a random number of each run. Spelt differently by the two
    // formats but the same on paper: a line colour of a cell without lines, and the document's
    // default font named or not.
    for (TBerichtDokument* d : {&rtf, &odt})
        for (TDocBlock& b : d->body.blocks)
            if (b.isTable) {
                // Keeps the first two parts of the name, so "TBL_V_" followed by a number becomes
                // "TBL_V" in both documents.
                b.table.name = b.table.name.section(QLatin1Char('_'), 0, 1);
                for (auto& row : b.table.rows)
                    for (TDocCell& c : row) {
                        if (!(c.borders.top || c.borders.bottom || c.borders.left || c.borders.right))
                            c.borders.colour = -1;
                        // Each document is compared with its own default font, since the two
                        // formats may name different ones. This loop reaches just the text in
                        // table cells.
                        for (TDocParagraph& p : c.paras)
                            for (TDocRun& r : p.runs)
                                if (r.fmt.font == d->defaultFont)
                                    r.fmt.font.clear();
                    }
            }
    NormaliseDocument(rtf);
    NormaliseDocument(odt);
    // Compared as standard strings so that a failure prints readable text.
    EXPECT_EQ(rtf.Dump().toStdString(), odt.Dump().toStdString());
    // Two empty documents would be equal as well, so the sum and a footnote are looked for too.
    // The footnote keeps the number of its field, 3, although the template has no Footer2.
    EXPECT_TRUE(rtf.Dump().contains(S("47.000")));
    EXPECT_TRUE(odt.PlainText().contains(S("3) Preise 2026")));
}

// Each case draws one template and checks the column count and the order of the first column. The
// count follows the last column in use: a code in column 4 alone gives four columns, no code at
// all leaves the row names.
TEST_F(Benutzertabelle, SortCasesAndColumnCounts)
{
    struct Case {
        const char* name;
        // A sortColumn of 0 means unsorted, 1 the row names and 2 upwards the value columns. A
        // sortOrder of 0 is ascending, 1 descending.
        int kind, col2, col4, sortColumn, sortOrder;
        int columns;
        QStringList firstColumn;
    };
    const QString m = VUeberschrift(*doc, 0);
    const Case cases[] = {
        {"by name on variants keeps order", tzVarianten, 1010, 0, 1, 1, 2, {m, S("Variante A"), S("Variante C")}},
        {"ascending by value", tzVarianten, 1010, 0, 2, 0, 2, {S("Variante C"), S("Variante A"), m}},
        {"no sorting", tzVarianten, 1010, 0, 0, 1, 2, {m, S("Variante A"), S("Variante C")}},
        {"gap before column 4", tzVarianten, 0, 1010, 4, 1, 4, {m, S("Variante A"), S("Variante C")}},
        {"row names only", tzVariantenOhneStamm, 0, 0, 0, 0, 1, {S("Variante A"), S("Variante C")}},
        {"elements by name descending", tzBauteile, 5001, 0, 1, 1, 2, {S("Wand Süd"), S("Wand Nord")}},
    };
    FillCalcTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Table() finds the first table of a document, so every case needs a fresh output or it
        // would look at the table of the case before.
        a = std::make_unique<TfrmAusgabe>(amVorschau, *doc, QString(), QString(), outWP, 0);
        // All cases name their template "T". Closing and opening clears the earlier one, so the
        // lookup by name cannot meet it.
        tabellen.Close();
        tabellen.Open();
        Vorlage(S("T"), c.kind, {{S("Column2"), c.col2}, {S("Column4"), c.col4}, {S("SortColumn"), c.sortColumn},
                                 {S("SortOrder"), c.sortOrder}});
        ASSERT_TRUE(Draw(S("T")));
        ASSERT_NE(Table(), nullptr);
        EXPECT_EQ(Table()->ColumnCount(), c.columns);
        // The last row is 4 plus the number of names: three names are read from rows 5 to 7, two
        // from rows 5 and 6.
        EXPECT_EQ(Column(0, 5, 4 + int(c.firstColumn.size())), c.firstColumn);
        // The unused columns 2 and 3 are kept as empty columns, so the values of column 4 stay at
        // index 3 and do not move to the left.
        if (c.col4 > 0) {
            EXPECT_EQ(Column(1, 5, 7), QStringList({QString(), QString(), QString()}));
            EXPECT_EQ(Cell(3, 5), S("20.000"));
        }
    }
}

// Each template is refused for a different reason. Variant 0 stands for the master data, so "NurV"
// is drawn with 0 and "NurS" with 1.
TEST_F(Benutzertabelle, RefusalsWarnAndWriteNothing)
{
    Vorlage(S("Zonen"), tzZonen, {{S("Column2"), 1010}});
    Vorlage(S("NurV"), tzVarianten, {{S("Column2"), 1010}, {S("SValid"), false}});
    Vorlage(S("NurS"), tzVarianten, {{S("Column2"), 1010}, {S("VValid"), false}});
    // Sorts by column 3 while the template fills columns 1 and 2.
    Vorlage(S("Sort"), tzVarianten, {{S("Column2"), 1010}, {S("SortColumn"), 3}});
    // Added without Vorlage, which would set Column1. A template without a row kind gives the same
    // message as a name that does not exist.
    Append(tabellen, {{S("Bezeichnung"), S("OhneArt")}});
    struct Case {
        const char* name;
        int var;
        const char* message;
    };
    const Case cases[] = {
        {"Zonen", 0, "WARNUNG: Tabelle \"Zonen\" hat keinen Inhalt."},
        {"NurV", 0, "WARNUNG: Tabelle \"NurV\" ist nur in den Varianten möglich."},
        {"NurS", 1, "WARNUNG: Tabelle \"NurS\" ist nur in den Stammdaten möglich."},
        {"Sort", 0, "WARNUNG: Tabelle \"Sort\": Die zu Sortierende Spalte exisitiert nicht."},
        {"OhneArt", 0, "WARNUNG: Tabelle \"OhneArt\" wurde in der Datenbank nicht gefunden."},
        {"Fehlt", 0, "WARNUNG: Tabelle \"Fehlt\" wurde in der Datenbank nicht gefunden."},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the last message belongs to it. The check for an empty
        // list comes before last(), which needs at least one entry.
        messages.clear();
        EXPECT_FALSE(Draw(S(c.name), c.var)) << c.name;
        ASSERT_FALSE(messages.isEmpty()) << c.name;
        EXPECT_EQ(messages.last(), S(c.message));
    }
    // All six draws went into the same a, so one look after the loop covers them all.
    EXPECT_EQ(Table(), nullptr);
}

TEST_F(Benutzertabelle, UndefinedValuesStayEmptyAndOutOfTheSum)
{
    doc->PResultsData[1].An = 0;   // Q_P / A_N of A is infinite
    doc->PResultsData[3].Qp = 0;
    doc->PResultsData[3].An = 0;   // and of C 0/0
    // Code 9999 fills a column with a code that gives no values, with its sum switched on all the
    // same.
    Vorlage(S("V"), tzVarianten, {{S("Column2"), 3010}, {S("Sum2"), true}, {S("Column3"), 9999}, {S("Sum3"), true}});
    ASSERT_TRUE(Draw(S("V")));
    // Of the three rows just the master data has a defined value, 20 000 / 300. The sum equals it,
    // because one infinite or undefined addend would spoil the total.
    EXPECT_EQ(Column(1, 5, 8), QStringList({S("66,67"), QString(), QString(), S("66,67")}));
    // A column that stays empty shows neither values nor a sum.
    EXPECT_EQ(Column(2, 1, 8), QStringList(8, QString()));
}

// Gives the first two components the types 1 and 7 and marks the project as a listed building.
// With the mark set, code 5008 gives the text "--" for both, and code 5009 gives "0,45" for type 1
// and null for type 7.
TEST_F(Benutzertabelle, ListedBuildingFactorsOfTheComponentTypes)
{
    FillCalcTables();
    TPrjTables2& m = *doc->PrjTabellen[0];
    m.CalcFlaechenTabelle.First();
    for (int typ : {1, 7}) {
        m.CalcFlaechenTabelle.Edit();
        m.CalcFlaechenTabelle.FieldByName(S("Bauteiltyp")).SetAsInteger(typ);
        m.CalcFlaechenTabelle.Post();
        m.CalcFlaechenTabelle.Next();
    }
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    p.Edit();
    p.FieldByName(S("Baudenkmal")).SetAsInteger(1);
    p.Post();
    EXPECT_EQ(FillTableValues(tzBauteile, 5008, 0, *quelle, 0), QVariantList({S("--"), S("--")}));
    EXPECT_EQ(FillTableValues(tzBauteile, 5009, 0, *quelle, 0), QVariantList({S("0,45"), QVariant()}));
}

// CollectTableRows returns the number of rows and puts their names into rows. The same list is
// passed to every call, and the exact comparisons show that a call replaces its content instead of
// adding to it.
TEST_F(Benutzertabelle, RowsOfEveryKind)
{
    FillCalcTables();
    // Variant 0 uses carrier 3 and variant 3 uses carrier 7. Asked for variants 3 and 0 together,
    // two carriers are listed; for 3 and 3 just one.
    doc->OekoDaten[0].ETREndenergie[3] = 100;
    doc->OekoDaten[3].ETREndenergie[7] = 50;
    doc->EVerbrauch.Etr[0] = S("Erdgas");
    doc->EVerbrauch.Etr[2] = S("Strom");
    // The blank name lies between the two real ones, so it must be skipped without ending the
    // list.
    doc->EVerbrauch.Etr[1] = S("  ");
    QStringList rows;
    EXPECT_EQ(CollectTableRows(tzVarianten, 0, 0, *quelle, rows), 3);
    EXPECT_EQ(CollectTableRows(tzVariantenOhneStamm, 0, 0, *quelle, rows), 2);
    EXPECT_EQ(CollectTableRows(tzEnergietraeger, 3, 0, *quelle, rows), 2);
    EXPECT_EQ(CollectTableRows(tzEnergietraeger, 3, 3, *quelle, rows), 1);
    EXPECT_EQ(CollectTableRows(tzMonate, 0, 0, *quelle, rows), 12);
    EXPECT_EQ(rows.first(), S("Januar"));
    EXPECT_EQ(CollectTableRows(tzVerbrauch, 0, 0, *quelle, rows), 2);
    EXPECT_EQ(rows, QStringList({S("Erdgas"), S("Strom")}));
    EXPECT_EQ(CollectTableRows(tzBauteile, 3, 0, *quelle, rows), 2);
    EXPECT_EQ(CollectTableRows(tzFenster, 3, 0, *quelle, rows), 2);
    EXPECT_EQ(CollectTableRows(tzGeaenderteBauteile, 3, 0, *quelle, rows), 1);
    EXPECT_EQ(rows, QStringList({S("Wand Süd")}));
    // Window 2 differs by 0,005: beyond the 0,001 of the table.
    EXPECT_EQ(CollectTableRows(tzGeaenderteFenster, 3, 0, *quelle, rows), 2);
    // Compared with itself, a variant has no changed components.
    EXPECT_EQ(CollectTableRows(tzGeaenderteBauteile, 0, 0, *quelle, rows), 0);
    EXPECT_EQ(CollectTableRows(tzZonen, 0, 0, *quelle, rows), 0);
    // A kind number without rows gives 0 instead of an error.
    EXPECT_EQ(CollectTableRows(11, 0, 0, *quelle, rows), 0);

    // The value code comes before the variant here, while CollectTableRows takes the variant
    // directly after the kind.
    EXPECT_EQ(FillTableValues(tzGeaenderteBauteile, 5000, 3, *quelle, 0), QVariantList({0.3}));
    EXPECT_EQ(FillTableValues(tzGeaenderteBauteile, 5001, 3, *quelle, 0), QVariantList({0.2}));
    const QVariantList monate = FillTableValues(tzMonate, 1009, 0, *quelle, 0);
    ASSERT_EQ(monate.size(), 12);
    EXPECT_NEAR(monate[0].toDouble(), 340, 1e-6);  // January: heating and hot water

    // Zones of a non-residential project, the life-cycle materials by distinct name.
    doc->PrjMode = prjNWG;
    TPrjTables2& c = *doc->PrjTabellen[3];
    Append(c.CalcZonenTabelle, {{S("ID"), 5}, {S("Bezeichnung"), S("Büro")}});
    EXPECT_EQ(CollectTableRows(tzZonen, 3, 0, *quelle, rows), 1);
    EXPECT_EQ(FillTableValues(tzZonen, 1010, 3, *quelle, 0), QVariantList({QVariant()}));  // no kernel zone
    // Code A1 occurs twice and becomes one row with the mass 10 + 2.5 = 12.5; B2 keeps its 5.
    for (auto [code, mass] : {std::pair{S("A1"), 10.0}, {S("B2"), 5.0}, {S("A1"), 2.5}})
        Append(c.QNGMaterials, {{S("Code"), code}, {S("Bezeichnung"), S("Beton")}, {S("Typ"), 1}, {S("Mass"), mass}});
    // The entry of type 40 must not appear among the materials, so the count stays at two.
    Append(c.QNGMaterials, {{S("Code"), S("X")}, {S("Bezeichnung"), S("Energie")}, {S("Typ"), 40}, {S("Mass"), 1.0}});
    EXPECT_EQ(CollectTableRows(tzMaterialien, 3, 0, *quelle, rows), 2);
    EXPECT_EQ(rows, QStringList({S("A1 Beton"), S("B2 Beton")}));
    EXPECT_EQ(FillTableValues(tzMaterialien, 6000, 3, *quelle, 0), QVariantList({12.5, 5.0}));
}

// The shipped value list offers exactly the codes that give values for a row kind; any other
// code leaves its column empty and prints 0 in the sum row.
TEST_F(Benutzertabelle, TheShippedValueListAndTheValuesAgree)
{
    FillCalcTables();
    QSet<int> seen;
    // Checks every code of the list against every row kind. The flag in the file must agree with
    // TabellenWertAngeboten, and a code that is not offered must give nothing but nulls.
    for (const TRowRef& r : werte.Rows()) {
        const int code = r.Value(S("Wert")).toInt();
        EXPECT_FALSE(seen.contains(code)) << code;
        seen.insert(code);
        EXPECT_FALSE(r.Value(S("Bezeichnung")).toString().trimmed().isEmpty()) << code;
        for (int kind = 0; kind < TabellenZeilenArten; ++kind) {
            const bool flag = r.Value(TabellenZeilenFlag(kind)).toBool();
            // The code of the empty column is offered for every kind and is left out of the
            // comparisons below.
            if (code == TabellenLeerWert) {
                EXPECT_TRUE(flag) << kind;
                continue;
            }
            EXPECT_EQ(flag, TabellenWertAngeboten(kind, code)) << code << " kind " << kind;
            if (!flag) {
                for (const QVariant& v : FillTableValues(kind, code, 3, *quelle, 0)) {
                    EXPECT_TRUE(v.isNull()) << code << " kind " << kind;
                }
            }
        }
    }
    // Code 5001 gives values for components but none for variants. Its sum is printed as 0,000,
    // whereas the sum cell for code 9999 in UndefinedValuesStayEmptyAndOutOfTheSum stays blank.
    Vorlage(S("Leer"), tzVarianten, {{S("Column2"), 5001}, {S("Sum2"), true}});
    ASSERT_TRUE(Draw(S("Leer")));
    EXPECT_EQ(Column(1, 5, 8), QStringList({QString(), QString(), QString(), S("0,000")}));
}

// One name for each refused character: the equals sign and the two square brackets. Spaces and
// round brackets remain allowed.
TEST(Tabellennamen, CharactersOfSelectionLinesAndPlaceholdersAreRefused)
{
    for (const char* bad : {"a=b", "[x", "y]"})
        EXPECT_FALSE(TabellenNameErlaubt(S(bad))) << bad;
    EXPECT_TRUE(TabellenNameErlaubt(S("Varianten (Kopie)")));
}

}  // namespace
