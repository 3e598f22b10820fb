#pragma once
// What the calculation keeps per variant beside the result record: the economy record, the
// energy-carrier factors of the variant's last full run and the ranking of the envelope's
// losses. Plain data; nothing stores it.

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// The economy record of a variant: the economic basis (from the project's settings and tariffs),
// the systems' and the kernel's contributions, and the results against the comparison variant
// RefV. Money in €, energy in kWh a year, rates in %/a. The systems step adds the investments of
// the systems rows to the three sums.
struct TOekoDaten {
    static constexpr int ETRAnzahl = 23;
    using Schalter = std::array<bool, ETRAnzahl>;
    using Werte = std::array<float, ETRAnzahl>;

    std::int32_t RefV = 0;
    float MWTechnik = 0, MWWartung = 0, MWEnergie = 0;
    float bEnergie = 0, bWartung = 0;  // mean-value factors of energy and maintenance costs
    std::int32_t Nutzung1 = 0, Nutzung2 = 0, Kreditlaufzeit = 0;  // years
    float fReinvest = 0;       // factor on systems investments (service lives of building and systems)
    float Kapitalzins = 0, KalkZins = 0;  // %
    float aKredit = 0, aKalk = 0;         // annuity factors of the financed and the equity part
    float InvestNetto = 0;     // investment after subsidies
    float InvestEnergie = 0;   // energy-related investment of building and systems
    float InvestBau = 0;       // energy-related investment of the building
    float InvestTechnik = 0;   // energy-related investment of the technical equipment
    float InvestGesamt = 0;    // total investment of the measures
    float EigenkapitalEff = 0, KostenJahr = 0, Wartung = 0, Amortisation = 0;
    float EinsparungEnergie = 0, EinsparungKosten = 0;
    float Energiekosten = 0, EnergiekostenHeute = 0, Grundkosten = 0, KostenVerbrauch = 0;
    float KostenProKWh = 0;
    float Zuschuss = 0;
    Werte KostenETR{}, GesamtETR{}, GrundETR{};  // €/a per carrier: work price, with standing charge, standing charge
    Werte bETR{}, PreisETR{}, GrundpreisETR{};   // per carrier: mean-value factor, €/kWh, €/a

    // Per carrier number 0 to 22 (0: a carrier the program does not know), from the kernel's
    // results after the calculation; the economic evaluation reads 1 to 22. kWh a year.
    // ETREndenergie is the final energy per carrier, ETRHilfsenergie the auxiliary electricity
    // booked to the carrier's services.
    Schalter ETRUsed{}, ETRHeizungUsed{}, ETRLueftungUsed{}, ETRWWUsed{}, ETRHilfsUsed{}, ETRKaelteUsed{};
    Werte ETREndenergie{}, ETRHeizung{}, ETRWW{};
    Werte ETRHilfsenergie{};  // auxiliary energy, lighting included
    Werte ETRHilfsHeizung{}, ETRHilfsWW{}, ETRHilfsLueftung{}, ETRHilfsKaelte{};
    Werte ETRBeleuchtung{}, ETRLueftung{}, ETRKaelte{};
    // The carrier factors: the variant's own at the economic basis, the kernel's after the balance.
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

// The evaluated heating consumption of a project: entries 1 to 7 (index 0 unused), each a
// measured carrier or a supplement. Amounts in kWh over the entry's period, the heating part
// climate-corrected; specific values in kWh/(m²a); factors as the evaluation applied them.
struct TEVerbrauch {
    static constexpr int Anzahl = 8;
    template <class T>
    using Feld = std::array<T, Anzahl>;
    Feld<QString> Etr{};          // name, at most 60 characters
    Feld<QString> Von{}, Bis{};   // first and last day, "dd.mm.yyyy"
    Feld<QDate> VonDate{}, BisDate{};
    Feld<std::int32_t> EVMonth{};  // length in months
    Feld<float> EVerbrauchG{}, EVerbrauchH{}, EVerbrauchWW{}, EVerbrauchK{};
    Feld<float> KlimaF{};         // climate factor
    Feld<float> EVfp{};           // primary-energy factor
    Feld<float> aEVCO2{};         // CO2 factor, g/kWh
    Feld<float> aEVKH{}, aEVKWW{}, aEVK{};
    Feld<float> aEVKHP{}, aEVKWWP{}, aEVKP{};
    Feld<float> NoKEVerbrauchG{}, NoKEVerbrauchH{};  // without climate correction
    Feld<std::int32_t> EtrNr{};   // carrier number
    Feld<float> fleer{}, fleerTW{};  // vacancy factors heating and hot water/cooling
    // The vacancy as entered and its supplements, kWh (index 1 is used).
    std::array<float, 3> fleer14{}, fleer14TW{};
    std::array<float, 3> Eleer14H{}, Eleer14WW{}, Eleer14K{}, NoKELeer14H{};
    float f_evhb = 0;       // vacancy weighting factor of the heating
    float E_vhb_12mth = 0;  // heating consumption per m² and 12 months it depends on
    bool operator==(const TEVerbrauch&) const = default;
};

// The evaluated electricity consumption of a non-residential project: entry 1 the measured
// electricity, entry 2 its vacancy supplement (index 0 unused, the others stay empty).
struct TESVerbrauch {
    static constexpr int Anzahl = 8;
    template <class T>
    using Feld = std::array<T, Anzahl>;
    Feld<QString> Von{}, Bis{};
    Feld<QDate> VonDate{}, BisDate{};
    Feld<float> ESVerbrauch{}, ESVerbrauchK{};  // electricity and its cooling part, kWh over the period
    Feld<float> aEVK{}, aEVKP{};                // per m² and year, and as primary energy
    Feld<float> fleers{};                       // vacancy factor; -1 marks the supplement entry
    float fleer14Strom = 0;                     // the entered vacancy factor
    float ESLeer14 = 0;                         // vacancy supplement, kWh
    bool operator==(const TESVerbrauch&) const = default;
};
