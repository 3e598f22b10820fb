#include "results/Oekonomie.h"

#include <algorithm>
#include <cmath>

namespace oeko {

namespace {

bool endlich(double x) { return std::isfinite(x); }

// How a carrier is priced: the unit price field, its own increase and its standing charge.
enum class Preisart { Einheit, GasHs, Fluessiggas, Biogas, Fern, Strom, Keine };

struct TTarifZeile {
    Preisart art = Preisart::Keine;
    double preis = 0;
    double steigerung = 0;
    bool hatSteigerung = false;
    double grundpreis = 0;
};

TTarifZeile tarifZeile(const TTarife& t, int i)
{
    switch (i) {
    case 1: return {Preisart::Einheit, t.TOel, t.POel, true, 0};
    case 2: return {Preisart::GasHs, t.TGas, t.PGas, true, t.GGrundpreis};
    case 3: return {Preisart::Fluessiggas, t.TFGas, t.PFGas, true, t.FGGrundpreis};
    case 4: return {Preisart::Einheit, t.TKoks, t.PKoks, true, 0};
    case 5: return {Preisart::Einheit, t.TBraunkohle, t.PBraunkohle, true, 0};
    case 6: case 7: case 8: case 9: case 21: case 22:
        return {Preisart::Fern, t.FArbeitspreis, t.PFern, true, t.FGrundpreis};
    case 10: case 17: {
        const double w = t.SGewichtung;
        const double arbeit = t.SArbeitspNT * w + (1 - w) * t.SArbeitspHT;
        const double grund = (t.SGrundpNT * w + (1 - w) * t.SGrundpHT) + (t.SLeistungspNT * w + (1 - w) * t.SLeistungspHT);
        return {Preisart::Strom, arbeit, t.PStrom, true, grund};
    }
    case 11: return {Preisart::Einheit, t.THolz, t.PHolz, true, 0};
    case 12: return {Preisart::Einheit, t.TPellets, t.PPellets, true, 0};
    case 13: return {Preisart::GasHs, t.TGasL, t.PGasL, true, t.GLGrundpreis};
    case 15: return {Preisart::Einheit, t.TOelS, t.POelS, true, 0};
    case 16: return {Preisart::Einheit, t.TSchnitzel, t.PSchnitzel, true, 0};
    case 18: return {Preisart::Biogas, t.TBiomass, t.PBiomass, true, t.BGGrundpreis};
    case 19: return {Preisart::Einheit, t.TBiooel, t.PBiooel, true, 0};
    case 20: return {Preisart::Einheit, t.TBioFGas, t.PBioFGas, true, 0};
    default: return {};  // 14 "Sonstige/Kombination": no price
    }
}

}  // namespace

int EmissionsSpalte(int carrier)
{
    switch (carrier) {
    case 21: return 6;
    case 22: return 7;
    case 14: return 2;
    default: return carrier;
    }
}

double Mittelwertfaktor(double kapitalzins, int nB, double P)
{
    const double z = kapitalzins / 100.0;
    const double q = 1.0 + z;
    const double r = 1.0 + P / 100.0;
    const double qn = std::pow(q, nB);
    const double nenner = (qn - 1.0) * (z - P / 100.0);
    if (qn - 1.0 == 0.0 || z - P / 100.0 == 0.0 || !endlich(nenner) || nenner == 0.0)
        return 0.0;
    const double b = (qn - std::pow(r, nB)) * r * z / nenner;
    return endlich(b) ? b : 0.0;
}

TBasis BerechneBasis(const TEinstellungen& e, const TTarife& t, const TKatalog& k, QStringList* hinweise)
{
    TBasis b;
    b.Nutzung1 = e.Nutzung1;
    const bool einfach = e.UseSimpleOeko && !e.UseISFP;
    double mwT = 0, mwE = 0, mwW = 0, kz = 0, kalk = 0;
    if (einfach) {
        b.Nutzung2 = b.Kreditlaufzeit = b.Nutzung1;
        b.bEnergie = b.bWartung = b.fReinvest = 1.0f;
    } else {
        b.Nutzung2 = e.Nutzung2;
        b.Kreditlaufzeit = e.Kreditlaufzeit;
        mwT = float(e.MWTechnik);
        mwE = float(e.MWEnergie);
        mwW = float(e.MWWartung);
        kz = float(e.Kapitalzins);
        kalk = float(e.KalkZins);
        if (e.UseISFP) {
            b.Nutzung1 = b.Nutzung2 = b.Kreditlaufzeit = 20;
            mwT = mwE = mwW = 0.01;
            kz = kalk = 2.0;
        }
        if (hinweise && b.Nutzung2 > 0) {
            if (b.Nutzung1 == 0)
                hinweise->append(QStringLiteral("Die Nutzungsdauer Bau muss neben der Nutzungsdauer Technik in jedem Fall eingetragen werden!"));
            if (b.Nutzung2 > b.Nutzung1)
                hinweise->append(QStringLiteral("Die Nutzungsdauer Technik muss kleiner als die Nutzungsdauer Bau sein!"));
            else if (b.Nutzung2 * 2 < b.Nutzung1)
                hinweise->append(QStringLiteral("Die Nutzungsdauer Technik muss größer als die halbe Nutzungsdauer Bau sein!"));
        }
        // An increase equal to the interest would make the mean-value factor's denominator 0.
        if (mwE == kz) mwE += 0.001;
        if (mwT == kz) mwT += 0.001;
        if (mwW == kz) mwW += 0.001;

        const int nB = b.Nutzung1, nT = b.Nutzung2;
        const double qn1 = std::pow(1.0 + kz / 100.0, nB) - 1.0;
        double bE = 0, bW = 0, fR = 1.0;
        if (qn1 != 0.0) {
            bE = Mittelwertfaktor(kz, nB, mwE);
            bW = Mittelwertfaktor(kz, nB, mwW);
        }
        if (0 < nT && nT < nB && nB < 2 * nT) {
            const double kk = kalk / 100.0;
            const double nenner = 1.0 - std::pow(1.0 + kk, -nT);
            fR = nenner != 0.0
                     ? 1.0 + std::pow((1.0 + mwT / 100.0) / (1.0 + kk), nT) * (1.0 - std::pow(1.0 + kk, nT - nB)) / nenner
                     : 1.0;
        }
        // A rate that is no number (a damaged field) or a power that overflowed: the factors
        // fall back to 1, and the carriers are priced with them.
        if (!endlich(bE) || !endlich(bW) || !endlich(fR) || !endlich(kz) || !endlich(kalk) || !endlich(mwE) ||
            !endlich(mwT) || !endlich(mwW))
            bE = bW = fR = 1.0;
        b.bEnergie = float(bE);
        b.bWartung = float(bW);
        b.fReinvest = float(fR);
    }
    b.MWTechnik = float(mwT);
    b.MWEnergie = float(mwE);
    b.MWWartung = float(mwW);
    b.Kapitalzins = float(kz);
    b.KalkZins = float(kalk);

    for (int i = 1; i < ETRAnzahl; ++i)
        b.bETR[i] = b.bEnergie;
    const double qn1 = std::pow(1.0 + kz / 100.0, b.Nutzung1) - 1.0;
    if (kz > 0 && !e.UseSimpleOeko && qn1 != 0.0) {
        for (int i = 1; i < ETRAnzahl; ++i) {
            const TTarifZeile z = tarifZeile(t, i);
            if (!z.hatSteigerung)
                continue;
            double P = float(z.steigerung);
            if (P == kz) P += 0.0001;
            if (P > 0.001)
                b.bETR[i] = float(Mittelwertfaktor(kz, b.Nutzung1, P));
        }
        b.bETR[14] = 1.0f;
    }
    if (e.UseISFP)
        for (int i = 1; i < ETRAnzahl; ++i)
            b.bETR[i] = 1.0f;

    for (int i = 1; i < ETRAnzahl; ++i) {
        const TTarifZeile z = tarifZeile(t, i);
        const double f = b.bETR[i];
        double preis = 0, grund = 0;
        switch (z.art) {
        case Preisart::Einheit:
        case Preisart::Fluessiggas:
        case Preisart::Biogas:
            // A carrier without net calorific value cannot be priced; it keeps 0.
            if (k.Hi[i] == 0.0)
                continue;
            preis = z.preis * f / k.Hi[i];
            grund = z.grundpreis * f;
            break;
        case Preisart::GasHs:
            preis = z.preis * f * k.HsHi[i];
            grund = z.grundpreis * f;
            break;
        case Preisart::Fern:
        case Preisart::Strom:
            preis = z.preis * f;
            grund = z.grundpreis * f;
            break;
        case Preisart::Keine:
            break;
        }
        if (endlich(preis) && endlich(grund)) {
            b.PreisETR[i] = float(preis);
            b.GrundpreisETR[i] = float(grund);
        }
    }
    return b;
}

TErgebnis BerechneErgebnis(const TEinstellungen& e, const TTarife& t, const TKatalog& k, const TBasis& b,
                           const TVariante& v, double refEnergiekosten, double refQe, QStringList* warnungen)
{
    TErgebnis r;
    r.InvestNetto = v.istVariante ? float(v.InvestNetto) : 0.0f;
    r.EinsparungEnergie = float(refQe - v.Qe);

    double energie = 0, heute = 0, grund = 0, emSO = 0, emNO = 0;
    float groesste = 0;
    for (int i = 1; i < ETRAnzahl; ++i) {
        const double qe = v.QeETR[i];
        if (qe <= 0.001)
            continue;
        if (v.istVariante && warnungen && b.PreisETR[i] < 0.001f && b.bETR[i] > 0.0001f)
            warnungen->append(QStringLiteral("Der Energieträger \"%1\" wird in der Wirtschaftlichkeitsberechnung verwendet, es wurde aber kein Preis für den Energieträger eingegeben.").arg(k.Name[i]));
        double kosten = qe * b.PreisETR[i];
        if (i == 10 && v.UseStromSondertarif) {
            if (warnungen && t.SonderStrom < 0.001 && b.bETR[10] > 0.0001f)
                warnungen->append(QStringLiteral("Variante \"%1\": Der Sondertarif Strom wird verwendet, es wurde aber kein Preis für den Sondertarif Strom eingegeben.").arg(v.Name));
            // Heat generators at the special tariff, auxiliary electricity at the normal one.
            kosten = v.HilfsETR[10] * b.PreisETR[10] + t.SonderStrom * (qe - v.HilfsETR[10]) * b.bETR[10];
        }
        r.KostenETR[i] = float(kosten);
        r.GrundETR[i] = b.GrundpreisETR[i];
        r.GesamtETR[i] = float(kosten + b.GrundpreisETR[i]);
        energie += r.GesamtETR[i];
        if (b.bETR[i] > 0.01f)
            heute += r.GesamtETR[i] / b.bETR[i];
        grund += r.GrundETR[i];
        const int spalte = EmissionsSpalte(i);
        if (spalte >= 1 && spalte <= 20) {
            emSO += e.EmSO[spalte] * qe / 1000000.0;
            emNO += e.EmNO[spalte] * qe / 1000000.0;
        }
        if (v.QeETR[i] > groesste) {
            groesste = v.QeETR[i];
            r.iSFP_ETR = i;
        }
    }
    r.Energiekosten = float(energie);
    r.EnergiekostenHeute = float(heute);
    r.Grundkosten = float(grund);
    r.EmSO = float(emSO);
    r.EmNO = float(emNO);

    const int nB = b.Nutzung1, nK = b.Kreditlaufzeit;
    r.Wartung = float(v.Wartungsanteil);
    r.Zuschuss = float(v.ZuschussEinmalig + v.ZuschussJaehrlich * std::min(v.ZuschussLaufzeit, nB));
    r.InvestNetto -= r.Zuschuss;
    double kostenJahr = 0;
    if (e.UseSimpleOeko && !e.UseISFP) {
        r.EigenkapitalEff = 0;
        if (nB > 0) {
            r.aKredit = r.aKalk = float(1.0 / nB);
            kostenJahr = double(r.InvestNetto) / nB + r.Wartung;
        } else {
            r.aKredit = r.aKalk = 1.0f;
        }
    } else {
        r.aKredit = float(Kreditannuitaet(b.Kapitalzins, nB, nK));
        r.aKalk = float(Kalkannuitaet(b.KalkZins, nB));
        r.EigenkapitalEff = float(std::min(e.Eigenkapital, double(r.InvestNetto)));
        kostenJahr = double(r.Wartung) * b.bWartung + (double(r.InvestNetto) - r.EigenkapitalEff) * r.aKredit
                     + double(r.EigenkapitalEff) * r.aKalk;
    }
    r.KostenJahr = float(kostenJahr);
    r.EinsparungKosten = float(refEnergiekosten - energie);
    Einsparungsquotienten(r, nB);
    if (!endlich(r.KostenJahr) || !endlich(r.KostenProKWh) || !endlich(r.Amortisation) || !endlich(r.EinsparungKosten)) {
        r.Wartung = r.KostenJahr = r.KostenProKWh = r.EinsparungKosten = 0;
        r.Amortisation = 0;
    }
    return r;
}

double Kreditannuitaet(double kapitalzins, int nB, int nK)
{
    const double z = kapitalzins / 100.0;
    const bool kurzerKredit = 0 < nK && nK < nB;
    const int n = kurzerKredit ? nK : nB;
    const double nenner = 1.0 - std::pow(1.0 + z, -n);
    double a = nenner != 0.0 ? z / nenner : 0.0;
    if (kurzerKredit)
        a = a * nK / nB;  // the loan annuity spread over the service life
    return endlich(a) ? a : 0.0;
}

double Kalkannuitaet(double kalkZins, int nB)
{
    const double k = kalkZins / 100.0;
    const double nenner = 1.0 - std::pow(1.0 + k, -nB);
    const double a = nenner != 0.0 ? k / nenner : 0.0;
    return endlich(a) ? a : 0.0;
}

TSeitenFaktoren SeitenFaktoren(const TEinstellungen& e)
{
    TSeitenFaktoren f;
    if (e.UseSimpleOeko && !e.UseISFP) {
        f.bEnergie = f.bWartung = f.fReinvest = 1;
        return f;
    }
    const TBasis b = BerechneBasis(e, TTarife{}, TKatalog{});
    f.bEnergie = b.bEnergie;
    f.bWartung = b.bWartung;
    f.fReinvest = b.fReinvest;
    f.aKredit = Kreditannuitaet(b.Kapitalzins, b.Nutzung1, b.Kreditlaufzeit);
    f.aKalk = Kalkannuitaet(b.KalkZins, b.Nutzung1);
    return f;
}

void Einsparungsquotienten(TErgebnis& r, int nB)
{
    const double kostenJahr = r.KostenJahr;
    r.KostenProKWh = std::fabs(r.EinsparungEnergie) > 0.1f ? float(kostenJahr / r.EinsparungEnergie) : r.KostenJahr;
    r.Amortisation = std::fabs(r.EinsparungKosten) > 0.1f ? float(nB * kostenJahr / r.EinsparungKosten) : 0.0f;
}

}  // namespace oeko

// --- The economy record of a project's variant --------------------------------------------

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#include <numeric>

namespace oeko {

namespace {

double F(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(QString::fromLatin1(name));
    return f ? f->AsFloat() : 0.0;
}

int I(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(QString::fromLatin1(name));
    return f ? f->AsInteger() : 0;
}

bool B(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(QString::fromLatin1(name));
    return f && f->AsBoolean();
}

}  // namespace

TEinstellungen EinstellungenAus(const TMemTable& p)
{
    TEinstellungen e;
    e.Nutzung1 = I(p, "Nutzung1");
    e.Nutzung2 = I(p, "Nutzung2");
    e.Kreditlaufzeit = I(p, "Kreditlaufzeit");
    e.Kapitalzins = F(p, "Kapitalzins");
    e.KalkZins = F(p, "KalkZins");
    e.MWEnergie = F(p, "MWEnergie");
    e.MWWartung = F(p, "MWWartung");
    e.MWTechnik = F(p, "MWTechnik");
    e.Eigenkapital = F(p, "Eigenkapital");
    e.UseSimpleOeko = B(p, "UseSimpleOeko");
    e.UseISFP = B(p, "UseISFP");
    static const auto namen = [] {
        std::array<std::pair<QString, QString>, 21> n;
        for (int i = 1; i <= 20; ++i)
            n[std::size_t(i)] = {QStringLiteral("EmSO%1").arg(i), QStringLiteral("EmNO%1").arg(i)};
        return n;
    }();
    for (int i = 1; i <= 20; ++i) {
        const auto& [so, no] = namen[std::size_t(i)];
        if (const TField* f = p.FindField(so))
            e.EmSO[std::size_t(i)] = f->AsFloat();
        if (const TField* f = p.FindField(no))
            e.EmNO[std::size_t(i)] = f->AsFloat();
    }
    return e;
}

TTarife TarifeAus(const TMemTable& p)
{
    TTarife t;
    t.TOel = F(p, "TOel"); t.POel = F(p, "POel");
    t.TGas = F(p, "TGas"); t.PGas = F(p, "PGas"); t.GGrundpreis = F(p, "GGrundpreis");
    t.TFGas = F(p, "TFGas"); t.PFGas = F(p, "PFGas"); t.FGGrundpreis = F(p, "FGGrundpreis");
    t.TKoks = F(p, "TKoks"); t.PKoks = F(p, "PKoks");
    t.TBraunkohle = F(p, "TBraunkohle"); t.PBraunkohle = F(p, "PBraunkohle");
    t.FArbeitspreis = F(p, "FArbeitspreis"); t.PFern = F(p, "PFern"); t.FGrundpreis = F(p, "FGrundpreis");
    t.SArbeitspNT = F(p, "SArbeitspNT"); t.SArbeitspHT = F(p, "SArbeitspHT"); t.PStrom = F(p, "PStrom");
    t.SGrundpNT = F(p, "SGrundpNT"); t.SGrundpHT = F(p, "SGrundpHT");
    t.SLeistungspNT = F(p, "SLeistungspNT"); t.SLeistungspHT = F(p, "SLeistungspHT");
    t.SGewichtung = F(p, "SGewichtung");
    t.SonderStrom = F(p, "SonderStrom");
    t.THolz = F(p, "THolz"); t.PHolz = F(p, "PHolz");
    t.TPellets = F(p, "TPellets"); t.PPellets = F(p, "PPellets");
    t.TGasL = F(p, "TGasL"); t.PGasL = F(p, "PGasL"); t.GLGrundpreis = F(p, "GLGrundpreis");
    t.TOelS = F(p, "TOelS"); t.POelS = F(p, "POelS");
    t.TSchnitzel = F(p, "TSchnitzel"); t.PSchnitzel = F(p, "PSchnitzel");
    t.TBiomass = F(p, "TBiomass"); t.PBiomass = F(p, "PBiomass"); t.BGGrundpreis = F(p, "BGGrundpreis");
    t.TBiooel = F(p, "TBiooel"); t.PBiooel = F(p, "PBiooel");
    t.TBioFGas = F(p, "TBioFGas"); t.PBioFGas = F(p, "PBioFGas");
    return t;
}

TKatalog KatalogAusEnergietraegern()
{
    TKatalog k;
    const TEnergietraegerFeld& etr = Energietraeger();
    for (int i = 1; i <= EnergietraegerAnzahl && i < ETRAnzahl; ++i) {
        k.Hi[std::size_t(i)] = etr[std::size_t(i)].Hi;
        k.HsHi[std::size_t(i)] = etr[std::size_t(i)].fHsHi;
        k.Name[std::size_t(i)] = etr[std::size_t(i)].Bezeichung;
    }
    return k;
}

}  // namespace oeko

namespace {

// The variant's row of VariantenLookup, the cursor on it; nullptr when it has none.
TMemTable* ZeileDerVariante(TProjektDokument& doc, int aVar)
{
    if (!doc.PTabellen)
        return nullptr;
    TMemTable& v = doc.PTabellen->VariantenLookup;
    return v.Locate(QStringLiteral("Nr"), aVar) ? &v : nullptr;
}

float Jahr(const TfMonthlyValues& m) { return std::accumulate(m.begin(), m.end(), 0.0f); }

void ZeigeHinweis(const QString& text, int level) { MOut(text, TMOutLevel(level)); }

}  // namespace

void CalcWirtschaftlichkeit(TProjektDokument& doc, int aVar)
{
    using namespace oeko;
    const auto i = std::size_t(aVar);
    TPCommonDaten& r = doc.PResultsData.at(i);
    TOekoDaten& o = doc.OekoDaten.at(i);
    if (TMemTable* row = ZeileDerVariante(doc, aVar)) {
        for (int k = 1; k <= 8; ++k)
            if (const TField* f = row->FindField(QStringLiteral("KBesch%1").arg(k)))
                r.strKBesch[std::size_t(k - 1)] = f->AsString();
        if (const TField* f = row->FindField(QStringLiteral("LText")))
            r.strKBesch[8] = f->AsString();
    }
    if (!doc.PTabellen)
        return;
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    QStringList hinweise;
    const TBasis b = BerechneBasis(EinstellungenAus(p), TarifeAus(p), KatalogAusEnergietraegern(), &hinweise);
    for (const QString& h : hinweise)
        ZeigeHinweis(h, moHint);
    o.Nutzung1 = b.Nutzung1;
    o.Nutzung2 = b.Nutzung2;
    o.Kreditlaufzeit = b.Kreditlaufzeit;
    o.MWTechnik = b.MWTechnik;
    o.MWWartung = b.MWWartung;
    o.MWEnergie = b.MWEnergie;
    o.Kapitalzins = b.Kapitalzins;
    o.KalkZins = b.KalkZins;
    o.bEnergie = b.bEnergie;
    o.bWartung = b.bWartung;
    o.fReinvest = b.fReinvest;
    // The variant's own carrier factors (electricity mix, bio shares), not the catalogue's for all.
    const TVariantCarriers& c = doc.VariantCarriers.at(i);
    for (int k = 1; k < ETRAnzahl; ++k) {
        const auto n = std::size_t(k);
        o.bETR[n] = b.bETR[n];
        o.PreisETR[n] = b.PreisETR[n];
        o.GrundpreisETR[n] = b.GrundpreisETR[n];
        o.ETRCO2Faktor[n] = c.co2[n];
        o.ETRfp[n] = c.fp[n];
    }
    r.iSFP_fv = 1.0f;
}

void CalcOekoErgebnis(TProjektDokument& doc, int aVar)
{
    using namespace oeko;
    if (!doc.PTabellen)
        return;
    const auto i = std::size_t(aVar);
    TOekoDaten& o = doc.OekoDaten.at(i);
    TPCommonDaten& r = doc.PResultsData.at(i);
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    const TEinstellungen e = EinstellungenAus(p);
    const TTarife t = TarifeAus(p);
    const TKatalog k = KatalogAusEnergietraegern();
    TMemTable* row = ZeileDerVariante(doc, aVar);
    const auto rowF = [&](const char* name) { return row ? F(*row, name) : 0.0; };
    const QString name = VNameOf(doc, aVar);

    TVariante v;
    v.istVariante = aVar >= 1;
    v.Name = name;
    if (v.istVariante) {
        if (TPrjTables2* set = doc.PrjTabellen.at(i).get()) {
            const auto flaechen = [&](const TMemTable& table, const char* flaeche) {
                // The rows share their table's fields: the indices are resolved at the first row.
                bool resolved = false;
                int id = -1, area = -1, invest = -1, investG = -1;
                for (const TRowRef& z : table.Rows()) {
                    if (!resolved) {
                        id = z.FieldIndex(QStringLiteral("ID"));
                        area = z.FieldIndex(QString::fromLatin1(flaeche));
                        invest = z.FieldIndex(QStringLiteral("Investition"));
                        investG = z.FieldIndex(QStringLiteral("InvestitionG"));
                        resolved = true;
                    }
                    if (z.AsInteger(id) <= 0)
                        continue;
                    const auto wert = [&](int idx) { return idx < 0 ? 0.0 : z.AsFloat(idx); };
                    const double a = wert(area);
                    o.InvestEnergie += float(wert(invest) * a);
                    o.InvestBau += float(wert(invest) * a);
                    o.InvestGesamt += float(wert(investG) * a);
                }
            };
            flaechen(set->CalcFlaechenTabelle, "Flaeche");
            flaechen(set->CalcFensterTabelle, "Flaeche");
            const auto einzeln = [&](const TMemTable& table, const QString& art, bool bau) {
                for (const TRowRef& z : table.Rows()) {
                    const auto wert = [&](const char* f) {
                        const int idx = z.FieldIndex(QString::fromLatin1(f));
                        return idx < 0 ? 0.0 : z.AsFloat(idx);
                    };
                    const double invest = wert("Investition"), gesamt = wert("InvestitionG");
                    if (invest > 0.001 && gesamt < invest) {
                        const int n = z.FieldIndex(QStringLiteral("Bezeichnung"));
                        ZeigeHinweis(art + QStringLiteral(" \"") + (n < 0 ? QString() : z.AsString(n)) +
                                         QStringLiteral("\": Die eingegebenen Gesamtkosten sind kleiner als die energetischen Kosten, bitte prüfen."),
                                     moHint);
                    }
                    o.InvestEnergie += float(invest);
                    if (bau)
                        o.InvestBau += float(invest);
                    o.InvestGesamt += float(gesamt);
                }
            };
            einzeln(set->CalcWBrueckenTabelle, QStringLiteral("Wärmebrücke"), true);
            if (doc.PrjMode == prjNWG)
                einzeln(set->CalcBeleuchtungTabelle, QStringLiteral("Beleuchtung"), false);
        }
        o.InvestBau += float(rowF("Investition"));
        o.InvestTechnik += float(rowF("Investition Technik"));
        o.InvestGesamt += float(rowF("SanBWInvest"));
        const double bauTechnik = double(o.InvestBau) + o.InvestTechnik;
        if (bauTechnik > 0.1 && bauTechnik > o.InvestGesamt)
            ZeigeHinweis(QStringLiteral("Variante \"") + name +
                             QStringLiteral("\": Die eingetragenen Gesamtkosten sind kleiner als die energetischen Mehrkosten Bau und Technik. (negative Sowiesokosten)"),
                         moWarning);
        v.InvestNetto = rowF("Investition") + o.InvestEnergie + rowF("Investition Technik") * o.fReinvest;
    }
    v.Wartungsanteil = rowF("Wartungsanteil");
    v.ZuschussEinmalig = rowF("Zuschuss einmalig");
    v.ZuschussJaehrlich = rowF("Zuschuss jaehrlich");
    v.ZuschussLaufzeit = row ? I(*row, "Zuschuss Laufzeit") : 0;
    v.UseStromSondertarif = row && B(*row, "UseStromSondertarif");
    v.QeETR = o.ETREndenergie;
    v.HilfsETR = o.ETRHilfsenergie;
    v.QeETR[0] = v.HilfsETR[0] = 0;

    // The comparison: a variant that is its own reference (the master data) saves nothing.
    const int ref = o.RefV >= 0 && o.RefV < VariantCount ? o.RefV : 0;
    const TPCommonDaten& r0 = doc.PResultsData.at(std::size_t(ref));
    v.Qe = r.Qe - (r.bRegEnergyMonthly ? 0.0f : Jahr(r.Qpv_GEG));
    const double refQe = ref == aVar ? v.Qe : r0.Qe - (r0.bRegEnergyMonthly ? 0.0f : Jahr(r0.Qpv_GEG));

    QStringList warnungen;
    TBasis b;
    b.Nutzung1 = o.Nutzung1;
    b.Nutzung2 = o.Nutzung2;
    b.Kreditlaufzeit = o.Kreditlaufzeit;
    b.Kapitalzins = o.Kapitalzins;
    b.KalkZins = o.KalkZins;
    b.bEnergie = o.bEnergie;
    b.bWartung = o.bWartung;
    b.fReinvest = o.fReinvest;
    b.bETR = o.bETR;
    b.PreisETR = o.PreisETR;
    b.GrundpreisETR = o.GrundpreisETR;
    const double refKosten = ref == aVar ? 0.0 : doc.OekoDaten.at(std::size_t(ref)).Energiekosten;
    TErgebnis x = BerechneErgebnis(e, t, k, b, v, refKosten, refQe, &warnungen);
    if (ref == aVar) {
        x.EinsparungKosten = 0;
        Einsparungsquotienten(x, b.Nutzung1);
    }
    for (const QString& w : warnungen)
        ZeigeHinweis(w, moWarning);

    o.aKredit = x.aKredit;
    o.aKalk = x.aKalk;
    o.InvestNetto = x.InvestNetto;
    o.Zuschuss = x.Zuschuss;
    o.EigenkapitalEff = x.EigenkapitalEff;
    o.Wartung = x.Wartung;
    o.KostenJahr = x.KostenJahr;
    o.KostenProKWh = x.KostenProKWh;
    o.Amortisation = x.Amortisation;
    o.EinsparungEnergie = x.EinsparungEnergie;
    o.EinsparungKosten = x.EinsparungKosten;
    o.Energiekosten = x.Energiekosten;
    o.EnergiekostenHeute = x.EnergiekostenHeute;
    o.Grundkosten = x.Grundkosten;
    o.KostenETR = x.KostenETR;
    o.GrundETR = x.GrundETR;
    o.GesamtETR = x.GesamtETR;
    r.EmSO = x.EmSO;
    r.EmNO = x.EmNO;
    if (x.iSFP_ETR > 0)
        r.iSFP_ETR = x.iSFP_ETR;
}
