#include "model/Schema.h"

#include "platform/os/Errors.h"

#include <QFile>
#include <QHash>
#include <mutex>

QString ColumnListText(TSchemaArt art, const QString& tableName)
{
    const QString folder = art == saReferenz ? QStringLiteral(":/schema/reference/")
                         : art == saKatalog  ? QStringLiteral(":/schema/catalogue/")
                                             : QStringLiteral(":/model/schema/");
    QFile file(folder + tableName + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Keine Spaltenliste für die Tabelle \"%1\"."),
                                   tableName);
    return QString::fromUtf8(file.readAll());
}

namespace {

// Entry bounds the column lists leave open: an area is never negative, nor beyond the bounds of
// Schema.h; a count is never negative, nor more than any building holds; an orientation is one
// of its codes; a storey height lies between the lowest and the highest storey a building has.
struct TEntryBound {
    const char* table;
    const char* field;
    double min;
    double max;
    const char* caption;  // for a column the list leaves without one
};
constexpr TEntryBound EntryBounds[] = {
    {"FlaechenTabelle", "Flaeche", 0, ElementAreaMax, nullptr},
    {"FensterTabelle", "Flaeche", 0, ElementAreaMax, nullptr},
    {"ZonenTabelle", "ANGF", 0, ZoneFloorAreaMax, "Nettogrundfläche"},
    {"FensterTabelle", "Faktor", 0, WindowCountMax, nullptr},
    {"WbrueckenTabelle", "Anzahl", 0, ThermalBridgeCountMax, nullptr},
    {"FlaechenTabelle", "Ausrichtung", 0, OrientationCodeMax, nullptr},
    {"FensterTabelle", "Ausrichtung", 0, OrientationCodeMax, "Himmelsrichtung des Fensters"},
    {"VariantenTabelle", "hg", StoreyHeightMin, StoreyHeightMax, "Geschosshöhe hg"},
};

void ApplyEntryBounds(const QString& tableName, TFieldDefs& defs)
{
    for (const TEntryBound& bound : EntryBounds) {
        if (tableName != QLatin1String(bound.table))
            continue;
        const int index = defs.IndexOf(QLatin1String(bound.field));
        if (index >= 0 && !defs[index].HasRange()) {
            defs[index].minValue = bound.min;
            defs[index].maxValue = bound.max;
            if (bound.caption && defs[index].caption.isEmpty())
                defs[index].caption = QString::fromUtf8(bound.caption);
        }
    }
}

}  // namespace

TFieldDefs TableFields(const QString& tableName)
{
    static std::mutex mutex;
    static QHash<QString, TFieldDefs> parsed;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = parsed.constFind(tableName);
        if (it != parsed.constEnd())
            return *it;
    }
    // Parsed outside the lock: a list that does not parse throws and is not cached.
    TFieldDefs defs = ParseColumnList(TableSchema(tableName));
    ApplyEntryBounds(tableName, defs);
    const std::lock_guard<std::mutex> lock(mutex);
    return *parsed.insert(tableName, std::move(defs));
}
