// Memory of editing the large sample project (30 variants, scale 1 and 10) and taking every edit
// back. The project is written to a file and opened from it as the main window opens it; the
// table rules and the after-post processing are attached as the project window attaches them
// and each variant is shown through the variant switch. Then, variant by variant, one text
// field of every row of every entry table is edited and posted (the grid's path: rules, change
// list, follow-ups, undo snapshot), and every step of the variant's history is undone.
//
// The window's controls, the component services and the calculation are stand-ins that do
// nothing: the calculation keeps its own results per variant, which do not grow with edits.
//
// Each variant starts a history of its own (the switch resets it), which keeps its steps up to
// the stack's cap (TUndoStack::DefaultCap, 256 MB): at scale 10 and in the master data, whose
// edits reach all variants, the oldest steps go and not every edit can be undone (history_max,
// undone). After undoing, the steps stay in the history as redo steps.
//
// Counters, in MB: after opening, after the edits of the last variant, after the undo of all
// variants; each as the process's resident set (VmRSS) and as malloc's bytes in use
// (mallinfo2), both measured after malloc_trim(0), so that memory freed but kept by malloc does
// not count. buffers_MB and lists_MB: what the last variant's history holds in its stored states
// (deflated tables and differences) and in its member lists. Goal: after undo within 10 % of
// after opening (ratio counters).

#include "model/AfterPost.h"
#include "model/ProjektDatei.h"
#include "model/Varianten.h"
#include "platform/db/ChangeLog.h"
#include "platform/os/Errors.h"
#include "project/VariantenWechsel.h"

#include "../ScaledProjekt.h"
#include "TabellenRegelnFakes.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

struct TMemory {
    double rss = 0;   // MB resident
    double heap = 0;  // MB malloc holds for the program
};

TMemory Measure()
{
    malloc_trim(0);
    TMemory m;
    m.heap = double(mallinfo2().uordblks) / (1024 * 1024);
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                m.rss = line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return m;
}

// Ends every run as the pipeline ends it: the changed rows are taken.
class TNoCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override
    {
        if (doc)
            doc->ChangedIDs.clear();
    }
    TProjektDokument* doc = nullptr;
};

// The text field a user types over in each entry table.
QString NameField(const TMemTable& table)
{
    return table.FindField(QStringLiteral("Bauteilname")) ? QStringLiteral("Bauteilname") : QStringLiteral("Bezeichnung");
}

struct TEditBench {
    explicit TEditBench(int scale)
    {
        InitBenchApplication("trv-bench-edit-memory");
        QDir().mkpath(AppPaths().TempDir);
        const QString file = AppPaths().TempDir + QStringLiteral("gross-edit%1.prj").arg(scale);
        {
            std::unique_ptr<TProjektDokument> made = MakeScaledProjekt(scale);
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(TProjektDatei(*made).BuildProjektZIPStream());
        }
        open = OpenProjekt(file);
        TProjektDokument& doc = *open.doc;
        calc.doc = &doc;
        doc.SetCalcNavigator(&calc);
        regeln = std::make_unique<TTabellenRegeln>(doc, fenster, dienste);
        afterPost = std::make_unique<TAfterPost>(doc, *regeln, fenster, dienste, seite, komponenten);
        doc.SetTabellenEreignisse(regeln.get());
        wechsel = std::make_unique<TVariantenWechsel>(doc, variantenFenster);
        wechsel->RefreshAktiveVarName();
    }
    ~TEditBench()
    {
        if (open.doc) {
            open.doc->SetTabellenEreignisse(nullptr);
            open.doc->SetCalcNavigator(nullptr);
        }
    }

    // One text field of every row of the active variant's entry tables, row by row as typed.
    int EditEveryRow()
    {
        TPrjTables2& set = *open.doc->PrjTabellen[std::size_t(open.doc->AktiveVariante)];
        int edits = 0;
        for (TMemTable* table : set.EntryTables()) {
            if (!table->Active())
                continue;
            QList<qint64> ids;
            for (const TRowRef& row : table->Rows())
                ids.append(row.Value(QStringLiteral("ID")).toLongLong());
            const QString field = NameField(*table);
            for (const qint64 id : ids) {
                if (!table->Locate(QStringLiteral("ID"), id))
                    continue;
                table->Edit();
                TField& name = table->FieldByName(field);
                name.SetAsString(name.AsString().left(50) + QStringLiteral(" neu"));
                try {
                    table->Post();
                    ++edits;
                } catch (const EAbort&) {
                    // A rule refused the row as the sample has it; the user's edit ends there.
                    if (refused++ < 3)
                        fprintf(stderr, "refused %s %lld: %s\n", qPrintable(table->Name()), id,
                                qPrintable(prompt.AskedTexts().join(QStringLiteral(" | "))));
                    table->Cancel();
                }
                prompt.Clear();
                // The stand-ins record their calls; what they hold is no memory of the program.
                dienste.calls.clear();
                komponenten.calls.clear();
                fenster.checkedGrids.clear();
                fenster.typFunktion.clear();
            }
        }
        return edits;
    }

    // Rows the change logs of all variants hold.
    int LoggedRows() const
    {
        int rows = 0;
        for (const auto& set : open.doc->PrjTabellen)
            if (set)
                for (TMemTable* table : set->MasterTables())
                    if (const TChangeLog* log = set->ChangeLogOf(*table))
                        rows += log->ChangeCount();
        return rows;
    }

    // What the history's buffers really take (their capacity) and its member lists.
    void StackDetail(double& buffersMB, double& listsMB) const
    {
        QSet<const void*> seen;
        qint64 buffers = 0, lists = 0;
        const TUndoStack& stack = open.doc->UndoStack;
        for (int i = 0; i < stack.Count(); ++i) {
            const TUndoSnapshot& snapshot = stack.Entry(i).snapshot;
            lists += snapshot.Changed().capacity() * qint64(sizeof(QPair<qsizetype, TUndoBytesPtr>));
            if (snapshot.List() && !seen.contains(snapshot.List())) {
                seen.insert(snapshot.List());
                lists += snapshot.List()->capacity() * qint64(sizeof(TUndoMemberBytes));
            }
            for (const TUndoMemberBytes& m : snapshot.Members())
                for (const TUndoBytes* bytes = m.bytes.get(); bytes && !seen.contains(bytes); bytes = bytes->Next()) {
                    seen.insert(bytes);
                    buffers += bytes->Stored().capacity();
                }
        }
        buffersMB = double(buffers) / (1024 * 1024);
        listsMB = double(lists) / (1024 * 1024);
    }

    int UndoAll()
    {
        int undone = 0;
        while (open.doc->UndoStack.CanUndo()) {
            open.doc->UndoClick();
            ++undone;
        }
        return undone;
    }

    int refused = 0;
    TNoCalc calc;
    TRecordingTabellenFenster fenster;
    TRecordingDienste dienste;
    IAfterPostFenster seite;
    struct : IAfterPostDienste {
        void ReadBTRechnungFenster(int, TMemTable&) override {}
        void CalcBauteile2(int, int) override {}
        void CalcFenster(int, int) override {}
        void RebuildRoomElements(int, int) override {}
        bool UsedIlluminance(int, int, int, double&) override { return false; }
        QStringList calls;
    } komponenten;
    IVariantenFenster variantenFenster;
    TScriptedPrompt prompt;
    TPromptScope prompts{&prompt};
    TOffenesProjekt open;
    std::unique_ptr<TTabellenRegeln> regeln;
    std::unique_ptr<TAfterPost> afterPost;
    std::unique_ptr<TVariantenWechsel> wechsel;
};

// range(0) the scale, range(1) how many variants are edited, the last ones of the list.
void BM_EditEveryRowAndUndo(benchmark::State& state)
{
    const int scale = int(state.range(0));
    for (auto _ : state) {
        TEditBench b(scale);
        TProjektDokument& doc = *b.open.doc;
        const TMemory opened = Measure();
        TMemory edited;
        int edits = 0, undone = 0, depth = 0;
        double stackMB = 0, buffersMB = 0, listsMB = 0;
        const QStringList names = doc.VariantenListe;
        const int first = std::max(0, int(names.size()) - int(state.range(1)));
        for (int i = first; i < names.size(); ++i) {
            b.wechsel->SetAktiveVariante(VNrOf(doc, names[i]));
            edits += b.EditEveryRow();
            depth = std::max(depth, doc.UndoStack.Count());
            stackMB = std::max(stackMB, double(doc.UndoStack.Bytes()) / (1024 * 1024));
            const TMemory e = Measure();
            if (i + 1 == names.size()) {
                edited = e;
                b.StackDetail(buffersMB, listsMB);
            }
            undone += b.UndoAll();
            const TMemory u = Measure();
            fprintf(stderr, "variant %d: edited rss %.1f heap %.1f MB, history %d steps %.1f MB; undone rss %.1f heap %.1f MB\n",
                    i, e.rss, e.heap, doc.UndoStack.Count(), double(doc.UndoStack.Bytes()) / (1024 * 1024), u.rss, u.heap);
        }
        const TMemory undoneMem = Measure();
        state.counters["open_MB"] = opened.rss;
        state.counters["edit_MB"] = edited.rss;
        state.counters["undo_MB"] = undoneMem.rss;
        state.counters["ratio"] = undoneMem.rss / opened.rss;
        state.counters["heap_open_MB"] = opened.heap;
        state.counters["heap_edit_MB"] = edited.heap;
        state.counters["heap_undo_MB"] = undoneMem.heap;
        state.counters["heap_ratio"] = undoneMem.heap / opened.heap;
        state.counters["edits"] = edits;
        state.counters["refused"] = b.refused;
        state.counters["undone"] = undone;
        state.counters["history_max"] = depth;
        state.counters["stack_max_MB"] = stackMB;
        // The last variant's history after its edits: its buffers and its entries' member lists.
        state.counters["buffers_MB"] = buffersMB;
        state.counters["lists_MB"] = listsMB;
        state.counters["log_rows"] = b.LoggedRows();
    }
}

} // namespace

// At scale 10 one variant: its thousands of edits and undo clicks take minutes already.
BENCHMARK(BM_EditEveryRowAndUndo)->Args({1, 30})->Args({10, 1})->Iterations(1)->Unit(benchmark::kSecond);
