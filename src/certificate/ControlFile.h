#pragma once
// The control file of an energy certificate: the certificate's data set in the registry
// authority's schema, from which the print program renders the certificate and which the
// authority registers. One writer serves every schema edition; what differs between the
// editions is data of TControlFileEdition.
//
// The writer reads a prepared set of values (TControlFileData) rather than the project window,
// so that every rule of the file can be tested on its own; the caller fills it from the project
// tables, the options and the active variant's results.

#include "certificate/Modernisierung.h"
#include "platform/xml/XmlSchema.h"
#include "platform/xml/XmlWriter.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TMemTable;
struct TResidentialDemand;
struct TNonResidentialDemand;

struct TControlFileEdition {
    QString SchemaFile;     // "Kontrollsystem-GEG-2024_V1_0.xsd" …
    QString MessageName;    // "GEG 2024" …, in the validation messages
    QString LegalBasis;     // attribute "Gesetzesgrundlage": "GEG-2024" …
    bool EncodingDeclaration = false;  // only the GEG 2024 file names its encoding
    bool Geg2024Groups = false;        // EE text, GEG 2024 block of the certificate data
};

// The edition of a law version: 3 GEG 2020, 4 GEG 2023, 5 and 6 GEG 2024; nullopt for a version
// without a control-file schema (7 and above), which the writer refuses. Versions below 3 are
// written as GEG 2023, as the older program did.
std::optional<TControlFileEdition> ControlFileEditionFor(int lawVersion);

enum class TControlFileProjectKind { Residential, NonResidential, Other };
enum class TCertificateKind { Demand, Consumption, DemandWithConsumption };

// Consumption certificate only for an existing building with consumption asked for; with demand
// asked for as well, a demand certificate with consumption data.
TCertificateKind CertificateKindOf(bool existingBuilding, bool eawBedarf, bool eawVerbrauch);

struct TControlFileIssuer {
    QString Vorname, Name, Beruf, Firma, Strasse, Plz, Ort;
};

// One slot of the fuel and heat consumption.
struct TConsumptionSlot {
    QString Etr;  // slot name; the surcharge slots are known by it
    int EtrNr = 0;
    QDate VonDate, BisDate;
    double NoKEVerbrauchG = 0;  // consumption of the period, kWh
    double EVerbrauchH = 0, EVerbrauchWW = 0, EVerbrauchK = 0;
    double KlimaF = 0, EVfp = 0;
    double NoKEVerbrauchH = 0;
    double fleer = 0, fleerTW = 0;
};

// One slot of the electricity consumption; fleers exactly -1 marks the vacancy slot.
struct TElectricitySlot {
    QDate VonDate, BisDate;
    double ESVerbrauch = 0;
    double fleers = 0;
};

// What the consumption evaluation left for the control file.
struct TControlFileConsumption {
    std::array<TConsumptionSlot, 7> Slots;
    std::array<TElectricitySlot, 7> Electricity;
    double Eleer14H = 0, Eleer14WW = 0, Eleer14K = 0;  // first values of the vacancy energies
    double f_evhb = 0, E_vhb_12mth = 0;
    double fleer14Strom = 0;
    int VETR1 = 0, VETR2 = 0;
    double VGes1 = 0, VGes2 = 0;
    bool UGBeheizt = false;
    double Anc = 0;
    bool VStromH = false, VStromWW = false, VStromL = false, VStromB = false, VStromK = false, VStromSonst = false;
    QString Gebaeudetyp2, Gebaeudetyp3;  // further categories of a non-residential building
    double GTypAnteil1 = 0, GTypAnteil2 = 0, GTypAnteil3 = 0;
    bool bANausAwohn = false;
    double Awohn = 0;
    double EVK = 0, EVKP = 0, EVKWW = 0, EVKS = 0;
    std::array<double, 4> VEVK{}, VEVKS{};  // 0 the building, 1 to 3 the categories
    QString Energieeffizienzklasse;
    // Reference values per carrier number 1 to 22 (index 0 unused); other numbers read 0.
    std::array<double, 23> EmisETR{}, fpETR{};
};

struct TControlFileData {
    int LawVersion = 6;
    QString LawVersionShort;  // "GModG" …, for the refusal of an edition without schema
    TControlFileProjectKind Kind = TControlFileProjectKind::Residential;
    bool ExistingBuilding = false;  // calculation mode of an existing building
    bool EAWBedarf = false, EAWVerbrauch = false;
    bool EEAusnahme = false, Aenderung = false, HeizungNeu = false;

    // Project tables
    QString Id, Projektbezeichnung, Strasse, Plz, Ort;
    QString EAWMemo, EAWEEText;
    QDate EAWDateJur;            // null: written as the date value 0, with a warning
    int EAWDateReason = 4;
    QDate CertificateDate;       // null: today
    QString StateName;           // the federal state of the postcode; empty when unknown
    bool PartOfBuilding = false;
    QString BJGebaeude;          // free text; empty: Baujahr
    int Baujahr = 0;
    QString BjWaermeerzeuger;    // free text; empty: BjAnlage
    int BjAnlage = 0;
    QString HeatingCarrierList, HotWaterCarrierList;
    int Lueftungskonzept = 0;    // bits: window, shaft, system without / with heat recovery
    int AnzKlima = 0;
    QDate KlimaInspectionDate;
    int Anlass = 0;
    int Erhebung = 0;            // 1 owner, 2 issuer, 3 both
    QString Gebaeudetyp;         // residential: free text; non-residential: category number
    std::optional<int> AnzWE;

    // Results of the active variant
    double An = 0, AHuelle = 0, Qp = 0, Ht = 0;
    double EmCO = 0, EVCO2 = 0, EVFaktor = 1;
    bool HasModTipps = false;
    QString RegEnergieArt, RegEnergieVerwendung;
    bool PassiveCooling = false, ElectricCooling = false, AbsorptionCooling = false, DistrictCooling = false;
    bool EERequired65 = false;
    quint16 EEPauschaleFlags = 0;
    bool HasEE = false;
    // Non-residential diagram (DiagramValues of the kernel reads), not yet divided by An.
    std::optional<std::array<double, 15>> Diagram;

    QList<TModZeile> Empfehlungen;
    TControlFileIssuer Issuer;
    TControlFileConsumption Consumption;

    // The demand group of a demand certificate, by the project kind; a demand certificate
    // without it is refused as missing data.
    std::shared_ptr<const TResidentialDemand> ResidentialDemand;
    std::shared_ptr<const TNonResidentialDemand> NonResidentialDemand;
};

struct TControlFileRequest {
    QString RegNr;
    bool ExtData = true;
    bool Validate = true;
    QString FileName;          // full path, normally the temporary folder's "EAW.xml"
    QString SchemaFolderUri;   // the authority's schema folder address (setting); empty: refused
    QString SchemaFile;        // the local schema to validate against; empty: FindSchemaFile
    QString ProgramVersion;    // four numbers; empty: this build's version
};

struct TControlFileResult {
    bool Written = false;
    TXmlValidation Validation;  // NotChecked when validation was not asked for
};

// Code tables of the certificate data.
QString AltersklasseText(int year);
QString RechtsstandGrundText(int reason);
QString AngabenErhaeltlichText(bool recommendations);
QString AusstellungsanlassText(int anlass);
QString LuftdichtheitText(int category);
QString GebaeudekategorieNWGText(int category);
QString ResidentialBuildingTypeText(const QString& gebaeudetyp);
// The first three characters of the postcode followed by "XX".
QString MaskedPostcode(const QString& plz);
QString VerbrauchEnergietraegerText(int carrier);
// The federal state by the postcode table's number 1 to 16; empty for any other.
QString StateName(int number);
// The federal state of the postcode as the project stores it, from the catalogue's postcode
// table; empty when the table has no row for it.
QString StateNameOfPostcode(const TMemTable& plzTabelle, const QString& plz);

// The authority's namespace of the edition: schema folder address followed by the file name.
QString ControlFileNamespace(const QString& schemaFolderUri, const TControlFileEdition& edition);

// Builds the document in memory; used by WriteControlFile and by tests of single groups.
void BuildControlFile(TXmlWriter& writer, const TControlFileEdition& edition, const TControlFileData& data,
                      const TControlFileRequest& request);

// Deletes an existing file first, so that a refusal never leaves a stale file (of another
// project) for the print program; refusals are told through MOut and return Written false.
// Validation, when asked for, reports its line through MOut at level 0.
TControlFileResult WriteControlFile(const TControlFileData& data, const TControlFileRequest& request);

inline const char* const kControlFileName = "EAW.xml";
