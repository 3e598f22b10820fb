#pragma once
// ZIP archives of project files, undo snapshots and backup copies, built and read in memory
// with libzip. Members keep the order they were added in and are deflated.
//
// Reading is meant for files from outside: member names are only ever looked up, never used
// as paths, and the inflated bytes of all members read from one archive are capped, so a
// crafted archive cannot exhaust memory.

#include "platform/os/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <vector>

struct zip;
struct zip_source;

// Deflate level of every member; the benchmark compares against plain zlib at this level.
constexpr int ProjektZipLevel = 6;
// Undo snapshots are taken after every change and only ever live in memory: speed counts
// there, not size.
constexpr int UndoZipLevel = 1;

class TZipWriter {
public:
    // Members are deflated at the level (0 stores them).
    explicit TZipWriter(int level = ProjektZipLevel);
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Adds a deflated member; the name must not be in the archive yet. Throws EFileError.
    void Add(const QString& name, const QByteArray& bytes);
    // Adds a member whose bytes make gives when the archive is finished, on any thread and at
    // the same time as the other members' makers: make must only read what no one changes until
    // Finish returns. Its exceptions come out of Finish.
    void AddLater(const QString& name, std::function<QByteArray()> make);
    // Closes the archive and gives its bytes; nothing can be added afterwards. The members are
    // deflated on several threads.
    QByteArray Finish();
    // The same on this thread only.
    QByteArray FinishSequential();

private:
    void PackInParallel();
    void AddEntry(const QString& name, const QByteArray& kept);
    void SetMemberSource(std::size_t index);

    zip_source* m_source = nullptr;
    zip* m_zip = nullptr;
    int m_level;
    std::deque<QByteArray> m_data;  // libzip reads the members when the archive is closed
    std::vector<std::function<QByteArray()>> m_make;  // per member; empty when given at once
};

class TZipReader {
public:
    // Total inflated bytes one archive may give.
    static constexpr qint64 DefaultInflatedCap = qint64(512) * 1024 * 1024;

    // Throws EFileError when the bytes or the file are no ZIP archive.
    static TZipReader FromBytes(const QByteArray& bytes);
    static TZipReader FromFile(const QString& fileName);
    ~TZipReader();
    TZipReader(TZipReader&& other) noexcept;
    TZipReader& operator=(TZipReader&&) = delete;
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    // Inflated bytes one member may give, by its kind: INI and XML members 8 MB, a table
    // (CSV) 256 MB, a picture 64 MB.
    static qint64 MemberInflatedCap(const QString& name);

    QStringList Names() const;
    // Exact, case-sensitive name, at any position of the archive.
    bool Contains(const QString& name) const;
    // The member's inflated bytes; false when it is missing. A damaged member, or one that
    // would take the archive past its cap, throws EFileError.
    bool Read(const QString& name, QByteArray& bytes);

    void SetInflatedCap(qint64 cap) { m_cap = cap; }
    qint64 InflatedBytes() const { return m_inflated; }

    // A member as it is stored, taken from the archive on its thread and inflated on any, so
    // the members of a large file inflate on every core.
    struct TStored {
        QString name;
        QByteArray bytes;
        bool deflated = false;
        quint32 crc = 0;
        qint64 size = 0;
    };
    // False when the member is missing. A member in a form other than stored or deflated is
    // inflated here at once and handed on as stored.
    bool ReadStored(const QString& name, TStored& member);
    // The caps of Read over all members inflated from one archive: inflated counts the
    // archive's bytes so far, for every thread at once. Throws EFileError as Read does.
    static QByteArray Inflate(const TStored& member, std::atomic<qint64>& inflated, qint64 cap);
    // Bytes inflated elsewhere count towards this archive's cap.
    void SetInflatedBytes(qint64 bytes) { m_inflated = bytes; }
    qint64 InflatedCap() const { return m_cap; }

private:
    TZipReader() = default;
    zip* m_zip = nullptr;
    QByteArray m_bytes;  // the buffer a reader from bytes works on
    qint64 m_archiveSize = -1;  // bytes of the archive itself; -1 when unknown
    qint64 m_cap = DefaultInflatedCap;
    qint64 m_inflated = 0;
};
