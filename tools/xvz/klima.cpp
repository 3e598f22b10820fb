// Writes the hourly summer climates of the room simulation program, "klima_A.csv" to
// "klima_C.csv", from the weather service's test reference year 2011 for Potsdam: the hourly air
// temperature shifted by the difference of the region's limit temperature (25, 26, 27 °C) to
// that of region B, the irradiance unchanged. Run by hand; the files are committed:
//   cmake --build build --target xvzklima
#include "ReferenceClimate.h"
#include "sim/Raumsimulation.h"

#include <QFile>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("Aufruf: trv_xvzklima TRY-Datei Zielordner\n", stderr);
        return 1;
    }
    const TTestReferenceYear year = ReadTestReferenceYear(QString::fromLocal8Bit(argv[1]));
    const char* names = "ABC";
    for (int r = 0; r < 3; ++r) {
        sim::TClimate c;
        c.latitude = year.site.latitude;
        c.longitude = year.site.longitude;
        const double shift = double(r - 1);
        for (const TTryHour& h : year.hours)
            c.hours.push_back({h.t + shift, h.B, h.D});
        const QString comment = QStringLiteral(
            "Stündliches Sommerklima der Region %1 für die Raumsimulation (Richtwert).\n"
            "Abgeleitet aus: Testreferenzjahr 2011 Potsdam (DWD/BBR, mittleres Jahr), Datenbasis: Deutscher Wetterdienst.\n"
            "Lufttemperatur um %2 K verschoben (Grenztemperatur der Region gegenüber Region B), Strahlung unverändert.\n"
            "Spalten: t Lufttemperatur [°C], B direkte und D diffuse Strahlung auf die Horizontale [W/m²].")
                                    .arg(QLatin1Char(names[r]))
                                    .arg(shift, 0, 'f', 0);
        QFile out(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("klima_%1.csv").arg(QLatin1Char(names[r]))));
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        out.write(sim::ClimateBytes(c, comment));
    }
    return 0;
}
