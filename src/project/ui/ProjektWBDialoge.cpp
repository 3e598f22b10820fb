// The project window's transfers between its thermal bridges and the thermal-bridge catalogue.

#include "envelope/Waermebruecken.h"
#include "envelope/ui/WBDB.h"
#include "exchange/Ostravindel.h"
#include "exchange/ui/Ostravin.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/Projekt.h"

#include <QApplication>
#include <QFile>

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

void TfrmProjekt::cxdbeditPsiPropertiesButtonClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || eawLocked())
        return;
    TMemTable& wb = set->WbrueckenTabelle;
    const bool editing = wb.State() == dsEdit || wb.State() == dsInsert;
    if (!editing && wb.IsEmpty()) {
        ShowError(S("Es ist keine Wärmebrücke ausgewählt."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmOstravin window(this);
    QApplication::restoreOverrideCursor();
    if (window.CloseFlag) {
        ShowError(WBServerNichtInstalliertText());
        return;
    }
    // The working files carry this bridge's calculation only: none of another bridge is taken.
    QFile::remove(window.PngFile());
    const TField& data = wb.FieldByName(S("WBData"));
    if (data.IsNull()) {
        QFile::remove(window.WbcFile());
    } else {
        QFile file(window.WbcFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data.AsBytes()) != data.AsBytes().size()) {
            ShowError(S("Die Wärmebrückenberechnung konnte nicht nach %1 geschrieben werden.").arg(window.WbcFile()));
            return;
        }
    }
    MOut(S("Ostravindel: Fenster zeigen"), moDebug);
    const int result = window.exec();
    MOut(S("Ostravindel: Ergebnis %1").arg(result), moDebug);
    if (result == QDialog::Accepted) {
        // Psi comes from the calculation: the question about dropping the calculation stays away.
        TDetachedChange quiet(wb.FieldByName(S("WBVFaktor")));
        TryDataAction([&] {
            TProjektDokument::KbmEdit(wb);
            QFile wbc(window.WbcFile());
            if (wbc.open(QIODevice::ReadOnly))
                wb.FieldByName(S("WBData")).SetAsBytes(wbc.readAll());
            wb.FieldByName(S("WBVFaktor")).SetAsFloat(window.fPsi);
            wb.FieldByName(S("Psi2")).SetAsFloat(window.fPsi);
            wb.FieldByName(S("Typ1")).SetAsString(window.sName);
            wb.FieldByName(S("Beschreibung")).SetAsString(window.sDesc);
            wb.FieldByName(S("WBDataUsed")).SetAsBoolean(true);
            QFile png(window.PngFile());
            if (png.exists() && png.open(QIODevice::ReadOnly)) {
                wb.FieldByName(S("Bild")).SetAsBytes(png.readAll());
                png.close();
                png.remove();
            }
        });
    } else if (result == TfrmOstravin::ResultGeloescht) {
        // The row goes into edit state first: a browsing row cannot take the change.
        TryDataAction([&] {
            TProjektDokument::KbmEdit(wb);
            wb.FieldByName(S("WBData")).Clear();
            wb.FieldByName(S("WBDataUsed")).SetAsBoolean(false);
        });
    }
}
