#pragma once
// The value lines the system calculation writes itself, for components without a block of
// their own: the directly gas-fired hot-water store, the hot-water boilers and the hot-water
// district-heating substation, the heating circuits of an air-handling unit's coil and of an
// absorption chiller, and an air-handling unit's air transfer, duct, heat recovery and
// humidifiers. A failing kernel read ends the lines with those written so far.

#include "report/blocks/BlockRahmen.h"

// erzeuger: "wgen3_"; typ: "wgen3Type_".
void WriteDHWGasStorageLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ);
// erzeuger: "wgen5_" (standard, low-temperature, condensing and combination boilers).
void WriteDHWBoilerLines(const TBlockKontext& k, const TBKObjekt& erzeuger);
// erzeuger: "wgen9_"; typ: "wgen9Type_".
void WriteDHWDistrictHeatingLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ);
// kreis: "circHAC_" (air handling, the second part of its results).
void WriteHeatingCircuitACLines(const TBlockKontext& k, const TBKObjekt& kreis);
// kreis: "circHC_" (absorption chiller, the third part of its results).
void WriteHeatingCircuitAbsorptionLines(const TBlockKontext& k, const TBKObjekt& kreis);
// uebergabe: "emisACH_"; typ: "emistypeACH_". The fan-energy factor is printed for heating and
// again for cooling.
void WriteAirTransferLines(const TBlockKontext& k, const TBKObjekt& uebergabe, const TBKObjekt& typ);
// kanal: "distACH_".
void WriteAirDuctLines(const TBlockKontext& k, const TBKObjekt& kanal);
// einheit: "unitAC_", whose heat recovery (with a run-around-coil pump or rotor drive), steam or
// water humidifier is printed; a unit without that part raises.
void WriteHeatRecoveryLines(const TBlockKontext& k, const TBKObjekt& einheit);
void WriteSteamHumidifierLines(const TBlockKontext& k, const TBKObjekt& einheit);
void WriteWaterHumidifierLines(const TBlockKontext& k, const TBKObjekt& einheit);
