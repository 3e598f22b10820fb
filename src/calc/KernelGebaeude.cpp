/*
 * Prepares one variant for calculation and holds the bookkeeping that turns envelope rows into
 * sums on its kernel building. CreateKernelBuilding empties the variant's earlier results, stores
 * a new building with empty shares and systems, and fills in carriers, geometry and ground data in
 * the energy-demand modes. Later steps reach these objects through Building, Beitraege and
 * Systems, so it has to run before Building is called. Rows record their shares by ID, the Forget
 * methods take them out again, and WriteTo rebuilds every sum from the noted zone values and the
 * current shares.
 */
#include "calc/KernelGebaeude.h"

#include "calc/KernelLink.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "kernel/Navigator.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "platform/os/DateTime.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <QDateTime>
#include <cmath>

#include <algorithm>
#include <unordered_map>

k18599::DIN18599Building& TKernelGebaeude::Building(int variant) const
{
    // A negative variant turns into a huge index, so at() raises std::out_of_range for it just as
    // for one past the end. The const method can hand out a modifiable building because constness
    // stops at the shared_ptr.
    const auto& building = m_Building.at(std::size_t(variant));
    if (!building)
        EInternException::Throw(QStringLiteral("Interner Fehler! Die Variante %1 hat kein Kerngebäude.").arg(variant));
    return *building;
}

void TKernelGebaeude::ReleaseDerived(int variant)
{
    // Resetting gives up only the pointers held here; a building that someone else still shares
    // lives on. The variant's main building, its shares and its systems stay.
    const auto i = std::size_t(variant);
    m_RefBuilding.at(i).reset();
    m_BuildingLCA.at(i).reset();
    m_RefBuildingLCA.at(i).reset();
}

TGebaeudeBeitraege& TKernelGebaeude::Beitraege(int variant)
{
    // Shares made here start without noted zone values, so WriteTo would count such zones from 0.
    // The reference holds until CreateKernelBuilding replaces the variant's object.
    auto& shares = m_Beitraege.at(std::size_t(variant));
    if (!shares)
        shares = std::make_shared<TGebaeudeBeitraege>();
    return *shares;
}

k18599::BuildingSystems& TKernelGebaeude::Systems(int variant)
{
    auto& systems = m_Systems.at(std::size_t(variant));
    if (!systems)
        systems = std::make_shared<k18599::BuildingSystems>();
    return *systems;
}

void TGebaeudeBeitraege::ForgetElement(int id)
{
    // Both entries go together, so a row that no longer asks for detailed bridges also stops
    // setting the flag in WriteTo. Erasing an unknown ID does nothing. The noted zone values stay,
    // which lets WriteTo take a zone back to its value without the row.
    HeatCapacity.erase(id);
    DetailedWBElements.erase(id);
}

void TGebaeudeBeitraege::ForgetWindow(int id)
{
    HTFenster.erase(id);
    Ftypisch.erase(id);
}

void TGebaeudeBeitraege::ForgetBridge(int id)
{
    BridgeLoss.erase(id);
    DetailedWBBridges.erase(id);
}

void TGebaeudeBeitraege::ForgetConstruction(int id)
{
    Typisch.erase(id);
}

void TGebaeudeBeitraege::NoteHeatCapacity(const k18599::P0Zone& zone)
{
    // emplace keeps the first value and ignores later calls for the same zone. That matters once
    // WriteTo has run, since the zone then holds the sum: with a base of 100 and a share of 50 the
    // zone reads 150, and noting that as the base would give 200 next time.
    HeatCapacityBase.emplace(zone.ID(), zone.HeatCapacity());
}

void TGebaeudeBeitraege::NoteBridgeLoss(const k18599::P0Zone& zone)
{
    // First value wins here too, so the zone's loss has to be noted before WriteTo changes it.
    BridgeLossBase.emplace(zone.ID(), zone.ThermalBridgeLoss());
}

void TGebaeudeBeitraege::WriteTo(k18599::DIN18599Building& building, TPCommonDaten& record) const
{
    // The sums run in the order of the row identities, so any order of the runs gives the same
    // single-precision value; the zones' order does not matter.
    std::unordered_map<std::string, double> capacity(HeatCapacityBase.begin(), HeatCapacityBase.end());
    // A zone adds up its base and the shares of all rows that name it: base 100 with shares 30 and
    // 20 gives 150. A zone without a noted base starts at 0.
    for (const auto& [id, shares] : HeatCapacity)
        for (const TZonenAnteil& share : shares)
            capacity[share.zone] += share.amount;
    // Values are set, not added, so calling WriteTo again gives the same result. A zone the
    // building does not know is passed over.
    for (const auto& [zone, value] : capacity)
        if (k18599::P0Zone* z = building.GetZone(zone))
            z->SetHeatCapacity(float(value));
    std::unordered_map<std::string, double> loss(BridgeLossBase.begin(), BridgeLossBase.end());
    for (const auto& [id, share] : BridgeLoss)
        loss[share.zone] += share.amount;
    for (const auto& [zone, value] : loss)
        if (k18599::P0Zone* z = building.GetZone(zone))
            z->SetThermalBridgeLoss(float(value));

    // Summed in double and narrowed once at the end, which keeps rounding from building up over
    // many windows.
    double ht = 0;
    for (const auto& [id, value] : HTFenster)
        ht += value;
    record.HTFenster = float(ht);
    // The largest U-value wins, and 0 remains when no window has left one.
    record.Ftypisch = 0;
    for (const auto& [id, u] : Ftypisch)
        record.Ftypisch = std::max(record.Ftypisch, u);
    // Indexed by TTypischFeld, so the order must match the enumerators from tfAW to tfIW. A new
    // enumerator before tfAnzahl needs its field here, or its slot is a null pointer that the next
    // loop writes through.
    float* fields[tfAnzahl] = {&record.AWTypisch, &record.AWETypisch, &record.DFtypisch, &record.DoUtypisch,
                               &record.KDtypisch, &record.BoPlaTypisch, &record.IWTypisch};
    for (float* field : fields)
        *field = 0;
    for (const auto& [id, typical] : Typisch)
        *fields[typical.field] = std::max(*fields[typical.field], typical.u);
    // Worked out anew each time, so the flag falls back to false once the last request has been
    // forgotten.
    record.bDetailedWB = DetailedWBZones || !DetailedWBElements.empty() || !DetailedWBBridges.empty();
}

// --- The kernel building of a variant -------------------------------------------------------------

namespace {

#define Q(text) QStringLiteral(text)

using k18599::EnergySourceRow;

// The program's figures of a carrier of its own; ECalcException when the table lacks the row.
const EnergySourceRow& CarrierRow(const k18599::MethodParameters* parameters, const char* id, const char* kind)
{
    // Missing parameters are treated like a missing row, so the caller gets the same message for
    // both and never a null reference.
    const EnergySourceRow* row = parameters ? parameters->FindEnergySourceRow(id, kind) : nullptr;
    if (!row)
        ECalcException::ThrowFmt(Q("Die Kennwerte des Energieträgers \"%1\" sind nicht vorhanden (Energietraeger.adb)."),
                                 QString::fromLatin1(id));
    return *row;
}

// A figure the calculation needs; ECalcException naming what is missing when the table has none.
float Figure(float value, const QString& what)
{
    // NaN marks a figure the table does not have; 0 is a valid figure and passes.
    if (std::isnan(value))
        ECalcException::Throw(Q("Für die Berechnung fehlt %1 (Energietraeger.adb).").arg(what));
    return value;
}

// No kernel message reaches the pane while one lives.
struct TNoMessages {
    // The member initialiser reads the old state before the constructor body switches messages
    // off. Nested instances therefore put back what they found, not simply "on".
    bool previous = NoMessages();
    TNoMessages() { SetNoMessages(true); }
    ~TNoMessages() { SetNoMessages(previous); }
    TNoMessages(const TNoMessages&) = delete;
    TNoMessages& operator=(const TNoMessages&) = delete;
};

}  // namespace

void DeleteCalcXMLDaten(TProjektDokument& doc, int aVar)
{
    TPPersistentData& data = doc.PPersistentData.at(std::size_t(aVar));
    data.XMLHeizanlagenDaten.clear();
    data.XMLWarmwasseranlagenDaten.clear();
    data.XMLKaelteanlagenDaten.clear();
    data.XMLLueftungsanlagenDaten.clear();
}

void CreateKernelBuilding(TProjektDokument& doc, k18599::TKernelNavigator& navigator, TKernelGebaeude& gebaeude,
                          int aVar)
{
    using namespace rechenfelder;
    const auto i = std::size_t(aVar);
    TPPersistentData& data = doc.PPersistentData.at(i);
    DeleteCalcXMLDaten(doc, aVar);
    data.ZDaten.clear();

    TPCommonDaten& results = doc.PResultsData.at(i);
    // Copied out before the record is reset, as the life-cycle data are the one part of the old
    // results that must survive.
    const TLCADaten lca = results.LCADaten;
    results = TPCommonDaten{};
    results.LCADaten = lca;
    TOekoDaten& oeko = doc.OekoDaten.at(i);
    oeko = TOekoDaten{};

    TMemTable& p = doc.PTabellen->ProjektTabelle;
    // Has to be read before the mode tests further down, which all look at doc.Modus.
    doc.Modus = TBerechnungsModus(I(p, Q("Modus")));
    results.BTime = DateTimeToFloat(QDateTime::currentDateTime());
    if (IsSet(p, Q("Ers_Datum")))
        results.Datum = DateTimeToFloat(p.FieldByName(Q("Ers_Datum")).AsDateTime());
    // The first list entry is not counted: three entries give 2. The lower bound of 0 keeps an
    // empty list from wrapping to 65535.
    results.VarCount = std::uint16_t(std::max<qsizetype>(0, doc.VariantenListe.size() - 1));

    // A variant without tables counts as having no zones. ZCount and ZDaten get their size from
    // the same number, one fresh record per zone row.
    const int zones = doc.PrjTabellen.at(i) ? doc.PrjTabellen[i]->CalcZonenTabelle.RecordCount() : 0;
    data.ZCount = std::uint16_t(zones);
    data.ZDaten.assign(std::size_t(zones), TPZDaten18599{});
    results.NachweisGEG = results.NachweisEEG = false;

    TMemTable& v = VariantRow(doc, aVar);
    if (aVar >= 1) {
        const QString ref = S(v, Q("VReferenz"));
        if (!ref.isEmpty()) {
            try {
                // A reference name that cannot be resolved falls back to variant 0 instead of
                // stopping the preparation. Variant 0 itself never looks up a reference.
                oeko.RefV = VNrOf(doc, ref);
            } catch (const std::exception&) {
                oeko.RefV = 0;
            }
        }
    }

    // Building, shares and systems are replaced together. Shares kept from the previous building
    // would bring its zone values and rows into the new sums.
    gebaeude.m_Building.at(i) = navigator.NewBuilding();
    gebaeude.m_Beitraege.at(i) = std::make_shared<TGebaeudeBeitraege>();
    gebaeude.m_Systems.at(i) = std::make_shared<k18599::BuildingSystems>();
    k18599::DIN18599Building& building = *gebaeude.m_Building[i];
    building.SetID(ToKernel(S(p, Q("ID"))));
    building.SetName(ToKernel(S(p, Q("Projektbezeichnung"))));
    {
        // The kernel readies its calculation data once; what it reports then is of no use.
        const TNoMessages quiet;
        // A standard exception from this call does not end the preparation; the steps below go on
        // with the building as it is.
        try {
            navigator.StartCalculationAccordingDINV18599(building);
        } catch (const std::exception&) {
        }
        // The reference and life-cycle buildings belong to the building just replaced, so they
        // must not outlast it.
        gebaeude.ReleaseDerived(aVar);
    }

    // The variant's carrier factors start from the catalogue on every full run.
    TVariantCarriers& carriers = doc.VariantCarriers.at(i);
    carriers = TVariantCarriers{};
    // Carrier numbers start at 1; entry 0 keeps its default.
    for (int n = 1; n <= EnergietraegerAnzahl; ++n) {
        carriers.fp[std::size_t(n)] = float(Energietraeger()[std::size_t(n)].fp_Netz);
        carriers.co2[std::size_t(n)] = float(Energietraeger()[std::size_t(n)].Emis_CO2_Netz);
    }

    const TOptions& o = doc.Optionen;
    // Other modes skip carriers, geometry checks and ground data, and go straight on to sorting
    // the tables.
    if (IsEnergyDemandMode(doc.Modus, o.EAWBedarf)) {
        const k18599::MethodParameters* parameters = navigator.GetMethodParameters().get();
        KernelCall([&] {
            for (const char* id : {"id_FuelOilS", "id_OwnNaturalGasL", "id_WoodChips", "id_WoodPellets"}) {
                const EnergySourceRow& row = CarrierRow(parameters, id, "U");
                building.CreateUserEnergySource(row.ID, row.Name, row.Category, 0, row.Total, row.NonRenewable, row.HsHi)
                    .SetCO2EmissionFactor(row.CO2);
            }

            // District heat: one emission value entered for all four, else the catalogue's.
            const bool coal = B(p, Q("bDistrictHeatingWithCoal"));
            const bool external = IsSet(p, Q("EmCOExtern"));
            const float entered = float(I(p, Q("EmCOExtern")));
            // An entered value wins over the coal switch. The coal figure is asked for only when
            // nothing was entered, coal is set and the row is fossil, so its absence matters in
            // that case alone.
            const auto districtCO2 = [&](const EnergySourceRow& row, bool fossil) {
                if (external)
                    return entered;
                if (coal && fossil)
                    return Figure(row.CO2Coal, Q("der CO2-Emissionsfaktor der Fernwärme aus Kohle; bitte den extern "
                                                 "ermittelten Wert angeben"));
                return row.CO2;
            };

            k18599::BuildingSettings& settings = building.GetSettings();
            settings.SetSettingsFlag(false);
            doc.strForValidIDElectrical = Q("id_Electrical");
            building.GetSettings().SetElectricityEnergySourceID(ToKernel(doc.strForValidIDElectrical));

            // The share is a whole percentage: 40 gives 0.4. In the funding modes named below the
            // test is on 0, so a stored 0 becomes 0.65 while 30 stays 0.3.
            const int share = I(v, Q("EG_DistrictHeating"));
            float s = float(share) / 100.0f;
            // A funding proof counts district heat without an entered share as two-thirds renewable.
            if (doc.Modus == modeKfW && (o.GEGMode == 4 || o.GEGMode == 5 || o.GEGMode == 6) && share == 0)
                s = 0.65f;
            const float fp = float(F(v, Q("FPDistrictHeating")));
            for (const auto& [id, fossil] : {std::pair{"id_UserCoGen_Fossil", true}, std::pair{"id_UserCoGen_Renewable", false},
                                             std::pair{"id_UserHeatPlant_Fossil", true},
                                             std::pair{"id_UserHeatPlant_Renewable", false}}) {
                const EnergySourceRow& row = CarrierRow(parameters, id, "F");
                // The variant's own factor fp serves as both the total and the non-renewable
                // factor, in place of the two figures in the row.
                k18599::P1EnergySource& source =
                    building.CreateUserEnergySource(row.ID, row.Name, row.Category, 0, fp, fp, row.HsHi);
                source.SetCO2EmissionFactor(districtCO2(row, fossil));
                source.SetRenewableShare(s);
            }
            building.FindEnergySource("id_CoGen_Renewable").SetRenewableShare(s);
            const EnergySourceRow& plant = CarrierRow(parameters, "id_HeatPlant_Fossil", "K");
            // This source is looked up, not created, and only its emission factor changes. Without
            // coal the missing coal figure is never checked.
            building.FindEnergySource("id_HeatPlant_Fossil")
                .SetCO2EmissionFactor(coal ? Figure(plant.CO2Coal, Q("der CO2-Emissionsfaktor des Heizwerks mit Kohle"))
                                           : plant.CO2);

            // Bio carriers: the bio share b of the delivered fuel, bought in or made on site.
            const float b = float(F(v, Q("aBiogas"))) / 100.0f;
            const bool own = B(v, Q("UseOwnBiogas"));
            const char* ids[] = {"id_UserBiomass_BioGasBW", "id_UserBiomass_BioGasCoGen",
                                 "id_UserBiomass_BioGasLiquidBW", "id_UserBiomass_BioGasLiquidCoGen",
                                 "id_UserBiomass_BioOilBW", "id_UserBiomass_BioOilCoGen"};
            for (const char* id : ids) {
                const EnergySourceRow& row = CarrierRow(parameters, id, "B");
                float f = row.NonRenewable;
                float c = row.CO2;
                // With no bio share the row's own figures stand and a missing bio factor raises
                // nothing. Otherwise the two fuels are mixed by share: for b = 0.4, a row factor
                // of 1.1 and a bio factor of 0.7, f is 0.6 × 1.1 + 0.4 × 0.7 = 0.94.
                if (b > 0) {
                    const QString name = Q("der Primärenergiefaktor des Bio-Anteils von \"%1\"").arg(FromKernel(row.Name));
                    const float bioFp = Figure(own ? row.FpBioOnSite : row.FpBio, name);
                    f = (1 - b) * row.NonRenewable + b * bioFp;
                    c = (1 - b) * row.CO2 + b * (own ? row.CO2BioOnSite : row.CO2Bio);
                }
                k18599::P1EnergySource& source =
                    building.CreateUserEnergySource(row.ID, row.Name, row.Category, 0, f, f, row.HsHi);
                source.SetCO2EmissionFactor(c);
                source.SetRenewableShare(b);
                source.SetBaseEnergySourceID(row.Base);
                // The variant's factors of the carrier numbers follow the condensing boilers.
                if (QByteArray(id).endsWith("BW")) {
                    const auto n = std::size_t(row.Number);
                    if (own)
                        carriers.fp[n] = f;
                    carriers.co2[n] = c;
                }
            }
        });

        // Geometry of the building.
        const double lk = F(v, Q("LK")), bk = F(v, Q("Bk")), hg = F(v, Q("hg"));
        const int ng = I(v, Q("NG"));
        if (lk < 1)
            EGUIException::Throw(Q("Die charakteristische Länge L des Gebäudes muss angegeben werden."));
        if (bk < 1)
            EGUIException::Throw(Q("Die charakteristische Breite B des Gebäudes muss angegeben werden."));
        // Both limits are allowed: 2 and 50 pass, 1.9 does not.
        if (hg < 2 || hg > 50)
            EGUIException::Throw(
                Q("Die Geschosshöhe hg muss auf der \"Gebäude\"-Seite (sinnvoll) eingegeben werden."));
        if (ng < 1)
            EGUIException::Throw(Q("Die Anzahl der Geschosse des Gebäudes muss angegeben werden."));
        building.GetGeometry().SetStoreyHeight(float(hg));
        building.GetGeometry().SetLength(float(lk));
        building.GetGeometry().SetWidth(float(bk));
        building.GetGeometry().SetNumberOfStoreys(ng);

        k18599::DIN13370GroundProperties& ground = building.GetGroundProperties();
        ground.SetLambda(float(F(p, Q("GroundLamda"))));
        ground.SetRho(float(F(p, Q("GroundRho"))));
        ground.SetV(float(F(p, Q("GroundV"))));
        ground.SetZw(float(F(p, Q("GroundZw"))));
        ground.SetGw(float(F(p, Q("GroundGw"))));
        ground.SetLocation(I(p, Q("GroundLocation")));
        // Only the free mode takes the ground type from the project; every other mode that gets
        // here uses 1.
        ground.SetGroundType(doc.Modus == modeFree ? I(p, Q("GroundType")) : 1);
        // Unlike the other ground values, this one comes from the variant's row, so variants of
        // one project can differ in it.
        ground.SetUseGroundWater(B(v, Q("bUseGroundWater")));
    }

    // Runs in every mode, but not for a variant without tables. The zone table is not among those
    // sorted.
    if (TPrjTables2* set = doc.PrjTabellen.at(i).get())
        for (TMemTable* table : {&set->CalcFlaechenTabelle, &set->CalcAufbauTabelle, &set->CalcFensterTabelle,
                                 &set->CalcFAufbauTabelle, &set->CalcWBrueckenTabelle, &set->CalcRaumTabelle,
                                 &set->CalcQNGPositions, &set->CalcRoomTabelle})
            TProjektDatei::SortTableOnSortInfo(doc, aVar, *table);
}
