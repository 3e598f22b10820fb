/*
 * Turns the energy drawn per carrier into a building's final energy, primary energy and CO2, then
 * rearranges those results for the law's lines and the monthly detail tables. SumEnergyCarriers
 * has to run first, because the other three functions read the carrier results it leaves in the
 * building. StoreGEGCarrierLines and StoreDetailResults work from those stored figures alone,
 * while StoreZoneDetailResults takes the zones' own draws and looks up just the factors there.
 * Sums are formed in double and narrowed to float when they are stored.
 */
#include "kernel/CarrierBalance.h"

#include "kernel/Events.h"
#include "kernel/Objects.h"

#include <algorithm>
#include <cmath>

namespace k18599 {

namespace {

// Plain int copies of the enumerators, since a scoped enum does not convert to an array index or
// to the int that DetailTarget holds.
constexpr int Heating = int(EnergyUse::Heating), DHW = int(EnergyUse::DHW), Cooling = int(EnergyUse::Cooling),
              Ventilation = int(EnergyUse::Ventilation);

double YearOf(const std::array<double, 12>& months)
{
    double sum = 0;
    for (double m : months)
        sum += m;
    return sum;
}

// The annual value is the double sum narrowed once, so it can differ in the last digits from
// adding up the twelve stored floats.
void SetMonths(MonthlyValues& values, const std::array<double, 12>& months)
{
    for (int m = 0; m < 12; ++m)
        values.SetMonth(m, float(months[std::size_t(m)]));
    values.SetAnnual(float(YearOf(months)));
}

// The annual figures of one use of a carrier.
struct UseYear {
    double generation = 0, auxiliary = 0;
};

}  // namespace

// Works in two passes. The first groups the draws by carrier and looks up each source; the second
// writes the results. An unknown carrier or a missing factor throws in the first pass, before
// anything in the building has changed, so new checks belong there too.
void SumEnergyCarriers(DIN18599Building& building, const std::vector<CarrierDraw>& draws, bool residential)
{
    // One carrier's running sums. The source is borrowed from the building, not owned, so the
    // building's sources must stay in place until the function ends. The annual figure is kept
    // apart from the months because a draw may bring no months.
    struct Sum {
        const P1EnergySource* source;
        double finalEnergy;
        CarrierMonths months;
    };
    std::vector<Sum> sums;
    for (const CarrierDraw& draw : draws) {
        if (draw.CarrierID.empty())
            continue;
        // A linear search over a vector keeps the carriers in the order of their first draw, which
        // a map sorted by ID would lose.
        auto it = std::find_if(sums.begin(), sums.end(), [&](const Sum& s) { return s.source->ID() == draw.CarrierID; });
        if (it == sums.end()) {
            const P1EnergySource& source = building.FindEnergySource(draw.CarrierID);
            // NaN marks a factor that was never given; 0 is a valid factor and passes.
            if (std::isnan(source.NonRenewablePrimaryEnergyFactor()))
                throw KernelError("Für den Energieträger \"" + source.ID() + "\" fehlt der Primärenergiefaktor.");
            sums.push_back({&source, 0.0, {}});
            // push_back may move the vector's storage and invalidate the iterator, so it is set
            // anew to the element just added.
            it = sums.end() - 1;
        }
        // Counts with or without months. Draws of 1000 kWh/a without months and 500 kWh/a with
        // them give an annual total of 1500, while the months add up to 500.
        it->finalEnergy += draw.FinalEnergy;
        if (draw.Months)
            for (int u = 0; u < EnergyUseCount; ++u)
                for (bool aux : {false, true})
                    for (std::size_t m = 0; m < 12; ++m)
                        it->months.Of(EnergyUse(u), aux)[m] += draw.Months->Of(EnergyUse(u), aux)[m];
    }

    EnergyResults& results = building.GetEnergyResults();
    // Old carrier results are dropped here, so pointers to them obtained before this call no
    // longer hold.
    results.GetEnergyCarriers() = OwnedList<EnergyCarrierResult>();
    double primary = 0, co2 = 0;
    // The building's final and primary energy by use, summed over the carriers.
    std::array<UseYear, EnergyUseCount> finalByUse{};
    std::array<double, EnergyUseCount> primaryByUse{};
    for (const Sum& s : sums) {
        const double fp = s.source->NonRenewablePrimaryEnergyFactor(), c = s.source->CO2EmissionFactor();
        EnergyCarrierResult* carrier = results.AddEnergyCarrier(s.source->ID());
        carrier->SetPrimaryEnergyFactor(float(fp));
        carrier->SetCO2Factor(float(c));
        std::array<double, 12> total{};
        std::array<UseYear, EnergyUseCount> year{};
        for (int u = 0; u < EnergyUseCount; ++u) {
            const auto& generation = s.months.Of(EnergyUse(u), false);
            const auto& auxiliary = s.months.Of(EnergyUse(u), true);
            std::array<double, 12> both{}, primaryMonths{}, co2Months{};
            for (std::size_t m = 0; m < 12; ++m) {
                both[m] = generation[m] + auxiliary[m];
                total[m] += both[m];
                primaryMonths[m] = fp * both[m];
                // The emission factor is in g/kWh and the result in kg: 200 kWh at 400 g/kWh give
                // 80 kg.
                co2Months[m] = c * both[m] / 1000.0;
            }
            CarrierUseMonths& use = carrier->GetUseMonths(u);
            SetMonths(use.Final(), generation);
            SetMonths(use.Auxiliary(), auxiliary);
            SetMonths(use.Primary(), primaryMonths);
            SetMonths(use.CO2(), co2Months);
            year[std::size_t(u)] = {YearOf(generation), YearOf(auxiliary)};
            finalByUse[std::size_t(u)].generation += year[std::size_t(u)].generation;
            finalByUse[std::size_t(u)].auxiliary += year[std::size_t(u)].auxiliary;
            primaryByUse[std::size_t(u)] += fp * (year[std::size_t(u)].generation + year[std::size_t(u)].auxiliary);
        }
        CarrierTotals& totals = carrier->GetTotals();
        for (int m = 0; m < 12; ++m)
            totals.Total().SetMonth(m, float(total[std::size_t(m)]));
        // The annual total comes from the summed draws and not from the twelve months, which is
        // why SetMonths is not used here.
        totals.Total().SetAnnual(float(s.finalEnergy));

        CarrierByUse& byUse = carrier->GetByUse();
        const auto with = [&](int u) { return year[std::size_t(u)].generation + year[std::size_t(u)].auxiliary; };
        byUse.SetTotal(float(s.finalEnergy));
        byUse.SetHeating(float(year[Heating].generation));
        byUse.SetHeatingWithAux(float(with(Heating)));
        byUse.SetDHW(float(year[DHW].generation));
        byUse.SetDHWWithAux(float(with(DHW)));
        byUse.SetCooling(float(year[Cooling].generation));
        byUse.SetCoolingWithAux(float(with(Cooling)));
        byUse.SetVentilation(float(year[Ventilation].generation));
        P1AuxiliaryEnergies& aux = byUse.GetAuxiliary();
        aux.SetHeating(float(year[Heating].auxiliary));
        aux.SetDHW(float(year[DHW].auxiliary));
        aux.SetCooling(float(year[Cooling].auxiliary));
        aux.SetVentilation(float(year[Ventilation].auxiliary));
        aux.SetTotal(float(year[Heating].auxiliary + year[DHW].auxiliary + year[Cooling].auxiliary +
                           year[Ventilation].auxiliary));

        // Weighs the full annual energy, including draws without months, so the building's total
        // can exceed the sum of its uses.
        primary += fp * s.finalEnergy;
        co2 += c * s.finalEnergy / 1000.0;
    }

    FinalEnergyByUse& fin = results.GetFinalEnergy().GetByUse();
    // Resetting in place clears fields that just one of the branches below sets. Without it, a
    // building recalculated as residential would keep the ventilation auxiliary energy of an
    // earlier non-residential run.
    fin = FinalEnergyByUse();
    fin.SetHeating1(float(finalByUse[Heating].generation));
    fin.SetDHW(float(finalByUse[DHW].generation));
    fin.SetCooling(float(finalByUse[Cooling].generation));
    fin.SetVentilation(float(finalByUse[Ventilation].generation));
    AuxiliaryResults& aux = fin.GetAuxiliary();
    const double fans = finalByUse[Ventilation].auxiliary;
    aux.SetHeating1(float(finalByUse[Heating].auxiliary));
    aux.SetDHW(float(finalByUse[DHW].auxiliary));
    aux.SetCooling(float(finalByUse[Cooling].auxiliary));
    PrimaryEnergyByUse& prim = building.GetPrimaryEnergyResults().GetByUse();
    prim = PrimaryEnergyByUse();
    prim.SetDHW(float(primaryByUse[DHW]));
    prim.SetCooling(float(primaryByUse[Cooling]));
    if (residential) {
        // A dwelling's fans belong to its heating: the third part of the heating's auxiliary energy.
        aux.SetHeating3(float(fans));
        // With 120 kWh of heating auxiliaries and 300 kWh for fans, the first part is 120, the
        // third 300 and the heating's sum 420.
        aux.SetHeating(float(finalByUse[Heating].auxiliary + fans));
        // The ventilation's primary energy moves over whole, its generation share as well as its
        // fans.
        prim.SetHeating(float(primaryByUse[Heating] + primaryByUse[Ventilation]));
    } else {
        aux.SetHeating(float(finalByUse[Heating].auxiliary));
        aux.SetVentilation(float(fans));
        prim.SetHeating(float(primaryByUse[Heating]));
        prim.SetVentilation(float(primaryByUse[Ventilation]));
    }
    building.GetPrimaryEnergyResults().SetTotal(float(primary));
    building.GetEmissionResults().SetCO2(float(co2));
}

void StoreGEGCarrierLines(DIN18599Building& building, bool residential)
{
    ResultsGEG& geg = building.GetResultsGEG();
    // Both lists are emptied before one is filled, so a building that changes between residential
    // and non-residential keeps no lines from its former kind.
    geg.GetResidential().CarrierLines() = OwnedList<GEGCarrierLine>();
    geg.GetNonResidential().CarrierLines() = OwnedList<GEGCarrierLine>();
    OwnedList<GEGCarrierLine>& lines =
        residential ? geg.GetResidential().CarrierLines() : geg.GetNonResidential().CarrierLines();
    for (const auto& carrier : building.GetEnergyResults().GetEnergyCarriers()) {
        CarrierByUse& u = carrier->GetByUse();
        P1AuxiliaryEnergies& aux = u.GetAuxiliary();
        GEGCarrierLine* line = lines.Add(std::make_unique<GEGCarrierLine>());
        line->SetCarrierID(carrier->ID());
        line->SetTotal(u.Total());
        if (residential) {
            line->SetHeating(u.Heating());
            line->SetDHW(u.DHW());
            line->SetCooling(u.Cooling());
            line->SetVentilation(u.Ventilation());
            line->SetAuxHeating(aux.Heating());
            line->SetAuxDHW(aux.DHW());
            line->SetAuxVentilation(aux.Ventilation());
            line->SetAuxCooling(aux.Cooling());
        } else {
            // Auxiliary energy is folded into each use here, so the line's separate auxiliary
            // fields are not set. Heating with 900 kWh of generation and 100 kWh of auxiliaries
            // shows 1000 here, but 900 and 100 on a residential line.
            line->SetHeating(u.HeatingWithAux());
            line->SetDHW(u.DHWWithAux());
            line->SetCooling(u.CoolingWithAux());
            line->SetVentilation(float(double(u.Ventilation()) + aux.Ventilation()));
            line->SetLighting(u.Lighting());
        }
    }
}

namespace {

// Use and auxiliary energy of each carrier use, and the detail row they go to.
struct DetailTarget {
    int use;
    bool auxiliary;
    DetailUse row;
};
// Cooling auxiliaries feed two rows, so adding up the rows would count them twice. Ventilation
// enters with its fans alone; its generation has no row, though it is part of the carrier totals.
constexpr DetailTarget DetailTargets[] = {
    {Heating, false, duHeating},        {DHW, false, duDHW},          {Cooling, false, duCooling},
    {Ventilation, true, duVentilation}, {Heating, true, duAuxHeating}, {DHW, true, duAuxDHW},
    {Cooling, true, duAuxCooling},      {Cooling, true, duAuxCoolingStatic},
};

// Final and primary energy by detail row, month by month.
struct DetailSums {
    std::array<std::array<double, 12>, DetailUseCount> Final{}, Primary{};

    // One carrier's months: month(use, auxiliary, m) in kWh.
    template <typename Months>
    void Add(double fp, const Months& month)
    {
        for (const DetailTarget& t : DetailTargets)
            for (int m = 0; m < 12; ++m) {
                const double kWh = month(t.use, t.auxiliary, m);
                Final[std::size_t(t.row)][std::size_t(m)] += kWh;
                Primary[std::size_t(t.row)][std::size_t(m)] += fp * kWh;
            }
    }
    // The final and primary rows that hold anything.
    void Store(DetailResults& detail) const
    {
        for (int row = 0; row < DetailUseCount; ++row) {
            const std::array<double, 12>& f = Final[std::size_t(row)];
            const std::array<double, 12>& p = Primary[std::size_t(row)];
            // Empty rows are skipped, leaving what the target already holds. A NaN primary sum is
            // not equal to 0, so a row whose factor is unknown is still stored.
            if (YearOf(f) == 0 && YearOf(p) == 0)
                continue;
            SetMonths(detail.Of(dbFinal, DetailUse(row)), f);
            SetMonths(detail.Of(dbFinalIn, DetailUse(row)), f);
            SetMonths(detail.Of(dbPrimary, DetailUse(row)), p);
        }
    }
};

}  // namespace

// Fills a fresh local object and moves it in at the end, so nothing from an earlier calculation
// survives in the building's details.
void StoreDetailResults(DIN18599Building& building)
{
    BuildingResults& results = building.Results();
    DetailResults detail;
    detail.Of(dbUseful, duHeating) = results.NetEnergy.Heating();
    detail.Of(dbUseful, duCooling) = results.NetEnergy.Cooling(0);
    DetailSums sums;
    for (const auto& carrier : results.Energy.GetEnergyCarriers()) {
        sums.Add(carrier->PrimaryEnergyFactor(), [&](int use, bool auxiliary, int m) {
            CarrierUseMonths& months = carrier->GetUseMonths(use);
            return double((auxiliary ? months.Auxiliary() : months.Final()).Month(m));
        });
        DetailCarrierEntry entry;
        entry.CarrierID = carrier->ID();
        // Copies the carrier's totals as they stand, so the annual value includes draws without
        // months.
        entry.Values = carrier->GetTotals().Total();
        detail.Carriers().push_back(std::move(entry));
    }
    sums.Store(detail);
    // No entry of DetailTargets feeds this row, so Store does not write to it.
    detail.Of(dbFinalIn, duProduced) = results.Energy.GetProducedTotal().Photovoltaic();
    results.Detail = std::move(detail);
}

// Adds to the details a zone already has instead of replacing them: carrier entries are appended,
// so a second run on the same details would list each carrier twice. Zones without a details
// object or without draws are left untouched.
void StoreZoneDetailResults(DIN18599Building& building,
                            const std::map<std::string, std::map<std::string, CarrierMonths>>& zoneDraws)
{
    for (const auto& zone : building.GetZones()) {
        DetailResults* detail = zone->GetDetailResults();
        if (!detail)
            continue;
        const auto draws = zoneDraws.find(zone->ID());
        if (draws == zoneDraws.end())
            continue;
        DetailSums sums;
        // The map is sorted by key, so a zone's carriers come in order of their IDs, whereas the
        // building's keep the order first drawn.
        for (const auto& draw : draws->second) {
            const std::string& carrierId = draw.first;
            const CarrierMonths& months = draw.second;
            const EnergyCarrierResult* carrier = building.GetEnergyResults().GetEnergyCarrier(carrierId);
            // A carrier without a result in the building gets NaN as its factor, which shows up in
            // the primary rows instead of passing for zero; its final energy remains usable.
            const double fp = carrier ? double(carrier->PrimaryEnergyFactor()) : NAN;
            sums.Add(fp, [&](int use, bool auxiliary, int m) {
                return months.Of(EnergyUse(use), auxiliary).at(std::size_t(m));
            });
            // Sums generation and auxiliaries over each use directly from the draws, not from the
            // detail rows, so cooling auxiliaries count once and ventilation generation is
            // included.
            std::array<double, 12> total{};
            for (int u = 0; u < EnergyUseCount; ++u)
                for (bool auxiliary : {false, true})
                    for (std::size_t m = 0; m < 12; ++m)
                        total[m] += months.Of(EnergyUse(u), auxiliary)[m];
            DetailCarrierEntry entry;
            entry.CarrierID = carrierId;
            SetMonths(entry.Values, total);
            detail->Carriers().push_back(std::move(entry));
        }
        sums.Store(*detail);
    }
}

}  // namespace k18599
