// The report commands of the project window.

#include "project/ui/Projekt.h"

#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "project/ProjektSeiten.h"
#include "results/ui/BuildingDetails.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "report/Ausgabe.h"
#include "report/ui/AusgabeFortschritt.h"

#include <QApplication>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

} // namespace

void TfrmProjekt::AuswBerichtClick()
{
    if (!m_doc)
        return;
    m_doc->PostAllTables();
    const int v = m_doc->AktiveVariante;
    bool any = false;
    for (const TRowRef& row : m_doc->PTabellen->CalcBerichtTabelle.Rows(rsAllRows))
        any = any || row.Value(QStringLiteral("VarFilter")).toInt() == v;
    if (!any) {
        ShowError(S("Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."));
        return;
    }
    CreateAusgabe(S("Trivelmoranda Ausgabe von "), amBericht, QString(), v, false);
}

void TfrmProjekt::AuswDetailClick()
{
    if (!m_doc)
        return;
    const int v = m_doc->AktiveVariante;
    ICalcNavigator* calc = m_doc->CalcNavigator();
    const std::shared_ptr<k18599::DIN18599Building> building = calc ? calc->KernelBuilding(v, false) : nullptr;
    // Only a calculated variant has monthly results.
    if (!building || !(building->GetPrimaryEnergyResults().Total() > 0.001f)) {
        ShowHint(S("Die Detailergebnisse stehen erst nach der Berechnung der Variante zur Verfügung."));
        return;
    }
    const std::shared_ptr<k18599::DIN18599Building> ref = calc->KernelBuilding(v, true);
    const bool nwg = m_doc->PrjMode == prjNWG;
    TPrjTables2* set = activeSet();
    if (m_currentPage == pgZonen && set && set->ZonenTabelle.RecordCount() > 0) {
        TMemTable& zonen = set->ZonenTabelle;
        const int id = zonen.FieldByName(S("ID")).AsInteger();
        // A zone added or renamed since the calculation has no kernel zone yet.
        if (!DetailZone(*building, id)) {
            ShowHint(S("Die Zone wurde noch nicht berechnet."));
            return;
        }
        TfrmZoneDetails window(this, building, ref, nwg, id, zonen.FieldByName(S("Bezeichnung")).AsString());
        window.exec();
        return;
    }
    TfrmBuildingDetails window(this, building, ref, nwg);
    window.exec();
}

void TfrmProjekt::CreateAusgabe(const QString& fname, TAusgabeModus modus, const QString& baustein, int variante, bool bVA)
{
    if (!m_doc)
        return;
    if (variante == -1)
        variante = m_doc->AktiveVariante;
    m_doc->PostAllTables();
    TOutputMode mode = outWP;
    const int processor = Settings().Integer(eixOutputProcessor);
    if (modus == amBericht && processor == 1)
        mode = outOO;
    else if (modus == amBericht && processor == 2)
        mode = outMS;

    TfrmAusgabeFortschritt window(this);
    TfrmAusgabe ausgabe(modus, *m_doc, baustein, fname, mode, variante);
    ausgabe.bVA = bVA;
    ausgabe.SetFortschritt(&window);
    TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
    if (m_main && !m_main->ReportLayout(false).isEmpty())
        orte.LayoutWP = m_main->ReportLayout(false);
    if (m_main && !m_main->ReportLayout(true).isEmpty())
        orte.LayoutOO = m_main->ReportLayout(true);
    ausgabe.SetOrte(orte);
    // The residential blocks open with their heading until the block frame writes them.
    const std::unique_ptr<IBausteinWriter> wohngebaeude = MakeWohngebaeudeNaht();
    ausgabe.SetWriter(wohngebaeude.get(), nullptr);

    m_doc->DisableTableControls();
    AusgabeTerminated = false;
    window.show();
    try {
        window.SetLabel(1, S("Varianten werden berechnet..."));
        if (modus == amBericht || modus == amVorschau) {
            for (const QString& name : m_doc->VariantenListe) {
                int nr = 0;
                try {
                    nr = VNrOf(*m_doc, name);
                } catch (const EBaseException&) {
                    continue;
                }
                if (nr < 0 || nr >= VariantCount || !m_doc->VarIsDirty[std::size_t(nr)])
                    continue;
                window.SetLabel(2, name);
                window.ProcessEvents();
                try {
                    m_doc->CalcProjekt_Navigator(nr, calcAll, true, calcLCAAll);
                } catch (const std::exception&) {
                    // The report then shows the variant's last results.
                }
            }
        }
        window.SetLabel(2, QString());
        window.SetLabel(1, S("Ausgabe wird vorbereitet..."));
        AusgabeTerminated = !ausgabe.Initial();
    } catch (const EAbort&) {
        AusgabeTerminated = true;
    } catch (const std::exception& e) {
        AusgabeTerminated = true;
        MOut(QString::fromUtf8(e.what()), moError);
    }
    m_doc->EnableTableControls();
    window.close();
    if (AusgabeTerminated)
        return;
    m_lastAusgabe = ausgabe.OutputFile();
    MOut(S("Der Bericht wurde als \"%1\" gespeichert.").arg(m_lastAusgabe), moHint);
}
