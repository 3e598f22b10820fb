#pragma once
// The record navigator of an entry page: first, previous, next, last, append, delete, post and
// cancel on the table of a data source. Its buttons keep the indices of the navigators the
// program has always had (Append is 7), and each navigator carries a page code that tells the
// page which edit takes the focus after an append.

#include <QWidget>

class QToolButton;
class TDataSource;

class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    enum TButton { nbFirst = 0, nbPrior = 2, nbNext = 3, nbLast = 5, nbAppend = 7, nbDelete = 8, nbPost = 10,
                   nbCancel = 11 };

    explicit TDBNavigator(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_source; }
    int PageCode() const { return m_pageCode; }
    void SetPageCode(int code) { m_pageCode = code; }
    QToolButton* Button(TButton button) const;
    // Runs a button's action as a click does.
    void Click(TButton button);

Q_SIGNALS:
    // After a button's action, with its index and the navigator's page code.
    void buttonClicked(int index, int pageCode);

private:
    void updateButtons();

    TDataSource* m_source = nullptr;
    int m_pageCode = 0;
};
