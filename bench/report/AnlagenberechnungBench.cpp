// Goals: the heat-generator blocks of a variant with 40 generators (boilers, substations,
// sorption heat pumps, CHP plants and combined solar systems, with monthly tables) in under 30 ms;
// the system calculation section for a variant of 200 systems rows in under 80 ms.

#include "BerichtKernelFixture.h"

#include "kernel/HeatGenerators.h"
#include "model/ProjektDokument.h"
#include "report/Ausgabe.h"
#include "report/blocks/ErzeugerBloecke.h"
#include "report/sections/zonen/Anlagenberechnung.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Eight of each of five generator kinds in one heating unit, all with monthly values (test data).
struct TErzeugerSystem {
    TBerichtKernelFixture f;
    TErzeugerSystem()
    {
        auto& u = f.Heizeinheit(1, "Heizung");
        for (int i = 1; i <= 8; ++i) {
            auto& b = f.Erzeuger<k18599::Boiler>(u, 'h', 3, i, "Kessel", "id_NaturalGas");
            b.Results.HeatingHeat = 10000, b.Results.MonthlyLosses.fill(50), b.Operation.MeanTemperature = 45;
            f.Erzeuger<k18599::DistrictHeatingStation>(u, 'h', 11, i, "Station", "id_DistrictHeating").Results.HeatingHeat = 8000;
            f.Erzeuger<k18599::SorptionHeatPump>(u, 'h', 23, i, "Sorption", "id_NaturalGas").Results.HeatingHeat = 6000;
            f.Erzeuger<k18599::CHPUnit>(u, 'h', 7, i, "BHKW", "id_NaturalGas").Operation.HeatingHeat.fill(1000);
            f.Erzeuger<k18599::SolarGenerator>(u, 'h', 5, i, "Solar").HeatingYield.fill(40);
        }
    }
};

void BM_Erzeugerbloecke(benchmark::State& state)
{
    TErzeugerSystem s;
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        TBlockKontext k{a, s.f.View(), [](const std::string&) { return true; }, 1};
        const TBKObjekt u = k.Gebaeude.Heizeinheit("unitH_1");
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            WriteBoiler(k, u.Erzeuger("hgen3_" + n));
            WriteDistrictHeatingStation(k, u.Erzeuger("hgen11_" + n));
            WriteSorptionGasHeatPump(k, u.Erzeuger("hgen23_" + n));
            WriteCHPGenerator(k, u.Erzeuger("hgen7_" + n));
            WriteSolarHeating(k, u.Erzeuger("hgen5_" + n));
        }
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
}
BENCHMARK(BM_Erzeugerbloecke)->Unit(benchmark::kMillisecond);

// 200 rows: per group of ten a heating circuit with its pipe and pump, a heating unit with two
// generators, a hot-water circuit and unit with a solar system, a ventilation unit and a PV row
// without a kernel system; with monthly values for the generators.
struct TAnlage {
    TBerichtKernelFixture f;
    std::vector<TAnlagenRechenZeile> zeilen;
    void Zeile(int typ, int funktion, int sub, int id, int sbnr = 0)
    {
        TAnlagenRechenZeile z;
        z.Typ = typ, z.Funktion = funktion, z.SubTyp = sub, z.SBNr = sbnr;
        z.ID = QString::number(id), z.Bezeichnung = QStringLiteral("Komponente %1").arg(id);
        z.Monatswerte = funktion == 6;
        zeilen.push_back(z);
    }
    TAnlage()
    {
        for (int g = 0; g < 20; ++g) {
            const int b = 1000 + 20 * g;
            auto& hk = f.Heizkreis(b, "Heizkreis");
            auto& hd = f.Verteilung(hk, "distH_" + std::to_string(b));
            f.Rohr(hd, "pipeHV_" + std::to_string(b + 1));
            f.Pumpe(hd, "pumpH_" + std::to_string(b + 2));
            auto& hu = f.Heizeinheit(b + 3, "Heizung");
            f.Erzeuger<k18599::Boiler>(hu, 'h', 3, b + 4, "Kessel", "id_NaturalGas").Results.MonthlyLosses.fill(30);
            f.Erzeuger<k18599::CHPUnit>(hu, 'h', 7, b + 5, "BHKW", "id_NaturalGas");
            auto& tk = f.TWKreis(b + 6, "TW-Kreis");
            f.Verteilung<k18599::DHWDistribution>(tk, "distDHW_" + std::to_string(b + 6));
            auto& tu = f.TWEinheit(b + 7, "TW");
            f.Erzeuger<k18599::SolarGenerator>(tu, 'w', 4, b + 8, "Solar");
            f.Lueftungseinheit(b + 9, "Lüftung");
            Zeile(3, 1, 1, b);
            Zeile(3, 4, 1, b + 1, b);
            Zeile(3, 4, 4, b + 2, b);
            Zeile(3, 2, 1, b + 3);
            Zeile(3, 6, 3, b + 4, b + 3);
            Zeile(3, 6, 7, b + 5, b + 3);
            Zeile(1, 1, 1, b + 6);
            Zeile(1, 2, 1, b + 7);
            Zeile(1, 6, 4, b + 8, b + 7);
            Zeile(2, 2, 1, b + 9);
        }
    }
};

void BM_Anlagenberechnung200(benchmark::State& state)
{
    TAnlage s;
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        TBlockKontext k{a, s.f.View(), [](const std::string&) { return true; }, 1};
        WriteAnlagenZeilen(k, s.zeilen, WohnAnlagenTabelle());
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
}
BENCHMARK(BM_Anlagenberechnung200)->Unit(benchmark::kMillisecond);

}  // namespace
