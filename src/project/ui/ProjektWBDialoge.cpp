// The project window's transfers between its thermal bridges and the thermal-bridge catalogue.

#include "envelope/Waermebruecken.h"
#include "envelope/ui/WBDB.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/Projekt.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void TfrmProjekt::btnHoleWerteWBClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set)
        return;
    TMemTable& wb = set->WbrueckenTabelle;
    const bool editing = wb.State() == dsEdit || wb.State() == dsInsert;
    if (!editing && wb.IsEmpty()) {
        ShowError(S("Es ist keine Wärmebrücke ausgewählt."));
        return;
    }
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    if (!catalogue || !catalogue->WBTabelle.Active()) {
        ShowError(S("Die Wärmebrücken-Datenbank ist nicht geladen."));
        return;
    }
    if (!WBUeberschreibenErlaubt(wb))
        return;
    TfrmWBDB dialog(this, *catalogue, TfrmWBDB::mdAuswahl);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const float psi = dialog.TakeValue;
    TryDataAction([&] { WBHolen(wb, catalogue->WBTabelle, psi); });
    if (QWidget* count = findChild<QWidget*>(S("dbedtAnzahl")))
        count->setFocus();
}

void TfrmProjekt::btnWBKopieDatenbankClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set)
        return;
    TMemTable& wb = set->WbrueckenTabelle;
    const bool editing = wb.State() == dsEdit || wb.State() == dsInsert;
    if (!editing && wb.IsEmpty()) {
        ShowError(S("Es ist keine Wärmebrücke ausgewählt."));
        return;
    }
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    if (!catalogue || !catalogue->WBTabelle.Active()) {
        ShowError(S("Die Wärmebrücken-Datenbank ist nicht geladen."));
        return;
    }
    TryDataAction([&] { WBAblegen(wb, catalogue->WBTabelle); });
}
