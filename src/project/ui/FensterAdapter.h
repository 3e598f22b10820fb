#pragma once
// The project window's side of the interfaces its document, table rules, after-post processing,
// variant switch, undo history and project file call: one small adapter each, owned by the
// window, which keeps only the frame (pages, grids, data sources, activation).
//
// A method whose part of the program is still to come answers with what the program does
// without that part; each adapter names those methods and the part that fills them in its list
// Offen, and a call of one is noted in the debug output.

#include "model/AfterPost.h"
#include "model/ModifiedTimer.h"
#include "model/ProjektDateiDienste.h"
#include "model/ProjektHooks.h"
#include "model/TabellenRegeln.h"
#include "model/Undo.h"
#include "project/VariantenWechsel.h"

class TDiffAnzeige;

#include <functional>
#include <memory>

class TfrmProjekt;

// A method of an adapter that has no behaviour yet, and the part of the program that fills it.
struct TOffeneMethode {
    const char* methode;
    const char* owner;
};

// Notes the call of an open method in the debug output; methode must be in the list.
void NochOffen(const TOffeneMethode* list, std::size_t count, const char* methode);
template <std::size_t N>
void NochOffen(const TOffeneMethode (&list)[N], const char* methode)
{
    NochOffen(list, N, methode);
}

// The wait cursor, the save buttons and the status bar for the document.
class TProjektFensterAdapter : public IProjektFenster {
public:
    explicit TProjektFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    bool WaitCursor() const override { return m_waitCursor; }
    void SetWaitCursor(bool wait) override;
    void SetSaveButtonsEnabled(bool enabled) override;
    void SetStatusPanelText(int panel, const QString& text) override;

private:
    TfrmProjekt& m_w;
    bool m_waitCursor = false;
};

// The undo and redo buttons and the page a restore shows.
class TUndoFensterAdapter : public IUndoFenster {
public:
    static const TOffeneMethode Offen[1];
    explicit TUndoFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    void SetUndoEnabled(bool enabled) override;
    void SetRedoEnabled(bool enabled) override;
    void RebindGrids() override;
    void RebuildReportSourceTree() override;
    void RebuildShownPageTree() override;
    void ShowUndoPage(TUndoPage page) override;
    void ShowRestoredOptions() override;
    TUndoPage ProjectDataPage() const override;

private:
    void updateHints();
    TfrmProjekt& m_w;
};

// The window's part in showing another variant.
class TVariantenFensterAdapter : public IVariantenFenster {
public:
    static const TOffeneMethode Offen[1];
    explicit TVariantenFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    void ProcessMessages() override;
    void SaveBerichtVorgabe() override;
    void RunPageChange() override;
    void FillVarCombo(const QStringList& names, const QList<bool>& active, int selected) override;
    void SelectVarName(const QString& name) override;
    void ShowCaption(const QString& pathWithoutExtension, const QString& varName) override;
    void UnbindGridDataSources() override;
    void BindGridDataSources() override;
    void RebindDataSources(TPrjTables2& set) override;
    void SortTableOnSortInfo(TMemTable& table, const QString& gridName) override;
    void UpdateVariantControls() override;
    void RepaintOekoVariante() override;
    void RebuildShownPageTree() override;
    void SetN50Enabled(bool enabled) override;
    void ApplyProjectLockControls(bool locked) override;
    void ModifiedEvent() override;
    void SpreadFlaecheChange(TField& field) override;
    void AfterScroll(TMemTable& table) override;
    void ColourBuildingValues() override;
    void LinkRibbonDataset() override;
    bool ChooseVariant(int active, const QStringList& names, int& chosen) override;

private:
    TfrmProjekt& m_w;
};

// The grids and page controls the table rules ask about.
class TTabellenFensterAdapter : public ITabellenFenster {
public:
    static const TOffeneMethode Offen[3];
    explicit TTabellenFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    QList<int> SelectedIDs(int tag) override;
    void GridCheckFocusedRow(int tag) override;
    void SetTypFunktionEnabled(bool enabled) override;
    void ShowTypPage00() override;
    bool AufbauFlaecheVisible() override;
    QString AufbauFlaecheText() override;
    void SonnenschutzChange() override;
    int EnergieTab() override;
    bool AutomaticCircuitFocused() override;
    bool PageShown(TProjektSeite page) override;

private:
    TfrmProjekt& m_w;
};

// The controls the after-post and after-scroll processing updates.
class TAfterPostFensterAdapter : public IAfterPostFenster {
public:
    static const TOffeneMethode Offen[4];
    TAfterPostFensterAdapter(TDiffAnzeige& diff, TfrmProjekt& w) : m_diff(diff), m_w(w) {}
    // The caption colour of "LCA-Tabelle..." on the window build-up page.
    std::function<void(bool hasPositions)> LCAFensterButton;
    void ShowEnergieFirstTab() override;
    void ResetEnergieTypeFilter() override;
    void ResetBeleuchtungZoneFilter() override;
    void UpdateEnergieNodeCaption(int id, const QString& caption) override;
    void RefreshZonenLookups() override;
    void KomponentenChange() override;
    void SetElementEditorsEnabled(bool) override;
    void SetElementZoneSelectorEnabled(bool) override;
    void ShowPerimeterFields(bool) override;
    void ShowDoorAsRooflight(bool) override;
    bool WindowElementSelected() override;
    void SetHostOrientationText(const QString&) override;
    void SetWindowEditorsEnabled(bool) override;
    void SetWindowAreaEditorEnabled(bool) override;
    void SetLCAFensterButtonHasPositions(bool) override;
    void VerglasungChange() override;
    void RaumDataSourceDataChange() override;
    void ZoneConditionChange() override;
    void SetZoneUsageEnabled(bool) override;
    void SetZoneDHWUsageEnabled(bool) override;
    void ArtificialLightingModeChange() override;
    void SetIlluminanceText(const QString&) override;
    void SetEnergieSyncEnabled(bool) override;
    void ShowVariantDifference(int tag, const QString& thisText) override;
    void HideMasterDifferenceLabels() override;
    void SetEnergieVariantLabels(bool visible, const QString& text) override;
    void ShowMasterDifference(int tag) override;

private:
    TDiffAnzeige& m_diff;
    TfrmProjekt& m_w;
};

// The project pages the 40 ms timer of the modified events works on.
class TProjektSeitenAdapter : public IProjektSeiten {
public:
    explicit TProjektSeitenAdapter(TfrmProjekt& w) : m_w(w) {}
    void RefreshBuildingDifferenceMarks() override;
    void UpdateDependentStates() override;
    void SetWBZuschlagText(const QString& text) override;
    void EnableEconomics() override;
    void RecalcGeometryFromStoreys() override;
    QString ControlText(const QString& control) override;
    int ControlItemIndex(const QString& control) override;
    bool LookupOrtsname(const QString& plz, QString& ort) override;
    // How often the storeys asked for the building's L and B again.
    int RecalcGeometryCalls = 0;

private:
    TfrmProjekt& m_w;
};

// The window's side of reading, saving and closing the project file.
class TDateiFensterAdapter : public IProjektDateiFenster {
public:
    explicit TDateiFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    QByteArray SaveLayout(const QString& member) override;
    void RestoreLayout(const QString& member, const QByteArray& layout) override;
    void ProcessMessages() override;
    bool AskProjectFileName(const QString& startFolder, QString& fileName) override;
    bool IsOpenInProjectWindow(const QString& fileName) override;
    void ProjectFileRead() override;
    void SetCaption(const QString& caption) override;
    void SetWindowListName(const QString& name) override;
    void AddRecentFile(const QString& fileName) override;
    void ProjectClosing() override;

private:
    TfrmProjekt& m_w;
};

// What the calculation pipeline shows: the message pane, the hourglass and the main window's
// live indicators.
class TCalcFensterAdapter : public ICalcFenster {
public:
    explicit TCalcFensterAdapter(TfrmProjekt& w) : m_w(w) {}
    void ClearMessages() override;
    void SetHourglass(bool on) override;
    void ProcessEvents() override;
    void ProcessEventsWithoutInput() override;
    void ClearToolEdt() override;
    void SetLiveIndikator(TLiveIndikator which, double value) override;
    void SetPrefixZulQp(const QString& prefix) override;
    void UpdateLiveResultHints(int aVar) override;

private:
    TfrmProjekt& m_w;
};

// The calculation the document runs: one the window was given, or one of its own that it keeps
// until it closes.
class TBerechnungsAnschluss {
public:
    explicit TBerechnungsAnschluss(TfrmProjekt& w) : m_w(w) {}
    void Set(ICalcNavigator* calc);
    void Adopt(std::unique_ptr<ICalcNavigator> calc) { m_own = std::move(calc); }

private:
    TfrmProjekt& m_w;
    std::unique_ptr<ICalcNavigator> m_own;
};
