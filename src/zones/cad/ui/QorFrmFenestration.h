#pragma once
// "Wandfenster bearbeiten": the windows of one wall in its elevation, seen from outside.

#include "zones/cad/FensterEditor.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class TQorCadBoxWidget;

class TfrmQorFenestration : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQorFenestration(QWidget* parent = nullptr);
    ~TfrmQorFenestration() override;

    // Set before showing; m_Fenestration is the wall's new list after OK.
    TBConfig m_Config;
    int m_WallMMWidth = 0;
    int m_WallMMHeight = 0;
    int m_WallID = 0;
    int m_WallIDleft = 0;
    int m_WallIDright = 0;
    TBFenestrationArr m_Fenestration;
    // A window's properties, edited by the host: its device identity and notes in and out.
    TQorPolygonSetFenPropertiesByFrmEvent m_OnSetFenPropertiesByFrm;

    TQorCadBoxWidget* cadboxFen = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QAction* Button(const QString& objectName) const;
    TQorFensterEditor& Editor() { return *fEditor; }

    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pressMode(QAction* pressed, TBDrawMode mode);

    std::unique_ptr<TQorFensterEditor> fEditor;
    QList<QAction*> fModes;
};
