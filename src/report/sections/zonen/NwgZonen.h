#pragma once
// The sections of a zone in the non-residential zone calculations and in the reference
// building's calculation: the transmission tables with the ground and window tables, the
// unconditioned zone's months, the heat-transfer summary, the heating and cooling balances of
// the usage and non-usage days, the ventilation energies, hot water and lighting, and the
// summary by process areas. They share the envelope rules and table helpers of the residential
// zone calculations.

#include "report/sections/nwg/ZoneLoop.h"

#include <array>
#include <vector>

class TfrmAusgabe;
struct TZonenLauf;
struct TBKZonendaten;
struct TNwgZonenergebnisse;

void WriteZoneTransmissionTables(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId);
void WriteZoneHeatTransferSummary(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId);
void WriteZoneHeatingBalance(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId, int zoneId);
void WriteZoneCoolingBalance(const TZonenLauf& l, const TBKZonendaten& z, qint64 blockId, int zoneId);

// The ventilation energies of a mechanically ventilated zone (kWh/a).
struct TNwgLueftung {
    float Qvhb = 0, Qvcb = 0, QvStb = 0, QvE = 0;  // heating, cooling, steam humidification, air transport
    float Hilfsenergie = 0;                        // auxiliary energy of ventilation
    // The kernel has no minimum-use test: its auxiliary energy always counts, so the minimum use
    // reads as reached.
    bool MindestnutzungErreicht = true;
    bool OhneNichtnutzung = false;  // the zone has no non-usage time
    // The monthly air-transport records A, B, C, D, E1, E2 of the usage and the non-usage time;
    // the kernel keeps none (empty: the months print "-").
    std::vector<std::array<float, 6>> MonateNutzung, MonateNichtnutzung;
};
TNwgLueftung NwgLueftung(const TNwgZonenergebnisse& r);
void WriteZoneVentilation(TfrmAusgabe& a, const TNwgLueftung& v, bool modusGEG, qint64 blockId, int zoneId);

// The hot-water values of a zone the kernel does not keep (the mean net floor area of a dwelling
// unit, the kind of hot-water heater) read 0.
struct TNwgWarmwasser {
    float Qwb = 0, Qlb = 0;  // kWh/a
    float FlaecheWohneinheit = 0;
    int Erhitzerart = 0;  // 2: hydraulically controlled instantaneous water heater
    int Beleuchtungsbereiche = 0;
};
// Hot water lines (when the demand is above 0.01 kWh/a and mitWarmwasser) and the lighting line.
void WriteZoneDHWAndLighting(TfrmAusgabe& a, const TNwgWarmwasser& w, bool mitWarmwasser, bool referenz);

// The summary by process areas: rows f_total, f, aux, reg, g, outg, s, D, ce, b; columns heating,
// hot water, lighting, ventilation, cooling (kWh/a).
using TNwgProzessbereiche = std::array<std::array<float, 5>, 10>;
TNwgProzessbereiche NwgProzessbereiche(const TNwgZonenergebnisse& r);
void WriteProcessAreaSummary(TfrmAusgabe& a, const TNwgProzessbereiche& p, qint64 blockId, int zoneId);

// All sections of one zone in their order (the zone loop's callback).
void WriteNwgZonenabschnitte(const TNwgZonenaufruf& z);
// Hands the sections to the non-residential zone loop.
void RegisterNwgZonenabschnitte();
