// The run of the room simulation program through fake programs (shell scripts written by the
// test): success, a short result file, a crash and a hang that is cancelled; the arguments
// reach the program unchanged, without a shell; the read-back and the chart series.

#include "results/SoWSRechnung.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives CalcSoWSSimulation with shell scripts in place of the simulation program and checks the
// two degree-hour values, the prompts and the chart data. The fixture keeps two temporary folders:
// one holds the script and its prepared result files, the other is the run folder the script
// writes swserg.txt and the CSV files into. Where a test needs a user interface, it installs a
// recording double with SetSoWSOberflaeche and takes it out again before the double leaves scope.
// The read-back functions and the run folder object are also tested directly, without a process.
#define Q(text) QStringLiteral(text)

// The ASSERT returns from this helper alone; the calling test is marked as failed but runs on. The
// QFile destructor closes the file, so the bytes are on disk before a script or reader opens it.
// WriteOnly truncates, which lets tests rewrite the same path.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a program that never ran shows up as a failed
// comparison in the test.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ResultLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
        if (i == 13)
            text += "vorhandene Gradstunden\t820.4\r\n";
        else if (i == 14)
            text += "zulaessige Gradstunden\t1200\r\n";
        else
            text += "Zeile " + QByteArray::number(i) + "\r\n";
    }
    return text;
}

// A fake program: records its arguments and working folder, then does what body says.
QString FakeProgram(const QString& folder, const QByteArray& body)
{
    const QString path = folder + Q("/xvz");
    // "$2" is the run folder, the second argument the program gets. "$@" in quotes keeps each
    // argument whole, so args.txt has one line per argument even when an argument contains spaces.
    WriteFile(path, "#!/bin/sh\n"
                    "printf '%s\\n' \"$@\" > \"$2/args.txt\"\n"
                    "pwd > \"$2/cwd.txt\"\n" +
                        body);
    // A newly written file has no execute bit; without this line the start would fail as it does
    // for the plain file further down.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Records which calls reach the user interface. The return value of Warten decides how the run
// goes on: false means the user cancelled, true means the program was waited for.
class TCancellingGui : public ISoWSOberflaeche {
public:
    bool Warten(QProcess& process) override
    {
        waited = true;
        // The user cancels while the program hangs.
        process.waitForFinished(200);
        // Read before the kill; afterwards it could no longer show that the program was still
        // hanging.
        running = process.state() != QProcess::NotRunning;
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    void Start(const TSoWSChartDaten& d, const QString&) override
    {
        started = true;
        daten = d;
    }
    void Zeigen() override { shown = true; }
    bool waited = false, running = false, started = false, shown = false;
    TSoWSChartDaten daten;
};

// Waits without a time limit and lets the run go on; the recording of Start and Zeigen comes from
// the base class.
class TPassingGui : public TCancellingGui {
public:
    bool Warten(QProcess& process) override
    {
        waited = true;
        process.waitForFinished(-1);
        return true;
    }
};

class SoWSRechnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid() && base.isValid());
        // A run folder whose name a shell would split and expand.
        folder = base.path() + Q("/run $(touch pwned) a b/");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    // Writes the script anew on each call, so one test can run several bodies one after the other.
    // The graph flag fills two parameters of CalcSoWSSimulation at once.
    bool Run(const QByteArray& body, double& vorh, double& max, bool graph = false)
    {
        return CalcSoWSSimulation(vorh, max, false, graph, graph, {folder, 2, false, FakeProgram(programDir.path(), body)});
    }
    QTemporaryDir programDir, base;
    QString folder;
    TScriptedPrompt prompt;
    // Declared after prompt and therefore destroyed before it, so the scope never outlives the
    // prompt it points to.
    TPromptScope scope{&prompt};
};

TEST_F(SoWSRechnung, SuccessReadsLines13And14AndPassesTheArgumentsWithoutAShell)
{
    WriteFile(programDir.path() + Q("/result.txt"), ResultLines(14));
    double vorh = -1, max = -1;
    // "$0" is the script's own path, so dirname finds the result file lying next to it, whatever
    // the working folder is.
    ASSERT_TRUE(Run("cp \"$(dirname \"$0\")/result.txt\" \"$2/swserg.txt\"\n", vorh, max));
    EXPECT_DOUBLE_EQ(vorh, 820.4);
    EXPECT_DOUBLE_EQ(max, 1200);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    const QList<QByteArray> args = Read(folder + Q("args.txt")).split('\n');
    // Three arguments, each ended by a newline, split into four pieces; the last one is empty.
    ASSERT_EQ(args.size(), 4);
    EXPECT_EQ(args[0].size(), 6);  // ddmmyy
    EXPECT_EQ(QString::fromUtf8(args[1]), folder);
    EXPECT_EQ(args[2], "-v");
    // The program runs in its own folder, not in the run folder. The canonical path is compared
    // because pwd may print the folder with symbolic links resolved.
    EXPECT_EQ(Read(folder + Q("cwd.txt")).trimmed(), QDir(programDir.path()).canonicalPath().toUtf8());
    // If a shell had expanded the folder name, touch would have left this file in the working
    // folder of that shell.
    EXPECT_FALSE(QFile::exists(Q("pwned")));
    EXPECT_FALSE(QFile::exists(base.path() + Q("/pwned")));
}

TEST_F(SoWSRechnung, FailuresLeaveTheValuesAndSayWhy)
{
    WriteFile(programDir.path() + Q("/short.txt"), ResultLines(13));
    struct Case {
        const char* name;
        QByteArray body;
        QString message;
    };
    const Case cases[] = {
        {"short result file", "cp \"$(dirname \"$0\")/short.txt\" \"$2/swserg.txt\"\n", SoWSKeineErgebnisse},
        {"crash", "kill -SEGV $$\n", SoWSKeineErgebnisse},
        {"no result file, exit code 2", "exit 2\n", SoWSKeineErgebnisse},
        {"our program's refusal", "printf 'Richtwert\\r\\nFehler\\tDie Klimadatei fehlt.\\r\\n' > \"$2/swserg.txt\"\n",
         SoWSKeineErgebnisse + Q("\nDie Klimadatei fehlt.")},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        // Otherwise the crash and the exit code case would find the result file left by the case
        // before them.
        QFile::remove(folder + Q("swserg.txt"));
        double vorh = 7, max = 9;
        EXPECT_FALSE(Run(c.body, vorh, max)) << c.name;
        EXPECT_EQ(vorh, 7) << c.name;
        EXPECT_EQ(max, 9) << c.name;
        ASSERT_EQ(prompt.Asked().size(), 1) << c.name;
        EXPECT_EQ(prompt.Asked()[0].text, c.message) << c.name;
        EXPECT_EQ(prompt.Asked()[0].caption, Q("Fehler")) << c.name;
    }

    prompt.Clear();
    double vorh = 7, max = 9;
    EXPECT_FALSE(CalcSoWSSimulation(vorh, max, false, false, false, {folder, 2, false, programDir.path() + Q("/fehlt")}));
    EXPECT_EQ(prompt.AskedTexts(), QStringList{SoWSProgrammFehlt});
    EXPECT_EQ(vorh, 7);

    // A file that is there but cannot be executed.
    prompt.Clear();
    // Written without the execute bit, so the file is found but the start fails, which has a
    // message different from the one for a missing program.
    const QString plain = programDir.path() + Q("/plain");
    WriteFile(plain, "not a program");
    EXPECT_FALSE(CalcSoWSSimulation(vorh, max, false, false, false, {folder, 2, false, plain}));
    EXPECT_EQ(prompt.AskedTexts(), QStringList{SoWSStartFehler});
}

TEST_F(SoWSRechnung, AHangingProgramIsEndedWhenTheUserCancels)
{
    TCancellingGui gui;
    SetSoWSOberflaeche(&gui);
    double vorh = 7, max = 9;
    // Charts are requested, so that started staying false shows that the cancel ends the run
    // before the chart step. Cancelling is also no error: no prompt appears.
    const bool ok = Run("sleep 30\n", vorh, max, true);
    SetSoWSOberflaeche(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(gui.waited);
    EXPECT_TRUE(gui.running);
    EXPECT_FALSE(gui.started);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(vorh, 7);
}

TEST_F(SoWSRechnung, HeaderOnlyTablesGiveEmptySeriesAndTheWindowIsStillFilled)
{
    WriteFile(programDir.path() + Q("/result.txt"), ResultLines(14));
    TPassingGui gui;
    SetSoWSOberflaeche(&gui);
    double vorh = 0, max = 0;
    const bool ok = Run("cp \"$(dirname \"$0\")/result.txt\" \"$2/swserg.txt\"\n"
                        "printf 'Tag;Raumtemperatur\\r\\n' > \"$2/grafik1.csv\"\n"
                        "printf 'Tag;c1;c2;c3;c4;c5;c6\\r\\n' > \"$2/grafik2.csv\"\n",
                        vorh, max, true);
    // The double lives on the stack, so it is taken out before the checks and before the test
    // ends.
    SetSoWSOberflaeche(nullptr);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(gui.started);
    EXPECT_TRUE(gui.shown);
    EXPECT_TRUE(gui.daten.Raumtemperatur.isEmpty());
    EXPECT_TRUE(gui.daten.VorhUebertemperatur.isEmpty());
}

TEST(SoWSErgebnis, ReadBackRules)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(Q("swserg.txt"));
    double vorh = 0, max = 0;
    // A byte-order mark says UTF-8; without one the Windows code page; LF alone is read too.
    WriteFile(file, "\xEF\xBB\xBF" + ResultLines(14));
    EXPECT_TRUE(ReadSoWSErgebnis(file, vorh, max));
    EXPECT_DOUBLE_EQ(vorh, 820.4);
    WriteFile(file, ResultLines(14).replace("\r\n", "\n"));
    EXPECT_TRUE(ReadSoWSErgebnis(file, vorh, max));
    // Text that is no number is no result: zeros would read as a met proof.
    WriteFile(file, ResultLines(14).replace("820.4", "n.a."));
    // The reads above left 820.4 in vorh; a new value makes visible that the failed read does not
    // touch it.
    vorh = 5;
    EXPECT_FALSE(ReadSoWSErgebnis(file, vorh, max));
    EXPECT_EQ(vorh, 5);
    EXPECT_FALSE(ReadSoWSErgebnis(dir.filePath(Q("fehlt.txt")), vorh, max));
}

TEST(SoWSErgebnis, ChartSeriesOfRegionAndBuildingKind)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + Q("/");
    // The blank before 22.00 is intended: numbers are read with surrounding space.
    WriteFile(folder + Q("grafik1.csv"), "Tag;Raumtemperatur\r\n0.000;21.50\r\n0.042; 22.00\r\n");
    WriteFile(folder + Q("grafik2.csv"), "Tag;c1;c2;c3;c4;c5;c6\r\n0.000;1;2;3;4;5;6\r\n1.000;10;20;30;40;50;60\r\n");
    // Region 2 of a residential building adds two columns, 30 + 40 = 70 in the second row; the
    // non-residential case below takes c3 alone, 30. The maximum is a level line over the days of
    // grafik2.csv, the temperature limit one over the days of grafik1.csv.
    const TSoWSChartDaten wg = ReadSoWSChartDaten(folder, 1200, 2, false);
    ASSERT_EQ(wg.VorhUebertemperatur.size(), 2);
    EXPECT_EQ(wg.VorhUebertemperatur[1], QPointF(1, 70));  // c3 + c4
    EXPECT_EQ(wg.MaxUebertemperatur[0], QPointF(0, 1200));
    EXPECT_EQ(wg.Temperaturgrenze[1], QPointF(0.042, 26));
    EXPECT_EQ(wg.Raumtemperatur[1], QPointF(0.042, 22));
    const TSoWSChartDaten nwg = ReadSoWSChartDaten(folder, 500, 2, true);
    EXPECT_EQ(nwg.VorhUebertemperatur[1], QPointF(1, 30));  // c3
    EXPECT_EQ(nwg.MaxUebertemperatur[1], QPointF(1, 500));
    // With the 26 degrees of region 2 above, this covers the three limits 25, 26 and 27.
    for (const auto& [region, limit] : {std::pair{1, 25.0}, {3, 27.0}})
        EXPECT_EQ(ReadSoWSChartDaten(folder, 1200, region, false).Temperaturgrenze[0].y(), limit);
    // Another region gives no existing degree hours and no limit line.
    const TSoWSChartDaten none = ReadSoWSChartDaten(folder, 1200, 0, false);
    EXPECT_TRUE(none.VorhUebertemperatur.isEmpty());
    EXPECT_TRUE(none.Temperaturgrenze.isEmpty());
    EXPECT_EQ(none.MaxUebertemperatur.size(), 2);

    WriteFile(folder + Q("grafik1.csv"), "Tag;Raumtemperatur\r\n0.000;warm\r\n");
    EXPECT_THROW(ReadSoWSChartDaten(folder, 1200, 2, false), EConvertError);
    QFile::remove(folder + Q("grafik2.csv"));
    // grafik1.csv still contains "warm" here, so the missing second file has to be noticed before
    // that text is converted.
    EXPECT_THROW(ReadSoWSChartDaten(folder, 1200, 2, false), EFileError);
}

TEST(SoWSLauf, EachRunHasAUserOnlyFolderOfItsOwn)
{
    QString kept;
    {
        TSoWSLauf a, b;
        ASSERT_FALSE(a.Folder().isEmpty());
        EXPECT_NE(a.Folder(), b.Folder());
        EXPECT_TRUE(a.Folder().startsWith(AppPaths().TempDir));
        EXPECT_EQ(QFile(a.Folder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        kept = a.Folder();
    }
    EXPECT_FALSE(QDir(kept).exists());
}

}  // namespace
