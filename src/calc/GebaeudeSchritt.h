#pragma once
// The building step of a variant: its envelope into the variant's kernel building after the
// zones are in it. Constructions, the common glazing of the sunspaces, opaque elements, the sun
// protection of the window build-ups, windows and thermal bridges, then the lighting areas; and
// the wrappers that send only changed rows of one kind into an existing kernel building. Every
// row's kernel object is looked up by identity before one is created, and what a row adds to
// running sums is kept by row (TGebaeudeBeitraege), so running a row again replaces its share.
//
// Works on the calculation twins of the variant's tables; a check that must stop the
// calculation raises ECalcException, hints and warnings go to MOut. The step object holds
// what one run works on (the current element, window type, window, rooflights, obstruction).

#include "model/PrjTypes.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TProjektDokument;
class TMemTable;
struct TBTDaten;
struct TKernelGebaeude;
struct TGebaeudeBeitraege;
namespace k18599 {
class DIN18599Building;
class P0Zone;
class P2ConstructionElement;
class P0WindowType;
class P0Window;
class CoP0Obstruction;
}  // namespace k18599

// The steps of other parts of the calculation that the building step calls; an empty one does
// nothing.
struct TGebaeudeNachbarn {
    std::function<void(int aVar)> CalcProjekt_Beleuchtung;
    std::function<void(int aVar)> ResetLossRanking;
};

class TGebaeudeSchritt {
public:
    // bauteilTypen is the component-type reference table (Nr., Bauteiltyp, EnEV09Type); without
    // one every element stops with the invalid-type message. modus is the project's
    // calculation mode as the preparation read it.
    TGebaeudeSchritt(TProjektDokument& doc, TKernelGebaeude& gebaeude, const TMemTable* bauteilTypen,
                     TBerechnungsModus modus);

    void CalcBuilding(int aVar);
    void CalcChangedAufbauten(int aVar, std::vector<int> ids);
    void CalcChangedBTFlaechen(int aVar, std::vector<int> ids);
    void CalcChangedFenster(int aVar, std::vector<int> ids);
    void CalcChangedWB(int aVar, std::vector<int> ids);
    void CalcChangedFAufbauten(int aVar, std::vector<int> ids);

    // The single steps; the wrappers and CalcBuilding call them.
    void CalcProjekt_Aufbauten(int aVar, int id);
    void CalcProjekt_Wintergarten(int aVar);
    void CalcProjekt_BTFlaechen(int aVar, int id);
    void CalcProjekt_FAufbauten(int aVar, int id);
    void CalcProjekt_Fenster(int aVar, int id);
    void CalcProjekt_WB(int aVar, int id);

    TGebaeudeNachbarn Nachbarn;

private:
    struct TBauteilTyp {
        QString name;
        int enev09 = 0;
    };
    k18599::DIN18599Building& Building(int aVar) const;
    TGebaeudeBeitraege& Beitraege(int aVar) const;
    // The shares written into the zones and the record.
    void WriteShares(int aVar) const;
    template <typename TStep>
    void ForEach(int aVar, const std::vector<int>& ids, TStep step);
    // The row of the table with the identity, read without moving the table's cursor.
    class TLeser;
    class TZeile;
    TZeile Zeile(const TMemTable& t, int id);
    // The component record of the row, or of the first element with the construction (ID -1
    // when there is none).
    const TBTDaten& Record(int aVar, int id);
    void RecordOfAufbau(int aVar, int aufbauID, TBTDaten& result);
    // The settings of the variant row that every element reads.
    struct TVariantenWerte;
    const TVariantenWerte& VariantenWerte(int aVar);

    TProjektDokument& m_doc;
    TKernelGebaeude& m_gebaeude;
    QHash<int, TBauteilTyp> m_typen;
    TBerechnungsModus m_modus;

    // What a full run looks up by identity: the rows of the tables it walks, the records; made
    // at the start of CalcBuilding, as rows and records stay in place while it runs. A run for
    // changed rows looks up its few rows directly.
    struct TIdentitaeten;
    std::shared_ptr<TIdentitaeten> m_ids;
    std::shared_ptr<TVariantenWerte> m_variante;
    int m_varianteNr = -1;

    // What the steps of one run work on.
    k18599::P2ConstructionElement* m_element = nullptr;
    k18599::P0WindowType* m_windowType = nullptr;
    k18599::P0Window* m_window = nullptr;
    k18599::P0Window* m_rooflight = nullptr;
    k18599::P0Window* m_shedRooflight = nullptr;
    k18599::CoP0Obstruction* m_obstruction = nullptr;
};

// The prefix of the messages about an element: a tab, "Bauteil \"" and the name together cut
// to 89 characters, then "\": ".
QString BauteilPrefix(const QString& name);
