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
    const std::lock_guard<std::mutex> lock(mutex);
    return *parsed.insert(tableName, std::move(defs));
}
