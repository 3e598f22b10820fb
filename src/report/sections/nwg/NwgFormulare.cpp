/*
 * Replaces the writers of selected report forms with the non-residential ones, by walking the form
 * list and matching each entry's flag. The entries are changed in place through references, and an
 * entry whose flag is not named here keeps its heading and its writer.
 */
#include "report/sections/Anlagenuebersicht.h"
#include "report/sections/nwg/SystemsCalculation.h"
#include "report/sections/nwg/ZoneBasics.h"

#include "report/WohnBaustein.h"

void RegisterNwgFormulare(TWohnBausteinWriter& writer)
{
    for (TWohnFormular& f : writer.Formulare()) {
        // The forms write their headings themselves.
        if (f.Flag == ofZonentext) {
            f.Heading.clear();
            f.Write = WriteZoneBasicsOverview;
        } else if (f.Flag == ofBeleuchtungText) {
            f.Heading.clear();
            // The lambda drops the third argument, which the lighting form does not take.
            f.Write = [](TfrmAusgabe& a, int v, qint64) { WriteLightingAreasOverview(a, v); };
        } else if (f.Flag == ofBeleuchtung) {
            f.Heading.clear();
            f.Write = [](TfrmAusgabe& a, int v, qint64) { WriteLightingCalculations(a, v); };
        } else if (f.Flag == ofRoomText) {
            f.Heading.clear();
            f.Write = WriteRoomsOverview;
        } else if (f.Flag == ofWBText) {
            f.Heading.clear();
            f.Write = WriteThermalBridgesOverview;
        } else if (f.Flag == ofEnergie) {
            f.Heading = QString::fromUtf8("Berechnung der Anlage nach %DIN");
            f.Write = [](TfrmAusgabe& a, int v, qint64 id) { WriteSystemsCalculation(a, v, id); };
        } else if (f.Flag == ofEnertext) {
            // The heading already in the entry stays for this form, unlike for the others.
            f.Write = [](TfrmAusgabe& a, int v, qint64 id) { WriteEnertext(a, v, id, prjNWG); };
        } else if (f.Flag == ofRefBerechnung) {
            f.Heading.clear();
            f.Write = WriteReferenceCalculation;
        }
    }
}
