#pragma once
// "Info": a long text, read-only.

#include <QDialog>

class QPushButton;
class QTextEdit;

class TfrmQorMemo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQorMemo(QWidget* parent = nullptr);

    QString m_Text;  // set before showing

    QTextEdit* memNotes = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
