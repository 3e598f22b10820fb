#pragma once
// The renewable-energy part of a variant's result record, read back after the kernel has rated
// the measures: the funding evaluation against a required share of 55 % or 65 %, the proof of
// GEG 2020 and 2023 with each measure the user claims against its own minimum share, and the
// 65 % rule for new heating systems from GEG 2024 on. The certificate, the reports and the live
// indicators show what is written here. Names and codes of the measures are the tables below.

#include <QString>
#include <array>
#include <vector>

class TProjektDokument;
struct TPCommonDaten;
namespace k18599 {
class DIN18599Building;
class RenewableEnergyResults;
class RenewableMeasure;
}

// --- Funding evaluation ---------------------------------------------------------------------

// Which value of a measure must pass the threshold.
enum class TFoerderTest {
    Kennwert,  // MeasureIndicator
    Anteil,    // the measure's energy as a share of Q_outg
    Biomasse,  // the solid-biomass indicator, else the gaseous one
};

struct TFoerderMassnahme {
    int Art;      // kernel measure kind
    int Eintrag;  // entry of EEDaten
    const char* Name;
    const char* NameGasfoermig;  // biomass passing by its gaseous indicator; nullptr otherwise
    float Schwelle;
    TFoerderTest Test;
    float (k18599::RenewableMeasure::*Energie)() const;
};
const std::vector<TFoerderMassnahme>& FoerderMassnahmen();
// The row of a kernel kind; nullptr for kinds the evaluation does not count.
const TFoerderMassnahme* FoerderMassnahme(int art);

// --- Proof of GEG 2020 and 2023 -------------------------------------------------------------

struct TGEGName {
    const char* Name;
    int XMLArt;  // code of the measure in the certificate's control file
};

// A measure of the proof. Art 0 stands for the two rows the kernel does not rate: waste heat
// (claimed with "EEB5") and the energy-saving measures ("EEB7").
struct TGEGMassnahme {
    int Art;
    int Eintrag;
    const char* Haken;  // check box of the page that claims it; nullptr: rated whenever present
    bool Zaehlt;        // counts toward the two measures that may be combined
    std::vector<TGEGName> Namen;  // by the page's choice (see GEGName)
};
const std::vector<TGEGMassnahme>& GEGMassnahmen();
// The row of a kernel kind (1 to 10).
const TGEGMassnahme* GEGMassnahme(int art);
// The rows of the measures the kernel does not rate.
const TGEGMassnahme& GEGAbwaerme();
const TGEGMassnahme& GEGEinsparung();
// The name and code of a row by the choice; a choice the row does not have gives no name and the
// row's code.
TGEGName GEGName(const TGEGMassnahme& m, int wahl);

// --- 65 % rule ------------------------------------------------------------------------------

// Indexed by the kernel's measure kind 0 to 10.
extern const std::array<const char*, 11> GEG71SystemNames;
extern const std::array<const char*, 11> GEG71EnergyNames;

// How a kind of measure is coded in the control file.
struct TGEG71Code {
    int Art;
    int XMLArt;            // 0: by the heat source of the row's heat pump
    int XMLETR;
    const char* Name_EE;   // replaces the energy name; nullptr: keeps it
};
const std::vector<TGEG71Code>& GEG71Codes();
const TGEG71Code* GEG71Code(int art);
// XMLArt of a heating heat pump by HeatSourceKind (0 air to water, 1 air to air, 2 brine, 3
// water), of a hot-water heat pump by its source kind (0 air, 2 brine, 3 water), of an
// exhaust-air heat pump; 0 for a source the table does not know.
int GEG71XMLArtHeizungWP(int heatSourceKind);
int GEG71XMLArtTWWP(int sourceKind);
constexpr int GEG71XMLArtAbluftWP = 21;
// XMLETR and energy name of a biomass boiler by its carrier number; nullptr when the carrier
// keeps the kind's codes.
const TGEG71Code* GEG71BiomasseTraeger(int etr);

// --- The operations --------------------------------------------------------------------------

// The read-back of one variant: the document's project fields and options, the variant's
// kernel building and its result record.
class TEENutzung {
public:
    TEENutzung(TProjektDokument& doc, int aVar, k18599::DIN18599Building& building);

    // Chooses the evaluations by mode and law version; once per kernel calculation.
    void CalcProjekt_EENutzung();
    void CalcProjekt_EENutzungKfW(const k18599::RenewableEnergyResults& EE);
    // Raises EGUIException when district heating is claimed without its required share.
    void CalcProjekt_EENutzungGEG(const k18599::RenewableEnergyResults& EE);
    void CalcProjekt_EENutzung65(const k18599::RenewableEnergyResults& EE);

private:
    void codes65(int art, const QString& systemId, int& xmlArt, int& xmlEtr, QString& nameEE);

    TProjektDokument& m_doc;
    int m_var;
    k18599::DIN18599Building& m_building;
    TPCommonDaten& D;
};

// The building's law settings of the 65 % rule from the project page, and the renewable share of
// district heat from the law input the building holds; set before the kernel calculates.
void SetzeGesetzesEinstellungen(const TProjektDokument& doc, k18599::DIN18599Building& building);
