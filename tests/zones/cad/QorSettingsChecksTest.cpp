#include "zones/cad/QorSettingsChecks.h"

#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

namespace {

// The thousands separator of the settings, restored afterwards.
struct TThousandsScope {
    explicit TThousandsScope(QChar c) : previous(ThousandSeparator()) { SetThousandSeparator(c); }
    ~TThousandsScope() { SetThousandSeparator(previous); }
    QChar previous;
};

TEST(ConfigChecks, CanvasMustFitTheLargestSurface)
{
    TThousandsScope thousands(QLatin1Char('.'));
    const QString refused = QString::fromUtf8(
        "Die Leinwandbreite darf nicht größer als 32.767 Pixel sein. Bitte erhöhen Sie den Maßstab oder wählen Sie "
        "in der Auswahlbox für die Leinwandbreite eine kleinere Meterangabe.");
    const struct {
        int metres, scale, box;
        int pixels;
        bool valid;
    } cases[] = {
        {200, 5, 800, 40000, false},
        {200, 7, 800, 28571, true},
        {0, 5, 800, 800, true},       // fitted to the form: the box width
        {0, 5, 40000, 40000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanvasPixels(c.metres, c.scale, c.box), c.pixels) << c.metres << " " << c.scale;
        const TQorInputCheck r = CheckConfigCanvas(c.metres, c.scale, c.box);
        EXPECT_EQ(r.Valid, c.valid) << c.metres << " " << c.scale;
        EXPECT_EQ(r.Message, c.valid ? QString() : refused);
    }
    EXPECT_EQ(CanvasPixelText(28571), "Leinwandbreite: 28.571 Pixel");
    EXPECT_EQ(CanvasMetreText(10, 801), "Leinwandbreite: 8 Meter");
    EXPECT_EQ(CanvasMetreText(0, 801), "");
    EXPECT_EQ(CanvasWidthItems().size(), 13);
    EXPECT_EQ(CanvasWidthItems().first(), "[An Formularbreite angepasst]");

    for (int scale : {4, 101, 0}) {
        const TQorInputCheck r = CheckConfigScale(scale);
        EXPECT_FALSE(r.Valid) << scale;
        EXPECT_EQ(r.Message, "Bitte eine Wert zwischen 5 und 100 eingeben!");
        EXPECT_EQ(r.FocusField, "edtScale");
    }
    EXPECT_TRUE(CheckConfigScale(5).Valid);
    EXPECT_TRUE(CheckConfigScale(100).Valid);
}

TEST(WallChecks, ThicknessTypeAndHeight)
{
    EXPECT_EQ(WallThicknessCm(0.236), 24);
    EXPECT_EQ(WallTypeOf(0, true), wtNone);
    EXPECT_EQ(WallTypeOf(0.24, true), wtOuter);
    EXPECT_EQ(WallTypeOf(0.24, false), wtInner);
    const QString height = QStringLiteral("Bitte einen Wert >= 0.00 eingeben.");
    const QString type =
        QString::fromUtf8("Wenn einen Wanddicke > 0 angegeben ist, muß ein Wandtyp ausgewählt werden.");
    const struct {
        double height;
        int cm;
        TWallType type;
        bool valid;
        QString message;
        const char* focus;
        double thickness;
        bool outer;
    } cases[] = {
        {2.5, 24, wtOuter, true, {}, "", 0.24, true},
        {2.5, 0, wtNone, true, {}, "", 0, false},  // no thickness: stored as an inner wall
        {2.5, 30, wtInner, true, {}, "", 0.3, false},
        {0, 0, wtNone, true, {}, "", 0, false},
        {-0.01, 0, wtNone, false, height, "edtHeight", 0, false},
        {2.5, 24, wtNone, false, type, "cmbWallType", 0, false},
    };
    for (const auto& c : cases) {
        const TWallPropsResult r = CheckWallProps({c.height, c.cm, c.type});
        EXPECT_EQ(r.Valid, c.valid) << c.height << " " << c.cm;
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.FocusField, c.focus);
        if (c.valid) {
            EXPECT_DOUBLE_EQ(r.Thickness, c.thickness);
            EXPECT_EQ(r.IsOuterwall, c.outer);
            EXPECT_DOUBLE_EQ(r.Height, c.height);
        }
    }
}

} // namespace
