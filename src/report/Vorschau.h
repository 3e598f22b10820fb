#pragma once
// What a preview command of the report page asks for: the block and variant to preview, or the
// message that refuses it. The grid previews its one selected row for the row's variant, the
// source tree its selected node for the active variant; group nodes do nothing, and the table
// of contents is no block that can be shown alone.

#include <QString>

struct TVorschauWahl {
    bool Vorschau = false;  // start the preview of Baustein for Variante
    QString Baustein;
    int Variante = 0;
    // A refusal shown as a message box (empty: nothing is said).
    QString Meldung;
    QString Caption;
};

// selected: the number of selected grid rows; name and variante: those of the selected row.
TVorschauWahl VorschauAusGrid(int selected, const QString& name, int variante);
// selected: a node is selected; gruppe: it is one of the group nodes.
TVorschauWahl VorschauAusBaum(bool selected, const QString& caption, bool gruppe, int aktiveVariante);
// The captions of the source tree's group nodes.
bool IstBausteinGruppe(const QString& caption);
