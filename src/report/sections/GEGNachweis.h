#pragma once
// The GEG proof of a residential variant: H_T' and q_P against their permitted values with the
// verdicts, the special cases of a change of an existing building and of an extension, and the
// renewable-energy proof the law version asks for. It prints the variant's result record only.

#include <QString>
#include <QtGlobal>

class TfrmAusgabe;
class TProjektDokument;

// The paragraph references of the proof: GModG 2026 cites its own law, every other version the GEG.
struct TGEGParagraphen {
    QString AnbauEinleitung;  // intro line of an extension
    QString Aenderung;        // change of an existing building
    QString AnbauHt;          // permitted H_T' of an extension
};
TGEGParagraphen GEGParagraphen(int gegMode);

// Which renewable-energy proof follows the table: 0 none, 2020 the options of GEG 2020/2023,
// 71 the 65 % rule of § 71.
int GEGErneuerbarNachweis(const TProjektDokument& doc);

// The renewable-energy proof after the table of either report (0: none, 71, 2020 as above),
// with the text formulas of the block.
void WriteErneuerbarNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID, int nachweis);

// The form ofGEG after its heading.
void WriteGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
