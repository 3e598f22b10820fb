#pragma once
// "Berechnung B´": the ground slab's area and perimeter of a zone or an element, from which its
// characteristic dimension B' is computed.

#include <QDialog>

class TDataSource;
class TDBEdit;

class TfrmBBer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBBer(QWidget* owner = nullptr);
    // The two edits show and write "ABoden" and "PBoden" of the source's row; nullptr unbinds.
    void Bind(TDataSource* source);

    TDBEdit* edtABoden;
    TDBEdit* edtPBoden;
};

// Shows the dialog over the source's row; after OK, when area and perimeter are both above
// minimum, the row gets target := area / (0,5 × perimeter). True when it was written.
bool RunBBer(QWidget* owner, TDataSource* source, const QString& target, double minimum);
