/*
 * Drives complete report runs of TfrmAusgabe on the sample project and checks what they leave
 * behind: blocks written, progress positions, message lines, prompts and the file on disk. A test
 * typically shapes the definition table and the settings, builds the form, lets Prepare hand over
 * the recorders, and calls Initial, which carries out the whole run before it returns. Hooks on
 * the writer act in the middle of a run, where its state can be seen. Several tests load the
 * written file back through the RTF or ODT reader, so the text is judged as stored.
 */
#include "AusgabeTestSupport.h"

#include "model/Stammdatenherkunft.h"
#include "platform/os/Numbers.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QDirIterator>

namespace {

class AusgabeTest : public TAusgabeProjektTest {
protected:
    // Text row, a block of the inactive variant 1, the row of variant 2 with its two rows
    // (defined in the other order), and a last text row.
    void Definition()
    {
        // The opened project may bring a definition of its own; rows left over would add blocks
        // and steps to the exact figures checked later.
        ClearDefinition();
        AddRow(QStringLiteral("Text A"), 0, 1, 0);
        AddRow(QStringLiteral("Block B"), 1, 2, 0);
        // This row stands for its variant and is no block itself: its name does not reach the
        // writer, and the rows with VarFilter 2 are written in its place.
        AddRow(QStringLiteral("Dach gedämmt"), 2, 3, 0);
        AddRow(QStringLiteral("Text D"), 0, 4, 0);
        // SortOrder counts separately within a VarFilter. The two inner rows use 1 and 2 although
        // Text A and Block B hold these in the outer list, and Innen 1 is appended last but has to
        // be written first.
        AddRow(QStringLiteral("Innen 2"), 2, 2, 2);
        AddRow(QStringLiteral("Innen 1"), 2, 1, 2);
        SetActive(1, false);
    }
};

TEST_F(AusgabeTest, TheReportWalksTheDefinitionWithNestedVariantRowsInPlace)
{
    Definition();
    // A negative number asks for steps that depend on the size of the variant: its absolute value
    // is added to record counts, so -3 with 4 zones gives 7. Text D has no entry and takes the
    // default of 1.
    writer.steps = {{QStringLiteral("Text A"), 5}, {QStringLiteral("Innen 1"), -3}, {QStringLiteral("Innen 2"), -10}};
    Settings().SetValue(eixSaveOutput, true);
    doc->VarIsDirty.fill(false);
    // Two blocks use variant 2, yet one calculation has to do: the fake calculator clears this
    // flag, so the second block finds the variant up to date.
    doc->VarIsDirty[2] = true;
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    ASSERT_TRUE(a.Initial());

    EXPECT_EQ(writer.calls, (QStringList{QStringLiteral("Text A/0/0"), QStringLiteral("Innen 1/2/0"),
                                         QStringLiteral("Innen 2/2/0"), QStringLiteral("Text D/0/0")}));
    EXPECT_EQ(lines, QStringList{QStringLiteral("WARNUNG: Zu Berichtbaustein \"Block B\" wurde keine gültige Variante "
                                                "zugeordnet. Der Baustein wird nicht ausgegeben.")});
    // Steps: 1 + 5 + (zones + 3) + (constructions + window build-ups + 10) of variant 2 + 1.
    TPrjTables2& v2 = *doc->PrjTabellen[2];
    const int expected = 1 + 5 + v2.ZonenTabelle.RecordCount() + 3 + v2.AufbauTabelle.RecordCount()
                         + v2.FAufbauTabelle.RecordCount() + 10 + 1;
    EXPECT_EQ(a.BGaugeInc, expected);
    // Integer division: a total of 40 steps would move the bar by 250 each. The recording writer
    // does not advance the bar inside a block, so just four single steps appear before the final
    // 10000, which also takes up the rounding remainder.
    const int step = 10000 / expected;
    EXPECT_EQ(sink.positions, (QList<int>{0, step, 2 * step, 3 * step, 4 * step, 10000}));
    EXPECT_EQ(sink.labels.value(1), QStringLiteral("Erzeuge Bericht für Haus"));

    // The dirty variant was recalculated once, with the exception flags set and reset.
    EXPECT_EQ(calc.calls, (QList<int>{2}));
    EXPECT_TRUE(calc.raisedDuringCall);
    EXPECT_FALSE(doc->OnCalcExceptionRaise);
    EXPECT_FALSE(doc->OnVerbrauchExceptionRaise);
    // The tables were bound to variant 2 for its blocks, and the definition is unfiltered again.
    EXPECT_EQ(writer.attached, (QList<int>{0, 2, 2, 0}));
    EXPECT_FALSE(doc->PTabellen->CalcBerichtTabelle.Filtered());

    // The file: beside the project, with the caller's prefix; its text holds the blocks.
    EXPECT_EQ(a.OutputFile(), Root() + QStringLiteral("/Trivelmoranda Ausgabe von Haus.rtf"));
    TBerichtDokument back;
    ASSERT_TRUE(LoadRtfDocument(a.OutputFile(), back));
    const QString text = back.PlainText();
    EXPECT_LT(text.indexOf(QStringLiteral("Text A")), text.indexOf(QStringLiteral("Innen 1")));
    EXPECT_LT(text.indexOf(QStringLiteral("Innen 2")), text.indexOf(QStringLiteral("Text D")));
    EXPECT_TRUE(back.PlainText(dsFooter).startsWith(QStringLiteral("Seite ")));
}

TEST_F(AusgabeTest, AReportOnExampleValuesSaysSoOnEveryPage)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    // Makes one complete run and returns the page header as read from the file. The lambda returns
    // a QString, so the fatal ASSERT macros, which return without a value, cannot be used in it.
    const auto write = [&] {
        TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(a);
        EXPECT_TRUE(a.Initial());
        TBerichtDokument back;
        EXPECT_TRUE(LoadRtfDocument(a.OutputFile(), back));
        return back.PlainText(dsHeader);
    };
    // The run before the registration shows that the stamp is absent by default, so its appearance
    // in the second run comes from SetStammHerkunft.
    EXPECT_FALSE(write().contains(kBeispielStempel));
    TStammHerkunft beispiel;
    beispiel.Datei = QStringLiteral("kernel/Uebergabe.adb");
    beispiel.Quelle = kBeispielHerkunft;
    beispiel.Beispiel = true;
    SetStammHerkunft(beispiel);
    const QString header = write();
    // The registration is global and not part of the project. It is taken back by its file name,
    // or later tests in the same process would print the stamp too.
    RemoveStammHerkunft(beispiel.Datei);
    // The header is printed on every page.
    EXPECT_TRUE(header.contains(kBeispielStempel)) << header.toStdString();
}

TEST_F(AusgabeTest, FolderAndFileNameFollowTheSettings)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    struct TCase {
        bool save, useOwn;
        TOutputMode mode;
        TAusgabeModus kind;
        QString expected;
    };
    const QString own = Root() + QStringLiteral("/Ausgaben");
    QDir().mkpath(own);
    // TempDir ends with a separator, so names are appended to it directly, unlike with Root().
    const QString temp = AppPaths().TempDir;
    const QString name = QStringLiteral("Trivelmoranda Ausgabe von Haus");
    // Without saving, the output goes to the temporary folder even if an own folder is set. With
    // saving, the own folder comes before the project folder, but an amEnergieausweis14 run stays
    // in the temporary folder. An outOO run that is not saved gets .ott in place of .odt.
    const TCase cases[] = {
        {true, false, outWP, amBericht, Root() + QStringLiteral("/") + name + QStringLiteral(".rtf")},
        {true, true, outWP, amBericht, own + QStringLiteral("/") + name + QStringLiteral(".rtf")},
        {false, true, outWP, amBericht, temp + name + QStringLiteral(".rtf")},
        {true, false, outOO, amBericht, Root() + QStringLiteral("/") + name + QStringLiteral(".odt")},
        {false, false, outOO, amBericht, temp + name + QStringLiteral(".ott")},
        {true, false, outWP, amEnergieausweis14, temp + name + QStringLiteral(".rtf")},
    };
    for (const TCase& c : cases) {
        // Every case sets all three settings, since a value left by the case before would decide
        // the next path.
        Settings().SetValue(eixSaveOutput, c.save);
        Settings().SetValue(eixUseAusgabePath, c.useOwn);
        Settings().SetValue(eixAusgabePath, own);
        TfrmAusgabe a(c.kind, *doc, QString(), Prefix, c.mode, 0);
        Prepare(a);
        ASSERT_TRUE(a.Initial());
        EXPECT_EQ(a.OutputFile(), c.expected);
        EXPECT_TRUE(QFileInfo::exists(c.expected)) << c.expected.toStdString();
    }
    // An ODT output reads back with the written block.
    TBerichtDokument back;
    // The fifth case left this file behind; it outlives the form that wrote it.
    ASSERT_TRUE(ReadOdt(temp + name + QStringLiteral(".ott"), back));
    EXPECT_TRUE(back.PlainText().contains(QStringLiteral("Text A")));
    // A project never saved has no folder: the user folder takes the output.
    doc->MeinPath.clear();
    Settings().SetValue(eixSaveOutput, true);
    Settings().SetValue(eixUseAusgabePath, false);
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    // The folder is worked out from the settings and the project alone; Initial is not called, so
    // nothing is written here.
    EXPECT_EQ(a.OutputFolder(), AppPaths().UserPath);
}

TEST_F(AusgabeTest, ASecondRunIsRefusedWhileOneIsActive)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    // Starts as true, so that a hook that never runs fails the check below as well.
    bool inner = true;
    // The hook is called from inside OutputBaustein, so the outer run is active at that moment.
    // The second run has to be turned away before it reaches the writer, or this hook would call
    // itself again and again.
    writer.during = [this, &inner] {
        TfrmAusgabe second(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(second);
        inner = second.Initial();
    };
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    EXPECT_TRUE(a.Initial());
    EXPECT_FALSE(inner);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("Es wird bereits ein Bericht erstellt.")});
    // The first form still exists here, so the mark has to be given back when Initial ends and not
    // when the form is destroyed.
    EXPECT_FALSE(TfrmAusgabe::RunActive());
}

TEST_F(AusgabeTest, AnExistingOutputIsKeptAsBackup)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    const QString file = Root() + QStringLiteral("/Trivelmoranda Ausgabe von Haus.rtf");
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("{\\rtf1 vom Benutzer bearbeitet\\par}");
    // Closing writes out the buffered bytes, so the run finds the complete file under the name it
    // is about to use.
    edited.close();
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    ASSERT_TRUE(a.Initial());
    // The suffix is added to the full name, giving .rtf.bak, and the content has to match the
    // earlier file byte for byte.
    QFile backup(file + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("{\\rtf1 vom Benutzer bearbeitet\\par}"));
}

TEST_F(AusgabeTest, ScratchFilesLiveInAPrivateFolderThatIsRemoved)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    QString scratch;
    QFileDevice::Permissions permissions;
    // The hook takes no arguments and is defined before the form, so it reaches the form through
    // this pointer, which must be set before Initial.
    TfrmAusgabe* running = nullptr;
    writer.during = [&] {
        scratch = running->ScratchDir();
        permissions = QFileInfo(scratch).permissions();
        // A file left inside makes the clean-up deal with a folder that is not empty.
        QFile f(scratch + QStringLiteral("bild.png"));
        f.open(QIODevice::WriteOnly);
    };
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    running = &a;
    Prepare(a);
    ASSERT_TRUE(a.Initial());
    ASSERT_FALSE(scratch.isEmpty());
    EXPECT_TRUE(scratch.startsWith(AppPaths().TempDir));
    // The mask drops the owner's bits; a right granted to the group or to others would leave a
    // non-zero rest.
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // The form is still alive, so the folder has to go at the end of the run itself.
    EXPECT_FALSE(QFileInfo::exists(scratch));
}

TEST_F(AusgabeTest, APreviewOfABlockWithoutStepsEndsTheBarAtItsEnd)
{
    // A preview writes the one block named in the constructor, so the definition table needs no
    // preparation. With zero steps the block itself does not move the bar, which must still arrive
    // at 10000.
    writer.steps = {{QStringLiteral("Leer"), 0}};
    TfrmAusgabe a(amVorschau, *doc, QStringLiteral("Leer"), Prefix, outWP, 0);
    Prepare(a);
    ASSERT_TRUE(a.Initial());
    EXPECT_EQ(writer.calls, QStringList{QStringLiteral("Leer/0/0")});
    EXPECT_EQ(sink.positions.last(), 10000);
    // A preview of an inactive variant says so and still writes the (empty) document.
    SetActive(1, false);
    // The last argument selects variant 1, which has just been switched off.
    TfrmAusgabe b(amVorschau, *doc, QStringLiteral("Leer"), Prefix, outWP, 1);
    Prepare(b);
    ASSERT_TRUE(b.Initial());
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("Die zu diesem Baustein ausgewählte Variante ist deaktiviert.")});
    EXPECT_TRUE(QFileInfo::exists(b.OutputFile()));
}

TEST_F(AusgabeTest, WordOutputGoesThroughTheOfficeProgramOrStaysAnOdt)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    {
        TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outMS, 0);
        Prepare(a);
        // SetOrte replaces the places given by Prepare as a whole, so the resource path has to be
        // set again beside the office program.
        TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
        orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
        orte.OfficeProgram = QStringLiteral(TRV_TEST_SOURCE_DIR "office/fake-office.sh");
        a.SetOrte(orte);
        ASSERT_TRUE(a.Initial());
        EXPECT_EQ(a.OutputFile(), Root() + QStringLiteral("/Trivelmoranda Ausgabe von Haus.doc"));
        EXPECT_TRUE(QFileInfo::exists(a.OutputFile()));
    }
    {
        TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outMS, 0);
        Prepare(a);
        TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
        orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
        // Nothing exists under this name, so the program cannot be started and the ODT remains as
        // the result. Initial still returns true: a missing office program is worth a warning, not
        // a failed run.
        orte.OfficeProgram = Root() + QStringLiteral("/kein-office");
        a.SetOrte(orte);
        ASSERT_TRUE(a.Initial());
        EXPECT_EQ(a.OutputFile(), Root() + QStringLiteral("/Trivelmoranda Ausgabe von Haus.odt"));
        EXPECT_TRUE(QFileInfo::exists(a.OutputFile()));
        // The lines are not cleared between the two runs, so a count of one also shows that the
        // successful conversion reported nothing.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("WARNUNG: Die Verbindung zum Office-Programm ist nicht möglich.")));
    }
}

TEST_F(AusgabeTest, AFailingCountStopsTheRunBeforeAnyDocument)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    // Makes BausteinSchritte throw. Steps are counted before the first block is written, so
    // Initial turns the exception into a FEHLER line, sets CloseFlag and returns false.
    writer.failCount = true;
    Settings().SetValue(eixSaveOutput, true);
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    EXPECT_FALSE(a.Initial());
    EXPECT_TRUE(a.CloseFlag);
    EXPECT_EQ(lines, QStringList{QStringLiteral("FEHLER: Baustein-Datenbank nicht lesbar")});
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/Trivelmoranda Ausgabe von Haus.rtf")));
}

TEST_F(AusgabeTest, TheNonResidentialSeamWritesItsNote)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    doc->PrjMode = prjNWG;
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    a.SetWriter(&writer, nullptr);  // the seam stays for non-residential projects
    ASSERT_TRUE(a.Initial());
    // The first writer must stay idle for this project type. With no second writer the run still
    // succeeds and leaves a warning instead of blocks.
    EXPECT_TRUE(writer.calls.isEmpty());
    EXPECT_EQ(lines, QStringList{QStringLiteral("WARNUNG: Der Bericht für Nichtwohngebäude ist in dieser Ausgabe noch nicht verfügbar.")});
    doc->PrjMode = prjWG;
}

TEST_F(AusgabeTest, TheTableOfContentsFillsTheInhaltTableWithPageReferences)
{
    ClearDefinition();
    AddRow(QStringLiteral("Inhalt"), 0, 1, 0);
    AddRow(QStringLiteral("Text A"), 0, 2, 0);
    // The Inhalt block only creates a one-cell table and sets InhaltUsed. The block after it sets
    // a bookmark and adds a "title=bookmark" line, so entries arrive later than their table, which
    // can be completed only after the blocks are written.
    writer.write = [](TfrmAusgabe& a, const QString& name) {
        if (name == QLatin1String("Inhalt")) {
            a.Doc.CreateTable(QStringLiteral("Inhalt"), 1, 1, {9638});
            a.InhaltUsed = true;
            return;
        }
        a.Doc.AddBookmark(QStringLiteral("_Toc1"));
        a.TAdd(name);
        a.Inhalt << QStringLiteral("Kapitel | A=_Toc1");
    };
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    ASSERT_TRUE(a.Initial());
    const int block = a.Doc.FindTable(QStringLiteral("Inhalt"));
    ASSERT_GE(block, 0);
    const TDocTable& t = a.Doc.body.blocks[block].table;
    EXPECT_EQ(t.widths[0], 9638);
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[0][0].paras[0].Text(), QStringLiteral("Inhaltsverzeichnis"));
    // Row 0 holds the heading and row 1 the entry. The right-aligned tab stop sits at 9638, the
    // full width of the table, so the page number ends at its right edge.
    const TDocParagraph& entry = t.rows[1][0].paras[0];
    EXPECT_EQ(entry.tabs, (QList<TDocTabStop>{{9638, dtRight, QLatin1Char(',')}}));
    ASSERT_EQ(entry.runs.size(), 4);
    EXPECT_EQ(entry.runs[0].text, QStringLiteral("Kapitel | A"));  // a heading is no markup
    EXPECT_EQ(entry.runs[0].fmt.halfPoints, 22);
    // The page number is a field that refers to the bookmark instead of fixed digits, so it can
    // follow the final layout.
    EXPECT_EQ(entry.runs[3].kind, rkField);
    EXPECT_EQ(entry.runs[3].field, dfPageRef);
    EXPECT_EQ(entry.runs[3].fieldArg, QStringLiteral("_Toc1"));
}

TEST_F(AusgabeTest, TheFontPassGivesArialTextTheConfiguredFont)
{
    ClearDefinition();
    AddRow(QStringLiteral("Text A"), 0, 1, 0);
    Settings().SetValue(eixFontName, QStringLiteral("Liberation Sans"));
    writer.write = [](TfrmAusgabe& a, const QString& name) {
        a.Attr().font = QStringLiteral("Arial");
        a.TAdd(name);
        a.Attr().font = QStringLiteral("Courier New");
        a.TAdd(QStringLiteral(" fest"));
        // The running format applies to whatever is added next; without this reset, text after the
        // block would stay in Courier New.
        a.Attr() = TDocCharFormat();
    };
    TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
    Prepare(a);
    ASSERT_TRUE(a.Initial());
    EXPECT_EQ(a.Doc.defaultFont, QStringLiteral("Liberation Sans"));
    QStringList fonts;
    a.Doc.ForEachRun([&fonts](TDocRun& r) {
        if (r.text.contains(QStringLiteral("Text A")) || r.text.contains(QStringLiteral("fest")))
            fonts << r.fmt.font;
    });
    // The Arial run has lost its own font name and so follows the default font checked above,
    // while Courier New is kept.
    EXPECT_EQ(fonts, (QStringList{QString(), QStringLiteral("Courier New")}));
}

} // namespace

namespace {

// A figure the blocks print as not computed is named, with why, in the document's closing list
// and once in the message pane; a run without one has no list.
TEST_F(AusgabeTest, TheDocumentEndsWithTheFiguresNotComputed)
{
    ClearDefinition();
    AddRow(QStringLiteral("Block A"), 0, 1, 0);
    AddRow(QStringLiteral("Block B"), 0, 2, 0);
    // Created once, before both runs. The second run does not print it, which shows that the
    // closing list depends on the figures printed and not on the markers created.
    const double mark = NotComputed(QStringLiteral("Endenergie Beleuchtung"), QStringLiteral("keine Berechnungsmethode"));
    bool missing = true;
    // Both blocks print the same figure, so two occurrences have to become one entry in the list
    // and one message.
    writer.write = [&](TfrmAusgabe& a, const QString& name) {
        a.TAddF(name + QStringLiteral("\t%.0n kWh/a\r"), {missing ? mark : 0.0});
    };
    Settings().SetValue(eixSaveOutput, true);
    for (bool withMark : {true, false}) {
        SCOPED_TRACE(withMark);
        missing = withMark;
        // Lines add up over the runs; the second pass would otherwise still count the message of
        // the first.
        lines.clear();
        TfrmAusgabe a(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(a);
        ASSERT_TRUE(a.Initial());
        TBerichtDokument back;
        ASSERT_TRUE(LoadRtfDocument(a.OutputFile(), back));
        const QString text = back.PlainText();
        EXPECT_EQ(text.contains(QStringLiteral("Block A\t") + NotComputedText() + QStringLiteral(" kWh/a")), withMark);
        EXPECT_EQ(text.contains(QStringLiteral("Block B\t0 kWh/a")), !withMark) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Nicht berechnete Werte")), withMark);
        // trimmed drops the closing line break, so this tests that the list entry is the very last
        // text of the body.
        EXPECT_EQ(text.trimmed().endsWith(QStringLiteral("Endenergie Beleuchtung: keine Berechnungsmethode")), withMark)
            << text.toStdString();
        EXPECT_EQ(lines.count(QStringLiteral("HINWEIS: Nicht berechnete Werte im Dokument: Endenergie Beleuchtung: keine "
                                             "Berechnungsmethode")),
                  withMark ? 1 : 0)
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
