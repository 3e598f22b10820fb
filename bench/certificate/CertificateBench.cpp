// Goal: the five pages of a residential certificate (form edition 3) drawn and put into the
// report's document model in under 80 ms.

#include "certificate/pages/Energieausweis.h"
#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_ResidentialCertificateIntoDocument(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe report(amEnergieausweis14, doc, QString(), QString(), outWP, 0);
    TCertificatePageData d;  // invented test values
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = d.EAWVerbrauch = true;
    d.Results.An = 180;
    d.Results.Qe = 180 * 140.0f;
    d.Results.Qp = 180 * 160.0f;
    d.Results.EVK = 120;
    d.Results.EVKP = 135;
    for (int i = 0; i < 5; ++i)
        d.Empfehlungen.append(TModZeile{QStringLiteral("Außenwand"), QStringLiteral("Wärmedämmung 16 cm"), i % 2 == 0, 12, 0.08f, QString()});
    for (auto _ : state) {
        report.Doc.Clear();
        TCertificatePageData data = d;
        WriteCertificatePages(report, data);
    }
}
BENCHMARK(BM_ResidentialCertificateIntoDocument)->Unit(benchmark::kMillisecond);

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
