#pragma once
// Spell checking of text fields as the user types: a small checker interface, its Hunspell
// form on the German dictionary, and the highlighter that marks the words it does not know.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <memory>

class QPlainTextEdit;

class ISpellChecker {
public:
    virtual ~ISpellChecker() = default;
    // False when no dictionary could be loaded: every word then counts as right.
    virtual bool Available() const = 0;
    virtual bool Check(const QString& word) const = 0;
    virtual QStringList Suggest(const QString& word) const = 0;
};

// The German dictionary "de_DE.dic" with "de_DE.aff" of the database folder, else of the
// system's Hunspell dictionaries; the words of "userdic.dic" (one a line) of the database folder
// are added when that file exists.
std::unique_ptr<ISpellChecker> CreateGermanSpellChecker(const QString& dbPath);
// The hint beside a disabled spell-check toggle.
extern const QString SpellCheckMissingHint;

// Underlines the words the checker does not know while it is enabled.
class TSpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    TSpellHighlighter(const ISpellChecker* checker, QTextDocument* document);
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }
    // The words of a text the checker does not know, in order.
    static QStringList UnknownWords(const ISpellChecker& checker, const QString& text);

protected:
    void highlightBlock(const QString& text) override;

private:
    const ISpellChecker* m_checker;
    bool m_enabled = true;
};

// Puts a highlighter on the memo; it is a child of the memo's document.
TSpellHighlighter* AttachSpellCheck(QPlainTextEdit* memo, const ISpellChecker* checker);
// The checker's suggestions for the word under the memo's text cursor, with the word's bounds;
// empty when that word is known or there is none.
struct TSpellSuggestion {
    int start = 0, length = 0;
    QStringList words;
};
TSpellSuggestion SuggestionsAtCursor(const QPlainTextEdit& memo, const ISpellChecker& checker);
