/*
 * Builds zip archives in memory through libzip and reads them from bytes or a file, with limits on
 * how far members may inflate. The writer registers its members first and writes nothing until it
 * is finished; then it either packs them one by one or deflates them on several threads and copies
 * the packed data over. The reader hands out a member inflated, or still packed so that Inflate
 * can unpack it without the archive. libzip points into the byte arrays instead of copying them,
 * so these must live until the archive is closed or discarded. Failures are raised as exceptions.
 */
#include "model/ProjektZip.h"

#include "platform/os/WorkerPool.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <utility>
#include <vector>
#include <zip.h>
#include <zlib.h>

#include <utility>

namespace {

[[noreturn]] void ThrowZip(const QString& what, zip_error_t* error)
{
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const QString reason = QString::fromLocal8Bit(zip_error_strerror(error));
    zip_error_fini(error);
    EFileError::Throw(what + QStringLiteral(": ") + reason);
}

// For errors recorded in an open archive. The archive stays open here; its owner's destructor
// discards it.
[[noreturn]] void ThrowZip(const QString& what, zip_t* archive)
{
    EFileError::Throw(what + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(archive)));
}

} // namespace

TZipWriter::TZipWriter(int level) : m_level(level)
{
    zip_error_t error;
    zip_error_init(&error);
    // With no initial data this is a growing buffer in memory, which takes the place of a file on
    // disk.
    m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!m_source)
        ThrowZip(QStringLiteral("Das Archiv kann nicht angelegt werden"), &error);
    m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
    if (!m_zip) {
        // A failed open leaves the source with the caller, and the destructor does not run when a
        // constructor throws, so it is freed here. After a successful open it belongs to the
        // archive.
        zip_source_free(m_source);
        ThrowZip(QStringLiteral("Das Archiv kann nicht angelegt werden"), &error);
    }
    zip_error_fini(&error);
    // The buffer must outlive the close, which is where its bytes are written.
    zip_source_keep(m_source);
}

TZipWriter::~TZipWriter()
{
    // m_zip is still set when the archive was not finished or its close failed. Discarding drops
    // the changes and the archive's own reference to the source; the reference kept by the
    // constructor is released after it.
    if (m_zip)
        zip_discard(m_zip);
    if (m_source)
        zip_source_free(m_source);
}

void TZipWriter::Add(const QString& name, const QByteArray& bytes)
{
    if (!m_zip)
        EInternException::Throw(QStringLiteral("Interner Fehler! Das Archiv ist bereits geschlossen."));
    // The array in m_data shares the caller's bytes and keeps them alive until the close. The
    // empty function pushed to m_make keeps both lists in step, so that one index names the same
    // member in both and in the archive.
    m_data.push_back(bytes);
    m_make.emplace_back();
    AddEntry(name, m_data.back());
}

// The function runs while the archive is finished, possibly on another thread and at the same time
// as those of other members. What it captures must still be alive then and must bear such use.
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
    // The last argument 0 tells libzip not to free the bytes; it reads them only when the archive
    // is closed. An empty array is passed as a literal, which stays valid even after the array in
    // m_data is replaced.
    zip_source_t* member = zip_source_buffer(m_zip, kept.isEmpty() ? "" : kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!member)
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht angelegt werden").arg(name), m_zip);
    const QByteArray utf8 = name.toUtf8();
    // Without the overwrite flag a name already in the archive is refused, so a duplicate ends in
    // the exception below. On success the archive owns the source, hence it is freed only on
    // failure.
    const zip_int64_t index = zip_file_add(m_zip, utf8.constData(), member, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(member);
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht angelegt werden").arg(name), m_zip);
    }
    // Level 6 gives deflate at level 6; 0 or a negative level stores the bytes unpacked.
    const zip_int32_t method = m_level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), method, zip_uint32_t(qMax(0, m_level))) < 0)
        ThrowZip(QStringLiteral("Das Archivelement \"%1\" kann nicht gepackt werden").arg(name), m_zip);
}

// Points an existing entry at the bytes now in m_data. This is needed after a function has
// delivered them, because the entry was created on the empty placeholder. Name and position in the
// archive stay as they are.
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
    // Holds the bytes that zip reads from, so it may not change or go away while zip is open.
    QByteArray archive;
    zip_t* zip = nullptr;
    // Carries an exception out of the worker, to be raised again on the thread that finishes the
    // archive.
    std::exception_ptr error;
};

// Touches nothing but its arguments and a writer of its own, so several calls can run at once. The
// name "m" does not reach the final archive, whose entry keeps its own name.
void PackMember(const QByteArray& bytes, int level, TPacked& packed)
{
    TZipWriter single(level);
    single.Add(QStringLiteral("m"), bytes);
    packed.archive = single.FinishSequential();
}

}  // namespace

// Works in two phases: the workers make and deflate the members independently, then this thread
// alone touches m_zip, puts the packed data in place and closes. Members keep the order in which
// they were added, whichever is packed first.
void TZipWriter::PackInParallel()
{
    const std::size_t count = m_data.size();
    std::vector<TPacked> packed(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once by the atomic counter. With three members the workers
        // share 0, 1 and 2, and a worker that draws 3 or more stops. They therefore write to
        // different elements and need no lock.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                if (m_make[i])
                    m_data[i] = m_make[i]();
                PackMember(m_data[i], m_level, packed[i]);
            } catch (...) {
                // An exception must not leave the worker. It is kept with its member, and the
                // remaining members are still processed.
                packed[i].error = std::current_exception();
            }
        }
    };
    RunOnWorkerPool(WorkerPoolHelpers(count), work);

    // Discards the single archives opened so far. The exchange with nullptr makes a second call
    // harmless.
    auto close = [&packed] {
        for (TPacked& p : packed)
            if (p.zip)
                zip_discard(std::exchange(p.zip, nullptr));
    };
    for (std::size_t i = 0; i < count; ++i) {
        TPacked& p = packed[i];
        // The members are visited in order, so if several failed, the error of the lowest index is
        // the one raised, regardless of timing.
        if (p.error) {
            close();
            std::rethrow_exception(p.error);
        }
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(p.archive.constData(), zip_uint64_t(p.archive.size()), 0, &error);
        // On success p.zip owns the buffer source, and discarding it releases both. On failure the
        // source is still ours and is freed below.
        p.zip = buffer ? zip_open_from_source(buffer, ZIP_RDONLY, &error) : nullptr;
        if (!p.zip) {
            if (buffer)
                zip_source_free(buffer);
            close();
            ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), &error);
        }
        zip_error_fini(&error);
        // Takes member 0, the only one, from start to end (-1) in its compressed form. Without
        // ZIP_FL_COMPRESSED libzip would inflate the data here and deflate it again during the
        // close, on this thread.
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
    // Tells FinishSequential that the archive is written and only the buffer is left to read.
    m_zip = nullptr;
}

// Ends the writer: afterwards Add, AddLater and a second Finish raise EInternException. A single
// member, or level 0, goes the sequential way, where threads would gain nothing.
QByteArray TZipWriter::Finish()
{
    if (!m_zip)
        EInternException::Throw(QStringLiteral("Interner Fehler! Das Archiv ist bereits geschlossen."));
    // Deflating is most of the time of a save; members deflate on every core.
    if (m_level > 0 && m_data.size() > 1)
        PackInParallel();
    // After PackInParallel m_zip is null, so this call skips making and closing and just fetches
    // the bytes.
    return FinishSequential();
}

QByteArray TZipWriter::FinishSequential()
{
    if (m_zip)
        for (std::size_t i = 0; i < m_make.size(); ++i)
            if (m_make[i]) {
                // The function is taken out of the list before it is called, so it runs once. The
                // new array has another buffer than the placeholder, so the entry's source must be
                // set again before the close.
                m_data[i] = std::exchange(m_make[i], {})();
                SetMemberSource(i);
            }
    if (m_zip && zip_close(m_zip) < 0)
        ThrowZip(QStringLiteral("Das Archiv kann nicht geschrieben werden"), m_zip);
    m_zip = nullptr;
    // Only now may the members' bytes go, since the close was the last to read them.
    m_data.clear();
    m_make.clear();

    QByteArray result;
    if (zip_source_open(m_source) < 0)
        EFileError::Throw(QStringLiteral("Das Archiv kann nicht gelesen werden."));
    // The size is found by seeking to the end; the second seek goes back so that the read starts
    // at the first byte. Size 0 returns an empty array.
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
    // The source reads from this member without a copy, so the array travels with the reader, also
    // when the reader is moved.
    reader.m_bytes = bytes;
    reader.m_archiveSize = bytes.size();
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
        // zip_open reports only a number; it is turned into an error object so that ThrowZip can
        // get its text.
        zip_error_init_with_code(&error, code);
        ThrowZip(QStringLiteral("Die Datei \"%1\" ist kein lesbares Projektarchiv").arg(fileName), &error);
    }
    // The upper bound against which ReadStored checks a member's claimed packed size.
    reader.m_archiveSize = QFileInfo(fileName).size();
    return reader;
}

TZipReader::~TZipReader()
{
    // The archive was opened read-only, so there is nothing to write back. It is discarded before
    // m_bytes is destroyed, from which it may still be reading.
    if (m_zip)
        zip_discard(m_zip);
}

// Clearing the other reader's handle leaves a single owner, so its destructor does not discard the
// archive too. The limit and the count of bytes inflated so far move along.
TZipReader::TZipReader(TZipReader&& other) noexcept
    : m_zip(std::exchange(other.m_zip, nullptr)), m_bytes(std::move(other.m_bytes)),
      m_archiveSize(other.m_archiveSize), m_cap(other.m_cap), m_inflated(other.m_inflated)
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

// The limit follows the extension in any case: "a.CSV" may inflate to 256 MB, "b.jpg" to 64 MB,
// and a name with any other extension, or none, to 8 MB.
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

// Returns false only when the name is missing; damage and exceeded limits raise, and the limits
// leave bytes empty. What is inflated adds to m_inflated over all calls, so reading a member twice
// counts twice.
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
        // Grows by a full chunk and is then cut to what arrived. For example, 100 KB come as 64 KB
        // and 36 KB, followed by a read of 0 that ends the loop. The limits are checked after each
        // chunk, so at most 64 KB too much is held.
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

// Fetches a member as it lies in the archive, with the size and checksum Inflate needs to unpack
// and verify it later. Only this part needs the archive handle.
bool TZipReader::ReadStored(const QString& name, TStored& member)
{
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return false;
    member = TStored();
    member.name = name;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The direct way needs all four values, no encryption, and a method Inflate can handle. The
    // limit on the packed size keeps it within the 32-bit counts that zlib takes.
    const bool known = zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) == 0 &&
                       (stat.valid & (ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_SIZE)) ==
                           (ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_SIZE) &&
                       (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method == ZIP_EM_NONE) &&
                       (stat.comp_method == ZIP_CM_DEFLATE || stat.comp_method == ZIP_CM_STORE) &&
                       stat.comp_size <= zip_uint64_t(std::numeric_limits<int>::max());
    if (!known) {
        // libzip knows what to do with it; the bytes are counted here already.
        QByteArray bytes;
        Read(name, bytes);
        member.bytes = bytes;
        member.crc = quint32(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
        // Marks bytes that are already inflated, so Inflate returns them without counting or
        // checking them again.
        member.size = -1;  // counted
        return true;
    }
    const QString damaged = QStringLiteral("Das Archivelement \"%1\" ist beschädigt").arg(name);
    // The directory's stored size is outside input: a member cannot hold more bytes than the
    // archive, so a larger claim is damage and never becomes the size of a buffer.
    if (m_archiveSize >= 0 && stat.comp_size > zip_uint64_t(m_archiveSize))
        EFileError::Throw(damaged + QStringLiteral(": die gespeicherte Größe übersteigt die des Archivs"));
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), ZIP_FL_COMPRESSED);
    if (!file)
        ThrowZip(damaged, m_zip);
    member.bytes.resize(qsizetype(stat.comp_size));
    // A short read is as bad as a failed one: the comparison below demands exactly the packed
    // size.
    const zip_int64_t got = stat.comp_size == 0 ? 0 : zip_fread(file, member.bytes.data(), stat.comp_size);
    const QString reason = got < 0 ? QString::fromLocal8Bit(zip_file_strerror(file)) : QString();
    zip_fclose(file);
    if (got != zip_int64_t(stat.comp_size))
        EFileError::Throw(damaged + QStringLiteral(": ") + reason);
    member.deflated = stat.comp_method == ZIP_CM_DEFLATE;
    member.crc = stat.crc;
    member.size = qint64(stat.size);
    return true;
}

// Uses only its arguments, so several threads can inflate different members at once while sharing
// one total in inflated.
QByteArray TZipReader::Inflate(const TStored& member, std::atomic<qint64>& inflated, qint64 cap)
{
    const QString damaged = QStringLiteral("Das Archivelement \"%1\" ist beschädigt").arg(member.name);
    const qint64 memberCap = MemberInflatedCap(member.name);
    auto count = [&](qint64 bytes, qint64 total) {
        if (total > memberCap)
            EFileError::ThrowFmt(QStringLiteral("Das Archivelement \"%1\" ist entpackt größer als %2 MB."), member.name,
                                 QString::number(memberCap / (1024 * 1024)));
        // fetch_add returns the old total, so adding bytes gives the new one as this thread caused
        // it. With cap 100 and 90 already counted, another 20 make 110 and raise.
        if (inflated.fetch_add(bytes) + bytes > cap)
            EFileError::ThrowFmt(QStringLiteral("Das Projektarchiv ist entpackt größer als %1 MB."), cap / (1024 * 1024));
    };
    if (member.size < 0)
        return member.bytes;  // inflated and counted by the archive's own reader
    if (!member.deflated) {
        count(member.bytes.size(), member.bytes.size());
        if (member.bytes.size() != member.size ||
            quint32(::crc32(0L, reinterpret_cast<const Bytef*>(member.bytes.constData()), uInt(member.bytes.size()))) !=
                member.crc)
            EFileError::Throw(damaged + QStringLiteral(": CRC error"));
        return member.bytes;
    }

    z_stream z{};
    // Negative window bits select raw deflate data, which is how a zip stores it, without zlib's
    // header and checksum. The checksum is therefore compared by hand at the end.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        EFileError::Throw(damaged);
    // Releases zlib's state on every way out, including the exceptions raised in the loop.
    struct TEnd {
        z_stream& z;
        ~TEnd() { inflateEnd(&z); }
    } end{z};
    QByteArray bytes;
    // The declared size is a hint for the buffer, never trusted beyond a modest amount.
    bytes.reserve(qsizetype(qBound<qint64>(0, member.size, qMin<qint64>(memberCap, 64 * 1024 * 1024))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(member.bytes.constData()));
    z.avail_in = uInt(member.bytes.size());
    constexpr qint64 chunk = 256 * 1024;
    int status = Z_OK;
    // Each pass yields up to 256 KB, so 600 KB arrive as 256, 256 and 88. Counting after every
    // pass stops a member that inflates enormously soon after it crosses a limit, not after it has
    // filled memory.
    while (status != Z_STREAM_END) {
        const qsizetype at = bytes.size();
        bytes.resize(at + chunk);
        z.next_out = reinterpret_cast<Bytef*>(bytes.data() + at);
        z.avail_out = uInt(chunk);
        status = inflate(&z, Z_NO_FLUSH);
        const qint64 got = chunk - qint64(z.avail_out);
        bytes.resize(at + qsizetype(got));
        if (status != Z_OK && status != Z_STREAM_END)
            EFileError::Throw(damaged + QStringLiteral(": ") + QString::fromLatin1(z.msg ? z.msg : "Zlib error"));
        // All input is used up, yet the stream has not reached its end mark: the data was cut off.
        // Without this check the loop would depend on the next call to report it.
        if (got == 0 && status == Z_OK && z.avail_in == 0)
            EFileError::Throw(damaged + QStringLiteral(": Premature end of data"));
        count(got, bytes.size());
    }
    // A stream can end properly and still hold the wrong data, so both length and checksum must
    // match the directory's values.
    if (bytes.size() != member.size ||
        quint32(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()))) != member.crc)
        EFileError::Throw(damaged + QStringLiteral(": CRC error"));
    return bytes;
}
