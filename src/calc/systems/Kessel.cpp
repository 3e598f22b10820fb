// Boilers: standard, solid-fuel, low-temperature, combination, condensing and biomass boilers share
// one kernel model and differ in their kind codes, their choices, two checks and their lines.
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "model/ProjektDokument.h"
#include "platform/os/MOut.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// subTyp is the search key and boilerKind the code handed to the kernel; the two do not run in
// step, as sub-type 3 becomes kind 4. condensing steers how temperatures are read and which
// carrier variant is asked for, while readsMixer gates field B1, the missing-mixer hint and the
// mixer line.
struct TKesselArt {
    int subTyp, boilerKind;
    bool condensing, readsMixer;
    const char* heading;
};

// The first row doubles as the fallback of KesselArt, so the standard boiler has to stay on top;
// the order of the other rows is free.
const TKesselArt KesselArten[] = {
    {1, 2, false, true, "#FHeizung Standardkessel: "},
    {27, 1, false, true, "#FHeizung Feststoffkessel: "},
    {2, 3, false, false, "#FHeizung Niedertemperaturkessel: "},
    {17, 6, false, false, "#FHeizung Kombikessel Niedertemperatur: "},
    {18, 7, true, false, "#FHeizung Kombikessel Brennwert: "},
    {3, 4, true, false, "#FHeizung Brennwertkessel: "},
    {4, 5, false, true, "#FHeizung Biomassekessel: "},
};

const TKesselArt& KesselArt(int subTyp)
{
    for (const TKesselArt& a : KesselArten)
        if (a.subTyp == subTyp)
            return a;
    // An unlisted sub-type gets the kind, mixer handling and heading of the standard boiler.
    // TransferBoiler still branches on the row's own sub-type, so no variant text is printed and
    // the certificate code is 0.
    return KesselArten[0];
}

QString TextOf(int code, std::initializer_list<const char*> texts)
{
    // The upper bound comes from the list itself, so adding a text widens the accepted range. With
    // three texts, code 3 yields an empty string, which callers take as "write no line".
    return code >= 0 && code < int(texts.size()) ? U(texts.begin()[code]) : QString();
}

bool IsPellet(int biomassKind)
{
    // These codes are the positions of the three pellet texts in the biomass list of
    // TransferBoiler; 2 and 3 are the wood-chip boilers.
    return biomassKind == 0 || biomassKind == 1 || biomassKind == 4;
}

// The value fields and the kernel properties that take them.
using TSetter = void (*)(k18599::BoilerType&, k18599::Boiler&, float);
struct TKesselWert {
    const char* field;
    TSetter set;
};
// Writes one value to the boiler type and to the boiler, so both carry the same figure. The lambda
// captures nothing, which is what lets it convert to the plain function pointer TSetter.
#define KESSELWERT(F, P) {F, [](k18599::BoilerType& t, k18599::Boiler& b, float v) { t.Set##P(v); b.Set##P(v); }}
const TKesselWert KesselWerte[] = {
    KESSELWERT("W1", StandbyLossQB70),       KESSELWERT("W2", BoilerValue2), KESSELWERT("W3", EfficiencyPartLoad),
    KESSELWERT("W4", EfficiencyNominalLoad), KESSELWERT("W5", BoilerValue5), KESSELWERT("W6", BoilerValue6),
    KESSELWERT("W7", BoilerValue7),          KESSELWERT("W8", NominalPower),
};
#undef KESSELWERT

}  // namespace

int BoilerCertificateCode(int subTyp, int variant, int biomassKind)
{
    switch (subTyp) {
    // The variant is added unchecked: 0 gives 3, 2 gives 5.
    case 1: case 27: return 3 + variant;
    case 2: return variant == 0 ? 8 : variant == 1 ? 12 : variant == 2 ? 13 : 14;
    case 17: return variant == 0 ? 9 : variant == 1 ? 11 : variant == 2 ? 10 : 14;
    case 18: return 14;
    case 3: return variant == 1 || variant == 3 ? 15 : 14;
    // Wood-chip kinds 2 and 3 give 7, and kinds 0 and 1 give 6. Kind 4 gets 39, a code
    // TransferBoiler uses for the heating record only and turns into 6 for the kernel.
    case 4: return biomassKind == 4 ? 39 : biomassKind == 2 || biomassKind == 3 ? 7 : 6;
    default: return 0;
    }
}

void TransferBoiler(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    const int subTyp = row.art.SubTyp;
    const TKesselArt& art = KesselArt(subTyp);
    // The unit and the temperatures come before the boiler is built, because further down the code
    // writes to row.unit and copies the walk's unit temperatures.
    row.FindUnit();
    row.ReadTemperatures(art.condensing, false);

    auto* type = row.CreateType<k18599::BoilerType>();
    type->SetBoilerKind(art.boilerKind);
    const int i1 = row.I("I1"), i3 = row.I("I3");
    // Only choice 0 of the two combination kinds is limited by year: 1994 passes, 1995 is
    // reported.
    if ((subTyp == 17 || subTyp == 18) && row.Baujahr >= 1995 && i1 == 0)
        ComponentError(walk, U(": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."));
    // I3 serves biomass boilers as variant and as fuel kind, and condensing boilers as burner
    // kind; the remaining kinds take their variant straight from I1.
    if (subTyp == 4) {
        type->SetBoilerVariant(i3);
        type->SetBiomassBoilerKind(i3);
    } else if (subTyp == 3) {
        type->SetBurnerKind(i3);
        const int e = row.Energie;
        // For condensing boilers I1 only tells plain from improved, and the carrier picks the
        // pair: 0 and 1 for gas, 2 and 3 for oil. Carrier 1 with I1 = 1 gives variant 3, which
        // prints "Öl, verbessert" and leads to certificate code 15.
        if (e == 2 || e == 3 || e == 13)
            type->SetBoilerVariant(i1 == 0 ? 0 : 1);
        else if (e == 1 || e == 15)
            type->SetBoilerVariant(i1 == 0 ? 2 : 3);
        // Any other carrier keeps the kernel's variant.
    } else {
        type->SetBoilerVariant(i1);
    }
    type->SetElectricBoilerControl(row.B("B2"));

    auto* boiler = row.AddGenerator<k18599::Boiler>();
    boiler->SetFlowTemperature(float(walk.UnitFlowTemperature));
    boiler->SetReturnTemperature(float(walk.UnitReturnTemperature));
    boiler->SetBoilerFlagFalse(false);
    const int i4 = row.I("I4");
    // Every boiler row writes the unit's flag, so the last boiler of a unit decides it.
    if (i4 != 0) {
        // I4 counts from 1 and the kernel position from 0, so I4 = 3 is stored as 2. Zero means
        // the boiler is not in a sequence.
        row.unit->Properties["BoilersInSequence"] = "true";
        boiler->SetSequencePosition(i4 - 1);
        boiler->SetInSequence(true);
    } else {
        row.unit->Properties["BoilersInSequence"] = "false";
        // Boilers outside a sequence take the next number of a counter kept in the walk; sequenced
        // ones do not advance it.
        boiler->SetSequencePosition(walk.BoilerCounter++);
    }
    row.Place(*boiler);
    boiler->EnergyCarrierID = row.Carrier(art.condensing ? entBW : entNormal).toStdString();
    boiler->SetType(type->ID());
    boiler->SetPumpControl(row.I("I2"));
    // Has to precede the mixer hint below, which reads the setting back from the boiler. Kinds
    // without readsMixer keep the kernel's setting and get neither hint nor line.
    if (art.readsMixer)
        boiler->SetHasMixer(row.B("B1"));
    if (subTyp == 4 && IsPellet(i3) && row.Energie != 12)
        ComponentError(walk, U(": Bei Kesseltyp \"Pellet\" muss auch der Energieträger Pellets ausgewählt werden."));
    if (art.readsMixer && !boiler->HasMixer())
        MOut(walk.ComponentLabel + U(": Der Heizkreis wird mit einer mittleren Temperatur von 70° berechnet, da "
                                     "kein Mischer eingegeben wurde."),
             moHint);
    // A field that was not given leaves the kernel's values alone on both objects.
    for (const TKesselWert& w : KesselWerte)
        if (row.Given(w.field))
            w.set(*type, *boiler, row.F(w.field));

    row.Heading(U(art.heading));
    // Read back from the type instead of reusing I1, since condensing boilers derive their variant
    // and may keep the kernel's own. The text and the certificate code both depend on it.
    const int variant = type->BoilerVariant();
    if (subTyp == 1 || subTyp == 2) {
        const QString t = TextOf(variant, {"- Gas-Spezial-Kessel", "- Gebläsekessel", "- Gebläsekessel (mit Brennertausch)"});
        if (!t.isEmpty())
            row.Line(t);
    } else if (subTyp == 17 || subTyp == 18) {
        const QString t = TextOf(variant, {"- Umlaufwasserheizter/Kombikessel 11, 18 und 24 kW",
                                           "- Trinkwassererwärmung Durchlaufprinzip Wärmeaustauscher aVar< 2l",
                                           "- Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher 2 < aVar < 10 l"});
        if (!t.isEmpty())
            row.Line(t);
    } else if (subTyp == 3) {
        const QString t = TextOf(variant, {"- Brennwertkessel Gas", "- Brennwertkessel Gas, verbessert",
                                           "- Brennwertkessel Öl", "- Brennwertkessel Öl, verbessert"});
        if (!t.isEmpty())
            row.Line(t);
        const QString b = TextOf(type->BurnerKind(), {"- Gebläsebrenner", "- atmosphärischer Brenner"});
        if (!b.isEmpty())
            row.Line(b);
    } else if (subTyp == 4) {
        const QString t = TextOf(type->BiomassBoilerKind(),
                                 {"- Pelletkessel", "- Pelletkessel mit Gebläsefeuerung", "- Hackschnitzel-Kessel",
                                  "- Hackschnitzel-Kessel mit Gebläsefeuerung", "- Brennwert-Pelletkessel"});
        if (!t.isEmpty())
            row.Line(t);
    }
    const QString pump = TextOf(boiler->PumpControl(), {"- keine integrierte Pumpensteuerung",
                                                        "- integrierte Pumpensteuerung, Außentemperaturgesteuert",
                                                        "- integrierte Pumpensteuerung, Innentemperaturgesteuert"});
    if (!pump.isEmpty())
        row.Line(pump);
    if (type->ElectricBoilerControl())
        row.Line(U("- elektrische Kesselsteuerung"));
    if (art.readsMixer && boiler->HasMixer())
        row.Line(U("- Kessel ist mit Mischer ausgestattet"));
    row.Line(i4 != 0 ? U("- mehrere Prozessbereiche/Kessel in Folgeschaltung, Kessel kommt an ") + QString::number(i4) +
                           U(". Stelle")
                     : U("- mehrere Prozessbereiche/Kessel im Parallelbetrieb"));
    row.EndBlock();

    const int code = BoilerCertificateCode(subTyp, variant, type->BiomassBoilerKind());
    // Without W8 the record shows a power of 0, while the kernel objects keep their own nominal
    // power.
    row.HeatingRecord(code, *boiler, row.Given("W8") ? row.F("W8") : 0.0, row.Energie, CarrierFactor(row.Energie),
                      false);
    const int userCode = code == 39 ? 6 : code;
    type->SetUserCode(userCode);
    row.SetCode(*boiler, userCode);

    const int e = row.Energie;
    // Biomass boilers count as renewable whatever their carrier, standard and solid-fuel boilers
    // only with carriers 11, 12 or 16.
    if (subTyp == 4 || ((subTyp == 1 || subTyp == 27) && (e == 11 || e == 12 || e == 16)))
        row.Renewable(Q("Biomasse"));
}
