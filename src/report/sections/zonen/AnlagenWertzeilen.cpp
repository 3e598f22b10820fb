/*
 * Prints labelled value lines for system components, taking the numbers from kernel objects and
 * passing them with a format text to TAddWert. The writers share one pattern: read a value record
 * from the component, and where needed a second one from its type object, then write the lines in
 * a fixed order. Generators end with the useful heat they covered and the primary-energy factor of
 * their carrier, while heating circuits share a helper that picks one part of the annual results.
 * Nothing is caught here, so a read that raises leaves the lines already written in place and
 * passes the error to the caller.
 */
#include "report/sections/zonen/AnlagenWertzeilen.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Shared by the three hot-water generator writers so that their line reads the same. It is kept as
// UTF-8 bytes and needs U() at the point of use.
const char* const kNutzenergie = "vom Erzeuger gedeckte Nutzenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r";

// The primary-energy factor of a carrier as the kernel building holds it; a carrier the
// building does not hold raises.
void Primaerfaktor(const TBlockKontext& k, const std::string& carrierId)
{
    TAddWert(k.Ausgabe, U("Primärenergiefaktor f|Dp\t%.2f\r"), k.Gebaeude.Energietraeger(carrierId).Primaerenergiefaktor());
}
// Takes the carrier from the generator itself. The overload with an explicit ID serves components
// whose carrier is stored in their value record, such as the steam humidifier.
void Primaerfaktor(const TBlockKontext& k, const TBKObjekt& erzeuger) { Primaerfaktor(k, erzeuger.Energietraeger()); }

// The heat the generator gave to hot water and to heating (kWh a year).
double Abgabe(const TBKObjekt& erzeuger)
{
    // Both amounts are widened before the addition, so the sum is formed in double: 2400 for hot
    // water and 9600 for heating give 12000 kWh/a.
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    return double(w.WaermeTW) + double(w.WaermeHeizung);
}

// teil is a zero-based index into the annual results: 1 selects the second part, 2 the third.
// Demand and auxiliary energy are taken with the same index, so the two lines belong to the same
// circuit part.
void KreisZeilen(const TBlockKontext& k, const TBKObjekt& kreis, int teil)
{
    const TBKErgebnissatz jahr = kreis.Ergebnisse().Jahr();
    TAddWert(k.Ausgabe, QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"), jahr.Teil(teil).B);
    TAddWert(k.Ausgabe, QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"), jahr.Hilfsenergie(teil));
}

}  // namespace

// The efficiency comes from the type, while heating-up loss and nominal output come from the
// generator. The generator's record is read only after the first line, so if that read raises, the
// efficiency line remains.
void WriteDHWGasStorageLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    TAddWert(a, U("Kesselwirkungsgrad bei Nennleistung |Sh|Dk|D,|D1|D0|D0\t%.2f\r"), typ.TWErzeugerwerte().Wirkungsgrad);
    const TBKTWErzeugerwerte w = erzeuger.TWErzeugerwerte();
    TAddWert(a, U("Tageswärmeverlust direkt beheizter Speicher im Aufheizbetrieb Q|Dw|D,|Dg|D,|D1|D0|D0\t%.1f kWh\r"),
             w.Aufheizverlust);
    TAddWert(a, U("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, U(kNutzenergie), Abgabe(erzeuger));
    Primaerfaktor(k, erzeuger);
}

// Needs no type object, since the generator's own record supplies the values. That record is read
// before the first line, so a failure there prints nothing.
void WriteDHWBoilerLines(const TBlockKontext& k, const TBKObjekt& erzeuger)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKTWErzeugerwerte w = erzeuger.TWErzeugerwerte();
    TAddWert(a, U("Bereitschaftswärmeverlust q|DB|D,|D7|D0:\t%.3f\r"), w.Bereitschaft70);
    TAddWert(a, U("Nennwärmeleistung Q|Dn:\t%.1n kW\r"), w.Nennleistung);
    TAddWert(a, U("Kesselwirkungsgrad bei Nennleistung|Sh|Dk|D,|DP|Dn:\t%.2f\r"), w.Wirkungsgrad);
    TAddWert(a, U("Verlustleistung Kessel im Stillstand Q|DB|Dw:\t%.2f kWh/d\r"), w.Stillstandsverlust);
    TAddWert(a, U("tägliche Erzeugungsverluste des Heizkessels Q|Dh|D,|Dg|D,|Dv:\t%.2f kWh/d\r"), w.Erzeugungsverlust);
    TAddWert(a, U("Leistungsaufnahme Hilfsenergie :\t%.1f kW\r"), w.Hilfsleistung);
    TAddWert(a, U(kNutzenergie), Abgabe(erzeuger));
    Primaerfaktor(k, erzeuger);
}

// Mixes two records: coefficients D and B and the primary-side temperature belong to the type,
// coefficient H and the nominal output to the generator. Both objects return the same record type,
// so confusing t and w would compile and print wrong numbers.
void WriteDHWDistrictHeatingLines(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKTWErzeugerwerte t = typ.TWErzeugerwerte();
    TAddWert(a, U("Koeffizient D|DD|DS:\t%.2f\r"), t.KoeffizientD);
    TAddWert(a, U("Koeffizient B|DD|DS:\t%.2f\r"), t.KoeffizientB);
    const TBKTWErzeugerwerte w = erzeuger.TWErzeugerwerte();
    TAddWert(a, U("Koeffizient H|DD|DS:\t%.2f\r"), w.KoeffizientH);
    TAddWert(a, U("mittlere Temperatur Primärseite |SJ|Dp|Dr|Di|Dm|D,|DD|DS:\t%.1f °C\r"), t.PrimaerTemperatur);
    TAddWert(a, U("Nennleistung Fernwärme-Hausstation |SF|DD|DS:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, U(kNutzenergie), Abgabe(erzeuger));
    Primaerfaktor(k, erzeuger);
}

// Puts the design flow and return temperatures ahead of the two result lines, which the absorption
// circuit below does without.
void WriteHeatingCircuitACLines(const TBlockKontext& k, const TBKObjekt& kreis)
{
    const TBKAuslegung d = kreis.Auslegung();
    TAddWert(k.Ausgabe, U("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"), d.Vorlauf);
    TAddWert(k.Ausgabe, U("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"), d.Ruecklauf);
    KreisZeilen(k, kreis, 1);
}

void WriteHeatingCircuitAbsorptionLines(const TBlockKontext& k, const TBKObjekt& kreis) { KreisZeilen(k, kreis, 2); }

// Utilisation factors are read from the type, the fan factor and the yearly losses from the
// transfer object. Both records are fetched before any output, so a failing read leaves no partial
// block.
void WriteAirTransferLines(const TBlockKontext& k, const TBKObjekt& uebergabe, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKLuftuebergabewerte t = typ.Luftuebergabewerte();
    const TBKLuftuebergabewerte u = uebergabe.Luftuebergabewerte();
    // Built once because the same line is written in the heating half and again in the cooling
    // half.
    const QString ventilatoren =
        U("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) f|Dc|D,|Dc|De|D,|Da|Du|Dx:\t%.3f kWh/kWh\r");
    TAddWert(a, U("Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen |Sh|Dv|Dh|D,|Dc|De:\t%.2f\r"),
             t.NutzungsgradHeizen);
    TAddWert(a, ventilatoren, u.Ventilatorfaktor);
    TAddWert(a, U("Wärmeverlust Luftübergabe Q|Dv|Dh|D,|Dc|De:\t%.1f kWh/a\r"), u.Waermeverlust);
    TAddWert(a, U("Nutzungsgrad Übergabe Kälte an den Raum - Luftführung Kühlen |Sh|Dv|Dh|D,|Dc|De:\t%.2f\r"),
             t.NutzungsgradKuehlen);
    // The cooling side repeats the fan-energy factor: the transfer has one for both.
    TAddWert(a, ventilatoren, u.Ventilatorfaktor);
    TAddWert(a, U("Kälteverlust Luftübergabe Q|Dv|Dc|D,|Dc|De:\t%.1f kWh/a\r"), u.Kaelteverlust);
}

// The duct surface is printed once and stands for both halves; loss factor and yearly loss then
// follow for heating and for cooling.
void WriteAirDuctLines(const TBlockKontext& k, const TBKObjekt& kanal)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKLuftkanalwerte w = kanal.Luftkanalwerte();
    TAddWert(a, U("Luftkanal-Oberfläche außerhalb der thermischen Hülle A|Dk|D,|Da:\t%.1f m²\r"), w.Oberflaeche);
    TAddWert(a, U("Verlustfaktor Luftverteilung - Heizen f|Dv|Dh|D,|Dd:\t%.2f W/m²\r"), w.VerlustfaktorHeizen);
    TAddWert(a, U("Wärmeverlust Luftverteilung Q|Dv|Dh|D,|Dd:\t%.1f kWh/a\r"), w.Waermeverlust);
    TAddWert(a, U("Verlustfaktor Luftverteilung - Kühlen f|Dv|Dc|D,|Dd:\t%.2f W/m²\r"), w.VerlustfaktorKuehlen);
    TAddWert(a, U("Kälteverlust Luftverteilung Q|Dv|Dc|D,|Dd:\t%.1f kWh/a\r"), w.Kaelteverlust);
}

// Call this only for a unit that has heat recovery; otherwise the read raises before any line is
// written.
void WriteHeatRecoveryLines(const TBlockKontext& k, const TBKObjekt& einheit)
{
    const TBKWaermerueckgewinnungwerte w = einheit.Waermerueckgewinnung();
    TAddWert(k.Ausgabe, U("Auslegungs-Außenluftvolumenstrom der Wärmerückgewinnung V|DA|Du|Dß|De|Dn:\t%.0n m³/h\r"),
             w.Auslegungsvolumenstrom);
    TAddWert(k.Ausgabe,
             U("elektrische Leistung KVS-Pumpe oder Rotorantrieb (bei Rotationswärmetauschern) P|De|Dl|D,|Da|Dv:\t%.0n W\r"),
             w.Antriebsleistung);
}

void WriteSteamHumidifierLines(const TBlockKontext& k, const TBKObjekt& einheit)
{
    const TBKDampfbefeuchterwerte w = einheit.Dampfbefeuchter();
    TAddWert(k.Ausgabe, U("Endenergiefaktor Dampferzeugung f|Dm|D,|Df:\t%.2f\r"), w.Endenergiefaktor);
    // The carrier is the humidifier's own, taken from its record and not from the unit. The lookup
    // comes after the end-energy line, so a carrier the building does not hold raises with that
    // line already printed.
    Primaerfaktor(k, w.Energietraeger);
}

// Unlike the steam humidifier, this one prints no primary-energy factor; its lines cover design
// air flow, specific pump power and part-load factor.
void WriteWaterHumidifierLines(const TBlockKontext& k, const TBKObjekt& einheit)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKWasserbefeuchterwerte w = einheit.Wasserbefeuchter();
    TAddWert(a, U("Auslegungs-Außenluftvolumenstrom der Befeuchtung V|DA|Du|Dß|De|Dn:\t%.0n m³/h\r"), w.Auslegungsvolumenstrom);
    TAddWert(a, U("spezifische Leistungsaufnahme der Pumpen der Wasserbefeuchter P|De|Dl|D,|Dm|Dh:\t%.2f W/(m³/h)\r"),
             w.Pumpenleistung);
    TAddWert(a, U("Teillastfaktor Regelung und Befeuchtung f|Dm|Dh:\t%.2f\r"), w.Teillastfaktor);
}
