// The calculation-data exports of the project window: they hand the kernel buildings of the
// active variant, as its last calculation left them, to the writers of the exchange folder.

#include "project/ui/Projekt.h"

#include "calc/KernelLink.h"
#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"
#include "calc/Energietraeger.h"
#include "envelope/BuildUpTables.h"
#include "exchange/ELCAExport.h"
#include "exchange/KernelExport.h"
#include "exchange/KfWExport.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/UrlHandler.h"

#include <QApplication>
#include <QUrl>

namespace {

TKernelGebaeude* KernelGebaeude(TProjektDokument& doc)
{
    if (auto* pipeline = dynamic_cast<TCalcPipeline*>(doc.CalcNavigator()))
        if (auto* steps = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps()))
            return &steps->Gebaeude;
    return nullptr;
}

k18599::DIN18599Building* Of(const TKernelGebaeude::TBuildings& buildings, int v)
{
    return v >= 0 && v < int(buildings.size()) ? buildings[std::size_t(v)].get() : nullptr;
}

// The hourglass while the files are written; back also when writing fails.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

void ShowFailure(const std::exception& e)
{
    ShowError(QString::fromUtf8(e.what()));
}

}  // namespace

void TfrmProjekt::XMLExport(bool xvz)
{
    if (!m_doc)
        return;
    m_lastExport.clear();
    TProjektDokument& doc = *m_doc;
    QString fileName;
    if (!AskKernelExportFile(xvz, doc.MeinPath, fileName))
        return;
    const int v = doc.AktiveVariante;
    TKernelExportQuellen q;
    if (const TKernelGebaeude* g = KernelGebaeude(doc)) {
        q.Building = Of(g->m_Building, v);
        q.RefBuilding = Of(g->m_RefBuilding, v);
        q.BuildingLCA = Of(g->m_BuildingLCA, v);
    }
    q.GEGMode = doc.Optionen.GEGMode;
    q.QNG_LCA = doc.Optionen.QNG_LCA;
    q.MeinPath = doc.MeinPath;
    if (TKernelWrappers* kernel = m_main ? m_main->Kernel() : nullptr) {
        q.IO = kernel->m_IO.get();
        q.CreateOutputGG = kernel->m_CreateOutputGG.get();
    }
    if (xvz) {
        q.Xvz.UsedBaustoffe = doc.UsedBaustoffe;
        if (TData* catalogue = m_main ? m_main->Catalogue() : nullptr)
            q.Xvz.Materials = &catalogue->BSTLookup;
        if (v >= 0 && v < int(doc.PrjTabellen.size()) && doc.PrjTabellen[std::size_t(v)]) {
            TPrjTables2& t = *doc.PrjTabellen[std::size_t(v)];
            q.Xvz.Aufbauten = &t.CalcAufbauTabelle;
            q.Xvz.Flaechen = &t.CalcFlaechenTabelle;
            q.Xvz.Fenster = &t.CalcFensterTabelle;
            q.Xvz.FAufbauten = &t.CalcFAufbauTabelle;
        }
    }
    try {
        const TWaitCursor wait;
        m_lastExport = KernelXMLExport(q, xvz, fileName);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfrmProjekt::Supplement3ExportClick()
{
    if (!m_doc)
        return;
    m_lastExport.clear();
    TProjektDokument& doc = *m_doc;
    const int v = doc.AktiveVariante;
    TSupplement3Quellen q;
    if (const TKernelGebaeude* g = KernelGebaeude(doc))
        q.Building = Of(g->m_Building, v);
    if (v >= 0 && v < int(doc.PResultsData.size())) {
        q.Qf = doc.PResultsData[std::size_t(v)].Qe;
        q.An = doc.PResultsData[std::size_t(v)].An;
    }
    q.MeinPath = doc.MeinPath;
    try {
        const QString written = Supplement3Export(q);
        if (!written.isEmpty())
            m_lastExport << written;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfrmProjekt::KfWExport()
{
    if (!m_doc)
        return;
    m_lastExport.clear();
    TProjektDokument& doc = *m_doc;
    const int v = doc.AktiveVariante;
    if (v < 0 || v >= int(doc.PResultsData.size()))
        return;
    TKfWQuellen q;
    q.R = &doc.PResultsData[std::size_t(v)];
    q.M = &doc.PResultsData[0];
    q.IstStammdaten = v == 0;
    q.Wohngebaeude = doc.PrjMode == prjWG;
    q.Aenderung = doc.Optionen.Aenderung;
    q.QNG_LCA = doc.Optionen.QNG_LCA;
    q.GEGGebaeudeType = doc.Optionen.GEGGebaeudeType;
    q.GEGMode = doc.Optionen.GEGMode;
    const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    const auto text = [&](const TMemTable& t, const char* name) {
        const TField* f = t.FindField(QString::fromUtf8(name));
        return f ? f->AsString() : QString();
    };
    const auto number = [&](const TMemTable& t, const char* name) {
        const TField* f = t.FindField(QString::fromUtf8(name));
        return f ? int(f->AsInteger()) : 0;
    };
    q.Modus = number(projekt, "Modus");
    q.QNGModus = number(doc.PTabellen->ProjektTabelle2, "QNGModus");
    q.BHAnrede = text(projekt, "BHAnrede");
    q.BHVorname = text(projekt, "BHVorname");
    q.BHName = text(projekt, "BHName");
    q.Strasse = text(projekt, "Straße");
    q.PLZ = text(projekt, "PLZ");
    q.Ort = text(projekt, "Ort");
    q.AnzWE = text(projekt, "AnzWE");
    if (v < int(doc.PrjTabellen.size()) && doc.PrjTabellen[std::size_t(v)]) {
        const TMemTable& zonen = doc.PrjTabellen[std::size_t(v)]->CalcZonenTabelle;
        if (zonen.Active())
            for (const TRowRef& row : zonen.Rows()) {
                const auto value = [&](const char* name) { return row.Value(QString::fromLatin1(name)).toInt(); };
                q.Zonen.push_back({value("StaticSystem"), value("VentilationType"), value("CWMode"), value("WBZuschlag")});
            }
    }
    try {
        const QString written = ::KfWExport(q, doc.MeinPath, [](const QString& address) {
            OpenUrl(QUrl(address));
        });
        if (!written.isEmpty())
            m_lastExport << written;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TfrmProjekt::eLCAExport()
{
    if (!m_doc)
        return;
    m_lastExport.clear();
    TProjektDokument& doc = *m_doc;
    const int v = doc.AktiveVariante;
    if (v < 0 || v >= int(doc.PResultsData.size()))
        return;
    TELCAQuellen q;
    const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    const auto text = [&](const char* name) {
        const TField* f = projekt.Active() && !projekt.IsEmpty() ? projekt.FindField(QString::fromUtf8(name)) : nullptr;
        return f ? f->AsString() : QString();
    };
    const auto number = [&](const char* name) {
        const TField* f = projekt.Active() && !projekt.IsEmpty() ? projekt.FindField(QString::fromUtf8(name)) : nullptr;
        return f ? f->AsFloat() : 0.0;
    };
    q.Projektbezeichnung = text("Projektbezeichnung");
    q.Gebaeudeteil = text("Gebaeudeteil");
    q.ProjektNr = text("ID");
    q.Strasse = text("Straße");
    q.PLZ = text("PLZ");
    q.Ort = text("Ort");
    q.BGF = number("BGF");
    q.NF = number("NF");
    q.An = doc.PResultsData[std::size_t(v)].An;
    q.Wohngebaeude = doc.PrjMode == prjWG;
    q.Nichtwohngebaeude = doc.PrjMode == prjNWG;
    // The variant's district-heat shares, read without moving the variant list.
    const TMemTable& varianten = doc.PTabellen->VariantenLookup;
    if (varianten.Active())
        for (const TRowRef& row : varianten.Rows(rsAllRows)) {
            if (row.Value(QStringLiteral("Nr")).toInt() != v)
                continue;
            for (int j = 0; j < 4; ++j) {
                q.FWAnteil[std::size_t(j)] = row.Value(QStringLiteral("LCAFWFraction%1").arg(j + 6)).toDouble();
                const QVariant nr = row.Value(QStringLiteral("LCAFW%1").arg(j + 6));
                if (!nr.isNull())
                    q.FWDatensatz[std::size_t(j)] = nr.toInt();
            }
            break;
        }
    if (v < int(doc.PrjTabellen.size()) && doc.PrjTabellen[std::size_t(v)]) {
        TPrjTables2& t = *doc.PrjTabellen[std::size_t(v)];
        if (t.CalcZonenTabelle.Active() && !t.CalcZonenTabelle.IsEmpty())
            if (const TField* cw = t.CalcZonenTabelle.FindField(QStringLiteral("CWMode")))
                q.CWMode = int(cw->AsInteger());
        q.Aufbauten = &t.CalcAufbauTabelle;
        q.Flaechen = &t.CalcFlaechenTabelle;
        q.FAufbauten = &t.CalcFAufbauTabelle;
        q.Fenster = &t.CalcFensterTabelle;
        q.FPositionen = &t.QNGFPositions;
        q.Positionen = &t.CalcQNGPositions;
    }
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    std::unique_ptr<TCatalogueMaterials> materials;
    if (catalogue) {
        q.BauteilTypen = &catalogue->BauteilTypTabelle;
        q.QNGMaterialien = &catalogue->QNGMaterialTabelle;
        q.Energietraeger = &catalogue->QNGETRTabelle;
        materials = std::make_unique<TCatalogueMaterials>(catalogue->BSTLookup.HasStore() ? &catalogue->BSTLookup : nullptr);
        q.Materialien = materials.get();
    }
    // The final energies of the last calculation; a variant not calculated yet has none.
    if (TKernelGebaeude* g = KernelGebaeude(doc))
        if (k18599::DIN18599Building* building = Of(g->m_Building, v); building && (q.Wohngebaeude || q.Nichtwohngebaeude)) {
            const TKernelGebaeudeErzeugerSuche suche(*g);
            q.Endenergie = ELCAEndenergien(*building, q.Wohngebaeude, [&](const QString& id) {
                return GetIndexOfETR(id, v, doc, &suche);
            });
        }
    try {
        const QString written = ::ELCAExport(q, doc.MeinPath);
        if (!written.isEmpty())
            m_lastExport << written;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}
