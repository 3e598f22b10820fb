// The Glaser diagram and the formula text. Records and climates are invented test data.

#include "report/figures/FormelText.h"
#include "report/figures/GlaserDiagramm.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Three layers of sd 0,03 m, 3,0 m and 0,97 m (SumS 4 m), condensate in one zone.
TBTDaten Satz()
{
    TBTDaten b;
    b.BSTAnz[0] = 3;
    b.sd[0][0] = 0.03f;
    b.sd[0][1] = 3.0f;
    b.sd[0][2] = 0.97f;
    b.SumS[0] = 4.0f;
    const float satt[] = {2340, 2200, 2100, 800, 500};
    for (int i = 0; i < 5; ++i)
        b.SattW[0][std::size_t(i)] = satt[i];
    b.DampfWi = 1170;
    b.DampfWa = 420;
    b.PsAnz[0] = 1;
    b.ps[0][0] = 800;
    b.PsS[0][0] = 3.03f;
    b.TauW[0] = 0.12f;
    b.VerW[0] = 0.3f;
    b.Ii[0] = 0.0001f;
    b.Ia[0] = 0.00005f;
    b.Iiv[0] = 0.00002f;
    b.Iav[0] = 0.00003f;
    b.Ni[0] = 2;
    b.Na[0] = 3;
    b.Sdi[0] = 3.03f;
    b.Sda[0] = 0.97f;
    b.SattS = 1700;
    b.DampfS = 1200;
    return b;
}

TDiffKlima Klima()
{
    TDiffKlima k;
    k.WATemp = -10;
    k.WITemp = 20;
    k.WARelF = 80;
    k.WIRelF = 50;
    k.WDauer = 2160;
    k.Paussen = 1200;
    k.Pinnen = 1700;
    k.SDauer = 2160;
    return k;
}

bool Weiss(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}
bool Gruen(const QImage& img, int y)
{
    for (int x = 11; x < 1009; ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.green() > 200 && c.red() < 100 && c.blue() < 100)
            return true;
    }
    return false;
}

TEST(GlaserDiagramm, PictureSizeAxisAndLayerNumbers)
{
    const TBTDaten b = Satz();
    for (const int period : {0, 1}) {
        const QImage img = GlaserDiagrammBild(b, 1, period, Klima());
        EXPECT_EQ(img.size(), QSize(1700, 1050));
        EXPECT_TRUE(Gruen(img, 817));  // the 0 °C line
    }
    // K = 250 px/m: the first layer is 7,5 px wide and gets no number; the last always one.
    const QList<QPair<int, double>> n = GlaserSchichtnummern(b, 1);
    ASSERT_EQ(n.size(), 2);
    EXPECT_EQ(n[0].first, 2);
    EXPECT_NEAR(n[0].second, 10 + 250 * (0.03 + 1.5), 1e-3);
    EXPECT_EQ(n[1].first, 3);
    EXPECT_NEAR(n[1].second, (10 + 250 * 3.03 - 10 + 1010) / 2 + 10, 1e-3);
    // The PNG the report inserts reads back as the picture.
    EXPECT_EQ(QImage::fromData(DrawGlaserDiagramm(b, 1, 0, Klima())).convertToFormat(QImage::Format_RGB888),
              GlaserDiagrammBild(b, 1, 0, Klima()));
    // A section outside 1 to 4 is the white picture.
    EXPECT_TRUE(Weiss(GlaserDiagrammBild(b, 5, 0, Klima()), QRect(0, 0, 1700, 1050)));
    EXPECT_TRUE(Weiss(GlaserDiagrammBild(b, 0, 0, Klima()), QRect(0, 0, 1700, 1050)));
}

TEST(GlaserDiagramm, ConditionsOfTheTextBlocks)
{
    TBTDaten b = Satz();
    const QRect klimaBlock(1125, 250, 400, 30);
    const QRect keinTauwasser(1125, 350, 300, 20);
    // Condensate: the climate block; none: "Kein Tauwasserausfall".
    QImage mit = GlaserDiagrammBild(b, 1, 0, Klima());
    EXPECT_FALSE(Weiss(mit, klimaBlock));
    b.TauW[0] = 0.0001f;
    QImage ohne = GlaserDiagrammBild(b, 1, 0, Klima());
    EXPECT_TRUE(Weiss(ohne, klimaBlock));
    EXPECT_FALSE(Weiss(ohne, keinTauwasser));
    // The evaporation period writes the outside pressure on a line of its own below the
    // inside one: both lines carry text, and the evaporation kind follows at 450.
    const QImage sommer = GlaserDiagrammBild(Satz(), 1, 1, Klima());
    for (const int y : {250, 300, 350, 400, 450})
        EXPECT_FALSE(Weiss(sommer, QRect(1125, y + 4, 200, 16))) << y;
    EXPECT_TRUE(Weiss(sommer, QRect(1125, 330, 500, 16)));  // between the inside and the outside line
}

TEST(GlaserDiagramm, WithoutDiffusionResistanceOnlyTheFrameAndTheNote)
{
    TBTDaten b = Satz();
    b.SumS[0] = 0;
    const QImage img = GlaserDiagrammBild(b, 1, 0, Klima());
    EXPECT_FALSE(Gruen(img, 817));
    EXPECT_FALSE(Weiss(img, QRect(0, 20, 300, 30)));     // the title
    EXPECT_FALSE(Weiss(img, QRect(1125, 350, 300, 25)));  // the note
    EXPECT_TRUE(GlaserSchichtnummern(b, 1).isEmpty());
}

// The diagram of the test record against the picture that was looked at and stored; the
// share of differing pixels stays small (antialiasing may differ between font versions).
TEST(GlaserDiagramm, MatchesTheStoredPicture)
{
    for (const int period : {0, 1}) {
        const QImage img = GlaserDiagrammBild(Satz(), 1, period, Klima());
        const QString file = QStringLiteral(TRV_TEST_SOURCE_DIR "golden/Glaser%1.png").arg(period);
        if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(file).path());
            ASSERT_TRUE(img.save(file, "PNG"));
        }
        QImage stored(file);
        ASSERT_FALSE(stored.isNull()) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
        stored = stored.convertToFormat(img.format());
        ASSERT_EQ(stored.size(), img.size());
        qint64 differ = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c1 = img.pixelColor(x, y), c2 = stored.pixelColor(x, y);
                if (std::abs(c1.red() - c2.red()) + std::abs(c1.green() - c2.green()) + std::abs(c1.blue() - c2.blue()) > 96)
                    ++differ;
            }
        EXPECT_LT(double(differ) / (img.width() * img.height()), 0.01) << period;
    }
}

class FormelTextTest : public ::testing::Test {
protected:
    QImage img{400, 100, QImage::Format_RGB888};
    QFont font{QStringLiteral("Arial")};
    void SetUp() override
    {
        img.fill(Qt::white);
        font.setPixelSize(24);
    }
};

TEST_F(FormelTextTest, SegmentsAndTheirWidths)
{
    QPainter p(&img);
    p.setFont(font);
    const QList<TFormelSegment> g = FormelSegmente(p, S("g@i"));
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].Text, S("g"));
    EXPECT_EQ(g[0].Width, QFontMetrics(font).horizontalAdvance(S("g")) + 2);
    QFont klein = font;
    klein.setPixelSize(24 * 3 / 4 - 1);
    EXPECT_EQ(g[1].Kind, QLatin1Char('@'));
    EXPECT_EQ(g[1].Width, QFontMetrics(klein).horizontalAdvance(S("i")) + 2);
    // A marker at the end is plain text; a backquote is a subscript; a bar a Greek letter.
    const QList<TFormelSegment> e = FormelSegmente(p, S("ab@"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].Text, S("ab@"));
    const QList<TFormelSegment> j = FormelSegmente(p, S("|J`a x"));
    ASSERT_EQ(j.size(), 3);
    EXPECT_EQ(j[0].Text, S("ϑ"));
    EXPECT_EQ(j[1].Kind, QLatin1Char('`'));
    EXPECT_EQ(j[2].Text, S(" x"));
    // No fixed limit on segments or run lengths.
    EXPECT_EQ(FormelSegmente(p, S("a@b").repeated(20)).size(), 40);
    EXPECT_EQ(FormelSegmente(p, QString(300, QLatin1Char('x'))).first().Text.size(), 300);
}

TEST_F(FormelTextTest, TheSubscriptStandsLowerAndCentringUsesTheWholeWidth)
{
    QPainter p(&img);
    p.setFont(font);
    DrawFormelText(p, 10, 10, S("g@i"));
    p.end();
    // The subscript's glyph reaches lower than the full-size one (13 px lower by the rule).
    auto unterkante = [this](int x0, int x1) {
        int bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (img.pixelColor(x, y).lightness() < 128)
                    bottom = y;
        return bottom;
    };
    const int wg = QFontMetrics(font).horizontalAdvance(S("g")) + 2;
    EXPECT_GT(unterkante(10 + wg, 10 + wg + 12), 10 + 24);
    // Centred at X is the same picture as left-aligned at X - W/2.
    QImage links(400, 100, QImage::Format_RGB888), mitte(400, 100, QImage::Format_RGB888);
    links.fill(Qt::white);
    mitte.fill(Qt::white);
    QPainter pl(&links), pm(&mitte);
    pl.setFont(font);
    pm.setFont(font);
    const QString text = S("s@d@,@i");
    int w = 0;
    for (const TFormelSegment& s : FormelSegmente(pl, text))
        w += s.Width;
    DrawFormelText(pl, 200 - w / 2, 20, text);
    DrawFormelText(pm, 200, 20, text, Qt::AlignHCenter | Qt::AlignTop);
    pl.end();
    pm.end();
    EXPECT_EQ(links, mitte);
}

} // namespace
