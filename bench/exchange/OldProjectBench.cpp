// Conversion of a large old project: 30 variants with 20 000 table rows in all (elements,
// windows, thermal bridges, systems and constructions), synthetic data in the test container.
// Goal: the conversion under 2 s.

#include "exchange/LegacyContainer.h"
#include "exchange/ProjectConverter.h"
#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "platform/os/AppPaths.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

constexpr int kVariants = 30;
constexpr int kRowsPerVariant = 667;  // 30 × 667 ≈ 20 000

QByteArray Jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray OldProject()
{
    QByteArray ver(PackedPrjVerInfoSize, '\0');
    qToLittleEndian<qint32>(2400, ver.data() + 138);
    ver[142] = char(prjWG);
    QByteArray config(PackedOptionsSize, '\0');
    config[4] = 4;
    QList<QPair<QString, QByteArray>> streams = {{QStringLiteral("VER"), ver}, {QStringLiteral("CONFIG"), config}};
    QByteArray ini = "[VARIANTEN]\r\n";
    QByteArray var = "\"Nr\",\"Bezeichnung\"\r\n";
    for (int n = 0; n < kVariants; ++n) {
        ini += "Variante " + QByteArray::number(n) + "=" + QByteArray::number(n) + "\r\n";
        var += QByteArray::number(n) + ",\"Variante " + QByteArray::number(n) + "\"\r\n";
    }
    streams.append({QStringLiteral("INI"), ini});
    streams.append({QStringLiteral("VAR"), var});
    streams.append({QStringLiteral("PRJ"), QByteArray("\"ID\",\"IDCounter\"\r\n1,1000000\r\n")});
    for (int k = 0; k < 14; ++k)
        streams.append({k ? QStringLiteral("BILD%1").arg(k) : QStringLiteral("BILD"), Jpeg()});
    int id = 100;
    for (int n = 0; n < kVariants; ++n) {
        const QByteArray v = QByteArray::number(n);
        QByteArray zones = "\"ID\",\"Bezeichnung\",\"Fl\xe4" "che\"\r\n5,\"Wohnen\",140.5\r\n";
        QByteArray elements = "\"ID\",\"Bezeichnung\",\"Fl\xe4" "che\",\"Ausrichtung\",\"Zone innen\",\"Zone aussen\",\"AufbauID\"\r\n";
        QByteArray windows = "\"ID\",\"Bezeichnung\",\"Flaeche\",\"Ausrichtung\",\"BauteilNr\",\"AufbauID\"\r\n";
        QByteArray bridges = "\"ID\",\"Bezeichnung\",\"L\xe4nge [m]\",\"WBV [W/mK]\"\r\n";
        QByteArray systems = "\"ID\",\"Typ\",\"Funktion\",\"SubTyp\",\"Bezeichnung\"\r\n";
        QByteArray constructions = "\"ID\",\"Bauteilname\",\"U [W/m\xb2K]\",\"BSTMemo\"\r\n";
        for (int r = 0; r < kRowsPerVariant; ++r) {
            const QByteArray i = QByteArray::number(++id);
            switch (r % 6) {
            case 0: case 1:
                elements += i + ",\"Wand " + i + "\",12.5," + QByteArray::number(r % 9) + ",5,0,7\r\n";
                break;
            case 2: case 3:
                windows += i + ",\"Fenster " + i + "\",1.8,4," + QByteArray::number(id - 2) + ",8\r\n";
                break;
            case 4:
                bridges += i + ",\"WB " + i + "\",3.5,0.05\r\n";
                break;
            default:
                if (r % 12 == 5)
                    systems += i + ",1,6,1,\"Kessel " + i + "\"\r\n";
                else
                    constructions += i + ",\"Aufbau " + i + "\",0.35,\"Beton;0;{a};;200,0%0D%0AD\xe4mmung;0;{b};;140,0\"\r\n";
            }
        }
        streams.append({"Z" + QString::fromLatin1(v), zones});
        streams.append({"F" + QString::fromLatin1(v), elements});
        streams.append({"T" + QString::fromLatin1(v), windows});
        streams.append({"W" + QString::fromLatin1(v), bridges});
        streams.append({"E" + QString::fromLatin1(v), systems});
        streams.append({"A" + QString::fromLatin1(v), constructions});
    }
    return WriteTestLegacyContainer(streams);
}

void BM_ConvertOldProject(benchmark::State& state)
{
    InitDefaultAppPaths(QString());
    const auto container = TTestLegacyContainer::FromBytes(OldProject());
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = ConvertLegacyProject(*container, prjWG).size();
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ConvertOldProject)->Unit(benchmark::kMillisecond);

}  // namespace
