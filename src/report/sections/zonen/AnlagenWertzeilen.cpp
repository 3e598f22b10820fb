#include "report/sections/zonen/AnlagenWertzeilen.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

const char* const kNutzenergie = "vom Erzeuger gedeckte Nutzenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r";

// The primary-energy factor of the generator's carrier as the kernel building holds it.
void Primaerfaktor(const TBlockKontext& k, const TBKObjekt& erzeuger)
{
    TAddWert(k.Ausgabe, U("Primärenergiefaktor f|Dp\t%.2f\r"),
             k.Gebaeude.Energietraeger(erzeuger.Energietraeger()).Primaerenergiefaktor());
}

// The heat the generator gave to hot water and to heating (kWh a year).
double Abgabe(const TBKObjekt& erzeuger)
{
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    return double(w.WaermeTW) + double(w.WaermeHeizung);
}

void KreisZeilen(const TBlockKontext& k, const TBKObjekt& kreis, int teil)
{
    const TBKErgebnissatz jahr = kreis.Ergebnisse().Jahr();
    TAddWert(k.Ausgabe, QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"), jahr.Teil(teil).B);
    TAddWert(k.Ausgabe, QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"), jahr.Hilfsenergie(teil));
}

}  // namespace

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

void WriteHeatingCircuitACLines(const TBlockKontext& k, const TBKObjekt& kreis)
{
    const TBKAuslegung d = kreis.Auslegung();
    TAddWert(k.Ausgabe, U("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"), d.Vorlauf);
    TAddWert(k.Ausgabe, U("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"), d.Ruecklauf);
    KreisZeilen(k, kreis, 1);
}

void WriteHeatingCircuitAbsorptionLines(const TBlockKontext& k, const TBKObjekt& kreis) { KreisZeilen(k, kreis, 2); }
