#pragma once
// The non-residential demand values of a demand certificate's control file: the key values per
// net floor area, the zones, the envelope and the building services, the limits of the energy act
// for a new or a changed building, the final energy per carrier and the edition's tail.

#include "certificate/ControlFileResidential.h"
#include "certificate/ControlFileZones.h"

// What "Bedarfswerte-NWG" reads from the project, the variant's results and the kernel.
struct TNonResidentialDemand {
    double VolBrut = 0;
    TControlFileEnvelope Envelope;
    bool NachweisMeanU = false;
    double Qt = 0;
    QString AirTightness;
    TControlFileZones Zones;
    TControlFileSystems Systems;
    double fPufferVolumen = 0, fWWSpeicherVolumen = 0;
    int MaxHKTemp = 0;
    bool bHeizungAussen = false, bWWZirkulation = false;
    double AirHandlingCooling = 0, RoomCooling = 0;  // annual cooling energy of air handling and room cooling
    int AutomationClass = 0;                         // 0 = D … 3 = A
    double Qp_pv = 0;
    TDemandLimitInput Limits;  // also the proof mode, Aenderung and An
    QList<TCarrierDemand> Carriers;
    double Qe = 0, Qbstrom = 0, Qp = 0;
    double CreditedElectricity = 0;  // P: the year's credited on-site electricity when balanced monthly, else 0
    bool NWGVereinfacht = false;
    QString DENAMode;
    bool NoEEG = false, CheckSoWS = false;
    TRenewableInput Renewable;
};

// Appends "Bedarfswerte-NWG" to the non-residential element and fills it; returns it. The caller
// has made sure An and AHuelle are at least 0.001.
TXmlElement AddBedarfswerteNWG(TXmlElement parent, const TControlFileEdition& edition, const TNonResidentialDemand& d);
