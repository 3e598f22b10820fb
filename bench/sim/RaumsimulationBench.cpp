// Time of our room simulation program on the sample residential room of the tests (goal: one
// room over 8 760 hours under 150 ms, the files read and written included) and of the whole run
// as the post of a room does it: the program started as a process, its result read back (goal,
// with the input files, under 400 ms).

#include "results/SoWSRechnung.h"
#include "sim/Raumsimulation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString SampleFolder(QTemporaryDir& dir)
{
    const QString fixture = QStringLiteral(TRV_FIXTURE_DIR "sows/wohnraum/");
    for (const QString& name : QDir(fixture).entryList(QDir::Files))
        QFile::copy(fixture + name, dir.filePath(name));
    return dir.path() + QStringLiteral("/");
}

void SimulateOneRoomYear(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = SampleFolder(dir);
    const QString climate = QStringLiteral(TRV_SOURCE_DIR "resources/XVZ/klima_B.csv");
    for (auto _ : state) {
        const sim::TRoomInput room = sim::ReadRoomInput(folder);
        const sim::TResult r = sim::Simulate(room, sim::ReadClimate(climate), {});
        sim::WriteResults(folder, room, r, QStringLiteral("010726"));
        benchmark::DoNotOptimize(r.existing);
    }
}
BENCHMARK(SimulateOneRoomYear)->Unit(benchmark::kMillisecond);

void RunProgramAndReadBack(benchmark::State& state)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    const QString folder = SampleFolder(dir);
    for (auto _ : state) {
        double vorh = 0, max = 0;
        if (!CalcSoWSSimulation(vorh, max, false, false, false, {folder, 2, false, QStringLiteral(TRV_XVZ_FILE)}))
            state.SkipWithError("the program gave no result");
        benchmark::DoNotOptimize(vorh);
    }
}
BENCHMARK(RunProgramAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
