/*
 * Writes the proof table of a residential variant and then the renewable-energy proof that goes
 * with the project's options. WriteGEGNachweis inserts the table fragment, moves to its cells,
 * fills in permitted and actual H_T' and q_P with the verdicts, and leaves the table before the
 * renewable proof is appended. The results come from the variant's record; the project options
 * choose between extension, change of an existing building and the ordinary case. A free
 * calculation prints its own values with an explanatory text in place of limits and verdicts.
 */
#include "report/sections/GEGNachweis.h"

#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/EEGNachweis2020.h"
#include "report/sections/EEGNachweis71.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/ProjektFelder.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A user text that becomes part of a format: its "%" must print as it stands.
QString InFormat(QString text) { return text.replace(QLatin1Char('%'), QStringLiteral("%%")); }

// The parameter is a float, so a double passed here would be cut to single precision. The
// percentages are worked out in double and therefore go straight to FmtArg.
TFmtArg D(float v) { return FmtArg(double(v)); }

}  // namespace

TGEGParagraphen GEGParagraphen(int gegMode)
{
    if (gegMode == 6)
        return {S("GModG § 39"), S("§ 38"), S("§ 39")};
    return {S("GEG § 51"), S("§ 50"), S("§ 51")};
}

int GEGErneuerbarNachweis(const TProjektDokument& doc)
{
    const TOptions& o = doc.Optionen;
    // Mode 5 asks for the § 71 proof even when an existing building is changed, whereas modes 3
    // and 4 drop theirs for a change. An extension gets no renewable proof in either case.
    if (o.GEGMode == 5 && !o.Anbau)
        return 71;
    if ((o.GEGMode == 3 || o.GEGMode == 4) && !o.Aenderung && !o.Anbau)
        return 2020;
    return 0;
}

void WriteGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    const TGEGParagraphen par = GEGParagraphen(o.GEGMode);
    // This text is joined into format strings below, hence the escaping. The variable does not
    // hide the namespace kurz: a name in front of :: is looked up among namespaces and types, not
    // variables.
    const QString kurz = InFormat(p.strLawVersionShort);
    // A free calculation has no allowed values and proves nothing: its lines say so.
    const bool nachweis = kurz::NachweisGefuehrt(p);

    if (o.Anbau)
        a.TFastAddF(11, afsBold, S("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß %s geführt.\r"),
                    {par.AnbauEinleitung});
    else
        a.TFastAddF(11, afsBold, S("Der Nachweis wird mit den ab %s geltenden Anforderungen des %s geführt.\r"),
                    {p.strLawDate, p.strLawVersionShort});

    // The fragment brings the table whose cells are filled below, so it has to be inserted before
    // the move into the table.
    a.InsertFragment(S("gegb"));
    a.MoveToTable(S("ENEVBx"), S("ENEVB_") + QString::number(uniqueID));

    // H_T'. The comparisons run on the single-precision values the record holds, so that a
    // value equal to the permitted one passes.
    a.MoveToCell(0, 0);
    a.TFastAddF(11, afsBold, S("Nachweis des spez. Transmissionswärmeverlustes\n"), {});
    if (o.Aenderung) {
        a.MoveToCell(0, 1);
        a.TAdd(S("Die Bauteile des bestehenden Gebäudes werden in wesentlichen Teilen geändert. Der Nachweis erfolgt "
                 "daher gem. ") +
               p.strLawVersionShort + S(" ") + par.Aenderung + S(" Abs. 1 Nr. 1 mit um 40% erhöhten zulässigen Werten des ") +
               p.strLawVersionShort + S(" Anlage 1 Tabelle 1 und des ") + par.Aenderung + S(" Abs. 2.\n\n"));
    }
    a.MoveToCell(0, 2);
    // quelle becomes part of a TAddF format, so its percent sign is doubled. The text for a
    // changed building above goes through TAdd and carries a single one.
    const QString quelle = o.Anbau ? S("aus H|DT´ Referenzgebäude mit 20%% Zuschlag für Anbau/Erweiterung nach ") + kurz +
                                         S(" ") + par.AnbauHt
                                   : S("aus H|DT´ Referenzgebäude");
    // For a changed building the record's limit already contains the 1.4, so it is divided out
    // only to show the calculation: a zulHt of 0.7 prints as 1,4 times 0.5.
    if (!nachweis)
        a.TAdd(S("zul. H|DT´: ") + kurz::KeinNachweisText());
    else if (o.Aenderung)
        a.TAddF(S("zul. H|DT´ = 1,4*%.3n = %.3n W/(m²K)\n(zul. H|DT´ ") + quelle + S("\nmit 40%% Zuschlag für Umbau)"),
                {D(R.zulHt / 1.4f), D(R.zulHt)});
    else
        a.TAddF(S("zul. H|DT´ = %.3n W/(m²K)\n(zul. H|DT´ ") + quelle + S(")"), {D(R.zulHt)});

    a.MoveToCell(1, 2);
    // Without an envelope area there is no quotient: the cell shows a dash and the verdict is left
    // out. Otherwise the percentage is the signed distance to the limit: 0.36 against 0.45 gives
    // -20.0 %, and a negative figure lies below the limit.
    const bool htDefiniert = R.AHuelle > 0;
    const float ht = htDefiniert ? R.Ht / R.AHuelle : 0.0f;
    if (!htDefiniert)
        a.TAddF(S("vorh. H|DT´ = %.2n/%.2n =\n- W/(m²K)"), {D(R.Ht), D(R.AHuelle)});
    else if (R.zulHt > 0 && nachweis)
        a.TAddF(S("vorh. H|DT´ = %.2n/%.2n =\n%.3n W/(m²K) (%.1f %%)"),
                {D(R.Ht), D(R.AHuelle), D(ht), FmtArg((double(ht) / double(R.zulHt) - 1.0) * 100.0)});
    else if (!nachweis)
        a.TAddF(S("vorh. H|DT´ = %.2n/%.2n =\n%.3n W/(m²K)"), {D(R.Ht), D(R.AHuelle), D(ht)});
    else
        a.TAddF(S("vorh. H|DT´ = %.2n/%.2n =\n%.3n W/(m²K) (- %%)"), {D(R.Ht), D(R.AHuelle), D(ht)});
    if (htDefiniert && nachweis) {
        a.MoveToCell(0, 3);
        a.TAddB(ht <= R.zulHt ? S("\nDer Nachweis wurde erfüllt!\n") : S("\nDer Nachweis wurde nicht erfüllt!\n"));
    }

    // q_P; an extension proves H_T' only.
    if (o.Anbau) {
        a.MoveToCell(0, 4);
        for (int i = 0; i < 3; ++i)
            a.DeleteRow(4);
    } else {
        a.MoveToCell(0, 4);
        a.TFastAddF(11, afsBold, S("Nachweis des Jahres-Primärenergiebedarfes\n"), {});
        a.TAddB(S("(Monatsbilanzverfahren)\n"));
        a.MoveToCell(0, 5);
        a.TAddF(S("A|DN = %.1n m²\n"), {D(R.An)});
        a.MoveToCell(0, 6);
        a.TAdd(S("Wohngebäude:\n\n"));
        // The reference results are reduced by the record's factor, the one the short results
        // print as well; a change of an existing building allows 1,4 times the value.
        const float f = o.Aenderung ? 1.4f : R.Ref_Qp_Faktor;
        // zulQA is the reduced limit, so dividing by f gives back the unreduced reference value:
        // 55 with a factor of 0.55 prints as 100 * 0.55 = 55. A factor of zero takes the branch
        // without the division.
        if (!nachweis)
            a.TAdd(S("zul. q|DP: ") + kurz::KeinNachweisText() + S("\n"));
        else if (f > 0)
            a.TAddF(S("zul. q|DP = %.1n kWh/(m²a) * %.2f = %.1n kWh/(m²a)\n"), {D(R.zulQA / f), D(f), D(R.zulQA)});
        else
            a.TAddF(S("zul. q|DP = %.1n kWh/(m²a)\n"), {D(R.zulQA)});
        if (nachweis)
            a.TAdd(S("(Referenzgebäude nach ") + p.strLawVersion +
                   (o.Aenderung ? S(" Anlage 1 mit 40% Zuschlag für Umbau)\n") : S(" Anlage 1)\n")));
        a.MoveToCell(1, 6);
        const bool qpDefiniert = R.An > 0;
        const float qp = qpDefiniert ? R.Qp / R.An : 0.0f;
        if (!qpDefiniert)
            a.TAdd(S("\n\nvorh. q|DP = - kWh/(m²a)\n"));
        else if (R.zulQA > 0 && nachweis)
            a.TAddF(S("\n\nvorh. q|DP = %.1n kWh/(m²a)\n(q|DP nachzuweisendes Gebäude: %.1f %%)\n"),
                    {D(qp), FmtArg((double(qp) / double(R.zulQA) - 1.0) * 100.0)});
        else if (!nachweis)
            a.TAddF(S("\n\nvorh. q|DP = %.1n kWh/(m²a)\n"), {D(qp)});
        else
            a.TAddF(S("\n\nvorh. q|DP = %.1n kWh/(m²a)\n(q|DP nachzuweisendes Gebäude: - %%)\n"), {D(qp)});
        // The credited electricity is printed per square metre, so it needs the same positive An
        // as q_P itself. Amounts up to 0.01 are not mentioned.
        if (qpDefiniert && R.Qp_pv > 0.01f)
            a.TAddF(S("\nIn vorh. q|DP wurde ein regenerativer Stromertrag nach ") + InFormat(p.strLawVersion) +
                        S(" von %.1n kWh/(m²a) berücksichtigt."),
                    {D(R.Qp_pv / R.An)});
        if (qpDefiniert && nachweis) {
            a.MoveToCell(0, 7);
            a.TAddB(qp <= R.zulQA ? S("\nDer Nachweis wurde erfüllt!") : S("\nDer Nachweis wurde nicht erfüllt!"));
        }
    }
    a.GotoTableEnd(true);

    WriteErneuerbarNachweis(a, variante, uniqueID, GEGErneuerbarNachweis(p));
}

void WriteErneuerbarNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID, int nachweis)
{
    // The caller decides which proof applies; 0 and unknown values print nothing. The formulas are
    // replaced only after the proof's text is in the block.
    switch (nachweis) {
    case 71:
        WriteRenewableEnergyProof71(a, variante, uniqueID);
        a.ReplaceTextFormulas(variante, a.BausteinName);
        break;
    case 2020:
        WriteRenewableEnergyProof(a, variante, uniqueID);
        a.ReplaceTextFormulas(variante, a.BausteinName);
        break;
    default: break;
    }
}
