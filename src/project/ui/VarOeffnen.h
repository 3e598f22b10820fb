#pragma once
// The chooser "Varianten" of the command "Variante einschalten ...": every registered name, the
// master data included, one to be made the active variant.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TProjektDokument;

class TfrmVarOeffnen : public QDialog {
    Q_OBJECT
public:
    TfrmVarOeffnen(int aktiveVariante, const TProjektDokument& doc, QWidget* parent = nullptr);

    QLabel* lblVariante;
    QListWidget* VarListBox;
    QPushButton *btnOK, *btnCancel;

    // The number of the name selected when the dialog closed; 0 when it cannot be read.
    int Variante = 0;
    const int AktiveVariante;

    void done(int result) override;

private:
    const TProjektDokument& m_doc;
};
