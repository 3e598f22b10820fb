#pragma once
// The program settings as the rest of the program reads them: each setting is a row named
// eix..., with its caption, its place in the settings store, its type and its default, plus the
// command-line switches. Every part of the program reads settings through Settings(); nothing
// reads the store directly for a setting that has a row.
//
// Until the settings form reads the stored values (InternReadAppIniFile), every row answers its
// default and Loaded() is false. Thread-safe: the start-up threads read settings too.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum TSettingRowId {
    eixUseCMInLayer, eixAutoname, eixDelBaustoff, eixBackup, eixNoHintMessages, eixNoWarningMessages,
    eixStriped, eixWelcome, eixCopyBT, eixTechnik, eixOutlook, eixSaveGridLayout, eixAutoUpdate,
    eixNoUndo, eixTabbedMDI, eixShowPrjButtons, eixiSFPLineBreaks,
    eixNoStammdaten, eixBTNewPage, eixZoneNewPage, eixUseThousandSeparator, eixOptimizePageBreak,
    eixKeepTables, eixWriteProtect, eixOutputGraphAsPNG, eixOutputGraphicWithBorder, eixReducedEAW,
    eixFontName, eixSaveOutput, eixOutputProcessor,
    eixUsePrjPath, eixPrjPath, eixUseAusgabePath, eixAusgabePath, eixDBPath, eixTextPath, eixLayoutPath,
    eixColorItemGBackground, eixColorItem1, eixColorItem2, eixColorItem3, eixColorItem4, eixColorItem5,
    eixColorItem6, eixColorItem7, eixColorItem8, eixColorItem9, eixColorItem10,
    eixTabColorItem1, eixTabColorItem2, eixTabColorItem3, eixTabColorItem4, eixTabColorItem5,
    eixPDFAutostart, eixPDFCompress, eixPDFSecure, eixPDFGraphicAsBitmap, eixPDFAuthor, eixPDFKeywords,
    eixKopf1, eixKopf2, eixKopf3, eixKopf4, eixKopf5, eixKopf6,
    eixAusstellerName, eixAusstellerVorname, eixAusstellerBeruf, eixAusstellerFirma, eixAusstellerStrasse,
    eixAusstellerPLZ, eixAusstellerOrt, eixAusstellerTelefon, eixAusstellerEMail, eixAusstellerWeb,
    eixDENANr, eixBAFANr, eixEAWSign, eixEAWLogo, eixiSFPSign, eixiSFPLogo, eixAusstellerGeschlecht,
    eixProxyIP, eixProxyPort,
    eixKfWAdresse, eixKfWPortal,
    eixELCANamensraum, eixELCASchema,
    eixiSFPDruckanwendung,
    eixEAWSchemaAdresse,
    eixEAWDruckanwendung, eixDIBTAnmeldeseite, eixEAWVorschauBenutzer, eixEAWVorschauPasswort,
    eixScramblerStartKey, eixScramblerM, eixScramblerA, eixScramblerAlphabet,
    eixRowCount
};

enum TSettingType {
    stBoolean,
    stChoice,      // one text of Choices
    stInteger,     // eixOutputProcessor: 0, 1, 2
    stText,
    stFolder,
    stFile,
    stFontName,
    stColour,      // integer 0xBBGGRR
};

enum TSettingStore { ssUser, ssMachinePath };

struct TSettingRow {
    TSettingRowId id;
    QString name;      // "eixNoUndo"
    QString category;  // category of the dialog
    QString caption;
    TSettingStore store;
    QString section;
    QString key;
    TSettingType type;
    QVariant defaultValue;
    int maxLength = 0; // texts: 0 = no limit
    QStringList choices;
};

class TSettings {
public:
    TSettings();

    const QList<TSettingRow>& Rows() const { return m_rows; }
    const TSettingRow& Row(TSettingRowId id) const;
    // The row of an eix name, compared without regard to case; nullptr when there is none.
    const TSettingRow* FindRow(const QString& name) const;

    QVariant Value(TSettingRowId id) const;
    bool Bool(TSettingRowId id) const;
    int Integer(TSettingRowId id) const;
    QString String(TSettingRowId id) const;
    // By name, for callers that hold the row name as text; an unknown name is an internal error.
    QVariant Value(const QString& name) const;

    // The current value for the rest of the run (texts are cut to their row's limit).
    void SetValue(TSettingRowId id, const QVariant& value);
    void ResetToDefaults();
    // The folder defaults depend on the program folders; called again when they change.
    void RefreshFolderDefaults();

    // True once the stored settings have been read; the message filters apply from then on.
    bool Loaded() const;
    void SetLoaded(bool loaded);

    // The chart colours 1-10 and the background (index 10), and the five table colours.
    QList<int> Colors() const;
    QList<int> TabColors() const;

    // Address shown with an internal program error; a setting of the deployment.
    QString SupportAddress() const;
    void SetSupportAddress(const QString& address);
    static QString DefaultSupportAddress();

    // Command-line switches.
    bool SwitchDebug() const;
    bool SwitchRegTest() const;
    bool SwitchExperimental() const;
    bool SwitchWait() const;
    void SetSwitchDebug(bool on);
    void SetSwitchRegTest(bool on);
    void SetSwitchExperimental(bool on);
    void SetSwitchWait(bool on);
    // Sets the switches from the parameters (each compared exactly, without the program name)
    // and keeps the project file: the first parameter that is none of the switch forms.
    void ParseCommandLine(const QStringList& arguments);
    QString CommandLineFile() const;
    // One of the sixteen switch forms ("/d", "-debug", ...), compared exactly.
    static bool IsSwitch(const QString& parameter);
    // The project file of a parameter list, for the first start and for parameters handed
    // over by a second start alike.
    static QString CommandLineFileOf(const QStringList& arguments);

    // Chart colour defaults "Farbe0" ... "Farbe10" of the store.
    static int DefaultChartColour(int index);

private:
    QList<TSettingRow> m_rows;
    QList<QVariant> m_values;
};

TSettings& Settings();
