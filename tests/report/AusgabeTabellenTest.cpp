/*
 * Drives TfrmAusgabe, the report output, through tables, pictures, fragments, files and memos, and
 * checks the document model left in its Doc. The fixture builds one output per test, and helpers
 * reach its current table and its picture runs. Most calls act on a write position, so their order
 * matters: a table is opened and a cell chosen before text, pictures or alignment go in. Some
 * tests carry the result through the RTF and ODT writers and readers and compare it after
 * normalising. The later tests run tables of cases over the shipped fragments and over faulty
 * descriptions.
 */
#include "AusgabeTestSupport.h"

#include "report/Fragmente.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// Encodes a plain image in memory, so the tests need no picture files of their own. The pixel size
// is what matters to callers, since the expected twips are worked out from it.
QByteArray Picture(int w, int h, const char* format = "PNG")
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Paths are appended to this directly, as in Res + "WP/", so the macro must be a string literal
// that ends with a slash.
const QString Res = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);

class AusgabeTabellenTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    // The base class must be set up first, because Make() passes *doc on to the output.
    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        a = Make(outWP);
    }
    // Builds an output for one back-end. Tests call it again when they need the other mode or an
    // empty document; the resource subfolder has to match the mode, or fragments would be looked
    // up in the other format.
    std::unique_ptr<TfrmAusgabe> Make(TOutputMode mode)
    {
        auto out = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, mode, 0);
        Prepare(*out);
        out->ResSubDir = mode == outWP ? QStringLiteral("WP/") : QStringLiteral("OO/");
        // WriteTemp() opens files in this folder, and QFile does not create missing directories.
        QDir().mkpath(out->TempFolder());
        return out;
    }
    // Looks the table up afresh on each call. Inserting or removing blocks can move the list's
    // storage, so a reference from here should not be kept across such calls.
    TDocTable& T() { return a->Doc.body.blocks[a->CurrentTable()].table; }
    // Joins folder and name without a separator, so TempFolder() has to end with one. The file is
    // closed when f goes out of scope, which puts the bytes on disk before the caller reads them.
    QString WriteTemp(const QString& name, const QByteArray& bytes)
    {
        QFile f(a->TempFolder() + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Returns copies in the order ForEachRun visits them, so the list stays usable after the
    // document is cleared.
    QList<TDocRun> Pictures()
    {
        QList<TDocRun> out;
        a->Doc.ForEachRun([&out](TDocRun& r) {
            if (r.kind == rkPicture) out << r;
        });
        return out;
    }
};

TEST_F(AusgabeTabellenTest, TablesAreMergedFramedAndFilledByTheirShownColumns)
{
    a->TAdd(QStringLiteral("Vorher"));
    a->TAddX();
    a->CreateTable(QStringLiteral("T"), 3, 3, {4, 6, 7}, true);
    // Widths are given in centimetres and kept in twips at 567 per centimetre: 4, 6 and 7 become
    // 2268, 3402 and 3969.
    EXPECT_EQ(T().widths, (QList<int>{2268, 3402, 3969}));
    EXPECT_TRUE(T().keepTogether);  // eixKeepTables is on by default
    a->MergeCell(0, 0);
    // After the merge the row shows two cells: column 1 is the former third one.
    a->MoveToCell(1, 0);
    a->TAdd(QStringLiteral("rechts"));
    // MergeRow also takes the write position along: the next text lands in row 1 without a
    // MoveToCell.
    a->MergeRow(1);
    a->TAdd(QStringLiteral("ganze Zeile"));
    // Row 1 shows a single cell after the merge, so column 1 no longer exists there, although the
    // table still has three columns.
    EXPECT_THROW(a->MoveToCell(1, 1), EOutputException);
    a->MoveToCell(0, 2);
    a->TAdd(QStringLiteral("unten"));
    a->SetCellBorder(2, 2, true);
    // The argument has red in the low byte while the model keeps it in the high byte, so 0x0000FF
    // is read back below as 0xFF0000. A shading of -1 stands for no colour.
    a->SetRowBackColor(1, 0x0000FF);  // TColor red
    a->InsertRow(2);  // the new row is 2, the written one moves to 3; the merge above is not copied
    a->TAdd(QStringLiteral(" weiter"));  // the write position moved with its cell
    a->DeleteRow(10);                 // beyond the end: ignored
    a->MoveToCell(1, 2);
    a->TAdd(QStringLiteral("neu"));
    // The flag is not an off switch for the line: row 3 is expected to have a top border below,
    // although false is passed here.
    a->SetTableRowTopLine(3, false);
    a->SetTableRowBottomLine(3, true);
    a->SetTableRowBottomLine(7, true);  // no such row: nothing
    // Works on the cell at the write position, here column 1 of row 2, which is why rows[2][1] is
    // checked for it.
    a->SetCellAlignment(paralRight);
    a->SetTableBackColor(0x00FF00);     // rich text has no table background
    a->GotoTableEnd(false);
    a->TAdd(QStringLiteral("Nachher"));

    const TDocTable& t = T();
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows[0][0].colSpan, 2);
    EXPECT_TRUE(t.rows[0][1].covered);
    EXPECT_EQ(t.rows[1][0].colSpan, 3);
    // PlainText separates cells with a bar and leaves covered cells out. Row 0 therefore reads
    // "|rechts", an empty cell spanning two columns and then the third, while the fully merged row
    // has no bar.
    EXPECT_EQ(a->Doc.PlainText(), QStringLiteral("Vorher\n\n|rechts\nganze Zeile\n|neu|\nunten weiter||\nNachher"));
    // The inserted row takes the look of the row before it, not its merge.
    EXPECT_EQ(t.rows[1][0].shading, 0xFF0000);
    EXPECT_EQ(t.rows[2][0].shading, 0xFF0000);
    EXPECT_EQ(t.rows[2][0].colSpan, 1);
    EXPECT_EQ(t.rows[3][0].shading, -1);
    EXPECT_TRUE(t.rows[3][2].borders.left && t.rows[3][2].borders.right);
    EXPECT_TRUE(t.rows[3][0].borders.top && t.rows[3][0].borders.bottom);
    EXPECT_EQ(t.rows[3][0].borders.colour, 0x000000);
    EXPECT_EQ(t.rows[2][1].paras[0].align, daRight);
    EXPECT_EQ(t.rows[0][2].shading, -1);

    // Both writers keep all of it (a line colour without a line is nothing to keep).
    NormaliseDocument(a->Doc);
    for (auto& row : T().rows)
        for (TDocCell& c : row)
            if (!(c.borders.top || c.borders.bottom || c.borders.left || c.borders.right))
                c.borders.colour = -1;
    // The document read back is normalised like the source before the dumps are compared, so that
    // only differences in content count.
    TBerichtDokument rtf;
    ASSERT_TRUE(ReadRtfDocument(WriteRtf(a->Doc), rtf));
    NormaliseDocument(rtf);
    EXPECT_EQ(rtf.Dump(), a->Doc.Dump());

    TBerichtDokument odt;
    const QString file = Root() + QStringLiteral("/t.odt");
    ASSERT_TRUE(WriteOdt(a->Doc, file));
    ASSERT_TRUE(ReadOdt(file, odt));
    NormaliseDocument(odt);
    EXPECT_EQ(odt.Dump(), a->Doc.Dump());

}

TEST_F(AusgabeTabellenTest, SplitCellAndTableEndAtTheDocumentEnd)
{
    a->CreateTable(QStringLiteral("S"), 2, 2, {4, 4}, false);
    a->MergeCell(0, 0);
    a->SplitCell(0, 0);  // a merged cell gives its column back
    EXPECT_EQ(T().rows[0][0].colSpan, 1);
    EXPECT_FALSE(T().rows[0][1].covered);
    a->SplitCell(1, 1);  // a single cell: a column beside it, spanned by the other rows
    // The first split only undid a merge and left the widths alone. The second halves column 1,
    // 2268 into 1134 and 1134, so the total width stays the same.
    EXPECT_EQ(T().widths, (QList<int>{2268, 1134, 1134}));
    EXPECT_EQ(T().rows[0][1].colSpan, 2);
    EXPECT_TRUE(T().rows[0][2].covered);
    // Column 2 can be addressed in row 1 only since the split; row 0 still shows two cells.
    a->MoveToCell(2, 1);
    a->TAdd(QStringLiteral("x"));

    // A table that ends the document: the text goes on in a paragraph after it.
    a->Doc.body.blocks.removeLast();
    // The block behind the table is gone now, so GotoTableEnd has no paragraph to move to and must
    // create one.
    a->MoveToCell(0, 0);
    a->GotoTableEnd(true);
    a->TAdd(QStringLiteral("danach"));
    ASSERT_FALSE(a->Doc.body.blocks.last().isTable);
    EXPECT_EQ(a->Doc.body.blocks.last().para.Text(), QStringLiteral("danach"));
    EXPECT_TRUE(a->Doc.body.blocks[a->Doc.body.blocks.size() - 2].para.runs.isEmpty());
}

TEST_F(AusgabeTabellenTest, MoveToTableTakesTheFragmentJustInserted)
{
    a->InsertFragment(QStringLiteral("btap"));
    a->InsertFragment(QStringLiteral("btap"));
    // Both fragments carry the same table name at this point. The later one must be found, and
    // renaming it leaves BTAPvx free to mean the first one in the next MoveToTable.
    a->MoveToTable(QStringLiteral("BTAPvx"), QStringLiteral("BTAP_2"));
    a->TAdd(QStringLiteral("zweiter"));
    a->GotoTableEnd(true);
    a->MoveToTable(QStringLiteral("BTAPvx"), QStringLiteral("BTAP_1"));
    a->TAdd(QStringLiteral("erster"));
    const int first = a->Doc.FindTable(QStringLiteral("BTAP_1"));
    const int second = a->Doc.FindTable(QStringLiteral("BTAP_2"));
    ASSERT_GE(first, 0);
    // Comparing block positions shows that the renames hit the right tables and not merely two
    // different ones.
    EXPECT_LT(first, second);
    EXPECT_EQ(a->Doc.body.blocks[second].table.rows[0][0].paras[0].Text(), QStringLiteral("zweiter"));
    EXPECT_EQ(a->Doc.body.blocks[first].table.rows[0][0].paras[0].Text(), QStringLiteral("erster"));
    // Written as try and catch because the message itself is checked; FAIL() ends the test if
    // nothing is thrown.
    try {
        a->MoveToTable(QStringLiteral("Fehlt"), QStringLiteral("X"));
        FAIL();
    } catch (const EOutputException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Die Tabelle \"Fehlt\" ist im Bericht nicht vorhanden."));
    }
    // Unique names are counted per document.
    EXPECT_EQ(a->UniqueTableName(QStringLiteral("A")), QStringLiteral("A_1"));
    // Asking for a name uses up its number, even though no table called A_1 was created in
    // between.
    EXPECT_EQ(a->UniqueTableName(QStringLiteral("A")), QStringLiteral("A_2"));
}

TEST_F(AusgabeTabellenTest, PictureSizes)
{
    // A size of 0 means "derive it". With the 2:1 picture, a width of 4000 gives a height of 2000,
    // and a height of 2835 gives a width of 5670. When both are set the proportions are ignored,
    // as in 3000 x 1000. Page width gives 9638 x 4819, but an explicit width of 4000 wins over it.
    struct TCase {
        bool pageWidth;
        int w, h;
        int expectW, expectH;
    };
    // A picture of 1 200 x 600 px is 5 760 x 2 880 twips at 300 dpi.
    const TCase cases[] = {
        {false, 4000, 0, 4000, 2000}, {false, 0, 2835, 5670, 2835}, {false, 3000, 1000, 3000, 1000},
        {false, 0, 0, 5760, 2880},    {true, 0, 0, 9638, 4819},     {true, 4000, 0, 4000, 2000},
    };
    for (const TCase& c : cases) {
        a->Doc.Clear();
        // Written anew in each pass, because InsertMetafile removes the file once it has used it,
        // as checked below.
        const QString file = WriteTemp(QStringLiteral("bild.png"), Picture(1200, 600));
        a->InsertMetafile(QStringLiteral("bild.png"), c.pageWidth, c.w, c.h);
        const QList<TDocRun> p = Pictures();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].picWidth, c.expectW) << c.w << "/" << c.h << "/" << c.pageWidth;
        EXPECT_EQ(p[0].picHeight, c.expectH) << c.w << "/" << c.h << "/" << c.pageWidth;
        EXPECT_FALSE(QFileInfo::exists(file));
        // The text goes on in a paragraph after the picture.
        EXPECT_TRUE(a->Doc.CurrentParagraph().runs.isEmpty());
    }
    // A stream asked for as "emf" is taken as the PNG it is; a JPEG stays JPEG.
    a->Doc.Clear();
    const QByteArray png = Picture(300, 150);
    a->InsertMetafile(QStringLiteral("emf"), true, 0, 0, &png);
    const QByteArray jpeg = Picture(300, 150, "JPEG");
    a->InsertMetafile(QStringLiteral("jpg"), false, 0, 0, &jpeg);
    QList<TDocRun> p = Pictures();
    ASSERT_EQ(p.size(), 2);
    EXPECT_FALSE(p[0].jpeg);
    // The bytes must arrive unchanged; decoding and encoding the picture again could alter them.
    EXPECT_EQ(p[0].picture, png);
    EXPECT_TRUE(p[1].jpeg);
    // Into a cell, where the write position is.
    a->Doc.Clear();
    a->CreateTable(QStringLiteral("B"), 1, 1, {17}, false);
    a->MoveToCell(0, 0);
    a->InsertMetafile(QStringLiteral("png"), true, 0, 0, &png);
    // value(0) yields a default run when the list is empty, so a picture in the wrong place fails
    // the check instead of reading out of range.
    EXPECT_EQ(T().rows[0][0].paras[0].runs.value(0).kind, rkPicture);
    // A missing file inserts nothing; bytes that are no picture are an error.
    a->Doc.Clear();
    a->InsertMetafile(QStringLiteral("fehlt.png"), true, 0, 0);
    a->InsertPicture(QStringLiteral("fehlt.png"), 100, 100);
    EXPECT_TRUE(Pictures().isEmpty());
    const QByteArray junk("kein Bild");
    EXPECT_THROW(a->InsertMetafile(QStringLiteral("emf"), true, 0, 0, &junk), EOutputException);

    // InsertPicture fits into the box, truncating.
    WriteTemp(QStringLiteral("quer.jpg"), Picture(800, 600, "JPEG"));
    // The box is given as height, then width. The 800 x 600 picture fills it at 4000 x 3000; the
    // 600 x 800 one is limited by the height of 3000 and gets 3000 * 600 / 800 = 2250 as its
    // width.
    a->InsertPicture(QStringLiteral("quer.jpg"), 3000, 4000);
    WriteTemp(QStringLiteral("hoch.png"), Picture(600, 800));
    a->InsertPicture(QStringLiteral("hoch.png"), 3000, 4000);
    p = Pictures();
    // Exactly two also shows that the rejected bytes above left no picture run behind.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(std::make_pair(p[0].picWidth, p[0].picHeight), std::make_pair(4000, 3000));
    EXPECT_EQ(std::make_pair(p[1].picWidth, p[1].picHeight), std::make_pair(2250, 3000));
}

TEST_F(AusgabeTabellenTest, StretchDrawImageFitsIntoTheBoxAndSkipsTinyPictures)
{
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read and before the next painter
        // starts, as an image can be painted by only one at a time.
        QPainter painter(&canvas);
        QImage tiny(100, 40, QImage::Format_RGB32);
        tiny.fill(Qt::black);
        StretchDrawImage(tiny, painter, 0, 20, 0, 20, 1, 1);
    }
    // The box of 20 x 20 mm covers the whole canvas, so a drawn picture would have blackened the
    // centre.
    EXPECT_EQ(canvas.pixel(100, 100), qRgb(255, 255, 255));
    {
        // 200 x 100 px into a box of 10 x 10 mm at 1 unit/0.1 mm: the full width, centred.
        QPainter painter(&canvas);
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::black);
        StretchDrawImage(wide, painter, 0, 10, 0, 10, 1, 1);
    }
    // The picture shrinks to 100 x 50 px and sits at heights 25 to 75 of the box: the middle is
    // dark, while heights 10 and 90 stay white.
    EXPECT_LT(qRed(canvas.pixel(50, 50)), 40);
    EXPECT_EQ(canvas.pixel(50, 10), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(50, 90), qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(MonitorScaleFactor(), 1.0);
}

// The tables and cells that the report sections address in each fragment.
struct TFragmentCase {
    const char* fragment;
    const char* table;
    // May be empty: the table then only has to be found, and the checks on rows and on the text
    // behind it are skipped.
    QList<std::pair<int, int>> cells;  // (column, row)
};

// Lists what the sections rely on. When a section starts to address another cell, its entry here
// has to grow with it, or a fragment lacking that cell would go unnoticed.
QList<TFragmentCase> FragmentCases()
{
    QList<std::pair<int, int>> fb1, lft;
    for (int r = 0; r <= 6; ++r) {
        // Column 1 is used in all seven rows, column 3 only in four of them, which makes 11 cells.
        fb1 << std::make_pair(1, r);
        if (r == 0 || r == 1 || r == 3 || r == 4) fb1 << std::make_pair(3, r);
    }
    // Rows 4, 12, 17 and 21 are left out on purpose of the list: they are not addressed, so
    // nothing is claimed about them.
    for (int r : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20}) lft << std::make_pair(1, r);
    lft << std::make_pair(0, 22);
    // The zone sections: a grid of columns by rows.
    auto grid = [](int c0, int c1, int r0, int r1) {
        // Both bounds are inclusive: grid(0, 5, 3, 3) gives the six cells of row 3, and grid(1, 1,
        // 2, 5) four cells in column 1.
        QList<std::pair<int, int>> g;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                g << std::make_pair(c, r);
        return g;
    };
    QList<std::pair<int, int>> bilanz = grid(1, 7, 5, 17), zu2 = grid(1, 1, 2, 25), zu4 = grid(1, 1, 4, 6);
    bilanz << std::make_pair(0, 0);
    zu2 << std::make_pair(0, 6);
    // Appends whole lists, so column 1 is covered in rows 4 to 6, 10 to 11 and 15 to 20, with gaps
    // between them.
    zu4 << grid(1, 1, 10, 11) << grid(1, 1, 15, 20);
    QList<std::pair<int, int>> quellen = grid(1, 7, 5, 16);
    quellen << std::make_pair(0, 0);
    return {
        {"zbbt1wg", "ZBBT1x", grid(0, 5, 3, 3)},
        {"zbbt1anwg", "ZBBT1ax", grid(0, 4, 3, 3)},
        {"zbbt2nwg", "ZBBT2x", grid(0, 7, 3, 3)},
        {"zbuc", "ZBUCT0x", grid(1, 4, 5, 16)},
        {"zbbt1bwg", "ZBBT1bx", grid(1, 9, 4, 15)},
        {"zbcwg", "ZBCT0x", quellen},
        {"zbcwg", "ZBCT1x", quellen},
        {"zbcwg", "ZBCT2x", bilanz},
        {"zbccwg", "ZBCT0x", quellen},
        {"zbccwg", "ZBCT1x", quellen},
        {"zbccwg", "ZBCT2x", bilanz},
        {"zu2wg", "ZU2T0x", zu2},
        {"zu2awg", "ZU2awgT0x", grid(1, 1, 2, 5)},
        {"zu3wg", "ZU3T0x", grid(1, 1, 2, 18)},
        {"zu4", "ZU4T0x", zu4},
        {"btap", "BTAPvx", {{0, 0}, {0, 1}}},
        {"fb1", "FB1vx", fb1},
        {"bst", "BSTvx", {{0, 3}, {1, 3}, {2, 3}}},
        {"lft", "LFTvx", lft},
        {"eewg2", "EEWG2", {}},
        {"zbbt1nwg", "ZBBT1x", grid(0, 6, 3, 3)},
        {"zbbt1bnwg", "ZBBT1bx", grid(1, 9, 4, 15)},
        {"zbbt1cnwg", "ZBBT1cx", grid(1, 9, 4, 15)},
        {"zbc", "ZBCT0ax", quellen},
        {"zbc", "ZBCT1ax", quellen},
        {"zbc", "ZBCT0bx", quellen},
        {"zbc", "ZBCT1bx", quellen},
        {"zbc", "ZBCT2x", bilanz},
        {"zbc", "ZBCT3x", bilanz},
        {"zbcc", "ZBCT0x", quellen},
        {"zbcc", "ZBCT1x", quellen},
        {"zbcc", "ZBCT2x", bilanz},
        {"zbcc", "ZBCT3x", bilanz},
        {"zbbl", "ZBBLT0x", grid(1, 7, 4, 16) << std::make_pair(0, 0)},
        {"epb", "EPBT0x", grid(1, 6, 5, 14)},
    };
}

TEST_F(AusgabeTabellenTest, EveryFragmentHoldsTheCellsItsSectionsAddress)
{
    for (TOutputMode mode : {outWP, outOO}) {
        for (const TFragmentCase& c : FragmentCases()) {
            // A new output for each case keeps tables and text of the previous fragment out of the
            // checks.
            a = Make(mode);
            a->TAdd(QStringLiteral("Davor "));
            // A fragment or table that cannot be opened ends the test, since nothing after it
            // could work. Missing cells are only recorded, so one run reports them all.
            ASSERT_NO_THROW(a->InsertFragment(QString::fromUtf8(c.fragment))) << c.fragment << " " << int(mode);
            ASSERT_NO_THROW(a->MoveToTable(QString::fromUtf8(c.table), QStringLiteral("Neu"))) << c.fragment;
            for (const auto& [col, row] : c.cells) {
                EXPECT_NO_THROW(a->MoveToCell(col, row)) << c.fragment << " " << col << "," << row;
                a->TAdd(QStringLiteral("X"));
            }
            if (c.cells.isEmpty())
                continue;
            // Rows are added and removed as the sections do.
            const int rows = int(T().rows.size());
            // An index equal to the row count appends a row. It is removed again at the same
            // index, so the count must be back where it was.
            a->InsertRow(rows);
            a->DeleteRow(rows);
            EXPECT_EQ(T().rows.size(), rows);
            // A fragment of several tables goes on behind this one.
            bool weitere = false;
            for (int b = a->CurrentTable() + 1; b < a->Doc.body.blocks.size(); ++b)
                weitere = weitere || a->Doc.body.blocks[b].isTable;
            a->GotoTableEnd(true);
            a->TAdd(QStringLiteral("Danach"));
            EXPECT_TRUE(a->Doc.PlainText().startsWith(QStringLiteral("Davor "))) << c.fragment;
            // With another table behind this one, "Danach" stands somewhere in the middle and can
            // only be searched for; otherwise it has to be the very end of the text.
            if (weitere)
                EXPECT_TRUE(a->Doc.PlainText().contains(QStringLiteral("Danach"))) << c.fragment;
            else
                EXPECT_TRUE(a->Doc.PlainText().endsWith(QStringLiteral("Danach"))) << c.fragment;
        }
    }
}

TEST_F(AusgabeTabellenTest, ShippedFragmentsAreInStepWithTheirDescriptions)
{
    const QDir source(Res + QStringLiteral("report/fragments"));
    const QStringList files = source.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Without a minimum, a wrong path would give an empty list and the loop would pass without
    // checking a single fragment.
    ASSERT_GE(files.size(), 5);
    for (const QString& file : files) {
        QFile f(source.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TBerichtDokument built, rtf, odt;
        QString name, error;
        // The name comes out of the description, not from the JSON file's name, and decides which
        // .adb and .odt files are compared.
        ASSERT_TRUE(BuildFragment(f.readAll(), built, &name, &error)) << file.toStdString() << error.toStdString();
        ASSERT_TRUE(LoadRtfDocument(Res + QStringLiteral("WP/") + name + QStringLiteral(".adb"), rtf, &error)) << error.toStdString();
        ASSERT_TRUE(ReadOdt(Res + QStringLiteral("OO/") + name + QStringLiteral(".odt"), odt, &error)) << error.toStdString();
        NormaliseDocument(rtf);
        NormaliseDocument(odt);
        // The built document is the reference for both formats. A description changed without
        // regenerating the files shows up here, and the message names the target to run.
        EXPECT_EQ(rtf.body, built.body) << name.toStdString() << ": run the target \"fragments\"";
        EXPECT_EQ(odt.body, built.body) << name.toStdString() << ": run the target \"fragments\"";
    }
}

TEST_F(AusgabeTabellenTest, FragmentFilesAndTheirFaults)
{
    // Without an extension the back-end's own file.
    a->InsertFile(Res + QStringLiteral("WP/btap"));
    EXPECT_GE(a->Doc.FindTable(QStringLiteral("BTAPvx")), 0);
    // A second output is needed because the mode decides which extension is added; a stays in WP
    // mode for the rest of the test.
    auto oo = Make(outOO);
    oo->InsertFile(Res + QStringLiteral("OO/fb1"));
    EXPECT_GE(oo->Doc.FindTable(QStringLiteral("FB1vx")), 0);
    // Text files: one paragraph per line; the first joins the text before it.
    a->Doc.Clear();
    // Mixes a CRLF line end with a UTF-8 character: the break must count once, and the two bytes
    // C3 A4 must become one "ä".
    WriteTemp(QStringLiteral("t.txt"), QByteArray("erste Zeile\r\nzweite \xC3\xA4"));
    a->TAdd(QStringLiteral("Vor: "));
    a->InsertFile(a->TempFolder() + QStringLiteral("t.txt"));
    // The last line has no line end, so its paragraph stays open and the "!" joins it.
    a->TAdd(QStringLiteral("!"));
    EXPECT_EQ(a->Doc.PlainText(), QString::fromUtf8("Vor: erste Zeile\nzweite ä!"));

    const QString bad = WriteTemp(QStringLiteral("kaputt.adb"), QByteArray("{\\rtf1 {{{ kein Ende"));
    EXPECT_THROW(a->InsertFile(bad), EOutputException);
    EXPECT_THROW(a->InsertFile(a->TempFolder() + QStringLiteral("fehlt")), EOutputException);

    struct TBad {
        const char* json;
    };
    // One fault per entry: cut-off JSON, a table without widths, two cells in a one-column row, a
    // span of 3 over two columns, a line at 4 in a table of one row, and a block of unknown kind.
    const TBad descriptions[] = {
        {"{"},
        {R"({"blocks": [{"table": "T", "widths": [], "rows": [[""]]}]})"},
        {R"({"blocks": [{"table": "T", "widths": [3], "rows": [["a", "b"]]}]})"},
        {R"({"blocks": [{"table": "T", "widths": [3, 3], "rows": [[{"text": "a", "span": 3}]]}]})"},
        {R"({"blocks": [{"table": "T", "widths": [3], "rows": [[""]], "lines": {"top": [4]}}]})"},
        {R"({"blocks": [{"bild": 1}]})"},
    };
    for (const TBad& b : descriptions) {
        TBerichtDokument d;
        QString error;
        // The name is optional and not asked for here. A refusal must also come with a message,
        // which the next check demands.
        EXPECT_FALSE(BuildFragment(QByteArray(b.json), d, nullptr, &error)) << b.json;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(AusgabeTabellenTest, MemosAreReadAsStoredWithTheirPlaceholderPasses)
{
    QList<std::pair<int, qint64>> objects;
    QList<std::pair<int, QString>> formulas;
    TAusgabeNahtstellen seams;
    // The lambdas hold references to the local lists, while the output lives on until the fixture
    // is destroyed. The seams must therefore not be called after the test body has ended.
    seams.ReplaceTextObjects = [&objects](TfrmAusgabe&, int v, qint64 id) { objects << std::make_pair(v, id); };
    seams.ReplaceTextFormulas = [&formulas](TfrmAusgabe&, int v, const QString& name) { formulas << std::make_pair(v, name); };
    a->SetNahtstellen(seams);
    a->TAdd(QStringLiteral("Beschreibung: "));
    // Escaped and stored as Unicode: neither is lost (the characters are outside CP1252).
    a->InsertRTFMemo(QString::fromUtf8("{\\rtf1\\ansi Preis \\u8364? und \\u1046?\\par \u0416\u0142}"), 2, 77);
    // Comparing whole lists also proves that each pass ran exactly once, with the variant and id
    // handed to InsertRTFMemo.
    EXPECT_EQ(objects, (QList<std::pair<int, qint64>>{{2, 77}}));
    EXPECT_EQ(formulas, (QList<std::pair<int, QString>>{{2, QStringLiteral("Variantenbeschreibung")}}));
    EXPECT_TRUE(a->Doc.PlainText().startsWith(QString::fromUtf8("Beschreibung: Preis € und Ж\nЖł")))
        << a->Doc.PlainText().toStdString();
    // The memo closes its last paragraph, so text that follows starts on a new one.
    EXPECT_TRUE(a->Doc.CurrentParagraph().runs.isEmpty());
    // No RTF file may stay behind in the temporary folder after the memo has been read.
    EXPECT_TRUE(QDir(a->TempFolder()).entryList({QStringLiteral("*.rtf")}).isEmpty());
    a->Doc.Clear();
    // A memo without an RTF header is taken as plain text, with a paragraph per line. The trailing
    // line break in the expected text is the empty paragraph opened after it.
    a->InsertRTFMemo(QStringLiteral("nur Text\nzwei"), 0, 1);
    EXPECT_EQ(a->Doc.PlainText(), QStringLiteral("nur Text\nzwei\n"));
}

} // namespace
