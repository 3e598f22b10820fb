/*
 * Binds the zone calculation writers to the report's form list: a form whose flag is one of four
 * known values gets its write callback, and a form with another flag stays as it is.
 */
#include "report/sections/zonen/Zonen.h"

#include "report/WohnBaustein.h"
#include "report/sections/zonen/Anlagenberechnung.h"

void RegisterZonenFormulare(TWohnBausteinWriter& writer)
{
    for (TWohnFormular& f : writer.Formulare()) {
        if (f.Flag == ofZonen) {
            // The section writes its heading itself: a refusal comes before it.
            f.Heading.clear();
            f.Write = WriteZonenberechnung;
        } else if (f.Flag == ofZonentext) {
            f.Write = WriteZonengrundlagen;
        } else if (f.Flag == ofEnergie) {
            f.Write = WriteAnlagenberechnung;
        } else if (f.Flag == ofRefBerechnung) {
            f.Write = WriteReferenzgebaeude;
        }
    }
}
