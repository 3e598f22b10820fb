/*
 * Translates between the program's carrier numbers and the kernel's identity strings, both ways
 * through one static table. GetStrETRID turns a number into an identity by use and variant
 * context, and notes biomass gases in the variant's result record on the way. GetIndexOfETR goes
 * back; for a CHP reference it walks from the systems row to the generation unit and its
 * generator, then looks up that generator's own carrier in the same table. This path also writes
 * the generator's primary-energy factor into the variant's carriers, so the kernel's systems must
 * be filled before it runs.
 */
#include "calc/Energietraeger.h"

#include "calc/KernelGebaeude.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "kernel/Events.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"

namespace {

#define Q(text) QStringLiteral(text)

const char CogenPrefix[] = "cogen_";
constexpr int CogenGeneratorStart = 6;  // "cogen_" then the generator's identity
// For "cogen_hgen7_12" the generator's identity "hgen7_12" starts at character 6 and the row ID
// "12" at character 12. A prefix of another length would shift the ID.
constexpr int CogenRowStart = 12;       // after a six-character generator prefix such as "hgen7_"

}  // namespace

// Row number i must stand at index i - 1, because GetStrETRID indexes by position and never
// compares Nr. The blank row 14 keeps 15 to 20 in place. Unused identities are empty strings, not
// nullptr, since the callers dereference them to test for a value.
const std::vector<TEnergietraegerZeile>& EnergietraegerTabelle()
{
    static const std::vector<TEnergietraegerZeile> rows = {
        {1, "id_FuelOil", "", "", "", {"id_FuelOil"}, "Heizöl"},
        {2, "id_NaturalGas", "", "", "", {"id_NaturalGas"}, "Erdgas H"},
        {3, "id_LiquidGas", "", "", "", {"id_LiquidGas"}, "Flüssiggas"},
        {4, "id_MineralCoal", "", "", "", {"id_MineralCoal"}, "Koks"},
        {5, "id_BrownCoal", "", "", "", {"id_BrownCoal"}, "Braunk."},
        {6, "id_CoGen_Fossil", "id_UserCoGen_Fossil", "", "", {"id_CoGen_Fossil", "id_UserCoGen_Fossil"}, "KWK fossil"},
        {7, "id_CoGen_Renewable", "id_UserCoGen_Renewable", "", "", {"id_CoGen_Renewable", "id_UserCoGen_Renewable"},
         "KWK regen."},
        {8, "id_HeatPlant_Fossil", "id_UserHeatPlant_Fossil", "", "", {"id_HeatPlant_Fossil", "id_UserHeatPlant_Fossil"},
         "HW fossil"},
        {9, "id_HeatPlant_Renewable", "id_UserHeatPlant_Renewable", "", "",
         {"id_HeatPlant_Renewable", "id_UserHeatPlant_Renewable"}, "HW regen."},
        {10, "", "", "", "", {"id_Electrical", "id_Electrical_EnEV09"}, "Strom"},
        {11, "id_Wood", "", "", "", {"id_Wood"}, "Stückholz."},
        {12, "id_WoodPellets", "", "", "", {"id_WoodPellets"}, "Pellets"},
        {13, "id_OwnNaturalGasL", "", "", "", {"id_OwnNaturalGasL"}, "Erdgas L"},
        {14, "", "", "", "", {}, ""},
        {15, "id_FuelOilS", "", "", "", {"id_FuelOilS"}, "Heizöl schwer"},
        {16, "id_WoodChips", "", "", "", {"id_WoodChips"}, "Hackschnitzel"},
        {17, "id_RenewableElectrical", "", "", "", {"id_RenewableElectrical", "id_RenewableElectricalProduced"}, ""},
        {18, "id_NaturalGas", "", "id_UserBiomass_BioGasBW", "id_UserBiomass_BioGasCoGen",
         {"id_UserBiomass_BioGasBW", "id_UserBiomass_BioGasCoGen"}, "Biogas"},
        {19, "id_FuelOil", "", "id_UserBiomass_BioOilBW", "id_UserBiomass_BioOilCoGen",
         {"id_Biomass_BioOil", "id_UserBiomass_BioOilBW", "id_UserBiomass_BioOilCoGen"}, "Bio-Öl"},
        {20, "id_LiquidGas", "", "id_UserBiomass_BioGasLiquidBW", "id_UserBiomass_BioGasLiquidCoGen",
         {"id_UserBiomass_BioGasLiquidBW", "id_UserBiomass_BioGasLiquidCoGen"}, "Bio- Flüssiggas"},
    };
    return rows;
}

// Ergebnis points into the document's own record, so the context must not outlive the document or
// that record.
TEnergietraegerKontext TEnergietraegerKontext::Variante(TProjektDokument& doc, int aVar)
{
    TEnergietraegerKontext k;
    k.strForValidIDElectrical = doc.strForValidIDElectrical;
    k.EigenerFernwaermeFaktor = rechenfelder::IsSet(VariantRow(doc, aVar), Q("FPDistrictHeating"));
    k.Ergebnis = &doc.PResultsData.at(std::size_t(aVar));
    return k;
}

// The special cases come in order of precedence: the electricity carrier, the variant's own
// district-heat factor, the use, and last the plain Id.
QString GetStrETRID(int i, const QString& strError, TEEnergyType aType, const TEnergietraegerKontext& kontext)
{
    if (i == 0)
        EGUIException::Throw(strError + Q(": Es wurde kein Energieträger ausgewählt!"));
    const auto& rows = EnergietraegerTabelle();
    if (i < 1 || i > int(rows.size()))
        return {};
    const TEnergietraegerZeile& row = rows[std::size_t(i - 1)];

    // The flags are set before an identity is chosen, because with entNormal number 18 is written
    // as "id_NaturalGas", the same as number 2, and the biogas can no longer be told from the
    // identity. Without a result record nothing is noted.
    if (kontext.Ergebnis) {
        if (i == 18)
            kontext.Ergebnis->bBioGasUsed = true;
        if (i == 20)
            kontext.Ergebnis->bBioGasLiquidUsed = true;
    }
    // Must return here: row 10 has an empty Id, so falling through would write no carrier.
    if (i == 10)
        return kontext.strForValidIDElectrical;
    // Only rows 6 to 9 hold a UserId, so the variant's own factor leaves other carriers untouched.
    // With it, 6 gives "id_UserCoGen_Fossil".
    if (kontext.EigenerFernwaermeFaktor && *row.UserId)
        return QString::fromLatin1(row.UserId);
    // Number 19 with entBW gives "id_UserBiomass_BioOilBW"; number 12 has no BWId and falls
    // through to "id_WoodPellets".
    if (aType == entBW && *row.BWId)
        return QString::fromLatin1(row.BWId);
    if (aType == entCoGen && *row.CoGenId)
        return QString::fromLatin1(row.CoGenId);
    return QString::fromLatin1(row.Id);
}

QString CogenReference(const QString& generatorId)
{
    return QString::fromLatin1(CogenPrefix) + generatorId;
}

namespace {

// Each identity stands in the Erkannt list of one row only, so the order of the rows does not
// affect the result. A new identity must keep to this, or the first row wins.
int IndexOfId(const QString& s)
{
    for (const TEnergietraegerZeile& row : EnergietraegerTabelle())
        for (const char* id : row.Erkannt)
            if (s == QLatin1String(id))
                return row.Nr;
    return 0;
}

[[noreturn]] void Missing(const QString& text)
{
    throw k18599::KernelError(text.toStdString());
}

}  // namespace

int GetIndexOfETR(const QString& s, int aVar, TProjektDokument& doc, const IKernelErzeugerSuche* suche)
{
    if (s.left(5).toLower() != QLatin1String("cogen"))
        return IndexOfId(s);

    const QString generatorId = s.mid(CogenGeneratorStart);
    bool numeric = false;
    const int rowId = s.mid(CogenRowStart).toInt(&numeric);
    TPrjTables2* tables = doc.PrjTabellen.at(std::size_t(aVar)).get();
    // Locate must succeed before SBNr is read, as it puts the table on the row the next statement
    // reads from. An ID that is empty or not a number also ends here.
    if (!numeric || !tables || !tables->EnergieLookup.Locate(Q("ID"), rowId))
        Missing(Q("Die Anlage zum KWK-Erzeuger \"%1\" ist in der Variante %2 nicht vorhanden.").arg(s).arg(aVar));
    const int sbnr = rechenfelder::I(tables->EnergieLookup, Q("SBNr"));

    QString unitId;
    // The first letter selects the unit: "hgen7_12" with SBNr 3 leads to "unitH_3", a "w" to
    // "unitDHW_3". With another letter no generator is sought, the result is 21 and the factor
    // stays unchanged.
    if (generatorId.startsWith(QLatin1Char('h')))
        unitId = Q("unitH_%1").arg(sbnr);
    else if (generatorId.startsWith(QLatin1Char('w')))
        unitId = Q("unitDHW_%1").arg(sbnr);

    int fuel = 0;
    std::optional<TKernelErzeuger> generator;
    if (!unitId.isEmpty()) {
        const std::string unit = unitId.toStdString();
        if (!suche || !suche->HasUnit(aVar, unit))
            Missing(Q("Die Erzeugungseinheit \"%1\" ist im Rechenkern nicht vorhanden.").arg(unitId));
        generator = suche->FindGenerator(aVar, unit, generatorId.toStdString());
        if (!generator)
            Missing(Q("Der Erzeuger \"%1\" ist in der Erzeugungseinheit \"%2\" nicht vorhanden.")
                        .arg(generatorId, unitId));
        // The generator's own carrier is never a CHP reference, so the table decides.
        fuel = IndexOfId(QString::fromStdString(generator->EnergyCarrierID));
    }

    const bool renewable = fuel == 11 || fuel == 12 || fuel == 16 || fuel == 18 || fuel == 19 || fuel == 20;
    const int result = renewable ? 22 : 21;
    // Only this variant's factors: the CHP unit of one variant is no other variant's.
    if (generator)
        doc.VariantCarriers.at(std::size_t(aVar)).fp.at(std::size_t(result)) = generator->PrimaryEnergyFactor;
    return result;
}

bool TKernelGebaeudeErzeugerSuche::HasUnit(int aVar, const std::string& unitId) const
{
    return m_gebaeude.Systems(aVar).FindAnyUnit(unitId) != nullptr;
}

// Finds the unit itself again, so it gives nothing for a missing unit even without a prior
// HasUnit. The values are copied out, and later changes to the generator do not reach the caller.
std::optional<TKernelErzeuger> TKernelGebaeudeErzeugerSuche::FindGenerator(int aVar, const std::string& unitId,
                                                                           const std::string& generatorId) const
{
    const k18599::GenerationUnit* unit = m_gebaeude.Systems(aVar).FindAnyUnit(unitId);
    const k18599::Generator* generator = unit ? unit->Generators.Find(generatorId) : nullptr;
    if (!generator)
        return std::nullopt;
    return TKernelErzeuger{generator->EnergyCarrierID, generator->PrimaryEnergyFactor.Get()};
}
