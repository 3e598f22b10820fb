#include "kernel/ReferenceBuilding.h"

#include "kernel/Balance.h"
#include "kernel/Events.h"
#include "kernel/LawData.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"

#include <algorithm>
#include <array>

namespace k18599 {

namespace {

const char* const BauteilElement = "Bauteil";
const char* const BauteilWindow = "Fenster";
const char* const BauteilThermalBridges = "Waermebruecken";
const char* const BauteilAirtightness = "Luftdichtheit";
const char* const BauteilSunProtection = "Sonnenschutz";
const char* const BauteilMeanU = "Mittelwert";
const char* const BandHigh = "ab 19";
const char* const BandLow = "12 bis 19";

// A requirement checked at its limit passes: the figures come through float fields.
constexpr double LimitTolerance = 1e-6;

const ReferenceBuildingRow* FindRow(const std::vector<ReferenceBuildingRow>& rows, const std::string& law,
                                    const std::string& kind, const std::string& band, const std::string& bauteil,
                                    int category, const std::string& quantity)
{
    for (const ReferenceBuildingRow& row : rows)
        if (row.Law == law && row.Kind == kind && row.Band == band && row.Bauteil == bauteil &&
            row.Category == category && row.Quantity == quantity)
            return &row;
    return nullptr;
}

std::string KindText(const std::string& kind)
{
    return kind == "WG" ? "Wohngebäude" : "Nichtwohngebäude";
}

// Whether an element of zone or one of its windows takes a reference value.
bool NeedsReference(const P0Zone& zone)
{
    for (const auto& element : zone.GetConstructionElements()) {
        if (!KeepsOwnConstruction(element->ReferenceCategory()))
            return true;
        for (const auto& window : element->GetWindows())
            if (window->ReferenceCategory() != 0)
                return true;
    }
    return false;
}

// What one value of the reference envelope is: Bauteil, category, quantity and band.
struct Need {
    std::string Bauteil;
    int Category;
    std::string Quantity;
    std::string Band;
    std::string Text() const
    {
        return Quantity + " " + Bauteil +
               (Bauteil == BauteilThermalBridges ? std::string() : " " + std::to_string(Category)) +
               (Band.empty() ? std::string() : " " + Band);
    }
    bool operator==(const Need&) const = default;
};

// The values the reference envelope of building takes, each once, in the order of the
// envelope: per band the thermal-bridge surcharge first, then elements and windows as they come.
// Non-residential windows take their light transmittance, too.
std::vector<Need> NeedsOf(const DIN18599Building& building, const std::string& kind,
                          const MethodParameters& parameters)
{
    std::vector<Need> needs;
    const auto add = [&](Need n) {
        if (std::find(needs.begin(), needs.end(), n) == needs.end())
            needs.push_back(std::move(n));
    };
    if (kind == "WG")
        add({BauteilThermalBridges, 0, "dU", ""});
    for (const auto& zone : building.GetZones()) {
        // The band is asked for only where a value depends on it.
        if (!NeedsReference(*zone))
            continue;
        const std::optional<std::string> band = ReferenceBand(building, *zone, kind, parameters);
        if (!band)
            continue;
        add({BauteilThermalBridges, 0, "dU", *band});
        for (const auto& element : zone->GetConstructionElements()) {
            if (!KeepsOwnConstruction(element->ReferenceCategory()))
                add({BauteilElement, element->ReferenceCategory(), "U", *band});
            for (const auto& window : element->GetWindows())
                if (window->ReferenceCategory() != 0) {
                    add({BauteilWindow, window->ReferenceCategory(), "U", *band});
                    add({BauteilWindow, window->ReferenceCategory(), "g", *band});
                    if (kind != "WG")
                        add({BauteilWindow, window->ReferenceCategory(), "tau", *band});
                }
        }
    }
    return needs;
}

[[noreturn]] void ThrowMissing(const std::string& law, const std::string& kind, const std::vector<std::string>& missing)
{
    std::string list;
    for (const std::string& m : missing)
        list += (list.empty() ? "" : ", ") + m;
    throw KernelError(MissingStandardValues("das Referenzgebäude nach " + law + " (" + KindText(kind) + ": " + list + ")",
                                            ReferenceBuildingFile));
}

// The weight of an element's U-value in the mean: elements toward the ground or toward unheated
// spaces count half, those toward roof spaces (the roof-space ceiling, the knee wall, and any
// element of the roof category) in full.
double MeanUWeight(const DIN18599Building& building, const P0Zone& zone, P2ConstructionElement& element)
{
    switch (EnvelopeKind(building, zone, element)) {
    case 3: return 0.5;
    case 2: return element.ReferenceCategory() == 3 ? 1.0 : 0.5;
    default: break;
    }
    if (FacesOutsideAir(element))
        return 1.0;
    const int32_t fxCase = element.GetTemperatureCorrection().FxCase();
    constexpr int32_t RoofSpaceCeiling = 2, KneeWall = 22;
    return element.ReferenceCategory() == 3 || fxCase == RoofSpaceCeiling || fxCase == KneeWall ? 1.0 : 0.5;
}

// The kinds of the mean U-values: 0 opaque, 1 transparent, 2 curtain walls, 3 roof lights.
int WindowMeanUKind(int category)
{
    switch (category) {
    case 1:
    case 2: return 2;
    case 3:
    case 4:
    case 5: return 3;
    default: return 1;
    }
}

}  // namespace

bool KeepsOwnConstruction(int category)
{
    return category == 0 || category == 5 || category == 6;
}

std::optional<std::string> ReferenceBand(const DIN18599Building& building, P0Zone& zone, const std::string& kind,
                                         const MethodParameters& parameters)
{
    if (kind == "WG")
        return std::string();
    if (!zone.Conditioned())
        return std::nullopt;
    const double setpoint = ProfileOf(building, zone, parameters).HeatingSetpoint;
    if (setpoint >= 19)
        return std::string(BandHigh);
    if (setpoint >= 12)
        return std::string(BandLow);
    return std::nullopt;
}

std::vector<std::string> MissingReferenceValues(const DIN18599Building& building, const std::string& law,
                                                const std::string& kind, const MethodParameters& parameters)
{
    std::vector<std::string> missing;
    for (const Need& need : NeedsOf(building, kind, parameters))
        if (!FindRow(parameters.ReferenceBuilding, law, kind, need.Band, need.Bauteil, need.Category, need.Quantity))
            missing.push_back(need.Text());
    return missing;
}

void RequireReferenceValues(const DIN18599Building& building, const std::string& law, const std::string& kind,
                            const MethodParameters& parameters)
{
    const std::vector<std::string> missing = MissingReferenceValues(building, law, kind, parameters);
    if (!missing.empty())
        ThrowMissing(law, kind, missing);
}

std::shared_ptr<DIN18599Building> FormReferenceBuilding(const DIN18599Building& building, const std::string& law,
                                                        const std::string& kind, const MethodParameters& parameters)
{
    RequireReferenceValues(building, law, kind, parameters);
    const std::vector<ReferenceBuildingRow>& rows = parameters.ReferenceBuilding;
    auto reference = std::make_shared<DIN18599Building>(building);
    reference->SetSystems(nullptr);
    for (const auto& zone : reference->GetZones()) {
        // A non-residential zone whose elements all keep their own needs no band: it stays as it is.
        if (kind != "WG" && !NeedsReference(*zone))
            continue;
        const std::optional<std::string> band = ReferenceBand(*reference, *zone, kind, parameters);
        if (!band)
            continue;
        const auto value = [&](const char* bauteil, int category, const char* quantity) {
            return FindRow(rows, law, kind, *band, bauteil, category, quantity)->Value;
        };
        const auto optional = [&](const char* bauteil, const char* quantity) {
            return FindRow(rows, law, kind, *band, bauteil, 0, quantity);
        };
        // Constructions and window types of a band carry its code, so two bands never share one.
        const std::string suffix = band->empty() ? std::string() : *band == BandHigh ? "a" : "b";
        if (const ReferenceBuildingRow* airtightness = optional(BauteilAirtightness, "Kategorie"))
            zone->GetVentilation().SetAirtightnessCategory(int32_t(airtightness->Value));
        const ReferenceBuildingRow* sunProtection = optional(BauteilSunProtection, "vorhanden");
        const bool withoutSunProtection = sunProtection && sunProtection->Value == 0;
        const float surcharge = value(BauteilThermalBridges, 0, "dU");
        // The surcharge on the elements replaces the zone's own thermal-bridge loss.
        zone->SetThermalBridgeMode(0);
        zone->SetThermalBridgeLoss(0);
        for (const auto& element : zone->GetConstructionElements()) {
            element->SetThermalBridgeSurcharge(4);
            element->SetThermalBridgeSurchargeValue(surcharge);
            const int category = element->ReferenceCategory();
            if (!KeepsOwnConstruction(category)) {
                const std::string id = "ref" + std::to_string(category) + suffix + "_" + element->ConstructionID();
                if (!reference->GetConstruction(id)) {
                    P2Construction* c = reference->AddConstruction(id, id, value(BauteilElement, category, "U"));
                    // Solar properties stay those of the element's own construction.
                    if (const P2Construction* own = building.GetConstruction(element->ConstructionID())) {
                        c->SetAbsorption(own->Absorption());
                        c->SetEmissivity(own->Emissivity());
                        c->SetFri(own->Fri());
                    }
                }
                element->SetConstructionID(id);
            }
            for (const auto& window : element->GetWindows()) {
                const int wc = window->ReferenceCategory();
                if (wc == 0)
                    continue;
                if (withoutSunProtection)
                    window->SetSunProtectionID(std::string());
                const std::string id = "ref" + std::to_string(wc) + suffix + "_" + window->WindowTypeID();
                if (!reference->GetWindowType(id)) {
                    P0WindowType* t = reference->AddWindowType(id, id);
                    if (const P0WindowType* own = building.GetWindowType(window->WindowTypeID())) {
                        t->SetTauD65(own->TauD65());
                        t->SetTauEff(own->TauEff());
                        t->SetFrameFactor(own->FrameFactor());
                        t->SetFw(own->Fw());
                        t->SetGlazingType(own->GlazingType());
                    }
                    t->SetU(value(BauteilWindow, wc, "U"));
                    t->SetG(value(BauteilWindow, wc, "g"));
                    if (const ReferenceBuildingRow* tau = FindRow(rows, law, kind, *band, BauteilWindow, wc, "tau"))
                        t->SetTauD65(tau->Value);
                }
                window->SetWindowTypeID(id);
            }
        }
    }
    return reference;
}

double SpecificTransmissionLoss(const DIN18599Building& building, const MethodParameters& parameters)
{
    const double area = EnvelopeAreaOf(building);
    if (!(area > 0))
        return 0.0;
    double ht = 0;
    const HeldElements held = ElementsHeldForZones(building);
    for (const auto& zone : building.GetZones())
        if (zone->Conditioned())
            ht += ZoneTransmission(building, *zone, parameters, held).HT;
    return ht / area;
}

bool EnvelopeRequirementMet(double htPrime, double htPrimeReference, double factor)
{
    return htPrime <= factor * htPrimeReference * (1 + LimitTolerance);
}

void CalculateMeanUValues(const DIN18599Building& building, const std::string& law,
                          const MethodParameters& parameters, LawResults& results)
{
    struct Sum {
        double UA = 0, A = 0;
    };
    // Group A (at least 19 °C) and B (12 to below 19 °C), by kind.
    std::array<std::array<Sum, 4>, 2> sums{};
    for (const auto& zone : building.GetZones()) {
        const bool envelope = std::any_of(zone->GetConstructionElements().begin(), zone->GetConstructionElements().end(),
                                          [&](const auto& e) { return EnvelopeKind(building, *zone, *e) != 0; });
        const std::optional<std::string> band =
            envelope ? ReferenceBand(building, *zone, "NWG", parameters) : std::nullopt;
        if (!band)
            continue;
        std::array<Sum, 4>& group = sums[*band == BandHigh ? 0 : 1];
        for (const auto& element : zone->GetConstructionElements()) {
            if (EnvelopeKind(building, *zone, *element) == 0)
                continue;
            const double w = MeanUWeight(building, *zone, *element);
            // Of a floor plate only the area within 5 m of the outer edge counts.
            const double area = std::max(0.0, double(element->Area()) - std::max(0.0f, element->A5m()));
            group[0].UA += w * ConstructionOf(building, *element).U() * area;
            group[0].A += area;
            for (const auto& window : element->GetWindows()) {
                Sum& s = group[std::size_t(WindowMeanUKind(window->ReferenceCategory()))];
                s.UA += w * WindowTypeOf(building, *window).U() * window->Area();
                s.A += window->Area();
            }
        }
    }
    std::vector<std::string> missing;
    bool met = true;
    for (int g = 0; g < 2; ++g) {
        MeanUGroup& group = g == 0 ? results.MeanUGroupA : results.MeanUGroupB;
        MeanUCategory* categories[] = {&group.Opaque, &group.Transparent, &group.CurtainWalls, &group.Rooflights};
        const char* band = g == 0 ? BandHigh : BandLow;
        for (int k = 0; k < 4; ++k) {
            const Sum& s = sums[std::size_t(g)][std::size_t(k)];
            *categories[k] = {};
            if (!(s.A > 0))
                continue;
            const ReferenceBuildingRow* row =
                FindRow(parameters.ReferenceBuilding, law, "NWG", band, BauteilMeanU, k + 1, "Umax");
            if (!row) {
                missing.push_back(Need{BauteilMeanU, k + 1, "Umax", band}.Text());
                continue;
            }
            categories[k]->MeanU = float(s.UA / s.A);
            categories[k]->MeanUAllowed = row->Value;
            met = met && s.UA / s.A <= double(row->Value) * (1 + LimitTolerance);
        }
    }
    if (!missing.empty())
        ThrowMissing(law, "NWG", missing);
    results.MeanUMet = met;
}

void RequireReferenceSystems(const DIN18599Building&, const std::string& law, const std::string& kind)
{
    const std::string where = kind == "WG" ? "Anlage 1 Nr. 6" : "Anlage 2 Nr. 4.1";
    throw KernelError("Die Berechnung von Brennwertkesseln (Referenzgebäude nach " + law + ", " + where +
                      ") nach DIN V 18599-5 ist in diesem Programm nicht enthalten.");
}

}  // namespace k18599
