// The room simulation program: xvz ddmmyy "folder" [-v]
// Reads the input files of the folder, simulates the room over a year and writes its results
// into the same folder. The climates and the boundary thresholds lie beside the program; a
// "randbedingungen.ini" in the folder takes the place of the program's.
// Exit code 0 on success, 2 on invalid input (then "swserg.txt" holds the message after the
// note line, and the caller sees a short result file).

#include "sim/Raumsimulation.h"

#include "platform/os/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("Aufruf: xvz ddmmyy \"Ordner\" [-v]\n", stderr);
        return 1;
    }
    const QString date = args[1];
    const QString folder = args[2];
    const bool quiet = args.contains(QStringLiteral("-v"));
    const QDir home(QCoreApplication::applicationDirPath());
    try {
        const sim::TRoomInput room = sim::ReadRoomInput(folder);
        const QString region = QString(QLatin1Char("ABC"[room.region - 1]));
        const sim::TClimate climate = sim::ReadClimate(home.filePath(QStringLiteral("klima_%1.csv").arg(region)));
        // The caller places the user's own thresholds in the run folder; else those beside the program.
        const QString own = QDir(folder).filePath(QStringLiteral("randbedingungen.ini"));
        const sim::TBoundary boundary =
            sim::ReadBoundary(QFileInfo(own).isFile() ? own : home.filePath(QStringLiteral("randbedingungen.ini")));
        const sim::TResult result = sim::Simulate(room, climate, boundary);
        sim::WriteResults(folder, room, result, date);
        if (!quiet)
            std::printf("vorhanden %.1f Kh/a, zulässig %.0f Kh/a\n", result.existing, result.allowed);
        return 0;
    } catch (const sim::ESimError& e) {
        QSaveFile f(QDir(folder).filePath(QStringLiteral("swserg.txt")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(EncodeWindows1252(QString::fromLatin1(sim::kRichtwertText) + QStringLiteral("\r\nFehler\t") +
                                      e.Text() + QStringLiteral("\r\n")));
            f.commit();
        }
        std::fputs(e.Text().toLocal8Bit().constData(), stderr);
        std::fputs("\n", stderr);
        return 2;
    }
}
