#pragma once
// The read-only layer row of the construction catalogue window: number, a picture of the layer
// kind, the one or two materials and the sizes as texts.

#include "model/LayerData.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// A 20 × 20 picture of a layer kind.
QPixmap LayerTypeImage(TLayerTyp typ);

// The scrolling box of the layer rows of a build-up, rows stacked from the top without gaps:
// a row goes into `rows` before the stretch at its end.
QScrollArea* NewLayerBox(QWidget* parent, QVBoxLayout*& rows);

class TShowLayerFrame : public QFrame {
    Q_OBJECT
public:
    explicit TShowLayerFrame(QWidget* parent = nullptr);
    // Width of each of the seven columns (Nr, Typ, Baustoffe, D, B, Abst., V), for the heads
    // above the rows; 0 for the column of the materials, which takes the rest.
    static int ColumnWidth(int column);

    int SNr() const { return m_snr; }
    // "n."; odd rows are light blue.
    void SetSNr(int snr);
    TLayerTyp STyp() const { return m_styp; }
    // The row's height follows the kind: one line, two lines for ribs, a bar for a thermal border.
    void SetSTyp(TLayerTyp typ);

    QWidget* pnlLayerBackground = nullptr;
    QLabel* lblLayerNr = nullptr;
    QLabel* ImageType = nullptr;
    QLabel* lblBST1 = nullptr;
    QLabel* lblBST2 = nullptr;
    QLabel* lblD = nullptr;
    QLabel* lblB = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblV = nullptr;
    QWidget* pnlLayerBorder = nullptr;

private:
    int m_snr = 0;
    TLayerTyp m_styp = ltHomogen;
};
