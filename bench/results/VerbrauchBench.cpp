// Time of the consumption evaluation of 30 variants with two carriers, vacancy and a supplement,
// against a climate-factor table of 500 postcodes over 15 years (goal under 1 ms for all 30).

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "results/Verbrauch.h"

#include <benchmark/benchmark.h>

namespace {

#define Q(text) QStringLiteral(text)

void Verbrauch30Varianten(benchmark::State& state)
{
    // Invented figures: the bench times the evaluation, not the published factors.
    TMemTable klima;
    klima.SetFields(TReferenzTabellen::Schema(Q("KlimaTabelle")));
    klima.Open();
    for (int plz = 10000; plz < 10500; ++plz)
        for (QDate d(2010, 1, 1); d < QDate(2025, 1, 1); d = d.addMonths(1)) {
            klima.Append();
            klima.FieldByName(Q("PLZ")).SetAsInteger(plz);
            klima.FieldByName(Q("VonDatum")).SetAsString(d.toString(Q("yyMM")));
            klima.FieldByName(Q("Faktor")).SetAsFloat(1.0 + (plz % 7) / 100.0);
            klima.Post();
        }
    TEnergietraegerFeld& e = Energietraeger();
    e[1] = {Q("Heizöl EL"), {}, Q("l"), 1.1, 1.06, 10.0, 310};
    e[2] = {Q("Erdgas H"), {}, Q("m³"), 1.1, 1.11, 10.0, 240};
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    const std::pair<const char*, QVariant> werte[] = {
        {"PLZ", Q("10250")}, {"AnzWE", 2}, {"VETR1", 1}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36},
        {"VGes1", 9000}, {"VerbrauchModus", 1}, {"VWWAprox", true}, {"VETR2", 2}, {"VStart2", QDate(2021, 1, 1)},
        {"VModus4Dauer2", 42}, {"VGes2", 40000}, {"VerbrauchModus2", 2}, {"VLeerH1", 0.1}, {"VWWDezentral", false},
        {"UseEVFaktor", true}};
    for (const auto& [name, value] : werte)
        p.FieldByName(QString::fromLatin1(name)).SetValue(value);
    p.Post();
    for (TPCommonDaten& r : doc.PResultsData) {
        r.An = 150;
        r.Awohn = 120;
        r.Qhe = 30000;
        r.Qtwe = 6000;
    }
    SetMOutSink([](int, const QString&) {});
    // The pipeline keeps the factors of the postcode across variants and runs.
    const TKlimaFaktorTabelle k(&klima);
    k.HatPostleitzahl(10250);
    for (auto _ : state) {
        for (int v = 0; v < 30; ++v) {
            TVerbrauchUmgebung u;
            u.Heute = [] { return QDate(2025, 3, 1); };
            u.Klima = &k;
            doc.EVerbrauch = TEVerbrauch{};
            CalcProjekt_OekoVerbrauch(doc, v, u);
        }
        benchmark::DoNotOptimize(doc.PResultsData[29].EVK);
    }
    SetMOutSink(nullptr);
}
BENCHMARK(Verbrauch30Varianten)->Unit(benchmark::kMicrosecond);

// The first evaluation after the program start or an import reads the postcode's periods from
// the table once (60 000 rows here).
void KlimaFaktorenEinerPostleitzahl(benchmark::State& state)
{
    TMemTable klima;
    klima.SetFields(TReferenzTabellen::Schema(Q("KlimaTabelle")));
    klima.Open();
    for (int plz = 10000; plz < 10500; ++plz)
        for (QDate d(2015, 1, 1); d < QDate(2025, 1, 1); d = d.addMonths(1)) {
            klima.Append();
            klima.FieldByName(Q("PLZ")).SetAsInteger(plz);
            klima.FieldByName(Q("VonDatum")).SetAsString(d.toString(Q("yyMM")));
            klima.FieldByName(Q("Faktor")).SetAsFloat(1.0);
            klima.Post();
        }
    for (auto _ : state) {
        const TKlimaFaktorTabelle k(&klima);
        benchmark::DoNotOptimize(k.Faktor(10250, Q("2301")));
    }
}
BENCHMARK(KlimaFaktorenEinerPostleitzahl)->Unit(benchmark::kMillisecond);

}  // namespace
