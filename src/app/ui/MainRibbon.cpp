#include "app/ui/MainRibbon.h"

#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QComboBox>

namespace {

struct TItem {
    const char* name;
    const char* caption;
    const char* hint;  // empty: the caption
};

void Buttons(TRibbon& r, const QString& group, std::initializer_list<TItem> items, bool checkable = false)
{
    for (const TItem& i : items)
        r.AddButton(group, QString::fromUtf8(i.name), QString::fromUtf8(i.caption), QString::fromUtf8(i.hint),
                    checkable);
}

void Commands(TRibbon& r, std::initializer_list<TItem> items)
{
    for (const TItem& i : items)
        r.AddCommand(QString::fromUtf8(i.name), QString::fromUtf8(i.caption), QString::fromUtf8(i.hint));
}

} // namespace

void BuildMainRibbon(TRibbon& r)
{
    // --- Datei ---------------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("Datei"));
    r.AddGroup(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("grpDateiProjekt"), QStringLiteral("Projekt"));
    Commands(r, {{"NeuProjektWG", "Wohngebäude", "Neues Projekt: Berechnung nach DIN V 18599 für Wohngebäude"},
                 {"NeuProjektNWG", "Nichtwohngebäude",
                  "Neues Projekt: Berechnung nach DIN V 18599 für Nichtwohngebäude"}});
    r.AddSubmenu(QStringLiteral("grpDateiProjekt"), QStringLiteral("btnPNew"), QStringLiteral("Neu"),
                 {QStringLiteral("NeuProjektWG"), QStringLiteral("NeuProjektNWG")});
    Buttons(r, QStringLiteral("grpDateiProjekt"),
            {{"OeffnenProjektMM", "Öffnen", "Projekt öffnen"},
             {"btnProjektSave", "Speichern", "Projekt speichern"},
             {"btnProjektSaveAs", "Speichern als...", "Projekt unter einem anderen Namen speichern"},
             {"btnProjektClose", "Schließen", "Projekt schließen"}});
    r.AddGroup(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("grpDateiZuletzt"),
               QStringLiteral("zuletzt verwendete Projekte"));
    r.AddList(QStringLiteral("grpDateiZuletzt"), QStringLiteral("dxBarMRUListItem"),
              QStringLiteral("zuletzt verwendete Projekte"));

    r.AddGroup(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("grpDateiImport"), QStringLiteral("Import"));
    Commands(r, {{"btnImportFoto", "Import QIV Snapvera", ""},
                 {"btnImportSkizzar", "QIV S-Kizzar Gebäudemodell", ""},
                 {"btnImportOstravin", "QIV Ostravindel", ""}});
    r.AddSubmenu(QStringLiteral("grpDateiImport"), QStringLiteral("dxBarSubItemImportProjekt"),
                 QStringLiteral("Import"),
                 {QStringLiteral("btnImportFoto"), QStringLiteral("btnImportSkizzar"),
                  QStringLiteral("btnImportOstravin")});
    Commands(r, {{"btnImportFoto2", "Import QIV Snapvera", ""},
                 {"btnImportSkizzar2", "QIV S-Kizzar Gebäudemodell", ""},
                 {"btnImportOstravin2", "QIV Ostravindel", ""}});
    r.AddSubmenu(QStringLiteral("grpDateiImport"), QStringLiteral("btnPImport"), QStringLiteral("Projekt Import"),
                 {QStringLiteral("btnImportFoto2"), QStringLiteral("btnImportSkizzar2"),
                  QStringLiteral("btnImportOstravin2")});
    Commands(r, {{"btnExportKfW", "KfW Online-BzA", ""},
                 {"btnAuswertungiSFP", "iSFP erzeugen", ""},
                 {"btnExporteLCA", "eLCA Gebäudemodell", ""},
                 {"btnExportKernelXML", "Kernel-XML", ""},
                 {"btnExportXVZ", "XVZ thermische Simulation", ""},
                 {"btnExportSupplement3", "Ergebnisse DIN 18599 Bbl. 3", ""},
                 {"btnExportGG18599", "GG Gebäudebilanzierung", ""}});
    r.AddSubmenu(QStringLiteral("grpDateiImport"), QStringLiteral("btnPExport"), QStringLiteral("Projekt Export"),
                 {QStringLiteral("btnExportKfW"), QStringLiteral("btnAuswertungiSFP"), QStringLiteral("btnExporteLCA"),
                  QStringLiteral("btnExportKernelXML"), QStringLiteral("btnExportXVZ"),
                  QStringLiteral("btnExportSupplement3"), QStringLiteral("btnExportGG18599")});

    Buttons(r, QStringLiteral("grpDateiImport"), {{"btnSkizzar", "S-Kizzar", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("grpDateiEditor"), QStringLiteral("Editor"));
    Buttons(r, QStringLiteral("grpDateiEditor"),
            {{"NewEditChild", "Editor Neu", "Neues Editor-Fenster"},
             {"OpenEditChild", "Editor Öffnen...", "Datei im Editor öffnen"}});
    r.AddGroup(QStringLiteral("dxRibbonTabDatei"), QStringLiteral("grpDateiProgramm"), QStringLiteral("Programm"));
    Buttons(r, QStringLiteral("grpDateiProgramm"),
            {{"btnOptions", "Optionen", "Einstellungen des Programms"},
             {"btnDruckereinstellungen", "Druckereinstellungen", ""},
             {"btnClose", "Beenden", "Programm beenden"}});

    // --- Start ---------------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabStart"), QStringLiteral("Start"));
    r.AddGroup(QStringLiteral("dxRibbonTabStart"), QStringLiteral("grpVarianten"), QStringLiteral("Varianten"));
    r.AddCombo(QStringLiteral("grpVarianten"), QStringLiteral("cbVarName"), QStringLiteral("Variante"));
    Buttons(r, QStringLiteral("grpVarianten"),
            {{"btnProjektNeueVar", "Neue Variante", ""},
             {"btnProjektVarAktiv", "Variante aktivieren...", ""},
             {"btnProjektVarEin", "Variante einschalten ...", ""},
             {"btnProjektVarAus", "Variante ausschalten", ""},
             {"btnProjektVarUmbenennen", "Variante umbenennen...", ""},
             {"btnProjektVarSort", "Reihenfolge Varianten...", ""},
             {"btnProjektVarKombi", "Kombination Varianten...", ""},
             {"btnProjektVarLoeschen", "Variante löschen", ""},
             {"btnVarSpeichernAls", "Variante als Projekt speichern...", ""},
             {"btnVarDeleteInvest", "Investitionen dieser Variante löschen", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabStart"), QStringLiteral("grpEintrag"), QStringLiteral("Eintrag"));
    Buttons(r, QStringLiteral("grpEintrag"),
            {{"btnPrjEintragZuordnen", "Zuordnen", ""},
             {"btnPrjEintragKopieren", "Kopieren", ""},
             {"btnPrjEintragKommentar", "Beschreibung", ""},
             {"btnPrjGeometrie", "Geometrie", ""},
             {"btnPrjEintragListe", "Liste drucken", ""},
             {"btnPrjEintragAusDatenbank", "Datenbank", ""},
             {"btnPrjEintragInDatenbank", "Kopien in DB", ""},
             {"btnPrjAssistent", "Assistent", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabStart"), QStringLiteral("grpZoneTechnik"), QStringLiteral("Zone und Technik"));
    Buttons(r, QStringLiteral("grpZoneTechnik"),
            {{"btnPrjDaten13370", "Daten DIN EN ISO 13370", ""},
             {"btnPrjDichtheitZone", "Dichtheit Zone", ""},
             {"btnPrjCOP", "COP Wärmepumpe", ""},
             {"btnPrjSolarSimulation", "Simulation Solaranlage", ""},
             {"btnPrjLCAFW", "LCA Fernwärme", ""},
             {"btnPrjLCANWG", "LCA NWG", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabStart"), QStringLiteral("grpProjektdaten"), QStringLiteral("Projektdaten"));
    Buttons(r, QStringLiteral("grpProjektdaten"),
            {{"btnPrjBilder", "Bilder", ""},
             {"btnPrjParameter", "Parameter", ""},
             {"btnPrjBenutzervariablen", "Benutzervariablen", ""},
             {"btnPrjVerbrauch", "Verbrauch", ""},
             {"btnPrjLueftungskonzept", "Lüftungskonzept", ""},
             {"btnPrjiSFP", "iSFP", ""},
             {"btnPrjKurztexte", "Kurztexte", ""},
             {"btnPrjTarife", "Energietarife", ""},
             {"btnPrjKlima13788", "Daten DIN 13788", ""},
             {"btnChangeBSTPrj", "Baustoff ersetzen...", "Baustoff im Projekt ersetzen"},
             {"btnChangeBSTVar", "Baustoff ersetzen...", "Baustoff in der Variante ersetzen"}});

    // --- Bearbeiten ----------------------------------------------------------------------
    // The data navigator edits the table behind the active project window's page.
    r.AddTab(QStringLiteral("dxRibbonTabBearbeiten"), QStringLiteral("Bearbeiten"));
    r.AddGroup(QStringLiteral("dxRibbonTabBearbeiten"), QStringLiteral("grpPrjNavigator"), QStringLiteral("Datensatz"));
    Buttons(r, QStringLiteral("grpPrjNavigator"),
            {{"PrjNavigatorFirst", "Erster", "Erster Datensatz"},
             {"PrjNavigatorPrior", "Vorheriger", "Vorheriger Datensatz"},
             {"PrjNavigatorNext", "Nächster", "Nächster Datensatz"},
             {"PrjNavigatorLast", "Letzter", "Letzter Datensatz"},
             {"PrjNavigatorInsert", "Einfügen", "Datensatz einfügen"},
             {"PrjNavigatorDelete", "Löschen", "Datensatz löschen"},
             {"PrjNavigatorEdit", "Bearbeiten", "Datensatz bearbeiten"},
             {"PrjNavigatorPost", "Übernehmen", "Änderungen übernehmen"},
             {"PrjNavigatorCancel", "Abbrechen", "Änderungen verwerfen"}});

    // --- Auswertung ----------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabAuswertung"), QStringLiteral("Auswertung"));
    r.AddGroup(QStringLiteral("dxRibbonTabAuswertung"), QStringLiteral("grpAuswertung"), QStringLiteral("Auswertung"));
    Buttons(r, QStringLiteral("grpAuswertung"),
            {{"btnAuswertungBericht", "Bericht erzeugen", ""},
             {"btnAuswertungBauteil", "Bauteil-Berechnung", ""},
             {"btnAuswertungKurz", "Kurzergebnisse", ""},
             {"btnAuswertungSommer", "Sommerlicher Wärmeschutz", ""},
             {"btnAuswertungSondernachweis", "Sondernachweise", ""},
             {"btnAuswertungDetail", "Detail-Berechnungen", ""},
             {"btnAuswertungEAW", "Energieausweis", ""},
             {"btnDateniSFP", "iSFP", ""}});
    Commands(r, {{"btnBerichtProjekt", "Projekt-Beschreibung", ""},
                 {"btnBerichtVariante", "Varianten-Beschreibung", ""},
                 {"btnBerichtBericht", "Bericht-Beschreibung", ""}});
    r.AddSubmenu(QStringLiteral("grpAuswertung"), QStringLiteral("btnSubBerichte"), QStringLiteral("Texte"),
                 {QStringLiteral("btnBerichtProjekt"), QStringLiteral("btnBerichtVariante"),
                  QStringLiteral("btnBerichtBericht")});
    r.AddGroup(QStringLiteral("dxRibbonTabAuswertung"), QStringLiteral("grpAusgabe"), QStringLiteral("Grafik und Tabelle"));
    r.AddCombo(QStringLiteral("grpAusgabe"), QStringLiteral("DBLookupComboBoxGrafik"), QStringLiteral("Grafik"));
    r.AddCombo(QStringLiteral("grpAusgabe"), QStringLiteral("DBLookupComboBoxTabelle"), QStringLiteral("Tabelle"));
    r.AddGroup(QStringLiteral("dxRibbonTabAuswertung"), QStringLiteral("grpEAW"), QStringLiteral("Energieausweise"));
    Buttons(r, QStringLiteral("grpEAW"),
            {{"btnProjektArchiv", "Energieausweise im Projekt...", ""},
             {"btnPDeleteEAW", "Energieausweise im Projekt löschen", ""}});

    // --- Ausgabe -------------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabAusgabe"), QStringLiteral("Ausgabe"));
    r.AddGroup(QStringLiteral("dxRibbonTabAusgabe"), QStringLiteral("grpBericht"), QStringLiteral("Bericht"));
    Buttons(r, QStringLiteral("grpBericht"),
            {{"btnPrjBerichtVorschau", "Vorschau", ""},
             {"btnPrjBerichtAdd", "Hinzufügen", ""},
             {"btnPrjBerichtDelete", "Entfernen", ""},
             {"btnPrjBerichtClear", "Löschen", ""},
             {"btnPrjBerichtFormat", "Baustein Format", ""},
             {"btnPrjBerichtBearbeiten", "Baustein Bearbeiten", ""},
             {"btnPrjBerichtDatei", "Datei einfügen", ""},
             {"btnPrjBerichtLoad", "Bericht Laden", ""},
             {"btnPrjBerichtSave", "Bericht Speichern", ""}});

    // --- Datenbanken ---------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabDatenbanken"), QStringLiteral("Datenbanken"));
    r.AddGroup(QStringLiteral("dxRibbonTabDatenbanken"), QStringLiteral("grpDatenbanken"),
               QStringLiteral("Datenbanken"));
    Buttons(r, QStringLiteral("grpDatenbanken"),
            {{"btnDBBaustoffe", "DB Baustoffe", ""},
             {"btnDBBauteile", "DB Bauteile", ""},
             {"btnDBFenster", "DB Fenster", ""},
             {"btnDBHeizungsdaten", "DB Anlagen", ""},
             {"btnDBWärmebrücken", "DB Wärmebrücken", ""},
             {"btnDBTarife", "DB Energietarife", ""},
             {"btnDBText", "DB Textbausteine", ""},
             {"btnDBGrafik", "DB Grafiken", ""},
             {"btnDBTabellen", "DB Tabellen", ""},
             {"btnDBNutzungsprofile", "DB Nutzungsprofile", ""},
             {"btnSondernachweise", "DB Sondernachweise", ""},
             {"btnKostendaten", "DB Kostendaten", ""},
             {"btnQNGDatenbank", "QNG Prozess-DB", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabDatenbanken"), QStringLiteral("grpArchiv"), QStringLiteral("Archiv"));
    Buttons(r, QStringLiteral("grpArchiv"), {{"btnArchivEAW", "Archiv Energieausweise", ""}});

    // --- Ansicht -------------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabAnsicht"), QStringLiteral("Ansicht"));
    r.AddGroup(QStringLiteral("dxRibbonTabAnsicht"), QStringLiteral("grpFenster"), QStringLiteral("Fenster"));
    Buttons(r, QStringLiteral("grpFenster"),
            {{"btnWindowHorz", "Untereinander", "Fenster untereinander anordnen"},
             {"btnWindowVert", "Nebeneinander", "Fenster nebeneinander anordnen"},
             {"btnWindowCascade", "Überlappend", "Fenster überlappend anordnen"},
             {"btnSymboleanordnen", "Symbole anordnen", ""},
             {"btnWindowSelect", "Nächstes Fenster", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabAnsicht"), QStringLiteral("grpPanels"), QStringLiteral("Panels"));
    Buttons(r, QStringLiteral("grpPanels"),
            {{"btnLiveTab", "LiveTab", "Live-Tabelle anzeigen"},
             {"btnLiveChart", "LiveChart", "Live-Grafik anzeigen"},
             {"btnLiveResults", "LiveResults", "Live-Ergebnisse anzeigen"},
             {"btnGEGResults", "Nachweise", "Nachweise anzeigen"}},
            true);
    r.AddGroup(QStringLiteral("dxRibbonTabAnsicht"), QStringLiteral("grpLiveTab"), QStringLiteral("Live-Tabelle"));
    Buttons(r, QStringLiteral("grpLiveTab"),
            {{"btnLiveTabKleiner", "Tabelle kleiner darstellen", ""},
             {"btnLiveTabGroesser", "Tabelle größer darstellen", ""},
             {"btnLiveTabNormal", "Tabelle normal darstellen", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabAnsicht"), QStringLiteral("grpLayout"), QStringLiteral("Layout"));
    Buttons(r, QStringLiteral("grpLayout"),
            {{"btnLayoutDock1", "LiveResults unten", ""},
             {"btnLayoutDock4", "LiveResults rechts", ""},
             {"btnResetGUI", "Oberfläche zurücksetzen",
              "Fenster und Multifunktionsleisten auf den Auslieferungs-Stand zurücksetzen"},
             {"btnConfigureToolbar", "Symbolleiste anpassen", ""}});

    // --- Hilfe ---------------------------------------------------------------------------
    r.AddTab(QStringLiteral("dxRibbonTabHilfe"), QStringLiteral("Hilfe"));
    r.AddGroup(QStringLiteral("dxRibbonTabHilfe"), QStringLiteral("grpHilfe"), QStringLiteral("Hilfe"));
    Buttons(r, QStringLiteral("grpHilfe"),
            {{"btnProgrammHilfe", "Programmhilfe", ""},
             {"btnInfo", "Info", "Informationen zum Programm"},
             {"btnSampleProjects", "Beispielprojekte", ""},
             {"btnKlimaKarte2", "Klimakarte", ""},
             {"btnRegionalfaktoren", "Regionalfaktoren", ""},
             {"btnOnlineUpdate", "Online-Update", ""}});
    r.AddButton(QStringLiteral("grpHilfe"), QStringLiteral("btnSpeedTips"), QStringLiteral("Kurzhinweise"),
                QStringLiteral("Kurzhinweise ein- oder ausschalten"), true);
    r.AddGroup(QStringLiteral("dxRibbonTabHilfe"), QStringLiteral("grpOnline"), QStringLiteral("Online"));
    Buttons(r, QStringLiteral("grpOnline"),
            {{"btnOnlineFAQ", "FAQ", ""},
             {"btnOnlineForum", "Forum", ""},
             {"btnQIVWebpage", "QIV im Internet", ""},
             {"btnQIVSeminare", "Seminare", ""},
             {"btnQIVWebinare", "Webinare", ""},
             {"btnQIVKurzwebinare", "Kurzwebinare", ""},
             {"btnOnlineWIKI", "Wiki", ""},
             {"btnKurzvideo", "Kurzvideo", ""},
             {"btnTeamViewer", "Fernwartung", ""}});
    r.AddGroup(QStringLiteral("dxRibbonTabHilfe"), QStringLiteral("grpIntern"), QStringLiteral("Intern"));
    Buttons(r, QStringLiteral("grpIntern"),
            {{"btnIntern", "Intern", ""},
             {"btnClearDBUpdates", "DB Updates löschen", ""},
             {"btnValidierung", "Validierung", ""}});

    // Quick-access bar: the same commands as in the tabs, under names of their own.
    Commands(r, {{"btnProjektSave2", "Speichern", "Projekt speichern"},
                 {"btnProjektSaveAs2", "Speichern als...", "Projekt unter einem anderen Namen speichern"},
                 {"btnProjektClose2", "Schließen", "Projekt schließen"},
                 {"btnUndo", "Undo", "Undo"},
                 {"btnRedo", "Redo", "Redo"},
                 {"btnPClose", "Fenster schließen", "Aktives Projekt-Fenster schließen"},
                 {"btnClose2", "Beenden", "Programm beenden"}});
    for (const char* name : {"btnProjektSave2", "btnProjektSaveAs2", "btnProjektClose2", "btnUndo", "btnRedo"})
        r.AddToQuickAccess(QString::fromUtf8(name));
}

const QStringList& ProjectCommandNames()
{
    static const QStringList names = {
        QStringLiteral("btnExportKfW"), QStringLiteral("btnAuswertungiSFP"), QStringLiteral("btnProjektSave"),
        QStringLiteral("btnProjektSave2"), QStringLiteral("btnProjektSaveAs"), QStringLiteral("btnProjektSaveAs2"),
        QStringLiteral("dxBarSubItemImportProjekt"), QStringLiteral("btnPImport"), QStringLiteral("btnPExport"),
        QStringLiteral("btnExporteLCA"), QStringLiteral("btnExportKernelXML"), QStringLiteral("btnExportSupplement3"),
        QStringLiteral("btnExportGG18599"), QStringLiteral("btnImportFoto"), QStringLiteral("btnImportFoto2"),
        QStringLiteral("btnImportSkizzar"), QStringLiteral("btnImportSkizzar2"), QStringLiteral("btnImportOstravin"),
        QStringLiteral("btnImportOstravin2"), QStringLiteral("btnChangeBSTPrj"), QStringLiteral("btnChangeBSTVar"),
        QStringLiteral("btnProjektArchiv"), QStringLiteral("btnPDeleteEAW"), QStringLiteral("btnProjektVarEin"),
        QStringLiteral("btnProjektVarAus"), QStringLiteral("btnProjektNeueVar"),
        QStringLiteral("btnProjektVarUmbenennen"), QStringLiteral("btnProjektVarSort"),
        QStringLiteral("btnProjektVarAktiv"), QStringLiteral("btnProjektVarLoeschen"),
        QStringLiteral("btnProjektVarKombi"), QStringLiteral("btnVarSpeichernAls"),
        QStringLiteral("btnVarDeleteInvest"), QStringLiteral("btnAuswertungBericht"),
        QStringLiteral("btnAuswertungBauteil"), QStringLiteral("btnAuswertungKurz"),
        QStringLiteral("btnAuswertungSommer"), QStringLiteral("btnAuswertungSondernachweis"),
        QStringLiteral("btnAuswertungDetail"), QStringLiteral("btnAuswertungEAW"), QStringLiteral("btnUndo"),
        QStringLiteral("btnRedo"), QStringLiteral("btnSkizzar"), QStringLiteral("btnBerichtProjekt"),
        QStringLiteral("btnBerichtVariante"), QStringLiteral("btnBerichtBericht"), QStringLiteral("btnSubBerichte"),
        QStringLiteral("btnPrjBilder"), QStringLiteral("btnPrjParameter"), QStringLiteral("btnPrjBenutzervariablen"),
        QStringLiteral("btnPrjVerbrauch"), QStringLiteral("btnPrjLueftungskonzept"), QStringLiteral("btnPrjiSFP"),
        QStringLiteral("btnDateniSFP"), QStringLiteral("btnPrjKurztexte"), QStringLiteral("btnPrjTarife"),
        QStringLiteral("btnPrjKlima13788"), QStringLiteral("btnPrjEintragZuordnen"),
        QStringLiteral("btnPrjEintragKopieren"), QStringLiteral("btnPrjDaten13370"),
        QStringLiteral("btnPrjDichtheitZone"), QStringLiteral("btnPrjAssistent"),
        QStringLiteral("btnPrjEintragKommentar"), QStringLiteral("btnPrjGeometrie"),
        QStringLiteral("btnPrjEintragListe"), QStringLiteral("btnPrjEintragAusDatenbank"),
        QStringLiteral("btnPrjEintragInDatenbank"), QStringLiteral("btnPrjCOP"),
        QStringLiteral("btnPrjSolarSimulation"), QStringLiteral("btnPrjBerichtVorschau"),
        QStringLiteral("btnPrjBerichtAdd"), QStringLiteral("btnPrjBerichtDelete"),
        QStringLiteral("btnPrjBerichtClear"), QStringLiteral("btnPrjBerichtFormat"),
        QStringLiteral("btnPrjBerichtBearbeiten"), QStringLiteral("btnPrjBerichtDatei"),
        QStringLiteral("btnPrjBerichtLoad"), QStringLiteral("btnPrjBerichtSave"), QStringLiteral("btnPrjLCAFW"),
        QStringLiteral("btnPrjLCANWG")};
    return names;
}

const QStringList& NavigatorCommandNames()
{
    static const QStringList names = {
        QStringLiteral("PrjNavigatorFirst"), QStringLiteral("PrjNavigatorPrior"), QStringLiteral("PrjNavigatorNext"),
        QStringLiteral("PrjNavigatorLast"),  QStringLiteral("PrjNavigatorInsert"), QStringLiteral("PrjNavigatorDelete"),
        QStringLiteral("PrjNavigatorEdit"),  QStringLiteral("PrjNavigatorPost"),   QStringLiteral("PrjNavigatorCancel")};
    return names;
}

const QStringList& DebugCommandNames()
{
    static const QStringList names = {QStringLiteral("btnIntern"), QStringLiteral("btnClearDBUpdates"),
                                      QStringLiteral("btnValidierung"), QStringLiteral("btnExportGG18599")};
    return names;
}
