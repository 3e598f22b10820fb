// The systems step of a variant with 150 hot-water rows: ten units, each with a circuit, six
// emissions, three pipes, a circulation pump, a store, an electric heater and a boiler. Goal:
// under 2 ms.

#include "calc/systems/Energie.h"
#include "calc/systems/TWKreise.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

namespace {

void HotWaterTransfer150Rows(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.strForValidIDElectrical = QStringLiteral("id_Electrical");
    TPrjTables2& t = *doc.PrjTabellen[0];
    k18599::DIN18599Building building;
    building.AddZone("z_4", "Wohnen");
    TPZDaten18599 record;
    record.ID = 4;
    doc.PPersistentData[0].ZDaten = {record};
    doc.PPersistentData[0].ZCount = 1;
    int id = 100;
    const auto row = [&](int typ, int funktion, int subTyp, std::initializer_list<std::pair<const char*, QVariant>> v) {
        TMemTable& e = t.EnergieTabelle;
        e.Append();
        e.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        e.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Komponente"));
        for (const auto& [field, value] : v)
            e.FieldByName(QString::fromLatin1(field)).SetValue(value);
        e.Post();
        return id++;
    };
    for (int g = 0; g < 10; ++g) {
        const int unit = row(1, 2, 1, {});
        const int circuit = row(1, 1, 1, {{"I1", 0}, {"EEH1ID", unit}, {"EEH1D", 100.0}});
        for (int e = 0; e < 6; ++e)
            row(1, 3, 1, {{"SBNr", circuit}, {"Zone", 4}, {"UDeckung", 10.0}});
        for (int p = 1; p <= 3; ++p)
            row(1, 4, p, {{"SBNr", circuit}, {"ZoneList", QStringLiteral(";1;")}, {"W1", 10.0}, {"W2", 0.2}});
        row(1, 4, 4, {{"SBNr", circuit}, {"W1", 25.0}});
        row(1, 5, 1, {{"SBNr", unit}, {"W1", 300.0}, {"Zone", 3}});
        row(1, 6, 2, {{"SBNr", unit}, {"Zone", 3}});
        row(1, 6, 5, {{"SBNr", unit}, {"Zone", 3}, {"Energie", 2}});
    }
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    TSystemHandlers handlers;
    RegisterTWHandlers(handlers);
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, nullptr, handlers);
    for (auto _ : state)
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    SetMOutSink(nullptr);
    if (systems.DHWUnits.Count() != 10 || systems.TypeObjects.Count() != 10 * 13)
        state.SkipWithError("the step did not transfer the 150 rows");
}
BENCHMARK(HotWaterTransfer150Rows)->Unit(benchmark::kMillisecond);

}  // namespace
