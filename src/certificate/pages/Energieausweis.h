#pragma once
// The certificate forms drawn by the program: each builder draws its pages one after the other
// into the page context and hands every closed page on. The report's certificate mode puts the
// pages into its document; tests collect them.

#include "certificate/pages/SeitenKontext.h"
#include "certificate/pages/Seitendaten.h"

#include <functional>

class TfrmAusgabe;
class TMemTable;

struct TCertificateRun {
    TCertificatePage Page;
    bool Draft = false;  // "VORABZUG" on every page, no registration number
    // Before each page, with its name ("Energieausweis WG Seite 1" …).
    std::function<void(const QString& pageName)> BeforePage;
    // After each closed page (Page.Picture holds it; its PNG is in Page.ReportGraphicStream
    // unless Page.DeferRaster is set).
    std::function<void(TCertificatePage& page)> AfterPage;
};

// The residential form of the law versions before GEG 2024 (form dates "08.08.2020" and
// "28.07.2022"): five pages.
void WriteCertificateResidential2(TCertificateRun& run, TCertificatePageData& data);
// The residential form dated "16.10.2023" (GEG 2024 and GModG 2026): five pages and, when
// needed, the annex on renewable energy.
void WriteCertificateResidential3(TCertificateRun& run, TCertificatePageData& data);

// The non-residential form dated "16.10.2023" (GEG 2024 and GModG 2026): five pages, the annex
// when a table overflows, and the notice pages of a building that must display its certificate.
void WriteCertificateNonResidential3(TCertificateRun& run, TCertificatePageData& data);

// The web address where the comparison values of non-residential buildings are published
// (footnote of the consumption pages).
extern const char* const ComparisonValuesAddress;

// The non-residential form of the law versions before GEG 2024 (form dates "08.08.2020" and
// "28.07.2022"): five pages, the annex when carriers or zones overflow, the notice pages.
void WriteCertificateNonResidential2(TCertificateRun& run, TCertificatePageData& data);
// The top value of the notice's bar chart for the largest of its per-area sums.
int ChartTop(double largestSum);

// The form of the data's law version into the report: drawn page by page, each page inserted
// as its vector picture 17 cm wide, with the progress advanced per page.
void WriteCertificatePages(TfrmAusgabe& report, TCertificatePageData& data, bool nonResidential = false);
// The report's certificate mode: the form of the project's kind and law version for the
// variant, each page 17 cm wide into the report document, the progress advanced per page.
// buildingTypes: the building-type table of non-residential buildings (usage categories).
void WriteCertificateIntoReport(TfrmAusgabe& report, int variant, const TMemTable* buildingTypes = nullptr);
