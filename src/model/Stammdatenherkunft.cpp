#include "model/Stammdatenherkunft.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>

namespace {

QString RecordPath()
{
    return StammdatenOrdner() + QStringLiteral("Stammdaten.json");
}

// Read once per change of the file: every report page asks.
struct TCache {
    QMutex mutex;
    QString path;
    QDateTime stamp;
    qint64 size = -1;
    QList<TStammHerkunft> rows;
};
TCache& Cache()
{
    static TCache cache;
    return cache;
}

QList<TStammHerkunft> ReadRecords()
{
    TCache& c = Cache();
    QMutexLocker lock(&c.mutex);
    const QString path = RecordPath();
    const QFileInfo info(path);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (path == c.path && stamp == c.stamp && size == c.size)
        return c.rows;
    c.rows.clear();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonArray rows = QJsonDocument::fromJson(f.readAll()).array();
        for (const QJsonValue& v : rows) {
            const QJsonObject o = v.toObject();
            TStammHerkunft h;
            h.Datei = o.value(QStringLiteral("Datei")).toString();
            h.Importiert = o.value(QStringLiteral("Importiert")).toString();
            h.Datum = QDateTime::fromString(o.value(QStringLiteral("Datum")).toString(), Qt::ISODate);
            h.Quelle = o.value(QStringLiteral("Quelle")).toString();
            h.Pruefsumme = o.value(QStringLiteral("Pruefsumme")).toString();
            h.Beispiel = o.value(QStringLiteral("Beispiel")).toBool();
            if (!h.Datei.isEmpty())
                c.rows.append(h);
        }
    }
    c.path = path;
    c.stamp = stamp;
    c.size = size;
    return c.rows;
}

void WriteRecords(const QList<TStammHerkunft>& rows)
{
    QJsonArray array;
    for (const TStammHerkunft& h : rows)
        array.append(QJsonObject{{QStringLiteral("Datei"), h.Datei},
                                 {QStringLiteral("Importiert"), h.Importiert},
                                 {QStringLiteral("Datum"), h.Datum.toString(Qt::ISODate)},
                                 {QStringLiteral("Quelle"), h.Quelle},
                                 {QStringLiteral("Pruefsumme"), h.Pruefsumme},
                                 {QStringLiteral("Beispiel"), h.Beispiel}});
    QDir().mkpath(StammdatenOrdner());
    QSaveFile f(RecordPath());
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(array).toJson()) < 0 || !f.commit())
        EFileError::ThrowFmt(QStringLiteral("Die Herkunft der eigenen Werte kann nicht gespeichert werden (%1)."),
                             RecordPath());
    // The file's time may not change within the same second: forget the cache.
    QMutexLocker lock(&Cache().mutex);
    Cache().path.clear();
}

} // namespace

QString StammdatenOrdner()
{
    return IncludeTrailingSlash(AppPaths().MachineAppDataPath);
}

std::optional<TStammHerkunft> StammHerkunft(const QString& datei)
{
    for (const TStammHerkunft& h : ReadRecords())
        if (h.Datei.compare(datei, Qt::CaseInsensitive) == 0)
            return h;
    return std::nullopt;
}

QList<TStammHerkunft> StammHerkuenfte()
{
    return ReadRecords();
}

void SetStammHerkunft(const TStammHerkunft& herkunft)
{
    QList<TStammHerkunft> rows = ReadRecords();
    rows.removeIf([&](const TStammHerkunft& h) { return h.Datei.compare(herkunft.Datei, Qt::CaseInsensitive) == 0; });
    rows.append(herkunft);
    WriteRecords(rows);
}

void RemoveStammHerkunft(const QString& datei)
{
    QList<TStammHerkunft> rows = ReadRecords();
    if (rows.removeIf([&](const TStammHerkunft& h) { return h.Datei.compare(datei, Qt::CaseInsensitive) == 0; }) > 0)
        WriteRecords(rows);
}

bool BeispielwerteInVerwendung()
{
    for (const TStammHerkunft& h : ReadRecords())
        if (h.Beispiel)
            return true;
    return false;
}

QString BeispielwerteVerweigerung(const QString& dokument)
{
    return QStringLiteral("%1 kann nicht erstellt werden: Die Berechnung verwendet Beispielwerte (erfunden, keine "
                          "Normwerte). Entfernen Sie die Beispielwerte unter \"Standardwerte und Stammdaten\" "
                          "(\"Zurücksetzen\") und tragen Sie die Werte der Normen ein.")
        .arg(dokument);
}

QStringList StammQuellenZeilen()
{
    QStringList lines;
    for (const TStammHerkunft& h : ReadRecords()) {
        QString line = h.Datei + QStringLiteral(": ") + (h.Quelle.isEmpty() ? QStringLiteral("ohne Angabe") : h.Quelle);
        if (!h.Importiert.isEmpty())
            line += QStringLiteral(" (importiert aus %1 am %2)")
                        .arg(QFileInfo(h.Importiert).fileName(), h.Datum.date().toString(QStringLiteral("dd.MM.yyyy")));
        lines << line;
    }
    return lines;
}
