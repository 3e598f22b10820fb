/*
 * Reads a container of named streams completely into memory and writes one in the same layout.
 * FromFile hands the bytes to FromBytes, which walks them with a TCursor and fills the map of
 * streams; all later queries are answered from that map without the file. The "VER" record is
 * decoded only when FormatNumber or Kind asks for it, so a container without it still loads.
 */
#include "exchange/LegacyContainer.h"

#include "model/PrjVerInfo.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

const QByteArray TTestLegacyContainer::Signature = QByteArrayLiteral("TRVALT01");

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

[[noreturn]] void damaged(const QString& what)
{
    // Callers rely on this not returning: the code after a failed check reads on without a further
    // test.
    EFileError::Throw(S("Das alte Projekt ist beschädigt: ") + what);
}

// Reads with every length checked against what is left.
class TCursor {
public:
    // Keeps a reference, so the bytes must outlive the cursor. need runs before each read, which
    // keeps m_at from passing the end.
    explicit TCursor(const QByteArray& bytes) : m_bytes(bytes) {}
    qsizetype Left() const { return m_bytes.size() - m_at; }
    quint32 U32(const QString& what)
    {
        need(4, what);
        const quint32 v = qFromLittleEndian<quint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return v;
    }
    quint16 U16(const QString& what)
    {
        need(2, what);
        const quint16 v = qFromLittleEndian<quint16>(m_bytes.constData() + m_at);
        m_at += 2;
        return v;
    }
    // n is 64 bits wide so that a 32-bit length from the file, up to 4294967295, cannot turn
    // negative on its way to the check.
    QByteArray Bytes(qint64 n, const QString& what)
    {
        need(n, what);
        const QByteArray b = m_bytes.mid(m_at, qsizetype(n));
        m_at += qsizetype(n);
        return b;
    }

private:
    void need(qint64 n, const QString& what) const
    {
        // Compares with what is left instead of adding n to the position, which could overflow.
        if (n < 0 || n > Left())
            damaged(what + S(" ist abgeschnitten."));
    }
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

} // namespace

std::unique_ptr<TTestLegacyContainer> TTestLegacyContainer::FromBytes(const QByteArray& bytes)
{
    if (!IsTestContainer(bytes))
        damaged(S("die Kennung des Containers fehlt."));
    if (bytes.size() > MaxLegacyContainerBytes)
        damaged(S("die Datei ist zu groß."));
    TCursor c(bytes);
    c.Bytes(Signature.size(), S("Die Kennung"));
    const quint32 count = c.U32(S("Die Zahl der Datenströme"));
    if (count > quint32(MaxLegacyStreams))
        damaged(S("zu viele Datenströme (%1).").arg(count));
    auto container = std::make_unique<TTestLegacyContainer>();
    for (quint32 i = 0; i < count; ++i) {
        const QString entry = S("Der Eintrag %1").arg(i + 1);
        const quint16 nameLength = c.U16(entry);
        if (nameLength == 0 || nameLength > MaxLegacyStreamName)
            damaged(entry + S(": die Namenslänge %1 ist ungültig.").arg(nameLength));
        const QByteArray rawName = c.Bytes(nameLength, entry);
        // Without the cast a signed char would make 0xE4, the Latin-1 "ä", negative and have it
        // taken for a control character.
        for (const char ch : rawName)
            if (static_cast<unsigned char>(ch) < 0x20)
                damaged(entry + S(": der Name enthält Steuerzeichen."));
        const QString name = QString::fromLatin1(rawName);
        const QString stream = S("Der Datenstrom \"") + name + QLatin1Char('"');
        const quint32 length = c.U32(stream);
        QByteArray data = c.Bytes(qint64(length), stream);
        // emplace keeps the first entry and reports false for a second one of the same name.
        if (!container->m_streams.emplace(name, std::move(data)).second)
            damaged(stream + S(" ist doppelt vorhanden."));
    }
    // Catches a count smaller than the streams present. An empty container is 8 + 4 = 12 bytes and
    // ends here with nothing left.
    if (c.Left() != 0)
        damaged(S("hinter dem letzten Datenstrom stehen %1 weitere Bytes.").arg(c.Left()));
    return container;
}

std::unique_ptr<TTestLegacyContainer> TTestLegacyContainer::FromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"), QDir::toNativeSeparators(fileName),
                             f.errorString());
    // Checked before reading, so that an oversized file is not loaded; FromBytes repeats it for
    // bytes from elsewhere.
    if (f.size() > MaxLegacyContainerBytes)
        damaged(S("die Datei ist zu groß."));
    return FromBytes(f.readAll());
}

QStringList TTestLegacyContainer::StreamList() const
{
    QStringList names;
    for (const auto& [name, data] : m_streams)
        names.append(name);
    names.sort();
    return names;
}

bool TTestLegacyContainer::HasStream(const QString& name) const { return m_streams.count(name) != 0; }

QByteArray TTestLegacyContainer::ReadStream(const QString& name) const
{
    const auto it = m_streams.find(name);
    return it == m_streams.end() ? QByteArray() : it->second;
}

int TTestLegacyContainer::FormatNumber() const
{
    // ReadStream would hand a missing record on as empty bytes; testing first allows a message
    // that names it.
    if (!HasStream(S("VER")))
        damaged(S("der Datenstrom \"VER\" fehlt."));
    return UnpackPrjVerInfo(ReadStream(S("VER"))).Version;
}

TPrjMode TTestLegacyContainer::Kind() const
{
    if (!HasStream(S("VER")))
        damaged(S("der Datenstrom \"VER\" fehlt."));
    return UnpackPrjVerInfo(ReadStream(S("VER"))).Mode;
}

// The caller keeps to the limits FromBytes enforces, such as names of 1 to 64 bytes and none
// twice. A single stream "VER" of 5 bytes gives 8 + 4 + 2 + 3 + 4 + 5 = 26 bytes.
QByteArray WriteTestLegacyContainer(const QList<QPair<QString, QByteArray>>& streams)
{
    QByteArray out = TTestLegacyContainer::Signature;
    char buffer[4];
    qToLittleEndian<quint32>(quint32(streams.size()), buffer);
    out.append(buffer, 4);
    for (const auto& [name, data] : streams) {
        const QByteArray raw = name.toLatin1();
        qToLittleEndian<quint16>(quint16(raw.size()), buffer);
        out.append(buffer, 2);
        out += raw;
        qToLittleEndian<quint32>(quint32(data.size()), buffer);
        out.append(buffer, 4);
        out += data;
    }
    return out;
}
