#include "certificate/pages/Energieausweis.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"

void WriteCertificatePages(TfrmAusgabe& report, TCertificatePageData& data, bool nonResidential)
{
    // Each page goes into the document as its vector recording; the back-ends make their
    // rasters of it when they write.
    TCertificateRun run;
    run.Page.ResPath = AppPaths().ResPath;
    run.Page.DeferRaster = true;
    run.Draft = report.bVA;
    run.BeforePage = [&report](const QString& name) {
        report.SetLabel(2, name);
        report.IncGauge(0);  // lets the window show the page's name
    };
    const int step = data.AushangpflichtNWG ? 1400 : 1960;
    run.AfterPage = [&report, step](TCertificatePage& page) {
        report.IncGauge(step);
        report.InsertMetafile(page.VectorPicture(), true, TfrmAusgabe::CMtoTWIPS(17), 0);
    };
    if (nonResidential && (data.LawVersion == 5 || data.LawVersion == 6))
        WriteCertificateNonResidential3(run, data);
    else if (nonResidential)
        WriteCertificateNonResidential2(run, data);
    else if (data.LawVersion == 5 || data.LawVersion == 6)
        WriteCertificateResidential3(run, data);
    else
        WriteCertificateResidential2(run, data);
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
