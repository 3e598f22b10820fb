// Electric and gas-engine heat pumps of the heating side: performance data from the row's memo
// (grid of test points, DIN EN 14825 points or the older gas data), operating limits and
// bivalence, a buffer store and a source zone, and the hot-water unit they may also serve.
#include "calc/Umrechnungen.h"
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/WPDaten.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#include <algorithm>

// Q needs a string literal because QStringLiteral builds its data at compile time. U decodes UTF-8
// at run time, so it also takes a plain char pointer such as typText.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// One row per kind of heat pump, found by subTyp. heatSourceKind goes to the kernel type, typText
// into the description, heatingCode to HeatingRecord and SetCode, and dhwCode to DHWRecord.
struct TWaermepumpenArt {
    int subTyp, heatSourceKind;
    const char* typText;
    int heatingCode, dhwCode;  // dhwCode 0: never serves hot water
};

// The first row doubles as the fallback of ArtOf, so a new kind must not be put in front of it.
// The remaining rows may stand in any order, since the search compares subTyp and not the
// position.
const TWaermepumpenArt WaermepumpenArten[] = {
    {8, 0, "Luft-Wasser", 18, 18},
    {9, 2, "Sole-Wasser", 20, 20},
    {10, 3, "Wasser-Wasser", 19, 19},
    {19, 0, "Kellerluft-Wasser", 18, 21},
    {20, 0, "Abluft-Wasser mit WRG", 21, 21},
    {21, 0, "Abluft-Wasser ohne WRG", 21, 21},
    {22, 1, "Außenluft-Raumluft", 22, 0},
    {15, 0, "Außenluft-Wasser", 23, 22},
    {16, 1, "Außenluft-Luft", 24, 22},
};

const TWaermepumpenArt& ArtOf(int subTyp)
{
    for (const TWaermepumpenArt& a : WaermepumpenArten)
        if (a.subTyp == subTyp)
            return a;
    // An unknown subTyp is treated as the first row, so callers get a valid reference and need no
    // check.
    return WaermepumpenArten[0];
}

// The tab parts label and value in the description line. Modes other than 0 to 2 give an empty
// string, which both transfers test for before they add the line.
QString ControlText(int mode)
{
    switch (mode) {
    case 0: return U("Regelung:\teinstufig");
    case 1: return U("Regelung:\tzweistufig");
    case 2: return U("Regelung:\tstetig geregelt");
    default: return {};
    }
}

// The test-point sections of the grid data by operating mode.
void LoadModeSections(const TIniList& ini, k18599::Generator& generator, int operationMode, bool combined)
{
    // The hot-water points are loaded in every mode. The number passed is the slot and the text
    // the section: mode 1 fills slots 1 and 2, mode 2 fills slots 2 and 3, so slot 2 holds the
    // upper stage in both. A mode outside 0 to 2 gets no heating section of its own.
    LoadHeatPumpModeData(ini, generator, 5, Q("DHW"));
    switch (operationMode) {
    case 0: LoadHeatPumpModeData(ini, generator, 0, Q("SingleStage")); break;
    case 1:
        LoadHeatPumpModeData(ini, generator, 1, Q("MultiStageMin"));
        LoadHeatPumpModeData(ini, generator, 2, Q("MultiStageMax"));
        break;
    case 2:
        LoadHeatPumpModeData(ini, generator, 2, Q("MultiStageMax"));
        LoadHeatPumpModeData(ini, generator, 3, Q("MultiStageOptimal"));
        break;
    default: break;
    }
    if (combined)
        LoadHeatPumpModeData(ini, generator, 4, Q("Combined"));
}

// The operating mode of I1: monovalent, bivalent with integrated or with separate backup.
void SetBackup(k18599::HeatPump& hp, int i1)
{
    // Values outside 0 to 6 change nothing on the generator. The two bivalent groups share one
    // numbering of the bivalent mode: I1 = 2 and I1 = 5 both give mode 1, the first with
    // integrated and the second with separate backup.
    if (i1 == 0) {
        hp.SetBackupHeating(false);
        hp.SetBackupDHW(false);
    } else if (i1 >= 1 && i1 <= 3) {
        hp.SetBackupHeating(true);
        hp.SetBackupDHW(true);
        hp.SetBackupHeatingIntegrated(true);
        hp.SetBackupDHWIntegrated(true);
        hp.SetBivalentMode(i1 - 1);
    } else if (i1 >= 4 && i1 <= 6) {
        hp.SetBackupHeating(true);
        hp.SetBackupDHW(true);
        hp.SetBackupHeatingIntegrated(false);
        hp.SetBackupDHWIntegrated(false);
        hp.SetBivalentMode(i1 - 4);
    }
}

// Only I6 from 1 to 3 sets a limit, for example I6 = 2 takes limits[1], which is 12 °C. Otherwise
// the default marked earlier by the transfer stays in force, so this has to run after
// SetHeatingLimitTemperatureIsDefault.
void HeatingLimit(THeizErzeugerZeile& row, k18599::HeatPump& hp)
{
    const int i6 = row.I("I6");
    static const float limits[] = {10.0f, 12.0f, 15.0f};
    if (i6 >= 1 && i6 <= 3)
        hp.SetHeatingLimitTemperature(limits[i6 - 1]);
}

// I1 from 4 to 6 means a separate backup generator, which cannot exist if this unit holds a single
// generator. The count is therefore taken over the generation unit with the number SBNr.
void LoneHeatPumpRule(THeizErzeugerZeile& row)
{
    const int i1 = row.I("I1");
    if (i1 >= 4 && i1 <= 6 && GeneratorCountIs(row.walk, row.walk.SBNr, 1))
        ComponentError(row.walk, U(": Wenn die Wärmepumpe der einzige Erzeuger in der Erzeugungseinheit ist, dann "
                                   "muss die Betriebsart \"monovalent\" oder \"mit integrierter Nachheizung\" sein."));
}

// The values W1 to W7 of the type as far as the kind has them.
void TypeValues(THeizErzeugerZeile& row, k18599::HeatPumpType& type, bool primary, bool secondary)
{
    // The default marks are set before any entered value. In the reverse order they would mark the
    // user's own flows and circuit powers as defaults.
    type.SetPrimaryVolumeFlowIsDefault(true);
    type.SetSecondaryVolumeFlowIsDefault(true);
    type.SetPrimaryCircuitPowerIsDefault(true);
    type.SetSecondaryCircuitPowerIsDefault(true);
    if (row.Given("W1"))
        type.SetTestBenchTemperatureDifference(row.F("W1"));
    // An empty field leaves the type's value untouched. The caller decides which circuits exist,
    // so values left in the row for a circuit that this kind lacks are not passed on.
    if (primary) {
        if (row.Given("W2"))
            type.SetPrimaryCircuitPower(row.F("W2"));
        if (row.Given("W4"))
            type.SetPrimaryPressureDrop(row.F("W4"));
        if (row.Given("W6"))
            type.SetPrimaryVolumeFlow(row.F("W6"));
    }
    if (secondary) {
        if (row.Given("W3"))
            type.SetSecondaryCircuitPower(row.F("W3"));
        if (row.Given("W5"))
            type.SetSecondaryPressureDrop(row.F("W5"));
        if (row.Given("W7"))
            type.SetSecondaryVolumeFlow(row.F("W7"));
    }
}

}  // namespace

// Finds the hot-water unit this heat pump serves, leaves it in walk.CurrentDHWUnit and returns the
// number behind "unitDHW_", or 0 if there is none. It first tries the row's own UID and then
// searches for a row whose UID points back to this heat pump. Both transfers rely on the result
// being greater than 0 before they link the unit.
int LinkHeatPumpDHWUnit(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    walk.CurrentDHWUnit = nullptr;
    try {
        const int uid = row.I("UID");
        // The assignment inside the condition is intended: the pointer is kept for later steps,
        // and a hit ends the search without touching the look-up table.
        if ((walk.CurrentDHWUnit = walk.systems.FindDHWUnit("unitDHW_" + std::to_string(uid))))
            return uid;
        TMemTable& t = walk.lookup;
        // The second attempt follows the link from the other side. A result of 0 means no such
        // row, and Locate must succeed too, because the fields read next belong to the row the
        // cursor stands on.
        const int source = FindSystemsRow(walk, 1, 6, 19, "UID", walk.ID.toInt());
        if (source == 0 || !t.Locate(Q("ID"), source))
            return 0;
        // The number has to be read before the next Locate, which moves the same cursor from the
        // hot-water row to the heat pump's row.
        const int sbnr = t.FieldByName(Q("SBNr")).AsInteger();
        walk.CurrentDHWUnit = walk.systems.FindDHWUnit("unitDHW_" + std::to_string(sbnr));
        const bool found = walk.CurrentDHWUnit != nullptr;
        // The look-up twin has no events of its own: the repair sets off no rule, undo entry,
        // modified mark or new calculation.
        if (t.Locate(Q("ID"), walk.ID.toInt())) {
            t.Edit();
            t.FieldByName(Q("UID")).SetAsInteger(sbnr);
            t.Post();
        }
        return found ? sbnr : 0;
    } catch (const std::exception&) {
        // An exception between Edit and Post leaves the shared table in edit state. Cancel brings
        // it back to browsing for the next user, and the pointer is cleared so that it agrees with
        // the returned 0.
        if (walk.lookup.State() != dsBrowse)
            walk.lookup.Cancel();
        walk.CurrentDHWUnit = nullptr;
        return 0;
    }
}

// Builds a type and a generator for the row, fills both, and then writes the description and the
// result records. Later blocks deliberately override earlier ones: general presets first, then
// backup, hot water and entered values, and last the settings of kind 22.
void TransferElectricHeatPump(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    const int subTyp = row.art.SubTyp;
    const TWaermepumpenArt& art = ArtOf(subTyp);
    row.FindUnit();
    row.ReadTemperatures(false, true);

    auto* type = row.CreateType<k18599::HeatPumpType>();
    type->SetOperationMode(row.I("I5"));
    type->SetDriveKind(0);
    type->SetHeatSourceKind(art.heatSourceKind);
    // The data go into the generator once it exists; here only the source is chosen.
    enum { Standard, Data14825, Grid } source = Standard;
    TIniList ini;
    // With own data the stored points are cleared and the standard values switched off. The choice
    // of format then depends on the selected edition of the standard: the 2025-09 edition uses the
    // EN 14825 data with absolute capacity, the others the grid, relative unless
    // bUseAbsoluteWPCapacity is set.
    if (row.B("UseWPData")) {
        type->ClearPerformanceData();
        type->SetUseStandardValues(false);
        if (walk.doc.strDINVersion == Q("DIN/TS 18599:2025-09")) {
            type->SetRelativeCapacity(false);
            source = Data14825;
        } else {
            type->SetRelativeCapacity(!row.B("bUseAbsoluteWPCapacity"));
            ini.SetText(walk.Text("WPData"));
            // A section named HEATING marks the older data format. For electric heat pumps it is
            // not evaluated, so the standard values, switched off a few lines above, must be
            // switched on again.
            if (ini.SectionExists(Q("HEATING"))) {
                MOut(walk.ComponentLabel + U(": Die eingegebenen COP-Werte aus der DIN 18599:2007 können nicht mehr "
                                             "verwendet werden und müssen überarbeitet werden. Es wird mit "
                                             "Standardwerten gerechnet."),
                     moWarning);
                type->SetUseStandardValues(true);
            } else {
                source = Grid;
            }
        }
    } else {
        type->SetUseStandardValues(true);
    }
    if (subTyp == 9)
        type->SetGroundSourceKind(row.I("I4"));

    auto* hp = row.AddGenerator<k18599::HeatPump>();
    // The generator takes over the flag only now, after every branch that may change it on the
    // type, and before the performance data are loaded.
    hp->RelativeCapacity = type->RelativeCapacity();
    if (source == Data14825)
        SetHeatPump14825Data(*hp, walk.Text("WPData"));
    else if (source == Grid)
        LoadModeSections(ini, *hp, type->OperationMode(), row.B("B1"));
    hp->SetFlowTemperature(float(walk.UnitFlowTemperature));
    hp->SetReturnTemperature(float(walk.UnitReturnTemperature));
    hp->SetSimultaneousOperation(row.B("B1") ? 1 : 0);
    hp->SetSourceFromClimate(true);
    hp->SetExhaustAirHeatRecovery(false);
    hp->SetHeatPumpGeneratorFlagA(false);
    hp->SetHeatingLimitTemperatureIsDefault(true);
    hp->SetHeatPumpGeneratorFlagB(true);
    hp->SetHeatPumpGeneratorFlagC(false);
    // W12 counts only from 40 to 65 °C, both ends included. An entry of 55 is used as it is, while
    // 70 or an empty field gives 60. Type and generator receive the same value.
    float maxFlow = 60.0f;
    if (row.Given("W12") && row.F("W12") >= 40.0f && row.F("W12") <= 65.0f)
        maxFlow = row.F("W12");
    hp->SetMaxFlowTemperature(maxFlow);
    type->SetMaxFlowTemperature(maxFlow);
    hp->SetHeatPumpGeneratorValueA(0);
    hp->SetHeatPumpGeneratorValueB(0);
    type->SetHeatPumpTypeValueA(0);
    type->SetHeatPumpTypeValueB(7.0f);

    QString sourceZone;
    // Kinds 19 to 21 draw their air from inside the building, so the climate source set above is
    // withdrawn and I4 is read as the code of the source zone. If no zone row has that ID, the
    // description falls back to ZoneText.
    if (subTyp >= 19 && subTyp <= 21) {
        hp->SetSourceFromClimate(false);
        const int code = row.I("I4");
        AssignLocation(walk, code, hp->SourceLocation(), walk.ComponentLabel);
        if (walk.zones.Locate(Q("ID"), code))
            sourceZone = walk.zones.FieldByName(Q("Bezeichnung")).AsString();
        else
            sourceZone = walk.ZoneText;
        if (subTyp == 19 && code == 3)
            MOut(U("Elektrowärmepumpe Kellerluft-Wasser (Erzeugung) \"") + walk.Bezeichnung +
                     U("\": Als Wärmequelle wurde eine beheizte Zone angegeben."),
                 moWarning);
    }
    if (subTyp == 20) {
        hp->SetExhaustAirHeatRecovery(true);
        // One entered value stands for the whole year: it fills all twelve months as well as the
        // single value of the series and the generator's own field.
        if (row.Given("W8")) {
            for (int m = 0; m < 12; ++m)
                hp->ExhaustAirMonthlyValues.SetItem(m, row.F("W8"));
            hp->ExhaustAirMonthlyValues.SetfValue(row.F("W8"));
            hp->SetExhaustAirMonthly(row.F("W8"));
        }
    }

    // FindSystemsRow returns 0 when no buffer store shares this unit's SBNr. The result also
    // steers the sink kind below: radiators (I3 = 0) give 3 with a store and 0 without, surface
    // heating (I3 = 1 or 2) gives 1 either way.
    const int store = FindSystemsRow(walk, 3, 5, 1, "SBNr", walk.SBNr);
    const bool buffer = store != 0;
    if (buffer)
        hp->SetBufferStorageID("hstor_" + std::to_string(store));
    const int i3 = row.I("I3");
    if (i3 == 0)
        hp->SetSinkKind(buffer ? 3 : 0);
    else if (i3 == 1 || i3 == 2)
        hp->SetSinkKind(1);
    // This presets the hot-water backup from I1. It has to precede the hot-water block, where I2
    // replaces that part if a unit is linked: I1 = 2 with I2 = 0 ends with backup for heating but
    // none for hot water.
    SetBackup(*hp, row.I("I1"));
    if ((subTyp == 8 || subTyp == 9 || subTyp == 10 || subTyp == 19 || subTyp == 22) && row.Given("W8"))
        Write18599MonthlyValues(hp->SourceMonthlyValues, Q("W8"), walk.rows);
    // The mark is set in the results of the variant being calculated and is not taken back here,
    // so one exhaust-air heat pump is enough to set it. An index outside the results makes at()
    // throw.
    if (subTyp == 20 || subTyp == 21)
        walk.doc.PResultsData.at(std::size_t(walk.aVar)).bHasAbluft_WP = true;

    bool servesDHW = false;
    const int dhwUnit = LinkHeatPumpDHWUnit(row);
    // Both conditions are needed: the row may point to a unit although its kind has no hot-water
    // code, as with kind 22. servesDHW is passed on to the renewable and heating records at the
    // end.
    if (dhwUnit > 0 && art.dhwCode != 0) {
        hp->SetDHWUnitID("unitDHW_" + std::to_string(dhwUnit));
        servesDHW = true;
        const int i2 = row.I("I2");
        hp->SetBackupDHW(i2 == 1 || i2 == 2);
        hp->SetBackupDHWIntegrated(i2 == 1);
        row.DHWRecord(art.dhwCode, *hp, 10, CarrierFactor(10));
    }

    hp->SetType(type->ID());
    hp->EnergyCarrierID = row.Electricity().toStdString();
    hp->SetAmbientSourceID("id_Environmental");
    // Only kinds 9 and 10 have a primary circuit with values of its own, and kind 22 heats the
    // room air directly and so has no secondary one.
    TypeValues(row, *type, subTyp == 9 || subTyp == 10, subTyp != 22);
    if (row.Given("W9"))
        hp->SetOperatingLimitTemperature(row.F("W9"));
    if (row.Given("W10"))
        hp->SetBivalenceTemperature(row.F("W10"));
    // The check runs after both optional entries, so if only one of W9 and W10 is given, it is
    // compared with the value the generator already holds for the other.
    if (hp->OperatingLimitTemperature().Get() > hp->BivalenceTemperature().Get())
        ComponentError(walk, U(": Der Bivalenzpunkt muss über der Einsatzgrenze liegen."));
    if (row.Given("W11")) {
        type->SetNominalPower(row.F("W11"));
        hp->SetNominalPower(row.F("W11"));
    }
    HeatingLimit(row, *hp);
    // This block must stay behind the sink, backup and type settings because it replaces them. I4
    // means the kind of unit here, whereas it is the ground source for kind 9 and the source zone
    // for kinds 19 to 21.
    if (subTyp == 22) {
        type->SetAirToAirUnitKind(row.I("I4"));
        hp->SetSinkKind(2);
        hp->SetBackupDHWIntegrated(false);
        hp->SetBackupDHW(false);
        type->SetPrimaryCircuitPower(0);
        type->SetSecondaryCircuitPower(0);
        const int unitKind = row.I("I4");
        if (unitKind == 1 || unitKind == 3 || unitKind == 5) {
            // The mode set here differs from the entered I5. ControlText has no text for 3, so
            // these units get no control line, and the hint is given unless I5 already asked for
            // continuous control.
            type->SetOperationMode(3);
            if (row.I("I5") != 2)
                MOut(walk.ComponentLabel + U(": Die Wärmepumpe wird mit stetiger Regelung gerechnet."), moHint);
        }
    }
    LoneHeatPumpRule(row);

    row.Line(U("#FElektrowärmepumpe Heizung: ") + walk.Bezeichnung);
    row.Line(U("Typ:\t") + U(art.typText));
    row.Line(U("Energieträger:\tStrom"));
    // The mode is read back from the type and not from I5, so the description shows what is
    // calculated.
    const QString control = ControlText(type->OperationMode());
    if (!control.isEmpty())
        row.Line(control);
    if (subTyp == 9) {
        if (type->GroundSourceKind() == 0)
            row.Line(U("Art der Wärmequelle:\tErdsonde"));
        else if (type->GroundSourceKind() == 1)
            row.Line(U("Art der Wärmequelle:\tErdkollektor"));
    }
    if (subTyp >= 19 && subTyp <= 21)
        row.Line(U("Zone mit Wärmequelle Luft: ") + sourceZone);
    if (subTyp != 22) {
        if (i3 == 0)
            row.Line(U("Art der Wärmeübergabe:\tRadiatoren"));
        else if (i3 == 1 || i3 == 2)
            row.Line(U("Art der Wärmeübergabe:\tFlächenheizung"));
    }
    row.EndBlock();

    row.Renewable(U("Umweltwärme"), servesDHW);
    // Without W11 the record receives a nominal power of 0.
    row.HeatingRecord(art.heatingCode, *hp, row.Given("W11") ? row.F("W11") : 0.0, 10, CarrierFactor(10), servesDHW);
    row.SetCode(*hp, art.heatingCode);
}

namespace {

// The older gas heat-pump data: a grid of up to three sinks and five sources and one hot-water
// point. Larger counts are held to what the grid holds.
void ReadOldGasData(const TIniList& ini, k18599::HeatPumpType& type)
{
    const QString h = Q("HEATING");
    // The counts limit only how many points are built; the axis arrays are always filled
    // completely. A SINKCOUNT of 7 becomes 3 and a negative one 0, which gives no heating points
    // and keeps the indexes below within the arrays.
    const int sinks = std::clamp(ini.ReadInteger(h, Q("SINKCOUNT"), 2), 0, 3);
    const int sources = std::clamp(ini.ReadInteger(h, Q("SOURCECOUNT"), 2), 0, 5);
    const double sinkDefaults[] = {35, 50, 60};
    const double sourceDefaults[] = {-7, 2, 7, 15, 20};
    float sink[3], source[5];
    for (int i = 0; i < 3; ++i)
        sink[i] = float(ini.ReadFloat(h, Q("SINK%1").arg(i + 1), sinkDefaults[i]));
    for (int j = 0; j < 5; ++j)
        source[j] = float(ini.ReadFloat(h, Q("SOURCE%1").arg(j + 1), sourceDefaults[j]));
    const QString d = Q("DHW");
    // The hot-water source is held to 9 at most, with no lower bound. The point is added even if
    // the DHW section is missing, then from the defaults given in the calls.
    const int dhwSource = std::min(ini.ReadInteger(d, Q("SOURCE"), 0), 9);
    type.DHWTestPoints.push_back({"data_DHW", "Daten DHW", float(dhwSource), float(ini.ReadInteger(d, Q("SINK"), 50)),
                                  float(ini.ReadFloat(d, Q("COP"), 3.0)), float(ini.ReadFloat(d, Q("PHI"), 1.0)),
                                  float(ini.ReadInteger(d, Q("PEL"), 50))});
    for (int i = 1; i <= sinks; ++i)
        for (int j = 1; j <= sources; ++j) {
            // Sections count from 1, the arrays from 0. For i = 2 and j = 3 the section is
            // SINK2SOURCE3, the point is data_H23, and with the default axes it lies at source 7
            // and sink 50. Source comes before sink in the test point, although the section name
            // has them the other way round.
            const QString section = Q("SINK%1SOURCE%2").arg(i).arg(j);
            const std::string n = std::to_string(i) + std::to_string(j);
            type.HeatingTestPoints.push_back({"data_H" + n, "Daten H" + n, source[j - 1], sink[i - 1],
                                              float(ini.ReadFloat(section, Q("COP"), 3.0)),
                                              float(ini.ReadFloat(section, Q("PHI"), 0.6)), 0});
        }
}

}  // namespace

// Follows the same path as the electric transfer, but the carrier comes from the row, the capacity
// is always relative, and older data are still used. W11 is not read here, and the heating record
// gets a nominal power of 0.
void TransferGasHeatPump(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    const int subTyp = row.art.SubTyp;
    const TWaermepumpenArt& art = ArtOf(subTyp);
    row.FindUnit();
    row.ReadTemperatures(false, true);

    auto* type = row.CreateType<k18599::HeatPumpType>();
    type->SetDriveKind(1);
    type->SetHeatSourceKind(art.heatSourceKind);
    bool grid = false;
    TIniList ini;
    if (row.B("UseWPData")) {
        type->ClearGasPerformanceData();
        type->SetRelativeCapacity(true);
        type->SetUseStandardValues(false);
        type->SetOperationMode(row.I("I5"));
        type->SetNominalPower(10.0f);
        ini.SetText(walk.Text("WPData"));
        if (ini.SectionExists(Q("HEATING"))) {
            MOut(walk.ComponentLabel + U(": Die eingegebenen COP-Werte aus der DIN 18599:2007 können nur noch "
                                         "eingeschränkt verwendet werden und müssen überarbeitet werden."),
                 moWarning);
            // The older points belong to the type and can be stored at once. The grid sections are
            // loaded into the generator, so for them only a flag is kept until it exists.
            ReadOldGasData(ini, *type);
        } else {
            grid = true;
        }
    } else {
        type->SetUseStandardValues(true);
    }
    // Repeated outside the branch so that it also holds for standard values. The generator gets
    // the same setting below.
    type->SetRelativeCapacity(true);

    auto* hp = row.AddGenerator<k18599::HeatPump>();
    hp->Kind = k18599::GeneratorKind::GasHeatPump;
    hp->RelativeCapacity = true;
    if (grid)
        LoadModeSections(ini, *hp, type->OperationMode(), row.B("B1"));
    hp->SetFlowTemperature(float(walk.UnitFlowTemperature));
    hp->SetReturnTemperature(float(walk.UnitReturnTemperature));
    hp->SetSimultaneousOperation(row.B("B1") ? 1 : 0);
    hp->SetHeatingLimitTemperatureIsDefault(true);
    hp->SetSourceFromClimate(true);
    hp->SetHeatPumpGeneratorValueA(0);
    hp->SetHeatPumpGeneratorValueB(0);
    hp->SetHeatPumpGeneratorValueC(50.0f);
    hp->SetHeatPumpGeneratorValueD(60.0f);
    SetBackup(*hp, row.I("I1"));

    bool servesDHW = false;
    const int dhwUnit = LinkHeatPumpDHWUnit(row);
    if (dhwUnit > 0) {
        hp->SetDHWUnitID("unitDHW_" + std::to_string(dhwUnit));
        servesDHW = true;
        const int i2 = row.I("I2");
        // I2 overrides the hot-water backup that SetBackup derived from I1, integrated for 1 and
        // separate for 2. Any other value leaves the result of I1 in place.
        if (i2 == 0) {
            hp->SetBackupDHW(false);
        } else if (i2 == 1 || i2 == 2) {
            hp->SetBackupDHW(true);
            hp->SetBackupDHWIntegrated(i2 == 1);
        }
        row.DHWRecord(art.dhwCode, *hp, row.Energie, CarrierFactor(row.Energie));
    }

    hp->SetType(type->ID());
    hp->EnergyCarrierID = row.Carrier(entNormal).toStdString();
    TypeValues(row, *type, true, true);
    // W8 is the share of regained fuel here, unlike in the electric transfer, where the same field
    // describes the heat source.
    if (row.Given("W8"))
        type->SetRegainedFuelShare(row.F("W8"));
    if (row.Given("W9"))
        hp->SetOperatingLimitTemperature(row.F("W9"));
    if (row.Given("W10"))
        hp->SetBivalenceTemperature(row.F("W10"));
    // The air-to-air kind has no flows to enter. The zeros must follow TypeValues, or entries in
    // W6 and W7 would replace them.
    if (subTyp == 16) {
        type->SetPrimaryVolumeFlow(0);
        type->SetSecondaryVolumeFlow(0);
    }
    HeatingLimit(row, *hp);
    LoneHeatPumpRule(row);

    row.Line(U("#Fgasmotorische Wärmepumpe Heizung: ") + walk.Bezeichnung);
    row.Line(U("Typ ") + U(art.typText));
    row.Line(U("Energieträger:\t") + CarrierName(row.Energie));
    const QString control = ControlText(type->OperationMode());
    if (!control.isEmpty())
        row.Line(control);
    row.EndBlock();

    row.Renewable(U("Umweltwärme"), servesDHW);
    row.HeatingRecord(art.heatingCode, *hp, 0, row.Energie, CarrierFactor(row.Energie), servesDHW);
    row.SetCode(*hp, art.heatingCode);
}
