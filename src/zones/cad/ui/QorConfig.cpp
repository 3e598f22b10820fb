#include "zones/cad/ui/QorConfig.h"

#include "platform/cadgeom/QorCommonTools.h"
#include "zones/cad/QorPaintBoxState.h"
#include "zones/cad/QorSettingsChecks.h"
#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/ui/QorGuiTools.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

TQorColorPanel::TQorColorPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setMinimumSize(40, 18);
    SetColor(0);
}

void TQorColorPanel::SetColor(TBColor color)
{
    fColor = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QorColor(color));
    setPalette(pal);
}

void TQorColorPanel::ChooseColor()
{
    const QColor chosen = QColorDialog::getColor(QorColor(fColor), this);
    if (chosen.isValid())
        SetColor(static_cast<TBColor>(chosen.red()) | (static_cast<TBColor>(chosen.green()) << 8) |
                 (static_cast<TBColor>(chosen.blue()) << 16));
}

void TQorColorPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ChooseColor();
}

TfrmQorConfig::TfrmQorConfig(QWidget* parent) : TfrmQorBasic(parent)
{
    setWindowTitle(QStringLiteral("Einstellungen"));
    SetConfigDefaults(fConfig);
    auto* grid = new QGridLayout;
    int row = 0;

    grid->addWidget(new QLabel(QStringLiteral("Maßstab (Pixel : Millimeter):"), this), row, 0);
    auto* scaleBox = new QHBoxLayout;
    edtScale = new TQorEnhEdit(this);
    edtScale->setObjectName(QStringLiteral("edtScale"));
    edtScale->SetMaskMode(mmNumeric);
    edtScale->SetNumDisplayMask(QStringLiteral("#0"));
    edtScale->SetNumEditMask(QStringLiteral("#0"));
    edtScale->SetAsInteger(10);
    edtScale->installEventFilter(this);
    btnScaleUp = new QToolButton(this);
    btnScaleUp->setObjectName(QStringLiteral("btnScaleUp"));
    btnScaleUp->setArrowType(Qt::UpArrow);
    btnScaleDown = new QToolButton(this);
    btnScaleDown->setObjectName(QStringLiteral("btnScaleDown"));
    btnScaleDown->setArrowType(Qt::DownArrow);
    scaleBox->addWidget(edtScale);
    scaleBox->addWidget(btnScaleUp);
    scaleBox->addWidget(btnScaleDown);
    grid->addLayout(scaleBox, row++, 1);
    lblInfoMeter = NewLabel(QStringLiteral("lblInfoMeter"));
    grid->addWidget(lblInfoMeter, row++, 1);

    lblCanvasWidth = NewLabel(QStringLiteral("lblCanvasWidth"), QStringLiteral("Leinwandbreite [Meter]:"));
    grid->addWidget(lblCanvasWidth, row, 0);
    cmbCanvasWidth = new QComboBox(this);
    cmbCanvasWidth->setObjectName(QStringLiteral("cmbCanvasWidth"));
    cmbCanvasWidth->addItems(CanvasWidthItems());
    // Filled and evaluated, but the user cannot change it.
    cmbCanvasWidth->setEnabled(false);
    lblCanvasWidth->setEnabled(false);
    grid->addWidget(cmbCanvasWidth, row++, 1);
    lblInfoPixel = NewLabel(QStringLiteral("lblInfoPixel"));
    grid->addWidget(lblInfoPixel, row++, 1);

    auto check = [&](const char* name, const char* caption) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(name));
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(box, row++, 1);
        return box;
    };
    chkRulersVisible = check("chkRulersVisible", "Anzeigen Lineale:");
    chkScaleLineVisible = check("chkScaleLineVisible", "Anzeigen Maßstab:");
    chkRasterize = check("chkRasterize", "Am Grid rastern:");
    chkDimensioning = check("chkDimensioning", "Anzeigen Bemaßung:");
    chkInnerPolygonVisible = check("chkInnerPolygonVisible", "Inneres Polygon anzeigen:");
    chkOuterPolygonVisible = check("chkOuterPolygonVisible", "Äußeres Polygon anzeigen:");
    chkSquareSkylightsOnly = check("chkSquareSkylightsOnly", "Nur rechtwinklige\nDeckenfenster zulassen:");

    auto width = [&](const char* name) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString::fromLatin1(name));
        spin->setRange(1, 10);
        spin->installEventFilter(this);
        connect(spin, &QSpinBox::valueChanged, this, [this] { updateInfoLabels(); });
        return spin;
    };
    auto colour = [&](const char* caption, const char* name, QSpinBox* spin) {
        auto* panel = new TQorColorPanel(this);
        panel->setObjectName(QString::fromLatin1(name));
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        connect(button, &QToolButton::clicked, panel, &TQorColorPanel::ChooseColor);
        auto* line = new QHBoxLayout;
        line->addWidget(panel);
        line->addWidget(button);
        if (spin)
            line->addWidget(spin);
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addLayout(line, row++, 1);
        return panel;
    };
    grid->addWidget(new QLabel(QStringLiteral("Stiftfarbe / Stiftdicke"), this), row++, 1);
    panBrushColor = colour("Hintergrundfarbe:", "panBrushColor", nullptr);
    edtPenWidth = width("edtPenWidth");
    panPenColor = colour("Wand-/Fensterpolygone:", "panPenColor", edtPenWidth);
    panPenColorActive = colour("aktiviert:", "panPenColorActive", nullptr);
    edtPenWidthRectWall = width("edtPenWidthRectWall");
    panPenColorRectWallNormal = colour("Wanddicken+Fenster:", "panPenColorRectWallNormal", edtPenWidthRectWall);
    panPenColorRectWallActive = colour("aktiviert:", "panPenColorRectWallActive", nullptr);
    edtPenWidthPoly = width("edtPenWidthPoly");
    panPenColorPolyInner = colour("Inneres Polygon:", "panPenColorPolyInner", edtPenWidthPoly);
    panPenColorPolyOuter = colour("Äußeres Polygon:", "panPenColorPolyOuter", nullptr);

    btnDefaults = new QPushButton(QStringLiteral("Standardeinstellungen"), this);
    btnDefaults->setObjectName(QStringLiteral("btnDefaults"));
    grid->addWidget(btnDefaults, row++, 0, 1, 2);
    Body()->addLayout(grid);

    connect(edtScale, &QLineEdit::textChanged, this, [this] { updateInfoLabels(); });
    connect(btnScaleUp, &QToolButton::clicked, this, [this] { stepScale(1); });
    connect(btnScaleDown, &QToolButton::clicked, this, [this] { stepScale(-1); });
    connect(btnDefaults, &QPushButton::clicked, this, [this] {
        TBConfig defaults;
        SetConfigDefaults(defaults);
        showConfig(defaults);
    });
    showConfig(fConfig);
}

void TfrmQorConfig::Setm_Config(const TBConfig& config)
{
    fConfig = config;
    showConfig(config);
}

void TfrmQorConfig::showConfig(const TBConfig& c)
{
    edtScale->SetAsInteger(c.ScalePX2MM);
    cmbCanvasWidth->setCurrentIndex(0);
    if (c.CanvasMWidth != 0) {
        const int idx = cmbCanvasWidth->findText(QString::number(c.CanvasMWidth));
        if (idx >= 0)
            cmbCanvasWidth->setCurrentIndex(idx);
    }
    chkRulersVisible->setChecked(c.RulersVisible);
    chkScaleLineVisible->setChecked(c.ScaleLineVisible);
    chkRasterize->setChecked(c.Rasterize);
    chkDimensioning->setChecked(c.Dimensioning);
    chkInnerPolygonVisible->setChecked(c.InnerPolygonVisible);
    chkOuterPolygonVisible->setChecked(c.OuterPolygonVisible);
    chkSquareSkylightsOnly->setChecked(c.SquareSkylightsOnly);
    panBrushColor->SetColor(c.BrushColor);
    panPenColor->SetColor(c.PenColor);
    panPenColorActive->SetColor(c.PenColorActive);
    panPenColorRectWallNormal->SetColor(c.PenColorRectWallNormal);
    panPenColorRectWallActive->SetColor(c.PenColorRectWallActive);
    panPenColorPolyInner->SetColor(c.PenColorPolyInner);
    panPenColorPolyOuter->SetColor(c.PenColorPolyOuter);
    edtPenWidth->setValue(c.PenWidth);
    edtPenWidthRectWall->setValue(c.PenWidthRectWall);
    edtPenWidthPoly->setValue(c.PenWidthPoly);
    updateInfoLabels();
}

int TfrmQorConfig::scaleValue() const
{
    // The text as it stands, also while the field still has the focus.
    return QorRound(CurrencyTextToFloat(edtScale->text()));
}

int TfrmQorConfig::canvasMWidth() const
{
    const int idx = cmbCanvasWidth->currentIndex();
    return idx <= 0 ? 0 : cmbCanvasWidth->currentText().toInt();
}

void TfrmQorConfig::updateInfoLabels()
{
    const int scale = scaleValue();
    lblInfoMeter->setText(CanvasMetreText(scale, m_BoxWidth));
    lblInfoPixel->setText(CanvasPixelText(CanvasPixels(canvasMWidth(), scale, m_BoxWidth)));
}

void TfrmQorConfig::stepScale(int delta)
{
    const int scale = std::clamp(scaleValue() + delta, 5, 100);
    edtScale->SetAsInteger(scale);
}

void TfrmQorConfig::checkScaleOnLeave()
{
    const TQorInputCheck check = CheckConfigScale(scaleValue());
    if (!check.Valid) {
        ErrorMsg(check.Message);
        edtScale->setFocus();
    }
}

bool TfrmQorConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        (watched == edtScale || watched == edtPenWidth || watched == edtPenWidthRectWall || watched == edtPenWidthPoly))
        checkScaleOnLeave();
    return TfrmQorBasic::eventFilter(watched, event);
}

void TfrmQorConfig::BeforeShow() { updateInfoLabels(); }

bool TfrmQorConfig::IsInputValid()
{
    const int scale = scaleValue();
    // A scale outside the edit's range would be stored as it is.
    if (!Report(CheckConfigScale(scale)))
        return false;
    if (!Report(CheckConfigCanvas(canvasMWidth(), scale, m_BoxWidth)))
        return false;
    fConfig.ScalePX2MM = scale;
    fConfig.CanvasMWidth = canvasMWidth();
    fConfig.RulersVisible = chkRulersVisible->isChecked();
    fConfig.ScaleLineVisible = chkScaleLineVisible->isChecked();
    fConfig.Rasterize = chkRasterize->isChecked();
    fConfig.Dimensioning = chkDimensioning->isChecked();
    fConfig.InnerPolygonVisible = chkInnerPolygonVisible->isChecked();
    fConfig.OuterPolygonVisible = chkOuterPolygonVisible->isChecked();
    fConfig.SquareSkylightsOnly = chkSquareSkylightsOnly->isChecked();
    fConfig.BrushColor = panBrushColor->Color();
    fConfig.PenColor = panPenColor->Color();
    fConfig.PenColorActive = panPenColorActive->Color();
    fConfig.PenColorRectWallNormal = panPenColorRectWallNormal->Color();
    fConfig.PenColorRectWallActive = panPenColorRectWallActive->Color();
    fConfig.PenColorPolyInner = panPenColorPolyInner->Color();
    fConfig.PenColorPolyOuter = panPenColorPolyOuter->Color();
    fConfig.PenWidth = edtPenWidth->value();
    fConfig.PenWidthRectWall = edtPenWidthRectWall->value();
    fConfig.PenWidthPoly = edtPenWidthPoly->value();
    return true;
}
