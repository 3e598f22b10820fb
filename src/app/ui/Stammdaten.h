#pragma once
// The window "Standardwerte und Stammdaten": one row per data file whose figures the user
// supplies, with what it documents, its state, its rows and the keys the last calculation missed;
// per file "Vorlage speichern…", "Importieren…", "Bearbeiten", "Zurücksetzen", and for the whole
// data folder "Beispielwerte laden". The rules live in calc/Stammdaten; this form only asks and shows.

#include "platform/db/MemTable.h"

#include <QDialog>
#include <functional>

class QPushButton;
class TDataSource;
class TDBGrid;
struct TStammdatei;
struct TImportErgebnis;

class TfrmStammdaten : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStammdaten(QWidget* parent = nullptr);
    ~TfrmStammdaten() override;

    // The file a command asks for (tests answer it); empty: cancelled.
    std::function<QString(const QString& caption, const QString& filter)> ChooseOpenFile;

    // The row of the file and the commands on it.
    bool SelectFile(const QString& name);
    const TStammdatei* Selected() const;
    void Refresh();
    void VorlageSpeichernClick();
    void ImportierenClick();
    void BearbeitenClick();
    void ZuruecksetzenClick();
    void BeispielwerteLadenClick();

    TMemTable& Dateien() { return m_dateien; }
    TDBGrid* Grid() const { return m_grid; }

private:
    void showResult(const TImportErgebnis& result, const QString& what);
    QString askQuelle();

    TMemTable m_dateien{QStringLiteral("Stammdateien")};
    TDataSource* m_source = nullptr;
    TDBGrid* m_grid = nullptr;
};

// The grid of one file's rows with the units in its headers; "OK" saves through the import's checks.
class TfrmStammdatenBearbeiten : public QDialog {
    Q_OBJECT
public:
    TfrmStammdatenBearbeiten(const TStammdatei& datei, QWidget* parent = nullptr);
    ~TfrmStammdatenBearbeiten() override;

    TMemTable& Zeilen() { return m_zeilen; }
    // Saves the rows; false (with the refused rows shown) when a row does not pass.
    bool Speichern();

private:
    const TStammdatei& m_datei;
    QStringList m_columns;
    TMemTable m_zeilen{QStringLiteral("StammZeilen")};
    TDataSource* m_source = nullptr;
    TDBGrid* m_grid = nullptr;
};

// Opens the window (from the settings and from a stop message's "Werte eintragen…").
void ShowStammdaten(QWidget* parent);
