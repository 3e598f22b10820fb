/*
 * Splits memo texts into lines, pairs the catalogue's names with the project's values by line
 * number, and resolves the identifiers of a formula against the six row values and that list.
 * Evaluate hands the formula to the parser, which calls back into this object while it parses, so
 * ParserValues and ParameterListe must be filled beforehand. Parameter values stay texts until a
 * formula asks for them.
 */
#include "sheet/ProjektParser.h"

#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <QFile>

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// Writes value only on success, so a failed attempt leaves it as it was for the next source to be
// tried.
bool toValue(const QString& text, long double& value)
{
    double d = 0;
    if (!TryStrToFloat(text, d))
        return false;
    value = d;
    return true;
}

} // namespace

QStringList MemoLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            // The LF of a CR LF pair is skipped here; otherwise "a", CR LF, "b" would give an
            // extra empty line and shift all later values against the catalogue.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QStringList UpdateParameterList(const QStringList& catalogueLines, const QString& parameterMemo)
{
    const QStringList values = MemoLines(parameterMemo);
    QStringList list;
    for (qsizetype i = 0; i < catalogueLines.size(); ++i) {
        const QString& line = catalogueLines[i];
        // Every catalogue line gives an entry, even a broken one, so that line i keeps value i.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        qsizetype end = line.indexOf(QLatin1Char(';'));
        if (end < 0)
            end = line.size();
        // "1=Breite;m" has eq 1 and end 8, so six characters from index 2 give "Breite". A ";"
        // ahead of the "=" gives an empty name.
        const QString name = eq >= 0 && end > eq ? line.mid(eq + 1, end - eq - 1).trimmed() : QString();
        list << name + QLatin1Char('=') + (i < values.size() ? values[i] : QString());
    }
    return list;
}

bool ReadParameterCatalogue(QStringList& lines)
{
    QFile file(ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("param.adb")));
    if (!file.open(QIODevice::ReadOnly)) {
        MOut(QStringLiteral("Die Parameterdatei \"%1\" kann nicht gelesen werden.").arg(file.fileName()), moWarning);
        lines.clear();
        return false;
    }
    lines = MemoLines(DecodeTextAuto(file.readAll()));
    return true;
}

QStringList UpdateParameterList(const QString& parameterMemo)
{
    QStringList lines;
    if (!ReadParameterCatalogue(lines))
        return {};
    return UpdateParameterList(lines, parameterMemo);
}

bool ParameterValue(const QStringList& parameterListe, const QString& name, QString& value)
{
    for (const QString& line : parameterListe) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            value = line.mid(eq + 1);
            return true;
        }
    }
    return false;
}

TProjektParser::TProjektParser()
{
    // The callbacks capture this object's address; a copy would carry callbacks that still read
    // the lists of the first object, which is why copying is deleted.
    ProjektParser.OnGetVar = [this](TMathParser& sender, const QString& varName, long double& value, bool& found) {
        ProjektParserGetVar(sender, varName, value, found);
    };
    ProjektParser.OnParseError = [this](TMathParser& sender, int parseError) {
        ProjektParserParseError(sender, parseError);
    };
}

bool TProjektParser::Evaluate(const QString& formula, long double& value)
{
    ProjektParser.SetParseString(formula);
    ProjektParser.Parse();
    if (ProjektParser.ParseError())
        return false;
    value = ProjektParser.ParseValue();
    return true;
}

void TProjektParser::ProjektParserGetVar(TMathParser&, const QString& varName, long double& value, bool& found)
{
    found = false;
    value = 0;
    // The order decides which meaning wins: PI first, then the row letters, then the project
    // parameters.
    const QString upper = varName.toUpper();
    if (upper == QLatin1String("PI")) {
        value = Pi;
        found = true;
        return;
    }
    static const QString letters = QStringLiteral("XYZTUV");
    // The order of the letters is the index into ParserValues: T stands at 3 and reads
    // ParserValues[3].
    if (upper.size() == 1 && letters.contains(upper[0])) {
        // A value cell holds a number or the name of a project parameter.
        const QString& text = ParserValues[static_cast<size_t>(letters.indexOf(upper[0]))];
        QString parameter;
        // With "Breite" in the cell and "Breite=3" in the list, the number conversion fails and
        // the parameter gives 3. Only one step is followed: the parameter's own text must be a
        // number.
        found = toValue(text, value)
                || (ParameterValue(ParameterListe, text.trimmed(), parameter) && toValue(parameter, value));
    }
    // A row letter whose cell gave no value also arrives here, so a parameter named "X" counts
    // only in that case.
    if (!found) {
        QString parameter;
        found = ParameterValue(ParameterListe, varName, parameter) && toValue(parameter, value);
    }
    if (!found)
        value = 0;
}

void TProjektParser::ProjektParserParseError(TMathParser&, int parseError)
{
    MOut(QStringLiteral("Fehler beim Auswerten eines Ausdrucks: ") + QString::number(parseError), moHint);
}
