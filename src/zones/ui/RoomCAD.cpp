/*
 * Builds the room sketch dialog around one room row: a drawing box on the left, an element list
 * with a stack of property pages on the right, and a toolbar of drawing modes. Wall and window
 * edits go from the pages straight to the core object, while room, floor and ceiling edits are
 * written into the row, after which the core is told. Changes made in the drawing come back
 * through the box's callbacks, which mostly end in rebuilding the element list. One shared flag,
 * fFilling, marks the times when the code itself fills widgets, so that their signals are not
 * taken for user input. OpenRoomSketch gives the order of calls: the core is opened before the
 * dialog runs and closed after it.
 */
#include "zones/ui/RoomCAD.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "zones/cad/ui/QorCadBoxWidget.h"
#include "zones/cad/ui/QorFrmFenestration.h"
#include "zones/cad/ui/QorGuiTools.h"
#include "zones/cad/ui/SetFenProperties.h"
#include "zones/cad/ui/SetWallProperties.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The element list's three images: room, surface, window.
QIcon elementIcon(int image)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colours[] = {QColor(0, 128, 0), QColor(128, 128, 128), QColor(0, 128, 255)};
    p.setPen(Qt::black);
    // The clamp keeps the index inside the three colours, so an image number of 7 reads entry 2
    // and not past the array.
    p.setBrush(colours[qBound(0, image, 2)]);
    if (image == 0)
        p.drawRect(2, 2, 11, 11);
    else if (image == 1)
        p.drawRect(1, 6, 13, 4);
    else
        p.drawRect(4, 3, 7, 9);
    return QIcon(pm);
}

// Lengths are held to three decimals between 0 and 1000. A value set from the row is rounded and
// clamped the same way: 0.3654 shows as 0.365. This is one more reason to fill these boxes under
// fFilling, since the rounded number would otherwise be written back.
QDoubleSpinBox* metres(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setDecimals(3);
    e->setRange(0, 1000);
    e->setSingleStep(0.1);
    return e;
}

QString areaText(double a) { return FormatFloat(a, 2) + QStringLiteral(" m²"); }

// The code is stored as item data, so the row receives the code and not the position in the list.
// Entries may therefore be reordered without changing the meaning of stored rows.
void fillTypes(QComboBox* box, const QList<QPair<QString, int>>& items)
{
    for (const auto& [text, code] : items)
        box->addItem(text, code);
}

}  // namespace

// The room table is kept by reference and must outlive the form. The steps depend on each other:
// the toolbar comes first because pressMode looks actions up in it, the drawing box comes before
// the core that is built on it, and the callbacks are set once the pages and the core exist.
TfrmRoomCAD::TfrmRoomCAD(TMemTable& room, std::function<int()> newID, QWidget* parent)
    : QDialog(parent), fRoom(room)
{
    setObjectName(QStringLiteral("frmRoomCAD"));
    setWindowTitle(QStringLiteral("CAD Raum/Raumgruppe"));
    resize(1200, 760);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(this);
    QMenu* datei = menu->addMenu(QStringLiteral("Datei"));
    layout->setMenuBar(menu);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar1);

    QAction* beenden = addAction(ToolBar1, QStringLiteral("actBeenden"), QStringLiteral("Beenden"), false);
    datei->addAction(beenden);
    ToolBar1->addSeparator();
    // The order here must match the modes array further down, because button and mode are paired
    // by index.
    fModeActions = {addAction(ToolBar1, QStringLiteral("actDrawLine"), QStringLiteral("Linie zeichnen"), true),
                    addAction(ToolBar1, QStringLiteral("actHandleLine"), QStringLiteral("Linie auswählen"), true),
                    addAction(ToolBar1, QStringLiteral("actDrawPolygon"), QStringLiteral("Polygon zeichnen"), true),
                    addAction(ToolBar1, QStringLiteral("actHandlePolygon"), QStringLiteral("Polygon auswählen"), true)};
    ToolBar1->addSeparator();
    QAction* rect = addAction(ToolBar1, QStringLiteral("actDrawRect"), QStringLiteral("Rechteck zeichnen"), false);
    QAction* skylight =
        addAction(ToolBar1, QStringLiteral("actNewCeilingWindow"), QStringLiteral("neues Dachfenster"), false);
    QAction* del = addAction(ToolBar1, QStringLiteral("actDeleteActivated"), QStringLiteral("Auswahl löschen"), false);
    QAction* neu = addAction(ToolBar1, QStringLiteral("actNewRoom"), QStringLiteral("neuer Raum"), false);
    QAction* refresh = addAction(ToolBar1, QStringLiteral("actRefresh"), QStringLiteral("Refresh"), false);
    ToolBar1->addSeparator();
    QAction* raster = addAction(ToolBar1, QStringLiteral("actRaster"), QStringLiteral("Raster"), true);
    QAction* dimension = addAction(ToolBar1, QStringLiteral("actDimension"), QStringLiteral("Dimension"), true);
    ToolBar1->addSeparator();
    QAction* save =
        addAction(ToolBar1, QStringLiteral("actSaveGeometry"), QStringLiteral("Raumgeometrie speichern"), false);
    QAction* load = addAction(ToolBar1, QStringLiteral("actLoadGeometry"), QStringLiteral("Raumgeometrie laden"), false);
    QAction* settings = addAction(ToolBar1, QStringLiteral("actSettings"), QStringLiteral("Einstellungen"), false);
    QAction* inner = addAction(ToolBar1, QStringLiteral("actInnerArea"), QStringLiteral("Innenfläche anzeigen"), true);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    fQorCadBox = new TQorCadBoxWidget(this);
    body->addWidget(fQorCadBox, 1);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlSide"));
    side->setFixedWidth(ScaleByDpi(441));
    buildPages(side);
    body->addWidget(side);
    layout->addLayout(body, 1);

    auto* status = new QStatusBar(this);
    StatusPanel = new QLabel(status);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    status->addWidget(StatusPanel, 1);
    layout->addWidget(status);

    TQorCadBox& box = fQorCadBox->CadBox();
    // The core is a member while the drawing box is a child widget. On destruction the core
    // therefore goes first and the box later, when the base class deletes its children.
    fCore = std::make_unique<TRoomCAD>(box, room, std::move(newID));

    // The configuration is read, changed in five fields and set as a whole, so the box's other
    // settings stay as they were.
    TBConfig cfg = box.Config();
    cfg.SquareSkylightsOnly = true;
    cfg.Rasterize = true;
    cfg.Dimensioning = true;
    cfg.OuterPolygonVisible = false;
    cfg.InnerPolygonVisible = true;
    box.SetConfig(cfg);
    // The toggled handlers are connected further down, so checking the buttons here only makes
    // them show the configuration just set and does not write it again.
    raster->setChecked(true);
    dimension->setChecked(true);
    inner->setChecked(true);
    pressMode(QStringLiteral("actDrawPolygon"), dmDrawPolygon);

    box.OnChangeStatusText = [this](void*, const QString& text) { StatusPanel->setText(text); };
    // The editor works on its own copy of the window list. The caller's list is replaced only
    // after the dialog is accepted; on cancel it is untouched and false is returned.
    box.ScrollBox().WindowEditor = [this](const TQorWindowEditRequest& r, TBFenestrationArr& list) {
        TfrmQorFenestration editor(this);
        editor.m_Config = r.Config;
        editor.m_WallMMWidth = r.WallMMWidth;
        editor.m_WallMMHeight = r.WallMMHeight;
        editor.m_WallID = r.WallID;
        editor.m_WallIDleft = r.WallIDleft;
        editor.m_WallIDright = r.WallIDright;
        editor.m_Fenestration = list;
        editor.m_OnSetFenPropertiesByFrm = fQorCadBox->CadBox().ScrollBox().OnSetFenPropertiesByFrm;
        if (editor.exec() != QDialog::Accepted)
            return false;
        list = editor.m_Fenestration;
        return true;
    };
    // The unnamed int parameter is not passed on, so the wall dialog leaves it unchanged.
    box.OnSetWallProperties = [this](TQorPolygon* poly, double& height, double& thickness, bool& outer, int&,
                                     QString& notes) { wallDialog(poly, height, thickness, outer, notes); };
    box.OnSetFenProperties = [this](TQorPolygon* poly, int& device, QString& notes) {
        fenDialog(poly, device, notes);
    };
    box.OnDrawSingleLine = [this](void*) { pressMode(QStringLiteral("actHandleLine"), dmHandleLine); };
    // The sender arrives as an untyped pointer and is cast without a check, so it has to be a
    // TQorPolygon or null. Null only skips the activation; mode and list are updated either way.
    box.OnDrawPolygon = [this](void* sender) {
        pressMode(QStringLiteral("actHandlePolygon"), dmHandlePolygon);
        if (auto* poly = static_cast<TQorPolygon*>(sender))
            poly->SetActivated(true);
        RefreshElementList();
    };
    box.OnGeometryChanged = [this](void*) { RefreshElementList(); };
    box.OnUpdFenByDialog = [this](TQorPolygon*, TQorGLine*) { RefreshElementList(); };
    box.OnWallLeftClicked = [this](TQorPolygon*, TQorGLine* line, const TFenestration& fen, bool, bool) {
        // A window number of -1 means the click belongs to the wall, whose DeviceID is then looked
        // up, or 0 if there is no line. Otherwise the window's ID is used. If the list has no such
        // value, the current selection stays; if it has one, changing the index runs selectItem
        // through the combo box's signal.
        const int value = fen.Nr == -1 ? (line ? line->DeviceID() : 0) : fen.ID;
        const int index = fCore->ItemIndexOfValue(value);
        if (index >= 0)
            cxImageComboBoxElements->setCurrentIndex(index);
    };

    connect(beenden, &QAction::triggered, this, &QDialog::accept);
    const TBDrawMode modes[] = {dmDrawLine, dmHandleLine, dmDrawPolygon, dmHandlePolygon};
    for (int i = 0; i < 4; ++i) {
        QAction* a = fModeActions[i];
        const TBDrawMode mode = modes[i];
        // Clicking the pressed button again unchecks it, so no button stays down and the drawing
        // goes idle. The signal is triggered, which setChecked does not emit, so setMode can check
        // the buttons without calling itself again.
        connect(a, &QAction::triggered, this, [this, a, mode](bool on) { setMode(on ? a : nullptr, on ? mode : dmIdle); });
    }
    connect(rect, &QAction::triggered, this, [this, &box] {
        if (box.DrawRectangleByDialog())
            pressMode(QStringLiteral("actHandlePolygon"), dmHandlePolygon);
    });
    connect(skylight, &QAction::triggered, this, [this, &box] {
        if (box.DrawWindowByDialog())
            pressMode(QStringLiteral("actHandlePolygon"), dmHandlePolygon);
    });
    connect(del, &QAction::triggered, this, [this, &box] {
        box.DeleteActivatedObject();
        RefreshElementList();
    });
    connect(neu, &QAction::triggered, this, [this] { newRoom(); });
    connect(refresh, &QAction::triggered, this, [&box] { box.FullRepaint(); });
    // These three use toggled, which also fires when code changes the check state. The settings
    // handler relies on that harmlessly: it only passes the same value back to the box.
    connect(raster, &QAction::toggled, this, [&box](bool on) { box.SetConfigField(&TBConfig::Rasterize, on); });
    connect(dimension, &QAction::toggled, this,
            [&box](bool on) { box.SetConfigField(&TBConfig::Dimensioning, on); });
    connect(inner, &QAction::toggled, this,
            [&box](bool on) { box.SetConfigField(&TBConfig::InnerPolygonVisible, on); });
    connect(save, &QAction::triggered, this, [this] { saveGeometry(); });
    connect(load, &QAction::triggered, this, [this] { loadGeometry(); });
    // The settings dialog can change the configuration behind the toolbar's back, so the raster
    // and dimension buttons are set again from it. An unchanged button emits no signal.
    connect(settings, &QAction::triggered, this, [this, raster, dimension] {
        fQorCadBox->SetConfigByDialog();
        const TBConfig c = fQorCadBox->CadBox().Config();
        raster->setChecked(c.Rasterize);
        dimension->setChecked(c.Dimensioning);
    });
}

TfrmRoomCAD::~TfrmRoomCAD()
{
    // The panel's handlers reach this form; the panel outlives it as a child for a moment.
    TQorCadBox& box = fQorCadBox->CadBox();
    // Each callback set in the constructor is cleared here. One that is added there needs its line
    // here too, as it would otherwise run on a form whose members are already destroyed.
    box.OnChangeStatusText = nullptr;
    box.OnSetWallProperties = nullptr;
    box.OnSetFenProperties = nullptr;
    box.OnDrawSingleLine = nullptr;
    box.OnDrawPolygon = nullptr;
    box.OnGeometryChanged = nullptr;
    box.OnUpdFenByDialog = nullptr;
    box.OnWallLeftClicked = nullptr;
    box.ScrollBox().WindowEditor = nullptr;
}

// The object name is the key by which Action() and pressMode find the button again, so it must be
// unique on the toolbar. The hint doubles as the visible text.
QAction* TfrmRoomCAD::addAction(QToolBar* bar, const QString& name, const QString& hint, bool checkable)
{
    QAction* a = bar->addAction(hint);
    a->setObjectName(name);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setCheckable(checkable);
    return a;
}

// Returns null for an unknown name. Separators are actions too, but they carry no object name and
// so match none of the names used here.
QAction* TfrmRoomCAD::Action(const QString& objectName) const
{
    for (QAction* a : ToolBar1->actions())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

// The pages must be added in the order of the core's page numbers, because selectItem uses such a
// number directly as the index in the stack. The connections stand at the end, after the combo
// boxes are filled: adding a first entry already changes the current index, and the core does not
// exist yet at that time.
void TfrmRoomCAD::buildPages(QWidget* side)
{
    auto* v = new QVBoxLayout(side);
    cxImageComboBoxElements = new QComboBox(side);
    cxImageComboBoxElements->setObjectName(QStringLiteral("cxImageComboBoxElements"));
    v->addWidget(cxImageComboBoxElements);
    PageControl = new QStackedWidget(side);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto page = [this](const char* name) {
        auto* w = new QWidget(PageControl);
        w->setObjectName(QString::fromLatin1(name));
        PageControl->addWidget(w);
        return new QFormLayout(w);
    };
    auto label = [](QWidget* parent) { return new QLabel(parent); };

    QFormLayout* room = page("tsRoom");
    // The fields are created without a parent; adding them to the form layout hands them to the
    // page widget, which then owns them.
    edtRoomName = new QLineEdit;
    edtRoomHeight = metres(nullptr);
    lblRoomArea = label(nullptr);
    lblRoomAreaInner = label(nullptr);
    room->addRow(QStringLiteral("Bezeichnung Raum"), edtRoomName);
    room->addRow(QStringLiteral("Raumhöhe [m]"), edtRoomHeight);
    room->addRow(QStringLiteral("Fläche [m²]"), lblRoomArea);
    room->addRow(QStringLiteral("Innenfläche [m²]"), lblRoomAreaInner);

    QFormLayout* wall = page("tsWall");
    edtWallName = new QLineEdit;
    edtWallThickness = metres(nullptr);
    cmbWallType = new QComboBox;
    // The order carries meaning: index 0 is the outer wall, and both the handler below and
    // selectItem rely on it.
    cmbWallType->addItems({QStringLiteral("Außenwand"), QStringLiteral("Innenwand")});
    lblWallArea = label(nullptr);
    wall->addRow(QStringLiteral("Bezeichnung Wand"), edtWallName);
    wall->addRow(QStringLiteral("Dicke [m]"), edtWallThickness);
    wall->addRow(QStringLiteral("Wandtyp"), cmbWallType);
    wall->addRow(QStringLiteral("Fläche [m²]"), lblWallArea);

    QFormLayout* fen = page("tsFenestration");
    edtFenName = new QLineEdit;
    lblFenArea = label(nullptr);
    fen->addRow(QStringLiteral("Bezeichnung Fenster"), edtFenName);
    fen->addRow(QStringLiteral("Fläche [m²]"), lblFenArea);

    QFormLayout* floor = page("tsFloor");
    edtFloorName = new QLineEdit;
    edtFloorHeight = metres(nullptr);
    cmbFloorType = new QComboBox;
    fillTypes(cmbFloorType, {{QStringLiteral("Innendecke"), 23},
                             {QStringLiteral("Kellerdecke"), 15},
                             {QStringLiteral("Kellerbodenplatte"), 10},
                             {QStringLiteral("Bodenplatte ohne Keller"), 19},
                             {QStringLiteral("Decke gegen Außenluft"), 11}});
    lblFloorArea = label(nullptr);
    floor->addRow(QStringLiteral("Bezeichnung Boden"), edtFloorName);
    floor->addRow(QStringLiteral("Dicke [m]"), edtFloorHeight);
    floor->addRow(QStringLiteral("Bauteiltyp"), cmbFloorType);
    floor->addRow(QStringLiteral("Fläche [m²]"), lblFloorArea);

    QFormLayout* ceiling = page("tsCeiling");
    edtCeilingName = new QLineEdit;
    edtCeilingHeight = metres(nullptr);
    cmbCeilingType = new QComboBox;
    fillTypes(cmbCeilingType, {{QStringLiteral("Innendecke"), 23}, {QStringLiteral("Decke gegen Außenluft"), 12}});
    lblCeilingArea = label(nullptr);
    ceiling->addRow(QStringLiteral("Bezeichnung Decke"), edtCeilingName);
    ceiling->addRow(QStringLiteral("Dicke [m]"), edtCeilingHeight);
    ceiling->addRow(QStringLiteral("Bauteiltyp"), cmbCeilingType);
    ceiling->addRow(QStringLiteral("Fläche [m²]"), lblCeilingArea);

    connect(cxImageComboBoxElements, &QComboBox::currentIndexChanged, this, [this](int i) { selectItem(i); });
    // valueChanged fires for setValue as well as for typing, hence the check of fFilling. Without
    // it, showing a wall would write its rounded thickness back.
    connect(edtWallThickness, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!fFilling)
            fCore->SetWallThickness(v);
    });
    connect(cmbWallType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!fFilling)
            fCore->SetWallOuter(i == 0);
    });
    // textEdited fires only for the user's typing and not for setText, so the name fields need no
    // check of fFilling.
    connect(edtWallName, &QLineEdit::textEdited, this, [this](const QString& t) { fCore->SetWallNotes(t); });
    connect(edtFenName, &QLineEdit::textEdited, this, [this](const QString& t) { fCore->SetWindowNotes(t); });

    auto bindText = [this](QLineEdit* e, const char* field) {
        connect(e, &QLineEdit::textEdited, this,
                [this, field](const QString& t) { roomFieldEdited(QString::fromLatin1(field), t); });
    };
    bindText(edtRoomName, "Bauteilname");
    bindText(edtFloorName, "FloorName");
    bindText(edtCeilingName, "CeilingName");
    auto bindFloat = [this](QDoubleSpinBox* e, const char* field) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, field](double v) {
            if (!fFilling)
                roomFieldEdited(QString::fromLatin1(field), v);
        });
    };
    bindFloat(edtRoomHeight, "Height");
    bindFloat(edtFloorHeight, "FloorHeight");
    bindFloat(edtCeilingHeight, "CeilingHeight");
    auto bindType = [this](QComboBox* box, const char* field) {
        // An index of -1 means no entry is selected. It is skipped, as its item data would be an
        // empty value written over the stored code.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, field](int i) {
            if (!fFilling && i >= 0)
                roomFieldEdited(QString::fromLatin1(field), box->itemData(i));
        });
    };
    bindType(cmbFloorType, "FloorType");
    bindType(cmbCeilingType, "CeilingType");
}

// The row has to be in edit state before the field is set, and the core is told last, so that it
// finds the new value in the row. This runs on each change of a bound field, not once at the end
// of typing.
void TfrmRoomCAD::roomFieldEdited(const QString& field, const QVariant& value)
{
    fRoom.Edit();
    fRoom.FieldByName(field).SetValue(value);
    fCore->RoomFieldChanged();
}

// Fills the fields that belong to the row itself. Areas, and the data of walls and windows, depend
// on the selected element and are filled by selectItem.
void TfrmRoomCAD::loadRoomFields()
{
    fFilling = true;
    auto text = [this](const char* f) { return fRoom.FieldByName(QString::fromLatin1(f)).AsString(); };
    auto num = [this](const char* f) { return fRoom.FieldByName(QString::fromLatin1(f)).AsFloat(); };
    edtRoomName->setText(text("Bauteilname"));
    edtRoomHeight->setValue(num("Height"));
    edtFloorName->setText(text("FloorName"));
    edtFloorHeight->setValue(num("FloorHeight"));
    // A stored code that is not among the entries gives index -1, so the box shows no selection.
    // With fFilling set, the row keeps its code.
    cmbFloorType->setCurrentIndex(cmbFloorType->findData(fRoom.FieldByName(QStringLiteral("FloorType")).AsInteger()));
    edtCeilingName->setText(text("CeilingName"));
    edtCeilingHeight->setValue(num("CeilingHeight"));
    cmbCeilingType->setCurrentIndex(
        cmbCeilingType->findData(fRoom.FieldByName(QStringLiteral("CeilingType")).AsInteger()));
    fFilling = false;
}

// The row is read on showing and not in the constructor, because OpenRoomSketch opens the core
// between the two. A later show event reads it again and puts the list back on its first entry.
void TfrmRoomCAD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    loadRoomFields();
    RefreshElementList();
}

// Rebuilds the list from the core and selects the first entry, so an earlier selection is not
// kept. fFilling is held meanwhile because clearing and adding entries move the current index and
// would select half-built items. The flag is a plain bool and ends up false, so this must not be
// called from inside another fill.
void TfrmRoomCAD::RefreshElementList()
{
    fFilling = true;
    fCore->RefreshElementList();
    cxImageComboBoxElements->clear();
    for (const TRoomCADItem& item : fCore->Items())
        cxImageComboBoxElements->addItem(elementIcon(item.Image), item.Description, item.Value);
    fFilling = false;
    if (!fCore->Items().isEmpty()) {
        // Adding the first entry has usually made index 0 current already, in which case this
        // emits no signal. The direct call makes sure that the page is filled.
        cxImageComboBoxElements->setCurrentIndex(0);
        selectItem(0);
    }
}

void TfrmRoomCAD::selectItem(int index)
{
    if (fFilling || index < 0)
        return;
    // Select runs before fFilling is set; the flag then covers the widgets alone, whose signals
    // would otherwise send the shown values back to the core as edits.
    const TRoomCADPageView v = fCore->Select(index);
    fFilling = true;
    PageControl->setCurrentIndex(v.Page);
    switch (v.Page) {
    case rpRoom:
        lblRoomArea->setText(areaText(v.Area));
        lblRoomAreaInner->setText(areaText(v.AreaInner));
        break;
    case rpWall:
        edtWallName->setText(v.Notes);
        edtWallThickness->setValue(v.Thickness);
        // Only type 1 shows as inner wall; every other value falls back to the outer wall.
        cmbWallType->setCurrentIndex(v.Typ == 1 ? 1 : 0);
        lblWallArea->setText(areaText(v.Area));
        break;
    case rpFenestration:
        edtFenName->setText(v.Notes);
        lblFenArea->setText(areaText(v.Area));
        break;
    case rpFloor: lblFloorArea->setText(areaText(v.Area)); break;
    case rpCeiling: lblCeilingArea->setText(areaText(v.Area)); break;
    }
    fFilling = false;
}

// Null releases all four buttons. The exclusive check is done by hand here, which is what allows
// the state with no button pressed.
void TfrmRoomCAD::setMode(QAction* pressed, TBDrawMode mode)
{
    for (QAction* a : fModeActions)
        a->setChecked(a == pressed);
    fQorCadBox->CadBox().SetDrawMode(mode);
}

// An unknown name yields null: the mode is still set, but no button shows it.
void TfrmRoomCAD::pressMode(const QString& name, TBDrawMode mode) { setMode(Action(name), mode); }

// The references are both input and result, and cancelling leaves them as they came. The height
// offered is the room's, not the one passed in, and a missing line is captioned as number 0.
void TfrmRoomCAD::wallDialog(TQorPolygon* poly, double& height, double& thickness, bool& outer, QString& notes)
{
    TQorGLine* line = poly ? poly->GetLineByIdx(poly->ClickedLineIdx()) : nullptr;
    TfrmSetWallProperties dialog(this);
    dialog.m_Caption = QStringLiteral("Bearbeiten Daten für Wand Nr=%1").arg(line ? line->ID() : 0);
    dialog.m_Height = edtRoomHeight->value();
    dialog.m_Thickness = thickness;
    dialog.m_IsOuterwall = outer;
    dialog.m_Notes = notes;
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.m_SetAll)
        fCore->ApplyToAllWalls(dialog.m_IsOuterwall, dialog.m_Thickness);
    // The results are copied out even after all walls were changed, since the caller still holds
    // the values of the clicked wall. A changed height goes through the room page's box: with 2.5
    // there and 2.75 entered, setValue emits valueChanged, which writes Height into the row and
    // tells the core. An equal height writes no field.
    height = dialog.m_Height;
    thickness = dialog.m_Thickness;
    outer = dialog.m_IsOuterwall;
    notes = dialog.m_Notes;
    // The room height belongs to the room row; the drawing's walls follow it.
    if (height != edtRoomHeight->value())
        edtRoomHeight->setValue(height);
    RefreshElementList();
}

// Only the notes are taken back; the device number is passed to the dialog but not changed here.
// The polygon merely decides the caption, and null counts as an ordinary window.
void TfrmRoomCAD::fenDialog(TQorPolygon* poly, int& device, QString& notes)
{
    TfrmSetFenProperties dialog(this);
    const bool ceiling = poly && poly->PolyType() == ptCeilingWindow;
    dialog.m_Caption = (ceiling ? QStringLiteral("Dachfenster") : QStringLiteral("Fenster")) +
                       QStringLiteral("-Eigenschaften");
    dialog.m_DeviceID = device;
    dialog.m_Notes = notes;
    if (dialog.exec() != QDialog::Accepted)
        return;
    notes = dialog.m_Notes;
    RefreshElementList();
}

void TfrmRoomCAD::saveGeometry()
{
    // The sketch is checked before a file name is asked for, so an invalid room never reaches the
    // file dialog.
    if (!fQorCadBox->CadBox().ScrollBox().ValidRoomConstruction()) {
        ShowError(QStringLiteral("Fehler: ") + fQorCadBox->CadBox().ScrollBox().LastErrorMessage());
        return;
    }
    const QString file = SaveTextFileDialog(this, QStringLiteral("Projekt.txt"));
    if (file.isEmpty())
        return;
    const QString error = fCore->SaveToFile(file);
    if (!error.isEmpty())
        ShowError(error);
}

void TfrmRoomCAD::loadGeometry()
{
    const QString file = OpenTextFileDialog(this);
    if (file.isEmpty())
        return;
    const QString error = fCore->LoadFromFile(file);
    // The list is rebuilt whether or not loading succeeded, and before the message appears, so the
    // panel matches what the core holds by then.
    RefreshElementList();
    if (!error.isEmpty())
        ShowError(error);
}

void TfrmRoomCAD::newRoom()
{
    // Any answer but yes leaves the sketch alone. After a reset the form is back in the mode it
    // starts with, ready for a new outline.
    if (AskYesNo(QStringLiteral("Soll dieser Raum gelöscht werden?"), QStringLiteral("Bestätigung"), mrNo) != mrYes)
        return;
    fQorCadBox->CadBox().Reset();
    pressMode(QStringLiteral("actDrawPolygon"), dmDrawPolygon);
    RefreshElementList();
}

void OpenRoomSketch(QWidget* owner, TProjektDokument& doc, TMemTable& room)
{
    // A project table without this field counts as unlocked.
    const TField* locked = doc.PTabellen->ProjektTabelle.FindField(QStringLiteral("EAWLocked"));
    if (locked && locked->AsBoolean())
        return;
    if (room.IsEmpty())
        return;
    TfrmRoomCAD form(room, [&doc] { return doc.GetNewID(); }, owner);
    // Opening comes before the row is put into edit state. If the stored text cannot be read, the
    // function returns with the row neither edited nor closed through the core, and so keeps that
    // text.
    try {
        form.Core().Open();
    } catch (const EConvertError& e) {
        // The stored text stays: it may be mended by hand or read by a later version.
        ShowError(e.Message());
        return;
    }
    TProjektDokument::KbmEdit(room);
    // The dialog's result is not looked at: the core is closed the same way whether the user
    // pressed the button or dismissed the window. There is no way to discard the sketch here.
    form.exec();
    form.Core().Close();
}
