#pragma once
// The forms of the opaque components: the build-up overview of the constructions with their
// layers, wedge parts and cross-section figures; the building-physics printouts of the
// constructions; the overview of the elements with their area sheets.

#include "model/BTDaten.h"
#include "model/LayerData.h"

#include <QtGlobal>

class QImage;
class TfrmAusgabe;
class TWohnBausteinWriter;

// "Übersicht über die Bauteilaufbauten".
void WriteBauteilaufbau(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The layer table of one construction (the report's AufbauTabelle stands on it); layer gets
// the last listed layer with wedge parts, else the last layer listed.
void WriteAufbauSchichten(TfrmAusgabe& a, qint64 uniqueID, TLayerData& layer, bool alleSchichten, const TBTDaten& BTD);
// "Bauphysikalische Berechnungen der Bauteilaufbauten".
void WriteBauteil(TfrmAusgabe& a, int variante, qint64 uniqueID);
// "Übersicht der opaken Bauteile".
void WriteBautext(TfrmAusgabe& a, int variante, qint64 uniqueID);

// Calculates the construction at the cursor of the report's AufbauTabelle into BTD (cleared
// first) with the project's climates and the report's catalogues. moisture: with the moisture
// proofs the row asks for; picture: the cross-section figure is drawn into it.
double BerechneAufbau(TfrmAusgabe& a, TBTDaten& BTD, bool moisture, QImage* picture = nullptr);

// The component and window forms in the dispatch of a report writer.
void RegisterBauteilFormulare(TWohnBausteinWriter& writer);
