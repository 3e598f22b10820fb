#include "envelope/ui/LCAPanels.h"

#include "platform/os/Prompt.h"

namespace {

std::shared_ptr<ILCAPanels>& panels()
{
    static std::shared_ptr<ILCAPanels> p;
    return p;
}

}  // namespace

ILCAPanels* LCAPanels()
{
    if (!panels())
        ShowError(QStringLiteral("Interner Fehler! Die LCA-Daten sind nicht eingerichtet."));
    return panels().get();
}

void SetLCAPanels(std::shared_ptr<ILCAPanels> p) { panels() = std::move(p); }
