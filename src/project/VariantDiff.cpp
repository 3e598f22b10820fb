/*
 * Compares rows of the master data with rows of the variants, matched by ID, at three depths:
 * whole rows for the texts and states of an entry page, the building values for colouring
 * controls, and single cells for colouring grids. The row comparisons start from the row at an
 * entry table's cursor and search the other side's calculation twin, whose cursor they move and
 * put back. The cell comparison looks both rows up by ID instead. Floats count as changed only
 * beyond a threshold, and values that live in a linked build-up are followed through AufbauID.
 */
#include "project/VariantDiff.h"

#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"

#include <cmath>
#include <exception>

namespace {

const QString kID = QStringLiteral("ID");

// Puts a twin's cursor back where it was once a comparison has moved it.
class TCursorKeeper {
public:
    // The position is taken here, so the keeper must be created before the first Locate on the
    // table.
    explicit TCursorKeeper(TMemTable& table) : m_table(table), m_bookmark(table.GetBookmark()) {}
    ~TCursorKeeper()
    {
        // A destructor must not let an exception out, least of all while another one is unwinding
        // the stack. A row that no longer exists leaves the cursor where it is.
        try {
            if (m_table.BookmarkValid(m_bookmark))
                m_table.GotoBookmark(m_bookmark);
        } catch (...) {
        }
    }
    // A copy would move the cursor back a second time, at the end of its own life.
    TCursorKeeper(const TCursorKeeper&) = delete;
    TCursorKeeper& operator=(const TCursorKeeper&) = delete;

private:
    TMemTable& m_table;
    TBookmark m_bookmark;
};

// A work view of a set's life-cycle positions of one window build-up; the page's own view and
// its filter stay as they are.
class TPositionsView {
public:
    TPositionsView(TPrjTables2& set, int aufbauID)
    {
        m_view.AttachTo(set.QNGFPositions);
        m_view.Open();
        // For build-up 12 the filter reads "AufbauID = 12", which limits the count and the walk in
        // PositionsDiffer to that build-up.
        m_view.SetFilterText(QStringLiteral("AufbauID = ") + QString::number(aufbauID));
        m_view.SetFiltered(true);
    }
    TMemTable& View() { return m_view; }

private:
    TMemTable m_view{QStringLiteral("QNGFPositionsVergleich")};
};

// Whether the positions of a window build-up differ between two sets: a position of one that
// the other lacks or holds otherwise, or a different number of them (a position added in a
// variant changes the build-up as well).
bool PositionsDiffer(TPrjTables2& from, TPrjTables2& in, int aufbauID)
{
    // Comparing the counts first lets a walk in one direction suffice. {1, 2} against {1, 2, 3} is
    // caught by the count, {1, 2} against {1, 3} by the failed search for 2.
    TPositionsView a(from, aufbauID), b(in, aufbauID);
    if (a.View().RecordCount() != b.View().RecordCount())
        return true;
    for (a.View().First(); !a.View().Eof(); a.View().Next()) {
        if (!b.View().Locate(kID, a.View().FieldByName(kID).Value()))
            return true;
        // Both views now stand on the position with the same ID, and it is these current rows that
        // are compared.
        if (!DataIsEqual(&a.View(), &b.View(), nullptr, nullptr))
            return true;
    }
    return false;
}

bool IsFloat(const TRowRef& row, int field) { return row.Fields()[field].type == ftFloat; }

// Strictly greater: a difference of exactly the threshold still counts as equal.
bool FloatsDiffer(double a, double b, double threshold) { return std::fabs(a - b) > threshold; }

// The row of a table's store by its ID, through the twin's ID index where it has one.
TRowRef RowByID(const TMemTable* table, qint64 id)
{
    // A missing table, a table without a store and an unknown ID all end in an invalid row, so
    // callers need to test IsValid() only.
    if (!table || !table->HasStore())
        return {};
    const TRowId row = table->Lookup(kID, {id});
    return row == NoRow ? TRowRef{} : table->Store().RowRef(row);
}

// The Uw a window stands for: its build-up's when it uses the standard value.
double EffectiveUw(const TRowRef& window, const TMemTable* fAufbau)
{
    // The window's own value is also the fallback when its build-up cannot be found. With own 1.3
    // and build-up 0.95, UseStandardUw gives 0.95; without the flag, or without the build-up, the
    // result is 1.3.
    const double own = window.AsFloat(window.FieldIndex(QStringLiteral("Uw")));
    const int useStandard = window.FieldIndex(QStringLiteral("UseStandardUw"));
    if (useStandard < 0 || !window.AsBoolean(useStandard))
        return own;
    const TRowRef build = RowByID(fAufbau, window.AsInteger(window.FieldIndex(QStringLiteral("AufbauID"))));
    return build.IsValid() ? build.AsFloat(build.FieldIndex(QStringLiteral("Uw"))) : own;
}

// A value of the rows linked through AufbauID on each side; differ when only one side has it.
bool LinkedDiffer(const TRowRef& master, const TMemTable* masterLinked, const TRowRef& variant,
                  const TMemTable* variantLinked, const QString& field)
{
    const QString link = QStringLiteral("AufbauID");
    const TRowRef a = RowByID(masterLinked, master.AsInteger(master.FieldIndex(link)));
    const TRowRef b = RowByID(variantLinked, variant.AsInteger(variant.FieldIndex(link)));
    // Both links leading nowhere count as equal; one leading nowhere counts as a difference.
    if (!a.IsValid() || !b.IsValid())
        return a.IsValid() != b.IsValid();
    // The linked values decide, not the links: build-up 3 in the master data and build-up 7 in the
    // variant are equal here if both hold 0.24.
    return FloatsDiffer(a.AsFloat(a.FieldIndex(field)), b.AsFloat(b.FieldIndex(field)), EntryFloatThreshold);
}

bool UsesStandardUw(const TRowRef& window)
{
    const int field = window.FieldIndex(QStringLiteral("UseStandardUw"));
    // A table without the field counts as not using the standard value.
    return field >= 0 && window.AsBoolean(field);
}

}  // namespace

QString DiffStateText(int tag)
{
    switch (tag) {
    case tagZonen: return QStringLiteral("Diese Zone");
    case tagFlaechen: return QStringLiteral("Dieses Bauteil");
    case tagFenster: return QStringLiteral("Dieses Fenster");
    case tagWbruecken: return QStringLiteral("Diese Wärmebrücke");
    case tagRaum: return QStringLiteral("Dieser Raum");
    case tagBeleuchtung: return QStringLiteral("Dieser Beleuchtungsbereich");
    case tagAufbau: return QStringLiteral("Dieser Bauteilaufbau");
    case tagRoom: return QStringLiteral("Dieser Raum");
    case tagFAufbau: return QStringLiteral("Dieser Fensteraufbau");
    case tagQNGPositions: return QStringLiteral("Dieser LCA-Prozess");
    // An unknown tag gives an empty text, which DiffHeadingText tests for.
    default: return {};
    }
}

QString DiffHeadingText(int tag)
{
    const QString start = tag == tagQNGPositions ? QStringLiteral("Dieser Prozess") : DiffStateText(tag);
    // Without a subject the whole heading stays empty, so no sentence fragment is shown.
    return start.isEmpty() ? QString() : start + QStringLiteral(" ist in den folgenden Varianten verändert:");
}

TMasterDiff MasterDifference(const TProjektDokument& doc, int tag)
{
    TMasterDiff result;
    // The master side is the entry table's current row, while the variants are read from their
    // calculation twins below.
    TMemTable* master = doc.VariantTableByTag(0, tag);
    const QList<QPair<int, int>> variants = doc.OpenVariantsOfList();
    if (!master || master->IsEmpty() || variants.isEmpty())
        return result;
    // Set only once there is a row and at least one variant to compare; the early return leaves
    // the default.
    result.labelsVisible = true;
    const QVariant id = master->FieldByName(kID).Value();
    TMemTable* masterFAufbau = doc.VariantCalcTableByTag(0, tagFAufbau);
    // pos is the place in VariantenListe and serves for the name; nr is the number of the table
    // set and serves for the data. They must not be swapped.
    for (const auto& [pos, nr] : variants) {
        TMemTable* other = doc.VariantCalcTableByTag(nr, tag);
        if (!other)
            continue;
        const QString name = doc.VariantenListe.value(pos);
        TCursorKeeper keep(*other);
        // A row the variant lacks is listed with "(fehlt)", so a result may read "A (fehlt); B; ".
        // The keeper restores the cursor on this continue too.
        if (!other->Locate(kID, id)) {
            result.list += name + QStringLiteral(" (fehlt); ");
            continue;
        }
        // The build-up tables are passed crosswise: first the one of the second row's set, then
        // the one of the first row's set. VariantDifference keeps the same order.
        bool changed = !DataIsEqual(master, other, doc.VariantCalcTableByTag(nr, tagFAufbau), masterFAufbau);
        // The positions are rows of their own table, so equal build-up rows do not settle the
        // matter. The search is made only if no difference has been found yet.
        if (!changed && tag == tagFAufbau)
            changed = PositionsDiffer(*doc.PrjTabellen[0], *doc.PrjTabellen[std::size_t(nr)], id.toInt());
        if (changed)
            result.list += name + QStringLiteral("; ");
    }
    if (result.list.isEmpty())
        result.list = QStringLiteral("(keine Änderung in den Varianten)");
    return result;
}

QSet<QString> ChangedFields(const TRowRef& a, const TRowRef& b, double threshold)
{
    QSet<QString> changed;
    // With one row missing there is nothing to set side by side, and the set stays empty; callers
    // must detect the missing row themselves.
    if (!a.IsValid() || !b.IsValid())
        return changed;
    const TFieldDefs& fields = a.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        // Fields are matched by name because the two tables may order them differently. A field
        // that b lacks is skipped, and one that only b has is not reported.
        const int j = b.FieldIndex(fields[i].name);
        if (j < 0)
            continue;
        const QVariant va = a.Value(i), vb = b.Value(j);
        if (SameValue(va, vb))
            continue;
        // The threshold forgives only when both sides hold a value. At a threshold of 0.01, 0.240
        // against 0.245 is skipped and 0.240 against 0.260 is reported; a null that SameValue
        // tells apart from a number is reported whatever the number is.
        if (!va.isNull() && !vb.isNull() && IsFloat(a, i) && !FloatsDiffer(va.toDouble(), vb.toDouble(), threshold))
            continue;
        changed.insert(fields[i].name);
    }
    return changed;
}

TVariantDiff VariantDifference(const TProjektDokument& doc, int tag)
{
    TVariantDiff result;
    const QString start = DiffStateText(tag);
    const QString unchanged = start + QStringLiteral(" ist gegenüber den Stammdaten unverändert.");
    // Preset because the early return below uses it too: with the master data active, a table
    // missing or no row, the entry is reported as unchanged.
    result.info = unchanged;
    const int v = doc.AktiveVariante;
    TMemTable* own = doc.VariantTableByTag(v, tag);
    TMemTable* master = doc.VariantCalcTableByTag(0, tag);
    if (v <= 0 || !own || !master || own->IsEmpty())
        return result;
    const QVariant id = own->FieldByName(kID).Value();
    // Must come before the Locate, which moves the master twin's cursor. The later comparison and
    // GetBookmark() rely on the row found there.
    TCursorKeeper keep(*master);
    if (!master->Locate(kID, id)) {
        result.state = vdNotInMaster;
        result.info = start + QStringLiteral(" ist in den Stammdaten nicht vorhanden.");
        result.syncEnabled = true;
        return result;
    }
    if (!DataIsEqual(own, master, doc.VariantCalcTableByTag(0, tagFAufbau), doc.VariantCalcTableByTag(v, tagFAufbau))) {
        result.state = vdChanged;
        // After the Locate the two bookmarks name the rows with the same ID, so the fields are
        // compared on the very rows DataIsEqual has just judged.
        result.changedFields = ChangedFields(own->Store().RowRef(own->GetBookmark()),
                                             master->Store().RowRef(master->GetBookmark()));
    } else if (tag == tagFAufbau &&
               PositionsDiffer(*doc.PrjTabellen[std::size_t(v)], *doc.PrjTabellen[0], id.toInt())) {
        // The difference lies in the positions, not in the build-up's row, so the state changes
        // while changedFields stays without entries.
        result.state = vdChanged;
    }
    if (result.state == vdChanged) {
        result.info = start + QStringLiteral(" ist gegenüber den Stammdaten verändert.");
        result.syncEnabled = true;
    }
    return result;
}

const QList<TBuildingMark>& BuildingMarkControls()
{
    // BuildingMarks walks this list, so its order is the order of the marks. A control is marked
    // only if the same name also stands in the value table there; a new control needs both
    // entries.
    static const QList<TBuildingMark> controls = {
        {QStringLiteral("dbcePL"), dcBackground},           {QStringLiteral("dbcePB"), dcBackground},
        {QStringLiteral("dbedtHG"), dcBackground},          {QStringLiteral("dbedtNG"), dcBackground},
        {QStringLiteral("dbedtHRoom"), dcBackground},       {QStringLiteral("dbcbDKategorie"), dcText},
        {QStringLiteral("dbedtN50"), dcBackground},         {QStringLiteral("dbedtEwind"), dcBackground},
        {QStringLiteral("dbedtFwind"), dcBackground},       {QStringLiteral("dbedtWBKfW"), dcBackground},
        {QStringLiteral("edtextWBZuschlag"), dcBackground}, {QStringLiteral("dbedtBiogasAnteil"), dcBackground},
        {QStringLiteral("dbedtFWRegAnteil"), dcBackground}, {QStringLiteral("lblGroundWater"), dcText},
        {QStringLiteral("lblDIN13370"), dcText},            {QStringLiteral("dbrgFloorToGround"), dcText},
        {QStringLiteral("dbrgCellar"), dcText},
    };
    return controls;
}

QList<TBuildingMark> BuildingMarks(const TProjektDokument& doc)
{
    QList<TBuildingMark> marks;
    if (doc.AktiveVariante <= 0 || !doc.PTabellen)
        return marks;
    TMemTable& varianten = doc.PTabellen->VariantenTabelle;
    if (varianten.IsEmpty())
        return marks;
    // The master data's row by its number, whatever row the look-up view stands on.
    TRowRef master;
    const int nrField = varianten.FieldIndex(QStringLiteral("Nr"));
    // A null number is skipped and not taken for 0, the master data's number.
    for (const TRowRef& row : varianten.Store().AllRows())
        if (nrField >= 0 && !row.IsNull(nrField) && row.AsInteger(nrField) == 0)
            master = row;
    if (!master.IsValid())
        return marks;
    // Field, its test (true: floats above the threshold) and the controls it colours.
    struct TValue {
        const char* field;
        bool isFloat;
        QStringList controls;
    };
    // One field may colour several controls, as WBKfW does. Entries marked false are compared
    // exactly, without a tolerance.
    const TValue values[] = {
        {"LK", true, {QStringLiteral("dbcePL")}},
        {"Bk", true, {QStringLiteral("dbcePB")}},
        {"hg", true, {QStringLiteral("dbedtHG")}},
        {"NG", false, {QStringLiteral("dbedtNG")}},
        {"HRoom", true, {QStringLiteral("dbedtHRoom")}},
        {"DKategorie", false, {QStringLiteral("dbcbDKategorie")}},
        {"n50", true, {QStringLiteral("dbedtN50")}},
        {"Ewind", true, {QStringLiteral("dbedtEwind")}},
        {"Fwind", true, {QStringLiteral("dbedtFwind")}},
        {"WBKfW", true, {QStringLiteral("dbedtWBKfW"), QStringLiteral("edtextWBZuschlag")}},
        {"aBiogas", true, {QStringLiteral("dbedtBiogasAnteil")}},
        {"EG_DistrictHeating", true, {QStringLiteral("dbedtFWRegAnteil")}},
        {"bUseGroundWater", false, {QStringLiteral("lblGroundWater")}},
        {"bUseDIN13370", false, {QStringLiteral("lblDIN13370")}},
        {"GroundPlateIsolation", false, {QStringLiteral("dbrgFloorToGround")}},
        {"PerimeterIsolation", false, {QStringLiteral("dbrgCellar")}},
    };
    QHash<QString, bool> changed;
    for (const TValue& value : values) {
        const QString name = QString::fromLatin1(value.field);
        const TField* field = varianten.FindField(name);
        const int m = master.FieldIndex(name);
        // A field missing on either side keeps its controls out of the map, so they get no mark at
        // all, which differs from a mark with changed = false.
        if (!field || m < 0)
            continue;
        // The variant's side is read at the table's cursor, which therefore has to stand on the
        // active variant's row; the master side comes from the row found above.
        const QVariant a = field->Value(), b = master.Value(m);
        bool differs = !SameValue(a, b);
        // The threshold can only withdraw a difference, not create one.
        if (differs && value.isFloat)
            differs = FloatsDiffer(field->AsFloat(), master.AsFloat(m), BuildingFloatThreshold);
        for (const QString& control : value.controls)
            changed.insert(control, differs);
    }
    // Taken by value, because the shared list is constant and the copy receives the result.
    for (TBuildingMark mark : BuildingMarkControls()) {
        if (!changed.contains(mark.control))
            continue;
        mark.changed = changed.value(mark.control);
        marks.append(mark);
    }
    return marks;
}

bool CellChanged(const TProjektDokument& doc, int tag, qint64 rowID, const QString& field, int columnTag)
{
    const int v = doc.AktiveVariante;
    // The master data has nothing to be compared with, so none of its cells is marked.
    if (v <= 0)
        return false;
    try {
        const TMemTable* masterTwin = doc.VariantCalcTableByTag(0, tag);
        const TMemTable* variantTwin = doc.VariantCalcTableByTag(v, tag);
        if (!masterTwin || !variantTwin)
            return false;
        const TRowRef master = RowByID(masterTwin, rowID);
        // A row the master data does not know is new in the variant, so each of its cells counts
        // as changed.
        if (!master.IsValid())
            return true;
        const TRowRef variant = RowByID(variantTwin, rowID);
        // Without a twin row for the variant there is no value to compare, and the cell stays
        // unmarked.
        if (!variant.IsValid())
            return false;
        // Columns that compare through linked rows come first: they may have no field of their own.
        if (columnTag == 1 && tag == tagFlaechen)
            return LinkedDiffer(master, doc.VariantCalcTableByTag(0, tagAufbau), variant,
                                doc.VariantCalcTableByTag(v, tagAufbau), QStringLiteral("UWert"));
        // The variant's flag alone decides whether the build-ups are compared. If it is off, the
        // window's own field is compared further down.
        if ((columnTag == 2 || columnTag == 3) && tag == tagFenster && UsesStandardUw(variant)) {
            const TMemTable* masterBuild = doc.VariantCalcTableByTag(0, tagFAufbau);
            const TMemTable* variantBuild = doc.VariantCalcTableByTag(v, tagFAufbau);
            if (columnTag == 2)
                return LinkedDiffer(master, masterBuild, variant, variantBuild, QStringLiteral("Uw"));
            const TRowRef build =
                RowByID(variantBuild, variant.AsInteger(variant.FieldIndex(QStringLiteral("AufbauID"))));
            const int type = build.IsValid() ? build.FieldIndex(QStringLiteral("CalcFlaechenType")) : -1;
            // Only for type 2 is the area taken from the build-ups. With another type, or without
            // a build-up, column 3 falls through to the comparison of its own field.
            if (type >= 0 && build.AsInteger(type) == 2)
                return LinkedDiffer(master, masterBuild, variant, variantBuild, QStringLiteral("Flaeche"));
        }
        if (field.isEmpty())
            return true;
        const int a = master.FieldIndex(field), b = variant.FieldIndex(field);
        if (a < 0 || b < 0)
            return false;
        // Covers sides that take their value from different places: a variant with its own 1.1
        // against a master window using its build-up's 0.95 compares 1.1 with 0.95, whatever the
        // master window's own field holds.
        if (tag == tagFenster && field.compare(QLatin1String("Uw"), Qt::CaseInsensitive) == 0)
            return FloatsDiffer(EffectiveUw(master, doc.VariantCalcTableByTag(0, tagFAufbau)),
                                EffectiveUw(variant, doc.VariantCalcTableByTag(v, tagFAufbau)), EntryFloatThreshold);
        const QVariant va = master.Value(a), vb = variant.Value(b);
        if (SameValue(va, vb))
            return false;
        // Same rule as in ChangedFields: the threshold applies only when both values are present,
        // and a null that differs from a number falls through to true.
        if (!va.isNull() && !vb.isNull() && IsFloat(master, a))
            return FloatsDiffer(va.toDouble(), vb.toDouble(), EntryFloatThreshold);
        return true;
    } catch (const std::exception&) {
        // A failed comparison leaves the cell unmarked instead of passing the exception on to the
        // caller.
        return false;
    }
}
