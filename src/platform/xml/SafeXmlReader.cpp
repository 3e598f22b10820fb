#include "platform/xml/SafeXmlReader.h"

#include "platform/os/Errors.h"
#include "platform/xml/XmlEntityGuard.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

QString FromX(const xmlChar* text) { return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString(); }

bool NameMatches(xmlNodePtr node, const QString& name)
{
    return node->type == XML_ELEMENT_NODE && (name.isEmpty() || FromX(node->name) == name);
}

xmlNodePtr NextElement(xmlNodePtr node, const QString& name)
{
    for (; node; node = node->next)
        if (NameMatches(node, name))
            return node;
    return nullptr;
}

// XML_PARSE_NOENT, DTDLOAD, DTDATTR, DTDVALID, XINCLUDE and HUGE stay off on purpose.
constexpr int SafeOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

bool DeclaresEntities(xmlDocPtr doc)
{
    const xmlDtdPtr dtd = doc->intSubset;
    return dtd && (dtd->entities || dtd->pentities);
}

QString MB(qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 0); }

// The user's words for the library's common reasons; the library's own text otherwise.
QString GermanReason(int code, const QString& message)
{
    switch (code) {
    case XML_ERR_DOCUMENT_EMPTY: return QStringLiteral("Die Datei ist leer");
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT: return QStringLiteral("Nach dem Wurzelelement folgt weiterer Inhalt");
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_GT_REQUIRED: return QStringLiteral("Die Datei ist unvollständig (abgeschnitten), ein Element ist nicht geschlossen");
    case XML_ERR_TAG_NAME_MISMATCH: return QStringLiteral("Start- und Ende-Tag eines Elements passen nicht zusammen");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return QStringLiteral("Die Datei enthält Zeichen, die nicht zu ihrer Zeichenkodierung passen");
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
    case XML_ERR_ENTITY_LOOP:
    case XML_ERR_ENTITY_BOUNDARY:
    case XML_ERR_ENTITY_PROCESSING:
    case XML_ERR_EXT_ENTITY_STANDALONE:
        return QStringLiteral("Die Datei verwendet eine Entität, solche Verweise werden nicht gelesen");
    default:
        return message.isEmpty() ? QString() : QStringLiteral("Die Datei ist kein gültiges XML-Dokument (%1)").arg(message);
    }
}

}  // namespace

xmlDocPtr ParseXmlSafely(const QByteArray& bytes, QString& reason, int& line, int* column)
{
    if (column)
        *column = 0;
    TXmlErrorScope errors;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        reason = QStringLiteral("Der XML-Leser kann nicht gestartet werden");
        line = 0;
        return nullptr;
    }
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, nullptr, SafeOptions);
    const bool wellFormed = ctxt->wellFormed;
    QString ctxtMessage = FromX(reinterpret_cast<const xmlChar*>(ctxt->lastError.message)).trimmed();
    const int ctxtLine = ctxt->lastError.line;
    const int ctxtCode = ctxt->lastError.code;
    const int ctxtColumn = ctxt->lastError.int2;
    xmlFreeParserCtxt(ctxt);
    if (doc && wellFormed) {
        if (!DeclaresEntities(doc))
            return doc;
        reason = QStringLiteral("Die Datei deklariert Entitäten; solche XML-Dateien werden nicht gelesen");
        line = -1;  // the document type keeps no line
        xmlFreeDoc(doc);
        return nullptr;
    }
    if (doc)
        xmlFreeDoc(doc);
    reason = errors.HasError() ? GermanReason(errors.Code(), errors.Message()) : GermanReason(ctxtCode, ctxtMessage);
    line = errors.HasError() ? errors.Line() : ctxtLine;
    if (column)
        *column = errors.HasError() ? errors.Column() : ctxtColumn;
    if (reason.isEmpty())
        reason = QStringLiteral("Die Datei ist kein XML-Dokument");
    return nullptr;
}

QString TXmlReadNode::Name() const { return m_node ? FromX(m_node->name) : QString(); }

QString TXmlReadNode::NamespaceUri() const { return m_node && m_node->ns ? FromX(m_node->ns->href) : QString(); }

int TXmlReadNode::Line() const { return m_node ? int(xmlGetLineNo(m_node)) : 0; }

QString TXmlReadNode::Text() const
{
    QString text;
    if (!m_node)
        return text;
    for (xmlNodePtr child = m_node->children; child; child = child->next)
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += FromX(child->content);
    return text;
}

bool TXmlReadNode::HasAttribute(const QString& name) const
{
    const QByteArray n = name.toUtf8();
    return m_node && xmlHasProp(m_node, reinterpret_cast<const xmlChar*>(n.constData()));
}

QString TXmlReadNode::Attribute(const QString& name) const
{
    if (!m_node)
        return QString();
    const QByteArray n = name.toUtf8();
    xmlChar* value = xmlGetProp(m_node, reinterpret_cast<const xmlChar*>(n.constData()));
    const QString text = FromX(value);
    xmlFree(value);
    return text;
}

QList<QPair<QString, QString>> TXmlReadNode::Attributes() const
{
    QList<QPair<QString, QString>> list;
    if (!m_node)
        return list;
    for (xmlAttrPtr attr = m_node->properties; attr; attr = attr->next) {
        xmlChar* value = xmlNodeListGetString(m_node->doc, attr->children, 1);
        list.append({FromX(attr->name), FromX(value)});
        xmlFree(value);
    }
    return list;
}

TXmlReadNode TXmlReadNode::FirstChild(const QString& name) const
{
    return TXmlReadNode(m_node ? NextElement(m_node->children, name) : nullptr);
}

TXmlReadNode TXmlReadNode::NextSibling(const QString& name) const
{
    return TXmlReadNode(m_node ? NextElement(m_node->next, name) : nullptr);
}

QList<TXmlReadNode> TXmlReadNode::Children(const QString& name) const
{
    QList<TXmlReadNode> list;
    for (TXmlReadNode child = FirstChild(name); !child.IsNull(); child = child.NextSibling(name))
        list.append(child);
    return list;
}

double TXmlReadNode::Number() const { return ParseXmlNumber(Text(), Name(), Line()); }

double TXmlReadNode::NumberAttribute(const QString& name) const
{
    return ParseXmlNumber(Attribute(name), Name() + QLatin1Char('/') + name, Line());
}

TSafeXmlDocument::TSafeXmlDocument() = default;

TSafeXmlDocument::~TSafeXmlDocument()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

TSafeXmlDocument::TSafeXmlDocument(TSafeXmlDocument&& other) noexcept : m_doc(other.m_doc) { other.m_doc = nullptr; }

TSafeXmlDocument& TSafeXmlDocument::operator=(TSafeXmlDocument&& other) noexcept
{
    std::swap(m_doc, other.m_doc);
    return *this;
}

TXmlReadNode TSafeXmlDocument::Root() const { return TXmlReadNode(m_doc ? xmlDocGetRootElement(m_doc) : nullptr); }

TSafeXmlDocument TSafeXmlDocument::ReadFile(const QString& fileName, qint64 maxBytes)
{
    const QString shown = QFileInfo(fileName).fileName();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2"), shown, file.errorString());
    if (file.size() > maxBytes)
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" ist größer als %2 MB und wird nicht gelesen."), shown,
                             MB(maxBytes));
    // As much as the file holds: the buffer is as large as the file, not the cap. A file that
    // grew since (or a device without a size) is read on in pieces to one byte beyond the cap,
    // which ReadBytes refuses.
    QByteArray bytes = file.read(file.size());
    while (bytes.size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return ReadBytes(bytes, shown, maxBytes);
}

TSafeXmlDocument TSafeXmlDocument::ReadBytes(const QByteArray& bytes, const QString& displayName, qint64 maxBytes)
{
    if (bytes.size() > maxBytes)
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" ist größer als %2 MB und wird nicht gelesen."),
                             displayName, MB(maxBytes));
    QString reason;
    int line = 0, column = 0;
    xmlDocPtr doc = ParseXmlSafely(bytes, reason, line, &column);
    if (!doc && line < 0)
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2."), displayName, reason);
    if (!doc && column > 0)
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2 (Zeile %3, Spalte %4)."),
                             displayName, reason, QString::number(line), QString::number(column));
    if (!doc)
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2 (Zeile %3)."), displayName,
                             reason, QString::number(line));
    return TSafeXmlDocument(doc);
}

double ParseXmlNumber(const QString& text, const QString& element, int line)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = int(t.size());
    auto digits = [&] {
        const int start = i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        return i - start;
    };
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int mantissa = digits();
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        mantissa += digits();
    }
    bool ok = mantissa > 0;
    if (ok && i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        ok = digits() > 0;
    }
    double value = 0;
    if (ok && i == n)
        value = t.toDouble(&ok);  // QString::toDouble reads the C locale's form
    else
        ok = false;
    if (!ok || !std::isfinite(value))
        EConvertError::ThrowFmt(QStringLiteral("Im Element \"%1\" (Zeile %2) steht keine gültige Zahl: \"%3\"."), element,
                                QString::number(line), text);
    return value;
}
