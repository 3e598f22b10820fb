// The editor window: reading and writing rich text and plain text, page breaks and formats
// through the report model, and the question before unsaved text is closed. Texts are test data.

#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/Editor.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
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

} // namespace
