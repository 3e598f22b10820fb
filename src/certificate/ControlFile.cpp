/*
 * Builds the XML control file of an energy certificate from finished project data, saves it and
 * validates it on request. WriteControlFile is the entry: it removes an old file, picks the
 * edition of the schema, checks the values that are divided by, and saves only after
 * BuildControlFile has filled the whole tree. The helpers take a parent element and mostly a
 * shared TContext and append children as they go, so the order of the calls is the order of the
 * elements. Problems found while building are thrown and end as a message in WriteControlFile. The
 * public text functions turn stored codes into the wordings the file uses.
 */
#include "certificate/ControlFile.h"

#include "certificate/ControlFileNonResidential.h"
#include "certificate/ControlFileResidential.h"
#include "certificate/XmlText.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/db/MemTable.h"
#include "platform/os/Version.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Used twice: for results found too small before building starts, and for a demand record that
// AddBuildingBlock needs and does not find.
const QString kMissingData = QStringLiteral("Intern: Kontroll-XML abgebrochen: fehlende Daten!");


QString U(const QByteArray& utf8) { return QString::fromUtf8(utf8); }
QString Clean(const QString& text) { return U(CleanUtf8Text(text)); }
QString Limit(int maxBytes, const QString& text, bool allowEmpty, bool asName)
{
    return U(LimitUtf8Text(maxBytes, text, allowEmpty, asName));
}

// Leading and trailing characters with a code below 33 removed.
QString Trim(const QString& text)
{
    // Not the same as QString::trimmed: control characters go as well, while a non-breaking space
    // (code 160) stays. A text of blanks only ends with from equal to to and gives an empty
    // string, which the callers test to choose a substitute.
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from).unicode() < 33)
        ++from;
    while (to > from && text.at(to - 1).unicode() < 33)
        --to;
    return text.mid(from, to - from);
}

QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

// Bit 0 is the lowest one: the word 5 has the bits 0 and 2 set.
bool Bit(qint64 word, int bit) { return (word >> bit) & 1; }

// A date the schema requires: a missing one is written as the date value 0, as the older
// program did, but no longer silently.
QString DateText(const QDate& date, const QString& field)
{
    // A valid date passes without a message; otherwise the field name goes into the warning so
    // that the user can find the gap, and writing continues.
    if (date.isValid())
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    MOut(QStringLiteral("Kontrolldatei: das Datum \"%1\" fehlt, es wird als 1899-12-30 geschrieben.").arg(field),
         moWarning);
    return QStringLiteral("1899-12-30");
}

TXmlElement Add(TXmlElement parent, const QString& name, const QString& text) { return AddXmlElement(parent, name, text); }
TXmlElement AddBool(TXmlElement parent, const QString& name, bool value)
{
    return AddXmlElement(parent, name, BoolToTrueFalse(value));
}

// Holds references only, so the edition, the data and the request must outlive it.
// BuildControlFile creates it for one run and fills it by position, which ties the order of the
// members to that line.
struct TContext {
    const TControlFileEdition& Edition;
    const TControlFileData& D;
    const TControlFileRequest& Request;
};

// Writes the full address and the issuer; the certificate data further down carry only a masked
// postcode. BuildControlFile calls it only when the request asks for the extended data, and puts
// the diagram values into the returned element.
TXmlElement AddGebaeudebezogeneDaten(TXmlElement parent, const TContext& c)
{
    const TControlFileData& d = c.D;
    const TControlFileIssuer& is = d.Issuer;
    TXmlElement g = parent.AddElement(QStringLiteral("Gebaeudebezogene-Daten"));
    // Trimming after joining removes the separating blank when either the Id or the name is empty.
    Add(g, QStringLiteral("Projektbezeichnung-Aussteller"), Clean(Trim(d.Id + QLatin1Char(' ') + d.Projektbezeichnung)));
    Add(g, QStringLiteral("Gebaeudeadresse-Strasse-Nr"), Clean(Trim(d.Strasse)));
    Add(g, QStringLiteral("Gebaeudeadresse-Postleitzahl"), Clean(Trim(d.Plz)));
    Add(g, QStringLiteral("Gebaeudeadresse-Ort"), Clean(Trim(d.Ort)));
    Add(g, QStringLiteral("Ausstellervorname"), Limit(60, is.Vorname, false, false));
    Add(g, QStringLiteral("Ausstellername"), Limit(60, is.Name, false, false));
    // The profession describes the issuer; when it is blank, the company takes its place.
    const QString beruf = Trim(is.Beruf);
    Add(g, QStringLiteral("Aussteller-Bezeichnung"), Limit(60, beruf.isEmpty() ? Trim(is.Firma) : beruf, false, false));
    Add(g, QStringLiteral("Aussteller-Strasse-Nr"), Limit(60, is.Strasse, false, false));
    Add(g, QStringLiteral("Aussteller-PLZ"), Limit(5, is.Plz, false, false));
    Add(g, QStringLiteral("Aussteller-Ort"), Limit(35, is.Ort, false, false));
    Add(g, QStringLiteral("Zusatzinfos-beigefuegt"), QStringLiteral("false"));
    Add(g, QStringLiteral("Angaben-erhaeltlich"), Clean(AngabenErhaeltlichText(d.HasModTipps)));
    // Both names are spelt as the schema spells them.
    Add(g, QStringLiteral("Ergaenzdende-Erlaeuterungen"), Clean(Trim(d.EAWMemo)));
    if (c.Edition.Geg2024Groups)
        Add(g, QStringLiteral("Ergaenzdende-Erlaeuterungen-EE"), Clean(Trim(d.EAWEEText)));
    return g;
}

// The names form three blocks of five, for useful, final and primary energy, each in the order
// heating, hot water, lighting, ventilation, cooling with humidification. The values must come in
// the same order: index 7 is 5 + 2, the final energy of lighting.
void AddNWGDiagrammDaten(TXmlElement group, const TContext& c)
{
    static const char* const kNames[15] = {
        "Nutzenergiebedarf-Heizung-Diagramm", "Nutzenergiebedarf-Trinkwarmwasser-Diagramm",
        "Nutzenergiebedarf-Beleuchtung-Diagramm", "Nutzenergiebedarf-Lueftung-Diagramm",
        "Nutzenergiebedarf-Kuehlung-Befeuchtung-Diagramm", "Endenergiebedarf-Heizung-Diagramm",
        "Endenergiebedarf-Trinkwarmwasser-Diagramm", "Endenergiebedarf-Beleuchtung-Diagramm",
        "Endenergiebedarf-Lueftung-Diagramm", "Endenergiebedarf-Kuehlung-Befeuchtung-Diagramm",
        "Primaerenergiebedarf-Heizung-Diagramm", "Primaerenergiebedarf-Trinkwarmwasser-Diagramm",
        "Primaerenergiebedarf-Beleuchtung-Diagramm", "Primaerenergiebedarf-Lueftung-Diagramm",
        "Primaerenergiebedarf-Kuehlung-Befeuchtung-Diagramm"};
    TXmlElement n = group.AddElement(QStringLiteral("NWG-Diagramm-Daten"));
    // Without diagram values the group is still written in full, with zeros.
    const std::array<double, 15> values = c.D.Diagram.value_or(std::array<double, 15>{});
    // Each value is divided by An, so 12000 with An 200 is written as 60. The caller enters only
    // with An above 0.
    for (int i = 0; i < 15; ++i) {
        // The useful energy of ventilation is not a kernel result.
        const double v = i == 3 ? 0.0 : values[i] / c.D.An;
        Add(n, QLatin1String(kNames[i]), Clean(Num(v, 2)));
    }
}

void AddInspection(TXmlElement e, const TControlFileData& d)
{
    // The two forms exclude each other: without an air conditioner one element says so, otherwise
    // the count and the due date follow. A due date that is not set goes through the substitute in
    // DateText.
    if (d.AnzKlima < 1) {
        Add(e, QStringLiteral("Keine-inspektionspflichtige-Anlage"), QStringLiteral("true"));
        return;
    }
    Add(e, QStringLiteral("Anzahl-Klimanlagen"), QString::number(d.AnzKlima));
    Add(e, QStringLiteral("Anlage-groesser-12kW-ohneGA"), QStringLiteral("true"));
    Add(e, QStringLiteral("Anlage-groesser-12kW-mitGA"), QStringLiteral("false"));
    Add(e, QStringLiteral("Anlage-groesser-70kW"), QStringLiteral("false"));
    Add(e, QStringLiteral("Faelligkeitsdatum-Inspektion"),
        Clean(DateText(d.KlimaInspectionDate, QStringLiteral("Fälligkeit der Inspektion"))));
}

void AddGeg2024Block(TXmlElement e, const TControlFileData& d)
{
    // Upper case makes the searches below independent of the spelling: "Heizung, TW" answers both
    // questions with true.
    const QString verwendung = d.RegEnergieVerwendung.toUpper();
    AddBool(e, QStringLiteral("Nutzung-zur-Erfuellung-von-EE-neue-Anlage"), d.EERequired65);
    AddBool(e, QStringLiteral("EE-Angabe-Warmwasser"), verwendung.contains(QLatin1String("TW")));
    AddBool(e, QStringLiteral("EE-Angabe-Heizung"), verwendung.contains(QLatin1String("HEIZUNG")));
    // A word of 0 is written as one statement that no option applies; any other value writes the
    // whole list with true or false. The value 72 has the bits 3 and 6 set, so Waermepumpe and the
    // biomass and hydrogen element become true. Bits 6 and 10 share that element.
    const quint16 w = d.EEPauschaleFlags;
    if (w == 0) {
        Add(e, QStringLiteral("Keine-Pauschale-Erfuellungsoptionen-Anlagentyp"), QStringLiteral("true"));
    } else {
        AddBool(e, QStringLiteral("Hausuebergabestation"), Bit(w, 2));
        AddBool(e, QStringLiteral("Waermepumpe"), Bit(w, 3));
        AddBool(e, QStringLiteral("Stromdirektheizung"), Bit(w, 4));
        AddBool(e, QStringLiteral("Solarthermische-Anlage"), Bit(w, 5));
        AddBool(e, QStringLiteral("Heizungsanlage-Biomasse-Wasserstoff-Wasserstoffderivale"), Bit(w, 6) || Bit(w, 10));
        AddBool(e, QStringLiteral("Waermepumpen-Hybridheizung"), Bit(w, 7));
        AddBool(e, QStringLiteral("Solarthermie-Hybridheizung"), Bit(w, 8));
        AddBool(e, QStringLiteral("Dezentral-elektrische-Warmwasserbereitung"), Bit(w, 9));
    }
    // Three situations count as an existing system: a granted exception, an alteration without new
    // heating, or an existing building whose certificate shows its demand. The element also needs
    // HasEE, so without renewable energy it is false in each of them.
    const bool existing =
        d.EEAusnahme || (d.Aenderung && !d.HeizungNeu) || (d.ExistingBuilding && d.EAWBedarf);
    AddBool(e, QStringLiteral("Nutzung-bei-Bestandsanlagen"), d.HasEE && existing);
}

// Returns its element because BuildControlFile goes on filling it with the building block, the
// recommendations and the program version.
TXmlElement AddEnergieausweisDaten(TXmlElement parent, const TContext& c)
{
    const TControlFileData& d = c.D;
    TXmlElement e = parent.AddElement(QStringLiteral("Energieausweis-Daten"));
    e.SetAttribute(QStringLiteral("Gesetzesgrundlage"), c.Edition.LegalBasis);
    e.SetAttribute(QStringLiteral("Rechtsstand"), Clean(DateText(d.EAWDateJur, QStringLiteral("Rechtsstand"))));
    e.SetAttribute(QStringLiteral("Rechtsstand-Grund"), Clean(RechtsstandGrundText(d.EAWDateReason)));

    Add(e, QStringLiteral("Registriernummer"), Clean(c.Request.RegNr));
    // An unset issue date becomes today's date, unlike the other dates here, which get the fixed
    // substitute and a warning from DateText.
    const QDate issued = d.CertificateDate.isValid() ? d.CertificateDate : QDate::currentDate();
    Add(e, QStringLiteral("Ausstellungsdatum"), Clean(issued.toString(QStringLiteral("yyyy-MM-dd"))));
    Add(e, QStringLiteral("Bundesland"), Clean(d.StateName));
    Add(e, QStringLiteral("Postleitzahl"), Clean(MaskedPostcode(d.Plz)));
    QString teil = QStringLiteral("Ganzes Gebäude");
    if (d.PartOfBuilding)
        teil = d.Kind == TControlFileProjectKind::NonResidential ? QStringLiteral("Teil des Nichtwohngebäudes")
                                                                 : QStringLiteral("Teil des Wohngebäudes");
    Add(e, QStringLiteral("Gebaeudeteil"), Clean(teil));
    // A free text replaces only the written year. The age class below still comes from the number
    // in Baujahr, so both fields have to be kept in step by whoever fills the data; the same holds
    // for the heat generator and BjAnlage.
    const QString bjGebaeude = Trim(d.BJGebaeude);
    Add(e, QStringLiteral("Baujahr-Gebaeude"),
        Limit(64, bjGebaeude.isEmpty() ? QString::number(d.Baujahr) : bjGebaeude, false, true));
    Add(e, QStringLiteral("Altersklasse-Gebaeude"), Clean(AltersklasseText(d.Baujahr)));
    const QString bjErzeuger = Trim(d.BjWaermeerzeuger);
    Add(e, QStringLiteral("Baujahr-Waermeerzeuger"),
        Limit(116, bjErzeuger.isEmpty() ? QString::number(d.BjAnlage) : bjErzeuger, false, true));
    Add(e, QStringLiteral("Altersklasse-Waermeerzeuger"), Clean(AltersklasseText(d.BjAnlage)));
    Add(e, QStringLiteral("wesentliche-Energietraeger-Heizung"), Limit(94, d.HeatingCarrierList, false, true));
    Add(e, QStringLiteral("wesentliche-Energietraeger-Warmwasser"), Limit(94, d.HotWaterCarrierList, false, true));
    // Blank fields are written as "keine", so both elements always have a content.
    const QString art = Trim(d.RegEnergieArt), verwendung = Trim(d.RegEnergieVerwendung);
    Add(e, QStringLiteral("Erneuerbare-Art"), Limit(63, art.isEmpty() ? QStringLiteral("keine") : art, false, true));
    Add(e, QStringLiteral("Erneuerbare-Verwendung"),
        Limit(74, verwendung.isEmpty() ? QStringLiteral("keine") : verwendung, false, true));
    // The bits are independent, so several kinds of ventilation can be true at once: the value 5
    // sets Fensterlueftung and Anlage-o-WRG.
    AddBool(e, QStringLiteral("Lueftungsart-Fensterlueftung"), Bit(d.Lueftungskonzept, 0));
    AddBool(e, QStringLiteral("Lueftungsart-Schachtlueftung"), Bit(d.Lueftungskonzept, 1));
    AddBool(e, QStringLiteral("Lueftungsart-Anlage-o-WRG"), Bit(d.Lueftungskonzept, 2));
    AddBool(e, QStringLiteral("Lueftungsart-Anlage-m-WRG"), Bit(d.Lueftungskonzept, 3));
    AddBool(e, QStringLiteral("Kuehlungsart-passive-Kuehlung"), d.PassiveCooling);
    AddBool(e, QStringLiteral("Kuehlungsart-Strom"), d.ElectricCooling);
    AddBool(e, QStringLiteral("Kuehlungsart-Waerme"), d.AbsorptionCooling);
    AddBool(e, QStringLiteral("Kuehlungsart-gelieferte-Kaelte"), d.DistrictCooling);
    AddInspection(e, d);
    if (c.Edition.Geg2024Groups)
        AddGeg2024Block(e, d);
    // Both ways give emissions per area. If EmCO is set, 6000 with An 200 and EVFaktor 1.2 gives
    // 25; otherwise EVCO2 is divided by An alone. An near 0 has been turned away by
    // WriteControlFile.
    const double emissions = d.EmCO > 0.001 ? d.EmCO / d.An / d.EVFaktor : d.EVCO2 / d.An;
    Add(e, QStringLiteral("Treibhausgasemissionen"), Clean(Num(emissions, 2)));
    Add(e, QStringLiteral("Ausstellungsanlass"), Clean(AusstellungsanlassText(d.Anlass)));
    // The code 1 stands for the owner, 2 for the issuer and 3 for both, so 3 appears in both
    // conditions; any other code makes both false.
    AddBool(e, QStringLiteral("Datenerhebung-Aussteller"), d.Erhebung == 2 || d.Erhebung == 3);
    AddBool(e, QStringLiteral("Datenerhebung-Eigentuemer"), d.Erhebung == 1 || d.Erhebung == 3);
    return e;
}

// Gives the dates of consumption, surcharge and vacancy periods one common field name in the
// warning of DateText.
QString Date(const QDate& date) { return DateText(date, QStringLiteral("Verbrauchszeitraum")); }

double Reference(const std::array<double, 23>& values, int carrier)
{
    // Reference values exist for the carriers 1 to 22 only; the further consumption carriers
    // read 0 rather than whatever lies beyond the table.
    return carrier >= 1 && carrier <= 22 ? values[carrier] : 0.0;
}

// AddCarrierBlocks fills this while it writes, so it is valid only after that call. The indices
// are noted inside the carrier loop: if neither carrier has consumption, they stay at -1 and the
// surcharge groups treat them as not present.
struct TSurchargeSlots {
    int Vacancy = -1, HotWater = -1, Cooling = -1;  // slot indices 0 to 6; -1 none
};

// The two carrier blocks, the same in both groups; notes the surcharge slots while it goes.
void AddCarrierBlocks(TXmlElement g, const TControlFileConsumption& v, TSurchargeSlots& surcharge, bool* hotWater,
                      bool* cooling)
{
    int k = 0;
    const std::pair<int, double> carriers[] = {{v.VETR1, v.VGes1}, {v.VETR2, v.VGes2}};
    for (const auto& [nr, total] : carriers) {
        // Number 0 means that no carrier is entered. The negated comparison also skips a total
        // that is not a number.
        if (nr == 0 || !(total > 0.01))
            continue;
        // The first slot with this carrier supplies the name and the primary energy factor for the
        // whole block; the break keeps later periods of the same carrier from replacing it.
        for (int j = 0; j < 7; ++j)
            if (v.Slots[j].EtrNr == nr) {
                k = j;
                break;
            }
        // These two carriers are reported in litres, as their texts in VerbrauchEnergietraegerText
        // say. The heating value 7.00 and the division by 7.0 below belong together: 14000 kWh are
        // written as 2000 litres, while Energieverbrauch keeps the 14000.
        const bool litres = nr == 3 || nr == 19;
        TXmlElement e = g.AddElement(QStringLiteral("Energietraeger"));
        // Carrier 14 is the free choice: its name comes from the slot instead of the fixed list,
        // and it goes into an element of its own.
        if (nr == 14) {
            Add(e, QStringLiteral("Sonstiger-Energietraeger-Verbrauch"),
                Limit(40, v.Slots[k].Etr + QStringLiteral(" in kWh Heizwert"), false, true));
            Add(e, QStringLiteral("Unterer-Heizwert"), QStringLiteral("1.00"));
        } else {
            Add(e, QStringLiteral("Energietraeger-Verbrauch"), Clean(VerbrauchEnergietraegerText(nr)));
            Add(e, QStringLiteral("Unterer-Heizwert"), litres ? QStringLiteral("7.00") : QStringLiteral("1.00"));
        }
        Add(e, QStringLiteral("Primaerenergiefaktor"), Num(v.Slots[k].EVfp, 2));
        Add(e, QStringLiteral("Emissionsfaktor"), Num(Reference(v.EmisETR, nr), 0));
        for (int j = 0; j < 7; ++j) {
            const TConsumptionSlot& s = v.Slots[j];
            // Surcharge slots are recognised by their exact German name, so the texts here must
            // match those stored in the data. The test comes before the filter on the carrier
            // number, so that slots with another number are noticed as well. If a name occurs
            // twice, the later slot counts.
            if (s.Etr == QStringLiteral("Leerstandszuschlag Wärme"))
                surcharge.Vacancy = j;
            else if (s.Etr == QStringLiteral("Warmwasserzuschlag"))
                surcharge.HotWater = j;
            else if (s.Etr == QStringLiteral("Kühlungszuschlag"))
                surcharge.Cooling = j;
            if (s.EtrNr != nr)
                continue;
            TXmlElement z = e.AddElement(QStringLiteral("Zeitraum"));
            Add(z, QStringLiteral("Startdatum"), Date(s.VonDate));
            Add(z, QStringLiteral("Enddatum"), Date(s.BisDate));
            Add(z, QStringLiteral("Verbrauchte-Menge"), Num(litres ? s.NoKEVerbrauchG / 7.0 : s.NoKEVerbrauchG, 0));
            Add(z, QStringLiteral("Energieverbrauch"), Num(s.NoKEVerbrauchG, 0));
            Add(z, QStringLiteral("Energieverbrauchsanteil-Warmwasser-zentral"), Num(s.EVerbrauchWW, 0));
            Add(z, QStringLiteral("Warmwasserwertermittlung"),
                s.EVerbrauchWW > 0.01 ? QStringLiteral("sonstige Ermittlung des Verbrauchsanteils der Warmwasserbereitung")
                                      : QStringLiteral("keine Warmwasserbereitung enthalten"));
            Add(z, QStringLiteral("Energieverbrauchsanteil-thermisch-erzeugte-Kaelte"), Num(s.EVerbrauchK, 0));
            Add(z, QStringLiteral("Energieverbrauchsanteil-Heizung"), Num(s.EVerbrauchH, 0));
            Add(z, QStringLiteral("Klimafaktor"), Num(s.KlimaF, 2));
            // The flags are optional, as the residential group passes null pointers. They are only
            // ever raised here, so the caller has to start them at false.
            if (hotWater && s.EVerbrauchWW > 0.01)
                *hotWater = true;
            if (cooling && s.EVerbrauchK > 0.0001)
                *cooling = true;
        }
    }
}

// The word is set into the sentence: "Heizung" gives "Kein längerer Leerstand Heizung zu
// berücksichtigen."
void AddNoVacancy(TXmlElement parent, const QString& what)
{
    Add(parent, QStringLiteral("kein-Leerstand"),
        QStringLiteral("Kein längerer Leerstand ") + what + QStringLiteral(" zu berücksichtigen."));
}

// The common part of the surcharge groups for heating, hot water, cooling and electricity. The
// callers choose which factor and which share of energy belong to their group.
void AddVacancy(TXmlElement parent, double factor, const QDate& from, const QDate& to, double kWh, double fp)
{
    TXmlElement l = parent.AddElement(QStringLiteral("Leerstandszuschlag-nach-Bekanntmachung"));
    Add(l, QStringLiteral("Leerstandsfaktor"), Num(factor, 2));
    Add(l, QStringLiteral("Startdatum"), Date(from));
    Add(l, QStringLiteral("Enddatum"), Date(to));
    Add(l, QStringLiteral("Leerstandszuschlag-kWh"), Num(kWh, 0));
    Add(l, QStringLiteral("Primaerenergiefaktor"), Num(fp, 2));
}

// The slot index p is read only when vacancy is true, so a caller holding -1 must pass false. The
// last two elements exist for heating alone and follow the common part.
void AddHeatingVacancy(TXmlElement g, const TControlFileConsumption& v, bool vacancy, int p)
{
    TXmlElement h = g.AddElement(QStringLiteral("Leerstandszuschlag-Heizung"));
    if (!vacancy) {
        AddNoVacancy(h, QStringLiteral("Heizung"));
        return;
    }
    const TConsumptionSlot& s = v.Slots[p];
    AddVacancy(h, s.fleer, s.VonDate, s.BisDate, s.NoKEVerbrauchH, s.EVfp);
    Add(h, QStringLiteral("Zuschlagsfaktor"), Num(v.f_evhb, 2));
    Add(h, QStringLiteral("witterungsbereinigter-Endenergieverbrauchsanteil-fuer-Heizung"), Num(v.E_vhb_12mth, 2));
}

void AddHotWaterVacancy(TXmlElement g, const TControlFileConsumption& v, bool vacancy, int p)
{
    TXmlElement t = g.AddElement(QStringLiteral("Leerstandszuschlag-Warmwasser"));
    // Written with and without vacancy. AddVerbrauchswerte uses the same limit of 0.0001 to
    // suppress the surcharge, so a building without hot water gets true here and the sentence that
    // no vacancy applies.
    AddBool(t, QStringLiteral("keine-Nutzung-von-WW"), v.EVKWW < 0.0001);
    if (!vacancy) {
        AddNoVacancy(t, QStringLiteral("Warmwasser"));
        return;
    }
    const TConsumptionSlot& s = v.Slots[p];
    AddVacancy(t, s.fleerTW, s.VonDate, s.BisDate, s.EVerbrauchWW, s.EVfp);
}

// Serves two places under different names: as the main group of a consumption certificate and as
// additional data inside the demand group of a residential building.
TXmlElement AddVerbrauchswerte(TXmlElement parent, const QString& name, const TContext& c)
{
    const TControlFileConsumption& v = c.D.Consumption;
    TXmlElement g = parent.AddElement(name);
    AddBool(g, QStringLiteral("Flaechenermittlung-AN-aus-Wohnflaeche"), v.bANausAwohn);
    if (v.bANausAwohn)
        Add(g, QStringLiteral("Wohnflaeche"), Num(v.Awohn, 0));
    AddBool(g, QStringLiteral("Keller-beheizt"), v.UGBeheizt);
    TSurchargeSlots s;
    // Has to run before the groups below, since it fills the slot indices they depend on. The hot
    // water and cooling flags are not needed here.
    AddCarrierBlocks(g, v, s, nullptr, nullptr);
    AddHeatingVacancy(g, v, s.Vacancy >= 0, s.Vacancy);
    AddHotWaterVacancy(g, v, s.Vacancy >= 0 && !(v.EVKWW < 0.0001), s.Vacancy);
    // The two surcharge groups appear only if their slot was found; nothing is written in their
    // place otherwise.
    if (s.HotWater >= 0) {
        const TConsumptionSlot& w = v.Slots[s.HotWater];
        TXmlElement z = g.AddElement(QStringLiteral("Warmwasserzuschlag"));
        Add(z, QStringLiteral("Startdatum"), Date(w.VonDate));
        Add(z, QStringLiteral("Enddatum"), Date(w.BisDate));
        Add(z, QStringLiteral("Primaerenergiefaktor"), Num(w.EVfp, 1));  // one decimal here
        Add(z, QStringLiteral("Warmwasserzuschlag-kWh"), Num(w.EVerbrauchWW, 0));
    }
    if (s.Cooling >= 0) {
        const TConsumptionSlot& k = v.Slots[s.Cooling];
        TXmlElement z = g.AddElement(QStringLiteral("Kuehlzuschlag"));
        Add(z, QStringLiteral("Startdatum"), Date(k.VonDate));
        Add(z, QStringLiteral("Enddatum"), Date(k.BisDate));
        Add(z, QStringLiteral("Gebaeudenutzflaeche-gekuehlt"), Num(v.Anc, 0));
        Add(z, QStringLiteral("Primaerenergiefaktor"), Num(k.EVfp, 2));
        Add(z, QStringLiteral("Kuehlzuschlag-kWh"), Num(k.EVerbrauchK, 0));
    }
    Add(g, QStringLiteral("Mittlerer-Endenergieverbrauch"), Num(v.EVK, 2));
    Add(g, QStringLiteral("Mittlerer-Primaerenergieverbrauch"), Num(v.EVKP, 2));
    Add(g, QStringLiteral("Energieeffizienzklasse"), Clean(v.Energieeffizienzklasse));
    return g;
}

// A category field that holds no number stops the writer, as the older program did.
int CategoryNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 12 " gives 12, while an empty text or "12a"
    // throws. The range is not checked here: GebaeudekategorieNWGText maps numbers outside its
    // list to the last category.
    const int n = Trim(text).toInt(&ok);
    if (!ok)
        EConvertError::Throw(QStringLiteral("Die Gebäudekategorie \"%1\" ist keine Zahl.").arg(text));
    return n;
}

// The counterpart for non-residential buildings, with electricity as a second kind of energy
// beside heat. The carrier blocks come first because they set the two flags and the vacancy slot
// used afterwards.
TXmlElement AddVerbrauchswerteNWG(TXmlElement parent, const QString& name, const TContext& c)
{
    const TControlFileConsumption& v = c.D.Consumption;
    TXmlElement g = parent.AddElement(name);
    TSurchargeSlots s;
    bool hotWater = false, cooling = false;
    AddCarrierBlocks(g, v, s, &hotWater, &cooling);
    s.HotWater = s.Cooling = -1;  // only the vacancy slot counts here
    AddBool(g, QStringLiteral("Warmwasser-enthalten"), hotWater);
    AddBool(g, QStringLiteral("Kuehlung-enthalten"), cooling);

    TXmlElement strom = g.AddElement(QStringLiteral("Strom-Daten"));
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Zusatzheizung"), v.VStromH);
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Warmwasser"), v.VStromWW);
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Lueftung"), v.VStromL);
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Beleuchtung"), v.VStromB);
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Kuehlung"), v.VStromK);
    AddBool(strom, QStringLiteral("Stromverbrauch-enthaelt-Sonstiges"), v.VStromSonst);
    int vacancyStrom = -1;
    for (int j = 0; j < 7; ++j) {
        const TElectricitySlot& e = v.Electricity[j];
        // A factor of -1 marks the slot as the vacancy surcharge, not as a measured period. It is
        // remembered for Leerstandszuschlag-Strom below and kept out of the list of periods.
        if (e.fleers == -1) {
            vacancyStrom = j;
            continue;
        }
        if (!(e.ESVerbrauch > 0.01))
            continue;
        TXmlElement z = strom.AddElement(QStringLiteral("Zeitraum-Strom"));
        Add(z, QStringLiteral("Startdatum"), Date(e.VonDate));
        Add(z, QStringLiteral("Enddatum"), Date(e.BisDate));
        Add(z, QStringLiteral("Energieverbrauch-Strom"), Num(e.ESVerbrauch, 0));
    }

    const int p = s.Vacancy;
    // Each kind of energy has its own vacancy amount, and one below 0.1 counts as none. The test
    // of p comes first in each condition, so that slot -1 is never read.
    AddHeatingVacancy(g, v, p >= 0 && !(v.Eleer14H < 0.1), p);
    AddHotWaterVacancy(g, v, p >= 0 && !(v.Eleer14WW < 0.1), p);
    TXmlElement k = g.AddElement(QStringLiteral("Leerstandszuschlag-thermisch-erzeugte-Kaelte"));
    if (p < 0 || v.Eleer14K < 0.1)
        AddNoVacancy(k, QStringLiteral("thermisch erzeugte Kälte"));
    else  // the hot-water factor, as the older program wrote it
        AddVacancy(k, v.Slots[p].fleerTW, v.Slots[p].VonDate, v.Slots[p].BisDate, v.Slots[p].EVerbrauchK, v.Slots[p].EVfp);
    TXmlElement st = g.AddElement(QStringLiteral("Leerstandszuschlag-Strom"));
    if (vacancyStrom < 0) {
        AddNoVacancy(st, QStringLiteral("Strom"));
    } else {
        // The factor comes from a field of its own because the one in the slot holds the marker
        // -1. Carrier 10 is grid electricity in VerbrauchEnergietraegerText, which makes its
        // primary energy factor the fitting one.
        const TElectricitySlot& e = v.Electricity[vacancyStrom];
        AddVacancy(st, v.fleer14Strom, e.VonDate, e.BisDate, e.ESVerbrauch, Reference(v.fpETR, 10));
    }

    // The first category is the building type of the project and is required: if it is empty,
    // CategoryNumber throws. The second and third are optional. The third member selects the
    // comparison values 1 to 3, while index 0 holds those of the whole building, written at the
    // end.
    const std::tuple<QString, double, int> categories[] = {
        {c.D.Gebaeudetyp, v.GTypAnteil1, 1}, {v.Gebaeudetyp2, v.GTypAnteil2, 2}, {v.Gebaeudetyp3, v.GTypAnteil3, 3}};
    for (const auto& [type, share, index] : categories) {
        if (index > 1 && type.isEmpty())
            continue;
        TXmlElement n = g.AddElement(QStringLiteral("Nutzung-Gebaeudekategorie"));
        Add(n, QStringLiteral("Gebaeudekategorie"), Clean(GebaeudekategorieNWGText(CategoryNumber(type))));
        Add(n, QStringLiteral("Flaechenanteil-Nutzung"), Num(share, 0));
        Add(n, QStringLiteral("Vergleichswert-Waerme"), Num(v.VEVK[index], 1));
        Add(n, QStringLiteral("Vergleichswert-Strom"), Num(v.VEVKS[index], 1));
    }
    Add(g, QStringLiteral("Endenergieverbrauch-Waerme"), Num(v.EVK, 2));
    Add(g, QStringLiteral("Endenergieverbrauch-Strom"), Num(v.EVKS, 2));
    Add(g, QStringLiteral("Endenergieverbrauch-Waerme-Vergleichswert"), Num(v.VEVK[0], 2));
    Add(g, QStringLiteral("Endenergieverbrauch-Strom-Vergleichswert"), Num(v.VEVKS[0], 2));
    Add(g, QStringLiteral("Primaerenergieverbrauch"), Num(v.EVKP, 2));
    return g;
}

// Chooses the groups by building kind and certificate kind. A consumption certificate gets the
// consumption group alone; the others get a demand group, and with additional consumption data
// that goes inside it. A project that is neither residential nor non-residential gets no building
// block.
void AddBuildingBlock(TXmlElement d, const TContext& c)
{
    const TControlFileData& data = c.D;
    const TCertificateKind kind = CertificateKindOf(data.ExistingBuilding, data.EAWBedarf, data.EAWVerbrauch);
    if (data.Kind == TControlFileProjectKind::Other)
        return;
    const bool residential = data.Kind == TControlFileProjectKind::Residential;
    TXmlElement b;
    if (residential) {
        b = d.AddElement(QStringLiteral("Wohngebaeude"));
        Add(b, QStringLiteral("Gebaeudetyp"), Clean(ResidentialBuildingTypeText(data.Gebaeudetyp)));
        // An unknown number of dwellings gives an empty element instead of none.
        Add(b, QStringLiteral("Anzahl-Wohneinheiten"), data.AnzWE ? QString::number(*data.AnzWE) : QString());
        Add(b, QStringLiteral("Gebaeudenutzflaeche"), Num(data.An, 0));
    } else {
        b = d.AddElement(QStringLiteral("Nichtwohngebaeude"));
        Add(b, QStringLiteral("Hauptnutzung-Gebaeudekategorie"),
            Clean(GebaeudekategorieNWGText(CategoryNumber(data.Gebaeudetyp))));
        Add(b, QStringLiteral("Nettogrundflaeche"), Num(data.An, 0));
    }
    const QString consumption = residential ? QStringLiteral("Verbrauchswerte") : QStringLiteral("Verbrauchswerte-NWG");
    if (kind == TCertificateKind::Consumption) {
        if (residential)
            AddVerbrauchswerte(b, consumption, c);
        else
            AddVerbrauchswerteNWG(b, consumption, c);
        return;
    }
    // The demand record must belong to the building kind; a record of the other kind does not
    // help. Throwing here gives up the whole file, which has not been saved yet.
    TXmlElement demand;
    if (residential && data.ResidentialDemand)
        demand = AddBedarfswerte18599(b, c.Edition, *data.ResidentialDemand);
    else if (!residential && data.NonResidentialDemand)
        demand = AddBedarfswerteNWG(b, c.Edition, *data.NonResidentialDemand);
    else
        ECalcException::Throw(kMissingData);
    // These elements hang below the demand element, not below the building, which is why the
    // functions above return what they created.
    if (kind == TCertificateKind::DemandWithConsumption) {
        Add(demand, QStringLiteral("Treibhausgasemissionen-Zusaetzliche-Verbrauchsdaten"), Num(data.EVCO2 / data.An, 2));
        if (residential)
            AddVerbrauchswerte(demand, QStringLiteral("Zusaetzliche-Verbrauchsdaten"), c);
        else
            AddVerbrauchswerteNWG(demand, QStringLiteral("Zusaetzliche-Verbrauchsdaten"), c);
    }
}

void AddRecommendations(TXmlElement d, const TContext& c)
{
    int number = 0;
    for (const TModZeile& row : c.D.Empfehlungen) {
        // Counting before the test gives the first row number 1 and stops at the ninth, so eight
        // rows at most are written.
        if (++number > 8)
            break;
        TXmlElement m = d.AddElement(QStringLiteral("Modernisierungsempfehlungen"));
        Add(m, QStringLiteral("Nummer"), QString::number(number));
        Add(m, QStringLiteral("Bauteil-Anlagenteil"), Clean(row.XMLString));
        QString text = row.Beschreibung;
        // Short texts are filled up to at least five characters: "Dach" becomes "Dachxxxxx" and an
        // empty text becomes "xxxxx".
        if (text.size() < 5)
            text += QStringLiteral("xxxxx");
        // Each character is replaced by itself, so a CR LF pair leaves two blanks and the length
        // stays the same for the limit below.
        for (QChar& ch : text)
            if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char('\t'))
                ch = QLatin1Char(' ');
        Add(m, QStringLiteral("Massnahmenbeschreibung"), Limit(225, text, false, true));
        Add(m, QStringLiteral("Modernisierungskombination"),
            row.Kombi ? QStringLiteral("in Zusammenhang mit größerer Modernisierung") : QStringLiteral("als Einzelmaßnahme"));
        // A payback time is written only when positive. The costs are tested by their absolute
        // value, so negative ones are written too; the factor 100 turns them into cents, 0.12
        // giving 12.
        if (row.Amortisation > 0.0001)
            Add(m, QStringLiteral("Amortisation"), Num(row.Amortisation, 0) + QStringLiteral(" Jahre"));
        if (std::fabs(row.Kosten) > 0.0001)
            Add(m, QStringLiteral("spezifische-Kosten"), Num(double(row.Kosten) * 100.0, 0) + QStringLiteral(" Ct/kWh"));
    }
}

QString ThisProgramVersion() { return ProgramFileVersion(); }

}  // namespace

// Versions from 7 on have no schema and give no value, which WriteControlFile reports. 3 selects
// the 2020 edition, 5 and 6 the 2024 one, and every other number below 7, such as 4, the 2023 one.
// The two flags at the end are set for 2024 only.
std::optional<TControlFileEdition> ControlFileEditionFor(int lawVersion)
{
    if (lawVersion >= 7)
        return std::nullopt;
    if (lawVersion == 5 || lawVersion == 6)
        return TControlFileEdition{QStringLiteral("Kontrollsystem-GEG-2024_V1_0.xsd"), QStringLiteral("GEG 2024"),
                                   QStringLiteral("GEG-2024"), true, true};
    if (lawVersion == 3)
        return TControlFileEdition{QStringLiteral("Kontrollsystem-GEG-2020_V1_0.xsd"), QStringLiteral("GEG 2020"),
                                   QStringLiteral("GEG-2020"), false, false};
    return TControlFileEdition{QStringLiteral("Kontrollsystem-GEG-2023_V1_0.xsd"), QStringLiteral("GEG 2023"),
                               QStringLiteral("GEG-2023"), false, false};
}

// A new building always gets a demand certificate, whatever the flags say. For an existing one
// both flags give demand with consumption, consumption alone gives Consumption, and neither flag
// gives Demand.
TCertificateKind CertificateKindOf(bool existingBuilding, bool eawBedarf, bool eawVerbrauch)
{
    if (!existingBuilding || !eawVerbrauch)
        return TCertificateKind::Demand;
    return eawBedarf ? TCertificateKind::DemandWithConsumption : TCertificateKind::Consumption;
}

QString AltersklasseText(int year)
{
    struct Range {
        int last;
        const char* text;
    };
    // Must stay sorted by the last year, since the first match wins: 1950 is above 1918 and 1948
    // but not above 1957 and gives "1949...1957". Years after 2016 fall through to the last class.
    static const Range kRanges[] = {{1918, "bis 1918"},    {1948, "1919...1948"}, {1957, "1949...1957"},
                                    {1968, "1958...1968"}, {1978, "1969...1978"}, {1983, "1979...1983"},
                                    {1994, "1984...1994"}, {2002, "1995...2002"}, {2009, "2003...2009"},
                                    {2016, "2010...2016"}};
    for (const Range& r : kRanges)
        if (year <= r.last)
            return QString::fromLatin1(r.text);
    return QStringLiteral("ab 2017");
}

QString RechtsstandGrundText(int reason)
{
    switch (reason) {
    case 0: return QStringLiteral("Bauantrag bei genehmigungspflichtigen Vorhaben (Ausstellungsanlässe Neubau und Modernisierung)");
    case 1: return QStringLiteral("Bauanzeige bei anzeigepflichtigen Vorhaben (Ausstellungsanlässe Neubau und Modernisierung)");
    case 2: return QStringLiteral("Baubeginn (Ausstellungsanlass Modernisierung)");
    case 3: return QStringLiteral("Wunsch des Bauherrn neues Recht anzuwenden (gemäß GEG § 111 Absatz 3)");
    case 4: return QStringLiteral("Ausweisausstellung (bei Verbrauchsausweisen und alle anderen Fälle)");
    default: return QString();
    }
}

QString AngabenErhaeltlichText(bool recommendations)
{
    // The federal information portal on energy saving, to which the certificate refers.
    return recommendations ? QStringLiteral("www.energiewechsel.de") : QStringLiteral("Angabe hier nicht relevant");
}

QString AusstellungsanlassText(int anlass)
{
    switch (anlass) {
    case 1: return QStringLiteral("Neubau");
    case 2: return QStringLiteral("Modernisierung-Erweiterung");
    case 3: return QStringLiteral("Vermietung-Verkauf");
    case 5: return QStringLiteral("Aushangpflicht");
    default: return QStringLiteral("Sonstiges");  // 0 "(keiner)", 4, and values the project page does not offer
    }
}

QString LuftdichtheitText(int category)
{
    // Codes 1 and 5 share category I; category II takes code 2 and every number not listed.
    switch (category) {
    case 1:
    case 5: return QStringLiteral("Gebäudekategorie I");
    case 3: return QStringLiteral("Gebäudekategorie III");
    case 4: return QStringLiteral("Gebäudekategorie IV");
    default: return QStringLiteral("Gebäudekategorie II");
    }
}

QString GebaeudekategorieNWGText(int category)
{
    static const char* const kNames[53] = {
        "Verwaltungsgebäude (allgemein)", "Parlaments- und Gerichtsgebäude", "Ministerien u. Ämter u. Behörden",
        "Polizeidienstgebäude", "Gebäude für öffentliche Bereitschaftsdienste", "Feuerwehrdienstgebäude",
        "Bürogebäude", "Bürogebäude - überwiegend Großraumbüros", "Bankgebäude",
        "Hochschule und Forschung (allgemein)", "Gebäude für Lehre", "Institute für Lehre und Forschung",
        "Gebäude für Forschung ohne Lehre", "Laborgebäude", "Gesundheitswesen (allgemein)",
        "Krankenhäuser (ohne Forschung und Lehre)",
        "Krankenhäuser (ohne Forschung und Lehre) und teilstationäre Versorgung",
        "Medizinische Einrichtungen für nicht stationäre Versorgung", "Gebäude für Reha, Kur und Genesung",
        "Bildungseinrichtungen (allgemein)", "Schulen", "Kinderbetreuungseinrichtungen",
        "Kultureinrichtungen (allgemein)", "Bibliotheken / Archive", "Ausstellungsgebäude", "Veranstaltungsgebäude",
        "Gemeinschafts- / Gemeindehäuser", "Opern / Theater", "Sporteinrichtungen (allgemein)", "Sporthallen",
        "Fitnessstudios", "Schwimmhallen", "Gebäude für Sportaußenanlagen", "Verpflegungseinrichtungen (allgemein)",
        "Beherbergungsstätten (allgemein)", "Hotels / Pensionen", "Jugendherbergen u. Ferienhäuser", "Gaststätten",
        "Mensen u. Kantinen", "Gewerbliche und industrielle Gebäude (allgemein)",
        "Gewerbliche und industrielle Gebäude - schwere Arbeit, stehende Tätigkeit",
        "Gewerbliche und industrielle Gebäude - Mischung aus leichter u. schwerer Arbeit",
        "Gewerbliche und industrielle Gebäude - leichte Arbeit, überwiegend sitzende Tätigkeit",
        "Gebäude für Lagerung", "Verkaufsstätten (allgemein)", "Kaufhäuser", "Kaufhauszentren / Einkaufszentren",
        "Märkte", "Märkte mit sehr hohem Anteil von Kühlung für Lebensmittel", "Läden",
        "Läden mit sehr hohem Anteil von Kühlung für Lebensmittel", "Fernmeldetechnik", "Sonstiges"};
    // Categories count from 1 and the table from 0. A number outside the range becomes 53, so 7
    // gives "7:Bürogebäude" and 0 gives "53:Sonstiges". Since the number is part of the text, the
    // order of the names must not change.
    const int n = category >= 1 && category <= 53 ? category : 53;
    return QString::number(n) + QLatin1Char(':') + QString::fromUtf8(kNames[n - 1]);
}

QString ResidentialBuildingTypeText(const QString& gebaeudetyp)
{
    // Searches for parts of the text regardless of case, and the order decides when several match:
    // a text naming both "Einfamilienhaus" and "Doppelhaus" gives "Einfamilienhaus". "Reihenhaus"
    // matches nothing and gives "Sonstiges".
    const QString t = gebaeudetyp.toLower();
    if (t.contains(QLatin1String("einfamilienhaus")))
        return QStringLiteral("Einfamilienhaus");
    if (t.contains(QLatin1String("zweifamilienhaus")) || t.contains(QLatin1String("doppelhaus")))
        return QStringLiteral("Zweifamilienhaus");
    if (t.contains(QLatin1String("mehrfamilienhaus")))
        return QStringLiteral("Mehrfamilienhaus");
    return QStringLiteral("Sonstiges");
}

QString VerbrauchEnergietraegerText(int carrier)
{
    // The unit is part of the wording: 3 and 19 speak of litres, and AddCarrierBlocks converts the
    // amounts of exactly these two. A change of unit has to be made in both places.
    switch (carrier) {
    case 1:
    case 15: return QStringLiteral("Heizöl in kWh Heizwert");
    case 2:
    case 13: return QStringLiteral("Erdgas in kWh Heizwert");
    case 3: return QStringLiteral("Flüssiggas in Liter flüssig");
    case 4: return QStringLiteral("Steinkohle in kWh Heizwert");
    case 5: return QStringLiteral("Braunkohle in kWh Heizwert");
    case 6: return QStringLiteral("Nah-/Fernwärme aus KWK, fossiler Brennstoff (Gasförmige und flüssige Brennstoffe) bzw. Energieträger in kWh");
    case 7: return QStringLiteral("Nah-/Fernwärme aus KWK, erneuerbarer Brennstoff bzw. Energieträger in kWh");
    case 8: return QStringLiteral("Nah-/Fernwärme aus Heizwerken, fossiler Brennstoff (Gasförmige und flüssige Brennstoffe) bzw. Energieträger in kWh");
    case 9: return QStringLiteral("Nah-/Fernwärme aus Heizwerken, erneuerbarer Brennstoff bzw. Energieträger in kWh");
    case 10: return QStringLiteral("Strom netzbezogen in kWh");
    case 11:
    case 12:
    case 16: return QStringLiteral("Holz in kWh Heizwert");
    case 17: return QStringLiteral("Biogas in kWh Heizwert");
    case 18: return QStringLiteral("Biogas, gebäudenah erzeugt in kWh Heizwert");
    case 19: return QStringLiteral("biogenes Flüssiggas in Liter flüssig");
    case 20: return QStringLiteral("Bioöl in kWh Heizwert");
    case 21: return QStringLiteral("Bioöl, gebäudenah erzeugt in kWh Heizwert");
    case 22: return QStringLiteral("Strom gebäudenah erzeugt (aus Photovoltaik, Windkraft) in kWh");
    case 23: return QStringLiteral("Verdrängungsstrommix für KWK in kWh");
    case 24: return QStringLiteral("Wärme (Erdwärme, Geothermie, Solarthermie, Umgebungswärme) in kWh");
    case 25: return QStringLiteral("Kälte (Erdkälte, Umgebungskälte) in kWh");
    case 26:
    case 27: return QStringLiteral("Abwärme aus Prozessen (prod) in kWh");
    case 28: return QStringLiteral("Wärme aus KWK, gebäudeintegriert oder gebäudenah in kWh");
    case 29: return QStringLiteral("Wärme aus Verbrennung von Siedlungsabfällen in kWh");
    case 30: return QStringLiteral("Nah-/Fernwärme aus KWK, fossiler Brennstoff (Stein-/Braunkohle) bzw. Energieträger in kWh");
    case 31: return QStringLiteral("Nah-/Fernwärme aus Heizwerken, fossiler Brennstoff (Stein-/Braunkohle) bzw. Energieträger in kWh");
    default: return QStringLiteral("sonstige in kWh Heizwert");  // 14 and every number without its own text
    }
}

QString StateName(int number)
{
    // The position is the stored number, counted from 1, and not alphabetical: 5 is Bayern.
    // Reordering the names would assign buildings to the wrong state. A number outside 1 to 16
    // gives an empty name.
    static const char* const kStates[16] = {
        "Baden-Württemberg", "Rheinland-Pfalz", "Sachsen", "Sachsen-Anhalt", "Bayern", "Berlin", "Brandenburg",
        "Bremen", "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Saarland",
        "Schleswig-Holstein", "Thüringen"};
    return number >= 1 && number <= 16 ? QString::fromUtf8(kStates[number - 1]) : QString();
}

QString StateNameOfPostcode(const TMemTable& plzTabelle, const QString& plz)
{
    // The table keeps the postcode as a number: a stored text of digits only is compared by its
    // value ("01067" is 1067), anything else has no row.
    if (plz.isEmpty() || std::any_of(plz.begin(), plz.end(), [](QChar ch) { return !ch.isDigit(); }))
        return QString();
    const int code = plz.toInt();
    // The columns are looked up by name once, before the loop; if either does not exist, the
    // result is empty.
    const int plzField = plzTabelle.FieldIndex(QStringLiteral("Postleitzahl"));
    const int stateField = plzTabelle.FieldIndex(QStringLiteral("Bundesland"));
    if (plzField < 0 || stateField < 0)
        return QString();
    for (const TRowRef& row : plzTabelle.Rows(rsIgnoreFilter)) {
        // toInt also returns 0 for a field that is no number; ok keeps such a row from matching
        // the postcode "00000".
        bool ok = false;
        if (row.Value(plzField).toInt(&ok) == code && ok)
            return StateName(row.Value(stateField).toInt());
    }
    return QString();
}

// Keeps the first three characters: "10115" becomes "101XX".
QString MaskedPostcode(const QString& plz) { return plz.left(3) + QStringLiteral("XX"); }

QString ControlFileNamespace(const QString& schemaFolderUri, const TControlFileEdition& edition)
{
    // Adds the slash only where needed, so a folder entered with or without it gives the same
    // namespace. Building and validating both call this, which keeps the namespace in the file
    // equal to the one the schema is checked with.
    QString folder = schemaFolderUri.trimmed();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + edition.SchemaFile;
}

// Fills the writer but saves nothing. The data are divided by An on the way, so An must have been
// checked before, as WriteControlFile does.
void BuildControlFile(TXmlWriter& writer, const TControlFileEdition& edition, const TControlFileData& data,
                      const TControlFileRequest& request)
{
    const TContext c{edition, data, request};
    const QString ns = ControlFileNamespace(request.SchemaFolderUri, edition);
    TXmlElement root = writer.CreateRoot(QStringLiteral("GEG-Energieausweis"), ns);
    root.DeclareNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    root.DeclareNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    // The attribute holds pairs of namespace and schema location; here the address of the schema
    // file serves as both.
    root.SetAttributeNS(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                        ns + QLatin1Char(' ') + ns);

    if (request.ExtData && data.An > 0) {
        TXmlElement g = AddGebaeudebezogeneDaten(root, c);
        if (data.Kind == TControlFileProjectKind::NonResidential)
            AddNWGDiagrammDaten(g, c);
    }
    TXmlElement d = AddEnergieausweisDaten(root, c);
    AddBuildingBlock(d, c);
    AddBool(d, QStringLiteral("Empfehlungen-moeglich"), data.HasModTipps);
    // Exactly one of the two elements is written; code 2 is the modernisation or extension of
    // AusstellungsanlassText.
    if (data.Anlass == 2)
        Add(d, QStringLiteral("Modernisierung-Erweiterung-genehmigungspflichtiges-Vorhaben"), QStringLiteral("true"));
    else
        Add(d, QStringLiteral("Keine-Modernisierung-Erweiterung-Vorhaben"), QStringLiteral("true"));
    if (data.ExistingBuilding)
        AddRecommendations(d, c);
    // A version given in the request wins over that of the running program.
    const QString version = request.ProgramVersion.isEmpty() ? ThisProgramVersion() : request.ProgramVersion;
    Add(d, QStringLiteral("Softwarehersteller-Programm-Version"), Clean(QStringLiteral("QIV Trivelmoranda ") + version));
}

// Each early return leaves Written as it was created, after a message that gives the reason. Only
// a file that was built and saved completely sets it.
TControlFileResult WriteControlFile(const TControlFileData& data, const TControlFileRequest& request)
{
    TControlFileResult result;
    // Whatever follows, the print program must not find the file of an earlier run.
    if (QFile::exists(request.FileName) && !QFile::remove(request.FileName)) {
        MOut(QStringLiteral("Die alte Kontrolldatei \"%1\" kann nicht gelöscht werden.").arg(request.FileName), moError);
        return result;
    }
    const std::optional<TControlFileEdition> edition = ControlFileEditionFor(data.LawVersion);
    if (!edition) {
        MOut(QStringLiteral("Für ") + data.LawVersionShort + QStringLiteral(" ist noch kein Kontrolldatei-Schema hinterlegt."));
        return result;
    }
    // The namespace of the root is made from this address, so building does not start without it.
    if (request.SchemaFolderUri.trimmed().isEmpty()) {
        MOut(QStringLiteral("Die Adresse der Schemadateien ist in den Einstellungen nicht eingetragen."));
        return result;
    }
    // A demand group divides by these results; the certificate data divide by An in any case.
    const TCertificateKind kind = CertificateKindOf(data.ExistingBuilding, data.EAWBedarf, data.EAWVerbrauch);
    const bool demandGroup = data.Kind != TControlFileProjectKind::Other && kind != TCertificateKind::Consumption;
    // An is needed by every certificate, the other three only where a demand group will be
    // written. A consumption certificate with Qp 0 therefore passes, while a demand certificate
    // with the same data stops here.
    if (data.An < 0.001 || (demandGroup && (data.AHuelle < 0.001 || data.Qp < 0.001 || data.Ht < 0.001))) {
        MOut(kMissingData);
        return result;
    }

    TXmlWriter writer;
    // Building works on the writer alone, so an exception leaves no half-written file behind; the
    // old one is already gone.
    try {
        BuildControlFile(writer, *edition, data, request);
    } catch (const EBaseException& e) {
        // Missing data, a kernel read that failed or a zone without its calculation record.
        MOut(e.Message());
        return result;
    }
    TXmlSaveOptions options;
    options.Bom = true;
    options.Crlf = true;
    options.Indent = 2;
    // The edition decides about the encoding declaration; the other options are the same for all
    // of them.
    options.EncodingDeclaration = edition->EncodingDeclaration;
    writer.SaveToFile(request.FileName, options);
    result.Written = true;

    // Validation reads the saved file and therefore comes after saving. Its outcome is reported
    // and returned but does not change Written.
    if (request.Validate) {
        // A schema file named in the request takes precedence over the search by the edition's
        // file name. If none is found, the result is NotChecked with the name of the file that was
        // looked for, not a failed check.
        const QString schema = request.SchemaFile.isEmpty() ? FindSchemaFile(edition->SchemaFile) : request.SchemaFile;
        result.Validation = schema.isEmpty()
                                ? TXmlValidation{TXmlValidity::NotChecked,
                                                 QStringLiteral("Schema fehlt: ") + edition->SchemaFile}
                                : ValidateXmlWithSchema(request.FileName, schema,
                                                        ControlFileNamespace(request.SchemaFolderUri, *edition));
        MOut(ValidationMessage(QStringLiteral("Kontrolldatei ") + edition->MessageName, result.Validation));
    }
    return result;
}
