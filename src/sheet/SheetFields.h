#pragma once
// Quantities that may be typed in or be the sum of a calculation sheet stored beside them.
// Each such quantity has a memo field with the sheet text and a flag that says the value is
// the sheet's sum. This is the project window's side of that convention without its widgets:
// opening a quantity's sheet, typing over a sheet-backed value, and re-evaluating a stored sheet
// after the project parameters changed.

#include <QString>
#include <QStringList>
#include <array>

class ITabellenDienste;
class TField;
class TMemTable;
class TProjektDokument;
class TProjektParser;

// The table a quantity lives in: the active variant's element, window, thermal-bridge, zone,
// system, summer-proof room, lighting-area, room, window build-up, life-cycle position and
// window life-cycle position tables, and the project-level variant table.
enum TSheetTable { shFlaechen, shFenster, shWB, shZonen, shEnergie, shRaum, shBeleuchtung, shRoom, shFAufbau,
                   shQNGPositions, shQNGFPositions, shVarianten };

// The embedded forms some of the edits sit on; sfProjekt is the project window itself.
enum TSheetForm { sfProjekt, sfUFenster2, sfUFenster, sfLCAFenster };

struct TSheetQuantity {
    int tag;
    const char* edit;
    const char* label;
    TSheetForm form;
    TSheetTable table;
    const char* target;
    const char* flag;
    const char* memo;
    int kind;            // the sheet's unit kind
    const char* caption;
    const char* captionField; // appended from the current record; nullptr: nothing
    bool zoneCaption;         // captionField is read from the current zone instead
};

constexpr int SheetQuantityCount = 40;
const std::array<TSheetQuantity, SheetQuantityCount>& SheetQuantities();
// The quantity of an edit's Tag; nullptr outside 1 to 40.
const TSheetQuantity* FindSheetQuantity(int tag);

// What the window shows of a quantity.
class ISheetFenster {
public:
    virtual ~ISheetFenster() = default;
    // The text the quantity's edit shows.
    virtual QString EditText(const TSheetQuantity& q) = 0;
    // Blue while the value is a sheet's sum, the window-text colour otherwise.
    virtual void SetLabelColour(TSheetForm form, const QString& label, bool fromSheet) = 0;
    virtual void FocusEdit(const TSheetQuantity& q) = 0;
    // The embedded window forms; without them none is open.
    virtual bool FormOpen(TSheetForm form) const { return form == sfProjekt; }
    // The window U-value form is shown again after a question over it.
    virtual void ShowUFenster2() {}
};

// One run of a sheet: the sheet starts from lines, writes its running sum into target (the
// whole-number sum into intTarget for the window count) and on OK leaves its stored form in
// lines.
struct TSheetRun {
    QString caption;
    QStringList& lines;
    TField* target;
    TField* intTarget;
    int kind;
};

class ISheetRunner {
public:
    virtual ~ISheetRunner() = default;
    // Shows the sheet modally; true on OK.
    virtual bool Run(TSheetRun& run) = 0;
};

class TSheetFields {
public:
    // dienste gives the window's frame share, panel share and Uw after its area changed.
    TSheetFields(TProjektDokument& doc, TProjektParser& parser, ITabellenDienste& dienste, ISheetFenster& fenster,
                 ISheetRunner& runner);

    // The table of a quantity in the active variant (or the variant table); nullptr while the
    // variant's set is not open.
    TMemTable* Table(TSheetTable table) const;

    // Opens the sheet of the quantity with the Tag; other Tags do nothing.
    void CallSpreadsheet(int tag);
    // The change handler of the sheet-backed fields: a value typed over a sheet's sum asks
    // whether the sheet goes; a window's area or count recomputes its shares and Uw.
    void SpreadFlaecheChange(TField& field);
    // Re-evaluates the stored sheet of memoField in the current record; writes the new sum and the
    // rewritten lines (and posts) only when the sum changed. True when it wrote.
    bool RecalcSpreadsheet(TField& memoField, TField& editField);

    static const QString DeleteSheetQuestion;

private:
    QString captionOf(const TSheetQuantity& q, TMemTable& table) const;
    void recomputeWindow(TMemTable& fenster);

    TProjektDokument& m_doc;
    TProjektParser& m_parser;
    ITabellenDienste& m_dienste;
    ISheetFenster& m_fenster;
    ISheetRunner& m_runner;
};

// Re-evaluates the stored sheet of memoField in its table's current record with the parser;
// writes the new sum and the rewritten lines (and posts) only when the sum changed. True when it
// wrote.
bool RecalcSheetField(TProjektParser& parser, TField& memoField, TField& editField);

// The memo text of sheet lines as the memo fields hold it.
QString SheetMemoText(const QStringList& lines);
