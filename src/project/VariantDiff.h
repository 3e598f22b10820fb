#pragma once
// How the current entry of a page relates to the other table sets: in the master data, the
// variants in which it was changed or is missing; in a variant, whether it differs from the
// master data and in which fields; the building values of the variant against the master data;
// and whether a cell of an entry grid shows a changed value. Rows of the master data and of the
// variants are the same entry when they share their ID.
//
// The routines read the calculation twins, so the cursors of the tables the pages show never
// move; a twin's cursor is put back where it was.

#include "platform/db/RowStore.h"

#include <QList>
#include <QSet>
#include <QString>

class TMemTable;
class TProjektDokument;

// Floats of an entry differ above this; the building values have their own, coarser one.
constexpr double EntryFloatThreshold = 0.00001;
constexpr double BuildingFloatThreshold = 0.0001;

// The start of the state texts of a page's table ("Dieses Bauteil"); empty for other tags.
QString DiffStateText(int tag);
// "<start> ist in den folgenden Varianten verändert:" (the life-cycle processes say "Dieser
// Prozess").
QString DiffHeadingText(int tag);

// The master-data view of the current row of the master data's table of the tag.
struct TMasterDiff {
    bool labelsVisible = false;  // variants exist and the table has rows
    QString list;                // "A; C (fehlt); " or "(keine Änderung in den Varianten)"
};
TMasterDiff MasterDifference(const TProjektDokument& doc, int tag);

// The variant view of the current row of the active variant's table of the tag.
enum TVariantDiffState { vdUnchanged, vdChanged, vdNotInMaster };
struct TVariantDiff {
    TVariantDiffState state = vdUnchanged;
    QString info;                 // the state label's text
    bool syncEnabled = false;     // the page's "Synchronisieren" button
    // vdChanged: the fields whose values differ; a changed window build-up whose own fields are
    // equal (only its life-cycle positions differ) names none.
    QSet<QString> changedFields;
};
TVariantDiff VariantDifference(const TProjektDokument& doc, int tag);

// The fields of two rows of the same columns whose values differ; floats only above threshold.
QSet<QString> ChangedFields(const TRowRef& a, const TRowRef& b, double threshold = EntryFloatThreshold);

// The building values of the active variant against the master data, per control of the
// building page.
enum TDiffColourKind { dcBackground, dcText };
struct TBuildingMark {
    QString control;
    TDiffColourKind kind = dcBackground;
    bool changed = false;
};
// Empty in the master data: every control shows the unchanged colours then.
QList<TBuildingMark> BuildingMarks(const TProjektDokument& doc);
// The controls BuildingMarks names, in its order.
const QList<TBuildingMark>& BuildingMarkControls();

// Whether a cell of an entry grid (tag 2, 3, 5, 6, 8, 9, 10) shows a value of the active variant
// that differs from the master data; never in the master data. columnTag names a column that
// compares through a linked row: 1 the construction's U-value (elements), 2 the standard Uw of
// the window build-up, 3 the build-up's area of a window with a standard Uw (windows). Errors
// while comparing leave the cell unmarked.
bool CellChanged(const TProjektDokument& doc, int tag, qint64 rowID, const QString& field, int columnTag = 0);
