#pragma once
// The life-cycle panels the construction editor and the window catalogue open. They belong to the
// life-cycle assessment, which builds on the envelope; the program installs them at start-up.

#include <QString>

#include <memory>

class ILayerCatalogue;
class QWidget;
class TMemTable;
struct TBSTData;

class ILCAPanels {
public:
    virtual ~ILCAPanels() = default;
    // The captions of a layer's dialog: the layer and its material, the version of the process
    // catalogue and its hint.
    struct TSchichtTexte {
        QString Schicht, Version, VersionHint;
    };
    // "Zugewiesene Daten QNG-Prozesse" of one material of a layer (data); processes is the
    // process catalogue the dialog offers. True when the user took the entries over into data.
    virtual bool SchichtLCA(QWidget* owner, const ILayerCatalogue& catalogue, const TMemTable* processes,
                            const QString& materialGUID, int lcaVersion, const TSchichtTexte& texte, TBSTData& data) = 0;
    // The life-cycle positions of the catalogue's window build-up aufbauGUID; materials is the
    // process catalogue.
    virtual void FensterLCA(QWidget* owner, TMemTable& positions, TMemTable* materials, const QString& aufbauGUID) = 0;
};

// The installed panels; null, after an error message, while none are installed.
ILCAPanels* LCAPanels();
void SetLCAPanels(std::shared_ptr<ILCAPanels> panels);
