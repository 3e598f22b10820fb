#pragma once
// The printed calculation sheet of a quantity (each term with its label, its formula with the
// operands filled in and its value, then the total) and the list of the default values a
// system component used.

#include <QString>
#include <QStringList>

class TfrmAusgabe;
class TProjektDokument;

// One term of a sheet memo line: up to nine fields X;Y;Z;T;value;label;formula;U;V.
struct TRechenblattZeile {
    QString X, Y, Z, T, Wert, Label, Formel = QStringLiteral("X*Y*Z*T"), U, V = QStringLiteral("0");
};
TRechenblattZeile ParseRechenblattZeile(const QString& line);

// The formula with the project parameters and the operands filled in, built token by token in
// one pass: a name is replaced only as a whole name, and what was filled in is never read again.
QString RechenblattFormel(const TRechenblattZeile& z, const QStringList& parameterListe);

// The sheet as a table at the write position: heading, the terms of value above 0,0001, and the
// total when more than one term was printed. valueFormat formats values ("%.2n m²").
void InsertCalcTable(TfrmAusgabe& a, const QString& memo, const QString& caption, const QString& valueFormat,
                     const QString& tableName, const QString& sumCaption);

// The default-value list of the current row of the report's systems table: one paragraph per
// value, a superscript asterisk on the values the user did not enter; "Keine Eintragungen!" when
// the component has none. The values come from the kernel (null when it keeps none).
void InsertStandardwerte18599(TfrmAusgabe& a, int variante, int typ, int funktion, int subTyp);
