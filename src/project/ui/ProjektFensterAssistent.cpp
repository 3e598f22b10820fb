// The project window's window assistants: equal windows from a window shape, and a window
// build-up from the dimensions of a framed window.

#include "envelope/FensterAssistent.h"
#include "envelope/FensterAssistent2.h"
#include "envelope/ui/FensterAssistentDialog.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ui/LexSuch.h"
#include "project/ui/Projekt.h"

#include <QLabel>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The table controls and the calculation stay off while an assistant writes; afterwards the
// active variant is calculated again.
class TAssistentLauf {
public:
    explicit TAssistentLauf(TProjektDokument& doc) : m_doc(doc)
    {
        doc.PostAllTables();
        doc.DisableTableControls();
        doc.NoCalcFlag = true;
    }
    ~TAssistentLauf()
    {
        m_doc.EnableTableControls();
        m_doc.NoCalcFlag = false;
        try {
            m_doc.CalcProjekt_Navigator(m_doc.AktiveVariante, calcAll, true, calcLCAFenestrations);
        } catch (const EBaseException& e) {
            ShowError(e.Message());
        }
    }
    TAssistentLauf(const TAssistentLauf&) = delete;
    TAssistentLauf& operator=(const TAssistentLauf&) = delete;

private:
    TProjektDokument& m_doc;
};

}  // namespace

bool TfrmProjekt::assistantAllowed()
{
    if (!m_doc || !activeSet())
        return false;
    if (m_doc->AktiveVariante != 0 || m_doc->VariantenListe.size() > 1) {
        ShowError(S("Es existieren Varianten in diesem Projekt.\r\nDer Assistent kann deshalb nicht mehr angewendet "
                    "werden."));
        return false;
    }
    return true;
}

bool TfrmProjekt::searchWindowCatalogue(TFaVerglasung& v)
{
    TData* catalogue = windowCatalogue();
    if (!catalogue)
        return false;
    TfrmLexSuch search(this);
    search.LexikonTabelle = &catalogue->FenstDBTabelle;
    search.LexikonFeld = S("Fenster");
    search.EintragLabel->setText(S("Fenster:"));
    if (search.exec() != QDialog::Accepted)
        return false;
    const TMemTable& db = catalogue->FenstDBTabelle;
    const auto value = [&db](const char* name) {
        const TField* f = db.FindField(S(name));
        return f && !f->IsNull() ? float(f->AsFloat()) : 0.0f;
    };
    v.Ug = value("Ug");
    v.Uf = value("Uf");
    v.Up = value("Up");
    v.g = value("g");
    v.tD65 = value("tD65");
    v.dU = value("dU");
    v.Psig = value("Psig");
    v.Psip = value("Psip");
    v.name = db.FieldByName(S("Fenster")).AsString();
    return true;
}

void TfrmProjekt::btnFensterAssClick()
{
    if (!assistantAllowed())
        return;
    TPrjTables2& set = *activeSet();
    TAssistentLauf lauf(*m_doc);
    CallFensterAssi(set.FensterTabelle, set.CalcFlaechenTabelle, set.CalcFAufbauTabelle);
}

void TfrmProjekt::CallFensterAssi(TMemTable& fenster, TMemTable& flaechen, TMemTable& aufbau)
{
    if (flaechen.IsEmpty()) {
        ShowError(S("Der Fenster-Assistent kann erst verwendet werden, wenn mindestens ein Bauteil angelegt wurde."));
        return;
    }
    TMemTable ftyp(QStringLiteral("FTypTable"));
    try {
        LoadFTypTable(ftyp, FTypDateiPfad());
    } catch (const EBaseException& e) {
        ShowError(e.Message());
        return;
    }
    TFaDaten daten;
    {
        TfrmFensterAssistent dialog(this, ftyp, flaechen, aufbau, fenster);
        dialog.DatenbankSuchen = [this](TFaVerglasung& v) { return searchWindowCatalogue(v); };
        if (dialog.exec() != QDialog::Accepted)
            return;
        daten = dialog.Daten();
    }
    TryDataAction([&] { FensterAssiEinfuegen(*m_doc, fenster, flaechen, aufbau, daten); });
}

void TfrmProjekt::btnFAufbauAssistentClick()
{
    if (!assistantAllowed())
        return;
    TPrjTables2& set = *activeSet();
    int id = 0;
    {
        TAssistentLauf lauf(*m_doc);
        id = CallFensterAssi2(set.CalcFAufbauTabelle, 0);
    }
    if (id > 0)
        TProjektDokument::LocateByID(id, set.FAufbauTabelle);
}

int TfrmProjekt::CallFensterAssi2(TMemTable& aufbau, int mode)
{
    if (!m_doc)
        return 0;
    QString name = S("Fensteraufbau");
    TFa2Masse masse;
    TFa2Werte werte;
    if (mode == 1)
        Fa2Lesen(aufbau, name, masse, werte);
    {
        TfrmFensterAssistent2 dialog(this);
        dialog.DatenbankSuchen = [this](TFaVerglasung& v) { return searchWindowCatalogue(v); };
        if (mode == 1)
            dialog.Start(name, masse, werte);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        name = dialog.Name();
        masse = dialog.Masse();
        werte = dialog.Werte();
    }
    if (mode == 1 && AskYesNo(S("Sollen die Daten des Fensteraufbaus durch die Daten des Assistenten überschrieben "
                                "werden?"),
                              S("Bestätigung")) != mrYes)
        return 0;
    int id = 0;
    TryDataAction([&] { id = Fa2Schreiben(*m_doc, aufbau, mode, name, masse, werte); });
    return id;
}
