#include "exchange/CatalogueExchange.h"

#include "exchange/OldBuildUp.h"
#include "model/LayerText.h"
#include "model/datenmodul.h"
#include "platform/db/CsvStream.h"
#include "platform/db/Sqlite.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

const QString kRoot = QStringLiteral("CataloguePacket");
const QString kGUID = QStringLiteral("GUID");

[[noreturn]] void badPacket(const QString& fileName, const QString& reason)
{
    EFileError::ThrowFmt(S("Die Datei \"%1\" ist kein gültiger Katalog-Export: %2"), QDir::toNativeSeparators(fileName),
                         reason);
}

// An XML attribute name for a column name such as "Diffusion min." or "4108Valid".
QString attributeName(const QString& column, QSet<QString>& used)
{
    QString a;
    for (const QChar c : column)
        a += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('_') ? c : QLatin1Char('_');
    if (a.isEmpty() || a[0].isDigit())
        a.prepend(QLatin1Char('_'));
    const QString base = a;
    for (int n = 2; used.contains(a.toLower()); ++n)
        a = base + QLatin1Char('_') + QString::number(n);
    used.insert(a.toLower());
    return a;
}

QString valueText(const TFieldDef& def, const QVariant& v)
{
    switch (def.type) {
    case ftFloat: return FloatToStrNeutral(v.toDouble());
    case ftBoolean: return v.toBool() ? S("true") : S("false");
    case ftDate: return v.toDate().toString(Qt::ISODate);
    case ftTime: return v.toTime().toString(Qt::ISODateWithMs);
    case ftDateTime: return v.toDateTime().toString(Qt::ISODateWithMs);
    case ftBlob: return QString::fromLatin1(v.toByteArray().toBase64());
    default: return v.toString();
    }
}

bool valueFromText(const TFieldDef& def, const QString& text, QVariant& out)
{
    switch (def.type) {
    case ftFloat: {
        double d = 0;
        if (!TryStrToFloatNeutral(text, d))
            return false;
        out = d;
        return true;
    }
    case ftBoolean:
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            out = text == QLatin1String("true");
            return true;
        }
        return false;
    case ftDate: out = QDate::fromString(text, Qt::ISODate); return out.toDate().isValid();
    case ftTime: out = QTime::fromString(text, Qt::ISODateWithMs); return out.toTime().isValid();
    case ftDateTime: out = QDateTime::fromString(text, Qt::ISODateWithMs); return out.toDateTime().isValid();
    case ftBlob: {
        const auto r = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return false;
        out = *r;
        return true;
    }
    default:
        if (IsNumericType(def.type)) {
            bool ok = false;
            const qlonglong n = text.toLongLong(&ok);
            if (!ok)
                return false;
            out = def.type == ftLargeint ? QVariant(n) : QVariant(int(n));
            return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? true
                                                                                                : def.type == ftLargeint;
        }
        out = IsTextType(def.type) && def.size > 0 ? text.left(def.size) : text;
        return true;
    }
}

struct TColumns {
    TFieldDefs Defs;
    QStringList Attributes;
};

void writeFields(TXmlElement parent, const TFieldDefs& defs, QStringList& attributes)
{
    TXmlElement fields = parent.AddElement(S("Fields"));
    QSet<QString> used;
    for (const TFieldDef& d : defs) {
        if (d.calculated)
            continue;
        TXmlElement f = fields.AddElement(S("Field"));
        const QString attr = attributeName(d.name, used);
        f.SetAttribute(S("Name"), d.name);
        f.SetAttribute(S("Attr"), attr);
        f.SetAttribute(S("Def"), d.ToNotation());
        attributes.append(attr);
    }
}

using TValueText = QString (*)(const TFieldDef&, const QVariant&);
using TValueFromText = bool (*)(const TFieldDef&, const QString&, QVariant&);

// The row's stored columns as attributes of r, each value in the layout's format.
void writeRowAttributes(TXmlElement r, const TFieldDefs& defs, const QStringList& attributes, const TRowRef& row,
                        TValueText text = valueText)
{
    int a = 0;
    for (int i = 0; i < defs.Count(); ++i) {
        if (defs[i].calculated)
            continue;
        const QVariant v = row.Value(i);
        if (!v.isNull())
            r.SetAttribute(attributes[a], text(defs[i], v));
        ++a;
    }
}

void writeRow(TXmlElement parent, const TFieldDefs& defs, const QStringList& attributes, const TRowRef& row)
{
    writeRowAttributes(parent.AddElement(S("Row")), defs, attributes, row);
}

TColumns readFields(const TXmlReadNode& parent, const QString& fileName)
{
    TColumns c;
    const TXmlReadNode fields = parent.FirstChild(S("Fields"));
    if (fields.IsNull())
        badPacket(fileName, S("die Feldliste fehlt."));
    QSet<QString> names, attrs;
    for (const TXmlReadNode& f : fields.Children(S("Field"))) {
        if (c.Defs.Count() >= MaxPacketFields)
            badPacket(fileName, S("zu viele Felder."));
        TFieldDef def;
        try {
            def = ParseColumn(f.Attribute(S("Def")));
        } catch (const EBaseException&) {
            badPacket(fileName, S("das Feld \"%1\" (Zeile %2) ist ungültig.").arg(f.Attribute(S("Name"))).arg(f.Line()));
        }
        const QString attr = f.Attribute(S("Attr"));
        if (def.name.isEmpty() || attr.isEmpty() || names.contains(def.name.toLower()) || attrs.contains(attr))
            badPacket(fileName, S("das Feld \"%1\" (Zeile %2) ist ungültig.").arg(def.name).arg(f.Line()));
        def.calculated = false;
        names.insert(def.name.toLower());
        attrs.insert(attr);
        c.Defs.Add(def);
        c.Attributes.append(attr);
    }
    if (c.Defs.Count() == 0)
        badPacket(fileName, S("die Feldliste ist leer."));
    return c;
}

TImportValues readRowValues(const TXmlReadNode& row, const TColumns& c, const QString& fileName,
                            TValueFromText parse = valueFromText)
{
    TImportValues values;
    for (int i = 0; i < c.Defs.Count(); ++i) {
        if (!row.HasAttribute(c.Attributes[i]))
            continue;
        QVariant v;
        if (!parse(c.Defs[i], row.Attribute(c.Attributes[i]), v))
            badPacket(fileName, S("in Zeile %1 ist der Wert des Feldes \"%2\" ungültig.").arg(row.Line()).arg(c.Defs[i].name));
        values.append({c.Defs[i].name, v});
    }
    return values;
}

std::unique_ptr<TMemTable> tableOf(const TFieldDefs& defs)
{
    auto t = std::make_unique<TMemTable>(S("Import"));
    t->SetFields(defs);
    t->Open();
    return t;
}

void appendValues(TMemTable& t, const TImportValues& values)
{
    t.Append();
    for (const auto& [name, value] : values)
        if (TField* f = t.FindField(name))
            f->SetValue(value);
    t.Post();
}

QString keyText(const TMemTable& t, const QString& field)
{
    const TField* f = t.FindField(field);
    return f ? f->AsString() : QString();
}

// --- The data packet of the older installations -----------------------------------------------
//
// <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname=... fieldtype=... WIDTH=.../>...
// </FIELDS><PARAMS/></METADATA><ROWDATA><ROW attr="value" .../>...</ROWDATA></DATAPACKET>
// Detail rows travel as a field of the type "nested" named after the detail table; a row holds
// them in an element of that name.

const QString kDataPacket = QStringLiteral("DATAPACKET");

// The packet's type of a column: fieldtype, SUBTYPE (empty: none) and WIDTH (0: none).
struct TPacketType {
    QString Type;
    QString SubType;
    int Width = 0;
};

TPacketType packetTypeOf(const TFieldDef& d)
{
    switch (d.type) {
    case ftWideString: return {S("string.uni"), {}, 2 * std::max(d.size, 1)};
    case ftString: return {S("string"), {}, std::max(d.size, 1)};
    case ftGuid: return {S("string"), {}, 38};
    case ftWideMemo: return {S("bin.hex"), S("WideText"), 0};
    case ftMemo: return {S("bin.hex"), S("Text"), 0};
    case ftInteger: return {S("i4"), {}, 0};
    case ftSmallint: return {S("i2"), {}, 0};
    case ftLargeint: return {S("i8"), {}, 0};
    case ftFloat: return {S("r8"), {}, 0};
    case ftBoolean: return {S("boolean"), {}, 0};
    case ftDate: return {S("date"), {}, 0};
    case ftTime: return {S("time"), {}, 0};
    case ftDateTime: return {S("datetime"), {}, 0};
    case ftBlob: return {S("bin.hex"), S("Binary"), 0};
    }
    return {S("string.uni"), {}, 510};
}

// The column of a packet's field; false for a type this program does not know.
bool fieldOfPacketType(const QString& name, const TPacketType& t, TFieldDef& out)
{
    const QString type = t.Type.toLower();
    const QString sub = t.SubType.toLower();
    TFieldType ft;
    int size = 0;
    if (type == QLatin1String("string") || type == QLatin1String("string.uni")) {
        ft = ftWideString;
        size = type == QLatin1String("string.uni") ? t.Width / 2 : t.Width;
        size = std::clamp(size, 1, 32767);
    } else if (type == QLatin1String("bin.hex")) {
        ft = sub == QLatin1String("text") || sub == QLatin1String("widetext") || sub == QLatin1String("formatted")
                 ? ftWideMemo
                 : ftBlob;
    } else if (type == QLatin1String("i1") || type == QLatin1String("i2") || type == QLatin1String("ui1") ||
               type == QLatin1String("ui2") || type == QLatin1String("i4")) {
        ft = ftInteger;
    } else if (type == QLatin1String("i8") || type == QLatin1String("ui4")) {
        ft = ftLargeint;
    } else if (type == QLatin1String("r4") || type == QLatin1String("r8") || type == QLatin1String("r10") ||
               type == QLatin1String("fixed") || type == QLatin1String("fixedfmt")) {
        ft = ftFloat;
    } else if (type == QLatin1String("boolean")) {
        ft = ftBoolean;
    } else if (type == QLatin1String("date")) {
        ft = ftDate;
    } else if (type == QLatin1String("time")) {
        ft = ftTime;
    } else if (type == QLatin1String("datetime") || type == QLatin1String("sqldatetime")) {
        ft = ftDateTime;
    } else {
        return false;
    }
    out = TFieldDef::Of(name, ft, size);
    return true;
}

QString packetValueText(const TFieldDef& def, const QVariant& v)
{
    switch (def.type) {
    case ftBoolean: return v.toBool() ? S("TRUE") : S("FALSE");
    case ftDate: return v.toDate().toString(S("yyyyMMdd"));
    case ftTime: return v.toTime().toString(S("HH:mm:sszzz"));
    case ftDateTime: return v.toDateTime().toString(S("yyyyMMdd'T'HH:mm:sszzz"));
    default: return valueText(def, v);
    }
}

bool packetValueFromText(const TFieldDef& def, const QString& text, QVariant& out)
{
    switch (def.type) {
    case ftBoolean:
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            out = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            return true;
        }
        return false;
    case ftDate: out = QDate::fromString(text.left(8), S("yyyyMMdd")); return out.toDate().isValid();
    case ftTime: {
        QTime t = QTime::fromString(text, S("HH:mm:sszzz"));
        if (!t.isValid())
            t = QTime::fromString(text, S("HH:mm:ss"));
        out = t;
        return t.isValid();
    }
    case ftDateTime: {
        QDateTime t = QDateTime::fromString(text, S("yyyyMMdd'T'HH:mm:sszzz"));
        if (!t.isValid())
            t = QDateTime::fromString(text, S("yyyyMMdd'T'HH:mm:ss"));
        out = t;
        return t.isValid();
    }
    default: return valueFromText(def, text, out);
    }
}

TXmlElement writePacketFields(TXmlElement parent, const TFieldDefs& defs, QStringList& attributes)
{
    TXmlElement fields = parent.AddElement(S("FIELDS"));
    QSet<QString> used;
    for (const TFieldDef& d : defs) {
        if (d.calculated)
            continue;
        TXmlElement f = fields.AddElement(S("FIELD"));
        const QString attr = attributeName(d.name, used);
        if (attr != d.name)
            f.SetAttribute(S("fieldname"), d.name);
        f.SetAttribute(S("attrname"), attr);
        const TPacketType t = packetTypeOf(d);
        f.SetAttribute(S("fieldtype"), t.Type);
        if (!t.SubType.isEmpty())
            f.SetAttribute(S("SUBTYPE"), t.SubType);
        if (t.Width > 0)
            f.SetAttribute(S("WIDTH"), QString::number(t.Width));
        attributes.append(attr);
    }
    return fields;
}

// The columns of a packet's FIELDS; a nested field named nestedName gives the detail columns.
// Fields of a type this program does not know are left out and named in skipped.
TColumns readPacketFields(const TXmlReadNode& fields, const QString& fileName, const QString& nestedName,
                          TColumns* nested, QStringList& skipped)
{
    TColumns c;
    QSet<QString> names, attrs;
    for (const TXmlReadNode& f : fields.Children(S("FIELD"))) {
        if (c.Defs.Count() >= MaxPacketFields)
            badPacket(fileName, S("zu viele Felder."));
        const QString attr = f.Attribute(S("attrname"));
        const QString name = f.HasAttribute(S("fieldname")) ? f.Attribute(S("fieldname")) : attr;
        if (attr.isEmpty() || name.isEmpty() || names.contains(name.toLower()) || attrs.contains(attr))
            badPacket(fileName, S("das Feld \"%1\" (Zeile %2) ist ungültig.").arg(name).arg(f.Line()));
        names.insert(name.toLower());
        attrs.insert(attr);
        const QString type = f.Attribute(S("fieldtype"));
        if (type.compare(QLatin1String("nested"), Qt::CaseInsensitive) == 0) {
            if (nested && !nestedName.isEmpty() && name == nestedName) {
                const TXmlReadNode inner = f.FirstChild(S("FIELDS"));
                if (inner.IsNull())
                    badPacket(fileName, S("das Feld \"%1\" (Zeile %2) hat keine Feldliste.").arg(name).arg(f.Line()));
                QStringList innerSkipped;
                *nested = readPacketFields(inner, fileName, QString(), nullptr, innerSkipped);
            }
            continue;
        }
        TFieldDef def;
        if (!fieldOfPacketType(name, {type, f.Attribute(S("SUBTYPE")), f.Attribute(S("WIDTH")).toInt()}, def)) {
            skipped.append(name);
            continue;
        }
        c.Defs.Add(def);
        c.Attributes.append(attr);
    }
    if (c.Defs.Count() == 0)
        badPacket(fileName, S("die Feldliste ist leer."));
    return c;
}

TImportSource readDataPacket(const TXmlReadNode& root, const QString& fileName, const QString& detailsName)
{
    const TXmlReadNode fields = root.FirstChild(S("METADATA")).FirstChild(S("FIELDS"));
    if (fields.IsNull())
        badPacket(fileName, S("die Feldliste fehlt."));
    TImportSource src;
    src.FileName = fileName;
    src.FromXml = true;
    TColumns nested;
    const TColumns columns = readPacketFields(fields, fileName, detailsName, &nested, src.Unknown);
    src.HasDetails = nested.Defs.Count() > 0;
    src.Rows = tableOf(columns.Defs);
    const TXmlReadNode rows = root.FirstChild(S("ROWDATA"));
    if (rows.IsNull())
        badPacket(fileName, S("die Zeilen fehlen."));
    const QString nestedRow = S("ROW") + detailsName;
    int count = 0;
    for (const TXmlReadNode& n : rows.Children(S("ROW"))) {
        if (++count > MaxPacketRows)
            badPacket(fileName, S("zu viele Zeilen."));
        appendValues(*src.Rows, readRowValues(n, columns, fileName, packetValueFromText));
        src.Details.emplace_back();
        if (!src.HasDetails)
            continue;
        for (const TXmlReadNode& d : n.FirstChild(detailsName).Children()) {
            if (d.Name() != nestedRow && d.Name() != QLatin1String("ROW"))
                continue;
            if (++count > MaxPacketRows)
                badPacket(fileName, S("zu viele Zeilen."));
            src.Details.back().push_back(readRowValues(d, nested, fileName, packetValueFromText));
        }
    }
    src.Rows->First();
    return src;
}

} // namespace

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) &&
           !name.contains(QChar(0));
}

void WriteCataloguePacket(const TMemTable& table, const TMemTable* details, const QString& detailKey,
                          const QString& fileName)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(kRoot);
    root.SetAttribute(S("Version"), S("1"));
    root.SetAttribute(S("Table"), table.Name());
    const TFieldDefs& defs = table.Store().Fields();
    QStringList attrs;
    writeFields(root, defs, attrs);
    QHash<QString, QVector<TRowRef>> detailRows;
    QStringList detailAttrs;
    const TFieldDefs* detailDefs = details ? &details->Store().Fields() : nullptr;
    if (details) {
        TXmlElement d = root.AddElement(S("Details"));
        d.SetAttribute(S("Name"), details->Name());
        d.SetAttribute(S("Key"), detailKey);
        writeFields(d, *detailDefs, detailAttrs);
        const int key = detailDefs->IndexOf(detailKey);
        for (const TRowRef& r : details->Rows(rsAllRows))
            detailRows[r.AsString(key).toLower()].append(r);
    }
    TXmlElement rows = root.AddElement(S("Rows"));
    const int guid = defs.IndexOf(kGUID);
    for (const TRowRef& r : table.Rows(rsAllRows)) {
        writeRow(rows, defs, attrs, r);
        if (!details || guid < 0 || r.AsString(guid).isEmpty())
            continue;
        const auto it = detailRows.constFind(r.AsString(guid).toLower());
        if (it == detailRows.cend())
            continue;
        // The row just written gets its detail rows nested.
        TXmlElement nested = rows.AddElement(S("Details"));
        for (const TRowRef& d : *it)
            writeRow(nested, *detailDefs, detailAttrs, d);
    }
    writer.SaveToFile(fileName);
}

void WriteDataPacket(const TMemTable& table, const TMemTable* details, const QString& detailKey,
                     const QString& fileName)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(kDataPacket);
    root.SetAttribute(S("Version"), S("2.0"));
    TXmlElement meta = root.AddElement(S("METADATA"));
    const TFieldDefs& defs = table.Store().Fields();
    QStringList attrs;
    TXmlElement fields = writePacketFields(meta, defs, attrs);
    QHash<QString, QVector<TRowRef>> detailRows;
    QStringList detailAttrs;
    const TFieldDefs* detailDefs = details ? &details->Store().Fields() : nullptr;
    if (details) {
        // The detail table is a field of its own, with its field list inside.
        TXmlElement nested = fields.AddElement(S("FIELD"));
        nested.SetAttribute(S("attrname"), details->Name());
        nested.SetAttribute(S("fieldtype"), S("nested"));
        writePacketFields(nested, *detailDefs, detailAttrs);
        nested.AddElement(S("PARAMS"));
        const int key = detailDefs->IndexOf(detailKey);
        for (const TRowRef& r : details->Rows(rsAllRows))
            detailRows[r.AsString(key).toLower()].append(r);
    }
    meta.AddElement(S("PARAMS"));
    TXmlElement rows = root.AddElement(S("ROWDATA"));
    const int guid = defs.IndexOf(kGUID);
    const QString nestedRow = details ? S("ROW") + details->Name() : QString();
    for (const TRowRef& r : table.Rows(rsAllRows)) {
        TXmlElement row = rows.AddElement(S("ROW"));
        writeRowAttributes(row, defs, attrs, r, packetValueText);
        if (!details || guid < 0 || r.AsString(guid).isEmpty())
            continue;
        const auto it = detailRows.constFind(r.AsString(guid).toLower());
        if (it == detailRows.cend())
            continue;
        TXmlElement nested = row.AddElement(details->Name());
        for (const TRowRef& d : *it)
            writeRowAttributes(nested.AddElement(nestedRow), *detailDefs, detailAttrs, d, packetValueText);
    }
    writer.SaveToFile(fileName);
}

QStringList UnplacedFields(const TImportSource& source, const TMemTable& table)
{
    QStringList names = source.Unknown;
    if (source.Rows)
        for (const TFieldDef& d : source.Rows->Store().Fields())
            if (!table.FindField(d.name))
                names.append(d.name);
    return names;
}

QString UnplacedFieldsText(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted.append(QLatin1Char('"') + f + QLatin1Char('"'));
    return (fields.size() == 1 ? S("Das Feld %1 der Datei gibt es im Katalog nicht; seine Werte wurden nicht übernommen.")
                               : S("Die Felder %1 der Datei gibt es im Katalog nicht; ihre Werte wurden nicht übernommen."))
        .arg(quoted.join(S(", ")));
}

TImportSource ReadCataloguePacket(const QString& fileName, const QString& detailsName)
{
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(fileName);
    const TXmlReadNode root = doc.Root();
    if (!root.IsNull() && root.Name() == kDataPacket)
        return readDataPacket(root, fileName, detailsName);
    if (root.IsNull() || root.Name() != kRoot)
        badPacket(fileName, S("das Wurzelelement \"%1\" fehlt.").arg(kRoot));
    if (root.Attribute(S("Version")) != QLatin1String("1"))
        badPacket(fileName, S("die Version \"%1\" wird nicht unterstützt.").arg(root.Attribute(S("Version"))));
    TImportSource src;
    src.FileName = fileName;
    src.FromXml = true;
    const TColumns columns = readFields(root, fileName);
    src.Rows = tableOf(columns.Defs);
    TColumns detailColumns;
    const TXmlReadNode details = root.FirstChild(S("Details"));
    const bool withDetails = !details.IsNull() && !detailsName.isEmpty() && details.Attribute(S("Name")) == detailsName;
    if (withDetails) {
        detailColumns = readFields(details, fileName);
        src.HasDetails = true;
    }
    const TXmlReadNode rows = root.FirstChild(S("Rows"));
    if (rows.IsNull())
        badPacket(fileName, S("die Zeilen fehlen."));
    int count = 0;
    for (TXmlReadNode n = rows.FirstChild(); !n.IsNull(); n = n.NextSibling()) {
        if (n.Name() == QLatin1String("Row")) {
            if (++count > MaxPacketRows)
                badPacket(fileName, S("zu viele Zeilen."));
            appendValues(*src.Rows, readRowValues(n, columns, fileName));
            src.Details.emplace_back();
        } else if (n.Name() == QLatin1String("Details")) {
            if (src.Details.empty())
                badPacket(fileName, S("Detailzeilen in Zeile %1 gehören zu keinem Eintrag.").arg(n.Line()));
            if (!withDetails)
                continue;
            for (const TXmlReadNode& d : n.Children(S("Row"))) {
                if (++count > MaxPacketRows)
                    badPacket(fileName, S("zu viele Zeilen."));
                src.Details.back().push_back(readRowValues(d, detailColumns, fileName));
            }
        }
    }
    src.Rows->First();
    return src;
}

TImportSource ReadCatalogueCsv(const QString& fileName, const TMemTable& table)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"), QDir::toNativeSeparators(fileName),
                             f.errorString());
    if (f.size() > DefaultMaxXmlBytes)
        EFileError::ThrowFmt(S("Die Datei \"%1\" ist zu groß."), QDir::toNativeSeparators(fileName));
    const QByteArray bytes = f.readAll();
    TImportSource src;
    src.FileName = fileName;
    src.Rows = std::make_unique<TMemTable>(S("Import"));
    src.Rows->SetFields(table.Store().Fields());
    src.Rows->Open();
    try {
        LoadTableFromCsv(*src.Rows, bytes, CsvFormatProjectTables());
    } catch (const EBaseException& e) {
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"), QDir::toNativeSeparators(fileName),
                             e.Message());
    }
    if (src.Rows->RecordCount() > MaxPacketRows)
        EFileError::ThrowFmt(S("Die Datei \"%1\" hat zu viele Zeilen."), QDir::toNativeSeparators(fileName));
    src.Details.resize(std::size_t(src.Rows->RecordCount()));
    src.Rows->First();
    return src;
}

TImportSource ReadCatalogueFile(const QString& fileName, const QString& sqlTable, const TMemTable& table,
                                const QString& detailSqlTable, const TMemTable* details, const QString& detailKey)
{
    if (!QFileInfo(fileName).isFile())
        EFileError::ThrowFmt(S("Die Datei \"%1\" ist nicht vorhanden."), QDir::toNativeSeparators(fileName));
    TImportSource src;
    src.FileName = fileName;
    try {
        TSqliteDatabase db(fileName, TSqliteDatabase::omReadOnly);
        // The columns both have, so that a column of ours the older file lacks keeps its default.
        auto columnsOf = [&db](const QString& sql, const TFieldDefs& ours) {
            TFieldDefs both;
            const QStringList have = db.ColumnNames(sql);
            for (const TFieldDef& d : ours)
                if (!d.calculated && have.contains(d.name, Qt::CaseInsensitive))
                    both.Add(d);
            return both;
        };
        auto select = [&db](const QString& sql, const TFieldDefs& cols, const std::function<void(const TImportValues&)>& take) {
            QStringList names;
            for (const TFieldDef& d : cols)
                names.append(SqlIdentifier(d.name));
            TSqliteStatement st(db, S("SELECT ") + names.join(S(", ")) + S(" FROM ") + SqlIdentifier(sql));
            int count = 0;
            while (st.Step()) {
                if (++count > MaxPacketRows)
                    EFileError::Throw(S("zu viele Zeilen."));
                TImportValues v;
                for (int i = 0; i < cols.Count(); ++i)
                    v.append({cols[i].name, FieldValueFromSql(cols[i], st.Column(i))});
                take(v);
            }
        };
        if (!db.TableExists(sqlTable))
            EFileError::ThrowFmt(S("Die Tabelle \"%1\" fehlt."), sqlTable);
        const TFieldDefs cols = columnsOf(sqlTable, table.Store().Fields());
        if (cols.Count() == 0)
            EFileError::ThrowFmt(S("Die Tabelle \"%1\" hat keine bekannten Felder."), sqlTable);
        src.Rows = tableOf(cols);
        std::vector<QString> guids;
        select(sqlTable, cols, [&](const TImportValues& v) {
            appendValues(*src.Rows, v);
            QString g;
            for (const auto& [n, val] : v)
                if (n.compare(kGUID, Qt::CaseInsensitive) == 0)
                    g = val.toString().toLower();
            guids.push_back(g);
        });
        src.Details.resize(guids.size());
        if (details && !detailSqlTable.isEmpty() && db.TableExists(detailSqlTable)) {
            src.HasDetails = true;
            QHash<QString, std::size_t> rowOf;
            for (std::size_t i = 0; i < guids.size(); ++i)
                if (!guids[i].isEmpty())
                    rowOf.insert(guids[i], i);
            const TFieldDefs dcols = columnsOf(detailSqlTable, details->Store().Fields());
            select(detailSqlTable, dcols, [&](const TImportValues& v) {
                for (const auto& [n, val] : v)
                    if (n.compare(detailKey, Qt::CaseInsensitive) == 0) {
                        const auto it = rowOf.constFind(val.toString().toLower());
                        if (it != rowOf.cend())
                            src.Details[*it].push_back(v);
                    }
            });
        }
    } catch (const ESqliteError& e) {
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"), QDir::toNativeSeparators(fileName),
                             e.Message());
    } catch (const EFileError& e) {
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"), QDir::toNativeSeparators(fileName),
                             e.Message());
    }
    src.Rows->First();
    return src;
}

QList<TImportOffer> ImportOffers(const TCatalogueImportTarget& target, const TImportSource& source)
{
    QList<TImportOffer> offers;
    TMemTable& rows = *source.Rows;
    const bool checkGUID = target.CheckGUID && source.HasField(kGUID) && target.Table->FindField(kGUID);
    int i = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++i) {
        const QString key = keyText(rows, target.DataField);
        const bool exists = !key.isEmpty() && target.Table->Lookup(target.DataField, {key}) != NoRow;
        if (exists && !target.CopyAll)
            continue;
        if (checkGUID) {
            const QString guid = rows.FieldByName(kGUID).AsString();
            if (!guid.isEmpty() && target.Table->Lookup(kGUID, {guid}, loCaseInsensitive) != NoRow)
                continue;
        }
        offers.append({i, key, exists, false});
    }
    return offers;
}

void ConvertImportedBuildUp(TMemTable& table)
{
    TField& memo = table.FieldByName(S("BSTMemo"));
    QString text = memo.AsString().trimmed();
    text.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isObject() && doc.object().value(S("Layers")).isArray())
        return;
    std::vector<TLayerData> layers;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        TLayerData layer;
        LayersFromLegacyText(line, layer);
        layers.push_back(layer);
    }
    QString json;
    LayersToJson(layers, int(layers.size()) - 1, json);
    table.Edit();
    memo.SetAsString(json);
    table.Post();
}

namespace {

// The entry's detail rows are replaced as a set: the older way wrote each nested row over the
// same current row, so only the last survived.
void writeDetails(const TCatalogueImportTarget& target, const std::vector<TImportValues>& rows, const QString& guid,
                  bool replace)
{
    TMemTable& d = *target.Details;
    if (replace) {
        const QVector<TRowRef> existing = d.Rows(rsAllRows);
        const int key = d.FieldIndex(target.DetailKey);
        QList<TBookmark> doomed;
        for (const TRowRef& r : existing)
            if (r.AsString(key).compare(guid, Qt::CaseInsensitive) == 0)
                doomed.append(r.Id());
        for (TBookmark b : doomed)
            if (d.GotoBookmark(b))
                d.Delete();
    }
    for (const TImportValues& v : rows) {
        d.Append();
        for (const auto& [name, value] : v)
            if (TField* f = d.FindField(name); f && !f->Calculated())
                f->SetValue(value);
        d.FieldByName(target.DetailKey).SetAsString(guid);
        d.Post();
    }
}

// Older material catalogues kept the life-cycle data on the material row: they become the
// entry's one detail row.
void writeOlderMaterialDetails(const TCatalogueImportTarget& target, const TMemTable& source, const QString& guid)
{
    writeDetails(target, {}, guid, true);
    TImportValues v;
    v.append({S("VersionID"), 1});
    const std::pair<const char*, const char*> mapping[] = {
        {"LCAUUID", "QNGUUID"}, {"LCAUUID2", "QNGUUID2"}, {"LCAID2Fract", "QNGID2Fract"}, {"LCAEinh1", "QNGEinh1"},
        {"LCAEinh2", "QNGEinh2"}, {"LCAF1", "QNGF1"},     {"LCAF2", "QNGF2"},           {"LCAND1", "QNGND1"},
        {"LCAND2", "QNGND2"},
    };
    for (const auto& [dest, src] : mapping)
        if (const TField* f = source.FindField(S(src)); f && !f->IsNull())
            v.append({S(dest), f->Value()});
    writeDetails(target, {v}, guid, false);
}

} // namespace

TCatalogueImportResult RunCatalogueImport(TData& data, const TCatalogueImportTarget& target, TImportSource& source,
                                          const TImportChooser& choose, bool silent, IOldMaterialChoice* choice)
{
    TCatalogueImportResult result;
    QList<TImportOffer> offers = ImportOffers(target, source);
    result.Offered = int(offers.size());
    if (offers.isEmpty())
        return result;
    bool replace = silent;
    if (silent) {
        for (TImportOffer& o : offers)
            o.Checked = true;
    } else if (!choose || !choose(offers, source.Rows->RecordCount(), replace)) {
        result.Cancelled = true;
        return result;
    }

    TMemTable& rows = *source.Rows;
    const QVector<TRowRef> sourceRows = rows.Rows();
    const bool component = target.Table == &data.BauteilTabelle;
    const bool oldBuildUps = component && !source.HasField(S("BSTMemo"));
    const bool textModules = target.Table == &data.BausteinTabelle;
    const bool olderMaterials = target.Table == &data.BSTTabelle && target.Details && source.HasField(S("QNGUUID"));

    // Refusals come before the first write.
    QList<TImportOffer> chosen;
    for (const TImportOffer& o : offers) {
        if (!o.Checked || (o.Exists && !replace))
            continue;
        if (textModules && rows.GotoBookmark(sourceRows[o.SourceRow].Id())) {
            const QString file = keyText(rows, S("Filename"));
            if (!file.isEmpty() && !IsPlainFileName(file)) {
                result.Refused.append(S("Der Textbaustein \"") + o.Key + S("\" wird nicht importiert: der Dateiname \"") +
                                      file + S("\" ist kein einfacher Dateiname."));
                continue;
            }
        }
        chosen.append(o);
    }

    QStringList replaceList;
    TMemTable& table = *target.Table;
    data.RunInCatalogueTransaction([&] {
        for (const TImportOffer& o : chosen) {
            if (!rows.GotoBookmark(sourceRows[o.SourceRow].Id()))
                continue;
            const bool found = o.Exists && table.Locate(target.DataField, o.Key);
            if (o.Exists && !found)
                continue;
            if (oldBuildUps)
                ImportOldBauteil(data, rows, table, false, replaceList, choice, found);
            else
                CopyRecord(&rows, &table, !found, found ? S("E") : S("A"));
            if (olderMaterials)
                writeOlderMaterialDetails(target, rows, table.FieldByName(kGUID).AsString());
            else if (target.Details && source.HasDetails && table.FindField(kGUID))
                writeDetails(target, source.Details[std::size_t(o.SourceRow)], table.FieldByName(kGUID).AsString(), found);
            if (component)
                ConvertImportedBuildUp(table);
            ++result.Written;
        }
    });
    return result;
}

int ClearDBUpdates(TData& data, TMemTable& table)
{
    int count = 0;
    if (table.FindField(S("Update"))) {
        const TBookmark at = table.GetBookmark();
        for (table.First(); !table.Eof(); table.Next()) {
            table.Edit();
            table.FieldByName(S("Update")).SetAsInteger(0);
            data.DetachBeforePost(table);
            table.Post();
            ++count;
        }
        table.GotoBookmark(at);
    }
    MOut(S("Updates zurückgesetzt für Dataset \"") + table.Name() + S("\": ") + QString::number(count) + S(" Einträge"),
         moPlain);
    return count;
}

QString CatalogueImportMessage(const TCatalogueImportTarget& target, const TCatalogueImportResult& result, bool fromXml)
{
    if (result.Offered == 0)
        return S("Es wurden keine neuen %1 in der Datenbank gefunden.").arg(target.DataName);
    if (result.Written == 0)
        return fromXml ? S("Es wurden keine neuen %1 in die Datenbank importiert.").arg(target.DataName)
                       : S("Es wurden keine %1 in die Datenbank importiert.").arg(target.DataName);
    return S("Es wurden %1 %2 in die Datenbank importiert.").arg(result.Written).arg(target.DataName);
}
