#pragma once
// "Zum Bauteil zugeordnete Fenster": the windows of the variant that lie in no element's area,
// beside those assigned to the current element; buttons between the lists move a window across.
// Only the window's BauteilNr changes; its zones, orientation and tilt follow its element the
// next time the window itself is posted.

#include "platform/db/MemTable.h"
#include "platform/widgets/DataSource.h"

#include <QDialog>

class QPushButton;
class QToolButton;
class TDBGrid;

class TfrmZuordnungFenster : public QDialog {
    Q_OBJECT
public:
    // fenster is the variant's FensterTabelle, elementID the element the windows are assigned to.
    TfrmZuordnungFenster(QWidget* owner, TMemTable& fenster, int elementID);
    ~TfrmZuordnungFenster() override;

    TDBGrid* VerfuegbarGrid() const { return m_availableGrid; }
    TDBGrid* ZugeordnetGrid() const { return m_assignedGrid; }
    TMemTable& Verfuegbar() { return m_available; }
    TMemTable& Zugeordnet() { return m_assigned; }
    QToolButton* AddButton() const { return m_add; }
    QToolButton* RemoveButton() const { return m_remove; }
    QPushButton* OKButton() const { return m_ok; }
    // A window was moved from one list to the other.
    bool Changed() const { return m_changed; }

    // The buttons; each acts only while its list has the focus and its row has a name.
    void AddClick();
    void RemoveClick();

private:
    void Assign(TMemTable& from, TDBGrid* grid, const QVariant& bauteilNr);
    void RefreshLists();

    int m_elementID;
    TMemTable m_available;
    TMemTable m_assigned;
    TDataSource m_availableSource;
    TDataSource m_assignedSource;
    TDBGrid* m_availableGrid;
    TDBGrid* m_assignedGrid;
    QToolButton* m_add;
    QToolButton* m_remove;
    QPushButton* m_ok;
    bool m_changed = false;
};
