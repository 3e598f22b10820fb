/*
 * Holds the report as three stories (body, header, footer) of paragraph and table blocks and
 * writes into it at one shared position, m_pos. Writing calls go through CurrentParagraph, which
 * repairs the position before it hands out a paragraph, so text follows wherever SetPos,
 * MoveToCell or a Goto method left it. Table calls take a block index and look it up in the story
 * of m_pos, not in a fixed one. Merged cells stay in the grid and are only flagged; SetRowSpans
 * recomputes the vertical spans from those flags after rows change. Inserting blocks shifts the
 * later indices and can invalidate references into the block list, so neither should be kept
 * across such calls.
 */
#include "report/doc/BerichtDokument.h"

#include <algorithm>

namespace {

TDocBlock ParagraphBlock(const TDocParagraph& p = TDocParagraph())
{
    TDocBlock b;
    b.para = p;
    return b;
}

// A fresh paragraph with the paragraph format of p.
TDocParagraph FollowingParagraph(const TDocParagraph& p)
{
    TDocParagraph n;
    n.style = p.style;
    n.align = p.align;
    n.tabs = p.tabs;
    n.spaceBefore = p.spaceBefore;
    n.spaceAfter = p.spaceAfter;
    return n;
}

// The length in the character offsets of SplitParagraph. Fields and pictures count 0, so these
// offsets differ from positions in TDocParagraph::Text, which includes a field's shown result.
int RunLength(const TDocRun& r)
{
    switch (r.kind) {
    case rkText: return int(r.text.size());
    case rkTab:
    case rkLineBreak: return 1;
    default: return 0;
    }
}

// Splits p at the character offset into p (front) and the returned back.
TDocParagraph SplitParagraph(TDocParagraph& p, int offset)
{
    // The back starts without page break and bookmarks, which stay with the front because they
    // belong to the paragraph's start. keepNext is carried over separately, since
    // FollowingParagraph leaves it out.
    TDocParagraph back = FollowingParagraph(p);
    back.keepNext = p.keepNext;
    QList<TDocRun> front;
    int at = 0;
    for (const TDocRun& r : p.runs) {
        const int len = RunLength(r);
        // A run that ends at or before the offset stays in front, so a field or picture standing
        // exactly at the offset goes to the front too. An offset past the end leaves the back
        // without runs.
        if (at + len <= offset) {
            front.append(r);
        } else if (at >= offset) {
            back.runs.append(r);
        } else {
            // Only a text run gets here, as the other kinds are at most one character long and
            // can't straddle the offset. With the runs "abc", tab, "def" and offset 5, "def"
            // starts at 4 and is cut after 5 - 4 = 1 character into "d" and "ef".
            TDocRun a = r, b = r;
            a.text = r.text.left(offset - at);
            b.text = r.text.mid(offset - at);
            front.append(a);
            back.runs.append(b);
        }
        at += len;
    }
    p.runs = front;
    return back;
}

// Searches the joined text of all runs, so that an occurrence is found even where a format change
// cuts it, and maps the hit back to the runs through owner. Text and owner are rebuilt for each
// hit because the edit changes lengths and may remove runs.
void ReplaceInParagraph(TDocParagraph& p, const QString& find, const QString& replace, int& count)
{
    // An empty search text would match at every position.
    if (find.isEmpty())
        return;
    int from = 0;  // the search goes on after each replacement, never into it
    for (;;) {
        // The concatenated text of the runs, with the run of each character.
        QString text;
        QList<int> owner;
        for (int i = 0; i < p.runs.size(); ++i) {
            if (p.runs[i].kind != rkText) {
                // A placeholder keeps the texts on both sides of a tab, field or picture apart, so
                // ordinary search text can't match across it. It also keeps owner as long as text.
                text += QChar(0xFFFC);
                owner.append(-1);
                continue;
            }
            text += p.runs[i].text;
            for (int k = 0; k < p.runs[i].text.size(); ++k)
                owner.append(i);
        }
        const int hit = int(text.indexOf(find, from));
        if (hit < 0)
            return;
        ++count;
        // The runs are edited from the hit's end backwards so that the indices stay valid.
        int firstRun = owner[hit];
        int offsetInFirst = 0;
        // Counts back to the first character of the run, which gives the hit's offset inside that
        // run.
        for (int k = hit - 1; k >= 0 && owner[k] == firstRun; --k)
            ++offsetInFirst;
        int remaining = int(find.size());
        int run = firstRun;
        int offset = offsetInFirst;
        bool first = true;
        // Takes the hit out run by run, going forward; after the first run it continues at offset
        // 0 of the next. With the runs "foo" and "bar", "ob" replaced by "X" hits at 2: the first
        // run becomes "foX", the second "ar".
        while (remaining > 0) {
            QString& t = p.runs[run].text;
            const int take = std::min(remaining, int(t.size()) - offset);
            t.remove(offset, take);
            if (first) {
                t.insert(offset, replace);
                first = false;
            }
            remaining -= take;
            ++run;
            offset = 0;
        }
        // Runs emptied by the removal are dropped only now, since erasing them inside the loop
        // would shift the index run.
        p.runs.erase(std::remove_if(p.runs.begin(), p.runs.end(),
                                    [](const TDocRun& r) { return r.kind == rkText && r.text.isEmpty(); }),
                     p.runs.end());
        // Going on behind the replacement makes the loop end even if the replacement contains the
        // search text, as with "a" replaced by "aa".
        from = hit + int(replace.size());
    }
}

QString Bool(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString FormatDump(const TDocCharFormat& f)
{
    QString s = QStringLiteral("font=%1 hp=%2").arg(f.font.isEmpty() ? QStringLiteral("-") : f.font).arg(f.halfPoints);
    if (f.bold) s += QStringLiteral(" b");
    if (f.italic) s += QStringLiteral(" i");
    if (f.underline) s += QStringLiteral(" u");
    if (f.strike) s += QStringLiteral(" s");
    if (f.sub) s += QStringLiteral(" sub");
    if (f.super) s += QStringLiteral(" super");
    // Six hex digits padded with zeros: 255 gives "0000ff".
    if (f.colour >= 0) s += QStringLiteral(" c=%1").arg(f.colour, 6, 16, QLatin1Char('0'));
    return s;
}

void DumpParagraph(const TDocParagraph& p, const QString& indent, QString& out)
{
    // Both tables are indexed by the enum values, so their order must follow TDocAlign and
    // TDocTabKind. A new enum value needs its entry here; the same goes for the field names and
    // picture positions below.
    static const char* aligns[] = {"left", "center", "right", "justify"};
    static const char* kinds[] = {"l", "r", "c", "d", "bar"};
    out += indent + QStringLiteral("P style=%1 align=%2").arg(p.style.isEmpty() ? QStringLiteral("Standard") : p.style,
                                                              QLatin1String(aligns[p.align]));
    if (!p.tabs.isEmpty()) {
        QStringList t;
        for (const TDocTabStop& s : p.tabs)
            t << QStringLiteral("%1%2").arg(s.pos).arg(QLatin1String(kinds[s.kind]));
        out += QStringLiteral(" tabs=") + t.join(QLatin1Char(','));
    }
    if (p.spaceBefore || p.spaceAfter)
        out += QStringLiteral(" sb=%1 sa=%2").arg(p.spaceBefore).arg(p.spaceAfter);
    if (p.leftIndent || p.rightIndent || p.firstIndent)
        out += QStringLiteral(" li=%1 ri=%2 fi=%3").arg(p.leftIndent).arg(p.rightIndent).arg(p.firstIndent);
    if (p.pageBreakBefore) out += QStringLiteral(" pagebreak");
    if (p.keepNext) out += QStringLiteral(" keepnext");
    if (!p.bookmarks.isEmpty()) out += QStringLiteral(" bm=") + p.bookmarks.join(QLatin1Char(','));
    out += QLatin1Char('\n');
    for (const TDocRun& r : p.runs) {
        out += indent + QStringLiteral("  ");
        switch (r.kind) {
        case rkText: out += QStringLiteral("T \"%1\" ").arg(r.text) + FormatDump(r.fmt); break;
        case rkTab: out += QStringLiteral("TAB"); break;
        case rkLineBreak: out += QStringLiteral("BR"); break;
        case rkField: {
            static const char* names[] = {"PAGE", "NUMPAGES", "PAGEREF", "NEXTPAGE", "PRIORPAGE", "DATE", "TIME"};
            // The field's shown result is left out, so two documents that differ only in it give
            // the same listing.
            out += QStringLiteral("FIELD %1").arg(QLatin1String(names[r.field]));
            if (!r.fieldArg.isEmpty()) out += QLatin1Char(' ') + r.fieldArg;
            out += QLatin1Char(' ') + FormatDump(r.fmt);
            break;
        }
        case rkPicture:
            if (r.IsVector()) {
                // The recording, not its raster: the document holds no raster of it.
                const QSizeF mm = r.vector.SizeMm();
                out += QStringLiteral("PICT vector %1x%2 mm=%3x%4 dpi=%5 bytes=%6 sum=%7")
                           .arg(r.picWidth).arg(r.picHeight).arg(mm.width()).arg(mm.height()).arg(r.vector.Dpi())
                           .arg(r.vector.RecordedData().size()).arg(r.vector.Checksum());
            } else {
                // The checksum stands for the bytes, so that pictures of equal size but different
                // content can be told apart.
                out += QStringLiteral("PICT %1 %2x%3 bytes=%4 sum=%5")
                           .arg(r.jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"))
                           .arg(r.picWidth).arg(r.picHeight).arg(r.picture.size()).arg(qChecksum(r.picture));
            }
            if (r.picPosition != ppAlsZeichen) {
                static const char* positions[] = {"char", "para-auto", "para-both", "page-none", "page-both"};
                out += QStringLiteral(" pos=%1").arg(QLatin1String(positions[r.picPosition]));
            }
            break;
        }
        out += QLatin1Char('\n');
    }
}

void DumpStory(const TDocStory& s, QString& out)
{
    for (const TDocBlock& b : s.blocks) {
        if (!b.isTable) {
            DumpParagraph(b.para, QStringLiteral("  "), out);
            continue;
        }
        const TDocTable& t = b.table;
        QStringList w;
        for (int x : t.widths) w << QString::number(x);
        out += QStringLiteral("  TABLE %1 widths=%2%3\n").arg(t.name, w.join(QLatin1Char(',')),
                                                               t.keepTogether ? QStringLiteral(" keep") : QString());
        for (int r = 0; r < t.rows.size(); ++r)
            for (int c = 0; c < t.rows[r].size(); ++c) {
                const TDocCell& cell = t.rows[r][c];
                out += QStringLiteral("    CELL %1,%2").arg(r).arg(c);
                if (cell.covered) out += QStringLiteral(" covered");
                if (cell.colSpan > 1) out += QStringLiteral(" span=%1").arg(cell.colSpan);
                if (cell.vcovered) out += QStringLiteral(" vcovered");
                if (cell.rowSpan > 1) out += QStringLiteral(" rows=%1").arg(cell.rowSpan);
                const TDocBorders& bo = cell.borders;
                if (bo.top || bo.bottom || bo.left || bo.right)
                    out += QStringLiteral(" border=%1%2%3%4").arg(Bool(bo.top), Bool(bo.bottom), Bool(bo.left), Bool(bo.right));
                if (bo.colour >= 0) out += QStringLiteral(" bc=%1").arg(bo.colour, 6, 16, QLatin1Char('0'));
                if (cell.shading >= 0) out += QStringLiteral(" shade=%1").arg(cell.shading, 6, 16, QLatin1Char('0'));
                out += QLatin1Char('\n');
                // A merged-away cell gets its line with the flags, but its paragraphs, which it
                // still holds, are not listed.
                if (cell.Hidden()) continue;
                for (const TDocParagraph& p : cell.paras)
                    DumpParagraph(p, QStringLiteral("      "), out);
            }
    }
}

} // namespace

// Pictures add nothing, so a paragraph holding only a picture yields an empty string.
QString TDocParagraph::Text() const
{
    QString s;
    for (const TDocRun& r : runs) {
        switch (r.kind) {
        case rkText:
        case rkField: s += r.text; break;
        case rkTab: s += QLatin1Char('\t'); break;
        case rkLineBreak: s += QLatin1Char('\n'); break;
        case rkPicture: break;
        }
    }
    return s;
}

TBerichtDokument::TBerichtDokument() { Clear(); }

QList<TDocVectorPicture> TBerichtDokument::VectorPictures() const
{
    QList<TDocVectorPicture> out;
    ForEachRun([&out](const TDocRun& r) {
        if (r.kind == rkPicture && r.IsVector())
            out.append(r.vector);
    });
    return out;
}

void MakeRasters(const TBerichtDokument& doc) { MakePngs(doc.VectorPictures()); }

// Each story gets one empty paragraph, so there is a place to write at once. Page, default font
// and variables keep their values.
void TBerichtDokument::Clear()
{
    for (TDocStory* s : {&body, &header, &footer})
        s->blocks = {ParagraphBlock()};
    m_pos = TDocPos();
}

// A missing variable and one with an empty value both return an empty string.
QString TBerichtDokument::Variable(const QString& name) const
{
    for (const auto& v : variables)
        if (v.first == name)
            return v.second;
    return {};
}

// An existing name is overwritten in its place, which keeps the order; a new one goes to the end.
void TBerichtDokument::SetVariable(const QString& name, const QString& value)
{
    for (auto& v : variables)
        if (v.first == name) {
            v.second = value;
            return;
        }
    variables.append({name, value});
}

TDocStory& TBerichtDokument::Story(TDocStoryKind kind)
{
    return kind == dsHeader ? header : kind == dsFooter ? footer : body;
}

const TDocStory& TBerichtDokument::Story(TDocStoryKind kind) const
{
    return kind == dsHeader ? header : kind == dsFooter ? footer : body;
}

// The block is clamped into the story, and outside a table the cell is reset. For a table block
// row and col are taken as given and must exist; MoveToCell is the call that checks them. The
// paragraph index is clamped later, in CurrentParagraph.
void TBerichtDokument::SetPos(const TDocPos& pos)
{
    m_pos = pos;
    TDocStory& s = Story(pos.story);
    if (s.blocks.isEmpty())
        s.blocks.append(ParagraphBlock());
    m_pos.block = std::clamp(m_pos.block, 0, int(s.blocks.size()) - 1);
    if (!s.blocks[m_pos.block].isTable)
        m_pos.row = m_pos.col = -1;
}

TDocParagraph& TBerichtDokument::CurrentParagraph()
{
    TDocStory& s = Story(m_pos.story);
    if (s.blocks.isEmpty())
        s.blocks.append(ParagraphBlock());
    TDocBlock& b = s.blocks[m_pos.block];
    if (!b.isTable)
        return b.para;
    if (!m_pos.InCell()) {
        // A table is never a write position of its own: write after it.
        GotoTableEnd();
        return CurrentParagraph();
    }
    TDocCell& cell = b.table.rows[m_pos.row][m_pos.col];
    if (cell.paras.isEmpty())
        cell.paras.append(TDocParagraph());
    // MoveToCell leaves -1 here for a cell without paragraphs; by now the cell has one, so the
    // clamp gives 0.
    m_pos.para = std::clamp(m_pos.para, 0, int(cell.paras.size()) - 1);
    return cell.paras[m_pos.para];
}

void TBerichtDokument::GotoStoryEnd(TDocStoryKind kind)
{
    TDocStory& s = Story(kind);
    if (s.blocks.isEmpty() || s.blocks.last().isTable)
        s.blocks.append(ParagraphBlock());
    m_pos = TDocPos();
    m_pos.story = kind;
    m_pos.block = int(s.blocks.size()) - 1;
}

void TBerichtDokument::GotoDocEnd() { GotoStoryEnd(dsBody); }

// Text of the same format extends the last run instead of starting a new one, so text written in
// pieces gives the same runs as text written at once. Empty text returns before CurrentParagraph
// and so changes neither document nor position.
void TBerichtDokument::AddText(const QString& text, const TDocCharFormat& fmt)
{
    if (text.isEmpty())
        return;
    TDocParagraph& p = CurrentParagraph();
    if (!p.runs.isEmpty() && p.runs.last().kind == rkText && p.runs.last().fmt == fmt) {
        p.runs.last().text += text;
        return;
    }
    TDocRun r;
    r.text = text;
    r.fmt = fmt;
    p.runs.append(r);
}

// Text runs go through AddText so that they merge as well; other kinds are always appended as runs
// of their own.
void TBerichtDokument::AddRun(const TDocRun& run)
{
    if (run.kind == rkText) {
        AddText(run.text, run.fmt);
        return;
    }
    CurrentParagraph().runs.append(run);
}

void TBerichtDokument::AddBookmark(const QString& name) { CurrentParagraph().bookmarks.append(name); }

void TBerichtDokument::NewParagraph()
{
    // Comes first because CurrentParagraph may move the position out of a table and clamps the
    // paragraph index; the InCell test and the insert below rely on the corrected position. The
    // copy is needed as well, since the insert can move the paragraph it was made from.
    const TDocParagraph next = FollowingParagraph(CurrentParagraph());
    TDocStory& s = Story(m_pos.story);
    if (m_pos.InCell()) {
        TDocCell& cell = s.blocks[m_pos.block].table.rows[m_pos.row][m_pos.col];
        cell.paras.insert(m_pos.para + 1, next);
        ++m_pos.para;
        return;
    }
    s.blocks.insert(m_pos.block + 1, ParagraphBlock(next));
    ++m_pos.block;
}

// Block indices behind the position grow by two, for the table and the paragraph after it. To fill
// the table, pass the returned index to MoveToCell.
int TBerichtDokument::CreateTable(const QString& name, int cols, int rows, const QList<int>& widthsTwips)
{
    if (m_pos.InCell())
        GotoTableEnd();
    TDocStory& s = Story(m_pos.story);
    TDocBlock b;
    b.isTable = true;
    b.table.name = name;
    cols = std::max(cols, 1);
    // Missing widths repeat the last one given: three columns with {2000, 1000} get 2000, 1000,
    // 1000. With no widths at all each column gets 9638 / cols, so 3212 for three.
    for (int i = 0; i < cols; ++i)
        b.table.widths.append(i < widthsTwips.size() ? widthsTwips[i] : (widthsTwips.isEmpty() ? 9638 / cols : widthsTwips.last()));
    for (int r = 0; r < std::max(rows, 1); ++r)
        b.table.rows.append(QList<TDocCell>(cols));
    const int at = m_pos.block + 1;
    s.blocks.insert(at, b);
    s.blocks.insert(at + 1, ParagraphBlock(FollowingParagraph(s.blocks[m_pos.block].para)));
    return at;
}

// Searches the body only, while Table and MoveToCell use the story of the position. The position
// must therefore be in the body before the index is passed on.
int TBerichtDokument::FindTable(const QString& name) const
{
    for (int i = 0; i < body.blocks.size(); ++i)
        if (body.blocks[i].isTable && body.blocks[i].table.name == name)
            return i;
    return -1;
}

TDocTable& TBerichtDokument::Table(int block) { return Story(m_pos.story).blocks[block].table; }

// On failure the position stays unchanged. On success it is the cell's last paragraph, so writing
// continues after the cell's present content.
bool TBerichtDokument::MoveToCell(int block, int col, int row)
{
    TDocStory& s = Story(m_pos.story);
    if (block < 0 || block >= s.blocks.size() || !s.blocks[block].isTable)
        return false;
    TDocTable& t = s.blocks[block].table;
    if (row < 0 || row >= t.rows.size() || col < 0 || col >= t.rows[row].size())
        return false;
    m_pos.block = block;
    m_pos.row = row;
    m_pos.col = col;
    m_pos.para = int(t.rows[row][col].paras.size()) - 1;
    return true;
}

void TBerichtDokument::GotoTableEnd()
{
    TDocStory& s = Story(m_pos.story);
    int b = m_pos.block;
    if (b >= 0 && b < s.blocks.size() && s.blocks[b].isTable) {
        // A table directly followed by another, or ending the story, gets an empty paragraph
        // behind it, so there is somewhere to write between or after them.
        if (b + 1 >= s.blocks.size() || s.blocks[b + 1].isTable)
            s.blocks.insert(b + 1, ParagraphBlock());
        ++b;
    }
    m_pos.block = b;
    m_pos.row = m_pos.col = -1;
    m_pos.para = 0;
}

// An index outside the table is clamped, so a large one appends. Whether the new row joins a
// vertical merge depends on the row it pushes down: with a cell spanning rows 0 to 2, inserting at
// 1 makes the span 4, while inserting at 0 or 3 leaves it at 3.
void TBerichtDokument::InsertRow(int block, int index)
{
    TDocTable& t = Table(block);
    index = std::clamp(index, 0, int(t.rows.size()));
    QList<TDocCell> row(t.ColumnCount());
    // A new row inside a cell spanning rows becomes part of it.
    if (index < t.rows.size())
        for (int c = 0; c < row.size() && c < t.rows[index].size(); ++c) {
            const TDocCell& below = t.rows[index][c];
            if (below.vcovered) {
                row[c].vcovered = true;
                row[c].covered = below.covered;
                row[c].colSpan = below.colSpan;
            }
        }
    t.rows.insert(index, row);
    SetRowSpans(t);
}

// A table keeps at least one row, so deleting the only one returns false.
bool TBerichtDokument::DeleteRow(int block, int index)
{
    TDocTable& t = Table(block);
    if (index < 0 || index >= t.rows.size() || t.rows.size() == 1)
        return false;
    // A cell spanning rows that starts in this row goes on from the row below.
    if (index + 1 < t.rows.size())
        for (int c = 0; c < t.rows[index].size() && c < t.rows[index + 1].size(); ++c) {
            const TDocCell& gone = t.rows[index][c];
            // Must happen before the row is removed, as the spanning cell is still needed. If a
            // cell spans three rows from row 0 and row 0 goes, the cell below loses its flag and
            // SetRowSpans gives it a span of 2. The loop over colSpan frees the whole width; the
            // covered flags stay, so the horizontal merge survives.
            if (!gone.Hidden() && gone.rowSpan > 1)
                for (int k = c; k < c + gone.colSpan && k < t.rows[index + 1].size(); ++k)
                    t.rows[index + 1][k].vcovered = false;
        }
    t.rows.removeAt(index);
    // The first row has nothing above it to be merged into, so no flag may remain there.
    if (!t.rows.isEmpty())
        for (TDocCell& c : t.rows.first())
            c.vcovered = false;
    SetRowSpans(t);
    if (m_pos.block == block && m_pos.row >= t.rows.size())
        m_pos.row = int(t.rows.size()) - 1;
    return true;
}

// Does nothing for a covered cell or one that already reaches the last column. Repeated calls
// widen the cell: in four columns the first call on column 0 covers column 1, the second starts at
// 0 + 2 and covers column 2. The covered cells keep their paragraphs.
void TBerichtDokument::MergeCell(int block, int col, int row)
{
    TDocTable& t = Table(block);
    if (row < 0 || row >= t.rows.size())
        return;
    QList<TDocCell>& cells = t.rows[row];
    if (col < 0 || col >= cells.size() || cells[col].covered)
        return;
    const int next = col + cells[col].colSpan;
    if (next >= cells.size())
        return;
    cells[col].colSpan += cells[next].colSpan;
    // The neighbour may itself be a merged cell, so its whole span is covered.
    for (int k = next; k < next + cells[next].colSpan && k < cells.size(); ++k)
        cells[k].covered = true;
}

void TBerichtDokument::MergeRow(int block, int row)
{
    TDocTable& t = Table(block);
    if (row < 0 || row >= t.rows.size())
        return;
    QList<TDocCell>& cells = t.rows[row];
    cells[0].colSpan = int(cells.size());
    cells[0].covered = false;
    for (int k = 1; k < cells.size(); ++k)
        cells[k].covered = true;
}

// Goes through merged-away cells too, so the count can include occurrences that PlainText and Dump
// don't show.
int TBerichtDokument::FindReplace(TDocStoryKind story, const QString& find, const QString& replace)
{
    int count = 0;
    for (TDocBlock& b : Story(story).blocks) {
        if (!b.isTable) {
            ReplaceInParagraph(b.para, find, replace, count);
            continue;
        }
        for (auto& row : b.table.rows)
            for (TDocCell& c : row)
                for (TDocParagraph& p : c.paras)
                    ReplaceInParagraph(p, find, replace, count);
    }
    return count;
}

void TBerichtDokument::InsertDocument(const TBerichtDokument& other, int block, int offset)
{
    if (block < 0 || block >= body.blocks.size() || body.blocks[block].isTable)
        return;
    // A copy, because its first block is removed below while the other document must stay as it
    // is.
    QList<TDocBlock> insert = other.body.blocks;
    if (insert.isEmpty())
        return;
    TDocParagraph& target = body.blocks[block].para;
    const TDocParagraph back = SplitParagraph(target, offset);
    int at = block;
    // The first inserted paragraph continues the front of the split one.
    if (!insert.first().isTable) {
        // Only runs and bookmarks are taken over; the paragraph format stays that of the split
        // paragraph.
        target.runs += insert.first().para.runs;
        target.bookmarks += insert.first().para.bookmarks;
        insert.removeFirst();
    }
    for (const TDocBlock& b : insert)
        body.blocks.insert(++at, b);
    // The last inserted paragraph takes the back; after a table the back stands alone.
    if (!body.blocks[at].isTable && at != block) {
        body.blocks[at].para.runs += back.runs;
    } else if (at == block) {
        // Reached only when a single paragraph was inserted and no block was added, so target
        // still refers to a valid paragraph. The back's runs simply follow the inserted ones.
        target.runs += back.runs;
    } else {
        body.blocks.insert(++at, ParagraphBlock(back));
    }
    // Only the paragraphs from the split one to the last inserted one have changed.
    for (int i = block; i <= at; ++i)
        if (!body.blocks[i].isTable)
            NormaliseRuns(body.blocks[i].para.runs);
    m_pos = TDocPos();
    m_pos.block = at;
}

QString TBerichtDokument::Dump() const
{
    QString out = QStringLiteral("PAGE %1x%2 margins=%3,%4,%5,%6 font=%7\n")
                      .arg(page.width).arg(page.height).arg(page.left).arg(page.right).arg(page.top).arg(page.bottom)
                      .arg(defaultFont);
    const std::pair<const char*, const TDocStory*> stories[] = {{"HEADER", &header}, {"BODY", &body}, {"FOOTER", &footer}};
    for (const auto& [name, story] : stories) {
        out += QLatin1String(name) + QLatin1Char('\n');
        DumpStory(*story, out);
    }
    return out;
}

// Each table row becomes one line. Hidden cells are skipped without a separator, so a row with
// merges has fewer "|" than the table has columns; paragraphs within a cell are joined by a space.
QString TBerichtDokument::PlainText(TDocStoryKind story) const
{
    QStringList lines;
    for (const TDocBlock& b : Story(story).blocks) {
        if (!b.isTable) {
            lines << b.para.Text();
            continue;
        }
        for (const auto& row : b.table.rows) {
            QStringList cells;
            for (const TDocCell& c : row) {
                if (c.Hidden()) continue;
                QStringList ps;
                for (const TDocParagraph& p : c.paras) ps << p.Text();
                cells << ps.join(QLatin1Char(' '));
            }
            lines << cells.join(QLatin1Char('|'));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Counts the vcovered cells directly below each visible cell in the same column: with flags in
// rows 1 and 2, the cell in row 0 gets 3. Hidden cells get 1, and the count stops at a row too
// short to have the column. Call it after any change to the flags or rows.
void SetRowSpans(TDocTable& table)
{
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < table.rows[r].size(); ++c) {
            TDocCell& cell = table.rows[r][c];
            cell.rowSpan = 1;
            if (cell.Hidden())
                continue;
            while (r + cell.rowSpan < table.rows.size() && c < table.rows[r + cell.rowSpan].size()
                   && table.rows[r + cell.rowSpan][c].vcovered)
                ++cell.rowSpan;
        }
}

void NormaliseRuns(QList<TDocRun>& runs)
{
    QList<TDocRun> out;
    for (const TDocRun& r : runs) {
        // Empty text is dropped before the comparison, so it can't keep two equal neighbours
        // apart, whatever format it has itself. Tabs, fields and pictures do separate the texts
        // around them.
        if (r.kind == rkText && r.text.isEmpty())
            continue;
        if (r.kind == rkText && !out.isEmpty() && out.last().kind == rkText && out.last().fmt == r.fmt)
            out.last().text += r.text;
        else
            out.append(r);
    }
    runs = out;
}

// Also gives empty stories and cells the one empty paragraph that a new document or cell starts
// with, so that both compare equal.
void NormaliseDocument(TBerichtDokument& doc)
{
    for (TDocStory* s : {&doc.body, &doc.header, &doc.footer}) {
        if (s->blocks.isEmpty())
            s->blocks.append(ParagraphBlock());
        for (TDocBlock& b : s->blocks) {
            if (!b.isTable) {
                NormaliseRuns(b.para.runs);
                continue;
            }
            for (auto& row : b.table.rows)
                for (TDocCell& c : row) {
                    if (c.paras.isEmpty())
                        c.paras.append(TDocParagraph());
                    for (TDocParagraph& p : c.paras)
                        NormaliseRuns(p.runs);
                }
        }
    }
}
