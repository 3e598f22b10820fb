#pragma once
// The project's user-defined climate as the climate dialog fills it: monthly irradiance of the
// 33 orientation and inclination cases (case 0 horizontal), monthly outdoor temperatures and the
// annual values. Indices are 0-based, January is month 0.

#include <QString>
#include <array>
#include <cstdint>

constexpr int KlimaFallAnzahl = 33;
constexpr int KlimaMonate = 12;

struct TKlimadaten {
    std::array<std::array<uint16_t, KlimaMonate>, KlimaFallAnzahl> Daten{};  // W/m² per case and month
    std::array<float, KlimaMonate> Temp{};                                   // °C
    std::array<float, KlimaFallAnzahl> Annual{};
    float AnnualAverage = 0;
    QString KName;
    QString Ort;
    QString RegNr;
};
