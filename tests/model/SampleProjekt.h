#pragma once
// Projects with rows in every column, for the project file's tests, fixtures and benchmark.
// Values are synthetic but cover every column type, nulls, empty texts, quotes, commas,
// percent signs and line breaks, so a round trip shows any loss.

#include "model/ProjektDokument.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <map>

struct TSampleCounts {
    int zones = 3;
    int elements = 6;
    int windows = 4;
    int constructions = 3;
    int systems = 3;
    int fenestrations = 2;
};

// A number of a column with a range is brought into it, as the entry pages would accept it.
inline QVariant InRange(const TFieldDef& def, const QVariant& value)
{
    if (!def.HasRange() || value.isNull())
        return value;
    const double lo = def.minValue.value_or(def.maxValue.value_or(0) - 100);
    const double hi = def.maxValue.value_or(lo + 100);
    const double span = hi - lo;
    const double v = value.toDouble();
    if (v >= lo && v <= hi)
        return value;
    if (IsIntegerType(def.type))
        return qint64(lo) + qint64(std::abs(v)) % (qint64(span) + 1);
    return span > 0 ? lo + std::fmod(std::abs(v), span) : lo;
}

inline QVariant SampleValue(const TFieldDef& def, int row, int column)
{
    const int k = row * 31 + column;
    if (k % 11 == 3 && !def.required)
        return QVariant();  // some nulls wherever a row may have them
    if (IsNumericType(def.type) && def.HasRange()) {
        TFieldDef plain = def;
        plain.minValue.reset();
        plain.maxValue.reset();
        return InRange(def, SampleValue(plain, row, column));
    }
    switch (def.type) {
    case ftWideString:
    case ftString: {
        static const char* const texts[] = {"Außenwand Süd", "Dach \"warm\", gedämmt", "50% Glas", "", "Fenster; Ost"};
        // A required text is never the empty one, which reads back as no value.
        const int t = def.required && k % 5 == 3 ? 0 : k % 5;
        return QString::fromUtf8(texts[t]) + (t == 3 ? QString() : QStringLiteral(" %1").arg(row));
    }
    case ftWideMemo:
    case ftMemo:
        return QStringLiteral("Zeile 1 (%1)\r\nZeile 2 mit \"Zitat\", Komma und 10 %\r\n").arg(row);
    case ftInteger:
    case ftLargeint:
        return qint64(k % 97);
    case ftSmallint:
        return qint64(k % 40);
    case ftFloat:
        return double(k) / 3.0 - 7.25;
    case ftBoolean:
        return k % 2 == 0;
    case ftDate:
        return QDate(2024, 1, 1).addDays(k % 700);
    case ftTime:
        return QTime(7, 30).addSecs(k * 61);
    case ftDateTime:
        return QDateTime(QDate(2025, 3, 1).addDays(k % 90), QTime(12, 0).addSecs(k));
    case ftBlob:
        return QByteArray("\x00\x01bin\xff", 6) + QByteArray::number(k);
    case ftGuid:
        return QStringLiteral("{00000000-0000-4000-8000-%1}").arg(k, 12, 10, QLatin1Char('0'));
    }
    return QVariant();
}

// Appends a row with synthetic values; the given values override them.
inline void AddSampleRow(TMemTable& table, int row, const std::map<QString, QVariant>& fixed)
{
    const TFieldDefs& fields = table.Store().Fields();
    QVector<QVariant> values(fields.Count());
    for (int i = 0; i < fields.Count(); ++i)
        if (!fields[i].calculated)
            values[i] = SampleValue(fields[i], row, i);
    for (const auto& [name, value] : fixed)
        values[fields.IndexOf(name)] = value;
    table.Store().LoadRow(values);
}

// A new project with the master data and further variants (name, number), in this order of
// the variant list, each set filled with rows.
inline void FillSampleProjekt(TProjektDokument& doc, const QList<QPair<QString, int>>& variants,
                              const TSampleCounts& counts = {})
{
    doc.NewProject();
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("2026-017"));
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Wohnhaus Müllerstraße 5"));
    projekt.FieldByName(QStringLiteral("Aend_Datum")).SetAsDate(QDate(2026, 3, 9));
    projekt.FieldByName(QStringLiteral("Ers_Datum")).SetAsDate(QDate(2026, 2, 1));
    projekt.Post();

    for (const auto& [name, n] : variants)
        if (n != 0)
            doc.ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), name, QStringLiteral("%1/%2").arg(n).arg(name));
    doc.VariantenListe.clear();
    doc.VarIndexListe.clear();
    doc.ProjektIniFile.ReadSectionKeys(QStringLiteral("VARIANTEN"), doc.VariantenListe);
    doc.ProjektIniFile.ReadSection(QStringLiteral("VARIANTEN"), doc.VarIndexListe);

    int id = 100;
    int row = 0;
    for (const auto& [name, n] : variants) {
        if (n != 0)
            doc.OpenVarianteTables(n);
        TPrjTables2& s = *doc.PrjTabellen[std::size_t(n)];
        // Investments of the master data are not kept by the file, so the samples have none.
        const QVariant invest = n == 0 ? QVariant() : QVariant(120.0);
        const std::map<QString, QVariant> noInvest = {
            {QStringLiteral("Investition"), invest},   {QStringLiteral("InvestMemo"), QVariant()},
            {QStringLiteral("InvestitionG"), invest},  {QStringLiteral("InvestMemoG"), QVariant()},
            {QStringLiteral("InvestMemoUsed"), false}, {QStringLiteral("InvestMemoUsedG"), false}};
        auto with = [&](std::map<QString, QVariant> values, bool investColumns) {
            values[QStringLiteral("ID")] = id++;
            if (investColumns)
                values.insert(noInvest.begin(), noInvest.end());
            return values;
        };
        QList<int> zoneIds;
        if (doc.PrjMode == prjWG && n == 0)
            zoneIds.append(5);
        for (int i = 0; i < counts.zones; ++i) {
            zoneIds.append(id);
            AddSampleRow(s.ZonenTabelle, row++, with({{QStringLiteral("WBZuschlag"), 5}, {QStringLiteral("StaticSystem"), 0}}, false));
        }
        // Rows that refer to others name rows that exist, as the entry pages make them.
        QList<int> constructionIds, elementIds;
        for (int i = 0; i < counts.constructions; ++i) {
            constructionIds.append(id);
            AddSampleRow(s.AufbauTabelle, row++, with({}, false));
        }
        for (int i = 0; i < counts.elements; ++i) {
            elementIds.append(id);
            std::map<QString, QVariant> fixed = {{QStringLiteral("Zone innen"), zoneIds[i % zoneIds.size()]},
                                                 {QStringLiteral("Zone aussen"), 0}};
            if (!constructionIds.isEmpty())
                fixed[QStringLiteral("AufbauID")] = constructionIds[i % constructionIds.size()];
            AddSampleRow(s.FlaechenTabelle, row++, with(fixed, true));
        }
        const auto hostOf = [&elementIds](int i) {
            return elementIds.isEmpty() ? QVariant() : QVariant(elementIds[i % elementIds.size()]);
        };
        for (int i = 0; i < counts.windows; ++i)
            AddSampleRow(s.FensterTabelle, row++, with({{QStringLiteral("BauteilNr"), hostOf(i)}}, true));
        for (int i = 0; i < counts.fenestrations; ++i)
            AddSampleRow(s.FAufbauTabelle, row++, with({}, false));
        for (int i = 0; i < counts.systems; ++i)
            AddSampleRow(s.EnergieTabelle, row++, with({{QStringLiteral("Typ"), 1}}, true));
        AddSampleRow(s.WbrueckenTabelle, row++, with({{QStringLiteral("Zone"), hostOf(0)}}, true));
        // The rooms keep the simplified summer proof: a simulated room would need the room data
        // of the simulation, which synthetic values do not give.
        AddSampleRow(s.RaumTabelle, row++, with({{QStringLiteral("bUseSimulation"), false}}, false));
        AddSampleRow(s.QNGPositions, row++, with({}, false));
        AddSampleRow(s.QNGFPositions, row++, with({}, false));
        if (doc.PrjMode == prjNWG) {
            AddSampleRow(s.RoomTabelle, row++, with({}, false));
            AddSampleRow(s.BeleuchtungTabelle, row++, with({}, true));
        }
        for (TMemTable* table : s.MasterTables())
            if (TChangeLog* log = s.ChangeLogOf(*table))
                log->CheckPoint();
    }
    AddSampleRow(doc.PTabellen->BerichtTabelle, row++, {{QStringLiteral("ID"), id++}, {QStringLiteral("VarFilter"), 0}});
    AddSampleRow(doc.PTabellen->EAWArchivTabelle, row++, {});
    AddSampleRow(doc.PTabellen->ProjektBST, row++, {});
    doc.EnsureIdCounter();
    // Grids sorted by the user, their tables with them.
    doc.PrjSortInfo[0][tagFlaechen - 1] = {QStringLiteral("Bauteilname"), 2};
    doc.PrjTabellen[0]->FlaechenTabelle.SortOn(QStringLiteral("Bauteilname"), ixDescending);
    doc.PrjSortInfo[1][tagFenster - 1] = {QStringLiteral("ID"), 1};
    if (doc.PrjTabellen[1])
        doc.PrjTabellen[1]->FensterTabelle.SortOn(QStringLiteral("ID"));
    doc.Optionen.SyncMode = 3;
    doc.Optionen.EAWBedarf = true;
    doc.SetModified(false);
}
