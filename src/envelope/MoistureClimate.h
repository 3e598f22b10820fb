#pragma once
// The moisture climates of a project: the Glaser block climate of DIN 4108-3 and the twelve
// monthly climates of DIN EN ISO 13788 from the project row.

#include "model/BTDaten.h"

#include <QString>
#include <QStringList>
#include <array>

class TMemTable;

// The monthly climate fields of the project row, January to December.
struct TMonthlyClimateFields {
    std::array<double, 12> Ti{};     // indoor temperature, °C
    std::array<double, 12> RelFi{};  // indoor relative humidity, fraction
    std::array<double, 12> Ta{};     // outdoor temperature, °C
    std::array<double, 12> RelFa{};  // outdoor relative humidity, fraction
    bool UseTa = false;              // outdoor temperatures from the project climate
};

// Fills the Glaser climate with the block climate of the standard (VerdunstungDach stays) and the
// monthly climate from the row. climateTemperatures are the project climate's monthly outdoor
// temperatures as the climate grid shows them, January first; an unreadable or missing text counts 0.
void SetDiffKlima(TDiffKlima& DiffKlima, TDiffKlima2& DiffKlima2, const TMonthlyClimateFields& row,
                  const QStringList& climateTemperatures);

// The monthly climate fields of the project row (ProjektTabelle), read from its current record.
TMonthlyClimateFields MonthlyClimateFields(const TMemTable& projektTabelle);

class TProjektDokument;

// The project's climates DiffKlima and DiffKlima2 from its project row, as a project is created
// or opened.
void SetDiffKlima(TProjektDokument& doc);
