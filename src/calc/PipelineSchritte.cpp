/*
 * Implements the calculation steps of a variant by handing each one to a calculator object built
 * for that call, so lasting state sits in the document, the kernel buildings, the description
 * lists and one flag for a missing kernel. Catalogue, kernel and event sink are asked for again at
 * each step, since they may be loaded later. The preparation has to come first, because zones,
 * envelope, lighting, systems and the kernel step work on the building it leaves and do nothing
 * when there is none. A run without a kernel is reported through the same flag as a kernel error.
 */
#include "calc/PipelineSchritte.h"

#include "calc/Beleuchtung.h"
#include "calc/Energietraeger.h"
#include "calc/EENutzung.h"
#include "calc/EventHandler.h"
#include "calc/GEGErgebnisse.h"
#include "calc/GebaeudeSchritt.h"
#include "calc/KernelSchritt.h"
#include "calc/KernelKlima.h"
#include "calc/KernelLink.h"
#include "calc/QNGBasiswerte.h"
#include "calc/RechenSchritte.h"
#include "calc/Standardwerte.h"
#include "calc/systems/Energie.h"
#include "envelope/BauteilRechnung.h"
#include "model/datenmodul.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Helpers.h"

#define Q(text) QStringLiteral(text)

TPipelineSchritte::TPipelineSchritte(TProjektDokument& doc, std::function<TData*()> catalogue,
                                     std::function<TKernelWrappers*()> kernel, std::function<TEventHandler*()> events,
                                     const IRechenFenster* fenster)
    : m_doc(doc),
      m_catalogue(std::move(catalogue)),
      m_kernel(std::move(kernel)),
      m_events(std::move(events)),
      m_fenster(fenster)
{
}

// Counts a kernel without its m_KernelNavigator as no kernel, so callers test one pointer and may
// then use the navigator unchecked. m_KernelNavigator2018 and m_BEG23LCA are not covered and need
// their own test.
TKernelWrappers* TPipelineSchritte::Kernel() const
{
    TKernelWrappers* kernel = m_kernel ? m_kernel() : nullptr;
    return kernel && kernel->m_KernelNavigator ? kernel : nullptr;
}

// Builds a new envelope step per call, so it picks up the document's current Modus. BauteilTypen
// wins over the catalogue, which is then not even asked for; with neither, the table pointer is
// null. The callbacks capture this, so the returned step must not outlive this object.
TGebaeudeSchritt TPipelineSchritte::Envelope()
{
    TData* catalogue = BauteilTypen || !m_catalogue ? nullptr : m_catalogue();
    TGebaeudeSchritt step(m_doc, Gebaeude, BauteilTypen ? BauteilTypen : catalogue ? &catalogue->BauteilTypTabelle : nullptr,
                          m_doc.Modus);
    step.Nachbarn.ResetLossRanking = [this](int aVar) { ClearOrder(m_doc, aVar); };
    step.Nachbarn.CalcProjekt_Beleuchtung = [this](int aVar) { CalcProjekt_Beleuchtung(aVar); };
    return step;
}

void TPipelineSchritte::CalcBauteile(int aVar)
{
    // Forgets a kernel missing in an earlier run; CalcPreparation and the kernel step set the flag
    // again if needed.
    m_noKernel = false;
    TBauteilRechnung(m_doc, m_catalogue ? m_catalogue() : nullptr).CalcBauteile(aVar);
}

void TPipelineSchritte::CalcPreparation(int aVar)
{
    TKernelWrappers* kernel = Kernel();
    // Set in both directions, so a kernel loaded since the last run also takes the flag back.
    m_noKernel = !kernel;
    if (!kernel)
        return;
    TRechenSchritte steps(m_doc, *kernel->m_KernelNavigator, Gebaeude, m_fenster);
    steps.CalcPreparation(aVar);
    // The steps object is a temporary with its own Modus. Without this copy the later steps, which
    // read the document's Modus, would work with the old value.
    m_doc.Modus = steps.Modus;
    // The kernel building's preparation cleared the economy record; its basis comes before the
    // systems step books the systems' investments with the reinvestment factor.
    CalcWirtschaftlichkeit(aVar);
}

void TPipelineSchritte::CalcZones(int aVar)
{
    TKernelWrappers* kernel = Kernel();
    if (!kernel || !HasKernelBuilding(aVar))
        return;
    TRechenSchritte steps(m_doc, *kernel->m_KernelNavigator, Gebaeude, m_fenster);
    // This is a new steps object, so the Modus found by the preparation has to be handed over
    // before the zones are calculated.
    steps.Modus = m_doc.Modus;
    steps.CalcZones(aVar);
}

void TPipelineSchritte::CalcBuilding(int aVar)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcBuilding(aVar);
}

void TPipelineSchritte::CalcProjekt_Energie(int aVar)
{
    if (!HasKernelBuilding(aVar))
        return;
    TData* catalogue = m_catalogue ? m_catalogue() : nullptr;
    // Works on the building and systems of the same variant, and fills that variant's description
    // lists in Beschreibung.
    TSystemTransfer(m_doc, catalogue, SystemHandlers())
        .CalcProjekt_Energie(aVar, Gebaeude.Building(aVar), Gebaeude.Systems(aVar), Beschreibung[aVar]);
}

void TPipelineSchritte::CalcProjekt_Kernel(int aVar)
{
    TKernelWrappers* kernel = Kernel();
    // Unlike the other steps, this one does not just return: setting the flag makes
    // KernelErrorFlag report a failure. It does so for a missing building or 2018 navigator too,
    // not only for a missing kernel.
    if (!kernel || !HasKernelBuilding(aVar) || !kernel->m_KernelNavigator2018) {
        m_noKernel = true;
        return;
    }
    if (VorKernelrechnung)
        VorKernelrechnung(aVar);
    TKernelGesetzesRechner rechner(*kernel);
    rechner.LawVersion = m_doc.strLawVersion;
    const TKernelSchrittDokumentFenster page(m_doc);
    // The step gets references and pointers to locals such as page, rechner and suche; they stay
    // valid because the calculation runs before this method returns.
    TKernelSchritt step(m_doc, Gebaeude, rechner, m_events ? m_events() : nullptr,
                        KernelFenster ? *KernelFenster : page);
    const TKernelGebaeudeErzeugerSuche suche(Gebaeude);
    TData* types = BauteilTypen || !m_catalogue ? nullptr : m_catalogue();
    step.BauteilTypen = BauteilTypen ? BauteilTypen : types ? &types->BauteilTypTabelle : nullptr;
    step.Suche = &suche;
    // Goes through this class's own method, so the call also sets m_noKernel back to false.
    step.CalcBauteile = [this](int v) { CalcBauteile(v); };
    // Uses both navigators, which is why the guard above also demands the 2018 one.
    step.TransferClimate = [this, kernel](k18599::DIN18599Building& building, const QString& klima) {
        SetKernelKlima(m_doc, building, klima, *kernel->m_KernelNavigator, *kernel->m_KernelNavigator2018);
    };
    step.MeldungenGEG = [this](int aVar) {
        ::MeldungenGEG(m_doc, aVar, Gebaeude.Building(aVar), Gebaeude.m_RefBuilding.at(std::size_t(aVar)).get(),
                       [](const QString& text, int level) { MOut(text, level); });
    };
    // The hook gets the very building that TEENutzung reads next, so what it writes there goes
    // into the read-back.
    step.CalcProjekt_EENutzung = [this](int aVar) {
        k18599::DIN18599Building& building = Gebaeude.Building(aVar);
        if (VorEENutzung)
            VorEENutzung(aVar, building);
        TEENutzung(m_doc, aVar, building).CalcProjekt_EENutzung();
    };
    step.QNG.Copy = [kernel](const k18599::DIN18599Building& building) {
        return KernelCall([&] { return kernel->m_IO->Copy(building); });
    };
    step.QNG.CalculateForQNG = [kernel](k18599::DIN18599Building& building) {
        // Tested when QNG is calculated and not in the guard above, so a kernel without this part
        // still serves runs that never come here.
        if (!kernel->m_BEG23LCA)
            ECalcException::Throw(QString::fromUtf8(
                "Der Rechenkern für QNG ist nicht geladen, die Berechnung ist nicht möglich."));
        return KernelCall([&] { return kernel->m_BEG23LCA->CalculateForQNG(building); });
    };
    step.QNG.Basiswerte = QNGBasiswert;
    if (TData* catalogue = m_catalogue ? m_catalogue() : nullptr)
        step.QNG.Klassen = QNGKlassenAus(catalogue->QNGClassTabelle);
    else
        step.QNG.Klassen = [](int) { return std::optional<TQNGKlassenZeile>(); };
    step.CalcProjekt_Kernel(aVar);
}

// Turns a missing Oekonomie into an exception before it is dereferenced. CalcPreparation comes
// through here as well, so with a kernel present it raises too.
IOekonomieSchritte& TPipelineSchritte::OekonomieSchritte() const
{
    if (!Oekonomie)
        EInternException::Throw(Q("Interner Fehler! Die Wirtschaftlichkeitsberechnung ist nicht eingerichtet."));
    return *Oekonomie;
}

void TPipelineSchritte::CalcOekonomie(int aVar)
{
    IOekonomieSchritte& oekonomie = OekonomieSchritte();
    const TData* catalogue = m_catalogue ? m_catalogue() : nullptr;
    TEventHandler* events = m_events ? m_events() : nullptr;
    // Reads the event sink directly instead of KernelErrorFlag(), so a missing kernel is not
    // passed on as a kernel error; it shows only as a null building.
    const bool kernelFehler = events && events->KernelErrorFlag();
    const std::shared_ptr<k18599::DIN18599Building> building = KernelBuilding(aVar, false);
    oekonomie.CalcOekonomie(m_doc, aVar, catalogue, kernelFehler, building.get());
}

void TPipelineSchritte::CalcWirtschaftlichkeit(int aVar)
{
    OekonomieSchritte().CalcWirtschaftlichkeit(m_doc, aVar);
}

// The row steps pass a list holding just the one id, so only that row is recalculated.
void TPipelineSchritte::CalcProjekt_Aufbauten(int aVar, int id)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcChangedAufbauten(aVar, {id});
}

void TPipelineSchritte::CalcProjekt_BTFlaechen(int aVar, int id)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcChangedBTFlaechen(aVar, {id});
}

void TPipelineSchritte::CalcProjekt_FAufbauten(int aVar, int id)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcChangedFAufbauten(aVar, {id});
}

void TPipelineSchritte::CalcProjekt_Fenster(int aVar, int id)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcChangedFenster(aVar, {id});
}

void TPipelineSchritte::CalcProjekt_WB(int aVar, int id)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcChangedWB(aVar, {id});
}

void TPipelineSchritte::CalcProjekt_Wintergarten(int aVar)
{
    if (HasKernelBuilding(aVar))
        Envelope().CalcProjekt_Wintergarten(aVar);
}

void TPipelineSchritte::CalcProjekt_Beleuchtung(int aVar)
{
    if (!HasKernelBuilding(aVar))
        return;
    TKernelWrappers* kernel = Kernel();
    // Lighting needs the building but not the kernel: without one the method parameters are passed
    // as null.
    TBeleuchtungSchritt(m_doc, Gebaeude, m_doc.Modus, kernel ? kernel->m_KernelNavigator->GetMethodParameters().get() : nullptr)
        .CalcProjekt_Beleuchtung(aVar);
}

void TPipelineSchritte::WriteEnvelopeShares(int aVar)
{
    // Writes the sums already held for the building; nothing is recalculated.
    if (HasKernelBuilding(aVar))
        Gebaeude.Beitraege(aVar).WriteTo(Gebaeude.Building(aVar), m_doc.PResultsData.at(std::size_t(aVar)));
}

void TPipelineSchritte::InitLCADaten(int aVar)
{
    // Without life-cycle steps the record is still reset, so no results of an earlier run stay in
    // it.
    if (LCA)
        LCA->InitLCADaten(aVar);
    else
        ResetLCADaten(m_doc.PResultsData.at(std::size_t(aVar)));
}

void TPipelineSchritte::CalcLCAConstructions(int aVar)
{
    LogElapsed(QString());
    // If this raises, the closing label is not logged; the other life-cycle steps behave alike.
    if (LCA)
        LCA->CalcLCAConstructions(aVar);
    LogElapsed(Q("Calc LCA Constructions"));
}

void TPipelineSchritte::CalcLCAFenestrations(int aVar)
{
    LogElapsed(QString());
    if (LCA)
        LCA->CalcLCAFenestrations(aVar);
    LogElapsed(Q("Calc LCA Fenestrations"));
}

void TPipelineSchritte::CalcLCAPositions(int aVar)
{
    LogElapsed(QString());
    if (LCA)
        LCA->CalcLCAPositions(aVar);
    LogElapsed(Q("Calc LCA Positions"));
}

void TPipelineSchritte::CalcLCAEnergy(int aVar)
{
    LogElapsed(QString());
    if (LCA)
        LCA->CalcLCAEnergy(aVar);
    LogElapsed(Q("Calc LCA Energy"));
}

void TPipelineSchritte::CalcLCAResults(int aVar)
{
    LogElapsed(QString());
    if (LCA)
        LCA->CalcLCAResults(aVar);
    LogElapsed(Q("Calc LCA Results"));
}

bool TPipelineSchritte::HasKernelBuilding(int aVar) const
{
    // The range tests must come first: for -1 the cast would give a huge index, but the && stops
    // before it.
    return aVar >= 0 && aVar < VariantCount && Gebaeude.m_Building[std::size_t(aVar)] != nullptr;
}

std::shared_ptr<k18599::DIN18599Building> TPipelineSchritte::KernelBuilding(int aVar, bool reference) const
{
    if (aVar < 0 || aVar >= VariantCount)
        return nullptr;
    // The caller shares ownership, so the building lives on even if a later run replaces it here.
    // An empty slot gives nullptr, just like a variant out of range.
    return (reference ? Gebaeude.m_RefBuilding : Gebaeude.m_Building)[std::size_t(aVar)];
}

std::shared_ptr<k18599::DIN18599Building> TPipelineSchritte::LCABuilding(int aVar) const
{
    if (aVar < 0 || aVar >= VariantCount)
        return nullptr;
    return Gebaeude.m_BuildingLCA[std::size_t(aVar)];
}

const TBerechnungsListen* TPipelineSchritte::BerechnungsListen(int aVar) const
{
    if (aVar < 0 || aVar >= VariantCount)
        return nullptr;
    // Points into this object, so it is valid only as long as the steps live. Every variant in
    // range gets a list, calculated or not.
    return &Beschreibung.Varianten[std::size_t(aVar)];
}

bool TPipelineSchritte::KernelErrorFlag() const
{
    // Without a kernel nothing was calculated, so the variant stays dirty.
    if (m_noKernel)
        return true;
    TEventHandler* events = m_events ? m_events() : nullptr;
    return events && events->KernelErrorFlag();
}

// Clears only the event sink. m_noKernel stays, so after a run without a kernel KernelErrorFlag
// keeps returning true until CalcBauteile or CalcPreparation resets it.
void TPipelineSchritte::ClearKernelError()
{
    if (TEventHandler* events = m_events ? m_events() : nullptr)
        events->ClearKernelError();
}

// The pipeline owns the steps, but both hold the document by reference, so it must outlive them.
std::unique_ptr<TCalcPipeline> MakeCalcPipeline(TProjektDokument& doc, std::function<TData*()> catalogue,
                                                std::function<TKernelWrappers*()> kernel,
                                                std::function<TEventHandler*()> events)
{
    return std::make_unique<TCalcPipeline>(
        doc, std::make_unique<TPipelineSchritte>(doc, std::move(catalogue), std::move(kernel), std::move(events)));
}

std::optional<std::array<float, 12>> TPipelineSchritte::DefaultValues(const TMemTable& table, int aVar)
{
    if (aVar < 0 || aVar >= VariantCount)
        return std::nullopt;
    // Needs only a valid index, not a finished kernel building. The last argument is true only for
    // PrjMode prjWG.
    return GetEDefaultValues18599(table, Gebaeude.Systems(aVar), m_doc.PrjMode == prjWG);
}
