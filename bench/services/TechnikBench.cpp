// The systems page's rebuilds: the editor for one row (a boiler, and an air-handling unit with the
// most generated inputs, from the shipped description data) and both systems trees for 500 systems rows. Goals: under 30 ms and under 20 ms.

#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "services/KomponentenEditor.h"
#include "services/TechnikBaum.h"

#include <benchmark/benchmark.h>

namespace {

#define S QStringLiteral

int g_id = 100;

int Add(TMemTable& t, int typ, int funktion, int subTyp, std::initializer_list<std::pair<const char*, QVariant>> more)
{
    const int id = g_id++;
    t.Append();
    t.FieldByName(S("ID")).SetValue(id);
    t.FieldByName(S("Typ")).SetValue(typ);
    t.FieldByName(S("Funktion")).SetValue(funktion);
    t.FieldByName(S("SubTyp")).SetValue(subTyp);
    t.FieldByName(S("Bezeichnung")).SetValue(S("Komponente %1").arg(id));
    for (const auto& [field, value] : more)
        t.FieldByName(QString::fromLatin1(field)).SetValue(value);
    t.Post();
    return id;
}

// Twenty heating chains of 25 rows each: unit, boiler, buffer, circuit, ten transfers, three
// distributions and a pump, a hot-water unit with store and generator, and a few orphans.
void Fill(TMemTable& t)
{
    t.SetFields(TableSchema(S("EnergieTabelle")));
    t.Open();
    for (int c = 0; c < 20; ++c) {
        const int unit = Add(t, 3, 2, 1, {});
        const int boiler = Add(t, 3, 6, 3, {{"SBNr", unit}});
        Add(t, 3, 5, 1, {{"SBNr", unit}});
        const int circuit = Add(t, 3, 1, 1, {{"EEH1ID", unit}});
        for (int z = 0; z < 10; ++z)
            Add(t, 3, 3, 1, {{"SBNr", circuit}, {"Zone", 4 + z}});
        for (int d = 1; d <= 4; ++d)
            Add(t, 3, 4, d, {{"SBNr", circuit}});
        const int dhw = Add(t, 1, 2, 1, {});
        Add(t, 1, 5, 1, {{"SBNr", dhw}});
        Add(t, 1, 6, 1, {{"SBNr", dhw}, {"UID", boiler}});
        const int dhwCircuit = Add(t, 1, 1, 1, {{"EEH1ID", dhw}});
        Add(t, 1, 3, 1, {{"SBNr", dhwCircuit}});
        Add(t, 1, 4, 1, {{"SBNr", dhwCircuit}});
        Add(t, 3, 3, 1, {{"SBNr", 99999}});
    }
}

struct TReferenz {
    TReferenzTabellen t;
    TReferenz()
    {
        TReferenzMeldungen none{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(t, TReferenzOrdner{S(TRV_SOURCE_RESOURCE_DIR), QString()}, none);
    }
};

// The rebuild's input for the current row of the table, with an empty default vector.
TKomponentenQuelle Quelle(const TReferenz& ref, TMemTable& energie, int typ, int funktion)
{
    TKomponentenQuelle q;
    q.tabellen = {&ref.t.Anlagen2Tabelle, &ref.t.AnlagenDetailTabelle, &ref.t.EnergieInputTabelle2};
    q.energie = &energie;
    q.typ = typ;
    q.funktion = funktion;
    q.defaults = [] { return std::optional<TMonthValues>(TMonthValues{}); };
    return q;
}

void BM_KomponentenEditor(benchmark::State& state)
{
    static TReferenz ref;
    TMemTable energie(S("EnergieTabelle"));
    Fill(energie);
    energie.Locate(S("Typ;Funktion;SubTyp"), {3, 6, 3});
    const TKomponentenQuelle q = Quelle(ref, energie, 3, 6);
    for (auto _ : state) {
        TKomponentenZustand z = RebuildKomponentenEditor(q);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_KomponentenEditor)->Unit(benchmark::kMillisecond);

// The kind with the most generated inputs: an air-handling unit with its choices, the bit set of
// supplements, two own edits and twelve value slots.
void BM_KomponentenEditorRLT(benchmark::State& state)
{
    static TReferenz ref;
    TMemTable energie(S("EnergieTabelle"));
    Fill(energie);
    Add(energie, 2, 2, 2, {});
    const TKomponentenQuelle q = Quelle(ref, energie, 2, 2);
    for (auto _ : state) {
        TKomponentenZustand z = RebuildKomponentenEditor(q);
        benchmark::DoNotOptimize(z);
    }
    state.counters["inputs"] = double(RebuildKomponentenEditor(q).inputs.size());
}
BENCHMARK(BM_KomponentenEditorRLT)->Unit(benchmark::kMillisecond);

void BM_TechnikTrees(benchmark::State& state)
{
    TMemTable energie(S("EnergieTabelle"));
    Fill(energie);
    const TTechnikBaumQuelle q{&energie, 0, {}};
    for (auto _ : state) {
        TTechnikBaeume trees = BuildTechnikTree(q);
        benchmark::DoNotOptimize(trees);
    }
    state.counters["rows"] = energie.RecordCount();
}
BENCHMARK(BM_TechnikTrees)->Unit(benchmark::kMillisecond);

} // namespace

