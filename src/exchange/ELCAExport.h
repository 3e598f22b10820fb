#pragma once
// The project file for the public life-cycle tool eLCA (its import format "elca", schema
// version 1.3): project and variant data, the building's elements with their life-cycle
// components, the final energy per energy carrier and two descriptive attributes. The tool
// computes the building's life-cycle assessment itself from it. The writer reads the tables of
// the active variant and the results of its last calculation; it moves no cursor.

#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <vector>

class TMemTable;
class IMaterialCatalogue;

namespace k18599 {
class DIN18599Building;
}

// The annual final energy of one energy carrier, kWh/a, split by use.
struct TELCAEndenergie {
    int Energietraeger = 0;  // the program's carrier number (the energy-carrier catalogue's ID)
    double Gesamt = 0;
    double Heizung = 0;
    double Warmwasser = 0;
    double Beleuchtung = 0;
    double Lueftung = 0;
    double Kuehlung = 0;
};

struct TELCAQuellen {
    // The project table.
    QString Projektbezeichnung, Gebaeudeteil, ProjektNr, Strasse, PLZ, Ort;
    double BGF = 0;
    double NF = 0;
    double An = 0;           // reference floor area of the variant's results
    bool Wohngebaeude = false;
    bool Nichtwohngebaeude = false;  // neither: no final energy is written
    int CWMode = 0;          // of the current calculation zone
    // The variant's shares (per cent) of the district heat for the four district-heat data sets,
    // and those data sets' carrier numbers.
    std::array<double, 4> FWAnteil{};
    std::array<int, 4> FWDatensatz{103, 102, 109, 108};
    std::vector<TELCAEndenergie> Endenergie;

    // The variant's calculation tables.
    const TMemTable* Aufbauten = nullptr;    // constructions
    const TMemTable* Flaechen = nullptr;     // opaque elements
    const TMemTable* FAufbauten = nullptr;   // window build-ups
    const TMemTable* Fenster = nullptr;      // windows
    const TMemTable* FPositionen = nullptr;  // life-cycle positions of the window build-ups
    const TMemTable* Positionen = nullptr;   // further life-cycle positions
    // The catalogues.
    const TMemTable* BauteilTypen = nullptr;
    const TMemTable* QNGMaterialien = nullptr;
    const TMemTable* Energietraeger = nullptr;
    IMaterialCatalogue* Materialien = nullptr;

    // A new identity for each element; empty: QUuid::createUuid.
    std::function<QUuid()> NeueUuid;
    // Empty: the settings.
    QString Namensraum, Schemaadresse;
};

// The per-carrier final energies of a calculated kernel building: the residential or the
// non-residential list; entries of 0.001 kWh/a or less are left out. carrierNumber maps the
// kernel's carrier identifier to the program's carrier number.
std::vector<TELCAEndenergie> ELCAEndenergien(k18599::DIN18599Building& building, bool wohngebaeude,
                                             const std::function<int(const QString&)>& carrierNumber);

// Writes the project file; EFileError when it cannot be written (nothing is written then).
void ELCAProjectWriter(const TELCAQuellen& q, const QString& fileName);

// The command: the save question, then the writer. Returns the file written; empty on cancel.
QString ELCAExport(const TELCAQuellen& q, const QString& meinPath);
