/*
 * Takes one variant from its inputs to a filled result record. CalcProjekt_Kernel checks the
 * systems, lets calculate run the balance on the variant's kernel building, and then passes one
 * TRueckgabe through the read-back blocks. calculate gathers the project's settings into a
 * TGesetzesLage, has a plan made from them and acts on the plan's branch and flags. The element
 * modes skip calculate and most of the blocks. Buildings, reference buildings and records share
 * the index aVar, and an exception ends the run at the step that raised it.
 */
#include "calc/KernelSchritt.h"

#include "calc/EENutzung.h"
#include "calc/Ergebnispruefung.h"
#include "calc/EventHandler.h"
#include "calc/KernelGebaeude.h"
#include "calc/Pipeline.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "calc/Vorpruefung.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

bool TKernelSchrittDokumentFenster::ModusFree2025() const
{
    return m_doc.Optionen.FreeVersion == 1;
}

// Every value other than 1 counts as the 2018 edition, so exactly one of the two edition answers
// is true.
bool TKernelSchrittDokumentFenster::ModusFree2018() const
{
    return m_doc.Optionen.FreeVersion != 1;
}

QString TKernelSchrittDokumentFenster::KlimaText() const
{
    // The selector shows the climate field, so its text is the field's.
    return m_doc.PTabellen->ProjektTabelle.FieldByName(Q("Klima")).AsString();
}

TKernelSchritt::TKernelSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, IGesetzesRechner& rechner,
                               TEventHandler* events, const IKernelSchrittFenster& fenster)
    : m_doc(doc), m_gebaeude(gebaeude), m_rechner(rechner), m_events(events), m_fenster(fenster)
{
}

void TKernelSchritt::CalcProjekt_Kernel(int aVar)
{
    StartStopwatch();
    // Both flags are cleared before the first check, so a run that ends in an exception does not
    // keep the convergence state of the run before it.
    BuildingNotConverged = false;
    ReferenceNotConverged = false;
    PruefeAnlagen(VorpruefungEingabe(m_doc, aVar));
    if (m_events)
        m_events->ClearKernelError();

    k18599::DIN18599Building& b = m_gebaeude.Building(aVar);
    TPCommonDaten& record = m_doc.PResultsData.at(std::size_t(aVar));
    k18599::DIN18599Building* reference = nullptr;
    // r copies the hooks as they are set now, so they must be assigned before this call. Its
    // reference stays null until calculate has run, and in the element modes to the end.
    TRueckgabe r{m_doc, aVar, b, nullptr, m_events, BauteilTypen, Suche, CalcBauteile};
    // The element modes calculate nothing; of the read-back they take the proof flags only.
    const bool elements = IsElementMode(m_doc.Modus);
    if (!elements) {
        // The balance runs the process chains on what the systems transfer built.
        b.SetSystems(m_gebaeude.m_Systems.at(std::size_t(aVar)));
        calculate(aVar, b);
        LetEventsThrough();
        if (m_doc.PrjMode == prjNWG && BeleuchtungNichtBerechnet(b)) {
            // The law's figures were read before the lighting was marked; its totals are incomplete.
            record.Qp = b.GetPrimaryEnergyResults().Total();
            record.Qe = b.GetEnergyResults().GetFinalEnergy().Total();
        }
        // Fetched only after calculate, because a plan with StoreReference replaces the pointer in
        // this slot and one taken earlier could point to a destroyed building.
        reference = m_gebaeude.m_RefBuilding.at(std::size_t(aVar)).get();
        r.reference = reference;
    }
    if (m_doc.Modus == modeFree)
        RueckgabeFreierModus(r);
    PruefeZahlen(record, &b);
    RueckgabeNachweise(r);
    if (!elements) {
        RueckgabeStrom(r);
        LetEventsThrough();
        RueckgabeZonenschleife(r);
        LetEventsThrough();
        if (m_doc.Optionen.NWGVereinfacht)
            PruefeEinzonenmodell(b.GetGeometryResults().ReferenceFloorArea(), record.ABadLighting);
        // The last argument is true only for a simplified project with usage 0, 1 or 5: usage 5
        // gives true, usage 2 gives false, and without the simplified option it is false for all
        // usages.
        if (!m_doc.Optionen.Anbau) {
            const int usage = rechenfelder::I(m_doc.PTabellen->ProjektTabelle, Q("NutzungSimple"));
            PruefeDeckung(m_doc.PPersistentData.at(std::size_t(aVar)),
                          m_doc.Optionen.NWGVereinfacht && (usage == 0 || usage == 1 || usage == 5));
        }
        RueckgabeAnlagen(r);
        LetEventsThrough();
        RueckgabeZonen(r);
        LetEventsThrough();
        RueckgabeGebaeude(r);
        LetEventsThrough();
        RueckgabeEnergietraeger(r);
        LetEventsThrough();
        RueckgabeReferenz(r);
        LetEventsThrough();
        RueckgabeHuelle(r);
        LetEventsThrough();
        PruefeErgebniszahlen(record, &b);
        Endpruefungen(r);
    }
    Mittelwerte(r);
    LogElapsed(Q("Calc KernelCalculation"));
    // The element modes have no balance to judge, so both convergence flags keep the false set at
    // the start.
    if (elements)
        return;
    MeldeIteration(b.Results().Law, Settings().SwitchDebug());
    BuildingNotConverged = !b.Results().Law.Converged;
    const bool referenceMode = m_doc.Modus == modeGEG || m_doc.Modus == modeExistingBuilding || m_doc.Modus == modeKfW;
    // A reference building counts only in these three modes; in the others its convergence is
    // neither recorded nor reported.
    ReferenceNotConverged = referenceMode && reference && !reference->Results().Law.Converged;
    if (BuildingNotConverged)
        MeldeKonvergenz(b.Results().Law, false);
    if (ReferenceNotConverged)
        MeldeKonvergenz(reference->Results().Law, true);
}

void TKernelSchritt::calculate(int aVar, k18599::DIN18599Building& b)
{
    TGesetzesLage lage;
    lage.Modus = m_doc.Modus;
    lage.Vereinfacht = m_doc.Optionen.NWGVereinfacht;
    lage.GEGMode = m_doc.Optionen.GEGMode;
    lage.Aenderung = m_doc.Optionen.Aenderung;
    lage.Anbau = m_doc.Optionen.Anbau;
    lage.QNG_LCA = m_doc.Optionen.QNG_LCA;
    lage.NWG = m_doc.PrjMode == prjNWG;
    lage.PublicBuilding = rechenfelder::B(m_doc.PTabellen->ProjektTabelle, Q("PublicBuilding"));
    lage.Free2025 = m_fenster.ModusFree2025();
    lage.Free2018 = m_fenster.ModusFree2018();
    lage.LawVersionShort = m_doc.strLawVersionShort;
    const TGesetzesPlan plan = Gesetzesplan(lage);
    // This exit comes before the error test, so a plan without a branch ends quietly even if it
    // carries a text.
    if (plan.Zweig == TZweig::Keiner)
        return;
    if (!plan.Fehler.isEmpty())
        ECalcException::Throw(plan.Fehler);

    // Branch C takes the selector's climate whenever the hook is set; A and B take it only with
    // QNG_LCA or the experimental switch. With both off, a branch A run keeps the climate the
    // building already has.
    const bool lawProof = plan.Zweig == TZweig::A || plan.Zweig == TZweig::B;
    if (TransferClimate &&
        (plan.Zweig == TZweig::C || (lawProof && (lage.QNG_LCA || Settings().SwitchExperimental()))))
        TransferClimate(b, m_fenster.KlimaText());
    // The law input has to be in the building before RunGesetzesplan calculates with it. Branch C
    // gets none.
    if (plan.Zweig != TZweig::C) {
        bool hint65 = false;
        b.GetEnEVRelatedInput().GetLawData().Input = GesetzesEingabe(plan.Zweig, lage, GesetzesDaten(m_doc, aVar), &hint65);
        SetzeGesetzesEinstellungen(m_doc, b);
        if (hint65)
            MOut(U("Gemäß KfW FAQ 14.09 werden für den regenerativen Anteil des Wärmenetzes pauschal 65 % angesetzt."),
                 moHint);
    }
    if (!plan.DINVersion.isEmpty())
        m_doc.strDINVersion = plan.DINVersion;
    std::shared_ptr<k18599::DIN18599Building> reference = RunGesetzesplan(plan, m_rechner, b);
    if (plan.StoreReference)
        m_gebaeude.m_RefBuilding.at(std::size_t(aVar)) = std::move(reference);

    TPCommonDaten& record = m_doc.PResultsData.at(std::size_t(aVar));
    if (plan.QNG) {
        TQNGGebaeude lca = RunQNG(QNGEingabe(m_doc, aVar), b, QNG, record.LCADaten, record.A_NGF_Building);
        m_gebaeude.m_BuildingLCA.at(std::size_t(aVar)) = std::move(lca.BuildingLCA);
        m_gebaeude.m_RefBuildingLCA.at(std::size_t(aVar)) = std::move(lca.RefBuildingLCA);
    }
    // Thrown only here, so the reference building and the QNG results of this run are already
    // stored when the message appears.
    if (!plan.FehlerNachRechnung.isEmpty())
        ECalcException::Throw(plan.FehlerNachRechnung);
    if (plan.CheckSimplified && !b.GetResultsGEG().SimplifiedProcedureCalculated())
        ECalcException::Throw(plan.Zweig == TZweig::D
                                  ? U("Berechnung nach dem vereinfachten Verfahren für Nichtwohngebäude konnte nicht "
                                      "durchgeführt werden.")
                                  : U("Berechnung nach dem vereinfachten Verfahren des ") + lage.LawVersionShort +
                                        U(" konnte nicht durchgeführt werden."));
    // Branch B stores the mean U-value proof for both project kinds, branch A only for
    // non-residential ones; otherwise the record keeps its value.
    if (lawProof && (lage.NWG || plan.Zweig == TZweig::B))
        record.NachweisMeanU = b.Results().Law.MeanUMet;
    // The kernel's errors are examined before the follow-up hooks, so an exception from this check
    // keeps them from working on a failed calculation.
    PruefeKernelfehler(m_events, m_doc.bHasPreviousCalcError);
    if (plan.Zweig != TZweig::C) {
        if (MeldungenGEG)
            MeldungenGEG(aVar);
        if (CalcProjekt_EENutzung)
            CalcProjekt_EENutzung(aVar);
    }
}
