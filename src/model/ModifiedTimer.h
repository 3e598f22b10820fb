#pragma once
// Edits of the single-row project pages: the one handler of their controls, which keeps the
// project's modified state and narrows the scope of the recalculation by the control's Tag, and
// the 40 ms one-shot timer that runs that recalculation once the edits settle.

#include "model/PrjTypes.h"

#include <QString>
#include <QTimer>

class TProjektDokument;

// The controls of the project pages the handler reads or adapts; the project window implements
// them.
class IProjektSeiten {
public:
    virtual ~IProjektSeiten() = default;
    // The difference marks of the building values.
    virtual void RefreshBuildingDifferenceMarks() = 0;
    // The enabled states that follow other controls (correction, ground, airtightness).
    virtual void UpdateDependentStates() = 0;
    virtual void SetWBZuschlagText(const QString& text) = 0;
    // Enables the economics controls for the current variant and recomputes their display.
    virtual void EnableEconomics() = 0;
    // Characteristic length and width from the geometry sheet, without a dialog.
    virtual void RecalcGeometryFromStoreys() = 0;
    // The text, or the item index, of a control by name.
    virtual QString ControlText(const QString& control) = 0;
    virtual int ControlItemIndex(const QString& control) = 0;
    // The place name of a postcode from the catalogue; false when unknown.
    virtual bool LookupOrtsname(const QString& plz, QString& ort) = 0;
};

// The control that sent the event.
struct TModifiedSender {
    int Tag = 0;
    QString Name;
};

class TModifiedTimer {
public:
    static constexpr int IntervalMs = 40;

    TModifiedTimer(TProjektDokument& doc, IProjektSeiten& seiten);

    void ModifiedEvent(const TModifiedSender* sender);
    // The timer's handler; the tests call it directly.
    void ModifiedTimerTimer();

    bool IsActive() const { return m_timer.isActive(); }
    TCalcMode ModifiedTimer_CalcMode = calcAll;
    TCalcLCAMode ModifiedTimer_CalcLCAMode = calcLCAAll;

    // The tick only posts (an edit that starts no calculation): each such edit is its own
    // undo step, as the edits that calculate are.
    bool PostOnly() const { return m_postOnly; }

private:
    void Start(bool calculate = true);

    TProjektDokument& m_doc;
    IProjektSeiten& m_seiten;
    QTimer m_timer;
    bool m_postOnly = false;
};
