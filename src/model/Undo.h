#pragma once
// Undo and redo over whole snapshots of the project's tables. After each change the document
// keeps an archive of its tables in memory; undo and redo read an older or newer one back and
// show the page the change was made on.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TMemTable;
class TProjektDatei;
class TProjektDokument;

// The pages an undo or redo shows, by the kind of its description.
enum TUndoPage {
    upNone,
    upBauteile,          // components, sub-page elements
    upBauteilaufbauten,  // components, sub-page constructions
    upFenster,
    upFensteraufbauten,  // windows, sub-page window build-ups
    upTechnik,
    upZonen,
    upWaermebruecken,
    upSommer,
    upLCA,
    upRaeume,
    upBeleuchtung,
    upProjektdaten,
    upGrundlagen,
    upGebaeude,
    upBericht,
};

// Where a restored snapshot takes the user: the page, the table of the active variant whose
// cursor moves (0 for none) and the row identity (0 for none).
struct TUndoTarget {
    TUndoPage page = upNone;
    int tag = 0;
    qint64 id = 0;
    bool operator==(const TUndoTarget&) const = default;
};

// A description is kind + ":" + free text, optionally + ";" + the changed row's identity.
TUndoTarget UndoTargetOf(const QString& description);

// What a restore asks of the project window and of the subsystems that show the tables. Every
// hook does nothing until its subsystem is there.
class IUndoFenster {
public:
    virtual ~IUndoFenster() = default;
    // The main window's "Undo" and "Redo" buttons for this project.
    virtual void SetUndoEnabled(bool enabled) { (void)enabled; }
    virtual void SetRedoEnabled(bool enabled) { (void)enabled; }
    // The grids are bound to their tables again.
    virtual void RebindGrids() {}
    virtual void RebuildReportSourceTree() {}
    // The tree of the page that is shown: systems, lighting areas or zones, the summer-proof
    // panel of the rooms page.
    virtual void RebuildShownPageTree() {}
    virtual void ShowUndoPage(TUndoPage page) { (void)page; }
    // The option controls show the restored options.
    virtual void ShowRestoredOptions() {}
    // The project data page the user works on (upProjektdaten, upGrundlagen or upGebaeude);
    // upNone on every other page.
    virtual TUndoPage ProjectDataPage() const { return upNone; }
};

// A posted edit of the project's own rows (ProjektTabelle, ProjektTabelle2, VariantenTabelle)
// is an undo step of its own, as a posted row of an entry table is. Its kind is the page it was
// made on, so undo shows that page: "Projektdaten", "Grundlagen" or, for the building page,
// "Variante"; the text names the captions of the changed fields. Inside a change of several
// posts (TProjektDokument::TUndoStep) the post belongs to that change's step.
class TProjektdatenUndo {
public:
    TProjektdatenUndo(TProjektDokument& doc, const IUndoFenster& fenster);
    ~TProjektdatenUndo();
    TProjektdatenUndo(const TProjektdatenUndo&) = delete;
    TProjektdatenUndo& operator=(const TProjektdatenUndo&) = delete;

    // "Projektdaten: Projektbezeichnung geändert"; on a page of no kind only the fields.
    static QString Description(TUndoPage page, const QStringList& captions);

private:
    struct TAttached;
    void BeforePost(TMemTable& table);
    void AfterPost(TMemTable& table);

    TProjektDokument& m_doc;
    const IUndoFenster& m_fenster;
    std::vector<std::unique_ptr<TAttached>> m_attached;
    QStringList m_changed;
};

// The handlers of the table rules on the entry tables. A restore detaches them while it fills
// the tables, so no rule runs on rows that are only being read back.
class ITabellenEreignisse {
public:
    virtual ~ITabellenEreignisse() = default;
    virtual void HookTableEvents(TProjektDokument& doc, bool on) = 0;
};

// A snapshot holds the members of the undo archive, each deflated on its own. A member that did
// not change since the previous snapshot shares that one's bytes, so a snapshot after a change
// costs the time and memory of the changed tables only.
struct TUndoMemberBytes {
    QString name;
    QByteArray deflated;
};
using TUndoSnapshot = QList<TUndoMemberBytes>;

struct TUndoEntry {
    QString description;
    TUndoSnapshot snapshot;
    bool clean = false;  // the state equals the saved file
};

// Takes the snapshots of one document and keeps the last bytes of every member, keyed by the
// state of its table's rows and their order.
class TUndoSnapshotter {
public:
    TUndoSnapshot Take(const TProjektDatei& datei);
    // The tables were just read back from the snapshot: its bytes are what they would write.
    // The unchanged ones were not read and keep their cached state.
    void Restored(const TProjektDatei& datei, const TUndoSnapshot& snapshot, const QSet<QString>& unchanged = {});
    // The table members of the snapshot whose tables hold what their bytes were deflated from:
    // the table's state is the one last taken or restored, with the same bytes.
    QSet<QString> Unchanged(const TProjektDatei& datei, const TUndoSnapshot& snapshot) const;
    // The members of a snapshot as the project file's reader asks for them.
    static bool ReadMember(const TUndoSnapshot& snapshot, const QString& name, QByteArray& bytes);
    // The same as a call that inflates on any thread.
    static bool StoredMember(const TUndoSnapshot& snapshot, const QString& name, std::function<QByteArray()>& inflate);
    // Throws EFileError for bytes that do not inflate.
    static QByteArray Inflate(const QString& name, const QByteArray& deflated);
    void Clear() { m_cache.clear(); }
    // Members the last Take wrote and deflated; the others shared their earlier bytes.
    int Written() const { return m_written; }

    // The state of a member's table and what was last written of it.
    struct TCached {
        const void* store = nullptr;
        quint64 generation = 0;
        int selection = 0;
        quint64 orderStamp = 0;  // the view's; 0: order is the hash of the row identities
        std::size_t order = 0;
        QByteArray plain;  // members that are no table are compared by their text
        QByteArray deflated;
        bool operator==(const TCached& other) const
        {
            return store == other.store && generation == other.generation && selection == other.selection &&
                   orderStamp == other.orderStamp && order == other.order && plain == other.plain;
        }
    };

private:
    QHash<QString, TCached> m_cache;
    int m_written = 0;
};

// The entries of one variant's history and the position of the current state in it.
class TUndoStack {
public:
    // A long day on a large project must not grow memory without bound.
    static constexpr qint64 DefaultCap = qint64(256) * 1024 * 1024;

    int Pointer() const { return m_pointer; }
    int Count() const { return int(m_entries.size()); }
    const TUndoEntry& Entry(int index) const { return m_entries[index]; }
    // Memory the snapshots hold (their buffers, not only the bytes in use); buffers that entries
    // share count once.
    qint64 Bytes() const { return m_bytes; }
    bool CanUndo() const { return m_pointer > 0; }
    bool CanRedo() const { return m_pointer < Count() - 1; }

    void Clear();
    // Drops the redo entries, appends the entry as the current one, then drops the oldest
    // entries after entry 0 while the snapshots exceed the cap; entry 0, the clean entry and
    // the current one stay.
    void Push(TUndoEntry entry);
    void SetPointer(int pointer) { m_pointer = pointer; }
    // The current entry becomes the only one that equals the saved file.
    void MarkCurrentClean();

    void SetCap(qint64 cap) { m_cap = cap; }
    qint64 Cap() const { return m_cap; }

private:
    struct TBuffer {
        int users = 0;
        qint64 size = 0;
    };
    void Account(const TUndoEntry& entry, int delta);
    void RemoveAt(int index);

    QList<TUndoEntry> m_entries;
    QHash<const char*, TBuffer> m_buffers;
    int m_pointer = -1;
    qint64 m_bytes = 0;
    qint64 m_cap = DefaultCap;
};
