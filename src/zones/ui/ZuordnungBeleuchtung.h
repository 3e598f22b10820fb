#pragma once
// "Zum Beleuchtungsbereich zugeordnete Bauteile": the components of the area's zone that bound
// no lighting area yet, beside the area's own; the buttons between the lists move one across.

#include "platform/widgets/DataSource.h"
#include "zones/LichtZuordnung.h"

#include <QDialog>

class QToolButton;
class QWidget;
class TDBGrid;

class TfrmZuordnungBeleuchtung : public QDialog {
    Q_OBJECT
public:
    // flaechen is the variant's FlaechenTabelle; the area is the current row of beleuchtung.
    TfrmZuordnungBeleuchtung(QWidget* owner, TMemTable& flaechen, const TMemTable& beleuchtung);
    ~TfrmZuordnungBeleuchtung() override;

    TLichtZuordnung& Zuordnung() { return m_zuordnung; }
    TDBGrid* VerfuegbarGrid() const { return m_leftGrid; }
    TDBGrid* ZugeordnetGrid() const { return m_rightGrid; }

    // Each acts only while its list has the focus.
    void AddSpeedButtonClick();
    void RemoveSpeedButtonClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TLichtZuordnung m_zuordnung;
    TDataSource m_leftSource;
    TDataSource m_rightSource;
    QWidget* m_leftPanel = nullptr;
    QWidget* m_buttonPanel = nullptr;
    TDBGrid* m_leftGrid = nullptr;
    TDBGrid* m_rightGrid = nullptr;
};
