// Saving and opening a large project against plain zlib on the same member bytes at the same
// level: the archive's own work (CSV text, XML, table loading) should stay within a small
// factor of the compression it cannot avoid.

#include "model/ProjektDatei.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include "SampleProjekt.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

struct TLargeProject {
    std::unique_ptr<TProjektDokument> doc;
    QByteArray archive;
    QList<QByteArray> members;  // every member's bytes, uncompressed
    qint64 memberBytes = 0;
};

TLargeProject& Large()
{
    static TLargeProject large = [] {
        static int argc = 1;
        static char name[] = "trv_bench_projectfile";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        const QString root = QDir::tempPath() + QStringLiteral("/trv-bench-projectfile");
        QDir().mkpath(root);
        InitTestAppPaths(root);

        TLargeProject p;
        p.doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        QList<QPair<QString, int>> variants;
        for (int n = 0; n < VariantCount; ++n)
            variants.append({n == 0 ? QStringLiteral("Stammdaten") : QStringLiteral("Variante %1").arg(n), n});
        TSampleCounts counts;
        counts.elements = 300;
        counts.windows = 100;
        counts.constructions = 50;
        counts.zones = 20;
        counts.systems = 200;
        FillSampleProjekt(*p.doc, variants, counts);
        p.archive = TProjektDatei(*p.doc).BuildProjektZIPStream();
        TZipReader zip = TZipReader::FromBytes(p.archive);
        for (const QString& member : zip.Names()) {
            QByteArray bytes;
            zip.Read(member, bytes);
            p.memberBytes += bytes.size();
            p.members.append(bytes);
        }
        return p;
    }();
    return large;
}

void BM_SaveLargeProject(benchmark::State& state)
{
    TLargeProject& p = Large();
    TProjektDatei datei(*p.doc);
    for (auto _ : state) {
        QByteArray archive = datei.BuildProjektZIPStream();
        benchmark::DoNotOptimize(archive.data());
    }
    state.counters["archive_kB"] = double(p.archive.size()) / 1024;
    state.counters["members_kB"] = double(p.memberBytes) / 1024;
}

void BM_OpenLargeProject(benchmark::State& state)
{
    TLargeProject& p = Large();
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    for (auto _ : state) {
        auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        TProjektDatei(*doc).LoadProjektZipBytes(p.archive);
        benchmark::DoNotOptimize(doc->PrjTabellen[29].get());
        // Closing a project is not part of opening one.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

// One table of n rows in the master data, every tenth with an investment to clear: opening
// must cost the same per row from ten thousand to a million rows.
QByteArray OneLargeTable(int rows)
{
    Large();  // the application and the folders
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
    TLargeProject& p = Large();
    for (auto _ : state) {
        auto deflated = Deflated(p.members);
        benchmark::DoNotOptimize(deflated.data());
    }
}

void BM_ZlibInflateSameBytes(benchmark::State& state)
{
    TLargeProject& p = Large();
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

} // namespace

BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflateSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflateSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneLargeTable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
