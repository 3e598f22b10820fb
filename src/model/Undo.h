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

// One stored state of a member's bytes, shared by every entry in which the member did not
// change. Taken, it holds the whole member deflated. Once the history holds the member's next
// state, the older one keeps only what differs from it: the bytes between the common beginning
// and the common end. Every so many steps, or where the difference is no smaller, a state stays
// whole, so a restore inflates one whole member and applies a short run of differences.
class TUndoBytes {
public:
    // Empty bytes are no state: the member is stored as none.
    static std::shared_ptr<const TUndoBytes> FromPlain(const QByteArray& plain);
    // A whole state from bytes deflated elsewhere (as they were read, damaged or not).
    static std::shared_ptr<const TUndoBytes> FromDeflated(const QByteArray& deflated, qsizetype plainSize);
    // The member's bytes, byte for byte as they were taken. Throws EFileError when the stored
    // bytes do not give them.
    QByteArray Plain(const QString& name) const;
    bool Whole() const { return !m_next; }
    // What this state stores itself (deflated member or difference) and the next state it
    // refers to.
    const QByteArray& Stored() const { return m_stored; }
    const TUndoBytes* Next() const { return m_next.get(); }
    // Memory the state holds itself, buffers by their capacity.
    qint64 Held() const;

private:
    friend class TUndoStack;
    // The bytes of the taken state until the stack has made its predecessor a difference.
    mutable QByteArray m_fresh;
    mutable QByteArray m_stored;                      // whole: deflated; else the differing bytes
    mutable std::shared_ptr<const TUndoBytes> m_next;  // none: whole
    mutable qsizetype m_prefix = 0, m_suffix = 0;      // bytes shared with the next state
    mutable bool m_storedDeflated = false;             // the differing bytes are deflated
    mutable int m_chain = 0;  // how many differences lead to this state
    qsizetype m_size = 0;     // of the plain bytes
};
using TUndoBytesPtr = std::shared_ptr<const TUndoBytes>;

struct TUndoMemberBytes {
    QString name;
    TUndoBytesPtr bytes;  // none: the member is empty
};

// The members of an undo snapshot in the archive's order. Snapshots in a row share one list and
// hold only the members in which they differ from it, so a step costs its changed members, not
// a list of all of them.
class TUndoSnapshot {
public:
    TUndoSnapshot() = default;
    explicit TUndoSnapshot(QList<TUndoMemberBytes> members);
    // The members as a snapshot that shares base's list where they have its names and differs
    // from it in few members; otherwise as a list of their own.
    static TUndoSnapshot Sharing(const TUndoSnapshot& base, QList<TUndoMemberBytes> members);

    qsizetype size() const { return m_list ? m_list->size() : 0; }
    const QString& Name(qsizetype i) const { return (*m_list)[i].name; }
    TUndoBytesPtr Bytes(qsizetype i) const;
    qsizetype IndexOf(const QString& name) const;
    QList<TUndoMemberBytes> Members() const;
    // The shared list and the members that differ from it, by index.
    const QList<TUndoMemberBytes>* List() const { return m_list.get(); }
    const QList<QPair<qsizetype, TUndoBytesPtr>>& Changed() const { return m_changed; }

private:
    std::shared_ptr<const QList<TUndoMemberBytes>> m_list;
    QList<QPair<qsizetype, TUndoBytesPtr>> m_changed;  // ascending by index
};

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
    void Clear()
    {
        m_cache.clear();
        m_last = {};
    }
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
        TUndoBytesPtr bytes;
        bool operator==(const TCached& other) const
        {
            return store == other.store && generation == other.generation && selection == other.selection &&
                   orderStamp == other.orderStamp && order == other.order && plain == other.plain;
        }
    };

private:
    QHash<QString, TCached> m_cache;
    TUndoSnapshot m_last;  // the snapshot last taken or restored, whose list the next one shares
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
    // Memory the entries hold (buffers by their capacity); member lists and states that entries
    // share count once, and so do the states the kept differences refer to.
    qint64 Bytes() const { return m_bytes; }
    bool CanUndo() const { return m_pointer > 0; }
    bool CanRedo() const { return m_pointer < Count() - 1; }

    // The current entry's states are made whole: they outlive the history.
    void Clear();
    // Drops the redo entries, appends the entry as the current one, keeps of the members the
    // entry changed only their difference to it in the entry before, then drops the oldest
    // entries after entry 0 while the snapshots exceed the cap; entry 0, the clean entry and
    // the current one stay.
    void Push(TUndoEntry entry);
    void SetPointer(int pointer) { m_pointer = pointer; }
    // The current entry becomes the only one that equals the saved file.
    void MarkCurrentClean();

    void SetCap(qint64 cap) { m_cap = cap; }
    qint64 Cap() const { return m_cap; }

    // A state stays whole after this many differences, so a restore applies no more.
    static constexpr int MaxChain = 256;

private:
    struct TUse {
        int users = 0;
        qint64 size = 0;
    };
    void Account(const TUndoEntry& entry, int delta);
    void Acquire(const TUndoBytes* bytes);
    void Release(const TUndoBytes* bytes);
    void AcquireList(const QList<TUndoMemberBytes>* list);
    void ReleaseList(const QList<TUndoMemberBytes>* list);
    // The previous state of a member becomes its difference to the next one; without a next
    // one it becomes whole.
    void Differ(const QString& name, const TUndoBytes& previous, const TUndoBytesPtr& next);
    // Calls fn with the index in b, the name and both states of every member whose state differs from a to b.
    static void ForChangedMembers(const TUndoSnapshot& a, const TUndoSnapshot& b,
                                  const std::function<void(qsizetype, const QString&, const TUndoBytesPtr&, const TUndoBytesPtr&)>& fn);
    static TUndoBytesPtr Find(const TUndoSnapshot& snapshot, const QString& name, qsizetype hint);
    void RemoveAt(int index);

    QList<TUndoEntry> m_entries;
    QHash<const void*, TUse> m_uses;
    int m_pointer = -1;
    qint64 m_bytes = 0;
    qint64 m_cap = DefaultCap;
};
