#pragma once
// The component services the project window gives its table rules and its after-post
// processing: the element and window records go to the envelope's calculation; the services
// whose calculations are not part of the program yet answer with what the row already holds,
// so posting never overwrites what the user entered. The synchronisation question is shown over
// the window.

#include "model/AfterPost.h"
#include "model/TabellenRegeln.h"
#include "project/ui/FensterAdapter.h"

#include <functional>

class QWidget;
class TBauteilRechnung;
class TFensterRechnung;
class TData;
class TProjektDokument;
class TSheetFields;
class TZonenBaumAnzeige;
class TTechnikSeite;

class TKomponentenDienste : public ITabellenDienste, public IAfterPostDienste {
public:
    // doc gives the window's document once it has one; catalogue the catalogue module, which
    // may come later than the window.
    TKomponentenDienste(std::function<TProjektDokument*()> doc, std::function<TData*()> catalogue);
    // The window the synchronisation question is shown over.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    // The window's sheet-backed quantities, which answer the change of a sheet-backed field.
    void SetSheetFields(TSheetFields* sheets) { m_sheets = sheets; }
    // The window's zone and lighting trees.
    void SetZonenBaum(TZonenBaumAnzeige* trees) { m_zonenBaum = trees; }
    // The window's systems page.
    void SetTechnik(TTechnikSeite* page) { m_technik = page; }

    // --- The envelope's records ------------------------------------------------------------
    void AddBTRechnung(int variant, int id) override;
    void DeleteBTRechnung(int variant, int id) override;
    void CalcBauteile(int variant) override;
    void CalculateElementBuildUp(int variant, TMemTable& element) override;
    double ReadBTRechnungElement(int variant, TMemTable& element) override;
    void UChange(TField& field) override;
    void ReadBTRechnungFenster(int variant, TMemTable& fenster) override;
    void CalcBauteile2(int variant, int aufbauID) override;

    // --- Windows ------------------------------------------------------------------------------
    void UwChange(TField& field) override;
    void FAufbauChange(TField& field) override;
    void Uw2Change(TField& field) override;
    void GtotChange(TField& field) override;
    double CalcRA(int variant, TMemTable& fenster) override;
    double CalcPA(int variant, TMemTable& fenster) override;
    double CalcUW2(int variant, TMemTable& fenster) override;
    double Calcgtot(int variant, TMemTable& fAufbau) override;
    void CalcFenster(int variant, int aufbauID) override;

    // --- Thermal bridges ----------------------------------------------------------------------
    void PsiChange(TField& field) override;
    // A length change also updates the length's calculation sheet.
    void WbrueckenTabelleChange(TMemTable& table, TField* changed) override;

    // --- Still the row's own values ---------------------------------------------------------
    // The parts that fill these are named in Offen.
    static const TOffeneMethode Offen[3];
    void SpreadFlaecheChange(TField&) override;
    TSyncMode AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync) override;
    void DeleteRoomElements(int variant, int roomID) override;
    void BuildZonenTree() override;
    void BuildBeleuchtungTree() override;
    void BuildEnergieTrees() override;
    // The room simulation program on the room's input files.
    bool RunRoomSimulation(int variant, TMemTable& raum, double& exist, double& max) override;
    void RebuildRoomElements(int variant, int roomID) override;
    bool UsedIlluminance(int, int, int, double&) override;

private:
    TBauteilRechnung Rechnung() const;
    TFensterRechnung FensterRechnung() const;

    std::function<TProjektDokument*()> m_doc;
    std::function<TData*()> m_catalogue;
    QWidget* m_owner = nullptr;
    TSheetFields* m_sheets = nullptr;
    TZonenBaumAnzeige* m_zonenBaum = nullptr;
    TTechnikSeite* m_technik = nullptr;
};
