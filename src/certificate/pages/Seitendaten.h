#pragma once
// What the residential certificate forms draw, gathered before the first page: the project
// rows, the options, the variant's results and economics, the recommendations, the issuer of
// the settings. The forms read only this, so each rule of a page can be tested on its own data.

#include "certificate/ControlFile.h"
#include "certificate/Modernisierung.h"
#include "certificate/pages/SeitenKontext.h"
#include "model/PrjTypes.h"
#include "model/VariantenDaten.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

class TProjektDokument;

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

    // Program-wide
    std::array<QString, 23> CarrierNames;  // EtrNames by carrier number
    TCertificatePage::TIssuer Issuer;

    bool IsDemandCertificate() const { return Modus == modeGEG || (Modus == modeExistingBuilding && EAWBedarf); }
    bool IsConsumptionCertificate() const { return Modus == modeExistingBuilding && EAWVerbrauch; }
};

// The data of the variant from the project, the program's carrier table and the settings.
// The recommendations are passed in (they are built with their own calculations).
TCertificatePageData CertificatePageDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen);

// The carrier lists of page 1, comma separated.
QString HeatingCarrierList(const TCertificatePageData& d);
QString HotWaterCarrierList(const TCertificatePageData& d);
