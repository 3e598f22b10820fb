#pragma once
// "Ausgabe individueller Sanierungsfahrplan": the choice between handing the roadmap file to the
// print application, saving it, and cancelling. The dialog ends with the button's result.

#include <QDialog>

class QPushButton;

class TfrmiSFP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmiSFP(QWidget* owner = nullptr);
    QPushButton* btnOK;    // "Export starten": 1
    QPushButton* BitBtn1;  // "XML speichern": 5
    QPushButton* btnCancel;  // "Abbruch": 3
};
