// Tables, pictures and fragments of the report document. Every back-end writes the same
// document model, so one behaviour serves rich text and office documents alike.

#include "report/Ausgabe.h"
#include "report/Textformeln.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QStringDecoder>
#include <QWindow>

#include <cmath>

namespace {

// Builds and fills the tables, places pictures and inserts text fragments in the document model
// Doc. CreateTable or MoveToTable selects a table by storing its block index in m_table, and the
// cell and row methods then work on that table until another one is selected. Callers count only
// the visible cells of a row, and cellIndex turns that column into the stored index. Pictures
// become runs at the current position. Fragments are parsed into a document of their own, and
// insertDocument records the block range they end up in, which MoveToTable searches first. Many of
// the steps reset m_attr, so character formatting has to be set after moving.
QString Q(const char* text) { return QString::fromUtf8(text); }

// The text width of the report's pages: 17 cm.
constexpr int PageWidthTwips = 9638;

// Twips of a picture without a size of its own: 300 dots per inch.
int NaturalTwips(int pixels) { return int(std::lround(pixels * 1440.0 / 300.0)); }

// Length of a run as it counts towards an offset within a paragraph: text counts its characters, a
// tab or line break one, and other kinds, such as pictures, nothing.
int RunLength(const TDocRun& r)
{
    switch (r.kind) {
    case rkText: return int(r.text.size());
    case rkTab:
    case rkLineBreak: return 1;
    default: return 0;
    }
}

// The picture as PNG or JPEG bytes; anything else Qt reads becomes PNG. False when it is no
// readable picture.
bool PictureBytes(const QByteArray& data, QByteArray& bytes, bool& jpeg, QSize& size)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    size = reader.size();
    // PNG and JPEG data passes through byte for byte, judged by its header alone without decoding
    // the pixels; a JPEG is therefore not compressed a second time.
    if ((format == "png" || format == "jpeg" || format == "jpg") && size.isValid()) {
        bytes = data;
        jpeg = format != "png";
        return true;
    }
    QImage image = reader.read();
    if (image.isNull())
        return false;
    size = image.size();
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    jpeg = false;
    return image.save(&out, "PNG");
}

// The picture's size in twips from its natural size: a width or a height (the other side
// proportional), both, or neither (the page width with usePageWidth, else the natural size).
void SizePicture(TDocRun& run, int w, int h, bool usePageWidth, int widthTW, int heightTW, int pageWidth)
{
    // The w > 0 and h > 0 tests guard the divisions; a picture with a zero side falls through to a
    // later branch. Example: 4800 by 2400 twips with widthTW 6000 and no height gives 6000 by
    // 3000.
    if (widthTW > 0 && heightTW <= 0 && w > 0) {
        run.picWidth = widthTW;
        run.picHeight = int(std::lround(double(widthTW) / w * h));
    } else if (heightTW > 0 && widthTW <= 0 && h > 0) {
        run.picHeight = heightTW;
        run.picWidth = int(std::lround(double(heightTW) / h * w));
    } else if (widthTW > 0 && heightTW > 0) {
        run.picWidth = widthTW;
        run.picHeight = heightTW;
    } else if (usePageWidth && w > 0) {
        run.picWidth = pageWidth;
        run.picHeight = int(std::lround(double(pageWidth) / w * h));
    } else {
        run.picWidth = w;
        run.picHeight = h;
    }
}

void SetTableSpacing(TDocTable& t)
{
    for (auto& row : t.rows)
        for (TDocCell& c : row)
            for (TDocParagraph& p : c.paras)
                p.spaceBefore = p.spaceAfter = 0;
}

} // namespace

// Swaps the red and blue bytes, turning 0xBBGGRR into 0xRRGGBB and dropping anything above the
// lowest 24 bits: 0x123456 becomes 0x563412.
int TColorToRgb(int color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// Takes the entry at index 3 of the table colours, or black when the list is shorter.
int TfrmAusgabe::BorderColour() { return TColorToRgb(Settings().TabColors().value(3, 0)); }

// The counter is shared by all base names, so the number alone already tells the tables apart: at
// 4, base "Tab" gives "Tab_5", and the next call gets 6 whatever its base.
QString TfrmAusgabe::UniqueTableName(const QString& base)
{
    return base + QLatin1Char('_') + QString::number(++m_tableCounter);
}

// Checks the selection again on each call, as m_table is a plain index into the body's blocks. The
// returned reference points into that list, so do not keep it across a change that adds or removes
// blocks.
TDocTable& TfrmAusgabe::currentTable()
{
    if (m_table < 0 || m_table >= Doc.body.blocks.size() || !Doc.body.blocks[m_table].isTable)
        EOutputException::Throw(Q("Interner Fehler! Im Bericht ist keine Tabelle ausgewählt."));
    return Doc.body.blocks[m_table].table;
}

// Translates a visible column into the index in the stored row, where cells swallowed by a merge
// remain as covered entries. If the first cell spans two columns, the row is stored as A, covered,
// B, and column 1 yields index 2. A row or column that does not exist raises an exception.
int TfrmAusgabe::cellIndex(int col, int row)
{
    TDocTable& t = currentTable();
    if (row >= 0 && row < t.rows.size() && col >= 0) {
        int shown = 0;
        for (int i = 0; i < t.rows[row].size(); ++i) {
            if (t.rows[row][i].covered)
                continue;
            if (shown++ == col)
                return i;
        }
    }
    EOutputException::Throw(Q("Die Zelle (%1, %2) der Tabelle \"%3\" existiert nicht.").arg(col).arg(row).arg(t.name));
}

void TfrmAusgabe::CreateTable(const QString& name, int cols, int rows, const QList<double>& widths, bool useBorderColor)
{
    m_attr = TDocCharFormat();
    if (Doc.Pos().story != dsBody)
        Doc.GotoDocEnd();
    QList<int> twips;
    // Surplus widths are ignored; missing ones are filled in below.
    for (int i = 0; i < std::min<qsizetype>(cols, widths.size()); ++i)
        twips << CMtoTWIPS(widths[i]);
    // Columns without a width share what is left of the text width.
    if (twips.size() < cols) {
        int used = 0;
        for (int w : twips) used += w;
        // Example: four columns with the single width 5 cm use 2835 twips, leaving 6803, so the
        // other three get 2267 each. When the given widths already fill the page, each remaining
        // column still gets 0.5 cm.
        const int rest = std::max(PageWidthTwips - used, 0) / std::max(1, cols - int(twips.size()));
        while (twips.size() < cols)
            twips << std::max(rest, CMtoTWIPS(0.5));
    }
    m_table = Doc.CreateTable(name, cols, rows, twips);
    TDocTable& t = Doc.body.blocks[m_table].table;
    t.keepTogether = Settings().Bool(eixKeepTables);
    if (useBorderColor) {
        const int colour = BorderColour();
        for (auto& row : t.rows)
            for (TDocCell& c : row)
                c.borders.colour = colour;
    }
}

// Selects an existing table, renames it and moves to its first cell. The new name takes the
// placeholder name off this table, so that the next search for tableName no longer stops at it.
void TfrmAusgabe::MoveToTable(const QString& tableName, const QString& newTableName)
{
    int block = -1;
    // The placeholder of the fragment just inserted comes first: an older table of the same
    // name (an earlier block of the same kind) must not be filled again.
    for (int i = std::max(m_fragmentFirst, 0); m_fragmentFirst >= 0 && i <= m_fragmentLast && i < Doc.body.blocks.size(); ++i)
        if (Doc.body.blocks[i].isTable && Doc.body.blocks[i].table.name == tableName) {
            block = i;
            break;
        }
    if (block < 0)
        block = Doc.FindTable(tableName);
    if (block < 0)
        EOutputException::Throw(Q("Die Tabelle \"%1\" ist im Bericht nicht vorhanden.").arg(tableName));
    m_table = block;
    TDocTable& t = Doc.body.blocks[block].table;
    t.name = newTableName;
    SetTableSpacing(t);
    if (Doc.Pos().story != dsBody)
        Doc.GotoDocEnd();
    Doc.MoveToCell(block, 0, 0);
    m_attr = TDocCharFormat();
}

// Selects a cell by its visible column. The table lives in the body, so a position in another
// story is moved back there first, and the character format starts afresh in the new cell.
void TfrmAusgabe::MoveToCell(int col, int row)
{
    const int index = cellIndex(col, row);
    if (Doc.Pos().story != dsBody)
        Doc.GotoDocEnd();
    Doc.MoveToCell(m_table, index, row);
    m_attr = TDocCharFormat();
}

void TfrmAusgabe::MergeCell(int col, int row)
{
    const int index = cellIndex(col, row);
    TDocPos keep = Doc.Pos();
    // The position is parked at its default while the merge rearranges the cells, and put back
    // afterwards.
    Doc.SetPos(TDocPos());
    Doc.MergeCell(m_table, index, row);
    Doc.SetPos(keep);
}

// Works in two ways: a merged cell is shortened by one column, while a single cell is halved by
// adding a column to the whole table.
void TfrmAusgabe::SplitCell(int col, int row)
{
    const int index = cellIndex(col, row);
    TDocTable& t = currentTable();
    QList<TDocCell>& cells = t.rows[row];
    if (cells[index].colSpan > 1) {
        // A merged cell gives back its last column.
        const int last = index + cells[index].colSpan - 1;
        // With index 1 and a span of 3, last is 3: the span drops to 2 and stored cell 3 becomes a
        // visible, empty cell with the same borders and shading.
        --cells[index].colSpan;
        cells[last] = TDocCell();
        cells[last].borders = cells[index].borders;
        cells[last].shading = cells[index].shading;
        return;
    }
    // A single cell: the table gets a column beside it, which the other rows' cells span.
    const int width = t.widths[index];
    // The second half takes the remainder, so an odd width loses nothing: 2835 becomes 1417 and
    // 1418, and the table keeps its total width.
    t.widths[index] = width / 2;
    t.widths.insert(index + 1, width - width / 2);
    for (int r = 0; r < t.rows.size(); ++r) {
        QList<TDocCell>& rc = t.rows[r];
        TDocCell added;
        if (r == row) {
            added.borders = rc[index].borders;
            added.shading = rc[index].shading;
        } else {
            // If the cell at this index is itself covered, the span to widen belongs to the
            // nearest uncovered cell on its left. Each row thus gains exactly one stored cell and
            // keeps matching t.widths, while its visible columns stay as they were.
            int owner = index;
            while (owner > 0 && rc[owner].covered)
                --owner;
            ++rc[owner].colSpan;
            added.covered = true;
        }
        rc.insert(index + 1, added);
    }
    TDocPos p = Doc.Pos();
    // Stored cells right of the split have moved up by one, so a position in one of them must
    // follow to stay in the same cell.
    if (p.block == m_table && p.InCell() && p.col > index) {
        ++p.col;
        Doc.SetPos(p);
    }
}

void TfrmAusgabe::MergeRow(int row)
{
    // Called only for its check: it throws before the document is touched when no table is
    // selected.
    currentTable();
    if (Doc.Pos().story != dsBody)
        Doc.GotoDocEnd();
    Doc.MergeRow(m_table, row);
    MoveToCell(0, row);
}

// Draws all four sides of one cell. A row outside the table is ignored, whereas a column that does
// not exist still raises the exception from cellIndex.
void TfrmAusgabe::SetCellBorder(int col, int row, bool useBorderColor)
{
    TDocTable& t = currentTable();
    if (row < 0 || row >= t.rows.size())
        return;
    TDocBorders& b = t.rows[row][cellIndex(col, row)].borders;
    b.top = b.bottom = b.left = b.right = true;
    if (useBorderColor)
        b.colour = BorderColour();
}

// Shared by the top and bottom line methods. Sets the chosen edge on the visible cells of the row
// and leaves their other edges alone; a row outside the table is ignored.
void TfrmAusgabe::rowLine(int row, bool useBorderColor, bool top)
{
    TDocTable& t = currentTable();
    if (row < 0 || row >= t.rows.size())
        return;
    const int colour = BorderColour();
    for (TDocCell& c : t.rows[row]) {
        if (c.covered)
            continue;
        (top ? c.borders.top : c.borders.bottom) = true;
        if (useBorderColor)
            c.borders.colour = colour;
    }
}

void TfrmAusgabe::SetTableRowTopLine(int row, bool useBorderColor) { rowLine(row, useBorderColor, true); }
void TfrmAusgabe::SetTableRowBottomLine(int row, bool useBorderColor) { rowLine(row, useBorderColor, false); }

// Inserts before the given row. The index is clamped, so a value at or past the row count appends;
// the look comes from the row above, or from the first row when inserting at the top.
void TfrmAusgabe::InsertRow(int index)
{
    TDocTable& t = currentTable();
    index = std::clamp(index, 0, int(t.rows.size()));
    // The neighbour's look without its text; merges are not copied, so that the new row is
    // addressed by every column of the table.
    QList<TDocCell> row = t.rows[std::max(index - 1, 0)];
    for (TDocCell& c : row) {
        c.colSpan = 1;
        c.covered = false;
        TDocParagraph p;
        if (!c.paras.isEmpty()) {
            p.align = c.paras.first().align;
            p.tabs = c.paras.first().tabs;
        }
        // Leaves exactly one empty paragraph per cell, with the alignment and tab stops of the
        // neighbour's first paragraph.
        c.paras = {p};
    }
    t.rows.insert(index, row);
    TDocPos p = Doc.Pos();
    // Rows from index on have moved down, so a position in one of them moves along with its text.
    if (p.block == m_table && p.InCell() && p.row >= index) {
        ++p.row;
        Doc.SetPos(p);
    }
}

void TfrmAusgabe::DeleteRow(int index)
{
    TDocTable& t = currentTable();
    if (index < 0 || index >= t.rows.size())
        return;
    TDocPos p = Doc.Pos();
    const bool here = p.block == m_table && p.InCell();
    // The position must not point into a row that is about to vanish; it is worked out anew below.
    Doc.SetPos(TDocPos());
    Doc.DeleteRow(m_table, index);
    if (here) {
        // The row count is already the reduced one here. In a table of four rows, deleting row 1
        // takes a position in row 3 to row 2; deleting row 3 while standing in it also gives row
        // 2, the new last row. Deleting row 2 while standing in it keeps 2, now the row that
        // followed.
        if (p.row > index || p.row >= t.rows.size())
            p.row = std::max(p.row - 1, 0);
        p.col = std::min(p.col, int(t.rows[p.row].size()) - 1);
        p.para = 0;
    }
    Doc.SetPos(p);
}

void TfrmAusgabe::GotoTableEnd(bool emptyLine)
{
    if (Doc.Pos().InCell())
        Doc.GotoTableEnd();
    m_attr = TDocCharFormat();
    if (emptyLine)
        TAddX();
}

// Acts on the paragraph at the current position only, so call MoveToCell first and repeat the call
// for each further paragraph.
void TfrmAusgabe::SetCellAlignment(TParAlign align) { SetTextAlignment(align); }

void TfrmAusgabe::SetTableBackColor(int color)
{
    // The office table's background shows through every cell without a colour of its own;
    // the rich-text control has no table background.
    if (OutputMode == outWP)
        return;
    // Negative shading means that a cell has no colour yet. Colours set earlier by SetRowBackColor
    // therefore survive, and a second call changes nothing in cells the first one filled.
    for (auto& row : currentTable().rows)
        for (TDocCell& c : row)
            if (c.shading < 0)
                c.shading = TColorToRgb(color);
}

void TfrmAusgabe::SetRowBackColor(int row, int color)
{
    TDocTable& t = currentTable();
    if (row < 0 || row >= t.rows.size())
        return;
    for (TDocCell& c : t.rows[row])
        if (!c.covered)  // a merged-away cell shows nothing of its own
            c.shading = TColorToRgb(color);
}

// --- Pictures ------------------------------------------------------------------------------

QString TfrmAusgabe::TempFolder() const
{
    // File names are appended directly to the result, so m_scratch has to end with a slash of its
    // own; the fallback gets one added.
    return m_scratch.isEmpty() ? IncludeTrailingSlash(m_orte.TempDir) : m_scratch;
}

// Inserts a picture from the bytes in stream or, when that is null, from a file in the temporary
// folder, and ends the paragraph after it. The file is used up: it is deleted after insertion and
// also when it turns out to be unreadable. With a stream, fileName serves only for the error
// message.
void TfrmAusgabe::InsertMetafile(const QString& fileName, bool usePageWidth, int widthTW, int heightTW, const QByteArray* stream)
{
    QByteArray data;
    QString file;
    if (stream) {
        data = *stream;
    } else {
        file = TempFolder() + fileName;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return;  // a missing picture inserts nothing
        data = f.readAll();
    }
    TDocRun run;
    run.kind = rkPicture;
    QSize size;
    if (!PictureBytes(data, run.picture, run.jpeg, size)) {
        if (!file.isEmpty())
            QFile::remove(file);
        EOutputException::Throw(Q("Das Bild \"%1\" kann nicht gelesen werden.").arg(fileName));
    }
    SizePicture(run, NaturalTwips(size.width()), NaturalTwips(size.height()), usePageWidth, widthTW, heightTW, PageWidthTwips);
    Doc.AddRun(run);
    TAddX();
    if (!file.isEmpty())
        QFile::remove(file);
}

// The vector picture goes into the run as it is, without conversion to pixels. Its natural size
// comes from millimetres, 25.4 mm being 1440 twips, and the sizing rules are those used for
// bitmaps.
void TfrmAusgabe::InsertMetafile(const TDocVectorPicture& picture, bool usePageWidth, int widthTW, int heightTW)
{
    TDocRun run;
    run.kind = rkPicture;
    run.vector = picture;
    const QSizeF mm = picture.SizeMm();
    SizePicture(run, int(std::lround(mm.width() * 1440 / 25.4)), int(std::lround(mm.height() * 1440 / 25.4)), usePageWidth,
                widthTW, heightTW, PageWidthTwips);
    Doc.AddRun(run);
    TAddX();
}

// Inserts a picture file scaled to a limit, without ending the paragraph, so that text or another
// picture can follow beside it. As with the metafiles, a missing file inserts nothing and a file
// that was read is deleted.
void TfrmAusgabe::InsertPicture(const QString& fileName, int maxH, int maxW)
{
    const QString file = TempFolder() + fileName;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = f.readAll();
    // Closed before the removal below, because Windows does not delete a file that is still open.
    f.close();
    TDocRun run;
    run.kind = rkPicture;
    QSize size;
    const bool ok = PictureBytes(data, run.picture, run.jpeg, size);
    QFile::remove(file);
    if (!ok)
        EOutputException::Throw(Q("Das Bild \"%1\" kann nicht gelesen werden.").arg(fileName));
    int h = size.height(), w = size.width();
    if (h > 0 && w > 0) {
        // The longer side is set to its limit and the other follows in proportion, which also
        // enlarges small pictures. Example: 800 by 400 pixels with maxW 6000 gives 6000 by 3000; a
        // square picture goes by maxH.
        if (h < w) {
            h = int(double(h) / w * maxW);
            w = maxW;
        } else {
            w = int(double(w) / h * maxH);
            h = maxH;
        }
    }
    run.picWidth = w;
    run.picHeight = h;
    Doc.AddRun(run);
}

// Draws the image centred in the box with its proportions kept, after a pass through JPEG at
// quality 70 that shrinks the data at the cost of detail. Nothing is drawn when the encoding
// fails, when either side has 50 pixels or fewer, or when the box is empty.
void StretchDrawImage(const QImage& image, QPainter& canvas, double top, double bottom, double left, double right,
                      double mmX, double mmY)
{
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, "JPEG", 70))
            return;
    }
    const QImage picture = QImage::fromData(bytes, "JPEG");
    const double w = picture.width(), h = picture.height();
    if (!(h > 50 && w > 50))
        return;
    const double boxW = right - left, boxH = bottom - top;
    if (boxW <= 0 || boxH <= 0)
        return;
    double l = left, r = right, t = top, b = bottom;
    // A picture wider in proportion than the box fills its width, otherwise its height. Example:
    // 400 by 200 pixels in a box of 10 by 10 gives d = 5, so the picture runs from top + 2.5 to
    // top + 7.5.
    if (w / h > boxW / boxH) {
        const double d = boxW / w * h;
        t = top + (boxH - d) / 2;
        b = top + (boxH + d) / 2;
    } else {
        const double d = boxH / h * w;
        l = left + (boxW - d) / 2;
        r = left + (boxW + d) / 2;
    }
    auto x = [mmX](double v) { return int(std::lround(v * 10 * mmX)); };
    auto y = [mmY](double v) { return int(std::lround(v * 10 * mmY)); };
    // A QRect built from two points includes its bottom right corner, hence the - 1: edges at 80
    // and 160 give the pixels 80 to 159, a width of 80.
    canvas.drawImage(QRect(QPoint(x(l), y(t)), QPoint(x(r) - 1, y(b) - 1)), picture);
}

// Device pixel ratio of the window's screen, or of the primary screen without a window. Falls back
// to 1.0 when there is no screen or the program runs without a QGuiApplication, where screens
// cannot be queried.
double MonitorScaleFactor(const QWindow* window)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// --- Fragments -----------------------------------------------------------------------------

void TfrmAusgabe::insertDocument(TBerichtDokument& part)
{
    NormaliseDocument(part);
    for (TDocBlock& b : part.body.blocks) {
        // Decimal tab stops align at the comma, as in the report's own SetTabStops, whatever the
        // fragment was written with.
        auto decimal = [](TDocParagraph& p) {
            for (TDocTabStop& t : p.tabs)
                t.decimal = QLatin1Char(',');
        };
        if (!b.isTable) {
            decimal(b.para);
            continue;
        }
        for (auto& row : b.table.rows)
            for (TDocCell& c : row)
                for (TDocParagraph& p : c.paras)
                    decimal(p);
    }
    // Fragments go into the running text; from a cell they follow its table.
    if (Doc.Pos().story != dsBody)
        Doc.GotoDocEnd();
    if (Doc.Pos().InCell())
        Doc.GotoTableEnd();
    const int block = Doc.Pos().block;
    // Adds up the current paragraph's runs to get the offset of its end, so the fragment follows
    // text already there: "ab" and a tab give 3.
    int offset = 0;
    for (const TDocRun& r : Doc.CurrentParagraph().runs)
        offset += RunLength(r);
    const int before = int(Doc.body.blocks.size());
    Doc.InsertDocument(part, block, offset);
    m_fragmentFirst = block;
    // The last block follows from the growth of the block list: inserting at block 5 while the
    // count goes from 6 to 9 gives the range 5 to 8, both ends included. Each insertion replaces
    // the previous range.
    m_fragmentLast = block + int(Doc.body.blocks.size()) - before;
    m_attr = TDocCharFormat();
}

void TfrmAusgabe::InsertFile(const QString& fileName)
{
    TBerichtDokument part;
    loadFile(fileName, part);
    insertDocument(part);
}

void TfrmAusgabe::loadFile(const QString& fileName, TBerichtDokument& part)
{
    QString file = fileName;
    // A name without an extension gets the one that suits the output mode.
    if (QFileInfo(file).suffix().isEmpty())
        file += OutputMode == outWP ? QStringLiteral(".adb") : QStringLiteral(".odt");
    {
        // Finds the file even when upper and lower case differ from the given name, which matters
        // on case-sensitive file systems. Without a match the name stays as given and the check
        // below reports it.
        const QFileInfo info(file);
        const QString found = ResolveFileNoCase(info.absolutePath(), info.fileName());
        if (QFileInfo(found).isFile())
            file = found;
    }
    if (!QFileInfo(file).isFile())
        EFOpenError::Throw(Q("Der Textbaustein \"%1\" wurde nicht gefunden.").arg(file));
    const QString suffix = QFileInfo(file).suffix().toLower();
    QString error;
    bool ok = true;
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("ott")) {
        ok = ReadOdt(file, part, &error);
    } else if (suffix == QLatin1String("txt")) {
        QFile f(file);
        ok = f.open(QIODevice::ReadOnly);
        if (ok) {
            const QByteArray bytes = f.readAll();
            QStringDecoder utf8(QStringDecoder::Utf8);
            // The error state is known only after decoding. Bytes that are not valid UTF-8 are
            // read again as Latin-1, which has a character for each byte value and so cannot fail.
            QString text = utf8.decode(bytes);
            if (utf8.hasError())
                text = QString::fromLatin1(bytes);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            part.body.blocks.clear();
            // One paragraph per line; an empty line becomes a paragraph without runs. "a\n\nb"
            // gives three paragraphs, and a final line break adds an empty one at the end.
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                TDocBlock b;
                if (!line.isEmpty()) {
                    TDocRun r;
                    r.text = line;
                    b.para.runs << r;
                }
                part.body.blocks << b;
            }
        } else {
            error = f.errorString();
        }
    } else {
        // Every other extension, .adb included, is read as RTF.
        ok = LoadRtfDocument(file, part, &error);
    }
    if (!ok)
        EFOpenError::Throw(Q("Der Textbaustein \"%1\" kann nicht gelesen werden: %2").arg(file, error));
}

void TfrmAusgabe::InsertFragment(const QString& name)
{
    // Sections insert the same fragment once per zone or component: each is read once a run.
    const QString file = IncludeTrailingSlash(m_orte.ResPath) + ResSubDir + name;
    // The key is the full path as requested, before any extension is added. If loadFile throws,
    // nothing is stored and the next call tries again.
    auto it = m_fragmente.find(file);
    if (it == m_fragmente.end()) {
        TBerichtDokument part;
        loadFile(file, part);
        it = m_fragmente.emplace(file, std::move(part)).first;
    }
    // A copy, since insertDocument normalises the part and changes its tab stops; the stored
    // fragment stays as it was read.
    TBerichtDokument part = it->second;
    insertDocument(part);
}

// Inserts a memo as RTF or, without the RTF opening, as plain text with one paragraph per line.
// Leading blanks do not hide the opening, as the test looks at a trimmed copy.
void TfrmAusgabe::InsertRTFMemo(const QString& memo, int variante, qint64 uniqueID)
{
    TBerichtDokument part;
    if (memo.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        // RTF is ASCII; characters beyond it (a memo that was stored as Unicode text) go in
        // as RTF's Unicode escapes, so nothing is lost on the way.
        QByteArray rtf;
        rtf.reserve(memo.size());
        for (QChar c : memo) {
            if (c.unicode() < 128)
                rtf += char(c.unicode());
            else
                rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
        }
        QString error;
        if (!ReadRtfDocument(rtf, part, &error))
            EOutputException::Throw(Q("Der Text kann nicht gelesen werden: %1").arg(error));
    } else {
        part.body.blocks.clear();
        QString text = memo;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            TDocBlock b;
            if (!line.isEmpty()) {
                TDocRun r;
                r.text = line;
                b.para.runs << r;
            }
            part.body.blocks << b;
        }
    }
    insertDocument(part);
    // The replacements work on the document, so the memo must be inserted first. Going to the end
    // afterwards puts the closing paragraph behind the whole text, wherever the replacements left
    // the position.
    ReplaceTextObjects(variante, uniqueID);
    ReplaceTextFormulas(variante, QStringLiteral("Variantenbeschreibung"));
    GotoDocEnd();
    TAddX();
}

// A function set in m_seams takes precedence over the built-in replacement. The leading :: is
// needed because the member of the same name would otherwise hide the free function.
void TfrmAusgabe::ReplaceTextObjects(int variante, qint64 uniqueID)
{
    if (m_seams.ReplaceTextObjects)
        m_seams.ReplaceTextObjects(*this, variante, uniqueID);
    else
        ::ReplaceTextObjects(*this, variante, uniqueID);
}

void TfrmAusgabe::ReplaceTextFormulas(int variante, const QString& bausteinName)
{
    if (m_seams.ReplaceTextFormulas)
        m_seams.ReplaceTextFormulas(*this, variante, bausteinName);
    else
        ::ReplaceTextFormulas(*this, variante, bausteinName);
}
