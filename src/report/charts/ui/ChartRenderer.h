#pragma once
// Draws a chart template with Qt Charts: builds the chart of the template's series, axes,
// titles and legend, and renders it off-screen into a PNG or an SVG picture. The report, the
// placeholders, the live chart and the catalogue's preview draw through it.

#include "charts/DrawGrafik.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

class TChartRenderer : public IGrafikRenderer {
public:
    QByteArray RenderPng(const TChartTemplate& chart, QSize chartSize, QSize pictureSize) override;
    QByteArray RenderSvg(const TChartTemplate& chart, QSize chartSize) override;
    // The chart of the template, owned by the caller (a scene or a chart view takes it).
    static QChart* BuildChart(const TChartTemplate& chart);
    // The program's renderer is this one (from the GUI's start-up; tests likewise).
    static void Install();
};
