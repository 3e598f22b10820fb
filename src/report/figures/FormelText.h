#pragma once
// Formula texts on a painter: "@" and the backquote make the next character a subscript, "^" a
// superscript and "|" a Greek letter (a character of the Symbol code page, drawn as its Unicode
// letter in the report font). All other characters are plain text.

#include <QList>
#include <QString>
#include <Qt>

class QPainter;

// One run of a formula text: a maximal run of plain characters or one marked character, with
// its width in pixels as drawn (measured in its own font, plus 2).
struct TFormelSegment {
    QString Text;
    QChar Kind;  // null: plain; else the marker
    int Width = 0;
};

// The segments of the text as the painter's current font measures them.
QList<TFormelSegment> FormelSegmente(const QPainter& painter, const QString& text);

// Draws text at (x, y) in the painter's current font. alignment: Qt::AlignLeft, AlignHCenter or
// AlignRight with Qt::AlignTop, AlignBottom or AlignBaseline (no flag: left and top). After a
// Greek letter the painter's font family is the report font of the settings.
void DrawFormelText(QPainter& painter, int x, int y, const QString& text, Qt::Alignment alignment = {});

// Plain text at (x, y) with the same alignment rules, no markers.
void DrawAlignedText(QPainter& painter, int x, int y, const QString& text, Qt::Alignment alignment = {});

// The family of the report font setting ("Arial" when none is set).
QString ReportFontFamily();
