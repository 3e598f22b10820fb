/*
 * Prints the calculation parameters of a non-residential variant as running text. Geometry and
 * ground values are copied from the kernel building into a plain struct first, while the other
 * facts come from the variant and project tables, the options and the result data. The project
 * mode decides which opening lines and which closing block appear. The conditions for the
 * certificate of an existing building sit in a function of their own, which takes the building
 * type as a flag.
 */
#include "report/sections/nwg/ParameterText.h"

#include "calc/Pipeline.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }
// Doubles each percent sign, which is needed only where a text is joined to a format; texts handed
// to TAdd stay as they are.
QString InFormat(QString text) { return text.replace(QLatin1Char('%'), QStringLiteral("%%")); }

}  // namespace

// aBiogas is a percentage. The result falls linearly from 1.1 without biogas to 0.3 for biogas
// alone; 50 gives 0.8 * 0.5 + 0.3 = 0.7.
double BiogasPrimaerenergiefaktor(double aBiogas) { return 0.8 * (1.0 - aBiogas / 100.0) + 0.3; }

TNwgKernelParameter NwgKernelParameter(TfrmAusgabe& a, int variante)
{
    TNwgKernelParameter k;
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const auto b = calc ? calc->KernelBuilding(variante, false) : nullptr;
    // Without a navigator or a building the defaults of the struct are returned, and the writer
    // prints those.
    if (!b)
        return k;
    k18599::P0Geometry& g = b->GetGeometry();
    k.Laenge = g.Length();
    k.Breite = g.Width();
    k.Geschosshoehe = g.StoreyHeight();
    k.Geschosse = g.NumberOfStoreys();
    k18599::DIN13370GroundProperties& e = b->GetGroundProperties();
    k.Lambda = e.Lambda();
    k.Rho = e.Rho();
    k.Windabschirmung = e.V();
    k.Grundwasser = e.UseGroundWater();
    k.GrundwasserTiefe = e.Zw();
    k.GrundwasserGeschwindigkeit = e.Gw();
    return k;
}

// The unnamed id is not used; this overload fetches the kernel values and hands them to the one
// below.
void WriteNwgParameterText(TfrmAusgabe& a, int variante, qint64)
{
    WriteNwgParameterText(a, variante, NwgKernelParameter(a, variante));
}

void WriteNwgParameterText(TfrmAusgabe& a, int variante, const TNwgKernelParameter& k)
{
    const TProjektDokument& p = a.Projekt;
    const TOptions& o = p.Optionen;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    // Reads a field of the row whose Nr equals variante. Without tables it returns an empty
    // QVariant, which converts to 0 or false, so the branches below then take their 0 or false
    // case.
    auto var = [&](const char* name) {
        return p.PTabellen ? Projektfeld(p.PTabellen->VariantenTabelle, S(name), S("Nr"), variante) : QVariant();
    };
    auto prj = [&](const QString& name) {
        return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, name) : QVariant();
    };
    const QString din = p.strDINVersion, law = p.strLawVersion, kurz = p.strLawVersionShort;

    a.InsertFormHeading(S("Übersicht der Berechnungsparameter des Projektes"), variante);
    a.TAddB(S("Die Berechnungen des Nichtwohngebäudes werden unter der Annahme folgender Randbedingungen geführt:\r"));
    a.TAddX();

    // A single percent sign is right here, because the text goes to TAdd and not into a format.
    const QString zehnProzent = S("  (Der zulässigen Höchstwert von Qp (Referenzgebäude) wird um 10% vermindert.)\r");
    switch (p.Modus) {
    case modeGEG:
        if (o.NWGVereinfacht) {
            a.TAdd(S("- Berechnung mit vereinfachtem 1-Zonen-Modell nach ") + din + S(" und Randbedingungen nach ") + law +
                   S("\r"));
            a.TAdd(zehnProzent);
        } else {
            a.TAdd(S("- Berechnung mit Mehrzonenmodell nach ") + din + S(" und allgemeinen Randbedingungen nach ") + law +
                   S("\r"));
        }
        break;
    case modeFree: a.TAdd(S("- Berechnung mit Mehrzonenmodell nach ") + din + S(" und freien Parametern\r")); break;
    case modeExistingBuilding:
        a.TAdd(S("- Berechnung nach ") + din + S(" und Randbedingungen für den Energieausweis nach ") + law + S("\r"));
        if (o.NWGVereinfacht) {
            a.TAdd(S("  (Berechnung mit vereinfachtem 1-Zonen-Modell)\r"));
            a.TAdd(zehnProzent);
        } else {
            a.TAdd(S("  (Berechnung mit Mehrzonenmodell)\r"));
        }
        break;
    default: break;
    }

    a.TAddX();
    a.TAddB(S("Geometriedaten des Gebäudes:\r"));
    a.TAddF(S("- Charakteristische Länge: %.2n m\r"), {D(k.Laenge)});
    a.TAddF(S("- Charakteristische Breite: %.2n m\r"), {D(k.Breite)});
    a.TAddF(S("- Geschosshöhe: %.2n m\r"), {D(k.Geschosshoehe)});
    const double hRoom = var("HRoom").toDouble();
    // The room height is printed only when the storey height is greater. The cast matters for
    // equal heights: 2.7 in single precision is slightly greater than 2.7 as a double, so a storey
    // height held in single precision would seem larger than the same room height.
    if (k.Geschosshoehe > float(hRoom))
        a.TAddF(S("- Raumhöhe: %.2n m\r"), {D(hRoom)});
    a.TAddF(S("- Anzahl Geschosse: %d\r"), {FmtArg(k.Geschosse)});

    // Only category 5 needs the n50 field; 0, which is also the value without tables, prints no
    // line on airtightness.
    switch (var("DKategorie").toInt()) {
    case 1: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie I (Dichtheit wird nachgewiesen!)\r")); break;
    case 2: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie II\r")); break;
    case 3: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie III\r")); break;
    case 4: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie IV\r")); break;
    case 5:
        a.TAddF(S("- Die Gebäudedichtheit wurde nachgewiesen (n|D5|D0 <= %.2f h|U-|U1)\r"), {D(var("n50").toDouble())});
        break;
    default: break;
    }

    a.TAddX();
    a.TAddB(S("Die Temperaturkorrekturfaktoren von Bauteilen des unteren Gebäudeabschlusses werden unter folgenden "
              "Randbedingungen ermittelt:\r"));
    a.TAddX();
    // Unlike for the airtightness above, 0 is a real choice here, so without tables the text
    // reports a ground slab without edge insulation.
    switch (var("GroundPlateIsolation").toInt()) {
    case 0: a.TAdd(S("- Bodenplatte ohne Randdämmung\r")); break;
    case 1: a.TAdd(S("- Bodenplatte mit waagrechtem Randdämmstreifen (min. 5m breit)\r")); break;
    case 2: a.TAdd(S("- Bodenplatte mit senkrechtem Randdämmstreifen (min. 2m tief)\r")); break;
    default: break;
    }
    a.TAdd(var("PerimeterIsolation").toInt() == 1
               ? S("- Kellerdecken und Kellerwände zum unbeheizten Keller mit Perimeterdämmung\r")
               : S("- Kellerdecken und Kellerwände zum unbeheizten Keller ohne Perimeterdämmung\r"));
    // This follows the variant's field, while the groundwater lines further down follow the flag
    // of the kernel; nothing here compares the two.
    a.TAdd(var("bUseGroundWater").toBool()
               ? S("- Erhöhung der Temperaturkorrekturfaktoren um 15% wegen fliessendem Grundwasser wird berücksichtigt\r")
               : S("- Grundwassereinfluss wird nicht berücksichtigt\r"));

    const double biogas = var("aBiogas").toDouble();
    // The small limit treats a share that is practically zero as none, and the whole biogas block
    // is then left out.
    if (biogas > 0.0001) {
        a.TAddF(S("- Der angerechnete Biogas-Anteil am Gesamtbedarf Gas beträgt %.1f%%.\r"), {D(biogas)});
        if (var("UseOwnBiogas").toBool()) {
            a.TAdd(S("- Das Biogas/Bioöl wird im unmittelbaren räumlichen Zusammenhang mit dem Gebäude erzeugt. "
                     "(GEG §22 (1))\r"));
            // Only biogas produced on site gets a printed factor: a share of 30 gives 0.8 * 0.7 +
            // 0.3 = 0.86. For gas from the network the text names the rule without a number.
            a.TAddF(S("- Der Primärenergiefaktor für das Biogas beträgt demnach fp=%.2f.\r"),
                    {D(BiogasPrimaerenergiefaktor(biogas))});
        } else {
            a.TAdd(S("- Das Biogas/Bioöl wird in Sinne des ") + kurz + S(" aus dem Gasnetz bezogen.\r"));
            a.TAdd(S("- Der Primärenergiefaktor für das Biogas/Bioöl wird nach ") + kurz + S(" §22 ermittelt.\r"));
            a.TAdd(S("- Eine Berücksichtigung bei der Ermittlung der erneuerbaren Energie findet nach ") + kurz +
                   S(" §39 und §40 statt.\r"));
        }
    }

    a.TAddX();
    // Only this heading depends on the option; the lines below it print in both cases.
    a.TAddB(var("bUseDIN13370").toBool() ? S("Für alle Zonen gilt:\r") : S("Nur für gekühlte Zonen gilt:\r"));
    a.TAdd(S("- Es wird das genaue Verfahren zur Berechnung der Temperatur von unbeheizten Zonen verwendet.\r"));
    a.TAdd(S("- Der Energiefluss erdberührter Bauteile über das Erdreich wird gem. DIN EN ISO 13370 berechnet.\r"));
    a.TAddF(S("- Wärmeleitfähigkeit Erdreich: %.2f W/(mK)\r"), {D(k.Lambda)});
    // A heat capacity per volume, of order 10⁶: whole numbers with its own unit.
    a.TAddF(S("- Volumenbezogene Wärmekapazität Erdreich: %.0n J/(m³K)\r"), {D(k.Rho)});
    a.TAddF(S("- Windabschirmfaktor: %.2f\r"), {D(k.Windabschirmung)});
    if (k.Grundwasser) {
        a.TAdd(S("- Es wird der Einfluss von fließendem Grundwasser berücksichtigt.\r"));
        a.TAddF(S("- Tiefe des Grundwassers: %.2f m\r"), {D(k.GrundwasserTiefe)});
        a.TAddF(S("- Fließgeschwindigkeit des Grundwassers: %.2f m/s\r"), {D(k.GrundwasserGeschwindigkeit)});
    } else {
        a.TAdd(S("- Es wird kein Einfluss von fließendem Grundwasser berücksichtigt.\r"));
    }

    if (p.Modus == modeGEG) {
        a.TAddX();
        a.TAddB(S("Für die Nachweise nach ") + law + S(" gelten folgende Bedingungen:\r"));
        a.TAddX();
        a.TAdd(S("- Das Gebäude ist ein Nichtwohngebäude\r"));
        if (o.Aenderung)
            a.TAdd(S("- Wegen Änderung eines Gebäudes werden um 40% erhöhte zulässige Werte angesetzt\r"));
        if (R.Qp_pv > 0.01f) {
            const QString zahl = R.An > 0 ? S("%.1n") : S("-");
            // Placeholder and argument depend on the same test, so with R.An at zero the text
            // shows "-" and no value is passed.
            TFmtArgs args;
            if (R.An > 0)
                args << D(double(R.Qp_pv) / double(R.An));
            // Here law is joined to a format and must be escaped; the TAdd and TAddB calls take it
            // unchanged.
            a.TAddF(S("- In vorh. q|DP wurde ein regenerativer Stromertrag nach ") + InFormat(law) + S(" von ") + zahl +
                        S(" kWh/(m²a) berücksichtigt.\r"),
                    args);
        }
    }

    if (p.Modus == modeExistingBuilding)
        WriteBestandsbedingungen(a, false);
}

// Serves both building types: the flag changes only the first condition, and the list of
// simplifications comes from project fields.
void WriteBestandsbedingungen(TfrmAusgabe& a, bool wohngebaeude)
{
    const TProjektDokument& p = a.Projekt;
    a.TAddX();
    a.TAddB(S("Für den Energieausweis im Bestand gelten folgende Bedingungen:\r"));
    a.TAddX();
    a.TAdd(wohngebaeude ? S("- Das Gebäude ist ein Wohngebäude\r") : S("- Das Gebäude ist ein Nichtwohngebäude\r"));
    // Entry i belongs to the project field DENAKurz followed by i + 1, so the order of the texts
    // must follow the field numbers; the first text belongs to DENAKurz1.
    static const char* const vereinfachungen[8] = {
        "- Die Fensterfläche wird pauschal (Breite = 55% Raumbreite, Höhe = Raumhöhe abzüglich 1,5m) geschätzt.\r",
        "- Außentüren wurden bei der Berechnung nicht berücksichtigt.\r",
        "- Die Rolladenkästen werden pauschal mit 10% der Fensterfläche geschätzt.\r",
        "- Vor- und Rücksprünge der Fassaden bis 0,5 m sind übermessen worden.\r",
        "- Die Lüftungsschächte sind übermessen worden.\r",
        "- Die Kellerabgänge in den unbeheizten Keller sind übermessen worden.\r",
        "- Die Heizkörpernischen werden pauschal mit 1/2 der Fensterfläche geschätzt.\r",
        "- Die U-Werte der Bauteile werden aus den Bekanntmachungen oder anderen Publikationen geschätzt.\r",
    };
    bool flags[8] = {};
    // All flags are read before the list is printed, because its heading must appear only when at
    // least one is set.
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        flags[i] = p.PTabellen && Projektfeld(p.PTabellen->ProjektTabelle, S("DENAKurz%1").arg(i + 1)).toBool();
        any = any || flags[i];
    }
    if (any) {
        a.TAddX();
        a.TAddB(S("Folgende Vereinfachungen bei der Datenerfassung wurden berücksichtigt:\r"));
        for (int i = 0; i < 8; ++i)
            if (flags[i])
                a.TAdd(S(vereinfachungen[i]));
    }
}
