#pragma once
// The drawing context of one certificate form page and its primitives.
//
// A page is recorded with QPainter into a QPicture (vector), in a fixed logical resolution of
// 0.01 mm per unit: no printer serves as reference device, so a page looks the same on every
// machine. Two coordinate systems meet on a page, as on the paper form: the "canvas" draws
// filled boxes, frames and pictures in tenths of a millimetre, rounded to whole canvas units;
// text, rules and marks are placed in millimetres. The report document takes the closed page as
// this vector picture (VectorPicture); its PNG of 300 dpi is made where a back-end needs one.
//
// Every primitive also writes an entry into the page's log (what was drawn, where, in which
// font): the builders' tests read the log instead of pixels.

#include "report/doc/VektorBild.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QPainter;

// The fourteen fonts of the forms, sizes in millimetres.
enum TCertificateFont {
    TitleFont, HeadingFont, ValueFont, LineFont, LineBoldFont, BodyFont, BodyBoldFont, SmallFont, SmallBoldFont,
    FootnoteFont, CondensedFont, CondensedBoldFont, CondensedBodyFont, CondensedBodyBoldFont, CertificateFontCount
};

// The options of DrawFormString (CertificateStringFlags).
enum TCertificateStringFlag {
    csfCheckBox = 1 << 0,     // check square before the text
    csfRight = 1 << 1,        // the ink ends at the point's x
    csfUnderline = 1 << 2,
    csfNoAscentShift = 1 << 3,
    csfCentre = 1 << 4,       // centred on the point's x
    csfCheckCircle = 1 << 5,  // a circle instead of the square
};

// What a primitive drew; positions in mm from the page's top-left corner.
struct TPageItem {
    enum Kind { Text, Line, Box, RoundBox, Ellipse, Picture, Watermark, Cross };
    Kind kind = Text;
    QString text;           // text; for a picture its file name
    int font = -1;          // TCertificateFont of a text, -1 for a canvas text
    bool bold = false;
    double size = 0;        // font size, mm
    QRectF rect;            // ink bounds of a text, the box of a shape or picture
    QLineF line;
    QColor colour;
};

// The families the form fonts are taken from: the form's "Arial" is set in the metric-compatible
// Liberation Sans.
extern const char* const CertificateSansFamily;
extern const char* const CertificateCondensedFamily;
// The German error text for a missing font family, empty when both are installed.
QString MissingCertificateFonts();

// The canvas colours of the forms.
extern const QColor FormFill;       // title bars, label column, issuer boxes
extern const QColor FormOutline;    // section frames, page head
extern const QColor FormGrey;       // value fields
extern const QColor FormLightFill;  // input fields of the renewable-energy block

// CertificatePageContext: one page at a time, from BeginCertificatePage to EndCertificatePage.
class TCertificatePage {
public:
    TCertificatePage();
    ~TCertificatePage();
    TCertificatePage(const TCertificatePage&) = delete;
    TCertificatePage& operator=(const TCertificatePage&) = delete;

    // The resource folder the pictures "BMP/…" are read from (ending in "/").
    QString ResPath;
    // Pixels per inch of the page PNG.
    int Dpi = 300;
    // Set: EndCertificatePage keeps only the vector recording (for the report document, which
    // takes the page as VectorPicture); else it also writes the page's PNG.
    bool DeferRaster = false;

    // Width and height in 0.01 mm. Raises EOutputException when a form font is missing.
    void BeginCertificatePage(int mmWidth, int mmHeight);
    // Draws the watermark for a draft, closes the page and writes it as PNG into
    // ReportGraphicStream. Nothing may be drawn after it.
    void EndCertificatePage(bool draft);
    bool IsOpen() const { return m_painter != nullptr; }

    QByteArray ReportGraphicStream;  // the last closed page, PNG
    QPicture Picture;                // the last page's vector recording
    QList<TPageItem> Log;            // what the open (or last closed) page holds
    int PageWidth() const { return m_width; }   // 0.01 mm
    int PageHeight() const { return m_height; }
    // The last closed page as a vector picture of its size on paper, its raster of Dpi.
    TDocVectorPicture VectorPicture() const;
    static TDocVectorPicture VectorPicture(const QPicture& picture, int mmWidth, int mmHeight, int dpi);
    // The recording as PNG of the resolution; safe on any thread.
    static QByteArray RenderPagePng(const QPicture& picture, int mmWidth, int mmHeight, int dpi);

    // Canvas units per 0.1 mm.
    double ScaleX = 10, ScaleY = 10;

    // --- Fonts ------------------------------------------------------------------------------
    const QFont& Font(TCertificateFont f) const { return m_fonts[std::size_t(f)]; }
    static double FontSize(TCertificateFont f);
    static bool FontBold(TCertificateFont f);
    static bool FontCondensed(TCertificateFont f);

    // --- Text (mm) --------------------------------------------------------------------------
    // One line at the point; returns the end position for a suffix (the point's x side given
    // by the alignment). Flags of TCertificateStringFlag.
    double DrawFormString(const QString& text, TCertificateFont font, QPointF point, int flags = 0, bool checked = false,
                          const QString& suffix = QString(), TCertificateFont suffixFont = FootnoteFont);
    // The ink bounds of the text at the origin with its baseline at 0 (mm).
    QRectF MeasureFormString(const QString& text, TCertificateFont font) const;
    // Text wrapped in a layout rectangle (mm); alignment Qt::AlignLeft or Qt::AlignHCenter.
    void DrawFormText(const QString& text, TCertificateFont font, const QRectF& rect, Qt::Alignment align = Qt::AlignLeft);
    void DrawCheckBox(bool checked, double x, double y, double size);
    void DrawCheckCross(double x, double y, double size);
    // A rule with RulePen (0.18 mm) or MarkPen (0.15 mm).
    void DrawRule(double x1, double y1, double x2, double y2);
    void DrawMarkLine(double x1, double y1, double x2, double y2);
    // A form-outline line of 1.2 mm (mm coordinates).
    void DrawOutlineLine(double x1, double y1, double x2, double y2);

    // --- Canvas (0.1 mm) --------------------------------------------------------------------
    void FillBox(int left, int top, int right, int bottom, const QColor& colour);  // form fill pen and brush
    void GreyField(int left, int top, int right, int bottom);
    void LightField(int left, int top, int right, int bottom);
    // A box in one colour with a 0.1 mm pen of the same colour; corner > 0 rounds it with a corner
    // ellipse of that size (0.1 mm).
    void ColourBox(int left, int top, int right, int bottom, const QColor& colour, int corner = 0);
    void RoundBox(int left, int top, int right, int bottom, const QColor& pen, const QColor& brush);
    void OutlineRoundBox(int left, int top, int right, int bottom, const QColor& brush = Qt::white);
    void CircleBox(int left, int top, int right, int bottom);
    void CanvasLine(int x1, int y1, int x2, int y2, const QColor& colour, double widthTenths);
    // A text centred on x with its baseline at y, height in 0.1 mm.
    void CanvasText(const QString& text, int x, int y, int heightTenths, bool bold);
    void DrawFormSection(int left, int top, int right, int bottom, const QString& title, TCertificateFont titleFont = HeadingFont);
    // A PNG of the resource folder (or an absolute file); an invalid back colour makes white
    // transparent. A missing or unreadable picture raises EOutputException.
    void DrawPngImage(const QString& fileName, int width, int height, int left, int top, const QColor& back);
    // A photo fitted into the box (mm), see StretchDrawImage.
    void DrawPhoto(const QImage& photo, double top, double bottom, double left, double right);

    // --- Shared blocks ----------------------------------------------------------------------
    // lawVersion (TOptions.GEGMode): a project under the building modernisation act names that
    // act and its date instead of the energy act's line with the form's date.
    void DrawLegalBasisLine(const QString& formDate, int lawVersion = 0);
    struct TIssuer {
        QString Vorname, Name, Beruf, Firma, Strasse, Plz, Ort;
        QString SignFile, LogoFile;  // setting values: used only for an existing ".png"
    };
    void DrawIssuerBlock(bool lower, const QDate& issueDate, const TIssuer& issuer);
    void DrawGreenhouseGasEmissions(double y, double value);
    void DrawScaleMarker(int pos, int baseY, const QString& caption, double value, bool below);
    // The arrow over a consumption scale with the value box and the note for real-estate
    // advertisements (0.1 mm).
    void DrawAdvertScaleMarker(int pos, int baseY, const QString& caption, double value);
    void DrawRecommendationRow(int number, const QString& bauteil, const QString& beschreibung, const QString& yearsText,
                               const QString& costText, bool kombi, double rowHeight);
    // Lines firstLine to lastLine of the form text into the column (mm).
    void DrawJustifiedFormText(const QStringList& formText, int firstLine, int lastLine, TCertificateFont font, double left,
                               double right, double top, TCertificateFont boldFont);

private:
    void log(TPageItem item) { Log.append(std::move(item)); }
    // The log entry of a canvas shape (0.1 mm).
    void logShape(TPageItem::Kind kind, int left, int top, int right, int bottom, const QColor& colour);
    // A line in mm with a flat cap.
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour, double widthMm);
    int cx(double tenths) const;
    int cy(double tenths) const;
    QRect canvasRect(int left, int top, int right, int bottom) const;
    void drawInk(const QString& text, TCertificateFont font, double inkLeft, double top);
    void drawWatermark();

    std::unique_ptr<QPainter> m_painter;
    int m_width = 0, m_height = 0;  // 0.01 mm
    std::array<QFont, CertificateFontCount> m_fonts;
};

// Splits a text into words at the separators (ExtractFormWords); runs of separators give no
// empty words. The words are appended to words; the count of words found is returned.
int ExtractFormWords(const QString& separators, const QString& whiteSpace, const QString& content, QStringList& words);

// Scale position (0.1 mm from the scale's zero) of a value in kWh/(m²a): round(4.92 v), 0
// below 0, 1280 beyond 1230.
int ScalePosition(double value);
// The validity date: the same day ten years on, the 28th of February for a 29th.
QDate ValidUntil(const QDate& issue);
// The payback and cost texts of a recommendation row.
QString RecommendationYearsText(float amortisation);
QString RecommendationCostText(float kosten);
// German number texts: "%.Nn" grouped and "%.Nf" plain.
QString FormatN(double value, int decimals);
QString FormatF(double value, int decimals);
