/*
 * Writes the GEG proof of a non-residential variant into a table that is filled by fixed cell
 * positions. The mean U-values are first copied from the kernel building into plain structs, then
 * each temperature class fills its own block of five rows, and the primary energy block follows
 * from row 15 unless the project is an extension. The row and column numbers belong to the
 * inserted fragment, so both must change together. Unused rows of the two classes are deleted only
 * after the cells are filled.
 */
#include "report/sections/nwg/GegProof.h"

#include "calc/Pipeline.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/GEGNachweis.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/nwg/Gesetzesfakten.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// A user text that becomes part of a format: its "%" must print as it stands.
QString InFormat(QString text) { return text.replace(QLatin1Char('%'), QStringLiteral("%%")); }

// The order is that of TNwgUKlasse::Gruppen, which NwgMittlereU fills as opaque, transparent,
// curtain walls, rooflights; another order here would put names beside the wrong values.
const char* const Gruppennamen[4] = {"opake Außenbauteile:\n", "transparente Außenbauteile:\n", "Vorhangfassaden:\n",
                                     "Oberlichtsysteme:\n"};

// Rows row0 … row0+4 of one temperature class.
void Klasse(TfrmAusgabe& a, const TNwgUKlasse& k, int row0, bool normal)
{
    const QString law = InFormat(a.Projekt.strLawVersion);
    a.MoveToCell(0, row0);
    if (!k.Vorhanden) {
        a.TFastAddF(9, afsBold,
                    normal ? S("Es sind  für den Nachweis der mittleren U-Werte keine Gebäudeteile mit "
                               "Innentemperaturen >= 19°C vorhanden.\n")
                           : S("Es sind für den Nachweis der mittleren U-Werte keine Gebäudeteile mit "
                               "Innentemperaturen < 19°C vorhanden.\n"),
                    {});
        // Only row0 is filled for an empty class; WriteNwgGEGNachweis later deletes the four rows
        // below it.
        return;
    }
    a.TFastAddF(11, afsBold,
                S("Nachweis der mittleren U-Werte nach ") + law +
                    (normal ? S(" für normal beheizte Gebäudeteile\n(Solltemperatur >= 19°C)")
                            : S(" für niedrig beheizte Gebäudeteile\n(Solltemperatur < 19°C)")),
                {});
    a.MoveToCell(0, row0 + 2);
    a.TAddB(S("Bauteilgruppe"));
    a.MoveToCell(1, row0 + 2);
    a.TAddB(S("vorh. mittl. U-Wert"));
    a.MoveToCell(2, row0 + 2);
    a.TAddB(S("zul. mittl. U-Wert"));
    a.MoveToCell(0, row0 + 3);
    // One cell holds all four names, one per line. The value cells also end each entry with a line
    // break, so name, present and permitted value share a line.
    for (const char* name : Gruppennamen)
        a.TAdd(S(name));
    a.MoveToCell(1, row0 + 3);
    for (const TNwgUGruppe& g : k.Gruppen)
        a.TAddF(S("%.2f W/(m²K)\n"), {D(g.U)});
    a.MoveToCell(2, row0 + 3);
    for (const TNwgUGruppe& g : k.Gruppen)
        a.TAddF(S("%.2f W/(m²K)\n"), {D(g.zulU)});
    a.MoveToCell(0, row0 + 4);
    a.TAddB(k.Erfuellt() ? S("Der Nachweis wurde erfüllt!\n") : S("Der Nachweis wurde nicht erfüllt!\n"));
}

}  // namespace

// A class without building parts also counts as met, because a default group has Erfuellt = true;
// Klasse therefore tests Vorhanden first.
bool TNwgUKlasse::Erfuellt() const
{
    for (const TNwgUGruppe& g : Gruppen)
        if (!g.Erfuellt)
            return false;
    return true;
}

TNwgMittlereU NwgMittlereU(TfrmAusgabe& a, int variante)
{
    TNwgMittlereU u;
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const auto b = calc ? calc->KernelBuilding(variante, false) : nullptr;
    // Without a building both classes keep Vorhanden = false, so the form prints the two sentences
    // about absent building parts instead of zeros.
    if (!b)
        return u;
    const k18599::LawResults& law = b->Results().Law;
    auto klasse = [](const k18599::MeanUGroup& g) {
        TNwgUKlasse k;
        k.Vorhanden = g.ElementCount > 0;
        const k18599::MeanUCategory* c[4] = {&g.Opaque, &g.Transparent, &g.CurtainWalls, &g.Rooflights};
        for (int i = 0; i < 4; ++i) {
            // The kernel keeps the two values; a group meets its requirement when the present
            // mean value does not exceed the permitted one (a group without elements: 0 ≤ 0).
            k.Gruppen[std::size_t(i)] = {c[i]->MeanU, c[i]->MeanUAllowed, c[i]->MeanU <= c[i]->MeanUAllowed};
        }
        return k;
    };
    u.Normal = klasse(law.MeanUGroupA);
    u.Niedrig = klasse(law.MeanUGroupB);
    return u;
}

// Reads the U-values itself; the overload below takes them from the caller, so values already read
// need no second access to the kernel.
void WriteNwgGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    WriteNwgGEGNachweis(a, variante, uniqueID, NwgMittlereU(a, variante));
}

void WriteNwgGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID, const TNwgMittlereU& u)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    const QString law = InFormat(p.strLawVersion);
    const bool oeffentlich = p.PTabellen && Projektfeld(p.PTabellen->ProjektTabelle, S("PublicBuilding")).toBool();

    if (o.Anbau)
        a.TFastAddF(11, afsBold, S("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß %s geführt.\r"),
                    {S(Gesetzesfakten(o.GEGMode).AnbauParagraph)});
    else
        a.TFastAddF(11, afsBold, S("Der Nachweis wird mit den ab %s geltenden Anforderungen des %s geführt.\r"),
                    {p.strLawDate, p.strLawVersionShort});
    if (o.Aenderung)
        a.TAdd(o.GEGMode == 6
                   ? S("Die Bauteile des bestehenden Gebäudes werden in wesentlichen Teilen (siehe GModG § 36) geändert. "
                       "Der Nachweis erfolgt daher gem. GModG § 38 Abs. 1 Nr. 2 mit um 40% erhöhten zulässigen Werten "
                       "(Qp Referenzgebäude und erhöhte mittlere U-Werte).\r")
                   : S("Die Bauteile des bestehenden Gebäudes werden in wesentlichen Teilen (siehe GEG § 48) geändert. "
                       "Der Nachweis erfolgt daher gem. GEG § 50 Abs. 1 Nr. 2 mit um 40% erhöhten zulässigen Werten "
                       "(Qp Referenzgebäude und erhöhte mittlere U-Werte).\r"));
    if (oeffentlich) {
        a.TAddX();
        a.TAdd(S("Das Gebäude ist ein öffentliches Gebäude.\r"));
    }

    a.InsertFragment(S("gegnwg"));
    a.MoveToTable(S("ENEVNWGx"), S("ENEVNWG_") + QString::number(uniqueID));

    Klasse(a, u.Normal, 0, true);
    Klasse(a, u.Niedrig, 5, false);

    // An extension gets no primary energy block. Each deletion moves the next row up to index 15,
    // so the repeated index removes rows 15 to 17.
    if (o.Anbau) {
        a.MoveToCell(0, 15);
        for (int i = 0; i < 3; ++i)
            a.DeleteRow(15);
    } else {
        a.MoveToCell(0, 15);
        a.TFastAddF(11, afsBold, S("Nachweis des Jahres-Primärenergiebedarfes nach ") + law + S("\n"), {});
        a.TAddB(o.NWGVereinfacht
                    ? S("(vereinfachtes Verfahren 1-Zonen-Modell mit 10% Abschlag auf zul. Q|Dp (Referenzgebäude)\n")
                    : S("(Mehrzonen-Modell)\n"));
        a.MoveToCell(0, 16);
        a.TAddF(S("A|DN|DG|DF = %.1n m²\n"), {D(R.An)});
        a.MoveToCell(0, 17);
        a.TAdd(S("Nichtwohngebäude:\n\n"));
        // R.zulQA already contains the factor, and dividing by it recovers the reference value for
        // the printed equation. With zulQA = 110 and factor 0.55 the line reads 200 * 0.55 = 110.
        // The factor is 0.55, 0.75 or 1.4, never zero.
        const double f = NwgNachweisFaktor(o.GEGMode, o.Aenderung);
        a.TAddF(S("zul. q|DP = %.1n kWh/(m²a) * %.2f = %.1n kWh/(m²a)\n"), {D(R.zulQA / f), D(f), D(R.zulQA)});
        a.TAdd(S("(Referenzgebäude nach ") + p.strLawVersion +
               (o.Aenderung ? S(" Anlage 2 mit 40% Zuschlag für Umbau)\n") : S(" Anlage 2)\n")));
        a.MoveToCell(1, 17);
        // Undefined quotients (no floor area, no permitted value) print "-".
        const QString qp = R.An > 0 ? S("%.1n") : S("-");
        const QString pct = R.zulQp > 0 ? S("%.1f") : S("-");
        // args must hold as many values as the format has placeholders, so each value is added
        // under the condition that chose its placeholder. The percentage is the deviation from the
        // permitted value: 90 against 100 gives -10.0.
        TFmtArgs args;
        if (R.An > 0)
            args << D(double(R.Qp) / double(R.An));
        if (R.zulQp > 0)
            args << D((double(R.Qp) / double(R.zulQp) - 1.0) * 100.0);
        a.TAddF(S("\n\nvorh. q|DP = ") + qp + S(" kWh/(m²a)\n(q|DP nachzuweisendes Gebäude: ") + pct + S(" %%)\n"), args);
        if (R.Qp_pv > 0.01f && R.An > 0)
            a.TAddF(S("\nIn vorh. q|DP wurde ein regenerativer Stromertrag nach ") + law +
                        S(" von %.1n kWh/(m²a) berücksichtigt."),
                    {D(double(R.Qp_pv) / double(R.An))});
        a.MoveToCell(0, 18);
        // The verdict compares the totals and not the printed values per area, so rounding in the
        // text cannot change it; equality passes.
        a.TAddB(R.Qp <= R.zulQp ? S("Der Nachweis wurde erfüllt!") : S("Der Nachweis wurde nicht erfüllt!"));
    }

    // Bottom up, so that the indices above stay valid.
    for (int i = 0; i < 4; ++i)
        a.DeleteRow(11);
    // Rows 6 to 9 are the empty rest of the low heated block, which starts at row 5; row 5 keeps
    // its sentence.
    if (!u.Niedrig.Vorhanden)
        for (int i = 0; i < 4; ++i)
            a.DeleteRow(6);
    // The same for rows 1 to 4 of the normal block. Done first, it would shift the low heated
    // block up and make index 6 wrong.
    if (!u.Normal.Vorhanden)
        for (int i = 0; i < 4; ++i)
            a.DeleteRow(1);
    a.GotoTableEnd(true);

    WriteErneuerbarNachweis(a, variante, uniqueID, NwgErneuerbarNachweis(o.GEGMode, o.Anbau, o.Aenderung, oeffentlich));
}
