#pragma once
// The look of a report chart as the catalogue stores it in `ChartData`: a JSON text of the
// program's own with the chart's series (type, colours, order, sample points), axes, titles,
// legend, marks, font sizes, background and border. Keys this program does not know are kept
// and written back, so a template from a newer program survives an older one.

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum TReihenTyp { rtBalken, rtStapel, rtQuerbalken, rtLinie, rtFlaeche, rtTorte };
enum TReihenfolge { rfKeine, rfAufsteigend, rfAbsteigend };
enum TLegendenOrt { loUnten, loOben, loLinks, loRechts, loKeine };

struct TChartPunkt {
    QString Label;
    double Wert = 0;
    QColor Farbe;  // invalid: the series' colour
};

struct TChartReihe {
    TReihenTyp Typ = rtBalken;
    QString Titel;
    QColor Farbe{0x4F, 0x81, 0xBD};
    TReihenfolge Reihenfolge = rfKeine;
    bool Marken = true;
    std::vector<TChartPunkt> Punkte;
    QJsonObject Weitere;  // keys of the series this program does not read

    // The colour point k shows: its own, else the series'.
    QColor PunktFarbe(std::size_t k) const;
};

struct TChartAchse {
    QString Titel;
    std::optional<double> Min, Max;  // none: from the values
    bool Gitter = true;
    QJsonObject Weitere;
};

struct TChartTemplate {
    QString Titel;
    QStringList Untertitel;
    TLegendenOrt Legende = loUnten;
    bool Marken = true;
    int SchriftTitel = 12, SchriftAchsen = 8, SchriftLegende = 8, SchriftMarken = 8;
    QColor Hintergrund = Qt::white;
    bool Rahmen = false;
    QColor RahmenFarbe = Qt::black;
    TChartAchse Links, Unten;
    std::vector<TChartReihe> Reihen;
    QJsonObject Weitere;

    // An empty text is an empty template; a text that is no template raises EOutputException
    // with "Die Grafikvorlage ist beschädigt: …".
    static TChartTemplate FromText(const QString& text);
    QString ToText() const;
};

QString ReihenTypName(TReihenTyp typ);  // German, for the editor
