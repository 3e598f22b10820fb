// Goal: the non-residential systems calculation of a variant with 300 systems rows into the
// document model in under 100 ms.

#include "BerichtKernelFixture.h"

#include "kernel/HeatGenerators.h"
#include "model/ProjektDokument.h"
#include "report/Ausgabe.h"
#include "report/sections/nwg/SystemsCalculation.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// 300 rows (test data): per group of ten a heating circuit with its pipe and pump, a heating unit
// with a boiler and a CHP plant, a hot-water circuit and unit with a solar system and an
// air-handling unit; monthly values for the generators.
struct TNwgAnlage {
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
    TNwgAnlage()
    {
        for (int g = 0; g < 30; ++g) {
            const int b = 1000 + 20 * g;
            const auto n = [b](int d) { return std::to_string(b + d); };
            auto& hk = f.Heizkreis(b, "Heizkreis");
            auto& hd = f.Verteilung(hk, "distH_" + n(0));
            f.Rohr(hd, "pipeHV_" + n(1));
            f.Pumpe(hd, "pumpH_" + n(2));
            auto& hu = f.Heizeinheit(b + 3, "Heizung");
            f.Erzeuger<k18599::Boiler>(hu, 'h', 3, b + 4, "Kessel", "id_NaturalGas").Results.MonthlyLosses.fill(30);
            f.Typobjekt<k18599::BoilerType>("hgen3Type_" + n(4));
            f.Erzeuger<k18599::CHPUnit>(hu, 'h', 7, b + 5, "BHKW", "id_NaturalGas");
            auto& tk = f.TWKreis(b + 6, "TW-Kreis");
            f.Verteilung<k18599::DHWDistribution>(tk, "distDHW_" + n(6));
            auto& tu = f.TWEinheit(b + 7, "TW");
            f.Erzeuger<k18599::SolarGenerator>(tu, 'w', 4, b + 8, "Solar");
            f.Typobjekt<k18599::SolarType>("wgen4Type_" + n(8));
            f.RLTEinheit(b + 9, "RLT");
            Zeile(3, 1, 1, b);
            Zeile(3, 4, 1, b + 1, b);
            Zeile(3, 4, 4, b + 2, b);
            Zeile(3, 2, 1, b + 3);
            Zeile(3, 6, 3, b + 4, b + 3);
            Zeile(3, 6, 7, b + 5, b + 3);
            Zeile(1, 1, 1, b + 6);
            Zeile(1, 2, 1, b + 7);
            Zeile(1, 6, 4, b + 8, b + 7);
            Zeile(2, 2, 5, b + 9);
        }
        f.Energietraeger("id_NaturalGas", 1.1f, 240);
    }
};

void BM_NwgAnlagenberechnung300(benchmark::State& state)
{
    TNwgAnlage s;
    TProjektDokument doc(prjNWG, QDir::tempPath(), QString());
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        TBlockKontext k{a, s.f.View(), [](const std::string&) { return true; }, 1};
        WriteAnlagenZeilen(k, s.zeilen, NwgAnlagenTabelle());
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
}
BENCHMARK(BM_NwgAnlagenberechnung300)->Unit(benchmark::kMillisecond);

}  // namespace
