#pragma once
// The component records of a variant: every opaque element and every window gets its
// calculation record (TBTDaten) in the variant's PPersistentData.BTRechnung, which the kernel
// transfer, the reports and the window calculations read. An element's record holds its area
// sheet rows, the deductions of its sub-elements and windows, its net area and the rounded
// U-value of its construction; a window's record holds the window values.
//
// Entries are found by the row's ID; ID 0 marks a free entry. The readers report a problem
// through the message pane at level 3, or raise EGUIException when the document's
// OnCalcExceptionRaise is set.

#include "envelope/Btcalc.h"
#include "model/BTDaten.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <QStringList>
#include <memory>
#include <vector>

class TData;
class TField;
class TMemTable;
class TPrjTables2;
class TProjektDokument;

// U × 100 rounded to a whole number (a half to the even one), divided by 100.
double RoundUWert(double u);

// Reads the lines of an area sheet (X; Y; Z; T; result; description; formula; U; V;) into the
// record's sheet rows from index TAnz on: a line whose result is "0" is dropped, the stored
// formula shows the column values that produced the row. variables (lines name=value) stand for
// names in the formula and in the value columns. The rows end when the record is full.
void ReadAreaSheet(const QString& memo, const QStringList* variables, TBTDaten& BTD);

// What is deducted from the area of an element: its sub-elements (rows of FlaechenLookup whose
// BauteilNr is the element's ID), then its windows (rows of CalcFensterTabelle that are not
// excluded by NoSubA), each with its area.
struct TDeduction {
    QString Name;
    double Flaeche = 0;
    bool Window = false;
};
using TDeductions = QHash<int, QVector<TDeduction>>;
// The deductions of every element of the set, or of the one element host.
TDeductions CollectDeductions(TPrjTables2& set, int host = 0);

// What one rebuild of a variant's records shares between its elements: the deductions, and the
// build-up results already calculated. A result is reused only when every input of the
// build-up calculation is the same (the construction row, and whether the record comes without
// a name), and only one calculated without a message or an error is kept; reusing it adds its
// materials to the material list again. The run's options and catalogue stay the same while it
// lives.
class TConstructionRow;

struct TElementRun {
    TDeductions Deductions;
    struct TInputs {
        QString Memo;
        QString Name;
        std::array<double, 10> Numbers{};
        std::array<int, 4> Integers{};
        bool operator==(const TInputs&) const = default;
    };
    struct TBuildUp {
        TInputs Inputs;
        TBTDaten Result;  // the record after the calculation, without the element's own values
        double U = 0;
        QStringList Materials;
    };
    // By construction ID; a construction whose inputs changed during the run gets another entry.
    QHash<int, std::vector<TBuildUp>> BuildUps;
    // The fields of the element and construction tables, resolved at the run's first element:
    // the rows share their tables' fields for the whole run.
    std::vector<int> ElementFields, AufbauFields;
    std::shared_ptr<const TConstructionRow> AufbauRow;
};

// Calculates the current element of set.CalcFlaechenTabelle into BTD (zeroed first): the area
// sheet (memo is the element's sheet field, used when its MemoUsed is set), the deductions of
// its sub-elements and windows, the net area, and the build-up of its construction, which
// CalcAufbauTabelle is positioned on. Returns the U-value rounded to two decimals. A missing
// construction raises ECalcException. deductions, when given, are those CollectDeductions found
// for the whole set while its tables stay as they were (a run brings its own).
double CalculateElementBuildUp(TPrjTables2& set, TBTDaten& BTD, const TBuildUpCatalogue& catalogue,
                               const TBuildUpOptions& options, const TField* memo = nullptr,
                               const QStringList* variables = nullptr, TElementRun* run = nullptr,
                               const TDeductions* deductions = nullptr);

// Frame share of the current window build-up in percent, limited to 0..100 (0 without area);
// CalcAufbauRA writes it to Rahmenanteil without running that field's change handler.
double FrameShareOf(const TMemTable& fAufbau);
void CalcAufbauRA(TMemTable& fAufbau);

class TBauteilRechnung {
public:
    // catalogue gives the materials and the life-cycle data sets; without one no material is
    // known and every layered build-up fails with its message.
    TBauteilRechnung(TProjektDokument& doc, TData* catalogue);
    // The same with the material look-up and the life-cycle material table given alone.
    TBauteilRechnung(TProjektDokument& doc, TMemTable* materials, const TMemTable* lifeCycle);

    std::vector<TBTDaten>& BTRechnung(int aVar);
    // The build-up options of the project: its climates, LCA version and Aenderung.
    TBuildUpOptions ProjectOptions() const;

    // Rebuilds the whole list of the variant: the elements in Bauteilname order, then the
    // windows in table order. Writes each element's Anetto and Bauteiltyp and its
    // construction's UWert back.
    void CalcBauteile(int aVar);
    // Copies the component type of a construction to the elements that use it.
    void CalcBauteile2(int aVar, int aufbauID);
    // The descriptive part of an element's or a window's record, from its row (the row with the
    // record's ID when that is above 0, else the current row).
    void ReadBTRechnungElement(int aVar, TBTDaten& BTD);
    void ReadBTRechnungFenster(int aVar, TBTDaten& BTD);

    // Look-ups; each positions CalcAufbauTabelle and CalcFAufbauTabelle on the entry's AufbauID.
    // GetBTRechnung's entry is the list's own, valid until entries are added or freed.
    const TBTDaten& GetBTRechnung(int aVar, int id);
    // result gets ID -1 and, when an entry was calculated with the construction, its copy.
    void GetBTRechnungAufbau(int aVar, int aufbauID, TBTDaten& result);
    int GetBTRechnungIndex(int aVar, int id);
    // Frees the entry.
    void DeleteBTRechnung(int aVar, int id);
    // The entry of a new row: a free entry is reused, else one is appended. Returns its index;
    // a row that has an entry keeps it.
    int AddBTRechnung(int aVar, int id);

    // The element at the table's cursor calculated into its entry, and that entry completed
    // with the element data (returns the net area); the window at the cursor read into its entry.
    void CalculateElementEntry(int aVar, TMemTable& element);
    double ReadElementEntry(int aVar, TMemTable& element);
    void ReadFensterEntry(int aVar, TMemTable& fenster);

    // Change handler of the construction's UWert in the active variant's AufbauTabelle: a
    // U-value typed over a calculated one either drops the layers (Yes) or is replaced by the
    // calculated value again (No).
    void UChange(TField& uWert);

private:
    TPrjTables2& Set(int aVar) const;
    void Report(const QString& text) const;
    int FindEntry(int aVar, int id) const;
    void PositionAufbau(int aVar, int aufbauID);

    TProjektDokument& m_doc;
    TMemTable* m_materials;
    const TMemTable* m_lifeCycle;
};
