#pragma once
// The program's rich-text editor window: generated reports, text modules and free files
// (".rtf", ".txt"). The text is continuous with page breaks kept; the page layout is the
// print preview's business.

#include <QMainWindow>
#include <QString>

class QTextEdit;
class QTextDocument;
class TBerichtDokument;
class TMemTable;
class QAction;

class TfrmEditor : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmEditor(QWidget* parent = nullptr, const QString& printTitle = QString());

    // ".txt" as plain text (UTF-8, else Windows-1252), anything else as RTF. False with a German
    // message in the message pane when the file cannot be read.
    bool LoadFromFile(const QString& fileName);
    // Saves as the file name's kind; false with a message box when it cannot.
    bool SaveToFile(const QString& fileName);
    // The file the editor saves to; empty: "Speichern" asks for one.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName);
    void SetReadOnly(bool readOnly);
    bool Modified() const;
    void SetModified(bool modified);

    // The report kind and project of a generated report ("Trivelmoranda Ausgabe von Haus").
    QString OutputID;
    QString PrintTitle;

    QTextEdit* TextMemo() const { return m_text; }

    // Memo mode: the window edits the field of the table's current row (RTF, or plain text as
    // such); its caption is the bare name. Closing changed text asks whether to write it back.
    void SetMemo(TMemTable* table, const QString& field, const QString& caption);
    bool IsMemo() const { return m_memoTable != nullptr; }
    // Writes the text into the memo field (the row is put into edit mode, not posted).
    void WriteMemo();
    // The memo defaults, chosen by the caption's first letter (P, V, B): read from the user's
    // configuration folder, else the shipped one; written into the user's configuration folder.
    // False when the caption names no default (the text is then left as it is).
    bool LoadVorgabe();
    bool SaveVorgabe();
    static QString VorgabeFile(const QString& caption);
    // The text as RTF.
    QByteArray Rtf() const;

    // The document as the report model (paragraphs, character formats, alignment, page breaks).
    static void ToBerichtDokument(const QTextDocument& text, TBerichtDokument& doc);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateTitle();
    bool save();
    bool saveAs();

    QTextEdit* m_text = nullptr;
    QString m_fileName;
    TMemTable* m_memoTable = nullptr;
    QString m_memoField;
    QAction* m_vorgabeLaden = nullptr;
    QAction* m_vorgabeSpeichern = nullptr;
};
