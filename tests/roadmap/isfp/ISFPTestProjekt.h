/*
 * Fills a TProjektDokument in memory through small helpers that build on each other. Set writes
 * one field of whatever row its table stands on, VarRow moves the variant table to the row of a
 * number, and SetVar joins the two. FillProject runs the whole sequence: project fields, variants,
 * carriers, then the result, economy and system records, which are indexed by variant number, with
 * record 0 beside the three registered variants. SetResults rewrites its whole set of figures, so
 * a figure of that set that should differ must be assigned after it.
 */
#pragma once
// A roadmap test project: variants, results, economy records, systems and the fields the roadmap
// file reads. Every number and text here is invented test data.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"

#include <QString>
#include <QVariant>

namespace isfptest {

inline QString S(const char* text) { return QString::fromUtf8(text); }

// Works on the current row, so the table must already stand on the right one. Edit and Post
// enclose the single field, which leaves no edit open between two calls.
inline void Set(TMemTable& t, const char* field, const QVariant& value)
{
    t.Edit();
    t.FieldByName(S(field)).SetValue(value);
    t.Post();
}

// The variant row of the number, appended when missing; the variant table stands on it.
inline TMemTable& VarRow(TProjektDokument& doc, int nr)
{
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    if (!v.Locate(S("Nr"), nr)) {
        v.Append();
        v.FieldByName(S("Nr")).SetAsInteger(nr);
        v.Post();
        // Locating again puts the cursor on the new row whatever Post did with the position;
        // SetVar writes to the current row and relies on it.
        v.Locate(S("Nr"), nr);
    }
    return v;
}

inline void SetVar(TProjektDokument& doc, int nr, const char* field, const QVariant& value)
{
    Set(VarRow(doc, nr), field, value);
}

// Registers a variant with its row (active unless told).
inline void AddVariant(TProjektDokument& doc, int nr, const QString& name, bool active = true)
{
    // Number 1 named Dach gives "Dach=1/Dach". The arg call applies to the literal alone, so a
    // percent placeholder inside a name stays untouched.
    doc.VarIndexListe << name + S("=%1/").arg(nr) + name;
    doc.VariantenListe << name;
    SetVar(doc, nr, "Active", active);
}

// Carriers 2 (gas) and 10 (electricity) with test names and CO2 factors.
inline void SetCarriers()
{
    Energietraeger()[2].Bezeichung_iSFP = S("Erdgas");
    Energietraeger()[2].Emis_CO2_Netz = 240;
    Energietraeger()[10].Bezeichung_iSFP = S("Strom");
    Energietraeger()[10].Emis_CO2_Netz = 560;
    // Carriers 11, 12 and 21 get a name but no CO2 factor here; theirs stays what the table
    // already held.
    Energietraeger()[11].Bezeichung_iSFP = S("Holz");
    Energietraeger()[12].Bezeichung_iSFP = S("Holzpellets");
    Energietraeger()[21].Bezeichung_iSFP = S("Nahwärme KWK");
}

// Results of a variant: a house of 150 m² with the primary energy and transmission figures
// given as fractions of the reference.
inline void SetResults(TProjektDokument& doc, int nr, float qe, float qpAnteil, float htAnteil)
{
    TPCommonDaten& r = doc.PResultsData[std::size_t(nr)];
    r.An = 150.f;
    r.Awohn = 140.f;
    r.AHuelle = 400.f;
    r.A_NGF = 120.f;
    r.VolNet = 380.f;
    r.VolBrut = 500.f;
    r.Af = 30.f;
    r.Aw = 200.f;
    r.ADoor = 4.f;
    r.UDoor = 2.f;
    r.UFenster = 1.1f;
    r.ADach = 100.f;
    r.UDach = 0.3f;
    r.AWand = 200.f;
    r.UWand = 0.5f;
    r.ABoden = 80.f;
    r.UBoden = 0.6f;
    r.HTWaermebruecken = 20.f;
    r.Qe = qe;
    r.Qges = 20000.f;
    r.Qh = 18000.f;
    // Both follow from qe: 60 gives 7200 and 1200, while Qges and Qh are the same for each
    // variant.
    r.Qhe = qe * 120.f;
    r.Qtwe = qe * 20.f;
    r.Ref_Qp = 150.f * 100.f;
    // The reference is 150 × 100 = 15000, so a share of 0.5 gives 7500; Ht works the same way, 200
    // × 0.6 = 120.
    r.Qp = r.Ref_Qp * qpAnteil;
    r.RefHt = 200.f;
    r.Ht = r.RefHt * htAnteil;
    r.iSFP_n = 0.6f;
    r.iSFP_fv = 1.f;
    r.EmCO = 12345.f;
    r.Qn = 12.f;
    r.U_wand_m = 0.5f;
    r.strEnergieeffizienzklasse = S("E");
    r.H_Procs.outg = 15000.f;
    r.Qh_p_g = 18000.f;
    r.DHW_Procs.outg = 3000.f;
    r.Qtw_p_g = 3300.f;
    r.EEDaten[0].DeckungAnteil_EE = 0.7f;
    r.EEDaten[1].DeckungAnteil_EE = 0.6f;
}

// Master data and three variants ("Dach", "Heizung", "Gesamt", the last the target) in the
// funding mode with every check passed; economics, carriers and systems filled.
inline void FillProject(TProjektDokument& doc)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    Set(p, "Modus", 6);
    Set(p, "AnzVG", 2);
    Set(p, "UseISFP", true);
    Set(p, "SanBWZielV", S("Gesamt"));
    Set(p, "iSFPInstandIst", 40000);
    Set(p, "iSFPBauGesamt", 12000);
    Set(p, "iSFPTechnikGesamt", 4000);
    Set(p, "SanBWFoerderung", 8000);
    Set(p, "ArbeitspreisErmittlung", 1);
    Set(p, "SonderStrom", 0.25);
    AddVariant(doc, 1, S("Dach"));
    AddVariant(doc, 2, S("Heizung"));
    AddVariant(doc, 3, S("Gesamt"));
    SetCarriers();
    // Record 0 lies at twice the reference in both figures: Qp 30000 against 15000, Ht 400 against
    // 200.
    SetResults(doc, 0, 310.f * 150.f / 150.f, 2.0f, 2.0f);
    doc.PResultsData[0].Qe = 310.f;
    SetResults(doc, 1, 220.f, 1.2f, 1.0f);
    SetResults(doc, 2, 120.f, 0.8f, 0.95f);
    SetResults(doc, 3, 60.f, 0.5f, 0.6f);  // reaches level 6
    doc.PResultsData[0].iSFP_ETR = 2;
    doc.PResultsData[3].iSFP_ETR = 10;
    SetVar(doc, 3, "UseStromSondertarif", true);
    SetVar(doc, 3, "iSFPKfWEffHaus", 6);
    SetVar(doc, 3, "iSFPEEKLasse", true);
    SetVar(doc, 1, "DENADach", true);
    SetVar(doc, 1, "Name_2", S("Dach dämmen"));
    SetVar(doc, 1, "SoGehtEs_2", S("Zwischensparren\nund Aufsparren"));
    SetVar(doc, 2, "DENAHeizung", true);
    SetVar(doc, 2, "DENAWLA", true);
    SetVar(doc, 2, "iSFPBaujahr", 2030);
    SetVar(doc, 2, "iSFPVort1", S("weniger Kosten"));
    SetVar(doc, 2, "iSFPVort3", S("mehr Komfort"));
    SetVar(doc, 2, "iSFPHOpti2", S(" hydraulischer Abgleich "));
    // Costs fall and investment rises in even steps, so each record is distinguishable:
    // Energiekosten run 3000, 2500, 2000, 1500 and InvestGesamt 0, 10000, 20000, 30000. Record 0
    // has neither investment nor grant.
    for (int v = 0; v <= 3; ++v) {
        TOekoDaten& e = doc.OekoDaten[std::size_t(v)];
        e.Energiekosten = 3000.f - 500.f * v;
        e.EnergiekostenHeute = 2500.f - 400.f * v;
        e.Grundkosten = 300.f;
        e.Wartung = 100.f + 10.f * v;
        e.InvestGesamt = v == 0 ? 0.f : 10000.f * v;
        e.InvestNetto = v == 0 ? 0.f : 4000.f * v;
        e.Zuschuss = v == 0 ? 0.f : 1000.f;
        e.bETR[2] = 1.25f;
        e.PreisETR[2] = 0.1f;
        e.GrundpreisETR[2] = 150.f;
        e.bETR[10] = 1.5f;
        e.PreisETR[10] = 0.45f;
        e.GrundpreisETR[10] = 180.f;
        e.ETRHilfsenergie[10] = 400.f;
    }
    doc.OekoDaten[0].ETREndenergie[2] = 20000.f;
    THeizanlageDaten kessel;
    kessel.Bauweise = 14;
    kessel.Baujahr = 1995;
    kessel.Energietraeger = 2;
    kessel.fp = 1.1;
    kessel.ag = 1.25;
    kessel.Nennleistung = 18;
    doc.PPersistentData[0].XMLHeizanlagenDaten = {kessel};
    TWarmwasseranlageDaten ww;
    ww.Bauweise = 14;
    ww.Baujahr = 1995;
    ww.Energietraeger = 2;
    ww.fp = 1.1;
    ww.ag = 1;
    doc.PPersistentData[0].XMLWarmwasseranlagenDaten = {ww};
    THeizanlageDaten wp;
    wp.Bauweise = 18;
    wp.Baujahr = 2024;
    wp.Energietraeger = 10;
    wp.fp = 1.8;
    wp.ag = 1;
    for (int v = 1; v <= 3; ++v) {
        // Variant 1 keeps the gas boiler of record 0, variants 2 and 3 get the system on carrier
        // 10; hot water stays on gas throughout.
        doc.PPersistentData[std::size_t(v)].XMLHeizanlagenDaten = {v == 1 ? kessel : wp};
        doc.PPersistentData[std::size_t(v)].XMLWarmwasseranlagenDaten = {ww};
    }
}

}  // namespace isfptest
