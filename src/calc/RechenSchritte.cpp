#include "calc/RechenSchritte.h"

#include "calc/KernelGebaeude.h"
#include "calc/KernelIds.h"
#include "calc/KernelLink.h"
#include "calc/RechenFelder.h"
#include "kernel/Navigator.h"
#include "model/ProjektDokument.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using namespace rechenfelder;
#define Q(text) QStringLiteral(text)

// A time of day as a fraction of the day.
double DayFraction(const TMemTable& t, const QString& name)
{
    const TField& field = t.FieldByName(name);
    if (field.IsNull())
        return 0;
    const QTime time = field.AsTime();
    return time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0;
}

// Start and end of a period in hours and its length; an end of 0 is midnight at the day's end.
struct TPeriod {
    float start, end, hours;
};
TPeriod PeriodOf(const TMemTable& t, const QString& startField, const QString& endField)
{
    const double start = DayFraction(t, startField);
    double end = DayFraction(t, endField);
    if (end < 0.00001)
        end = 1;
    double length = end - start;
    if (length < 0)
        length += 1;
    return {float(start * 24), float(end * 24), float(length * 24)};
}

bool ChecksDemandModes(TBerechnungsModus modus, const TOptions& o)
{
    return IsEnergyDemandMode(modus, o.EAWBedarf);
}

// A room of the sketch with what the zone step takes from it.
struct TRoom {
    int zone;
    bool useGeometry, useConstructions, hasSketch;
    float volumen, lVolumen, angf;
    QString name;
};

// One run of the zone step: the zone being filled and the residential ventilation unit live
// here, with the rows and records the procedures act on.
class TZonenLauf {
public:
    TZonenLauf(TProjektDokument& doc, TKernelGebaeude& gebaeude, TBerechnungsModus modus, int aVar)
        : m_doc(doc),
          m_var(aVar),
          m_modus(modus),
          m_nwg(doc.PrjMode == prjNWG),
          m_o(doc.Optionen),
          m_building(gebaeude.Building(aVar)),
          m_beitraege(gebaeude.Beitraege(aVar)),
          m_z(doc.PrjTabellen.at(std::size_t(aVar))->CalcZonenTabelle),
          m_v(VariantRow(doc, aVar)),
          m_p(doc.PTabellen->ProjektTabelle),
          m_results(doc.PResultsData.at(std::size_t(aVar))),
          m_data(doc.PPersistentData.at(std::size_t(aVar)))
    {
    }

    void Run();

private:
    QString ZoneText(const QString& text) const { return Q("Zone \"") + m_name + Q("\": ") + text; }
    [[noreturn]] void Stop(const QString& text) const { ECalcException::Throw(ZoneText(text)); }
    void Hint(const QString& text) const { MOut(ZoneText(text), moHint); }
    void Warn(const QString& text) const { MOut(ZoneText(text), moWarning); }

    void ReadRooms();
    void Zone(int index);
    void OneZoneModel();
    void CatalogueProfile(bool conditioned);
    void UserProfile();
    void ConditionedSettings();
    void Operation(bool withExtension);
    void GroundData();
    void SecondPass();
    void AirTransfer();
    void HotWater();

    void TransferAirtightness();
    void TransferMechanicalVentilation();
    void TransferVentilationUnit();
    void TransferZoneGeometryNWG();
    void TransferZoneAreasWG();
    double EnteredFloorArea() const;
    void CheckFloorArea(double area) const;
    void CheckVolumes(double gross, double net) const;

    TProjektDokument& m_doc;
    int m_var;
    TBerechnungsModus m_modus;
    bool m_nwg;
    const TOptions& m_o;
    k18599::DIN18599Building& m_building;
    TGebaeudeBeitraege& m_beitraege;
    TMemTable& m_z;
    TMemTable& m_v;
    TMemTable& m_p;
    TPCommonDaten& m_results;
    TPPersistentData& m_data;
    std::vector<TRoom> m_rooms;

    // The zone being filled.
    k18599::P0Zone* m_zone = nullptr;
    TPZDaten18599* m_record = nullptr;
    QString m_name;
    int m_id = 0;
    k18599::VentilationUnit* m_ventilationUnit = nullptr;
};

void TZonenLauf::Run()
{
    if (m_z.RecordCount() == 0)
        ECalcException::Throw(Q("Es wurden noch keine Zonen eingegeben."));
    ReadRooms();
    if (m_data.ZDaten.size() < std::size_t(m_z.RecordCount()))
        m_data.ZDaten.resize(std::size_t(m_z.RecordCount()));
    int index = 0;
    for (m_z.First(); !m_z.Eof(); m_z.Next())
        Zone(index++);
    if (m_nwg)
        SecondPass();
}

void TZonenLauf::ReadRooms()
{
    TMemTable& r = m_doc.PrjTabellen.at(std::size_t(m_var))->CalcRoomTabelle;
    m_rooms.clear();
    m_rooms.reserve(std::size_t(r.RecordCount()));
    for (r.First(); !r.Eof(); r.Next())
        m_rooms.push_back({I(r, Q("Zone")), B(r, Q("UseGeometry")), B(r, Q("UseConstructions")),
                           !S(r, Q("Geometrie")).trimmed().isEmpty(), float(F(r, Q("Volumen"))),
                           float(F(r, Q("LVolumen"))), float(F(r, Q("ANGF"))), S(r, Q("Bauteilname"))});
}

void TZonenLauf::Zone(int index)
{
    TPZDaten18599& record = m_data.ZDaten[std::size_t(index)];
    ReadZDaten(m_doc, m_z, record);
    m_record = &record;
    m_name = S(m_z, Q("Bezeichnung"));
    m_id = I(m_z, Q("ID"));
    const std::string id = ZoneId(m_id);
    const std::string name = ToKernel(m_name);
    const int staticSystem = I(m_z, Q("StaticSystem"));
    const int airConditioning = I(m_z, Q("AirConditioning"));
    const int ventilationType = I(m_z, Q("VentilationType"));

    if (m_o.NWGVereinfacht) {
        OneZoneModel();
    } else if (staticSystem >= 1 || airConditioning >= 1) {
        m_zone = KernelCall([&] { return m_building.AddZone(id, name); });
        record.Unconditioned = true;
        record.HasWarmWater = !m_nwg;
        if (B(m_z, Q("UseUserProfile")) && (m_nwg || m_modus == modeFree))
            UserProfile();
        else
            CatalogueProfile(true);
        ConditionedSettings();

        auto has = [&record](bool& flag) { flag = true, record.Unconditioned = false; };
        if (staticSystem == 1 || staticSystem == 3)
            has(record.HasStaticHeating);
        if (staticSystem == 2 || staticSystem == 3)
            has(record.HasStaticCooling);
        if (m_nwg && airConditioning >= 1)
            has(record.HasAirHeating);
        if (m_nwg && airConditioning == 3)
            has(record.HasAirCooling);
        if (!m_nwg && ventilationType != 4)
            has(record.HasAirHeating);
        TransferAirtightness();
        if (m_nwg && airConditioning != 0)
            TransferMechanicalVentilation();
        if (!m_nwg && ventilationType < 4)
            TransferVentilationUnit();
        Operation(true);
    } else {
        m_zone = KernelCall([&] { return m_building.AddUnconditionedZone(id, name); });
        record.Unconditioned = true;
        CatalogueProfile(false);
        m_zone->SetStaticSystem(0);
        m_zone->SetUnconditionedType(I(m_z, Q("TypeUnconditioned")));
        // Its infiltration enters the temperature of the unconditioned zone.
        TransferAirtightness();
        m_zone->SetSummerHeatProtectionOK(true);
        m_zone->SetExtension(false);
        if (m_o.Anbau) {
            m_zone->SetExtension(true);
            m_building.GetEnEVRelatedInput().SetExtension(false);
        }
    }

    if (m_zone->IsCooled() && !B(m_v, Q("bUseDIN13370")))
        Warn(Q("der untere Gebäudeabschluss gekühlter Zonen wird immer nach DIN 13370 berechnet. Es sind die Daten "
               "zur DIN 13370 bei der Zone einzutragen!"));
    GroundData();
    if (m_nwg)
        TransferZoneGeometryNWG();
    else
        TransferZoneAreasWG();
}

void TZonenLauf::OneZoneModel()
{
    m_zone = KernelCall([&] { return m_building.AddZone(ZoneId(m_id), ToKernel(m_name)); });
    TPZDaten18599& record = *m_record;
    k18599::P0ZoneBoundaryConditions& bc = m_zone->GetBoundaryConditions();
    struct TUse {
        const char* profile;
        bool warmWater;
    };
    static constexpr TUse uses[] = {
        {"u01_Single_Office", false}, {"u01_Single_Office", false}, {"u01_Single_Office", true},
        {"u08_classroom_school", true}, {"u11_hotel_room", true}, {"u06_retail_store_no_cooling", false},
        {"u22_workshop_assembly_production", true}, {"u31_sports_hall", true}, {"u28_library_reading_room", true},
    };
    const int use = I(m_p, Q("NutzungSimple"));
    if (use >= 0 && use < int(std::size(uses))) {
        bc.UseProfile(uses[use].profile);
        record.HasWarmWater = uses[use].warmWater;
    }
    bc.SetBoundaryMode(1);
    bc.SetHasHeatRecoveryShower(B(m_z, Q("bHasHeatRecoveryShower")));
    if (I(m_z, Q("aShower")) != 0)
        bc.SetShowerShare(float(F(m_z, Q("aShower")) / 100));
    m_zone->SetStaticSystem(1);
    k18599::P0ZoneVentilation& vent = m_zone->GetVentilation();
    vent.SetHasAirTransferDevice(B(m_z, Q("HasAirTransferDevice")));
    vent.SetVentilationDemandSensor(I(m_z, Q("VentilationDemandSensor")) != 0);
    if (m_o.Anbau && m_modus == modeGEG)
        m_zone->GetLawInput().SetExtension(true);
    const int automation = I(m_z, Q("AutomationClass"));
    m_zone->GetAutomationClass().SetBuildingAutomationClass(automation);
    m_zone->GetAutomationClass().SetTechnicalManagementClass(automation);
    m_zone->SetHasReheatingInformationLink(B(m_z, Q("bHasReheatingInformationLink")));
    record.HasStaticHeating = true;
    record.Unconditioned = false;
    record.HasStaticCooling = false;
    const int airConditioning = I(m_z, Q("AirConditioning"));
    if (airConditioning >= 1)
        record.HasAirHeating = true, record.HasAirCooling = false;
    TransferAirtightness();
    if (airConditioning != 0)
        TransferMechanicalVentilation();
    vent.SetVaGeb(float(F(m_z, Q("VaGeb"))));
    vent.SetCRLT(float(F(m_z, Q("CRLT"))));
    vent.SetFRLT(float(F(m_z, Q("fRLT"))));
    Operation(false);
}

void TZonenLauf::CatalogueProfile(bool conditioned)
{
    const QString profile = S(m_z, Q("UserProfile"));
    if (profile.isEmpty())
        Stop(Q("Es wurde kein Nutzungsprofil ausgewählt."));
    k18599::P0ZoneBoundaryConditions& bc = m_zone->GetBoundaryConditions();
    bc.UseProfile(ToKernel(profile));
    const bool din = B(m_z, Q("DIN"));
    if (!conditioned) {
        if (din)
            bc.SetAlternativeLowHeating(true);
        return;
    }
    if (!m_nwg)
        return;
    if (profile.front().toLower() == QLatin1Char('w'))
        Stop(Q("Bei Berechnungen von Nichtwohngebäuden können keine Wohnzohnen verwendet werden."));
    if (din) {
        bc.SetAlternativeLowHeating(true);
        bool ok = false;
        int number = profile.mid(1, 2).toInt(&ok);
        if (!ok)
            number = 0;
        static constexpr int allowed[] = {5, 6, 7, 15, 16, 18, 19, 20, 24, 26, 27, 32, 33, 36};
        if (std::find(std::begin(allowed), std::end(allowed), number) == std::end(allowed))
            Hint(Q("Eine alternative \"niedrige Beheizung\" ist für das ausgewählte Nutzungsprofil nicht möglich "
                   "(DIN 18599-10 Tabelle 5 Fußnote n)."));
    }
}

void TZonenLauf::UserProfile()
{
    auto profile = std::make_unique<k18599::CoP10UserProfile>();
    k18599::CoP10UserProfile& p = *profile;
    p.SetID(KernelId(TKernelIdKind::UserProfile, m_id));
    p.SetName(ToKernel(m_name));
    const TPeriod usage = PeriodOf(m_z, Q("UPBeginNutz"), Q("UPEndNutz"));
    const TPeriod ventilation = PeriodOf(m_z, Q("UPBeginV"), Q("UPEndV"));
    const TPeriod heating = PeriodOf(m_z, Q("UPBeginH"), Q("UPEndH"));
    auto f = [this](const char* name) { return float(F(m_z, QString::fromLatin1(name))); };
    p.SetUsageStart(usage.start), p.SetUsageEnd(usage.end), p.SetDailyUsageTime(usage.hours);
    p.SetAnnualUsageDays(f("UPAnnualOpDays"));
    p.SetAnnualUsageHoursDay(f("UPAnnualOpHoursDay"));
    p.SetAnnualUsageHoursNight(f("UPAnnualOpHoursNight"));
    p.SetVentilationStart(ventilation.start), p.SetVentilationEnd(ventilation.end);
    p.SetVentilationTime(ventilation.hours);
    p.SetHeatingStart(heating.start), p.SetHeatingEnd(heating.end), p.SetHeatingTime(heating.hours);
    p.SetAnnualOperatingDaysHVAC(m_nwg ? f("UPAnnualOpDaysHVC") : f("UPAnnualOpDays"));
    p.SetHeatingSetpoint(f("UPTempHSoll"));
    p.SetCoolingSetpoint(f("UPTempCSoll"));
    p.SetHeatingMinimum(f("UPTempHMin"));
    p.SetCoolingMaximum(f("UPTempCMax"));
    p.SetSetbackTemperatureDifference(f("UPDeltaTempNA"));
    if (m_nwg) {
        p.SetHumidityRequirement(f("UPHumiRequ"));
        p.SetOutdoorAirRate(f("UPVa"));
        p.SetOutdoorAirRateBuilding(f("UPVaGeb"));
        p.SetFRLT(f("UPFRLT"));
        p.SetCRLT(f("UPcRLT"));
        p.SetIlluminance(f("UPEm"));
        p.SetUsagePlaneHeight(f("UPHNe"));
        p.SetReductionFactor(f("UPKa"));
        p.SetAbsenceFactor(f("UPCam"));
        p.SetRoomIndexFactor(f("UPk"));
        p.SetPartialOperationFactor(f("UPFtn"));
        p.SetInternalGainsPersons(f("UPQip"));
        p.SetInternalGainsEquipment(f("UPQifac"));
        p.SetDemandFactor(f("UPkVB"));
        p.SetOccupancy(f("UPOccupancy"));
        p.SetOccupancyDensity(f("UPOccupancy"));
        p.SetOccupancyGainsPersons(f("UPQip"));
        p.SetOccupancyGainsEquipment(f("UPQifac"));
        p.SetUsesOwnOccupancy(true);
        p.SetLightingAdjustment(0.9f);
        p.SetGainsAdjustment(0.9f);
    } else {
        // A dwelling takes no air-handling or lighting figures of its own.
        p.SetHumidityRequirement(0), p.SetOutdoorAirRate(0);
        p.SetOutdoorAirRateBuilding(-1), p.SetFRLT(-1), p.SetCRLT(-1);
        p.SetIlluminance(0), p.SetUsagePlaneHeight(0), p.SetReductionFactor(0), p.SetAbsenceFactor(0);
        p.SetRoomIndexFactor(0), p.SetPartialOperationFactor(0), p.SetInternalGainsEquipment(0);
        p.SetDemandFactor(0);
        p.SetInternalGainsPersons(f("UPQip"));
        p.SetOccupancy(f("UPOccupancy"));
        p.SetResidentialIlluminance(f("UPEm"));
        p.SetResidentialEquipmentGains(f("UPQifac"));
        p.SetResidentialPartialHeatingRatio(f("UPAtb"));
        p.SetResidentialOutdoorAirRate(f("UPVa"));
        p.SetResidentialOutdoorAirRateDesign(f("UPVa"));
        p.SetOccupancyDensity(0), p.SetOccupancyGainsPersons(0), p.SetOccupancyGainsEquipment(0);
        p.SetOccupancyReference(-1);
        p.SetUsesOwnOccupancy(false), p.SetUsesOwnLighting(false), p.SetIsResidential(true);
        p.SetLightingAdjustment(1.0f);
        p.SetGainsAdjustment(0.9f);
    }
    if (p.DailyUsageTime() < 0.01f)
        Stop(Q("Die tägliche Nutzungszeit im benutzerdefinierten Nutzungsprofil ist Null."));
    if (p.AnnualUsageDays() < 0.01f)
        Stop(Q("Die jährlichen Nutzungstage im benutzerdefinierten Nutzungsprofil sind Null."));
    if (p.HeatingTime() < 0.01f)
        Stop(Q("Die Betriebszeit Heizung im benutzerdefinierten Nutzungsprofil ist Null."));
    const std::string profileId = p.ID();
    KernelCall([&] { return m_building.AddUserProfile(std::move(profile)); });
    m_zone->GetBoundaryConditions().UseProfile(profileId);
}

void TZonenLauf::ConditionedSettings()
{
    k18599::P0ZoneBoundaryConditions& bc = m_zone->GetBoundaryConditions();
    k18599::P0ZoneVentilation& vent = m_zone->GetVentilation();
    bc.SetBoundaryMode(1);
    bc.SetRVIsDemandDepending(B(m_z, Q("bRVIsDemandDepending")));
    bc.SetCooledArea(float(F(m_z, Q("Anc"))));
    bc.SetHasHeatRecoveryShower(B(m_z, Q("bHasHeatRecoveryShower")));
    if (I(m_z, Q("aShower")) != 0)
        bc.SetShowerShare(float(F(m_z, Q("aShower")) / 100));
    m_zone->SetStaticSystem(I(m_z, Q("StaticSystem")));
    if (!m_nwg) {
        vent.SetResidential(true);
        vent.SetHasAirTransferDevice(B(m_z, Q("HasAirTransferDevice")));
        vent.SetVentilationDemandSensor(I(m_z, Q("VentilationDemandSensor")) != 0);
        if (I(m_z, Q("StaticSystem")) == 3 && F(m_z, Q("Anc")) < 0.001) {
            Hint(Q("Da keine gekühlte Fläche eingegeben wurde, wird die volle Fläche der Zone als gekühlt angesetzt."));
            bc.SetCooledArea(float(std::max(F(m_z, Q("ANGF")), F(m_z, Q("Wohnflaeche")))));
        }
        if (B(m_z, Q("PartialHeating")) || m_modus == modeGEG || m_modus == modeKfW) {
            bc.SetPartialHeating(true);
            const double atb = F(m_z, Q("atb"));
            if (IsSet(m_z, Q("atb")) && atb != 0) {
                if (atb > 0.50001)
                    Stop(Q("Das Teilbeheizungsverhältnis atb kann maximal den Wert 0,5 haben."));
                bc.SetPartialHeatingRatio(float(atb));
            }
        }
    } else {
        vent.SetVaGeb(float(F(m_z, Q("VaGeb"))));
        vent.SetCRLT(float(F(m_z, Q("CRLT"))));
        vent.SetFRLT(float(F(m_z, Q("fRLT"))));
    }
    if (m_o.Anbau && m_modus == modeGEG)
        m_zone->GetLawInput().SetExtension(true);
    const int automation = I(m_z, Q("AutomationClass"));
    m_zone->GetAutomationClass().SetBuildingAutomationClass(automation);
    m_zone->GetAutomationClass().SetTechnicalManagementClass(automation);
    m_zone->SetHasReheatingInformationLink(B(m_z, Q("bHasReheatingInformationLink")));
    if (m_modus == modeFree) {
        const double e = F(m_v, Q("Ewind"));
        if (e < 0.01 || e > 0.1)
            ECalcException::Throw(Q("Es wurde kein gültiger Wert für den Windschutzkoeffizienten e eingegeben."));
        const double f = F(m_v, Q("Fwind"));
        if (f < 15 || f > 20)
            ECalcException::Throw(Q("Es wurde kein gültiger Wert für den Windschutzkoeffizienten f eingegeben."));
        m_zone->SetWindProtectionE(float(e));
        m_zone->SetWindProtectionF(float(f));
    }
}

void TZonenLauf::Operation(bool withExtension)
{
    m_zone->SetModeOpTime(I(m_z, Q("ModeOpTime")));
    m_zone->SetModeNonOpTime(I(m_z, Q("ModeNonOpTime")));
    const int cw = I(m_z, Q("CWMode"));
    if (cw >= 1 && cw <= 4)
        m_zone->SetCWMode(cw - 1);
    switch (I(m_z, Q("WBZuschlag"))) {
    case 1: m_zone->SetThermalBridgeMode(1); break;
    case 2: m_zone->SetThermalBridgeMode(3); break;
    case 3:
        m_zone->SetThermalBridgeMode(5);
        m_results.bDetailedWB = true;
        m_beitraege.DetailedWBZones = true;
        break;
    case 4: m_zone->SetThermalBridgeMode(2); break;
    case 6: m_zone->SetThermalBridgeMode(7); break;
    default: break;
    }
    if (IsSet(m_v, Q("WBKfW"))) {
        m_zone->SetThermalBridgeMode(4);
        m_zone->SetThermalBridgeValue(float(F(m_v, Q("WBKfW"))));
        m_results.bDetailedWB = true;
        m_beitraege.DetailedWBZones = true;
        if (std::fabs(m_zone->ThermalBridgeValue()) < 0.00001f)
            MOut(Q("Der extern ermittelte Wärmebrückenzuschlag wurde mit 0,00 W/m²K eingetragen."), moWarning);
    }
    switch (I(m_z, Q("AdaptiveTemperatureSetback"))) {
    case 1: m_zone->SetTemperatureSetback(false), m_zone->SetTemperatureSetbackExtended(false); break;
    case 2: m_zone->SetTemperatureSetback(true), m_zone->SetTemperatureSetbackExtended(false); break;
    case 3: m_zone->SetTemperatureSetback(true), m_zone->SetTemperatureSetbackExtended(true); break;
    default: break;
    }
    m_zone->SetCoolingOff(m_nwg && B(m_z, Q("CoolingOff")));
    if (m_nwg)
        m_zone->SetCoolingDemandDependent(B(m_z, Q("CoolingDemandDep")));
    m_zone->SetSummerHeatProtectionOK(!m_nwg || B(m_z, Q("SommerWSOK")));
    if (withExtension && m_o.Anbau) {
        m_zone->SetExtension(true);
        m_building.GetEnEVRelatedInput().SetExtension(false);
    }
}

void TZonenLauf::GroundData()
{
    k18599::DIN13370DataZone& g = m_zone->GetGroundData();
    auto f = [this](const char* name) { return float(F(m_z, QString::fromLatin1(name))); };
    auto horizontal = [&] { g.SetDHorz(f("DHorz")), g.SetBHorz(f("BHorz")), g.SetRHorz(f("RHorz")); };
    auto vertical = [&] { g.SetDVert(f("DVert")), g.SetBVert(f("BVert")), g.SetRVert(f("RVert")); };
    switch (I(m_z, Q("FloorToGroundAddInsulation"))) {
    case 0: g.SetEdgeInsulation(false); break;
    case 1: g.SetEdgeInsulation(true), g.SetEdgeInsulationKind(0), horizontal(); break;
    case 2: g.SetEdgeInsulation(true), g.SetEdgeInsulationKind(1), vertical(); break;
    case 3: g.SetEdgeInsulation(true), g.SetEdgeInsulationKind(2), horizontal(), vertical(); break;
    default: break;
    }
    // A perimeter typed as exactly 0 means there is none, unlike an empty one.
    if (S(m_z, Q("PFloorToGround")) == Q("0"))
        g.SetNoFloorToGroundPerimeter(true);
    if (S(m_z, Q("PElevatedFloor")) == Q("0"))
        g.SetNoElevatedFloorPerimeter(true);
    if (S(m_z, Q("PBasement")) == Q("0"))
        g.SetNoBasementPerimeter(true);
    g.SetPFloorToGround(f("PFloorToGround"));
    g.SetWFloorToGround(f("WFloorToGround"));
    g.SetPBasement(f("PBasement"));
    g.SetWBasement(f("WBasement"));
    g.SetPElevatedFloor(f("PElevatedFloor"));
    g.SetWElevatedFloor(f("WElevatedFloor"));
    g.SetRElevatedFloor(f("RElevatedFloor"));
    g.SetUElevatedFloor(f("UElevatedFloor"));
    g.SetEElevatedFloor(f("eElevatedFloor"));
    g.SetHElevatedFloor(f("hElevatedFloor"));
}

void TZonenLauf::SecondPass()
{
    for (m_z.First(); !m_z.Eof(); m_z.Next()) {
        m_name = S(m_z, Q("Bezeichnung"));
        m_id = I(m_z, Q("ID"));
        m_zone = m_building.GetZone(ZoneId(m_id));
        if (!m_zone)
            continue;
        AirTransfer();
        HotWater();
    }
}

void TZonenLauf::AirTransfer()
{
    if (I(m_z, Q("AirConditioning")) != 1)
        return;
    const int type = I(m_z, Q("VentilationType"));
    if (type != 0 && type != 1)
        return;
    const bool supply = type == 0;
    const int link = I(m_z, Q("AirZoneLink"));
    if (link >= 10) {
        if (link == m_id)
            Stop(supply ? Q("Es kann nicht die eigene Zone für die Luftüberströmung der Zuluftanlage verwendet werden.")
                        : Q("Es kann nicht die eigene Zone für die Luftüberströmung der Abluftanlage verwendet werden."));
        // Only the zone's own profiles carry an outdoor-air rate in the building; a catalogue
        // profile contributes nothing here.
        float rate = 0;
        if (const auto* profile = m_building.GetUserProfile(m_zone->GetBoundaryConditions().ProfileID()))
            rate = profile->OutdoorAirRate();
        float flow = rate * m_zone->GetGeometry().NetFloorArea() + 1;
        flow = std::max(flow, float(F(m_z, supply ? Q("VZULd") : Q("VABLd"))));
        m_zone->GetVentilation().SetAirTransfer(flow, ZoneId(link));
    } else {
        const int location = I(m_z, Q("Location"));
        if (location == 1 || location == 2)
            Stop(supply ? Q("Für die Zuluftanlage mit Innenlage muss eine angrenzende Zone definiert werden, in welche "
                            "Luft überströmt.")
                        : Q("Für die Abluftanlage mit Innenlage muss eine angrenzende Zone definiert werden, aus welcher "
                            "Luft überströmt."));
    }
}

void TZonenLauf::HotWater()
{
    if (m_o.NWGVereinfacht)
        return;
    std::string parameterId;
    if (B(m_z, Q("UseDHWProfile"))) {
        auto parameter = std::make_unique<k18599::CoP10ApproximateDHWDemandParameter>();
        parameter->SetID(KernelId(TKernelIdKind::UserProfileDHW, m_id));
        parameter->SetName(ToKernel(S(m_z, Q("UPDHWUserProfile"))));
        parameter->SetAreaRelatedValue(float(F(m_z, Q("UPDHWValueArea"))));
        parameter->SetUsageRelatedValue(float(F(m_z, Q("UPDHWValueUse"))));
        parameter->SetNsp(I(m_z, Q("UPDHWnsp")));
        parameterId = parameter->ID();
        KernelCall([&] { return m_building.AddDHWDemandParameter(std::move(parameter)); });
    } else {
        parameterId = ToKernel(S(m_z, Q("DHWProfile")));
        // No parameter set chosen counts as no demand, like the shared "no demand" set.
        if (parameterId.empty() || parameterId == NoDHWDemandId)
            return;
    }
    const int covering = I(m_z, Q("DHWIsCoveredID"));
    const int index = m_doc.FindZDatenIndex(m_var, covering);
    if (index < 0)
        Stop(Q("Es wurde keine gültige Zone eingetragen, in welcher der TW-Bedarf gedeckt werden soll."));
    k18599::DHWDemand& demand = m_zone->GetBoundaryConditions().AddDHWDemand(
        KernelId(TKernelIdKind::DHWDemand, m_id), ToKernel(Q("TW-Bedarf ") + m_name));
    demand.SetCoveringZoneID(ZoneId(covering));
    demand.SetParameterID(parameterId);
    const int basedOn = I(m_z, Q("DHWDemandBasedOn"));
    demand.SetDemandBasedOn(basedOn);
    const double referenceArea = F(m_z, Q("DHWReferenceAerea"));
    if (referenceArea > 0.01)
        demand.SetReferenceArea(float(referenceArea));
    m_data.ZDaten[std::size_t(index)].HasWarmWater = true;
    if (basedOn == 0 || basedOn == 2) {
        const double multiplier = F(m_z, Q("DHWMultiplier"));
        if (multiplier < 1)
            Warn(Q("Der Multiplikator für den nutzungsabhängigen Warmwasserbedarf ist Null."));
        else
            demand.SetMultiplier(float(multiplier));
    }
}

// --- Ventilation, airtightness and geometry of the zone being filled -------------------------

void TZonenLauf::TransferAirtightness()
{
    k18599::P0ZoneVentilation& vent = m_zone->GetVentilation();
    if (B(m_z, Q("ZoneUseDichtheit"))) {
        const int category = I(m_z, Q("ZoneDKategorie"));
        if (category == 5) {
            const double n50 = F(m_z, Q("ZoneN50"));
            if (n50 < 0.01)
                ECalcException::Throw(Q("Es wurde in der Zone \"") + m_name +
                                      Q("\" kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben."));
            vent.SetAirtightnessCategory(0);
            vent.SetN50(float(n50));
        } else if (category == 0) {
            Stop(Q("Es wurde keine gültige Dichtheitskategorie ausgewählt."));
        } else {
            vent.SetAirtightnessCategory(category);
        }
    } else {
        const int category = I(m_v, Q("DKategorie"));
        if (category == 5) {
            const double n50 = F(m_v, Q("n50"));
            if (n50 < 0.01)
                ECalcException::Throw(
                    Q("Es wurde bei den Grundlagen kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben."));
            vent.SetAirtightnessCategory(0);
            vent.SetN50(float(n50));
        } else {
            vent.SetAirtightnessCategory(category);
        }
    }
    if (m_modus == modeKfW && m_o.Aenderung && vent.AirtightnessCategory() == 2)
        Stop(Q("Gemäß KfW TFAQ Nr. 2.19 kann die Dichtheitskategorie II für Bestandsgebäude nicht angesetzt werden."));
}

void TZonenLauf::TransferMechanicalVentilation()
{
    k18599::P0ZoneVentilation& vent = m_zone->GetVentilation();
    k18599::AirHandlingUnit& unit = vent.GetAirHandlingUnit();
    const int airConditioning = I(m_z, Q("AirConditioning"));
    unit.SetAirConditioning(airConditioning);
    unit.SetVentilationType(I(m_z, Q("VentilationType")));
    unit.SetCalculateContribution(B(m_z, Q("bCalculateContribution")));
    unit.SetRLTOff(B(m_z, Q("RLTOff")));
    if (airConditioning == 3)
        unit.SetIncreasedVolumeFlowForCooling(B(m_z, Q("bIncreasedVolumeFlowforCooling")));
    vent.SetLocation(I(m_z, Q("Location")));
    if (const double v = F(m_z, Q("VABLd")); v > 0.00001)
        unit.SetExhaustFlow(float(v));
    if (const double v = F(m_z, Q("VZULd")); v > 0.00001)
        unit.SetSupplyFlow(float(v));
    if (const double v = F(m_z, Q("nmechzul")); v > 0.00001)
        unit.SetMechanicalAirChange(float(v));
    const float rate = unit.MechanicalAirChange();
    if (rate > 10)
        Warn(Q("Der eingetragene Anlagenluftwechsel nmech ist sehr groß. (%1 1/h) Bitte den Wert überprüfen!")
                 .arg(FormatFloatGrouped(rate, 1)));
}

void TZonenLauf::TransferVentilationUnit()
{
    k18599::P0ZoneVentilation& vent = m_zone->GetVentilation();
    vent.SetLocation(0);
    m_ventilationUnit = &vent.AddVentilationUnit(KernelId(TKernelIdKind::VentilationUnit, m_id),
                                                 VentilationUnitText(m_name));
    m_ventilationUnit->SetVentilationType(I(m_z, Q("VentilationType")));
    if (const double ak = F(m_z, Q("Ak")); ak > 0.01)
        m_ventilationUnit->SetAk(float(ak));
    m_zone->GetBoundaryConditions().SetRVIsDemandDepending(B(m_z, Q("bRVIsDemandDepending")));
    if (IsSet(m_z, Q("nmechzul"))) {
        const float n = float(F(m_z, Q("nmechzul")));
        m_ventilationUnit->SetMechanicalAirChange(n);
        m_ventilationUnit->SetMechanicalAirChangeDesign(n);
        if (n > 2)
            Warn(Q("Der eingetragene Anlagenluftwechsel nmech ist sehr groß. (%1 1/h) Bitte den Wert überprüfen!")
                     .arg(FormatFloatGrouped(n, 1)));
    }
    if (!B(m_z, Q("bCalculateContribution")))
        vent.SetExhaustShare(std::max(float(F(m_z, Q("Vabl")) / 100), 0.05f));
}

// A floor area that is no finite number, or one beyond any building, would calculate to a
// result without meaning; a negative one is no area at all.
void TZonenLauf::CheckFloorArea(double area) const
{
    if (!std::isfinite(area) || area > ZoneFloorAreaMax)
        Stop(Q("Die Nettogrundfläche ist ungültig."));
    if (area < 0)
        Stop(Q("Die Nettogrundfläche ist negativ."));
}

double TZonenLauf::EnteredFloorArea() const
{
    const double angf = F(m_z, Q("ANGF"));
    CheckFloorArea(angf);
    return angf;
}

// The volumes as the kernel takes them, in single precision: a value beyond its range is no
// number there. An air volume above the gross volume is no building: the air lies inside it.
void TZonenLauf::CheckVolumes(double gross, double net) const
{
    if (!std::isfinite(float(gross)))
        Stop(Q("Das Bruttovolumen ist ungültig."));
    if (!std::isfinite(float(net)))
        Stop(Q("Das Luftvolumen ist ungültig."));
    if (gross > 0 && net > gross)
        Stop(Q("Das Luftvolumen ist größer als das Bruttovolumen."));
}

void TZonenLauf::TransferZoneGeometryNWG()
{
    k18599::P0Geometry& geo = m_zone->GetGeometry();
    geo.SetNetFloorArea(float(EnteredFloorArea()));
    geo.SetNetVolume(float(F(m_z, Q("LVolumen"))));
    geo.SetGrossVolume(float(F(m_z, Q("Volumen"))));
    const double zoneHg = F(m_z, Q("hg"));
    const double buildingHg = F(m_v, Q("hg"));
    if (B(m_z, Q("UseGeometry"))) {
        geo.SetStoreyHeight(float(zoneHg));
        geo.SetLength(float(F(m_z, Q("L"))));
        geo.SetWidth(float(F(m_z, Q("B"))));
        geo.SetNumberOfStoreys(int(std::lround(F(m_z, Q("ng")))));
    } else {
        geo.SetStoreyHeight(float(buildingHg));
        geo.SetLength(float(F(m_v, Q("LK"))));
        geo.SetWidth(float(F(m_v, Q("Bk"))));
        geo.SetNumberOfStoreys(I(m_v, Q("NG")));
    }

    const double roomHeight = F(m_z, Q("I1"));
    if (roomHeight > 0 && roomHeight < zoneHg) {
        m_zone->GetLawInput().SetRoomHeight(float(roomHeight));
    } else {
        if (roomHeight > 0 && roomHeight > zoneHg)
            Warn(Q("die eingegebene Raumhöhe ist größer als die Geschosshöhe und wird daher nicht angesetzt."));
        const double buildingRoomHeight = F(m_v, Q("HRoom"));
        if (buildingRoomHeight > 0 && buildingRoomHeight < buildingHg) {
            m_zone->GetLawInput().SetRoomHeight(float(buildingRoomHeight));
        } else {
            m_zone->GetLawInput().SetRoomHeight(-1);
            if (buildingRoomHeight > 0)
                ECalcException::Throw(Q("Die eingegebene Raumhöhe im Projekt ist nicht kleiner als die Geschosshöhe."));
        }
    }

    m_record->VolBrut = geo.GrossVolume();
    m_record->Z_ANGF = geo.NetFloorArea();
    m_record->Z_AN = geo.NetFloorArea();
    for (const TRoom& room : m_rooms) {
        if (room.zone != m_id)
            continue;
        if (room.useGeometry) {
            geo.SetGrossVolume(geo.GrossVolume() + room.volumen);
            geo.SetNetVolume(geo.NetVolume() + room.lVolumen);
            geo.SetNetFloorArea(geo.NetFloorArea() + room.angf);
            m_record->VolBrut += room.volumen;
            m_record->VolNet += room.lVolumen;
            m_record->Z_ANGF += room.angf;
            m_record->Z_AN += room.angf;
        } else if (room.useConstructions && room.hasSketch) {
            MOut(Q("Die Geometrie (Ve, V, Angf) des Raumes \"") + room.name +
                     Q("\" wird nicht berücksichtigt, obwohl dessen Bauteile/Fenster berücksichtigt werden."),
                 moHint);
        }
    }
    // With the rooms' areas and volumes.
    CheckFloorArea(geo.NetFloorArea());
    CheckVolumes(geo.GrossVolume(), geo.NetVolume());
    if (ChecksDemandModes(m_modus, m_o)) {
        if (geo.NetVolume() < 0.01f)
            Stop(Q("Es wurde kein Luftvolumen eingegeben."));
        if (geo.NetFloorArea() < 0.01f)
            Stop(Q("Es wurde keine Nettogrundfläche Angf eingegeben."));
    }
}

void TZonenLauf::TransferZoneAreasWG()
{
    const double hg = F(m_v, Q("hg"));
    const bool checks = ChecksDemandModes(m_modus, m_o);
    if (checks && (hg < 2 || hg > 5))
        ECalcException::Throw(Q("Die Geschosshöhe hg muss auf der \"Gebäude\"-Seite (sinnvoll) eingegeben werden."));
    const double ve = F(m_z, Q("Volumen"));
    CheckVolumes(ve, F(m_z, Q("LVolumen")));
    // Without a usable storey height (modes that do not ask for one) the usual storey height's
    // factor holds instead of dividing by zero.
    const double an = (hg >= 2.5 && hg <= 3) || hg < 0.01 ? ve * 0.32 : ve * (1 / hg - 0.04);
    m_record->Z_AN = float(an);
    const bool oneDwellingWithBasement = m_results.AnzWE == 1 && B(m_p, Q("UGBeheizt"));
    const double comparison = double(m_record->Z_AN) * (oneDwellingWithBasement ? 0.8148148148148148 : 0.9166666666666666);

    k18599::P0Geometry& geo = m_zone->GetGeometry();
    const double angfInput = EnteredFloorArea();
    double angf = angfInput;
    const double living = F(m_z, Q("Wohnflaeche"));
    if (angfInput > 0.01) {
        if (angfInput > comparison * 1.2)
            Hint(Q("Die Nettogrundfläche Angf ist min. 20% größer als die rechnerische Angf aus DIN 18599-1 Abs. 8.2.1, "
                   "bitte ggf. überprüfen!"));
    } else {
        if (m_o.QNG_LCA)
            Stop(Q("Bei einer Berechnung nach QNG/LCA muss die Nettogrundfläche ermittelt und eingegeben werden."));
        if (living > 0.01) {
            angf = living * 1.1;
            if (checks)
                Hint(Q("Es wurde keine Nettogrundfläche A NGF eingegeben. Hilfsweise wird die Nettogrundfläche nach DIN "
                       "18599-1 (27) aus der Wohnfläche berechnet. (%1 m²)")
                         .arg(FormatFloatGrouped(angf, 1)));
        } else {
            angf = comparison;
            Warn(Q("Es wurde keine Nettogrundfläche A NGF eingegeben. Hilfsweise wird die Nettogrundfläche aus DIN "
                   "18599-1 Abs. 8.2.1 verwendet. (%1 m²)")
                     .arg(FormatFloatGrouped(angf, 1)));
        }
    }
    geo.SetNetFloorArea(float(angf));
    if (living > 0.01) {
        geo.SetLivingArea(float(living));
        if (living > angf)
            Warn(Q("Die Wohnfläche ist größer als die Nettogrundfläche A NGF, bitte überprüfen!"));
    } else {
        const double derived = angf / 1.1;
        geo.SetLivingArea(float(derived));
        Warn(Q("Es wurde keine Wohnfläche eingegeben. Hilfsweise wird die Wohnfläche gem. DIN 18599-1 (27) aus A NGF "
               "berechnet. (%1 m²)")
                 .arg(FormatFloatGrouped(derived, 1)));
    }
    geo.SetGrossVolume(float(ve));
    geo.SetStoreyHeight(float(hg));
    geo.SetLength(float(F(m_v, Q("LK"))));
    geo.SetWidth(float(F(m_v, Q("Bk"))));
    geo.SetNumberOfStoreys(I(m_v, Q("NG")));
}

}  // namespace

bool IsElementMode(TBerechnungsModus modus)
{
    return modus == modeGEGElements || modus == modeElementsKfW;
}

bool IsEnergyDemandMode(TBerechnungsModus modus, bool eawBedarf)
{
    return modus == modeGEG || modus == modeFree || modus == modeKfW || (modus == modeExistingBuilding && eawBedarf);
}

TMemTable& VariantRow(TProjektDokument& doc, int aVar)
{
    TMemTable& v = doc.PTabellen->VariantenLookup;
    if (!v.Locate(Q("Nr"), aVar))
        EInternException::Throw(Q("Interner Fehler! Die Variante %1 hat keine Zeile.").arg(aVar));
    return v;
}

void ReadZDaten(const TProjektDokument& doc, const TMemTable& zone, TPZDaten18599& record)
{
    record.Name = S(zone, Q("Bezeichnung")).left(ZoneNameLength);
    record.ID = I(zone, Q("ID"));
    record.Ti = float(F(zone, Q("Innentemperatur")));
    record.LW = float(F(zone, Q("Luftwechsel")));
    record.VolBrut = float(F(zone, Q("Volumen")));
    record.VolNet = float(F(zone, Q("LVolumen")));
    record.Z_ANGF = float(F(zone, Q("ANGF")));
    if (doc.PrjMode == prjNWG)
        record.Z_AN = float(F(zone, Q("ANGF")));
    record.Z_Awohn = float(F(zone, Q("Wohnflaeche")));
}

TRechenSchritte::TRechenSchritte(TProjektDokument& doc, k18599::TKernelNavigator& navigator,
                                 TKernelGebaeude& gebaeude, const IRechenFenster* fenster)
    : m_doc(doc), m_navigator(navigator), m_gebaeude(gebaeude), m_fenster(fenster)
{
}

void TRechenSchritte::CreateKernelBuilding(int aVar)
{
    ::CreateKernelBuilding(m_doc, m_navigator, m_gebaeude, aVar);
    Modus = m_doc.Modus;
}

void TRechenSchritte::CalcPreparation(int aVar)
{
    LogElapsed(QString());
    CreateKernelBuilding(aVar);
    TPCommonDaten& results = m_doc.PResultsData.at(std::size_t(aVar));
    const TOptions& o = m_doc.Optionen;
    if (m_doc.PrjMode == prjNWG)
        results.strGebaeudetyp = m_fenster ? m_fenster->GebaeudetypNWGText() : QString();
    results.AnzWE = I(m_doc.PTabellen->ProjektTabelle, Q("AnzWE"));
    m_gebaeude.Building(aVar).GetEnEVRelatedInput().SetBuildingType(o.GEGGebaeudeType);
    results.b65EERequired =
        !(o.EEAusnahme || (o.Aenderung && !o.HeizungNeu) || Modus == modeExistingBuilding || o.GEGMode == 6);
    results.fFactorDirectElectricalHeating = 1.0f;
    if (o.GEGMode == 5 && o.EEAusnahme) {
        const int exception = I(m_doc.PTabellen->ProjektTabelle2, Q("GEG24Exception"));
        if (o.Aenderung) {
            if (exception == 6)
                ECalcException::Throw(Q("Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den "
                                        "65%-EE-Nachweis ist für Umbauten nicht zutreffend."));
        } else if (exception == 0 || exception == 3 || exception == 4 || exception == 5 || exception == 7) {
            ECalcException::Throw(Q("Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den "
                                    "65%-EE-Nachweis ist für Neubauten nicht zutreffend."));
        }
    }
    LogElapsed(Q("Calc Prparation"));
}

void TRechenSchritte::ResetLCADaten(int aVar)
{
    ::ResetLCADaten(m_doc.PResultsData.at(std::size_t(aVar)));
}

void ResetLCADaten(TPCommonDaten& results)
{
    TLCADaten& lca = results.LCADaten;
    lca.fNRF = results.A_NGF_Building;
    lca.fBGF = results.A_NGF_Building;
    lca.fQpne_A1A3 = lca.fGWP_A1A3 = 0;
    lca.fQpne_B4 = lca.fGWP_B4 = 0;
    lca.fQpne_C3C4 = lca.fGWP_C3C4 = 0;
    lca.fQpne_D = lca.fGWP_D = 0;
    lca.fBuildingMass = lca.fRenewableBuildingMass = 0;
}

void TRechenSchritte::CalcZones(int aVar)
{
    LogElapsed(QString());
    TZonenLauf(m_doc, m_gebaeude, Modus, aVar).Run();
    LogElapsed(Q("Calc Zones"));
}

void CalcActiveVariants(TProjektDokument& doc, bool onCalcExceptionRaise, bool onVerbrauchExceptionRaise,
                        bool onlyActive, bool onlyDirty)
{
    if (doc.VariantenListe.size() <= 1)
        return;
    // The caller's NoCalcFlag comes back, so automatic recalculation after edits stays as it was.
    struct TRestore {
        TProjektDokument& doc;
        bool noCalc;
        ~TRestore()
        {
            doc.NoCalcFlag = noCalc;
            doc.NoRefCalcFlag = false;
            doc.OnCalcExceptionRaise = false;
            doc.OnVerbrauchExceptionRaise = false;
        }
    } restore{doc, doc.NoCalcFlag};
    doc.NoCalcFlag = false;
    doc.NoRefCalcFlag = true;
    doc.OnCalcExceptionRaise = onCalcExceptionRaise;
    doc.OnVerbrauchExceptionRaise = onVerbrauchExceptionRaise;
    QList<int> variants;
    for (const QString& name : doc.VariantenListe) {
        const int aVar = VNrOf(doc, name);
        if (onlyActive && !VIsActive(doc, aVar))
            continue;
        if (onlyDirty && !doc.VarIsDirty.at(std::size_t(aVar)))
            continue;
        variants.append(aVar);
    }
    if (ICalcNavigator* navigator = doc.CalcNavigator())
        navigator->CalcVariants(variants, calcAll, true, calcLCAAll);
}
