#pragma once
// The read-back of the envelope: areas, U·A sums and heat-transfer coefficients of walls,
// roofs, floors, doors and windows into the result record, the envelope area and thermal-bridge
// coefficient of each zone record, the loss over the year of every element, window and
// thermal bridge into the loss ranking, and each element's loss into its calculation record.
// RueckgabeHuelle (KernelSchritt.h) runs it.

#include <array>

namespace k18599 {
class P0Zone;
}

// The kWh one W/K loses over the year in the zone under the outside temperatures ta (°C,
// January first): 0,024 times the sum over the months of the usage and non-usage days times
// their inside temperature less the outside one. 0 without zone results.
double VerlustProWK(k18599::P0Zone& zone, const std::array<float, 12>& ta);
