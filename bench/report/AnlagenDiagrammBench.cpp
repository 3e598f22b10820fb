// Goal: the heating diagram of 20 generation units, 60 circuits and 50 zones collected and drawn
// in under 60 ms (the PNG encoding of the report's picture measured beside it). The picture is
// drawn and encoded on the worker pool; TRV_BENCH_THREADS=n limits it to n threads in all.

#include "BerichtKernelFixture.h"

#include "kernel/Results.h"
#include "platform/os/WorkerPool.h"
#include "report/doc/SchnellPng.h"
#include "report/figures/AnlagenDiagramm.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

TDiagrammZeile Zeile(int id, int funktion, int subTyp, int sbnr)
{
    TDiagrammZeile z;
    z.ID = id;
    z.Typ = 3;
    z.Funktion = funktion;
    z.SubTyp = subTyp;
    z.SBNr = sbnr;
    z.UDeckung = 100;
    z.Bezeichnung = QStringLiteral("Komponente %1").arg(id);
    return z;
}

// Each unit has a store, a pipe and a generator; each circuit is fed by two units and has a
// pipe, a pump and a transfer to a zone (test data).
struct TGross {
    TBerichtKernelFixture k;
    TDiagrammQuelle q;
    TGross()
    {
        q.Gebaeude = k.Building;
        for (int z = 1; z <= 50; ++z) {
            k18599::P0Zone& zone = k.Zone(z, "Zone");
            zone.SetResults(std::make_unique<k18599::ZoneResults>());
            zone.GetResultsParameter().SetIsHeated(true);
            zone.GetHeatingResults()->GetEnergy(0).SetB(1000.0f * z);
            q.Zonen.push_back({z, QStringLiteral("Zone %1").arg(z)});
        }
        auto add = [this](const TDiagrammZeile& z) {
            q.Anlagen.push_back(z);
            q.Lookup.push_back(z);
        };
        for (int u = 0; u < 20; ++u) {
            const int id = 1000 + 10 * u;
            auto& unit = k.Heizeinheit(id, "Einheit");
            auto& d = k.Verteilung<k18599::HeatingDistribution>(unit, "udistH_" + std::to_string(id));
            k.Rohr<k18599::HeatingPipe>(d, "pipeHV_" + std::to_string(id + 1));
            k.Speicher(unit, "hstor_" + std::to_string(id + 2));
            k.Erzeuger(unit, 'h', 8, id + 3).Results.HeatingHeat = 5000;
            k.Jahr(unit, 0).B = 5000;
            add(Zeile(id, 2, 0, 0));
            add(Zeile(id + 1, 4, 1, id));
            add(Zeile(id + 2, 5, 1, id));
            add(Zeile(id + 3, 6, 8, id));
        }
        for (int c = 0; c < 60; ++c) {
            const int id = 5000 + 10 * c;
            auto& kreis = k.Heizkreis(id, "Kreis");
            auto& d = k.Verteilung<k18599::HeatingDistribution>(kreis, "distH_" + std::to_string(id));
            k.Rohr<k18599::HeatingPipe>(d, "pipeHV_" + std::to_string(id + 1));
            k.Pumpe<k18599::HeatingPump>(d, "pumpH_" + std::to_string(id + 2));
            k.Uebergabe(kreis, "emisH1_" + std::to_string(id + 3));
            k.Jahr(kreis, 0).B = 3000;
            TDiagrammZeile z = Zeile(id, 1, 0, 0);
            z.EEHID = {1000 + 10 * (c % 20), 1000 + 10 * ((c + 1) % 20), 0};
            z.EEHD = {50, 50, 0};
            add(z);
            add(Zeile(id + 1, 4, 1, id));
            add(Zeile(id + 2, 4, 4, id));
            TDiagrammZeile ue = Zeile(id + 3, 3, 1, id);
            ue.Zone = 1 + c % 50;
            add(ue);
        }
        std::stable_sort(q.Lookup.begin(), q.Lookup.end(),
                         [](const TDiagrammZeile& a, const TDiagrammZeile& b) { return a.ID < b.ID; });
    }
};

void BM_HeizungsDiagramm(benchmark::State& state)
{
    static TGross g;
    for (auto _ : state) {
        auto d = CollectDiagram(dmHeizung, g.q);
        QImage img = RenderDiagram(*d, QStringLiteral("Liberation Sans"));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_HeizungsDiagramm)->Unit(benchmark::kMillisecond);

void BM_HeizungsDiagrammSammeln(benchmark::State& state)
{
    static TGross g;
    for (auto _ : state) {
        auto d = CollectDiagram(dmHeizung, g.q);
        benchmark::DoNotOptimize(d.get());
    }
}
BENCHMARK(BM_HeizungsDiagrammSammeln)->Unit(benchmark::kMillisecond);

void BM_HeizungsDiagrammPNG(benchmark::State& state)
{
    static TGross g;
    for (auto _ : state) {
        auto d = CollectDiagram(dmHeizung, g.q);
        const QImage img = RenderDiagram(*d, QStringLiteral("Liberation Sans"));
        const QByteArray png = SchnellesPng(img, 96, Z_DEFAULT_STRATEGY);  // as the report encodes it
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_HeizungsDiagrammPNG)->Unit(benchmark::kMillisecond);

// The encoding alone, of the picture drawn once.
void BM_HeizungsDiagrammKodieren(benchmark::State& state)
{
    static TGross g;
    auto d = CollectDiagram(dmHeizung, g.q);
    const QImage img = RenderDiagram(*d, QStringLiteral("Liberation Sans"));
    for (auto _ : state) {
        const QByteArray png = SchnellesPng(img, 96, Z_DEFAULT_STRATEGY);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["MB"] = double(SchnellesPng(img, 96, Z_DEFAULT_STRATEGY).size()) / 1e6;
}
BENCHMARK(BM_HeizungsDiagrammKodieren)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Text needs the font database of a GUI application; offscreen is enough.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (const int threads = qEnvironmentVariableIntValue("TRV_BENCH_THREADS"); threads > 0)
        WorkerPool().setMaxThreadCount(std::max(1, threads - 1));  // the calling thread works too
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
