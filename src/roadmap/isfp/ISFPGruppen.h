#pragma once
// The groups of the roadmap file that report results: the systems and the balance of a variant,
// the key values, energy carriers and economics of the present state, and the measure packages
// with their step data and renovation components. They share one context for the run.

#include "platform/xml/XmlWriter.h"

#include <QSet>
#include <QString>
#include <functional>

class TMemTable;
class TProjektDokument;
struct TPCommonDaten;

struct TISFPKontext {
    TProjektDokument& Doc;
    int Ziel = 0;          // the target variant's number
    double Sowieso = 0;    // investment less the energy-related extra costs of the complete renovation
    bool LineBreaks = true;  // line breaks of the component texts as "<br>"
    const TMemTable* Prinzipskizzen = nullptr;  // the sketch catalogue; nullptr: none
    // A line for the message pane; default: MOut.
    std::function<void(int level, const QString& text)> Meldung;
    // Called before the first efficiency-level correction of the run is posted.
    std::function<void()> VorKorrektur;
    int Korrekturen = 0;

    explicit TISFPKontext(TProjektDokument& doc) : Doc(doc) {}
    void Melde(int level, const QString& text) const;
    // a / b; a zero b gives 0 and, once per run and value, a warning naming the value.
    double Quotient(double a, double b, const QString& value);

private:
    QSet<QString> m_nullGemeldet;
};

void WriteISFPSystems(TISFPKontext& k, TXmlElement parent, int aVar, bool presentState);
void WriteISFPBalance(TISFPKontext& k, TXmlElement parent, int aVar, bool presentState);
// "kennwerte_sfp", "energietraeger", "mitWirtschaftlichkeitAuswahl" and "wirtschaftlichkeit".
void WriteISFPKeyValuesAndEconomics(TISFPKontext& k, TXmlElement root);
// The packages under "massnahmenpakete".
void WriteISFPPackages(TISFPKontext& k, TXmlElement packages);
void WriteISFPPackageValues(TISFPKontext& k, TXmlElement item, int aVar);
void WriteISFPComponent(TISFPKontext& k, TXmlElement parent, int aVar, int kind);

// The efficiency-house level 0 to 7 the results reach (1: listed building).
int ISFPReachedLevel(const TPCommonDaten& r, bool listed);
// The level texts of the correction hints, 0 to 8.
QString ISFPLevelText(int level);
