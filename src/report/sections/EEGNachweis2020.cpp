/*
 * Writes the proof that a building uses renewable energy, as demand table, one block for each
 * option used, and a closing verdict. The figures come from the result record the calculation has
 * filled, the chosen sub-variants from the project fields. Only the savings option is worked out
 * here, by EinsparungNachweis, which for non-residential buildings needs the mean U-values from
 * MittlereUWerte. Texts are assembled from format pieces, so the argument lists must follow the
 * order of the conversions in the joined sentence.
 */
#include "report/sections/EEGNachweis2020.h"

#include "calc/Pipeline.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// The initial values apply when the project has no tables: one dwelling, sub-variant 0 for every
// option, no shares.
struct TFelder {
    bool NoEEG = false, Oeffentlich = false;
    int AnzWE = 1, EEI1 = 0, EEI2 = 0, EEI5 = 0, EEI8 = 0, EEI9 = 0;
    double NFW = 0, aBiogas = 0;
};

TFelder Felder(const TProjektDokument& p, int variante)
{
    TFelder f;
    if (!p.PTabellen)
        return f;
    TMemTable& t = p.PTabellen->ProjektTabelle;
    // Only a null field takes the default; a stored 0 stays 0. This matters for AnzWE, whose
    // default is 1.
    auto i = [&t](const char* n, int d) {
        const QVariant v = Projektfeld(t, QString::fromLatin1(n));
        return v.isNull() ? d : v.toInt();
    };
    f.NoEEG = Projektfeld(t, S("NoEEG")).toBool();
    f.Oeffentlich = Projektfeld(t, S("PublicBuilding")).toBool();
    f.AnzWE = i("AnzWE", 1);
    f.EEI1 = i("EEI1", 0);
    f.EEI2 = i("EEI2", 0);
    f.EEI5 = i("EEI5", 0);
    f.EEI8 = i("EEI8", 0);
    f.EEI9 = i("EEI9", 0);
    f.NFW = Projektfeld(t, S("NFWFulfillmentRatio")).toDouble();
    // The one value that depends on the variant, found in the variant table by its Nr.
    f.aBiogas = Projektfeld(p.PTabellen->VariantenTabelle, S("aBiogas"), S("Nr"), variante).toDouble();
    return f;
}

QString Tabellenname(const char* table, qint64 uniqueID)
{
    return QString::fromLatin1(table) + QLatin1Char('_') + QString::number(uniqueID);
}

// A fragment whose placeholder table takes the text of one cell; no cell: the fragment alone.
void Fragment(TfrmAusgabe& a, const char* fragment, const char* table, qint64 uniqueID)
{
    // The fragment has to be inserted before its table can be entered. The second argument of
    // MoveToTable carries the uniqueID, as in EE1_17 for ID 17.
    a.InsertFragment(QString::fromLatin1(fragment));
    a.MoveToTable(QString::fromLatin1(table), Tabellenname(table, uniqueID));
}

// "Die vorhandene <source> erfüllt damit aufgrund GEG § <n> ..." by the option's own degree.
void Urteil(TfrmAusgabe& a, const QString& quelle, const char* paragraph, float erfuellung)
{
    const QString satz = S("\nDie vorhandene ") + quelle + S(" erfüllt damit aufgrund GEG § ") + S(paragraph) +
                         S(" die Anforderung nach GEG § 10 Absatz 2 Nr. 3");
    // At 1 or more the sentence simply ends, below that the degree is added: 0.6 prints "zu
    // 60.0%". The sentence is itself the format in that case, so quelle must not contain a percent
    // sign.
    if (erfuellung >= 1.0f)
        a.TAdd(satz + S("."));
    else
        a.TAddF(satz + S(" zu %.1f%%."), {D(double(erfuellung) * 100.0)});
}

// Contributes one conversion, the share in percent, which has to be the last argument of the
// joined sentence.
QString Anteilsatz(const QString& quelle)
{
    return S(" Der Anteil Wärmeenergie des Gebäudes, welcher durch die ") + quelle + S(" gedeckt wird, beträgt damit %.1f%%.\n");
}

// The order is fixed by the index g * 4 + i that MittlereUWerte uses: first the four categories of
// the normally heated zones, then those of the low-heated ones.
const char* const Gruppennamen[8] = {
    "\"opake Bauteile\" in normal beheizten Bereichen",        "\"transparente Bauteile\" in normal beheizten Bereichen",
    "\"Vorhangfassaden\" in normal beheizten Bereichen",       "\"Oberlichter\" in normal beheizten Bereichen",
    "\"opake Bauteile\" in niedrig beheizten Bereichen",       "\"transparente Bauteile\" in niedrig beheizten Bereichen",
    "\"Vorhangfassaden\" in niedrig beheizten Bereichen",      "\"Oberlichter\" in niedrig beheizten Bereichen",
};

// The annual quantities of the energy balance table, from the record the calculation filled.
QList<double> Bilanz(const TPCommonDaten& r, bool nwg)
{
    // The list order is the row order of the table fragment: seven values for non-residential
    // buildings, five for dwellings. Cooling comes before the solar share in the first list and
    // after it in the second.
    const double solar = double(r.Qsolh) + double(r.Qsolw);
    if (nwg)
        return {r.Qh_p_g, r.Qtw_p_g, r.Qc, r.Q_WRG, solar, r.RLT_Procs.outg, r.Qoutg_EEG};
    return {r.Qh_p_g, r.Qtw_p_g, solar, r.Qc, r.Qoutg_EEG};
}

}  // namespace

bool EEGesamtErfuellt(float erfuellung)
{
    // Single precision as the record holds it: 0,99999 passes, 0,99998 does not.
    return !(erfuellung + 0.00001f < 1.0f);
}

// Works out by what percentage the building stays below its requirement. Dwellings are measured by
// the transmission loss per envelope area, other buildings by their weakest component group, and
// public ones must also stay below the reference building.
TEinsparungNachweis EinsparungNachweis(const TPCommonDaten& r, bool nichtwohngebaeude, bool oeffentlich,
                                       bool aenderung, const TMittlereUWerte& gruppen)
{
    TEinsparungNachweis e;
    if (!nichtwohngebaeude) {
        // Example: an Ht of 200 over an AHuelle of 500 gives 0.4, which against a permitted 0.5 is
        // 20 % below. Without an area or a permitted value the division is left out.
        if (r.AHuelle > 0 && r.zulHt > 0)
            e.Unterschreitung = (1.0 - double(r.Ht / r.AHuelle) / double(r.zulHt)) * 100.0;
    } else {
        // Searches for the smallest margin, starting at 1.0, which doubles as the mark for "no
        // group found". With 0.21 of a permitted 0.28 (25 %) and 1.2 of 1.5 (20 %) the second
        // group decides.
        double u = 1.0;
        for (std::size_t i = 0; i < gruppen.size(); ++i) {
            const TMittlereUGruppe& g = gruppen[i];
            // Groups that are absent or have no permitted value are skipped, which also prevents a
            // division by zero.
            if (!(g.Flaeche > 0) || !(g.zulU > 0))
                continue;
            const double x = 1.0 - double(g.U) / double(g.zulU);
            if (x < u) {
                u = x;
                e.Gruppe = S(Gruppennamen[i]);
            }
        }
        u *= 100.0;
        // Still at 100 means that no group has lowered the start value, so no saving is claimed
        // and no group named.
        if (u < 100.0)
            e.Unterschreitung = u;
        else
            e.Gruppe.clear();
        e.Oeffentlich = oeffentlich;
        if (oeffentlich) {
            // A change to an existing building is measured against 1.4 times the reference. With a
            // RefHt of 100 the limit is 140, so an Ht of 112 lies 20 % below and just meets the 20
            // % asked for; a new building needs 30 %.
            const double ref = aenderung ? 1.4 * double(r.RefHt) : double(r.RefHt);
            // Without a reference value the margin is 0, so a public building fails the test
            // below.
            e.P = ref > 0 ? (1.0 - double(r.Ht) / ref) * 100.0 : 0.0;
            e.R = aenderung ? 20 : 30;
        }
    }
    // At least 15 % below the requirement: GEG 2020 § 45 (BGBl. I 2020, 1728).
    e.Erfuellt = e.Unterschreitung >= 15.0 && e.R <= e.P + 0.001;
    // The lower of the two degrees counts. For a public new building 12 % of the required 15 %
    // gives 80, and 15 % of the required 30 % gives 50, so the degree is 50.
    if (!e.Erfuellt)
        e.Grad = std::min(e.Unterschreitung / 15.0 * 100.0, e.P * 100.0 / e.R);
    return e;
}

// Collects the mean U-values of the calculated building in the order of Gruppennamen. Without a
// calculated building all entries stay zero, and EinsparungNachweis then skips every group.
TMittlereUWerte MittlereUWerte(TfrmAusgabe& a, int variante)
{
    TMittlereUWerte w{};
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const auto b = calc ? calc->KernelBuilding(variante, false) : nullptr;
    if (!b)
        return w;
    const k18599::LawResults& law = b->Results().Law;
    const k18599::MeanUGroup* gruppen[2] = {&law.MeanUGroupA, &law.MeanUGroupB};
    for (int g = 0; g < 2; ++g) {
        const k18599::MeanUCategory* k[4] = {&gruppen[g]->Opaque, &gruppen[g]->Transparent, &gruppen[g]->CurtainWalls,
                                             &gruppen[g]->Rooflights};
        // Example for the index: the curtain walls of the second group are g = 1 and i = 2, thus
        // entry 6.
        for (int i = 0; i < 4; ++i) {
            // The kernel keeps no area per category: a category with elements and a permitted
            // value stands for a present one.
            TMittlereUGruppe& x = w[std::size_t(g * 4 + i)];
            x.U = k[i]->MeanU;
            x.zulU = k[i]->MeanUAllowed;
            x.Flaeche = gruppen[g]->ElementCount > 0 && k[i]->MeanUAllowed > 0 && k[i]->MeanU > 0 ? 1.0f : 0.0f;
        }
    }
    return w;
}

void WriteRenewableEnergyProof(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    // Only non-residential buildings are judged by mean U-values; a dwelling passes zeros, which
    // its branch does not read.
    WriteRenewableEnergyProof(a, variante, uniqueID, a.Projekt.PrjMode == prjNWG ? MittlereUWerte(a, variante) : TMittlereUWerte{});
}

void WriteRenewableEnergyProof(TfrmAusgabe& a, int variante, qint64 uniqueID, const TMittlereUWerte& gruppen)
{
    const TProjektDokument& p = a.Projekt;
    const TPCommonDaten& r = Ergebnisdaten(p, variante);
    const TFelder f = Felder(p, variante);
    const bool nwg = p.PrjMode == prjNWG;

    // Decided before the first table is inserted, so that only this one sentence appears.
    if (f.NoEEG) {
        a.TAdd(S("Der Nachweis der Nutzung erneuerbarer Energie nach ") + p.strLawVersion +
               S(" wird für das Gebäude nicht geführt.\r"));
        return;
    }
    // Opens most of the option sentences and holds one conversion, so the demand q has to lead
    // their argument lists.
    const QString bedarf = S("Der Wärmeenergiebedarf Heizung, Kühlung und Warmwasser des Gebäudes beträgt %.0n kWh/a.");
    const double q = r.Qoutg_EEG;
    // Options are numbered from 1 as in the fragments, while the array starts at 0: option 7 is
    // entry 6.
    auto eintrag = [&r](int option) -> const TEEDaten& { return r.EEDaten[std::size_t(option - 1)]; };
    auto anteil = [&](int option) { return double(eintrag(option).DeckungAnteil) * 100.0; };
    auto deckung = [&](int option) { return double(eintrag(option).Deckung); };

    Fragment(a, "eewg2", "EEWG2", uniqueID);
    a.GotoTableEnd(false);
    // The two building kinds have different tables, matching the two lists of Bilanz.
    Fragment(a, nwg ? "ee0b" : "ee0c", "EE0", uniqueID);
    const QList<double> bilanz = Bilanz(r, nwg);
    for (int i = 0; i < bilanz.size(); ++i) {
        // Row 0 is passed over, so the first quantity goes into row 1.
        a.MoveToCell(2, i + 1);
        a.TAddF(S("%.0n kWh/a"), {D(bilanz[i])});
    }
    a.GotoTableEnd(false);

    a.TAddX();
    a.TFastAddF(9, afsBold, S("Deckung durch erneuerbare Energie nach GEG\r"), {});

    // A block of the usual shape: demand sentence, covered energy, share, verdict.
    auto block = [&](const char* fragment, const char* table, int row, int option, const QString& deckt,
                     const QString& quelle, const char* paragraph) {
        // The sentence has three conversions, for demand, covered energy and share. The deckt text
        // therefore has to bring exactly one.
        Fragment(a, fragment, table, uniqueID);
        a.MoveToCell(0, row);
        a.TAddF(bedarf + deckt + Anteilsatz(quelle), {D(q), D(deckung(option)), D(anteil(option))});
        Urteil(a, quelle, paragraph, eintrag(option).Erfuellung);
        a.GotoTableEnd(false);
    };

    if (eintrag(1).Used) {
        Fragment(a, "ee1_2", "EE1", uniqueID);
        a.MoveToCell(0, 3);
        // Dwellings with sub-variant 0 are shown by collector area per useful area, everything
        // else by the energy covered.
        if (!nwg && f.EEI1 == 0) {
            // The minimum aperture area per m² of useful area by the number of dwellings: GEG 2020 § 35
            // Abs. 2 (BGBl. I 2020, 1728).
            const double faktor = f.AnzWE > 2 ? 0.03 : 0.04;
            // Two dwellings and 200 m² need 0.04 * 200 = 8.0 m², three dwellings 0.03 * 200 = 6.0
            // m². The figures only explain the rule; the verdict below uses the degree from the
            // result record.
            a.TAddF(S("Das Wohngebäude mit %d Wohneinheit") + (f.AnzWE >= 2 ? S("en") : QString()) +
                        S(" hat eine Gebäudenutzfläche von %.1n m². Die Aperturfläche beträgt %.1n m². Notwendig sind "
                          "mindestens %.2f m² je Quadratmeter Gebäudenutzfläche und damit mindestens %.1n m².\n"),
                    {FmtArg(f.AnzWE), D(r.An), D(r.Kollektorflaeche_Solaranlage), D(faktor), D(double(r.An) * faktor)});
            Urteil(a, S("Kollektorfläche"), "35", eintrag(1).Erfuellung);
        } else {
            a.TAddF(S("\n") + bedarf + S(" Durch die Solaranlage (Aperturfläche %.1n m²) werden %.0n kWh/a gedeckt.") +
                        Anteilsatz(S("Solaranlage")),
                    {D(q), D(r.Kollektorflaeche_Solaranlage), D(deckung(1)), D(anteil(1))});
            Urteil(a, S("thermische Solaranlage"), "35", eintrag(1).Erfuellung);
        }
        a.GotoTableEnd(false);
    }
    if (eintrag(2).Used) {
        // The sub-variant picks the kind of biomass and with it the fragment and the paragraph. An
        // unknown value prints no block.
        switch (f.EEI2) {
        case 0:
            Fragment(a, "ee21_2", "EE21", uniqueID);
            a.MoveToCell(0, 6);
            a.TAddF(bedarf + S(" Durch die gasförmige Biomasse werden %.0n kWh/a gedeckt.") + Anteilsatz(S("gasförmige Biomasse")),
                    {D(q), D(deckung(2)), D(anteil(2))});
            // This additional line between demand and verdict is why the gaseous case does not go
            // through block.
            a.TAddF(S("(Der angerechnete Biogas-Anteil am Gesamtbedarf Gas beträgt %.1f%%.)\n"), {D(f.aBiogas * 100.0)});
            Urteil(a, S("gasförmige Biomasse"), "40", eintrag(2).Erfuellung);
            a.GotoTableEnd(false);
            break;
        case 1:
            block("ee22_2", "EE22", 5, 2, S(" Durch die flüssige Biomasse werden %.0n kWh/a gedeckt."), S("flüssige Biomasse"), "39");
            break;
        case 2:
            block("ee23_2", "EE23", 5, 2, S(" Durch die feste Biomasse werden %.0n kWh/a gedeckt."), S("feste Biomasse"), "38");
            break;
        default: break;
        }
    }
    if (eintrag(3).Used)
        block("ee31_2", "EE31", 3, 3, S(" Durch die Wärmepumpe werden %.0n kWh/a gedeckt."), S("Wärmepumpe"), "37");
    // Only the fragment's own text is printed here, without figures or a verdict.
    if (eintrag(4).Used) {
        Fragment(a, "ee4_2", "EE4", uniqueID);
        a.GotoTableEnd(false);
    }
    if (eintrag(5).Used) {
        // Sub-variants 2 and 3 are shown with their energy figures, any other value with the
        // fragment's text alone.
        if (f.EEI5 == 2)
            block("ee52_2", "EE52", 4, 5, S(" Durch die Wärmerückgewinnung werden %.0n kWh/a gedeckt."), S("Wärmerückgewinnung"), "42");
        else if (f.EEI5 == 3)
            block("ee53_2", "EE53", 4, 5, S(" Durch die Abwärmenutzung werden %.0n kWh/a gedeckt."), S("Wärmerückgewinnung"), "42");
        else {
            Fragment(a, "ee51_2", "EE51", uniqueID);
            a.GotoTableEnd(false);
        }
    }
    if (eintrag(6).Used)
        block("ee6_2", "EE6", 3, 6, S(" Durch die KWK werden %.0n kWh/a gedeckt."), S("KWK"), "43");
    if (eintrag(8).Used) {
        static const char* const netz[4] = {
            "Das angeschlossene Wärmenetz wird zu einem wesentlichen Teil aus erneuerbarer Energie versorgt.",
            "Das angeschlossene Wärmenetz wird zu mindestens 50% aus Anlagen zur Nutzung von Abwärme versorgt.",
            "Das angeschlossene Wärmenetz wird zu mindestens 50% aus KWK-Anlagen versorgt.",
            "Das angeschlossene Wärmenetz wird zu mindestens 50% aus einer Kombination von erneuerbaren Energien, Abwärme "
            "und KWK-Anlagen versorgt.",
        };
        Fragment(a, "ee8_2", "EE8", uniqueID);
        a.MoveToCell(0, 2);
        // The range test protects the array access; with a value outside 0 to 3 the cell gets no
        // text.
        if (f.EEI8 >= 0 && f.EEI8 < 4)
            a.TAdd(S(netz[f.EEI8]));
        a.MoveToCell(0, 3);
        // This sentence has a fourth conversion, the required share, which stands between demand
        // and covered energy. The argument list follows that order.
        a.TAddF(S("\n") + bedarf +
                    S(" Der erforderliche Deckungsanteil durch die Fernwärme/-kälte nach GEG §44 (1) Satz 2 und 3 beträgt "
                      "%.0f%%.") +
                    S(" Durch die Fernwärme/-kälte werden %.0n kWh/a gedeckt.") + Anteilsatz(S("Fernwärme/-kälte")),
                {D(q), D(f.NFW * 100.0), D(deckung(8)), D(anteil(8))});
        Urteil(a, S("Fernwärme/-kälte"), "44", eintrag(8).Erfuellung);
        a.GotoTableEnd(false);
    }
    if (eintrag(9).Used) {
        Fragment(a, "ee9", "EE9", uniqueID);
        a.MoveToCell(0, 2);
        // The nominal power is divided by 1000 for the output in kW: 9900 prints as 9.90.
        const double kw = double(r.PV_TotalNominalPower) / 1000.0;
        if (!nwg && f.EEI9 == 0) {
            // With nG at 0 the quotient cannot be formed. The sentence then gets a dash instead of
            // a conversion, and the argument is left out below, so that both still match.
            const QString noetig = r.nG > 0 ? S("%.2n") : S("-");
            TFmtArgs args{FmtArg(int(r.nG)), D(r.An), D(kw)};
            if (r.nG > 0)
                args << D(0.03 * double(r.An) / double(r.nG));
            // Example: with An 200 and nG 2 the required power is 0.03 * 200 / 2 = 3.00 kW.
            a.TAddF(S("Das Wohngebäude mit %d Geschossen hat eine Gebäudenutzfläche von %.1n m². Die Nennleistung der "
                      "PV-Anlage beträgt %.2n kW. Notwendig sind mindestens 0,03 kW/m²*A|Dn/n|Dg = ") +
                        noetig + S(" kW.\n"),
                    args);
        } else {
            a.TAddF(bedarf + S(" Durch die PV-Anlage (Nennleistung %.2n kW) werden %.0n kWh/a gedeckt.") +
                        Anteilsatz(S("Solaranlage")),
                    {D(q), D(kw), D(deckung(9)), D(anteil(9))});
        }
        Urteil(a, S("PV-Anlage"), "36", eintrag(9).Erfuellung);
        a.GotoTableEnd(false);
    }
    if (eintrag(7).Used) {
        // The building kind passed here is the same nwg that picks the text below, so the printed
        // figures belong to the matching branch of the calculation.
        const TEinsparungNachweis e = EinsparungNachweis(r, nwg, f.Oeffentlich, p.Optionen.Aenderung, gruppen);
        Fragment(a, "ee7_2", "EE7", uniqueID);
        a.MoveToCell(0, 3);
        // The texts below separate their columns with tabs: the value starts at the first stop,
        // the percentage at the second.
        a.SetTabStops({6.5, 10.0}, {tkLeft, tkLeft});
        if (!nwg) {
            // The same condition as in EinsparungNachweis: only then is there a percentage to
            // show. Otherwise a dash takes the place of the existing value.
            if (r.AHuelle > 0 && r.zulHt > 0)
                a.TAddF(S("\nzulässiger Transmissionswärmeverlust:\t%.3n W/(m²K)\nvorhandener Transmissionswärmeverlust:\t%.3n "
                          "W/(m²K)\t(Unterschreitung um %.1f%%)\n"),
                        {D(r.zulHt), D(double(r.Ht / r.AHuelle)), D(e.Unterschreitung)});
            else
                a.TAddF(S("\nzulässiger Transmissionswärmeverlust:\t%.3n W/(m²K)\nvorhandener Transmissionswärmeverlust:\t- "
                          "W/(m²K)\n"),
                        {D(r.zulHt)});
        } else {
            // The name is empty when no group could be compared, and the sentence is then left
            // out.
            if (!e.Gruppe.isEmpty())
                a.TAddF(S("\nDie geringste Unterschreitung der mittleren U-Werte erfolgt bei der Bauteilgruppe %s.\t\t"
                          "(Unterschreitung um %.1f%%)\n"),
                        {e.Gruppe, D(e.Unterschreitung)});
            if (e.Oeffentlich) {
                a.TAdd(S("\nNachweis der Unterschreitung des Transmissionswärmeverlustes bei öffentlichen Gebäuden:\n"));
                const double an = r.AHuelle > 0 ? double(r.AHuelle) : 0.0;
                // Refers the losses to the envelope area for printing, with 0 for a missing area.
                // The percentage e.P needs no area, since it cancels out in the ratio.
                auto perA = [an](double v) { return an > 0 ? v / an : 0.0; };
                // The same switch chose factor and required margin in EinsparungNachweis, so the
                // wording has to change together with the values there.
                if (p.Optionen.Aenderung) {
                    a.TAdd(S("Das Gebäude wird grundlegend saniert, der 1,4-fache Transmissionswärmeverlust Referenzgebäude "
                             "muss um 20% unterschritten werden.\n"));
                    a.TAddF(S("\n1,4 * H|DT´ Referenzgebäude:\t%.3n W/(m²K)\nvorhandener H|DT´:\t%.3n W/(m²K)\t"
                              "(Unterschreitung um %.1f%%)\n"),
                            {D(perA(1.4 * double(r.RefHt))), D(perA(r.Ht)), D(e.P)});
                } else {
                    a.TAdd(S("Das Gebäude wird neu errichtet, der Transmissionswärmeverlust Referenzgebäude muss um 30% "
                             "unterschritten werden.\n"));
                    a.TAddF(S("\nH|DT´ Referenzgebäude:\t%.3n W/(m²K)\nvorhandener H|DT´:\t%.3n W/(m²K)\t"
                              "(Unterschreitung um %.1f%%)\n"),
                            {D(perA(r.RefHt)), D(perA(r.Ht)), D(e.P)});
                }
            }
        }
        if (e.Erfuellt)
            a.TAdd(S("\nDie vorhandene Unterschreitung erfüllt damit aufgrund GEG § 45 die Anforderung nach GEG § 10 Abs. 2 Nr. 3."));
        else
            a.TAddF(S("\nDie vorhandene Unterschreitung erfüllt damit aufgrund GEG § 45 die Anforderung nach GEG § 10 Abs. 2 "
                      "Nr. 3 zu %.1f%%."),
                    {D(e.Grad)});
        a.GotoTableEnd(false);
    }

    a.TAddX();
    // The closing verdict rests on the total degree in the result record and not on the blocks
    // above, so it is printed even when no option is used.
    a.TFastAddF(9, afsBold,
                S("Mit den angegebenen Maßnahmen ist der Nachweis der Nutzung erneuerbarer Energie nach GEG § 10 Absatz 2 "
                  "Nr. 3 ") +
                    (EEGesamtErfuellt(r.ErfuellungEE) ? QString() : S("nicht ")) + S("erfüllt."),
                {});
    a.TAddX();
}
