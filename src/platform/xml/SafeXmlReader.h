#pragma once
// Every XML file that comes from outside (other programs, the user, packets) is read here. The
// parser loads nothing: no network, no DTD, no XInclude, no external entity (the loader refuses
// them), no entity expansion (a document that declares entities is refused), no size beyond the
// cap and none of libxml2's limits lifted. Numbers are read with the point whatever the locale.

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

constexpr qint64 DefaultMaxXmlBytes = 64LL * 1024 * 1024;

class TXmlReadNode {
public:
    TXmlReadNode() = default;
    bool IsNull() const { return m_node == nullptr; }
    QString Name() const;  // the local name
    QString NamespaceUri() const;
    int Line() const;
    // The text and CDATA children joined; entity references contribute nothing.
    QString Text() const;
    bool HasAttribute(const QString& name) const;
    QString Attribute(const QString& name) const;
    // Every attribute in document order: local name and value.
    QList<QPair<QString, QString>> Attributes() const;
    // Child elements, all or those with the local name.
    TXmlReadNode FirstChild(const QString& name = QString()) const;
    TXmlReadNode NextSibling(const QString& name = QString()) const;
    QList<TXmlReadNode> Children(const QString& name = QString()) const;
    // The text as a number; raises EConvertError naming the element and its line.
    double Number() const;
    double NumberAttribute(const QString& name) const;

private:
    friend class TSafeXmlDocument;
    explicit TXmlReadNode(_xmlNode* node) : m_node(node) {}
    _xmlNode* m_node = nullptr;
};

class TSafeXmlDocument {
public:
    TSafeXmlDocument();
    ~TSafeXmlDocument();
    TSafeXmlDocument(TSafeXmlDocument&&) noexcept;
    TSafeXmlDocument& operator=(TSafeXmlDocument&&) noexcept;

    TXmlReadNode Root() const;
    _xmlDoc* Handle() const { return m_doc; }
    // Hands the document over to the caller, who frees it; this one is empty afterwards.
    _xmlDoc* Release()
    {
        _xmlDoc* doc = m_doc;
        m_doc = nullptr;
        return doc;
    }

    // Raise EFileError with a German message for a missing or unreadable file, a file above
    // maxBytes, one that is not well-formed and one that declares entities. displayName names
    // the source in the message.
    static TSafeXmlDocument ReadFile(const QString& fileName, qint64 maxBytes = DefaultMaxXmlBytes);
    static TSafeXmlDocument ReadBytes(const QByteArray& bytes, const QString& displayName,
                                      qint64 maxBytes = DefaultMaxXmlBytes);

private:
    explicit TSafeXmlDocument(_xmlDoc* doc) : m_doc(doc) {}
    _xmlDoc* m_doc = nullptr;
};

// A number as XML writes it: optional sign, digits with an optional point part, an optional
// exponent, blanks around it; no comma, no infinity. Raises EConvertError "Im Element "<element>"
// (Zeile <line>) steht keine gültige Zahl: "<text>"." otherwise.
double ParseXmlNumber(const QString& text, const QString& element, int line);

// The parse behind ReadBytes, for the validator: the document or nullptr with reason and line
// (-1 where the reason has no line) and, where the parser gives one, the column. The common
// reasons (a file cut short, tags that do not match, bad encoding, an entity refused, content
// after the root) read in German; others keep the library's text after a German sentence.
_xmlDoc* ParseXmlSafely(const QByteArray& bytes, QString& reason, int& line, int* column = nullptr);
