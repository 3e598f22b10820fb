#pragma once
// The two systems trees of the systems page as node lists: the circuit tree (every circuit with
// its transfer and distribution and the generation units that serve it) and the generator tree
// (every generation unit with its components). Both are built from the variant's systems table
// in Typ;Funktion;SubTyp order under the type filter, never by moving a cursor.

#include <QHash>
#include <QStringList>
#include <QVector>
#include <vector>

class TMemTable;

enum TTechnikSpalte {
    tsBezeichnung = 0,
    tsTyp = 1,
    tsFunktion = 2,
    tsDeckung = 3,
    tsZone = 4,
    tsID = 5,
    tsTypNr = 6,
    tsLink = 7,
    TechnikSpaltenAnzahl = 8
};

struct TTechnikKnoten {
    QStringList texte;  // columns 0 to 4 as shown
    int id = 0;         // column 5, also the node's data
    int typ = 0;        // column 6
    int link = 0;       // column 7
    std::vector<TTechnikKnoten> kinder;
};

struct TTechnikBaumQuelle {
    const TMemTable* energie = nullptr;
    int typFilter = 0;             // 0 none, else the one Typ shown
    QHash<int, QString> zonen;     // zone ID -> name
};

struct TTechnikBaeume {
    std::vector<TTechnikKnoten> kreise;
    std::vector<TTechnikKnoten> erzeuger;
};

QStringList TechnikBaumKoepfe();
TTechnikBaeume BuildTechnikTree(const TTechnikBaumQuelle& quelle);
// The filter combo's item (0 "(kein)", 1 "TW" … 5 "Regenerativ") as the Typ shown.
QStringList TechnikFilterItems();

// Flat view of a tree in display order (depth first), as the indicator column walks it.
std::vector<const TTechnikKnoten*> Flatten(const std::vector<TTechnikKnoten>& tree);
// The absolute indexes of the nodes connected to the selected one: key = its link when above 0,
// else its ID; every node whose ID or link equals the key. Empty for a key of 0 or below.
QVector<int> VerbundeneKnoten(const std::vector<TTechnikKnoten>& tree, int selectedIndex);
// RGB of the indicator bar by Typ (0 white).
unsigned TypFarbe(int typ);
