#include "envelope/FensterAssistent2.h"

#include "envelope/BauteilRechnung.h"
#include "envelope/Fenster.h"
#include "envelope/FensterAssistent.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "sheet/SheetFields.h"
#include "sheet/Spread.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TField& field(TMemTable& t, const char* name) { return t.FieldByName(S(name)); }

std::optional<double> stored(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    if (!f || f->IsNull())
        return std::nullopt;
    return f->AsFloat();
}

// One sheet row; the six values X to V in m (or as counts), absent ones left empty.
QString zeile(const char* label, const char* formel, double wert, std::initializer_list<std::optional<double>> werte)
{
    TSpreadRow row;
    int k = 0;
    for (const std::optional<double>& v : werte) {
        if (v)
            row[std::size_t(scX + k)] = FormatFloat(*v, 3);
        ++k;
    }
    row[scErgebnis] = FormatFloat(wert, 3);
    row[scBezeichnung] = S(label);
    row[scFormel] = S(formel);
    return SheetLineText(row);
}

bool klemme(double& v, double lo, double hi)
{
    const double c = std::clamp(v, lo, hi);
    const bool changed = c != v;
    v = c;
    return changed;
}

bool mindestens(double& v, double lo)
{
    if (v >= lo)
        return false;
    v = lo;
    return true;
}

}  // namespace

int Fa2nOL(const TFa2Masse& m) { return m.oberlicht && m.hOL > 0.001 ? 1 : 0; }

bool Fa2Klemmen(TFa2Masse& m)
{
    bool changed = klemme(m.bf, 1, 5);
    for (double* v : {&m.bbr, &m.bfr, &m.bPf, &m.bRi})
        changed = klemme(*v, 4, 12) || changed;
    if (m.nP < 0 || m.nR < 0) {
        m.nP = std::max(m.nP, 0);
        m.nR = std::max(m.nR, 0);
        changed = true;
    }
    if (m.oberlicht)
        changed = mindestens(m.hOL, 2 * m.bfr + 10) || changed;
    const int nOL = Fa2nOL(m);
    // Without a transom light its height counts nowhere.
    const double hOL = nOL ? m.hOL : 0.0;
    // The minimums of the mullions and transoms, raised so that every glass field keeps 1 cm
    // inside its sash frames.
    const double glas = 2 * m.bfr + 1;
    const double wMin = std::max((2 * m.bfr + m.bPf + 10) * m.nP + 2 * m.bbr + 10,
                                 2 * m.bf + 2 * m.bbr + m.nP * m.bPf + (m.nP + 1) * glas);
    const double hMin = std::max((2 * m.bfr + m.bRi + 10) * (m.nR + nOL) + 2 * m.bbr + hOL,
                                 2 * m.bf + 2 * m.bbr + hOL + (m.nR + nOL) * m.bRi + (m.nR + 1) * glas);
    changed = mindestens(m.W, wMin) || changed;
    changed = mindestens(m.H, hMin) || changed;
    return changed;
}

TFa2Geometrie Fa2Geometrie(const TFa2Masse& m)
{
    const double c = 100;  // cm per m
    const int nOL = Fa2nOL(m);
    const double hOL = nOL ? m.hOL : 0.0;
    const double W = m.W / c, H = m.H / c, bf = m.bf / c, bbr = m.bbr / c, bfr = m.bfr / c, bPf = m.bPf / c,
                 bRi = m.bRi / c, hol = hOL / c;
    const double B = W - 2 * bf, Hf = H - 2 * bf;
    const double nP = m.nP, nR = m.nR;
    TFa2Geometrie g;

    g.flaeche = W * H;
    g.fMemo = zeile("Fensterfläche", "X*Y", g.flaeche, {W, H}) + QStringLiteral("\r\n");

    QStringList br;
    double sum = 0;
    const auto add = [&sum](QStringList& rows, double wert, const QString& row) {
        sum += wert;
        rows << row;
    };
    add(br, 2 * Hf, zeile("Blendrahmen vertikal", "X*Y", 2 * Hf, {2, Hf}));
    add(br, 2 * (B - 2 * bbr), zeile("Blendrahmen horizontal", "X*(Y-2*Z)", 2 * (B - 2 * bbr), {2, B, bbr}));
    if (m.nR + nOL > 0) {
        const double v = (nR + nOL) * (B - 2 * bbr);
        add(br, v, zeile("Riegel horizontal", "X*(Y-2*Z)", v, {nR + nOL, B, bbr}));
    }
    if (m.festePfosten && m.nP > 0) {
        if (nOL) {
            const double v = nP * (Hf - hol - 2 * bbr - (nR + 1) * bRi);
            add(br, v, zeile("Pfosten vertikal", "X*(Z-V-2*T-(1+Y)*U)", v, {nP, nR, Hf, bbr, bRi, hol}));
        } else {
            const double v = nP * (Hf - 2 * bbr - nR * bRi);
            add(br, v, zeile("Pfosten vertikal", "X*(Z-2*T-Y*U)", v, {nP, nR, Hf, bbr, bRi}));
        }
    }
    g.brLaenge = sum;
    g.brMemo = SheetMemoText(br);

    // The sash fields; the mullion widths count whether or not the mullions are fixed posts.
    const double hs = (Hf - 2 * bbr - hol - nOL * bRi - nR * bRi) / (nR + 1);
    const double ws = (B - 2 * bbr - nP * bPf) / (nP + 1);
    QStringList fr;
    sum = 0;
    double v = 2 * (nR + 1) * (nP + 1) * (hs - bfr + ws - bfr);
    add(fr, v, zeile("Flügelrahmen", "X*Y*2*(Z+T)", v, {nR + 1, nP + 1, hs - bfr, ws - bfr}));
    if (nOL) {
        v = 2 * (hol - bfr + B - 2 * bbr - bfr);
        add(fr, v, zeile("Flügelrahmen Oberlicht", "2*(X-T+Y-2*Z-T)", v, {hol, B, bbr, bfr}));
    }
    g.frLaenge = sum;
    g.frMemo = SheetMemoText(fr);

    QStringList lg;
    sum = 0;
    v = 2 * (nR + 1) * (nP + 1) * (hs - 2 * bfr + ws - 2 * bfr);
    add(lg, v, zeile("Glasleisten", "X*Y*2*(Z+T)", v, {nR + 1, nP + 1, hs - 2 * bfr, ws - 2 * bfr}));
    if (nOL) {
        v = 2 * (hol - 2 * bfr + B - 2 * bbr - 2 * bfr);
        add(lg, v, zeile("Glasleiste Oberlicht", "2*(X-2*T+Y-2*Z-2*T)", v, {hol, B, bbr, bfr}));
    }
    g.lg = sum;
    g.lgMemo = SheetMemoText(lg);

    g.lAF = 2 * (W + H - 2 * bf);
    g.afMemo = zeile("Länge Fensterfuge", "2*(X+Y-2*Z)", g.lAF, {W, H, bf}) + QStringLiteral("\r\n");
    return g;
}

TFa2Skizze Fa2Skizzieren(const TFa2Masse& m)
{
    TFa2Skizze s;
    const double W = std::max(m.W, 1.0), H = std::max(m.H, 1.0);
    const double k = 300 / std::max(W, H);
    const double ox = 150 - W * k / 2, oy = 150 - H * k / 2;
    const auto rect = [&](double x0, double y0, double x1, double y1) {
        if (x1 > x0 && y1 > y0)
            s.rechtecke << QRectF(ox + x0 * k, oy + y0 * k, (x1 - x0) * k, (y1 - y0) * k);
    };
    const auto hline = [&](double x0, double x1, double y) {
        s.linien << QLineF(ox + x0 * k, oy + y * k, ox + x1 * k, oy + y * k);
    };
    const auto vline = [&](double x, double y0, double y1) {
        s.linien << QLineF(ox + x * k, oy + y0 * k, ox + x * k, oy + y1 * k);
    };
    const auto sash = [&](double x0, double y0, double x1, double y1) {
        if (m.bfr > 0.001)
            rect(x0 + m.bfr, y0 + m.bfr, x1 - m.bfr, y1 - m.bfr);
    };

    rect(0, 0, W, H);
    rect(m.bf, m.bf, W - m.bf, H - m.bf);
    const double x0 = m.bf + m.bbr, x1 = W - m.bf - m.bbr, y0 = m.bf + m.bbr, y1 = H - m.bf - m.bbr;
    rect(x0, y0, x1, y1);

    // Rows are measured between centre lines, from the light's transom or the top frame member.
    double top = y0 - m.bbr / 2;
    double firstEdge = y0;
    if (Fa2nOL(m)) {
        const double centre = y0 + m.hOL + m.bRi / 2;
        hline(x0, x1, centre - m.bRi / 2);
        hline(x0, x1, centre + m.bRi / 2);
        sash(x0, y0, x1, centre - m.bRi / 2);
        top = centre;
        firstEdge = centre + m.bRi / 2;
    }
    const double bottom = y1 + m.bbr / 2;
    const int rows = m.nR + 1;
    const double step = (bottom - top) / rows;
    for (int r = 0; r < rows; ++r) {
        const double fieldTop = r == 0 ? firstEdge : top + r * step + m.bRi / 2;
        const double fieldBottom = r == rows - 1 ? y1 : top + (r + 1) * step - m.bRi / 2;
        if (r > 0) {
            hline(x0, x1, fieldTop - m.bRi);
            hline(x0, x1, fieldTop);
        }
        const int columns = m.nP + 1;
        if (m.festePfosten) {
            const double left = x0 - m.bbr / 2, right = x1 + m.bbr / 2, width = (right - left) / columns;
            for (int c = 0; c < columns; ++c) {
                const double a = c == 0 ? x0 : left + c * width + m.bPf / 2;
                const double b = c == columns - 1 ? x1 : left + (c + 1) * width - m.bPf / 2;
                if (c > 0) {
                    vline(a - m.bPf, fieldTop, fieldBottom);
                    vline(a, fieldTop, fieldBottom);
                }
                sash(a, fieldTop, b, fieldBottom);
            }
        } else {
            const double width = (x1 - x0) / columns;
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    vline(x0 + c * width, fieldTop, fieldBottom);
                sash(x0 + c * width, fieldTop, x0 + (c + 1) * width, fieldBottom);
            }
        }
    }
    return s;
}

void Fa2Lesen(const TMemTable& b, QString& name, TFa2Masse& m, TFa2Werte& w)
{
    const TField* n = b.FindField(QStringLiteral("Bauteilname"));
    name = n ? n->AsString() : QString();
    const auto value = [&b](const char* f, float& target) {
        if (const auto v = stored(b, f))
            target = float(*v);
    };
    value("G", w.g);
    value("Ug", w.Ug);
    value("Uf", w.Uf);
    value("Psig", w.Psig);
    value("Up", w.Up);
    value("Psip", w.Psip);
    value("dU", w.dU);
    value("tD65", w.tD65);
    if (const auto v = stored(b, "nRiegel"))
        m.nR = int(*v);
    if (const auto v = stored(b, "nPfosten"))
        m.nP = int(*v);
    // Widths stored in m; a build-up the assistant never wrote keeps the defaults.
    const auto cm = [&b](const char* f, double& target) {
        if (const auto v = stored(b, f))
            target = *v * 100;
    };
    cm("BFuge", m.bf);
    cm("BBR", m.bbr);
    cm("BRiegel", m.bRi);
    cm("BPfosten", m.bPf);
    cm("BFR", m.bfr);
}

int Fa2Schreiben(TProjektDokument& doc, TMemTable& b, int mode, const QString& name, const TFa2Masse& m,
                 const TFa2Werte& w)
{
    int id = 0;
    {
        TFaNoUndo noUndo(doc);
        std::vector<std::unique_ptr<TDetachedChange>> quiet;
        for (const char* f :
             {"Uw", "gtot", "Flaeche", "Rahmenanteil", "Paneelanteil", "BRLaenge", "FRLaenge", "lg", "lp", "lAF"})
            quiet.emplace_back(std::make_unique<TDetachedChange>(field(b, f)));
        const int own = mode == 1 ? field(b, "ID").AsInteger() : -1;
        const QString frei = FaFreierAufbauName(b, name, own);
        if (mode == 0) {
            b.Append();
            field(b, "ID").SetAsInteger(doc.GetNewID());
        } else {
            TProjektDokument::KbmEdit(b);
        }
        try {
            id = field(b, "ID").AsInteger();
            field(b, "Bauteilname").SetAsString(frei);
            field(b, "CalcFlaechenType").SetAsInteger(2);
            FaMaterialwerteSchreiben(b, w);
            field(b, "UwMemoUsed").SetAsBoolean(true);

            const TFa2Geometrie g = Fa2Geometrie(m);
            field(b, "Flaeche").SetAsFloat(g.flaeche);
            field(b, "FMemo").SetAsString(g.fMemo);
            field(b, "MemoUsed").SetAsBoolean(true);
            field(b, "nRiegel").SetAsInteger(m.nR);
            field(b, "nPfosten").SetAsInteger(m.nP);
            field(b, "BFuge").SetAsFloat(m.bf / 100);
            field(b, "BRLaenge").SetAsFloat(g.brLaenge);
            field(b, "BRMemo").SetAsString(g.brMemo);
            field(b, "BBR").SetAsFloat(m.bbr / 100);
            field(b, "BRiegel").SetAsFloat(m.bRi / 100);
            field(b, "BPfosten").SetAsFloat(m.bPf / 100);
            field(b, "BRMemoUsed").SetAsBoolean(true);
            field(b, "FRLaenge").SetAsFloat(g.frLaenge);
            field(b, "FRMemo").SetAsString(g.frMemo);
            field(b, "BFR").SetAsFloat(m.bfr / 100);
            field(b, "FRMemoUsed").SetAsBoolean(true);
            field(b, "lg").SetAsFloat(g.lg);
            field(b, "lgMemo").SetAsString(g.lgMemo);
            field(b, "lgMemoUsed").SetAsBoolean(true);
            field(b, "lAF").SetAsFloat(g.lAF);
            field(b, "AFMemo").SetAsString(g.afMemo);
            field(b, "AFMemoUsed").SetAsBoolean(true);

            field(b, "Paneelanteil").SetAsFloat(CalcPA(&b));
            CalcAufbauRA(b);
            field(b, "Uw").SetAsFloat(CalcUW(&b));
            if (mode == 0)
                b.Post();
        } catch (...) {
            if (mode == 0 && b.State() == dsInsert)
                b.Cancel();
            throw;
        }
    }
    doc.PushUndoSnapshot(QStringLiteral("Fensterassistent: neuer Fensteraufbau;0"));
    return id;
}
