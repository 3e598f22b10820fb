#pragma once
// "Datenbank Bauteile": the window in which the construction catalogue is browsed and kept. The
// grid lists every catalogue construction; beside it the current one shows its type, name,
// U-value, its layers as read-only rows and its cross-section figure. Editing opens the
// construction editor in catalogue mode; a row inserted through the navigator opens it at once.

#include "model/BTDaten.h"
#include "model/ui/KatalogFenster.h"

#include <QImage>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TShowLayerFrame;

class TfrmBauteilDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window of its own; owner: the main window, which finds it again.
    TfrmBauteilDB(QWidget* owner, TData& data);
    ~TfrmBauteilDB() override;

    bool NoBTCalc = true;  // while set, the construction is not shown again
    int CMFaktor = 1;      // 10: sizes in cm
    QString strF1;         // format of the thickness
    QString strF2;         // format of width, spacing and offset
    TBTDaten BTD;          // the calculation of the figure

    QLabel* DBText1 = nullptr;  // component type
    QLabel* lblName = nullptr;
    QLabel* lblUWert = nullptr;
    QLabel* lblEinheit = nullptr;
    QScrollArea* sbLayers = nullptr;
    QLabel* Picture = nullptr;
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnBearbeiten = nullptr;
    QToolButton* btnFirst = nullptr;
    QToolButton* btnPrior = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnLast = nullptr;
    QToolButton* btnInsert = nullptr;
    QToolButton* btnDelete = nullptr;

    const QList<TShowLayerFrame*>& Frames() const { return m_frames; }
    const QImage& Image() const { return m_image; }

    // The rows and the figure of the current construction.
    void ShowBauteil();
    void BearbeitenClick();
    void KopierenClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The construction editor posts its own rows: closing leaves the table as it is.
    void AenderungenUebernehmen() override {}
    void Loslassen() override;

private:
    void DataChange();
    // The component type of the current construction in the type table, or none.
    TRowId TypeRow() const;
    void DrawFigure();
    void ClearFrames();
    void AttachAfterInsert();
    void DetachAfterInsert();
    void Navigate(const std::function<void(TMemTable&)>& action);

    std::function<void(TMemTable&)> m_previousAfterInsert;
    bool m_attached = false;
    bool m_ownInsert = false;  // the navigator of this window inserts
    QImage m_image;
    QVBoxLayout* m_layerLayout = nullptr;
    QList<TShowLayerFrame*> m_frames;
};
