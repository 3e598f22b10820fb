#include "project/LiveErgebnisse.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "results/Verbrauch.h"

#include <algorithm>
#include <numeric>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// A divisor below this is nothing: the quotient is 0 (a toolbar text shows "--").
constexpr double Klein = 0.0001;
const QString CRLF = Q("\r\n");
const QString KeinWert = Q("--");

double Quotient(double a, double b)
{
    return std::abs(b) < Klein ? 0.0 : a / b;
}

// "%.Nn": fixed decimals with the thousands separator the refresh formats with.
QString N(double value, int decimals, QChar thousands)
{
    QString s = FormatFloat(value, decimals);
    if (thousands.isNull())
        return s;
    int end = s.indexOf(DecimalSeparator());
    if (end < 0)
        end = s.size();
    const int start = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int pos = end - 3; pos > start; pos -= 3)
        s.insert(pos, thousands);
    return s;
}

QString F(double value, int decimals)
{
    return FormatFloat(value, decimals);
}

// The toolbar's static hints (step 4).
const std::map<QString, QString>& StatischeHinweise()
{
    static const std::map<QString, QString> h = {
        {Q("tooledtQh"), Q("Nutzwärmebedarf Heizung Qh [kWh/a]")},
        {Q("tooledtHt"), Q("Transmissionswärmeverlust Ht [W/K]") + CRLF + Q("(normal beheizte Bereiche)")},
        {Q("tooledtQtw"), Q("Nutzwärmebedarf Warmwasser Qw [kWh/a]")},
        {Q("tooledtQe"), Q("Endenergiebedarf Qf [kWh/a]")},
        {Q("tooledtQp"), Q("Primärenergiebedarf Qp [kWh/a]")},
        {Q("tooledtQb"), Q("Nutzenergiebedarf gesamt Qb [kWh/a]")},
        {Q("tooledtQvent"), Q("Hilfsenergiebedarf Lüftung Qv,aux [kWh/a]")},
        {Q("tooledtQc"), Q("Nutzkältebedarf Qc [kWh/a]")},
        {Q("tooledtQxl"), Q("Endenergiebedarf Beleuchtung Ql [kWh/a]")},
        {Q("tooledtEmCO"), Q("CO2-Emission")},
    };
    return h;
}

double Jahressumme(const TfMonthlyValues& m)
{
    return std::accumulate(m.begin(), m.end(), 0.0);
}

using TTabelle = std::vector<std::pair<double, int>>;
const TTabelle WandTabelle{{0.15, 1}, {0.20, 2}, {0.24, 3}, {0.35, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}};
const TTabelle FensterTabelle{{0.80, 1}, {0.95, 2}, {1.30, 3}, {1.70, 4}, {2.10, 5}, {2.70, 8}, {1000, 9}};
const TTabelle DachTabelle{{0.12, 1}, {0.14, 2}, {0.24, 3}, {0.30, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}};
const TTabelle BodenTabelle{{0.20, 1}, {0.25, 2}, {0.30, 3}, {0.40, 4}, {0.50, 5}, {0.80, 8}, {1000, 9}};
const TTabelle AnlagenTabelle{{0.39999, 1}, {0.69999, 2}, {0.99999, 3}, {1.09999, 4}, {1.19999, 5},
                              {1.29999, 6}, {1.49999, 7}, {1.59999, 8}, {1000, 9}};
const TTabelle VerteilTabelle{{1.49999, 1}, {2.49999, 2}, {3.49999, 3}, {4.49999, 4},
                              {5.49999, 5}, {6.49999, 8}, {1000, 9}};
const TTabelle EETabelle{{30, 1}, {60, 2}, {90, 3}, {130, 4}, {180, 5}, {230, 8}, {100000, 9}};

class TRefresh {
public:
    TRefresh(const TLiveEingabe& in, TLiveAnzeige& out) : m_in(in), R(*in.R), m_out(out), I(out.Indikatoren) {}
    void Run();

private:
    bool NWG() const { return m_in.PrjMode == prjNWG; }
    bool WG() const { return m_in.PrjMode == prjWG; }
    void Text(const char* name, const QString& text) { m_out.Texte[QString::fromLatin1(name)] = text; }
    void Hinweis(const char* name, const QString& text) { m_out.Hinweise[QString::fromLatin1(name)] = text; }
    void Panel(const char* a, const char* b, const QString& text)
    {
        m_out.PanelHinweise[QString::fromLatin1(a)] = text;
        m_out.PanelHinweise[QString::fromLatin1(b)] = text;
    }
    void StatischeHinweiseSetzen()
    {
        for (const auto& [name, hint] : StatischeHinweise())
            m_out.Hinweise[name] = hint;
    }
    QString N0(double v) const { return N(v, 0, m_sep); }
    QString N1(double v) const { return N(v, 1, m_sep); }
    void Beschriftungen();
    void Werte();
    void MittelU();
    void Vergleiche();
    void Foerderklassen();
    void ISFP();
    void Sondernachweise();
    void Sondernachweis(int k);
    void Frei();
    void Gemeinsam();
    void OhneErgebnis();
    void Oekoseite();
    QString HTWB() const
    {
        return R.AHuelle < Klein ? KeinWert : F(double(R.HTWaermebruecken) / R.AHuelle, 3);
    }

    const TLiveEingabe& m_in;
    TPCommonDaten& R;
    TLiveAnzeige& m_out;
    TLiveIndikatoren& I;
    const QChar m_sep = QLatin1Char('.');
};

void TRefresh::Run()
{
    m_out.Texte.clear();
    m_out.Hinweise.clear();
    Beschriftungen();
    StatischeHinweiseSetzen();
    I.toolEE_Pausch = R.b65EEPauschal;
    I.toolEEWG = R.ErfuellungEE;
    I.toolEE_Deckung = R.AnteilEE;
    const TBerechnungsModus modus = m_in.Modus;
    if (modus == modeGEG || modus == modeKfW) {
        I.toolEnEV = true;
        I.toolKfW = modus == modeKfW;
        Panel("pnlQp", "pbVorhQp",
              modus == modeKfW ? U("Vergleich Qp und Qp Referenzgebäude (Sondernachweis KfW)")
                               : U("Vergleich Qp und zul. Qp (Referenzgebäude)"));
    } else {
        I.toolEnEV = false;
        I.toolKfW = false;
        Panel("pnlQp", "pbVorhQp", Q("vorh Qp des Gebäudes (kein Grenzwert!)"));
    }
    const int gm = m_in.Optionen.GEGMode;
    I.toolEE_WRG = !((gm == 4 || gm == 5 || gm == 6) && !R.EEDaten[4].Used_EE && !m_in.SonderNoEnEV);
    if (m_in.Optionen.Aenderung && modus != modeKfW) {
        const QString zuschlag = CRLF + Q("(mit 40% Zuschlag für bestehende Gebäude)");
        for (const char* p : {"pnlQp", "pbVorhQp"})
            m_out.PanelHinweise[QString::fromLatin1(p)] += zuschlag;
        if (WG())
            for (const char* p : {"pnlHt", "pbVorhHt"})
                m_out.PanelHinweise[QString::fromLatin1(p)] += zuschlag;
    }
    const bool beweis = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && m_in.Optionen.EAWBedarf);
    if (beweis || modus == modeFree)
        Oekoseite();
    if (beweis) {
        Werte();
        try {
            MittelU();
        } catch (const std::exception&) {
        }
        try {
            Vergleiche();
        } catch (const std::exception&) {
        }
        if (WG()) {
            Foerderklassen();
            ISFP();
        }
        Sondernachweise();
        Gemeinsam();
    } else if (modus == modeFree) {
        Frei();
        Gemeinsam();
    } else {
        OhneErgebnis();
    }
}

void TRefresh::Beschriftungen()
{
    const TKernelBilanzwerte& b = m_in.Kernel.B;
    if (NWG()) {
        m_out.lblResultsAngf = Q("A[SUB]NGF[/SUB] [m²]");
        m_out.lblResultsAngfHint = Q("Nettogrundfläche Nichtwohngebäude nach DIN 18599 Angf [m²]");
        Hinweis("tooledtAn", m_out.lblResultsAngfHint);
        I.FiSFPEH.clear();
        I.FiSFPEE.clear();
        I.FiSFPEColors.fill(0);
        Panel("pnlHt", "pbVorhHt", U("vorh. Ht´ des Gebäudes (kein Grenzwert!)"));
        Panel("pnlRefHt", "pbvorhHt2", U("Vergleich Ht´ und Ht´ Referenzgebäude"));
        Text("tooledtQb", b.Nutzenergie > 0.01 ? N0(b.Nutzenergie) : Q("0"));
    } else if (WG()) {
        m_out.lblResultsAngf = Q("A[SUB]N[/SUB] [m²]");
        m_out.lblResultsAngfHint = Q("Gebäudenutzfläche Wohngebäude nach DIN 18599 An [m²]");
        Hinweis("tooledtAn", m_out.lblResultsAngfHint);
        Panel("pnlHt", "pbVorhHt",
              R.zulHt > 0.001f ? U("Vergleich Ht´ und zul. Ht´") : U("vorh. Ht´ des Gebäudes (kein Grenzwert!)"));
        Panel("pnlRefHt", "pbvorhHt2", U("Vergleich Ht´ und Ht´ Referenzgebäude"));
        I.toolKfWNWGStatus = -1;
        Text("tooledtQb", b.Nutzenergie > 0.01 ? N0(b.Qhb + R.Qc + b.Qwb) : Q("0"));
    }
}

void TRefresh::Oekoseite()
{
    auto& o = m_out.Oeko;
    if (m_in.aVar == 0) {
        for (const char* e : {"edtGesamtkosten", "edtInvestSumme", "edtInvestBau", "edtInvestTechnik", "edtSowiesoiSFP"})
            o[QString::fromLatin1(e)] = QString();
        o[Q("edtKorrekturfaktor")] = F(m_in.EVFaktor, 3);
        return;
    }
    const TLiveOeko& e = m_in.Oeko;
    o[Q("edtGesamtkosten")] = N0(e.InvestGesamt);
    o[Q("edtInvestSumme")] = N0(e.InvestNetto + e.Zuschuss);
    o[Q("edtInvestBau")] = N0(e.InvestBau);
    o[Q("edtInvestTechnik")] = N0(e.InvestTechnik);
    o[Q("edtSowiesoiSFP")] = N0(e.InvestGesamt - (e.InvestNetto + e.Zuschuss));
    o[Q("edtKorrekturfaktor")] = F(R.iSFP_fv, 3);
}

void TRefresh::Werte()
{
    Text("tooledtAn", N1(R.An));
    Text("tooledtVe", N1(R.VolBrut));
    Text("tooledtQp", N0(R.Qp));
    Text("tooledtHt", N1(R.Ht));
    Text("tooledtHTWB", HTWB());
    Text("tooledtA", N1(R.AHuelle));
    Text("tooledtQpPV", N0(R.Qp_pv));
    Text("tooledtQePV", N0(Jahressumme(R.Qpv_inv) + Jahressumme(R.Qwind_inv)));
    const TLCADaten& lca = R.LCADaten;
    if (m_in.Modus == modeKfW && m_in.Optionen.QNG_LCA) {
        Text("tooledtGWP", N(lca.fGWP_Sum, 2, m_sep));
        Text("tooledtQpne", N1(lca.fQpne_Sum));
        Text("tooledtLCAMass", N0(lca.fBuildingMass));
        I.toolGWPKFN = lca.fGWP_Sum;
        I.toolZulGWPKFN = lca.fRequired_GWP;
        I.toolQpneKFN = lca.fQpne_Sum;
        I.toolZulQpneKFN = lca.fRequired_Qpne;
    } else {
        for (const char* f : {"tooledtGWP", "tooledtQpne", "tooledtLCAMass"})
            Text(f, QString());
        I.toolGWPKFN = I.toolZulGWPKFN = I.toolQpneKFN = I.toolZulQpneKFN = 0;
    }
    if (R.An > 0.001f) {
        I.toolQp = double(R.Qp) / R.An;
        if (m_in.Modus == modeKfW) {
            I.PrefixZulQp = Q("Ref");
            I.toolZulQp = R.zulQANeubau;
        } else {
            I.PrefixZulQp = Q("zul.");
            I.toolZulQp = R.zulQA;
        }
    } else {
        I.toolQp = I.toolZulQp = I.toolEEWG = 0;
        I.toolEE_Pausch = false;
        I.PrefixZulQp = Q("zul.");
    }
    if (R.AHuelle > 0.001f) {
        I.toolHt = double(R.Ht) / R.AHuelle;
        I.toolRefHt = double(R.RefHt) / R.AHuelle;
    } else {
        I.toolHt = I.toolRefHt = 0;
    }
    I.toolZulHt = R.zulHt;
}

void TRefresh::MittelU()
{
    if (!NWG())
        return;
    const auto& rows = m_in.Kernel.MittelU;
    R.KfWNWGStatus = 0;
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            I.FMeanUValues[4 * r + c] = rows[r].Mittel[c];
    if (m_in.Modus != modeKfW) {
        for (std::size_t r = 0; r < 2; ++r)
            for (std::size_t c = 0; c < 4; ++c)
                I.FMaxUValues[4 * r + c] = rows[r].Hoechst[c];
    } else {
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& limits = BEGKlassenNWG()[k];
            bool holds = true;
            for (std::size_t i = 0; i < 8; ++i)
                holds = holds && I.FMeanUValues[i] < limits[i] + 0.00001;
            if (holds) {
                R.KfWNWGStatus = int(k) + 1;
                I.FMaxUValues = limits;
            }
        }
        I.toolKfWNWGStatus = R.KfWNWGStatus;
    }
    I.MeanUAktiv = true;
}

void TRefresh::Vergleiche()
{
    const TKernelBilanzwerte& b = m_in.Kernel.B;
    const TKernelBilanzwerte& rb = m_in.Kernel.RB;
    const QString kwh = Q("[kWh/a]");
    const auto hint = [&](const char* field, const QString& caption, const QString& unit, int prec, double ref,
                          double value) { Hinweis(field, FormatHint(caption, unit, prec, ref, value, m_sep)); };
    hint("tooledtQp", Q("Primärenergiebedarf Qp"), kwh, 0, R.Ref_Qp, R.Qp);
    hint("tooledtHt", Q("Transmissionswärmeverlust Ht"), Q("[W/K]"), 1, R.RefHt, R.Ht);
    hint("tooledtQe", Q("Endenergiebedarf Qf"), Q("[kWh/a] (heizwertbezogen)"), 0, rb.Endenergie, R.Qe);
    if (NWG())
        hint("tooledtQh", Q("Nutzwärmebedarf Heizung Qh"), kwh, 0, rb.HeizungGesamt, b.HeizungGesamt);
    else
        hint("tooledtQh", Q("Nutzwärmebedarf Heizung Qh"), kwh, 0, rb.Qhb, b.Qhb);
    hint("tooledtQtw", Q("Nutzwärmebedarf Warmwasser Qw"), kwh, 0, rb.Qwb, b.Qwb);
    if (NWG())
        hint("tooledtQc", Q("Nutzkältebedarf Qc"), kwh, 0, rb.KuehlungGesamt, b.KuehlungGesamt);
    else
        hint("tooledtQc", Q("Nutzkältebedarf Qc"), kwh, 0, R.Ref_Qc, R.Qc);
    hint("tooledtQxl", Q("Endenergiebedarf Beleuchtung Ql"), kwh, 0, rb.BeleuchtungEnd, b.BeleuchtungEnd);
    hint("tooledtQb", Q("Nutzenergiebedarf gesamt Qb"), kwh, 0, rb.Nutzenergie, b.Nutzenergie);
    if (NWG())
        hint("tooledtQvent", Q("Hilfsenergiebedarf Lüftung Qv,aux"), kwh, 0, rb.LueftungHilfs, b.LueftungHilfs);
    else
        hint("tooledtQvent", Q("Hilfsenergiebedarf Lüftung Qv,aux"), kwh, 0, rb.LueftungHilfsWG, b.LueftungHilfsWG);
    hint("tooledtEmCO", Q("CO2-Emission"), Q("[kg/a]"), 0, R.RefEmCO, R.EmCO);
}

void TRefresh::Foerderklassen()
{
    if (m_in.Modus != modeKfW)
        return;
    // A class needs both ratios; without their divisors none is reached.
    if (R.zulQp < Klein || R.RefHt < Klein)
        return;
    const double q = double(R.Qp) / R.zulQp, h = double(R.Ht) / R.RefHt;
    int level = R.KfWFulfillmentLevelWG;
    if (q <= 1.6001)
        level = std::max(level, 1);
    if (q <= 0.8501 && h <= 1.0001)
        level = std::max(level, 2);
    if (q <= 0.7001 && h <= 0.8501)
        level = std::max(level, 3);
    if (q <= 0.5501 && h <= 0.7001)
        level = std::max(level, 4);
    if (q <= 0.4001 && h <= 0.5501)
        level = std::max(level, 5);
    R.KfWFulfillmentLevelWG = level;
}

void TRefresh::ISFP()
{
    if (!(m_in.Modus == modeKfW && m_in.UseISFP)) {
        I.FiSFPEH.clear();
        I.FiSFPEE.clear();
        I.FiSFPEColors.fill(0);
        return;
    }
    const TPCommonDaten& S = *m_in.Stammdaten;
    int fe = GetiSFPColorIndex(FensterTabelle, R.U_fenster_m);
    // A window whose U to g ratio is above 1,6 is one class worse; without g it is not above.
    if (fe == 1 && R.gwert_m >= Klein && double(R.U_fenster_m) / R.gwert_m > 1.6)
        fe = 2;
    const int wla = m_in.AktiveVariante < 1 ? 0 : 8 - m_in.iSFPLueft_eff_Klasse;
    AssigniSFPColors(I.FiSFPEColors,
                     {GetiSFPColorIndex(WandTabelle, R.U_wand_m), fe, GetiSFPColorIndex(DachTabelle, R.U_dach_m),
                      GetiSFPColorIndex(BodenTabelle, R.U_boden_m),
                      GetiSFPColorIndex(AnlagenTabelle, R.Qh_p_g / (double(R.H_Procs.outg) + 0.0001)),
                      GetiSFPColorIndex(AnlagenTabelle, R.Qtw_p_g / (double(R.DHW_Procs.outg) + 0.0001)), wla,
                      GetiSFPColorIndex(VerteilTabelle, R.e_Vert_SFP), R.iSFP_n < S.iSFP_n - 0.001f ? 1 : 0,
                      R.HTWaermebruecken < S.HTWaermebruecken - 0.001f ? 1 : 0,
                      GetiSFPColorIndex(EETabelle, Quotient(R.Qp, R.An))});
    I.FiSFPEH = KeinWert;
    I.FiSFPEE.clear();
    if (m_in.AktiveVariante >= 1) {
        switch (m_in.iSFPKfWEffHaus) {
        case 1: I.FiSFPEH = Q("EH Denk"); break;
        case 4: I.FiSFPEH = Q("EH 85"); break;
        case 5: I.FiSFPEH = Q("EH 70"); break;
        case 6: I.FiSFPEH = Q("EH 55"); break;
        case 7: I.FiSFPEH = Q("EH 40"); break;
        default: break;
        }
        if (m_in.iSFPEEKLasse)
            I.FiSFPEE = Q("EE");
    }
}

void TRefresh::Sondernachweise()
{
    if (m_in.Modus == modeKfW && m_in.Sonder[0].Bezeichnung.trimmed().isEmpty() &&
        m_in.Sonder[1].Bezeichnung.trimmed().isEmpty()) {
        I.SonderStatus = {sostKfW, sostKfW};
        // The text is the same for both; the second call of the formatter gives it.
        Sondernachweis(-1);
        return;
    }
    for (int k = 0; k < 2; ++k) {
        try {
            Sondernachweis(k);
        } catch (const std::exception&) {
        }
    }
}

void TRefresh::Sondernachweis(int k)
{
    const double htA = Quotient(R.Ht, R.AHuelle), refHtA = Quotient(R.RefHt, R.AHuelle);
    const double qpA = Quotient(R.Qp, R.An);
    const QString text =
        U("Ht': %1 W/(m²K); Referenzgebäude Ht': %2 W/(m²K) (%3%4 %)")
            .arg(F(htA, 3), F(refHtA, 3), R.Ht >= R.RefHt ? Q("+") : QString(),
                 F((Quotient(R.Ht, R.RefHt) - 1) * 100, 1)) +
        CRLF +
        U("Qp\": %1 kWh/(m²a); Referenzgebäude Qp\": %2 kWh/(m²a) (%3%4 %)")
            .arg(F(qpA, 1), F(R.zulQANeubau, 1), qpA >= R.zulQANeubau ? Q("+") : QString(),
                 F((Quotient(qpA, R.zulQANeubau) - 1) * 100, 1));
    if (k < 0) {
        I.SonderHint = {text, text};
        return;
    }
    const TSondernachweis& s = m_in.Sonder[std::size_t(k)];
    const QString name = s.Bezeichnung.trimmed();
    if (name.isEmpty() || !(s.Ht || s.Qp) || R.AHuelle <= 0.001f || R.An <= 0.001f) {
        I.SonderStatus[std::size_t(k)] = sostNone;
        I.SonderLabel[std::size_t(k)] = U("(kein Sondernachweis)");
        I.SonderHint[std::size_t(k)] = QString();
        return;
    }
    I.SonderLabel[std::size_t(k)] = name;
    if (m_in.Modus == modeGEG && s.KfW) {
        m_out.Meldungen.emplace_back(U("Sondernachweis ") + name +
                                         U(": Für einen Sondernachweis BEG-Effizienzhaus muss auch der Berechnungsmodus "
                                           "auf BEG-Effizienzhaus umgestellt werden."),
                                     moWarning);
        I.SonderHint[std::size_t(k)] = name;
        I.SonderStatus[std::size_t(k)] = sostINactive;
        return;
    }
    I.SonderHint[std::size_t(k)] = text;
    bool ok = true;
    if (s.Ht) {
        if (s.HtMax > 0.01 && htA > s.HtMax)
            ok = false;
        if (s.HtEnEV >= 1) {
            if (s.HtRef ? R.Ht > s.HtEnEV * double(R.RefHt) / 100 : htA > s.HtEnEV * double(R.zulHt) / 100)
                ok = false;
        }
    }
    if (s.Qp) {
        if (s.QpMax > 0.01 && qpA > s.QpMax)
            ok = false;
        if (s.QpEnEV >= 1 && qpA > s.QpEnEV * double(R.zulQANeubau) / 100)
            ok = false;
    }
    if (NWG() && s.Umean)
        for (std::size_t r = 0; r < 2; ++r) {
            const TMittelUZeile& row = m_in.Kernel.MittelU[r];
            if (row.Anzahl < 1)
                continue;
            for (std::size_t c = 0; c < 4; ++c) {
                const double limit = s.U[4 * r + c];
                if (limit > 0.001 && row.Mittel[c] >= limit + 0.00001) {
                    ok = false;
                    break;
                }
            }
        }
    if (!s.NoEnEV && !R.NachweisGEG)
        ok = false;
    I.SonderStatus[std::size_t(k)] = ok ? sostOK : sostNotOK;
}

void TRefresh::Frei()
{
    const TLiveKernelwerte& k = m_in.Kernel;
    // A residential building shows the law's A_N of its record.
    const double an = !NWG() && R.An > 0 ? double(R.An) : k.Bezugsflaeche;
    Text("tooledtAn", N1(an));
    Text("tooledtVe", N1(k.Bruttovolumen));
    Text("tooledtQp", N0(k.B.Primaerenergie));
    Text("tooledtHt", N1(R.Ht));
    Text("tooledtHTWB", HTWB());
    Text("tooledtQpPV", N0(R.Qp_pv));
    Text("tooledtQePV", N0(Jahressumme(R.Qpv_inv) + Jahressumme(R.Qwind_inv)));
    Text("tooledtA", N1(k.Huellflaeche));
    I.toolQp = Quotient(k.B.Primaerenergie, an);
    I.toolHt = Quotient(R.Ht, k.Huellflaeche);
    I.toolZulQp = I.toolZulHt = I.toolRefHt = 0;
    I.toolEnEV = I.toolKfW = false;
    I.PrefixZulQp = Q("zul.");
    StatischeHinweiseSetzen();
    I.MeanUAktiv = false;
    I.SonderStatus = {sostNone, sostNone};
}

void TRefresh::Gemeinsam()
{
    const TKernelBilanzwerte& b = m_in.Kernel.B;
    const TLiveOeko& e = m_in.Oeko;
    Text("tooledtQb", b.Nutzenergie > 0.01 ? N0(b.Nutzenergie) : Q("0"));
    Text("tooledtQe", N0(R.Qe));
    Text("tooledtAnnu", N0(e.KostenJahr));
    Text("tooledtEEinsp", N0(e.EinsparungKosten));
    Text("tooledtAmorti", N0(e.Amortisation));
    Text("tooledtInvest", N0(e.InvestNetto));
    Text("tooledtEKost", N0(e.Energiekosten));
    Text("tooledtEDiff", N0(e.EinsparungEnergie));
    Text("tooledtEmCO", N0(R.EmCO));
    Text("tooledtQh", N0(b.HeizungGesamt));
    Text("tooledtQtw", N0(b.Qwb));
    Text("tooledtQc", N0(b.KuehlungGesamt));
    Text("tooledtQxl", N0(b.BeleuchtungEnd));
    Text("tooledtQvent", N0(b.LueftungHilfs));
    Text("tooledtQi", N0(R.Qi));
    Text("tooledtQs", N0(R.Qs));
    Text("tooledtQv", N0(R.Qv));
    m_out.LiveAnsicht = true;
}

void TRefresh::OhneErgebnis()
{
    if (m_in.Modus == modeExistingBuilding) {
        R.VolBrut = R.An = R.Awohn = 0;
        R.AnzWE = m_in.AnzWE;
        int beheizt = 0;
        for (const TPZDaten18599& z : m_in.Zonen) {
            if (z.Unconditioned)
                continue;
            if (NWG()) {
                R.VolBrut += z.VolBrut;
                R.An += z.Z_ANGF;
            } else if (WG()) {
                R.VolBrut += z.VolBrut;
                R.An += z.Z_AN;
                R.Awohn += z.Z_Awohn;
                ++beheizt;
                const QString zone = U("Zone \"") + z.Name + U("\"");
                const QString ohne = U(": Wenn kein Volumen und/oder keine Geschosshöhe angegeben werden, dann muss ");
                if (z.Z_AN < 0.0001f) {
                    if (R.AnzWE <= 0)
                        EGUIException::Throw(zone + ohne + U("die Anzahl der Wohneinheiten auf der Projekt-Seite "
                                                             "angegeben werden!"));
                    if (z.Z_Awohn <= 0.001f)
                        EGUIException::Throw(zone + ohne + U("die Wohnfläche der Zone angegeben werden!"));
                }
            }
        }
        if (WG()) {
            if (beheizt == 0)
                EGUIException::Throw(U("Es muss eine beheizte Zone eingegeben werden!"));
            if (R.An < 0.0001f) {
                if (R.AnzWE <= 2 && m_in.UGBeheizt) {
                    R.An = R.Awohn * float(VerbrauchGesetz::FlaecheMitKeller);
                    m_out.Meldungen.emplace_back(
                        U("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.35"), moHint);
                } else {
                    R.An = R.Awohn * float(VerbrauchGesetz::FlaecheSonst);
                    m_out.Meldungen.emplace_back(
                        U("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.20"), moHint);
                }
                R.bANausAwohn = true;
            }
        }
        Text("tooledtAn", N1(R.An));
        Text("tooledtVe", N1(R.VolBrut));
    }
    I.toolHt = I.toolRefHt = I.toolZulHt = I.toolQp = I.toolZulQp = I.toolEEWG = 0;
    I.toolEE_Pausch = false;
    I.PrefixZulQp = Q("zul.");
    I.SonderStatus = {sostNone, sostNone};
}

}  // namespace

TSondernachweis SondernachweisAus(const TMemTable& projekt, int nr)
{
    const QString s = nr == 2 ? Q("2") : QString();
    const auto field = [&](const QString& name) -> const TField* { return projekt.FindField(Q("Sonder") + name + s); };
    const auto b = [&](const char* name) {
        const TField* f = field(QString::fromLatin1(name));
        return f && f->AsBoolean();
    };
    const auto d = [&](const char* name) {
        const TField* f = field(QString::fromLatin1(name));
        return f ? f->AsFloat() : 0.0;
    };
    const auto i = [&](const char* name) {
        const TField* f = field(QString::fromLatin1(name));
        return f ? f->AsInteger() : 0;
    };
    TSondernachweis n;
    if (const TField* f = field(Q("Bezeichnung")))
        n.Bezeichnung = f->AsString();
    n.Ht = b("Ht");
    n.Qp = b("Qp");
    n.HtMax = d("HtMax");
    n.HtEnEV = i("HtEnEV");
    n.HtRef = b("HtRef");
    n.QpMax = d("QpMax");
    n.QpEnEV = i("QpEnEV");
    n.NoEnEV = b("NoEnEV");
    n.KfW = b("KfW");
    n.Umean = b("Umean");
    // The mean-U limits are numbered U11 … U18 and U21 … U28, without the suffix.
    for (int k = 0; k < 8; ++k) {
        const TField* f = projekt.FindField(Q("SonderU%1%2").arg(nr == 2 ? 2 : 1).arg(k + 1));
        n.U[std::size_t(k)] = f ? f->AsFloat() : 0.0;
    }
    return n;
}

TLiveEingabe LiveEingabeAus(TProjektDokument& doc, int aVar, const TLiveKernelwerte& kernel)
{
    TLiveEingabe in;
    in.aVar = aVar;
    in.AktiveVariante = doc.AktiveVariante;
    in.PrjMode = doc.PrjMode;
    in.Modus = doc.Modus;
    in.Optionen = doc.Optionen;
    in.EVFaktor = doc.EVFaktor;
    in.R = &doc.PResultsData.at(std::size_t(aVar));
    in.Stammdaten = &doc.PResultsData[0];
    const TOekoDaten& o = doc.OekoDaten.at(std::size_t(aVar));
    in.Oeko.InvestNetto = o.InvestNetto;
    in.Oeko.Zuschuss = o.Zuschuss;
    in.Oeko.InvestBau = o.InvestBau;
    in.Oeko.InvestGesamt = o.InvestGesamt;
    in.Oeko.InvestTechnik = o.InvestTechnik;
    in.Oeko.KostenJahr = o.KostenJahr;
    in.Oeko.Amortisation = o.Amortisation;
    in.Oeko.EinsparungEnergie = o.EinsparungEnergie;
    in.Oeko.EinsparungKosten = o.EinsparungKosten;
    in.Oeko.Energiekosten = o.Energiekosten;
    const TPPersistentData& p = doc.PPersistentData.at(std::size_t(aVar));
    in.Zonen.assign(p.ZDaten.begin(), p.ZDaten.begin() + std::min<std::size_t>(p.ZCount, p.ZDaten.size()));
    in.Kernel = kernel;
    if (doc.PTabellen) {
        const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        const auto b = [&](const char* name) {
            const TField* f = projekt.FindField(QString::fromLatin1(name));
            return f && f->AsBoolean();
        };
        if (const TField* f = projekt.FindField(Q("AnzWE")))
            in.AnzWE = f->AsInteger();
        in.UGBeheizt = b("UGBeheizt");
        in.UseISFP = b("UseISFP");
        in.SonderNoEnEV = b("SonderNoEnEV");
        in.Sonder = {SondernachweisAus(projekt, 1), SondernachweisAus(projekt, 2)};
        const TMemTable& varianten = doc.PTabellen->VariantenTabelle;
        for (const TRowRef& row : varianten.Rows())
            if (row.Value(Q("Nr")).toInt() == doc.AktiveVariante) {
                const auto field = [&](const char* name) {
                    const int i = row.FieldIndex(QString::fromLatin1(name));
                    return i < 0 ? QVariant() : row.Value(i);
                };
                in.iSFPLueft_eff_Klasse = field("iSFPLueft_eff_Klasse").toInt();
                in.iSFPKfWEffHaus = field("iSFPKfWEffHaus").toInt();
                in.iSFPEEKLasse = field("iSFPEEKLasse").toBool();
                break;
            }
    }
    return in;
}

const std::vector<std::pair<QString, QString>>& LiveFelder()
{
    static const std::vector<std::pair<QString, QString>> f = {
        {Q("tooledtAn"), Q("A[SUB]N[/SUB] [m²]")},
        {Q("tooledtVe"), Q("V[SUB]e[/SUB] [m³]")},
        {Q("tooledtA"), Q("A [m²]")},
        {Q("tooledtQh"), Q("Q[SUB]h,b[/SUB] [kWh/a]")},
        {Q("tooledtHt"), Q("H[SUB]T[/SUB] [W/K]")},
        {Q("tooledtQtw"), Q("Q[SUB]w,b[/SUB] [kWh/a]")},
        {Q("tooledtQi"), Q("Q[SUB]I[/SUB] [kWh/a]")},
        {Q("tooledtQs"), Q("Q[SUB]S[/SUB] [kWh/a]")},
        {Q("tooledtQv"), Q("Q[SUB]V[/SUB] [kWh/a]")},
        {Q("tooledtQe"), Q("Q[SUB]f[/SUB] [kWh/a]")},
        {Q("tooledtQp"), Q("Q[SUB]P[/SUB] [kWh/a]")},
        {Q("tooledtQb"), Q("Q[SUB]b[/SUB] [kWh/a]")},
        {Q("tooledtQvent"), Q("W[SUB]v[/SUB] [kWh/a]")},
        {Q("tooledtQc"), Q("Q[SUB]c[/SUB] [kWh/a]")},
        {Q("tooledtQxl"), Q("Q[SUB]l,f[/SUB] [kWh/a]")},
        {Q("tooledtEDiff"), Q("E.-Diff [kWh/a]")},
        {Q("tooledtEEinsp"), U("E.-Einsp. [€/a]")},
        {Q("tooledtEKost"), U("E.-Kost. [€/a]")},
        {Q("tooledtInvest"), U("Investition [€]")},
        {Q("tooledtAnnu"), U("Annuität [€/a]")},
        {Q("tooledtAmorti"), Q("Amorti. [a]")},
        {Q("tooledtEmCO"), Q("CO[SUB]2,aqui[/SUB] [kg/a]")},
        {Q("tooledtQpPV"), Q("Q[SUB]P,PV[/SUB] [kWh/a]")},
        {Q("tooledtQePV"), Q("Q[SUB]PV[/SUB] [kWh/a]")},
        {Q("tooledtGWP"), Q("GWP [kg/m²a]")},
        {Q("tooledtQpne"), Q("Q[SUB]p,ne[/SUB][SIZE=9] [kWh/m²a][/SIZE]")},
        {Q("tooledtLCAMass"), Q("Masse [kg]")},
        {Q("tooledtHTWB"), Q("H[SUB]T,WB[/SUB] [W/m²K]")},
    };
    return f;
}

TLiveAnzeige UpdateLiveResultHints(const TLiveEingabe& in, const TLiveAnzeige& previous)
{
    if (in.aVar != in.AktiveVariante || !in.R) {
        TLiveAnzeige same = previous;
        same.Geaendert = false;
        same.Meldungen.clear();
        return same;
    }
    TLiveAnzeige out = previous;
    out.Geaendert = true;
    out.Meldungen.clear();
    out.PanelHinweise.clear();
    out.LiveAnsicht = false;
    TRefresh(in, out).Run();
    return out;
}

QString FormatHint(const QString& fmt, const QString& strEht, int iPrec, double fRefWert, double fWert, QChar thousands)
{
    QString line = U("Referenzgebäude ") + N(fRefWert, iPrec, thousands) + Q(" ") + strEht;
    if (fRefWert > 0.001)
        line += Q(" (") + (fWert >= fRefWert ? Q("+") : QString()) + F((fWert / fRefWert - 1) * 100, 1) + Q(" %)");
    return fmt + Q(" ") + strEht + CRLF + line;
}

int GetiSFPColorIndex(const std::vector<std::pair<double, int>>& table, double value)
{
    for (const auto& [limit, index] : table)
        if (value <= limit)
            return index;
    return 9;
}

void AssigniSFPColors(std::array<int, 12>& colours, const std::vector<int>& indexes)
{
    for (std::size_t i = 1; i <= 11; ++i)
        colours[i] = i - 1 < indexes.size() ? indexes[i - 1] : 0;
}

const std::array<std::array<double, 8>, 3>& BEGKlassenNWG()
{
    static const std::array<std::array<double, 8>, 3> k = {{
        {0.26, 1.40, 1.40, 2.40, 0.32, 1.70, 1.70, 2.80},
        {0.22, 1.20, 1.20, 2.00, 0.28, 1.50, 1.50, 2.50},
        {0.18, 1.00, 1.00, 1.60, 0.24, 1.30, 1.30, 2.00},
    }};
    return k;
}
