#pragma once
// The dialogs of the variant commands: "Neue Variante erzeugen", "Variante umbenennen",
// "Kurztexte zur Variante", "Varianten kombinieren", "Varianten aktivieren" and
// "Varianten-Reihenfolge ändern". They read and check their controls; the rules live in
// TVariantOps.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDataSource;
class TMemTable;
class TProjektDokument;

class TfrmVarNeu : public QDialog {
    Q_OBJECT
public:
    TfrmVarNeu(const TProjektDokument& doc, QWidget* parent = nullptr);
    // Set when the dialog closes with OK: the texts trimmed, the base's number.
    QString Name, Heading, Kurz1, Kurz2;
    int SourceVariante = 0;

private:
    void okClicked();
    const TProjektDokument& m_doc;
    QLineEdit* m_name;
    QComboBox* m_base;
    QLineEdit* m_heading;
    QLineEdit* m_kurz1;
    QLineEdit* m_kurz2;
};

class TfrmVarName : public QDialog {
    Q_OBJECT
public:
    TfrmVarName(const QString& oldName, const QString& oldHeading, QWidget* parent = nullptr);
    QString NewName, NewHeading;

private:
    void okClicked();
    QLineEdit* m_name;
    QLineEdit* m_heading;
};

// Edits the short texts of the current variant row; the caller puts the row into edit state
// and posts or cancels it after the dialog.
class TfrmVarKurz : public QDialog {
    Q_OBJECT
public:
    TfrmVarKurz(TMemTable& varianten, QWidget* parent = nullptr);

private:
    TDataSource* m_source;
};

class TfrmVarKombi : public QDialog {
    Q_OBJECT
public:
    TfrmVarKombi(const TProjektDokument& doc, QWidget* parent = nullptr);
    QStringList Ticked;
    int EnergieVariante = 0, PVVariante = 0;
    QString Name, Heading;

private:
    void okClicked();
    const TProjektDokument& m_doc;
    QListWidget* m_list;
    QComboBox* m_anl;
    QComboBox* m_pv;
    QLineEdit* m_name;
    QLineEdit* m_heading;
};

class TfrmVarAktiv : public QDialog {
    Q_OBJECT
public:
    TfrmVarAktiv(const QList<QPair<QString, bool>>& flags, QWidget* parent = nullptr);
    // The ticks as the dialog shows them.
    QList<QPair<QString, bool>> Flags() const;

private:
    QListWidget* m_list;
};

class TfrmVarSort : public QDialog {
    Q_OBJECT
public:
    // move does the drag on the project's lists and on the names shown; false when nothing moved.
    TfrmVarSort(const QStringList& names, std::function<bool(QStringList&, int, int)> move, QWidget* parent = nullptr);
    // A drop of the row start on the row end (end at or past the count: below the last row).
    void DropAt(int start, int end);
    QStringList Names() const { return m_names; }
    int StartLine = -1, EndLine = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    QStringList m_names;
    std::function<bool(QStringList&, int, int)> m_move;
    QListWidget* m_list;
};
