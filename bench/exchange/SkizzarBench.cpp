// A large building model: 200 zones with 2 000 faces (every fifth with a window and an area
// calculation), 1 000 rooms with floor plans and their lighting zones, imported from the file into
// a new non-residential project. Goal: under 500 ms from file to tables.

#include "exchange/SkizzarImport.h"
#include "exchange/SkizzarModel.h"
#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kZones = 200;
constexpr int kFacesPerZone = 10;
constexpr int kRoomsPerZone = 5;

QByteArray Model()
{
    QString x = QStringLiteral("<?xml version=\"1.0\"?><SkizzarModelFile><Creator Product=\"S-Kizzar 5\"/><Project>"
                               "<UValueGroups><G>");
    for (int u = 0; u < 20; ++u)
        x += QStringLiteral("<U UID=\"u-%1\" Uvalue=\"0.%2\" Description=\"Aufbau %1\"/>").arg(u).arg(20 + u);
    x += QStringLiteral("</G></UValueGroups><Buildings><B UID=\"b\"><Floors><F UID=\"f\" Code=\"EG\"/></Floors><Zones>");
    static const char* const types[] = {"wall", "wall", "wall", "wall", "roof", "floor", "ceiling", "wall", "wall", "wall"};
    static const char* const orient[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "NNE", "SSW"};
    for (int z = 0; z < kZones; ++z) {
        x += QStringLiteral("<Z UID=\"z-%1\" Description=\"Zone %1\" Bruttovolumen=\"500\" Luftvolumen=\"400\" "
                            "Nettogrundflaeche=\"150\"><Utilization Category=\"non-residential\" FormOfUse=\"[1] "
                            "Einzelbüro\" Heating=\"1\"/><Faces>")
                 .arg(z);
        for (int f = 0; f < kFacesPerZone; ++f) {
            x += QStringLiteral("<F GUID=\"g-%1-%2\" Type=\"%3\" Opposite=\"aussenluft\" Code=\"AW\" Orientation=\"%4\" "
                                "Neigungswinkel=\"90\" Area=\"%5.5\" RefUvalue=\"u-%6\" Floor=\"f\" refNum=\"%2\" "
                                "CadElem=\"c-%1-%2\" Room=\"r-%1-%7\">")
                     .arg(z)
                     .arg(f)
                     .arg(QLatin1String(types[f]))
                     .arg(QLatin1String(orient[f]))
                     .arg(10 + f)
                     .arg(f % 20)
                     .arg(f % kRoomsPerZone);
            if (f % 5 == 0)
                x += QStringLiteral("<Elements><O UID=\"o-%1-%2\" Type=\"window\" Description=\"Fenster\" "
                                    "RefUvalue=\"u-19\" Area=\"1.5\" Uvalue=\"1.1\" BRH=\"0.9\" Height=\"1.2\" "
                                    "Count=\"2\"/></Elements><Geometry><Segmentation><P Area=\"10\" Shape=\"1\" "
                                    "Width=\"5\" Height=\"2\"/><P Area=\"3\" Shape=\"2\" Width=\"2\" Height=\"1\"/>"
                                    "</Segmentation></Geometry>")
                         .arg(z)
                         .arg(f);
            x += QStringLiteral("</F>");
        }
        x += QStringLiteral("</Faces></Z>");
    }
    x += QStringLiteral("</Zones><Rooms>");
    for (int z = 0; z < kZones; ++z)
        for (int r = 0; r < kRoomsPerZone; ++r)
            x += QStringLiteral("<R UID=\"r-%1-%2\" Description=\"Raum %2\" RefZone=\"z-%1\" LightingZone=\"l-%1\" "
                                "Bruttovolumen=\"90\" Luftvolumen=\"75\" Nettogrundflaeche=\"28\" "
                                "Bruttogrundflaeche=\"30\"><Polygon><P X=\"0\" Y=\"0\"/><P X=\"6\" Y=\"0\"/>"
                                "<P X=\"6\" Y=\"5\"/><P X=\"0\" Y=\"5\"/></Polygon></R>")
                     .arg(z)
                     .arg(r);
    x += QStringLiteral("</Rooms><LightingZones>");
    for (int z = 0; z < kZones; ++z)
        x += QStringLiteral("<L UID=\"l-%1\" Description=\"Bereich %1\"/>").arg(z);
    x += QStringLiteral("</LightingZones><Geometry LG=\"40\" BG=\"20\" Floorheight=\"3\" Floorcount=\"4\"/></B>"
                        "</Buildings></Project></SkizzarModelFile>");
    return x.toUtf8();
}

void BM_SkizzarImport(benchmark::State& state)
{
    SetMOutSink([](int, const QString&) {});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modell.xml"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(Model());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        doc->NewProject();
        state.ResumeTiming();
        const TSkizzarZaehler z =
            SkizzarImport(*doc, ReadSkizzarModel(file), nullptr,
                          [](const TSkAngebot&, std::vector<bool>&, TSkOptionen&) { return true; });
        benchmark::DoNotOptimize(z.bauteile);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    SetMOutSink({});
}
BENCHMARK(BM_SkizzarImport)->Unit(benchmark::kMillisecond);

}  // namespace

