#pragma once
// The program's own help: German HTML pages in the resource folder's "Hilfe/", shown offline in
// one help window. Every window names its topic by a help key (the dynamic or declared property
// "HelpKey" of the window or of a widget on the way to it); the table of keys and topics is the
// only place that knows which page and which section a key opens. F1 anywhere opens the topic of
// the widget with the focus; a window without a key opens the start page.

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The key of the start page; also what an empty key opens.
extern const QString HilfeStartKey;

struct THilfeThema {
    QString Key;     // "2010", "Energieausweis", ...
    QString Datei;   // the page, relative to the help folder
    QString Anker;   // the section of the page; empty: its top
};
// Every key the program uses, with its topic.
const QList<THilfeThema>& HilfeThemen();
// The help folder: the resource folder's "Hilfe/".
QString HilfeOrdner();
// The address of the key's topic; empty for a key the table does not know or whose page is not
// installed.
QUrl HilfeUrl(const QString& key);
// The message for a key without topic.
QString HilfeFehltText(const QString& key);

// The help key of the widget: the first "HelpKey" on the way from it to its window; empty when
// the window has none.
QString HelpKeyOf(const QWidget* widget);

// The help window, shown at the key's topic; a key without topic says so in the message pane and
// shows the start page.
void ShowHelp(const QString& key);
// The help window at the topic of the widget's window.
void ShowHelpFor(const QWidget* widget);

// F1 for every window of the program that does not bind it itself.
void InstallHelpKey();

// The help window: a browser of the help pages with its own history.
class TfrmHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHilfe(QWidget* parent = nullptr);
    void ShowTopic(const QUrl& url);
    // The page and section shown.
    QUrl Source() const;
    QTextBrowser* Browser() const { return m_browser; }

private:
    void linkClicked(const QUrl& url);

    QTextBrowser* m_browser;
};

// The open help window; nullptr while none is open.
TfrmHilfe* HilfeFenster();
