#pragma once
// The component services the table rules call, until the envelope, room and systems
// calculations they stand for are part of the program: every value they would compute is the
// one the row already holds, so posting never overwrites what the user entered, and master-data
// changes reach no variant unasked.

#include "model/AfterPost.h"
#include "model/TabellenRegeln.h"

class TKomponentenStandIn : public ITabellenDienste, public IAfterPostDienste {
public:
    void SpreadFlaecheChange(TField&) override {}
    void UwChange(TField&) override {}
    void FAufbauChange(TField&) override {}
    void Uw2Change(TField&) override {}
    void GtotChange(TField&) override {}
    void PsiChange(TField&) override {}
    void UChange(TField&) override {}
    void WbrueckenTabelleChange(TMemTable&) override {}
    double CalcRA(int variant, TMemTable& fenster) override;
    double CalcPA(int variant, TMemTable& fenster) override;
    double CalcUW2(int variant, TMemTable& fenster) override;
    double Calcgtot(int variant, TMemTable& fAufbau) override;
    void ResizeBTRechnung(int, int, int) override {}
    void DeleteBTRechnung(int, int) override {}
    void CalcBauteile(int) override {}
    void CalculateElementBuildUp(int, TMemTable&) override {}
    double ReadBTRechnungElement(int variant, TMemTable& element) override;
    TSyncMode AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync) override;
    void DeleteRoomElements(int, int) override {}
    void BuildZonenTree() override {}
    void BuildBeleuchtungTree() override {}
    void BuildEnergieTrees() override {}
    bool RunRoomSimulation(int, TMemTable&, double&, double&) override { return false; }

    void ReadBTRechnungFenster(int, TMemTable&) override {}
    void CalcBauteile2(int, int) override {}
    void CalcFenster(int, int) override {}
    void RebuildRoomElements(int, int) override {}
    bool UsedIlluminance(int, int, int, double&) override { return false; }
};
