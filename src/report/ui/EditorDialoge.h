#pragma once
// The editor's small dialogs: renaming the current table, and editing header and footer.

#include <QDialog>

class QLineEdit;
class QTextDocument;
class QTextEdit;

// "Tabellen Name": the old name (read only) and the new one; "=", "[" and "]" cannot be typed,
// they delimit the names in the report's placeholders.
class TfrmTableName : public QDialog {
    Q_OBJECT
public:
    TfrmTableName(QWidget* parent, const QString& oldName);
    QLineEdit* edAlt = nullptr;
    QLineEdit* edNeu = nullptr;
    QString NewName() const;
};

// "Kopf- und Fußzeilen": the header and the footer of the document, edited in place; the page
// fields go into the one that had the focus last.
class TfrmKopfFuss : public QDialog {
    Q_OBJECT
public:
    TfrmKopfFuss(QWidget* parent, QTextDocument* header, QTextDocument* footer);
    QTextEdit* edKopf = nullptr;
    QTextEdit* edFuss = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* m_last = nullptr;
};
