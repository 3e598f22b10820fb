#include "project/VariantenWechsel.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/Errors.h"
#include "platform/os/ExceptionText.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <exception>
#include <optional>

namespace {

TPrjTables2* SetOf(const TProjektDokument& doc, int variant)
{
    if (variant < 0 || variant >= VariantCount)
        return nullptr;
    return doc.PrjTabellen[std::size_t(variant)].get();
}

TPrjTables2& ActiveSet(const TProjektDokument& doc)
{
    TPrjTables2* set = SetOf(doc, doc.AktiveVariante);
    if (!set)
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Die Tabellen der Variante %1 sind nicht geöffnet."),
                                   doc.AktiveVariante);
    return *set;
}

} // namespace

TVariantenWechsel::TVariantenWechsel(TProjektDokument& doc, IVariantenFenster& fenster)
    : m_doc(doc), m_fenster(fenster)
{
    RefreshAktiveVarName();
}

void TVariantenWechsel::RefreshAktiveVarName()
{
    m_aktiveVarName = VIsValid(m_doc, m_doc.AktiveVariante)
                          ? m_doc.VariantenListe.value(VIndexOf(m_doc, m_doc.AktiveVariante))
                          : QString();
}

QList<TMemTable*> TVariantenWechsel::LockTables(TPrjTables2& set)
{
    return {&set.AufbauTabelle,    &set.FlaechenTabelle,  &set.FAufbauTabelle,
            &set.FensterTabelle,   &set.ZonenTabelle,     &set.WbrueckenTabelle,
            &set.EnergieTabelle,   &set.BeleuchtungTabelle, &set.RoomTabelle};
}

void TVariantenWechsel::ApplyProjectLock()
{
    const bool locked = m_doc.PTabellen->ProjektTabelle.FieldByName(QStringLiteral("EAWLocked")).AsBoolean();
    if (TPrjTables2* set = SetOf(m_doc, m_doc.AktiveVariante))
        for (TMemTable* table : LockTables(*set))
            table->SetReadOnly(locked);
    m_fenster.ApplyProjectLockControls(locked);
}

// --- The commands -------------------------------------------------------------------------

void TVariantenWechsel::SwitchTo(int target)
{
    m_doc.PostAllTables();
    m_fenster.ProcessMessages();
    m_fenster.SaveBerichtVorgabe();
    SetAktiveVariante(target);
    m_fenster.RunPageChange();
}

void TVariantenWechsel::cbVarNameChange(const QString& text)
{
    const int target = VNrOf(m_doc, text);
    if (target == m_doc.AktiveVariante)
        return;
    SwitchTo(target);
}

void TVariantenWechsel::AusschaltenVarClick()
{
    if (m_doc.AktiveVariante == 0)
        return;
    SwitchTo(0);
}

void TVariantenWechsel::EinschaltenVarClick()
{
    if (m_doc.VariantenListe.size() <= 1) {
        // Nothing went wrong: the box informs, under the caption the message has always had.
        ShowHint(QStringLiteral("Es sind noch keine Varianten vorhanden."), QStringLiteral("Fehler"));
        return;
    }
    m_doc.PostAllTables();
    int chosen = m_doc.AktiveVariante;
    if (!m_fenster.ChooseVariant(m_doc.AktiveVariante, m_doc.VariantenListe, chosen) ||
        chosen == m_doc.AktiveVariante)
        return;
    SwitchTo(chosen);
}

void TVariantenWechsel::UpdateVarCombo()
{
    const QStringList& names = m_doc.VariantenListe;
    QList<bool> active;
    active.reserve(names.size());
    for (const QString& name : names)
        active.append(VIsActive(m_doc, name));
    m_fenster.FillVarCombo(names, active, int(names.indexOf(m_aktiveVarName)));
}

// --- The switch ---------------------------------------------------------------------------

void TVariantenWechsel::SetAktiveVariante(int value)
{
    if (value == m_doc.AktiveVariante)
        return;
    ReloadVariantenListen(m_doc);
    // An unregistered number or a variant without tables must not become active: nothing is
    // changed yet when this raises.
    const int index = VIndexOf(m_doc, value);
    if (!SetOf(m_doc, value))
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Die Tabellen der Variante %1 sind nicht geöffnet."),
                                   value);

    if (TPrjTables2* old = SetOf(m_doc, m_doc.AktiveVariante)) {
        for (TMemTable* table : LockTables(*old))
            table->SetReadOnly(false);
        // The rules work on the active variant's tables: they leave the old ones before the
        // number changes.
        m_doc.HookTableEvents(false);
    }
    m_doc.AktiveVariante = value;
    m_aktiveVarName = m_doc.VariantenListe.value(index);
    UpdateVarCombo();

    try {
        ShowAktiveVariante();
    } catch (const EAbort&) {
        // A refused post has shown its message already.
    } catch (...) {
        MOut(ExceptionMessage(std::current_exception(),
                              QStringLiteral("Unbekannter Fehler beim Anzeigen der Variante.")),
             moWarning);
    }
    m_fenster.LinkRibbonDataset();
}

void TVariantenWechsel::ShowAktiveVariante()
{
    m_doc.NoModifiedTimer = true;
    const bool wasModified = m_doc.Modified();
    // The rebinding, the positioning and the calculation must not leave a project marked that
    // the user did not change.
    auto keepUnmodified = [&] {
        if (!wasModified && m_doc.Modified())
            m_doc.SetModified(false);
    };

    std::exception_ptr failure;
    try {
        TPrjTables2& set = ActiveSet(m_doc);
        const int active = m_doc.AktiveVariante;

        m_fenster.ShowCaption(m_doc.MeinFile.isEmpty() ? QString() : m_doc.MeinID, m_aktiveVarName);
        m_fenster.SelectVarName(m_aktiveVarName);
        m_fenster.ProcessMessages();
        m_fenster.UnbindGridDataSources();

        // No rule may run on what the rebinding does to the tables.
        m_doc.HookTableEvents(false);
        try {
            m_fenster.RebindDataSources(set);
            set.EnergieLookup.SetFiltered(false);
            set.EnergieLookup.SetFilterText(QString());
            const std::pair<TMemTable*, const char*> sorts[] = {
                {&set.FlaechenTabelle, "gridFlaechenDBTableView"}, {&set.AufbauTabelle, "GridAufbauDBTableView"},
                {&set.FensterTabelle, "GridFensterDBTableView"},   {&set.FAufbauTabelle, "GridFAufbauDBTableView"},
                {&set.WbrueckenTabelle, "GridWBDBTableView"},      {&set.RaumTabelle, "GridRaumDBTableView"},
                {&set.RoomTabelle, "GridRoomDBTableView"},
            };
            for (const auto& [table, grid] : sorts)
                m_fenster.SortTableOnSortInfo(*table, QString::fromLatin1(grid));
        } catch (...) {
            m_doc.HookTableEvents(true);
            throw;
        }
        m_doc.HookTableEvents(true);

        m_fenster.UpdateVariantControls();

        TMemTable& varianten = m_doc.PTabellen->VariantenTabelle;
        {
            std::optional<TDetachedChange> investition, investitionTechnik;
            if (TField* field = varianten.FindField(QStringLiteral("Investition")))
                investition.emplace(*field);
            if (TField* field = varianten.FindField(QStringLiteral("Investition Technik")))
                investitionTechnik.emplace(*field);
            if (!varianten.Locate(QStringLiteral("Nr"), active))
                MOut(QStringLiteral("Schwerer Fehler: Varianten-Tabelle ist fehlerhaft! Bitte die Variante ") +
                         m_aktiveVarName + QStringLiteral(" löschen und neu anlegen!"),
                     moWarning);
            m_fenster.RepaintOekoVariante();
            TControlsDisabled redraw(varianten);
        }
        // The shown variant's costs may be typed over their sheets.
        for (const char* name : {"Investition", "Investition Technik"})
            if (TField* field = varianten.FindField(QString::fromLatin1(name)))
                field->OnChange = [this](TField& f) { m_fenster.SpreadFlaecheChange(f); };

        TMemTable& bericht = m_doc.PTabellen->BerichtTabelle;
        bericht.SetFilterText(QStringLiteral("VarFilter=") + QString::number(active));
        bericht.SetFiltered(true);

        m_fenster.RebuildShownPageTree();
        m_fenster.SetN50Enabled(varianten.FieldByName(QStringLiteral("DKategorie")).AsInteger() == 5);
        keepUnmodified();

        ApplyProjectLock();
        m_fenster.ModifiedEvent();

        m_doc.NoCalcFlag = false;
        m_doc.CalcProjekt_Navigator(active, calcAll, true, calcLCAAll);
    } catch (...) {
        failure = std::current_exception();
    }

    // Whatever failed above: the grids are bound again, the history starts with this variant
    // and the change timer works again.
    struct TTimerBack {
        TProjektDokument& doc;
        ~TTimerBack() { doc.NoModifiedTimer = false; }
    } timerBack{m_doc};
    m_fenster.BindGridDataSources();
    keepUnmodified();
    m_doc.ResetUndoForVariant(m_aktiveVarName);
    if (TPrjTables2* set = SetOf(m_doc, m_doc.AktiveVariante)) {
        TMemTable* const scrolled[] = {&set->ZonenTabelle,     &set->FlaechenTabelle, &set->FensterTabelle,
                                       &set->AufbauTabelle,    &set->FAufbauTabelle,  &set->WbrueckenTabelle,
                                       &set->EnergieTabelle,   &set->RaumTabelle,     &set->RoomTabelle,
                                       &set->BeleuchtungTabelle};
        for (TMemTable* table : scrolled)
            m_fenster.AfterScroll(*table);
    }
    m_fenster.ColourBuildingValues();
    keepUnmodified();

    if (failure)
        std::rethrow_exception(failure);
}
