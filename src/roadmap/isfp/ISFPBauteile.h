#pragma once
// The "bauteile" group of the roadmap file's building: one item per envelope component of the
// present state with its kind code, area, present U-value, the limits of the building
// regulations and of the funding, its U-value in the target variant and, where that misses the
// funding limit, the consultant's explanation.

#include "platform/xml/XmlWriter.h"

#include <vector>

struct TBTDaten;
class TMemTable;
class TPrjTables2;

struct TISFPBauteileEingabe {
    const std::vector<TBTDaten>* Bauteile = nullptr;  // calculated components of the master data
    const TMemTable* BauteilTypen = nullptr;          // the component-type catalogue; nullptr: none
    TPrjTables2* Ziel = nullptr;                      // the target variant's tables; nullptr: none
    bool Denkmal = false;                             // listed or protected building
};

// The kind code of an opaque component type and of a window type; "BA_SONSTIGE" for a type
// without one.
const char* ISFPOpakCode(int type);
const char* ISFPFensterCode(int type);

void WriteISFPEnvelopeComponents(TXmlElement parent, const TISFPBauteileEingabe& in);
