#include "project/Kontakte.h"

#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/TextCodec.h"

#include <QFile>
#include <QStringList>

namespace {

struct TContentLine {
    QString name;            // upper case, without group
    QStringList parameters;  // upper case, as written ("TYPE=WORK,FAX", "FAX")
    QByteArray value;        // raw: decoded after the encoding parameter is known
};

// Joins folded lines (a line beginning with a blank or tab continues the previous one) and the
// soft line breaks of quoted-printable values (a line ending in "=").
QList<QByteArray> UnfoldLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    bool softBreak = false;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (softBreak && !lines.isEmpty()) {
            lines.last().chop(1);
            lines.last() += line;
        } else if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            lines.last() += line.mid(1);
        } else {
            lines << line;
        }
        softBreak = lines.last().endsWith('=') && lines.last().toUpper().contains("QUOTED-PRINTABLE");
    }
    return lines;
}

TContentLine ParseLine(const QByteArray& line)
{
    TContentLine result;
    // The colon that ends the name and parameters lies outside quoted parameter values.
    int colon = -1;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0)
        return result;
    const QStringList head = QString::fromUtf8(line.left(colon)).split(QLatin1Char(';'));
    QString name = head.value(0).trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    result.name = dot >= 0 ? name.mid(dot + 1) : name;
    for (qsizetype i = 1; i < head.size(); ++i)
        result.parameters << head[i].trimmed().toUpper();
    result.value = line.mid(colon + 1);
    return result;
}

bool HasParameter(const TContentLine& line, const QString& word)
{
    for (const QString& parameter : line.parameters) {
        QString values = parameter;
        const qsizetype eq = values.indexOf(QLatin1Char('='));
        if (eq >= 0)
            values = values.mid(eq + 1);
        values.remove(QLatin1Char('"'));
        for (const QString& v : values.split(QLatin1Char(',')))
            if (v.trimmed() == word)
                return true;
    }
    return false;
}

QByteArray DecodeQuotedPrintable(const QByteArray& value)
{
    QByteArray out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size()) {
            bool ok = false;
            const int byte = value.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

QString DecodeValue(const TContentLine& line)
{
    QByteArray bytes = line.value;
    if (HasParameter(line, QStringLiteral("QUOTED-PRINTABLE")))
        bytes = DecodeQuotedPrintable(bytes);
    return DecodeTextAuto(bytes);
}

// The components of a structured value, split at unescaped ";" and unescaped.
QStringList Components(const QString& value)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            parts.last() += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
        } else if (c == QLatin1Char(';')) {
            parts << QString();
        } else {
            parts.last() += c;
        }
    }
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

QString Text(const TContentLine& line)
{
    return Components(DecodeValue(line)).join(QLatin1Char(' ')).trimmed();
}

void Finish(TKontakt& kontakt, const QString& fullName, const QString& fileAs, QList<TKontakt>& list)
{
    if (!fileAs.isEmpty())
        kontakt.FileAs = fileAs;
    else if (!kontakt.Name.isEmpty())
        kontakt.FileAs = kontakt.Vorname.isEmpty() ? kontakt.Name : kontakt.Name + QStringLiteral(", ") + kontakt.Vorname;
    else if (!fullName.isEmpty())
        kontakt.FileAs = fullName;
    else
        kontakt.FileAs = kontakt.Buero;
    if (kontakt.Name.isEmpty() && kontakt.Vorname.isEmpty())
        kontakt.Name = fullName;
    if (!kontakt.FileAs.isEmpty())
        list << kontakt;
}

} // namespace

QList<TKontakt> ReadVCards(const QByteArray& bytes)
{
    QList<TKontakt> list;
    TKontakt kontakt;
    QString fullName, fileAs;
    bool inCard = false, haveAddress = false, workAddress = false, workPhone = false;
    for (const QByteArray& raw : UnfoldLines(bytes)) {
        const TContentLine line = ParseLine(raw);
        if (line.name.isEmpty())
            continue;
        const QString value = DecodeValue(line);
        if (line.name == QLatin1String("BEGIN") && value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            kontakt = TKontakt();
            fullName.clear();
            fileAs.clear();
            inCard = true;
            haveAddress = workAddress = workPhone = false;
            continue;
        }
        if (!inCard)
            continue;
        if (line.name == QLatin1String("END")) {
            Finish(kontakt, fullName, fileAs, list);
            inCard = false;
        } else if (line.name == QLatin1String("N")) {
            const QStringList n = Components(value);
            kontakt.Name = n.value(0);
            kontakt.Vorname = n.value(1);
            kontakt.Anrede = n.value(3);
        } else if (line.name == QLatin1String("FN")) {
            fullName = Text(line);
        } else if (line.name.endsWith(QLatin1String("FILE-AS"))) {
            fileAs = Text(line);
        } else if (line.name == QLatin1String("ORG")) {
            kontakt.Buero = Components(value).value(0);
        } else if (line.name == QLatin1String("ADR")) {
            // The business address wins, else the first one.
            const bool work = HasParameter(line, QStringLiteral("WORK"));
            if (!haveAddress || (work && !workAddress)) {
                const QStringList adr = Components(value);
                kontakt.Strasse = adr.value(2);
                kontakt.Ort = adr.value(3);
                kontakt.PLZ = adr.value(5);
                haveAddress = true;
                workAddress = work;
            }
        } else if (line.name == QLatin1String("TEL")) {
            const QString number = Text(line);
            if (HasParameter(line, QStringLiteral("FAX"))) {
                if (kontakt.Fax.isEmpty())
                    kontakt.Fax = number;
            } else {
                const bool work = HasParameter(line, QStringLiteral("WORK"));
                if (kontakt.Telefon.isEmpty() || (work && !workPhone)) {
                    kontakt.Telefon = number;
                    workPhone = work;
                }
            }
        } else if (line.name == QLatin1String("EMAIL")) {
            if (kontakt.EMail.isEmpty())
                kontakt.EMail = Text(line);
        }
    }
    return list;
}

QList<TKontakt> TVCardKontaktQuelle::Kontakte()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::Throw(QStringLiteral("Die Kontaktdatei \"%1\" kann nicht gelesen werden.").arg(m_fileName));
    return ReadVCards(file.readAll());
}

void KontaktInProjekt(TMemTable& projekt, const TKontakt& k)
{
    const std::pair<const char*, const QString*> fields[] = {
        {"BHAnrede", &k.Anrede},   {"BHVorname", &k.Vorname}, {"BHName", &k.Name},
        {"BHStraße", &k.Strasse},  {"BHPLZ", &k.PLZ},         {"BHOrt", &k.Ort},
        {"BHBüro", &k.Buero},      {"BHTelefon", &k.Telefon}, {"BHFax", &k.Fax},
    };
    if (projekt.State() != dsEdit && projekt.State() != dsInsert)
        projekt.Edit();
    for (const auto& [field, value] : fields)
        projekt.FieldByName(QString::fromUtf8(field)).SetAsString(*value);
}
