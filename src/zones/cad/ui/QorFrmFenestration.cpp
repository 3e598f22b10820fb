#include "zones/cad/ui/QorFrmFenestration.h"

#include "platform/os/Prompt.h"
#include "zones/cad/ui/QorCadBoxWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

TfrmQorFenestration::TfrmQorFenestration(QWidget* parent)
    : QDialog(parent)
{
    cadboxFen = new TQorCadBoxWidget(this);
    fEditor = std::make_unique<TQorFensterEditor>(cadboxFen->CadBox());
    setObjectName(QStringLiteral("frmQorFenestration"));
    setWindowTitle(QStringLiteral("Wandfenster bearbeiten"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar1);
    auto add = [this](const char* name, const char* hint, bool checkable) {
        QAction* a = ToolBar1->addAction(QString::fromUtf8(hint));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(QString::fromUtf8(hint));
        a->setCheckable(checkable);
        return a;
    };
    QAction* drawLine = add("tbtnDrawLine", "Linien zeichnen", true);
    QAction* handleLine = add("tbtnHandleLine", "Linien bearbeiten", true);
    QAction* drawPolygon = add("tbtnDrawPolygon", "Polygon zeichnen", true);
    QAction* handlePolygon = add("tbtnHandlePolygon", "Fenster bearbeiten", true);
    ToolBar1->addSeparator();
    QAction* drawRect = add("tbtnDrawRect", "Fenster hinzufügen (Dialog)", false);
    QAction* del = add("tbtnDeleteActivated", "Ausgewähltes Objekt löschen", false);
    QAction* reset = add("tbtnReset", "Zeichenfläche zurücksetzen (alle Objekte löschen)", false);
    ToolBar1->addSeparator();
    QAction* rasterize = add("tbtnRasterize", "Rastern ein/aus", true);
    QAction* dimensioning = add("tbtnDimensioning", "Bemaßung ein/aus", true);
    QAction* test = add("tbtnTestmethode", "Testmethode", false);
    fModes = {drawLine, handleLine, drawPolygon, handlePolygon};
    // Lines, drawing polygons and snapping have no use on a wall's elevation.
    for (QAction* hidden : {drawLine, handleLine, drawPolygon, rasterize})
        hidden->setVisible(false);

    layout->addWidget(cadboxFen, 1);
    auto* status = new QStatusBar(this);
    StatusBar1 = new QLabel(status);
    status->addWidget(StatusBar1, 1);
    layout->addWidget(status);
    auto* panButtons = new QHBoxLayout;
    panButtons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    panButtons->addWidget(btnOK);
    panButtons->addWidget(btnCancel);
    layout->addLayout(panButtons);

    TQorCadBox& box = cadboxFen->CadBox();
    TBConfig cfg = box.Config();
    cfg.RulersVisible = false;
    cfg.Rasterize = false;
    cfg.Dimensioning = true;
    box.SetConfig(cfg);
    box.SetFenestrationMode(true);
    handlePolygon->setChecked(true);
    dimensioning->setChecked(true);
    box.SetDrawMode(dmHandlePolygon);
    box.OnChangeStatusText = [this](void*, const QString& text) { StatusBar1->setText(text); };
    box.OnSetFenProperties = [this](TQorPolygon* poly, int& device, QString& notes) {
        if (m_OnSetFenPropertiesByFrm)
            m_OnSetFenPropertiesByFrm(poly, device, notes);
    };

    const TBDrawMode modes[] = {dmDrawLine, dmHandleLine, dmDrawPolygon, dmHandlePolygon};
    for (int i = 0; i < 4; ++i) {
        QAction* a = fModes[i];
        const TBDrawMode mode = modes[i];
        connect(a, &QAction::triggered, this, [this, a, mode](bool on) { pressMode(on ? a : nullptr, on ? mode : dmIdle); });
    }
    connect(drawRect, &QAction::triggered, this, [this, handlePolygon] {
        TQorPolygon* w = cadboxFen->CadBox().DrawWindowByDialog(m_WallMMWidth, m_WallMMHeight);
        if (w) {
            fEditor->AdoptWindow(w);
            pressMode(handlePolygon, dmHandlePolygon);
        }
    });
    connect(del, &QAction::triggered, this, [this] { cadboxFen->CadBox().DeleteActivatedObject(); });
    connect(reset, &QAction::triggered, this, [this, drawPolygon] {
        cadboxFen->CadBox().Reset();
        fEditor->DrawWall();
        cadboxFen->CadBox().FullRepaint();
        pressMode(drawPolygon, dmDrawPolygon);
    });
    connect(rasterize, &QAction::toggled, this,
            [this](bool on) { cadboxFen->CadBox().SetConfigField(&TBConfig::Rasterize, on); });
    connect(dimensioning, &QAction::toggled, this,
            [this](bool on) { cadboxFen->CadBox().SetConfigField(&TBConfig::Dimensioning, on); });
    connect(test, &QAction::triggered, this, [] { ShowHint(QStringLiteral("n/a")); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmQorFenestration::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmQorFenestration::~TfrmQorFenestration()
{
    cadboxFen->CadBox().OnChangeStatusText = nullptr;
    cadboxFen->CadBox().OnSetFenProperties = nullptr;
}

QAction* TfrmQorFenestration::Button(const QString& objectName) const
{
    for (QAction* a : ToolBar1->actions())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void TfrmQorFenestration::pressMode(QAction* pressed, TBDrawMode mode)
{
    for (QAction* a : fModes)
        a->setChecked(a == pressed);
    cadboxFen->CadBox().SetDrawMode(mode);
}

void TfrmQorFenestration::showEvent(QShowEvent* event)
{
    resize(600, 500);
    QDialog::showEvent(event);
    TQorFensterEditor& e = *fEditor;
    e.m_Config = m_Config;
    e.m_WallMMWidth = m_WallMMWidth;
    e.m_WallMMHeight = m_WallMMHeight;
    e.m_WallID = m_WallID;
    e.m_WallIDleft = m_WallIDleft;
    e.m_WallIDright = m_WallIDright;
    e.m_Fenestration = m_Fenestration;
    e.Show();
}

void TfrmQorFenestration::btnOKClick()
{
    QString message;
    if (!fEditor->OK(message)) {
        ShowError(message);
        return;
    }
    m_Fenestration = fEditor->m_Fenestration;
    accept();
}
