#pragma once
// The steps of a variant's calculation as the program runs them: the component records, the
// kernel building with its zones, envelope, lighting and systems, the kernel calculation and the
// economics; the life-cycle steps run what LCA holds.

#include "calc/KernelGebaeude.h"
#include "calc/LCASchnittstelle.h"
#include "calc/OekonomieSchnittstelle.h"
#include "calc/Pipeline.h"
#include "calc/systems/Beschreibung.h"

#include <functional>

class TData;
class TKernelWrappers;
class TEventHandler;
class IRechenFenster;

class TPipelineSchritte : public ICalcSteps {
public:
    // catalogue and kernel give what is loaded at the time of a step (nullptr: not yet); without
    // a kernel the kernel steps are left out and the variant stays dirty. events gives the
    // kernel's event sink, whose error flag fails the kernel step.
    TPipelineSchritte(TProjektDokument& doc, std::function<TData*()> catalogue,
                      std::function<TKernelWrappers*()> kernel, std::function<TEventHandler*()> events = {},
                      const IRechenFenster* fenster = nullptr);

    void CalcBauteile(int aVar) override;
    void CalcPreparation(int aVar) override;
    void CalcZones(int aVar) override;
    void CalcBuilding(int aVar) override;
    void CalcProjekt_Energie(int aVar) override;
    void CalcProjekt_Kernel(int aVar) override;
    void CalcOekonomie(int aVar) override;
    void CalcWirtschaftlichkeit(int aVar) override;
    void CalcProjekt_Aufbauten(int aVar, int id) override;
    void CalcProjekt_BTFlaechen(int aVar, int id) override;
    void CalcProjekt_FAufbauten(int aVar, int id) override;
    void CalcProjekt_Fenster(int aVar, int id) override;
    void CalcProjekt_WB(int aVar, int id) override;
    void CalcProjekt_Wintergarten(int aVar) override;
    void CalcProjekt_Beleuchtung(int aVar) override;
    void WriteEnvelopeShares(int aVar) override;
    void InitLCADaten(int aVar) override;
    void CalcLCAConstructions(int aVar) override;
    void CalcLCAFenestrations(int aVar) override;
    void CalcLCAPositions(int aVar) override;
    void CalcLCAEnergy(int aVar) override;
    void CalcLCAResults(int aVar) override;
    bool HasKernelBuilding(int aVar) const override;
    bool KernelErrorFlag() const override;
    void ClearKernelError() override;
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable& table, int aVar) override;
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int aVar, bool reference) const override;
    std::shared_ptr<k18599::DIN18599Building> LCABuilding(int aVar) const override;
    const TBerechnungsListen* BerechnungsListen(int aVar) const override;

    // The kernel buildings of the document's variants.
    TKernelGebaeude Gebaeude;
    // The systems description lists of the document's variants, which the reports print.
    TSystemBeschreibung Beschreibung;
    // The component-type table the envelope step takes instead of the catalogue's (tests).
    const TMemTable* BauteilTypen = nullptr;
    // The project page's choices for the kernel calculation (nullptr: as the document holds them).
    const class IKernelSchrittFenster* KernelFenster = nullptr;
    // Runs first in the kernel step (tests write the records of the systems step there).
    std::function<void(int aVar)> VorKernelrechnung;
    // Runs before the renewable-energy read-back (tests fill the kernel's renewable results there).
    std::function<void(int aVar, k18599::DIN18599Building&)> VorEENutzung;
    // The life-cycle steps (nullptr: the steps only log their labels).
    std::shared_ptr<ILCASchritte> LCA;
    // The economics steps, made by the installed maker (nullptr: none installed; the steps raise).
    std::shared_ptr<IOekonomieSchritte> Oekonomie = MakeOekonomieSchritte();

private:
    TKernelWrappers* Kernel() const;
    IOekonomieSchritte& OekonomieSchritte() const;
    class TGebaeudeSchritt Envelope();

    TProjektDokument& m_doc;
    std::function<TData*()> m_catalogue;
    std::function<TKernelWrappers*()> m_kernel;
    std::function<TEventHandler*()> m_events;
    const IRechenFenster* m_fenster;
    bool m_noKernel = false;  // a step found no kernel during this run
};

// The pipeline of a project window with the program's steps.
std::unique_ptr<TCalcPipeline> MakeCalcPipeline(TProjektDokument& doc, std::function<TData*()> catalogue,
                                                std::function<TKernelWrappers*()> kernel,
                                                std::function<TEventHandler*()> events = {});
