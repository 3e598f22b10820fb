#pragma once
// The project's copy of the catalogue materials its constructions use (ProjektBST): rebuilt
// before the project is written, compared with the local catalogue after a file is read, and
// the replacement of one material by another in the constructions of a variant or of the whole
// project. Questions and choices go through IProjektBSTDialoge; the forms implement it.

#include "model/ProjektDateiDienste.h"
#include "platform/os/Prompt.h"

#include <QString>
#include <functional>
#include <vector>

class TMemTable;
class TProjektDokument;

// The catalogue tables the material services work on: the material table (edited when the user
// takes project data over) and the life-cycle data sets of the recalculation.
struct TBSTKatalog {
    TMemTable* Materials = nullptr;
    const TMemTable* LifeCycle = nullptr;
};

// One compared row of a material: caption, the two shown values and whether they differ.
struct TBSTVergleichZeile {
    QString Caption;
    QString Projekt;
    QString Datenbank;
    bool Abweichend = false;
};

struct TBSTVergleich {
    QString ProjektName;
    QString DatenbankName;
    std::vector<TBSTVergleichZeile> Zeilen;
    bool Abweichend() const;
};

// Compares the current row of ProjektBST with the current catalogue row by field name, over
// ProjektBST's fields with Tag 0 except the name (which captions both), each row captioned as
// the material form captions the field. Numbers differ beyond 0,0001 (or the last digits of
// single precision), texts when they differ without surrounding blanks; Booleans read "Ja" or
// "Nein".
TBSTVergleich CompareBSTRows(const TMemTable& projekt, const TMemTable& katalog);

// What the material services ask of the user.
class IProjektBSTDialoge {
public:
    virtual ~IProjektBSTDialoge() = default;
    // "Baustoffe vergleichen" for all materials that differ at once: mrYes takes the project's
    // data, mrNo keeps the catalogue's.
    virtual TModalResult CompareMaterials(const std::vector<TBSTVergleich>& vergleiche) = 0;
    // "Baustoff übernehmen oder ersetzen" for a material the catalogue lacks: mrOk takes it into
    // the catalogue, mrYes replaces it by the chosen catalogue material (chosenGUID), anything
    // else leaves it.
    virtual TModalResult ReplaceMissing(const QString& name, TMemTable& katalog, QString& chosenGUID) = 0;
    // "Baustoff ersetzen": false when cancelled; otherwise the two chosen GUIDs (either may be
    // empty) and their names.
    struct TWahl {
        QString AltGUID, AltName, NeuGUID, NeuName;
    };
    virtual bool ChooseReplacement(bool ganzesProjekt, TMemTable& projektBST, TMemTable& katalog, TWahl& wahl) = 0;
    virtual void SetWaitCursor(bool wait) { (void)wait; }
};

// Rebuilds ProjektBST: every material 1 and 2 of every layer of the constructions of all
// variants that the catalogue holds, each once.
void UpdateProjektBST(TProjektDokument& doc, TMemTable& katalog);

// Compares every project material with the catalogue and acts on the user's choices.
void SyncProjektBSTToDB(TProjektDokument& doc, const TBSTKatalog& katalog, IProjektBSTDialoge& dialoge);

// Replaces material GPrj by GBst in the layered constructions of variant aVar and calculates
// them again; the number of constructions changed.
int VarChangeBST(TProjektDokument& doc, int aVar, const QString& GPrj, const QString& GBst, const TBSTKatalog& katalog);

// The ribbon's "Baustoff ersetzen..." for the whole project or the active variant; the number of
// constructions changed, -1 when nothing was replaced.
int ChangeBST(TProjektDokument& doc, bool ganzesProjekt, const TBSTKatalog& katalog, IProjektBSTDialoge& dialoge);

// The project file's material service over the catalogue module the window has.
class TProjektBaustoffe : public IProjektBaustoffe {
public:
    TProjektBaustoffe(std::function<TBSTKatalog()> katalog, IProjektBSTDialoge& dialoge)
        : m_katalog(std::move(katalog)), m_dialoge(dialoge)
    {
    }
    void RebuildProjektBST(TProjektDokument& doc) override;
    void CompareWithCatalogue(TProjektDokument& doc) override;

private:
    std::function<TBSTKatalog()> m_katalog;
    IProjektBSTDialoge& m_dialoge;
};
