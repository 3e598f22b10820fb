/*
 * Fills a stored chart template with project values and has the installed renderer draw it as PNG
 * or SVG. `DrawGrafik` calls `FillGrafik`, which reads the template row, applies the settings,
 * drops the sample points and refills the series through `GetGrafikValue`, `GetGrafikCount` and
 * `GetGrafikLabel`. `Vartyp` selects whose values are shown (one variant, a pair, the active
 * ones), `Wertetyp` what a point stands for (yearly value, month, list entry, year of use).
 * Colours are saved before the points are cleared, because new points take them by position. The
 * renderer is one program-wide object and has to be set before the first drawing.
 */
#include "charts/DrawGrafik.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "charts/Grafikwerte.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

std::shared_ptr<IGrafikRenderer>& renderer()
{
    // A function-local static is constructed on first use, so a renderer can be installed from any
    // start-up code without depending on the initialisation order of source files.
    static std::shared_ptr<IGrafikRenderer> r;
    return r;
}

// The report heading of a variant; empty for a number the variant list does not know.
QString heading(const TProjektDokument& doc, int v)
{
    // An unknown variant number must not stop the chart: the exception becomes an empty heading,
    // and the subtitle then shows empty quotes.
    try {
        return VUeberschrift(doc, v);
    } catch (const EBaseException&) {
        return {};
    }
}

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

const QStringList& monate()
{
    static const QStringList m = {S("Jan"), S("Feb"), S("Mär"), S("Apr"), S("Mai"), S("Jun"),
                                  S("Jul"), S("Aug"), S("Sep"), S("Okt"), S("Nov"), S("Dez")};
    return m;
}

// QColor of a settings colour (TColor 0xBBGGRR).
QColor tcolor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The template's point colours by series, kept before its series are emptied. A point takes
// the colour of the template point at its position; positions repeat after the 21st.
class TFarbtabelle {
public:
    // Every row gets exactly 21 colours, which is what makes the `k % 21` in `At` a valid index
    // for any position.
    explicit TFarbtabelle(const std::vector<TChartReihe>& reihen)
    {
        for (const TChartReihe& r : reihen) {
            std::vector<QColor> row;
            for (std::size_t j = 0; j < 21; ++j)
                row.push_back(r.PunktFarbe(j));
            m_rows.push_back(std::move(row));
        }
    }
    // A row outside the table gives an invalid colour, which a chart point reads as "use the
    // series' colour". Position 21 wraps to 0, position 25 to 4.
    QColor At(std::size_t row, std::size_t k) const
    {
        return row < m_rows.size() ? m_rows[row][k % 21] : QColor();
    }
    void CopyRow(std::size_t to, std::size_t from)
    {
        if (from >= m_rows.size())
            return;
        // Growing fills the rows between the old end and `to` with the same copy, so `to` is a
        // valid index afterwards.
        if (to >= m_rows.size())
            m_rows.resize(to + 1, m_rows[from]);
        else
            m_rows[to] = m_rows[from];
    }

private:
    std::vector<std::vector<QColor>> m_rows;
};

void ordne(TChartReihe& r, TReihenfolge folge)
{
    r.Reihenfolge = folge;
    if (folge == rfKeine)
        return;
    // Equal values keep the order in which they were filled. The comparison needs finite numbers;
    // the values come from `GetGrafikValue`, which turns NaN and infinity into 0. Points carry
    // label and colour along, so a colour belongs to the position before sorting.
    std::stable_sort(r.Punkte.begin(), r.Punkte.end(), [folge](const TChartPunkt& a, const TChartPunkt& b) {
        return folge == rfAufsteigend ? a.Wert < b.Wert : a.Wert > b.Wert;
    });
}

}  // namespace

// The pointer does not own the renderer. It stays valid until `SetGrafikRenderer` replaces the
// object, unless another owner holds it.
IGrafikRenderer* GrafikRenderer() { return renderer().get(); }
void SetGrafikRenderer(std::shared_ptr<IGrafikRenderer> r) { renderer() = std::move(r); }

// Cuts off the fraction instead of rounding: 0.44 × 700 gives 308, and 0.44 × 4016 = 1767.04 gives
// 1767.
int GrafikHoehe(double hoehe, int breite) { return int(std::trunc(hoehe * breite)); }

TGrafikVorlage TGrafikVorlage::FromRow(const TMemTable& g)
{
    TGrafikVorlage v;
    const auto f = [&g](const QString& name) -> const TField& { return g.FieldByName(name); };
    v.Bezeichnung = f(QStringLiteral("Bezeichnung")).AsString();
    v.SValid = f(QStringLiteral("SValid")).AsBoolean();
    v.VValid = f(QStringLiteral("VValid")).AsBoolean();
    const TField& data = f(QStringLiteral("ChartData"));
    // The template text may sit in a blob or in a text field; blob bytes are read as UTF-8.
    v.ChartData = data.DataType() == ftBlob ? QString::fromUtf8(data.AsBytes()) : data.AsString();
    v.Hoehe = f(QStringLiteral("Hoehe")).AsFloat();
    v.Vartyp = int(f(QStringLiteral("Vartyp")).AsInteger());
    v.Wertetyp = int(f(QStringLiteral("Wertetyp")).AsInteger());
    v.OneSerie = f(QStringLiteral("OneSerie")).AsBoolean();
    // The fields are numbered from 1, the arrays from 0: `Wert1` and `Neg1` land in slot 0,
    // `Wert9` and `Neg9` in slot 8.
    for (int n = 0; n < 9; ++n) {
        v.Wert[std::size_t(n)] = int(f(QStringLiteral("Wert%1").arg(n + 1)).AsInteger());
        v.Neg[std::size_t(n)] = f(QStringLiteral("Neg%1").arg(n + 1)).AsBoolean();
    }
    return v;
}

std::optional<TGrafikFuellung> FillGrafik(const TGrafikQuelle& q, const TMemTable& grafiken, const TMemTable& werte,
                                          int aVar, int aVar2, const QString& name)
{
    TProjektDokument& doc = q.Doc;
    // 1. Headings.
    QString h1 = heading(doc, aVar);
    if (Settings().Bool(eixNoStammdaten) && doc.VariantenListe.size() == 1)
        h1.clear();
    const QString h2 = heading(doc, aVar2);

    // 2. The template.
    const TRowId row = grafiken.HasStore() ? grafiken.Lookup(QStringLiteral("Bezeichnung"), {name}) : NoRow;
    if (row == NoRow) {
        MOut(S("Grafik ") + quoted(name) + S(" wurde in der Datenbank nicht gefunden."), moWarning);
        return std::nullopt;
    }
    // The row is read through a table object of this function, so `GotoBookmark` is called on that
    // object and not on the caller's `grafiken`. Attaching takes a non-const table, hence the
    // cast.
    TMemTable view(QStringLiteral("GrafikVorlage"));
    view.AttachTo(const_cast<TMemTable&>(grafiken));
    view.Open();
    view.GotoBookmark(row);
    const TGrafikVorlage v = TGrafikVorlage::FromRow(view);
    // Variant 0 is the master data and needs `SValid`; numbers from 1 are variants and need
    // `VValid`.
    if (aVar == 0 && !v.SValid) {
        MOut(S("Grafik ") + quoted(name) + S(" ist nur in den Varianten möglich."), moWarning);
        return std::nullopt;
    }
    if (aVar >= 1 && !v.VValid) {
        MOut(S("Grafik ") + quoted(name) + S(" ist nur in den Stammdaten möglich."), moWarning);
        return std::nullopt;
    }

    // 3. to 6. The look.
    TGrafikFuellung out;
    TChartTemplate& c = out.Chart;
    // Parsing replaces the whole chart, so the settings below have to be applied after it. A
    // damaged text raises here and leaves `FillGrafik` as an exception, not as an empty result.
    c = TChartTemplate::FromText(v.ChartData);
    out.Hoehe = v.Hoehe;
    // The setting can switch the border on but not off: a border drawn by the template stays.
    if (Settings().Bool(eixOutputGraphicWithBorder))
        c.Rahmen = true;
    c.Hintergrund = tcolor(Settings().Colors().value(10, 0xFFFFFF));
    // This check has to come before `front()` below, which needs at least one series.
    if (c.Reihen.empty()) {
        MOut(S("Grafik ") + quoted(name) + S(" enthält keine Datenreihe."), moWarning);
        return std::nullopt;
    }

    // 7. Order, colours, empty series.
    const TReihenfolge folge = c.Reihen.front().Reihenfolge;
    // The first series' sort order applies to all sorted series. The colour table must be built
    // before the loop below removes the points it reads.
    TFarbtabelle farben(c.Reihen);
    for (TChartReihe& r : c.Reihen)
        r.Punkte.clear();

    // The value list: title and legend by code.
    QHash<int, TGrafikWertZeile> liste;
    // A code that occurs twice in the value list keeps the entry read last.
    if (werte.HasStore())
        for (const TRowRef& r : werte.Store().AllRows())
            liste.insert(int(r.Value(QStringLiteral("Wert")).toInt()),
                         {r.Value(QStringLiteral("Titel")).toString(), r.Value(QStringLiteral("Legende")).toString()});
    // The legend text wins unless it is blank. Callers check `used` first, because `[]` on this
    // hash would add an empty entry for an unknown code.
    const auto titel = [&liste](int code) {
        const TGrafikWertZeile& z = liste[code];
        return z.Legende.trimmed().isEmpty() ? z.Titel : z.Legende;
    };
    // Slots with code 0 or less, or with a code missing from the value list, are skipped.
    const auto used = [&](int n) { return v.Wert[std::size_t(n)] > 0 && liste.contains(v.Wert[std::size_t(n)]); };
    const auto sign = [&](int n) { return v.Neg[std::size_t(n)] ? -1.0 : 1.0; };
    // A template may have fewer series than the nine value slots; values without a series are left
    // out.
    const auto has = [&c](int s) { return s >= 0 && std::size_t(s) < c.Reihen.size(); };
    // The colour row is passed apart from the series, and the colour is fixed here, before any
    // sorting.
    const auto add = [&](int s, const QString& label, double value, std::size_t colourRow, std::size_t entry) {
        c.Reihen[std::size_t(s)].Punkte.push_back({label, value, farben.At(colourRow, entry)});
    };
    const auto value = [&q](int code, int x, int i, int y) { return double(GetGrafikValue(q, code, x, i, y)); };

    // 8. Filling.
    if (v.Vartyp == 1) {
        // The master data gets no subtitle.
        if (aVar > 0)
            c.Untertitel << S("Variante ") + quoted(h1);
        for (int n = 0; n < 9; ++n) {
            if (!used(n))
                continue;
            const int code = v.Wert[std::size_t(n)];
            const double x = sign(n);
            switch (v.Wertetyp) {
            case 1:
                // With `OneSerie` the slots become points of series 0: slots 0 and 2 in use give
                // two points with colours 0 and 2. Otherwise slot n puts a single point into
                // series n.
                if (v.OneSerie) {
                    if (has(0))
                        add(0, liste[code].Titel, value(code, aVar, 0, aVar) * x, 0, std::size_t(n));
                } else if (has(n)) {
                    add(n, liste[code].Titel, value(code, aVar, 0, aVar) * x, std::size_t(n), 0);
                }
                break;
            case 2:
                if (has(n)) {
                    c.Reihen[std::size_t(n)].Titel = titel(code);
                    for (int i = 1; i <= 12; ++i)
                        add(n, monate()[i - 1], value(code, aVar, i, aVar) * x, std::size_t(n), std::size_t(i - 1));
                }
                break;
            case 3:
                if (has(n)) {
                    c.Reihen[std::size_t(n)].Titel = titel(code);
                    const int count = GetGrafikCount(q, code, aVar, aVar);
                    for (int k = 1; k <= count; ++k)
                        add(n, GetGrafikLabel(q, code, aVar, k, aVar), value(code, aVar, k, aVar) * x, std::size_t(n),
                            std::size_t(k - 1));
                    ordne(c.Reihen[std::size_t(n)], folge);
                }
                break;
            case 4:
                if (has(n)) {
                    c.Reihen[std::size_t(n)].Titel = titel(code);
                    // The range check protects the index into `OekoDaten`; an invalid variant
                    // gives no years. The year k is passed on as the index, as codes 1060 to 1062
                    // expect it.
                    const int years = aVar >= 0 && aVar < VariantCount ? doc.OekoDaten[std::size_t(aVar)].Nutzung1 : 0;
                    for (int k = 1; k <= years; ++k)
                        add(n, QString::number(k), value(code, aVar, k, aVar) * x, std::size_t(n), std::size_t(k - 1));
                }
                break;
            }
        }
    } else if (v.Vartyp == 2) {
        c.Untertitel << (aVar2 != 0 ? S("Vergleich der Varianten ") + quoted(h1) + S(" und ") + quoted(h2)
                                    : S("Vergleich der Variante ") + quoted(h1) + S(" mit den Stammdaten"));
        if (v.Wertetyp == 1) {
            for (int n = 0; n < 9; ++n) {
                if (!used(n) || !has(n))
                    continue;
                const int code = v.Wert[std::size_t(n)];
                c.Reihen[std::size_t(n)].Titel = titel(code);
                // The comparison variant comes first with colour 0, the requested one second with
                // colour 1. This chart is not sorted, so that order holds.
                add(n, h2, value(code, aVar2, 0, aVar2) * sign(n), std::size_t(n), 0);
                add(n, h1, value(code, aVar, 0, aVar) * sign(n), std::size_t(n), 1);
            }
        } else if ((v.Wertetyp == 2 || v.Wertetyp == 3) && used(0)) {
            const int code = v.Wert[0];
            const double x = sign(0);
            // Series 0 shows the comparison variant, series 1 the requested one.
            const int vars[2] = {aVar2, aVar};
            const QString heads[2] = {h2, h1};
            for (int s = 0; s < 2; ++s) {
                if (!has(s))
                    continue;
                const int var = vars[s];
                c.Reihen[std::size_t(s)].Titel = heads[s];
                if (v.Wertetyp == 2) {
                    for (int i = 1; i <= 12; ++i)
                        add(s, monate()[i - 1], value(code, var, i, var) * x, std::size_t(s), std::size_t(i - 1));
                } else {
                    // `aVar` is the comparison argument for both series. Codes 3006 and 3007
                    // choose their elements by that argument alone, so both series list the same
                    // ones.
                    const int count = GetGrafikCount(q, code, var, aVar);
                    for (int k = 1; k <= count; ++k)
                        add(s, GetGrafikLabel(q, code, var, k, aVar), value(code, var, k, aVar) * x, std::size_t(s),
                            std::size_t(k - 1));
                    ordne(c.Reihen[std::size_t(s)], folge);
                }
            }
        }
    } else if (v.Vartyp == 3 || v.Vartyp == 4) {
        c.Untertitel << S("Vergleich aller Varianten");
        QList<int> aktive;
        // `Vartyp` 3 starts with the first entry of the variant list, 4 leaves it out. What is
        // collected are variant numbers, not list positions, because values and headings are
        // looked up by number.
        for (qsizetype i = v.Vartyp == 3 ? 0 : 1; i < doc.VariantenListe.size(); ++i)
            if (VIsActive(doc, doc.VariantenListe[i]))
                aktive << VNrOf(doc, doc.VariantenListe[i]);
        if (v.Wertetyp == 1) {
            for (int n = 0; n < 9; ++n) {
                if (!used(n) || !has(n))
                    continue;
                const int code = v.Wert[std::size_t(n)];
                c.Reihen[std::size_t(n)].Titel = titel(code);
                for (qsizetype k = 0; k < aktive.size(); ++k)
                    add(n, VUeberschrift(doc, aktive[k]), value(code, aktive[k], 0, aktive[k]) * sign(n), std::size_t(n),
                        std::size_t(k));
                ordne(c.Reihen[std::size_t(n)], folge);
            }
        } else if ((v.Wertetyp == 2 || v.Wertetyp == 3) && used(0) && has(0)) {
            const int code = v.Wert[0];
            const double x = sign(0);
            // One series per variant: the template's first six styles, repeated.
            const std::size_t m = std::size_t(aktive.size());
            // Surplus series go, but one stays even without an active variant, so the chart keeps
            // a series.
            if (c.Reihen.size() > m)
                c.Reihen.resize(std::max<std::size_t>(m, 1));
            // The styles are copied because several variants may reuse one style while the result
            // is built separately.
            const std::vector<TChartReihe> stile = c.Reihen;
            std::vector<TChartReihe> reihen;
            for (std::size_t j = 0; j < m; ++j) {
                std::size_t stil = j;
                if (j >= stile.size()) {
                    // With six styles and eight variants, j = 6 takes style 0 and j = 7 style 1.
                    // The colour row is copied too, since the points below look up row j.
                    stil = j % 6;
                    if (stil >= stile.size())
                        continue;  // the style to repeat is not in the template
                    farben.CopyRow(j, stil);
                }
                TChartReihe r = stile[stil];
                r.Punkte.clear();
                const int p = aktive[qsizetype(j)];
                r.Titel = VUeberschrift(doc, p);
                if (v.Wertetyp == 2) {
                    for (int i = 1; i <= 12; ++i)
                        r.Punkte.push_back({monate()[i - 1], value(code, p, i, p) * x, farben.At(j, std::size_t(i - 1))});
                } else {
                    const int count = GetGrafikCount(q, code, p, aVar2);
                    for (int k = 1; k <= count; ++k)
                        r.Punkte.push_back({GetGrafikLabel(q, code, p, k, aVar2), value(code, p, k, aVar2) * x,
                                            farben.At(j, std::size_t(k - 1))});
                    ordne(r, folge);
                }
                reihen.push_back(std::move(r));
            }
            if (m == 0)
                reihen = c.Reihen;  // no variant: the template's first series stays, empty
            c.Reihen = std::move(reihen);
        }
    }
    return out;
}

bool DrawGrafik(const TGrafikQuelle& q, const TMemTable& grafiken, const TMemTable& werte, int aVar, int aVar2,
                const QString& name, bool asPNG, QByteArray& stream)
{
    // Filling comes before the renderer check, so an unusable template gives false even when no
    // renderer is installed.
    const std::optional<TGrafikFuellung> f = FillGrafik(q, grafiken, werte, aVar, aVar2, name);
    if (!f)
        return false;
    IGrafikRenderer* r = GrafikRenderer();
    if (!r)
        throw EOutputException(S("Grafiken können in diesem Programmteil nicht gezeichnet werden."));
    // Both heights derive from the same ratio, so chart and PNG keep their proportions up to the
    // truncated fraction. `stream` is assigned after rendering has returned.
    const QSize chartSize(GrafikBreite, GrafikHoehe(f->Hoehe, GrafikBreite));
    stream = asPNG ? r->RenderPng(f->Chart, chartSize, QSize(GrafikPngBreite, GrafikHoehe(f->Hoehe, GrafikPngBreite)))
                   : r->RenderSvg(f->Chart, chartSize);
    return true;
}
