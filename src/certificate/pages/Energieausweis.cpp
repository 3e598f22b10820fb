#include "certificate/pages/Energieausweis.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"

void WriteCertificateIntoReport(TfrmAusgabe& report, int variant)
{
    TProjektDokument& doc = report.Projekt;
    if (doc.PrjMode == prjNWG) {
        MOut(QString::fromUtf8("Das Formular des Energieausweises für Nichtwohngebäude ist in dieser Ausgabe noch nicht verfügbar."),
             moWarning);
        return;
    }
    TCertificatePageData data = CertificatePageDataOf(doc, variant, CalcModernisierung(doc));
    TCertificateRun run;
    run.Page.ResPath = AppPaths().ResPath;
    run.Draft = report.bVA;
    run.BeforePage = [&report](const QString& name) {
        report.SetLabel(2, name);
        report.IncGauge(0);  // lets the window show the page's name
    };
    const int step = data.AushangpflichtNWG ? 1400 : 1960;
    run.AfterPage = [&report, step](TCertificatePage& page) {
        report.IncGauge(step);
        report.InsertMetafile(QStringLiteral("png"), true, TfrmAusgabe::CMtoTWIPS(17), 0, &page.ReportGraphicStream);
    };
    if (data.LawVersion == 5 || data.LawVersion == 6)
        WriteCertificateResidential3(run, data);
    else
        WriteCertificateResidential2(run, data);
}
