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
// The carrier of a generator; for a carrier the table does not hold, the hint naming the
// generator goes out once per report.
TErzeugerTraeger ErzeugerTraeger(TfrmAusgabe& a, const TBKObjekt& erzeuger);
// f_p of electricity (carrier 10) from the program-wide carrier list.
double FpStrom();

// erzeuger: "hgen2_" + ID (direct-electric heating); the type object is not read.
void WriteElectricHeatGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a hydraulically integrated biomass stove or a decentral fuel-fired heater; the type
// object is not read.
void WriteFuelFiredGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});

// erzeuger: a boiler ("hgen1_", "hgen2_", "hgen3_", "hgen4_", "hgen17_", "hgen18_", "hgen27_"); the
// type object is not read. The mean boiler temperature only above 0,01 °C; the monthly table
// when the generator's row asks for it.
void WriteBoiler(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a decentral hall heater; typ: its type, or none (then no f_LR line).
void WriteHallHeating(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a district or local heating substation; the type object is not read.
void WriteDistrictHeatingStation(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a sorption gas heat pump; the type object is not read.
void WriteSorptionGasHeatPump(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: a CHP plant or fuel cell ("hgen7_", "wgen8_"). A fuel cell (kind 4) writes seven lines
// and never a table; a negative CO2 emission prints 0.
void WriteCHPGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger);
// erzeuger: a combined solar system ("hgen5_"); typ: its type. The pump's own figures only when
// the type does not leave them to the kernel's standard.
void WriteSolarHeating(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
