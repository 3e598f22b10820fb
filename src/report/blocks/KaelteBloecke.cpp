/*
 * Writes the report text for cooling circuits, cold distribution pumps, the cooling unit, cold
 * generators and room transfer. Each block pairs a table of lines with a writer: a line holds a
 * format text, a lambda that fetches its value and sometimes a condition, and the writer hands the
 * table and the objects to WriteZeilen. The tables hold no results themselves, so one table serves
 * every object of its kind. Room and plain circuits, the cooling unit and the pumps add a monthly
 * table after their lines when the context wants monthly values for that object; the other blocks
 * have lines only.
 */
#include "report/blocks/KaelteBloecke.h"

#include "report/blocks/Monatstabellen.h"

// Turns an expression into a lambda without captures, evaluated when a line is written and not
// when the table is built. Within the expression o is the block's main object and z the second
// one; the void casts keep the compiler quiet where a line reads just one of them. A comma is
// allowed only inside parentheses, as in the Quotient call below, because a bare one would split
// the macro argument.
#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt& z) -> TBlockWert { (void)o, (void)z; return expr; }
// The same wrapper for a line's condition, with the same names o and z, so that value and
// condition of a line can test the same objects.
#define TRV_WENN(expr) [](const TBKObjekt& o, const TBKObjekt& z) -> bool { (void)o, (void)z; return expr; }

namespace {

// The parts of a cold result set: 1 the circuit, 2 air handling, 3 room cooling.
constexpr int kKreis = 0, kRLT = 1, kRaum = 2;

// Shared by the three circuit tables, which copy it on their first use. These namespace constants
// are built during static initialisation, so a table function must not be called from a static
// initialiser in another source file: it could copy a line that is not constructed yet.
const TBlockZeile kVorlauf{QString::fromUtf8("Vorlauftemperatur Kältemedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"),
                           TRV_WERT(o.Kaelteauslegung().Vorlauf)};
const TBlockZeile kRuecklauf{QString::fromUtf8("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"),
                             TRV_WERT(o.Kaelteauslegung().Ruecklauf)};

// Generator lines of cold output and renewable cold.
const TBlockZeile kRegenerativ{QString::fromUtf8("Regenerative Kälte aus Grundwasser Q|Dc|D,|Dr|De|Dg|D,|DG|DW:\t%.0n kWh/a\r"),
                               TRV_WERT(o.Kaelteerzeugerwerte().RegenerativeKaelte)};
// Used by the chiller, groundwater and ground probe tables. The room-cooling generator has its own
// output line instead, since that figure comes from the second object and not from the generator.
const TBlockZeile kKaelteabgabe{QString::fromUtf8("Erzeugernutzkälteabgabe Kälte Q|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
                                TRV_WERT(o.Kaelteerzeugerwerte().Kaelteabgabe)};

}  // namespace

// The table is a local static: built on the first call, then kept, so the returned reference stays
// valid between calls. The other table functions here work the same way. The order of the entries
// is the order of the lines in the table.
const TBlockZeilen& CoolingCircuitZeilen()
{
    static const TBlockZeilen z{
        kVorlauf,
        kRuecklauf,
        {QStringLiteral("Nutzenergiebedarf Q|Dc|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Teil(kKreis).B)},
        {QStringLiteral("Hilfsenergiebedarf W|Dc:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Hilfsenergie(kKreis))},
    };
    return z;
}

// Has the same two temperature lines as the plain circuit, but takes the use energy from part
// index 1 (air handling) of the yearly result.
const TBlockZeilen& CoolingCircuitRLTZeilen()
{
    static const TBlockZeilen z{
        kVorlauf,
        kRuecklauf,
        {QStringLiteral("Nutzenergiebedarf Q|Dc|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Teil(kRLT).B)},
        {QStringLiteral("Hilfsenergiebedarf W|Dc:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Hilfsenergie(kKreis))},
    };
    return z;
}

// The energies come from Raumkuehlergebnisse, a result set separate from the Ergebnisse used by
// the two tables above, and from its part index 2. The factors and the demand time are design
// values of the circuit and come from Kaelteauslegung.
const TBlockZeilen& RoomCoolingCircuitZeilen()
{
    static const TBlockZeilen z{
        kVorlauf,
        kRuecklauf,
        {QStringLiteral("Nutzenergiebedarf Q|Dr|Dc|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Raumkuehlergebnisse().Jahr().Teil(kRaum).B)},
        {QString::fromUtf8("Ankühlfaktor f|Dc|D,|Dl|Di|Dm|Di|Dt:\t%.3n\r"), TRV_WERT(o.Kaelteauslegung().Ankuehlfaktor)},
        {QString::fromUtf8("Teilkühlfaktor f|Dc|D,|Dp|Da|Dr|Dt:\t%.3n\r"), TRV_WERT(o.Kaelteauslegung().Teilkuehlfaktor)},
        {QString::fromUtf8("Bedarfszeit Kühlung:\t%.1n h/a\r"), TRV_WERT(o.Kaelteauslegung().Bedarfszeit)},
        {QString::fromUtf8("Kälteabgabe ans Gebäude Q|Dr|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         TRV_WERT(o.Raumkuehlergebnisse().Jahr().Teil(kRaum).Outg)},
        {QStringLiteral("Hilfsenergiebedarf W|Dr|Dc:\t%.0n kWh/a\r"), TRV_WERT(o.Raumkuehlergebnisse().Jahr().Hilfsenergie(kRaum))},
    };
    return z;
}

void WriteCoolingCircuit(const TBlockKontext& k, const TBKObjekt& kreis)
{
    WriteZeilen(k.Ausgabe, CoolingCircuitZeilen(), kreis);
    // Ergebnisse returns a value, and the months are passed on by reference. That works because
    // the temporary lives until the whole call has ended; a reference to the months kept in a
    // local variable would dangle after its statement.
    if (k.Monatswerte(kreis)) MonthlyResultTableCooling(k.Ausgabe, kreis.Ergebnisse().Monate(), k.TabellenName(kreis));
}

void WriteRoomCoolingCircuit(const TBlockKontext& k, const TBKObjekt& kreis)
{
    WriteZeilen(k.Ausgabe, RoomCoolingCircuitZeilen(), kreis);
    // Takes the months from Raumkuehlergebnisse, the set that also feeds the energy lines above.
    // With Ergebnisse here, the yearly lines and the monthly table would describe different result
    // sets.
    if (k.Monatswerte(kreis))
        MonthlyResultTableCooling(k.Ausgabe, kreis.Raumkuehlergebnisse().Monate(), k.TabellenName(kreis));
}

void WriteCoolingCircuitRLT(const TBlockKontext& k, const TBKObjekt& kreis)
{
    WriteZeilen(k.Ausgabe, CoolingCircuitRLTZeilen(), kreis);
}

const TBlockZeilen& ColdCircuitsZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Vorlauftemperatur Primärkreis |SJ|DV|DL:\t%.1f °C\r"), TRV_WERT(o.Kaelteeinheitwerte().VorlaufPrimaer)},
        {QString::fromUtf8("Rücklauftemperatur Primärkreis |SJ|DR|DL:\t%.1f °C\r"), TRV_WERT(o.Kaelteeinheitwerte().RuecklaufPrimaer)},
        {QString::fromUtf8("Vorlauftemperatur Rückkühlkreis |SJ|DV|DL|D,|DR|DK|DK:\t%.1f °C\r"),
         TRV_WERT(o.Kaelteeinheitwerte().VorlaufRueckkuehl)},
        {QString::fromUtf8("Rücklauftemperatur Rückkühlkreis |SJ|DR|DL|D,|DR|DK|DK:\t%.1f °C\r"),
         TRV_WERT(o.Kaelteeinheitwerte().RuecklaufRueckkuehl)},
        {QStringLiteral("Speichernutzungsgrad |Sh|DC|D,|Ds:\t%.2f\r"), TRV_WERT(o.Kaelteeinheitwerte().Speichernutzungsgrad)},
    };
    return z;
}

// The lines show temperatures and the storage efficiency from Kaelteeinheitwerte, while the
// monthly table shows energies from the unit's Ergebnisse. The table function picks the
// room-cooling part of each month.
void WriteColdCircuits(const TBlockKontext& k, const TBKObjekt& einheit)
{
    WriteZeilen(k.Ausgabe, ColdCircuitsZeilen(), einheit);
    if (k.Monatswerte(einheit)) MonthlyResultTableCooling(k.Ausgabe, einheit.Ergebnisse().Monate(), k.TabellenName(einheit));
}

// Two lines carry a condition. The minimum flow ratio appears only for a pump with variable flow,
// and the specific power only with a design capacity other than 0, which is also its divisor.
// Example: 200 W hydraulic power, efficiency factor 1.5 and 50 kW capacity give 200 · 1.5 / 50 = 6
// W/kW. The product is formed in double before the division.
const TBlockZeilen& ColdDistributionZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Verhältnis minimaler Volumenstrom zu Auslegungsvolumenstrom V|Dz|D,|Dm|Di|Dn/V|Dz:\t%.2n\r"),
         TRV_WERT(o.Kaeltepumpenwerte().MinimumFlowRatio), TRV_WENN(o.Kaeltepumpenwerte().VariableFlow != 0)},
        {QString::fromUtf8("maximale Rohrleitungslänge im Verteilkreis L|Dm|Da|Dx:\t%.2n m\r"), TRV_WERT(o.Kaeltepumpenwerte().MaxPipeLength)},
        {QString::fromUtf8("Entfernung Kältemaschine zu Wärmeübergabekomponenten L:\t%.2n m\r"), TRV_WERT(o.Kaeltepumpenwerte().Distance)},
        {QString::fromUtf8("Volumenstrom im Auslegungspunkt V|Dz:\t%.2n m³/h\r"), TRV_WERT(o.Kaeltepumpenwerte().DesignFlow)},
        {QString::fromUtf8("Kälteleistung der Kälteversorgungseinheit im Auslegungsfall Q|Dz:\t%.2n kW\r"),
         TRV_WERT(o.Kaeltepumpenwerte().DesignCapacity)},
        {QStringLiteral("Temperaturspreizung im Auslegungspunkt (Vorlauf/Rücklauf) |SD|SH|Dz|D,|Dc|Dl:\t%.1n K\r"),
         TRV_WERT(o.Kaeltepumpenwerte().TemperatureSpread)},
        {QStringLiteral("Differenzdruck im Auslegungspunkt |SDp|Dz:\t%.2n kPa\r"), TRV_WERT(o.Kaeltepumpenwerte().PressureDrop)},
        {QStringLiteral("Hydraulische Leistung der Pumpe im Auslegungspunkt P|Dd|D,|Dh|Dy|Dd|Dr:\t%.1n W\r"),
         TRV_WERT(o.Kaeltepumpenwerte().HydraulicPower)},
        {QStringLiteral("Effizienzfaktor der Pumpe f|De:\t%.3n\r"), TRV_WERT(o.Kaeltepumpenwerte().EfficiencyFactor)},
        // P_hydr · f_e / Q_z, only for a known cold capacity.
        {QStringLiteral("spezifische elektrische Leistung der Verteilung P|Dd|D,|Ds|Dp|De|Dz:\t%.2n W/kW\r"),
         TRV_WERT(Quotient(double(o.Kaeltepumpenwerte().HydraulicPower) * double(o.Kaeltepumpenwerte().EfficiencyFactor),
                           o.Kaeltepumpenwerte().DesignCapacity)),
         TRV_WENN(o.Kaeltepumpenwerte().DesignCapacity != 0)},
        {QStringLiteral("Hilfsenergie Pumpe W|Dz|D,|Dd|D,|Da|Du|Dx:\t%.1n W\r"), TRV_WERT(o.Kaeltepumpenwerte().AuxiliaryEnergy)},
    };
    return z;
}

void WriteColdDistribution(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& typ)
{
    // The type goes along as the second object, but no line of this table uses z, so the default
    // empty object in the header is enough.
    WriteZeilen(k.Ausgabe, ColdDistributionZeilen(), pumpe, typ);
    if (!k.Monatswerte(pumpe)) return;
    // One copy of the pump values feeds all five columns, so they come from a single read.
    const TBKKaeltepumpenwerte w = pumpe.Kaeltepumpenwerte();
    // The flag before the values is false in every column, so the table shows no yearly sums; for
    // ratios such as the load or the expenditure a sum would mean nothing.
    WriteBlockTabelle(k.Ausgabe, k.TabellenName(pumpe), QString(),
                      {{QStringLiteral("t|Dd"), QStringLiteral("h/mth"), 2.0, 1, 0, false, w.RunTime},
                       {QStringLiteral("beta|Dd"), QStringLiteral("-"), 2.0, 3, 3, false, w.LoadRatio},
                       {QStringLiteral("W|Dd|D,|Dh|Dy|Dd|Dr"), QStringLiteral("kWh"), 2.0, 3, 3, false, w.HydraulicEnergy},
                       {QStringLiteral("e|Dd"), QStringLiteral("-"), 2.0, 1, 1, false, w.Expenditure},
                       {QStringLiteral("W|Dz|D,|Dd|D,|Da|Du|Dx"), QStringLiteral("kWh"), 2.0, 2, 1, false, w.Auxiliary}});
}

// The two final energy lines depend on their own value and not on the kind of chiller. With 12000
// kWh/a electricity and 0 thermal only the electricity line appears; with both above 0.0001 both
// appear, and with neither the block ends at the SEER line.
const TBlockZeilen& ChillerZeilen()
{
    static const TBlockZeilen z{
        kKaelteabgabe,
        {QStringLiteral("Nennkälteleistungszahl EER:\t%.2n\r"), TRV_WERT(o.Kaelteerzeugerwerte().EER)},
        {QStringLiteral("Teillastfaktor PLV|DA|DV:\t%.2n\r"), TRV_WERT(o.Kaelteerzeugerwerte().PLV)},
        {QStringLiteral("Jahreskälteleistungszahl SEER:\t%.2n kW/kW\r"), TRV_WERT(o.Kaelteerzeugerwerte().SEER)},
        {QStringLiteral("Endenergiebedarf (Strom):\t%.0n kWh/a\r"), TRV_WERT(o.Kaelteerzeugerwerte().EndenergieStrom),
         TRV_WENN(o.Kaelteerzeugerwerte().EndenergieStrom > 0.0001f)},
        {QStringLiteral("Endenergiebedarf (thermisch):\t%.0n kWh/a\r"), TRV_WERT(o.Kaelteerzeugerwerte().EndenergieThermisch),
         TRV_WENN(o.Kaelteerzeugerwerte().EndenergieThermisch > 0.0001f)},
    };
    return z;
}

void WriteChiller(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, ChillerZeilen(), erzeuger, typ);
}

// Two lines of its own come first, then the renewable cold and the generator output shared with
// the ground probes. A change to a shared line therefore shows in both blocks.
const TBlockZeilen& GroundwaterCoolingZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("genehmigte Grundwasserentnahmemenge m|DG|DW:\t%.1n kg/h\r"), TRV_WERT(o.Kaelteerzeugerwerte().Entnahme)},
        {QString::fromUtf8("genehmigte Rückführtemperatur Wasser |SJ|DW|D,|DR|Dü|Dc|Dk:\t%.1n °C\r"),
         TRV_WERT(o.Kaelteerzeugerwerte().Rueckfuehrtemperatur)},
        kRegenerativ,
        kKaelteabgabe,
    };
    return z;
}

void WriteGroundwaterCooling(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, GroundwaterCoolingZeilen(), erzeuger, typ);
}

// The number of probes is a count and uses %d, unlike the other lines here; change the format and
// the type of the value together.
const TBlockZeilen& GroundProbeCoolingZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Bohrtiefe der Erdsonden lt|DE|DS:\t%.0n m\r"), TRV_WERT(o.Kaelteerzeugerwerte().Bohrtiefe)},
        {QStringLiteral("Anzahl der Erdsonden n|DE|DS:\t%d\r"), TRV_WERT(o.Kaelteerzeugerwerte().Sonden)},
        {QStringLiteral("spezifische Entzugsleistung der Erdsonden q|DE|DS:\t%.1n W/m\r"), TRV_WERT(o.Kaelteerzeugerwerte().Entzugsleistung)},
        kRegenerativ,
        kKaelteabgabe,
    };
    return z;
}

void WriteGroundProbeCooling(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, GroundProbeCoolingZeilen(), erzeuger, typ);
}

const TBlockZeilen& RoomCoolingGeneratorZeilen()
{
    // Within the lambdas z means the second object, because the macro's parameter hides the static
    // table of the same name.
    static const TBlockZeilen z{
        {QString::fromUtf8("Ankühlfaktor f|Dc|D,|Dl|Di|Dm|Di|Dt:\t%.3n\r"), TRV_WERT(o.Kaelteerzeugerwerte().Ankuehlfaktor)},
        {QString::fromUtf8("Ankühlfaktor durch Leistungsbegrenzung Übergabe f|Dc|D,|Dl|Di|Dm|Di|Dt|D,|Dc|De|Dd:\t%.3n\r"),
         TRV_WERT(o.Kaelteerzeugerwerte().AnkuehlUebergabe)},
        {QString::fromUtf8("Ankühlfaktor durch Leistungsbegrenzung Erzeuger f|Dc|D,|Dl|Di|Dm|Di|Dt|D,|Dg:\t%.3n\r"),
         TRV_WERT(o.Kaelteerzeugerwerte().AnkuehlErzeuger)},
        {QString::fromUtf8("Nennkälte-Leistungszahl EER|DB:\t%.3n\r"), TRV_WERT(o.Kaelteerzeugerwerte().EER)},
        {QString::fromUtf8("Teillastfaktor Kälteerzeugung PLV|Da|Dv:\t%.3n\r"), TRV_WERT(o.Kaelteerzeugerwerte().PLV)},
        // The room-cooling output is the generation unit's (the second object's) room-cooling part.
        {QString::fromUtf8("Erzeugernutzkälteabgabe Kälte Q|Dr|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         TRV_WERT(z.Ergebnisse().Jahr().Teil(kRaum).Outg)},
        {QString::fromUtf8("Wärmeverlustfaktor Kühlung f|Dg|D,|Dc|Du:\t%.0n kWh/a\r"), TRV_WERT(o.Kaelteerzeugerwerte().Verlustfaktor)},
        {QString::fromUtf8("Wärmeverlust Kühlung Q|Dr|Dc|D,|Dg:\t%.0n kWh/a\r"), TRV_WERT(o.Kaelteerzeugerwerte().Verluste)},
        {QStringLiteral("Endenergiebedarf Strom Q|Dr|Dc|D,|Df:\t%.0n kWh/a\r"), TRV_WERT(o.Kaelteerzeugerwerte().Endenergie)},
    };
    return z;
}

void WriteRoomCoolingGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ,
                               const TBKObjekt& einheit)
{
    (void)typ;
    // The unit takes the second place, where the other generator writers pass the type. The output
    // line reads its room-cooling part through z, so passing typ here would take that figure from
    // the wrong object.
    WriteZeilen(k.Ausgabe, RoomCoolingGeneratorZeilen(), erzeuger, einheit);
}

const TBlockZeilen& CoolingTransferZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Nutzungsgrad für die Übergabe Kälte im Raum |Sh|Dr|Dc|D,|Dc|De:\t%.2n\r"),
         TRV_WERT(o.Kaelteuebergabewerte().Nutzungsgrad)},
        {QString::fromUtf8("Nutzungsgrad zur Brücksichtigung ungewollte Entfeuchtung in Luftkühlern |Sh|Dr|Dc|D,|Dc|De|D,|Ds|De|Dn|Ds:\t%.2n\r"),
         TRV_WERT(o.Kaelteuebergabewerte().Entfeuchtung)},
        {QString::fromUtf8("spezifische Energiebedarf der Sekundärluftventilatoren f|Dc|D,|Dc|De|D,|Dw:\t%.n kWh/a\r"),
         TRV_WERT(o.Kaelteuebergabewerte().Sekundaerluft)},
    };
    return z;
}

// The transfer type itself is the main object here, so o in the lines above stands for a type and
// not for a component of the plant.
void WriteCoolingTransfer(const TBlockKontext& k, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, CoolingTransferZeilen(), typ);
}

#undef TRV_WERT
#undef TRV_WENN
