#include "report/rtf/RtfWriter.h"

#include "platform/os/TextCodec.h"

#include <QFile>
#include <QHash>
#include <cctype>

namespace {

enum TDest {
    deNormal, deSkip, deFontTable, deColorTable, deStyleSheet, deFieldInst, deFieldResult, deBookmark,
    dePicture, deTableName, deDocVar, deShape,
};

struct TGroup {
    TDest dest = deNormal;
    TDocCharFormat fmt;
    int ucSkip = 1;
    TDocStoryKind story = dsBody;
    bool field = false;      // this group is a \field
    bool storyOwner = false; // this group opened a header or footer
};

struct TCellDef {
    int right = 0;
    bool mergeFirst = false, merged = false;
    bool vmergeFirst = false, vmerged = false;
    TDocBorders borders;
    int shading = -1;
};

// The paragraphs and the open table of one story while it is read.
struct TStoryState {
    TDocParagraph para;
    bool hasContent = false;
    bool inTable = false;
    bool tableOpen = false;
    TDocTable table;
    QList<TDocCell> rowCells;
    TDocCell cell;
    bool cellHasPara = false;
    QList<TCellDef> rowDefs;
    bool keep = false;
    QString pendingName;
};

class TRtfDocParser {
public:
    TRtfDocParser(const QByteArray& data, TBerichtDokument& doc) : m_data(data), m_doc(doc) {}

    bool Run(QString* error)
    {
        m_doc.Clear();
        m_doc.variables.clear();
        for (TDocStory* s : {&m_doc.body, &m_doc.header, &m_doc.footer})
            s->blocks.clear();
        if (m_data.size() > RtfMaxSize)
            return fail(error, QStringLiteral("Die RTF-Datei ist zu groß."));
        if (!m_data.trimmed().startsWith("{\\rtf"))
            return fail(error, QStringLiteral("Die Datei ist kein RTF-Dokument."));
        m_groups.append(TGroup());
        bool closed = false;
        while (m_pos < m_data.size() && !closed) {
            const char c = m_data[m_pos];
            if (c == '{') {
                ++m_pos;
                if (m_groups.size() >= RtfMaxDepth)
                    return fail(error, QStringLiteral("Das RTF-Dokument ist zu tief verschachtelt."));
                TGroup g = m_groups.last();
                g.field = false;
                g.storyOwner = false;
                m_groups.append(g);
                m_groupStart = true;
            } else if (c == '}') {
                ++m_pos;
                m_groupStart = false;
                if (m_groups.size() <= 1) {
                    closed = true;  // a stray brace after the document's end
                    continue;
                }
                closeGroup();
                if (m_groups.size() == 1)
                    closed = true;
            } else if (c == '\\') {
                if (!controlWord())
                    return fail(error, QStringLiteral("Das RTF-Dokument ist beschädigt."));
            } else {
                ++m_pos;
                if (c == '\r' || c == '\n')
                    continue;
                m_groupStart = false;
                character(QChar::fromLatin1(c));
            }
        }
        if (!closed)
            return fail(error, QStringLiteral("Das RTF-Dokument ist unvollständig."));
        for (TDocStoryKind k : {dsBody, dsHeader, dsFooter})
            finishStory(k);
        if (!m_fonts.value(m_deff).isEmpty())
            m_doc.defaultFont = m_fonts.value(m_deff);
        NormaliseDocument(m_doc);
        m_doc.GotoDocEnd();
        return true;
    }

private:
    bool fail(QString* error, const QString& text)
    {
        m_doc.Clear();
        if (error)
            *error = text;
        return false;
    }

    TGroup& g() { return m_groups.last(); }
    TStoryState& st() { return m_story[g().story]; }

    void closeGroup()
    {
        TGroup closing = m_groups.takeLast();
        switch (closing.dest) {
        case deFontTable:
            if (!closing.field && m_fontNr >= 0 && !m_name.isEmpty()) {
                QString n = m_name.trimmed();
                if (n.endsWith(QLatin1Char(';'))) n.chop(1);
                m_fonts[m_fontNr] = n;
                m_name.clear();
            }
            break;
        case deStyleSheet:
            if (m_styleNr >= 0) {
                QString n = m_name.trimmed();
                if (n.endsWith(QLatin1Char(';'))) n.chop(1);
                if (!n.isEmpty()) m_styles[m_styleNr] = n;
            }
            m_styleNr = -1;
            m_name.clear();
            break;
        case deBookmark:
            if (m_groups.isEmpty() || m_groups.last().dest != deBookmark) {
                st().para.bookmarks.append(m_name.trimmed());
                st().hasContent = true;
                m_name.clear();
            }
            break;
        case deTableName:
            if (m_groups.isEmpty() || m_groups.last().dest != deTableName) {
                closeTable(m_story[closing.story], closing.story);
                m_story[closing.story].pendingName = m_name.trimmed();
                m_name.clear();
            }
            break;
        case deDocVar:
            if (!m_groups.isEmpty() && m_groups.last().dest == deDocVar) {
                ++m_docVarPart;  // the name's or the value's group
            } else {
                if (!m_docVar[0].trimmed().isEmpty())
                    m_doc.SetVariable(m_docVar[0].trimmed(), m_docVar[1]);
                m_docVar[0].clear();
                m_docVar[1].clear();
            }
            break;
        case dePicture:
            if (!m_groups.isEmpty() && m_groups.last().dest != dePicture && m_pictKnown) {
                TDocRun r;
                r.kind = rkPicture;
                r.picture = m_pictBinary.isEmpty() ? QByteArray::fromHex(m_pictHex) : m_pictBinary;
                r.jpeg = m_pictJpeg;
                r.picWidth = m_pictW;
                r.picHeight = m_pictH;
                if (m_pictInShape)
                    r.picPosition = shapePosition();
                addRun(r, closing.story);
            }
            break;
        default: break;
        }
        if (closing.field && m_fieldDepth > 0) {
            finishField(closing.story);
        }
        if (closing.storyOwner)
            finishStory(closing.story);
    }

    void finishField(TDocStoryKind story)
    {
        --m_fieldDepth;
        const QString inst = m_fieldInst.trimmed();
        const QString word = inst.section(QLatin1Char(' '), 0, 0).toUpper();
        TStoryState& s = m_story[story];
        QList<TDocRun>& runs = s.para.runs;
        static const QHash<QString, TDocFieldKind> kinds = {
            {QStringLiteral("PAGE"), dfPage}, {QStringLiteral("NUMPAGES"), dfNumPages}, {QStringLiteral("PAGEREF"), dfPageRef},
            {QStringLiteral("NEXTPAGE"), dfNextPage}, {QStringLiteral("PRIORPAGE"), dfPrevPage},
            {QStringLiteral("DATE"), dfDate}, {QStringLiteral("TIME"), dfTime},
        };
        if (kinds.contains(word)) {
            TDocRun f;
            f.kind = rkField;
            f.field = kinds.value(word);
            if (f.field == dfPageRef)
                f.fieldArg = inst.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
            bool first = true;
            while (runs.size() > m_fieldRunStart) {
                const TDocRun r = runs.takeAt(m_fieldRunStart);
                if (r.kind != rkText) continue;
                if (first) f.fmt = r.fmt;
                first = false;
                f.text += r.text;
            }
            runs.append(f);
        }
        // Any other field (links, included files and pictures) keeps its shown result only.
        m_fieldInst.clear();
    }

    void addRun(const TDocRun& r, TDocStoryKind story)
    {
        TStoryState& s = m_story[story];
        s.para.runs.append(r);
        s.hasContent = true;
    }

    void addText(const QString& text)
    {
        switch (g().dest) {
        case deNormal:
        case deFieldResult: {
            TStoryState& s = st();
            // A field's result stays apart from the text before it: the field replaces it.
            const bool mayJoin = m_fieldDepth == 0 || s.para.runs.size() > m_fieldRunStart;
            if (mayJoin && !s.para.runs.isEmpty() && s.para.runs.last().kind == rkText && s.para.runs.last().fmt == g().fmt)
                s.para.runs.last().text += text;
            else {
                TDocRun r;
                r.text = text;
                r.fmt = g().fmt;
                s.para.runs.append(r);
            }
            s.hasContent = true;
            break;
        }
        case deFontTable:
        case deStyleSheet:
        case deBookmark:
        case deTableName: m_name += text; break;
        case deFieldInst: m_fieldInst += text; break;
        case deDocVar:
            if (m_docVarPart >= 0 && m_docVarPart <= 1)
                m_docVar[m_docVarPart] += text;
            break;
        case deColorTable:
            if (text.contains(QLatin1Char(';'))) {
                m_colours.append(m_colourSet ? (m_red << 16) | (m_green << 8) | m_blue : -1);
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
            }
            break;
        case dePicture:
            for (const QChar ch : text)
                if (std::isxdigit(ch.toLatin1()))
                    m_pictHex += ch.toLatin1();
            break;
        case deShape:
        case deSkip: break;
        }
    }

    // \shpwr 1 (above and below) and 3 (none, in front of or behind the text) keep the text
    // off its sides; \shpwrk 0 lets the text flow on both sides.
    TDocPicturePosition shapePosition() const
    {
        const bool beside = m_shapeWrap != 1 && m_shapeWrap != 3;
        if (m_shapePage)
            return beside ? ppSeiteBeide : ppSeiteKeinUmbruch;
        return beside && m_shapeWrapSide == 0 ? ppAbsatzBeide : ppAbsatzAuto;
    }

    void character(QChar ch)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        addText(QString(ch));
    }

    // The paragraph ends: into the story, or into the cell being read.
    void endParagraph(bool cellEnd)
    {
        TStoryState& s = st();
        TDocParagraph p = s.para;
        p.runs.detach();
        if (m_pendingPageBreak) {
            p.pageBreakBefore = true;
            m_pendingPageBreak = false;
        }
        if (s.inTable) {
            if (!s.cellHasPara)
                s.cell.paras.clear();
            s.cell.paras.append(p);
            s.cellHasPara = true;
            if (cellEnd) {
                s.rowCells.append(s.cell);
                s.cell = TDocCell();
                s.cellHasPara = false;
            }
        } else {
            closeTable(s, g().story);
            TDocBlock b;
            b.para = p;
            m_doc.Story(g().story).blocks.append(b);
        }
        s.para.runs.clear();
        s.para.bookmarks.clear();
        s.para.pageBreakBefore = false;
        s.hasContent = false;
    }

    void endRow()
    {
        TStoryState& s = st();
        if (!s.tableOpen) {
            s.tableOpen = true;
            s.table = TDocTable();
            s.table.name = s.pendingName;
            s.pendingName.clear();
            int left = 0;
            for (const TCellDef& d : s.rowDefs) {
                s.table.widths.append(d.right - left);
                left = d.right;
            }
        }
        s.table.keepTogether = s.keep;
        QList<TDocCell> row = s.rowCells;
        for (int i = 0; i < row.size() && i < s.rowDefs.size(); ++i) {
            const TCellDef& d = s.rowDefs[i];
            row[i].borders = d.borders;
            row[i].shading = d.shading;
            row[i].covered = d.merged;
            row[i].vcovered = d.vmerged;
            if (d.merged || d.vmerged) row[i].paras = {TDocParagraph()};
        }
        for (int i = 0; i < row.size(); ++i) {
            if (row[i].covered) continue;
            int span = 1;
            while (i + span < row.size() && row[i + span].covered) ++span;
            row[i].colSpan = span;
        }
        while (row.size() < s.table.widths.size()) row.append(TDocCell());
        s.table.rows.append(row);
        s.rowCells.clear();
    }

    void closeTable(TStoryState& s, TDocStoryKind story)
    {
        if (!s.tableOpen)
            return;
        TDocBlock b;
        b.isTable = true;
        b.table = s.table;
        // A cell merged into the one above needs one above.
        if (!b.table.rows.isEmpty())
            for (TDocCell& c : b.table.rows.first())
                c.vcovered = false;
        SetRowSpans(b.table);
        m_doc.Story(story).blocks.append(b);
        s.tableOpen = false;
        s.table = TDocTable();
    }

    void finishStory(TDocStoryKind story)
    {
        TStoryState& s = m_story[story];
        if (s.hasContent || !s.para.runs.isEmpty()) {
            const TDocStoryKind saved = g().story;
            g().story = story;
            s.inTable = false;
            endParagraph(false);
            g().story = saved;
        }
        closeTable(s, story);
    }

    bool controlWord()
    {
        ++m_pos;  // the backslash
        if (m_pos >= m_data.size())
            return true;
        const char c = m_data[m_pos];
        if (!std::isalpha(uchar(c))) {
            ++m_pos;
            switch (c) {
            case '\\': case '{': case '}': character(QChar::fromLatin1(c)); break;
            case '~': character(QChar(0x00A0)); break;
            case '_': character(QLatin1Char('-')); break;
            case '\'': {
                const QByteArray hex = m_data.mid(m_pos, 2);
                m_pos += 2;
                bool ok = false;
                const int v = hex.toInt(&ok, 16);
                if (ok) {
                    if (m_skipChars > 0) --m_skipChars;
                    else addText(DecodeWindows1252(QByteArray(1, char(v))));
                }
                break;
            }
            case '*': m_starred = true; return true;
            case '\r': case '\n': if (g().dest == deNormal) endParagraph(false); break;
            default: break;
            }
            return true;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && std::isalpha(uchar(m_data[m_pos]))) ++m_pos;
        const QByteArray word = m_data.mid(start, m_pos - start);
        bool hasParam = false;
        qint64 param = 0;
        const qsizetype numStart = m_pos;
        if (m_pos < m_data.size() && (m_data[m_pos] == '-' || std::isdigit(uchar(m_data[m_pos])))) {
            ++m_pos;
            while (m_pos < m_data.size() && std::isdigit(uchar(m_data[m_pos])) && m_pos - numStart < 12) ++m_pos;
            param = m_data.mid(numStart, m_pos - numStart).toLongLong();
            hasParam = true;
        }
        if (m_pos < m_data.size() && m_data[m_pos] == ' ') ++m_pos;
        const bool starred = m_starred;
        const bool groupStart = m_groupStart;
        m_starred = false;
        m_groupStart = false;
        return word_(word, hasParam ? int(std::clamp<qint64>(param, -2000000000, 2000000000)) : 0, hasParam, starred, groupStart);
    }

    bool word_(const QByteArray& w, int p, bool hasParam, bool starred, bool groupStart)
    {
        TGroup& gr = g();
        TDocCharFormat& f = gr.fmt;
        TStoryState& s = st();
        TDocParagraph& para = s.para;
        const bool on = !hasParam || p != 0;
        if (w == "bin") {
            // Raw bytes: taken for a picture, skipped elsewhere; never beyond the data.
            if (p < 0 || p > m_data.size() - m_pos)
                return false;
            if (gr.dest == dePicture)
                m_pictBinary += m_data.mid(m_pos, p);
            m_pos += p;
            return true;
        }
        if (gr.dest == deSkip)
            return true;
        if (groupStart) {
            if (w == "fonttbl") { gr.dest = deFontTable; return true; }
            if (w == "colortbl") { gr.dest = deColorTable; m_colours.clear(); return true; }
            if (w == "stylesheet") { gr.dest = deStyleSheet; return true; }
            if (w == "header" || w == "footer" || w == "headerr" || w == "footerr") {
                gr.story = w.startsWith("header") ? dsHeader : dsFooter;
                gr.storyOwner = true;
                gr.dest = deNormal;
                m_story[gr.story] = TStoryState();
                m_doc.Story(gr.story).blocks.clear();
                return true;
            }
            if (w == "field") { gr.field = true; ++m_fieldDepth; m_fieldRunStart = int(s.para.runs.size()); return true; }
            if (w == "fldinst") { gr.dest = deFieldInst; m_fieldInst.clear(); return true; }
            if (w == "fldrslt") { gr.dest = deFieldResult; m_fieldRunStart = int(s.para.runs.size()); return true; }
            if (w == "bkmkstart") { gr.dest = deBookmark; m_name.clear(); return true; }
            if (w == "trvtablename") { gr.dest = deTableName; m_name.clear(); return true; }
            if (w == "docvar" && gr.dest != deDocVar) { gr.dest = deDocVar; m_docVarPart = 0; return true; }
            // A shape: only the picture it holds (its property "pib") is read, with where it
            // stands; its text for readers without shapes is skipped.
            if (w == "shp" && (gr.dest == deNormal || gr.dest == deFieldResult)) {
                gr.dest = deShape;
                m_shapePage = false;
                m_shapeWrap = 2;
                m_shapeWrapSide = 0;
                return true;
            }
            if (gr.dest == deShape) {
                if (w == "shpinst" || w == "sp" || w == "sv")
                    return true;
                if (w != "pict") {
                    gr.dest = deSkip;
                    return true;
                }
            }
            if (w == "pict") {
                m_pictInShape = gr.dest == deShape;
                gr.dest = dePicture;
                m_pictHex.clear();
                m_pictBinary.clear();
                m_pictKnown = false;
                m_pictW = m_pictH = 0;
                return true;
            }
            if (starred || w == "info" || w == "object" || w == "nonshppict" || w == "footnote" || w == "listtable"
                || w == "listoverridetable" || w == "revtbl" || w == "shp" || w == "pn" || w == "pntext"
                || w == "headerl" || w == "headerf" || w == "footerl" || w == "footerf" || w == "themedata"
                || w == "filetbl" || w == "rsidtbl" || w == "latentstyles" || w == "xmlnstbl") {
                gr.dest = deSkip;
                return true;
            }
        }
        // Unicode characters in every text: also in the names of tables, bookmarks, fonts and
        // styles, and in document variables.
        if (w == "uc") { gr.ucSkip = std::clamp(p, 0, 10); return true; }
        if (w == "u") {
            if (gr.dest != dePicture && gr.dest != deColorTable)
                addText(QString(QChar(ushort(qint16(p)))));
            m_skipChars = gr.ucSkip;
            return true;
        }
        switch (gr.dest) {
        case deShape:
            if (w == "shpbxpage" || w == "shpbypage") m_shapePage = true;
            else if (w == "shpwr") m_shapeWrap = p;
            else if (w == "shpwrk") m_shapeWrapSide = p;
            return true;
        case deFontTable:
            if (w == "f") { m_fontNr = p; m_name.clear(); }
            return true;
        case deColorTable:
            if (w == "red") { m_red = std::clamp(p, 0, 255); m_colourSet = true; }
            else if (w == "green") { m_green = std::clamp(p, 0, 255); m_colourSet = true; }
            else if (w == "blue") { m_blue = std::clamp(p, 0, 255); m_colourSet = true; }
            return true;
        case deStyleSheet:
            if (w == "s") { m_styleNr = p; m_name.clear(); }
            return true;
        case dePicture:
            if (w == "pngblip") { m_pictKnown = true; m_pictJpeg = false; }
            else if (w == "jpegblip") { m_pictKnown = true; m_pictJpeg = true; }
            else if (w == "picwgoal") m_pictW = p;
            else if (w == "pichgoal") m_pictH = p;
            return true;
        case deFieldInst:
        case deBookmark:
        case deTableName:
        case deDocVar:
            return true;
        default: break;
        }
        // Document and page.
        if (w == "deff") { m_deff = p; return true; }
        if (w == "paperw") { m_doc.page.width = p; return true; }
        if (w == "paperh") { m_doc.page.height = p; return true; }
        if (w == "margl") { m_doc.page.left = p; return true; }
        if (w == "margr") { m_doc.page.right = p; return true; }
        if (w == "margt") { m_doc.page.top = p; return true; }
        if (w == "margb") { m_doc.page.bottom = p; return true; }
        // Characters.
        if (w == "plain") { f = TDocCharFormat(); return true; }
        if (w == "f") { f.font = p == m_deff ? QString() : m_fonts.value(p); if (f.font == m_fonts.value(m_deff)) f.font.clear(); return true; }
        if (w == "fs") { f.halfPoints = std::clamp(p, 2, 3276); return true; }
        if (w == "b") { f.bold = on; return true; }
        if (w == "i") { f.italic = on; return true; }
        if (w == "ul") { f.underline = on; return true; }
        if (w == "ulnone") { f.underline = false; return true; }
        if (w == "strike") { f.strike = on; return true; }
        if (w == "sub") { f.sub = true; f.super = false; return true; }
        if (w == "super") { f.super = true; f.sub = false; return true; }
        if (w == "nosupersub") { f.sub = f.super = false; return true; }
        if (w == "cf") { f.colour = m_colours.value(p, -1); return true; }
        if (w == "tab") { TDocRun r; r.kind = rkTab; addRun(r, gr.story); return true; }
        if (w == "line") { TDocRun r; r.kind = rkLineBreak; addRun(r, gr.story); return true; }
        if (w == "emdash") { addText(QString(QChar(0x2014))); return true; }
        if (w == "endash") { addText(QString(QChar(0x2013))); return true; }
        if (w == "bullet") { addText(QString(QChar(0x2022))); return true; }
        if (w == "lquote") { addText(QString(QChar(0x2018))); return true; }
        if (w == "rquote") { addText(QString(QChar(0x2019))); return true; }
        if (w == "ldblquote") { addText(QString(QChar(0x201C))); return true; }
        if (w == "rdblquote") { addText(QString(QChar(0x201D))); return true; }
        // Paragraphs.
        if (w == "par") { endParagraph(false); return true; }
        if (w == "page") {
            if (s.hasContent) endParagraph(false);
            m_pendingPageBreak = true;
            return true;
        }
        if (w == "pard") {
            const QStringList bm = para.bookmarks;
            const QList<TDocRun> runs = para.runs;
            para = TDocParagraph();
            para.bookmarks = bm;
            para.runs = runs;
            s.inTable = false;
            m_tabKind = dtLeft;
            return true;
        }
        if (w == "s") { para.style = p == 0 ? QString() : m_styles.value(p); return true; }
        if (w == "ql") { para.align = daLeft; return true; }
        if (w == "qc") { para.align = daCenter; return true; }
        if (w == "qr") { para.align = daRight; return true; }
        if (w == "qj") { para.align = daJustify; return true; }
        if (w == "tqr") { m_tabKind = dtRight; return true; }
        if (w == "tqc") { m_tabKind = dtCenter; return true; }
        if (w == "tqdec") { m_tabKind = dtDecimal; return true; }
        if (w == "tx" || w == "tb") {
            TDocTabStop t;
            t.pos = p;
            t.kind = w == "tb" ? dtBar : m_tabKind;
            para.tabs.append(t);
            m_tabKind = dtLeft;
            return true;
        }
        if (w == "sb") { para.spaceBefore = p; return true; }
        if (w == "sa") { para.spaceAfter = p; return true; }
        if (w == "li") { para.leftIndent = p; return true; }
        if (w == "ri") { para.rightIndent = p; return true; }
        if (w == "fi") { para.firstIndent = p; return true; }
        if (w == "keepn") { para.keepNext = true; return true; }
        if (w == "pagebb") { para.pageBreakBefore = true; return true; }
        // Tables.
        if (w == "trowd") { s.rowDefs.clear(); s.keep = false; m_cellDef = TCellDef(); return true; }
        if (w == "trkeep") { s.keep = true; return true; }
        if (w == "clmgf") { m_cellDef.mergeFirst = true; return true; }
        if (w == "clmrg") { m_cellDef.merged = true; return true; }
        if (w == "clvmgf") { m_cellDef.vmergeFirst = true; return true; }
        if (w == "clvmrg") { m_cellDef.vmerged = true; return true; }
        if (w == "clbrdrt") { m_border = 't'; m_cellDef.borders.top = true; return true; }
        if (w == "clbrdrb") { m_border = 'b'; m_cellDef.borders.bottom = true; return true; }
        if (w == "clbrdrl") { m_border = 'l'; m_cellDef.borders.left = true; return true; }
        if (w == "clbrdrr") { m_border = 'r'; m_cellDef.borders.right = true; return true; }
        if (w == "brdrcf") { m_cellDef.borders.colour = m_colours.value(p, -1); return true; }
        if (w == "clcbpat") { m_cellDef.shading = m_colours.value(p, -1); return true; }
        if (w == "cellx") {
            m_cellDef.right = p;
            s.rowDefs.append(m_cellDef);
            m_cellDef = TCellDef();
            return true;
        }
        if (w == "intbl") { s.inTable = true; return true; }
        if (w == "cell") { s.inTable = true; endParagraph(true); return true; }
        if (w == "row") { endRow(); return true; }
        return true;  // everything else has no effect on this model
    }

    const QByteArray& m_data;
    TBerichtDokument& m_doc;
    qsizetype m_pos = 0;
    QList<TGroup> m_groups;
    TStoryState m_story[3];
    bool m_groupStart = false, m_starred = false;
    int m_skipChars = 0;
    QHash<int, QString> m_fonts, m_styles;
    int m_fontNr = -1, m_styleNr = -1, m_deff = 0;
    QString m_name, m_fieldInst;
    QList<int> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
    int m_fieldDepth = 0, m_fieldRunStart = 0;
    QByteArray m_pictHex, m_pictBinary;
    bool m_pictKnown = false, m_pictJpeg = false;
    int m_pictW = 0, m_pictH = 0;
    bool m_pictInShape = false, m_shapePage = false;
    int m_shapeWrap = 2, m_shapeWrapSide = 0;
    bool m_pendingPageBreak = false;
    QString m_docVar[2];
    int m_docVarPart = 0;
    TDocTabKind m_tabKind = dtLeft;
    TCellDef m_cellDef;
    char m_border = 0;
};

} // namespace

bool ReadRtfDocument(const QByteArray& rtf, TBerichtDokument& doc, QString* error)
{
    return TRtfDocParser(rtf, doc).Run(error);
}

bool LoadRtfDocument(const QString& fileName, TBerichtDokument& doc, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName);
        return false;
    }
    if (file.size() > RtfMaxSize) {
        if (error)
            *error = QStringLiteral("Die RTF-Datei ist zu groß.");
        return false;
    }
    return ReadRtfDocument(file.readAll(), doc, error);
}
