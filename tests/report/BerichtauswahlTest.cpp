// Report selection files and the rules of the report page on the sample house (variants 1 and
// 2). Block names, files and catalogue rows are test data.

#include "AusgabeTestSupport.h"

#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "platform/db/CsvStream.h"
#include "platform/os/TextCodec.h"
#include "report/Berichtauswahl.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// One row of a selection file for WriteSel. varFilter names the variant whose selection holds the
// row, variante the one the block is about; a master-data selection can thus hold a row for
// variant 1. With an empty file the Filename field is not set.
struct TZeile {
    QString name;
    int typ;
    int variante;
    int varFilter;
    QString file;
};

// Add fills the live report table, WriteSel writes a separate selection file, and the tests load
// or save between the two. Rows and Ids then read the result over all variants, whatever the
// filter of the live table shows at that moment.
class BerichtauswahlTest : public TAusgabeProjektTest {
protected:
    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        // Opening a file for writing does not create its folder, so the folder for the selection
        // files has to exist first.
        QDir().mkpath(AppPaths().SelPath);
    }
    TMemTable& Bericht() { return doc->PTabellen->BerichtTabelle; }
    // AddRow creates the row; the rest looks it up again by its identity and adds type and file.
    // The sort number comes before varFilter here, while TZeile has no sort number at all.
    void Add(const QString& name, int typ, int variante, int sortOrder, int varFilter, const QString& file = {})
    {
        AddRow(name, variante, sortOrder, varFilter);
        TMemTable& t = Bericht();
        // A row of another variant can be hidden by the filter. If the first search fails, the
        // filter is switched off and the search repeated. A failed assertion leaves Add, not the
        // calling test.
        ASSERT_TRUE(t.Locate(S("ID"), nextId) || (t.SetFiltered(false), t.Locate(S("ID"), nextId)));
        t.Edit();
        t.FieldByName(S("Typ")).SetAsInteger(typ);
        if (!file.isEmpty())
            t.FieldByName(S("Filename")).SetAsString(file);
        t.Post();
        // Restores the filter that the search above may have switched off.
        t.SetFiltered(true);
    }
    // Deletes the rows of all variants through a second view on the same data, so the filter of
    // the live table does not hold any back. Every deletion shortens the view until it is empty.
    void ClearAll()
    {
        TMemTable all;
        all.AttachTo(Bericht());
        all.Open();
        while (!all.IsEmpty())
            all.Delete();
    }
    // The rows of a variant's selection in SortOrder: name/Variante/VarFilter.
    QStringList Rows(int varFilter) const
    {
        // A view of its own can be sorted without touching the sorting, filter or position of the
        // live table.
        TMemTable view;
        view.AttachTo(doc->PTabellen->BerichtTabelle);
        view.Open();
        view.SortOn(S("SortOrder"));
        QStringList out;
        for (const TRowRef& row : view.Rows(rsAllRows))
            if (row.Value(S("VarFilter")).toInt() == varFilter)
                out << QStringLiteral("%1/%2/%3")
                           .arg(row.Value(S("Bezeichnung")).toString())
                           .arg(row.Value(S("Variante")).toInt())
                           .arg(row.Value(S("VarFilter")).toInt());
        return out;
    }
    // Reads the store itself, so rows of every variant count, filtered or not.
    QSet<qint64> Ids() const
    {
        QSet<qint64> ids;
        for (const TRowRef& row : doc->PTabellen->BerichtTabelle.Store().AllRows())
            ids << row.Value(S("ID")).toLongLong();
        return ids;
    }
    // The worked master-data selection.
    void Worked()
    {
        // Four rows in the master-data selection. Two of them are special when loaded again: the
        // table of contents and the row of type icVariante.
        ClearDefinition();
        Add(S("Inhaltsverzeichnis"), icFormular, 0, 0, 0);
        Add(S("Einleitung"), icText, 0, 1, 0);
        Add(S("Var 1"), icVariante, 1, 2, 0);
        Add(S("Kurzergebnisse"), icFormular, 0, 3, 0);
    }
    QString Sel(const char* name) const { return AppPaths().SelPath + S(name); }
    // A selection file of test data written as the stream writes it, in UTF-8 or ANSI.
    void WriteSel(const QString& path, const QList<TZeile>& rows, bool ansi = false)
    {
        TMemTable t;
        t.SetFields(TableFields(S("BerichtTabelle")));
        t.Open();
        int order = 0;
        for (const TZeile& z : rows) {
            t.Append();
            // Uses order before SortOrder increments it below: the first row gets ID 1 and
            // SortOrder 0. Swapping the two statements would shift the identities.
            t.FieldByName(S("ID")).SetAsInteger(1 + order);
            t.FieldByName(S("Bezeichnung")).SetAsString(z.name);
            t.FieldByName(S("Typ")).SetAsInteger(z.typ);
            t.FieldByName(S("Variante")).SetAsInteger(z.variante);
            t.FieldByName(S("VarFilter")).SetAsInteger(z.varFilter);
            t.FieldByName(S("SortOrder")).SetAsInteger(order++);
            if (!z.file.isEmpty())
                t.FieldByName(S("Filename")).SetAsString(z.file);
            t.Post();
        }
        // Written with the project's own stream format, so the file has the layout the load
        // expects.
        QByteArray bytes = SaveTableToCsv(t, doc->PTabellen->kbmCSVStreamFormat);
        // Recodes the finished bytes: an "ä" takes two bytes in UTF-8 and one in Windows-1252.
        if (ansi)
            bytes = EncodeWindows1252(QString::fromUtf8(bytes));
        QFile f(path);
        // Stops WriteSel just by itself, not the test. On success the file is closed when f goes
        // out of scope, so its content is complete before the test loads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(BerichtauswahlTest, SavedAndLoadedSelectionsFollowTheWorkedCases)
{
    Worked();
    SaveBerichtAuswahl(*doc, Sel("worked.sel"));
    // Taken between saving and loading, to compare the identities of the loaded rows with the old
    // ones.
    const QSet<qint64> before = Ids();

    // Back into the master data: the variant row stays out, the identities are new.
    LoadBerichtAuswahl(*doc, Sel("worked.sel"), 0);
    // Three of the four saved rows return; "Var 1" is missing.
    EXPECT_EQ(Rows(0), (QStringList{S("Inhaltsverzeichnis/0/0"), S("Einleitung/0/0"), S("Kurzergebnisse/0/0")}));
    EXPECT_TRUE(Ids().intersect(before).isEmpty());
    EXPECT_TRUE(doc->Modified());

    // Into variant 2, twice: no table of contents, the rows once, the master data untouched.
    for (int load = 0; load < 2; ++load) {
        // Both numbers of the loaded rows become 2, whatever the file says. The second load
        // replaces the rows of the first instead of doubling them.
        LoadBerichtAuswahl(*doc, Sel("worked.sel"), 2);
        EXPECT_EQ(Rows(2), (QStringList{S("Einleitung/2/2"), S("Kurzergebnisse/2/2")})) << load;
    }
    EXPECT_EQ(Rows(0).size(), 3);
    // Three rows of the master data and two of variant 2; this counts the whole store and would
    // reveal leftovers under any other variant.
    EXPECT_EQ(Ids().size(), 5);
}

TEST_F(BerichtauswahlTest, LoadRulesAsACaseTable)
{
    QTemporaryDir files;
    const QString txt = files.path() + S("/anhang.txt");
    // Opening for writing creates an empty file, which is closed at the end of the statement. Its
    // existence and its ending are all that matter here.
    QFile(txt).open(QIODevice::WriteOnly);
    const QString script = files.path() + S("/programm.sh");
    QFile(script).open(QIODevice::WriteOnly);
    // The first two cases rest on this: variant 2 is registered, variant 7 is not.
    ASSERT_TRUE(VIsValid(*doc, 2));
    ASSERT_FALSE(VIsValid(*doc, 7));
    // Every expected text is name/variante/varFilter. In the file case one of four rows remains:
    // the script has the wrong ending, weg.rtf does not exist and Ordner.rtf points to a folder.
    const struct {
        const char* what;
        QList<TZeile> rows;
        bool ansi;
        QStringList expected;
    } cases[] = {
        {"a row of a registered variant keeps it", {{S("Block"), icText, 2, 0, {}}}, false, {S("Block/2/0")}},
        {"an unknown variant becomes the master data", {{S("Block"), icText, 7, 0, {}}}, false, {S("Block/0/0")}},
        {"a legacy ANSI file", {{S("Wärmeschutz"), icText, 0, 0, {}}}, true, {S("Wärmeschutz/0/0")}},
        {"only rich-text and plain-text files are kept",
         {{S("anhang.txt"), icFile, 0, 0, txt}, {S("programm.sh"), icFile, 0, 0, script},
          {S("weg.rtf"), icFile, 0, 0, files.path() + S("/weg.rtf")}, {S("Ordner.rtf"), icFile, 0, 0, files.path()}},
         false, {S("anhang.txt/0/0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAll();
        // The load goes into the master data, so "Alt" has to disappear while the row of variant 1
        // has to survive.
        Add(S("Alt"), icText, 0, 0, 0);
        Add(S("Variante bleibt"), icText, 1, 0, 1);
        WriteSel(Sel("fall.sel"), c.rows, c.ansi);
        LoadBerichtAuswahl(*doc, Sel("fall.sel"), 0);
        EXPECT_EQ(Rows(0), c.expected);
        EXPECT_EQ(Rows(1), QStringList{S("Variante bleibt/1/1")});
    }
    // Counted after all cases have run: the script and the absent file each leave exactly one
    // line.
    EXPECT_EQ(lines.filter(S("programm.sh")).size(), 1);
    EXPECT_EQ(lines.filter(S("weg.rtf")).size(), 1);
}

TEST_F(BerichtauswahlTest, TheRenameListRunsInFileOrderAndMayBeMissing)
{
    // The list is walked once, and each entry sees the name left by the one before: A becomes B,
    // then C. In the reverse order B=C has already passed when A turns into B.
    EXPECT_EQ(RenamedBaustein(S("A"), {S("A=B"), S("B=C")}), S("C"));
    EXPECT_EQ(RenamedBaustein(S("A"), {S("B=C"), S("A=B")}), S("B"));
    EXPECT_EQ(RenamedBaustein(S("A=1"), {S("A=1=2")}), S("A=1"));  // the old name ends at the first "="
    // Everything after the first equals sign is the new name, further equals signs included.
    EXPECT_EQ(RenamedBaustein(S("A"), {S("A=1=2")}), S("1=2"));

    WriteSel(Sel("alt.sel"), {{S("Altname"), icText, 0, 0, {}}, {S("Andere"), icText, 0, 0, {}}});
    // A resource folder of the test's own, without a list: the load is complete all the same.
    struct TResPath {
        // Remembers the folder when it is created and puts it back when the test ends, also after
        // a failed assertion. It must exist before the path is changed below, or it would remember
        // the changed one.
        QString before = AppPaths().ResPath;
        ~TResPath() { MutableAppPaths().ResPath = before; }
    } restore;
    MutableAppPaths().ResPath = Root() + S("/res/");
    QDir().mkpath(AppPaths().ResPath);
    LoadBerichtAuswahl(*doc, Sel("alt.sel"), 0);
    EXPECT_EQ(Rows(0), (QStringList{S("Altname/0/0"), S("Andere/0/0")}));

    QFile list(AppPaths().ResPath + S("bchange.adt"));
    // The list is closed before the load; otherwise its content could still be in the buffer.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Altname=Zwischenname\r\nZwischenname=Neuname\r\n");
    list.close();
    LoadBerichtAuswahl(*doc, Sel("alt.sel"), 0);
    // "Altname" passes through both entries in one load and ends as "Neuname"; a name that is not
    // in the list stays as it is.
    EXPECT_EQ(Rows(0), (QStringList{S("Neuname/0/0"), S("Andere/0/0")}));
}

TEST_F(BerichtauswahlTest, AFailedLoadRestoresTheNewRecordRule)
{
    ClearDefinition();
    Add(S("Bleibt"), icText, 0, 0, 0);
    int calls = 0;
    // Counts new records. The handler has to be in place again after both failed loads, and the
    // loads themselves must not raise it.
    Bericht().Events.OnNewRecord = [&calls](TMemTable&) { ++calls; };
    EXPECT_THROW(LoadBerichtAuswahl(*doc, Sel("gibtesnicht.sel"), 0), EFileError);
    // This file exists but has letters in ID and Typ, which take integers.
    QFile broken(Sel("kaputt.sel"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\"ID\";\"Typ\"\r\n\"x\";\"y\"\r\n");
    broken.close();
    EXPECT_THROW(LoadBerichtAuswahl(*doc, Sel("kaputt.sel"), 0), EFileError);
    // A file that cannot be read leaves the selection as it was.
    EXPECT_EQ(Rows(0), QStringList{S("Bleibt/0/0")});
    ASSERT_TRUE(Bericht().Events.OnNewRecord);
    // Appending raises the handler, and Cancel discards the row. A count of exactly 1 shows that
    // the handler is back and that neither load called it.
    Bericht().Append();
    Bericht().Cancel();
    EXPECT_EQ(calls, 1);
    // The handler refers to the local variable calls, so it is removed before that variable goes
    // out of scope.
    Bericht().Events.OnNewRecord = nullptr;
}

TEST_F(BerichtauswahlTest, DefaultsGoIntoTheUsersFolderAndAreReadFirst)
{
    Worked();
    TBerichtauswahl vorgaben;
    bool page = false;
    int unticked = 0;
    // Both callbacks hold references to local variables, so the test can switch the page later and
    // count how often saving is reported.
    vorgaben.SeiteAktiv = [&page] { return page; };
    vorgaben.VorgabeGespeichert = [&unticked] { ++unticked; };
    vorgaben.VorgabeSpeichern = true;
    // The shipped default of the resource folder is never written.
    const auto shipped = [] {
        // An absent file reads as empty bytes, so the comparison before and after also works
        // without a shipped default.
        QFile f(AppPaths().ResPath + S("bervor3.sel"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = shipped();
    vorgaben.SaveBerichtVorgabe(*doc);  // another page is shown: nothing
    EXPECT_FALSE(QFile::exists(BerichtVorgabeZiel(0)));
    page = true;
    vorgaben.SaveBerichtVorgabe(*doc);
    EXPECT_EQ(BerichtVorgabeZiel(0), AppPaths().UserConfigPath + S("bervor3.sel"));
    EXPECT_TRUE(QFile::exists(BerichtVorgabeZiel(0)));
    EXPECT_EQ(shipped(), before);
    // Saving clears the wish to save and reports it once. The first call, made while another page
    // was shown, must not have reported anything, or the count would be 2.
    EXPECT_FALSE(vorgaben.VorgabeSpeichern);
    EXPECT_EQ(unticked, 1);
    // Once the user's file exists, the lookup by name finds it. For bervor2.sel, which this test
    // has not saved, the result is an empty string.
    EXPECT_EQ(BerichtVorgabeQuelle(S("bervor3.sel")), BerichtVorgabeZiel(0));
    EXPECT_EQ(BerichtVorgabeQuelle(S("bervor2.sel")), QString());
}

// --- Page rules ------------------------------------------------------------------------------

class BerichtSeitenRegelnTest : public BerichtauswahlTest {
protected:
    TMemTable bausteine{S("BausteinTabelle")};
    TMemTable formulare{S("FormTabelle")};
    // Holds pointers to the two tables above, so they must live as long as it does; all three
    // belong to the fixture.
    TBausteinKontext k;
    void SetUp() override
    {
        BerichtauswahlTest::SetUp();
        // The column list contains line feeds, which are replaced by spaces before SetFields takes
        // it.
        bausteine.SetFields(ColumnListText(saKatalog, S("baustein")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        formulare.SetFields(TReferenzTabellen::Schema(S("FormTabelle")));
        bausteine.Open();
        formulare.Open();
        // Fields that are not listed keep what Append gives them. Blocks without SValid and VValid
        // are offered for the master data and for variants alike.
        auto add = [](TMemTable& t, const QList<std::pair<const char*, QVariant>>& values) {
            t.Append();
            for (const auto& [field, value] : values)
                t.FieldByName(QString::fromLatin1(field)).SetValue(value);
            t.Post();
        };
        const QString txt = AppPaths().TxtPath;
        QDir().mkpath(txt);
        for (const char* f : {"z.rtf", "a.rtf", "v.rtf", "n.rtf"})
            QFile(txt + S(f)).open(QIODevice::WriteOnly);
        // "Zusatz" is added before "Anhang" so that the tree has to sort them by name.
        add(bausteine, {{"Baustein", S("Zusatz")}, {"Filename", S("z.rtf")}, {"WG18599Valid", true}});
        add(bausteine, {{"Baustein", S("Anhang")}, {"Filename", S("a.rtf")}, {"WG18599Valid", true}});
        add(bausteine, {{"Baustein", S("Nur Varianten")}, {"Filename", S("v.rtf")}, {"WG18599Valid", true}, {"SValid", false}});
        add(bausteine, {{"Baustein", S("Nur Stammdaten")}, {"Filename", S("n.rtf")}, {"WG18599Valid", true}, {"VValid", false}});
        // Points to the existing n.rtf, so it is WG18599Valid that keeps this block out of the
        // residential tree, not an absent file.
        add(bausteine, {{"Baustein", S("Nichtwohnbau")}, {"Filename", S("n.rtf")}, {"WG18599Valid", false}});
        add(formulare, {{"Typ", 3}, {"Name", S("Inhaltsverzeichnis")}, {"SValid", true}, {"VValid", false}, {"WG18599Valid", true}});
        // Allowed for master data and variants, yet absent from the tree; of the two form rows,
        // the one with Typ 3 is listed.
        add(formulare, {{"Typ", 1}, {"Name", S("Kein Formular")}, {"SValid", true}, {"VValid", true}, {"WG18599Valid", true}});
        k.Bausteine = &bausteine;
        k.Formulare = &formulare;
        k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
        k.TxtPath = txt;
        k.PrjMode = prjWG;
    }
    // Turns each group into one line, "Caption: child, child", with a star behind children marked
    // NurVarianten. An empty group keeps its line, ending in a colon and a space.
    static QStringList Tree(const QVector<TBausteinGruppe>& groups)
    {
        QStringList out;
        for (const TBausteinGruppe& g : groups) {
            QStringList kinder;
            for (const TBausteinKnoten& n : g.Kinder)
                kinder << n.Caption + (n.NurVarianten ? S("*") : QString());
            out << g.Caption + S(": ") + kinder.join(S(", "));
        }
        return out;
    }
};

TEST_F(BerichtSeitenRegelnTest, TheTreeListsWhatTheKindAndTheVariantAllow)
{
    const QStringList list = doc->VariantenListe;
    ASSERT_GE(list.size(), 3);
    // Entry 0 of the list is the master data, so the variants group starts at entry 1. The block
    // for variants is offered in the master data too, but marked.
    EXPECT_EQ(Tree(BausteinBaum(k, 0, list)),
              (QStringList{S("Formulare: Inhaltsverzeichnis"), S("Grafiken: "), S("Tabellen: "),
                           S("Textbausteine: Anhang, Nur Stammdaten, Nur Varianten*, Zusatz"),
                           S("Varianten: ") + QStringList(list.mid(1)).join(S(", "))}));
    // For a variant, the mark, the blocks for master data and the whole variants group are gone,
    // and the form with VValid false leaves its group empty.
    EXPECT_EQ(Tree(BausteinBaum(k, 2, list)),
              (QStringList{S("Formulare: "), S("Grafiken: "), S("Tabellen: "), S("Textbausteine: Anhang, Nur Varianten, Zusatz")}));
}

TEST_F(BerichtSeitenRegelnTest, AddingRemovingAndTheVariantChoices)
{
    ClearDefinition();
    Add(S("Inhaltsverzeichnis"), icFormular, 0, 0, 0);
    // The table of contents exists once, also when another variant is active.
    doc->AktiveVariante = 2;
    EXPECT_FALSE(AddBerichtBaustein(*doc, {S("Inhaltsverzeichnis"), icFormular, false}));
    EXPECT_TRUE(AddBerichtBaustein(*doc, {S("Zusatz"), icText, false}));
    // The returned text is the error message; an empty string means that the file was added.
    EXPECT_EQ(AddBerichtDatei(*doc, S("/tmp/bericht.pdf")), S("Nur Textfiles (*.txt) oder RTF-Dateien (*.rtf) sind zugelassen!"));
    EXPECT_EQ(AddBerichtDatei(*doc, AppPaths().TxtPath + S("fehlt.txt")), S("Textdatei existiert nicht!"));
    EXPECT_EQ(AddBerichtDatei(*doc, AppPaths().TxtPath + S("a.rtf")), QString());
    // New rows take the active variant for both numbers. The refused files have left no row.
    EXPECT_EQ(Rows(2), (QStringList{S("Zusatz/2/2"), S("a.rtf/2/2")}));
    doc->AktiveVariante = 0;
    const QString var2 = VNameOf(*doc, 2);
    EXPECT_TRUE(AddBerichtBaustein(*doc, {var2, icVariante, false}));
    // A variant block in the master data keeps both facts apart: it is about variant 2 and belongs
    // to selection 0.
    EXPECT_EQ(Rows(0), (QStringList{S("Inhaltsverzeichnis/0/0"), var2 + S("/2/0")}));

    // Removing by identity takes exactly those rows.
    QList<qint64> ids;
    for (const TRowRef& row : Bericht().Store().AllRows())
        if (row.Value(S("VarFilter")).toInt() == 2)
            ids << row.Value(S("ID")).toLongLong();
    // The last identity is the row added last, a.rtf.
    RemoveBerichtRows(*doc, {ids.last()});
    EXPECT_EQ(Rows(2), QStringList{S("Zusatz/2/2")});
    // Clears the selection of the active variant, now 0; the row of variant 2 stays.
    ClearBerichtVariante(*doc);
    EXPECT_TRUE(Rows(0).isEmpty());
    EXPECT_EQ(Rows(2).size(), 1);

    // The variant column: every variant for a block valid in both, no master data for a block
    // valid only in variants, the row's own entry for one valid in neither.
    const QStringList list = doc->VariantenListe;
    auto names = [](const QVector<QPair<QVariant, QString>>& items) {
        QStringList out;
        for (const auto& [value, text] : items)
            out << text;
        return out;
    };
    EXPECT_EQ(names(BerichtVariantenItems(*doc, k, S("Zusatz"), 0)), list);
    EXPECT_EQ(names(BerichtVariantenItems(*doc, k, S("Nur Varianten"), 0)), list.mid(1));
    EXPECT_EQ(names(BerichtVariantenItems(*doc, k, S("Nur Stammdaten"), 0)), list.mid(0, 1));
    EXPECT_EQ(names(BerichtVariantenItems(*doc, k, S("Gibt es nicht"), 2)), QStringList{var2});
    // The names above say nothing about the stored values: each item must carry the variant's
    // number, not its position in the list.
    EXPECT_EQ(BerichtVariantenItems(*doc, k, S("Zusatz"), 0).value(2).first.toInt(), VNrOf(*doc, list[2]));

    // After removals the numbers have gaps: a new block still goes last.
    ClearAll();
    Add(S("Erster"), icText, 0, 0, 0);
    // The numbers 0 and 5 leave a gap. A new number taken from the row count would be 2 and would
    // sort before "Zweiter", so it has to come from the highest number.
    Add(S("Zweiter"), icText, 0, 5, 0);
    EXPECT_TRUE(AddBerichtBaustein(*doc, {S("Anhang"), icText, false}));
    EXPECT_EQ(Rows(0), (QStringList{S("Erster/0/0"), S("Zweiter/0/0"), S("Anhang/0/0")}));
}

TEST(BausteinFormatRegeln, PageNumberBitsAreDroppedAndTheRowWins)
{
    // Without a value in the row the second argument is used. A value in the row replaces it
    // entirely, with no merging of bits, and 0 counts as a value, unlike an empty variant.
    EXPECT_EQ(StartFormat(QVariant(), bfLinecont | bfNewafter), bfLinecont | bfNewafter);
    EXPECT_EQ(StartFormat(QVariant(int(bfPagenum | bfLinecont)), bfNewafter), bfPagenum | bfLinecont);
    EXPECT_EQ(StartFormat(QVariant(0), bfNewafter), 0);
    EXPECT_EQ(FormatErgebnis(true, false, false, false), bfLinecont);
    // Built from the four switches alone, so even with all of them set bfPagenum is absent,
    // although StartFormat passes that bit on from a row.
    EXPECT_EQ(FormatErgebnis(true, true, true, true), bfLinecont | bfNewbefore | bfNewafter | bfHeadline);
}

}  // namespace
