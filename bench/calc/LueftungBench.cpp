// The ventilation rows of a variant: 10 residential systems of 10 rows each (circuit, central
// unit, three emissions, four duct sections, fans), 100 rows in all, through the systems step
// with the ventilation handlers. Goal: under 1 ms.

#include "calc/systems/Energie.h"
#include "calc/systems/Luftkreise.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

#include <QVariant>

namespace {

void LueftungTransfer100Rows(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TPrjTables2& t = *doc.PrjTabellen[0];
    k18599::DIN18599Building building;
    TMemTable& zonen = t.ZonenTabelle;
    zonen.Append();
    zonen.FieldByName(QStringLiteral("ID")).SetAsInteger(4);
    zonen.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Wohnen"));
    zonen.Post();
    building.AddZone("z_4", "Wohnen");
    TPZDaten18599 record;
    record.ID = 4;
    doc.PPersistentData[0].ZDaten.push_back(record);
    doc.PPersistentData[0].ZCount = int(doc.PPersistentData[0].ZDaten.size());
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    v.Locate(QStringLiteral("Nr"), 0);
    TProjektDokument::KbmEdit(v);
    v.FieldByName(QStringLiteral("DKategorie")).SetAsInteger(5);
    v.FieldByName(QStringLiteral("n50")).SetAsFloat(1.0);
    v.Post();

    int id = 100;
    const auto row = [&](int funktion, int subTyp, int sbNr,
                         std::initializer_list<std::pair<const char*, QVariant>> more) {
        TMemTable& e = t.EnergieTabelle;
        e.Append();
        e.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        e.FieldByName(QStringLiteral("Typ")).SetAsInteger(2);
        e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        e.FieldByName(QStringLiteral("SBNr")).SetAsInteger(sbNr);
        e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Lüftung %1").arg(id));
        for (const auto& [field, value] : more)
            e.FieldByName(QString::fromLatin1(field)).SetValue(value);
        e.Post();
        return id++;
    };
    for (int s = 0; s < 10; ++s) {
        const int circuit = id;
        row(1, 1, 0, {{"EEH1ID", circuit + 1}, {"EEH1D", 100.0}});
        row(2, 1, 0, {{"I1", 0}, {"B6", 1}, {"W5", 0.8}, {"B4", 1}});
        for (int share : {40, 30, 30})
            row(3, 2, circuit, {{"Zone", 4}, {"UDeckung", share}});
        for (int duct : {2, 3, 4, 6})
            row(4, duct, circuit, {{"ZoneList", QStringLiteral(";4;")}, {"W1", 1.0}});
        row(4, 5, circuit, {{"I1", 1}, {"I2", 2}, {"W1", 15.0}});
    }
    // Argument 0: the frame alone, without the ventilation handlers, for comparison.
    TSystemHandlers handlers;
    if (state.range(0))
        RegisterLuftHandlers(handlers);
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, nullptr, handlers);
    for (auto _ : state)
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    SetMOutSink(nullptr);
    if (state.range(0) && (systems.ResidentialAirCircuits.Count() != 10 || systems.Links.Links().size() != 10 ||
        doc.PPersistentData[0].ZDaten[0].CoverAir != 1000))
        state.SkipWithError("the step did not transfer the 100 rows");
}
BENCHMARK(LueftungTransfer100Rows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
