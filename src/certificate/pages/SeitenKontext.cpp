/*
 * Draws the pages of the energy certificate by recording painter commands in a QPicture measured
 * in hundredths of a millimetre, which becomes a vector picture or a PNG once the page is ended.
 * Drawing calls use the painter unchecked, so they belong between BeginCertificatePage and
 * EndCertificatePage. Text and form methods take millimetres, while the canvas methods take tenths
 * of a millimetre. Along with the painting, the primitives log page items in millimetres, so the
 * content of a page can be read without its pixels. The larger form blocks are put together from
 * these primitives, and free functions at the end prepare words, scale positions, dates and number
 * texts.
 */
#include "certificate/pages/SeitenKontext.h"

#include "model/Optionen.h"

#include "platform/os/AppPaths.h"
#include "platform/os/DateTime.h"
#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "report/Ausgabe.h"
#include "report/doc/SchnellPng.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <mutex>
#include <vector>

const char* const CertificateSansFamily = "Liberation Sans";
const char* const CertificateCondensedFamily = "Roboto Condensed";

const QColor FormFill(254, 226, 152);
const QColor FormOutline(254, 182, 22);
const QColor FormGrey(210, 210, 210);
const QColor FormLightFill(240, 240, 240);

namespace {

// The literals hold umlauts as UTF-8 bytes; reading them as Latin-1 would turn each umlaut into
// two wrong characters.
QString Q(const char* text) { return QString::fromUtf8(text); }

const QColor RuleColour(10, 10, 10);
const QColor WatermarkColour(190, 190, 190);
// Pen widths in mm, multiplied by U where a pen is made: 0.18 becomes 18 logical units.
constexpr double RuleWidth = 0.18, MarkWidth = 0.15, WatermarkWidth = 0.5;
constexpr double CanvasPenTenths = 12;  // form fill and outline pens: 1.2 mm

struct TFontSpec {
    bool condensed;
    bool bold;
    double size;
};
// Indexed by the numeric value of TCertificateFont, so the order of the rows must follow that
// enumeration. A surplus row does not compile, but a missing one does and leaves a font of size 0.
// Sizes are in mm.
constexpr std::array<TFontSpec, CertificateFontCount> FontSpecs{{
    {false, true, 11.5}, {false, true, 4.5}, {false, true, 3.6}, {false, false, 3.0}, {false, true, 3.0},
    {false, false, 2.5}, {false, true, 2.5}, {false, false, 2.2}, {false, true, 2.2}, {false, false, 1.5},
    {true, false, 2.65}, {true, true, 2.65}, {true, false, 2.5}, {true, true, 2.5},
}};

// mm to logical units (0.01 mm).
constexpr double U = 100.0;

// One font pixel equals one logical unit of 0.01 mm, so 2.65 mm becomes a pixel size of 265.
// Hinting and kerning are off so that glyph shapes and advances do not depend on the output
// device's pixel grid or on letter pairs; the fixed positions on the forms rest on these widths.
// Outlines are preferred because InkBounds measures glyph paths.
QFont MakeFont(const QString& family, double sizeMM, bool bold)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(sizeMM * U)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    f.setKerning(false);
    return f;
}

// An absolute name is returned with its backslashes turned into slashes. Otherwise the lookup goes
// in two steps: for "BMP\PO2.png" first "BMP" in resPath, then "PO2.png" in the folder found. Only
// the last slash splits the name, so deeper folders are looked up as one piece.
QString ResolvePicture(const QString& resPath, QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(name).isAbsolute())
        return name;
    const int slash = int(name.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return ResolveFileNoCase(resPath, name);
    const QString folder = ResolveFileNoCase(resPath, name.left(slash));
    return ResolveFileNoCase(folder, name.mid(slash + 1));
}

// A page as 24-bit PNG with its resolution.
QByteArray PagePng(const QImage& image, int dpi)
{
    QByteArray png = SchnellesPng(image, dpi, Z_DEFAULT_STRATEGY);
    if (png.isEmpty())
        EOutputException::Throw(Q("Die Seite des Energieausweises kann nicht gespeichert werden."));
    return png;
}

// The ink bounds of a glyph at the origin (font units of 0.01 mm). Loading a glyph's outline is
// the dear part of measuring a text, and the forms set the same few hundred glyphs again and
// again: each is loaded once per font while the program runs.
QRectF GlyphBounds(const QString& fontKey, const QRawFont& raw, quint32 glyph)
{
    static std::mutex guard;
    // Glyph indexes mean something only within one font, hence the font's key beside the index.
    // MakeFont's NoFontMerging matters here too: glyphs of a substitute font would be filed under
    // the key of the font asked for.
    static QHash<QPair<QString, quint32>, QRectF> known;
    const QPair<QString, quint32> key(fontKey, glyph);
    {
        const std::lock_guard<std::mutex> lock(guard);
        const auto it = known.constFind(key);
        if (it != known.constEnd())
            return *it;
    }
    // The outline is loaded without holding the lock, so threads do not wait for each other's
    // loading. Two threads may load the same glyph at once; the second insert then replaces the
    // entry with an equal one.
    const QRectF bounds = raw.pathForGlyph(glyph).boundingRect();
    const std::lock_guard<std::mutex> lock(guard);
    known.insert(key, bounds);
    return bounds;
}

// The ink bounds of the text set in one line with its baseline at 0: the union of its glyphs'
// bounds where the layout places them (as the text's outline path has it).
QRectF InkBounds(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QString fontKey = font.key();
    QRectF ink;
    // Glyph positions count from the top of the line. The bounds are gathered in that system and
    // moved up by the ascent at the end, which puts the baseline at 0 and gives ink above it a
    // negative y. A blank has no outline and adds nothing.
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF g = GlyphBounds(fontKey, raw, glyphs[i]);
            if (!g.isNull())
                ink |= g.translated(positions[i]);
        }
    }
    return ink.translated(0, -line.ascent());
}

} // namespace

// Returns an empty string when both families are installed, otherwise the finished message for the
// user. The joining text carries its own quotation marks, so that two missing families read
// "Liberation Sans", "Roboto Condensed" inside the quotes of the sentence.
QString MissingCertificateFonts()
{
    const QStringList families = QFontDatabase::families();
    QStringList missing;
    for (const char* f : {CertificateSansFamily, CertificateCondensedFamily})
        if (!families.contains(QString::fromLatin1(f), Qt::CaseInsensitive))
            missing << QString::fromLatin1(f);
    if (missing.isEmpty())
        return QString();
    return Q("Die Schriftart \"%1\" ist nicht installiert; ohne sie kann das Formular des Energieausweises nicht "
             "gezeichnet werden. Bitte installieren Sie die Schrift (Debian: fonts-liberation2, fonts-roboto-unhinted).")
        .arg(missing.join(Q("\", \"")));
}

TCertificatePage::TCertificatePage() = default;
// A page may still be open here, for instance after an exception in a drawing call. The painter
// records into Picture, so it is ended before the members are destroyed, whatever their order.
TCertificatePage::~TCertificatePage()
{
    if (m_painter)
        m_painter->end();
}

double TCertificatePage::FontSize(TCertificateFont f) { return FontSpecs[std::size_t(f)].size; }
bool TCertificatePage::FontBold(TCertificateFont f) { return FontSpecs[std::size_t(f)].bold; }
bool TCertificatePage::FontCondensed(TCertificateFont f) { return FontSpecs[std::size_t(f)].condensed; }

// Both arguments count logical units: 21000 stands for a width of 210 mm. The two checks come
// before any field is changed, so a refused call leaves the previous page's picture and log as
// they were. A missing font is refused because a substitute would have other widths and the fixed
// positions would no longer fit.
void TCertificatePage::BeginCertificatePage(int mmWidth, int mmHeight)
{
    if (m_painter)
        EInternException::Throw(Q("Interner Fehler! Es ist bereits eine Seite des Energieausweises geöffnet."));
    const QString missing = MissingCertificateFonts();
    if (!missing.isEmpty())
        EOutputException::Throw(missing);
    m_width = mmWidth;
    m_height = mmHeight;
    ScaleX = ScaleY = 10;  // units of 0.01 mm per 0.1 mm
    for (int i = 0; i < CertificateFontCount; ++i) {
        const TFontSpec& s = FontSpecs[std::size_t(i)];
        m_fonts[std::size_t(i)] = MakeFont(QString::fromLatin1(s.condensed ? CertificateCondensedFamily : CertificateSansFamily),
                                           s.size, s.bold);
    }
    Log.clear();
    Picture = QPicture();
    Picture.setBoundingRect(QRect(0, 0, m_width, m_height));
    m_painter = std::make_unique<QPainter>(&Picture);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// The watermark comes last so that it lies over the content, and it needs the painter still
// active. The painter must be ended before the picture is played back, since the recording is
// complete only then. With DeferRaster the PNG stream stays empty, and the page can be had later
// from VectorPicture or RenderPagePng.
void TCertificatePage::EndCertificatePage(bool draft)
{
    if (!m_painter)
        EInternException::Throw(Q("Interner Fehler! Es ist keine Seite des Energieausweises geöffnet."));
    if (draft)
        drawWatermark();
    m_painter->end();
    m_painter.reset();
    ReportGraphicStream = DeferRaster ? QByteArray() : RenderPagePng(Picture, m_width, m_height, Dpi);
}

TDocVectorPicture TCertificatePage::VectorPicture() const { return VectorPicture(Picture, m_width, m_height, Dpi); }

TDocVectorPicture TCertificatePage::VectorPicture(const QPicture& picture, int mmWidth, int mmHeight, int dpi)
{
    // The same numbers serve twice: as the source rectangle in logical units and, divided by 100,
    // as the physical size in mm.
    return TDocVectorPicture(picture, QRect(0, 0, mmWidth, mmHeight), QSizeF(mmWidth / U, mmHeight / U), dpi);
}

// Works from its arguments alone, so a deferred page can be rendered from a kept picture and its
// size after this object has moved on to another page.
QByteArray TCertificatePage::RenderPagePng(const QPicture& picture, int mmWidth, int mmHeight, int dpi)
{
    return PagePng(VectorPicture(picture, mmWidth, mmHeight, dpi).Image(), dpi);
}

int TCertificatePage::cx(double tenths) const { return int(std::nearbyint(tenths * ScaleX)); }
int TCertificatePage::cy(double tenths) const { return int(std::nearbyint(tenths * ScaleY)); }

QRect TCertificatePage::canvasRect(int left, int top, int right, int bottom) const
{
    // A QRect built from two points includes the second one, so it is one unit wider than the
    // difference: 0 to 10 tenths gives a width of 101 units, 0.01 mm more than 1 mm.
    return QRect(QPoint(cx(left), cy(top)), QPoint(cx(right), cy(bottom)));
}

// --- Text ----------------------------------------------------------------------------------

QRectF TCertificatePage::MeasureFormString(const QString& text, TCertificateFont font) const
{
    if (text.trimmed().isEmpty()) {
        // Blanks have no ink; their advance is their width.
        const QFontMetricsF m(m_fonts[std::size_t(font)]);
        return QRectF(0, 0, m.horizontalAdvance(text) / U, 0);
    }
    const QRectF b = InkBounds(m_fonts[std::size_t(font)], text);
    return QRectF(b.left() / U, b.top() / U, b.width() / U, b.height() / U);
}

// Here originX is the pen origin and top the height of the font's ascent line; the baseline lies
// one ascent below. The logged rectangle is the ink alone, thus narrower and lower than the line
// of text.
void TCertificatePage::drawInk(const QString& text, TCertificateFont font, double originX, double top)
{
    const QFont& f = m_fonts[std::size_t(font)];
    const double ascent = QFontMetricsF(f).ascent() / U;
    const double baseline = top + ascent;
    m_painter->setFont(f);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPointF(originX * U, baseline * U), text);
    const QRectF b = MeasureFormString(text, font);
    TPageItem item;
    item.kind = TPageItem::Text;
    item.text = text;
    item.font = font;
    item.bold = FontBold(font);
    item.size = FontSize(font);
    item.rect = QRectF(originX + b.left(), baseline + b.top(), b.width(), b.height());
    log(item);
}

double TCertificatePage::DrawFormString(const QString& text, TCertificateFont font, QPointF point, int flags, bool checked,
                                        const QString& suffix, TCertificateFont suffixFont)
{
    // Without csfNoAscentShift the text moves up by 0.1772 of its size, which is 0.443 mm at 2.5
    // mm. The same amount serves as the gap between the text and its suffix.
    const double s = FontSize(font);
    const double q = (flags & csfNoAscentShift) ? 0.0 : 0.1772 * s;
    const QRectF b = MeasureFormString(text, font);
    const double x0 = b.left(), w = b.width();
    // The three alignments refer to the ink, since the left bearing x0 is taken out each time.
    // With point.x 100 and ink 20 wide, the ink runs from 100 to 120, with csfRight from 80 to 100
    // and with csfCentre from 90 to 110. u1 and u2 hold this span for the underline, and e is its
    // right end plus q. If both flags are set, csfRight wins.
    double originX = point.x() - x0;
    double e = point.x() + w + q;
    double u1 = point.x(), u2 = point.x() + w;
    if (flags & csfRight) {
        originX = point.x() - x0 - w;
        e = point.x() + q;
        u1 = point.x() - w;
        u2 = point.x();
    } else if (flags & csfCentre) {
        originX = point.x() - x0 - w / 2;
        e = point.x() + w / 2 + q;
        u1 = point.x() - w / 2;
        u2 = point.x() + w / 2;
    }
    // An empty text skips only the ink; a suffix and a check box are still drawn.
    if (!text.isEmpty())
        drawInk(text, font, originX, point.y() - q);
    if (flags & csfUnderline)
        DrawMarkLine(u1, point.y() + s - q, u2, point.y() + s - q);
    if (!suffix.isEmpty())
        drawInk(suffix, suffixFont, e, point.y() - q);
    if (flags & (csfCheckBox | csfCheckCircle)) {
        // The box stands left of the point and is not moved by q. At size 2.5 and x 50 it runs
        // from 47.5 to 49, which leaves 1 mm before a left-aligned text. DrawCheckBox and
        // DrawCheckCross use the same proportions, so a change to one needs the same change in the
        // others or crosses miss their boxes.
        const QRectF box(point.x() - s, point.y() + s / 14, 0.6 * s, 0.6 * s);
        m_painter->setPen(QPen(Qt::black, MarkWidth * U));
        m_painter->setBrush(Qt::NoBrush);
        const QRectF units(box.x() * U, box.y() * U, box.width() * U, box.height() * U);
        TPageItem item;
        item.kind = (flags & csfCheckCircle) ? TPageItem::Ellipse : TPageItem::Box;
        item.rect = box;
        item.text = checked ? QStringLiteral("x") : QString();
        log(item);
        if (flags & csfCheckCircle)
            m_painter->drawEllipse(units);
        else
            m_painter->drawRect(units);
        if (checked)
            DrawCheckCross(point.x(), point.y(), s);
    }
    // The returned x is where a suffix starts. It is not advanced by the suffix's own width.
    return e;
}

// Wraps the text at word boundaries within rect, which is in mm. The log gets the whole rectangle
// offered to the text, unlike drawInk, which logs the measured ink.
void TCertificatePage::DrawFormText(const QString& text, TCertificateFont font, const QRectF& rect, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    m_painter->setFont(m_fonts[std::size_t(font)]);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QRectF(rect.x() * U, rect.y() * U, rect.width() * U, rect.height() * U),
                        int(align | Qt::AlignTop | Qt::TextWordWrap), text);
    TPageItem item;
    item.kind = TPageItem::Text;
    item.text = text;
    item.font = font;
    item.bold = FontBold(font);
    item.size = FontSize(font);
    item.rect = rect;
    log(item);
}

void TCertificatePage::DrawCheckBox(bool checked, double x, double y, double size)
{
    const QRectF box(x - size, y + size / 14, 0.6 * size, 0.6 * size);
    m_painter->setPen(QPen(Qt::black, MarkWidth * U));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRectF(box.x() * U, box.y() * U, box.width() * U, box.height() * U));
    TPageItem item;
    item.kind = TPageItem::Box;
    item.rect = box;
    item.text = checked ? QStringLiteral("x") : QString();
    log(item);
    if (checked)
        DrawCheckCross(x, y, size);
}

// Logs one Cross item and then, through DrawMarkLine, two Line items, so a ticked box leaves four
// entries in the log: Box, Cross, Line, Line. The right edge x - 0.4 s is the left edge x - s plus
// the side of 0.6 s.
void TCertificatePage::DrawCheckCross(double x, double y, double s)
{
    const double top = y + s / 14;
    TPageItem item;
    item.kind = TPageItem::Cross;
    item.rect = QRectF(x - s, top, 0.6 * s, 0.6 * s);
    log(item);
    DrawMarkLine(x - s, top, x - 0.4 * s, top + 0.6 * s);
    DrawMarkLine(x - s, top + 0.6 * s, x - 0.4 * s, top);
}

void TCertificatePage::drawLine(double x1, double y1, double x2, double y2, const QColor& colour, double widthMm)
{
    // Flat caps end the line exactly at its end points; square caps would lengthen it by half the
    // pen width at each end.
    m_painter->setPen(QPen(colour, widthMm * U, Qt::SolidLine, Qt::FlatCap));
    m_painter->drawLine(QPointF(x1 * U, y1 * U), QPointF(x2 * U, y2 * U));
    TPageItem item;
    item.kind = TPageItem::Line;
    item.line = QLineF(x1, y1, x2, y2);
    item.colour = colour;
    log(item);
}

void TCertificatePage::DrawRule(double x1, double y1, double x2, double y2) { drawLine(x1, y1, x2, y2, RuleColour, RuleWidth); }

void TCertificatePage::DrawMarkLine(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2, Qt::black, MarkWidth);
}

void TCertificatePage::DrawOutlineLine(double x1, double y1, double x2, double y2)
{
    // Takes mm and rounds to whole tenths, because CanvasLine works on integers: 12.34 mm becomes
    // 123.
    CanvasLine(int(std::lround(x1 * 10)), int(std::lround(y1 * 10)), int(std::lround(x2 * 10)), int(std::lround(y2 * 10)),
               FormOutline, CanvasPenTenths);
}

// --- Canvas --------------------------------------------------------------------------------

void TCertificatePage::logShape(TPageItem::Kind kind, int left, int top, int right, int bottom, const QColor& colour)
{
    TPageItem item;
    item.kind = kind;
    item.rect = QRectF(QPointF(left / 10.0, top / 10.0), QPointF(right / 10.0, bottom / 10.0));
    item.colour = colour;
    log(item);
}

// The pen is centred on the edge, so its 1.2 mm let the colour reach 0.6 mm beyond the given
// rectangle on each side, while the logged box keeps the given coordinates. ColourBox uses a pen
// of 0.1 mm and reaches only 0.05 mm beyond.
void TCertificatePage::FillBox(int left, int top, int right, int bottom, const QColor& colour)
{
    m_painter->setPen(QPen(colour, CanvasPenTenths * ScaleY));
    m_painter->setBrush(colour);
    m_painter->drawRect(canvasRect(left, top, right, bottom));
    logShape(TPageItem::Box, left, top, right, bottom, colour);
}

void TCertificatePage::GreyField(int left, int top, int right, int bottom) { ColourBox(left, top, right, bottom, FormGrey); }

void TCertificatePage::LightField(int left, int top, int right, int bottom)
{
    ColourBox(left, top, right, bottom, FormLightFill);
}

void TCertificatePage::ColourBox(int left, int top, int right, int bottom, const QColor& colour, int corner)
{
    m_painter->setPen(QPen(colour, 1 * ScaleY));
    m_painter->setBrush(colour);
    // corner is the diameter of the corner ellipse in tenths, whereas drawRoundedRect wants radii:
    // 20 gives a radius of 10 tenths, or 100 units.
    if (corner > 0)
        m_painter->drawRoundedRect(canvasRect(left, top, right, bottom), corner / 2.0 * ScaleX, corner / 2.0 * ScaleY);
    else
        m_painter->drawRect(canvasRect(left, top, right, bottom));
    logShape(corner > 0 ? TPageItem::RoundBox : TPageItem::Box, left, top, right, bottom, colour);
}

// An invalid brush colour means outline only, and the area inside keeps what was painted before.
// The log then carries the pen's colour instead of the fill's.
void TCertificatePage::RoundBox(int left, int top, int right, int bottom, const QColor& pen, const QColor& brush)
{
    m_painter->setPen(QPen(pen, CanvasPenTenths * ScaleY));
    if (brush.isValid())
        m_painter->setBrush(brush);
    else
        m_painter->setBrush(Qt::NoBrush);
    // The corner ellipse of 55 x 55 tenths.
    m_painter->drawRoundedRect(canvasRect(left, top, right, bottom), 27.5 * ScaleX, 27.5 * ScaleY);
    logShape(TPageItem::RoundBox, left, top, right, bottom, brush.isValid() ? brush : pen);
}

void TCertificatePage::OutlineRoundBox(int left, int top, int right, int bottom, const QColor& brush)
{
    RoundBox(left, top, right, bottom, FormOutline, brush);
}

void TCertificatePage::CircleBox(int left, int top, int right, int bottom)
{
    m_painter->setPen(QPen(FormOutline, CanvasPenTenths * ScaleY));
    m_painter->setBrush(FormFill);
    m_painter->drawEllipse(canvasRect(left, top, right, bottom));
    logShape(TPageItem::Ellipse, left, top, right, bottom, FormFill);
}

void TCertificatePage::CanvasLine(int x1, int y1, int x2, int y2, const QColor& colour, double widthTenths)
{
    m_painter->setPen(QPen(colour, widthTenths * ScaleY, Qt::SolidLine, Qt::FlatCap));
    m_painter->drawLine(QPoint(cx(x1), cy(y1)), QPoint(cx(x2), cy(y2)));
    TPageItem item;
    item.kind = TPageItem::Line;
    item.line = QLineF(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0);
    item.colour = colour;
    log(item);
}

// x is the middle of the text and y its baseline, both in tenths. Centring goes by the advance
// width, not by the ink as in DrawFormString. The font is made on the spot and is none of the
// table's, so the item's font field is not set.
void TCertificatePage::CanvasText(const QString& text, int x, int y, int heightTenths, bool bold)
{
    QFont f = MakeFont(QString::fromLatin1(CertificateSansFamily), heightTenths / 10.0, bold);
    m_painter->setFont(f);
    m_painter->setPen(Qt::black);
    const QFontMetricsF m(f);
    const double w = m.horizontalAdvance(text);
    m_painter->drawText(QPointF(cx(x) - w / 2, cy(y)), text);
    TPageItem item;
    item.kind = TPageItem::Text;
    item.text = text;
    item.bold = bold;
    item.size = heightTenths / 10.0;
    item.rect = QRectF((cx(x) - w / 2) / U, (cy(y) - m.ascent()) / U, w / U, m.ascent() / U);
    log(item);
}

void TCertificatePage::DrawFormSection(int left, int top, int right, int bottom, const QString& title, TCertificateFont titleFont)
{
    // The order matters. First comes the filled title band, 6.5 mm high, then a line in the same
    // colour that fills out the band's rounded lower corners, and last the frame, so that its
    // outline lies over both. The title starts 2.5 mm in from the left edge and 2.3 mm below the
    // top.
    RoundBox(left, top, right, top + 65, FormFill, FormFill);
    CanvasLine(left + 3, top + 65, right - 3, top + 65, FormFill, CanvasPenTenths);
    RoundBox(left, top, right, bottom, FormOutline, QColor());
    DrawFormString(title, titleFont, QPointF((left + 25) / 10.0, (top + 23) / 10.0));
}

// Position and size are in tenths, and the picture is stretched to them without keeping its
// proportions. An unreadable file raises an exception, so callers with an optional picture must
// check for it beforehand, as DrawIssuerBlock does.
void TCertificatePage::DrawPngImage(const QString& fileName, int width, int height, int left, int top, const QColor& back)
{
    const QString file = ResolvePicture(ResPath, fileName);
    QImage picture(file);
    if (picture.isNull())
        EOutputException::Throw(Q("Das Bild \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(file)));
    const QRect target = canvasRect(left, top, left + width, top + height);
    if (back.isValid()) {
        m_painter->fillRect(target, back);
    } else {
        // No back colour: the picture's white is transparent.
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                    line[x] = 0;
        }
    }
    m_painter->drawImage(target, picture);
    TPageItem item;
    item.kind = TPageItem::Picture;
    item.text = QFileInfo(file).fileName();
    item.rect = QRectF(left / 10.0, top / 10.0, width / 10.0, height / 10.0);
    log(item);
}

void TCertificatePage::DrawPhoto(const QImage& photo, double top, double bottom, double left, double right)
{
    // A picture of 50 pixels or fewer in either direction is skipped without an error or a log
    // entry; 51 x 51 is drawn. The edges are in mm and come in the order top, bottom, left, right.
    if (photo.isNull() || photo.width() <= 50 || photo.height() <= 50)
        return;
    StretchDrawImage(photo, *m_painter, top, bottom, left, right, ScaleX, ScaleY);
    TPageItem item;
    item.kind = TPageItem::Picture;
    item.text = QStringLiteral("%1x%2").arg(photo.width()).arg(photo.height());
    item.rect = QRectF(QPointF(left, top), QPointF(right, bottom));
    log(item);
}

// --- Shared blocks -------------------------------------------------------------------------

void TCertificatePage::DrawLegalBasisLine(const QString& formDate, int lawVersion)
{
    GreyField(870, 147, 1070, 184);
    const std::optional<TLawTexts> law = LawTextsOf(lawVersion);
    // True only if law holds a value, which is what permits law-> further down. For an unknown law
    // version the GEG wording and the caller's formDate are printed; the GModG brings its own
    // date.
    const bool modernisationAct = law && law->strLawVersionShort == QLatin1String("GModG");
    DrawFormString(modernisationAct ? Q("gemäß dem Gebäudemodernisierungsgesetz (GModG) vom")
                                    : Q("gemäß den §§ 79 ff. des Gebäudeenergiegesetz (GEG) vom"),
                   LineFont, {5, 15.5});
    DrawFormString(QStringLiteral("1"), FootnoteFont, {85.8, 15.3});
    DrawFormString(modernisationAct ? law->strLawDate : formDate, LineFont, {88, 15.5});
}

void TCertificatePage::DrawIssuerBlock(bool lower, const QDate& issueDate, const TIssuer& issuer)
{
    // The shift of 8 mm is kept twice, as 80 tenths for the canvas calls and as 8 mm for the text
    // calls. Both must change together: the lower field starts at 2240 tenths and its heading at
    // 225 mm.
    const int L = lower ? 80 : 0;
    const double l = L / 10.0;
    RoundBox(5, 2160 + L, 1130, 2410 + L, FormFill, FormFill);
    RoundBox(1155, 2160 + L, 1695, 2410 + L, FormFill, FormFill);
    GreyField(1400, 2377 + L, 1580, 2411 + L);
    DrawFormString(Q("Aussteller (mit Anschrift und Berufsbezeichnung)"), BodyFont, {3, 217 + l});
    DrawFormString(Q("Unterschrift des Ausstellers"), BodyFont, {118, 217 + l});
    DrawFormString(Q("Ausstellungsdatum   ") + DateToStr(issueDate), BodyFont, {118, 238.5 + l});
    // Only an existing file named exactly ".png" is taken.
    auto usable = [](const QString& file) { return !file.isEmpty() && file.endsWith(QLatin1String(".png")) && QFileInfo(file).isFile(); };
    if (usable(issuer.SignFile))
        DrawPngImage(issuer.SignFile, 500, 150, 1180, 2190 + L, FormFill);
    if (usable(issuer.LogoFile)) {
        DrawPngImage(issuer.LogoFile, 800, 150, 30, 2220 + L, FormFill);
        return;  // the logo stands for the address
    }
    // Profession and company are left out when blank and the lines below move up, while name,
    // street and town keep their lines even if empty. With all five, the last starts at 223 + 4 *
    // 3.5 = 237 mm, still above the field's lower edge at 241.
    QStringList lines{(issuer.Vorname + QLatin1Char(' ') + issuer.Name).trimmed()};
    if (!issuer.Beruf.trimmed().isEmpty())
        lines << issuer.Beruf.trimmed();
    if (!issuer.Firma.trimmed().isEmpty())
        lines << issuer.Firma.trimmed();
    lines << issuer.Strasse.trimmed() << (issuer.Plz + QLatin1Char(' ') + issuer.Ort).trimmed();
    for (int i = 0; i < lines.size(); ++i)
        DrawFormString(lines[i], BodyFont, {3, 223 + l + 3.5 * i});
}

void TCertificatePage::DrawGreenhouseGasEmissions(double y, double value)
{
    GreyField(1150, int(std::lround(10 * y - 8)), 1270, int(std::lround(10 * y + 29)));
    // The runs of blanks are part of the layout: the long one leaves room for the grey field with
    // the value, and the two after CO take the lowered 2 drawn next at 136.9 mm. The text is
    // right-aligned at 163, so a change of wording or font shifts these gaps away from the fixed
    // positions.
    DrawFormString(Q("Treibhausgasemissionen                  kg CO  -Äquivalent/(m²a)"), LineBoldFont, {163, y}, csfRight);
    DrawFormString(QStringLiteral("2"), BodyBoldFont, {136.9, y + 1.3});
    // For zero, negative values and NaN the grey field stays empty.
    if (value > 0.0001)
        DrawFormString(FormatN(value, 1), LineBoldFont, {116, y});
}

void TCertificatePage::DrawScaleMarker(int pos, int baseY, const QString& caption, double value, bool below)
{
    // x is the middle of the marker picture in mm: it starts at pos + 170 tenths and is 90 wide,
    // so its centre is pos + 215. The picture is laid on white and covers what lies beneath, so it
    // is drawn first.
    const double x = pos / 10.0 + 21.5, b = baseY / 10.0;
    DrawPngImage(below ? QStringLiteral("BMP/PO2.png") : QStringLiteral("BMP/PU2.png"), 90, 110, pos + 170,
                 below ? baseY + 152 : baseY - 114, Qt::white);
    const int top = below ? baseY + 173 : baseY - 57;
    const int bottom = below ? baseY + 214 : baseY - 16;
    // Left of 650 tenths the labels stand to the right of the marker, from there on to its left,
    // which keeps them on the page at both ends of the scale. The grey field must switch at the
    // same limit as the texts.
    if (pos < 650)
        GreyField(pos + 265, top, pos + 385, bottom);
    else
        GreyField(pos - 130, top, pos - 10, bottom);
    const double vy = below ? b + 18 : b - 5;
    // The caption lies on the far side of the value as seen from the scale: higher than the value
    // above the scale, lower below it.
    const double cyy = below ? b + 23 : b - 10;
    if (pos < 650) {
        DrawFormString(FormatN(value, 1), ValueFont, {x + 6, vy});
        DrawFormString(Q("kWh/(m²a)"), ValueFont, {x + 18, vy});
        DrawFormString(caption + Q(" dieses Gebäudes"), ValueFont, {x + 5, cyy});
    } else {
        DrawFormString(FormatN(value, 1), ValueFont, {x - 33.5, vy});
        DrawFormString(Q("kWh/(m²a)"), ValueFont, {x - 4.5, vy}, csfRight);
        DrawFormString(caption + Q(" dieses Gebäudes"), ValueFont, {x - 4.5, cyy}, csfRight);
    }
}

void TCertificatePage::DrawAdvertScaleMarker(int pos, int baseY, const QString& caption, double value)
{
    // Counted from f, the lines stand from top to bottom as caption, note and value: with baseY
    // 1000, f is 85 and they lie at 88, 92 and 95.7 mm. The caption is printed as passed, without
    // the addition that DrawScaleMarker makes.
    const double h = pos / 10.0 + 21.5, f = baseY / 10.0 - 15;
    DrawPngImage(QStringLiteral("BMP/PU2.png"), 90, 110, pos + 155, baseY - 122, Qt::white);
    const QString note = Q("[Pflichtangabe in Immobilienanzeigen]");
    if (pos < 650) {
        GreyField(pos + 265, baseY - 50, pos + 385, baseY - 9);
        DrawFormString(FormatN(value, 1), ValueFont, {h + 6, f + 10.7});
        DrawFormString(Q("kWh/(m²a)"), ValueFont, {h + 18, f + 10.7});
        DrawFormString(note, LineFont, {h + 5, f + 7});
        DrawFormString(caption, ValueFont, {h + 5, f + 3});
    } else {
        GreyField(pos - 135, baseY - 50, pos - 15, baseY - 9);
        DrawFormString(FormatN(value, 1), ValueFont, {h - 34, f + 10.7});
        DrawFormString(Q("kWh/(m²a)"), ValueFont, {h - 5, f + 10.7}, csfRight);
        DrawFormString(note, LineFont, {h - 5, f + 7}, csfRight);
        DrawFormString(caption, ValueFont, {h - 5, f + 3}, csfRight);
    }
}

void TCertificatePage::DrawRecommendationRow(int number, const QString& bauteil, const QString& beschreibung,
                                             const QString& yearsText, const QString& costText, bool kombi, double rowHeight)
{
    // Rows count from 1: with a row height of 12 mm, the third starts at 82 + 2 * 12 = 106. The
    // wrapped texts get a box 1 mm lower than the row, which separates them from the next one.
    const double y = 82 + (number - 1) * rowHeight;
    DrawFormString(QString::number(number), BodyFont, {4, y});
    DrawFormText(bauteil.trimmed(), BodyFont, QRectF(9, y - 0.5, 28, rowHeight - 1));
    DrawFormText(beschreibung.trimmed(), BodyFont, QRectF(40, y - 0.5, 65, rowHeight - 1));
    DrawFormString(yearsText, BodyFont, {138, y});
    DrawFormString(costText, BodyFont, {154, y});
    // Exactly one of two columns is ticked per row, and only the cross is drawn here, not a box.
    // Empty texts for years or costs leave their places blank.
    DrawCheckCross(kombi ? 116 : 130.5, y + 1, 3.2);
}

void TCertificatePage::DrawJustifiedFormText(const QStringList& formText, int firstLine, int lastLine, TCertificateFont font,
                                             double left, double right, double top, TCertificateFont boldFont)
{
    // Each entry of formText is one printed line; nothing is wrapped. The first character may
    // choose the kind of line: "@" and "|" give an underlined bold heading, "|" with extra space
    // after it, and "°" an unjustified line that closes a paragraph. At 2.5 mm, H is 2.9 mm, and
    // an empty entry moves down by about 1.93 mm. d gathers the distance from top.
    const double H = 1.16 * FontSize(font);
    double d = 0;
    for (int i = firstLine; i <= lastLine; ++i) {
        if (i < 0 || i >= formText.size())
            continue;  // beyond the file: skipped without a gap
        const QString& line = formText[i];
        if (line.isEmpty()) {
            d += 0.666 * H;
            continue;
        }
        const QChar mark = line.at(0);
        if (mark == QLatin1Char('@') || mark == QLatin1Char('|')) {
            const QString t = line.mid(1);
            const QRectF b = MeasureFormString(t, boldFont);
            drawInk(t, boldFont, left - b.left(), top + d);
            DrawMarkLine(left, top + d + FontSize(boldFont), left + b.width(), top + d + FontSize(boldFont));
            if (mark == QLatin1Char('|'))
                d += 0.4 * H;
            d += H;
            continue;
        }
        if (mark == QChar(0x00B0)) {  // "°": the last line of a paragraph
            const QString t = line.mid(1);
            const QRectF b = MeasureFormString(t, font);
            drawInk(t, font, left - b.left(), top + d);
            d += 0.3 * H + H;
            continue;
        }
        QStringList words;
        const int count = ExtractFormWords(QStringLiteral(" "), QString(), line, words);
        QList<TCertificateFont> fonts;
        QList<QRectF> bounds;
        double W = 0;
        // The loop works on references: the leading "_" that marks a bold word is removed from the
        // list itself, so the drawing loop below no longer sees it.
        for (QString& w : words) {
            TCertificateFont f = font;
            if (w.startsWith(QLatin1Char('_'))) {
                w = w.mid(1);
                f = boldFont;
            }
            fonts << f;
            bounds << MeasureFormString(w, f);
            W += bounds.last().width();
        }
        // The space left by the words is shared among the gaps: a column of 180 mm with 11 words
        // of 150 mm together gets 10 gaps of 3 mm. Single words and the line at lastLine use a
        // fixed gap, the width of an "s". If lastLine lies past the end of the text, the last
        // existing line is still justified.
        const double g = (i < lastLine && count > 1) ? (right - left - W) / (count - 1)
                                                    : MeasureFormString(QStringLiteral("s"), BodyBoldFont).width();
        double a = 0;
        for (int k = 0; k < words.size(); ++k) {
            drawInk(words[k], fonts[k], left + a - bounds[k].left(), top + d);
            a += bounds[k].width() + g;
        }
        d += H;
    }
}

void TCertificatePage::drawWatermark()
{
    QFont f = MakeFont(QString::fromLatin1(CertificateSansFamily), 44, true);
    QPainterPath path;
    const double ascent = QFontMetricsF(f).ascent();
    // The coordinates belong to the system turned by -55 degrees about the page's origin. There
    // the text's upper left corner, -180 / 120 mm, lands at about -5 / 216 mm on the page, so the
    // word climbs from the lower left to the upper right. As a path without a brush, only the
    // letters' outlines are drawn.
    path.addText(-180 * U, 120 * U + ascent, f, QStringLiteral("VORABZUG"));
    m_painter->save();
    m_painter->rotate(-55);
    m_painter->setPen(QPen(WatermarkColour, WatermarkWidth * U));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPath(path);
    m_painter->restore();
    TPageItem item;
    item.kind = TPageItem::Watermark;
    item.text = QStringLiteral("VORABZUG");
    // The painter's rotation does not alter the path itself, so the same turn is applied here to
    // log the bounds as they lie on the page. Both angles must agree.
    QTransform t;
    t.rotate(-55);
    const QRectF b = t.map(path).boundingRect();
    item.rect = QRectF(b.x() / U, b.y() / U, b.width() / U, b.height() / U);
    log(item);
}

// --- Helpers -------------------------------------------------------------------------------

int ExtractFormWords(const QString& separators, const QString& whiteSpace, const QString& content, QStringList& words)
{
    const QString white = whiteSpace + QStringLiteral("\r\n");
    const QString sep = separators + QChar(0) + QStringLiteral("\r\n");
    // Characters above 255 never match, so they stay part of a word even if the caller lists them.
    auto in = [](const QString& set, QChar c) { return c.unicode() <= 255 && set.contains(c); };
    int count = 0;
    int i = 0;
    const int n = int(content.size());
    while (i < n) {
        while (i < n && in(white, content[i]))
            ++i;
        const int start = i;
        while (i < n && !in(sep, content[i]))
            ++i;
        if (i > start) {
            words << content.mid(start, i - start);
            ++count;
        }
        ++i;  // past the separator
    }
    return count;
}

int ScalePosition(double value)
{
    // 4.92 tenths of a mm per unit: 100 gives 492 and 250 gives 1230, the end of the regular
    // range. Whatever rounds to more is set at 1280, visibly past the end, however large it is;
    // negative results are held at 0.
    const int pos = int(std::lround(4.92 * value));
    if (pos > 1230)
        return 1280;
    return pos < 0 ? 0 : pos;
}

QDate ValidUntil(const QDate& issue)
{
    if (!issue.isValid())
        return issue;
    // A leap year plus ten is never divisible by 4, so 29 February would give an invalid date: 29
    // February 2024 runs until 28 February 2034. An invalid issue date is handed back as it is.
    if (issue.month() == 2 && issue.day() == 29)
        return QDate(issue.year() + 10, 2, 28);
    return QDate(issue.year() + 10, issue.month(), issue.day());
}

QString RecommendationYearsText(float amortisation)
{
    // The negated comparison also catches NaN, which a plain test for <= 0.1 would let through to
    // the formatting.
    if (!(amortisation > 0.1f))
        return QString();
    return FormatF(double(amortisation), 0) + Q(" Jahre");
}

QString RecommendationCostText(float kosten)
{
    // The sign does not matter, so negative costs are printed too. The value is multiplied by 100
    // to give cents: 0.12 appears as 12 Ct/kWh. NaN gives an empty text here as well.
    if (!(std::fabs(kosten) > 0.001f))
        return QString();
    return FormatF(double(kosten) * 100, 0) + Q(" Ct/kWh");
}

QString FormatN(double value, int decimals)
{
    // arg() replaces only the %1, so one decimal yields the pattern "%.1n", which FormatText then
    // fills with the value.
    return FormatText(QStringLiteral("%.%1n").arg(decimals), {FmtArg(value)}, TFormatSeparators{});
}

QString FormatF(double value, int decimals)
{
    return FormatText(QStringLiteral("%.%1f").arg(decimals), {FmtArg(value)}, TFormatSeparators{});
}
