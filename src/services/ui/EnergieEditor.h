#pragma once
// The editor half of the systems page: the fixed controls (kind, name, kind list, parent, year,
// costs, zone list, twelve value-slot panels, buttons) and the inputs generated from the
// description tables for the current systems row. The rebuild itself is GUI-free
// (KomponentenEditor); this applies its state to the controls.

#include "services/KomponentenEditor.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TData;
class TDataSource;
class TDBCheckBox;
class TDBCheckListBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBSpinEdit;
class TPrjTables2;
class TProjektDokument;

struct TEnergieEditorKontext {
    std::function<TProjektDokument*()> doc;
    std::function<TData*()> catalogue;
    TDataSource* energie = nullptr;    // the active variant's systems table
    TDataSource* projekt = nullptr;
    TDataSource* varianten = nullptr;
    std::function<void()> modified;    // the project window's ModifiedEvent
    std::function<bool()> shown;       // the systems page is the page shown
};

class TEnergieEditor : public QWidget {
    Q_OBJECT
public:
    explicit TEnergieEditor(TEnergieEditorKontext kontext, QWidget* parent = nullptr);
    ~TEnergieEditor() override;

    // Rebuilds the editor for the current systems row; sender is the control that asked (the
    // type or function combo, the kind list) or nullptr.
    void KomponentenChange(QObject* sender = nullptr);
    void ShowTypPage00();
    const TKomponentenZustand& Zustand() const { return m_zustand; }

    // The default vector of a systems row (its ID); without it the green displays stay empty.
    std::function<std::optional<TMonthValues>(int rowId)> DefaultValues;

    QComboBox* TypCombo() const;
    QComboBox* FunktionCombo() const;
    QComboBox* KindList() const { return m_kinds; }
    QWidget* InputPanel() const { return m_inputPanel; }
    QStackedWidget* TypPages() const { return m_pages; }

Q_SIGNALS:
    // The editor was rebuilt (the window follows with its ribbon twins).
    void rebuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSlotControls {
        QWidget* panel = nullptr;
        QLabel* caption = nullptr;
        TDBEdit* value = nullptr;
        QLineEdit* display = nullptr;
        QToolButton* button = nullptr;
    };
    TPrjTables2* ActiveSet() const;
    void BuildInputs(TPrjTables2& set);
    void ApplySlots();
    void SlotEntered(int k);
    // The ellipsis of a slot given as monthly values.
    void SlotButton(int k);
    void SlotLeft(int k);
    void KindChosen(int index);
    void FillZoneList(TPrjTables2& set);

    TEnergieEditorKontext m_k;
    TKomponentenZustand m_zustand;
    bool m_rebuilding = false;
    QStackedWidget* m_pages = nullptr;
    TDBComboBox* m_typ = nullptr;
    TDBComboBox* m_funktion = nullptr;
    QComboBox* m_kinds = nullptr;
    QLabel* m_parentCaption = nullptr;
    TDBLookupComboBox* m_parent = nullptr;
    TDataSource* m_parentList = nullptr;
    QLabel* m_baujahrCaption = nullptr;
    TDBSpinEdit* m_baujahr = nullptr;
    QList<QWidget*> m_costs;
    TDBCheckListBox* m_zones = nullptr;
    TDBCheckBox* m_useWPData = nullptr;
    QLabel* m_info = nullptr;
    QPointer<QWidget> m_inputPanel;
    std::array<TSlotControls, 12> m_slots;
    QPushButton* m_btnCOP = nullptr;
    QPushButton* m_btnSolar = nullptr;
    QPushButton* m_btnGeometrie = nullptr;
    QPushButton* m_btnStore = nullptr;
    QPushButton* m_btnFetch = nullptr;
};

// The label markup of the description tables as rich text.
QString LabelHtml(const QString& markup);

// One generated input on a panel, bound to source (nullptr leaves it unbound), with its name,
// hint, place and caption; a lookup gets no list.
QWidget* CreateInputControl(const TEingabe& e, TDataSource* source, QWidget* panel);
void PlaceInputControl(const TEingabe& e, QWidget* control, QWidget* panel);
