// The project window's entry points of the window build-up page and the window page: the Uw and
// g_tot dialogs and the transfers with the window catalogue.

#include "envelope/Fenster.h"
#include "envelope/ui/Gtot.h"
#include "envelope/ui/UFenster.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ui/LexSuch.h"
#include "project/ui/Projekt.h"
#include "roadmap/ui/LCAFenster.h"

#include <QLabel>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

bool TfrmProjekt::eawLocked() const
{
    const TField* locked = m_doc ? m_doc->PTabellen->ProjektTabelle.FindField(S("EAWLocked")) : nullptr;
    return locked && locked->AsBoolean();
}

const TMemTable* TfrmProjekt::qngMaterials() const
{
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    return catalogue ? &catalogue->QNGMaterialTabelle : nullptr;
}

void TfrmProjekt::cxDBButtonEditStandardUwPropertiesButtonClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || eawLocked() || set->FAufbauTabelle.IsEmpty())
        return;
    TMemTable& b = set->FAufbauTabelle;
    // The dialog's own Uw asks nothing; the handler of the table rules comes back on every exit.
    TDetachedChange quiet(b.FieldByName(S("Uw")));
    if (!TryDataAction([&b] { TProjektDokument::KbmEdit(b); }))
        return;
    {
        TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
        TfrmUFenster dialog(this, b, catalogue ? &catalogue->QNGMaterialTabelle : nullptr);
        frmUFenster = &dialog;
        dialog.CallSpreadsheet = [this](int tag) { return windowFormSheet(tag); };
        dialog.RunAssistent = [this](TMemTable& aufbau) { CallFensterAssi2(aufbau, 1); };
        dialog.DBChange();
        dialog.exec();
        frmUFenster = nullptr;
    }
    TryDataAction([this, set, &b] { TFensterRechnung(*m_doc, qngMaterials()).RegenerateLCAPositions(*set, b); });
}

void TfrmProjekt::cxDBButtonUwPropertiesButtonClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || eawLocked() || set->FensterTabelle.IsEmpty())
        return;
    TMemTable& f = set->FensterTabelle;
    const auto positive = [&f](const char* name) {
        const TField* field = f.FindField(S(name));
        return field && !field->IsNull() && field->AsFloat() > 0;
    };
    if (!positive("Flaeche") || !positive("Rahmenanteil")) {
        ShowError(S("Bitte zuerst die Fensterfläche und den Rahmenanteil eintragen!"));
        return;
    }
    TDetachedChange quietUw(f.FieldByName(S("Uw")));
    TDetachedChange quietRA(f.FieldByName(S("Rahmenanteil")));
    if (!TryDataAction([&f] { TProjektDokument::KbmEdit(f); }))
        return;
    // The calculation twin, so the grid of the build-ups keeps its row.
    TfrmUFenster2 dialog(this, f, set->CalcFAufbauTabelle);
    frmUFenster2 = &dialog;
    dialog.CallSpreadsheet = [this](int tag) { return windowFormSheet(tag); };
    dialog.DBChange();
    dialog.exec();
    frmUFenster2 = nullptr;
}

void TfrmProjekt::btnGtotClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || set->FAufbauTabelle.IsEmpty() || eawLocked())
        return;
    TMemTable& aufbau = set->FAufbauTabelle;
    TryDataAction([&] {
        TProjektDokument::KbmEdit(aufbau);
        // The dialog writes g_tot itself; the change handler would compute it once more.
        TDetachedChange quiet(aufbau.FieldByName(QStringLiteral("gtot")));
        Tfrmgtot dialog(this, aufbau);
        dialog.exec();
    });
}

// The catalogue module with its window catalogue loaded; says so and gives nothing otherwise.
TData* TfrmProjekt::windowCatalogue()
{
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    if (!catalogue || !catalogue->FenstDBTabelle.Active()) {
        ShowError(S("Die Fenster-Datenbank ist nicht geladen."));
        return nullptr;
    }
    return catalogue;
}

void TfrmProjekt::btnFAufbauAblegenClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || set->FAufbauTabelle.IsEmpty())
        return;
    TData* catalogue = windowCatalogue();
    if (!catalogue)
        return;
    TryDataAction([&] {
        TFensterRechnung(*m_doc, qngMaterials())
            .FAufbauAblegen(*set, set->FAufbauTabelle, catalogue->FenstDBTabelle, catalogue->FensterQNGTabelle);
    });
}

void TfrmProjekt::btnFAufbauDBHolenClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || set->FAufbauTabelle.IsEmpty())
        return;
    TData* catalogue = windowCatalogue();
    if (!catalogue)
        return;
    TfrmLexSuch search(this);
    search.LexikonTabelle = &catalogue->FenstDBTabelle;
    search.LexikonFeld = S("Fenster");
    search.EintragLabel->setText(S("Fensteraufbau:"));
    if (search.exec() != QDialog::Accepted)
        return;
    bool positions = false;
    TryDataAction([&] {
        positions = TFensterRechnung(*m_doc, qngMaterials())
                        .FAufbauHolen(*set, set->FAufbauTabelle, catalogue->FenstDBTabelle, catalogue->FensterQNGTabelle);
    });
    if (positions)
        m_afterPostFenster.SetLCAFensterButtonHasPositions(true);
}

void TfrmProjekt::btnLCAFensterClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set)
        return;
    TMemTable& b = set->FAufbauTabelle;
    const bool editing = b.State() == dsEdit || b.State() == dsInsert;
    if (!editing && b.IsEmpty())
        return;
    TMemTable& positions = set->QNGFPositions;
    const int id = b.FieldByName(S("ID")).AsInteger();
    const QString filter = positions.FilterText();
    const bool filtered = positions.Filtered();
    positions.SetFilterText(S("AufbauID = ") + QString::number(id));
    positions.SetFiltered(true);
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    bool modified = false;
    {
        TfrmLCAFenster::TZiel ziel;
        ziel.newID = [this] { return m_doc->GetNewID(); };
        ziel.aufbauID = id;
        TfrmLCAFenster dialog(this, positions, catalogue ? &catalogue->QNGMaterialTabelle : nullptr, ziel);
        dialog.CallSpreadsheet = [this](TMemTable&) { windowFormSheet(40); };
        dialog.exec();
        modified = dialog.Modified();
    }
    positions.SetFilterText(filter);
    positions.SetFiltered(filtered);
    m_afterPostFenster.SetLCAFensterButtonHasPositions(
        positions.Lookup(S("AufbauID"), QVariantList{id}) != NoRow);
    if (!modified)
        return;
    m_doc->SetModified(true);
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, true, calcLCAFenestrations);
}

// A sheet button of an open window form: the sheet of that quantity, over the form.
bool TfrmProjekt::windowFormSheet(int tag)
{
    if (!m_sheetFields || CloseFlag)
        return false;
    m_parser.ParameterListe = m_doc->ParameterListe;
    return TryDataAction([&] { m_sheetFields->CallSpreadsheet(tag); });
}
