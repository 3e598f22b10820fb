#pragma once
// The zone tree and the lighting-area tree of the zone pages as node lists, built from the
// calculation twins of one variant's tables, so that building them never moves a grid's cursor.
// The window hands the lists to its tree model.

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

class TMemTable;
class TPrjTables2;

struct TBaumKnoten {
    QStringList texte;    // one per column
    QVector<int> bilder;  // image index per column, -1 for none
    QVector<double> zahlen;  // zone nodes: the values behind the volume and area columns
    QVariant wert;        // zone tree: the zone ID on zone nodes; lighting tree: the row ID
    int art = 0;          // zone tree: 1 on zone nodes; lighting tree: the level
    bool aktiv = true;
    std::vector<TBaumKnoten> kinder;
};

// --- Zone tree ------------------------------------------------------------------------------

enum TZonenSpalte {
    tlBezeichnung,
    tlInfo,
    tlVe,
    tlV,
    tlAngf,
    tlAWohn,
    tlUserProfile,
    tlH,
    tlTW,
    tlRLT,
    tlK,
    tlIsZone,
    ZonenSpaltenAnzahl
};

// Images behind the service columns; 0 shows nothing.
enum TZonenBild { zbKein = 0, zbHeizung = 1, zbTrinkwasser = 2, zbLueftung = 3, zbKuehlung = 4, zbTrinkwasserFremd = 5 };

struct TZonenBaumQuelle {
    TPrjTables2* tabellen = nullptr;             // the active variant
    const TMemTable* nutzungsprofile = nullptr;  // the standard usage profiles (strObjectID, strName)
    bool wohngebaeude = false;
    bool nwgVereinfacht = false;
    int vollgeschosse = 0;              // full storeys of the building
    bool luftvolumenEingegeben = false;  // residential: the zones' own air volume counts
};

QStringList ZonenBaumKoepfe();
std::vector<TBaumKnoten> ZonenBaum(const TZonenBaumQuelle& quelle);
// The footer: number of zone nodes and the sums of the volumes and the floor area over zone
// nodes only.
QStringList ZonenBaumFooter(const std::vector<TBaumKnoten>& baum);

// --- Lighting tree --------------------------------------------------------------------------

enum TLichtSpalte { tlLightBezeichnung, tlLightOri, tlLightFlaeche, tlLightID, tlLightIntTyp, LichtSpaltenAnzahl };

QStringList BeleuchtungBaumKoepfe();
// Lighting areas of the zone filter (none: all), grouped by zone in the order of each zone's
// first area by name, the areas by name, their elements below them.
std::vector<TBaumKnoten> BeleuchtungBaum(TPrjTables2& tabellen, std::optional<int> zonenFilter);

// Orientation abbreviation of an orientation code 0 to 9; empty outside.
QString AusrichtungKurz(int code);

// The zone filter of the lighting page: "(kein)" and the names of the real zones.
QString KeinFilterText();
QStringList ZFilterItems(const TMemTable& zonenLookup);
// The zone a filter text names; none for "(kein)", an empty text or a name no zone has.
std::optional<int> ZFilterZone(const QString& text, const TMemTable& zonenLookup);
