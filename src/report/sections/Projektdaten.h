#pragma once
// The project data form of the residential report ("Übersicht der Berechnungsparameter des
// Projektes") and its small forms: the summer heat protection of every room, the climate,
// economics and investment forms, photos, thermal bridges, heating load, materials and the
// ventilation concept, and their registration in the residential form dispatch.

#include <QtGlobal>

class TfrmAusgabe;
class TMemTable;
class TWohnBausteinWriter;

void WriteProjektdaten(TfrmAusgabe& a, int variante, qint64 uniqueID);
// ofSommer: every room of the variant through the summer seam of the report, a page break
// between two rooms.
void WriteSommerFormular(TfrmAusgabe& a, int variante, qint64 uniqueID);

// The forms of this file into the dispatch; materialien is the catalogue's material look-up
// (null: no material is known).
void RegisterProjektFormulare(TWohnBausteinWriter& writer, const TMemTable* materialien);
// The sections both reports share into the non-residential dispatch: economics, climate,
// investments, materials and the ventilation concept.
void RegisterGemeinsameFormulare(TWohnBausteinWriter& nwgWriter, const TMemTable* materialien);
