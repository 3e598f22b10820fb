#pragma once
// The calculation-sheet window over TSpreadSheet: a grid of 50 rows with the formula combo laid
// over the formula cell, the pop-up menu with the clipboard, the formula catalogue and the cost
// pick, printing, and OK / Abbruch. Every evaluation writes the sum into the target field of the
// caller's record, which the caller keeps in edit mode; OK stores the sheet text into the
// caller's list, Abbruch leaves the list as it was.

#include "sheet/Spread.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>

class IFormelKatalog;
class QComboBox;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class TField;
class TMemTable;
class TfrmKosten;

// What the sheet reaches through the project window.
struct TSpreadUmgebung {
    TProjektParser* parser = nullptr;    // the project's parser (required)
    QString MeinFile;                    // for the printout
    TMemTable* projektRecord = nullptr;  // the record with "Regionalfaktor" and "BPI"
    TMemTable* formelTabelle = nullptr;  // the catalogue's formula table ("Formeln...")
    IFormelKatalog* formelKatalog = nullptr;
    TMemTable* kostenTabelle = nullptr;  // "Kostendaten..."
    TMemTable* kgTabelle = nullptr;
};

// The sheet's cells as an item model: model row r is sheet row r + 1.
class TSpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSpreadModel(TSpreadSheet& sheet, QObject* parent = nullptr) : QAbstractTableModel(parent), m_sheet(sheet) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The sheet changed: show every cell again.
    void Refresh();

private:
    TSpreadSheet& m_sheet;
};

class TSpreadGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

Q_SIGNALS:
    void cellSelected(const QModelIndex& current);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

class TfrmSpreadsheet : public QDialog {
    Q_OBJECT
public:
    // Loads the sheet from spreadList and evaluates it, which writes the target field at once:
    // editField for every unit kind but 7, intField (the rounded sum) for kind 7.
    TfrmSpreadsheet(QWidget* owner, const TSpreadUmgebung& umgebung, QStringList& spreadList, TField* editField,
                    int modus, TField* intField = nullptr);
    ~TfrmSpreadsheet() override;

    TSpreadSheet& Sheet() { return m_sheet; }
    TSpreadModel& Model() { return m_model; }
    int Modus() const { return m_sheet.Modus(); }
    int iDPI = 96;

    TSpreadGrid* SpreadGrid;
    QComboBox* cbFormel;
    QLineEdit* SummeEdit;
    QPushButton *btnOK, *btnAbbruch, *btnDrucken, *btnFormeln, *btnKostendaten;
    QMenu* PopupMenu;
    QMenu* mnuFunktion;
    QAction *actZeileLoeschen, *actZeileEinfuegen, *actAusschneiden, *actKopieren, *actEinfuegen, *actAuswahlLoeschen,
        *actAllesLoeschen, *actAbHierLoeschen, *actFunktionSpeichern, *actWerteUebernehmen;

    void EvaluateSheetRows();
    void FillFormulaChoices();
    // Selection operations on the grid's selection and the clipboard.
    void ClearRange();
    void CopyRange();
    void CutRange();
    void PasteRange();
    // The selection as sheet rows and columns (the current cell when nothing is selected).
    TSpreadRange SelectedRange() const;
    // The sheet row of the current cell (1 to 50).
    int CurrentSheetRow() const;

    void PrintSheet();                   // "Drucken": asks for the printer
    void PrintSheetTo(QPrinter& printer);
    void FormelnClick();
    void KostendatenClick();
    // After OK of the cost window: the picked cost into the current row, the window's factors
    // into the project record. False when nothing was taken.
    bool TakeKostenPick(const TfrmKosten& kosten);
    // The combo over the formula cell writes its text into the cell and hides.
    void CommitFormulaCombo();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CellSelected(const QModelIndex& current);
    void ShowFormulaCombo(const QModelIndex& index);
    void WriteTarget(const TSpreadSheet& sheet);
    void Changed();
    TSpreadColumnWidths ScreenWidths() const;

    TSpreadUmgebung m_umgebung;
    QStringList& m_spreadList;
    TField* m_editField;
    TField* m_intField;
    TSpreadSheet m_sheet;
    TSpreadModel m_model;
    QModelIndex m_comboIndex;
    bool m_shown = false;
};
