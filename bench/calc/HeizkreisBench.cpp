// The systems step of a variant with 200 heating rows: 20 room heating circuits on 20 units, 100
// emissions in 10 zones, 40 pipes in those zones and 20 circuit pumps, both walks with their
// checks, kernel objects and description blocks. Goal: under 2 ms.

#include "calc/systems/Energie.h"
#include "calc/systems/Heizkreise.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

#include <QVariant>
#include <initializer_list>
#include <utility>

namespace {

// Builds zones and heating rows once, then times the transfer of the whole table into the same
// kernel objects in every round. A zone has to be known in three places under one identity: the
// zone table, the kernel building and the document's persistent records. The rows refer to each
// other and to the zones by number, so the numbering below has to stay consistent. The counts
// after the loop tell whether the last round left the expected objects.
void HeatingTransfer200Rows(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TPrjTables2& t = *doc.PrjTabellen[0];
    k18599::DIN18599Building building;
    for (int z = 0; z < 10; ++z) {
        TMemTable& zones = t.ZonenTabelle;
        zones.Append();
        zones.FieldByName(QStringLiteral("ID")).SetAsInteger(1000 + z);
        zones.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Zone"));
        zones.Post();
        // The kernel name is the row's identity behind z_, so row 1003 becomes z_1003.
        building.AddZone("z_" + std::to_string(1000 + z), "Zone");
        TPZDaten18599 record;
        record.ID = 1000 + z;
        doc.PPersistentData[0].ZDaten.push_back(record);
    }
    // ZCount is kept separately from the list and has to be set after the last push_back.
    doc.PPersistentData[0].ZCount = int(doc.PPersistentData[0].ZDaten.size());
    auto row = [&t](int id, int funktion, int subTyp, std::initializer_list<std::pair<const char*, QVariant>> more) {
        TMemTable& e = t.EnergieTabelle;
        e.Append();
        e.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        e.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
        e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Heizung"));
        for (const auto& [field, value] : more)
            e.FieldByName(QString::fromLatin1(field)).SetValue(value);
        e.Post();
    };
    int id = 1;
    for (int c = 0; c < 20; ++c) {
        // Each pass uses ten consecutive identities: the first has circuit 1, unit 2, emissions 3
        // to 7, pipes 8 and 9 and pump 10, and the next starts at 11. The circuit row names its
        // unit before that unit's row is posted.
        const int circuit = id++, unit = id++;
        // Circuits 3 and 13 both give ;1003; here, so every zone is shared by two circuits.
        const QString zones = QStringLiteral(";%1;").arg(1000 + c % 10);
        row(circuit, 1, 1, {{"W1", 55.0}, {"W2", 45.0}, {"EEH1ID", unit}, {"EEH1D", 100.0}, {"I5", 2}});
        row(unit, 2, 1, {});
        // Five emissions from each of a zone's two circuits, with a UDeckung of 10 each, add up to
        // 100 for the zone.
        for (int e = 0; e < 5; ++e)
            row(id++, 3, 1 + e % 2, {{"SBNr", circuit}, {"Zone", 1000 + c % 10}, {"UDeckung", 10}, {"I1", 3}});
        row(id++, 4, 1, {{"SBNr", circuit}, {"ZoneList", zones}, {"W1", 30.0}});
        row(id++, 4, 3, {{"SBNr", circuit}, {"ZoneList", zones}, {"W2", 0.2}});
        row(id++, 4, 4, {{"SBNr", circuit}, {"W1", 25.0}});
    }
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    TSystemHandlers handlers;
    RegisterHeizkreisHandlers(handlers);
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, nullptr, handlers);
    for (auto _ : state)
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    SetMOutSink(nullptr);
    // 160 is 20 times the eight rows besides circuit and unit: five emissions, two pipes and one
    // pump. The same systems object goes through all rounds, so leftovers from earlier rounds
    // would raise the counts.
    if (systems.HeatingCircuits.Count() != 20 || systems.TypeObjects.Count() != 160)
        state.SkipWithError("the step did not transfer the 200 rows");
}
BENCHMARK(HeatingTransfer200Rows)->Unit(benchmark::kMillisecond);

}  // namespace
