/*
 * Transfers the heat-emission rows of the heating side: each becomes a type object with the
 * settings and an emission on its circuit that refers to the type. The circuit is found through
 * the row's SBNr, so it must have been created before. WriteType interprets the row's generic
 * fields according to the kind, and Describe turns the settings into text lines. In between, the
 * emission is linked to its zone and its share is added to the zone's record of the current
 * variant.
 */
#include "calc/systems/Heizuebergabe.h"

#include "calc/systems/Heizkreise.h"
#include "calc/systems/Routinen.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#include <cmath>

#define U(text) QString::fromUtf8(text)

using k18599::HeatEmissionClass;

namespace {

// The last two columns are the kernel class and the number stored as MaxHKTemp. Kinds 6, 7 and 12
// share the class HallAir although their settings differ, which is why the switches below go by
// kind and not by class. The numbers 8 and 9 have no row, so no handler is registered for them
// here.
const THeizuebergabeArt Arten[] = {
    {1, "freie Heizflächen (Übergabe)", "#FHeizung Übergabe freie Heizflächen: ", HeatEmissionClass::FreeSurface, 1},
    {2, "integrierte Heizflächen (Übergabe)", "#FHeizung Übergabe integrierte Heizflächen: ",
     HeatEmissionClass::IntegratedSurface, 2},
    {3, "Elektroheizung (Übergabe)", "#FHeizung Übergabe Elektro-Heizung: ", HeatEmissionClass::Electric, 6},
    {4, "Fußbodenheizung Halle (Übergabe)", "#FHeizung Übergabe Fußbodenheizung Halle: ", HeatEmissionClass::HallFloor,
     1},
    {5, "dezentrale Strahlungsheizung Halle (Übergabe)", "#FHeizung Übergabe dezentrale Strahlungsheizung Halle: ",
     HeatEmissionClass::HallRadiant, 6},
    {6, "dezentrale Warmluftheizung Halle (Übergabe)", "#FHeizung Übergabe dezentrale Warmluftheizung Halle: ",
     HeatEmissionClass::HallAir, 5},
    {7, "Warmluftheizung Halle (Übergabe)", "#FHeizung Übergabe Warmluftheizung Halle: ", HeatEmissionClass::HallAir, 5},
    {10, "Einzelfeuerstätte (Übergabe)", "#FHeizung Übergabe Einzelfeuerstätte: ", HeatEmissionClass::RoomDevice, 6},
    {11, "Wärmepumpe Außenluft-Luft (Übergabe)", "#FHeizung Übergabe Wärmepumpe Außenluft-Luft: ",
     HeatEmissionClass::RoomDevice, 5},
    {12, "zentrale Deckenstrahlplatten Halle (Übergabe)", "#FHeizung Übergabe zentrale Deckenstrahlplatten Halle: ",
     HeatEmissionClass::HallAir, 3},
    {13, "Warmluftheizung (Übergabe)", "#FHeizung Übergabe Warmluftheizung: ", HeatEmissionClass::WarmAir, 5},
    {14, "thermisch aktivierte Bauteilsysteme (Übergabe)",
     "#FHeizung Übergabe thermisch aktivierte Bauteilsysteme (TABS): ", HeatEmissionClass::ActivatedComponent, 1},
};

}  // namespace

const THeizuebergabeArt* HeizuebergabeArt(int subTyp)
{
    // The result points into the constant table and stays valid; nullptr means the sub-kind has no
    // row.
    for (const THeizuebergabeArt& a : Arten)
        if (a.subTyp == subTyp)
            return &a;
    return nullptr;
}

namespace {

QString Control(const char* const* texts, int count, int value)
{
    // The array arrives as a bare pointer, so count has to equal its real length. An index outside
    // it gives an empty text, and the control line is then left out.
    if (value < 0 || value >= count)
        return {};
    return U("Art der Regelung:\t") + U(texts[value]);
}

const char* const TextsA[] = {"zentrale Vorlauftemperaturregelung", "Führungsraum", "P-Regler 2K", "P-Regler 1K",
                              "PI-Regler", "PI-Regler mit Optimierung"};
// Differs from TextsA in the first two entries only: value 1 is a lead room there but a two-point
// controller here. The kind must pick the matching list.
const char* const TextsB[] = {"ungeregelt", "Zweipunktregler", "P-Regler 2K", "P-Regler 1K", "PI-Regler",
                              "PI-Regler mit Optimierung"};
QString TextA(int v) { return Control(TextsA, 6, v); }
QString TextB(int v) { return Control(TextsB, 6, v); }
QString TextS(int v)
{
    return PickText({"Einzelraumregelung:\tkeine Einzelraumregelung", "Einzelraumregelung:\teigenständig",
                     "Einzelraumregelung:\teigenständig mit selbstständiger Start/Stopp-Anpassung",
                     "Einzelraumregelung:\tNetzwerkbetrieb mit selbstständiger Anpassung und Interaktion"},
                    v);
}
QString TextR(int v)
{
    return PickText({"Art des Reglers:\telektromotorischer Stellantrieb", "Art des Reglers:\telektrothermischer Stellantrieb",
                     "Art des Reglers:\telektromagnetischer Stellantrieb"},
                    v);
}
QString Intermittent(bool on)
{
    // Off gives a null string, which AddLine drops, so callers need no condition of their own.
    return on ? U("- intermittierender Betrieb") : QString();
}
QString HallVariant(int v, bool ceilingPanels)
{
    // Value 3 has a text only where ceiling panels are possible. Kind 7 passes true, kind 6 passes
    // false and gets no line for 3.
    if (ceilingPanels && v == 3)
        return U("- Warmwasserdeckenstrahlplatten");
    return PickText({"- normales Induktionsverhältnis", "- erhöhtes Induktionsverhältnis",
                     "- mit geregelter vertikaler Rezirkulation"},
                    v);
}
QString AirOutlet(int v)
{
    return PickText({"Luftauslass:\tWand", "Luftauslass:\tDecke"}, v);
}

// Writes the row's settings into the type before the emission is made (kind 5 adds its two
// values after the zone link).
void WriteType(TSystemWalk& w, k18599::HeatEmissionType& t)
{
    // The generic fields change their meaning with the kind: I1 is the control type for kind 1,
    // the insulation for kind 4 and the radiator for kind 5. I4 is a count of emitters for kinds
    // 1, 2 and 13 but a height for the hall kinds 4 to 7 and 12.
    const int i1 = w.Integer("I1"), i2 = w.Integer("I2"), i3 = w.Integer("I3"), i4 = w.Integer("I4"),
              i5 = w.Integer("I5"), i6 = w.Integer("I6");
    const bool b2 = RowFlag(w, "B2");
    // Kind must already be set on the type; with an unknown one nothing is written.
    switch (t.Kind) {
    case 1:
        t.ControlType = i1;
        // The stored control type is not always the row's figure: 2 becomes 6, the other values
        // pass unchanged. TextsA ends at 5, so Describe adds no control line for this case.
        if (t.ControlType == 2)
            t.ControlType = 6;
        t.Location = i2;
        t.OnePipeNotRenovated = RowFlag(w, "B1");
        t.IntermittentOperation = b2;
        t.CertifiedProduct = RowFlag(w, "B3");
        t.Actuator = i5;
        t.SingleRoomControl = i6;
        // The row has a single count, which fills both emitter numbers.
        t.NumberOfEmitters = t.NumberOfEmitters2 = i4;
        t.FurtherFlag = false;
        // W2 is optional: left empty, the type keeps the value it was created with.
        SetRowValue(w, "W2", t.Value2);
        break;
    case 2:
        t.Variant = 0;
        t.ControlType = i1;
        t.System = i2;
        t.Insulation = i3;
        t.IntermittentOperation = b2;
        t.CertifiedProduct = RowFlag(w, "B3");
        t.Actuator = i5;
        t.SingleRoomControl = i6;
        t.NumberOfEmitters = t.NumberOfEmitters2 = i4;
        t.FurtherFlag = false;
        SetRowValue(w, "W2", t.Value2);
        break;
    case 3:
        t.System = i2;
        t.IntermittentOperation = b2;
        // One row field encodes two settings: 0 and 1 are variant 0 with control 0 and 1, while 2
        // and 3 are variant 1 with control 0 and 1. The cast makes a negative value large, so it
        // takes the second branch.
        if (unsigned(i1) < 2) {
            t.Variant = 0;
            t.ControlType = i1;
        } else {
            t.Variant = 1;
            t.ControlType = i1 - 2;
        }
        break;
    case 4:
        // I1 sets the arrangement as well as the insulation. Value 3 means thermally decoupled in
        // both texts and gives arrangement 1; 0 to 2 count as integrated in the component and give
        // arrangement 0.
        t.Arrangement = i1 == 3 ? 1 : 0;
        t.Decentral = false;
        t.Height = float(i4);
        t.ControlType = i5;
        t.IntermittentOperation = b2;
        t.Insulation = i1;
        t.CoverDepth = i2;
        break;
    case 5: {
        // Maps eight row values to six radiator types: 1 and 2 both become 1, and 4 and 5 both
        // become 3.
        static const int radiator[] = {0, 1, 1, 2, 3, 3, 4, 5};
        // The range check protects the array access; outside 0 to 7 the type keeps its own
        // radiator type.
        if (i1 >= 0 && i1 < 8)
            t.RadiatorType = radiator[i1];
        // Separates the values that the map merges: 1 gives false and 2 gives true for type 1,
        // likewise 4 and 5 for type 3. The remaining values give true as well.
        t.SecondFlag = !(i1 == 1 || i1 == 4);
        // Halves go to the even neighbour (the default rounding mode).
        t.NumberOfDevices = int(std::nearbyint(w.Float("W1")));
        t.Decentral = true;
        t.Height = float(i4);
        t.ControlType = i5;
        t.IntermittentOperation = b2;
        break;
    }
    case 6:
    case 7:
        t.Variant = i1;
        t.AirOutlet = i2;
        // Kinds 6 and 7 are read alike except for I3, which means burner and fan for 6 but the air
        // heater for 7. Kind 6 is also the decentral one of the two.
        if (t.Kind == 6)
            t.BurnerAndFan = i3;
        else
            t.AirHeaterKind = i3;
        t.Decentral = t.Kind == 6;
        t.Height = float(i4);
        t.ControlType = i5;
        t.IntermittentOperation = b2;
        break;
    case 10:
    case 11:
        t.FurtherFlag = false;
        break;
    case 12:
        // Fixed rather than read from I1; 3 is the number that HallVariant shows as ceiling panels
        // for kind 7.
        t.Variant = 3;
        t.Decentral = false;
        t.Height = float(i4);
        t.ControlType = i5;
        t.IntermittentOperation = b2;
        break;
    case 13:
        t.HeatingMode = i1;
        t.ControlledVariable = i2;
        t.ControlQuality = i3;
        t.Actuator = i5;
        t.FurtherSetting = 0;
        t.IntermittentOperation = b2;
        // The single count of the row is used for all three entries.
        t.NumberOfUnits = {i4, i4, i4};
        SetRowValue(w, "W1", t.Value1);
        SetRowValue(w, "W2", t.Value2);
        break;
    case 14:
        t.ControlType = i1;
        t.IntermittentOperation = b2;
        break;
    default:
        break;
    }
}

// The kind's lines of the description, read back from the type where the kind's text says so.
void Describe(TSystemWalk& w, const k18599::HeatEmissionType& t, const k18599::HeatingDistribution* d)
{
    // Some lines use the row instead of the type, as for the radiator of kind 5, whose eight row
    // values can no longer be recovered from RadiatorType alone.
    const bool b2 = RowFlag(w, "B2"), b3 = RowFlag(w, "B3");
    const int i1 = w.Integer("I1"), i4 = w.Integer("I4");
    switch (t.Kind) {
    case 1:
        // The line needs the flag and a distribution that really is a one-pipe system, which
        // PipeSystem 0 stands for. The pointer is tested because HeatEmission insists on a
        // distribution for kind 1 only.
        if (t.OnePipeNotRenovated && d && d->PipeSystem == 0)
            AddLine(w, U("- die Einrohrheizung ist nicht saniert"));
        if (b3)
            AddLine(w, U("- das verwendete Produkt ist zertifiziert"));
        AddLine(w, Intermittent(b2));
        AddLine(w, TextA(t.ControlType));
        AddLine(w, TextS(t.SingleRoomControl));
        AddLine(w, PickText({"Ort der Übergabe:\tInnenwand", "Ort der Übergabe:\tAußenwand", "Ort der Übergabe:\tGlasfläche",
                     "Ort der Übergabe:\tGlasfläche mit Strahlungsschutz"},
                    t.Location));
        AddLine(w, TextR(t.Actuator));
        AddLine(w, U("Anzahl der Übergaben:\t") + QString::number(i4));
        break;
    case 2:
        if (b3)
            AddLine(w, U("- das verwendete Produkt ist zertifiziert"));
        AddLine(w, Intermittent(b2));
        AddLine(w, PickText({"Art der Regelung:\tungeregelt", "Art der Regelung:\tzentrale Vorlauftemperaturregelung",
                     "Art der Regelung:\tMittelwertbildung", "Art der Regelung:\tFührungsraum",
                     "Art der Regelung:\tZweipunkt-/P-Regler", "Art der Regelung:\tPI-Regler"},
                    t.ControlType));
        AddLine(w, TextS(t.SingleRoomControl));
        AddLine(w, PickText({"System:\tFußbodenheizung Nasssystem", "System:\tFußbodenheizung Trockensystem",
                     "System:\tFußbodenheizung Trockensystem mit ger. Überdeckung", "System:\tWandheizung",
                     "System:\tDeckenheizung"},
                    t.System));
        AddLine(w, PickText({"Dämmung:\tohne Mindestdämmung DIN EN 1264", "Dämmung:\tmit Mindestdämmung DIN EN 1264",
                     "Dämmung:\tmit doppelter Mindestdämmung DIN EN 1264"},
                    t.Insulation));
        AddLine(w, TextR(t.Actuator));
        AddLine(w, U("Anzahl der Übergaben:\t") + QString::number(i4));
        break;
    case 3:
    case 10:
    case 11:
        AddLine(w, Intermittent(b2));
        break;
    case 4:
        AddLine(w, Intermittent(b2));
        AddLine(w, TextB(t.ControlType));
        AddLine(w, PickText({"Art der Anordnung im Bauteil:\tbauteilintegriert", "Art der Anordnung im Bauteil:\tthermisch entkoppelt"},
                    t.Arrangement));
        AddLine(w, PickText({"Art der Dämmung:\tohne Dämmung", "Art der Dämmung:\tMindestdämmung DIN 4108-2",
                     "Art der Dämmung:\tMindestdämmung DIN EN 1264", "Art der Dämmung:\tthermisch entkoppelt"},
                    t.Insulation));
        AddLine(w, PickText({"Überdeckung im Bauteil:\t<= 10cm", "Überdeckung im Bauteil:\t> 10cm"}, t.CoverDepth));
        break;
    case 5:
        AddLine(w, Intermittent(b2));
        AddLine(w, TextB(t.ControlType));
        AddLine(w, PickText({"Art des Strahlers:\tDeckenstrahler", "Art des Strahlers:\tDunkelstrahler",
                     "Art des Strahlers:\tDunkelstrahler", "Art des Strahlers:\tHellstrahler",
                     "Art des Strahlers:\tverbesserter Dunkelstrahler", "Art des Strahlers:\tverbesserter Dunkelstrahler",
                     "Art des Strahlers:\tverbesserter Hellstrahler", "Art des Strahlers:\tverbesserter Deckenstrahler"},
                    i1));
        // Shows the rounded number stored in the type, not W1 itself: 2.5 appears as 2 and 3.5 as
        // 4 in the default rounding mode.
        AddLine(w, U("Anzahl der Geräte:\t") + QString::number(t.NumberOfDevices));
        break;
    case 6:
        AddLine(w, HallVariant(t.Variant, false));
        AddLine(w, PickText({"- atmosphärischer Brenner mit Umluft-Axialventilator", "- Gebläsebrenner mit Umluft-Radialventilator"},
                    t.BurnerAndFan));
        AddLine(w, Intermittent(b2));
        AddLine(w, TextB(t.ControlType));
        AddLine(w, AirOutlet(t.AirOutlet));
        break;
    case 7:
        AddLine(w, HallVariant(t.Variant, true));
        AddLine(w, PickText({"- Lufterhitzer im Nutzraum", "- vertikale Rezirkulationsgebläse"}, t.AirHeaterKind));
        AddLine(w, Intermittent(b2));
        AddLine(w, TextB(t.ControlType));
        AddLine(w, AirOutlet(t.AirOutlet));
        break;
    case 12:
        AddLine(w, U("- Warmwasserdeckenstrahlplatten"));
        AddLine(w, Intermittent(b2));
        AddLine(w, TextB(t.ControlType));
        break;
    case 13:
        AddLine(w, U("Anzahl der Übergabe-Einheiten:\t") + QString::number(i4));
        AddLine(w, PickText({"- Nachheizung der Zuluft (Nachheizer)", "- Umluftheizung (Induktionsgeräte, Ventilatorkonvektoren)"},
                    t.HeatingMode));
        AddLine(w, PickText({"- Regelgröße Raumtemperatur", "- Regelgröße Raumtemperatur (Kaskadenregelung Zulufttemperatur)",
                     "- Regelgröße Ablufttemperatur"},
                    t.ControlledVariable));
        AddLine(w, PickText({"- elektromechanischer Stellantrieb", "- elektrothermischer Stellantrieb",
                     "- elektromagnetischer Stellantrieb", "- Expansionsventil VRF-Gerät"},
                    t.Actuator));
        AddLine(w, U("Anzahl der Übergaben:\t") + QString::number(i4));
        AddLine(w, Intermittent(b2));
        AddLine(w, PickText({"Güte der Regelung:\tgering", "Güte der Regelung:\thoch"}, t.ControlQuality));
        break;
    case 14:
        AddLine(w, Intermittent(b2));
        // Kind 14 has its own two-entry list, in which value 0 is a constant flow temperature;
        // TextsA starts with the central control instead.
        AddLine(w, PickText({"Art der Regelung:\tkonstante Vorlauftemperatur",
                     "Art der Regelung:\tzentrale Vorlauftemperaturregelung"},
                    t.ControlType));
        break;
    default:
        break;
    }
}

void HeatEmission(TSystemWalk& w)
{
    const THeizuebergabeArt* art = HeizuebergabeArt(w.SubTyp);
    if (!art)
        return;
    // Set before the look-ups, so the walk already carries this row's label when ComponentError
    // receives it.
    w.ComponentLabel = U(art->label) + U(" \"") + w.Bezeichnung + U("\"");
    const std::string sb = std::to_string(w.SBNr), id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    // Only room heating circuits can match: the other circuit kinds have the prefixes "circHAC_"
    // and "circHC_". The circuit is dereferenced right after the check, so the code relies on
    // ComponentError not returning.
    k18599::Circuit* circuit = w.systems.FindHeatingCircuit("circH_" + sb);
    if (!circuit)
        ComponentError(w, FehlenderBezugText(fbHeizkreis));
    // The result is null when the distribution is absent or of another class. Kind 1 treats that
    // as an error; the other kinds continue without one and leave the walk's current distribution
    // unchanged.
    auto* distribution = dynamic_cast<k18599::HeatingDistribution*>(circuit->FindDistribution("distH_" + sb));
    if (art->subTyp == 1) {
        if (!distribution)
            ComponentError(w, FehlenderBezugText(fbHeizkreis));
        w.CurrentHeatingDistribution = distribution;
    }
    const std::string n = std::to_string(art->subTyp);
    // Row 12 of kind 1 gives the type "emisH1Type_12" and the emission "emisH1_12".
    const std::string typeId = "emisH" + n + "Type_" + id;
    auto* type = w.systems.TypeObjects.Create<k18599::HeatEmissionType>(typeId, name);
    type->Class = art->typeClass;
    // Has to precede WriteType, which selects the fields by Kind.
    type->Kind = art->subTyp;
    // Cuts the suffix from the label, so "freie Heizflächen (Übergabe)" becomes "freie
    // Heizflächen".
    type->KindName = U(art->label).remove(U(" (Übergabe)")).toStdString();
    WriteType(w, *type);
    auto* emission = circuit->Emissions.Create<k18599::HeatEmission>("emisH" + n + "_" + id, name);
    // The emission refers to its type by identity, so the same string must be used here and at
    // creation.
    emission->SetType(typeId);

    const int zone = w.Integer("Zone"), share = w.Integer("UDeckung");
    const std::string zoneId = "z_" + std::to_string(zone);
    // Checked before the link is made; at this point the type and the emission already exist in
    // the kernel.
    if (!w.building.FindZone(zoneId))
        ComponentError(w, FehlenderBezugText(fbZone));
    // UDeckung is a whole percentage, the kernel link takes a fraction: 60 becomes 0.6.
    emission->AddZone(zoneId, float(share) / 100.0f);
    if (art->subTyp == 5) {
        SetRowValue(w, "W2", type->Value2);
        SetRowValue(w, "W3", type->Value3);
    }
    TPZDaten18599& record =
        w.doc.PPersistentData.at(std::size_t(w.aVar)).ZDaten.at(std::size_t(w.doc.GetZDatenIndex(w.aVar, zone)));
    // Adds up over the emissions of a zone: rows with 60 and 40 give 100. The sum continues from
    // the record's present content, so it has to be reset before the rows are transferred again.
    record.CoverStaticHeating += share;

    AddLine(w, U(art->heading) + w.Bezeichnung);
    AddLine(w, FormatLine(U("Deckungsanteil H an Zone \"%s\":\t%.d %%"), {record.Name, share}));
    Describe(w, *type, distribution);
    w.List()->append(QString());
    // A plain assignment: the emission row transferred last decides the variant's value. Kind 1
    // followed by kind 3 leaves 6, the reverse order leaves 1.
    w.doc.PResultsData.at(std::size_t(w.aVar)).MaxHKTemp = art->maxHKTemp;
}

}  // namespace

void RegisterHeizuebergabeHandlers(TSystemHandlers& table)
{
    // A new table row gets its handler automatically, but it also needs a case in WriteType and
    // Describe; without them its settings are neither stored nor described.
    for (const THeizuebergabeArt& a : Arten)
        table.Register(TSystemHandlers::FirstWalk, 3, 3, a.subTyp, HeatEmission);
}
