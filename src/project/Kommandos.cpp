#include "project/Kommandos.h"

#include "platform/os/MOut.h"

#include <QHash>

const QString NichtVerfuegbarText = QStringLiteral("Diese Funktion steht in dieser Ausgabe noch nicht zur Verfügung.");

void MeldeNichtVerfuegbar() { MOut(NichtVerfuegbarText, 0); }

void MeldeNichtVerfuegbar(const QString& caption)
{
    if (caption.isEmpty()) {
        MeldeNichtVerfuegbar();
        return;
    }
    MOut(QStringLiteral("\"") + caption + QStringLiteral("\": ") + NichtVerfuegbarText, 0);
}

namespace {

// Why a command is not offered (its row stays, so that stored bar layouts keep their places).
const char* const NoFormat = "the calculation-data format of this export is not specified";
const char* const Vendor = "remote support needs the vendor's remote-support program";
const char* const Staff = "a tool of the maker's own staff";

struct TZeile {
    const char* name;
    const char* caption;
    const char* hint;
    TKommandoPlatz platz;
    const char* ort;
    TKommandoFreigabe freigabe;
    TKommandoHandler handler;
    const char* owner;
    int flags = 0;  // Schnell, Debug
};

constexpr int Schnell = 1;  // also on the quick-access bar
constexpr int Debug = 2;    // visible only with the debug switch

// In ribbon order: the ribbon lays out each group's buttons in the order they come here; the
// entries of a submenu come before it.
const TZeile Zeilen[] = {
    // --- Datei ---------------------------------------------------------------------------
    {"NeuProjektWG", "Wohngebäude", "Neues Projekt: Berechnung nach DIN V 18599 für Wohngebäude", kpMenueEintrag, "btnPNew", kfProgramm, khNeuWG, ""},
    {"NeuProjektNWG", "Nichtwohngebäude", "Neues Projekt: Berechnung nach DIN V 18599 für Nichtwohngebäude", kpMenueEintrag, "btnPNew", kfProgramm, khNeuNWG, ""},
    {"btnPNew", "Neu", "", kpMenue, "grpDateiProjekt", kfProgramm, khMenue, ""},
    {"OeffnenProjektMM", "Öffnen", "Projekt öffnen", kpGruppe, "grpDateiProjekt", kfProgramm, khOeffnen, ""},
    {"btnProjektSave", "Speichern", "Projekt speichern", kpGruppe, "grpDateiProjekt", kfGeaendert, khSpeichern, ""},
    {"btnProjektSaveAs", "Speichern als...", "Projekt unter einem anderen Namen speichern", kpGruppe, "grpDateiProjekt", kfProjekt, khSpeichernAls, ""},
    {"btnProjektClose", "Schließen", "Projekt schließen", kpGruppe, "grpDateiProjekt", kfSchliessen, khProjektSchliessen, ""},
    {"btnImportFoto", "Import QIV Snapvera", "", kpMenueEintrag, "dxBarSubItemImportProjekt", kfProjekt, khFotoImport, ""},
    {"btnImportSkizzar", "QIV S-Kizzar Gebäudemodell", "", kpMenueEintrag, "dxBarSubItemImportProjekt", kfProjekt, khSkizzarImport, ""},
    {"btnImportOstravin", "QIV Ostravindel", "", kpMenueEintrag, "dxBarSubItemImportProjekt", kfProjekt, khOstravinImport, ""},
    {"dxBarSubItemImportProjekt", "Import", "", kpMenue, "grpDateiImport", kfProjekt, khMenue, ""},
    {"btnImportFoto2", "Import QIV Snapvera", "", kpMenueEintrag, "btnPImport", kfProjekt, khFotoImport, ""},
    {"btnImportSkizzar2", "QIV S-Kizzar Gebäudemodell", "", kpMenueEintrag, "btnPImport", kfProjekt, khSkizzarImport, ""},
    {"btnImportOstravin2", "QIV Ostravindel", "", kpMenueEintrag, "btnPImport", kfProjekt, khOstravinImport, ""},
    {"btnPImport", "Projekt Import", "", kpMenue, "grpDateiImport", kfProjekt, khMenue, ""},
    {"btnExportKfW", "KfW Online-BzA", "", kpMenueEintrag, "btnPExport", kfWohngebaeude, khKfWExport, ""},
    {"btnAuswertungiSFP", "iSFP erzeugen", "Export Sanierungsfahrplan iSFP\n(öffnet iSFP-Druckapplikation)", kpMenueEintrag, "btnPExport", kfWohngebaeude, khISFPExport, ""},
    {"btnExporteLCA", "eLCA Gebäudemodell", "", kpMenueEintrag, "btnPExport", kfProjekt, khELCAExport, ""},
    {"btnExportKernelXML", "Kernel-XML", "", kpMenueEintrag, "btnPExport", kfProjekt, khXMLExport, ""},
    {"btnExportXVZ", "XVZ thermische Simulation", "", kpMenueEintrag, "btnPExport", kfUnveraendert, khXMLExport, ""},
    {"btnExportSupplement3", "Ergebnisse DIN 18599 Bbl. 3", "", kpMenueEintrag, "btnPExport", kfProjekt, khSupplement3Export, ""},
    {"btnExportGG18599", "GG Gebäudebilanzierung", "", kpMenueEintrag, "btnPExport", kfSeite, khNichtEnthalten, NoFormat, Debug},
    {"btnPExport", "Projekt Export", "", kpMenue, "grpDateiImport", kfProjekt, khMenue, ""},
    {"btnSkizzar", "S-Kizzar", "", kpGruppe, "grpDateiImport", kfProjekt, khSkizzarClient, ""},
    {"NewEditChild", "Editor Neu", "Neues Editor-Fenster", kpGruppe, "grpDateiEditor", kfProgramm, khEditorNeu, ""},
    {"OpenEditChild", "Editor Öffnen...", "Datei im Editor öffnen", kpGruppe, "grpDateiEditor", kfProgramm, khEditorOeffnen, ""},
    {"btnOptions", "Optionen", "Einstellungen des Programms", kpGruppe, "grpDateiProgramm", kfProgramm, khOptionen, ""},
    {"btnDruckereinstellungen", "Druckereinstellungen", "", kpGruppe, "grpDateiProgramm", kfProgramm, khDrucker, ""},
    {"btnClose", "Beenden", "Programm beenden", kpGruppe, "grpDateiProgramm", kfProgramm, khBeenden, ""},

    // --- Start ---------------------------------------------------------------------------
    {"btnProjektNeueVar", "Neue Variante", "", kpGruppe, "grpVarianten", kfProjekt, khNeueVar, ""},
    {"btnProjektVarAktiv", "Variante aktivieren...", "", kpGruppe, "grpVarianten", kfProjekt, khVarAktiv, ""},
    {"btnProjektVarEin", "Variante einschalten ...", "", kpGruppe, "grpVarianten", kfProjekt, khVarEin, ""},
    {"btnProjektVarAus", "Variante ausschalten", "", kpGruppe, "grpVarianten", kfProjekt, khVarAus, ""},
    {"btnProjektVarUmbenennen", "Variante umbenennen...", "", kpGruppe, "grpVarianten", kfProjekt, khVarUmbenennen, ""},
    {"btnProjektVarSort", "Reihenfolge Varianten...", "", kpGruppe, "grpVarianten", kfProjekt, khVarSort, ""},
    {"btnProjektVarKombi", "Kombination Varianten...", "", kpGruppe, "grpVarianten", kfProjekt, khVarKombi, ""},
    {"btnProjektVarLoeschen", "Variante löschen", "", kpGruppe, "grpVarianten", kfProjekt, khVarLoeschen, ""},
    {"btnVarSpeichernAls", "Variante als Projekt speichern...", "", kpGruppe, "grpVarianten", kfProjekt, khVarSpeichernAls, ""},
    {"btnVarDeleteInvest", "Investitionen dieser Variante löschen", "", kpGruppe, "grpVarianten", kfProjekt, khVarDeleteInvest, ""},
    {"btnPrjEintragZuordnen", "Zuordnen", "", kpGruppe, "grpEintrag", kfStammdaten, khNavZuordnung, ""},
    {"btnPrjEintragKopieren", "Kopieren", "", kpGruppe, "grpEintrag", kfKopieren, khNavCopyEntry, ""},
    {"btnPrjEintragKommentar", "Beschreibung", "", kpGruppe, "grpEintrag", kfSeiteAllein, khNavDescription, ""},
    {"btnPrjGeometrie", "Geometrie", "", kpGruppe, "grpEintrag", kfSeite, khNavGeometrie, ""},
    {"btnPrjEintragListe", "Liste drucken", "", kpGruppe, "grpEintrag", kfSeite, khNavPrintGrid, ""},
    {"btnPrjEintragAusDatenbank", "Datenbank", "", kpGruppe, "grpEintrag", kfSeite, khNavEntryFromDB, ""},
    {"btnPrjEintragInDatenbank", "Kopien in DB", "", kpGruppe, "grpEintrag", kfSeite, khNavEntryToDB, ""},
    {"btnPrjAssistent", "Assistent", "", kpGruppe, "grpEintrag", kfSeite, khNavAssistent, ""},
    {"btnPrjDaten13370", "Daten DIN EN ISO 13370", "", kpGruppe, "grpZoneTechnik", kfSeite, khGroundDataZone, ""},
    {"btnPrjDichtheitZone", "Dichtheit Zone", "", kpGruppe, "grpZoneTechnik", kfSeite, khZoneDichtheit, ""},
    {"btnPrjCOP", "COP Wärmepumpe", "", kpGruppe, "grpZoneTechnik", kfSeite, khCOP, ""},
    {"btnPrjSolarSimulation", "Simulation Solaranlage", "", kpGruppe, "grpZoneTechnik", kfSeite, khSolarSimulation, ""},
    {"btnPrjLCAFW", "LCA Fernwärme", "", kpGruppe, "grpZoneTechnik", kfSeite, khLCAFWData, ""},
    {"btnPrjLCANWG", "LCA NWG", "", kpGruppe, "grpZoneTechnik", kfSeite, khLCAData, ""},
    {"btnPrjBilder", "Bilder", "", kpGruppe, "grpProjektdaten", kfProjekt, khBilder, ""},
    {"btnPrjParameter", "Parameter", "", kpGruppe, "grpProjektdaten", kfProjekt, khParameter, ""},
    {"btnPrjBenutzervariablen", "Benutzervariablen", "", kpGruppe, "grpProjektdaten", kfProjekt, khBenutzervariablen, ""},
    {"btnPrjVerbrauch", "Verbrauch", "", kpGruppe, "grpProjektdaten", kfProjekt, khVerbrauch, ""},
    {"btnPrjLueftungskonzept", "Lüftungskonzept", "", kpGruppe, "grpProjektdaten", kfProjekt, khDIN1946, ""},
    {"btnPrjiSFP", "iSFP", "", kpGruppe, "grpProjektdaten", kfProjekt, khISFP, ""},
    {"btnPrjKurztexte", "Kurztexte", "", kpGruppe, "grpProjektdaten", kfProjekt, khVarKurztext, ""},
    {"btnPrjTarife", "Energietarife", "", kpGruppe, "grpProjektdaten", kfStammdaten, khTarife, ""},
    {"btnPrjKlima13788", "Daten DIN 13788", "", kpGruppe, "grpProjektdaten", kfStammdaten, khDiffKlima, ""},
    {"btnChangeBSTPrj", "Baustoff ersetzen...", "Baustoff im Projekt ersetzen", kpGruppe, "grpProjektdaten", kfProjekt, khChangeBST, ""},
    {"btnChangeBSTVar", "Baustoff ersetzen...", "Baustoff in der Variante ersetzen", kpGruppe, "grpProjektdaten", kfProjekt, khChangeBST, ""},

    // --- Bearbeiten: the data navigator on the table of the active project's page ---------
    {"PrjNavigatorFirst", "Erster", "Erster Datensatz", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorPrior", "Vorheriger", "Vorheriger Datensatz", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorNext", "Nächster", "Nächster Datensatz", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorLast", "Letzter", "Letzter Datensatz", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorInsert", "Einfügen", "Datensatz einfügen", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorDelete", "Löschen", "Datensatz löschen", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorEdit", "Bearbeiten", "Datensatz bearbeiten", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorPost", "Übernehmen", "Änderungen übernehmen", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},
    {"PrjNavigatorCancel", "Abbrechen", "Änderungen verwerfen", kpGruppe, "grpPrjNavigator", kfUnveraendert, khNavigator, ""},

    // --- Auswertung ----------------------------------------------------------------------
    {"btnAuswertungBericht", "Bericht erzeugen", "", kpGruppe, "grpAuswertung", kfProjekt, khBericht, ""},
    {"btnAuswertungBauteil", "Bauteil-Berechnung", "", kpGruppe, "grpAuswertung", kfProjekt, khBauteilBerechnung, ""},
    {"btnAuswertungKurz", "Kurzergebnisse", "", kpGruppe, "grpAuswertung", kfProjekt, khKurzergebnisse, ""},
    {"btnAuswertungSommer", "Sommerlicher Wärmeschutz", "", kpGruppe, "grpAuswertung", kfProjekt, khSommerNachweis, ""},
    {"btnAuswertungSondernachweis", "Sondernachweise", "", kpGruppe, "grpAuswertung", kfProjekt, khSondernachweis, ""},
    {"btnAuswertungDetail", "Detail-Berechnungen", "", kpGruppe, "grpAuswertung", kfProjekt, khAuswertungDetail, ""},
    {"btnAuswertungEAW", "Energieausweis", "Energieausweis erzeugen und registrieren", kpGruppe, "grpAuswertung", kfProjekt, khEAW, ""},
    {"btnDateniSFP", "iSFP", "", kpGruppe, "grpAuswertung", kfProjekt, khISFP, ""},
    {"btnBerichtProjekt", "Projekt-Beschreibung", "", kpMenueEintrag, "btnSubBerichte", kfProjekt, khBeschreibung, ""},
    {"btnBerichtVariante", "Varianten-Beschreibung", "", kpMenueEintrag, "btnSubBerichte", kfProjekt, khBeschreibung, ""},
    {"btnBerichtBericht", "Bericht-Beschreibung", "", kpMenueEintrag, "btnSubBerichte", kfProjekt, khBeschreibung, ""},
    {"btnSubBerichte", "Texte", "", kpMenue, "grpAuswertung", kfProjekt, khMenue, ""},
    {"btnEAWFormularVorabzug", "Vorabzug", "Energieausweis-Formular als Vorabzug (ohne Registriernummer)", kpMenueEintrag, "btnEAWFormular", kfProjekt, khEAWFormular, ""},
    {"btnEAWFormularDrucken", "Formular drucken", "Energieausweis-Formular mit Registriernummer", kpMenueEintrag, "btnEAWFormular", kfProjekt, khEAWFormular, ""},
    {"btnEAWFormular", "Energieausweis (Formular)", "", kpMenue, "grpEAW", kfProjekt, khMenue, ""},
    {"btnProjektArchiv", "Energieausweise im Projekt...", "Energieausweise im Projekt öffnen", kpGruppe, "grpEAW", kfProjekt, khEAWArchiv, ""},
    {"btnPDeleteEAW", "Energieausweise im Projekt löschen", "bereits vorhandene Energieausweise im Projekt löschen", kpGruppe, "grpEAW", kfProjekt, khEAWLoeschen, ""},

    // --- Ausgabe -------------------------------------------------------------------------
    {"btnPrjBerichtVorschau", "Vorschau", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtAdd", "Hinzufügen", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtDelete", "Entfernen", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtClear", "Löschen", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtFormat", "Baustein Format", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtBearbeiten", "Baustein Bearbeiten", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtDatei", "Datei einfügen", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtLoad", "Bericht Laden", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},
    {"btnPrjBerichtSave", "Bericht Speichern", "", kpGruppe, "grpBericht", kfSeiteAllein, khBerichtSeite, ""},

    // --- Datenbanken ---------------------------------------------------------------------
    {"btnDBBaustoffe", "DB Baustoffe", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBBauteile", "DB Bauteile", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBFenster", "DB Fenster", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBHeizungsdaten", "DB Anlagen", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBWärmebrücken", "DB Wärmebrücken", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBTarife", "DB Energietarife", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBText", "DB Textbausteine", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBGrafik", "DB Grafiken", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBTabellen", "DB Tabellen", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnDBNutzungsprofile", "DB Nutzungsprofile", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnSondernachweise", "DB Sondernachweise", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnKostendaten", "DB Kostendaten", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnQNGDatenbank", "QNG Prozess-DB", "", kpGruppe, "grpDatenbanken", kfProgramm, khKatalog, ""},
    {"btnExportBSTtoOstravin3", "Baustoffe für Ostravin3", "Baustoff-Datenbank als XML-Datei für Ostravin3 exportieren", kpGruppe, "grpDatenbanken", kfProgramm, khBSTtoOstravin3, ""},
    {"btnExportBST", "Baustoffe", "Baustoff-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportBauteil", "Bauteile", "Bauteil-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportFenster", "Fenster", "Fenster-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportWB", "Wärmebrücken", "Wärmebrücken-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportText", "Textbausteine", "Textbaustein-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportGrafik", "Grafiken", "Grafik-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportTabellen", "Tabellen", "Tabellen-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnExportSonder", "Sondernachweise", "Sondernachweise-Datenbank als XML-Datei exportieren", kpMenueEintrag, "btnDBExport", kfProgramm, khKatalogExport, ""},
    {"btnDBExport", "Export", "", kpMenue, "grpDBAustausch", kfProgramm, khMenue, ""},
    {"btnImportDBBaustoffe", "Baustoffe", "Datenbank Baustoffe importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportDBBauteile", "Bauteile", "Datenbank Bauteile importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportDBTextbausteine", "Textbausteine", "Datenbank Textbausteine importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportDBFenster", "Fenster", "Datenbank Fenster importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportDBWaermebruecken", "Wärmebrücken", "Datenbank Wärmebrücken importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportDBGrafiken", "Grafiken", "Datenbank Grafiken importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnImportTabellen", "Tabellen", "Datenbank Tabellen importieren", kpMenueEintrag, "btnDBImport", kfProgramm, khKatalogImport, ""},
    {"btnDBImport", "Import", "", kpMenue, "grpDBAustausch", kfProgramm, khMenue, ""},
    {"btnDatenübernahme", "Datenübernahme", "Datenübernahme aus der Vorversion", kpGruppe, "grpDBAustausch", kfProgramm, khDatenuebernahme, ""},
    {"btnArchivEAW", "Archiv Energieausweise", "", kpGruppe, "grpArchiv", kfProgramm, khArchivEAW, ""},

    // --- Ansicht -------------------------------------------------------------------------
    {"btnWindowHorz", "Untereinander", "Fenster untereinander anordnen", kpGruppe, "grpFenster", kfProgramm, khFensterUntereinander, ""},
    {"btnWindowVert", "Nebeneinander", "Fenster nebeneinander anordnen", kpGruppe, "grpFenster", kfProgramm, khFensterNebeneinander, ""},
    {"btnWindowCascade", "Überlappend", "Fenster überlappend anordnen", kpGruppe, "grpFenster", kfProgramm, khFensterUeberlappend, ""},
    {"btnSymboleanordnen", "Symbole anordnen", "", kpGruppe, "grpFenster", kfProgramm, khSymboleAnordnen, ""},
    {"btnWindowSelect", "Nächstes Fenster", "", kpGruppe, "grpFenster", kfProgramm, khNaechstesFenster, ""},
    // Its entries are the open windows, filled when it opens.
    {"dxBarListWindows", "Liste aller Fenster", "Liste aller Fenster", kpMenue, "grpFenster", kfProgramm, khMenue, ""},
    {"btnLiveTab", "LiveTab", "Live-Tabelle anzeigen", kpGruppe, "grpPanels", kfProgramm, khLivePanel, ""},
    {"btnLiveChart", "LiveChart", "Live-Grafik anzeigen", kpGruppe, "grpPanels", kfProgramm, khLivePanel, ""},
    {"btnLiveResults", "LiveResults", "Live-Ergebnisse anzeigen", kpGruppe, "grpPanels", kfProgramm, khLivePanel, ""},
    {"btnGEGResults", "Nachweise", "Nachweise anzeigen", kpGruppe, "grpPanels", kfProgramm, khLivePanel, ""},
    {"btnLiveTabKleiner", "Tabelle kleiner darstellen", "", kpGruppe, "grpLiveTab", kfProgramm, khLiveTabKleiner, ""},
    {"btnLiveTabGroesser", "Tabelle größer darstellen", "", kpGruppe, "grpLiveTab", kfProgramm, khLiveTabGroesser, ""},
    {"btnLiveTabNormal", "Tabelle normal darstellen", "", kpGruppe, "grpLiveTab", kfProgramm, khLiveTabNormal, ""},
    {"btnLayoutDock1", "LiveResults unten", "", kpGruppe, "grpLayout", kfProgramm, khLayoutDock1, ""},
    {"btnLayoutDock4", "LiveResults rechts", "", kpGruppe, "grpLayout", kfProgramm, khLayoutDock4, ""},
    {"btnResetGUI", "Oberfläche zurücksetzen", "Fenster und Multifunktionsleisten auf den Auslieferungs-Stand zurücksetzen", kpGruppe, "grpLayout", kfProgramm, khOberflaecheZuruecksetzen, ""},
    {"btnConfigureToolbar", "Symbolleiste anpassen", "", kpGruppe, "grpLayout", kfProgramm, khSymbolleiste, ""},

    // --- Hilfe ---------------------------------------------------------------------------
    {"btnProgrammHilfe", "Programmhilfe", "", kpGruppe, "grpHilfe", kfProgramm, khProgrammHilfe, ""},
    {"btnInfo", "Info", "Informationen zum Programm", kpGruppe, "grpHilfe", kfProgramm, khInfo, ""},
    {"btnSampleProjects", "Beispielprojekte", "", kpGruppe, "grpHilfe", kfProgramm, khBeispielprojekte, ""},
    {"btnKlimaKarte2", "Klimakarte", "", kpGruppe, "grpHilfe", kfProgramm, khKlimaKarte, ""},
    {"btnRegionalfaktoren", "Regionalfaktoren", "", kpGruppe, "grpHilfe", kfProgramm, khRegionalfaktoren, ""},
    {"btnOnlineUpdate", "Online-Update", "", kpGruppe, "grpHilfe", kfProgramm, khOnlineUpdate, ""},
    {"btnSpeedTips", "Kurzhinweise", "Kurzhinweise ein- oder ausschalten", kpGruppe, "grpHilfe", kfProgramm, khKurzhinweise, ""},
    {"btnOnlineFAQ", "FAQ", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnOnlineForum", "Forum", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnQIVWebpage", "QIV im Internet", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnQIVSeminare", "Seminare", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnQIVWebinare", "Webinare", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnQIVKurzwebinare", "Kurzwebinare", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnOnlineWIKI", "Wiki", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnKurzvideo", "Kurzvideo", "", kpGruppe, "grpOnline", kfProgramm, khOnlineLink, ""},
    {"btnTeamViewer", "Fernwartung", "", kpGruppe, "grpOnline", kfProgramm, khNichtEnthalten, Vendor},
    {"btnIntern", "Intern", "", kpGruppe, "grpIntern", kfProgramm, khNichtEnthalten, Staff, Debug},
    {"btnClearDBUpdates", "DB Updates löschen", "", kpGruppe, "grpIntern", kfProgramm, khNichtEnthalten, Staff, Debug},
    {"btnValidierung", "Validierung", "", kpGruppe, "grpIntern", kfProgramm, khValidierung, "", Debug},

    // --- Quick-access bar: the same commands as in the tabs, under names of their own -----
    {"btnProjektSave2", "Speichern", "Projekt speichern", kpOhneKnopf, "", kfGeaendert, khSpeichern, "", Schnell},
    {"btnProjektSaveAs2", "Speichern als...", "Projekt unter einem anderen Namen speichern", kpOhneKnopf, "", kfProjekt, khSpeichernAls, "", Schnell},
    {"btnProjektClose2", "Schließen", "Projekt schließen", kpOhneKnopf, "", kfSchliessen, khProjektSchliessen, "", Schnell},
    {"btnUndo", "Rückgängig", "Rückgängig", kpOhneKnopf, "", kfUndo, khUndo, "", Schnell},
    {"btnRedo", "Wiederherstellen", "Wiederherstellen", kpOhneKnopf, "", kfUndo, khRedo, "", Schnell},
    {"btnPClose", "Fenster schließen", "Aktives Projekt-Fenster schließen", kpOhneKnopf, "", kfProgramm, khProjektSchliessen, ""},
    {"btnClose2", "Beenden", "Programm beenden", kpOhneKnopf, "", kfProgramm, khBeenden, ""},

    // --- Buttons of the project window, by page -------------------------------------------
    {"btnDiffKlima", "Klima-Daten DIN EN ISO 13788", "", kpProjektFenster, "Grundlagen", kfFensterSeite, khDiffKlima, ""},
    {"btnSonnenDaten", "...", "verwendete Klimatabelle anzeigen", kpProjektFenster, "Grundlagen", kfFensterSeite, khSonnenDaten, ""},
    {"btnKlimaKarte", "Karte Klimaregionen", "Karte der BRD mit den Klimazonen für das Monatsbilanzverfahren \nund den sommerlichen Wärmeschutz anzeigen", kpProjektFenster, "Grundlagen", kfFensterSeite, khKlimaKarteSeite, ""},
    {"btnDENAKurz", "Angaben zur Datenerhebung", "", kpProjektFenster, "Grundlagen", kfFensterSeite, khDatenerhebung, ""},
    {"btnEnergie", "Energietarife", "Bearbeiten der Heizwerte und Tarife aller Energieträger", kpProjektFenster, "Grundlagen", kfFensterSeite, khTarife, ""},
    {"btnEnEVSimplified", "Angaben vereinfachtes Verfahren", "Definition von weiteren Angaben zum vereinfachten \n1-Zonen-Modell nach EnEV 2007", kpProjektFenster, "Projekt", kfFensterSeite, khEnEVSimple, ""},
    {"btnEmissStandard", "Standard", "Standardwerte laden", kpProjektFenster, "Ökonomie", kfFensterSeite, khEmissStandard, ""},
    {"btniSFPDaten1", "Daten iSFP", "Daten und Texte des individuellen Sanierungsfahrplans", kpProjektFenster, "Grundlagen", kfFensterSeite, khISFP, ""},
    {"btnVarKurzText", "Kurztexte Variante", "", kpProjektFenster, "Gebäude", kfFensterSeite, khVarKurztext, ""},
    {"btnGroundData", "Daten Erdreich DIN EN ISO 13370", "", kpProjektFenster, "Gebäude", kfFensterSeite, khGroundData, ""},
    {"btnGebaeudetyp", "Gebäudetypen und Anteile", "", kpProjektFenster, "Gebäude", kfFensterSeite, khGebaeudetyp, ""},
    {"btniSFPDaten2", "Daten iSFP", "Daten und Texte des individuellen Sanierungsfahrplans", kpProjektFenster, "Gebäude", kfFensterSeite, khISFP, ""},
    {"btnUserProfile", "benutzerdefinierte Randbedingungen bearbeiten", "", kpProjektFenster, "Zonen", kfFensterSeite, khUserProfile, ""},
    {"btnUserProfileDWH", "benutzerdefinierte Randbedingungen für Warmwasserbedarf bearbeiten", "", kpProjektFenster, "Zonen", kfFensterSeite, khUserProfileDHW, ""},
    {"btnCOP", "COP WP", "COP-Werte der Wärmepumpe bearbeiten", kpProjektFenster, "Technik", kfFensterSeite, khCOP, ""},
    {"btnSolar", "Solarsimulation", "Solarerträge TW und H aus einer Simulation der Solaranlage eintragen", kpProjektFenster, "Technik", kfFensterSeite, khSolarSimulation, ""},
    {"btnEnergieGeometrie", "Geometrie", "gesonderte Geometrieangaben für diese Zone festlegen", kpProjektFenster, "Technik", kfFensterSeite, khEnergieGeometrie, ""},
    {"btnTechAss", "Assistent", "Assistent für Anlagentechnik starten", kpProjektFenster, "Technik", kfFensterSeite, khTechAssistent, ""},
    {"btnGeneratorStore", "Kopie in Datenbank", "Erzeuger in Datenbank ablegen", kpProjektFenster, "Technik", kfFensterSeite, khGeneratorStore, ""},
    {"btnGeneratorFetch", "Datenbank", "Erzeuger aus Datenbank holen", kpProjektFenster, "Technik", kfFensterSeite, khGeneratorFetch, ""},
    {"btnRoomKopieren", "Raum kopieren", "", kpProjektFenster, "Räume", kfFensterSeite, khCopyEntry, ""},
    {"btnBeleuchtungKopieren", "Beleuchtungsbereich kopieren", "", kpProjektFenster, "Beleuchtung", kfFensterSeite, khCopyEntry, ""},
    {"btnAufbauKopieren", "Aufbau kopieren", "", kpProjektFenster, "Bauteile", kfFensterSeite, khCopyEntry, ""},
    {"BTBearbeitenBitBtn", "Aufbau bearbeiten", "", kpProjektFenster, "Bauteile", kfFensterSeite, khBTBearbeiten, ""},
    {"btnBTKopieren", "Bauteil kopieren", "", kpProjektFenster, "Bauteile", kfFensterSeite, khCopyEntry, ""},
    {"btnFensterZuord", "Fenster zuordnen", "", kpProjektFenster, "Bauteile", kfFensterSeite, khFensterZuordnen, ""},
    {"btnFAufbauKopieren", "Aufbau kopieren", "", kpProjektFenster, "Fenster", kfFensterSeite, khCopyEntry, ""},
    {"btnFAufbauUw", "Uw berechnen...", "", kpProjektFenster, "Fenster", kfFensterSeite, khFAufbauUw, ""},
    {"btnFAufbauGtot", "gtot berechnen...", "", kpProjektFenster, "Fenster", kfFensterSeite, khFAufbauGtot, ""},
    {"btnLCAFenster", "LCA-Tabelle...", "", kpProjektFenster, "Fenster", kfFensterSeite, khLCAFenster, ""},
    {"btnFensterUw", "Uw berechnen...", "", kpProjektFenster, "Fenster", kfFensterSeite, khFensterUw, ""},
    {"btnFensterAss", "Assistent Fenster", "", kpProjektFenster, "Fenster", kfFensterSeite, khFensterAssistent, ""},
    {"btnFAufbauAssistent", "Assistent Aufbau", "", kpProjektFenster, "Fenster", kfFensterSeite, khFAufbauAssistent, ""},
    {"btnFensterKopieren", "Fenster kopieren", "", kpProjektFenster, "Fenster", kfFensterSeite, khCopyEntry, ""},
    {"btnRaumKopieren", "Raum kopieren", "", kpProjektFenster, "sommerlicher WS", kfFensterSeite, khCopyEntry, ""},
    {"btnsoWSSimulation", "thermische Simulation", "Daten zur thermischen Simulation des Raumes", kpProjektFenster, "sommerlicher WS", kfFensterSeite, khSoWSSimulation, ""},
    {"btnGeoAssi", "Assistent Geometrie", "", kpProjektFenster, "Zonen", kfFensterSeite, khGeoAssistent, ""},
    {"btnGeoAssiZone", "Assistent für Geometrie", "", kpProjektFenster, "Zonen", kfFensterSeite, khGeoAssistent, ""},
    {"btnZoneSync", "Synchronisieren", "", kpProjektFenster, "Zonen", kfFensterSeite, khVarSync, ""},
    {"btnZoneGeometrie", "Geometrie", "", kpProjektFenster, "Zonen", kfFensterSeite, khZoneGeometrie, ""},
    {"btnBeleuchtungZuord", "Bauteile zuordnen", "", kpProjektFenster, "Beleuchtung", kfFensterSeite, khBeleuchtungZuordnen, ""},
    {"btnRoomSync", "Synchronisieren", "", kpProjektFenster, "Räume", kfFensterSeite, khVarSync, ""},
    {"btnBeleuchtungSync", "Synchronisieren", "", kpProjektFenster, "Beleuchtung", kfFensterSeite, khVarSync, ""},
    {"btnAufbauSync", "Synchronisieren", "", kpProjektFenster, "Bauteile", kfFensterSeite, khVarSync, ""},
    {"btnBauteilSync", "Synchronisieren", "", kpProjektFenster, "Bauteile", kfFensterSeite, khVarSync, ""},
    {"btnFAufbauSync", "Synchronisieren", "", kpProjektFenster, "Fenster", kfFensterSeite, khVarSync, ""},
    {"btnFensterSync", "Synchronisieren", "", kpProjektFenster, "Fenster", kfFensterSeite, khVarSync, ""},
    {"btnEnergieSync", "Synchronisieren", "", kpProjektFenster, "Technik", kfFensterSeite, khVarSync, ""},
    {"btnWBSync", "Synchronisieren", "", kpProjektFenster, "Wärmebrücken", kfFensterSeite, khVarSync, ""},
    {"btnHoleWerteWB", "Datenbank Wärmebrücken", "", kpProjektFenster, "Wärmebrücken", kfFensterSeite, khWBHolen, ""},
    {"btnWBKopieDatenbank", "Kopie in Datenbank", "", kpProjektFenster, "Wärmebrücken", kfFensterSeite, khWBKopieDatenbank, ""},
    {"btnRaumSync", "Synchronisieren", "", kpProjektFenster, "sommerlicher WS", kfFensterSeite, khVarSync, ""},
    {"btnLCASync", "Synchronisieren", "", kpProjektFenster, "LCA", kfFensterSeite, khVarSync, ""},
    {"btnDeleteSonder1", "Löschen", "Sondernachweis löschen", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderLoeschen, ""},
    {"btnDatenbankSonder1", "Datenbank", "Sondernachweis in der Datenbank suchen", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderDatenbank, ""},
    {"btnKopierenSonder1", "Kopieren", "Sondernachweis in die Datenbank kopieren", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderKopieren, ""},
    {"btnDeleteSonder2", "Löschen", "Sondernachweis löschen", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderLoeschen, ""},
    {"btnDatenbankSonder2", "Datenbank", "Sondernachweis in der Datenbank suchen", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderDatenbank, ""},
    {"btnKopierenSonder2", "Kopieren", "Sondernachweis in die Datenbank kopieren", kpProjektFenster, "Sondernachweise", kfFensterSeite, khSonderKopieren, ""},
    {"btnLCAData", "LCA-Daten NWG", "", kpProjektFenster, "LCA", kfFensterSeite, khLCAData, ""},
    {"btnLCAFWData", "LCA-Daten FW", "", kpProjektFenster, "LCA", kfFensterSeite, khLCAFWData, ""},
    {"btnLCAVAlidierung", "LCA-XML", "", kpProjektFenster, "Projekt", kfFensterSeite, khLCAValidierung, "", Debug},
    {"btnShowEAW1", "Energieausweis ausstellen", "Energieausweis erzeugen und registrieren", kpProjektFenster, "Projekt", kfFensterSeite, khEAW, ""},
    {"btnShowEAW2", "Energieausweis ausstellen", "Energieausweis erzeugen und registrieren", kpProjektFenster, "Grundlagen", kfFensterSeite, khEAW, ""},
    {"btnKontrollXML", "Konrtoll-XML", "", kpProjektFenster, "Projekt", kfFensterSeite, khKontrollXML, "", Debug},
    // The buttons of the page "Bericht"; the page runs them itself.
    {"btnBerichtAdd", "Hinzufügen", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtDelete", "Entfernen", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtFormat", "Format", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtClear", "Löschen", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtDatei", "Datei einfügen", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtBearbeiten", "Bearbeiten", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtLoad", "Laden", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtSave", "Speichern", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtVorschau", "Vorschau", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
    {"btnBerichtHilfe", "Hilfe", "", kpProjektFenster, "Bericht", kfFensterSeite, khHilfe, ""},
    {"btnAuswahlLaden", "Laden", "", kpProjektFenster, "Bericht", kfFensterSeite, khBerichtSeite, ""},
};

}  // namespace

const QList<TKommando>& Kommandos()
{
    static const QList<TKommando> list = [] {
        QList<TKommando> l;
        for (const TZeile& z : Zeilen) {
            TKommando k;
            k.Name = QString::fromUtf8(z.name);
            k.Caption = QString::fromUtf8(z.caption);
            k.Hint = QString::fromUtf8(z.hint);
            k.Platz = z.platz;
            k.Ort = QString::fromUtf8(z.ort);
            k.Freigabe = z.freigabe;
            k.Handler = z.handler;
            k.Owner = QString::fromUtf8(z.owner);
            k.Checkable = z.handler == khLivePanel || z.handler == khKurzhinweise;
            k.QuickAccess = (z.flags & Schnell) != 0;
            k.Debug = (z.flags & Debug) != 0;
            l.append(k);
        }
        return l;
    }();
    return list;
}

const TKommando* FindKommando(const QString& name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QList<TKommando>& l = Kommandos();
        for (qsizetype i = 0; i < l.size(); ++i)
            h.insert(l[i].Name, i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &Kommandos()[*it];
}

bool IstProjektKommando(const TKommando& k)
{
    return k.Freigabe != kfProgramm && k.Freigabe != kfFensterSeite && k.Handler != khNavigator;
}

bool IstProjektFensterHandler(TKommandoHandler h) { return h >= khSpeichern; }

QStringList KommandoNamen(TKommandoHandler handler)
{
    QStringList names;
    for (const TKommando& k : Kommandos())
        if (k.Handler == handler)
            names.append(k.Name);
    return names;
}
