/*
 * Turns the user's project fields and a variant's results into records of special proofs and
 * prints them as one form. BenannteSondernachweise reads up to two named proofs,
 * NwgSondernachweise adds the BEG level where the funding mode has no named proof, and
 * WriteNwgSondernachweis prints the heading, the shared preamble and then one block per record.
 * Variants without a usable floor or envelope area yield no records, which keeps the divisions in
 * Gemeinsam away from zero.
 */
#include "report/sections/nwg/SpecialProofs.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/os/MOut.h"
#include "platform/os/Version.h"
#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/Sondernachweis.h"

#include <QStringList>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

const TPCommonDaten& Record(const TProjektDokument& doc, int variante)
{
    // The record is returned by reference, so the fallback for a variant outside 0 to VariantCount
    // - 1 must be static to outlive the call.
    static const TPCommonDaten empty;
    return variante >= 0 && variante < VariantCount ? doc.PResultsData[std::size_t(variante)] : empty;
}

QString Programmversion(const QString& version)
{
    const QStringList teile = version.split(QLatin1Char('.'));
    int n[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < teile.size(); ++i)
        n[i] = teile[i].toInt();
    return S("(QIV Trivelmoranda Version %1.%2.%3)\r").arg(n[0]).arg(n[1]).arg(n[2]);
}

}  // namespace

TBEGStufe BEGStufe(double ratio, int status)
{
    // The tests run from the weakest to the strictest level and each success overwrites the one
    // before, so their order matters. Ratio 0.52 with status 2 ends at 55, with status 1 at 70.
    // The start value has no test of its own and keeps UMax at zero. The extra 0.0001 in the
    // limits absorbs rounding in the ratio.
    TBEGStufe s{S("Effizienzgebäude Denkmal"), 160, {}};
    if (ratio <= 0.7001 && status >= 1)
        s = {S("Effizienzgebäude 70"), 70, {0.26, 1.4, 1.4, 2.4, 0.32, 1.7, 1.7, 2.8}};
    if (ratio <= 0.5501 && status >= 2)
        s = {S("Effizienzgebäude 55"), 55, {0.22, 1.2, 1.2, 2.0, 0.28, 1.5, 1.5, 2.5}};
    if (ratio <= 0.4001 && status >= 3)
        s = {S("Effizienzgebäude 40"), 40, {0.18, 1.0, 1.0, 1.6, 0.24, 1.3, 1.3, 2.0}};
    return s;
}

namespace {

// The values every proof of the variant shares.
void Gemeinsam(TSondernachweisWerte& w, const TPCommonDaten& R)
{
    // Divides by AHuelle and An, so a caller must have ruled out areas near zero first; both
    // callers return early for them.
    w.GEGErfuellt = R.NachweisGEG;
    w.Ht = double(R.Ht) / double(R.AHuelle);
    w.HtRef = double(R.RefHt) / double(R.AHuelle);
    w.zulHtNeubau = R.zulHtNeubau;
    w.qp = double(R.Qp) / double(R.An);
    w.zulQANeubau = R.zulQANeubau;
}

}  // namespace

std::vector<TSondernachweisWerte> BenannteSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste;
    const TPCommonDaten& R = Record(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    auto b = [&t](const QString& f) { return Projektfeld(t, f).toBool(); };
    auto d = [&t](const QString& f) { return Projektfeld(t, f).toDouble(); };
    for (int n = 1; n <= 2; ++n) {
        const QString name = Projektfeld(t, n == 1 ? S("SonderBezeichnung") : S("SonderBezeichnung2")).toString().trimmed();
        // A name of blanks counts as no proof. Proof 2 can exist without proof 1, because each
        // name is tested separately.
        if (name.isEmpty())
            continue;
        // The fields of proof 2 carry the names of proof 1 with "2" appended, for example
        // SonderHtMax2.
        const QString x = n == 1 ? QString() : S("2");
        TSondernachweisWerte w;
        w.Tabelle = n == 1 ? uniqueID : uniqueID + 9999;
        w.Name = name;
        w.OhneGEG = b(S("SonderNoEnEV") + x);
        w.HtGesetzt = b(S("SonderHt") + x);
        w.QpGesetzt = b(S("SonderQp") + x);
        w.HtReferenz = b(S("SonderHtRef") + x);
        w.HtMax = d(S("SonderHtMax") + x);
        w.HtProzent = d(S("SonderHtEnEV") + x);
        w.QpMax = d(S("SonderQpMax") + x);
        w.QpProzent = d(S("SonderQpEnEV") + x);
        w.EEKlasse = b(S("SonderKfW") + x) && b(S("SonderEE") + x);
        w.UMittelGesetzt = b(S("SonderUmean") + x);
        // Here the proof number stands before the index instead of at the end: proof 2 with i = 0
        // reads SonderU21, proof 1 with i = 7 reads SonderU18.
        for (int i = 0; i < 8; ++i)
            w.UMax[std::size_t(i)] = d(QStringLiteral("SonderU%1%2").arg(n).arg(i + 1));
        Gemeinsam(w, R);
        liste.push_back(w);
    }
    return liste;
}

std::vector<TSondernachweisWerte> NwgSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste = BenannteSondernachweise(p, variante, uniqueID);
    const TPCommonDaten& R = Record(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    const QString name1 = Projektfeld(t, S("SonderBezeichnung")).toString().trimmed();
    const QString name2 = Projektfeld(t, S("SonderBezeichnung2")).toString().trimmed();
    if (p.Modus == modeKfW && name1.isEmpty() && name2.isEmpty()) {
        // Without a permitted value the ratio becomes 1e9, which fails all three limits and leaves
        // the start level of BEGStufe.
        const TBEGStufe s = BEGStufe(R.zulQp > 0 ? double(R.Qp) / double(R.zulQp) : 1e9, R.KfWNWGStatus);
        TSondernachweisWerte w;
        // Proof 2 uses the same number, but this branch needs both names empty, so the two never
        // meet in one list.
        w.Tabelle = uniqueID + 9999;
        w.Name = s.Name;
        w.QpGesetzt = true;
        w.QpProzent = s.Prozent;
        w.EEKlasse = p.Optionen.KfW_EE;
        w.UMittelGesetzt = true;
        w.UMax = s.UMax;
        Gemeinsam(w, R);
        liste.push_back(w);
    }
    return liste;
}

void WriteNwgSondernachweis(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    const TProjektDokument& p = a.Projekt;
    if (p.Modus != modeGEG && p.Modus != modeKfW) {
        MOut(S("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich."), moHint);
        return;
    }
    auto name = [&](const char* field) {
        // Without project tables both names read as empty, which leads to the "keine
        // Sondernachweise" text in GEG mode and to the "keine Ergebnisse" text in funding mode.
        return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S(field)).toString().trimmed() : QString();
    };

    a.InsertFormHeading(S("Sondernachweise"), variante);
    a.TAddB(S("Berechnungen gemäß ") + p.strLawVersion + S(" mit den Normen ") + p.strDINVersion + S("\r"));
    a.TAddX();
    a.TAdd(Programmversion(ProgramVersion()));
    a.TAddX();

    const bool nachweis1 = !name("SonderBezeichnung").isEmpty();
    const bool nachweis2 = !name("SonderBezeichnung2").isEmpty();
    // Must stay the same condition as in NwgSondernachweise, or the form announces a BEG level
    // that the list does not contain.
    const bool beg = p.Modus == modeKfW && !nachweis1 && !nachweis2;
    if (!nachweis1 && !nachweis2 && !beg) {
        a.TAdd(S("Es werden keine Sondernachweise geführt.\r"));
        a.TAddX();
        return;
    }

    // The renewable electricity and the savings are those of the residential form.
    WriteSonderVorspann(a, variante);

    const std::vector<TSondernachweisWerte> nachweise = NwgSondernachweise(p, variante, uniqueID);
    // The list can still be empty here when a proof is named but the variant has no areas.
    if (!nachweise.empty()) {
        const TNwgMittlereU u = NwgMittlereU(a, variante);
        for (const TSondernachweisWerte& w : nachweise)
            WriteSondernachweis(a, variante, w, &u);
    } else {
        a.TAdd(S("Es liegen keine Ergebnisse für den Sondernachweis vor.\r"));
        a.TAddX();
    }
}
