#pragma once
// The block look-up of a report: a report definition row names a text module, a chart or table
// template, a form (a section written by program code) or an external file. GetData resolves
// the name into what the report run needs and decides whether the block may be written for the
// variant and the project's calculation mode; a refusal names its reason as a hint.

#include "model/PrjTypes.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TMemTable;
class TRowRef;
class TData;
class TReferenzTabellen;

// Kind of block; also the image index of the block in the report page.
enum TBausteinIcon : quint8 { icText = 0, icGrafik = 1, icTabelle = 2, icFormular = 3, icVariante = 4, icFile = 5 };

// The section a form writes; the values are stored in the form catalogue and never change.
enum TOutputFlag : quint8 {
    ofBericht = 0, ofUnused1 = 1, ofUnused2 = 2, ofBauteil = 3, ofBautext = 4, ofFenstertext = 5, ofPrBeschr = 6,
    ofVarBeschr = 7, ofInhalt = 8, ofHWBedarf = 9, ofZonen = 10, ofEnertext = 11, ofOekonomie = 12, ofZonentext = 13,
    ofBauteilaufbau = 14, ofEnergie = 15, ofAnlagen = 16, ofGEG = 17, ofKlima = 18, ofHtBer = 19, ofPrjText = 20,
    ofVerluste = 21, ofFenster = 22, ofInvest = 23, ofSommer = 24, ofEnEVGrafik = 25, ofKurz = 26, ofVarKurz = 27,
    ofBild1 = 28, ofBild2 = 29, ofBild3 = 30, ofBild4 = 31, ofUnused3 = 32, ofFlowChart = 33, ofWBText = 34,
    ofNutzBedarf = 35, ofBeleuchtungText = 36, ofRoomText = 37, ofBeleuchtung = 38, ofEEWaermeG = 39,
    ofRefAnlagen = 40, ofRefBerechnung = 41, ofSondernachweis = 42, ofPVStrom = 43, ofTechChartH = 44,
    ofTechChartTW = 45, ofTechChartL = 46, ofTechChartK = 47, ofScaleQp = 48, ofBauteilnachweis = 49, ofBild5 = 50,
    ofBild6 = 51, ofExBeschr = 52, ofScaleQe = 53, ofScaleQeQp = 54, ofUnused = 55, ofHeizlast = 56,
    ofBaustoffliste = 57, ofLueftungskonzept = 58, ofBild7 = 59, ofBild8 = 60, ofBild9 = 61, ofBild10 = 62,
    ofBild11 = 63, ofBild12 = 64, ofBild13 = 65, ofBild14 = 66, ofLCA = 67, ofLCASum = 68, ofLCARequirement = 69,
};

// Format bits of a block.
enum TBausteinFormatBits : quint16 {
    bfPagenum = 0x01, bfPagecount = 0x02, bfHeadline = 0x04, bfLinecont = 0x08, bfNewbefore = 0x10, bfNewafter = 0x20,
};

struct TBausteinDaten {
    TBausteinIcon Typ = icText;
    QString Filename;  // text module: full path; chart, table, form: the heading; file: its path
    TOutputFlag OutputFlag = ofBericht;
    quint16 Format = 0;
    QString Headline;
    int GNum = 1;      // progress weight; codes below 0 name a table whose row count counts
};

// What the look-up reads: the four catalogues, the report definition (for external files), the
// folder of the text modules and the project's kind and mode. Null tables are empty catalogues.
struct TBausteinKontext {
    const TMemTable* Bausteine = nullptr;
    const TMemTable* Grafiken = nullptr;
    const TMemTable* Grafikwerte = nullptr;  // the chart value list
    const TMemTable* Tabellen = nullptr;
    const TMemTable* Tabellenwerte = nullptr;  // the table value list
    const TMemTable* BauteilTypen = nullptr;
    const TMemTable* Formulare = nullptr;
    const TMemTable* Bericht = nullptr;  // CalcBerichtTabelle
    const TReferenzTabellen* Referenz = nullptr;  // the reference catalogues the forms read
    TMemTable* Materialien = nullptr;             // the material look-up (BSTLookup) the forms read
    QString TxtPath;                     // ends with "/"
    TPrjMode PrjMode = prjWG;
    TBerechnungsModus Modus = modeGEG;
    bool EAWBedarf = false;
    // A report run's list of the blocks it leaves out: with it, GetData's refusals go there
    // instead of one hint each, and the run lists them at the end of the document and once in
    // the message pane.
    QStringList* Abgelehnt = nullptr;

    // The catalogues of the data module (TxtPath from its folders).
    static TBausteinKontext Of(TData& data, const TMemTable* bericht, TPrjMode prjMode,
                               TBerechnungsModus modus, bool eawBedarf);
};

// vari 0: for the master data (checks SValid), above 0: for a variant (VValid), below 0: no
// validity check. With showMessages every refusal is one hint line.
bool GetData(const TBausteinKontext& k, const QString& entry, TBausteinDaten& out, int vari, bool showMessages);

// The six format flags of a catalogue row as the block's format word.
quint16 BausteinFormat(const TRowRef& row);

// Whether a catalogue row may be offered in a project of the kind.
bool IsResult18599Valid(TPrjMode prjMode, const TRowRef& row);
