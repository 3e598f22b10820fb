#pragma once
// The project window: one project in a page control of fourteen entry pages, the variant
// selector it fills, the ribbon commands it carries while it is the active window. Its data and
// rules live in the document and the page rules beside it; the window applies them.

#include "model/AfterPost.h"
#include "model/ModifiedTimer.h"
#include "model/PrjTypes.h"
#include "model/ProjektDateiDienste.h"
#include "model/ProjektHooks.h"
#include "model/TabellenRegeln.h"
#include "model/Undo.h"
#include "project/EntrySync.h"
#include "project/Kommandos.h"
#include "project/Kontakte.h"
#include "project/ProjektSeiten.h"
#include "project/VariantenWechsel.h"
#include "project/ui/DiffAnzeige.h"
#include "project/ui/FensterAdapter.h"
#include "project/ui/KomponentenDienste.h"
#include "project/ui/SheetFenster.h"
#include "project/OptionsPage.h"
#include "sheet/ProjektParser.h"
#include "sheet/SheetFields.h"
#include "certificate/DruckAuftrag.h"
#include "envelope/ui/ProjektBSTDialoge.h"
#include "report/Berichtauswahl.h"
#include "results/Klima.h"
#include "zones/DIN1946.h"
#include "zones/ParameterDialog.h"

#include <QHash>
#include <QPointer>
#include <QtGlobal>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

struct TOffenesProjekt;
class TZonenBaumAnzeige;
class TTechnikSeite;
class QCheckBox;
class TfrmEditor;
class TBerichtSeite;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TData;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TEntryCopier;
class TMemTable;
class TProjektDatei;
class TProjektDokument;
class TPrjTables2;
class TVariantenKommandos;
class TfrmUFenster;
class TfrmUFenster2;
struct TFaVerglasung;
struct TPanelHooks;


// What the main window needs of a project window.
class IMdiProjekt {
public:
    virtual ~IMdiProjekt() = default;
    virtual QWidget* Widget() = 0;
    virtual TProjektDokument& Dokument() = 0;
    // The save question; false keeps the window open. Closing afterwards asks no more.
    virtual bool FormCloseQuery() = 0;
    // The program did not close after all: the next close asks again.
    virtual void ResetCloseQuery() = 0;
    // The backup copy is written at the next page change.
    virtual void SetBackupTimerFlag() = 0;
    // Receives the project's file when the window closes, for the recent-files list.
    virtual void SetRecentFileHandler(std::function<void(const QString&)> handler) = 0;
    // The table of the active variant behind the page shown, for the ribbon's data navigator.
    virtual TMemTable* ActiveDataset() { return nullptr; }
    // The project-entry buttons the page shown enables.
    virtual QMap<QString, bool> PageButtons() { return {}; }
    // A ribbon command of the project (a name of the command list); false when the window has
    // no handler for it.
    virtual bool RunCommand(const QString& name) { (void)name; return false; }
    // The ribbon's variant selector changed to the name.
    virtual void VarNameChanged(const QString& name) { (void)name; }
    // Fills the ribbon's variant selector from the registry.
    virtual void UpdateVarCombo() {}
    // The window became the main window's active project: page buttons, button panels, the
    // variant selector.
    virtual void Activated() {}
    // The window's own activation: its size limits follow the tabbed-window setting. Run again
    // for every window after the settings changed.
    virtual void FormActivate() {}
};

// What a project window needs of the main window.
struct TLiveAnzeige;
enum TAusgabeModus : quint8;
class TKernelWrappers;

class IHauptfenster {
public:
    virtual ~IHauptfenster() = default;
    virtual void SetActiveProject(IMdiProjekt* project) = 0;
    virtual IMdiProjekt* ActiveProject() const = 0;
    // The ribbon state of the project (or of none).
    virtual void SetButtonLinks(IMdiProjekt* project) = 0;
    // The data navigator follows the table of the active project's page.
    virtual void GetActiveDataset() = 0;
    virtual void SetCommandEnabled(const QString& name, bool enabled) = 0;
    // The hint of a command that changes with the project's state (undo and redo).
    virtual void SetCommandHint(const QString& name, const QString& hint) { (void)name; (void)hint; }
    // The variant selector "aktuelle Variante" of the ribbon.
    virtual QComboBox* VarNameCombo() = 0;
    // "Start", "Bearbeiten", "Ausgabe", ...: made visible and active.
    virtual void ShowRibbonTab(const QString& caption) = 0;
    virtual bool TabbedMdi() const = 0;
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    // The live value fields, emptied when a project window closes.
    virtual void ClearToolEdt() = 0;
    // The project's messages go (the program's stay): before a calculation of its active
    // variant and when its window closes.
    virtual void ClearMessages(const TProjektDokument& project) = 0;
    // The live indicators of the result toolbar and the text before the allowed primary energy.
    virtual void SetLiveIndikator(TLiveIndikator which, double value) { (void)which, (void)value; }
    virtual void SetPrefixZulQp(const QString& prefix) { (void)prefix; }
    // Shows the live results of the document's variant on the result toolbar and the
    // indicators; nullptr when nothing changed (not the active variant, or no toolbar).
    virtual const TLiveAnzeige* UpdateLiveResultHints(TProjektDokument& doc, int aVar)
    {
        (void)doc, (void)aVar;
        return nullptr;
    }
    // The catalogue module once the database thread has loaded it; nullptr without one.
    virtual TData* Catalogue() = 0;
    // The catalogue window of a catalogue command ("btnDBGrafik", ...), brought up or opened.
    virtual void OpenCatalogueWindow(const QString& command) { (void)command; }
    // The loaded kernel (waiting for its start-up); nullptr without one.
    virtual TKernelWrappers* Kernel() { return nullptr; }
    // The folder of the project opened or saved last; empty without one.
    virtual QString LastProjectFolder() const { return {}; }
    // Whether a project window holds the file, compared by canonical path as opening does.
    virtual bool IsFileOpenInProjekt(const QString& fileName) const = 0;
    // The project of the file (empty for one without) has just written its backup copy.
    virtual void BackupCopyWritten(const QString& projectFile) { (void)projectFile; }
    // The report's layout template of the settings, of the office back-end or the rich-text
    // one; empty: the program's default.
    virtual QString ReportLayout(bool office) const { (void)office; return {}; }
    // The live chart and table of the document's variant (nothing unless it is the active one).
    virtual void ShowLiveResults(TProjektDokument& doc, int aVar) { (void)doc, (void)aVar; }
};

// Creates the project windows of "Neu" and of opening a file.
class IProjektFactory {
public:
    virtual ~IProjektFactory() = default;
    virtual IMdiProjekt* CreateProjekt(QWidget* owner, bool skizzarImport, TPrjMode mode, const QString& tempDir) = 0;
    // Nothing when the file was refused or could not be read; the user has been told then.
    virtual IMdiProjekt* OpenProjekt(QWidget* owner, const QString& fileName) = 0;
    // The backup copy as the project of projectFile, modified: a save writes projectFile.
    // Nothing when the copy could not be read; the user has been told then.
    virtual IMdiProjekt* OpenBackupCopy(QWidget* owner, const QString& backupFile, const QString& projectFile) = 0;
};

// The frame of a project: its pages, grids, data sources and activation. What the document, the
// rules and the project file call of the window goes through the adapters it owns
// (project/ui/FensterAdapter).
class TfrmProjekt : public QWidget, public IMdiProjekt {
    Q_OBJECT
    // The help topic of the page shown (F1 and the help buttons).
    Q_PROPERTY(QString HelpKey READ HelpKey)
public:
    // An empty window; Adopt gives it its project. main may be nullptr (tests of the window
    // alone); owner is the main window's widget.
    TfrmProjekt(IHauptfenster* main, QWidget* owner);
    ~TfrmProjekt() override;

    // Takes the document and its file, wires the rules, shows the master data.
    void Adopt(std::unique_ptr<TProjektDokument> doc, std::unique_ptr<TProjektDatei> datei);
    TProjektDatei& Datei() { return *m_datei; }
    TVariantenWechsel& Wechsel() { return *m_wechsel; }
    TTabellenRegeln& Regeln() { return *m_regeln; }
    TVariantenKommandos& VarKommandos() { return *m_varKommandos; }
    // Variants came, went or were renamed or reordered: the selector, the reference-variant list
    // and the tip items follow.
    void VariantListsChanged();
    void SetCalcNavigator(ICalcNavigator* calc) { m_berechnung.Set(calc); }
    // A calculation of the window's own, which it keeps until it closes.
    void AdoptCalcNavigator(std::unique_ptr<ICalcNavigator> calc) { m_berechnung.Adopt(std::move(calc)); }
    ICalcFenster& CalcFenster() { return m_calcFenster; }

    // --- IMdiProjekt -------------------------------------------------------------------------
    QWidget* Widget() override { return this; }
    TProjektDokument& Dokument() override { return *m_doc; }
    bool FormCloseQuery() override;
    void ResetCloseQuery() override { m_closeAnswered = false; }
    void SetBackupTimerFlag() override;
    void SetRecentFileHandler(std::function<void(const QString&)> handler) override
    {
        m_recentFile = std::move(handler);
    }
    TMemTable* ActiveDataset() override;
    QMap<QString, bool> PageButtons() override;
    bool RunCommand(const QString& name) override;
    void VarNameChanged(const QString& name) override;
    void UpdateVarCombo() override;
    void Activated() override;
    // The live results of the variant on the main window's toolbar and the economics summary of
    // this window; nothing unless it is the active variant.
    void RefreshLiveResults(int aVar);
    // The chosen chart or table template of the live panels changed: they are drawn again
    // unless the window suppresses calculations (a project being read).
    void ProjektTabelleGrafikNameChange(TField& sender);
    void ProjektTabelleTabelleNameChange(TField& sender);
    // "Datenbank", "Löschen" and "Kopieren" of the special-proof tab shown.
    void btnDatenbankSonderClick();
    void btnDeleteSonderClick();
    void btnKopierenSonderClick();
    void FormActivate() override;

    // --- Pages -------------------------------------------------------------------------------
    QTabWidget* pcProjekt() const { return m_pcProjekt; }
    QTabWidget* pcBauteil() const { return m_pcBauteil; }
    QTabWidget* pcFenster() const { return m_pcFenster; }
    TSeitenLage Lage() const;
    // Switches the page as a click on its tab does: false when leaving the page was refused.
    bool SetActivePage(int page);
    bool SetSubPage(QTabWidget* control, int sub);
    // The grid view by name ("GridFensterDBTableView"), the data source by name.
    TDBGrid* Grid(const QString& name) const;
    TDataSource* Source(const QString& name) const;
    void UnbindGridDataSources();
    void BindGridDataSources();
    // The pages and sheets of the project kind; the kind selectors follow it.
    void ApplyPrjMode();
    // The master-data or variant state of the controls.
    void UpdateVariantControls();
    void EnableOekoControls(bool stammdaten);
    void ApplyCorrectionDependency();
    // The main window's project-entry buttons for the page shown.
    void SetMainFormBtns();
    // The eight entry commands of the ribbon.
    void RunNavigator(TNavigatorOp op);
    // "Fenster zuordnen": the windows of the current element.
    void FenstZuordBitBtnClick();
    // "Aufbau bearbeiten": the construction editor on the current construction.
    void BTBearbeitenBitBtnClick();
    // "Beschreibung" on the construction and window build-up pages.
    void btnBeschreibungAufbauClick();
    void btnBeschreibungFAufbauClick();
    // The Uw dialog of the window build-up, the Uw dialog of the window, the g_tot dialog, and
    // "Kopie in Datenbank" and "Datenbank" of the window build-ups.
    void cxDBButtonEditStandardUwPropertiesButtonClick();
    void cxDBButtonUwPropertiesButtonClick();
    void btnGtotClick();
    void btnFAufbauAblegenClick();
    void btnFAufbauDBHolenClick();
    // "Datenbank Wärmebrücken" and "Kopie in Datenbank" of the thermal-bridge page.
    void btnHoleWerteWBClick();
    void btnWBKopieDatenbankClick();
    // "QIV S-Kizzar Gebäudemodell": the building model of the CAD product into the base data.
    void SkizzarImportClick();
    // "Import QIV Snapvera": the photo survey's export into the base data.
    void FotoImportClick();
    // Where the model or survey file comes from; without one the user chooses it ("Import
    // Gebäudemodell").
    std::function<QString()> ChooseSkizzarFile;
    std::function<QString()> ChooseFotoFile;
    // "QIV Ostravindel": the thermal-bridge list of the product into the active variant.
    void OstravinImportClick();
    std::function<QString()> ChooseOstravinFile;
    // "S-Kizzar": the CAD client window (one in the program); the element and window grids then
    // select their CAD element.
    void btnSkizzarClick();
    // "Bericht erzeugen": the full report of the active variant, refused while its report
    // selection is empty.
    void AuswBerichtClick();
    // "Detail-Berechnungen": the zone window on the zones page, else the building window; only
    // after a calculation of the active variant.
    void AuswDetailClick();
    void AuswKurzergebnisClick();
    // The description texts the reports print: 1 project, 2 active variant, 3 report text.
    void BeschreibungClick(int tag);
    void AuswSondernachweisClick();
    // "Bauteil-Berechnung": the component report of the current construction (on the sub-page
    // "Flächen" the construction of the current element); only on the components page.
    void AuswBauteilClick();
    // "Sommerlicher Wärmeschutz": the summer proof of the current room; only on its page.
    void AuswSommerClick();
    // The certificate form of the active variant, as draft or final form, opened in an editor.
    void EAWFormularClick(bool draft);
    // "Energieausweis ausstellen": recalculation, the checks, the control file, the preview in the
    // certificate window, from which the user registers it.
    void btnShowEAWClick() { CreateEAW(); }
    // The messages of the certificate's checks beside their fields on the page "Energieausweis".
    void UpdateEAWMeldungen();
    void CreateEAW();
    // The control file "EAW.xml" in the temporary folder; false when it was not written.
    bool CreateEAWKontrolldatei(const QString& regNr, bool extData, bool xsdValidation);
    // "Konrtoll-XML" (debug switch): the control file alone.
    void btnKontrollXMLClick();
    // The print job, the print application's run and its reply.
    TPrintRunResult CreateEAWPDF(TPrintMode mode, const QString& user, const QString& password);
    // "Energieausweise im Projekt..." and "Energieausweise im Projekt löschen".
    void ShowEAWArchiv();
    void DeleteEAWClick();
    // The folder the certificate files are exchanged in, ending with "/".
    QString EAWTempDir() const;
    // Runs a report of the kind into the back-end of the settings; fname is its name prefix,
    // variante -1 the active variant.
    void CreateAusgabe(const QString& fname, TAusgabeModus modus, const QString& baustein, int variante, bool bVA);
    // The file the last report was written to; empty before one.
    const QString& LastAusgabeFile() const { return m_lastAusgabe; }
    // The editor windows of generated reports that are still open.
    QList<TfrmEditor*> EditorList() const;
    bool AusgabeTerminated = false;
    // "Kernel-XML" and "XVZ thermische Simulation": the active variant's kernel buildings as the
    // kernel writes them; "Ergebnisse DIN 18599 Bbl. 3": its results after supplement 3. The
    // files written last (for the window's tests).
    void XMLExport(bool xvz);
    void Supplement3ExportClick();
    void KfWExport();
    void KfWExportClick() { KfWExport(); }
    // "eLCA Gebäudemodell": the active variant as a project file of the life-cycle tool.
    void eLCAExport();
    void eLCAExportClick() { eLCAExport(); }
    // The button of the psi field of the thermal-bridge page: the bridge's calculation in the
    // thermal-bridge product, its psi, names, calculation file and picture back into the row.
    void cxdbeditPsiPropertiesButtonClick();
    const QStringList& LastExportFiles() const { return m_lastExport; }
    // "LCA-Tabelle...": the life-cycle positions of the current window build-up.
    void btnLCAFensterClick();
    // The life-cycle page (LCASeite.cpp): "LCA-Daten NWG" and "LCA-Daten FW" on the active
    // variant, and "LCA-XML", the debug export of the active variant's life-cycle results.
    void btnLCADataClick();
    void btnLCAFWDataClick();
    void btnLCAVAlidierungClick();
    void LCAValidierungExport();
    // The position's kind chose its group of controls: only that one is enabled and bound.
    void dbcbQNGSonderTypPropertiesEditValueChanged();
    // The window assistant and the window build-up assistant of the window pages; the second
    // returns the identity of the build-up it wrote (0: none). Mode 0 appends a build-up, mode 1
    // overwrites the table's current one.
    void btnFensterAssClick();
    void CallFensterAssi(TMemTable& fenster, TMemTable& flaechen, TMemTable& aufbau);
    void btnFAufbauAssistentClick();
    // The systems assistant on the active variant.
    void btnTechAssClick();
    int CallFensterAssi2(TMemTable& aufbau, int mode);
    // The geometry assistant of the zone page: a building section into the master data.
    void btnGeoAssiClick();
    // The zone's own geometry; the building's L and B from the calculator, after a typed L or B
    // and after the storey count.
    void btnZoneGeometrieClick();
    void CalcGeoClick();
    void GeoChange();
    void RecalcGeometryFromStoreys();
    // The calculator buttons and the typed-value question of the building's L and B edits.
    void wireGebaeudeGeo(QWidget* parent);
    // "Bauteile zuordnen" of the lighting page.
    void btnBeleuchtungZuordClick();
    // "Bilder": the building pictures.
    void tbBildClick();
    // "iSFP": in the master data the roadmap's project form, in a variant its variant form.
    void tbiSFPClick();
    // "iSFP erzeugen": the checks, the recalculation of the active dirty variants, the roadmap
    // file and its hand-over to the print application (or a saved copy) through the dialog
    // "Ausgabe individueller Sanierungsfahrplan". The temporary file written last, for the tests.
    void iSFPExport();
    void iSFPExportClick() { iSFPExport(); }
    QString LastISFPFile() const { return m_lastISFP; }
    // The default display of the mechanical air change: shown while the zone has no own value;
    // a click on it goes to the input.
    void dbedtnmechExit();
    void edtnmechClick();
    // The window dialogs while they are open.
    TfrmUFenster* frmUFenster = nullptr;
    TfrmUFenster2* frmUFenster2 = nullptr;
    // The help context of the page shown.
    int HelpContext() const { return m_helpContext; }
    QString HelpKey() const;
    // The shift state of the last key event.
    bool IsShiftState = false;
    // "Synchronisieren" of an entry page; buttonTag is the negative table tag of the page.
    void VarSyncClick(int buttonTag);
    TDiffAnzeige& Differenzen() { return m_diff; }
    // The button of a sheet-backed quantity's edit: its calculation sheet.
    void SpreadsheetClick(int tag);
    TSheetFensterAdapter& SheetFenster() { return m_sheetFenster; }
    TSheetFields* SheetFields() { return m_sheetFields.get(); }
    // A button of an entry page's navigator: after Append the page's name edit takes the focus.
    void NavigatorButtonClick(int index, int pageCode);
    // A shading type of the summer-proof room changed (n = 1 to 4): the factor edit's state and
    // the factor from the shading-factor table.
    void dbcbSonnenschutzChange(int n);

    // --- Envelope pages and entry grids (EnvelopePages.cpp) -------------------------------------
    // The copy buttons (kind: the button's Tag) and the ribbon's "Kopieren": the current entry of
    // the kind is copied; the copy buttons then focus the page's name edit.
    void CopyEntry(int kind);
    void CopySelectedEntry(int kind);
    // "Liste drucken": the print preview of the grid of the page shown.
    void PrintEntryGrid();
    // The frame share's button: its sheet, then frame share and Uw of the window.
    void dbceRahmenanteilPropertiesButtonClick();
    // The shading-factor buttons of a window: "Verschattung und Verbauung".
    void btnFsClick();
    // A changed glazing type of the window build-up, a changed build-up of the window, a changed
    // component type of the construction, a changed room of the element.
    void dbcbVerglasungChange();
    void dblcbFensterZugAufbauChange();
    void dblcBauteiltypChange();
    void zugRoomChange();
    // The controls the build-up's calculated Uw shows.
    void lblStandardUwBoolChange();
    void druckenDBCheckBoxClick();
    void bStrichClick();

    // --- Project data pages (ProjectPages.cpp) -------------------------------------------------
    // A law, mode or option control changed (by its object name).
    void ConfigItemChange(const QString& sender);
    // Option controls to the options record, and back.
    void ReadOptionen();
    void WriteOptionen();
    // The controls the calculation mode enables.
    void SetModusControls();
    // The places of a postcode in the catalogue.
    QStringList PlacesOf(const QString& postcode) const;
    // "Klima-Daten DIN EN ISO 13788": the monthly climate of the project and its moisture climates.
    void btnDiffKlimaClick();

    // --- Economics, tariffs, emissions, simplified procedure (OekonomieSeite.cpp) --------------
    // "Energietarife": the tariffs of the master data, then the active variant recalculates.
    void btnTarifeClick();
    // "Angaben vereinfachtes Verfahren": the dialog, then the active variant recalculates.
    void btnEnEVSimplifiedClick();
    // "Standard" of "Schadstoff-Emissionen": the default emission factors after a confirmation.
    void btnEmissStandardClick();
    // "Verbrauch": the measured consumption of the building; afterwards the active variant
    // recalculates in full.
    void tbVerbrauchClick();
    // The five factors of "berechnete Werte" from the project's economic settings.
    void CalcOeko();
    // The economics page's groups of the factors and of the pollutant emissions.
    void buildOekoBerechnet(QWidget* parent, class QVBoxLayout* layout, TDataSource* projekt);

    // --- Project climate and summer heat protection (KlimaSeite.cpp) ---------------------------
    // The climate selector changed (also on creating and re-opening the window): KDat, the
    // climate table and the moisture climates follow; the free mode recalculates.
    void KlimaComboBoxChange(bool byUser = true);
    // "verwendete Klimatabelle anzeigen": the table window; a user-defined climate is stored.
    void btnSonnenDatenClick();
    // "Karte Klimaregionen".
    void btnKlimaKarteClick();
    // The room's thermal simulation dialog; posts the room when the simulation is started.
    void btnsoWSSimulationClick();
    // The monthly outdoor temperature of the project climate, month 1 to 12.
    float MonTemp(int Monat) const;
    const TKlimaTabelle& KlimaTabelle() const { return m_klimaTabelle; }
    // The simplified summer proof of the current room on the summer page's panel.
    void RaumDataSourceDataChange();
    // The client-name button: a contact into the client fields, when the setting allows it.
    void CallOutlook();
    // Where the contacts come from; without one the user chooses a vCard file.
    std::function<std::unique_ptr<IKontaktQuelle>()> KontaktQuelle;

    // --- Zone data dialogs (ProjektZonenDialoge.cpp) ------------------------------------------
    // Own usage profile and own hot-water profile of the current zone.
    void btnUserProfileClick();
    void btnUserProfileDWHClick();
    // Ground data of the project (then calculated) and of the current zone.
    void btnGroundDataClick();
    void btnGroundDataZoneClick();
    // "Lüftungskonzept": the DIN 1946-6 dialog; its last result stays for the report writers.
    void tbDIN1946Click();
    const TDIN1946Ergebnis& DIN1946Ergebnis() const { return m_din1946; }
    // "Parameter": the parameter dialog, then sheets and calculation of every variant.
    void btnParameterClick();
    // The geometry assistant's dimensions into the parameters, without a dialog and without a
    // calculation; true when they changed.
    bool UebernimmAssistentParameter(const TParameterVorgaben& vorgaben);
    // "Gebäudetypen und Anteile" and "Dichtheit Zone".
    void btnGebaeudetypClick();
    void btnZoneDichtheitClick();

    // --- The page "Bericht" --------------------------------------------------------------------
    // The report selections' defaults and rename list, for the project file.
    IBerichtVorgaben& BerichtVorgaben() { return m_berichtauswahl; }
    TBerichtSeite* BerichtSeite() const { return m_berichtSeite; }
    // "Benutzervariablen": the user's own variables of the project.
    void btnBenutzervariablenClick();

    // --- The adapters ------------------------------------------------------------------------
    IProjektDateiFenster& DateiFenster() { return m_dateiFenster; }
    // The project's copy of its materials, compared with the catalogue after opening.
    IProjektBaustoffe& Baustoffe() { return m_baustoffe; }
    // "Baustoff ersetzen..." for the whole project or the active variant.
    void ChangeBSTClick(bool ganzesProjekt);
    IProjektFenster& ProjektFenster() { return m_projektFenster; }
    IUndoFenster& UndoFenster() { return m_undoFenster; }
    IVariantenFenster& VariantenFenster() { return m_variantenFenster; }
    ITabellenFenster& TabellenFenster() { return m_tabellenFenster; }
    IAfterPostFenster& AfterPostFenster() { return m_afterPostFenster; }
    IProjektSeiten& Seiten() { return m_seiten; }

    // A named descendant, as QObject::findChild gives it. The form asks for its controls by name
    // hundreds of times while a project opens, and every search walks its thousands of widgets:
    // a hit is remembered while the object lives, keeps its name and stays inside the form, and
    // all are forgotten when a child comes into the form or a widget in it is raised: of two
    // controls of one name (the building page and the zone panel share some) the search gives
    // the first in the children's order. Controls are named when they are made.
    template <class T>
    T findChild(const QString& name = QString(), Qt::FindChildOptions options = Qt::FindChildrenRecursively) const
    {
        if (!m_rememberNames || name.isEmpty() || options != Qt::FindChildrenRecursively)
            return QObject::findChild<T>(name, options);
        if (T hit = qobject_cast<T>(rememberedChild(name)))
            return hit;
        T found = QObject::findChild<T>(name, options);
        if (found)
            m_namedChildren.insert(name, found);
        return found;
    }

    // Set while the window is being filled or is to be closed: no save question, no recent-files
    // entry, no activation handling.
    bool CloseFlag = true;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QObject* rememberedChild(const QString& name) const;
    mutable QHash<QString, QPointer<QObject>> m_namedChildren;
    bool m_rememberNames = false;  // once the form watches children coming in

    friend class TProjektFensterAdapter;
    friend class TUndoFensterAdapter;
    friend class TVariantenFensterAdapter;
    friend class TTabellenFensterAdapter;
    friend class TProjektSeitenAdapter;
    friend class TDateiFensterAdapter;
    friend class TCalcFensterAdapter;
    friend class TBerechnungsAnschluss;
    friend class TAfterPostFensterAdapter;

    void buildPages();
    void wireButtons();
    void runHandler(TKommandoHandler handler);
    void undoRedo(bool undo);
    // The column layout of a grid as the project file stores it: the shown one, else the one
    // last shown or read; empty when there is none.
    QByteArray GridLayout(const QString& grid) const;
    void SetGridLayout(const QString& grid, const QByteArray& layout);
    QWidget* buildPage(int page);
    TDBGrid* addGrid(QWidget* parent, const QString& name, const QVector<struct TGridColumn>& columns);
    QWidget* variantStrip(QWidget* parent, int tag);
    void installGridColours();
    QVector<QPair<QVariant, QString>> choicesOf(TMemTable TPrjTables2::*table, const char* textField) const;
    void setChoices(TDBGrid* grid, const QString& field, std::function<QVector<QPair<QVariant, QString>>()> source);
    TDataSource* addSource(const QString& name);
    void bindProjectSources();
    void bindCatalogueSources();
    void pcProjektChanged(int index);
    void subPageChanged(QTabWidget* control, int index);
    bool postBeforeLeaving();
    void pageEntered();
    void applyTippItems();
    void applyTippCaptions();
    void gbGebaeudetypClick();
    void wheelOnScrollBox(QScrollArea* box, int delta);
    void formClose();
    IHauptfenster* main() const { return m_main; }
    bool isActiveProject() const;
    TPrjTables2* activeSet() const;
    void fillReferenzList();
    void showDescription(TMemTable& table);
    // The detail panels of the zones, rooms, lighting and summer-proof pages (EntryPages.cpp).
    QWidget* zonenPanel(QWidget* parent);
    // The hooks of a detail panel: the sheets of its quantities, the modified event of its edits.
    TPanelHooks panelHooks();
    QWidget* roomPanel(QWidget* parent);
    QWidget* beleuchtungPanel(QWidget* parent);
    QWidget* raumPanel(QWidget* parent);
    QWidget* sommerErgebnis(QWidget* parent);
    void klimaGroup(QFormLayout* form, TDataSource* projekt);
    void fillKlimaCombo(TDBComboBox* klima);
    // The thermal-bridge page's detail panel and its two catalogue buttons (WBPanel.cpp).
    QWidget* wbPanel(QWidget* parent);
    // The life-cycle page's detail panel and its process list's catalogue (LCASeite.cpp).
    QWidget* lcaPanel(QWidget* parent);
    void bindLCASources();
    void wbButtons(QWidget* sheet);
    void operationModeChange(QWidget* panel, int mode);
    void artificialLightingModeChange(QWidget* panel, int position);
    void roomAreaDisplay(QWidget* panel);
    void installNavigators();
    // The detail panels of the constructions, elements, window build-ups and windows pages and
    // the shared grid behaviour (EnvelopePages.cpp).
    QWidget* aufbauPanel(QWidget* parent);
    QWidget* flaechenPanel(QWidget* parent);
    QWidget* fAufbauPanel(QWidget* parent);
    QWidget* fensterPanel(QWidget* parent);
    void installGridBehaviour();
    void gridRowDropped(TDBGrid* grid, int tag, quint64 dragged, quint64 target);
    void setElementEditorsEnabled(bool enabled);
    void showPerimeterFields(bool shown);
    void showDoorAsRooflight(bool shown);
    void elementConstructionShown();
    void fensterLabelsChange();
    void setWindowEditorsEnabled(bool enabled);
    bool windowElementSelected() const;
    void setHostOrientationText(const QString& text);
    void updateFensterFooter();
    // The elements grid's footer: the GWP and PENRT per year of all elements.
    void updateFlaechenFooter();
    // A footer sums its whole table: the first change of a turn of the event loop shows at once,
    // further changes in the same turn (a calculation or a bulk post writing field after field)
    // once at the turn's end.
    enum TFooter { ftFenster, ftFlaechen, ftCount };
    void footerChanged(TFooter footer);
    void updateFooter(TFooter footer);
    int m_footerTurn[ftCount] = {};  // 0 idle, 1 shown in this turn, 2 changed since
    void showConstructionType(bool calculate);
    void buildProjektFields(QFormLayout* form, TDataSource* projekt);
    void buildGrundlagenOptions(QFormLayout* form, TDataSource* projekt);
    void buildGebaeudeFields(QFormLayout* form, TDataSource* varianten, TDataSource* projekt);
    // The page "Energieausweis" (EAWSeite.cpp): its controls, the checks' messages beside their
    // fields, and on entering the dates' defaults.
    void buildEAWPage(QWidget* sheet, QVBoxLayout* layout, TDataSource* projekt);
    void EAWSeiteBetreten();
    // The page "Sondernachweise" and its handlers (SonderSeite.cpp); the slot is the tab shown.
    void buildSonderPage(QWidget* sheet, QVBoxLayout* layout);
    int sonderSlot() const;
    void applySonderKind(bool nwg);
    void sonderChanged();
    // An edit of the project pages ended: the modified handler with the control's Tag.
    void pageModified(int tag, const QString& name);
    void dbedtPrjBaujahrExit();
    void dbrgDENAModeChanged();
    void dbcbEEAusnahmeClick();
    // Unlocking takes back a certificate's validity.
    void UnlockClearsValidity();
    TOptionsPage optionsPageState() const;
    void showOptionsPage(const TOptionsPage& page);
    TOptionsProjekt optionsProjekt() const;
    void applyConfigStates(TOptionBox changed);
    // An option chosen by the control is an undo step of its own. A control that writes a
    // project row itself makes its field part of the option's step; before any other, pending
    // edits of the project rows are posted as their own steps (false: a post was refused).
    bool beginOptionStep(const QString& sender);
    void pushOptionStep(const QString& sender);
    // The help contexts of the pages follow the building kind.
    void applyKindHelp();
    // The after-scroll states of the zones and lighting pages.
    void setEnabledNamed(std::initializer_list<const char*> names, bool enabled);
    void artificialLightingModeShown();
    void setIlluminanceText(const QString& text);
    void refreshZonenLookups();
    void printZonenTree();
    TSpreadUmgebung spreadUmgebung();
    bool eawLocked() const;
    bool windowFormSheet(int tag);
    TData* windowCatalogue();
    bool assistantAllowed();
    bool searchWindowCatalogue(TFaVerglasung& v);
    const TMemTable* qngMaterials() const;

    IHauptfenster* m_main;
    TBerichtauswahl m_berichtauswahl;
    TBerichtSeite* m_berichtSeite = nullptr;
    QString m_lastISFP;
    QStringList m_lastExport;
    QString m_lastAusgabe;
    // The editor windows showing generated reports (EditorList).
    QList<QPointer<TfrmEditor>> m_editoren;
    TDiffAnzeige m_diff{[this]() -> const TProjektDokument* { return m_doc.get(); }};
    // The adapters go after the document and the file that call them.
    TProjektFensterAdapter m_projektFenster{*this};
    TUndoFensterAdapter m_undoFenster{*this};
    TVariantenFensterAdapter m_variantenFenster{*this};
    TTabellenFensterAdapter m_tabellenFenster{*this};
    TAfterPostFensterAdapter m_afterPostFenster{m_diff, *this};
    TProjektSeitenAdapter m_seiten{*this};
    TDateiFensterAdapter m_dateiFenster{*this};
    TCalcFensterAdapter m_calcFenster{*this};
    TBerechnungsAnschluss m_berechnung{*this};
    std::unique_ptr<TProjektDokument> m_doc;
    std::unique_ptr<TProjektDatei> m_datei;
    TProjektParser m_parser;
    TSheetFensterAdapter m_sheetFenster{*this, [this] { return spreadUmgebung(); }};
    std::unique_ptr<TSheetFields> m_sheetFields;
    TKomponentenDienste m_komponenten;
    // The zone and lighting trees; a child object of the window.
    TZonenBaumAnzeige* m_zonenBaum = nullptr;
    TTechnikSeite* m_technik = nullptr;
    TProjektBSTDialoge m_bstDialoge{this};
    TProjektBaustoffe m_baustoffe;
    std::unique_ptr<TTabellenRegeln> m_regeln;
    std::unique_ptr<TAfterPost> m_afterPost;
    std::unique_ptr<TProjektdatenUndo> m_projektdatenUndo;
    std::unique_ptr<TEntrySync> m_entrySync;
    std::unique_ptr<TModifiedTimer> m_modifiedTimer;
    std::unique_ptr<TVariantenWechsel> m_wechsel;
    std::unique_ptr<TVariantenKommandos> m_varKommandos;
    std::unique_ptr<TEntryCopier> m_copier;

    QTabWidget* m_pcProjekt = nullptr;
    QTabWidget* m_pcBauteil = nullptr;
    QTabWidget* m_pcFenster = nullptr;
    QTabWidget* m_pcZonen = nullptr;
    QTabWidget* m_pcSonder = nullptr;
    QList<QWidget*> m_sonderMeanU;
    QHash<QString, TDataSource*> m_sources;
    QHash<QString, TDBGrid*> m_grids;
    QHash<QString, QByteArray> m_gridLayouts;  // by grid name
    QList<QWidget*> m_buttonPanels;
    QList<QScrollArea*> m_scrollBoxes;
    QLabel* m_lblGebaudeHinweis = nullptr;
    QRadioButton* m_cbTypeWG = nullptr;
    QRadioButton* m_cbTypeNWG = nullptr;
    TKlimaTabelle m_klimaTabelle;
    bool m_klimaChanging = false;
    QGroupBox* m_gbOekoStammdaten = nullptr;
    QGroupBox* m_gbOekoVariante = nullptr;
    QList<QComboBox*> m_tippCombos;
    QHash<QString, QLabel*> m_eawMeldungen;  // by field: the message of its failing check
    int m_currentPage = 0;
    int m_currentSub[2] = {0, 0};
    int m_helpContext = 0;
    bool m_switchingPage = false;
    std::function<void(const QString&)> m_recentFile;
    bool m_closeAnswered = false;
    bool m_closed = false;
    bool m_noConfigChange = false;
    TDIN1946Ergebnis m_din1946;
};

class TProjektFactory : public IProjektFactory {
public:
    explicit TProjektFactory(IHauptfenster* main = nullptr) : m_main(main) {}
    IMdiProjekt* CreateProjekt(QWidget* owner, bool skizzarImport, TPrjMode mode, const QString& tempDir) override;
    IMdiProjekt* OpenProjekt(QWidget* owner, const QString& fileName) override;
    IMdiProjekt* OpenBackupCopy(QWidget* owner, const QString& backupFile, const QString& projectFile) override;
    // Calculations of the windows created from now on (tests install a recording one).
    void SetCalcNavigator(ICalcNavigator* calc) { m_calc = calc; }
    // Without such a one, each window gets the calculation this makes for its document.
    using TCalcNavigatorMaker = std::function<std::unique_ptr<ICalcNavigator>(TProjektDokument&)>;
    void SetCalcNavigatorMaker(TCalcNavigatorMaker maker) { m_calcMaker = std::move(maker); }

private:
    // A window for the project read gives it; nothing when read gives none.
    using TReadProjekt = std::function<TOffenesProjekt(TProjektDateiDienste dienste, IProjektFenster* fenster)>;
    TfrmProjekt* openWindow(QWidget* owner, const TReadProjekt& read);
    // The project's climates and the window's calculation, before the window takes the project.
    void Prepare(TfrmProjekt& window, TProjektDokument& doc) const;

    IHauptfenster* m_main;
    ICalcNavigator* m_calc = nullptr;
    TCalcNavigatorMaker m_calcMaker;
};
