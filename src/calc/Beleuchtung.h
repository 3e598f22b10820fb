#pragma once
// The lighting areas of a non-residential variant into its kernel building: each row of the
// lighting table becomes a lighting area of its zone with its daylighting, artificial lighting
// and lighting control and the elements and windows that give it daylight. Input mistakes stop
// with an ECalcException naming the area; hints and warnings go to MOut.

#include "model/PrjTypes.h"

#include <QString>

class TProjektDokument;
class TMemTable;
struct TKernelGebaeude;
namespace k18599 {
class DIN18599Building;
class MethodParameters;
class P0Zone;
class P4LightingArea;
struct LightingAreaDefaults;
}  // namespace k18599

class TBeleuchtungSchritt {
public:
    // modus is the project's calculation mode as the preparation read it; tabellen are the
    // kernel's tables, whose usage profiles give the usage-plane height of a zone with a
    // catalogue profile (nullptr: such a zone's areas keep the height 0).
    TBeleuchtungSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, TBerechnungsModus modus,
                        const k18599::MethodParameters* tabellen = nullptr);

    void CalcProjekt_Beleuchtung(int aVar);

private:
    struct TBereich;
    void Fensterband(const TBereich& b);
    void Nebeneinander(const TBereich& b);
    void Typraum(const TBereich& b);
    void Raumweise(const TBereich& b);
    k18599::LightingAreaDefaults AreaDefaults(const k18599::DIN18599Building& building, k18599::P0Zone& zone) const;

    TProjektDokument& m_doc;
    TKernelGebaeude& m_gebaeude;
    TBerechnungsModus m_modus;
    const k18599::MethodParameters* m_tabellen;
};
