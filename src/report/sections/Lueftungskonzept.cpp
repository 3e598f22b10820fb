/*
 * Prints a dwelling's ventilation concept into the report, from introductory text to verdict. The
 * calculation runs first on the project table. If no usable floor area was entered, its air flows
 * and factors are then replaced by a "not computed" mark. The text goes out before the table
 * fragment is inserted, and the cells are then filled by fixed row numbers, so the code and the
 * fragment's layout must change together.
 */
#include "report/sections/Lueftungskonzept.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"
#include "platform/os/Numbers.h"
#include "zones/DIN1946.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }
}  // namespace

void WriteLueftungskonzept(TfrmAusgabe& a, int, qint64 uniqueID)
{
    if (!a.Projekt.PTabellen)
        return;
    TMemTable& prj = a.Projekt.PTabellen->ProjektTabelle;
    TDIN1946Ergebnis e = CalcDIN1946(prj);
    auto f = [&](const char* name) { return Projektfeld(prj, S(name)); };
    // Without the area of the dwelling the concept has nothing to work on: its air flows and
    // factors are not computed, and read so.
    double area = f("DIN1946_A").toDouble();
    // Written as a negation so that a NaN area is caught as well as zero, negative and missing
    // values.
    if (!(area > 0)) {
        const double mark = NotComputed(S("Lüftungskonzept DIN 1946-6"), S("die Fläche der Nutzungseinheit ist nicht eingegeben"));
        area = mark;
        // The verdict below tests q_INF for this mark, so q_INF must stay in this list. The
        // location, shielding, height and facade factors keep their calculated values and are
        // still printed.
        e.q_NL = e.q_FL = e.q_INF = e.f_Wind = e.f_Therm = e.e_z = mark;
    }
    a.TAddB(S("Die nachfolgende Berechnung nach DIN 1946-6:2019-12 untersucht, ob für die Nutzungseinheit neben dem "
              "wirksamen Infiltrationsluftwechsel noch weitere lüftungstechnische Maßnahmen für den Feuchteschutz "
              "erforderlich sind.\r\r"));
    a.TAddB(S("Es wird hierbei nur eine Querlüftung für den Feuchteschutz berücksichtigt.\r\r"));
    a.TAddB(S("Nutzungseinheit: "));
    {
        const bool was = a.Attr().bold;
        a.Attr().bold = true;
        a.TAdd2(f("DIN1946_Bezeichnung").toString());
        a.Attr().bold = was;
    }
    a.TAddX();
    a.InsertFragment(S("lft"));
    a.MoveToTable(S("LFTvx"), S("LFT_%1").arg(uniqueID));
    auto cell = [&](int row, const QString& fmt, const TFmtArgs& args) {
        a.MoveToCell(1, row);
        a.TAddF(fmt, args);
    };
    // The stored number is a zero-based index into the texts: 1 in DIN1946_Windlage prints
    // "windstarke Lage". A null or out-of-range index leaves the text empty, but a given factor is
    // still printed. Percent signs are doubled before the factor is appended, because the factor's
    // own placeholder must stay active.
    auto choice = [&](int row, const char* field, std::initializer_list<const char*> texts, const QString& factor = QString(),
                      double value = 0) {
        const QVariant v = f(field);
        const int i = v.isNull() ? -1 : v.toInt();
        QString text = i >= 0 && i < int(texts.size()) ? S(texts.begin()[i]) : QString();
        text.replace(QLatin1Char('%'), S("%%"));
        cell(row, text + factor, factor.isEmpty() ? TFmtArgs{} : TFmtArgs{D(value)});
    };
    cell(0, S("%.1n m²"), {D(area)});
    cell(1, S("%.2f m"), {D(2.5)});
    // The volume uses the same fixed height of 2.5 m as the row above: 80 m² gives 200 m³.
    cell(2, S("%.1n m³"), {D(area * 2.5)});
    cell(3, S("%.2f h|U-|U1"), {D(f("DIN1946_n50").toDouble())});
    choice(5, "DIN1946_WS", {"gering (nicht modernisierter Altbau)", "hoch (Neubau oder modernisierter Altbau)"});
    choice(6, "DIN1946_Belegung", {"normale Belegung (>=40m²/Person)", "hohe Belegung (<40m²/Person)"});
    choice(7, "DIN1946_Windlage", {"windschwache Lage", "windstarke Lage"}, S(" (f|DO|Dr|Dt = %.1f)"), e.f_Ort);
    choice(8, "DIN1946_Windklasse", {"offen", "normal", "geschützt"}, S(" (f|DL|Da|Dg|De = %.1f)"), e.f_Lage);
    choice(9, "DIN1946_Hoehenlage", {"0m bis 15m", "über 15m", "über 15m"}, S(" (f|DH|Dö|Dh|De = %.1f)"), e.f_Hoehe);
    choice(10, "DIN1946_Fassade", {"mehr als eine windausgesetzte Fassade", "eine windausgesetzte Fassade"},
           S(" (f|DF|Da|Ds|Ds|Da|Dd|De = %.2f)"), e.f_Fassade);
    choice(11, "DIN1946_Geschosse", {"eingeschossige Nutzungseinheit", "mehrgeschossige Nutzungseinheit"});
    // The tiny addend avoids a division by zero when q_NL is 0.
    cell(13, S("%.2f"), {D(e.q_FL / (e.q_NL + 0.000001))});
    cell(14, S("%.2f"), {D(e.f_Wind)});
    cell(15, S("%.2f"), {D(e.f_Therm)});
    cell(16, S("%.2f"), {D(e.e_z)});
    cell(18, S("%.1f m³/h"), {D(e.q_NL)});
    cell(19, S("%.1f m³/h"), {D(e.q_FL)});
    cell(20, S("%.1f m³/h"), {D(e.q_INF)});
    a.MoveToCell(0, 22);
    // The verdict carries the subscript marks of the inline markup.
    QString verdict = IsComputed(e.q_INF) ? e.str_DIN1946 : S("Ohne die Fläche der Nutzungseinheit ist kein Urteil möglich.");
    // The verdict is passed as a format string without arguments, so a literal percent sign must
    // be doubled.
    verdict.replace(QLatin1Char('%'), S("%%"));
    a.TAddF(verdict, {});
    a.GotoTableEnd(true);
}
