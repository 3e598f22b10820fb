#pragma once
// "Fenster-Eigenschaften": the notes of one drawn window. Its identity, which links the window to
// its row of the window table, is shown and kept.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmSetFenProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSetFenProperties(QWidget* parent = nullptr);

    // Set before showing, read after OK.
    QString m_Caption;
    int m_DeviceID = 0;
    QString m_Notes;  // plain text

    QLabel* lblDevice = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
