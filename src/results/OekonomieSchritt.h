#pragma once
// The economics step of a variant's calculation: the economic and consumption evaluation, then
// for residential projects the energy-efficiency class and the comparison with the variant
// before it (which envelope parts and systems changed), stored as the change flags of its row.

#include "calc/OekonomieSchnittstelle.h"
#include "results/Verbrauch.h"

#include <memory>

class TProjektDokument;

// The step as the pipeline runs it, logged as "Calc Oekonomie": the consumption records are
// cleared, then the economic results and the consumption evaluation run.
void CalcOekonomie(TProjektDokument& doc, int aVar, const TVerbrauchUmgebung& umgebung = {});

// The number of the last active variant before aVar in the user's order of the variants; 0
// (the master data) when there is none.
int VorherigeVariante(const TProjektDokument& doc, int aVar);

// The economics steps of one pipeline. The postcode's climate periods are read from the
// catalogue's table once for all variants; an import adds rows and so makes the next step read
// them again.
class TOekonomieSchritte : public IOekonomieSchritte {
public:
    void CalcOekonomie(TProjektDokument& doc, int aVar, const TData* catalogue, bool kernelFehler,
                       const k18599::DIN18599Building* building) override;
    void CalcWirtschaftlichkeit(TProjektDokument& doc, int aVar) override;

private:
    std::shared_ptr<TKlimaFaktorTabelle> m_klima;
    int m_klimaZeilen = -1;
};

// Installs these steps as the ones every pipeline made afterwards runs.
void InstallOekonomieSchritte();
