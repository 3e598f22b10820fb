#include "report/sections/nwg/SpecialProofs.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/nwg/Gesetzesfakten.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

const TPCommonDaten& Record(const TProjektDokument& doc, int variante)
{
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
    TBEGStufe s{S("Effizienzgebäude Denkmal"), 160, {}};
    if (ratio <= 0.7001 && status >= 1)
        s = {S("Effizienzgebäude 70"), 70, {0.26, 1.4, 1.4, 2.4, 0.32, 1.7, 1.7, 2.8}};
    if (ratio <= 0.5501 && status >= 2)
        s = {S("Effizienzgebäude 55"), 55, {0.22, 1.2, 1.2, 2.0, 0.28, 1.5, 1.5, 2.5}};
    if (ratio <= 0.4001 && status >= 3)
        s = {S("Effizienzgebäude 40"), 40, {0.18, 1.0, 1.0, 1.6, 0.24, 1.3, 1.3, 2.0}};
    return s;
}

std::vector<TSondernachweisWerte> NwgSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste;
    const TPCommonDaten& R = Record(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    auto b = [&t](const QString& f) { return Projektfeld(t, f).toBool(); };
    auto d = [&t](const QString& f) { return Projektfeld(t, f).toDouble(); };
    auto gemeinsam = [&](TSondernachweisWerte& w) {
        w.GEGErfuellt = R.NachweisGEG;
        w.Ht = double(R.Ht) / double(R.AHuelle);
        w.HtRef = double(R.RefHt) / double(R.AHuelle);
        w.zulHtNeubau = R.zulHtNeubau;
        w.qp = double(R.Qp) / double(R.An);
        w.zulQANeubau = R.zulQANeubau;
    };
    const QString name1 = Projektfeld(t, S("SonderBezeichnung")).toString().trimmed();
    const QString name2 = Projektfeld(t, S("SonderBezeichnung2")).toString().trimmed();
    for (int n = 1; n <= 2; ++n) {
        const QString name = n == 1 ? name1 : name2;
        if (name.isEmpty())
            continue;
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
        for (int i = 0; i < 8; ++i)
            w.UMax[std::size_t(i)] = d(QStringLiteral("SonderU%1%2").arg(n).arg(i + 1));
        gemeinsam(w);
        liste.push_back(w);
    }
    if (p.Modus == modeKfW && name1.isEmpty() && name2.isEmpty()) {
        const TBEGStufe s = BEGStufe(R.zulQp > 0 ? double(R.Qp) / double(R.zulQp) : 1e9, R.KfWNWGStatus);
        TSondernachweisWerte w;
        w.Tabelle = uniqueID + 9999;
        w.Name = s.Name;
        w.QpGesetzt = true;
        w.QpProzent = s.Prozent;
        w.EEKlasse = p.Optionen.KfW_EE;
        w.UMittelGesetzt = true;
        w.UMax = s.UMax;
        gemeinsam(w);
        liste.push_back(w);
    }
    return liste;
}

void WriteNwgSondernachweis(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    if (p.Modus != modeGEG && p.Modus != modeKfW) {
        MOut(S("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich."), moHint);
        return;
    }
    const TPCommonDaten& R = Record(p, variante);
    auto name = [&](const char* field) {
        return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S(field)).toString().trimmed() : QString();
    };

    a.InsertFormHeading(S("Sondernachweise"), variante);
    a.TAddB(S("Berechnungen gemäß ") + p.strLawVersion + S(" mit den Normen ") + p.strDINVersion + S("\r"));
    a.TAddX();
    a.TAdd(Programmversion(QCoreApplication::applicationVersion()));
    a.TAddX();

    const bool nachweis1 = !name("SonderBezeichnung").isEmpty();
    const bool nachweis2 = !name("SonderBezeichnung2").isEmpty();
    const bool beg = p.Modus == modeKfW && !nachweis1 && !nachweis2;
    if (!nachweis1 && !nachweis2 && !beg) {
        a.TAdd(S("Es werden keine Sondernachweise geführt.\r"));
        a.TAddX();
        return;
    }

    a.SetTabStops({14.0}, {tkLeft});
    if (R.Qp_pv > 0.001f) {
        a.TAddB(S("Bei der Berechnung wurde regenerativer Strom berücksichtigt:\r"));
        a.TAddF(S("Modulfläche PV\t%.1f m²\r"), {D(R.PV_GrossTotalArea)});
        a.TAddF(S("Peakleistung/Nennleistung der PV-Anlagen\t%.2n kW\r"), {D(double(R.PV_TotalNominalPower) / 1000.0)});
        if (R.bRegEnergyMonthly) {
            a.TAddF(S("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n kWh/a\r"), {D(R.Qbstrom)});
            // The primary-energy deduction back to final energy with the factor of grid electricity
            // (carrier 10 of the program's carrier table); "-" where the table has no factor.
            const double fp = Energietraeger()[10].fp_Netz;
            if (fp > 0)
                a.TAddF(S("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t%.0n kWh/a\r"),
                        {D(double(R.Qp_pv) / fp)});
            else
                a.TAdd(S("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t-\r"));
            a.TAddF(S("Deckungsanteil regenerativ erzeugter Strom am Bedarf:\t%.1n %%\r"), {D(double(R.AnteilPV) * 100.0)});
        }
        a.TAddF(S("Abzug Primärenergie durch regenerativ erzeugten Strom:\t%.0n kWh/a\r"), {D(R.Qp_pv)});
        a.TAddX();
    }

    auto einsparung = [&](double qe, double qp, double co) {
        a.TAddF(S("Endenergie Q|Df:\t%.0n kWh/a\r"), {D(qe)});
        a.TAddF(S("Primärenergie Q|Dp:\t%.0n kWh/a\r"), {D(qp)});
        a.TAddF(S("CO|D2-Äquivalent:\t%.0n kg/a\r"), {D(co)});
        a.TAddX();
    };
    if (!o.Aenderung) {
        const double f = Gesetzesfakten(o.GEGMode).EinsparFaktor;
        a.TAddB(S("Einsparungen gegenüber dem Referenzgebäude: (") + QString::number(qRound(f * 100.0)) + S("%-Werte)\r"));
        einsparung(f * R.Ref_Qe - R.Qe, f * R.Ref_Qp - R.Qp, f * R.RefEmCO - R.EmCO);
    } else if (variante < 1) {
        // The block's own variant decides: the master data have nothing to be compared with.
        MOut(S("Sondernachweis: für die Sanierung kann keine Einsparung angegeben werden, da der Bestand nicht "
               "berechnet wurde."),
             moHint);
    } else {
        const TPCommonDaten& M = Record(p, 0);
        a.TAddB(S("Einsparungen gegenüber den Stammdaten:\r"));
        einsparung(double(M.Qe) - R.Qe, double(M.Qp) - R.Qp, double(M.EmCO) - R.EmCO);
    }

    const std::vector<TSondernachweisWerte> nachweise = NwgSondernachweise(p, variante, uniqueID);
    if (!nachweise.empty()) {
        for (const TSondernachweisWerte& w : nachweise)
            a.TAddB(S("Sondernachweis: ") + w.Name + S("\r"));
        // The proofs' requirement tables are printed by the shared special-proof writer.
        MOut(TWohnBausteinWriter::NwgNotBuiltText(S("Sondernachweise")), moHint);
    } else {
        a.TAdd(S("Es liegen keine Ergebnisse für den Sondernachweis vor.\r"));
        a.TAddX();
    }
}
