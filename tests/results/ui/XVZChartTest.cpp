// The result window of the room simulation: both charts from the tables, the four pictures, and
// the modal wait whose "Abbrechen" ends a hanging program.

#include "results/ui/XVZChart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

QLineSeries* SeriesOf(QChartView* view, int i) { return qobject_cast<QLineSeries*>(view->chart()->series().value(i)); }

TEST(XVZChart, ChartsPicturesAndTitles)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + Q("/");
    // Test data: a warm week and its cumulative degree hours.
    TSoWSChartDaten d;
    double cum = 0;
    for (int h = 0; h < 24 * 365; ++h) {
        const double day = h / 24.0;
        const double t = 20 + 8 * std::sin(day / 365.0 * 3.14159) + 3 * std::sin(h % 24 / 24.0 * 6.283);
        cum += std::max(0.0, t - 26);
        d.Raumtemperatur.append({day, t});
        d.Temperaturgrenze.append({day, 26});
        d.MaxUebertemperatur.append({day, 1200});
        d.VorhUebertemperatur.append({day, cum});
    }
    TfrmXVZChart window;
    window.Start(d, folder);
    EXPECT_EQ(window.windowTitle(), Q("thermische Simulation"));
    auto* pages = window.findChild<QTabWidget*>(Q("PageControl1"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->tabText(0), Q("Raumtemperatur"));
    EXPECT_EQ(pages->tabText(1), Q("Übertemperaturstunden"));
    EXPECT_EQ(window.Chart1()->chart()->title(), Q("Raumtemperatur"));
    EXPECT_EQ(window.Chart2()->chart()->title(), Q("Übertemperaturgradstunden"));
    EXPECT_EQ(SeriesOf(window.Chart1(), 0)->name(), Q("Raumpemperatur"));
    EXPECT_EQ(SeriesOf(window.Chart1(), 1)->name(), Q("Temperaturgrenze"));
    EXPECT_EQ(SeriesOf(window.Chart2(), 0)->name(), Q("max. zulässige Übertemperaturgradstunden"));
    EXPECT_EQ(SeriesOf(window.Chart2(), 1)->name(), Q("vorhandene Übertemperaturgradstunden"));
    EXPECT_EQ(SeriesOf(window.Chart2(), 1)->count(), 8760);
    auto* x = qobject_cast<QValueAxis*>(window.Chart1()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->min(), 0);
    EXPECT_EQ(x->max(), 365);
    for (const char* name : {"C1", "C2"}) {
        const QImage png(folder + QString::fromLatin1(name) + Q(".png"));
        EXPECT_EQ(png.size(), QSize(800, 500)) << name;
        EXPECT_TRUE(QFile(folder + QString::fromLatin1(name) + Q(".svg")).size() > 1000) << name;
        // Not a blank picture: the curves and the text leave dark pixels.
        int dark = 0;
        for (int y = 0; y < png.height(); y += 2)
            for (int xx = 0; xx < png.width(); xx += 2)
                dark += qGray(png.pixel(xx, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 200) << name;
        // Kept for looking at when TRV_KEEP_PICTURES names a folder.
        if (const QString keep = qEnvironmentVariable("TRV_KEEP_PICTURES"); !keep.isEmpty())
            QFile::copy(folder + QString::fromLatin1(name) + Q(".png"), keep + Q("/") + QString::fromLatin1(name) + Q(".png"));
    }

    // Header-only tables: empty series, the pictures are still written.
    QTemporaryDir empty;
    window.Start(TSoWSChartDaten{}, empty.path() + Q("/"));
    EXPECT_EQ(SeriesOf(window.Chart1(), 0)->count(), 0);
    EXPECT_EQ(QImage(empty.path() + Q("/C2.png")).size(), QSize(800, 500));
    EXPECT_TRUE(QFile::exists(empty.path() + Q("/C1.svg")));
}

TEST(XVZChart, CancellingTheWaitEndsTheProgram)
{
    TSoWSQtOberflaeche gui;
    QProcess process;
    process.start(Q("/bin/sh"), {Q("-c"), Q("sleep 30")});
    ASSERT_TRUE(process.waitForStarted());
    bool seen = false;
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
                    dialog = d;
        ASSERT_TRUE(dialog);
        seen = true;
        EXPECT_EQ(dialog->labelText(), Q("Simulation läuft…"));
        EXPECT_TRUE(dialog->isModal());
        // The user's click on "Abbrechen".
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == Q("Abbrechen"))
                b->click();
    });
    EXPECT_FALSE(gui.Warten(process));
    EXPECT_TRUE(seen);
    EXPECT_EQ(process.state(), QProcess::NotRunning);

    QProcess quick;
    quick.start(Q("/bin/sh"), {Q("-c"), Q("exit 0")});
    ASSERT_TRUE(quick.waitForStarted());
    EXPECT_TRUE(gui.Warten(quick));
}

}  // namespace
