#pragma once
// The two conversions between the program's energy-carrier numbers 0 to 22 and the carrier
// identities of the kernel. A wrong mapping silently gives wrong primary energy, CO2 and costs,
// so both directions read one table.
//
// Numbers 6 to 9 are district heat (CHP or heating plant, fossil or renewable), 10 grid
// electricity, 17 renewable electricity, 18 to 20 biogas, bio-oil and liquefied biogas, 21 and
// 22 the heat of a CHP unit inside the building, fossil or renewable.

#include <QString>

#include <optional>
#include <string>
#include <vector>

class TProjektDokument;
struct TPCommonDaten;

// How the generator uses its carrier: any appliance, a condensing one, a CHP unit.
enum TEEnergyType { entNormal, entBW, entCoGen };

// One carrier number: the identity written for it (by use where that matters) and the
// identities read back as it.
struct TEnergietraegerZeile {
    int Nr = 0;
    const char* Id = "";         // written with entNormal; empty for 14
    const char* UserId = "";     // district heat with the variant's own factor
    const char* BWId = "";       // biomass in a condensing appliance
    const char* CoGenId = "";    // biomass in a CHP unit
    std::vector<const char*> Erkannt;  // read back as this number
    const char* Beschriftung = "";     // caption on the emission page; empty: none
};

// Rows 1 to 20 in number order. 10 writes the building's electricity carrier instead of Id.
const std::vector<TEnergietraegerZeile>& EnergietraegerTabelle();

// What the conversion to kernel identities reads of the variant whose systems are transferred.
struct TEnergietraegerKontext {
    QString strForValidIDElectrical;
    bool EigenerFernwaermeFaktor = false;  // the variant row's FPDistrictHeating is set
    TPCommonDaten* Ergebnis = nullptr;     // where the biomass flags go

    // The context of the variant aVar of the document (its variants-table row and result record).
    static TEnergietraegerKontext Variante(TProjektDokument& doc, int aVar);
};

// The kernel identity for carrier number i of a generator of the given use; empty for 14 and
// for numbers outside 1 to 20. Sets bBioGasUsed for 18 and bBioGasLiquidUsed for 20 in the
// context's result record. Raises EGUIException "<strError>: Es wurde kein Energieträger
// ausgewählt!" for 0.
QString GetStrETRID(int i, const QString& strError, TEEnergyType aType, const TEnergietraegerKontext& kontext);

// What the CHP resolution reads of a generator of the kernel building.
struct TKernelErzeuger {
    std::string EnergyCarrierID;
    float PrimaryEnergyFactor = 0;
};

// The systems side of the variants' kernel buildings as the carrier conversion needs it.
class IKernelErzeugerSuche {
public:
    virtual ~IKernelErzeugerSuche() = default;
    // Whether the variant's building has the generation unit ("unitH_…" heating, "unitDHW_…" hot water).
    virtual bool HasUnit(int aVar, const std::string& unitId) const = 0;
    // The unit's generator of that identity; nothing when the unit has none.
    virtual std::optional<TKernelErzeuger> FindGenerator(int aVar, const std::string& unitId,
                                                         const std::string& generatorId) const = 0;
};

struct TKernelGebaeude;

// The look-up over the systems side of the variants' kernel buildings as the systems step fills it.
class TKernelGebaeudeErzeugerSuche : public IKernelErzeugerSuche {
public:
    explicit TKernelGebaeudeErzeugerSuche(TKernelGebaeude& gebaeude) : m_gebaeude(gebaeude) {}
    bool HasUnit(int aVar, const std::string& unitId) const override;
    std::optional<TKernelErzeuger> FindGenerator(int aVar, const std::string& unitId,
                                                 const std::string& generatorId) const override;

private:
    TKernelGebaeude& m_gebaeude;
};

// The carrier number of a kernel identity, compared exactly; 0 for one outside the table.
// A CHP reference ("cogen_" + the generator's identity, the prefix in any letter case, the
// systems row's ID from the 13th character) gives 22 when the generator burns carrier 11, 12,
// 16, 18, 19 or 20, else 21, and its primary-energy factor becomes that entry of the variant's
// carrier factors. A row, unit or generator that cannot be found raises k18599::KernelError.
int GetIndexOfETR(const QString& s, int aVar, TProjektDokument& doc, const IKernelErzeugerSuche* suche);

// The reference under which the kernel reports the heat of a CHP generator.
QString CogenReference(const QString& generatorId);
