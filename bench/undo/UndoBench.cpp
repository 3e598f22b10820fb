// Undo on the large sample project at scale 1 and 10, each measure beside its reference in the
// same run:
// - the first snapshot of a variant's history (opening, showing a variant) against saving the
//   project, which does the same writing and deflating;
// - the snapshot after one edit against writing and deflating only the changed table: the
//   unchanged tables must cost nothing;
// - an undo click after one edit against reading back only the changed table.

#include "model/ProjektDatei.h"
#include "platform/db/CsvStream.h"
#include "platform/os/Prompt.h"

#include "../ScaledProjekt.h"

#include <benchmark/benchmark.h>

namespace {

TProjektDokument& Large(benchmark::State& state)
{
    InitBenchApplication("trv-bench-undo");
    return ScaledProjekt(int(state.range(0)));
}

void EditElement(TProjektDokument& doc, int k)
{
    TMemTable& elements = doc.PrjTabellen[7]->FlaechenTabelle;
    elements.First();
    elements.Edit();
    elements.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Wand %1").arg(k));
    elements.Post();
}

void BM_SaveProject(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    TProjektDatei datei(doc);
    for (auto _ : state) {
        QByteArray archive = datei.BuildProjektZIPStream();
        benchmark::DoNotOptimize(archive.data());
    }
}

// The first snapshot of a variant's history: every member is written.
void BM_SnapshotFull(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    TProjektDatei datei(doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        TUndoSnapshotter fresh;
        const TUndoSnapshot snapshot = fresh.Take(datei);
        bytes = 0;
        for (const TUndoMemberBytes& member : snapshot.Members())
            bytes += member.bytes ? member.bytes->Stored().size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["snapshot_kB"] = double(bytes) / 1024;
}

// The snapshot after an element of one variant was edited: what every change waits for.
void BM_PushUndoSnapshotAfterChange(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    doc.ResetUndoForVariant(QStringLiteral("Stammdaten"));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EditElement(doc, ++k);
        state.ResumeTiming();
        doc.PushUndoSnapshot(QStringLiteral("Bauteil: Änderung;1234"));
    }
    state.counters["stack_MB"] = double(doc.UndoStack.Bytes()) / (1024 * 1024);
    state.counters["entries"] = doc.UndoStack.Count();
    doc.UndoStack.Clear();
}

// Reference of the snapshot after an edit: the changed table written and deflated.
void BM_CsvDeflateChangedTable(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    const TMemTable& elements = doc.PrjTabellen[7]->FlaechenTabelle;
    for (auto _ : state) {
        const QByteArray deflated = qCompress(SaveTableToCsv(elements, CsvFormatVariantTables()), UndoZipLevel);
        benchmark::DoNotOptimize(deflated.data());
    }
}

// The snapshot of the first change after an undo: the tables read back share their bytes.
void BM_PushUndoSnapshotAfterUndo(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.ResetUndoForVariant(QStringLiteral("Stammdaten"));
        doc.PushUndoSnapshot(QStringLiteral("Bauteil: Änderung"));
        doc.UndoClick();
        EditElement(doc, ++k);
        state.ResumeTiming();
        doc.PushUndoSnapshot(QStringLiteral("Bauteil: Änderung;1234"));
    }
    doc.UndoStack.Clear();
}

// An undo click after one edit of one table.
void BM_UndoClickAfterChange(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    doc.ResetUndoForVariant(QStringLiteral("Stammdaten"));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EditElement(doc, ++k);
        doc.PushUndoSnapshot(QStringLiteral("Bauteil: Änderung;1234"));
        state.ResumeTiming();
        doc.UndoClick();
    }
    doc.UndoStack.Clear();
}

// Reference of the undo click: the changed table inflated and read back.
void BM_ReloadChangedTable(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    TMemTable& elements = doc.PrjTabellen[7]->FlaechenTabelle;
    const QByteArray deflated = qCompress(SaveTableToCsv(elements, CsvFormatVariantTables()), UndoZipLevel);
    TMemTable copy(QStringLiteral("Kopie"));
    copy.SetFields(elements.Store().Fields());
    copy.Open();
    for (auto _ : state) {
        copy.EmptyTable();
        LoadTableFromCsv(copy, qUncompress(deflated), CsvFormatVariantTables());
        benchmark::DoNotOptimize(copy.RecordCount());
    }
}

// Restoring the whole snapshot when every table differs from it, as after opening.
void BM_RestoreUndoSnapshot(benchmark::State& state)
{
    TProjektDokument& doc = Large(state);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TProjektDatei datei(doc);
    const QByteArray zip = datei.BuildUndoZip();
    for (auto _ : state)
        datei.LoadUndoZip(zip);
}

} // namespace

#define TRV_SCALES ->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_SaveProject) TRV_SCALES;
BENCHMARK(BM_SnapshotFull) TRV_SCALES;
BENCHMARK(BM_PushUndoSnapshotAfterChange) TRV_SCALES;
BENCHMARK(BM_CsvDeflateChangedTable) TRV_SCALES;
BENCHMARK(BM_PushUndoSnapshotAfterUndo) TRV_SCALES;
BENCHMARK(BM_UndoClickAfterChange) TRV_SCALES;
BENCHMARK(BM_ReloadChangedTable) TRV_SCALES;
BENCHMARK(BM_RestoreUndoSnapshot) TRV_SCALES;
