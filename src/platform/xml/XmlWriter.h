#pragma once
// Every XML file the program writes is built here as a document in memory. Elements are created
// in their namespace from the start, so the saved text never needs namespace declarations
// patched in afterwards. Numbers are formatted with the point whatever the user's decimal
// separator is: the writers never switch a program-wide setting for it.

#include <QByteArray>
#include <QString>

struct _xmlDoc;
struct _xmlNode;

class TXmlElement {
public:
    TXmlElement() = default;
    bool IsNull() const { return m_node == nullptr; }
    QString Name() const;
    QString NamespaceUri() const;

    // A new last child in this element's namespace.
    TXmlElement AddElement(const QString& name);
    // A new last child in the namespace uri; the namespace is declared on the child unless it is
    // in scope already (prefix empty: as the default namespace). uri empty: in no namespace,
    // for a parent with a prefixed namespace (no empty default namespace is declared).
    TXmlElement AddElementNS(const QString& uri, const QString& name, const QString& prefix = QString());
    // Declares a namespace on this element, for attributes and children that use it.
    void DeclareNamespace(const QString& uri, const QString& prefix);
    // Replaces the element's content by the text; markup characters are escaped on output.
    void SetText(const QString& text);
    QString Text() const;
    void SetAttribute(const QString& name, const QString& value);
    // An attribute in a namespace declared on this element or above (xsi:schemaLocation).
    void SetAttributeNS(const QString& uri, const QString& name, const QString& value);
    QString Attribute(const QString& name) const;
    int ChildElementCount() const;

private:
    friend class TXmlWriter;
    explicit TXmlElement(_xmlNode* node) : m_node(node) {}
    _xmlNode* m_node = nullptr;
};

struct TXmlSaveOptions {
    bool Bom = false;                 // UTF-8 byte-order mark before the declaration
    bool Crlf = false;                // CR LF line ends instead of LF
    int Indent = 2;                   // spaces per level; 0 writes without line breaks
    bool EncodingDeclaration = true;  // encoding="UTF-8" in the XML declaration
};

class TXmlWriter {
public:
    TXmlWriter();
    ~TXmlWriter();
    TXmlWriter(const TXmlWriter&) = delete;
    TXmlWriter& operator=(const TXmlWriter&) = delete;

    // The document element; a second call replaces the first. uri empty: no namespace.
    TXmlElement CreateRoot(const QString& name, const QString& uri = QString(), const QString& prefix = QString());
    TXmlElement Root() const;
    // Replaces the document by the file's, read as TSafeXmlDocument reads (EFileError for a file
    // that is missing or not well-formed). The indentation between elements is dropped, so that
    // the saved document is indented anew with the nodes added since.
    void LoadFile(const QString& fileName);

    QByteArray ToBytes(const TXmlSaveOptions& options = {}) const;
    // Through a temporary file in the target folder, so a failed save leaves the old file;
    // raises EFileError with a German message. Elements left out for figures not computed are
    // named once in the message pane.
    void SaveToFile(const QString& fileName, const TXmlSaveOptions& options = {}) const;

private:
    _xmlDoc* m_doc;
};

// value with exactly decimals places and the point as separator, whatever the locale says;
// minus zero is written as zero. A figure not computed gives no number: an element whose text
// holds one is left out of the saved document (SaveToFile says which figures, and why).
QString FormatFixed(double value, int decimals);
