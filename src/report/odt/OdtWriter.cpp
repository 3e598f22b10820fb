/*
 * Turns a report document into an OpenDocument text package: it builds the XML parts in memory,
 * zips them with the pictures and saves the result. One TOdtOut walks the body, then the header
 * and footer; on the way it registers automatic styles in a TAutoStyles and pictures in a shared
 * list. Styles have to stand before the text that uses them, yet are known only after the walk, so
 * the text is written apart and pasted in over a marker. The picture list is complete only after
 * both Content and Styles have run, so the manifest and the zip members are made after them.
 * Vector pictures get their bytes last, on the worker pool, just before the archive is filled.
 */
#include "report/odt/Odt.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>
#include <zip.h>

namespace {

// These URIs are what a reader compares; the prefixes are bound in Namespaces, except for the meta
// and manifest ones, which Meta and Manifest bind themselves.
const QString NsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString NsStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString NsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString NsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString NsFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString NsSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString NsDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString NsXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString NsMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
// The report's own namespace. Cell uses it to record an explicit border colour, which the standard
// attributes lose when no border is drawn.
const QString NsTrv = QStringLiteral("urn:trivelmoranda:report");
const QString NsManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// Lengths come in twips, 20 to the point: an A4 width of 11906 gives "595.3pt". Ten significant
// digits keep the twentieths exact and leave no trailing zeros.
QString Pt(int twips) { return QString::number(twips / 20.0, 'g', 10) + QStringLiteral("pt"); }
// Pads to six hex digits, so 255 becomes "#0000ff". Callers test for a negative value, which means
// no colour, before they come here.
QString Colour(int c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }
// ODF style names stand for display names with their blanks spelled "_20_".
QString StyleName(const QString& display)
{
    // "Heading 1" becomes "Heading_20_1". An empty name means "Standard", a style that Styles()
    // declares in every package, so the reference has a target.
    return display.isEmpty() ? QStringLiteral("Standard") : QString(display).replace(QLatin1Char(' '), QStringLiteral("_20_"));
}

// XML 1.0 forbids most control characters, even escaped: they are dropped.
QString XmlSafe(const QString& s)
{
    // Works on UTF-16 units. Surrogates lie above 0x20 and pass, so characters outside the basic
    // plane survive as their two halves; tab, line feed and carriage return are the control
    // characters kept.
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x9 || u == 0xA || u == 0xD))
            out += c;
    }
    return out;
}

// Must be called before the start element: Qt then puts the declarations on the next element
// written. The text fragments and the real roots bind the same prefixes here, which is what lets a
// fragment be pasted under another root.
void Namespaces(QXmlStreamWriter& w)
{
    w.writeNamespace(NsOffice, QStringLiteral("office"));
    w.writeNamespace(NsStyle, QStringLiteral("style"));
    w.writeNamespace(NsText, QStringLiteral("text"));
    w.writeNamespace(NsTable, QStringLiteral("table"));
    w.writeNamespace(NsFo, QStringLiteral("fo"));
    w.writeNamespace(NsSvg, QStringLiteral("svg"));
    w.writeNamespace(NsDraw, QStringLiteral("draw"));
    w.writeNamespace(NsXlink, QStringLiteral("xlink"));
    w.writeNamespace(NsTrv, QStringLiteral("trv"));
}

// One automatic style per distinct property set, named prefix + number.
class TAutoStyles {
public:
    // The prefix goes in front of each name: the body's styles are made with none ("P1"), those of
    // the header and footer with "M" ("MP1").
    explicit TAutoStyles(QString prefix) : m_prefix(std::move(prefix)) {}

    QString Paragraph(const TDocParagraph& p)
    {
        // The key must hold each property that the function below writes. One left out would make
        // two different paragraphs share the style of whichever came first.
        QString key = QStringLiteral("P|%1|%2|%3|%4|%5|%6").arg(StyleName(p.style)).arg(p.align).arg(p.spaceBefore)
                          .arg(p.spaceAfter).arg(p.pageBreakBefore).arg(p.keepNext)
                      + QStringLiteral("|%1|%2|%3").arg(p.leftIndent).arg(p.rightIndent).arg(p.firstIndent);
        for (const TDocTabStop& t : p.tabs)
            key += QStringLiteral("|%1:%2:%3").arg(t.pos).arg(t.kind).arg(t.decimal);
        // The paragraph is captured by value, because the function runs later, in Write(), and
        // must not depend on the caller's object.
        return add(key, QStringLiteral("P"), [p](QXmlStreamWriter& w) {
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
            w.writeAttribute(NsStyle, QStringLiteral("parent-style-name"), StyleName(p.style));
            w.writeStartElement(NsStyle, QStringLiteral("paragraph-properties"));
            // Indexed directly by the alignment value, so the order here must follow the
            // enumeration, and a new alignment needs an entry of its own.
            static const char* aligns[] = {"start", "center", "end", "justify"};
            w.writeAttribute(NsFo, QStringLiteral("text-align"), QLatin1String(aligns[p.align]));
            w.writeAttribute(NsFo, QStringLiteral("margin-top"), Pt(p.spaceBefore));
            w.writeAttribute(NsFo, QStringLiteral("margin-bottom"), Pt(p.spaceAfter));
            // Zero indents are left out; the two vertical margins are always written, so a zero
            // there overrides what the parent style says.
            if (p.leftIndent)
                w.writeAttribute(NsFo, QStringLiteral("margin-left"), Pt(p.leftIndent));
            if (p.rightIndent)
                w.writeAttribute(NsFo, QStringLiteral("margin-right"), Pt(p.rightIndent));
            if (p.firstIndent)
                w.writeAttribute(NsFo, QStringLiteral("text-indent"), Pt(p.firstIndent));
            if (p.pageBreakBefore)
                w.writeAttribute(NsFo, QStringLiteral("break-before"), QStringLiteral("page"));
            if (p.keepNext)
                w.writeAttribute(NsFo, QStringLiteral("keep-with-next"), QStringLiteral("always"));
            w.writeStartElement(NsStyle, QStringLiteral("tab-stops"));
            for (const TDocTabStop& t : p.tabs) {
                w.writeEmptyElement(NsStyle, QStringLiteral("tab-stop"));
                w.writeAttribute(NsStyle, QStringLiteral("position"), Pt(t.pos));
                // Indexed by the tab kind, with the same need to follow the enumeration's order.
                static const char* kinds[] = {"left", "right", "center", "char", "left"};
                w.writeAttribute(NsStyle, QStringLiteral("type"), QLatin1String(kinds[t.kind]));
                if (t.kind == dtDecimal)
                    w.writeAttribute(NsStyle, QStringLiteral("char"), QString(t.decimal));
                // ODF has no bar among its tab types, so the bar is carried by the leader text.
                if (t.kind == dtBar)
                    w.writeAttribute(NsStyle, QStringLiteral("leader-text"), QStringLiteral("|"));
            }
            w.writeEndElement();
            w.writeEndElement();
        });
    }

    // Empty for the default format: such text needs no span.
    QString Text(const TDocCharFormat& f)
    {
        // run() takes the empty name as the sign to write no span. A format differing in one
        // property gets a full style, font size included.
        if (f == TDocCharFormat())
            return {};
        const QString key = QStringLiteral("T|%1|%2|%3%4%5%6%7%8|%9").arg(f.font).arg(f.halfPoints).arg(f.bold).arg(f.italic)
                                .arg(f.underline).arg(f.strike).arg(f.sub).arg(f.super).arg(f.colour);
        return add(key, QStringLiteral("T"), [f](QXmlStreamWriter& w) {
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("text"));
            w.writeEmptyElement(NsStyle, QStringLiteral("text-properties"));
            if (!f.font.isEmpty())
                w.writeAttribute(NsStyle, QStringLiteral("font-name"), f.font);
            // Sizes are in half points: 21 gives "10.5pt".
            w.writeAttribute(NsFo, QStringLiteral("font-size"), QString::number(f.halfPoints / 2.0) + QStringLiteral("pt"));
            if (f.bold) w.writeAttribute(NsFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
            if (f.italic) w.writeAttribute(NsFo, QStringLiteral("font-style"), QStringLiteral("italic"));
            if (f.underline) w.writeAttribute(NsStyle, QStringLiteral("text-underline-style"), QStringLiteral("solid"));
            if (f.strike) w.writeAttribute(NsStyle, QStringLiteral("text-line-through-style"), QStringLiteral("solid"));
            if (f.sub) w.writeAttribute(NsStyle, QStringLiteral("text-position"), QStringLiteral("sub 58%"));
            if (f.super) w.writeAttribute(NsStyle, QStringLiteral("text-position"), QStringLiteral("super 58%"));
            if (f.colour >= 0) w.writeAttribute(NsFo, QStringLiteral("color"), Colour(f.colour));
        });
    }

    // The frame of a picture beside the text: anchored at its paragraph, placed on the page;
    // the text flows on the larger side ("dynamic"), on both ("parallel") or above and below.
    QString Graphic(TDocPicturePosition position)
    {
        return add(QStringLiteral("G|%1").arg(int(position)), QStringLiteral("fr"), [position](QXmlStreamWriter& w) {
            // The two page positions are measured from the page's content area, the others from
            // the paragraph. The anchor itself is written by run() and is the paragraph in both
            // cases.
            const bool page = position == ppSeiteKeinUmbruch || position == ppSeiteBeide;
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("graphic"));
            w.writeEmptyElement(NsStyle, QStringLiteral("graphic-properties"));
            w.writeAttribute(NsStyle, QStringLiteral("wrap"), position == ppAbsatzAuto         ? QStringLiteral("dynamic")
                                                              : position == ppSeiteKeinUmbruch ? QStringLiteral("none")
                                                                                               : QStringLiteral("parallel"));
            w.writeAttribute(NsStyle, QStringLiteral("horizontal-pos"), QStringLiteral("left"));
            w.writeAttribute(NsStyle, QStringLiteral("horizontal-rel"), page ? QStringLiteral("page-content") : QStringLiteral("paragraph"));
            w.writeAttribute(NsStyle, QStringLiteral("vertical-pos"), QStringLiteral("top"));
            w.writeAttribute(NsStyle, QStringLiteral("vertical-rel"), page ? QStringLiteral("page-content") : QStringLiteral("paragraph"));
        });
    }

    QString Table(const TDocTable& t)
    {
        // The table's width is the sum of its columns: 1000, 2000 and 1500 twips give 4500,
        // written as "225pt". Tables with other columns but the same sum and the same keepTogether
        // share one style, since the columns have styles of their own.
        int width = 0;
        for (int x : t.widths) width += x;
        return add(QStringLiteral("Tab|%1|%2").arg(width).arg(t.keepTogether), QStringLiteral("Tab"), [width, t](QXmlStreamWriter& w) {
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("table"));
            w.writeEmptyElement(NsStyle, QStringLiteral("table-properties"));
            w.writeAttribute(NsStyle, QStringLiteral("width"), Pt(width));
            w.writeAttribute(NsTable, QStringLiteral("align"), QStringLiteral("left"));
            if (t.keepTogether)
                w.writeAttribute(NsStyle, QStringLiteral("may-break-between-rows"), QStringLiteral("false"));
        });
    }

    QString Column(int width)
    {
        return add(QStringLiteral("Col|%1").arg(width), QStringLiteral("Col"), [width](QXmlStreamWriter& w) {
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("table-column"));
            w.writeEmptyElement(NsStyle, QStringLiteral("table-column-properties"));
            w.writeAttribute(NsStyle, QStringLiteral("column-width"), Pt(width));
        });
    }

    QString Cell(const TDocCell& c)
    {
        const TDocBorders& b = c.borders;
        // A colour of -1 and an explicit black draw the same line but have different keys, because
        // only the explicit one writes the attribute in the report's own namespace.
        const QString key = QStringLiteral("C|%1%2%3%4|%5|%6").arg(b.top).arg(b.bottom).arg(b.left).arg(b.right).arg(b.colour).arg(c.shading);
        return add(key, QStringLiteral("C"), [b, c](QXmlStreamWriter& w) {
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
            w.writeEmptyElement(NsStyle, QStringLiteral("table-cell-properties"));
            // Without a colour of its own a border is drawn black.
            const QString line = QStringLiteral("0.5pt solid ") + Colour(b.colour >= 0 ? b.colour : 0);
            const QString none = QStringLiteral("none");
            w.writeAttribute(NsFo, QStringLiteral("border-top"), b.top ? line : none);
            w.writeAttribute(NsFo, QStringLiteral("border-bottom"), b.bottom ? line : none);
            w.writeAttribute(NsFo, QStringLiteral("border-left"), b.left ? line : none);
            w.writeAttribute(NsFo, QStringLiteral("border-right"), b.right ? line : none);
            if (b.colour >= 0)
                w.writeAttribute(NsTrv, QStringLiteral("border-colour"), Colour(b.colour));
            w.writeAttribute(NsFo, QStringLiteral("background-color"), c.shading >= 0 ? Colour(c.shading) : QStringLiteral("transparent"));
            w.writeAttribute(NsFo, QStringLiteral("padding"), QStringLiteral("0.05cm"));
        });
    }

    // Call it only after the whole text has been walked, as a style registered later would be
    // missing. Each stored function runs while the start tag of its style is still open, so it
    // must write its attributes before any child element.
    void Write(QXmlStreamWriter& w) const
    {
        for (const auto& [name, body] : m_order) {
            w.writeStartElement(NsStyle, QStringLiteral("style"));
            w.writeAttribute(NsStyle, QStringLiteral("name"), name);
            body(w);
            w.writeEndElement();
        }
    }

private:
    // Returns the name already given to this key or makes a new one. The function is stored and
    // not run, so a style can be requested in the middle of an open element without disturbing the
    // text's writer. The counter is shared by all kinds: a first paragraph gets "P1", its bold
    // text "T2", the next different paragraph "P3", and a repeat of the first gets "P1" again.
    template <typename F>
    QString add(const QString& key, const QString& kind, F body)
    {
        const auto it = m_names.constFind(key);
        if (it != m_names.constEnd())
            return *it;
        const QString name = m_prefix + kind + QString::number(++m_count);
        m_names.insert(key, name);
        m_order.append({name, body});
        return name;
    }

    QString m_prefix;
    int m_count = 0;
    // Finds a name by its property key. The letters that begin each key keep the kinds apart in
    // this one table.
    QHash<QString, QString> m_names;
    // Holds the styles in the order of their first use, which a hash would not keep, so the same
    // document gives the same output.
    QList<std::pair<QString, std::function<void(QXmlStreamWriter&)>>> m_order;
};

// A member of the package's "Pictures" folder; a vector picture's bytes (its SVG or its PNG)
// are made only when the package is written.
struct TPictureOut {
    // The same path serves as the link in the text, the entry in the manifest and the member name
    // in the zip; the three have to agree.
    QString path;
    // Filled at once for a bitmap; empty for a vector picture until WriteOdt has rendered it.
    QByteArray data;
    QString mediaType;
    TDocVectorPicture vector;
    // Has a meaning only with a vector: true asks for its SVG, false for its PNG.
    bool svg = false;
};

// Writes the two large XML parts of one package. Use the same object for both, so that the picture
// numbers run on from the body to the header and footer and no path is used twice.
class TOdtOut {
public:
    TOdtOut(const TBerichtDokument& doc, QList<TPictureOut>* pictures) : m_doc(doc), m_pictures(pictures) {}

    // Walks the body first, which fills the style list, then writes the real document with the
    // styles and a marker, and last puts the body's XML in the marker's place.
    QByteArray Content()
    {
        TAutoStyles styles(QString{});
        QByteArray bodyXml;
        {
            QXmlStreamWriter w(&bodyXml);
            w.writeStartDocument();  // the declaration is dropped again; it carries the namespaces
            Namespaces(w);
            w.writeStartElement(NsOffice, QStringLiteral("x"));
            // Must be set before story(), since the functions below it ask m_styles for names. It
            // points at a local, so it holds only while this call runs.
            m_styles = &styles;
            story(w, m_doc.body);
            w.writeEndElement();
        }
        QByteArray out;
        QXmlStreamWriter w(&out);
        w.writeStartDocument();
        Namespaces(w);
        w.writeStartElement(NsOffice, QStringLiteral("document-content"));
        w.writeAttribute(NsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
        fontFaces(w);
        w.writeStartElement(NsOffice, QStringLiteral("automatic-styles"));
        styles.Write(w);
        w.writeEndElement();
        w.writeStartElement(NsOffice, QStringLiteral("body"));
        w.writeStartElement(NsOffice, QStringLiteral("text"));
        // Written as characters, so that the writer closes the start tag and the marker stands
        // between the tags, not in an empty element.
        w.writeCharacters(QStringLiteral("@BODY@"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
        // The body's elements go in place of the marker, so that they share the namespace
        // declarations of the root.
        const int at = int(out.lastIndexOf("@BODY@"));
        // The last occurrence is the marker even if a font name before it holds the same text. The
        // body goes in after the search, so its own words cannot be taken for the marker. 6 is the
        // marker's length in bytes.
        out.replace(at, 6, innerOf(bodyXml));
        return out;
    }

    // Works like Content, with two fragments: header and footer share one style list, written once
    // among the automatic styles.
    QByteArray Styles()
    {
        TAutoStyles styles(QStringLiteral("M"));
        m_styles = &styles;
        QByteArray headerXml, footerXml;
        // The header is walked first, so its pictures and styles get the lower numbers.
        for (auto [story_, target] : {std::pair{&m_doc.header, &headerXml}, std::pair{&m_doc.footer, &footerXml}}) {
            QXmlStreamWriter w(target);
            w.writeStartDocument();
            Namespaces(w);
            w.writeStartElement(NsOffice, QStringLiteral("x"));
            story(w, *story_);
            w.writeEndElement();
        }
        QByteArray out;
        QXmlStreamWriter w(&out);
        w.writeStartDocument();
        Namespaces(w);
        w.writeStartElement(NsOffice, QStringLiteral("document-styles"));
        w.writeAttribute(NsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
        fontFaces(w);
        w.writeStartElement(NsOffice, QStringLiteral("styles"));
        w.writeStartElement(NsStyle, QStringLiteral("default-style"));
        w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
        w.writeEmptyElement(NsStyle, QStringLiteral("text-properties"));
        w.writeAttribute(NsStyle, QStringLiteral("font-name"), m_doc.defaultFont);
        w.writeAttribute(NsFo, QStringLiteral("font-size"), QStringLiteral("9pt"));
        w.writeEndElement();
        // These three are declared even when no paragraph uses them: "Standard" is the parent of
        // all the others and the target for an empty style name, and paragraph() gives the
        // headings a special treatment.
        QStringList names{QStringLiteral("Standard"), QStringLiteral("Heading 1"), QStringLiteral("Heading 2")};
        for (const TDocStory* s : {&m_doc.body, &m_doc.header, &m_doc.footer})
            for (const TDocBlock& b : s->blocks)
                if (!b.isTable && !b.para.style.isEmpty() && !names.contains(b.para.style))
                    names.append(b.para.style);
        for (const QString& n : names) {
            w.writeStartElement(NsStyle, QStringLiteral("style"));
            w.writeAttribute(NsStyle, QStringLiteral("name"), StyleName(n));
            w.writeAttribute(NsStyle, QStringLiteral("display-name"), n);
            w.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
            // "Standard" is the root and must not name itself as its parent.
            if (n != QLatin1String("Standard"))
                w.writeAttribute(NsStyle, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
            const bool h1 = n == QLatin1String("Heading 1"), h2 = n == QLatin1String("Heading 2");
            if (h1 || h2) {
                w.writeAttribute(NsStyle, QStringLiteral("default-outline-level"), h1 ? QStringLiteral("1") : QStringLiteral("2"));
                w.writeEmptyElement(NsStyle, QStringLiteral("text-properties"));
                w.writeAttribute(NsFo, QStringLiteral("font-size"), h1 ? QStringLiteral("14pt") : QStringLiteral("11pt"));
                w.writeAttribute(NsFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
            }
            w.writeEndElement();
        }
        w.writeEndElement();  // styles
        w.writeStartElement(NsOffice, QStringLiteral("automatic-styles"));
        w.writeStartElement(NsStyle, QStringLiteral("page-layout"));
        // The master page below refers to this name; the two must stay equal.
        w.writeAttribute(NsStyle, QStringLiteral("name"), QStringLiteral("pm1"));
        w.writeEmptyElement(NsStyle, QStringLiteral("page-layout-properties"));
        const TDocPage& p = m_doc.page;
        w.writeAttribute(NsFo, QStringLiteral("page-width"), Pt(p.width));
        w.writeAttribute(NsFo, QStringLiteral("page-height"), Pt(p.height));
        w.writeAttribute(NsFo, QStringLiteral("margin-left"), Pt(p.left));
        w.writeAttribute(NsFo, QStringLiteral("margin-right"), Pt(p.right));
        w.writeAttribute(NsFo, QStringLiteral("margin-top"), Pt(p.top));
        w.writeAttribute(NsFo, QStringLiteral("margin-bottom"), Pt(p.bottom));
        w.writeEndElement();
        styles.Write(w);
        w.writeEndElement();
        w.writeStartElement(NsOffice, QStringLiteral("master-styles"));
        w.writeStartElement(NsStyle, QStringLiteral("master-page"));
        w.writeAttribute(NsStyle, QStringLiteral("name"), QStringLiteral("Standard"));
        w.writeAttribute(NsStyle, QStringLiteral("page-layout-name"), QStringLiteral("pm1"));
        w.writeStartElement(NsStyle, QStringLiteral("header"));
        w.writeCharacters(QStringLiteral("@HEADER@"));
        w.writeEndElement();
        w.writeStartElement(NsStyle, QStringLiteral("footer"));
        w.writeCharacters(QStringLiteral("@FOOTER@"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
        // The footer's marker stands after the header's: replaced first, the header's place holds.
        const int footerAt = int(out.lastIndexOf("@FOOTER@"));
        out.replace(footerAt, 8, innerOf(footerXml));
        // Searching backwards from the footer's place passes over the footer text just inserted,
        // so an "@HEADER@" in it is not found.
        const int headerAt = int(out.lastIndexOf("@HEADER@", footerAt));
        out.replace(headerAt, 8, innerOf(headerXml));
        return out;
    }

private:
    // Cuts out what lies between the tags of the temporary root, and so drops the XML declaration
    // and the namespace declarations with it. For an empty story there is no closing tag, the end
    // is -1 and therefore before the start, and the result is empty.
    static QByteArray innerOf(const QByteArray& xml)
    {
        const int open = int(xml.indexOf("<office:x"));
        const int start = int(xml.indexOf('>', open)) + 1;
        const int end = int(xml.lastIndexOf("</office:x>"));
        if (open < 0 || end < start)
            return {};  // an empty story closes its element at once
        return xml.mid(start, end - start);
    }

    // Declares the fonts that the text properties name: the default font first, then each further
    // one once, in the order met.
    void fontFaces(QXmlStreamWriter& w)
    {
        QStringList fonts{m_doc.defaultFont};
        // ForEachRun needs a non-const document; the function passed only reads the runs, so the
        // cast changes nothing in it.
        const_cast<TBerichtDokument&>(m_doc).ForEachRun([&fonts](TDocRun& r) {
            if (!r.fmt.font.isEmpty() && !fonts.contains(r.fmt.font))
                fonts.append(r.fmt.font);
        });
        w.writeStartElement(NsOffice, QStringLiteral("font-face-decls"));
        for (const QString& f : fonts) {
            w.writeEmptyElement(NsStyle, QStringLiteral("font-face"));
            w.writeAttribute(NsStyle, QStringLiteral("name"), f);
            w.writeAttribute(NsSvg, QStringLiteral("font-family"), f);
        }
        w.writeEndElement();
    }

    void text(QXmlStreamWriter& w, const QString& raw)
    {
        // Runs of blanks need text:s, or readers collapse them.
        const QString s = XmlSafe(raw);
        // Collects plain characters and is flushed before each element, so that text and elements
        // keep their order.
        QString pending;
        for (int i = 0; i < s.size(); ++i) {
            // A single blank between two other characters stays plain text. A blank at either end
            // of the run does not, because its neighbour in the next run is unknown here and
            // readers drop blanks at a paragraph's edge.
            if (s[i] != QLatin1Char(' ') || (i > 0 && s[i - 1] != QLatin1Char(' ') && i + 1 < s.size() && s[i + 1] != QLatin1Char(' '))) {
                if (s[i] == QLatin1Char('\t')) {
                    w.writeCharacters(pending);
                    pending.clear();
                    w.writeEmptyElement(NsText, QStringLiteral("tab"));
                } else if (s[i] == QLatin1Char('\n') || s[i] == QLatin1Char('\r')) {
                    w.writeCharacters(pending);
                    pending.clear();
                    w.writeEmptyElement(NsText, QStringLiteral("line-break"));
                } else {
                    pending += s[i];
                }
                continue;
            }
            // For "a  b" the blank at index 1 is followed by another, so n becomes 2: "a" is
            // flushed, a text:s with a count of 2 is written, and i moves to 2, from where the
            // loop goes on to "b".
            int n = 0;
            while (i + n < s.size() && s[i + n] == QLatin1Char(' ')) ++n;
            w.writeCharacters(pending);
            pending.clear();
            w.writeEmptyElement(NsText, QStringLiteral("s"));
            // Without the attribute the element stands for one blank.
            if (n > 1) w.writeAttribute(NsText, QStringLiteral("c"), QString::number(n));
            i += n - 1;
        }
        w.writeCharacters(pending);
    }

    void run(QXmlStreamWriter& w, const TDocRun& r)
    {
        const QString style = m_styles->Text(r.fmt);
        // Only text and fields are wrapped; tabs, breaks and pictures are written bare, whatever
        // their format.
        const bool span = !style.isEmpty() && (r.kind == rkText || r.kind == rkField);
        if (span) {
            w.writeStartElement(NsText, QStringLiteral("span"));
            w.writeAttribute(NsText, QStringLiteral("style-name"), style);
        }
        switch (r.kind) {
        case rkText: text(w, r.text); break;
        case rkTab: w.writeEmptyElement(NsText, QStringLiteral("tab")); break;
        case rkLineBreak: w.writeEmptyElement(NsText, QStringLiteral("line-break")); break;
        case rkField:
            if (r.field == dfPage) {
                w.writeStartElement(NsText, QStringLiteral("page-number"));
                w.writeAttribute(NsText, QStringLiteral("select-page"), QStringLiteral("current"));
            } else if (r.field == dfNumPages) {
                w.writeStartElement(NsText, QStringLiteral("page-count"));
            } else {
                // Any other field is a reference to the page of a bookmark. Its name passes
                // through XmlSafe just as paragraph() does for the bookmark itself, so the two
                // stay equal.
                w.writeStartElement(NsText, QStringLiteral("bookmark-ref"));
                w.writeAttribute(NsText, QStringLiteral("reference-format"), QStringLiteral("page"));
                w.writeAttribute(NsText, QStringLiteral("ref-name"), XmlSafe(r.fieldArg));
            }
            // The text is the value shown until a reader computes the field anew.
            w.writeCharacters(XmlSafe(r.text));
            w.writeEndElement();
            break;
        case rkPicture: {
            // Counts frames, not files: the SVG and the PNG of one picture share the number, as
            // "Pictures/3.svg" and "Pictures/3.png".
            ++m_frames;
            QStringList paths;
            if (r.IsVector()) {
                // The SVG, and the PNG for programs that show no SVG, as office programs write it.
                paths << QStringLiteral("Pictures/%1.svg").arg(m_frames) << QStringLiteral("Pictures/%1.png").arg(m_frames);
                // The bytes stay empty here; only path and type are needed for the text and the
                // manifest.
                m_pictures->append({paths[0], {}, QStringLiteral("image/svg+xml"), r.vector, true});
                m_pictures->append({paths[1], {}, QStringLiteral("image/png"), r.vector, false});
            } else {
                paths << QStringLiteral("Pictures/%1.%2").arg(m_frames).arg(r.jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
                m_pictures->append({paths[0], r.picture, r.jpeg ? QStringLiteral("image/jpeg") : QStringLiteral("image/png"), {}, false});
            }
            w.writeStartElement(NsDraw, QStringLiteral("frame"));
            w.writeAttribute(NsDraw, QStringLiteral("name"), QStringLiteral("Bild%1").arg(m_frames));
            // Only a picture placed beside the text needs a graphic style; one set as a character
            // moves with the line.
            if (r.picPosition != ppAlsZeichen) {
                w.writeAttribute(NsDraw, QStringLiteral("style-name"), m_styles->Graphic(r.picPosition));
                w.writeAttribute(NsText, QStringLiteral("anchor-type"), QStringLiteral("paragraph"));
            } else {
                w.writeAttribute(NsText, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
            }
            w.writeAttribute(NsSvg, QStringLiteral("width"), Pt(r.picWidth));
            w.writeAttribute(NsSvg, QStringLiteral("height"), Pt(r.picHeight));
            // Several images in one frame are alternatives for the same picture, and the order
            // gives the preference, so the SVG comes first.
            for (const QString& path : paths) {
                w.writeEmptyElement(NsDraw, QStringLiteral("image"));
                w.writeAttribute(NsXlink, QStringLiteral("href"), path);
                w.writeAttribute(NsXlink, QStringLiteral("type"), QStringLiteral("simple"));
                w.writeAttribute(NsXlink, QStringLiteral("show"), QStringLiteral("embed"));
                w.writeAttribute(NsXlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
            }
            w.writeEndElement();
            break;
        }
        }
        if (span)
            w.writeEndElement();
    }

    void paragraph(QXmlStreamWriter& w, const TDocParagraph& p)
    {
        // Compares with the names as displayed, not with the encoded form that StyleName makes.
        const bool h1 = p.style == QLatin1String("Heading 1"), h2 = p.style == QLatin1String("Heading 2");
        w.writeStartElement(NsText, h1 || h2 ? QStringLiteral("h") : QStringLiteral("p"));
        // Every paragraph gets an automatic style, even one with default values; its parent is the
        // named style. The attributes have to be complete before the bookmarks open child
        // elements.
        w.writeAttribute(NsText, QStringLiteral("style-name"), m_styles->Paragraph(p));
        if (h1 || h2)
            w.writeAttribute(NsText, QStringLiteral("outline-level"), h1 ? QStringLiteral("1") : QStringLiteral("2"));
        // Bookmarks stand at the start of the paragraph, so a reference gives the page on which it
        // begins.
        for (const QString& b : p.bookmarks) {
            w.writeEmptyElement(NsText, QStringLiteral("bookmark"));
            w.writeAttribute(NsText, QStringLiteral("name"), XmlSafe(b));
        }
        for (const TDocRun& r : p.runs)
            run(w, r);
        w.writeEndElement();
    }

    void table(QXmlStreamWriter& w, const TDocTable& t)
    {
        w.writeStartElement(NsTable, QStringLiteral("table"));
        w.writeAttribute(NsTable, QStringLiteral("name"), XmlSafe(t.name));
        w.writeAttribute(NsTable, QStringLiteral("style-name"), m_styles->Table(t));
        // One column element for each width, before the rows as ODF demands; columns of equal
        // width share a style.
        for (int width : t.widths) {
            w.writeEmptyElement(NsTable, QStringLiteral("table-column"));
            w.writeAttribute(NsTable, QStringLiteral("style-name"), m_styles->Column(width));
        }
        for (const auto& row : t.rows) {
            w.writeStartElement(NsTable, QStringLiteral("table-row"));
            for (const TDocCell& c : row) {
                // A cell hidden under a span still needs its element, or the cells after it would
                // move to the left in the grid.
                if (c.Hidden()) {
                    w.writeEmptyElement(NsTable, QStringLiteral("covered-table-cell"));
                    continue;
                }
                w.writeStartElement(NsTable, QStringLiteral("table-cell"));
                w.writeAttribute(NsTable, QStringLiteral("style-name"), m_styles->Cell(c));
                if (c.colSpan > 1)
                    w.writeAttribute(NsTable, QStringLiteral("number-columns-spanned"), QString::number(c.colSpan));
                if (c.rowSpan > 1)
                    w.writeAttribute(NsTable, QStringLiteral("number-rows-spanned"), QString::number(c.rowSpan));
                w.writeAttribute(NsOffice, QStringLiteral("value-type"), QStringLiteral("string"));
                // Cells use the same paragraph() as the story, so their styles, pictures and
                // bookmarks join the same lists.
                for (const TDocParagraph& p : c.paras)
                    paragraph(w, p);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    void story(QXmlStreamWriter& w, const TDocStory& s)
    {
        for (const TDocBlock& b : s.blocks) {
            if (b.isTable)
                table(w, b.table);
            else
                paragraph(w, b.para);
        }
    }

    // Held by reference: the document must outlive this object.
    const TBerichtDokument& m_doc;
    // Belongs to the caller; run() appends to it, and the caller reads it after the walk.
    QList<TPictureOut>* m_pictures;
    // Never reset between Content and Styles, which keeps the picture paths of one package
    // distinct.
    int m_frames = 0;
    TAutoStyles* m_styles = nullptr;
};

// Lists the members with their media types. It needs only paths and types, so it can run before
// the vector pictures are rendered, but not before the walk has found them all.
QByteArray Manifest(const QString& mediaType, const QList<TPictureOut>& pictures)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(NsManifest, QStringLiteral("manifest"));
    w.writeStartElement(NsManifest, QStringLiteral("manifest"));
    w.writeAttribute(NsManifest, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&w](const QString& path, const QString& type) {
        w.writeEmptyElement(NsManifest, QStringLiteral("file-entry"));
        w.writeAttribute(NsManifest, QStringLiteral("full-path"), path);
        w.writeAttribute(NsManifest, QStringLiteral("media-type"), type);
    };
    // The entry for the package itself carries the same type as the "mimetype" member. That member
    // and the manifest have no entries, as ODF leaves both out of the list.
    entry(QStringLiteral("/"), mediaType);
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("meta.xml"), QStringLiteral("text/xml"));
    for (const TPictureOut& p : pictures)
        entry(p.path, p.mediaType);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray Meta()
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(NsOffice, QStringLiteral("office"));
    w.writeNamespace(NsMeta, QStringLiteral("meta"));
    w.writeStartElement(NsOffice, QStringLiteral("document-meta"));
    w.writeAttribute(NsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(NsOffice, QStringLiteral("meta"));
    w.writeTextElement(NsMeta, QStringLiteral("generator"), QStringLiteral("Trivelmoranda"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace

// Gives the text part alone. The picture list is dropped, so the links in the XML name files that
// the caller does not receive.
QByteArray OdtContentXml(const TBerichtDokument& doc)
{
    QList<TPictureOut> pictures;
    return TOdtOut(doc, &pictures).Content();
}

// Numbers its pictures from 1 with a fresh object, whereas in a package they follow those of the
// body.
QByteArray OdtStylesXml(const TBerichtDokument& doc)
{
    QList<TPictureOut> pictures;
    return TOdtOut(doc, &pictures).Styles();
}

// Returns false and fills error, if given, when a step fails; the target is touched only at the
// very end, once the whole archive exists in memory.
bool WriteOdt(const TBerichtDokument& doc, const QString& fileName, bool template_, QString* error)
{
    auto fail = [error, &fileName] {
        if (error)
            *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName);
        return false;
    };
    QList<TPictureOut> pictures;
    TOdtOut out(doc, &pictures);
    // Both parts come before the manifest below, because each adds to the picture list.
    const QByteArray content = out.Content();
    const QByteArray styles = out.Styles();
    const QString mediaType = template_ ? QStringLiteral("application/vnd.oasis.opendocument.text-template")
                                        : QStringLiteral("application/vnd.oasis.opendocument.text");
    // "mimetype" must stay first: ODF wants it at the head of the archive, and the loop below
    // recognises it by index 0.
    QList<std::pair<QString, QByteArray>> members{
        {QStringLiteral("mimetype"), mediaType.toLatin1()},
        {QStringLiteral("META-INF/manifest.xml"), Manifest(mediaType, pictures)},
        {QStringLiteral("meta.xml"), Meta()},
        {QStringLiteral("styles.xml"), styles},
        {QStringLiteral("content.xml"), content},
    };
    // The vector pictures' SVGs and PNGs on all cores.
    TPictureOut* const made = pictures.data();
    try {
        // Calling data() beforehand detaches the list on this thread; the workers then use the
        // plain pointer, and each writes only to the element of its own index. The list must not
        // grow while they run.
        ForEachOnWorkerPool(std::size_t(pictures.size()), [made](std::size_t i) {
            TPictureOut& p = made[i];
            // Bitmaps have no vector and keep the bytes they got in run().
            if (!p.vector.IsNull())
                p.data = p.svg ? p.vector.Svg() : p.vector.Png();
        });
    } catch (const std::exception&) {
        return fail();
    }
    for (const TPictureOut& p : pictures)
        members.append({p.path, p.data});

    // The archive is made in memory and written through QSaveFile: a failed save leaves the
    // previous file.
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer)
        return fail();
    // On success the archive takes over the buffer source; on failure it still belongs to this
    // function and is freed here.
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!zip) {
        zip_source_free(buffer);
        return fail();
    }
    // Takes a second reference, since closing or discarding the archive drops its own and the
    // finished bytes are still to be read from the buffer. Each way out from here on has to free
    // it once.
    zip_source_keep(buffer);
    for (int i = 0; i < members.size(); ++i) {
        const QByteArray name = members[i].first.toUtf8();
        const QByteArray& data = members[i].second;
        // The last argument 0 means that libzip neither copies nor frees the bytes. It reads them
        // in zip_close, so members must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = src ? zip_file_add(zip, name.constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was added belongs to the archive; one that was refused has to be freed
            // here.
            if (src) zip_source_free(src);
            zip_discard(zip);
            zip_source_free(buffer);
            return fail();
        }
        // "mimetype" is stored so that its text stands at a fixed place of the file; so are the
        // PNG and JPEG pictures, compressed already. The XML goes at the fastest level, which
        // a long report's text needs (it takes most of the saving otherwise).
        const bool stored = i == 0 || name.endsWith(".png") || name.endsWith(".jpg") || name.endsWith(".jpeg");
        zip_set_file_compression(zip, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 1);
    }
    // Compression and writing happen only here. Success frees the archive, whereas a failure
    // leaves it open and it has to be discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(buffer);
        return fail();
    }
    // Stays empty if the buffer cannot be opened, which the test before saving turns into a
    // failure.
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        // The size is found by seeking to the end; the second seek goes back so that the read
        // starts at the first byte.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        bytes.resize(qsizetype(size));
        zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    QSaveFile file(fileName);
    // The order matters: nothing is opened for an empty archive, and commit(), which puts the new
    // file in place of the old one, is reached only after a complete write.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail();
    return true;
}
