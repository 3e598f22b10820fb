#pragma once
// The code texts of the roadmap file: the print application knows enumerations only by these
// fixed texts (case matters). Four mapping functions take any integer; the constant tables are
// read by an index that the caller takes from the field's value range.

#include <QString>
#include <array>

// By the construction type of a heating generator (the certificate's numbering).
QString ISFPHeatingCode(int type);
// By the construction type of a hot-water generator (the certificate's numbering).
QString ISFPHotWaterCode(int type);
// By iSFPExistingDistrictHeating: 0 district, 1 local heating network, else none.
QString ISFPHeatNetworkCode(int value);
// By iSFPPlanedDistrictHeating: 0 completed, 1 in progress, else no information.
QString ISFPPlanningStateCode(int value);

// Salutation: index 0 female ("w"), 1 otherwise.
extern const std::array<const char*, 2> ISFPGeschlechtCodes;
// Basement: UGBeheizt false, true.
extern const std::array<const char*, 2> ISFPKellerCodes;
// Ventilation efficiency class 0 to 7.
extern const std::array<const char*, 8> ISFPLEKCodes;
// Energy carrier 0 to 22.
extern const std::array<const char*, 23> ISFPEACodes;
// Efficiency-house level 0 to 7.
extern const std::array<const char*, 8> ISFPEHCodes;
// Building position 0 to 3.
extern const std::array<const char*, 4> ISFPEZCodes;
// Monument state (Baudenkmal) 0 to 2.
extern const std::array<const char*, 3> ISFPGACodes;
// Economics page 0 to 2.
extern const std::array<const char*, 3> ISFPWICodes;
// Airtightness 0 to 4.
extern const std::array<const char*, 5> ISFPLDKCodes;
// Source of the energy prices 0 to 3.
extern const std::array<const char*, 4> ISFPEHKCodes;
// Renovation component kind 1 to 7 at index 0 to 6.
extern const std::array<const char*, 7> ISFPSKCodes;
