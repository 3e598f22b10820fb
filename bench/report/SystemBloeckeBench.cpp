// Goal: the blocks of a system with 60 components (circuits, units, their parts, generators and
// the on-site electricity) and their monthly tables written in under 40 ms.

#include "BerichtKernelFixture.h"

#include "model/ProjektDokument.h"
#include "report/Ausgabe.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/KaelteBloecke.h"
#include "report/blocks/LueftungBloecke.h"
#include "report/blocks/StromBloecke.h"
#include "report/blocks/TWBloecke.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Five of each of thirteen kinds: 65 components, every one with monthly values (test data).
struct TSystem {
    TBerichtKernelFixture f;
    TSystem()
    {
        for (int i = 1; i <= 5; ++i) {
            auto& hk = f.Heizkreis(i, "Heizkreis");
            auto& hd = f.Verteilung(hk, "distH_" + std::to_string(i));
            f.Rohr(hd, "pipeHV_" + std::to_string(i));
            f.Pumpe(hd, "pumpH_" + std::to_string(i));
            f.Heizeinheit(i, "Kessel");
            auto& tk = f.TWKreis(i, "TW-Kreis");
            f.Verteilung<k18599::DHWDistribution>(tk, "distDHW_" + std::to_string(i));
            auto& tu = f.TWEinheit(i, "TW");
            f.Speicher<k18599::DHWStorage>(tu, "wstor_" + std::to_string(i));
            f.Typobjekt<k18599::DHWStorageType>("wstorType_" + std::to_string(i)).StorageKind = 1;
            f.Erzeuger<k18599::SolarGenerator>(tu, 'w', 4, i);
            f.RLTEinheit(i, "RLT").AirTransport.MeanDesignFlow = 1000;
            f.Jahr(f.Kuehlkreis(i, "Kühlung", true), 2).B = 100;
            auto& ku = f.Kaelteeinheit(i, "Kälte");
            f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(ku, "cdist_" + std::to_string(i)),
                                         "cpump_" + std::to_string(i))
                .Distribution.DesignCapacity = 50;
            f.PV(i, "PV").Yield.fill(100);
            for (int m = 0; m < 12; ++m) {
                f.Monat(hk, m, 0).B = float(100 * m);
                f.Monat(tk, m, 0).B = float(10 * m);
            }
        }
    }
};

void BM_SystemBloecke(benchmark::State& state)
{
    TSystem s;
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        TBlockKontext k{a, s.f.View(), [](const std::string&) { return true; }, 1};
        const TBKGebaeude& g = k.Gebaeude;
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            const TBKObjekt hk = g.Heizkreis("circH_" + n), hd = hk.Verteilung("distH_" + n);
            WriteHeatingCircuit(k, hk, hd);
            WriteHeatingDistributionPipe(k, hd.Rohr("pipeHV_" + n), hd);
            WriteHeatingPump(k, hd.Pumpe());
            WriteHeatingUse(k, g.Heizeinheit("unitH_" + n));
            const TBKObjekt tk = g.TWKreis("circDHW_" + n), tu = g.TWEinheit("unitDHW_" + n);
            WriteDHWCirculation(k, tk, tk.Verteilung("distDHW_" + n));
            WriteDHWUse(k, tu);
            WriteDHWStorage(k, tu.Speicher("wstor_" + n), g.Typobjekt("wstorType_" + n));
            WriteDHWSolar(k, tu.Erzeuger("wgen4_" + n));
            WriteAirHandlingUnit(k, g.Lueftungseinheit("unitAC_" + n));
            WriteCoolingCircuit(k, g.Kuehlkreis("circC_" + n));
            const TBKObjekt ku = g.Kaelteeinheit("unitC_" + n);
            WriteColdCircuits(k, ku);
            WriteColdDistribution(k, ku.Verteilung("cdist_" + n).Pumpe());
            WritePhotovoltaics(k, g.Stromerzeugung().PV("PV_" + n));
        }
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
}
BENCHMARK(BM_SystemBloecke)->Unit(benchmark::kMillisecond);

}  // namespace
