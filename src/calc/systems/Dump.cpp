/*
 * Writes the systems of a variant, and on request its description lines and results, as indented
 * plain text. DumpSystems walks the units, circuits, types, links and electricity generators in a
 * fixed order. Their objects go through Object, which writes one line with the identity, the
 * recorded properties and then the members that TMembers finds worth showing. DumpSystemTransfer
 * starts from that text and appends the description lists and the per-variant records of the
 * document. The line tags and the order of the values are the format, so a change to either
 * changes the output for the same data.
 */
#include "calc/systems/Dump.h"

#include "calc/systems/Beschreibung.h"
#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"

#include <QTextStream>

namespace {

using namespace k18599;

// Kernel texts are std::string and are read as UTF-8 here, while the model's own texts are already
// QString and go to the stream directly.
QString Q8(const std::string& text)
{
    return QString::fromStdString(text);
}

// --- Heating and hot water ------------------------------------------------------------------
// The members of the heating and hot-water objects that the transfer writes without recording
// them in Properties: each one that differs from a new object's, a Value<T> when its standard
// switch is off or a value was written under it, a monthly-values object when it holds one.

class TMembers {
public:
    // Keeps a reference to the stream, so an instance must not outlive it. HeatingAndDHWMembers
    // creates one on the stack for each object.
    explicit TMembers(QTextStream& out) : m_out(out) {}
    // T is deduced from both value and initial, so the two must have exactly the same type. That
    // is why callers write 0.0f or std::string() and not 0.0 or "".
    template <typename T>
    void operator()(const char* name, const T& value, const T& initial)
    {
        if (value != initial)
            m_out << ' ' << name << '=' << Text(value);
    }
    template <typename T>
    void operator()(const char* name, const Value<T>& value)
    {
        // With the standard switch off even a zero is written, because it was set on purpose. With
        // the switch on, only a value other than T{} shows, and "(standard)" marks that it is
        // stored but the switch is still on.
        if (!value.isDefault)
            m_out << ' ' << name << '=' << Text(value.UserValue());
        else if (value.UserValue() != T{})
            m_out << ' ' << name << '=' << Text(value.UserValue()) << "(standard)";
    }
    // Accepts a null pointer and then writes nothing. Months are indexed 0 to 11, and the block is
    // all or nothing: one month other than zero brings out all twelve.
    void Months(const char* name, const P0MonthlyValue* values)
    {
        if (!values)
            return;
        // The single value counts as content too, so an object with twelve zero months but an
        // fValue other than zero is still written.
        bool any = values->fValue() != 0;
        for (int m = 0; m < 12; ++m)
            any = any || values->Item(m) != 0;
        if (!any)
            return;
        m_out << ' ' << name << "=[";
        for (int m = 0; m < 12; ++m)
            m_out << (m ? " " : "") << Text(values->Item(m));
        // The bar separates the twelve months from the single value, which would otherwise read as
        // a thirteenth month.
        m_out << " | " << Text(values->fValue()) << ']';
    }
    // The parameter standard is the object's own switch. While it is on nothing is written, even
    // if the dimensions in g differ from a new object's.
    void Geometry(const char* name, bool standard, const SystemGeometry& g)
    {
        if (!standard)
            m_out << ' ' << name << "=[" << Text(g.L) << ' ' << Text(g.B) << ' ' << Text(g.hg) << ' ' << g.ng << ' '
                  << Text(g.Angf) << ']';
    }
    // Writes without any test, so the caller decides whether a location is worth showing. The
    // zones follow the kind number after commas, which keeps the whole location one word as long
    // as the names hold no spaces.
    void Place(const char* name, const Location& l)
    {
        m_out << ' ' << name << '=' << l.LocationKind();
        for (const std::string& zone : l.Zones())
            m_out << ',' << Q8(zone);
    }
    // Every pair is written in list order, with no comparison to a default; an empty list leaves
    // no trace.
    void Zones(const std::vector<std::pair<std::string, float>>& zones)
    {
        for (const auto& [zone, share] : zones)
            m_out << " Zone=" << Q8(zone) << ' ' << Text(share);
    }

private:
    // The overloads pick the text form by the exact member type. A double would not compile, since
    // its conversions to bool, the integers and float rank equally; a member of a new type needs
    // an overload here.
    static QString Text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString Text(int16_t v) { return QString::number(v); }
    static QString Text(int32_t v) { return QString::number(v); }
    // Floats take the kernel's PropertyText, not the stream's own number format, so a change to
    // the stream's precision would not affect them.
    static QString Text(float v) { return Q8(PropertyText(v)); }
    static QString Text(const std::string& v) { return Q8(v); }
    QTextStream& m_out;
};

// The dynamic_cast chain takes the first class that matches and skips the rest. A class derived
// from another one in the chain must therefore be tested before its base. An object of none of
// these classes adds nothing.
void HeatingMembers(TMembers& f, const SystemObject& o)
{
    if (const auto* c = dynamic_cast<const HeatingCircuit*>(&o)) {
        // The reference object is built once, on first use, and supplies the defaults from the
        // class's own constructor. A changed default there changes what is left out here without
        // an edit in this function.
        static const HeatingCircuit n("", "");
        f("UserTemperatures", c->UserTemperatures, n.UserTemperatures);
        f("FlowTemperature", c->FlowTemperature, n.FlowTemperature);
        f("ReturnTemperature", c->ReturnTemperature, n.ReturnTemperature);
    } else if (const auto* d = dynamic_cast<const HeatingDistribution*>(&o)) {
        static const HeatingDistribution n("", "");
        f("PipeSystem", d->PipeSystem, n.PipeSystem);
        f("NetworkType", d->NetworkType, n.NetworkType);
        f("BuildingGroup", d->BuildingGroup, n.BuildingGroup);
        f("HydraulicBalancing", d->HydraulicBalancing, n.HydraulicBalancing);
        f("FlowTemperatureAdaptation", d->FlowTemperatureAdaptation, n.FlowTemperatureAdaptation);
        f("ReturnTemperatureLimitation", d->ReturnTemperatureLimitation, n.ReturnTemperatureLimitation);
        f("OverflowValve", d->OverflowValve, n.OverflowValve);
    } else if (const auto* t = dynamic_cast<const HeatEmissionType*>(&o)) {
        static const HeatEmissionType n("", "");
        // The cast gives Class the same type as the literal -1, which the template needs. Class
        // and Kind are compared with -1 and not with the new object, so a 0 in either is written.
        f("Class", int32_t(t->Class), -1);
        f("Kind", t->Kind, -1);
        f("Variant", t->Variant, n.Variant);
        f("ControlType", t->ControlType, n.ControlType);
        f("System", t->System, n.System);
        f("Insulation", t->Insulation, n.Insulation);
        f("Location", t->Location, n.Location);
        f("Arrangement", t->Arrangement, n.Arrangement);
        f("Actuator", t->Actuator, n.Actuator);
        f("SingleRoomControl", t->SingleRoomControl, n.SingleRoomControl);
        f("CoverDepth", t->CoverDepth, n.CoverDepth);
        f("RadiatorType", t->RadiatorType, n.RadiatorType);
        f("AirOutlet", t->AirOutlet, n.AirOutlet);
        f("BurnerAndFan", t->BurnerAndFan, n.BurnerAndFan);
        f("AirHeaterKind", t->AirHeaterKind, n.AirHeaterKind);
        f("HeatingMode", t->HeatingMode, n.HeatingMode);
        f("ControlledVariable", t->ControlledVariable, n.ControlledVariable);
        f("ControlQuality", t->ControlQuality, n.ControlQuality);
        f("FurtherSetting", t->FurtherSetting, n.FurtherSetting);
        f("NumberOfEmitters", t->NumberOfEmitters, n.NumberOfEmitters);
        f("NumberOfEmitters2", t->NumberOfEmitters2, n.NumberOfEmitters2);
        f("NumberOfDevices", t->NumberOfDevices, n.NumberOfDevices);
        // The names count from 1, so index 0 is written as NumberOfUnits1. The temporary string
        // behind c_str() lives until the call has ended, which is long enough because the name is
        // streamed inside it.
        for (std::size_t i = 0; i < t->NumberOfUnits.size(); ++i)
            f(("NumberOfUnits" + std::to_string(i + 1)).c_str(), t->NumberOfUnits[i], n.NumberOfUnits[i]);
        f("OnePipeNotRenovated", t->OnePipeNotRenovated, n.OnePipeNotRenovated);
        f("IntermittentOperation", t->IntermittentOperation, n.IntermittentOperation);
        f("CertifiedProduct", t->CertifiedProduct, n.CertifiedProduct);
        f("FurtherFlag", t->FurtherFlag, n.FurtherFlag);
        f("Decentral", t->Decentral, n.Decentral);
        f("SecondFlag", t->SecondFlag, n.SecondFlag);
        f("Height", t->Height, n.Height);
        // Calls with two arguments take the Value<T> overload, which judges by the standard switch
        // and needs no reference object.
        f("Value1", t->Value1);
        f("Value2", t->Value2);
        f("Value3", t->Value3);
    } else if (const auto* e = dynamic_cast<const HeatEmission*>(&o)) {
        f.Zones(e->Zones());
    } else if (const auto* t = dynamic_cast<const HeatingPipeType*>(&o)) {
        static const HeatingPipeType n("", "");
        f("InsulationClass", t->InsulationClass, n.InsulationClass);
        f("U", t->U, n.U);
    } else if (const auto* p = dynamic_cast<const HeatingPipe*>(&o)) {
        static const HeatingPipe n("", "");
        f("PipeKind", p->PipeKind, n.PipeKind);
        f("Setting", p->Setting, n.Setting);
        f("Length", p->Length);
        f("U", p->U);
    } else if (const auto* t = dynamic_cast<const HeatingPumpType*>(&o)) {
        static const HeatingPumpType n("", "");
        f("Sizing", t->Sizing, n.Sizing);
        f("Value1", t->Value1);
    } else if (const auto* p = dynamic_cast<const HeatingPump*>(&o)) {
        static const HeatingPump n("", "");
        f("Control", p->Control, n.Control);
        // The pump's own geometry depends on its own switch. The geometry switch of a circuit is
        // handled separately, in HeatingAndDHWMembers.
        f.Geometry("Geometry", p->UseStandardGeometry, p->Geometry);
        f("IntermittentOperation", p->IntermittentOperation, n.IntermittentOperation);
        f("HydraulicBalancing", p->HydraulicBalancing, n.HydraulicBalancing);
        f("OverflowValves", p->OverflowValves, n.OverflowValves);
        f("Value1", p->Value1);
        f("Value2", p->Value2);
        f("Value3", p->Value3);
        f("Value5", p->Value5);
        f("Ratio", p->Ratio);
        f("Value7", p->Value7);
        f("Value8", p->Value8);
    } else if (const auto* t = dynamic_cast<const BufferStorageType*>(&o)) {
        static const BufferStorageType n("", "");
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("AdditionalChargingPump", t->AdditionalChargingPump, n.AdditionalChargingPump);
        f("Flag", t->Flag, n.Flag);
        f("Value1", t->Value1);
        f("Value2", t->Value2);
        f("Value3", t->Value3);
    } else if (const auto* s = dynamic_cast<const BufferStorage*>(&o)) {
        static const BufferStorage n("", "");
        f("NoDistribution", s->NoDistribution, n.NoDistribution);
        f("Arrangement", s->Arrangement, n.Arrangement);
        f("Flag", s->Flag, n.Flag);
        f("Value1", s->Value1);
        f("Value2", s->Value2);
        f("Value3", s->Value3);
    } else if (const auto* u = dynamic_cast<const HeatingUnit*>(&o)) {
        static const HeatingUnit n("", "");
        f("UnitFlag", u->UnitFlag, n.UnitFlag);
    }
}

// Works like HeatingMembers, but builds no reference objects: test points are always listed, and
// monthly values are judged by Months alone.
void HeatGeneratorMembers(TMembers& f, const SystemObject& o)
{
    if (const auto* t = dynamic_cast<const HeatPumpType*>(&o)) {
        // Heating points come first and hot-water points second, all under the name "point", so
        // only the order tells the two lists apart. The text contains quotes and is never empty,
        // so the comparison with an empty string lets every point through.
        for (const auto* points : {&t->HeatingTestPoints, &t->DHWTestPoints})
            for (const HeatGeneratorPoint& p : *points)
                f("point", p.Id + " \"" + p.Name + "\" " + PropertyText(p.A) + ' ' +
                               PropertyText(p.B) + ' ' + PropertyText(p.C) + ' ' + PropertyText(p.D) + ' ' +
                               PropertyText(p.E),
                  std::string());
    } else if (const auto* t = dynamic_cast<const SorptionHeatPumpType*>(&o)) {
        // The same layout as for the heat pump type above. The two loops stay separate because the
        // lists belong to different classes under different member names.
        for (const auto* points : {&t->HeatingPoints, &t->DHWPoints})
            for (const HeatGeneratorPoint& p : *points)
                f("point", p.Id + " \"" + p.Name + "\" " + PropertyText(p.A) + ' ' + PropertyText(p.B) + ' ' +
                               PropertyText(p.C) + ' ' + PropertyText(p.D) + ' ' + PropertyText(p.E),
                  std::string());
    } else if (const auto* h = dynamic_cast<const HeatPump*>(&o)) {
        // The address of a member is never null, so this is left out only when all months and the
        // single value are zero.
        f.Months("SourceMonthlyValues", &h->SourceMonthlyValues);
        f.Months("ExhaustAirMonthlyValues", &h->ExhaustAirMonthlyValues);
    } else if (const auto* x = dynamic_cast<const ExhaustAirHeatPump*>(&o)) {
        f.Months("MonthlyValues", &x->MonthlyValues);
    }
}

// The same first-match chain for the hot-water classes. Branches without a reference object n
// compare with literals or write Value<T> members, so a default changed in those constructors must
// be matched here by hand.
void DHWMembers(TMembers& f, const SystemObject& o)
{
    if (const auto* d = dynamic_cast<const DHWDistribution*>(&o)) {
        static const DHWDistribution n("", "");
        f("CirculationKind", d->CirculationKind, n.CirculationKind);
        f("DecentralSupply", d->DecentralSupply, n.DecentralSupply);
        f("CirculationPumpFlag", d->CirculationPumpFlag, n.CirculationPumpFlag);
        f("NetworkType", d->NetworkType, n.NetworkType);
        f("UsageGroup", d->UsageGroup, n.UsageGroup);
        f("RunningTime", d->RunningTime);
    } else if (const auto* u = dynamic_cast<const DHWUnit*>(&o)) {
        static const DHWUnit n("", "");
        f("Enabled", u->Enabled, n.Enabled);
    } else if (const auto* e = dynamic_cast<const DHWEmission*>(&o)) {
        // The text holds at least the separating space, so it never equals the empty string: every
        // share is written, even one of zero, and a zone listed twice appears twice.
        for (const DHWZoneShare& z : e->Zones)
            f("Zone", z.Zone + ' ' + PropertyText(z.Share), std::string());
    } else if (const auto* t = dynamic_cast<const DHWPipeType*>(&o)) {
        static const DHWPipeType n("", "");
        f("InsulationStandard", t->InsulationStandard, n.InsulationStandard);
        f("UValue", t->UValue, n.UValue);
    } else if (const auto* p = dynamic_cast<const DHWPipe*>(&o)) {
        static const DHWPipe n("", "");
        f("PipeKind", p->PipeKind, n.PipeKind);
        f("Length", p->Length);
        f("UValue", p->UValue);
        f("DecentralSetting", p->DecentralSetting, n.DecentralSetting);
        f("DecentralDeviceCount", p->DecentralDeviceCount);
    } else if (const auto* t = dynamic_cast<const DHWPumpType*>(&o)) {
        static const DHWPumpType n("", "");
        f("Dimensioning", t->Dimensioning, n.Dimensioning);
        f("PumpPower", t->PumpPower);
        f("PumpTypeValue3", t->PumpTypeValue3);
    } else if (const auto* p = dynamic_cast<const DHWPump*>(&o)) {
        static const DHWPump n("", "");
        f("Enabled", p->Enabled, n.Enabled);
        f("PumpControl", p->PumpControl, n.PumpControl);
        f("PumpPower", p->PumpPower, n.PumpPower);
        f("HeaterPressureDrop", p->HeaterPressureDrop);
        f("MaxPipeLength", p->MaxPipeLength);
    } else if (const auto* t = dynamic_cast<const DHWStorageType*>(&o)) {
        static const DHWStorageType n("", "");
        // As with other kinds compared with -1, the value 0 counts as a real choice and is
        // written.
        f("StorageKind", t->StorageKind, -1);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("ElectricStorageSetting", t->ElectricStorageSetting, n.ElectricStorageSetting);
        f("StorageTypeFlag", t->StorageTypeFlag, n.StorageTypeFlag);
        f("Volume", t->Volume, n.Volume);
        f("StandbyLoss", t->StandbyLoss, n.StandbyLoss);
        f("ChargingPumpPower", t->ChargingPumpPower, n.ChargingPumpPower);
        f("StandbyPartVolume", t->StandbyPartVolume, n.StandbyPartVolume);
        f("SolarPartVolume", t->SolarPartVolume, n.SolarPartVolume);
    } else if (const auto* s = dynamic_cast<const DHWStorage*>(&o)) {
        static const DHWStorage n("", "");
        f("StorageSettingI1", s->StorageSettingI1, n.StorageSettingI1);
        f("StorageFlag", s->StorageFlag, n.StorageFlag);
        f("StorageSwitch", s->StorageSwitch, n.StorageSwitch);
        f("Volume", s->Volume);
        f("StandbyLoss", s->StandbyLoss);
        f("ChargingPumpPower", s->ChargingPumpPower);
        f("StandbyPartVolume", s->StandbyPartVolume);
        f("SolarPartVolume", s->SolarPartVolume);
    } else if (const auto* t = dynamic_cast<const SolarType*>(&o)) {
        static const SolarType n("", "");
        f("CollectorKind", t->CollectorKind, -1);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("SolarTypeSwitch", t->SolarTypeSwitch, n.SolarTypeSwitch);
        f("SolarTypeValue5", t->SolarTypeValue5);
        f("SolarTypeValue6", t->SolarTypeValue6);
        f("SolarTypeValue7", t->SolarTypeValue7);
        f("SolarTypeValue8", t->SolarTypeValue8);
    } else if (const auto* g = dynamic_cast<const SolarGenerator*>(&o)) {
        static const SolarGenerator n("", "");
        f("SolarSwitchA", g->SolarSwitchA, n.SolarSwitchA);
        f("SolarSwitchB", g->SolarSwitchB, n.SolarSwitchB);
        f("SolarHeatingMode", g->SolarHeatingMode, n.SolarHeatingMode);
        f("HeatingStorageID", g->HeatingStorageID, n.HeatingStorageID);
        f("DHWUnitID", g->DHWUnitID, n.DHWUnitID);
        f("StorageID", g->StorageID, n.StorageID);
        f("SolarPresetA", g->SolarPresetA, n.SolarPresetA);
        f("SolarPresetB", g->SolarPresetB, n.SolarPresetB);
        f("SolarPresetC", g->SolarPresetC, n.SolarPresetC);
        f("Orientation", g->Orientation, n.Orientation);
        f("Tilt", g->Tilt, n.Tilt);
        f("CollectorArea", g->CollectorArea);
        f("SolarPumpPower", g->SolarPumpPower, n.SolarPumpPower);
        f.Months("SolarPumpHours", &g->SolarPumpHours);
        // These two calls return pointers, which Months tests for null before reading. The solar
        // pump hours above are a member and are passed by address.
        f.Months("DHWYields", g->DHWYields());
        f.Months("HeatingYields", g->HeatingYields());
    } else if (const auto* t = dynamic_cast<const ElectricDHWHeaterType*>(&o)) {
        static const ElectricDHWHeaterType n("", "");
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("ControlKind", t->ControlKind, -1);
    } else if (const auto* t = dynamic_cast<const GasStorageHeaterType*>(&o)) {
        static const GasStorageHeaterType n("", "");
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("TypeValue1", t->TypeValue1);
    } else if (const auto* g = dynamic_cast<const GasStorageHeater*>(&o)) {
        // The explicit std::string() is needed for the template. The link is written only when it
        // names a storage.
        f("LinkedDHWStorage", g->LinkedDHWStorage, std::string());
    } else if (const auto* t = dynamic_cast<const DHWBoilerType*>(&o)) {
        static const DHWBoilerType n("", "");
        f("BoilerKind", t->BoilerKind, n.BoilerKind);
        f("BoilerVariant", t->BoilerVariant, n.BoilerVariant);
        f("BurnerKind", t->BurnerKind, n.BurnerKind);
        f("ElectricBoilerControl", t->ElectricBoilerControl, n.ElectricBoilerControl);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("StandbyLossQB70", t->StandbyLossQB70, n.StandbyLossQB70);
        f("EfficiencyNominalLoad", t->EfficiencyNominalLoad, n.EfficiencyNominalLoad);
        f("BoilerValue5", t->BoilerValue5, n.BoilerValue5);
        f("BoilerValue7", t->BoilerValue7, n.BoilerValue7);
        f("NominalPower", t->NominalPower, n.NominalPower);
    } else if (const auto* g = dynamic_cast<const DHWBoiler*>(&o)) {
        // These five members are Value<T> objects here, while the boiler type above holds the same
        // names as plain values compared with a new type object.
        f("StandbyLossQB70", g->StandbyLossQB70);
        f("EfficiencyNominalLoad", g->EfficiencyNominalLoad);
        f("BoilerValue5", g->BoilerValue5);
        f("BoilerValue7", g->BoilerValue7);
        f("NominalPower", g->NominalPower);
    } else if (const auto* t = dynamic_cast<const DHWDistrictHeatingType*>(&o)) {
        static const DHWDistrictHeatingType n("", "");
        f("HeatTransferMedium", t->HeatTransferMedium, n.HeatTransferMedium);
        f("InsulationClass", t->InsulationClass, n.InsulationClass);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
    } else if (const auto* g = dynamic_cast<const DHWDistrictHeating*>(&o)) {
        f("FlowControlInSubstation", g->FlowControlInSubstation, false);
        f("PartnerStation", g->PartnerStation, std::string());
    } else if (const auto* g = dynamic_cast<const DHWFromHeatingBoiler*>(&o)) {
        f("HeatingGeneratorID", g->HeatingGeneratorID, std::string());
        // The f suffix matters: with 0.0 the template would deduce both float and double and the
        // call would not compile.
        f("FlowTemperature", g->FlowTemperature, 0.0f);
        f("ReturnTemperature", g->ReturnTemperature, 0.0f);
    } else if (const auto* t = dynamic_cast<const FreshWaterStationType*>(&o)) {
        static const FreshWaterStationType n("", "");
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("IntegratedBackupHeater", t->IntegratedBackupHeater, n.IntegratedBackupHeater);
        f("StationValueW1", t->StationValueW1);
    } else if (const auto* g = dynamic_cast<const FreshWaterStation*>(&o)) {
        f("HeatingCircuitID", g->HeatingCircuitID, std::string());
        f("ConnectionKind", g->ConnectionKind, -1);
    } else if (const auto* t = dynamic_cast<const DHWHeatPumpType*>(&o)) {
        static const DHWHeatPumpType n("", "");
        f("ControlKind", t->ControlKind, -1);
        f("SourceKind", t->SourceKind, -1);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
        f("UseStandardValues", t->UseStandardValues, n.UseStandardValues);
        f("RelativeCapacity", t->RelativeCapacity, n.RelativeCapacity);
        f("PerformanceDataPrepared", t->PerformanceDataPrepared, n.PerformanceDataPrepared);
        f("TypeSwitch", t->TypeSwitch, n.TypeSwitch);
        f("DefaultSwitchA", t->DefaultSwitchA, n.DefaultSwitchA);
        f("DefaultSwitchB", t->DefaultSwitchB, n.DefaultSwitchB);
        f("DefaultSwitchC", t->DefaultSwitchC, n.DefaultSwitchC);
        f("DefaultSwitchD", t->DefaultSwitchD, n.DefaultSwitchD);
        f("TemperatureLevel", t->TemperatureLevel, n.TemperatureLevel);
        f("TypeValueW1", t->TypeValueW1);
        f("PrimaryCircuitPower", t->PrimaryCircuitPower);
        f("TypeValueW4", t->TypeValueW4);
        f("TypeValueW6", t->TypeValueW6);
        f("TypeValueW11", t->TypeValueW11);
    } else if (const auto* g = dynamic_cast<const DHWHeatPump*>(&o)) {
        static const DHWHeatPump n("", "");
        f("GenSwitchA", g->GenSwitchA, n.GenSwitchA);
        f("GenSwitchB", g->GenSwitchB, n.GenSwitchB);
        f("GenSwitchC", g->GenSwitchC, n.GenSwitchC);
        f("GenSwitchD", g->GenSwitchD, n.GenSwitchD);
        f("GenSwitchE", g->GenSwitchE, n.GenSwitchE);
        f("ExhaustAirWithRecovery", g->ExhaustAirWithRecovery, n.ExhaustAirWithRecovery);
        f("DHWUnitID", g->DHWUnitID, n.DHWUnitID);
        f("BackupHeating", g->BackupHeating, n.BackupHeating);
        f("BackupElectric", g->BackupElectric, n.BackupElectric);
        f("TemperatureLevel", g->TemperatureLevel, n.TemperatureLevel);
        f("HeatSourceKind", g->HeatSourceKind, n.HeatSourceKind);
        f("SourceSwitch", g->SourceSwitch, n.SourceSwitch);
        f("SourceConstant", g->SourceConstant, n.SourceConstant);
        // The monthly values are written whenever they hold something, whatever the flag on the
        // next line says, so a reader must take both together.
        f.Months("SourceMonthlyValues", &g->SourceMonthlyValues);
        f("SourceMonthlyIsDefault", g->SourceMonthlyIsDefault, n.SourceMonthlyIsDefault);
        f("GeneratorValueW9", g->GeneratorValueW9);
        f("GeneratorValueW10", g->GeneratorValueW10);
        f("GeneratorValueW11", g->GeneratorValueW11);
    } else if (const auto* t = dynamic_cast<const ExhaustAirDHWHeatPumpType*>(&o)) {
        static const ExhaustAirDHWHeatPumpType n("", "");
        f("UseStandardValues", t->UseStandardValues, n.UseStandardValues);
        f("ExhaustAirTypeSetting", t->ExhaustAirTypeSetting, n.ExhaustAirTypeSetting);
        f("ConstructionYear", t->ConstructionYear, n.ConstructionYear);
    } else if (const auto* g = dynamic_cast<const ExhaustAirDHWHeatPump*>(&o)) {
        f("IntegratedBackupHeater", g->IntegratedBackupHeater, false);
        f.Months("MonthlyValues", &g->MonthlyValues);
    }
}

// The generator kinds of the heating and hot-water sides by name, in the order of the enumeration.
std::string HeatingOrDHWKind(GeneratorKind kind)
{
    // The index is the distance from GeneratorKind::Boiler, so the order here must follow the
    // enumeration without gaps. A kind one above Boiler gives "DirectElectric". An enumerator
    // added in the middle needs its name at the same place, or all later kinds get the wrong name
    // and the last reads past the table.
    static const char* const names[] = {
        "Boiler", "DirectElectric", "DistrictHeating", "BiomassStove", "FuelHeater", "HallHeater", "CHP",
        "ElectricHeatPump", "GasHeatPump", "SorptionHeatPump", "ExhaustAirHeatPump", "FuelCell", "SolarThermal",
        "ElectricDHWHeater", "GasStorageHeater", "FreshWaterStation", "DHWHeatPump", "DHWFromHeatingBoiler"};
    // The empty string is also a signal: HeatingAndDHWMembers skips the generator members of any
    // kind outside this range.
    if (kind < GeneratorKind::Boiler || kind > GeneratorKind::DHWFromHeatingBoiler)
        return {};
    return names[int(kind) - int(GeneratorKind::Boiler)];
}

// The heating and hot-water members of an object, after its properties.
void HeatingAndDHWMembers(QTextStream& out, const SystemObject& o)
{
    // The checks below are independent, so one object can pass several: a heat pump gets its
    // generator members, then its source location, then its monthly values.
    TMembers f(out);
    if (const auto* c = dynamic_cast<const Circuit*>(&o))
        f.Geometry("Geometry", c->UseStandardGeometry, c->Geometry);
    if (const auto* g = dynamic_cast<const Generator*>(&o); g && !HeatingOrDHWKind(g->Kind).empty()) {
        // The condition has already ruled out an empty name, so the kind is always written here.
        f("Kind", HeatingOrDHWKind(g->Kind), std::string());
        f("DecentralUnitID", g->DecentralUnitID, std::string());
        // Compared with true, so only a switched-off RelativeCapacity leaves a mark.
        f("RelativeCapacity", g->RelativeCapacity, true);
    }
    // The source location is read only when the source does not come from the climate.
    if (const auto* h = dynamic_cast<const HeatPump*>(&o); h && !h->SourceFromClimate())
        f.Place("SourceLocation", h->SourceLocation());
    // If the object is no Storage, s is null; dynamic_cast of a null pointer gives null again, so
    // both tests fail and s is not used. Stores of other classes get no location here.
    if (const auto* s = dynamic_cast<const Storage*>(&o); dynamic_cast<const BufferStorage*>(s) ||
                                                          dynamic_cast<const DHWStorage*>(s))
        f.Place("Location", const_cast<Storage*>(s)->GetLocation());  // a read: stores have no const access
    // Each helper does nothing for a class it does not know, so an object can be passed to all
    // three without a test. Their order fixes the order of the members on the line.
    HeatingMembers(f, o);
    HeatGeneratorMembers(f, o);
    DHWMembers(f, o);
}

// Writes one complete line. The callers put locations, modes and child objects on lines of their
// own after it, so it must end the line itself, and only after the members.
void Object(QTextStream& out, int depth, const char* kind, const SystemObject& o)
{
    // Two spaces for each level: depth 0 starts at the margin, depth 2 after four spaces. The
    // indentation alone shows which parent a line belongs to.
    out << QString(depth * 2, QLatin1Char(' ')) << kind << ' ' << Q8(o.ID()) << " \"" << Q8(o.Name()) << '"';
    if (!o.TypeID().empty())
        out << " type=" << Q8(o.TypeID());
    // Recorded properties are written without a comparison to defaults, in the order in which the
    // object keeps them.
    for (const auto& [name, value] : o.Properties)
        out << ' ' << Q8(name) << '=' << Q8(value);
    HeatingAndDHWMembers(out, o);
    out << '\n';
}

// Unlike TMembers::Place this fills a line of its own, with spaces between the zones. The depth
// should be one more than that of the object it belongs to.
void Place(QTextStream& out, int depth, const Location& l)
{
    out << QString(depth * 2, QLatin1Char(' ')) << "location " << l.LocationKind();
    for (const std::string& zone : l.Zones())
        out << ' ' << Q8(zone);
    out << '\n';
}

// Writes each distribution followed by its pipes and then its pumps. Units and circuits both use
// it, with depth 1.
void Distributions(QTextStream& out, int depth, const SystemList<Distribution>& list)
{
    for (const auto& d : list) {
        Object(out, depth, "distribution", *d);
        // Only cooling distributions have a location of their own written; for the others the
        // locations appear with the pipes.
        if (const auto* c = dynamic_cast<const CoolingDistribution*>(d.get()))
            Place(out, depth + 1, c->GetLocation());
        for (const auto& p : d->Pipes) {
            Object(out, depth + 1, "pipe", *p);
            Place(out, depth + 2, p->GetLocation());
            // These dimensions use the stream's own number format, unlike those of
            // TMembers::Geometry, so the same float may look different in the two places.
            if (!p->UseStandardGeometry)
                out << QString((depth + 2) * 2, QLatin1Char(' ')) << "geometry " << p->Geometry.L << ' '
                    << p->Geometry.B << ' ' << p->Geometry.hg << ' ' << p->Geometry.ng << ' ' << p->Geometry.Angf
                    << '\n';
        }
        for (const auto& p : d->Pumps)
            Object(out, depth + 1, "pump", *p);
    }
}

// Used for the generators of a unit with depth 1 and for the electricity generators with depth 0.
// The details of a generator are indented one level deeper than its object line.
void Generators(QTextStream& out, int depth, const SystemList<Generator>& list)
{
    for (const auto& g : list) {
        Object(out, depth, "generator", *g);
        const QString pad((depth + 1) * 2, QLatin1Char(' '));
        // The carrier line is written for every generator, with empty texts left as gaps.
        // "(standard)" marks a primary energy factor whose standard switch is on.
        out << pad << "carrier " << Q8(g->EnergyCarrierID) << " object " << Q8(g->ObjectID) << " code "
            << g->UserCode << " fp " << g->PrimaryEnergyFactor.Get()
            << (g->PrimaryEnergyFactor.isDefault ? " (standard)" : "") << '\n';
        Place(out, depth + 1, g->GetLocation());
        // The mode number is written even when the mode has no points. The points stand two spaces
        // further in, so they stay grouped under their mode.
        for (const auto& [mode, points] : g->Modes()) {
            out << pad << "mode " << mode << '\n';
            for (const HeatPumpDataPoint& p : points)
                out << pad << "  " << Q8(p.Name) << ' ' << p.Source << ' ' << p.Sink << ' ' << p.COP << ' ' << p.PHI
                    << ' ' << p.Extra << '\n';
        }
        // The pointer is null for a generator without such data, and then the whole block is
        // missing.
        if (const HeatPumpData14825* d = g->Data14825()) {
            out << pad << "14825 " << d->FlowTemperatureLimit << ' ' << d->RatedOutdoorTemperature << ' '
                << d->LowestOutdoorTemperature << " \"" << Q8(d->Name) << "\"\n";
            // Low-temperature points come before medium-temperature ones with no heading between
            // them. The braces form a list of pointers, which requires both members to have the
            // same type.
            for (const auto* points : {&d->LowTemperaturePoints, &d->MediumTemperaturePoints})
                for (const auto& p : *points)
                    out << pad << "  " << Q8(p.Name) << ' ' << p.Power << ' ' << p.FlowTemperature << ' '
                        << p.OutdoorTemperature << ' ' << p.COP << ' ' << p.LoadRatio << '\n';
        }
    }
}

// The order under a unit is distributions, storages, the cooling extras and last the generators.
// The title is the tag of the list and appears on the unit's line only.
void Units(QTextStream& out, const char* title, const SystemList<GenerationUnit>& list)
{
    for (const auto& u : list) {
        Object(out, 0, title, *u);
        Distributions(out, 1, u->Distributions);
        for (const auto& s : u->Storages)
            Object(out, 1, "storage", *s);
        // The list holds the general unit type, so the cooling parts are reached by a cast. Units
        // of other classes skip the pumps and the storage location.
        if (const auto* c = dynamic_cast<const CoolingUnit*>(u.get())) {
            for (const auto& p : c->PrimaryPumps)
                Object(out, 1, "primary pump", *p);
            for (const auto& p : c->RecoolingPumps)
                Object(out, 1, "recooling pump", *p);
            // A StorageKind of 0 suppresses the location line, whatever StorageLocation() would
            // return.
            if (c->StorageKind != 0)
                Place(out, 1, c->StorageLocation());
        }
        Generators(out, 1, u->Generators);
    }
}

// Writes a circuit, its distributions and its emissions. The zones of heating and hot-water
// emissions come from the member functions, on the emission's own line.
void Circuits(QTextStream& out, const char* title, const SystemList<Circuit>& list)
{
    for (const auto& c : list) {
        Object(out, 0, title, *c);
        Distributions(out, 1, c->Distributions);
        for (const auto& e : c->Emissions)
            Object(out, 1, "emission", *e);
    }
}

// The variant results the ventilation, cooling and electricity rows write, each line only where
// such rows left something: the credited heat recovery, the cooling kinds and the PV totals (the
// kinds of renewable energy follow with the result record's renewable texts).
void AirCoolingElectricityResults(QTextStream& out, const TPCommonDaten& r, const BuildingSystems& s)
{
    // Tests for the presence of ventilation units and not for the value, so a factor of zero is
    // still shown when such units exist.
    if (s.VentilationUnits.Count() > 0)
        out << "ventilation Wirkungsgrad_Lueftungsanlage=" << r.Wirkungsgrad_Lueftungsanlage << '\n';
    // One flag is enough for the line, which then names only the flags that are set.
    if (r.bElectricCooling || r.bDistrictCooling || r.bAbsorptionCooling || r.bPassiveCooling)
        out << "cooling" << (r.bElectricCooling ? " bElectricCooling" : "")
            << (r.bDistrictCooling ? " bDistrictCooling" : "") << (r.bAbsorptionCooling ? " bAbsorptionCooling" : "")
            << (r.bPassiveCooling ? " bPassiveCooling" : "") << '\n';
    // Either total other than zero brings out both, so a zero beside the other one is visible.
    if (r.PV_GrossTotalArea != 0 || r.PV_TotalNominalPower != 0)
        out << "pv PV_GrossTotalArea=" << r.PV_GrossTotalArea << " PV_TotalNominalPower=" << r.PV_TotalNominalPower
            << '\n';
}

}  // namespace

QString DumpSystems(const BuildingSystems& s)
{
    // The stream appends directly to this string, so the text is complete at the return without a
    // flush.
    QString text;
    QTextStream out(&text);
    // The titles are the only sign of which list an object came from, so each list needs a
    // different one. The units come first, then the circuits, in the order of these calls.
    Units(out, "unitH", s.HeatingUnits);
    Units(out, "unitDHW", s.DHWUnits);
    Units(out, "unitRLT", s.AirHandlingUnits);
    Units(out, "unitWLA", s.VentilationUnits);
    Units(out, "unitC", s.CoolingUnits);
    Circuits(out, "circH", s.HeatingCircuits);
    Circuits(out, "circHAC", s.AirHeatingCircuits);
    Circuits(out, "circHC", s.AbsorptionHeatingCircuits);
    Circuits(out, "circHWLA", s.VentilationHeatingCircuits);
    Circuits(out, "circDHW", s.DHWCircuits);
    Circuits(out, "circC", s.ChilledWaterCircuits);
    Circuits(out, "circCAC", s.AirChilledWaterCircuits);
    Circuits(out, "circACH", s.AirCircuits);
    Circuits(out, "circACHWG", s.ResidentialAirCircuits);
    Circuits(out, "circCWG", s.DwellingCoolingCircuits);
    // Type objects are listed flat at the margin; the objects above refer to a type only by the
    // identity after "type=".
    for (const auto& t : s.TypeObjects)
        Object(out, 0, "type", *t);
    // Both link lists have the same fields and differ only in the tag, "link" or "link2". They are
    // written separately and never merged, so a pair found in both shows twice.
    for (const UnitCircuitLink& l : s.Links.Links())
        out << "link " << Q8(l.Unit) << " -> " << Q8(l.Circuit) << ' ' << l.Fraction << '\n';
    for (const UnitCircuitLink& l : s.Links.SecondList())
        out << "link2 " << Q8(l.Unit) << " -> " << Q8(l.Circuit) << ' ' << l.Fraction << '\n';
    for (const auto& [name, value] : s.Electricity.Properties)
        out << "electricity " << Q8(name) << '=' << Q8(value) << '\n';
    // Depth 0, since no unit encloses these generators. They use the same writer as the generators
    // of units and so have the same detail lines.
    Generators(out, 0, s.Electricity.List);
    return text;
}

// The systems and lists are passed in, while the other records are taken from doc by aVar. Nothing
// here checks that they belong together, so the caller must pass those of the same variant.
QString DumpSystemTransfer(const TProjektDokument& doc, int aVar, const BuildingSystems& systems,
                           const TBerechnungsListen& lists)
{
    // Starting with the systems text is enough to keep it at the top, because a stream on a string
    // that already has content appends to it.
    QString text = DumpSystems(systems);
    QTextStream out(&text);
    // The heading in brackets is written even for an empty list, so all five sections are present
    // in every output.
    auto list = [&out](const char* name, const QStringList& lines) {
        out << "[" << name << "]\n";
        for (const QString& line : lines)
            out << line << '\n';
    };
    // The five sections follow the order of the kinds 1 to 5 in TBerechnungsListen::OfTyp.
    list("TW", lists.TWBerechnung);
    list("L", lists.LBerechnung);
    list("H", lists.HBerechnung);
    list("K", lists.KBerechnung);
    list("R", lists.RBerechnung);
    // The same index is used below for PResultsData and OekoDaten, so it must be valid in all
    // three.
    const TPPersistentData& p = doc.PPersistentData.at(std::size_t(aVar));
    // The values stand by position without names. A field added in the middle moves all later
    // ones, and an empty text leaves two spaces in a row.
    for (const THeizanlageDaten& d : p.XMLHeizanlagenDaten)
        out << "xmlH " << d.Bauweise << ' ' << d.Nennleistung << ' ' << d.Baujahr << ' ' << d.Anzahl << ' '
            << d.Energietraeger << ' ' << d.fp << ' ' << d.eg << ' ' << d.ag << ' ' << d.strObjectID << ' '
            << d.IsKombi << '\n';
    // Shorter than the heating line: there is no nominal power, no eg and no combination flag, so
    // the positions of the two lines do not match.
    for (const TWarmwasseranlageDaten& d : p.XMLWarmwasseranlagenDaten)
        out << "xmlTW " << d.Bauweise << ' ' << d.Baujahr << ' ' << d.Anzahl << ' ' << d.Energietraeger << ' '
            << d.fp << ' ' << d.ag << ' ' << d.strObjectID << '\n';
    for (const TKaelteDaten& d : p.XMLKaelteanlagenDaten)
        out << "xmlK " << d.Bauweise << ' ' << d.Regelung << ' ' << d.RueckkuehlungBauweise << ' '
            << d.KaelteverteilungTemperatur << ' ' << d.Nennkaelteleistung << ' ' << d.Baujahr << ' ' << d.Anzahl
            << ' ' << d.Energietraeger << ' ' << d.fp << '\n';
    // The systems are passed along with the results because the ventilation line depends on the
    // number of ventilation units.
    AirCoolingElectricityResults(out, doc.PResultsData.at(std::size_t(aVar)), systems);
    // One line for each zone of the variant, also when none of the four cover values is set.
    for (const TPZDaten18599& z : p.ZDaten)
        out << "zone " << z.ID << " cover " << z.CoverStaticHeating << ' ' << z.CoverStaticCooling << ' '
            << z.CoverAir << ' ' << z.CoverWarmWater << '\n';
    // The investment line is written in every case, so zeros here are values and not a sign of
    // missing rows.
    const TOekoDaten& o = doc.OekoDaten.at(std::size_t(aVar));
    out << "invest " << o.InvestEnergie << ' ' << o.InvestTechnik << ' ' << o.InvestGesamt << '\n';
    const TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    // Written without a condition, unlike the renewable texts and the marks that follow.
    out << "MaxHKTemp " << r.MaxHKTemp << '\n';
    // The renewable texts and the heating and hot-water marks of the result record, when set.
    if (!(r.strRegEnergieArt + r.strRegEnergieArtH + r.strRegEnergieArtTW + r.strRegEnergieVerwendung).isEmpty())
        out << "renewable Art=\"" << r.strRegEnergieArt << "\" ArtH=\"" << r.strRegEnergieArtH << "\" ArtTW=\""
            << r.strRegEnergieArtTW << "\" Verwendung=\"" << r.strRegEnergieVerwendung << "\"\n";
    // One set mark brings out all four with their values, so the unset ones can be read from the
    // same line; if none is set the line is missing.
    if (r.bWWZirkulation || r.bHasAbluft_WP || r.bDistricHeatingUsed || r.SolaranlageFlachkollektor)
        out << "marks bWWZirkulation=" << r.bWWZirkulation << " bHasAbluft_WP=" << r.bHasAbluft_WP
            << " bDistricHeatingUsed=" << r.bDistricHeatingUsed
            << " SolaranlageFlachkollektor=" << r.SolaranlageFlachkollektor << '\n';
    return text;
}
