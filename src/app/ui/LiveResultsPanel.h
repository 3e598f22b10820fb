#pragma once
// The result toolbar of the main window: the 28 read-only value fields with their labels, in the
// form's order, flowing in lines as wide as the dock allows. It shows what the live result
// refresh computed; it holds no rule of its own.

#include <QMap>
#include <QWidget>

class QLabel;
class QLineEdit;
struct TLiveAnzeige;

class TLiveResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLiveResultsPanel(QWidget* parent = nullptr);
    // Empties every field; the hints go back to those of the form.
    void Clear();
    void Apply(const TLiveAnzeige& anzeige);
    QLineEdit* Edit(const QString& name) const { return m_edits.value(name); }
    QLabel* Label(const QString& name) const { return m_labels.value(name); }
    // "Berechnet mit Beispielwerten – kein Nachweis", shown while example rows are installed.
    QLabel* BeispielStempel() const { return m_beispiel; }

private:
    QMap<QString, QLineEdit*> m_edits;
    QMap<QString, QLabel*> m_labels;
    QMap<QString, QString> m_formHints;
    QLabel* m_beispiel = nullptr;
};

// The label markup [SUB]…[/SUB] and [SIZE=n]…[/SIZE] as rich text.
QString LiveLabelRichText(const QString& markup);
