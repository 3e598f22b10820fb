#pragma once
// What the two roadmap forms share: the bound controls built from short declarations, the
// memos' popup menu (load from a file or from the text-module catalogue, select, copy, paste),
// the length limits of the texts, spell checking with its toggle, and OK/"Abbruch".

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class ISpellChecker;
class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBMemo;
class TMemTable;
class TSpellHighlighter;

// The folders and catalogues the forms read.
struct TISFPUmgebung {
    QString DBPath;   // spell-check dictionaries
    QString TxtPath;  // text-module files
    TMemTable* Bausteine = nullptr;  // text-module catalogue (BausteinTabelle); nullptr: none
    TMemTable* Prinzipskizzen = nullptr;  // catalogue of principle sketches; nullptr: none
};

class TfrmISFPFormular : public QDialog {
    Q_OBJECT
public:
    TfrmISFPFormular(const TISFPUmgebung& umgebung, QWidget* parent);
    ~TfrmISFPFormular() override;

    // The file dialogs; tests answer them. An empty name is a cancelled dialog.
    std::function<QString(const QString& caption, const QString& filter)> OpenFileName;
    std::function<QString(const QString& caption, const QString& filter)> SaveFileName;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSpellCheck = nullptr;  // "Rechtschreibprüfung", down while checking
    QTabWidget* PageControl = nullptr;

    // Every pending edit of the form's controls reaches its field.
    void CommitEdits();
    bool SpellCheckAvailable() const;
    // The memo's popup commands, also for tests: the plain text of the file or of the chosen
    // text module replaces the memo's text (written to its field).
    void LoadMemoFromFile(QPlainTextEdit* memo);
    void LoadMemoFromCatalogue(QPlainTextEdit* memo);
    // The plain text of a rich-text or plain-text file; false when it cannot be read.
    bool LoadPlainText(const QString& fileName, QString& text);
    // Writes the text into the memo's field (a bound memo) or its text (an unbound one).
    void SetMemoText(QPlainTextEdit* memo, const QString& text);

protected:
    // A page with a scrolling form of its own.
    QFormLayout* AddPage(const QString& caption, const QString& name);
    TDBEdit* AddEdit(QFormLayout* form, TDataSource* source, const char* field, const QString& caption, int limit = 0,
                     const char* name = nullptr);
    TDBMemo* AddMemo(QFormLayout* form, TDataSource* source, const char* field, const QString& caption, int limit,
                     const char* name = nullptr, int lines = 4);
    TDBCheckBox* AddCheck(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                          const char* name = nullptr);
    TDBComboBox* AddCombo(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                          const QStringList& items, const char* name = nullptr);
    QLineEdit* AddPlainEdit(QFormLayout* form, const QString& caption, int limit, const QString& name);
    // The memo's length limit and popup menu; spell checking on it.
    void PrepareMemo(QPlainTextEdit* memo, int limit);
    // The button row at the bottom, after the page control.
    void FinishLayout();
    // OK pressed: the form decides whether it closes.
    virtual void btnCloseClick() = 0;

    TISFPUmgebung m_umgebung;
    std::unique_ptr<ISpellChecker> m_checker;
    QList<QPointer<TSpellHighlighter>> m_highlighters;
    QTextEdit* m_richText = nullptr;  // hidden: loads documents
    QLineEdit* m_hiddenEdit = nullptr;

private:
    void memoMenu(QPlainTextEdit* memo, const QPoint& pos);
    void spellToggled(bool on);
};
