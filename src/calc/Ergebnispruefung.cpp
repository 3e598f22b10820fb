#include "calc/Ergebnispruefung.h"

#include "calc/EventHandler.h"
#include "kernel/LawData.h"
#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>

#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

void PruefeKernelfehler(const TEventHandler* events, bool& hasPreviousCalcError)
{
    if (!events || !events->KernelErrorFlag())
        return;
    hasPreviousCalcError = true;
    EKernelException::Throw(events->KernelErrorText());
}

void PruefeZahlen(TPCommonDaten& r)
{
    if (std::isfinite(r.Qp) && std::isfinite(r.Qe))
        return;
    r.Qp = 0;
    r.Qe = 0;
    ECalcException::Throw(U("Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF)"));
}

void PruefeErgebniszahlen(const TPCommonDaten& r)
{
    // The areas and volumes, the envelope's sums and means and the demand totals, as the end
    // checks, the averages and the result pages take them.
    static constexpr float TPCommonDaten::*Fields[] = {
        &TPCommonDaten::An,          &TPCommonDaten::A_NGF,      &TPCommonDaten::A_NGF_Building,
        &TPCommonDaten::VolNet,      &TPCommonDaten::VolBrut,    &TPCommonDaten::AHuelle,
        &TPCommonDaten::Af,          &TPCommonDaten::ADoor,      &TPCommonDaten::Aw,
        &TPCommonDaten::AWand,       &TPCommonDaten::ADach,      &TPCommonDaten::ABoden,
        &TPCommonDaten::ADFF,        &TPCommonDaten::UWand,      &TPCommonDaten::UDach,
        &TPCommonDaten::UBoden,      &TPCommonDaten::UFenster,   &TPCommonDaten::UDoor,
        &TPCommonDaten::UDFF,        &TPCommonDaten::U_wand_m,   &TPCommonDaten::U_dach_m,
        &TPCommonDaten::U_boden_m,   &TPCommonDaten::U_fenster_m, &TPCommonDaten::U_glas_m,
        &TPCommonDaten::gwert_m,     &TPCommonDaten::HTWand,     &TPCommonDaten::HTDAch,
        &TPCommonDaten::HTBoden,     &TPCommonDaten::HTFenster,  &TPCommonDaten::HTWaermebruecken,
        &TPCommonDaten::Ht,          &TPCommonDaten::Ht_ohneWB,  &TPCommonDaten::Qp,
        &TPCommonDaten::Qe,          &TPCommonDaten::Qh,         &TPCommonDaten::Qges,
        &TPCommonDaten::Qhe,         &TPCommonDaten::Qtwe,       &TPCommonDaten::Qve,
        &TPCommonDaten::Qt,          &TPCommonDaten::Qv,         &TPCommonDaten::Qs,
        &TPCommonDaten::Qi,          &TPCommonDaten::qtw,        &TPCommonDaten::Qc,
        &TPCommonDaten::Ql,          &TPCommonDaten::EmCO,
    };
    // A figure marked as not computed is one; a bare NaN or an infinity is a failed balance.
    const auto usable = [](float v) { return std::isfinite(v) || IsNotComputedMark(v); };
    bool finite = std::all_of(std::begin(Fields), std::end(Fields), [&](auto field) { return usable(r.*field); });
    for (const TfMonthlyValues* months : {&r.Qhm, &r.Qcm, &r.Qtm, &r.Qvm, &r.Qim, &r.Qsm})
        finite = finite && std::all_of(months->begin(), months->end(), usable);
    if (!finite)
        ECalcException::Throw(U("Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF)"));
}

void PruefeEinzonenmodell(float referenceFloorArea, float aBadLighting)
{
    if (0.1f * referenceFloorArea < aBadLighting)
        MOut(U("Das vereinfachte 1-Zonen-Modell kann nicht angewendet werden, weil mehr als 10% der NGF über "
               "Halogen-/Glühlampen oder indirekte Beleuchtung beleuchtet werden!"),
             moWarning);
}

void PruefeDeckung(TPPersistentData& data, bool withoutHotWater)
{
    const int count = std::min<int>(data.ZCount, int(data.ZDaten.size()));
    for (int i = 0; i < count; ++i) {
        TPZDaten18599& z = data.ZDaten[std::size_t(i)];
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
        if (z.HasAirHeating && z.CoverAir != 100)
            fail("Die Luftversorgung über RLT", z.CoverAir);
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

void MeldeKonvergenz(const k18599::LawResults& r, bool reference)
{
    if (r.Converged)
        return;
    MOut(reference ? U("Das Konvergenzkriterium der Iteration im Referenzgebäude in der DIN 18599 wurde nicht erfüllt.")
                   : U("Das Konvergenzkriterium der Iteration in der DIN 18599 wurde nicht erfüllt."),
         moWarning);
    const double deviation = double(r.HeatingPerIteration[8]) - double(r.HeatingPerIteration[9]);
    MOut((reference ? U("Referenzgebäude") : U("Gebäude")) +
             U(": Abweichung Qh,b zwischen Iterationsschritten 9 und 10 beträgt ") +
             FormatFloatGrouped(deviation, 0) + U(" kWh"),
         moPlain);
}
