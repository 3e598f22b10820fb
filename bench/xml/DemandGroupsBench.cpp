// The demand groups of a demand certificate's control file for a large variant: 400 components
// and 40 generators, residential, and the same with 40 zones, non-residential. Goal: under 10 ms
// for a group in memory.

#include "certificate/ControlFileNonResidential.h"
#include "certificate/ControlFileResidential.h"

#include <benchmark/benchmark.h>

namespace {

struct TInput {
    TControlFileEnvelope envelope;
    TControlFileSystems systems;
    TInput()
    {
        envelope.HTWaermebruecken = 120;
        envelope.AHuelle = 4000;
        for (int i = 0; i < 400; ++i) {
            TControlFileComponent c;
            c.Transparent = i % 4 == 0;
            c.BTTyp = c.Transparent ? 0 : (i % 3 == 0 ? 4 : 1 + i % 26);
            c.Name = QStringLiteral("Bauteil %1 – Außenwand Süd, Geschoss %2").arg(i).arg(i % 7);
            c.Flaeche = 10 + i % 50;
            c.UWert = 0.2 + (i % 30) * 0.05;
            c.Gf = 0.6;
            c.Ori = i % 9;
            envelope.Components.append(c);
        }
        for (int i = 0; i < 40; ++i) {
            THeizanlageDaten h;
            h.Bauweise = 1 + i % 52;
            h.Nennleistung = 10 + i;
            h.Baujahr = 1990 + i % 30;
            h.Anzahl = 1;
            h.Energietraeger = 1 + i % 22;
            h.fp = 1.1;
            systems.Heating.push_back(h);
            TWarmwasseranlageDaten w;
            w.Bauweise = 1 + i % 34;
            w.Baujahr = 2000;
            w.Anzahl = 1;
            systems.HotWater.push_back(w);
        }
    }
};

QList<TCarrierDemand> Carriers()
{
    QList<TCarrierDemand> list;
    for (int k = 1; k <= 8; ++k)
        list.append(TCarrierDemand{k, QStringLiteral("id_%1").arg(k), 1.1, 1000.0 * k, 10, 200, 300, 50, 1560.0 * k});
    return list;
}

void BM_DemandGroups(benchmark::State& state)
{
    static const TInput input;
    TResidentialDemand d;
    d.Envelope = input.envelope;
    d.Systems = input.systems;
    d.Limits = {true, false, 45, 90000, 20000, 1500};
    d.Ht = 1200, d.AHuelle = 4000, d.Qe = 90000, d.Qp = 100000;
    d.Carriers = Carriers();
    const TControlFileEdition edition = *ControlFileEditionFor(6);
    for (auto _ : state) {
        TXmlWriter writer;
        TXmlElement root = writer.CreateRoot(QStringLiteral("Wohngebaeude"), QStringLiteral("urn:bench"));
        benchmark::DoNotOptimize(AddBedarfswerte18599(root, edition, d));
    }
}
BENCHMARK(BM_DemandGroups)->Unit(benchmark::kMillisecond);

void BM_NonResidentialDemandGroup(benchmark::State& state)
{
    static const TInput input;
    TNonResidentialDemand d;
    d.Envelope = input.envelope;
    d.Systems = input.systems;
    d.Limits = {true, false, 120, 900000, 200000, 15000};
    d.Qe = 900000, d.Qbstrom = 300000, d.Qp = 1000000;
    d.Carriers = Carriers();
    for (int i = 0; i < 40; ++i) {
        TControlFileZone z;
        z.ID = 4 + i;
        z.Bezeichnung = QStringLiteral("Zone %1 – Büro Nordflügel").arg(i);
        z.ProfileUse = 1 + i % 46;
        z.Wohnflaeche = 300;
        z.Kernel.Heating1 = z.Kernel.Heating2 = 4000;
        z.Kernel.Lighting = 2000;
        d.Zones.Zones.append(z);
    }
    d.Zones.VariantHg = 3;
    const TControlFileEdition edition = *ControlFileEditionFor(6);
    for (auto _ : state) {
        TXmlWriter writer;
        TXmlElement root = writer.CreateRoot(QStringLiteral("Nichtwohngebaeude"), QStringLiteral("urn:bench"));
        benchmark::DoNotOptimize(AddBedarfswerteNWG(root, edition, d));
    }
}
BENCHMARK(BM_NonResidentialDemandGroup)->Unit(benchmark::kMillisecond);

}  // namespace
