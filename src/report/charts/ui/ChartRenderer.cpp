/*
 * Turns a chart template into a Qt Charts object and paints that object into picture bytes.
 * BuildChart does the whole translation: it collects the categories, sets up the axes, adds line
 * and area series one by one and gathers the bar series as sets in one shared bar object, tracking
 * the lowest and highest value for the automatic axis range. RenderPng and RenderSvg both go
 * through paint, which builds a fresh chart in a temporary scene on each call, so no chart is kept
 * between pictures. A pie leaves BuildChart early and has no axes.
 */
#include "report/charts/ui/ChartRenderer.h"

#include "report/doc/SchnellPng.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QValueAxis>


#include <algorithm>
#include <vector>
#include <cmath>

namespace {

// Qt rejects a pixel size of zero or less, hence the lower bound of 1.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

// The categories: every label in the order the series first show them.
QStringList categories(const TChartTemplate& t)
{
    // A label counts once however many series use it: Jan, Feb in the first series and Feb, Mär in
    // the second give Jan, Feb, Mär. The position in this list is the x position of the values in
    // BuildChart.
    QStringList out;
    for (const TChartReihe& r : t.Reihen)
        for (const TChartPunkt& p : r.Punkte)
            if (!out.contains(p.Label))
                out << p.Label;
    return out;
}

// The first point with the label wins; a series without the label counts as 0 there, so every
// series has a value for each category.
double valueAt(const TChartReihe& r, const QString& label)
{
    for (const TChartPunkt& p : r.Punkte)
        if (p.Label == label)
            return p.Wert;
    return 0;
}

// Min and Max are optional. A bound that is not set here is worked out at the end of BuildChart
// from the values drawn.
void applyAxis(QValueAxis* axis, const TChartAchse& a, const TChartTemplate& t)
{
    axis->setTitleText(a.Titel);
    axis->setTitleFont(font(t.SchriftAchsen + 1));
    axis->setLabelsFont(font(t.SchriftAchsen));
    axis->setGridLineVisible(a.Gitter);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    if (a.Min)
        axis->setMin(*a.Min);
    if (a.Max)
        axis->setMax(*a.Max);
}

}  // namespace

QChart* TChartRenderer::BuildChart(const TChartTemplate& t)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(t.Hintergrund);
    chart->setBackgroundPen(t.Rahmen ? QPen(t.RahmenFarbe, 1) : QPen(Qt::NoPen));
    QStringList title;
    // The title is put together as HTML to get line breaks and small subtitles, so the template's
    // own texts are escaped; otherwise an & or < in them would be read as markup.
    if (!t.Titel.isEmpty())
        title << t.Titel.toHtmlEscaped();
    for (const QString& s : t.Untertitel)
        title << QStringLiteral("<small>") + s.toHtmlEscaped() + QStringLiteral("</small>");
    chart->setTitle(title.join(QStringLiteral("<br>")));
    chart->setTitleFont(font(t.SchriftTitel, true));
    QLegend* legend = chart->legend();
    legend->setFont(font(t.SchriftLegende));
    legend->setVisible(t.Legende != loKeine);
    // Every other value ends at the bottom, also loKeine, where the legend is hidden anyway.
    legend->setAlignment(t.Legende == loOben ? Qt::AlignTop : t.Legende == loLinks ? Qt::AlignLeft
                         : t.Legende == loRechts ? Qt::AlignRight : Qt::AlignBottom);

    const QStringList cats = categories(t);
    // One horizontal bar series is enough to turn the whole chart: the categories then stand on
    // the left and the values at the bottom. The template's Links still describes the value axis
    // and Unten the category axis.
    const bool horizontal = std::any_of(t.Reihen.begin(), t.Reihen.end(), [](const TChartReihe& r) { return r.Typ == rtQuerbalken; });
    const bool pie = !t.Reihen.empty() && t.Reihen.front().Typ == rtTorte;
    if (pie) {
        // A pie shows the first series; each point is a slice in its own colour.
        auto* s = new QPieSeries;
        const TChartReihe& r = t.Reihen.front();
        for (std::size_t k = 0; k < r.Punkte.size(); ++k) {
            // A slice cannot have a negative size, so -30 is drawn as large as 30.
            QPieSlice* slice = s->append(r.Punkte[k].Label, std::fabs(r.Punkte[k].Wert));
            slice->setColor(r.PunktFarbe(k));
            slice->setLabelVisible(t.Marken && r.Marken);
            slice->setLabelFont(font(t.SchriftMarken));
        }
        chart->addSeries(s);
        return chart;
    }

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(cats);
    categoryAxis->setLabelsFont(font(t.SchriftAchsen));
    categoryAxis->setTitleText(t.Unten.Titel);
    categoryAxis->setTitleFont(font(t.SchriftAchsen + 1));
    categoryAxis->setGridLineVisible(t.Unten.Gitter);
    auto* valueAxis = new QValueAxis;
    applyAxis(valueAxis, t.Links, t);
    chart->addAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(valueAxis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);

    // Both start at 0, so the zero line belongs to the range even if all values are positive or
    // all negative.
    double lo = 0, hi = 0;
    const auto span = [&lo, &hi](double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    // One bar series alone shows each point in its own colour: one set per point, the other
    // categories empty, stacked so that the bars keep their full width.
    int barCount = 0;
    for (const TChartReihe& r : t.Reihen)
        barCount += r.Typ == rtBalken || r.Typ == rtStapel || r.Typ == rtQuerbalken ? 1 : 0;
    QAbstractBarSeries* barSeries = nullptr;
    const auto barsOf = [&](TReihenTyp typ) -> QAbstractBarSeries* {
        // All bar series share this one object, as sets of separate objects would not be placed
        // side by side or stacked on each other. The first call decides its class; later calls
        // return it whatever type they pass.
        if (barSeries)
            return barSeries;
        // A single bar series stacks its one-point sets so that each bar keeps the full width.
        const bool stack = typ == rtStapel || barCount == 1;
        if (typ == rtQuerbalken)
            barSeries = stack ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                              : static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries);
        else
            barSeries = stack ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                              : static_cast<QAbstractBarSeries*>(new QBarSeries);
        barSeries->setLabelsVisible(t.Marken);
        barSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        return barSeries;
    };
    // Running sums per category for stacked bars, positive and negative apart, because they grow
    // away from zero in opposite directions. 5, -3 and 4 in one category reach up to 9 and down to
    // -3.
    std::vector<double> stackTop(std::size_t(cats.size()), 0.0), stackBottom(std::size_t(cats.size()), 0.0);
    for (const TChartReihe& r : t.Reihen) {
        if (r.Typ == rtLinie || r.Typ == rtFlaeche) {
            auto* upper = new QLineSeries;
            for (qsizetype i = 0; i < cats.size(); ++i) {
                const double v = valueAt(r, cats[i]);
                // A bar category axis has category i centred at x = i, so the index puts the point
                // in the middle of its category, in line with the bars.
                upper->append(double(i), v);
                span(v);
            }
            upper->setPointLabelsVisible(t.Marken && r.Marken);
            upper->setPointLabelsFont(font(t.SchriftMarken));
            upper->setPointLabelsFormat(QStringLiteral("@yPoint"));
            QAbstractSeries* s = upper;
            if (r.Typ == rtFlaeche) {
                // The area takes the line as its upper edge. From here on s is the area, and only
                // s gets the name, the axes and a place in the chart.
                auto* area = new QAreaSeries(upper);
                area->setColor(r.Farbe);
                area->setBorderColor(r.Farbe.darker(120));
                s = area;
            } else {
                upper->setColor(r.Farbe);
                QPen pen = upper->pen();
                pen.setWidthF(2);
                pen.setColor(r.Farbe);
                upper->setPen(pen);
            }
            s->setName(r.Titel);
            // The series has to be in the chart before attachAxis, which works only between a
            // series and an axis of the same chart.
            chart->addSeries(s);
            s->attachAxis(categoryAxis);
            s->attachAxis(valueAxis);
            continue;
        }
        // Only a pie in first place is drawn as one; in a later place it becomes ordinary bars.
        const TReihenTyp typ = r.Typ == rtTorte ? rtBalken : r.Typ;
        QAbstractBarSeries* bs = barsOf(typ);
        const bool eachPoint = barCount == 1;
        if (eachPoint) {
            // For the categories A, B, C this makes the sets (a, 0, 0), (0, b, 0) and (0, 0, c).
            // Stacked, each category shows just its own value, in the colour of its own set.
            for (qsizetype i = 0; i < cats.size(); ++i) {
                auto* set = new QBarSet(cats[i]);
                for (qsizetype j = 0; j < cats.size(); ++j)
                    *set << (i == j ? valueAt(r, cats[i]) : 0.0);
                // Finds the same point that valueAt reads, the first with this label, as
                // PunktFarbe wants its index. Without such a point k ends at Punkte.size().
                std::size_t k = 0;
                while (k < r.Punkte.size() && r.Punkte[k].Label != cats[i])
                    ++k;
                set->setColor(r.PunktFarbe(k));
                set->setBorderColor(r.PunktFarbe(k).darker(130));
                set->setLabelFont(font(t.SchriftMarken));
                set->setLabelColor(Qt::black);
                bs->append(set);
                span(valueAt(r, cats[i]));
            }
        } else {
            auto* set = new QBarSet(r.Titel);
            for (qsizetype i = 0; i < cats.size(); ++i) {
                const double v = valueAt(r, cats[i]);
                *set << v;
                if (typ == rtStapel) {
                    (v >= 0 ? stackTop : stackBottom)[std::size_t(i)] += v;
                    span(stackTop[std::size_t(i)]);
                    span(stackBottom[std::size_t(i)]);
                } else {
                    span(v);
                }
            }
            set->setColor(r.Farbe);
            set->setBorderColor(r.Farbe.darker(130));
            set->setLabelFont(font(t.SchriftMarken));
            set->setLabelColor(Qt::black);
            bs->append(set);
        }
    }
    if (barSeries) {
        chart->addSeries(barSeries);
        barSeries->attachAxis(categoryAxis);
        barSeries->attachAxis(valueAxis);
    }
    // With values from -50 to 150 the margin is 20, so the axis runs from -70 to 170 before
    // rounding. Without negative values it starts at 0, and if all values are 0 it runs from 0 to
    // 1 so that the range is not empty. With both bounds given by the template none of this
    // applies.
    if (!t.Links.Min || !t.Links.Max) {
        // Room above the highest bar for its mark.
        const double pad = (hi - lo) * 0.1;
        if (!t.Links.Min)
            valueAxis->setMin(lo < 0 ? lo - pad : 0);
        if (!t.Links.Max)
            valueAxis->setMax(hi > 0 ? hi + pad : (lo < 0 ? 0 : 1));
        valueAxis->applyNiceNumbers();
    }
    return chart;
}

namespace {

// Renders the chart at its own size into the painter's target rectangle.
void paint(const TChartTemplate& t, QSize chartSize, QPainter& painter, const QRectF& target)
{
    // The scene owns the chart from addItem on and deletes it when this function ends.
    QGraphicsScene scene;
    QChart* chart = TChartRenderer::BuildChart(t);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(chartSize)));
    scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(chartSize)));
    // Shapes without anti-aliasing (crisp bars and grid lines at the picture's size), text smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The chart is laid out at chartSize and only then scaled to the target, so fonts and line
    // widths scale with it. Width and height scale separately if the proportions differ.
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
}

}  // namespace


QByteArray TChartRenderer::RenderPng(const TChartTemplate& t, QSize chartSize, QSize pictureSize)
{
    QImage image(pictureSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the target below leaves out the first row and column:
    // for 400 x 200 it begins at (1, 1) and is 399 x 199 large.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(t, chartSize, painter, QRectF(1, 1, pictureSize.width() - 1, pictureSize.height() - 1));
    }
    return SchnellesPng(image);
}

QByteArray TChartRenderer::RenderSvg(const TChartTemplate& t, QSize chartSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    // Device, size and view box have to be set before a painter begins on the generator.
    svg.setOutputDevice(&buffer);
    svg.setSize(chartSize);
    svg.setViewBox(QRect(QPoint(0, 0), chartSize));
    svg.setTitle(t.Titel);
    {
        // The block ends the painter before bytes is returned: the generator writes the document
        // to the buffer only when painting ends.
        QPainter painter(&svg);
        paint(t, chartSize, painter, QRectF(QPointF(0, 0), QSizeF(chartSize)));
    }
    return bytes;
}

void TChartRenderer::Install() { SetGrafikRenderer(std::make_shared<TChartRenderer>()); }
