// The cooling generators: ten kinds that share one sequence (the unit check, a type object and
// a generator on the unit, the description, the certificate record and the variant's cooling
// flag) and differ in the unit they accept and the values they pass.
#include "calc/systems/Kaeltekreise.h"

#include "calc/Energietraeger.h"
#include "calc/systems/Routinen.h"
#include "kernel/Cooling.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"

#define Q(text) QStringLiteral(text)
// The texts of the member table arrive as const char* and need this run-time conversion;
// QStringLiteral works on literals alone.
#define U(text) QString::fromUtf8(text)

using namespace k18599;
using kaelte::Flag;
using kaelte::Id;
using kaelte::Put;

namespace {

// The cooling unit a member accepts: any existing one, one with CoolingSystemKind 0 (chilled
// water), or one with CoolingSystemKind 1 (direct evaporation).
enum class TEinheit { Vorhanden, Kaltwasser, Direktverdampfer };
// Selects the kernel class in CreateGenerator. The member functions cast the generator back to
// that class, so this choice and the switch in GeneratorRow have to agree.
enum class TBauart { Kompression, Absorption, Grundwasser, Erdsonde, Wohnung };
// Names the variant's cooling flag that GeneratorRow sets at the end of a row; Keine leaves the
// flags as they are.
enum class TKennung { Elektrisch, Fernkaelte, Absorption, Passiv, Keine };

// What a member does in the common steps.
struct TMitglied {
    int subTyp;
    const char* art;  // the kind text in front of the quoted name of the member's messages
    TEinheit einheit;
    // Members 7, 8 and 9 share their prefixes, so their objects are told apart by the row's ID
    // alone.
    const char* typPrefix;
    const char* erzeugerPrefix;
    TBauart bauart;
    const char* ueberschrift;
};

// Rows are used through their own subTyp, not their position. The registered handlers keep
// references to these elements, which works because the table lives as long as the program.
const TMitglied Mitglieder[] = {
    {1, "Kompressionkältemschine (wassergekühlt)", TEinheit::Kaltwasser, "cgen1Type_", "cgen1_", TBauart::Kompression,
     "#FKälteerzeuger Kompressionskältemaschine wassergekühlt: "},
    {2, "Kompressionskältemaschine (luftgekühlt)", TEinheit::Vorhanden, "cgen2Type_", "cgen2_", TBauart::Kompression,
     "#FKälteerzeuger Kompressionskältemaschine luftgekühlt: "},
    {3, "Kompressionskältemaschine Raumklimagerät (Erzeugung):", TEinheit::Direktverdampfer, "cgen3Type_", "cgen3_",
     TBauart::Kompression, "#FKompressionskältemaschine Raumklimagerät luftgekühlt: "},
    {4, "Absorptionskältemschine (wassergekühlt)", TEinheit::Kaltwasser, "cgen4Type_", "cgen4_", TBauart::Absorption,
     "#FKälteerzeuger Absorptionskältemaschine wassergekühlt: "},
    {5, "FKälteerzeuger geothermische Kühlung Grundwasser", TEinheit::Vorhanden, "cgen5Type_", "cgen5_",
     TBauart::Grundwasser, "#FKälteerzeuger geothermische Kühlung Grundwasser: "},
    {6, "FKälteerzeuger geothermische Kühlung Erdsondenfeld", TEinheit::Vorhanden, "cgen6Type_", "cgen6_",
     TBauart::Erdsonde, "#FKälteerzeuger geothermische Kühlung Erdsondenfeld: "},
    {7, "Kälteerzeuger Wohnungskühlung Kompressionskältemaschine", TEinheit::Vorhanden, "cgen7Type_", "cgen7_",
     TBauart::Wohnung, "#FKälteerzeuger Wohnungskühlung Kompressionskältemaschine: "},
    {8, "Kälteerzeuger Wohnungskühlung Absorptionskältemaschine", TEinheit::Vorhanden, "cgen7Type_", "cgen7_",
     TBauart::Wohnung, "#FKälteerzeuger Wohnungskühlung Absorptionskältemaschine: "},
    {9, "Kälteerzeuger passive Wohnungskühlung", TEinheit::Vorhanden, "cgen7Type_", "cgen7_", TBauart::Wohnung,
     "#FKälteerzeuger passive Wohnungskühlung: "},
    {10, "Kälteerzeuger gasbetrieben", TEinheit::Vorhanden, "cgen10Type_", "cgen10_", TBauart::Kompression,
     "#FKälteerzeuger gasbetrieben: "},
};

// The line of a code from a list of texts; none outside it.
void Line(QStringList& list, int code, std::initializer_list<const char*> texts)
{
    if (code >= 0 && code < int(texts.size()))
        list << U(*(texts.begin() + code));
}

// The working state of one row. GeneratorRow fills in the generator and the carrier, a member
// function adds description lines and certificate codes, and GeneratorRow then writes them out.
// What a member function does not set keeps its default: a groundwater row reaches the record with
// 5, 1 and 5.
struct TSchritt {
    TSystemWalk& walk;
    const TMitglied& m;
    CoolingGeneratorType& type;
    // Null until GeneratorRow has created the generator, which happens before any member function
    // runs.
    CoolingGenerator* gen = nullptr;
    QStringList lines;
    int etr = 10;  // the carrier number used
    int bauweise = 5, regelung = 1, rueckkuehlung = 5;
    TKennung kennung = TKennung::Elektrisch;
};

// The user's EER and PLV_AV of a chiller, each with its switch when given; a district-cooling
// chiller must have both, and the part-load value is checked first.
void Efficiency(TSchritt& s, const char* plvField, const char* eerField, bool district)
{
    TSystemWalk& w = s.walk;
    if (w.IsNull(plvField) && district)
        ComponentError(w, U(": Bei der Verwendung als Fernkälte muss der Wert PLV_AV eingegeben werden."));
    // Switch and value are written together. An empty field touches neither, so a missing figure
    // cannot pass for an entered zero.
    if (!w.IsNull(plvField)) {
        Put(*s.gen, "PLV_AVGiven", s.gen->PLV_AVGiven, true);
        Put(*s.gen, "PLV_AV", s.gen->PLV_AV, float(w.Float(plvField)));
    }
    if (w.IsNull(eerField) && district)
        ComponentError(w, U(": Bei der Verwendung als Fernkälte muss der Wert EER eingegeben werden."));
    if (!w.IsNull(eerField)) {
        Put(*s.gen, "EERGiven", s.gen->EERGiven, true);
        Put(*s.gen, "EER", s.gen->EER, float(w.Float(eerField)));
    }
}

// Recooling by code: 0 recooling kind 0 variant 1, 1 kind 0 variant 0, 2 kind 1.
void Recooling(TSchritt& s, int code)
{
    // Code 2 leaves the variant untouched, and a code outside 0 to 2 writes nothing at all.
    if (code == 0 || code == 1) {
        Put(s.type, "RecoolingKind", s.type.RecoolingKind, 0);
        Put(s.type, "RecoolingVariant", s.type.RecoolingVariant, code == 0 ? 1 : 0);
    } else if (code == 2) {
        Put(s.type, "RecoolingKind", s.type.RecoolingKind, 1);
    }
}

const char* const ResidentialBuildingStandard[] = {
    "- Gebäudestandard: EFH WSVO 1995 oder schlechter", "- Gebäudestandard: EFH besser als WSVO 1995",
    "- Gebäudestandard: MFH WSVO 1995 oder schlechter", "- Gebäudestandard: MFH besser als WSVO 1995"};
const char* const ColdTransfer[] = {"- Kälteübergabe über Decke mit qc >= 45 W/m²",
                                    "- Kälteübergabe über Fußboden mit qc = 20 W/m²",
                                    "- Kälteübergabe über Heizkörper mit qc = 2,5 W/m²",
                                    "- Kälteübergabe über Ventilatorkonvektor mit qc >= 45 W/m²",
                                    "- Kälteübergabe über Lüftungssystem mit qc = 5 W/m²",
                                    "- Kälteübergabe über Umluftverdampfer mit qc >= 45 W/m²"};

// Counterpart of Line for texts shared by several members. An array passed as a pointer loses its
// size, so the caller gives the count, which has to match the array: 4 for the building standards,
// 6 for the cold transfer.
void LineOf(QStringList& list, int code, const char* const* texts, int count)
{
    if (code >= 0 && code < count)
        list << U(texts[code]);
}

void WaterCooled(TSchritt& s)
{
    TSystemWalk& w = s.walk;
    CoolingGeneratorType& t = s.type;
    // The cast is valid because the table gives this sub-kind the Kompression design. It is
    // unchecked, so a different design in the table would make every access through g undefined.
    auto& g = static_cast<CompressionChiller&>(*s.gen);
    const int i1 = w.Integer("I1"), i2 = w.Integer("I2");
    Put(t, "GeneratorClass", t.GeneratorClass, 0);
    Put(t, "CompressionKind", t.CompressionKind, 0);
    // I1 packs compressor kind and control into one code. Codes 0 to 3 are the controls of kind 0;
    // codes 4 and 5 become kinds 1 and 2 and write no control. I1 = 5 therefore gives kind 2.
    if (i1 >= 0 && i1 <= 3) {
        Put(t, "CompressorKind", t.CompressorKind, 0);
        Put(t, "CompressorControl", t.CompressorControl, i1);
    } else if (i1 == 4 || i1 == 5) {
        Put(t, "CompressorKind", t.CompressorKind, i1 - 3);
    }
    Recooling(s, i2);
    Put(t, "ChillerTypeValueA", t.ChillerTypeValueA, w.Integer("I3"));
    Put(t, "ChillerTypeValueB", t.ChillerTypeValueB, w.Integer("I4"));
    Put(t, "ChillerTypeFlag", t.ChillerTypeFlag, Flag(w, "B1"));
    // The district-cooling switch has three effects: both efficiency figures become mandatory, the
    // description gets an extra line, and the variant is flagged for district cooling instead of
    // electric cooling.
    const bool district = Flag(w, "B2");
    Put(g, "DistrictCoolingPart", g.DistrictCoolingPart, district);
    // One field feeds both the free recooling and the free cooling mode, and its code also selects
    // the text below.
    Put(g, "FreeRecoolingMode", g.FreeRecoolingMode, w.Integer("I5"));
    Put(g, "FreeCoolingMode", g.FreeCoolingMode, w.Integer("I5"));
    Put(g, "ServerRoomHighLoad", g.ServerRoomHighLoad, Flag(w, "B5"));
    Efficiency(s, "W2", "W1", district);
    s.lines << U("Energieträger:\tStrom");
    if (district)
        s.lines << U("- Kälteerzeugung ist Teil einer Fernkälteversorgung");
    Line(s.lines, w.Integer("I5"),
         {"- keine freie Rückkühlung", "- freie Rückkühlung im Alternativbetrieb", "- freie Rückkühlung im Parallelbetrieb"});
    if (g.ServerRoomHighLoad)
        s.lines << U("- hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)");
    // Translates the row's codes into those of the certificate record. I1 = 4 with I2 = 2 gives
    // design 2, control 4 and recooling 4; a code outside its table gives 0.
    static const int bauweise[] = {1, 1, 1, 1, 2, 3}, regelung[] = {1, 3, 3, 2, 4, 4}, rueck[] = {3, 3, 4};
    s.bauweise = i1 >= 0 && i1 <= 5 ? bauweise[i1] : 0;
    s.regelung = i1 >= 0 && i1 <= 5 ? regelung[i1] : 0;
    s.rueckkuehlung = i2 >= 0 && i2 <= 2 ? rueck[i2] : 0;
    s.kennung = district ? TKennung::Fernkaelte : TKennung::Elektrisch;
}

void AirCooled(TSchritt& s)
{
    TSystemWalk& w = s.walk;
    CoolingGeneratorType& t = s.type;
    auto& g = static_cast<CompressionChiller&>(*s.gen);
    const int i1 = w.Integer("I1");
    Put(t, "GeneratorClass", t.GeneratorClass, 0);
    Put(t, "CompressionKind", t.CompressionKind, 1);
    // Shorter than the water-cooled list: 0 and 1 are the controls of compressor kind 0, and 2 is
    // kind 1 with no control written.
    if (i1 == 0 || i1 == 1) {
        Put(t, "CompressorKind", t.CompressorKind, 0);
        Put(t, "CompressorControl", t.CompressorControl, i1);
    } else if (i1 == 2) {
        Put(t, "CompressorKind", t.CompressorKind, 1);
    }
    Put(t, "ChillerTypeValueA", t.ChillerTypeValueA, w.Integer("I3"));
    Put(g, "DistrictCoolingPart", g.DistrictCoolingPart, false);
    Put(g, "FreeRecoolingMode", g.FreeRecoolingMode, w.Integer("I5"));
    Put(g, "FreeCoolingMode", g.FreeCoolingMode, w.Integer("I5"));
    Put(g, "ServerRoomHighLoad", g.ServerRoomHighLoad, Flag(w, "B5"));
    Put(g, "SplitUnit", g.SplitUnit, Flag(w, "B6"));
    Put(g, "CondenserInExhaustAir", g.CondenserInExhaustAir, Flag(w, "B7"));
    Put(g, "AirSideOperation", g.AirSideOperation, w.Integer("I4"));
    // Air-cooled units have no district-cooling variant, so both figures are optional here.
    Efficiency(s, "W2", "W1", false);
    s.lines << U("Energieträger:\tStrom");
    Line(s.lines, g.AirSideOperation,
         {"- Außenluftbetrieb", "- RLT ohne indirekte Verdunstungskühlung", "- RLT mit indirekter Verdunstungskühlung"});
    Line(s.lines, w.Integer("I5"),
         {"- keine freie Kühlung", "- freie Kühlung im Alternativbetrieb", "- freie Kühlung im Parallelbetrieb"});
    if (g.ServerRoomHighLoad)
        s.lines << U("- hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)");
    if (g.SplitUnit)
        s.lines << U("- Splitgerät");
    if (g.CondenserInExhaustAir)
        s.lines << U("- RLT-integriert mit Kondensator in der Fortluft");
    // Codes of the certificate record by I1: 1 gives design 1 and control 3, 2 gives design 2 and
    // control 4, anything outside 0 to 2 gives 0 for both. Recooling is fixed at 1.
    static const int bauweise[] = {1, 1, 2}, regelung[] = {1, 3, 4};
    s.bauweise = i1 >= 0 && i1 <= 2 ? bauweise[i1] : 0;
    s.regelung = i1 >= 0 && i1 <= 2 ? regelung[i1] : 0;
    s.rueckkuehlung = 1;
}

void RoomUnit(TSchritt& s)
{
    TSystemWalk& w = s.walk;
    CoolingGeneratorType& t = s.type;
    auto& g = static_cast<CompressionChiller&>(*s.gen);
    // Kept as entered, because just the kernel value is limited to 3. The description and the
    // cooling flag further down still have to tell the gas-engine system, 4, from the plain VRF
    // system, 3.
    const int i2 = w.Integer("I2");
    Put(t, "GeneratorClass", t.GeneratorClass, 0);
    Put(t, "CompressionKind", t.CompressionKind, 2);
    Put(t, "CompressorControl", t.CompressorControl, w.Integer("I1"));
    // The gas-engine VRF system is computed as a VRF system.
    Put(t, "RoomUnitKind", t.RoomUnitKind, std::min(i2, 3));
    Put(t, "RoomUnitValue", t.RoomUnitValue, float(w.Integer("I3")));
    Put(g, "RoomUnitPreset", g.RoomUnitPreset, 1);
    Efficiency(s, "W2", "W1", false);
    if (!w.IsNull("W3"))
        Put(g, "RoomUnitValueW3", g.RoomUnitValueW3, float(w.Float("W3")));
    // The name follows the carrier number that GeneratorRow has already settled: the default for
    // electric units, the row's own carrier for I2 = 4.
    s.lines << U("Energieträger:\t") + Energietraeger().at(std::size_t(s.etr)).Bezeichung;
    Line(s.lines, i2, {"- Kompaktgerät", "- Split-System", "- Multisplit-System", "- VRF-System", "- gasmotorisches VRF-System"});
    Line(s.lines, t.CompressorControl,
         {"- Zweipunktregelung für Einzonensystem taktend (EIN/AUS-Betrieb)",
          "- Zweipunktregelung für Mehrzonensystem taktend (gegebenenfalls mit Schadraumzuschaltung oder "
          "Zylinderabschaltung)",
          "- Stetige Regelung für Einzonensysteme frequenzgeregelt/taktend, mit elektronischem Expansionsventil "
          "(Inverterregelung)",
          "- Stetige Regelung für Mehrzonensysteme frequenzgeregelt/taktend, mit elektronischem Expansionsventil "
          "(Inverterregelung)"});
    s.bauweise = s.regelung = s.rueckkuehlung = 1;
    // The gas-engine system sets none of the variant's cooling flags; the other room units count
    // as electric cooling.
    s.kennung = i2 == 4 ? TKennung::Keine : TKennung::Elektrisch;
}

// Driving heat by code: flow and return temperature of the heating medium.
bool DrivingHeat(int code, float& flow, float& ret)
{
    // The two lists are read with the same index, so code 2 means 90 flow and 75 return.
    static const float flows[] = {70, 80, 90, 110}, returns[] = {60, 70, 75, 95};
    // An unknown code leaves both outputs untouched, and the caller then writes no temperatures to
    // the type.
    if (code < 0 || code > 3)
        return false;
    flow = flows[code];
    ret = returns[code];
    return true;
}

void Absorption(TSchritt& s)
{
    TSystemWalk& w = s.walk;
    CoolingGeneratorType& t = s.type;
    Put(t, "GeneratorClass", t.GeneratorClass, 1);
    // The fields are numbered differently from the water-cooled chiller: recooling is in I1 here
    // and in I2 there.
    Recooling(s, w.Integer("I1"));
    float flow = 0, ret = 0;
    if (DrivingHeat(w.Integer("I3"), flow, ret)) {
        Put(t, "HeatingMediumFlowTemperature", t.HeatingMediumFlowTemperature, flow);
        Put(t, "HeatingMediumReturnTemperature", t.HeatingMediumReturnTemperature, ret);
    }
    Put(t, "ChillerTypeValueB", t.ChillerTypeValueB, w.Integer("I2"));
    s.lines << U("Energieträger:\tStrom");
    // Just the design code is set, so the record gets 4 together with the defaults 1 for control
    // and 5 for recooling.
    s.bauweise = 4;
    s.kennung = TKennung::Absorption;
}

// Kind and control are passed as references because groundwater and borehole cooling are separate
// classes with pump fields of their own. Both must belong to the generator in s.gen, since the
// values are written through it and read back for the description.
void GroundPump(TSchritt& s, int32_t& kind, int32_t& control)
{
    Put(*s.gen, "PumpKind", kind, s.walk.Integer("I1"));
    Put(*s.gen, "PumpControl", control, s.walk.Integer("I2"));
    Line(s.lines, kind, {"- Standardpumpe", "- Hocheffizienzpumpe"});
    Line(s.lines, control, {"- ungeregelt", "- geregelt"});
}

void GroundWater(TSchritt& s)
{
    // Generator class 2 marks groundwater and 3 the borehole field. Neither sets certificate
    // codes, so the defaults of TSchritt go into the record.
    Put(s.type, "GeneratorClass", s.type.GeneratorClass, 2);
    auto& g = static_cast<GroundWaterCooling&>(*s.gen);
    GroundPump(s, g.PumpKind, g.PumpControl);
    Put(g, "GroundWaterValue1", g.GroundWaterValue1, float(s.walk.Float("W1")));
    Put(g, "GroundWaterValue2", g.GroundWaterValue2, float(s.walk.Float("W2")));
    s.lines << U("Energieträger:\tStrom");
    s.kennung = TKennung::Passiv;
}

void Borehole(TSchritt& s)
{
    Put(s.type, "GeneratorClass", s.type.GeneratorClass, 3);
    // Valid because sub-kind 6 has the Erdsonde design in the table, for which CreateGenerator
    // builds this class.
    auto& g = static_cast<BoreholeFieldCooling&>(*s.gen);
    GroundPump(s, g.PumpKind, g.PumpControl);
    Put(g, "SoilKind", g.SoilKind, s.walk.Integer("I3"));
    Put(g, "ProbeKind", g.ProbeKind, s.walk.Integer("I4"));
    Put(g, "BoreholeFieldValue", g.BoreholeFieldValue, float(s.walk.Float("W1")));
    Line(s.lines, g.SoilKind, {"- Ton/Schluff trocken", "- Kalkstein", "- Quarzit"});
    Line(s.lines, g.ProbeKind, {"- 1U", "- 2U"});
    s.lines << U("Energieträger:\tStrom");
    s.kennung = TKennung::Passiv;
}

// Serves the three residential members, which share a kernel class and most fields but give some
// field numbers different meanings: 7 is the compression chiller, 8 the absorption chiller and 9
// passive cooling.
void Residential(TSchritt& s)
{
    TSystemWalk& w = s.walk;
    auto& g = static_cast<ResidentialCoolingGenerator&>(*s.gen);
    const int member = s.m.subTyp;
    // Turns members 7, 8 and 9 into kinds 0, 1 and 2.
    Put(s.type, "GeneratorClass", s.type.GeneratorClass, member - 7);
    Put(g, "ResidentialGeneratorKind", g.ResidentialGeneratorKind, member - 7);
    Put(g, "DeviceKind", g.DeviceKind, w.Integer("I1"));
    // I2 holds the control for member 7 and the cooling-water temperature for member 8; member 9
    // does not read it.
    if (member == 7)
        Put(g, "ResidentialControl", g.ResidentialControl, w.Integer("I2"));
    if (member == 8)
        Put(g, "CoolingWaterKind", g.CoolingWaterKind, w.Integer("I2"));
    Put(g, "BuildingStandard", g.BuildingStandard, w.Integer("I3"));
    // For member 8 the cold transfer moves to I5, as I4 holds the heating-medium temperature
    // there. Passive cooling has no cold transfer.
    if (member != 9)
        Put(g, "ColdTransferKind", g.ColdTransferKind, w.Integer(member == 7 ? "I4" : "I5"));
    Put(g, "ResidentialFlag", g.ResidentialFlag, Flag(w, "B1"));
    // Member 8 has five values, the others four. W5 must stay out of the loop for member 7, where
    // it holds the part-load value read by Efficiency. Names count from 1 and the array from 0, so
    // W1 fills ResidentialValue1 at index 0.
    for (int n = 1; n <= (member == 8 ? 5 : 4); ++n) {
        const QByteArray field = "W" + QByteArray::number(n);
        const std::string name = "ResidentialValue" + std::to_string(n);
        Put(g, name.c_str(), g.ResidentialValue[std::size_t(n - 1)], float(w.Float(field.constData())));
    }
    bool district = false;
    if (member == 7) {
        district = Flag(w, "B2");
        // The part-load value comes from W5 and the EER from W6, unlike the other chillers, which
        // use W2 and W1.
        Efficiency(s, "W5", "W6", district);
    }
    if (member == 8) {
        // A table of its own with three codes, where DrivingHeat has four. I4 = 1 gives 80 flow
        // and 70 return. The flow temperature also goes to the generator, the return temperature
        // to the type alone. Other codes write nothing.
        static const float flows[] = {70, 80, 90}, returns[] = {60, 70, 75};
        const int i4 = w.Integer("I4");
        if (i4 >= 0 && i4 <= 2) {
            Put(s.type, "HeatingMediumFlowTemperature", s.type.HeatingMediumFlowTemperature, flows[i4]);
            Put(s.type, "HeatingMediumReturnTemperature", s.type.HeatingMediumReturnTemperature, returns[i4]);
            Put(g, "HeatingMediumFlowTemperature", g.HeatingMediumFlowTemperature, flows[i4]);
        }
    }
    s.lines << U("Energieträger:\tStrom");
    // The description is split by member because the same DeviceKind code names a different device
    // in each: code 0 is an air-to-water heat pump for 7, an absorption type for 8 and a brine
    // heat pump for 9.
    if (member == 7) {
        if (district)
            s.lines << U("- Kälteerzeugung ist Teil einer Fernkälteversorgung");
        Line(s.lines, g.DeviceKind,
             {"- Außenluft-Wasser-Wärmepumpe im Kältemaschinenbetrieb", "- Abluft-Zulunft-Wärmepumpe im Kältemaschinenbetrieb",
              "- Kompaktklimagerät als Fenster- oder Wandklimagerät", "- Split-System", "- Multisplit-System",
              "- VRF-System (mit variablem Kältemittelmassestrom)"});
        Line(s.lines, g.ResidentialControl,
             {"- Regelung: taktend", "- Regelung: invertergeregelt", "- Regelung: Digital-Scroll-Regelung"});
        LineOf(s.lines, g.BuildingStandard, ResidentialBuildingStandard, 4);
        LineOf(s.lines, g.ColdTransferKind, ColdTransfer, 6);
        // The electric flag is set even when the unit is part of a district-cooling supply, which
        // for this member shows in the description alone.
        s.kennung = TKennung::Elektrisch;
    } else if (member == 8) {
        Line(s.lines, g.DeviceKind,
             {"- Absorptionstyp H²O-LiBr", "- Absorptionstyp NH³-H²O", "- Absorptionstyp H²O-Silikagel-Zeolith"});
        Line(s.lines, g.CoolingWaterKind,
             {"- Kühlwassertemperatur 27/33°C (mit Rückkühlung)", "- Kühlwassertemperatur 40/45°C (ohne Rückkühlung)"});
        Line(s.lines, w.Integer("I4"),
             {"- Vorlaufgtemperatur Heizmedium 70°C", "- Vorlaufgtemperatur Heizmedium 80°C",
              "- Vorlaufgtemperatur Heizmedium 90°C"});
        LineOf(s.lines, g.BuildingStandard, ResidentialBuildingStandard, 4);
        LineOf(s.lines, g.ColdTransferKind, ColdTransfer, 6);
        s.kennung = TKennung::Absorption;
    } else {
        Line(s.lines, g.DeviceKind,
             {"- Sole-Wasser-WP (Auslegung der Erdsonden nach Heizlast-Berechnung)",
              "- Ventilatorgestützte Nachtlüftung (im Kühlbetrieb Anlagenluftwechsel n|Dm|De|Dc|Dh=0,8 von 22:00 bis "
              "6:00 Uhr)",
              "- Erdreich-Zuluft-WÜT ohne Beipass", "- Erdreich-Zuluft-WÜT mit Beipass",
              "- Ventilatorgestützte Nachtlüftung und Erdreich-Zuluft-WÜT ohne Beipass",
              "- Ventilatorgestützte Nachtlüftung und Erdreich-Zuluft-WÜT mit Beipass"});
        LineOf(s.lines, g.BuildingStandard, ResidentialBuildingStandard, 4);
        s.kennung = TKennung::Passiv;
    }
}

void GasDriven(TSchritt& s)
{
    // Writes the same type fields as RoomUnit but with fixed values, so the calculation treats the
    // unit as a VRF system.
    CoolingGeneratorType& t = s.type;
    Put(t, "GeneratorClass", t.GeneratorClass, 0);
    Put(t, "CompressionKind", t.CompressionKind, 2);
    // Computed as a VRF unit with continuous multi-zone control, whatever the row holds.
    Put(t, "CompressorControl", t.CompressorControl, 3);
    Put(t, "RoomUnitKind", t.RoomUnitKind, 3);
    Efficiency(s, "W2", "W1", false);
    // Sub-kind 10 reads its carrier from the row, so the name printed here is the entered one and
    // not a fixed text for electricity.
    s.lines << U("Energieträger:\t") + Energietraeger().at(std::size_t(s.etr)).Bezeichung
            << U("- gasbetriebene Kältemaschine wird wie ein VRF-Gerät berechnet");
    s.bauweise = s.regelung = s.rueckkuehlung = 1;
    // Sets the variant's absorption-cooling flag, the same one that the absorption chillers set.
    s.kennung = TKennung::Absorption;
}

CoolingGenerator* CreateGenerator(CoolingUnit& unit, TBauart bauart, const std::string& id, const std::string& name)
{
    // Wohnung leaves the switch and is handled by the return below it, which also gives the
    // function a result on every path.
    switch (bauart) {
    case TBauart::Kompression: return unit.Generators.Create<CompressionChiller>(id, name);
    case TBauart::Absorption: return unit.Generators.Create<AbsorptionChiller>(id, name);
    case TBauart::Grundwasser: return unit.Generators.Create<GroundWaterCooling>(id, name);
    case TBauart::Erdsonde: return unit.Generators.Create<BoreholeFieldCooling>(id, name);
    case TBauart::Wohnung: break;
    }
    return unit.Generators.Create<ResidentialCoolingGenerator>(id, name);
}

// Runs the steps common to all members. Unit checks come first so that nothing is created for a
// row without a fitting unit; then follow type, generator and carrier, the member's own values,
// and last the description, the record and the cooling flag.
void GeneratorRow(TSystemWalk& walk, const TMitglied& m)
{
    walk.ComponentLabel = U(m.art) + Q(" \"") + walk.Bezeichnung + QLatin1Char('"');
    if (m.subTyp == 7)  // this member's texts have no space before the name
        walk.ComponentLabel = U(m.art) + QLatin1Char('"') + walk.Bezeichnung + QLatin1Char('"');
    // The row refers to its unit by SBNr: 4 looks for unitC_4. If it is missing, the message names
    // the sort of unit this member needs.
    CoolingUnit* unit = walk.systems.CoolingUnits.FindAs<CoolingUnit>("unitC_" + std::to_string(walk.SBNr));
    if (!unit)
        ComponentError(walk, FehlenderBezugText(m.einheit == TEinheit::Kaltwasser ? fbKaelteErzeugungseinheitKaltwasser
                                               : m.einheit == TEinheit::Direktverdampfer
                                                   ? fbKaelteErzeugungseinheitDirektverdampfer
                                                   : fbKaelteErzeugungseinheit));
    // A unit of the wrong system kind is reported with the same text as a missing one. Reading
    // unit here relies on the null case having ended in ComponentError.
    if (m.einheit == TEinheit::Kaltwasser && unit->CoolingSystemKind != 0)
        ComponentError(walk, FehlenderBezugText(fbKaelteErzeugungseinheitKaltwasser));
    if (m.einheit == TEinheit::Direktverdampfer && unit->CoolingSystemKind != 1)
        ComponentError(walk, FehlenderBezugText(fbKaelteErzeugungseinheitDirektverdampfer));

    const std::string name = walk.Bezeichnung.toStdString();
    // Type and generator get ids from the same row ID with different prefixes. ID 12 of member 1
    // gives cgen1Type_12 and cgen1_12, linked by SetType below.
    auto* type = walk.systems.TypeObjects.Create<CoolingGeneratorType>(Id(m.typPrefix, walk.ID), name);
    Put(*type, "ConstructionYear", type->ConstructionYear, walk.Integer("Baujahr"));
    TSchritt s{walk, m, *type, nullptr, {}};
    s.gen = CreateGenerator(*unit, m.bauart, Id(m.erzeugerPrefix, walk.ID), name);
    s.gen->SetType(type->ID());
    // Just the gas-driven unit and the gas-engine room unit, I2 = 4, take their carrier from the
    // row. All others use the document's electricity id and keep the default carrier number.
    const bool ownCarrier = m.subTyp == 10 || (m.subTyp == 3 && walk.Integer("I2") == 4);
    if (ownCarrier) {
        s.etr = walk.Integer("Energie");
        s.gen->EnergyCarrierID =
            GetStrETRID(s.etr, walk.ComponentLabel, entNormal, walk.CarrierContext())
                .toStdString();
    } else {
        s.gen->EnergyCarrierID = walk.doc.strForValidIDElectrical.toStdString();
    }
    // The carrier is assigned directly and not through Put, so its entry among the properties is
    // made by hand.
    s.gen->Properties["EnergyCarrierID"] = s.gen->EnergyCarrierID;

    // Has to come after the generator and carrier steps, since the member functions cast s.gen and
    // some read s.etr. The default branch takes the residential members 7, 8 and 9.
    switch (m.subTyp) {
    case 1: WaterCooled(s); break;
    case 2: AirCooled(s); break;
    case 3: RoomUnit(s); break;
    case 4: Absorption(s); break;
    case 5: GroundWater(s); break;
    case 6: Borehole(s); break;
    case 10: GasDriven(s); break;
    default: Residential(s); break;
    }

    *walk.List() << U(m.ueberschrift) + walk.Bezeichnung << s.lines << QString();
    const double fp = s.etr >= 0 && s.etr <= EnergietraegerAnzahl ? Energietraeger().at(std::size_t(s.etr)).fp_Netz : 0;
    // Uses the codes the member function left in s, so it cannot move in front of the switch
    // above.
    AddXMLKaelteanlageDaten(walk.doc, walk.aVar, s.bauweise, s.regelung, s.rueckkuehlung, 5, 0, walk.Integer("Baujahr"),
                            1, s.etr, fp);
    // The flags belong to the variant, not to the row. They are set and not cleared here, so a
    // variant with a compression chiller and an absorption chiller ends up with both.
    TPCommonDaten& flags = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    switch (s.kennung) {
    case TKennung::Elektrisch: flags.bElectricCooling = true; break;
    case TKennung::Fernkaelte: flags.bDistrictCooling = true; break;
    case TKennung::Absorption: flags.bAbsorptionCooling = true; break;
    case TKennung::Passiv: flags.bPassiveCooling = true; break;
    case TKennung::Keine: break;
    }
}

}  // namespace

void RegisterKaelteerzeuger(TSystemHandlers& table)
{
    // The lambda keeps a reference to the table element, so the loop variable has to stay a
    // reference; a copy would be gone by the time the handler runs.
    for (const TMitglied& m : Mitglieder)
        table.Register(TSystemHandlers::FirstWalk, 4, 6, m.subTyp, [&m](TSystemWalk& walk) { GeneratorRow(walk, m); });
}
