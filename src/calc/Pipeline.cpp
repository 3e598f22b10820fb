#include "calc/Pipeline.h"

#include "calc/Stammdaten.h"

#include "calc/KernelTabellen.h"

#include "calc/RechenSchritte.h"
#include "calc/Wertebereiche.h"
#include "kernel/Events.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <algorithm>
#include <optional>

namespace {

#define Q(text) QStringLiteral(text)

bool FullScope(TCalcMode mode)
{
    return mode >= calcAll && mode <= calcEnergie;
}

bool ScopedMode(TCalcMode mode)
{
    return mode >= calcElementChange && mode <= calcEnergieChange;
}

// The fields the systems step writes into the result record.
void ZeroSystemsFields(TPCommonDaten& r)
{
    r.MaxHKTemp = 0;
    r.bHeizungAussen = r.bWWZirkulation = r.bHasAbluft_WP = r.bDistricHeatingUsed = false;
    r.bElectricCooling = r.bDistrictCooling = r.bAbsorptionCooling = r.bPassiveCooling = false;
    r.bBioGasUsed = r.bBioGasLiquidUsed = false;
    r.Wirkungsgrad_Lueftungsanlage = 0;
    r.PV_GrossTotalArea = r.PV_TotalNominalPower = r.PV_StorageCapacity = 0;
    r.strRegEnergieArt.clear();
    r.strRegEnergieArtH.clear();
    r.strRegEnergieArtTW.clear();
    r.strRegEnergieVerwendung.clear();
}

bool HasRow(TMemTable& table, int id)
{
    return table.Locate(Q("ID"), id);
}

}  // namespace

TCalcPipeline::TCalcPipeline(TProjektDokument& doc, ICalcSteps& steps, ICalcFenster* fenster)
    : m_doc(doc), m_steps(steps), m_fenster(fenster)
{
    // The kernel's balance lets the window's events through as the steps do.
    k18599::SetPauseHook(&LetEventsThrough);
}

TCalcPipeline::TCalcPipeline(TProjektDokument& doc, std::unique_ptr<ICalcSteps> steps, ICalcFenster* fenster)
    : TCalcPipeline(doc, *steps, fenster)
{
    m_ownSteps = std::move(steps);
}

bool TCalcPipeline::IsActive(int aVar) const
{
    return aVar == m_doc.AktiveVariante;
}

QString TCalcPipeline::VarName(int aVar) const
{
    const int index = VIndexOf(m_doc, aVar);
    return m_doc.VariantenListe.value(index);
}

void TCalcPipeline::CalcVariants(const QList<int>& variants, TCalcMode mode, bool bCalcBauteile,
                                 TCalcLCAMode lcaMode)
{
    if (variants.size() <= 1) {
        for (const int aVar : variants)
            CalcProjekt_Navigator(aVar, mode, bCalcBauteile, lcaMode);
        return;
    }
    IProgress& progress = m_progress ? *m_progress : Progress();
    struct TFinish {
        IProgress& p;
        ~TFinish() { p.Finish(); }
    } finish{progress};
    progress.Start(Q("Berechnung"), int(variants.size()));
    int position = 0;
    for (const int aVar : variants) {
        QString name;
        try {
            name = VarName(aVar);
        } catch (const std::exception&) {
            name = QString::number(aVar);
        }
        progress.SetText(name);
        progress.SetPosition(position++);
        CalcProjekt_Navigator(aVar, mode, bCalcBauteile, lcaMode);
    }
    progress.SetPosition(position);
}

void TCalcPipeline::CalcProjekt_Navigator(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode)
{
    if (m_doc.NoCalcFlag || mode == calcNone)
        return;
    // Only the reference's run nests; a post inside a run starts none.
    if (m_depth > 0 && !m_nestedAllowed)
        return;
    m_nestedAllowed = false;
    ++m_depth;
    struct TDepth {
        int& depth;
        ~TDepth() { --depth; }
    } depth{m_depth};
    Run(aVar, mode, bCalcBauteile, lcaMode);
}

void TCalcPipeline::Run(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode)
{
    m_doc.CalcRunning = true;
    // Every exit from here on ends the run, also the silent abort of a refused post.
    struct TRunEnd {
        TCalcPipeline& p;
        ~TRunEnd()
        {
            p.m_doc.ChangedIDs.clear();
            p.m_doc.CalcRunning = false;
            p.m_doc.EnableTableControls();
            if (p.m_fenster)
                p.m_fenster->SetHourglass(false);
        }
    } end{*this};
    bool nestedReported = false;
    try {
        if (m_fenster)
            m_fenster->ProcessEvents();
        // Within the steps the window repaints; the user's input and the timers wait for the
        // next run or the end of this one.
        std::optional<TEventTurns> turns;
        if (ICalcFenster* fenster = m_fenster)
            turns.emplace([fenster] { fenster->ProcessEventsWithoutInput(); });
        m_doc.PostAllTables();
        if (!Settings().SwitchDebug() && IsActive(aVar) && m_fenster)
            m_fenster->ClearMessages();
        // The values window lists what this run asks for and does not find.
        if (IsActive(aVar))
            ClearFehlendeSchluessel();
        if (m_doc.bHasPreviousCalcError) {
            mode = calcAll;
            lcaMode = calcLCAAll;
            bCalcBauteile = true;
        }
        m_doc.bHasPreviousCalcError = false;

        TVariantCarriers& carriers = m_doc.VariantCarriers.at(std::size_t(aVar));
        carriers.fp[10] = float(Energietraeger()[10].fp_Netz);
        if (m_fenster)
            m_fenster->SetHourglass(true);
        VariantRow(m_doc, aVar);

        m_doc.OekoDaten.at(std::size_t(aVar)).RefV = 0;
        m_doc.DisableTableControls();
        if (ScopedMode(mode) && !ScopeExact(aVar, mode))
            mode = calcAll;
        if (aVar >= 1)
            Reference(aVar, mode, lcaMode, nestedReported);
        if (m_doc.VarIsDirty.at(std::size_t(aVar)))
            DirtySteps(aVar, mode, bCalcBauteile, lcaMode);
        else if (IsActive(aVar) && m_fenster)
            m_fenster->UpdateLiveResultHints(aVar);
    } catch (const EAbort&) {
        // The refused post has shown its message; the variant stays as it was.
    } catch (const std::exception& e) {
        if (IsActive(aVar))
            ResetLive();
        if (m_fenster)
            m_fenster->SetHourglass(false);
        if (!nestedReported)
            MOut(MitEigenenWerten(QString::fromUtf8(e.what())), moError);
        m_doc.bHasPreviousCalcError = true;
        if (m_doc.OnCalcExceptionRaise)
            throw;
    }
}

void TCalcPipeline::Reference(int aVar, TCalcMode mode, TCalcLCAMode lcaMode, bool& nestedReported)
{
    TMemTable& v = m_doc.PTabellen->VariantenLookup;
    const QString refName = v.FieldByName(Q("VReferenz")).AsString();
    int ref = 0;
    bool resolved = false;
    if (!refName.isEmpty()) {
        try {
            ref = VNrOf(m_doc, refName);
            resolved = ref >= 0 && ref < VariantCount;
        } catch (const std::exception&) {
            ref = 0;
        }
        if (!resolved)
            ref = 0;
    }
    m_doc.OekoDaten.at(std::size_t(aVar)).RefV = ref;
    if (ref >= 1 && !VIsActive(m_doc, refName))
        MOut(Q("Variante \"") + VarName(aVar) + Q("\": Die angegebene Referenzvariante \"") + refName +
                 Q("\" ist ausgeschaltet!"),
             moWarning);
    if (resolved && ref != aVar && !m_doc.NoRefCalcFlag && m_doc.VarIsDirty.at(std::size_t(ref))) {
        // The reference runs in its own building: a full run for the scoped modes, with no changed
        // rows of its own. This variant's rows and dirty flag come back however it ends; while it
        // runs the flag is false, so a chain of references back to this variant ends there.
        struct TRestore {
            TCalcPipeline& p;
            int aVar;
            bool dirty;
            QList<int> ids;
            ~TRestore()
            {
                p.m_doc.VarIsDirty.at(std::size_t(aVar)) = dirty;
                p.m_doc.ChangedIDs = ids;
                p.m_doc.CalcRunning = true;
                if (p.m_fenster)
                    p.m_fenster->SetHourglass(true);
            }
        } restore{*this, aVar, m_doc.VarIsDirty.at(std::size_t(aVar)), m_doc.ChangedIDs};
        m_doc.VarIsDirty.at(std::size_t(aVar)) = false;
        m_doc.ChangedIDs.clear();
        m_nestedAllowed = true;
        try {
            CalcProjekt_Navigator(ref, ScopedMode(mode) ? calcAll : mode, false, lcaMode);
        } catch (...) {
            // The reference's run has reported its failure.
            nestedReported = true;
            throw;
        }
    }
    VariantRow(m_doc, aVar);
}

bool TCalcPipeline::ScopeExact(int aVar, TCalcMode mode) const
{
    if (!m_steps.HasKernelBuilding(aVar) || !m_vorKernel.at(std::size_t(aVar)).reached)
        return false;
    // The kernel keeps the object of a deleted row, so a row that is gone needs a full run.
    TPrjTables2* set = m_doc.PrjTabellen.at(std::size_t(aVar)).get();
    if (!set)
        return false;
    for (const int id : m_doc.ChangedIDs) {
        bool present = true;
        switch (mode) {
        case calcElementChange: present = HasRow(set->CalcFlaechenTabelle, id); break;
        case calcFenestrationChange:
            present = HasRow(set->CalcFensterTabelle, id) || HasRow(set->CalcFlaechenTabelle, id);
            break;
        case calcWBChange: present = HasRow(set->CalcWBrueckenTabelle, id); break;
        case calcAufbauInsert:
        case calcAufbauChange: present = HasRow(set->CalcAufbauTabelle, id); break;
        case calcFAufbauInsert:
        case calcFAufbauChange: present = HasRow(set->CalcFAufbauTabelle, id); break;
        default: break;  // the systems step empties its side on every run
        }
        if (!present)
            return false;
    }
    return true;
}

void TCalcPipeline::DirtySteps(int aVar, TCalcMode mode, bool bCalcBauteile, TCalcLCAMode lcaMode)
{
    const auto i = std::size_t(aVar);
    MOut(Q("Berechnung: ") + VarName(aVar), moPlain);
    LogElapsed(QString());
    // The variant's dirty flag follows the kernel errors of the steps this run takes: an earlier
    // run's error must not keep a scope that runs no kernel step dirty.
    m_steps.ClearKernelError();
    PruefeWertebereiche(m_doc, aVar);
    if (bCalcBauteile) {
        m_steps.CalcBauteile(aVar);
        LetEventsThrough();
    }
    if (FullScope(mode)) {
        m_vorKernel[i].reached = false;
        m_steps.CalcPreparation(aVar);
        LetEventsThrough();
    }
    if (IsElementMode(m_doc.Modus)) {
        m_doc.VarIsDirty[i] = false;
        if (IsActive(aVar) && m_fenster)
            m_fenster->UpdateLiveResultHints(aVar);
        return;
    }
    if (FullScope(mode)) {
        m_steps.CalcZones(aVar);
        LetEventsThrough();
    }
    if (IsEnergyDemandMode(m_doc.Modus, m_doc.Optionen.EAWBedarf)) {
        if (FullScope(mode)) {
            m_steps.CalcBuilding(aVar);
            LetEventsThrough();
            m_steps.CalcProjekt_Energie(aVar);
            LetEventsThrough();
            // What the scoped runs start from: the record and the systems' investments as they
            // go into the kernel step.
            m_vorKernel[i].record = m_doc.PResultsData[i];
            m_vorKernel[i].oeko = m_doc.OekoDaten[i];
            m_vorKernel[i].reached = true;
            m_steps.CalcProjekt_Kernel(aVar);
            LetEventsThrough();
        }
        if (mode == calcOeko)
            EconomicsOnly(aVar);
        else if (mode >= calcAll && mode <= calcOeko)
            m_steps.CalcOekonomie(aVar);
        LetEventsThrough();
        ScopedRows(aVar, mode);
        if (m_doc.Optionen.QNG_LCA && mode != calcOeko)
            LCASteps(aVar, lcaMode);
    } else {
        TMemTable& p = m_doc.PTabellen->ProjektTabelle;
        if (m_doc.PrjMode == prjWG && p.FieldByName(Q("Baujahr")).AsInteger() < 1978)
            MOut(QString::fromUtf8("Für Wohngebäude mit Bauantrag vor 1. November 1977 darf u. U. kein "
                                   "Verbrauchsausweis ausgestellt werden, bitte GEG §80 (3) prüfen!"),
                 moHint);
        TPCommonDaten& r = m_doc.PResultsData[i];
        r.strRegEnergieArt = p.FieldByName(Q("EAWErneuerbareEnergie")).AsString();
        r.strRegEnergieVerwendung = p.FieldByName(Q("EAWErneuerbareVerwendung")).AsString();
        r.bPassiveCooling = m_doc.PTabellen->ProjektTabelle2.FieldByName(Q("bPassiveCooling")).AsBoolean();
        if (m_doc.Modus == modeExistingBuilding)
            MOut(Q("Berechnungsmodus Verbrauchsausweis; es wird kein Energiebedarf berechnet."), moHint);
    }
    if (!m_steps.KernelErrorFlag() && !m_doc.bHasPreviousCalcError)
        m_doc.VarIsDirty[i] = false;
    if (IsActive(aVar) && m_fenster)
        m_fenster->UpdateLiveResultHints(aVar);
}

void TCalcPipeline::EconomicsOnly(int aVar)
{
    // The results stage adds the entries' investments to the record: it must start from the
    // record as it goes into the kernel step, or every run of the economics alone adds them again.
    const auto i = std::size_t(aVar);
    TOekoDaten& o = m_doc.OekoDaten[i];
    const TOekoDaten last = o;
    const TOekoDaten& before = m_vorKernel[i].oeko;
    o = TOekoDaten{};
    o.RefV = last.RefV;
    m_steps.CalcWirtschaftlichkeit(aVar);
    const float bisher = before.fReinvest, jetzt = o.fReinvest;
    const float f = m_vorKernel[i].reached && bisher != 0.0f ? jetzt / bisher : 0.0f;
    o.InvestEnergie = before.InvestEnergie * f;
    o.InvestTechnik = before.InvestTechnik * f;
    o.InvestGesamt = before.InvestGesamt * f;
    // What the carrier read-back of the last kernel run left.
    o.ETRUsed = last.ETRUsed, o.ETRHeizungUsed = last.ETRHeizungUsed, o.ETRLueftungUsed = last.ETRLueftungUsed;
    o.ETRWWUsed = last.ETRWWUsed, o.ETRHilfsUsed = last.ETRHilfsUsed, o.ETRKaelteUsed = last.ETRKaelteUsed;
    o.ETREndenergie = last.ETREndenergie, o.ETRHeizung = last.ETRHeizung, o.ETRWW = last.ETRWW;
    o.ETRHilfsenergie = last.ETRHilfsenergie;
    o.ETRHilfsHeizung = last.ETRHilfsHeizung, o.ETRHilfsWW = last.ETRHilfsWW;
    o.ETRHilfsLueftung = last.ETRHilfsLueftung, o.ETRHilfsKaelte = last.ETRHilfsKaelte;
    o.ETRBeleuchtung = last.ETRBeleuchtung, o.ETRLueftung = last.ETRLueftung, o.ETRKaelte = last.ETRKaelte;
    o.ETRCO2Faktor = last.ETRCO2Faktor, o.ETRfp = last.ETRfp;
    m_steps.CalcOekonomie(aVar);
}

void TCalcPipeline::KernelAndEconomics(int aVar)
{
    LetEventsThrough();
    m_steps.CalcProjekt_Kernel(aVar);
    LetEventsThrough();
    m_steps.CalcOekonomie(aVar);
}

void TCalcPipeline::ScopedRows(int aVar, TCalcMode mode)
{
    const QList<int> ids = m_doc.ChangedIDs;
    auto each = [&](void (ICalcSteps::*step)(int, int)) {
        for (const int id : ids) {
            (m_steps.*step)(aVar, id);
            LetEventsThrough();
        }
    };
    // The rows of a table whose build-up is among the changed ones.
    auto byBuildUp = [&](TMemTable& table, void (ICalcSteps::*step)(int, int)) {
        std::vector<int> rows;
        for (table.First(); !table.Eof(); table.Next())
            if (ids.contains(int(table.FieldByName(Q("AufbauID")).AsInteger())))
                rows.push_back(int(table.FieldByName(Q("ID")).AsInteger()));
        for (const int id : rows) {
            (m_steps.*step)(aVar, id);
            LetEventsThrough();
        }
    };
    TPrjTables2* set = m_doc.PrjTabellen.at(std::size_t(aVar)).get();
    switch (mode) {
    case calcElementChange:
        ResetVarErgebnisse(aVar, mode);
        each(&ICalcSteps::CalcProjekt_BTFlaechen);
        m_steps.CalcProjekt_Beleuchtung(aVar);
        KernelAndEconomics(aVar);
        break;
    case calcFenestrationChange:
        ResetVarErgebnisse(aVar, mode);
        each(&ICalcSteps::CalcProjekt_Fenster);
        m_steps.CalcProjekt_Wintergarten(aVar);
        each(&ICalcSteps::CalcProjekt_BTFlaechen);
        m_steps.CalcProjekt_Beleuchtung(aVar);
        KernelAndEconomics(aVar);
        break;
    case calcWBChange:
        ResetVarErgebnisse(aVar, mode);
        each(&ICalcSteps::CalcProjekt_WB);
        KernelAndEconomics(aVar);
        break;
    case calcEnergieChange:
        ResetVarErgebnisse(aVar, mode);
        m_steps.CalcProjekt_Energie(aVar);
        KernelAndEconomics(aVar);
        break;
    case calcFAufbauInsert: each(&ICalcSteps::CalcProjekt_FAufbauten); break;
    case calcAufbauInsert: each(&ICalcSteps::CalcProjekt_Aufbauten); break;
    case calcAufbauChange:
        ResetVarErgebnisse(aVar, mode);
        each(&ICalcSteps::CalcProjekt_Aufbauten);
        if (set)
            byBuildUp(set->CalcFlaechenTabelle, &ICalcSteps::CalcProjekt_BTFlaechen);
        KernelAndEconomics(aVar);
        break;
    case calcFAufbauChange:
        ResetVarErgebnisse(aVar, mode);
        each(&ICalcSteps::CalcProjekt_FAufbauten);
        if (set)
            byBuildUp(set->CalcFensterTabelle, &ICalcSteps::CalcProjekt_Fenster);
        m_steps.CalcProjekt_Wintergarten(aVar);
        KernelAndEconomics(aVar);
        break;
    default: break;
    }
}

void TCalcPipeline::LCASteps(int aVar, TCalcLCAMode lcaMode)
{
    m_steps.InitLCADaten(aVar);
    switch (lcaMode) {
    case calcLCAAll:
        m_steps.CalcLCAConstructions(aVar);
        LetEventsThrough();
        m_steps.CalcLCAFenestrations(aVar);
        LetEventsThrough();
        m_steps.CalcLCAPositions(aVar);
        break;
    case calcLCAConstructions: m_steps.CalcLCAConstructions(aVar); break;
    case calcLCAFenestrations:
        m_steps.CalcLCAConstructions(aVar);
        m_steps.CalcLCAFenestrations(aVar);
        break;
    case calcLCAPositions: m_steps.CalcLCAPositions(aVar); break;
    default: break;
    }
    LetEventsThrough();
    m_steps.CalcLCAEnergy(aVar);
    LetEventsThrough();
    m_steps.CalcLCAResults(aVar);
}

void TCalcPipeline::ResetVarErgebnisse(int aVar, TCalcMode mode)
{
    const auto i = std::size_t(aVar);
    TPCommonDaten& r = m_doc.PResultsData.at(i);
    const TLCADaten lca = r.LCADaten;
    r = TPCommonDaten{};
    r.LCADaten = lca;
    ClearOrder(m_doc, aVar);
    const int refV = m_doc.OekoDaten[i].RefV;
    m_doc.OekoDaten[i] = TOekoDaten{};
    m_steps.CalcWirtschaftlichkeit(aVar);

    // A scoped run writes only what its rows change: the fields the preparation, the zones, the
    // envelope and (but for a systems change) the systems wrote come back as the last full run
    // left them, the envelope's sums are written again, and the reference stays.
    const TVorKernel& before = m_vorKernel[i];
    if (!before.reached)
        return;
    r = before.record;
    r.LCADaten = lca;
    TOekoDaten& oeko = m_doc.OekoDaten[i];
    oeko.RefV = refV;
    if (mode == calcEnergieChange) {
        ZeroSystemsFields(r);
    } else {
        oeko.InvestEnergie = before.oeko.InvestEnergie;
        oeko.InvestTechnik = before.oeko.InvestTechnik;
        oeko.InvestGesamt = before.oeko.InvestGesamt;
    }
    m_steps.WriteEnvelopeShares(aVar);
}

void TCalcPipeline::ResetLive()
{
    if (!m_fenster)
        return;
    m_fenster->ClearToolEdt();
    for (int k = 0; k < liAnzahl; ++k)
        m_fenster->SetLiveIndikator(TLiveIndikator(k), 0);
    m_fenster->SetPrefixZulQp(Q("zul."));
}

void ClearOrder(TProjektDokument& doc, int aVar)
{
    doc.VerlustRang.at(std::size_t(aVar)) = TVerlustRang{};
    if (aVar == 0) {
        doc.maxBT.fill(QString());
        doc.zugID.fill(0);
    }
}

void CheckPointTable(TMemTable& table, TChangeLog* log)
{
    const TBookmark bookmark = table.GetBookmark();
    if (log)
        log->CheckPoint();
    if (table.BookmarkValid(bookmark))
        table.GotoBookmark(bookmark);
}

void SetBit(std::uint16_t& word, int bit)
{
    if (bit >= 0 && bit < 16)
        word = std::uint16_t(word | (1u << bit));
}
