#pragma once
// The page rules of the project window as plain data: its entry pages, which grid the
// shown page binds, which table the ribbon's data navigator edits, which project-entry buttons
// the page enables, what the entry commands do on it, and which controls the master data and
// the variants enable. The window applies them; every rule is tested without a window.

#include "model/PrjTypes.h"

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

class TMemTable;
class TRowRef;
class TPrjTables2;
class TProjektDokument;

// The pages of pcProjekt in their order.
enum TProjektPage {
    pgProjekt = 0,
    pgGrundlagen = 1,
    pgEnergieausweis = 2,
    pgGebaeude = 3,
    pgZonen = 4,
    pgRoom = 5,
    pgBeleuchtung = 6,
    pgBauteile = 7,
    pgFenster = 8,
    pgTechnik = 9,
    pgWB = 10,
    pgOekonomie = 11,
    pgSoWS = 12,
    pgLCA = 13,
    pgBericht = 14,
    pgSondernachweise = 15,
};
constexpr int ProjektPageCount = 16;

struct TProjektPageInfo {
    QString sheet;        // object name of the sheet, "TPProjekt"
    QString caption;      // "Projekt"
    int helpContext = 0;  // also the Tag of the page's help button
    // "pnlProjektBtns"; empty for "Bericht"; on "Bauteile" and "Fenster" the build-ups' panel
    // (ButtonPanelNames lists the areas' panels too).
    QString buttonPanel;
};
const TProjektPageInfo& ProjektPageInfo(int page);

// The sub-pages of pcBauteil and pcFenster: build-ups first, areas second.
enum TSubPage { spAufbau = 0, spFlaechen = 1 };

// The page shown and the sub-pages of "Bauteile" and "Fenster".
struct TSeitenLage {
    int page = pgProjekt;
    int bauteilSub = spAufbau;
    int fensterSub = spAufbau;
};

// The fifteen button panels, in page order ("Bauteile" and "Fenster" have one per sub-page).
const QStringList& ButtonPanelNames();

// --- Grids and the navigator's table ---------------------------------------------------------

// The seven entry grids, each with its data source and the tag of its table.
struct TGridBinding {
    QString grid;        // "GridAufbauDBTableView"
    QString dataSource;  // "AufbauDataSource"
    int tag = 0;
    bool operator==(const TGridBinding&) const = default;
};
const QList<TGridBinding>& EntryGrids();
// The grid bound on the shown page and sub-page; an empty binding for pages without one.
TGridBinding GridOfPage(const TSeitenLage& lage);
// The table of the active variant the ribbon's data navigator edits on the page; nullptr for
// pages without one and without a set.
TMemTable* ActiveDatasetOf(const TSeitenLage& lage, TPrjTables2* set);

// --- Ribbon buttons and entry commands -------------------------------------------------------

// The project-entry buttons of the main window and whether the page enables each
// (btnPrjEintragKopieren ... btnPrjBerichtSave).
QMap<QString, bool> SeitenButtons(const TSeitenLage& lage, TPrjMode mode);

// The eight entry commands of the ribbon ("BtnNavigatorAssistent", ...).
enum TNavigatorOp {
    navAssistent,
    navCopyEntry,
    navEntryFromDB,
    navEntryToDB,
    navGeometrie,
    navPrintGrid,
    navZuordnung,
    navDescription,
};
// What an entry command does on a page.
enum TNavigatorAction {
    naNone,
    naGeometryAssistant,        // zones or components
    naFAufbauAssistant,         // window build-ups
    naFensterAssistant,         // windows
    naSystemsAssistant,         // systems
    naCopyEntries,              // copy entries of NavigatorCopyKind
    naFAufbauFromCatalogue,
    naGeneratorFromCatalogue,
    naWBFromCatalogue,
    naFAufbauToCatalogue,
    naGeneratorToCatalogue,
    naWBToCatalogue,
    naZoneGeometry,
    naRoomSketch,
    naCircuitGeometry,
    naPrintGrid,
    naLightingAssignment,
    naWindowAssignment,
    naFAufbauDescription,
    naAufbauDescription,
};
TNavigatorAction NavigatorAction(TNavigatorOp op, const TSeitenLage& lage);
// The kind of entries "Kopieren" copies on the page: 1 elements, 5 constructions, 2 windows,
// 7 window build-ups, 4 lighting areas, 3 summer-proof rooms, 6 rooms; 0 elsewhere.
int NavigatorCopyKind(const TSeitenLage& lage);

// --- Master data and variants ----------------------------------------------------------------

struct TVariantControlsEingabe {
    int aktiveVariante = 0;
    int varianten = 1;  // entries of VariantenListe, the master data included
    bool copyBT = false;
    int modus = modeGEG;
    bool useISFP = false;
    bool useSimpleOeko = false;
};
TVariantControlsEingabe VariantControlsEingabe(const TProjektDokument& doc);

struct TVariantControls {
    bool stammdaten = true;
    bool diffKlimaEnabled = false;     // btnDiffKlima, btnEnergie
    bool wlaEffizienzVisible = false;  // lblWLAEffizienz, dbcbWLAEffizienz
    bool variPanelsVisible = false;    // the ten variant panels
    bool varKurzTextEnabled = false;   // btnVarKurzText
    bool copyButtonsEnabled = false;   // the seven copy buttons
    bool masterOnlyEnabled = false;    // btnFensterZuord, dbcbBTUTypisch, dbcbFUTypisch
    bool referenzEnabled = false;      // lblReferenz, dbcbReferenz
    bool multiSelect = true;           // element, window and thermal-bridge grids
    QString gebaeudeHinweis;           // lblGebaudeHinweis
    // The economics page.
    bool oekoStammdatenEnabled = false;  // gbOekoStammdaten, controls with Tag >= 0
    bool oekoVarianteEnabled = false;    // gbOekoVariante, controls without help keyword
    bool oekoKorrekturEnabled = false;   // dbcbKorrektur ... dbedtNutzung
};
TVariantControls VariantControls(const TVariantControlsEingabe& in);
const QStringList& VariantPanelNames();
const QStringList& CopyButtonNames();
const QStringList& OekoKorrekturNames();

// --- Page set-up and shared handlers ---------------------------------------------------------

// Whether a page change writes a backup copy: every value of eixBackup but "keine Sicherung".
bool BackupOnPageChange(const QString& backupSetting);
// The default report selection of the "Bericht" page: the user's own "bervor3.sel" (master data)
// or "bervor2.sel" (a variant), else the shipped one of the resource folder, where the master
// data of a residential project takes the residential "bervor5.sel".
QString BerichtVorgabeDatei(int aktiveVariante, TPrjMode mode = prjNWG);
// Whether entering "Bericht" loads that file: the report table holds no row of the active
// variant and the file exists.
bool LoadsBerichtVorgabe(const TProjektDokument& doc, const QString& fileName);
// Characters the window discards everywhere: "%" and "\".
bool DiscardedChar(QChar c);
// Characters the postcode edits accept: backspace, tab, return, "%", "&", "'", "(", digits.
bool PLZCharAccepted(QChar c);
// The entry pages' splitters accept this size only.
constexpr int SplitterSize = 441;
bool SplitterSizeAccepted(int size, int accepted = SplitterSize);
// The items of the modernisation-tip selectors: the variant names with "(keine)" first.
QStringList TippItems(const QStringList& variantenListe);
// The text of the area column of the window grid for the window at the table's cursor, against
// the calculation twin of the window build-ups.
QString FensterFlaecheText(const TMemTable& fenster, const TMemTable& calcFAufbau);
// The same for a row of the grid.
QString FensterFlaecheText(const TRowRef& fenster, const TMemTable& calcFAufbau);
// The minimum size of the window: none with the tabbed MDI manager, else 950 x 590.
struct TMinSize {
    int width = 0;
    int height = 0;
};
TMinSize ProjektMinSize(bool tabbedMdi);
