#pragma once
// Bound editors: widgets that show one field of a data source's current record and write what
// the user enters into it.
//
// Every bound control carries the Tag that page code reads (controls with Tag > 0 take part in
// comparisons and sheet calls) and its data link. Editing a control puts its table into edit
// state; a value the table refuses shows the table's message and the control shows the field's
// value again. Controls do not post: moving the table or an explicit Post does.

#include "platform/widgets/DataSource.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

class TDBControl {
public:
    virtual ~TDBControl() = default;

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    TFieldDataLink& DataLink() { return m_link; }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* source) { m_link.SetDataSource(source); }
    const QString& DataField() const { return m_link.DataField(); }
    void SetDataField(const QString& field) { m_link.SetDataField(field); }
    void Bind(TDataSource* source, const QString& field)
    {
        m_link.SetDataSource(source);
        m_link.SetDataField(field);
    }
    TField* Field() const { return m_link.Field(); }
    virtual QWidget* Widget() = 0;

protected:
    TFieldDataLink m_link;

private:
    int m_tag = 0;
};

// Line edit for text and numbers. Numbers show in the program's format (optionally with fixed
// decimals); the text is written on leaving the edit or on Return, Escape restores the field.
class TDBEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    // Writes pending text into the field; false when the field refused it.
    bool Commit();
    // Shows the field's value, dropping unwritten text.
    void Reset();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UserEdited();
    void UpdateDisplay();

    int m_decimals = -1;
    bool m_userModified = false;
    bool m_committing = false;
};

// Line edit with a button at its right end (sheet calls, pickers).
class TDBButtonEdit : public TDBEdit {
    Q_OBJECT
public:
    explicit TDBButtonEdit(QWidget* parent = nullptr);
    QAction* Button() const { return m_button; }

Q_SIGNALS:
    void buttonClicked();

private:
    QAction* m_button;
};

// Spin edit for integer and float fields; a step writes at once, typed text on leaving. Float
// fields show the shortest form unless fixed decimals are set.
class TDBSpinEdit : public QDoubleSpinBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBSpinEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Commit();
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void stepBy(int steps) override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateDisplay();

    int m_decimals = -1;
    bool m_userModified = false;
    bool m_updating = false;
};

// The wiring bound spin boxes share: the field's changes show it again, typing marks the box
// modified and puts the table into edit state, finishing the edit writes it.
void ConnectBoundSpin(QAbstractSpinBox* box, QLineEdit* edit, TFieldDataLink& link, bool& userModified,
                      const std::function<void()>& update, const std::function<void()>& commit);

class TDBCheckBox : public QCheckBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    explicit TDBCheckBox(const QString& text, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    // A box on a field that is not Boolean: checked while the field holds `checked`; a click
    // writes `checked` or `unchecked`.
    void SetValues(const QVariant& checked, const QVariant& unchecked);

private:
    void UserClicked(bool checked);
    void UpdateDisplay();

    QVariant m_checkedValue, m_uncheckedValue;
};

// Drop-down list whose items store a value of their own (the text when none is given).
class TDBComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    void AddItem(const QString& text, const QVariant& storedValue = QVariant(), const QIcon& icon = QIcon());
    void ClearItems();
    // The item whose stored value equals the field's; -1 when none does.
    int IndexOfValue(const QVariant& value) const;
    QVariant StoredValue(int index) const;

protected:
    void UpdateDisplay();

private:
    void UserChose(int index);
};

// Combo with an image per item: description, stored value and an index into its images.
class TDBImageComboBox : public TDBComboBox {
    Q_OBJECT
public:
    explicit TDBImageComboBox(QWidget* parent = nullptr);
    void SetImages(const QList<QIcon>& images) { m_images = images; }
    void AddImageItem(const QString& description, const QVariant& value, int imageIndex = -1);

private:
    QList<QIcon> m_images;
};

// Chooses a row of a list table and stores its key field in the data field; the list shows the
// list field of the list table's visible rows (in its order) that pass the list filter. Delete
// clears the choice.
class TDBLookupComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);
    ~TDBLookupComboBox() override;
    QWidget* Widget() override { return this; }

    void SetListSource(TDataSource* source);
    TDataSource* ListSource() const { return m_listSource; }
    void SetKeyField(const QString& field);
    void SetListField(const QString& field);
    void SetListFilter(TRowPredicate predicate);
    // The key of the chosen item; null when none is chosen.
    QVariant KeyValue() const;
    void RefreshList();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UserChose(int index);
    void WriteKey(const QVariant& key);
    void UpdateDisplay();

    QPointer<TDataSource> m_listSource;
    QMetaObject::Connection m_listConn;
    QString m_keyField, m_listField;
    TRowPredicate m_filter;
    QVector<QVariant> m_keys;
    QStringList m_texts;  // the items' texts, as shown
};

// Multi-line text; written on leaving the control.
class TDBMemo : public QPlainTextEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    bool Commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UserEdited();
    void UpdateDisplay();

    bool m_userModified = false;
    bool m_updating = false;
};

// A caption whose colour shows a Boolean field: TrueColor while the field exists and is true
// (a value that comes from a calculation sheet), FalseColor otherwise.
class TDBBooleanLabel : public QLabel, public TDBControl {
    Q_OBJECT
public:
    explicit TDBBooleanLabel(QWidget* parent = nullptr);
    explicit TDBBooleanLabel(const QString& text, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    QColor TrueColor() const { return m_trueColor; }
    void SetTrueColor(const QColor& colour);
    QColor FalseColor() const { return m_falseColor; }
    void SetFalseColor(const QColor& colour);
    QColor FontColor() const;

Q_SIGNALS:
    // After every data change while the field exists, with its value.
    void boolChange(bool value);

private:
    void UpdateDisplay();

    QColor m_trueColor = Qt::blue;
    QColor m_falseColor;
};
