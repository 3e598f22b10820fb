#include "calc/GEGErgebnisse.h"

#include "kernel/Objects.h"
#include "model/LiveKernelwerte.h"
#include "model/ProjektDokument.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <stdexcept>

#define U(text) QString::fromUtf8(text)

namespace {

// Values that are 0 in all but name: a quotient by them stays 0.
constexpr double Klein = 0.0001;

float Quotient(double a, double b)
{
    return b < Klein ? 0.0f : float(a / b);
}

// The reference building's primary-energy total; a missing reference building is a failed read.
float RefPrimaerenergie(k18599::DIN18599Building* RB)
{
    if (!RB)
        throw std::runtime_error("Das Referenzgebäude der Variante fehlt.");
    return RB->GetPrimaryEnergyResults().Total();
}

// The credit of renewable electricity, both branches from the part of theirs.
void ErneuerbarerStrom(TProjektDokument& doc, TPCommonDaten& R, k18599::DIN18599Building& B,
                       const k18599::GEGSubResults& part, const TGEGMeldung& messages)
{
    const k18599::GEGRenewableElectricity& e = part.GetRenewableElectricity();
    R.bRegEnergyMonthly = e.MonthlyBalance() || doc.Modus == modeKfW;
    R.BRegEnergyIsExceedingMinimumRequirements = e.ExceedsMinimumRequirements();
    R.bRegEnergyStorageIsConsidered = e.StorageConsidered();
    R.Qp_pv = R.bRegEnergyMonthly
                  ? float(B.GetEnergyResults().GetProducedTotal().Photovoltaic().Annual() * GEGPrimaerfaktorStrom)
                  : e.CreditedPrimaryEnergy();
    if (R.Qp_pv > 0.00001f && !R.bRegEnergyMonthly && !R.BRegEnergyIsExceedingMinimumRequirements)
        messages(U("Die eingetragene PV-Anlage erreicht nicht die notwendige Nennleistung zur Anrechnung des "
                   "zusätzlichen Bonus, erforderlich wären ") +
                     FormatFloat(e.RequiredRatedOutput(), 2) + U(" kWh."),
                 moHint);
    if (B.GetRenewables().HasElectricityStorage() && R.Qp_pv > 0.00001f && !R.bRegEnergyMonthly &&
        !R.bRegEnergyStorageIsConsidered)
        messages(U("Der eingetragene Stromspeicher ist für die Anrechnung nach GEG zu klein, erforderlich wären ") +
                     FormatFloat(e.RequiredStorageCapacity(), 2) + U(" kWh."),
                 moHint);
}

// The later law versions ask 0,55 of the reference building's primary energy instead of 0,75.
float RefQpFaktor(const TOptions& o)
{
    return o.GEGMode == 4 || o.GEGMode == 5 || o.GEGMode == 6 ? 0.55f : 0.75f;
}

void Wohngebaeude(TProjektDokument& doc, int aVar, TPCommonDaten& R, k18599::DIN18599Building& B,
                  k18599::DIN18599Building* RB, const TGEGMeldung& messages)
{
    const TOptions& o = doc.Optionen;
    k18599::GeometryResults& g = B.GetGeometryResults();
    R.VolNet = g.ResidentialNetVolume();
    R.Awohn = g.ResidentialLivingArea();
    R.A_NGF = g.ReferenceFloorArea();
    R.A_NGF_Building = g.NetFloorArea();
    R.BRI_Building = g.GrossVolume();

    const k18599::GEGSubResults& part = B.GetResultsGEG().GetResidential();
    // The law's A_N of the zone records; the kernel's part holds the net floor area.
    const float an = WohnAN(doc, aVar);
    R.An = an > 0 ? an : part.ReferenceArea();
    R.VolBrut = part.GrossVolume();
    R.AHuelle = part.EnvelopeArea();
    R.Qp = part.PrimaryEnergy();
    R.Qe = part.FinalEnergy().Annual();
    R.Ht = part.HTBuilding() * R.AHuelle;
    R.RefHt = part.ReferenceHT() * B.GetResultsBuilding().EnvelopeArea();

    const float f = R.fFactorDirectElectricalHeating;
    R.zulHt = (part.AllowedHT() + 0.00001f) * f;
    R.zulHtNeubau = (part.ReferenceHT() + 0.00001f) * f;
    R.Ref_Qp_Faktor = RefQpFaktor(o);
    if (!o.Aenderung && !o.Anbau)
        R.zulHt = (part.ReferenceHT() + 0.00001f) * f;
    R.zulQp = part.ReferenceArea() > 0 ? part.AllowedPrimaryEnergy() : 0.0f;
    if (o.Anbau) {
        R.zulHt = 1.2f * part.ReferenceHT() + 0.00001f;
        R.zulQp = 0;
        messages(U("Für einen Anbau/Erweiterung nach GEG wird ein Nachweis von Ht'' geführt, Qp ist nicht relevant. "
                   "(GEG §51)"),
                 moHint);
    }
    ErneuerbarerStrom(doc, R, B, part, messages);
    R.Qh_p_g = B.GetPrimaryEnergyResults().GetByUse().Heating() - B.Results().HeatingPrimaryEnergyAirHandling;
    R.Qtw_p_g = B.GetPrimaryEnergyResults().GetByUse().DHW();
    if (R.An > 0.00001f)
        R.zulQA = R.zulQp / R.An;
    if (R.VolBrut > 0.00001f)
        R.zulQV = R.zulQp / R.VolBrut;

    if (B.GetEnEVRelatedInput().GetLawData().Input.Modernisation) {
        R.zulQAAltbau = R.zulQA;
        R.zulQANeubau = doc.Modus == modeKfW ? R.zulQA / 1.4f : R.Ref_Qp_Faktor * R.zulQA / 1.4f;
        if (f > 0.999f)
            R.zulHtNeubau = std::min(R.zulHt / 1.4f, part.ReferenceHT() + 0.00001f);
    } else if (doc.Modus == modeKfW) {
        R.zulQAAltbau = R.zulQA * 1.4f;
        R.zulQANeubau = R.zulQA;
        R.zulHtNeubau = R.zulHt;
        R.zulQp = R.zulQp * R.Ref_Qp_Faktor;
        if (R.An > 0.00001f)
            R.zulQA = R.zulQp / R.An;
        R.zulQV = Quotient(R.zulQp, R.VolBrut);
    } else {
        R.zulQAAltbau = R.zulQA / R.Ref_Qp_Faktor * 1.4f;
        R.zulQANeubau = R.zulQA;
        R.zulHtNeubau = R.zulHt;
    }
    try {
        R.Ref_Qp = RefPrimaerenergie(RB);
    } catch (const std::exception&) {
        R.Ref_Qp = 0;
    }
}

void Nichtwohngebaeude(TProjektDokument& doc, TPCommonDaten& R, k18599::DIN18599Building& B,
                       k18599::DIN18599Building* RB, const TGEGMeldung& messages)
{
    const TOptions& o = doc.Optionen;
    k18599::GeometryResults& g = B.GetGeometryResults();
    double netto = 0;
    for (const auto& zone : B.GetZones())
        if (zone->Conditioned())
            netto += zone->GetGeometry().NetVolume();
    R.VolNet = float(netto);
    R.zulHt = R.zulHtNeubau = R.zulQA = R.zulQV = R.zulQp = 0;

    const k18599::GEGSubResults& part = B.GetResultsGEG().GetNonResidential();
    R.An = R.A_NGF = part.ReferenceArea();
    R.A_NGF_Building = g.NetFloorArea();
    R.VolBrut = part.GrossVolume();
    R.AHuelle = part.EnvelopeArea();
    R.Qp = part.PrimaryEnergy();
    R.Qe = part.FinalEnergy().Annual();
    const float huelle = B.GetResultsBuilding().EnvelopeArea();
    R.Ht = part.HTBuilding() * huelle;
    R.RefHt = part.ReferenceHT() * huelle;
    if (o.Anbau)
        messages(U("Für einen Anbau/Erweiterung nach GEG wird ein Nachweis der mittleren U-Werte geführt, Qp ist nicht "
                   "relevant. (GEG §51)"),
                 moHint);
    const float zul = part.AllowedPrimaryEnergy();
    if (R.An > 0.001f) {
        R.zulQA = zul / R.An;
        R.zulQV = Quotient(zul, R.VolBrut);
        if (!o.Anbau)
            R.zulQp = zul;
    }
    ErneuerbarerStrom(doc, R, B, part, messages);
    const bool bestand = B.GetEnEVRelatedInput().GetLawData().Input.Modernisation;
    const k18599::ResultsGEG& geg = B.GetResultsGEG();
    if (doc.Modus == modeKfW) {
        R.zulQAAltbau = bestand ? R.zulQA : R.zulQA * 1.4f;
        R.zulQANeubau = bestand ? R.zulQA / 1.4f : R.zulQA;
    } else if (bestand) {
        R.zulQAAltbau = R.zulQA;
        R.zulQANeubau = Quotient(geg.LimitNewBuilding(), R.An);
    } else {
        R.zulQAAltbau = Quotient(geg.LimitExistingBuilding(), R.An);
        R.zulQANeubau = R.zulQA;
    }
    R.Ref_Qp = RefPrimaerenergie(RB);
}

}  // namespace

float WohnAN(const TProjektDokument& doc, int aVar)
{
    if (aVar < 0 || aVar >= VariantCount)
        return 0;
    const TPPersistentData& p = doc.PPersistentData[std::size_t(aVar)];
    double an = 0;
    for (std::size_t i = 0; i < p.ZDaten.size() && i < p.ZCount; ++i)
        if (!p.ZDaten[i].Unconditioned)
            an += p.ZDaten[i].Z_AN;
    return float(an);
}

void MeldungenGEG(TProjektDokument& doc, int aVar, k18599::DIN18599Building& B, k18599::DIN18599Building* RB,
                  const TGEGMeldung& messages)
{
    TPCommonDaten& R = doc.PResultsData.at(std::size_t(aVar));
    if (doc.PrjMode == prjWG) {
        Wohngebaeude(doc, aVar, R, B, RB, messages);
    } else if (doc.PrjMode == prjNWG) {
        // The branch ends at its first failure; the figures written so far stay, so the user is told
        // that they are incomplete.
        try {
            Nichtwohngebaeude(doc, R, B, RB, messages);
        } catch (const std::exception& e) {
            messages(U("GEG-Ergebnisse konnten nicht vollständig übernommen werden: ") + QString::fromUtf8(e.what()),
                     moWarning);
        }
    }
}

namespace {

TKernelBilanzwerte Bilanzwerte(k18599::DIN18599Building& b)
{
    TKernelBilanzwerte w;
    k18599::NetEnergyResults& net = b.GetNetEnergyResults();
    // The kernel's cooling terms: c1 static cooling, c2 cooling by air handling, c3 its
    // humidification, c4 the rest the read-back counts with cooling.
    w.Qhb = net.Heating().Annual();
    w.QhbRLT = net.HeatingSecond();
    w.Qcb = net.Cooling(0).Annual();
    w.QcbRLT = net.Cooling(1).Annual();
    w.Qmb = net.Cooling(2).Annual();
    w.Qwb = net.DHW();
    w.Qlb = net.Lighting();
    w.HeizungGesamt = w.Qhb + w.QhbRLT;
    for (int i = 0; i < 4; ++i)
        w.KuehlungGesamt += net.Cooling(i).Annual();
    w.Nutzenergie = w.Qhb + w.QhbRLT + w.Qcb + w.QcbRLT + w.Qmb + w.Qwb + w.Qlb;
    k18599::FinalEnergyByUse& fin = b.GetEnergyResults().GetFinalEnergy().GetByUse();
    w.BeleuchtungEnd = fin.Lighting();
    w.LueftungHilfs = fin.GetAuxiliary().Ventilation();
    w.LueftungHilfsWG = fin.GetAuxiliary().Heating3();
    w.Endenergie = b.GetEnergyResults().GetFinalEnergy().Total();
    w.Primaerenergie = b.GetPrimaryEnergyResults().Total();
    return w;
}

TMittelUZeile MittelUZeile(const k18599::MeanUGroup& g)
{
    TMittelUZeile z;
    z.Anzahl = g.ElementCount;
    const k18599::MeanUCategory* c[] = {&g.Opaque, &g.Transparent, &g.CurtainWalls, &g.Rooflights};
    for (std::size_t i = 0; i < 4; ++i) {
        z.Mittel[i] = c[i]->MeanU;
        z.Hoechst[i] = c[i]->MeanUAllowed;
    }
    return z;
}

}  // namespace

TLiveKernelwerte LiveKernelwerte(k18599::DIN18599Building* B, k18599::DIN18599Building* RB)
{
    TLiveKernelwerte w;
    if (B) {
        w.Gebaeude = true;
        w.B = Bilanzwerte(*B);
        w.MittelU = {MittelUZeile(B->Results().Law.MeanUGroupA), MittelUZeile(B->Results().Law.MeanUGroupB)};
        w.Bezugsflaeche = B->GetGeometryResults().ReferenceFloorArea();
        w.Bruttovolumen = B->GetGeometryResults().GrossVolume();
        w.Huellflaeche = B->GetResultsBuilding().EnvelopeArea();
    }
    if (RB) {
        w.Referenz = true;
        w.RB = Bilanzwerte(*RB);
    }
    return w;
}
