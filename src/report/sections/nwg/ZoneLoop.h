#pragma once
// The zone calculations of the non-residential report: one loop over the zone rows of the
// report's zone table for the variant's building and for its reference building, and the header
// of each zone (name, conditioning, ground coupling, heating durations, facade, heat capacity).

#include <QtGlobal>

#include <memory>

namespace k18599 {
class DIN18599Building;
class P0Zone;
}
class NwgResultsView;
class TfrmAusgabe;

// Which kernel building the loop reads: the variant's or its reference building.
enum class ZoneLoopMode { Variant, Reference };

// The header values of a kernel zone.
struct TNwgZonenkopf {
    bool Unkonditioniert = false, Beheizt = false, Gekuehlt = false, Belueftet = false;
    double Aussenwand = 0, Fenster = 0;  // m²
    double Qwb = 0;                      // kWh/a
    int Beleuchtungsbereiche = 0;
    double Gw = 0, Tiefe = 0;                   // -, m
    double StundenNutzung = 0, StundenNicht = 0;  // h/a
    double Cwirk = 0;                           // Wh/K
    int CModus = 0;
};
TNwgZonenkopf NwgZonenkopf(const NwgResultsView& view, const k18599::P0Zone& zone);

// The header of one zone after its heading line.
void WriteZoneHeader(TfrmAusgabe& a, const TNwgZonenkopf& z, ZoneLoopMode mode);

// One zone as the sections after its header get it.
struct TNwgZonenaufruf {
    TfrmAusgabe& Ausgabe;
    const NwgResultsView& View;
    std::shared_ptr<const k18599::DIN18599Building> Gebaeude;  // the building the loop reads
    const k18599::P0Zone& Zone;
    const TNwgZonenkopf& Kopf;
    int ZoneID = 0;
    qint64 BlockID = 0;
    ZoneLoopMode Modus = ZoneLoopMode::Variant;
};
// The sections of a zone after its header: transmission, balances, ventilation, hot water,
// lighting and the summary by process areas. The zone library of the report supplies them
// (they share its tables with the residential zone calculations); without them the loop writes
// the headers only.
using TNwgZonenabschnitte = void (*)(const TNwgZonenaufruf&);
void SetNwgZonenabschnitte(TNwgZonenabschnitte abschnitte);
bool HatNwgZonenabschnitte();

// Every zone row of the zone table (boundary rows passed over): heading, header, end of the
// zone (page break or two paragraph ends) and one progress step. Gives the number of zone rows.
int RunZoneLoop(TfrmAusgabe& a, int variante, qint64 blockId, ZoneLoopMode mode);

// Form "Berechnungen der einzelnen Zonen".
void WriteZoneCalculations(TfrmAusgabe& a, int variante, qint64 blockId);
