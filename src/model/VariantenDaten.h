#pragma once
// The result record of a variant and its zone records. The calculation steps fill them and the
// reports, the certificate and later steps read them; nothing stores them, so they are plain
// data in the order the calculation fills them. Monthly arrays run January (0) to December (11).

#include "model/BTDaten.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using TfMonthlyValues = std::array<float, 12>;

// Final-energy split of one use.
struct TFinalEnergyProcesses {
    float f_total = 0, f = 0, aux = 0, reg = 0, g = 0, outg = 0, s = 0, D = 0, ce = 0, b = 0;
    bool operator==(const TFinalEnergyProcesses&) const = default;
};

// One entry of the renewable-energy proof.
struct TEEDaten {
    bool Used = false;
    bool IsExcepted = false;
    bool IsHybrid = false;
    QString Name;
    float Deckung = 0;
    float DeckungAnteil = 0;
    float Erfuellung = 0;
    std::int32_t XMLArt = 0;
    std::int32_t XMLETR = 0;
    QString Name_EE;
    bool Used_EE = false;
    float Deckung_EE = 0;
    float DeckungAnteil_EE = 0;
    bool operator==(const TEEDaten&) const = default;
};

// Life-cycle values: Qpne is non-renewable primary energy, GWP global warming potential.
struct TLCADaten {
    float fNRF = 0, fBGF = 0;
    float fQpne_Construction_New = 0, fGWP_Construction_New = 0;
    float fQpne_Construction_Exist = 0, fGWP_Construction_Exist = 0;
    float fQpne_Fenestration_New = 0, fGWP_Fenestration_New = 0;
    float fQpne_Fenestration_Exist = 0, fGWP_Fenestration_Exist = 0;
    float fQpne_Positions = 0, fGWP_Positions = 0;
    float fQpne_PositionRegEnergy = 0, fGWP_PositionRegEnergy = 0;
    float fQpne_Socket = 0, fGWP_Socket = 0;
    float fQpne_Socket_D = 0, fGWP_Socket_D = 0;
    float fQpne_SystemRegEnery = 0, fGWP_SystemRegEnery = 0;
    float fQpne_B61 = 0, fGWP_B61 = 0;
    float fQpne_B62 = 0, fGWP_B62 = 0;
    float fQpne_B63 = 0, fGWP_B63 = 0;
    float fQpne_UsedRegEnergy = 0, fGWP_UsedRegEnergy = 0;
    float fQpne_A1A3 = 0, fGWP_A1A3 = 0;
    float fQpne_B4 = 0, fGWP_B4 = 0;
    float fQpne_C3C4 = 0, fGWP_C3C4 = 0;
    float fQpne_D = 0, fGWP_D = 0;
    // One block of ten per process type: constructions, fenestrations, positions, energy; a
    // block is zeroed when its process type is recalculated.
    std::array<std::array<float, 10>, 4> PartialResults{};
    float fGWP_B1 = 0, fQpne_Sum = 0, fGWP_Sum = 0, fPVRatio = 0;
    std::int32_t iQNGClass = 0, iAmbientLevel = 0;
    float fPV_Peak_NWG = 0, fPVRatio_Reference = 0, fReduction_Factor = 0, fFinalEnergy_Gas_Reference = 0,
          fFinalEnergy_E_Reference = 0, fFinalEnergy_B621 = 0, fFinalEnergy_B622 = 0;
    float fRequired_GWP_Building_AC = 0, fRequired_Qpne_Building_AC = 0;
    float fRequired_GWP_Building_D = 0, fRequired_Qpne_Building_D = 0;
    float fRequired_GWP_PV = 0, fRequired_Qpne_PV = 0;
    float fRequired_GWP_B61 = 0, fRequired_Qpne_B61 = 0;
    float fRequired_GWP_B62 = 0, fRequired_Qpne_B62 = 0;
    float fRequired_GWP_B63 = 0, fRequired_Qpne_B63 = 0;
    float fRequired_GWP_AC = 0, fRequired_Qpne_AC = 0;
    float fRequired_GWP_B6 = 0, fRequired_Qpne_B6 = 0;
    float fRequired_GWP = 0, fRequired_Qpne = 0;
    float fBuildingMass = 0, fRenewableBuildingMass = 0;
    bool operator==(const TLCADaten&) const = default;
};

// The result record of one variant. Fields without a comment have no settled meaning yet; they
// stay so the record keeps its shape for the steps that will fill them.
struct TPCommonDaten {
    double Datum = 0;  // date
    double BTime = 0;  // time
    std::uint16_t VarCount = 0;
    std::int32_t PrevV = 0;  // index of the preceding active variant, set by the economic evaluation
    // net floor area lit by halogen or incandescent lamps or by indirect lighting (sum over the
    // lighting areas of the non-residential zones)
    float ABadLighting = 0;
    float Ref_Qi = 0;  // reference building: internal gains
    float Ref_Qs = 0;  // reference building: solar gains
    float Ref_Qt = 0;  // reference building: transmission losses
    float Ref_Qv = 0;  // reference building: ventilation losses
    float Ref_Qh = 0;  // reference building: heating demand
    float Ref_q_tw = 0;  // reference building: specific hot-water demand
    float Ref_Q_h_e = 0;  // reference building: final energy of heating
    float Ref_Q_h_he = 0;  // reference building: auxiliary energy of heating
    float Ref_Q_tw_e = 0;  // reference building: final energy of hot water
    float Ref_Q_tw_he = 0;  // reference building: auxiliary energy of hot water
    float Ref_Qc = 0;  // reference building: cooling demand
    float Ref_Q_c_e = 0;  // reference building: final energy of cooling
    float Wirkungsgrad_Lueftungsanlage = 0;  // efficiency of the ventilation system
    float VolNet = 0;  // net air volume
    float VolBrut = 0;  // gross volume
    float AHuelle = 0;  // area of the thermal envelope
    float An = 0;  // building usable area A_N
    float Af = 0;  // window area: sum of the window areas of the heated zones' elements
    float ADoor = 0;  // door area
    float Apr = 0;
    // facade area A_aw: external-wall area of the heated and cooled zones less the door area `ADoor`
    float Aw = 0;
    float AWand = 0;  // wall area
    float ADach = 0;  // roof area
    float ABoden = 0;  // floor area against ground or unheated space
    float ADFF = 0;  // roof-window area
    float UWand = 0;  // area-weighted mean U-value of the walls
    float UDach = 0;  // area-weighted mean U-value of the roof
    float UBoden = 0;  // area-weighted mean U-value of the floor
    float UFenster = 0;  // area-weighted mean U-value of the windows
    float UDoor = 0;  // area-weighted mean U-value of the doors
    float UDFF = 0;  // U-value of the roof windows
    float HTWand = 0;  // transmission heat-transfer coefficient of the walls
    float HTDAch = 0;  // the same of the roof
    float HTBoden = 0;  // the same of the floor
    float HTFenster = 0;  // the same of the windows
    float HTWaermebruecken = 0;  // sum of the heated zones' thermal-bridge heat-transfer coefficients H_WB
    float hG = 0;  // storey height
    std::int32_t nG = 0;  // number of storeys
    float thp = 0;  // length of the heating period in days
    float Awohn = 0;  // living area
    float A_NGF = 0;  // conditioned net floor area
    float A_NGF_Building = 0;  // net floor area of the building
    float BRI_Building = 0;  // gross volume (BRI) of the building
    float ALight = 0;  // lit area
    std::int32_t AnzWE = 0;  // number of dwellings
    float Qges = 0;  // heating net demand plus the second heating term
    float Qh = 0;  // heating net demand
    float Qhh = 0;
    float Qhe = 0;  // final energy of heating
    float Qhhe = 0;  // auxiliary energy of heating
    float Qhp = 0;  // primary energy of heating
    float Qtwe = 0;  // final energy of hot water
    float Qtwhe = 0;  // auxiliary energy of hot water
    float Qtwp = 0;  // primary energy of hot water
    float Qve = 0;  // final energy of ventilation
    float Qvhe = 0;  // auxiliary energy of ventilation
    float Qvp = 0;  // primary energy of ventilation
    float Qp = 0;  // primary energy demand
    float Qe = 0;  // final energy demand
    float Qa = 0;  // `Qe` + `Qenv` + `Qereg` − `Qges`
    float Qha = 0;
    float Qtwa = 0;
    float Qereg = 0;  // credited on-site electricity of the year
    float Qhereg = 0;  // the same for heating
    float Qtwereg = 0;  // the same for hot water
    float Qenv = 0;  // environmental energy
    float Qhenv = 0;  // the same for heating
    float Qtwenv = 0;  // the same for hot water
    float Qprim = 0;
    float Qhprim = 0;
    float Qtwprim = 0;
    float qtw = 0;  // hot-water net demand per `An`
    float Ht = 0;  // transmission heat-transfer coefficient H_T
    float Ht_ohneWB = 0;  // H_T without thermal bridges
    float RefHt = 0;  // H_T of the reference building
    float WB = 0;  // thermal-bridge surcharge
    float Qt = 0;  // transmission losses
    float Qv = 0;  // ventilation losses
    float Qs = 0;  // solar gains
    float Qs_tot = 0;  // total solar gains
    float Qi = 0;  // internal gains
    float Qi_tot = 0;  // total internal gains
    float zulQANeubau = 0;  // allowed value (new building)
    float zulQAAltbau = 0;  // allowed value (existing building)
    float zulQp = 0;  // allowed primary energy demand
    float zulQV = 0;  // allowed value
    float zulQA = 0;  // allowed specific primary energy demand
    float zulHt = 0;  // allowed specific transmission heat loss H_T'
    float zulHtNeubau = 0;  // the same for a new building
    bool NachweisGEG = false;  // GEG proof met
    bool NachweisEEG = false;  // renewable-energy requirement met
    bool NachweisEEGMeanU = false;  // renewable-energy substitute by mean U-values met
    bool NachweisMeanU = false;  // mean U-values met
    std::int32_t KfWNWGStatus = 0;  // funding status of a non-residential building
    std::int32_t KfWFulfillmentLevelWG = 0;  // funding level reached by a residential building
    bool bHasModTipps = false;  // modernisation hints exist
    bool b65EERequired = false;  // the 65 % renewable-energy rule applies
    bool b65EEPauschal = false;  // a flat-rate fulfilment option of that rule is used
    std::uint16_t i65EEPauschaleErfuellung = 0;  // which flat-rate option
    float fFactorDirectElectricalHeating = 0;  // factor for direct electric heating
    TfMonthlyValues Qhm{};  // heating demand per month
    TfMonthlyValues Qtm{};  // transmission losses per month
    TfMonthlyValues Qvm{};  // ventilation losses per month
    TfMonthlyValues Qim{};  // internal gains per month
    TfMonthlyValues Qcm{};  // cooling demand per month
    TfMonthlyValues Qsm{};  // solar gains per month
    TfMonthlyValues Qsmn{};  // gains without utilisation per month
    TfMonthlyValues Ta{};  // outdoor temperature per month
    TfMonthlyValues QKsol{};  // solar-thermal yield per month (whole system)
    TfMonthlyValues Qhsol{};  // solar-thermal yield for heating per month
    TfMonthlyValues Qwsol{};  // solar-thermal yield for hot water per month
    double afF_F_WiGa = 0;  // frame factor of a sunspace
    double afTau_ue_WiGa = 0;  // transmittance of a sunspace
    std::int32_t aGlazing = 0;
    float Anteil_EE_BIO_fest = 0;  // share of solid biomass
    float E_BIO_gas = 0;
    float Qe_WP = 0;  // final energy of heat pumps
    TfMonthlyValues Qstrom{};  // electricity per month
    TfMonthlyValues Qstrom_WK{};
    float Q_WRG = 0;  // heat from heat recovery
    bool bHasAbluft_WP = false;  // an exhaust-air heat pump exists
    float Qn = 0;  // heat load
    float Qc = 0;  // cooling demand
    float Qce = 0;  // final energy of cooling
    float Qcp = 0;  // primary energy of cooling
    float Ql = 0;  // lighting demand
    float Qle = 0;  // final energy of lighting
    float Qlp = 0;  // primary energy of lighting
    float Qsolh = 0;  // annual solar-thermal yield for heating
    float Qsolw = 0;  // annual solar-thermal yield for hot water
    float Kollektorflaeche_Solaranlage = 0;  // total collector area
    bool SolaranlageFlachkollektor = false;  // flat-plate collectors
    std::int32_t MaxHKTemp = 0;  // highest heating-circuit temperature
    float fPufferVolumen = 0;  // total volume of heating buffer storage
    float fWWSpeicherVolumen = 0;  // total volume of hot-water storage
    bool bHeizungAussen = false;  // heating outside the thermal envelope
    bool bWWZirkulation = false;  // hot-water circulation
    float fLuftdichtheit = 0;  // air tightness
    bool bDetailedWB = false;  // thermal bridges entered in detail
    bool bANausAwohn = false;  // A_N derived from the living area
    TFinalEnergyProcesses H_Procs;  // final-energy split of heating
    TFinalEnergyProcesses DHW_Procs;  // the same of hot water
    TFinalEnergyProcesses L_Procs;  // the same of lighting
    TFinalEnergyProcesses RLT_Procs;  // the same of air handling
    TFinalEnergyProcesses C_Procs;  // the same of cooling
    // heat of the heating generators, less the storage and distribution losses read back from the kernel
    float Qh_p_g = 0;
    float Qtw_p_g = 0;  // the same for hot water
    std::array<TEEDaten, 10> EEDaten;  // renewable-energy proof entries
    float Qoutg_EEG = 0;
    float ErfuellungEE = 0;  // degree of fulfilment of the renewable-energy requirement
    float AnteilEE = 0;  // renewable share
    bool bHasEE = false;  // renewable energy is used
    float AWTypisch = 0;  // typical value, external walls
    float DoUtypisch = 0;  // typical value, ceilings
    float KDtypisch = 0;  // typical value, basement ceiling
    float DFtypisch = 0;  // typical value, roof
    float Ftypisch = 0;  // typical value, windows
    float AWETypisch = 0;  // typical value, walls against ground
    float BoPlaTypisch = 0;  // typical value, floor slab
    float IWTypisch = 0;  // typical value, internal walls
    bool LUsed = false;
    std::array<QString, 9> strKBesch;
    QString strRegEnergieArt;  // kind of renewable energy
    QString strRegEnergieVerwendung;  // use of renewable energy
    QString strRegEnergieArtH;  // kind of renewable energy for heating
    QString strRegEnergieArtTW;  // kind of renewable energy for hot water
    float iSFP_Hv = 0;  // ventilation heat-transfer coefficient H_V for the roadmap
    float iSFP_n = 0;  // air change derived from `iSFP_Hv`
    float PV_GrossTotalArea = 0;  // gross area of the photovoltaic systems
    float PV_TotalNominalPower = 0;  // nominal power of the photovoltaic systems
    float PV_StorageCapacity = 0;  // capacity of the electricity storage
    TfMonthlyValues Qpv_inv{};  // photovoltaic yield per month (inverter output)
    TfMonthlyValues Qwind_inv{};  // wind yield per month (inverter output)
    TfMonthlyValues Qpv_GEG{};  // on-site electricity credited in the balance, per month
    TfMonthlyValues Qpv_EE{};  // on-site electricity counted for the renewable-energy proof, per month
    float Qp_pv = 0;  // primary energy of the credited on-site electricity
    float Qbstrom = 0;  // electricity of the year, sum of `Qstrom`
    float QbStrom_WK = 0;  // sum of `Qstrom_WK`
    float AnteilPV = 0;  // credited on-site electricity of the year / `Qbstrom`
    bool bRegEnergyMonthly = false;  // on-site electricity balanced monthly
    bool bRegEnergyStorageIsConsidered = false;  // electricity storage considered
    // on-site electricity exceeds the minimum requirements
    bool BRegEnergyIsExceedingMinimumRequirements = false;
    float EVK = 0;  // consumption value
    float EVKH = 0;  // consumption value, heating
    float EVKWW = 0;  // consumption value, hot water
    float EVKP = 0;  // primary-energy consumption value
    float EVCO2 = 0;  // CO2 from consumption
    float EVKHP = 0;
    float EVKWWP = 0;
    float EVKS = 0;  // consumption value, electricity
    float EVK_Hs = 0;
    std::array<float, 4> VEVK{};
    std::array<float, 4> VEVKS{};
    float NoKEVK = 0;
    float NoKEVKH = 0;
    float NoKEVKWW = 0;
    QString strSonderETR;
    QString strEnergieeffizienzklasse;  // energy-efficiency class
    QString strGebaeudetyp;  // building type
    float Ref_Qe = 0;  // reference building: final energy demand
    float Ref_Qp = 0;  // reference building: primary energy demand
    float Ref_Qp_Faktor = 0;  // factor applied to the reference primary energy
    float EmCO = 0;  // CO2 emission
    float RefEmCO = 0;  // CO2 emission of the reference building
    float EmSO = 0;
    float EmNO = 0;
    float U_wand_m = 0;  // mean U-value of the walls
    float U_dach_m = 0;  // mean U-value of the roof
    float U_boden_m = 0;  // mean U-value of the floor
    float U_fenster_m = 0;  // mean U-value of the windows
    float U_glas_m = 0;  // mean U-value of the glazing
    float gwert_m = 0;  // mean g-value
    std::array<float, 9> e_Vert_x{};  // slot 0 unused, index 1 to 8
    std::array<float, 9> e_Vert_n{};  // slot 0 unused, index 1 to 8
    float e_Vert_SFP = 0;  // mean system rating
    std::int32_t iSFP_ETR = 0;  // energy carrier of the roadmap
    float iSFP_fv = 0;
    bool bBioGasLiquidUsed = false;  // liquid biogas is used
    bool bBioGasUsed = false;  // biogas is used
    bool bPassiveCooling = false;  // passive cooling exists
    bool bDistrictCooling = false;  // district cooling exists
    bool bElectricCooling = false;  // electric cooling exists
    bool bAbsorptionCooling = false;  // absorption cooling exists
    bool bDistricHeatingUsed = false;  // district heating is used
    TLCADaten LCADaten;  // life-cycle values
    bool operator==(const TPCommonDaten&) const = default;
};

// The zone record of a variant: one per zone row, in table order.
constexpr int ZoneNameLength = 80;
struct TPZDaten18599 {
    std::int32_t ID = 0;
    QString Name;  // at most ZoneNameLength characters
    bool Unconditioned = false;
    float Ti = 0, LW = 0, VolNet = 0, VolBrut = 0, Z_AN = 0, Z_ANGF = 0, Z_Awohn = 0, Z_AHuelle = 0, Z_ALight = 0,
          Ht_WB = 0;
    // Percent of the zone's demand the entered systems cover.
    std::int32_t CoverStaticHeating = 0, CoverStaticCooling = 0, CoverAir = 0, CoverWarmWater = 0;
    // The zone has that demand.
    bool HasStaticHeating = false, HasStaticCooling = false, HasAirHeating = false, HasAirCooling = false,
         HasWarmWater = false;
    std::int32_t SonnenschutzSystem = 0, BeleuchtungsSystem = 0, BeleuchtungsVerteilung = 0;
    bool PraesenzkontrolleKunstlicht = false, TageslichtabhaengigeKontrollsysteme = false;
};
using TZDaten18599 = TPZDaten18599;

// System records of a variant for the certificate's control file.
struct THeizanlageDaten {
    std::int32_t Bauweise = 0;
    double Nennleistung = 0;
    std::int32_t Baujahr = 0;
    std::int32_t Anzahl = 0;
    std::int32_t Energietraeger = 0;
    double fp = 0, eg = 0, ag = 0;
    QString strObjectID;
    bool IsKombi = false;
};

struct TWarmwasseranlageDaten {
    std::int32_t Bauweise = 0;
    std::int32_t Baujahr = 0;
    std::int32_t Anzahl = 0;
    std::int32_t Energietraeger = 0;
    double fp = 0, ag = 0;
    QString strObjectID;
};

struct TKaelteDaten {
    std::int32_t Bauweise = 0, Regelung = 0, RueckkuehlungBauweise = 0, KaelteverteilungTemperatur = 0;
    double Nennkaelteleistung = 0;
    std::int32_t Baujahr = 0, Anzahl = 0, Energietraeger = 0;
    double fp = 0;
};

struct TLueftungsanlageDaten {
    bool FunktionZuluft = false, FunktionAbluft = false, FunktionUmluft = false, FunktionHeizregister = false,
         FunktionKuehlregister = false, FunktionDampfbefeuchter = false, FunktionWasserbefeuchter = false;
    double Rueckwaermzahl = 0;
    std::int32_t Baujahr = 0, Anzahl = 0, EnergietraegerBefeuchtung = 0;
    double Nennvolumenstrom = 0;
};

// The calculation data of one variant: the records of its elements and windows (an entry with
// ID 0 is free; the entries are in no particular order), its zone records and the system
// records of the certificate.
struct TPPersistentData {
    std::vector<TBTDaten> BTRechnung;
    std::uint16_t ZCount = 0;
    std::vector<TPZDaten18599> ZDaten;
    std::vector<THeizanlageDaten> XMLHeizanlagenDaten;
    std::vector<TWarmwasseranlageDaten> XMLWarmwasseranlagenDaten;
    std::vector<TKaelteDaten> XMLKaelteanlagenDaten;
    std::vector<TLueftungsanlageDaten> XMLLueftungsanlagenDaten;
};
