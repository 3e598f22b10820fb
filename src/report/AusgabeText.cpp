// The text primitives of the report document: one behaviour for every back-end, as they all
// write into the same document model.

#include "report/Ausgabe.h"

#include "model/Varianten.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"

#include <QRegularExpression>

#include <cmath>

QChar SymbolToUnicode(QChar c)
{
    // The "Symbol" font's code page (Adobe Symbol encoding, as published by the Unicode
    // consortium in SYMBOL.TXT): the texts of the catalogues name Greek letters by it. The
    // font itself is rarely installed, so the letters are written as Unicode in the body font.
    static const char16_t upper[26] = {
        0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
        0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
    };
    static const char16_t lower[26] = {
        0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
        0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
    };
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return QChar(upper[u - 'A']);
    if (u >= 'a' && u <= 'z')
        return QChar(lower[u - 'a']);
    switch (u) {
    case 0xA3: return QChar(0x2264);  // ≤
    case 0xA5: return QChar(0x221E);  // ∞
    case 0xAE: return QChar(0x2192);  // →
    case 0xB0: return QChar(0x00B0);  // °
    case 0xB1: return QChar(0x00B1);  // ±
    case 0xB3: return QChar(0x2265);  // ≥
    case 0xB4: return QChar(0x00D7);  // ×
    case 0xB6: return QChar(0x2202);  // ∂
    case 0xB7: return QChar(0x2022);  // •
    case 0xB8: return QChar(0x00F7);  // ÷
    case 0xB9: return QChar(0x2260);  // ≠
    case 0xBB: return QChar(0x2248);  // ≈
    case 0xD6: return QChar(0x221A);  // √
    case 0xD7: return QChar(0x22C5);  // ⋅
    case 0xE5: return QChar(0x2211);  // ∑
    default: return c;
    }
}

int TfrmAusgabe::CMtoTWIPS(double cm)
{
    // Halves go to the even neighbour, as the rounding of the original conversion does.
    return int(std::nearbyint(cm * 1440.0 / 2.54));
}

void TfrmAusgabe::endParagraph()
{
    if (m_keepLines > 0) {
        Doc.CurrentParagraph().keepNext = true;
        --m_keepLines;
    }
    Doc.NewParagraph();
}

void TfrmAusgabe::insert(const QString& text, const TDocCharFormat& fmt)
{
    QString pending;
    auto flush = [&] {
        Doc.AddText(pending, fmt);
        pending.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endParagraph();
        } else if (c == QLatin1Char('\t')) {
            flush();
            TDocRun tab;
            tab.kind = rkTab;
            Doc.AddRun(tab);
        } else if (c == QChar(12)) {
            flush();
            InsertPageBreak();
        } else {
            pending += c;
        }
    }
    flush();
}

void TfrmAusgabe::addMarkup(const QString& text, const QList<std::pair<int, int>>& plain)
{
    if (m_sink)
        m_sink->ProcessEvents();
    if (text.isEmpty())
        return;
    auto isPlain = [&plain](int i) {
        for (const auto& [start, length] : plain)
            if (i >= start && i < start + length)
                return true;
        return false;
    };
    const int n = int(text.size());
    int start = 0;
    TDocCharFormat base = m_attr;
    // Leading pairs: "#F" makes the text bold, any other "#" pair is dropped.
    while (n - start >= 2 && text[start] == QLatin1Char('#') && !isPlain(start)) {
        if (text[start + 1] == QLatin1Char('F'))
            base.bold = true;
        start += 2;
    }
    int firstBar = -1;
    for (int i = start; i < n && firstBar < 0; ++i)
        if (text[i] == QLatin1Char('|') && !isPlain(i))
            firstBar = i;
    if (firstBar < 0 || firstBar == n - 1) {
        insert(text.mid(start), base);
        return;
    }
    enum { none, sub, super, symbol } marker = none;
    QString run;
    TDocCharFormat runFmt = base;
    auto flush = [&] {
        insert(run, runFmt);
        run.clear();
    };
    for (int i = start; i < n; ++i) {
        if (text[i] == QLatin1Char('|') && !isPlain(i)) {
            if (i + 1 < n && isPlain(i + 1)) {
                // A bar before an argument's text stays a bar: arguments are never markup.
                run += text[i];
                continue;
            }
            if (i + 1 < n) {
                const QChar m = text[i + 1];
                marker = m == QLatin1Char('D') ? sub : m == QLatin1Char('U') ? super : m == QLatin1Char('S') ? symbol : none;
            }
            ++i;  // the marker letter, or nothing after a final bar
            continue;
        }
        if (marker == none) {
            run += text[i];
            continue;
        }
        flush();
        TDocCharFormat f = base;
        QChar c = text[i];
        if (marker == sub) f.sub = true;
        else if (marker == super) f.super = true;
        else c = SymbolToUnicode(c);
        Doc.AddText(QString(c), f);
        marker = none;
    }
    flush();
}

void TfrmAusgabe::TAdd(const QString& fmt) { addMarkup(fmt, {}); }

void TfrmAusgabe::TAddF(const QString& fmt, const TFmtArgs& args)
{
    QList<std::pair<int, int>> ranges;
    const QChar decimal = DecimalSeparator();
    const QString text = FormatText(fmt, args, {decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')}, &ranges);
    addMarkup(text, ranges);
}

void TfrmAusgabe::TFastAddF(int size, WrtStyle style, const QString& fmt, const TFmtArgs& args)
{
    m_attr.halfPoints = size * 2;
    m_attr.bold = m_attr.bold || (style & afsBold);
    m_attr.italic = m_attr.italic || (style & afsItalic);
    m_attr.underline = m_attr.underline || (style & afsUnderline);
    m_attr.strike = m_attr.strike || (style & afsStrikeOut);
    m_attr.super = m_attr.super || (style & afsSuper);
    m_attr.sub = m_attr.sub || (style & afsSub);
    TAddF(fmt, args);
    m_attr = TDocCharFormat();
}

void TfrmAusgabe::TAdd2(const QString& text)
{
    if (m_sink)
        m_sink->ProcessEvents();
    insert(text, m_attr);
}

void TfrmAusgabe::TAddX() { endParagraph(); }

void TfrmAusgabe::TAddB(const QString& fmt)
{
    const bool was = m_attr.bold;
    m_attr.bold = true;
    TAdd(fmt);
    m_attr.bold = was;
}

void TfrmAusgabe::InsertFormHeading(const QString& title, int variante)
{
    const bool variantLine = !Settings().Bool(eixNoStammdaten) || variante > 0;
    CheckSpaceOnPage(CMtoTWIPS(4));
    // The heading has a paragraph of its own, so that its style stays off earlier text.
    if (!Doc.CurrentParagraph().runs.isEmpty())
        endParagraph();
    Doc.CurrentParagraph().style = QStringLiteral("Heading 1");
    m_attr = TDocCharFormat();
    m_attr.bold = true;
    m_attr.halfPoints = 28;
    TAdd(title);
    endParagraph();
    Doc.CurrentParagraph().style.clear();
    m_attr = TDocCharFormat();
    if (variantLine) {
        TAddX();
        Doc.CurrentParagraph().style = QStringLiteral("Heading 2");
        m_attr.bold = true;
        m_attr.halfPoints = 22;
        TAdd2(QStringLiteral("Variante: "));
        TAdd2(VUeberschrift(Projekt, variante));  // the user's text: no markup
        endParagraph();
        Doc.CurrentParagraph().style.clear();
        m_attr = TDocCharFormat();
    }
    TAddX();
}

void TfrmAusgabe::CheckSpaceOnPage(int minTwipsLeft)
{
    // No page layout here: the heading and the lines that must follow it on its page are kept
    // with their next paragraph, and the word processor moves them together.
    if (!Settings().Bool(eixOptimizePageBreak))
        return;
    constexpr int lineTwips = 240;  // a line of 9 pt body text with its leading, generously
    m_keepLines = std::max(1, (minTwipsLeft + lineTwips - 1) / lineTwips);
}

void TfrmAusgabe::SetTextAlignment(TParAlign align)
{
    static const TDocAlign map[] = {daLeft, daCenter, daRight, daJustify};
    Doc.CurrentParagraph().align = map[align];
}

void TfrmAusgabe::SetTabStops(const QList<double>& tabs, const QList<TTabKind>& kinds)
{
    static const TDocTabKind map[] = {dtLeft, dtRight, dtCenter, dtDecimal, dtBar};
    QList<TDocTabStop> stops;
    for (int i = 0; i < tabs.size(); ++i)
        stops.append({CMtoTWIPS(tabs[i]), map[i < kinds.size() ? kinds[i] : tkLeft], QLatin1Char(',')});
    Doc.CurrentParagraph().tabs = stops;
}

void TfrmAusgabe::InsertPageBreak()
{
    if (!Doc.CurrentParagraph().runs.isEmpty())
        endParagraph();
    Doc.CurrentParagraph().pageBreakBefore = true;
}

void TfrmAusgabe::GotoDocEnd() { Doc.GotoDocEnd(); }

// --- Undefined quotients -----------------------------------------------------------------------

std::optional<double> Quotient(double a, double b)
{
    // A figure not computed passes on as such: it prints "–" and is listed.
    if (std::isnan(a) && IsNotComputedMark(a))
        return a;
    if (std::isnan(b) && IsNotComputedMark(b))
        return b;
    if (b == 0)
        return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

void TAddWert(TfrmAusgabe& a, const QString& format, std::optional<double> wert)
{
    if (!wert) {
        // The value's conversion becomes the dash; "%%" stays a percent sign.
        static const QRegularExpression conv(QStringLiteral("%(?!%)[-+ 0#]*[0-9]*(\\.[0-9]+)?[dfnsg]"));
        QString f = format;
        const QRegularExpressionMatch m = conv.match(f);
        if (m.hasMatch())
            f.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("-"));
        a.TAddF(f, {});
        return;
    }
    if (format.contains(QStringLiteral("%d")))
        a.TAddF(format, {FmtArg(qint64(std::llround(*wert)))});
    else
        a.TAddF(format, {FmtArg(*wert)});
}

void PrintQuotient(TfrmAusgabe& a, double num, double den, const QString& fmt) { TAddWert(a, fmt, Quotient(num, den)); }
