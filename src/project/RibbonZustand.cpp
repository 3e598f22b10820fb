/*
 * Derives the ribbon's state in two steps: one function copies what matters from the document and
 * the settings into a plain record, the other works out button states, panel texts and tab from
 * that record and the command table, without touching the document. A null document travels
 * through the record as hatProjekt = false. The two hint functions stand apart from this path and
 * read the undo stack alone.
 */
#include "project/RibbonZustand.h"

#include "model/Undo.h"

#include "model/ProjektDokument.h"
#include "project/Kommandos.h"
#include "platform/os/Settings.h"



TRibbonEingabe RibbonEingabe(const TProjektDokument* doc)
{
    TRibbonEingabe in;
    // A setting of the program, not of the project, so it is filled for a null doc too; the other
    // fields then keep their defaults.
    in.copyBT = Settings().Bool(eixCopyBT);
    if (!doc)
        return in;
    in.hatProjekt = true;
    in.prjMode = doc->PrjMode;
    const TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    // An empty project table has no row to read the mode from, so GEG stands in.
    in.modus = projekt.IsEmpty() ? int(modeGEG) : projekt.FieldByName(QStringLiteral("Modus")).AsInteger();
    in.qngLca = doc->Optionen.QNG_LCA;
    in.strDINVersion = doc->strDINVersion;
    in.strLawVersion = doc->strLawVersion;
    in.modified = doc->Modified();
    in.aktiveVariante = doc->AktiveVariante;
    in.varianten = int(doc->VariantenListe.size());
    return in;
}

TRibbonZustand RibbonZustand(const TRibbonEingabe& in)
{
    TRibbonZustand z;
    if (!in.hatProjekt) {
        // The close buttons keep their fixed handler; the buttons the pages disable themselves and
        // the one that only loses its target are not touched.
        for (const TKommando& k : Kommandos())
            if (IstProjektKommando(k) && k.Freigabe != kfSchliessen && k.Freigabe != kfSeiteAllein &&
                k.Freigabe != kfUnveraendert)
                z.enabled.insert(k.Name, false);
        // The remaining members speak through their defaults here: panel1, panel3 and panel4 stay
        // empty and varNameEnabled stays false.
        z.panel5 = z.nachweiseCaption = QStringLiteral("GEG");
        z.tab = QStringLiteral("Datei");
        return z;
    }
    const bool residential = in.prjMode == prjWG;
    for (const TKommando& k : Kommandos()) {
        switch (k.Freigabe) {
        case kfProjekt:
        case kfSchliessen: z.enabled.insert(k.Name, true); break;
        case kfWohngebaeude: z.enabled.insert(k.Name, residential); break;
        case kfGeaendert: z.enabled.insert(k.Name, in.modified); break;
        case kfStammdaten: z.enabled.insert(k.Name, in.aktiveVariante == 0); break;
        // varianten counts the master data, so below 2 means there are no variants. With 1 entry
        // copying is enabled whatever copyBT says; with 3 entries it needs copyBT.
        case kfKopieren: z.enabled.insert(k.Name, in.copyBT || in.varianten < 2); break;
        default: break;  // the program's own, or set by the pages and the undo history
        }
    }
    z.varNameEnabled = true;
    z.panel1 = in.modified ? QStringLiteral("M") : QString();
    z.panel3 = residential ? QStringLiteral("Wohngebäude") : QStringLiteral("Nichtwohngebäude");
    z.panel4 = in.strDINVersion;
    if (in.modus == modeKfW) {
        z.panel5 = in.qngLca ? QStringLiteral("BEG/KFN") : QStringLiteral("BEG");
        z.nachweiseCaption = in.strLawVersion + (in.qngLca ? QStringLiteral("/BEG-Effizienzhaus mit KFN")
                                                           : QStringLiteral("/BEG-Effizienzhaus"));
    } else {
        z.panel5 = z.nachweiseCaption = in.strLawVersion;
    }
    z.tab = QStringLiteral("Start");
    return z;
}

namespace {

QString UndoText(const TUndoStack& stack, int index)
{
    // Of "A;B;C" this leaves "A"; a description without a semicolon comes back whole.
    return stack.Entry(index).description.section(QLatin1Char(';'), 0, 0);
}

}  // namespace

QString UndoHint(const TUndoStack& stack)
{
    const QString caption = QStringLiteral("Rückgängig");
    // The entry is read only once CanUndo() has confirmed that there is one.
    return stack.CanUndo() ? caption + QStringLiteral(": ") + UndoText(stack, stack.Pointer()) : caption;
}

QString RedoHint(const TUndoStack& stack)
{
    const QString caption = QStringLiteral("Wiederherstellen");
    // The change to bring again lies one above the pointer: with the pointer at 4, undo names
    // entry 4 and redo names entry 5.
    return stack.CanRedo() ? caption + QStringLiteral(": ") + UndoText(stack, stack.Pointer() + 1) : caption;
}
