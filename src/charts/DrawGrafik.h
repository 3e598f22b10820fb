#pragma once
// The report chart: a chart template of the catalogue filled with the values of one variant,
// two variants or all active variants, and rendered as a picture (PNG, or SVG where a vector
// picture is asked for). Reports, "{{#G…}}" placeholders and the live chart draw through it.
//
// The filling is GUI-free; rendering goes through the renderer the program installs (Qt
// Charts, in the charts' ui library), so report writers reach it without depending on widgets.

#include "charts/ChartTemplate.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TMemTable;
struct TGrafikQuelle;

// The fields of a template row the chart reads.
struct TGrafikVorlage {
    QString Bezeichnung;
    bool SValid = true, VValid = true;
    QString ChartData;
    double Hoehe = 0.44;
    int Vartyp = 0, Wertetyp = 0;
    bool OneSerie = false;
    std::array<int, 9> Wert{};
    std::array<bool, 9> Neg{};
    static TGrafikVorlage FromRow(const TMemTable& grafik);
};

// A filled chart and its size in the picture: width in pixels and Trunc(Hoehe × width).
struct TGrafikFuellung {
    TChartTemplate Chart;
    double Hoehe = 0.44;
};

// The rows of the chart value list the chart reads (by code).
struct TGrafikWertZeile {
    QString Titel, Legende;
};

// Renders a filled chart. width × height is the chart's own size; a PNG is then drawn at the
// report's fixed width, an SVG at the chart's size.
class IGrafikRenderer {
public:
    virtual ~IGrafikRenderer() = default;
    virtual QByteArray RenderPng(const TChartTemplate& chart, QSize chartSize, QSize pictureSize) = 0;
    virtual QByteArray RenderSvg(const TChartTemplate& chart, QSize chartSize) = 0;
};
// The program's renderer; null until the GUI installs one.
IGrafikRenderer* GrafikRenderer();
void SetGrafikRenderer(std::shared_ptr<IGrafikRenderer> renderer);

// The chart's own width in pixels and the width of a PNG picture.
constexpr int GrafikBreite = 700;
constexpr int GrafikPngBreite = 4016;
int GrafikHoehe(double hoehe, int breite);  // Trunc(hoehe × breite)

// Fills the template of the name for aVar (compared with aVar2); none after the warning when
// the template is missing, not valid for the variant or has no series.
std::optional<TGrafikFuellung> FillGrafik(const TGrafikQuelle& q, const TMemTable& grafiken, const TMemTable& werte,
                                          int aVar, int aVar2, const QString& name);
// FillGrafik and rendering: stream holds the picture (PNG when asPNG, else SVG). False when no
// picture was made (stream unchanged). Raises EOutputException when no renderer is installed
// or the template text is damaged.
bool DrawGrafik(const TGrafikQuelle& q, const TMemTable& grafiken, const TMemTable& werte, int aVar, int aVar2,
                const QString& name, bool asPNG, QByteArray& stream);
