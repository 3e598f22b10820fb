#pragma once
// The systems diagram of one service of a variant: generation units (column 0), circuits
// (column 1) and consumers (column 2: zones, air-handling units, heat-driven chillers) as boxes
// with their line boxes (pipes, pumps, stores, generators, transfers) and the arrows of the
// energy flow. Collecting the content and drawing it are apart: CollectDiagram fills the
// columns from the systems rows, the zone rows and the kernel building without any GUI;
// RenderDiagram lays them out and paints them with QPainter into an image.
//
// Kernel quantities behind the labels (kWh a year, from the result sets of circuits and units,
// the part being the service's: heating 0 room heating, 1 air heating, 2 absorption chiller;
// cooling 0 circuit, 1 air handling; air 1 heating, 2 cooling):
//   circuit Q*,b        b of its part
//   circuit Q*,in,d     b + ce + d + s of its part (air: b + ce + d); a room heating circuit
//                       with an empty result set takes the heating chain's year sums (emission
//                       input less its losses, and the demand on the units)
//   unit Qh,out         b + ce + d + s summed over its three parts, else the heat its
//                       generators gave to heating
//   unit Qw,out         outg of its part, else the heat its generators gave to hot water
//   unit Qc,out         b + ce + d + s over its parts (residential: of its first part)
//   zone Qh,b           b of heating parts 0 and 1 of the zone; the share heated through the air
//                       (residential) is part 1 over both, where the zone is air-conditioned
//   zone Qw,b / Qc,b    b of the zone's hot-water result / of its cooling part 0
// Pipes, stores, pumps and generators give the figures of the report's kernel views.

#include "model/PrjTypes.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace k18599 {
class DIN18599Building;
}
class TProjektDokument;
class TfrmAusgabe;

// The layout's pixels.
namespace anlagendiagramm {
constexpr int Breite = 2100;
constexpr int Spaltenabstand = 790;
constexpr int Boxbreite = 500;
constexpr int Kopfhoehe = 180;
constexpr int Luecke = 80;
constexpr int Zeilenabstand = 174;
constexpr int Oben = 140;
}  // namespace anlagendiagramm

class TEntryBin;
class TEntryColumn;

// A line box inside a box: a component of the unit or circuit.
class TSubEntry {
public:
    int ID = 0;
    TEntryBin* EntryBin = nullptr;
    int Col = 0;
    int Top = 0;  // relative to the box's top
    QString Text1, Text2, Text3;
};

// An arrow to a box (not owned) with its labels at the start and at the end.
struct TEntryOutput {
    TEntryBin* Bin = nullptr;
    QString strOut1, strOut2;
};

// A box.
class TEntryBin {
public:
    int ID = 0;
    TEntryColumn* EntryColumn = nullptr;
    quint32 Color = 0;  // ARGB
    int Col = 0;
    int Top = 0;  // column coordinates, before the title's offset
    int Height = anlagendiagramm::Kopfhoehe;
    QString Text1, Text2, Text3, Text4;
    double fEnergyInput = 0;   // the arrows into the box take their amounts from it (kWh/a)
    double fEnergyOutput = 0;  // kWh/a; kept for the record, nothing draws it
    std::vector<std::unique_ptr<TSubEntry>> SubEntrys;
    std::vector<TEntryOutput> Outputs;
    int InputCount = 0;  // arrows drawn into the box so far
    int NumInputs = 0;   // arrows that end here

    // Appends a line box below the others; the box and its column grow by one line box pitch.
    TSubEntry* AddSubEntry(int id, const QString& text1, const QString& text2, const QString& text3);
    // An arrow from this box to bin; bin counts one input more.
    void AddOutput(TEntryBin* bin, const QString& out1, const QString& out2);
    // The i-th of n points evenly spread on the right (output) or left (input) edge, in picture
    // coordinates.
    QPoint OutputPoint(int i, int n) const;
    QPoint InputPoint(int i, int n) const;
};

// A column of boxes: 0 generation units, 1 circuits, 2 consumers.
class TEntryColumn {
public:
    explicit TEntryColumn(int col) : Col(col) {}
    TEntryColumn(const TEntryColumn&) = delete;
    TEntryColumn& operator=(const TEntryColumn&) = delete;

    std::vector<std::unique_ptr<TEntryBin>> Entrys;
    int Col = 0;
    int Height = 0;

    // Appends a box of head height at the column's running height; the column grows by the
    // head and the gap below it.
    TEntryBin* AddEntry(int id, const QString& text1, const QString& text2, const QString& text3, const QString& text4);
};

// The services of the diagram.
enum TDiagrammModus { dmTrinkwasser = 1, dmLueftung = 2, dmHeizung = 3, dmKuehlung = 4 };

struct TAnlagenDiagramm {
    int Modus = dmHeizung;
    std::array<std::unique_ptr<TEntryColumn>, 3> Spalten{std::make_unique<TEntryColumn>(0),
                                                        std::make_unique<TEntryColumn>(1),
                                                        std::make_unique<TEntryColumn>(2)};
    TEntryColumn& Spalte(int c) { return *Spalten[std::size_t(c)]; }
    const TEntryColumn& Spalte(int c) const { return *Spalten[std::size_t(c)]; }
    // The picture's height: the tallest column and the room of the title.
    int Bildhoehe() const;
};

// The service's box colour (ARGB) and the fixed colours.
quint32 DiagrammFarbe(int modus);
constexpr quint32 ZonenFarbe = 0xFFD2D2D2u;
constexpr quint32 ZeilenboxFarbe = 0x64FFFFFFu;
// "Anlagen-Diagramm " and the service's name.
QString DiagrammTitel(int modus);

// Where an arrow's labels stand: the first at its start (left-aligned), the second at its end
// (right-aligned); on a falling arrow the first above the start line and the second below the
// end, on a rising or level arrow the reverse.
struct TPfeilBeschriftung {
    QPointF Start, Ende;
};
TPfeilBeschriftung PfeilBeschriftung(QPoint von, QPoint nach);

// A systems row as the diagram reads it.
struct TDiagrammZeile {
    int ID = 0, Typ = 0, Funktion = 0, SubTyp = 0, SBNr = 0, UID = 0, Zone = 0;
    std::array<int, 3> EEHID{};
    std::array<double, 3> EEHD{};  // percent
    int UDeckung = 0;              // percent
    QString Bezeichnung;
};

struct TDiagrammZone {
    int ID = 0;
    QString Bezeichnung;
};

// What the collector reads: the zone rows and the systems rows in the tables' current order
// (the second list is the look-up's order, by ID in the report), the project kind and the
// variant's kernel building (null: not calculated).
struct TDiagrammQuelle {
    TPrjMode PrjMode = prjWG;
    std::vector<TDiagrammZone> Zonen;
    std::vector<TDiagrammZeile> Anlagen;
    std::vector<TDiagrammZeile> Lookup;
    std::shared_ptr<const k18599::DIN18599Building> Gebaeude;
};

// The rows of a variant: its calculation tables and the kernel building of the project's
// calculation.
TDiagrammQuelle DiagrammQuelle(TProjektDokument& doc, int variante);

// The boxes, line boxes and arrows of the service. A zone or generation unit the kernel does
// not hold raises EKernelException (the diagram stops); a missing circuit or component leaves
// its value lines empty.
std::unique_ptr<TAnlagenDiagramm> CollectDiagram(int modus, const TDiagrammQuelle& quelle);
std::unique_ptr<TAnlagenDiagramm> CollectDiagram(int modus, TProjektDokument& doc, int variante);

// Lays the diagram out and paints it (RGB, white ground, 2 100 pixels wide) in the font family
// (the report's, with Liberation Sans behind it). The inputs counted while drawing make it a
// one-time operation.
QImage RenderDiagram(TAnlagenDiagramm& diagramm, const QString& schrift);
// The same painted in horizontal bands of the given rows on the worker pool; the pixels do not
// depend on the bands.
QImage RenderDiagram(TAnlagenDiagramm& diagramm, const QString& schrift, int bandhoehe);

// The same in pieces of the given rows, top to bottom (the last one the rest): the pixels are
// those of the whole picture.
std::vector<QImage> RenderDiagramPieces(TAnlagenDiagramm& diagramm, const QString& schrift, int stueckhoehe,
                                        int bandhoehe = 512);

// The PNG of the service's diagram for the variant, in the report's font.
QByteArray DrawAnlagenDiagramm(TProjektDokument& doc, int modus, int variante);

// The forms "Anlagenschema ...": the diagram 17 cm wide.
void WriteTechChart(TfrmAusgabe& a, int modus, int variante);
// The diagram's pictures 17 cm wide at the cursor: in pieces as high as the page's text where
// it is taller.
void WriteDiagramPictures(TfrmAusgabe& a, TAnlagenDiagramm& diagramm);
