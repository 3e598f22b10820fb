#pragma once
// The program's rich-text editor window: generated reports, text modules, memos and free files
// (".rtf", ".txt"). The text is continuous with page breaks marked; the pages with header and
// footer are seen in the preview, printed, or exported as PDF.

#include "report/doc/BerichtDokument.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QDockWidget;
class QFontComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QTextDocument;
class QTextBlock;
class QTextEdit;
class QTimer;
class QToolBar;
class TSeitenPlan;
class ISpellChecker;
class TData;
class TfrmKopfFuss;
class TMemTable;
class TSpellHighlighter;

class TfrmEditor : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmEditor(QWidget* parent = nullptr, const QString& printTitle = QString());
    ~TfrmEditor() override;

    // ".txt" as plain text (UTF-8, else Windows-1252), anything else as RTF with its header,
    // footer, page and the document variables "PrintHeaderFooter" and "PageOffset". False with
    // a German message in the message pane when the file cannot be read.
    bool LoadFromFile(const QString& fileName);
    // Saves as the file name's kind; false with a message box when it cannot.
    bool SaveToFile(const QString& fileName);
    // The file the editor saves to; empty: "Speichern" asks for one.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName);
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;
    bool Modified() const;
    void SetModified(bool modified);

    // The report kind and project of a generated report ("Trivelmoranda Ausgabe von Haus").
    QString OutputID;
    QString PrintTitle;

    QTextEdit* TextMemo() const { return m_text; }
    QTextDocument* HeaderDocument() const { return m_header; }
    QTextDocument* FooterDocument() const { return m_footer; }

    // The catalogues the placeholder commands offer (variables, charts, tables, text modules)
    // and the text modules' folder; without them the commands find nothing to offer.
    // The provider is asked when a command needs them (the catalogues may still be loading).
    void SetKatalog(std::function<TData*()> katalog) { m_katalog = std::move(katalog); }

    // Memo mode: the window edits the field of the table's current row (RTF, or plain text as
    // such); its caption is the bare name. Closing changed text asks whether to write it back.
    void SetMemo(TMemTable* table, const QString& field, const QString& caption);
    bool IsMemo() const { return m_memoTable != nullptr; }
    // Writes the text into the memo field (the row is put into edit mode, not posted).
    void WriteMemo();
    // The memo defaults, chosen by the caption's first letter (P, V, B): read from the user's
    // configuration folder, else the shipped one; written into the user's configuration folder.
    // False when the caption names no default (the text is then left as it is).
    bool LoadVorgabe();
    bool SaveVorgabe();
    static QString VorgabeFile(const QString& caption);
    // The text as RTF.
    QByteArray Rtf() const;

    // The whole document (body, header, footer, page, variables) as the report model.
    void Dokument(TBerichtDokument& doc) const;
    void SetDokument(const TBerichtDokument& doc);
    // The body alone as the report model.
    static void ToBerichtDokument(const QTextDocument& text, TBerichtDokument& doc);

    // Header and footer: printed never, on all pages, not on the first, only on the last
    // page (0 to 3); kept in the document variable "PrintHeaderFooter".
    int PrintHeaderFooter() const { return m_printMode; }
    void SetPrintHeaderFooter(int mode);
    // The first page counts from PageOffset + 1; kept in the document variable "PageOffset".
    int PageOffset() const { return m_pageOffset; }
    void SetPageOffset(int offset);
    // The header-and-footer collection as an RTF file, and back (replacing both).
    bool SaveKopfFuss(const QString& fileName);
    bool LoadKopfFuss(const QString& fileName);

    // The placeholders and text modules of the report at the cursor, each chosen in the search
    // dialog of its catalogue.
    void PlatzhalterEinfuegen();
    void GrafikEinfuegen();
    void TabelleEinfuegen();
    void TextbausteinEinfuegen();
    // A file's text at the cursor (".rtf" or ".txt"); false with a hint when it is no such file.
    bool InsertFileAtCursor(const QString& fileName);
    // A picture file at the cursor; false (nothing inserted) for other kinds of files.
    bool InsertPictureFile(const QString& fileName);
    void InsertPageField(TDocFieldKind kind);
    // The picture the selection is, or the one beside the cursor: where it stands (-1 without
    // a picture), and set there as one undo step (false without a picture or when read-only).
    int PicturePosition() const;
    bool SetPicturePosition(TDocPicturePosition position);
    QMenu* GraphicPopupMenu() const { return m_graphicPopup; }
    // Renames the table at the cursor through the name dialog; "Keine Tabelle vorhanden!" when
    // the cursor stands in none.
    void TabellenName();
    // The pages as a PDF file, with the settings' author, keywords and opening after export.
    bool ExportPdf(const QString& fileName);
    // The pages onto a printer or preview.
    void PaintPages(QPrinter* printer) const;
    // The view: 0 normal (continuous text), 3 normal with the lines of the printed pages,
    // 7 layout (the pages shown beside the text), 6 layout without header and footer, 8 layout
    // of facing pages. Other values change nothing.
    void SetLayoutMode(int mode);
    int LayoutMode() const { return m_layoutMode; }
    // The screen's zoom in percent (25 to 400; print and PDF are not zoomed), kept in the
    // settings store (section "Editor", "Zooming") for the next window.
    void SetZoom(int percent);
    int Zoom() const { return m_zoom; }
    static constexpr int MinZoom = 25, MaxZoom = 400;
    int PageCount() const;

    // Spell checking: false when no German dictionary is installed (its command is then
    // disabled with a hint). The next unknown word from the cursor on, selected; empty: none.
    bool SpellCheckAvailable();
    QString NextUnknownWord();
    void SetSpellAsYouGo(bool on);
    // "Rechtschreibprüfung einstellen...": the own words ("userdic.dic" in the database folder).
    void SpellSetupDialog();

    // The format dialogs on the selection (or the paragraph, the cell at the cursor).
    void AbsatzDialog();
    void RaenderDialog();
    void TabulatorenDialog();
    void BulletsDialog();
    void FormatvorlageDialog();
    void SonderzeichenDialog();
    void ZeichenDialog();
    // Which commands the bar shows; kept in the user's configuration folder ("Toolbar2.dat").
    void AnpassenDialog();
    // The selected cells of a table become one (across rows and columns); false with a hint
    // when the selection holds no cells of one table.
    bool ZellenVerbinden();

    // The status line's text: "Seite 1/3 Zeile 4", pages and lines as they are printed
    // (automatic breaks included).
    QString StatusText() const;
    // The printed page (from 1) the cursor stands on; the cursor onto a page's first line.
    int CurrentPage() const;
    void GotoPage(int page);
    QString UndoHint() const;
    QString RedoHint() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void updateTitle();
    bool save();
    bool saveAs();
    void clearDocument();
    void updateUndoHints();
    void updateFormatCombos();
    void updateStatus();
    void showGridLines();
    void schedulePreview();
    // The description of the undo step the next edit makes (only that edit's).
    void setHint(const QString& hint);
    bool chooseFromCatalogue(TMemTable* table, const QString& field, const QString& label);
    void insertPlaceholderText(const QString& text, const QString& hint);
    void startSpellCheck();
    void printDocument();
    void pageSetup();
    void showKopfFuss(bool modal);
    void insertTableDialog();
    void pdfExportDialog();
    // The selected blocks of the body (the cursor's block without a selection).
    QList<QTextBlock> selectedBlocks() const;
    void applyToBlocks(const QString& hint, const std::function<void(TDocParagraph&)>& change);
    // The print plan of the body, rebuilt when the text or the page changed.
    const TSeitenPlan& plan() const;
    bool planCurrent() const;
    void loadToolbarLayout();
    void showToolbarCommands(const QStringList& hidden);
    void followPreview();
    void paintPages(QPrinter* printer, bool headerFooter) const;

    QTextEdit* m_text = nullptr;
    QTextDocument* m_header = nullptr;
    QTextDocument* m_footer = nullptr;
    TDocPage m_page;
    QString m_defaultFont = QStringLiteral("Arial");
    QList<QPair<QString, QString>> m_variables;
    int m_printMode = 1;
    int m_pageOffset = 0;
    QString m_fileName;
    TMemTable* m_memoTable = nullptr;
    QString m_memoField;
    std::function<TData*()> m_katalog;
    TData* katalog() const { return m_katalog ? m_katalog() : nullptr; }
    QAction* m_vorgabeLaden = nullptr;
    QAction* m_vorgabeSpeichern = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_spellStart = nullptr;
    QAction* m_spellAsYouGo = nullptr;
    QAction* m_preview = nullptr;
    QAction* m_statusLine = nullptr;
    QAction* m_gridLines = nullptr;
    QAction* m_kopfzeile = nullptr;
    QAction* m_fusszeile = nullptr;
    QActionGroup* m_printModes = nullptr;
    QActionGroup* m_layoutModes = nullptr;
    QMenu* m_graphicPopup = nullptr;
    int m_layoutMode = 3;
    int m_zoom = 100;
    QImage m_zoomDevice;  // the layout's device while zoomed
    QFontComboBox* m_fontName = nullptr;
    QComboBox* m_fontSize = nullptr;
    QComboBox* m_colours[3] = {};
    QLabel* m_status = nullptr;
    QDockWidget* m_previewDock = nullptr;
    QPrintPreviewWidget* m_previewWidget = nullptr;
    QTimer* m_previewTimer = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<TfrmKopfFuss> m_manHeadFoot;
    std::unique_ptr<ISpellChecker> m_checker;
    bool m_checkerLoaded = false;
    TSpellHighlighter* m_highlighter = nullptr;
    // The descriptions of the undo stack's steps, and of those undone.
    QStringList m_undoTexts, m_redoTexts;
    QString m_pendingHint;
    bool m_updatingCombos = false;
    QToolBar* m_bar = nullptr;
    QList<QAction*> m_barOrder, m_barActions;  // the bar as built; its commands
    QTimer* m_statusTimer = nullptr;
    // The status line's plan is laid out on a worker thread from a copy of the text taken in
    // slices between events; again when the text changed meanwhile.
    struct TPlanLauf;
    std::shared_ptr<TPlanLauf> m_planLauf;
    bool m_planAgain = false;
    void layOutPlanAside();
    void copyPlanSlice();
    void planLaidOut();
    void showPlan();
    mutable std::unique_ptr<TSeitenPlan> m_plan;
    mutable int m_planRevision = -1;
    mutable TDocPage m_planPage;
};
