#pragma once
// What the project kind and the calculation mode change in the project window, as data: the help
// contexts of the pages by kind and the controls the mode enables or shows.

#include "model/PrjTypes.h"

#include <QString>
#include <QStringList>
#include <optional>

// The help context of a page (and of its help buttons) for the building kind.
int HelpContextOf(int page, TPrjMode kind);
// The help key of a help context: its number; the special-proofs page, which has no number of
// its own, by its name.
QString HelpKeyOfContext(int context);
// The filter of the kernel's usage-profile catalogue: only the profiles of the building kind.
QString UsageProfileFilter(TPrjMode kind);

// The controls the calculation mode sets; an empty optional leaves the control as it is.
struct TModeControlStates {
    std::optional<bool> certificateEvaluation;  // the main window's certificate evaluation
    std::optional<bool> certificateSheet;       // cxTabSheetEAW and "Energieausweis ausstellen"
    std::optional<bool> dataCollection;         // dbrgDENAMode
    std::optional<bool> dataCollectionButton;   // btnDENAKurz
    std::optional<bool> componentProof;         // the component-proof selectors shown
    std::optional<bool> lampMaintenance;        // dbcbWF enabled
    std::optional<bool> lcaPage;                // TPLCA enabled
    std::optional<bool> hotWaterSheet;          // the zones' hot-water sheet shown
    QString componentProofLabel;
    QString componentProofHint;
    QString componentProofFilter;       // the component-proof cases
    QString componentProofFilterTyp7;   // the same for windows

    bool operator==(const TModeControlStates&) const = default;
};

struct TModeInput {
    int modus = 1;
    TPrjMode kind = prjWG;
    bool aenderung = false;       // TOptions.Aenderung
    QString denaMode;             // ProjektTabelle.DENAMode
    bool qngLCA = false;          // TOptions.QNG_LCA
    bool nwgVereinfacht = false;  // cbNWGVereinfacht ticked
};

TModeControlStates ModeControlStates(const TModeInput& in);

class TMemTable;
// The place names of the postcode table for a postcode typed or stored in the project. The
// postcode is compared as a number, so no character of it reaches a filter expression; a text
// that is not a number has no places.
QStringList PlacesOfPostcode(const TMemTable& plzTabelle, const QString& postcode);
