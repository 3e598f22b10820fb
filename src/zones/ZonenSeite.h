#pragma once
// Which conditioning inputs of the zone page apply: a function of what the page shows, applied
// by the window to its controls by object name.

#include "model/PrjTypes.h"

#include <QString>
#include <optional>
#include <vector>

struct TZonenSeitenZustand {
    bool wohngebaeude = false;
    TBerechnungsModus modus = modeGEG;
    // Item positions (-1: nothing chosen) and texts of the selectors.
    int staticSystem = -1;      // dbcbStaticSystem
    int airConditioning = -1;   // dbcbAirConditioning
    QString airConditioningText;
    QString ventilationText;    // dbcbVentilationType
    int staticSystemWG = -1;    // dbcbStaticSystemWG
    QString staticSystemWGText;
    int ventilationWG = -1;     // dbcbVentilationTypeWG
    QString ventilationWGText;
    bool atbHatWert = false;      // the zone's atb
    bool teilbeheizung = false;   // dbcbTeilbeheizung ticked
    bool calcWLAHeating = false;  // dbcbCalcWLAHeating ticked
};

struct TSteuerZustand {
    QString name;
    std::optional<bool> enabled;  // none: left as it is
    std::optional<bool> visible;
    std::optional<QString> caption;  // of the control's label
    bool mitLabel = false;           // the enabled state holds for its label too
};

struct TZonenSeitenAnsicht {
    std::vector<TSteuerZustand> steuer;
    bool rltSichtbar = false;     // TabSheetRLT
    bool zurKonditionierung = false;  // pcZonen moves to TabSheetCondition
    const TSteuerZustand* Find(const QString& name) const;
};

TZonenSeitenAnsicht ZoneConditionChange(const TZonenSeitenZustand& z);
