/*
 * Prints the calculation parameters of a residential project and hands the writers of the smaller
 * forms to the form dispatch. The two registration functions walk the writer's list of forms and
 * set a callback according to each form's flag, so the dispatch can later call every such writer
 * with the same three arguments. WriteProjektdaten turns stored codes into sentences, one switch
 * or condition per topic. The summer form instead walks the room table and leaves the text of each
 * room to a callback of the report.
 */
#include "report/sections/Projektdaten.h"

#include "model/Stammdatenherkunft.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"
#include "report/sections/Baustoffliste.h"
#include "report/sections/Fotos.h"
#include "report/sections/Heizlast.h"
#include "report/sections/Lueftungskonzept.h"
#include "report/sections/Oekonomie.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/Waermebruecken.h"
#include "report/sections/nwg/ParameterText.h"

#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// Writes its own heading, because the warning has to come out ahead of it. That is why the
// registrations clear the form's heading; leaving it set would give the form two headings.
void WriteKlimaFormular(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    if (a.Projekt.Modus != modeFree)
        MOut(S("\"Klimatabelle\" wird ausgegeben aber in der Berechnung nicht berücksichtigt."), moWarning);
    a.InsertFormHeading(S("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen"), variante);
    WriteKlima(a, variante, uniqueID);
}

}  // namespace

// Reads from three places: the law and standard texts of the project, the variant's table row, and
// the building's dimensions from NwgKernelParameter. A field that cannot be read is null and turns
// into 0, false or empty text, so each condition below also settles what is printed for an absent
// value.
void WriteProjektdaten(TfrmAusgabe& a, int variante, qint64)
{
    const TProjektDokument& p = a.Projekt;
    const QString din = p.strDINVersion, law = p.strLawVersion, kurz = p.strLawVersionShort;
    // The variant's fields come from the report's variant table on the block's variant.
    TMemTable& varianten = a.Tabelle(S("VariantenTabelle"));
    auto var = [&](const char* name) { return Projektfeld(varianten, S(name), S("Nr"), variante); };

    a.TAddB(S("Die Berechnungen des Wohngebäudes werden unter der Annahme folgender Randbedingungen geführt:\r"));
    a.TAddX();
    // A mode that is not listed prints no line about the method.
    switch (p.Modus) {
    case modeGEG:
        a.TAdd(S("- Berechnung mit Monatsbilanzverfahren nach ") + din + S(" und allgemeinen Randbedingungen nach ") + law + S("\r"));
        break;
    case modeFree: a.TAdd(S("- Berechnung mit Monatsbilanzverfahren nach ") + din + S(" und freien Parametern\r")); break;
    case modeExistingBuilding:
        a.TAdd(S("- Berechnung nach ") + din + S(" und Randbedingungen für den Energieausweis nach ") + law + S("\r"));
        break;
    case modeKfW: a.TAdd(S("- Berechnung mit Monatsbilanzverfahren und Randbedingungen der KfW für KfW-Effizienzhäuser\r")); break;
    default: break;
    }
    a.TAddX();

    const TNwgKernelParameter k = NwgKernelParameter(a, variante);
    a.TAddB(S("Geometriedaten des Gebäudes:\r"));
    a.TAddF(S("- Charakteristische Länge: %.2n m\r"), {D(k.Laenge)});
    a.TAddF(S("- Charakteristische Breite: %.2n m\r"), {D(k.Breite)});
    a.TAddF(S("- Geschosshöhe: %.2n m\r"), {D(k.Geschosshoehe)});
    a.TAddF(S("- Anzahl Geschosse: %d\r"), {FmtArg(k.Geschosse)});
    a.TAddX();

    // The stored values as the zone basics read them: 0 the approximation from the external
    // volume, 1 the volume entered at the zones.
    const int luft = p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle2, S("CalcBuildingAirVolume")).toInt() : 0;
    if (luft == 0)
        a.TAdd(var("NG").toInt() < 4 ? S("- Berechnung des Luftvolumens V mit der Näherung V = 0,76*V|De\r")
                                     : S("- Berechnung des Luftvolumens V mit der Näherung V = 0,80*V|De\r"));
    else if (luft == 1)
        a.TAdd(S("- Das Luftvolumen V ist genau ermittelt und angegeben\r"));

    // Category 5 stands for a measured tightness and is the one that prints the value N50. A null
    // category becomes 0 and prints nothing.
    switch (var("DKategorie").toInt()) {
    case 1: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie I (Dichtheit wird nachgewiesen!)\r")); break;
    case 2: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie II\r")); break;
    case 3: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie III\r")); break;
    case 4: a.TAdd(S("- Die Gebäudedichtheit entspricht Kategorie IV\r")); break;
    case 5: a.TAddF(S("- Die Gebäudedichtheit wurde nachgewiesen (n|D5|D0 <= %.2f h|U-|U1)\r"), {D(var("N50").toDouble())}); break;
    default: break;
    }
    a.TAddX();

    a.TAddB(S("Die Temperaturkorrekturfaktoren von Bauteilen des unteren Gebäudeabschlusses werden unter folgenden "
              "Randbedingungen ermittelt:\r"));
    a.TAddX();
    const QVariant platte = var("GroundPlateIsolation");
    // Null is mapped to -1 because toInt() would turn it into 0, and the report would then claim a
    // slab without edge insulation that nobody entered.
    switch (platte.isNull() ? -1 : platte.toInt()) {
    case 0: a.TAdd(S("- Bodenplatte ohne Randdämmung\r")); break;
    case 1: a.TAdd(S("- Bodenplatte mit waagrechtem Randdämmstreifen (min. 5m breit)\r")); break;
    case 2: a.TAdd(S("- Bodenplatte mit senkrechtem Randdämmstreifen (min. 2m tief)\r")); break;
    default: break;
    }
    a.TAdd(var("PerimeterIsolation").toInt() == 1 ? S("- Kellerdecken und Kellerwände zum unbeheizten Keller mit Perimeterdämmung\r")
                                                  : S("- Kellerdecken und Kellerwände zum unbeheizten Keller ohne Perimeterdämmung\r"));
    a.TAdd(var("bUseGroundWater").toBool()
               ? S("- Erhöhung der Temperaturkorrekturfaktoren um 15% wegen fliessendem Grundwasser wird berücksichtigt\r")
               : S("- Grundwassereinfluss wird nicht berücksichtigt\r"));
    a.TAddX();

    const double biogas = var("aBiogas").toDouble();
    // The share is a percentage, printed without scaling. Gas from the own surroundings gets its
    // primary energy factor from BiogasPrimaerenergiefaktor; gas from the network is explained by
    // reference to the law.
    if (biogas > 0.0001) {
        a.TAddF(S("- Der angerechnete Biogas-Anteil am Gesamtbedarf Gas beträgt %.1f%%.\r"), {D(biogas)});
        if (var("UseOwnBiogas").toBool()) {
            a.TAdd(S("- Das Biogas/Bioöl wird im unmittelbaren räumlichen Zusammenhang mit dem Gebäude erzeugt. (GEG §22 (1))\r"));
            a.TAddF(S("- Der Primärenergiefaktor für das Biogas beträgt demnach fp=%.2f.\r"), {D(BiogasPrimaerenergiefaktor(biogas))});
        } else {
            a.TAdd2(S("- Das Biogas/Bioöl wird in Sinne des ") + kurz + S(" aus dem Gasnetz bezogen.\r"));
            a.TAdd2(S("- Der Primärenergiefaktor für das Biogas/Bioöl wird nach ") + kurz + S(" §22 ermittelt.\r"));
            a.TAdd2(S("- Eine Berücksichtigung bei der Ermittlung der erneuerbaren Energie findet nach ") + kurz +
                    S(" §39 und §40 statt.\r"));
        }
    }
    a.TAddX();

    if (p.Modus == modeGEG) {
        a.TAddB(S("Für die Nachweise nach ") + law + S(" gelten folgende Bedingungen:\r"));
        a.TAddX();
        a.TAdd(S("- Das Gebäude ist ein Wohngebäude\r"));
        if (p.Optionen.Aenderung)
            a.TAdd(S("- Wegen Änderung eines Gebäudes werden um 40% erhöhte zulässige Werte angesetzt\r"));
        const TPCommonDaten& r = Ergebnisdaten(p, variante);
        if (r.Qp_pv > 0.01f) {
            QString lawFmt = law;
            // The law's text becomes part of the format string here, so a percent sign in it has
            // to be doubled or it would be taken for a placeholder.
            lawFmt.replace(QLatin1Char('%'), S("%%"));
            // The yearly credit is printed per m²: 6000 kWh/a on 200 m² gives 30.0. An area of 0
            // prints 0.0 instead of dividing.
            a.TAddF(S("- In vorh. q|DP wurde ein regenerativer Stromertrag nach ") + lawFmt + S(" von %.1n kWh/(m²a) berücksichtigt.\r"),
                    {D(r.An > 0 ? double(r.Qp_pv) / r.An : 0.0)});
        }
    }
    if (p.Modus == modeExistingBuilding)
        WriteBestandsbedingungen(a, true);
    // The standard values the user installed, with the source he named at their import.
    const QStringList quellen = StammQuellenZeilen();
    if (!quellen.isEmpty()) {
        a.TAddX();
        a.TAddB(S("Quellen der eingetragenen Standardwerte:\r"));
        a.TAddX();
        for (const QString& q : quellen)
            a.TAdd2(S("- ") + q + S("\r"));
    }
}

// The table's cursor carries the loop: the callback receives no room, just the report and the
// block's id, so it must leave the cursor where it found it. Without an active room table the form
// ends after its title.
void WriteSommerFormular(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    a.TAddB(S("Berechnung nach DIN 4108-2:2013-02 für Wohngebäude\r"));
    a.TAddX();
    TMemTable& raeume = a.Tabelle(S("RaumTabelle"));
    if (!raeume.Active())
        return;
    const auto& raum = a.Nahtstellen().SommerRaum;
    // Reported once for the whole form and not when there are no rooms. The loop runs on without
    // the callback, so progress and page breaks stay the same.
    if (!raum && raeume.RecordCount() > 0)
        MOut(TWohnBausteinWriter::NotBuiltText(), moHint);
    raeume.First();
    while (!raeume.Eof()) {
        if (raum)
            raum(a, uniqueID);
        // The lower bound of 1 keeps a gauge increment of 0 from causing a division by zero.
        a.IncGauge(10000 / std::max(1, a.BGaugeInc));
        raeume.Next();
        // Tested after Next(), so the last room is not followed by an empty page.
        if (!raeume.Eof())
            a.InsertPageBreak();
    }
    (void)variante;
}

// The catalogue pointer is captured as it is in the callback of the materials form, so the table
// has to live as long as the forms can be written. A form whose flag matches neither a case nor a
// photo slot keeps the callback it had.
void RegisterProjektFormulare(TWohnBausteinWriter& writer, const TMemTable* materialien)
{
    for (TWohnFormular& f : writer.Formulare()) {
        switch (f.Flag) {
        case ofPrjText: f.Write = WriteProjektdaten; break;
        case ofSommer: f.Write = WriteSommerFormular; break;
        case ofOekonomie: f.Write = WriteOekonomie; break;
        case ofInvest: f.Write = WriteInvest; break;
        case ofKlima:
            // The warning comes before the heading.
            f.Heading.clear();
            f.Write = WriteKlimaFormular;
            break;
        case ofWBText: f.Write = WriteWaermebrueckentext; break;
        case ofHeizlast: f.Write = WriteHeizlast; break;
        case ofBaustoffliste:
            f.Write = [materialien](TfrmAusgabe& a, int v, qint64 id) { WriteBaustoffliste(a, v, id, materialien); };
            break;
        case ofLueftungskonzept: f.Write = WriteLueftungskonzept; break;
        default: {
            const int slot = BildSlot(f.Flag);
            // A negative slot means that the flag is no photo form. The slot number is captured by
            // value, so each photo form keeps its own.
            if (slot >= 0)
                f.Write = [slot](TfrmAusgabe& a, int, qint64) { WriteBild(a, slot); };
            break;
        }
        }
    }
}

// Replaces the callbacks of the shared forms and leaves the remaining ones alone, so it can run on
// a dispatch that already has its own writers.
void RegisterGemeinsameFormulare(TWohnBausteinWriter& writer, const TMemTable* materialien)
{
    for (TWohnFormular& f : writer.Formulare()) {
        switch (f.Flag) {
        case ofOekonomie: f.Write = WriteOekonomie; break;
        case ofInvest: f.Write = WriteInvest; break;
        case ofKlima:
            f.Heading.clear();
            f.Write = WriteKlimaFormular;
            break;
        case ofBaustoffliste:
            f.Write = [materialien](TfrmAusgabe& a, int v, qint64 id) { WriteBaustoffliste(a, v, id, materialien); };
            break;
        case ofLueftungskonzept: f.Write = WriteLueftungskonzept; break;
        default: break;
        }
    }
}
