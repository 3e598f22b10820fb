/*
 * Turns the building-service records of one variant into XML elements of the control file.
 * ControlFileSystemsOf first gathers the four record lists, the biogas flag and the CO2 factors
 * into one TControlFileSystems, and the Add functions for heating, hot water, cooling and air
 * handling then each walk one of these lists and append one element per written record to the
 * parent they are given. The text functions translate the stored code numbers into fixed German
 * wordings and answer unknown numbers with a fallback text instead of failing. AddHeizsystem has
 * to run before AddWarmwasserbereitungssystem, because its return value decides whether solar
 * hot-water systems are written.
 */
#include "certificate/ControlFileSystems.h"

#include "certificate/XmlText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The caller picks the decimals per element: 0 for ratings and emission factors, 2 for
// primary-energy factors.
QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

// Free text and numbers alike pass through CleanUtf8Text before they reach the document; its UTF-8
// result is converted back to a QString here. AddBool skips this step because BoolToTrueFalse
// supplies its text.
void Add(TXmlElement parent, const QString& name, const QString& text)
{
    AddXmlElement(parent, name, QString::fromUtf8(CleanUtf8Text(text)));
}

void AddBool(TXmlElement parent, const QString& name, bool value) { AddXmlElement(parent, name, BoolToTrueFalse(value)); }

// Ordered by generator kind, with kind n at index n - 1, so inserting or moving an entry would
// shift the meaning of stored kinds. The first 13 entries also serve the hot-water generators, and
// entries 43 to 52 are reached only with the GEG 2024 groups.
const char* const kHeatGenerators[52] = {
    "Standard-Heizkessel als Umstell-/Wechselbrandkessel",
    "Standard-Heizkessel als Feststoffkessel (fossiler und biogener Brennstoff)",
    "Standard-Heizkessel als Gas-Spezial-Heizkessel",
    "Standard-Heizkessel als Gebläsekessel (fossiler und biogener Brennstoff)",
    "Standard-Heizkessel als Gebläsekessel mit Brennertausch",
    "Standard-Heizkessel als Pelletkessel",
    "Standard-Heizkessel als Hackschnitzelkessel",
    "Niedertemperatur-Heizkessel als Gas-Spezial-Heizkessel",
    "Niedertemperatur-Heizkessel als Umlaufwasserheizer",
    "Niedertemperatur-Heizkessel als Kombikessel KSp",
    "Niedertemperatur-Heizkessel als Kombikessel DL",
    "Niedertemperatur-Heizkessel als Gebläsekessel",
    "Niedertemperatur-Heizkessel als Gebläsekessel mit Brennertausch",
    "Brennwertkessel (Öl/Gas)",
    "Brennwertkessel (Öl, Gas), verbessert",
    "Fern-/Nahwärme",  // the GEG 2024 edition names the house substation instead
    "Dezentrale KWK-Systeme, motorische Systeme",
    "Elektrisch angetriebene Luft/Wasser-Heizungswärmepumpe",
    "Elektrisch angetriebene Wasser/Wasser-Heizungswärmepumpe",
    "Elektrisch angetriebene Sole/Wasser-Heizungswärmepumpe",
    "Elektrisch angetriebene Abluft/Wasser-Heizungswärmepumpe",
    "Elektrisch angetriebene Außenluft/Raumluft-Heizungswärmepumpe",
    "Gasmotorisch angetriebene Luft/Wasser-Heizungswärmepumpe",
    "Gasmotorisch angetriebene Luft/Wasser-Heizungswärmepumpe",
    "Sorptions-Gaswärmepumpe",
    "Gasraumheizer, schornsteingebunden",
    "Gasraumheizer, Außenwand-Gerät",
    "Ölbefeuerter Einzelofen mit Verdampfungsbrenner",
    "Kachelofen",
    "Kohlebefeuerter eisener Ofen",
    "Dezentrale Hallenheizung - indirekte Abgasabfuhr - Hellstrahler",
    "Dezentrale Hallenheizung - direkte Abgasabfuhr - Hellstrahler",
    "Dezentrale Hallenheizung - direkte Abgasabfuhr - Dunkelstrahler",
    "Dezentrale Hallenheizung - direkte Abgasabfuhr - Warmlufterzeuger",
    "Dezentral elektrisch beheizte Speicherheizung",
    "Dezentrale elektrische Direktheizung",
    "Zentral elektrisch beheizte Wärmeerzeuger",
    "Solaranlagen zur Trinkwassererwärmung und Heizungsunterstützung (Solare Kombianlagen)",
    "Brennwertkessel (Pellet)",
    "Dezentrale KWK-Systeme, Systeme mit Brennstoffzellen",
    "Dezentrale Einzelfeuerstätten",
    "Dezentrale Einzelfeuerstätten, hydraulisch eingebunden",
    "Solarthermische Anlage",
    "Heizungsanlage zur Nutzung von Biomasse",
    "Heizungsanlage zur Nutzung von grünem Wasserstoff",
    "Heizungsanlage zur Nutzung von blauem Wasserstoff",
    "Wärmepumpen-Hybridheizung aus elektrisch angetriebenen Wärmepumpe in Kombination mit einer Gasbrennstofffeuerung",
    "Wärmepumpen-Hybridheizung aus elektrisch angetriebenen Wärmepumpe in Kombination mit einer Biomassebrennstofffeuerung",
    "Wärmepumpen-Hybridheizung aus elektrisch angetriebenen Wärmepumpe in Kombination mit einer Flüssigbrennstofffeuerung",
    "Solarthermie-Hybridheizung aus solarthermischen Anlage in Kombination mit einer Gasbrennstofffeuerung",
    "Solarthermie-Hybridheizung bestehend aus einer solarthermischen Anlage in Kombination mit einer Biomassebrennstofffeuerung",
    "Solarthermie-Hybridheizung bestehend aus einer solarthermischen Anlage in Kombination mit Flüssigbrennstofffeuerung",
};

// Fallback for unknown kinds of both heat and hot-water generators. It has the same wording as
// entry 14 of the table above, and TrinkwarmwassererzeugerBauweiseText relies on that for its kind
// 14, so the two should change together.
const QString kCondensingBoiler = QStringLiteral("Brennwertkessel (Öl/Gas)");

}  // namespace

QString EnergietraegerText(int carrier, bool useOwnBiogas)
{
    // Several carriers share one wording, so the text cannot be mapped back to a number: 11, 12
    // and 16 all read "Holz". The own-biogas flag changes only 18 and 19. Numbers without a case,
    // such as 0 or 14, end as "Sonstiges".
    switch (carrier) {
    case 1:
    case 15: return QStringLiteral("Heizöl");
    case 2:
    case 13: return QStringLiteral("Erdgas");
    case 3: return QStringLiteral("Flüssiggas");
    case 4: return QStringLiteral("Steinkohle");
    case 5: return QStringLiteral("Braunkohle");
    case 6:
    case 21: return QStringLiteral("Nah-/Fernwärme aus KWK, fossiler Brennstoff (Gasförmige und flüssige Brennstoffe) bzw. Energieträger");
    case 7:
    case 22: return QStringLiteral("Nah-/Fernwärme aus KWK, erneuerbarer Brennstoff bzw. Energieträger");
    case 8: return QStringLiteral("Nah-/Fernwärme aus Heizwerken, fossiler Brennstoff (Gasförmige und flüssige Brennstoffe) bzw. Energieträger");
    case 9: return QStringLiteral("Nah-/Fernwärme aus Heizwerken, erneuerbarer Brennstoff bzw. Energieträger");
    case 10: return QStringLiteral("Strom netzbezogen");
    case 11:
    case 12:
    case 16: return QStringLiteral("Holz");
    case 17: return QStringLiteral("Strom gebäudenah erzeugt (aus Photovoltaik, Windkraft)");
    case 18: return useOwnBiogas ? QStringLiteral("Biogas, gebäudenah erzeugt") : QStringLiteral("Biogas");
    case 19: return useOwnBiogas ? QStringLiteral("Bioöl, gebäudenah erzeugt") : QStringLiteral("Bioöl");
    case 20: return QStringLiteral("biogenes Flüssiggas");
    case 50: return QStringLiteral("Wärme (Erdwärme, Geothermie, Solarthermie, Umgebungswärme)");
    default: return QStringLiteral("Sonstiges");
    }
}

QString WaermeerzeugerBauweiseText(int kind, const TControlFileEdition& edition)
{
    // The edition sets the upper bound. Kind 43 gives "Solarthermische Anlage" with the GEG 2024
    // groups, but the condensing boiler in the other editions. The check also keeps kind - 1
    // inside the 52 entries of the table.
    const int last = edition.Geg2024Groups ? 52 : 42;
    if (kind < 1 || kind > last)
        return kCondensingBoiler;
    // Kind 16 is the one number whose wording differs between the editions, so it is caught before
    // the table lookup, which would return "Fern-/Nahwärme".
    if (kind == 16 && edition.Geg2024Groups)
        return QStringLiteral("Hausübergabestation zum Anschluss an ein Wärmenetz");
    return QString::fromUtf8(kHeatGenerators[kind - 1]);
}

// Hot-water kinds have their own numbering, which agrees with the heating kinds only up to 14.
// From 15 on the second table applies, so a heating kind must not be passed in here: 18 is an
// air-to-water heat pump in both, but 27 is a solar system here and a gas room heater there.
QString TrinkwarmwassererzeugerBauweiseText(int kind)
{
    if (kind >= 1 && kind <= 13)
        return QString::fromUtf8(kHeatGenerators[kind - 1]);
    static const char* const kTexts[20] = {
        "Brennwertkessel (Öl, Gas), verbessert",
        "Fern-/Nahwärme",
        "Dezentrale Kraft-Wärme-Kopplung, motorische Systeme",
        "Elektrisch angetriebene Luft/Wasser-Wärmepumpe",
        "Elektrisch angetriebene Wasser/Wasser-Wärmepumpe",
        "Elektrisch angetriebene Sole/Wasser-Wärmepumpe",
        "Elektrisch angetriebene Abluft/Wasser-Wärmepumpe",
        "Gasmotorisch angetriebene Luft/Wasser-Wärmepumpe",
        "Sorptions-Gaswärmepumpe",
        "Direkt beheizter Trinkwarmwasserspeicher (Gas)",
        "Elektro-Durchlauferhitzer",
        "Elektrisch beheizter Trinkwarmwasserspeicher",
        "Solaranlagen zur Trinkwassererwärmung",
        "Brennwertkessel (Pellet)",
        "Gas-Durchlauferhitzer",
        "Dezentrale Einzelfeuerstätten, hydraulisch eingebunden",
        "Elektrisch angetriebene Kellerluft/Wasser-Wärmepumpe",
        "Elektrisch angetriebene Abluft/Zuluft-Trinkwasser-Wärmepumpe",
        "Elektrisch angetriebene Kellerluft/Trinkwasser-Wärmepumpe",
        "Dezentrale Kraft-Wärme-Kopplung, Systeme mit Brennstoffzellen",
    };
    // Kind 15 maps to index 0, kind 27 to index 12 (the solar system) and kind 34 to index 19, the
    // last entry. Kind 14 matches neither range and gets its correct text from the fallback below.
    if (kind >= 15 && kind <= 34)
        return QString::fromUtf8(kTexts[kind - 15]);
    return kCondensingBoiler;
}

QString KaelteerzeugerBauweiseText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Kolben- und Scrollverdichteranlagen");
    case 2: return QStringLiteral("Schraubenverdichteranlagen");
    case 3: return QStringLiteral("Turboverdichteranlagen");
    case 4: return QStringLiteral("Sorptionskältemaschine");
    default: return QStringLiteral("Sonstiges");
    }
}

QString KaelteerzeugerRegelungText(int kind)
{
    // Kind 1 has no case of its own; like any unknown number it reads "ein-aus".
    switch (kind) {
    case 2: return QStringLiteral("Heißgasbypass oder ähnliches");
    case 3: return QStringLiteral("mehrstufig schaltend");
    case 4: return QStringLiteral("invertergeregelt");
    default: return QStringLiteral("ein-aus");
    }
}

QString RueckkuehlungBauweiseText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Luftgekühlt-Kompaktbauweise");
    case 2: return QStringLiteral("Luftgekühlt-Splitbauweise");
    case 3: return QStringLiteral("Wassergekühlt-Verdunstungskühler");
    case 4: return QStringLiteral("Wassergekühlt-Trockenkühler");
    default: return QStringLiteral("Sonstiges");
    }
}

QString KaelteverteilungTemperaturText(int kind)
{
    // Every number other than 1 and 2, including an unset 0, counts as the warmer distribution
    // above 6/12.
    switch (kind) {
    case 1: return QStringLiteral("direktverdampfend");
    case 2: return QStringLiteral("6/12 oder kälter");
    default: return QStringLiteral("über 6/12");
    }
}

bool AddHeizsystem(TXmlElement parent, const TControlFileEdition& edition, const TControlFileSystems& systems)
{
    // One record with carrier 50 is enough to set this, and later records never reset it. An empty
    // heating list writes nothing and returns false, so the solar hot-water systems are then kept.
    bool environmental = false;
    for (const THeizanlageDaten& h : systems.Heating) {
        TXmlElement e = parent.AddElement(QStringLiteral("Heizsystem"));
        Add(e, QStringLiteral("Waermeerzeuger-Bauweise-18599"), WaermeerzeugerBauweiseText(h.Bauweise, edition));
        Add(e, QStringLiteral("Nennleistung"), Num(h.Nennleistung, 0));
        Add(e, QStringLiteral("Waermeerzeuger-Baujahr"), QString::number(h.Baujahr));
        Add(e, QStringLiteral("Anzahl-baugleiche"), QString::number(h.Anzahl));
        Add(e, QStringLiteral("Energietraeger"), EnergietraegerText(h.Energietraeger, systems.UseOwnBiogas));
        Add(e, QStringLiteral("Primaerenergiefaktor"), Num(h.fp, 2));
        double emission = 0;
        // Carrier 50 lies outside the factor array, which ends at index 22, so it must not be used
        // as an index; its emission factor stays 0. Other numbers outside 1 to 22 are also written
        // with 0, but do not count as environmental heat.
        if (h.Energietraeger == 50)
            environmental = true;
        else if (h.Energietraeger >= 1 && h.Energietraeger <= 22)
            emission = systems.EmisETR[std::size_t(h.Energietraeger)];
        Add(e, QStringLiteral("Emissionsfaktor"), Num(emission, 0));
    }
    return environmental;
}

// The flag is the return value of AddHeizsystem for the same systems. Passing false writes all
// hot-water records, the solar ones included.
void AddWarmwasserbereitungssystem(TXmlElement parent, const TControlFileSystems& systems, bool umweltwaermeInHeizung)
{
    // With the flag set, a list of kinds 25 and 27 yields one element, for 25; without it, both
    // are written. Kind 27 is the solar system in the hot-water numbering.
    for (const TWarmwasseranlageDaten& w : systems.HotWater) {
        // The solar share is already in the heating's combination system.
        if (w.Bauweise == 27 && umweltwaermeInHeizung)
            continue;
        TXmlElement e = parent.AddElement(QStringLiteral("Warmwasserbereitungssystem"));
        Add(e, QStringLiteral("Trinkwarmwassererzeuger-Bauweise-18599"), TrinkwarmwassererzeugerBauweiseText(w.Bauweise));
        Add(e, QStringLiteral("Trinkwarmwassererzeuger-Baujahr"), QString::number(w.Baujahr));
        Add(e, QStringLiteral("Anzahl-baugleiche"), QString::number(w.Anzahl));
    }
}

// Cooling records carry a carrier and a primary-energy factor like the heating ones, but no
// emission factor is written for them, and a carrier 50 here has no effect on the hot-water
// systems.
void AddKaelteanlage(TXmlElement parent, const TControlFileSystems& systems)
{
    for (const TKaelteDaten& k : systems.Cooling) {
        TXmlElement e = parent.AddElement(QStringLiteral("Kaelteanlage"));
        Add(e, QStringLiteral("Kaelteerzeuger-Bauweise"), KaelteerzeugerBauweiseText(k.Bauweise));
        Add(e, QStringLiteral("Kaelteerzeuger-Regelung"), KaelteerzeugerRegelungText(k.Regelung));
        Add(e, QStringLiteral("Rueckkuehlung-Bauweise"), RueckkuehlungBauweiseText(k.RueckkuehlungBauweise));
        Add(e, QStringLiteral("Kaelteverteilung-Primaerkreis-Temperatur"),
            KaelteverteilungTemperaturText(k.KaelteverteilungTemperatur));
        Add(e, QStringLiteral("Nennkaelteleistung"), Num(k.Nennkaelteleistung, 0));
        Add(e, QStringLiteral("Kaelteerzeuger-Baujahr"), QString::number(k.Baujahr));
        Add(e, QStringLiteral("Anzahl-baugleiche"), QString::number(k.Anzahl));
        Add(e, QStringLiteral("Energietraeger"), EnergietraegerText(k.Energietraeger, systems.UseOwnBiogas));
        Add(e, QStringLiteral("Primaerenergiefaktor"), Num(k.fp, 2));
    }
}

void AddRLTSystem(TXmlElement parent, const TControlFileSystems& systems)
{
    for (const TLueftungsanlageDaten& l : systems.AirHandling) {
        TXmlElement e = parent.AddElement(QStringLiteral("RLT-System"));
        AddBool(e, QStringLiteral("Funktion-Zuluft"), l.FunktionZuluft);
        AddBool(e, QStringLiteral("Funktion-Abluft"), l.FunktionAbluft);
        // The record keeps the figure as the kernel's number; the schema wants an integer.
        const long long recovery = std::llround(l.Rueckwaermzahl);
        // The test uses the rounded figure, so the element is left out whenever it would read 0:
        // 0.4 rounds to 0 and is omitted, 0.5 rounds to 1 and is written. Negative figures are
        // omitted too.
        if (recovery > 0)
            Add(e, QStringLiteral("WRG-Rueckwaermzahl"), QString::number(recovery));
        AddBool(e, QStringLiteral("Funktion-Heizregister"), l.FunktionHeizregister);
        AddBool(e, QStringLiteral("Funktion-Kuehlregister"), l.FunktionKuehlregister);
        AddBool(e, QStringLiteral("Funktion-Dampfbefeuchter"), l.FunktionDampfbefeuchter);
        AddBool(e, QStringLiteral("Funktion-Wasserbefeuchter"), l.FunktionWasserbefeuchter);
        // The humidification carrier is written only for a water humidifier; for a steam
        // humidifier alone just the flag above appears.
        if (l.FunktionWasserbefeuchter)
            Add(e, QStringLiteral("Energietraeger-Befeuchtung"),
                EnergietraegerText(l.EnergietraegerBefeuchtung, systems.UseOwnBiogas));
        Add(e, QStringLiteral("Anzahl-baugleiche"), QString::number(l.Anzahl));
    }
}

// The variant number is clamped, so -1 reads the first variant and a number past the end reads the
// last one, instead of indexing outside the array.
TControlFileSystems ControlFileSystemsOf(const TProjektDokument& doc, int variant)
{
    const TPPersistentData& p = doc.PPersistentData[std::size_t(std::clamp(variant, 0, VariantCount - 1))];
    TControlFileSystems s;
    // These assignments fill the result's own vectors, so later changes to the document's lists do
    // not reach a TControlFileSystems already built.
    s.Heating = p.XMLHeizanlagenDaten;
    s.HotWater = p.XMLWarmwasseranlagenDaten;
    s.Cooling = p.XMLKaelteanlagenDaten;
    s.AirHandling = p.XMLLueftungsanlagenDaten;
    // Without tables, or with an empty variant table, the flag keeps its default false and
    // carriers 18 and 19 are written without "gebäudenah erzeugt".
    if (doc.PTabellen) {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        if (!v.IsEmpty())
            s.UseOwnBiogas = v.FieldByName(QStringLiteral("UseOwnBiogas")).AsBoolean();
    }
    const TEnergietraegerFeld& etr = Energietraeger();
    // Carrier numbers start at 1, and index 0 keeps its initial 0. EmisETR has 23 places, so
    // EnergietraegerAnzahl may be at most 22; a longer carrier table needs a larger array and a
    // wider range check in AddHeizsystem.
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        s.EmisETR[std::size_t(k)] = etr[std::size_t(k)].Emis_CO2_Netz;
    return s;
}
