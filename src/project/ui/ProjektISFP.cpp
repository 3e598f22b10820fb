// The renovation roadmap from the project window: its two forms (the project form in the master
// data, the form of the measure step in a variant) and "iSFP erzeugen".

#include "calc/RechenSchritte.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/Projekt.h"
#include "roadmap/isfp/ISFPExport.h"
#include "roadmap/ui/iSFPAusgabe.h"
#include "roadmap/ui/iSFPStamm.h"
#include "roadmap/ui/iSFPVar.h"
#include <algorithm>

namespace {

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

}  // namespace

void TfrmProjekt::tbiSFPClick()
{
    if (!m_doc || CloseFlag)
        return;
    TProjektDokument& doc = *m_doc;
    TPrjTables& pt = *doc.PTabellen;
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    TISFPUmgebung umgebung;
    umgebung.DBPath = AppPaths().DBPath;
    umgebung.TxtPath = AppPaths().TxtPath;
    if (catalogue) {
        umgebung.Bausteine = catalogue->BausteinTabelle.Active() ? &catalogue->BausteinTabelle : nullptr;
        umgebung.Prinzipskizzen = catalogue->PrinzipskizzenTabelle.Active() ? &catalogue->PrinzipskizzenTabelle : nullptr;
    }
    TMemTable& varianten = pt.VariantenTabelle;
    const int variante = std::max(0, doc.AktiveVariante);
    // The variant table stands on the row of the variant the form edits.
    auto locate = [&] {
        if (varianten.Active() && varianten.FieldByName(QStringLiteral("Nr")).AsInteger() != variante)
            varianten.Locate(QStringLiteral("Nr"), variante);
    };
    auto postVarianten = [&] {
        if (!Editing(varianten))
            return;
        if (varianten.Modified())
            doc.SetModified(true);
        varianten.Post();
    };

    if (doc.AktiveVariante <= 0) {
        TfrmiSFPStamm dialog(umgebung, doc.VariantenListe, this);
        doc.PostAllTables();
        locate();
        dialog.ProjektDataSource->SetDataSet(&pt.ProjektTabelle);
        dialog.Projekt2DataSource->SetDataSet(&pt.ProjektTabelle2);
        dialog.VariantenDataSource->SetDataSet(&varianten);
        for (TMemTable* t : {&pt.ProjektTabelle, &pt.ProjektTabelle2, &varianten})
            TProjektDokument::KbmEdit(*t);
        dialog.SetModified = [&doc] { doc.SetModified(true); };
        const int result = dialog.exec();
        dialog.ProjektDataSource->SetDataSet(nullptr);
        dialog.Projekt2DataSource->SetDataSet(nullptr);
        dialog.VariantenDataSource->SetDataSet(nullptr);
        if (result != QDialog::Accepted) {
            for (TMemTable* t : {&pt.ProjektTabelle, &pt.ProjektTabelle2, &varianten})
                t->Cancel();
            return;
        }
        const bool changed = pt.ProjektTabelle.Modified() || pt.ProjektTabelle2.Modified() || varianten.Modified();
        {
            const TProjektDokument::TUndoStep step(doc);
            doc.PostAllTables();
            postVarianten();
        }
        if (changed)
            doc.PushUndoSnapshot(QStringLiteral("Daten und Texte iSFP geändert"));
        return;
    }

    TfrmiSFPVar dialog(umgebung, this);
    postVarianten();
    locate();
    dialog.DataSource->SetDataSet(&varianten);
    TProjektDokument::KbmEdit(varianten);
    dialog.SetModified = [&doc] { doc.SetModified(true); };
    const int result = dialog.exec();
    dialog.DataSource->SetDataSet(nullptr);
    if (result != QDialog::Accepted) {
        varianten.Cancel();
        return;
    }
    const bool changed = varianten.Modified();
    {
        const TProjektDokument::TUndoStep step(doc);
        postVarianten();
    }
    if (changed)
        doc.PushUndoSnapshot(QStringLiteral("Variante: iSFP-Daten geändert"));
    doc.CalcProjekt_Navigator(doc.AktiveVariante, calcAll, false, calcLCANone);
}

void TfrmProjekt::iSFPExport()
{
    if (!m_doc || CloseFlag)
        return;
    m_lastISFP.clear();
    TProjektDokument& doc = *m_doc;
    doc.PostAllTables();
    if (const QString hindernis = ISFPExportHindernis(doc); !hindernis.isEmpty()) {
        ShowError(hindernis);
        return;
    }
    // The active variants changed since their last calculation; a failure ends the command.
    try {
        CalcActiveVariants(doc, true, true, true, true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    TISFPLauf lauf;
    lauf.Schreiben.Dokument = &doc;
    if (TData* catalogue = m_main ? m_main->Catalogue() : nullptr) {
        lauf.Schreiben.BauteilTypen = catalogue->BauteilTypTabelle.Active() ? &catalogue->BauteilTypTabelle : nullptr;
        lauf.Schreiben.Prinzipskizzen =
            catalogue->PrinzipskizzenTabelle.Active() ? &catalogue->PrinzipskizzenTabelle : nullptr;
    }
    bool korrigiert = false;
    lauf.Schreiben.VorKorrektur = [&korrigiert] { korrigiert = true; };
    lauf.Ordner = IncludeTrailingSlash(AppPaths().TempDir);
    lauf.Debug = Settings().SwitchDebug();
    lauf.Auswahl = [this] {
        TfrmiSFP dialog(this);
        return dialog.exec();
    };
    try {
        // The corrections of the efficiency levels are one step the user can take back.
        {
            const TProjektDokument::TUndoStep step(doc);
            m_lastISFP = RunISFPWriter(lauf);
        }
        if (korrigiert) {
            doc.SetModified(true);
            doc.PushUndoSnapshot(QStringLiteral("iSFP: Effizienzhaus-Niveau korrigiert"));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (korrigiert) {
            doc.SetModified(true);
            doc.PushUndoSnapshot(QStringLiteral("iSFP: Effizienzhaus-Niveau korrigiert"));
        }
        ShowError(QString::fromUtf8(e.what()));
    }
}
