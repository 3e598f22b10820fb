// Opening the large sample project (30 variants, scale 1 and 10) in the real main window, with
// the shipped catalogue and the program's kernel, beside reading the same file into a document
// without a window. Opening in the window includes binding the pages and the first calculation
// of the active variant (with the sample completed below it calculates through: the counter
// errors counts its messages at error level and stays 0). Goal:
// the window within twice the reading at either scale (counter ratio).
//
// The calculation of all variants in the opened window, as the window runs it on the
// GUI thread, with a heartbeat that notes every turn of the event loop: the longest pause between
// two turns (counter max_pause_ms) is what the user sees as a frozen window. Goal: no
// pause over 100 ms at either scale. The figures of every variant go to the error stream, to
// compare runs.

#include "../ScaledProjekt.h"
#include "app/DatabaseSteps.h"
#include "app/StartupThreads.h"
#include "app/ui/Main.h"
#include "calc/KernelTabellen.h"
#include "calc/RechenSchritte.h"
#include "model/Varianten.h"
#include "model/ProjektDatei.h"
#include "model/datenmodul.h"
#include "platform/db/ChangeLog.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "report/Berichtauswahl.h"
#include "report/ui/Editor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QOpenGLContext>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QUrl>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>

namespace {

// The sample's systems rows have no kind: in their place each variant gets a coherent tree, a
// direct-electric heating serving every zone, so that the first calculation runs its systems step;
// its windows go without obstruction (the shading factors ship without rows); the project is in
// the free mode (as in the calculation benchmarks), as the reference building's boilers are not
// calculated.
void CompleteTheSample(TProjektDokument& doc)
{
    auto set = [](TMemTable& t, const char* name, const QVariant& value) {
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    };
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(projekt);
    set(projekt, "Modus", int(modeFree));
    projekt.Post();
    // Measured airtightness with its wind coefficients (test values, as in the calculation
    // benchmarks).
    TMemTable& varianten = doc.PTabellen->VariantenTabelle;
    for (varianten.First(); !varianten.Eof(); varianten.Next()) {
        varianten.Edit();
        set(varianten, "DKategorie", 5), set(varianten, "n50", 1.5), set(varianten, "Ewind", 0.07);
        set(varianten, "Fwind", 15.0);
        varianten.Post();
    }
    for (int n = 0; n < VariantCount; ++n) {
        if (!doc.PrjTabellen[std::size_t(n)])
            continue;
        TPrjTables2& s = *doc.PrjTabellen[std::size_t(n)];
        // Each zone heated statically without an air-handling unit or cooling: the sample's
        // random systems flags would ask for mechanical ventilation and cooling no system covers.
        QList<int> zones;
        for (s.ZonenTabelle.First(); !s.ZonenTabelle.Eof(); s.ZonenTabelle.Next()) {
            zones << int(s.ZonenTabelle.FieldByName(QStringLiteral("ID")).AsInteger());
            s.ZonenTabelle.Edit();
            set(s.ZonenTabelle, "StaticSystem", 1), set(s.ZonenTabelle, "AirConditioning", 0);
            s.ZonenTabelle.Post();
        }
        if (TChangeLog* log = s.ChangeLogOf(s.ZonenTabelle))
            log->CheckPoint();
        for (s.FensterTabelle.First(); !s.FensterTabelle.Eof(); s.FensterTabelle.Next()) {
            s.FensterTabelle.Edit();
            set(s.FensterTabelle, "UseObstruction", false);
            s.FensterTabelle.Post();
        }
        if (TChangeLog* log = s.ChangeLogOf(s.FensterTabelle))
            log->CheckPoint();
        TMemTable& en = s.EnergieTabelle;
        int id = 0;
        for (en.First(); !en.Eof(); en.Next())
            id = std::max(id, int(en.FieldByName(QStringLiteral("ID")).AsInteger()));
        ++id;
        en.First();
        while (en.RecordCount() > 0)
            en.Delete();
        auto technik = [&](int typ, int funktion, int subTyp, const QString& name, int sbNr,
                           std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
            const int rowId = id++;
            en.Append();
            set(en, "ID", rowId), set(en, "Typ", typ), set(en, "Funktion", funktion), set(en, "SubTyp", subTyp);
            set(en, "Bezeichnung", name);
            if (sbNr)
                set(en, "SBNr", sbNr);
            for (const auto& [field, value] : more)
                set(en, field, value);
            en.Post();
            return rowId;
        };
        const int unit = technik(3, 2, 1, QStringLiteral("Erzeugungseinheit"), 0);
        technik(3, 6, 6, QStringLiteral("Elektroheizung"), unit);
        const int circuit = technik(3, 1, 1, QStringLiteral("Heizkreis"), 0, {{"EEH1ID", unit}, {"EEH1D", 100.0}});
        for (int z = 0; z < zones.size(); ++z)
            technik(3, 3, 1, QStringLiteral("Heizkörper %1").arg(z), circuit,
                    {{"Zone", zones[z]}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
        if (TChangeLog* log = s.ChangeLogOf(en))
            log->CheckPoint();
    }
}

// One application, program folders, catalogue and kernel for the whole run.
struct TWindowBench {
    TWindowBench()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "trv-bench-window";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        // The thread's context store is made at its first use: before this object, so that it
        // outlives the main window, whose teardown asks it at the program's exit.
        QOpenGLContext::currentContext();
        InitTestAppPaths(root.path());
        TSettingsStore::SetRootFolder(root.path() + QStringLiteral("/config"));
        Settings().RefreshFolderDefaults();
        Settings().ResetToDefaults();
        Settings().SetSwitchDebug(false);
        AppPaths().CreateUserFolders();
        AppPaths().CreateMachineFolders();
        main = std::make_unique<TfrmMain>();
        main->InitMain();
        main->show();
        main->StartDatabaseThread(DefaultDatabaseSteps(data));
        main->WaitForDatabase();
        main->SetCatalogue(&data);
        // The kernel tables with the test rows of the day-balance constants and of the heating's
        // emission, distribution and storage, which the shipped files do not carry (as in the
        // calculation benchmarks): the user's own values beside the shipped tables.
        QDir().mkpath(KernelTabellenBenutzerOrdner());
        for (const QString& folder : {QStringLiteral(TRV_FIXTURE_DIR "kernel/"), QStringLiteral(TRV_FIXTURE_DIR "kernel/heizung/")})
            for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.adb")}, QDir::Files)) {
                const QString target = KernelTabellenBenutzerOrdner() + file.fileName();
                QFile::remove(target);
                QFile::copy(file.filePath(), target);
            }
        main->InitEngine(nullptr);
        main->WaitForKernel();
        TStartupThread::WaitForAll();
        SetMOutSink([this](int level, const QString& line) {
            if (level == moError) {
                ++errors;
                lastError = line;
                if (getenv("TRV_BENCH_ERRORS"))
                    fprintf(stderr, "error: %s\n", qPrintable(line));
            }
        });
    }
    ~TWindowBench()
    {
        SetMOutSink(nullptr);
        for (IMdiProjekt* p : main->Projekte())
            p->Dokument().SetModified(false);
        main->SetCatalogue(nullptr);
        main.reset();
        TStartupThread::WaitForAll();
    }
    // The sample project at the scale as a file.
    QString File(int scale)
    {
        const QString file = root.path() + QStringLiteral("/gross%1.prj").arg(scale);
        if (!QFile::exists(file)) {
            std::unique_ptr<TProjektDokument> doc = MakeScaledProjekt(scale);
            CompleteTheSample(*doc);
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(TProjektDatei(*doc).BuildProjektZIPStream());
        }
        return file;
    }

    QTemporaryDir root;
    std::unique_ptr<QApplication> app;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TData data;
    std::unique_ptr<TfrmMain> main;
    int errors = 0;  // messages at error level
    QString lastError;
};

TWindowBench& Bench()
{
    static TWindowBench bench;
    return bench;
}

void CloseAll(TWindowBench& b)
{
    for (IMdiProjekt* p : b.main->Projekte())
        p->Dokument().SetModified(false);
    for (QMdiSubWindow* sub : b.main->MdiArea()->subWindowList())
        sub->close();
    QApplication::processEvents();
    // A closed window goes in deferred deletions, one of which may post the next: all of them
    // here, so that tearing one window down is not timed as opening the next.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void BM_OpenInWindow(benchmark::State& state)
{
    TWindowBench& b = Bench();
    const QString file = b.File(int(state.range(0)));
    double reading = 0, window = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            TOffenesProjekt read = ::OpenProjekt(file);
            benchmark::DoNotOptimize(read.doc.get());
        }
        reading += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        IMdiProjekt* p = b.main->OpenProjekt(file);
        QApplication::processEvents();
        window += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        state.PauseTiming();
        if (!p)
            state.SkipWithError("the project did not open");
        CloseAll(b);
        state.ResumeTiming();
    }
    state.counters["read_ms"] = reading / runs;
    state.counters["window_ms"] = window / runs;
    state.counters["ratio"] = window / reading;
    state.counters["errors"] = b.errors;
    if (b.errors)
        fprintf(stderr, "last error: %s\n", qPrintable(b.lastError));
}

// Notes the time of every turn of the event loop: an event of its own that it posts again each
// time it receives it, so that every pass over the posted events delivers one.
class THeartbeat : public QObject {
public:
    static constexpr QEvent::Type kBeat = QEvent::Type(QEvent::User + 81);
    void Start()
    {
        clock.start();
        last = longest = 0;
        turns = 0;
        running = true;
        QCoreApplication::postEvent(this, new QEvent(kBeat));
    }
    void Stop()
    {
        note();
        running = false;
    }
    bool event(QEvent* e) override
    {
        if (e->type() != kBeat)
            return QObject::event(e);
        if (running) {
            note();
            ++turns;
            QCoreApplication::postEvent(this, new QEvent(kBeat));
        }
        return true;
    }
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int turns = 0;
    bool running = false;

private:
    void note()
    {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
};

void BM_CalcAllInWindow(benchmark::State& state)
{
    TWindowBench& b = Bench();
    const int scale = int(state.range(0));
    IMdiProjekt* p = b.main->OpenProjekt(b.File(scale));
    QApplication::processEvents();
    if (!p) {
        state.SkipWithError("the project did not open");
        return;
    }
    TProjektDokument& doc = p->Dokument();
    const int errorsBefore = b.errors;
    THeartbeat beat;
    double total = 0, longest = 0;
    int turns = 0;
    for (auto _ : state) {
        AllVariantsDirty(doc, true);
        QApplication::processEvents();
        beat.Start();
        CalcActiveVariants(doc, false, false, false, false);
        beat.Stop();
        total += double(beat.clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, double(beat.longest) / 1e6);
        turns += beat.turns;
        QApplication::processEvents();
    }
    state.counters["total_ms"] = total / double(state.iterations());
    state.counters["max_pause_ms"] = longest;
    state.counters["turns"] = double(turns) / double(state.iterations());
    state.counters["errors"] = b.errors - errorsBefore;
    for (int v = 0; v < VariantCount; ++v) {
        const TPCommonDaten& r = doc.PResultsData[std::size_t(v)];
        fprintf(stderr,
                "figures window %d variant %d: dirty %d AHuelle %.9g Af %.9g Ht %.9g Qh %.9g Qe %.9g Qp %.9g\n",
                scale, v, int(doc.VarIsDirty[std::size_t(v)]), double(r.AHuelle), double(r.Af), double(r.Ht),
                double(r.Qh), double(r.Qe), double(r.Qp));
    }
    if (b.errors > errorsBefore)
        fprintf(stderr, "last error: %s\n", qPrintable(b.lastError));
    CloseAll(b);
}

// Takes the office documents the report command hands to the desktop, so that no program starts.
class TOpenedFiles : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl& url) { last = url; }

public:
    QUrl last;
};

// The full report of the opened sample: every block of the report page's tree (forms, text
// modules, charts and tables) in the master data's selection but those of the summer rooms (the
// sample's rooms name no windows, which stops a report), written with "Bericht erzeugen"
// after all variants are calculated, as RTF (arg 0, then opened in the editor) or ODT (arg 1).
// Counters: run_ms the command until the document is written (and for RTF shown in the editor),
// max_pause_ms the longest pause of the event loop meanwhile, blocks, errors. Goals: at scale 10
// under 8 s as RTF and under 5 s as ODT. For RTF, then the opened editor with a word typed into
// it, a character every 50 ms, until its status line shows the pages: editor_pause_ms the
// longest the event loop was held up (goal: under 100 ms), status_ms the time until the pages
// show, open_ms the same file opened and shown in a second editor, open_pause_ms the longest
// pause of the event loop meanwhile (goal: under 100 ms).
void BM_FullReportInWindow(benchmark::State& state)
{
    TWindowBench& b = Bench();
    const int scale = int(state.range(0));
    const bool odt = state.range(1) == 1;
    auto* p = dynamic_cast<TfrmProjekt*>(b.main->OpenProjekt(b.File(scale)));
    QApplication::processEvents();
    if (!p) {
        state.SkipWithError("the project did not open");
        return;
    }
    TProjektDokument& doc = p->Dokument();
    AllVariantsDirty(doc, true);
    CalcActiveVariants(doc, false, false, false, false);
    TMemTable& bericht = doc.PTabellen->BerichtTabelle;
    while (!bericht.IsEmpty()) {
        bericht.First();
        bericht.Delete();
    }
    int blocks = 0;
    const TBausteinKontext k = TBausteinKontext::Of(b.data, &doc.PTabellen->CalcBerichtTabelle, doc.PrjMode, doc.Modus,
                                                    doc.Optionen.EAWBedarf);
    for (const TBausteinGruppe& g : BausteinBaum(k, 0, doc.VariantenListe))
        if (g.Typ != icVariante)
            for (const TBausteinKnoten& n : g.Kinder) {
                // The sample's summer rooms name no windows, which stops the report.
                if (n.Caption.contains(QStringLiteral("sommer"), Qt::CaseInsensitive)) {
                    fprintf(stderr, "left out: %s\n", qPrintable(n.Caption));
                    continue;
                }
                blocks += AddBerichtBaustein(doc, n) ? 1 : 0;
            }
    Settings().SetValue(eixSaveOutput, true);
    Settings().SetValue(eixOutputProcessor, odt ? 1 : 0);
    TOpenedFiles opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const int errorsBefore = b.errors;
    THeartbeat beat;
    double total = 0, longest = 0, editorPause = 0, status = 0, open = 0, openPause = 0;
    for (auto _ : state) {
        beat.Start();
        b.main->Ribbon()->Action(QStringLiteral("btnAuswertungBericht"))->trigger();
        beat.Stop();
        total += double(beat.clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, double(beat.longest) / 1e6);
        if (p->LastAusgabeFile().isEmpty()) {
            state.SkipWithError("the report was not written");
            break;
        }
        state.PauseTiming();
        if (!odt && !p->EditorList().isEmpty()) {
            TfrmEditor* editor = p->EditorList().last();
            // The same file opened in a second editor: what opening holds the event loop up.
            {
                QElapsedTimer clock;
                clock.start();
                beat.Start();
                TfrmEditor again;
                again.LoadFromFile(p->LastAusgabeFile());
                again.show();
                QApplication::processEvents();
                beat.Stop();
                open = double(clock.elapsed());
                openPause = double(beat.longest) / 1e6;
                again.SetModified(false);
            }
            const QLabel* line = editor->findChild<QLabel*>(QStringLiteral("lblStatus"));
            QTextCursor c = editor->TextMemo()->textCursor();
            c.movePosition(QTextCursor::End);
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; clock.elapsed() < 3000 || line->text().isEmpty(); ++i) {
                if (i < 20) {
                    c.insertText(QStringLiteral("x"));
                    editor->TextMemo()->setTextCursor(c);
                }
                QElapsedTimer step;
                step.start();
                QApplication::processEvents(QEventLoop::AllEvents, 10);
                editorPause = std::max(editorPause, double(step.elapsed()));
                QThread::msleep(50);
                if (clock.elapsed() > 60000)
                    break;  // status_ms then reads 60 000: the pages not shown within a minute
            }
            status = double(clock.elapsed());
            state.counters["pages"] = editor->PageCount();
            editor->SetModified(false);
            editor->close();
            QApplication::processEvents();
        }
        state.ResumeTiming();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    state.counters["run_ms"] = total / double(state.iterations());
    state.counters["max_pause_ms"] = longest;
    state.counters["blocks"] = blocks;
    state.counters["errors"] = b.errors - errorsBefore;
    if (!odt) {
        state.counters["editor_pause_ms"] = editorPause;
        state.counters["status_ms"] = status;
        state.counters["open_ms"] = open;
        state.counters["open_pause_ms"] = openPause;
    }
    if (b.errors > errorsBefore)
        fprintf(stderr, "last error: %s\n", qPrintable(b.lastError));
    CloseAll(b);
}

}  // namespace

BENCHMARK(BM_CalcAllInWindow)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcAllInWindow)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInWindow)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInWindow)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullReportInWindow)->Args({1, 0})->Args({1, 1})->Args({10, 0})->Args({10, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

#include "OpenWindowBench.moc"
