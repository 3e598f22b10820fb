// Hot-water stores: indirectly heated, bivalent solar, electric and directly gas-heated.
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"

#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

struct TSpeicherArt {
    // Third part of the registration key; kind is the zero-based value handed to the kernel and
    // tested in Store.
    int subTyp;
    const char* label;
    int kind;
    const char* heading;
};

// The kinds of store as the systems table numbers them.
const TSpeicherArt SpeicherArten[] = {
    {1, "indirekt beheizter TW-Speicher ", 0, "#FWarmwasser indirekt beheizter Speicher: "},
    {2, "bivalenter TW-Speicher ", 1, "#FWarmwasser bivalenter Solarspeicher: "},
    {3, "elektrischer TW-Speicher ", 2, "#FWarmwasser elektrisch beheizter Speicher: "},
    {4, "direkt gasbeheizter TW-Speicher ", 3, "#FWarmwasser direkt gasbeheizter Speicher: "},
};

// Writes one given value to both the store and its type, so the two agree. A null field touches
// neither, and the store's value then keeps its default mark.
void Set(TSystemWalk& walk, const char* field, Value<float>& onStore, float& onType)
{
    if (walk.IsNull(field))
        return;
    const float v = float(walk.Float(field));
    onStore.Set(v);
    onType = v;
    onStore.isDefault = false;
}

void Store(TSystemWalk& walk, const TSpeicherArt& art)
{
    walk.ComponentLabel = TWLabel(art.label, walk.Bezeichnung);
    const std::string nr = std::to_string(walk.SBNr);
    // SBNr holds the ID of the unit's row: a store with SBNr 7 needs "unitDHW_7" and "udistDHW_7",
    // so the unit's row has to be handled first.
    auto* unit = walk.systems.FindDHWUnit("unitDHW_" + nr);
    auto* dist = unit ? dynamic_cast<DHWDistribution*>(unit->FindDistribution("udistDHW_" + nr)) : nullptr;
    // One test covers a missing unit as well as a missing distribution, as dist is null in both
    // cases. The code below dereferences both and so relies on ComponentError not returning.
    if (!dist)
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    walk.CurrentDHWUnit = unit;
    walk.CurrentDHWDistribution = dist;
    const std::string id = walk.ID.toStdString(), name = walk.Bezeichnung.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWStorageType>("wstorType_" + id, name);
    type->StorageKind = art.kind;
    type->ConstructionYear = walk.Integer("Baujahr");
    // I1 changes its target with the kind: electric stores put it on the type, indirectly heated
    // ones on the store itself, and the other two kinds do not read it.
    if (art.kind == 2)
        type->ElectricStorageSetting = walk.Integer("I1");
    type->StorageTypeFlag = walk.Integer("B1") != 0;
    auto* store = unit->Storages.Create<DHWStorage>("wstor_" + id, name);
    if (art.kind == 0)
        store->StorageSettingI1 = walk.Integer("I1");
    // A unit whose own distribution has pipes or pumps charges the store through them.
    store->StorageFlag = true;
    // One positive connection value is enough to clear the flag.
    if (dist->UnitConnectionA() > 0 || dist->UnitConnectionB() > 0)
        store->StorageFlag = false;
    AssignLocation(walk, walk.Integer("Zone"), store->GetLocation(), walk.ComponentLabel);
    store->SetType(type->ID());
    store->StorageSwitch = true;
    if (art.kind == 1)
        Set(walk, "W1", store->StandbyPartVolume, type->StandbyPartVolume);
    Set(walk, "W1", store->Volume, type->Volume);
    Set(walk, "W2", store->StandbyLoss, type->StandbyLoss);
    Set(walk, "W3", store->ChargingPumpPower, type->ChargingPumpPower);
    // W4 is read for bivalent stores alone; the other kinds leave the solar part untouched.
    if (art.kind == 1)
        Set(walk, "W4", store->SolarPartVolume, type->SolarPartVolume);
    TWLine(walk, U(art.heading) + walk.Bezeichnung);
    TWLine(walk, U("Speicher liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, QString());
}

}  // namespace

void RegisterTWSpeicher(TSystemHandlers& table)
{
    // The lambda keeps a reference to the table entry. That holds because SpeicherArten has static
    // lifetime; a local table would leave the handlers with dangling references.
    for (const TSpeicherArt& art : SpeicherArten)
        table.Register(TSystemHandlers::FirstWalk, 1, 5, art.subTyp, [&art](TSystemWalk& walk) { Store(walk, art); });
}
