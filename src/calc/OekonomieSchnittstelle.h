#pragma once
// The economics steps as the pipeline's steps call them: the economic and consumption evaluation
// of a variant, and the economic basis alone. Their implementation belongs to the results, which
// build on the calculation; the program installs a maker at start-up, and each pipeline makes
// its own steps from it (they keep what they read once for all variants).

#include <functional>
#include <memory>

class TData;
class TProjektDokument;
namespace k18599 {
class DIN18599Building;
}

class IOekonomieSchritte {
public:
    virtual ~IOekonomieSchritte() = default;
    // catalogue: what is loaded at the time of the step (nullptr: nothing yet); kernelFehler: the
    // kernel reported an error in this calculation; building: the variant's kernel building
    // (nullptr: none).
    virtual void CalcOekonomie(TProjektDokument& doc, int aVar, const TData* catalogue, bool kernelFehler,
                               const k18599::DIN18599Building* building) = 0;
    virtual void CalcWirtschaftlichkeit(TProjektDokument& doc, int aVar) = 0;
};

using TOekonomieSchritteMaker = std::function<std::unique_ptr<IOekonomieSchritte>()>;

// The maker every pipeline made afterwards takes its economics steps from.
void SetOekonomieSchritteMaker(TOekonomieSchritteMaker maker);
// New steps of the installed maker; null while none is installed.
std::unique_ptr<IOekonomieSchritte> MakeOekonomieSchritte();
