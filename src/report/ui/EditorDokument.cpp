/*
 * Translates between the report's own document model and QTextDocument, and paginates, prints and
 * indexes the result. InsertStory writes paragraphs, tables, fields and pictures through a cursor,
 * and TextToStory reads them back; what Qt's formats have no place for travels as custom
 * properties on them. Printing and page plans work on a separate copy laid out at 96 dpi, so the
 * edited document keeps its own layout. While pages are painted, a per-thread context tells the
 * field objects which page they are on. A page plan can also be built from a copy taken in pieces,
 * and then answers which page and line a position is on.
 */
#include "report/ui/EditorDokument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <limits>
#include <memory>

using namespace EditorFormat;

namespace {

constexpr double TwipsPerPixel = 15.0;  // 1440 twips per inch, 96 pixels per inch
constexpr int ScreenDpi = 96;

double Px(int twips) { return twips / TwipsPerPixel; }
// Rounds by adding a half and cutting off, which is right from zero upwards; values that can be
// negative go through std::lround in Paragraph instead.
int Twips(double px) { return int(px * TwipsPerPixel + 0.5); }

// The page being painted while pages are printed; page 0: the screen.
struct TSeitenKontext {
    // page counts from 1 within the document and offset is added to the numbers shown: with offset
    // 10, page 3 of 5 prints as 13 of 15.
    int page = 0, count = 0, offset = 0;
};
// Per thread: a page plan laid out on a worker sizes its fields as the screen does while the
// GUI thread prints.
TSeitenKontext& Kontext()
{
    thread_local TSeitenKontext k;
    return k;
}

QString FieldShown(const QTextFormat& f)
{
    const TSeitenKontext& k = Kontext();
    const auto kind = TDocFieldKind(f.intProperty(PropFieldKind));
    // Page numbers are worked out while printing; dates, times and anything on the screen show the
    // text stored in the field.
    if (k.page > 0) {
        switch (kind) {
        case dfPage: return QString::number(k.page + k.offset);
        case dfNextPage: return QString::number(k.page + k.offset + 1);
        case dfPrevPage: return QString::number(k.page + k.offset - 1);
        case dfNumPages: return QString::number(k.count + k.offset);
        default: break;
        }
    }
    return f.stringProperty(PropFieldText);
}

class TFeldObjekt : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QFont font = format.toCharFormat().font();
        // Measured for the device the document is laid out on, so that the field's width agrees
        // with the text around it.
        const QFontMetricsF fm(font, doc->documentLayout()->paintDevice());
        // Room for three digits, so that the number of a later page fits as well.
        const QString shown = FieldShown(format);
        // The number of zeros follows the shown text, from one to three: "12" gets at least the
        // width of two, an empty text that of one, and a longer text such as a date takes its own
        // width.
        const double w = std::max(fm.horizontalAdvance(shown), fm.horizontalAdvance(QStringLiteral("0")) * std::min<qsizetype>(3, std::max<qsizetype>(1, shown.size())));
        // The object stands on the baseline: as high as the font's ascent.
        return {w, fm.ascent()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QTextCharFormat cf = format.toCharFormat();
        painter->save();
        if (Kontext().page == 0)
            painter->fillRect(rect, QColor(225, 225, 225));  // marks the field on the screen
        // The font at the resolution the text was laid out for (the painter scales from there).
        QFont font = cf.font();
        // For example, 9 points on a 96 dpi layout device give 9 * 96 / 72 = 12 pixels. The lower
        // bound of 1 is there because Qt refuses a pixel size of zero.
        if (const QPaintDevice* layoutDevice = doc->documentLayout()->paintDevice(); layoutDevice && font.pointSizeF() > 0)
            font.setPixelSize(std::max(1, qRound(font.pointSizeF() * layoutDevice->logicalDpiY() / 72.0)));
        painter->setFont(font);
        painter->setPen(cf.foreground().style() != Qt::NoBrush ? cf.foreground().color() : QColor(Qt::black));
        // drawText with a point takes the baseline; the rectangle's bottom is that baseline
        // because intrinsicSize reports the ascent as the height.
        painter->drawText(QPointF(rect.left(), rect.bottom()), FieldShown(format));
        painter->restore();
    }
};

// One handler serves the documents registered with it. It has no members: what it draws comes from
// the format and from the thread's Kontext.
TFeldObjekt& FeldObjekt()
{
    static TFeldObjekt handler;
    return handler;
}

// DocFormat is the way back, so a property added here has to be read there too, or it is lost when
// the text is stored. Sizes are in half points: 18 becomes 9 points.
QTextCharFormat CharFormat(const TDocCharFormat& f, const QString& defaultFont)
{
    QTextCharFormat c;
    c.setFontFamilies({f.font.isEmpty() ? defaultFont : f.font});
    c.setFontPointSize(f.halfPoints / 2.0);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setFontStrikeOut(f.strike);
    if (f.sub)
        c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (f.super)
        c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    // A negative colour leaves the foreground unset, which DocFormat recognises by the missing
    // brush. The model holds plain RGB, so full opacity is put in here and masked off again on
    // reading.
    if (f.colour >= 0)
        c.setForeground(QColor::fromRgb(QRgb(0xFF000000u | unsigned(f.colour))));
    return c;
}

TDocCharFormat DocFormat(const QTextCharFormat& cf, const QString& defaultFont)
{
    TDocCharFormat f;
    f.bold = cf.fontWeight() >= QFont::Bold;
    f.italic = cf.fontItalic();
    f.underline = cf.fontUnderline();
    f.strike = cf.fontStrikeOut();
    f.sub = cf.verticalAlignment() == QTextCharFormat::AlignSubScript;
    f.super = cf.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    // A format without a point size reports 0; halfPoints then keeps its initial value.
    if (cf.fontPointSize() > 0)
        f.halfPoints = int(cf.fontPointSize() * 2 + 0.5);
    const QStringList families = cf.fontFamilies().toStringList();
    // The default font is not written into the run, so such text keeps following the document's
    // default font.
    if (!families.isEmpty() && families.first() != defaultFont)
        f.font = families.first();
    if (cf.foreground().style() != Qt::NoBrush)
        f.colour = int(cf.foreground().color().rgb() & 0xFFFFFF);
    return f;
}

QTextBlockFormat BlockFormat(const TDocParagraph& p)
{
    QTextBlockFormat b;
    b.setAlignment(p.align == daCenter ? Qt::AlignHCenter : p.align == daRight ? Qt::AlignRight : p.align == daJustify ? Qt::AlignJustify : Qt::AlignLeft);
    b.setTopMargin(Px(p.spaceBefore));
    b.setBottomMargin(Px(p.spaceAfter));
    b.setLeftMargin(Px(p.leftIndent));
    b.setRightMargin(Px(p.rightIndent));
    b.setTextIndent(Px(p.firstIndent));
    if (p.pageBreakBefore)
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QList<QTextOption::Tab> tabs;
    for (const TDocTabStop& t : p.tabs) {
        QTextOption::Tab tab;
        tab.position = Px(t.pos);
        tab.type = t.kind == dtRight ? QTextOption::RightTab : t.kind == dtCenter ? QTextOption::CenterTab
                 : t.kind == dtDecimal ? QTextOption::DelimiterTab : QTextOption::LeftTab;
        tab.delimiter = t.decimal;
        tabs << tab;
    }
    // From here on a value is set only when there is one. Paragraph reads a missing property as an
    // empty text, an empty list or false, so nothing is lost by leaving it out.
    if (!tabs.isEmpty())
        b.setTabPositions(tabs);
    if (!p.style.isEmpty())
        b.setProperty(PropStyle, p.style);
    if (!p.bookmarks.isEmpty())
        b.setProperty(PropBookmarks, p.bookmarks);
    if (p.keepNext)
        b.setProperty(PropKeepNext, true);
    return b;
}

QString PictureName(const QByteArray& bytes)
{
    // The name is derived from the content: the same picture inserted twice gets the same name and
    // shares one resource in the document.
    return QStringLiteral("trvbild:%1").arg(qHash(bytes), 0, 16);
}

void InsertRuns(QTextCursor& c, const TDocParagraph& p, const QString& defaultFont)
{
    for (const TDocRun& r : p.runs) {
        switch (r.kind) {
        case rkText: c.insertText(r.text, CharFormat(r.fmt, defaultFont)); break;
        case rkTab: c.insertText(QStringLiteral("\t"), CharFormat(r.fmt, defaultFont)); break;
        // U+2028 breaks the line inside the block; a newline character would start a new paragraph
        // instead.
        case rkLineBreak: c.insertText(QString(QChar(0x2028)), CharFormat(r.fmt, defaultFont)); break;
        case rkField: {
            QTextCharFormat f = CharFormat(r.fmt, defaultFont);
            // A field is a single replacement character whose format carries kind, text and
            // argument. The object type makes the layout call TFeldObjekt for its size and
            // drawing.
            f.setObjectType(ObjField);
            f.setProperty(PropFieldKind, int(r.field));
            f.setProperty(PropFieldText, r.text);
            f.setProperty(PropFieldArg, r.fieldArg);
            c.insertText(QString(QChar::ObjectReplacementCharacter), f);
            break;
        }
        case rkPicture: InsertPicture(c, r.Raster(), r.jpeg, r.picWidth, r.picHeight, r.picPosition); break;
        }
    }
}

// Writes the paragraph into the cursor's block (which is empty).
void FillBlock(QTextCursor& c, const TDocParagraph& p, const QString& defaultFont)
{
    c.setBlockFormat(BlockFormat(p));
    // The block's own character format decides the height of an empty paragraph and the font of
    // text typed into it, so it is set even when there are no runs to insert.
    c.setBlockCharFormat(CharFormat(p.runs.isEmpty() ? TDocCharFormat() : p.runs.first().fmt, defaultFont));
    InsertRuns(c, p, defaultFont);
}

// The reverse of FillBlock. It walks the block's fragments, stretches of text with one character
// format, and turns them into field, picture, text, tab and line break runs.
TDocParagraph Paragraph(const QTextBlock& block, const QString& defaultFont)
{
    TDocParagraph p;
    const QTextBlockFormat bf = block.blockFormat();
    const Qt::Alignment a = bf.alignment();
    p.align = a & Qt::AlignHCenter ? daCenter : a & Qt::AlignRight ? daRight : a & Qt::AlignJustify ? daJustify : daLeft;
    // The policy is a set of flags, so the bit is tested rather than the whole value compared.
    p.pageBreakBefore = bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    p.spaceBefore = Twips(bf.topMargin());
    p.spaceAfter = Twips(bf.bottomMargin());
    // Indents may be negative, as with a hanging first line: -24 pixels give -360 twips here,
    // whereas Twips would cut -359.5 down to -359.
    p.leftIndent = int(std::lround(bf.leftMargin() * TwipsPerPixel));
    p.rightIndent = int(std::lround(bf.rightMargin() * TwipsPerPixel));
    p.firstIndent = int(std::lround(bf.textIndent() * TwipsPerPixel));
    p.style = bf.stringProperty(PropStyle);
    p.bookmarks = bf.property(PropBookmarks).toStringList();
    p.keepNext = bf.boolProperty(PropKeepNext);
    for (const QTextOption::Tab& t : bf.tabPositions()) {
        TDocTabStop s;
        s.pos = Twips(t.position);
        s.kind = t.type == QTextOption::RightTab ? dtRight : t.type == QTextOption::CenterTab ? dtCenter
               : t.type == QTextOption::DelimiterTab ? dtDecimal : dtLeft;
        if (t.type == QTextOption::DelimiterTab)
            s.decimal = t.delimiter;
        p.tabs << s;
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat cf = frag.charFormat();
        const TDocCharFormat f = DocFormat(cf, defaultFont);
        if (cf.objectType() == ObjField) {
            // Neighbouring fields with equal formats are joined by Qt into one fragment: two page
            // numbers side by side arrive as one fragment of length 2 and must become two runs.
            for (int i = 0; i < frag.length(); ++i) {
                TDocRun r;
                r.kind = rkField;
                r.fmt = f;
                r.field = TDocFieldKind(cf.intProperty(PropFieldKind));
                r.text = cf.stringProperty(PropFieldText);
                r.fieldArg = cf.stringProperty(PropFieldArg);
                p.runs << r;
            }
            continue;
        }
        if (cf.isImageFormat()) {
            const QTextImageFormat img = cf.toImageFormat();
            QByteArray bytes = img.property(PropPicture).toByteArray();
            bool jpeg = img.boolProperty(PropPictureJpeg);
            if (bytes.isEmpty()) {
                // A picture that came in without its bytes (pasted): kept as PNG.
                const QVariant res = block.document()->resource(QTextDocument::ImageResource, QUrl(img.name()));
                const QImage image = res.value<QImage>();
                // Without bytes and without a readable image there is nothing to store, so the
                // picture is left out.
                if (image.isNull())
                    continue;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                jpeg = false;
            }
            // As with fields, equal pictures next to each other share a fragment, one character
            // for each.
            for (int i = 0; i < frag.length(); ++i) {
                TDocRun r;
                r.kind = rkPicture;
                r.picture = bytes;
                r.jpeg = jpeg;
                r.picWidth = Twips(img.width());
                r.picHeight = Twips(img.height());
                // A picture without the property reads as 0. The clamp keeps a number from outside
                // the range from becoming an invalid enum value.
                r.picPosition = TDocPicturePosition(std::clamp(img.intProperty(PropPicturePosition), 0, int(ppSeiteBeide)));
                p.runs << r;
            }
            continue;
        }
        QString chunk;
        // Ends the text run collected so far. The text "a", a tab and "b" in one fragment thus
        // become three runs: text, tab, text. An empty chunk adds no run, so two tabs in a row
        // have nothing between them.
        auto flush = [&] {
            if (chunk.isEmpty())
                return;
            TDocRun r;
            r.text = chunk;
            r.fmt = f;
            p.runs << r;
            chunk.clear();
        };
        for (const QChar ch : frag.text()) {
            if (ch == QLatin1Char('\t') || ch == QChar(0x2028) || ch == QChar(QChar::LineSeparator)) {
                flush();
                TDocRun r;
                r.kind = ch == QLatin1Char('\t') ? rkTab : rkLineBreak;
                r.fmt = f;
                p.runs << r;
            } else if (ch != QChar::ObjectReplacementCharacter) {
                chunk += ch;
            }
        }
        flush();
    }
    NormaliseRuns(p.runs);
    return p;
}

}  // namespace

void SetCellLook(QTextTableCellFormat& cf, const TDocBorders& borders, int shading)
{
    const QBrush border(borders.colour >= 0 ? QColor::fromRgb(QRgb(0xFF000000u | unsigned(borders.colour))) : QColor(Qt::black));
    // Applies one side through pointers to its three setters. A side that is off is written
    // explicitly as well, with width 0 and no style, so that a border the cell had before
    // disappears.
    auto side = [&](bool on, auto width, auto style, auto brush) {
        (cf.*width)(on ? 1.0 : 0.0);
        (cf.*style)(on ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        (cf.*brush)(border);
    };
    side(borders.top, &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setTopBorderBrush);
    side(borders.bottom, &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setBottomBorderBrush);
    side(borders.left, &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle, &QTextTableCellFormat::setLeftBorderBrush);
    side(borders.right, &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderStyle, &QTextTableCellFormat::setRightBorderBrush);
    if (shading >= 0)
        cf.setBackground(QColor::fromRgb(QRgb(0xFF000000u | unsigned(shading))));
    else
        cf.clearBackground();
}

// Reads back what SetCellLook wrote. A side counts as drawn only if it has both a width and a
// style.
void CellLook(const QTextTableCellFormat& cf, TDocBorders& borders, int& shading)
{
    borders = TDocBorders();
    borders.top = cf.topBorder() > 0 && cf.topBorderStyle() != QTextFrameFormat::BorderStyle_None;
    borders.bottom = cf.bottomBorder() > 0 && cf.bottomBorderStyle() != QTextFrameFormat::BorderStyle_None;
    borders.left = cf.leftBorder() > 0 && cf.leftBorderStyle() != QTextFrameFormat::BorderStyle_None;
    borders.right = cf.rightBorder() > 0 && cf.rightBorderStyle() != QTextFrameFormat::BorderStyle_None;
    if (borders.top || borders.bottom || borders.left || borders.right) {
        // The top brush stands for the cell: SetCellLook gives the same brush to the four sides,
        // including those switched off, so this also works for a cell with just a bottom border.
        // Black is left as the default colour.
        const QColor bc = cf.topBorderBrush().color();
        if (bc != QColor(Qt::black))
            borders.colour = int(bc.rgb() & 0xFFFFFF);
    }
    shading = cf.background().style() != Qt::NoBrush ? int(cf.background().color().rgb() & 0xFFFFFF) : -1;
}

// These four open the conversions above to other files, so that a single paragraph or format is
// translated exactly as a whole story is.
TDocParagraph ParagraphOf(const QTextBlock& block, const QString& defaultFont) { return Paragraph(block, defaultFont); }
QTextBlockFormat BlockFormatOf(const TDocParagraph& p) { return BlockFormat(p); }
QTextCharFormat CharFormatOf(const TDocCharFormat& f, const QString& defaultFont) { return CharFormat(f, defaultFont); }
TDocCharFormat DocCharFormatOf(const QTextCharFormat& cf, const QString& defaultFont) { return DocFormat(cf, defaultFont); }

namespace {

// Inserts the table at the cursor in three passes: the grid, the contents, then the merges.
// Returns null and inserts nothing if there are no rows or no columns.
QTextTable* WriteTable(QTextCursor& c, const TDocTable& t, const QString& defaultFont)
{
    const int rows = int(t.rows.size());
    int cols = t.ColumnCount();
    // Rows may differ in length; the longest one decides, so that no cell falls outside the grid.
    // Shorter rows leave their last cells empty.
    for (const auto& row : t.rows)
        cols = std::max(cols, int(row.size()));
    if (rows == 0 || cols == 0)
        return nullptr;
    QTextTableFormat tf;
    // The table itself draws no frame; lines come from the cells' own borders, and collapsing
    // keeps neighbouring cells from drawing theirs side by side.
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    QList<QTextLength> widths;
    // A width of 1440 twips becomes a fixed 96 pixels; a missing or zero width lets the layout
    // choose.
    for (int i = 0; i < cols; ++i)
        widths << (i < t.widths.size() && t.widths[i] > 0 ? QTextLength(QTextLength::FixedLength, Px(t.widths[i]))
                                                          : QTextLength(QTextLength::VariableLength, 0));
    tf.setColumnWidthConstraints(widths);
    tf.setProperty(PropTableName, t.name);
    if (t.keepTogether)
        tf.setProperty(PropTableKeep, true);
    QTextTable* table = c.insertTable(rows, cols, tf);
    for (int r = 0; r < rows; ++r) {
        const auto& row = t.rows[r];
        for (int col = 0; col < row.size() && col < cols; ++col) {
            const TDocCell& cell = row[col];
            // A hidden cell lies under a spanning neighbour. It stays empty here and is taken in
            // by the merge below.
            if (cell.Hidden())
                continue;
            QTextTableCell qc = table->cellAt(r, col);
            QTextTableCellFormat cf = qc.format().toTableCellFormat();
            SetCellLook(cf, cell.borders, cell.shading);
            QTextCursor cc = qc.firstCursorPosition();
            for (int i = 0; i < cell.paras.size(); ++i) {
                if (i > 0)
                    cc.insertBlock();
                FillBlock(cc, cell.paras[i], defaultFont);
            }
            // After the paragraphs: the cell's format is its first block's character format.
            qc.setFormat(cf);
        }
    }
    // Merged after all cells are filled: a cell spanning rows takes the rows below it.
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < t.rows[r].size() && col < cols; ++col) {
            const TDocCell& cell = t.rows[r][col];
            if (!cell.Hidden() && (cell.colSpan > 1 || cell.rowSpan > 1))
                table->mergeCells(r, col, std::clamp(cell.rowSpan, 1, rows - r), std::clamp(cell.colSpan, 1, cols - col));
        }
    return table;
}

// Reads the table back as a full grid: the rows get one entry per column, with covered positions
// marked instead of left out, as WriteTable expects when it counts columns.
TDocTable ReadTable(const QTextTable& table, const QString& defaultFont)
{
    TDocTable t;
    const QTextTableFormat tf = table.format();
    t.name = tf.stringProperty(PropTableName);
    t.keepTogether = tf.boolProperty(PropTableKeep);
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    for (int c = 0; c < table.columns(); ++c) {
        // A column left to the layout has no width to read, so it is stored as 100 pixels, that is
        // 1500 twips.
        const double w = c < widths.size() && widths[c].type() == QTextLength::FixedLength ? widths[c].rawValue() : 100.0;
        t.widths << Twips(w);
    }
    for (int r = 0; r < table.rows(); ++r) {
        QList<TDocCell> row;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell qc = table.cellAt(r, c);
            TDocCell cell;
            // cellAt returns the spanning cell for the positions it covers, so a differing origin
            // shows a covered one. For a cell at row 1, column 0 spanning two by two: (1,1) is
            // covered, (2,0) is vcovered with colSpan 2, and (2,1) is both.
            if (qc.row() != r || qc.column() != c) {
                // Under a cell spanning rows: merged into the one above (the first column
                // keeps the span of columns); right of a cell spanning columns: covered.
                cell.vcovered = qc.row() != r;
                cell.covered = qc.column() != c;
                if (!cell.covered)
                    cell.colSpan = qc.columnSpan();
                row << cell;
                continue;
            }
            cell.colSpan = qc.columnSpan();
            cell.rowSpan = qc.rowSpan();
            CellLook(qc.format().toTableCellFormat(), cell.borders, cell.shading);
            cell.paras.clear();
            for (QTextFrame::iterator it = qc.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid())
                    cell.paras << Paragraph(it.currentBlock(), defaultFont);
            if (cell.paras.isEmpty())
                cell.paras << TDocParagraph();
            row << cell;
        }
        t.rows << row;
    }
    return t;
}

}  // namespace

#include "EditorDokument.moc"

// The handler is registered with the document's layout, not with its content. A cloned or newly
// made document therefore has to be registered again before its fields can be measured or drawn.
void RegisterFieldObjects(QTextDocument& text)
{
    text.documentLayout()->registerHandler(ObjField, &FeldObjekt());
}

void StoryToText(const TBerichtDokument& doc, TDocStoryKind story, QTextDocument& text)
{
    text.clear();
    RegisterFieldObjects(text);
    QFont font(doc.defaultFont);
    font.setPointSizeF(9);
    // TextToStory takes its default font from the document, so it has to be the report's: runs
    // without a font of their own are recognised by comparing with it.
    text.setDefaultFont(font);
    QTextCursor c(&text);
    InsertStory(doc, story, c);
}

// Inserts a story at the cursor, as a whole document or into existing text. With the cursor inside
// "abcd" after "ab", a story of two paragraphs puts the first one's text behind "ab", and the
// second one's in a new paragraph in front of "cd".
void InsertStory(const TBerichtDokument& doc, TDocStoryKind story, QTextCursor& c)
{
    RegisterFieldObjects(*c.document());
    MakeRasters(doc);  // the text holds rasters only: the vector pictures' PNGs on all cores first
    // Groups the insertions into one undo step and spares a layout after each of them.
    c.beginEditBlock();
    // The first paragraph joins the one at the cursor; an empty block takes its format too.
    const bool emptyBlock = c.block().length() <= 1 && !c.currentTable();
    bool first = true;
    bool fresh = emptyBlock;  // the cursor's block is empty and not yet used
    for (const TDocBlock& b : doc.Story(story).blocks) {
        if (b.isTable) {
            // The table goes behind the cursor's block, with an empty block behind it.
            // Back out of the table, to the block after its end.
            if (QTextTable* table = WriteTable(c, b.table, doc.defaultFont))
                c.setPosition(table->lastPosition() + 1);
            // The block behind the table may be unused, in which case the next paragraph fills it;
            // opening another one would leave a blank line after the table.
            fresh = c.block().length() <= 1;
            first = false;
            continue;
        }
        if (first && !fresh) {
            InsertRuns(c, b.para, doc.defaultFont);
        } else {
            if (!fresh)
                c.insertBlock();
            FillBlock(c, b.para, doc.defaultFont);
        }
        fresh = false;
        first = false;
    }
    c.endEditBlock();
}

// Replaces the story's blocks with the document's top level, in order. Frames that are not tables
// are skipped.
void TextToStory(const QTextDocument& text, TDocStory& story)
{
    story.blocks.clear();
    const QString defaultFont = text.defaultFont().family();
    QTextFrame* root = text.rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        TDocBlock b;
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table)
                continue;
            b.isTable = true;
            b.table = ReadTable(*table, defaultFont);
        } else {
            b.para = Paragraph(it.currentBlock(), defaultFont);
        }
        story.blocks << b;
    }
    // Keeps the rule that a story has at least one block, even if nothing could be read.
    if (story.blocks.isEmpty())
        story.blocks << TDocBlock();
}

// Takes over the character format at the cursor, so the field looks like the text around it. Date
// and time are fixed at the moment of insertion; page fields get a sample number for the screen,
// which printing replaces with the real one.
void InsertField(QTextCursor& cursor, TDocFieldKind kind)
{
    QTextCharFormat f = cursor.charFormat();
    f.setObjectType(ObjField);
    f.setProperty(PropFieldKind, int(kind));
    const QDateTime now = QDateTime::currentDateTime();
    const QString shown = kind == dfDate ? now.toString(QStringLiteral("dd.MM.yyyy"))
                        : kind == dfTime ? now.toString(QStringLiteral("HH:mm"))
                        : kind == dfPrevPage ? QStringLiteral("0")
                        : kind == dfNextPage ? QStringLiteral("2") : QStringLiteral("1");
    f.setProperty(PropFieldText, shown);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void InsertPicture(QTextCursor& cursor, const QByteArray& bytes, bool jpeg, int widthTwips, int heightTwips,
                   TDocPicturePosition position)
{
    QImage image;
    // The declared format is tried first, then Qt looks at the content itself, so a wrong jpeg
    // flag does not lose the picture. Bytes that cannot be decoded insert nothing.
    if (!image.loadFromData(bytes, jpeg ? "JPEG" : "PNG") && !image.loadFromData(bytes))
        return;
    const QString name = PictureName(bytes);
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    // Without a size from the model one image pixel counts as one layout pixel, 15 twips.
    f.setWidth(widthTwips > 0 ? Px(widthTwips) : image.width());
    f.setHeight(heightTwips > 0 ? Px(heightTwips) : image.height());
    // The original bytes travel with the format, so that Paragraph can store them unchanged and
    // need not encode the decoded image again.
    f.setProperty(PropPicture, bytes);
    f.setProperty(PropPictureJpeg, jpeg);
    // Both of these stand in the line like a character. The second differs only in its stored
    // position, which has to be kept for reading back; the plain case does without the property.
    if (position == ppAlsZeichen || position == ppSeiteKeinUmbruch) {
        if (position != ppAlsZeichen)
            f.setProperty(PropPicturePosition, int(position));
        cursor.insertImage(f);
        return;
    }
    f.setProperty(PropPicturePosition, int(position));
    cursor.insertImage(f, QTextFrameFormat::FloatLeft);
}

// Pages count from 1. A document of a single page gets no header and footer with kfNichtErste but
// does with kfNurLetzte; an unknown mode shows none.
bool KopfFussAufSeite(int modus, int seite, int seiten)
{
    switch (modus) {
    case kfAlle: return true;
    case kfNichtErste: return seite > 1;
    case kfNurLetzte: return seite == seiten;
    default: return false;
    }
}

// The document of the pieces: each piece after the first opens a paragraph of its first
// paragraph's formats, as the body has a paragraph end there.
struct TSeitenPlanKopie {
    // Creates the document on the calling thread, which is then the one to lay it out. No pieces,
    // as for an empty body, give an empty document.
    static std::unique_ptr<QTextDocument> Make(const TSeitenPlanVorlage& copy)
    {
        auto made = std::make_unique<QTextDocument>();
        QTextCursor cursor(made.get());
        for (qsizetype i = 0; i < copy.m_pieces.size(); ++i) {
            const TSeitenPlanVorlage::TStueck& piece = copy.m_pieces[i];
            if (i > 0)
                cursor.insertBlock(piece.block, piece.chars);
            if (!piece.text.isEmpty())
                cursor.insertFragment(piece.text);
        }
        made->rootFrame()->setFrameFormat(copy.m_root);
        made->setDefaultFont(copy.m_font);
        made->setDefaultTextOption(copy.m_option);
        made->setIndentWidth(copy.m_indentWidth);
        return made;
    }
};

namespace {

// A copy of a document laid out at screen resolution, whatever the target's resolution.
struct TLayoutCopy {
    std::unique_ptr<QTextDocument> doc;
    // Serves only as a source of resolution; nothing is painted on it. The layout keeps a pointer
    // to it, so a TLayoutCopy has to stay where it was constructed.
    QImage device{1, 1, QImage::Format_RGB32};
    TLayoutCopy(const QTextDocument* source, double width, double pageHeight)
        : TLayoutCopy(std::unique_ptr<QTextDocument>(source ? source->clone() : new QTextDocument()), width, pageHeight)
    {
    }
    // A copy taken before (TSeitenPlanVorlage), made a document of this thread.
    TLayoutCopy(const TSeitenPlanVorlage& copy, double width, double pageHeight)
        : TLayoutCopy(TSeitenPlanKopie::Make(copy), width, pageHeight)
    {
    }
    TLayoutCopy(std::unique_ptr<QTextDocument> copy, double width, double pageHeight) : doc(std::move(copy))
    {
        // 96 / 0.0254 is about 3779.5 dots per metre; rounded to 3780 it comes back from Qt as 96
        // dpi.
        device.setDotsPerMeterX(int(ScreenDpi / 0.0254 + 0.5));
        device.setDotsPerMeterY(int(ScreenDpi / 0.0254 + 0.5));
        // Without a page size the layout lays nothing out: the changes below each cost a
        // layout of the whole document otherwise. The one layout follows the page size.
        doc->setPageSize(QSizeF(0, 0));
        doc->documentLayout()->setPaintDevice(&device);
        RegisterFieldObjects(*doc);
        doc->setDocumentMargin(0);
        // Paragraph marks are a view of the screen, not printed.
        QTextOption o = doc->defaultTextOption();
        o.setFlags(o.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators));
        doc->setDefaultTextOption(o);
        // Nor are the tables' guide lines.
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                QTextTableFormat tf = t->format();
                tf.setBorder(0);
                tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
                t->setFormat(tf);
            }
        // With a height the text is divided into pages; with 0, as for header and footer, it runs
        // as one strip of the given width whose Height can be measured.
        if (pageHeight > 0)
            doc->setPageSize(QSizeF(width, pageHeight));
        else
            doc->setTextWidth(width);
    }
    bool Empty() const { return doc->isEmpty(); }
    double Height() const { return doc->documentLayout()->documentSize().height(); }
    void Draw(QPainter& p, const QRectF& clip) const
    {
        QAbstractTextDocumentLayout::PaintContext ctx;
        // Lets the layout skip what lies outside; without it each page would go through the whole
        // body.
        ctx.clip = clip;
        // Text without a colour of its own takes the palette's, which on a dark desktop would
        // print light.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&p, ctx);
    }
};

// The page in layout pixels, the body being what the margins leave. A width of 12240 twips with
// margins of 1440 on both sides gives 9360 twips, or 624 pixels.
struct TSeitenmass {
    double width, height, left, top, bodyWidth, bodyHeight;
    explicit TSeitenmass(const TDocPage& p)
        : width(Px(p.width)), height(Px(p.height)), left(Px(p.left)), top(Px(p.top)),
          bodyWidth(Px(p.width - p.left - p.right)), bodyHeight(Px(p.height - p.top - p.bottom))
    {
    }
};

}  // namespace

// Lays out a fresh copy with the same measures as PaintDocument, so both arrive at the same
// number. The cost is that of a full layout on each call.
int PageCount(const TDruckDokument& doc)
{
    const TSeitenmass m(doc.page);
    const TLayoutCopy body(doc.body, m.bodyWidth, m.bodyHeight);
    return std::max(1, body.doc->pageCount());
}

// Paints the chosen pages and returns how many there were, or 0 if the device could not be opened
// for painting.
int PaintDocument(QPagedPaintDevice& device, const TDruckDokument& doc)
{
    const TSeitenmass m(doc.page);
    const TLayoutCopy body(doc.body, m.bodyWidth, m.bodyHeight);
    const TLayoutCopy header(doc.header, m.bodyWidth, 0);
    const TLayoutCopy footer(doc.footer, m.bodyWidth, 0);
    const int pages = std::max(1, body.doc->pageCount());
    // The page layout has to be set before the painter starts. Its margins are zero because the
    // offsets below already contain the report's own.
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(doc.page.width / 1440.0 * 25.4, doc.page.height / 1440.0 * 25.4), QPageSize::Millimeter),
                                     doc.page.width > doc.page.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    // From here on coordinates are layout pixels: a 600 dpi device gets a factor of 6.25.
    const double scale = device.logicalDpiX() / double(ScreenDpi);
    painter.scale(scale, device.logicalDpiY() / double(ScreenDpi));
    // Header and footer half an inch from the page's edges, moved towards the edge when taller
    // than the margin leaves room for.
    const double edge = ScreenDpi / 2.0;
    // With a top margin of 96 pixels, a header 30 high starts at 48, one 70 high at 26, and one
    // 120 high at the page's edge, 0, from where it reaches into the body.
    const double headerY = std::max(0.0, std::min(edge, m.top - header.Height()));
    double footerY = m.height - edge - footer.Height();
    // On a page 1056 high whose body ends at 960, a footer of 30 stays at 978. One of 70 would
    // start at 938, inside the body, and moves to 960; one of 120 no longer fits below and starts
    // at 936.
    if (footerY < m.top + m.bodyHeight)
        footerY = std::min(m.top + m.bodyHeight, m.height - footer.Height());
    TSeitenKontext& k = Kontext();
    // The context is put back after the last page. Otherwise fields drawn later on this thread
    // would show the last printed page instead of their screen text.
    const TSeitenKontext saved = k;
    // Zero means no limit at that end. An end before the start is raised to it: pages 5 to 3 of 10
    // print page 5 alone.
    const int first = doc.fromPage > 0 ? std::min(doc.fromPage, pages) : 1;
    const int last = doc.toPage > 0 ? std::clamp(doc.toPage, first, pages) : pages;
    for (int page = first; page <= last; ++page) {
        // The device already stands on its first page, so a new one is needed just between pages.
        if (page > first)
            device.newPage();
        // The count is that of the whole document, even when a range is printed.
        k = {page, pages, doc.offset};
        if (KopfFussAufSeite(doc.modus, page, pages)) {
            if (!header.Empty()) {
                painter.save();
                painter.translate(m.left, headerY);
                header.Draw(painter, QRectF(0, 0, m.bodyWidth, header.Height()));
                painter.restore();
            }
            if (!footer.Empty()) {
                painter.save();
                painter.translate(m.left, footerY);
                footer.Draw(painter, QRectF(0, 0, m.bodyWidth, footer.Height()));
                painter.restore();
            }
        }
        painter.save();
        // The layout stacks its pages into one tall strip. With a body height of 864, page 3
        // shifts it up by 1728, and the clip hides the neighbouring pages that would otherwise
        // show in the margins.
        painter.translate(m.left, m.top - (page - 1) * m.bodyHeight);
        const QRectF clip(0, (page - 1) * m.bodyHeight, m.bodyWidth, m.bodyHeight);
        painter.setClipRect(clip);
        body.Draw(painter, clip);
        painter.restore();
    }
    k = saved;
    return last - first + 1;
}

// Takes over the settings at once, while the text follows through CopyMore. Until that is complete
// only a pointer to the body is held, so the body must stay alive and unchanged: the next start is
// a position in it.
TSeitenPlanVorlage::TSeitenPlanVorlage(const QTextDocument& body)
    : m_body(&body), m_revision(body.revision()), m_font(body.defaultFont()), m_option(body.defaultTextOption()),
      m_root(body.rootFrame()->frameFormat()), m_indentWidth(body.indentWidth())
{
    m_complete = body.isEmpty();
}

// Copies pieces until the time is up and returns whether the copy is complete. One piece is copied
// even with 0 milliseconds, so repeated calls come to an end; calling again after completion does
// nothing.
bool TSeitenPlanVorlage::CopyMore(int milliseconds)
{
    // A piece ends at a paragraph of the body's top level that another such paragraph follows:
    // the copy then continues with that paragraph. Pieces hold some thousand characters.
    constexpr int PieceChars = 16000;
    QElapsedTimer clock;
    clock.start();
    const QTextDocument& body = *m_body;
    const int end = body.characterCount() - 1;  // before the last paragraph end
    for (bool once = true; !m_complete && (once || clock.elapsed() < milliseconds); once = false) {
        const int from = m_next;
        const QTextBlock first = body.findBlock(from);
        int to = end;
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            const QTextBlock next = b.next();
            if (!next.isValid())
                break;
            // The position of this paragraph's end mark. With paragraphs of 5000 characters, marks
            // included, the first piece ends at 19999, the first such mark at or beyond 16000, and
            // the next piece starts at 20000.
            const int stop = b.position() + b.length() - 1;
            // A cut inside a list would make two lists of it, and one inside a table would tear
            // the table apart. If no suitable place follows, the piece runs to the end of the
            // text.
            if (stop - from >= PieceChars && !b.textList() && !next.textList() &&
                body.frameAt(b.position()) == body.rootFrame() &&
                body.frameAt(next.position()) == body.rootFrame()) {
                to = stop;
                break;
            }
        }
        // The cursor wants a non-const document, but it is used here just to select and copy.
        QTextCursor c(const_cast<QTextDocument*>(&body));
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        m_pieces.append({QTextDocumentFragment(c), first.blockFormat(), first.charFormat()});
        // Skips the paragraph end between the pieces; Make puts it back with insertBlock, using
        // the formats stored with the following piece.
        m_next = to + 1;
        m_complete = to >= end;
    }
    return m_complete;
}

TSeitenPlanVorlage CopyForPagePlan(const QTextDocument& body)
{
    TSeitenPlanVorlage copy(body);
    // With this time limit the loop runs until the body is copied, so the result is complete on
    // return.
    copy.CopyMore(std::numeric_limits<int>::max());
    return copy;
}

TSeitenPlan::TSeitenPlan(const TDruckDokument& doc)
{
    const TSeitenmass m(doc.page);
    const TLayoutCopy body(doc.body, m.bodyWidth, m.bodyHeight);
    take(*body.doc, m.bodyHeight);
}

TSeitenPlan::TSeitenPlan(const TSeitenPlanVorlage& copy, const TDocPage& page)
{
    const TSeitenmass m(page);
    const TLayoutCopy body(copy, m.bodyWidth, m.bodyHeight);
    take(*body.doc, m.bodyHeight);
}

// Records where the lines start, together with their page and their number on it. The layout is
// not needed afterwards, so the document may go once this returns.
void TSeitenPlan::take(QTextDocument& laidOut, double bodyHeight)
{
    m_pages = std::max(1, laidOut.pageCount());
    QAbstractTextDocumentLayout* layout = laidOut.documentLayout();
    QList<int> perPage(m_pages + 1, 0);
    for (QTextBlock b = laidOut.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        const QRectF r = layout->blockBoundingRect(b);
        const int count = tl ? tl->lineCount() : 0;
        // A block without lines still gets one entry, so that its position can be found.
        for (int i = 0; i < std::max(1, count); ++i) {
            const double y = r.top() + (count > 0 ? tl->lineAt(i).y() : 0.0);
            // (The layout places a page's first line in 1/64 pixels, a hair above the height.)
            const int page = std::clamp(int((y + 0.5) / bodyHeight) + 1, 1, m_pages);
            const int position = b.position() + (count > 0 ? tl->lineAt(i).textStart() : 0);
            // Lines are numbered in block order, so cells standing side by side count one after
            // the other and not as one line.
            m_lines.append({position, page, ++perPage[page]});
        }
    }
    // PageAndLine searches by halving and relies on this order.
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const TZeile& a, const TZeile& b) { return a.position < b.position; });
}

std::pair<int, int> TSeitenPlan::PageAndLine(int position) const
{
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), position, [](int pos, const TZeile& z) { return pos < z.position; });
    if (it == m_lines.begin())
        return {1, 1};
    --it;
    return {it->page, it->lineOnPage};
}

// Returns -1 if no line starts on the page, which includes page numbers outside the document.
int TSeitenPlan::FirstPosition(int page) const
{
    int best = -1;
    for (const TZeile& z : m_lines)
        if (z.page == page && (best < 0 || z.position < best))
            best = z.position;
    return best;
}

// Collects the starts in one pass instead of searching the lines anew for each page. Page 1 is
// left out, and so is a page on which no line starts: starts of 0, 900, none and 2500 give 900 and
// 2500, so an index in the result does not identify a page.
QList<int> TSeitenPlan::PageStarts() const
{
    QList<int> starts(m_pages + 1, -1);
    for (const TZeile& z : m_lines)
        if (starts[z.page] < 0 || z.position < starts[z.page])
            starts[z.page] = z.position;
    QList<int> result;
    for (int page = 2; page <= m_pages; ++page)
        if (starts[page] >= 0)
            result << starts[page];
    return result;
}
