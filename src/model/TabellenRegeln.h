#pragma once
// The table rules of the project window: what each table of the active variant refuses, fills
// in or cascades before an insert, an edit, a post and a delete, after a cancel and after a
// delete, and the field change handlers of the entry tables. A refused operation shows its
// message and ends in the silent abort, so the row stays as it was (insert, delete) or stays in
// edit state with the user's values (post).
//
// The rules reach other subsystems through ITabellenDienste and the few controls they read or
// set through ITabellenFenster; the project window implements both.

#include "model/CalcScope.h"
#include "model/DeltaList.h"
#include "model/ProjektHooks.h"
#include "model/Undo.h"
#include "model/PrjTypes.h"

#include <QList>
#include <QString>
#include <array>

class TField;
class TMemTable;
class TProjektDokument;
class TReferenzTabellen;

// How a master-data change reaches the variants.
enum TSyncMode { symAll = 0, symNone = 1, symList = 2, symAllNoChange = 3, symListNoChange = 4 };

// Pages of the project window some rules look at.
enum TProjektSeite { psZonen, psBeleuchtung, psTechnik };

class ITabellenFenster {
public:
    virtual ~ITabellenFenster() = default;
    // Identities of the selected data rows of the grid of elements, windows or thermal bridges.
    virtual QList<int> SelectedIDs(int tag) = 0;
    // Lets the grid of the table re-check its focused row after rows went away.
    virtual void GridCheckFocusedRow(int tag) = 0;
    // The type and function selectors of the systems page (cbTyp, cbFunktion).
    virtual void SetTypFunktionEnabled(bool enabled) = 0;
    // Page "00" of the type notebook nbTyp.
    virtual void ShowTypPage00() = 0;
    // The area editor of the window build-up (dbedtAufbauFlaeche).
    virtual bool AufbauFlaecheVisible() = 0;
    virtual QString AufbauFlaecheText() = 0;
    // Re-evaluates the four sun-protection selectors of the summer-proof room.
    virtual void SonnenschutzChange() = 0;
    // The tab of pcEnergie, and whether the focused node of the circuit tree is the circuit the
    // program creates for renewable electricity.
    virtual int EnergieTab() = 0;
    virtual bool AutomaticCircuitFocused() = 0;
    virtual bool PageShown(TProjektSeite page) = 0;
};

// The subsystems the rules call.
class ITabellenDienste {
public:
    virtual ~ITabellenDienste() = default;
    // Field change handlers of other subsystems.
    virtual void SpreadFlaecheChange(TField& field) = 0;
    virtual void UwChange(TField& field) = 0;
    virtual void FAufbauChange(TField& field) = 0;
    virtual void Uw2Change(TField& field) = 0;
    virtual void GtotChange(TField& field) = 0;
    virtual void PsiChange(TField& field) = 0;
    virtual void UChange(TField& field) = 0;
    // Recomputes the loss value of the current thermal bridge of the table; changed is the field
    // whose change asked for it, null before a post.
    virtual void WbrueckenTabelleChange(TMemTable& table, TField* changed) = 0;
    // Window values from the variant's window build-ups, for the window being posted.
    virtual double CalcRA(int variant, TMemTable& fenster) = 0;
    virtual double CalcPA(int variant, TMemTable& fenster) = 0;
    virtual double CalcUW2(int variant, TMemTable& fenster) = 0;
    virtual double Calcgtot(int variant, TMemTable& fAufbau) = 0;
    // The element calculation list of a variant: an entry for a new row (a free entry is
    // reused), freeing one, rebuilding all.
    virtual void AddBTRechnung(int variant, int id) = 0;
    virtual void DeleteBTRechnung(int variant, int id) = 0;
    virtual void CalcBauteile(int variant) = 0;
    // Calculates the build-up of the element at the table's cursor into its entry of the list.
    virtual void CalculateElementBuildUp(int variant, TMemTable& element) = 0;
    // Completes that entry with the element data; the computed area.
    virtual double ReadBTRechnungElement(int variant, TMemTable& element) = 0;
    // The synchronisation question; fills varSync (by list position) in the list modes.
    virtual TSyncMode AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync) = 0;
    virtual void DeleteRoomElements(int variant, int roomID) = 0;
    virtual void BuildZonenTree() = 0;
    virtual void BuildBeleuchtungTree() = 0;
    virtual void BuildEnergieTrees() = 0;
    // The room simulation of the summer-proof room at the table's cursor; false when it gave no
    // valid result (the room is then not computed).
    virtual bool RunRoomSimulation(int variant, TMemTable& raum, double& overTempExist, double& overTempMax) = 0;
};

class TTabellenRegeln : public ITabellenEreignisse {
public:
    // The reference tables give a life-cycle position its process's unit and service life
    // (without them nothing is looked up).
    TTabellenRegeln(TProjektDokument& doc, ITabellenFenster& fenster, ITabellenDienste& dienste,
                    const TReferenzTabellen* referenz = nullptr);
    // Detaches the rules from the active variant and drops the change-list handlers; the rules
    // go before their document.
    ~TTabellenRegeln() override;
    TTabellenRegeln(const TTabellenRegeln&) = delete;
    TTabellenRegeln& operator=(const TTabellenRegeln&) = delete;

    // Attaches the rules to the eleven entry tables of the document's active variant, or
    // detaches them.
    void HookTableEvents(TProjektDokument& doc, bool on) override;
    void HookActiveVariant(bool attach);
    // Attaches or detaches the rules on one table; a missing table is ignored.
    void HookTableEvents(TMemTable* table, bool attach);

    // The dataset handlers.
    void TabelleBeforeInsert(TMemTable& table);
    void TabelleBeforeChange(TMemTable& table);
    void TabelleNewRecord(TMemTable& table);
    void TabelleBeforePost(TMemTable& table);
    void TabelleBeforeDelete(TMemTable& table);
    void TabelleAfterCancel(TMemTable& table);
    void TabelleAfterDelete(TMemTable& table);
    // The after-post processing and the after-scroll handler belong elsewhere; they are attached
    // when set.
    TDataSetNotify AfterPost;
    TDataSetNotify AfterScroll;

    // Life-cycle positions.
    void QNGPositionsTypChange(TField& field);
    void QNGPositionsGUIDChange(TField& field);
    // Replaces the window build-up's life-cycle positions of variant dest by those of variant
    // source; a negative source only deletes.
    void SyncQNGFPositions(int source, int dest, int aufbauID);

    // The recalculation of an element (host of a deducted one) after a delete.
    void RecalcHostElement(int id);

    // The state the handlers share with the after-post processing.
    TDeltaState Delta;
    TDataSetState SavedTableState = dsBrowse;
    int OldBauteilID = 0;
    int NewBauteilID = 0;
    int ChangedGeneratorSubType = 0;
    int DeletedID = 0;
    QString DeletedName;
    int DeletedBTNr = 0;
    int DeleteConnectionID = 0;
    QList<int> DeleteIDList;
    std::array<bool, VariantCount> VarSyncArray{};

private:
    TMemTable* CalcTwin(int tag) const;
    bool IsCalcTwin(const TMemTable& table) const;
    bool HasVariants() const;
    // The variant numbers at list positions 1 and above, with their positions.
    QList<QPair<int, int>> VariantsOfList() const;
    void AttachFieldHandlers(TMemTable& table, bool attach);

    void CheckUniqueName(TMemTable& table);
    void EnergieBeforePost(TMemTable& table);
    void FlaechenBeforePost(TMemTable& table);
    void RaumBeforePost(TMemTable& table);
    void AufbauBeforePost(TMemTable& table);
    void WbrueckenBeforePost(TMemTable& table);
    void FensterBeforePost(TMemTable& table);
    void BeleuchtungBeforePost(TMemTable& table);
    void FAufbauBeforePost(TMemTable& table);

    void MultipleDelete(TMemTable& table, const QList<int>& ids);
    void DeleteCircuitComponents(TMemTable& table);
    void SyncDeletion(TMemTable& table);

    TProjektDokument& m_doc;
    ITabellenFenster& m_fenster;
    ITabellenDienste& m_dienste;
    const TReferenzTabellen* m_referenz;
};
