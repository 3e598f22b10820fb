#include "report/sections/BauteilPhysik.h"

#include "report/Ausgabe.h"
#include "report/WertTabellen.h"
#include "report/figures/GlaserDiagramm.h"

#include "model/ProjektDokument.h"
#include "platform/os/WorkerPool.h"
#include "platform/db/MemTable.h"

#include <atomic>
#include <algorithm>
#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

void Cell(TfrmAusgabe& a, int col, int row, const char* format, double value)
{
    a.MoveToCell(col, row);
    a.TAddF(Q(format), {FmtArg(value)});
}
void CellText(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd(text);
}
// Thickness in cm: two decimals below 1 cm, one from 1 cm.
void Dicke(TfrmAusgabe& a, int col, int row, double metres)
{
    if (metres <= 0)
        return;
    const double cm = metres * 100;
    Cell(a, col, row, cm < 1 ? "%1.2n" : "%1.1n", cm);
}

QString Text(const TMemTable& t, const char* field)
{
    const TField* f = t.Active() ? t.FindField(Q(field)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}
double Zahl(const TMemTable& t, const char* field)
{
    const TField* f = t.Active() ? t.FindField(Q(field)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

const QString& Monat(int m) { return MonatsNamen().at(std::clamp(m, 1, 12) - 1); }

double Wasser(const TBTDaten& BTD, int s, int month, int j)
{
    const std::vector<double>& w = BTD.MonthWater[std::size_t(s)][std::size_t(month - 1)];
    return j >= 0 && j < int(w.size()) ? w[std::size_t(j)] : 0.0;
}
double Temperatur(const TBTDaten& BTD, int s, int month, int j)
{
    const std::vector<double>& w = BTD.MonthTemp[std::size_t(s)][std::size_t(month - 1)];
    return j >= 0 && j < int(w.size()) ? w[std::size_t(j)] : 0.0;
}

void Mindestwaermeschutz(TfrmAusgabe& a, double r, double min)
{
    a.TAddF(r >= min ? Q("Diese Anforderung ist mit vorh. R = %.2n m²K/W erfüllt.\r")
                     : Q("Diese Anforderung ist mit vorh. R = %.2n m²K/W nicht erfüllt.\r"),
            {FmtArg(r)});
}

void Feuchte13788(TfrmAusgabe& a, const TBTDaten& BTD, const QString& uid, bool inhomogen)
{
    a.TAddB(Q("Berechnung der Wasserdampf-Diffusion und des Tauwasseranfalls nach DIN 13788:2013-05\r"));
    a.TAddX();
    const TDiffKlima2& klima = a.Projekt.DiffKlima2;
    for (int s = 0; s <= BTD.BerAnz && s < kBTSections; ++s) {
        if (inhomogen)
            a.TAddF(Q("Bereich %d (Anteil: %1.2n%%):\r"), {FmtArg(s + 1), FmtArg(BTD.A[std::size_t(s)] * 100.0)});
        const QList<int> grenzen = Tauwassergrenzen(BTD, s);
        if (grenzen.isEmpty()) {
            a.TAdd(Q("Kein Tauwasserausfall in diesem Bereich.\r"));
            a.TAddX();
            continue;
        }
        const TSchichten& schichten = BTD.Schichten[std::size_t(s)];
        QString liste;
        for (int k = 0; k < grenzen.size(); ++k) {
            const int j = grenzen[k];
            const QString name = j < int(schichten.size()) ? schichten[std::size_t(j)].Name : QString();
            liste += Q("Grenze %1 ist an der Innenseite Schicht \"%2\"\r").arg(k + 1).arg(name);
        }
        if (!BTD.strSchichten.isEmpty()) {
            a.TAdd2(BTD.strSchichten);
            a.TAddX();
        }
        const int start = std::clamp(BTD.SMonat[std::size_t(s)], 1, 12);
        a.TAdd2(Q("Tauwasser tritt erstmals im Monat ") + Monat(start) + Q(" auf.\r"));
        a.TAddX();
        a.TAdd2(liste);
        for (int t = 0; t * 5 < grenzen.size(); ++t) {
            a.InsertFragment(Q("btb4"));
            // Every table of the section gets its own name.
            a.MoveToTable(Q("BTB4vxs"), FreierTabellenname(a, Q("BTB4_") + uid + Q("_%1%2").arg(BTD.ID).arg(s)));
            for (int i = 0; i < 12; ++i) {
                const int m = (start - 1 + i) % 12 + 1;
                const int row = 2 + i;
                a.MoveToCell(0, row);
                a.TAdd2(Monat(m));
                Cell(a, 1, row, "%.1f", klima.thetae[std::size_t(m - 1)]);
                Cell(a, 2, row, "%.2f", klima.RelFe[std::size_t(m - 1)]);
                Cell(a, 3, row, "%.1f", klima.thetai[std::size_t(m - 1)]);
                Cell(a, 4, row, "%.2f", klima.RelFi[std::size_t(m - 1)]);
                for (int q = 0; q < 5 && t * 5 + q < grenzen.size(); ++q) {
                    const int j = grenzen[t * 5 + q];
                    if (i == 0) {
                        CellText(a, q + 5, 0, Q("Grenze %1").arg(t * 5 + q + 1));
                        CellText(a, 2 * q + 5, 1, Q("|SJ|Ds\n[°C]"));
                        CellText(a, 2 * q + 6, 1, Q("g|Dc\n[g/m²]"));
                    }
                    Cell(a, 2 * q + 5, row, "%.1f", Temperatur(BTD, s, m, j));
                    Cell(a, 2 * q + 6, row, "%.1f", Wasser(BTD, s, m, j) * 1000);
                }
            }
            a.GotoTableEnd(true);
        }
        const int last = start == 1 ? 12 : start - 1;
        double rest = 0;
        for (int j = 0; j <= 80; ++j)
            rest = std::max(rest, Wasser(BTD, s, last, j));
        if (rest > 0.0001)
            a.TAdd(Q("Am Ende des betrachteten Jahresverlaufes ist das Tauwasser nicht vollständig abgetrocknet. Der "
                     "Bauteilaufbau ist daher nach DIN 13788 nicht nachweisbar.\r"));
        else
            a.TAdd(Q("Am Ende des betrachteten Jahresverlaufes ist das Tauwasser vollständig abgetrocknet. Die Beurteilung "
                     "der zulässigen Tauwassermenge in den Grenzbereichen muss nach DIN 13788 erfolgen.\r"));
        a.TAddX();
    }
}

void Glaser(TfrmAusgabe& a, const TBTDaten& BTD, bool inhomogen)
{
    const char* kopf = "Berechnung der Wasserdampf-Diffusion und des Tauwasseranfalls nach DIN 4108-3:2018-10\r";
    a.CheckSpaceOnPage(TfrmAusgabe::CMtoTWIPS(11.5));
    a.TAddB(Q(kopf));
    a.TAddX();
    const int width = TfrmAusgabe::CMtoTWIPS(17.0);
    // The diagrams of the sections (condensation period, and evaporation where condensate forms)
    // are drawn on every core first; the document takes them in their order.
    const int bereiche = std::min(BTD.BerAnz + 1, kBTSections);
    std::vector<std::pair<int, int>> auftraege;  // (section, period)
    for (int s = 0; s < bereiche; ++s) {
        auftraege.emplace_back(s, 0);
        if (BTD.TauW[std::size_t(s)] > 0.0001f)
            auftraege.emplace_back(s, 1);
    }
    std::vector<QByteArray> bilder(auftraege.size());
    std::atomic<std::size_t> next{0};
    const TDiffKlima& klima = a.Projekt.DiffKlima;
    RunOnWorkerPool(WorkerPoolHelpers(auftraege.size()), [&] {
        for (std::size_t i = next++; i < auftraege.size(); i = next++)
            bilder[i] = DrawGlaserDiagramm(BTD, auftraege[i].first + 1, auftraege[i].second, klima);
    });
    std::size_t bild = 0;
    for (int s = 0; s < bereiche; ++s) {
        if (inhomogen)
            a.TAdd2(Q("Bereich %1 ").arg(s + 1));
        a.TAddX();
        a.InsertMetafile(Q("png"), true, width, 0, &bilder[bild++]);
        a.TAddX();
        if (BTD.TauW[std::size_t(s)] > 0.0001f) {
            a.InsertMetafile(Q("png"), true, width, 0, &bilder[bild++]);
            a.TAddX();
        }
        if (s < BTD.BerAnz && (BTD.TauW[std::size_t(s)] > 0.001f || BTD.TauW[std::size_t(s + 1)] > 0.001f)) {
            a.CheckSpaceOnPage(TfrmAusgabe::CMtoTWIPS(11.5));
            a.TAddB(Q(kopf));
            a.TAddX();
        }
    }
}

} // namespace

QString FreierTabellenname(TfrmAusgabe& a, const QString& name)
{
    return a.Doc.FindTable(name) >= 0 ? a.UniqueTableName(name) : name;
}

QString ZonenName(TfrmAusgabe& a, int zoneID)
{
    TMemTable& zonen = a.Tabelle(Q("ZonenTabelle"));
    if (zonen.Active()) {
        const TRowId id = zonen.Lookup(Q("ID"), {zoneID});
        if (id != NoRow)
            return zonen.Store().RowRef(id).Value(Q("Bezeichnung")).toString();
    }
    // The outer sides are no rows of the zone list the user sees.
    static const char* const seiten[] = {"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)"};
    return zoneID >= 0 && zoneID <= 3 ? Q(seiten[zoneID]) : QStringLiteral("-");
}

QList<int> Tauwassergrenzen(const TBTDaten& BTD, int s)
{
    QList<int> out;
    for (int j = 1; j <= 80; ++j)
        for (int m = 1; m <= 12; ++m)
            if (Wasser(BTD, s, m, j) > 0) {
                out << j;
                break;
            }
    return out;
}

void WriteBauteilPhysik(TfrmAusgabe& a, const TBTDaten& BTD, int, qint64 uniqueID, bool waermekapazitaet)
{
    const TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    if (aufbau.Active() && !aufbau.IsEmpty() && int(Zahl(aufbau, "Bauteiltyp")) == 99)
        return;
    const QString uid = QString::number(uniqueID);
    const bool inhomogen = BTD.BerAnz > 0;
    const int sections = std::min<int>(BTD.BerAnz, kBTSections - 1);

    // 1. Heading.
    a.CheckSpaceOnPage(2268);
    a.TFastAddF(11, afsBold, Q("Bauteilaufbau: %s\r"), {FmtArg(BTD.Name)});
    a.TAddX();
    const QString beschreibung = Text(aufbau, "Description");
    if (!beschreibung.isEmpty()) {
        a.TAdd2(beschreibung);
        a.TAddX();
        a.TAddX();
    }
    // 2.
    a.TAddB(inhomogen ? Q("Berechnung des oberen Grenzwertes des Wärmedurchgangswiderstandes R|DT´\r\r")
                      : Q("Berechnung des Wärmedurchgangskoeffizienten U\r"));

    // 3. Layer tables.
    bool keil = false;
    for (int s = 0; s <= sections; ++s) {
        const std::size_t ss = std::size_t(s);
        const int n = std::min<int>(BTD.BSTAnz[ss], kBTLayers);
        a.InsertFragment(Q("btb1"));
        a.MoveToTable(Q("BTB1vxs"), FreierTabellenname(a, Q("BTB1_") + uid + Q("_%1%2").arg(BTD.ID).arg(s)));
        if (inhomogen) {
            a.MoveToCell(0, 0);
            a.TAddF(Q("Bereich %d\r"), {FmtArg(s + 1)});
            a.TAddF(Q("Anteil: %1.2f%% (f=%1.4f)"), {FmtArg(BTD.A[ss] * 100.0), FmtArg(double(BTD.A[ss]))});
        }
        Cell(a, 3, 3, "%.3n", BTD.Ai);
        Cell(a, 3, 5, "%.3n", BTD.Aa);
        Cell(a, 2, 6, "%1.3f", BTD.SumR[ss] + BTD.DeltaRKeil);
        if (BTD.Feuchte) {
            Cell(a, 6, 2, "%1.1n", BTD.TempW[ss][0]);
            Cell(a, 7, 2, "%1.0n", BTD.SattW[ss][0]);
            Cell(a, 6, 3, "%1.1n", BTD.TempW[ss][1]);
            Cell(a, 7, 3, "%1.0n", BTD.SattW[ss][1]);
            Cell(a, 6, 5, "%1.1n", BTD.TempW[ss][std::size_t(n + 2)]);
            Cell(a, 7, 5, "%1.0n", BTD.SattW[ss][std::size_t(n + 2)]);
            CellText(a, 3, 6, Q("|SSS|Dd ="));
            Cell(a, 4, 6, "%1.1n", BTD.SumS[ss]);
        }
        for (int i = 1; i <= n; ++i) {
            const std::size_t k = std::size_t(i - 1);
            double d = BTD.D[ss][k];
            double r = BTD.KRev[ss][k];
            const double lambda = BTD.lamda[ss][k];
            QString name = BTD.Bst[ss][k];
            if (BTD.bKeil[ss][k] && lambda > 0) {
                d = BTD.d_aqui / 1000.0;
                r = d / lambda;
                name += Q(" (keilförmig)");
                keil = true;
            }
            const int row = i + 3;
            CellText(a, 0, row, name);
            Dicke(a, 1, row, d);
            if (lambda > 0 && !BTD.useLam[ss][k])
                Cell(a, 2, row, "%1.3f", lambda);
            Cell(a, 3, row, "%1.3f", r);
            if (BTD.Feuchte) {
                if (BTD.masMue[ss][k] > 0.0001f)
                    Cell(a, 4, row, "%1.0n", BTD.masMue[ss][k]);
                Cell(a, 5, row, "%1.4g", BTD.sd[ss][k]);
                Cell(a, 6, row, "%1.1n", BTD.TempW[ss][std::size_t(i + 1)]);
                Cell(a, 7, row, "%1.0n", BTD.SattW[ss][std::size_t(i + 1)]);
            }
            if (i < n)
                a.InsertRow(i + 4);
        }
        if (!inhomogen)
            a.DeleteRow(0);
        a.GotoTableEnd(true);
        if (keil) {
            a.TAdd(Q("Die angegebene Dicke bei den keilförmigen Schichten entspricht einer äquivalenten konstanten Dicke "
                     "mit gleichem R-Wert.\r"));
            a.TAddX();
        }
        if (BTD.Feuchte) {
            a.TAdd(Q("Temperaturverlauf und Sattdampfdruck werden gem. DIN 4108-3 mit R|Ds|Di = 0,25 m²K/W und R|Ds|De = "
                     "0,04 m²K/W berechnet.\r"));
            a.TAddX();
        }
    }

    // 4. and 5. Limits of an inhomogeneous build-up.
    if (inhomogen) {
        a.TAddF(Q("R|DT´ = 1/|SS(f/R) = %1.3f m²K/W\r"), {FmtArg(double(BTD.RTmax))});
        a.TAddX();
        a.TAddX();
        a.TAddB(Q("Berechnung des unteren Grenzwertes des Wärmedurchgangswiderstandes R|DT´´\r"));
        a.InsertFragment(Q("btb2"));
        a.MoveToTable(Q("BTB2vxs"), FreierTabellenname(a, Q("BTB2_") + uid + Q("_%1").arg(BTD.ID)));
        const double summe = double(BTD.A[0]) + BTD.A[1] + BTD.A[2] + BTD.A[3];
        const int sAnz = std::min(BTD.SAnz, kBTLayers);
        for (int j = 1; j <= sAnz; ++j) {
            const std::size_t k = std::size_t(j - 1);
            const int row = j + 1;
            a.MoveToCell(0, row);
            a.TAddF(Q("%d"), {FmtArg(j)});
            Cell(a, 1, row, "%1.2n", BTD.dj[0][k] * 100.0);
            for (int h = 0; h <= sections; ++h) {
                Cell(a, 2 * h + 2, row, "%1.3f", BTD.Lamj[std::size_t(h)][k]);
                Cell(a, 2 * h + 3, row, "%.2f", summe > 0 ? BTD.A[std::size_t(h)] * 100.0 / summe : 0.0);
            }
            if (BTD.Rj[k] != 0)
                Cell(a, 10, row, "%1.3f", 1.0 / BTD.Rj[k]);
            if (j < sAnz)
                a.InsertRow(j + 2);
        }
        a.GotoTableEnd(true);
        a.TAddF(Q("R|DT´´ = R|Ds|Di + |SSR|Dj + R|Ds|De = %1.3f m²K/W\r"), {FmtArg(double(BTD.RTmin))});
        a.TAddX();
        a.TAddB(Q("Berechnung des Wärmedurchgangskoeffizienten U\r"));
        a.TAddX();
        a.TAddF(Q("R|DT = (R|DT´ + R|DT´´) / 2 = (%1.3f + %1.3f) / 2 = %1.3f m²K/W\r"),
                {FmtArg(double(BTD.RTmax)), FmtArg(double(BTD.RTmin)), FmtArg((double(BTD.RTmax) + BTD.RTmin) / 2)});
        a.TAddX();
    }

    // 6. U-value.
    if (BTD.Kkor > 0.001f) {
        a.SetTabStops({14.0}, {tkLeft});
        if (BTD.DUg > 0.001f)
            a.TAddF(Q("Korrekturwert für Luftspalte (Stufe %d für Luftspalte) |SDU|Dg:\t%.3f W/(m²K)\r"),
                    {FmtArg(int(Zahl(aufbau, "DeltaUss"))), FmtArg(double(BTD.DUg))});
        if (BTD.DUf > 0.001f)
            a.TAddF(Q("Korrekturwert für Befestigungsmittel (|Sl|Df=%.2f W/(m²K); n|Df=%d; A|Df=%.2f cm²; d|D1=%.1f cm) "
                      "|SDU|Df:\t%.3f W/(m²K)\r"),
                    {FmtArg(Zahl(aufbau, "LamdaF")), FmtArg(int(Zahl(aufbau, "Nf"))), FmtArg(Zahl(aufbau, "Af")),
                     FmtArg(Zahl(aufbau, "d1")), FmtArg(double(BTD.DUf))});
        if (BTD.DUr > 0.001f)
            a.TAddF(Q("Korrekturwert für Umkehrdach |SDU|Dr:\t%.3f W/(m²K)\r"), {FmtArg(double(BTD.DUr))});
        a.TAddF(Q("gesamter Korrekturwert |SDU:\t%.3f W/(m²K)\r"), {FmtArg(double(BTD.Kkor))});
        a.TAddX();
        a.TFastAddF(9, afsBold, Q("U = 1/R|DT + |SDU = %.3f + %.3f = %1.2f W/(m²K)\r"),
                    {FmtArg(double(BTD.UWert) - BTD.Kkor), FmtArg(double(BTD.Kkor)), FmtArg(double(BTD.UWert))});
    } else {
        a.TFastAddF(9, afsBold, Q("U = 1/R|DT = %1.2f W/(m²K)\r"), {FmtArg(double(BTD.UWert))});
    }
    a.TAddX();

    // 7. and 8. Mass and minimum thermal protection.
    a.TAddF(Q("Die mittlere flächenbezogene Masse des Bauteils beträgt m' = %.1n kg/m².\r"), {FmtArg(double(BTD.MMasse))});
    if (BTD.hasPausch)
        a.TAdd(Q("(Die Masse der pauschal eingegebenen Schicht ist nicht bekannt und muss gesondert berücksichtigt werden.)\r"));
    if (BTD.DruckRmin) {
        a.TAddF(Q("\rDer Mindestwärmeschutz nach DIN 4108-2:2026-05 beträgt min R = %.2n m²K/W.\r"), {FmtArg(double(BTD.RDIN))});
        if (!inhomogen && BTD.MMasse < 100)
            a.TAdd(Q("(DIN 4108-2 Abs. 5.1.2: flächenbezogene Masse des homogenen Bauteils < 100 kg/m²)\r"));
        else if (inhomogen)
            a.TAdd(Q("(DIN 4108-2 Abs. 5.1.3: inhomogene Bauteile)\r"));
        Mindestwaermeschutz(a, BTD.RWert, BTD.RDIN);
        if (inhomogen) {
            a.TAdd(Q("\rDer Mindestwärmeschutz des Gefachbereiches beträgt min R = 1.75 m²K/W. (DIN 4108-2 Abs. 5.1.3)\r"));
            int groesster = -1;
            for (int s = 0; s <= sections; ++s)
                if (BTD.A[std::size_t(s)] > 0 && (groesster < 0 || BTD.A[std::size_t(s)] > BTD.A[std::size_t(groesster)]))
                    groesster = s;
            const double r = groesster < 0 ? 0.0 : double(BTD.SumR[std::size_t(groesster)]) - BTD.Ai - BTD.Aa;
            Mindestwaermeschutz(a, r, 1.75);
        }
        a.TAddX();
    }

    // 9. Effective heat capacity.
    if (waermekapazitaet) {
        a.TAddB(Q("Wirksame flächenbezogene Wärmekapazität des Bauteilaufbaus (10-cm-Regel)\r"));
        a.TAddX();
        a.TAddF(Q("C|Dw|Di|Dr|Dk|D,|Di = %.2n Wh/(m²K)\r"), {FmtArg(double(BTD.Ceffi))});
        a.TAddF(Q("C|Dw|Di|Dr|Dk|D,|De = %.2n Wh/(m²K)\r"), {FmtArg(double(BTD.Ceffa))});
        a.TAddX();
    }

    // 10. Temperature amplitude ratio.
    if (BTD.DruckTAV) {
        a.TAddB(Q("Berechnung des Temperaturamplitudenverhältnisses und der Phasenverschiebung\r"));
        for (int s = 0; s <= sections; ++s) {
            const std::size_t ss = std::size_t(s);
            const int n = std::min<int>(BTD.BSTAnz[ss], kBTLayers);
            a.InsertFragment(Q("btb3"));
            a.MoveToTable(Q("BTB3vxs"), FreierTabellenname(a, Q("BTB3_") + uid + Q("_%1%2").arg(BTD.ID).arg(s)));
            for (int g = 1; g <= n; ++g) {
                const std::size_t k = std::size_t(g - 1);
                const int row = g + 2;
                a.MoveToCell(0, row);
                a.TAddF(Q("%d"), {FmtArg(g)});
                Dicke(a, 1, row, BTD.D[ss][k]);
                if (BTD.lamda[ss][k] > 0)
                    Cell(a, 2, row, "%1.3f", BTD.lamda[ss][k]);
                Cell(a, 3, row, "%1.0f", BTD.rho[ss][k] == 0 ? 1.0 : double(BTD.rho[ss][k]));
                Cell(a, 4, row, "%1.0f", (BTD.c[ss][k] == 0 ? 1.0 : double(BTD.c[ss][k])) * 1000);
                Cell(a, 5, row, "%1.1f", BTD.TAV_b[ss][k]);
                Cell(a, 6, row, "%1.3f", BTD.TAV_f0[ss][k]);
                a.InsertRow(g + 3);
            }
            a.DeleteRow(n + 3);
            a.DeleteRow(n + 3);
            if (inhomogen) {
                a.MoveToCell(0, 0);
                a.TAddF(Q("Bereich %d (Anteil: %1.2n%%)"), {FmtArg(s + 1), FmtArg(BTD.A[ss] * 100.0)});
            } else {
                a.DeleteRow(0);
            }
            a.GotoTableEnd(true);
            if (BTD.TAD[ss] > 0) {
                a.TAdd(Q("Temperaturamplitudendämpfung |SQ = ") + FormatText(Q("%.1n"), {FmtArg(double(BTD.TAD[ss]))}) + Q("\r"));
                a.TAdd(Q("Temperaturamplitudenverhältnis |Sn = 1 / |SQ = ") +
                       FormatText(Q("%.3f"), {FmtArg(1.0 / BTD.TAD[ss])}) + Q("\r"));
            }
            a.TAdd(Q("Phasenverschiebung |Sh = ") + FormatText(Q("%.1n h"), {FmtArg(double(BTD.Phase[ss]))}) + Q("\r"));
            a.TAddX();
        }
    }

    // 11. Monthly method; 12. Glaser diagrams.
    if (BTD.Feuchte2)
        Feuchte13788(a, BTD, uid, inhomogen);
    if (BTD.Feuchte && BTD.BSTAnz[0] > 0)
        Glaser(a, BTD, inhomogen);
    a.TAddX();
    a.TAddX();
}
