// Goals: one efficiency-scale picture drawn in under 40 ms; the component requirement proof of
// 200 constructions and windows collected and judged in under 20 ms. The values and the
// components are test data.

#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "report/figures/Skalen.h"
#include "report/sections/Bauteilnachweis.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "trv-bench-skalen";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_SkalaQeQp(benchmark::State& state)
{
    App();
    skalen::TWerte w;
    w.qe = 120;
    w.qp = 130;
    w.zulQANeubau = 50;
    const QString bmp = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "BMP");
    for (auto _ : state) {
        const QImage bild = skalen::Zeichne(skalen::ScaleQeQp(w), bmp, QStringLiteral("Arial"));
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_SkalaQeQp)->Unit(benchmark::kMillisecond);

std::unique_ptr<TMemTable> Tabelle(const char* name)
{
    auto t = std::make_unique<TMemTable>(QString::fromLatin1(name));
    // Only the proof's fields carry test data: the others need not be filled in.
    TFieldDefs felder = TableFields(QString::fromLatin1(name));
    for (int i = 0; i < felder.Count(); ++i)
        felder[i].required = false;
    t->SetFields(felder);
    t->Open();
    return t;
}

void BM_Bauteilnachweis200(benchmark::State& state)
{
    auto aufbau = Tabelle("AufbauTabelle");
    auto faufbau = Tabelle("FAufbauTabelle");
    auto fenster = Tabelle("FensterTabelle");
    for (int i = 0; i < 100; ++i) {
        aufbau->Append();
        aufbau->FieldByName(QStringLiteral("ID")).SetAsInteger(i + 1);
        aufbau->FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Wand %1").arg(i));
        aufbau->FieldByName(QStringLiteral("UWert")).SetAsFloat(0.2 + i * 0.001);
        aufbau->FieldByName(QStringLiteral("BTNachweisTyp")).SetAsInteger(1);
        aufbau->Post();
    }
    for (int i = 0; i < 10; ++i) {
        faufbau->Append();
        faufbau->FieldByName(QStringLiteral("ID")).SetAsInteger(i + 1);
        faufbau->FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Aufbau %1").arg(i));
        faufbau->FieldByName(QStringLiteral("Uw")).SetAsFloat(1.2);
        faufbau->FieldByName(QStringLiteral("BTNachweisTyp")).SetAsInteger(10);
        faufbau->Post();
    }
    for (int i = 0; i < 100; ++i) {
        fenster->Append();
        fenster->FieldByName(QStringLiteral("ID")).SetAsInteger(i + 1);
        fenster->FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Fenster %1").arg(i));
        fenster->FieldByName(QStringLiteral("AufbauID")).SetAsInteger(i % 10 + 1);
        fenster->FieldByName(QStringLiteral("Uw")).SetAsFloat(1.1);
        fenster->Post();
    }
    TBauteilAnforderungen typen;
    typen.insert(1, {1, 0.24, 0.35, QStringLiteral("Hinweis 1"), QStringLiteral("Hinweis 2")});
    typen.insert(10, {10, 1.3, 1.9, QStringLiteral("Hinweis 1"), QStringLiteral("Hinweis 2")});
    for (auto _ : state) {
        int erfuellt = 0;
        for (const TBauteilPosten& b : BauteilnachweisPosten(*aufbau, *faufbau, *fenster, typen, false))
            erfuellt += BauteilErfuellt(b.U, typen[b.Typ].U1);
        benchmark::DoNotOptimize(erfuellt);
    }
}
BENCHMARK(BM_Bauteilnachweis200)->Unit(benchmark::kMillisecond);

}  // namespace
