#pragma once
// The overviews of the non-residential report's inputs: the basic data of the zones, the
// lighting areas and their calculations, the rooms and the detailed thermal bridges.

#include <QtGlobal>

#include <QString>
#include <array>

class TfrmAusgabe;
class TWohnBausteinWriter;

// Form "Übersicht der Grundlagen der Zonen".
void WriteZoneBasicsOverview(TfrmAusgabe& a, int variante, qint64 blockId);
// Form "Übersicht der Beleuchtungsbereiche".
void WriteLightingAreasOverview(TfrmAusgabe& a, int variante);
// Form "Berechnungen der Beleuchtungsbereiche".
void WriteLightingCalculations(TfrmAusgabe& a, int variante);
// Form "Übersicht der Räume/Raumgruppen".
void WriteRoomsOverview(TfrmAusgabe& a, int variante, qint64 blockId);
// Form "Übersicht der Wärmebrücken".
void WriteThermalBridgesOverview(TfrmAusgabe& a, int variante, qint64 blockId);
// Form "Berechnung des Referenzgebäudes": basis, geometry, the zone loop on the reference
// building, its systems and the summary of its results.
void WriteReferenceCalculation(TfrmAusgabe& a, int variante, qint64 blockId);

// Sets these forms (and the reference calculation) as the writers of the non-residential
// report's dispatch.
void RegisterNwgFormulare(TWohnBausteinWriter& writer);

namespace k18599 {
class P4LightingArea;
}
class TMemTable;

// The values of one lighting area's calculation as the kernel gives them (what it does not
// compute reads 0); the series are the twelve months, January first.
struct TNwgBeleuchtungswerte {
    double ATL = 0, AkTL = 0, A = 0, Em = 0, FKL = 0, CKLR = 0, WF = 0, p = 0, CA = 0, Ft = 0, kA = 0, kAL = 0, kRL = 0,
           CTL = 0, tNacht = 0, tTag = 0, teffNacht = 0, teffTag = 0;
    int Geometrieverfahren = 0;
    std::array<double, 12> Tageslichtzeit{};
    std::array<float, 12> Qlb{}, Qlf{};
};
TNwgBeleuchtungswerte NwgBeleuchtungswerte(const k18599::P4LightingArea& area);

// The calculation sheets of the current row of a zone table (ZVE/ZVL/ZAN) or a room table
// (RVE/RVL/RAN), each when its flag is set.
void WriteNwgRechenblaetter(TfrmAusgabe& a, TMemTable& t, qint64 blockId, int id, bool raum);
// The name of the zone row with that ID, the boundary's name for 0 to 3 or "-".
QString NwgZonenname(TMemTable& zonen, int id);
