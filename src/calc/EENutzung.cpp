#include "calc/EENutzung.h"

#include "calc/Energietraeger.h"
#include "calc/Pipeline.h"
#include "calc/RechenFelder.h"
#include "calc/systems/Heizerzeuger.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"

#include <algorithm>
#include <cmath>
#include <string>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using k18599::RenewableMeasure;

// --- Tables ----------------------------------------------------------------------------------

const std::vector<TFoerderMassnahme>& FoerderMassnahmen()
{
    static const std::vector<TFoerderMassnahme> tabelle = {
        {1, 0, "thermische Solaranlage", nullptr, 0.001f, TFoerderTest::Kennwert, &RenewableMeasure::MeasureEnergy},
        {2, 5, "Kraft-Wärme-Kopplung (Biogas)", nullptr, 0.00001f, TFoerderTest::Kennwert,
         &RenewableMeasure::CHPRenewableHeat},
        {4, 1, "Biomasse fest", "Biomasse gasförmig", 0.00001f, TFoerderTest::Biomasse, &RenewableMeasure::MeasureEnergy},
        {5, 2, "Umweltwärme (Wärmepumpe)", nullptr, 0.00001f, TFoerderTest::Kennwert, &RenewableMeasure::MeasureEnergy},
        {6, 4, "Wärmerückgewinnung", nullptr, 0.00001f, TFoerderTest::Kennwert, &RenewableMeasure::MeasureEnergy},
        {9, 7, "Fernwärme (regenerativ)", nullptr, 0.00001f, TFoerderTest::Anteil, &RenewableMeasure::MeasureEnergy},
        {10, 8, "Strom aus erneuerbarer Energie", nullptr, 0.00001f, TFoerderTest::Kennwert,
         &RenewableMeasure::MeasureEnergy},
    };
    return tabelle;
}

const TFoerderMassnahme* FoerderMassnahme(int art)
{
    for (const TFoerderMassnahme& m : FoerderMassnahmen())
        if (m.Art == art)
            return &m;
    return nullptr;
}

const std::vector<TGEGMassnahme>& GEGMassnahmen()
{
    // Solar: choice 0 by collector area, 1 by coverage. Renewable electricity: choice 0 by
    // nominal power, 1 by coverage.
    static const std::vector<TGEGMassnahme> tabelle = {
        {1, 0, "EEB1", true, {{"therm. Solaranlage (Fläche)", 1}, {"therm. Solaranlage (Deckung)", 1}}},
        {2, 5, nullptr, true, {{"KWK", 9}}},
        {3, 5, nullptr, true, {{"KWK", 9}}},
        {4, 1, "EEB2", true, {{"Biomasse gasförmig", 6}, {"Biomasse flüssig", 5}, {"Biomasse fest", 4}}},
        {5, 2, "EEB3", false, {{"WP Luft", 3}, {"WP Wasser", 3}, {"WP fossil", 3}}},
        {6, 4, "EEB5", true, {{"WRG", 8}}},
        {7, 3, "EEB4", true, {{"Kälte erneuerbar", 7}}},
        {9, 7, "EEB8", true, {{"Fernwärme/-kälte", 11}}},
        {10, 8, "EEB9", false,
         {{"Strom aus erneuerbarer Energie (Nennleistung)", 2}, {"Strom aus erneuerbarer Energie (Deckung)", 2}}},
    };
    return tabelle;
}

const TGEGMassnahme* GEGMassnahme(int art)
{
    for (const TGEGMassnahme& m : GEGMassnahmen())
        if (m.Art == art)
            return &m;
    return nullptr;
}

const TGEGMassnahme& GEGAbwaerme()
{
    // By EEI5: 0 from an electric, 1 from a fossil heat pump, 2 heat recovery (rated as kind 6),
    // 3 from another plant.
    static const TGEGMassnahme m{0, 4, "EEB5", false, {{"WP Abwärme", 8}, {"WP Abwärme", 8}, {"", 8}, {"sonst. Abwärme", 8}}};
    return m;
}

const TGEGMassnahme& GEGEinsparung()
{
    static const TGEGMassnahme m{0, 6, "EEB7", false, {{"", 12}}};
    return m;
}

TGEGName GEGName(const TGEGMassnahme& m, int wahl)
{
    if (m.Namen.empty())
        return {"", 0};
    if (wahl < 0 || std::size_t(wahl) >= m.Namen.size())
        return {"", m.Namen.front().XMLArt};
    return m.Namen[std::size_t(wahl)];
}

const std::array<const char*, 11> GEG71SystemNames = {
    "keine",
    "andere Anlage",
    "Hausübergabestation zum Anschluss an ein Wärmenetz",
    "elektrisch angetriebene Wärmepumpe",
    "Stromdirektheizung",
    "solarthermische Anlage",
    "Heizungsanlage mit Biomasse",
    "Wärmepumpen-Hybridheizung",
    "Solarthermie-Hybridheizung",
    "dezentrale Warmwasserbereitung",
    "Heizungsanlage mit Biogas",
};

const std::array<const char*, 11> GEG71EnergyNames = {
    "keine",
    "andere Anlage",
    "Fernwärme",
    "Geothermie oder Umweltwärme",
    "Stromdirektheizung",
    "solarthermische Anlagen",
    "Biomasse",
    "Geothermie oder Umweltwärme",
    "solarthermische Anlagen",
    "dezentrale Warmwasserbereitung",
    "Biogas",
};

const std::vector<TGEG71Code>& GEG71Codes()
{
    static const std::vector<TGEG71Code> tabelle = {
        {2, 16, 14, nullptr},
        {3, 0, 3, nullptr},
        {5, 43, 1, nullptr},
        {6, 44, 4, "feste Biomasse"},
        {7, 0, 3, nullptr},
        {8, 50, 1, nullptr},
        {10, 44, 4, "feste Biomasse"},
    };
    return tabelle;
}

const TGEG71Code* GEG71Code(int art)
{
    for (const TGEG71Code& c : GEG71Codes())
        if (c.Art == art)
            return &c;
    return nullptr;
}

int GEG71XMLArtHeizungWP(int heatSourceKind)
{
    switch (heatSourceKind) {
    case 0: return 18;
    case 1: return 22;
    case 2: return 20;
    case 3: return 19;
    default: return 0;
    }
}

int GEG71XMLArtTWWP(int sourceKind)
{
    switch (sourceKind) {
    case 0: return 18;
    case 2: return 20;
    case 3: return 19;
    default: return 0;
    }
}

const TGEG71Code* GEG71BiomasseTraeger(int etr)
{
    // Carrier 18 biogas, 19 bio-oil, 20 liquefied biogas.
    static const TGEG71Code gas{0, 0, 6, "gasförmige Biomasse"};
    static const TGEG71Code fluessig{0, 0, 5, "flüssige Biomasse"};
    if (etr == 18 || etr == 20)
        return &gas;
    if (etr == 19)
        return &fluessig;
    return nullptr;
}

// --- Operations ------------------------------------------------------------------------------

namespace {

// Below these the kernel's figures count as nothing. They are compared as the record's and the
// kernel's single-precision values, so a figure of exactly the limit is on the side the rule says.
constexpr float Klein = 0.00001f;
constexpr float KeinBedarfGEG = 0.1f;
constexpr float KeinBedarf = 0.0001f;

bool IstNWG(const TProjektDokument& doc)
{
    return doc.PrjMode == prjNWG;
}

const TMemTable& Projekt(const TProjektDokument& doc)
{
    return doc.PTabellen->ProjektTabelle;
}

bool PB(const TProjektDokument& doc, const char* field)
{
    return rechenfelder::B(Projekt(doc), QString::fromLatin1(field));
}

int PI(const TProjektDokument& doc, const char* field)
{
    return rechenfelder::I(Projekt(doc), QString::fromLatin1(field));
}

double PF(const TProjektDokument& doc, const char* field)
{
    return rechenfelder::F(Projekt(doc), QString::fromLatin1(field));
}

// The fields of a rated measure of the GEG proof: entry assigned, sums added.
struct TBewertung {
    TEEDaten& e;
    TPCommonDaten& d;
    void Setze(const TGEGName& name, double deckung, double anteil, double erfuellung, bool zumAnteil = true)
    {
        e.Used = true;
        e.Name = U(name.Name);
        e.Deckung = float(deckung);
        e.DeckungAnteil = float(anteil);
        e.Erfuellung = float(erfuellung);
        e.XMLArt = name.XMLArt;
        if (zumAnteil)
            d.AnteilEE = float(d.AnteilEE + anteil);
        d.ErfuellungEE = float(d.ErfuellungEE + erfuellung);
    }
};

}  // namespace

TEENutzung::TEENutzung(TProjektDokument& doc, int aVar, k18599::DIN18599Building& building)
    : m_doc(doc), m_var(aVar), m_building(building), D(doc.PResultsData.at(std::size_t(aVar)))
{
}

void TEENutzung::CalcProjekt_EENutzung()
{
    const TBerechnungsModus modus = m_doc.Modus;
    if (!(modus == modeGEG || modus == modeFree || modus == modeKfW ||
          (modus == modeExistingBuilding && m_doc.Optionen.EAWBedarf)))
        return;
    k18599::BuildingResults& results = m_building.Results();
    const k18599::BuildingPartResults& teil = IstNWG(m_doc) ? results.NonResidentialResults : results.ResidentialResults;
    D.An = teil.ReferenceArea();
    const k18599::RenewableEnergyResults& EE = teil.GetRenewableEnergyResults();
    const bool regel65 = m_doc.Optionen.GEGMode == 5 || m_doc.Optionen.GEGMode == 6;
    if (modus == modeExistingBuilding && regel65) {
        CalcProjekt_EENutzung65(EE);
        D.ErfuellungEE = 0;
        return;
    }
    if (modus != modeGEG && modus != modeKfW)
        return;
    if (modus == modeKfW)
        CalcProjekt_EENutzungKfW(EE);
    if (regel65) {
        CalcProjekt_EENutzung65(EE);
        if (!D.b65EERequired)
            D.ErfuellungEE = 0;
        return;
    }
    if (modus == modeGEG && (!m_doc.Optionen.Aenderung || PB(m_doc, "PublicBuilding")) && !PB(m_doc, "NoEEG"))
        CalcProjekt_EENutzungGEG(EE);
}

void TEENutzung::CalcProjekt_EENutzungKfW(const k18599::RenewableEnergyResults& EE)
{
    const int gesetz = m_doc.Optionen.GEGMode;
    const double r = gesetz >= 4 && gesetz <= 6 ? 0.65 : 0.55;
    const double q = EE.HeatDemandQoutg();
    D.Qoutg_EEG = EE.HeatDemandQoutg();
    // Without heat demand there is no share to give.
    if (EE.HeatDemandQoutg() < KeinBedarf)
        return;
    for (const auto& item : EE.Measures()) {
        const RenewableMeasure& m = *item;
        const TFoerderMassnahme* art = FoerderMassnahme(m.MeasureKind());
        if (!art)
            continue;
        const double energie = (m.*art->Energie)();
        const char* name = art->Name;
        bool zaehlt = false, fest = false;
        switch (art->Test) {
        case TFoerderTest::Kennwert: zaehlt = m.MeasureIndicator() > art->Schwelle; break;
        case TFoerderTest::Anteil: zaehlt = energie / q > art->Schwelle; break;
        case TFoerderTest::Biomasse:
            if (m.SolidBiomassIndicator() > art->Schwelle)
                zaehlt = fest = true;
            else if (m.GaseousBiomassIndicator() > art->Schwelle) {
                zaehlt = true;
                name = art->NameGasfoermig;
            }
            break;
        }
        if (!zaehlt)
            continue;
        TEEDaten& e = D.EEDaten.at(std::size_t(art->Eintrag));
        const double anteil = energie / q;
        e.Used_EE = true;
        e.Name_EE = U(name);
        e.Deckung_EE = float(e.Deckung_EE + energie);
        e.DeckungAnteil_EE = float(e.DeckungAnteil_EE + anteil);
        D.AnteilEE = float(D.AnteilEE + anteil);
        D.ErfuellungEE = float(D.ErfuellungEE + anteil / r);
        if (fest)
            D.Anteil_EE_BIO_fest = float(D.Anteil_EE_BIO_fest + anteil);
        if (art->Art == 6)
            D.Q_WRG = float(energie);
    }
    D.bHasEE = D.ErfuellungEE > Klein;
}

void TEENutzung::CalcProjekt_EENutzungGEG(const k18599::RenewableEnergyResults& EE)
{
    const double q = EE.HeatDemandQoutg();
    D.Qoutg_EEG = EE.HeatDemandQoutg();
    if (!(EE.HeatDemandQoutg() > KeinBedarfGEG) || !(D.An > KeinBedarfGEG))
        return;
    const bool nwg = IstNWG(m_doc);
    const double an = D.An;
    int gezaehlt = 0;
    // At most two measures may be combined; the kernel's order decides which.
    auto frei = [&](const TGEGMassnahme& row) { return !row.Haken || (PB(m_doc, row.Haken) && gezaehlt < 2); };
    auto bewertung = [&](const TGEGMassnahme& row) { return TBewertung{D.EEDaten.at(std::size_t(row.Eintrag)), D}; };
    auto zaehle = [&](const TGEGMassnahme& row) {
        if (row.Zaehlt)
            ++gezaehlt;
    };

    for (const auto& item : EE.Measures()) {
        const RenewableMeasure& m = *item;
        const TGEGMassnahme* row = GEGMassnahme(m.MeasureKind());
        if (!row || !frei(*row))
            continue;
        TBewertung b = bewertung(*row);
        switch (row->Art) {
        case 1: {
            if (!(m.MeasureIndicator() > Klein))
                break;
            if (!nwg && PI(m_doc, "EEI1") == 0) {
                // A residential building with the collector area the law asks for.
                if (!(m.RequiredCollectorArea() > Klein))
                    break;
                const double deckung = q * 0.15 * m.CollectorArea() / m.RequiredCollectorArea();
                b.Setze(GEGName(*row, 0), deckung, deckung / q, deckung / q / 0.15, false);
            } else {
                if (!(m.CoveredHeat() > Klein))
                    break;
                const double deckung = m.CoveredHeat();
                b.Setze(GEGName(*row, 1), deckung, deckung / q, deckung / q / 0.15);
            }
            zaehle(*row);
            break;
        }
        case 2:
        case 3: {
            const float kennwert = m.MeasureIndicator();
            if (row->Art == 3 && std::isnan(kennwert))
                break;
            if (!(kennwert > (row->Art == 2 ? Klein : KeinBedarf)))
                break;
            const double anteil =
                0.5 * (row->Art == 2 ? EE.FulfilmentGaseousBiomass() : EE.FulfilmentCHP());
            b.Setze(GEGName(*row, 0), anteil * q, anteil, anteil / 0.5);
            zaehle(*row);
            break;
        }
        case 4: {
            const int wahl = PI(m_doc, "EEI2");
            double waerme = 0, erfuellung = 0;
            switch (wahl) {
            case 0: waerme = m.GaseousBiomassHeat(), erfuellung = EE.FulfilmentGaseousBiomass(); break;
            case 1: waerme = m.LiquidBiomassHeat(), erfuellung = EE.FulfilmentLiquidBiomass(); break;
            case 2: waerme = m.SolidBiomassHeat(), erfuellung = EE.FulfilmentSolidBiomass(); break;
            default: continue;
            }
            b.Setze(GEGName(*row, wahl), waerme, waerme / q, erfuellung);
            zaehle(*row);
            break;
        }
        case 5:
            if (m.MeasureIndicator() > Klein)
                b.Setze(GEGName(*row, PI(m_doc, "EEI3")), m.CoveredHeat(), m.CoveredHeat() / q,
                        EE.FulfilmentHeatPumps());
            break;
        case 6: {
            if (PI(m_doc, "EEI5") != 2)
                break;
            const double deckung = q - m.RemainingDemand();
            b.Setze(GEGName(*row, 0), deckung, deckung / q, EE.FulfilmentHeatRecovery());
            D.Q_WRG = float(deckung);
            zaehle(*row);
            break;
        }
        case 7:
            b.Setze(GEGName(*row, 0), m.CoveredHeat(), m.CoveredHeat() / q, EE.FulfilmentRenewableCooling());
            zaehle(*row);
            break;
        case 9: {
            if (!(EE.DistrictHeatingFulfilment() + EE.DistrictCoolingFulfilment() > Klein))
                break;
            const double verlangt = PF(m_doc, "NFWFulfillmentRatio");
            if (verlangt < Klein)
                EGUIException::Throw(U("Der notwendige Deckungsanteil der Fernwärme/-kälte für den Nachweis der "
                                       "regenerativen Energie ist einzutragen."));
            const double geliefert = double(m.DistrictHeatDelivered()) + m.DistrictColdDelivered();
            const double f = m_building.GetLawSettings().DistrictHeatingRenewableShare();
            // Unlike the other entries, a second district-heating measure adds its delivery.
            TEEDaten& e = b.e;
            e.Used = true;
            e.Name = U(GEGName(*row, 0).Name);
            e.Deckung = float(e.Deckung + geliefert);
            e.DeckungAnteil = float(e.Deckung * f / q);
            e.Erfuellung = float(e.DeckungAnteil / verlangt);
            e.XMLArt = GEGName(*row, 0).XMLArt;
            D.AnteilEE = float(D.AnteilEE + geliefert / q);
            D.ErfuellungEE = float(D.ErfuellungEE + geliefert * f / q / verlangt);
            zaehle(*row);
            break;
        }
        case 10: {
            const int wahl = PI(m_doc, "EEI9") != 0 ? 1 : 0;
            double deckung = 0;
            if (wahl == 1) {
                deckung = EE.FulfilmentRenewableElectricity() * 0.15 * q;
            } else {
                // Required nominal power: 0.03 kW per m² of A_N over the storeys.
                const int ng = m_building.GetGeometry().NumberOfStoreys();
                const double pReq = ng > 0 ? 0.03 * an / ng : 0.0;
                deckung = pReq > 0 ? q * 0.15 * (double(D.PV_TotalNominalPower) / 1000.0) / pReq : 0.0;
            }
            b.Setze(GEGName(*row, wahl), deckung, deckung / q, deckung / q / 0.15);
            break;
        }
        default: break;
        }
    }

    const TGEGMassnahme& abwaerme = GEGAbwaerme();
    if (frei(abwaerme)) {
        TBewertung b = bewertung(abwaerme);
        const int wahl = PI(m_doc, "EEI5");
        if (wahl == 0 || wahl == 1) {
            const double deckung = 0.5 * EE.FulfilmentHeatPumps() * q;
            b.Setze(GEGName(abwaerme, wahl), deckung, deckung / q, deckung / q / 0.5);
        } else if (wahl == 3) {
            const double anteil = PF(m_doc, "AbwaermeDeckung");
            b.Setze(GEGName(abwaerme, wahl), q * anteil, anteil, anteil / 0.5);
        }
        b.e.XMLArt = GEGName(abwaerme, 0).XMLArt;
    }

    const TGEGMassnahme& einsparung = GEGEinsparung();
    const bool htErfuellt = nwg || D.zulHt >= D.Ht / D.AHuelle;
    if (PB(m_doc, einsparung.Haken) && D.ErfuellungEE + Klein < 1 && D.zulQA >= D.Qp / D.An && htErfuellt) {
        TBewertung b = bewertung(einsparung);
        const double f = EE.FulfilmentSavingMeasures();
        b.Setze(GEGName(einsparung, 0), 0.15 * f, f, f, false);
    }
    D.bHasEE = D.ErfuellungEE > Klein;
}

void TEENutzung::CalcProjekt_EENutzung65(const k18599::RenewableEnergyResults& EE)
{
    const double q = EE.HeatDemandQoutg();
    D.Qoutg_EEG = EE.HeatDemandQoutg();
    if (EE.HeatDemandQoutg() < KeinBedarf)
        return;
    const auto& massnahmen = EE.HeatingRuleMeasures();
    bool pauschal = true;
    for (const auto& m : massnahmen)
        if (m->CoveredHeat() >= Klein && (m->FulfilmentPath() == 0 || m->FulfilmentPath() == 2))
            pauschal = false;
    if (m_doc.Modus == modeExistingBuilding || !D.b65EERequired)
        pauschal = false;
    D.b65EEPauschal = pauschal;

    const k18599::LawSettings& settings = m_building.GetLawSettings();
    const bool aenderung = m_doc.Optionen.Aenderung;
    for (const auto& item : massnahmen) {
        const k18599::HeatingRuleMeasure& m = *item;
        const int art = m.MeasureKind();
        const int pfad = m.FulfilmentPath();
        // The kinds the record has entries for; the kernel makes no others.
        if (art < 1 || art > 10)
            continue;
        TEEDaten& e = D.EEDaten.at(std::size_t(art - 1));
        const double c = m.CoveredHeat();
        auto addiere = [&](double energie) {
            e.Deckung_EE = float(e.Deckung_EE + energie);
            e.DeckungAnteil_EE = float(e.DeckungAnteil_EE + energie / q);
            e.Erfuellung = float(e.DeckungAnteil_EE / 0.65);
            D.AnteilEE = float(D.AnteilEE + energie / q);
            D.ErfuellungEE = float(D.ErfuellungEE + energie / q / 0.65);
        };
        auto namen = [&] {
            e.Name = U(GEG71SystemNames[std::size_t(art)]);
            e.Name_EE = U(GEG71EnergyNames[std::size_t(art)]);
        };

        if (art == 4) {
            // The last rule that applies wins.
            float faktor = 0.55f;
            if (aenderung && settings.OldWaterHeating())
                faktor = 0.65f;
            if (aenderung && settings.OldElectricHeating())
                faktor = 1.0f;
            if (settings.OwnerUsedOrHallHeating())
                faktor = 1.0f;
            D.fFactorDirectElectricalHeating = faktor;
        }
        if (art == 4 && pfad == 1) {
            e.Used = true;
            e.IsExcepted = true;
            namen();
            e.DeckungAnteil = float(e.DeckungAnteil + c / q);
            addiere(c);
            continue;
        }
        if (art <= 1 || pfad <= 1)
            continue;
        e.Used = true;
        e.IsExcepted = false;
        e.IsHybrid = false;
        namen();
        e.DeckungAnteil = float(e.DeckungAnteil + c / q);
        addiere(m.RenewableEnergy());
        if (pauschal && pfad == 3) {
            SetBit(D.i65EEPauschaleErfuellung, art);
            continue;
        }
        if (art == 7 && pfad == 3 && settings.HybridHeatPump()) {
            // The heat pump of a hybrid heating counts its covered heat a second time.
            e.IsHybrid = true;
            e.DeckungAnteil = float(e.DeckungAnteil + c / q);
            addiere(c);
        }
        int xmlArt = e.XMLArt, xmlEtr = e.XMLETR;
        QString nameEE = e.Name_EE;
        codes65(art, QString::fromStdString(m.SystemID()), xmlArt, xmlEtr, nameEE);
        e.XMLArt = xmlArt;
        e.XMLETR = xmlEtr;
        e.Name_EE = nameEE;
    }
    D.bHasEE = D.ErfuellungEE > Klein;
}

// The codes of a measure from the objects of its own systems row; a row or object not found
// keeps the codes of the kind.
void TEENutzung::codes65(int art, const QString& systemId, int& xmlArt, int& xmlEtr, QString& nameEE)
{
    const TGEG71Code* code = GEG71Code(art);
    if (!code)
        return;
    if (code->XMLArt != 0)
        xmlArt = code->XMLArt;
    xmlEtr = code->XMLETR;
    if (code->Name_EE)
        nameEE = U(code->Name_EE);

    const int strich = systemId.indexOf(QLatin1Char('_'));
    bool zahl = false;
    const int id = strich < 0 ? 0 : systemId.mid(strich + 1).toInt(&zahl);
    TPrjTables2* tables = m_doc.PrjTabellen.at(std::size_t(m_var)).get();
    const k18599::BuildingSystems* systems = m_building.GetSystems();
    if (!zahl || !tables || !systems)
        return;
    TMemTable& lookup = tables->EnergieLookup;
    if (!lookup.Active())
        lookup.Open();
    if (!lookup.Locate(Q("ID"), id))
        return;
    const int subTyp = rechenfelder::I(lookup, Q("SubTyp"));
    const std::string sid = std::to_string(id);
    const bool heizung = systemId.startsWith(QLatin1Char('h'));
    const bool tw = systemId.startsWith(QLatin1Char('w'));
    const k18599::GenerationUnit* einheit =
        heizung ? systems->FindHeatingUnit("unitH_" + std::to_string(rechenfelder::I(lookup, Q("SBNr")))) : nullptr;
    auto erzeuger = [&](const std::string& generatorId) {
        return einheit ? einheit->Generators.Find(generatorId) : nullptr;
    };

    if (art == 3 || art == 7) {
        if (heizung) {
            const THeizErzeugerArt* erzeugerArt = HeizErzeugerArt(subTyp);
            const int nummer = erzeugerArt ? erzeugerArt->Nummer : 0;
            const auto* typ = nummer == 8 || nummer == 15
                                  ? systems->TypeObjects.FindAs<k18599::HeatPumpType>(
                                        "hgen" + std::to_string(nummer) + "Type_" + sid)
                                  : nullptr;
            if (typ) {
                if (const int a = GEG71XMLArtHeizungWP(typ->HeatSourceKind()))
                    xmlArt = a;
            } else if (subTyp == 25 && erzeuger("hgen25_" + sid)) {
                xmlArt = GEG71XMLArtAbluftWP;
            }
        } else if (tw) {
            if (const auto* typ = systems->TypeObjects.FindAs<k18599::DHWHeatPumpType>("wgen6Type_" + sid))
                if (const int a = GEG71XMLArtTWWP(typ->SourceKind))
                    xmlArt = a;
        }
    } else if ((art == 6 || art == 10) && heizung) {
        static const int kessel[] = {1, 2, 3, 4, 17, 18, 27};
        if (std::find(std::begin(kessel), std::end(kessel), subTyp) == std::end(kessel))
            return;
        const k18599::Generator* boiler = erzeuger("hgen" + std::to_string(subTyp) + "_" + sid);
        if (!boiler)
            return;
        const int etr = GetIndexOfETR(QString::fromStdString(boiler->EnergyCarrierID), m_var, m_doc, nullptr);
        if (const TGEG71Code* traeger = GEG71BiomasseTraeger(etr)) {
            xmlEtr = traeger->XMLETR;
            nameEE = U(traeger->Name_EE);
        }
    }
}

void SetzeGesetzesEinstellungen(const TProjektDokument& doc, k18599::DIN18599Building& building)
{
    const TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
    auto b = [&](const char* field) { return rechenfelder::B(p2, QString::fromLatin1(field)); };
    k18599::LawSettings& s = building.GetLawSettings();
    s.SetOldWaterHeating(b("bGEG24OldWaterHeating"));
    s.SetOldElectricHeating(b("bGEG24OldElectricHeating"));
    s.SetOwnerUsedOrHallHeating(b("bGEG24OwnerUsed") || b("bGEG24HallHeating"));
    s.SetHybridHeatPump(b("bGEG24HybridHeatPump"));
    s.SetDistrictHeatingRenewableShare(
        building.GetEnEVRelatedInput().GetLawData().Input.Options.RenewableShareDistrictHeating.value_or(0.0f));
}
