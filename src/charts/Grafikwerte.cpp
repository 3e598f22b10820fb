/*
 * Answers what a chart needs to know about a numeric value code: its value, how many points it has
 * and how they are labelled. `GetGrafikValue` goes through `raw`, which picks a reader by code
 * range: stored results of the variant, kernel building results, project tables or fixed
 * comparison figures. For list codes the caller asks `GetGrafikCount` first, then label and value
 * for 1 to count, so the three must walk the same entries in the same order. Lists are built anew
 * on each call, nothing is cached. Unknown codes, variants and indexes give 0 or an empty text
 * instead of an error.
 */
#include "charts/Grafikwerte.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace k18599;

// A `Gebaeude` function, when set, decides alone: its null result is returned without asking the
// navigator. Null also comes back for a variant out of range or when neither source exists, so
// callers have to check.
std::shared_ptr<DIN18599Building> TGrafikQuelle::Building(int var, bool reference) const
{
    if (var < 0 || var >= VariantCount)
        return nullptr;
    if (Gebaeude)
        return Gebaeude(var, reference);
    if (ICalcNavigator* nav = Doc.CalcNavigator())
        return nav->KernelBuilding(var, reference);
    return nullptr;
}

// Without a factor function the values stay as they are, as 1.0 is neutral in the products and
// quotients that use it.
double TGrafikQuelle::Korrekturfaktor() const { return EVFaktor ? EVFaktor() : 1.0; }

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Has to be asked before `R`, `O` or another array of the variants is indexed with v.
bool validVar(int v) { return v >= 0 && v < VariantCount; }

// `R` and `O` index without a check. `raw` tests the variant before it calls their users, and
// `traeger` tests each of its two variants itself.
const TPCommonDaten& R(const TGrafikQuelle& q, int v) { return q.Doc.PResultsData[std::size_t(v)]; }
const TOekoDaten& O(const TGrafikQuelle& q, int v) { return q.Doc.OekoDaten[std::size_t(v)]; }

// Months count from 1 here and from 0 in the array. Index 0 gives 0, not the yearly sum, unlike in
// `nutzung`.
double month(const TfMonthlyValues& m, int i) { return i >= 1 && i <= 12 ? double(m[std::size_t(i - 1)]) : 0.0; }

// F: the roadmap's own factor in a roadmap project's variants, else the consumption factor.
double faktorF(const TGrafikQuelle& q, int v)
{
    // Stays false while the project table is missing, closed or empty, so the field is read only
    // from an existing row.
    bool isfp = false;
    if (q.Doc.PTabellen) {
        const TMemTable& p = q.Doc.PTabellen->ProjektTabelle;
        if (p.Active() && !p.IsEmpty())
            isfp = p.FieldByName(QStringLiteral("UseISFP")).AsBoolean();
    }
    // The master data (v = 0) takes the consumption factor even in a roadmap project.
    return isfp && v > 0 ? double(R(q, v).iSFP_fv) : q.Korrekturfaktor();
}

// --- Kernel results ---------------------------------------------------------------------------

double jahr(const DetailResults& d, DetailBalance b, std::initializer_list<DetailUse> uses)
{
    double s = 0;
    for (DetailUse u : uses)
        s += double(d.Of(b, u).Annual());
    return s;
}

double monat(const DetailResults& d, DetailBalance b, std::initializer_list<DetailUse> uses, int i)
{
    // `Month` counts from 0, the chart's months from 1; anything outside 1 to 12 adds nothing.
    if (i < 1 || i > 12)
        return 0;
    double s = 0;
    for (DetailUse u : uses)
        s += double(d.Of(b, u).Month(i - 1));
    return s;
}

// The uses as the final and primary balances total them; net energy has no auxiliary parts.
enum TNutzung { nHeizung, nWarmwasser, nBeleuchtung, nLueftung, nKuehlung };
std::initializer_list<DetailUse> teile(TNutzung n, bool netto)
{
    // The lists are static because a returned `initializer_list` does not own its elements. Their
    // arrays live as long as the static objects, so the copies handed out stay valid; a local list
    // would leave them dangling.
    static const std::initializer_list<DetailUse> hn = {duHeating, duHeatingAir};
    static const std::initializer_list<DetailUse> hf = {duHeating, duHeatingAir, duAuxHeating, duAuxHeatingAir};
    static const std::initializer_list<DetailUse> wn = {duDHW};
    static const std::initializer_list<DetailUse> wf = {duDHW, duAuxDHW};
    static const std::initializer_list<DetailUse> l = {duLighting};
    static const std::initializer_list<DetailUse> v = {duVentilation};
    static const std::initializer_list<DetailUse> none = {};
    static const std::initializer_list<DetailUse> kn = {duCooling, duCoolingAir, duHumidification};
    static const std::initializer_list<DetailUse> kf = {duCooling, duCoolingAir, duHumidification, duAuxCooling};
    switch (n) {
    case nHeizung: return netto ? hn : hf;
    case nWarmwasser: return netto ? wn : wf;
    case nBeleuchtung: return l;
    case nLueftung: return netto ? none : v;
    case nKuehlung: return netto ? kn : kf;
    }
    return none;
}

double nutzung(const DetailResults& d, DetailBalance b, TNutzung n, int monatIndex = 0)
{
    // Useful energy takes the short lists, final and primary energy the ones with auxiliary parts.
    // Month index 0 means the whole year, 1 to 12 one month; any other index gives 0 through
    // `monat`.
    const bool netto = b == dbUseful;
    return monatIndex == 0 ? jahr(d, b, teile(n, netto)) : monat(d, b, teile(n, netto), monatIndex);
}

double summe(const DetailResults& d, DetailBalance b, int monatIndex = 0)
{
    // Adds up the five uses of `teile`, so the total equals the sum of the single values. For
    // useful energy ventilation contributes 0, as its list is empty.
    double s = 0;
    for (TNutzung n : {nHeizung, nWarmwasser, nBeleuchtung, nLueftung, nKuehlung})
        s += nutzung(d, b, n, monatIndex);
    return s;
}

const DetailResults* detail(const TGrafikQuelle& q, int v, bool ref, std::shared_ptr<DIN18599Building>& keep)
{
    // The results are reached through the building, so `keep` must stay in the caller's scope
    // while the returned pointer is in use. The pointer is null when there is no building.
    keep = q.Building(v, ref);
    return keep ? &keep->GetDetailResults() : nullptr;
}

// 1200 … 1405.
double kernelMonat(const TGrafikQuelle& q, int code, int v, int i)
{
    std::shared_ptr<DIN18599Building> b;
    const DetailResults* d = detail(q, v, false, b);
    if (!d)
        return 0;
    // The hundreds choose the balance and the rest the use: 1302 gives group 13, useful energy,
    // and 2, hot water. The rest 0 is the total of the uses. Index 0 returns the year.
    const int gruppe = code / 100;
    const DetailBalance bal = gruppe == 12 ? dbFinalIn : gruppe == 13 ? dbUseful : dbPrimary;
    switch (code % 100) {
    case 0: return summe(*d, bal, i);
    case 1: return nutzung(*d, bal, nHeizung, i);
    case 2: return nutzung(*d, bal, nWarmwasser, i);
    case 3: return nutzung(*d, bal, nBeleuchtung, i);
    case 4: return nutzung(*d, bal, nLueftung, i);
    case 5: return nutzung(*d, bal, nKuehlung, i);
    }
    return 0;
}

bool nwg(const TGrafikQuelle& q) { return q.Doc.PrjMode == prjNWG; }

const QStringList& nutzLabels(bool nichtwohn)
{
    // The order of both lists is a contract with `nutzReihe`: the non-residential one is "Summe"
    // followed by `kNwgFolge`, the residential one matches k = 1 to 4. Their lengths 6 and 4 are
    // the counts in `GetGrafikCount`.
    static const QStringList n = {S("Summe"), S("Heizung"), S("Kühlung"), S("TW"), S("Beleuchtung"), S("Lüftung")};
    static const QStringList w = {S("Heizung"), S("Lüftung"), S("TW"), S("Kühlung")};
    return nichtwohn ? n : w;
}

const QStringList& procLabels()
{
    // Ten names in the order of the array in `procWert`; the two have to change together.
    static const QStringList l = {S("f_total"), S("f"), S("aux"), S("reg"), S("g"), S("outg"), S("s"), S("d"), S("ce"), S("b")};
    return l;
}

const QStringList& stufenLabels()
{
    // The order matches the cases 1 to 5 of `stufe`.
    static const QStringList l = {S("Primärenergie"), S("Endenergie gesamt"), S("Endenergie Bedarfsdeckung"),
                                  S("Endenergie Hilfsenergie"), S("Nutzenergie")};
    return l;
}

const QStringList& altersLabels()
{
    // Seven age classes in the order of the figures in `alterswerte`, then the user's own building
    // as the eighth.
    static const QStringList l = {S("bis 1978"), S("1979 - 1990"), S("1991 - 2000"), S("2001 - 2004"),
                                  S("2005 - 2008"), S("2009-2015"), S("ab 2016"), S("Ihr Gebäude")};
    return l;
}

// The demand-coverage part of a use (the final energy without its auxiliary energy).
double deckung(const DetailResults& d, TNutzung n)
{
    // Ventilation has no demand coverage, so subtracting this result from its final energy leaves
    // the whole amount as auxiliary energy.
    switch (n) {
    case nHeizung: return jahr(d, dbFinalIn, {duHeating, duHeatingAir});
    case nWarmwasser: return jahr(d, dbFinalIn, {duDHW});
    case nBeleuchtung: return jahr(d, dbFinalIn, {duLighting});
    case nKuehlung: return jahr(d, dbFinalIn, {duCooling, duCoolingAir, duHumidification});
    case nLueftung: return 0;
    }
    return 0;
}

// The uses of a non-residential series, in the order of its labels after "Summe".
constexpr TNutzung kNwgFolge[5] = {nHeizung, nKuehlung, nWarmwasser, nBeleuchtung, nLueftung};

// 3010 … 3014 and 3020 … 3022 of one building; k from 1.
double nutzReihe(const TGrafikQuelle& q, int code, const DetailResults& d, const TPCommonDaten& r, int k)
{
    // Code 3021 becomes 3011 and takes the same branch; `reference` keeps the difference for the
    // residential cases.
    const int art = code >= 3020 ? code - 3020 + 3010 : code;  // the reference codes read like 3010 … 3012
    const bool reference = code >= 3020;
    if (nwg(q)) {
        if (k < 1 || k > 6)
            return 0;
        // 3010 reads useful, 3011 final and 3012 primary energy. The codes 3013 and 3014 do not
        // use `bal`; they work on final energy themselves.
        const DetailBalance bal = art == 3010 ? dbUseful : art == 3012 ? dbPrimary : dbFinalIn;
        if (art <= 3012) {
            if (k == 1)
                return summe(d, bal);
            // Point 1 is the total, so the uses start at k = 2: k = 3 reads entry 1 of
            // `kNwgFolge`, cooling. The range check above keeps k - 2 between 0 and 4.
            const TNutzung n = kNwgFolge[k - 2];
            if (art == 3010 && n == nLueftung)
                return 0;
            return nutzung(d, bal, n);
        }
        if (art == 3013) {
            if (k == 1)
                return deckung(d, nHeizung) + deckung(d, nKuehlung) + deckung(d, nWarmwasser) + deckung(d, nBeleuchtung);
            return deckung(d, kNwgFolge[k - 2]);
        }
        // 3014: the auxiliary energy, a use's total less its demand coverage.
        const auto hilf = [&d](TNutzung n) { return nutzung(d, dbFinalIn, n) - deckung(d, n); };
        if (k == 1)
            return hilf(nHeizung) + hilf(nKuehlung) + hilf(nWarmwasser) + hilf(nBeleuchtung);
        return hilf(kNwgFolge[k - 2]);
    }
    if (k < 1 || k > 4)
        return 0;
    switch (art) {
    case 3010: {
        static const DetailUse u[4] = {duHeating, duHeatingAir, duDHW, duCooling};
        // The reference building of a residential project shows no cooling.
        if (reference && k == 4)
            return 0;
        return jahr(d, dbUseful, {u[k - 1]});
    }
    case 3011:
    case 3012: {
        const DetailBalance bal = art == 3011 ? dbFinalIn : dbPrimary;
        if (reference) {
            switch (k) {
            case 1: return jahr(d, bal, {duHeating, duAuxHeating});
            case 2: return jahr(d, bal, {duHeatingAir, duAuxHeatingAir, duVentilation});
            case 3: return jahr(d, bal, {duDHW, duAuxDHW});
            default: return 0;
            }
        }
        static const DetailUse u[4] = {duHeating, duHeatingAir, duDHW, duCooling};
        return jahr(d, bal, {u[k - 1]});
    }
    case 3013:
        switch (k) {
        case 1: return double(r.Qhe) - double(r.Qhhe);
        case 2: return double(r.Qve);
        case 3: return double(r.Qtwe) - double(r.Qtwhe);
        default: return jahr(d, dbFinalIn, {duHeatingAir});
        }
    case 3014:
        switch (k) {
        case 1: return double(r.Qhhe);
        case 2: return double(r.Qvhe);
        case 3: return double(r.Qtwhe);
        default: return nutzung(d, dbFinalIn, nKuehlung) - deckung(d, nKuehlung);
        }
    }
    return 0;
}

// Whether the variant's building has the use of a reference point at all.
bool hatNutzung(const DetailResults& d, TNutzung n) { return std::fabs(nutzung(d, dbUseful, n)) > 0 || n == nLueftung; }

double referenzReihe(const TGrafikQuelle& q, int code, int v, int k)
{
    // Two owners are needed, as the variant's building and its reference building are read side by
    // side.
    std::shared_ptr<DIN18599Building> b, rb;
    const DetailResults* d = detail(q, v, false, b);
    const DetailResults* rd = detail(q, v, true, rb);
    // Without a reference building there is nothing to show. A missing building of the variant
    // itself is tolerated: the check on its uses is then skipped.
    if (!rd)
        return 0;
    if (nwg(q)) {
        // Non-residential reference values appear in the GEG and KfW modes, and for an existing
        // building when the option `EAWBedarf` is set; other modes give 0.
        const bool modus = q.Doc.Modus == modeGEG || q.Doc.Modus == modeKfW ||
                           (q.Doc.Modus == modeExistingBuilding && q.Doc.Optionen.EAWBedarf);
        if (!modus)
            return 0;
        // A use the variant's own building lacks gets 0 at its reference point. Point 1, the
        // total, is not a single use and is not tested.
        if (k >= 2 && k <= 6 && d && !hatNutzung(*d, kNwgFolge[k - 2]))
            return 0;
    }
    return nutzReihe(q, code, *rd, R(q, v), k);
}

double stufe(const DetailResults& d, int code, int k)
{
    // 3040 to 3043 are tested one by one; the remaining code, 3044, falls to cooling.
    const TNutzung n = code == 3040 ? nHeizung : code == 3041 ? nWarmwasser : code == 3042 ? nBeleuchtung
                     : code == 3043 ? nLueftung : nKuehlung;
    // The points descend from primary to useful energy. Points 3 and 4 split point 2: with final
    // energy 100 and coverage 90, auxiliary energy is 10. For ventilation point 4 is all of point
    // 2.
    switch (k) {
    case 1: return nutzung(d, dbPrimary, n);
    case 2: return nutzung(d, dbFinalIn, n);
    case 3: return deckung(d, n);
    case 4: return n == nLueftung ? nutzung(d, dbFinalIn, n) : nutzung(d, dbFinalIn, n) - deckung(d, n);
    case 5: return nutzung(d, dbUseful, n);
    }
    return 0;
}

const TFinalEnergyProcesses& procs(const TPCommonDaten& r, int code)
{
    // Returns a reference into the result record, so nothing is copied. 3019 is handled by the
    // default.
    switch (code) {
    case 3015: return r.H_Procs;
    case 3016: return r.DHW_Procs;
    case 3017: return r.L_Procs;
    case 3018: return r.RLT_Procs;
    default: return r.C_Procs;
    }
}

double procWert(const TFinalEnergyProcesses& p, int k)
{
    // k counts from 1 and follows `procLabels`; a k outside 1 to 10 gives 0.
    const float v[10] = {p.f_total, p.f, p.aux, p.reg, p.g, p.outg, p.s, p.D, p.ce, p.b};
    return k >= 1 && k <= 10 ? double(v[k - 1]) : 0.0;
}

// --- Tables -----------------------------------------------------------------------------------

TPrjTables2* set(const TGrafikQuelle& q, int v)
{
    // Null for an invalid variant or one without tables. The pointer is borrowed from the
    // document.
    return validVar(v) ? q.Doc.PrjTabellen[std::size_t(v)].get() : nullptr;
}

std::optional<TRowRef> zeile(const TMemTable& t, const QString& field, const QVariant& value)
{
    // A table without a store has nothing to look up and is treated like a missing row, so callers
    // test one optional for both.
    if (!t.HasStore())
        return std::nullopt;
    const TRowId id = t.Lookup(field, QVariantList{value});
    if (id == NoRow)
        return std::nullopt;
    return t.Store().RowRef(id);
}

// A closed table or one without a store counts as empty, so loops over the result need no check of
// their own.
QVector<TRowRef> zeilen(const TMemTable& t) { return t.HasStore() && t.Active() ? t.Rows() : QVector<TRowRef>(); }

// A window's Uw: its build-up's when it takes the standard Uw and the build-up is there.
double fensterUw(const TPrjTables2& s, const TRowRef& fenster)
{
    // The window's own value is the fallback: it stays when no build-up is set, the standard value
    // is not wanted or the build-up row is missing.
    double uw = fenster.Value(QStringLiteral("Uw")).toDouble();
    const int aufbau = fenster.Value(QStringLiteral("AufbauID")).toInt();
    if (aufbau > 0 && fenster.Value(QStringLiteral("UseStandardUw")).toBool())
        if (const auto a = zeile(s.CalcFAufbauTabelle, QStringLiteral("ID"), aufbau))
            uw = a->Value(QStringLiteral("Uw")).toDouble();
    return uw;
}

// A named point of a list. `zonen` uses it for zones as well, not just for changed elements.
struct TGeaendert {
    QString Name;
    double Wert;
};

// 3006 and 3007: the master data's elements or windows whose U-value compVar changed.
std::vector<TGeaendert> geaendert(const TGrafikQuelle& q, int code, int var, int compVar)
{
    std::vector<TGeaendert> out;
    TPrjTables2* m = set(q, 0);
    TPrjTables2* c = set(q, compVar);
    // The list depends on `compVar` and not on `var`; `var` merely picks which U-value is shown.
    // Compared with itself the master data has no changes, so `compVar` 0 gives an empty list.
    if (!m || !c || compVar == 0)
        return out;
    const QString id = QStringLiteral("ID");
    if (code == 3006) {
        for (const TRowRef& row : zeilen(m->CalcFlaechenTabelle)) {
            // Elements are paired by ID. One that the variant does not have, or whose build-up is
            // missing there, is left out.
            const auto other = zeile(c->CalcFlaechenTabelle, id, row.Value(id));
            if (!other)
                continue;
            const auto aufbauC = zeile(c->CalcAufbauTabelle, id, other->Value(QStringLiteral("AufbauID")));
            if (!aufbauC)
                continue;
            const auto aufbauM = zeile(m->CalcAufbauTabelle, id, row.Value(QStringLiteral("AufbauID")));
            const double uC = aufbauC->Value(QStringLiteral("UWert")).toDouble();
            // A missing build-up in the master data counts as U-value 0, so the element is listed
            // as soon as the variant's value differs from 0.
            const double uM = aufbauM ? aufbauM->Value(QStringLiteral("UWert")).toDouble() : 0.0;
            // If the master data has 1.4 and the variant 0.24, var 0 shows 1.4 and any other var
            // shows 0.24.
            if (uC != uM)
                out.push_back({row.Value(QStringLiteral("Bauteilname")).toString(), var != 0 ? uC : uM});
        }
    } else {
        for (const TRowRef& row : zeilen(m->CalcFensterTabelle)) {
            const auto other = zeile(c->CalcFensterTabelle, id, row.Value(id));
            if (!other)
                continue;
            const double uM = fensterUw(*m, row), uC = fensterUw(*c, *other);
            // Windows need a difference of more than 0.01: 1.300 against 1.305 is not listed, 1.3
            // against 0.9 is. Opaque elements above are compared exactly.
            if (std::fabs(uM - uC) > 0.01)
                out.push_back({row.Value(QStringLiteral("Bauteilname")).toString(), var != 0 ? uC : uM});
        }
    }
    return out;
}

// 4001 … 4015: one point per zone record; a zone whose results cannot be read keeps its point.
std::vector<TGeaendert> zonen(const TGrafikQuelle& q, int code, int var)
{
    std::vector<TGeaendert> out;
    TPrjTables2* s = set(q, var);
    if (!s)
        return out;
    // The shared pointer holds the building during the loop, since the zone pointers refer into
    // it.
    std::shared_ptr<DIN18599Building> b = q.Building(var);
    for (const TRowRef& row : zeilen(s->CalcZonenTabelle)) {
        TGeaendert p{row.Value(QStringLiteral("Bezeichnung")).toString(), 0.0};
        // The kernel knows a zone by its record ID with a prefix: ID 7 is looked up as "z_7".
        // Without a building or a match the point keeps the record's name and the value 0.
        const P0Zone* zone = b ? b->GetZone("z_" + row.Value(QStringLiteral("ID")).toString().toStdString()) : nullptr;
        if (zone) {
            p.Name = QString::fromStdString(zone->GetName());
            try {
                if (const DetailResults* d = zone->GetDetailResults()) {
                    // The codes run in blocks of five: useful, final, primary. 4007 gives n = 7
                    // and `netz[1]`, hot water in final energy; 4012 gives n = 12 and the same use
                    // in primary energy. 4005, useful energy of ventilation, is fixed at 0.
                    const int n = code - 4000;
                    static const TNutzung netz[5] = {nHeizung, nWarmwasser, nKuehlung, nBeleuchtung, nLueftung};
                    if (n <= 5)
                        p.Wert = n == 5 ? 0.0 : nutzung(*d, dbUseful, netz[n - 1]);
                    else if (n <= 10)
                        p.Wert = nutzung(*d, dbFinalIn, netz[n - 6]);
                    else
                        p.Wert = nutzung(*d, dbPrimary, netz[n - 11]);
                }
            } catch (const std::exception&) {
                // One unreadable zone must not drop a point, or the index of the following zones
                // would shift between count, label and value.
                p.Wert = 0;
            }
        }
        out.push_back(p);
    }
    return out;
}

// 5001 … 5017: the carriers used in either variant; one threshold for count, label and value.
constexpr float kTraegerSchwelle = 0.001f;
std::vector<int> traeger(const TGrafikQuelle& q, int var, int compVar)
{
    std::vector<int> out;
    // Carriers are numbered from 1 and include the last number. Taking the union of both variants
    // keeps a carrier that one of them gave up, so the difference codes can show it.
    for (int c = 1; c <= EnergietraegerAnzahl; ++c) {
        const bool inVar = validVar(var) && O(q, var).ETREndenergie[std::size_t(c)] > kTraegerSchwelle;
        const bool inComp = validVar(compVar) && O(q, compVar).ETREndenergie[std::size_t(c)] > kTraegerSchwelle;
        if (inVar || inComp)
            out.push_back(c);
    }
    return out;
}

double traegerWert(const TGrafikQuelle& q, int code, int var, int compVar, int c)
{
    const TOekoDaten& o = O(q, var);
    // Without a valid comparison variant the variant is compared with itself, so the difference
    // codes give 0.
    const TOekoDaten& oc = O(q, validVar(compVar) ? compVar : var);
    const std::size_t i = std::size_t(c);
    const double e = o.ETREndenergie[i], ec = oc.ETREndenergie[i];
    const double f = faktorF(q, var);
    const double h = Energietraeger()[i].Hi;
    switch (code) {
    case 5001: return e * f;
    // Positive when the variant uses less than the comparison: 150 there and 100 here with factor
    // 1 give 50.
    case 5002: return e * f / h;
    case 5003: return (ec - e) * f;
    case 5004: return (ec - e) * f / h;
    case 5005: return e;
    case 5006: return e / h;
    case 5007: return ec - e;
    case 5008: return (ec - e) / h;
    case 5009: return e * double(o.ETRfp[i]);
    case 5010: return o.GesamtETR[i];
    case 5011: return o.KostenETR[i];
    case 5012: return o.GrundETR[i];
    case 5013: return double(oc.GesamtETR[i]) - double(o.GesamtETR[i]);
    case 5014: return o.bETR[i];
    case 5015: return double(o.PreisETR[i]) * h * 100;
    case 5016: return double(o.PreisETR[i]) * 100;
    case 5017: return o.GrundpreisETR[i];
    }
    return 0;
}

// The age-class comparison: seven typical values (kWh/(m²a)) and the building's own.
const double* alterswerte(int code)
{
    // Seven figures for the seven age classes. The eighth point is not in these arrays; `raw`
    // computes it, and must not read past index 6.
    static const double qh[7] = {200, 140, 105, 80, 55, 50, 45};
    static const double qe[7] = {230, 165, 125, 95, 70, 50, 40};
    static const double qp[7] = {270, 195, 145, 105, 75, 55, 44};
    return code == 3005 ? qh : code == 3008 ? qe : qp;
}

double lca(const TLCADaten& l, int code)
{
    switch (code) {
    case 6000: return l.fNRF;
    case 6001: return l.fBGF;
    case 6002: return l.fQpne_Sum;
    case 6003: return l.fGWP_Sum;
    case 6004: return double(l.fQpne_Construction_New) + double(l.fQpne_Fenestration_New);
    case 6005: return double(l.fGWP_Construction_New) + double(l.fGWP_Fenestration_New);
    case 6006: return double(l.fQpne_Construction_Exist) + double(l.fQpne_Fenestration_Exist);
    case 6007: return double(l.fGWP_Construction_Exist) + double(l.fGWP_Fenestration_Exist);
    case 6008: return l.fQpne_Positions;
    case 6009: return l.fGWP_Positions;
    case 6010: return l.fQpne_PositionRegEnergy;
    case 6011: return l.fGWP_PositionRegEnergy;
    case 6012: return l.fQpne_Socket;
    case 6013: return l.fGWP_Socket;
    case 6014: return l.fQpne_B61;
    case 6015: return l.fGWP_B61;
    case 6016: return l.fQpne_B63;
    case 6017: return l.fGWP_B63;
    // The used renewable energy enters as a credit: a stored 12 is shown as -12. The same holds
    // for 6019.
    case 6018: return -double(l.fQpne_UsedRegEnergy);
    case 6019: return -double(l.fGWP_UsedRegEnergy);
    case 6020: return l.fQpne_A1A3;
    case 6021: return l.fGWP_A1A3;
    case 6022: return l.fQpne_B4;
    case 6023: return double(l.fGWP_B1) + double(l.fGWP_B4);
    case 6024: return l.fQpne_C3C4;
    case 6025: return l.fGWP_C3C4;
    case 6026: return l.fQpne_D;
    case 6027: return l.fGWP_D;
    case 6028: return l.fQpne_Socket_D;
    case 6029: return l.fGWP_Socket_D;
    case 6030: return l.fGWP_B1;
    case 6031: return l.fQpne_B62;
    case 6032: return l.fGWP_B62;
    }
    return 0;
}

double annual(const TGrafikQuelle& q, int code, int v)
{
    // The quotients are not guarded against a zero divisor; `GetGrafikValue` turns the resulting
    // infinity or NaN into 0. Codes within the ranges but without a case, such as 1019, give 0.
    const TPCommonDaten& r = R(q, v);
    switch (code) {
    case 1001: return r.Qh;
    case 1002: return r.Qe;
    case 1003: return r.Qp;
    case 1004: return r.Qv;
    case 1005: return r.Qs;
    case 1006: return r.Qi;
    case 1007: return r.Qt;
    case 1008: return r.Qereg;
    case 1009: return r.Qges;
    case 1010: return r.thp;
    case 1011: return double(r.Ht) / double(r.AHuelle);
    case 1012: return double(r.Qp) / double(r.Qges);
    case 1013: return r.Qhe;
    case 1014: return r.Qa;
    case 1015: return double(r.qtw) * double(r.An);
    case 1016: return r.Qn;
    case 1017: return r.Qprim;
    case 1018: return r.Qenv;
    case 1020: return r.EmCO;
    case 1021: return r.EmSO;
    case 1022: return r.EmNO;
    case 1023: return double(r.Qe) * faktorF(q, v);
    case 1030: return r.zulHt;
    case 1031: return r.zulQA;
    case 1032: return double(r.RefHt) / double(r.AHuelle);
    case 2011: return 0;
    case 2012: return r.Qhp;
    case 2013: return r.Qtwe;
    case 2014: return r.Qtwp;
    case 2015: return r.Ql;
    case 2016: return r.Qle;
    case 2017: return r.Qlp;
    case 2018: return r.Qc;
    case 2019: return r.Qce;
    case 2020: return r.Qcp;
    }
    return 0;
}

double monthly(const TPCommonDaten& r, int code, int i)
{
    // i is the month from 1 to 12. Each branch goes through `month`, so another index yields 0.
    switch (code) {
    case 1100: return month(r.Qhm, i);
    case 1101: return month(r.Qcm, i);
    case 1102: return month(r.Qim, i);
    case 1103: return month(r.Qvm, i);
    case 1104: return month(r.Qtm, i);
    case 1105: return month(r.Qsm, i);
    case 2001: return month(r.Qsmn, i);
    case 2004: return month(r.Qsm, i) + month(r.Qim, i);
    case 2010: return month(r.Ta, i);
    case 2021: return month(r.Qpv_inv, i);
    case 2022: return month(r.Qwind_inv, i);
    case 2023: return month(r.Qpv_GEG, i);
    case 2024: return month(r.Qstrom, i);
    case 2025: return month(r.QKsol, i);
    case 2026: return month(r.Qwsol, i);
    case 2027: return month(r.Qhsol, i);
    }
    return 0;
}

double economy(const TGrafikQuelle& q, int code, int v, int index)
{
    // `o0` is the master data, the base for savings. `index` is the year of use and matters for
    // 1060 to 1062 alone.
    const TOekoDaten& o = O(q, v);
    const TOekoDaten& o0 = O(q, 0);
    // The yearly saving against the master data at today's prices, escalated as written with
    // the systems' price increase.
    const double saving = double(o0.EnergiekostenHeute) - double(o.EnergiekostenHeute);
    const double rate = 1.0 + double(o.MWTechnik) / 100.0;
    switch (code) {
    case 1050: return o.InvestNetto;
    case 1051: return o.KostenJahr;
    case 1052: return o.Wartung;
    case 1053: return o.Amortisation;
    case 1054: return o.EinsparungEnergie;
    case 1055: return o.EinsparungKosten;
    case 1056: return o.Energiekosten;
    case 1057: return o0.Energiekosten;
    case 1058: return double(o.Energiekosten) / faktorF(q, v);
    case 1059: return o.InvestGesamt;
    // The first year is not escalated. With a saving of 1000 and `MWTechnik` 5 the rate is 1.05,
    // so year 3 gives 1000 × 1.05² = 1102.50.
    case 1060: return std::pow(rate, index - 1) * saving;
    case 1061: {
        double s = 0;
        // The running total up to the given year: in the example above 1000 + 1050 + 1102.50 =
        // 3152.50 for year 3. An index of 0 gives 0.
        for (int y = 0; y < index; ++y)
            s += std::pow(rate, y) * saving;
        return s;
    }
    case 1062: return index < 1 ? 0.0 : index * double(o.KostenJahr);
    }
    return 0;
}

double raw(const TGrafikQuelle& q, int code, int var, int index, int compVar)
{
    // Comes first, because the readers below index the variant arrays without a check.
    if (!validVar(var))
        return 0;
    // This test must stay ahead of the monthly one: 2011 to 2020 are yearly codes inside the range
    // 2001 to 2027 tested there.
    if ((code >= 1001 && code <= 1032) || (code >= 2011 && code <= 2020))
        return annual(q, code, var);
    if (code >= 1050 && code <= 1062)
        return economy(q, code, var, index);
    if ((code >= 1100 && code <= 1105) || (code >= 2001 && code <= 2027))
        return monthly(R(q, var), code, index);
    if ((code >= 1200 && code <= 1205) || (code >= 1300 && code <= 1305) || (code >= 1400 && code <= 1405))
        return code == 1304 ? 0.0 : kernelMonat(q, code, var, index);
    if (code >= 6000 && code <= 6032)
        return lca(R(q, var).LCADaten, code);
    // From here on the codes are lists. The check against the count, made with the same arguments,
    // is what allows the unchecked `[k]` accesses below; codes no branch knows have a count of 0
    // and end here.
    if (index < 1 || index > GetGrafikCount(q, code, var, compVar))
        return 0;
    const std::size_t k = std::size_t(index - 1);
    const TProjektDokument& d = q.Doc;
    // Which elements and types are listed is stored once for the whole document, while the values
    // come from the variant. Points at the same index are therefore comparable between variants.
    const TVerlustRang& rang = d.VerlustRang[std::size_t(var)];
    switch (code) {
    case 3001:
    case 3002: {
        // The ranked entries are the ones with an element; the k-th of them, as its label.
        int n = 0;
        // `n` rises only at entries in use, as `&&` skips the increment for the others. With the
        // IDs 5, 0, 8 and index 2, the first entry raises n to 1, the second is passed over and
        // the third matches.
        for (int i = 0; i < VerlustRangAnzahl; ++i)
            if (d.zugID[std::size_t(i)] != 0 && n++ == index - 1)
                return code == 3001 ? rang.zugHt[std::size_t(i)] : rang.zugHAbs[std::size_t(i)];
        return 0;
    }
    case 3003:
    case 3004: {
        int n = 0;
        for (int t = 0; t < VerlustTypAnzahl; ++t)
            if (d.TypUsed[std::size_t(t)] && n++ == index - 1)
                return code == 3003 ? rang.zugHTyp[std::size_t(t)] : rang.zugBAbs[std::size_t(t)];
        return 0;
    }
    case 3005:
    case 3008:
    case 3009: {
        // Points 1 to 7 are the typical figures, point 8 is the building's own value divided by
        // `An`.
        if (index <= 7)
            return alterswerte(code)[k];
        const TPCommonDaten& r = R(q, var);
        const double w = code == 3005 ? r.Qh : code == 3008 ? r.Qe : r.Qp;
        return w / double(r.An);
    }
    case 3006:
    case 3007: return geaendert(q, code, var, compVar)[k].Wert;
    }
    if (code >= 3010 && code <= 3014) {
        // `b` keeps the building alive until the value has been read.
        std::shared_ptr<DIN18599Building> b;
        const DetailResults* dr = detail(q, var, false, b);
        return dr ? nutzReihe(q, code, *dr, R(q, var), index) : 0.0;
    }
    if (code >= 3015 && code <= 3019)
        return procWert(procs(R(q, var), code), index);
    if (code >= 3020 && code <= 3022)
        return referenzReihe(q, code, var, index);
    if (code >= 3040 && code <= 3044) {
        std::shared_ptr<DIN18599Building> b;
        const DetailResults* dr = detail(q, var, false, b);
        return dr ? stufe(*dr, code, index) : 0.0;
    }
    if (code >= 4001 && code <= 4015)
        return zonen(q, code, var)[k].Wert;
    if (code >= 5001 && code <= 5017)
        return traegerWert(q, code, var, compVar, traeger(q, var, compVar)[k]);
    return 0;
}

}  // namespace

float GetGrafikValue(const TGrafikQuelle& q, int code, int var, int index, int compVar)
{
    // The one exit for values: NaN, infinity and amounts above 1e10 become 0, so chart and sorting
    // get finite numbers. The test runs on the double, before the conversion to float.
    const double v = raw(q, code, var, index, compVar);
    if (!std::isfinite(v) || std::fabs(v) > 1e10)
        return 0;
    return float(v);
}

int GetGrafikCount(const TGrafikQuelle& q, int code, int var, int compVar)
{
    if (!validVar(var))
        return 0;
    const TProjektDokument& d = q.Doc;
    switch (code) {
    case 3001:
    case 3002: {
        // Counts the entries in use just as `raw` and `GetGrafikLabel` walk them; a different
        // condition in one of the three would shift labels against values.
        int n = 0;
        for (int id : d.zugID)
            n += id != 0 ? 1 : 0;
        return n;
    }
    case 3003:
    case 3004: {
        int n = 0;
        for (bool used : d.TypUsed)
            n += used ? 1 : 0;
        return n;
    }
    case 3005:
    case 3008:
    case 3009: return 8;
    case 3006:
    case 3007: return int(geaendert(q, code, var, compVar).size());
    }
    // 6 and 4 are the lengths of the lists in `nutzLabels`, which are indexed without a further
    // check.
    if ((code >= 3010 && code <= 3014) || (code >= 3020 && code <= 3022))
        return nwg(q) ? 6 : 4;
    if (code >= 3015 && code <= 3019)
        return 10;
    if (code >= 3040 && code <= 3044)
        return 5;
    if (code >= 4001 && code <= 4015)
        return int(zonen(q, code, var).size());
    if (code >= 5001 && code <= 5017)
        return int(traeger(q, var, compVar).size());
    // Yearly and monthly codes have no list, so a chart that asks for their entries gets no
    // points.
    return 0;
}

QString GetGrafikLabel(const TGrafikQuelle& q, int code, int var, int index, int compVar)
{
    // Guards the unchecked list accesses below. `compVar` has to be the one used for the count,
    // since it changes the lists of 3006, 3007 and the carriers.
    if (index < 1 || index > GetGrafikCount(q, code, var, compVar))
        return {};
    const std::size_t k = std::size_t(index - 1);
    const TProjektDokument& d = q.Doc;
    switch (code) {
    case 3001:
    case 3002: {
        int n = 0;
        for (int i = 0; i < VerlustRangAnzahl; ++i)
            if (d.zugID[std::size_t(i)] != 0 && n++ == index - 1)
                return d.maxBT[std::size_t(i)];
        return {};
    }
    case 3003:
    case 3004: {
        int n = 0;
        for (int t = 0; t < VerlustTypAnzahl; ++t)
            if (d.TypUsed[std::size_t(t)] && n++ == index - 1)
                return d.maxBTypName[std::size_t(t)];
        return {};
    }
    case 3005:
    case 3008:
    case 3009: return altersLabels()[qsizetype(k)];
    case 3006:
    case 3007: return geaendert(q, code, var, compVar)[k].Name;
    }
    if ((code >= 3010 && code <= 3014) || (code >= 3020 && code <= 3022))
        return nutzLabels(nwg(q))[qsizetype(k)];
    if (code >= 3015 && code <= 3019)
        return procLabels()[qsizetype(k)];
    if (code >= 3040 && code <= 3044)
        return stufenLabels()[qsizetype(k)];
    if (code >= 4001 && code <= 4015)
        return zonen(q, code, var)[k].Name;
    // The list holds carrier numbers, so the position k is first turned into a number and that
    // number into the name.
    if (code >= 5001 && code <= 5017)
        return Energietraeger()[std::size_t(traeger(q, var, compVar)[k])].Bezeichung;
    return {};
}

const std::vector<TGrafikCode>& GrafikCodes()
{
    // Built on the first call and shared afterwards. The kind tells what the index means for a
    // code: nothing, a month, a year of use or a list entry. A new code also needs a branch in
    // `raw`, and a list code one in `GetGrafikCount` and `GetGrafikLabel`.
    static const std::vector<TGrafikCode> codes = [] {
        std::vector<TGrafikCode> c;
        const auto add = [&c](int from, int to, TGrafikCodeArt art) {
            for (int i = from; i <= to; ++i)
                c.push_back({i, art});
        };
        add(1001, 1018, gcJahr);
        add(1020, 1023, gcJahr);
        add(1030, 1032, gcJahr);
        add(1050, 1059, gcJahr);
        add(1060, 1062, gcNutzung);
        add(1100, 1105, gcMonat);
        add(1200, 1205, gcMonat);
        add(1300, 1305, gcMonat);
        add(1400, 1405, gcMonat);
        // Single codes, as the numbers between them have no monthly value.
        for (int m : {2001, 2004, 2010})
            c.push_back({m, gcMonat});
        add(2011, 2020, gcJahr);
        add(2021, 2027, gcMonat);
        add(3001, 3022, gcReihe);
        add(3040, 3044, gcReihe);
        add(4001, 4015, gcReihe);
        add(5001, 5017, gcReihe);
        add(6000, 6032, gcJahr);
        // Keeps the list ascending by code whatever the order of the calls above.
        std::sort(c.begin(), c.end(), [](const TGrafikCode& a, const TGrafikCode& b) { return a.Code < b.Code; });
        return c;
    }();
    return codes;
}
