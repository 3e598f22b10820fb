/*
 * Copies whole records between the same table of different variants, with entries matched by ID.
 * VarSyncClick posts pending input, asks the user and then runs Reset, which takes the row from
 * variant 0, or Transfer, which writes the active variant's row into the chosen ones. If either
 * returns false, the command ends before the recalculation and the undo snapshot. Table rules or
 * events are off while rows are written, so dependent rows, such as a room's elements or a
 * build-up's positions, are brought along by explicit calls afterwards.
 */
#include "project/EntrySync.h"

#include "model/AfterPost.h"
#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "model/TabellenRegeln.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

namespace {

const QString kID = QStringLiteral("ID");

// The row's own GUID (a field of tag 1) is drawn anew; a GUID that names a catalogue process
// (life-cycle positions) stays, or the position would lose its process.
void TakeNewGUID(TMemTable& table, bool clearPrint)
{
    // Works on the row at the cursor and posts it, so it has to run right after the copy that
    // placed the cursor there.
    TField* guid = table.FindField(QStringLiteral("GUID"));
    const bool ownGUID = guid && guid->Tag() == 1;
    TField* print = clearPrint ? table.FindField(QStringLiteral("Drucken")) : nullptr;
    // With neither field to change, the row is not put into edit and no extra post happens.
    if (!ownGUID && !print)
        return;
    table.Edit();
    if (ownGUID)
        guid->SetAsString(TData::NewGUID());
    if (print)
        print->SetAsBoolean(false);
    table.Post();
}

// The rules of the active variant are off while the program writes its rows itself.
class TRulesOff {
public:
    // The destructor attaches the rules again, so an early return or an exception inside the scope
    // cannot leave the table without them.
    TRulesOff(TTabellenRegeln& regeln, TMemTable& table) : m_regeln(regeln), m_table(table)
    {
        m_regeln.HookTableEvents(&m_table, false);
    }
    ~TRulesOff() { m_regeln.HookTableEvents(&m_table, true); }
    TRulesOff(const TRulesOff&) = delete;
    TRulesOff& operator=(const TRulesOff&) = delete;

private:
    TTabellenRegeln& m_regeln;
    TMemTable& m_table;
};

// Keeps the controls bound to the project's tables switched off for one scope; they come back on
// every way out of it.
class TControlsOff {
public:
    explicit TControlsOff(TProjektDokument& doc) : m_doc(doc) { m_doc.DisableTableControls(); }
    ~TControlsOff() { m_doc.EnableTableControls(); }
    TControlsOff(const TControlsOff&) = delete;
    TControlsOff& operator=(const TControlsOff&) = delete;

private:
    TProjektDokument& m_doc;
};

}  // namespace

TEntrySync::TEntrySync(TProjektDokument& doc, TTabellenRegeln& regeln, ITabellenFenster& fenster,
                       ITabellenDienste& dienste, IAfterPostDienste& komponenten,
                       std::function<void(TMemTable&)> afterScroll)
    : m_doc(doc), m_regeln(regeln), m_fenster(fenster), m_dienste(dienste), m_komponenten(komponenten),
      m_afterScroll(std::move(afterScroll))
{
}

QStringList TEntrySync::OfferedNames(const TProjektDokument& doc)
{
    const QString active = VNameOf(doc, doc.AktiveVariante);
    QStringList names;
    // Names are compared without regard to case, so an active "Variante A" also removes "variante
    // a" from the offer. The order of the list is kept.
    for (const QString& name : doc.VariantenListe)
        if (name.compare(active, Qt::CaseInsensitive) != 0)
            names.append(name);
    return names;
}

QString TEntrySync::EntryDescription(const TProjektDokument& doc, int k)
{
    QString kind;
    switch (k) {
    case tagZonen: kind = QStringLiteral("Zone "); break;
    case tagFlaechen: kind = QStringLiteral("Bauteil "); break;
    case tagFenster: kind = QStringLiteral("Fenster "); break;
    case tagEnergie: kind = QStringLiteral("Technik "); break;
    case tagWbruecken: kind = QStringLiteral("Wärmebrücke "); break;
    case tagRaum: kind = QStringLiteral("Raum "); break;
    case tagBeleuchtung: kind = QStringLiteral("Beleuchtungsbereich "); break;
    case tagAufbau: kind = QStringLiteral("Bauteilaufbau "); break;
    case tagRoom: kind = QStringLiteral("Raum "); break;
    case tagFAufbau: kind = QStringLiteral("Fensteraufbau "); break;
    case tagQNGPositions: kind = QStringLiteral("LCA-Prozess "); break;
    default: return {};
    }
    // Reads the row at the table's cursor. If the table or its name field is missing, only the
    // prefix remains, for example "Fenster ".
    const TMemTable* table = doc.VariantTableByTag(doc.AktiveVariante, k);
    const TField* name = table ? table->FindField(DesignationField(k)) : nullptr;
    return kind + (name ? name->AsString() : QString());
}

void TEntrySync::VarSyncClick(int buttonTag, IVarSyncFrage& frage)
{
    // The buttons carry the negated table tag; either sign leads to the same table.
    const int k = buttonTag < 0 ? -buttonTag : buttonTag;
    // Has to come before the copy, which would otherwise miss input still being edited. A refused
    // post ends the command before the dialog opens.
    m_doc.PostAllTables();
    TVarSyncAnswer answer;
    if (!frage.AskVarSync(OfferedNames(m_doc), k == tagEnergie, answer))
        return;
    TMemTable* own = m_doc.VariantTableByTag(m_doc.AktiveVariante, k);
    if (!own)
        return;
    m_doc.SetModified(true);
    // Read before the change, because a reset may delete the row or overwrite its name, and the
    // undo text would then describe something else.
    const QString description = EntryDescription(m_doc, k);
    const bool done = answer.reset ? Reset(k, answer.technikKomplett) : Transfer(k, answer);
    if (!done)
        return;
    const int v = m_doc.AktiveVariante;
    // Elements are calculated on their own before the project calculation below. The lighting tree
    // is rebuilt only while its page is shown.
    if (k == tagFlaechen) {
        m_dienste.CalcBauteile(v);
        if (m_fenster.PageShown(psBeleuchtung))
            m_dienste.BuildBeleuchtungTree();
    }
    m_doc.CalcProjekt_Navigator(v, calcAll, false, calcLCAAll);
    m_doc.PushUndoSnapshot(QStringLiteral("Rückgängig Synchronisieren: ") + description);
}

bool TEntrySync::Reset(int k, bool technikKomplett)
{
    const int v = m_doc.AktiveVariante;
    TMemTable* own = m_doc.VariantTableByTag(v, k);
    TMemTable* master = m_doc.VariantCalcTableByTag(0, k);
    // The master data have nothing to go back to.
    if (v <= 0 || !own || !master)
        return false;
    // Checked before the test for an empty table, so a systems table without rows can still be
    // refilled from the master data.
    if (k == tagEnergie && (technikKomplett || Settings().Bool(eixTechnik)))
        return ResetAllSystems(*own, *master);
    if (own->IsEmpty())
        return false;
    const int id = IntOf(*own, kID);
    // Besides testing for the entry, this places the master's cursor on the row that CopyRecord
    // reads further down.
    if (!master->Locate(kID, id)) {
        if (AskYesNo(QStringLiteral("Der Eintrag ist in den Stammdaten nicht vorhanden. Soll der Eintrag in der "
                                    "Variante gelöscht werden?"),
                     QStringLiteral("Bestätigung"), mrNo) != mrYes)
            return false;
        if (k == tagEnergie && IntOf(*own, QStringLiteral("Funktion")) < 3) {
            ShowError(QStringLiteral("Kreise und Erzeugungseinheiten können nicht gelöscht werden."));
            return false;
        }
        // Read before the delete, since the cursor stands on another row afterwards. The 0 for
        // other kinds skips the host's recalculation.
        const int host = k == tagFenster ? IntOf(*own, QStringLiteral("BauteilNr")) : 0;
        {
            // The room's elements and the build-up's positions follow below, once each.
            TRulesOff quiet(m_regeln, *own);
            // The scope closes directly after the delete, so the rules are attached again before
            // the host element is recalculated.
            own->Delete();
        }
        // The window's host element gets its area back.
        if (host > 0 && HasRow(m_doc.VariantTableByTag(v, tagFlaechen), host))
            m_regeln.RecalcHostElement(host);
        if (k == tagEnergie && m_fenster.PageShown(psTechnik))
            m_dienste.BuildEnergieTrees();
        if (k == tagRoom)
            m_dienste.DeleteRoomElements(v, id);
        if (k == tagFAufbau)
            m_regeln.SyncQNGFPositions(-1, v, id);
        // The cursor now stands on a neighbouring row, which the page has to show. An emptied
        // table has no such row.
        if (!own->IsEmpty())
            m_afterScroll(*own);
        return true;
    }
    if (k == tagEnergie) {
        if (IntOf(*master, QStringLiteral("Funktion")) < 3) {
            ShowError(QStringLiteral("Kreise und Erzeugungseinheiten können nicht synchronisiert werden."));
            return false;
        }
        // The parent is looked up in the variant, not in the master data. For a component with
        // SBNr 12, the variant needs a row with ID 12 whose Funktion is 1 or 2; a missing row
        // counts as 0 and is refused.
        const TRowRef parent = RowWithID(m_doc.VariantTableByTag(v, tagEnergie), IntOf(*master, QStringLiteral("SBNr")));
        const int funktion = parent.IsValid() ? parent.Value(QStringLiteral("Funktion")).toInt() : 0;
        if (funktion != 1 && funktion != 2) {
            ShowError(QStringLiteral("Der zugehörige Kreis/Erzeugungseinheit für die Anlagenkomponente ist in der "
                                     "Variante nicht mehr vorhanden."));
            return false;
        }
    }
    {
        TRulesOff quiet(m_regeln, *own);
        CopyRecord(master, own, false, QStringLiteral("E"));
        // TakeNewGUID posts the row once more, so it has to run before the change log's
        // checkpoint.
        TakeNewGUID(*own, k == tagAufbau || k == tagFenster);
        // The next post of the row compares against the master's values it now holds.
        if (TPrjTables2* set = m_doc.PrjTabellen[std::size_t(v)].get())
            if (TChangeLog* log = set->ChangeLogOf(*own))
                log->CheckPoint();
    }
    if (k == tagRoom)
        m_komponenten.RebuildRoomElements(v, id);
    if (k == tagFAufbau)
        m_regeln.SyncQNGFPositions(0, v, id);
    // The calls above may have moved the cursor, and the after-scroll handling works on the
    // current row.
    TProjektDokument::LocateByID(id, *own);
    m_afterScroll(*own);
    return true;
}

bool TEntrySync::ResetAllSystems(TMemTable& own, TMemTable& master)
{
    if (AskOKCancel(QStringLiteral("Es werden ALLE Änderungen in der Anlagentechnik\r\ngegenüber den Stammdaten "
                                   "rückgängig gemacht!")) != mrOk)
        return false;
    {
        // Declared before the rules guard and therefore released after it: the controls come back
        // only when the rules are attached again.
        TControlsOff controls(m_doc);
        TRulesOff quiet(m_regeln, own);
        ReplaceSystems(own, master);
        if (m_fenster.PageShown(psTechnik))
            m_dienste.BuildEnergieTrees();
    }
    if (!own.IsEmpty())
        m_afterScroll(own);
    return true;
}

void TEntrySync::ReplaceSystems(TMemTable& target, TMemTable& source)
{
    TDetachedEvents quiet(target);
    const TBookmark at = source.GetBookmark();
    // Emptied first, so every row can be appended without meeting an older one with the same ID.
    target.EmptyTable();
    for (source.First(); !source.Eof(); source.Next()) {
        CopyRecord(&source, &target, false, QStringLiteral("A"));
        TakeNewGUID(target, false);
    }
    // The loop left the source at its end; the old position is restored if it still names a row.
    if (source.BookmarkValid(at))
        source.GotoBookmark(at);
}

bool TEntrySync::Transfer(int k, const TVarSyncAnswer& answer)
{
    const int v = m_doc.AktiveVariante;
    TMemTable* source = m_doc.VariantTableByTag(v, k);
    if (!source)
        return false;
    if (k == tagEnergie && answer.technikKomplett) {
        if (AskOKCancel(QStringLiteral("Es werden ALLE Eintragungen in der Anlagentechnik\r\nin die ausgewählten "
                                       "Varianten übertragen!")) != mrOk)
            return false;
        TMemTable* twin = m_doc.VariantCalcTableByTag(v, tagEnergie);
        for (const QString& name : answer.targets) {
            const int nr = VNrOf(m_doc, name);
            TMemTable* target = m_doc.VariantTableByTag(nr, tagEnergie);
            // The active variant is skipped because ReplaceSystems empties its target before
            // filling it.
            if (!target || !twin || nr == v)
                continue;
            m_doc.VarIsDirty[std::size_t(nr)] = true;
            ReplaceSystems(*target, *twin);
        }
        return true;
    }
    if (source->IsEmpty())
        return false;
    const int id = IntOf(*source, kID);
    for (const QString& name : answer.targets) {
        const int nr = VNrOf(m_doc, name);
        TMemTable* target = m_doc.VariantTableByTag(nr, k);
        if (!target || nr == v)
            continue;
        // Only the active variant is recalculated after the command; the others just get this
        // mark.
        m_doc.VarIsDirty[std::size_t(nr)] = true;
        {
            TDetachedEvents quiet(*target);
            // Locate decides the mode and also places the cursor: if ID 17 exists in the target,
            // "E" overwrites that row, otherwise "A" appends a new one.
            CopyRecord(source, target, false, target->Locate(kID, id) ? QStringLiteral("E") : QStringLiteral("A"));
            TakeNewGUID(*target, false);
        }
        // A build-up takes its positions along, and a room its surfaces, in the variant that
        // now holds it.
        if (k == tagFAufbau)
            m_regeln.SyncQNGFPositions(v, nr, id);
        if (k == tagRoom)
            m_komponenten.RebuildRoomElements(nr, id);
    }
    // The page shows the entry's new state against the master data.
    TProjektDokument::LocateByID(id, *source);
    m_afterScroll(*source);
    return true;
}
