// The checks of the systems and the law input of a non-residential variant with 50 zones and
// 500 systems rows, before its kernel calculation. Goal: under 2 ms.

#include "calc/Gesetzesrechnung.h"
#include "calc/Vorpruefung.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

namespace {

void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [name, value] : values)
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    t.Post();
}

void ChecksAndLawInput(benchmark::State& state)
{
    constexpr int zones = 50;
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TPrjTables2& t = *doc.PrjTabellen[0];
    TMemTable& z = t.CalcZonenTabelle;
    TMemTable& e = t.CalcEnergieTabelle;
    int id = 1000;
    for (int i = 0; i < zones; ++i) {
        const int zone = 10 + i;
        Row(z, {{"ID", zone}, {"Bezeichnung", QStringLiteral("Zone %1").arg(i)}, {"AirConditioning", 2},
                {"VentilationType", 2}});
        const int heat = id++, unit = id++, vent = id++, ventCircuit = id++, water = id++;
        Row(e, {{"ID", heat}, {"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "HK"}});
        Row(e, {{"ID", id++}, {"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", heat}, {"Bezeichnung", "Ü"}});
        Row(e, {{"ID", id++}, {"Typ", 3}, {"Funktion", 3}, {"SubTyp", 8}, {"SBNr", heat}, {"UID", vent},
                {"UDeckung", 100}, {"Bezeichnung", "Register"}});
        Row(e, {{"ID", unit}, {"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", "EH"}});
        Row(e, {{"ID", id++}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 1}, {"SBNr", unit}, {"Bezeichnung", "Kessel"}});
        Row(e, {{"ID", vent}, {"Typ", 2}, {"Funktion", 2}, {"SubTyp", 2}, {"Bezeichnung", "RLT"}});
        Row(e, {{"ID", ventCircuit}, {"Typ", 2}, {"Funktion", 1}, {"SubTyp", 1}, {"EEH1ID", vent}, {"Bezeichnung", "LK"}});
        Row(e, {{"ID", id++}, {"Typ", 2}, {"Funktion", 3}, {"SubTyp", 2}, {"SBNr", ventCircuit}, {"Zone", zone},
                {"Bezeichnung", "LÜ"}});
        Row(e, {{"ID", water}, {"Typ", 1}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "TW"}});
        Row(e, {{"ID", id++}, {"Typ", 1}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", water}, {"Bezeichnung", "TWÜ"}});
    }
    TGesetzesLage lage;
    lage.Modus = modeGEG, lage.GEGMode = 5, lage.NWG = true;
    QString failure;
    int messages = 0;
    SetMOutSink([&messages](int, const QString&) { ++messages; });
    for (auto _ : state) {
        try {
            PruefeAnlagen(VorpruefungEingabe(doc, 0));
        } catch (const ECalcException& x) {
            failure = x.Message();
        }
        benchmark::DoNotOptimize(GesetzesEingabe(TZweig::A, lage, GesetzesDaten(doc, 0)));
    }
    SetMOutSink(nullptr);
    if (e.RecordCount() != 10 * zones || !failure.isEmpty() || messages != 0)
        state.SkipWithError(("the variant did not pass its checks: " + failure.toStdString()).c_str());
}

}  // namespace

BENCHMARK(ChecksAndLawInput)->Unit(benchmark::kMillisecond);
