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
class P0Zone;
class P4LightingArea;
}  // namespace k18599

class TBeleuchtungSchritt {
public:
    // modus is the project's calculation mode as the preparation read it.
    TBeleuchtungSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, TBerechnungsModus modus);

    void CalcProjekt_Beleuchtung(int aVar);

private:
    struct TBereich;
    void Fensterband(const TBereich& b);
    void Nebeneinander(const TBereich& b);
    void Typraum(const TBereich& b);
    void Raumweise(const TBereich& b);

    TProjektDokument& m_doc;
    TKernelGebaeude& m_gebaeude;
    TBerechnungsModus m_modus;
};
