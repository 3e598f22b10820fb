// Writes the window shapes of the window assistant ("ftyp.adb"): the shapes of our own with
// their dimension flags, hint texts, formulas and sketches, in the stream settings of the
// project file. Run by hand; the output is committed:
//   cmake --build build --target ftyp

#include "envelope/FensterAssistent.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>
#include <functional>

namespace {

// Builds the shape table in memory and saves it as a CSV file. Each shape describes one row:
// texts, the dimensions it uses, numbered formulas and a drawing function. The main function walks
// through the shapes in order, turns the drawing into PNG bytes and fills the fields.
QString S(const char* text) { return QString::fromUtf8(text); }

// The number beside a formula picks its column: 7 goes to F7. The formula texts, leading digits
// included, are stored as written and not evaluated here.
struct TShape {
    const char* name;
    const char* memo;
    const char* dims;  // the dimensions used, of "b h1 h2 h3 d1 d2 d3 d4"
    bool aa;
    std::vector<std::pair<int, const char*>> formeln;
    std::function<void(QPainter&)> draw;
};

void label(QPainter& p, double x, double y, const char* text)
{
    // Centres the text on the given point in a box of 40 by 20 pixels.
    p.drawText(QRectF(x - 20, y - 10, 40, 20), Qt::AlignCenter, S(text));
}

QByteArray sketch(const TShape& shape)
{
    QImage image(220, 220, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background is filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    QFont font = p.font();
    // A pixel size keeps the labels the same height whatever the screen resolution.
    font.setPixelSize(13);
    p.setFont(font);
    shape.draw(p);
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The outer rectangle of the sketches and its inner edge with the frame widths in pixels.
void frame(QPainter& p, double l, double t, double r, double b, double d)
{
    p.drawRect(QRectF(l, t, r - l, b - t));
    // The inner edge lies d inside on each side. From 50 to 170 with d = 12 it runs from 62 to
    // 158, and the drawings place their bars between those values.
    p.drawRect(QRectF(l + d, t + d, r - l - 2 * d, b - t - 2 * d));
}

std::vector<TShape> shapes()
{
    // The order here sets the number stored with each shape, so a shape inserted in the middle
    // renumbers those after it.
    return {
        {"Rechteckfenster mit Rahmenbreiten",
         "b: Breite, h1: Höhe des Fensters (Rohbaumaß) in m; d1 links, d2 rechts, d3 oben, d4 unten: sichtbare "
         "Rahmenbreiten einschließlich Fuge in m.",
         "b h1 d1 d2 d3 d4", false,
         {{1, "520000 X*Y"}, {2, "620000 X*Y"}, {3, "715600 X*(Y-Z-T)"}, {4, "815600 X*(Y-Z-T)"},
          {5, "120000 X*Y"}, {7, "125678 2*((X-Z-T)+(Y-U-V))"}},
         [](QPainter& p) {
             frame(p, 50, 30, 170, 190, 12);
             label(p, 110, 205, "b");
             label(p, 185, 110, "h1");
             label(p, 40, 110, "d1");
             label(p, 155, 110, "d2");
             label(p, 110, 42, "d3");
             label(p, 110, 172, "d4");
         }},
        {"Fenster mit Kämpfer und Oberlicht",
         "b: Breite, h1: Gesamthöhe in m; h2: Höhe von der Oberkante bis zur Mitte des Kämpfers in m; d1: Rahmenbreite "
         "seitlich, d2 oben, d3 unten, d4: Breite des Kämpfers in m.",
         "b h1 h2 d1 d2 d3 d4", false,
         {{1, "520000 2*X*Y"}, {2, "671500 (X+Y)*(Z-2*T)"}, {3, "815000 X*(Y-2*Z)"}, {5, "120000 X*Y"},
          {7, "135680 2*((X-2*Z)+(Y-T-U/2))"}, {8, "123578 2*((X-2*T)+(Y-Z-U-V/2))"}},
         [](QPainter& p) {
             frame(p, 50, 30, 170, 190, 12);
             p.drawLine(QLineF(62, 80, 158, 80));
             p.drawLine(QLineF(62, 90, 158, 90));
             label(p, 110, 205, "b");
             label(p, 190, 110, "h1");
             label(p, 30, 58, "h2");
             label(p, 110, 105, "d4");
         }},
        {"Fenster mit schrägem Abschluss",
         "b: Breite in m; h1: Höhe der niedrigen Seite, h2: Höhe der hohen Seite in m; d1: Rahmenbreite ringsum in m. "
         "Die Breite des schrägen Rahmens wird aus d1 und der Neigung berechnet.",
         "b h1 h2 d1", true,
         {{1, "123590 X*(Y+Z)/2-(X-2*T)*((Y+Z)/2-U-T)"}, {5, "123000 X*(Y+Z)/2"},
          {7, "123590 (X-2*T)*(1+U/T)+Y+Z-2*U-2*T"}},
         [](QPainter& p) {
             p.drawPolygon(QPolygonF({QPointF(50, 190), QPointF(50, 90), QPointF(170, 30), QPointF(170, 190)}));
             // The inner slope runs parallel to the outer one: 60 / 120 and 48 / 96 are both 0.5.
             p.drawPolygon(QPolygonF({QPointF(62, 178), QPointF(62, 103), QPointF(158, 55), QPointF(158, 178)}));
             label(p, 110, 205, "b");
             label(p, 30, 140, "h1");
             label(p, 190, 110, "h2");
             label(p, 75, 140, "d1");
         }},
        {"Tür mit Glasausschnitt und Paneel",
         "b: Breite, h1: Höhe der Tür in m; h2: Höhe von der Unterkante bis zur Mitte des Riegels in m; d1: "
         "Rahmenbreite seitlich, d2 oben, d3 unten, d4: Breite des Riegels in m. Oben Glas, unten Paneel.",
         "b h1 h2 d1 d2 d3 d4", false,
         {{1, "520000 2*X*Y"}, {2, "671500 (X+Y)*(Z-2*T)"}, {3, "815000 X*(Y-2*Z)"}, {5, "120000 X*Y"},
          {7, "123568 2*((X-2*T)+(Y-Z-U-V/2))"}, {11, "135780 2*((X-2*Z)+(Y-T-U/2))"},
          {15, "135780 (X-2*Z)*(Y-T-U/2)"}},
         [](QPainter& p) {
             frame(p, 60, 20, 160, 200, 10);
             p.drawLine(QLineF(70, 120, 150, 120));
             p.drawLine(QLineF(70, 130, 150, 130));
             // The panel fills the space below the bar up to the inner frame edge: 70 + 80 = 150
             // and 130 + 60 = 190.
             p.fillRect(QRectF(70, 130, 80, 60), QColor(220, 220, 220));
             label(p, 110, 210, "b");
             label(p, 180, 110, "h1");
             label(p, 40, 160, "h2");
             label(p, 110, 160, "Paneel");
         }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the application object, which the text in the sketches needs, so that the tool
    // runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trv_ftypgen <ftyp.adb>\n");
        return 2;
    }
    TMemTable table(QStringLiteral("FTypTable"));
    table.SetFields(FTypColumns());
    table.Open();
    int nr = 0;
    for (const TShape& shape : shapes()) {
        table.Append();
        // Counted up before use, so the first shape gets number 1.
        table.FieldByName(QStringLiteral("Nr")).SetAsInteger(++nr);
        table.FieldByName(QStringLiteral("Name")).SetAsString(S(shape.name));
        table.FieldByName(QStringLiteral("Memo")).SetAsString(S(shape.memo));
        table.FieldByName(QStringLiteral("Bild")).SetAsBytes(sketch(shape));
        const QStringList dims = S(shape.dims).split(QLatin1Char(' '));
        // Goes over the full list of dimension fields, so unused ones are stored as false and not
        // left empty. Whole words are compared: "b h1 h2 d1" sets those four.
        for (const char* dim : FaMassFelder())
            table.FieldByName(S(dim)).SetAsBoolean(dims.contains(S(dim)));
        table.FieldByName(QStringLiteral("aa")).SetAsBoolean(shape.aa);
        // Formula columns without an entry stay unset. The sloped window, for example, fills F1,
        // F5 and F7.
        for (const auto& [n, text] : shape.formeln)
            table.FieldByName(QStringLiteral("F%1").arg(n)).SetAsString(S(text));
        table.Post();
    }
    SaveTableToCsvFile(table, QString::fromLocal8Bit(argv[1]), CsvFormatProjectTables());
    return 0;
}
