#pragma once
// The numeric edit of the CAD dialogs: in numeric mode it shows its value with the display
// format, switches to the plain edit format while it has the focus, takes only digits, signs,
// comma and point, and restores the value it had on entering when Escape is pressed. Numbers
// are the program's own texts, not the system locale's.

#include <QLineEdit>
#include <QVariant>

enum TMaskMode { mmString, mmNumeric };

class TQorEnhEdit : public QLineEdit {
    Q_OBJECT
public:
    // Display and edit formats: "#,##0.00"-like masks stand for grouped and plain texts with as
    // many decimals as the mask has after its point.
    explicit TQorEnhEdit(QWidget* parent = nullptr);

    int AsInteger() const { return FAsInteger; }
    void SetAsInteger(int value);
    double AsDouble() const { return FAsDouble; }
    void SetAsDouble(double value);
    QString AsString() const { return FAsString; }
    QVariant AsVariant() const { return FAsVariant; }

    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    QString NumDisplayMask() const { return FNumDisplayMask; }
    void SetNumDisplayMask(const QString& mask);
    QString NumEditMask() const { return FNumEditMask; }
    void SetNumEditMask(const QString& mask) { FNumEditMask = mask; }
    TMaskMode MaskMode() const { return FMaskMode; }
    void SetMaskMode(TMaskMode mode);

    // Escape followed by leaving the field.
    void ModifyCancel();
    // As leaving the field: the typed text becomes the value.
    void ModifyComplete();

    // The text of a value in one of the masks.
    static QString FormatMask(const QString& mask, double value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enter();
    void leave();
    void restoreInitial();
    void refreshFromText();
    QString editText(double value) const;

    Qt::Alignment FAlignment = Qt::AlignLeft;
    QString FNumDisplayMask;
    QString FNumEditMask;
    TMaskMode FMaskMode = mmString;
    double FNumDInit = 0;
    double FAsDouble = 0;
    int FAsInteger = 0;
    QString FAsString;
    QVariant FAsVariant;
};

// A numeric field of the CAD dialogs: metres with three decimals.
TQorEnhEdit* NewMetreEdit(QWidget* parent, const QString& name);
