// Time of building the zone tree of a non-residential variant, which follows every zone post:
// 50 zones with 2 000 elements, 500 windows, 200 rooms, 100 lighting areas and 200 systems.
// Goal: under 20 ms.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "zones/ZonenBaum.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void add(TMemTable& table, const QVariantMap& values)
{
    table.Append();
    for (auto it = values.begin(); it != values.end(); ++it)
        table.FieldByName(it.key()).SetValue(it.value());
    for (int i = 0; i < table.FieldCount(); ++i) {
        TField& f = table.Fields(i);
        if (f.Required() && f.IsNull())
            f.SetValue(IsTextType(f.DataType()) ? QVariant(QStringLiteral("x")) : QVariant(1));
    }
    table.Post();
}

void BM_ZonenBaum(benchmark::State& state)
{
    TProjektDokument doc(prjNWG, QDir::tempPath() + QLatin1Char('/'), QString());
    doc.NewProject();
    TPrjTables2& t = *doc.PrjTabellen[0];
    const QString n = QStringLiteral("Bezeichnung"), b = QStringLiteral("Bauteilname");
    for (int z = 0; z < 50; ++z)
        add(t.ZonenTabelle, {{QStringLiteral("ID"), 4 + z}, {n, QStringLiteral("Zone %1").arg(z)},
                             {QStringLiteral("Volumen"), 1000.0}, {QStringLiteral("StaticSystem"), 1}});
    for (int e = 0; e < 2000; ++e)
        add(t.FlaechenTabelle, {{QStringLiteral("ID"), 1000 + e}, {b, QStringLiteral("Bauteil %1").arg(e)},
                                {QStringLiteral("Flaeche"), 10.0}, {QStringLiteral("Zone innen"), 4 + e % 50},
                                {QStringLiteral("BeleuchtungID"), 5000 + e % 100}});
    for (int w = 0; w < 500; ++w)
        add(t.FensterTabelle, {{QStringLiteral("ID"), 4000 + w}, {b, QStringLiteral("Fenster %1").arg(w)},
                               {QStringLiteral("Flaeche"), 2.0}, {QStringLiteral("BauteilNr"), 1000 + w * 4}});
    for (int r = 0; r < 200; ++r)
        add(t.RoomTabelle, {{QStringLiteral("ID"), 6000 + r}, {b, QStringLiteral("Raum %1").arg(r)},
                            {QStringLiteral("Zone"), 4 + r % 50}, {QStringLiteral("UseGeometry"), true},
                            {QStringLiteral("Volumen"), 50.0}});
    for (int l = 0; l < 100; ++l)
        add(t.BeleuchtungTabelle, {{QStringLiteral("ID"), 5000 + l}, {n, QStringLiteral("Bereich %1").arg(l)},
                                   {QStringLiteral("Zone"), 4 + l % 50}, {QStringLiteral("Flaeche"), 20.0}});
    for (int s = 0; s < 200; ++s)
        add(t.EnergieTabelle, {{QStringLiteral("ID"), 7000 + s}, {n, QStringLiteral("System %1").arg(s)},
                               {QStringLiteral("Typ"), 1 + s % 4}, {QStringLiteral("Funktion"), 3},
                               {QStringLiteral("Zone"), 4 + s % 50}, {QStringLiteral("UDeckung"), 100}});
    TZonenBaumQuelle q;
    q.tabellen = &t;
    for (auto _ : state) {
        auto baum = ZonenBaum(q);
        benchmark::DoNotOptimize(baum);
        benchmark::DoNotOptimize(ZonenBaumFooter(baum));
    }
}
BENCHMARK(BM_ZonenBaum)->Unit(benchmark::kMillisecond);

}  // namespace
