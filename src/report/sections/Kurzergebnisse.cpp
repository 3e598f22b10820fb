/*
 * Prints the short results of a variant: a header, building data, primary, final, auxiliary and
 * useful energies, savings, the reference building and the economics. The energy functions first
 * copy the figures of a calculated building into plain records, and the block writers then print
 * from these records and from the variant's result record. WriteKurzergebnisse ties this together
 * and sets the tab stops that the blocks rely on. TKurzQuellen lets a caller supply buildings,
 * energies, time and version; what it leaves out comes from the project's calculation, the clock
 * and the program. The list of renovation measures is written separately at the end.
 */
#include "report/sections/Kurzergebnisse.h"

#include "calc/Pipeline.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "platform/os/DateTime.h"
#include "platform/os/MOut.h"
#include "platform/os/Version.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/nwg/Gesetzesfakten.h"

#include <QStringList>

#include <cmath>
#include <numeric>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// The text is a format for exactly one number, so a literal percent sign in it must be doubled.
void Zeile(TfrmAusgabe& a, const char* text, double wert) { a.TAddF(S(text), {D(wert)}); }

// The result building of a variant or its reference.
std::shared_ptr<k18599::DIN18599Building> Rechengebaeude(const TProjektDokument& p, const TKurzQuellen& q, int v, bool ref)
{
    // A supplied source takes precedence completely: if it returns null, the navigator is not
    // asked instead. The energy functions accept that null and return an untouched record.
    if (q.Gebaeude)
        return q.Gebaeude(v, ref);
    // Callers pass the result on with .get() inside the same expression. The temporary shared_ptr
    // lives until that expression ends, which keeps the building alive while its figures are
    // copied.
    ICalcNavigator* calc = p.CalcNavigator();
    return calc ? calc->KernelBuilding(v, ref) : nullptr;
}

double Feld(const TProjektDokument& p, const char* name)
{
    // Missing tables and values that are not numbers both come out as 0, so callers cannot tell an
    // unset field from a stored zero and treat both as "not given".
    return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, QString::fromLatin1(name)).toDouble() : 0.0;
}

}  // namespace

namespace kurz {

void Quotient(TfrmAusgabe& a, QString zeile, const QString& zahl, double z, double n)
{
    // The "#" in the line stands for the number. With a positive divisor it becomes the format
    // given in zahl, otherwise a dash, and then no argument is passed: 180 over 450 with "%.3n"
    // prints 0.400, while an area of 0 prints "-". Each "#" is replaced, so the line must not
    // contain one for another purpose. The line is taken by value because replace changes it in
    // place.
    if (n > 0)
        a.TAddF(zeile.replace(QStringLiteral("#"), zahl), {D(z / n)});
    else
        a.TAddF(zeile.replace(QStringLiteral("#"), S("-")), {});
}

int Modus(const TProjektDokument& p)
{
    // The project field wins over the document's own mode, which serves only when the tables are
    // missing or the field is null. Code that asks for the mode should come through here, so that
    // the header, the choice of blocks and NachweisGefuehrt agree.
    const QVariant v = p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S("Modus")) : QVariant();
    return v.isNull() ? int(p.Modus) : v.toInt();
}

bool NachweisGefuehrt(const TProjektDokument& p) { return Modus(p) != modeFree; }

QString KeinNachweisText()
{
    return S("Es wurde kein Nachweis geführt: die freie Berechnung bildet kein Referenzgebäude und keine "
             "zulässigen Werte.");
}

}  // namespace kurz

using kurz::Modus;
using kurz::Quotient;

namespace {

// The primary and final energies by use that both forms read alike.
template <class E>
void Verwendungen(k18599::DIN18599Building& b, E& e)
{
    // Works for both record types because they use the same field names; renaming one of these
    // fields in only one record stops the template from compiling.
    k18599::PrimaryEnergyResults& p = b.GetPrimaryEnergyResults();
    e.P_total = p.Total();
    e.P_heat = p.GetByUse().Heating();
    e.P_cool = p.GetByUse().Cooling();
    e.P_dhw = p.GetByUse().DHW();
    k18599::FinalEnergyResults& f = b.GetEnergyResults().GetFinalEnergy();
    k18599::FinalEnergyByUse& u = f.GetByUse();
    k18599::AuxiliaryResults& aux = u.GetAuxiliary();
    e.F_total = f.Total();
    // Heating here means all three heating shares plus the auxiliary energy of the heating group.
    // Hot water below is taken without its auxiliary energy, so the two figures do not have the
    // same scope.
    e.F_heat_aux = u.Heating1() + u.Heating2() + u.Heating3() + aux.Heating();
    e.F_cool_aux = u.Cooling() + aux.Cooling();
    e.F_dhw = u.DHW();
}

}  // namespace

TKurzEnergien KurzEnergien(k18599::DIN18599Building* b, float creditedHeating, float creditedDHW)
{
    TKurzEnergien e;
    // Without a building the record stays as constructed, and the report still prints all its
    // lines from it.
    if (!b)
        return e;
    Verwendungen(*b, e);
    // The residential forms print ventilation on a line of its own and take it out of P_heat
    // there. For that reason the heating value is stored here with ventilation still included.
    e.P_ventaux = b->GetPrimaryEnergyResults().GetByUse().Ventilation();

    k18599::FinalEnergyByUse& u = b->GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::AuxiliaryResults& aux = u.GetAuxiliary();
    k18599::AirHandlingResults& rlt = b->GetAirHandlingResults();
    e.F_gen_heat = u.Heating1();
    e.F_gen_ahu = u.Heating2();
    e.F_gen_cool1 = u.Cooling();
    e.F_gen_cool2 = rlt.CoolingFinalEnergy();
    e.F_gen_dhw = u.DHW();
    // The heating group holds the ventilation part.
    e.F_aux = aux.Heating() + aux.Cooling() + aux.DHW();
    e.F_aux_heat = aux.Heating();
    e.F_aux_vent = aux.Ventilation();
    e.F_aux_cool = aux.Cooling();
    e.F_aux_ahu = rlt.HeatingAuxiliary() + rlt.CoolingAuxiliary();
    e.F_aux_dhw = aux.DHW();

    k18599::ProducedElectricity& credited = b->GetEnergyResults().GetProducedCredited();
    // The FR values are the final energies after the credited renewable electricity. The total
    // loses the annual photovoltaic and wind yield, heating and hot water lose the amounts passed
    // in by the caller, and cooling is carried over unchanged. A total of 9000 with 1500 from
    // photovoltaics and 0 from wind leaves 7500.
    e.FR_total = e.F_total - (credited.Photovoltaic().Annual() + credited.Wind().Annual());
    e.FR_heat = e.F_heat_aux - creditedHeating;
    e.FR_cool = e.F_cool_aux;
    e.FR_dhw = e.F_dhw - creditedDHW;

    // Collects the environmental energy, such as a heat pump draws from its surroundings, so that
    // the forms can deduct it from the final energies. The search stops at the first carrier with
    // this ID; if there is none, the E values keep their defaults and the deduction has no effect.
    for (const auto& c : b->GetEnergyResults().GetEnergyCarriers()) {
        if (c->ID() != "id_Environmental")
            continue;
        k18599::CarrierByUse& cu = c->GetByUse();
        e.E_total = cu.Total();
        e.E_heat_aux = cu.HeatingWithAux();
        e.E_cool_aux = cu.CoolingWithAux();
        e.E_dhw = cu.DHW();
        e.E_gen_heat = cu.Heating();
        e.E_gen_dhw = cu.DHW();
        break;
    }
    k18599::NetEnergyResults& n = b->GetNetEnergyResults();
    // The second heating share is added here, so the residential form shows one heating figure.
    // NwgEnergien keeps the same two shares apart as N_heat and N_air_heat.
    e.N_heat = n.Heating().Annual() + n.HeatingSecond();
    e.N_dhw = n.DHW();
    e.G_p = b->GetResultsGEG().GetResidential().PrimaryEnergy();
    return e;
}

TNwgEnergien NwgEnergien(k18599::DIN18599Building* b)
{
    TNwgEnergien e;
    if (!b)
        return e;
    // Fills the fields shared with the residential record first; what follows adds only what the
    // non-residential forms need besides, chiefly lighting, air handling and the split by
    // generation.
    Verwendungen(*b, e);
    k18599::PrimaryEnergyResults& p = b->GetPrimaryEnergyResults();
    e.P_light = p.GetByUse().Lighting();
    e.P_vent = p.GetByUse().Ventilation();

    k18599::FinalEnergyByUse& u = b->GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::AuxiliaryResults& aux = u.GetAuxiliary();
    k18599::AirHandlingResults& rlt = b->GetAirHandlingResults();
    e.F_light = u.Lighting();
    e.F_vent = u.Ventilation();
    // The kernel has no absorption chillers and no steam humidification: those items stay 0.
    e.G_heat = u.Heating1();
    // The heat and cold of the air-handling units come from the air-handling results, while those
    // for the rooms come from the final energies by use. The two sources feed separate lines in
    // the report.
    e.G_ahu_heat = rlt.HeatingFinalEnergy();
    e.G_cool = u.Cooling();
    e.G_ahu_cool = rlt.CoolingFinalEnergy();
    e.G_dhw = u.DHW();
    e.A_heat = aux.Heating();
    e.A_ahu_heat = rlt.HeatingAuxiliary();
    e.A_cool = aux.Cooling();
    e.A_ahu_cool = rlt.CoolingAuxiliary();
    e.A_dhw = aux.DHW();
    e.A_total = e.A_heat + e.A_ahu_heat + e.A_cool + e.A_ahu_cool + e.A_dhw + aux.Ventilation();

    k18599::NetEnergyResults& n = b->GetNetEnergyResults();
    e.N_heat = n.Heating().Annual();
    e.N_air_heat = n.HeatingSecond();
    // Index 0 is the static room cooling and index 1 the cooling of the supply air. They are
    // printed as separate lines, so swapping the indices would exchange the two without changing
    // their sum.
    e.N_cool = n.Cooling(0).Annual();
    e.N_air_cool = n.Cooling(1).Annual();
    e.N_dhw = n.DHW();
    e.N_light = n.Lighting();
    e.GEG_p = b->GetResultsGEG().GetNonResidential().PrimaryEnergy();
    return e;
}

TNwgUmwelt NwgUmwelt(k18599::DIN18599Building* b)
{
    TNwgUmwelt x;
    if (!b)
        return x;
    // As in KurzEnergien, the first carrier with this ID supplies the figures and the loop ends.
    // Without such a carrier the record is returned as constructed. Hot water has no separate
    // generation figure: DHW and GenDHW hold the same value.
    for (const auto& c : b->GetEnergyResults().GetEnergyCarriers()) {
        if (c->ID() != "id_Environmental")
            continue;
        k18599::CarrierByUse& cu = c->GetByUse();
        x.Total = cu.Total();
        x.HeatAux = cu.HeatingWithAux();
        x.CoolAux = cu.CoolingWithAux();
        x.DHW = cu.DHW();
        x.GenHeat = cu.Heating();
        x.GenCool = cu.Cooling();
        x.GenAhuCool = cu.Cooling2();
        x.GenDHW = cu.DHW();
        break;
    }
    return x;
}

void WriteNwgReferenzZusammenfassung(TfrmAusgabe& a, int variante)
{
    // The empty sources make Rechengebaeude ask the project's navigator for the reference building
    // of the variant. The false selects the stand-alone layout with its own heading.
    WriteNwgReferenzergebnisse(a, variante, false, NwgEnergien(Rechengebaeude(a.Projekt, {}, variante, true).get()));
}

void WriteNwgReferenzergebnisse(TfrmAusgabe& a, int v, bool kurz, const TNwgEnergien& x)
{
    const TProjektDokument& p = a.Projekt;
    const TPCommonDaten& r = Ergebnisdaten(p, v);
    // Two layouts share this function. The stand-alone form sets its own tab stops, while the
    // short form continues in those that WriteKurzergebnisse has already set, at the same
    // positions. A change to the stops in one place therefore has to be made in the other too, or
    // the columns differ between the reports.
    if (kurz) {
        a.TAddX();
        a.TAddB(S("Ergebnisse für das Referenzgebäude nach ") + p.strLawVersion + S(":\r"));
        a.TAddX();
    } else {
        a.TFastAddF(11, afsBold, S("Zusammenfassung der Ergebnisse des Referenzgebäudes nach %s\r"), {p.strLawVersion});
        a.TAddX();
        a.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});
    }

    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    Zeile(a, "\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", x.P_total);
    Zeile(a, "(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", x.P_heat);
    Zeile(a, kurz ? "(nach DIN 18599)\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r"
                  : "\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r",
          x.P_cool);
    Zeile(a, "\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", x.P_dhw);
    Zeile(a, "\tPrimärenergiebedarf Beleuchtung Q|Dl|D,|Dp\t%.0n kWh/a\r", x.P_light);
    Zeile(a, "\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dv|D,|Dp\t%.0n kWh/a\r", x.P_vent);
    // The value for the proof gets its own line only where it really differs from the total; the
    // tolerance absorbs rounding. A total of 100 with a proof value of 99.5 prints the line, one
    // with 100.0005 does not.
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
    // The other figures in this block come from the energy record x, but this total based on the
    // net calorific value exists only in the variant's result record and is thus printed in the
    // short form alone.
    if (kurz)
        Zeile(a, "\tEndenergiebedarf gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r", r.Ref_Qe);

    a.TAddX();
    a.TAddB(S("Endenergie:"));
    Zeile(a, "\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", x.G_heat);
    Zeile(a, "(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", x.G_ahu_heat);
    Zeile(a, "(nach Bedarfsdeckung)\tWärmeerzeugung Absorptionskältemaschine Q|Dh|D,|DA|DK|DM|D,|Df\t%.0n kWh/a\r", x.G_abs);
    Zeile(a, "\tKälteerzeugung Raumkühlung Q|Dc|D,|Df\t%.0n kWh/a\r", x.G_cool);
    Zeile(a, "\tKälteerzeugung RLT-Kühlfunktion Q|Dc|U*|D,|Df\t%.0n kWh/a\r", x.G_ahu_cool);
    Zeile(a, "\tDampferzeugung/Befeuchtung (nur Dampf) Q|Dm|U*|D,|Df\t%.0n kWh/a\r", x.G_steam);
    Zeile(a, "\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", x.G_dhw);
    Zeile(a, "\tHilfsenergie Lufttransport Q|Dv|D,|Df\t%.0n kWh/a\r", x.F_vent);
    Zeile(a, "\tBeleuchtung Q|Dl|D,|Df\t%.0n kWh/a\r", x.F_light);

    a.TAddX();
    a.TAddB(S("Hilfsenergie:"));
    Zeile(a, "\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", x.A_total);
    // Both layouts print the same sum of room heating and air-handling heating; the stand-alone
    // form only moves the label to a line of its own. The first operand is widened to double so
    // that the addition runs in double precision.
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
    // Static cooling, supply air cooling and humidification form one cooling figure that also
    // enters the total: 300 + 200 + 0 gives 500 on the cooling line and 500 within the sum. The
    // single shares are listed again further down, so those lines must not be added to the total a
    // second time.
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
    Zeile(a, "\tNutzenergiebedarf für RLT-Heizregister Q|Dh|U*|D,|Db\t%.0n kWh/a\r", x.N_air_heat);
    Zeile(a, "\tNutzenergiebedarf für RLT-Kühlregister Q|Dc|U*|D,|Db\t%.0n kWh/a\r", x.N_air_cool);

    a.TAddX();
    // The loss of the reference building is divided by the envelope area in the variant's record,
    // since the record is read for only one area here.
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust H|DT':\t# W/(m²K)\r"), S("%.3n"), r.RefHt, r.AHuelle);
    Zeile(a, "\tCO|D2-Emission Referenzgebäude:\t%.0n kg/a\r", r.RefEmCO);
}

void WriteKurzOekonomie(TfrmAusgabe& a, int v)
{
    const TProjektDokument& p = a.Projekt;
    // An index out of range falls back to variant 0, so the array access stays within bounds.
    const TOekoDaten& oe = p.OekoDaten[std::size_t(v >= 0 && v < VariantCount ? v : 0)];
    // A useful life of zero means there is no economic data for the variant, and the whole block
    // including its heading is left out.
    if (oe.Nutzung1 > 0) {
        a.TAddX();
        a.TAddB(S("Ökonomie:"));
        a.TAddF(S("\tKapitalzinssatz\t%.2n %%\r"), {D(oe.Kapitalzins)});
        a.TAddF(S("\tkalkulatorischer Zinssatz\t%.2n %%\r"), {D(Feld(p, "KalkZins"))});
        a.TAddF(S("\tallg. Preissteigerungsrate Energie\t%.1n %%\r"), {D(oe.MWEnergie)});
        // Carriers are addressed by their number, starting at 1 as in the loop over the mean value
        // factors below. A carrier counts as used when its final energy is above zero.
        auto used = [&oe](int i) { return oe.ETREndenergie[std::size_t(i)] > 0; };
        // Each entry links a project field to its line and to the carrier numbers it covers. An
        // initializer_list does not own its numbers: they live as long as raten, so an entry must
        // not be handed out of this function.
        const struct {
            const char* feld;
            const char* text;
            std::initializer_list<int> traeger;
        } raten[] = {
            {"PGas", "\tPreissteigerungsrate Erdgas H\t%.1n %%\r", {2}},
            {"PFGas", "\tPreissteigerungsrate Flüssiggas\t%.1n %%\r", {3}},
            {"POel", "\tPreissteigerungsrate Heizöl\t%.1n %%\r", {1}},
            {"PKoks", "\tPreissteigerungsrate Steinkohle\t%.1n %%\r", {4}},
            {"PBraunkohle", "\tPreissteigerungsrate Braunkohle\t%.1n %%\r", {5}},
            {"PHolz", "\tPreissteigerungsrate Stückholz\t%.1n %%\r", {11}},
            {"PPellets", "\tPreissteigerungsrate Pellets\t%.1n %%\r", {12}},
            {"PStrom", "\tPreissteigerungsrate Strom\t%.1n %%\r", {10}},
            {"PFern", "\tPreissteigerungsrate Heizkraftwerk/KWK\t%.1n %%\r", {6, 7, 8, 9}},
        };
        // A rate prints only if it is above 0.001 and at least one of its carriers is used. PFern
        // covers carriers 6 to 9, so a variant that uses only carrier 7 still prints it; a gas
        // rate of 5 % stays out when carrier 2 has no final energy.
        for (const auto& rate : raten) {
            const double wert = Feld(p, rate.feld);
            bool any = false;
            for (int i : rate.traeger)
                any = any || used(i);
            if (wert > 0.001 && any)
                a.TAddF(S(rate.text), {D(wert)});
        }
        a.TAddF(S("\tPreissteigerungsrate Technik\t%.1n %%\r"), {D(oe.MWTechnik)});
        a.TAddF(S("\tPreissteigerungsrate Wartung\t%.1n %%\r"), {D(oe.MWWartung)});
        a.TAddF(S("\tEigenkapital\t%.0n €\r"), {D(oe.EigenkapitalEff)});
        a.TAddF(S("\tNutzungsdauer der Gesamtmassnahme\t%d a\r"), {FmtArg(int(oe.Nutzung1))});
        a.TAddF(S("\tNutzungsdauer der Anlagentechnik\t%d a\r"), {FmtArg(int(oe.Nutzung2))});
        a.TAddF(S("\tKreditlaufzeit\t%d a\r"), {FmtArg(int(oe.Kreditlaufzeit))});
        a.TAddX();
        a.TAddF(S("\tAnnuitätsfaktor Investitionen\t%.3n\r"), {D(oe.aKredit)});
        a.TAddF(S("\tAnnuitätsfaktor Eigenkapital\t%.3n\r"), {D(oe.aKalk)});
        a.TAddF(S("\tallg. Mittelwertfaktor Energie\t%.2n\r"), {D(oe.bEnergie)});
        // This list goes through the carriers singly, unlike the rates above, so district heat
        // from two carriers gives two lines with their own factors. Carriers that are unused or
        // have a factor of 0.001 or less are passed over.
        for (int i = 1; i <= EnergietraegerAnzahl; ++i) {
            if (used(i) && oe.bETR[std::size_t(i)] > 0.001f)
                a.TAddF(S("\tMittelwertfaktor %s\t%.2n\r"),
                        {Energietraeger()[std::size_t(i)].Bezeichung, D(oe.bETR[std::size_t(i)])});
        }
        // The correction factor appears only when one of the two project switches is set; a
        // missing field reads as 0 and counts as off.
        if (Feld(p, "UseEVFaktor") != 0 || Feld(p, "UseISFP") != 0)
            a.TAddF(S("\tKorrekturfaktor Verbrauch/Bedarf (Stammdaten)\t%.2n\r"), {D(p.EVFaktor)});
        a.TAddF(S("\tMittelwertfaktor Wartung\t%.2n\r"), {D(oe.bWartung)});
        a.TAddF(S("\tReinvestitionsfaktor Technik\t%.2n\r"), {D(oe.fReinvest)});
        a.TAddF(S("\tInvestitionskosten\t%.0n €\r"), {D(oe.InvestGesamt)});
        a.TAddF(S("\tWartungskosten ohne Mittelwertfaktor\t%.0n €\r"), {D(oe.Wartung)});
        a.TAddF(S("\tAnnuität\t%.0n €/a\r"), {D(oe.KostenJahr)});
        a.TAddF(S("\tEinsparung Energiekosten\t%.0n €/a\r"), {D(oe.EinsparungKosten)});
        a.TAddF(S("\tAmmortisationsdauer\t%.0n a\r"), {D(oe.Amortisation)});
    }
}

namespace {

// When, with what and how the variant was calculated.
void Kopfzeilen(TfrmAusgabe& a, int modus, bool nwg, const TKurzQuellen& q)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    // Time and version can be supplied by the caller. With both given, these two header lines
    // depend neither on the clock nor on the running program.
    const QDateTime jetzt = q.Jetzt ? q.Jetzt() : QDateTime::currentDateTime();
    a.TAdd(S("Berechnung vom ") + DateTimeToStr(jetzt) + S("\r"));
    a.TAdd(Programmzeile(q.Version.isEmpty() ? ProgramVersion() : q.Version));
    // The line on the calculation mode is optional: a non-residential building in the mode modeKfW
    // and any mode not listed get none. The climate and the calculation rule below print in every
    // case.
    switch (modus) {
    case modeGEG:
        a.TAdd(S("Berechnungsmodus: Energieausweis und GEG-Nachweis nach GEG § 80 Abs. 1 (Neubau, Umbau)\r"));
        if (nwg && o.NWGVereinfacht)
            a.TAdd(S("(vereinfachtes Verfahren)\r"));
        break;
    case modeFree: a.TAdd(S("Berechnungsmodus: freie Berechnung ") + p.strDINVersion + S("\r")); break;
    case modeExistingBuilding: a.TAdd(S("Berechnungsmodus: Energieausweis nach GEG § 80 Abs. 2 (Bestandsgebäude)\r")); break;
    case modeKfW:
        if (!nwg)
            a.TAdd(S("Berechnungsmodus: Referenzgebäude mit Randbedingungen des BEG-Effizienzhaus\r"));
        break;
    default: break;
    }
    // A free calculation uses the project's own climate region, so that is what is named. With
    // QNG_LCA the region is named too, but in the other modes it concerns only the photovoltaic
    // yield, which is why the note in brackets follows. In all remaining cases the reference
    // climate is stated.
    if (modus == modeFree || o.QNG_LCA) {
        const QString klima = p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S("Klima")).toString() : QString();
        a.TAdd(S("Klimaregion: "));
        a.TAdd2(klima);
        a.TAdd(S("\r"));
        if (o.QNG_LCA && modus != modeFree)
            a.TAdd(S("(Für die Berechnung des PV-Ertrages der LCA-Berechnung, die Berechnung nach GEG erfolgt mit dem "
                     "Referenzklima.)\r"));
    } else {
        a.TAdd(nwg ? S("Klimaregion: Referenzklima Deutschland\r") : S("Klimaregion: Referenzklima Deutschland (Potsdam)\r"));
    }
    a.TAdd(S("Berechnungsvorschrift: ") + p.strLawVersion + S(" mit ") + p.strDINVersion + S("\r\r"));
}

// A residential building from its physics to its useful energies.
void WohnBloecke(TfrmAusgabe& a, int modus, const TPCommonDaten& r, const TKurzEnergien& e)
{
    const TProjektDokument& p = a.Projekt;
    a.TAddB(S("Bauphysik:\tGesamtgebäude\r"));
    a.TAddF(modus == modeFree ? S("\tkonditioniertes Volumen V|De\t%.0n m³\r")
                              : S("\tthermisch konditioniertes Volumen V|De\t%.0n m³\r"),
            {D(r.VolBrut)});
    a.TAddF(S("\tGebäudenutzfläche A|DN\t%.0n m²\r"), {D(r.An)});
    a.TAddF(S("\tNettogrundfläche A|DN|DG|DF\t%.0n m²\r"), {D(r.A_NGF)});
    // The ratio is omitted for a volume close to zero, as the division would have no meaning
    // there.
    if (r.VolBrut > 0.01f)
        a.TAddF(S("\tVerhältnis A/V|De\t%.2n 1/m\r"), {D(double(r.AHuelle / r.VolBrut))});
    a.TAddF(S("\tLuftvolumen V\t%.0n m³\r"), {D(r.VolNet)});
    a.TAddF(S("\tFläche Gebäudehülle A\t%.1n m²\r"), {D(r.AHuelle)});
    // The wall area Aw includes the doors, so they are taken off here and listed on their own
    // line. For the same reason the window share below divides by Aw + Af without adding the
    // doors: walls of 80 m² with doors and 20 m² of windows give 20 %. The tiny summand keeps the
    // division defined when both areas are zero.
    a.TAddF(S("\tFläche Außenwände A|DA|DW\t%.1n m²\r"), {D(double(r.Aw - r.ADoor))});
    a.TAddF(S("\tFläche Außentüren A|DT|Dü|Dr\t%.1n m²\r"), {D(r.ADoor)});
    a.TAddF(S("\tFläche Fenster A|DF\t%.1n m²\r"), {D(r.Af)});
    a.TAddF(S("\tFensteranteil A|DF/(A|DA|DW + A|DW + A|DT|Dü|Dr)\t%.2f %%\r"),
            {D(double(r.Af) / (double(r.Aw) + double(r.Af) + 0.000001) * 100.0)});

    // Primary energy.
    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    // A free calculation takes the total from the calculated building, the other modes from the
    // result record.
    a.TAddF(S("\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r"), {D(modus == modeFree ? e.P_total : r.Qp)});
    // The heating figure still contains the ventilation's auxiliary energy, which has its own line
    // two rows down. Without the deduction it would be shown twice: 10000 with 400 for ventilation
    // prints as 9600 and 400.
    a.TAddF(S("\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r"), {D(double(e.P_heat - e.P_ventaux))});
    a.TAddF(S("\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r"), {D(r.Qcp)});
    a.TAddF(S("\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r"), {D(e.P_dhw)});
    a.TAddF(S("\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r"), {D(e.P_ventaux)});
    a.TAddF(S("\tPrimärenergieanteil regenerativer Strom ") + p.strLawVersion + S("\t%.0n kWh/a\r"), {D(r.Qp_pv)});

    // Final energy: with the monthly renewable electricity a block after its deduction first.
    const float pvSumme = std::accumulate(r.Qpv_GEG.begin(), r.Qpv_GEG.end(), 0.0f);
    // The extra block needs both the monthly accounting and a yield above the threshold. The flag
    // also decides where the final energy based on the net calorific value appears: inside this
    // block, or else at the end of the next one. So it prints once, and not at all in a free
    // calculation.
    const bool pvBlock = r.bRegEnergyMonthly && pvSumme > 0.0001f;
    if (pvBlock) {
        a.TAddX();
        a.TAddB(S("Endenergie:"));
        a.TAddF(S("\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r"), {D(e.FR_total)});
        a.TAddF(S("(mit Abzug des\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r"), {D(double(e.FR_heat - e.F_aux_vent))});
        a.TAddF(S("regen. Stromertrags)\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r"), {D(e.FR_cool)});
        a.TAddF(S("\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r"), {D(e.FR_dhw)});
        a.TAddF(S("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dv\t%.0n kWh/a\r"), {D(e.F_aux_vent)});
        a.TAddF(S("\tangerechneter Endenergieanteil regenerativer Strom ") + p.strLawVersion + S("\t%.0n kWh/a\r"),
                {D(pvSumme)});
        if (modus != modeFree)
            a.TAddF(S("\tEndenergiebedarf nach GEG gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r"), {D(r.Qe)});
    }
    a.TAddX();
    a.TAddB(S("Endenergie:"));
    // The final energies include the environmental energy, which is taken off here and in the
    // lines below. With a total of 12000 kWh, 8000 of it from the surroundings, 4000 is printed.
    a.TAddF(S("\tEndenergiebedarf gesamt Q|Df (brennwertbezogen)\t%.0n kWh/a\r"), {D(double(e.F_total - e.E_total))});
    // Two parts leave the heating figure: the ventilation, which has its own line, and the
    // environmental share including auxiliary energy. The scope of both terms has to match, so the
    // value with auxiliary energy is used on either side.
    a.TAddF(S("(incl. Hilfsenergie)\tEndenergiebedarf Heizung Q|Dh|D,|De\t%.0n kWh/a\r"),
            {D(double((e.F_heat_aux - e.F_aux_vent) - e.E_heat_aux))});
    a.TAddF(S("\tEndenergiebedarf Kälte Q|Dc|D,|De\t%.0n kWh/a\r"), {D(double(r.Qce - e.E_cool_aux))});
    a.TAddF(S("\tEndenergiebedarf Warmwasser Q|Dw|D,|De\t%.0n kWh/a\r"), {D(double(e.F_dhw - e.E_dhw))});
    a.TAddF(S("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv\t%.0n kWh/a\r"), {D(e.F_aux_vent)});
    if (!pvBlock && modus != modeFree)
        a.TAddF(S("\tEndenergiebedarf gesamt Q|Df|D,|DH|Di (heizwertbezogen)\t%.0n kWh/a\r"), {D(r.Qe)});

    a.TAddX();
    a.TAddB(S("Endenergie:"));
    a.TAddF(S("\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r"), {D(double(e.F_gen_heat - e.E_gen_heat))});
    a.TAddF(S("(nach Bedarfsdeckung)\tWärmeerzeugung WLA-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r"),
            {D(double(e.F_gen_ahu - e.E_gen_ahu))});
    a.TAddF(S("\tKälteerzeugung Raumkühlung Q|Dc|D,|Df\t%.0n kWh/a\r"), {D(double(e.F_gen_cool2 + e.F_gen_cool1))});
    a.TAddF(S("\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r"), {D(double(e.F_gen_dhw - e.E_gen_dhw))});

    a.TAddX();
    a.TAddB(S("Hilfsenergie:"));
    a.TAddF(S("\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r"), {D(e.F_aux)});
    // Ventilation is taken out of the heating group so that the four lines add up to the total
    // above. With 500 for heating, 200 of it for ventilation, 0 for cooling and 100 for hot water,
    // the total is 600 and the lines read 300, 0, 100 and 200.
    a.TAddF(S("\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r"), {D(double(e.F_aux_heat - e.F_aux_vent))});
    a.TAddF(S("\tHilfsenergiebedarf Kühlsystem W|Dc\t%.0n kWh/a\r"), {D(e.F_aux_cool)});
    a.TAddF(S("\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r"), {D(e.F_aux_dhw)});
    a.TAddF(S("\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r"), {D(e.F_aux_vent)});

    a.TAddX();
    a.TAddB(S("Nutzenergie:"));
    // The cooling share comes from the result record, heating and hot water from the calculated
    // building. The sum uses the same three values as the lines that follow, so a change of source
    // has to be made in both places.
    a.TAddF(S("\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r"), {D(double(e.N_heat + r.Qc + e.N_dhw))});
    a.TAddF(S("\tNutzenergiebedarf Heizung Q|Dh|D,|Db + Q|Dr|Dv|D,|Db\t%.0n kWh/a\r"), {D(e.N_heat)});
    a.TAddF(S("\tNutzenergiebedarf Kälte Q|Dc|D,|Db\t%.0n kWh/a\r"), {D(r.Qc)});
    a.TAddF(S("\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r"), {D(e.N_dhw)});
}

// A non-residential building from its physics to its useful energies and its H_T'.
void NwgBloecke(TfrmAusgabe& a, int modus, const TPCommonDaten& r, const TNwgEnergien& e, const TNwgUmwelt& u)
{
    const TProjektDokument& p = a.Projekt;
    a.TAddX();
    a.TAddB(S("Bauphysik:\tGesamtgebäude\r"));
    Zeile(a, modus == modeFree ? "\tkonditioniertes Volumen V|De\t%.0n m³\r" : "\tthermisch konditioniertes Volumen V|De\t%.0n m³\r",
          r.VolBrut);
    // In a non-residential record the field An is printed as the net floor area; the residential
    // block reads A_NGF for the line with the same label.
    Zeile(a, "\tNettogrundfläche A|DN|DG|DF\t%.0n m²\r", r.An);
    if (r.VolBrut > 0.01f)
        Zeile(a, "\tVerhältnis A/V|De\t%.2n 1/m\r", double(r.AHuelle) / double(r.VolBrut));
    Zeile(a, "\tLuftvolumen V\t%.0n m³\r", r.VolNet);
    Zeile(a, "\tFläche Gebäudehülle A\t%.1n m²\r", r.AHuelle);

    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    // As in the residential block, a free calculation shows the building's own total and the other
    // modes show the record's.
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
    // The same condition as in WohnBloecke, and again it fixes which of the two places prints the
    // final energy based on the net calorific value.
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
    // From here the environmental energy is deducted use by use. Lighting and ventilation have no
    // such share and stay as they are. The values are widened to double before the subtraction.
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
    // These lines show the generation without auxiliary energy, so they deduct the Gen fields of
    // the environmental record and not the ones with auxiliary energy used in the block above.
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
    // A useful demand without generation is set to zero, both in its own line and in the sum. With
    // a cooling demand of 5000 kWh but no room cooling generation, 0 is printed and the total does
    // not contain the 5000. The reference building is treated differently: its demand counts in
    // full.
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
}

// The heating balance and the emissions, the same in both reports.
void Waermebilanz(TfrmAusgabe& a, const TPCommonDaten& r)
{
    a.TAddX();
    a.TAddB(S("Wärmebilanz Heizung:"));
    // The quotients of this block print a dash when their area is missing. The first two refer to
    // the envelope, the heating demand to the area An: 12000 kWh/a over 150 m² gives 80.0
    // kWh/(m²a).
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust H|DT':\t# W/(m²K)\r"), S("%.3n"), r.Ht, r.AHuelle);
    Quotient(a, S("\tspezifischer Wärmebrückenverlust H|DT|D,|DW|DB':\t# W/(m²K)\r"), S("%.3n"), r.HTWaermebruecken, r.AHuelle);
    Quotient(a, S("\tspezifischer Heizwärmebedarf q|Dh\t# kWh/(m²a)\r"), S("%.1n"), r.Qh, r.An);
    a.TAddF(S("\tTransmissionswärmeverluste Q|Dt\t%.0n kWh/a\r"), {D(r.Qt)});
    a.TAddF(S("\tLüftungswärmeverluste Q|Dv\t%.0n kWh/a\r"), {D(r.Qv)});
    a.TAddF(S("\tsolare Wärmegewinne Q|Ds\t%.0n kWh/a\r"), {D(r.Qs)});
    a.TAddF(S("\tinterne Wärmegewinne Q|Di\t%.0n kWh/a\r"), {D(r.Qi)});
    a.TAddF(S("\tCO|D2-Emission:\t%.0n kg/a\r"), {D(r.EmCO)});
}

// No parameter has the type T, so it cannot be deduced and each call has to name it. Variant 0
// holds the master data that the others are compared with; for it, and for negative numbers,
// nothing is printed. A final energy of 20000 in variant 0 and 14000 in this one gives a saving of
// 6000, and a variant that needs more gives a negative number.
template <typename T>
void EinsparungenStammdaten(TfrmAusgabe& a, int v, const TPCommonDaten& r)
{
    if (v <= 0)
        return;
    const TPCommonDaten& r0 = Ergebnisdaten(a.Projekt, 0);
    a.TAddF(S("\tEinsparung Endenergie gegenüber Stammdaten:\t%.0n kWh/a\r"), {D(double(T(r0.Qe) - T(r.Qe)))});
    a.TAddF(S("\tEinsparung Primärenergie gegenüber Stammdaten:\t%.0n kWh/a\r"), {D(double(T(r0.Qp) - T(r.Qp)))});
    a.TAddF(S("\tEinsparung CO|D2-Emission gegenüber Stammdaten:\t%.0n kg/a\r"), {D(double(T(r0.EmCO) - T(r.EmCO)))});
}

// The savings against the reduced reference building and the master data. The residential
// report counts them in single, the non-residential in double precision: T keeps each as it is.
template <typename T>
void Einsparungen(TfrmAusgabe& a, int v, const TPCommonDaten& r, T f)
{
    // The factor reduces only the reference value, not the variant's own. With a reference of
    // 10000, a factor of 0.75 and a variant at 6000 the saving is 7500 - 6000 = 1500. The factor
    // itself is printed below, so that the figures can be followed.
    a.TAddF(S("\tEinsparung Endenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r"), {D(double(f * T(r.Ref_Qe) - T(r.Qe)))});
    a.TAddF(S("\tEinsparung Primärenergie gegenüber Referenzgebäude:\t%.0n kWh/a\r"), {D(double(f * T(r.Ref_Qp) - T(r.Qp)))});
    a.TAddF(S("\tEinsparung CO|D2-Emission gegenüber Referenzgebäude:\t%.0n kg/a\r"),
            {D(double(f * T(r.RefEmCO) - T(r.EmCO)))});
    a.TAddF(S("\t(Ergebnisse des Referenzgebäudes mit Faktor %.2f abgemindert)\r"), {D(double(f))});
    EinsparungenStammdaten<T>(a, v, r);
}

// The residential reference building.
void WohnReferenz(TfrmAusgabe& a, int modus, const TPCommonDaten& r, const TKurzEnergien& x)
{
    const TProjektDokument& p = a.Projekt;
    a.TAddX();
    a.TAddB(S("Ergebnisse für das Referenzgebäude nach ") + p.strLawVersion + S(":\r"));
    // In the mode modeKfW the reference building follows other boundary conditions, and the
    // bracketed line tells the reader so.
    if (modus == modeKfW)
        a.TAdd(S("(Randbedingungen für das BEG-Effizienzhaus)"));
    a.TAddX();
    a.TAddX();
    a.TAddB(S("Primärenergie:"));
    a.TAddF(S("\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r"), {D(x.P_total)});
    // The reference record has the same structure as that of the variant, so ventilation must be
    // taken out of heating here as well.
    a.TAddF(S("(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r"), {D(double(x.P_heat - x.P_ventaux))});
    a.TAddF(S("\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r"), {D(x.P_cool)});
    a.TAddF(S("\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r"), {D(x.P_dhw)});
    a.TAddF(S("\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r"), {D(x.P_ventaux)});
    // The separate line appears only when the value for the proof differs from the total by more
    // than rounding.
    if (std::abs(double(x.G_p) - double(x.P_total)) > 0.001)
        a.TAddF(S("\tPrimärenergiebedarf für GEG-Nachweis Q|Dp\t%.0n kWh/a\r"), {D(x.G_p)});
    a.TAddX();
    a.TAddB(S("Endenergie:"));
    // The FR values are used here. The call for the reference building passes no credits for
    // heating and hot water, so these two rest on the default arguments of KurzEnergien.
    a.TAddF(S("\tEndenergiebedarf gesamt Q|Df\t%.0n kWh/a\r"), {D(x.FR_total)});
    a.TAddF(S("(Referenzgebäude)\tEndenergiebedarf Heizung Q|Dh|D,|De\t%.0n kWh/a\r"), {D(double(x.FR_heat - x.F_aux_vent))});
    a.TAddF(S("(incl. Hilfsenergie)\tEndenergiebedarf Kälte Q|Dc|D,|De\t%.0n kWh/a\r"), {D(x.FR_cool)});
    a.TAddF(S("\tEndenergiebedarf Warmwasser Q|Dw|D,|De\t%.0n kWh/a\r"), {D(x.FR_dhw)});
    a.TAddF(S("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv\t%.0n kWh/a\r"), {D(x.F_aux_vent)});
    a.TAddX();
    a.TAddB(S("Endenergie:"));
    a.TAddF(S("\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r"), {D(x.F_gen_heat)});
    a.TAddF(S("(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r"), {D(x.F_gen_ahu)});
    a.TAddF(S("(nach Bedarfsdeckung)\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r"), {D(x.F_gen_dhw)});
    a.TAddX();
    a.TAddB(S("Hilfsenergie:"));
    // The total is put together from heating, air handling and hot water. Ventilation needs no
    // term of its own because it is already part of the heating group, from which the next line
    // removes it again.
    a.TAddF(S("\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r"), {D(double(x.F_aux_heat + x.F_aux_ahu + x.F_aux_dhw))});
    a.TAddF(S("(Referenzgebäude)\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r"), {D(double(x.F_aux_heat - x.F_aux_vent))});
    a.TAddF(S("\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r"), {D(x.F_aux_dhw)});
    a.TAddF(S("\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r"), {D(x.F_aux_vent)});
    a.TAddX();
    a.TAddB(S("Nutzenergie:"));
    a.TAddF(S("\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r"), {D(double(x.N_dhw + x.N_heat))});
    a.TAddF(S("(Referenzgebäude)\tNutzenergiebedarf Heizung Q|Dh|D,|Db\t%.0n kWh/a\r"), {D(x.N_heat)});
    a.TAddF(S("\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r"), {D(x.N_dhw)});
    a.TAddX();
    Quotient(a, S("\tspezifischer Transmissionswärmeverlust Ref. H|DT':\t# W/(m²K)\r"), S("%.3n"), r.RefHt, r.AHuelle);
    a.TAddF(S("\tCO|D2-Emission Referenzgebäude:\t%.0n kg/a\r"), {D(r.RefEmCO)});
}

}  // namespace

void WriteKurzergebnisse(TfrmAusgabe& a, int v, qint64, TPrjMode art, const TKurzQuellen& q)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const bool nwg = art == prjNWG;
    const int modus = Modus(p);
    // A certificate based on consumption has no calculated demand to report. The user gets a
    // message and the function returns before anything is written, so no empty heading is left in
    // the report.
    if (modus == modeExistingBuilding && !o.EAWBedarf) {
        MOut(S("Kurzergebnisse können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" nicht verwendet werden."),
             moHint);
        return;
    }
    const TPCommonDaten& r = Ergebnisdaten(p, v);
    // Serves the building itself and its reference alike. Energies supplied by the caller come
    // first, and no building is looked up then; otherwise they are read from the calculated
    // building.
    auto nwgEnergien = [&](bool ref) {
        return q.Energien ? q.Energien(v, ref) : NwgEnergien(Rechengebaeude(p, q, v, ref).get());
    };
    TKurzEnergien e;
    TNwgEnergien ne;
    TNwgUmwelt nu;
    // Only the record for the kind of building at hand is filled; the others stay as constructed
    // and are not printed. The residential record also receives the credited heating and hot water
    // from the result record, which its values after deduction need.
    if (nwg) {
        ne = nwgEnergien(false);
        nu = q.Umwelt ? q.Umwelt(v) : NwgUmwelt(Rechengebaeude(p, q, v, false).get());
    } else {
        e = KurzEnergien(Rechengebaeude(p, q, v, false).get(), r.Qhereg, r.Qtwereg);
    }

    a.InsertFormHeading(S("Kurzergebnisse"), v);
    // All blocks below align their label and number with these two stops, so they have to be set
    // before the first block and after the heading.
    a.SetTabStops({4.0, 14.0}, {tkLeft, tkLeft});
    Kopfzeilen(a, modus, nwg, q);
    if (nwg)
        NwgBloecke(a, modus, r, ne, nu);
    else
        WohnBloecke(a, modus, r, e);
    Waermebilanz(a, r);

    // The residential reference results are reduced by the record's factor, the one the proof
    // prints too; the non-residential by the law version's.
    if (nwg) {
        Einsparungen<double>(a, v, r, Gesetzesfakten(o.GEGMode).EinsparFaktor);
    } else if (kurz::NachweisGefuehrt(p)) {
        Einsparungen<float>(a, v, r, r.Ref_Qp_Faktor);
    } else {
        // Without a proof there is no reference building to compare with, so an explanation takes
        // the place of those lines. The comparison with the master data does not depend on it and
        // still follows.
        a.TAdd(S("\t") + kurz::KeinNachweisText() + S("\r"));
        EinsparungenStammdaten<float>(a, v, r);
    }

    // The reference building is fetched only inside this branch, so a free calculation does not
    // ask for one.
    if (modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && o.EAWBedarf)) {
        if (nwg)
            WriteNwgReferenzergebnisse(a, v, true, nwgEnergien(true));
        else
            WohnReferenz(a, modus, r, KurzEnergien(Rechengebaeude(p, q, v, true).get()));
    }

    // The economics come last in both reports and leave out their own heading if the variant has
    // no such data, so no check is needed here.
    WriteKurzOekonomie(a, v);
    a.TAddX();
}

void WriteKurzbeschreibung(TfrmAusgabe& a, int variante, qint64)
{
    // The formulas are replaced under the name of the block being printed; other callers of
    // WriteMassnahmenText can pass a different name.
    WriteMassnahmenText(a, variante, a.BausteinName);
}

void WriteMassnahmenText(TfrmAusgabe& a, int variante, const QString& formelName)
{
    // The variant's title and the measure texts are the user's: they go in unformatted.
    a.TAdd(S("Die Massnahme "));
    a.TAdd2(VUeberschrift(a.Projekt, variante));
    a.TAdd(S(" umfasst folgende Sanierungsvorschläge:\r\r"));
    // The fields KBesch1 to KBesch8 are read in order for this variant. Empty ones are skipped, so
    // the list has no gaps, but a text made up of blanks still counts as an entry because nothing
    // is trimmed. If all are empty, only the introductory sentence remains.
    for (int i = 1; i <= 8; ++i) {
        const QString item = a.Projekt.PTabellen ? Projektfeld(a.Projekt.PTabellen->VariantenTabelle,
                                                              QStringLiteral("KBesch%1").arg(i), S("Nr"), variante)
                                                       .toString()
                                                 : QString();
        if (item.isEmpty())
            continue;
        a.TAdd(S("-  "));
        a.TAdd2(item);
        a.TAdd(S("\r"));
    }
    // Comes after the loop, since the user's texts may contain formulas and have to be in the
    // report before they can be replaced.
    a.ReplaceTextFormulas(variante, formelName);
    a.TAddX();
    a.TAddX();
}
