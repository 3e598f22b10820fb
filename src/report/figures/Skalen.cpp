#include "report/figures/Skalen.h"

#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "platform/os/FormatText.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "report/Ausgabe.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace skalen {

const int KlassenGrenzen[10] = {0, 30, 50, 75, 100, 130, 160, 200, 250, 270};
const char* const KlassenNamen[9] = {"A+", "A", "B", "C", "D", "E", "F", "G", "H"};

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// n(w): to the nearest integer, halves to even.
int N(double w) { return int(std::nearbyint(w)); }

QString Wert(double v) { return FormatText(S("%.1f kWh/(m²a)"), {FmtArg(v)}); }

// The markers the scales share with the certificate pages are small; on the scales they are
// drawn in this size.
const int PfeilBreite = 172, PfeilHoehe = 210;

void Titel(TBild& b, const char* text, int x, int y, int hoehe) { b.Texte.push_back({S(text), x, y, hoehe, links, true}); }

// The two text lines beside a pointer: right of it below the switch point, left of it above.
void Zeigertexte(TBild& b, const QString& oben, int yOben, const QString& unten, int yUnten, bool rechtsbuendig, int xRechts,
                 int xLinks, int hoehe)
{
    const TAusrichtung a = rechtsbuendig ? rechts : links;
    const int x = rechtsbuendig ? xRechts : xLinks;
    b.Texte.push_back({oben, x, yOben, hoehe, a, false});
    b.Texte.push_back({unten, x, yUnten, hoehe, a, false});
}

// The adaptive scale of non-residential projects: step s, length 10 s.
struct TAdaptiv {
    int s = 0;
    double k = 0;  // px per kWh/(m²a)
    explicit TAdaptiv(int schritt) : s(schritt), k(schritt > 0 ? 3020.0 / (10.0 * schritt) : 0) {}
    int X(double w) const
    {
        if (w > 10.0 * s)
            return 2840;
        if (w < 0)
            return 0;
        return N(k * w);
    }
};

void AdaptivAchse(TBild& b, const TAdaptiv& a)
{
    b.Texte.push_back({S("0"), 370, 745, 100, mitte, false});
    for (int i = 1; i <= 9; ++i)
        b.Texte.push_back({QString::number(i * a.s), 370 + 302 * i, 745, 100, mitte, false});
    b.Texte.push_back({S(">") + QString::number(10 * a.s), 3390, 745, 100, mitte, false});
}

// A figure not computed has no place on the scale: no pointer, no value.
void AdaptivOben(TBild& b, const TAdaptiv& a, double w, const char* caption)
{
    if (!IsComputed(w))
        return;
    const int x = a.X(w);
    b.Marken.push_back({S("PU2.png"), x + 284, 247, PfeilBreite, PfeilHoehe});
    Zeigertexte(b, S(caption), 337, Wert(w), 427, x >= 1700, x + 278, x + 462, 80);
}

void AdaptivUnten(TBild& b, const TAdaptiv& a, double w, const char* caption)
{
    if (!IsComputed(w))
        return;
    const int x = a.X(w);
    b.Marken.push_back({S("PO2.png"), x + 284, 884, PfeilBreite, PfeilHoehe});
    Zeigertexte(b, Wert(w), 1028, S(caption), 1118, x >= 1700, x + 278, x + 462, 80);
}

// The residential final-energy scale: pointer, classes and axis.
void WohnQe(TBild& b, double qe)
{
    const int x = ZeigerQeWG(qe);
    b.Marken.push_back({S("PU2.png"), x + 274, 247, PfeilBreite, PfeilHoehe});
    Zeigertexte(b, S("Endenergiebedarf dieses Gebäudes"), 337, Wert(qe), 427, x > 1536, x + 268, x + 452, 80);
    const int klasse = Klasse(qe);
    const double f = 2840.0 / 250.0;
    for (int i = 0; i < 9; ++i) {
        const double unten = KlassenGrenzen[i], oben = KlassenGrenzen[i + 1];
        b.Texte.push_back({S(KlassenNamen[i]), N((unten + (oben - unten) / 2) * f) + 360, 626, i == klasse ? 150 : 110, mitte,
                           false});
        if (i < 8) {
            const int xl = N(oben * f) + 360;
            b.Linien.push_back({xl, 518, xl, 643});
        }
    }
    for (int i = 0; i <= 9; ++i)
        b.Texte.push_back({QString::number(25 * i), 360 + 284 * i, 738, 100, mitte, false});
    b.Texte.push_back({S(">250"), 3300, 738, 100, mitte, false});
}

// The position of a value on the fixed residential scale of 0 to 250 at f px per unit.
int FesteSkala(double f, double w)
{
    const int x = N(f * w);
    return x > 2840 ? 2940 : std::max(0, x);
}

}  // namespace

int Klasse(double qe)
{
    for (int i = 0; i < 8; ++i)
        if (qe < KlassenGrenzen[i + 1])
            return i;
    return 8;  // 250 and more: H, although its label sits at 270
}

int ZeigerQeWG(double qe) { return FesteSkala(11.36, qe); }

int SchrittNWG(double bezug) { return N(0.3 * bezug); }

TBild ScaleQp(const TWerte& w)
{
    TBild b;
    if (w.PrjMode == prjWG) {
        b.Hintergrund = S("Skala2.png");
        b.Marken.push_back({S("GEG1.png"), N(3.95 * w.zulQANeubau) - 208, 546});
        b.Marken.push_back({S("GEG2.png"), N(3.95 * 1.4 * w.zulQANeubau) + 175, 546});
        const int x = std::min(N(3.95 * w.qp), 1780);
        b.Marken.push_back({S("PU.bmp"), x + 149, 229});
        Zeigertexte(b, S("Dieses Gebäude:"), 265, Wert(w.qp), 305, x >= 900, x + 134, x + 254, 50);
        Titel(b, "Primärenergiebedarf \"Gesamtenergieeffizienz\"", 50, 50, 60);
        return b;
    }
    b.Hintergrund = S("Skala3.png");
    Titel(b, "Primärenergiebedarf \"Gesamtenergieeffizienz\"", 100, 100, 110);
    if (w.PrjMode != prjNWG)
        return b;
    const TAdaptiv a(SchrittNWG(w.zulQAAltbau));
    if (a.s <= 0)
        return b;  // no scale length: the bare scale with its title
    AdaptivAchse(b, a);
    b.Marken.push_back({S("GEG21.png"), N(a.k * w.zulQANeubau) - 438, 894});
    b.Marken.push_back({S("GEG22.png"), N(a.k * w.zulQAAltbau) + 320, 894});
    AdaptivOben(b, a, w.qp, "Primärenergiebedarf dieses Gebäudes");
    return b;
}

TBild ScaleQe(const TWerte& w)
{
    TBild b;
    b.Hintergrund = S("Skala3.png");
    Titel(b, "Endenergiebedarf", 100, 100, 110);
    if (w.PrjMode == prjWG) {
        WohnQe(b, w.qe);
    } else if (w.PrjMode == prjNWG && IsComputed(w.qe)) {
        // The scale's length follows the building's own value.
        const TAdaptiv a(5 * N(w.qe * 2 / 50));
        if (a.s > 0) {
            AdaptivAchse(b, a);
            AdaptivOben(b, a, w.qe, "Endenergiebedarf dieses Gebäudes");
        }
    }
    return b;
}

TBild ScaleQeQp(const TWerte& w)
{
    TBild b;
    b.Hintergrund = S("Skala3.png");
    b.Stift = 6;
    Titel(b, "Endenergiebedarf und Primärenergiebedarf", 100, 100, 110);
    if (w.PrjMode == prjWG) {
        WohnQe(b, w.qe);
        const int x = FesteSkala(11.512, w.qp);
        b.Marken.push_back({S("PO2.png"), x + 274, 884, PfeilBreite, PfeilHoehe});
        Zeigertexte(b, Wert(w.qp), 1028, S("Primärenergiebedarf dieses Gebäudes"), 1118, x > 1536, x + 268, x + 452, 80);
    } else if (w.PrjMode == prjNWG) {
        const TAdaptiv a(SchrittNWG(w.zulQAAltbau));
        if (a.s > 0) {
            AdaptivAchse(b, a);
            AdaptivUnten(b, a, w.qe, "Endenergiebedarf dieses Gebäudes");
            AdaptivOben(b, a, w.qp, "Primärenergiebedarf dieses Gebäudes");
        }
    }
    return b;
}

namespace {

// The decoded pictures of the resource folder, read once per file and change time; the scale
// pictures of a report share them.
QImage Bitmap(const QString& pfad, bool marke)
{
    static QMutex mutex;
    static QHash<QString, std::pair<QDateTime, QImage>> cache;
    const QFileInfo info(pfad);
    const QDateTime zeit = info.lastModified();
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(pfad);
    if (it != cache.constEnd() && it->first == zeit)
        return it->second;
    QImage image(pfad);
    if (!image.isNull() && marke) {
        // The markers stand on white: white is transparent.
        image = image.convertToFormat(QImage::Format_ARGB32);
        image.setAlphaChannel(image.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor));
    } else if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    cache.insert(pfad, {zeit, image});
    return image;
}

}  // namespace

QImage Zeichne(const TBild& bild, const QString& bmpOrdner, const QString& schrift)
{
    const QDir dir(bmpOrdner);
    QImage image = Bitmap(dir.filePath(bild.Hintergrund), false);
    if (image.isNull())
        return image;
    image.detach();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TMarke& m : bild.Marken) {
        const QImage marke = Bitmap(dir.filePath(m.Datei), true);
        if (marke.isNull())
            continue;
        const QRect ziel(m.X, m.Y, m.Breite > 0 ? m.Breite : marke.width(), m.Hoehe > 0 ? m.Hoehe : marke.height());
        p.drawImage(ziel, marke);
    }
    p.setPen(QPen(Qt::black, bild.Stift));
    for (const TLinie& l : bild.Linien)
        p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
    const QString familie = schrift.isEmpty() || schrift == QLatin1String("Arial") ? S("Liberation Sans") : schrift;
    for (const TText& t : bild.Texte) {
        QFont f(familie);
        f.setPixelSize(std::max(1, t.Hoehe));
        f.setBold(t.Fett);
        p.setFont(f);
        const int breite = QFontMetrics(f).horizontalAdvance(t.Text);
        const int x = t.Ausrichtung == links ? t.X : t.Ausrichtung == rechts ? t.X - breite : t.X - breite / 2;
        p.drawText(QPoint(x, t.Y), t.Text);
    }
    p.end();
    return image;
}

}  // namespace skalen

namespace {

skalen::TWerte Werte(const TfrmAusgabe& a, int variante)
{
    skalen::TWerte w;
    w.PrjMode = a.Projekt.PrjMode;
    if (variante < 0 || variante >= VariantCount)
        return w;
    const TPCommonDaten& r = a.Projekt.PResultsData[std::size_t(variante)];
    if (r.An > 0.00001f) {
        w.qp = double(r.Qp) / double(r.An);
        w.qe = double(r.Qe) / double(r.An);
    }
    w.zulQANeubau = r.zulQANeubau;
    w.zulQAAltbau = r.zulQAAltbau;
    return w;
}

void Einfuegen(TfrmAusgabe& a, const skalen::TBild& bild)
{
    const QString ordner = QDir(a.Orte().ResPath).filePath(QStringLiteral("BMP"));
    const QImage image = skalen::Zeichne(bild, ordner, Settings().String(eixFontName));
    if (image.isNull()) {
        MOut(QString::fromUtf8("Effizienzskala: das Hintergrundbild %1 fehlt im Ordner %2.").arg(bild.Hintergrund, ordner),
             moError);
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    a.InsertMetafile(QStringLiteral("png"), true, TfrmAusgabe::CMtoTWIPS(17.0), 0, &png);
    a.GotoDocEnd();
    a.TAddX();
    a.GotoDocEnd();
}

}  // namespace

void WriteScaleQp(TfrmAusgabe& a, int variante, qint64) { Einfuegen(a, skalen::ScaleQp(Werte(a, variante))); }
void WriteScaleQe(TfrmAusgabe& a, int variante, qint64) { Einfuegen(a, skalen::ScaleQe(Werte(a, variante))); }
void WriteScaleQeQp(TfrmAusgabe& a, int variante, qint64) { Einfuegen(a, skalen::ScaleQeQp(Werte(a, variante))); }
