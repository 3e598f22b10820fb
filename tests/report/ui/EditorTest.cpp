// The editor window: reading and writing rich text and plain text, page breaks and formats
// through the report model, and the question before unsaved text is closed. Texts are test data.

#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"
#include "model/datenmodul.h"
#include "platform/os/Settings.h"
#include "platform/widgets/FensterListe.h"
#include "platform/widgets/ui/LexSuch.h"
#include "report/ui/Editor.h"
#include "report/ui/EditorDialoge.h"
#include "report/ui/EditorDokument.h"
#include "report/ui/EditorFormatDialoge.h"
#include "../SampleDokument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPdfDocument>
#include <QPushButton>
#include <QTest>
#include <QTextTable>
#include <QTimer>
#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class EditorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    QString Path(const char* name) const { return dir.path() + QLatin1Char('/') + QString::fromLatin1(name); }
    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(EditorTest, RichTextRoundTripKeepsFormatsAndPageBreaks)
{
    const QString file = Path("bericht.rtf");
    Write(file, "{\\rtf1\\ansi {\\b Fett} normal\\par\\pagebb Zweite Seite \\u228?\\par}");
    TfrmEditor editor(nullptr, S("Haus"));
    ASSERT_TRUE(editor.LoadFromFile(file));
    EXPECT_EQ(editor.windowTitle(), S("Editor - ") + QDir::toNativeSeparators(file));
    EXPECT_FALSE(editor.Modified());

    TBerichtDokument doc;
    TfrmEditor::ToBerichtDokument(*editor.TextMemo()->document(), doc);
    ASSERT_GE(doc.body.blocks.size(), 2);
    const TDocParagraph& first = doc.body.blocks[0].para;
    ASSERT_FALSE(first.runs.isEmpty());
    EXPECT_EQ(first.runs[0].text, S("Fett"));
    EXPECT_TRUE(first.runs[0].fmt.bold);
    EXPECT_EQ(first.Text(), S("Fett normal"));

    // Saved and read again: the same text, the bold word bold.
    QTextCursor c(editor.TextMemo()->document());
    c.movePosition(QTextCursor::End);
    c.insertText(S(" Ende"));
    EXPECT_TRUE(editor.Modified());
    const QString copy = Path("kopie.rtf");
    ASSERT_TRUE(editor.SaveToFile(copy));
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(editor.FileName(), copy);
    TBerichtDokument back;
    ASSERT_TRUE(LoadRtfDocument(copy, back));
    EXPECT_TRUE(back.PlainText().contains(S("Fett normal")));
    EXPECT_TRUE(back.PlainText().contains(S("Ende")));
    EXPECT_TRUE(back.body.blocks[0].para.runs[0].fmt.bold);
}

TEST_F(EditorTest, PlainTextInUtf8OrWindows1252AndAnUnreadableFile)
{
    const QString utf8 = Path("notiz.txt");
    Write(utf8, "Wärme\nzweite Zeile");
    TfrmEditor editor;
    ASSERT_TRUE(editor.LoadFromFile(utf8));
    EXPECT_EQ(editor.TextMemo()->toPlainText(), S("Wärme\nzweite Zeile"));
    const QString ansi = Path("alt.txt");
    Write(ansi, "W\xE4rme");
    ASSERT_TRUE(editor.LoadFromFile(ansi));
    EXPECT_EQ(editor.TextMemo()->toPlainText(), S("Wärme"));
    ASSERT_TRUE(editor.SaveToFile(utf8));
    QFile f(utf8);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("W\xC3\xA4rme"));
    EXPECT_FALSE(editor.LoadFromFile(Path("fehlt.rtf")));
    EXPECT_EQ(editor.FileName(), utf8);  // the open text stays
}

TEST_F(EditorTest, ClosingChangedTextAsksAndCancelKeepsTheWindow)
{
    auto* editor = new TfrmEditor;
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->TextMemo()->setPlainText(S("neu"));
    editor->SetModified(true);
    editor->show();
    prompt.Answer(mrCancel);
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    prompt.Answer(mrNo);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(prompt.AskedTexts().size(), 2);
    delete editor;
}

// A memo of a table row: Cancel keeps the window and the memo, No keeps the old text, Yes writes.
TEST_F(EditorTest, MemoCloseCancelNoYesAndTheDefaultsOfTheCaption)
{
    TMemTable t(QStringLiteral("ProjektTabelle"));
    t.SetFields(QStringLiteral("`ID` int; `Projektbeschreibung` memo"));
    t.Open();
    t.Append();
    t.FieldByName(S("Projektbeschreibung")).SetAsString(S("alt"));
    t.Post();
    for (const TModalResult answer : {mrCancel, mrNo, mrYes}) {
        auto* editor = new TfrmEditor;
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->SetMemo(&t, S("Projektbeschreibung"), S("Projekt-Beschreibung"));
        EXPECT_EQ(editor->windowTitle(), S("Projekt-Beschreibung"));
        EXPECT_EQ(editor->TextMemo()->toPlainText(), S("alt"));
        editor->TextMemo()->setPlainText(S("neu"));
        editor->SetModified(true);  // as typing does
        editor->show();
        prompt.Answer(answer);
        EXPECT_EQ(editor->close(), answer != mrCancel);
        EXPECT_EQ(prompt.AskedTexts().last(), S("Änderungen in 'Projekt-Beschreibung' speichern?"));
        const QString memo = t.FieldByName(S("Projektbeschreibung")).AsString();
        if (answer == mrYes)
            EXPECT_TRUE(memo.startsWith(S("{\\rtf")) && memo.contains(S("neu"))) << memo.toStdString();
        else
            EXPECT_EQ(memo, S("alt"));
        delete editor;
    }
    if (t.State() == dsEdit)
        t.Post();

    // Defaults: written into the user's configuration folder and read from there.
    const QString config = dir.path() + S("/config/");
    const QString before = AppPaths().UserConfigPath;
    MutableAppPaths().UserConfigPath = config;
    TfrmEditor editor;
    editor.SetMemo(&t, S("Projektbeschreibung"), S("Projekt-Beschreibung"));
    editor.TextMemo()->setPlainText(S("Vorgabe des Büros"));
    ASSERT_TRUE(editor.SaveVorgabe());
    EXPECT_TRUE(QFileInfo::exists(config + S("prjvorg.rtf")));
    editor.TextMemo()->setPlainText(S("anders"));
    ASSERT_TRUE(editor.LoadVorgabe());
    EXPECT_TRUE(editor.TextMemo()->toPlainText().contains(S("Vorgabe des Büros")));
    EXPECT_TRUE(editor.Modified());
    editor.SetModified(false);

    // A caption without a default leaves the text and its state alone.
    TfrmEditor other;
    other.SetMemo(&t, S("Projektbeschreibung"), S("Notiz"));
    other.TextMemo()->setPlainText(S("bleibt"));
    other.SetModified(false);
    EXPECT_FALSE(other.LoadVorgabe());
    EXPECT_EQ(other.TextMemo()->toPlainText(), S("bleibt"));
    EXPECT_FALSE(other.Modified());
    MutableAppPaths().UserConfigPath = before;
}


// Runs the action on the modal dialog that the next command opens.
void OnNextDialog(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

QAction* Action(const TfrmEditor& editor, const char* name)
{
    QAction* a = editor.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

QByteArray Png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A report as the report run writes it: header and footer with page fields, a named table
// with a merged and framed cell, a picture, a bookmark, a page break and the variables.
TBerichtDokument SampleReport()
{
    TBerichtDokument doc;
    TDocCharFormat bold;
    bold.bold = true;
    doc.AddBookmark(S("_Toc0"));
    doc.AddText(S("Einleitung"), bold);
    doc.NewParagraph();
    doc.AddText(S("Wärmedämmung der Außenwand"), TDocCharFormat());
    const int t = doc.CreateTable(S("Inhalt"), 3, 2, {2000, 3000, 1500});
    doc.MergeCell(t, 0, 0);
    doc.Table(t).rows[1][2].borders = {true, true, true, true, 0x0000FF};
    doc.Table(t).rows[1][2].shading = 0xDDDDDD;
    doc.MoveToCell(t, 0, 0);
    doc.AddText(S("Kopf über zwei"), bold);
    doc.MoveToCell(t, 2, 1);
    doc.AddText(S("12,5"), TDocCharFormat());
    doc.GotoDocEnd();
    TDocRun pic;
    pic.kind = rkPicture;
    pic.picture = Png(8, 4);
    pic.picWidth = 1200;
    pic.picHeight = 600;
    doc.AddRun(pic);
    doc.NewParagraph();
    doc.CurrentParagraph().pageBreakBefore = true;
    doc.AddText(S("Zweite Seite"), TDocCharFormat());
    doc.SetPos({dsHeader, 0});
    doc.AddText(S("Haus Seite "), TDocCharFormat());
    TDocRun page;
    page.kind = rkField;
    page.field = dfPage;
    page.text = S("1");
    doc.AddRun(page);
    doc.SetPos({dsFooter, 0});
    TDocRun date;
    date.kind = rkField;
    date.field = dfDate;
    date.text = S("29.12.2026");
    doc.AddRun(date);
    doc.SetVariable(S("PrintHeaderFooter"), S("2"));
    doc.SetVariable(S("PageOffset"), S("4"));
    return doc;
}

TEST_F(EditorTest, AReportKeepsTablesPicturesFieldsHeaderFooterAndVariablesThroughTheEditor)
{
    const QString file = Path("bericht.rtf");
    Write(file, WriteRtf(SampleReport()));
    TfrmEditor editor;
    ASSERT_TRUE(editor.LoadFromFile(file));
    EXPECT_EQ(editor.PrintHeaderFooter(), 2);
    EXPECT_EQ(editor.PageOffset(), 4);
    EXPECT_TRUE(Action(editor, "actDruckKopfFuss2")->isChecked());
    // The table shows as a table, with its name.
    QTextCursor c(editor.TextMemo()->document());
    ASSERT_TRUE(c.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2));
    ASSERT_NE(c.currentTable(), nullptr);
    EXPECT_EQ(c.currentTable()->columns(), 3);
    EXPECT_EQ(c.currentTable()->cellAt(0, 0).columnSpan(), 2);

    TBerichtDokument first;
    editor.Dokument(first);
    const QString copy = Path("kopie.rtf");
    ASSERT_TRUE(editor.SaveToFile(copy));
    TBerichtDokument back;
    ASSERT_TRUE(LoadRtfDocument(copy, back));
    // Saving what was read loses nothing: the second reading is the first.
    EXPECT_EQ(back.Dump(), first.Dump());
    EXPECT_EQ(back.Variable(S("PrintHeaderFooter")), S("2"));
    EXPECT_EQ(back.Variable(S("PageOffset")), S("4"));
    const int t = back.FindTable(S("Inhalt"));
    ASSERT_GE(t, 0);
    const TDocTable& table = back.Table(t);
    EXPECT_EQ(table.widths, (QList<int>{2000, 3000, 1500}));
    EXPECT_EQ(table.rows[0][0].colSpan, 2);
    EXPECT_TRUE(table.rows[0][1].covered);
    EXPECT_EQ(table.rows[0][0].paras[0].Text(), S("Kopf über zwei"));
    EXPECT_TRUE(table.rows[0][0].paras[0].runs[0].fmt.bold);
    EXPECT_TRUE(table.rows[1][2].borders.top && table.rows[1][2].borders.right);
    // The screen's guide lines are no borders of the document.
    EXPECT_FALSE(table.rows[1][0].borders.top || table.rows[1][0].borders.left);
    EXPECT_EQ(table.rows[1][2].borders.colour, 0x0000FF);
    EXPECT_EQ(table.rows[1][2].shading, 0xDDDDDD);
    EXPECT_EQ(table.rows[1][2].paras[0].Text(), S("12,5"));
    EXPECT_EQ(back.body.blocks[0].para.bookmarks, QStringList{S("_Toc0")});
    bool picture = false, pageBreak = false;
    for (const TDocBlock& b : back.body.blocks) {
        pageBreak = pageBreak || (b.para.pageBreakBefore && b.para.Text() == S("Zweite Seite"));
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture) {
                picture = true;
                EXPECT_EQ(r.picture, Png(8, 4));
                EXPECT_EQ(r.picWidth, 1200);
                EXPECT_EQ(r.picHeight, 600);
            }
    }
    EXPECT_TRUE(picture);
    EXPECT_TRUE(pageBreak);
    ASSERT_EQ(back.header.blocks[0].para.runs.size(), 2);
    EXPECT_EQ(back.header.blocks[0].para.runs[1].kind, rkField);
    EXPECT_EQ(back.header.blocks[0].para.runs[1].field, dfPage);
    EXPECT_EQ(back.footer.blocks[0].para.runs[0].field, dfDate);
    EXPECT_EQ(back.footer.blocks[0].para.runs[0].text, S("29.12.2026"));
}

// The print mode travels with the file; a bad or missing value keeps the default (all pages).
TEST_F(EditorTest, PrintHeaderFooterIsStoredInTheFileAndReadBack)
{
    const std::pair<int, QByteArray> cases[] = {{0, "0"}, {3, "3"}};
    for (const auto& [mode, text] : cases) {
        TfrmEditor editor;
        editor.TextMemo()->setPlainText(S("Text"));
        Action(editor, QByteArray("actDruckKopfFuss" + QByteArray::number(mode)).constData())->trigger();
        EXPECT_EQ(editor.PrintHeaderFooter(), mode);
        EXPECT_TRUE(editor.Modified());
        const QString file = Path("modus.rtf");
        ASSERT_TRUE(editor.SaveToFile(file));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("{\\*\\docvar {PrintHeaderFooter}{" + text + "}}"));
        TfrmEditor reopened;
        ASSERT_TRUE(reopened.LoadFromFile(file));
        EXPECT_EQ(reopened.PrintHeaderFooter(), mode);
        EXPECT_FALSE(reopened.Modified());
    }
    const QString bad = Path("schlecht.rtf");
    Write(bad, "{\\rtf1\\ansi{\\*\\docvar {PrintHeaderFooter}{x}}{\\*\\docvar {PageOffset}{}}Text\\par}");
    TfrmEditor editor;
    ASSERT_TRUE(editor.LoadFromFile(bad));
    EXPECT_EQ(editor.PrintHeaderFooter(), 1);
    EXPECT_EQ(editor.PageOffset(), 0);
}

TEST_F(EditorTest, TableNameRefusesTheDelimitersAndRenamesTheTableAtTheCursor)
{
    TfrmTableName dialog(nullptr, S("Inhalt"));
    EXPECT_TRUE(dialog.edAlt->isReadOnly());
    dialog.edNeu->clear();
    QTest::keyClicks(dialog.edNeu, S("Wer=te[1]"));
    EXPECT_EQ(dialog.edNeu->text(), S("Werte1"));

    TfrmEditor editor;
    editor.TextMemo()->setPlainText(S("ohne Tabelle"));
    editor.TabellenName();
    EXPECT_EQ(prompt.AskedTexts().last(), S("Keine Tabelle vorhanden!"));

    const QString file = Path("tabelle.rtf");
    Write(file, WriteRtf(SampleReport()));
    ASSERT_TRUE(editor.LoadFromFile(file));
    QTextCursor c(editor.TextMemo()->document());
    c.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
    editor.TextMemo()->setTextCursor(c);
    QString shownOld;
    OnNextDialog([&](QWidget* w) {
        auto* d = qobject_cast<TfrmTableName*>(w);
        ASSERT_NE(d, nullptr);
        shownOld = d->edAlt->text();
        d->edNeu->setText(S("Kennwerte"));
        d->accept();
    });
    Action(editor, "actTabellenName")->trigger();
    EXPECT_EQ(shownOld, S("Inhalt"));
    EXPECT_TRUE(editor.Modified());
    TBerichtDokument doc;
    editor.Dokument(doc);
    EXPECT_GE(doc.FindTable(S("Kennwerte")), 0);
    EXPECT_LT(doc.FindTable(S("Inhalt")), 0);
}

// The four placeholder commands: each searches its catalogue and inserts its text; a text
// module's file is inserted, the window keeps its file name.
TEST_F(EditorTest, PlaceholderCommandsInsertWhatTheCatalogueRowNames)
{
    TData data;  // test data: one row per catalogue
    for (TMemTable* t : {&data.VarTabelle, &data.GrafikTabelle, &data.TabellenTabelle, &data.BausteinTabelle})
        t->SetReadOnly(false);
    data.VarTabelle.SetFields(S("`INum` int; `Name` atext 60"));
    data.GrafikTabelle.SetFields(S("`Bezeichnung` atext 60"));
    data.TabellenTabelle.SetFields(S("`Bezeichnung` atext 60"));
    data.BausteinTabelle.SetFields(S("`Baustein` atext 60; `Filename` atext 80"));
    for (TMemTable* t : {&data.VarTabelle, &data.GrafikTabelle, &data.TabellenTabelle, &data.BausteinTabelle})
        t->Open();
    auto row = [](TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values) {
        t.Append();
        for (const auto& [field, value] : values)
            t.SetFieldValue(QString::fromLatin1(field), value);
        t.Post();
    };
    row(data.VarTabelle, {{"INum", 12}, {"Name", S("Heizwärmebedarf")}});
    row(data.GrafikTabelle, {{"Bezeichnung", S("Energiebilanz")}});
    row(data.TabellenTabelle, {{"Bezeichnung", S("Bauteile")}});
    const QString module = Path("vorbemerkung.txt");
    Write(module, "Vorbemerkung des Gutachters");
    row(data.BausteinTabelle, {{"Baustein", S("Vorbemerkung")}, {"Filename", QFileInfo(module).fileName()}});
    const QString before = AppPaths().TxtPath;
    MutableAppPaths().TxtPath = dir.path() + QLatin1Char('/');

    struct TCase {
        const char* action;
        const char* label;
        QString inserted;
    } cases[] = {
        {"actPlatzhalter", "Platzhalter Variable:", S("#V12")},
        {"actGrafikPlatzhalter", "Grafik:", S("{{#G\"Energiebilanz\";Stammdaten}}")},
        {"actTabellePlatzhalter", "Tabelle:", S("{{#T\"Bauteile\";Stammdaten}}")},
        {"actTextbaustein", "Textbaustein einfügen:", S("Vorbemerkung des Gutachters")},
    };
    for (const TCase& k : cases) {
        TfrmEditor editor;
        editor.SetKatalog([&data] { return &data; });
        const QString file = Path("text.rtf");
        Write(file, "{\\rtf1\\ansi Anfang \\par}");
        ASSERT_TRUE(editor.LoadFromFile(file));
        QString label;
        OnNextDialog([&](QWidget* w) {
            auto* d = qobject_cast<TfrmLexSuch*>(w);
            ASSERT_NE(d, nullptr);
            label = d->EintragLabel->text();
            d->btnOK->click();
        });
        Action(editor, k.action)->trigger();
        EXPECT_EQ(label, S(k.label)) << k.action;
        EXPECT_TRUE(editor.TextMemo()->toPlainText().startsWith(k.inserted + S("Anfang"))) << k.action << " "
                                                                                            << editor.TextMemo()->toPlainText().toStdString();
        EXPECT_TRUE(editor.Modified());
        EXPECT_EQ(editor.FileName(), file);
    }
    // A read-only text takes no variable, but the chart placeholder still.
    TfrmEditor editor;
    editor.SetKatalog([&data] { return &data; });
    editor.SetReadOnly(true);
    editor.PlatzhalterEinfuegen();  // no dialog: returns at once
    EXPECT_TRUE(editor.TextMemo()->toPlainText().isEmpty());
    OnNextDialog([](QWidget* w) { qobject_cast<TfrmLexSuch*>(w)->btnOK->click(); });
    editor.GrafikEinfuegen();
    EXPECT_EQ(editor.TextMemo()->toPlainText(), S("{{#G\"Energiebilanz\";Stammdaten}}"));
    // A module whose file is missing gives the hint and inserts nothing.
    data.BausteinTabelle.Edit();
    data.BausteinTabelle.SetFieldValue(S("Filename"), S("fehlt.rtf"));
    data.BausteinTabelle.Post();
    TfrmEditor other;
    other.SetKatalog([&data] { return &data; });
    OnNextDialog([](QWidget* w) { qobject_cast<TfrmLexSuch*>(w)->btnOK->click(); });
    other.TextbausteinEinfuegen();
    EXPECT_TRUE(other.TextMemo()->toPlainText().isEmpty());
    EXPECT_TRUE(prompt.AskedTexts().last().contains(S("fehlt.rtf"))) << prompt.AskedTexts().last().toStdString();
    MutableAppPaths().TxtPath = before;
}

TEST_F(EditorTest, UndoHintsNameTheStepAndPicturesOfOtherKindsInsertNothing)
{
    TfrmEditor editor;
    QAction* undo = Action(editor, "actUndo");
    QAction* redo = Action(editor, "actRedo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), S("Undo"));
    Action(editor, "actSeitenumbruch")->trigger();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), S("Undo: Seitenwechsel"));
    const QString png = Path("bild.png");
    Write(png, Png(20, 10));
    ASSERT_TRUE(editor.InsertPictureFile(png));
    EXPECT_EQ(editor.UndoHint(), S("Undo: Grafik einfügen"));
    undo->trigger();
    EXPECT_EQ(editor.UndoHint(), S("Undo: Seitenwechsel"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->toolTip(), S("Redo: Grafik einfügen"));
    redo->trigger();
    EXPECT_EQ(editor.UndoHint(), S("Undo: Grafik einfügen"));
    EXPECT_EQ(editor.RedoHint(), S("Redo"));

    // Another kind of file, or a read-only text: nothing is inserted.
    const QString text = Path("bild.txt");
    Write(text, "kein Bild");
    const QString before = editor.TextMemo()->toHtml();
    EXPECT_FALSE(editor.InsertPictureFile(text));
    editor.SetReadOnly(true);
    EXPECT_FALSE(editor.InsertPictureFile(png));
    EXPECT_EQ(editor.TextMemo()->toHtml(), before);
    // The picture is saved with its size (20 x 10 pixels at 96 dpi = 300 x 150 twips).
    TBerichtDokument doc;
    editor.Dokument(doc);
    int pictures = 0;
    doc.ForEachRun([&](TDocRun& r) {
        if (r.kind == rkPicture) {
            ++pictures;
            EXPECT_EQ(r.picWidth, 300);
            EXPECT_EQ(r.picHeight, 150);
            EXPECT_FALSE(r.jpeg);
        }
    });
    EXPECT_EQ(pictures, 1);
    // The status line counts the marked pages.
    EXPECT_EQ(editor.StatusText(), S("Seite 2/2 Zeile 1"));
}

// Dark pixels in a band of the page (fractions of its height).
int DarkPixels(const QImage& page, double from, double to)
{
    int dark = 0;
    for (int y = int(page.height() * from); y < int(page.height() * to); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qAlpha(page.pixel(x, y)) > 128 && qGray(page.pixel(x, y)) < 128;
    return dark;
}

// A two-page text with a header "not on the first page": the PDF has two pages, the header
// only on the second, the program and the author in its metadata.
TEST_F(EditorTest, PdfExportOfTwoPagesWithTheHeaderFromTheSecondPage)
{
    Settings().SetValue(eixPDFAutostart, false);
    Settings().SetValue(eixPDFAuthor, S("Büro Muster"));
    const QString file = Path("bericht.rtf");
    Write(file, WriteRtf(SampleReport()));
    TfrmEditor editor;
    ASSERT_TRUE(editor.LoadFromFile(file));
    EXPECT_EQ(editor.PageCount(), 2);
    const QString pdf = Path("bericht.pdf");
    ASSERT_TRUE(editor.ExportPdf(pdf));
    QFile raw(pdf);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.contains("QIV Trivelmoranda 2027"));
    EXPECT_TRUE(bytes.contains("bericht.pdf"));

    QPdfDocument reader;
    ASSERT_EQ(reader.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 2);
    EXPECT_TRUE(bytes.contains(S("Büro Muster").toUtf8()));  // the author in the document's metadata
    const QImage first = reader.render(0, QSize(420, 594));
    const QImage second = reader.render(1, QSize(420, 594));
    EXPECT_EQ(DarkPixels(first, 0.0, 0.055), 0);  // no header on page 1
    EXPECT_GT(DarkPixels(second, 0.0, 0.055), 0);
    EXPECT_GT(DarkPixels(first, 0.06, 0.3), 0);   // the body on both pages
    EXPECT_GT(DarkPixels(second, 0.06, 0.3), 0);
    // The header's page field counts from the offset: page 2 of the file prints "6".
    EXPECT_TRUE(reader.getAllText(1).text().contains(S("Haus Seite 6"))) << reader.getAllText(1).text().toStdString();
    Settings().ResetToDefaults();
}

TEST_F(EditorTest, SpellCheckFindsTheUnknownWordOrIsDisabledWithAHint)
{
    TfrmEditor editor;
    editor.TextMemo()->setPlainText(S("Das Haus hat eine Wärmedämmmung und ein Dach."));
    QAction* start = Action(editor, "actRechtschreibung");
    if (!editor.SpellCheckAvailable()) {
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(start->toolTip().isEmpty());
        GTEST_SKIP() << "no German dictionary";
    }
    EXPECT_EQ(editor.NextUnknownWord(), S("Wärmedämmmung"));
    EXPECT_EQ(editor.TextMemo()->textCursor().selectedText(), S("Wärmedämmmung"));
    EXPECT_TRUE(editor.NextUnknownWord().isEmpty());
    // Through the command: the user's correction replaces the word.
    QTextCursor c(editor.TextMemo()->document());
    editor.TextMemo()->setTextCursor(c);
    prompt.AnswerText(S("Wärmedämmung"));
    start->trigger();
    EXPECT_EQ(editor.TextMemo()->toPlainText(), S("Das Haus hat eine Wärmedämmung und ein Dach."));
    editor.SetSpellAsYouGo(true);
    EXPECT_TRUE(Action(editor, "actSpellAsYouGo")->isChecked());
    // An own word added in the settings ("userdic.dic") counts as right at once.
    editor.TextMemo()->setPlainText(S("Der Kennwert Trivelwert ist gut."));
    editor.TextMemo()->setTextCursor(QTextCursor(editor.TextMemo()->document()));
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmRechtschreibung*>(w);
        ASSERT_NE(d, nullptr);
        d->edWort->setText(S("Trivelwert"));
        d->btnHinzufuegen->click();
        d->accept();
    });
    Action(editor, "actRechtschreibungEinstellen")->trigger();
    EXPECT_TRUE(editor.NextUnknownWord().isEmpty());
    EXPECT_TRUE(Action(editor, "actSpellAsYouGo")->isChecked());
    QFile dic(AppPaths().DBPath + S("userdic.dic"));
    ASSERT_TRUE(dic.open(QIODevice::ReadOnly));
    EXPECT_EQ(dic.readAll(), QByteArray("Trivelwert\n"));
    dic.remove();
    editor.SetSpellAsYouGo(false);
}

} // namespace

namespace {

// The editor with the paragraphs, all selected.
void Paragraphs(TfrmEditor& editor, const QString& text)
{
    editor.TextMemo()->setPlainText(text);
    editor.TextMemo()->selectAll();
}

TBerichtDokument Body(const TfrmEditor& editor)
{
    TBerichtDokument doc;
    editor.Dokument(doc);
    return doc;
}

}  // namespace

// Paragraph, tabs, bullets and style: set through their dialogs on the selected paragraphs,
// kept through the saved file.
TEST_F(EditorTest, ParagraphDialogsFormatTheSelectedParagraphsAndTheFileKeepsThem)
{
    TfrmEditor editor;
    Paragraphs(editor, S("Eins\nZwei\nDrei"));
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmAbsatz*>(w);
        ASSERT_NE(d, nullptr);
        d->cbAusrichtung->setCurrentIndex(1);
        d->edLinks->setValue(1.0);
        d->edErsteZeile->setValue(-0.5);
        d->edVor->setValue(6);
        d->chkZusammen->setChecked(true);
        d->accept();
    });
    Action(editor, "actAbsatz")->trigger();
    for (const TDocBlock& b : Body(editor).body.blocks) {
        EXPECT_EQ(b.para.align, daCenter);
        EXPECT_EQ(b.para.leftIndent, 567);
        EXPECT_EQ(b.para.firstIndent, -283);
        EXPECT_EQ(b.para.spaceBefore, 120);
        EXPECT_TRUE(b.para.keepNext);
    }

    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmTabulatoren*>(w);
        ASSERT_NE(d, nullptr);
        d->edPosition->setValue(5.0);
        d->cbArt->setCurrentIndex(dtDecimal);
        d->btnSetzen->click();
        d->edPosition->setValue(2.0);
        d->cbArt->setCurrentIndex(dtRight);
        d->btnSetzen->click();
        EXPECT_EQ(d->lbTabs->count(), 2);
        d->accept();
    });
    Action(editor, "actTabulatoren")->trigger();
    const QList<TDocTabStop> tabs = Body(editor).body.blocks[1].para.tabs;
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].pos, 1134);
    EXPECT_EQ(tabs[0].kind, dtRight);
    EXPECT_EQ(tabs[1].pos, 2835);
    EXPECT_EQ(tabs[1].kind, dtDecimal);

    // Numbers in front with a hanging indent, then taken away again.
    auto bullets = [&](TfrmBullets::TArt art) {
        editor.TextMemo()->selectAll();
        OnNextDialog([art](QWidget* w) {
            auto* d = qobject_cast<TfrmBullets*>(w);
            ASSERT_NE(d, nullptr);
            d->lbArten->setCurrentRow(art);
            d->accept();
        });
        Action(editor, "actBullets")->trigger();
    };
    bullets(TfrmBullets::bZahl);
    TBerichtDokument numbered = Body(editor);
    EXPECT_EQ(numbered.PlainText(), S("1.\tEins\n2.\tZwei\n3.\tDrei"));
    EXPECT_EQ(numbered.body.blocks[2].para.leftIndent, 927);
    EXPECT_EQ(numbered.body.blocks[2].para.firstIndent, -360);
    bullets(TfrmBullets::bPunkt);
    EXPECT_EQ(Body(editor).PlainText(), S("\u2022\tEins\n\u2022\tZwei\n\u2022\tDrei"));
    EXPECT_EQ(Body(editor).body.blocks[0].para.leftIndent, 927);
    bullets(TfrmBullets::bNone);
    EXPECT_EQ(Body(editor).PlainText(), S("Eins\nZwei\nDrei"));
    EXPECT_EQ(Body(editor).body.blocks[0].para.leftIndent, 567);
    EXPECT_EQ(Body(editor).body.blocks[0].para.firstIndent, 0);

    editor.TextMemo()->selectAll();
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmFormatvorlage*>(w);
        ASSERT_NE(d, nullptr);
        d->cbVorlage->setCurrentText(S("Heading 1"));
        d->accept();
    });
    Action(editor, "actFormatvorlage")->trigger();
    EXPECT_EQ(Body(editor).body.blocks[0].para.style, S("Heading 1"));

    // Saved and opened again: the same paragraphs.
    const QString file = Path("absatz.rtf");
    ASSERT_TRUE(editor.SaveToFile(file));
    TfrmEditor reopened;
    ASSERT_TRUE(reopened.LoadFromFile(file));
    EXPECT_EQ(Body(reopened).Dump(), Body(editor).Dump());
}

// Character format, special characters, and the borders of the cell at the cursor.
TEST_F(EditorTest, CharacterSymbolAndBorderDialogs)
{
    TfrmEditor editor;
    editor.TextMemo()->setPlainText(S("Fläche m2"));
    QTextCursor c(editor.TextMemo()->document());
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    editor.TextMemo()->setTextCursor(c);
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmZeichen*>(w);
        ASSERT_NE(d, nullptr);
        d->chkFett->setChecked(true);
        d->rbHoch->setChecked(true);
        d->cbFarbe->setCurrentIndex(d->cbFarbe->findText(S("Rot")));
        d->accept();
    });
    Action(editor, "actZeichen")->trigger();
    const QList<TDocRun> runs = Body(editor).body.blocks[0].para.runs;
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].text, S("2"));
    EXPECT_TRUE(runs[1].fmt.bold && runs[1].fmt.super);
    EXPECT_EQ(runs[1].fmt.colour, 0xFF0000);
    EXPECT_FALSE(runs[0].fmt.bold || runs[0].fmt.super);

    c.movePosition(QTextCursor::End);
    editor.TextMemo()->setTextCursor(c);
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmSonderzeichen*>(w);
        ASSERT_NE(d, nullptr);
        const QList<QTableWidgetItem*> found = d->tbZeichen->findItems(S("°"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        d->tbZeichen->setCurrentItem(found.first());
        d->accept();
    });
    Action(editor, "actSonderzeichen")->trigger();
    EXPECT_EQ(Body(editor).PlainText(), S("Fläche m2°"));

    // Borders belong to table cells: outside one a hint, inside the cell's lines and shading.
    Action(editor, "actRaender")->trigger();
    EXPECT_TRUE(prompt.AskedTexts().last().contains(S("Tabellenzellen")));
    editor.SetDokument(SampleReport());
    QTextTable* table = nullptr;
    for (QTextFrame* f : editor.TextMemo()->document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(f);
    ASSERT_NE(table, nullptr);
    editor.TextMemo()->setTextCursor(table->cellAt(1, 0).firstCursorPosition());
    OnNextDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmRaender*>(w);
        ASSERT_NE(d, nullptr);
        d->findChild<QPushButton*>(S("btnAlle"))->click();
        d->cbSchattierung->setCurrentIndex(d->cbSchattierung->findText(S("Gelb")));
        d->accept();
    });
    Action(editor, "actRaender")->trigger();
    const TDocCell cell = Body(editor).Table(Body(editor).FindTable(S("Inhalt"))).rows[1][0];
    EXPECT_EQ(cell.borders, (TDocBorders{true, true, true, true, -1}));
    EXPECT_EQ(cell.shading, 0xFFFF00);
}

// Cells merged across rows: by the command on selected cells, and from a file; saved, they
// read back merged.
TEST_F(EditorTest, CellsMergedAcrossRowsAreKeptThroughTheFile)
{
    TfrmEditor editor;
    editor.SetDokument(MergedDokument());
    EXPECT_EQ(Body(editor).Dump(), MergedDokument().Dump());

    TBerichtDokument plain;
    plain.AddText(S("Vor"), TDocCharFormat());
    plain.CreateTable(S("Werte"), 2, 3, {2000, 2000});
    editor.SetDokument(plain);
    EXPECT_FALSE(editor.ZellenVerbinden());  // no cells selected
    QTextTable* table = editor.TextMemo()->textCursor().currentTable();
    for (QTextFrame* f : editor.TextMemo()->document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(f);
    ASSERT_NE(table, nullptr);
    QTextCursor c = table->cellAt(0, 1).firstCursorPosition();
    c.setPosition(table->cellAt(2, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    editor.TextMemo()->setTextCursor(c);
    Action(editor, "actZellenVerbinden")->trigger();
    EXPECT_EQ(table->cellAt(0, 1).rowSpan(), 3);
    const TDocTable merged = Body(editor).Table(Body(editor).FindTable(S("Werte")));
    EXPECT_EQ(merged.rows[0][1].rowSpan, 3);
    EXPECT_TRUE(merged.rows[1][1].vcovered && merged.rows[2][1].vcovered);
    EXPECT_FALSE(merged.rows[1][0].Hidden());

    const QString file = Path("verbunden.rtf");
    ASSERT_TRUE(editor.SaveToFile(file));
    TfrmEditor reopened;
    ASSERT_TRUE(reopened.LoadFromFile(file));
    EXPECT_EQ(Body(reopened).Dump(), Body(editor).Dump());
}

// Pages as printed: automatic breaks count; the preview follows the cursor's page and a click
// on a page of the preview moves the cursor there.
TEST_F(EditorTest, StatusLineAndPreviewFollowThePrintedPages)
{
    TfrmEditor editor;
    QStringList lines;
    for (int i = 1; i <= 160; ++i)
        lines << S("Zeile %1").arg(i);
    editor.TextMemo()->setPlainText(lines.join(QLatin1Char('\n')));
    editor.TextMemo()->moveCursor(QTextCursor::Start);
    const int pages = editor.PageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(editor.StatusText(), S("Seite 1/%1 Zeile 1").arg(pages));
    editor.GotoPage(2);
    EXPECT_EQ(editor.CurrentPage(), 2);
    EXPECT_EQ(editor.StatusText(), S("Seite 2/%1 Zeile 1").arg(pages));
    const int firstOfPage2 = editor.TextMemo()->textCursor().block().blockNumber();
    EXPECT_GT(firstOfPage2, 10);
    editor.TextMemo()->moveCursor(QTextCursor::Down);
    EXPECT_EQ(editor.StatusText(), S("Seite 2/%1 Zeile 2").arg(pages));

    editor.show();
    Action(editor, "actSeitenansicht")->trigger();
    auto* preview = editor.findChild<QPrintPreviewWidget*>(S("WPPreview1"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), pages);
    editor.TextMemo()->moveCursor(QTextCursor::End);
    EXPECT_EQ(preview->currentPage(), pages);

    auto* view = preview->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* i : view->scene()->items())
        if (!i->parentItem())
            items << i;
    std::sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    ASSERT_EQ(items.size(), pages);
    view->centerOn(items[1]);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(items[1]->sceneBoundingRect().center()));
    EXPECT_EQ(editor.CurrentPage(), 2);
    EXPECT_EQ(editor.TextMemo()->textCursor().block().blockNumber(), firstOfPage2);

    // The layout modes: facing pages in the preview; the normal view closes it, the layout
    // view opens it again.
    Action(editor, "actLayout8")->trigger();
    EXPECT_EQ(preview->viewMode(), QPrintPreviewWidget::FacingPagesView);
    EXPECT_TRUE(Action(editor, "actSeitenansicht")->isChecked());
    Action(editor, "actLayout0")->trigger();
    EXPECT_EQ(editor.LayoutMode(), 0);
    EXPECT_FALSE(Action(editor, "actSeitenansicht")->isChecked());
    EXPECT_FALSE(preview->isVisible());
    Action(editor, "actLayout7")->trigger();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->viewMode(), QPrintPreviewWidget::SinglePageView);
}

// "Anpassen": a command taken off the bar stays in its menu, and the next window shows the bar
// the same way; shown again, it is back in its place.
TEST_F(EditorTest, ZoomScalesTheScreenOnlyAndTheNextWindowStartsWithIt)
{
    QByteArray rtf = "{\\rtf1\\ansi\\fs24 ";
    for (int i = 0; i < 120; ++i)
        rtf += "Zeile mit zw\\u246?lf Punkt\\par ";
    rtf += "}";
    const QString file = Path("zoom.rtf");
    Write(file, rtf);
    TfrmEditor editor;
    editor.resize(900, 700);
    editor.show();
    ASSERT_TRUE(editor.LoadFromFile(file));
    EXPECT_EQ(editor.Zoom(), 100);
    QTextDocument* d = editor.TextMemo()->document();
    auto firstLine = [d] { return d->documentLayout()->blockBoundingRect(d->begin()); };
    const QRectF normal = firstLine();
    const int pages = editor.PageCount();
    ASSERT_GE(pages, 2);

    Action(editor, "actZoom200")->trigger();
    EXPECT_EQ(editor.Zoom(), 200);
    EXPECT_NEAR(firstLine().height(), 2 * normal.height(), 0.2 * normal.height());
    // The view hits where it paints: the middle of the first line's text is inside it.
    const QTextCursor hit = editor.TextMemo()->cursorForPosition(QPoint(int(firstLine().left()) + 60, int(firstLine().center().y())));
    EXPECT_EQ(hit.block(), d->begin());
    EXPECT_GT(hit.positionInBlock(), 0);
    // Print, PDF and the file are not zoomed, nor is the text changed.
    EXPECT_EQ(editor.PageCount(), pages);
    EXPECT_FALSE(editor.Modified());
    TBerichtDokument doc;
    TfrmEditor::ToBerichtDokument(*d, doc);
    EXPECT_EQ(doc.body.blocks[0].para.runs[0].fmt.halfPoints, 24);

    Action(editor, "actZoomOut")->trigger();
    EXPECT_EQ(editor.Zoom(), 190);
    {
        TfrmEditor next;
        EXPECT_EQ(next.Zoom(), 190);
    }
    editor.SetZoom(1000);
    EXPECT_EQ(editor.Zoom(), TfrmEditor::MaxZoom);
    Action(editor, "actZoom100")->trigger();
    EXPECT_EQ(editor.Zoom(), 100);
    EXPECT_NEAR(firstLine().height(), normal.height(), 0.5);
}

TEST_F(EditorTest, TheWindowListEntryFollowsTheFileAndTheMemo)
{
    auto* editor = new TfrmEditor;
    EXPECT_EQ(FensterListe().Name(editor), S("neues Dokument"));
    const QString file = Path("liste.txt");
    Write(file, "Text");
    ASSERT_TRUE(editor->LoadFromFile(file));
    EXPECT_EQ(FensterListe().Name(editor), QDir::toNativeSeparators(file));
    TMemTable memo(S("Projekt"));
    memo.SetFields(S("`ID` int; `Beschreibung` memo"));
    memo.Open();
    memo.Append();
    memo.Post();
    editor->SetMemo(&memo, S("Beschreibung"), S("Projektbeschreibung"));
    EXPECT_EQ(FensterListe().Name(editor), S("Projektbeschreibung"));
    const int before = int(FensterListe().Entries().size());
    delete editor;
    EXPECT_EQ(int(FensterListe().Entries().size()), before - 1);
}

TEST_F(EditorTest, ThePicturePopUpPlacesThePictureAndTheFileKeepsIt)
{
    TBerichtDokument d;
    d.AddText(S("Vor dem Bild "), TDocCharFormat());
    TDocRun pict;
    pict.kind = rkPicture;
    pict.picture = SamplePng();
    pict.picWidth = 1440;
    pict.picHeight = 1080;
    d.AddRun(pict);
    d.AddText(S(" und viel Text daneben, der um das Bild herum fließt."), TDocCharFormat());
    TfrmEditor editor;
    editor.resize(800, 600);
    editor.show();
    editor.SetDokument(d);
    QTextEdit* text = editor.TextMemo();
    QTextCursor c = text->textCursor();
    c.setPosition(5);
    text->setTextCursor(c);
    EXPECT_EQ(editor.PicturePosition(), -1);
    c.setPosition(13);  // before the picture
    text->setTextCursor(c);
    ASSERT_EQ(editor.PicturePosition(), ppAlsZeichen);

    // The pop-up opens on the picture with its position checked.
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : popup->actions())
                if (a->isChecked())
                    shown << a->text();
            popup->close();
        }
    });
    const QRect at = text->cursorRect();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at.center() + QPoint(4, 0), text->viewport()->mapToGlobal(at.center()));
    QCoreApplication::sendEvent(text->viewport(), &menu);
    EXPECT_EQ(shown, QStringList({S("als Zeichen")}));

    const std::pair<const char*, TDocPicturePosition> cases[] = {
        {"actGrafikAbsatzAuto", ppAbsatzAuto}, {"actGrafikAbsatzBeide", ppAbsatzBeide},
        {"actGrafikSeiteKein", ppSeiteKeinUmbruch}, {"actGrafikSeiteBeide", ppSeiteBeide}, {"actGrafikAlsZeichen", ppAlsZeichen}};
    for (const auto& [name, position] : cases) {
        QAction* a = editor.GraphicPopupMenu()->findChild<QAction*>(S(name));
        if (!a)
            for (QAction* x : editor.GraphicPopupMenu()->actions())
                if (x->objectName() == S(name))
                    a = x;
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        EXPECT_EQ(editor.PicturePosition(), position) << name;
        // Saved and opened again, the picture stands where it was put; the text around it stays.
        const QString file = Path("bild.rtf");
        ASSERT_TRUE(editor.SaveToFile(file));
        TfrmEditor again;
        ASSERT_TRUE(again.LoadFromFile(file));
        TBerichtDokument back;
        again.Dokument(back);
        int pictures = 0;
        for (const TDocRun& r : back.body.blocks[0].para.runs)
            if (r.kind == rkPicture) {
                ++pictures;
                EXPECT_EQ(r.picPosition, position) << name;
            }
        EXPECT_EQ(pictures, 1) << name;
        EXPECT_EQ(back.body.blocks[0].para.Text(), d.body.blocks[0].para.Text()) << name;
    }
    // One undo step each: undone, the picture stands beside the text on the page again.
    EXPECT_EQ(editor.UndoHint(), S("Undo: Grafik positionieren"));
    text->undo();
    c = text->textCursor();
    c.setPosition(13);
    text->setTextCursor(c);
    EXPECT_EQ(editor.PicturePosition(), ppSeiteBeide);
    editor.SetReadOnly(true);
    EXPECT_FALSE(editor.SetPicturePosition(ppAlsZeichen));
}

TEST_F(EditorTest, CustomisedBarIsKeptForTheNextWindow)
{
    auto chooseHidden = [](TfrmEditor& editor, const QString& caption, bool shown) {
        OnNextDialog([caption, shown](QWidget* w) {
            auto* d = qobject_cast<TfrmAnpassen*>(w);
            ASSERT_NE(d, nullptr);
            const QList<QListWidgetItem*> items = d->lbBefehle->findItems(caption, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            items.first()->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
            d->accept();
        });
        Action(editor, "actAnpassen")->trigger();
    };
    TfrmEditor editor;
    auto* bar = editor.findChild<QToolBar*>(S("barEditor"));
    ASSERT_NE(bar, nullptr);
    QAction* print = Action(editor, "actDrucken");
    const QList<QAction*> before = bar->actions();
    ASSERT_TRUE(before.contains(print));
    chooseHidden(editor, S("Drucken..."), false);
    EXPECT_FALSE(bar->actions().contains(print));
    EXPECT_TRUE(print->isVisible());  // still in the menu "Datei"

    TfrmEditor next;
    EXPECT_FALSE(next.findChild<QToolBar*>(S("barEditor"))->actions().contains(Action(next, "actDrucken")));
    chooseHidden(next, S("Drucken..."), true);
    QList<QAction*> order;
    for (QAction* a : next.findChild<QToolBar*>(S("barEditor"))->actions())
        order << a;
    EXPECT_EQ(order.size(), before.size());
    EXPECT_EQ(order.indexOf(Action(next, "actDrucken")), before.indexOf(print));
    TfrmEditor third;
    EXPECT_TRUE(third.findChild<QToolBar*>(S("barEditor"))->actions().contains(Action(third, "actDrucken")));
}

namespace {

// A report of value tables that run over page ends, a picture of 8 x 6 cm and a page field.
TBerichtDokument TablesReport()
{
    TBerichtDokument d;
    for (int t = 0; t < 20; ++t) {
        d.NewParagraph();
        d.AddText(S("Tabelle %1: Monatswerte der Zone, Seite ").arg(t), TDocCharFormat());
        TDocRun field;
        field.kind = rkField;
        field.field = dfPage;
        field.text = S("1");
        d.AddRun(field);
        if (t == 7) {
            d.NewParagraph();
            TDocRun pict;
            pict.kind = rkPicture;
            pict.picture = SamplePng();
            pict.picWidth = 4535;
            pict.picHeight = 3402;
            d.AddRun(pict);
        }
        const int table = d.CreateTable(S("Werte%1").arg(t), 5, 60, {2500, 1800, 1800, 1800, 1800});
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 5; ++c) {
                d.MoveToCell(table, c, r);
                d.AddText(c == 0 ? S("Zeile %1").arg(r) : S("%1,%2").arg(r * 7 + c).arg(c), TDocCharFormat());
            }
        d.GotoDocEnd();
    }
    return d;
}

}  // namespace

// The status line's plan is laid out on a worker thread from a copy of the text; it counts the
// pages as printed, as the plan laid out at once does.
TEST_F(EditorTest, TheStatusLineShowsThePrintedPagesOfAPlanLaidOutAside)
{
    Write(Path("tabellen.rtf"), WriteRtf(TablesReport()));
    TfrmEditor editor;
    editor.LoadFromFile(Path("tabellen.rtf"));
    editor.show();
    QTextCursor c = editor.TextMemo()->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(S("x"));
    editor.TextMemo()->setTextCursor(c);
    TDruckDokument printed;
    printed.body = editor.TextMemo()->document();
    const TSeitenPlan plan(printed);
    EXPECT_EQ(plan.Pages(), 23);  // as counted before the plan moved to a worker
    const auto [page, line] = plan.PageAndLine(c.position());
    const QString expected = S("Seite %1/%2 Zeile %3").arg(page).arg(plan.Pages()).arg(line);
    // The copy taken in pieces lays out to the same lines on the same pages.
    TSeitenPlanVorlage copy(*editor.TextMemo()->document());
    int slices = 1;
    while (!copy.CopyMore(0))
        ++slices;
    EXPECT_GT(slices, 1);
    const TSeitenPlan aside(copy, TDocPage());
    EXPECT_EQ(aside.Pages(), plan.Pages());
    EXPECT_EQ(aside.PageStarts(), plan.PageStarts());
    for (int position = 0; position < editor.TextMemo()->document()->characterCount(); position += 97)
        ASSERT_EQ(aside.PageAndLine(position), plan.PageAndLine(position)) << position;
    const QLabel* status = editor.findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text() == expected; }, 60000)) << status->text().toStdString();
    EXPECT_EQ(editor.PageCount(), plan.Pages());
}
