/*
 * Reads back, for one systems row, the figures that the kernel objects hold, and formats them as
 * report lines. GetEDefaultValues18599 copies the current row into a TZeile and finds the entry of
 * the component table that matches its Typ, Funktion and SubTyp. It then runs that entry's look-up
 * steps in order on a shared TFund, where one step leaves the circuit, unit or distribution that a
 * later step searches in. After the steps, the entry's property reads and its optional calculation
 * fill twelve floats, with 0 meaning no result. Kernel objects are found by identity strings made
 * of a prefix and the row's ID or SBNr, so the prefixes must match those the objects were created
 * with. StandardwertZeilen works on the finished array and needs no kernel object.
 */
#include "calc/Standardwerte.h"

#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/Electricity.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Ventilation.h"
#include "platform/db/MemTable.h"
#include "platform/db/RowStore.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

const char* const StandardwerteSpalten =
    "`Objekt` text 60; `Eigenschaft` text 60; `Feld` text 3; `Einheit` text 20; `Herkunft` text 20; "
    "`Quelle` text 40; `Regel` text 200";

namespace {

using namespace k18599;
using std::string;

// The fields of the systems row the look-ups and computed results need.
struct TZeile {
    // Integer fields start at 0, which is also what LiesZeile delivers for a column the table does
    // not have.
    int typ = 0, funktion = 0, subTyp = 0, sbnr = 0, uid = 0, i3 = 0;
    // Kept as text because it is appended to identity prefixes; GestuetzteHeizung alone turns it
    // into a number to compare with UID.
    string id;
    // Element k is W<k+1>; an element without a value means that the column is missing or null, so
    // a stored 0 stays distinguishable until a reader applies value_or.
    std::array<std::optional<double>, 12> w;
};

// What the look-ups found so far; a step that finds nothing ends the row.
struct TFund {
    // The three references are borrowed for the handling of one row, so a TFund must not outlive
    // the call that builds it.
    const BuildingSystems& s;
    const TZeile& z;
    const TMemTable& table;
    bool wohngebaeude = false;
    // The pointers below are null until a step sets them and are not owned here. Steps build on
    // each other: a circuit or unit comes first, then a distribution in it, then the object in
    // that. A step that depends on an earlier pointer tests it and fails when it is null.
    const Circuit* kreis = nullptr;
    const GenerationUnit* einheit = nullptr;
    const Distribution* verteilung = nullptr;
    const SystemObject* objekt = nullptr;
    const SystemObject* typ = nullptr;
    TEResults r{};
};

using TSchritt = std::function<bool(TFund&)>;

// Which object a result is read from.
enum TQuelle { qObjekt, qTyp };
// One result to fill: the object to read from, the read itself and the position it goes to.
struct TWert {
    // Zero-based, so 3 fills W4. It must stay within 0 to 11, because the result array is indexed
    // without a range check.
    int index;
    TQuelle quelle;
    // Returns nullopt when the object has another type, which also stops the reads listed after
    // this one.
    std::function<std::optional<float>(const SystemObject&)> lies;
    int nurSubTyp = 0;  // read for this sub-kind only; 0 for every one
};

// One entry of the component table. The row must match typ, funktion and one of subTypen; then
// suche runs in order, werte is read and berechne is called last. An empty suche counts as found,
// which lets entries such as those for HeizEinheit and Photovoltaik work without any look-up.
struct TKomponente {
    int typ, funktion;
    std::vector<int> subTypen;
    std::vector<TSchritt> suche;
    std::vector<TWert> werte;
    // Results that need the row or a calculation instead of one property.
    std::function<void(TFund&)> berechne;
};

// A read of a property of kind T; an object of another kind ends the row.
template <typename T, typename F>
std::function<std::optional<float>(const SystemObject&)> Lies(F f)
{
    // The reader f is captured by copy because the function is stored in the static table and runs
    // long after Lies has returned.
    return [f](const SystemObject& o) -> std::optional<float> {
        // The pointer form of the cast yields null for another type instead of throwing, so a
        // mismatch becomes nullopt.
        const T* t = dynamic_cast<const T*>(&o);
        if (!t)
            return std::nullopt;
        // The conversion lets one template serve properties that return other numeric types as
        // well.
        return float(f(*t));
    };
}

string Sb(const TFund& f) { return std::to_string(f.z.sbnr); }

// --- Look-up steps -----------------------------------------------------------------------------

using TKreisListe = SystemList<Circuit> BuildingSystems::*;
using TEinheitListe = SystemList<GenerationUnit> BuildingSystems::*;

TSchritt Kreis(TKreisListe liste, string prefix, bool vonSB)
{
    // All parameters are captured by value since the step lives on in the static table. The list
    // is a member pointer, so the same step works for whichever BuildingSystems the TFund refers
    // to.
    return [=](TFund& f) {
        // With vonSB the row belongs to a circuit named by its SBNr, otherwise the row is the
        // circuit itself. For ID 12 and SBNr 3, "circDHW_" without vonSB gives circDHW_12, while
        // "circH_" with vonSB gives circH_3.
        f.kreis = (f.s.*liste).Find(prefix + (vonSB ? Sb(f) : f.z.id));
        return f.kreis != nullptr;
    };
}

TSchritt Einheit(TEinheitListe liste, string prefix, bool vonSB)
{
    // Same rule as for circuits: vonSB selects the unit the row belongs to, and without it the
    // row's own ID names the unit.
    return [=](TFund& f) {
        f.einheit = (f.s.*liste).Find(prefix + (vonSB ? Sb(f) : f.z.id));
        return f.einheit != nullptr;
    };
}

TSchritt KreisVerteilung(string prefix, bool vonSB = false)
{
    return [=](TFund& f) {
        // Needs a preceding Kreis step. With vonSB the circuit and its distribution share the
        // number: SBNr 5 leads to circACH_5 and in it distACH_5.
        f.verteilung = f.kreis ? f.kreis->FindDistribution(prefix + (vonSB ? Sb(f) : f.z.id)) : nullptr;
        return f.verteilung != nullptr;
    };
}

// The residential ducts and fans exist in residential projects only.
bool NurWohngebaeude(TFund& f) { return f.wohngebaeude; }

// A residential duct by sub-kind: 2 riser, 3 connecting, 4 exhaust, 6 distributing duct.
bool Kanal(TFund& f)
{
    const char* prefix = f.z.subTyp == 2   ? "pipeWLAS_"
                         : f.z.subTyp == 3 ? "pipeWLAA_"
                         : f.z.subTyp == 4 ? "pipeWLAAb_"
                         : f.z.subTyp == 6 ? "pipeWLAV_"
                                           : nullptr;
    // The test of prefix must come before the concatenation, because building a string from a null
    // pointer is undefined. A sub-kind outside the four listed therefore ends as not found.
    f.objekt = f.verteilung && prefix ? f.verteilung->Pipes.Find(prefix + f.z.id) : nullptr;
    return f.objekt != nullptr;
}

// The building's battery of the row.
bool Batterie(TFund& f)
{
    // The loop runs through the whole list, so the last battery with this identity would win. The
    // type is checked as well, so another kind of electricity object with the same identity is
    // passed over.
    for (const auto& item : f.s.Electricity.List)
        if (item->ID() == "Bat_" + f.z.id && dynamic_cast<const Battery*>(item.get()))
            f.objekt = item.get();
    return f.objekt != nullptr;
}

// The hot-water distribution of SBNr: the circuit's, then the unit's; the one found last counts.
bool TWVerteilung(TFund& f)
{
    // For SBNr 4 this tries circDHW_4 with distDHW_4 and then unitDHW_4 with udistDHW_4; a miss in
    // the second place leaves the first find in force.
    const string sb = Sb(f);
    if (const Circuit* c = f.s.FindDHWCircuit("circDHW_" + sb))
        if (const Distribution* d = c->FindDistribution("distDHW_" + sb))
            f.verteilung = d;
    if (const GenerationUnit* u = f.s.FindDHWUnit("unitDHW_" + sb))
        if (const Distribution* d = u->FindDistribution("udistDHW_" + sb))
            f.verteilung = d;
    return f.verteilung != nullptr;
}

// The heating distribution of SBNr: room heating, air heating, absorption chiller circuit, then
// the unit; the one found last counts. A pipe row whose circuit look-up fails first shows 1.0.
TSchritt HVerteilung(bool leitung)
{
    return [=](TFund& f) {
        const string sb = Sb(f);
        // Residential projects keep the air heating circuits in a list of their own, while the
        // identity prefixes are the same for both lists.
        const SystemList<Circuit>& luft = f.wohngebaeude ? f.s.VentilationHeatingCircuits : f.s.AirHeatingCircuits;
        const std::pair<const SystemList<Circuit>*, string> kreise[] = {
            {&f.s.HeatingCircuits, "H_"}, {&luft, "HAC_"}, {&f.s.AbsorptionHeatingCircuits, "HC_"}};
        // A miss does not clear an earlier find. With leitung, however, each single miss writes
        // 1.0 into W1, even when another of the three circuits is found. If SBNr 2 exists as
        // circHAC_2 alone, W1 becomes 1.0 and the distribution is distHAC_2. A pipe length read
        // later overwrites the 1.0; if the pipe is not found, it remains in the result.
        for (const auto& [liste, teil] : kreise) {
            const Circuit* c = liste->Find("circ" + teil + sb);
            const Distribution* d = c ? c->FindDistribution("dist" + teil + sb) : nullptr;
            if (d)
                f.verteilung = d;
            else if (leitung)
                f.r[0] = 1.0f;
        }
        if (const GenerationUnit* u = f.s.FindHeatingUnit("unitH_" + sb))
            if (const Distribution* d = u->FindDistribution("udistH_" + sb))
                f.verteilung = d;
        return f.verteilung != nullptr;
    };
}

TSchritt Leitung(std::initializer_list<const char*> prefixe)
{
    // Copied into a vector because the array behind an initializer_list is gone once the calling
    // expression ends, while the step keeps running later.
    const std::vector<string> p(prefixe.begin(), prefixe.end());
    return [=](TFund& f) {
        // The order of the prefixes follows SubTyp, so SubTyp 2 takes the second one. A SubTyp of
        // 0 wraps to a huge unsigned value and fails the size test below, which covers both ends
        // of the range with one comparison.
        const std::size_t k = std::size_t(f.z.subTyp - 1);
        f.objekt = f.verteilung && k < p.size() ? f.verteilung->Pipes.Find(p[k] + f.z.id) : nullptr;
        return f.objekt != nullptr;
    };
}

TSchritt Pumpe(string prefix)
{
    return [=](TFund& f) {
        // Needs a step before it that sets the distribution. Fans of residential ventilation are
        // looked up here too, since they sit in the same Pumps list under pumpWLA_.
        f.objekt = f.verteilung ? f.verteilung->Pumps.Find(prefix + f.z.id) : nullptr;
        return f.objekt != nullptr;
    };
}

TSchritt Speicher(string prefix)
{
    return [=](TFund& f) {
        // Searches the storages of the unit that a preceding Einheit step has found.
        f.objekt = f.einheit ? f.einheit->Storages.Find(prefix + f.z.id) : nullptr;
        return f.objekt != nullptr;
    };
}

TSchritt Erzeuger(string prefix)
{
    return [=](TFund& f) {
        // Searches the generators of the unit found before. The prefix is fixed, so several
        // sub-kinds can share it: heating sub-kinds 7, 24 and 26 all use hgen7_.
        f.objekt = f.einheit ? f.einheit->Generators.Find(prefix + f.z.id) : nullptr;
        return f.objekt != nullptr;
    };
}

// "hgen" + SubTyp + "_": the boilers keep their sub-kind in the identity.
TSchritt ErzeugerNachArt(string vor, string nach)
{
    return [=](TFund& f) {
        // The sub-kind goes between the two parts: "hgen" and "_" with SubTyp 17 and ID 42 give
        // hgen17_42.
        f.objekt = f.einheit ? f.einheit->Generators.Find(vor + std::to_string(f.z.subTyp) + nach + f.z.id) : nullptr;
        return f.objekt != nullptr;
    };
}

TSchritt Emission(string vor, bool mitArt)
{
    return [=](TFund& f) {
        // With mitArt the sub-kind is inserted, so "emisH" with SubTyp 13 and ID 8 gives
        // emisH13_8. Without it the prefix has to bring its own underscore, as emisACH_ does.
        const string id = vor + (mitArt ? std::to_string(f.z.subTyp) + "_" : string()) + f.z.id;
        f.objekt = f.kreis ? f.kreis->Emissions.Find(id) : nullptr;
        return f.objekt != nullptr;
    };
}

TSchritt Typ(string prefix)
{
    return [=](TFund& f) {
        // Types are held by the building, not by a circuit or unit, so this step can stand
        // anywhere in the list. As a step it is mandatory: a missing type drops the row's object
        // values as well.
        f.typ = f.s.TypeObjects.Find(prefix + f.z.id);
        return f.typ != nullptr;
    };
}

TSchritt TypNachArt(string vor, string nach)
{
    return [=](TFund& f) {
        // With "emisH" and "Type_", SubTyp 5 and ID 8 this looks for emisH5Type_8.
        f.typ = f.s.TypeObjects.Find(vor + std::to_string(f.z.subTyp) + nach + f.z.id);
        return f.typ != nullptr;
    };
}

// The heating unit a solar row supports: the row's UID names the unit or the heating-support
// row (whose SBNr is the unit), or a support row names the solar row by its UID. The transfer
// places a combined system there by the same rule.
int GestuetzteHeizung(const TFund& f)
{
    // For a solar row with ID 12 and UID 30, row 30 is examined: if it is a support row with SBNr
    // 7 the result is 7, otherwise it is 30. With UID 0 the search goes the other way, and a
    // support row whose UID is 12 and whose SBNr is 7 again gives 7. A result of 0 means that no
    // unit is named.
    const QVector<TRowRef> rows = f.table.Store().AllRows();
    auto zahl = [](const TRowRef& r, const char* feld) { return int(r.AsInteger(r.FieldIndex(QString::fromLatin1(feld)))); };
    auto istStuetzung = [&](const TRowRef& r) { return zahl(r, "Typ") == 3 && zahl(r, "Funktion") == 6 && zahl(r, "SubTyp") == 5; };
    if (f.z.uid > 0) {
        for (const TRowRef& r : rows)
            if (zahl(r, "ID") == f.z.uid)
                return istStuetzung(r) ? zahl(r, "SBNr") : f.z.uid;
        // A UID that names no existing row ends the search here; the reverse search is reserved
        // for rows without a UID.
        return 0;
    }
    const int eigene = std::atoi(f.z.id.c_str());
    for (const TRowRef& r : rows)
        if (istStuetzung(r) && zahl(r, "UID") == eigene)
            return zahl(r, "SBNr");
    return 0;
}

// The solar generator of a hot-water row: in the row's hot-water unit, else as a combined system
// in the heating unit it supports.
bool Solaranlage(TFund& f)
{
    // The hot-water unit takes precedence, so the heating side is not consulted once the generator
    // is found here.
    if (const GenerationUnit* u = f.s.FindDHWUnit("unitDHW_" + Sb(f)))
        if (const Generator* g = u->Generators.Find("wgen4_" + f.z.id)) {
            f.objekt = g;
            // A missing type does not fail the step. The collector area comes from the generator
            // and is still read; the first type value then stops the remaining reads.
            f.typ = f.s.TypeObjects.Find("wgen4Type_" + f.z.id);
            return true;
        }
    // The combined system is named after the solar row's own ID, but lives in the supported unit.
    // With heating unit 7 and row ID 12 the search is for hgen5_12 in unitH_7.
    const int heizung = GestuetzteHeizung(f);
    const GenerationUnit* h = heizung > 0 ? f.s.FindHeatingUnit("unitH_" + std::to_string(heizung)) : nullptr;
    f.objekt = h ? h->Generators.Find("hgen5_" + f.z.id) : nullptr;
    f.typ = f.s.TypeObjects.Find("hgen5Type_" + f.z.id);
    return f.objekt != nullptr;
}

// A cooling circuit by sub-kind: 1 room cooling, 2 a coil's, 3 a dwelling's circuit.
bool KaelteKreis(TFund& f)
{
    const SystemList<Circuit>* listen[] = {&f.s.ChilledWaterCircuits, &f.s.AirChilledWaterCircuits,
                                            &f.s.DwellingCoolingCircuits};
    const char* prefixe[] = {"circC_", "circCAC_", "circC_"};
    // The sub-kind indexes both arrays, so their order must stay in step. The range test guards
    // the array access even though the table calls this for 1 to 3.
    const int k = f.z.subTyp - 1;
    if (k < 0 || k > 2)
        return false;
    // The circuit itself becomes the object to read, since the flow and return temperatures are
    // its own members.
    f.objekt = listen[k]->Find(prefixe[k] + f.z.id);
    return f.objekt != nullptr;
}

// The circuit pump of a coil (SubTyp 3) or room cooling circuit (4): the circuit of SBNr, in it
// the distribution the row's UID names, the pump and its type.
bool KaeltePumpe(TFund& f)
{
    const bool coil = f.z.subTyp == 3;
    const SystemList<Circuit>& liste = coil ? f.s.AirChilledWaterCircuits : f.s.ChilledWaterCircuits;
    const Circuit* c = liste.Find((coil ? "circCAC_" : "circC_") + Sb(f));
    // Three different numbers take part: SBNr picks the circuit, UID the distribution and ID the
    // pump with its type. SBNr 2, UID 9 and ID 15 for a coil lead to circCAC_2, cdistAC_9 and
    // cpumpAC_15.
    const Distribution* d = c ? c->FindDistribution((coil ? "cdistAC_" : "cdist_") + std::to_string(f.z.uid)) : nullptr;
    if (!d)
        return false;
    f.typ = f.s.TypeObjects.Find((coil ? "cpumpACType_" : "cpumpType_") + f.z.id);
    if (!f.typ)
        return false;
    // The pump must exist for the row to count, although the values are taken from the type found
    // above.
    f.objekt = d->Pumps.Find((coil ? "cpumpAC_" : "cpump_") + f.z.id);
    return f.objekt != nullptr;
}

// The primary (SubTyp 5) or recooling pump (6) of a cooling unit: the unit of SBNr, the type.
bool KaelteEinheitPumpe(TFund& f)
{
    // The unit is tested for existence and not kept, because the pump's values come from its type.
    // f.objekt stays null, so an entry using this step must not list values read from the object.
    if (!f.s.CoolingUnits.Find("unitC_" + Sb(f)))
        return false;
    f.typ = f.s.TypeObjects.Find((f.z.subTyp == 5 ? "cpumptypePRI_" : "cpumptypeRKK_") + f.z.id);
    return f.typ != nullptr;
}

// --- Computed results ----------------------------------------------------------------------------

// The design temperatures of a heating unit come from the row: 70/55 °C when left empty.
void HeizEinheit(TFund& f)
{
    const double w1 = f.z.w[0].value_or(0), w2 = f.z.w[1].value_or(0);
    // The threshold treats empty, zero and negative entries alike. A row with W1 at 60 and W2
    // empty gives 60 and 55, so each temperature falls back separately.
    f.r[0] = w1 < 0.01 ? 70.0f : float(w1);
    f.r[1] = w2 < 0.01 ? 55.0f : float(w2);
}

// The PV system's peak power P in kW as the kernel holds it, per module and per area.
void Photovoltaik(TFund& f)
{
    const Generator* g = nullptr;
    for (const auto& item : f.s.Electricity.List)
        if (item->ID() == "PV_" + f.z.id)
            g = item.get();
    // The cast of a null pointer is null again, so a missing generator and one of another type
    // both end in the test below.
    const auto* pv = dynamic_cast<const PVSystem*>(g);
    // The module count divides the peak power below, so a count of 0 leaves all results at 0.
    const int n = f.z.i3;
    if (!pv || n == 0)
        return;
    const float p = pv->NominalPeakPower();
    if (!std::isfinite(p))
        return;
    // The area of one module; it is a divisor as well, so the power per area is left out when it
    // is empty or close to 0.
    const double a = f.z.w[0].value_or(0);
    if (a > 0.0001)
        f.r[1] = float(p / n / a);
    // Worked example: 5 kW, 20 modules and 1.6 per module give 5 / 20 / 1.6 = 0.15625 in W2, 1000
    // * 5 / 20 = 250 W per module in W5, 5 in W6 and a total area of 32 in W7.
    f.r[4] = float(1000.0 * p / n);
    f.r[5] = p;
    f.r[6] = float(n * a);
}

// The emission rows read their type: SubTyp 1, 2 W2; 5 W2, W3; 13 W1, W2.
void EmissionWerte(TFund& f)
{
    // The values come from the type alone, yet the entry also demands the circuit and the emission
    // object, so a row without them shows nothing.
    const auto* t = dynamic_cast<const HeatEmissionType*>(f.typ);
    if (!t)
        return;
    if (f.z.subTyp == 13)
        f.r[0] = t->Value1.Get();
    f.r[1] = t->Value2.Get();
    if (f.z.subTyp == 5)
        f.r[2] = t->Value3.Get();
}

bool EinheitIstObjekt(TFund& f)
{
    // Lets the ordinary reads work on the unit itself. It relies on the Einheit step before it
    // having succeeded, hence the plain true.
    f.objekt = f.einheit;
    return true;
}

// A residential ventilation unit: its heat recovery under the improved standard counts 1.1 times.
void Wohnungslueftung(TFund& f)
{
    const auto* u = dynamic_cast<const ResidentialVentilationUnit*>(f.objekt);
    if (!u)
        return;
    f.r[0] = u->UnitValueW1.Get();
    f.r[1] = u->UnitValueW2.Get();
    f.r[2] = u->UnitValueW3();
    f.r[3] = u->FrostProtectionTemperature();
    // The factor is applied here because the property holds the plain efficiency: 0.8 appears as
    // 0.88 under the improved standard.
    f.r[4] = u->HeatRecoveryEfficiency.Get() * (u->ImprovedRecoveryDefault() ? 1.1f : 1.0f);
}

// Takes the name of an accessor that returns the number directly, whereas STD below calls Get() on
// what the accessor returns.
#define RLT(index, Name) \
    TWert{index, qObjekt, Lies<AirHandlingGenerationUnit>([](const AirHandlingGenerationUnit& u) { return u.Name(); })}

// The nine values of a cooling pump's type.
void KaeltePumpenTyp(TFund& f)
{
    // Fills W1 to W9 and leaves W10 to W12 at 0. Both cooling pump look-ups end here, since each
    // of them sets the type.
    if (const auto* t = dynamic_cast<const CoolingPumpType*>(f.typ))
        for (std::size_t k = 0; k < 9; ++k)
            f.r[k] = t->PumpTypeValue[k].Get();
}

// The hot-water circuit shows its distribution's running time.
void TWLaufzeit(TFund& f)
{
    // The value lies on the distribution, which is neither of the two sources a TWert can name, so
    // it is read by a calculation.
    if (const auto* d = dynamic_cast<const DHWDistribution*>(f.verteilung))
        f.r[0] = d->RunningTime.Get();
}

// Restricts a read to one sub-kind, working on its own copy. In the hot-water storage entry it
// limits SolarPartVolume to SubTyp 2, so W4 stays 0 for the other three.
TWert SubTyp(TWert w, int subTyp)
{
    w.nurSubTyp = subTyp;
    return w;
}

// --- The component table -------------------------------------------------------------------------

template <typename T>
TWert V(int index, TQuelle q, const Value<float> T::*feld)
{
    // For properties that are data members; the member pointer is kept and the value is fetched at
    // the time of the read, not when the table is built.
    return {index, q, Lies<T>([feld](const T& t) { return (t.*feld).Get(); })};
}

// A K18599_STANDARD property of the heat generators.
#define STD(T, index, q, Name) TWert{index, q, Lies<T>([](const T& t) { return t.Name().Get(); })}

// The CHP values of heating and hot water: kappa, power-to-heat ratio, efficiency, firing power.
std::vector<TWert> KWKWerte()
{
    return {STD(CHPUnit, 0, qObjekt, CoverageShareKappa), STD(CHPUnit, 1, qObjekt, PowerToHeatRatio),
            {2, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.OverallEfficiency(); })},
            {3, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.FiringPower(); })}};
}

// The first seven values of a heating heat pump's type, electric or gas-engine.
std::vector<TWert> WPTypWerte()
{
    // Occupies positions 0 to 6; the two entries using it append their own values from position 7
    // on.
    return {STD(HeatPumpType, 0, qTyp, TestBenchTemperatureDifference), STD(HeatPumpType, 1, qTyp, PrimaryCircuitPower),
            STD(HeatPumpType, 2, qTyp, SecondaryCircuitPower),
            {3, qTyp, Lies<HeatPumpType>([](const HeatPumpType& t) { return t.PrimaryPressureDrop(); })},
            {4, qTyp, Lies<HeatPumpType>([](const HeatPumpType& t) { return t.SecondaryPressureDrop(); })},
            STD(HeatPumpType, 5, qTyp, PrimaryVolumeFlow), STD(HeatPumpType, 6, qTyp, SecondaryVolumeFlow)};
}

// A chiller's EER or PLV_AV: the user's, else what the last calculation worked with.
TWert Kaelte(int index, float (CoolingGenerator::*wert)() const)
{
    // The position is separate from the property because the order differs by sub-kind: most
    // chillers show EER in W1 and PLV_AV in W2, while SubTyp 7 shows PLV_AV in W5 and EER in W6.
    return {index, qObjekt, Lies<CoolingGenerator>([wert](const CoolingGenerator& g) { return (g.*wert)(); })};
}

TWert Wohnungskaelte(int k)
{
    // Here k is both the result position and the index into the generator's own array.
    return {k, qObjekt, Lies<ResidentialCoolingGenerator>([k](const ResidentialCoolingGenerator& g) {
                return g.ResidentialValue[std::size_t(k)];
            })};
}

const std::vector<TKomponente>& Komponenten()
{
    // Built on the first call and shared by all later ones, so steps and reads must keep no state
    // of their own and put everything into the TFund. No combination of typ, funktion and sub-kind
    // occurs twice; a second one would never be reached, because the search stops at the first
    // match. Within werte the order matters too, as a failed read ends the list.
    static const std::vector<TKomponente> tabelle = {
        // Hot water.
        {1, 1, {1}, {Kreis(&BuildingSystems::DHWCircuits, "circDHW_", false), KreisVerteilung("distDHW_")}, {},
         TWLaufzeit},
        {1, 4, {1, 2, 3}, {TWVerteilung, Leitung({"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"})},
         {V(0, qObjekt, &DHWPipe::Length), V(1, qObjekt, &DHWPipe::UValue),
          {2, qObjekt, Lies<DHWPipe>([](const DHWPipe& p) { return float(p.DecentralDeviceCount.Get()); }), 3}},
         nullptr},
        {1, 4, {4}, {TWVerteilung, Pumpe("pumpDHW_"), Typ("pumpDHWType_")},
         {V(0, qTyp, &DHWPumpType::PumpPower), V(1, qObjekt, &DHWPump::HeaterPressureDrop),
          V(2, qTyp, &DHWPumpType::PumpTypeValue3), V(3, qObjekt, &DHWPump::MaxPipeLength)},
         nullptr},
        {1, 5, {1, 2, 3, 4}, {Einheit(&BuildingSystems::DHWUnits, "unitDHW_", true), Speicher("wstor_")},
         {V(0, qObjekt, &DHWStorage::Volume), V(1, qObjekt, &DHWStorage::StandbyLoss),
          V(2, qObjekt, &DHWStorage::ChargingPumpPower), SubTyp(V(3, qObjekt, &DHWStorage::SolarPartVolume), 2)},
         nullptr},
        {1, 6, {4}, {Solaranlage},
         {V(0, qObjekt, &SolarGenerator::CollectorArea), V(4, qTyp, &SolarType::SolarTypeValue5),
          V(5, qTyp, &SolarType::SolarTypeValue6), V(6, qTyp, &SolarType::SolarTypeValue7),
          V(7, qTyp, &SolarType::SolarTypeValue8)},
         nullptr},
        {1, 6, {5, 6, 7, 10, 11}, {Einheit(&BuildingSystems::DHWUnits, "unitDHW_", true), Erzeuger("wgen5_")},
         {V(0, qObjekt, &DHWBoiler::StandbyLossQB70), V(3, qObjekt, &DHWBoiler::EfficiencyNominalLoad),
          V(4, qObjekt, &DHWBoiler::BoilerValue5), V(6, qObjekt, &DHWBoiler::BoilerValue7),
          V(7, qObjekt, &DHWBoiler::NominalPower)},
         nullptr},
        {1, 6, {8}, {Einheit(&BuildingSystems::DHWUnits, "unitDHW_", true), Erzeuger("wgen8_")}, KWKWerte(), nullptr},
        {1, 6, {12, 13, 14, 15, 16, 22},
         {Einheit(&BuildingSystems::DHWUnits, "unitDHW_", true), Typ("wgen6Type_"), Erzeuger("wgen6_")},
         {V(0, qTyp, &DHWHeatPumpType::TypeValueW1), V(1, qTyp, &DHWHeatPumpType::PrimaryCircuitPower),
          V(2, qTyp, &DHWHeatPumpType::SecondaryCircuitPower), V(3, qTyp, &DHWHeatPumpType::TypeValueW4),
          V(4, qTyp, &DHWHeatPumpType::SecondaryPressureDrop), V(5, qTyp, &DHWHeatPumpType::TypeValueW6),
          V(6, qTyp, &DHWHeatPumpType::SecondaryVolumeFlow), V(8, qObjekt, &DHWHeatPump::GeneratorValueW9),
          V(9, qObjekt, &DHWHeatPump::GeneratorValueW10), V(10, qObjekt, &DHWHeatPump::GeneratorValueW11),
          {11, qObjekt, Lies<DHWHeatPump>([](const DHWHeatPump& h) { return h.TemperatureLevel; })}},
         nullptr},
        {1, 6, {18}, {Einheit(&BuildingSystems::DHWUnits, "unitDHW_", true), Typ("wgen18Type_"), Erzeuger("wgen18_")},
         {V(0, qTyp, &FreshWaterStationType::StationValueW1)}, nullptr},
        // Heating.
        {3, 2, {1}, {}, {}, HeizEinheit},
        {3, 3, {1, 2, 5, 13},
         {Kreis(&BuildingSystems::HeatingCircuits, "circH_", true), TypNachArt("emisH", "Type_"), Emission("emisH", true)},
         {}, EmissionWerte},
        {3, 4, {1, 2, 3}, {HVerteilung(true), Leitung({"pipeHV_", "pipeHS_", "pipeHA_"})},
         {V(0, qObjekt, &HeatingPipe::Length), V(1, qObjekt, &HeatingPipe::U)}, nullptr},
        {3, 4, {4}, {HVerteilung(false), Pumpe("pumpH_"), Typ("pumpHType_")},
         {V(0, qTyp, &HeatingPumpType::Value1), V(1, qObjekt, &HeatingPump::Value2),
          V(2, qObjekt, &HeatingPump::Value3), V(4, qObjekt, &HeatingPump::Value5),
          V(5, qObjekt, &HeatingPump::Ratio), V(6, qObjekt, &HeatingPump::Value7),
          V(7, qObjekt, &HeatingPump::Value8)},
         nullptr},
        {3, 5, {1}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Speicher("hstor_")},
         {V(0, qObjekt, &BufferStorage::Value1), V(1, qObjekt, &BufferStorage::Value2),
          V(2, qObjekt, &BufferStorage::Value3)},
         nullptr},
        {3, 6, {1, 2, 3, 4, 17, 18, 27}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), ErzeugerNachArt("hgen", "_")},
         {STD(Boiler, 0, qObjekt, StandbyLossQB70), STD(Boiler, 1, qObjekt, BoilerValue2),
          STD(Boiler, 2, qObjekt, EfficiencyPartLoad), STD(Boiler, 3, qObjekt, EfficiencyNominalLoad),
          STD(Boiler, 4, qObjekt, BoilerValue5), STD(Boiler, 5, qObjekt, BoilerValue6),
          STD(Boiler, 6, qObjekt, BoilerValue7), STD(Boiler, 7, qObjekt, NominalPower)},
         nullptr},
        {3, 6, {7, 24}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Erzeuger("hgen7_")}, KWKWerte(),
         nullptr},
        {3, 6, {8, 9, 10, 19, 20, 21, 22},
         {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Typ("hgen8Type_"), Erzeuger("hgen8_")},
         [] {
             std::vector<TWert> w = WPTypWerte();
             // Position 11 comes first because it is read from the type. It is then filled even if
             // the object turns out not to be a HeatPump, which would stop the list at position 7.
             w.insert(w.end(),
                      {{11, qTyp, Lies<HeatPumpType>([](const HeatPumpType& t) { return t.MaxFlowTemperature(); })},
                       {7, qObjekt, Lies<HeatPump>([](const HeatPump& h) {
                            // W8 shows one of two sources: the exhaust-air figure when the heat
                            // pump recovers heat from exhaust air, otherwise the figure held with
                            // the source's monthly values.
                            return h.ExhaustAirHeatRecovery() ? h.ExhaustAirMonthly().Get()
                                                              : h.SourceMonthlyValues.fValue();
                        })},
                       STD(HeatPump, 8, qObjekt, OperatingLimitTemperature),
                       STD(HeatPump, 9, qObjekt, BivalenceTemperature), STD(HeatPump, 10, qObjekt, NominalPower)});
             return w;
         }(),
         nullptr},
        {3, 6, {12}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Typ("hgen12Type_"), Erzeuger("hgen12_")},
         {{0, qTyp, Lies<StoveType>([](const StoveType& t) { return t.StoveValue1(); })},
          {1, qTyp, Lies<StoveType>([](const StoveType& t) { return t.StoveValue2(); })}},
         nullptr},
        {3, 6, {14}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Erzeuger("hgen14_")},
         {STD(HallHeater, 0, qObjekt, NominalPower)}, nullptr},
        {3, 6, {15, 16},
         {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Typ("hgen15Type_"), Erzeuger("hgen15_")},
         [] {
             std::vector<TWert> w = WPTypWerte();
             // In this entry W8 carries the regained fuel share from the type, where the entry for
             // the other heat pumps shows a source figure. W11 and W12 are not filled here.
             w.push_back(STD(HeatPumpType, 7, qTyp, RegainedFuelShare));
             w.push_back(STD(HeatPump, 8, qObjekt, OperatingLimitTemperature));
             w.push_back(STD(HeatPump, 9, qObjekt, BivalenceTemperature));
             return w;
         }(),
         nullptr},
        {3, 6, {23}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Typ("hgen23Type_"), Erzeuger("hgen23_")},
         {STD(SorptionHeatPump, 10, qObjekt, NominalPower)}, nullptr},
        {3, 6, {26}, {Einheit(&BuildingSystems::HeatingUnits, "unitH_", true), Erzeuger("hgen7_")},
         {{7, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.FuelCellValue(8); })},
          {8, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.FuelCellValue(9); })},
          {9, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.AdditionalNetworkLosses(); })},
          {10, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.FuelCellValue(11); })},
          {11, qObjekt, Lies<CHPUnit>([](const CHPUnit& c) { return c.FuelCellValue(12); })}},
         nullptr},
        // Ventilation.
        {2, 2, {1, 3, 4}, {Einheit(&BuildingSystems::VentilationUnits, "unitAC_", false), EinheitIstObjekt}, {},
         Wohnungslueftung},
        {2, 2, {2, 5, 6}, {Einheit(&BuildingSystems::AirHandlingUnits, "unitAC_", false), EinheitIstObjekt},
         {RLT(0, UnitValueA), RLT(1, UnitValueB), RLT(2, UnitValueC), RLT(3, UnitValueD),
          RLT(4, ExhaustPressureShare), RLT(5, SupplyPressureShare), RLT(6, UnitValueW7), RLT(7, UnitValueW8),
          RLT(8, UnitValueE), RLT(9, UnitValueF), RLT(10, MinimumAirFlow), RLT(11, AreaExhaustFlow)},
         nullptr},
        {2, 3, {1},
         {Kreis(&BuildingSystems::AirCircuits, "circACH_", true), Typ("emistypeACH_"), Emission("emisACH_", false)},
         {V(0, qTyp, &AirEmissionType::TypeValue), V(1, qObjekt, &AirEmission::EmissionValue)}, nullptr},
        {2, 4, {2, 3, 4, 6},
         {NurWohngebaeude, Kreis(&BuildingSystems::ResidentialAirCircuits, "circACH_", true),
          KreisVerteilung("distACH_", true), Kanal},
         {V(0, qObjekt, &AirDuct::DuctValue), V(1, qObjekt, &AirDuct::DuctValueW2)}, nullptr},
        {2, 4, {5},
         {NurWohngebaeude, Kreis(&BuildingSystems::ResidentialAirCircuits, "circACH_", true),
          KreisVerteilung("distACH_", true), Pumpe("pumpWLA_")},
         {V(0, qObjekt, &ResidentialFans::FanPower)}, nullptr},
        // Cooling.
        {4, 1, {1, 2, 3}, {KaelteKreis},
         {{0, qObjekt, Lies<CoolingCircuit>([](const CoolingCircuit& c) { return c.FlowTemperature; })},
          {1, qObjekt, Lies<CoolingCircuit>([](const CoolingCircuit& c) { return c.ReturnTemperature; })}},
         nullptr},
        {4, 2, {1}, {Einheit(&BuildingSystems::CoolingUnits, "unitC_", false), EinheitIstObjekt},
         {{0, qObjekt, Lies<CoolingUnit>([](const CoolingUnit& u) { return u.ChilledWaterFlowTemperature; })},
          {1, qObjekt, Lies<CoolingUnit>([](const CoolingUnit& u) { return u.ChilledWaterReturnTemperature; })},
          {2, qObjekt, Lies<CoolingUnit>([](const CoolingUnit& u) { return u.CoolingWaterFlowTemperature; })},
          {3, qObjekt, Lies<CoolingUnit>([](const CoolingUnit& u) { return u.CoolingWaterReturnTemperature; })}},
         nullptr},
        {4, 4, {3, 4}, {KaeltePumpe}, {}, KaeltePumpenTyp},
        {4, 4, {5, 6}, {KaelteEinheitPumpe}, {}, KaeltePumpenTyp},
        {4, 6, {1, 2, 10}, {Einheit(&BuildingSystems::CoolingUnits, "unitC_", true), ErzeugerNachArt("cgen", "_")},
         {Kaelte(0, &CoolingGenerator::EERValue), Kaelte(1, &CoolingGenerator::PLV_AVValue)}, nullptr},
        {4, 6, {3}, {Einheit(&BuildingSystems::CoolingUnits, "unitC_", true), Erzeuger("cgen3_")},
         {Kaelte(0, &CoolingGenerator::EERValue), Kaelte(1, &CoolingGenerator::PLV_AVValue),
          {2, qObjekt, Lies<CompressionChiller>([](const CompressionChiller& c) { return c.RoomUnitValueW3; })}},
         nullptr},
        {4, 6, {7}, {Einheit(&BuildingSystems::CoolingUnits, "unitC_", true), Erzeuger("cgen7_")},
         {Kaelte(4, &CoolingGenerator::PLV_AVValue), Kaelte(5, &CoolingGenerator::EERValue)}, nullptr},
        {4, 6, {9}, {Einheit(&BuildingSystems::CoolingUnits, "unitC_", true), Erzeuger("cgen7_")},
         {Wohnungskaelte(0), Wohnungskaelte(1), Wohnungskaelte(2), Wohnungskaelte(3)}, nullptr},
        // Renewable electricity.
        {5, 5, {1}, {Batterie}, {V(0, qObjekt, &Battery::StorageCapacity), V(1, qObjekt, &Battery::BatteryValueW2)},
         nullptr},
        {5, 6, {1}, {}, {}, Photovoltaik},
    };
    return tabelle;
}
#undef STD
#undef RLT

// Copies the needed fields out of the row once, so that the steps deal with plain values and need
// not look up columns by name.
TZeile LiesZeile(const TRowRef& row)
{
    auto feld = [&](const char* name) { return row.FieldIndex(QString::fromLatin1(name)); };
    auto zahl = [&](const char* name) {
        // A negative index means that the table has no such column; the value then counts as 0.
        const int i = feld(name);
        return i < 0 ? 0 : int(row.AsInteger(i));
    };
    TZeile z;
    z.typ = zahl("Typ");
    z.funktion = zahl("Funktion");
    z.subTyp = zahl("SubTyp");
    z.sbnr = zahl("SBNr");
    z.uid = zahl("UID");
    z.i3 = zahl("I3");
    z.id = row.AsString(feld("ID")).toStdString();
    // The columns are named W1 to W12, hence k + 1 in the name and k in the array.
    for (int k = 0; k < 12; ++k) {
        const int i = feld(("W" + std::to_string(k + 1)).c_str());
        if (i >= 0 && !row.IsNull(i))
            z.w[std::size_t(k)] = row.AsFloat(i);
    }
    return z;
}

}  // namespace

TEResults GetEDefaultValues18599(const TMemTable& table, const k18599::BuildingSystems& systems, bool wohngebaeude)
{
    TEResults results{};
    try {
        // A closed table or one without a current record gives twelve zeros, which
        // StandardwertZeilen treats as nothing to show.
        if (!table.Active())
            return results;
        const TRowRef row = table.CurrentRecord();
        if (!row.IsValid())
            return results;
        const TZeile z = LiesZeile(row);
        for (const TKomponente& k : Komponenten()) {
            // All three fields have to agree; a row that matches no entry leaves the results at 0.
            if (k.typ != z.typ || k.funktion != z.funktion ||
                std::find(k.subTypen.begin(), k.subTypen.end(), z.subTyp) == k.subTypen.end())
                continue;
            // A fresh TFund per row, with null pointers and zeroed results, so nothing carries
            // over from an earlier call.
            TFund f{systems, z, table, wohngebaeude};
            bool gefunden = true;
            // Stops at the first failing step, which spares the later ones a search on pointers
            // that were not set.
            for (const TSchritt& schritt : k.suche)
                if (!schritt(f)) {
                    gefunden = false;
                    break;
                }
            if (gefunden) {
                for (const TWert& w : k.werte) {
                    // A read meant for another sub-kind is skipped without ending the list, unlike
                    // a read that fails.
                    if (w.nurSubTyp != 0 && w.nurSubTyp != z.subTyp)
                        continue;
                    // The source may be null although all steps succeeded, as with the type of a
                    // solar system. That is handled like an object of the wrong type: reading ends
                    // and earlier values stay.
                    const SystemObject* o = w.quelle == qObjekt ? f.objekt : f.typ;
                    const std::optional<float> v = o ? w.lies(*o) : std::nullopt;
                    if (!v)
                        break;
                    f.r[std::size_t(w.index)] = *v;
                }
                // Runs after the reads, even if one of them ended early, and writes into the same
                // results.
                if (k.berechne)
                    k.berechne(f);
            }
            // Taken over even when a step failed, which is how the 1.0 set by HVerteilung reaches
            // the caller for a pipe that was not found.
            results = f.r;
            break;
        }
    } catch (...) {
        // Reading back never fails the caller; what was read stays.
    }
    return results;
}

// Builds one text from the description rows in their given order; an empty description gives an
// empty text.
QString StandardwertZeilen(const TEResults& results, const QVector<TRowRef>& beschreibung, const TRowRef& row)
{
    QString text;
    for (const TRowRef& d : beschreibung) {
        auto wert = [&](const char* name) {
            const int i = d.FieldIndex(QString::fromLatin1(name));
            return i < 0 ? QVariant() : d.Value(i);
        };
        // A missing or empty WNr converts to 0 and is skipped by the range test, which also
        // protects the array access below.
        const int wnr = wert("WNr").toInt();
        if (wnr < 1 || wnr > 12)
            continue;
        const float v = results[std::size_t(wnr - 1)];
        // 0 is what an unfilled position holds, so a genuine 0 cannot be told apart and is left
        // out too. Values are compared with a small tolerance because they are floats.
        if (std::fabs(v) < 1e-7f || std::fabs(v + 1.0f) < 1e-7f)
            continue;
        // Without a stated precision the value gets two decimals; a Prec of 0 is a valid entry and
        // is passed on as such.
        const QVariant prec = wert("Prec");
        // WNr 3 refers to the row's W3. A column the row does not have counts as empty, so its
        // value is marked as well.
        const int feld = row.FieldIndex(QStringLiteral("W%1").arg(wnr));
        const bool leer = feld < 0 || row.IsNull(feld);
        text += wert("Text").toString() + QLatin1Char(' ') + wert("Label").toString() + QStringLiteral(":\t") +
                FormatFloat(double(v), prec.isNull() ? 2 : prec.toInt()) + QLatin1Char(' ') + wert("Einh").toString();
        if (leer)
            text += QStringLiteral("|U*");
        // Ends every line including the last, so a reader splitting at this character gets an
        // empty piece at the end.
        text += QLatin1Char('\r');
    }
    return text;
}
