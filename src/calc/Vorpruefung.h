#pragma once
// The checks of a variant's systems before the kernel calculation: what the kernel would
// calculate wrongly without a word (ventilation units against the conditioning of their zones,
// coverage shares that miss 100 %, circuits without emitters, generation units without or with
// too many generators, absorption chillers without full heat supply, residential zones without
// a ventilation connection, biogas together with bio-liquid gas). A failed check raises
// ECalcException; two mismatches only warn. Also the small translations of kernel codes the
// read-back uses.

#include "kernel/LawData.h"

#include <QHash>
#include <QString>
#include <vector>

class TProjektDokument;
class TMemTable;

// One row of the variant's systems table as the checks read it.
struct TAnlagenZeile {
    int ID = 0, Typ = 0, Funktion = 0, SubTyp = 0, SBNr = 0, UID = 0, UDeckung = 0, Zone = 0;
    int EEH[3] = {0, 0, 0};
    QString Bezeichnung;
};

struct TZonenKonditionierung {
    int ID = 0;
    QString Bezeichnung;
    int AirConditioning = 0, VentilationType = 0;
};

// The rows of one run with their lookups by parent, covered unit and generation unit, so every
// check is a lookup instead of a scan of the whole table.
class TAnlagenIndex {
public:
    explicit TAnlagenIndex(std::vector<TAnlagenZeile> rows);
    const std::vector<TAnlagenZeile>& Rows() const { return m_rows; }
    // Rows whose SBNr, UID or one of EEH1ID..EEH3ID is id, in table order.
    const std::vector<int>& ByParent(int id) const { return find(m_byParent, id); }
    const std::vector<int>& ByCovered(int id) const { return find(m_byCovered, id); }
    const std::vector<int>& ByUnit(int id) const { return find(m_byUnit, id); }
    const TAnlagenZeile& Row(int index) const { return m_rows[std::size_t(index)]; }

private:
    static const std::vector<int>& find(const QHash<int, std::vector<int>>& map, int id);
    std::vector<TAnlagenZeile> m_rows;
    QHash<int, std::vector<int>> m_byParent, m_byCovered, m_byUnit;
};

struct TVorpruefungEingabe {
    std::vector<TAnlagenZeile> Anlagen;
    std::vector<TZonenKonditionierung> Zonen;
    bool Wohnbau = false;
    bool Anbau = false;
    bool BioGas = false, BioGasLiquid = false;
};

// The rows of the systems and zone tables in table order; the cursors stay where they are.
std::vector<TAnlagenZeile> ReadAnlagen(TMemTable& energie);
std::vector<TZonenKonditionierung> ReadZonenKonditionierung(TMemTable& zonen);
TVorpruefungEingabe VorpruefungEingabe(TProjektDokument& doc, int aVar);

// Raises at the first failing row in table order; warnings go to MOut.
void PruefeAnlagen(const TVorpruefungEingabe& input);

// Whether all eight categories of the two mean-U groups undercut the allowed value by 15 %.
bool MeanUPassesEEG(const k18599::MeanUGroup& a, const k18599::MeanUGroup& b);
int MapKernelCodeA(int code);
int MapKernelCodeB(int code);
int MapKernelCodeC(int code);
