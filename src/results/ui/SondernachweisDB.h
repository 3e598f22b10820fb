#pragma once
// The catalogue window of the special proofs "Sondernachweise": the fields of the current
// catalogue row, the list of all rows and the navigator. A top-level window that frees itself
// when it closes and posts a pending row edit when it loses the focus.

#include "model/datenmodul.h"
#include "platform/widgets/DataSource.h"

#include <QWidget>

class QLabel;
class TDBCheckBox;
class TDBGrid;
class TDBNavigator;

class TfrmSondernachweisDB : public QWidget {
    Q_OBJECT
public:
    // A top-level window; parent (the main window) only finds it again.
    TfrmSondernachweisDB(QWidget* parent, TData& data);
    ~TfrmSondernachweisDB() override;

    TDBGrid* Grid() const { return m_grid; }
    TDBNavigator* Navigator() const { return m_navigator; }
    QLabel* Footer() const { return m_footer; }
    // "Suchen": positions the catalogue on the row the search dialog chose.
    void btnSuchenClick();
    // "Update sperren": the box's own value is stored as it is, without the catalogue's mark.
    void DBCheckBox10Click();
    // Posts a pending row edit (the window lost the focus).
    void FormDeactivate();
    // The list layout's file in the user's configuration folder.
    static QString LayoutFile();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateFooter();

    TData& m_data;
    TMemTable& m_table;
    TDataSource m_source;
    TDBGrid* m_grid = nullptr;
    TDBNavigator* m_navigator = nullptr;
    QLabel* m_footer = nullptr;
    TDBCheckBox* m_typ = nullptr;
    TDBCheckBox* m_update = nullptr;
};
