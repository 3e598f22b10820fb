/*
 * Copies the consumption data scattered over the project document into one
 * TControlFileConsumption. The entered consumption and the project row are the same whichever
 * variant is asked for; the variant number selects only the evaluated results. Carrier factors are
 * added from the program's carrier table, so the consumer needs neither the document nor that
 * table for them.
 */
#include "certificate/ControlFileVerbrauch.h"

#include "model/ProjektDokument.h"
#include "model/Rechenstand.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"

#include <algorithm>

std::array<TConsumptionSlot, 7> ConsumptionSlotsOf(const TEVerbrauch& v)
{
    std::array<TConsumptionSlot, 7> slots{};
    // The evaluation counts its entries from 1, the slots from 0: slot 0 takes entry 1 and slot 6
    // takes entry 7. Entry 0 is never read, and all fields of a slot must use the same shifted
    // index to stay together.
    for (int j = 0; j < 7; ++j) {
        const std::size_t i = std::size_t(j + 1);
        TConsumptionSlot& s = slots[std::size_t(j)];
        s.Etr = v.Etr[i];
        s.EtrNr = v.EtrNr[i];
        s.VonDate = v.VonDate[i];
        s.BisDate = v.BisDate[i];
        s.NoKEVerbrauchG = v.NoKEVerbrauchG[i];
        s.EVerbrauchH = v.EVerbrauchH[i];
        s.EVerbrauchWW = v.EVerbrauchWW[i];
        s.EVerbrauchK = v.EVerbrauchK[i];
        s.KlimaF = v.KlimaF[i];
        s.EVfp = v.EVfp[i];
        s.NoKEVerbrauchH = v.NoKEVerbrauchH[i];
        s.fleer = v.fleer[i];
        s.fleerTW = v.fleerTW[i];
    }
    return slots;
}

std::array<TElectricitySlot, 7> ElectricitySlotsOf(const TESVerbrauch& v)
{
    std::array<TElectricitySlot, 7> slots{};
    // Same shift by one as in ConsumptionSlotsOf, so equal slot numbers stand for equal entry
    // numbers in both arrays.
    for (int j = 0; j < 7; ++j) {
        const std::size_t i = std::size_t(j + 1);
        TElectricitySlot& s = slots[std::size_t(j)];
        s.VonDate = v.VonDate[i];
        s.BisDate = v.BisDate[i];
        s.ESVerbrauch = v.ESVerbrauch[i];
        s.fleers = v.fleers[i];
    }
    return slots;
}

TControlFileConsumption ControlFileConsumptionOf(const TProjektDokument& doc, int variant)
{
    TControlFileConsumption c;
    const TEVerbrauch& ev = doc.EVerbrauch;
    c.Slots = ConsumptionSlotsOf(ev);
    c.Electricity = ElectricitySlotsOf(doc.ESVerbrauch);
    // The vacancy energies are kept for the entered vacancy in their entry 1.
    c.Eleer14H = ev.Eleer14H[1];
    c.Eleer14WW = ev.Eleer14WW[1];
    c.Eleer14K = ev.Eleer14K[1];
    c.f_evhb = ev.f_evhb;
    c.E_vhb_12mth = ev.E_vhb_12mth;
    c.fleer14Strom = doc.ESVerbrauch.fleer14Strom;

    if (doc.PTabellen) {
        TMemTable& p = doc.PTabellen->ProjektTabelle;
        // If the tables are absent or the project table has no row, the fields set in this block
        // keep the defaults of TControlFileConsumption, and the rest is still filled.
        if (!p.IsEmpty()) {
            auto i = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsInteger(); };
            auto f = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsFloat(); };
            auto b = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsBoolean(); };
            auto s = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsString(); };
            c.VETR1 = i("VETR1");
            c.VETR2 = i("VETR2");
            c.VGes1 = f("VGes1");
            c.VGes2 = f("VGes2");
            c.UGBeheizt = b("UGBeheizt");
            c.Anc = f("Anc");
            c.VStromH = b("VStromH");
            c.VStromWW = b("VStromWW");
            c.VStromL = b("VStromL");
            c.VStromB = b("VStromB");
            c.VStromK = b("VStromK");
            c.VStromSonst = b("VStromSonst");
            c.Gebaeudetyp2 = s("Gebaeudetyp2").trimmed();
            c.Gebaeudetyp3 = s("Gebaeudetyp3").trimmed();
            c.GTypAnteil1 = i("GTypAnteil1");
            c.GTypAnteil2 = i("GTypAnteil2");
            c.GTypAnteil3 = i("GTypAnteil3");
        }
    }

    // An out-of-range variant is clamped to the first or last result set rather than read outside
    // the array.
    const TPCommonDaten& r = doc.PResultsData[std::size_t(std::clamp(variant, 0, VariantCount - 1))];
    c.bANausAwohn = r.bANausAwohn;
    c.Awohn = r.Awohn;
    c.EVK = r.EVK;
    c.EVKP = r.EVKP;
    c.EVKWW = r.EVKWW;
    c.EVKS = r.EVKS;
    // These four-entry arrays are copied index for index, without the shift used for the slots.
    for (std::size_t k = 0; k < 4; ++k) {
        c.VEVK[k] = r.VEVK[k];
        c.VEVKS[k] = r.VEVKS[k];
    }
    c.Energieeffizienzklasse = r.strEnergieeffizienzklasse;

    const TEnergietraegerFeld& etr = Energietraeger();
    // The factors stay indexed by carrier number, so carrier 2 is found at index 2 and no shift
    // may be applied when reading them.
    for (int k = 1; k <= EnergietraegerAnzahl; ++k) {
        c.EmisETR[std::size_t(k)] = etr[std::size_t(k)].Emis_CO2_Netz;
        c.fpETR[std::size_t(k)] = etr[std::size_t(k)].fp_Netz;
    }
    return c;
}
