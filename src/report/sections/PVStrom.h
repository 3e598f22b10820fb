#pragma once
// Electricity from renewable sources: how the electricity of the building's photovoltaic
// systems was credited, from the monthly balance of DIN V 18599-9 (with the monthly table) or by
// the flat-rate rules of GEG § 23 (with the credit limits). Both reports call it after their
// heading.

#include <QtGlobal>

#include <optional>

class TfrmAusgabe;

// The minimum nominal power of GEG § 23 for a residential building: 0,03 kW per m² A_N divided
// by the number of full storeys (none without storeys).
std::optional<double> PVMindestleistungWG(double an, int geschosse);

// nwgGrenze: for a non-residential project the credit limit of 1,8 times the PV yield.
void WritePVStrom(TfrmAusgabe& a, int variante, qint64 uniqueID, std::optional<double> nwgGrenze = std::nullopt);
