// The report commands of the project window.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "model/datenmodul.h"
#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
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
    TProjektDokument* doc = m_doc.get();
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    TWohnBausteinWriter wohngebaeude([doc, data] {
        TMemTable* bericht = doc->PTabellen ? &doc->PTabellen->CalcBerichtTabelle : nullptr;
        if (!data) {
            TBausteinKontext k;
            k.Bericht = bericht;
            k.PrjMode = doc->PrjMode;
            k.Modus = doc->Modus;
            k.EAWBedarf = doc->Optionen.EAWBedarf;
            return k;
        }
        return TBausteinKontext::Of(*data, bericht, doc->PrjMode, doc->Modus, doc->Optionen.EAWBedarf);
    });
    ausgabe.SetWriter(&wohngebaeude, nullptr);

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
