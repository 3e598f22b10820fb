#pragma once
// The numbered text variables of report texts ("#V" + three digits): the one routine that knows
// what every number means, and the formatting of a value with its decimals and unit. The
// numbers are a stable interface: users' text modules store them for years.
//
// The values come from the variant's result and economy records, the project tables, the
// report's variant table (positioned for the call and put back), the kernel buildings of the
// variant and its reference, the settings and the versions. GUI-free.

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class TMemTable;
class TProjektDokument;
class TfrmAusgabe;
struct TPCommonDaten;
struct TOekoDaten;
namespace k18599 {
class DIN18599Building;
}

// The currency zero of the numbers that stand for a value the program no longer computes.
struct TWaehrungNull {
    bool operator==(const TWaehrungNull&) const = default;
};
// A variable's value: a floating-point number (formatted with decimals), a whole number, the
// currency zero or a text (dates come as "dd.mm.yyyy").
using TVarWert = std::variant<QString, double, qint64, TWaehrungNull>;

QString VarWertText(const TVarWert& value);  // for tests and messages
inline TVarWert VarKeinWert() { return QStringLiteral("--"); }

// Where the values come from. The report run fills it from its form (Of); tests fill it by hand.
struct TTextVariablenKontext {
    TProjektDokument* Dokument = nullptr;  // records, project tables, law texts, user variables
    TMemTable* Varianten = nullptr;        // the report's variant table (positioned by the call)
    const TMemTable* Katalog = nullptr;    // VarTabelle
    // The kernel building of the variant or its reference; null when there is none.
    std::function<std::shared_ptr<const k18599::DIN18599Building>(int variante, bool referenz)> Gebaeude;
    // Lines 1 to 6 of the issuer's letterhead.
    std::function<QString(int zeile)> Kopfzeile;
    QString ProgrammVersion, KernelVersion;

    static TTextVariablenKontext Of(TfrmAusgabe& a, const TMemTable* katalog);
};

// The kinds of the numbers' values.
enum TVarArt : char { vaN = 'N', vaI = 'I', vaT = 'T', vaD = 'D', vaZ = 'Z' };

// What one computation reads.
struct TVarQuellen {
    const TPCommonDaten& R;
    const TPCommonDaten& R0;
    const TOekoDaten& E;
    const TOekoDaten& E0;
    TMemTable* P;
    TMemTable* P2;
    TMemTable* VT;
    const k18599::DIN18599Building* B;
    const k18599::DIN18599Building* RB;
    const TTextVariablenKontext& K;
    int V;
};

struct TVarDef {
    int Nr;
    TVarArt Art;
    std::function<TVarWert(const TVarQuellen&)> Wert;
};

// Every meaningful number with its kind and computation, ascending; the user variables
// (101 to 110, 131 to 140) are in it with kind T and are computed from the project's lines.
const std::vector<TVarDef>& TextVariablenTabelle();

// One report's variables: the catalogue is indexed once by number.
class TTextVariablen {
public:
    explicit TTextVariablen(TTextVariablenKontext kontext);
    // The value of the number for the variant. Unit and precision are set from the catalogue
    // only when it lists the number (user variables: the line's unit); never raises.
    void GetTextVariable(int nr, int aVar, TVarWert& value, QString& einheit, int& precision);
    const TTextVariablenKontext& Kontext() const { return m_k; }

private:
    TTextVariablenKontext m_k;
    QHash<int, std::pair<QString, int>> m_katalog;  // number -> unit, precision
};

// The text that stands for the value: floating-point numbers in "%.<decimals>n" with the
// program's German separators, everything else in its plain text; " " + unit when there is a
// unit. Negative decimals raise EConvertError.
QString FormatVariableValue(const TVarWert& value, int decimals, const QString& einheit);

// The user variable's line of the project's variables text (101..110, 131..140), empty when the
// number is none or the line is missing; and its value and unit by the line's rules.
QString BenutzerVariablenZeile(const QString& variablen, int nr);
QString BenutzerVariablenWert(const QString& zeile);
QString BenutzerVariablenEinheit(const QString& zeile);
