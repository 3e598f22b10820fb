#pragma once
// The message pane "Meldungen": read-only rich text, one coloured paragraph per message, with
// the popup "Löschen", "Drucken", "Schrift...". A stop for missing values ends with the link
// "Werte eintragen…", which opens the values window.
//
// Every line belongs to one open project (the key it is known by) or to the program (nullptr).
// The pane shows the program's lines and those of the project shown, in the order they came;
// showing another project shows its lines instead.

#include <QList>
#include <QString>
#include <QTextEdit>

class QAction;
class QMenu;

class TMessagePane : public QTextEdit {
    Q_OBJECT
public:
    explicit TMessagePane(QWidget* parent = nullptr);

    // Black; blue for warnings, red for errors.
    static QColor LevelColour(int level);
    // True when the line is shown.
    bool AppendLine(const void* owner, int level, const QString& line);
    void ShowProject(const void* project);
    const void* ShownProject() const { return m_shown; }
    // Forgets the project's lines.
    void ClearProject(const void* project);
    // The lines kept under one key go to another (nullptr: the program's).
    void Reassign(const void* from, const void* to);

    void MeldungLoeschenClick();
    void MeldungDruckenClick();
    void MeldungSchriftClick();

    QMenu* PopupMenu() const { return m_popMeldung; }

    // The link after a stop for missing values.
    static const QString WerteLink;

Q_SIGNALS:
    // "Werte eintragen…" after a stop for missing values was clicked.
    void WerteEintragen();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TLine {
        const void* owner;
        int level;
        QString text;
        bool werte = false;  // a stop the user mends with his own values
    };
    bool shown(const TLine& line) const { return !line.owner || line.owner == m_shown; }
    void write(const TLine& line);
    void render();

    QMenu* m_popMeldung;
    QList<TLine> m_lines;
    const void* m_shown = nullptr;
};
