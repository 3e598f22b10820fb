#pragma once
// Bound editors of a set of choices: a check list whose checked items are stored as a text,
// and a multiple-choice box whose checked items are stored as an integer with bit i for item i
// in list order.

#include "platform/widgets/DBControls.h"

#include <QListWidget>
#include <QPushButton>
#include <functional>

// Items carry a tag; the text form of the checked items is the caller's (by default ";" and
// "tag;" for every checked item). A user click may change further items (ClickCheck) before
// the text is written.
class TDBCheckListBox : public QListWidget, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckListBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    void ClearItems();
    void AddCheckItem(const QString& text, int tag);
    QVector<int> Tags() const;
    QVector<bool> CheckStates() const;
    void SetCheckStates(const QVector<bool>& states);

    std::function<QString(const QVector<int>& tags, const QVector<bool>& checked)> StatesToText;
    std::function<bool(const QString& text, int tag)> TextToState;
    std::function<void(const QVector<int>& tags, QVector<bool>& checked, int index)> ClickCheck;

    // The states as text form, for a hidden list too.
    QString EditValue() const;
    void UpdateDisplay();

private:
    void UserChanged(QListWidgetItem* item);
    bool m_updating = false;
};

// A button that drops down the items as check marks; the closed box shows the short texts of
// the checked items joined by Separator, or EmptyText. Each choice is written and posted at once.
class TDBCheckComboBox : public QPushButton, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckComboBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    void ClearItems();
    void AddCheckItem(const QString& text, const QString& shortText);
    int ItemCount() const { return int(m_texts.size()); }
    qint64 Bits() const;
    QString DisplayText() const;
    // What a user's click on item index does.
    void ToggleItem(int index);

    QString EmptyText = QStringLiteral("kein Zuschlag");
    QString Separator = QStringLiteral(" + ");

private:
    void UpdateDisplay();
    void ShowMenu();
    QStringList m_texts, m_shortTexts;
};
