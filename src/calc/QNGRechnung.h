#pragma once
// The QNG life-cycle calculation of a variant: a copy of the calculated kernel building gets
// the life-cycle inputs and is calculated for QNG; for a non-residential building the
// requirement values of the seal follow from the copy's reference values. Sums are formed in
// double and stored as float.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace k18599 {
class DIN18599Building;
struct LCAReferenceValues;
}
struct TLCADaten;
class TMemTable;
class TProjektDokument;

// The base requirement values of a usage class at a requirement level.
enum class TQNGBasis { GWP_AC, Qpne_AC, GWP_D, Qpne_D };
using TQNGBasiswerte = std::function<double(TQNGBasis, int level, int qngClass)>;

struct TQNGNutzung {
    int Code = 0;
    double Anteil = 0;  // percent
};

struct TQNGAufzug {
    double Faktor = 0;
    int Category = 0, Velocity = 0, Load = 0, Efficiency = 0;
};

struct TQNGPV {
    int ID = 0;
    std::optional<double> W2;
};

struct TQNGEingabe {
    bool NWG = false;
    bool Aenderung = false;
    int QNGModus = 0;
    std::array<TQNGNutzung, 5> Nutzungen{};
    double RoofHorizontalArea = 0;
    int LowVoltageSystems = 0;
    double VideoSurveilledArea = 0;
    std::vector<TQNGAufzug> Aufzuege;
    std::vector<TQNGPV> PV;
};

// The rows of the class table (BWZ, Nutzung, Klasse) by usage code.
struct TQNGKlassenZeile {
    QString BWZ, Nutzung;
    int Klasse = 0;
};
using TQNGKlassen = std::function<std::optional<TQNGKlassenZeile>(int code)>;
TQNGKlassen QNGKlassenAus(const TMemTable& classTable);

// Requirement level and reduction factor.
void QNGStufe(bool aenderung, int qngModus, TLCADaten& lca);
// The class of the usage with the largest share (the first of equal shares); raises for a
// building without a class.
int QNGKlasse(const std::array<TQNGNutzung, 5>& nutzungen, const TQNGKlassen& klassen);
// The requirement values from the reference values of the copy's calculation.
void QNGAnforderungen(TLCADaten& lca, double aNGF, const k18599::LCAReferenceValues& ref, double roofArea,
                      int lowVoltageSystems, double videoArea);

TQNGEingabe QNGEingabe(TProjektDokument& doc, int aVar);

struct TQNGRechner {
    std::function<std::shared_ptr<k18599::DIN18599Building>(const k18599::DIN18599Building&)> Copy;
    std::function<std::shared_ptr<k18599::DIN18599Building>(k18599::DIN18599Building&)> CalculateForQNG;
    TQNGKlassen Klassen;
    TQNGBasiswerte Basiswerte;  // empty: no values available
};

struct TQNGGebaeude {
    std::shared_ptr<k18599::DIN18599Building> BuildingLCA, RefBuildingLCA;
};

// Runs the calculation on the variant's building; fills lca and A_NGF_Building of the record.
TQNGGebaeude RunQNG(const TQNGEingabe& in, k18599::DIN18599Building& building, const TQNGRechner& rechner,
                    TLCADaten& lca, float& aNGFBuilding);
