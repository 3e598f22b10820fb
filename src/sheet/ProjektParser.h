#pragma once
// The project window's formula evaluation: its parser instance, the six row values that a
// calculation sheet hands to a formula, and the project parameters by name.
//
// Sheets and the re-evaluation of stored sheets share one instance per project, so a formula
// means the same wherever it is evaluated.

#include "sheet/Parser.h"

#include <QString>
#include <QStringList>
#include <array>

// The lines of a memo text as a list: CR, LF and CR LF end a line; a final line break adds no
// empty line.
QStringList MemoLines(const QString& text);

// Rebuilds the project parameter list: one "name=value" line per line of the parameter
// catalogue, the name between the line's first "=" and its first ";", the value from the same
// line of the project's parameter memo (empty when the memo is shorter).
QStringList UpdateParameterList(const QStringList& catalogueLines, const QString& parameterMemo);
// The lines of the catalogue "param.adb" of the resource folder; false (with a warning in the
// message pane) when it cannot be read.
bool ReadParameterCatalogue(QStringList& lines);
// The same with the catalogue "param.adb" of the resource folder.
QStringList UpdateParameterList(const QString& parameterMemo);

// The value of the first "name=value" line whose name equals name without regard to case.
bool ParameterValue(const QStringList& parameterListe, const QString& name, QString& value);

class TProjektParser {
public:
    TProjektParser();
    TProjektParser(const TProjektParser&) = delete;
    TProjektParser& operator=(const TProjektParser&) = delete;

    TMathParser ProjektParser;
    // The X, Y, Z, T, U, V texts of the row being evaluated (decimal comma or a parameter name).
    std::array<QString, 6> ParserValues;
    QStringList ParameterListe;

    // Evaluates one formula with the current ParserValues; false when it fails.
    bool Evaluate(const QString& formula, long double& value);

    void ProjektParserGetVar(TMathParser& sender, const QString& varName, long double& value, bool& found);
    void ProjektParserParseError(TMathParser& sender, int parseError);
};
