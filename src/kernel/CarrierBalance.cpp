#include "kernel/CarrierBalance.h"

#include "kernel/Events.h"
#include "kernel/Objects.h"

#include <algorithm>
#include <cmath>

namespace k18599 {

void SumEnergyCarriers(DIN18599Building& building, const std::vector<CarrierDraw>& draws)
{
    struct Sum {
        const P1EnergySource* source;
        double finalEnergy;
    };
    std::vector<Sum> sums;
    for (const CarrierDraw& draw : draws) {
        if (draw.CarrierID.empty())
            continue;
        auto it = std::find_if(sums.begin(), sums.end(), [&](const Sum& s) { return s.source->ID() == draw.CarrierID; });
        if (it == sums.end()) {
            const P1EnergySource& source = building.FindEnergySource(draw.CarrierID);
            if (std::isnan(source.NonRenewablePrimaryEnergyFactor()))
                throw KernelError("Für den Energieträger \"" + source.ID() + "\" fehlt der Primärenergiefaktor.");
            sums.push_back({&source, 0.0});
            it = sums.end() - 1;
        }
        it->finalEnergy += draw.FinalEnergy;
    }

    EnergyResults& results = building.GetEnergyResults();
    results.GetEnergyCarriers() = OwnedList<EnergyCarrierResult>();
    double primary = 0, co2 = 0;
    for (const Sum& s : sums) {
        EnergyCarrierResult* carrier = results.AddEnergyCarrier(s.source->ID());
        carrier->SetPrimaryEnergyFactor(s.source->NonRenewablePrimaryEnergyFactor());
        carrier->SetCO2Factor(s.source->CO2EmissionFactor());
        carrier->GetTotals().Total().SetAnnual(float(s.finalEnergy));
        primary += double(s.source->NonRenewablePrimaryEnergyFactor()) * s.finalEnergy;
        co2 += double(s.source->CO2EmissionFactor()) * s.finalEnergy / 1000.0;
    }
    building.GetPrimaryEnergyResults().SetTotal(float(primary));
    building.GetEmissionResults().SetCO2(float(co2));
}

}  // namespace k18599
