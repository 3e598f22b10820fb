#pragma once
// What the calculation keeps per variant beside the result record: the economy record, the
// energy-carrier factors of the variant's last full run and the ranking of the envelope's
// losses. Plain data; nothing stores it.

#include <QString>
#include <array>
#include <cstdint>

// The economy record of a variant. RefV is the number of the variant's reference variant; the
// systems step adds the investments of the systems rows to the three sums.
struct TOekoDaten {
    std::int32_t RefV = 0;
    float fReinvest = 0;       // factor on systems investments (service lives of building and systems)
    float InvestEnergie = 0;   // energy-related systems investment
    float InvestTechnik = 0;   // energy-related investment of the technical equipment
    float InvestGesamt = 0;    // total systems investment
    // Per carrier number 0 to 22 (0: a carrier the program does not know), from the kernel's
    // results after the calculation; the economic evaluation reads 1 to 22. kWh a year.
    static constexpr int ETRAnzahl = 23;
    using Schalter = std::array<bool, ETRAnzahl>;
    using Werte = std::array<float, ETRAnzahl>;
    Schalter ETRUsed{}, ETRHeizungUsed{}, ETRLueftungUsed{}, ETRWWUsed{}, ETRHilfsUsed{}, ETRKaelteUsed{};
    Werte ETREndenergie{}, ETRHeizung{}, ETRWW{};
    Werte ETRHilfsenergie{};  // auxiliary energy, lighting included
    Werte ETRHilfsHeizung{}, ETRHilfsWW{}, ETRHilfsLueftung{}, ETRHilfsKaelte{};
    Werte ETRBeleuchtung{}, ETRLueftung{}, ETRKaelte{};
    Werte ETRCO2Faktor{};  // g/kWh
    Werte ETRfp{};         // primary-energy factor
    bool operator==(const TOekoDaten&) const = default;
};

// The primary-energy and CO2 factors of the carrier numbers 0 to 22 as one variant's full run
// set them (electricity, the biogas shares); economics and reports of the variant read these.
struct TVariantCarriers {
    static constexpr int Count = 23;
    std::array<float, Count> fp{};
    std::array<float, Count> co2{};  // g/kWh
    bool operator==(const TVariantCarriers&) const = default;
};

// The ranking of the envelope's losses: per variant the ranking values and the sums per
// component type; the names and identities are kept once for the project.
constexpr int VerlustRangAnzahl = 21;
constexpr int VerlustTypAnzahl = 32;
struct TVerlustRang {
    std::array<float, VerlustRangAnzahl> zugHt{};
    std::array<float, VerlustRangAnzahl> zugHAbs{};
    std::array<float, VerlustTypAnzahl> zugHTyp{};
    std::array<float, VerlustTypAnzahl> zugBAbs{};
};
