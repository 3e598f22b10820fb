// Spell checking with the German Hunspell dictionary: known and unknown words, suggestions, the
// user's words, the highlighter's marks and a missing dictionary.

#include "platform/widgets/SpellCheck.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

TEST(SpellCheck, TheGermanDictionaryKnowsWordsSuggestsAndTakesTheUsersWords)
{
    QTemporaryDir db;
    ASSERT_TRUE(db.isValid());
    const QString folder = db.path() + QStringLiteral("/");
    QFile user(folder + QStringLiteral("userdic.dic"));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("Trivelmoranda\n");
    user.close();
    const auto checker = CreateGermanSpellChecker(folder);
    if (!checker->Available())
        GTEST_SKIP() << "no German dictionary installed";
    EXPECT_TRUE(checker->Check(QStringLiteral("Wärmedämmung")));
    EXPECT_TRUE(checker->Check(QStringLiteral("Trivelmoranda")));
    EXPECT_FALSE(checker->Check(QStringLiteral("Wärmedämmmmung")));
    EXPECT_TRUE(checker->Suggest(QStringLiteral("Fenstr")).contains(QStringLiteral("Fenster")));
    EXPECT_EQ(TSpellHighlighter::UnknownWords(*checker, QStringLiteral("Das Haus hat Fenstr und Türen.")),
              QStringList{QStringLiteral("Fenstr")});

    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("Das Fenstr"));
    TSpellHighlighter* h = AttachSpellCheck(&memo, checker.get());
    h->rehighlight();
    auto marked = [&] {
        for (const QTextLayout::FormatRange& r : memo.document()->firstBlock().layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                return memo.toPlainText().mid(r.start, r.length);
        return QString();
    };
    EXPECT_EQ(marked(), QStringLiteral("Fenstr"));
    h->SetEnabled(false);
    EXPECT_EQ(marked(), QString());
}

TEST(SpellCheck, WithoutADictionaryEveryWordCountsAsRight)
{
    // A checker that found no dictionary, as the forms get it on a machine without one.
    class TNone : public ISpellChecker {
    public:
        bool Available() const override { return false; }
        bool Check(const QString&) const override { return true; }
        QStringList Suggest(const QString&) const override { return {}; }
    } none;
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("Fenstr"));
    EXPECT_TRUE(TSpellHighlighter::UnknownWords(none, memo.toPlainText()).isEmpty());
    EXPECT_TRUE(SuggestionsAtCursor(memo, none).words.isEmpty());
    EXPECT_FALSE(SpellCheckMissingHint.isEmpty());
}
