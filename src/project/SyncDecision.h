#pragma once
// The answer of the synchronisation question, shown when a master-data row was posted or
// deleted and the project asks each time: how the change reaches the variants (TSyncMode), which
// list positions receive it in the list modes, and whether the answer becomes the project's
// default ("Als Vorgabe übernehmen und nicht mehr nachfragen...").

#include "model/PrjTypes.h"
#include "model/TabellenRegeln.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>

class TProjektDokument;

// The state of the question's controls when the user pressed OK.
struct TSyncAnswer {
    int radio = 2;                        // 1 never, 2 all variants, 3 the ticked ones
    bool unchangedFields = true;          // "Nur Datenfelder übertragen, die ..."
    bool unchangedFieldsShown = true;     // hidden for deletions: then no unchanged-fields form
    bool asDefault = false;               // "Als Vorgabe übernehmen ..."; not offered with radio 3
    QList<bool> ticks;                    // list entry i is list position i + 1
};

struct TSyncDecision {
    TSyncMode mode = symNone;
    std::array<bool, VariantCount> varSync{};
    std::optional<int> syncOption;  // the new project option (1 or 3)
    std::optional<bool> noChange;   // the new ProjektTabelle.NoChange
};

// varSync is the selection before the question: positions the answer does not name keep theirs.
TSyncDecision SyncDecision(const TSyncAnswer& answer, const std::array<bool, VariantCount>& varSync);
// Writes the option change of the decision into the project (options and project row) and marks
// the project modified; nothing without one.
void ApplySyncDefault(TProjektDokument& doc, const TSyncDecision& decision);

// Shows the question: the names are the variants after the master data in registry order; false
// only when no answer could be had (the dialog has just the one OK button).
class ISyncFrage {
public:
    virtual ~ISyncFrage() = default;
    virtual bool AskSync(const QStringList& variants, bool hideNoChange, TSyncAnswer& answer) = 0;
};

// The question, its decision and the default it may set: what the after-post processing and the
// deletion rule call through their services. Without an answer no variant is reached.
TSyncMode AskSyncMode(TProjektDokument& doc, ISyncFrage& frage, bool hideNoChange,
                      std::array<bool, VariantCount>& varSync);
