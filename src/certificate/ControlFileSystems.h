#pragma once
// The building services of a demand certificate's control file, generator by generator: the
// heating, hot-water, cooling and air-handling records the calculation appended for the variant,
// in the registry authority's wording.

#include "certificate/ControlFile.h"
#include "model/VariantenDaten.h"

#include <array>
#include <vector>

class TProjektDokument;

struct TControlFileSystems {
    std::vector<THeizanlageDaten> Heating;
    std::vector<TWarmwasseranlageDaten> HotWater;
    std::vector<TKaelteDaten> Cooling;
    std::vector<TLueftungsanlageDaten> AirHandling;
    bool UseOwnBiogas = false;           // the variant row: biogas or bio-oil produced at the building
    std::array<double, 23> EmisETR{};    // CO2 factors by carrier number 1 to 22
};

// Carrier number to the schema's carrier text; 50 is heat from the environment.
QString EnergietraegerText(int carrier, bool useOwnBiogas);
// Heat-generator kind to text: 1 to 42, in the GEG 2024 edition 1 to 52; any other the
// condensing boiler.
QString WaermeerzeugerBauweiseText(int kind, const TControlFileEdition& edition);
QString TrinkwarmwassererzeugerBauweiseText(int kind);
QString KaelteerzeugerBauweiseText(int kind);
QString KaelteerzeugerRegelungText(int kind);
QString RueckkuehlungBauweiseText(int kind);
QString KaelteverteilungTemperaturText(int kind);

// One "Heizsystem" per heating record; returns whether a generator of environmental heat was
// written, which suppresses the solar hot-water systems of AddWarmwasserbereitungssystem.
bool AddHeizsystem(TXmlElement parent, const TControlFileEdition& edition, const TControlFileSystems& systems);
void AddWarmwasserbereitungssystem(TXmlElement parent, const TControlFileSystems& systems, bool umweltwaermeInHeizung);
void AddKaelteanlage(TXmlElement parent, const TControlFileSystems& systems);
void AddRLTSystem(TXmlElement parent, const TControlFileSystems& systems);

// The variant's four lists, its biogas flag and the program's CO2 factors.
TControlFileSystems ControlFileSystemsOf(const TProjektDokument& doc, int variant);
