/*
 * Defines the table of program settings and holds their current values. The constructor builds one
 * row per setting, with its caption, storage place, type and default; the values sit in a parallel
 * list under the same index. Access by id first checks the range and then touches the value under
 * one mutex, and a write is converted to the row's type before that. Command line switches, the
 * loaded flag and the support address are file-wide variables, shared by all TSettings objects.
 */
#include "platform/os/Settings.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <QMutex>
#include <atomic>

namespace {

// Guards the value list, the command line file and the support address. It is not recursive, so
// code that holds it must not call Value() or SetValue(), which lock it again and would wait
// forever.
QMutex gValuesMutex;
std::atomic<bool> gDebug{false};
std::atomic<bool> gRegTest{false};
std::atomic<bool> gExperimental{false};
std::atomic<bool> gWait{false};
QString gCommandLineFile;
std::atomic<bool> gLoaded{false};
QString gSupportAddress;

#ifndef TRV_SUPPORT_ADDRESS
#define TRV_SUPPORT_ADDRESS "support@qiv-trivelmoranda.de"
#endif

// True for exactly four spellings of a switch: for "d" and "debug" these are /d, -d, /debug and
// -debug. The comparison is case-sensitive and covers the whole argument, so -D, --debug and
// -debug=1 do not match.
bool isForm(const QString& a, const char* s, const char* l)
{
    const QString sh = QString::fromLatin1(s);
    const QString lo = QString::fromLatin1(l);
    return a == QLatin1Char('/') + sh || a == QLatin1Char('-') + sh || a == QLatin1Char('/') + lo ||
           a == QLatin1Char('-') + lo;
}

// The backup row holds the chosen text itself, so its default "10 min." has to stay equal to one
// of these entries. The list is built during static initialisation, as is the next one; Settings()
// must therefore not be called first from another file's static initialiser.
const QStringList kBackupChoices = {
    QStringLiteral("keine Sicherung"), QStringLiteral("kontinuierlich"), QStringLiteral("5 min."),
    QStringLiteral("10 min."), QStringLiteral("15 min."), QStringLiteral("20 min."),
    QStringLiteral("30 min."), QStringLiteral("60 min."),
};

const QStringList kProcessorChoices = {
    QStringLiteral("interner Editor"), QStringLiteral("LibreOffice"), QStringLiteral("Microsoft Word"),
};

// Entries 0 to 9 are the defaults of the ten chart colours, entry 10 that of the chart background.
constexpr int kChartColours[11] = {0xC0C0C0, 0x808080, 0xFF0080, 0x0080FF, 0x03DBFA, 0x00E800,
                                   0x4646FF, 0xFF0080, 0x008101, 0xFF6A6A, 0xFFFFFF};

} // namespace

// Takes an index into the colour table, not a row id: 0 gives 0xC0C0C0, 10 the background.
// Anything outside 0 to 10, negative numbers included, gives 0xFFFFFF instead of reading past the
// array.
int TSettings::DefaultChartColour(int index)
{
    return (index >= 0 && index < 11) ? kChartColours[index] : 0xFFFFFF;
}

// Adds the rows in the order of the TSettingRowId enumerators. A new setting needs its enumerator
// and its add() call at the same position.
TSettings::TSettings()
{
    const QString gen = QStringLiteral("Allgemeine Einstellungen");
    const QString aus = QStringLiteral("Ausgabe");
    const QString pfade = QStringLiteral("Pfade");
    const QString farbG = QStringLiteral("Farben für Grafiken");
    const QString farbT = QStringLiteral("Farben für Tabellen");
    const QString pdf = QStringLiteral("PDF-Export");
    const QString kopf = QStringLiteral("Bericht Ausstellerdaten (Firmenkopf)");
    const QString eaw = QStringLiteral("Energieausweis und Beratungsbericht Ausstellerdaten");
    const QString proxy = QStringLiteral("Proxy-Einstellungen");
    const QString portale = QStringLiteral("Online-Portale");
    const QString A = QStringLiteral("Allgemein");
    const QString O = QStringLiteral("Ausgabe");
    const QString F = QStringLiteral("Farben");
    const QString P = QStringLiteral("PDF");
    const QString K = QStringLiteral("Kopf");

    // Appends one row. The id has to equal the position it lands on, since Row(), Value() and
    // SetValue() use the id as a list index; a row out of order would give one setting the data of
    // another. Q_ASSERT checks this in debug builds only. A maxLength of 0 means no limit.
    auto add = [this](TSettingRowId id, const char* name, const QString& cat, const QString& caption,
                      TSettingStore store, const QString& section, const QString& key, TSettingType type,
                      const QVariant& def, int maxLength = 0, const QStringList& choices = {}) {
        Q_ASSERT(m_rows.size() == id);
        m_rows.append({id, QString::fromLatin1(name), cat, caption, store, section, key, type, def, maxLength, choices});
    };
    const TSettingStore U = ssUser;

    add(eixUseCMInLayer, "eixUseCMInLayer", gen, QStringLiteral("Bauteil-Schichten Eingabe in [cm]"), U, A, QStringLiteral("LAYERINCM"), stBoolean, true);
    add(eixAutoname, "eixAutoname", gen, QStringLiteral("Bauteile immer mit Autoname versehen"), U, A, QStringLiteral("AUTONAME"), stBoolean, true);
    add(eixDelBaustoff, "eixDelBaustoff", gen, QStringLiteral("Löschen von Standard-Datenbankeinträgen zulassen"), U, A, QStringLiteral("DELBAUSTOFF"), stBoolean, false);
    add(eixBackup, "eixBackup", gen, QStringLiteral("Sicherungskopien erstellen"), U, A, QStringLiteral("BACKUPTIME"), stChoice, QStringLiteral("10 min."), 0, kBackupChoices);
    add(eixNoHintMessages, "eixNoHintMessages", gen, QStringLiteral("Hinweise unterdrücken"), U, A, QStringLiteral("NOMESSAGES"), stBoolean, false);
    add(eixNoWarningMessages, "eixNoWarningMessages", gen, QStringLiteral("Warnungen unterdrücken"), U, A, QStringLiteral("NOWARNINGMESSAGES"), stBoolean, false);
    add(eixStriped, "eixStriped", gen, QStringLiteral("zweifarbige Tabellen verwenden"), U, A, QStringLiteral("STRIPED"), stBoolean, true);
    add(eixWelcome, "eixWelcome", gen, QStringLiteral("Willkommen-Dialog anzeigen"), U, A, QStringLiteral("WELCOME"), stBoolean, true);
    add(eixCopyBT, "eixCopyBT", gen, QStringLiteral("Kopieren von Bauteilen in Varianten zulassen"), U, A, QStringLiteral("COPYBT"), stBoolean, false);
    add(eixTechnik, "eixTechnik", gen, QStringLiteral("bei Technik immer alle Änderungen aufheben"), U, A, QStringLiteral("TECHNIK"), stBoolean, true);
    add(eixOutlook, "eixOutlook", gen, QStringLiteral("Outlook für Adressenübernahme verwenden"), U, A, QStringLiteral("USEOUTLOOK"), stBoolean, true);
    add(eixSaveGridLayout, "eixSaveGridLayout", gen, QStringLiteral("Anordnung der Datentabellen im Projekt speichern"), U, A, QStringLiteral("SAVEGRIDLAYOUT"), stBoolean, true);
    add(eixAutoUpdate, "eixAutoUpdate", gen, QStringLiteral("automatische Update-Benachrichtigung"), U, A, QStringLiteral("AUTOUPDATE"), stBoolean, true);
    add(eixNoUndo, "eixNoUndo", gen, QStringLiteral("UNDO-Funktion abschalten"), U, A, QStringLiteral("NOUNDO"), stBoolean, false);
    add(eixTabbedMDI, "eixTabbedMDI", gen, QStringLiteral("Tabs für Projekt-Fenster verwenden"), U, A, QStringLiteral("USETABBEDMDI"), stBoolean, true);
    add(eixShowPrjButtons, "eixShowPrjButtons", gen, QStringLiteral("Schaltflächen zusätzlich im Projekt anzeigen"), U, A, QStringLiteral("SHOWPRJBUTTONS"), stBoolean, false);
    add(eixiSFPLineBreaks, "eixiSFPLineBreaks", gen, QStringLiteral("automatische LineBreaks im iSFP"), U, A, QStringLiteral("ISFPLINEBREAKS"), stBoolean, true);

    // Category and section are independent: this row is grouped under "Ausgabe" but its section is
    // "Allgemein".
    add(eixNoStammdaten, "eixNoStammdaten", aus, QStringLiteral("ohne Varianten Beschriftung \"Stammdaten\" weglassen"), U, A, QStringLiteral("NOSTAMMDATEN"), stBoolean, true);
    add(eixBTNewPage, "eixBTNewPage", aus, QStringLiteral("neue Seite für jede Bauteilberechnung"), U, O, QStringLiteral("BTNEWPAGE"), stBoolean, false);
    add(eixZoneNewPage, "eixZoneNewPage", aus, QStringLiteral("neue Seite für jede Zone"), U, O, QStringLiteral("ZONENEWPAGE"), stBoolean, false);
    add(eixUseThousandSeparator, "eixUseThousandSeparator", aus, QStringLiteral("Tausender-Punkt verwenden"), U, A, QStringLiteral("SEPARATOR"), stBoolean, false);
    add(eixOptimizePageBreak, "eixOptimizePageBreak", aus, QStringLiteral("Seitenumbruch optimieren"), U, A, QStringLiteral("OPTPAGEBREAK"), stBoolean, true);
    add(eixKeepTables, "eixKeepTables", aus, QStringLiteral("Tabellen nicht trennen"), U, A, QStringLiteral("KEEPTABLES"), stBoolean, true);
    add(eixWriteProtect, "eixWriteProtect", aus, QStringLiteral("Vorschau schreibgeschützt"), U, O, QStringLiteral("WRITEPROTECT"), stBoolean, true);
    add(eixOutputGraphAsPNG, "eixOutputGraphAsPNG", aus, QStringLiteral("Grafiken als Bitmap erzeugen"), U, O, QStringLiteral("GRAPHASPNG"), stBoolean, false);
    add(eixOutputGraphicWithBorder, "eixOutputGraphicWithBorder", aus, QStringLiteral("Grafiken mit Rahmen darstellen"), U, O, QStringLiteral("GRAPHBORDER"), stBoolean, false);
    add(eixReducedEAW, "eixReducedEAW", aus, QStringLiteral("reduzierte Auflösung für Energieausweise"), U, O, QStringLiteral("REDUCEEAW"), stBoolean, false);
    add(eixFontName, "eixFontName", aus, QStringLiteral("Schriftart für Bericht"), U, QStringLiteral("Fonts"), QStringLiteral("FONTNAME"), stFontName, QStringLiteral("Arial"));
    add(eixSaveOutput, "eixSaveOutput", aus, QStringLiteral("Bericht automatisch als Datei speichern"), U, A, QStringLiteral("SAVEOUTPUT"), stBoolean, false);
    // Stored as the three Booleans USEWP, USEOO and USEMS.
    add(eixOutputProcessor, "eixOutputProcessor", aus, QStringLiteral("verwendeter Editor für Berichte"), U, O, QStringLiteral("USEWP"), stInteger, 0, 0, kProcessorChoices);

    add(eixUsePrjPath, "eixUsePrjPath", pfade, QStringLiteral("beim Öffnen immer Projekt-Pfad verwenden"), U, A, QStringLiteral("USEPRJPATH"), stBoolean, false);
    add(eixPrjPath, "eixPrjPath", pfade, QStringLiteral("Verzeichnis für Projekte"), U, A, QStringLiteral("PRJPATH"), stFolder, QString());
    add(eixUseAusgabePath, "eixUseAusgabePath", pfade, QStringLiteral("immer Ausgabe-Verzeichnis verwenden"), U, A, QStringLiteral("USEOUTPATH"), stBoolean, false);
    add(eixAusgabePath, "eixAusgabePath", pfade, QStringLiteral("Verzeichnis für Ausgabe"), U, A, QStringLiteral("OUTPATH"), stFolder, QString());
    // The three machine folders have a store of their own and no section. Their default is left
    // empty here because RefreshFolderDefaults() sets it at the end of the constructor.
    add(eixDBPath, "eixDBPath", pfade, QStringLiteral("Verzeichnis für Datenbanken"), ssMachinePath, QString(), QStringLiteral("DBPath"), stFolder, QString());
    add(eixTextPath, "eixTextPath", pfade, QStringLiteral("Verzeichnis für Textbausteine"), ssMachinePath, QString(), QStringLiteral("TxtPath"), stFolder, QString());
    add(eixLayoutPath, "eixLayoutPath", pfade, QStringLiteral("Verzeichnis für Layouts"), ssMachinePath, QString(), QStringLiteral("LayoutPath"), stFolder, QString());

    add(eixColorItemGBackground, "eixColorItemGBackground", farbG, QStringLiteral("Hintergrundfarbe Grafiken"), U, F, QStringLiteral("Farbe10"), stColour, kChartColours[10]);
    // Captions count from 1, keys and table entries from 0: the row eixColorItem1 has the caption
    // "Farbe 1", the key "Farbe0" and the default kChartColours[0]. The cast relies on the ten
    // enumerators being consecutive.
    for (int i = 0; i < 10; ++i) {
        static const char* names[10] = {"eixColorItem1", "eixColorItem2", "eixColorItem3", "eixColorItem4", "eixColorItem5",
                                        "eixColorItem6", "eixColorItem7", "eixColorItem8", "eixColorItem9", "eixColorItem10"};
        add(static_cast<TSettingRowId>(eixColorItem1 + i), names[i], farbG, QStringLiteral("Farbe %1").arg(i + 1), U, F,
            QStringLiteral("Farbe%1").arg(i), stColour, kChartColours[i]);
    }
    add(eixTabColorItem1, "eixTabColorItem1", farbT, QStringLiteral("Farbe für Tabellenkopf"), U, F, QStringLiteral("TabFarbe0"), stColour, 0xFFFFFF);
    add(eixTabColorItem2, "eixTabColorItem2", farbT, QStringLiteral("Farbe für ungerade Zeilen"), U, F, QStringLiteral("TabFarbe1"), stColour, 0xFFFFFF);
    add(eixTabColorItem3, "eixTabColorItem3", farbT, QStringLiteral("Farbe für gerade Zeilen"), U, F, QStringLiteral("TabFarbe2"), stColour, 0xFFFFFF);
    add(eixTabColorItem4, "eixTabColorItem4", farbT, QStringLiteral("Farbe für Tabellen-Linien"), U, F, QStringLiteral("TabFarbe3"), stColour, 0x000000);
    add(eixTabColorItem5, "eixTabColorItem5", farbT, QStringLiteral("Farbe für Spaltenüberschriften"), U, F, QStringLiteral("TabFarbe4"), stColour, 0xFFFFFF);

    add(eixPDFAutostart, "eixPDFAutostart", pdf, QStringLiteral("Acrobat Reader automatisch starten"), U, P, QStringLiteral("AUTOSTART"), stBoolean, true);
    add(eixPDFCompress, "eixPDFCompress", pdf, QStringLiteral("PDF komprimieren"), U, P, QStringLiteral("COMPRESS"), stBoolean, true);
    add(eixPDFSecure, "eixPDFSecure", pdf, QStringLiteral("PDF verschlüsseln"), U, P, QStringLiteral("ENCRYPT"), stBoolean, false);
    add(eixPDFGraphicAsBitmap, "eixPDFGraphicAsBitmap", pdf, QStringLiteral("Grafiken als Bitmaps einfügen"), U, P, QStringLiteral("GRAPHICASBITMAP"), stBoolean, false);
    add(eixPDFAuthor, "eixPDFAuthor", pdf, QStringLiteral("PDF-Autor"), U, P, QStringLiteral("AUTHOR"), stText, QString(), 100);
    add(eixPDFKeywords, "eixPDFKeywords", pdf, QStringLiteral("PDF-Schlüsselworte"), U, P, QStringLiteral("KEYWORDS"), stText, QString(), 100);

    // Here the key counts from 1 like the caption, unlike the chart colours: eixKopf1 has "Zeile
    // 1" and the key "ZEILE1".
    for (int i = 0; i < 6; ++i) {
        static const char* names[6] = {"eixKopf1", "eixKopf2", "eixKopf3", "eixKopf4", "eixKopf5", "eixKopf6"};
        add(static_cast<TSettingRowId>(eixKopf1 + i), names[i], kopf, QStringLiteral("Zeile %1").arg(i + 1), U, K,
            QStringLiteral("ZEILE%1").arg(i + 1), stText, QString(), 100);
    }

    add(eixAusstellerName, "eixAusstellerName", eaw, QStringLiteral("Name"), U, K, QStringLiteral("EAWNAME"), stText, QString(), 100);
    add(eixAusstellerVorname, "eixAusstellerVorname", eaw, QStringLiteral("Vorname"), U, K, QStringLiteral("EAWVORNAME"), stText, QString(), 100);
    add(eixAusstellerBeruf, "eixAusstellerBeruf", eaw, QStringLiteral("Berufsbezeichnung"), U, K, QStringLiteral("EAWBERUF"), stText, QString(), 100);
    add(eixAusstellerFirma, "eixAusstellerFirma", eaw, QStringLiteral("Firma"), U, K, QStringLiteral("EAWFIRMA"), stText, QString(), 100);
    add(eixAusstellerStrasse, "eixAusstellerStrasse", eaw, QStringLiteral("Straße"), U, K, QStringLiteral("EAWSTRASSE"), stText, QString(), 100);
    add(eixAusstellerPLZ, "eixAusstellerPLZ", eaw, QStringLiteral("Postleitzahl"), U, K, QStringLiteral("EAWPLZ"), stText, QString(), 8);
    add(eixAusstellerOrt, "eixAusstellerOrt", eaw, QStringLiteral("Ort"), U, K, QStringLiteral("EAWORT"), stText, QString(), 100);
    add(eixAusstellerTelefon, "eixAusstellerTelefon", eaw, QStringLiteral("Telefon"), U, K, QStringLiteral("EAWTEL"), stText, QString(), 42);
    add(eixAusstellerEMail, "eixAusstellerEMail", eaw, QStringLiteral("E-Mail"), U, K, QStringLiteral("EAWEMAIL"), stText, QString(), 80);
    add(eixAusstellerWeb, "eixAusstellerWeb", eaw, QStringLiteral("Homepage"), U, K, QStringLiteral("EAWHOMEPAGE"), stText, QString(), 40);
    add(eixDENANr, "eixDENANr", eaw, QStringLiteral("DENA Ausstellernummer (falls vorhanden)"), U, K, QStringLiteral("DENANR"), stText, QString(), 8);
    add(eixBAFANr, "eixBAFANr", eaw, QStringLiteral("BAFA Beraternummer (falls vorhanden)"), U, K, QStringLiteral("BAFANR"), stText, QString(), 8);
    add(eixEAWSign, "eixEAWSign", eaw, QStringLiteral("Grafikdatei für Unterschrift Energieausweis"), U, K, QStringLiteral("EAWSIGN"), stFile, QString());
    add(eixEAWLogo, "eixEAWLogo", eaw, QStringLiteral("Grafikdatei für Logo Energieausweis"), U, K, QStringLiteral("EAWLogo"), stFile, QString());
    add(eixiSFPSign, "eixiSFPSign", eaw, QStringLiteral("Grafikdatei für Unterschrift iSFP"), U, K, QStringLiteral("ISFPSIGN"), stFile, QString());
    add(eixiSFPLogo, "eixiSFPLogo", eaw, QStringLiteral("Grafikdatei für Logo iSFP"), U, K, QStringLiteral("ISFPLOGO"), stFile, QString());
    add(eixAusstellerGeschlecht, "eixAusstellerGeschlecht", eaw, QStringLiteral("Geschlecht Aussteller"), U, K, QStringLiteral("EAWGENDER"), stChoice, QStringLiteral("w"), 0,
        {QStringLiteral("w"), QStringLiteral("m")});

    add(eixProxyIP, "eixProxyIP", proxy, QStringLiteral("Proxy IP"), U, QStringLiteral("Proxy"), QStringLiteral("PROXYIP"), stText, QString());
    // The port is kept as text, so an unset port is an empty string; Integer() on this row gives 0
    // then.
    add(eixProxyPort, "eixProxyPort", proxy, QStringLiteral("Proxy Port"), U, QStringLiteral("Proxy"), QStringLiteral("PROXYPORT"), stText, QString());

    // The addresses of the funding bank's portal the confirmation export refers to; they change
    // with the portal, not with the program.
    add(eixKfWAdresse, "eixKfWAdresse", portale, QStringLiteral("Web-Adresse der KfW (Namensraum der BzA-Datei)"), U,
        QStringLiteral("Portale"), QStringLiteral("KFWHOST"), stText, QStringLiteral("https://www.kfw.de"));
    add(eixKfWPortal, "eixKfWPortal", portale, QStringLiteral("Adresse der KfW-Online-Bestätigung"), U,
        QStringLiteral("Portale"), QStringLiteral("KFWPORTAL"), stText, QStringLiteral("https://www.kfw.de/bestaetigungkreditantrag/"));
    // The life-cycle tool's namespace and schema address that the eLCA project file names; they
    // follow the tool's schema version, not the program.
    add(eixELCANamensraum, "eixELCANamensraum", portale, QStringLiteral("Namensraum der eLCA-Projektdatei"), U,
        QStringLiteral("Portale"), QStringLiteral("ELCANS"), stText, QStringLiteral("https://www.bauteileditor.de/elca"));
    add(eixELCASchema, "eixELCASchema", portale, QStringLiteral("Adresse des eLCA-Schemas"), U,
        QStringLiteral("Portale"), QStringLiteral("ELCASCHEMA"), stText,
        QStringLiteral("https://www.bauteileditor.de/docs/1.3/elca_export.xsd"));
    // The outside program that lays out and prints the renovation roadmap; empty: its folder
    // "Meinsanierungsfahrplan" beside the program file.
    add(eixiSFPDruckanwendung, "eixiSFPDruckanwendung", eaw, QStringLiteral("Druckanwendung für den iSFP"), U, K,
        QStringLiteral("ISFPDRUCK"), stFile, QString());
    // The registry authority's schema folder address, the namespace of the certificate's control
    // file: the folder its published schema files name as their target namespace, followed there
    // by the file name of the law version's edition. A new address of the authority goes here.
    add(eixEAWSchemaAdresse, "eixEAWSchemaAdresse", portale, QStringLiteral("Adresse der Schemadateien der Kontrolldatei (DIBt)"), U,
        QStringLiteral("Portale"), QStringLiteral("EAWSCHEMAURI"), stText,
        QStringLiteral("https://energieausweis.dibt.de/schema/"));
    // The certificate print application; empty: "Drucktool/" beside the program file.
    add(eixEAWDruckanwendung, "eixEAWDruckanwendung", eaw, QStringLiteral("Druckapplikation für Energieausweise"), U, K,
        QStringLiteral("EAWDRUCK"), stFile, QString());
    // Rows of two categories alternate in this stretch because their order follows the ids;
    // grouping has to go by each row's category, not by its neighbours.
    add(eixDIBTAnmeldeseite, "eixDIBTAnmeldeseite", portale, QStringLiteral("Anmeldeseite des DIBT-Registrierungsservers"), U,
        QStringLiteral("Portale"), QStringLiteral("DIBTLOGINURI"), stText, QStringLiteral("https://www.dibt.de"));
    // The login the print application gets for a preview; no account, a fixed pair it expects.
    add(eixEAWVorschauBenutzer, "eixEAWVorschauBenutzer", portale, QStringLiteral("Benutzer der Energieausweis-Vorschau"), U,
        QStringLiteral("Portale"), QStringLiteral("EAWPREVIEWUSER"), stText, QStringLiteral("user"));
    add(eixEAWVorschauPasswort, "eixEAWVorschauPasswort", portale, QStringLiteral("Passwort der Energieausweis-Vorschau"), U,
        QStringLiteral("Portale"), QStringLiteral("EAWPREVIEWPWD"), stText, QStringLiteral("gelbkorn"));
    // The values of the scrambler of the stored DIBT user name. They only make the name
    // unreadable at a glance; the password is kept in the keyring, never scrambled in a file.
    add(eixScramblerStartKey, "eixScramblerStartKey", portale, QStringLiteral("Schlüssel der Benutzerkennung (Startwert)"), U,
        QStringLiteral("Portale"), QStringLiteral("SCRAMBLEKEY"), stText, QStringLiteral("29571"));
    add(eixScramblerM, "eixScramblerM", portale, QStringLiteral("Schlüssel der Benutzerkennung (M)"), U,
        QStringLiteral("Portale"), QStringLiteral("SCRAMBLEM"), stText, QStringLiteral("40503"));
    add(eixScramblerA, "eixScramblerA", portale, QStringLiteral("Schlüssel der Benutzerkennung (A)"), U,
        QStringLiteral("Portale"), QStringLiteral("SCRAMBLEA"), stText, QStringLiteral("13849"));
    add(eixScramblerAlphabet, "eixScramblerAlphabet", portale, QStringLiteral("Alphabet der Benutzerkennung"), U,
        QStringLiteral("Portale"), QStringLiteral("SCRAMBLEALPHABET"), stText,
        QStringLiteral("mcTgCzB2Of(M}h9J./-tU@Ha480SeKbFNpv^6X!P+s:~qk*$7DREAowZ1nV|x53W"));

    // With each id checked on the way in, the count shows that no enumerator at the end was left
    // without a row.
    Q_ASSERT(m_rows.size() == eixRowCount);
    // This order matters: ResetToDefaults() copies the row defaults, so run first it would leave
    // the three folder values empty.
    RefreshFolderDefaults();
    ResetToDefaults();
}

// Recomputes the defaults of the three machine folders from the current application paths. Values
// already held stay as they are until ResetToDefaults() or SetValue() replaces them. The rows are
// not under the mutex, so run it while no other thread uses them.
void TSettings::RefreshFolderDefaults()
{
    // The folder names are appended without a separator, so the path has to bring its own:
    // "/srv/app/" becomes "/srv/app/DB".
    const QString base = AppPaths().MachineAppDataPath;
    m_rows[eixDBPath].defaultValue = base + QStringLiteral("DB");
    m_rows[eixTextPath].defaultValue = base + QStringLiteral("Text");
    m_rows[eixLayoutPath].defaultValue = base + QStringLiteral("Layout");
}

// The range check for access by id: it throws below 0 and from eixRowCount on, which is the number
// of rows and no row itself. The result is a reference into the table, not a copy.
const TSettingRow& TSettings::Row(TSettingRowId id) const
{
    if (id < 0 || id >= eixRowCount)
        EInternException::Throw(QStringLiteral("Interner Fehler! Unbekannte Einstellung"));
    return m_rows[id];
}

// Searches the rows one after another for the name, ignoring case: "EIXBACKUP" finds eixBackup.
// The pointer leads into the table and is null for an unknown name, so callers have to test it.
const TSettingRow* TSettings::FindRow(const QString& name) const
{
    for (const auto& r : m_rows)
        if (r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QVariant TSettings::Value(TSettingRowId id) const
{
    // Called only for its range check, which throws on a bad id before the lock is taken and the
    // list is indexed.
    Row(id);
    QMutexLocker lock(&gValuesMutex);
    return m_values[id];
}

bool TSettings::Bool(TSettingRowId id) const { return Value(id).toBool(); }
// Text that is no number gives 0, which the caller cannot tell from a stored 0.
int TSettings::Integer(TSettingRowId id) const { return Value(id).toInt(); }
QString TSettings::String(TSettingRowId id) const { return Value(id).toString(); }

// Finds the id by name and leaves the reading to the other overload. An unknown name throws rather
// than giving an invalid QVariant that would pass as false, 0 or an empty string.
QVariant TSettings::Value(const QString& name) const
{
    const TSettingRow* r = FindRow(name);
    if (!r)
        EInternException::Throw(QStringLiteral("Interner Fehler! Unbekannte Einstellung ") + name);
    return Value(r->id);
}

// Converts the value to the type of the row before storing it, so a value set later is of the same
// kind as the default. The conversion works on a local copy; only the final assignment needs the
// lock.
void TSettings::SetValue(TSettingRowId id, const QVariant& value)
{
    const TSettingRow& r = Row(id);
    QVariant v = value;
    switch (r.type) {
    // QVariant takes empty text, "0" and "false" as false and other text as true, so "0" is stored
    // as false but "nein" as true.
    case stBoolean:
        v = value.toBool();
        break;
    case stInteger:
    case stColour:
        v = value.toInt();
        break;
    // Text, font, folder, file and choice rows all end here as strings. A choice is not compared
    // with the row's list, so the caller has to pass one of its texts.
    default: {
        QString s = value.toString();
        // For the postal code with its limit of 8, a text of ten characters keeps its first eight,
        // and the caller is not told of the cut.
        if (r.maxLength > 0 && s.size() > r.maxLength)
            s.truncate(r.maxLength);
        v = s;
    }
    }
    QMutexLocker lock(&gValuesMutex);
    m_values[id] = v;
}

// Sets all values, including those changed since the start, to the current row defaults. Clearing
// and refilling happen under one lock, so a reader in another thread waits and does not find the
// list short. Appending in row order keeps value i with row i.
void TSettings::ResetToDefaults()
{
    QMutexLocker lock(&gValuesMutex);
    m_values.clear();
    for (const auto& r : m_rows)
        m_values.append(r.defaultValue);
}

bool TSettings::SwitchDebug() const { return gDebug; }
bool TSettings::SwitchRegTest() const { return gRegTest; }
bool TSettings::SwitchExperimental() const { return gExperimental; }
bool TSettings::SwitchWait() const { return gWait; }
void TSettings::SetSwitchDebug(bool on) { gDebug = on; }
void TSettings::SetSwitchRegTest(bool on) { gRegTest = on; }
void TSettings::SetSwitchExperimental(bool on) { gExperimental = on; }
void TSettings::SetSwitchWait(bool on) { gWait = on; }

// A switch that is given turns its flag on; one left out does not turn it off, so a second call
// adds to the first. The file, in contrast, is replaced by each call, also by an empty string when
// none is named.
void TSettings::ParseCommandLine(const QStringList& arguments)
{
    for (const QString& a : arguments) {
        if (isForm(a, "d", "debug"))
            gDebug = true;
        else if (isForm(a, "x", "exdebug"))
            gRegTest = true;
        else if (isForm(a, "e", "experimental"))
            gExperimental = true;
        else if (isForm(a, "w", "wait"))
            gWait = true;
    }
    const QString file = CommandLineFileOf(arguments);
    QMutexLocker lock(&gValuesMutex);
    gCommandLineFile = file;
}

// Returns the first argument that is neither empty nor a known switch: "-d", "/home/a.x", "b.x"
// gives "/home/a.x". A misspelt switch such as "-debgu" also counts as the file, and so would the
// program's own name, so the list has to come without it.
QString TSettings::CommandLineFileOf(const QStringList& arguments)
{
    // Absolute paths begin with "/" here: any parameter that is no switch form is the file.
    for (const QString& a : arguments)
        if (!a.isEmpty() && !IsSwitch(a))
            return a;
    return QString();
}

// Has to know the same forms as ParseCommandLine(). A switch added only there would set its flag
// and be taken for the file name as well.
bool TSettings::IsSwitch(const QString& a)
{
    return isForm(a, "d", "debug") || isForm(a, "x", "exdebug") || isForm(a, "e", "experimental") ||
           isForm(a, "w", "wait");
}

// Starts false, and neither the constructor nor ResetToDefaults() touches it, so defaults alone do
// not count as loaded.
bool TSettings::Loaded() const { return gLoaded; }
void TSettings::SetLoaded(bool loaded) { gLoaded = loaded; }

// Gives eleven numbers in the order of kChartColours: the ten chart colours at 0 to 9 and the
// background at 10, although its row stands before theirs. Each is read under its own lock, so a
// change made meanwhile by another thread can show in part of the list.
QList<int> TSettings::Colors() const
{
    QList<int> out;
    for (int i = 0; i < 10; ++i)
        out << Integer(static_cast<TSettingRowId>(eixColorItem1 + i));
    out << Integer(eixColorItemGBackground);
    return out;
}

// Five numbers in row order: table head, odd rows, even rows, lines, column headings. Position is
// all that tells them apart, and the cast relies on consecutive enumerators.
QList<int> TSettings::TabColors() const
{
    QList<int> out;
    for (int i = 0; i < 5; ++i)
        out << Integer(static_cast<TSettingRowId>(eixTabColorItem1 + i));
    return out;
}

QString TSettings::DefaultSupportAddress() { return QStringLiteral(TRV_SUPPORT_ADDRESS); }

// Falls back to the built-in address while none is set. DefaultSupportAddress() takes no lock, so
// it can be called with the mutex held.
QString TSettings::SupportAddress() const
{
    QMutexLocker lock(&gValuesMutex);
    return gSupportAddress.isEmpty() ? DefaultSupportAddress() : gSupportAddress;
}

// An empty address brings the default back. The address is not a row, so ResetToDefaults() leaves
// it unchanged.
void TSettings::SetSupportAddress(const QString& address)
{
    QMutexLocker lock(&gValuesMutex);
    gSupportAddress = address;
}

// Empty until ParseCommandLine() has found a file. The copy is made under the mutex, since a
// QString must not be read while another thread assigns it.
QString TSettings::CommandLineFile() const
{
    QMutexLocker lock(&gValuesMutex);
    return gCommandLineFile;
}

// The shared object is built on the first call, and C++ makes other threads wait until its
// constructor is done. The folder defaults come from AppPaths() at that moment; if the paths
// change later, RefreshFolderDefaults() has to run before a reset picks them up.
TSettings& Settings()
{
    static TSettings settings;
    return settings;
}
