#pragma once
// "Bearbeiten Wanddaten": height, thickness, type and notes of one wall, optionally applied to
// all walls of the room.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TQorEnhEdit;

class TfrmSetWallProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSetWallProperties(QWidget* parent = nullptr);

    // Set before showing, read after OK.
    QString m_Caption;
    double m_Height = 0;     // metres
    double m_Thickness = 0;  // metres
    bool m_IsOuterwall = false;
    QString m_Notes;         // plain text, shown and returned as it is
    bool m_SetAll = false;

    TQorEnhEdit* edtHeight = nullptr;
    TQorEnhEdit* edtThickness = nullptr;
    QComboBox* cmbWallType = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QCheckBox* chkSetAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
};
