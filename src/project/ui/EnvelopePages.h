#pragma once
// What the envelope pages of the project window compute beyond their rules in project/: the
// construction's values on a change of its component type, which need the build-up calculation.

class IMaterialCatalogue;
class IQNGMaterials;
class TMemTable;
struct TBuildUpOptions;

// The component type of the construction at aufbau's cursor changed while the row is edited:
// Ai, Aa and RDIN come from the type (located by "Nr." in typen) when any of them differs, then
// the build-up is calculated and UWert (as a single-precision value, its change handler
// suspended) and kkorr are written. False, with nothing written, when the row is not edited or
// the type is unknown.
bool ApplyComponentType(TMemTable& aufbau, TMemTable& typen, IMaterialCatalogue& materials,
                        const IQNGMaterials* lifeCycle, const TBuildUpOptions& options);
