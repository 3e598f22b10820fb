/*
 * Decides which text of the § 71 proof goes into the report and writes it through TfrmAusgabe.
 * WriteRenewableEnergyProof71 reads the variant's results and takes one of three ways: the reason
 * why no proof is carried out, the list of flat-rate options, or the computed share with its
 * table. The first two ways return early, so the code after them can rely on b65EERequired being
 * set and b65EEPauschal not. Option names and exemption lines come from fixed tables by index, and
 * GEG71Erfuellt holds the limit for the computed verdict.
 */
#include "report/sections/EEGNachweis71.h"

#include "calc/EENutzung.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

namespace {

// Decodes the literal as UTF-8. The texts hold umlauts and §, so the source has to stay in that
// encoding.
QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

}  // namespace

// Entries 6 to 9 each run over two source lines, which the compiler joins into one string. A comma
// dropped between two entries would join those as well, shift the later names by one and leave the
// last pointer null, all without a compile error.
const std::array<const char*, 11> GEG71LangNamen = {
    "keine",
    "andere Anlage",
    "Hausübergabestation zum Anschluss an ein Wärmenetz nach Maßgabe des § 71b",
    "elektrisch angetriebene Wärmepumpe nach Maßgabe des § 71c",
    "Stromdirektheizung nach Maßgabe des § 71d",
    "solarthermische Anlage nach Maßgabe des § 71e",
    "Heizungsanlage zur Nutzung von Biomasse oder grünem oder blauem Wasserstoff einschließlich daraus hergestellter "
    "Derivate nach Maßgabe der §§ 71f und 71g",
    "Wärmepumpen-Hybridheizung bestehend aus einer elektrisch angetriebenen Wärmepumpe in Kombination mit einer Gas-, "
    "Biomasse- oder Flüssigbrennstofffeuerung nach Maßgabe des § 71h Absatz 1",
    "Solarthermie-Hybridheizung bestehend aus einer solarthermischen Anlage nach Maßgabe der §§ 71e und 71h Absatz 2 in "
    "Kombination mit einer Gas-, Biomasse- oder Flüssigbrennstofffeuerung nach Maßgabe des § 71h Absatz 4",
    "dezentrale Warmwasserbereitung mit elektrischen Durchlauferhitzer (elektronisch geregelt) nach Maßgabe des § 71 "
    "Absatz 5",
    "Heizungsanlage zur Nutzung von Biogas",
};

QString GEG71Ausnahme(int ausnahme)
{
    // The position is the stored exemption number, so lines must not be reordered. Each line
    // brings its own \r; the caller adds none.
    static const char* const zeilen[10] = {
        "- allgemeine Übergangsfrist § 71 i für den Umbau\r",
        "- Übergangsfrist für den Neu- und Ausbau eines Wärmenetzes § 71 j\r",
        "- Übergangsfristen bei einer Heizungsanlage, die sowohl Gas als auch Wasserstoff verbrennen kann § 71 k\r",
        "- Übergangsfrist für bestehende Etagenheizungen § 71\r",
        "- Übergangsfrist für Städte und Gemeinden mit > 100.000 EW § 71 (8)\r",
        "- Übergangsfrist für Städte und Gemeinden mit <= 100.000 EW § 71 (8)\r",
        "- Übergangsfrist für Gebäude in Baulücken § 71 (10)\r",
        "- Übergangsfrist für Gasheizungen § 71 (9)\r",
        "- Gebäude zur Landes-/Bündnissverteidigung § 71 (7)\r",
        "- vorliegende Bestellung einer Heizung §71 (12)\r",
    };
    return ausnahme >= 0 && ausnahme < 10 ? S(zeilen[ausnahme]) : QString();
}

// anteil is a fraction, not per cent: 0.649995 still passes, 0.6499 does not.
bool GEG71Erfuellt(double anteil)
{
    // § 71 asks for at least 65 %: a share of exactly 65,00 % passes.
    return anteil >= 0.65 - 0.00001;
}

void WriteRenewableEnergyProof71(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    const TProjektDokument& p = a.Projekt;
    const TPCommonDaten& r = Ergebnisdaten(p, variante);
    const QString uid = QString::number(uniqueID);
    const QString nichtErfuellt = S("Der Nachweis von 65% erneuerbarer Energie ist somit nicht erfüllt.\r");

    if (!r.b65EERequired) {
        // A conversion that keeps its heating needs no exemption, so this case is tested first;
        // whatever else is not required is explained by the stored exemption.
        if (p.Optionen.Aenderung && !p.Optionen.HeizungNeu) {
            a.TAdd(S("Der Nachweis der Nutzung erneuerbarer Energie nach ") + p.strLawVersion +
                   S(" wird nicht geführt, da beim Umbau des bestehenden Gebäudes keine neue Heizungsanlage eingebaut wird.\r"));
        } else {
            a.TAdd(S("Der Nachweis der Nutzung erneuerbarer Energie nach ") + p.strLawVersion +
                   S(" wird für das Gebäude nicht geführt, da für das Gebäude folgende Ausnahme/Übergangsregelung vorliegt:\r"));
            // Without project tables, or with a null field, the variant is null and the number
            // falls back to 0, the general transition period.
            const QVariant ausnahme =
                p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle2, S("GEG24Exception")) : QVariant();
            a.TAdd(GEG71Ausnahme(ausnahme.isNull() ? 0 : ausnahme.toInt()));
        }
        return;
    }

    // The energy balance comes before the heading and only for the computed share; the flat-rate
    // options need no figures.
    if (!r.b65EEPauschal) {
        const bool nwg = p.PrjMode == prjNWG;
        a.InsertFragment(S("eewg2"));
        a.MoveToTable(S("EEWG2"), S("EEWG2_") + uid);
        a.GotoTableEnd(false);
        a.InsertFragment(nwg ? S("ee0d") : S("ee0e"));
        a.MoveToTable(S("EE0"), S("EE0_") + uid);
        // The heating, hot-water, solar and total rows of the balance of the GEG 2020 proof.
        const double solar = double(r.Qsolh) + double(r.Qsolw);
        // The order must match the template's rows: value i goes to column 2, row i + 1.
        const double werte[4] = {r.Qh_p_g, r.Qtw_p_g, solar, r.Qoutg_EEG};
        for (int i = 0; i < 4; ++i) {
            a.MoveToCell(2, i + 1);
            a.TAddF(S("%.0n kWh/a"), {D(werte[i])});
        }
        a.GotoTableEnd(false);
    }

    a.TAddX();
    a.TAddB(S("Deckung durch erneuerbare Energie nach GEG 2024\r"));
    a.TAddX();

    if (r.b65EEPauschal) {
        a.TAdd(S("Pauschale Erfüllungsoptionen nach § 71 Absatz 3 GEG:\r"));
        bool any = false;
        for (int i = 1; i <= 10; ++i) {
            // EEDaten has no entry for "keine", so option i lies at i - 1 while its name lies at
            // i.
            if (!r.EEDaten[std::size_t(i - 1)].Used)
                continue;
            any = true;
            a.TAdd(S("\r- ") + S(GEG71LangNamen[std::size_t(i)]));
        }
        if (any) {
            a.TAdd(S("\r\rDer Nachweis von 65% erneuerbarer Energie ist somit erfüllt.\r"));
        } else {
            a.TAdd(S("\rEs liegen keine pauschalen Erfüllungsoptionen nach § 71 Absatz 3 GEG vor.\r"));
            a.TAdd(nichtErfuellt);
        }
        a.TAddX();
        a.TAddX();
        return;
    }

    const double bedarf = r.Qoutg_EEG;
    a.TAdd(S("Berechneter Anteil erneuerbarer Energie nach § 71 Absatz 2 GEG:\r"));
    a.TAddF(S("Der Wärmeenergiebedarf Heizung und Warmwasser des Gebäudes beträgt %.0n kWh/a.\r"), {D(bedarf)});
    // Looks ahead for a used system, so that the table template is not inserted when there is no
    // row to fill.
    bool any = false;
    for (const TEEDaten& e : r.EEDaten)
        any = any || e.Used;
    if (!any) {
        a.TAdd(S("\rEs liegen keine berechneten Anteile erneuerbarer Energie nach § 71 Absatz 2 GEG vor.\r"));
        a.TAdd(nichtErfuellt);
    } else {
        a.InsertFragment(S("ee0f"));
        a.MoveToTable(S("EE0f"), S("EE0f_") + uid);
        int row = 2;
        double summe = 0;
        for (int i = 1; i <= 10; ++i) {
            const TEEDaten& e = r.EEDaten[std::size_t(i - 1)];
            if (!e.Used)
                continue;
            // The first used system takes row 2 as it stands; each further one needs a row
            // inserted first. Unused systems leave row unchanged, so no gaps arise.
            if (row > 2)
                a.InsertRow(row);
            a.MoveToCell(0, row);
            a.TAdd(S(GEG71SystemNames[std::size_t(i)]) + (e.IsHybrid ? S(" (Hybrid)") : QString()));
            a.MoveToCell(1, row);
            a.TAddF(S("%.0f"), {D(e.Deckung)});
            a.MoveToCell(2, row);
            // DeckungAnteil is a fraction and is shown as per cent. The total below is not the sum
            // of this column but is formed anew from Deckung.
            a.TAddF(S("%.1f"), {D(double(e.DeckungAnteil) * 100.0)});
            summe += double(e.Deckung);
            ++row;
        }
        a.GotoTableEnd(false);
        if (bedarf > 0) {
            // With a demand of 20000 and systems covering 9000 and 4500, summe is 13500 and the
            // share 0.675: the text shows 67.5 % and the proof is fulfilled.
            const double anteil = summe / bedarf;
            a.TAddF(S("\rDer gesamte Anteil regenerativer Energie beträgt %.1f %%.\r"), {D(anteil * 100.0)});
            a.TAdd(S("Der Nachweis von 65% erneuerbarer Energie ist somit") + (GEG71Erfuellt(anteil) ? QString() : S(" nicht")) +
                   S(" erfüllt.\r"));
        } else {
            // Without a heat demand the share is undefined: no number, no verdict.
            a.TAdd(S("\rDer gesamte Anteil regenerativer Energie beträgt - %.\r"));
        }
    }
    a.TAddX();
    a.TAddX();
}
