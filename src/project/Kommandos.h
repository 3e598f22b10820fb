#pragma once
// The one list of the program's commands: every item of the main window's ribbon and every
// button of the project window, with its caption, the rule that enables it, and either the
// handler that runs it or the part of the program that is still to build it. The ribbon is built
// from it, the main window and the project window dispatch by it and the ribbon state enables by
// it; no other place lists command names.

#include <QList>
#include <QString>
#include <QStringList>

// When a command is enabled.
enum TKommandoFreigabe {
    kfProgramm,      // the program's own: always (the main window's handlers)
    kfProjekt,       // with an active project
    kfWohngebaeude,  // with an active residential project
    kfGeaendert,     // with an active project that is modified
    kfStammdaten,    // with an active project showing its master data
    kfKopieren,      // with an active project: setting eixCopyBT, or fewer than two variants
    kfSchliessen,    // with an active project; without one the fixed handler stays bound
    kfSeite,         // the project pages set it; disabled without a project
    kfSeiteAllein,   // the project pages set it and disable it themselves
    kfUndo,          // the undo history sets it; disabled without a project
    kfUnveraendert,  // never changed by the project state (it only loses its target)
    kfFensterSeite,  // a button of the project window; the window's own rules set it
};

// What runs a command. kh… values of the main window and of the project window are apart, so
// each window knows its own.
enum TKommandoHandler {
    khKeiner,  // not built yet: Owner names who builds it
    khMenue,   // a submenu; its entries are commands of their own
    khNichtEnthalten,  // not part of this program: never shown; Owner says why
    // Main window.
    khNeuWG, khNeuNWG, khOeffnen, khOptionen, khDrucker, khBeenden, khProjektSchliessen, khEditorNeu, khEditorOeffnen,
    khInfo, khBeispielprojekte, khRegionalfaktoren, khFensterUntereinander, khFensterNebeneinander,
    khFensterUeberlappend, khSymboleAnordnen, khNaechstesFenster, khLayoutDock1, khLayoutDock4,
    khOberflaecheZuruecksetzen, khSymbolleiste, khLiveTabKleiner, khLiveTabGroesser, khLiveTabNormal,
    khLivePanel, khKurzhinweise, khNavigator, khKatalog,
    // The catalogue exchange: export and import of one catalogue (the command's name tells which)
    // and the take-over from the older installation.
    khKatalogExport, khKatalogImport, khDatenuebernahme,
    // The debug command that writes the master data's results into the validation table.
    khValidierung,
    // The map of the climate regions.
    khKlimaKarte,
    // The help's start page, a web address of the publisher (the deployment's, hidden without
    // one) and the update check on demand.
    khProgrammHilfe, khOnlineLink, khOnlineUpdate,
    // The material catalogue as the thermal-bridge product's material module.
    khBSTtoOstravin3,
    // "Archiv Energieausweise": the program-wide certificate archive program.
    khArchivEAW,
    // Project window.
    khSpeichern, khSpeichernAls, khVarEin, khVarAus, khUndo, khRedo, khNeueVar, khVarUmbenennen,
    khVarLoeschen, khVarSpeichernAls, khVarDeleteInvest, khVarAktiv, khVarSort, khVarKombi,
    khVarKurztext, khNavAssistent, khNavCopyEntry, khNavEntryFromDB, khNavEntryToDB, khNavGeometrie,
    khNavPrintGrid, khNavZuordnung, khNavDescription, khFensterZuordnen, khHilfe, khBTBearbeiten,
    // The window dialogs of the window pages.
    khFAufbauUw, khFAufbauGtot, khLCAFenster, khFensterUw,
    // The window assistant and the window build-up assistant.
    khFensterAssistent, khFAufbauAssistent,
    // "Baustoff ersetzen...": the command's name tells the whole project from the variant.
    khChangeBST,
    // The project's moisture climates (the basics page's button and the ribbon's).
    khDiffKlima,
    // The project climate's table and the map of the climate regions (basics page).
    khSonnenDaten, khKlimaKarteSeite,
    // The room data of the thermal simulation (summer heat protection page).
    khSoWSSimulation,
    // "Angaben zur Datenerhebung" of the basics page.
    khDatenerhebung,
    // The entry pages' "Synchronisieren": the button's Tag names the page's table.
    khVarSync,
    // The systems page's solar yields and circuit geometry.
    khSolarSimulation, khEnergieGeometrie,
    // The geometry assistant of the zone page.
    khGeoAssistent,
    // The systems assistant of the systems page.
    khTechAssistent,
    // The systems page's heat-pump data and its generator catalogue transfers.
    khCOP, khGeneratorStore, khGeneratorFetch,
    // The copy buttons of the entry pages: the button's Tag names the kind of entry.
    khCopyEntry,
    // The zone data dialogs: own usage and hot-water profiles, ground data of the project and of
    // a zone, the ventilation concept, project parameters, building types, zone airtightness.
    khUserProfile, khUserProfileDHW, khGroundData, khGroundDataZone, khDIN1946, khParameter, khGebaeudetyp,
    khZoneDichtheit,
    // The zone geometry, the lighting area's components and the building pictures.
    khZoneGeometrie, khBeleuchtungZuordnen, khBilder,
    // The thermal-bridge page's catalogue buttons.
    khWBHolen, khWBKopieDatenbank,
    // "Bericht erzeugen": the full report of the active variant.
    khBericht,
    // The life-cycle inputs of a non-residential variant and of its district heat, and the
    // debug export of the life-cycle results for the validation case.
    khLCAData, khLCAFWData, khLCAValidierung,
    // "Kurzergebnisse" and "Sondernachweise": the short results and the special proofs.
    khKurzergebnisse, khSondernachweis,
    // "Projekt-Beschreibung", "Varianten-Beschreibung", "Bericht-Beschreibung" (the name tells).
    khBeschreibung,
    // The calculation data of the active variant: "Kernel-XML" and "XVZ thermische Simulation"
    // (the command's name tells them apart), and the supplement-3 results.
    khXMLExport, khSupplement3Export,
    // "Detail-Berechnungen": the monthly results of the building or of the current zone.
    khAuswertungDetail,
    // The three buttons of each tab of the page "Sondernachweise"; the tab shown is the slot.
    khSonderLoeschen, khSonderDatenbank, khSonderKopieren,
    // The building-model import of the CAD product, the photo-survey import and the thermal-bridge
    // list of the thermal-bridge product.
    khSkizzarImport, khFotoImport, khOstravinImport,
    // The CAD client window of the building model.
    khSkizzarClient,
    // The energy tariffs, the simplified procedure's inputs and the emission defaults.
    khTarife, khEnEVSimple, khEmissStandard,
    // "Verbrauch": the measured consumption of the building.
    khVerbrauch,
    // "iSFP": the roadmap's project form in the master data, its variant form in a variant.
    khISFP,
    // "iSFP erzeugen": the roadmap file for the print application.
    khISFPExport,
    // The funding bank's confirmation file of the active variant.
    khKfWExport,
    // "Bauteil-Berechnung" and "Sommerlicher Wärmeschutz".
    khBauteilBerechnung, khSommerNachweis,
    // The active variant as a project file of the life-cycle tool eLCA.
    khELCAExport,
    // The certificate form of the active variant as a report: "Vorabzug" or the final form
    // (the command's name tells).
    khEAWFormular,
    // "Energieausweis": the certificate preview and its registration; the project's certificate
    // archive and its deletion; the debug button that writes the control file alone.
    khEAW, khEAWArchiv, khEAWLoeschen, khKontrollXML,
    // The commands of the page "Bericht" (the name tells which) and the user variables.
    khBerichtSeite, khBenutzervariablen,
};

// Where a command sits: a button in a ribbon group, an entry of a submenu, a submenu button, a
// command without a button of its own (quick-access bar), or a button of the project window.
enum TKommandoPlatz { kpGruppe, kpMenueEintrag, kpMenue, kpOhneKnopf, kpProjektFenster };

struct TKommando {
    QString Name;
    QString Caption;
    QString Hint;       // status tip; empty: the caption
    TKommandoPlatz Platz = kpGruppe;
    QString Ort;        // the group, the submenu of an entry, or the window's page
    TKommandoFreigabe Freigabe = kfProgramm;
    TKommandoHandler Handler = khKeiner;
    QString Owner;      // the part of the program that builds it, while Handler is khKeiner;
                        // why it is not offered, with khNichtEnthalten
    bool Checkable = false;
    bool QuickAccess = false;
    bool Debug = false;  // visible only with the debug switch
};

const QList<TKommando>& Kommandos();
// nullptr for a name that is none.
const TKommando* FindKommando(const QString& name);
// The commands that act on the active project window: their state follows it.
bool IstProjektKommando(const TKommando& k);
bool IstProjektFensterHandler(TKommandoHandler h);
// The commands a handler runs (the tab's and the quick-access bar's "Speichern", ...).
QStringList KommandoNamen(TKommandoHandler handler);

// Said by a command whose part of the program is still to come.
extern const QString NichtVerfuegbarText;
// Tells the message pane, at the level that is never hidden with the hints.
void MeldeNichtVerfuegbar();
// The same, naming the command by its caption.
void MeldeNichtVerfuegbar(const QString& caption);
