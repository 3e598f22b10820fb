#pragma once
// The GEG results of a proof, copied from the kernel's result building into the variant's record
// after the kernel calculation: areas and volumes, primary and final energy, transmission loss,
// the limits of the law for a new and an existing building, the credit of renewable electricity,
// with up to three hints to the message pane. The live result display and the reports read them.

#include <QString>
#include <functional>

class TProjektDokument;
namespace k18599 {
class DIN18599Building;
}

// A message and its level (moHint, moWarning, ...).
using TGEGMeldung = std::function<void(const QString& text, int level)>;

// Residential projects take the residential branch, non-residential the non-residential one,
// other kinds write nothing. B is the variant's result building, RB its reference building
// (nullptr: none; the residential branch then leaves Ref_Qp 0 and ends normally). A failure of
// the residential branch passes to the caller with the fields written so far; the non-residential
// branch ends with a warning that its figures are incomplete.
void MeldungenGEG(TProjektDokument& doc, int aVar, k18599::DIN18599Building& B, k18599::DIN18599Building* RB,
                  const TGEGMeldung& messages);

// The law's building usable area A_N of a residential variant: the sum of the A_N of its
// conditioned zone records, which the zone step forms from V_e and the storey height; 0 where
// no zone record holds one.
float WohnAN(const TProjektDokument& doc, int aVar);

// The primary-energy factor of electricity for the credit of the produced electricity; the
// calculation sets it at the start of every run.
constexpr double GEGPrimaerfaktorStrom = 1.8;

struct TLiveKernelwerte;

// What the live result display reads of the variant's buildings (nullptr: none).
TLiveKernelwerte LiveKernelwerte(k18599::DIN18599Building* B, k18599::DIN18599Building* RB);
