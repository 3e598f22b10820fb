/*
 * Builds report tables from catalogue templates: the template's row kind decides what the rows
 * are, and a value code per column decides what columns 2 to 7 show. InsertTabelle wraps the
 * project as a data source, DrawTabelle finds and checks the template and collects names and
 * values, and WriteBenutzertabelle sorts them and writes the table. Row names and cell values are
 * gathered in separate passes and matched by position alone, so both must walk the same row
 * helpers in the same order. A null QVariant stands for an empty cell from the look-ups through to
 * the output.
 */
#include "report/Benutzertabelle.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "report/WertTabellen.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace k18599;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
const QString kID = QStringLiteral("ID");

// Cuts characters with codes up to 32 at both ends, control characters included. Unlike
// QString::trimmed it keeps a non-breaking space (code 160).
QString Trimmed(const QString& s)
{
    int a = 0, b = int(s.size());
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

bool validVar(int v) { return v >= 0 && v < VariantCount; }

// Null both for a number out of range and for a variant whose tables are not there; callers test
// the pointer before use.
TPrjTables2* set(const TGrafikQuelle& q, int v) { return validVar(v) ? q.Doc.PrjTabellen[std::size_t(v)].get() : nullptr; }

// A closed table or one without a store counts as having no rows, so the loops over it need no
// check of their own.
QVector<TRowRef> zeilen(const TMemTable& t) { return t.HasStore() && t.Active() ? t.Rows() : QVector<TRowRef>(); }

// No value means either that the table is not open or that no row matches; callers treat the two
// alike.
std::optional<TRowRef> zeile(const TMemTable& t, const QString& field, const QVariant& value)
{
    if (!t.HasStore() || !t.Active())
        return std::nullopt;
    const TRowId id = t.Lookup(field, QVariantList{value});
    if (id == NoRow)
        return std::nullopt;
    return t.Store().RowRef(id);
}

// The window's own Uw stands unless UseStandardUw is set and the construction is found. With Uw
// 1.3 and a construction of 0.95 the result is 0.95; if AufbauID is 0 or its row is missing, it
// stays 1.3.
double fensterUw(const TPrjTables2& s, const TRowRef& fenster)
{
    double uw = fenster.Value(QStringLiteral("Uw")).toDouble();
    const int aufbau = fenster.Value(QStringLiteral("AufbauID")).toInt();
    if (aufbau > 0 && fenster.Value(QStringLiteral("UseStandardUw")).toBool())
        if (const auto a = zeile(s.CalcFAufbauTabelle, kID, aufbau))
            uw = a->Value(QStringLiteral("Uw")).toDouble();
    return uw;
}

// The U-value belongs to the construction, not to the element. Without a construction there is no
// value, and the caller chooses between an empty cell and 0.
std::optional<double> bauteilU(const TPrjTables2& s, const TRowRef& element)
{
    if (const auto a = zeile(s.CalcAufbauTabelle, kID, element.Value(QStringLiteral("AufbauID"))))
        return a->Value(QStringLiteral("UWert")).toDouble();
    return std::nullopt;
}

// H_T of an element: U × A × Fx (Fx 1 when unset).
double bauteilHt(const TPrjTables2& s, const TRowRef& element)
{
    double fx = element.Value(QStringLiteral("Fx")).toDouble();
    // Written as a negation so that NaN is caught along with zero and negative values. U 0.24,
    // area 50 and Fx 0.5 give 6; with Fx 0 the result is 12.
    if (!(fx > 0))
        fx = 1;
    return bauteilU(s, element).value_or(0) * element.Value(QStringLiteral("Flaeche")).toDouble() * fx;
}

// The element or window rows of a kind, with the master data's row of the same ID for 7 and 8.
struct TBauteilZeile {
    TRowRef Var;
    std::optional<TRowRef> Stamm;
};

// The "all" kinds are led by the variant's rows, the "changed" kinds by the master data's rows.
// This decides both the row order and which elements can appear at all.
std::vector<TBauteilZeile> bauteilZeilen(const TGrafikQuelle& q, int kind, int var)
{
    std::vector<TBauteilZeile> out;
    TPrjTables2* s = set(q, var);
    TPrjTables2* m = set(q, 0);
    if (!s)
        return out;
    const bool fenster = kind == tzFenster || kind == tzGeaenderteFenster;
    // Here the master data is optional: an element that exists only in the variant is listed with
    // an empty Stamm.
    if (kind == tzBauteile || kind == tzFenster) {
        for (const TRowRef& r : zeilen(fenster ? s->CalcFensterTabelle : s->CalcFlaechenTabelle))
            out.push_back({r, m ? zeile(fenster ? m->CalcFensterTabelle : m->CalcFlaechenTabelle, kID, r.Value(kID))
                                : std::nullopt});
        return out;
    }
    if (!m)
        return out;
    // The ID must exist in both sets, so elements added or removed in the variant are not listed
    // as changed. For variant 0 both sides are the same set and the list stays empty.
    for (const TRowRef& r : zeilen(fenster ? m->CalcFensterTabelle : m->CalcFlaechenTabelle)) {
        const auto v = zeile(fenster ? s->CalcFensterTabelle : s->CalcFlaechenTabelle, kID, r.Value(kID));
        if (!v)
            continue;
        const double um = fenster ? fensterUw(*m, r) : bauteilU(*m, r).value_or(0);
        const double uv = fenster ? fensterUw(*s, *v) : bauteilU(*s, *v).value_or(0);
        // The tolerance hides rounding differences: 0.2400 against 0.2405 is unchanged, 0.240
        // against 0.242 is changed. A missing construction counts as 0 for elements, so gaining or
        // losing one is a change.
        if (std::fabs(um - uv) > 0.001)
            out.push_back({*v, r});
    }
    return out;
}

// The life-cycle materials: distinct names in order of first occurrence, each with its rows.
struct TMaterial {
    QString Name;
    QVector<TRowRef> Rows;
};
std::vector<TMaterial> materialien(const TGrafikQuelle& q, int var)
{
    std::vector<TMaterial> out;
    TPrjTables2* s = set(q, var);
    if (!s)
        return out;
    for (const TRowRef& r : zeilen(s->QNGMaterials)) {
        const int typ = r.Value(QStringLiteral("Typ")).toInt();
        // Rows of these two types are left out here, and with them out of the names and the sums
        // of each material.
        if (typ == 40 || typ == 99)
            continue;
        // Code and Bezeichnung together are the key, so the same text under two codes stays two
        // materials.
        const QString name = r.Value(QStringLiteral("Code")).toString() + QLatin1Char(' ') +
                             r.Value(QStringLiteral("Bezeichnung")).toString();
        auto it = std::find_if(out.begin(), out.end(), [&](const TMaterial& m) { return m.Name == name; });
        if (it == out.end())
            out.push_back({name, {r}});
        else
            it->Rows << r;
    }
    return out;
}

// The variant numbers of rows of kinds 0 and 1.
QList<int> variantenZeilen(const TGrafikQuelle& q, int kind)
{
    QList<int> out;
    const QStringList& liste = q.Doc.VariantenListe;
    // Kind 0 starts at the first list entry, kind 1 skips it.
    for (int i = kind == tzVarianten ? 0 : 1; i < liste.size(); ++i) {
        int nr = -1;
        try {
            // A list entry that cannot be turned into a number is skipped, and the remaining
            // variants are still listed.
            nr = VNrOf(q.Doc, liste[i]);
        } catch (const std::exception&) {
            continue;
        }
        if (VIsActive(q.Doc, nr))
            out << nr;
    }
    return out;
}

// A carrier gets a row as soon as one of the two variants uses it. If var uses none and compVar
// 12000, the row stays and can show the saving of 12000. The check of both numbers here is what
// allows traegerWert to index without one. Slot 0 is not visited.
QList<int> traegerZeilen(const TGrafikQuelle& q, int var, int compVar)
{
    QList<int> out;
    if (!validVar(var) || !validVar(compVar))
        return out;
    const TOekoDaten& v = q.Doc.OekoDaten[std::size_t(var)];
    const TOekoDaten& w = q.Doc.OekoDaten[std::size_t(compVar)];
    for (int c = 1; c <= 22; ++c)
        if (v.ETREndenergie[std::size_t(c)] > 0 || w.ETREndenergie[std::size_t(c)] > 0)
            out << c;
    return out;
}

// Where the table, its row or the field is missing, value is left untouched, so the caller has to
// initialise it. The integer is handed out for fields that hold more than yes or no.
bool projektFlag(const TGrafikQuelle& q, const char* field, int* value = nullptr)
{
    if (!q.Doc.PTabellen)
        return false;
    const TMemTable& p = q.Doc.PTabellen->ProjektTabelle;
    if (!p.Active() || p.IsEmpty() || !p.FindField(QString::fromUtf8(field)))
        return false;
    if (value)
        *value = p.FieldByName(QString::fromUtf8(field)).AsInteger();
    return p.FieldByName(QString::fromUtf8(field)).AsBoolean();
}

// With UseISFP a variant above 0 brings its own factor. The master data, and projects without the
// flag, use the factor of the source.
double fvOf(const TGrafikQuelle& q, int var)
{
    if (projektFlag(q, "UseISFP") && var > 0 && validVar(var))
        return double(q.Doc.PResultsData[std::size_t(var)].iSFP_fv);
    return q.Korrekturfaktor();
}

// --- Kernel results ---------------------------------------------------------------------------

enum TDienst { dHeizung, dWarmwasser, dKuehlung, dBeleuchtung, dLueftung };
// The uses that make up a service. The net lists leave out the auxiliary energy, and ventilation
// has no net part at all. The lists are static because an initializer_list does not own its
// elements; a local one would dangle after the return.
std::initializer_list<DetailUse> teile(TDienst n, bool netto)
{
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
    case dHeizung: return netto ? hn : hf;
    case dWarmwasser: return netto ? wn : wf;
    case dBeleuchtung: return l;
    case dLueftung: return netto ? none : v;
    case dKuehlung: return netto ? kn : kf;
    }
    return none;
}

// month 0: the year.
double dienst(const DetailResults& d, DetailBalance b, TDienst n, int month)
{
    double s = 0;
    for (DetailUse u : teile(n, b == dbUseful))
        s += month == 0 ? double(d.Of(b, u).Annual()) : double(d.Of(b, u).Month(month - 1));
    return s;
}

double gesamt(const DetailResults& d, DetailBalance b, int month)
{
    double s = 0;
    for (TDienst n : {dHeizung, dWarmwasser, dKuehlung, dBeleuchtung, dLueftung})
        s += dienst(d, b, n, month);
    return s;
}

// 1011 … 1026 of a kernel result (annual or one month).
QVariant kernelWert(const DetailResults& d, int code, int month)
{
    static const TDienst folge[5] = {dHeizung, dWarmwasser, dKuehlung, dBeleuchtung, dLueftung};
    if (code >= 1011 && code <= 1014)
        return dienst(d, dbUseful, folge[code - 1011], month);
    // The slot of ventilation, which has no useful energy. As an int this zero is written as a
    // plain 0, without the decimals of the column.
    if (code == 1015)
        return 0;
    if (code == 1016)
        return gesamt(d, dbUseful, month);
    if (code >= 1017 && code <= 1021)
        return dienst(d, dbFinalIn, folge[code - 1017], month);
    if (code >= 1022 && code <= 1026)
        return dienst(d, dbPrimary, folge[code - 1022], month);
    return {};
}

bool kernelCode(int code) { return code >= 1011 && code <= 1026; }

// An existing building counts only with EAWBedarf, a free calculation only when the caller allows
// it.
bool bedarfsModus(const TGrafikQuelle& q, bool mitFree)
{
    const TBerechnungsModus m = q.Doc.Modus;
    return m == modeGEG || m == modeKfW || (mitFree && m == modeFree) ||
           (m == modeExistingBuilding && q.Doc.Optionen.EAWBedarf);
}

// Codes 1011 to 1026 are read from the calculated building and stay empty without one. Nearly all
// others come from the stored results of the variant. compVar matters for 3005 and 3006 alone; the
// other savings are taken as stored.
QVariant varianteWert(const TGrafikQuelle& q, int code, int v, int compVar)
{
    if (!validVar(v))
        return {};
    const TPCommonDaten& r = q.Doc.PResultsData[std::size_t(v)];
    const TOekoDaten& o = q.Doc.OekoDaten[std::size_t(v)];
    const double fv = fvOf(q, v);
    if (kernelCode(code)) {
        const auto b = q.Building(v);
        return b ? kernelWert(b->GetDetailResults(), code, 0) : QVariant();
    }
    switch (code) {
    // Codes 1001 and 1003 carry the factor fv, while 1005, 1009 and 1007 give the same quantities
    // without it.
    case 1001: return double(r.Qe) * fv;
    case 1005:
    case 1009: return double(r.Qe);
    case 1003: return double(o.EinsparungEnergie) * fv;
    case 1007: return double(o.EinsparungEnergie);
    case 1010: return double(r.Qp);
    case 2001: return double(o.Energiekosten);
    case 2002: return double(o.Energiekosten) - double(o.Grundkosten);
    case 2003: return double(o.Grundkosten);
    case 2004: return double(o.EinsparungKosten);
    case 2005: return double(o.KostenJahr);
    case 2006: return double(o.KostenJahr) + double(o.Energiekosten);
    case 2010: return double(o.InvestNetto);
    case 2011: return double(o.Wartung);
    case 2012: return int(o.Nutzung1);
    case 2013: return int(o.Nutzung2);
    case 2014: return int(o.Kreditlaufzeit);
    case 2015: return double(o.Amortisation);
    // Yes if the payback is positive and within Nutzung1: 12.5 against 20 gives "Ja"; 0, a
    // negative value or 25 give "Nein".
    case 2016: return 0 < o.Amortisation && o.Amortisation <= float(o.Nutzung1) ? QStringLiteral("Ja") : QStringLiteral("Nein");
    case 2017: return double(o.InvestGesamt);
    case 2019: return double(o.KostenProKWh) * 100.0;
    case 3001: return double(r.EmCO);
    case 3002: return double(r.EmCO) / double(r.An);
    case 3003: return double(r.EmSO);
    case 3004: return double(r.EmNO);
    case 3005:
    case 3006: {
        if (!validVar(compVar))
            return {};
        // Positive when this variant emits less than the comparison: 5000 - 3500 = 1500, and with
        // An 200 code 3006 gives 7.5. An An of 0 makes the result non-finite, which fillValues
        // turns into an empty cell.
        const double d = double(q.Doc.PResultsData[std::size_t(compVar)].EmCO) - double(r.EmCO);
        return code == 3005 ? d : d / double(r.An);
    }
    // In the other modes the cell shows 0 and is not left empty; the same goes for 3008 and 3009.
    case 3007: return bedarfsModus(q, true) ? QVariant(double(r.Ht) / double(r.AHuelle)) : QVariant(0);
    case 3008: return bedarfsModus(q, false) ? QVariant(double(r.RefHt) / double(r.AHuelle)) : QVariant(0);
    case 3009: return bedarfsModus(q, false) ? QVariant(double(r.zulHt)) : QVariant(0);
    case 3010:
        // A free calculation takes its primary energy from the building's results, the other modes
        // use the stored Qp. Without a building the cell stays empty.
        if (q.Doc.Modus == modeFree) {
            const auto b = q.Building(v);
            if (!b)
                return {};
            return gesamt(b->GetDetailResults(), dbPrimary, 0) / double(r.An);
        }
        if (q.Doc.Modus == modeGEG || q.Doc.Modus == modeExistingBuilding || q.Doc.Modus == modeKfW)
            return double(r.Qp) / double(r.An);
        return {};
    case 3011:
        if (q.Doc.Modus == modeFree)
            return 0;
        if (q.Doc.Modus == modeGEG || q.Doc.Modus == modeExistingBuilding || q.Doc.Modus == modeKfW)
            return double(r.zulQA);
        return {};
    }
    return {};
}

// Both variant numbers must be valid; callers get c from traegerZeilen, which yields no carriers
// otherwise. The savings are comparison minus variant, so a positive value means that this variant
// needs or costs less.
QVariant traegerWert(const TGrafikQuelle& q, int code, int c, int var, int compVar, double fv)
{
    const TOekoDaten& o = q.Doc.OekoDaten[std::size_t(var)];
    const TOekoDaten& w = q.Doc.OekoDaten[std::size_t(compVar)];
    const auto i = std::size_t(c);
    const double Qv = o.ETREndenergie[i], QW = w.ETREndenergie[i];
    const TEnergietraegerFeld& etr = Energietraeger();
    // A carrier outside the catalogue gets 0. The codes that divide by hi then become non-finite
    // and end as empty cells, the ones that multiply by hi or hs show 0.
    const double hi = i < etr.size() ? etr[i].Hi : 0.0;
    const double hs = i < etr.size() ? etr[i].fHsHi : 0.0;
    switch (code) {
    case 1001: return Qv * fv;
    case 1005: return Qv;
    // Dividing by hi turns energy into the carrier's quantity: Qv 20000, fv 1 and Hi 10 give 2000.
    case 1002: return Qv * fv / hi;
    case 1006: return Qv / hi;
    case 1003: return (QW - Qv) * fv;
    case 1007: return QW - Qv;
    case 1004: return (QW - Qv) * fv / hi;
    case 1008: return (QW - Qv) / hi;
    case 1010: return Qv * double(o.ETRfp[i]);
    case 1031: return fv * Qv * hs;
    case 1033: return Qv * hs;
    case 1032: return (QW - Qv) * hs * fv;
    case 1034: return (QW - Qv) * hs;
    case 1035:
    case 2021: return double(o.ETRfp[i]);
    case 2001: return double(o.GesamtETR[i]);
    case 2002: return double(o.KostenETR[i]);
    case 2003: return double(o.GrundETR[i]);
    case 2004: return double(w.GesamtETR[i]) - double(o.GesamtETR[i]);
    case 2007: return double(o.bETR[i]);
    // The price per unit of energy becomes one per quantity through hi. A price of 0.08 with Hi 10
    // gives 80 here and 8 under 2009.
    case 2008: return double(o.PreisETR[i]) * hi * 100.0;
    case 2009: return double(o.PreisETR[i]) * 100.0;
    case 2017: return double(o.GrundpreisETR[i]);
    case 2020: return double(o.ETRCO2Faktor[i]);
    case 2018: return i < etr.size() ? QVariant(etr[i].Einheit) : QVariant();
    }
    return {};
}

QVariant verbrauchWert(const TEVerbrauch& e, int code, int p)
{
    const auto i = std::size_t(p);
    switch (code) {
    // An invalid date leaves the cell empty.
    case 4001: return e.VonDate[i].isValid() ? QVariant(e.VonDate[i].toString(QStringLiteral("dd.MM.yy"))) : QVariant();
    case 4002: return e.BisDate[i].isValid() ? QVariant(e.BisDate[i].toString(QStringLiteral("dd.MM.yy"))) : QVariant();
    case 4003: return double(e.EVerbrauchG[i]);
    case 4007: return double(e.EVerbrauchH[i]);
    case 4004:
    case 4010: return double(e.EVerbrauchWW[i]);
    case 4005: return double(e.KlimaF[i]);
    case 4006: return double(e.aEVK[i]);
    case 4008: return double(e.NoKEVerbrauchG[i]);
    case 4009: return double(e.NoKEVerbrauchH[i]);
    case 4011: return double(e.fleer[i]);
    }
    return {};
}

// Returns slot numbers, not row numbers: with names in slots 0 and 2 the list is 0, 2. Names and
// values both go through it, so blank slots drop out of both.
QList<int> verbrauchZeilen(const TGrafikQuelle& q)
{
    QList<int> out;
    for (int p = 0; p < 7 && p < TEVerbrauch::Anzahl; ++p)
        if (!Trimmed(q.Doc.EVerbrauch.Etr[std::size_t(p)]).isEmpty())
            out << p;
    return out;
}

// In the "all" kinds an element without a construction gives an empty cell. The "changed" kinds
// show 0 instead, the value with which bauteilZeilen compared it.
QVariant bauteilWert(const TGrafikQuelle& q, int kind, int code, int var, const TBauteilZeile& z, const TMemTable* typen)
{
    TPrjTables2* s = set(q, var);
    TPrjTables2* m = set(q, 0);
    if (!s)
        return {};
    switch (kind) {
    case tzBauteile:
        switch (code) {
        case 5000: return z.Stamm && m ? (bauteilU(*m, *z.Stamm) ? QVariant(*bauteilU(*m, *z.Stamm)) : QVariant()) : QVariant();
        case 5001: return bauteilU(*s, z.Var) ? QVariant(*bauteilU(*s, z.Var)) : QVariant();
        case 5004: return z.Var.Value(QStringLiteral("Flaeche")).toDouble();
        case 5007: return bauteilHt(*s, z.Var);
        case 5008:
        case 5009: {
            // projektFlag leaves this at 0 when the project has no such field, and the normal
            // look-up by type applies.
            int denkmal = 0;
            projektFlag(q, "Baudenkmal", &denkmal);
            const int typ = z.Var.Value(QStringLiteral("Bauteiltyp")).toInt();
            // With a Baudenkmal value of 1 or more, 5008 shows dashes, and 5009 shows a fixed text
            // for types 1 and 2. Other types go on to the look-up under 5009.
            if (denkmal >= 1) {
                if (code == 5008)
                    return QStringLiteral("--");
                if (typ == 1 || typ == 2)
                    return QStringLiteral("0,45");
            }
            const auto t = typen ? zeile(*typen, QStringLiteral("Nr."), typ) : std::nullopt;
            if (!t)
                return {};
            const double f = t->Value(code == 5008 ? QStringLiteral("fiSFP_EnEV") : QStringLiteral("fiSFP_KfW")).toDouble();
            // Returned as text, so WriteBenutzertabelle prints it as it stands: the column's
            // Precision does not apply and it does not enter the sum.
            return FormatText(QStringLiteral("%.2f"), {FmtArg(f)});
        }
        }
        return {};
    case tzFenster:
        switch (code) {
        case 5002: return z.Stamm && m ? QVariant(fensterUw(*m, *z.Stamm)) : QVariant();
        case 5003: return fensterUw(*s, z.Var);
        case 5005: {
            // The area of one window times its count: Faktor 3 and Flaeche 1.5 give 4.5.
            double n = z.Var.Value(QStringLiteral("Faktor")).toDouble();
            return n * z.Var.Value(QStringLiteral("Flaeche")).toDouble();
        }
        }
        return {};
    case tzGeaenderteBauteile:
        switch (code) {
        case 5000: return m && z.Stamm ? QVariant(bauteilU(*m, *z.Stamm).value_or(0)) : QVariant();
        case 5006: return m && z.Stamm ? QVariant(bauteilHt(*m, *z.Stamm)) : QVariant();
        case 5001: return bauteilU(*s, z.Var).value_or(0);
        case 5004: return z.Var.Value(QStringLiteral("Flaeche")).toDouble();
        case 5007: return bauteilHt(*s, z.Var);
        }
        return {};
    case tzGeaenderteFenster:
        switch (code) {
        case 5002: return m && z.Stamm ? QVariant(fensterUw(*m, *z.Stamm)) : QVariant();
        case 5003: return fensterUw(*s, z.Var);
        case 5005: return z.Var.Value(QStringLiteral("Flaeche")).toDouble();
        }
        return {};
    }
    return {};
}

// 1009 and 1010 are totals over the five services and lie outside the useful, final and primary
// blocks of kernelWert or between them, so they are handled first.
QVariant zonenWert(const DetailResults& d, int code)
{
    if (code == 1009)
        return gesamt(d, dbFinalIn, 0);
    if (code == 1010)
        return gesamt(d, dbPrimary, 0);
    return kernelWert(d, code, 0);  // auxiliary energy is part of the final and primary services
}

QVariant materialWert(const TGrafikQuelle& q, int code, int var, const TMaterial& m)
{
    // Adds the named fields over all rows of the material; a null value adds 0.
    auto summe = [&](std::initializer_list<const char*> felder) {
        double s = 0;
        for (const TRowRef& r : m.Rows)
            for (const char* f : felder)
                s += r.Value(QString::fromUtf8(f)).toDouble();
        return s;
    };
    static const char* gwp[4] = {"GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4"};
    static const char* penrt[4] = {"PENRT_A13", "PENRT_B4", "PENRT_C3", "PENRT_C4"};
    switch (code) {
    case 6000: return summe({"Mass"});
    case 6001: return summe({gwp[0], gwp[1], gwp[2], gwp[3]});
    case 6011: return summe({penrt[0], penrt[1], penrt[2], penrt[3]});
    case 6006:
    case 6016: {
        if (!validVar(var))
            return {};
        const TLCADaten& l = q.Doc.PResultsData[std::size_t(var)].LCADaten;
        const double wert = code == 6006 ? summe({gwp[0], gwp[1], gwp[2], gwp[3]}) : summe({penrt[0], penrt[1], penrt[2], penrt[3]});
        const double total = code == 6006
                                 ? double(l.fGWP_Construction_New) + l.fGWP_Construction_Exist + l.fGWP_Fenestration_New +
                                       l.fGWP_Fenestration_Exist + l.fGWP_Positions + l.fGWP_PositionRegEnergy
                                 : double(l.fQpne_Construction_New) + l.fQpne_Construction_Exist + l.fQpne_Fenestration_New +
                                       l.fQpne_Fenestration_Exist + l.fQpne_Positions + l.fQpne_PositionRegEnergy;
        // The material's share of the building's total in percent. The sum is first brought to the
        // basis of the total, by 50 and by fNRF. With wert 100000, fNRF 200 and total 20: 100000 /
        // 50 / 200 = 10, times 100 / 20 = 50. A total of 0 ends as an empty cell.
        return wert / 50.0 / double(l.fNRF) * 100.0 / total;
    }
    }
    // The four single phases follow the order of gwp: 6004 gives index 2, GWP_C3. The block from
    // 6012 does the same for penrt.
    if (code >= 6002 && code <= 6005)
        return summe({gwp[code - 6002]});
    if (code >= 6012 && code <= 6015)
        return summe({penrt[code - 6012]});
    return {};
}

} // namespace

QString TabellenZeilenName(int rowKind)
{
    // Indexed by row kind, so the order must follow the kind numbers. The same holds for the flags
    // below, where both variant kinds share "Vari".
    static const char* names[TabellenZeilenArten] = {"Varianten", "Varianten ohne Stammdaten", "Energieträger", "Monate",
                                                    "Verbrauchswerte", "alle Bauteile", "alle Fenster", "geänderte Bauteile",
                                                    "geänderte Fenster", "Zonen", "QNG-Prozesse"};
    return rowKind >= 0 && rowKind < TabellenZeilenArten ? Q(names[rowKind]) : QString();
}

QString TabellenZeilenFlag(int rowKind)
{
    static const char* flags[TabellenZeilenArten] = {"Vari", "Vari", "ETR", "Monate", "Verbrauch", "AlleBT",
                                                    "AlleF", "ChangeBT", "ChangeF", "Zonen", "LCAMaterials"};
    return rowKind >= 0 && rowKind < TabellenZeilenArten ? Q(flags[rowKind]) : QString();
}

// Fills the names and returns their count; 0 makes DrawTabelle refuse the table. The branches must
// match those of fillValues row for row, otherwise values land beside the wrong name.
int CollectTableRows(int rowKind, int var, int compVar, const TGrafikQuelle& q, QStringList& rowNames)
{
    rowNames.clear();
    switch (rowKind) {
    case tzVarianten:
    case tzVariantenOhneStamm:
        for (int nr : variantenZeilen(q, rowKind))
            rowNames << VUeberschrift(q.Doc, nr);
        break;
    case tzEnergietraeger:
        // A carrier beyond the catalogue keeps its row with an empty name; leaving it out would
        // shift the rows after it.
        for (int c : traegerZeilen(q, var, compVar))
            rowNames << (std::size_t(c) < Energietraeger().size() ? Energietraeger()[std::size_t(c)].Bezeichung : QString());
        break;
    case tzMonate: rowNames = MonatsNamen(); break;
    case tzVerbrauch:
        for (int p : verbrauchZeilen(q))
            rowNames << q.Doc.EVerbrauch.Etr[std::size_t(p)];
        break;
    case tzBauteile:
    case tzFenster:
    case tzGeaenderteBauteile:
    case tzGeaenderteFenster:
        for (const TBauteilZeile& z : bauteilZeilen(q, rowKind, var))
            rowNames << z.Var.Value(QStringLiteral("Bauteilname")).toString();
        break;
    case tzZonen:
        // Zones are listed for this project kind alone; fillValues makes the same check.
        if (q.Doc.PrjMode == prjNWG)
            if (TPrjTables2* s = set(q, var))
                for (const TRowRef& r : zeilen(s->CalcZonenTabelle))
                    rowNames << r.Value(QStringLiteral("Bezeichnung")).toString();
        break;
    case tzMaterialien:
        for (const TMaterial& m : materialien(q, var))
            rowNames << m.Name;
        break;
    default: break;
    }
    return int(rowNames.size());
}

namespace {

// variants: the variant rows of kinds 0 and 1 when the caller has them already (the registry
// look-ups are the costly part of a variant table).
QVariantList fillValues(int rowKind, int valueType, int var, const TGrafikQuelle& q, int compVar,
                        const TMemTable* bauteilTypen, const QList<int>* variants)
{
    // Gets exactly one entry per row, null where there is no value, so that index j belongs to row
    // name j.
    QVariantList out;
    // Serves the carriers and the months. Variant rows work out their own factor in varianteWert,
    // as it can differ from variant to variant.
    const double fv = fvOf(q, var);
    switch (rowKind) {
    case tzVarianten:
    case tzVariantenOhneStamm:
        for (int nr : variants ? *variants : variantenZeilen(q, rowKind))
            out << varianteWert(q, valueType, nr, compVar);
        break;
    case tzEnergietraeger:
        for (int c : traegerZeilen(q, var, compVar))
            out << traegerWert(q, valueType, c, var, compVar, fv);
        break;
    case tzMonate: {
        const auto b = q.Building(var);
        // Without a building the twelve entries are still added, all empty.
        for (int m = 1; m <= 12; ++m) {
            QVariant v;
            if (b) {
                const DetailResults& d = b->GetDetailResults();
                // The month totals are handled here, since kernelWert knows neither 1001, 1005 and
                // 1009 nor 1010. Only 1001 carries the factor.
                if (valueType == 1001)
                    v = gesamt(d, dbFinalIn, m) * fv;
                else if (valueType == 1005 || valueType == 1009)
                    v = gesamt(d, dbFinalIn, m);
                else if (valueType == 1010)
                    v = gesamt(d, dbPrimary, m);
                else
                    v = kernelWert(d, valueType, m);
            }
            out << v;
        }
        break;
    }
    case tzVerbrauch:
        for (int p : verbrauchZeilen(q))
            out << verbrauchWert(q.Doc.EVerbrauch, valueType, p);
        break;
    case tzBauteile:
    case tzFenster:
    case tzGeaenderteBauteile:
    case tzGeaenderteFenster:
        for (const TBauteilZeile& z : bauteilZeilen(q, rowKind, var))
            out << bauteilWert(q, rowKind, valueType, var, z, bauteilTypen);
        break;
    case tzZonen: {
        if (q.Doc.PrjMode != prjNWG)
            break;
        TPrjTables2* s = set(q, var);
        if (!s)
            break;
        const auto b = q.Building(var);
        for (const TRowRef& r : zeilen(s->CalcZonenTabelle)) {
            QVariant v;
            try {
                // The kernel names a zone after its row ID: ID 7 is looked up as "z_7". A missing
                // building, zone or result leaves the cell empty.
                const P0Zone* zone = b ? b->GetZone("z_" + r.Value(kID).toString().toStdString()) : nullptr;
                if (const DetailResults* d = zone ? zone->GetDetailResults() : nullptr)
                    v = zonenWert(*d, valueType);
            } catch (const std::exception&) {
                v = QVariant();  // this zone's cells stay empty
            }
            out << v;
        }
        break;
    }
    case tzMaterialien:
        for (const TMaterial& m : materialien(q, var))
            out << materialWert(q, valueType, var, m);
        break;
    default: break;
    }
    // The one place where divisions by zero in the value functions are caught. As null such a cell
    // stays empty, adds nothing to a sum and sorts below the numbers.
    for (QVariant& v : out)
        if ((v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) && !std::isfinite(v.toDouble()))
            v = QVariant();
    return out;
}

} // namespace

QVariantList FillTableValues(int rowKind, int valueType, int var, const TGrafikQuelle& q, int compVar,
                             const TMemTable* bauteilTypen)
{
    return fillValues(rowKind, valueType, var, q, compVar, bauteilTypen, nullptr);
}

// Tells which value codes make sense for a row kind; the ranges include both ends. Code 1002, for
// example, needs the heating value of one carrier and is offered for carrier rows only. A new code
// in one of the value functions has to be entered here as well.
bool TabellenWertAngeboten(int rowKind, int c)
{
    auto in = [c](std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [a, b] : ranges)
            if (c >= a && c <= b)
                return true;
        return false;
    };
    switch (rowKind) {
    case tzVarianten:
    case tzVariantenOhneStamm:
        return in({{1001, 1001}, {1003, 1003}, {1005, 1005}, {1007, 1007}, {1009, 1026}, {2001, 2006}, {2010, 2017},
                   {2019, 2019}, {3001, 3011}});
    case tzEnergietraeger: return in({{1001, 1008}, {1010, 1010}, {1031, 1035}, {2001, 2004}, {2007, 2009}, {2017, 2018},
                                      {2020, 2021}});
    case tzMonate: return in({{1001, 1001}, {1005, 1005}, {1009, 1026}});
    case tzVerbrauch: return in({{4001, 4011}});
    case tzBauteile: return in({{5000, 5001}, {5004, 5004}, {5007, 5009}});
    case tzFenster: return in({{5002, 5003}, {5005, 5005}});
    case tzGeaenderteBauteile: return in({{5000, 5001}, {5004, 5004}, {5006, 5007}});
    case tzGeaenderteFenster: return in({{5002, 5003}, {5005, 5005}});
    case tzZonen: return in({{1009, 1026}});
    case tzMaterialien: return in({{6000, 6006}, {6011, 6016}});
    }
    return false;
}

// --- The template -----------------------------------------------------------------------------

TTabellenVorlage TTabellenVorlage::FromRow(const TMemTable& t)
{
    // Reads the row on which the table's cursor stands, so the caller has to position it first.
    // Fields the table lacks get defaults.
    TTabellenVorlage v;
    auto s = [&](const QString& f) { return t.FindField(f) ? t.FieldByName(f).AsString() : QString(); };
    auto i = [&](const QString& f) { return t.FindField(f) ? t.FieldByName(f).AsInteger() : 0; };
    // Unlike the two readers above, this one also replaces null by the default. A template with
    // null in SValid and VValid is therefore valid everywhere.
    auto b = [&](const QString& f, bool d) { return t.FindField(f) && !t.FieldByName(f).IsNull() ? t.FieldByName(f).AsBoolean() : d; };
    v.Bezeichnung = s(QStringLiteral("Bezeichnung"));
    v.Ueberschrift = s(QStringLiteral("Ueberschrift"));
    v.Ueberschrift2 = s(QStringLiteral("Ueberschrift2"));
    // Kind 0 is a real kind, the variants. Null has to be kept apart from it, as AsInteger alone
    // could not tell them apart.
    v.KindNull = !t.FindField(QStringLiteral("Column1")) || t.FieldByName(QStringLiteral("Column1")).IsNull();
    v.Zeilen = i(QStringLiteral("Column1"));
    // The arrays are indexed by the column numbers of the catalogue. Column 1 holds the row names:
    // it has an alignment, but its "Column1" field is the row kind and it has no width, sum or
    // footnote marks.
    for (int k = 1; k <= 7; ++k) {
        const QString n = QString::number(k);
        v.Ori[k] = i(QStringLiteral("Ori") + n);
        if (k >= 2) {
            v.Column[k] = i(QStringLiteral("Column") + n);
            v.Sum[k] = b(QStringLiteral("Sum") + n, false);
            v.Width[k] = t.FindField(QStringLiteral("Width") + n) ? t.FieldByName(QStringLiteral("Width") + n).AsFloat() : 1.0;
            // Footnote first, then column: F25 says whether column 5 carries the mark of footnote
            // 2.
            for (int f = 1; f <= 3; ++f)
                v.F[f][k] = b(QStringLiteral("F%1%2").arg(f).arg(k), false);
        }
    }
    for (int f = 1; f <= 3; ++f)
        v.Footer[f] = s(QStringLiteral("Footer") + QString::number(f));
    v.SortColumn = i(QStringLiteral("SortColumn"));
    v.SortOrder = i(QStringLiteral("SortOrder"));
    v.SValid = b(QStringLiteral("SValid"), true);
    v.VValid = b(QStringLiteral("VValid"), true);
    return v;
}

int TTabellenVorlage::Spalten() const
{
    // The last filled column decides, and gaps before it count: with columns 2 and 4 filled and 3
    // empty the result is 4. Without value columns only the name column is left.
    for (int k = 7; k >= 2; --k)
        if (Column[k] > 0)
            return k;
    return 1;
}

bool TTabellenVorlage::HatSumme() const
{
    for (int k = 2; k <= 7; ++k)
        if (Sum[k])
            return true;
    return false;
}

bool TabellenNameErlaubt(const QString& name)
{
    return !name.contains(QLatin1Char('=')) && !name.contains(QLatin1Char('[')) && !name.contains(QLatin1Char(']'));
}

namespace {

void warnung(const QString& name, const QString& text)
{
    MOut(QStringLiteral("Tabelle \"") + name + QStringLiteral("\"") + text, moWarning);
}

// Variants of one kind compare as numbers or as texts; null is below everything.
int vergleiche(const QVariant& a, const QVariant& b)
{
    // Two nulls are equal, which the sort needs for a consistent order.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Whatever is not a string counts as a number. If only one side is a string, both are compared
    // as texts.
    const bool numA = a.typeId() != QMetaType::QString, numB = b.typeId() != QMetaType::QString;
    if (numA && numB) {
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    // Compares by character code: capitals come before small letters, and umlauts after "z".
    const int c = QString::compare(a.toString(), b.toString());
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

const TMemTable* locateWert(const TMemTable& werte, int code)
{
    if (!werte.Active())
        return nullptr;
    // Locate moves the cursor of the value table, hence the cast. The caller reads the fields of
    // the row found here and must do so before the next call moves on.
    TMemTable& w = const_cast<TMemTable&>(werte);
    return w.Locate(QStringLiteral("Wert"), code) ? &werte : nullptr;
}

} // namespace

// Returns a permutation and leaves the data as it is: entry j is the index of the source row to be
// printed at position j. Without a sort column this is 0, 1, 2 and so on.
std::optional<QList<int>> SortiereTabelle(const TTabellenVorlage& t, const TTabellenInhalt& inhalt)
{
    const int R = int(inhalt.Zeilen.size());
    QList<int> order;
    for (int j = 0; j < R; ++j)
        order << j;
    // Sorting by column 5 in a table of four columns gives a warning and no order, and the table
    // is then not written.
    if (t.SortColumn > t.Spalten()) {
        warnung(t.Bezeichnung, Q(": Die zu Sortierende Spalte exisitiert nicht."));
        return std::nullopt;
    }
    // Names are sorted only for components, windows and materials. With SortColumn 1 the other
    // kinds, such as months or variants, keep their own order.
    const bool byName = t.SortColumn == 1 && (t.Zeilen == tzBauteile || t.Zeilen == tzFenster ||
                                               t.Zeilen == tzGeaenderteBauteile || t.Zeilen == tzGeaenderteFenster ||
                                               t.Zeilen == tzMaterialien);
    if (t.SortColumn > 1 || byName) {
        // The name column is not part of Werte, so column 2 is found at index 0.
        const int col = t.SortColumn - 2;
        auto key = [&](int j) -> QVariant {
            if (byName)
                return inhalt.Zeilen[j];
            // value() returns a copy, or an empty list for an index out of range; the const
            // reference keeps that copy alive for the rest of the call.
            const QVariantList& c = inhalt.Werte.value(col);
            return j < c.size() ? c[j] : QVariant();
        };
        const int sign = t.SortOrder == 1 ? -1 : 1;
        // Reversing the sign, not the finished list, keeps equal rows in their collected order in
        // both directions. Empty cells come first when ascending and last when descending.
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return sign * vergleiche(key(x), key(y)) < 0; });
    }
    return order;
}

bool WriteBenutzertabelle(TfrmAusgabe& a, const TTabellenVorlage& t, const TMemTable& werte, const TTabellenInhalt& inhalt,
                          int blockNr, QChar thousand, const QString& firstHeading, std::optional<double> fixedSum)
{
    // Done before the document is touched, so a failed sort leaves no half-written table behind.
    const auto order = SortiereTabelle(t, inhalt);
    if (!order)
        return false;
    const int N = t.Spalten();
    const int R = int(inhalt.Zeilen.size());
    // The row layout that the numbers below rely on: 0 title, 1 to 3 headings, 4 unit, from 5 the
    // R data rows, and the sum in R + 5 if S is 1.
    const int S = t.HatSumme() ? 1 : 0;
    // The random part keeps the table names apart when the same template is inserted more than
    // once.
    const quint32 n = QRandomGenerator::global()->bounded(10000000u);
    const QString tableName = QStringLiteral("TBL_") + t.Bezeichnung + QLatin1Char('_') + QString::number(qint64(n) + blockNr + 1);
    const QList<int> colours = Settings().TabColors();
    const QString font = Settings().String(eixFontName);
    const TFormatSeparators sep{QLatin1Char(','), thousand};
    // Keeps a stored alignment inside 0 to 3 before the cast.
    auto align = [](int ori) { return TParAlign(std::clamp(ori, 0, 3)); };

    a.Attr() = TDocCharFormat();
    a.TAddX();
    const TDocPage& page = a.Doc.page;
    // Page measures are in twips, 566.929 to the centimetre (1440 / 2.54). A width of 11906 with
    // margins of 1134 on both sides gives 17.0 cm.
    const double textCm = (page.width - page.left - page.right) / 566.929;
    double valueCm = 0;
    for (int k = 2; k <= N; ++k)
        valueCm += t.Width[k];
    // The name column takes what the value columns leave: 17.0 cm of text and 10 cm of values give
    // 7.0. The minimum of 0.5 holds even if the value columns fill the page, and the table then
    // becomes wider than the text.
    QList<double> cm{std::max(textCm - valueCm, 0.5)};
    for (int k = 2; k <= N; ++k)
        cm << t.Width[k];
    a.CreateTable(tableName, N, R + S + 5, cm, true);

    a.MergeRow(0);
    a.SetRowBackColor(0, colours.value(0));
    for (int r = 1; r <= 4; ++r)
        a.SetRowBackColor(r, colours.value(4));
    // Data rows alternate, odd ones with colour 1 and even ones with colour 2, so the first row,
    // 5, gets colour 1. The sum row continues the pattern.
    for (int r = 5; r < R + S + 5; ++r)
        a.SetRowBackColor(r, colours.value(r % 2 == 1 ? 1 : 2));

    a.MoveToCell(0, 0);
    a.Attr().halfPoints = 22;
    a.Attr().bold = true;
    a.Attr().font = font;
    a.TAdd2(t.Ueberschrift);
    a.Attr().bold = false;
    if (!t.Ueberschrift2.isEmpty()) {
        a.TAddX();
        a.TAdd2(t.Ueberschrift2);
    }
    a.Attr().halfPoints = 18;

    if (!firstHeading.isEmpty()) {
        a.MoveToCell(0, 1);
        a.SetCellAlignment(align(t.Ori[1]));
        a.TAdd2(firstHeading);
    }
    for (int j = 0; j < R; ++j) {
        a.MoveToCell(0, j + 5);
        a.SetCellAlignment(align(t.Ori[1]));
        a.TAdd2(inhalt.Zeilen[(*order)[j]]);
    }
    if (S) {
        a.MoveToCell(0, R + 5);
        a.SetCellAlignment(align(t.Ori[1]));
        a.TAdd2(QStringLiteral("Summe"));
    }

    for (int k = 2; k <= N; ++k) {
        // Table columns count from 0, template columns from 1.
        const int col = k - 1;
        // A column that stays empty shows nothing in the report; the preview shows its headings.
        if (t.Column[k] <= 0 || (t.Column[k] == TabellenLeerWert && !fixedSum) || !locateWert(werte, t.Column[k]))
            continue;
        // Reads from the row that locateWert has just found for this column's code.
        auto field = [&](const char* f) {
            return werte.FindField(QString::fromUtf8(f)) ? werte.FieldByName(QString::fromUtf8(f)).AsString() : QString();
        };
        const QString heads[3] = {Trimmed(field("Head1")), Trimmed(field("Head2")), Trimmed(field("Head3"))};
        const QString unit = Trimmed(field("Einheit"));
        // A missing or negative Precision means no decimals. Precision 2 gives the pattern "%.2n".
        const int dec = std::max(0, werte.FindField(QStringLiteral("Precision")) ? werte.FieldByName(QStringLiteral("Precision")).AsInteger() : 0);
        const QString fmt = QStringLiteral("%.%1n").arg(dec);
        bool wrote = false;
        for (int h = 0; h < 3; ++h)
            if (!heads[h].isEmpty()) {
                a.MoveToCell(col, h + 1);
                a.SetCellAlignment(align(t.Ori[k]));
                a.TAdd2(heads[h]);
                wrote = true;
            }
        // The footnote marks go to the current write position, which is behind the last heading
        // written. Without a heading the first heading row has to be selected, or the marks would
        // land in the cell used before.
        if (!wrote)
            a.MoveToCell(col, 1);
        // A mark needs both the flag of the column and a footnote with text, so no mark points to
        // a missing note.
        for (int f = 1; f <= 3; ++f)
            if (!Trimmed(t.Footer[f]).isEmpty() && t.F[f][k]) {
                a.Attr().halfPoints = 16;
                a.Attr().super = true;
                a.TAdd2(QStringLiteral(" %1)").arg(f));
                a.Attr().halfPoints = 18;
                a.Attr().super = false;
            }
        if (!unit.isEmpty()) {
            a.MoveToCell(col, 4);
            a.SetCellAlignment(align(t.Ori[k]));
            a.TAdd2(QStringLiteral("[") + unit + QStringLiteral("]"));
            a.TAddX();
        }
        const QVariantList& values = inhalt.Werte.value(k - 2);
        double sum = 0;
        for (int j = 0; j < R; ++j) {
            // Names and values go through the same order, which keeps a row together after
            // sorting.
            const int src = (*order)[j];
            const QVariant v = src < values.size() ? values[src] : QVariant();
            a.MoveToCell(col, j + 5);
            a.SetCellAlignment(align(t.Ori[k]));
            // The type decides the output: floating-point values get the column's decimals and
            // enter the sum, integers and texts are written as they are and do not. Null leaves
            // the cell empty.
            switch (v.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
                if (std::isfinite(v.toDouble())) {
                    a.TAdd2(FormatText(fmt, {FmtArg(v.toDouble())}, sep));
                    sum += v.toDouble();
                }
                break;
            case QMetaType::QString: a.TAdd2(v.toString()); break;
            case QMetaType::Int:
            case QMetaType::LongLong: a.TAdd2(QString::number(v.toLongLong())); break;
            default: break;
            }
        }
        if (t.Sum[k] && t.Column[k] != TabellenLeerWert) {
            a.MoveToCell(col, R + 5);
            a.SetCellAlignment(align(t.Ori[k]));
            // A given fixedSum replaces the calculated sum, in each column that shows one.
            a.TAdd2(FormatText(fmt, {FmtArg(fixedSum.value_or(sum))}, sep));
        }
    }

    a.SetTableRowTopLine(5, true);
    // Without data rows R + 4 would be the unit row, so the line is left out.
    if (R > 0)
        a.SetTableRowBottomLine(R + 4, true);
    if (S)
        a.SetTableRowTopLine(R + 5, true);
    // The write position must leave the table first, otherwise the footnotes would go into its
    // last cell.
    a.GotoTableEnd(false);
    a.Attr() = TDocCharFormat();
    a.Attr().halfPoints = 14;
    a.TAddX();
    bool first = true;
    // Notes keep their own number so that they match the marks in the headings: with notes 1 and 3
    // filled, "1)" and "3)" are printed.
    for (int f = 1; f <= 3; ++f) {
        const QString text = Trimmed(t.Footer[f]);
        if (text.isEmpty())
            continue;
        if (!first)
            a.TAddX();
        a.TAdd2(QString::number(f) + QStringLiteral(") ") + text);
        first = false;
    }
    a.Attr() = TDocCharFormat();
    if (!first)
        a.TAddX();
    return true;
}

// Each refusal gives a warning and returns false before something is written to the document.
bool DrawTabelle(TfrmAusgabe& a, const TGrafikQuelle& q, const TMemTable& tabellen, const TMemTable& werte, int var,
                 int compVar, int blockNr, const QString& name, QChar thousand, const TMemTable* bauteilTypen)
{
    TMemTable& cat = const_cast<TMemTable&>(tabellen);
    const QString key = Trimmed(name);
    std::optional<TTabellenVorlage> t;
    if (cat.Active()) {
        const TRowId id = cat.Lookup(QStringLiteral("Bezeichnung"), QVariantList{key});
        if (id != NoRow) {
            // The template is read at its own row without moving the catalogue's cursor.
            const TBookmark keep = cat.GetBookmark();
            cat.GotoBookmark(id);
            t = TTabellenVorlage::FromRow(cat);
            if (keep != NoRow)
                cat.GotoBookmark(keep);
        }
    }
    // A template without a row kind cannot be filled and is reported like one that does not exist.
    if (!t || t->KindNull) {
        warnung(key, Q(" wurde in der Datenbank nicht gefunden."));
        return false;
    }
    // Variant 0 is the master data and needs SValid, variants from 1 need VValid. A negative
    // number passes both checks.
    if (var == 0 && !t->SValid) {
        warnung(key, Q(" ist nur in den Varianten möglich."));
        return false;
    }
    if (var >= 1 && !t->VValid) {
        warnung(key, Q(" ist nur in den Stammdaten möglich."));
        return false;
    }
    TTabellenInhalt inhalt;
    if (CollectTableRows(t->Zeilen, var, compVar, q, inhalt.Zeilen) == 0) {
        warnung(key, Q(" hat keinen Inhalt."));
        return false;
    }
    std::optional<QList<int>> variants;
    // Looked up once and then used for each column of the table.
    if (t->Zeilen == tzVarianten || t->Zeilen == tzVariantenOhneStamm)
        variants = variantenZeilen(q, t->Zeilen);
    // An unused column adds an empty list, because WriteBenutzertabelle expects the values of
    // column k at index k - 2.
    for (int k = 2; k <= t->Spalten(); ++k)
        inhalt.Werte << (t->Column[k] > 0 ? fillValues(t->Zeilen, t->Column[k], var, q, compVar, bauteilTypen,
                                                       variants ? &*variants : nullptr)
                                          : QVariantList());
    return WriteBenutzertabelle(a, *t, werte, inhalt, blockNr, thousand);
}

bool InsertTabelle(TfrmAusgabe& a, const TMemTable* tabellen, const TMemTable* werte, const TMemTable* bauteilTypen,
                   const QString& name, int var, int var2, int blockNr)
{
    // Stands in for a missing catalogue. It has no rows, so a missing template catalogue ends in
    // the "not found" warning and not in a null access.
    static const TMemTable none(QStringLiteral("TabelleLeer"));
    TGrafikQuelle quelle(a.Projekt);
    TProjektDokument& doc = a.Projekt;
    // The factor is read from the project when it is asked for. The captured reference is good for
    // as long as quelle is used, which is within this call.
    quelle.EVFaktor = [&doc] { return double(doc.EVFaktor); };
    const QChar decimal = DecimalSeparator();
    const QChar thousand = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return DrawTabelle(a, quelle, tabellen ? *tabellen : none, werte ? *werte : none, var, var2, blockNr, name, thousand,
                       bauteilTypen);
}
