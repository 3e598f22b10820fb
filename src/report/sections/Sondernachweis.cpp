/*
 * Builds and prints the special proofs of a variant, in which the building has to stay below
 * chosen limits for heat loss, primary energy or mean U-values. WriteSondernachweise is the entry:
 * it prints the head and the savings, then has a list of value records built for a residential or
 * a non-residential project. The records come from up to two proofs named in the project table or,
 * in KfW mode without names, from the efficiency level the building reaches. WriteSondernachweis
 * then prints one record; a local flag starts as fulfilled and is cleared by each limit that
 * fails.
 */
#include "report/sections/Sondernachweis.h"

#include "calc/GEGErgebnisse.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/os/MOut.h"
#include "platform/os/Version.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/nwg/GegProof.h"

#include <QStringList>

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// Modes 4, 5 and 6 share the stricter figures: a reference building reduced to 55 % instead of 75
// %, and a renewable share of 65 % instead of 55 %.
bool Gesetz2023(int gegMode) { return gegMode == 4 || gegMode == 5 || gegMode == 6; }

// Bold formatted text; the arguments (user names too) are written as they are.
void BoldF(TfrmAusgabe& a, const QString& fmt, const TFmtArgs& args)
{
    const bool was = a.Attr().bold;
    a.Attr().bold = true;
    a.TAddF(fmt, args);
    a.Attr().bold = was;
}

// The verdict of one limit c for the actual value ist; a limit of 0,0001 or less has none.
void Pruefe(TfrmAusgabe& a, double ist, double c, bool& erfuellt)
{
    if (c > 0.0001) {
        const double e = std::fabs((ist / c - 1.0) * 100.0);
        if (ist > c) {
            erfuellt = false;
            BoldF(a, S("-> nicht eingehalten (Überschreitung um %.1f%%)\r"), {D(e)});
        } else {
            BoldF(a, S("-> eingehalten (Unterschreitung um %.1f%%)\r"), {D(e)});
        }
    }
    a.TAddX();
}

// The mean U-values of one temperature class (normally heated: grenzen 0..3, low heated 4..7).
void MittlereU(TfrmAusgabe& a, int variante, qint64 uid, const TNwgUKlasse& k, const double* grenzen, bool niedrig,
               bool& erfuellt)
{
    if (!k.Vorhanden) {
        a.TAdd(niedrig ? S("Es sind für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen < 19°C "
                           "vorhanden.\r\r")
                       : S("Es sind für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen >= 19°C "
                           "vorhanden.\r\r"));
        return;
    }
    a.TAdd(niedrig ? S("Nachweis der mittleren U-Werte für niedrig beheizte Gebäudeteile\r(Solltemperatur < 19°C)")
                   : S("Nachweis der mittleren U-Werte für normal beheizte Gebäudeteile\r(Solltemperatur >= 19°C)\r"));
    a.CreateTable(QStringLiteral("Sonder%1_%2_%3").arg(niedrig ? 2 : 1).arg(variante).arg(uid), 3, 2, {5.0, 5.0, 5.0}, false);
    a.MoveToCell(0, 0);
    a.TAddB(S("Bauteilgruppe"));
    a.MoveToCell(1, 0);
    a.TAddB(S("vorh. mittl. U-Wert"));
    a.MoveToCell(2, 0);
    a.TAddB(S("zul. mittl. U-Wert"));
    static const char* const namen[4] = {"opake Außenbauteile:\n", "transparente Außenbauteile:\n", "Vorhangfassaden:\n",
                                         "Oberlichtsysteme:\n"};
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        // A limit of practically zero means that none is set: the group is neither printed nor
        // checked. If no group has a limit, the class counts as met.
        if (grenzen[i] <= 0.001)
            continue;
        a.MoveToCell(1, 1);
        a.TAddF(S("%.2f W/(m²K)\n"), {D(k.Gruppen[std::size_t(i)].U)});
        a.MoveToCell(2, 1);
        a.TAddF(S("%.2f W/(m²K)\n"), {D(grenzen[i])});
        a.MoveToCell(0, 1);
        a.TAdd(S(namen[i]));
        // The tolerance of 0.0001 lets a float that equals the limit pass: 0.28 stored as float is
        // a little above the double 0.28. In this negated form a U-value that is not a number
        // fails as well.
        if (ok && !(double(k.Gruppen[std::size_t(i)].U) < grenzen[i] + 0.0001))
            ok = false;
    }
    a.MoveToCell(0, 1);
    if (ok) {
        a.TAddB(S("-> eingehalten\n"));
    } else {
        a.TAddB(S("-> nicht eingehalten\n"));
        erfuellt = false;
    }
    a.GotoTableEnd(true);
}

}  // namespace

// Starts from the weakest level and lets each stricter one that applies overwrite it. The ratio
// alone is not enough, since status has to allow the level too: 0.52 gives level 55 with status 2
// but level 70 with status 1. Of the eight U limits, the first four are for normally heated parts
// and the last four for low heated ones. The Denkmal level has no U limits, so no group is checked
// for it.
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

namespace {

// The values every proof of the variant shares.
void Gemeinsam(TSondernachweisWerte& w, const TPCommonDaten& R)
{
    w.GEGErfuellt = R.NachweisGEG;
    w.Ht = double(R.Ht) / double(R.AHuelle);
    w.HtRef = double(R.RefHt) / double(R.AHuelle);
    w.zulHtNeubau = R.zulHtNeubau;
    w.qp = double(R.Qp) / double(R.An);
    w.zulQANeubau = R.zulQANeubau;
}

}  // namespace

// Returns zero, one or two records in the order of the project table. A proof exists when its name
// is not blank; its other fields are not read otherwise. Results with practically no area give an
// empty list, which also protects the divisions in Gemeinsam.
std::vector<TSondernachweisWerte> BenannteSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    auto b = [&t](const QString& f) { return Projektfeld(t, f).toBool(); };
    auto d = [&t](const QString& f) { return Projektfeld(t, f).toDouble(); };
    for (int n = 1; n <= 2; ++n) {
        const QString name = Projektfeld(t, n == 1 ? S("SonderBezeichnung") : S("SonderBezeichnung2")).toString().trimmed();
        if (name.isEmpty())
            continue;
        // The fields of the second proof carry the same names with a 2 appended.
        const QString x = n == 1 ? QString() : S("2");
        TSondernachweisWerte w;
        // The id becomes part of the names of the tables a proof creates. The offset keeps those
        // of the second proof apart from those of the first.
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
        // Both fields have to be set for the renewable energy class to be proven.
        w.EEKlasse = b(S("SonderKfW") + x) && b(S("SonderEE") + x);
        w.UMittelGesetzt = b(S("SonderUmean") + x);
        // The U limits follow another naming pattern, proof number and then position: SonderU11 to
        // SonderU18 for the first proof, SonderU21 to SonderU28 for the second.
        for (int i = 0; i < 8; ++i)
            w.UMax[std::size_t(i)] = d(QStringLiteral("SonderU%1%2").arg(n).arg(i + 1));
        Gemeinsam(w, R);
        liste.push_back(w);
    }
    return liste;
}

// Named proofs take precedence. If both names are blank in KfW mode, one proof is derived from the
// level reached, with its percentage and U limits as the requirements.
std::vector<TSondernachweisWerte> NwgSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste = BenannteSondernachweise(p, variante, uniqueID);
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    const QString name1 = Projektfeld(t, S("SonderBezeichnung")).toString().trimmed();
    const QString name2 = Projektfeld(t, S("SonderBezeichnung2")).toString().trimmed();
    if (p.Modus == modeKfW && name1.isEmpty() && name2.isEmpty()) {
        // Without a permitted primary energy value the ratio becomes 1e9, which reaches no level
        // and ends at Denkmal. With 104 against a permitted 200 it is 0.52, enough for level 55 if
        // the status allows it.
        const TBEGStufe s = BEGStufe(R.zulQp > 0 ? double(R.Qp) / double(R.zulQp) : 1e9, R.KfWNWGStatus);
        TSondernachweisWerte w;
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

// Both ratios have to meet a level, q for primary energy and h for heat loss. With q 0.52 and h
// 0.68 the result is 55; with h 0.80 it drops to 70. If h is above 1.0001, even a very low q ends
// at Denkmal, which has no heat loss percentage and KlasseGefunden false.
TEffizienzhaus Effizienzhausklasse(double q, double h)
{
    TEffizienzhaus e{S("Effizienzhaus Denkmal"), 0, 160, false};
    // Each later level replaces the earlier one; the limits carry 0,0001 of tolerance.
    const struct {
        const char* name;
        double q, h;
        int ht, qp;
    } stufen[] = {
        {"Effizienzhaus 85", 0.8501, 1.0001, 100, 85},
        {"Effizienzhaus 70", 0.7001, 0.8501, 85, 70},
        {"Effizienzhaus 55", 0.5501, 0.7001, 70, 55},
        {"Effizienzhaus 40", 0.4001, 0.5501, 55, 40},
    };
    // The order from weak to strict matters, since the last level that fits wins.
    for (const auto& s : stufen) {
        if (q <= s.q && h <= s.h)
            e = {S(s.name), s.ht, s.qp, true};
    }
    return e;
}

// The share of heating and cooling demand, as a fraction, that renewable energy has to cover for
// the class.
double EEKlasseSchwelle(int gegMode) { return Gesetz2023(gegMode) ? 0.65 : 0.55; }

// Prints one proof in a fixed order: regular proof, heat loss, primary energy, mean U-values,
// verdict, and then the renewable energy class if asked for. u is needed for the mean U-values of
// a non-residential project and may be null otherwise. The class has its own verdict, which does
// not change the one printed before it.
void WriteSondernachweis(TfrmAusgabe& a, int variante, const TSondernachweisWerte& w, const TNwgMittlereU* u)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    const qint64 uid = w.Tabelle;
    bool erfuellt = true;

    // The name is the user's: an argument, never part of the format.
    a.TFastAddF(11, afsBold, S("Sondernachweis: %s\r"), {w.Name});
    a.TAddX();
    a.SetTabStops({14.0}, {tkLeft});

    if (!w.OhneGEG) {
        a.TAdd(S("Der reguläre GEG-Nachweis muss als Voraussetzung für Sondernachweise erfüllt sein.\r"));
        if (w.GEGErfuellt) {
            a.TAddB(S("-> eingehalten\r"));
        } else {
            a.TAddB(S("-> nicht eingehalten\r"));
            erfuellt = false;
        }
        a.TAddX();
    }

    if (w.HtGesetzt) {
        // The absolute limit and the percentage limit are independent; if both are set, both are
        // printed and both have to hold.
        if (w.HtMax > 0.01) {
            a.TAddF(S("Höchstwert des spezifischen Transmissionswärmeverlustes H|DT':\t%.3n W/(m²K)\r"), {D(w.HtMax)});
            a.TAddF(S("vorhandener Wert des spezifischen Transmissionswärmeverlustes H|DT':\t%.3n W/(m²K)\r"), {D(w.Ht)});
            Pruefe(a, w.Ht, w.HtMax, erfuellt);
        }
        // The percentage refers to the reference building when the record asks for it or the
        // project is non-residential, and otherwise to the permitted value for a new building. 55
        // % of a reference value of 0.400 gives a limit of 0.220 W/(m²K).
        if ((w.HtReferenz || p.PrjMode == prjNWG) && w.HtProzent > 0.01) {
            const double l = w.HtProzent * w.HtRef / 100.0;
            a.TAddF(S("spezifischer Transmissionswärmeverlust Referenzgebäude H|DT' (100%%-Wert):\t%.3n W/(m²K)\r"), {D(w.HtRef)});
            a.TAddF(S("max. Prozentwert des spezifischen Transmissionswärmeverlustes H|DT' des Referenzgebäudes:\t%.0f %%\r"),
                    {D(w.HtProzent)});
            a.TAddF(S("Höchstwert des spezifischen Transmissionswärmeverlustes H|DT': %.2f * %.3f =\t%.3n W/(m²K)\r"),
                    {D(w.HtProzent / 100.0), D(w.HtRef), D(l)});
            a.TAddF(S("vorhandener Wert des spezifischen Transmissionswärmeverlustes H|DT':\t%.3n W/(m²K)\r"), {D(w.Ht)});
            Pruefe(a, w.Ht, l, erfuellt);
        } else if (w.HtProzent > 0.01) {
            const double l = w.HtProzent * w.zulHtNeubau / 100.0;
            a.TAddF(S("max. Prozentwert des zul. spezifischen Transmissionswärmeverlustes zul. H|DT' gemäß %s:\t%.0f %%\r"),
                    {p.strLawVersion, D(w.HtProzent)});
            a.TAddF(S("zulässiger spezifischer Transmissionswärmeverlust (Neubau) zul. H|DT' gemäß %s:\t%.3f W/(m²K)\r"),
                    {p.strLawVersion, D(w.zulHtNeubau)});
            a.TAddF(S("Höchstwert des spezifischen Transmissionswärmeverlustes H|DT': %.2f * %.3f =\t%.3f W/(m²K)\r"),
                    {D(w.HtProzent / 100.0), D(w.zulHtNeubau), D(l)});
            a.TAddF(S("vorhandener Wert des spezifischen Transmissionswärmeverlustes H|DT':\t%.3f W/(m²K)\r"), {D(w.Ht)});
            Pruefe(a, w.Ht, l, erfuellt);
        }
    }

    if (w.QpGesetzt) {
        if (w.QpMax > 0.01) {
            a.TAddF(S("Höchstwert (absolut) des Primärenergiebedarfes Q|DP:\t%.1f kWh/(m²a)\r"), {D(w.QpMax)});
            a.TAddF(S("vorhandener Wert (absolut) des Primärenergiebedarfes Q|DP:\t%.1f kWh/(m²a)\r"), {D(w.qp)});
            Pruefe(a, w.qp, w.QpMax, erfuellt);
        }
        if (w.QpProzent > 0.01) {
            // The base is the permitted demand of a new building per m²: 55 % of 60.0 gives a
            // limit of 33.0 kWh/(m²a).
            const double l = w.QpProzent * w.zulQANeubau / 100.0;
            a.TAddF(S("max. Prozentwert des zul. Primärenergiebedarfes zul. Q|DP gemäß %s:\t%.0f %%\r"),
                    {p.strLawVersion, D(w.QpProzent)});
            a.TAddF(S("zulässiger Primärenergiebedarf (Neubau) zul. Q|DP gemäß %s:\t%.1f kWh/(m²a)\r"),
                    {p.strLawVersion, D(w.zulQANeubau)});
            a.TAdd(S("(gemäß Merkblatt KfW ohne Berücksichtigung der ab 01.01.2016 gültigen Verschärfung)\r"));
            a.TAddF(S("Höchstwert des Primärenergiebedarfes Q|DP: %.2f * %.1f =\t%.1n kWh/(m²a)\r"),
                    {D(w.QpProzent / 100.0), D(w.zulQANeubau), D(l)});
            a.TAddF(S("vorhandener Wert des Primärenergiebedarfes Q|DP:\t%.1n kWh/(m²a)\r"), {D(w.qp)});
            Pruefe(a, w.qp, l, erfuellt);
        }
    }

    if (w.UMittelGesetzt && p.PrjMode == prjNWG) {
        const TNwgMittlereU none;
        // Without u an empty record takes its place, so neither call dereferences a null pointer.
        const TNwgMittlereU& m = u ? *u : none;
        MittlereU(a, variante, uid, m.Normal, w.UMax.data(), false, erfuellt);
        // The limits of the low heated parts are the second half of UMax, hence the offset of 4.
        MittlereU(a, variante, uid, m.Niedrig, w.UMax.data() + 4, true, erfuellt);
    }

    if (erfuellt) {
        BoldF(a, S("Der Sondernachweis %s ist eingehalten.\r"), {w.Name});
        a.TAddX();
        a.SetTabStops({14.0}, {tkLeft});
        // The reference building is reduced before the actual value is subtracted: with 0.55, a
        // reference of 20000 and an actual 8000 kWh/a the saving is 11000 - 8000 = 3000. A
        // negative figure means the building needs more than the reduced reference.
        const double f = Gesetz2023(o.GEGMode) ? 0.55 : 0.75;
        a.TAddF(S("Einsparung Endenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r"), {D(f * R.Ref_Qe - R.Qe)});
        a.TAddF(S("Einsparung Primärenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r"), {D(f * R.Ref_Qp - R.Qp)});
        a.TAddF(S("Einsparung CO|D2-Emission gegenüber Referenzgebäude:\t%.0n kg/a\r"), {D(f * R.RefEmCO - R.EmCO)});
        a.TAddF(S("(Ergebnisse des Referenzgebäudes mit Faktor %.2f abgemindert)\r"), {D(f)});
        // Variant 0 holds the master data, so it is not compared with itself.
        if (variante > 0) {
            const TPCommonDaten& M = Ergebnisdaten(p, 0);
            a.TAddF(S("Einsparung Endenergie gegenüber Stammdaten:\t%.0n kWh/a\r"), {D(double(M.Qe) - R.Qe)});
            a.TAddF(S("Einsparung Primärenergie gegenüber Stammdaten:\t%.0n kWh/a\r"), {D(double(M.Qp) - R.Qp)});
            a.TAddF(S("Einsparung CO|D2-Emission gegenüber Stammdaten:\t%.0n kg/a\r"), {D(double(M.EmCO) - R.EmCO)});
        }
    } else {
        BoldF(a, S("Der Sondernachweis %s ist nicht eingehalten.\r"), {w.Name});
    }
    a.TAddX();
    a.TAddX();

    if (!w.EEKlasse)
        return;
    a.TAddB(S("Nachweis EE-Klasse\r\r"));
    a.TAddF(S("Wärme- und Kälteenergiebedarf des Gebäudes:\t%.0n\tkWh/a\r"), {D(R.Qoutg_EEG)});
    const bool sonderOhneGEG = p.PTabellen && Projektfeld(p.PTabellen->ProjektTabelle, S("SonderNoEnEV")).toBool();
    // The level is recognised by the exact text of its name, the same one Effizienzhausklasse
    // assigns. Renaming it there without changing it here would skip this condition. When the
    // condition fails, the form ends before the coverage table.
    if (w.Name == S("Effizienzhaus 40") && Gesetz2023(o.GEGMode) && !R.EEDaten[4].Used_EE && !R.bHasAbluft_WP
        && !sonderOhneGEG) {
        a.TAdd(S("\rFür ein Effizienzhaus EH 40 mit EE-Klasse muss eine Lüftungsanlage mit Wärmerückgewinnung oder eine "
                 "Abluft-WP eingesetzt werden. Der Nachweis ist daher nicht eingehalten.\r\r"));
        return;
    }
    if (R.Q_WRG > 0.01f)
        a.TAddF(S("(Ein Anteil aus Wärmerückgewinnung von %.0n kWh/a ist hier enthalten.)"), {D(R.Q_WRG)});
    a.TAddX();

    a.CreateTable(QStringLiteral("Sonder3_%1_%2").arg(variante).arg(uid), 4, 2, {7.0, 3.0, 3.0, 2.0}, false);
    a.MoveToCell(0, 0);
    a.TAddB(S("Art der erneuerbaren Energie"));
    a.MoveToCell(1, 0);
    a.SetCellAlignment(paralCenter);
    a.TAddB(S("Deckung\n\n"));
    a.TAdd(S("[kWh/a]\n"));
    a.MoveToCell(2, 0);
    a.SetCellAlignment(paralCenter);
    a.TAddB(S("Deckungs-\nanteil\n"));
    a.TAdd(S("[%]\n"));
    int r = 1;
    double summe = 0, anteil = 0;
    // A row goes in before each written row, so the table ends with one empty row.
    auto zeile = [&](const QString& name, double deckung, double share) {
        a.InsertRow(r + 1);
        a.MoveToCell(0, r);
        a.TAdd2(name);
        a.MoveToCell(1, r);
        a.SetCellAlignment(paralCenter);
        a.TAddF(S("%.0n"), {D(deckung)});
        a.MoveToCell(2, r);
        a.SetCellAlignment(paralCenter);
        // Shares are fractions and are scaled for printing: 0.42 becomes 42.0.
        a.TAddF(S("%.1f"), {D(share * 100.0)});
    };
    for (const TEEDaten& e : R.EEDaten) {
        // Sources not in use are left out of the table and of both sums.
        if (!e.Used_EE)
            continue;
        zeile(e.Name_EE, e.Deckung_EE, e.DeckungAnteil_EE);
        summe += double(e.Deckung_EE);
        anteil += double(e.DeckungAnteil_EE);
        ++r;
    }
    zeile(S("Summe"), summe, anteil);
    const double t = EEKlasseSchwelle(o.GEGMode);
    a.MoveToCell(3, r);
    QString nicht;
    // The tolerance absorbs rounding from adding float shares, so a total of 0.649999 still meets
    // 0.65.
    if (anteil < t - 0.00001) {
        a.TAddF(S("< %.1f%%"), {D(t * 100.0)});
        nicht = S("nicht ");
    } else {
        a.TAddF(S(">= %.1f%%"), {D(t * 100.0)});
    }
    a.GotoTableEnd(true);
    a.TAddB(S("Der Nachweis EE-Klasse ist ") + nicht + S("eingehalten.\r"));
    a.TAddX();
    a.TAddX();
}

// Named proofs are returned as entered, apart from the mean U-values. In KfW mode without names a
// single proof is built from the level the building reaches, and the renewable energy class is
// proven with it.
std::vector<TSondernachweisWerte> WohnSondernachweise(const TProjektDokument& p, int variante, qint64 uniqueID)
{
    std::vector<TSondernachweisWerte> liste = BenannteSondernachweise(p, variante, uniqueID);
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    if (!p.PTabellen || R.An <= 0.00001f || R.AHuelle <= 0.00001f)
        return liste;
    for (TSondernachweisWerte& w : liste)
        w.UMittelGesetzt = false;  // a residential project has no mean U-value proof
    TMemTable& t = p.PTabellen->ProjektTabelle;
    const bool benannt = !Projektfeld(t, S("SonderBezeichnung")).toString().trimmed().isEmpty()
                         || !Projektfeld(t, S("SonderBezeichnung2")).toString().trimmed().isEmpty();
    if (p.Modus != modeKfW || benannt)
        return liste;
    // A reference value of zero gives a ratio of 1e9, so the building fits no level and is listed
    // as Denkmal.
    const double q = R.Ref_Qp > 0 ? double(R.Qp) / double(R.Ref_Qp) : 1e9;
    const double h = R.RefHt > 0 ? double(R.Ht) / double(R.RefHt) : 1e9;
    const TEffizienzhaus e = Effizienzhausklasse(q, h);
    TSondernachweisWerte w;
    w.Tabelle = uniqueID + 9999;
    w.Name = e.Name;
    // Denkmal is the level with a heat loss percentage of 0. It drops the regular proof as a
    // condition and, as KlasseGefunden is false, the heat loss check too; the primary energy limit
    // of 160 % remains.
    w.OhneGEG = e.HtProzent == 0;
    w.HtGesetzt = e.KlasseGefunden;
    w.QpGesetzt = true;
    // Makes the heat loss limit a percentage of the reference building, the same base from which h
    // was formed.
    w.HtReferenz = true;
    w.HtProzent = e.HtProzent;
    w.QpProzent = e.QpProzent;
    w.EEKlasse = true;
    Gemeinsam(w, R);
    liste.push_back(w);
    return liste;
}

namespace {

// The renewable electricity and the savings before the proofs.
void Vorspann(TfrmAusgabe& a, int variante)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    a.SetTabStops({14.0}, {tkLeft});
    // The electricity block depends on the credited primary energy and not on the installed power,
    // so a system without credit is not mentioned.
    if (R.Qp_pv > 0.001f) {
        a.TAddB(S("Bei der Berechnung wurde regenerativer Strom berücksichtigt:\r"));
        a.TAddF(S("Modulfläche PV\t%.1f m²\r"), {D(R.PV_GrossTotalArea)});
        a.TAddF(S("Peakleistung/Nennleistung der PV-Anlagen\t%.2n kW\r"), {D(double(R.PV_TotalNominalPower) / 1000.0)});
        if (R.bRegEnergyMonthly) {
            a.TAddF(S("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n kWh/a\r"), {D(R.Qbstrom)});
            a.TAddF(S("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t%.0n kWh/a\r"),
                    {D(double(R.Qp_pv) / GEGPrimaerfaktorStrom)});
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
        const double f = Gesetz2023(o.GEGMode) ? 0.55 : 0.75;
        // 0.55 * 100 is not exactly 55 in floating point; rounding to an integer keeps the heading
        // clean.
        a.TAddB(S("Einsparungen gegenüber dem Referenzgebäude: (") + QString::number(qRound(f * 100.0)) + S("%-Werte)\r"));
        einsparung(f * R.Ref_Qe - R.Qe, f * R.Ref_Qp - R.Qp, f * R.RefEmCO - R.EmCO);
    } else if (variante < 1) {
        // The block's own variant decides, not the window's active one: the master data have
        // nothing to be compared with.
        MOut(S("Sondernachweis: für die Sanierung kann keine Einsparung angegeben werden, da der Bestand nicht "
               "berechnet wurde."),
             moHint);
    } else {
        const TPCommonDaten& M = Ergebnisdaten(p, 0);
        a.TAddB(S("Einsparungen gegenüber den Stammdaten:\r"));
        einsparung(double(M.Qe) - R.Qe, double(M.Qp) - R.Qp, double(M.EmCO) - R.EmCO);
    }
}

}  // namespace

// art selects the head text and the way the list is built, while WriteSondernachweis looks at the
// project's own PrjMode. Both have to agree for the mean U-values to be printed.
void WriteSondernachweise(TfrmAusgabe& a, int variante, qint64 uniqueID, TPrjMode art)
{
    const TProjektDokument& p = a.Projekt;
    const bool nwg = art == prjNWG;
    // Checked before the heading, so an unsuitable mode leaves a hint and no empty form in the
    // report.
    if (p.Modus != modeGEG && p.Modus != modeKfW) {
        MOut(S("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich."), moHint);
        return;
    }
    a.InsertFormHeading(S("Sondernachweise"), variante);
    if (nwg) {
        a.TAddB(S("Berechnungen gemäß ") + p.strLawVersion + S(" mit den Normen ") + p.strDINVersion + S("\r"));
    } else if (p.Modus == modeKfW) {
        a.TAddB(S("Berechnungen gemäß ") + p.strLawVersion
                + S(" und technischen Regeln des BEG und der KfW zur Berechnung eines BEG-Effizienzhauses mit der Norm ")
                + p.strDINVersion + S(".\r"));
        a.TAddB(S("Das Referenzgebäude weicht von der Berechnung nach ") + p.strLawVersion
                + S(" ab und kann nicht für einen Energieausweis herangezogen werden.\r"));
    } else {
        a.TAddB(S("Berechnungen gemäß ") + p.strLawVersion + S(" mit ") + p.strDINVersion + S("\r"));
    }
    a.TAddX();
    a.TAdd(Programmzeile(ProgramVersion(), true));
    a.TAddX();

    auto name = [&](const char* field) {
        return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S(field)).toString().trimmed() : QString();
    };
    const bool nachweis1 = !name("SonderBezeichnung").isEmpty();
    const bool nachweis2 = !name("SonderBezeichnung2").isEmpty();
    // In KfW mode blank names do not mean that there is nothing to prove: the level reached takes
    // the place of a named proof.
    const bool stufe = p.Modus == modeKfW && !nachweis1 && !nachweis2;
    if (!nachweis1 && !nachweis2 && !stufe) {
        a.TAdd(S("Es werden keine Sondernachweise geführt.\r"));
        a.TAddX();
        return;
    }
    Vorspann(a, variante);
    const std::vector<TSondernachweisWerte> nachweise =
        nwg ? NwgSondernachweise(p, variante, uniqueID) : WohnSondernachweise(p, variante, uniqueID);
    // The list is empty when the variant has no usable areas, that is, when it has no results. The
    // head and the savings are already printed by then, and this sentence closes the form.
    if (nachweise.empty()) {
        a.TAdd(S("Es liegen keine Ergebnisse für den Sondernachweis vor.\r"));
        a.TAddX();
        return;
    }
    // A non-residential proof may limit the mean U-values of the envelope.
    if (nwg) {
        // Determined once, since the actual U-values belong to the variant; the proofs differ in
        // their limits.
        const TNwgMittlereU u = NwgMittlereU(a, variante);
        for (const TSondernachweisWerte& w : nachweise)
            WriteSondernachweis(a, variante, w, &u);
    } else {
        for (const TSondernachweisWerte& w : nachweise)
            WriteSondernachweis(a, variante, w);
    }
}
