#include "report/odt/Odt.h"

#include <QFile>
#include <QHash>
#include <cmath>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <zip.h>

namespace {

constexpr qint64 MaxMemberSize = 64 * 1024 * 1024;

const char* const NsStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const char* const NsText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const char* const NsTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char* const NsFo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
const char* const NsSvg = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
const char* const NsDraw = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
const char* const NsXlink = "http://www.w3.org/1999/xlink";
const char* const NsOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char* const NsTrv = "urn:trivelmoranda:report";

bool Is(const xmlNode* n, const char* ns, const char* name)
{
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href && xmlStrcmp(n->ns->href, BAD_CAST ns) == 0
           && xmlStrcmp(n->name, BAD_CAST name) == 0;
}

QString Attr(const xmlNode* n, const char* ns, const char* name)
{
    xmlChar* v = xmlGetNsProp(n, BAD_CAST name, BAD_CAST ns);
    if (!v)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

bool HasAttr(const xmlNode* n, const char* ns, const char* name) { return xmlHasNsProp(n, BAD_CAST name, BAD_CAST ns) != nullptr; }

// A length in twips: pt, cm, mm, in.
int Twips(const QString& text)
{
    QString s = text.trimmed();
    double factor = 20.0;
    if (s.endsWith(QLatin1String("pt"))) factor = 20.0;
    else if (s.endsWith(QLatin1String("cm"))) factor = 1440.0 / 2.54;
    else if (s.endsWith(QLatin1String("mm"))) factor = 144.0 / 2.54;
    else if (s.endsWith(QLatin1String("in"))) factor = 1440.0;
    else return 0;
    s.chop(2);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? int(std::lround(std::clamp(v * factor, -1e8, 1e8))) : 0;
}

int ColourOf(const QString& text)
{
    const int at = int(text.indexOf(QLatin1Char('#')));
    if (at < 0)
        return -1;
    bool ok = false;
    const int v = text.mid(at + 1, 6).toInt(&ok, 16);
    return ok ? v : -1;
}

QString DisplayName(const QString& styleName) { return QString(styleName).replace(QStringLiteral("_20_"), QStringLiteral(" ")); }

struct TStyleInfo {
    QString family, parent;
    TDocParagraph para;   // paragraph properties (no runs)
    TDocCharFormat fmt;
    bool hasText = false;
    TDocBorders borders;
    int shading = -1;
    int columnWidth = 0;
    bool keep = false;
    QString wrap, verticalRel;  // of a picture's frame
};

using TDocPtr = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

class TOdtParser {
public:
    TOdtParser(TBerichtDokument& doc, std::function<QByteArray(const QString&)> picture)
        : m_doc(doc), m_picture(std::move(picture))
    {
    }

    bool Parse(const QByteArray& content, const QByteArray& styles, QString* error)
    {
        m_doc.Clear();
        TDocPtr stylesDoc(nullptr, xmlFreeDoc), contentDoc(nullptr, xmlFreeDoc);
        if (!styles.isEmpty()) {
            stylesDoc.reset(parse(styles, error));
            if (!stylesDoc)
                return false;
        }
        contentDoc.reset(parse(content, error));
        if (!contentDoc)
            return false;
        // The styles part: default font, page, named styles; then its header and footer with
        // its own automatic styles.
        if (stylesDoc) {
            const xmlNode* root = xmlDocGetRootElement(stylesDoc.get());
            for (const xmlNode* part = root ? root->children : nullptr; part; part = part->next) {
                if (Is(part, NsOffice, "styles") || Is(part, NsOffice, "automatic-styles"))
                    readStyles(part);
            }
            for (const xmlNode* part = root ? root->children : nullptr; part; part = part->next) {
                if (!Is(part, NsOffice, "master-styles"))
                    continue;
                for (const xmlNode* mp = part->children; mp; mp = mp->next) {
                    if (!Is(mp, NsStyle, "master-page"))
                        continue;
                    for (const xmlNode* hf = mp->children; hf; hf = hf->next) {
                        if (Is(hf, NsStyle, "header"))
                            readStory(hf, m_doc.header);
                        else if (Is(hf, NsStyle, "footer"))
                            readStory(hf, m_doc.footer);
                    }
                    break;  // the first master page is the document's
                }
            }
        }
        const xmlNode* root = xmlDocGetRootElement(contentDoc.get());
        bool hasText = false;
        for (const xmlNode* part = root ? root->children : nullptr; part; part = part->next) {
            if (Is(part, NsOffice, "automatic-styles"))
                readStyles(part);
            if (!Is(part, NsOffice, "body"))
                continue;
            for (const xmlNode* t = part->children; t; t = t->next)
                if (Is(t, NsOffice, "text")) {
                    readStory(t, m_doc.body);
                    hasText = true;
                }
        }
        if (!hasText) {
            m_doc.Clear();
            if (error)
                *error = QStringLiteral("Das Dokument enthält keinen Text.");
            return false;
        }
        NormaliseDocument(m_doc);
        m_doc.GotoDocEnd();
        return true;
    }

private:
    static xmlDoc* parse(const QByteArray& xml, QString* error)
    {
        // No network, no DTD, no entity substitution: nothing outside the bytes is read.
        xmlDoc* d = xmlReadMemory(xml.constData(), int(std::min<qsizetype>(xml.size(), MaxMemberSize)), "content.xml",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (d && d->intSubset) {
            xmlFreeDoc(d);
            if (error)
                *error = QStringLiteral("Das Dokument enthält eine Dokumenttyp-Definition und wird nicht gelesen.");
            return nullptr;
        }
        if (!d && error)
            *error = QStringLiteral("Das Dokument ist kein gültiges XML.");
        return d;
    }

    void readStyles(const xmlNode* parent)
    {
        for (const xmlNode* n = parent->children; n; n = n->next) {
            if (Is(n, NsStyle, "default-style") && Attr(n, NsStyle, "family") == QLatin1String("paragraph")) {
                for (const xmlNode* p = n->children; p; p = p->next)
                    if (Is(p, NsStyle, "text-properties") && HasAttr(p, NsStyle, "font-name"))
                        m_doc.defaultFont = Attr(p, NsStyle, "font-name");
                continue;
            }
            if (Is(n, NsStyle, "page-layout")) {
                for (const xmlNode* p = n->children; p; p = p->next)
                    if (Is(p, NsStyle, "page-layout-properties")) {
                        TDocPage& pg = m_doc.page;
                        pg.width = Twips(Attr(p, NsFo, "page-width"));
                        pg.height = Twips(Attr(p, NsFo, "page-height"));
                        pg.left = Twips(Attr(p, NsFo, "margin-left"));
                        pg.right = Twips(Attr(p, NsFo, "margin-right"));
                        pg.top = Twips(Attr(p, NsFo, "margin-top"));
                        pg.bottom = Twips(Attr(p, NsFo, "margin-bottom"));
                    }
                continue;
            }
            if (!Is(n, NsStyle, "style"))
                continue;
            TStyleInfo s;
            s.family = Attr(n, NsStyle, "family");
            s.parent = Attr(n, NsStyle, "parent-style-name");
            for (const xmlNode* p = n->children; p; p = p->next) {
                if (Is(p, NsStyle, "paragraph-properties"))
                    paragraphProperties(p, s.para);
                else if (Is(p, NsStyle, "text-properties"))
                    textProperties(p, s);
                else if (Is(p, NsStyle, "table-cell-properties")) {
                    s.borders.top = Attr(p, NsFo, "border-top").contains(QLatin1String("solid"));
                    s.borders.bottom = Attr(p, NsFo, "border-bottom").contains(QLatin1String("solid"));
                    s.borders.left = Attr(p, NsFo, "border-left").contains(QLatin1String("solid"));
                    s.borders.right = Attr(p, NsFo, "border-right").contains(QLatin1String("solid"));
                    if (HasAttr(p, NsTrv, "border-colour"))
                        s.borders.colour = ColourOf(Attr(p, NsTrv, "border-colour"));
                    s.shading = ColourOf(Attr(p, NsFo, "background-color"));
                } else if (Is(p, NsStyle, "table-column-properties")) {
                    s.columnWidth = Twips(Attr(p, NsStyle, "column-width"));
                } else if (Is(p, NsStyle, "table-properties")) {
                    s.keep = Attr(p, NsStyle, "may-break-between-rows") == QLatin1String("false");
                } else if (Is(p, NsStyle, "graphic-properties")) {
                    s.wrap = Attr(p, NsStyle, "wrap");
                    s.verticalRel = Attr(p, NsStyle, "vertical-rel");
                }
            }
            m_styles.insert(Attr(n, NsStyle, "name"), s);
        }
    }

    static void paragraphProperties(const xmlNode* p, TDocParagraph& para)
    {
        const QString align = Attr(p, NsFo, "text-align");
        para.align = align == QLatin1String("center") ? daCenter
                     : (align == QLatin1String("end") || align == QLatin1String("right")) ? daRight
                     : align == QLatin1String("justify") ? daJustify : daLeft;
        para.spaceBefore = Twips(Attr(p, NsFo, "margin-top"));
        para.spaceAfter = Twips(Attr(p, NsFo, "margin-bottom"));
        para.leftIndent = Twips(Attr(p, NsFo, "margin-left"));
        para.rightIndent = Twips(Attr(p, NsFo, "margin-right"));
        para.firstIndent = Twips(Attr(p, NsFo, "text-indent"));
        para.pageBreakBefore = Attr(p, NsFo, "break-before") == QLatin1String("page");
        para.keepNext = Attr(p, NsFo, "keep-with-next") == QLatin1String("always");
        for (const xmlNode* ts = p->children; ts; ts = ts->next) {
            if (!Is(ts, NsStyle, "tab-stops"))
                continue;
            for (const xmlNode* t = ts->children; t; t = t->next) {
                if (!Is(t, NsStyle, "tab-stop"))
                    continue;
                TDocTabStop stop;
                stop.pos = Twips(Attr(t, NsStyle, "position"));
                const QString type = Attr(t, NsStyle, "type");
                stop.kind = type == QLatin1String("right") ? dtRight : type == QLatin1String("center") ? dtCenter
                            : type == QLatin1String("char") ? dtDecimal : dtLeft;
                if (stop.kind == dtLeft && Attr(t, NsStyle, "leader-text") == QLatin1String("|"))
                    stop.kind = dtBar;
                const QString ch = Attr(t, NsStyle, "char");
                if (!ch.isEmpty()) stop.decimal = ch[0];
                para.tabs.append(stop);
            }
        }
    }

    static void textProperties(const xmlNode* p, TStyleInfo& s)
    {
        s.hasText = true;
        TDocCharFormat& f = s.fmt;
        f.font = Attr(p, NsStyle, "font-name");
        const QString size = Attr(p, NsFo, "font-size");
        if (size.endsWith(QLatin1String("pt"))) {
            bool ok = false;
            const double pt = size.chopped(2).toDouble(&ok);
            if (ok && std::isfinite(pt)) f.halfPoints = std::clamp(int(std::lround(pt * 2)), 2, 3276);
        }
        f.bold = Attr(p, NsFo, "font-weight") == QLatin1String("bold");
        f.italic = Attr(p, NsFo, "font-style") == QLatin1String("italic");
        const QString ul = Attr(p, NsStyle, "text-underline-style");
        f.underline = !ul.isEmpty() && ul != QLatin1String("none");
        const QString lt = Attr(p, NsStyle, "text-line-through-style");
        f.strike = !lt.isEmpty() && lt != QLatin1String("none");
        const QString pos = Attr(p, NsStyle, "text-position");
        f.sub = pos.startsWith(QLatin1String("sub")) || pos.startsWith(QLatin1Char('-'));
        f.super = pos.startsWith(QLatin1String("super"));
        f.colour = ColourOf(Attr(p, NsFo, "color"));
    }

    void readStory(const xmlNode* parent, TDocStory& story)
    {
        story.blocks.clear();
        for (const xmlNode* n = parent->children; n; n = n->next) {
            if (Is(n, NsText, "p") || Is(n, NsText, "h")) {
                TDocBlock b;
                b.para = paragraph(n);
                story.blocks.append(b);
            } else if (Is(n, NsTable, "table")) {
                TDocBlock b;
                b.isTable = true;
                b.table = table(n);
                story.blocks.append(b);
            }
        }
        if (story.blocks.isEmpty())
            story.blocks.append(TDocBlock());
    }

    TDocParagraph paragraph(const xmlNode* n)
    {
        TDocParagraph p;
        const QString styleName = Attr(n, NsText, "style-name");
        const auto it = m_styles.constFind(styleName);
        if (it != m_styles.constEnd() && it->family == QLatin1String("paragraph") && !it->parent.isEmpty()) {
            p = it->para;
            p.style = DisplayName(it->parent);
        } else {
            p.style = DisplayName(styleName);
        }
        if (p.style == QLatin1String("Standard"))
            p.style.clear();
        if (Is(n, NsText, "h") && p.style.isEmpty())
            p.style = Attr(n, NsText, "outline-level") == QLatin1String("2") ? QStringLiteral("Heading 2") : QStringLiteral("Heading 1");
        inline_(n, p, TDocCharFormat(), 0);
        NormaliseRuns(p.runs);
        return p;
    }

    void inline_(const xmlNode* parent, TDocParagraph& p, const TDocCharFormat& fmt, int depth)
    {
        if (depth > 64)
            return;  // spans in spans this deep are no report of ours
        for (const xmlNode* n = parent->children; n; n = n->next) {
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                TDocRun r;
                r.text = QString::fromUtf8(reinterpret_cast<const char*>(n->content));
                r.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                r.fmt = fmt;
                p.runs.append(r);
            } else if (Is(n, NsText, "span")) {
                const auto it = m_styles.constFind(Attr(n, NsText, "style-name"));
                inline_(n, p, it != m_styles.constEnd() && it->hasText ? it->fmt : fmt, depth + 1);
            } else if (Is(n, NsText, "s")) {
                bool ok = false;
                const int c = Attr(n, NsText, "c").toInt(&ok);
                TDocRun r;
                r.text = QString(ok ? std::clamp(c, 1, 1000) : 1, QLatin1Char(' '));
                r.fmt = fmt;
                p.runs.append(r);
            } else if (Is(n, NsText, "tab")) {
                TDocRun r;
                r.kind = rkTab;
                p.runs.append(r);
            } else if (Is(n, NsText, "line-break")) {
                TDocRun r;
                r.kind = rkLineBreak;
                p.runs.append(r);
            } else if (Is(n, NsText, "bookmark") || Is(n, NsText, "bookmark-start")) {
                p.bookmarks.append(Attr(n, NsText, "name"));
            } else if (Is(n, NsText, "page-number") || Is(n, NsText, "page-count") || Is(n, NsText, "bookmark-ref")) {
                TDocRun r;
                r.kind = rkField;
                r.fmt = fmt;
                r.field = Is(n, NsText, "page-number") ? dfPage : Is(n, NsText, "page-count") ? dfNumPages : dfPageRef;
                if (r.field == dfPageRef)
                    r.fieldArg = Attr(n, NsText, "ref-name");
                xmlChar* t = xmlNodeGetContent(n);
                if (t) {
                    r.text = QString::fromUtf8(reinterpret_cast<const char*>(t));
                    xmlFree(t);
                }
                p.runs.append(r);
            } else if (Is(n, NsDraw, "frame")) {
                // A frame shows one picture: its images are the same picture in several formats
                // (an SVG with a PNG for programs without SVG); the first raster one is taken.
                for (const xmlNode* img = n->children; img; img = img->next) {
                    if (!Is(img, NsDraw, "image"))
                        continue;
                    // Only pictures inside the package are taken; a link outside it is never followed.
                    const QString href = Attr(img, NsXlink, "href");
                    if (href.contains(QLatin1String(":")) || href.startsWith(QLatin1Char('/')) || href.contains(QLatin1String("..")))
                        continue;
                    if (href.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
                        continue;
                    TDocRun r;
                    r.kind = rkPicture;
                    r.picture = m_picture ? m_picture(href) : QByteArray();
                    r.jpeg = href.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) || href.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
                    r.picWidth = Twips(Attr(n, NsSvg, "width"));
                    r.picHeight = Twips(Attr(n, NsSvg, "height"));
                    r.picPosition = picturePosition(n);
                    if (!r.picture.isEmpty()) {
                        p.runs.append(r);
                        break;
                    }
                }
            } else if (n->type == XML_ELEMENT_NODE && !Is(n, NsText, "bookmark-end") && !Is(n, NsText, "soft-page-break")) {
                inline_(n, p, fmt, depth + 1);  // links and other wrappers: their text
            }
        }
    }

    // A frame in the line is a character; anchored elsewhere it stands on the page when its
    // anchor or its style places it there, and the text flows beside it unless it may not.
    TDocPicturePosition picturePosition(const xmlNode* frame) const
    {
        const QString anchor = Attr(frame, NsText, "anchor-type");
        if (anchor.isEmpty() || anchor == QLatin1String("as-char"))
            return ppAlsZeichen;
        const TStyleInfo s = m_styles.value(Attr(frame, NsDraw, "style-name"));
        const bool page = anchor == QLatin1String("page") || s.verticalRel.startsWith(QLatin1String("page"));
        const bool beside = s.wrap != QLatin1String("none") && s.wrap != QLatin1String("run-through");
        if (page)
            return beside ? ppSeiteBeide : ppSeiteKeinUmbruch;
        return s.wrap == QLatin1String("parallel") ? ppAbsatzBeide : ppAbsatzAuto;
    }

    TDocTable table(const xmlNode* n)
    {
        TDocTable t;
        t.name = Attr(n, NsTable, "name");
        t.keepTogether = m_styles.value(Attr(n, NsTable, "style-name")).keep;
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (Is(c, NsTable, "table-column")) {
                bool ok = false;
                const int repeat = std::clamp(Attr(c, NsTable, "number-columns-repeated").toInt(&ok), 1, 1024);
                for (int i = 0; i < (ok ? repeat : 1); ++i)
                    t.widths.append(m_styles.value(Attr(c, NsTable, "style-name")).columnWidth);
            } else if (Is(c, NsTable, "table-row")) {
                QList<TDocCell> row;
                for (const xmlNode* cell = c->children; cell; cell = cell->next) {
                    if (Is(cell, NsTable, "covered-table-cell")) {
                        TDocCell cc;
                        cc.covered = true;
                        row.append(cc);
                    } else if (Is(cell, NsTable, "table-cell")) {
                        TDocCell cc;
                        const TStyleInfo s = m_styles.value(Attr(cell, NsTable, "style-name"));
                        cc.borders = s.borders;
                        cc.shading = s.shading;
                        bool ok = false;
                        const int span = Attr(cell, NsTable, "number-columns-spanned").toInt(&ok);
                        cc.colSpan = ok ? std::clamp(span, 1, 1024) : 1;
                        const int rows = Attr(cell, NsTable, "number-rows-spanned").toInt(&ok);
                        cc.rowSpan = ok ? std::clamp(rows, 1, 100000) : 1;
                        cc.paras.clear();
                        for (const xmlNode* p = cell->children; p; p = p->next)
                            if (Is(p, NsText, "p") || Is(p, NsText, "h"))
                                cc.paras.append(paragraph(p));
                        if (cc.paras.isEmpty())
                            cc.paras.append(TDocParagraph());
                        row.append(cc);
                    }
                }
                t.rows.append(row);
            }
        }
        // The covered cells under a cell spanning rows are merged into the one above; the one
        // under the first column keeps the span of columns.
        for (int r = 0; r < t.rows.size(); ++r)
            for (int c = 0; c < t.rows[r].size(); ++c) {
                const TDocCell& a = t.rows[r][c];
                if (a.Hidden() || a.rowSpan < 2)
                    continue;
                for (int k = r + 1; k < r + a.rowSpan && k < t.rows.size(); ++k)
                    for (int x = c; x < c + a.colSpan && x < t.rows[k].size(); ++x) {
                        TDocCell& below = t.rows[k][x];
                        below.vcovered = true;
                        below.covered = x > c;
                        below.colSpan = x == c ? a.colSpan : 1;
                        below.paras = {TDocParagraph()};
                    }
            }
        SetRowSpans(t);
        return t;
    }

    TBerichtDokument& m_doc;
    std::function<QByteArray(const QString&)> m_picture;
    QHash<QString, TStyleInfo> m_styles;
};

QByteArray ReadMember(zip_t* zip, const char* name, bool* found)
{
    *found = false;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(MaxMemberSize))
        return {};
    zip_file_t* f = zip_fopen(zip, name, 0);
    if (!f)
        return {};
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got != zip_int64_t(st.size))
        return {};
    *found = true;
    return data;
}

bool ReadZip(zip_t* zip, TBerichtDokument& doc, QString* error)
{
    bool found = false;
    const QByteArray content = ReadMember(zip, "content.xml", &found);
    if (!found) {
        doc.Clear();
        if (error)
            *error = QStringLiteral("Das Dokument enthält keinen Inhalt (content.xml fehlt).");
        return false;
    }
    bool stylesFound = false;
    const QByteArray styles = ReadMember(zip, "styles.xml", &stylesFound);
    TOdtParser parser(doc, [zip](const QString& path) {
        bool ok = false;
        return ReadMember(zip, path.toUtf8().constData(), &ok);
    });
    return parser.Parse(content, styles, error);
}

} // namespace

bool ParseOdtXml(const QByteArray& contentXml, const QByteArray& stylesXml, TBerichtDokument& doc, QString* error)
{
    return TOdtParser(doc, {}).Parse(contentXml, stylesXml, error);
}

bool ReadOdtBytes(const QByteArray& bytes, TBerichtDokument& doc, QString* error)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zerr);
    zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY, &zerr) : nullptr;
    if (!zip) {
        if (src) zip_source_free(src);
        doc.Clear();
        if (error)
            *error = QStringLiteral("Die Datei ist kein OpenDocument-Text.");
        return false;
    }
    const bool ok = ReadZip(zip, doc, error);
    zip_discard(zip);
    return ok;
}

bool ReadOdt(const QString& fileName, TBerichtDokument& doc, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * MaxMemberSize) {
        doc.Clear();
        if (error)
            *error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName);
        return false;
    }
    return ReadOdtBytes(file.readAll(), doc, error);
}
