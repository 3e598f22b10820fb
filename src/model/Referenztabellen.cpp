/*
 * Describes each shipped reference file once, in the list of ReferenzDateien, and fills one engine
 * table from it. The constructor walks that list to give the tables their columns and read-only
 * state, then attaches the twins, which are second views on a master's rows. LoadReferenceTables
 * walks the same list to find each file, read it, set up its indexes and handle a failure
 * according to the entry. Path lookup may prefer a copy in a user or data folder to the shipped
 * file, and the save functions write where that lookup searches. The energy-carrier array is
 * filled last, because it is copied from a loaded table.
 */
#include "model/Referenztabellen.h"

#include "model/Stammdatenherkunft.h"

#include "model/Schema.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Shared by the path lookup and SaveKlimaTabelle, so that the file written is the one read at the
// next start.
const QString kKlimaDatei = QStringLiteral("Klima.adb");

using T = TReferenzTabellen;

// Tables the program may change in memory (user profiles, heat-pump default sets, life-cycle
// versions); every other one refuses edits.
bool IsWritable(const QString& name)
{
    // These are dataset names, not file names, and they are compared with regard to case, so an
    // entry must match the name given to the TMemTable in the class.
    static const QStringList writable{QStringLiteral("tblUserProfiles"), QStringLiteral("tblDHWProfiles"),
                                      QStringLiteral("QNGTypesTabelle"), QStringLiteral("QNGETRTabelle"),
                                      QStringLiteral("BSTLCAVersionTabelle"), QStringLiteral("WPDataDefaultTable")};
    return writable.contains(name);
}

// A twin is opened only once its master has been handled by the loader. On a second load it is
// still active and is left as it is.
void OpenTwin(TMemTable& twin)
{
    if (!twin.Active())
        twin.Open();
}

// Indexes and views of each table once its rows are in.
void SetUpIndexes(TReferenzTabellen& t, TMemTable& table)
{
    // The HasIndex test makes the set-up repeatable. It runs again on a reload and also in the
    // loader's error path, where the first attempt may already have added the index. The index
    // chosen here becomes the table's current one.
    auto index = [&table](const QString& name, const QString& fields) {
        if (!table.HasIndex(name))
            table.AddIndex(name, fields);
        table.SetIndexName(name);
    };
    // The branch is chosen by dataset name, so a new table that is not keyed by Nr needs a branch
    // of its own; otherwise it ends in the last one.
    const QString& n = table.Name();
    if (n == QLatin1String("BauteilTypTabelle")) {
        // The column really is called "Nr." with a dot in this table, while the index name has
        // none.
        index(QStringLiteral("Nr"), QStringLiteral("Nr."));
        table.SortOn(QStringLiteral("SortOrder"));
    } else if (n == QLatin1String("QNGTypesTabelle")) {
        index(QStringLiteral("Typ"), QStringLiteral("Typ"));
    } else if (n == QLatin1String("Anlagen2Tabelle")) {
        index(QStringLiteral("Name"), QStringLiteral("Name"));
    } else if (n == QLatin1String("EnergieInputTabelle2")) {
        // Two indexes are needed: DataPage is the field of the detail link to Anlagen2Tabelle and
        // is only added, while TabStop is added and made current.
        if (!table.HasIndex(QStringLiteral("EnergieInputTabelleIndexDataPage")))
            table.AddIndex(QStringLiteral("EnergieInputTabelleIndexDataPage"), QStringLiteral("DataPage"));
        index(QStringLiteral("EnergieInputTabelleIndexTabstop"), QStringLiteral("TabStop"));
    } else if (n == QLatin1String("AnlagenDetailTabelle")) {
        // These are the same three fields, in the same order, as in the constructor's detail link
        // to Anlagen2Tabelle; change both together.
        index(QStringLiteral("Typ;Funktion;SubTyp"), QStringLiteral("Typ;Funktion;SubTyp"));
    } else if (n == QLatin1String("VarTabelle")) {
        index(QStringLiteral("VNam"), QStringLiteral("Name"));
    } else if (n == QLatin1String("FormTabelle")) {
        index(QStringLiteral("Name"), QStringLiteral("Name"));
    } else if (n == QLatin1String("GrafikwerteTabelle") || n == QLatin1String("TabellenWerteTabelle")) {
        index(QStringLiteral("Name"), QStringLiteral("Bezeichnung"));
    } else if (n == QLatin1String("AusrichtungsTabelle") || n == QLatin1String("AusrichtungsTabelle2")) {
        index(QStringLiteral("Ausrichtung"), QStringLiteral("Ausrichtung"));
    } else if (n == QLatin1String("KlimaTabelle")) {
        // The index is named after PLZ alone but also covers VonDatum, which tells apart several
        // rows with the same PLZ.
        index(QStringLiteral("PLZ"), QStringLiteral("PLZ;VonDatum"));
    } else if (n == QLatin1String("NWGTypTabelleGEG") || n == QLatin1String("ETRTabelle")) {
        index(QStringLiteral("ID"), QStringLiteral("ID"));
    } else if (n == QLatin1String("Bauteilnachweis13Tabelle")) {
        index(QStringLiteral("ID"), QStringLiteral("ID"));
        // Both twins hang on this master. The first shows only the rows its filter from the
        // constructor lets through, the second has no filter.
        OpenTwin(t.Bauteilnachweis13Tabelle2);
        OpenTwin(t.BTNachweisLookup);
    } else if (n == QLatin1String("tblUserProfiles") || n == QLatin1String("tblDHWProfiles")) {
        index(QStringLiteral("Name"), QStringLiteral("strName"));
    } else if (n == QLatin1String("PrinzipskizzenTabelle")) {
        index(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"));
    } else if (n == QLatin1String("KostenTabelle")) {
        index(QStringLiteral("Nummer"), QStringLiteral("Nummer"));
    } else if (n == QLatin1String("QNGMaterialTabelle")) {
        index(QStringLiteral("GUID"), QStringLiteral("GUID"));
        OpenTwin(t.QNGMaterialLookup);
    } else if (n == QLatin1String("QNGETRTabelle")) {
        index(QStringLiteral("GUID"), QStringLiteral("GUID"));
    } else if (n == QLatin1String("QNGClassTabelle")) {
        index(QStringLiteral("BWZ"), QStringLiteral("BWZ"));
    } else if (n == QLatin1String("FcTabelle")) {
        index(QStringLiteral("ID"), QStringLiteral("ID"));
        table.SortOn(QStringLiteral("Nr"));
        OpenTwin(t.FcLookup);
    } else if (n == QLatin1String("WPDataDefaultTable")) {
        index(QStringLiteral("WPType"), QStringLiteral("WPType"));
    } else {
        // Default for every table not named above: it must have a column Nr.
        index(QStringLiteral("Nr"), QStringLiteral("Nr"));
    }
}

// Twins are recognised by address, not by name. The constructor dereferences the result without a
// test, so a twin added to its list needs a case here too.
TMemTable* MasterOf(TReferenzTabellen& t, TMemTable& twin)
{
    if (&twin == &t.Bauteilnachweis13Tabelle2 || &twin == &t.BTNachweisLookup)
        return &t.Bauteilnachweis13Tabelle;
    if (&twin == &t.QNGMaterialLookup)
        return &t.QNGMaterialTabelle;
    if (&twin == &t.FcLookup)
        return &t.FcTabelle;
    return nullptr;
}

// The loader fills tables that refuse edits to everybody else.
class TLoadAccess {
public:
    // Keeps the former flag instead of assuming read-only, so that tables listed in IsWritable are
    // still writable after loading. The destructor puts the flag back on every way out, exceptions
    // included.
    explicit TLoadAccess(TMemTable& table) : m_table(table), m_readOnly(table.ReadOnly()) { table.SetReadOnly(false); }
    ~TLoadAccess() { m_table.SetReadOnly(m_readOnly); }
    // Not copyable: a copy destroyed early would restore the read-only flag while the original is
    // still loading.
    TLoadAccess(const TLoadAccess&) = delete;
    TLoadAccess& operator=(const TLoadAccess&) = delete;

private:
    TMemTable& m_table;
    bool m_readOnly;
};

// An empty result means that there is no such place to look; an unset folder gives it without any
// search.
QString FindFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return {};
    return ResolveFileNoCase(IncludeTrailingSlash(folder), name);
}

} // namespace

QString TReferenzTabellen::Schema(const QString& datasetName) { return ColumnListText(saReferenz, datasetName); }

// Only prepares the tables; no file is read here. The masters come first, because each twin
// attaches to its master and takes over the read-only flag the master has by then.
TReferenzTabellen::TReferenzTabellen()
{
    for (const TReferenzDatei& datei : ReferenzDateien()) {
        TMemTable& table = this->*datei.Table;
        table.SetFields(Schema(table.Name()));
        table.SetReadOnly(!IsWritable(table.Name()));
    }
    for (TMemTable* twin : {&Bauteilnachweis13Tabelle2, &BTNachweisLookup, &QNGMaterialLookup, &FcLookup}) {
        TMemTable* master = MasterOf(*this, *twin);
        twin->AttachTo(*master);
        twin->SetReadOnly(master->ReadOnly());
    }
    // The filter belongs to this twin, so the master keeps showing all rows.
    Bauteilnachweis13Tabelle2.SetFilterText(QStringLiteral("Typ = 7"));
    Bauteilnachweis13Tabelle2.SetFiltered(true);
    // The master is keyed by GUID, while this twin looks up the same rows by Code.
    QNGMaterialLookup.AddIndex(QStringLiteral("Code"), QStringLiteral("Code"));
    QNGMaterialLookup.SetIndexName(QStringLiteral("Code"));

    // Both detail tables follow the current row of Anlagen2Tabelle: the inputs by DataPage, the
    // default values by the three type fields.
    EnergieInputTabelle2.SetMasterSource(&Anlagen2Tabelle, QStringLiteral("DataPage"), QStringLiteral("DataPage"));
    AnlagenDetailTabelle.SetMasterSource(&Anlagen2Tabelle, QStringLiteral("Typ;Funktion;SubTyp"),
                                         QStringLiteral("Typ;Funktion;SubTyp"));
}

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. A table without a row here gets neither columns nor data, unless it is a twin. The
// position also matters for the report: when several files fail, the later entry's message is the
// one returned.
const std::vector<TReferenzDatei>& ReferenzDateien()
{
    // A row without a last argument ends the program when its file cannot be loaded, so a file the
    // program can do without must say rfReportAtEnd. The texts pass through fromUtf8 because some
    // contain umlauts.
    auto row = [](const char* file, TMemTable T::*table, bool ansi, const char* what,
                  TReferenzFehlerFolge folge = rfTerminate) {
        return TReferenzDatei{QString::fromUtf8(file), table, ansi, QString::fromUtf8(what), folge};
    };
    static const std::vector<TReferenzDatei> files{
        row("Typ.adb", &T::BauteilTypTabelle, true, "Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."),
        row("fenstertyp.adb", &T::FensterTypTabelle, true, "Schwerer Fehler! Die Fenster-Typ-Datenbank fehlt."),
        row("WBTyp.adb", &T::WBTypTabelle, false, "Schwerer Fehler! Die WB-Typ-Datenbank fehlt."),
        row("BSTTyp.adb", &T::BSTTypTabelle, false, "Schwerer Fehler! Die Baustoff-Typ-Datenbank fehlt."),
        row("BSTNorm.adb", &T::BSTNormTabelle, true, "Schwerer Fehler! Die Baustoff-Norm-Datenbank fehlt."),
        row("BSTLCAVersion.adb", &T::BSTLCAVersionTabelle, false,
            "Schwerer Fehler! Die Baustoff-LCA-Versions-Datenbank fehlt."),
        row("QNGTypes.adb", &T::QNGTypesTabelle, false, "Schwerer Fehler! Die QNG-Typ-Datenbank fehlt."),
        row("KG.adb", &T::KGTabelle, true, "Schwerer Fehler! Die Kostengruppen-Datenbank fehlt."),
        row("anlagen2.adb", &T::Anlagen2Tabelle, false, "Schwerer Fehler! Die Anlagen-Datenbank (DIN 18599)fehlt."),
        row("anlagen2input.adb", &T::EnergieInputTabelle2, false,
            "Schwerer Fehler! Die Anlagen-Eingabe-Datenbank (DIN 18599) fehlt."),
        row("anlagen2detail.adb", &T::AnlagenDetailTabelle, false,
            "Schwerer Fehler! Die Anlagen-Standardwert-Datenbank (DIN 18599) fehlt."),
        row("Var.adb", &T::VarTabelle, true, "Schwerer Fehler! Die Variablen-Datenbank fehlt."),
        row("Form.adb", &T::FormTabelle, true, "Schwerer Fehler! Die Formular-Datenbank fehlt."),
        row("Werte.adb", &T::GrafikwerteTabelle, true, "Schwerer Fehler! Die Grafikwerte-Datenbank fehlt."),
        row("Werte2.adb", &T::TabellenWerteTabelle, false, "Schwerer Fehler! Die Tabelenwerte-Datenbank fehlt."),
        row("Ori.adb", &T::AusrichtungsTabelle, true, "Schwerer Fehler! Die Ausrichtungs-Datenbank fehlt."),
        row("Ori2.adb", &T::AusrichtungsTabelle2, true, "Schwerer Fehler! Die Ausrichtungs-2-Datenbank fehlt."),
        // The engine's binary layout is its own; the climate factors are stored in the UTF-8 preset.
        row("Klima.adb", &T::KlimaTabelle, false, "Schwerer Fehler! Die Klimafaktoren-Datenbank fehlt."),
        row("NWGTyp2.adb", &T::NWGTypTabelleGEG, false, "Schwerer Fehler! Die Gebäudetyp-Datenbank GEG fehlt."),
        row("btn13.adb", &T::Bauteilnachweis13Tabelle, false, "Schwerer Fehler! Die Bauteilnachweis13-Datenbank fehlt.",
            rfMessageAndEnd),
        row("etr.adb", &T::ETRTabelle, true, "Schwerer Fehler! Die Energieträger-Datenbank fehlt."),
        row("userprofile.adb", &T::tblUserProfiles, false, "Schwerer Fehler! Die Nutzungsprofil-Datenbank fehlt."),
        row("dhwprofile.adb", &T::tblDHWProfiles, false, "Schwerer Fehler! Die DHW-Nutzungsprofil-Datenbank fehlt."),
        row("prinzipskizzen.adb", &T::PrinzipskizzenTabelle, true,
            "Schwerer Fehler! Die Prinzipskizzen-Datenbank fehlt."),
        row("kosten.adb", &T::KostenTabelle, false, "Schwerer Fehler! Die Kosten-Datenbank fehlt."),
        row("QNGMaterial.adb", &T::QNGMaterialTabelle, false, "Schwerer Fehler! Die QNG-Material-Datenbank fehlt."),
        row("QNGETR.adb", &T::QNGETRTabelle, true, "Schwerer Fehler! Die QNG-Energieträger-DB fehlt.", rfReportAtEnd),
        row("QNGClass.adb", &T::QNGClassTabelle, true, "Schwerer Fehler! Die QNG-Klassen-DB fehlt.", rfReportAtEnd),
        row("fc.adb", &T::FcTabelle, true, "Schwerer Fehler! Die Fc-Datenbank fehlt.", rfReportAtEnd),
        row("WPDefault.adb", &T::WPDataDefaultTable, false, "Schwerer Fehler! Die WP-Default-Tabelle fehlt.",
            rfReportAtEnd),
    };
    return files;
}

// The two functions stand in the order of the struct's members. In the second, the end is
// requested after Ask returns, and the answer itself is not used.
TReferenzMeldungen TReferenzMeldungen::Standard()
{
    return TReferenzMeldungen{
        [](const QString& text) { TerminateOut(text); },
        [](const QString& text) {
            TPromptRequest request;
            request.caption = QCoreApplication::applicationName();
            request.text = text;
            Prompt().Ask(request);
            RequestProgramEnd();
        }};
}

TReferenzOrdner TReferenzOrdner::FromAppPaths()
{
    return TReferenzOrdner{AppPaths().ResPath, AppPaths().UserAppDataPath, StammdatenOrdner()};
}

// Each name is in at most one of the two lists, so there are at most two candidates. For example,
// "QNGClass.adb" is sought in DatenPath and then ResPath, "kosten.adb" in UserAppDataPath and then
// ResPath, and "Var.adb" in ResPath alone. The last result is not tested for existence; that is
// left to the caller.
QString ReferenzDateiPfad(const TReferenzOrdner& folders, const QString& fileName)
{
    // The tables the program writes back live in the user's data folder once written.
    static const QStringList writtenBack{kKlimaDatei, QStringLiteral("kosten.adb"), QStringLiteral("WPDefault.adb")};
    // The data a user installs from his licence lives in the data folder.
    static const QStringList installed{QStringLiteral("QNGMaterial.adb"), QStringLiteral("QNGTypes.adb"),
                                       QStringLiteral("QNGETR.adb"),      QStringLiteral("QNGClass.adb"),
                                       QStringLiteral("BSTLCAVersion.adb"), QStringLiteral("prinzipskizzen.adb")};
    if (!folders.DatenPath.isEmpty() && installed.contains(fileName, Qt::CaseInsensitive)) {
        // Only a regular file counts. A folder of that name, or no match, falls through to the
        // shipped file.
        const QString user = FindFile(folders.DatenPath, fileName);
        if (!user.isEmpty() && QFileInfo(user).isFile())
            return user;
    }
    if (writtenBack.contains(fileName, Qt::CaseInsensitive)) {
        const QString user = FindFile(folders.UserAppDataPath, fileName);
        if (!user.isEmpty() && QFileInfo(user).isFile())
            return user;
    }
    return FindFile(folders.ResPath, fileName);
}

QString KlimaDateiPfad(const TReferenzOrdner& folders)
{
    return ReferenzDateiPfad(folders, kKlimaDatei);
}

// Tests the folder itself, ahead of the general function, so that the user reads a message about
// the climate factors instead of one about a file name.
void SaveKlimaTabelle(const TMemTable& klima, const TReferenzOrdner& folders)
{
    if (folders.UserAppDataPath.isEmpty())
        EFileError::Throw(QStringLiteral("Die Klimafaktoren können nicht gespeichert werden: kein Benutzerordner."));
    SaveUserReferenzTabelle(klima, folders, kKlimaDatei);
}

// Always writes the UTF-8 preset, so the file's row in ReferenzDateien must have Ansi false, as
// those of the climate, cost and heat-pump files do. The name must also be in the written-back
// list of ReferenzDateiPfad, otherwise the loader would go on reading the shipped file.
void SaveUserReferenzTabelle(const TMemTable& table, const TReferenzOrdner& folders, const QString& fileName)
{
    if (folders.UserAppDataPath.isEmpty())
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: kein Benutzerordner."),
                             fileName);
    const QString folder = IncludeTrailingSlash(folders.UserAppDataPath);
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder))
        EFileError::ThrowFmt(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden."), folder);
    // An existing user copy keeps its spelling, so that no second file of another case appears.
    SaveTableToCsvFile(table, ResolveFileNoCase(folder, fileName), CsvFormatReferenceUTF8());
}

// Each file is handled on its own: one that fails does not keep the later ones from being tried,
// provided that its consequence function returns.
QString LoadReferenceTables(TReferenzTabellen& tables, const TReferenzOrdner& folders,
                            const TReferenzMeldungen& meldungen)
{
    QString strMessage;
    for (const TReferenzDatei& datei : ReferenzDateien()) {
        TMemTable& table = tables.*datei.Table;
        // Declared outside the try block so that the table still accepts changes in the handler,
        // which empties it. The flag is restored at the end of each pass.
        TLoadAccess access(table);
        try {
            if (!table.Active())
                table.Open();
            // Clears the rows of an earlier load, so that a second call replaces the data.
            table.EmptyTable();
            const QString path = ReferenzDateiPfad(folders, datei.FileName);
            // Throwing here sends a missing file down the same path as an unreadable one. The text
            // of this exception is dropped by the handler; the user gets the message from the
            // file's entry.
            if (path.isEmpty() || !QFileInfo(path).isFile())
                EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" fehlt."), datei.FileName);
            LoadTableFromCsvFile(table, path, datei.Ansi ? CsvFormatReferenceANSI() : CsvFormatReferenceUTF8());
            SetUpIndexes(tables, table);
            // Leaves the cursor on the first row in the order just set up.
            table.First();
        } catch (const EBaseException&) {
            // A broken file counts as a missing one: its table stays empty.
            if (table.Active())
                table.EmptyTable();
            // The indexes and twins are set up for the empty table too, so that later code can
            // select them by name. A second failure is swallowed, since the file's own message is
            // reported anyway.
            try {
                SetUpIndexes(tables, table);
            } catch (const EBaseException&) {
            }
            // Overwrites an earlier message: if "QNGETR.adb" and "fc.adb" both fail, the text for
            // "fc.adb" is returned.
            strMessage = datei.Message;
            // rfReportAtEnd has no branch, because its message travels only through the return
            // value. An empty function member falls back to the standard one.
            if (datei.Folge == rfTerminate)
                (meldungen.Terminate ? meldungen.Terminate : TReferenzMeldungen::Standard().Terminate)(strMessage);
            else if (datei.Folge == rfMessageAndEnd)
                (meldungen.MessageAndEnd ? meldungen.MessageAndEnd
                                         : TReferenzMeldungen::Standard().MessageAndEnd)(strMessage);
        }
    }
    return strMessage;
}

// The array is filled after the load because it copies from ETRTabelle. It is also filled when the
// load reported a failure; with an empty ETRTabelle all entries 1 to 22 are then reset to their
// defaults.
QString InitReferenzdaten(TReferenzTabellen& tables, const TReferenzOrdner& folders,
                          const TReferenzMeldungen& meldungen, TEnergietraegerFeld& feld)
{
    const QString message = LoadReferenceTables(tables, folders, meldungen);
    FillEnergietraeger(tables.ETRTabelle, feld);
    return message;
}

// One array for the whole program, created on the first call. Until FillEnergietraeger has run,
// its entries hold empty texts and zeros.
TEnergietraegerFeld& Energietraeger()
{
    static TEnergietraegerFeld feld;
    return feld;
}

void FillEnergietraeger(const TMemTable& etrTabelle, TEnergietraegerFeld& feld)
{
    // The ID is used directly as the index, so the loop runs from 1 to 22 inclusive in an array of
    // 23. Entry 0 is not touched.
    for (int id = 1; id <= EnergietraegerAnzahl; ++id) {
        TEnergietraeger& e = feld[std::size_t(id)];
        // The reset comes before both tests, so that an ID missing after a reload does not keep
        // its old values. This is also why the store is tested inside the loop: without a store
        // every entry is still cleared.
        e = TEnergietraeger{};
        if (!etrTabelle.HasStore())
            continue;
        const TRowId row = etrTabelle.Lookup(QStringLiteral("ID"), QVariantList{id});
        if (row == NoRow)
            continue;
        // Reads the row by its identity through the store, so the table's cursor plays no part and
        // the table can stay const.
        const TRowRef r = etrTabelle.Store().RowRef(row);
        // The column names must match the compiled column list letter by letter, including the
        // spelling "Bezeichung". A null value converts to an empty text or to 0.
        e.Bezeichung = r.Value(QStringLiteral("Bezeichung")).toString();
        e.Bezeichung_iSFP = r.Value(QStringLiteral("Bezeichung_iSFP")).toString();
        e.Einheit = r.Value(QStringLiteral("Einheit")).toString();
        e.fp_Netz = r.Value(QStringLiteral("fp_Netz")).toDouble();
        e.fHsHi = r.Value(QStringLiteral("fHsHi")).toDouble();
        e.Hi = r.Value(QStringLiteral("Hi")).toDouble();
        e.Emis_CO2_Netz = r.Value(QStringLiteral("Emis_CO2_Netz")).toInt();
    }
}
