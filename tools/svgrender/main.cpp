// Renders the vector sources of the report's pictures (resources/BMP/src/*.svg) to the bitmaps
// the report reads: each SVG at its own size, white underneath, saved under the name given
// (the format follows the extension: .png or .bmp).
//   trv_svgrender <source.svg> <target> [<source.svg> <target> ...]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fprintf(stderr, "usage: trv_svgrender <source.svg> <target> ...\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[i]));
        if (!svg.isValid()) {
            std::fprintf(stderr, "trv_svgrender: %s is no valid SVG\n", argv[i]);
            return 1;
        }
        QImage image(svg.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&p);
        p.end();
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "trv_svgrender: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
