// Saving and opening the large sample project at scale 1 and 10 against plain zlib on the same
// member bytes at the same level, and opening against a plain typed loader of the same members
// on all cores: the archive's own work (CSV text, XML, table loading) should stay within a small
// factor of what it cannot avoid. Opening also reports the heap the open tables take beside the
// size of their CSV members, and closing is timed on its own.

#include "model/ProjektDatei.h"
#include "model/Projekttabellen2.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include "platform/os/WorkerPool.h"

#include "../ScaledProjekt.h"

#include <atomic>
#include <charconv>
#include <malloc.h>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

struct TLargeProject {
    TProjektDokument* doc = nullptr;
    QByteArray archive;
    QList<QByteArray> members;  // every member's bytes, uncompressed
    QStringList names;
    qint64 memberBytes = 0;
};

TLargeProject& Large(int scale)
{
    static std::map<int, TLargeProject> projects;
    TLargeProject& p = projects[scale];
    if (p.doc)
        return p;
    InitBenchApplication("trv-bench-projectfile");
    p.doc = &ScaledProjekt(scale);
    p.archive = TProjektDatei(*p.doc).BuildProjektZIPStream();
    TZipReader zip = TZipReader::FromBytes(p.archive);
    for (const QString& member : zip.Names()) {
        QByteArray bytes;
        zip.Read(member, bytes);
        p.memberBytes += bytes.size();
        p.members.append(bytes);
        p.names.append(member);
    }
    return p;
}

qint64 HeapBytes()
{
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

void BM_SaveLargeProject(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    TProjektDatei datei(*p.doc);
    for (auto _ : state) {
        QByteArray archive = datei.BuildProjektZIPStream();
        benchmark::DoNotOptimize(archive.data());
    }
    state.counters["archive_kB"] = double(p.archive.size()) / 1024;
    state.counters["members_kB"] = double(p.memberBytes) / 1024;
}

// Opening, and the memory the open tables take beside the size of their CSV members.
void BM_OpenLargeProject(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    qint64 tables = 0, structure = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = HeapBytes();
        state.ResumeTiming();
        auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        state.PauseTiming();
        structure = HeapBytes() - before;
        state.ResumeTiming();
        TProjektDatei(*doc).LoadProjektZipBytes(p.archive);
        benchmark::DoNotOptimize(doc->PrjTabellen[29].get());
        // Closing a project is not part of opening one.
        state.PauseTiming();
        tables = HeapBytes() - before;
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["csv_MB"] = double(p.memberBytes) / (1024 * 1024);
    state.counters["tables_MB"] = double(tables) / (1024 * 1024);
    state.counters["tables_per_csv"] = double(tables) / double(p.memberBytes);
    // The share of an empty document's tables (columns, fields, twins, indexes), which does not
    // grow with the rows, and what the rows add beside their CSV.
    state.counters["empty_MB"] = double(structure) / (1024 * 1024);
    state.counters["rows_per_csv"] = double(tables - structure) / double(p.memberBytes);
}

void BM_CloseLargeProject(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        TProjektDatei(*doc).LoadProjektZipBytes(p.archive);
        state.ResumeTiming();
        doc.reset();
    }
}

// The reference of opening: a plain loader of the same members on all cores, which inflates
// each and parses its CSV into typed columns (numbers, texts, a null mask) and nothing else.
struct TTypedColumn {
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<bool> nulls;
};

std::vector<TTypedColumn> ParseTyped(const QByteArray& csv)
{
    std::vector<TTypedColumn> columns;
    const char* c = csv.constData();
    const char* const end = c + csv.size();
    std::size_t column = 0;
    bool header = true;
    std::string text;
    while (c < end) {
        bool quoted = false;
        text.clear();
        if (*c == '"') {
            quoted = true;
            for (++c; c < end; ++c) {
                if (*c == '"') {
                    if (c + 1 < end && c[1] == '"') {
                        text += '"';
                        ++c;
                        continue;
                    }
                    ++c;
                    break;
                }
                text += *c;
            }
        } else {
            const char* start = c;
            while (c < end && *c != ',' && *c != '\r' && *c != '\n')
                ++c;
            text.assign(start, c);
        }
        if (!header) {
            if (column >= columns.size())
                columns.resize(column + 1);
            TTypedColumn& col = columns[column];
            if (quoted) {
                col.texts.push_back(text);
                col.nulls.push_back(false);
            } else if (text.empty()) {
                col.nulls.push_back(true);
            } else {
                double value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value);
                col.numbers.push_back(value);
                col.nulls.push_back(false);
            }
        }
        ++column;
        if (c < end && *c == ',') {
            ++c;
            continue;
        }
        while (c < end && (*c == '\r' || *c == '\n'))
            ++c;
        column = 0;
        header = false;
    }
    return columns;
}

void BM_TypedLoaderSameMembers(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    std::vector<std::vector<Bytef>> deflated;
    for (const QByteArray& m : p.members) {
        uLongf size = compressBound(uLong(m.size()));
        std::vector<Bytef> buffer(size);
        compress2(buffer.data(), &size, reinterpret_cast<const Bytef*>(m.constData()), uLong(m.size()), ProjektZipLevel);
        buffer.resize(size);
        deflated.push_back(std::move(buffer));
    }
    for (auto _ : state) {
        std::vector<std::vector<TTypedColumn>> tables(deflated.size());
        std::atomic<std::size_t> next{0};
        RunOnWorkerPool(WorkerPoolHelpers(deflated.size()), [&] {
            for (std::size_t i = next++; i < deflated.size(); i = next++) {
                uLongf size = uLongf(p.members[qsizetype(i)].size());
                QByteArray bytes(qsizetype(size), Qt::Uninitialized);
                uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, deflated[i].data(), uLong(deflated[i].size()));
                if (p.names[qsizetype(i)].endsWith(QLatin1String(".csv")))
                    tables[i] = ParseTyped(bytes);
            }
        });
        benchmark::DoNotOptimize(tables.data());
    }
}

// One table of n rows in the master data, every tenth with an investment to clear: opening
// must cost the same per row from ten thousand to a million rows.
QByteArray OneLargeTable(int rows)
{
    InitBenchApplication("trv-bench-projectfile");
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    FillSampleProjekt(doc, {{QStringLiteral("Stammdaten"), 0}});
    const QByteArray small = TProjektDatei(doc).BuildProjektZIPStream();
    QByteArray member = "\"ID\",\"Bezeichnung\",\"Laenge\",\"Psi2\",\"Investition\",\"SortOrder\"\r\n";
    member.reserve(qsizetype(rows) * 48);
    for (int i = 0; i < rows; ++i) {
        member += QByteArray::number(100 + i) + ",\"WB " + QByteArray::number(i) + "\",2.5,0.05,";
        if (i % 10 == 0)
            member += "120";
        member += "," + QByteArray::number(i) + "\r\n";
    }
    TZipReader in = TZipReader::FromBytes(small);
    TZipWriter out;
    for (const QString& name : in.Names()) {
        QByteArray bytes;
        in.Read(name, bytes);
        out.Add(name, name == QLatin1String("ThermalBridges0.csv") ? member : bytes);
    }
    return out.Finish();
}

void BM_OpenOneLargeTable(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QByteArray archive = OneLargeTable(rows);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    for (auto _ : state) {
        auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        TProjektDatei(*doc).LoadProjektZipBytes(archive);
        if (doc->PrjTabellen[0]->CalcWBrueckenTabelle.RecordCount() != rows)
            state.SkipWithError("rows lost");
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_row"] =
        benchmark::Counter(double(rows) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<std::vector<Bytef>> Deflated(const QList<QByteArray>& members)
{
    std::vector<std::vector<Bytef>> out;
    for (const QByteArray& m : members) {
        uLongf size = compressBound(uLong(m.size()));
        std::vector<Bytef> buffer(size);
        compress2(buffer.data(), &size, reinterpret_cast<const Bytef*>(m.constData()), uLong(m.size()), ProjektZipLevel);
        buffer.resize(size);
        out.push_back(std::move(buffer));
    }
    return out;
}

void BM_ZlibDeflateSameBytes(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    for (auto _ : state) {
        auto deflated = Deflated(p.members);
        benchmark::DoNotOptimize(deflated.data());
    }
}

void BM_ZlibInflateSameBytes(benchmark::State& state)
{
    TLargeProject& p = Large(int(state.range(0)));
    const auto deflated = Deflated(p.members);
    std::vector<Bytef> buffer;
    for (auto _ : state) {
        for (std::size_t i = 0; i < deflated.size(); ++i) {
            uLongf size = uLongf(p.members[qsizetype(i)].size());
            buffer.resize(size + 1);
            uncompress(buffer.data(), &size, deflated[i].data(), uLong(deflated[i].size()));
            benchmark::DoNotOptimize(buffer.data());
        }
    }
}

// The table sets of the variants, made while opening whatever the rows: their time and heap
// per set (columns, field objects, twins, indexes and change logs of an empty variant).
void BM_EmptyVariantTables(benchmark::State& state)
{
    InitBenchApplication("trv-bench-projectfile");
    qint64 heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = HeapBytes();
        state.ResumeTiming();
        std::vector<std::unique_ptr<TPrjTables2>> sets;
        for (int n = 0; n < VariantCount; ++n)
            sets.push_back(std::make_unique<TPrjTables2>(prjNWG));
        state.PauseTiming();
        heap = HeapBytes() - before;
        sets.clear();
        state.ResumeTiming();
    }
    state.counters["kB_per_set"] = double(heap) / 1024 / VariantCount;
}

} // namespace

#define TRV_SCALES ->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_SaveLargeProject) TRV_SCALES;
BENCHMARK(BM_ZlibDeflateSameBytes) TRV_SCALES;
BENCHMARK(BM_OpenLargeProject) TRV_SCALES;
BENCHMARK(BM_EmptyVariantTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedLoaderSameMembers) TRV_SCALES;
BENCHMARK(BM_ZlibInflateSameBytes) TRV_SCALES;
BENCHMARK(BM_CloseLargeProject) TRV_SCALES;
BENCHMARK(BM_OpenOneLargeTable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
