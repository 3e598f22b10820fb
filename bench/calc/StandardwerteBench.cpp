// The values the kernel used for one row of a variant with 60 systems rows, as the systems page
// asks for them when a component is selected. Goal: under 0,1 ms a row.

#include "calc/Standardwerte.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct TSechzigZeilen {
    TSechzigZeilen() : doc(prjWG, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        TMemTable& e = Energie();
        auto row = [&](int id, int typ, int funktion, int subTyp, int sbnr, int uid = 0) {
            e.Append();
            e.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            e.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
            e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
            e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
            e.FieldByName(QStringLiteral("SBNr")).SetAsInteger(sbnr);
            e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Komponente"));
            if (uid)
                e.FieldByName(QStringLiteral("UID")).SetAsInteger(uid);
            e.Post();
        };
        // Five heating units with a circuit, three pipes, a pump, a store and a boiler each.
        int id = 1;
        for (int g = 0; g < 5; ++g) {
            const int unit = id++, circuit = id++;
            row(unit, 3, 2, 1, 0);
            row(circuit, 3, 1, 1, 0);
            auto* u = systems.HeatingUnits.Create<k18599::HeatingUnit>("unitH_" + std::to_string(unit), "E");
            auto* ud = u->Distributions.Create<k18599::HeatingDistribution>("udistH_" + std::to_string(unit), "V");
            auto* c = systems.HeatingCircuits.Create<k18599::HeatingCircuit>("circH_" + std::to_string(circuit), "K");
            auto* cd = c->Distributions.Create<k18599::HeatingDistribution>("distH_" + std::to_string(circuit), "V");
            for (int p = 1; p <= 3; ++p) {
                row(id, 3, 4, p, circuit);
                static const char* const prefix[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                cd->Pipes.Create<k18599::HeatingPipe>(prefix[p - 1] + std::to_string(id++), "L");
            }
            row(id, 3, 4, 4, circuit);
            cd->Pumps.Create<k18599::HeatingPump>("pumpH_" + std::to_string(id++), "P");
            row(id, 3, 5, 1, unit);
            u->Storages.Create<k18599::BufferStorage>("hstor_" + std::to_string(id++), "S");
            row(id, 3, 6, 3, unit);
            u->Generators.Create<k18599::Boiler>("hgen3_" + std::to_string(id++), "B");
            (void)ud;
        }
        // A hot-water unit with circuit, pipes and stores up to 59 rows, then a combined solar row
        // whose heating unit is found through the table.
        const int dhw = id++;
        row(dhw, 1, 2, 1, 0);
        auto* du = systems.DHWUnits.Create<k18599::DHWUnit>("unitDHW_" + std::to_string(dhw), "TW");
        du->Distributions.Create<k18599::DHWDistribution>("udistDHW_" + std::to_string(dhw), "V");
        while (id < 60)
            row(id++, 1, 5, 1, dhw);
        solar = id;
        row(solar, 1, 6, 4, dhw, 1);
        systems.HeatingUnits.Find("unitH_1")->Generators.Create<k18599::SolarGenerator>("hgen5_" + std::to_string(solar), "S");
    }
    TMemTable& Energie() { return doc.PrjTabellen[0]->EnergieTabelle; }
    TProjektDokument doc;
    k18599::BuildingSystems systems;
    int solar = 0;
};

void DefaultValuesOfOneRow(benchmark::State& state, int which)
{
    TSechzigZeilen v;
    TMemTable& e = v.Energie();
    e.Locate(QStringLiteral("ID"), which == 0 ? 35 : v.solar);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetEDefaultValues18599(e, v.systems, true));
}

void PipeOf60Rows(benchmark::State& state) { DefaultValuesOfOneRow(state, 0); }
void CombinedSolarOf60Rows(benchmark::State& state) { DefaultValuesOfOneRow(state, 1); }

}  // namespace

BENCHMARK(PipeOf60Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(CombinedSolarOf60Rows)->Unit(benchmark::kMicrosecond);
