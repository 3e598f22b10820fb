/*
 * Computes the air flow needed for moisture protection and the infiltration of a dwelling from the
 * project row, compares them and words the verdict. CalcDIN1946 starts from the previous result
 * and overwrites what the row determines; DIN1946MeasuresNeeded picks the wording. The text
 * carries subscript marks, which DIN1946Verdict takes out for plain labels.
 */
#include "zones/DIN1946.h"

#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A null field gives -1, so that it differs from the first choice, 0.
int Choice(const TMemTable& t, const char* field)
{
    const TField& f = t.FieldByName(S(field));
    return f.IsNull() ? -1 : f.AsInteger();
}

// The choice is the 0-based position in the list; outside it the factor keeps its value.
void Pick(double& factor, int choice, std::initializer_list<double> values)
{
    if (choice >= 0 && choice < int(values.size()))
        factor = values.begin()[choice];
}

}  // namespace

TDIN1946Ergebnis CalcDIN1946(const TMemTable& projekt, const TDIN1946Ergebnis& previous)
{
    TDIN1946Ergebnis r = previous;
    const double a = projekt.FieldByName(S("DIN1946_A")).AsFloat();
    const double v = 2.5 * a;  // clear room height 2,50 m
    // Example for 100 m²: q_NL = −20 + 115 + 11 = 106, and with the share 0.3 q_FL = 31.8. With
    // n50 = 3, f_Therm = 0 and f_Wind = 1, e_z is 0.04 and q_INF = 3 · 250 · 0.04 = 30, so
    // measures are needed.
    r.q_NL = -0.002 * a * a + 1.15 * a + 11;
    // By thermal protection (low, high) and occupancy (low, high).
    const int ws = Choice(projekt, "DIN1946_WS");
    const int occupancy = Choice(projekt, "DIN1946_Belegung");
    double fWS = 0.3;
    if (ws == 0)
        fWS = occupancy == 1 ? 0.4 : 0.3;
    else if (ws == 1)
        fWS = occupancy == 1 ? 0.3 : 0.2;
    r.q_FL = fWS * r.q_NL;
    Pick(r.f_Ort, Choice(projekt, "DIN1946_Windlage"), {1.0, 2.0});
    Pick(r.f_Therm, Choice(projekt, "DIN1946_Geschosse"), {0.0, 1.1});
    Pick(r.f_Hoehe, Choice(projekt, "DIN1946_Hoehenlage"), {1.0, 1.3});
    Pick(r.f_Lage, Choice(projekt, "DIN1946_Windklasse"), {1.4, 1.0, 0.6});
    Pick(r.f_Fassade, Choice(projekt, "DIN1946_Fassade"), {1.0, 0.15});
    r.f_Wind = r.f_Ort * r.f_Lage * r.f_Hoehe * r.f_Fassade;
    r.e_z = 0.04 * std::sqrt(r.f_Therm * r.f_Therm + r.f_Wind * r.f_Wind);
    r.q_INF = projekt.FieldByName(S("DIN1946_n50")).AsFloat() * v * r.e_z;
    const QString begin =
        S("Der durch Infiltration im Gebäude vorhandene wirksame Außenluftvolumenstrom q|Dv|D,|Di|Dn|Df|D,|Dw|Di|Dr|Dk ist ");
    const QString middle = S(" als der notwendige Luftvolumenstrom zum Feuchteschutz in der Nutzungseinheit "
                             "q|Dv|D,|Dg|De|Ds|D,|DN|DE|D,|DF|DL.\r\rEs sind daher ");
    r.str_DIN1946 = DIN1946MeasuresNeeded(r)
                        ? begin + S("kleiner") + middle + S("weitere lüftungstechnische Maßnahmen notwendig.")
                        : begin + S("größer") + middle + S("keine weiteren lüftungstechnischen Maßnahmen notwendig.");
    if (projekt.FieldByName(S("DIN1946_NoWindowRoom")).AsBoolean())
        r.str_DIN1946 += S("\r\rEs sind Räume ohne Fenster vorhanden, diese müssen nach den Vorgaben der  DIN 18017-3:2009 "
                           "geplant und umgesetzt werden.");
    return r;
}

// Infiltration has to exceed the need by at least 0.04 m³/h; equal flows still ask for measures.
bool DIN1946MeasuresNeeded(const TDIN1946Ergebnis& r) { return r.q_INF - r.q_FL < 0.04; }

QString DIN1946Verdict(const TDIN1946Ergebnis& r)
{
    QString text = r.str_DIN1946;
    return text.remove(S("|D"));
}

QString DIN1946FlowText(double flow)
{
    return FormatFloat(flow, 1) + S(" m³/(h * NE)");
}

double DIN1946PresetArea(double awohn, double an)
{
    // The cap applies to either area: 0 living area and 750 usable area give 600.
    return std::min(awohn < 0.001 ? an : awohn, DIN1946MaxArea);
}
