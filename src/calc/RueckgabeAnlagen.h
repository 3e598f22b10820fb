#pragma once
// The read-back of the systems into the certificate's system records of the variant (nominal
// power and share of each generator, records of decentral hot-water and of ventilation units),
// the solar yields and store volumes, the generator heat less the store and pipe losses, and the
// roadmap's five-step ratings of stores, circuits, pipes and pumps.

class QString;
class TProjektDokument;

// The value of rating class k (1 to 5): 1, 2,5, 4, 5,5 and 7.
double KlassenWert(int k);
// The class of a heating buffer store and of a hot-water store of volume V (l) with the standby
// loss q (kWh/d): 1, 3 or 5.
int PufferKlasse(double volumen, double verlust);
int WWSpeicherKlasse(double volumen, double verlust);
// The class of a heating and of a hot-water pipe section by the two fractions of its length.
int HeizRohrKlasse(double anteil1, double anteil2);
int WWRohrKlasse(double anteil1, double anteil2);

// Appends a ventilation record to the variant's certificate records.
void AddXMLLueftungsanlageDaten(TProjektDokument& doc, int aVar, bool zu, bool ab, bool um, bool heiz, bool kuehl,
                                bool dampf, bool wasser, double wrg, int bj, int anz, int etr, double volumen);
