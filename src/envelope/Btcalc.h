#pragma once
// The build-up calculation: thermal resistance and U-value of a layer build-up after
// DIN EN ISO 6946 with up to two sets of inhomogeneous layers (upper and lower limit), flat-rate
// resistances, the minimum thermal resistance, effective heat capacities, the U-value
// corrections, tapered insulation and the life-cycle sums of its layers. Nothing is kept between
// calls; all inputs are passed in.

#include "model/BTDaten.h"
#include "envelope/BuildUpInputs.h"
#include "model/LayerData.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// A catalogue material as the calculation uses it, with the catalogue's defaults applied.
struct TMaterialRecord {
    QString GUID;
    QString Baustoff;
    double Dichte = 0;
    double Waermekapazitaet = 1;
    double Waermeleitfaehigkeit = 50;
    double DiffusionMax = 1;
    double DiffusionMin = 1;
    double Sd = 1000;
    double Waermewiderstand = 0;
    double gTWD = 0;
    bool Kapillar = false;
    bool SdVerwenden = false;
    bool LAMVerwenden = false;
    int Color = 0xFFFFFF;
    int Schraffur = 0;
    bool ThermRelevant = false;  // set: not thermally relevant
    bool Daemmstoff = false;     // category 5: insulation that may carry the U-value corrections
};

struct TBuildUpOptions {
    TDiffKlima DiffKlima;
    TDiffKlima2 DiffKlima2;
    // Passed on by some callers; both moisture methods run regardless.
    bool Feuchte = false;
    bool Feuchte13788 = false;
    // Off for callers that keep only the thermal values (the records of a variant's elements):
    // the moisture checks and the amplitude ratio are then not run and their results stay zero.
    bool MoistureChecks = true;
    // Effective heat capacities of thin sections over half their thickness.
    bool HalfDepth = false;
    IBuildUpCanvas* Canvas = nullptr;  // none: no figure
    int Width = 0;
    int Height = 0;
    QStringList* MaterialList = nullptr;  // receives the GUID of every material used
    int LCAVersion = 1;
    TQorBeschriftung Beschriftung = bTop;
    bool RahmenAnzeigen = false;
    bool DrawUp = false;         // figure orientation of the component type
    bool DrawAllLayers = false;  // the figure shows the layers outside the thermal boundaries too
    bool Bestand = false;        // the project modifies an existing building
};

// The catalogues the calculation reads.
struct TBuildUpCatalogue {
    IMaterialCatalogue& Materials;
    const IQNGMaterials* LifeCycle = nullptr;  // none: no life-cycle sums
};

// Calculates the construction row into BTD and returns its U-value (unrounded). With an empty
// layers array the layers are read from the row's BSTMemo.
double BuildUpCalculation(const IBuildUpRow& row, TBTDaten& BTD, const TBuildUpCatalogue& catalogue,
                          const TBuildUpOptions& options, const std::vector<TLayerData>& layers = {});

// Positions the material look-up; false for an empty text or a GUID the catalogue does not hold.
bool LocateMaterialByGUID(IMaterialCatalogue& catalogue, const QString& guid);

// Fills the material record from the catalogue; an unknown material warns and raises
// ECalcException naming the element.
void LoadMaterialRecord(IMaterialCatalogue& catalogue, const QString& guid, const QString& elementName,
                        TMaterialRecord& record);

// The layers of a build-up: all of them, and the thermal list between the thermal boundaries.
struct TBuildUpLayers {
    std::vector<TLayerData> All;
    std::vector<TLayerData> Thermal;
    int Start = 0;  // index of the first thermal layer in All
};

// Reads the layers (from the array, or from BSTMemo when it is empty), zeroes and fills the
// life-cycle part of BTD and checks the thermal boundaries.
TBuildUpLayers ReadBuildUpLayers(const IBuildUpRow& row, TBTDaten& BTD, const std::vector<TLayerData>& layers,
                                 const IQNGMaterials* lifeCycle, int lcaVersion, bool bestand,
                                 const QString& elementName);

// Whether position x (mm) lies in a rib of the set.
bool IsInRib(int versatz, int breite, int abstand, std::int64_t x);
std::int64_t LeastCommonMultiple(std::int64_t a, std::int64_t b);

// Area shares of the four sections of two inhomogeneous sets: neither rib, the first's rib only,
// the second's rib only, both ribs. Parallel sets share ribs by position, crossing sets by area.
struct TInhomogenSet {
    int Breite = 0;
    int Abstand = 0;
    int Versatz = 0;
    TLayerTyp Typ = ltInhomogenSenkrecht;
};
std::array<double, 4> ParallelSectionShares(const TInhomogenSet& first, const TInhomogenSet& second);
std::array<double, 4> CrossingSectionShares(const TInhomogenSet& first, const TInhomogenSet& second);

// Hatch factor of a figure layer: halved below 20 % and again below 10 % of the total thickness,
// only for the line hatches whose spacing would crowd a thin band.
double HatchScaleFactor(int hatch, double thicknessMm, double totalThicknessM);
// Adds the layers to the figure; layer and ply numbers start at 1.
void AddLayersToFigure(IBuildUpFigure& figure, const std::vector<TLayerData>& layers, double totalThicknessM);
