#pragma once
// "Benutzerdefinierte Variablen": the user's own variables of a project (name, value, unit),
// which text modules print through #V101 to #V140. Twenty rows; lines of the field beyond
// them (written by another program) are kept as they are.

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QTableWidget;

// One line of the field: name "=" value ";" unit.
struct TBVariable {
    QString Name, Wert, Einheit;
};
TBVariable ParseBVariable(const QString& line);
// The field's lines (CR LF or LF).
QStringList BVariablenZeilen(const QString& text);

class TfrmBVariablen : public QDialog {
    Q_OBJECT
public:
    static constexpr int Zeilen = 20;
    explicit TfrmBVariablen(QWidget* parent = nullptr);

    // Fills rows 1 to 20 from the field; the lines after the twentieth are kept.
    void SetVariablen(const QString& text);
    // Twenty lines (empty rows too), then the kept ones.
    QString Variablen() const;
    // The default's lines of the names and units: name "=;" unit.
    QString VorgabeText() const;
    // Written when the dialog closes with "als Vorgabe speichern" ticked.
    QString VorgabeDatei;

    QTableWidget* Grid = nullptr;
    QCheckBox* cbVorgabe = nullptr;

    void done(int result) override;

private:
    QStringList m_rest;
};
