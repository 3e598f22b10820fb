// A full report of 50 text-module blocks (ten paragraphs each) written by the residential
// block frame into rich text and shown in the editor window, as "Bericht erzeugen" does after
// the recalculation. Goal: under 1 s. The catalogue rows and texts are test data.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "report/Ausgabe.h"
#include "report/Bausteine.h"
#include "report/WohnBaustein.h"
#include "report/ui/Editor.h"

#include <QApplication>
#include <QTextEdit>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures a report run from the block writer to the text shown in the editor window. The fixture
// is built once: it starts Qt in a temporary folder, fills a catalogue with 50 text modules and
// their RTF files, adds 50 report rows with the same names to a new project, and prepares a writer
// that looks at both. Each iteration then creates a report, gives it the writer and the folders,
// runs it, loads its output file into a new editor and counts a phrase to prove that all the text
// arrived.
struct TEditorBench {
    // Members are destroyed in reverse order, so the folder is removed last and the application
    // outlives the document, the tables and the writer.
    QTemporaryDir root;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TProjektDokument> doc;
    TMemTable bausteine{QStringLiteral("BausteinTabelle")};
    TMemTable grafiken{QStringLiteral("GrafikTabelle")};
    TMemTable tabellen{QStringLiteral("TabellenTabelle")};
    TMemTable formulare{QStringLiteral("FormTabelle")};
    std::unique_ptr<TWohnBausteinWriter> writer;
    TAusgabeOrte orte;

    TEditorBench()
    {
        // Qt reads the platform name when the application is constructed, so this has to come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "trv-bench-report-editor";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        InitTestAppPaths(root.path());
        // The settings root moves into the temporary folder before Settings() is used here, and
        // the user folders are created only after the defaults are set.
        TSettingsStore::SetRootFolder(root.path() + QStringLiteral("/config"));
        Settings().RefreshFolderDefaults();
        Settings().ResetToDefaults();
        AppPaths().CreateUserFolders();
        SetMOutSink([](int, const QString&) {});

        // Line breaks in the column list become spaces before it reaches SetFields(); the form
        // table's schema below is passed on unchanged.
        auto katalog = [](const char* table) {
            return ColumnListText(saKatalog, QString::fromLatin1(table)).replace(QLatin1Char('\n'), QLatin1Char(' '));
        };
        bausteine.SetFields(katalog("baustein"));
        grafiken.SetFields(katalog("Grafik"));
        tabellen.SetFields(katalog("Tabelle"));
        formulare.SetFields(TReferenzTabellen::Schema(QStringLiteral("FormTabelle")));
        for (TMemTable* t : {&bausteine, &grafiken, &tabellen, &formulare}) {
            t->Open();
        }
        // The trailing slash is needed because file names are appended to this path directly. The
        // folder must exist before the loop, as QFile does not create directories.
        const QString txt = root.path() + QStringLiteral("/Text/");
        QDir().mkpath(txt);
        // In RTF, \'df stands for ß and \'e4 for ä, so the files stay plain ASCII.
        QByteArray paragraph = "Die Au\\'dfenw\\'e4nde erhalten eine W\\'e4rmed\\'e4mmung nach dem Stand der Technik; ";
        // One paragraph holds the sentence 4 times and each file holds 10 paragraphs, so 50
        // modules give 4 × 10 × 50 = 2000 occurrences. The benchmark checks for exactly that
        // number, so change these factors and the check together.
        paragraph = paragraph.repeated(4) + "\\par\n";
        for (int i = 0; i < 50; ++i) {
            const QString file = QStringLiteral("text%1.rtf").arg(i);
            bausteine.Append();
            bausteine.FieldByName(QStringLiteral("Baustein")).SetAsString(QStringLiteral("Text %1").arg(i));
            bausteine.FieldByName(QStringLiteral("Filename")).SetAsString(file);
            bausteine.FieldByName(QStringLiteral("Content")).SetAsString(QStringLiteral("Abschnitt %1").arg(i));
            bausteine.FieldByName(QStringLiteral("SValid")).SetAsBoolean(true);
            bausteine.FieldByName(QStringLiteral("Linecont")).SetAsBoolean(true);
            bausteine.Post();
            QFile f(txt + file);
            f.open(QIODevice::WriteOnly);
            // The file is closed when f goes out of scope at the end of each pass, so the text is
            // on disk before a report reads it.
            f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 " + paragraph.repeated(10) + "}");
        }

        doc = std::make_unique<TProjektDokument>(prjWG, root.path(), QString());
        doc->NewProject();
        // Leaves no variant marked dirty by NewProject(), matching the state after a
        // recalculation.
        doc->VarIsDirty.fill(false);
        TMemTable& bericht = doc->PTabellen->BerichtTabelle;
        for (int i = 0; i < 50; ++i) {
            bericht.Append();
            bericht.FieldByName(QStringLiteral("ID")).SetAsLargeInt(1000 + i);
            bericht.FieldByName(QStringLiteral("Typ")).SetAsInteger(icText);
            bericht.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Text %1").arg(i));
            bericht.FieldByName(QStringLiteral("Variante")).SetAsInteger(0);
            bericht.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(i);
            bericht.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(0);
            bericht.Post();
        }
        // The context is put together when the writer asks for it. Its pointers lead into this
        // fixture, which therefore must not move and must outlive the writer's use; txt is
        // captured by copy because it is local to the constructor.
        writer = std::make_unique<TWohnBausteinWriter>([this, txt] {
            TBausteinKontext k;
            k.Bausteine = &bausteine;
            k.Grafiken = &grafiken;
            k.Tabellen = &tabellen;
            k.Formulare = &formulare;
            // The rows above go into BerichtTabelle, while the writer is handed CalcBerichtTabelle
            // of the same PTabellen.
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.TxtPath = txt;
            k.PrjMode = prjWG;
            k.Modus = modeGEG;
            return k;
        });
        orte = TAusgabeOrte::FromAppPaths();
        orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    }
};

void BM_FiftyTextModulesShownInTheEditor(benchmark::State& state)
{
    // Built on the first call and before the loop, so the setup is not timed.
    static TEditorBench b;
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, *b.doc, QString(), QStringLiteral("Trivelmoranda Ausgabe von "), outWP, 0);
        a.SetWriter(b.writer.get(), nullptr);
        a.SetOrte(b.orte);
        // SkipWithError() only records the failure; the break is what leaves the loop, here before
        // an output file that was not written is opened.
        if (!a.Initial()) {
            state.SkipWithError("the report run wrote nothing");
            break;
        }
        TfrmEditor editor;
        if (!editor.LoadFromFile(a.OutputFile())) {
            state.SkipWithError("the editor could not read the report");
            break;
        }
        editor.show();
        // show() only queues the painting, so the events are processed here to bring layout and
        // drawing into the measured time.
        QApplication::processEvents();
        // Every block's text arrived (50 blocks × 10 paragraphs × 4 sentences).
        if (editor.TextMemo()->toPlainText().count(QStringLiteral("Stand der Technik")) != 2000) {
            state.SkipWithError("the report lacks blocks");
            break;
        }
    }
}
BENCHMARK(BM_FiftyTextModulesShownInTheEditor)->Unit(benchmark::kMillisecond);

}  // namespace
