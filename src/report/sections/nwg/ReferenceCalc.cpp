// The calculation of a non-residential variant's reference building: the legal basis, the
// variant's geometry, the zone loop on the reference building, its systems and its results.

#include "report/sections/nwg/ZoneBasics.h"

#include "report/sections/nwg/ReferenceSystems.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/nwg/ZoneLoop.h"

#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/WohnBaustein.h"

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
void F(TfrmAusgabe& a, const char* format, double v) { a.TAddF(Q(format), {FmtArg(v)}); }

}  // namespace

void WriteReferenceCalculation(TfrmAusgabe& a, int variante, qint64 blockId)
{
    const TProjektDokument& d = a.Projekt;
    a.InsertFormHeading(Q("Berechnung des Referenzgebäudes"), variante);
    // The law's and norm's names are the program's texts: the bold line takes them as they are.
    if (d.Modus == modeKfW) {
        a.TFastAddF(9, afsBold, Q("Berechnungen gemäß %s und technischen Regeln der KfW zur Berechnung eines "
                                  "BEG-Effizienzgebäudes mit %s.\r"),
                    {FmtArg(d.strLawVersion), FmtArg(d.strDINVersion)});
        a.TAddB(Q("Das Referenzgebäude weicht u. U. von der Berechnung nach GEG ab und kann nicht für einen "
                  "Energieausweis herangezogen werden.\r"));
    } else {
        a.TFastAddF(9, afsBold, Q("Berechnungen gemäß %s mit den Normen %s\r"),
                    {FmtArg(d.strLawVersion), FmtArg(d.strDINVersion)});
    }
    a.TAddX();
    a.TFastAddF(11, afsBold, Q("Geometrie:\r"), {});
    a.TAddX();
    a.SetTabStops({14.0}, {tkLeft});
    const TPCommonDaten& c = d.PResultsData.at(std::size_t(std::clamp(variante, 0, VariantCount - 1)));
    F(a, "beheiztes Volumen V|De\t%.1n m³\r", c.VolBrut);
    F(a, "Gebäudenutzfläche A|DN\t%.1n m²\r", c.An);
    if (c.VolBrut > 0.01f)
        F(a, "Verhältnis A/V|De\t%.2n 1/m\r", double(c.AHuelle) / c.VolBrut);
    F(a, "Luftvolumen V\t%.1n m³\r", c.VolNet);
    F(a, "Fläche Gebäudehülle A\t%.1n m²\r", c.AHuelle);
    a.TAddX();
    // The zones of the reference building with their sections; without the zone library's
    // sections (a bare writer) the loop prints the headers only and says so.
    if (RunZoneLoop(a, variante, blockId, ZoneLoopMode::Reference) > 0 && !HatNwgZonenabschnitte())
        MOut(TWohnBausteinWriter::NwgNotBuiltText(Q("Zonenberechnung Referenzgebäude")), moHint);
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    WriteReferenceSystems(a, calc ? calc->KernelBuilding(variante, true) : nullptr);
    WriteNwgReferenzZusammenfassung(a, variante);
}
