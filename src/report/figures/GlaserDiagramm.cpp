/*
 * Paints the vapour diffusion diagram of one section of a building component: a pressure plot on
 * the left, legend and calculation on the right. Zeichne does the painting for both entry points,
 * which differ in the image they hand it and in what they return. Positions are fixed pixels; Y
 * maps pressures, and a factor K stretches the section's total resistance to the plot's 1000 px.
 * Period 0 gives the condensation picture, any other value the evaporation picture.
 * GlaserSchichtnummern finds the places of the layer numbers on the same scale without painting.
 */
#include "report/figures/GlaserDiagramm.h"

#include "report/doc/SchnellPng.h"

#include "report/figures/FormelText.h"

#include "platform/os/FormatText.h"

#include <QPainter>
#include <QPen>

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
QString F(const char* format, const TFmtArgs& args) { return FormatText(Q(format), args); }

// 3000 Pa / 3.3333 is 900 px, the distance from kOben to kUnten. If one of these changes, the
// others and the fixed label positions must follow.
constexpr double kPaProPixel = 3.3333;
constexpr int kLinks = 10, kRechts = 1010, kOben = 100, kUnten = 1000;

double Hoehe(double p) { return p / kPaProPixel; }
// Picture y grows downwards: 1500 Pa is 450 px high and lands at y = 550.
double Y(double p) { return kUnten - Hoehe(p); }

struct TStifte {
    QPen Rahmen{Qt::black, 2};
    QPen Null{QColor(0, 255, 0), 2};
    QPen Dampf{QColor(0, 0, 255), 3};
    QPen Satt{QColor(255, 0, 0), 3};
    QPen Raster{QColor(200, 200, 200), 1};
    TStifte()
    {
        // Setting the style resets the dash offset, so the offset has to come second. It counts in
        // pen widths, here 30 * 2 = 60 px.
        Null.setStyle(Qt::DashLine);
        Null.setDashOffset(30);
    }
};

// Text with its top-left corner at (x, y), as the diagram's labels are placed.
void Text(QPainter& p, double x, double y, const QString& text)
{
    DrawAlignedText(p, int(std::lround(x)), int(std::lround(y)), text, Qt::AlignLeft | Qt::AlignTop);
}
void Mitte(QPainter& p, double x, double y, const QString& text)
{
    DrawAlignedText(p, int(std::lround(x)), int(std::lround(y)), text, Qt::AlignHCenter | Qt::AlignTop);
}
void Formel(QPainter& p, int x, int y, const QString& text) { DrawFormelText(p, x, y, text, Qt::AlignLeft | Qt::AlignTop); }

// The fraction of a diffusion flow: numerator over denominator with the line between them.
void Bruch(QPainter& p, const TStifte& st, int y, int xZaehler, const char* zaehler, const char* nenner, double wert)
{
    // The numerator's x comes from the caller, while denominator, fraction line and result stand
    // in fixed columns.
    Formel(p, xZaehler, y - 25, Q(zaehler));
    Formel(p, 1315, y + 10, Q(nenner));
    p.setPen(st.Rahmen);
    p.drawLine(1290, y + 15, 1380, y + 15);
    p.setPen(Qt::black);
    Formel(p, 1410, y, F("=  %.4g g/(m²h)", {FmtArg(wert)}));
}

// x of the layer boundaries: 10 at the inside, then behind each layer.
std::vector<double> Grenzen(const TBTDaten& BTD, std::size_t s, double K)
{
    // The result has one entry more than there are layers. With sd values 1 and 3 and K = 250 the
    // boundaries are 10, 260 and 1010.
    const int n = std::min<int>(BTD.BSTAnz[s], kBTLayers);
    std::vector<double> x(std::size_t(n) + 1, kLinks);
    double sum = 0;
    for (int j = 1; j <= n; ++j) {
        sum += BTD.sd[s][std::size_t(j - 1)];
        x[std::size_t(j)] = kLinks + K * sum;
    }
    return x;
}

} // namespace

QList<QPair<int, double>> GlaserSchichtnummern(const TBTDaten& BTD, int section)
{
    QList<QPair<int, double>> out;
    // Sections count from 1. The negated comparison also turns away a NaN sum, and K below never
    // divides by zero.
    if (section < 1 || section > kBTSections || !(BTD.SumS[std::size_t(section - 1)] > 0))
        return out;
    const std::size_t s = std::size_t(section - 1);
    const std::vector<double> x = Grenzen(BTD, s, 1000.0 / BTD.SumS[s]);
    const int n = int(x.size()) - 1;
    // An inner layer is numbered at its middle, and only if wider than 10 px: of the boundaries
    // 10, 18 and 210 the first layer is skipped and the second gets its number at 114.
    for (int j = 1; j <= n - 1; ++j)
        if (x[std::size_t(j)] - x[std::size_t(j - 1)] > 10)
            out.append({j, (x[std::size_t(j - 1)] + x[std::size_t(j)]) / 2});
    // The last layer is numbered however thin it is, and its place is reckoned from the frame's
    // right edge.
    if (n > 0)
        out.append({n, (x[std::size_t(n - 1)] - kLinks + kRechts) / 2 + kLinks});
    return out;
}

namespace {

void Zeichne(QImage& image, const TBTDaten& BTD, int section, int period, const TDiffKlima& klima)
{
    // Clearing comes before the check of the section: a reused image would otherwise keep the
    // previous diagram. A section out of range leaves a plain white picture.
    image.fill(Qt::white);
    if (section < 1 || section > kBTSections)
        return;
    const std::size_t s = std::size_t(section - 1);
    // The painter ends with this function, so the callers may convert or encode the image as soon
    // as it returns.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const TStifte st;
    const QString family = ReportFontFamily();
    QFont label(family);
    label.setPixelSize(24);
    QFont titel(family);
    titel.setPixelSize(30);
    titel.setBold(true);
    const bool tau = period == 0;

    p.setPen(Qt::black);
    p.setFont(titel);
    Text(p, 1, 20.1, tau ? Q("Tauperiode (Winter)") : Q("Verdunstungsperiode (Sommer)"));
    p.setFont(label);
    Text(p, 1, 52.1, tau ? Q("Berechnung der Tauwassermenge") : Q("Berechnung der verdunstenden Tauwassermenge"));
    p.setPen(st.Rahmen);
    p.drawRect(kLinks, kOben, kRechts - kLinks, kUnten - kOben);

    const double sumS = BTD.SumS[s];
    // This has to stand before K, which divides by sumS; titles and frame are already painted by
    // then.
    if (!(sumS > 0)) {
        // Without a diffusion resistance there is no scale for the layers.
        p.setPen(Qt::black);
        Text(p, 1125, 350, Q("Keine Diffusionsberechnung möglich (s_d = 0)."));
        return;
    }

    // 0 °C line and legend.
    p.setPen(st.Null);
    // The saturation pressure at 0 °C is about 611 Pa: 611 / 3.3333 = 183 px, and 1000 - 183 =
    // 817.
    p.drawLine(kLinks, 817, kRechts, 817);
    p.setPen(Qt::black);
    Text(p, 1030, 797.1, Q("0 °C"));
    p.setPen(st.Satt);
    p.drawLine(1125, 150, 1170, 150);
    p.setPen(st.Dampf);
    p.drawLine(1125, 190, 1170, 190);
    p.setPen(Qt::black);
    Text(p, 1180, 135.1, Q("Sattdampfdruck"));
    Text(p, 1180, 175.1, Q("Dampfdruckverlauf"));

    // Pressure axis.
    for (int i = 0; i <= 30; ++i) {
        // A step of 30 px is 100 Pa, running from 3000 Pa at i = 0 down to 0 at i = 30.
        const int y = kOben + 30 * i;
        p.setPen(st.Rahmen);
        p.drawLine(1, y, kLinks, y);
        p.drawLine(kRechts, y, 1020, y);
        p.setPen(st.Raster);
        p.drawLine(11, y, 1009, y);
    }
    p.setPen(Qt::black);
    Text(p, 1030, 85.1, Q("3000 Pa"));
    Text(p, 1030, 985.1, Q("0 Pa"));

    // sd axis.
    const double K = 1000.0 / sumS;
    // The axis is relative: 100 px are a tenth of sumS whatever its size, so the labels run from 0
    // to 1.0.
    for (int i = 0; i <= 10; ++i) {
        p.setPen(st.Rahmen);
        p.drawLine(kLinks + 100 * i, kUnten, kLinks + 100 * i, 1010);
        p.setPen(Qt::black);
        Mitte(p, kLinks + 100 * i, 1009, i == 0 ? Q("0") : F("%.1f", {FmtArg(i / 10.0)}));
    }

    // Layers.
    const int n = std::min<int>(BTD.BSTAnz[s], kBTLayers);
    const std::vector<double> x = Grenzen(BTD, s, K);
    // Only the boundaries between two layers are drawn; the outer two are left to the frame.
    for (int j = 1; j <= n - 1; ++j) {
        p.setPen(st.Rahmen);
        p.drawLine(QPointF(x[std::size_t(j)], kOben), QPointF(x[std::size_t(j)], kUnten));
    }
    p.setPen(Qt::black);
    for (const auto& [nummer, mitte] : GlaserSchichtnummern(BTD, section))
        Mitte(p, mitte, kOben, QString::number(nummer));

    // Entry 1 belongs to the inside surface, entry j + 1 to the boundary behind layer j and entry
    // n + 1 to the outside surface.
    const auto& satt = BTD.SattW[s];
    const auto wert = [](double v) { return FormatText(QStringLiteral("%1.0n"), {FmtArg(v)}); };
    if (tau) {
        // Saturation curve.
        QPolygonF kurve;
        kurve << QPointF(kLinks, Y(satt[1]));
        for (int j = 1; j <= n - 1; ++j)
            kurve << QPointF(x[std::size_t(j)], Y(satt[std::size_t(j + 1)]));
        kurve << QPointF(kRechts, Y(satt[std::size_t(n + 1)]));
        p.setPen(st.Satt);
        p.drawPolyline(kurve);
        p.setPen(Qt::black);
        Text(p, 15, 968 - Hoehe(satt[1]), wert(satt[1]));
        for (int j = 1; j <= n - 1; ++j) {
            const double v = Hoehe(satt[std::size_t(j + 1)]);
            // Where the curve falls by more than 40 px (about 133 Pa) from the boundary before,
            // the label starts 35 px above the point, otherwise 5 px below it. From 1400 to 1200
            // Pa the fall is 60 px, so the label goes above.
            const bool steil = Hoehe(satt[std::size_t(j)]) - v > 40;
            Text(p, x[std::size_t(j)] + 5, (steil ? 965 : 1005) - v, wert(satt[std::size_t(j + 1)]));
        }
        Text(p, 1030, 980 - Hoehe(satt[std::size_t(n + 1)]), wert(satt[std::size_t(n + 1)]));

        // Vapour pressure line.
        QPolygonF linie;
        linie << QPointF(kLinks, Y(BTD.DampfWi));
        // The points between the two air pressures are placed by the same K as the layers; at most
        // 21 are read.
        for (int k = 0; k < std::min(BTD.PsAnz[s], 21); ++k)
            linie << QPointF(kLinks + K * BTD.PsS[s][std::size_t(k)], Y(BTD.ps[s][std::size_t(k)]));
        linie << QPointF(kRechts, Y(BTD.DampfWa));
        p.setPen(st.Dampf);
        p.drawPolyline(linie);
        p.setPen(Qt::black);
        Text(p, 15, 965 - Hoehe(BTD.DampfWi), wert(BTD.DampfWi));
        Text(p, 1030, 1000 - Hoehe(BTD.DampfWa), wert(BTD.DampfWa));
    } else {
        // The evaporation period has a single saturation pressure, hence a level line, and the
        // same vapour pressure at both edges.
        const double yS = Y(BTD.SattS);
        p.setPen(st.Satt);
        p.drawLine(QPointF(kLinks, yS), QPointF(kRechts, yS));
        p.setPen(Qt::black);
        Text(p, 1030, 990 - Hoehe(BTD.SattS), wert(BTD.SattS));
        Text(p, 15, 960 - Hoehe(BTD.DampfS), wert(BTD.DampfS));
        Text(p, 1030, 1000 - Hoehe(BTD.DampfS), wert(BTD.DampfS));
        QPolygonF linie;
        linie << QPointF(kLinks, Y(BTD.DampfS));
        // The evaporation kind stands one line lower than the climate lines above it.
        constexpr int yArt = 450;
        // At 0 no point is added, and the vapour line runs level from edge to edge.
        if (BTD.Ni[s] > 0) {
            if (BTD.Na[s] == BTD.Ni[s]) {
                Text(p, 1125, yArt, Q("Verdunstung von einem Punkt"));
                linie << QPointF(kLinks + K * BTD.Sdi[s], yS);
            } else if (BTD.Na[s] == BTD.Ni[s] + 1) {
                Text(p, 1125, yArt, Q("Verdunstung in einem Bereich"));
                // Sdi counts from the inside and Sda from the outside. With sumS = 10, Sdi = 2 and
                // Sda = 4 the range is 2 to 6 and its middle 4, drawn at x = 10 + 100 * 4 = 410.
                const double m = BTD.Sdi[s] + (sumS - BTD.Sda[s] - BTD.Sdi[s]) / 2;
                linie << QPointF(kLinks + K * m, yS);
            } else {
                Text(p, 1125, yArt, Q("Verdunstung von zwei Punkten"));
                // With the same numbers the line touches saturation at x = 210 and x = 610 and
                // runs level between them.
                linie << QPointF(kLinks + K * BTD.Sdi[s], yS) << QPointF(kLinks + K * (sumS - BTD.Sda[s]), yS);
            }
        }
        linie << QPointF(kRechts, Y(BTD.DampfS));
        p.setPen(st.Dampf);
        p.drawPolyline(linie);
        p.setPen(Qt::black);
        Text(p, 1125, 850, Q("Zur Beurteilung der anfallenden Tauwasser-"));
        Text(p, 1125, 900, Q("masse siehe DIN 4108-3:2018-10."));
    }

    // The axis title and the formula block.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(24);
    p.setFont(arial);
    p.setPen(Qt::black);
    // A marker lowers one character only, so the index "d,T" needs three of them.
    Formel(p, 1033, 1010, Q("S@d/S@d@,@T"));
    // Symbol, equals sign and value keep fixed columns, so the rows line up whatever the symbol's
    // width.
    const auto zeile = [&p](int y, const char* symbol, const QString& value) {
        Formel(p, 1125, y, Q(symbol));
        Formel(p, 1180, y, QStringLiteral("="));
        Formel(p, 1220, y, value);
    };
    if (tau) {
        // Times 1000 this limit is 0.1 g/m²; amounts up to it are reported as no condensation.
        if (BTD.TauW[s] > 0.0001f) {
            zeile(250, "t@t", F("%d h", {FmtArg(klima.WDauer)}));
            // The Greek letter leaves the painter in the report font, so the texts that follow are
            // no longer bound to Arial.
            zeile(300, "|J@a", F("%.1n °C", {FmtArg(double(klima.WATemp))}));
            zeile(350, "|J@i", F("%.1n °C", {FmtArg(double(klima.WITemp))}));
            zeile(400, "|j@a", F("%d %%", {FmtArg(klima.WARelF)}));
            zeile(450, "|j@i", F("%d %%", {FmtArg(klima.WIRelF)}));
            zeile(550, "g@i", Q("|d@0 *"));
            // The factor 1000 brings the value to the grams named in the printed unit.
            Bruch(p, st, 550, 1300, "p@i - p@c", "s@d@,@i", 1000.0 * BTD.Ii[s]);
            zeile(650, "g@e", Q("|d@0 *"));
            Bruch(p, st, 650, 1295, "p@c - p@e", "s@d@,@e", 1000.0 * BTD.Ia[s]);
            zeile(750, "M@c", F("t@c * (g@i - g@e)  =  %1.1n g/m²", {FmtArg(1000.0 * BTD.TauW[s])}));
        } else {
            Text(p, 1125, 350, Q("Kein Tauwasserausfall"));
            Text(p, 1125, 400, Q("innerhalb des Bauteils."));
        }
        // The surface notice is independent of the result above and can appear together with
        // either text.
        if (BTD.TauOberfl[s]) {
            Text(p, 1125, 800, Q("An der Oberfläche des Bauteils tritt"));
            Text(p, 1125, 850, Q("Tauwasser auf! Dies wurde bei der"));
            Text(p, 1125, 900, Q("Berechnung bereits berücksichtigt."));
        }
    } else {
        // The outside pressure has a line of its own below the inside one.
        Formel(p, 1125, 250, F("Dauer Verdunstungsperiode t@v = %d h", {FmtArg(klima.SDauer)}));
        Formel(p, 1125, 300, F("Wasserdampfteildruck Innen: %.0f Pa", {FmtArg(double(klima.Paussen))}));
        Formel(p, 1125, 350, F("Wasserdampfteildruck Außen: %.0f Pa", {FmtArg(double(klima.Paussen))}));
        Formel(p, 1125, 400, F("Sättigungsdampfdruck: %.0f Pa", {FmtArg(double(klima.Pinnen))}));
        zeile(550, "g@i", Q("|d@0 *"));
        // Vapour leaves the wet place towards both sides here, so p@c comes first in both
        // fractions; in the condensation period the inner one is p@i - p@c.
        Bruch(p, st, 550, 1300, "p@c - p@i", "s@d@,@i", 1000.0 * BTD.Iiv[s]);
        zeile(650, "g@e", Q("|d@0 *"));
        Bruch(p, st, 650, 1295, "p@c - p@e", "s@d@,@e", 1000.0 * BTD.Iav[s]);
        zeile(750, "M@e@v", F("%1.1n g/m²", {FmtArg(1000.0 * BTD.VerW[s])}));
    }
}

} // namespace

QImage GlaserDiagrammBild(const TBTDaten& BTD, int section, int period, const TDiffKlima& klima)
{
    // Painted with 32 bits a pixel and returned as a 24-bit copy that belongs to the caller.
    QImage image(kGlaserBreite, kGlaserHoehe, QImage::Format_RGB32);
    Zeichne(image, BTD, section, period, klima);
    return image.convertToFormat(QImage::Format_RGB888);
}

QByteArray PngBytes(const QImage& picture) { return SchnellesPng(picture); }

QByteArray DrawGlaserDiagramm(const TBTDaten& btDaten, int section, int period, const TDiffKlima& diffKlima)
{
    // A report draws one diagram after the other: the picture's memory is kept between them.
    thread_local QImage image(kGlaserBreite, kGlaserHoehe, QImage::Format_RGB32);
    // The kept image is one per thread, so parallel calls don't paint over each other, and Zeichne
    // clears it first. Only the encoded bytes leave the function.
    Zeichne(image, btDaten, section, period, diffKlima);
    return PngBytes(image);
}
