#pragma once
// "Datenübernahme aus der Vorversion": the settings, default layouts, report selections,
// catalogues and text files of the newest older installation. Older installations keep their
// keys in the settings store under "Software\QIV\Trivelmoranda<NN>\…".

#include "exchange/CatalogueExchange.h"

#include <QString>
#include <functional>

class TData;
class TSettingsStore;

struct TOlderInstallation {
    bool Found = false;
    int Version = 0;       // NN
    QString Label;         // "QIV Trivelmoranda Version " + year text
    QString DBPath;        // ends with "/"
    QString TxtPath;
    QString SettingsKey;
    QString LayoutOO, LayoutWP;  // names of the default layouts; empty without
    QString LayoutPath;    // empty: the version knows no layout folder
    QString SelPath;       // empty: no report folder
};

// "20" + NN above 20, else NN.
QString OlderVersionYear(int version);
// The newest older installation whose key opens and whose two folders exist.
TOlderInstallation FindOlderInstallation();

// What the user chose in the dialog.
struct TDatenimportChoice {
    bool Einstellungen = false;
    bool Baustoff = false, Bauteil = false, Fenster = false, WBruecken = false, Text = false, Grafik = false,
         Tabellen = false, Nutzung = false, Formeln = false, Anlagen = false;
    QString DBPath;  // the folder shown when OK was pressed
};

// Takes over what choice names; every report goes to the message pane. readSettings reads the
// older settings key and stores its values as the current settings; layoutTaken hears of a
// default layout taken over (value name, file name). A catalogue whose source cannot be read
// is reported and the others go on; the catalogue it was to fill stays as it was. A file that
// cannot be copied ends the command with EFileError.
void RunDatenuebernahme(TData& data, const TOlderInstallation& older, const TDatenimportChoice& choice,
                        const std::function<void(TSettingsStore&)>& readSettings,
                        const std::function<void(const QString&, const QString&)>& layoutTaken = {});

// The catalogue of another installation's database folder: "<DBPath>/<file>" of an older
// installation in the older table format is not supported; the folder's catalogue file of this
// program is read instead (its table of the same name).
TImportSource ReadInstallationCatalogue(const QString& folder, const QString& adtFile, const TMemTable& table,
                                        const TMemTable* details, const QString& detailKey);

// The text "Dieses Katalogformat wird nicht unterstützt."
extern const QString UnsupportedCatalogueText;
