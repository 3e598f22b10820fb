/*
 * Draws the curves of a thermal room simulation, shows them in a tabbed dialog, writes them as PNG
 * and SVG pictures, and holds the modal wait while the external program runs. Chart data passes
 * from Series through Chart to the two static builders, which the dialog uses for its views and
 * for the exported pictures alike. TSoWSQtOberflaeche owns one dialog, made on first use by
 * Fenster and reused after that. Start has to run before Zeigen if the dialog is to show curves,
 * as a new one holds empty charts.
 */
#include "results/ui/XVZChart.h"

#include "platform/os/Errors.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 500;

QLineSeries* Series(const QString& title, const QList<QPointF>& points, const QColor& colour)
{
    auto* s = new QLineSeries;
    s->setName(title);
    s->replace(points);
    QPen pen(colour);
    pen.setWidthF(1.5);
    s->setPen(pen);
    return s;
}

// Takes both series over: once added they belong to the chart, which also owns the axes and
// belongs to the caller. degreeHours picks the scaling of the left axis, from zero for sums and
// around the values for temperatures.
QChart* Chart(const QString& title, const QString& leftTitle, QLineSeries* a, QLineSeries* b, bool degreeHours)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setBackgroundBrush(Qt::white);
    chart->addSeries(a);
    chart->addSeries(b);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Tage"));
    x->setRange(0, 365);
    x->setLabelFormat(QStringLiteral("%.0f"));
    // 13 ticks make 12 steps of 365 / 12, about 30.4 days, so the labels read 0, 30, 61, 91 and so
    // on, roughly one per month.
    x->setTickCount(13);
    auto* y = new QValueAxis;
    y->setTitleText(leftTitle);
    y->setLabelFormat(QStringLiteral("%.0f"));
    // Start values turned inside out: the first point replaces both, and with no point in either
    // series lo stays above hi, which is how the empty case is told below.
    double lo = 1e300, hi = -1e300;
    for (QLineSeries* s : {a, b})
        for (const QPointF& p : s->points()) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    if (lo > hi)
        lo = 0, hi = degreeHours ? 100 : 30;
    if (degreeHours) {
        // From zero, with some room above the highest value.
        y->setRange(0, hi + 10);
    } else {
        // Temperatures from 18.4 to 27.2 give 17 to 29, so neither curve runs along the frame.
        y->setRange(std::floor(lo) - 1, std::ceil(hi) + 1);
    }
    // Rounds the range just set and picks matching ticks, so it has to follow setRange.
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can only be attached to an axis when both already belong to the same chart, hence
    // after addSeries and addAxis.
    for (QLineSeries* s : {a, b}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Uses the chart up: it is freed with the local scene on return, also when a failed PNG ends the
// call with an exception. folder is put directly before the name and must therefore end with a
// separator.
void Export(QChart* chart, const QString& folder, const QString& base)
{
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns and frees the chart
    // No view lays the chart out here, so its size is set by hand to fill the picture.
    chart->setGeometry(QRectF(0, 0, kPictureWidth, kPictureHeight));
    scene.setSceneRect(0, 0, kPictureWidth, kPictureHeight);
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        // The inner block ends this painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&p, QRectF(0, 0, kPictureWidth, kPictureHeight), scene.sceneRect());
    }
    if (!image.save(folder + base + QStringLiteral(".png"), "PNG"))
        EFileError::Throw(QStringLiteral("Das Bild \"%1.png\" konnte nicht geschrieben werden.").arg(folder + base));
    QSvgGenerator svg;
    svg.setFileName(folder + base + QStringLiteral(".svg"));
    svg.setSize(QSize(kPictureWidth, kPictureHeight));
    svg.setViewBox(QRect(0, 0, kPictureWidth, kPictureHeight));
    svg.setTitle(chart->title());
    // Declared after the generator, so it is destroyed first and the drawing is finished while svg
    // still exists.
    QPainter p(&svg);
    scene.render(&p, QRectF(0, 0, kPictureWidth, kPictureHeight), scene.sceneRect());
}

}  // namespace

// In both charts red is the simulated curve and blue the limit it is compared with.
QChart* TfrmXVZChart::BuildChart1(const TSoWSChartDaten& d)
{
    return Chart(QStringLiteral("Raumtemperatur"), QStringLiteral("°C"),
                 Series(QStringLiteral("Raumpemperatur"), d.Raumtemperatur, QColor(200, 40, 40)),
                 Series(QStringLiteral("Temperaturgrenze"), d.Temperaturgrenze, QColor(40, 40, 200)), false);
}

QChart* TfrmXVZChart::BuildChart2(const TSoWSChartDaten& d)
{
    return Chart(QStringLiteral("Übertemperaturgradstunden"), QStringLiteral("Kh/a"),
                 Series(QStringLiteral("max. zulässige Übertemperaturgradstunden"), d.MaxUebertemperatur, QColor(40, 40, 200)),
                 Series(QStringLiteral("vorhandene Übertemperaturgradstunden"), d.VorhUebertemperatur, QColor(200, 40, 40)),
                 true);
}

TfrmXVZChart::TfrmXVZChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmXVZChart"));
    setWindowTitle(QStringLiteral("thermische Simulation"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_chart1 = new QChartView(m_pages);
    m_chart1->setObjectName(QStringLiteral("Chart1"));
    m_chart2 = new QChartView(m_pages);
    m_chart2->setObjectName(QStringLiteral("Chart2"));
    for (QChartView* v : {m_chart1, m_chart2}) {
        v->setRenderHint(QPainter::Antialiasing);
        v->setRubberBand(QChartView::NoRubberBand);  // no zooming, no panning
    }
    m_pages->addTab(m_chart1, QStringLiteral("Raumtemperatur"));
    m_pages->addTab(m_chart2, QStringLiteral("Übertemperaturstunden"));
    layout->addWidget(m_pages);
    // Data without points gives the window titled axes with default ranges before the first Start.
    const TSoWSChartDaten empty;
    m_chart1->setChart(BuildChart1(empty));
    m_chart2->setChart(BuildChart2(empty));
}

void TfrmXVZChart::Start(const TSoWSChartDaten& daten, const QString& folder)
{
    imaxU = daten.imaxU;
    iKlimaregion = daten.Klimaregion;
    bNWG = daten.NWG;
    // setChart leaves the old chart to its owner: free it here.
    QChart* old1 = m_chart1->chart();
    QChart* old2 = m_chart2->chart();
    // The view gets its new chart before the old one is deleted, so it never points at a freed
    // chart.
    m_chart1->setChart(BuildChart1(daten));
    m_chart2->setChart(BuildChart2(daten));
    delete old1;
    delete old2;
    // The pictures need charts of their own: Export's scene would take the shown ones away from
    // their views and free them.
    Export(BuildChart1(daten), folder, QStringLiteral("C1"));
    Export(BuildChart2(daten), folder, QStringLiteral("C2"));
}

TSoWSQtOberflaeche::~TSoWSQtOberflaeche() { delete m_fenster.data(); }

// The dialog is a child of the window active at the first call and may be deleted along with it.
// The QPointer then turns null, so the next call makes a new dialog and the destructor deletes
// nothing twice.
TfrmXVZChart& TSoWSQtOberflaeche::Fenster()
{
    if (!m_fenster)
        m_fenster = new TfrmXVZChart(QApplication::activeWindow());
    return *m_fenster;
}

// True says only that nobody cancelled, not that the program succeeded; a process that is not
// running on entry also gives true.
bool TSoWSQtOberflaeche::Warten(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    // Modal: the window under it takes no input while the room's post waits for the program.
    QProgressDialog dialog(QStringLiteral("Simulation läuft…"), QStringLiteral("Abbrechen"), 0, 0,
                           QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("dlgSoWSSimulation"));
    dialog.setWindowTitle(QStringLiteral("thermische Simulation"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Shows the dialog without the usual delay. Its range of 0 to 0 makes the bar a busy
    // indicator, as no progress is known.
    dialog.setMinimumDuration(0);
    bool cancelled = false;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // The end may come while the dialog is being shown, before the loop runs: the poll catches it.
    QTimer poll;
    // The loop is the context object of these lambdas, so the connections end with it and none can
    // touch the local variables after the return, which matters most for the one on qApp.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (process.state() == QProcess::NotRunning)
            loop.quit();
    });
    poll.start(50);
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    // The program does not outlive the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    dialog.show();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    dialog.hide();
    // The process may have ended by itself just as the user cancelled; then there is nothing to
    // kill, but the result is still false. After a kill the wait lasts at most three seconds.
    if (cancelled && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    }
    return !cancelled;
}

void TSoWSQtOberflaeche::Start(const TSoWSChartDaten& daten, const QString& folder)
{
    TfrmXVZChart& f = Fenster();
    f.Start(daten, folder);
}

void TSoWSQtOberflaeche::Zeigen() { Fenster().exec(); }
