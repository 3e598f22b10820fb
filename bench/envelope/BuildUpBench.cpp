// Time of one build-up calculation of a 12-layer timber-frame wall with two sets of
// inhomogeneous layers, from a layer array and from the stored layer text, with the moisture
// checks: under the options' default monthly climate and under a cold monthly climate.

#include "envelope/Btcalc.h"
#include "model/LayerText.h"
#include "BenchMaterials.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

class TBenchQNG : public IQNGMaterials {
public:
    TBenchQNG()
    {
        m_set.GUID = "q";
        m_set.Einheit = "kg";
        m_set.Dichte = 100;
        m_set.GWP_A1A3 = 1;
        m_set.PENRT_A1A3 = 10;
    }
    const TQNGMaterialDataSet* Find(const QString& guid) const override { return guid == m_set.GUID ? &m_set : nullptr; }

private:
    TQNGMaterialDataSet m_set;
};

TLayerData layer(TLayerTyp typ, float mm, const char* field, const char* rib = "", int breite = 0, int abstand = 0)
{
    TLayerData l;
    l.Typ = typ;
    l.Dicke = mm;
    l.Breite = breite;
    l.Abstand = abstand;
    l.BSTData[0].GUID = field;
    l.BSTData[0].QNG_GUID1 = "q";
    l.BSTData[0].QNG_F1 = 1;
    l.BSTData[1].GUID = rib;
    l.BSTData[1].QNG_GUID1 = "q";
    l.BSTData[1].QNG_F1 = 1;
    return l;
}

struct TWall {
    TWall(int secondSpacing, TLayerTyp secondKind)
    {
        mats.Add("gkb", "Gipskarton", 0.25, 800);
        mats.Add("osb", "OSB", 0.13, 600);
        mats.Add("mw", "Mineralwolle", 0.035, 30, 5);
        mats.Add("nh", "Nadelholz", 0.13, 500);
        mats.Add("pe", "Dampfbremse", 0.2, 900);
        mats.Add("hwf", "Holzfaser", 0.045, 160, 5);
        mats.Add("putz", "Putz", 0.7, 1400);
        layers = {
            layer(ltHomogen, 12.5f, "gkb"),
            layer(ltHomogen, 12.5f, "gkb"),
            layer(secondKind, 40, "mw", "nh", 60, secondSpacing),
            layer(ltHomogen, 15, "osb"),
            layer(ltHomogen, 0.2f, "pe"),
            layer(ltInhomogenSenkrecht, 80, "mw", "nh", 60, 625),
            layer(ltInhomogenSenkrecht, 80, "mw", "nh", 60, 625),
            layer(ltHomogen, 15, "osb"),
            layer(ltHomogen, 60, "hwf"),
            layer(ltHomogen, 40, "hwf"),
            layer(ltHomogen, 5, "putz"),
            layer(ltHomogen, 5, "putz"),
        };
        row.Name = "Holzrahmenwand";
        row.BauteiltypValue = 1;
        LayersToJson(layers, static_cast<int>(layers.size()) - 1, row.BSTMemoValue);
        options.DiffKlima.WITemp = 20;
        options.DiffKlima.WATemp = -10;
        options.DiffKlima.WIRelF = 50;
        options.DiffKlima.WARelF = 80;
    }
    TBenchMaterials mats;
    TBenchQNG qng;
    TBuildUpRowData row;
    TBuildUpOptions options;
    std::vector<TLayerData> layers;
};

void run(benchmark::State& state, TWall& wall, bool fromMemo)
{
    const std::vector<TLayerData> none;
    for (auto _ : state) {
        TBTDaten BTD;
        const double u = BuildUpCalculation(wall.row, BTD, {wall.mats, &wall.qng}, wall.options,
                                            fromMemo ? none : wall.layers);
        benchmark::DoNotOptimize(u);
    }
}

void BM_BuildUpCrossingSets(benchmark::State& state)
{
    TWall wall(625, ltInhomogenWagrecht);
    run(state, wall, false);
}

void BM_BuildUpCrossingSetsFromMemo(benchmark::State& state)
{
    TWall wall(625, ltInhomogenWagrecht);
    run(state, wall, true);
}

// The same wall under a monthly climate of test data (a cold winter and a humid room), so that
// the monthly method finds condensation and steps through its months.
void BM_BuildUpCrossingSetsYearClimate(benchmark::State& state)
{
    TWall wall(625, ltInhomogenWagrecht);
    TDiffKlima2& k = wall.options.DiffKlima2;
    k.thetae = {-8.0f, -6.0f, 0.0f, 6.0f, 11.0f, 15.0f, 17.0f, 16.5f, 13.0f, 7.0f, 1.0f, -5.0f};
    k.RelFe = {0.88f, 0.86f, 0.82f, 0.76f, 0.74f, 0.75f, 0.76f, 0.78f, 0.81f, 0.85f, 0.88f, 0.89f};
    k.thetai.fill(20);
    k.RelFi.fill(0.65f);
    run(state, wall, false);
}

// Co-prime spacings: a common period of 601 × 625 positions, counted by residues.
void BM_BuildUpParallelCoprimeSets(benchmark::State& state)
{
    TWall wall(601, ltInhomogenSenkrecht);
    run(state, wall, false);
}

} // namespace

BENCHMARK(BM_BuildUpCrossingSets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildUpCrossingSetsFromMemo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildUpParallelCoprimeSets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildUpCrossingSetsYearClimate)->Unit(benchmark::kMicrosecond);
