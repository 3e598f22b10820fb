#pragma once
// The measured consumption of a project: its evaluation after the economic results of a variant
// (units into kWh, hot-water and cooling parts, climate correction by postcode and billing
// years, vacancy, the supplements, specific, primary-energy and CO2 values), the correction
// factor consumption/demand that scales the energy costs, the typical-consumption factor of a
// roadmap without bills, and for non-residential projects the electricity and the comparison
// values of the building's main uses.
//
// GUI-free. The clock, the climate factors and the building-type table come in from outside, so
// the evaluation runs headless and the age of a bill is tested against a fixed day.

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class TMemTable;
class TProjektDokument;
namespace k18599 {
class DIN18599Building;
}

// The figures the law itself fixes for consumption certificates, GEG 2020 § 82 Abs. 2 and 4
// (BGBl. I 2020, 1728); the rules of the ministries' notices are not among them.
namespace VerbrauchGesetz {
constexpr double WarmwasserPauschale = 20;  // kWh/(m²·a) A_N: decentral hot water, consumption unknown (Abs. 2 S. 2)
constexpr double KuehlungPauschale = 6;     // kWh/(m²·a) per m² of cooled A_N (Abs. 2 S. 3)
constexpr double FlaecheMitKeller = 1.35;   // A_N / living area: up to two dwellings, heated basement (Abs. 2 S. 4)
constexpr double FlaecheSonst = 1.2;        // A_N / living area: every other residential building (Abs. 2 S. 4)
constexpr int MindestMonate = 36;           // the billing periods cover at least 36 months (Abs. 4 S. 2)
constexpr int HoechstAlterMonate = 18;      // the latest period ended at most 18 months ago (Abs. 4 S. 2)
constexpr int HoechstAlterTage = 549;       // those 18 months as the evaluation counts them, in days
}  // namespace VerbrauchGesetz

// The climate factors of consumption data: per postcode and 12-month period, keyed by the
// period's first month "yymm".
class IKlimaFaktoren {
public:
    virtual ~IKlimaFaktoren() = default;
    virtual bool HatPostleitzahl(int plz) const = 0;
    virtual std::optional<double> Faktor(int plz, const QString& yymm) const = 0;
};

// The factors of the climate-factor table (`PLZ`, `VonDatum`, `Faktor`). The table is read once
// per postcode and the postcode's periods are kept, so the evaluations of all variants look
// their periods up without walking the table again. nullptr: no factors at all.
class TKlimaFaktorTabelle : public IKlimaFaktoren {
public:
    explicit TKlimaFaktorTabelle(const TMemTable* table) : m_table(table) {}
    bool HatPostleitzahl(int plz) const override;
    std::optional<double> Faktor(int plz, const QString& yymm) const override;
    const TMemTable* Tabelle() const { return m_table; }

private:
    const std::map<QString, double>& Perioden(int plz) const;

    const TMemTable* m_table;
    mutable std::map<int, std::map<QString, double>> m_perioden;
};

// What the consumption stage takes from outside the project.
struct TVerbrauchUmgebung {
    std::function<QDate()> Heute;            // empty: the system's date
    const IKlimaFaktoren* Klima = nullptr;   // nullptr: no postcode has factors
    const TMemTable* Gebaeudetypen = nullptr;  // the building types of non-residential buildings
    QString GebaeudetypenDatei = QStringLiteral("NWGTyp2.adb");
    bool KernelFehler = false;  // the kernel reported an error in this calculation
    float Umweltwaerme = 0;     // environmental heat of the variant's heat pumps, kWh/a
    // The calculation's run: an entry the consumption refuses leaves its figures out with an
    // error message, the demand's figures go on (unless the consumption is the figure asked for).
    bool EigenerSchritt = false;
};

// The environmental heat in the kernel's result building: the annual value of the last carrier
// entry "id_Environmental" of its detail results; 0 without building or entry.
float UmweltwaermeAus(const k18599::DIN18599Building* building);

// The typical-consumption factor of a residential demand: heating and hot-water final energy
// qheTwe (kWh/a), the quantity s is taken on (with a new heat pump's environmental heat) and An.
float TypischerVerbrauchsfaktor(double qheTwe, double qFuerS, double an);

// The size factor of the comparison values of a non-residential building with the area An.
double Groessenfaktor(double an);

// The hot-water estimate of the consumption window and the evaluation, rounded to an integer
// with halves to even: months × area × solar × rate / 12 / unit factor.
int WarmwasserSchaetzung(double months, double area, double solar, double rate, double unitFactor);

// The whole operation on variant aVar: the economic results, the typical-consumption factor and
// the recommendations flag, the consumption stage and, for non-residential projects, the
// electricity and comparison values. The caller has cleared EVerbrauch and ESVerbrauch. Invalid
// consumption input raises EGUIException with its German text.
void CalcProjekt_OekoVerbrauch(TProjektDokument& doc, int aVar, const TVerbrauchUmgebung& umgebung);
