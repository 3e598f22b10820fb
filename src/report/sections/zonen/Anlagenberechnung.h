#pragma once
// "Berechnung der Anlage": every row of a variant's systems table, by kind, role and subtype,
// with its group heading, its bold sub-heading and the block of its chain. The dispatch is a
// table of data, so another report writer walks its own rows with the same engine.

#include "report/blocks/BlockRahmen.h"

#include <QString>
#include <functional>
#include <vector>

// One row of the systems table as the walk reads it.
struct TAnlagenRechenZeile {
    int Typ = 0, Funktion = 0, SubTyp = 0, SBNr = 0, UID = 0;
    // The heat recovery's kind of drive (non-residential rows).
    int I1 = 0;
    QString ID, Bezeichnung;
    bool Monatswerte = false;
    // Whether a row of the same table has the ID given in UID (the walk fills it).
    bool UIDZeile = false;
    std::string Id() const { return ID.toStdString(); }
    std::string Sb() const { return std::to_string(SBNr); }
};

// The objects a row's look-ups found, in the order the block takes them.
using TAnlagenObjekte = std::vector<TBKObjekt>;

// One entry of a dispatch table: the rows it takes (SubTyp from..to), the sub-heading caption
// (empty: the block has no sub-heading line), the look-ups and the block.
struct TAnlagenEintrag {
    int Typ = 0, Funktion = 0, SubVon = 0, SubBis = 0;
    std::function<QString(const TAnlagenRechenZeile&)> Titel;
    std::function<TAnlagenObjekte(const TBKGebaeude&, const TAnlagenRechenZeile&)> Suche;
    std::function<void(const TBlockKontext&, const TAnlagenObjekte&, const TAnlagenRechenZeile&)> Block;
    // When the first object is not found, the row writes nothing, not even its sub-heading (the
    // on-site electricity); otherwise a missing object raises on the block's first read.
    bool OhneObjektNichts = false;
    // A reason to leave the row out before its look-ups (empty: none); the walk sends it as a
    // hint, once per report, and writes nothing for the row.
    std::function<QString(const TAnlagenRechenZeile&)> Auslassen = {};
};
using TAnlagenTabelle = std::vector<TAnlagenEintrag>;

// The dispatch table of residential projects.
const TAnlagenTabelle& WohnAnlagenTabelle();
// The rows of the electricity from renewable sources (battery, PV, wind), alike in both reports.
void AddStromZeilen(TAnlagenTabelle& t);

// The entry of a row, or none.
const TAnlagenEintrag* AnlagenEintrag(const TAnlagenTabelle& tabelle, const TAnlagenRechenZeile& z);

// The walk over rows (sorted here by kind, role and subtype, stable; the caller's rows and views
// are left as they are).
void WriteAnlagenZeilen(const TBlockKontext& k, std::vector<TAnlagenRechenZeile> zeilen, const TAnlagenTabelle& tabelle);

// The form's section body: the variant's systems table and kernel building.
void WriteAnlagenberechnung(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The same body walked with another report's dispatch table.
void WriteAnlagenberechnungNach(TfrmAusgabe& a, int variante, const TAnlagenTabelle& tabelle);
