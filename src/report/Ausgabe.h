#pragma once
// The report document object: one instance builds one document. Initial counts the progress
// steps, chooses folder and file name, opens the document from its layout template, lets the
// block writers write through the text primitives and saves it as RTF, ODT or OTT, or, with an
// office program installed, as a Word 97 document or template.
//
// The progress window is a sink (IAusgabeFortschritt); the GUI gives a small window, tests a
// recording one. Block writers come through IBausteinWriter, one per project kind.

#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "report/doc/BerichtDokument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

class TProjektDokument;
class TMemTable;
class TReferenzTabellen;

enum TAusgabeModus : quint8 {
    amBericht = 0, amBauteil = 1, amSommer = 2, amVorschau = 3, amUnused = 4, amEnergieausweis14 = 5, amSondernachweis = 6,
};
enum TOutputMode : quint8 { outWP = 0, outOO = 1, outMS = 2 };
enum TParAlign { paralLeft, paralCenter, paralRight, paralBlock };
enum TTabKind { tkLeft, tkRight, tkCenter, tkDecimal, tkBarTab };
// Character styles of TFastAddF.
enum TWrtStyleBits { afsBold = 1, afsItalic = 2, afsUnderline = 4, afsStrikeOut = 8, afsSuper = 16, afsSub = 32 };
using WrtStyle = int;

// The progress window: three lines and a bar from 0 to 10000.
class IAusgabeFortschritt {
public:
    virtual ~IAusgabeFortschritt() = default;
    virtual void SetLabel(int line, const QString& text) = 0;  // line 1 to 3
    virtual void SetPosition(int position) = 0;
    // Pending events, so that the window repaints while the report is written.
    virtual void ProcessEvents() {}
    // The user asked to stop the run ("Abbrechen").
    virtual bool Abgebrochen() const { return false; }
};

class TfrmAusgabe;

// Writes the blocks of one project kind.
class IBausteinWriter {
public:
    virtual ~IBausteinWriter() = default;
    // The block look-up: the step count of the block for the variant (codes below 0 stand for
    // table row counts); false when there is no such block.
    virtual bool BausteinSchritte(const QString& name, int variante, int& schritte) = 0;
    virtual void OutputBaustein(TfrmAusgabe& ausgabe, const QString& name, int variante, int referenzVar, qint64 uniqueID) = 0;
};

// Where the run reads templates and writes files; by default the program folders and the
// layout names of the settings.
struct TAusgabeOrte {
    QString ResPath, LayoutPath, TempDir, UserPath;
    QString LayoutWP = QStringLiteral("Standard.rtf");
    QString LayoutOO = QStringLiteral("Standard.ott");
    QString OfficeProgram;  // empty: searched
    static TAusgabeOrte FromAppPaths();
};

// The seams of the parts that come later: certificate pages, the component report, the summer
// proof, and the formulas of the template's header and footer. Unset members write a note.
struct TAusgabeNahtstellen {
    std::function<void(TfrmAusgabe&, int variante)> Energieausweis;
    std::function<void(TfrmAusgabe&)> Bauteilberechnung;
    std::function<void(TfrmAusgabe&)> SommerNachweis;
    // The summer proof of the room at the cursor of the report's RaumTabelle, with its room
    // simulation when the room asks for it; the block ID names its tables.
    std::function<void(TfrmAusgabe&, qint64 uniqueID)> SommerRaum;
    std::function<void(TfrmAusgabe&, int variante, const QString& bausteinName)> ReplaceTextFormulas;
    std::function<void(TfrmAusgabe&, int variante, qint64 uniqueID)> ReplaceTextObjects;
};

class TfrmAusgabe {
public:
    TfrmAusgabe(TAusgabeModus modus, TProjektDokument& projekt, const QString& baustein, const QString& fileName,
                TOutputMode outputMode, int variante);
    ~TfrmAusgabe();
    TfrmAusgabe(const TfrmAusgabe&) = delete;
    TfrmAusgabe& operator=(const TfrmAusgabe&) = delete;

    void SetFortschritt(IAusgabeFortschritt* sink) { m_sink = sink; }
    void SetWriter(IBausteinWriter* wohngebaeude, IBausteinWriter* nichtwohngebaeude);
    void SetOrte(const TAusgabeOrte& orte) { m_orte = orte; }
    const TAusgabeOrte& Orte() const { return m_orte; }
    void SetNahtstellen(const TAusgabeNahtstellen& n) { m_seams = n; }
    const TAusgabeNahtstellen& Nahtstellen() const { return m_seams; }

    // The whole run. False when it wrote nothing (refused, or the preparation failed).
    bool Initial();
    // Whether a run is active in this program (a second one is refused).
    static bool RunActive();

    // --- Results of the run ----------------------------------------------------------------
    const QString& OutputFile() const { return m_outputFile; }
    bool CloseFlag = false;
    bool bVA = false;

    // --- State the writers use -------------------------------------------------------------
    TAusgabeModus AusgabeModus;
    TOutputMode OutputMode;
    int OutputVariante;
    QString BausteinName;
    QString FName;
    int BausteinVariante = 0;
    QString ResSubDir;
    TProjektDokument& Projekt;
    bool LastPageBreak = false;
    QStringList Inhalt;  // "heading=bookmark"
    bool InhaltUsed = false;
    // The blocks a report leaves out (not valid for their variant or mode, not found), with
    // their reasons; listed at the end of the document and once in the message pane.
    QStringList AbgelehnteBausteine;
    // The table of contents is built from the document's "Heading 1" outline (the office
    // back-ends, which keep no bookmarks of their own), not from Inhalt.
    bool InhaltAusGliederung = false;
    // The name of the block the frame is writing (a form hands it to the formula replacement).
    QString AktuellerBaustein;
    int ReferenzVar = 0;
    int BGaugeInc = 1;
    bool bInsertGTF = false;
    TBerichtDokument Doc;
    // The program's catalogues (variables, forms); null: placeholders resolve without them.
    const TReferenzTabellen* Katalog = nullptr;
    // The material look-up of the catalogue module (BSTLookup); null: no material is known.
    TMemTable* Materialien = nullptr;
    // The chart templates of the data module, for chart placeholders; null: none.
    const TMemTable* Grafiken = nullptr;
    // The user table templates of the data module, for table placeholders; null: none.
    const TMemTable* Tabellen = nullptr;
    // Counts the forms written from placeholders, for their unique IDs.
    qint64 FormularZaehler = 0;
    // Hints a report gives once, by their text: true the first time the text is asked for.
    bool ErstesMal(const QString& hinweis) { return GegebeneHinweise.insert(hinweis).second; }
    std::set<QString> GegebeneHinweise;
    // The writer of the project's kind (forms written from placeholders).
    IBausteinWriter* Writer() { return writerForProject(); }

    // The views on the tables of the variant being written.
    TMemTable& Tabelle(const QString& name);
    int AttachedVariant() const { return m_attached; }
    // Folder of this run's scratch files (private, removed after the run).
    const QString& ScratchDir() const { return m_scratch; }

    // --- Run steps -------------------------------------------------------------------------
    void IncGauge(int i);
    void SetLabel(int line, const QString& text);
    void CreateBericht();
    void OutputBaustein(const QString& bezeichnung, int variante, qint64 id);
    void CreateVorschau(const QString& baustein, int variante);
    void CreateSondernachweise(int variante);
    void CreateEnergieausweis(int variante);
    void AttachVariantTables(int variante);
    void InsertInhaltsverzeichnis();
    // The entries of the heading outline ("heading=bookmark"); headings get their bookmarks here.
    QStringList GliederungsEintraege();
    void CountGaugeSteps(const QString& bezeichnung, int variante);
    void OpenDocument(const QString& baseName);
    void SaveDocument(const QString& baseName);
    // The run's output folder (ending in "/") for the settings and the kind.
    QString OutputFolder() const;

    // --- Text primitives -------------------------------------------------------------------
    // Program text with the inline markup ("#F" bold; "|D", "|U", "|S" before a character).
    void TAdd(const QString& fmt);
    // The format's markup is decoded, the arguments are written as they are.
    void TAddF(const QString& fmt, const TFmtArgs& args);
    void TFastAddF(int size, WrtStyle style, const QString& fmt, const TFmtArgs& args);
    // Text without markup: user texts (names, descriptions) go here.
    void TAdd2(const QString& text);
    void TAddX();
    void TAddB(const QString& fmt);
    void InsertFormHeading(const QString& title, int variante);
    void CheckSpaceOnPage(int minTwipsLeft);
    static int CMtoTWIPS(double cm);
    void SetTextAlignment(TParAlign align);
    void SetTabStops(const QList<double>& tabs, const QList<TTabKind>& kinds);
    void InsertPageBreak();
    void GotoDocEnd();

    // The current character attributes (9 pt plain in the configured font between calls).
    TDocCharFormat& Attr() { return m_attr; }

    // --- Tables ----------------------------------------------------------------------------
    // Widths in cm, cells (column, row) from 0. A row's columns are counted as the row shows
    // them: after a merge the cells right of the merged one move left. Colours are TColor
    // values (0xBBGGRR) as the settings store them.
    void CreateTable(const QString& name, int cols, int rows, const QList<double>& widths, bool useBorderColor);
    // The table of the fragment inserted last, else the first of the name in the document;
    // a missing table raises EOutputException.
    void MoveToTable(const QString& tableName, const QString& newTableName);
    void MoveToCell(int col, int row);
    void MergeCell(int col, int row);
    void SplitCell(int col, int row);
    void MergeRow(int row);
    void SetCellBorder(int col, int row, bool useBorderColor);
    void SetTableRowTopLine(int row, bool useBorderColor);
    void SetTableRowBottomLine(int row, bool useBorderColor);
    // The new empty row gets the index; it takes the look of the row before it.
    void InsertRow(int index);
    // A row beyond the end is ignored.
    void DeleteRow(int index);
    void GotoTableEnd(bool emptyLine);
    void SetCellAlignment(TParAlign align);
    void SetTableBackColor(int color);
    void SetRowBackColor(int row, int color);
    // The block of the current table, -1 when there is none.
    int CurrentTable() const { return m_table; }
    // base + "_" + a number counted per document, so that names never collide and a report
    // comes out the same every time.
    QString UniqueTableName(const QString& base);
    // The line colour of tables (RGB).
    static int BorderColour();

    // --- Pictures and fragments ------------------------------------------------------------
    // The run's folder for pictures and scratch files (ending in "/").
    QString TempFolder() const;
    // A picture at the write position, sized in twips: a width or a height (the other side
    // proportional), both, or neither (page width with usePageWidth, else 300 dpi). Without a
    // stream fileName is a file of TempFolder() (deleted afterwards), with one the format's
    // extension ("png", "jpg"; "emf" is served as PNG).
    void InsertMetafile(const QString& fileName, bool usePageWidth, int widthTW, int heightTW,
                        const QByteArray* stream = nullptr);
    // A vector picture, sized in the same way from its size on paper; the document keeps the
    // vector (the back-ends make their SVG or PNG of it).
    void InsertMetafile(const TDocVectorPicture& picture, bool usePageWidth, int widthTW, int heightTW);
    // A picture of TempFolder() fitted into maxW x maxH twips (the file is deleted).
    void InsertPicture(const QString& fileName, int maxH, int maxW);
    // A document fragment (".adb"/".rtf" rich text, ".odt", ".txt") at the write position;
    // without an extension the back-end's own (".adb" or ".odt").
    void InsertFile(const QString& fileName);
    // The fragment of the resource folder for this back-end.
    void InsertFragment(const QString& name);
    // The RTF text of a memo field (plain text is taken as such), placeholders resolved.
    void InsertRTFMemo(const QString& memo, int variante, qint64 uniqueID);
    // The placeholder and formula passes over the text written last (nothing while unset).
    void ReplaceTextObjects(int variante, qint64 uniqueID);
    void ReplaceTextFormulas(int variante, const QString& bausteinName);
    // The body blocks of the fragment inserted last (-1, -1: none); the passes work on them.
    std::pair<int, int> FragmentBlocks() const { return {m_fragmentFirst, m_fragmentLast}; }
    void SetFragmentBlocks(int first, int last) { m_fragmentFirst = first; m_fragmentLast = last; }

private:
    void writeSkippedBlocks();
    void run();
    // Stops the run (EAbort) once the user asked for it in the progress window.
    void pruefeAbbruch();
    // The definition's rows to write, in order: (name, variant, ID).
    QList<std::tuple<QString, int, qint64>> berichtZeilen();
    void recalc(int variante, bool verbrauchRaise);
    void writeBaustein(const QString& name, int variante, qint64 id);
    // Text with markup; ranges of the text that came from arguments are never decoded.
    void addMarkup(const QString& text, const QList<std::pair<int, int>>& plain);
    // Inserts text at the position: "\r"/"\n" end the paragraph, "\t" is a tab, "\f" a page break.
    void insert(const QString& text, const TDocCharFormat& fmt);
    void endParagraph();
    void fontPass();
    QString layoutFile(const QString& name, const QString& shipped) const;
    void cleanUp();
    IBausteinWriter* writerForProject();
    TDocTable& currentTable();
    // The physical cell index of the row's col-th shown cell; raises when there is none.
    int cellIndex(int col, int row);
    void rowLine(int row, bool useBorderColor, bool top);
    void insertDocument(TBerichtDokument& part);
    // Reads a fragment or text module; raises EOutputException when it is missing or unreadable.
    void loadFile(const QString& fileName, TBerichtDokument& part);
    void sortZones(TMemTable& table, int variante);

    IAusgabeFortschritt* m_sink = nullptr;
    IBausteinWriter* m_writerWG = nullptr;
    IBausteinWriter* m_writerNWG = nullptr;
    std::unique_ptr<IBausteinWriter> m_ownNWG;
    TAusgabeOrte m_orte;
    TAusgabeNahtstellen m_seams;
    TDocCharFormat m_attr;
    int m_position = 0;
    int m_attached = -1;
    int m_keepLines = 0;
    QString m_outputFile;
    QString m_scratch;
    QString m_fontName;
    int m_table = -1;
    int m_tableCounter = 0;
    int m_fragmentFirst = -1, m_fragmentLast = -1;  // blocks of the fragment inserted last
    std::map<QString, TBerichtDokument> m_fragmente;  // the fragments read in this run, by file
    struct TViews;
    std::unique_ptr<TViews> m_views;
};

// A file of the report (a text module, a fragment) that cannot be opened or read. The block
// frame catches it for its text module and goes on; other output errors end the block.
class EFOpenError : public EOutputException {
public:
    using EOutputException::EOutputException;
    [[noreturn]] static void Throw(const QString& message) { throw EFOpenError(message); }
};

// An undefined quotient of a report line: a / b, none when b is 0 or the result is not finite.
std::optional<double> Quotient(double a, double b);
// One value line through TAddF; "%d" gets an integer, no value prints "-" in the place of the
// value's conversion ("%%" stays a percent sign).
void TAddWert(TfrmAusgabe& a, const QString& format, std::optional<double> wert);
// The line of a quotient: num / den through fmt, "-" for the value when den is 0.
void PrintQuotient(TfrmAusgabe& a, double num, double den, const QString& fmt);

// TColor (0xBBGGRR) to the document's RGB.
int TColorToRgb(int color);
// Draws the JPEG picture (re-encoded at quality 70) aspect-fitted and centred into the box
// (mm; canvas units = mm x 10 x mmX or mmY); pictures of 50 px or less draw nothing.
class QPainter;
class QImage;
void StretchDrawImage(const QImage& image, QPainter& canvas, double top, double bottom, double left, double right,
                      double mmX, double mmY);
class QWindow;
// The device pixel ratio of the window's screen (1.0 without a screen).
double MonitorScaleFactor(const QWindow* window = nullptr);

// The Unicode character of a character of the "Symbol" font's code page (Greek letters and
// the usual signs); other characters stay as they are.
QChar SymbolToUnicode(QChar c);
// The non-residential report's seam until it is written: a level-2 note.
std::unique_ptr<IBausteinWriter> MakeNichtwohngebaeudeNaht();
// The residential writer's stand-in until the block frame is written: each block's heading.
std::unique_ptr<IBausteinWriter> MakeWohngebaeudeNaht();
