#pragma once
// The two placeholder passes over report text: formulas "[[formula;variant;format]]" and
// stand-alone variables "#V" + three digits, and embedded objects {{#G"chart";variant}},
// {{#T"table";variant}}, {{#F"form";variant}}. One implementation on the document model for
// every back-end. A pass works on the text the block inserted (the template pass at opening on
// the whole story), so text that earlier blocks wrote is never read again.

#include <QString>
#include <functional>

class TfrmAusgabe;
class TTextVariablen;
class TProjektDokument;

void ReplaceTextFormulas(TfrmAusgabe& a, int variante, const QString& bausteinName);
void ReplaceTextObjects(TfrmAusgabe& a, int variante, qint64 uniqueID);

// The chart and the user table of a placeholder, written at the write position (tests set
// them). Unset: both are drawn from the data module's catalogues.
using TObjektZeichner = std::function<void(TfrmAusgabe& a, const QString& name, int variante, qint64 uniqueID)>;
TObjektZeichner& DrawGrafikNaht();
TObjektZeichner& DrawTabelleNaht();

// The variant a placeholder's variant part names for the caller's variant: empty and
// "VARIANTE" the caller's, "REFVAR" its reference variant, "Stammdaten" 0, else the variant of
// that name. False for a name that is no variant.
bool PlatzhalterVariante(TfrmAusgabe& a, const QString& teil, int variante, int& out);

// One formula's inner text (between "[[" and "]]") evaluated for the variant: the text that
// replaces the placeholder; messages go to the message pane at level 1.
QString EvaluateTextFormula(TfrmAusgabe& a, TTextVariablen& vars, const QString& inner, int variante,
                            const QString& bausteinName);

// Whether a format a user typed after the second ";" may be used: exactly one conversion
// "%.Nn", "%.Nf", "%1.Nf", "%.Ng" or "%s", with literal text around it ("%%" for "%").
bool TextFormelFormatGueltig(const QString& format);

// The value of a project parameter (ParameterListe lines "name=value", decimal comma).
bool CalcParserGetVar(const TProjektDokument& doc, const QString& varName, long double& value);
