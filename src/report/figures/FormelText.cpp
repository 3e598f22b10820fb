/*
 * Places single-line texts by pixel, with small raised or lowered characters and Greek letters set
 * into them. DrawFormelText hands a text without a usable marker straight to DrawAlignedText.
 * Otherwise FormelSegmente cuts it into runs with widths, their sum settles the left edge, and the
 * runs are drawn from left to right. Both functions work out the small font size themselves, so
 * that formula must change in both places.
 */
#include "report/figures/FormelText.h"

#include "platform/os/Settings.h"
#include "report/Ausgabe.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

bool IsMarker(QChar c)
{
    return c == QLatin1Char('@') || c == QLatin1Char('`') || c == QLatin1Char('^') || c == QLatin1Char('|');
}

int PixelHeight(const QFont& f)
{
    // A font sized in points reports a pixel size of -1; its line height serves instead.
    if (f.pixelSize() > 0)
        return f.pixelSize();
    return QFontMetrics(f).height();
}

Qt::Alignment Vertical(Qt::Alignment a) { return a & (Qt::AlignTop | Qt::AlignBottom | Qt::AlignBaseline); }

// The baseline of a text whose reference point is y.
int Baseline(const QFontMetrics& fm, int y, Qt::Alignment vertical)
{
    if (vertical & Qt::AlignBaseline)
        return y;
    if (vertical & Qt::AlignBottom)
        return y - fm.descent();
    return y + fm.ascent();
}

QFont WithPixelSize(QFont f, int px)
{
    // Qt rejects sizes below 1, which very small base fonts would otherwise produce.
    f.setPixelSize(std::max(1, px));
    return f;
}

} // namespace

QString ReportFontFamily()
{
    const QString name = Settings().String(eixFontName);
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

void DrawAlignedText(QPainter& painter, int x, int y, const QString& text, Qt::Alignment alignment)
{
    const QFontMetrics fm(painter.font());
    const int w = fm.horizontalAdvance(text);
    int left = x;
    if (alignment & Qt::AlignHCenter)
        left = x - w / 2;
    else if (alignment & Qt::AlignRight)
        left = x - w;
    painter.drawText(QPoint(left, Baseline(fm, y, Vertical(alignment))), text);
}

QList<TFormelSegment> FormelSegmente(const QPainter& painter, const QString& text)
{
    const QFont base = painter.font();
    const int h = PixelHeight(base);
    // A 24 px font gives 72 / 4 - 1 = 17 px for raised and lowered characters.
    const int s = (3 * h) / 4 - 1;
    QList<TFormelSegment> out;
    for (int i = 0; i < text.size();) {
        const QChar c = text[i];
        // A marker at the very end has nothing to act on and joins the plain text. The character
        // behind a marker is taken unchecked, so "@@" is a lowered "@".
        if (IsMarker(c) && i + 1 < text.size()) {
            TFormelSegment seg;
            seg.Kind = c;
            if (c == QLatin1Char('|')) {
                QFont f = base;
                f.setFamily(ReportFontFamily());
                seg.Text = QString(SymbolToUnicode(text[i + 1]));
                seg.Width = QFontMetrics(f).horizontalAdvance(seg.Text) + 2;
            } else {
                seg.Text = QString(text[i + 1]);
                seg.Width = QFontMetrics(WithPixelSize(base, s)).horizontalAdvance(seg.Text) + 2;
            }
            out << seg;
            i += 2;
            continue;
        }
        // A plain run up to the next marker that has a character after it.
        int j = i;
        // The test j > i takes the first character unchecked, so the loop moves on even at a
        // trailing marker. "p@i - p@c" gives the runs "p", "i", " - p" and "c".
        while (j < text.size() && !(IsMarker(text[j]) && j + 1 < text.size() && j > i))
            ++j;
        if (j == i)
            ++j;
        TFormelSegment seg;
        seg.Text = text.mid(i, j - i);
        seg.Width = QFontMetrics(base).horizontalAdvance(seg.Text) + 2;
        out << seg;
        i = j;
    }
    return out;
}

void DrawFormelText(QPainter& painter, int x, int y, const QString& text, Qt::Alignment alignment)
{
    bool marked = false;
    for (int i = 0; i + 1 < text.size() && !marked; ++i)
        marked = IsMarker(text[i]);
    if (!marked) {
        DrawAlignedText(painter, x, y, text, alignment);
        return;
    }
    // The horizontal flags are used up in cx; passing them on would shift each run a second time.
    const Qt::Alignment vertical = Vertical(alignment);
    const QList<TFormelSegment> segs = FormelSegmente(painter, text);
    QFont font = painter.font();
    const int h = PixelHeight(font);
    const int s = (3 * h) / 4 - 1;
    int total = 0;
    for (const TFormelSegment& seg : segs)
        total += seg.Width;
    int cx = x;
    if (alignment & Qt::AlignHCenter)
        cx = x - total / 2;
    else if (alignment & Qt::AlignRight)
        cx = x - total;
    for (const TFormelSegment& seg : segs) {
        const ushort k = seg.Kind.unicode();
        if (k == '@' || k == '`') {
            // With h = 24 and s = 17 this is 8 px for bottom alignment, otherwise 8 + 7 = 15,
            // because the smaller font hangs from the upper edge.
            const int d = (vertical & Qt::AlignBottom) ? h / 3 : h / 3 + h - s;
            painter.setFont(WithPixelSize(font, s));
            DrawAlignedText(painter, cx, y + d - 2, seg.Text, vertical);
            painter.setFont(font);
        } else if (k == '^') {
            // With h = 24 and s = 17 the character rises 12 px, but only 5 when top-aligned, where
            // the smaller font already sits 7 px higher.
            const int d = (vertical & Qt::AlignTop) || !vertical ? h / 2 + s - h : h / 2;
            painter.setFont(WithPixelSize(font, s));
            DrawAlignedText(painter, cx, y - d, seg.Text, vertical);
            painter.setFont(font);
        } else if (k == '|') {
            font.setFamily(ReportFontFamily());
            painter.setFont(font);
            DrawAlignedText(painter, cx, y, seg.Text, vertical);
        } else {
            DrawAlignedText(painter, cx, y, seg.Text, vertical);
        }
        cx += seg.Width;
    }
}
