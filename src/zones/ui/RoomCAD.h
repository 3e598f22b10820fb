#pragma once
// "CAD Raum/Raumgruppe": the sketch of one room of a non-residential project, with the drawing
// area, the side panel of the room's elements and the toolbar of the drawing modes.

#include "zones/RoomCAD.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolBar;
class TMemTable;
class TProjektDokument;
class TQorCadBoxWidget;

class TfrmRoomCAD : public QDialog {
    Q_OBJECT
public:
    TfrmRoomCAD(TMemTable& room, std::function<int()> newID, QWidget* parent = nullptr);
    ~TfrmRoomCAD() override;

    TRoomCAD& Core() { return *fCore; }
    TQorCadBoxWidget* CadBoxWidget() const { return fQorCadBox; }
    QAction* Action(const QString& objectName) const;
    void RefreshElementList();

    QToolBar* ToolBar1 = nullptr;
    QComboBox* cxImageComboBoxElements = nullptr;
    QStackedWidget* PageControl = nullptr;
    QLabel* StatusPanel = nullptr;
    // Room page.
    QLineEdit* edtRoomName = nullptr;
    QDoubleSpinBox* edtRoomHeight = nullptr;
    QLabel* lblRoomArea = nullptr;
    QLabel* lblRoomAreaInner = nullptr;
    // Wall page.
    QLineEdit* edtWallName = nullptr;
    QDoubleSpinBox* edtWallThickness = nullptr;
    QComboBox* cmbWallType = nullptr;
    QLabel* lblWallArea = nullptr;
    // Window page.
    QLineEdit* edtFenName = nullptr;
    QLabel* lblFenArea = nullptr;
    // Floor and ceiling pages.
    QLineEdit* edtFloorName = nullptr;
    QDoubleSpinBox* edtFloorHeight = nullptr;
    QComboBox* cmbFloorType = nullptr;
    QLabel* lblFloorArea = nullptr;
    QLineEdit* edtCeilingName = nullptr;
    QDoubleSpinBox* edtCeilingHeight = nullptr;
    QComboBox* cmbCeilingType = nullptr;
    QLabel* lblCeilingArea = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QAction* addAction(QToolBar* bar, const QString& name, const QString& hint, bool checkable);
    void buildPages(QWidget* side);
    void setMode(QAction* pressed, TBDrawMode mode);
    void pressMode(const QString& name, TBDrawMode mode);
    void selectItem(int index);
    void loadRoomFields();
    void roomFieldEdited(const QString& field, const QVariant& value);
    void wallDialog(TQorPolygon* poly, double& height, double& thickness, bool& outer, QString& notes);
    // "Fenster-Eigenschaften" of a drawn window.
    void fenDialog(TQorPolygon* poly, int& device, QString& notes);
    void saveGeometry();
    void loadGeometry();
    void newRoom();

    TMemTable& fRoom;
    TQorCadBoxWidget* fQorCadBox = nullptr;
    std::unique_ptr<TRoomCAD> fCore;
    QList<QAction*> fModeActions;
    bool fFilling = false;
};

// "Geometrie bearbeiten" on the current row of the active variant's rooms: nothing while the
// project is locked; an unreadable stored text is kept and its message raised before the form
// shows. Afterwards the row, still in edit state, holds the sketch's text.
void OpenRoomSketch(QWidget* owner, TProjektDokument& doc, TMemTable& room);
