#pragma once
// The thermal-bridge list that the thermal-bridge product Ostravindel exports, read and matched by
// GUID into a variant's thermal-bridge table.

#include "exchange/SkizzarImport.h"

#include <QList>
#include <QString>

class TMemTable;
class TProjektDokument;

struct TWBEintrag {
    QString name, guid, description;
    double psi = 0;
    double length = 0;
};

// The entries of the file: read from attributes when the first entry has a "name" attribute,
// else from child elements of the same names. Numbers with the point; a text that is no number
// raises EConvertError, a file that cannot be loaded EFileError.
QList<TWBEintrag> ReadWBListe(const QString& fileName);

struct TWBZaehler {
    bool importiert = false;  // false: the user cancelled in the tree
    bool replace = true;
    bool deleteAll = false;
    int neu = 0, geaendert = 0;
};

// Writes the chosen entries into the thermal-bridge table (a variant's, or its calculation twin).
TWBZaehler OstravinImport(TProjektDokument& doc, TMemTable& wb, const QList<TWBEintrag>& entries,
                          const TSkAuswahl& auswahl);

// The message shown with the caption "Information".
QString OstravinImportSummary(const TWBZaehler& z);
