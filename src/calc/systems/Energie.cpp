/*
 * Carries a variant's technical components from its calc table into the kernel's systems objects.
 * CalcProjekt_Energie empties the old state, then passes a single TSystemWalk by reference to the
 * handlers it calls, so the row cursor, the cached reads and the current-object slots are shared
 * between them. In the first pass a row of kind 1 to 5 is read, checked, booked, handled and
 * anchored, in that order. The second pass starts after the last row, so its handlers can use what
 * the first one built. FamilyTable tells which passes a combination needs, the dispatch table
 * which are registered; the difference becomes one warning.
 */
#include "calc/systems/Energie.h"
#include "calc/systems/TWKreise.h"

#include "calc/systems/Heizkreise.h"
#include "calc/systems/Kaeltekreise.h"
#include "calc/systems/Strom.h"
#include "calc/systems/Verknuepfungen.h"

#include "calc/systems/Luftkreise.h"
#include "calc/systems/Heizerzeuger.h"

#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

// Q needs a string literal, as its text is built at compile time. U decodes UTF-8 at run time and
// so also takes a plain char pointer, such as the verdict of the range check.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// An index outside PrjTabellen throws from at(); an index whose tables are not open raises the
// internal error. The walk keeps references into the returned set, so the set must stay open for
// as long as the walk lives.
TPrjTables2& TablesOf(TProjektDokument& doc, int aVar)
{
    TPrjTables2* set = doc.PrjTabellen.at(std::size_t(aVar)).get();
    if (!set)
        EInternException::Throw(Q("Interner Fehler! Die Tabellen der Variante sind nicht geöffnet."));
    return *set;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

TSystemWalk::TSystemWalk(TProjektDokument& d, int v, k18599::DIN18599Building& b, k18599::BuildingSystems& s,
                         TBerechnungsListen& l)
    : doc(d),
      aVar(v),
      building(b),
      systems(s),
      lists(l),
      rows(TablesOf(d, v).CalcEnergieTabelle),
      lookup(TablesOf(d, v).EnergieLookup),
      zones(TablesOf(d, v).CalcZonenTabelle)
{
}

// Defined here and not in the header, because the unique_ptr to TIniList can only be destroyed
// where that type is complete.
TSystemWalk::~TSystemWalk() = default;

// Only forgets the pointers; nothing is deleted. DistrictHeatingDHWGenerator, BoilerCounter,
// SolarBuilt and the unit temperatures are left out, so they carry over from row to row.
void TSystemWalk::ClearSlots()
{
    CurrentDHWCircuit = nullptr;
    CurrentDHWDistribution = nullptr;
    CurrentDHWUnit = nullptr;
    CurrentHeatingDistribution = nullptr;
    CurrentHeatingCircuit = nullptr;
    CurrentAirHeatingCircuit = nullptr;
    CurrentAbsorptionHeatingCircuit = nullptr;
    CurrentHeatingUnit = nullptr;
    CurrentVentilationHeatingCircuit = nullptr;
    CurrentCircuit = nullptr;
}

QString TSystemWalk::VariantName() const
{
    return doc.VariantenListe.value(VIndexOf(doc, aVar));
}

// Keeps column indexes, not field pointers, so the table's columns must keep their positions
// during a walk. If all 256 slots are taken by other names, the plain search by name at the end
// still answers, only without caching.
TField& TSystemWalk::Field(const char* field) const
{
    if (m_fields.empty())
        m_fields.resize(FieldSlots);
    // Open addressing on the name's address; a slot of another name with the same text at
    // another address is simply one more slot.
    std::size_t i = (reinterpret_cast<std::uintptr_t>(field) >> 3) & (FieldSlots - 1);
    for (std::size_t probes = 0; probes < FieldSlots; ++probes, i = (i + 1) & (FieldSlots - 1)) {
        TFieldSlot& slot = m_fields[i];
        // The address alone is no proof: the range check builds "W1", "W2" and so on in
        // short-lived buffers that may share one address. If the slot holds "W1" and the same
        // address now reads "W2", the text comparison fails and the slot is resolved anew below.
        if (slot.key == field && qstrcmp(slot.name.constData(), field) == 0)
            return rows.Fields(slot.index);
        if (slot.key && slot.key != field)
            continue;
        // Empty, or the address now holds another name (a reused buffer).
        slot.index = rows.FieldByName(QString::fromLatin1(field)).Index();
        slot.key = field;
        slot.name = QByteArray(field);
        return rows.Fields(slot.index);
    }
    return rows.FieldByName(QString::fromLatin1(field));
}

std::optional<QVariant> TSystemWalk::StoredValue(int index) const
{
    // While a row is being edited or inserted, the stored record may lack the pending values, so
    // the field itself has to be asked.
    if (rows.State() != dsBrowse)
        return std::nullopt;
    const TRowId id = rows.CurrentRowId();
    if (id == NoRow)
        return std::nullopt;
    const quint64 generation = rows.Store().Generation();
    // The row identity catches a moved cursor, the generation a change of the store under the same
    // row. Both must match, or a read could return values of another row or an older state.
    if (!m_current.valid || m_current.id != id || m_current.generation != generation) {
        m_currentRef = rows.CurrentRecord();
        m_current = {id, generation, true};
    }
    return m_currentRef.Value(index);
}

// Has three outcomes: a null value for an empty cell, a number the callers convert themselves, or
// nullopt, which sends them to the field's own read. Callers must therefore test for null before
// converting.
std::optional<QVariant> TSystemWalk::StoredNumber(const TField& f) const
{
    std::optional<QVariant> v = StoredValue(f.Index());
    if (!v || v->isNull())
        return v;
    switch (v->typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return v;
    default:
        return std::nullopt;
    }
}

// The reads below give what the field's own reads give; they convert the stored kinds of a
// number themselves and leave every other kind (texts, dates) to the field.

double TSystemWalk::Float(const char* field) const
{
    TField& f = Field(field);
    // An empty cell reads as 0.0, so a caller that has to tell "not entered" from a real zero must
    // ask IsNull first, as the range check does.
    if (const std::optional<QVariant> v = StoredNumber(f))
        return v->isNull() ? 0.0 : v->toDouble();
    return f.AsFloat();
}

bool TSystemWalk::IsNull(const char* field) const
{
    TField& f = Field(field);
    if (const std::optional<QVariant> v = StoredValue(f.Index()))
        return v->isNull();
    return f.IsNull();
}

int TSystemWalk::Integer(const char* field) const
{
    TField& f = Field(field);
    const std::optional<QVariant> v = StoredNumber(f);
    if (!v)
        return f.AsInteger();
    if (v->isNull())
        return 0;
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A
    // plain cast would cut off the fraction instead.
    if (v->typeId() == QMetaType::Double)
        return int(qint64(std::llround(v->toDouble())));
    return int(v->toLongLong());  // a Boolean reads 1 or 0
}

bool TSystemWalk::Boolean(const char* field) const
{
    return Field(field).AsBoolean();
}

QString TSystemWalk::Text(const char* field) const
{
    TField& f = Field(field);
    if (const std::optional<QVariant> v = StoredValue(f.Index()))
        return f.Def().TextFromValue(*v);
    return f.AsString();
}

const TEnergietraegerKontext& TSystemWalk::CarrierContext() const
{
    // Nothing the walk does changes the variant row or the document's electricity identity.
    if (!m_carrierContext)
        m_carrierContext = TEnergietraegerKontext::Variante(doc, aVar);
    return *m_carrierContext;
}

namespace {

// Places 0 and 1 fill the low and high 32 bits of the first half, places 2 and 3 those of the
// second. The values 3 and 5 give 3 + 5 * 2^32 = 21474836483. The cast to quint32 keeps a negative
// value from spreading its sign bits into its neighbour. As bits are only added, the key must
// start at zero.
void PutKey(std::pair<quint64, quint64>& key, std::size_t i, int value)
{
    quint64& half = i < 2 ? key.first : key.second;
    half |= quint64(quint32(value)) << (32 * (i % 2));
}

}  // namespace

bool TSystemWalk::LocateLookup(int id) const
{
    static const QString byId = Q("ID");
    return LocateLookup(byId, {id});
}

bool TSystemWalk::LocateLookup(const QString& fields, std::initializer_list<int> values) const
{
    const auto locate = [&] {
        QVariantList keys;
        for (const int v : values)
            keys << v;
        return lookup.Locate(fields, keys);
    };
    // An order on a calculated field may change unannounced: such a view is searched as it is.
    const quint64 order = lookup.OrderStamp();
    // The index needs a browsing view with a known order and at most four values, as a key has no
    // room for more. Anything else takes the ordinary search, which gives the same answer more
    // slowly.
    if (order == 0 || !lookup.Active() || lookup.State() != dsBrowse || values.size() > LookupKeyFields)
        return locate();
    const quint64 generation = lookup.Store().Generation();
    auto found = std::find_if(m_lookupIndexes.begin(), m_lookupIndexes.end(),
                              [&](const TLookupIndex& index) { return index.fields == fields; });
    if (found == m_lookupIndexes.end()) {
        // Growing the vector can move its elements, so the iterator is taken again afterwards. No
        // element is added after this, which keeps the reference below valid.
        m_lookupIndexes.emplace_back();
        found = m_lookupIndexes.end() - 1;
        found->fields = fields;
    }
    TLookupIndex& index = *found;
    // A field list found unusable is remembered as well, so its columns are not examined again
    // until the rows or their order change.
    if (!index.built || index.generation != generation || index.order != order) {
        index.rows.clear();
        index.built = true;
        index.generation = generation;
        index.order = order;
        std::vector<int> columns;
        index.usable = true;
        for (const QString& name : fields.split(QLatin1Char(';'))) {
            const int column = lookup.FieldIndex(name.trimmed());
            // Only integer columns can be packed into a key. An unknown name or another type makes
            // the whole list unusable and leaves its searches to Locate.
            if (column < 0 || (lookup.Fields(column).DataType() != ftInteger &&
                               lookup.Fields(column).DataType() != ftSmallint))
                index.usable = false;
            columns.push_back(column);
        }
        if (columns.size() > LookupKeyFields)
            index.usable = false;
        if (index.usable)
            for (const TRowRef& row : lookup.Rows()) {
                TLookupKey key{0, 0};
                bool complete = true;
                for (std::size_t i = 0; i < columns.size() && complete; ++i) {
                    const QVariant value = row.Value(columns[i]);
                    complete = !value.isNull();  // a null cell matches no key
                    if (complete)
                        PutKey(key, i, value.toInt());
                }
                // The first row of a key stays and later duplicates are passed over, since Locate
                // would also stop at the first match.
                if (complete && !index.rows.contains(key))
                    index.rows.insert(key, row.Id());
            }
    }
    // The number of values must equal the number of names. Unused places of a key are zero, so the
    // single value 3 would otherwise match a row holding 3 and 0 in a two-column index.
    if (!index.usable || values.size() != std::size_t(fields.count(QLatin1Char(';')) + 1))
        return locate();
    TLookupKey key{0, 0};
    std::size_t i = 0;
    for (const int v : values)
        PutKey(key, i++, v);
    const auto it = index.rows.constFind(key);
    // When the key is missing, the look-up cursor is not moved by this path; callers must test the
    // result before reading the look-up row.
    return it != index.rows.cend() && lookup.GotoBookmark(*it);
}

QStringList* TSystemWalk::List()
{
    return lists.OfTyp(Typ);
}

void TSystemHandlers::Register(TWalk walk, int typ, int funktion, int subTyp, TSystemHandler handler)
{
    // Registering the same combination again for the same walk replaces the earlier handler
    // without notice.
    m_handlers[{int(walk), typ, funktion, subTyp}] = std::move(handler);
}

// The pointer leads into the map and stays valid when further handlers are registered, as map
// entries do not move.
const TSystemHandler* TSystemHandlers::Find(TWalk walk, int typ, int funktion, int subTyp) const
{
    auto it = m_handlers.find({int(walk), typ, funktion, subTyp});
    return it == m_handlers.end() ? nullptr : &it->second;
}

TSystemHandlers& SystemHandlers()
{
    // Built once, on the first call; later calls return the same table.
    static TSystemHandlers handlers = [] {
        TSystemHandlers table;
        // The component families, one line each.
        RegisterHeizkreisHandlers(table);
        RegisterKaelteHandlers(table);
        RegisterStromHandlers(table);
        RegisterVerknuepfungenHandlers(table);
        RegisterTWHandlers(table);
        RegisterLuftHandlers(table);
        RegisterHeizerzeugerHandlers(table);
        return table;
    }();
    return handlers;
}

namespace {

// The combinations of the component families: bit 1 first walk, bit 2 second walk.
struct TFamilyKey {
    int typ, funktion;
    std::initializer_list<int> subTypen;
    int walks;
};

// Expands each line into one entry per sub-kind: {1, 1, {1, 2}, 3} becomes (1,1,1) and (1,1,2),
// both with value 3, meaning both walks. It does not call handlers; it only lets the step notice
// the ones that are absent.
const std::map<std::tuple<int, int, int>, int>& FamilyTable()
{
    static const std::map<std::tuple<int, int, int>, int> table = [] {
        const TFamilyKey keys[] = {
            {1, 1, {1, 2}, 3},
            {1, 2, {1}, 1},
            {1, 3, {1}, 1},
            {1, 4, {1, 2, 3, 4}, 1},
            {1, 5, {1, 2, 3, 4}, 1},
            {1, 6, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22}, 1},
            {1, 6, {1, 4, 18, 19, 20, 21}, 2},
            {2, 1, {1}, 3},
            {2, 2, {1, 2, 3, 4, 5, 6}, 1},
            {2, 3, {1, 2}, 1},
            {2, 4, {1, 2, 3, 4, 5, 6}, 1},
            {2, 6, {1, 2, 3}, 1},
            {3, 1, {1, 2, 3}, 3},
            {3, 2, {1}, 1},
            {3, 3, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14}, 1},
            {3, 3, {8, 9}, 2},
            {3, 4, {1, 2, 3, 4}, 1},
            {3, 5, {1}, 1},
            {3, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 1},
            {4, 1, {1, 2, 3}, 3},
            {4, 2, {1}, 1},
            {4, 3, {1}, 2},
            {4, 3, {2, 3}, 3},
            {4, 3, {4, 5, 6}, 1},
            {4, 4, {1, 2, 3, 4, 5, 6}, 1},
            {4, 5, {1}, 1},
            {4, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
            {5, 2, {1}, 1},
            {5, 5, {1}, 1},
            {5, 6, {1, 2}, 1},
        };
        std::map<std::tuple<int, int, int>, int> t;
        // A new entry starts at 0 and the bits are combined, so a combination listed on two lines
        // would need the walks of both.
        for (const TFamilyKey& k : keys)
            for (int s : k.subTypen)
                t[{k.typ, k.funktion, s}] |= k.walks;
        return t;
    }();
    return table;
}

// Returns 0 for a combination the table does not list; such a row is never reported as not
// transferred.
int FamilyWalks(int typ, int funktion, int subTyp)
{
    auto it = FamilyTable().find({typ, funktion, subTyp});
    return it == FamilyTable().end() ? 0 : it->second;
}

// The value ranges of the catalogue's component kinds of the project's kind, by name.
struct TWertBereich {
    // Set once a detail row has been read for this value, even if that row has neither bound. A
    // bound without a value leaves its side open.
    bool described = false;
    std::optional<double> min, max;
    QString text;
};
using TBereiche = std::map<QString, std::array<TWertBereich, 13>>;

// Joins two catalogue tables: the kinds give a name to each type, function and sub-kind, the
// details give the bounds per value number. The numbers 1 to 12 index the array directly and
// element 0 stays unused. If a table is closed or a needed column is missing, the result has no
// bounds and the walk checks nothing.
TBereiche ReadRanges(const TReferenzTabellen& catalogue, TPrjMode mode)
{
    TBereiche ranges;
    const TMemTable& kinds = catalogue.Anlagen2Tabelle;
    const TMemTable& details = catalogue.AnlagenDetailTabelle;
    if (!kinds.Active() || !details.Active())
        return ranges;
    const QString flag = mode == prjNWG ? Q("bForNWG") : Q("bForWG");
    const int fFlag = kinds.FieldIndex(flag), fName = kinds.FieldIndex(Q("Name"));
    const int fTyp = kinds.FieldIndex(Q("Typ")), fFunktion = kinds.FieldIndex(Q("Funktion")),
              fSubTyp = kinds.FieldIndex(Q("SubTyp"));
    if (fFlag < 0 || fName < 0 || fTyp < 0 || fFunktion < 0 || fSubTyp < 0)
        return ranges;
    std::map<std::tuple<qint64, qint64, qint64>, QString> names;
    for (const TRowRef& row : kinds.Rows(rsAllRows))
        if (row.AsBoolean(fFlag)) {
            const QString name = row.AsString(fName);
            if (ranges.count(name))
                continue;  // the first row of a name is the one a locate finds
            ranges[name];
            names[{row.AsInteger(fTyp), row.AsInteger(fFunktion), row.AsInteger(fSubTyp)}] = name;
        }
    const int dTyp = details.FieldIndex(Q("Typ")), dFunktion = details.FieldIndex(Q("Funktion")),
              dSubTyp = details.FieldIndex(Q("SubTyp")), dWNr = details.FieldIndex(Q("WNr")),
              dText = details.FieldIndex(Q("Text")), dMin = details.FieldIndex(Q("Min")),
              dMax = details.FieldIndex(Q("Max"));
    if (dTyp < 0 || dFunktion < 0 || dSubTyp < 0 || dWNr < 0 || dText < 0 || dMin < 0 || dMax < 0)
        return ranges;
    for (const TRowRef& row : details.Rows(rsAllRows)) {
        auto it = names.find({row.AsInteger(dTyp), row.AsInteger(dFunktion), row.AsInteger(dSubTyp)});
        const qint64 wnr = row.AsInteger(dWNr);
        if (it == names.end() || wnr < 1 || wnr > 12)
            continue;
        TWertBereich& range = ranges[it->second][std::size_t(wnr)];
        // The first detail row for a value number decides; later ones are ignored, even where the
        // first left a bound open.
        if (range.described)
            continue;
        range.described = true;
        range.text = row.AsString(dText);
        if (!row.IsNull(dMin))
            range.min = row.AsFloat(dMin);
        if (!row.IsNull(dMax))
            range.max = row.AsFloat(dMax);
    }
    return ranges;
}

}  // namespace

// Keeps references and a pointer, no copies, so the document, the catalogue and the handler table
// must outlive this object.
TSystemTransfer::TSystemTransfer(TProjektDokument& doc, const TReferenzTabellen* catalogue,
                                 const TSystemHandlers& handlers)
    : m_doc(doc), m_catalogue(catalogue), m_handlers(handlers)
{
}

namespace {

void ReadRow(TSystemWalk& walk)
{
    walk.Typ = walk.Integer("Typ");
    walk.Funktion = walk.Integer("Funktion");
    walk.SubTyp = walk.Integer("SubTyp");
    walk.SBNr = walk.Integer("SBNr");
    walk.ID = walk.Text("ID");
    walk.Bezeichnung = walk.Text("Bezeichnung");
}

// Numbers from 4 upwards are looked up as zone identities, which moves the cursor of the zones
// table. Other numbers, an empty cell and an unknown zone give an empty text.
QString ZoneTextOf(TSystemWalk& walk)
{
    const int zone = walk.Integer("Zone");
    if (zone == 2)
        return Q("Unbeheizt (extern)");
    if (zone == 3)
        return Q("Beheizt (extern)");
    if (zone >= 4 && walk.zones.Locate(Q("ID"), zone))
        return walk.zones.FieldByName(Q("Bezeichnung")).AsString();
    return {};
}

}  // namespace

void TSystemTransfer::CalcProjekt_Energie(int aVar, k18599::DIN18599Building& building,
                                          k18599::BuildingSystems& systems, TBerechnungsListen& lists)
{
    LogElapsed(QString());
    // Nothing of an earlier run stays reachable: the references into the systems side go
    // before its collections are emptied.
    systems.Clear();
    lists.Clear();
    // The coverage sums belong to the document and not to the systems, so clearing the systems
    // does not reset them; without this a repeated run would start from the old sums.
    for (TPZDaten18599& zone : m_doc.PPersistentData.at(std::size_t(aVar)).ZDaten)
        zone.CoverStaticHeating = zone.CoverStaticCooling = zone.CoverAir = zone.CoverWarmWater = 0;

    TSystemWalk walk(m_doc, aVar, building, systems, lists);
    // The old systems and lists are already gone at this point, so an empty table leaves the
    // variant without systems, whether it is refused or accepted.
    if (walk.rows.IsEmpty()) {
        if (!m_doc.Optionen.Anbau)
            ECalcException::Throw(Q("Es wurde noch keine Technik eingegeben."));
        LogElapsed(Q("Calc Energy"));
        return;
    }
    m_doc.PResultsData.at(std::size_t(aVar)).MaxHKTemp = 1;
    // The identity breaks ties, so the walk is the same on every run.
    if (walk.rows.HasIndex(Q("Idx1")))
        walk.rows.SetIndexName(Q("Idx1"));
    else
        walk.rows.SortOn(Q("Typ;Funktion;SubTyp;ID"));
    const TBereiche ranges = m_catalogue ? ReadRanges(*m_catalogue, m_doc.PrjMode) : TBereiche{};

    QStringList notTransferred;
    for (walk.rows.First(); !walk.rows.Eof(); walk.rows.Next()) {
        ReadRow(walk);
        // An empty cell also reads as 0 and is refused. The exception ends the run at once, while
        // earlier rows have already been booked and handed to their handlers.
        if (walk.SubTyp == 0)
            ECalcException::Throw(U("Variante ") + Quoted(walk.VariantName()) + U(": Technik-Komponente ") +
                                  Quoted(walk.Bezeichnung) +
                                  U(": Art/Typ dieser Komponente wurde noch nicht festgelegt."));
        // The key is put together from the function code, the type code and the sub-kind, and must
        // match the catalogue's Name column exactly. A kind that is not found goes unchecked.
        auto found = ranges.find(FunktionCode(walk.Funktion) + TypCode(walk.Typ) + QString::number(walk.SubTyp));
        if (found != ranges.end())
            for (int i = 1; i <= 12; ++i) {
                const TWertBereich& range = found->second[std::size_t(i)];
                const QByteArray field = "W" + QByteArray::number(i);
                if (!range.described || walk.IsNull(field.constData()))
                    continue;
                const double value = walk.Float(field.constData());
                // Both bounds are allowed values. With a range of 5 to 10, the values 5 and 10
                // pass, 4.9 is too small and 10.1 too large.
                const char* verdict = range.min && value < *range.min   ? "ist zu klein!"
                                      : range.max && value > *range.max ? "ist zu groß!"
                                                                        : nullptr;
                if (verdict)
                    ECalcException::Throw(U("Variante ") + Quoted(walk.VariantName()) + U(": Technik-Komponente ") +
                                          Quoted(walk.Bezeichnung) + U(": Wert ") + Quoted(range.text) +
                                          QLatin1Char(' ') + U(verdict));
            }
        walk.ClearSlots();
        walk.ZoneText = ZoneTextOf(walk);
        // Booked before the kind is tested, so a row outside kinds 1 to 5 still counts towards the
        // costs although no first-walk handler sees it.
        BookInvestment(walk);
        // List() has no list for other kinds, so this test also protects the append at the end of
        // the loop from a null pointer.
        if (walk.Typ < 1 || walk.Typ > 5)
            continue;
        const int walks = FamilyWalks(walk.Typ, walk.Funktion, walk.SubTyp);
        const TSystemHandler* first = m_handlers.Find(TSystemHandlers::FirstWalk, walk.Typ, walk.Funktion, walk.SubTyp);
        if (first)
            (*first)(walk);
        // Bit 1 asks for a first-walk handler, bit 2 for a second-walk one. Combination (4,3,2)
        // has the value 3 and needs both; if both are absent, its name is still noted only once.
        const bool missingFirst = (walks & 1) && !first;
        const bool missingSecond =
            (walks & 2) && !m_handlers.Find(TSystemHandlers::SecondWalk, walk.Typ, walk.Funktion, walk.SubTyp);
        if (missingFirst || missingSecond)
            notTransferred << walk.Bezeichnung;
        // Comes after the first handler, so the lines that handler appends to this list stand
        // before the row's anchor.
        walk.List()->append(AnchorLine(walk.Typ, walk.Funktion, walk.SubTyp, walk.ID));
    }

    // Only the row's own values are read again here. The slots and ZoneText keep what was last set
    // in them, so a second-walk handler must find the objects of its row itself.
    for (walk.rows.First(); !walk.rows.Eof(); walk.rows.Next()) {
        ReadRow(walk);
        if (const TSystemHandler* second =
                m_handlers.Find(TSystemHandlers::SecondWalk, walk.Typ, walk.Funktion, walk.SubTyp))
            (*second)(walk);
    }
    if (!notTransferred.isEmpty())
        ReportNotTransferred(walk, notTransferred);
    LogElapsed(Q("Calc Energy"));
}

// Variant 0 books nothing. The costs are added to the sums already in OekoDaten, which this step
// does not reset. With costs of 1000, a total of 800 and a factor of 1.5, InvestEnergie and
// InvestTechnik grow by 1500 and InvestGesamt by 1200; the hint about the smaller total does not
// stop the booking.
void TSystemTransfer::BookInvestment(const TSystemWalk& walk)
{
    if (walk.aVar < 1)
        return;
    const double invest = walk.Float("Investition"), total = walk.Float("InvestitionG");
    if (invest > 0.001 && total < invest)
        MOut(U("Technik ") + Quoted(walk.Bezeichnung) +
                 U(": Die eingegebenen Gesamtkosten sind kleiner als die energetischen Kosten, bitte prüfen."),
             moHint);
    TOekoDaten& oeko = m_doc.OekoDaten.at(std::size_t(walk.aVar));
    const float energetic = float(invest) * oeko.fReinvest;
    oeko.InvestEnergie += energetic;
    oeko.InvestTechnik += energetic;
    oeko.InvestGesamt += float(total) * oeko.fReinvest;
}

// Expects at least one name. Five names give the first three in quotes and "und 2 weitere". For
// more than one, the "n " completes the noun to its plural and the verb changes to "werden".
void TSystemTransfer::ReportNotTransferred(const TSystemWalk& walk, const QStringList& names) const
{
    // Honest about the result: the balance then lacks these components' systems.
    constexpr int shown = 3;
    QStringList quoted;
    for (int i = 0; i < names.size() && i < shown; ++i)
        quoted << Quoted(names[i]);
    QString list = quoted.join(Q(", "));
    if (names.size() > shown)
        list += U(" und %1 weitere").arg(names.size() - shown);
    MOut(U("Variante ") + Quoted(walk.VariantName()) + U(": Die Technik-Komponente") +
             (names.size() == 1 ? U(" ") + list + U(" wird") : U("n ") + list + U(" werden")) +
             U(" von dieser Programmversion noch nicht in die Berechnung übernommen; die Ergebnisse "
               "enthalten ihre Anlagentechnik nicht."),
         moWarning);
}
