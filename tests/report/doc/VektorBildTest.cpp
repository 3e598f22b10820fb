// Vector pictures in the report document: kept as their recording, rasterised once when a
// back-end asks, shared by copies, written as SVG of their size on paper.

#include "../SampleDokument.h"
#include "report/doc/BerichtDokument.h"

#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The run of the document's first picture.
TDocRun PictureRun(const TBerichtDokument& d) { return PictureRuns(d).value(0); }

bool Dark(QRgb c) { return qGray(c) < 60; }

TEST(VektorBildTest, TheRecordingIsRasterisedOnlyWhenAskedAndOnceForEveryCopy)
{
    const TBerichtDokument d = VectorDokument();
    const TDocRun r = PictureRun(d);
    ASSERT_TRUE(r.IsVector());
    EXPECT_TRUE(r.picture.isEmpty());
    EXPECT_FALSE(r.vector.HasPng());  // nothing rasterised by putting it into the document

    const TBerichtDokument copy = d;
    const QByteArray png = PictureRun(copy).Raster();
    EXPECT_TRUE(r.vector.HasPng());  // the copy's PNG is the original's
    EXPECT_EQ(r.Raster().constData(), png.constData());

    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_EQ(image.size(), QSize(472, 354));  // 40 mm x 30 mm at 300 dpi
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_TRUE(Dark(image.pixel(177, 177)));   // 15 mm, inside the square
    EXPECT_FALSE(Dark(image.pixel(100, 177)));  // 8.5 mm, left of it
    EXPECT_EQ(image.pixel(177, 40), qRgb(0, 0, 255));

    // A raster picture is its own bytes.
    TDocRun raster;
    raster.kind = rkPicture;
    raster.picture = SamplePng();
    EXPECT_FALSE(raster.IsVector());
    EXPECT_EQ(raster.Raster(), SamplePng());
    EXPECT_TRUE(TDocVectorPicture().Png().isEmpty());
}

TEST(VektorBildTest, PicturesAskedFromManyThreadsGetOneRasterEach)
{
    const TDocVectorPicture shared = SampleVector();
    std::vector<QByteArray> got(8);
    {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < got.size(); ++i)
            threads.emplace_back([&got, shared, i] { got[i] = shared.Png(); });
        for (std::thread& t : threads)
            t.join();
    }
    for (const QByteArray& png : got)
        EXPECT_EQ(png.constData(), got[0].constData());  // made once

    // A document's pictures on the pool give the rasters made one by one.
    TBerichtDokument d;
    QList<TDocVectorPicture> alone;
    for (int w : {1000, 1500, 2000, 2500, 3000, 3500}) {
        TDocRun r;
        r.kind = rkPicture;
        r.vector = SampleVector(w);
        d.AddRun(r);
        d.NewParagraph();
        alone << SampleVector(w);
    }
    ASSERT_EQ(d.VectorPictures().size(), 6);
    MakeRasters(d);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(d.VectorPictures()[i].HasPng()) << i;
        EXPECT_EQ(d.VectorPictures()[i].Png(), alone[i].Png()) << i;
    }
}

TEST(VektorBildTest, EqualityAndTheDumpFollowTheRecording)
{
    const TBerichtDokument a = VectorDokument(), b = VectorDokument(), other = VectorDokument(SampleVector(2000));
    EXPECT_TRUE(a.body == b.body);  // separate recordings of the same drawing
    EXPECT_FALSE(a.body == other.body);
    EXPECT_EQ(a.Dump(), b.Dump());
    EXPECT_NE(a.Dump(), other.Dump());
    EXPECT_TRUE(a.Dump().contains(QStringLiteral("PICT vector 4535x3401 mm=40x30 dpi=300 bytes=")));
    EXPECT_FALSE(PictureRun(a).vector.HasPng());  // neither comparing nor dumping rasterises
    EXPECT_FALSE(TDocVectorPicture() == SampleVector());
    EXPECT_TRUE(TDocVectorPicture() == TDocVectorPicture());
}

TEST(VektorBildTest, TheSvgHasThePaperSizeAndShowsWhatThePngShows)
{
    const TDocVectorPicture v = SampleVector();
    const QByteArray svg = v.Svg();
    ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(100).constData();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 472 354\""));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage image(v.PixelSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        renderer.render(&p);
    }
    const QImage png = QImage::fromData(v.Png(), "PNG").convertToFormat(QImage::Format_RGB32);
    // The same picture: the square, the bar and the ink of the text where the PNG has them.
    int differ = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            dark += Dark(png.pixel(x, y));
            differ += Dark(png.pixel(x, y)) != Dark(image.pixel(x, y));
        }
    EXPECT_GT(dark, 118 * 118);
    EXPECT_LT(differ, dark / 50) << differ << " of " << dark;
    EXPECT_TRUE(TDocVectorPicture().Svg().isEmpty());
}

} // namespace
