#pragma once
// The tables and lines the zone calculations and the reference building share: the zone loop
// over the report form's zone table, the envelope, ground and solar tables, the unconditioned
// zone, the monthly heat transfer coefficients, the heating and cooling balances and the
// ventilation and hot water lines. The reference building differs in a few rules (flag
// Referenz).

#include "calc/BerichtZonen.h"

#include <QString>
#include <functional>
#include <optional>

class TfrmAusgabe;
class TMemTable;

struct TZonenLauf {
    TfrmAusgabe& Ausgabe;
    int Variante = 0;
    qint64 UniqueID = 0;
    TBKZonen Zonen;
    TMemTable& ZonenTabelle;
    bool Referenz = false;
};

// The kernel building of the variant (or its reference building); null when there is none.
TBKZonen ZonenDesGebaeudes(TfrmAusgabe& a, int variante, bool referenz);

// Every zone row: the leading rows with an ID below 4 are passed over, from the first row with
// ID 4 or more every row is a zone. The callback gets the row's ID and name.
void FuerJedeZone(TMemTable& zonenTabelle, const std::function<void(int id, const QString& name)>& zone);
// The end of a zone's block: page break or two paragraph ends, then one progress step.
void ZonenEnde(TfrmAusgabe& a);

// Inserts the fragment and gives its table the name; a name already in the document gets the
// document's counter. Returns the name given.
QString FragmentTabelle(TfrmAusgabe& a, const QString& fragment, const QString& platzhalter, const QString& name);

// Which rule makes the boundary text.
enum TRandRegel { rrHuelle, rrErdreich, rrSolar, rrReferenz };
// The boundary text of an element, none when the element gets no row under the rule.
std::optional<QString> Randtext(const TZonenLauf& l, const TBKBauteil& e, TRandRegel regel);

// The tables of one zone; each returns its H sum where the caller needs it.
struct TBauteilTabellen {
    double HSumme = 0;
    bool ErdreichFaellig = false;
};
TBauteilTabellen WriteTransmissionstabelle(const TZonenLauf& l, const TBKZonendaten& z);
// The ground and solar tables, named as the residential report names them.
double WriteErdreichtabelle(const TZonenLauf& l, const TBKZonendaten& z);
void WriteSolartabelle(const TZonenLauf& l, const TBKZonendaten& z);
// The same tables under another name. The non-residential tables count their sums in single
// precision, list the windows' U below the reference building's ground elements and the sun
// protection of its windows too.
struct TZonentabelle {
    QString Name;
    bool Nichtwohngebaeude = false;
};
double WriteErdreichtabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t);
void WriteSolartabelle(const TZonenLauf& l, const TBKZonendaten& z, const TZonentabelle& t);
// The windows of an element below its row (name, area, U); their areas are added to flaeche.
int Fensterzeilen(TfrmAusgabe& a, const TBKBauteil& e, int r, float& flaeche);
void WriteUnkonditioniert(const TZonenLauf& l, const TBKZonendaten& z, int id);
void WriteKoeffizienten(const TZonenLauf& l, const TBKZonendaten& z, const QString& name);
void WriteBilanz(const TZonenLauf& l, const TBKZonendaten& z, int id, bool kuehlung);
// Paragraph end, tab stop at 9 cm, ventilation and hot water lines, paragraph end.
void WriteLueftungUndWarmwasser(const TZonenLauf& l, const TBKZonendaten& z);

// The month's cell of a sink or source table: usage days × their value + non-usage days × theirs.
inline double Monatswert(float nutzung, float tageNutzung, float nichtNutzung, float tageNichtNutzung)
{
    return double(nutzung) * tageNutzung + double(nichtNutzung) * tageNichtNutzung;
}
