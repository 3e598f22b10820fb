/*
 * Books the kernel's energy carriers into the variant's TOekoDaten and its electricity months into
 * TPCommonDaten, with TTraegerLauf doing the adding. The factors are copied first. The energies
 * then take one of three paths: free mode books the carrier results themselves (Frei), the other
 * modes book the law's result lines (ZeileNWG or ZeileWG). The arrays are indexed by the carrier
 * number from Nummer. Qstrom has to be filled before ZeileNWG scales it, and the yearly sums and
 * AnteilPV are formed last, from the finished months.
 */
#include "calc/RueckgabeEnergietraeger.h"

#include "calc/Energietraeger.h"
#include "calc/KernelSchritt.h"
#include "calc/RechenFelder.h"
#include "calc/RueckgabeZonen.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"

#include <cmath>

namespace {

constexpr int Strom = 10;

// A carrier total above 0, or one not computed (it would hold the lighting): the carrier is used,
// and its sums carry the mark on.
bool Genutzt(double total) { return !IsComputed(total) || total > 0.001; }

// The bookings add to what the records already hold and nothing here resets them, so the variant's
// sums have to start cleared.
struct TTraegerLauf {
    TRueckgabe& r;
    TOekoDaten& o;
    TPCommonDaten& d;

    // An ID without a number, or with one beyond the arrays, falls to slot 0, so indexing with the
    // result stays in range. AufHeizwert starts at 1 and leaves that slot unconverted.
    std::size_t Nummer(const std::string& id) const
    {
        const int k = GetIndexOfETR(QString::fromStdString(id), r.aVar, r.doc, r.suche);
        return k >= 0 && k < TOekoDaten::ETRAnzahl ? std::size_t(k) : 0;
    }

    // The monthly electricity demand and the part that stays after the two excluded parts.
    void StromMonate(k18599::CarrierTotals& totals)
    {
        for (int i = 0; i < 12; ++i) {
            const auto m = std::size_t(i);
            const double month = totals.Total().Month(i);
            Addiere(d.Qstrom[m], month);
            Addiere(d.Qstrom_WK[m], month - totals.Excluded1().Month(i) - totals.Excluded2().Month(i));
        }
    }

    // A use above 0: the carrier serves it and its final energy adds up.
    static void Nutzung(std::size_t k, double wert, TOekoDaten::Schalter& used, TOekoDaten::Werte& summe)
    {
        // The negated test also turns away a not-a-number value, which wert <= 0 would let through
        // into the sum.
        if (!(wert > 0))
            return;
        used[k] = true;
        Addiere(summe[k], wert);
    }

    // The auxiliary energy in all and by use.
    void HilfsTeile(std::size_t k, double total, double heizung, double ww, double lueftung, double kaelte)
    {
        o.ETRHilfsUsed[k] = true;
        Addiere(o.ETRHilfsenergie[k], total);
        Addiere(o.ETRHilfsHeizung[k], heizung);
        Addiere(o.ETRHilfsWW[k], ww);
        Addiere(o.ETRHilfsLueftung[k], lueftung);
        Addiere(o.ETRHilfsKaelte[k], kaelte);
    }

    void Hilfs(std::size_t k, double wert, TOekoDaten::Werte& teil)
    {
        o.ETRHilfsUsed[k] = true;
        Addiere(o.ETRHilfsenergie[k], wert);
        Addiere(teil[k], wert);
    }

    // One use of a non-residential law line: the part without auxiliary energy to the use, the
    // auxiliary energy of the carrier result to the auxiliary sums.
    void NutzungNWG(std::size_t k, double zeile, double mit, double ohne, TOekoDaten::Schalter& used,
                    TOekoDaten::Werte& wert, TOekoDaten::Werte& hilfs, bool hilfsMarkiert)
    {
        if (!(zeile > 0))
            return;
        // x is the auxiliary share. With zeile 120, mit 120 and ohne 110, x is 10: the use gets
        // 110 and the auxiliary sums get 10, together the line again.
        const double x = mit - ohne;
        // Where the carrier supplies nothing but auxiliary energy, ohne is about 0 and the use
        // gets no energy of its own; hilfsMarkiert, set for cooling, still marks it as used.
        if (ohne > 0.01) {
            used[k] = true;
            Addiere(wert[k], zeile - x);
        }
        if (x > 0.01) {
            Hilfs(k, x, hilfs);
            if (hilfsMarkiert)
                used[k] = true;
        }
    }

    void ZeileNWG(k18599::GEGCarrierLine& line, k18599::EnergyResults& energy)
    {
        const double total = line.Total();
        if (!Genutzt(total))
            return;
        const std::size_t k = Nummer(line.CarrierID());
        k18599::EnergyCarrierResult* cr = energy.GetEnergyCarrier(line.CarrierID());
        // Fits the months to the law line's total, which can differ from the carrier's own: a
        // total of 900 against t = 1000 turns a month of 100 into 90. Qstrom_WK is not scaled.
        if (cr && k == Strom && total > 0.01) {
            const double s = SumOfMonths(d.Qpv_GEG);
            const double t = s > 0.01 ? double(cr->GetByUse().Total()) : double(cr->GetTotals().Total().Annual());
            // A carrier total of zero leaves the monthly demand as it is.
            if (std::fabs(t) >= 0.001)
                for (auto& month : d.Qstrom)
                    month = float(double(month) * total / t);
        }
        o.ETRUsed[k] = true;
        Addiere(o.ETREndenergie[k], total);
        if (cr) {
            k18599::CarrierByUse& u = cr->GetByUse();
            NutzungNWG(k, line.Heating(), u.HeatingWithAux(), u.Heating(), o.ETRHeizungUsed, o.ETRHeizung,
                       o.ETRHilfsHeizung, false);
            NutzungNWG(k, line.DHW(), u.DHWWithAux(), u.DHW(), o.ETRWWUsed, o.ETRWW, o.ETRHilfsWW, false);
            NutzungNWG(k, line.Cooling(), u.CoolingWithAux(), u.Cooling(), o.ETRKaelteUsed, o.ETRKaelte,
                       o.ETRHilfsKaelte, true);
        }
        // Lighting and ventilation count as auxiliary energy on this path and so enter
        // ETRHilfsenergie too; Frei has a final-energy sum of its own for ventilation.
        if (line.Lighting() > 0)
            Hilfs(k, line.Lighting(), o.ETRBeleuchtung);
        if (line.Ventilation() > 0)
            Hilfs(k, line.Ventilation(), o.ETRHilfsLueftung);
    }

    void ZeileWG(k18599::GEGCarrierLine& line)
    {
        const double total = line.Total();
        if (!(total > 0.001))
            return;
        const std::size_t k = Nummer(line.CarrierID());
        o.ETRUsed[k] = true;
        Addiere(o.ETREndenergie[k], total);
        Nutzung(k, line.Heating(), o.ETRHeizungUsed, o.ETRHeizung);
        Nutzung(k, line.DHW(), o.ETRWWUsed, o.ETRWW);
        // Cooling is booked when only its auxiliary energy is there, with its final energy.
        if (line.Cooling() > 0 || line.AuxCooling() > 0) {
            o.ETRKaelteUsed[k] = true;
            Addiere(o.ETRKaelte[k], line.Cooling());
        }
        const double a = double(line.AuxHeating()) + line.AuxDHW() + line.AuxVentilation() + line.AuxCooling();
        if (a > 0)
            HilfsTeile(k, a, line.AuxHeating(), line.AuxDHW(), line.AuxVentilation(), line.AuxCooling());
    }

    void Frei(k18599::EnergyCarrierResult& cr)
    {
        k18599::CarrierByUse& u = cr.GetByUse();
        if (!Genutzt(u.Total()))
            return;
        const std::size_t k = Nummer(cr.ID());
        // Free mode collects the months here because the carrier loop in RueckgabeEnergietraeger
        // that does it runs in the other modes only; doing both would double them.
        if (k == Strom)
            StromMonate(cr.GetTotals());
        o.ETRUsed[k] = true;
        Addiere(o.ETREndenergie[k], u.Total());
        Nutzung(k, u.Heating(), o.ETRHeizungUsed, o.ETRHeizung);
        Nutzung(k, double(u.Cooling()) + u.Cooling2(), o.ETRKaelteUsed, o.ETRKaelte);
        Nutzung(k, u.DHW(), o.ETRWWUsed, o.ETRWW);
        Nutzung(k, u.Ventilation(), o.ETRLueftungUsed, o.ETRLueftung);
        if (u.Lighting() > 0)
            Hilfs(k, u.Lighting(), o.ETRBeleuchtung);
        k18599::P1AuxiliaryEnergies& aux = u.GetAuxiliary();
        if (aux.Total() > 0)
            HilfsTeile(k, aux.Total(), aux.Heating(), aux.DHW(), aux.Ventilation(), aux.Cooling());
    }

    // The kernel's values on the gross calorific value turned to the net one; a carrier without
    // a ratio (none in the table) keeps its values.
    void AufHeizwert()
    {
        // Has to run once, after the last booking, since a second run would divide again: 1110 at
        // a ratio of 1.11 becomes 1000. The auxiliary and lighting sums are not in the list and
        // keep their values.
        for (std::size_t k = 1; k <= std::size_t(EnergietraegerAnzahl); ++k) {
            const double hsHi = Energietraeger()[k].fHsHi;
            if (hsHi < 0.001)
                continue;
            for (TOekoDaten::Werte* w : {&o.ETREndenergie, &o.ETRHeizung, &o.ETRWW, &o.ETRLueftung, &o.ETRKaelte})
                (*w)[k] = float(double((*w)[k]) / hsHi);
        }
    }
};

}  // namespace

void RueckgabeEnergietraeger(TRueckgabe& r)
{
    TTraegerLauf lauf{r, r.doc.OekoDaten.at(std::size_t(r.aVar)), r.doc.PResultsData.at(std::size_t(r.aVar))};
    TOekoDaten& o = lauf.o;
    TPCommonDaten& d = lauf.d;
    k18599::EnergyResults& energy = r.building.GetEnergyResults();
    auto& carriers = energy.GetEnergyCarriers();
    for (int i = 0; i < carriers.Count(); ++i) {
        k18599::EnergyCarrierResult& cr = *carriers.Item(i);
        const std::size_t k = lauf.Nummer(cr.ID());
        // A factor of about 0 leaves the stored CO2 factor in place, while the primary-energy
        // factor is overwritten even by 0.
        if (cr.CO2Factor() > 0.00001f)
            o.ETRCO2Faktor[k] = cr.CO2Factor();
        o.ETRfp[k] = cr.PrimaryEnergyFactor();
    }
    if (r.doc.Modus != modeFree) {
        // The law lines read below are used for yearly sums, so the months have to come from the
        // carrier results.
        for (int i = 0; i < carriers.Count(); ++i) {
            k18599::EnergyCarrierResult& cr = *carriers.Item(i);
            if (Genutzt(cr.GetTotals().Total().Annual()) && lauf.Nummer(cr.ID()) == Strom)
                lauf.StromMonate(cr.GetTotals());
        }
        if (r.doc.PrjMode == prjNWG) {
            auto& lines = r.building.GetResultsGEG().GetNonResidential().CarrierLines();
            for (int i = 0; i < lines.Count(); ++i)
                lauf.ZeileNWG(*lines.Item(i), energy);
        } else {
            auto& lines = r.building.GetResultsGEG().GetResidential().CarrierLines();
            for (int i = 0; i < lines.Count(); ++i)
                lauf.ZeileWG(*lines.Item(i));
        }
    } else {
        for (int i = 0; i < carriers.Count(); ++i)
            lauf.Frei(*carriers.Item(i));
        lauf.AufHeizwert();
    }
    d.Qbstrom = float(SumOfMonths(d.Qstrom));
    d.QbStrom_WK = float(SumOfMonths(d.Qstrom_WK));
    // Genutzt keeps a zero demand out of the divisor; AnteilPV then holds its earlier value.
    // On-site electricity of 1500 against a demand of 6000 gives 0.25.
    if (d.bRegEnergyMonthly && Genutzt(d.Qbstrom))
        d.AnteilPV = float(SumOfMonths(d.Qpv_GEG) / d.Qbstrom);
}
