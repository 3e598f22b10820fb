#pragma once
// The open project without its window: the project-level and variant table sets, the variant
// registry lists, options, pictures and the flags the project's services share. The project
// window owns one and adds the controls; tests use it headless.

#include "model/BTDaten.h"
#include "model/IniList.h"
#include "model/Klimadaten.h"
#include "model/Optionen.h"
#include "model/PrjBild.h"
#include "model/PrjInfo.h"
#include "model/PrjTypes.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Rechenstand.h"
#include "model/Undo.h"
#include "model/VariantenDaten.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

constexpr int PrjImageCount = 14;

constexpr int PrjImageQuality = 70;  // JPEG quality the pictures are saved with

// Added where a row cannot be posted: the way to give it up.
extern const QString VerwerfenHinweis;

class TProjektDokument {
public:
    // fileName is empty for a new project. The window and the calculation may be set later.
    TProjektDokument(TPrjMode mode, const QString& tempDir, const QString& fileName,
                     IProjektFenster* fenster = nullptr, bool skizzarImport = false);
    ~TProjektDokument();
    TProjektDokument(const TProjektDokument&) = delete;
    TProjektDokument& operator=(const TProjektDokument&) = delete;

    void SetFenster(IProjektFenster* fenster) { m_fenster = fenster; }
    void SetCalcNavigator(ICalcNavigator* navigator) { m_calc = navigator; }
    ICalcNavigator* CalcNavigator() const { return m_calc; }

    // The rows of a new project: the project rows, the 30 variant rows, the registry lists and
    // the master data's set (a residential project gets its zone 5 "Wohnbereich").
    void NewProject();

    // --- Table sets ------------------------------------------------------------------------
    // Makes the variant's set an open, empty set with its four pseudo-zones.
    void OpenVarianteTables(int variant);
    // The same for several variants; sets not yet made are made on every core.
    void OpenVarianteTables(const QList<int>& variants);
    // The master table, or the calculation twin, of a variant's table by the absolute value of
    // tag (1..10 and 12); nullptr for other tags and for a variant whose set is not open. The
    // calculation twin of the zones is ZonenLookup2, which includes the pseudo-zones.
    TMemTable* VariantTableByTag(int variant, int tag) const;
    TMemTable* VariantCalcTableByTag(int variant, int tag) const;
    // The variants at list positions 1 and above whose sets are open: (position, number).
    QList<QPair<int, int>> OpenVariantsOfList() const;

    // --- Identities, modification and posting ----------------------------------------------
    // The next row identity of the project; the counter is posted at once.
    int GetNewID();
    // Raises IDCounter above every row identity in use and above the pseudo-zones; the project
    // file reader calls it once every member is read.
    void EnsureIdCounter();
    bool Modified() const { return FModified; }
    void SetModified(bool modified);
    // Puts the table into edit state unless it edits or inserts already.
    static void KbmEdit(TMemTable& table);
    // Posts the project-level tables and the active variant's entry tables. A database error is
    // shown with its text and becomes a silent abort.
    void PostAllTables();
    // The same for ProjektTabelle, ProjektTabelle2 and VariantenTabelle alone.
    void PostProjectRows();
    // Suspend and restore the controls of every registered variant's entry tables and of
    // VariantenTabelle; one EnableTableControls undoes any number of suspensions.
    void DisableTableControls();
    void EnableTableControls();

    // Runs the calculation pipeline when one is installed.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode);

    // --- Row services ------------------------------------------------------------------------
    // Renumbers SortOrder after the user dragged a row of a grid; see TProjektDatei::ReorderRows.
    bool ReorderRows(int tag, const QList<qint64>& viewIds, qint64 dragged, int drop);
    // Moves the cursor to the row with the identity when it is above 0 and the current row has
    // another one.
    static void LocateByID(qint64 id, TMemTable& table);
    // Cancels pending edits of the project-level tables and the active variant's entry tables.
    void CancelAllTables();
    // Every master table and twin of the active variant ends a pending edit and is shown again.
    void RefreshAllTables();

    // --- Undo and redo -----------------------------------------------------------------------
    void SetUndoFenster(IUndoFenster* fenster) { m_undoFenster = fenster; }
    void SetTabellenEreignisse(ITabellenEreignisse* ereignisse) { m_ereignisse = ereignisse; }
    // Attaches or detaches the table rules' handlers on the entry tables.
    void HookTableEvents(bool on);
    // Stores the state after a change; nothing while NoUndoFlag or the setting eixNoUndo is on.
    void PushUndoSnapshot(const QString& description);
    // Reads entry n back into the tables. The handlers, the controls and the calculation are
    // back in order also when the snapshot cannot be read, which then raises.
    // Reloads entry n and shows the page (and row) of entry shown's change; -1: of entry n.
    void RestoreUndoSnapshot(int n, int shown = -1);
    void UndoClick();
    void RedoClick();
    // Showing a variant starts its history: "Variante " + name is entry 0.
    void ResetUndoForVariant(const QString& name);
    // The current state was saved: only its entry clears Modified when undo or redo reach it.
    void UndoSaved();
    // A change made of several posts is one undo step: while a scope lives, a post of the
    // project's own rows pushes no snapshot of its own, the change's snapshot holds it.
    class TUndoStep {
    public:
        explicit TUndoStep(TProjektDokument& doc) : m_doc(doc) { ++m_doc.m_undoSteps; }
        ~TUndoStep() { --m_doc.m_undoSteps; }
        TUndoStep(const TUndoStep&) = delete;
        TUndoStep& operator=(const TUndoStep&) = delete;

    private:
        TProjektDokument& m_doc;
    };
    bool InUndoStep() const { return m_undoSteps > 0; }

    // --- State -----------------------------------------------------------------------------
    std::unique_ptr<TPrjTables> PTabellen;
    std::array<std::unique_ptr<TPrjTables2>, VariantCount> PrjTabellen;  // empty until opened
    TIniList ProjektIniFile;
    QStringList VariantenListe;  // variant names in display order
    QStringList VarIndexListe;   // "name=number/heading"
    // The variants the report grid's variant column offers: name and number.
    QList<QPair<QString, int>> BerichtVarItems;
    QStringList UsedBaustoffe;   // kept sorted
    QStringList ParameterListe;
    // Pictures read from a file are decoded at their first use.
    std::array<TPrjBild, PrjImageCount> PrjImage;
    TPrjVerInfo PrjVerInfo;
    TPrjSortInfo PrjSortInfo;
    TOptions Optionen;
    QString strLawVersion, strLawVersionShort, strLawVersionLong, strLawDate, strDINVersion;
    // The four law texts from the options' law version (read from a file, or chosen); an unknown
    // version leaves them as they are.
    void ApplyLawTexts();

    // Change-list handlers per entry table and variant; a variant's set is connected to its
    // handlers when it is opened. Empty until the table rules create them.
    using TDeltaHandlers = std::array<std::unique_ptr<TCustomDeltaHandler>, VariantCount>;
    TDeltaHandlers FlaechenDeltaHandler, FensterDeltaHandler, AufbauDeltaHandler, FAufbauDeltaHandler,
        ZonenDeltaHandler, EnergieDeltaHandler, WBDeltaHandler, RaumDeltaHandler, RoomDeltaHandler,
        BeleuchtungDeltaHandler, QNGPositionsDeltaHandler;

    std::array<bool, VariantCount> VarIsDirty;
    QList<int> ChangedIDs;
    bool NoCalcFlag = false;
    bool NoRefCalcFlag = false;  // no recalculation of a variant's reference variant first
    bool NoModifiedTimer = false;
    bool CalcRunning = false;
    bool NoDetailFlag = false;
    bool NoPicture = false;
    bool bSkizzarImport = false;
    bool NoUndoFlag = false;       // no snapshots while set
    bool BackupTimerFlag = false;  // set by the main window's backup timer
    TUndoStack UndoStack;
    const TUndoSnapshotter& UndoSnapshotter() const { return m_snapshotter; }
    int LCAVersion = 1;

    // Calculation data by variant number, and the moisture climates every build-up calculation
    // of the project takes.
    std::array<TPPersistentData, VariantCount> PPersistentData;
    std::array<TPCommonDaten, VariantCount> PResultsData;
    // The position of the zone record with the identity among the first ZCount records of the
    // variant; GetZDatenIndex raises EGUIException "GetZDatenIndex: Zone nicht vorhanden." where
    // FindZDatenIndex gives -1.
    int GetZDatenIndex(int variant, int zoneId) const;
    int FindZDatenIndex(int variant, int zoneId) const;
    TKlimadaten KDat;  // the project's user-defined climate
    TDiffKlima DiffKlima;
    TDiffKlima2 DiffKlima2;
    // The record readers raise EGUIException instead of writing the problem to the message pane.
    bool OnCalcExceptionRaise = false;
    bool OnVerbrauchExceptionRaise = false;
    // Set by a level-3 message; the next calculation is a full one.
    bool bHasPreviousCalcError = false;
    TBerechnungsModus Modus = modeGEG;  // as the last kernel building read it
    QString strForValidIDElectrical;    // the kernel's grid-electricity carrier
    std::array<TOekoDaten, VariantCount> OekoDaten{};
    // The consumption evaluation of the variant evaluated last (cleared before every evaluation),
    // and the correction factor consumption/demand that the master data's evaluation sets and
    // every variant's evaluation of the same run reads.
    TEVerbrauch EVerbrauch;
    TESVerbrauch ESVerbrauch;
    float EVFaktor = 1.0f;
    std::array<TVariantCarriers, VariantCount> VariantCarriers{};
    std::array<TVerlustRang, VariantCount> VerlustRang{};
    std::array<QString, VerlustRangAnzahl> maxBT;
    std::array<int, VerlustRangAnzahl> zugID{};
    // The name each loss type was last given and whether any calculation of the project gave
    // it a value; the calculation never clears them.
    std::array<QString, VerlustTypAnzahl> maxBTypName;
    std::array<bool, VerlustTypAnzahl> TypUsed{};

    QString MeinFile;  // full file name
    QString MeinID;    // the file name without its extension
    QString MeinPath;  // its folder, ending in "/"
    QString TempDir;
    TPrjMode PrjMode;
    int AktiveVariante = 0;

private:
    // OpenVarianteTables without the wait cursor; for a set not yet made safe on any thread.
    void OpenSet(int variant);
    // The numbers of the variants named in VariantenListe that have an open set.
    QList<int> RegisteredVariants() const;
    QList<TMemTable*> ControlledTables() const;
    IUndoFenster& UndoFenster() const;
    void UpdateUndoButtons();

    IProjektFenster* m_fenster;
    IUndoFenster* m_undoFenster = nullptr;
    ITabellenEreignisse* m_ereignisse = nullptr;
    TUndoSnapshotter m_snapshotter;
    ICalcNavigator* m_calc = nullptr;
    bool FModified = false;
    int m_undoSteps = 0;
};
