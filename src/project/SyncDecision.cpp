/*
 * Carries one question from asking to effect: the answer is turned into a decision by a function
 * without side effects, the caller's variant selection is replaced by the decided one, and a new
 * default, if chosen, is written into the project. The mode returned at the end tells the caller
 * how to pass the change on.
 */
#include "project/SyncDecision.h"

#include "model/ProjektDokument.h"

TSyncDecision SyncDecision(const TSyncAnswer& answer, const std::array<bool, VariantCount>& varSync)
{
    TSyncDecision d;
    d.varSync = varSync;
    // unchangedFields starts as true, so a hidden box must be ruled out explicitly or it would
    // select a NoChange mode.
    const bool unchanged = answer.unchangedFieldsShown && answer.unchangedFields;
    switch (answer.radio) {
    case 1:
        d.mode = symNone;
        if (answer.asDefault)
            d.syncOption = 1;
        break;
    case 3:
        d.mode = unchanged ? symListNoChange : symList;
        // Tick 0 belongs to list position 1; position 0, the master data, is not written.
        // Positions beyond the ticks keep their earlier value.
        for (int i = 0; i < answer.ticks.size() && i + 1 < VariantCount; ++i)
            d.varSync[std::size_t(i + 1)] = answer.ticks[i];
        break;
    default:
        d.mode = unchanged ? symAllNoChange : symAll;
        for (std::size_t pos = 1; pos < d.varSync.size(); ++pos)
            d.varSync[pos] = true;
        if (answer.asDefault) {
            d.syncOption = 3;
            // A hidden box says nothing about the fields: the project keeps its choice.
            if (answer.unchangedFieldsShown)
                d.noChange = answer.unchangedFields;
        }
        break;
    }
    return d;
}

void ApplySyncDefault(TProjektDokument& doc, const TSyncDecision& decision)
{
    if (!decision.syncOption)
        return;
    doc.Optionen.SyncMode = *decision.syncOption;
    // Absent when the box was hidden: the option changes, but the project row is left alone.
    if (decision.noChange) {
        TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(projekt);
        projekt.FieldByName(QStringLiteral("NoChange")).SetAsBoolean(*decision.noChange);
        projekt.Post();
    }
    doc.SetModified(true);
}

TSyncMode AskSyncMode(TProjektDokument& doc, ISyncFrage& frage, bool hideNoChange,
                      std::array<bool, VariantCount>& varSync)
{
    TSyncAnswer answer;
    answer.unchangedFieldsShown = !hideNoChange;
    const QStringList variants = doc.VariantenListe.mid(1);
    // One unticked entry per variant, so the question finds the list already at its full length.
    answer.ticks = QList<bool>(variants.size(), false);
    if (!frage.AskSync(variants, hideNoChange, answer))
        return symNone;
    const TSyncDecision decision = SyncDecision(answer, varSync);
    // Reached only with an answer; otherwise the caller's selection stays as it was.
    varSync = decision.varSync;
    ApplySyncDefault(doc, decision);
    return decision.mode;
}
