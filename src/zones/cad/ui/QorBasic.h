#pragma once
// Base of the small CAD dialogs: a tool window with "OK" and "Abbrechen"; OK closes only when
// the input is valid.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct TQorInputCheck;

class TfrmQorBasic : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQorBasic(QWidget* parent = nullptr);

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    virtual bool IsInputValid() = 0;
    // The dialog's own controls go here, above the bevel.
    QVBoxLayout* Body() const { return m_body; }
    // Shows a failed check's message and focuses its field; returns whether the check passed.
    bool Report(const TQorInputCheck& check);
    QLabel* NewLabel(const QString& name, const QString& text = QString());
    void showEvent(QShowEvent* event) override;
    // Runs once before each showing, after the caller set the dialog's fields.
    virtual void BeforeShow() {}

private:
    void btnOKClick();

    QVBoxLayout* m_body = nullptr;
    QFrame* bevBasic = nullptr;
    QWidget* panButtons = nullptr;
};
