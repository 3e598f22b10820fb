#pragma once
// Small text and number helpers of the CAD library; the layer cross-section figure uses them too.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Empty for an invalid or null value or one without a text form, else its text trimmed; numbers
// use the program's decimal separator.
QString VarToStrSafe(const QVariant& value);
QString BoolToText(bool value);  // "True" / "False"
// A typed amount: "EURO", "EUR" and "€" removed, the thousands points dropped, the rest read
// with the decimal comma; 0 when nothing or no number is left.
double CurrencyTextToFloat(const QString& text);
// Whole number with the program's thousands separator.
QString FormatThousands(int value);
// Appends the pieces of text between the delimiters, the last always (also when empty); a
// carriage-return delimiter drops line feeds and vice versa. With a check list a piece already
// in it (case ignored) is left out. An empty text appends nothing.
void SplitText(QStringList& list, const QString& text, QChar delimiter, const QStringList* checkList = nullptr);
bool SameValueEps(double a, double b);
void SortIntegers(QList<int>& values, bool ascending);
QString JoinPath(const QString& folder, const QString& name);
