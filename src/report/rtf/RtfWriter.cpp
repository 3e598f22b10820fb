/*
 * Turns a report document into one RTF byte string in two passes. The first pass gathers the
 * fonts, styles and colours in use. The second writes the header tables, then the page setup, then
 * the header, footer and body stories. Content refers to those tables by position, so both passes
 * must agree on what they visit. Stories break down into paragraphs and tables, paragraphs into
 * runs, and all of them append to one shared buffer. Vector pictures are rasterised before either
 * pass begins.
 */
#include "report/rtf/RtfWriter.h"

#include <QHash>
#include <QStringList>

namespace {

// Holds the state of one export. The constructor completes the lookup lists, so by the time Run
// writes an index the lists no longer change.
class TRtfOut {
public:
    explicit TRtfOut(const TBerichtDokument& doc) : m_doc(doc)
    {
        // The default font takes slot 0, which \deff0 names and which format() uses for runs
        // without a font of their own. The style at slot 0 serves paragraphs without a style in
        // the same way.
        m_fonts.append(doc.defaultFont);
        m_styles = {QStringLiteral("Standard"), QStringLiteral("Heading 1"), QStringLiteral("Heading 2")};
        collect();
    }

    // Meant for one call per object, since it appends to m_out and never clears it. The order is
    // fixed by RTF: font, colour and style tables come before any content that refers to them.
    QByteArray Run()
    {
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            m_out += "{\\f" + QByteArray::number(i) + "\\fnil ";
            text(m_fonts[i]);
            m_out += ";}";
        }
        // The lone semicolon is the empty entry 0, the reader's automatic colour, so the collected
        // colours start at 1.
        m_out += "}\n{\\colortbl;";
        // Colours are packed as 0xRRGGBB: 0x336699 becomes \red51\green102\blue153.
        for (int c : m_colours)
            m_out += "\\red" + QByteArray::number((c >> 16) & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF)
                     + "\\blue" + QByteArray::number(c & 0xFF) + ";";
        m_out += "}\n{\\stylesheet";
        for (int i = 0; i < m_styles.size(); ++i) {
            m_out += "{\\s" + QByteArray::number(i);
            // Outline levels count from zero, so Heading 1 gets level 0. Other styles get no
            // level.
            if (m_styles[i] == QLatin1String("Heading 1"))
                m_out += "\\outlinelevel0";
            else if (m_styles[i] == QLatin1String("Heading 2"))
                m_out += "\\outlinelevel1";
            m_out += ' ';
            text(m_styles[i]);
            m_out += ";}";
        }
        m_out += "}\n";
        for (const auto& v : m_doc.variables) {
            m_out += "{\\*\\docvar {";
            text(v.first);
            m_out += "}{";
            text(v.second);
            m_out += "}}\n";
        }
        const TDocPage& p = m_doc.page;
        m_out += "\\paperw" + QByteArray::number(p.width) + "\\paperh" + QByteArray::number(p.height) + "\\margl"
                 + QByteArray::number(p.left) + "\\margr" + QByteArray::number(p.right) + "\\margt"
                 + QByteArray::number(p.top) + "\\margb" + QByteArray::number(p.bottom) + "\n";
        // Header and footer are groups of their own and must stand before the body text for them
        // to apply from the first page.
        m_out += "{\\header\n";
        story(m_doc.header);
        m_out += "}\n{\\footer\n";
        story(m_doc.footer);
        m_out += "}\n";
        story(m_doc.body);
        // Closes the \rtf1 group opened at the very start.
        m_out += "}\n";
        return m_out;
    }

private:
    // Walks the header, footer and body and records each font, style and colour once, in order of
    // first appearance. That position later becomes the number in the output. A new place that
    // uses a font, style or colour must be visited here too, or its lookup will miss.
    void collect()
    {
        auto font = [this](const TDocCharFormat& f) {
            if (!f.font.isEmpty() && !m_fonts.contains(f.font))
                m_fonts.append(f.font);
            if (f.colour >= 0 && !m_colours.contains(f.colour))
                m_colours.append(f.colour);
        };
        auto para = [this, &font](const TDocParagraph& p) {
            if (!p.style.isEmpty() && !m_styles.contains(p.style))
                m_styles.append(p.style);
            for (const TDocRun& r : p.runs)
                font(r.fmt);
        };
        for (const TDocStory* s : {&m_doc.header, &m_doc.footer, &m_doc.body})
            for (const TDocBlock& b : s->blocks) {
                if (!b.isTable) {
                    para(b.para);
                    continue;
                }
                for (const auto& row : b.table.rows)
                    for (const TDocCell& c : row) {
                        // A negative colour means none is set, and it must not take up a table
                        // entry.
                        for (int colour : {c.borders.colour, c.shading})
                            if (colour >= 0 && !m_colours.contains(colour))
                                m_colours.append(colour);
                        for (const TDocParagraph& p : c.paras)
                            para(p);
                    }
            }
    }

    // Shifts past the automatic entry 0: the first collected colour is number 1. A colour that was
    // never collected gives -1 + 1 = 0, the automatic colour.
    int colourIndex(int c) const { return int(m_colours.indexOf(c)) + 1; }

    void text(const QString& s)
    {
        for (const QChar ch : s) {
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                m_out += '\\';
                m_out += char(u);
            } else if (u == '\t') {
                // The space ends the control word and is swallowed by the reader. Without it, a
                // following letter would be read as part of the word.
                m_out += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                m_out += char(u);
            } else if (u < 0x20) {
                continue;  // control characters have no place in running text
            } else {
                m_out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }

    // Expects the font and colour to have been collected. \plain resets the character formatting
    // first, so only attributes that are switched on need writing. Sizes are in half points: 24
    // means 12 pt.
    void format(const TDocCharFormat& f)
    {
        const int fontNr = f.font.isEmpty() ? 0 : int(m_fonts.indexOf(f.font));
        m_out += "\\plain\\f" + QByteArray::number(fontNr) + "\\fs" + QByteArray::number(f.halfPoints);
        if (f.bold) m_out += "\\b";
        if (f.italic) m_out += "\\i";
        if (f.underline) m_out += "\\ul";
        if (f.strike) m_out += "\\strike";
        if (f.sub) m_out += "\\sub";
        if (f.super) m_out += "\\super";
        if (f.colour >= 0) m_out += "\\cf" + QByteArray::number(colourIndex(f.colour));
        m_out += ' ';
    }

    void run(const TDocRun& r)
    {
        switch (r.kind) {
        case rkText:
            // The group confines the formatting to this run, so nothing has to be switched off
            // afterwards.
            m_out += '{';
            format(r.fmt);
            text(r.text);
            m_out += '}';
            break;
        case rkTab: m_out += "\\tab "; break;
        case rkLineBreak: m_out += "\\line "; break;
        case rkField: {
            m_out += "{\\field{\\*\\fldinst ";
            if (r.field == dfPage)
                m_out += "PAGE";
            else if (r.field == dfNumPages)
                m_out += "NUMPAGES";
            else if (r.field == dfNextPage)
                m_out += "NEXTPAGE";
            else if (r.field == dfPrevPage)
                m_out += "PRIORPAGE";
            else if (r.field == dfDate)
                m_out += "DATE";
            else if (r.field == dfTime)
                m_out += "TIME";
            else {
                m_out += "PAGEREF ";
                text(r.fieldArg);
                // Doubled twice: RTF needs an escaped backslash to pass the switch \h on to the
                // field instruction.
                m_out += " \\\\h";
            }
            // The result group holds the text a reader shows until it recalculates the field.
            m_out += "}{\\fldrslt{";
            format(r.fmt);
            text(r.text);
            m_out += "}}}";
            break;
        }
        case rkPicture:
            if (r.picPosition != ppAlsZeichen)
                shapeStart(r);
            m_out += r.jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
            m_out += "\\picwgoal" + QByteArray::number(r.picWidth) + "\\pichgoal" + QByteArray::number(r.picHeight) + "\n";
            hex(r.Raster());
            m_out += '}';
            // Closes the four groups that shapeStart left open. The two must be changed together.
            if (r.picPosition != ppAlsZeichen)
                m_out += "}}}}";
            break;
        }
    }

    // The bytes as hexadecimal digits, 128 to a line.
    void hex(const QByteArray& bytes)
    {
        static const char digits[] = "0123456789abcdef";
        // Sizes the buffer exactly, with two digits per byte and one newline per started line of
        // 64 bytes. For 100 bytes that is 200 digits and 2 newlines. The newline condition in the
        // loop must match this count, or the raw pointer would miss or overrun the end. Empty
        // input adds nothing.
        const qsizetype lines = (bytes.size() + 63) / 64;
        const qsizetype start = m_out.size();
        m_out.resize(start + bytes.size() * 2 + lines);
        char* o = m_out.data() + start;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = uchar(bytes[i]);
            *o++ = digits[b >> 4];
            *o++ = digits[b & 15];
            if (i % 64 == 63 || i + 1 == bytes.size())
                *o++ = '\n';
        }
    }

    // A picture beside the text is a shape that holds it: anchored at the paragraph (the column
    // across) or at the page (at the top left of its text area); the text wraps around it on the
    // larger side or on both (\\shpwr2), or stays above and below it (\\shpwr1).
    void shapeStart(const TDocRun& r)
    {
        const bool page = r.picPosition == ppSeiteKeinUmbruch || r.picPosition == ppSeiteBeide;
        const int left = page ? m_doc.page.left : 0, top = page ? m_doc.page.top : 0;
        // The four edges are measured from the anchor, so right and bottom are the offset plus the
        // picture size: left 1000 and width 4000 give right 5000.
        m_out += "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(left) + "\\shptop" + QByteArray::number(top)
               + "\\shpright" + QByteArray::number(left + r.picWidth) + "\\shpbottom" + QByteArray::number(top + r.picHeight)
               + "\\shpfhdr0";
        m_out += page ? "\\shpbxpage\\shpbypage" : "\\shpbxcolumn\\shpbypara";
        switch (r.picPosition) {
        case ppAbsatzAuto: m_out += "\\shpwr2\\shpwrk3"; break;
        case ppSeiteKeinUmbruch: m_out += "\\shpwr1\\shpwrk0"; break;
        default: m_out += "\\shpwr2\\shpwrk0"; break;
        }
        // Ends inside the value of the pib property, where the caller writes the \pict group.
        m_out += "\\shpfblwtxt0\\shpz0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv ";
    }

    void paragraph(const TDocParagraph& p, bool inTable, bool last)
    {
        // Indexed directly by p.align, so the enumeration must keep this order and stay within 0
        // to 3.
        static const char* aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        const int style = p.style.isEmpty() ? 0 : int(m_styles.indexOf(p.style));
        m_out += "\\pard\\plain";
        if (inTable) m_out += "\\intbl";
        m_out += "\\s" + QByteArray::number(style);
        m_out += aligns[p.align];
        for (const TDocTabStop& t : p.tabs) {
            switch (t.kind) {
            case dtLeft: break;
            case dtRight: m_out += "\\tqr"; break;
            case dtCenter: m_out += "\\tqc"; break;
            case dtDecimal: m_out += "\\tqdec"; break;
            // A bar tab carries its own position, so the continue moves on to the next tab stop
            // and skips the \tx below.
            case dtBar: m_out += "\\tb" + QByteArray::number(t.pos); continue;
            }
            m_out += "\\tx" + QByteArray::number(t.pos);
        }
        // \pard has reset the paragraph properties, so zero values can be left out.
        if (p.spaceBefore) m_out += "\\sb" + QByteArray::number(p.spaceBefore);
        if (p.spaceAfter) m_out += "\\sa" + QByteArray::number(p.spaceAfter);
        if (p.leftIndent) m_out += "\\li" + QByteArray::number(p.leftIndent);
        if (p.rightIndent) m_out += "\\ri" + QByteArray::number(p.rightIndent);
        if (p.firstIndent) m_out += "\\fi" + QByteArray::number(p.firstIndent);
        if (p.keepNext) m_out += "\\keepn";
        if (p.pageBreakBefore) m_out += "\\pagebb";
        m_out += ' ';
        // Start and end stand together, marking a point at the start of the paragraph that a
        // PAGEREF field can name.
        for (const QString& b : p.bookmarks) {
            m_out += "{\\*\\bkmkstart ";
            text(b);
            m_out += "}{\\*\\bkmkend ";
            text(b);
            m_out += '}';
        }
        for (const TDocRun& r : p.runs)
            run(r);
        // The last paragraph of a cell ends with \cell instead of \par. Writing both would add an
        // empty line to the cell.
        m_out += inTable && last ? "\\cell\n" : "\\par\n";
    }

    void table(const TDocTable& t)
    {
        m_out += "{\\*\\trvtablename ";
        text(t.name);
        m_out += "}\n";
        for (const auto& row : t.rows) {
            m_out += "\\trowd\\trgaph108";
            if (t.keepTogether) m_out += "\\trkeep";
            // \cellx wants the right edge of the cell, not its width, so widths are summed: 2000,
            // 3000 and 1500 give 2000, 5000 and 6500. A column without a width adds nothing.
            int edge = 0;
            for (int c = 0; c < row.size(); ++c) {
                const TDocCell& cell = row[c];
                // The first cell of a merge opens it and the covered cells continue it,
                // horizontally and vertically alike. These flags, borders and shading must precede
                // \cellx, which completes the cell's definition.
                if (cell.colSpan > 1 && !cell.covered) m_out += "\\clmgf";
                if (cell.covered) m_out += "\\clmrg";
                if (cell.rowSpan > 1 && !cell.Hidden()) m_out += "\\clvmgf";
                if (cell.vcovered) m_out += "\\clvmrg";
                const TDocBorders& b = cell.borders;
                const QByteArray colour = b.colour >= 0 ? "\\brdrcf" + QByteArray::number(colourIndex(b.colour)) : QByteArray();
                if (b.top) m_out += "\\clbrdrt\\brdrs\\brdrw10" + colour;
                if (b.left) m_out += "\\clbrdrl\\brdrs\\brdrw10" + colour;
                if (b.bottom) m_out += "\\clbrdrb\\brdrs\\brdrw10" + colour;
                if (b.right) m_out += "\\clbrdrr\\brdrs\\brdrw10" + colour;
                if (cell.shading >= 0) m_out += "\\clcbpat" + QByteArray::number(colourIndex(cell.shading));
                edge += c < t.widths.size() ? t.widths[c] : 0;
                m_out += "\\cellx" + QByteArray::number(edge);
            }
            m_out += '\n';
            for (const TDocCell& cell : row) {
                if (cell.Hidden()) {
                    // A merged-away cell still needs its own \cell, because the contents are
                    // matched to the \cellx definitions by count. Skipping it would shift later
                    // cells to the left.
                    m_out += "\\pard\\plain\\intbl\\cell\n";
                    continue;
                }
                for (int i = 0; i < cell.paras.size(); ++i)
                    paragraph(cell.paras[i], true, i + 1 == cell.paras.size());
            }
            m_out += "\\row\n";
        }
    }

    void story(const TDocStory& s)
    {
        for (const TDocBlock& b : s.blocks) {
            if (b.isTable)
                table(b.table);
            else
                paragraph(b.para, false, false);
        }
    }

    // Held by reference, so the document must outlive the writer.
    const TBerichtDokument& m_doc;
    QStringList m_fonts, m_styles;
    QList<int> m_colours;
    QByteArray m_out;
};

} // namespace

QByteArray WriteRtf(const TBerichtDokument& doc)
{
    MakeRasters(doc);  // the vector pictures' PNGs on all cores, before the one pass through the runs
    return TRtfOut(doc).Run();
}
