#pragma once
// "Einstellungen": the drawing configuration of the room CAD view.

#include "platform/cadgeom/QorTypes.h"
#include "zones/cad/ui/QorBasic.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TQorEnhEdit;

// A colour swatch; a click opens the colour dialog.
class TQorColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit TQorColorPanel(QWidget* parent = nullptr);
    TBColor Color() const { return fColor; }
    void SetColor(TBColor color);
    void ChooseColor();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TBColor fColor = 0;
};

class TfrmQorConfig : public TfrmQorBasic {
    Q_OBJECT
public:
    explicit TfrmQorConfig(QWidget* parent = nullptr);

    TBConfig m_Config() const { return fConfig; }
    void Setm_Config(const TBConfig& config);
    // Client width of the drawing area in pixels; set by the caller.
    int m_BoxWidth = 0;

    TQorEnhEdit* edtScale = nullptr;
    QToolButton* btnScaleUp = nullptr;
    QToolButton* btnScaleDown = nullptr;
    QLabel* lblCanvasWidth = nullptr;
    QComboBox* cmbCanvasWidth = nullptr;
    QLabel* lblInfoMeter = nullptr;
    QLabel* lblInfoPixel = nullptr;
    QCheckBox* chkRulersVisible = nullptr;
    QCheckBox* chkScaleLineVisible = nullptr;
    QCheckBox* chkRasterize = nullptr;
    QCheckBox* chkDimensioning = nullptr;
    QCheckBox* chkInnerPolygonVisible = nullptr;
    QCheckBox* chkOuterPolygonVisible = nullptr;
    QCheckBox* chkSquareSkylightsOnly = nullptr;
    TQorColorPanel* panBrushColor = nullptr;
    TQorColorPanel* panPenColor = nullptr;
    TQorColorPanel* panPenColorActive = nullptr;
    TQorColorPanel* panPenColorRectWallNormal = nullptr;
    TQorColorPanel* panPenColorRectWallActive = nullptr;
    TQorColorPanel* panPenColorPolyInner = nullptr;
    TQorColorPanel* panPenColorPolyOuter = nullptr;
    QSpinBox* edtPenWidth = nullptr;
    QSpinBox* edtPenWidthRectWall = nullptr;
    QSpinBox* edtPenWidthPoly = nullptr;
    QPushButton* btnDefaults = nullptr;

protected:
    bool IsInputValid() override;
    void BeforeShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showConfig(const TBConfig& config);
    int scaleValue() const;
    int canvasMWidth() const;
    void updateInfoLabels();
    void checkScaleOnLeave();
    void stepScale(int delta);

    TBConfig fConfig;
    int fPXMax = 32767;
};
