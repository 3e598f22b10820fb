#pragma once
// The chart value codes: what number, label and point count a code of the chart value list
// stands for in one variant of a project. The only place where the codes get their meaning;
// names, titles, legends and units live in the value list "Werte.adb".
//
// Codes: 1001 … 1062 annual and economy values, 1100 … 1105 and 2001 … 2027 further values of
// the result record, 1200 … 1405 monthly kernel values, 3001 … 3044 series, 4001 … 4015 zones,
// 5001 … 5017 energy carriers, 6000 … 6032 life-cycle values; every other code is 0 with no
// points. Nothing here moves a table's cursor: the walks over the calculation tables read
// their rows directly.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TProjektDokument;
namespace k18599 {
class DIN18599Building;
}

// Where the codes read what is not in the document itself.
struct TGrafikQuelle {
    TProjektDokument& Doc;
    // The kernel building of the variant's last calculation (reference: its reference
    // building); null when there is none. Unset: the document's calculation navigator.
    std::function<std::shared_ptr<k18599::DIN18599Building>(int var, bool reference)> Gebaeude;
    // The consumption correction factor of the project (1 while no evaluation gives one).
    std::function<double()> EVFaktor;

    explicit TGrafikQuelle(TProjektDokument& doc) : Doc(doc) {}
    std::shared_ptr<k18599::DIN18599Building> Building(int var, bool reference = false) const;
    double Korrekturfaktor() const;
};

// Index: 0 annual, 1 … 12 month, 1 … n point of a series or year of the service life.
float GetGrafikValue(const TGrafikQuelle& q, int code, int var, int index, int compVar);
QString GetGrafikLabel(const TGrafikQuelle& q, int code, int var, int index, int compVar);
int GetGrafikCount(const TGrafikQuelle& q, int code, int var, int compVar);

// What kind of values a code gives, for the value list's flags.
enum TGrafikCodeArt { gcJahr, gcMonat, gcReihe, gcNutzung };
struct TGrafikCode {
    int Code;
    TGrafikCodeArt Art;
};
// Every code that carries a meaning, in ascending order.
const std::vector<TGrafikCode>& GrafikCodes();
