#include "model/CatalogueSeed.h"

#include "model/LayerText.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

const std::vector<TSeedSource>& SeedSources()
{
    static const std::vector<TSeedSource> sources = {
        {&TData::BSTTabelle, QStringLiteral("Baustoff.csv")},
        {&TData::NutzungTabelle, QStringLiteral("UP.csv")},
        {&TData::BauteilTabelle, QStringLiteral("Bauteil.csv")},
        {&TData::FenstDBTabelle, QStringLiteral("Fenster.csv")},
        {&TData::TarifTabelle, QStringLiteral("Tarif.csv")},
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
