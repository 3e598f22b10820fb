#pragma once
// The editor's text and the report model: a story of the report document as a QTextDocument
// (paragraphs, character formats, tables with their names, pictures, page fields, bookmarks)
// and back, and the pages of a document painted onto a printer or a PDF file with its header
// and footer. The screen shows continuous text at 96 dots per inch (a twip is 1/15 pixel).

#include "report/doc/BerichtDokument.h"

#include <QFont>
#include <QObject>
#include <QList>
#include <QTextDocumentFragment>
#include <QTextFormat>
#include <QTextOption>
#include <QTextObjectInterface>
#include <memory>
#include <utility>

class QPagedPaintDevice;
class QTextBlock;
class QTextBlockFormat;
class QTextDocument;
class QTextCursor;
class QTextCharFormat;
class QTextTableCellFormat;

namespace EditorFormat {
// Properties of the QTextDocument that carry what Qt has no place for.
enum : int {
    ObjField = QTextFormat::UserObject + 1,  // a page field as a text object
    PropFieldKind = QTextFormat::UserProperty + 1,
    PropFieldText,
    PropFieldArg,
    PropTableName,
    PropTableKeep,
    PropStyle,
    PropBookmarks,
    PropKeepNext,
    PropPicture,  // the picture's bytes (PNG or JPEG)
    PropPictureJpeg,
    PropPicturePosition,  // TDocPicturePosition
};
}  // namespace EditorFormat

// The one story of the document into the text (replacing it) and back.
void StoryToText(const TBerichtDokument& doc, TDocStoryKind story, QTextDocument& text);
void TextToStory(const QTextDocument& text, TDocStory& story);
// The story inserted at the cursor (its first paragraph joins the cursor's); the cursor ends
// behind it.
void InsertStory(const TBerichtDokument& doc, TDocStoryKind story, QTextCursor& cursor);
// One paragraph's format and text as the model has them, and the model's formats as Qt's.
TDocParagraph ParagraphOf(const QTextBlock& block, const QString& defaultFont);
QTextBlockFormat BlockFormatOf(const TDocParagraph& p);
QTextCharFormat CharFormatOf(const TDocCharFormat& f, const QString& defaultFont);
TDocCharFormat DocCharFormatOf(const QTextCharFormat& cf, const QString& defaultFont);
// A table cell's borders and shading (0xRRGGBB, -1: none).
void SetCellLook(QTextTableCellFormat& cf, const TDocBorders& borders, int shading);
void CellLook(const QTextTableCellFormat& cf, TDocBorders& borders, int& shading);
// Registers the page-field painter on the text's layout (each document needs it once).
void RegisterFieldObjects(QTextDocument& text);
// A page field at the cursor: its shown text is the one of the screen ("1" for page numbers,
// today's date or time).
void InsertField(QTextCursor& cursor, TDocFieldKind kind);
// A picture (PNG or JPEG bytes, size in twips) at the cursor. Beside the text it floats at the
// left of its paragraph on the screen (Qt's text flows on the other side only); placed on the
// page without text beside it, the screen shows it in the line.
void InsertPicture(QTextCursor& cursor, const QByteArray& bytes, bool jpeg, int widthTwips, int heightTwips,
                   TDocPicturePosition position = ppAlsZeichen);

// How headers and footers are printed: never, on every page, not on the first, only on the last.
enum TKopfFussModus { kfNie = 0, kfAlle = 1, kfNichtErste = 2, kfNurLetzte = 3 };
bool KopfFussAufSeite(int modus, int seite, int seiten);

// What is painted: the body with header and footer, the page size and margins, the number the
// first page counts from less one (the page offset).
struct TDruckDokument {
    const QTextDocument* body = nullptr;
    const QTextDocument* header = nullptr;
    const QTextDocument* footer = nullptr;
    TDocPage page;
    int modus = kfAlle;
    int offset = 0;
    int fromPage = 0, toPage = 0;  // the pages to paint (counted from 1); 0: all
};
// Lays the body out in pages and paints them onto the device (printer, PDF, preview); the
// number of pages. The device gets the document's page size without margins of its own.
int PaintDocument(QPagedPaintDevice& device, const TDruckDokument& doc);
// The number of pages the body fills.
int PageCount(const TDruckDokument& doc);

// A copy of a body for a page plan laid out on another thread: its text in pieces and the
// document's settings, taken on the body's thread a few pieces at a time (CopyMore) so that
// the event loop runs between them, and only read by the other thread. The body must not
// change while the copy is taken (Revision tells; start anew). The pictures' bytes stay
// behind: pictures are laid out at the size of their format.
class TSeitenPlanVorlage {
public:
    explicit TSeitenPlanVorlage(const QTextDocument& body);
    // Copies pieces for about the given milliseconds, at least one; true once all are copied.
    bool CopyMore(int milliseconds);
    bool Complete() const { return m_complete; }
    // The body's revision when the copy began.
    int Revision() const { return m_revision; }

private:
    friend struct TSeitenPlanKopie;
    struct TStueck {
        QTextDocumentFragment text;
        QTextBlockFormat block;  // of its first paragraph
        QTextCharFormat chars;
    };
    const QTextDocument* m_body;
    int m_revision;
    int m_next = 0;  // the position the next piece starts at
    bool m_complete = false;
    QList<TStueck> m_pieces;
    QFont m_font;
    QTextOption m_option;
    QTextFrameFormat m_root;
    double m_indentWidth;
};
// The whole copy at once.
TSeitenPlanVorlage CopyForPagePlan(const QTextDocument& body);

// Where the body's lines fall on the printed pages (automatic page breaks included): laid out
// once, asked for every move of the cursor.
class TSeitenPlan {
public:
    explicit TSeitenPlan(const TDruckDokument& doc);
    // The body of a copy from CopyForPagePlan on this page; on any thread.
    TSeitenPlan(const TSeitenPlanVorlage& copy, const TDocPage& page);
    int Pages() const { return m_pages; }
    // The page and the line on it (both from 1) of a position of the body.
    std::pair<int, int> PageAndLine(int position) const;
    // The first position of the body on the page; -1 when the page has no line.
    int FirstPosition(int page) const;
    // The first positions of the pages from the second on.
    QList<int> PageStarts() const;

private:
    void take(QTextDocument& laidOut, double bodyHeight);
    struct TZeile {
        int position, page, lineOnPage;
    };
    QList<TZeile> m_lines;  // by position
    int m_pages = 1;
};
