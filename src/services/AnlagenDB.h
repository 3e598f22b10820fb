#pragma once
// The generator catalogue (the catalogue table "Anlagen"): storing the current systems row into
// it, fetching an entry into the current systems row, and what the catalogue windows show of
// an entry (the kind list, the generated inputs marked for the catalogue and its value slots).

#include "services/KomponentenEditor.h"
#include "services/TechnikBaum.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class TMemTable;

extern const QString KatalogStoreFrage;
extern const QString KatalogOhneNameText;

// The fields both ways copy besides the non-null value slots, integers and switches.
const QStringList& KatalogFelder();

// "Kopie in Datenbank": asks, posts the row, refuses an unnamed row, appends the entry. True
// when an entry was stored.
bool StoreGenerator(TMemTable& energie, TMemTable& katalog);

// "Datenbank" acts only on generators (Funktion 6) of a type other than 0 and 5 that have a
// parent unit among the rows.
bool FetchQualifies(const TMemTable& energie);
// Copies the current entry into the current systems row (put into edit mode); the fields the
// entry leaves empty keep the row's values.
void FetchGenerator(const TMemTable& katalog, TMemTable& energie);
// The nodes of the row in a tree after a fetch: name, type and function texts, ID and type;
// the link key stays.
void UpdateFetchedNodes(std::vector<TTechnikKnoten>& tree, int id, const QString& name, int typ, int funktion);

// The kind list of the catalogue windows: every kind of the type and function by OrderNr, and
// the filter text that selects them.
QString KatalogArtFilter(int typ, int funktion);
QVector<TRowRef> KatalogArten(const TMemTable& arten, int typ, int funktion);

// --- Entry display --------------------------------------------------------------------------

struct TKatalogQuelle {
    TAnlagenTabellen tabellen;
    const TMemTable* katalog = nullptr;  // its current record is the entry
    int typ = 0;
    int funktion = 6;
    bool editable = false;      // the catalogue window; the fetch dialog shows read-only
    bool editing = false;       // the entry is edited or inserted
    bool fromKindList = false;  // a new kind was chosen
    QStringList carrierNames;
};

struct TKatalogZustand {
    QString page = QStringLiteral("00");
    bool kindListVisible = false;
    QVector<TRowRef> kindList;
    int subTyp = 0;
    QString infoText;
    // Inputs marked for the catalogue; those with a binding other than ebSystemRow stay unbound.
    QVector<TEingabe> inputs;
    std::array<TSlotPanel, 12> slots;
    bool readOnly = true;
    bool copEnabled = false;
    // Fields the rebuild writes into the entry, in order (a null clears).
    QVector<QPair<QString, QVariant>> changes;
};

// Never throws: a failure leaves page "00" and no inputs.
TKatalogZustand KatalogEintrag(const TKatalogQuelle& quelle);
