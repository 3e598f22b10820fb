#include "model/Undo.h"

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/os/WorkerPool.h"

#include <atomic>
#include <exception>
#include <functional>
#include <utility>

// --- Descriptions ---------------------------------------------------------------------------

TUndoTarget UndoTargetOf(const QString& description)
{
    struct TKind {
        const char* kind;
        TUndoPage page;
        int tag;
    };
    static const TKind kinds[] = {
        {"Bauteil", upBauteile, tagFlaechen},
        {"Fenster", upFenster, tagFenster},
        {"Technik", upTechnik, tagEnergie},
        {"Zone", upZonen, tagZonen},
        {"Wärmebrücke", upWaermebruecken, tagWbruecken},
        {"sommerlicher Wärmeschutz", upSommer, tagRaum},
        {"Bauteilaufbau", upBauteilaufbauten, tagAufbau},
        {"Fensteraufbau", upFensteraufbauten, tagFAufbau},
        {"Prozess LCA", upLCA, tagQNGPositions},
        {"Raum", upRaeume, tagRoom},
        {"Beleuchtungsbereich", upBeleuchtung, tagBeleuchtung},
        {"Projektdaten", upProjektdaten, 0},
        {"Grundlagen", upGrundlagen, 0},
        {"Variante", upGebaeude, 0},
        {"Verbrauchswerte", upGebaeude, 0},
        {"Bericht", upBericht, 0},
    };
    // The follow-up of a posted row writes its kind text, the name and " geändert" without a
    // colon ("Fenster \"Süd\" geändert;112"): the kind is the text it begins with.
    static const TKind posted[] = {
        {"Zone ", upZonen, tagZonen},
        {"Bauteil ", upBauteile, tagFlaechen},
        {"Fenster ", upFenster, tagFenster},
        {"Technik ", upTechnik, tagEnergie},
        {"Wärmebrücke ", upWaermebruecken, tagWbruecken},
        {"sommerlicher WS Raum ", upSommer, tagRaum},
        {"Beleuchtungsbereich ", upBeleuchtung, tagBeleuchtung},
        {"Bauteilaufbau ", upBauteilaufbauten, tagAufbau},
        {"Raum/Raumgruppe ", upRaeume, tagRoom},
        {"Fensteraufbau ", upFensteraufbauten, tagFAufbau},
    };
    TUndoTarget target;
    const qsizetype colon = description.indexOf(QLatin1Char(':'));
    // Without a colon and without a posted row's kind there is none: "Variante " + name
    // restores without choosing a page.
    const QString kind = colon < 0 ? QString() : description.left(colon);
    if (colon < 0 && description.contains(QStringLiteral(" geändert;")))
        for (const TKind& k : posted)
            if (description.startsWith(QString::fromUtf8(k.kind))) {
                target.page = k.page;
                target.tag = k.tag;
            }
    const qsizetype semicolon = description.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        bool ok = false;
        const qint64 id = description.mid(semicolon + 1).toLongLong(&ok);
        target.id = ok ? id : 0;
    }
    for (const TKind& k : kinds)
        if (!kind.isEmpty() && kind == QString::fromUtf8(k.kind)) {
            target.page = k.page;
            target.tag = k.tag;
        }
    if (target.page == upNone)
        target.id = 0;
    return target;
}

// --- The stack ------------------------------------------------------------------------------

void TUndoStack::Clear()
{
    m_entries.clear();
    m_buffers.clear();
    m_pointer = -1;
    m_bytes = 0;
}

void TUndoStack::Account(const TUndoEntry& entry, int delta)
{
    // The member list of an entry is its own: with many small changes it outweighs their bytes.
    // The member names are shared by all entries.
    const qint64 own = qint64(sizeof(TUndoEntry)) + entry.description.size() * qint64(sizeof(QChar)) +
                       entry.snapshot.size() * qint64(sizeof(TUndoMemberBytes));
    m_bytes += delta * own;
    for (const TUndoMemberBytes& member : entry.snapshot) {
        if (member.deflated.isEmpty())
            continue;
        TBuffer& buffer = m_buffers[member.deflated.constData()];
        if (buffer.users == 0) {
            // What the buffer holds, not what it uses.
            buffer.size = member.deflated.capacity();
            m_bytes += buffer.size;
        }
        buffer.users += delta;
        if (buffer.users == 0) {
            m_bytes -= buffer.size;
            m_buffers.remove(member.deflated.constData());
        }
    }
}

void TUndoStack::RemoveAt(int index)
{
    Account(m_entries[index], -1);
    m_entries.removeAt(index);
}

void TUndoStack::Push(TUndoEntry entry)
{
    while (Count() - 1 > m_pointer)
        RemoveAt(Count() - 1);
    Account(entry, 1);
    m_entries.append(std::move(entry));
    m_pointer = Count() - 1;
    for (int i = 1; m_bytes > m_cap && i < m_pointer;) {
        if (m_entries[i].clean) {
            ++i;
            continue;
        }
        RemoveAt(i);
        --m_pointer;
    }
}

void TUndoStack::MarkCurrentClean()
{
    for (int i = 0; i < Count(); ++i)
        m_entries[i].clean = i == m_pointer;
}

// --- Snapshots ------------------------------------------------------------------------------

namespace {

TUndoSnapshotter::TCached StateOf(const TProjektDatei::TUndoMember& member)
{
    TUndoSnapshotter::TCached state;
    if (!member.table) {
        state.plain = member.text;
        return state;
    }
    const TMemTable& table = *member.table;
    state.store = &table.Store();
    state.generation = table.Store().Generation();
    state.selection = member.rows;
    // Sorting or filtering a view changes what is written without changing a row. The view's
    // stamp tells without sorting; only an order on calculated values needs the rows themselves.
    state.orderStamp = table.OrderStamp();
    if (state.orderStamp != 0)
        return state;
    std::size_t order = std::size_t(member.rows);
    for (const TRowRef& row : table.Rows(member.rows))
        order = order * 1000003u ^ std::size_t(row.Id());
    state.order = order;
    return state;
}

// qCompress leaves its buffer at the size it reserved for the plain bytes: kept as it is, every
// member of the history would hold about its plain size instead of its deflated size.
QByteArray Deflate(const QByteArray& plain)
{
    if (plain.isEmpty())
        return {};
    QByteArray deflated = qCompress(plain, UndoZipLevel);
    deflated.squeeze();
    return deflated;
}

} // namespace

TUndoSnapshot TUndoSnapshotter::Take(const TProjektDatei& datei)
{
    const QList<TProjektDatei::TUndoMember> members = datei.UndoMembers();
    std::vector<TCached> states(std::size_t(members.size()));
    std::vector<std::size_t> changed;
    for (qsizetype i = 0; i < members.size(); ++i) {
        TCached& state = states[std::size_t(i)];
        state = StateOf(members[i]);
        const auto cached = m_cache.constFind(members[i].name);
        if (cached != m_cache.constEnd() && *cached == state)
            state.deflated = cached->deflated;
        else
            changed.push_back(std::size_t(i));
    }
    // The changed members are written and deflated on every core, as a save does.
    std::vector<std::exception_ptr> errors(changed.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < changed.size(); k = next++) {
            try {
                const std::size_t i = changed[k];
                const QByteArray plain = datei.UndoMemberBytes(members[qsizetype(i)]);
                states[i].deflated = Deflate(plain);
            } catch (...) {
                errors[k] = std::current_exception();
            }
        }
    };
    RunOnWorkerPool(WorkerPoolHelpers(changed.size()), work);
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    m_written = int(changed.size());

    TUndoSnapshot snapshot;
    snapshot.reserve(members.size());
    QHash<QString, TCached> cache;
    cache.reserve(members.size());
    for (qsizetype i = 0; i < members.size(); ++i) {
        // The names are made anew for every snapshot: the history shares those of the first.
        const auto cached = m_cache.constFind(members[i].name);
        const QString name = cached != m_cache.constEnd() ? cached.key() : members[i].name;
        snapshot.append({name, states[std::size_t(i)].deflated});
        cache.insert(name, std::move(states[std::size_t(i)]));
    }
    // Members of variants that are gone leave the cache with them.
    m_cache = std::move(cache);
    return snapshot;
}

void TUndoSnapshotter::Restored(const TProjektDatei& datei, const TUndoSnapshot& snapshot,
                                const QSet<QString>& unchanged)
{
    QHash<QString, QByteArray> restored;
    for (const TUndoMemberBytes& member : snapshot)
        restored.insert(member.name, member.deflated);
    QHash<QString, TCached> cache;
    for (const TProjektDatei::TUndoMember& member : datei.UndoMembers()) {
        const auto bytes = restored.constFind(member.name);
        // A member the snapshot lacks was read as an empty table; it is written next time.
        if (bytes == restored.constEnd())
            continue;
        // A table the restore left alone is in the state it was cached with.
        if (const auto kept = m_cache.constFind(member.name); kept != m_cache.constEnd() && unchanged.contains(member.name)) {
            cache.insert(bytes.key(), *kept);
            continue;
        }
        TCached state = StateOf(member);
        state.deflated = *bytes;
        cache.insert(bytes.key(), std::move(state));
    }
    m_cache = std::move(cache);
}

QSet<QString> TUndoSnapshotter::Unchanged(const TProjektDatei& datei, const TUndoSnapshot& snapshot) const
{
    QHash<QString, const QByteArray*> bytes;
    for (const TUndoMemberBytes& member : snapshot)
        bytes.insert(member.name, &member.deflated);
    QSet<QString> unchanged;
    for (const TProjektDatei::TUndoMember& member : datei.UndoMembers()) {
        if (!member.table)
            continue;
        const auto cached = m_cache.constFind(member.name);
        const QByteArray* wanted = bytes.value(member.name);
        if (cached == m_cache.constEnd() || !wanted)
            continue;
        // Deflating the same text at the same level gives the same bytes, so equal bytes mean
        // equal rows; most are shared between the entries and equal at their address.
        if (cached->deflated.constData() != wanted->constData() && cached->deflated != *wanted)
            continue;
        if (*cached == StateOf(member))
            unchanged.insert(member.name);
    }
    return unchanged;
}

QByteArray TUndoSnapshotter::Inflate(const QString& name, const QByteArray& deflated)
{
    if (deflated.isEmpty())
        return {};
    QByteArray bytes = qUncompress(deflated);
    if (bytes.isEmpty())
        EFileError::ThrowFmt(QStringLiteral("Der Rückgängig-Stand \"%1\" ist beschädigt."), name);
    return bytes;
}

bool TUndoSnapshotter::ReadMember(const TUndoSnapshot& snapshot, const QString& name, QByteArray& bytes)
{
    for (const TUndoMemberBytes& member : snapshot) {
        if (member.name != name)
            continue;
        bytes = Inflate(name, member.deflated);
        return true;
    }
    return false;
}

bool TUndoSnapshotter::StoredMember(const TUndoSnapshot& snapshot, const QString& name,
                                    std::function<QByteArray()>& inflate)
{
    for (const TUndoMemberBytes& member : snapshot) {
        if (member.name != name)
            continue;
        inflate = [name, deflated = member.deflated] { return Inflate(name, deflated); };
        return true;
    }
    return false;
}

// --- The document's undo --------------------------------------------------------------------

IUndoFenster& TProjektDokument::UndoFenster() const
{
    static IUndoFenster none;
    return m_undoFenster ? *m_undoFenster : none;
}

void TProjektDokument::UpdateUndoButtons()
{
    UndoFenster().SetUndoEnabled(UndoStack.CanUndo());
    UndoFenster().SetRedoEnabled(UndoStack.CanRedo());
}

void TProjektDokument::HookTableEvents(bool on)
{
    if (m_ereignisse)
        m_ereignisse->HookTableEvents(*this, on);
}

void TProjektDokument::PushUndoSnapshot(const QString& description)
{
    if (NoUndoFlag || Settings().Bool(eixNoUndo))
        return;
    const bool debug = Settings().SwitchDebug();
    if (debug)
        StartStopwatch();
    TUndoSnapshot snapshot;
    {
        // Nested, so a push inside an operation that suspended the controls keeps them so.
        const QList<TMemTable*> tables = ControlledTables();
        for (TMemTable* table : tables)
            table->DisableControls();
        struct TResume {
            const QList<TMemTable*>& tables;
            ~TResume()
            {
                for (TMemTable* table : tables)
                    table->EnableControls();
            }
        } resume{tables};
        snapshot = m_snapshotter.Take(TProjektDatei(*this));
    }
    UndoStack.Push({description, snapshot, !Modified()});
    UndoFenster().SetRedoEnabled(false);
    if (UndoStack.Pointer() > 0)
        UndoFenster().SetUndoEnabled(true);
    if (debug) {
        LogElapsed(QStringLiteral("CreateUndoStream"));
        MOut(QStringLiteral("UndoStackPointer: %1 (%2)").arg(UndoStack.Pointer()).arg(description));
    }
}

void TProjektDokument::RestoreUndoSnapshot(int n, int shown)
{
    if (n < 0 || n >= UndoStack.Count())
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Der Rückgängig-Stand %1 existiert nicht."), n);
    const TUndoEntry entry = UndoStack.Entry(n);
    const QString shownDescription =
        shown >= 0 && shown < UndoStack.Count() ? UndoStack.Entry(shown).description : entry.description;

    // Whatever the restore and its calculation post is part of the state read back.
    const TUndoStep step(*this);
    NoCalcFlag = true;
    // The variants registered after the restore may be others than before; every table that
    // was suspended here must come back.
    const QList<TMemTable*> suspended = ControlledTables();
    DisableTableControls();
    std::exception_ptr failure;
    auto keep = [&failure](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    keep([&] {
        UndoFenster().RebindGrids();
        HookTableEvents(false);
        TProjektDatei datei(*this);
        // Only the tables whose bytes differ are read back; the others keep their rows,
        // identities and cursors.
        const QSet<QString> unchanged = m_snapshotter.Unchanged(datei, entry.snapshot);
        datei.LoadUndoSnapshot(
            [&entry](const QString& name, QByteArray& bytes) {
                return TUndoSnapshotter::ReadMember(entry.snapshot, name, bytes);
            },
            [&unchanged](const QString& name) { return unchanged.contains(name); },
            [&entry](const QString& name, TProjektDatei::TInflate& inflate) {
                return TUndoSnapshotter::StoredMember(entry.snapshot, name, inflate);
            });
        m_snapshotter.Restored(datei, entry.snapshot, unchanged);
        UndoFenster().ShowRestoredOptions();
        UndoFenster().RebuildReportSourceTree();
    });

    keep([&] { HookTableEvents(true); });
    keep([&] { EnableTableControls(); });
    for (TMemTable* table : suspended)
        keep([table] {
            while (table->DisableCount() > 0)
                table->EnableControls();
        });
    keep([&] { UndoFenster().RebindGrids(); });
    NoCalcFlag = false;
    keep([&] { UndoFenster().RebuildShownPageTree(); });
    keep([&] { CalcProjekt_Navigator(AktiveVariante, calcAll, true, calcLCAAll); });
    if (failure)
        std::rethrow_exception(failure);

    const TUndoTarget target = UndoTargetOf(shownDescription);
    if (target.page == upNone)
        return;
    UndoFenster().ShowUndoPage(target.page);
    if (target.tag != 0 && target.id > 0)
        if (TMemTable* table = VariantTableByTag(AktiveVariante, target.tag))
            LocateByID(target.id, *table);
}

void TProjektDokument::UndoClick()
{
    // A pending edit is the last change: posted, it is the step taken back, and no restore
    // reads the tables under an edit buffer.
    PostAllTables();
    if (!UndoStack.CanUndo())
        return;
    UndoStack.SetPointer(UndoStack.Pointer() - 1);
    try {
        // The user sees the page of the change taken back, not of the one before it.
        RestoreUndoSnapshot(UndoStack.Pointer(), UndoStack.Pointer() + 1);
    } catch (...) {
        // What the tables hold now is no saved state.
        SetModified(true);
        UpdateUndoButtons();
        throw;
    }
    UndoFenster().SetRedoEnabled(true);
    if (!UndoStack.CanUndo())
        UndoFenster().SetUndoEnabled(false);
    SetModified(!UndoStack.Entry(UndoStack.Pointer()).clean);
}

void TProjektDokument::RedoClick()
{
    // A pending edit is a new change: the steps undone before it cannot come back.
    PostAllTables();
    if (!UndoStack.CanRedo())
        return;
    UndoStack.SetPointer(UndoStack.Pointer() + 1);
    try {
        RestoreUndoSnapshot(UndoStack.Pointer());
    } catch (...) {
        SetModified(true);
        UpdateUndoButtons();
        throw;
    }
    UndoFenster().SetUndoEnabled(true);
    SetModified(!UndoStack.Entry(UndoStack.Pointer()).clean);
    if (!UndoStack.CanRedo())
        UndoFenster().SetRedoEnabled(false);
}

void TProjektDokument::ResetUndoForVariant(const QString& name)
{
    UndoStack.Clear();
    UndoFenster().SetUndoEnabled(false);
    UndoFenster().SetRedoEnabled(false);
    PushUndoSnapshot(QStringLiteral("Variante ") + name);
}

void TProjektDokument::UndoSaved() { UndoStack.MarkCurrentClean(); }

// --- Posted edits of the project rows ---------------------------------------------------------

struct TProjektdatenUndo::TAttached {
    TMemTable& table;
    TDataSetNotify before, after;
};

TProjektdatenUndo::TProjektdatenUndo(TProjektDokument& doc, const IUndoFenster& fenster)
    : m_doc(doc), m_fenster(fenster)
{
    TPrjTables& p = *doc.PTabellen;
    for (TMemTable* table : {&p.ProjektTabelle, &p.ProjektTabelle2, &p.VariantenTabelle}) {
        auto attached = std::make_unique<TAttached>(TAttached{*table, table->Events.BeforePost, table->Events.AfterPost});
        TAttached* a = attached.get();
        table->Events.BeforePost = [this, a](TMemTable& t) {
            if (a->before)
                a->before(t);
            BeforePost(t);
        };
        table->Events.AfterPost = [this, a](TMemTable& t) {
            if (a->after)
                a->after(t);
            AfterPost(t);
        };
        m_attached.push_back(std::move(attached));
    }
}

TProjektdatenUndo::~TProjektdatenUndo()
{
    for (const auto& a : m_attached) {
        a->table.Events.BeforePost = a->before;
        a->table.Events.AfterPost = a->after;
    }
}

QString TProjektdatenUndo::Description(TUndoPage page, const QStringList& captions)
{
    // Three names tell the change; a longer list only that there is more.
    QString text = captions.mid(0, 3).join(QStringLiteral(", "));
    if (captions.size() > 3)
        text += QStringLiteral(" und weitere");
    text += QStringLiteral(" geändert");
    switch (page) {
    case upProjektdaten: return QStringLiteral("Projektdaten: ") + text;
    case upGrundlagen: return QStringLiteral("Grundlagen: ") + text;
    case upGebaeude: return QStringLiteral("Variante: ") + text;
    default: return text;
    }
}

void TProjektdatenUndo::BeforePost(TMemTable& table)
{
    m_changed.clear();
    // A new row (of a new project or a new variant) is no edit of the user's.
    if (table.State() != dsEdit || !table.HasStore())
        return;
    const TRowRef stored = table.Store().RowRef(table.CurrentRowId());
    if (!stored.IsValid())
        return;
    const TRowRef edited = table.CurrentRecord();
    const TFieldDefs& fields = table.Store().Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        // The identity counter moves with every new row of any table: no edit of this row.
        if (fields[i].calculated || fields[i].name == QLatin1String("IDCounter"))
            continue;
        const QVariant before = stored.StoredValue(i);
        const QVariant after = edited.StoredValue(i);
        if (before.isNull() != after.isNull() || (!before.isNull() && before != after))
            m_changed.append(table.Fields(i).Label());
    }
}

void TProjektdatenUndo::AfterPost(TMemTable&)
{
    const QStringList changed = std::exchange(m_changed, {});
    if (changed.isEmpty() || m_doc.InUndoStep())
        return;
    m_doc.SetModified(true);
    m_doc.PushUndoSnapshot(Description(m_fenster.ProjectDataPage(), changed));
}

// --- Row services ---------------------------------------------------------------------------

bool TProjektDokument::ReorderRows(int tag, const QList<qint64>& viewIds, qint64 dragged, int drop)
{
    return TProjektDatei(*this).ReorderRows(tag, viewIds, dragged, drop);
}

void TProjektDokument::LocateByID(qint64 id, TMemTable& table) { TProjektDatei::LocateByID(id, table); }

void TProjektDokument::CancelAllTables() { TProjektDatei(*this).CancelAllTables(); }

void TProjektDokument::RefreshAllTables()
{
    if (AktiveVariante < 0 || AktiveVariante >= VariantCount || !PrjTabellen[std::size_t(AktiveVariante)])
        return;
    TPrjTables2& s = *PrjTabellen[std::size_t(AktiveVariante)];
    TMemTable* const tables[] = {
        &s.ZonenTabelle,        &s.CalcZonenTabelle,     &s.ZonenLookup1,          &s.ZonenLookup2,
        &s.ZonenLookup3,        &s.FlaechenTabelle,      &s.CalcFlaechenTabelle,   &s.FlaechenLookup,
        &s.FensterTabelle,      &s.CalcFensterTabelle,   &s.FensterLookup,         &s.EnergieTabelle,
        &s.CalcEnergieTabelle,  &s.EnergieLookup,        &s.WbrueckenTabelle,      &s.CalcWBrueckenTabelle,
        &s.RaumTabelle,         &s.CalcRaumTabelle,      &s.BeleuchtungTabelle,    &s.CalcBeleuchtungTabelle,
        &s.BeleuchtungLookup,   &s.AufbauTabelle,        &s.CalcAufbauTabelle,     &s.AufbauLookupTabelle,
        &s.RoomTabelle,         &s.CalcRoomTabelle,      &s.RoomLookup,            &s.FAufbauTabelle,
        &s.CalcFAufbauTabelle,  &s.FAufbauLookupTabelle, &s.QNGPositions,          &s.CalcQNGPositions,
        &s.QNGFPositions,
    };
    // The views share their rows, so there is nothing to read again: a pending edit ends as a
    // move would end it, and the displays are drawn anew once their controls are resumed.
    for (TMemTable* table : tables) {
        if (!table->Active())
            continue;
        table->CheckBrowseMode();
        TControlsDisabled redraw(*table);
    }
}
