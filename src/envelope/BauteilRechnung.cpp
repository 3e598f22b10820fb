/*
 * Calculates the records of a variant's opaque elements and windows and keeps them in the
 * BTRechnung list of the persistent data. CalcBauteile rebuilds the whole list: for each element
 * CalculateElementBuildUp reads the area sheet, deducts sub-elements and windows and gets the
 * U-value from the layers, then ReadBTRechnungElement adds the remaining row values; windows are
 * only read, by ReadBTRechnungFenster. The calculation reads the calculation tables at their
 * cursors, so a row must be located before it is calculated. The entry methods handle a single
 * record between rebuilds, and an entry with ID 0 is free for reuse.
 */
#include "envelope/BauteilRechnung.h"

#include "envelope/BuildUpTables.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/Collation.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "sheet/Spread.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kNameLength = 80;
constexpr int kValueLength = 20;
constexpr int kDescriptionLength = 40;
constexpr int kFormulaLength = 60;
// Sheet rows, deductions included, that a record lists (index 0..49).
constexpr int kListedRows = 50;
// A window whose host has this Bauteiltyp skips the limits on Uw and g at the end of
// ReadBTRechnungFenster.
constexpr int kTypeWithoutChecks = 99;

const QString kID = QStringLiteral("ID");

// Field values of a table's current row; a missing column reads as null.
QVariant valueOf(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f ? f->Value() : QVariant();
}
double floatOf(const TMemTable& t, const QString& name) { return valueOf(t, name).toDouble(); }
int intOf(const TMemTable& t, const QString& name) { return valueOf(t, name).toInt(); }
bool boolOf(const TMemTable& t, const QString& name) { return valueOf(t, name).toBool(); }
QString textOf(const TMemTable& t, const QString& name) { return valueOf(t, name).toString(); }

// The same for a row found without moving a cursor.
QVariant valueOf(const TRowRef& r, const QString& name)
{
    const int i = r.FieldIndex(name);
    return i < 0 ? QVariant() : r.Value(i);
}

// A field by its index in the row's table; -1 (a column the table lacks) reads as null.
QVariant valueAt(const TRowRef& r, int i) { return i < 0 ? QVariant() : r.Value(i); }

// The columns the build-up of an element reads, of the element and of its construction.
enum { efName, efAufbauID, efID, efFlaeche, efAusrichtung, efZoneInnen, efZoneAussen, efNeigung, efMemoUsed };
// Same order as the ef enumerators above, which index the resolved positions. A name added to one
// list only would make every later enumerator read the wrong column.
const QStringList kElementFields = {QStringLiteral("Bauteilname"), QStringLiteral("AufbauID"), QStringLiteral("ID"),
                                    QStringLiteral("Flaeche"),     QStringLiteral("Ausrichtung"), QStringLiteral("Zone innen"),
                                    QStringLiteral("Zone aussen"), QStringLiteral("Neigung"),  QStringLiteral("MemoUsed")};
enum { afDrucken, afFeuchte, afFeuchte13788, afDruckRmin, afDruckTAV, afAbsorption, afAbstrahlung, afAi, afAa };
// Same order as the af enumerators above.
const QStringList kAufbauFields = {QStringLiteral("Drucken"),     QStringLiteral("Feuchte"),    QStringLiteral("Feuchte13788"),
                                   QStringLiteral("DruckRmin"),   QStringLiteral("DruckTAV"),   QStringLiteral("Absorption"),
                                   QStringLiteral("Abstrahlung"), QStringLiteral("Ai"),         QStringLiteral("Aa")};

// The indices of the named fields in the row's table, resolved into *kept when it is still empty.
const std::vector<int>& fieldsOf(const TRowRef& r, const QStringList& names, std::vector<int>* kept)
{
    // An empty vector means not yet resolved. The kept positions hold only for rows of the table
    // they were resolved from, which is why a run keeps separate vectors for elements and
    // constructions.
    if (kept->empty())
        for (const QString& name : names)
            kept->push_back(r.FieldIndex(name));
    return *kept;
}

// While a variant's records are rebuilt, the rows of its calculation tables by ID: the rebuild
// looks up a construction or a host for every element and window. Rows keep their place while
// values are written back; none is added or removed meanwhile.
using TIDIndex = QHash<const TMemTable*, QHash<int, TRowId>>;
// Points to the index of the innermost TRunIndexScope on this thread. While it is null, rowIdOf
// searches the table itself.
thread_local const TIDIndex* tRunIndex = nullptr;

class TRunIndexScope {
public:
    explicit TRunIndexScope(std::initializer_list<const TMemTable*> tables) : m_previous(tRunIndex)
    {
        for (const TMemTable* t : tables) {
            // The entry is created even for an inactive table, which then simply has no rows. If
            // an ID occurs twice, the later row replaces the earlier one.
            QHash<int, TRowId>& rows = m_index[t];
            if (!t->Active())
                continue;
            const QVector<TRowRef> all = t->Rows(rsAllRows);
            const int field = all.isEmpty() ? -1 : all.front().FieldIndex(QStringLiteral("ID"));
            for (const TRowRef& r : all)
                if (field >= 0 && !r.IsNull(field))
                    rows.insert(static_cast<int>(r.AsInteger(field)), r.Id());
        }
        tRunIndex = &m_index;
    }
    // Restoring the previous pointer instead of null lets scopes nest.
    ~TRunIndexScope() { tRunIndex = m_previous; }
    TRunIndexScope(const TRunIndexScope&) = delete;
    TRunIndexScope& operator=(const TRunIndexScope&) = delete;

private:
    TIDIndex m_index;
    const TIDIndex* m_previous;
};

// IDs start at 1, so 0 and negative values never match a row.
TRowId rowIdOf(const TMemTable& t, int id)
{
    if (id <= 0 || !t.Active())
        return NoRow;
    // A table that the running scope does not cover falls through to the lookup below.
    if (tRunIndex)
        if (auto it = tRunIndex->constFind(&t); it != tRunIndex->cend())
            return it->value(id, NoRow);
    return t.Lookup(kID, {id});
}

// Leaves the cursor alone, unlike locateID; an invalid reference means there is no such row, so
// callers test IsValid first.
TRowRef rowWithID(const TMemTable& t, int id)
{
    const TRowId row = rowIdOf(t, id);
    return row == NoRow ? TRowRef() : t.Store().RowRef(row);
}

// Moves the cursor to the row with the ID unless it stands there; false when there is none.
bool locateID(TMemTable& t, int id)
{
    if (id <= 0 || !t.Active())
        return false;
    if (const TField* f = t.FindField(kID); f && !t.IsEmpty() && f->AsInteger() == id)
        return true;
    const TRowId row = rowIdOf(t, id);
    return row != NoRow && t.GotoBookmark(row);
}

// A zeroed record to assign from: one pass over the target instead of building and dropping a
// temporary of this size.
const TBTDaten& EmptyRecord()
{
    static const TBTDaten empty;
    return empty;
}

// Windows count as many times as their Faktor says; a row without one counts once.
int faktorOf(const QVariant& v) { return v.isNull() ? 1 : v.toInt(); }

QString quotedName(const char* lead, const QString& name, const char* tail)
{
    return QString::fromUtf8(lead) + name + QString::fromUtf8(tail);
}

QString noConstructionText(const QString& name)
{
    return quotedName("Bauteil \"", name, "\": Es wurde kein gültiger Bauteilaufbau zugeordnet!");
}

// Replaces every occurrence and keeps the formula within its stored length.
void replaceAll(QString& formula, const QString& what, const QString& with)
{
    // Replacing an empty string would insert the new text around every character of the formula.
    if (what.isEmpty())
        return;
    formula.replace(what, with, Qt::CaseSensitive);
    // The cut follows each single replacement, so whatever grows past 60 characters is already
    // gone when the next name or letter is replaced.
    formula.truncate(kFormulaLength);
}

// The value of a name in a list of lines name=value, or nothing; names compare without regard
// to case, as the parameter list is kept.
std::optional<QString> variableValue(const QStringList& variables, const QString& name)
{
    for (const QString& line : variables) {
        // A line without a name before the equals sign is skipped. The first matching name wins,
        // and the value is everything after the first equals sign.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return std::nullopt;
}

void addSheetRow(TBTDaten& BTD, const QString& description, const QString& result, const QString& formula)
{
    // Writes at index TAnz, which is a count at this stage. There is no bounds check here, so
    // callers must make sure that TAnz is below kListedRows.
    const int i = BTD.TAnz;
    BTD.TBez[i] = description.left(kDescriptionLength);
    BTD.TFormel[i] = formula.left(kFormulaLength);
    for (auto& column : BTD.TWerte)
        column[i].clear();
    // Column 4 holds the result, as in the rows ReadAreaSheet stores; the other columns stay empty
    // because a deduction has no dimensions.
    BTD.TWerte[4][i] = result.left(kValueLength);
    ++BTD.TAnz;
}

// The first row of a deduction list without an area sheet.
void addGrossRowOnce(TBTDaten& BTD, double gross)
{
    // If the area sheet has already listed rows, they show how the gross area arises and no extra
    // row is added.
    if (BTD.TAnz == 0)
        addSheetRow(BTD, QString::fromUtf8("Brutto-Fläche"), FormatFloat(gross, 2), QString());
}

// The materials of one run, gathered without asking the growing project list each time.
struct TMaterialGatherer {
    QStringList perElement;
    QSet<QString> seen;  // lower case
    QStringList all;

    void Merge()
    {
        // GUIDs that differ only in case count as one; the spelling met first is kept. Clearing
        // perElement afterwards makes the next element start with an empty list.
        for (const QString& guid : std::as_const(perElement))
            if (!seen.contains(guid.toLower())) {
                seen.insert(guid.toLower());
                all.append(guid);
            }
        perElement.clear();
    }
};

// Used when a single element is recalculated: the target only grows, and the search through it is
// linear, unlike the set in TMaterialGatherer.
void mergeSorted(QStringList& target, const QStringList& add)
{
    for (const QString& guid : add)
        if (!target.contains(guid, Qt::CaseInsensitive))
            target.append(guid);
    target.sort(Qt::CaseInsensitive);
}

// The catalogue adapters of one calculation run.
struct TRunCatalogue {
    TRunCatalogue(TMemTable* materialTable, const TMemTable* lifeCycleTable) : materials(materialTable)
    {
        // An absent or inactive life-cycle table leaves the adapter unset, and Catalogue then
        // passes a null pointer.
        if (lifeCycleTable && lifeCycleTable->Active())
            lifeCycle.emplace(*lifeCycleTable);
    }
    // The result points to the adapter held in this object, so the run must outlive every use of
    // the catalogue it hands out.
    TBuildUpCatalogue Catalogue() { return {materials, lifeCycle ? &*lifeCycle : nullptr}; }

    TCatalogueMaterials materials;
    std::optional<TQNGMaterialTable> lifeCycle;
};

// Posts a write-back; a row the table refuses (a required field empty in an old file) keeps its
// stored values, and the user meets the refusal when posting the row himself.
void postOrCancel(TMemTable& t)
{
    try {
        t.Post();
    } catch (const EBaseException&) {
        t.Cancel();
    }
}

// Writes a value into the current row only when it differs, so an unchanged variant posts nothing.
bool setIfChanged(TMemTable& t, const QString& name, const QVariant& value)
{
    TField* f = t.FindField(name);
    // A missing column counts as unchanged. The row is not posted here, so a caller can set
    // several fields and post once.
    if (!f || f->Value() == value)
        return false;
    TProjektDokument::KbmEdit(t);
    f->SetValue(value);
    return true;
}

// Every input of the build-up calculation that can differ between the elements of one run.
TElementRun::TInputs buildUpInputs(const TConstructionRow& row, bool withoutName)
{
    // Two elements with equal inputs get the same build-up result, so any further value
    // BuildUpCalculation reads has to be added here. Otherwise an element could be given the
    // result of a different construction state.
    const TUCorrectionFields c = row.Corrections();
    TElementRun::TInputs in;
    in.Memo = row.BSTMemo();
    in.Name = row.Bauteilname();
    // The entered U-value is read only by the shortcut of a project row without layers.
    const double entered = !row.IsCatalogueRow() && !row.UMemoUsed() ? row.UWert() : 0;
    // In the other cases the entered U-value is listed as 0, so that a change to it, such as the
    // write-back in CalcBauteile, does not prevent a match.
    in.Numbers = {entered, row.Ai(), row.Aa(), row.kkorr(), row.RDIN(), row.RWertPauschal(), c.D1, c.LamdaF, c.Af, c.Nf};
    // Each yes-or-no input has its own bit: a catalogue row with UseDeltaUf set gives 1 + 16 = 17.
    // The last bit keeps unnamed elements apart from named ones.
    const int flags = (row.IsCatalogueRow() ? 1 : 0) | (row.UMemoUsed() ? 2 : 0) | (row.HasCorrectionFields() ? 4 : 0) |
                      (c.UseDeltaUg ? 8 : 0) | (c.UseDeltaUf ? 16 : 0) | (c.UseDeltaUr ? 32 : 0) | (withoutName ? 64 : 0);
    in.Integers = {flags, row.Bauteiltyp(), c.DeltaUss, 0};
    return in;
}

}  // namespace

// Rounds to two decimals in the current floating-point rounding mode. By default exact halves go
// to the even digit: 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 returns 0.38.
double RoundUWert(double u) { return std::nearbyint(u * 100) / 100; }

// Appends the sheet's rows to the record from index TAnz on, with the numbers or variables put
// into the formula text for display. The formula is not evaluated here: the result is taken from
// the sheet as stored. Without variables the columns are used as they stand.
void ReadAreaSheet(const QString& memo, const QStringList* variables, TBTDaten& BTD)
{
    const QStringList lines = memo.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (BTD.TAnz >= kListedRows)
            break;
        const TSpreadRow cells = ReadSheetLine(line);
        QString result = cells[scErgebnis].left(kValueLength);
        if (result.isEmpty())
            result = QStringLiteral("0");
        // The comparison is on text: an empty result or exactly 0 takes no place in the list,
        // while 0,00 is listed.
        if (result == QLatin1String("0"))
            continue;
        // X, Y, Z, T, U, V
        std::array<QString, 6> columns;
        for (int c = 0; c < 6; ++c)
            columns[static_cast<size_t>(c)] = cells[static_cast<size_t>(scX + c)].left(kValueLength);
        // Upper case is needed because the masks and column letters below are replaced with regard
        // to case.
        QString formula = cells[scFormel].toUpper().left(kFormulaLength);
        if (formula.isEmpty())
            formula = TSpreadSheet::DefaultFormula;

        if (variables) {
            for (const QString& entry : *variables) {
                const qsizetype eq = entry.indexOf(QLatin1Char('='));
                if (eq > 0)
                    replaceAll(formula, entry.left(eq), entry.mid(eq + 1));
            }
            for (QString& column : columns) {
                // Numbers and empty cells stay as they are. With the variable B=2,5 a cell
                // containing b becomes 2,5; a name not in the list is shown in brackets, as (b).
                if (column.isEmpty() || TryTextToFloat(column))
                    continue;
                const std::optional<QString> value = variableValue(*variables, column);
                column = (value ? *value : QLatin1Char('(') + column + QLatin1Char(')')).left(kValueLength);
            }
        }
        // The function names are masked so that their letters are not taken for columns.
        static const std::array<std::pair<const char*, const char*>, 5> masks = {
            {{"ATAN", "AAAN"}, {"TAN", "RAN"}, {"EXP", "EEP"}, {"SQRT", "SQRR"}, {"TRUNC", "RRRNC"}}};
        // ATAN must be masked before TAN, or the TAN inside it would be replaced first. None of
        // the masks contains X, Y, Z, T, U or V, so the letter replacement below leaves them
        // untouched.
        for (const auto& [name, mask] : masks)
            replaceAll(formula, QString::fromLatin1(name), QString::fromLatin1(mask));
        static const char* const letters[] = {"X", "Y", "Z", "T", "U", "V"};
        // With X = 2,5 and Y = 3 the formula X*Y becomes 2,5*3. A letter whose column is empty is
        // removed from the text.
        for (int c = 0; c < 6; ++c)
            replaceAll(formula, QString::fromLatin1(letters[c]), columns[static_cast<size_t>(c)]);
        for (const auto& [name, mask] : masks)
            replaceAll(formula, QString::fromLatin1(mask), QString::fromLatin1(name));

        const int i = BTD.TAnz;
        BTD.TBez[i] = cells[scBezeichnung].left(kDescriptionLength);
        BTD.TFormel[i] = formula;
        // X, Y, Z and T go to columns 0 to 3; U and V follow at 5 and 6, because column 4 belongs
        // to the result.
        for (int c = 0; c < 4; ++c)
            BTD.TWerte[static_cast<size_t>(c)][i] = columns[static_cast<size_t>(c)];
        BTD.TWerte[4][i] = result;
        BTD.TWerte[5][i] = columns[4];
        BTD.TWerte[6][i] = columns[5];
        ++BTD.TAnz;
    }
}

// Groups the areas to subtract by the ID of the element they lie in. Host 0 gathers those of all
// elements in one pass, which a rebuild uses; any other value keeps only that element's.
// Sub-elements come before windows, and this is also the order in which they are listed.
TDeductions CollectDeductions(TPrjTables2& set, int host)
{
    TDeductions result;
    // Returns 0 for a row without a host or with one that is not wanted, and callers skip
    // everything that is not positive.
    auto hostOf = [host](const TRowRef& row, int field) {
        if (field < 0 || row.IsNull(field))
            return 0;
        const int id = static_cast<int>(row.AsInteger(field));
        return host == 0 || id == host ? id : 0;
    };
    if (set.FlaechenLookup.Active()) {
        const QVector<TRowRef> rows = set.FlaechenLookup.Rows(rsAllRows);
        if (!rows.isEmpty()) {
            // The column positions are taken from the first row and hold for all rows of the
            // table.
            const TRowRef& first = rows.front();
            const int hostField = first.FieldIndex(QStringLiteral("BauteilNr"));
            const int nameField = first.FieldIndex(QStringLiteral("Bauteilname"));
            const int areaField = first.FieldIndex(QStringLiteral("Flaeche"));
            for (const TRowRef& sub : rows)
                if (const int id = hostOf(sub, hostField); id > 0)
                    result[id].append({sub.AsString(nameField), sub.AsFloat(areaField), false});
        }
    }
    if (set.CalcFensterTabelle.Active()) {
        const QVector<TRowRef> rows = set.CalcFensterTabelle.Rows(rsAllRows);
        if (!rows.isEmpty()) {
            const TRowRef& first = rows.front();
            const int hostField = first.FieldIndex(QStringLiteral("BauteilNr"));
            const int nameField = first.FieldIndex(QStringLiteral("Bauteilname"));
            const int areaField = first.FieldIndex(QStringLiteral("Flaeche"));
            const int noSubField = first.FieldIndex(QStringLiteral("NoSubA"));
            const int faktorField = first.FieldIndex(QStringLiteral("Faktor"));
            const int standardField = first.FieldIndex(QStringLiteral("UseStandardUw"));
            const int aufbauField = first.FieldIndex(QStringLiteral("AufbauID"));
            for (const TRowRef& w : rows) {
                const int id = hostOf(w, hostField);
                // A window marked NoSubA is left out of the deductions, so its host keeps that
                // area.
                if (id <= 0 || (noSubField >= 0 && w.AsBoolean(noSubField)))
                    continue;
                const int faktor = faktorField < 0 ? 1 : faktorOf(w.Value(faktorField));
                // Three windows of 1.5 each deduct 4.5 in a single entry.
                double a = faktor * w.AsFloat(areaField);
                if (standardField >= 0 && w.AsBoolean(standardField)) {
                    const TRowRef fa = rowWithID(set.CalcFAufbauTabelle, static_cast<int>(w.AsInteger(aufbauField)));
                    // For this type the area comes from the window construction, still multiplied
                    // by Faktor. ReadBTRechnungFenster makes the same choice; the two must agree,
                    // or the area taken from the host would differ from the area of the window's
                    // record.
                    if (fa.IsValid() && valueOf(fa, QStringLiteral("CalcFlaechenType")).toInt() == 2)
                        a = faktor * valueOf(fa, QStringLiteral("Flaeche")).toDouble();
                }
                result[id].append({w.AsString(nameField), a, true});
            }
        }
    }
    return result;
}

// Expects the cursor of CalcFlaechenTabelle on the element and moves that of CalcAufbauTabelle to
// its construction. Fills the record, with the net area and the listed rows, and returns the
// rounded U-value. With a run, elements with equal build-up inputs share one calculation; without
// it everything is worked out for this element alone. Throws when the construction is missing, and
// lets exceptions from the layer calculation pass.
double CalculateElementBuildUp(TPrjTables2& set, TBTDaten& BTD, const TBuildUpCatalogue& catalogue,
                               const TBuildUpOptions& options, const TField* memo, const QStringList* variables,
                               TElementRun* run, const TDeductions* deductions)
{
    TMemTable& aufbau = set.CalcAufbauTabelle;
    // The rows at the cursors, read without asking the tables for their current row each time;
    // a run resolves the fields once for all its elements.
    const TRowRef element = set.CalcFlaechenTabelle.CurrentRecord();
    std::vector<int> ownElementFields;
    const std::vector<int>& ef = fieldsOf(element, kElementFields, run ? &run->ElementFields : &ownElementFields);
    const QString name = valueAt(element, ef[efName]).toString();
    const int aufbauID = valueAt(element, ef[efAufbauID]).toInt();
    if (!locateID(aufbau, aufbauID)) {
        // The record is emptied before the throw, so a reused entry does not keep the values of
        // its former element.
        BTD = EmptyRecord();
        ECalcException::Throw(noConstructionText(name));
    }
    std::shared_ptr<const TConstructionRow> ownRow;
    // One construction row object serves all elements of a run. It relies on locateID having just
    // moved the cursor to this element's construction.
    if (!run || !run->AufbauRow)
        ownRow = std::make_shared<const TConstructionRow>(aufbau);
    if (run && !run->AufbauRow)
        run->AufbauRow = ownRow;
    const TConstructionRow& row = run ? *run->AufbauRow : *ownRow;
    const TRowRef aufbauRow = aufbau.CurrentRecord();
    std::vector<int> ownAufbauFields;
    const std::vector<int>& af = fieldsOf(aufbauRow, kAufbauFields, run ? &run->AufbauFields : &ownAufbauFields);
    TElementRun::TInputs inputs;
    const TElementRun::TBuildUp* known = nullptr;
    if (run) {
        inputs = buildUpInputs(row, name.isEmpty());
        // The ID alone is not enough: the inputs are compared as well, so one construction can
        // have several kept results, for example for named and unnamed elements.
        if (auto it = run->BuildUps.constFind(aufbauID); it != run->BuildUps.cend())
            for (const TElementRun::TBuildUp& b : *it)
                if (b.Inputs == inputs) {
                    known = &b;
                    break;
                }
    }
    // A known build-up starts from its result; the element's own values follow.
    if (known)
        BTD = known->Result;
    else
        BTD = EmptyRecord();

    // The element's values are set before the layer calculation, so if that throws, the entry
    // already has its ID, name and area.
    const int id = valueAt(element, ef[efID]).toInt();
    BTD.ID = id;
    BTD.AufbauID = aufbauID;
    BTD.Drucken = valueAt(aufbauRow, af[afDrucken]).toBool();
    BTD.Feuchte = valueAt(aufbauRow, af[afFeuchte]).toBool();
    BTD.Feuchte2 = valueAt(aufbauRow, af[afFeuchte13788]).toBool();
    BTD.DruckRmin = valueAt(aufbauRow, af[afDruckRmin]).toBool();
    BTD.DruckTAV = valueAt(aufbauRow, af[afDruckTAV]).toBool();
    BTD.Name = name.left(kNameLength);
    double area = valueAt(element, ef[efFlaeche]).toDouble();
    BTD.Ori = static_cast<std::uint16_t>(valueAt(element, ef[efAusrichtung]).toInt());
    BTD.ZoneVon = valueAt(element, ef[efZoneInnen]).toInt();
    BTD.ZoneZu = valueAt(element, ef[efZoneAussen]).toInt();
    BTD.Neig = static_cast<float>(valueAt(element, ef[efNeigung]).toDouble());
    BTD.Absorp = static_cast<float>(valueAt(aufbauRow, af[afAbsorption]).toDouble());
    BTD.Abstrahl = static_cast<float>(valueAt(aufbauRow, af[afAbstrahlung]).toDouble());
    BTD.Ai = static_cast<float>(valueAt(aufbauRow, af[afAi]).toDouble());
    BTD.Aa = static_cast<float>(valueAt(aufbauRow, af[afAa]).toDouble());

    // This has to come before the deductions: they append behind the sheet's rows, and the gross
    // row depends on whether there are any.
    if (memo && valueAt(element, ef[efMemoUsed]).toBool())
        ReadAreaSheet(memo->AsString(), variables, BTD);

    // Every sub-element and window is deducted; the rows list them while there is room.
    if (run)
        deductions = &run->Deductions;
    const TDeductions own = deductions ? TDeductions() : CollectDeductions(set, id);
    const TDeductions& all = deductions ? *deductions : own;
    const double gross = area;
    double windows = 0;
    // From a gross area of 20 with a sub-element of 4 and a window entry of 3, the list shows 20,
    // -4 and -3, the net area is 13 and the window area 3. Once 50 rows are listed, further areas
    // are still subtracted but no longer shown.
    if (auto it = all.constFind(id); it != all.cend()) {
        for (const TDeduction& d : *it) {
            if (BTD.TAnz < kListedRows) {
                addGrossRowOnce(BTD, gross);
                if (BTD.TAnz < kListedRows)
                    addSheetRow(BTD, d.Name, FormatFloat(-d.Flaeche, 2),
                                d.Window ? QStringLiteral("(Siehe transparente Bauteile)")
                                         : QStringLiteral("(Siehe opake Bauteile)"));
            }
            area -= d.Flaeche;
            if (d.Window)
                windows += d.Flaeche;
        }
    }
    // Removes the rounding residue left when the deductions use up the whole area. A clearly
    // negative area is kept as it is.
    if (std::abs(area) < 1e-5)
        area = 0;
    BTD.Flaeche = static_cast<float>(area);
    BTD.FeFlaeche = static_cast<float>(windows);
    // From here on TAnz is the index of the last row instead of the count: three rows give 2, none
    // gives -1.
    --BTD.TAnz;

    double u = 0;
    if (known) {
        u = known->U;
        // Both flags have just been read from the construction again. With a flat resistance there
        // is no moisture calculation, so they are switched off here, as the calculation itself is
        // skipped.
        if (row.RWertPauschal() >= 0.0001) {
            BTD.Feuchte = false;
            BTD.Feuchte2 = false;
        }
        // The known build-up's materials must still be reported, because the caller's list may
        // have been emptied since they were first gathered.
        if (options.MaterialList)
            for (const QString& guid : known->Materials)
                if (!options.MaterialList->contains(guid, Qt::CaseInsensitive))
                    options.MaterialList->append(guid);
    } else {
        // A calculation that gave out messages is not kept, so the next element with this build-up
        // calculates again and its messages appear too. One that throws never reaches the store
        // below.
        const quint64 messages = MOutCallCount();
        // The list may already hold entries; only those added after this position belong to this
        // build-up.
        const qsizetype materials = options.MaterialList ? options.MaterialList->size() : 0;
        u = BuildUpCalculation(row, BTD, catalogue, options);
        if (run && MOutCallCount() == messages) {
            TElementRun::TBuildUp& kept = run->BuildUps[aufbauID].emplace_back();
            kept.Inputs = std::move(inputs);
            kept.Result = BTD;
            // Only what the calculation wrote stays; the element's own values come with each use.
            kept.Result.TBez = {};
            // TAnz must return to 0 along with the texts, since the next element starts counting
            // its sheet rows from the copied value.
            kept.Result.TFormel = {};
            kept.Result.TWerte = {};
            kept.Result.TAnz = 0;
            kept.Result.Flaeche = 0;
            kept.Result.FeFlaeche = 0;
            // Kept unrounded; each use goes through the same rounding below.
            kept.U = u;
            if (options.MaterialList)
                kept.Materials = options.MaterialList->mid(materials);
        }
    }
    u = RoundUWert(u);
    BTD.UWert = static_cast<float>(u);
    return u;
}

double FrameShareOf(const TMemTable& t)
{
    const double flaeche = floatOf(t, QStringLiteral("Flaeche"));
    // Avoids a division by zero, so a window without an area has a frame share of 0.
    if (flaeche <= 0)
        return 0;
    // Width times length for each of the three parts, as a percentage of the area: 0.40 + 0.08 +
    // 0.02 on an area of 2.00 gives 25. The clamp keeps the result between 0 and 100 when the
    // frame dimensions do not fit the area.
    const double share = (floatOf(t, QStringLiteral("BBR")) * floatOf(t, QStringLiteral("BRLaenge")) + floatOf(t, QStringLiteral("BFR")) * floatOf(t, QStringLiteral("FRLaenge")) +
                          floatOf(t, QStringLiteral("BFuge")) * floatOf(t, QStringLiteral("lAF"))) /
                         flaeche * 100;
    return std::clamp(share, 0.0, 100.0);
}

// Writes the share into the row at the cursor without posting it.
void CalcAufbauRA(TMemTable& fAufbau)
{
    const double share = FrameShareOf(fAufbau);
    TField& ra = fAufbau.FieldByName(QStringLiteral("Rahmenanteil"));
    TDetachedChange quiet(ra);
    TProjektDokument::KbmEdit(fAufbau);
    ra.SetAsFloat(share);
}

// --- TBauteilRechnung ---------------------------------------------------------------------------

TBauteilRechnung::TBauteilRechnung(TProjektDokument& doc, TData* catalogue)
    : TBauteilRechnung(doc, catalogue ? &catalogue->BSTLookup : nullptr,
                       catalogue ? &catalogue->QNGMaterialTabelle : nullptr)
{
}

TBauteilRechnung::TBauteilRechnung(TProjektDokument& doc, TMemTable* materials, const TMemTable* lifeCycle)
    : m_doc(doc), m_materials(materials), m_lifeCycle(lifeCycle)
{
}

TPrjTables2& TBauteilRechnung::Set(int aVar) const
{
    // Many methods below call Set without using the result: the check must come before they index
    // the persistent data, which has no check of its own.
    if (aVar < 0 || aVar >= VariantCount || !m_doc.PrjTabellen[std::size_t(aVar)])
        EInternException::Throw(QStringLiteral("Interner Fehler: Variante %1 ist nicht geöffnet!").arg(aVar));
    return *m_doc.PrjTabellen[std::size_t(aVar)];
}

std::vector<TBTDaten>& TBauteilRechnung::BTRechnung(int aVar)
{
    Set(aVar);
    return m_doc.PPersistentData[std::size_t(aVar)].BTRechnung;
}

// MoistureChecks keeps its default here; the callers in this class switch it off, as they only
// need the thermal values.
TBuildUpOptions TBauteilRechnung::ProjectOptions() const
{
    TBuildUpOptions o;
    o.DiffKlima = m_doc.DiffKlima;
    o.DiffKlima2 = m_doc.DiffKlima2;
    o.LCAVersion = m_doc.LCAVersion;
    o.Bestand = m_doc.Optionen.Aenderung;
    return o;
}

void TBauteilRechnung::Report(const QString& text) const
{
    // Depending on the document this either throws or only shows the message and returns. Callers
    // must therefore leave the record usable and stop by themselves where they cannot continue.
    if (m_doc.OnCalcExceptionRaise)
        EGUIException::Throw(text);
    MOut(text, moError);
}

// Returns the first match or -1. Searching for 0 finds a free entry, which AddBTRechnung wants and
// the other callers exclude beforehand. The variant must have been checked already.
int TBauteilRechnung::FindEntry(int aVar, int id) const
{
    const auto& list = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].ID == id)
            return static_cast<int>(i);
    return -1;
}

void TBauteilRechnung::PositionAufbau(int aVar, int aufbauID)
{
    TPrjTables2& set = Set(aVar);
    // The ID may come from an opaque element or a window, so it is located in both construction
    // tables.
    TProjektDokument::LocateByID(aufbauID, set.CalcAufbauTabelle);
    TProjektDokument::LocateByID(aufbauID, set.CalcFAufbauTabelle);
}

// Rebuilds all records of a variant, elements first and windows after them, and writes net area,
// type and U-value back to the tables where they differ. Cursors, NoCalcFlag and table controls
// are restored on every way out, including an exception.
void TBauteilRechnung::CalcBauteile(int aVar)
{
    TPrjTables2& set = Set(aVar);
    TMemTable& flaechen = set.CalcFlaechenTabelle;
    TMemTable& fenster = set.CalcFensterTabelle;
    TMemTable& aufbau = set.CalcAufbauTabelle;
    auto& list = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung;

    // The members take the flag and the cursors when the object is created. It must therefore
    // stand before NoCalcFlag is set, and after DisableTableControls, which its destructor undoes.
    struct TRestore {
        TProjektDokument& doc;
        TMemTable& flaechen;
        TMemTable& fenster;
        TMemTable& aufbau;
        bool noCalc = doc.NoCalcFlag;
        TBookmark flaechenAt = flaechen.GetBookmark();
        TBookmark fensterAt = fenster.GetBookmark();
        TBookmark aufbauAt = aufbau.GetBookmark();
        ~TRestore()
        {
            // A bulk operation that called the rebuild keeps its own suspension of calculations.
            doc.NoCalcFlag = noCalc;
            for (auto [table, at] : {std::pair{&flaechen, flaechenAt}, {&fenster, fensterAt}, {&aufbau, aufbauAt}}) {
                // An exception may have left a row in edit; it is discarded before the cursor
                // returns to its old place.
                if (table->State() == dsEdit || table->State() == dsInsert)
                    table->Cancel();
                if (table->Active() && table->BookmarkValid(at))
                    table->GotoBookmark(at);
            }
            LetEventsThrough();
            doc.EnableTableControls();
            LogElapsed(QStringLiteral("Calc Bauteile"));
        }
    };
    m_doc.DisableTableControls();
    TRestore restore{m_doc, flaechen, fenster, aufbau};
    m_doc.UsedBaustoffe.clear();
    m_doc.NoCalcFlag = true;

    QVector<TRowRef> elements = flaechen.Active() ? flaechen.Rows() : QVector<TRowRef>();
    const QVector<TRowRef> windows = fenster.Active() ? fenster.Rows() : QVector<TRowRef>();
    if (!elements.isEmpty()) {
        const int nameField = elements.front().FieldIndex(QStringLiteral("Bauteilname"));
        const auto byName = [nameField](const TRowRef& a, const TRowRef& b) {
            return CompareFieldValues(a.Value(nameField), b.Value(nameField), true) < 0;
        };
        // The calculation keeps the table in this order; a check costs one comparison a row.
        if (!std::is_sorted(elements.begin(), elements.end(), byName))
            std::stable_sort(elements.begin(), elements.end(), byName);
    }
    const std::size_t count = static_cast<std::size_t>(elements.size() + windows.size());
    // Sized once for both loops, which share the counter i, so the first window record follows the
    // last element. Old entries are reused and overwritten.
    list.resize(count);

    TRunCatalogue run(m_materials, m_lifeCycle);
    const TBuildUpCatalogue catalogue = run.Catalogue();
    TBuildUpOptions options = ProjectOptions();
    // The records keep the thermal values; the moisture checks belong to the printouts, which
    // calculate their constructions themselves.
    options.MoistureChecks = false;
    TMaterialGatherer materials;
    options.MaterialList = &materials.perElement;
    const TField* memo = flaechen.FindField(QStringLiteral("FMemo"));

    // Lives until the end of the method, so the calculation and both readers below find their rows
    // through it.
    const TRunIndexScope index{&flaechen, &fenster, &aufbau, &set.CalcFAufbauTabelle};
    TElementRun elementRun;
    // Gathered once for all hosts, so the window and sub-element tables are not read again for
    // every element.
    elementRun.Deductions = CollectDeductions(set);
    std::size_t i = 0;
    for (const TRowRef& row : elements) {
        // The calculation reads the element at the cursor, and so does the reader below when the
        // entry has no ID yet.
        flaechen.GotoBookmark(row.Id());
        TBTDaten& entry = list[i++];
        // A failing element gets its message but does not stop the remaining ones.
        try {
            CalculateElementBuildUp(set, entry, catalogue, options, memo, &m_doc.ParameterListe, &elementRun);
        } catch (const std::exception& e) {
            // The reader below names a missing construction; a material the catalogue lacks has
            // been warned of already.
            const QString text = QString::fromUtf8(e.what());
            const int aufbauID = intOf(flaechen, QStringLiteral("AufbauID"));
            if (aufbauID > 0 && rowWithID(aufbau, aufbauID).IsValid() && !text.startsWith(QStringLiteral("Warnung! ")))
                MOut(text, moError);
        }
        materials.Merge();
        // Stands outside the try block: when the document wants exceptions, a missing construction
        // ends the rebuild here. For an entry emptied by a failed calculation it takes over the ID
        // from the cursor's row.
        ReadBTRechnungElement(aVar, entry);
        // Elements of one build-up share its layer arrays (the run's known result is copied);
        // arrays the calculation left empty are given up.
        entry.ReleaseEmptyParts();

        const TRowRef construction = rowWithID(aufbau, intOf(flaechen, QStringLiteral("AufbauID")));
        bool changed = setIfChanged(flaechen, QStringLiteral("Anetto"), double(entry.Flaeche));
        if (construction.IsValid()) {
            changed |= setIfChanged(flaechen, QStringLiteral("Bauteiltyp"), valueOf(construction, QStringLiteral("Bauteiltyp")));
            // setIfChanged writes to the current row, so the cursor must be on the construction
            // first.
            locateID(aufbau, static_cast<int>(construction.AsInteger(construction.FieldIndex(kID))));
            // The record stores the value as float, so 0.24 comes back as about 0.239999995.
            // Rounding again gives the same double as the stored one; without it, an unchanged
            // construction would be written every time.
            if (setIfChanged(aufbau, QStringLiteral("UWert"), RoundUWert(entry.UWert)))
                postOrCancel(aufbau);
        }
        if (changed)
            postOrCancel(flaechen);
        LetEventsThrough();
    }
    for (const TRowRef& row : windows) {
        LetEventsThrough();
        fenster.GotoBookmark(row.Id());
        TBTDaten& entry = list[i++];
        // Windows have no calculation that resets the entry. With ID 0 the reader takes the row at
        // the cursor.
        entry = EmptyRecord();
        ReadBTRechnungFenster(aVar, entry);
    }
    // Replaces the old list, which also drops materials that no element uses any more.
    m_doc.UsedBaustoffe = materials.all;
    m_doc.UsedBaustoffe.sort(Qt::CaseInsensitive);

    LetEventsThrough();
    for (TMemTable* t : {&set.FensterTabelle, &set.FlaechenTabelle})
        if (TChangeLog* log = set.ChangeLogOf(*t))
            log->CheckPoint();
}

// Passes a construction's type on to the elements that use it, without recalculating them.
// Elements that already have the type are not written. The cursor returns to where it was.
void TBauteilRechnung::CalcBauteile2(int aVar, int aufbauID)
{
    TPrjTables2& set = Set(aVar);
    const TRowRef construction = rowWithID(set.CalcAufbauTabelle, aufbauID);
    if (!construction.IsValid()) {
        MOut(QStringLiteral("Interner Fehler: Aufbau in CalcBauteile2 nicht gefunden"), moHint);
        return;
    }
    const QVariant typ = valueOf(construction, QStringLiteral("Bauteiltyp"));
    TMemTable& flaechen = set.CalcFlaechenTabelle;
    TControlsDisabled quiet(flaechen);
    const TBookmark at = flaechen.GetBookmark();
    for (const TRowRef& row : flaechen.Rows()) {
        if (valueOf(row, QStringLiteral("AufbauID")).toInt() != aufbauID || valueOf(row, QStringLiteral("Bauteiltyp")) == typ)
            continue;
        flaechen.GotoBookmark(row.Id());
        flaechen.Edit();
        flaechen.FieldByName(QStringLiteral("Bauteiltyp")).SetValue(typ);
        // Posted row by row, so one refused row does not keep the others from getting the type.
        postOrCancel(flaechen);
    }
    if (flaechen.BookmarkValid(at))
        flaechen.GotoBookmark(at);
}

// Fills in what comes straight from the tables and leaves the areas and the U-value as
// CalculateElementBuildUp set them. A positive ID selects the row; otherwise the row at the cursor
// is read and its ID taken over.
void TBauteilRechnung::ReadBTRechnungElement(int aVar, TBTDaten& BTD)
{
    TPrjTables2& set = Set(aVar);
    TMemTable& element = set.CalcFlaechenTabelle;
    if (BTD.ID > 0)
        TProjektDokument::LocateByID(BTD.ID, element);
    BTD.Name = textOf(element, QStringLiteral("Bauteilname")).left(kNameLength);
    BTD.z = static_cast<float>(floatOf(element, QStringLiteral("Z")));
    BTD.Neig = static_cast<float>(floatOf(element, QStringLiteral("Neigung")));
    BTD.Ori = static_cast<std::uint16_t>(intOf(element, QStringLiteral("Ausrichtung")));
    BTD.ZoneVon = intOf(element, QStringLiteral("Zone innen"));
    BTD.ZoneZu = intOf(element, QStringLiteral("Zone aussen"));
    BTD.AufbauID = intOf(element, QStringLiteral("AufbauID"));
    BTD.ID = intOf(element, QStringLiteral("ID"));
    BTD.Investition = static_cast<float>(floatOf(element, QStringLiteral("Investition")));
    BTD.InvestitionG = static_cast<float>(floatOf(element, QStringLiteral("InvestitionG")));
    BTD.Typ = btOpak;
    BTD.Gf = 0;
    const TRowRef construction = rowWithID(set.CalcAufbauTabelle, BTD.AufbauID);
    // The element's own values are already set here; those of the construction, from absorption to
    // type, keep what the record had before.
    if (!construction.IsValid()) {
        Report(noConstructionText(BTD.Name));
        return;
    }
    BTD.Absorp = valueOf(construction, QStringLiteral("Absorption")).toFloat();
    BTD.Abstrahl = valueOf(construction, QStringLiteral("Abstrahlung")).toFloat();
    BTD.Fr = valueOf(construction, QStringLiteral("Fri")).toFloat();
    BTD.BTTyp = valueOf(construction, QStringLiteral("Bauteiltyp")).toInt();
}

// Here the whole record comes from tables: the window row first, then its construction, then the
// host element. The row is chosen as in ReadBTRechnungElement.
void TBauteilRechnung::ReadBTRechnungFenster(int aVar, TBTDaten& BTD)
{
    TPrjTables2& set = Set(aVar);
    TMemTable& fenster = set.CalcFensterTabelle;
    if (BTD.ID > 0)
        TProjektDokument::LocateByID(BTD.ID, fenster);
    const QString name = textOf(fenster, QStringLiteral("Bauteilname")).left(kNameLength);
    const int faktor = faktorOf(valueOf(fenster, QStringLiteral("Faktor")));
    BTD.Name = name;
    // The record holds the area of all equal windows together: 1.5 with Faktor 3 gives 4.5.
    BTD.Flaeche = static_cast<float>(faktor * floatOf(fenster, QStringLiteral("Flaeche")));
    BTD.UWert = static_cast<float>(floatOf(fenster, QStringLiteral("Uw")));
    BTD.z = static_cast<float>(floatOf(fenster, QStringLiteral("Z")));
    BTD.zSo = static_cast<float>(floatOf(fenster, QStringLiteral("zSo")));
    // The share left after frame and panel, both in percent: 25 and 5 give 1 - 30 / 100 = 0.7.
    BTD.f = static_cast<float>(1 - (floatOf(fenster, QStringLiteral("Rahmenanteil")) + floatOf(fenster, QStringLiteral("Paneelanteil"))) / 100);
    BTD.Fv = static_cast<float>(floatOf(fenster, QStringLiteral("Fv")));
    BTD.Typ = btTransparent;
    BTD.BTTyp = intOf(fenster, QStringLiteral("FTyp"));
    BTD.AufbauID = intOf(fenster, QStringLiteral("AufbauID"));
    BTD.ID = intOf(fenster, QStringLiteral("ID"));
    BTD.Investition = static_cast<float>(floatOf(fenster, QStringLiteral("Investition")));
    BTD.InvestitionG = static_cast<float>(floatOf(fenster, QStringLiteral("InvestitionG")));

    const TRowRef aufbau = rowWithID(set.CalcFAufbauTabelle, BTD.AufbauID);
    if (aufbau.IsValid()) {
        BTD.Gf = valueOf(aufbau, QStringLiteral("G")).toFloat();
        BTD.gtot = valueOf(aufbau, QStringLiteral("gtot")).toFloat();
        BTD.tD65 = valueOf(aufbau, QStringLiteral("tD65")).toFloat();
        // In this project mode a missing transmittance is replaced by 0.5; in other modes 0 stays.
        if (m_doc.PrjMode == prjWG && BTD.tD65 < 1e-5)
            BTD.tD65 = 0.5f;
        // Overrides the U-value read from the window row above, and for type 2 the area too.
        if (boolOf(fenster, QStringLiteral("UseStandardUw"))) {
            BTD.UWert = valueOf(aufbau, QStringLiteral("Uw")).toFloat();
            if (valueOf(aufbau, QStringLiteral("CalcFlaechenType")).toInt() == 2)
                BTD.Flaeche = static_cast<float>(faktor * valueOf(aufbau, QStringLiteral("Flaeche")).toDouble());
        }
    } else {
        // If this returns, reading goes on, so the window still gets its host's orientation and
        // zones.
        Report(quotedName("Fenster \"", name, "\": Es wurde kein gültiger Fensteraufbau zugeordnet!"));
    }

    // Orientation, tilt and zones are those of the element the window lies in, so without a host
    // they stay unset.
    const TRowRef host = rowWithID(set.CalcFlaechenTabelle, intOf(fenster, QStringLiteral("BauteilNr")));
    if (!host.IsValid()) {
        Report(quotedName("Fenster \"", name, "\": zugeordnetes Bauteil fehlt! Bitte dem Fenster ein Bauteil zuordnen."));
        return;
    }
    BTD.Ori = static_cast<std::uint16_t>(valueOf(host, QStringLiteral("Ausrichtung")).toInt());
    BTD.Neig = valueOf(host, QStringLiteral("Neigung")).toFloat();
    BTD.ZoneVon = valueOf(host, QStringLiteral("Zone innen")).toInt();
    BTD.ZoneZu = valueOf(host, QStringLiteral("Zone aussen")).toInt();
    if (valueOf(host, QStringLiteral("Bauteiltyp")).toInt() == kTypeWithoutChecks)
        return;
    // Exactly 0.2 and 0.95 are accepted. The values are only reported, not changed.
    if (BTD.UWert < 0.2f)
        Report(quotedName("Fenster \"", name, "\": Uw ist unzulässig klein (<0,2 W/(m²K))!"));
    if (BTD.Gf > 0.95f)
        Report(quotedName("Fenster \"", name, "\": g-Wert ist unzulässig groß (>0,95)!"));
}

// The reference points into the variant's list. Adding an entry or rebuilding can move the list,
// so it must not be held beyond that. The construction cursors are moved to match the entry.
const TBTDaten& TBauteilRechnung::GetBTRechnung(int aVar, int id)
{
    Set(aVar);
    // ID 0 marks freed entries and would otherwise find one of them.
    const int i = id != 0 ? FindEntry(aVar, id) : -1;
    if (i < 0)
        EInternException::Throw(QStringLiteral("Interner Fehler: ID %1 in GetBTRechnung nicht gefunden!").arg(id));
    const TBTDaten& entry = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)];
    PositionAufbau(aVar, entry.AufbauID);
    return entry;
}

void TBauteilRechnung::GetBTRechnungAufbau(int aVar, int aufbauID, TBTDaten& result)
{
    Set(aVar);
    // The caller recognises a miss by the ID -1; the other values of the result are then left as
    // they were.
    result.ID = -1;
    // A free entry belongs to no element any more.
    for (const TBTDaten& entry : m_doc.PPersistentData[std::size_t(aVar)].BTRechnung)
        if (entry.ID != 0 && entry.AufbauID == aufbauID) {
            result = entry;
            PositionAufbau(aVar, aufbauID);
            return;
        }
}

int TBauteilRechnung::GetBTRechnungIndex(int aVar, int id)
{
    Set(aVar);
    const int i = id != 0 ? FindEntry(aVar, id) : -1;
    if (i < 0) {
        // The list is rebuilt, but this call still throws; only a later call finds the new
        // entries.
        CalcBauteile(aVar);
        EInternException::Throw(QStringLiteral("Interner Fehler: ID %1 in GetBTRechnungIndex nicht gefunden!").arg(id));
    }
    PositionAufbau(aVar, m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)].AufbauID);
    return i;
}

void TBauteilRechnung::DeleteBTRechnung(int aVar, int id)
{
    Set(aVar);
    const int i = id != 0 ? FindEntry(aVar, id) : -1;
    if (i < 0)
        EInternException::Throw(QStringLiteral("Interner Fehler: ID in DeleteBTRechnung nicht gefunden!"));
    // The entry is freed, not erased, so the positions of the others stay valid. AddBTRechnung
    // uses it again.
    m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)].ID = 0;
}

// Returns the position of the ID's entry: an existing one, else a freed one, else a new one at the
// end. Appending can move the list, so callers fetch their reference only after this call.
int TBauteilRechnung::AddBTRechnung(int aVar, int id)
{
    Set(aVar);
    auto& list = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung;
    if (const int i = FindEntry(aVar, id); i >= 0)
        return i;
    const int free = FindEntry(aVar, 0);
    if (free >= 0) {
        // A freed entry still has its old element's values and is emptied before reuse.
        list[std::size_t(free)] = EmptyRecord();
        list[std::size_t(free)].ID = id;
        return free;
    }
    list.emplace_back().ID = id;
    return static_cast<int>(list.size()) - 1;
}

// Recalculates one element without rebuilding the variant. With no run passed on, the deductions
// are collected for this element and nothing is reused from other build-ups. Net area and U-value
// go into the record only, not back to the tables.
void TBauteilRechnung::CalculateElementEntry(int aVar, TMemTable& element)
{
    TPrjTables2& set = Set(aVar);
    const int id = intOf(element, QStringLiteral("ID"));
    // The given table may be a different one showing the same element, while the calculation reads
    // CalcFlaechenTabelle at its cursor.
    if (&element != &set.CalcFlaechenTabelle)
        TProjektDokument::LocateByID(id, set.CalcFlaechenTabelle);
    const int i = AddBTRechnung(aVar, id);
    TBTDaten& entry = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)];
    TRunCatalogue run(m_materials, m_lifeCycle);
    TBuildUpOptions options = ProjectOptions();
    options.MoistureChecks = false;
    QStringList used;
    options.MaterialList = &used;
    try {
        CalculateElementBuildUp(set, entry, run.Catalogue(), options,
                                set.CalcFlaechenTabelle.FindField(QStringLiteral("FMemo")), &m_doc.ParameterListe);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        const int aufbauID = intOf(set.CalcFlaechenTabelle, QStringLiteral("AufbauID"));
        if (aufbauID > 0 && rowWithID(set.CalcAufbauTabelle, aufbauID).IsValid() &&
            !text.startsWith(QStringLiteral("Warnung! ")))
            MOut(text, moError);
        entry.ID = id;  // a failure before the element's values keeps the entry its row's
    }
    // Only adds: a material this element no longer uses stays listed until the next full rebuild.
    mergeSorted(m_doc.UsedBaustoffe, used);
}

double TBauteilRechnung::ReadElementEntry(int aVar, TMemTable& element)
{
    const int id = intOf(element, QStringLiteral("ID"));
    const int i = AddBTRechnung(aVar, id);
    TBTDaten& entry = m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)];
    ReadBTRechnungElement(aVar, entry);
    // The reader does not touch the area, so this is the net area of the last calculation, or 0
    // for an entry just created.
    return entry.Flaeche;
}

// Refreshes one window's record; the net area of its host is not recalculated.
void TBauteilRechnung::ReadFensterEntry(int aVar, TMemTable& fenster)
{
    TPrjTables2& set = Set(aVar);
    const int id = intOf(fenster, QStringLiteral("ID"));
    if (&fenster != &set.CalcFensterTabelle)
        TProjektDokument::LocateByID(id, set.CalcFensterTabelle);
    const int i = AddBTRechnung(aVar, id);
    ReadBTRechnungFenster(aVar, m_doc.PPersistentData[std::size_t(aVar)].BTRechnung[std::size_t(i)]);
}

void TBauteilRechnung::UChange(TField& uWert)
{
    TMemTable& aufbau = uWert.DataSet();
    // If no layers are in use, the typed U-value simply stands.
    if (!boolOf(aufbau, QStringLiteral("UMemoUsed")))
        return;
    TPromptRequest ask;
    ask.caption = QStringLiteral("Bestätigung");
    ask.text = QString::fromUtf8("Es sind Daten in die Berechnung des U-Wertes eingetragen.\r\n"
                                 "Sollen diese Daten wirklich gelöscht werden?");
    ask.type = mtConfirmation;
    ask.buttons = mbYesNo;
    ask.defaultAnswer = mrYes;
    // Yes drops the layers, their name and the flat resistance, which leaves the typed value as
    // the only source of U. Any other answer recalculates U from the layers and overwrites the
    // typed value.
    if (Prompt().Ask(ask) == mrYes) {
        TProjektDokument::KbmEdit(aufbau);
        aufbau.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(false);
        aufbau.FieldByName(QStringLiteral("BSTMemo")).SetAsString(QString());
        aufbau.FieldByName(QStringLiteral("Name")).SetAsString(QString());
        aufbau.FieldByName(QStringLiteral("RWert pauschal")).SetAsFloat(0);
        return;
    }
    // The construction's own layers give the U-value back.
    TRunCatalogue run(m_materials, m_lifeCycle);
    TBuildUpOptions options = ProjectOptions();
    options.MoistureChecks = false;
    // A throwaway record: only the returned U-value is needed here.
    TBTDaten BTD;
    double u = 0;
    try {
        u = RoundUWert(BuildUpCalculation(TConstructionRow(aufbau), BTD, run.Catalogue(), options));
    } catch (const std::exception& e) {
        // The typed value stays; the message says why the layers give none.
        MOut(QString::fromUtf8(e.what()), moError);
        return;
    }
    TDetachedChange quiet(uWert);
    TProjektDokument::KbmEdit(aufbau);
    uWert.SetAsFloat(u);
    // Set again after the U-value is written, so the row is posted with its layers still in use.
    aufbau.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
    aufbau.Post();
}
