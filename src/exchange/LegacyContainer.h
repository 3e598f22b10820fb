#pragma once
// Project files of older program versions: a container of named streams ("VER", "CONFIG",
// "INI", "PRJ", "Z0", ...) instead of a ZIP archive. The converter reads them through
// ILegacyContainer. The byte format of the real containers is that of an outside component and
// has no reader here; TTestLegacyContainer reads a simple container of our own with the same
// streams, for tests and benchmarks of the converter.

#include "model/PrjTypes.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class ILegacyContainer {
public:
    virtual ~ILegacyContainer() = default;
    // The names of the streams, sorted.
    virtual QStringList StreamList() const = 0;
    virtual bool HasStream(const QString& name) const = 0;
    // The stream's bytes; a missing stream reads as empty.
    virtual QByteArray ReadStream(const QString& name) const = 0;
    // The file's format number and project kind from its "VER" record; EFileError when the
    // record is missing or damaged.
    virtual int FormatNumber() const = 0;
    virtual TPrjMode Kind() const = 0;
};

// Limits of a container from outside.
constexpr int MaxLegacyStreams = 4096;
constexpr int MaxLegacyStreamName = 64;
constexpr qint64 MaxLegacyContainerBytes = qint64(512) * 1024 * 1024;

// The container of our own: the 8 bytes "TRVALT01", a little-endian 32-bit stream count, then
// per stream a 16-bit name length, the name in Latin-1, a 32-bit data length and the data.
class TTestLegacyContainer : public ILegacyContainer {
public:
    static const QByteArray Signature;
    // Throws EFileError with a German message (naming the stream where one is concerned) for
    // bytes that are no such container, truncated, beyond the limits or with a name twice.
    static std::unique_ptr<TTestLegacyContainer> FromBytes(const QByteArray& bytes);
    static std::unique_ptr<TTestLegacyContainer> FromFile(const QString& fileName);
    static bool IsTestContainer(const QByteArray& head) { return head.startsWith(Signature); }

    QStringList StreamList() const override;
    bool HasStream(const QString& name) const override;
    QByteArray ReadStream(const QString& name) const override;
    int FormatNumber() const override;
    TPrjMode Kind() const override;

private:
    std::map<QString, QByteArray> m_streams;
};

// Writes such a container (the test helper; the program itself never writes old files).
QByteArray WriteTestLegacyContainer(const QList<QPair<QString, QByteArray>>& streams);
