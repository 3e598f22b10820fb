#include "platform/xml/XmlWriter.h"

#include "platform/xml/SafeXmlReader.h"

#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <bit>
#include <cmath>
#include <cstdint>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

namespace {

QByteArray Utf8(const QString& text) { return text.toUtf8(); }
const xmlChar* X(const QByteArray& bytes) { return reinterpret_cast<const xmlChar*>(bytes.constData()); }
QString FromX(const xmlChar* text) { return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString(); }

// The namespace of uri in scope at node, or a new declaration on node.
xmlNsPtr NamespaceAt(xmlNodePtr node, const QString& uri, const QString& prefix)
{
    const QByteArray href = Utf8(uri);
    if (xmlNsPtr ns = xmlSearchNsByHref(node->doc, node, X(href))) {
        const QString found = FromX(ns->prefix);
        if (prefix.isEmpty() || found == prefix)
            return ns;
    }
    const QByteArray pre = Utf8(prefix);
    return xmlNewNs(node, X(href), prefix.isEmpty() ? nullptr : X(pre));
}

// A figure not computed in an element's text: the marker character and the figure's bits, which
// the element keeps in an attribute until the save leaves it out.
constexpr char16_t NotComputedMarker = u'\x1';
const xmlChar* const NotComputedAttribute = reinterpret_cast<const xmlChar*>("trv-nicht-berechnet");

// Unlinks every element marked as not computed; the figures they held, each once.
void DropNotComputed(xmlNodePtr node, QList<TFehlenderWert>& dropped)
{
    for (xmlNodePtr child = node ? node->children : nullptr; child;) {
        xmlNodePtr next = child->next;
        if (child->type == XML_ELEMENT_NODE) {
            if (xmlChar* bits = xmlGetProp(child, NotComputedAttribute)) {
                const double value = std::bit_cast<double>(QByteArray(reinterpret_cast<const char*>(bits)).toULongLong(nullptr, 16));
                xmlFree(bits);
                if (const auto missing = MissingFigure(value); missing && !dropped.contains(*missing))
                    dropped << *missing;
                TMissingFigures::Note(value);
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            } else {
                DropNotComputed(child, dropped);
            }
        }
        child = next;
    }
}

}  // namespace

QString TXmlElement::Name() const { return m_node ? FromX(m_node->name) : QString(); }

QString TXmlElement::NamespaceUri() const { return m_node && m_node->ns ? FromX(m_node->ns->href) : QString(); }

TXmlElement TXmlElement::AddElement(const QString& name)
{
    if (!m_node)
        EInternException::Throw(QStringLiteral("Interner Fehler! XML-Element ohne Knoten."));
    const QByteArray n = Utf8(name);
    return TXmlElement(xmlNewChild(m_node, m_node->ns, X(n), nullptr));
}

TXmlElement TXmlElement::AddElementNS(const QString& uri, const QString& name, const QString& prefix)
{
    if (!m_node)
        EInternException::Throw(QStringLiteral("Interner Fehler! XML-Element ohne Knoten."));
    const QByteArray n = Utf8(name);
    xmlNodePtr child = xmlNewChild(m_node, nullptr, X(n), nullptr);
    if (!uri.isEmpty())
        xmlSetNs(child, NamespaceAt(child, uri, prefix));
    else
        child->ns = nullptr;  // the library gives a child without namespace its parent's
    return TXmlElement(child);
}

void TXmlElement::DeclareNamespace(const QString& uri, const QString& prefix)
{
    if (!m_node)
        return;
    const QByteArray href = Utf8(uri), pre = Utf8(prefix);
    xmlNewNs(m_node, X(href), prefix.isEmpty() ? nullptr : X(pre));
}

void TXmlElement::SetText(const QString& text)
{
    if (!m_node)
        return;
    xmlNodeSetContent(m_node, nullptr);
    xmlUnsetProp(m_node, NotComputedAttribute);
    if (const qsizetype at = text.indexOf(QChar(NotComputedMarker)); at >= 0) {
        // A figure not computed: the element goes when the document is saved.
        QString bits = text.mid(at + 1);
        bits.truncate(16);
        const QByteArray b = Utf8(bits);
        xmlSetProp(m_node, NotComputedAttribute, X(b));
        return;
    }
    if (!text.isEmpty()) {
        const QByteArray t = Utf8(text);
        // A text node holds raw text: the serializer escapes it, so "&" stays "&".
        xmlAddChild(m_node, xmlNewDocTextLen(m_node->doc, X(t), int(t.size())));
    }
}

QString TXmlElement::Text() const
{
    if (!m_node)
        return QString();
    xmlChar* content = xmlNodeGetContent(m_node);
    const QString text = FromX(content);
    xmlFree(content);
    return text;
}

void TXmlElement::SetAttribute(const QString& name, const QString& value)
{
    if (!m_node)
        return;
    const QByteArray n = Utf8(name), v = Utf8(value);
    xmlSetProp(m_node, X(n), X(v));
}

void TXmlElement::SetAttributeNS(const QString& uri, const QString& name, const QString& value)
{
    if (!m_node)
        return;
    const QByteArray href = Utf8(uri), n = Utf8(name), v = Utf8(value);
    xmlNsPtr ns = xmlSearchNsByHref(m_node->doc, m_node, X(href));
    if (!ns)
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Der Namensraum \"%1\" ist nicht deklariert."), uri);
    xmlSetNsProp(m_node, ns, X(n), X(v));
}

QString TXmlElement::Attribute(const QString& name) const
{
    if (!m_node)
        return QString();
    const QByteArray n = Utf8(name);
    xmlChar* value = xmlGetProp(m_node, X(n));
    const QString text = FromX(value);
    xmlFree(value);
    return text;
}

int TXmlElement::ChildElementCount() const { return m_node ? int(xmlChildElementCount(m_node)) : 0; }

TXmlWriter::TXmlWriter() : m_doc(xmlNewDoc(BAD_CAST "1.0")) {}

TXmlWriter::~TXmlWriter() { xmlFreeDoc(m_doc); }

TXmlElement TXmlWriter::CreateRoot(const QString& name, const QString& uri, const QString& prefix)
{
    const QByteArray n = Utf8(name);
    xmlNodePtr root = xmlNewDocNode(m_doc, nullptr, X(n), nullptr);
    if (xmlNodePtr old = xmlDocSetRootElement(m_doc, root))
        xmlFreeNode(old);
    if (!uri.isEmpty())
        xmlSetNs(root, NamespaceAt(root, uri, prefix));
    return TXmlElement(root);
}

TXmlElement TXmlWriter::Root() const { return TXmlElement(xmlDocGetRootElement(m_doc)); }

namespace {

// Blank text beside element children is indentation, not content.
void DropIndentation(xmlNodePtr node)
{
    bool hasElements = false;
    for (xmlNodePtr c = node->children; c; c = c->next)
        hasElements = hasElements || c->type == XML_ELEMENT_NODE;
    xmlNodePtr c = node->children;
    while (c) {
        xmlNodePtr next = c->next;
        if (hasElements && c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            DropIndentation(c);
        }
        c = next;
    }
}

}  // namespace

void TXmlWriter::LoadFile(const QString& fileName)
{
    TSafeXmlDocument read = TSafeXmlDocument::ReadFile(fileName);
    xmlDocPtr doc = read.Release();
    if (xmlNodePtr root = xmlDocGetRootElement(doc))
        DropIndentation(root);
    xmlFreeDoc(m_doc);
    m_doc = doc;
}

QByteArray TXmlWriter::ToBytes(const TXmlSaveOptions& options) const
{
    QByteArray out;
    if (options.Bom)
        out += "\xEF\xBB\xBF";
    // The declaration is written here: libxml2 writes non-ASCII text as character references
    // whenever the declaration names no encoding.
    out += options.EncodingDeclaration ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "<?xml version=\"1.0\"?>\n";

    QList<TFehlenderWert> dropped;
    DropNotComputed(reinterpret_cast<xmlNodePtr>(m_doc), dropped);
    if (xmlDocGetRootElement(m_doc)) {
        const QByteArray indent(qBound(0, options.Indent, 8), ' ');
        const char* previousIndent = xmlTreeIndentString;  // per thread in libxml2
        xmlTreeIndentString = indent.constData();
        xmlBufferPtr buffer = xmlBufferCreate();
        int saveOptions = XML_SAVE_NO_DECL;
        if (options.Indent > 0)
            saveOptions |= XML_SAVE_FORMAT;
        xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", saveOptions);
        xmlSaveDoc(ctxt, m_doc);
        xmlSaveClose(ctxt);
        xmlTreeIndentString = previousIndent;
        out.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
        xmlBufferFree(buffer);
    }
    if (options.Indent <= 0 && !out.endsWith('\n'))
        out += '\n';
    if (options.Crlf)
        out.replace("\n", "\r\n");
    return out;
}

void TXmlWriter::SaveToFile(const QString& fileName, const TXmlSaveOptions& options) const
{
    QList<TFehlenderWert> dropped;
    DropNotComputed(reinterpret_cast<xmlNodePtr>(m_doc), dropped);
    if (!dropped.isEmpty()) {
        QStringList names;
        for (const TFehlenderWert& f : dropped)
            names << f.Text();
        MOut(QStringLiteral("Datei \"%1\": nicht berechnete Werte sind nicht enthalten: %2")
                 .arg(QFileInfo(fileName).fileName(), names.join(QStringLiteral("; "))),
             moWarning);
    }
    const QByteArray bytes = ToBytes(options);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                             QFileInfo(fileName).fileName(), file.errorString());
}

QString FormatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return QString(QChar(NotComputedMarker)) + QString::number(std::bit_cast<std::uint64_t>(value), 16);
    QString text = QString::number(value, 'f', qMax(0, decimals));
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (int i = 1; i < text.size() && allZero; ++i)
            allZero = text[i] == QLatin1Char('0') || text[i] == QLatin1Char('.');
        if (allZero)
            text.remove(0, 1);
    }
    return text;
}
