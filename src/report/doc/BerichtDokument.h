#pragma once
// The report document: what every report writes into and every back-end (RTF, ODT) reads from
// or writes to. Lengths are twips, font sizes half points. There is no page layout here: a
// page break or keep-with-next is a property, the office program or editor lays it out.

#include "report/doc/VektorBild.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <utility>

enum TDocAlign { daLeft, daCenter, daRight, daJustify };
enum TDocTabKind { dtLeft, dtRight, dtCenter, dtDecimal, dtBar };
enum TDocStoryKind { dsBody, dsHeader, dsFooter };
enum TDocRunKind { rkText, rkTab, rkLineBreak, rkField, rkPicture };
// The page's number, the page count, the page of a bookmark; the next and the previous page's
// number, today's date and the time of day (their text is the one shown when saved).
enum TDocFieldKind { dfPage, dfNumPages, dfPageRef, dfNextPage, dfPrevPage, dfDate, dfTime };
// Where a picture stands: in the line as a character; anchored at its paragraph with the text
// flowing beside it on the side with more room, or on both sides; placed on the page (at the
// top left of the text area) with the text above and below it only, or flowing on both sides.
enum TDocPicturePosition { ppAlsZeichen, ppAbsatzAuto, ppAbsatzBeide, ppSeiteKeinUmbruch, ppSeiteBeide };

struct TDocTabStop {
    int pos = 0;
    TDocTabKind kind = dtLeft;
    QChar decimal = QLatin1Char(',');
    bool operator==(const TDocTabStop&) const = default;
};

struct TDocCharFormat {
    QString font;  // empty: the document's default font
    int halfPoints = 18;
    bool bold = false, italic = false, underline = false, strike = false;
    bool sub = false, super = false;
    int colour = -1;  // 0xRRGGBB; -1: automatic
    bool operator==(const TDocCharFormat&) const = default;
};

struct TDocRun {
    TDocRunKind kind = rkText;
    QString text;  // text; for a field its shown result
    TDocCharFormat fmt;
    TDocFieldKind field = dfPage;
    QString fieldArg;  // the bookmark of PAGEREF
    // A picture is raster bytes (PNG or JPEG), or a vector picture drawn by the program (then
    // picture stays empty and jpeg false). Back-ends take the raster through Raster().
    QByteArray picture;
    bool jpeg = false;        // else PNG
    TDocVectorPicture vector;
    int picWidth = 0, picHeight = 0;  // twips
    TDocPicturePosition picPosition = ppAlsZeichen;
    // The picture's raster bytes: its own, or the vector picture's PNG.
    QByteArray Raster() const { return vector.IsNull() ? picture : vector.Png(); }
    bool IsVector() const { return !vector.IsNull(); }
    bool operator==(const TDocRun&) const = default;
};

struct TDocParagraph {
    QString style;  // "Standard", "Heading 1", ...; empty: Standard
    TDocAlign align = daLeft;
    QList<TDocTabStop> tabs;
    int spaceBefore = 0, spaceAfter = 0;
    // Indents from the left and right edge of the text; the first line's indent relative to
    // the left one (negative: a hanging first line).
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;
    bool pageBreakBefore = false, keepNext = false;
    QStringList bookmarks;  // set at the paragraph's start
    QList<TDocRun> runs;
    // The plain text: tabs as "\t", line breaks as "\n", fields by their result.
    QString Text() const;
    bool operator==(const TDocParagraph&) const = default;
};

struct TDocBorders {
    bool top = false, bottom = false, left = false, right = false;
    int colour = -1;
    bool operator==(const TDocBorders&) const = default;
};

struct TDocCell {
    QList<TDocParagraph> paras{TDocParagraph()};
    int colSpan = 1;
    bool covered = false;  // merged into a cell to its left
    // Vertical merges: the first cell spans rowSpan rows; the cells below it are vcovered
    // (merged into the cell above; the one under the first cell keeps its colSpan, those right
    // of it are covered as well).
    int rowSpan = 1;
    bool vcovered = false;
    bool Hidden() const { return covered || vcovered; }
    TDocBorders borders;
    int shading = -1;  // 0xRRGGBB; -1: none
    bool operator==(const TDocCell&) const = default;
};

struct TDocTable {
    QString name;
    QList<int> widths;  // per column, twips
    QList<QList<TDocCell>> rows;
    bool keepTogether = false;
    int ColumnCount() const { return int(widths.size()); }
    bool operator==(const TDocTable&) const = default;
};

struct TDocBlock {
    bool isTable = false;
    TDocParagraph para;
    TDocTable table;
    bool operator==(const TDocBlock&) const = default;
};

struct TDocStory {
    QList<TDocBlock> blocks;
    bool operator==(const TDocStory&) const = default;
};

struct TDocPage {
    int width = 11906, height = 16838;
    int left = 720, right = 720, top = 1008, bottom = 1008;
    bool operator==(const TDocPage&) const = default;
};

// Where text goes: a paragraph of a story, or a paragraph of a table cell.
struct TDocPos {
    TDocStoryKind story = dsBody;
    int block = 0;
    int row = -1, col = -1;  // a cell of the table block, or -1
    int para = 0;            // the paragraph inside the cell
    bool InCell() const { return row >= 0; }
};

class TBerichtDokument {
public:
    TBerichtDokument();

    TDocPage page;
    QString defaultFont = QStringLiteral("Arial");
    TDocStory body, header, footer;
    // Document variables (name, value) that travel with the file, in their order.
    QList<QPair<QString, QString>> variables;
    QString Variable(const QString& name) const;
    void SetVariable(const QString& name, const QString& value);

    TDocStory& Story(TDocStoryKind kind);
    const TDocStory& Story(TDocStoryKind kind) const;
    void Clear();

    // --- Write position ------------------------------------------------------------------
    const TDocPos& Pos() const { return m_pos; }
    void SetPos(const TDocPos& pos);
    TDocParagraph& CurrentParagraph();
    // The body's last paragraph; a table at the end gets an empty paragraph after it.
    void GotoDocEnd();
    void GotoStoryEnd(TDocStoryKind kind);

    // --- Writing at the position (always its paragraph's end) -----------------------------
    void AddText(const QString& text, const TDocCharFormat& fmt);
    void AddRun(const TDocRun& run);
    // A paragraph end: the new paragraph takes the paragraph format, but not the page break
    // nor the bookmarks.
    void NewParagraph();
    void AddBookmark(const QString& name);

    // --- Tables --------------------------------------------------------------------------
    // Inserts a table after the current paragraph of a story (never inside a cell: from a cell
    // after the cell's table) and an empty paragraph after it; the position stays in front.
    // Returns the table's block index.
    int CreateTable(const QString& name, int cols, int rows, const QList<int>& widthsTwips);
    // The body's table of the name, -1 when there is none.
    int FindTable(const QString& name) const;
    TDocTable& Table(int block);
    // False when the table has no such cell.
    bool MoveToCell(int block, int col, int row);
    // To the paragraph after the table of the position.
    void GotoTableEnd();
    void InsertRow(int block, int index);
    bool DeleteRow(int block, int index);
    // The cell takes its right neighbour (which becomes covered).
    void MergeCell(int block, int col, int row);
    void MergeRow(int block, int row);

    // --- Editing -------------------------------------------------------------------------
    // Replaces every occurrence in the story's paragraphs, also across runs (the replacement
    // takes the format of the run where the occurrence starts). Returns the count.
    int FindReplace(TDocStoryKind story, const QString& find, const QString& replace);
    // The other document's body at the character offset of the body paragraph at block: the
    // paragraph is split, the first inserted paragraph joins its front, the last its back.
    void InsertDocument(const TBerichtDokument& other, int block, int offset);
    // Every run of the document, in order (for passes over all characters).
    template <typename F>
    void ForEachRun(F f) const
    {
        for (const TDocStory* s : {&body, &header, &footer})
            for (const TDocBlock& b : s->blocks) {
                if (!b.isTable) {
                    for (const TDocRun& r : b.para.runs)
                        f(r);
                    continue;
                }
                for (const auto& row : b.table.rows)
                    for (const TDocCell& c : row)
                        for (const TDocParagraph& p : c.paras)
                            for (const TDocRun& r : p.runs)
                                f(r);
            }
    }
    template <typename F>
    void ForEachRun(F f)
    {
        std::as_const(*this).ForEachRun([&f](const TDocRun& r) { f(const_cast<TDocRun&>(r)); });
    }
    // The vector pictures of every story, in order.
    QList<TDocVectorPicture> VectorPictures() const;

    // A deterministic listing of everything, for tests.
    QString Dump() const;
    // The plain text of a story: paragraphs by "\n", cells by "|".
    QString PlainText(TDocStoryKind story = dsBody) const;

private:
    TDocPos m_pos;
};

// The rowSpan of every cell from the vcovered flags below it (readers set the flags only).
void SetRowSpans(TDocTable& table);

// Merges neighbouring text runs of equal format, so that documents read back compare equal.
void NormaliseRuns(QList<TDocRun>& runs);
void NormaliseDocument(TBerichtDokument& doc);

// Makes the PNG of every vector picture of the document that has none yet, on all cores: for
// the back-ends that take rasters, before they go through the document run by run.
void MakeRasters(const TBerichtDokument& doc);
