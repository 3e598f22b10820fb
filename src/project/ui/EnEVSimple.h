#pragma once
// "Angaben zum vereinfachten Verfahren": the kind of use, the counts that set the hot-water
// demand and the cooled commercial area of the simplified one-zone procedure, bound to the
// project row.

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class TDataSource;
class TDBEdit;
class TMemTable;

class TfrmEnEVSimple : public QDialog {
    Q_OBJECT
public:
    TfrmEnEVSimple(QWidget* owner, TMemTable& projekt);
    ~TfrmEnEVSimple() override;

    std::vector<QRadioButton*> Nutzungen;  // rbNutz1 … rbNutz9 in display order
    TDBEdit* dbedtSitzplaetze = nullptr;
    TDBEdit* dbedtTurnhalleNutzer = nullptr;
    TDBEdit* dbedtBeschaeftigte = nullptr;
    TDBEdit* dbedtAService = nullptr;
    QPushButton* btnOK = nullptr;

    // The stored value of the chosen kind of use.
    int GewaehlteNutzung() const;
    void rbClick();

private:
    TDataSource* m_source = nullptr;
    QLabel* m_lblSitzplaetze = nullptr;
    QLabel* m_lblTurnhalle = nullptr;
    QLabel* m_lblBeschaeftigte = nullptr;
};
