/*
 * Turns the memo text of a quantity calculation into a printed table and lists the default values
 * of a system component. InsertCalcTable splits the memo into lines, has each parsed into a
 * TRechenblattZeile and shows its formula through RechenblattFormel; the value comes ready from
 * the line and is not computed from the formula. Both Insert functions write at the report's
 * current position, and the default-value list needs the systems table to stand on the component's
 * row.
 */
#include "report/Rechenblatt.h"

#include "calc/Standardwerte.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/db/RowStore.h"
#include "report/Ausgabe.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Comma and point both serve as decimal mark, so "12,5", ".5" and "3," pass; a grouped "1.234,5"
// or an exponent does not.
bool IsNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+([,.]\\d*)?|[,.]\\d+)\\s*$"));
    return re.match(text).hasMatch();
}

// Text that is no number yields 0, which InsertCalcTable then drops as a term without value.
double ToNumber(const QString& text)
{
    if (!IsNumber(text))
        return 0;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// The value of the parameter of that name (case-sensitive), or nullptr.
const QString* Parameter(const QStringList& liste, const QString& name, QString& out)
{
    for (const QString& line : liste) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // Only the value is trimmed: the line "a = 5" has the name "a " and is not found as "a".
        // The first matching line wins.
        if (eq > 0 && line.left(eq) == name) {
            out = line.mid(eq + 1).trimmed();
            return &out;
        }
    }
    return nullptr;
}

QString Operand(const QString& op, const QStringList& liste)
{
    const QString t = op.trimmed();
    if (!t.isEmpty() && IsNumber(t))
        return t;
    QString value;
    if (Parameter(liste, t, value))
        return value;
    // An expression such as "2+3" gets brackets so that it stays one factor within the product.
    return QLatin1Char('(') + t + QLatin1Char(')');
}

}  // namespace

TRechenblattZeile ParseRechenblattZeile(const QString& line)
{
    TRechenblattZeile z;
    const QStringList f = line.split(QLatin1Char(';'));
    const int n = int(f.size());
    // The first five fields count only with a ";" after them.
    QString* first[] = {&z.X, &z.Y, &z.Z, &z.T, &z.Wert};
    // "2;3;1;1;6" has no ";" after its fifth field, so Wert stays empty and the sheet skips the
    // line; "2;3;1;1;6;" is read in full.
    for (int i = 0; i < 5; ++i)
        if (i < n - 1)
            *first[i] = f[i];
    if (n > 5)
        z.Label = f[5];
    // The formula is put in capitals only when it is the last of seven fields. With U or V behind
    // it the case stays, which matters because parameter names are case-sensitive.
    if (n > 6)
        z.Formel = n == 7 ? f[6].toUpper() : f[6];
    if (n > 7)
        z.U = f[7];
    if (n > 8)
        z.V = f[8];
    return z;
}

QString RechenblattFormel(const TRechenblattZeile& z, const QStringList& parameterListe)
{
    const QString formel = z.Formel.isEmpty() ? QStringLiteral("X*Y*Z*T") : z.Formel;
    QString out;
    for (int i = 0; i < formel.size();) {
        const QChar c = formel[i];
        if (!c.isLetter() && c != QLatin1Char('_')) {
            out += c;
            ++i;
            continue;
        }
        // A name runs on through digits and underscores: "X2" is one name, while in "2X" the 2 is
        // copied and X is filled in.
        int j = i;
        while (j < formel.size() && (formel[j].isLetterOrNumber() || formel[j] == QLatin1Char('_')))
            ++j;
        const QString name = formel.mid(i, j - i);
        i = j;
        QString value;
        // Parameters go before operands, so a project parameter named X hides the field X. With X
        // "2,5", Y "a+1", Z and T "1" and no matching parameters, the default formula becomes
        // "2,5*(a+1)*1*1".
        if (Parameter(parameterListe, name, value)) {
            out += value;
            continue;
        }
        if (name.size() == 1) {
            const QChar l = name[0].toUpper();
            const QString* op = l == QLatin1Char('X')   ? &z.X
                                : l == QLatin1Char('Y') ? &z.Y
                                : l == QLatin1Char('Z') ? &z.Z
                                : l == QLatin1Char('T') ? &z.T
                                : l == QLatin1Char('U') ? &z.U
                                : l == QLatin1Char('V') ? &z.V
                                                        : nullptr;
            if (op) {
                out += Operand(*op, parameterListe);
                continue;
            }
        }
        // Function names (SQRT, ATAN, ...) and other words stay as they are.
        out += name;
    }
    return out;
}

void InsertCalcTable(TfrmAusgabe& a, const QString& memo, const QString& caption, const QString& valueFormat,
                     const QString& tableName, const QString& sumCaption)
{
    QString text = memo;
    // Otherwise a carriage return would stick to the last field of each line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    a.CreateTable(tableName, 3, 1, {6, 8, 3}, false);
    a.MoveToCell(0, 0);
    a.TAdd2(caption + QLatin1Char('\n'));
    int printed = 0;
    double sum = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        const TRechenblattZeile z = ParseRechenblattZeile(line);
        const double value = ToNumber(z.Wert);
        // The magnitude decides, so a deduction of -3,5 is printed and summed as well.
        if (z.Wert.isEmpty() || std::fabs(value) <= 0.0001)
            continue;
        const int row = int(a.Doc.Table(a.CurrentTable()).rows.size());
        a.InsertRow(row);
        a.MoveToCell(0, row);
        a.TAdd2(z.Label);
        a.MoveToCell(1, row);
        a.TAdd2(RechenblattFormel(z, a.Projekt.ParameterListe));
        a.MoveToCell(2, row);
        a.TAddF(valueFormat, {value});
        // Sums the unrounded values: 1,04 twice at one decimal prints 1,0 and 1,0 but a total of
        // 2,1.
        sum += value;
        ++printed;
    }
    if (printed > 1) {
        const int row = int(a.Doc.Table(a.CurrentTable()).rows.size());
        a.InsertRow(row);
        a.SetTableRowTopLine(row, false);
        a.MoveToCell(0, row);
        a.TAdd2(sumCaption);
        a.MoveToCell(2, row);
        a.TAddF(valueFormat, {sum});
    }
    a.GotoTableEnd(true);
}

void InsertStandardwerte18599(TfrmAusgabe& a, int variante, int typ, int funktion, int subTyp)
{
    if (!a.Katalog)
        return;
    const TMemTable& anlagen = a.Katalog->Anlagen2Tabelle;
    const QVariantList key{typ, funktion, subTyp};
    if (!anlagen.HasStore() || anlagen.Lookup(QStringLiteral("Typ;Funktion;SubTyp"), key) == NoRow)
        return;
    TMemTable& energie = a.Tabelle(QStringLiteral("EnergieTabelle"));
    if (energie.CurrentRowId() == NoRow)
        return;
    // Without a navigator or stored defaults the list is still built, from value-initialised
    // figures.
    TEResults values{};
    if (ICalcNavigator* calc = a.Projekt.CalcNavigator())
        if (const auto v = calc->DefaultValues(energie, variante))
            values = *v;
    QVector<TRowRef> beschreibung;
    const TMemTable& detail = a.Katalog->AnlagenDetailTabelle;
    if (detail.HasStore())
        for (const TRowRef& r : detail.Store().AllRows())
            if (r.Value(QStringLiteral("Typ")).toInt() == typ && r.Value(QStringLiteral("Funktion")).toInt() == funktion &&
                r.Value(QStringLiteral("SubTyp")).toInt() == subTyp)
                beschreibung << r;
    // Rows that share a WNr have no fixed order among themselves.
    std::sort(beschreibung.begin(), beschreibung.end(), [](const TRowRef& x, const TRowRef& y) {
        return x.Value(QStringLiteral("WNr")).toInt() < y.Value(QStringLiteral("WNr")).toInt();
    });
    const QString text = StandardwertZeilen(values, beschreibung, energie.CurrentRecord());
    if (!text.isEmpty())
        a.TAdd(text);
}
