/*
 * Edits one rich text in a QTextEdit, keeps its header and footer in two further QTextDocuments,
 * and converts all three to and from TBerichtDokument for files, memos, PDF and print. Loading a
 * file, a memo or a default text passes through SetDokument, and Dokument gathers the same parts
 * again for Rtf(). Page numbers and page lines come from a TSeitenPlan that counts as current only
 * for one text revision and one page format. After a change the plan is laid out on a copy of the
 * text in a worker thread once typing pauses, while plan() lays it out at once when a caller needs
 * it. Editing commands call setHint() just before they change the text, so that the undo step they
 * cause gets its description.
 */
#include "report/ui/Editor.h"

#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/TextCodec.h"
#include "platform/widgets/FensterListe.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/SpellCheck.h"
#include "platform/widgets/ui/LexSuch.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/EditorDialoge.h"
#include "report/ui/EditorDokument.h"
#include "report/ui/EditorFormatDialoge.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <QTextTable>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWidgetAction>

namespace {

// Decodes the captions of this source as UTF-8: the "ü" of "Einfügen" is two bytes there and would
// show as two characters if it were read as Latin-1.
QString Q(const char* text) { return QString::fromUtf8(text); }

const QString ProgramTitle = QStringLiteral("QIV Trivelmoranda 2027");
// Names of the document variables that carry the print mode and the page offset.
// SetPrintHeaderFooter and SetPageOffset write them into m_variables, SetDokument reads them back,
// so both settings travel with the document.
const QString VarPrintHeaderFooter = QStringLiteral("PrintHeaderFooter");
const QString VarPageOffset = QStringLiteral("PageOffset");

// Only the suffix decides, whatever the case: "A.TXT" is plain text. A name with another suffix,
// or with none, takes the RTF path in LoadFromFile and SaveToFile.
bool IsText(const QString& fileName) { return QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0; }

// Text modules and inserted files are rich-text or plain-text files; anything else (a folder,
// a device, a file of another kind) is not taken.
bool IsInsertableFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    return info.exists() && info.isFile() && (suffix == QLatin1String("rtf") || suffix == QLatin1String("txt"));
}

// Reads the bytes as UTF-8 first and falls back to Windows-1252 when they are not valid UTF-8. A
// lone byte 0xFC, for example, is no UTF-8 sequence but is "ü" in Windows-1252. When the file
// cannot be opened, text stays as it was.
bool ReadPlainText(const QString& fileName, QString& text)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() does its work only when its result is turned into a QString, so hasError() may be
    // asked only after this assignment.
    text = utf8.decode(bytes);
    if (utf8.hasError())
        text = DecodeWindows1252(bytes);
    return true;
}

// An integer document variable; a missing or bad value leaves the fallback.
int IntVariable(const TBerichtDokument& doc, const QString& name, int fallback)
{
    // " 12 " gives 12. An empty string, "abc" or a number too large for int leaves ok false and so
    // yields the fallback.
    bool ok = false;
    const int v = doc.Variable(name).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// Needed for the values ExportPdf puts into its XMP packet: a raw ampersand or angle bracket in a
// title, author or keyword would break the XML.
QString XmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

// The text view: continuous text, the start of each printed page (marked and automatic breaks)
// drawn as a dashed line with " Seite " and the page's number.
class TEditorText : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    // The body's first position on each page from the second on.
    std::function<QList<int>()> pageStarts;
    // Set to false by SetLayoutMode for mode 0 only, the continuous view without page lines.
    bool showPages = true;

protected:
    // Draws the page lines over the finished text. For each page start it finds the block, adds
    // the offset of the screen line within that block, and subtracts the scroll position to get
    // from document to viewport coordinates.
    void paintEvent(QPaintEvent* event) override
    {
        QTextEdit::paintEvent(event);
        if (!showPages || !pageStarts)
            return;
        // A scroll area is painted on its viewport; a painter opened on the widget itself would
        // not reach the text.
        QPainter p(viewport());
        QPen pen(QColor(140, 140, 140));
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        QFont f = font();
        f.setPointSizeF(7);
        p.setFont(f);
        const int dy = verticalScrollBar()->value();
        // The list starts with the second page, so the counter is raised before its first use. It
        // is also raised for entries that are skipped below, which keeps the later labels right.
        int page = 1;
        for (const int position : pageStarts()) {
            ++page;
            // The starts may come from a plan older than the text. After a deletion a position can
            // lie beyond the end, and findBlock() then returns an invalid block.
            const QTextBlock b = document()->findBlock(position);
            if (!b.isValid())
                continue;
            // The screen's lines are not the printed ones: the line that holds the position.
            double top = document()->documentLayout()->blockBoundingRect(b).top();
            // A layout counts characters from the start of its block: page start 130 in a block
            // that begins at 100 is character 30. The y of the line holding it is added to the
            // block's top. A block not laid out yet has no lines, and then its top alone serves.
            if (const QTextLayout* layout = b.layout(); layout && layout->lineCount() > 0) {
                const QTextLine line = layout->lineForTextPosition(std::clamp(position - b.position(), 0, b.length() - 1));
                if (line.isValid())
                    top += line.y();
            }
            // With a top of 1250 and the view scrolled by 1000, the line is drawn at 249. The
            // tolerance of 10 pixels lets a line just below the viewport still show its label,
            // which stands above the line.
            const int y = int(top) - dy - 1;
            if (y < -10 || y > viewport()->height() + 10)
                continue;
            p.drawLine(0, y, viewport()->width(), y);
            const QString label = Q(" Seite ") + QString::number(page);
            p.drawText(QPoint(viewport()->width() - p.fontMetrics().horizontalAdvance(label) - 6, y - 2), label);
        }
    }
public:
    // The pop-up of a picture; false where there is none (the text's own pop-up then).
    std::function<bool(const QPoint& at, const QPoint& global)> pictureMenu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (pictureMenu && pictureMenu(event->pos(), event->globalPos()))
            return;
        QTextEdit::contextMenuEvent(event);
    }
};

// The picture the selection is, or the one beside the cursor, selected in c.
bool SelectPicture(QTextCursor& c)
{
    const QTextDocument* d = c.document();
    // Tests one character. Qt stores an inline picture as a single object replacement character,
    // but other inline objects use the same one, so the format must be an image format too. The
    // const_cast is there because a cursor wants a non-const document; t only reads.
    auto picture = [d](int at) {
        // characterCount() includes the final paragraph separator, so a character that can be
        // selected has an index of at most characterCount() - 2.
        if (at < 0 || at >= d->characterCount() - 1)
            return false;
        QTextCursor t(const_cast<QTextDocument*>(d));
        t.setPosition(at);
        t.setPosition(at + 1, QTextCursor::KeepAnchor);
        return t.selectedText() == QString(QChar::ObjectReplacementCharacter) && t.charFormat().isImageFormat();
    };
    // Without a selection at cursor position 5, character 5 (right of the cursor) is tried first
    // and then character 4 (left of it). A selection has to be exactly one character long to count
    // as a picture.
    const int start = c.hasSelection() ? c.selectionStart() : c.position();
    for (int at : {start, c.position() - 1})
        if ((!c.hasSelection() || c.selectionEnd() - c.selectionStart() == 1) && picture(at)) {
            // The cursor ends behind the picture. charFormat() describes the character before the
            // position, so the callers get the picture's own format from c.
            c.setPosition(at);
            c.setPosition(at + 1, QTextCursor::KeepAnchor);
            return true;
        }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and commands

TfrmEditor::TfrmEditor(QWidget* parent, const QString& printTitle) : QMainWindow(parent), PrintTitle(printTitle)
{
    setWindowFlag(Qt::Window);
    // An accepted close deletes the window. The editors opened by "Neu" and "Öffnen..." depend on
    // it, because nothing keeps a pointer to them once they are shown.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmEditor"));
    setProperty("HelpKey", QStringLiteral("Editor"));
    auto* view = new TEditorText(this);
    m_text = view;
    // Reads m_plan directly and not through plan(): painting must not start a layout. Until a new
    // plan is ready the page lines of the previous one are drawn, and before the first plan there
    // are none.
    view->pageStarts = [this] { return m_plan ? m_plan->PageStarts() : QList<int>(); };
    m_text->setObjectName(QStringLiteral("TextMemo"));
    m_text->setAcceptRichText(true);
    m_text->setTabStopDistance(48);
    setCentralWidget(m_text);
    m_header = new QTextDocument(this);
    m_footer = new QTextDocument(this);
    FensterListe().Add(this, Q("neues Dokument"));
    // Comes before buildActions(), which ticks the print mode that SetDokument sets here. At this
    // point the actions, the menus and the status label do not exist yet, so SetDokument and
    // showGridLines test their pointers first.
    clearDocument();
    buildActions();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    statusBar()->addWidget(m_status, 1);
    m_previewTimer = new QTimer(this);
    // Each start() begins the 600 ms anew, so during steady typing the pages are painted only
    // after the last key. The dock may have been closed in the meantime, hence the test when the
    // time is up.
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(600);
    connect(m_previewTimer, &QTimer::timeout, this, [this] {
        if (m_previewWidget && m_previewDock->isVisible()) {
            m_previewWidget->updatePreview();
            followPreview();
        }
    });
    // The print plan behind the status line is laid out again once typing pauses.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(300);
    // A caller of plan() may have laid the text out while the timer ran; then the result only has
    // to be shown. Otherwise the layout starts in the background.
    connect(m_statusTimer, &QTimer::timeout, this, [this] {
        if (planCurrent())
            showPlan();
        else
            layOutPlanAside();
    });
        connect(m_text->document(), &QTextDocument::modificationChanged, this, [this] { updateTitle(); });
    connect(m_text, &QTextEdit::cursorPositionChanged, this, [this] { updateStatus(); });
    connect(m_text, &QTextEdit::currentCharFormatChanged, this, [this] { updateFormatCombos(); });
    connect(m_text->document(), &QTextDocument::contentsChanged, this, [this] { schedulePreview(); });
    QTextDocument* body = m_text->document();
    connect(body, &QTextDocument::undoCommandAdded, this, [this] {
        // A new step (or typing merged into the last): the descriptions up to it, then its own.
        const int n = m_text->document()->availableUndoSteps();
        // Brings the list to n - 1 entries before the new step is added. With n = 3 and an empty
        // list, two "Eingabe" go in front and the new description becomes the third.
        while (m_undoTexts.size() < n - 1)
            m_undoTexts.prepend(Q("Eingabe"));
        // If the list is longer than the stack, the surplus at its end is dropped: with n = 2 and
        // three entries one is left, and the new one makes two.
        m_undoTexts.resize(std::max(0, n - 1));
        m_undoTexts << (m_pendingHint.isEmpty() ? Q("Eingabe") : m_pendingHint);
        // A new step makes Qt discard the steps that could be redone, so their descriptions go
        // too.
        m_redoTexts.clear();
        updateUndoHints();
    });
    // Undo and redo add no step and so do not reach the handler above. These three signals let
    // updateUndoHints() move the descriptions after them, also when the user undoes by key.
    connect(body, &QTextDocument::contentsChanged, this, [this] { updateUndoHints(); });
    connect(body, &QTextDocument::undoAvailable, this, [this] { updateUndoHints(); });
    connect(body, &QTextDocument::redoAvailable, this, [this] { updateUndoHints(); });
    // The modified flag is kept on the body document alone, so changes of the header and footer
    // have to be passed on by hand. SetDokument blocks these signals while it loads, or opening a
    // document would mark it as changed.
    for (QTextDocument* d : {m_header, m_footer})
        connect(d, &QTextDocument::contentsChanged, this, [this] {
            SetModified(true);
            schedulePreview();
        });
    resize(900, 700);
    RestoreFormPlacement(*this, QStringLiteral("Editor"));
    SetModified(false);
    updateTitle();
    updateStatus();
    updateUndoHints();
}

// One background layout. While thread is null the text is still being copied; once it is set, the
// worker reads copy and page and writes plan, and the GUI thread leaves all three alone until it
// has waited for the thread. m_planLauf holds the run for that whole time.
struct TfrmEditor::TPlanLauf {
    QThread* thread = nullptr;
    std::unique_ptr<TSeitenPlanVorlage> copy;  // freed here, on the GUI thread
    TDocPage page;
    std::unique_ptr<TSeitenPlan> plan;  // set by the worker; read once it finished
};

TfrmEditor::~TfrmEditor()
{
    // The worker still uses the run's copy and writes its plan. Without the wait, the members
    // would be freed under it.
    if (m_planLauf && m_planLauf->thread) {
        m_planLauf->thread->wait();
        delete m_planLauf->thread;
    }
    FensterListe().Remove(this);
    // Deleted here, ahead of the children Qt deletes later on, because the dialog was given
    // m_header and m_footer and both are among those children.
    if (m_manHeadFoot)
        delete m_manHeadFoot;
}

// Runs once, from the constructor. The object names given here are more than labels:
// loadToolbarLayout and showToolbarCommands recognise a command of the bar by them, and the names
// of hidden commands are stored in the user's file.
void TfrmEditor::buildActions()
{
    QToolBar* bar = addToolBar(Q("Editor"));
    bar->setObjectName(QStringLiteral("barEditor"));
    m_bar = bar;
    QMenu* datei = menuBar()->addMenu(Q("Datei"));
    QMenu* start = menuBar()->addMenu(Q("Start"));
    QMenu* tabellen = menuBar()->addMenu(Q("Tabellen"));
    QMenu* ansicht = menuBar()->addMenu(Q("Ansicht"));
    QMenu* bearbeiten = menuBar()->addMenu(Q("Bearbeiten"));
    QMenu* einfuegen = menuBar()->addMenu(Q("Einfügen"));
    // Connects to triggered(bool), so a slot may take the checked state or no argument. triggered
    // is sent for the user's choice and for trigger(), but not for setChecked(); ticking an action
    // from code therefore does not run its command.
    auto add = [this](QMenu* menu, const char* name, const char* caption, const char* hint, QKeySequence key, auto slot) {
        QAction* a = menu->addAction(Q(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(Q(hint));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto toBar = [bar](QAction* a) {
        bar->addAction(a);
        return a;
    };

    // Datei
    add(datei, "actNeu", "Neu", "Neues Dokument", QKeySequence::New, [this] {
        // The new window gets this window's parent and not this window itself, so it stays open
        // when this one is closed. The catalogue is handed on for its placeholder commands.
        auto* e = new TfrmEditor(parentWidget(), Q("Unbenannt"));
        e->SetKatalog(m_katalog);
        e->show();
    });
    add(datei, "actOeffnen", "Öffnen...", "Datei öffnen", QKeySequence::Open, [this] {
        const QString file = QFileDialog::getOpenFileName(this, Q("Editor-Datei öffnen"), QString(),
                                                          Q("RichText Format (*.rtf);;Textdateien (*.txt);;ASCII-Dateien (*.asc);;Alle Dateien (*.*)"));
        if (file.isEmpty())
            return;
        auto* e = new TfrmEditor(parentWidget());
        e->SetKatalog(m_katalog);
        if (!e->LoadFromFile(file)) {
            // The window was not shown and so will not be closed either; WA_DeleteOnClose would
            // not free it. LoadFromFile has already told the user why it failed.
            delete e;
            return;
        }
        e->show();
    });
    toBar(add(datei, "actSpeichern", "Speichern", "Datei speichern", QKeySequence::Save, [this] { save(); }));
    add(datei, "actSpeichernUnter", "Speichern als...", "Datei unter neuem Namen speichern", QKeySequence(), [this] { saveAs(); });
    add(datei, "actDateiEinfuegen", "Datei einfügen...", "Eine Datei an der Schreibmarke einfügen", QKeySequence(), [this] {
        const QString file = QFileDialog::getOpenFileName(this, Q("Datei einfügen"), QString(), Q("RichText Format (*.rtf);;Textdateien (*.txt)"));
        if (!file.isEmpty())
            InsertFileAtCursor(file);
    });
    QMenu* vorgabe = datei->addMenu(Q("Vorgabe"));
    m_vorgabeLaden = add(vorgabe, "actVorgabeLaden", "Vorgabe laden", "Vorgabetext laden", QKeySequence(), [this] { LoadVorgabe(); });
    m_vorgabeSpeichern = add(vorgabe, "actVorgabeSpeichern", "als Vorgabe speichern", "Text als Vorgabe speichern", QKeySequence(), [this] { SaveVorgabe(); });
    // Default texts exist for memos only; SetMemo enables both commands.
    m_vorgabeLaden->setEnabled(false);
    m_vorgabeSpeichern->setEnabled(false);
    datei->addSeparator();
    toBar(add(datei, "actPdfExport", "PDF-Export", "Das Dokument als PDF-Datei speichern", QKeySequence(), [this] { pdfExportDialog(); }));
    add(datei, "actSeitenansichtDialog", "Seitenansicht...", "Druckvorschau", QKeySequence(), [this] {
        QPrintPreviewDialog dialog(m_printer.get(), this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PaintPages(p); });
        dialog.exec();
    });
    add(datei, "actSeitenlayout", "Seitenlayout...", "Seitengröße und Ränder", QKeySequence(), [this] { pageSetup(); });
    add(datei, "actDruckerEinrichten", "Drucker einrichten...", "Drucker und Seite einrichten", QKeySequence(), [this] { pageSetup(); });
    toBar(add(datei, "actDrucken", "Drucken...", "Dokument drucken", QKeySequence::Print, [this] { printDocument(); }));
    datei->addSeparator();
    add(datei, "actBeenden", "Editor beenden", "Fenster schließen", QKeySequence(), [this] { close(); });
    bar->addSeparator();

    // Bearbeiten
    m_undo = toBar(add(bearbeiten, "actUndo", "Rückgängig", "Undo", QKeySequence::Undo, [this] { m_text->undo(); }));
    m_redo = toBar(add(bearbeiten, "actRedo", "Wiederholen", "Redo", QKeySequence::Redo, [this] { m_text->redo(); }));
    bearbeiten->addSeparator();
    // These commands carry no shortcut of their own: QTextEdit handles the usual keys for cut,
    // copy, paste and select all itself while it has the focus.
    add(bearbeiten, "actAusschneiden", "Ausschneiden", "Ausschneiden", QKeySequence(), [this] { m_text->cut(); });
    add(bearbeiten, "actKopieren", "Kopieren", "Kopieren", QKeySequence(), [this] { m_text->copy(); });
    add(bearbeiten, "actEinfuegen", "Einfügen", "Einfügen", QKeySequence(), [this] { m_text->paste(); });
    add(bearbeiten, "actLoeschen", "Löschen", "Markierung löschen", QKeySequence(), [this] { m_text->textCursor().removeSelectedText(); });
    add(bearbeiten, "actAllesMarkieren", "Alles markieren", "Alles markieren", QKeySequence(), [this] { m_text->selectAll(); });
    add(bearbeiten, "actMarkierungAufheben", "Markierung aufheben", "Markierung aufheben", QKeySequence(), [this] {
        // textCursor() returns a copy, so the cleared selection shows only after the cursor is set
        // back.
        QTextCursor c = m_text->textCursor();
        c.clearSelection();
        m_text->setTextCursor(c);
    });
    bearbeiten->addSeparator();
    m_spellStart = add(bearbeiten, "actRechtschreibung", "Rechtschreibprüfung starten...", "Rechtschreibprüfung", QKeySequence(), [this] { startSpellCheck(); });
    add(bearbeiten, "actRechtschreibungEinstellen", "Rechtschreibprüfung einstellen...", "Wörterbuch der Rechtschreibprüfung", QKeySequence(), [this] {
        SpellSetupDialog();
    });
    m_spellAsYouGo = add(bearbeiten, "actSpellAsYouGo", "Spell as you go", "Rechtschreibprüfung während der Eingabe", QKeySequence(), [this](bool on) { SetSpellAsYouGo(on); });
    m_spellAsYouGo->setCheckable(true);

    // Start: character formats and combos
    // The key toggles of the word processors the users know: F(ett), K(ursiv), U(nterstrichen).
    toBar(add(start, "actFett", "Fett", "Fett (Strg+F)", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        // setHint() has to come before the edit: undoCommandAdded is sent while the edit runs, and
        // its handler takes the description that is pending at that moment.
        setHint(Q("Fett"));
        // Every weight from QFont::Bold upwards counts as bold and goes back to normal; a lighter
        // one, such as DemiBold, becomes bold.
        m_text->setFontWeight(m_text->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    }));
    toBar(add(start, "actKursiv", "Kursiv", "Kursiv (Strg+K)", QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        setHint(Q("Kursiv"));
        m_text->setFontItalic(!m_text->fontItalic());
    }));
    toBar(add(start, "actUnterstrichen", "Unterstrichen", "Unterstrichen (Strg+U)", QKeySequence(Qt::CTRL | Qt::Key_U), [this] {
        setHint(Q("Unterstrichen"));
        m_text->setFontUnderline(!m_text->fontUnderline());
    }));
    add(start, "actStandardformat", "Standardformatierung", "Zeichenformate der Markierung löschen", QKeySequence(), [this] {
        setHint(Q("Standardformatierung"));
        QTextCursor c = m_text->textCursor();
        // setCharFormat() replaces the whole format, unlike a merge. As plain holds only the
        // document's default family and size, bold, italics, colours and the rest disappear.
        QTextCharFormat plain;
        plain.setFontFamilies({m_text->document()->defaultFont().family()});
        plain.setFontPointSize(m_text->document()->defaultFont().pointSizeF());
        c.setCharFormat(plain);
    });
    add(start, "actFormatvorlagenLoeschen", "Formatvorlagen löschen", "Absatzformatvorlagen des Dokuments löschen", QKeySequence(), [this] {
        setHint(Q("Formatvorlagen löschen"));
        QTextCursor c(m_text->document());
        // The edit block makes one undo step of all paragraphs. Only the style property is taken
        // away; indents, spacing and alignment in the same block format stay as they are.
        c.beginEditBlock();
        for (QTextBlock b = m_text->document()->begin(); b.isValid(); b = b.next()) {
            if (!b.blockFormat().hasProperty(EditorFormat::PropStyle))
                continue;
            QTextBlockFormat f = b.blockFormat();
            f.clearProperty(EditorFormat::PropStyle);
            c.setPosition(b.position());
            c.setBlockFormat(f);
        }
        c.endEditBlock();
    });
    start->addSeparator();
    add(start, "actZeichen", "Zeichen...", "Schriftart, Größe, Schnitt und Farbe der Zeichen", QKeySequence(), [this] { ZeichenDialog(); });
    add(start, "actAbsatz", "Absatz...", "Ausrichtung, Einzüge und Abstände der Absätze", QKeySequence(), [this] { AbsatzDialog(); });
    add(start, "actTabulatoren", "Tabulatoren...", "Tabulatoren der Absätze", QKeySequence(), [this] { TabulatorenDialog(); });
    add(start, "actBullets", "Bullets...", "Aufzählungszeichen oder Nummern vor den Absätzen", QKeySequence(), [this] { BulletsDialog(); });
    add(start, "actFormatvorlage", "Formatvorlage...", "Formatvorlage der Absätze", QKeySequence(), [this] { FormatvorlageDialog(); });
    add(start, "actRaender", "Ränder...", "Linien und Schattierung der Tabellenzellen", QKeySequence(), [this] { RaenderDialog(); });
    bar->addSeparator();
    m_fontName = new QFontComboBox(this);
    m_fontName->setObjectName(QStringLiteral("cbFontName"));
    bar->addWidget(m_fontName);
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        // updateFormatCombos() sets this box to the font at the cursor, which sends the same
        // signal as a choice by the user. Without this test, moving the cursor would write formats
        // into the text.
        if (m_updatingCombos)
            return;
        setHint(Q("Schriftart"));
        QTextCharFormat cf;
        // The format holds the family alone, so merging it leaves size, weight and colour of the
        // selected text untouched.
        cf.setFontFamilies({f.family()});
        m_text->mergeCurrentCharFormat(cf);
    });
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(QStringLiteral("cbFontSize"));
    // Item i is the size i + 1 points.
    for (int i = 1; i <= 72; ++i)
        m_fontSize->addItem(QString::number(i));
    bar->addWidget(m_fontSize);
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_updatingCombos || index < 0)
            return;
        setHint(Q("Schriftgröße"));
        QTextCharFormat cf;
        cf.setFontPointSize(index + 1);
        m_text->mergeCurrentCharFormat(cf);
    });
    // The colour combos by their tag: 1 text, 2 character background, 3 paragraph.
    const char* colourNames[] = {"cbTextFarbe", "cbHintergrundFarbe", "cbAbsatzFarbe"};
    // The first entry carries an invalid QColor and stands for "no colour set". updateFormatCombos
    // relies on its being entry 0.
    const QList<std::pair<QString, QColor>> colours = {
        {Q("Automatisch"), QColor()}, {Q("Schwarz"), Qt::black}, {Q("Rot"), Qt::red}, {Q("Grün"), QColor(0, 128, 0)},
        {Q("Blau"), Qt::blue}, {Q("Gelb"), Qt::yellow}, {Q("Grau"), Qt::gray}, {Q("Weiß"), Qt::white}};
    for (int tag = 1; tag <= 3; ++tag) {
        auto* cb = new QComboBox(this);
        cb->setObjectName(QString::fromLatin1(colourNames[tag - 1]));
        for (const auto& [name, colour] : colours)
            cb->addItem(name, colour);
        bar->addWidget(cb);
        m_colours[tag - 1] = cb;
        connect(cb, &QComboBox::currentIndexChanged, this, [this, tag, cb](int index) {
            if (m_updatingCombos || index < 0)
                return;
            const QColor colour = cb->itemData(index).value<QColor>();
            setHint(Q("Farbe"));
            if (tag == 3) {
                QTextBlockFormat bf;
                if (colour.isValid())
                    bf.setBackground(colour);
                else
                    bf.clearBackground();
                QTextCursor c = m_text->textCursor();
                c.mergeBlockFormat(bf);
                return;
            }
            QTextCharFormat cf;
            if (tag == 1)
                cf.setForeground(colour.isValid() ? QBrush(colour) : QBrush());
            else
                cf.setBackground(colour.isValid() ? QBrush(colour) : QBrush());
            if (!colour.isValid()) {
                QTextCursor c = m_text->textCursor();
                QTextCharFormat current = c.charFormat();
                if (tag == 1)
                    current.clearForeground();
                else
                    current.clearBackground();
                c.setCharFormat(current);
                m_text->setTextCursor(c);
                return;
            }
            m_text->mergeCurrentCharFormat(cf);
        });
    }
    bar->addSeparator();

    // Einfügen
    add(einfuegen, "actPlatzhalter", "Platzhalter...", "Platzhalter einfügen", QKeySequence(), [this] { PlatzhalterEinfuegen(); });
    add(einfuegen, "actGrafikPlatzhalter", "Grafik einfügen", "Platzhalter einer Grafik einfügen", QKeySequence(), [this] { GrafikEinfuegen(); });
    add(einfuegen, "actTabellePlatzhalter", "Tabelle einfügen", "Platzhalter einer Tabelle einfügen", QKeySequence(), [this] { TabelleEinfuegen(); });
    add(einfuegen, "actTextbaustein", "Textbaustein einfügen", "Textbaustein an der Schreibmarke einfügen", QKeySequence(), [this] { TextbausteinEinfuegen(); });
    einfuegen->addSeparator();
    add(einfuegen, "actSonderzeichen", "Sonderzeichen...", "Sonderzeichen einfügen", QKeySequence(), [this] { SonderzeichenDialog(); });
    add(einfuegen, "actBild", "Grafik...", "Bilddatei einfügen", QKeySequence(), [this] {
        // The view's read-only state stops what the user types, but not an edit made through a
        // QTextCursor, so the command has to test it itself.
        if (ReadOnly())
            return;
        const QString file = QFileDialog::getOpenFileName(this, Q("Grafik einfügen"), QString(),
                                                          Q("Bilder (*.png *.gif *.jpeg *.jpg *.bmp)"));
        if (!file.isEmpty())
            InsertPictureFile(file);
    });
    toBar(add(einfuegen, "actSeitenumbruch", "Seitenwechsel", "Seitenwechsel einfügen", QKeySequence(), [this] {
        if (ReadOnly())
            return;
        setHint(Q("Seitenwechsel"));
        QTextCursor c = m_text->textCursor();
        // The new paragraph takes over the current block format and adds the break. Text behind
        // the cursor moves into that paragraph and so onto the next page; text before it stays
        // where it is.
        QTextBlockFormat f = c.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(f);
        m_text->setTextCursor(c);
    }));
    einfuegen->addSeparator();
    const std::pair<const char*, TDocFieldKind> fields[] = {
        {"Seitennummer", dfPage}, {"Nächste Seitennummer", dfNextPage}, {"Vorherige Seitennummer", dfPrevPage},
        {"Seitenanzahl", dfNumPages}, {"Datum", dfDate}, {"Uhrzeit", dfTime}};
    int fieldNr = 0;
    for (const auto& [caption, kind] : fields) {
        // A copy, because a structured binding cannot be captured by a lambda before C++20.
        const TDocFieldKind k = kind;
        const QByteArray name = "actFeld" + QByteArray::number(fieldNr++);
        add(einfuegen, name.constData(), caption, caption, QKeySequence(), [this, k] { InsertPageField(k); });
    }

    // Tabellen
    add(tabellen, "actTabelle", "Tabelle...", "Tabelle einfügen", QKeySequence(), [this] { insertTableDialog(); });
    add(tabellen, "actZellenVerbinden", "Zellen verbinden", "Die markierten Zellen zu einer verbinden", QKeySequence(), [this] { ZellenVerbinden(); });
    add(tabellen, "actTabellenName", "Tabellen Name...", "Die Tabelle an der Schreibmarke umbenennen", QKeySequence(), [this] { TabellenName(); });
    QAction* keep = add(tabellen, "actTabellenNichtTrennen", "Tabellen nicht trennen", "Tabellen nicht über Seiten trennen", QKeySequence(), [this](bool on) {
        // Kept with every table of the text, written with the file.
        QTextFrame* root = m_text->document()->rootFrame();
        for (QTextFrame* f : root->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                QTextTableFormat tf = t->format();
                tf.setProperty(EditorFormat::PropTableKeep, on);
                t->setFormat(tf);
            }
    });
    keep->setCheckable(true);
    // setChecked() sends no triggered signal, so the setting only decides how the tick starts; no
    // table is changed by it.
    keep->setChecked(Settings().Bool(eixKeepTables));

    // Ansicht
    m_statusLine = add(ansicht, "actStatuszeile", "Statuszeile", "Statuszeile zeigen", QKeySequence(), [this](bool on) { statusBar()->setVisible(on); });
    m_statusLine->setCheckable(true);
    m_statusLine->setChecked(true);
    m_gridLines = add(ansicht, "actTabellenlinien", "Tabellenlinien", "Hilfslinien der Tabellen zeigen", QKeySequence(), [this] { showGridLines(); });
    m_gridLines->setCheckable(true);
    m_gridLines->setChecked(true);
    QAction* marks = add(ansicht, "actAbsatzzeichen", "Absatzzeichen", "Absatz- und Tabulatorzeichen zeigen", QKeySequence(), [this](bool on) {
        // The option is read, changed in two flags and set again, so whatever else it holds, such
        // as wrapping and tab stops, is kept.
        QTextOption o = m_text->document()->defaultTextOption();
        o.setFlags(on ? o.flags() | QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                      : o.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators));
        m_text->document()->setDefaultTextOption(o);
    });
    marks->setCheckable(true);
    m_preview = add(ansicht, "actSeitenansicht", "Seitenansicht", "Seitenvorschau zeigen", QKeySequence(), [this](bool on) {
        // The dock and its preview are built when the pages are first asked for and are then only
        // shown and hidden. Other methods must therefore expect m_previewDock and m_previewWidget
        // to be null.
        if (on && !m_previewDock) {
            m_previewDock = new QDockWidget(Q("Vorschau"), this);
            m_previewDock->setObjectName(QStringLiteral("ThumbWindow"));
            m_previewWidget = new QPrintPreviewWidget(m_printer.get(), m_previewDock);
            m_previewWidget->setObjectName(QStringLiteral("WPPreview1"));
            // The layout view "without header and footer" shows the pages without them.
            connect(m_previewWidget, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paintPages(p, m_layoutMode != 6); });
            m_previewWidget->setViewMode(m_layoutMode == 8 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
            m_previewDock->setWidget(m_previewWidget);
            addDockWidget(Qt::RightDockWidgetArea, m_previewDock);
            // A click on a page moves the editor there.
            if (auto* view = m_previewWidget->findChild<QGraphicsView*>())
                view->viewport()->installEventFilter(this);
            // Closing the preview releases its button.
            connect(m_previewDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
                // The dock also reports itself invisible when the whole editor is hidden.
                // isHidden() sorts that case out, so the preview's button and the layout mode are
                // kept then.
                if (!visible && !isHidden()) {
                    // Must come before SetLayoutMode: that method triggers the action when its
                    // tick does not fit the mode, and mode 3 expects it unticked. As setChecked()
                    // sends no triggered signal, the handler around this one is not entered again.
                    m_preview->setChecked(false);
                    // Closing the pages leaves the layout view for the normal one.
                    if (m_layoutMode >= 6)
                        SetLayoutMode(3);
                }
            });
        }
        if (m_previewDock) {
            m_previewDock->setVisible(on);
            if (on) {
                m_previewWidget->updatePreview();
                followPreview();
            }
        }
    });
    m_preview->setCheckable(true);
    ansicht->addSeparator();
    QMenu* modes = ansicht->addMenu(Q("Kopf- und Fußzeilen drucken"));
    m_printModes = new QActionGroup(this);
    const char* modeCaptions[] = {"Nie", "Auf allen Seiten", "Nicht auf der ersten Seite", "Nur auf der letzten Seite"};
    // The index is the mode itself: "Nie" is 0 and "Nur auf der letzten Seite" is 3, the upper
    // limit to which SetDokument and SetPrintHeaderFooter clamp. The order of the captions must
    // not change.
    for (int mode = 0; mode < 4; ++mode) {
        QAction* a = modes->addAction(Q(modeCaptions[mode]));
        a->setObjectName(QStringLiteral("actDruckKopfFuss%1").arg(mode));
        a->setCheckable(true);
        a->setData(mode);
        m_printModes->addAction(a);
        connect(a, &QAction::triggered, this, [this, mode] { SetPrintHeaderFooter(mode); });
    }
    m_printModes->actions().at(m_printMode)->setChecked(true);
    QMenu* kopf = ansicht->addMenu(Q("Kopfzeile"));
    QMenu* fuss = ansicht->addMenu(Q("Fußzeile"));
    // The menus' own actions are kept so that SetMemo can disable both submenus for a memo.
    m_kopfzeile = kopf->menuAction();
    m_fusszeile = fuss->menuAction();
    // Both submenus get the same two commands, each of which saves or loads header and footer
    // together. They differ only in the object name, for instance actKopfSpeichern and
    // actFussSpeichern.
    for (QMenu* m : {kopf, fuss}) {
        const QString which = m == kopf ? QStringLiteral("Kopf") : QStringLiteral("Fuss");
        QAction* s = m->addAction(Q("Speichern..."));
        s->setObjectName(QStringLiteral("act%1Speichern").arg(which));
        connect(s, &QAction::triggered, this, [this] {
            TFileRequest request;
            request.caption = Q("Kopf- und Fußzeilen speichern");
            request.filter = Q("RTF-Dateien (*.rtf)|*.rtf");
            request.defaultSuffix = QStringLiteral("rtf");
            QString name;
            if (Prompt().SaveFileName(request, name) && !name.isEmpty())
                SaveKopfFuss(name);
        });
        QAction* l = m->addAction(Q("Laden..."));
        l->setObjectName(QStringLiteral("act%1Laden").arg(which));
        connect(l, &QAction::triggered, this, [this] {
            const QString file = QFileDialog::getOpenFileName(this, Q("Kopf- und Fußzeilen laden"), QString(), Q("RTF-Dateien (*.rtf)"));
            if (!file.isEmpty())
                LoadKopfFuss(file);
        });
    }
    add(ansicht, "actKopfFussManager", "Kopf- und Fußzeilen", "Kopf- und Fußzeilen bearbeiten", QKeySequence(), [this] { showKopfFuss(false); });
    add(ansicht, "actKopfFussDialog", "Kopf- und Fußzeilen...", "Kopf- und Fußzeilen bearbeiten", QKeySequence(), [this] { showKopfFuss(true); });

    // The layout modes: the normal view of continuous text, with or without the lines of the
    // printed pages; the page layouts are shown as pages beside the text.
    QMenu* layouts = ansicht->addMenu(Q("Layout"));
    m_layoutModes = new QActionGroup(this);
    const std::pair<const char*, int> layoutCaptions[] = {
        {"Layout", 7}, {"Layout ohne Kopf- und Fußzeile", 6}, {"Normal", 0}, {"Normal mit Seitenumbruch", 3}, {"Layout Doppelseite", 8}};
    for (const auto& [caption, mode] : layoutCaptions) {
        QAction* a = layouts->addAction(Q(caption));
        a->setObjectName(QStringLiteral("actLayout%1").arg(mode));
        a->setCheckable(true);
        a->setChecked(mode == m_layoutMode);
        a->setData(mode);
        m_layoutModes->addAction(a);
        const int m = mode;
        connect(a, &QAction::triggered, this, [this, m] { SetLayoutMode(m); });
    }
    // The pop-up of a picture: where it stands and how the text flows around it.
    m_graphicPopup = new QMenu(this);
    m_graphicPopup->setObjectName(QStringLiteral("GraphicPopupMenu"));
    auto* positions = new QActionGroup(this);
    const std::pair<const char*, const char*> positionCaptions[] = {
        {"actGrafikAlsZeichen", "als Zeichen"},
        {"actGrafikAbsatzAuto", "relativ zum Absatz - automatischer Umbruch Links oder Rechts"},
        {"actGrafikAbsatzBeide", "relativ zum Absatz - Umbruch Links und Rechts"},
        {"actGrafikSeiteKein", "relativ zur Seite - kein Umbruch"},
        {"actGrafikSeiteBeide", "relativ zur Seite - Umbruch Links und Rechts"}};
    // The index is converted to TDocPicturePosition, and the pop-up ticks the entry whose index
    // equals PicturePosition(). The captions therefore have to stay in the order of that
    // enumeration.
    for (int i = 0; i < 5; ++i) {
        QAction* a = m_graphicPopup->addAction(Q(positionCaptions[i].second));
        a->setObjectName(QString::fromLatin1(positionCaptions[i].first));
        a->setCheckable(true);
        positions->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { SetPicturePosition(TDocPicturePosition(i)); });
    }
    // The cast holds because the constructor created m_text as a TEditorText. The picture under
    // the mouse comes first; if there is none, the one at the text's cursor is taken, and without
    // either the function returns false and the text's normal pop-up appears.
    static_cast<TEditorText*>(m_text)->pictureMenu = [this](const QPoint& at, const QPoint& global) {
        QTextCursor c = m_text->cursorForPosition(at);
        if (!SelectPicture(c)) {
            c = m_text->textCursor();
            if (!SelectPicture(c))
                return false;
        }
        // Selected before the menu is filled, because PicturePosition() here and
        // SetPicturePosition() after the user's choice both look at the text's own cursor.
        m_text->setTextCursor(c);
        const int current = PicturePosition();
        for (QAction* a : m_graphicPopup->actions()) {
            a->setChecked(m_graphicPopup->actions().indexOf(a) == current);
            a->setEnabled(!ReadOnly());
        }
        m_graphicPopup->exec(global);
        return true;
    };

    // Zoom of the screen: text, pictures and tables scale together; print and PDF stay as they are.
    QMenu* zoom = ansicht->addMenu(Q("Zoom"));
    add(zoom, "actZoomIn", "Vergrößern", "Text größer darstellen", QKeySequence::ZoomIn, [this] { SetZoom(m_zoom + 10); });
    add(zoom, "actZoomOut", "Verkleinern", "Text kleiner darstellen", QKeySequence::ZoomOut, [this] { SetZoom(m_zoom - 10); });
    zoom->addSeparator();
    for (int percent : {50, 75, 100, 125, 150, 200}) {
        QAction* a = zoom->addAction(QStringLiteral("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("actZoom%1").arg(percent));
        if (percent == 100)
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        connect(a, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
    }
    ansicht->addSeparator();
    add(ansicht, "actAnpassen", "Anpassen...", "Befehle der Symbolleiste wählen", QKeySequence(), [this] { AnpassenDialog(); });

    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    // Created near the end although the print and preview commands above use it: their lambdas
    // read m_printer only when they are triggered.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Only after the last command has been put on the bar, because the bar's order is recorded
    // there and a later addition would be missing from it.
    loadToolbarLayout();

    // Wheel events arrive at the viewport and not at the QTextEdit, so eventFilter() has to watch
    // the viewport.
    m_text->viewport()->installEventFilter(this);
    SetZoom(TSettingsStore().ReadInteger(QStringLiteral("Editor"), QStringLiteral("Zooming"), 100));

    // Spell checking while typing as the user left it; the dictionary is read when first needed.
    const bool asYouGo = TSettingsStore().ReadBool(QStringLiteral("Editor"), QStringLiteral("SpellAsYouGo"), false);
    if (asYouGo)
        SetSpellAsYouGo(true);
}

// ---------------------------------------------------------------------------------------------
// Title, state

void TfrmEditor::updateTitle()
{
    // A memo's title is its bare caption, without prefix or star. LoadVorgabe and SaveVorgabe
    // choose the default file by the first letter of the window title, so nothing may be put in
    // front of it.
    if (IsMemo()) {
        setWindowTitle(PrintTitle);
        FensterListe().Rename(this, PrintTitle);
        return;
    }
    // Without a file name the entry in the window list keeps the name it was added with; the title
    // shows PrintTitle in that case.
    if (!m_fileName.isEmpty())
        FensterListe().Rename(this, QDir::toNativeSeparators(m_fileName));
    setWindowTitle(Q("Editor - ") + (m_fileName.isEmpty() ? PrintTitle : QDir::toNativeSeparators(m_fileName))
                   + (Modified() ? QStringLiteral(" *") : QString()));
}

void TfrmEditor::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    updateTitle();
}

void TfrmEditor::SetReadOnly(bool readOnly) { m_text->setReadOnly(readOnly); }
bool TfrmEditor::ReadOnly() const { return m_text->isReadOnly(); }
bool TfrmEditor::Modified() const { return m_text && m_text->document()->isModified(); }
// The flag sits on the body's QTextDocument and speaks for the whole window: changes of header,
// footer, page and print mode are entered here as well.
void TfrmEditor::SetModified(bool modified) { m_text->document()->setModified(modified); }

// Loads an empty model and does not merely clear the text, so page format, default font,
// variables, header and footer of the previous document go as well.
void TfrmEditor::clearDocument()
{
    TBerichtDokument empty;
    SetDokument(empty);
}

// Holds the description for edits made in the current pass of the event loop; the zero timer then
// drops it, so that later typing is not labelled with it. A command that shows a dialog must call
// this after exec(), since the dialog's own event loop would run the timer.
void TfrmEditor::setHint(const QString& hint)
{
    m_pendingHint = hint;
    QTimer::singleShot(0, this, [this] { m_pendingHint.clear(); });
}

// The last entry of m_undoTexts describes the next undo and the first entry of m_redoTexts the
// next redo. If one of three steps is undone, the document reports two, and the third description
// moves to the front of the redo list; a redo moves it back.
void TfrmEditor::updateUndoHints()
{
    QTextDocument* d = m_text->document();
    // Our descriptions follow the document's own stack (typing merges into one step, undoing
    // by key goes past the buttons).
    while (m_undoTexts.size() > d->availableUndoSteps() && !m_undoTexts.isEmpty())
        m_redoTexts.prepend(m_undoTexts.takeLast());
    while (m_undoTexts.size() < d->availableUndoSteps() && !m_redoTexts.isEmpty())
        m_undoTexts.append(m_redoTexts.takeFirst());
    // (The document's count of redo steps is not reliable; only whether there is one.)
    if (!d->isRedoAvailable())
        m_redoTexts.clear();
    if (!m_undo)
        return;
    m_undo->setEnabled(d->isUndoAvailable());
    m_redo->setEnabled(d->isRedoAvailable());
    m_undo->setToolTip(UndoHint());
    m_redo->setToolTip(RedoHint());
}

QString TfrmEditor::UndoHint() const
{
    return m_text->document()->isUndoAvailable() && !m_undoTexts.isEmpty() ? Q("Undo: ") + m_undoTexts.last() : Q("Undo");
}

QString TfrmEditor::RedoHint() const
{
    return m_text->document()->isRedoAvailable() && !m_redoTexts.isEmpty() ? Q("Redo: ") + m_redoTexts.first() : Q("Redo");
}

void TfrmEditor::updateFormatCombos()
{
    if (!m_fontName)
        return;
    // The combos show the cursor's attributes without acting on them.
    m_updatingCombos = true;
    const QTextCharFormat cf = m_text->currentCharFormat();
    // Text without a font of its own has no family and a size of 0 in its format; the document's
    // default font is shown for it.
    const QStringList families = cf.fontFamilies().toStringList();
    m_fontName->setCurrentFont(QFont(families.isEmpty() ? m_text->document()->defaultFont().family() : families.first()));
    const double size = cf.fontPointSize() > 0 ? cf.fontPointSize() : m_text->document()->defaultFont().pointSizeF();
    // The size is rounded to whole points and turned into an index: 11.5 gives 12 and so entry 11,
    // which reads "12". A size of 80 is clamped to the last entry, "72".
    m_fontSize->setCurrentIndex(std::clamp(int(size + 0.5) - 1, 0, m_fontSize->count() - 1));
    auto show = [](QComboBox* cb, const QBrush& brush) {
        int index = 0;
        // Without a brush, entry 0 ("Automatisch") is shown. A colour that is not in the list
        // shows the same entry, but the text keeps it, since the combos act on nothing while they
        // are being updated.
        if (brush.style() != Qt::NoBrush)
            for (int i = 1; i < cb->count(); ++i)
                if (cb->itemData(i).value<QColor>() == brush.color())
                    index = i;
        cb->setCurrentIndex(index);
    };
    show(m_colours[0], cf.foreground());
    show(m_colours[1], cf.background());
    show(m_colours[2], m_text->textCursor().blockFormat().background());
    m_updatingCombos = false;
}

// The page format is compared as well as the revision, because pageSetup() and SetDokument change
// m_page without that being a change of the text.
bool TfrmEditor::planCurrent() const
{
    return m_plan && m_planRevision == m_text->document()->revision() && m_planPage == m_page;
}

// Hands out a plan that fits the present text. If the stored one does not, it is laid out here and
// now on the GUI thread, which can take time for a long text; callers that run with every key
// press ask planCurrent() first. The reference holds until the plan is replaced.
const TSeitenPlan& TfrmEditor::plan() const
{
    if (!planCurrent()) {
        TDruckDokument d;
        d.body = m_text->document();
        d.page = m_page;
        m_plan = std::make_unique<TSeitenPlan>(d);
        m_planRevision = m_text->document()->revision();
        m_planPage = m_page;
    }
    return *m_plan;
}

// Called only when the plan is current, so StatusText() finds it ready and starts no layout.
void TfrmEditor::showPlan()
{
    if (m_status)
        m_status->setText(StatusText());
    followPreview();
    m_text->viewport()->update();  // the page lines of the new plan
}

// Starts a layout in the background, one at a time. A request during a run is only noted in
// m_planAgain, and planLaidOut() starts the next one. The worker is given a copy because a
// QTextDocument must not be read in one thread while another edits it.
void TfrmEditor::layOutPlanAside()
{
    if (m_planLauf) {
        m_planAgain = true;
        return;
    }
    m_planAgain = false;
    auto lauf = std::make_shared<TPlanLauf>();
    lauf->copy = std::make_unique<TSeitenPlanVorlage>(*m_text->document());
    lauf->page = m_page;
    m_planLauf = lauf;
    copyPlanSlice();
}

// Copies one portion of the text and comes back through the event loop for the next, so that keys
// and painting are served in between. When the copy is complete, the worker thread is started.
void TfrmEditor::copyPlanSlice()
{
    // A reference of its own: the run has to outlive the reset of m_planLauf further down. A
    // thread that is already set means that the copying is done.
    const std::shared_ptr<TPlanLauf> lauf = m_planLauf;
    if (!lauf || lauf->thread)
        return;
    // Portions taken before and after an edit would not fit together, so the run is dropped at the
    // first difference in revision or page format.
    if (lauf->copy->Revision() != m_text->document()->revision() || !(lauf->page == m_page)) {
        // Changed while copied: copied anew once typing pauses.
        m_planLauf.reset();
        m_statusTimer->start();
        return;
    }
    if (!lauf->copy->CopyMore(25)) {
        // A weak reference, so that a waiting call does not keep a dropped run alive. If another
        // run has taken its place by then, the comparison fails and the call ends without copying.
        const std::weak_ptr<TPlanLauf> same = lauf;
        QTimer::singleShot(0, this, [this, same] {
            if (same.lock() == m_planLauf)
                copyPlanSlice();
        });
        return;
    }
    // A plain pointer, because with a shared one the worker could be the last to release the run
    // and would free the copy in its thread. m_planLauf keeps the run alive until planLaidOut() or
    // the destructor has waited.
    TPlanLauf* work = lauf.get();
    lauf->thread = QThread::create([work] {
        // An exception that left the thread's function would end the program. It is turned into an
        // empty plan, which planLaidOut() takes as a failure.
        try {
            work->plan = std::make_unique<TSeitenPlan>(*work->copy, work->page);
        } catch (...) {
            work->plan.reset();  // the plan is laid out on the GUI thread when asked
        }
    });
    // Connected before the start, so that even a very short run is noticed. This window lives in
    // the GUI thread, and so the call is queued there and does not run in the worker.
    connect(lauf->thread, &QThread::finished, this, [this] { planLaidOut(); });
    lauf->thread->start(QThread::LowPriority);
}

void TfrmEditor::planLaidOut()
{
    if (!m_planLauf || !m_planLauf->thread)
        return;
    // Moving empties m_planLauf, which allows layOutPlanAside() to start the next run at the end
    // of this method.
    const std::shared_ptr<TPlanLauf> lauf = std::move(m_planLauf);
    // finished is sent shortly before the thread has really ended; deleting the QThread without
    // this wait could hit one that still runs.
    lauf->thread->wait();
    delete lauf->thread;
    // A failed layout is not tried again from here, as it would fail in an endless chain. The next
    // caller of plan() lays the text out on the GUI thread.
    if (!lauf->plan)
        return;
    // The result counts only if neither text nor page changed while it was made, and if plan() has
    // not produced a current one in the meantime. A layout of revision 41 is thrown away when the
    // text has reached 42, and the lines below start the next run.
    if (lauf->copy->Revision() == m_text->document()->revision() && lauf->page == m_page && !planCurrent()) {
        m_plan = std::move(lauf->plan);
        m_planRevision = lauf->copy->Revision();
        m_planPage = lauf->page;
        showPlan();
    }
    if (m_planAgain || !planCurrent())
        layOutPlanAside();
}

QString TfrmEditor::StatusText() const
{
    const auto [page, line] = plan().PageAndLine(m_text->textCursor().position());
    return Q("Seite %1/%2 Zeile %3").arg(page).arg(plan().Pages()).arg(line);
}

int TfrmEditor::CurrentPage() const { return plan().PageAndLine(m_text->textCursor().position()).first; }

void TfrmEditor::GotoPage(int page)
{
    // Page numbers outside the document go to the nearest page: with 5 pages, 0 leads to 1 and 9
    // to 5. A negative position from the plan leaves the cursor where it is.
    const int position = plan().FirstPosition(std::clamp(page, 1, plan().Pages()));
    if (position < 0)
        return;
    QTextCursor c = m_text->textCursor();
    // characterCount() - 1 is the last position a cursor can take, behind the last character and
    // before the final separator.
    c.setPosition(std::min(position, m_text->document()->characterCount() - 1));
    m_text->setTextCursor(c);
    m_text->ensureCursorVisible();
    // The request can come from a click in the preview; the focus goes back to the text so that
    // typing continues there.
    m_text->setFocus();
}

void TfrmEditor::followPreview()
{
    // Does nothing without a current plan: CurrentPage() would otherwise lay out the whole text at
    // once, although this is called on mere cursor moves.
    if (!m_previewWidget || !m_previewDock->isVisible() || !planCurrent())
        return;
    const int page = CurrentPage();
    // Setting the page again would scroll the preview, so it is touched only when the cursor has
    // reached another page.
    if (page != m_previewWidget->currentPage())
        m_previewWidget->setCurrentPage(page);
}

void TfrmEditor::SetZoom(int percent)
{
    percent = std::clamp(percent, MinZoom, MaxZoom);
    QAbstractTextDocumentLayout* layout = m_text->document()->documentLayout();
    // Returns only when the percentage is unchanged and the layout's device fits it: none at 100
    // percent, the zoom image at any other. The number alone does not prove that the zoom is in
    // effect.
    if (percent == m_zoom && (percent == 100) == (layout->paintDevice() == nullptr))
        return;
    m_zoom = percent;
    // The layout measures points, picture sizes, widths and margins on its device: a device of
    // the screen's resolution times the zoom scales everything alike, and positions, the cursor
    // and the page lines stay consistent because the view paints and hits in the layout's units.
    if (percent == 100) {
        layout->setPaintDevice(nullptr);
    } else {
        // A screen of 96 dpi at 150 percent becomes a device of 144 dpi, which is 144 / 0.0254 =
        // 5669 dots per metre after rounding.
        const double dpi = m_text->logicalDpiY() * percent / 100.0;
        // A member and not a local variable, because the layout keeps the pointer to it. The
        // single pixel is never painted on; only the image's resolution matters.
        m_zoomDevice = QImage(1, 1, QImage::Format_RGB32);
        m_zoomDevice.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        m_zoomDevice.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        layout->setPaintDevice(&m_zoomDevice);
    }
    // Marks the whole text as changed so that the layout measures every line again on the new
    // device.
    m_text->document()->markContentsDirty(0, m_text->document()->characterCount());
    m_text->viewport()->update();
    m_text->ensureCursorVisible();
    TSettingsStore().WriteInteger(QStringLiteral("Editor"), QStringLiteral("Zooming"), m_zoom);
}

// Serves two watched viewports: that of the text for Ctrl + wheel, and that of the preview for
// clicks on a page. A click is passed on to the base class afterwards, so the preview still
// handles it.
bool TfrmEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl + wheel zooms the view (not the text's default font, as the text view would).
    if (watched == m_text->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One notch of a wheel is 120: -240 gives two steps and makes the zoom 20 percent
            // smaller. A touchpad's 60 gives no step, but the event is swallowed all the same, or
            // the text view would zoom on its own.
            const int steps = wheel->angleDelta().y() / 120;
            if (steps != 0)
                SetZoom(m_zoom + 10 * steps);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && m_previewWidget) {
        auto* view = m_previewWidget->findChild<QGraphicsView*>();
        if (view && watched == view->viewport() && view->scene()) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The item hit may be a part of a page, so its parents are followed up to the
            // top-level item, which is the page. Only items without a parent are collected for the
            // comparison below.
            if (QGraphicsItem* item = view->itemAt(at)) {
                while (item->parentItem())
                    item = item->parentItem();
                // The pages in reading order: top to bottom, left to right.
                QList<QGraphicsItem*> pages;
                for (QGraphicsItem* i : view->scene()->items())
                    if (!i->parentItem())
                        pages << i;
                // The scene returns its items in no useful order. Sorted by y and then x, an
                // item's index plus one is the page number, also with facing pages, where two of
                // them share the same y.
                std::sort(pages.begin(), pages.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
                    return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
                });
                const int index = int(pages.indexOf(item));
                if (index >= 0)
                    GotoPage(index + 1);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmEditor::showGridLines()
{
    // A thin dotted line around every cell on the screen; the cells' own borders are kept apart
    // and printed, these are not.
    const bool on = !m_gridLines || m_gridLines->isChecked();
    // setFormat() marks the document as modified although the guide lines are no change of the
    // user's, so the earlier state is put back at the end.
    const bool modified = Modified();
    for (QTextFrame* f : m_text->document()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            QTextTableFormat tf = t->format();
            tf.setBorder(on ? 0.5 : 0);
            tf.setBorderStyle(on ? QTextFrameFormat::BorderStyle_Dotted : QTextFrameFormat::BorderStyle_None);
            tf.setBorderBrush(QColor(170, 170, 170));
            t->setFormat(tf);
        }
    SetModified(modified);
}

void TfrmEditor::updateStatus()
{
    if (!m_status)
        return;
    // A move of the cursor asks the plan at once; after a change of the text the plan is laid
    // out again when typing pauses.
    if (planCurrent()) {
        m_status->setText(StatusText());
        // The plan is current in this branch, so neither the status text nor the preview causes a
        // layout. In the other branch the timer is restarted, and a fast typist does not pay for a
        // layout with each key.
        followPreview();
    } else if (m_statusTimer) {
        m_statusTimer->start();
    }
}

void TfrmEditor::schedulePreview()
{
    if (m_previewDock && m_previewDock->isVisible())
        m_previewTimer->start();
}

// ---------------------------------------------------------------------------------------------
// The document and the model

void TfrmEditor::SetDokument(const TBerichtDokument& doc)
{
    // Page, default font and variables have no place in a QTextDocument; they are kept in members,
    // and Dokument() puts them back. The modified state is left to the caller, which knows whether
    // this was a load or a change.
    m_page = doc.page;
    m_defaultFont = doc.defaultFont;
    m_variables = doc.variables;
    StoryToText(doc, dsBody, *m_text->document());
    // While these blockers live, until the end of the method, filling header and footer does not
    // reach the handler that marks the window as modified.
    QSignalBlocker h(m_header), f(m_footer);
    StoryToText(doc, dsHeader, *m_header);
    StoryToText(doc, dsFooter, *m_footer);
    // A document without the variable gets kfAlle, and a stored "7" becomes 3. The value serves as
    // an index into the menu's actions, so it must stay within 0 to 3.
    m_printMode = std::clamp(IntVariable(doc, VarPrintHeaderFooter, kfAlle), 0, 3);
    m_pageOffset = IntVariable(doc, VarPageOffset, 0);
    if (m_printModes)
        m_printModes->actions().at(m_printMode)->setChecked(true);
    // Run after the tables exist and before the undo stacks are cleared, so that the formats it
    // sets leave no step the user could undo.
    showGridLines();
    // Without this, undo could lead back into the document that was open before. The lists of
    // descriptions have to be emptied along with the stacks.
    m_text->document()->clearUndoRedoStacks();
    m_undoTexts.clear();
    m_redoTexts.clear();
    m_text->moveCursor(QTextCursor::Start);
}

// The counterpart of SetDokument: fills doc with everything the window holds. The print mode and
// the page offset are contained in m_variables, since their setters write them there.
void TfrmEditor::Dokument(TBerichtDokument& doc) const
{
    doc.Clear();
    doc.page = m_page;
    doc.defaultFont = m_defaultFont;
    doc.variables = m_variables;
    TextToStory(*m_text->document(), doc.body);
    TextToStory(*m_header, doc.header);
    TextToStory(*m_footer, doc.footer);
}

// Takes over the body alone; page, font, variables, header and footer stay as Clear() leaves them.
void TfrmEditor::ToBerichtDokument(const QTextDocument& text, TBerichtDokument& doc)
{
    doc.Clear();
    TextToStory(text, doc.body);
}

QByteArray TfrmEditor::Rtf() const
{
    TBerichtDokument doc;
    Dokument(doc);
    return WriteRtf(doc);
}

void TfrmEditor::SetPrintHeaderFooter(int mode)
{
    mode = std::clamp(mode, 0, 3);
    // Compares the stored variable as well as the mode. A document without the variable already
    // uses kfAlle; choosing that mode still counts as a change, since the stored text is empty,
    // and the choice is then written with the file.
    const bool changed = mode != m_printMode || QString::number(mode) != [this] {
        for (const auto& v : m_variables)
            if (v.first == VarPrintHeaderFooter)
                return v.second;
        return QString();
    }();
    m_printMode = mode;
    // A throw-away document that only lends its SetVariable() to the list of variables.
    TBerichtDokument vars;
    vars.variables = m_variables;
    vars.SetVariable(VarPrintHeaderFooter, QString::number(mode));
    m_variables = vars.variables;
    m_printModes->actions().at(mode)->setChecked(true);
    if (changed)
        SetModified(true);
    schedulePreview();
}

// Kept in two places: m_pageOffset is what printing reads, and the variable is what Rtf() writes
// and SetDokument reads back.
void TfrmEditor::SetPageOffset(int offset)
{
    m_pageOffset = offset;
    TBerichtDokument vars;
    vars.variables = m_variables;
    vars.SetVariable(VarPageOffset, QString::number(offset));
    m_variables = vars.variables;
    schedulePreview();
}

// ---------------------------------------------------------------------------------------------
// Files

bool TfrmEditor::LoadFromFile(const QString& fileName)
{
    QString error;
    // Both branches read the file completely before they touch the window, so a file that cannot
    // be read leaves the present document as it is.
    if (IsText(fileName)) {
        QString text;
        if (!ReadPlainText(fileName, text)) {
            MOut(Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName), moError);
            return false;
        }
        // setPlainText() replaces only the body; clearing first also removes the header, footer,
        // page format and variables of the previous document.
        clearDocument();
        m_text->setPlainText(text);
        m_text->document()->clearUndoRedoStacks();
    } else {
        TBerichtDokument doc;
        if (!LoadRtfDocument(fileName, doc, &error)) {
            MOut(error.isEmpty() ? Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName) : error, moError);
            return false;
        }
        SetDokument(doc);
    }
    m_undoTexts.clear();
    m_redoTexts.clear();
    updateUndoHints();
    SetFileName(fileName);
    // Last, because filling the text has set the flag. It also takes the star out of the title.
    SetModified(false);
    return true;
}

bool TfrmEditor::SaveToFile(const QString& fileName)
{
    // A name ending in ".txt" keeps the characters alone; formats, pictures, header and footer are
    // not written. The bytes are complete before the file is opened, since opening it for writing
    // empties it.
    const QByteArray bytes = IsText(fileName) ? m_text->toPlainText().toUtf8() : Rtf();
    QFile f(fileName);
    // A short write, for example on a full disk, counts as a failure too. File name and modified
    // flag then stay as they were, and closeEvent() keeps the window open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
        return false;
    }
    f.close();
    SetFileName(fileName);
    SetModified(false);
    return true;
}

// The result tells closeEvent() whether it may close. A memo goes into its table's field and not
// into a file; a document without a name asks for one.
bool TfrmEditor::save()
{
    if (IsMemo()) {
        WriteMemo();
        SetModified(false);
        return true;
    }
    return m_fileName.isEmpty() ? saveAs() : SaveToFile(m_fileName);
}

bool TfrmEditor::saveAs()
{
    TFileRequest request;
    request.caption = Q("Speichern unter");
    request.filter = Q("Rich Text Format-Dateien (*.rtf)|*.rtf|Textdateien (*.txt)|*.txt");
    request.defaultSuffix = QStringLiteral("rtf");
    QString name = m_fileName;
    // A cancelled dialog returns false, which keeps a window that is being closed open, together
    // with its text.
    if (!Prompt().SaveFileName(request, name) || name.isEmpty())
        return false;
    return SaveToFile(name);
}

bool TfrmEditor::SaveKopfFuss(const QString& fileName)
{
    TBerichtDokument doc;
    Dokument(doc);
    // The body is replaced by one empty block, so the file is an ordinary RTF document that
    // carries only header and footer as text. LoadKopfFuss ignores the body of the file it reads.
    doc.body.blocks = {TDocBlock()};
    const QByteArray bytes = WriteRtf(doc);
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
        return false;
    }
    return true;
}

bool TfrmEditor::LoadKopfFuss(const QString& fileName)
{
    TBerichtDokument doc;
    QString error;
    // Header and footer are replaced only after the whole file has been read; an error leaves both
    // as they are. Any RTF document will do as a source.
    if (!LoadRtfDocument(fileName, doc, &error)) {
        ShowError(error.isEmpty() ? Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName) : error);
        return false;
    }
    StoryToText(doc, dsHeader, *m_header);
    StoryToText(doc, dsFooter, *m_footer);
    SetModified(true);
    return true;
}

bool TfrmEditor::InsertFileAtCursor(const QString& fileName)
{
    // A text module without a file name arrives here as the bare folder, which is no file, and so
    // ends in the hint.
    if (!IsInsertableFile(fileName)) {
        ShowHint(Q("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    QTextCursor c = m_text->textCursor();
    setHint(Q("Datei einfügen"));
    if (IsText(fileName)) {
        QString text;
        if (!ReadPlainText(fileName, text)) {
            ShowError(Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName));
            return false;
        }
        c.insertText(text);
    } else {
        TBerichtDokument doc;
        QString error;
        if (!LoadRtfDocument(fileName, doc, &error)) {
            ShowError(error.isEmpty() ? Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName) : error);
            return false;
        }
        // Only the body of the inserted file is taken; its header, footer, page format and
        // variables are left behind.
        InsertStory(doc, dsBody, c);
    }
    m_text->setTextCursor(c);
    SetModified(true);
    return true;
}

bool TfrmEditor::InsertPictureFile(const QString& fileName)
{
    if (ReadOnly())
        return false;
    // The list only lets a suffix through. Whether the picture can be used is decided by QImage
    // further down, and a file it cannot decode ends in an error message.
    static const QStringList kinds = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("wmf"), QStringLiteral("emf"), QStringLiteral("png")};
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (!kinds.contains(suffix))
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowError(Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName));
        return false;
    }
    QByteArray bytes = f.readAll();
    QImage image;
    if (!image.loadFromData(bytes)) {
        ShowError(Q("Das Bild \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    // The document keeps JPEG as it is and everything else as PNG.
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (!jpeg && suffix != QLatin1String("png")) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // The picture's size at its resolution, else at the screen's 96 dots per inch.
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
    // Pixels become inches and then 1440ths of an inch, rounded: 300 pixels at 300 dpi (11811 per
    // metre) are one inch and so 1440, and 192 pixels at 96 dpi are 2880.
    const int w = int(image.width() / dpmX / 0.0254 * 1440 + 0.5);
    const int h = int(image.height() / dpmY / 0.0254 * 1440 + 0.5);
    setHint(Q("Grafik einfügen"));
    QTextCursor c = m_text->textCursor();
    InsertPicture(c, bytes, jpeg, w, h);
    m_text->setTextCursor(c);
    return true;
}

int TfrmEditor::PicturePosition() const
{
    // c is a copy, so the search does not change the selection on the screen. -1 stands for "no
    // picture"; a picture without the property reads as 0, because intProperty() returns 0 for a
    // property that is not set.
    QTextCursor c = m_text->textCursor();
    if (!SelectPicture(c))
        return -1;
    return std::clamp(c.charFormat().toImageFormat().intProperty(EditorFormat::PropPicturePosition), 0, int(ppSeiteBeide));
}

bool TfrmEditor::SetPicturePosition(TDocPicturePosition position)
{
    QTextCursor c = m_text->textCursor();
    if (ReadOnly() || !SelectPicture(c))
        return false;
    QTextImageFormat f = c.charFormat().toImageFormat();
    // Choosing the position the picture already has succeeds without adding an undo step.
    if (std::clamp(f.intProperty(EditorFormat::PropPicturePosition), 0, int(ppSeiteBeide)) == position)
        return true;
    setHint(Q("Grafik positionieren"));
    // The picture is replaced by a new one with the changed format: insertImage() removes the
    // selected old one and inserts. The edit block makes a single undo step of both.
    c.beginEditBlock();
    // The object index ties the format to the frame in which the picture floated. If it stayed, a
    // picture set back into the line of text would go on floating; with -1 the new one starts free
    // of it.
    f.setObjectIndex(-1);
    if (position == ppAlsZeichen)
        f.clearProperty(EditorFormat::PropPicturePosition);
    else
        f.setProperty(EditorFormat::PropPicturePosition, int(position));
    // On the screen a picture beside the text floats at the paragraph's left.
    if (position == ppAlsZeichen || position == ppSeiteKeinUmbruch)
        c.insertImage(f);
    else
        c.insertImage(f, QTextFrameFormat::FloatLeft);
    c.endEditBlock();
    // After the insertion the cursor stands behind the new picture. It is selected again so that
    // PicturePosition() and a further change find it.
    c.setPosition(c.position() - 1);
    c.setPosition(c.position() + 1, QTextCursor::KeepAnchor);
    m_text->setTextCursor(c);
    return true;
}

void TfrmEditor::InsertPageField(TDocFieldKind kind)
{
    if (ReadOnly())
        return;
    setHint(Q("Feld einfügen"));
    QTextCursor c = m_text->textCursor();
    ::InsertField(c, kind);
    m_text->setTextCursor(c);
}

// ---------------------------------------------------------------------------------------------
// Placeholders

bool TfrmEditor::chooseFromCatalogue(TMemTable* table, const QString& field, const QString& label)
{
    // The choice is handed over through the table itself: the callers read the fields of its
    // current record after true. An empty table has no such record and therefore gives false even
    // if the dialog was accepted.
    if (!table || !table->Active())
        return false;
    TfrmLexSuch dialog(this);
    dialog.LexikonTabelle = table;
    dialog.LexikonFeld = field;
    dialog.EintragLabel->setText(label);
    return dialog.exec() == QDialog::Accepted && !table->IsEmpty();
}

void TfrmEditor::insertPlaceholderText(const QString& text, const QString& hint)
{
    setHint(hint);
    QTextCursor c = m_text->textCursor();
    c.insertText(text);
    m_text->setTextCursor(c);
}

void TfrmEditor::PlatzhalterEinfuegen()
{
    TData* k = katalog();
    if (ReadOnly() || !k)
        return;
    TMemTable* vars = &k->VarTabelle;
    if (!chooseFromCatalogue(vars, QStringLiteral("Name"), Q("Platzhalter Variable:")))
        return;
    // The placeholder refers to the variable by its number and not by its name: INum 17 becomes
    // "#V17".
    insertPlaceholderText(QStringLiteral("#V") + QString::number(vars->FieldByName(QStringLiteral("INum")).AsInteger()), Q("Platzhalter einfügen"));
}

void TfrmEditor::GrafikEinfuegen()
{
    TData* k = katalog();
    if (!k)
        return;
    TMemTable* t = &k->GrafikTabelle;
    if (!chooseFromCatalogue(t, QStringLiteral("Bezeichnung"), Q("Grafik:")))
        return;
    // A chart is named in full: the entry "Lageplan" gives {{#G"Lageplan";Stammdaten}}.
    // TabelleEinfuegen builds the same form with #T.
    insertPlaceholderText(QStringLiteral("{{#G\"") + t->FieldByName(QStringLiteral("Bezeichnung")).AsString() + QStringLiteral("\";Stammdaten}}"),
                          Q("Grafik einfügen"));
}

void TfrmEditor::TabelleEinfuegen()
{
    TData* k = katalog();
    if (!k)
        return;
    TMemTable* t = &k->TabellenTabelle;
    if (!chooseFromCatalogue(t, QStringLiteral("Bezeichnung"), Q("Tabelle:")))
        return;
    insertPlaceholderText(QStringLiteral("{{#T\"") + t->FieldByName(QStringLiteral("Bezeichnung")).AsString() + QStringLiteral("\";Stammdaten}}"),
                          Q("Tabelle einfügen"));
}

void TfrmEditor::TextbausteinEinfuegen()
{
    TData* k = katalog();
    if (!k)
        return;
    TMemTable* t = &k->BausteinTabelle;
    if (!chooseFromCatalogue(t, QStringLiteral("Baustein"), Q("Textbaustein einfügen:")))
        return;
    // The folder set for the catalogue goes before the general one of the program. Folder and file
    // name are joined without a separator, so the folder has to end with one.
    QString folder = k->Folders().TxtPath;
    if (folder.isEmpty())
        folder = AppPaths().TxtPath;
    InsertFileAtCursor(folder + t->FieldByName(QStringLiteral("Filename")).AsString());
}

void TfrmEditor::TabellenName()
{
    QTextTable* table = m_text->textCursor().currentTable();
    if (!table) {
        ShowHint(Q("Keine Tabelle vorhanden!"));
        return;
    }
    // A copy of the table's format. The name is added to it and the whole is set back, so widths,
    // borders and the table's other properties are kept.
    QTextTableFormat tf = table->format();
    TfrmTableName dialog(this, tf.stringProperty(EditorFormat::PropTableName));
    if (dialog.exec() != QDialog::Accepted)
        return;
    setHint(Q("Tabellen Name"));
    tf.setProperty(EditorFormat::PropTableName, dialog.NewName());
    table->setFormat(tf);
    SetModified(true);
}

void TfrmEditor::insertTableDialog()
{
    if (ReadOnly())
        return;
    QString size = QStringLiteral("3x2");
    if (!Prompt().InputText(Q("Tabelle"), Q("Spalten x Zeilen:"), size))
        return;
    // Accepts "3x2", "3 X 2" and " 4 * 5 ". Any other input leaves both numbers at 0, and so does
    // a number too large for int, so the test below catches each of these cases.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)\\s*[xX*]\\s*(\\d+)\\s*$")).match(size);
    const int cols = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int rows = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (cols < 1 || rows < 1 || cols > 63 || rows > 1000) {
        ShowHint(Q("Bitte die Spalten und Zeilen als \"Spalten x Zeilen\" angeben, z. B. \"3x2\"."));
        return;
    }
    TBerichtDokument doc;
    doc.defaultFont = m_defaultFont;
    // The document is to hold nothing but the table, so that InsertStory inserts no further
    // paragraph from it.
    doc.body.blocks.clear();
    TDocBlock b;
    b.isTable = true;
    // The space between the margins, shared out evenly and rounded down: a page 11906 wide with
    // margins of 1134 leaves 9638, and three columns get 3212 each.
    const int width = (m_page.width - m_page.left - m_page.right) / cols;
    for (int i = 0; i < cols; ++i)
        b.table.widths << width;
    TDocCell cell;
    cell.borders = {true, true, true, true, -1};
    for (int r = 0; r < rows; ++r)
        b.table.rows << QList<TDocCell>(cols, cell);
    // The number is one more than the frames now at the top level of the text: with two tables
    // there the new one is called "Tabelle3".
    b.table.name = QStringLiteral("Tabelle%1").arg(m_text->document()->rootFrame()->childFrames().size() + 1);
    doc.body.blocks << b;
    setHint(Q("Tabelle"));
    QTextCursor c = m_text->textCursor();
    InsertStory(doc, dsBody, c);
}

// ---------------------------------------------------------------------------------------------
// Format dialogs

QList<QTextBlock> TfrmEditor::selectedBlocks() const
{
    // The paragraphs from the start to the end of the selection, both included; without a
    // selection that is the cursor's own. A selection that ends at the very start of a paragraph
    // includes that paragraph too.
    const QTextCursor c = m_text->textCursor();
    QTextDocument* d = m_text->document();
    const QTextBlock first = d->findBlock(c.selectionStart());
    const QTextBlock last = d->findBlock(c.selectionEnd());
    QList<QTextBlock> blocks;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        blocks << b;
        if (b == last)
            break;
    }
    return blocks;
}

// Turns each selected paragraph into the model's form, lets change() alter it and writes the
// result back, all as one undo step. setBlockFormat() replaces the whole format, so a property is
// kept only if ParagraphOf() and BlockFormatOf() both carry it.
void TfrmEditor::applyToBlocks(const QString& hint, const std::function<void(TDocParagraph&)>& change)
{
    setHint(hint);
    QTextCursor c(m_text->document());
    c.beginEditBlock();
    for (const QTextBlock& b : selectedBlocks()) {
        TDocParagraph p = ParagraphOf(b, m_defaultFont);
        change(p);
        c.setPosition(b.position());
        c.setBlockFormat(BlockFormatOf(p));
    }
    c.endEditBlock();
}

void TfrmEditor::AbsatzDialog()
{
    if (ReadOnly())
        return;
    const TDocParagraph current = ParagraphOf(m_text->textCursor().block(), m_defaultFont);
    TfrmAbsatz dialog(this, current);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TDocParagraph f = dialog.Format();
    // The fields of the dialog go to every selected paragraph; tabs, style and bookmarks stay
    // each paragraph's own.
    applyToBlocks(Q("Absatz"), [&f](TDocParagraph& p) {
        p.align = f.align;
        p.leftIndent = f.leftIndent;
        p.rightIndent = f.rightIndent;
        p.firstIndent = f.firstIndent;
        p.spaceBefore = f.spaceBefore;
        p.spaceAfter = f.spaceAfter;
        p.pageBreakBefore = f.pageBreakBefore;
        p.keepNext = f.keepNext;
    });
}

void TfrmEditor::TabulatorenDialog()
{
    if (ReadOnly())
        return;
    const TDocParagraph current = ParagraphOf(m_text->textCursor().block(), m_defaultFont);
    TfrmTabulatoren dialog(this, current.tabs);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<TDocTabStop> tabs = dialog.Tabs();
    // The dialog's list replaces the tab stops of each selected paragraph; it is not added to
    // them.
    applyToBlocks(Q("Tabulatoren"), [&tabs](TDocParagraph& p) { p.tabs = tabs; });
}

void TfrmEditor::FormatvorlageDialog()
{
    if (ReadOnly())
        return;
    QStringList styles;
    // The choice offers the styles in use in this text, in the order of their first appearance and
    // each one once.
    for (QTextBlock b = m_text->document()->begin(); b.isValid(); b = b.next()) {
        const QString s = b.blockFormat().stringProperty(EditorFormat::PropStyle);
        if (!s.isEmpty() && !styles.contains(s))
            styles << s;
    }
    TfrmFormatvorlage dialog(this, styles, m_text->textCursor().blockFormat().stringProperty(EditorFormat::PropStyle));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString style = dialog.Style();
    applyToBlocks(Q("Formatvorlage"), [&style](TDocParagraph& p) { p.style = style; });
}

void TfrmEditor::BulletsDialog()
{
    if (ReadOnly())
        return;
    const QList<QTextBlock> blocks = selectedBlocks();
    TfrmBullets dialog(this, TfrmBullets::ArtVon(m_text->textCursor().block().text()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TfrmBullets::TArt art = dialog.Art();
    // The sign and a tab at each paragraph's start, the text hanging at a quarter inch (a sign
    // that was there is replaced; "Keine" takes it away with the indent).
    constexpr int hang = 360;
    setHint(Q("Bullets"));
    QTextCursor c(m_text->document());
    c.beginEditBlock();
    // Counts the signs set, not the paragraphs in the document, so a numbered list begins anew
    // with each use of the dialog.
    int n = 0;
    for (const QTextBlock& b : blocks) {
        int length = 0;
        // A bullet or number is ordinary text at the start of the paragraph and is recognised by
        // it. ArtVon also reports how many characters belong to it, and exactly these are deleted.
        const bool had = TfrmBullets::ArtVon(b.text(), &length) != TfrmBullets::bNone;
        c.setPosition(b.position());
        if (had) {
            c.setPosition(b.position() + length, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        TDocParagraph p = ParagraphOf(c.block(), m_defaultFont);
        if (art == TfrmBullets::bNone) {
            if (had) {
                // Undoes what setting the sign did: a left indent of 360 becomes 0, and the tab
                // stop at 0 + 360 is removed. An indent smaller than hang stops at 0.
                p.leftIndent = std::max(0, p.leftIndent - hang);
                p.firstIndent = 0;
                p.tabs.erase(std::remove_if(p.tabs.begin(), p.tabs.end(), [&](const TDocTabStop& t) { return t.pos == p.leftIndent + hang; }), p.tabs.end());
            }
        } else {
            if (!had) {
                // An indent of 720 becomes 1080 with a first line at -360, so the sign stands at
                // 720, and the tab stop at 1080 lines its text up with the following lines. A
                // paragraph that had a sign keeps its indent, or changing the kind would push it
                // further in each time.
                p.leftIndent += hang;
                p.firstIndent = -hang;
                TDocTabStop t;
                t.pos = p.leftIndent;
                if (std::none_of(p.tabs.begin(), p.tabs.end(), [&](const TDocTabStop& s) { return s.pos == t.pos; }))
                    p.tabs.prepend(t);
            }
            // The tab belongs to the sign; it carries the text to the tab stop set above.
            c.insertText(TfrmBullets::Zeichen(art, n++) + QLatin1Char('\t'));
        }
        c.setBlockFormat(BlockFormatOf(p));
    }
    c.endEditBlock();
}

void TfrmEditor::SonderzeichenDialog()
{
    if (ReadOnly())
        return;
    TfrmSonderzeichen dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.Zeichen().isEmpty())
        return;
    setHint(Q("Sonderzeichen"));
    m_text->textCursor().insertText(dialog.Zeichen());
}

void TfrmEditor::ZeichenDialog()
{
    if (ReadOnly())
        return;
    const TDocCharFormat current = DocCharFormatOf(m_text->currentCharFormat(), m_defaultFont);
    TfrmZeichen dialog(this, current, m_defaultFont);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setHint(Q("Zeichen"));
    QTextCharFormat cf = CharFormatOf(dialog.Format(), m_defaultFont);
    if (dialog.Format().colour < 0)
        cf.setForeground(QBrush());  // automatic: the text's colour
    // A merge overwrites only what the new format contains. Superscript or subscript on the
    // selected text goes away only if the normal alignment is set expressly.
    if (!dialog.Format().sub && !dialog.Format().super)
        cf.setVerticalAlignment(QTextCharFormat::AlignNormal);
    m_text->mergeCurrentCharFormat(cf);
    if (dialog.Format().colour < 0) {
        QTextCursor c = m_text->textCursor();
        if (c.hasSelection()) {
            // Merging cannot take a colour away: cleared character by character.
            const int start = c.selectionStart(), end = c.selectionEnd();
            QTextCursor k(m_text->document());
            k.beginEditBlock();
            // Each character is cleared in its own format. One format set for the whole selection
            // would also level bold, font and size where they differ within it.
            for (int pos = start; pos < end; ++pos) {
                k.setPosition(pos);
                k.setPosition(pos + 1, QTextCursor::KeepAnchor);
                QTextCharFormat f = k.charFormat();
                // Pictures and fields are left out: their character format also holds what they
                // are, and only text is to change its colour here.
                if (f.hasProperty(QTextFormat::ForegroundBrush) && !f.isImageFormat() && f.objectType() != EditorFormat::ObjField) {
                    f.clearForeground();
                    k.setCharFormat(f);
                }
            }
            k.endEditBlock();
        } else {
            // Without a selection there is no text to change; the colour is cleared for what is
            // typed next.
            QTextCharFormat f = m_text->currentCharFormat();
            f.clearForeground();
            m_text->setCurrentCharFormat(f);
        }
    }
}

namespace {

// The table of the selection and its cell area (first row, first column, rows, columns);
// the cell at the cursor without a selection of cells.
QTextTable* CellArea(const QTextCursor& c, int& row, int& col, int& rows, int& cols)
{
    QTextTable* table = c.currentTable();
    if (!table)
        return nullptr;
    // A complex selection is one of cells, and Qt then reports its rectangle. A selection of text
    // inside a cell is not complex and counts as the cell the cursor is in.
    if (c.hasComplexSelection()) {
        c.selectedTableCells(&row, &rows, &col, &cols);
        return table;
    }
    const QTextTableCell cell = table->cellAt(c);
    row = cell.row();
    col = cell.column();
    // A merged cell counts with all the rows and columns it covers, so the caller's loop runs over
    // its full area.
    rows = cell.rowSpan();
    cols = cell.columnSpan();
    return table;
}

}  // namespace

void TfrmEditor::RaenderDialog()
{
    if (ReadOnly())
        return;
    int row = 0, col = 0, rows = 0, cols = 0;
    QTextTable* table = CellArea(m_text->textCursor(), row, col, rows, cols);
    if (!table) {
        ShowHint(Q("Ränder und Schattierung werden für Tabellenzellen gesetzt: bitte die Schreibmarke in eine Tabelle setzen."));
        return;
    }
    TDocBorders borders;
    int shading = -1;
    // The dialog starts with the look of the area's first cell and then sets its choice for all of
    // them, also where they looked different before.
    CellLook(table->cellAt(row, col).format().toTableCellFormat(), borders, shading);
    TfrmRaender dialog(this, borders, shading);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setHint(Q("Ränder"));
    QTextCursor c(m_text->document());
    c.beginEditBlock();
    for (int r = row; r < row + rows; ++r)
        for (int k = col; k < col + cols; ++k) {
            QTextTableCell cell = table->cellAt(r, k);
            // For each place a merged cell covers, cellAt() returns that same cell. If it spans
            // columns 0 and 1, the call for column 1 reports column 0 and is skipped, so the cell
            // is set once.
            if (cell.row() != r || cell.column() != k)
                continue;
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            SetCellLook(cf, dialog.Borders(), dialog.Shading());
            cell.setFormat(cf);
        }
    c.endEditBlock();
}

bool TfrmEditor::ZellenVerbinden()
{
    if (ReadOnly())
        return false;
    const QTextCursor c = m_text->textCursor();
    QTextTable* table = c.currentTable();
    if (!table || !c.hasComplexSelection()) {
        ShowHint(Q("Bitte die Zellen einer Tabelle markieren, die verbunden werden sollen."));
        return false;
    }
    setHint(Q("Zellen verbinden"));
    table->mergeCells(c);
    SetModified(true);
    return true;
}

namespace {
// Holds the object names of the commands hidden from the bar, one per line. Without the file the
// bar shows all of them.
QString ToolbarFile() { return AppPaths().UserConfigPath + QStringLiteral("Toolbar2.dat"); }
}  // namespace

void TfrmEditor::showToolbarCommands(const QStringList& hidden)
{
    // Hidden on the bar only (the menus keep every command): taken off the bar, and put back
    // in front of what follows it in the bar's own order.
    for (int i = 0; i < m_barActions.size(); ++i) {
        QAction* a = m_barActions[i];
        const bool shown = m_bar->actions().contains(a);
        if (hidden.contains(a->objectName())) {
            if (shown)
                m_bar->removeAction(a);
            continue;
        }
        if (shown)
            continue;
        // Looks for the next item of the original order that is on the bar now. If the bar was
        // Save, PDF, Print and PDF comes back, Print is found and PDF goes in front of it. With
        // nothing behind it, before stays null and insertAction() appends.
        QAction* before = nullptr;
        for (qsizetype k = m_barOrder.indexOf(a) + 1; k < m_barOrder.size() && !before; ++k)
            if (m_bar->actions().contains(m_barOrder[k]))
                before = m_barOrder[k];
        m_bar->insertAction(before, a);
    }
}

void TfrmEditor::loadToolbarLayout()
{
    // The full order, including separators and the combo boxes, is what showToolbarCommands() uses
    // to find a place again. m_barActions holds only the commands a user can hide: those with a
    // name of their own that are neither separator nor widget.
    m_barOrder = m_bar->actions();
    m_barActions.clear();
    for (QAction* a : m_barOrder)
        if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a) && !a->objectName().isEmpty())
            m_barActions << a;
    QFile f(ToolbarFile());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Names that no longer belong to a command have no effect, as only m_barActions is walked
    // through. If an object name is changed in buildActions(), a command hidden under the old name
    // appears again.
    showToolbarCommands(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

void TfrmEditor::AnpassenDialog()
{
    QList<TfrmAnpassen::TEintrag> entries;
    for (QAction* a : m_barActions)
        entries.append({a->objectName(), a->text(), m_bar->actions().contains(a)});
    TfrmAnpassen dialog(this, entries);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList hidden = dialog.Hidden();
    // Applied before the file is written: if writing fails, the choice still holds for this
    // window, and the message concerns only its storage.
    showToolbarCommands(hidden);
    QDir().mkpath(AppPaths().UserConfigPath);
    QFile f(ToolbarFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ShowError(Q("Die Einstellungen der Symbolleiste können nicht in \"%1\" gespeichert werden.").arg(QDir::toNativeSeparators(ToolbarFile())));
        return;
    }
    f.write(hidden.join(QLatin1Char('\n')).toUtf8());
}

// ---------------------------------------------------------------------------------------------
// Header and footer, printing, PDF

void TfrmEditor::showKopfFuss(bool modal)
{
    // Both forms work on the same two documents, m_header and m_footer. The modal one lives on the
    // stack for a single use; the other is created at its first call and then shown again.
    if (modal) {
        TfrmKopfFuss dialog(this, m_header, m_footer);
        dialog.exec();
        return;
    }
    if (!m_manHeadFoot) {
        m_manHeadFoot = new TfrmKopfFuss(this, m_header, m_footer);
        m_manHeadFoot->setModal(false);
    }
    m_manHeadFoot->show();
    m_manHeadFoot->raise();
}

// Accepts the five modes of the menu and ignores other numbers. Modes from 6 on show the pages
// beside the text; 0 and 3 show the text alone, without and with page lines.
void TfrmEditor::SetLayoutMode(int mode)
{
    if (mode != 0 && mode != 3 && mode != 6 && mode != 7 && mode != 8)
        return;
    // Set before the preview is switched below: hiding the dock calls the handler of
    // visibilityChanged, which would go to mode 3 if it still found a page mode here.
    m_layoutMode = mode;
    for (QAction* a : m_layoutModes->actions())
        a->setChecked(a->data().toInt() == mode);
    static_cast<TEditorText*>(m_text)->showPages = mode != 0;
    m_text->viewport()->update();
    const bool pages = mode >= 6;
    // trigger() changes the tick and runs the command, which also builds the dock at its first
    // use; setChecked() would only change the tick. m_previewWidget is therefore tested
    // afterwards.
    if (pages != m_preview->isChecked())
        m_preview->trigger();
    if (m_previewWidget) {
        m_previewWidget->setViewMode(mode == 8 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
        if (pages) {
            m_previewWidget->updatePreview();
            followPreview();
        }
    }
}

void TfrmEditor::PaintPages(QPrinter* printer) const { paintPages(printer, true); }

void TfrmEditor::paintPages(QPrinter* printer, bool headerFooter) const
{
    TDruckDokument d;
    d.body = m_text->document();
    d.header = m_header;
    d.footer = m_footer;
    d.page = m_page;
    // The preview for mode 6 passes false and gets the pages without header and footer, while the
    // document's print mode stays as it is.
    d.modus = headerFooter ? m_printMode : kfNie;
    d.offset = m_pageOffset;
    // Page numbers are taken over only if the user asked for a range; otherwise the fields keep
    // their defaults.
    if (printer->printRange() == QPrinter::PageRange) {
        d.fromPage = printer->fromPage();
        d.toPage = printer->toPage();
    }
    // Puts the origin at the corner of the paper and not at the printer's margins, because the
    // document brings its own margins in m_page.
    printer->setFullPage(true);
    PaintDocument(*printer, d);
}

// Counts the pages from body and page format alone. The leading :: in the call reaches the free
// function; without it the name would mean this method.
int TfrmEditor::PageCount() const
{
    TDruckDokument d;
    d.body = m_text->document();
    d.page = m_page;
    return ::PageCount(d);
}

void TfrmEditor::printDocument()
{
    m_printer->setDocName(ProgramTitle + QStringLiteral(": ") + PrintTitle);
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PaintPages(m_printer.get());
}

void TfrmEditor::pageSetup()
{
    QPageSetupDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page chosen there becomes the document's page.
    const QPageLayout layout = m_printer->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    // Points times 20 give the model's unit, twentieths of a point: A4 with 595 by 842 points
    // becomes 11900 by 16840, and a margin of 72 points becomes 1440.
    m_page.width = int(full.width() * 20 + 0.5);
    m_page.height = int(full.height() * 20 + 0.5);
    m_page.left = int(margins.left() * 20 + 0.5);
    m_page.right = int(margins.right() * 20 + 0.5);
    m_page.top = int(margins.top() * 20 + 0.5);
    m_page.bottom = int(margins.bottom() * 20 + 0.5);
    // m_page lies outside the QTextDocument, which therefore notices nothing; the change has to be
    // entered by hand.
    SetModified(true);
    schedulePreview();
}

void TfrmEditor::pdfExportDialog()
{
    TFileRequest request;
    request.caption = Q("PDF-Export");
    request.filter = Q("PDF-Dateien (*.pdf)|*.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    QString name;
    // Suggests the document's own folder and name: "Brief.v2.rtf" gives "Brief.v2.pdf", since
    // completeBaseName() cuts off only the last suffix.
    if (!m_fileName.isEmpty())
        name = QFileInfo(m_fileName).absolutePath() + QLatin1Char('/') + QFileInfo(m_fileName).completeBaseName() + QStringLiteral(".pdf");
    if (Prompt().SaveFileName(request, name) && !name.isEmpty())
        ExportPdf(name);
}

bool TfrmEditor::ExportPdf(const QString& fileName)
{
    const QString title = QFileInfo(fileName).fileName();
    {
        // The writer has a block of its own because its destructor completes the file; the check
        // of the file's size below would come too early while it lives.
        QPdfWriter writer(fileName);
        writer.setResolution(300);
        writer.setCreator(ProgramTitle);
        writer.setTitle(title);
        // This packet takes the place of the metadata Qt would write, so title and program are
        // given here once more. One arg() call with four values fills all places in a single pass;
        // with chained calls a "%2" inside the title would be taken for a place to fill.
        const QString xmp = QStringLiteral(
            "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
            " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
            "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
            "<pdf:Keywords>%3</pdf:Keywords><pdf:Producer>%4</pdf:Producer><xmp:CreatorTool>%4</xmp:CreatorTool>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>")
                                .arg(XmlEscaped(title), XmlEscaped(Settings().String(eixPDFAuthor)),
                                     XmlEscaped(Settings().String(eixPDFKeywords)), XmlEscaped(ProgramTitle));
        writer.setDocumentXmpMetadata(xmp.toUtf8());
        TDruckDokument d;
        d.body = m_text->document();
        d.header = m_header;
        d.footer = m_footer;
        d.page = m_page;
        d.modus = m_printMode;
        d.offset = m_pageOffset;
        // A result of 0 counts as a failure, and the export ends before the settings for the
        // finished file are looked at.
        if (PaintDocument(writer, d) == 0) {
            ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
            return false;
        }
    }
    // The file itself is looked at as well, since errors while it was being completed do not show
    // in the result above.
    if (!QFileInfo(fileName).isFile() || QFileInfo(fileName).size() == 0) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
        return false;
    }
    if (Settings().Bool(eixPDFSecure))
        MOut(Q("Die PDF-Datei \"%1\" wurde unverschlüsselt geschrieben: die Verschlüsselung wird nicht unterstützt.").arg(fileName), moWarning);
    if (Settings().Bool(eixPDFAutostart))
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Spell checking

bool TfrmEditor::SpellCheckAvailable()
{
    // Reads the dictionary when spell checking is first needed and remembers the attempt, also a
    // failed one, so that a missing dictionary is not looked for at each call. In that case both
    // commands are greyed out, with the reason in their tool tip.
    if (!m_checkerLoaded) {
        m_checker = CreateGermanSpellChecker(AppPaths().DBPath);
        m_checkerLoaded = true;
        if (!m_checker->Available()) {
            for (QAction* a : {m_spellStart, m_spellAsYouGo}) {
                a->setEnabled(false);
                a->setToolTip(SpellCheckMissingHint);
            }
        }
    }
    return m_checker->Available();
}

void TfrmEditor::SpellSetupDialog()
{
    if (!SpellCheckAvailable()) {
        ShowHint(SpellCheckMissingHint);
        return;
    }
    const QString file = AppPaths().DBPath + QStringLiteral("userdic.dic");
    QStringList words;
    QFile in(file);
    // A missing file is not an error; the user has simply no words of their own yet, and the
    // dialog starts with an empty list.
    if (in.open(QIODevice::ReadOnly | QIODevice::Text))
        words = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    in.close();
    TfrmRechtschreibung dialog(this, words);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QDir().mkpath(AppPaths().DBPath);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ShowError(Q("Das Wörterbuch \"%1\" kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    const QStringList chosen = dialog.Words();
    // Each word ends with a line break, the last one too, while an empty list gives an empty file.
    out.write((chosen.join(QLatin1Char('\n')) + (chosen.isEmpty() ? QString() : QStringLiteral("\n"))).toUtf8());
    out.close();
    // The checker reads the dictionary anew; the underlining follows it.
    const bool asYouGo = m_spellAsYouGo->isChecked();
    // The highlighter was created with the checker's plain pointer, so it has to go before the
    // checker does. Clearing m_checkerLoaded makes the next request read the dictionaries again.
    delete m_highlighter;
    m_highlighter = nullptr;
    m_checker.reset();
    m_checkerLoaded = false;
    if (asYouGo)
        SetSpellAsYouGo(true);
    else
        SpellCheckAvailable();
}

void TfrmEditor::SetSpellAsYouGo(bool on)
{
    // The wish is stored before the dictionary is looked at. If there is none, the tick is taken
    // back, but the stored wish stays and is tried again when the next editor opens.
    TSettingsStore().WriteBool(QStringLiteral("Editor"), QStringLiteral("SpellAsYouGo"), on);
    if (on && !SpellCheckAvailable()) {
        m_spellAsYouGo->setChecked(false);
        return;
    }
    m_spellAsYouGo->setChecked(on);
    // Created when first switched on and then only switched on and off; SpellSetupDialog deletes
    // it when the dictionary has changed.
    if (on && !m_highlighter)
        m_highlighter = new TSpellHighlighter(m_checker.get(), m_text->document());
    if (m_highlighter)
        m_highlighter->SetEnabled(on);
}

QString TfrmEditor::NextUnknownWord()
{
    if (!SpellCheckAvailable())
        return {};
    // A word is a letter followed by letters or hyphens: "E-Mail" is one word, and of "Straße 12"
    // only "Straße" is checked.
    static const QRegularExpression word(QStringLiteral("[\\p{L}][\\p{L}\\-]*"));
    QTextCursor c = m_text->textCursor();
    QTextBlock b = c.block();
    // The search starts behind the selection, so a word that was just found and kept does not come
    // up again. The offset counts from the start of the paragraph and is 0 for each later one.
    int from = c.selectionEnd() - b.position();
    for (; b.isValid(); b = b.next(), from = 0) {
        auto it = word.globalMatch(b.text(), from);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m_checker->Check(m.captured()))
                continue;
            QTextCursor sel(m_text->document());
            sel.setPosition(b.position() + int(m.capturedStart()));
            sel.setPosition(b.position() + int(m.capturedEnd()), QTextCursor::KeepAnchor);
            // Selecting the word shows it to the user and lets startSpellCheck() replace it simply
            // by inserting text. At the end of the document the search stops; it does not go back
            // to the beginning.
            m_text->setTextCursor(sel);
            return m.captured();
        }
    }
    return {};
}

void TfrmEditor::startSpellCheck()
{
    if (!SpellCheckAvailable()) {
        ShowHint(SpellCheckMissingHint);
        return;
    }
    // Word by word: the user types the correction (a suggestion stands ready) or keeps the word.
    for (;;) {
        const QString wrong = NextUnknownWord();
        if (wrong.isEmpty())
            break;
        const QStringList suggestions = m_checker->Suggest(wrong);
        // The first suggestion stands ready in the input, so confirming without typing accepts it.
        // The word is kept if the user enters it unchanged.
        QString replacement = suggestions.isEmpty() ? wrong : suggestions.first();
        QString label = Q("Unbekanntes Wort \"%1\"").arg(wrong);
        if (!suggestions.isEmpty())
            label += Q(" (Vorschläge: %1)").arg(suggestions.mid(0, 5).join(QStringLiteral(", ")));
        if (!Prompt().InputText(Q("Rechtschreibprüfung"), label + QLatin1Char(':'), replacement))
            return;
        if (replacement != wrong && !ReadOnly()) {
            setHint(Q("Rechtschreibprüfung"));
            // Replaces the selected word and leaves the cursor behind the replacement, so the next
            // search goes on from there and does not check the new word.
            m_text->textCursor().insertText(replacement);
        }
    }
    ShowHint(Q("Die Rechtschreibprüfung ist abgeschlossen."));
}

// ---------------------------------------------------------------------------------------------
// Memos

void TfrmEditor::SetMemo(TMemTable* table, const QString& field, const QString& caption)
{
    m_memoTable = table;
    m_memoField = field;
    PrintTitle = caption;
    // A table that is missing, closed or empty gives an empty text, which then takes the
    // plain-text way below.
    const QString memo = table && table->Active() && !table->IsEmpty() ? table->FieldByName(field).AsString() : QString();
    TBerichtDokument doc;
    // A memo may hold RTF or plain text; the opening "{\rtf" decides. If it starts like RTF but
    // cannot be read, its characters are shown as plain text, so the content stays visible.
    if (memo.trimmed().startsWith(QLatin1String("{\\rtf")) && ReadRtfDocument(memo.toUtf8(), doc)) {
        SetDokument(doc);
    } else {
        clearDocument();
        m_text->setPlainText(memo);
        m_text->document()->clearUndoRedoStacks();
    }
    m_vorgabeLaden->setEnabled(true);
    m_vorgabeSpeichern->setEnabled(true);
    // A memo is body text only.
    m_kopfzeile->setEnabled(false);
    m_fusszeile->setEnabled(false);
    m_undoTexts.clear();
    updateUndoHints();
    // Filling the window was no change by the user; without this, closing an untouched memo would
    // ask whether to save.
    SetModified(false);
    updateTitle();
}

void TfrmEditor::WriteMemo()
{
    if (!m_memoTable)
        return;
    // A field can be written only while its record is being edited or inserted, and a record in
    // either state is left in it. The record is not posted here.
    if (m_memoTable->State() != dsEdit && m_memoTable->State() != dsInsert)
        m_memoTable->Edit();
    // The RTF bytes become characters one by one. SetMemo turns them back with toUtf8(), which
    // gives the same bytes as long as they are ASCII.
    m_memoTable->FieldByName(m_memoField).SetAsString(QString::fromLatin1(Rtf()));
}

// The first letter of the caption chooses the file, in either case: "Variante 2" leads to
// varvorg.rtf. An empty caption or another letter gives an empty name, which LoadVorgabe and
// SaveVorgabe take as "no default here".
QString TfrmEditor::VorgabeFile(const QString& caption)
{
    const QChar first = caption.isEmpty() ? QChar() : caption.at(0).toUpper();
    if (first == QLatin1Char('P'))
        return QStringLiteral("prjvorg.rtf");
    if (first == QLatin1Char('V'))
        return QStringLiteral("varvorg.rtf");
    if (first == QLatin1Char('B'))
        return QStringLiteral("bervorg.rtf");
    return {};
}

bool TfrmEditor::LoadVorgabe()
{
    // The caption is checked before the text is touched, so that nothing is lost for a
    // window without a default.
    const QString name = VorgabeFile(windowTitle());
    if (!IsMemo() || name.isEmpty())
        return false;
    // The user's own default goes before the one in the program's resource folder.
    QString file = AppPaths().UserConfigPath + name;
    if (!QFileInfo::exists(file))
        file = AppPaths().ResPath + name;
    TBerichtDokument doc;
    // If neither file exists, or the one found cannot be read, the text becomes empty. The fresh
    // document also discards what a failed read may have left in doc.
    if (!QFileInfo::exists(file) || !LoadRtfDocument(file, doc))
        doc = TBerichtDokument();
    SetDokument(doc);
    // The default has replaced the memo's text, so it counts as a change and closing will ask
    // about it.
    SetModified(true);
    return true;
}

bool TfrmEditor::SaveVorgabe()
{
    const QString name = VorgabeFile(windowTitle());
    if (!IsMemo() || name.isEmpty())
        return false;
    // Saving goes to the user's folder only; the file in the resource folder stays and serves
    // again if the user's is removed. The folder may not exist yet and is created first.
    const QString file = AppPaths().UserConfigPath + name;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    const QByteArray rtf = Rtf();
    if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(file));
        return false;
    }
    return true;
}

void TfrmEditor::closeEvent(QCloseEvent* event)
{
    if (IsMemo()) {
        if (Modified()) {
            // Yes writes the text into the field, No closes without it, and Cancel keeps the
            // window open.
            const TModalResult r = AskYesNoCancel(Q("Änderungen in '%1' speichern?").arg(windowTitle()), Q("Bestätigung"));
            if (r == mrCancel) {
                event->ignore();
                return;
            }
            if (r == mrYes)
                WriteMemo();
        }
        SaveFormPlacement(*this, QStringLiteral("Editor"));
        event->accept();
        return;
    }
    // A read-only document closes without a question.
    if (Modified() && !m_text->isReadOnly()) {
        const TModalResult r = AskYesNoCancel(Q("Der Text wurde geändert. Sollen die Änderungen gespeichert werden?"));
        // A save that fails or is cancelled in its dialog keeps the window open as well; an
        // accepted close deletes the window, and the text with it.
        if (r == mrCancel || (r == mrYes && !save())) {
            event->ignore();
            return;
        }
    }
    // The placement is stored only when the window really closes, after the last point at which
    // the user can cancel.
    SaveFormPlacement(*this, QStringLiteral("Editor"));
    event->accept();
}
