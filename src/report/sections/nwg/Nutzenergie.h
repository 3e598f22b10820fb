#pragma once
// The useful energy of a non-residential building: one row per zone with the useful energy for
// heating, cooling, hot water and lighting as the calculation kernel computed it, and the totals.

#include <QtGlobal>

namespace k18599 {
class P0Zone;
}
class NwgResultsView;
class TfrmAusgabe;
class TMemTable;

#include <functional>

// The annual useful energies of one zone in kWh/a. Heating and cooling count only for a zone
// that is heated (cooled); the others are set for every zone.
struct TNwgNutzenergie {
    bool Beheizt = false, Gekuehlt = false;
    double Heizung = 0, Kuehlung = 0, Trinkwasser = 0, Beleuchtung = 0;
};
// Raises EKernelReadError when the zone was not calculated.
TNwgNutzenergie NwgNutzenergie(const NwgResultsView& view, const k18599::P0Zone& zone);

// Every zone row of the report's zone table in the table's order; the four boundary rows
// (ID 0 to 3) are passed over wherever they stand.
void FuerJedeNwgZone(TMemTable& zonenTabelle, const std::function<void(int id, const QString& name)>& zone);

// Form "Berechnung des Nutzenergiebedarfes des Gebäudes" of variant v.
void WriteNutzBedarf(TfrmAusgabe& a, int variante, qint64 blockId);
