#include "zones/cad/ui/QorEnhEdit.h"

#include "platform/cadgeom/QorCommonTools.h"
#include "platform/cadgeom/QorTypes.h"
#include "platform/os/Numbers.h"

#include <QFocusEvent>
#include <QKeyEvent>

TQorEnhEdit::TQorEnhEdit(QWidget* parent) : QLineEdit(parent)
{
    SetAlignment(Qt::AlignLeft);
    FMaskMode = mmString;
    FNumDisplayMask = QStringLiteral("#,##0.00");
    FNumEditMask = QStringLiteral("#0.00");
    FNumDInit = 0;
    SetAsDouble(0);
}

QString TQorEnhEdit::FormatMask(const QString& mask, double value)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
    return mask.contains(QLatin1Char(',')) ? FormatFloatGrouped(value, decimals) : FormatFloat(value, decimals);
}

QString TQorEnhEdit::editText(double value) const
{
    QString t = FormatMask(FNumEditMask, value);
    if (!ThousandSeparator().isNull())
        t.remove(ThousandSeparator());
    return t;
}

void TQorEnhEdit::SetAsDouble(double value)
{
    if (FMaskMode == mmNumeric) {
        setText(FormatMask(FNumDisplayMask, value));
        FAsDouble = value;
        FAsInteger = QorRound(value);
        FAsVariant = value;
        FAsString = text();
    } else {
        FAsDouble = 0;
        FAsInteger = 0;
        FAsVariant = text();
        FAsString = text();
    }
}

void TQorEnhEdit::SetAsInteger(int value)
{
    if (FMaskMode == mmNumeric) {
        setText(FormatMask(FNumDisplayMask, value));
        FAsDouble = value;
        FAsInteger = value;
        FAsVariant = value;
        FAsString = text();
    } else {
        SetAsDouble(0);
    }
}

void TQorEnhEdit::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    setAlignment(alignment | Qt::AlignVCenter);
}

void TQorEnhEdit::SetNumDisplayMask(const QString& mask)
{
    FNumDisplayMask = mask;
    if (FMaskMode == mmNumeric)
        setText(FormatMask(FNumDisplayMask, FAsDouble));
}

void TQorEnhEdit::SetMaskMode(TMaskMode mode)
{
    if (mode == FMaskMode)
        return;
    FMaskMode = mode;
    if (mode == mmString) {
        setText(objectName());
        SetAsDouble(0);
    } else {
        setText(FormatMask(FNumEditMask, FAsDouble));
    }
}

void TQorEnhEdit::enter()
{
    if (FMaskMode != mmNumeric)
        return;
    FNumDInit = FAsDouble;
    setText(editText(FAsDouble));
    selectAll();
}

void TQorEnhEdit::leave()
{
    if (FMaskMode != mmNumeric) {
        FAsVariant = text();
        FAsString = text();
        return;
    }
    if (text().trimmed().isEmpty())
        setText(QStringLiteral("0"));
    SetAsDouble(CurrencyTextToFloat(text()));
}

void TQorEnhEdit::restoreInitial()
{
    setText(editText(FNumDInit));
    const double v = FNumDInit;
    FAsDouble = v;
    FAsInteger = QorRound(v);
    FAsVariant = v;
    FAsString = text();
    selectAll();
}

void TQorEnhEdit::refreshFromText()
{
    const double v = CurrencyTextToFloat(text());
    FAsDouble = v;
    FAsInteger = QorRound(v);
    FAsVariant = v;
    FAsString = text();
}

void TQorEnhEdit::ModifyCancel()
{
    if (FMaskMode == mmNumeric)
        restoreInitial();
    leave();
}

void TQorEnhEdit::ModifyComplete() { leave(); }

void TQorEnhEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    enter();
}

void TQorEnhEdit::focusOutEvent(QFocusEvent* event)
{
    leave();
    QLineEdit::focusOutEvent(event);
}

void TQorEnhEdit::keyPressEvent(QKeyEvent* event)
{
    if (FMaskMode != mmNumeric) {
        QLineEdit::keyPressEvent(event);
        FAsVariant = text();
        FAsString = text();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        restoreInitial();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() != 127;
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = typed[0];
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                             c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!allowed) {
            refreshFromText();
            event->accept();
            return;
        }
    }
    // Editing keys, the caret keys and the allowed characters go through; the value follows the
    // text so that a dialog closed with Enter reads what was typed.
    QLineEdit::keyPressEvent(event);
    refreshFromText();
}

TQorEnhEdit* NewMetreEdit(QWidget* parent, const QString& name)
{
    auto* edit = new TQorEnhEdit(parent);
    edit->setObjectName(name);
    edit->SetAlignment(Qt::AlignRight);
    edit->SetMaskMode(mmNumeric);
    edit->SetNumDisplayMask(QStringLiteral("#,##0.000"));
    edit->SetNumEditMask(QStringLiteral("#0.000"));
    return edit;
}
