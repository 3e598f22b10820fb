/*
 * Holds the arithmetic and checks behind the life-cycle forms as functions without state. Share
 * sums are first turned into the text a form displays, and the validity checks judge that text, so
 * what the user sees decides. LCAKlasse picks the building's class, which LCAKlasseText puts into
 * words.
 */
#include "roadmap/LCARegeln.h"

#include "platform/os/Numbers.h"

#include <cmath>

const QString kLCANutzungSummeMeldung = QStringLiteral("Die Summe der einzelnen Anteile muss immer 100% betragen!");
const QString kLCAFWSummeMeldung =
    QStringLiteral("Die Summe der Energieträger-Anteile muss immer 100% betragen!");

namespace {

template <std::size_t N>
double summe(const std::array<double, N>& anteile)
{
    double s = 0;
    for (double a : anteile)
        s += a;
    return s;
}

}  // namespace

QString LCANutzungSummeText(const std::array<double, 5>& anteile)
{
    // 33.3 + 33.3 + 33.3 is 99.9, which becomes "100" and passes the check.
    return QString::number(static_cast<long long>(std::llround(summe(anteile))));
}

bool LCANutzungSummeGueltig(const QString& s) { return s == QLatin1String("100") || s == QLatin1String("0"); }

QString LCAFWSummeText(const std::array<double, 4>& anteile) { return FormatFloat(summe(anteile), 1); }

bool LCAFWSummeGueltig(const QString& s)
{
    // The text as the form shows it, in the program's number format.
    return s == FormatFloat(100, 1) || s == FormatFloat(0, 1);
}

TLCAKlasse LCAKlasse(const std::array<TLCANutzungsAnteil, 5>& nutzungen, const TLCAKlasseVon& klasseVon)
{
    TLCAKlasse k;
    for (const TLCANutzungsAnteil& n : nutzungen) {
        // Skips zero shares and keeps the first of equal ones.
        if (n.Anteil <= k.Anteil)
            continue;
        k.Anteil = n.Anteil;
        // A usage the class table lacks takes the share and leaves the class as it was.
        if (const auto klasse = klasseVon ? klasseVon(n.BWZ) : std::nullopt) {
            k.Klasse = *klasse;
            // Shares of 20 in class 7 and then 80 in class 1 stop at the first: "keine Klasse".
            if (k.Klasse == 7)
                break;
        }
    }
    return k;
}

QString LCAKlasseText(const TLCAKlasse& k)
{
    if (k.Klasse == 7)
        return QStringLiteral("keine Klasse");
    return QStringLiteral("Klasse K%1-%2").arg(k.Klasse).arg(std::llround(k.Anteil));
}

QString LCAFPositionFehler(std::optional<int> typ, bool prozessBekannt, double faktor)
{
    if (!typ || *typ < 20 || *typ > 29)
        return QStringLiteral("Für den Eintrag muss ein Typ ausgewählt werden.");
    if (!prozessBekannt)
        return QStringLiteral("Für den Eintrag muss ein gültiger Prozess ausgewählt werden.");
    // Negated so that NaN is refused too.
    if (!(faktor > 1e-5))
        return QStringLiteral("Für den Eintrag muss eine Menge > 0 ausgewählt werden.");
    return {};
}
