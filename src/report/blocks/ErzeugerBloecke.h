#pragma once
// Blocks of the heat generators. The caller writes the bold sub-heading before a block and ends
// the paragraph after it; a block only reads the kernel and the project.

#include "report/blocks/BlockRahmen.h"

// The values of a generator's energy carrier for the printed variant. A carrier id the carrier
// table does not hold gives no number: its name prints "unbekannt" and every figure derived from
// it (f_p, H_s/H_i, CO2, primary energy) prints "-".
struct TErzeugerTraeger {
    int Nummer = 0;
    QString Name;
    TBlockWert fp, fHsHi, CO2;  // CO2 in g/kWh
    bool Bekannt() const { return Nummer > 0; }
    // final energy × f_p / (H_s/H_i) for fuels, × f_p alone when brennwert is false.
    TBlockWert Primaer(double endenergie, bool brennwert = true) const;
};
TErzeugerTraeger ErzeugerTraeger(TfrmAusgabe& a, const std::string& carrierId);

// erzeuger: "hgen2_" + ID (direct-electric heating); the type object is not read.
void WriteElectricHeatGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a hydraulically integrated biomass stove or a decentral fuel-fired heater; the type
// object is not read.
void WriteFuelFiredGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
