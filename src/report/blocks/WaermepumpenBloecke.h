#pragma once
// Blocks of the heat pumps: the electric and gas-engine heat pumps with their tables of test
// points per operating mode, the outdoor-air/room-air heat pump, the exhaust-air heat pump with
// its backup heater, and the value lines of the hot-water heat pumps. The caller writes the
// bold sub-heading before a block and ends the paragraph after it; a block only reads the
// kernel and the project. A failing kernel read ends the block with the lines written so far.

#include "report/blocks/BlockRahmen.h"

#include <utility>
#include <vector>

// A temperature rounded to whole degrees, halves to the even neighbour (2,5 → 2; 3,5 → 4).
int RundeHalbGerade(double grad);

// The grid of one operating mode's test points: sink and source temperatures (whole degrees)
// in the order they first appear, and the two values of each pair [source][sink] (0 where no
// point exists; a later point of the same pair overwrites an earlier one).
struct TPruefpunktRaster {
    std::vector<int> Senken, Quellen;
    std::vector<std::vector<std::pair<double, double>>> Werte;
};
TPruefpunktRaster PruefpunktRaster(const TBKBetriebsart& betriebsart);

// The column widths of a test-point table of that many columns: 2,2 cm for the source column
// and 1,6 cm for up to ten value columns; with more value columns the 17 cm of the text width
// less the first column are shared among all of them.
QList<double> PruefpunktBreiten(int spalten);

// The table "COP" + the mode's name: sinks as column pairs (COP and power), sources as rows.
// The power caption is relative when relativ is set (heating modes); the hot-water mode prints
// COP_w,t and P_s,P0 in W without decimals.
void WritePruefpunktTabelle(TfrmAusgabe& a, const TBKBetriebsart& betriebsart, bool relativ);

// erzeuger: "hgen8_" (electric; source kinds 8, 9, 10, 19) or "hgen15_" (gas engine); typ its
// "…Type_" object. Heating and hot water.
void WriteHeatPumpBlock(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ);
// erzeuger: "hgen8_" of the outdoor-air/room-air heat pump (SubTyp 22); heating only.
void WriteHeatPumpHeatingBlock(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ);
// erzeuger: "wgen17_" or "hgen25_"; the type object is not read; no test-point tables.
void WriteExhaustAirHeatPump(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// The value lines of a hot-water heat pump ("wgen6_", "wgen6Type_"): the type's test-bench and
// primary-circuit lines only for the brine, water and air heat pumps with a source circuit
// (SubTyp 12, 13, 14), then the generator's lines and the carrier's f_p from the kernel.
void WriteDHWHeatPumpLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ, int subTyp);
