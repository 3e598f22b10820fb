#pragma once
// Switching the active variant of a project: the one variant whose tables the entry pages,
// grids and trees show and edit. The switch itself (posting, the registry lists, the lock,
// the rebinding order, the calculation, the fresh undo history) is plain code on the document;
// what it asks of the project window goes through IVariantenFenster, whose defaults do
// nothing, so tests run it headless.

#include <QList>
#include <QString>
#include <QStringList>

class TField;
class TMemTable;
class TPrjTables2;
class TProjektDokument;

class IVariantenFenster {
public:
    virtual ~IVariantenFenster() = default;
    // Lets pending window messages run.
    virtual void ProcessMessages() {}
    // Stores the report selection as default when the user asked for it.
    virtual void SaveBerichtVorgabe() {}
    // The page-change handling of the window for the page shown.
    virtual void RunPageChange() {}
    // The variant selector "aktuelle Variante": items with their report flag (image 1 when
    // set), the selected item; called with the selector's change handler detached.
    virtual void FillVarCombo(const QStringList& names, const QList<bool>& active, int selected)
    {
        (void)names, (void)active, (void)selected;
    }
    // Selects the name in the selector, its change handler detached.
    virtual void SelectVarName(const QString& name) { (void)name; }
    // The window caption: the file path without extension (empty for a project without a
    // file) and the active variant's name. The window shortens the path to fit.
    virtual void ShowCaption(const QString& pathWithoutExtension, const QString& varName)
    {
        (void)pathWithoutExtension, (void)varName;
    }
    virtual void UnbindGridDataSources() {}
    virtual void BindGridDataSources() {}
    // Every data source of the window onto the set's tables; the window's handlers move from
    // the tables bound before to the new ones.
    virtual void RebindDataSources(TPrjTables2& set) { (void)set; }
    // The stored sort of a table and its grid.
    virtual void SortTableOnSortInfo(TMemTable& table, const QString& gridName) { (void)table, (void)gridName; }
    // The controls that differ between master data and variants.
    virtual void UpdateVariantControls() {}
    virtual void RepaintOekoVariante() {}
    // The tree of the page shown: systems, lighting areas or zones.
    virtual void RebuildShownPageTree() {}
    // lbln50 and dbedtN50.
    virtual void SetN50Enabled(bool enabled) { (void)enabled; }
    // The controls the project lock disables (project page, its buttons, "Grundlagen" and
    // "Gebäude"); the tables are locked by the switch itself.
    virtual void ApplyProjectLockControls(bool locked) { (void)locked; }
    // The exit handling of the project page (the modified event without sender).
    virtual void ModifiedEvent() {}
    // The change handler of the variant's two sheet-backed cost fields.
    virtual void SpreadFlaecheChange(TField& field) { (void)field; }
    // The after-scroll handling of the table of the active variant.
    virtual void AfterScroll(TMemTable& table) { (void)table; }
    // Colours the building values that differ from the master data.
    virtual void ColourBuildingValues() {}
    // The ribbon's data navigator onto the table of the page shown.
    virtual void LinkRibbonDataset() {}
    // The chooser "Varianten": true with the chosen number when the user confirmed.
    virtual bool ChooseVariant(int active, const QStringList& names, int& chosen)
    {
        (void)active, (void)names, (void)chosen;
        return false;
    }
};

class TVariantenWechsel {
public:
    TVariantenWechsel(TProjektDokument& doc, IVariantenFenster& fenster);

    // The switch: nothing when the number is the active one. Exceptions inside the showing
    // other than the silent abort of a refused post are reported in the message pane.
    void SetAktiveVariante(int value);
    // Shows the active variant's tables on all pages and calculates it.
    void ShowAktiveVariante();

    // The ribbon commands and the selector.
    void cbVarNameChange(const QString& text);
    void AusschaltenVarClick();
    void EinschaltenVarClick();
    // Refills the selector from the registry.
    void UpdateVarCombo();

    const QString& AktiveVarName() const { return m_aktiveVarName; }
    // Sets the name of the active variant from the registry (a window opening a file).
    void RefreshAktiveVarName();

    // The nine edit tables the project lock makes read-only.
    static QList<TMemTable*> LockTables(TPrjTables2& set);
    // The lock follows ProjektTabelle.EAWLocked onto the active variant's edit tables.
    void ApplyProjectLock();

private:
    // Common frame of the three commands: post, store the report default, switch, page change.
    void SwitchTo(int target);

    TProjektDokument& m_doc;
    IVariantenFenster& m_fenster;
    QString m_aktiveVarName;
};
