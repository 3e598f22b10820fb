/*
 * Turns a material row's switches into the set of open edits, lists category and version rows for
 * display, and copies a chosen process into a life-cycle row. Nothing is kept between calls: each
 * function works on the tables it is given. The number LCAVersionNr finds for a tab is what
 * LCAVersionFiltern expects, and both take 0 as no version.
 */
#include "envelope/Baustoffe.h"

#include "platform/db/MemTable.h"

#include <cmath>

TBaustoffEingaben BaustoffEingaben(bool sdVerwenden, bool rVerwenden, bool twd)
{
    TBaustoffEingaben e;
    e.Diffusion = !sdVerwenden;
    e.Sd = sdVerwenden;
    e.Lambda = !rVerwenden;
    e.R = rVerwenden;
    e.G = twd;
    return e;
}

TBaustoffEingaben BaustoffEingaben(const TMemTable& materials)
{
    // An empty table still counts as having a row while it is not in browse state, so the switches
    // of a first material being inserted are read. A missing column or a null reads as off.
    const auto on = [&materials](const char* name) {
        if (!materials.Active() || (materials.IsEmpty() && materials.State() == dsBrowse))
            return false;
        const TField* f = materials.FindField(QString::fromUtf8(name));
        return f && !f->IsNull() && f->AsBoolean();
    };
    return BaustoffEingaben(on("Sd verwenden"), on("LAM verwenden"), on("TWD"));
}

bool BaustoffFeldOffen(const TBaustoffEingaben& e, const QString& field)
{
    if (field == QLatin1String("Diffusion min.") || field == QLatin1String("Diffusion max."))
        return e.Diffusion;
    if (field == QLatin1String("Sd (const.)"))
        return e.Sd;
    if (field == QLatin1String("Waermeleitfaehigkeit"))
        return e.Lambda;
    if (field == QLatin1String("Waermewiderstand"))
        return e.R;
    if (field == QLatin1String("gTWD"))
        return e.G;
    return true;
}

QVector<QPair<QVariant, QString>> TypItems(const TMemTable& types)
{
    QVector<QPair<QVariant, QString>> items;
    const int nr = types.FieldIndex(QStringLiteral("Nr"));
    const int name = types.FieldIndex(QStringLiteral("Typ"));
    // Without a store or with either column missing the list stays empty.
    if (types.HasStore() && nr >= 0 && name >= 0)
        for (const TRowRef& r : types.Rows(rsAllRows))
            items.append({r.AsInteger(nr), r.AsString(name)});
    return items;
}

int LCAVersionNr(const TMemTable& versions, int tabIndex)
{
    if (!versions.HasStore() || tabIndex < 0)
        return 0;
    const int nr = versions.FieldIndex(QStringLiteral("Nr"));
    if (nr < 0)
        return 0;
    // Tab 2 looks for a row with Nr 3 and returns 3; rows with a null Nr are passed over.
    for (const TRowRef& r : versions.Rows(rsAllRows))
        if (!r.IsNull(nr) && r.AsInteger(nr) == tabIndex + 1)
            return tabIndex + 1;
    return 0;
}

QStringList LCAVersionNamen(const TMemTable& versions)
{
    QStringList names;
    if (!versions.HasStore())
        return names;
    const int version = versions.FieldIndex(QStringLiteral("Version"));
    if (version < 0)
        return names;
    for (const TRowRef& r : versions.Rows(rsAllRows))
        names.append(r.AsString(version));
    return names;
}

void LCAVersionFiltern(TMemTable& lca, int versionNr)
{
    // The column is resolved once here and captured, not looked up for every row. If it is
    // missing, the filter hides all rows, just as version 0 does.
    const int field = lca.FieldIndex(QStringLiteral("VersionID"));
    lca.SetFilterPredicate([field, versionNr](const TRowRef& row) {
        return versionNr > 0 && field >= 0 && !row.IsNull(field) && row.AsInteger(field) == versionNr;
    });
}

bool QNGProzessGewaehlt(TMemTable& lca, int prozess, const QString& guid, const TMemTable& qngMaterials)
{
    // The field names end in the process number for unit, life and factor, but the first GUID
    // column has no number, hence the separate choice of uuidField.
    if ((lca.State() != dsEdit && lca.State() != dsInsert) || (prozess != 1 && prozess != 2) || guid.isEmpty())
        return false;
    const QString n = QString::number(prozess);
    const QString uuidField = prozess == 1 ? QStringLiteral("LCAUUID") : QStringLiteral("LCAUUID2");
    if (lca.FieldByName(uuidField).AsString().compare(guid, Qt::CaseInsensitive) != 0)
        return false;
    if (!qngMaterials.HasStore())
        return false;
    // The whole process catalogue, whatever filter a process list has put on it.
    const TRowStore& processes = qngMaterials.Store();
    const int guidIndex = processes.Fields().IndexOf(QStringLiteral("GUID"));
    const int unitIndex = processes.Fields().IndexOf(QStringLiteral("Einheit"));
    const int lifeIndex = processes.Fields().IndexOf(QStringLiteral("ND"));
    if (guidIndex < 0)
        return false;
    for (const TRowRef& process : processes.AllRows()) {
        if (process.AsString(guidIndex).compare(guid, Qt::CaseInsensitive) != 0)
            continue;
        TField& unit = lca.FieldByName(QStringLiteral("LCAEinh") + n);
        if (unitIndex >= 0 && unit.AsString() != process.AsString(unitIndex))
            unit.SetAsString(process.AsString(unitIndex));
        TField& life = lca.FieldByName(QStringLiteral("LCAND") + n);
        // Null is tested on its own so that a catalogue value of 0 is still written into an empty
        // field.
        if (lifeIndex >= 0 && (life.IsNull() || life.AsInteger() != process.AsInteger(lifeIndex)))
            life.SetValue(process.Value(lifeIndex));
        TField& factor = lca.FieldByName(QStringLiteral("LCAF") + n);
        // An empty factor or 0 becomes 1, while an entered 0.5 stays.
        if (factor.IsNull() || factor.AsFloat() < 0.000001)
            factor.SetAsFloat(1.0);
        return true;
    }
    return false;
}
