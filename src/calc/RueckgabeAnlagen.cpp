/*
 * Carries the kernel's results for heating, hot water and ventilation back into a variant's common
 * results and its plant records. RueckgabeAnlagen drives it: it clears the rating slots, sums the
 * delivered heat, then walks the heating units, hot-water units, circuits and ventilation units.
 * TAnlagenLauf holds the references and the two heat totals these walks share, so the totals must
 * be complete before a generator's share is computed. Stores, pipes, pumps and heating circuits
 * leave weighted sums in the slots e_Vert_x and e_Vert_n, and Bewertungen has to run last because
 * it turns those sums into one mean rating.
 */
#include "calc/RueckgabeAnlagen.h"

#include "calc/KernelSchritt.h"
#include "calc/RechenFelder.h"
#include "calc/RueckgabeZonen.h"
#include "calc/Umrechnungen.h"
#include "calc/systems/Routinen.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/os/Numbers.h"

#include <cmath>

#define Q(text) QStringLiteral(text)

namespace {

// The slots of the roadmap ratings.
enum TBewertung {
    // The values index e_Vert_x and e_Vert_n directly. Counting starts at 1, and the loops over
    // the slots run from 1 to 8, so a new slot also needs those bounds changed.
    bwWWSpeicher = 1,
    bwWWRohre = 2,
    bwPuffer = 3,
    bwHeizkreis = 4,
    bwHeizRohre = 5,
    bwSechs = 6,
    bwHeizPumpen = 7,
    bwWWPumpen = 8,
};

// Certificate codes of the generator records: a combined unit for heating and hot water, and a
// hot-water generator whose share the systems step sets itself.
constexpr int BauweiseKombi = 38;
constexpr int BauweiseEigenerAnteil = 27;
// A hot-water unit's generator whose type code is not a number.
constexpr int TypOhneCode = 14;
constexpr int Strom = 10;

// Generators with their own performance model answer the kernel's second generator interface.
bool EigenesModell(const k18599::Generator& g)
{
    using K = k18599::GeneratorKind;
    // A kind listed here takes its shares in HeizErzeuger from its heat alone, without the
    // Bauweise check and without HeatingShare or DHWShare.
    switch (g.Kind) {
    case K::ElectricHeatPump:
    case K::GasHeatPump:
    case K::SorptionHeatPump:
    case K::ExhaustAirHeatPump:
    case K::DHWHeatPump:
    case K::CHP:
    case K::FuelCell:
        return true;
    default:
        return false;
    }
}

// ObjectID takes precedence and the generator's own ID is the fallback. The result must equal the
// id under which the plant record was stored, otherwise the lookup finds nothing and the record
// keeps its values.
QString RecordId(const k18599::Generator& g)
{
    return QString::fromStdString(g.ObjectID.empty() ? g.ID() : g.ObjectID);
}

double Summe(const k18599::HeatingMonths& months)
{
    double sum = 0;
    for (double m : months)
        sum += m;
    return sum;
}

// wert must already be multiplied by its weight, since the mean is formed later as sum over
// weight. Two stores of class 3 (value 4) and one of class 1 (value 1) give 2*4 + 1 = 9 over 3, a
// mean of 3.
void Bewerte(TPCommonDaten& d, int i, double wert, double gewicht)
{
    Addiere(d.e_Vert_x[std::size_t(i)], wert);
    Addiere(d.e_Vert_n[std::size_t(i)], gewicht);
}

// sH and sW are divisors for the shares but start at 0 here, so RueckgabeAnlagen has to set them
// before it calls HeizErzeuger or Solar.
struct TAnlagenLauf {
    TRueckgabe& r;
    TPCommonDaten& d;
    TPPersistentData& p;
    double sH = 0, sW = 0;

    // Returns a pointer into the variant's own list, so writing through it changes the stored
    // record; null means that the id has no record.
    THeizanlageDaten* Heizung(const QString& id)
    {
        const int i = FindXMLHeizanlageDaten(r.doc, r.aVar, id);
        return i < 0 ? nullptr : &p.XMLHeizanlagenDaten[std::size_t(i)];
    }
    TWarmwasseranlageDaten* Warmwasser(const QString& id)
    {
        const int i = FindXMLWarmwasseranlageDaten(r.doc, r.aVar, id);
        return i < 0 ? nullptr : &p.XMLWarmwasseranlagenDaten[std::size_t(i)];
    }

    // Without a heating record the method ends early, and a hot-water record with the same id is
    // not touched from here either.
    void HeizErzeuger(const k18599::Generator& g)
    {
        const QString id = RecordId(g);
        THeizanlageDaten* h = Heizung(id);
        if (!h)
            return;
        const k18599::GeneratorResults& e = g.Results;
        // A nominal power already in the record wins; the kernel's value fills in when there is
        // practically none.
        if (h->Nennleistung < 0.00001)
            h->Nennleistung = e.NominalPower;
        if (EigenesModell(g)) {
            h->ag = e.HeatingHeat / sH;
            if (TWarmwasseranlageDaten* w = Warmwasser(id))
                w->ag = e.DHWHeat / sW;
        } else if (h->Bauweise != BauweiseKombi) {
            h->ag = e.HeatingHeat / sH;
        } else {
            // For a combined unit the heat is first scaled by the share for this use. With
            // HeatingHeat 8000, HeatingShare 0.5 and sH 10000, ag becomes 0.4.
            h->ag = double(e.HeatingShare) * e.HeatingHeat / sH;
            if (TWarmwasseranlageDaten* w = Warmwasser(id))
                w->ag = double(e.DHWShare) * e.DHWHeat / sW;
        }
    }

    // A collector in a heating unit reports both heating and hot-water yields, one in a hot-water
    // unit just the latter. The hot-water share is set in the second case, against sW.
    void Solar(const k18599::SolarGenerator& s, bool heizung)
    {
        for (std::size_t j = 0; j < 12; ++j) {
            d.QKsol[j] = s.TotalYield[j];
            if (heizung)
                d.Qhsol[j] = s.HeatingYield[j];
            d.Qwsol[j] = s.DHWYield[j];
        }
        if (heizung)
            Addiere(d.Qsolh, s.AnnualHeatingYield);
        Addiere(d.Qsolw, s.AnnualDHWYield);
        Addiere(d.Kollektorflaeche_Solaranlage, s.CollectorArea.Get());
        if (!heizung)
            if (TWarmwasseranlageDaten* w = Warmwasser(QString::fromStdString(s.ID())))
                w->ag = s.AnnualDHWYield / sW;
    }

    // The generators of a decentral hot-water unit, each as a hot-water record of its systems row.
    void Dezentral(const k18599::Generator& einheit)
    {
        // einheit merely refers to a unit by DecentralUnitID; the generators to be recorded hang
        // on that unit.
        const k18599::BuildingSystems* systems = r.building.GetSystems();
        const k18599::GenerationUnit* unit = systems ? systems->FindAnyUnit(einheit.DecentralUnitID) : nullptr;
        TPrjTables2* set = r.doc.PrjTabellen.at(std::size_t(r.aVar)).get();
        if (!unit || !set)
            return;
        TMemTable& lookup = set->EnergieLookup;
        for (const auto& g : unit->Generators) {
            const QString id = RecordId(*g);
            // The digits after the first underscore are the row ID in EnergieLookup, so "G_417"
            // leads to row 417. A generator without an underscore, number or matching row is
            // skipped. Locate also moves the table's cursor, and the field reads below depend on
            // that position.
            const qsizetype us = id.indexOf(QLatin1Char('_'));
            int rowId = 0;
            if (us < 0 || !TryStrToInt(id.mid(us + 1, 10), rowId) || !lookup.Locate(Q("ID"), rowId))
                continue;
            int etr = rechenfelder::I(lookup, Q("Energie"));
            const int subTyp = rechenfelder::I(lookup, Q("SubTyp"));
            // A row without an energy carrier, or with one of these subtypes, counts as electric
            // whatever its Energie field says.
            if (etr == 0 || (subTyp >= 8 && subTyp <= 10) || (subTyp >= 19 && subTyp <= 22))
                etr = Strom;
            int typ = TypOhneCode;
            // Setting the fallback again keeps it independent of what a failed conversion leaves
            // in typ.
            if (!TryStrToInt(QString::fromStdString(g->Results.TypeCode), typ))
                typ = TypOhneCode;
            // The range check protects the table access; a carrier outside it gets the factor 0.
            const double fp = etr >= 1 && etr <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(etr)].fp_Netz : 0.0;
            AddXMLWarmwasseranlageDaten(r.doc, r.aVar, typ, id, rechenfelder::I(lookup, Q("Baujahr")), 1, etr, fp,
                                        1.0);
        }
    }

    void Speicher(const k18599::Storage& s, bool heizung)
    {
        const k18599::StorageResults& e = s.Results;
        const double n = e.Count, v = e.Volume;
        if (heizung) {
            Addiere(d.fPufferVolumen, v * n);
            // The class is judged on the volume and loss of a single store, then weighted with the
            // number of stores.
            Bewerte(d, bwPuffer, n * KlassenWert(PufferKlasse(v, e.StandbyLoss)), n);
            // Losses enter the balance with a negative sign, as they do for the pipes.
            Addiere(d.Qh_p_g, -double(e.LossEnergy));
        } else {
            Addiere(d.fWWSpeicherVolumen, v * n);
            Bewerte(d, bwWWSpeicher, n * KlassenWert(WWSpeicherKlasse(v, e.StandbyLoss)), n);
            Addiere(d.Qtw_p_g, -double(e.LossEnergy));
        }
    }

    void Verteilung(const k18599::Distribution& dist, bool heizung)
    {
        // Each pipe counts with weight 1, regardless of its length, and is classified at once.
        // Pumps instead collect their raw index by weight and are classified in Bewertungen.
        for (const auto& pipe : dist.Pipes) {
            const k18599::PipeResults& e = pipe->Results;
            if (heizung) {
                Bewerte(d, bwHeizRohre, KlassenWert(HeizRohrKlasse(e.Fraction1, e.Fraction2)), 1);
                Addiere(d.Qh_p_g, -double(e.LossEnergy));
            } else {
                Bewerte(d, bwWWRohre, KlassenWert(WWRohrKlasse(e.Fraction1, e.Fraction2)), 1);
                Addiere(d.Qtw_p_g, -double(e.LossEnergy));
            }
        }
        for (const auto& pump : dist.Pumps)
            Bewerte(d, heizung ? bwHeizPumpen : bwWWPumpen, double(pump->Results.Weight) * pump->Results.Index,
                    pump->Results.Weight);
    }

    void Lueftung(const k18599::VentilationUnitResults& e, int bj)
    {
        // The registers and the humidifier count as present above 0.01, so tiny numerical
        // remainders do not switch a function on.
        AddXMLLueftungsanlageDaten(r.doc, r.aVar, true, true, false, e.HeatingRegister > 0.01f,
                                   e.CoolingRegister > 0.01f, e.SteamHumidifier > 0.01f, false,
                                   e.HeatRecovery > 0 ? 50 : 0, bj, 1, Strom, 0);
    }
};

// The class of a mean value under the limits of classes 4 to 1 (a limit of 0: no such class).
int KlasseNachMittel(double mittel, double k4, double k3, double k2, double k1)
{
    // The limits must fall from k4 to k1, because the last one met wins. With limits for classes 3
    // and 1 at 70 and 55, a mean of 60 gives class 3 and a mean of 50 gives class 1.
    int k = 5;
    if (k4 > 0 && mittel <= k4)
        k = 4;
    if (k3 > 0 && mittel <= k3)
        k = 3;
    if (k2 > 0 && mittel <= k2)
        k = 2;
    if (k1 > 0 && mittel <= k1)
        k = 1;
    return k;
}

void Bewertungen(TPCommonDaten& d)
{
    // Stores and pipes keep sum and count: their quotient is already a mean class value.
    for (int i : {bwHeizkreis, bwSechs, bwHeizPumpen, bwWWPumpen}) {
        const auto j = std::size_t(i);
        if (!(d.e_Vert_x[j] > 0.0001f))
            continue;
        // These slots hold raw means, such as temperatures, and must become class values before
        // the averaging below. Circuits of 70 and 50 degrees with equal weight give 60, class 3
        // and value 4.
        const double mittel = double(d.e_Vert_x[j]) / d.e_Vert_n[j];
        int k = 5;
        if (i == bwHeizkreis)
            k = KlasseNachMittel(mittel, 0, 70.00001, 0, 55.00001);
        else if (i == bwSechs)
            k = KlasseNachMittel(mittel, 0, 1.40001, 0, 0.50001);
        else
            k = KlasseNachMittel(mittel, 0.40001, 0.30001, 0.25501, 0.20001);
        d.e_Vert_x[j] = float(KlassenWert(k));
        // With weight 1 the quotient in the next loop is the class value itself.
        d.e_Vert_n[j] = 1;
    }
    double summe = 0;
    int anzahl = 0;
    for (std::size_t i = 1; i <= 8; ++i)
        if (d.e_Vert_n[i] > 0.001f) {
            summe += double(d.e_Vert_x[i]) / d.e_Vert_n[i];
            ++anzahl;
        }
    // A single rated slot is not enough for an overall value, and the result is then 0. Slots of 4
    // and 2.5 give 3.25.
    d.e_Vert_SFP = anzahl >= 2 ? float(summe / anzahl) : 0.0f;
}

}  // namespace

double KlassenWert(int k)
{
    // Spreads the classes 1 to 5 evenly over 1 to 7: 1, 2.5, 4, 5.5, 7.
    return (k - 1) * 1.5 + 1;
}

int PufferKlasse(double volumen, double verlust)
{
    // The stricter limit is tested last so that it overrides. At volume 100 the limits are about
    // 1.8 and 0.85, so a loss of 1.6 gives class 3 and 0.8 gives class 1. Classes 2 and 4 do not
    // occur.
    int k = 5;
    if (verlust <= 0.4 + 0.14 * std::pow(volumen, 0.5) + 0.0001)
        k = 3;
    if (verlust <= 0.1869 * std::pow(volumen, 0.3281) + 0.0001)
        k = 1;
    return k;
}

int WWSpeicherKlasse(double volumen, double verlust)
{
    // The class 3 limit changes its formula above 1000, where both give roughly 4.88. At volume
    // 100 it is about 1.49, so a loss of 1.6 is class 5 here but class 3 for a buffer store.
    const double grenze3 = volumen <= 1000 ? 0.8 + 0.02 * std::pow(volumen, 0.77) + 0.0001
                                           : 0.5 + 0.39 * std::pow(volumen, 0.35) + 0.0001;
    int k = 5;
    if (verlust <= grenze3)
        k = 3;
    if (verlust <= 0.1869 * std::pow(volumen, 0.3281) + 0.0001)
        k = 1;
    return k;
}

int HeizRohrKlasse(double anteil1, double anteil2)
{
    // The margins of 0.0001 let fractions that sit on a limit pass despite float rounding: 0.9 and
    // 0.1 give class 1, 0.8 and 0.2 class 3.
    int k = 5;
    if (anteil1 >= 0.7499 && anteil2 <= 0.2501)
        k = 3;
    if (anteil1 >= 0.8999 && anteil2 <= 0.1001)
        k = 1;
    return k;
}

int WWRohrKlasse(double anteil1, double anteil2)
{
    int k = 5;
    if (anteil1 <= 0.5001 && anteil2 <= 0.9401)
        k = 3;
    // Both conditions can hold around a first fraction of 0.5. With 0.5 and 0.6 this later test
    // wins and gives class 1.
    if (anteil1 >= 0.4999 && anteil2 <= 0.6301)
        k = 1;
    return k;
}

void AddXMLLueftungsanlageDaten(TProjektDokument& doc, int aVar, bool zu, bool ab, bool um, bool heiz, bool kuehl,
                                bool dampf, bool wasser, double wrg, int bj, int anz, int etr, double volumen)
{
    TLueftungsanlageDaten d;
    d.FunktionZuluft = zu;
    d.FunktionAbluft = ab;
    d.FunktionUmluft = um;
    d.FunktionHeizregister = heiz;
    d.FunktionKuehlregister = kuehl;
    d.FunktionDampfbefeuchter = dampf;
    d.FunktionWasserbefeuchter = wasser;
    d.Rueckwaermzahl = wrg;
    d.Baujahr = bj;
    d.Anzahl = anz;
    d.EnergietraegerBefeuchtung = etr;
    d.Nennvolumenstrom = volumen;
    // Appends without looking for an existing entry, so a second call with the same values adds a
    // second record.
    doc.PPersistentData.at(std::size_t(aVar)).XMLLueftungsanlagenDaten.push_back(d);
}

void RueckgabeAnlagen(TRueckgabe& r)
{
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    // Only the rating slots are cleared here. Sums such as Qsolh, fPufferVolumen and Qh_p_g build
    // on what the record holds on entry.
    for (std::size_t i = 1; i <= 8; ++i)
        d.e_Vert_x[i] = d.e_Vert_n[i] = 0;
    const k18599::BuildingSystems* systems = r.building.GetSystems();
    if (!systems) {
        Bewertungen(d);
        return;
    }
    TAnlagenLauf lauf{r, d, r.doc.PPersistentData.at(std::size_t(r.aVar))};
    // The tiny start value keeps the divisions defined when nothing was delivered, and is
    // negligible otherwise: 6000 of 10000 still gives a share of 0.6.
    lauf.sH = lauf.sW = 0.0001;
    for (const auto& unit : systems->HeatingUnits)
        if (const auto* h = dynamic_cast<const k18599::HeatingUnit*>(unit.get()))
            lauf.sH += Summe(h->Delivered);
    for (const auto& unit : systems->DHWUnits)
        if (const auto* w = dynamic_cast<const k18599::DHWUnit*>(unit.get()))
            lauf.sW += w->Delivered;

    for (const auto& unit : systems->HeatingUnits) {
        // The same type filter as in the summation above, so that the shares relate to the units
        // that made up the total.
        if (!dynamic_cast<const k18599::HeatingUnit*>(unit.get()))
            continue;
        for (const auto& g : unit->Generators) {
            if (const auto* s = dynamic_cast<const k18599::SolarGenerator*>(g.get()))
                lauf.Solar(*s, true);
            else
                lauf.HeizErzeuger(*g);
        }
        for (const auto& s : unit->Storages)
            lauf.Speicher(*s, true);
    }
    for (const auto& unit : systems->DHWUnits) {
        if (!dynamic_cast<const k18599::DHWUnit*>(unit.get()))
            continue;
        for (const auto& g : unit->Generators) {
            if (const auto* s = dynamic_cast<const k18599::SolarGenerator*>(g.get())) {
                lauf.Solar(*s, false);
            } else if (!g->DecentralUnitID.empty()) {
                lauf.Dezentral(*g);
            } else if (TWarmwasseranlageDaten* w = lauf.Warmwasser(RecordId(*g))) {
                // Such a record keeps the share it already has.
                if (w->Bauweise != BauweiseEigenerAnteil)
                    w->ag = g->Results.DHWHeat / lauf.sW;
            }
        }
        for (const auto& s : unit->Storages)
            lauf.Speicher(*s, false);
    }
    for (const auto& circuit : systems->HeatingCircuits) {
        const auto* c = dynamic_cast<const k18599::HeatingCircuit*>(circuit.get());
        if (!c)
            continue;
        // Stores the design temperature, not a class; the class follows from the weighted mean
        // over the circuits.
        Bewerte(d, bwHeizkreis, double(c->Weight) * c->DesignTemperature, c->Weight);
        for (const auto& dist : c->Distributions)
            lauf.Verteilung(*dist, true);
    }
    for (const auto& circuit : systems->DHWCircuits)
        for (const auto& dist : circuit->Distributions)
            lauf.Verteilung(*dist, false);

    // One project-wide year serves for the ventilation records below, or 0 when the project tables
    // are absent.
    const int bj = r.doc.PTabellen ? rechenfelder::I(r.doc.PTabellen->ProjektTabelle, Q("BJKlima")) : 0;
    for (const auto& unit : systems->AirHandlingUnits)
        if (const auto* a = dynamic_cast<const k18599::AirHandlingGenerationUnit*>(unit.get()))
            lauf.Lueftung(a->Results, bj);
    for (const auto& unit : systems->VentilationUnits)
        if (const auto* v = dynamic_cast<const k18599::ResidentialVentilationUnit*>(unit.get()))
            lauf.Lueftung(v->Results, bj);
    Bewertungen(d);
}
