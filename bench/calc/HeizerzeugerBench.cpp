// The systems step of a variant with 200 heat-generator rows of every kind in 20 generation
// units (ten generators each), each with its kernel objects, block and certificate record.
// Goal: under 2 ms.

#include "calc/systems/Energie.h"
#include "calc/systems/Heizerzeuger.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

namespace {

// Fills the systems table once and then times repeated runs of the transfer over it. Handlers and
// rows have to be in place before the first round, and the document, kernel objects and lists are
// shared by the rounds. The check after the loop therefore sees the state the last round left, and
// a wrong count marks the benchmark as failed.
void HeatGeneratorTransfer200Rows(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.strForValidIDElectrical = QStringLiteral("id_Electrical");
    TMemTable& t = doc.PrjTabellen[0]->EnergieTabelle;
    TSystemHandlers handlers;
    RegisterHeizerzeugerHandlers(handlers);
    // The generation units, as the circuit family creates them.
    handlers.Register(TSystemHandlers::FirstWalk, 3, 2, 1, [](TSystemWalk& w) {
        // Belongs to Typ 3, Funktion 2, SubTyp 1, the values the unit rows below are posted with.
        // The count after the loop reaches generators only through the units in HeatingUnits.
        w.systems.HeatingUnits.Create("unitH_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
    });
    auto row = [&t](int id, int funktion, int subTyp, int sbnr, std::initializer_list<std::pair<const char*, QVariant>> more) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
        t.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(QStringLiteral("SBNr")).SetAsInteger(sbnr);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Erzeuger %1").arg(id));
        // Written after the common columns and before Post, so an entry here would replace a
        // common value of the same name.
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    };
    struct Kind {
        int subTyp;
        std::initializer_list<std::pair<const char*, QVariant>> fields;
    };
    // An initializer_list does not own its values. Initialising the array directly with braces
    // keeps the lists' backing arrays alive as long as kinds itself; a Kind filled by assigning a
    // braced list later would be left with a dangling one.
    const Kind kinds[] = {
        {1, {{"Energie", 2}, {"B1", true}, {"W8", 20.0}}},
        {3, {{"Energie", 2}, {"I1", 1}}},
        {4, {{"Energie", 12}, {"I3", 1}, {"B1", true}}},
        {6, {{"I1", 1}}},
        {11, {{"Energie", 8}}},
        {13, {{"Energie", 2}, {"I1", 3}}},
        {7, {{"Energie", 2}, {"W1", 1.0}}},
        {8, {{"W9", -20.0}, {"W10", -5.0}}},
        {15, {{"Energie", 2}}},
        {23, {{"Energie", 2}, {"UseWPData", true}, {"WPData", QStringLiteral("[SORPTION]\nVCOUNT=3\n")}}},
    };
    // Units take the identities 1 to 20 and generators 1000 to 1199, so the two ranges never meet
    // and a generator's SBNr names exactly one unit row.
    int id = 1000;
    for (int unit = 1; unit <= 20; ++unit) {
        row(unit, 2, 1, 0, {});
        for (const Kind& k : kinds)
            row(id++, 6, k.subTyp, unit, k.fields);
    }
    k18599::DIN18599Building building;
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, nullptr, handlers);
    for (auto _ : state) {
        // The pipeline empties the records before the step; so does every round here.
        doc.PPersistentData[0].XMLHeizanlagenDaten.clear();
        doc.PPersistentData[0].XMLWarmwasseranlagenDaten.clear();
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    }
    SetMOutSink(nullptr);
    int generators = 0;
    for (const auto& unit : systems.HeatingUnits)
        generators += unit->Generators.Count();
    // 20 units with one generator of each of the 10 kinds make 200. As systems is not renewed
    // between rounds, generators piling up over the rounds would fail here too.
    if (generators != 200 || doc.PPersistentData[0].XMLHeizanlagenDaten.size() != 200)
        state.SkipWithError("the step did not transfer the 200 generators");
}
BENCHMARK(HeatGeneratorTransfer200Rows)->Unit(benchmark::kMillisecond);

}  // namespace
