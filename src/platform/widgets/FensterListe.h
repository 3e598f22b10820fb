#pragma once
// The program's list of its open windows beside the project windows ("Liste aller Fenster"):
// a top-level window (an editor) enters itself with a name, renames its entry and leaves the
// list when it goes. The main window shows the entries with its project windows and brings up
// the one the user chooses.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class TFensterListe : public QObject {
    Q_OBJECT
public:
    struct TEintrag {
        QPointer<QWidget> Fenster;
        QString Name;
    };

    // A window already listed only takes the new name.
    void Add(QWidget* window, const QString& name);
    // Nothing for a window that is not listed, or when the name is the same.
    void Rename(QWidget* window, const QString& name);
    void Remove(QWidget* window);
    // The listed windows that still exist, in the order they entered.
    QList<TEintrag> Entries() const;
    // The entry's name; empty for a window that is not listed.
    QString Name(const QWidget* window) const;
    // Brings the window up: shown, restored from minimised, raised and activated.
    static void Activate(QWidget* window);

Q_SIGNALS:
    void changed();

private:
    QList<TEintrag> m_entries;
};

TFensterListe& FensterListe();
