#include "model/Undo.h"

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/os/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cstring>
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

// --- Stored states ------------------------------------------------------------------------

namespace {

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

[[noreturn]] void ThrowDamaged(const QString& name)
{
    EFileError::ThrowFmt(QStringLiteral("Der Rückgängig-Stand \"%1\" ist beschädigt."), name);
}

// A run of bytes of a state being rebuilt; the buffers it points into outlive the rebuild.
struct TPiece {
    const char* data;
    qsizetype size;
};

// The pieces that cover the bytes from..to of pieces.
void AppendRange(std::vector<TPiece>& out, const std::vector<TPiece>& pieces, qsizetype from, qsizetype to)
{
    qsizetype at = 0;
    for (const TPiece& piece : pieces) {
        if (at >= to)
            break;
        const qsizetype begin = std::max(from, at), end = std::min(to, at + piece.size);
        if (begin < end)
            out.push_back({piece.data + (begin - at), end - begin});
        at += piece.size;
    }
}

// How many bytes a and b begin with alike; blocks first, as a table differs in a row or two.
qsizetype SharedBeginning(const QByteArray& a, const QByteArray& b)
{
    constexpr qsizetype block = 256;
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n + block <= most && memcmp(a.constData() + n, b.constData() + n, block) == 0)
        n += block;
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

// How many bytes a and b end with alike, in what their first shared bytes leave.
qsizetype SharedEnd(const QByteArray& a, const QByteArray& b, qsizetype shared)
{
    constexpr qsizetype block = 256;
    const qsizetype most = std::min(a.size(), b.size()) - shared;
    const char* ea = a.constData() + a.size();
    const char* eb = b.constData() + b.size();
    qsizetype n = 0;
    while (n + block <= most && memcmp(ea - n - block, eb - n - block, block) == 0)
        n += block;
    while (n < most && ea[-n - 1] == eb[-n - 1])
        ++n;
    return n;
}

// Differing bytes up to this size are kept as they are: deflating them saves nothing.
constexpr qsizetype PlainDifference = 128;

} // namespace

std::shared_ptr<const TUndoBytes> TUndoBytes::FromPlain(const QByteArray& plain)
{
    if (plain.isEmpty())
        return {};
    auto bytes = std::make_shared<TUndoBytes>();
    bytes->m_stored = Deflate(plain);
    bytes->m_size = plain.size();
    bytes->m_fresh = plain;
    return bytes;
}

std::shared_ptr<const TUndoBytes> TUndoBytes::FromDeflated(const QByteArray& deflated, qsizetype plainSize)
{
    auto bytes = std::make_shared<TUndoBytes>();
    bytes->m_stored = deflated;
    bytes->m_size = plainSize;
    return bytes;
}

qint64 TUndoBytes::Held() const
{
    // The object, its shared count and the buffer's header beside what the buffer holds.
    return qint64(sizeof(TUndoBytes)) + 32 + (m_stored.isEmpty() ? 0 : m_stored.capacity() + 16);
}

QByteArray TUndoBytes::Plain(const QString& name) const
{
    std::vector<const TUndoBytes*> chain;
    const TUndoBytes* whole = this;
    for (; whole->m_next; whole = whole->m_next.get())
        chain.push_back(whole);
    if (!whole->m_fresh.isEmpty() && chain.empty())
        return whole->m_fresh;
    QByteArray base = whole->m_fresh.isEmpty() ? TUndoSnapshotter::Inflate(name, whole->m_stored) : whole->m_fresh;
    if (base.size() != whole->m_size)
        ThrowDamaged(name);
    if (chain.empty())
        return base;
    // One difference, as an undo after a change reads it: replaced in the inflated bytes.
    if (chain.size() == 1 && !chain.front()->m_storedDeflated) {
        const TUndoBytes& d = *chain.front();
        if (d.m_prefix < 0 || d.m_suffix < 0 || d.m_prefix + d.m_suffix > base.size() ||
            d.m_prefix + d.m_stored.size() + d.m_suffix != d.m_size)
            ThrowDamaged(name);
        const qsizetype replaced = base.size() - d.m_prefix - d.m_suffix;
        base.replace(d.m_prefix, replaced, d.m_stored);
        return base;
    }
    // From the whole state back to this one, each difference replacing the bytes between the
    // shared beginning and end; the pieces are copied once at the end.
    std::vector<QByteArray> inflated;
    inflated.reserve(chain.size());
    std::vector<TPiece> pieces{{base.constData(), base.size()}}, next;
    qsizetype size = base.size();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const TUndoBytes& d = **it;
        if (d.m_prefix < 0 || d.m_suffix < 0 || d.m_prefix + d.m_suffix > size)
            ThrowDamaged(name);
        const QByteArray& middle =
            d.m_storedDeflated ? inflated.emplace_back(TUndoSnapshotter::Inflate(name, d.m_stored)) : d.m_stored;
        if (d.m_prefix + middle.size() + d.m_suffix != d.m_size)
            ThrowDamaged(name);
        next.clear();
        AppendRange(next, pieces, 0, d.m_prefix);
        if (!middle.isEmpty())
            next.push_back({middle.constData(), middle.size()});
        AppendRange(next, pieces, size - d.m_suffix, size);
        pieces.swap(next);
        size = d.m_size;
    }
    QByteArray plain(size, Qt::Uninitialized);
    char* out = plain.data();
    for (const TPiece& piece : pieces) {
        memcpy(out, piece.data, std::size_t(piece.size));
        out += piece.size;
    }
    return plain;
}

// --- Snapshots' member lists --------------------------------------------------------------

TUndoSnapshot::TUndoSnapshot(QList<TUndoMemberBytes> members)
    : m_list(std::make_shared<const QList<TUndoMemberBytes>>(std::move(members)))
{
}

TUndoSnapshot TUndoSnapshot::Sharing(const TUndoSnapshot& base, QList<TUndoMemberBytes> members)
{
    const QList<TUndoMemberBytes>* list = base.m_list.get();
    // A list of its own costs a pointer pair per member; the differing ones cost an index more
    // in every snapshot that shares the list.
    const qsizetype most = std::max<qsizetype>(16, members.size() / 32);
    if (list && list->size() == members.size()) {
        QList<QPair<qsizetype, TUndoBytesPtr>> changed;
        bool same = true;
        for (qsizetype i = 0; same && i < members.size(); ++i) {
            const TUndoMemberBytes& had = (*list)[i];
            same = had.name == members[i].name;
            if (same && had.bytes != members[i].bytes) {
                changed.append({i, members[i].bytes});
                same = changed.size() <= most;
            }
        }
        if (same) {
            TUndoSnapshot snapshot;
            snapshot.m_list = base.m_list;
            changed.squeeze();
            snapshot.m_changed = std::move(changed);
            return snapshot;
        }
    }
    return TUndoSnapshot(std::move(members));
}

TUndoBytesPtr TUndoSnapshot::Bytes(qsizetype i) const
{
    const auto it = std::lower_bound(m_changed.cbegin(), m_changed.cend(), i,
                                     [](const QPair<qsizetype, TUndoBytesPtr>& c, qsizetype index) { return c.first < index; });
    return it != m_changed.cend() && it->first == i ? it->second : (*m_list)[i].bytes;
}

qsizetype TUndoSnapshot::IndexOf(const QString& name) const
{
    for (qsizetype i = 0; i < size(); ++i)
        if (Name(i) == name)
            return i;
    return -1;
}

QList<TUndoMemberBytes> TUndoSnapshot::Members() const
{
    if (!m_list)
        return {};
    QList<TUndoMemberBytes> members = *m_list;
    for (const auto& [i, bytes] : m_changed)
        members[i].bytes = bytes;
    return members;
}

// --- The stack ------------------------------------------------------------------------------

void TUndoStack::Clear()
{
    // The current states live on in the snapshotter and in the next history: differences to
    // states of this one would keep all of them.
    if (m_pointer >= 0 && m_pointer < Count())
        for (const TUndoMemberBytes& member : m_entries[m_pointer].snapshot.Members())
            if (member.bytes && member.bytes->Next())
                Differ(member.name, *member.bytes, {});
    m_entries.clear();
    m_uses.clear();
    m_pointer = -1;
    m_bytes = 0;
}

void TUndoStack::Acquire(const TUndoBytes* bytes)
{
    // A state holds the states its difference refers to.
    for (; bytes; bytes = bytes->m_next.get()) {
        TUse& use = m_uses[bytes];
        if (use.users++ > 0)
            return;
        use.size = bytes->Held();
        m_bytes += use.size;
    }
}

void TUndoStack::Release(const TUndoBytes* bytes)
{
    for (; bytes; bytes = bytes->m_next.get()) {
        const auto use = m_uses.find(bytes);
        if (use == m_uses.end() || --use->users > 0)
            return;
        m_bytes -= use->size;
        m_uses.erase(use);
    }
}

void TUndoStack::AcquireList(const QList<TUndoMemberBytes>* list)
{
    if (!list)
        return;
    TUse& use = m_uses[list];
    if (use.users++ > 0)
        return;
    // The member names are shared by all lists.
    use.size = qint64(sizeof(*list)) + 32 + list->capacity() * qint64(sizeof(TUndoMemberBytes));
    m_bytes += use.size;
    for (const TUndoMemberBytes& member : *list)
        Acquire(member.bytes.get());
}

void TUndoStack::ReleaseList(const QList<TUndoMemberBytes>* list)
{
    const auto use = list ? m_uses.find(list) : m_uses.end();
    if (use == m_uses.end() || --use->users > 0)
        return;
    m_bytes -= use->size;
    m_uses.erase(use);
    for (const TUndoMemberBytes& member : *list)
        Release(member.bytes.get());
}

void TUndoStack::Account(const TUndoEntry& entry, int delta)
{
    const qint64 own = qint64(sizeof(TUndoEntry)) + entry.description.capacity() * qint64(sizeof(QChar)) +
                       entry.snapshot.Changed().capacity() * qint64(sizeof(QPair<qsizetype, TUndoBytesPtr>));
    m_bytes += delta * own;
    if (delta > 0) {
        AcquireList(entry.snapshot.List());
        for (const auto& changed : entry.snapshot.Changed())
            Acquire(changed.second.get());
    } else {
        for (const auto& changed : entry.snapshot.Changed())
            Release(changed.second.get());
        ReleaseList(entry.snapshot.List());
    }
}

void TUndoStack::Differ(const QString& name, const TUndoBytes& previous, const TUndoBytesPtr& next)
{
    if (!next && previous.Whole())
        return;
    // Whatever cannot be rebuilt stays as it is: a damaged state fails when it is restored.
    QByteArray older, newer;
    try {
        older = previous.Plain(name);
        if (next)
            newer = next->Plain(name);
    } catch (const EFileError&) {
        return;
    }
    bool worth = false, deflated = false;
    qsizetype prefix = 0, suffix = 0;
    QByteArray middle;
    if (next) {
        prefix = SharedBeginning(older, newer);
        suffix = SharedEnd(older, newer, prefix);
        middle = older.mid(prefix, older.size() - prefix - suffix);
        if (middle.size() > PlainDifference) {
            QByteArray packed = Deflate(middle);
            if (packed.size() < middle.size()) {
                middle = std::move(packed);
                deflated = true;
            }
        }
        middle.squeeze();
        // A difference no smaller than the whole state, or one more at the end of a long run:
        // the previous state stays whole.
        const TUndoBytes* whole = next.get();
        while (whole->m_next)
            whole = whole->m_next.get();
        worth = previous.m_chain < MaxChain && middle.size() < whole->m_stored.size();
    }
    if (!worth && previous.Whole())
        return;
    const qint64 before = previous.Held();
    const TUndoBytesPtr dropped = std::exchange(previous.m_next, worth ? next : TUndoBytesPtr());
    if (worth) {
        previous.m_stored = std::move(middle);
        previous.m_storedDeflated = deflated;
        previous.m_prefix = prefix;
        previous.m_suffix = suffix;
        next->m_chain = std::max(next->m_chain, previous.m_chain + 1);
    } else {
        previous.m_stored = Deflate(older);
        previous.m_storedDeflated = false;
        previous.m_prefix = previous.m_suffix = 0;
    }
    previous.m_fresh.clear();
    if (const auto use = m_uses.find(&previous); use != m_uses.end()) {
        use->size = previous.Held();
        m_bytes += use->size - before;
        if (worth)
            Acquire(next.get());
        Release(dropped.get());
    }
}

void TUndoStack::ForChangedMembers(const TUndoSnapshot& a, const TUndoSnapshot& b,
                                   const std::function<void(qsizetype, const QString&, const TUndoBytesPtr&, const TUndoBytesPtr&)>& fn)
{
    if (a.List() && a.List() == b.List()) {
        QSet<qsizetype> changed;
        for (const auto& c : a.Changed())
            changed.insert(c.first);
        for (const auto& c : b.Changed())
            changed.insert(c.first);
        for (const qsizetype i : changed)
            if (TUndoBytesPtr older = a.Bytes(i), newer = b.Bytes(i); older != newer)
                fn(i, b.Name(i), older, newer);
        return;
    }
    QHash<QString, TUndoBytesPtr> older;
    for (const TUndoMemberBytes& member : a.Members())
        older.insert(member.name, member.bytes);
    const QList<TUndoMemberBytes> members = b.Members();
    for (qsizetype i = 0; i < members.size(); ++i)
        if (const TUndoBytesPtr had = older.value(members[i].name); had != members[i].bytes)
            fn(i, members[i].name, had, members[i].bytes);
}

TUndoBytesPtr TUndoStack::Find(const TUndoSnapshot& snapshot, const QString& name, qsizetype hint)
{
    if (hint >= 0 && hint < snapshot.size() && snapshot.Name(hint) == name)
        return snapshot.Bytes(hint);
    const qsizetype i = snapshot.IndexOf(name);
    return i < 0 ? TUndoBytesPtr() : snapshot.Bytes(i);
}

void TUndoStack::RemoveAt(int index)
{
    // The states of the entry before that differ to this entry's now differ to the entry after
    // it, so the dropped states are freed and not kept for the differences alone.
    if (index > 0 && index + 1 < Count()) {
        const TUndoSnapshot& after = m_entries[index + 1].snapshot;
        ForChangedMembers(m_entries[index - 1].snapshot, m_entries[index].snapshot,
                          [&](qsizetype i, const QString& name, const TUndoBytesPtr& older, const TUndoBytesPtr& dropped) {
                              if (!older || !dropped || older->Next() != dropped.get())
                                  return;
                              const TUndoBytesPtr next = Find(after, name, i);
                              if (next != dropped)
                                  Differ(name, *older, next);
                          });
    }
    Account(m_entries[index], -1);
    m_entries.removeAt(index);
}

void TUndoStack::Push(TUndoEntry entry)
{
    const bool redo = Count() - 1 > m_pointer;
    while (Count() - 1 > m_pointer) {
        Account(m_entries.last(), -1);
        m_entries.removeLast();
    }
    Account(entry, 1);
    if (!m_entries.isEmpty()) {
        const TUndoSnapshot& current = m_entries.last().snapshot;
        ForChangedMembers(current, entry.snapshot,
                          [this](qsizetype, const QString& name, const TUndoBytesPtr& older, const TUndoBytesPtr& newer) {
                              if (older && newer && older->Next() != newer.get())
                                  Differ(name, *older, newer);
                          });
        // A state of the current entry that differs to a dropped redo state is the only one that
        // still holds it: it becomes whole.
        if (redo)
            for (const TUndoMemberBytes& member : current.Members())
                if (const TUndoBytes* next = member.bytes ? member.bytes->Next() : nullptr;
                    next && m_uses.value(next).users == 1)
                    Differ(member.name, *member.bytes, {});
    }
    // The taken bytes were needed for the differences only; a shared list's states are no
    // longer fresh.
    if (m_uses.value(entry.snapshot.List()).users > 1) {
        for (const auto& changed : entry.snapshot.Changed())
            if (changed.second)
                changed.second->m_fresh.clear();
    } else {
        for (const TUndoMemberBytes& member : entry.snapshot.Members())
            if (member.bytes)
                member.bytes->m_fresh.clear();
    }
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
            state.bytes = cached->bytes;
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
                states[i].bytes = TUndoBytes::FromPlain(datei.UndoMemberBytes(members[qsizetype(i)]));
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

    QList<TUndoMemberBytes> list;
    list.reserve(members.size());
    QHash<QString, TCached> cache;
    cache.reserve(members.size());
    for (qsizetype i = 0; i < members.size(); ++i) {
        // The names are made anew for every snapshot: the history shares those of the first.
        const auto cached = m_cache.constFind(members[i].name);
        const QString name = cached != m_cache.constEnd() ? cached.key() : members[i].name;
        list.append({name, states[std::size_t(i)].bytes});
        cache.insert(name, std::move(states[std::size_t(i)]));
    }
    // Members of variants that are gone leave the cache with them.
    m_cache = std::move(cache);
    m_last = TUndoSnapshot::Sharing(m_last, std::move(list));
    return m_last;
}

void TUndoSnapshotter::Restored(const TProjektDatei& datei, const TUndoSnapshot& snapshot,
                                const QSet<QString>& unchanged)
{
    QHash<QString, TUndoBytesPtr> restored;
    for (const TUndoMemberBytes& member : snapshot.Members())
        restored.insert(member.name, member.bytes);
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
        state.bytes = *bytes;
        cache.insert(bytes.key(), std::move(state));
    }
    m_cache = std::move(cache);
    m_last = snapshot;
}

QSet<QString> TUndoSnapshotter::Unchanged(const TProjektDatei& datei, const TUndoSnapshot& snapshot) const
{
    QHash<QString, TUndoBytesPtr> bytes;
    for (const TUndoMemberBytes& member : snapshot.Members())
        bytes.insert(member.name, member.bytes);
    QSet<QString> unchanged;
    for (const TProjektDatei::TUndoMember& member : datei.UndoMembers()) {
        if (!member.table)
            continue;
        const auto cached = m_cache.constFind(member.name);
        const auto wanted = bytes.constFind(member.name);
        if (cached == m_cache.constEnd() || wanted == bytes.constEnd())
            continue;
        // The entries share the state of a member that did not change between them; another
        // state with the same bytes is only read back once more.
        if (cached->bytes != *wanted)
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
        ThrowDamaged(name);
    return bytes;
}

bool TUndoSnapshotter::ReadMember(const TUndoSnapshot& snapshot, const QString& name, QByteArray& bytes)
{
    const qsizetype i = snapshot.IndexOf(name);
    if (i < 0)
        return false;
    const TUndoBytesPtr stored = snapshot.Bytes(i);
    bytes = stored ? stored->Plain(name) : QByteArray();
    return true;
}

bool TUndoSnapshotter::StoredMember(const TUndoSnapshot& snapshot, const QString& name,
                                    std::function<QByteArray()>& inflate)
{
    const qsizetype i = snapshot.IndexOf(name);
    if (i < 0)
        return false;
    inflate = [name, stored = snapshot.Bytes(i)] { return stored ? stored->Plain(name) : QByteArray(); };
    return true;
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
