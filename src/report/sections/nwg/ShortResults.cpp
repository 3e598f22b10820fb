/*
 * Turns the kernel's energy results for a non-residential building into plain records and prints
 * them as a variant's short results or as the summary of its reference building. NwgEnergien and
 * NwgUmwelt do the reading and accept a null building; the writers combine their records with the
 * variant's common data from the project. WriteNwgKurzergebnisse prints the actual building and,
 * in the modes that call for it, appends the reference results through the same writer that the
 * separate summary uses. A caller may supply its own energies, environmental shares, time and
 * version through TNwgKurzQuellen. Tab stops must be set before the value lines.
 */
#include "report/sections/nwg/ShortResults.h"

#include "calc/Pipeline.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/os/DateTime.h"
#include "platform/os/MOut.h"
#include "platform/os/Version.h"
#include "report/Ausgabe.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/nwg/Gesetzesfakten.h"

#include <QStringList>

#include <cmath>
#include <numeric>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// Prints one line with one number. The text is the format string, so it must hold exactly one
// floating-point placeholder, and its tabs place label and value in the columns set by the writer.
void Zeile(TfrmAusgabe& a, const char* text, double wert) { a.TAddF(S(text), {D(wert)}); }

// Gives null when the project has no calculation navigator. Callers that pass .get() straight into
// a function rely on the temporary shared pointer living until that full expression ends; the raw
// pointer must not be stored beyond it.
std::shared_ptr<k18599::DIN18599Building> Gebaeude(const TProjektDokument& p, int v, bool ref)
{
    ICalcNavigator* calc = p.CalcNavigator();
    return calc ? calc->KernelBuilding(v, ref) : nullptr;
}

}  // namespace

using kurz::Modus;
using kurz::Programmversion;
using kurz::Quotient;
using kurz::Record;

// Reads one building into a flat record. The prefixes follow the printed blocks: P_ for primary
// energy, F_ for final energy by use, G_ for final energy by generation, A_ for auxiliary energy
// and N_ for useful energy.
TNwgEnergien NwgEnergien(k18599::DIN18599Building* b)
{
    TNwgEnergien e;
    // A null building yields the default record, so the writers can print without a test of their
    // own.
    if (!b)
        return e;
    k18599::PrimaryEnergyResults& p = b->GetPrimaryEnergyResults();
    e.P_total = p.Total();
    e.P_heat = p.GetByUse().Heating();
    e.P_cool = p.GetByUse().Cooling();
    e.P_dhw = p.GetByUse().DHW();
    e.P_light = p.GetByUse().Lighting();
    e.P_vent = p.GetByUse().Ventilation();

    k18599::FinalEnergyResults& f = b->GetEnergyResults().GetFinalEnergy();
    k18599::FinalEnergyByUse& u = f.GetByUse();
    k18599::AuxiliaryResults& aux = u.GetAuxiliary();
    k18599::AirHandlingResults& rlt = b->GetAirHandlingResults();
    e.F_total = f.Total();
    // Heating by use takes all three heating entries plus the auxiliary energy, while G_heat below
    // takes the first entry alone. With entries of 1000, 200 and 50 and 30 auxiliary, F_heat_aux
    // is 1280 and G_heat is 1000.
    e.F_heat_aux = u.Heating1() + u.Heating2() + u.Heating3() + aux.Heating();
    e.F_cool_aux = u.Cooling() + aux.Cooling();
    e.F_dhw = u.DHW();
    e.F_light = u.Lighting();
    e.F_vent = u.Ventilation();
    // The kernel has no absorption chillers and no steam humidification: those items stay 0.
    e.G_heat = u.Heating1();
    // The air handling shares come from their own result object and not from the final energy by
    // use, which supplies the room heating and cooling beside them.
    e.G_ahu_heat = rlt.HeatingFinalEnergy();
    e.G_cool = u.Cooling();
    e.G_ahu_cool = rlt.CoolingFinalEnergy();
    e.G_dhw = u.DHW();
    e.A_heat = aux.Heating();
    e.A_ahu_heat = rlt.HeatingAuxiliary();
    e.A_cool = aux.Cooling();
    e.A_ahu_cool = rlt.CoolingAuxiliary();
    e.A_dhw = aux.DHW();
    // The total is formed here from the fields above plus the auxiliary energy for ventilation,
    // which has no A_ field of its own. With 100, 20, 50, 10, 5 and 200 for ventilation it is 385.
    // A new auxiliary item has to be added to this sum as well.
    e.A_total = e.A_heat + e.A_ahu_heat + e.A_cool + e.A_ahu_cool + e.A_dhw + aux.Ventilation();

    k18599::NetEnergyResults& n = b->GetNetEnergyResults();
    e.N_heat = n.Heating().Annual();
    e.N_air_heat = n.HeatingSecond();
    // Index 0 is the static cooling and index 1 the cooling by air treatment, as the printed
    // labels show. Swapping them would exchange two lines while the cooling sum stayed the same.
    e.N_cool = n.Cooling(0).Annual();
    e.N_air_cool = n.Cooling(1).Annual();
    e.N_dhw = n.DHW();
    e.N_light = n.Lighting();
    // Kept apart from P_total because the two can differ. The short form prints this value only
    // when they do.
    e.GEG_p = b->GetResultsGEG().GetNonResidential().PrimaryEnergy();
    return e;
}

// Collects the environmental energy contained in the final energies, so that the short results can
// subtract it. A null building, or one without this carrier, gives the default record.
TNwgUmwelt NwgUmwelt(k18599::DIN18599Building* b)
{
    TNwgUmwelt x;
    if (!b)
        return x;
    for (const auto& c : b->GetEnergyResults().GetEnergyCarriers()) {
        // The carrier is found by its exact ID, and the break below ends the search at the first
        // match.
        if (c->ID() != "id_Environmental")
            continue;
        k18599::CarrierByUse& cu = c->GetByUse();
        x.Total = cu.Total();
        // These two include auxiliary energy because they are subtracted from F_heat_aux and
        // F_cool_aux, which include it too. GenHeat and GenCool go without it, to match G_heat and
        // G_cool.
        x.HeatAux = cu.HeatingWithAux();
        x.CoolAux = cu.CoolingWithAux();
        x.DHW = cu.DHW();
        x.GenHeat = cu.Heating();
        x.GenCool = cu.Cooling();
        x.GenAhuCool = cu.Cooling2();
        // Hot water has one amount for both views, so DHW and GenDHW carry the same number. Fields
        // not assigned in this block, such as GenAhuHeat, keep their defaults.
        x.GenDHW = cu.DHW();
        break;
    }
    return x;
}

void WriteNwgReferenzZusammenfassung(TfrmAusgabe& a, int variante)
{
    // Passes true for the reference building and false for the long form. The building stays alive
    // during the call, and the energies are handed over as a record, not as a pointer into it.
    WriteNwgReferenzergebnisse(a, variante, false, NwgEnergien(Gebaeude(a.Projekt, variante, true).get()));
}

// Prints the reference building's results in two forms. With kurz set they continue the short
// results, with a small heading and a few extra lines; otherwise they stand alone with a larger
// heading. The energies come from x, while the heating-value total, the transmission loss and the
// emission come from the variant's common data.
void WriteNwgReferenzergebnisse(TfrmAusgabe& a, int v, bool kurz, const TNwgEnergien& x)
{
    const TProjektDokument& p = a.Projekt;
    const TPCommonDaten& r = Record(p, v);
    if (kurz) {
        a.TAddX();
        a.TAddB(S("Ergebnisse für das Referenzgebäude nach ") + p.strLawVersion + S(":\r"));
        a.TAddX();
    } else {
        a.TFastAddF(11, afsBold, S("Zusammenfassung der Ergebnisse des Referenzgebäudes nach %s\r"), {p.strLawVersion});
        a.TAddX();
        // Only the long form sets tab stops. The short form runs inside WriteNwgKurzergebnisse,
        // which has already set the same two.
        a.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});
    }

    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    Zeile(a, "\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", x.P_total);
    // Text before the first tab is a margin note that continues over the following lines, here
    // with the norm in the short form. Moving or dropping a line can tear such a note apart.
    Zeile(a, "(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", x.P_heat);
    Zeile(a, kurz ? "(nach DIN 18599)\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r"
                  : "\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r",
          x.P_cool);
    Zeile(a, "\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", x.P_dhw);
    Zeile(a, "\tPrimärenergiebedarf Beleuchtung Q|Dl|D,|Dp\t%.0n kWh/a\r", x.P_light);
    Zeile(a, "\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dv|D,|Dp\t%.0n kWh/a\r", x.P_vent);
    // Differences up to 0.001 count as equal, so rounding noise does not bring up the extra line.
    // With 50000 in total and 48000 for the proof, the line and its explanation appear.
    if (kurz && std::abs(double(x.GEG_p) - double(x.P_total)) > 0.001) {
        Zeile(a, "\tPrimärenergiebedarf für GEG-Nachweis Q|Dp\t%.0n kWh/a\r", x.GEG_p);
        a.TAdd(S("\t(Anteil GEG und ggf. Teilanrechnung Kälte Q|Dc|D,|Dp)"));
    }

    a.TAddX();
    a.TAddB(S("Endenergie:"));
    Zeile(a, kurz ? "\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r" : "\tEndenergiebedarf gesamt Q|Df\t%.0n kWh/a\r",
          x.F_total);
    Zeile(a, "(Referenzgebäude)\tEndenergiebedarf Heizung Q|Dh|D,|De\t%.0n kWh/a\r", x.F_heat_aux);
    Zeile(a, "(incl. Hilfsenergie)\tEndenergiebedarf Kälte Q|Dc|D,|De\t%.0n kWh/a\r", x.F_cool_aux);
    Zeile(a, "\tEndenergiebedarf Warmwasser Q|Dw|D,|De\t%.0n kWh/a\r", x.F_dhw);
    Zeile(a, "\tEndenergiebedarf Beleuchtung Q|Dl|D,|De\t%.0n kWh/a\r", x.F_light);
    Zeile(a, "\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dv\t%.0n kWh/a\r", x.F_vent);
    // This total is based on the lower heating value and is taken from the stored reference
    // result, not from x. The first total of the block is labelled as based on the gross calorific
    // value, so the two numbers may differ.
    if (kurz)
        Zeile(a, "\tEndenergiebedarf gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Ref_Qe);

    a.TAddX();
    a.TAddB(S("Endenergie:"));
    // This block splits the final energy by generation instead of by use, and the heating and
    // cooling lines leave out auxiliary energy. They therefore need not match the lines of the
    // block above.
    Zeile(a, "\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", x.G_heat);
    Zeile(a, "(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", x.G_ahu_heat);
    Zeile(a, "(nach Bedarfsdeckung)\tWärmeerzeugung Absorptionskältemaschine Q|Dh|D,|DA|DK|DM|D,|Df\t%.0n kWh/a\r", x.G_abs);
    Zeile(a, "\tKälteerzeugung Raumkühlung Q|Dc|D,|Df\t%.0n kWh/a\r", x.G_cool);
    Zeile(a, "\tKälteerzeugung RLT-Kühlfunktion Q|Dc|U*|D,|Df\t%.0n kWh/a\r", x.G_ahu_cool);
    Zeile(a, "\tDampferzeugung/Befeuchtung (nur Dampf) Q|Dm|U*|D,|Df\t%.0n kWh/a\r", x.G_steam);
    Zeile(a, "\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", x.G_dhw);
    // Air transport and lighting have no G_ field, so both views print the same F_ values.
    Zeile(a, "\tHilfsenergie Lufttransport Q|Dv|D,|Df\t%.0n kWh/a\r", x.F_vent);
    Zeile(a, "\tBeleuchtung Q|Dl|D,|Df\t%.0n kWh/a\r", x.F_light);

    a.TAddX();
    a.TAddB(S("Hilfsenergie:"));
    Zeile(a, "\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", x.A_total);
    // Both forms print the same sum of heating and air heating auxiliary energy. The long form
    // gives the label a line of its own and puts symbol and value on the next.
    if (kurz) {
        Zeile(a, "(Referenzgebäude)\tHilfsenergiebedarf Heizung und Wärme RLT-Anlage W|Dh + W|Dh*\t%.0n kWh/a\r",
              double(x.A_heat) + x.A_ahu_heat);
    } else {
        a.TAdd(S("(Referenzgebäude)\tHilfsenergiebedarf Heizung und Wärme RLT-Anlage\r"));
        Zeile(a, "\tW|Dh + W|Dh*\t%.0n kWh/a\r", double(x.A_heat) + x.A_ahu_heat);
    }
    Zeile(a, "\tHilfsenergiebedarf Kühlsystem W|Dc\t%.0n kWh/a\r", x.A_cool);
    Zeile(a, "\tHilfsenergiebedarf Kälte RLT-Anlage W|Dc*\t%.0n kWh/a\r", x.A_ahu_cool);
    Zeile(a, "\tHilfsenergiebedarf Befeuchtung W|Dm\t%.0n kWh/a\r", x.A_humid);
    Zeile(a, "\tHilfsenergiebedarf Absorptionskältemaschine W|Dc|D,|Df|D,|Dt|Dh|De|Dr|Dm\t%.0n kWh/a\r", x.A_abs);
    Zeile(a, "\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", x.A_dhw);
    Zeile(a, "\tHilfsenergiebedarf Lüftung W|Dv\t%.0n kWh/a\r", x.F_vent);

    // The reference building's useful energies count unconditionally.
    a.TAddX();
    a.TAddB(S("Nutzenergie:"));
    // Cooling is static cooling, air cooling and humidification together, and it enters the total
    // below as one item. For heating 100 + 20, cooling 30 + 10 + 0, hot water 15 and lighting 25
    // the total is 200.
    const double kuehl = double(x.N_cool) + x.N_air_cool + x.N_humid;
    Zeile(a, "\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r",
          double(x.N_heat) + x.N_air_heat + kuehl + x.N_dhw + x.N_light);
    Zeile(a, "(Referenzgebäude)\tNutzenergiebedarf Heizung Q|Dh|D,|Db + Q|Dv|Dh|D,|Db\t%.0n kWh/a\r",
          double(x.N_heat) + x.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf Kühlung Q|Dc|D,|Db + Q|Dv|Dc|D,|Db + Q|Dm|U*|D,|Db\t%.0n kWh/a\r", kuehl);
    Zeile(a, "\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", x.N_dhw);
    Zeile(a, "\tNutzenergiebedarf Beleuchtung Q|Dl|D,|Db\t%.0n kWh/a\r\r", x.N_light);
    Zeile(a, "\tNutzenergiebedarf Heizung statisch Q|Dh|D,|Db\t%.0n kWh/a\r", x.N_heat);
    Zeile(a, "\tNutzenergiebedarf Heizung Luftaufbereitung Q|Dv|Dh|D,|Db\t%.0n kWh/a\r", x.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf Kühlung statisch Q|Dc|D,|Db\t%.0n kWh/a\r", x.N_cool);
    Zeile(a, "\tNutzenergiebedarf Kühlung Luftaufbereitung Q|Dv|Dc|D,|Db\t%.0n kWh/a\r", x.N_air_cool);
    Zeile(a, "\tNutzenergiebedarf Befeuchtung Q|Dm|U*|D,|Db\t%.0n kWh/a\r\r", x.N_humid);
    // The two coil lines show the same amounts as the air treatment lines above under another
    // label; they are not further items of the sum.
    Zeile(a, "\tNutzenergiebedarf für RLT-Heizregister Q|Dh|U*|D,|Db\t%.0n kWh/a\r", x.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf für RLT-Kühlregister Q|Dc|U*|D,|Db\t%.0n kWh/a\r", x.N_air_cool);

    a.TAddX();
    // Numerator and envelope area are handed over separately, and the # in the text marks the
    // place of the formatted quotient. Both values belong to the variant's common data.
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust H|DT':\t# W/(m²K)\r"), S("%.3n"), r.RefHt, r.AHuelle);
    Zeile(a, "\tCO|D2-Emission Referenzgebäude:\t%.0n kg/a\r", r.RefEmCO);
}

void WriteNwgKurzergebnisse(TfrmAusgabe& a, int variante, qint64)
{
    // With an empty source record the energies come from the kernel, the time from the system
    // clock and the version from the program. The block ID is not used.
    WriteNwgKurzergebnisse(a, variante, TNwgKurzQuellen{});
}

// Prints the whole form in a fixed order: heading and calculation basis, building data, primary,
// final, auxiliary and useful energy, heat balance, savings, reference building and economics.
void WriteNwgKurzergebnisse(TfrmAusgabe& a, int v, const TNwgKurzQuellen& q)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const int modus = Modus(p);
    // A certificate based on consumption has no demand figures to show. The user gets a hint, and
    // the return comes before the heading, so nothing is written to the report.
    if (modus == modeExistingBuilding && !o.EAWBedarf) {
        MOut(S("Kurzergebnisse können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" nicht verwendet werden."),
             moHint);
        return;
    }
    const TPCommonDaten& r = Record(p, v);
    // Variant 0 holds the base data against which a later variant's savings are measured.
    const TPCommonDaten& r0 = Record(p, 0);
    // One way to the energies of both buildings: ref false gives the actual building, true the
    // reference building. A source given by the caller takes the place of the kernel.
    auto energien = [&](bool ref) {
        return q.Energien ? q.Energien(v, ref) : NwgEnergien(Gebaeude(p, v, ref).get());
    };
    const TNwgEnergien e = energien(false);
    const TNwgUmwelt u = q.Umwelt ? q.Umwelt(v) : NwgUmwelt(Gebaeude(p, v, false).get());

    a.InsertFormHeading(S("Kurzergebnisse"), v);
    a.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});

    // Time and version can both be supplied. When they are, these two lines depend neither on the
    // clock nor on the running program.
    const QDateTime jetzt = q.Jetzt ? q.Jetzt() : QDateTime::currentDateTime();
    a.TAdd(S("Berechnung vom ") + DateTimeToStr(jetzt) + S("\r"));
    a.TAdd(Programmversion(q.Version.isEmpty() ? ProgramVersion() : q.Version));
    // A mode without a case here, such as modeKfW, gets no mode line; the rest of the form is
    // printed all the same.
    switch (modus) {
    case modeGEG:
        a.TAdd(S("Berechnungsmodus: Energieausweis und GEG-Nachweis nach GEG § 80 Abs. 1 (Neubau, Umbau)\r"));
        if (o.NWGVereinfacht)
            a.TAdd(S("(vereinfachtes Verfahren)\r"));
        break;
    case modeFree: a.TAdd(S("Berechnungsmodus: freie Berechnung ") + p.strDINVersion + S("\r")); break;
    case modeExistingBuilding: a.TAdd(S("Berechnungsmodus: Energieausweis nach GEG § 80 Abs. 2 (Bestandsgebäude)\r")); break;
    default: break;
    }
    // The project's own climate region matters in a free calculation and for the QNG_LCA option.
    // With that option outside free mode, an added note says that the GEG calculation still uses
    // the reference climate. Without project tables the region stays empty.
    if (modus == modeFree || o.QNG_LCA) {
        const QString klima = p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S("Klima")).toString() : QString();
        a.TAdd(S("Klimaregion: "));
        a.TAdd2(klima);
        a.TAdd(S("\r"));
        if (modus != modeFree)
            a.TAdd(S("(Für die Berechnung des PV-Ertrages der LCA-Berechnung, die Berechnung nach GEG erfolgt mit dem "
                     "Referenzklima.)\r"));
    } else {
        a.TAdd(S("Klimaregion: Referenzklima Deutschland\r"));
    }
    a.TAdd(S("Berechnungsvorschrift: ") + p.strLawVersion + S(" mit ") + p.strDINVersion + S("\r\r"));

    a.TAddX();
    a.TAddB(S("Bauphysik:\tGesamtgebäude\r"));
    Zeile(a, modus == modeFree ? "\tkonditioniertes Volumen V|De\t%.0n m³\r" : "\tthermisch konditioniertes Volumen V|De\t%.0n m³\r",
          r.VolBrut);
    Zeile(a, "\tNettogrundfläche A|DN|DG|DF\t%.0n m²\r", r.An);
    // Guards the division: a building without volume loses this line instead of printing an
    // infinite value. An envelope of 1200 m² around 3000 m³ gives 0.40.
    if (r.VolBrut > 0.01f)
        Zeile(a, "\tVerhältnis A/V|De\t%.2n 1/m\r", double(r.AHuelle) / double(r.VolBrut));
    Zeile(a, "\tLuftvolumen V\t%.0n m³\r", r.VolNet);
    Zeile(a, "\tFläche Gebäudehülle A\t%.1n m²\r", r.AHuelle);

    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    // Only the total depends on the mode: the free calculation shows the kernel's sum, the others
    // the stored result that the savings further down also use. The shares by use come from e in
    // every mode.
    Zeile(a, "\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", modus == modeFree ? e.P_total : r.Qp);
    Zeile(a, "\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", e.P_heat);
    Zeile(a, "\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r", e.P_cool);
    Zeile(a, "\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", e.P_dhw);
    Zeile(a, "\tPrimärenergiebedarf Beleuchtung Q|Dl|D,|Dp\t%.0n kWh/a\r", e.P_light);
    Zeile(a, "\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dv|D,|Dp\t%.0n kWh/a\r", e.P_vent);
    a.TAddF(S("\tPrimärenergieanteil regenerativer Strom ") + p.strLawVersion + S("\t%.0n kWh/a\r"), {D(r.Qp_pv)});

    // The kernel keeps one view of the energy balance: the credited block and the block by use
    // read the same final energies.
    const float pvSumme = std::accumulate(r.Qpv_GEG.begin(), r.Qpv_GEG.end(), 0.0f);
    // Decides whether the block with the credited electricity appears, which takes both the flag
    // and a sum above 0.0001. It also decides where the total by lower heating value goes: into
    // this block or to the end of the next one, so outside free mode it is printed exactly once.
    const bool pvBlock = r.bRegEnergyMonthly && pvSumme > 0.0001f;
    if (pvBlock) {
        a.TAddX();
        a.TAddB(S("Endenergie:"));
        Zeile(a, "\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r", e.F_total);
        Zeile(a, "(mit Abzug des\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r", e.F_heat_aux);
        Zeile(a, "regen. Stromertrags)\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r", e.F_cool_aux);
        Zeile(a, "\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r", e.F_dhw);
        Zeile(a, "\tEndenergiebedarf Beleuchtung Q|Dl|D,|Df\t%.0n kWh/a\r", e.F_light);
        Zeile(a, "\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dv\t%.0n kWh/a\r", e.F_vent);
        a.TAddF(S("\tangerechneter Endenergieanteil regenerativer Strom ") + p.strLawVersion + S("\t%.0n kWh/a\r"),
                {D(pvSumme)});
        if (modus != modeFree)
            Zeile(a, "\tEndenergiebedarf nach GEG gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Qe);
    }
    a.TAddX();
    a.TAddB(S("Endenergie:"));
    // From here the environmental energy is taken out, which the credited block above leaves in.
    // With 10000 in total and 3000 from the environment the line shows 7000. Lighting and
    // ventilation have no environmental share to subtract.
    Zeile(a, "\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r", double(e.F_total) - u.Total);
    Zeile(a, "(incl. Hilfsenergie)\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r", double(e.F_heat_aux) - u.HeatAux);
    Zeile(a, "\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r", double(e.F_cool_aux) - u.CoolAux);
    Zeile(a, "\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r", double(e.F_dhw) - u.DHW);
    Zeile(a, "\tEndenergiebedarf Beleuchtung Q|Dl|D,|Df\t%.0n kWh/a\r", e.F_light);
    Zeile(a, "\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dv\t%.0n kWh/a\r", e.F_vent);
    if (!pvBlock && modus != modeFree)
        Zeile(a, "\tEndenergiebedarf gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Qe);

    a.TAddX();
    a.TAddB(S("Endenergie:"));
    // The subtraction matches the basis of each value: G_heat has no auxiliary energy, so GenHeat
    // is used and not HeatAux.
    Zeile(a, "\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", double(e.G_heat) - u.GenHeat);
    Zeile(a, "(nach Bedarfsdeckung)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r",
          double(e.G_ahu_heat) - u.GenAhuHeat);
    Zeile(a, "\tWärmeerzeugung Absorptionskältemaschine Q|Dh|D,|DA|DK|DM|D,|Df\t%.0n kWh/a\r", double(e.G_abs) + u.GenAbs);
    Zeile(a, "\tKälteerzeugung Raumkühlung Q|Dc|D,|Df\t%.0n kWh/a\r", double(e.G_cool) - u.GenCool);
    Zeile(a, "\tKälteerzeugung RLT-Kühlfunktion Q|Dc|U*|D,|Df\t%.0n kWh/a\r", double(e.G_ahu_cool) - u.GenAhuCool);
    Zeile(a, "\tDampferzeugung/Befeuchtung (nur Dampf) Q|Dm|U*|D,|Df\t%.0n kWh/a\r", double(e.G_steam) + u.GenSteam);
    Zeile(a, "\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", double(e.G_dhw) - u.GenDHW);
    Zeile(a, "\tHilfsenergie Lufttransport W|Dv|D,|Df\t%.0n kWh/a\r", e.F_vent);
    Zeile(a, "\tBeleuchtung Q|Dl|D,|Df\t%.0n kWh/a\r", e.F_light);

    a.TAddX();
    a.TAddB(S("Hilfsenergie:"));
    Zeile(a, "\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", e.A_total);
    Zeile(a, "\tHilfsenergiebedarf Heizung und Wärme RLT-Anlage W|Dh + W|Dh*\t%.0n kWh/a\r", double(e.A_heat) + e.A_ahu_heat);
    Zeile(a, "\tHilfsenergiebedarf Kühlsystem W|Dc\t%.0n kWh/a\r", e.A_cool);
    Zeile(a, "\tHilfsenergiebedarf Kälte RLT-Anlage W|Dc*\t%.0n kWh/a\r", e.A_ahu_cool);
    Zeile(a, "\tHilfsenergiebedarf Befeuchtung W|Dm\t%.0n kWh/a\r", e.A_humid);
    Zeile(a, "\tHilfsenergiebedarf Absorptionskältemaschine W|Dc|D,|Df|D,|Dt|Dh|De|Dr|Dm\t%.0n kWh/a\r", e.A_abs);
    Zeile(a, "\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", e.A_dhw);
    Zeile(a, "\tHilfsenergiebedarf Lüftung W|Dv\t%.0n kWh/a\r", e.F_vent);

    // Cooling useful energies count only where the matching generation runs.
    a.TAddX();
    a.TAddB(S("Nutzenergie:"));
    // For example, useful cooling of 800 counts as 0 when G_cool is 0.005, and as 800 when G_cool
    // is 500. The filtered values feed the sum, the cooling line and the separate lines below, so
    // these agree with each other.
    const double nCool = e.G_cool > 0.01f ? e.N_cool : 0.0;
    const double nAirCool = e.G_ahu_cool > 0.01f ? e.N_air_cool : 0.0;
    const double nHumid = e.G_steam > 0.01f ? e.N_humid : 0.0;
    const double kuehl = nCool + nAirCool + nHumid;
    Zeile(a, "\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r", double(e.N_heat) + e.N_air_heat + kuehl + e.N_dhw + e.N_light);
    Zeile(a, "\tNutzenergiebedarf Heizung Q|Dh|D,|Db + Q|Dv|Dh|D,|Db\t%.0n kWh/a\r", double(e.N_heat) + e.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf Kühlung Q|Dc|D,|Db + Q|Dv|Dc|D,|Db + Q|Dm|U*|D,|Db\t%.0n kWh/a\r", kuehl);
    Zeile(a, "\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", e.N_dhw);
    Zeile(a, "\tNutzenergiebedarf Beleuchtung Q|Dl|D,|Db\t%.0n kWh/a\r\r", e.N_light);
    Zeile(a, "\tNutzenergiebedarf Heizung statisch Q|Dh|D,|Db\t%.0n kWh/a\r", e.N_heat);
    Zeile(a, "\tNutzenergiebedarf Heizung Luftaufbereitung Q|Dv|Dh|D,|Db\t%.0n kWh/a\r", e.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf Kühlung statisch Q|Dc|D,|Db\t%.0n kWh/a\r", nCool);
    Zeile(a, "\tNutzenergiebedarf Kühlung Luftaufbereitung Q|Dv|Dc|D,|Db\t%.0n kWh/a\r", nAirCool);
    Zeile(a, "\tNutzenergiebedarf Befeuchtung Q|Dm|U*|D,|Db\t%.0n kWh/a\r\r", nHumid);
    Zeile(a, "\tNutzenergiebedarf für RLT-Heizregister Q|Dh|U*|D,|Db\t%.0n kWh/a\r", e.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf für RLT-Kühlregister Q|Dc|U*|D,|Db\t%.0n kWh/a\r", e.N_air_cool);

    a.TAddX();
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust H|DT':\t# W/(m²K)\r"), S("%.3n"), r.Ht, r.AHuelle);

    a.TAddX();
    a.TAddB(S("Wärmebilanz Heizung:"));
    // The same quotient as just above, printed again as the first line of the heat balance.
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust H|DT':\t# W/(m²K)\r"), S("%.3n"), r.Ht, r.AHuelle);
    Quotient(a, S("\tspezifischer Wärmebrückenverlust H|DT|D,|DW|DB':\t# W/(m²K)\r"), S("%.3n"), r.HTWaermebruecken, r.AHuelle);
    // This quotient is based on the net floor area An, while the two before it are based on the
    // envelope area.
    Quotient(a, S("\tspezifischer Heizwärmebedarf q|Dh\t# kWh/(m²a)\r"), S("%.1n"), r.Qh, r.An);
    Zeile(a, "\tTransmissionswärmeverluste Q|Dt\t%.0n kWh/a\r", r.Qt);
    Zeile(a, "\tLüftungswärmeverluste Q|Dv\t%.0n kWh/a\r", r.Qv);
    Zeile(a, "\tsolare Wärmegewinne Q|Ds\t%.0n kWh/a\r", r.Qs);
    Zeile(a, "\tinterne Wärmegewinne Q|Di\t%.0n kWh/a\r", r.Qi);
    Zeile(a, "\tCO|D2-Emission:\t%.0n kg/a\r", r.EmCO);

    // The reference values are scaled by this factor before the variant's are subtracted. With a
    // factor of 0.75, a reference of 40000 and a variant of 25000 the saving is 30000 - 25000 =
    // 5000. A variant that needs more than the scaled reference shows a negative saving.
    const double f = Gesetzesfakten(o.GEGMode).EinsparFaktor;
    Zeile(a, "\tEinsparung Endenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r", f * r.Ref_Qe - r.Qe);
    Zeile(a, "\tEinsparung Primärenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r", f * r.Ref_Qp - r.Qp);
    Zeile(a, "\tEinsparung CO|D2-Emission gegenüber Referenzgebäude:\t%.0n kg/a\r", f * r.RefEmCO - r.EmCO);
    Zeile(a, "\t(Ergebnisse des Referenzgebäudes mit Faktor %.2f abgemindert)\r", f);
    // Variant 0 is the base itself, so the comparison would only give zeros. No factor applies
    // here: 50000 in the base and 42000 in the variant give 8000.
    if (v > 0) {
        Zeile(a, "\tEinsparung Endenergie gegenüber Stammdaten:\t%.0n kWh/a\r", double(r0.Qe) - r.Qe);
        Zeile(a, "\tEinsparung Primärenergie gegenüber Stammdaten:\t%.0n kWh/a\r", double(r0.Qp) - r.Qp);
        Zeile(a, "\tEinsparung CO|D2-Emission gegenüber Stammdaten:\t%.0n kg/a\r", double(r0.EmCO) - r.EmCO);
    }

    // A free calculation has no reference building to show. The reference energies are read only
    // inside this branch, so other modes do not ask for that building.
    if (modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && o.EAWBedarf))
        WriteNwgReferenzergebnisse(a, v, true, energien(true));

    WriteKurzOekonomie(a, v);
    a.TAddX();
}
