#pragma once
// The road from one posted row of the active variant to fresh results: the change list, the
// same change on the other selected rows, the dependent rows, the master data carried into the
// variants, the scoped calculation and the undo snapshot. Also the after-scroll handler, which
// adapts the entry page to the current row.

#include "model/TabellenRegeln.h"

#include <QString>


// The page controls the after-post and after-scroll handlers set; the project window implements
// them. Controls a test does not care about keep the empty defaults.
class IAfterPostFenster {
public:
    virtual ~IAfterPostFenster() = default;
    // Post.
    virtual void ShowEnergieFirstTab() {}
    virtual void ResetEnergieTypeFilter() {}
    virtual void ResetBeleuchtungZoneFilter() {}
    virtual void UpdateEnergieNodeCaption(int /*id*/, const QString& /*caption*/) {}
    virtual void RefreshZonenLookups() {}
    virtual void KomponentenChange() {}
    // Scroll: elements.
    virtual void SetElementEditorsEnabled(bool) {}
    virtual void SetElementZoneSelectorEnabled(bool) {}
    virtual void ShowPerimeterFields(bool) {}
    virtual void ShowDoorAsRooflight(bool) {}
    // Scroll: windows.
    virtual bool WindowElementSelected() { return true; }
    virtual void SetHostOrientationText(const QString&) {}
    virtual void SetWindowEditorsEnabled(bool) {}
    virtual void SetWindowAreaEditorEnabled(bool) {}
    // Scroll: window build-ups, zones, rooms, lighting.
    virtual void SetLCAFensterButtonHasPositions(bool) {}
    virtual void VerglasungChange() {}
    virtual void RaumDataSourceDataChange() {}
    virtual void ZoneConditionChange() {}
    virtual void SetZoneUsageEnabled(bool) {}
    virtual void SetZoneDHWUsageEnabled(bool) {}
    virtual void ArtificialLightingModeChange() {}
    virtual void SetIlluminanceText(const QString&) {}
    // Scroll: variant differences.
    virtual void SetEnergieSyncEnabled(bool) {}
    virtual void ShowVariantDifference(int /*tag*/, const QString& /*thisText*/) {}
    virtual void HideMasterDifferenceLabels() {}
    virtual void SetEnergieVariantLabels(bool /*visible*/, const QString& /*text*/) {}
    virtual void ShowMasterDifference(int /*tag*/) {}
};

// Component calculations the after-post processing needs beyond those of the table rules.
class IAfterPostDienste {
public:
    virtual ~IAfterPostDienste() = default;
    // Re-reads the calculation record of the window at the table's cursor.
    virtual void ReadBTRechnungFenster(int variant, TMemTable& fenster) = 0;
    // Copies the construction's U-value to its elements.
    virtual void CalcBauteile2(int variant, int aufbauID) = 0;
    // Recalculates the windows of a window build-up.
    virtual void CalcFenster(int variant, int fAufbauID) = 0;
    // Rebuilds the elements and windows of a room from its sketch.
    virtual void RebuildRoomElements(int variant, int roomID) = 0;
    // The illuminance the calculation used for a lighting area of a zone of the variant's kernel
    // building; false when the kernel has not calculated the variant.
    virtual bool UsedIlluminance(int variant, int zone, int lightingAreaID, double& value) = 0;
};

class TAfterPost {
public:
    // Attaches itself as the after-post and after-scroll handler of the rules and hooks the
    // active variant again; it goes before its rules.
    TAfterPost(TProjektDokument& doc, TTabellenRegeln& regeln, ITabellenFenster& fenster, ITabellenDienste& dienste,
               IAfterPostFenster& seite, IAfterPostDienste& komponenten);
    ~TAfterPost();
    TAfterPost(const TAfterPost&) = delete;
    TAfterPost& operator=(const TAfterPost&) = delete;

    void TabelleAfterPost(TMemTable& table);
    void TabelleAfterScroll(TMemTable& table);

    // The orientation name of an Ausrichtung value; empty outside 0..9.
    static QString AusrichtungName(int value);

private:
    int V() const;
    TMemTable* Twin(int tag) const;
    bool HasVariants() const;
    void RecalcElement(int id);
    void KeepCompanionGenerators(TMemTable& table);
    void MultipleApplication(TMemTable& table);
    QString FollowUp(TMemTable& table);
    TSyncMode ChooseSyncMode(TMemTable& table);
    void TransferToVariants(TMemTable& table, TSyncMode mode);
    void TransferEnergie(TMemTable& table, int variant, const QString& variantName);
    void TransferRow(TMemTable& table, int variant, TSyncMode mode);

    TProjektDokument& m_doc;
    TTabellenRegeln& m_regeln;
    ITabellenFenster& m_fenster;
    ITabellenDienste& m_dienste;
    IAfterPostFenster& m_seite;
    IAfterPostDienste& m_komponenten;
};
