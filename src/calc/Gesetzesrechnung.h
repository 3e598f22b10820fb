#pragma once
// The kernel calculation a variant's proof calls for: which calculator runs which calculation
// for the calculation mode, building model, law version and options, and the law-related
// inputs the kernel building gets for it. The decision is a pure function; the executor runs
// the calls through IGesetzesRechner, over the kernel wrappers in the program and a recording
// fake in tests.

#include "kernel/LawData.h"
#include "model/PrjTypes.h"

#include <QString>
#include <memory>
#include <vector>

namespace k18599 {
class DIN18599Building;
class KernelWrapper;
}
class TKernelWrappers;

enum class TRechner { GEG20, GEG23, GEG24, Navigator2025, Navigator2018 };
enum class TRechnung {
    Ground, Extension,
    GEG20, GEG20AndUseOfRenewables, BEG21,
    GEG23, GEG23AndUseOfRenewables, BEG23,
    GEG24, DIN18599Ver2025, DIN18599Ver2018,
};

struct TRechenAufruf {
    TRechner Rechner = TRechner::GEG24;
    TRechnung Rechnung = TRechnung::Ground;
    bool WithOverrulingForKfW = false;  // the extension calculation only
    bool operator==(const TRechenAufruf&) const = default;
};

// A, B: law proof with the full and with the simplified one-zone model; C free mode; D
// existing building.
enum class TZweig { Keiner, A, B, C, D };

struct TGesetzesLage {
    TBerechnungsModus Modus = modeGEG;
    bool Vereinfacht = false;  // NWGVereinfacht
    int GEGMode = 6;
    bool Aenderung = false, Anbau = false, PublicBuilding = false, QNG_LCA = false;
    bool NWG = false;
    bool Free2025 = false, Free2018 = false;
    QString LawVersionShort;
};

struct TGesetzesPlan {
    TZweig Zweig = TZweig::Keiner;
    // Raised before any input or call when not empty.
    QString Fehler;
    // Raised after the calls when not empty (LCA with the simplified model).
    QString FehlerNachRechnung;
    std::vector<TRechenAufruf> Aufrufe;
    bool StoreReference = false;
    bool QNG = false;
    bool CheckSimplified = false;  // the simplified procedure must have run
    QString DINVersion;            // empty: keeps the text of the last calculation
};

TGesetzesPlan Gesetzesplan(const TGesetzesLage& lage);

// The project and variant fields the law input is made of.
struct TGesetzesDaten {
    bool PublicBuilding = false, DistrictHeatingWithCoal = false;
    double EG_DistrictHeatingProjekt = 0;  // the project table's share (percent)
    int NutzungSimple = 0;
    double AService = 0;
    int Sitzplaetze = 0, Beschaeftigte = 0, TurnhalleNutzer = 0;
    bool OldWaterHeating = false, OldElectricHeating = false, OwnerUsed = false, HallHeating = false;
    bool SolarKeymark = false, Biomass = false, DistrictHeating = false, HybridHeatPump = false,
         HybridSolarThermal = false;
    bool UseOwnBiogas = false;
    double hg = 0, LK = 0, Bk = 0;
    int NG = 0;
    double EG_DistrictHeatingVariante = 0;  // the variant's share (percent)
    // Of the result record.
    bool BioGasLiquidUsed = false, DistrictHeatingUsed = false, b65EERequired = false;
};

class TProjektDokument;
TGesetzesDaten GesetzesDaten(TProjektDokument& doc, int aVar);

// The inputs of the branch. A district-heating share of the variant of 0 in the funding mode
// (law version 2023 on) counts as 65 % renewable; hint tells whether to say so.
k18599::LawInput GesetzesEingabe(TZweig zweig, const TGesetzesLage& lage, const TGesetzesDaten& daten,
                                 bool* hint65 = nullptr);

class IGesetzesRechner {
public:
    virtual ~IGesetzesRechner() = default;
    // Runs one call; a calculation returns the reference building, ground and extension nullptr.
    virtual std::shared_ptr<k18599::DIN18599Building> Call(const TRechenAufruf& call,
                                                           k18599::DIN18599Building& building) = 0;
};

// The calls on the program's kernel wrappers; a wrapper that is not loaded stops the
// calculation with a German message naming it.
class TKernelGesetzesRechner : public IGesetzesRechner {
public:
    explicit TKernelGesetzesRechner(TKernelWrappers& kernel) : m_kernel(kernel) {}
    std::shared_ptr<k18599::DIN18599Building> Call(const TRechenAufruf& call,
                                                   k18599::DIN18599Building& building) override;

    // The project's law version (strLawVersion): a law version that takes the reference rules
    // of another is named in the kernel's messages as itself.
    QString LawVersion;

private:
    std::shared_ptr<k18599::DIN18599Building> callKernel(const TRechenAufruf& call, k18599::DIN18599Building& b,
                                                         k18599::KernelWrapper* w, const QString& name);
    TKernelWrappers& m_kernel;
};

// The calls of the plan in order; the last calculation's reference building (nullptr: none).
std::shared_ptr<k18599::DIN18599Building> RunGesetzesplan(const TGesetzesPlan& plan, IGesetzesRechner& rechner,
                                                          k18599::DIN18599Building& building);
