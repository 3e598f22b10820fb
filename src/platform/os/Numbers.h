#pragma once
// The program-wide decimal separator and the number texts built on it.
//
// User-visible numbers use the decimal comma. Readers and writers of files for other programs
// switch the separator with TDecimalSeparatorScope, which restores the previous one on every
// exit. The separator is per thread: every thread starts with the comma.
//
// Stored text that must not depend on the separator (table fields, XML, JSON) goes through the
// *Neutral functions, which always use the point and ignore the user's locale.

#include <QChar>
#include <QList>
#include <QString>
#include <cmath>
#include <optional>

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Thousands separator of user-visible numbers; empty (none) unless the settings ask for the point.
QChar ThousandSeparator();
void SetThousandSeparator(QChar separator);

class TDecimalSeparatorScope {
public:
    explicit TDecimalSeparatorScope(QChar separator);
    ~TDecimalSeparatorScope();
    TDecimalSeparatorScope(const TDecimalSeparatorScope&) = delete;
    TDecimalSeparatorScope& operator=(const TDecimalSeparatorScope&) = delete;

private:
    QChar m_previous;
};

// Shortest general form with up to 15 significant digits ("2,5", "0,1", "1E20"), with the
// current separator.
QString FloatToStr(double value);
// At most digits significant digits, written out without exponent and without trailing zeros
// ("0,286682", "1,5", "1234,57"), with the current separator; digits before the separator are
// never rounded away ("1234568"). For displays that have no fixed decimals.
QString FloatToStrRounded(double value, int digits);
// Fixed number of decimals, like "%.Nf", with the current separator.
QString FormatFloat(double value, int decimals);
// Fixed decimals with the thousands separator of the settings, for report tables.
QString FormatFloatGrouped(double value, int decimals);

// The whole text (blanks around it allowed) is a number with the current separator.
bool TryStrToFloat(const QString& text, double& value);
double StrToFloatDef(const QString& text, double defaultValue);
bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int defaultValue);

// Locale-free text for stored values: the point, and the shortest form that reads back exactly.
QString FloatToStrNeutral(double value);
QString FormatFloatNeutral(double value, int decimals);
bool TryStrToFloatNeutral(const QString& text, double& value);

// --- Figures not computed -------------------------------------------------------------------
// A figure the program did not compute (no method for the system, a standard value missing)
// holds a quiet NaN whose payload names the figure and says why. Arithmetic carries the NaN on,
// so whatever is formed of it is not computed either. Every number text above shows such a
// figure as "–", never as 0; a real 0 stays 0. A NaN without a registered reason (0/0 of a
// faulty balance) is no figure at all, and the result checks still refuse it.

struct TFehlenderWert {
    QString Wert;   // the figure, e.g. "Endenergie Beleuchtung"
    QString Grund;  // why, e.g. "keine Berechnungsmethode für Brennwertkessel"
    bool operator==(const TFehlenderWert&) const = default;
    // "Wert: Grund"
    QString Text() const;
};

// The mark of a figure not computed; the same figure and reason give the same mark.
float NotComputed(const QString& figure, const QString& reason);
// Whether the value is a figure (finite, or infinite from the physics) rather than a mark.
inline bool IsComputed(double value) { return !std::isnan(value); }
// A NaN that carries a registered reason.
bool IsNotComputedMark(double value);
// The figure and reason of a mark; for a NaN without one a generic reason, for a number none.
std::optional<TFehlenderWert> MissingFigure(double value);
// What a number text shows in the place of a figure not computed.
QString NotComputedText();

// Collects the figures the number texts of this thread showed as "–" while it lives (each once,
// in the order they were first shown); scopes nest, the inner one passes what it saw outwards.
class TMissingFigures {
public:
    TMissingFigures();
    ~TMissingFigures();
    TMissingFigures(const TMissingFigures&) = delete;
    TMissingFigures& operator=(const TMissingFigures&) = delete;
    const QList<TFehlenderWert>& List() const { return m_list; }
    void Add(const TFehlenderWert& missing);
    // Notes the value in the active scope of this thread when it is not computed.
    static void Note(double value);

private:
    QList<TFehlenderWert> m_list;
    TMissingFigures* m_outer;
};
