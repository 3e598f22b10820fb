// The systems step of a variant with 150 cooling rows through the cooling family's handlers:
// ten plants of circuits, units, emission, distribution, four pumps, storage and three chillers.
// Goal: under 2 ms.

#include "calc/systems/Energie.h"
#include "calc/systems/Kaeltekreise.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <QVariant>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <utility>

namespace {

// Sets up a single zone and ten identically built cooling plants, then times the transfer of their
// rows. The plants differ only in the base number from which their identities and cross references
// are derived. The kernel objects and lists live through all rounds, while the cooling records are
// emptied before each one. The final counts therefore describe the last round and fail the
// benchmark when plants are missing or doubled.
void KaelteTransfer150Rows(benchmark::State& state)
{
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.strForValidIDElectrical = QStringLiteral("id_Electrical");
    TPrjTables2& t = *doc.PrjTabellen[0];
    TMemTable& z = t.ZonenTabelle;
    // Rows already in the zone table are removed first, which leaves zone 12 as the only one.
    z.First();
    while (z.RecordCount() > 0)
        z.Delete();
    z.Append();
    z.FieldByName(QStringLiteral("ID")).SetAsInteger(12);
    z.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Büro"));
    z.Post();
    TPZDaten18599 record;
    record.ID = 12;
    doc.PPersistentData[0].ZDaten.push_back(record);
    doc.PPersistentData[0].ZCount = 1;
    k18599::DIN18599Building building;
    // The name has to carry the same number as the table row and the persistent record.
    building.AddZone("z_12", "Büro");

    auto row = [&t](int id, int funktion, int subTyp, std::initializer_list<std::pair<const char*, QVariant>> more) {
        TMemTable& e = t.EnergieTabelle;
        e.Append();
        e.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        e.FieldByName(QStringLiteral("Typ")).SetAsInteger(4);
        e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Kälte %1").arg(id));
        for (const auto& [field, value] : more)
            e.FieldByName(QString::fromLatin1(field)).SetValue(value);
        e.Post();
    };
    for (int g = 0; g < 10; ++g) {
        // Plants lie 20 apart and use 15 identities, so they cannot overlap: the first takes 1000
        // to 1014, the last 1180 to 1194.
        const int b = 1000 + 20 * g;
        // Both circuits of a plant name unit b + 2; unit b + 3 is referred to only by the last
        // chiller row.
        row(b, 1, 1, {{"EEH1ID", b + 2}, {"EEH1D", 100.0}});
        row(b + 1, 1, 2, {{"EEH1ID", b + 2}, {"EEH1D", 100.0}});
        row(b + 2, 2, 1, {{"I1", 0}});
        row(b + 3, 2, 1, {{"I1", 1}});
        // Ten plants with a UDeckung of 10 each add up to 100 for zone 12.
        row(b + 4, 3, 3, {{"SBNr", b}, {"Zone", 12}, {"UDeckung", 10}});
        row(b + 5, 4, 1, {{"SBNr", b + 1}, {"ZoneList", QStringLiteral(";12;")}});
        row(b + 6, 4, 2, {{"SBNr", b}, {"ZoneList", QStringLiteral(";2;")}});
        // UID names a distribution row, and the pump carries the same SBNr as that row: b + 7 and
        // b + 5 belong to circuit b + 1, b + 8 and b + 6 to circuit b. The next two pumps have no
        // UID and hang on the unit directly.
        row(b + 7, 4, 3, {{"SBNr", b + 1}, {"UID", b + 5}, {"W1", 1.0}});
        row(b + 8, 4, 4, {{"SBNr", b}, {"UID", b + 6}, {"B2", true}});
        row(b + 9, 4, 5, {{"SBNr", b + 2}});
        row(b + 10, 4, 6, {{"SBNr", b + 2}, {"I2", 1}});
        row(b + 11, 5, 1, {{"SBNr", b + 2}, {"Zone", 2}, {"I1", 3}});
        row(b + 12, 6, 1, {{"SBNr", b + 2}, {"W1", 3.0}, {"W2", 1.2}});
        row(b + 13, 6, 2, {{"SBNr", b + 2}, {"I1", 1}});
        row(b + 14, 6, 3, {{"SBNr", b + 3}, {"I2", 2}});
    }
    TSystemHandlers handlers;
    RegisterKaelteHandlers(handlers);
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, nullptr, handlers);
    for (auto _ : state) {
        // Emptying the list is part of the measured time. It makes the size checked below that of
        // one round, not of all rounds together.
        doc.PPersistentData[0].XMLKaelteanlagenDaten.clear();
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    }
    SetMOutSink(nullptr);
    // Two units per plant make 20, and the three rows of Funktion 6 per plant match the 30
    // records.
    if (systems.CoolingUnits.Count() != 20 || doc.PPersistentData[0].XMLKaelteanlagenDaten.size() != 30)
        state.SkipWithError("the step did not transfer the 150 rows");
}
BENCHMARK(KaelteTransfer150Rows)->Unit(benchmark::kMillisecond);

}  // namespace
