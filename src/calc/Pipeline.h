#pragma once
// The calculation pipeline of one variant: the one entry through which the program recalculates
// a variant. From the scope it decides which steps run and in which order, calculates a dirty
// reference variant first, clears the dirty flag only after a run without failure, and reports
// a failure at level 3 with the live indicators zeroed. The steps sit behind ICalcSteps, the
// window behind ICalcFenster; nothing here needs the GUI.

#include "model/ProjektHooks.h"
#include "model/Rechenstand.h"
#include "model/VariantenDaten.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class TProjektDokument;
class TMemTable;
class TChangeLog;
class IProgress;

// The steps of a variant's calculation, named as the program calls them; each raises when it
// cannot continue.
class ICalcSteps {
public:
    virtual ~ICalcSteps() = default;
    virtual void CalcBauteile(int aVar) = 0;
    // Makes the fresh kernel building and refreshes the document's Modus.
    virtual void CalcPreparation(int aVar) = 0;
    virtual void CalcZones(int aVar) = 0;
    virtual void CalcBuilding(int aVar) = 0;
    virtual void CalcProjekt_Energie(int aVar) = 0;
    virtual void CalcProjekt_Kernel(int aVar) = 0;
    virtual void CalcOekonomie(int aVar) = 0;
    virtual void CalcWirtschaftlichkeit(int aVar) = 0;
    // One row of its kind into the existing kernel building; the envelope's sums follow.
    virtual void CalcProjekt_Aufbauten(int aVar, int id) = 0;
    virtual void CalcProjekt_BTFlaechen(int aVar, int id) = 0;
    virtual void CalcProjekt_FAufbauten(int aVar, int id) = 0;
    virtual void CalcProjekt_Fenster(int aVar, int id) = 0;
    virtual void CalcProjekt_WB(int aVar, int id) = 0;
    virtual void CalcProjekt_Wintergarten(int aVar) = 0;
    virtual void CalcProjekt_Beleuchtung(int aVar) = 0;
    // The envelope's sums of the existing kernel building written into the result record again.
    virtual void WriteEnvelopeShares(int aVar) = 0;
    virtual void InitLCADaten(int aVar) = 0;
    virtual void CalcLCAConstructions(int aVar) = 0;
    virtual void CalcLCAFenestrations(int aVar) = 0;
    virtual void CalcLCAPositions(int aVar) = 0;
    virtual void CalcLCAEnergy(int aVar) = 0;
    virtual void CalcLCAResults(int aVar) = 0;

    // Whether the variant has a kernel building a scoped run can work on.
    virtual bool HasKernelBuilding(int aVar) const = 0;
    // The kernel-error flag: set by a kernel error reported since the last clear (the start of a
    // run's steps, and of the kernel step).
    virtual bool KernelErrorFlag() const = 0;
    virtual void ClearKernelError() = 0;
    // The values the kernel used for the table's current systems row.
    virtual std::optional<std::array<float, 12>> DefaultValues(const TMemTable& table, int aVar)
    {
        (void)table;
        (void)aVar;
        return std::nullopt;
    }
    virtual std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int aVar, bool reference) const
    {
        (void)aVar;
        (void)reference;
        return nullptr;
    }
    virtual std::shared_ptr<k18599::DIN18599Building> LCABuilding(int aVar) const
    {
        (void)aVar;
        return nullptr;
    }
};

class TCalcPipeline : public ICalcNavigator {
public:
    TCalcPipeline(TProjektDokument& doc, ICalcSteps& steps, ICalcFenster* fenster = nullptr);
    // The pipeline owns its steps.
    TCalcPipeline(TProjektDokument& doc, std::unique_ptr<ICalcSteps> steps, ICalcFenster* fenster = nullptr);

    void CalcProjekt_Navigator(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode) override;
    // Several variants in order; more than one shows the progress "Berechnung", a step per
    // variant name.
    void CalcVariants(const QList<int>& variants, TCalcMode mode, bool bCalcBauteile,
                      TCalcLCAMode lcaMode) override;

    // Clears the variant's results before a scoped run (see the .cpp for what comes back).
    void ResetVarErgebnisse(int aVar, TCalcMode mode);

    void SetCalcFenster(ICalcFenster* fenster) override { m_fenster = fenster; }
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable& table, int variant) override
    {
        return m_steps.DefaultValues(table, variant);
    }
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int variant, bool reference) const override
    {
        return m_steps.KernelBuilding(variant, reference);
    }
    std::shared_ptr<k18599::DIN18599Building> LCABuilding(int variant) const override
    {
        return m_steps.LCABuilding(variant);
    }
    ICalcSteps& Steps() { return m_steps; }
    void SetProgress(IProgress* progress) { m_progress = progress; }

private:
    struct TVorKernel {
        bool reached = false;  // the last full run came to the kernel step
        TPCommonDaten record;  // the record as it went into the kernel step
        TOekoDaten oeko;
    };
    void Run(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode);
    void DirtySteps(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode);
    void ScopedRows(int aVar, TCalcMode mode);
    void KernelAndEconomics(int aVar);
    // The economics alone: a fresh basis from the settings, the systems' investments and the
    // carriers' energies of the last runs.
    void EconomicsOnly(int aVar);
    void LCASteps(int aVar, TCalcLCAMode lcaMode);
    void Reference(int aVar, TCalcMode mode, TCalcLCAMode lcaMode, bool& nestedReported);
    // Whether a scoped run can give what a full run gives.
    bool ScopeExact(int aVar, TCalcMode mode) const;
    void ResetLive();
    bool IsActive(int aVar) const;
    QString VarName(int aVar) const;

    TProjektDokument& m_doc;
    std::unique_ptr<ICalcSteps> m_ownSteps;
    ICalcSteps& m_steps;
    ICalcFenster* m_fenster;
    IProgress* m_progress = nullptr;
    int m_depth = 0;
    bool m_nestedAllowed = false;
    std::array<TVorKernel, VariantCount> m_vorKernel;
};

// The loss ranking of the variant emptied; for the master data also the names and identities.
void ClearOrder(TProjektDokument& doc, int aVar);
// The table's current content becomes its base (log emptied); the cursor stays on its row.
void CheckPointTable(TMemTable& table, TChangeLog* log);
// Sets bit 0..15 of the word.
void SetBit(std::uint16_t& word, int bit);
