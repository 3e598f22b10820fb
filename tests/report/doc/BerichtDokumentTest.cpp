/*
 * Builds small report documents through the editing calls and checks the blocks, runs and table
 * cells they leave behind. Each test starts from documents of its own, so none depends on another
 * having run. PlainText() gives the compact view, one line for a paragraph or table row with '|'
 * between visible cells, and Dump() is compared where all listed properties have to match. Text is
 * added at a current position, so the order of the calls decides where it lands.
 */
#include "../MergedDokument.h"
#include "report/doc/BerichtDokument.h"

#include <gtest/gtest.h>

namespace {

TDocCharFormat Bold()
{
    TDocCharFormat f;
    f.bold = true;
    return f;
}

TEST(BerichtDokumentTest, ParagraphEndsTakeTheParagraphFormatButNotTheBreakOrBookmarks)
{
    TBerichtDokument d;
    d.CurrentParagraph().align = daRight;
    d.CurrentParagraph().pageBreakBefore = true;
    d.AddBookmark(QStringLiteral("a"));
    d.AddText(QStringLiteral("eins"), {});
    d.AddText(QStringLiteral(" zwei"), {});  // same format: one run
    d.NewParagraph();
    d.AddText(QStringLiteral("drei"), Bold());
    // Fatal on a wrong count, because the lines below index blocks[1] and would read past the end
    // of the list.
    ASSERT_EQ(d.body.blocks.size(), 2);
    EXPECT_EQ(d.body.blocks[0].para.runs.size(), 1);
    const TDocParagraph& second = d.body.blocks[1].para;
    EXPECT_EQ(second.align, daRight);
    EXPECT_FALSE(second.pageBreakBefore);
    EXPECT_TRUE(second.bookmarks.isEmpty());
    EXPECT_EQ(d.PlainText(), QStringLiteral("eins zwei\ndrei"));
}

TEST(BerichtDokumentTest, FindReplaceWorksAcrossRunsAndKeepsTheFirstRunsFormat)
{
    TBerichtDokument d;
    d.AddText(QStringLiteral("Name: [Pro"), {});
    d.AddText(QStringLiteral("jekt]"), Bold());
    d.AddText(QStringLiteral(" und [Projekt]"), {});
    // The first occurrence starts in the plain run and ends in the bold one, so a search within
    // single runs would count 1, not 2.
    EXPECT_EQ(d.FindReplace(dsBody, QStringLiteral("[Projekt]"), QStringLiteral("Haus")), 2);
    EXPECT_EQ(d.PlainText(), QStringLiteral("Name: Haus und Haus"));
    const QList<TDocRun>& runs = d.body.blocks[0].para.runs;
    // Left are "Name: Haus" and " und Haus". Both are plain, yet they stay two runs: unlike
    // AddText, the replacement does not join neighbours of equal format.
    ASSERT_EQ(runs.size(), 2);  // the bold rest is gone with the occurrence
    EXPECT_FALSE(runs[0].fmt.bold);
    // A replacement that holds the text it replaces ends after one pass.
    EXPECT_EQ(d.FindReplace(dsBody, QStringLiteral("Haus"), QStringLiteral("Haus Haus")), 2);
}

TEST(BerichtDokumentTest, InsertingADocumentSplitsTheParagraph)
{
    TBerichtDokument d;
    d.AddText(QStringLiteral("vorher|nachher"), {});
    TBerichtDokument fragment;
    fragment.AddText(QStringLiteral("A"), Bold());
    fragment.NewParagraph();
    fragment.AddText(QStringLiteral("B"), {});
    fragment.CreateTable(QStringLiteral("T"), 1, 1, {1000});
    fragment.GotoDocEnd();
    fragment.AddText(QStringLiteral("C"), {});
    // Position 6 in block 0 lies just behind "vorher". The fragment's first paragraph joins that
    // half and its last one takes "|nachher", so four fragment blocks give four blocks and not
    // six. The '|' in the result is typed text, and the empty line is the table's one empty cell.
    d.InsertDocument(fragment, 0, 6);
    EXPECT_EQ(d.PlainText(), QStringLiteral("vorherA\nB\n\nC|nachher"));
    ASSERT_EQ(d.body.blocks.size(), 4);
    EXPECT_TRUE(d.body.blocks[2].isTable);
    // Into a paragraph's start and end, one paragraph joins both halves.
    TBerichtDokument e;
    e.AddText(QStringLiteral("xy"), {});
    TBerichtDokument one;
    one.AddText(QStringLiteral("-"), {});
    e.InsertDocument(one, 0, 1);
    EXPECT_EQ(e.PlainText(), QStringLiteral("x-y"));
}

TEST(BerichtDokumentTest, TableOperations)
{
    TBerichtDokument d;
    d.AddText(QStringLiteral("davor"), {});
    const int t = d.CreateTable(QStringLiteral("Werte"), 3, 2, {1000, 2000, 3000});
    EXPECT_EQ(d.FindTable(QStringLiteral("Werte")), t);
    EXPECT_EQ(d.FindTable(QStringLiteral("Fehlt")), -1);
    ASSERT_TRUE(d.MoveToCell(t, 1, 0));
    EXPECT_FALSE(d.MoveToCell(t, 3, 0));
    d.AddText(QStringLiteral("b1"), {});
    // A table is never created inside a cell: it goes after the cell's table.
    const int inner = d.CreateTable(QStringLiteral("Zweite"), 1, 1, {500});
    // Index t + 1 belongs to the paragraph that separates the two tables, which is why the second
    // one lands at t + 2.
    EXPECT_EQ(inner, t + 2);
    d.InsertRow(t, 1);
    EXPECT_EQ(d.Table(t).rows.size(), 3);
    // Inserting at 1 pushed the row holding "b1" down to index 2, so this call removes that text
    // and keeps the new empty row.
    EXPECT_TRUE(d.DeleteRow(t, 2));
    EXPECT_FALSE(d.DeleteRow(t, 7));
    d.MergeRow(t, 1);
    // Merging keeps the row's three cells in the list: the first spans 3 and the others are only
    // marked as covered, so column indexes stay valid.
    EXPECT_EQ(d.Table(t).rows[1][0].colSpan, 3);
    EXPECT_TRUE(d.Table(t).rows[1][2].covered);
    d.MergeCell(t, 0, 0);
    EXPECT_EQ(d.Table(t).rows[0][0].colSpan, 2);
    d.MoveToCell(t, 2, 0);
    d.GotoTableEnd();
    d.AddText(QStringLiteral("danach"), {});
    EXPECT_EQ(d.body.blocks[t + 1].para.Text(), QStringLiteral("danach"));
    // Covered cells are left out of the text. Row 0 shows two cells (one spanning 2, one single)
    // as "|", and row 1 shows its one merged cell as an empty line.
    EXPECT_EQ(d.PlainText().section(QLatin1Char('\n'), 0, 2), QStringLiteral("davor\n|\n"));
}

// Rows added or taken away keep the cells that span rows whole (test data).
TEST(BerichtDokumentTest, RowsInsideAndAtTheStartOfCellsSpanningRows)
{
    TBerichtDokument d = MergedDokument();
    const int t = d.FindTable(QStringLiteral("Flächen"));
    d.InsertRow(t, 1);
    // The new row falls inside the big cell, which grows from 2 rows to 3. In the third column a
    // spanning cell only starts at the old row 1, so it moves down whole and the new cell there
    // stays visible.
    EXPECT_EQ(d.Table(t).rows[0][0].rowSpan, 3);
    EXPECT_TRUE(d.Table(t).rows[1][0].vcovered && d.Table(t).rows[1][1].covered);
    EXPECT_FALSE(d.Table(t).rows[1][2].Hidden());
    ASSERT_TRUE(d.DeleteRow(t, 1));
    EXPECT_EQ(d.Dump(), MergedDokument().Dump());
    // The row where the big cell starts goes: the rest of it starts in the next row.
    ASSERT_TRUE(d.DeleteRow(t, 0));
    const TDocTable& table = d.Table(t);
    EXPECT_FALSE(table.rows[0][0].Hidden());
    EXPECT_EQ(table.rows[0][0].colSpan, 2);
    EXPECT_EQ(table.rows[0][0].rowSpan, 1);
    EXPECT_TRUE(table.rows[0][1].covered && !table.rows[0][1].vcovered);
    EXPECT_EQ(table.rows[0][2].rowSpan, 2);
    // The big cell's remainder is empty, hence nothing before "|hoch". In the last row the third
    // place is hidden under "hoch", which leaves "unten" and one empty cell.
    EXPECT_EQ(d.PlainText(), QStringLiteral("Eingerückt\n|hoch\nunten|\nEnde"));
}

TEST(BerichtDokumentTest, TheDumpListsEveryPropertyDeterministically)
{
    TBerichtDokument d;
    TDocCharFormat f = Bold();
    f.colour = 0xFF0000;
    d.CurrentParagraph().tabs = {{567, dtRight, QLatin1Char(',')}};
    d.AddText(QStringLiteral("x"), f);
    const QString dump = d.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("PAGE 11906x16838 margins=720,720,1008,1008")));
    EXPECT_TRUE(dump.contains(QStringLiteral("P style=Standard align=left tabs=567r")));
    EXPECT_TRUE(dump.contains(QStringLiteral("T \"x\" font=- hp=18 b c=ff0000")));
    // A copy has to dump the same text, so nothing tied to one object, such as an address, may
    // enter the dump.
    EXPECT_EQ(dump, TBerichtDokument(d).Dump());
}

} // namespace
