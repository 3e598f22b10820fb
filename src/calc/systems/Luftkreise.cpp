/*
 * Turns the ventilation rows of a project into kernel objects and writes their description into
 * the walk's list. Objects are tied together by string ids made of a fixed prefix and a row
 * number, so a heat recovery or humidifier row finds its air-handling unit by rebuilding the id
 * from its superior number. The first walk creates circuits and units, and the second links them.
 * The function at the end assigns each row kind its handler, including handlers for residential
 * units, emission, ducts and fans that are defined elsewhere.
 */
#include "calc/systems/Luftkreise.h"

#include "calc/Energietraeger.h"
#include "calc/RechenSchritte.h"
#include "calc/systems/Luftverteilung.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/Wohnungslueftung.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// The result is a lookup key as well as a name: changing a prefix where an object is created
// breaks each search that rebuilds it. Row 7 with "unitAC_" gives "unitAC_7".
std::string Id(const char* prefix, const QString& number)
{
    return prefix + number.toStdString();
}


// The air-handling unit of the row's superior number; the component's message when there is none.
AirHandlingGenerationUnit& SuperiorUnit(TSystemWalk& walk, const char* label)
{
    // The label is set before the search so that the message about a missing unit can name this
    // component and not the previous one.
    LuftLabel(walk, label);
    const std::string id = Id("unitAC_", QString::number(walk.SBNr));
    return *RequireSuperior<AirHandlingGenerationUnit>(
        walk, [&] { return walk.systems.AirHandlingUnits.FindAs<AirHandlingGenerationUnit>(id); },
        fbRLTSystemeinheit);
}

}  // namespace

void LuftLabel(TSystemWalk& walk, const char* label)
{
    // Replaces the label kept in the walk, which later messages of the same row read. Label
    // Luftübergabe and name Halle give: Luftübergabe "Halle".
    walk.ComponentLabel = U(label) + U(" \"") + walk.Bezeichnung + QLatin1Char('"');
}

const std::array<TDampfTraeger, 8>& DampfTraegerTabelle()
{
    // The position in the table is the value of I1, so rows must not be reordered. The last two
    // rows leave carrier and text empty, and their fuel kinds 3 and 4 send
    // TransferDampfbefeuchtung to the row's own carrier.
    static const std::array<TDampfTraeger, 8> table = {{
        {0, "", "Strom"},
        {1, "id_NaturalGas", "Erdgas H"},
        {1, "id_OwnNaturalGasL", "Erdgas L"},
        {1, "id_LiquidGas", "Flüssiggas"},
        {2, "id_FuelOil", "Heizöl EL"},
        {2, "id_FuelOilS", "Heizöl S"},
        {3, "", ""},
        {4, "", ""},
    }};
    return table;
}

void TransferLuftkreis(TSystemWalk& walk)
{
    QStringList& list = *walk.List();
    const bool nwg = walk.doc.PrjMode == prjNWG;
    const std::string id = Id("circACH_", walk.ID);
    ResidentialAirCircuit* residential = nullptr;
    // Both branches use the same id form but different containers and classes. Rows below the
    // circuit must therefore search the container that fits the project mode.
    if (nwg) {
        walk.systems.AirCircuits.Create<AirCircuit>(id, walk.Bezeichnung.toStdString())->SetAirCircuitSwitch(true);
        list << U("#FLüftung Luftkreis: ") + walk.Bezeichnung;
    } else {
        residential = walk.systems.ResidentialAirCircuits.Create<ResidentialAirCircuit>(id, walk.Bezeichnung.toStdString());
        residential->SetResidentialCircuitSwitch(true);
        list << U("#FWohnungslüftungsanlage Luftkreis: ") + walk.Bezeichnung;
    }
    // A circuit names up to three units in the fields EEH1ID to EEH3ID, with the percentages in
    // EEH1D to EEH3D. Gaps are allowed: an empty slot is skipped and the next one is still read.
    for (int i = 1; i <= 3; ++i) {
        const QByteArray idField = "EEH" + QByteArray::number(i) + "ID";
        const QByteArray shareField = "EEH" + QByteArray::number(i) + "D";
        const int unit = walk.Integer(idField.constData());
        // Besides testing that the unit exists, Locate moves the lookup table to its row. The name
        // and the I1 test below read from that row, so nothing may move the table in between.
        if (unit < 1 || !walk.lookup.Locate(Q("ID"), unit))
            continue;
        list << FormatLine(U("Bedarfsdeckung durch Erzeugungseinheit \"%s\":\t%.0f %%"),
                           {walk.lookup.FieldByName(Q("Bezeichnung")).AsString(), walk.Float(shareField.constData())});
        // Ducts and fans hang on the distribution of a central unit; a decentral one has none.
        if (i == 1 && residential && walk.lookup.FieldByName(Q("I1")).AsInteger() == 0)
            residential->Distributions.Create<ResidentialAirDistribution>(Id("distACH_", walk.ID),
                                                                         walk.Bezeichnung.toStdString());
    }
    list << QString();
}

void LinkLuftkreis(TSystemWalk& walk)
{
    // Registered for the second walk, because it joins units and circuits by their ids and both
    // are created in the first.
    LinkCircuitGenerationUnits(walk, Q("Luftkreis"), Q("unitAC_"), Q("circACH_"));
}

void TransferRLTEinheit(TSystemWalk& walk)
{
    QStringList& list = *walk.List();
    auto* unit = walk.systems.AirHandlingUnits.Create<AirHandlingGenerationUnit>(Id("unitAC_", walk.ID),
                                                                                walk.Bezeichnung.toStdString());
    LuftLabel(walk, "RLT-Erzeugungseinheit");
    const QString head = walk.ComponentLabel;
    unit->SetUnitKind(walk.SubTyp);
    unit->SetUnitSwitchA(true);
    unit->SetUnitSwitchB(false);
    // Sub-type 2 has supply and exhaust air. Only then are heat recovery, supply temperature,
    // humidification and volume control read; sub-types 5 and 6 leave those settings at the
    // kernel's values.
    const bool both = walk.SubTyp == 2;
    if (both) {
        // With any heat recovery chosen, an efficiency that is practically zero stops the row with
        // an exception. With I1 = 0 the efficiency may be missing.
        if (walk.Integer("I1") > 0 && walk.Float("W13") < 0.00001)
            ECalcException::Throw(head + U(": Es muss ein Wärmerückgewinnungsgrad eingegeben werden."));
        unit->SetHeatRecoveryEfficiency(float(walk.Float("W13")));
        const double w14 = walk.Float("W14");
        // Both limits are accepted: 12 and 27 are used as entered, while 11.9, 27.1 or an empty
        // field fall back to 18 and raise the warning. The warning speaks of a missing value in
        // all of these cases.
        const bool given = !walk.IsNull("W14") && w14 >= 12 && w14 <= 27;
        const float setpoint = given ? float(w14) : 18.0f;
        if (!given)
            MOut(head + U(": Es wurde keine Soll-Zulufttemperatur eingetragen. Die Berechnung erfolgt mit 18°C. "
                          "(Zulufttemperatur Referenzgebäude)"),
                 moWarning);
        unit->SetSupplyAirTemperature(setpoint);
        unit->SetSupplyTemperatureSetpoint(setpoint);
        unit->SetHeatRecoveryKind(walk.Integer("I1"));
        // The form counts from 0 and the kernel from -1 for no humidification, so I2 = 3 is stored
        // as 2. The description adds the 1 again to index its texts; both shifts have to change
        // together.
        unit->SetHumidificationKind(walk.Integer("I2") - 1);
        unit->SetUnitSettingI3(walk.Integer("I3"));
        unit->SetConstantVolume(walk.Integer("B2") != 0);
        if (unit->UnitSettingI3() >= 1)
            unit->SetUnitSwitchI3(true);
    }
    unit->SetOffOutsideUseTime(walk.Integer("B1") != 0);
    // I4 is a set of bits, not a choice: 5 = 4 + 1 switches on the heat recovery class and the
    // HEPA filter but not the gas filter.
    const int supplements = walk.Integer("I4");
    unit->SetSupplementHEPA(supplements & 1);
    unit->SetSupplementGasFilter(supplements & 2);
    unit->SetSupplementHeatRecoveryClass(supplements & 4);
    // Only an empty field takes the standard; an entered 0 is passed on. W5 to W8 are treated
    // differently: when empty, no setter is called and the kernel's value stays.
    const auto valueOr = [&walk](const char* field, float standard) {
        return walk.IsNull(field) ? standard : float(walk.Float(field));
    };
    unit->SetUnitValueA(valueOr("W1", 1200));
    unit->SetUnitValueB(valueOr("W2", 1200));
    unit->SetUnitValueC(valueOr("W3", 0.6f));
    unit->SetUnitValueD(valueOr("W4", 0.6f));
    if (!walk.IsNull("W5"))
        unit->SetExhaustPressureShare(float(walk.Float("W5")));
    if (!walk.IsNull("W6"))
        unit->SetSupplyPressureShare(float(walk.Float("W6")));
    if (!walk.IsNull("W7"))
        unit->SetUnitValueW7(float(walk.Float("W7")));
    if (!walk.IsNull("W8"))
        unit->SetUnitValueW8(float(walk.Float("W8")));
    unit->SetUnitValueE(valueOr("W9", 24));
    unit->SetUnitValueF(valueOr("W10", 20));
    unit->SetMinimumAirFlow(float(walk.Float("W11")));
    unit->SetAreaExhaustFlow(float(walk.Float("W12")));

    list << U("#FRLT-Erzeugungseinheit: ") + walk.Bezeichnung;
    list << (walk.SubTyp == 2 ? U("Zu- und Abluftanlage") : walk.SubTyp == 5 ? U("Abluftanlage") : U("Zuluftanlage"));
    if (unit->OffOutsideUseTime())
        list << U("- Lüftungsanlage ist während der Nichtnutzungszeit abgeschaltet");
    if (both) {
        static const char* const recovery[] = {"- keine Wärmerückgewinnung",
                                               "- Wärmerückgewinnung ohne Feuchte- und Stoffaustausch",
                                               "- Wärmerückgewinnung mit Feuchte- und Stoffaustausch"};
        static const char* const humidification[] = {"- keine Befeuchtung", "- Verdunstungsbefeuchtung unkontrolliert",
                                                     "- Verdunstungsbefeuchtung kontrolliert", "- Dampfbefeuchtung"};
        // The kinds come from the row unchecked, so these range tests guard the array access. An
        // unknown kind simply leaves its line out.
        if (unit->HeatRecoveryKind() >= 0 && unit->HeatRecoveryKind() <= 2)
            list << U(recovery[unit->HeatRecoveryKind()]);
        if (unit->HumidificationKind() >= -1 && unit->HumidificationKind() <= 2)
            list << U(humidification[unit->HumidificationKind() + 1]);
        list << (unit->ConstantVolume() ? U("- Lüftungsanlage ist eine Konstantvolumenaanlage")
                                        : U("- Lüftungsanlage ist eine Anlage mit variablem Volumenstrom (VVS)"));
        // The efficiency is printed only when a recovery kind is set, matching the check above
        // that demands a value in that case.
        if (unit->HeatRecoveryKind() >= 1)
            list << FormatLine(U("Wärmerückgewinnungsgrad |SF|Dr|De|Dc:\t%.2f"), {unit->HeatRecoveryEfficiency()});
        list << FormatLine(U("Zulufttemperatur Sollwert |SJ|DS|DU|DP:\t%.1f °C"),
                           {unit->SupplyTemperatureSetpoint().ConstantValue});
    }
    // Supply-side lines appear for the sub-types with supply air, 2 and 6. The exhaust block
    // further down covers 2 and 5, so sub-type 2 prints both.
    if (walk.SubTyp == 2 || walk.SubTyp == 6) {
        static const char* const lines[] = {
            "- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 1,0kW/(m³/s)\r  nach "
            "DIN EN 16798-3 für HEPA-Filter angesetzt.",
            "- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  nach "
            "DIN EN 16798-3 für Gas-Filter angesetzt.",
            "- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  nach "
            "DIN EN 16798-3 für Wärmerückführungsklasse H1/H2 angesetzt."};
        // Must stay in the order of the texts above, as the loop pairs them by index.
        const bool set[] = {unit->SupplementHEPA(), unit->SupplementGasFilter(), unit->SupplementHeatRecoveryClass()};
        for (int i = 0; i < 3; ++i)
            if (set[i])
                list << U(lines[i]);
        list << FormatLine(U("konstanter Druckverlustanteil Zuluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DS|DU|DP:\t%.0f Pa"),
                           {unit->SupplyPressureShare()});
    }
    if (walk.SubTyp == 2 || walk.SubTyp == 5) {
        list << FormatLine(U("konstanter Druckverlustanteil Abluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DE|DT|DA:\t%.0f Pa"),
                           {unit->ExhaustPressureShare()});
        list << FormatLine(U("flächenbezogener Abluftvolumenstrom V|DE|DT|DA:\t%.1f m³/m²h"), {unit->AreaExhaustFlow()});
    }
    list << FormatLine(U("Anlagentechnisch bedingter Mindestvolumenstrom V|Dm|D,|Dm|Di|Dn:\t%.1f m³/h"),
                       {unit->MinimumAirFlow()});
    list << QString();
}

void TransferWaermerueckgewinnung(TSystemWalk& walk)
{
    // Works on an existing unit and creates nothing. Unit rows are handled in the same walk, so
    // the unit's row has to come before this one.
    AirHandlingGenerationUnit& unit = SuperiorUnit(walk, "Wärmerückgewinnung");
    const int kind = walk.Integer("I1");
    // Kinds 0 and 1 set the part and turn on switch B, which TransferRLTEinheit had turned off.
    // Kind 2 sets only the part, and from 3 upwards the unit is left unchanged.
    if (kind < 3)
        unit.SetHeatRecoveryPart(kind);
    if (kind < 2)
        unit.SetUnitSwitchB(true);
    *walk.List() << U("#FRLT-Erzeugungseinheit Wärmerückgewinnung: ") + walk.Bezeichnung << QString();
}

void TransferWasserbefeuchtung(TSystemWalk& walk)
{
    AirHandlingGenerationUnit& unit = SuperiorUnit(walk, "Wasserbefeuchtung");
    unit.SetWaterHumidifier(walk.Integer("I1"), walk.Integer("I2"), walk.Integer("I3"));
    *walk.List() << U("#FRLT-Erzeugungseinheit Wasserbefeuchtung: ") + walk.Bezeichnung << QString();
}

void TransferDampfbefeuchtung(TSystemWalk& walk)
{
    AirHandlingGenerationUnit& unit = SuperiorUnit(walk, "Dampfbefeuchtung");
    QStringList& list = *walk.List();
    list << U("#FRLT-Erzeugungseinheit Dampfbefeuchtung: ") + walk.Bezeichnung;
    const int choice = walk.Integer("I1");
    // A choice outside the table writes the heading alone and leaves the unit's steam humidifier
    // unset.
    if (choice >= 0 && choice < int(DampfTraegerTabelle().size())) {
        const TDampfTraeger& row = DampfTraegerTabelle()[std::size_t(choice)];
        // Start with the table's carrier and text; choices 1 to 5 use them as they are. Choice 2
        // hands over fuel kind 1 with "id_OwnNaturalGasL" and prints "Erdgas L".
        QString carrier = U(row.Carrier), text = U(row.Text);
        if (choice == 0) {
            // Only the identity is replaced, by the one the project holds for electricity; the
            // text stays "Strom".
            carrier = walk.doc.strForValidIDElectrical;
        } else if (row.FuelKind >= 3) {
            // District heat: the variant's own factor must be admissible, and a renewable heating
            // plant has none in the standard.
            const int energie = walk.Integer("Energie");
            const TMemTable& variant = VariantRow(walk.doc, walk.aVar);
            const TField& fp = variant.FieldByName(Q("FPDistrictHeating"));
            // The bound sits just under 0.2 so that an entered 0.2 passes despite rounding, while
            // 0.19 or 0 is reported. An empty factor passes here and is dealt with by the next
            // check.
            if (!fp.IsNull() && fp.AsFloat() < 0.1999999)
                ComponentError(walk, U(": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu "
                                       "klein. (siehe GEG §22 (3))"));
            if (fp.IsNull() && energie == 9)
                ComponentError(walk, U(": Für den Energieträger \"Heizwerk (regenerativ)\" muss immer ein "
                                       "Primärenergiefaktor eingegeben werden, da dieser in DIN 18599 nicht "
                                       "festgelegt ist."));
            carrier = GetStrETRID(energie, walk.ComponentLabel, entNormal,
                                  walk.CarrierContext());
            const auto& carriers = EnergietraegerTabelle();
            // Carrier numbers start at 1 and table positions at 0, so carrier 9 reads position 8.
            // A number outside the table leaves the text empty.
            if (energie >= 1 && energie <= int(carriers.size()))
                text = U(carriers[std::size_t(energie - 1)].Beschriftung);
        }
        unit.SetSteamHumidifier(row.FuelKind, carrier.toStdString());
        list << U("Energieträger:\t") + text;
    }
    list << QString();
}

void RegisterLuftHandlers(TSystemHandlers& table)
{
    using W = TSystemHandlers;
    // The numbers after the walk select the row kind, the last being the sub-type. The circuit row
    // is the only one here with a handler in both walks.
    table.Register(W::FirstWalk, 2, 1, 1, TransferLuftkreis);
    table.Register(W::SecondWalk, 2, 1, 1, LinkLuftkreis);
    for (int subTyp : {2, 5, 6})
        table.Register(W::FirstWalk, 2, 2, subTyp, TransferRLTEinheit);
    // Shares its row group with the air-handling units above; the two sub-type lists must stay
    // disjoint, since 2, 5 and 6 need the other handler.
    for (int subTyp : {1, 3, 4})
        table.Register(W::FirstWalk, 2, 2, subTyp, TransferWohnungslueftung);
    table.Register(W::FirstWalk, 2, 6, 1, TransferWaermerueckgewinnung);
    table.Register(W::FirstWalk, 2, 6, 2, TransferDampfbefeuchtung);
    table.Register(W::FirstWalk, 2, 6, 3, TransferWasserbefeuchtung);
    table.Register(W::FirstWalk, 2, 3, 1, TransferLuftuebergabe);
    table.Register(W::FirstWalk, 2, 3, 2, TransferWohnungsLuftuebergabe);
    table.Register(W::FirstWalk, 2, 4, 1, TransferRLTLuftkanal);
    // These sub-types need a matching entry in the table inside TransferWLAKanal, which returns
    // without doing anything for one it does not list. Sub-type 5, the fans, has its own handler.
    for (int subTyp : {2, 3, 4, 6})
        table.Register(W::FirstWalk, 2, 4, subTyp, TransferWLAKanal);
    table.Register(W::FirstWalk, 2, 4, 5, TransferWLAVentilatoren);
}
