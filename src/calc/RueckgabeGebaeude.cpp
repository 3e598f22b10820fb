/*
 * Moves the kernel's building results and, in the GEG and KfW modes, those of the reference
 * building into the variant's TPCommonDaten, then checks and averages that record.
 * RueckgabeGebaeude also reads An, Qe, Qpv_GEG and the reg parts from it, so these have to be
 * filled beforehand. PruefeErgebnis ends the run with an exception when a needed quantity is
 * missing. MittleUWerte needs the U·A sums that RueckgabeHuelle gathers and replaces them by
 * means.
 */
#include "calc/RueckgabeGebaeude.h"

#include "calc/EventHandler.h"
#include "calc/KernelSchritt.h"
#include "calc/RueckgabeZonen.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>

#define U(text) QString::fromUtf8(text)

namespace {

// Keeps a zero usable area from dividing by zero in the specific hot-water demand.
constexpr double AreaGuard = 0.00001;

}  // namespace

void RueckgabeGebaeude(TRueckgabe& r)
{
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    k18599::DIN18599Building& b = r.building;
    d.hG = b.GetGeometryData().StoreyHeight();
    d.nG = b.GetGeometryData().NumberOfStoreys();

    k18599::NetEnergyResults& net = b.GetNetEnergyResults();
    d.Qh = net.Heating().Annual();
    d.Qges = float(double(d.Qh) + net.HeatingSecond());
    d.Qereg = float(SumOfMonths(d.Qpv_GEG));
    d.Qenv = float(double(d.H_Procs.reg) + d.DHW_Procs.reg + d.C_Procs.reg);
    // Without a final-energy total the difference is not computed either, not 0.
    const double qa = double(d.Qe) + d.Qenv + d.Qereg - d.Qges;
    // With Qe 8000, Qenv 6000, Qereg 1000 and Qges 12000, Qa is 3000; with Qges 16000 the balance
    // is -1000 and Qa becomes 0.
    d.Qa = float(IsComputed(qa) ? std::max(0.0, qa) : qa);

    k18599::FinalEnergyByUse& fin = b.GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
    k18599::PrimaryEnergyByUse& prim = b.GetPrimaryEnergyResults().GetByUse();
    const bool nwg = r.doc.PrjMode == prjNWG;
    d.Qhp = prim.Heating();
    // A demand of 1500 on an area of 120 gives 12.5; with both at zero the guard makes it 0.
    d.qtw = float(net.DHW() / (double(d.An) + AreaGuard));
    d.Qtwe = fin.DHW();
    d.Qtwhe = aux.DHW();
    d.Qtwp = prim.DHW();
    d.Qce = fin.Cooling();
    d.Qcp = prim.Cooling();
    // The kind of building decides which heating parts count: 1 and 2 here, 1 and 3 for a
    // dwelling, whose Qve, Qvp and lighting fields are not written.
    if (nwg) {
        d.Qhe = float(double(fin.Heating1()) + fin.Heating2());
        d.Qhhe = aux.Heating();
        d.Qve = fin.Ventilation();
        d.Qvhe = aux.Ventilation();
        d.Qvp = prim.Ventilation();
        d.Qc = float(double(net.Cooling(0).Annual()) + net.Cooling(1).Annual() + net.Cooling(2).Annual());
        d.Ql = net.Lighting();
        d.Qle = fin.Lighting();
        d.Qlp = prim.Lighting();
    } else {
        // A dwelling's ventilation auxiliary energy is the third part of the heating's.
        d.Qhe = float(double(fin.Heating1()) + fin.Heating3());
        // The third part is taken out so that it is not counted twice: of 500 with a third part of
        // 180, Qhhe gets 320 and Qvhe 180.
        d.Qhhe = float(double(aux.Heating()) - aux.Heating3());
        d.Qvhe = aux.Heating3();
        d.Qc = net.Cooling(0).Annual();
    }

    d.EmCO = b.GetEmissionResults().CO2();
    k18599::MonthlyValues& outside = b.GetResultsBuilding().GetClimate().OutsideTemperature();
    for (int m = 0; m < 12; ++m) {
        const std::size_t j = std::size_t(m);
        d.Qhm[j] = net.Heating().Month(m);
        d.Qcm[j] = float(double(net.Cooling(0).Month(m)) + net.Cooling(1).Month(m) + net.Cooling(2).Month(m) +
                         net.Cooling(3).Month(m));
        // RueckgabeHuelle weighs its losses with these outside temperatures, so they have to be
        // stored before it runs.
        d.Ta[j] = outside.Month(m);
    }
}

void RueckgabeReferenz(TRueckgabe& r)
{
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    // Without a reference to read, RefEmCO alone is cleared and the other Ref fields keep their
    // contents.
    if ((r.doc.Modus != modeGEG && r.doc.Modus != modeKfW) || !r.reference) {
        d.RefEmCO = 0;
        return;
    }
    k18599::DIN18599Building& ref = *r.reference;
    k18599::NetEnergyResults& net = ref.GetNetEnergyResults();
    k18599::FinalEnergyByUse& fin = ref.GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
    d.RefEmCO = ref.GetEmissionResults().CO2();
    d.Ref_Qh = net.Heating().Annual();
    d.Ref_Qe = ref.GetReferenceFinalEnergy();
    // Takes in three heating parts whatever the kind of building, unlike Qhe.
    d.Ref_Q_h_e = float(double(fin.Heating1()) + fin.Heating2() + fin.Heating3());
    d.Ref_Q_h_he = float(double(aux.Heating1()) + aux.Heating2() + aux.Heating3());
    // The reference's demand is related to the An of the building itself.
    d.Ref_q_tw = float(net.DHW() / (double(d.An) + AreaGuard));
    d.Ref_Q_tw_e = fin.DHW();
    d.Ref_Q_tw_he = aux.DHW();
    double cooling = 0;
    for (int i = 0; i < 4; ++i)
        cooling += net.Cooling(i).Annual();
    d.Ref_Qc = float(cooling);
    d.Ref_Q_c_e = aux.Cooling();
}

void PruefeErgebnis(const TPCommonDaten& d)
{
    // The first failing check throws, so the order decides which message the user gets: general
    // incompleteness comes before a missing area.
    if (d.An < 0.001f || d.Qe < 0.001f || d.Qv < 0.001f)
        ECalcException::Throw(U("Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben."));
    if (d.AHuelle < 0.00001f)
        ECalcException::Throw(U("Die wärmeübertragende Fläche A ist Null! Bitte geben Sie Bauteile und Fenster ein."));
    if (d.Af < 0.00001f)
        ECalcException::Throw(
            U("Die Fensterfläche Aw ist Null! Bitte geben Sie mindestens ein Fenster zu Außenluft ein."));
    if (d.Aw < 0.00001f)
        ECalcException::Throw(
            U("Die Fassadenfläche Aaw ist Null! Bitte geben Sie mindestens ein Bauteil zu Außenluft ein."));
    // Both areas are at least 0.00001 by now, so the sum cannot be zero. Af 4 and Aw 96 give 0.04
    // and the warning shows 4%.
    const double share = double(d.Af) / (double(d.Af) + d.Aw);
    if (share < 0.05)
        MOut(U("Der Fensterflächenanteil in der Außenwand ist ungewöhnlich gering. (%1%)")
                 .arg(QString::number(share * 100.0, 'f', 0)),
             moWarning);
}

void Endpruefungen(TRueckgabe& r)
{
    if (r.doc.Optionen.Anbau || (r.events && r.events->KernelErrorFlag()))
        return;
    PruefeErgebnis(r.doc.PResultsData.at(std::size_t(r.aVar)));
}

// Each mean overwrites its sum, so this may run only once per set of sums: 26 over 20 m² gives
// 1.3, and a second call would give 0.065.
void MittleUWerte(TPCommonDaten& d)
{
    const auto divide = [](float& sum, double area) { sum = float(sum / area); };
    if (d.Af > 0) {
        divide(d.UFenster, d.Af);
        divide(d.U_glas_m, d.Af);
        divide(d.gwert_m, d.Af);
    }
    if (d.ADoor > 0)
        divide(d.UDoor, d.ADoor);
    // This sum holds windows and doors together, hence both areas: 28.6 over 20 m² of windows and
    // 2 m² of doors gives 1.3.
    if (d.Af > 0 || d.ADoor > 0)
        divide(d.U_fenster_m, double(d.Af) + d.ADoor);
    if (d.AWand > 0) {
        divide(d.UWand, d.AWand);
        divide(d.U_wand_m, d.AWand);
    }
    if (d.ADach > 0) {
        divide(d.UDach, d.ADach);
        divide(d.U_dach_m, d.ADach);
    }
    if (d.ABoden > 0) {
        divide(d.UBoden, d.ABoden);
        divide(d.U_boden_m, d.ABoden);
    }
}

void Mittelwerte(TRueckgabe& r)
{
    MittleUWerte(r.doc.PResultsData.at(std::size_t(r.aVar)));
}
