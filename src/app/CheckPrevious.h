#pragma once
// One running instance per program file and user. The first start serves a local socket; a
// second start hands its file (or only the wish to be brought to the front) to it and ends.
//
// Frame on the socket: a 32-bit big-endian payload length, then the payload: one byte for the
// command (1 restore, 2 open file) and, for "open file", the path as UTF-16 code units
// (little-endian, no terminator). The reader refuses a frame that is too long or malformed. The
// server takes connections only from processes of its own user.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;
class QLocalSocket;

enum class TInstanceCommand : quint8 { Restore = 1, OpenFile = 2 };

struct TInstanceFrame {
    TInstanceCommand command = TInstanceCommand::Restore;
    QString path;
};

// Longest path a frame may carry, in UTF-16 code units.
constexpr int MaxHandOverPathLength = 32767;

QByteArray EncodeInstanceFrame(const TInstanceFrame& frame);

// Collects bytes of one connection and cuts them into frames.
class TInstanceFrameReader {
public:
    void Feed(const QByteArray& bytes);
    // The next whole frame; none while it is incomplete or after the stream was found broken.
    std::optional<TInstanceFrame> Next();
    bool Broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

// The user's own folder for the socket: XDG_RUNTIME_DIR when it is a folder of this user that
// only the user may enter (mode 0700), else a folder of our own in the temporary folder,
// created and checked the same way, else one in the user's cache folder. Empty when none can
// be had.
QString InstanceRuntimeFolder();

// The socket of a program file for the current user (account and home folder), as a full path
// in InstanceRuntimeFolder(): two copies of the program in different folders are independent,
// and two users never meet.
QString InstanceServerName(const QString& programFile);

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(QString serverName, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when another instance runs and has received the file (or, with an empty file, the
    // wish to come to the front): this start must end. False when this instance now serves; a
    // socket left behind by a crashed instance is removed first. Starts at the same moment take
    // turns over removing and listening (a lock file beside the socket), so exactly one serves
    // and the others hand over to it. A relative file is expanded against this process's
    // current folder before it is handed over.
    bool ActivatePreviousInstance(const QString& file);
    bool Serving() const;
    const QString& ServerName() const { return m_name; }
    // A connection that has not completed a frame this long after it came, or after its last
    // frame, is closed: idle clients must not use up the descriptors.
    static constexpr int DefaultFrameTimeoutMs = 3000;
    void SetFrameTimeout(int milliseconds) { m_frameTimeoutMs = milliseconds; }

Q_SIGNALS:
    void RestoreRequested();
    void OpenFileRequested(const QString& path);

private:
    bool handOver(const QString& file);
    bool listen();
    void newConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
    int m_frameTimeoutMs = DefaultFrameTimeoutMs;
};
