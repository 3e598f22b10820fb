#include "platform/widgets/SpellCheck.h"

#include <hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

const QString SpellCheckMissingHint =
    QStringLiteral("Die Rechtschreibprüfung ist nicht verfügbar: das deutsche Wörterbuch (de_DE.dic, de_DE.aff) wurde nicht gefunden.");

namespace {

class THunspellChecker : public ISpellChecker {
public:
    THunspellChecker(const QString& aff, const QString& dic)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        m_utf8 = QString::fromStdString(m_hunspell.get_dict_encoding()).compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    }
    bool Available() const override { return true; }
    bool Check(const QString& word) const override { return m_hunspell.spell(Encode(word)); }
    QStringList Suggest(const QString& word) const override
    {
        QStringList list;
        for (const std::string& s : m_hunspell.suggest(Encode(word)))
            list << Decode(s);
        return list;
    }
    void Add(const QString& word) { m_hunspell.add(Encode(word)); }

private:
    std::string Encode(const QString& word) const
    {
        return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
    }
    QString Decode(const std::string& s) const
    {
        return m_utf8 ? QString::fromStdString(s) : QString::fromLatin1(s.data(), qsizetype(s.size()));
    }
    // Hunspell's calls are not const although they change nothing the caller sees.
    mutable Hunspell m_hunspell;
    bool m_utf8 = false;
};

class TNoChecker : public ISpellChecker {
public:
    bool Available() const override { return false; }
    bool Check(const QString&) const override { return true; }
    QStringList Suggest(const QString&) const override { return {}; }
};

const QRegularExpression& WordPattern()
{
    static const QRegularExpression re(QStringLiteral("[\\p{L}][\\p{L}\\-]*"));
    return re;
}

}  // namespace

std::unique_ptr<ISpellChecker> CreateGermanSpellChecker(const QString& dbPath)
{
    for (const QString& folder : {dbPath, QStringLiteral("/usr/share/hunspell/")}) {
        if (folder.isEmpty())
            continue;
        const QString aff = folder + QStringLiteral("de_DE.aff");
        const QString dic = folder + QStringLiteral("de_DE.dic");
        if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
            continue;
        auto checker = std::make_unique<THunspellChecker>(aff, dic);
        QFile user(dbPath + QStringLiteral("userdic.dic"));
        if (!dbPath.isEmpty() && user.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString& line : QString::fromUtf8(user.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    checker->Add(line.trimmed());
        return checker;
    }
    return std::make_unique<TNoChecker>();
}

TSpellHighlighter::TSpellHighlighter(const ISpellChecker* checker, QTextDocument* document)
    : QSyntaxHighlighter(document), m_checker(checker)
{
}

void TSpellHighlighter::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    rehighlight();
}

QStringList TSpellHighlighter::UnknownWords(const ISpellChecker& checker, const QString& text)
{
    QStringList words;
    auto it = WordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        if (!checker.Check(word))
            words << word;
    }
    return words;
}

void TSpellHighlighter::highlightBlock(const QString& text)
{
    if (!m_enabled || !m_checker || !m_checker->Available())
        return;
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(Qt::red);
    auto it = WordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m_checker->Check(m.captured()))
            setFormat(int(m.capturedStart()), int(m.capturedLength()), wrong);
    }
}

TSpellHighlighter* AttachSpellCheck(QPlainTextEdit* memo, const ISpellChecker* checker)
{
    return new TSpellHighlighter(checker, memo->document());
}

TSpellSuggestion SuggestionsAtCursor(const QPlainTextEdit& memo, const ISpellChecker& checker)
{
    TSpellSuggestion result;
    if (!checker.Available())
        return result;
    const QTextCursor cursor = memo.textCursor();
    const QString block = cursor.block().text();
    const int pos = cursor.positionInBlock();
    auto it = WordPattern().globalMatch(block);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (pos < m.capturedStart() || pos > m.capturedEnd())
            continue;
        if (!checker.Check(m.captured())) {
            result.start = cursor.block().position() + int(m.capturedStart());
            result.length = int(m.capturedLength());
            result.words = checker.Suggest(m.captured());
        }
        break;
    }
    return result;
}
