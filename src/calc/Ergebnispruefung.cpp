/*
 * Checks a variant's input and results around the kernel calculation and reports what it finds.
 * Conditions that make the results unusable are thrown as exceptions, while doubtful ones go to
 * the message output and let the calculation continue. The two number checks share one path: a
 * figure that is no number leads to a search through the kernel building for the zone or element
 * it comes from, which the exception text then names. The functions keep no state between calls,
 * but some change the caller's data: the error flag, the totals Qp and Qe, and the zones'
 * hot-water switch.
 */
#include "calc/Ergebnispruefung.h"

#include "calc/EventHandler.h"
#include "calc/KernelLink.h"
#include "kernel/Objects.h"
#include "kernel/LawData.h"
#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>

#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// The flag is set before the throw so that the caller still finds it after the exception has left
// this function. Missing events or no recorded kernel error count as no error.
void PruefeKernelfehler(const TEventHandler* events, bool& hasPreviousCalcError)
{
    if (!events || !events->KernelErrorFlag())
        return;
    hasPreviousCalcError = true;
    EKernelException::Throw(events->KernelErrorText());
}

namespace {

const char* const KeineZahl = "Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF)";

bool Endlich(float v) { return std::isfinite(v); }

// Where the balance stopped being numbers: the first element (then its zone) whose results
// are none, with the quantity; empty when every zone and element holds numbers.
QString Verursacher(const k18599::DIN18599Building* b)
{
    // The empty text makes KeineZahlen name the whole building instead.
    if (!b)
        return {};
    const auto quoted = [](const char* kind, const std::string& name) {
        return QString::fromUtf8(kind) + U(" \"") + FromKernel(name) + U("\"");
    };
    // Within a zone the elements come before the zone's own sums, so a faulty element is named
    // rather than the zone it belongs to. The search ends at the first hit, and a zone is finished
    // before the next one starts.
    for (int z = 0; z < b->GetZones().Count(); ++z) {
        const k18599::P0Zone& zone = *b->GetZones().Item(z);
        for (int e = 0; e < zone.GetConstructionElements().Count(); ++e) {
            const k18599::P2ConstructionElement& element = *zone.GetConstructionElements().Item(e);
            const k18599::P2ResultsTransmissionAndSolar* t = element.GetTransmissionResults();
            // Elements without transmission results are passed over, not reported.
            if (t && !(Endlich(t->H1()) && Endlich(t->H2())))
                return quoted("Bauteil", element.Name()) + U(", Wärmetransferkoeffizient H");
            const k18599::P2ResultsTransmissionAndSolar* wb = element.GetThermalBridgeResults();
            if (wb && !Endlich(wb->HWB()))
                return quoted("Bauteil", element.Name()) + U(", Wärmebrückenzuschlag");
        }
        k18599::P2ResultsZone* r = zone.GetResultsZone();
        // Only the zone's own figures are skipped here; its elements have been tested above.
        if (!r)
            continue;
        if (!Endlich(r->GetTransmission().HT()))
            return quoted("Zone", zone.Name()) + U(", Transmissionswärmetransferkoeffizient H_T");
        const k18599::MonthlyBalances& months = *r->GetMonthlyBalances();
        for (int m = 0; m < months.Count(); ++m)
            for (const k18599::DayTypeBalance* day : {&months.Item(m).GetUsageDay(), &months.Item(m).GetNonUsageDay()})
                if (!Endlich(day->HeatingDemand()) || !Endlich(day->CoolingDemand()))
                    return quoted("Zone", zone.Name()) + U(", Heiz- oder Kühlbedarf");
    }
    return {};
}

// Joins the place with the quantity that failed, for example: Betroffen: Bauteil "Dach",
// Wärmebrückenzuschlag (Endenergiebedarf Q_E).
[[noreturn]] void KeineZahlen(const k18599::DIN18599Building* b, const QString& quantity)
{
    const QString where = Verursacher(b);
    ECalcException::Throw(U(KeineZahl) + U(" Betroffen: ") + (where.isEmpty() ? U("Gebäude") : where) + U(" (") +
                          quantity + U(")."));
}

}  // namespace

void PruefeZahlen(TPCommonDaten& r, const k18599::DIN18599Building* b)
{
    // A total marked as not computed (it would hold a figure without a method) is no failed balance.
    const auto usable = [](float v) { return std::isfinite(v) || IsNotComputedMark(v); };
    if (usable(r.Qp) && usable(r.Qe))
        return;
    // When both totals fail, Q_P is the one named.
    const QString quantity = usable(r.Qp) ? U("Endenergiebedarf Q_E") : U("Primärenergiebedarf Q_P");
    // Both totals are cleared even if only one failed, and before the throw, so the record keeps
    // no NaN or infinity in them for code that reads it after the exception.
    r.Qp = 0;
    r.Qe = 0;
    KeineZahlen(b, quantity);
}

// Unlike PruefeZahlen it leaves the record as it is. The first group with an unusable figure
// decides the quantity in the message, in the order areas, envelope, energy demand, then the
// monthly values.
void PruefeErgebniszahlen(const TPCommonDaten& r, const k18599::DIN18599Building* b)
{
    // The areas and volumes, the envelope's sums and means and the demand totals, as the end
    // checks, the averages and the result pages take them, each with the quantity it belongs to.
    using TFeld = float TPCommonDaten::*;
    // Member pointers let one loop read all the fields. A new figure of the record is checked only
    // once it is entered in a group here.
    static const struct {
        std::initializer_list<TFeld> fields;
        const char* quantity;
    } groups[] = {
        {{&TPCommonDaten::An, &TPCommonDaten::A_NGF, &TPCommonDaten::A_NGF_Building, &TPCommonDaten::VolNet,
          &TPCommonDaten::VolBrut},
         "Flächen und Volumina"},
        {{&TPCommonDaten::AHuelle, &TPCommonDaten::Af, &TPCommonDaten::ADoor, &TPCommonDaten::Aw,
          &TPCommonDaten::AWand, &TPCommonDaten::ADach, &TPCommonDaten::ABoden, &TPCommonDaten::ADFF,
          &TPCommonDaten::UWand, &TPCommonDaten::UDach, &TPCommonDaten::UBoden, &TPCommonDaten::UFenster,
          &TPCommonDaten::UDoor, &TPCommonDaten::UDFF, &TPCommonDaten::U_wand_m, &TPCommonDaten::U_dach_m,
          &TPCommonDaten::U_boden_m, &TPCommonDaten::U_fenster_m, &TPCommonDaten::U_glas_m, &TPCommonDaten::gwert_m,
          &TPCommonDaten::HTWand, &TPCommonDaten::HTDAch, &TPCommonDaten::HTBoden, &TPCommonDaten::HTFenster,
          &TPCommonDaten::HTWaermebruecken, &TPCommonDaten::Ht, &TPCommonDaten::Ht_ohneWB},
         "Gebäudehülle"},
        {{&TPCommonDaten::Qp, &TPCommonDaten::Qe, &TPCommonDaten::Qh, &TPCommonDaten::Qges, &TPCommonDaten::Qhe,
          &TPCommonDaten::Qtwe, &TPCommonDaten::Qve, &TPCommonDaten::Qt, &TPCommonDaten::Qv, &TPCommonDaten::Qs,
          &TPCommonDaten::Qi, &TPCommonDaten::qtw, &TPCommonDaten::Qc, &TPCommonDaten::Ql, &TPCommonDaten::EmCO},
         "Energiebedarf"},
    };
    // A figure marked as not computed is one; a bare NaN or an infinity is a failed balance.
    const auto usable = [](float v) { return std::isfinite(v) || IsNotComputedMark(v); };
    for (const auto& g : groups)
        if (!std::all_of(g.fields.begin(), g.fields.end(), [&](TFeld field) { return usable(r.*field); }))
            KeineZahlen(b, U(g.quantity));
    for (const TfMonthlyValues* months : {&r.Qhm, &r.Qcm, &r.Qtm, &r.Qvm, &r.Qim, &r.Qsm})
        if (!std::all_of(months->begin(), months->end(), usable))
            KeineZahlen(b, U("Monatsbilanz"));
}

// Exactly 10 % still passes: with a floor area of 500 the limit is 50, so 50 gives no message and
// 51 gives the warning. The calculation goes on in either case.
void PruefeEinzonenmodell(float referenceFloorArea, float aBadLighting)
{
    if (0.1f * referenceFloorArea < aBadLighting)
        MOut(U("Das vereinfachte 1-Zonen-Modell kann nicht angewendet werden, weil mehr als 10% der NGF über "
               "Halogen-/Glühlampen oder indirekte Beleuchtung beleuchtet werden!"),
             moWarning);
}

// A demand that exists must be covered to exactly 100 %, so 90 and 110 both raise the exception; a
// cover of 1 % or more without a demand only gives a warning. The first failure ends the check,
// and later zones are then neither tested nor changed.
void PruefeDeckung(TPPersistentData& data, bool withoutHotWater)
{
    // The smaller of the two counts is used, so a ZCount above the stored zones cannot index past
    // the vector.
    const int count = std::min<int>(data.ZCount, int(data.ZDaten.size()));
    for (int i = 0; i < count; ++i) {
        TPZDaten18599& z = data.ZDaten[std::size_t(i)];
        // Has to come before the hot-water tests below. A zone covered to 100 % then gets the
        // warning about a transfer without demand, and one with 0 % passes instead of raising the
        // exception. The change stays in the caller's data.
        if (withoutHotWater)
            z.HasWarmWater = false;
        const QString start = U("Zone \"") + z.Name + U("\": ");
        const auto cover = [](int n) { return U(" (Deckung derzeit ") + QString::number(n) + U("%)"); };
        const auto fail = [&](const char* what, int n) {
            ECalcException::Throw(start + U(what) + U(" wird nicht zu 100% gedeckt!") + cover(n));
        };
        const auto warn = [&](const char* what, int n) {
            MOut(start + U("Die Zone hat keinen Bedarf für ") + U(what) +
                     U(", es wurde aber eine Übergabe eingegeben.") + cover(n),
                 moWarning);
        };
        if (z.HasWarmWater && z.CoverWarmWater != 100)
            fail("Der TW-Bedarf", z.CoverWarmWater);
        if (!z.HasWarmWater && z.CoverWarmWater >= 1)
            warn("TW", z.CoverWarmWater);
        if (z.HasStaticHeating && z.CoverStaticHeating != 100)
            fail("Die statische Beheizung", z.CoverStaticHeating);
        if (!z.HasStaticHeating && z.CoverStaticHeating >= 1)
            warn("statische Beheizung", z.CoverStaticHeating);
        if (z.HasStaticCooling && z.CoverStaticCooling != 100)
            fail("Die statische Kühlung", z.CoverStaticCooling);
        if (!z.HasStaticCooling && z.CoverStaticCooling >= 1)
            warn("statische Kühlung", z.CoverStaticCooling);
        // Heating and cooling by air share the one cover value CoverAir. If a zone has both and
        // the cover is not 100, this test comes first and its text is the one shown.
        if (z.HasAirHeating && z.CoverAir != 100)
            fail("Die Luftversorgung über RLT", z.CoverAir);
        // The warning needs both demands to be absent, since a zone that is only cooled by air
        // rightly has a cover here.
        if (!z.HasAirHeating && !z.HasAirCooling && z.CoverAir >= 1)
            warn("Luftversorgung über RLT", z.CoverAir);
        if (z.HasAirCooling && z.CoverAir != 100)
            fail("Die Kühlung über RLT", z.CoverAir);
        // Compared in single precision, as the record stores the areas.
        if (z.Z_ANGF + 0.01f < z.Z_ALight)
            ECalcException::Throw(start + U("Die Fläche der Beleuchtungsbereiche ist größer als die Nettogrundfläche."));
    }
}

void MeldeIteration(const k18599::LawResults& building, bool debug)
{
    if (debug)
        MOut(Q("Iteration DIN 18599: %1 Schritte").arg(building.IterationSteps), moPlain);
}

// Says nothing when the iteration converged. Otherwise it only reports: the results stay as they
// are and nothing is thrown.
void MeldeKonvergenz(const k18599::LawResults& r, bool reference)
{
    if (r.Converged)
        return;
    MOut(reference ? U("Das Konvergenzkriterium der Iteration im Referenzgebäude in der DIN 18599 wurde nicht erfüllt.")
                   : U("Das Konvergenzkriterium der Iteration in der DIN 18599 wurde nicht erfüllt."),
         moWarning);
    // The array counts from 0, so entries 8 and 9 are steps 9 and 10. The sign is kept: 12500
    // followed by 12380 gives 120, and a demand still rising gives a negative figure.
    const double deviation = double(r.HeatingPerIteration[8]) - double(r.HeatingPerIteration[9]);
    MOut((reference ? U("Referenzgebäude") : U("Gebäude")) +
             U(": Abweichung Qh,b zwischen Iterationsschritten 9 und 10 beträgt ") +
             FormatFloatGrouped(deviation, 0) + U(" kWh"),
         moPlain);
}
