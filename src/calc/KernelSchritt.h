#pragma once
// The kernel calculation of a variant as one ordered frame: the checks of the systems, the
// calculation the mode and law version call for (with reference building and QNG values), the
// checks of the results, and the read-back of the results into the variant's record in its
// fixed order. Kernel objects live in TKernelGebaeude; exceptions pass unchanged.

#include "calc/Gesetzesrechnung.h"
#include "calc/QNGRechnung.h"

#include <QString>
#include <functional>

class TProjektDokument;
class TKernelGebaeude;
class TEventHandler;
class TMemTable;
class IKernelErzeugerSuche;
namespace k18599 {
class DIN18599Building;
}

// What the project page shows for the calculation.
class IKernelSchrittFenster {
public:
    virtual ~IKernelSchrittFenster() = default;
    // The editions of the free mode.
    virtual bool ModusFree2025() const = 0;
    virtual bool ModusFree2018() const = 0;
    // The text of the climate selector.
    virtual QString KlimaText() const = 0;
};

// The page as the document holds it: the edition of the options and the climate field.
class TKernelSchrittDokumentFenster : public IKernelSchrittFenster {
public:
    explicit TKernelSchrittDokumentFenster(const TProjektDokument& doc) : m_doc(doc) {}
    bool ModusFree2025() const override;
    bool ModusFree2018() const override;
    QString KlimaText() const override;

private:
    const TProjektDokument& m_doc;
};

// What the read-back blocks work on.
struct TRueckgabe {
    TProjektDokument& doc;
    int aVar;
    k18599::DIN18599Building& building;
    k18599::DIN18599Building* reference;  // nullptr: none
    const TEventHandler* events = nullptr;
    const TMemTable* bauteilTypen = nullptr;              // the component types; nullptr: none known
    const IKernelErzeugerSuche* suche = nullptr;          // the CHP generators of the carrier numbers
    // Recalculates the variant's element records before a missing one fails the step.
    std::function<void(int aVar)> calcBauteile{};
};

// The read-back blocks in the order the step runs them.
// The kernel has no method for the lighting of non-residential zones: the lighting figures it
// leaves at 0 become figures not computed, so that no document shows or writes them as 0, and so
// do the totals that would include them. Whether any zone's lighting was marked.
bool BeleuchtungNichtBerechnet(k18599::DIN18599Building& building);
void RueckgabeFreierModus(TRueckgabe& r);   // the results of the free mode
void RueckgabeNachweise(TRueckgabe& r);     // the proof flags
void RueckgabeStrom(TRueckgabe& r);         // on-site electricity per month, electricity storage
void RueckgabeZonenschleife(TRueckgabe& r); // lighting, temperature-correction and shading factors
void RueckgabeAnlagen(TRueckgabe& r);       // heating, hot water, ventilation, system ratings
void RueckgabeZonen(TRueckgabe& r);         // the zone results
void RueckgabeGebaeude(TRueckgabe& r);      // the building
void RueckgabeEnergietraeger(TRueckgabe& r);
void RueckgabeReferenz(TRueckgabe& r);      // the reference building
void RueckgabeHuelle(TRueckgabe& r);        // envelope and loss ranking
void Endpruefungen(TRueckgabe& r);          // a usable result
void Mittelwerte(TRueckgabe& r);            // area-weighted U-values

class TKernelSchritt {
public:
    TKernelSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, IGesetzesRechner& rechner,
                   TEventHandler* events, const IKernelSchrittFenster& fenster);

    void CalcProjekt_Kernel(int aVar);

    // Gives the variant's building the climate of the selector's text.
    std::function<void(k18599::DIN18599Building&, const QString& klima)> TransferClimate;
    // The QNG calculation's kernel calls, class table and base values.
    TQNGRechner QNG;
    // Steps of other parts of the program that follow the calculation.
    std::function<void(int aVar)> MeldungenGEG, CalcProjekt_EENutzung;
    // What the envelope and carrier read-back look up: the component-type table, the generators
    // behind CHP carriers, and the recalculation of the element records.
    const TMemTable* BauteilTypen = nullptr;
    const IKernelErzeugerSuche* Suche = nullptr;
    std::function<void(int aVar)> CalcBauteile;
    // Whether the balance of the building and of the reference building did not converge.
    bool BuildingNotConverged = false, ReferenceNotConverged = false;

private:
    void calculate(int aVar, k18599::DIN18599Building& b);

    TProjektDokument& m_doc;
    TKernelGebaeude& m_gebaeude;
    IGesetzesRechner& m_rechner;
    TEventHandler* m_events;
    const IKernelSchrittFenster& m_fenster;
};
