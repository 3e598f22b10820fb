/*
 * Decides which kernel calculations a variant's proof needs, gathers the law inputs for them and
 * runs them. Gesetzesplan turns the situation into a list of calls or an error text, without
 * touching the project or the kernel. GesetzesDaten copies the fields from the tables and the
 * result record, and GesetzesEingabe combines them with the plan's branch into the kernel's input.
 * RunGesetzesplan then sends the calls one after another to an IGesetzesRechner, which works on
 * the same building throughout. The plan carries errors as text, so its caller has to look at
 * them.
 */
#include "calc/Gesetzesrechnung.h"

#include "calc/KernelLink.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "model/Optionen.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/os/Errors.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace rechenfelder;

namespace {

const char* const DIN2018 = "DIN V 18599:2018-09";

// The wrapper as the calculator the call needs; a call the wrapper does not offer is a fault of
// the caller.
template <typename T>
T* As(k18599::KernelWrapper* w, const QString& name)
{
    // Call has already turned away a null wrapper, so a failed cast here means that the plan
    // paired a calculation with the wrong calculator.
    T* t = dynamic_cast<T*>(w);
    if (!t)
        EInternException::Throw(U("Interner Fehler! Der Rechenkern für ") + name + U(" bietet diese Berechnung nicht."));
    return t;
}

// Puts the ground calculation directly before the main one on the same calculator. A free run with
// both editions therefore gets four calls: Ground and 2025, then Ground and 2018.
void AddCalculation(TGesetzesPlan& p, TRechner r, TRechnung calc)
{
    p.Aufrufe.push_back({r, TRechnung::Ground, false});
    p.Aufrufe.push_back({r, calc, false});
}

QString NotPossibleText(const TGesetzesLage& lage)
{
    return U("Eine Berechnung nach ") + lage.LawVersionShort + U(" ist in diesem Berechnungsmodus nicht möglich.");
}

// Names the law the project is set to: a GModG project must not be told about the GEG 2024.
QString BEG24Text(int gegMode)
{
    // Without texts for the law version, the message falls back to GEG 2024.
    const auto texts = LawTextsOf(gegMode);
    return U("Eine Berechnung nach BEG in Verbindung mit ") + (texts ? texts->strLawVersion : U("GEG 2024")) +
           U(" ist noch nicht möglich, da die Regeln dazu noch nicht veröffentlicht wurden. Bitte verwenden Sie das "
             "GEG 2023.");
}

// Fills the plan for modeGEG and, in the else branch, the funding mode. Each error exit comes
// before the first AddCalculation, so a plan with Fehler set has no calls, no DIN version and
// StoreReference still false.
void LawProof(const TGesetzesLage& lage, TGesetzesPlan& p)
{
    // False only when a building that is not public is altered. With GEGMode 4, such a building
    // gets GEG23, while a new or a public one gets GEG23AndUseOfRenewables. GEGMode 5 and 6 run
    // GEG24 either way.
    const bool renewables = !(lage.Aenderung && !lage.PublicBuilding);
    const bool extension = lage.NWG && lage.Anbau;
    // Kept in a variable because the extension call further down must go to the same calculator as
    // the main calculation.
    TRechner r = TRechner::GEG24;
    if (lage.Modus == modeGEG) {
        switch (lage.GEGMode) {
        case 3:
            r = TRechner::GEG20;
            AddCalculation(p, r, renewables ? TRechnung::GEG20AndUseOfRenewables : TRechnung::GEG20);
            break;
        case 4:
            r = TRechner::GEG23;
            AddCalculation(p, r, renewables ? TRechnung::GEG23AndUseOfRenewables : TRechnung::GEG23);
            break;
        case 5:
        case 6:
            AddCalculation(p, r, TRechnung::GEG24);
            break;
        default:
            // A law version no calculator handles would leave the building uncalculated.
            p.Fehler = NotPossibleText(lage);
            return;
        }
        // Appended after the main calculation, so an extension makes the order Ground, main
        // calculation, Extension.
        if (extension)
            p.Aufrufe.push_back({r, TRechnung::Extension, false});
    } else {
        switch (lage.GEGMode) {
        case 3:
            r = TRechner::GEG20;
            AddCalculation(p, r, TRechnung::BEG21);
            break;
        case 4:
            r = TRechner::GEG23;
            AddCalculation(p, r, TRechnung::BEG23);
            break;
        case 5:
            p.Fehler = BEG24Text(lage.GEGMode);
            return;
        // Both models stop here, but with different texts: the simplified one is told that the
        // mode does not allow it, the full one that the rules are not yet published.
        case 6:
            p.Fehler = lage.Vereinfacht ? NotPossibleText(lage) : BEG24Text(lage.GEGMode);
            return;
        default:
            p.Fehler = NotPossibleText(lage);
            return;
        }
        if (extension)
            p.Aufrufe.push_back({r, TRechnung::Extension, true});
        // The simplified model gets its error in FehlerNachRechnung instead of Fehler, so the
        // calls stay in the plan and the assignments below still apply.
        if (lage.GEGMode == 4 && lage.QNG_LCA) {
            if (lage.Vereinfacht)
                p.FehlerNachRechnung =
                    U("Berechnungen mit LCA stehen im vereinfachten Einzonenmodell nicht zur Verfügung.");
            else
                p.QNG = true;
        }
    }
    p.StoreReference = true;
    p.DINVersion = QString::fromLatin1(DIN2018);
}

}  // namespace

// Depends on nothing but its argument. A mode without a case gives an empty plan with
// TZweig::Keiner and no error text.
TGesetzesPlan Gesetzesplan(const TGesetzesLage& lage)
{
    TGesetzesPlan p;
    switch (lage.Modus) {
    case modeGEG:
    case modeKfW:
        p.Zweig = lage.Vereinfacht ? TZweig::B : TZweig::A;
        LawProof(lage, p);
        // Reads Fehler, so it has to come after LawProof: a plan that stops with an error has no
        // simplified run to check.
        p.CheckSimplified = lage.Vereinfacht && p.Fehler.isEmpty();
        break;
    case modeFree:
        p.Zweig = TZweig::C;
        if (lage.Free2025) {
            AddCalculation(p, TRechner::Navigator2025, TRechnung::DIN18599Ver2025);
            p.DINVersion = Q("DIN/TS 18599:2025-09");
        }
        // Comes after the 2025 edition on purpose or not, the order matters: with both chosen,
        // 2018 is calculated last and DINVersion names it.
        if (lage.Free2018) {
            AddCalculation(p, TRechner::Navigator2018, TRechnung::DIN18599Ver2018);
            p.DINVersion = QString::fromLatin1(DIN2018);
        }
        if (p.Aufrufe.empty())
            p.Fehler = U("Es wurde keine Ausgabe der DIN V 18599 für die Berechnung gewählt.");
        break;
    case modeExistingBuilding:
        // The existing-building proof is the GEG 2024 calculation whatever law version is set.
        p.Zweig = TZweig::D;
        AddCalculation(p, TRechner::GEG24, TRechnung::GEG24);
        p.StoreReference = true;
        p.CheckSimplified = lage.Vereinfacht;
        p.DINVersion = QString::fromLatin1(DIN2018);
        break;
    default:
        break;
    }
    return p;
}

// Takes a snapshot: later changes to the tables or the result record do not reach the returned
// data. The three flags from the record are taken as they stand at the time of the call.
TGesetzesDaten GesetzesDaten(TProjektDokument& doc, int aVar)
{
    TGesetzesDaten d;
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    d.PublicBuilding = B(p, Q("PublicBuilding"));
    d.DistrictHeatingWithCoal = B(p, Q("bDistrictHeatingWithCoal"));
    d.EG_DistrictHeatingProjekt = F(p, Q("EG_DistrictHeating"));
    d.NutzungSimple = I(p, Q("NutzungSimple"));
    d.AService = F(p, Q("AService"));
    d.Sitzplaetze = I(p, Q("Sitzplaetze"));
    d.Beschaeftigte = I(p, Q("Beschaeftigte"));
    d.TurnhalleNutzer = I(p, Q("TurnhalleNutzer"));
    const TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
    d.OldWaterHeating = B(p2, Q("bGEG24OldWaterHeating"));
    d.OldElectricHeating = B(p2, Q("bGEG24OldElectricHeating"));
    d.OwnerUsed = B(p2, Q("bGEG24OwnerUsed"));
    d.HallHeating = B(p2, Q("bGEG24HallHeating"));
    d.SolarKeymark = B(p2, Q("bGEG24SolarKeymark"));
    d.Biomass = B(p2, Q("bGEG24Biomass"));
    d.DistrictHeating = B(p2, Q("bGEG24DistrictHeating"));
    d.HybridHeatPump = B(p2, Q("bGEG24HybridHeatPump"));
    d.HybridSolarThermal = B(p2, Q("bGEG24HybridSolarThermal"));
    const TMemTable& v = VariantRow(doc, aVar);
    d.UseOwnBiogas = B(v, Q("UseOwnBiogas"));
    d.hg = F(v, Q("hg"));
    d.LK = F(v, Q("LK"));
    d.Bk = F(v, Q("Bk"));
    d.NG = I(v, Q("NG"));
    d.EG_DistrictHeatingVariante = F(v, Q("EG_DistrictHeating"));
    const TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    d.BioGasLiquidUsed = r.bBioGasLiquidUsed;
    d.DistrictHeatingUsed = r.bDistricHeatingUsed;
    d.b65EERequired = r.b65EERequired;
    return d;
}

// Fills the input in layers and leaves early where a branch needs no more. Keiner and C get the
// defaults, the simplified D stops before the options, the full D after the heating options, and A
// and B run to the end.
k18599::LawInput GesetzesEingabe(TZweig zweig, const TGesetzesLage& lage, const TGesetzesDaten& d, bool* hint65)
{
    k18599::LawInput in;
    // Cleared first, so that the early returns also leave the caller a defined value.
    if (hint65)
        *hint65 = false;
    if (zweig == TZweig::Keiner || zweig == TZweig::C)
        return in;
    // Branch B is simplified by definition, while D covers both models and has to ask the
    // situation.
    const bool simplified = zweig == TZweig::B || (zweig == TZweig::D && lage.Vereinfacht);
    // An existing building counts as modernisation even when Aenderung is not set.
    in.Modernisation = zweig == TZweig::D || lage.Aenderung;
    in.OwnBiogas = d.UseOwnBiogas;
    in.LiquidBiogas = d.BioGasLiquidUsed;
    in.DistrictHeatingWithCoal = d.DistrictHeatingWithCoal;
    const k18599::DimensionSet dims{float(d.hg), float(d.LK), float(d.Bk), d.NG};
    // The simplified model uses the non-residential slots even when NWG is false. Both slots of
    // the chosen kind get the same dimensions; the other kind keeps its defaults.
    if (simplified || lage.NWG) {
        in.NonResidential1 = dims;
        in.NonResidential2 = dims;
    } else {
        in.Residential1 = dims;
        in.Residential2 = dims;
    }
    in.HeatedStoreys = d.NG;
    if (simplified) {
        in.SimplifiedOneZone = true;
        in.SimplifiedUsage = d.NutzungSimple;
        in.SimplifiedSecondFlag = true;
        in.CooledServiceArea = float(d.AService);
        // The number of persons comes from a different field for each use: with NutzungSimple 6
        // and 40 Beschaeftigte it becomes 40. Other uses keep the default.
        switch (d.NutzungSimple) {
        case 2: in.HotWaterPersons = d.Sitzplaetze; break;
        case 6: in.HotWaterPersons = d.Beschaeftigte; break;
        case 7: in.HotWaterPersons = d.TurnhalleNutzer; break;
        default: break;
        }
    }
    if (zweig == TZweig::A || (zweig == TZweig::B && lage.Modus != modeKfW))
        in.ExtensionFlags = {lage.Anbau, lage.Anbau, lage.Anbau};
    if (zweig == TZweig::D && simplified)
        return in;

    k18599::LawOptions& o = in.Options;
    o.Fixed1 = o.Fixed2 = o.Fixed3 = true;
    o.OldWaterHeating = d.OldWaterHeating;
    o.OldElectricHeating = d.OldElectricHeating;
    o.HallHeating = d.OwnerUsed || d.HallHeating;
    o.SolarKeymark = o.Biomass = o.DistrictHeating = o.HybridHeatPump = o.HybridSolarThermal = true;
    // The project's own entries count only for GEGMode 5, and outside branch B only if the record
    // requires the 65 % rule. Otherwise all five stay true: with GEGMode 6, a Biomass entry of
    // false has no effect.
    const bool ownFields = lage.GEGMode == 5 && (zweig == TZweig::B || d.b65EERequired);
    if (ownFields) {
        o.SolarKeymark = d.SolarKeymark;
        o.Biomass = d.Biomass;
        o.DistrictHeating = d.DistrictHeating;
        o.HybridHeatPump = d.HybridHeatPump;
        o.HybridSolarThermal = d.HybridSolarThermal;
    }
    if (zweig == TZweig::D)
        return in;
    o.PublicNew = false;
    o.PublicModernised = false;
    // The conditional selects the member to set, so a public building sets exactly one of the two
    // flags and any other building neither.
    if (d.PublicBuilding)
        (lage.Aenderung ? o.PublicModernised : o.PublicNew) = true;
    o.Factor = 1.0f;
    // The project page edits the variant's share, so both models take it from the variant.
    o.RenewableShareDistrictHeating = float(d.EG_DistrictHeatingVariante / 100.0);
    o.FurtherFlag = true;
    // A share of 30 percent stays 0.3 from the division above; only exactly 0 is replaced by 0.65.
    // The hint is raised only if district heating is really used, as the replaced value needs no
    // message otherwise.
    if (lage.Modus == modeKfW && lage.GEGMode >= 4 && lage.GEGMode <= 6 && d.EG_DistrictHeatingVariante == 0) {
        o.RenewableShareDistrictHeating = 0.65f;
        if (hint65)
            *hint65 = d.DistrictHeatingUsed;
    }
    return in;
}

std::shared_ptr<k18599::DIN18599Building> TKernelGesetzesRechner::Call(const TRechenAufruf& call,
                                                                       k18599::DIN18599Building& b)
{
    // Only borrowed: m_kernel keeps the ownership.
    k18599::KernelWrapper* w = nullptr;
    QString name;
    switch (call.Rechner) {
    case TRechner::GEG20: w = m_kernel.m_GEG20.get(); name = Q("GEG 2020"); break;
    case TRechner::GEG23: w = m_kernel.m_GEG23.get(); name = Q("GEG 2023"); break;
    case TRechner::GEG24: w = m_kernel.m_GEG24.get(); name = Q("GEG 2024"); break;
    case TRechner::Navigator2025: w = m_kernel.m_KernelNavigator2025.get(); name = Q("DIN/TS 18599:2025-09"); break;
    case TRechner::Navigator2018: w = m_kernel.m_KernelNavigator2018.get(); name = Q("DIN V 18599:2018-09"); break;
    }
    // Must come before callKernel, which calls Ground and Extension on the pointer without a
    // further check.
    if (!w)
        ECalcException::Throw(U("Der Rechenkern für ") + name +
                              U(" ist nicht geladen, die Berechnung ist nicht möglich."));
    try {
        return callKernel(call, b, w, name);
    } catch (const EKernelException& e) {
        // The comma belongs to the search text, so a longer law name that merely begins the same
        // is not replaced. With name GEG 2024 and LawVersion GModG, "Referenzgebäude nach GEG
        // 2024," becomes "Referenzgebäude nach GModG,".
        const QString rules = U("Referenzgebäude nach ") + name + U(",");
        // Rethrows the original exception unchanged when there is nothing to rename.
        if (LawVersion.isEmpty() || LawVersion == name || !e.Message().contains(rules))
            throw;
        EKernelException::Throw(QString(e.Message()).replace(rules, U("Referenzgebäude nach ") + LawVersion + U(",")));
    }
}

std::shared_ptr<k18599::DIN18599Building> TKernelGesetzesRechner::callKernel(const TRechenAufruf& call,
                                                                             k18599::DIN18599Building& b,
                                                                             k18599::KernelWrapper* w, const QString& name)
{
    // The return type is spelled out because the branches return both nullptr and shared pointers,
    // from which the compiler could not deduce one type.
    return KernelCall([&]() -> std::shared_ptr<k18599::DIN18599Building> {
        switch (call.Rechnung) {
        // Ground and Extension belong to the common wrapper and need no cast; the other
        // calculations need the specific calculator from As.
        case TRechnung::Ground: w->CalculateHeatTransferToGroundDIN13370(b); return nullptr;
        case TRechnung::Extension:
            w->CalculateHeatTransferCoefficientForExtensionOfBuilding(b, call.WithOverrulingForKfW);
            return nullptr;
        case TRechnung::GEG20: return As<k18599::TKernelGEG20>(w, name)->CalculateForGEG20(b);
        case TRechnung::GEG20AndUseOfRenewables:
            return As<k18599::TKernelGEG20>(w, name)->CalculateForGEG20AndUseOfRenewables(b);
        case TRechnung::BEG21: return As<k18599::TKernelGEG20>(w, name)->CalculateForBEG21(b);
        case TRechnung::GEG23: return As<k18599::TKernelGEG23>(w, name)->CalculateForGEG23(b);
        case TRechnung::GEG23AndUseOfRenewables:
            return As<k18599::TKernelGEG23>(w, name)->CalculateForGEG23AndUseOfRenewables(b);
        case TRechnung::BEG23: return As<k18599::TKernelGEG23>(w, name)->CalculateForBEG23(b);
        case TRechnung::GEG24: return As<k18599::TKernelGEG24>(w, name)->CalculateForGEG24(b);
        // The free calculations return a copy of the building, which no plan keeps: they run in
        // place.
        case TRechnung::DIN18599Ver2025:
            As<k18599::TKernelNavigator2025>(w, name)->CalculateInPlace(b, k18599::Procedure::DIN18599Ver2025);
            return nullptr;
        case TRechnung::DIN18599Ver2018:
            As<k18599::TKernelNavigator2018>(w, name)->CalculateInPlace(b, k18599::Procedure::DIN18599Ver2018);
            return nullptr;
        }
        return nullptr;
    });
}

// Does not look at Fehler or FehlerNachRechnung; the caller handles both. An empty plan returns
// nullptr, and an exception from one call skips the remaining ones.
std::shared_ptr<k18599::DIN18599Building> RunGesetzesplan(const TGesetzesPlan& plan, IGesetzesRechner& rechner,
                                                          k18599::DIN18599Building& building)
{
    std::shared_ptr<k18599::DIN18599Building> reference;
    // Only a non-null result replaces the reference. For GEG 2023 with an extension, Ground gives
    // nullptr, the main calculation the reference, and the nullptr of Extension leaves it in
    // place.
    for (const TRechenAufruf& call : plan.Aufrufe)
        if (auto result = rechner.Call(call, building))
            reference = std::move(result);
    return reference;
}
