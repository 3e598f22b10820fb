#include "certificate/pages/Energieausweis.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/WorkerPool.h"
#include "report/Ausgabe.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

void WriteCertificatePages(TfrmAusgabe& report, TCertificatePageData& data, bool nonResidential)
{
    struct TRecorded {
        QPicture picture;
        int width, height;
        QByteArray png;
    };
    std::vector<TRecorded> pages;
    TCertificateRun run;
    run.Page.ResPath = AppPaths().ResPath;
    run.Page.DeferRaster = true;
    run.Draft = report.bVA;
    run.BeforePage = [&report](const QString& name) {
        report.SetLabel(2, name);
        report.IncGauge(0);  // lets the window show the page's name
    };
    run.AfterPage = [&pages](TCertificatePage& page) { pages.push_back({page.Picture, page.PageWidth(), page.PageHeight(), {}}); };
    if (nonResidential && (data.LawVersion == 5 || data.LawVersion == 6))
        WriteCertificateNonResidential3(run, data);
    else if (nonResidential)
        WriteCertificateNonResidential2(run, data);
    else if (data.LawVersion == 5 || data.LawVersion == 6)
        WriteCertificateResidential3(run, data);
    else
        WriteCertificateResidential2(run, data);

    // Drawing is quick; the pictures of 300 dpi take their time, so each page gets a core.
    std::atomic<std::size_t> next{0};
    std::mutex failure;
    std::exception_ptr error;
    const int dpi = run.Page.Dpi;
    RunOnWorkerPool(WorkerPoolHelpers(pages.size()), [&] {
        for (std::size_t i = next++; i < pages.size(); i = next++) {
            try {
                pages[i].png = TCertificatePage::RenderPagePng(pages[i].picture, pages[i].width, pages[i].height, dpi);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failure);
                if (!error)
                    error = std::current_exception();
            }
        }
    });
    if (error)
        std::rethrow_exception(error);
    const int step = data.AushangpflichtNWG ? 1400 : 1960;
    for (TRecorded& p : pages) {
        report.IncGauge(step);
        report.InsertMetafile(QStringLiteral("png"), true, TfrmAusgabe::CMtoTWIPS(17), 0, &p.png);
    }
}

void WriteCertificateIntoReport(TfrmAusgabe& report, int variant, const TMemTable* buildingTypes)
{
    TProjektDokument& doc = report.Projekt;
    const bool nonResidential = doc.PrjMode != prjWG;
    TCertificatePageData data = CertificatePageDataOf(doc, variant, CalcModernisierung(doc));
    if (nonResidential)
        FillNonResidentialPageData(doc, variant, buildingTypes, data);
    WriteCertificatePages(report, data, nonResidential);
    if (nonResidential) {
        // The vacancy surcharge of the heat has no climate factor, in the project's record too.
        for (std::size_t i = 1; i < TEVerbrauch::Anzahl; ++i)
            if (data.HeatConsumption.Etr[i] == QString::fromUtf8("Leerstandszuschlag Wärme"))
                doc.EVerbrauch.KlimaF[i] = data.HeatConsumption.KlimaF[i];
    }
}
