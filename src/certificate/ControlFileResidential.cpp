/*
 * Writes the demand block of a residential building and supplies the text tables, limit values,
 * carrier list and renewable-energy entries that the non-residential block uses too.
 * AddBedarfswerte18599 runs through the block in file order and calls these helpers with parts of
 * its input structure. The edition selects one of two quite different layouts for the renewable
 * entries. Nothing is kept between calls: results go into the XML parent that is passed in, and an
 * unknown carrier also raises a warning through MOut.
 */
#include "certificate/ControlFileResidential.h"

#include "certificate/ControlFileSystems.h"
#include "certificate/XmlText.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"

#include <algorithm>
#include <cmath>

namespace {

QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

void Add(TXmlElement parent, const QString& name, const QString& text)
{
    AddXmlElement(parent, name, QString::fromUtf8(CleanUtf8Text(text)));
}

// Shares are written as percent without decimals; the float of the record is widened first.
QString Percent(float share, bool capped)
{
    // Multiplying in double keeps the product from being rounded to float precision before it is
    // formatted.
    double p = double(share) * 100.0;
    // Callers choose the cap per element: a share of 1.2 becomes 100 when capped and 120
    // otherwise, so a fulfilment above the duty can stay visible.
    if (capped)
        p = std::min(p, 100.0);
    return Num(p, 0);
}

// The earlier layout has two numbered places for renewable kinds, followed by the statement on
// tightened requirements. EEDaten is indexed directly, so it must hold at least nine entries.
void AddRenewable2023(TXmlElement parent, const TControlFileEdition& edition, const TRenewableInput& in)
{
    int n = 1;
    // Entry 7 is left out because it holds the tightened requirement handled after the loop. With
    // entries 1, 4, 7 and 9 in use, 1 and 4 are written and the loop ends before 9 is reached.
    for (int j = 1; j <= 9 && n < 3; ++j) {
        const TEEDaten& e = in.EEDaten[j - 1];
        if (!e.Used || j == 7)
            continue;
        // The suffix counts written entries, not positions in EEDaten, so the numbering has no
        // gaps: if entry 4 is the first one in use it gets "-1".
        const QString suffix = QString::number(n);
        // In this layout XMLArt is the number of the renewable kind. In the 2024 layout XMLETR
        // takes that role and XMLArt numbers the heat generator, so the two fields cannot be
        // swapped between the functions.
        Add(parent, QStringLiteral("Art-der-Nutzung-erneuerbaren-Energie-") + suffix,
            ErneuerbareEnergieArtText(e.XMLArt, edition));
        Add(parent, QStringLiteral("Deckungsanteil-") + suffix, Percent(e.DeckungAnteil, true));
        Add(parent, QStringLiteral("Anteil-der-Pflichterfuellung-") + suffix, Percent(e.Erfuellung, false));
        ++n;
    }
    // Index 6 is entry 7 of the loop above. Its Erfuellung and Deckung fields carry the tightening
    // and the shortfall below the requirement, not a share of some energy kind.
    const TEEDaten& tightened = in.EEDaten[6];
    const bool residential = in.Kind == TControlFileProjectKind::Residential;
    if (tightened.Used) {
        if (in.NachweisEEG)
            AddXmlElement(parent, QStringLiteral("verschaerft-nach-GEG-45-eingehalten"), BoolToTrueFalse(true));
        Add(parent, QStringLiteral("verschaerft-nach-GEG-34"), Percent(tightened.Erfuellung, true));
        Add(parent,
            residential ? QStringLiteral("Anforderung-nach-GEG-16-unterschritten")
                        : QStringLiteral("Anforderung-nach-GEG-19-unterschritten"),
            Percent(tightened.Deckung, false));
        // The tightened limit is 85 percent of the transmission value per envelope area: Ht 200
        // over 500 gives 0.4, written as 0.34. AHuelle must not be 0 here.
        if (residential)
            Add(parent, QStringLiteral("spezifischer-Transmissionswaermetransferkoeffizient-verschaerft"),
                Num(in.Ht * 0.85 / in.AHuelle, 2));
    } else {
        AddXmlElement(parent, QStringLiteral("nicht-verschaerft-nach-GEG-34"), BoolToTrueFalse(true));
    }
    // Independent of the tightened entry, so it can follow either branch above.
    if (in.Kind == TControlFileProjectKind::NonResidential && in.RenovationMet)
        AddXmlElement(parent, QStringLiteral("Anforderung-nach-GEG-52-Renovierung-eingehalten"), BoolToTrueFalse(true));
}

void AddRenewable2024(TXmlElement parent, const TControlFileEdition& edition, const TRenewableInput& in)
{
    // When the rule applies and is met by the flat-rate route, no entry is itemised and the parent
    // gets nothing from this function.
    if (in.b65EERequired && in.b65EEPauschal)
        return;
    for (const TEEDaten& e : in.EEDaten) {
        // Both numbers start at 1, so a value of 0 or below means there is no text to look up, and
        // the entry is dropped rather than written with empty texts.
        if (!e.Used || e.XMLETR <= 0 || e.XMLArt <= 0)
            continue;
        // The flag belongs to the whole input, not to an entry, so one run writes groups of a
        // single kind. Unlike the earlier layout there is no limit of two entries.
        if (in.b65EERequired) {
            TXmlElement g = AddXmlElement(parent, QStringLiteral("Angaben-erneuerbare-Energien-65EE-Regel"), QString());
            Add(g, QStringLiteral("Waermeerzeuger-Bauweise-18599"), WaermeerzeugerBauweiseText(e.XMLArt, edition));
            Add(g, QStringLiteral("Art-der-Nutzung-erneuerbaren-Energie"), ErneuerbareEnergieArtText(e.XMLETR, edition));
            // Shares are not capped in this layout, and the numeric texts go in without the
            // cleaning step.
            AddXmlElement(g, QStringLiteral("Deckungsanteil"), Percent(e.DeckungAnteil, false));
            AddXmlElement(g, QStringLiteral("Anteil-der-Pflichterfuellung-Anlage"), Percent(e.Erfuellung, false));
            // The entry's own share is the item above; the total is the variant's fulfilment.
            AddXmlElement(g, QStringLiteral("Anteil-der-Pflichterfuellung-Gesamt"), Num(in.ErfuellungEE * 100.0, 0));
        } else {
            TXmlElement g = AddXmlElement(parent, QStringLiteral("Angaben-erneuerbare-Energien-keine-65EE-Regel"), QString());
            Add(g, QStringLiteral("Waermeerzeuger-Bauweise-18599"), WaermeerzeugerBauweiseText(e.XMLArt, edition));
            Add(g, QStringLiteral("Art-der-Nutzung-erneuerbaren-Energie"), ErneuerbareEnergieArtText(e.XMLETR, edition));
            // This group reports DeckungAnteil_EE, a different field from the DeckungAnteil used
            // when the rule applies.
            AddXmlElement(g, QStringLiteral("Anteil-EE-Anlage"), Percent(e.DeckungAnteil_EE, false));
        }
    }
}

}  // namespace

QString AnbaugradText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("einseitig angebaut");
    case 2: return QStringLiteral("zweiseitig angebaut");
    default: return QStringLiteral("freistehend");
    }
}

// The numbers are not ordered by temperature: 7 is "45/35", while 2 and any unlisted number fall
// through to "55/45".
QString AuslegungstemperaturText(int kind)
{
    switch (kind) {
    case 0:
    case 1: return QStringLiteral("35/28");
    case 3: return QStringLiteral("70/55");
    case 4: return QStringLiteral("90/70");
    case 5: return QStringLiteral("Warmluftheizung");
    case 6: return QStringLiteral("nur Einzelraum-Heizgeräte");
    case 7: return QStringLiteral("45/35");
    default: return QStringLiteral("55/45");
    }
}

QString ErneuerbareEnergieArtText(int kind, const TControlFileEdition& edition)
{
    static const char* const kinds[14] = {
        "solarthermische Anlagen",
        "Strom aus erneuerbaren Energien",
        "Geothermie oder Umweltwärme",
        "feste Biomasse",
        "flüssige Biomasse",
        "gasförmige Biomasse",
        "Kälte aus erneuerbaren Energien",
        "Abwärme",
        "Kraft-Wärme-Kopplung hocheff. KWK-Anlage",
        "Kraft-Wärme-Kopplung Brennstoffzellenh.",
        "Fernwärme oder Fernkälte",
        "grüner Wasserstoff",
        "blauer Wasserstoff",
        "Fernwärme",
    };
    // The last three kinds exist for the 2024 edition alone. Kind 12 gives "grüner Wasserstoff"
    // there and an empty text in an earlier edition, so callers must be ready for an empty result.
    // New kinds go at the end, because the position is the number.
    const int last = edition.Geg2024Groups ? 14 : 11;
    if (kind < 1 || kind > last)
        return QString();
    return QString::fromUtf8(kinds[kind - 1]);
}

// Returns name and value pairs in file order, so both building kinds share one calculation. The
// first pair is present in each case; the others depend on whether a changed building is being
// proved. An must not be 0.
QList<QPair<QString, QString>> DemandLimitElements(const TDemandLimitInput& in)
{
    QList<QPair<QString, QString>> out;
    // ZulQANeubau is already per area and contains the factor 0.75 for new buildings. Dividing by
    // it restores the reference value, and 1.4 gives the limit for existing buildings: 75 becomes
    // 100 and then 140.
    out.append({QStringLiteral("Primaerenergiebedarf-Hoechstwert-Bestand"), Num(in.ZulQANeubau / 0.75 * 1.4, 2)});
    if (in.ProofMode && in.Aenderung) {
        // RefQe and RefEmCO are totals, hence the division by An. A RefQe of 20000 on 200 gives
        // 140 here and 75 in the branch for new buildings.
        out.append({QStringLiteral("Endenergiebedarf-Hoechstwert-Bestand"), Num(in.RefQe * 1.4 / in.An, 2)});
        out.append({QStringLiteral("Treibhausgasemissionen-Hoechstwert-Bestand"), Num(in.RefEmCO * 1.4 / in.An, 2)});
    } else {
        // 0.75 has an exact binary form, so going through float does not change the factor.
        const double f = double(0.75f);
        out.append({QStringLiteral("Primaerenergiebedarf-Hoechstwert-Neubau"), Num(in.ZulQANeubau, 2)});
        out.append({QStringLiteral("Endenergiebedarf-Hoechstwert-Neubau"), Num(in.RefQe * f / in.An, 2)});
        out.append({QStringLiteral("Treibhausgasemissionen-Hoechstwert-Neubau"), Num(in.RefEmCO * f / in.An, 2)});
    }
    return out;
}

void AddErneuerbareEnergien(TXmlElement parent, const TControlFileEdition& edition, const TRenewableInput& in)
{
    if (edition.Geg2024Groups)
        AddRenewable2024(parent, edition, in);
    else
        AddRenewable2023(parent, edition, in);
}

void AddEnergietraegerListe(TXmlElement parent, const QList<TCarrierDemand>& carriers, bool useOwnBiogas, double an)
{
    for (const TCarrierDemand& e : carriers) {
        // The test is on the absolute total, before the division by area. Written as a negated
        // comparison, it also drops a total that is not a number.
        if (!(e.Gesamt > 0.001))
            continue;
        // Placed after the threshold so that an unknown carrier without demand causes no warning.
        // The entry is still written below, which keeps its energy in the list.
        if (e.Carrier == 0)
            MOut(QStringLiteral("Kontrolldatei: der Energieträger \"%1\" des Rechenkerns ist dem Programm unbekannt; "
                                "er wird als \"Sonstiges\" mit dem Primärenergiefaktor 0 geschrieben.")
                     .arg(e.KernelId),
                 moWarning);
        TXmlElement l = AddXmlElement(parent, QStringLiteral("Energietraeger-Liste"), QString());
        Add(l, QStringLiteral("Energietraegerbezeichnung"), EnergietraegerText(e.Carrier, useOwnBiogas));
        // For an unknown carrier the factor in the record is ignored, so that the file agrees with
        // the warning.
        Add(l, QStringLiteral("Primaerenergiefaktor"), Num(e.Carrier == 0 ? 0.0 : e.fp, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Heizung-spezifisch"), Num(e.Heizung / an, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Kuehlung-Befeuchtung-spezifisch"), Num(e.KuehlungBefeuchtung / an, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Trinkwarmwasser-spezifisch"), Num(e.Trinkwarmwasser / an, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Beleuchtung-spezifisch"), Num(e.Beleuchtung / an, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Lueftung-spezifisch"), Num(e.Lueftung / an, 2));
        Add(l, QStringLiteral("Endenergiebedarf-Energietraeger-Gesamtgebaeude-spezifisch"), Num(e.Gesamt / an, 2));
    }
}

// Fills the block in file order and returns it. The caller must supply An and AHuelle above 0,
// since both are used as divisors without a check.
TXmlElement AddBedarfswerte18599(TXmlElement parent, const TControlFileEdition& edition, const TResidentialDemand& d)
{
    const double an = d.Limits.An;
    TXmlElement b = AddXmlElement(parent, QString::fromUtf8(CleanUtf8Text(QStringLiteral("Bedarfswerte-18599"))), QString());
    Add(b, QStringLiteral("Wohngebaeude-Anbaugrad"), AnbaugradText(d.GEGGebaeudeType));
    Add(b, QStringLiteral("Bruttovolumen"), Num(d.VolBrut, 0));
    Add(b, QStringLiteral("durchschnittliche-Geschosshoehe"), Num(d.hg, 2));
    AddBauteile(b, edition, d.Envelope);
    Add(b, QStringLiteral("Transmissionswaermesenken"), Num(d.Qt, 0));
    Add(b, QStringLiteral("Luftdichtheit"), d.AirTightness);
    Add(b, QStringLiteral("Lueftungswaermesenken"), Num(d.Qv, 0));
    Add(b, QStringLiteral("Waermequellen-durch-solare-Einstrahlung"), Num(d.Qs, 0));
    Add(b, QStringLiteral("Interne-Waermequellen"), Num(d.Qi, 0));
    // Keep this ahead of the hot-water call, which takes the returned flag.
    const bool environmental = AddHeizsystem(b, edition, d.Systems);
    Add(b, QStringLiteral("Pufferspeicher-Nenninhalt"), Num(d.fPufferVolumen, 0));
    Add(b, QStringLiteral("Auslegungstemperatur"), AuslegungstemperaturText(d.MaxHKTemp));
    Add(b, QStringLiteral("Heizsystem-innerhalb-Huelle"), BoolToTrueFalse(!d.bHeizungAussen));
    AddWarmwasserbereitungssystem(b, d.Systems, environmental);
    Add(b, QStringLiteral("Trinkwarmwasserspeicher-Nenninhalt"), Num(d.fWWSpeicherVolumen, 0));
    Add(b, QStringLiteral("Trinkwarmwasserverteilung-Zirkulation"), BoolToTrueFalse(d.bWWZirkulation));
    // Needs both conditions: mode "2" for a new building still gives false.
    Add(b, QStringLiteral("Vereinfachte-Datenaufnahme"),
        BoolToTrueFalse(d.DENAMode == QStringLiteral("2") && d.Limits.Aenderung));
    Add(b, QStringLiteral("spezifischer-Transmissionswaermetransferkoeffizient-Ist"), Num(d.Ht / d.AHuelle, 2));
    Add(b, QStringLiteral("spezifischer-Transmissionswaermetransferkoeffizient-Hoechstwert"), Num(d.zulHt, 2));
    Add(b, QStringLiteral("angerechneter-lokaler-erneuerbarer-Strom"), Num(d.Qp_pv / an, 0));
    Add(b, QStringLiteral("Innovationsklausel"), BoolToTrueFalse(false));
    Add(b, QStringLiteral("Quartiersregelung"), BoolToTrueFalse(false));
    for (const auto& [name, value] : DemandLimitElements(d.Limits))
        Add(b, name, value);
    AddEnergietraegerListe(b, d.Carriers, d.Systems.UseOwnBiogas, an);
    // Auxiliary energy of heating, hot water and ventilation. If photovoltaics count against it,
    // AnteilPV is the fraction removed: 1000 with 0.3 leaves 700.
    double aux = d.Qhhe + d.Qtwhe + d.Qvhe;
    if (d.PVReducesAuxiliary)
        aux *= 1.0 - d.AnteilPV;
    // Uses the already reduced auxiliary energy, so the reduction must come first for the two
    // parts to add up to the total. With Qe 15000, aux 700 and an area of 200 the values are 71.5,
    // 3.5 and 75. A negative remainder is written as 0.
    const double heat = (d.Qe - aux) / an;
    Add(b, QStringLiteral("Endenergiebedarf-Waerme-AN"), Num(heat > 0 ? heat : 0.0, 2));
    Add(b, QStringLiteral("Endenergiebedarf-Hilfsenergie-AN"), Num(aux / an, 2));
    Add(b, QStringLiteral("Endenergiebedarf-Gesamt"), Num(d.Qe / an, 2));
    Add(b, QStringLiteral("Primaerenergiebedarf-AN"), Num(d.Qp / an, 2));
    Add(b, QStringLiteral("Energieeffizienzklasse"), d.Energieeffizienzklasse);
    // The 2024 edition writes its renewable part regardless of proof mode or NoEEG; the earlier
    // editions do so just for the proof of a new building that NoEEG does not exempt.
    if (edition.Geg2024Groups) {
        AddXmlElement(b, QStringLiteral("Anteil-an-Waermeenergiebedarf-Berechnung"), BoolToTrueFalse(true));
        AddXmlElement(b, QStringLiteral("Weitere-Eintraege-und-Erlaeuterungen-in-der-Anlage"), BoolToTrueFalse(false));
        AddErneuerbareEnergien(b, edition, d.Renewable);
    } else if (d.Limits.ProofMode && !d.Limits.Aenderung && !d.NoEEG) {
        AddErneuerbareEnergien(b, edition, d.Renewable);
    } else {
        AddXmlElement(b, QStringLiteral("nicht-verschaerft-nach-GEG-34"), BoolToTrueFalse(true));
    }
    // Summer heat protection is stated for the proof of a new building in either edition, so this
    // test stands outside the edition branches.
    if (d.Limits.ProofMode && !d.Limits.Aenderung)
        Add(b, QStringLiteral("Sommerlicher-Waermeschutz"), BoolToTrueFalse(d.CheckSoWS));
    return b;
}
