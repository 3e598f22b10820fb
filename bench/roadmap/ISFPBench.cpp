// The whole roadmap file of a project with five measure packages and fourteen photographs of
// 4000 × 3000 pixels, built and saved. Goal: under 600 ms (scaling and encoding the pictures
// dominates; they are made on the worker pool).

#include "ISFPTestProjekt.h"

#include "platform/os/AppPaths.h"
#include "roadmap/isfp/ISFPProjectWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace isfptest;

namespace {

// Holds the project that the benchmark writes, complete with pictures, once the constructor has
// run. The constructor makes sure a Qt application object exists, creates the document, fills it,
// adds variants 4 and 5 with results, and paints the pictures.
struct TProjekt {
    std::unique_ptr<TProjektDokument> doc;
    TProjekt()
    {
        // Static because QCoreApplication keeps a reference to argc and uses argv for as long as
        // it lives, which is beyond this constructor.
        static int argc = 1;
        static char name[] = "trv_bench_roadmap";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        doc->NewProject();
        FillProject(*doc);
        AddVariant(*doc, 4, S("Fenster"));
        AddVariant(*doc, 5, S("Lüftung"));
        for (int v = 4; v <= 5; ++v)
            SetResults(*doc, v, 100.f, 0.8f, 0.9f);
        TMemTable& p = doc->PTabellen->ProjektTabelle;
        for (int slot = 0; slot < 14; ++slot) {
            // A photograph-like picture: a gradient with some shapes, so the coder has work.
            QImage image(4000, 3000, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient g(0, 0, 4000, 3000);
            // The colours shift with the slot, so no two pictures are alike; at slot 13 red is 160
            // and green 115, still within 0 to 255.
            g.setColorAt(0, QColor(30 + slot * 10, 90, 160));
            g.setColorAt(1, QColor(220, 180 - slot * 5, 90));
            painter.fillRect(image.rect(), g);
            // Neither position wraps for 40 shapes: i = 39 gives x = 3783 and y = 2379, so each
            // rectangle lies wholly inside the picture.
            for (int i = 0; i < 40; ++i)
                painter.fillRect(QRect((i * 97) % 3800, (i * 61) % 2800, 200, 150), QColor((i * 37) % 255, 120, 60));
            // An image still being painted on is copied in full on assignment; once painting has
            // ended the 48 MB of pixels are shared.
            painter.end();
            doc->PrjImage[size_t(slot)] = image;
            Set(p, QStringLiteral("Bild%1Text").arg(slot + 1).toUtf8().constData(), S("Ansicht %1").arg(slot + 1));
        }
    }
};

void WholeFileFivePackagesFourteenPictures(benchmark::State& state)
{
    // Static, since the library may call this function several times while it looks for an
    // iteration count; the pictures are painted once, outside the timed loop.
    static TProjekt projekt;
    QTemporaryDir dir;
    const QString file = dir.filePath(S("isfp.mSFPprojekt"));
    for (auto _ : state) {
        TXmlWriter xml;
        TISFPSchreibEingabe in;
        in.Dokument = projekt.doc.get();
        in.Einstellung = [](TSettingRowId) { return QString(); };
        in.Hinweis = [](const QString&) {};
        in.Meldung = [](int, const QString&) {};
        WriteISFPProject(xml, in, nullptr);
        xml.SaveToFile(file);
    }
    // Reads the last file written, while the temporary directory still exists. The count of stream
    // tags shows whether the pictures were really part of the measured work.
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        state.counters["pictures"] = double(f.readAll().count("<stream>"));
}
BENCHMARK(WholeFileFivePackagesFourteenPictures)->Unit(benchmark::kMillisecond);

}  // namespace
