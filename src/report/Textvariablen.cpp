/*
 * Supplies the values behind the numbered text variables of the reports. A table built once
 * assigns to each number a function that reads its value from the project's results, economics,
 * database tables or kernel buildings. GetTextVariable looks up unit and precision in the
 * catalogue, gathers the sources for the asked variant, moves the variant table to its row and
 * calls that function; FormatVariableValue then makes the text. A value that cannot be had reads
 * as "--" rather than stopping the report, so the helpers may raise freely.
 */
#include "report/Textvariablen.h"

#include "kernel/Navigator.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/db/RowStore.h"
#include "model/ProjektHooks.h"
#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/os/Version.h"
#include "report/Ausgabe.h"

#include <QDate>
#include <QStringList>

#include <cmath>

using namespace k18599;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The two overloads let float fields and double expressions enter the table through the same call.
TVarWert N(double v) { return v; }
TVarWert N(float v) { return double(v); }  // widened, so that the value rounds as it was stored

// Every quotient of the table: a divisor of 0 leaves "--".
TVarWert Div(double a, double b)
{
    // Exactly 0 is tested, so a tiny divisor still divides. Entries that need a margin, such as
    // those per volume, test for it themselves.
    if (b == 0)
        return VarKeinWert();
    return a / b;
}

// Raises for a missing table. GetTextVariable catches that, and the variable then reads "--".
double F(TMemTable* t, const char* field)
{
    if (!t)
        EInternException::Throw(QStringLiteral("Tabelle fehlt"));
    return t->FieldByName(S(field)).AsFloat();
}

QString Txt(TMemTable* t, const char* field)
{
    if (!t)
        EInternException::Throw(QStringLiteral("Tabelle fehlt"));
    return t->FieldByName(S(field)).AsString();
}

// An invalid date is written as day 0 of the date system, so a date variable always yields a date
// text.
QString DatumText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : S("30.12.1899"); }

QString Datum(TMemTable* t, const char* field)
{
    if (!t)
        EInternException::Throw(QStringLiteral("Tabelle fehlt"));
    // An empty field takes the same way as an invalid date and appears as 30.12.1899.
    const TField& f = t->FieldByName(S(field));
    if (f.IsNull())
        return DatumText(QDate());
    return DatumText(f.AsDateTime().date());
}

// A date of the date system (days since 30 December 1899).
QString OleDatum(double days) { return DatumText(QDate(1899, 12, 30).addDays(qint64(std::floor(days)))); }

// The annual value of one use of one balance of a kernel building; "--" without the building.
using Bld = const DIN18599Building*;
// Does not test b; KernelWert and HilfsWert return before the call when there is no building.
double Jahr(Bld b, DetailBalance bal, DetailUse use) { return double(b->GetDetailResults().Of(bal, use).Annual()); }

// The eight kernel values 600..608 (and their final, primary and reference twins) of one balance.
TVarWert KernelWert(Bld b, DetailBalance bal, int k)
{
    if (!b)
        return VarKeinWert();
    // k is the last digit of the variable number. Two entries are sums of others: 1 adds up 2, 3
    // and 4 (all cooling with humidification), and 7 adds 5 and 6 (all heating). They must be kept
    // in step when a use moves.
    switch (k) {
    case 0: return Jahr(b, bal, duLighting);
    case 1: return Jahr(b, bal, duCooling) + Jahr(b, bal, duCoolingAir) + Jahr(b, bal, duHumidification);
    case 2: return Jahr(b, bal, duCooling);
    case 3: return Jahr(b, bal, duCoolingAir);
    case 4: return Jahr(b, bal, duHumidification);
    case 5: return Jahr(b, bal, duHeating);
    // The kernel keeps the air heating of air-handling units and of a dwelling's ventilation
    // system in one entry.
    case 6: return Jahr(b, bal, duHeatingAir);
    case 7: return Jahr(b, bal, duHeating) + Jahr(b, bal, duHeatingAir);
    case 8: return Jahr(b, bal, duDHW);
    // No kernel figure stands behind this one; VarWertText turns it into "0".
    case 9: return TWaehrungNull{};
    }
    return VarKeinWert();
}

// The auxiliary-energy numbers 630..637 (k = 0..7) of one balance. The kernel's ventilation
// entry holds the whole ventilation auxiliary energy; its cooling group has no fourth and fifth
// entry and it carries no lighting auxiliary energy, which therefore read 0.
TVarWert HilfsWert(Bld b, DetailBalance bal, int k)
{
    if (!b)
        return VarKeinWert();
    // k counts from 630 for final energy and from 640 for primary energy, so 635 and 645 both read
    // the hot water entry, each from its own balance.
    switch (k) {
    case 0: return Jahr(b, bal, duAuxHeating) + Jahr(b, bal, duAuxHeatingAir);
    case 1: return Jahr(b, bal, duAuxCoolingStatic);
    case 2: return Jahr(b, bal, duAuxCoolingAir);
    case 3:
    case 4: return 0.0;
    case 5: return Jahr(b, bal, duAuxDHW);
    case 6: return 0.0;
    case 7: return Jahr(b, bal, duVentilation);
    }
    return VarKeinWert();
}

// Adds in float and is widened by the caller afterwards; summing in double could change the last
// digits shown.
float SumMonths(const TfMonthlyValues& m)
{
    float s = 0;
    for (float v : m)
        s += v;
    return s;
}

QString UserLines(const TVarQuellen& q) { return Txt(q.P, "Variablen"); }

}  // namespace

// Doubles come out with six decimals and a dot, 1.5 as "1.500000", whatever the language setting.
// FormatVariableValue formats doubles itself and uses this for the other kinds; whatever is
// neither text, double nor integer reads "0".
QString VarWertText(const TVarWert& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* d = std::get_if<double>(&value))
        return QString::number(*d, 'f', 6);
    if (const auto* i = std::get_if<qint64>(&value))
        return QString::number(*i);
    return QStringLiteral("0");
}

QString BenutzerVariablenZeile(const QString& variablen, int nr)
{
    int line = -1;
    if (nr >= 101 && nr <= 110)
        line = nr - 101;
    else if (nr >= 131 && nr <= 140)
        line = nr - 121;
    if (line < 0)
        return {};
    QString text = variablen;
    // Without this step, lines stored with CR LF would keep the CR at their end, and it would
    // become part of the unit.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Fewer lines than numbers is normal; the missing ones read as empty.
    return line < lines.size() ? lines[line] : QString();
}

// Takes what follows the first ";": "Miete=7,50;€/m²" gives "€/m²". A line without ";" is returned
// whole, so a plain text appears in the place of the unit.
QString BenutzerVariablenEinheit(const QString& zeile)
{
    const int semi = int(zeile.indexOf(QLatin1Char(';')));
    return semi < 0 ? zeile : zeile.mid(semi + 1, 10000);
}

// For "Miete=7,50;€/m²" the "=" is at 5 and the ";" at 10, so four characters from 6 give "7,50".
// Without "=" the value starts at the beginning of the line.
QString BenutzerVariablenWert(const QString& zeile)
{
    const int semi = int(zeile.indexOf(QLatin1Char(';')));
    const int eq = int(zeile.indexOf(QLatin1Char('=')));
    // A line without ";" or with the ";" before the "=" has no value. In the first case
    // BenutzerVariablenEinheit still returns the line.
    if (semi < 0 || (eq >= 0 && semi < eq))
        return {};
    const int from = eq < 0 ? 0 : eq + 1;
    return zeile.mid(from, semi - from);
}

// Built on the first call and unchanged afterwards. The functions in it receive their sources when
// called, so the table holds no project data and serves any document and variant.
const std::vector<TVarDef>& TextVariablenTabelle()
{
    static const std::vector<TVarDef> table = [] {
        std::vector<TVarDef> t;
        // A number may be added once only: FindDef keeps a single entry per number, so a second
        // one would hide the other without any message.
        auto add = [&t](int nr, TVarArt art, std::function<TVarWert(const TVarQuellen&)> f) {
            t.push_back({nr, art, std::move(f)});
        };
        using Q = const TVarQuellen&;
        using RF = float TPCommonDaten::*;
        // Shorthand for the many variables that are one float field of the asked variant's
        // results. The field pointer is captured by value because the functions outlive this
        // builder.
        auto rfeld = [&add](int nr, RF f) { add(nr, vaN, [f](Q q) { return N(q.R.*f); }); };

        // The user's own variables.
        for (int nr : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140})
            add(nr, vaT, [nr](Q q) -> TVarWert { return BenutzerVariablenWert(BenutzerVariablenZeile(UserLines(q), nr)); });

        // Master data, whatever the variant.
        const std::pair<int, RF> stamm[] = {
            {111, &TPCommonDaten::VolNet}, {112, &TPCommonDaten::VolBrut}, {113, &TPCommonDaten::An},
            {114, &TPCommonDaten::AHuelle}, {115, &TPCommonDaten::Qges}, {116, &TPCommonDaten::Qh},
            {117, &TPCommonDaten::Qt}, {118, &TPCommonDaten::Qv}, {119, &TPCommonDaten::Qs},
            {120, &TPCommonDaten::Qi}, {122, &TPCommonDaten::Af}, {123, &TPCommonDaten::Ht},
            {124, &TPCommonDaten::Qn}, {125, &TPCommonDaten::Qe}, {126, &TPCommonDaten::Qp},
            {127, &TPCommonDaten::Aw}, {129, &TPCommonDaten::ADoor}, {130, &TPCommonDaten::A_NGF},
        };
        // These read R0, the results of variant 0, so the same number gives the same figure
        // whichever variant is asked for. Their counterparts for the asked variant follow from 200
        // on.
        for (const auto& [nr, f] : stamm)
            add(nr, vaN, [f = f](Q q) { return N(q.R0.*f); });
        // qtw is related to the area An, so the product gives the total: 12.5 with 200 gives 2500.
        // Number 211 does the same for the asked variant.
        add(121, vaN, [](Q q) { return N(double(q.R0.qtw) * double(q.R0.An)); });
        add(128, vaN, [](Q q) { return N(q.E0.EnergiekostenHeute); });

        // Building values and demands of the variant.
        add(198, vaZ, [](Q) { return TWaehrungNull{}; });
        add(199, vaZ, [](Q) { return TWaehrungNull{}; });
        rfeld(200, &TPCommonDaten::ADoor);
        // The position in the list makes the number, VolNet being 201 and Qi 210. An entry put in
        // the middle would move all numbers behind it, and with them the meaning of existing
        // report texts. The other lists of this kind below work alike.
        const RF reihe201[] = {&TPCommonDaten::VolNet, &TPCommonDaten::VolBrut, &TPCommonDaten::An,
                               &TPCommonDaten::AHuelle, &TPCommonDaten::Qges, &TPCommonDaten::Qh,
                               &TPCommonDaten::Qt, &TPCommonDaten::Qv, &TPCommonDaten::Qs, &TPCommonDaten::Qi};
        for (int i = 0; i < 10; ++i)
            rfeld(201 + i, reihe201[i]);
        add(211, vaN, [](Q q) { return N(double(q.R.qtw) * double(q.R.An)); });
        rfeld(212, &TPCommonDaten::Af);
        rfeld(213, &TPCommonDaten::Ht);
        rfeld(220, &TPCommonDaten::EmCO);
        add(221, vaN, [](Q q) { return Div(q.R.EmCO, q.R.An); });
        rfeld(222, &TPCommonDaten::EmSO);
        add(223, vaN, [](Q q) { return Div(q.R.EmSO, q.R.An); });
        // A volume of 0.01 or less counts as not entered and gives "--" instead of a huge
        // quotient. The entries related to AHuelle by a condition use the same limit.
        auto proVol = [](Q q, double x) { return q.R.VolBrut > 0.01f ? Div(x, q.R.VolBrut) : VarKeinWert(); };
        add(224, vaN, [proVol](Q q) { return proVol(q, q.R.Qges); });
        add(225, vaN, [](Q q) { return Div(q.R.Qges, q.R.An); });
        add(226, vaN, [proVol](Q q) { return proVol(q, q.R.Qh); });
        add(227, vaN, [](Q q) { return Div(q.R.Qh, q.R.An); });
        add(228, vaN, [proVol](Q q) { return proVol(q, double(q.R.qtw) * double(q.R.An)); });
        rfeld(229, &TPCommonDaten::qtw);
        add(236, vaZ, [](Q) { return TWaehrungNull{}; });
        rfeld(238, &TPCommonDaten::Qn);
        add(240, vaN, [](Q q) { return N(double(q.R.Qt) + double(q.R.Qv)); });
        add(241, vaN, [](Q q) { return N(double(q.R.Qi) + double(q.R.Qs)); });
        // Percentage saved against variant 0: 80 against 100 gives (1 - 0.8) * 100 = 20. A variant
        // that needs more gives a negative figure, and a base of 0 passes the "--" on.
        auto ersparnis = [](double x, double x0) -> TVarWert {
            const TVarWert d = Div(x, x0);
            if (const auto* v = std::get_if<double>(&d))
                return (1.0 - *v) * 100.0;
            return d;
        };
        add(242, vaN, [ersparnis](Q q) { return ersparnis(q.R.Qp, q.R0.Qp); });
        add(243, vaN, [ersparnis](Q q) { return ersparnis(q.R.Qe, q.R0.Qe); });
        add(244, vaN, [ersparnis](Q q) { return ersparnis(q.R.Qh, q.R0.Qh); });
        add(245, vaN, [ersparnis](Q q) { return ersparnis(q.R.EmCO, q.R0.EmCO); });
        // Base minus variant, so a reduction is positive; 293 and 294 have the same direction.
        add(246, vaN, [](Q q) { return N(double(q.R0.EmCO) - double(q.R.EmCO)); });
        rfeld(247, &TPCommonDaten::Qe);
        add(248, vaN, [](Q q) { return N(double(q.R.Qhhe) + double(q.R.Qtwhe) + double(q.R.Qvhe)); });
        add(249, vaN, [](Q q) { return N(double(q.R.Qhe) + double(q.R.Qtwe) + double(q.R.Qve)); });
        rfeld(250, &TPCommonDaten::Qp);
        add(251, vaN, [proVol](Q q) { return proVol(q, q.R.Qp); });
        add(252, vaN, [](Q q) { return Div(q.R.Qp, q.R.An); });
        add(253, vaN, [proVol](Q q) { return proVol(q, q.R.Ht); });
        add(254, vaN, [](Q q) { return q.R.AHuelle > 0.01f ? Div(q.R.Ht, q.R.AHuelle) : VarKeinWert(); });
        rfeld(255, &TPCommonDaten::A_NGF);
        add(256, vaN, [](Q q) { return Div(q.R.Qp, q.R.Qges); });
        rfeld(257, &TPCommonDaten::thp);
        add(258, vaZ, [](Q) { return TWaehrungNull{}; });
        rfeld(259, &TPCommonDaten::Awohn);
        const RF reihe260[] = {&TPCommonDaten::Qhe, &TPCommonDaten::Qhhe, &TPCommonDaten::Qhp,
                               &TPCommonDaten::Qtwe, &TPCommonDaten::Qtwhe, &TPCommonDaten::Qtwp};
        for (int i = 0; i < 6; ++i)
            rfeld(260 + i, reihe260[i]);
        rfeld(266, &TPCommonDaten::EmNO);
        add(267, vaN, [](Q q) { return Div(q.R.EmNO, q.R.An); });
        rfeld(268, &TPCommonDaten::EVK);
        // Variant 0 takes its factor from the document, the others from their own results.
        add(269, vaN, [](Q q) { return q.V == 0 ? N(q.K.Dokument->EVFaktor) : N(q.R.iSFP_fv); });
        rfeld(270, &TPCommonDaten::zulQA);
        rfeld(271, &TPCommonDaten::zulQV);
        rfeld(272, &TPCommonDaten::zulHt);
        // The quotients against the limits; a quotient of a quotient is "--" when either is.
        auto quot = [](const TVarWert& a, double b, bool prozent) -> TVarWert {
            // Yields null when the first quotient was already "--", which is then passed on. With
            // 45 against a limit of 60, r is 0.75: prozent false returns 0.75, prozent true
            // returns -25, meaning 25 percent below the limit.
            const auto* x = std::get_if<double>(&a);
            if (!x || b == 0)
                return VarKeinWert();
            const double r = *x / b;
            return prozent ? (r - 1.0) * 100.0 : r;
        };
        add(273, vaN, [quot](Q q) { return q.R.zulHt != 0 ? quot(Div(q.R.Ht, q.R.AHuelle), q.R.zulHt, false) : VarKeinWert(); });
        add(274, vaN, [quot](Q q) { return q.R.zulQA != 0 ? quot(Div(q.R.Qp, q.R.An), q.R.zulQA, false) : VarKeinWert(); });
        // Both conditions must hold, a limit and a usable volume; otherwise the comparison has no
        // meaning and reads "--". 278 repeats this as a percentage.
        add(275, vaN, [quot](Q q) {
            return q.R.zulQV != 0 && q.R.VolBrut > 0.01f ? quot(Div(q.R.Qp, q.R.VolBrut), q.R.zulQV, false) : VarKeinWert();
        });
        add(276, vaN, [quot](Q q) { return q.R.zulHt != 0 ? quot(Div(q.R.Ht, q.R.AHuelle), q.R.zulHt, true) : VarKeinWert(); });
        add(277, vaN, [quot](Q q) { return q.R.zulQA != 0 ? quot(Div(q.R.Qp, q.R.An), q.R.zulQA, true) : VarKeinWert(); });
        add(278, vaN, [quot](Q q) {
            return q.R.zulQV != 0 && q.R.VolBrut > 0.01f ? quot(Div(q.R.Qp, q.R.VolBrut), q.R.zulQV, true) : VarKeinWert();
        });
        rfeld(279, &TPCommonDaten::Aw);
        // Ordered in groups of three, so 280 to 282, 283 to 285 and so on belong together; keep
        // the threes whole when editing.
        const RF reihe280[] = {&TPCommonDaten::Qa,     &TPCommonDaten::Qha,    &TPCommonDaten::Qtwa,
                               &TPCommonDaten::Qereg,  &TPCommonDaten::Qhereg, &TPCommonDaten::Qtwereg,
                               &TPCommonDaten::Qenv,   &TPCommonDaten::Qhenv,  &TPCommonDaten::Qtwenv,
                               &TPCommonDaten::Qprim,  &TPCommonDaten::Qhprim, &TPCommonDaten::Qtwprim};
        for (int i = 0; i < 12; ++i)
            rfeld(280 + i, reihe280[i]);
        add(292, vaN, [](Q q) { return q.R.AHuelle > 0.01f ? Div(q.R.RefHt, q.R.AHuelle) : VarKeinWert(); });
        add(293, vaN, [](Q q) { return N(double(q.R0.EmNO) - double(q.R.EmNO)); });
        add(294, vaN, [](Q q) { return N(double(q.R0.EmSO) - double(q.R.EmSO)); });
        const RF reihe295[] = {&TPCommonDaten::HTDAch, &TPCommonDaten::HTWand, &TPCommonDaten::HTFenster,
                               &TPCommonDaten::HTBoden, &TPCommonDaten::HTWaermebruecken};
        for (int i = 0; i < 5; ++i)
            rfeld(295 + i, reihe295[i]);

        // Economics of the variant.
        using EF = float TOekoDaten::*;
        // The same shorthand as rfeld, for the economic data of the asked variant.
        auto efeld = [&add](int nr, EF f) { add(nr, vaN, [f](Q q) { return N(q.E.*f); }); };
        // Adds the grant to the net investment again: 8000 net and a grant of 2000 give 10000.
        add(214, vaN, [](Q q) { return N(double(q.E.InvestNetto) + double(q.E.Zuschuss)); });
        efeld(215, &TOekoDaten::InvestNetto);
        efeld(216, &TOekoDaten::KostenJahr);
        efeld(217, &TOekoDaten::Wartung);
        add(218, vaI, [](Q q) { return qint64(q.E.Nutzung1); });
        efeld(219, &TOekoDaten::Energiekosten);
        efeld(230, &TOekoDaten::EinsparungEnergie);
        efeld(231, &TOekoDaten::EinsparungKosten);
        efeld(232, &TOekoDaten::KostenProKWh);
        efeld(233, &TOekoDaten::Amortisation);
        add(234, vaI, [](Q q) { return qint64(q.E.Nutzung2); });
        efeld(235, &TOekoDaten::fReinvest);
        // E0 is variant 0, so this is the base figure beside which a text can set the variant's
        // own 219.
        add(237, vaN, [](Q q) { return N(q.E0.Energiekosten); });
        efeld(239, &TOekoDaten::EnergiekostenHeute);
        // Maintenance as a percentage of the investment, 150 of 10000 giving 1.5. Wartungsanteil
        // comes from the current row of the variant table, which is right only because
        // GetTextVariable has moved the table to the variant; the same goes for 301 to 303 and
        // 962.
        add(300, vaN, [](Q q) {
            return q.E.InvestNetto != 0 ? N(F(q.VT, "Wartungsanteil") / double(q.E.InvestNetto) * 100.0) : VarKeinWert();
        });
        add(301, vaN, [](Q q) { return N(F(q.VT, "Zuschuss einmalig")); });
        add(302, vaN, [](Q q) { return N(F(q.VT, "Zuschuss jaehrlich")); });
        add(303, vaN, [](Q q) { return N(F(q.VT, "Zuschuss Laufzeit")); });
        efeld(308, &TOekoDaten::Zuschuss);
        add(310, vaN, [](Q q) { return N(q.E0.KostenVerbrauch); });
        efeld(330, &TOekoDaten::InvestBau);
        // What remains of the net investment after the part in InvestBau, the counterpart to 330.
        add(331, vaN, [](Q q) { return N(double(q.E.InvestNetto) - double(q.E.InvestBau)); });
        efeld(332, &TOekoDaten::InvestGesamt);
        efeld(922, &TOekoDaten::bEnergie);
        efeld(923, &TOekoDaten::bWartung);
        add(924, vaN, [](Q q) { return N(F(q.P, "Eigenkapital")); });
        efeld(925, &TOekoDaten::MWEnergie);
        efeld(926, &TOekoDaten::MWWartung);
        efeld(927, &TOekoDaten::MWTechnik);
        add(929, vaI, [](Q q) { return qint64(q.E.Kreditlaufzeit); });
        add(963, vaT, [](Q q) -> TVarWert {
            const QString heading = VUeberschrift(*q.K.Dokument, q.V);  // raises for an unknown variant
            const double a = double(q.E.Amortisation);
            // Economic means a payback above 0 and no longer than Nutzung1: 12 against 20 passes,
            // 25 against 20 does not. A payback of 0, a negative one or NaN also gives the
            // sentence with "nicht".
            const bool economic = !std::isnan(a) && a > 0 && a <= double(q.E.Nutzung1);
            return S("Die Maßnahme \"") + heading + S("\" ist unter den angegebenen Randbedingungen ") +
                   (economic ? QString() : S("nicht ")) + S("wirtschaftlich.");
        });

        // Variant identity and texts.
        add(320, vaT, [](Q q) -> TVarWert { return VUeberschrift(*q.K.Dokument, q.V); });
        // The list is addressed by position, not by variant number, hence the conversion through
        // VIndexOf.
        add(321, vaT, [](Q q) -> TVarWert { return q.K.Dokument->VariantenListe.at(VIndexOf(*q.K.Dokument, q.V)); });
        // Fills 951 to 959. The numbers from 960 on are taken by other values, so this series
        // cannot grow at its end.
        for (int i = 0; i < 9; ++i)
            add(951 + i, vaT, [i](Q q) -> TVarWert { return q.R.strKBesch[std::size_t(i)]; });
        add(962, vaN, [](Q q) { return N(F(q.VT, "Anc")); });

        // Renewables, solar and photovoltaics.
        add(400, vaN, [](Q q) { return N(q.R.H_Procs.outg); });
        add(401, vaN, [](Q q) { return N(q.R.DHW_Procs.outg); });
        add(402, vaN, [](Q q) { return N(q.R.C_Procs.outg); });
        rfeld(403, &TPCommonDaten::Qsolh);
        rfeld(404, &TPCommonDaten::Qsolw);
        // The added 0.01 keeps the divisor from being 0: without any demand and solar yield the
        // result is 0, not "--". For normal amounts it does not matter, 500 of 2000 still rounds
        // to 0.25.
        add(405, vaN, [](Q q) {
            return Div(double(q.R.Qsolh) + double(q.R.Qsolw),
                       double(q.R.H_Procs.outg) + double(q.R.DHW_Procs.outg) + double(q.R.C_Procs.outg) + 0.01);
        });
        rfeld(410, &TPCommonDaten::Qp_pv);
        rfeld(411, &TPCommonDaten::Qbstrom);
        // Stored as a fraction and shown as a percentage, 0.35 as 35.
        add(412, vaN, [](Q q) { return N(100.0 * double(q.R.AnteilPV)); });
        add(413, vaN, [](Q q) { return N(F(q.P, "OutsideTemp")); });
        // Sums the monthly values of wind and photovoltaics into one annual figure.
        add(414, vaN, [](Q q) { return N(double(SumMonths(q.R.Qwind_inv)) + double(SumMonths(q.R.Qpv_inv))); });
        rfeld(415, &TPCommonDaten::PV_GrossTotalArea);
        // Scaled down by a thousand, so a stored 9800 reads 9.8.
        add(416, vaN, [](Q q) { return N(double(q.R.PV_TotalNominalPower) / 1000.0); });

        // Areas of the envelope.
        rfeld(450, &TPCommonDaten::ADach);
        rfeld(451, &TPCommonDaten::AWand);
        // Windows and doors together, unlike 212, which holds Af alone.
        add(452, vaN, [](Q q) { return N(double(q.R.Af) + double(q.R.ADoor)); });
        rfeld(453, &TPCommonDaten::ABoden);

        // Carriers and tariffs.
        const int hi[] = {2, 3, 1, 11, 12, 4, 5, 15, 13, 16};
        for (int i = 0; i < 10; ++i)
            add(500 + i, vaN, [k = hi[i]](Q) { return N(Energietraeger()[std::size_t(k)].Hi); });
        // Number and field name of the project table are paired explicitly because the numbers
        // have gaps. A misspelt field name is not noticed when compiling.
        const std::pair<int, const char*> tarife[] = {
            {510, "TGas"}, {511, "TFGas"}, {512, "TOel"}, {513, "THolz"}, {514, "TPellets"}, {515, "TKoks"},
            {516, "TBraunkohle"}, {517, "TOelS"}, {518, "TGasL"}, {519, "TSchnitzel"}, {520, "GGrundpreis"},
            {521, "FGGrundpreis"}, {522, "GLGrundpreis"}, {523, "TBiomass"}, {524, "TBiooel"}, {525, "TBioFGas"},
            {526, "BGGrundpreis"}, {529, "POelS"}, {531, "SGrundpNT"}, {532, "SLeistungspNT"},
            {533, "SArbeitspNT"}, {534, "SGrundpHT"}, {535, "SLeistungspHT"}, {536, "SArbeitspHT"},
            {537, "FGrundpreis"}, {538, "FArbeitspreis"}, {539, "PGasL"}, {540, "PGas"}, {541, "PFGas"},
            {542, "POel"}, {543, "PHolz"}, {544, "PPellets"}, {545, "PKoks"}, {546, "PBraunkohle"},
            {547, "PStrom"}, {548, "PFern"}, {549, "PSchnitzel"}, {570, "PBiomass"}, {571, "PBiooel"},
            {572, "PBioFGas"},
        };
        for (const auto& [nr, field] : tarife)
            add(nr, vaN, [field = field](Q q) { return N(F(q.P, field)); });
        // The one text among the tariffs, which is why it stands outside the list of numeric
        // fields.
        add(530, vaT, [](Q q) -> TVarWert { return Txt(q.P, "SGewichtung"); });
        // Index into bETR, with gaps: 550 reads entry 1, 556 entry 10 and 564 entry 20.
        const int betr[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 15, 16, 18, 19, 20};
        for (int i = 0; i < 15; ++i)
            add(550 + i, vaN, [k = betr[i]](Q q) { return N(q.E.bETR[std::size_t(k)]); });

        // Kernel results of the variant and its reference building.
        for (int ref = 0; ref < 2; ++ref) {
            // The number is base + 10 * g + k: 600 for the variant or 700 for its reference
            // building, g for useful, final or primary energy, k for the use. So 715 is the
            // reference's final energy for heating, with ref 1, g 1 and k 5.
            const int base = ref ? 700 : 600;
            const DetailBalance bal[] = {dbUseful, dbFinalIn, dbPrimary};
            for (int g = 0; g < 3; ++g)
                for (int k = 0; k < 10; ++k) {
                    if (g == 0 && k == 9)
                        continue;  // 609 / 709 have no meaning
                    add(base + 10 * g + k, k == 9 ? vaZ : vaN,
                        [ref, b = bal[g], k](Q q) { return KernelWert(ref ? q.RB : q.B, b, k); });
                }
            for (int k = 0; k < 8; ++k)
                add(base + 30 + k, vaN, [ref, k](Q q) { return HilfsWert(ref ? q.RB : q.B, dbFinalIn, k); });
            // Stops at k = 6; the ventilation entry k = 7 is added for 647 and 747 separately
            // below.
            for (int k = 0; k < 7; ++k)
                add(base + 40 + k, vaN, [ref, k](Q q) { return HilfsWert(ref ? q.RB : q.B, dbPrimary, k); });
        }
        add(647, vaN, [](Q q) { return HilfsWert(q.B, dbPrimary, 7); });
        // The reference's ventilation total: the kernel's one ventilation entry.
        add(747, vaN, [](Q q) { return HilfsWert(q.RB, dbPrimary, 7); });

        // Reference and limit values.
        rfeld(750, &TPCommonDaten::RefEmCO);
        rfeld(751, &TPCommonDaten::zulQANeubau);
        rfeld(752, &TPCommonDaten::zulHtNeubau);
        rfeld(753, &TPCommonDaten::zulQAAltbau);
        rfeld(754, &TPCommonDaten::Ref_Qp);
        rfeld(755, &TPCommonDaten::Ref_Qe);

        // Life-cycle assessment.
        using LF = float TLCADaten::*;
        // The numbers leave out 819 and 820, which are calculated below, and 833 to 839.
        const std::pair<int, LF> lca[] = {
            {800, &TLCADaten::fNRF}, {801, &TLCADaten::fBGF}, {802, &TLCADaten::fQpne_Sum},
            {803, &TLCADaten::fGWP_Sum}, {804, &TLCADaten::fQpne_Construction_New},
            {805, &TLCADaten::fGWP_Construction_New}, {806, &TLCADaten::fQpne_Construction_Exist},
            {807, &TLCADaten::fGWP_Construction_Exist}, {808, &TLCADaten::fQpne_Positions},
            {809, &TLCADaten::fGWP_Positions}, {810, &TLCADaten::fQpne_PositionRegEnergy},
            {811, &TLCADaten::fGWP_PositionRegEnergy}, {812, &TLCADaten::fQpne_Socket},
            {813, &TLCADaten::fGWP_Socket}, {814, &TLCADaten::fQpne_B61}, {815, &TLCADaten::fGWP_B61},
            {816, &TLCADaten::fQpne_B63}, {817, &TLCADaten::fGWP_B63}, {818, &TLCADaten::fQpne_UsedRegEnergy},
            {821, &TLCADaten::fGWP_A1A3}, {822, &TLCADaten::fQpne_B4}, {823, &TLCADaten::fGWP_B4},
            {824, &TLCADaten::fQpne_C3C4}, {825, &TLCADaten::fGWP_C3C4}, {826, &TLCADaten::fQpne_D},
            {827, &TLCADaten::fGWP_D}, {828, &TLCADaten::fQpne_Socket_D}, {829, &TLCADaten::fGWP_Socket_D},
            {830, &TLCADaten::fGWP_B1}, {831, &TLCADaten::fQpne_B62}, {832, &TLCADaten::fGWP_B62},
            {840, &TLCADaten::fBuildingMass}, {841, &TLCADaten::fRenewableBuildingMass},
        };
        for (const auto& [nr, f] : lca)
            add(nr, vaN, [f = f](Q q) { return N(q.R.LCADaten.*f); });
        // Shown with the opposite sign: a stored 12 reads -12.
        add(819, vaN, [](Q q) { return N(-1.0 * double(q.R.LCADaten.fGWP_UsedRegEnergy)); });
        add(820, vaN, [](Q q) { return N(-1.0 * double(q.R.LCADaten.fQpne_A1A3)); });

        // Project, client and certificate data.
        const char* p900[] = {"Baujahr", "ID", "Projektbezeichnung", "Straße", "PLZ", "Ort", "Bearbeiter", "Gemarkung", "Flurnummer"};
        for (int i = 0; i < 9; ++i)
            add(900 + i, vaT, [f = p900[i]](Q q) -> TVarWert { return Txt(q.P, f); });
        add(909, vaD, [](Q q) -> TVarWert { return Datum(q.P, "Ers_Datum"); });
        const char* p910[] = {"BHName", "BHVorname", "BHAnrede", "BHBüro", "BHStraße", "BHPLZ", "BHOrt", "BHTelefon", "BHFax"};
        for (int i = 0; i < 9; ++i)
            add(910 + i, vaT, [f = p910[i]](Q q) -> TVarWert { return Txt(q.P, f); });
        add(919, vaT, [](Q q) -> TVarWert { return Txt(q.P, "Aktenzeichen"); });
        add(920, vaT, [](Q q) -> TVarWert { return Txt(q.P, "Kapitalzins"); });
        add(921, vaT, [](Q q) -> TVarWert { return Txt(q.P, "KalkZins"); });
        add(928, vaT, [](Q q) -> TVarWert { return Txt(q.P, "BjAnlage"); });
        // BTime counts days, and its fraction is the time of day, which is dropped: 45000.75 gives
        // 15.03.2023.
        add(930, vaD, [](Q q) -> TVarWert { return OleDatum(q.R.BTime); });
        add(931, vaI, [](Q q) { return qint64(q.R.VarCount); });
        add(932, vaZ, [](Q) { return TWaehrungNull{}; });
        add(933, vaT, [](Q q) -> TVarWert { return Txt(q.P, "Gebaeudeteil"); });
        add(934, vaT, [](Q q) -> TVarWert { return Txt(q.P, "BHEMail"); });
        // Without a project table this one gives 0, whereas the fields read through Txt or F give
        // "--".
        add(935, vaI, [](Q q) { return qint64(q.P ? q.P->FieldByName(S("AnzVG")).AsInteger() : 0); });
        add(936, vaD, [](Q q) -> TVarWert { return Datum(q.P, "EAW_Date_jur"); });
        for (int i = 0; i < 6; ++i)
            add(940 + i, vaT, [i](Q q) -> TVarWert { return q.K.Kopfzeile ? q.K.Kopfzeile(i + 1) : QString(); });
        add(950, vaI, [](Q q) { return qint64(q.R.AnzWE); });
        rfeld(960, &TPCommonDaten::Awohn);
        rfeld(961, &TPCommonDaten::hG);
        add(964, vaT, [](Q q) -> TVarWert { return q.R.NachweisGEG ? S("eingehalten") : S("nicht eingehalten"); });
        add(965, vaT, [](Q q) -> TVarWert { return q.K.Dokument->strLawVersion; });
        add(966, vaT, [](Q q) -> TVarWert { return q.K.Dokument->strLawDate; });
        add(967, vaT, [](Q q) -> TVarWert { return q.K.Dokument->strDINVersion; });
        add(968, vaT, [](Q q) -> TVarWert { return q.K.Dokument->PrjMode == prjWG ? S("Wohngebäude") : S("Nichtwohngebäude"); });
        add(969, vaT, [](Q q) -> TVarWert { return q.K.Dokument->strLawVersionLong; });
        const RF typisch[] = {&TPCommonDaten::AWTypisch, &TPCommonDaten::DoUtypisch, &TPCommonDaten::KDtypisch,
                              &TPCommonDaten::DFtypisch, &TPCommonDaten::Ftypisch, &TPCommonDaten::AWETypisch,
                              &TPCommonDaten::BoPlaTypisch, &TPCommonDaten::IWTypisch};
        for (int i = 0; i < 8; ++i)
            rfeld(970 + i, typisch[i]);
        add(980, vaT, [](Q q) -> TVarWert { return q.K.Dokument->MeinFile; });
        // Read from the second project table, like 982 and 983; if it is missing, the helper
        // raises and the variable reads "--".
        add(981, vaD, [](Q q) -> TVarWert { return Datum(q.P2, "Foerder_Datum"); });
        add(982, vaD, [](Q q) -> TVarWert { return Datum(q.P2, "Umsetzung_Datum"); });
        // The field is text but the variable is an integer. "12345" with blanks around it is
        // accepted, "A-12" or an empty field gives "--".
        add(983, vaI, [](Q q) -> TVarWert {
            bool ok = false;
            const qint64 n = Txt(q.P2, "Foerder_AZ").trimmed().toLongLong(&ok);
            return ok ? TVarWert(n) : VarKeinWert();
        });
        add(990, vaT, [](Q q) -> TVarWert { return q.K.ProgrammVersion; });
        add(991, vaT, [](Q q) -> TVarWert { return q.K.KernelVersion; });

        // The entries are added by subject, not by number, so users of the table get ascending
        // order from here. FindDef does not rely on it.
        std::sort(t.begin(), t.end(), [](const TVarDef& a, const TVarDef& b) { return a.Nr < b.Nr; });
        return t;
    }();
    return table;
}

namespace {

const TVarDef* FindDef(int nr)
{
    // The pointers lead into the static table, which is never changed after it has been built, so
    // they stay valid for the life of the process.
    static const QHash<int, const TVarDef*> index = [] {
        QHash<int, const TVarDef*> h;
        for (const TVarDef& d : TextVariablenTabelle())
            h.insert(d.Nr, &d);
        return h;
    }();
    return index.value(nr, nullptr);
}

// Puts the variant table back on the row it stood on, on every exit.
class TVariantenZeile {
public:
    // Remembers the number of the current row, not its position, then moves to aVar. With a
    // missing, closed or empty table m_nr stays invalid, which tells the destructor to do nothing.
    TVariantenZeile(TMemTable* t, int aVar) : m_t(t)
    {
        if (!m_t || !m_t->Active() || m_t->IsEmpty())
            return;
        m_nr = m_t->FieldByName(QStringLiteral("Nr")).Value();
        m_t->Locate(QStringLiteral("Nr"), aVar);
    }
    ~TVariantenZeile()
    {
        if (m_t && m_nr.isValid()) {
            // An exception leaving a destructor would end the program, so a failed way back is
            // swallowed.
            try {
                m_t->Locate(QStringLiteral("Nr"), m_nr);
            } catch (...) {
            }
        }
    }
    // A copy would move the cursor back a second time, possibly while the original is still in
    // use.
    TVariantenZeile(const TVariantenZeile&) = delete;
    TVariantenZeile& operator=(const TVariantenZeile&) = delete;

private:
    TMemTable* m_t;
    QVariant m_nr;
};

}  // namespace

// Copies unit and precision out of the catalogue, so later look-ups need no table access. Without
// a catalogue the map stays empty and no number has a value.
TTextVariablen::TTextVariablen(TTextVariablenKontext kontext) : m_k(std::move(kontext))
{
    if (!m_k.Katalog || !m_k.Katalog->HasStore())
        return;
    for (const TRowRef& r : m_k.Katalog->Store().AllRows()) {
        bool ok = false;
        const int nr = r.Value(QStringLiteral("INum")).toInt(&ok);
        // Rows whose number is not an integer are skipped. If a number occurs twice, the later row
        // replaces the earlier one.
        if (!ok)
            continue;
        // An empty precision means two decimals, while a stored 0 remains 0.
        const QVariant prec = r.Value(QStringLiteral("Precision"));
        m_katalog.insert(nr, {r.Value(QStringLiteral("Einheit")).toString(), prec.isNull() ? 2 : prec.toInt()});
    }
}

// Sets value to "--" first and replaces it as the last step, so each early return and each
// exception leaves a defined result. precision and einheit keep the caller's content if the number
// is not in the catalogue.
void TTextVariablen::GetTextVariable(int nr, int aVar, TVarWert& value, QString& einheit, int& precision)
{
    value = VarKeinWert();
    try {
        const auto it = m_katalog.constFind(nr);
        // The catalogue decides which numbers exist: one defined in the table but missing there
        // has no value.
        if (it == m_katalog.constEnd())
            return;
        // Set before the value is known, so a value that turns out missing can still be printed
        // with its unit.
        precision = it->second;
        einheit = it->first;
        TProjektDokument* doc = m_k.Dokument;
        // Guards the array accesses below, where aVar is used as an index without another check.
        if (!doc || aVar < 0 || aVar >= VariantCount)
            return;
        TMemTable* P = doc->PTabellen ? &doc->PTabellen->ProjektTabelle : nullptr;
        // The user's own variables bring their unit in their line; it replaces the catalogue's
        // even when it is empty.
        if ((nr >= 101 && nr <= 110) || (nr >= 131 && nr <= 140))
            einheit = BenutzerVariablenEinheit(BenutzerVariablenZeile(P ? P->FieldByName(QStringLiteral("Variablen")).AsString() : QString(), nr));
        // These pointers keep both buildings alive until the value has been read, since
        // TVarQuellen receives plain pointers to them.
        std::shared_ptr<const DIN18599Building> b, rb;
        if (m_k.Gebaeude) {
            b = m_k.Gebaeude(aVar, false);
            rb = m_k.Gebaeude(aVar, true);
        }
        // Must exist before Wert is called and until it returns, because some functions read the
        // variant table's current row.
        const TVariantenZeile guard(m_k.Varianten, aVar);
        const TVarDef* def = FindDef(nr);
        if (!def)
            return;
        // Collects references and pointers into the document and this call's locals, so it must
        // not be kept beyond the call.
        const TVarQuellen q{doc->PResultsData[std::size_t(aVar)], doc->PResultsData[0],
                            doc->OekoDaten[std::size_t(aVar)], doc->OekoDaten[0], P,
                            doc->PTabellen ? &doc->PTabellen->ProjektTabelle2 : nullptr, m_k.Varianten,
                            b.get(), rb.get(), m_k, aVar};
        TVarWert v = def->Wert(q);
        // A figure not computed stays so: its text is "–" and the document lists it.
        if (const auto* d = std::get_if<double>(&v); d && !std::isfinite(*d) && !IsNotComputedMark(*d))
            v = VarKeinWert();
        value = std::move(v);
    } catch (...) {
        // Every failure leaves the value as it stood: the text never fails the report.
    }
}

// The context holds pointers to the document and its variant table and must not outlive the report
// it is made from.
TTextVariablenKontext TTextVariablenKontext::Of(TfrmAusgabe& a, const TMemTable* katalog)
{
    TTextVariablenKontext k;
    k.Dokument = &a.Projekt;
    k.Varianten = &a.Tabelle(QStringLiteral("VariantenTabelle"));
    k.Katalog = katalog;
    TProjektDokument* doc = &a.Projekt;
    k.Gebaeude = [doc](int v, bool ref) -> std::shared_ptr<const DIN18599Building> {
        // Without a navigator there is no building, and the variables taken from the kernel then
        // read "--".
        ICalcNavigator* calc = doc->CalcNavigator();
        return calc ? calc->KernelBuilding(v, ref) : nullptr;
    };
    k.Kopfzeile = [](int zeile) { return Settings().String(TSettingRowId(int(eixKopf1) + zeile - 1)); };
    k.ProgrammVersion = ProgramFileVersion();
    k.KernelVersion = QString::fromLatin1(LibraryVersion());
    return k;
}

// decimals applies to doubles only; integers and texts ignore it. The unit is added to any kind of
// value, including the text for a missing one.
QString FormatVariableValue(const TVarWert& value, int decimals, const QString& einheit)
{
    QString text;
    if (const auto* d = std::get_if<double>(&value)) {
        // A negative precision would build an invalid format such as "%.-1n"; it is refused here
        // with a message that shows it.
        if (decimals < 0)
            EConvertError::Throw(QStringLiteral("Ungültiges Format \"%.") + QString::number(decimals) + QStringLiteral("n\""));
        text = FormatText(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("n"), {*d});
    } else {
        text = VarWertText(value);
    }
    if (!einheit.isEmpty())
        text += QLatin1Char(' ') + einheit;
    return text;
}
