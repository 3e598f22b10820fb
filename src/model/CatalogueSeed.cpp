#include "model/CatalogueSeed.h"

#include "model/LayerText.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

const std::vector<TSeedSource>& SeedSources()
{
    static const std::vector<TSeedSource> sources = {
        {&TData::BSTTabelle, QStringLiteral("Baustoff.csv")},
        {&TData::NutzungTabelle, QStringLiteral("UP.csv")},
        {&TData::BauteilTabelle, QStringLiteral("Bauteil.csv")},
        {&TData::FenstDBTabelle, QStringLiteral("Fenster.csv")},
        {&TData::TarifTabelle, QStringLiteral("Tarif.csv")},
        {&TData::GrafikTabelle, QStringLiteral("Grafik.csv")},
        {&TData::TabellenTabelle, QStringLiteral("Tabelle.csv")},
        {&TData::BausteinTabelle, QStringLiteral("Baustein.csv")},
    };
    return sources;
}

TCsvStreamFormat SeedSourceFormat()
{
    TCsvStreamFormat f;
    f.dialect.delimiter = QLatin1Char(';');
    f.dialect.comment = QLatin1Char('#');
    return f;
}

namespace {

const QString kSchichten = QStringLiteral("Schichten");

// One layer text of the "Schichten" column as the layer records of BSTMemo.
std::vector<TLayerData> parseLayers(const QString& text, const TSeedMaterials& materials, const QString& where)
{
    std::vector<TLayerData> layers;
    for (const QString& part : text.split(QStringLiteral(" | "))) {
        const QString item = part.trimmed();
        const qsizetype blank = item.indexOf(QLatin1Char(' '));
        bool ok = false;
        const double thickness = blank > 0 ? item.left(blank).toDouble(&ok) : 0;
        if (!ok || thickness <= 0)
            ECsvError::ThrowFmt(QStringLiteral("%1: Die Schicht \"%2\" beginnt nicht mit ihrer Dicke in mm."), where, item);
        const QString name = item.mid(blank + 1).trimmed();
        const QString guid = materials.value(name);
        if (guid.isEmpty())
            ECsvError::ThrowFmt(QStringLiteral("%1: Der Baustoff \"%2\" ist nicht ausgeliefert."), where, name);
        TLayerData layer;
        layer.Dicke = float(thickness);
        layer.BSTData[0].GUID = guid;
        layers.push_back(layer);
    }
    return layers;
}

// A second pass over the source for what the table load does not do: unknown columns and texts
// longer than their column are refused (the load would skip or cut them silently), and the
// "Schichten" column becomes
// BSTMemo. The rows of work are in the order of the file.
void checkTextsAndApplyLayers(const QString& path, TMemTable& work, const TSeedMaterials& materials)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht gelesen werden."), path);
    TCsvReader reader(file.readAll(), SeedSourceFormat().dialect);
    QVector<TCsvField> fields;
    if (!reader.NextRecord(fields))
        return;
    QVector<TField*> columns;
    int layerColumn = -1;
    for (int i = 0; i < fields.size(); ++i) {
        columns << work.FindField(fields[i].text);
        if (fields[i].text.compare(kSchichten, Qt::CaseInsensitive) == 0)
            layerColumn = i;
        else if (!columns.last())  // the load would skip it, and the column keep its default
            ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Die Spalte %2 hat die Tabelle nicht."), QString::number(reader.Line()),
                                fields[i].text);
    }
    const bool hasMemo = work.FindField(QStringLiteral("BSTMemo")) != nullptr;
    work.First();
    while (reader.NextRecord(fields)) {
        if (work.Eof())
            break;
        const QString where = QStringLiteral("Zeile %1").arg(reader.Line());
        for (int i = 0; i < fields.size() && i < columns.size(); ++i) {
            const TField* column = columns[i];
            if (column && IsTextType(column->DataType()) && column->Size() > 0 && fields[i].text.size() > column->Size())
                ECsvError::ThrowFmt(QStringLiteral("%1: Der Text der Spalte %2 ist länger als %3 Zeichen."), where,
                                    column->FieldName(), QString::number(column->Size()));
        }
        const QString text = layerColumn >= 0 && layerColumn < fields.size() ? fields[layerColumn].text.trimmed() : QString();
        if (hasMemo && !text.isEmpty()) {
            const std::vector<TLayerData> layers = parseLayers(text, materials, where);
            QString memo;
            LayersToJson(layers, int(layers.size()) - 1, memo);
            work.Edit();
            work.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
            work.Post();
        }
        work.Next();
    }
}

} // namespace

void LoadSeedSource(const TMemTable& catalogueTable, const QString& path, TMemTable& work, const TSeedMaterials& materials)
{
    work.CopyStructure(catalogueTable);
    try {
        LoadTableFromCsvFile(work, path, SeedSourceFormat());
        checkTextsAndApplyLayers(path, work, materials);
    } catch (const ECsvError& e) {
        ECsvError::ThrowFmt(QStringLiteral("%1: %2"), QFileInfo(path).fileName(), e.Message());
    }
}

TSeedMaterials SeedMaterials(const TMemTable& materialSource)
{
    TSeedMaterials materials;
    for (const TRowRef& row : materialSource.Rows(rsAllRows))
        materials.insert(row.Value(materialSource.FieldIndex(QStringLiteral("Baustoff"))).toString(),
                         row.Value(materialSource.FieldIndex(QStringLiteral("GUID"))).toString());
    return materials;
}

namespace {

void writeEmptyFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht angelegt werden."), name);
}

} // namespace

TDataFolders StandaloneCatalogueFolders(const QString& root)
{
    TDataFolders folders;
    folders.DBPath = root + QStringLiteral("db/");
    folders.StandardPath = root + QStringLiteral("standard/");
    folders.PLZPath = root + QStringLiteral("plz/");
    folders.ArchivPath = root + QStringLiteral("archiv/");
    folders.TxtPath = root + QStringLiteral("txt/");
    // The shipped standard and postcode databases are not needed here; empty ones will do.
    writeEmptyFile(folders.StandardPath + TData::CatalogueFileName);
    writeEmptyFile(folders.PLZPath + TData::PLZFileName);
    QDir().mkpath(folders.TxtPath);
    return folders;
}

void BuildCatalogueSeed(const QString& sourceFolder, const QString& targetFile)
{
    QTemporaryDir work;
    if (!work.isValid())
        EFileError::ThrowFmt(QStringLiteral("Das temporäre Verzeichnis für %1 kann nicht angelegt werden."), targetFile);
    const TDataFolders folders = StandaloneCatalogueFolders(work.path() + QLatin1Char('/'));

    {
        TData data;
        data.Open(folders);
        // Every source is read and checked before the first row is written.
        std::vector<std::unique_ptr<TMemTable>> sources;
        TSeedMaterials materials;
        for (const TSeedSource& source : SeedSources()) {
            auto rows = std::make_unique<TMemTable>(source.fileName);
            LoadSeedSource(data.*source.table, QDir(sourceFolder).filePath(source.fileName), *rows, materials);
            if (source.table == &TData::BSTTabelle)
                materials = SeedMaterials(*rows);
            sources.push_back(std::move(rows));
        }
        for (std::size_t i = 0; i < sources.size(); ++i) {
            TMemTable& table = data.*SeedSources()[i].table;
            TMemTable& rows = *sources[i];
            for (rows.First(); !rows.Eof(); rows.Next()) {
                data.DetachBeforePost(table);  // shipped rows carry no user-change stamp
                CopyRecord(&rows, &table, false, QStringLiteral("A"));
            }
        }
        data.Close();
    }

    const QString built = folders.DBPath + TData::CatalogueFileName;
    const QString part = targetFile + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(built, part))
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht geschrieben werden."), targetFile);
    QFile::remove(targetFile);
    if (!QFile::rename(part, targetFile)) {
        QFile::remove(part);
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht geschrieben werden."), targetFile);
    }
}

// ---------------------------------------------------------------------------------------------
// Usage profiles of non-residential zones from the IWU data set

namespace {

const QString kUsageProfileSet = QStringLiteral("usage-profiles-iwu.csv");
const QString kUsageProfileSource = QStringLiteral("UP.csv");
const QString kProfileNames = QStringLiteral("userprofile.adb");

// How a figure of the data set becomes catalogue columns.
enum TProfileConversion {
    pcInteger,     // whole number, copied
    pcFloat,       // number, copied
    pcStart,       // usage start in hours; −3 is 21:00 of the day before
    pcEnd,         // usage end in hours; 24 is midnight
    pcUsageHours,  // daily usage hours: only checked against start and end
    pcOperation,   // daily operating hours: a period that ends with the usage
    pcHumidity,    // humidity requirement, by kHumidityCodes
};

struct TProfileColumn {
    const char* setColumn;
    TProfileConversion conversion;
    const char* column;     // catalogue column (the begin of a period)
    const char* endColumn;  // end of a period
};

// The data set's parameters and the catalogue columns they fill. Every parameter is named here.
const TProfileColumn kProfileColumns[] = {
    {"t_start", pcStart, "UPBeginNutz", nullptr},
    {"t_end", pcEnd, "UPEndNutz", nullptr},
    {"t_nutz_d", pcUsageHours, nullptr, nullptr},
    {"d_nutz_a", pcInteger, "UPAnnualOpDays", nullptr},
    {"t_Tag", pcInteger, "UPAnnualOpHoursDay", nullptr},
    {"t_Nacht", pcInteger, "UPAnnualOpHoursNight", nullptr},
    {"t_v_op_d", pcOperation, "UPBeginV", "UPEndV"},
    {"d_op_a", pcInteger, "UPAnnualOpDaysHVC", nullptr},
    {"t_h_op_d", pcOperation, "UPBeginH", "UPEndH"},
    {"E_m", pcInteger, "UPEm", nullptr},
    {"h_Ne", pcFloat, "UPHNe", nullptr},
    {"k_A", pcFloat, "UPKa", nullptr},
    {"C_A", pcFloat, "UPCam", nullptr},
    {"k", pcFloat, "UPk", nullptr},
    {"F_t", pcFloat, "UPFtn", nullptr},
    {"k_VB", pcFloat, "UPkVB", nullptr},
    {"theta_i_h_soll", pcInteger, "UPTempHSoll", nullptr},
    {"theta_i_c_soll", pcInteger, "UPTempCSoll", nullptr},
    {"deltaTheta_i_NA", pcInteger, "UPDeltaTempNA", nullptr},
    {"theta_i_h_min", pcInteger, "UPTempHMin", nullptr},
    {"theta_i_c_max", pcInteger, "UPTempCMax", nullptr},
    {"Feuchte", pcHumidity, "UPHumiRequ", nullptr},
    {"Vd_A", pcFloat, "UPVa", nullptr},
    {"Vd_A_Geb", pcFloat, "UPVaGeb", nullptr},
    {"c_RLT", pcFloat, "UPcRLT", nullptr},
    {"F_RLT", pcFloat, "UPFRLT", nullptr},
    {"q_I_p", pcFloat, "UPQip", nullptr},
    {"q_I_fac", pcFloat, "UPQifac", nullptr},
};

// Humidity requirement: the data set's code → the catalogue's code (0 "ohne Anforderung",
// 1 "mit Toleranz", 2 "ohne Toleranz"). The two codings agree; the table keeps an unknown code
// from slipping through.
const std::pair<int, int> kHumidityCodes[] = {{0, 0}, {1, 1}, {2, 2}};

// The columns of the generated source, in order.
const char* const kSourceColumns[] = {
    "Bezeichnung", "strObjectID", "Typ", "Update", "UPBeginNutz", "UPEndNutz", "UPAnnualOpDays",
    "UPAnnualOpHoursDay", "UPAnnualOpHoursNight", "UPBeginV", "UPEndV", "UPAnnualOpDaysHVC", "UPBeginH",
    "UPEndH", "UPTempHSoll", "UPTempCSoll", "UPTempHMin", "UPTempCMax", "UPDeltaTempNA", "UPHumiRequ", "UPVa",
    "UPVaGeb", "UPcRLT", "UPFRLT", "UPEm", "UPHNe", "UPKa", "UPCam", "UPk", "UPFtn", "UPkVB", "UPQip", "UPQifac",
};

const char kSourceComment[] =
    "# Nutzungsprofile, Typ 1: Profil der Norm; Bezeichnung und strObjectID wie in userprofile.adb.\n"
    "# Die Nichtwohnprofile (n01 ... n41) erzeugt trv_seedgen aus usage-profiles-iwu.csv (IWU, \"Non-domestic\n"
    "# multi-zone average usage profiles for Germany\", CC BY 4.0); nur die Wohnprofile werden hier gepflegt.\n"
    "# Zeiten: Nutzung (UPBeginNutz/UPEndNutz), Betrieb RLT (UPBeginV/UPEndV) und Heizung (UPBeginH/UPEndH); ein\n"
    "# Betrieb endet mit der Nutzung. Gleicher Beginn und gleiches Ende: 00:00 ganztägig, sonst kein Betrieb.\n"
    "# UPHumiRequ 0 keine Anforderung, 1 mit Toleranz, 2 ohne Toleranz; Wohnprofile: interne Wärmequellen gesamt in UPQip.\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht gelesen werden."), path);
    return file.readAll();
}

// The records of a CSV text as maps from column name to text; the header is the first record.
struct TNamedRecord {
    int line = 0;
    QHash<QString, QString> values;
};

std::vector<TNamedRecord> namedRecords(const QByteArray& bytes, const TCsvDialect& dialect, const QString& file)
{
    std::vector<TNamedRecord> records;
    try {
        TCsvReader reader(bytes, dialect);
        QVector<TCsvField> fields;
        QStringList header;
        if (reader.NextRecord(fields))
            for (const TCsvField& f : fields)
                header << f.text.trimmed();
        while (reader.NextRecord(fields)) {
            if (fields.size() == 1 && fields[0].text.isEmpty())
                continue;  // empty line
            if (fields.size() != header.size())
                ECsvError::ThrowFmt(QStringLiteral("Zeile %1: %2 Werte statt %3."), QString::number(reader.Line()),
                                    QString::number(fields.size()), QString::number(header.size()));
            TNamedRecord record;
            record.line = reader.Line();
            for (int i = 0; i < fields.size(); ++i)
                record.values.insert(header[i], fields[i].text.trimmed());
            records.push_back(std::move(record));
        }
    } catch (const ECsvError& e) {
        ECsvError::ThrowFmt(QStringLiteral("%1: %2"), file, e.Message());
    }
    return records;
}

QString clockText(int hour)
{
    return QStringLiteral("%1:00").arg(((hour % 24) + 24) % 24, 2, 10, QLatin1Char('0'));
}

// One profile of the data set as the catalogue's values by column.
QHash<QString, QString> convertProfile(const TNamedRecord& record)
{
    QHash<QString, QString> out;
    const QString where = QStringLiteral("Zeile %1").arg(record.line);
    auto text = [&](const char* column) {
        const auto it = record.values.constFind(QString::fromLatin1(column));
        if (it == record.values.constEnd() || it->isEmpty())
            ECsvError::ThrowFmt(QStringLiteral("%1: Der Wert der Spalte %2 fehlt."), where, QString::fromLatin1(column));
        return *it;
    };
    auto number = [&](const char* column) {
        bool ok = false;
        const double v = text(column).toDouble(&ok);
        if (!ok)
            ECsvError::ThrowFmt(QStringLiteral("%1: Der Wert \"%2\" der Spalte %3 ist keine Zahl."), where, text(column),
                                QString::fromLatin1(column));
        return v;
    };
    auto whole = [&](const char* column) {
        const double v = number(column);
        if (v != std::floor(v))
            ECsvError::ThrowFmt(QStringLiteral("%1: Der Wert \"%2\" der Spalte %3 ist keine ganze Zahl."), where,
                                text(column), QString::fromLatin1(column));
        return int(v);
    };
    const int start = whole("t_start");
    const int end = whole("t_end");
    if (start < -23 || start > 23 || end < 0 || end > 24 || end <= start)
        ECsvError::ThrowFmt(QStringLiteral("%1: Die Nutzungszeit %2 bis %3 Uhr liegt nicht in einem Tag."), where,
                            QString::number(start), QString::number(end));
    for (const TProfileColumn& c : kProfileColumns) {
        const QString column = c.column ? QString::fromLatin1(c.column) : QString();
        switch (c.conversion) {
        case pcInteger:
            out.insert(column, QString::number(whole(c.setColumn)));
            break;
        case pcFloat:
            number(c.setColumn);
            out.insert(column, text(c.setColumn));
            break;
        case pcStart:
            out.insert(column, clockText(start));
            break;
        case pcEnd:
            out.insert(column, clockText(end));
            break;
        case pcUsageHours:
            if (whole(c.setColumn) != end - start)
                ECsvError::ThrowFmt(QStringLiteral("%1: %2 Nutzungsstunden passen nicht zur Nutzungszeit %3 bis %4 Uhr."),
                                    where, text(c.setColumn), QString::number(start), QString::number(end));
            break;
        case pcOperation: {
            const int hours = whole(c.setColumn);
            if (hours < 0 || hours > 24)
                ECsvError::ThrowFmt(QStringLiteral("%1: %2 Betriebsstunden der Spalte %3 liegen nicht in einem Tag."),
                                    where, text(c.setColumn), QString::fromLatin1(c.setColumn));
            QString begin, finish;
            if (hours == 24) {
                begin = finish = clockText(0);
            } else if (hours == 0) {
                // No operation: equal begin and end other than midnight, which would be the whole day.
                if (clockText(start) == clockText(0))
                    ECsvError::ThrowFmt(QStringLiteral("%1: Ein Betrieb von 0 Stunden ist bei Nutzungsbeginn 0 Uhr nicht darstellbar."),
                                        where);
                begin = finish = clockText(start);
            } else {
                begin = clockText(end - hours);
                finish = clockText(end);
            }
            out.insert(column, begin);
            out.insert(QString::fromLatin1(c.endColumn), finish);
            break;
        }
        case pcHumidity: {
            const int code = whole(c.setColumn);
            const auto it = std::find_if(std::begin(kHumidityCodes), std::end(kHumidityCodes),
                                         [code](const std::pair<int, int>& p) { return p.first == code; });
            if (it == std::end(kHumidityCodes))
                ECsvError::ThrowFmt(QStringLiteral("%1: Die Feuchteanforderung %2 ist unbekannt."), where, text(c.setColumn));
            out.insert(column, QString::number(it->second));
            break;
        }
        }
    }
    return out;
}

QString sourceField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString sourceLine(const QHash<QString, QString>& values)
{
    QStringList fields;
    for (const char* column : kSourceColumns)
        fields << sourceField(values.value(QString::fromLatin1(column)));
    return fields.join(QLatin1Char(';')) + QLatin1Char('\n');
}

} // namespace

QString GenerateUsageProfileSource(const QString& sourceFolder, const QString& resourceFolder)
{
    const QDir sources(sourceFolder);
    // Names and keys of the profiles, by the profile's short key ("n01", "n22_1").
    QHash<QString, std::pair<QString, QString>> names;
    {
        const QString path = QDir(resourceFolder).filePath(kProfileNames);
        for (const TNamedRecord& r : namedRecords(readAll(path), TCsvDialect(), kProfileNames)) {
            const QString key = r.values.value(QStringLiteral("strObjectID"));
            static const QRegularExpression shortKey(QStringLiteral("^(n\\d\\d(_\\d)?)_"));
            const QRegularExpressionMatch m = shortKey.match(key);
            if (m.hasMatch())
                names.insert(m.captured(1), {r.values.value(QStringLiteral("strName")), key});
        }
    }

    QString text = QString::fromUtf8(kSourceComment);
    QStringList header;
    for (const char* column : kSourceColumns)
        header << QString::fromLatin1(column);
    text += header.join(QLatin1Char(';')) + QLatin1Char('\n');

    // The residential rows are kept from the current source.
    for (const TNamedRecord& r : namedRecords(readAll(sources.filePath(kUsageProfileSource)), SeedSourceFormat().dialect,
                                              kUsageProfileSource))
        if (!r.values.value(QStringLiteral("strObjectID")).startsWith(QLatin1Char('n')))
            text += sourceLine(r.values);

    QSet<QString> seen;
    for (const TNamedRecord& r :
         namedRecords(readAll(sources.filePath(kUsageProfileSet)), TCsvDialect(), kUsageProfileSet)) {
        const QString profile = r.values.value(QStringLiteral("profile"));
        try {
            if (!names.contains(profile))
                ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Das Profil \"%2\" steht nicht in %3."), QString::number(r.line),
                                    profile, kProfileNames);
            if (seen.contains(profile))
                ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Das Profil \"%2\" steht doppelt in der Datei."),
                                    QString::number(r.line), profile);
            seen.insert(profile);
            QHash<QString, QString> values = convertProfile(r);
            values.insert(QStringLiteral("Bezeichnung"), names.value(profile).first);
            values.insert(QStringLiteral("strObjectID"), names.value(profile).second);
            values.insert(QStringLiteral("Typ"), QStringLiteral("1"));
            values.insert(QStringLiteral("Update"), QStringLiteral("0"));
            text += sourceLine(values);
        } catch (const ECsvError& e) {
            ECsvError::ThrowFmt(QStringLiteral("%1: %2"), kUsageProfileSet, e.Message());
        }
    }
    return text;
}

void WriteUsageProfileSource(const QString& sourceFolder, const QString& resourceFolder)
{
    const QString text = GenerateUsageProfileSource(sourceFolder, resourceFolder);
    const QString path = QDir(sourceFolder).filePath(kUsageProfileSource);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        EFileError::ThrowFmt(QStringLiteral("Die Datei %1 kann nicht geschrieben werden."), path);
}
