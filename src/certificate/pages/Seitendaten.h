#pragma once
// What the residential certificate forms draw, gathered before the first page: the project
// rows, the options, the variant's results and economics, the recommendations, the issuer of
// the settings. The forms read only this, so each rule of a page can be tested on its own data.

#include "certificate/ControlFile.h"
#include "certificate/KernelReads.h"
#include "certificate/Modernisierung.h"
#include "certificate/pages/SeitenKontext.h"
#include "model/PrjTypes.h"
#include "model/Rechenstand.h"
#include "model/VariantenDaten.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <vector>

class TProjektDokument;
class TMemTable;

// A usage category of a non-residential building (page 3 of its form).
struct TUsageCategory {
    bool Found = false;  // the identifier is in the building-type table
    QString Name;
    double Share = 0;  // %
};

// A zone of the non-residential demand page.
struct TCertificateZone {
    QString Name;
    bool Unconditioned = false;
    double Area = 0;  // Z_AN, m²
};

struct TCertificatePageData {
    // Options and calculation mode
    int LawVersion = 6;  // TOptions.GEGMode
    TBerechnungsModus Modus = modeGEG;
    bool EAWBedarf = false, EAWVerbrauch = false, Aenderung = false;
    double EVFaktor = 1;

    // Project rows
    QDate IssueDate;  // null: today
    QString RegNr;
    QString Gebaeudetyp, Strasse, Plz, Ort, Gebaeudeteil;
    QString BJGebaeude, BjWaermeerzeuger;
    int Baujahr = 0, BjAnlage = 0, AnzWE = 0;
    QString EAWFernwaerme = QStringLiteral("Fernwärme");
    bool VWWDezentral = false;
    int ETRWWDez = 10;
    int Lueftungskonzept = 0;
    int AnzKlima = 0;
    QDate KlimaInspectionDate;
    int Anlass = 0;
    int Erhebung = 2;
    bool CheckSoWS = false;
    QString DENAMode = QStringLiteral("1");
    QString EAWMemo, EAWMemo2, EAWEEText;
    bool AushangpflichtNWG = false;

    // The variant
    TPCommonDaten Results;
    std::array<bool, 23> HeatingCarrierUsed{}, HotWaterCarrierUsed{};  // by carrier number 1 to 22
    std::array<TConsumptionSlot, 7> Consumption{};  // the consumption periods; an empty Etr is a free slot
    QList<TModZeile> Empfehlungen;
    QImage Photo;  // picture slot 0; null without one

    // Non-residential
    QString LawVersionShort;  // strLawVersionShort
    bool NWGVereinfacht = false, VereinfachungNWG214 = false, PublicBuilding = false;
    bool VStromH = false, VStromWW = false, VStromL = false, VStromB = false, VStromK = false, VStromSonst = false;
    std::array<TUsageCategory, 3> UsageCategories;
    TEVerbrauch HeatConsumption;   // the evaluation's heat records 1 to 7
    TESVerbrauch PowerConsumption;  // and its electricity records
    double ElectricityFp = 0;       // primary-energy factor of carrier 10
    std::vector<TCertificateZone> Zones;
    // From the calculated kernel building: the carriers with their display names, the mean-U
    // verdict and the fifteen values of the demand split (useful, final, primary energy).
    QList<TKernelCarrier> KernelCarriers;
    QStringList KernelCarrierNames;
    bool MeanUMet = false;
    std::array<double, 15> Diagram{};

    // Program-wide
    std::array<QString, 23> CarrierNames;  // EtrNames by carrier number
    TCertificatePage::TIssuer Issuer;

    bool IsDemandCertificate() const { return Modus == modeGEG || (Modus == modeExistingBuilding && EAWBedarf); }
    bool IsConsumptionCertificate() const { return Modus == modeExistingBuilding && EAWVerbrauch; }
};

// The data of the variant from the project, the program's carrier table and the settings.
// The recommendations are passed in (they are built with their own calculations).
TCertificatePageData CertificatePageDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen);

// The non-residential part: the zones, the consumption records, the usage categories from the
// building-type table (a category not in it leaves its row empty and writes a warning once), and
// the kernel's carrier results, mean-U verdict and demand split of the calculated variant.
// Without a calculated kernel building the kernel values stay empty.
void FillNonResidentialPageData(const TProjektDokument& doc, int variant, const TMemTable* buildingTypes, TCertificatePageData& d);

// The carrier lists of page 1, comma separated.
QString HeatingCarrierList(const TCertificatePageData& d);
QString HotWaterCarrierList(const TCertificatePageData& d);
