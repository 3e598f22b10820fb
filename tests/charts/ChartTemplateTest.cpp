#include "platform/os/Errors.h"
#include "charts/ChartTemplate.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(ChartTemplate, EveryKeySurvivesARoundTrip)
{
    TChartTemplate t;
    t.Titel = QString::fromUtf8("Primärenergie");
    t.Untertitel = {QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")};
    t.Legende = loRechts;
    t.Marken = false;
    t.SchriftTitel = 14;
    t.SchriftAchsen = 7;
    t.SchriftLegende = 9;
    t.SchriftMarken = 6;
    t.Hintergrund = QColor(0xF0, 0xF0, 0xE0);
    t.Rahmen = true;
    t.RahmenFarbe = QColor(0x10, 0x20, 0x30);
    t.Links = {QStringLiteral("kWh/a"), 0.0, 5000.0, false, {}};
    t.Unten = {QStringLiteral("Monat"), std::nullopt, std::nullopt, true, {}};
    for (TReihenTyp typ : {rtBalken, rtStapel, rtQuerbalken, rtLinie, rtFlaeche, rtTorte}) {
        TChartReihe r;
        r.Typ = typ;
        r.Titel = ReihenTypName(typ);
        r.Farbe = QColor(10 * int(typ), 20, 30);
        r.Reihenfolge = typ == rtLinie ? rfAbsteigend : typ == rtFlaeche ? rfAufsteigend : rfKeine;
        r.Marken = typ != rtTorte;
        r.Punkte = {{QStringLiteral("Jan"), 1.5, QColor()}, {QStringLiteral("Feb"), -2.25, QColor(1, 2, 3)}};
        t.Reihen.push_back(r);
    }
    const TChartTemplate back = TChartTemplate::FromText(t.ToText());
    EXPECT_EQ(back.ToText(), t.ToText());
    EXPECT_EQ(back.Legende, loRechts);
    EXPECT_EQ(back.Links.Max, 5000.0);
    EXPECT_FALSE(back.Unten.Min.has_value());
    ASSERT_EQ(back.Reihen.size(), 6u);
    EXPECT_EQ(back.Reihen[3].Reihenfolge, rfAbsteigend);
    EXPECT_EQ(back.Reihen[5].Typ, rtTorte);
    EXPECT_EQ(back.Reihen[2].PunktFarbe(0), QColor(20, 20, 30));  // the series' colour
    EXPECT_EQ(back.Reihen[2].PunktFarbe(1), QColor(1, 2, 3));
}

TEST(ChartTemplate, UnknownKeysAreKept)
{
    const QString text = QStringLiteral(R"({"titel":"T","neu":{"x":1},"reihen":[{"typ":"linie","glanz":true}],
        "achsen":{"links":{"titel":"kWh","logarithmisch":true}}})");
    const QJsonObject o = QJsonDocument::fromJson(TChartTemplate::FromText(text).ToText().toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("neu")).toObject().value(QStringLiteral("x")).toInt(), 1);
    EXPECT_TRUE(o.value(QStringLiteral("reihen")).toArray().at(0).toObject().value(QStringLiteral("glanz")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("achsen")).toObject().value(QStringLiteral("links")).toObject()
                    .value(QStringLiteral("logarithmisch")).toBool());
}

TEST(ChartTemplate, ADamagedTextGivesTheMessage)
{
    for (const char* text : {"{\"titel\":", "[1,2]", "TeeChart object"}) {
        try {
            TChartTemplate::FromText(QString::fromUtf8(text));
            ADD_FAILURE() << text;
        } catch (const EOutputException& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Die Grafikvorlage ist beschädigt: "))) << text;
        }
    }
    EXPECT_TRUE(TChartTemplate::FromText(QString()).Reihen.empty());
}

}  // namespace
