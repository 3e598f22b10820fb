#include "model/ProjektZip.h"

#include "platform/os/WorkerPool.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>
#include <vector>
#include <zip.h>

#include <utility>

namespace {

[[noreturn]] void ThrowZip(const QString& what, zip_error_t* error)
{
    const QString reason = QString::fromLocal8Bit(zip_error_strerror(error));
    zip_error_fini(error);
    EFileError::Throw(what + QStringLiteral(": ") + reason);
}

[[noreturn]] void ThrowZip(const QString& what, zip_t* archive)
{
    EFileError::Throw(what + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(archive)));
}

} // namespace

TZipWriter::TZipWriter(int level) : m_level(level)
{
    zip_error_t error;
    zip_error_init(&error);
    m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!m_source)
        ThrowZip(QStringLiteral("Das Archiv kann nicht angelegt werden"), &error);
    m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
    if (!m_zip) {
        zip_source_free(m_source);
        ThrowZip(QStringLiteral("Das Archiv kann nicht angelegt werden"), &error);
    }
    zip_error_fini(&error);
    // The buffer must outlive the close, which is where its bytes are written.
    zip_source_keep(m_source);
}

TZipWriter::~TZipWriter()
{
    if (m_zip)
        zip_discard(m_zip);
    if (m_source)
        zip_source_free(m_source);
}

void TZipWriter::Add(const QString& name, const QByteArray& bytes)
{
    if (!m_zip)
        EInternException::Throw(QStringLiteral("Interner Fehler! Das Archiv ist bereits geschlossen."));
    m_data.push_back(bytes);
    m_make.emplace_back();
    AddEntry(name, m_data.back());
}

void TZipWriter::AddLater(const QString& name, std::function<QByteArray()> make)
{
    if (!m_zip)
        EInternException::Throw(QStringLiteral("Interner Fehler! Das Archiv ist bereits geschlossen."));
    m_data.emplace_back();
    m_make.push_back(std::move(make));
    // The entry is there at once, so the name is checked and the order kept; its bytes follow.
    AddEntry(name, m_data.back());
}

void TZipWriter::AddEntry(const QString& name, const QByteArray& kept)
{
    zip_source_t* member = zip_source_buffer(m_zip, kept.isEmpty() ? "" : kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!member)
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht angelegt werden").arg(name), m_zip);
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t index = zip_file_add(m_zip, utf8.constData(), member, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(member);
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht angelegt werden").arg(name), m_zip);
    }
    const zip_int32_t method = m_level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), method, zip_uint32_t(qMax(0, m_level))) < 0)
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht gepackt werden").arg(name), m_zip);
}

void TZipWriter::SetMemberSource(std::size_t index)
{
    const QByteArray& kept = m_data[index];
    zip_source_t* member = zip_source_buffer(m_zip, kept.isEmpty() ? "" : kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!member || zip_file_replace(m_zip, zip_uint64_t(index), member, 0) < 0) {
        if (member)
            zip_source_free(member);
        ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), m_zip);
    }
}

namespace {

// One member deflated into an archive of its own, whose compressed data the real archive then
// copies as it is.
struct TPacked {
    QByteArray archive;
    zip_t* zip = nullptr;
    std::exception_ptr error;
};

void PackMember(const QByteArray& bytes, int level, TPacked& packed)
{
    TZipWriter single(level);
    single.Add(QStringLiteral("m"), bytes);
    packed.archive = single.FinishSequential();
}

}  // namespace

void TZipWriter::PackInParallel()
{
    const std::size_t count = m_data.size();
    std::vector<TPacked> packed(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                if (m_make[i])
                    m_data[i] = m_make[i]();
                PackMember(m_data[i], m_level, packed[i]);
            } catch (...) {
                packed[i].error = std::current_exception();
            }
        }
    };
    RunOnWorkerPool(WorkerPoolHelpers(count), work);

    auto close = [&packed] {
        for (TPacked& p : packed)
            if (p.zip)
                zip_discard(std::exchange(p.zip, nullptr));
    };
    for (std::size_t i = 0; i < count; ++i) {
        TPacked& p = packed[i];
        if (p.error) {
            close();
            std::rethrow_exception(p.error);
        }
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(p.archive.constData(), zip_uint64_t(p.archive.size()), 0, &error);
        p.zip = buffer ? zip_open_from_source(buffer, ZIP_RDONLY, &error) : nullptr;
        if (!p.zip) {
            if (buffer)
                zip_source_free(buffer);
            close();
            ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), &error);
        }
        zip_error_fini(&error);
        zip_source_t* raw = zip_source_zip(m_zip, p.zip, 0, ZIP_FL_COMPRESSED, 0, -1);
        if (!raw || zip_file_replace(m_zip, zip_uint64_t(i), raw, 0) < 0) {
            if (raw)
                zip_source_free(raw);
            close();
            ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), m_zip);
        }
    }
    // The copies read the single archives while the archive is closed.
    const int closed = zip_close(m_zip);
    close();
    if (closed < 0)
        ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), m_zip);
    m_zip = nullptr;
}

QByteArray TZipWriter::Finish()
{
    if (!m_zip)
        EInternException::Throw(QStringLiteral("Interner Fehler! Das Archiv ist bereits geschlossen."));
    // Deflating is most of the time of a save; members deflate on every core.
    if (m_level > 0 && m_data.size() > 1)
        PackInParallel();
    return FinishSequential();
}

QByteArray TZipWriter::FinishSequential()
{
    if (m_zip)
        for (std::size_t i = 0; i < m_make.size(); ++i)
            if (m_make[i]) {
                m_data[i] = std::exchange(m_make[i], {})();
                SetMemberSource(i);
            }
    if (m_zip && zip_close(m_zip) < 0)
        ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), m_zip);
    m_zip = nullptr;
    m_data.clear();
    m_make.clear();

    QByteArray result;
    if (zip_source_open(m_source) < 0)
        EFileError::Throw(QStringLiteral("Das Archiv kann nicht gelesen werden."));
    zip_source_seek(m_source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(m_source);
    zip_source_seek(m_source, 0, SEEK_SET);
    if (size > 0) {
        result.resize(qsizetype(size));
        if (zip_source_read(m_source, result.data(), zip_uint64_t(size)) != size) {
            zip_source_close(m_source);
            EFileError::Throw(QStringLiteral("Das Archiv kann nicht gelesen werden."));
        }
    }
    zip_source_close(m_source);
    return result;
}

TZipReader TZipReader::FromBytes(const QByteArray& bytes)
{
    TZipReader reader;
    reader.m_bytes = bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(reader.m_bytes.isEmpty() ? "" : reader.m_bytes.constData(),
                                                    zip_uint64_t(reader.m_bytes.size()), 0, &error);
    if (!source)
        ThrowZip(QStringLiteral("Die Datei ist kein Projektarchiv"), &error);
    reader.m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!reader.m_zip) {
        zip_source_free(source);
        ThrowZip(QStringLiteral("Die Datei ist kein Projektarchiv"), &error);
    }
    zip_error_fini(&error);
    return reader;
}

TZipReader TZipReader::FromFile(const QString& fileName)
{
    TZipReader reader;
    int code = 0;
    reader.m_zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    if (!reader.m_zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        ThrowZip(QStringLiteral("Die Datei \"%1\" ist kein lesbares Projektarchiv").arg(fileName), &error);
    }
    return reader;
}

TZipReader::~TZipReader()
{
    if (m_zip)
        zip_discard(m_zip);
}

TZipReader::TZipReader(TZipReader&& other) noexcept
    : m_zip(std::exchange(other.m_zip, nullptr)), m_bytes(std::move(other.m_bytes)), m_cap(other.m_cap),
      m_inflated(other.m_inflated)
{
}

QStringList TZipReader::Names() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(name));
    return names;
}

bool TZipReader::Contains(const QString& name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_GUESS) >= 0;
}

qint64 TZipReader::MemberInflatedCap(const QString& name)
{
    // Texts are held several times over while they are decoded and parsed: the cap of the
    // archive alone would let one member take gigabytes.
    constexpr qint64 mb = 1024 * 1024;
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return 256 * mb;
    if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return 64 * mb;
    return 8 * mb;  // INI and XML members
}

bool TZipReader::Read(const QString& name, QByteArray& bytes)
{
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return false;
    const QString damaged = QStringLiteral("Das Archivelement \"%1\" ist beschädigt").arg(name);
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        ThrowZip(damaged, m_zip);

    const qint64 memberCap = MemberInflatedCap(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    bytes.clear();
    // The declared size is a hint for the buffer, never trusted beyond a modest amount: the cap
    // is checked against what actually inflates.
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        qint64(stat.size) <= m_cap - m_inflated && qint64(stat.size) <= memberCap)
        bytes.reserve(qsizetype(qMin<zip_uint64_t>(stat.size, 64 * 1024 * 1024)));

    constexpr qint64 chunk = 64 * 1024;
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + chunk);
        const zip_int64_t got = zip_fread(file, bytes.data() + at, zip_uint64_t(chunk));
        if (got < 0) {
            const QString reason = QString::fromLocal8Bit(zip_file_strerror(file));
            zip_fclose(file);
            bytes.clear();
            EFileError::Throw(damaged + QStringLiteral(": ") + reason);
        }
        bytes.resize(at + qsizetype(got));
        m_inflated += got;
        if (bytes.size() > memberCap) {
            zip_fclose(file);
            bytes.clear();
            EFileError::ThrowFmt(QStringLiteral("Das Archivelement \"%1\" ist entpackt größer als %2 MB."), name,
                                 QString::number(memberCap / (1024 * 1024)));
        }
        if (m_inflated > m_cap) {
            zip_fclose(file);
            bytes.clear();
            EFileError::ThrowFmt(QStringLiteral("Das Projektarchiv ist entpackt größer als %1 MB."),
                                 m_cap / (1024 * 1024));
        }
        if (got == 0)
            break;
    }
    zip_fclose(file);
    return true;
}
