// The envelope and system groups of a demand certificate's control file for a large variant:
// 400 components and 40 generators. Goal: under 10 ms for the groups in memory.

#include "certificate/ControlFileEnvelope.h"
#include "certificate/ControlFileSystems.h"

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

void BM_DemandGroups(benchmark::State& state)
{
    static const TInput input;
    const TControlFileEdition edition = *ControlFileEditionFor(6);
    for (auto _ : state) {
        TXmlWriter writer;
        TXmlElement root = writer.CreateRoot(QStringLiteral("Bedarfswerte-18599"), QStringLiteral("urn:bench"));
        AddBauteile(root, edition, input.envelope);
        const bool environmental = AddHeizsystem(root, edition, input.systems);
        AddWarmwasserbereitungssystem(root, input.systems, environmental);
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_DemandGroups)->Unit(benchmark::kMillisecond);

}  // namespace
