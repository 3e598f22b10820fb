#pragma once
// The economic evaluation of a variant: the economic basis (mean-value factors, reinvestment
// factor, energy price and standing charge of every carrier) and the results (annuities, annual
// costs, savings against the comparison variant, cost per saved kWh, amortisation time).
//
// GUI-free and free of the project document: the caller reads the project's settings, tariffs,
// the variant's row and the carrier catalogue into the plain inputs below. Rates and factors are
// computed in double and stored as float, as the economy record keeps them. Every quotient is
// guarded explicitly, so no input yields INF or NaN where a fallback value applies.

#include <QString>
#include <QStringList>
#include <array>

namespace oeko {

constexpr int ETRAnzahl = 23;  // carrier numbers 1 to 22; index 0 belongs to no carrier
using Werte = std::array<float, ETRAnzahl>;

// The project's economic settings (project table).
struct TEinstellungen {
    int Nutzung1 = 0;       // service life of the measures, years
    int Nutzung2 = 0;       // service life of the systems, years
    int Kreditlaufzeit = 0; // loan period, years
    double Kapitalzins = 0; // %
    double KalkZins = 0;    // %
    double MWEnergie = 0, MWWartung = 0, MWTechnik = 0;  // %/a
    double Eigenkapital = 0;  // €
    bool UseSimpleOeko = false;
    bool UseISFP = false;  // individual renovation roadmap: fixed settings
    // Pollutant factors per emission column 1 to 20 (EmSO1 … EmSO20, EmNO1 … EmNO20), g/MWh.
    std::array<double, 21> EmSO{}, EmNO{};
};

// The tariff fields of the project table, named as the tariffs window shows them.
struct TTarife {
    double TOel = 0, POel = 0;
    double TGas = 0, PGas = 0, GGrundpreis = 0;
    double TFGas = 0, PFGas = 0, FGGrundpreis = 0;
    double TKoks = 0, PKoks = 0;
    double TBraunkohle = 0, PBraunkohle = 0;
    double FArbeitspreis = 0, PFern = 0, FGrundpreis = 0;
    double SArbeitspNT = 0, SArbeitspHT = 0, PStrom = 0;
    double SGrundpNT = 0, SGrundpHT = 0, SLeistungspNT = 0, SLeistungspHT = 0;
    double SGewichtung = 0;  // low-tariff share of electricity
    double SonderStrom = 0;  // special electricity tariff, €/kWh
    double THolz = 0, PHolz = 0;
    double TPellets = 0, PPellets = 0;
    double TGasL = 0, PGasL = 0, GLGrundpreis = 0;
    double TOelS = 0, POelS = 0;
    double TSchnitzel = 0, PSchnitzel = 0;
    double TBiomass = 0, PBiomass = 0, BGGrundpreis = 0;
    double TBiooel = 0, PBiooel = 0;
    double TBioFGas = 0, PBioFGas = 0;
};

// Per carrier from the carrier catalogue: the net calorific value per price unit and the ratio of
// gross to net calorific value.
struct TKatalog {
    std::array<double, ETRAnzahl> Hi{};
    std::array<double, ETRAnzahl> HsHi{};
    std::array<QString, ETRAnzahl> Name{};
};

// The economic basis of a variant.
struct TBasis {
    int Nutzung1 = 0, Nutzung2 = 0, Kreditlaufzeit = 0;
    float MWTechnik = 0, MWWartung = 0, MWEnergie = 0;
    float Kapitalzins = 0, KalkZins = 0;
    float bEnergie = 0, bWartung = 0, fReinvest = 0;
    Werte bETR{}, PreisETR{}, GrundpreisETR{};
};

// The variant's own economic inputs (its row in the variant table) and its energy.
struct TVariante {
    bool istVariante = false;  // false: the master data (no investments)
    QString Name;
    double InvestNetto = 0;    // investment before subsidies (row and systems, with reinvestment)
    double Wartungsanteil = 0; // €/a
    double ZuschussEinmalig = 0, ZuschussJaehrlich = 0;
    int ZuschussLaufzeit = 0;
    bool UseStromSondertarif = false;
    Werte QeETR{};    // final energy per carrier, kWh/a
    Werte HilfsETR{}; // auxiliary electricity per carrier, kWh/a
    double Qe = 0;    // final energy of the variant, kWh/a (PV yield already counted)
};

// The results of a variant.
struct TErgebnis {
    float aKredit = 0, aKalk = 0;
    float InvestNetto = 0, Zuschuss = 0, EigenkapitalEff = 0;
    float Wartung = 0, KostenJahr = 0, KostenProKWh = 0, Amortisation = 0;
    float EinsparungEnergie = 0, EinsparungKosten = 0;
    float Energiekosten = 0, EnergiekostenHeute = 0, Grundkosten = 0;
    Werte KostenETR{}, GrundETR{}, GesamtETR{};
    int iSFP_ETR = 0;  // the carrier with the largest final energy
    float EmSO = 0, EmNO = 0;  // sulphur-dioxide and nitrogen-oxide emissions, kg/a
};

// The emission column of a carrier: the further district-heating carriers take the columns of
// combined heat and power, "Sonstige/Kombination" that of natural gas.
int EmissionsSpalte(int carrier);

// b(P): the price-dynamic mean-value factor, the first year already increased. z = Kapitalzins/100.
// Returns 0 where the formula has no value (q^n - 1 = 0 or z = P/100).
double Mittelwertfaktor(double kapitalzins, int nB, double P);

// The economic basis; the plausibility hints on the service lives go to `hinweise`.
TBasis BerechneBasis(const TEinstellungen& e, const TTarife& t, const TKatalog& k, QStringList* hinweise = nullptr);

// The results against the comparison variant `refKosten` (its Energiekosten) and `refQe`.
// Missing prices are reported as warnings (variants only).
TErgebnis BerechneErgebnis(const TEinstellungen& e, const TTarife& t, const TKatalog& k, const TBasis& b,
                           const TVariante& v, double refEnergiekosten, double refQe,
                           QStringList* warnungen = nullptr);

}  // namespace oeko

// --- The economy record of a project's variant --------------------------------------------

class TProjektDokument;
class TMemTable;

namespace oeko {

// The project's economic settings, tariffs and pollutant factors from its project row, and the
// carrier data from the program-wide carrier table.
TEinstellungen EinstellungenAus(const TMemTable& projekt);
TTarife TarifeAus(const TMemTable& projekt);
TKatalog KatalogAusEnergietraegern();

// The two rules that divide by the savings: cost per saved kWh and amortisation time.
void Einsparungsquotienten(TErgebnis& r, int nB);

}  // namespace oeko

// The economic basis of variant aVar: the text lines of its row into the result record, the
// project's settings and the derived factors and carrier prices into its economy record, the
// carrier factors from the variant's own carriers. The record is expected cleared.
void CalcWirtschaftlichkeit(TProjektDokument& doc, int aVar);

// The economic results of variant aVar after its energy balance: investment sums, energy costs
// per carrier, annuities, annual costs and the savings against its comparison variant RefV.
void CalcOekoErgebnis(TProjektDokument& doc, int aVar);

namespace oeko {

// The five factors of the economics page, from the project's settings alone (not from a
// calculated record): mean-value factors of energy and maintenance, reinvestment factor, and
// the annuity factors of the loan and of the equity. The simplified evaluation shows 1 and 0.
struct TSeitenFaktoren {
    double bEnergie = 0, bWartung = 0, fReinvest = 1, aKredit = 0, aKalk = 0;
};
TSeitenFaktoren SeitenFaktoren(const TEinstellungen& e);

// The loan annuity over the service life nB (term nK when 0 < nK < nB, spread over nB) and the
// equity annuity; 0 where the denominator is 0.
double Kreditannuitaet(double kapitalzins, int nB, int nK);
double Kalkannuitaet(double kalkZins, int nB);

}  // namespace oeko
