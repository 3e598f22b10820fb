// Goal: a report of 50 text-module blocks written and shown in the editor window in under 1 s
// (written through the report's text primitives and its file insertion, saved as RTF, read into
// the editor, shown and painted). Besides, the same report saved back from the editor and its
// PDF export. Texts are test data.

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "report/Ausgabe.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/Editor.h"
#include "report/ui/EditorDokument.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct TEditorBench {
    TEditorBench()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "trv-bench-editor";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        InitTestAppPaths(root.path());
        TSettingsStore::SetRootFolder(root.path() + QStringLiteral("/config"));
        Settings().ResetToDefaults();
        // Ten text modules of some paragraphs and a small table each, used five times.
        for (int m = 0; m < 10; ++m) {
            TBerichtDokument d;
            TDocCharFormat bold;
            bold.bold = true;
            d.AddText(QStringLiteral("Baustein %1: Beschreibung der Gebäudehülle").arg(m), bold);
            for (int p = 0; p < 8; ++p) {
                d.NewParagraph();
                d.AddText(QStringLiteral("Die Außenwände bestehen aus Mauerwerk mit einer Wärmedämmung von 14 cm; "
                                         "die Fenster haben eine Zweischeiben-Wärmeschutzverglasung. Absatz %1.").arg(p),
                          TDocCharFormat());
            }
            const int t = d.CreateTable(QStringLiteral("Werte%1").arg(m), 3, 4, {3000, 2000, 2000});
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) {
                    d.MoveToCell(t, c, r);
                    d.AddText(QStringLiteral("%1,%2").arg(r).arg(c), TDocCharFormat());
                }
            QFile f(modules.filePath(QStringLiteral("baustein%1.rtf").arg(m)));
            f.open(QIODevice::WriteOnly);
            f.write(WriteRtf(d));
        }
    }
    QByteArray Report(int blocks = 50)
    {
        TProjektDokument doc(prjWG, QDir::tempPath(), QString());
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        a.Doc.Clear();
        for (int b = 0; b < blocks; ++b) {
            if (b > 0)
                a.InsertPageBreak();
            a.InsertFile(modules.filePath(QStringLiteral("baustein%1.rtf").arg(b % 10)));
            a.GotoDocEnd();
        }
        return WriteRtf(a.Doc);
    }
    QTemporaryDir root, modules;
    std::unique_ptr<QApplication> app;
};

TEditorBench& Bench()
{
    static TEditorBench bench;
    return bench;
}

void BM_ReportShownInEditor(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = b.root.filePath(QStringLiteral("bericht.rtf"));
    for (auto _ : state) {
        {
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(b.Report());
        }
        TfrmEditor editor;
        editor.LoadFromFile(file);
        editor.show();
        editor.TextMemo()->viewport()->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.TextMemo()->document()->blockCount());
    }
}
BENCHMARK(BM_ReportShownInEditor)->Unit(benchmark::kMillisecond);

void BM_EditorSaveAndPdf(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = b.root.filePath(QStringLiteral("bericht.rtf"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(b.Report());
    }
    Settings().SetValue(eixPDFAutostart, false);
    TfrmEditor editor;
    editor.LoadFromFile(file);
    for (auto _ : state) {
        editor.SaveToFile(b.root.filePath(QStringLiteral("kopie.rtf")));
        editor.ExportPdf(b.root.filePath(QStringLiteral("bericht.pdf")));
    }
    state.counters["pages"] = editor.PageCount();
}
BENCHMARK(BM_EditorSaveAndPdf)->Unit(benchmark::kMillisecond);

// The status line's pages after a change of the 50-block report: the print plan laid out again
// (done once typing pauses), then a move of the cursor (asked on every move). Goal: well under
// the 300 ms pause, and a move far below a frame.
void BM_StatusLineAfterAnEdit(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = b.root.filePath(QStringLiteral("bericht.rtf"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(b.Report());
    }
    TfrmEditor editor;
    editor.LoadFromFile(file);
    QTextCursor c = editor.TextMemo()->textCursor();
    for (auto _ : state) {
        c.insertText(QStringLiteral("x"));
        editor.TextMemo()->setTextCursor(c);
        benchmark::DoNotOptimize(editor.StatusText());
    }
    state.counters["pages"] = editor.PageCount();
}
BENCHMARK(BM_StatusLineAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_StatusLineCursorMove(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = b.root.filePath(QStringLiteral("bericht.rtf"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(b.Report());
    }
    TfrmEditor editor;
    editor.LoadFromFile(file);
    editor.StatusText();
    for (auto _ : state) {
        editor.TextMemo()->moveCursor(QTextCursor::End);
        benchmark::DoNotOptimize(editor.StatusText());
        editor.TextMemo()->moveCursor(QTextCursor::Start);
    }
}
BENCHMARK(BM_StatusLineCursorMove)->Unit(benchmark::kMicrosecond);

// The page plan of the text-module report of the given blocks (50: some 30 pages; 1 450: some
// 800) laid out again for the status line after a change. Goal: 800 pages under 2 s.
void BM_PagePlan(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = b.root.filePath(QStringLiteral("plan.rtf"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(b.Report(int(state.range(0))));
    }
    TfrmEditor editor;
    editor.LoadFromFile(file);
    QTextCursor c = editor.TextMemo()->textCursor();
    for (auto _ : state) {
        c.insertText(QStringLiteral("x"));
        editor.TextMemo()->setTextCursor(c);
        benchmark::DoNotOptimize(editor.StatusText());
    }
    state.counters["pages"] = editor.PageCount();
}
BENCHMARK(BM_PagePlan)->Arg(50)->Arg(500)->Arg(1450)->Unit(benchmark::kMillisecond);

// A report of the given tables of 60 rows of five columns, each under a heading, as the value
// tables of a large project fill some 110 pages per 100 tables.
QString TablesReport(TEditorBench& b, int tables)
{
    TBerichtDokument d;
    for (int t = 0; t < tables; ++t) {
        d.NewParagraph();
        d.AddText(QStringLiteral("Tabelle %1: Monatswerte der Zone").arg(t), TDocCharFormat());
        const int table = d.CreateTable(QStringLiteral("Werte%1").arg(t), 5, 60, {2500, 1800, 1800, 1800, 1800});
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 5; ++c) {
                d.MoveToCell(table, c, r);
                d.AddText(c == 0 ? QStringLiteral("Zeile %1").arg(r) : QStringLiteral("%1,%2").arg(r * 7 + c).arg(c), TDocCharFormat());
            }
        d.GotoDocEnd();
    }
    const QString file = b.root.filePath(QStringLiteral("tabellen%1.rtf").arg(tables));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(WriteRtf(d));
    return file;
}

// The same for the report of tables.
void BM_PagePlanOfTables(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = TablesReport(b, int(state.range(0)));
    TfrmEditor editor;
    editor.LoadFromFile(file);
    QTextCursor c = editor.TextMemo()->textCursor();
    for (auto _ : state) {
        c.insertText(QStringLiteral("x"));
        editor.TextMemo()->setTextCursor(c);
        benchmark::DoNotOptimize(editor.StatusText());
    }
    state.counters["pages"] = editor.PageCount();
}
BENCHMARK(BM_PagePlanOfTables)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The share of the status line's plan left on the GUI thread: the copy of the text the worker
// lays out.
void BM_PagePlanCopyOfTables(benchmark::State& state)
{
    TEditorBench& b = Bench();
    TfrmEditor editor;
    editor.LoadFromFile(TablesReport(b, int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(CopyForPagePlan(*editor.TextMemo()->document()).Complete());
}
BENCHMARK(BM_PagePlanCopyOfTables)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The report of tables opened and shown in the editor window, then a word typed into it a
// character every 50 ms while the status line's plan is laid out; "open_ms" is the opening until
// the text is there, "open_pause_ms" the longest the event loop was held up meanwhile (a timer
// of 5 ms notes its turns), "longest_ms" the longest it was held up after it (goals: both under
// 100 ms), "status_ms" the time until the status line showed the pages.
void BM_TypingInALargeReport(benchmark::State& state)
{
    TEditorBench& b = Bench();
    const QString file = TablesReport(b, int(state.range(0)));
    double longest = 0, open = 0, until = 0, openPause = 0;
    for (auto _ : state) {
        QElapsedTimer beat;
        qint64 last = 0, gap = 0;
        QTimer turns;
        turns.setInterval(5);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            gap = std::max(gap, beat.elapsed() - last);
            last = beat.elapsed();
        });
        QElapsedTimer clock;
        clock.start();
        beat.start();
        turns.start();
        TfrmEditor editor;
        editor.LoadFromFile(file);
        editor.show();
        QApplication::processEvents();
        open = double(clock.elapsed());
        turns.stop();
        openPause = double(std::max(gap, beat.elapsed() - last));
        const QLabel* status = editor.findChild<QLabel*>(QStringLiteral("lblStatus"));
        QTextCursor c = editor.TextMemo()->textCursor();
        c.movePosition(QTextCursor::End);
        QElapsedTimer total;
        total.start();
        for (int i = 0; total.elapsed() < 4000 || status->text().isEmpty(); ++i) {
            if (i < 20) {
                c.insertText(QStringLiteral("x"));
                editor.TextMemo()->setTextCursor(c);
            }
            QElapsedTimer step;
            step.start();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            longest = std::max(longest, double(step.elapsed()));
            QThread::msleep(50);
            if (total.elapsed() > 120000)
                break;
        }
        until = double(total.elapsed());
    }
    state.counters["open_ms"] = open;
    state.counters["open_pause_ms"] = openPause;
    state.counters["longest_ms"] = longest;
    state.counters["status_ms"] = until;
}
BENCHMARK(BM_TypingInALargeReport)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
