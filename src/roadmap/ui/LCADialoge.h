#pragma once
// The life-cycle dialogs as the construction editor and the window catalogue open them.

#include "envelope/ui/LCAPanels.h"

class TLCADialoge : public ILCAPanels {
public:
    bool SchichtLCA(QWidget* owner, const ILayerCatalogue& catalogue, const TMemTable* processes,
                    const QString& materialGUID, int lcaVersion, const TSchichtTexte& texte, TBSTData& data) override;
    void FensterLCA(QWidget* owner, TMemTable& positions, TMemTable* materials, const QString& aufbauGUID) override;
};

// Installs these dialogs as the panels the envelope's windows open.
void InstallLCADialoge();
