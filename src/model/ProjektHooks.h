#pragma once
// What the project document needs of the window around it and of the calculation. The project
// window implements these; tests install recording doubles.

#include "model/PrjTypes.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class TMemTable;
struct TBerechnungsListen;
namespace k18599 {
class DIN18599Building;
}

class IProjektFenster {
public:
    virtual ~IProjektFenster() = default;
    // The screen cursor: the hourglass or the normal one.
    virtual bool WaitCursor() const = 0;
    virtual void SetWaitCursor(bool wait) = 0;
    // The main window's two save buttons.
    virtual void SetSaveButtonsEnabled(bool enabled) = 0;
    // A panel of the main window's status bar.
    virtual void SetStatusPanelText(int panel, const QString& text) = 0;
};

// The live indicators of the main window, in the order a failure resets them.
enum TLiveIndikator {
    liHt, liRefHt, liZulHt, liQp, liZulQp, liEEWG, liEE_Pausch, liGWPKFN, liZulGWPKFN, liQpneKFN, liZulQpneKFN,
    liAnzahl
};

// What the pipeline asks of the project window.
class ICalcFenster {
public:
    virtual ~ICalcFenster() = default;
    virtual void ClearMessages() = 0;
    virtual void SetHourglass(bool on) = 0;
    // Lets pending events run once.
    virtual void ProcessEvents() = 0;
    // Lets pending events run once but the user's input and the timers, which wait for the next
    // ProcessEvents or the event loop: what the calculation lets through within its steps.
    virtual void ProcessEventsWithoutInput() = 0;
    virtual void ClearToolEdt() = 0;
    virtual void SetLiveIndikator(TLiveIndikator which, double value) = 0;
    virtual void SetPrefixZulQp(const QString& prefix) = 0;
    virtual void UpdateLiveResultHints(int aVar) = 0;
};

// The calculation pipeline of one variant.
class ICalcNavigator {
public:
    virtual ~ICalcNavigator() = default;
    virtual void CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode) = 0;
    // Several variants one after the other.
    virtual void CalcVariants(const QList<int>& variants, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode)
    {
        for (const int variant : variants)
            CalcProjekt_Navigator(variant, mode, calcComponents, lcaMode);
    }
    // The window the pipeline reports to; nullptr: none.
    virtual void SetCalcFenster(ICalcFenster* fenster) { (void)fenster; }
    // The values the kernel used for the current row of a systems table of the variant; nullopt
    // when the pipeline keeps no kernel objects.
    virtual std::optional<std::array<float, 12>> DefaultValues(const TMemTable& table, int variant)
    {
        (void)table;
        (void)variant;
        return std::nullopt;
    }
    // The kernel building the variant's last calculation left, or its reference building; null
    // when the pipeline keeps none.
    virtual std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int variant, bool reference) const
    {
        (void)variant;
        (void)reference;
        return nullptr;
    }
    // The life-cycle building of the variant's last QNG calculation; null when there is none.
    virtual std::shared_ptr<k18599::DIN18599Building> LCABuilding(int variant) const
    {
        (void)variant;
        return nullptr;
    }
    // The description lists of the building services (hot water, heating, ventilation, cooling,
    // renewable electricity) the variant's last systems transfer wrote; null when the pipeline
    // keeps none.
    virtual const TBerechnungsListen* BerechnungsListen(int variant) const
    {
        (void)variant;
        return nullptr;
    }
};
