#pragma once
// The "Synchronisieren" command of the entry pages: the current entry of the active variant is
// set back to the master data, or carried into other variants (the master data included when a
// variant is shown). The systems have their rules: circuits and generation units stay, a
// component needs its circuit, and the whole systems table can be replaced at once.

#include <QStringList>
#include <functional>

class IAfterPostDienste;
class ITabellenDienste;
class ITabellenFenster;
class TMemTable;
class TProjektDokument;
class TTabellenRegeln;

// The state of the dialog "Daten synchronisieren" when the user pressed OK.
struct TVarSyncAnswer {
    bool reset = false;            // rbReset; else rbTransfer
    QStringList targets;           // ticked names, in list order
    bool technikKomplett = false;  // cbTechnikKomplett, offered on the systems page only
};

class IVarSyncFrage {
public:
    virtual ~IVarSyncFrage() = default;
    // names: every registered name but the active variant's; false when the user cancelled.
    virtual bool AskVarSync(const QStringList& names, bool technikEnabled, TVarSyncAnswer& answer) = 0;
};

class TEntrySync {
public:
    // afterScroll is the after-scroll handling of the window's tables.
    TEntrySync(TProjektDokument& doc, TTabellenRegeln& regeln, ITabellenFenster& fenster, ITabellenDienste& dienste,
               IAfterPostDienste& komponenten, std::function<void(TMemTable&)> afterScroll);

    // The handler of the buttons; buttonTag is the negative table tag of the page. Raises the
    // silent abort when a table refuses its post.
    void VarSyncClick(int buttonTag, IVarSyncFrage& frage);

    // The names the dialog offers, and the description of the current entry of kind k.
    static QStringList OfferedNames(const TProjektDokument& doc);
    static QString EntryDescription(const TProjektDokument& doc, int k);

private:
    // Each returns false when it stopped: the calculation and the undo step are skipped then.
    bool Reset(int k, bool technikKomplett);
    bool ResetAllSystems(TMemTable& own, TMemTable& master);
    bool Transfer(int k, const TVarSyncAnswer& answer);
    void ReplaceSystems(TMemTable& target, TMemTable& source);

    TProjektDokument& m_doc;
    TTabellenRegeln& m_regeln;
    ITabellenFenster& m_fenster;
    ITabellenDienste& m_dienste;
    IAfterPostDienste& m_komponenten;
    std::function<void(TMemTable&)> m_afterScroll;
};
