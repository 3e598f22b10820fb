#pragma once
// A project with master data and named variants whose active variant carries the table rules,
// the after-post processing and the synchronisation command, with recording services and a
// scripted synchronisation question.

#include "TabellenRegelnFakes.h"

#include "model/AfterPost.h"
#include "model/TabellenHelfer.h"
#include "model/Varianten.h"
#include "project/EntrySync.h"
#include "project/SyncDecision.h"

#include <gtest/gtest.h>

#include <deque>

class TScriptedSyncFrage : public ISyncFrage {
public:
    bool AskSync(const QStringList& variants, bool hideNoChange, TSyncAnswer& answer) override
    {
        asked.append({variants, hideNoChange});
        // With no answer queued the call returns false and leaves the answer untouched, but the
        // question is already recorded, so tests can still count it.
        if (answers.empty())
            return false;
        // Members are copied one by one, so whatever else the caller put into the answer stays as
        // it was.
        answer.radio = answers.front().radio;
        answer.unchangedFields = answers.front().unchangedFields;
        answer.asDefault = answers.front().asDefault;
        // Empty ticks keep the caller's preset. A list of false values is not empty and does
        // replace it.
        if (!answers.front().ticks.isEmpty())
            answer.ticks = answers.front().ticks;
        answers.pop_front();
        return true;
    }
    std::deque<TSyncAnswer> answers;
    QList<QPair<QStringList, bool>> asked;
};

// Holds one answer that is used for each call until the test changes it, not a queue. The offered
// names and the technik flag are those of the latest call, recorded even when it is cancelled.
class TScriptedVarSyncFrage : public IVarSyncFrage {
public:
    bool AskVarSync(const QStringList& names, bool technikEnabled, TVarSyncAnswer& a) override
    {
        offered = names;
        technik = technikEnabled;
        if (cancel)
            return false;
        a = answer;
        return true;
    }
    TVarSyncAnswer answer;
    bool cancel = false;
    QStringList offered;
    bool technik = false;
};

// The question goes to the scripted dialog through the program's own decision.
class TSyncDienste : public TRecordingDienste {
public:
    TSyncMode AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync) override
    {
        calls << QStringLiteral("AskSyncMode %1").arg(hideNoChange);
        return ::AskSyncMode(*doc, frage, hideNoChange, varSync);
    }
    // Not owned and used without a null check, so TSyncProjekt sets it before it builds the rules
    // that may ask.
    TProjektDokument* doc = nullptr;
    TScriptedSyncFrage frage;
};

// Just the room rebuild leaves a trace; the calculations do nothing, and UsedIlluminance returns
// false without writing its output value.
class TSyncKomponenten : public IAfterPostDienste {
public:
    void ReadBTRechnungFenster(int, TMemTable&) override {}
    void CalcBauteile2(int, int) override {}
    void CalcFenster(int, int) override {}
    void RebuildRoomElements(int v, int id) override { calls << QStringLiteral("RebuildRoomElements %1 %2").arg(v).arg(id); }
    bool UsedIlluminance(int, int, int, double&) override { return false; }
    QStringList calls;
};

struct TSyncProjekt {
    TSyncProjekt() : doc(prjWG, AppPaths().TempDir, QString()), prompts(&prompt)
    {
        doc.NewProject();
        doc.SetCalcNavigator(&calc);
        dienste.doc = &doc;
        // Built in order of dependence: TAfterPost refers to the rules, and the callback given to
        // TEntrySync reaches afterPost through this, so afterPost must exist whenever it runs.
        regeln = std::make_unique<TTabellenRegeln>(doc, fenster, dienste);
        afterPost = std::make_unique<TAfterPost>(doc, *regeln, fenster, dienste, seite, komponenten);
        sync = std::make_unique<TEntrySync>(doc, *regeln, fenster, dienste, komponenten,
                                            [this](TMemTable& t) { afterPost->TabelleAfterScroll(t); });
    }
    ~TSyncProjekt()
    {
        // Reverse order of construction, while the document and the services they refer to still
        // exist.
        sync.reset();
        afterPost.reset();
        regeln.reset();
    }

    // Registers a variant under a name and number, in registry order, with an open, empty set.
    void AddVariant(const QString& name, int nr)
    {
        doc.VariantenListe.append(name);
        // For "A" and 3 the index entry is "A=3/A" and the ini value "3/A". The number selects the
        // table set and need not match the position in the lists.
        doc.VarIndexListe.append(name + QStringLiteral("=%1/").arg(nr) + name);
        doc.ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), name, QStringLiteral("%1/").arg(nr) + name);
        doc.OpenVarianteTables(nr);
    }
    void Activate(int variant)
    {
        // The rules are unhooked while AktiveVariante still names the old set and hooked once it
        // names the new one, so each call meets the variant it is meant for.
        regeln->HookActiveVariant(false);
        doc.AktiveVariante = variant;
        regeln->HookActiveVariant(true);
    }
    // Index 0 is the master data, the other indexes are variant numbers.
    TPrjTables2& T(int variant) { return *doc.PrjTabellen[std::size_t(variant)]; }
    // A row written without the rules into the set's table of the tag.
    void Add(int variant, int tag, const QVariantMap& values)
    {
        TPrjTables2& set = T(variant);
        TRegelnProjekt::Add(set, *set.TableByTag(tag), values);
    }
    // The same row in the master data and the variants.
    void AddEverywhere(int tag, const QVariantMap& values, const QList<int>& variants)
    {
        Add(0, tag, values);
        for (int nr : variants)
            Add(nr, tag, values);
    }
    TMemTable& Table(int variant, int tag) { return *T(variant).TableByTag(tag); }
    QVariant Value(int variant, int tag, int id, const char* field)
    {
        const TRowRef row = RowWithID(Table(variant, tag), id);
        return row.IsValid() ? row.Value(QString::fromUtf8(field)) : QVariant();
    }
    void Edit(TMemTable& table, int id, const QVariantMap& values)
    {
        // A failed ASSERT leaves just this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(table.Locate("ID", id));
        table.Edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            table.FieldByName(it.key()).SetValue(it.value());
        table.Post();
    }
    QStringList Undo() const
    {
        QStringList result;
        for (int i = 0; i < doc.UndoStack.Count(); ++i)
            result << doc.UndoStack.Entry(i).description;
        return result;
    }

    TRecordingTabellenFenster fenster;
    TSyncDienste dienste;
    TSyncKomponenten komponenten;
    IAfterPostFenster seite;
    TRecordingCalc calc;
    TScriptedPrompt prompt;
    TProjektDokument doc;
    TPromptScope prompts;
    std::unique_ptr<TTabellenRegeln> regeln;
    std::unique_ptr<TAfterPost> afterPost;
    std::unique_ptr<TEntrySync> sync;
};

// The default area of 20 is the value tests look for to see that a change to 30 has not arrived.
inline QVariantMap Element(int id, const QString& name, double flaeche = 20)
{
    return {{"ID", id}, {"Bauteilname", name}, {"Flaeche", flaeche}, {"AufbauID", 100}, {"Neigung", 90.0}};
}
