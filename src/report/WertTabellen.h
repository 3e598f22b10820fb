#pragma once
// The value tables of the report: captions, units, row names and a matrix of values laid out
// the same way on every back-end (title row, caption and unit rows, data rows, optional sum
// row), shaded with the table colours of the settings and lined above the first and below the
// last data row.

#include "report/Ausgabe.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>

// Twelve monthly values, January first.
using TfMonthlyValues = std::array<float, 12>;

// values: one list per value column, one entry per row name; a number is printed with the
// column's decimals (and summed), a text is printed as it is, anything else (null, NaN)
// leaves the cell empty. A column gets its sum when its flag is set and its first value is a
// floating-point number. The table is named "TBL_" + tableName (+ "_" + a counter of the
// document with uniqueName).
void WriteTabelle(TOutputMode outputMode, TfrmAusgabe* ausgabe, const QString& tableName, const QString& title,
                  const QString& subTitle, const QString& firstColCaption, const QString& firstColUnit,
                  const QStringList& captions, const QStringList& units, const QList<double>& widths,
                  const QList<int>& alignments, const QStringList& rowNames, const QList<QVariantList>& values,
                  const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags, bool uniqueName);

// One row per month ("Januar" … "Dezember") under "Monat".
void WriteMonatsTabelle(TOutputMode outputMode, TfrmAusgabe* ausgabe, const QString& tableName, const QString& title,
                        const QString& subTitle, const QStringList& captions, const QStringList& units,
                        const QList<double>& widths, const QList<int>& alignments,
                        const QList<TfMonthlyValues>& monthValues, const QList<int>& decimals,
                        const QList<bool>& sumFlags, const QList<bool>& grayFlags, bool uniqueName);

// Row colours and lines of the current table: the title row (when there is one), captionRows
// caption rows, dataRows data rows and the sum row.
void FormatTabelle(TOutputMode outputMode, TfrmAusgabe* ausgabe, int captionRows, int dataRows, bool hasTitleRow,
                   bool hasSumRow, bool drawLines);

// The twelve month names.
const QStringList& MonatsNamen();
