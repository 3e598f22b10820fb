/*
 * Builds small report documents in memory, with content that is fixed apart from the vector
 * picture, and returns them by value. The builders work with a cursor: text and runs go to the
 * current paragraph of the current story or table cell, so the order of the calls is the order of
 * the content, and a missing move puts text in the wrong place. The raster and vector samples
 * supply the pictures, and PictureRuns collects the picture runs from a document for comparison.
 */
#pragma once
// A report document that uses every element of the model, for the back-ends' round trips.

#include "MergedDokument.h"
#include "report/doc/BerichtDokument.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPicture>

inline QByteArray SamplePng()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, as a buffer has no file name whose suffix could tell it.
    image.save(&buffer, "PNG");
    return bytes;
}

// A drawing of 40 mm x 30 mm in units of 0.01 mm: a black square from 10 to 20 mm, a blue
// bar of the given width at the top and a line of text.
inline TDocVectorPicture SampleVector(int barWidth = 3000)
{
    QPicture picture;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // copied into the result.
        QPainter p(&picture);
        p.fillRect(QRect(1000, 1000, 1000, 1000), Qt::black);
        // The bar starts at 5 mm, so the default of 3000 ends at 35 mm; a width above 3500 would
        // run past the 40 mm frame.
        p.fillRect(QRect(500, 200, barWidth, 300), Qt::blue);
        QFont font(QStringLiteral("Liberation Sans"));
        // Sized in drawing units, 250 being 2.5 mm; a point size would depend on the resolution of
        // the paint device.
        font.setPixelSize(250);
        p.setFont(font);
        p.drawText(QPointF(2500, 2500), QStringLiteral("Größe"));
    }
    return TDocVectorPicture(picture, QRect(0, 0, 4000, 3000), QSizeF(40, 30), 300);
}

// A document of text and a vector picture 8 cm wide.
inline TBerichtDokument VectorDokument(const TDocVectorPicture& picture = SampleVector())
{
    TBerichtDokument d;
    d.AddText(QStringLiteral("Seite"), {});
    TDocRun r;
    r.kind = rkPicture;
    r.vector = picture;
    // Twentieths of a point: 8 cm is 4535 and 6 cm is 3401, both cut to whole numbers, which keeps
    // the drawing's 4:3.
    r.picWidth = 4535;
    r.picHeight = 3401;
    d.AddRun(r);
    return d;
}

// The document's picture runs, in order.
inline QList<TDocRun> PictureRuns(const TBerichtDokument& d)
{
    QList<TDocRun> out;
    d.ForEachRun([&out](const TDocRun& r) {
        if (r.kind == rkPicture)
            out << r;
    });
    return out;
}

inline TBerichtDokument SampleDokument()
{
    TBerichtDokument d;
    d.page.left = 1000;
    d.defaultFont = QStringLiteral("Liberation Sans");
    TDocCharFormat plain;
    TDocCharFormat bold = plain;
    bold.bold = true;
    bold.halfPoints = 28;

    // Header and footer.
    d.GotoStoryEnd(dsHeader);
    d.AddText(QStringLiteral("Projekt Müller"), plain);
    d.GotoStoryEnd(dsFooter);
    d.CurrentParagraph().align = daCenter;
    d.AddText(QStringLiteral("Seite "), plain);
    TDocRun page;
    page.kind = rkField;
    page.field = dfPage;
    page.text = QStringLiteral("1");
    d.AddRun(page);
    d.AddText(QStringLiteral(" von "), plain);
    page.field = dfNumPages;
    d.AddRun(page);

    // Leaves the footer; without this the heading would be added behind the page numbers.
    d.GotoDocEnd();
    d.CurrentParagraph().style = QStringLiteral("Heading 1");
    d.CurrentParagraph().keepNext = true;
    // The page reference further down names this bookmark, so both strings must stay equal.
    d.AddBookmark(QStringLiteral("_Toc1"));
    d.AddText(QStringLiteral("Überschrift"), bold);
    d.NewParagraph();
    d.CurrentParagraph().style = QStringLiteral("Heading 2");
    // Braces and the backslash are control characters in RTF and come back intact only if they are
    // escaped.
    d.AddText(QStringLiteral("Variante: Dach {gedämmt} \\ 50 %"), bold);
    d.NewParagraph();
    TDocParagraph& p = d.CurrentParagraph();
    p.style.clear();
    p.align = daJustify;
    p.spaceBefore = 120;
    p.spaceAfter = 60;
    p.tabs = {{2268, dtLeft, QLatin1Char(',')}, {5000, dtRight, QLatin1Char(',')}, {6000, dtCenter, QLatin1Char(',')},
              {7000, dtDecimal, QLatin1Char(',')}, {8000, dtBar, QLatin1Char(',')}};
    TDocCharFormat f = plain;
    d.AddText(QStringLiteral("U"), f);
    f.sub = true;
    d.AddText(QStringLiteral("W"), f);
    // Starting again from plain clears the subscript, so no run is both sub- and superscript.
    f = plain;
    f.super = true;
    d.AddText(QStringLiteral("2"), f);
    f = plain;
    f.italic = true;
    f.underline = true;
    f.strike = true;
    f.colour = 0x336699;
    f.font = QStringLiteral("Liberation Serif");
    f.halfPoints = 20;
    d.AddText(QStringLiteral("λ σ Δ ϑ € ≤"), f);
    TDocRun tab;
    tab.kind = rkTab;
    d.AddRun(tab);
    // Leading and doubled blanks are easily collapsed in XML or HTML.
    d.AddText(QStringLiteral("  zwei  Blanks"), plain);
    TDocRun br;
    br.kind = rkLineBreak;
    d.AddRun(br);
    TDocRun pict;
    pict.kind = rkPicture;
    pict.picture = SamplePng();
    pict.picWidth = 1440;
    pict.picHeight = 1080;
    d.AddRun(pict);
    d.NewParagraph();
    // A fresh paragraph drops any tabs, spacing and justification taken over from the one before.
    d.CurrentParagraph() = TDocParagraph();
    d.CurrentParagraph().pageBreakBefore = true;
    d.AddText(QStringLiteral("Nach dem Umbruch"), plain);
    TDocRun ref;
    ref.kind = rkField;
    ref.field = dfPageRef;
    ref.fieldArg = QStringLiteral("_Toc1");
    ref.text = QStringLiteral("1");
    d.AddRun(ref);

    const int t = d.CreateTable(QStringLiteral("Inhalt"), 3, 2, {2268, 3402, 3968});
    d.Table(t).keepTogether = true;
    d.MergeCell(t, 0, 0);
    d.MoveToCell(t, 0, 0);
    d.AddText(QStringLiteral("verbunden"), bold);
    // MoveToCell takes column, then row, so this is the cell rows[0][2] shaded below.
    d.MoveToCell(t, 2, 0);
    d.AddText(QStringLiteral("rechts"), plain);
    d.Table(t).rows[0][2].shading = 0xEEEEEE;
    d.Table(t).rows[1][1].borders = {true, true, false, true, 0x112233};
    d.Table(t).rows[1][0].borders = {true, false, true, false, -1};
    d.MoveToCell(t, 1, 1);
    d.AddText(QStringLiteral("zwei"), plain);
    // Still inside the cell, which thus holds two paragraphs of different alignment.
    d.NewParagraph();
    d.CurrentParagraph().align = daRight;
    d.AddText(QStringLiteral("Absätze"), plain);
    d.GotoTableEnd();
    d.AddText(QStringLiteral("Ende"), plain);
    return d;
}

// One paragraph of text per picture position, the picture after the paragraph's first words.
inline TBerichtDokument PicturePositionsDokument()
{
    TBerichtDokument d;
    for (TDocPicturePosition position : {ppAlsZeichen, ppAbsatzAuto, ppAbsatzBeide, ppSeiteKeinUmbruch, ppSeiteBeide}) {
        // The number in the text tells which position a paragraph belongs to. After the last
        // picture an empty paragraph remains at the end.
        d.AddText(QStringLiteral("Bild %1 im Absatz").arg(int(position)), TDocCharFormat());
        TDocRun pict;
        pict.kind = rkPicture;
        pict.picture = SamplePng();
        pict.picWidth = 1440;
        pict.picHeight = 1080;
        pict.picPosition = position;
        d.AddRun(pict);
        d.AddText(QStringLiteral(" und Text daneben."), TDocCharFormat());
        d.NewParagraph();
    }
    return d;
}
