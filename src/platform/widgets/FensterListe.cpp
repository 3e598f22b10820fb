#include "platform/widgets/FensterListe.h"

void TFensterListe::Add(QWidget* window, const QString& name)
{
    if (!window)
        return;
    for (TEintrag& e : m_entries)
        if (e.Fenster == window) {
            Rename(window, name);
            return;
        }
    m_entries.append({window, name});
    // A window destroyed without leaving the list (a crash of its owner's code) still goes.
    connect(window, &QObject::destroyed, this, [this] {
        m_entries.removeIf([](const TEintrag& e) { return e.Fenster.isNull(); });
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void TFensterListe::Rename(QWidget* window, const QString& name)
{
    for (TEintrag& e : m_entries)
        if (e.Fenster == window) {
            if (e.Name == name)
                return;
            e.Name = name;
            Q_EMIT changed();
            return;
        }
}

void TFensterListe::Remove(QWidget* window)
{
    const qsizetype before = m_entries.size();
    m_entries.removeIf([window](const TEintrag& e) { return e.Fenster == window || e.Fenster.isNull(); });
    if (m_entries.size() != before)
        Q_EMIT changed();
}

QList<TFensterListe::TEintrag> TFensterListe::Entries() const
{
    QList<TEintrag> alive;
    for (const TEintrag& e : m_entries)
        if (!e.Fenster.isNull())
            alive.append(e);
    return alive;
}

QString TFensterListe::Name(const QWidget* window) const
{
    for (const TEintrag& e : m_entries)
        if (e.Fenster == window)
            return e.Name;
    return QString();
}

void TFensterListe::Activate(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

TFensterListe& FensterListe()
{
    static TFensterListe list;
    return list;
}
