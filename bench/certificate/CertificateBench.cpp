// Goal: the five pages of a residential certificate (form edition 3) drawn and put into the
// report's document model in under 80 ms. The pages go in as vector pictures; the second
// benchmark shows the cost their rasters add where the document is written as RTF.

#include "certificate/pages/Energieausweis.h"
#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Invented test values.
TCertificatePageData SampleData()
{
    TCertificatePageData d;
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = d.EAWVerbrauch = true;
    d.Results.An = 180;
    d.Results.Qe = 180 * 140.0f;
    d.Results.Qp = 180 * 160.0f;
    d.Results.EVK = 120;
    d.Results.EVKP = 135;
    for (int i = 0; i < 5; ++i)
        d.Empfehlungen.append(TModZeile{QStringLiteral("Außenwand"), QStringLiteral("Wärmedämmung 16 cm"), i % 2 == 0, 12, 0.08f, QString()});
    return d;
}

void BM_ResidentialCertificateIntoDocument(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe report(amEnergieausweis14, doc, QString(), QString(), outWP, 0);
    const TCertificatePageData d = SampleData();
    for (auto _ : state) {
        report.Doc.Clear();
        TCertificatePageData data = d;
        WriteCertificatePages(report, data);
    }
}
BENCHMARK(BM_ResidentialCertificateIntoDocument)->Unit(benchmark::kMillisecond);

// The certificate's report document written as RTF: the five pages' PNGs of 300 dpi (made on
// all cores) and their hexadecimal text.
void BM_ResidentialCertificateReportToRtf(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe report(amEnergieausweis14, doc, QString(), QString(), outWP, 0);
    const TCertificatePageData d = SampleData();
    qsizetype bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();  // fresh pages: a document's rasters are made once and kept
        report.Doc.Clear();
        TCertificatePageData data = d;
        WriteCertificatePages(report, data);
        state.ResumeTiming();
        bytes = WriteRtf(report.Doc).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["RTF_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ResidentialCertificateReportToRtf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the fonts
    InitDefaultAppPaths(QString());   // the repository's resource folder
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
