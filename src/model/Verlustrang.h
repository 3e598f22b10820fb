#pragma once
// The ranking of the envelope's transmission losses: the 21 contributors of the master data
// (variant 0) with the largest heat-transfer coefficient, the values of every other variant for
// the same contributors, and the sums per loss type (0 windows, 1 to 30 the component types,
// 31 thermal bridges). The kernel read-back is their only writer besides the pipeline's reset.

#include <QString>

class TProjektDokument;

// One contributor: its name, its element number, its coefficient Ht (W/K) and its loss over
// the year Qt (kWh). One struct, so that no call can swap the two values.
struct TVerlustEintrag {
    QString Name;
    int ID = 0;
    float Ht = 0;
    float Qt = 0;
};

constexpr int VerlustTypFenster = 0;
constexpr int VerlustTypWaermebruecken = 31;

// Offers the contributor to the master ranking: it takes the first slot whose master Ht is
// smaller (strictly), the slots from there move down by one and the last drops out; with no
// such slot nothing changes. Only the master columns move.
void InsertOrder(TProjektDokument& doc, const TVerlustEintrag& e);
// Stores the variant's values at the slot of the contributor's ID. A contributor the ranking
// lacks joins it first with 0,001 as its master values; when the ranking has no slot for it,
// the variant's values are not kept.
void ApplyOrder(TProjektDokument& doc, int aVar, const TVerlustEintrag& e);
// Adds Ht and Qt to the variant's sums of the loss type and gives the type its name (e.ID is
// not used). A type outside 0 to 31 or a variant outside the document's is ignored.
void InsertTyp(TProjektDokument& doc, int aVar, int typ, const TVerlustEintrag& e);
