/*
 * Takes settings, default layouts, report selections, catalogues and text-module files from an
 * earlier installation into the current one. FindOlderInstallation probes the settings keys from
 * the newest version down and returns paths and names; RunDatenuebernahme then works from that
 * record and the user's choice. For each chosen row of kCatalogues, ReadInstallationCatalogue
 * reads the source into memory and RunCatalogueImport writes it. Text files are copied after the
 * text-module rows, because those rows name the files. A catalogue error is reported and the loop
 * goes on, while a failing file copy ends the whole run.
 */
#include "exchange/Datenuebernahme.h"

#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString UnsupportedCatalogueText = QStringLiteral("Dieses Katalogformat wird nicht unterstützt.");

namespace {

// The literals carry umlauts in UTF-8, so they are decoded explicitly and do not depend on the
// locale.
QString S(const char* text) { return QString::fromUtf8(text); }

const QString kKeyValues;  // the key's own values

// The version is appended as it stands: keyOf(26, "Path") ends in "26\Path". The call takes 26,
// not the year 2026.
QString keyOf(int version, const char* sub)
{
    return S("Software\\QIV\\Trivelmoranda") + QString::number(version) + QLatin1Char('\\') + S(sub);
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Copies over an existing file; a failure ends the command with the file's error.
void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses an existing target, so the old file has to go first. The callers for
    // report selections and text files skip names that already exist, so in practice it is a
    // default layout that gets replaced.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht überschrieben werden."), QDir::toNativeSeparators(to));
    QFile source(from);
    if (!source.copy(to))
        EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht nach \"%2\" kopiert werden: %3"),
                             QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), source.errorString());
}

// One catalogue the user can choose. The member pointers name the table, its detail table and the
// choice flag without an object; RunDatenuebernahme applies them to its TData and
// TDatenimportChoice.
struct TCatalogueRow {
    // Through sqlTableOf this also gives the name of the SQL table and of the XML packet, so it
    // has to match those too.
    const char* file;
    const char* dataName;
    const char* dataField;
    TMemTable TData::*table;
    TMemTable TData::*details;  // nullptr: none
    const char* detailsName;
    const char* detailKey;
    // Follows the number of written rows in the report, hence the leading space.
    const char* messageEnd;
    bool TDatenimportChoice::*checked;
};

// The order here is the order of the imports. A new row needs its own flag in TDatenimportChoice,
// and one with a new detail table also needs its SQL name in ReadInstallationCatalogue.
const TCatalogueRow kCatalogues[] = {
    {"Baustoff.adt", "Baustoffe", "Baustoff", &TData::BSTTabelle, &TData::BSTLCATabelle, "BSTLCATabelle", "BSTGUID",
     " Baustoffe importiert.", &TDatenimportChoice::Baustoff},
    {"Bauteil.adt", "Bauteile", "Name", &TData::BauteilTabelle, nullptr, "", "", " Bauteile importiert.",
     &TDatenimportChoice::Bauteil},
    {"Fenster.adt", "Fenster", "Fenster", &TData::FenstDBTabelle, &TData::FensterQNGTabelle, "FensterQNGTabelle",
     "AufbauGUID", " Fenster importiert.", &TDatenimportChoice::Fenster},
    {"WB.adt", "Wärmebrücken", "Bezeichnung", &TData::WBTabelle, nullptr, "", "", " Wärmebrücken importiert.",
     &TDatenimportChoice::WBruecken},
    {"Grafik.adt", "Grafiken", "Bezeichnung", &TData::GrafikTabelle, nullptr, "", "", " Grafiken importiert.",
     &TDatenimportChoice::Grafik},
    {"Tabelle.adt", "Tabellen", "Bezeichnung", &TData::TabellenTabelle, nullptr, "", "", " Tabellen importiert.",
     &TDatenimportChoice::Tabellen},
    {"Formel.adt", "Formeln", "Formel", &TData::FormelTabelle, nullptr, "", "", " Formeln importiert.",
     &TDatenimportChoice::Formeln},
    {"Anlagen.adt", "Anlagen", "Bezeichnung", &TData::AnlagenDBTabelle, nullptr, "", "", " Anlagen importiert.",
     &TDatenimportChoice::Anlagen},
    {"UP.adt", "Nutzungsprofile", "Bezeichnung", &TData::NutzungTabelle, nullptr, "", "", " Nutzungsprofile importiert.",
     &TDatenimportChoice::Nutzung},
    {"Baustein.adt", "Textbausteine", "Baustein", &TData::BausteinTabelle, nullptr, "", "", " Textbausteine importiert.",
     &TDatenimportChoice::Text},
};

// The catalogue table of a file name "Baustoff.adt": "Baustoff"; the detail tables likewise.
QString sqlTableOf(const QString& adtFile) { return QFileInfo(adtFile).completeBaseName(); }

// Whether the folder's catalogue file holds rows of the table.
bool catalogueHasRows(const QString& folder, const QString& sqlTable)
{
    const QString file = ResolveFileNoCase(IncludeTrailingSlash(folder), TData::CatalogueFileName);
    if (!QFileInfo(file).isFile())
        return false;
    try {
        TSqliteDatabase db(file, TSqliteDatabase::omReadOnly);
        if (!db.TableExists(sqlTable))
            return false;
        // One row is enough for the answer, so LIMIT 1 spares reading a large table.
        TSqliteStatement st(db, S("SELECT 1 FROM ") + SqlIdentifier(sqlTable) + S(" LIMIT 1"));
        return st.Step();
    } catch (const EBaseException&) {
        return true;  // the import reports why it cannot be read
    }
}

// Goes through all rows of the current text-module table, not just those imported in this run, and
// fetches the named files that the current text folder lacks. It has to run after the import,
// since new rows bring their file names with them.
void takeOverTextFiles(TData& data, const TOlderInstallation& older)
{
    const QString current = IncludeTrailingSlash(AppPaths().TxtPath);
    const QString previous = IncludeTrailingSlash(older.TxtPath);
    int count = 0;
    TMemTable& t = data.BausteinTabelle;
    for (const TRowRef& r : t.Rows(rsAllRows)) {
        const QString name = r.AsString(t.FieldIndex(S("Filename")));
        if (name.isEmpty())
            continue;
        // The name comes from another installation's catalogue: it must name a file of the
        // text folder and nothing outside it.
        if (!IsPlainFileName(name)) {
            MOut(S("Der Dateiname \"") + name + S("\" eines Textbausteins ist kein einfacher Dateiname; die Datei wird nicht kopiert."),
                 moWarning);
            continue;
        }
        // An existing file stays, so a text edited in this installation survives. A file missing
        // in the older folder is passed over without a message.
        if (QFileInfo::exists(current + name) || !QFileInfo(previous + name).isFile())
            continue;
        copyFile(previous + name, current + name);
        ++count;
    }
    MOut(S("Es wurden ") + QString::number(count) +
             S(" Texte importiert. Textbausteine, die von QIV ausgeliefert aber von Ihnen geändert wurden, müssen ggf. per "
               "Hand kopiert werden!"),
         moPlain);
}

} // namespace

// Version 26 gives "2026", while 20 gives "20" and 18 gives "18". The result stands in the label
// and in the path of the report folder.
QString OlderVersionYear(int version)
{
    return version > 20 ? S("20") + QString::number(version) : QString::number(version);
}

TOlderInstallation FindOlderInstallation()
{
    TOlderInstallation found;
    // Fills found only once the key and both folders have been checked, so a version that fails
    // leaves nothing behind for the next try. With full false the layout and report paths stay
    // empty, and RunDatenuebernahme skips those steps.
    auto tryVersion = [&found](int nn, bool full) {
        TSettingsStore path(keyOf(nn, "Path"));
        if (!path.KeyExists())
            return false;
        const QString db = path.ReadString(kKeyValues, S("DBPath"));
        const QString txt = path.ReadString(kKeyValues, S("TxtPath"));
        if (!isFolder(db) || !isFolder(txt))
            return false;
        found.Found = true;
        found.Version = nn;
        found.DBPath = IncludeTrailingSlash(db);
        found.TxtPath = IncludeTrailingSlash(txt);
        found.SettingsKey = keyOf(nn, "Einstellungen");
        if (!full) {
            found.Label = S("QIV Trivelmoranda Version ") + QString::number(nn);
            return true;
        }
        const QString year = OlderVersionYear(nn);
        found.Label = S("QIV Trivelmoranda Version ") + year;
        TSettingsStore layout(keyOf(nn, "Layout"));
        if (layout.KeyExists()) {
            found.LayoutOO = layout.ReadString(kKeyValues, S("StandardLayoutOO"));
            found.LayoutWP = layout.ReadString(kKeyValues, S("StandardLayoutWP"));
        }
        // The older paths are derived from the current ones: for version 25 a "2027" in the report
        // path becomes "2025", and a "27" in the layout path becomes "25". Both lines work on
        // copies, as QString::replace changes its object in place.
        found.SelPath = QString(AppPaths().SelPath).replace(S("2027"), year);
        found.LayoutPath = QString(AppPaths().LayoutPath).replace(S("27"), QString::number(nn));
        return true;
    };
    // Newest first, since the first version that passes ends the search.
    for (int nn : {26, 25, 24, 23, 22, 20, 19, 18, 17, 16, 15})
        if (tryVersion(nn, true))
            return found;
    for (int nn : {14, 12, 11})
        if (tryVersion(nn, false))
            return found;
    return TOlderInstallation();
}

TImportSource ReadInstallationCatalogue(const QString& folder, const QString& adtFile, const TMemTable& table,
                                        const TMemTable* details, const QString& detailKey)
{
    const QString dir = IncludeTrailingSlash(folder);
    const QString sqlTable = sqlTableOf(adtFile);
    const QString catalogue = ResolveFileNoCase(dir, TData::CatalogueFileName);
    // The sources have a fixed order: catalogue file, XML packet, then the two error cases. A
    // folder with a catalogue file is read from it even when a packet lies beside it.
    if (!QFileInfo(catalogue).isFile()) {
        // An older installation's export of the catalogue as a data packet ("Baustoff.xml").
        const QString packet = ResolveFileNoCase(dir, sqlTable + S(".xml"));
        if (QFileInfo(packet).isFile())
            return ReadCataloguePacket(packet, details ? details->Name() : QString());
        // An .adt file that is present gets its own message, so the user can tell an unsupported
        // format from a wrong folder.
        if (QFileInfo::exists(ResolveFileNoCase(dir, adtFile)))
            EFileError::ThrowFmt(S("Die Datei \"%1\" kann nicht gelesen werden: %2"),
                                 QDir::toNativeSeparators(ResolveFileNoCase(dir, adtFile)), UnsupportedCatalogueText);
        EFileError::ThrowFmt(S("Die Datei \"%1\" ist nicht vorhanden."), QDir::toNativeSeparators(dir + TData::CatalogueFileName));
    }
    // The detail table has one name in memory and another in the file. Every detail table other
    // than BSTLCATabelle is read from FensterQNG, so a third one needs its own case here.
    const QString detailTable = !details ? QString() : details->Name() == QLatin1String("BSTLCATabelle") ? S("BSTLCA") : S("FensterQNG");
    return ReadCatalogueFile(catalogue, sqlTable, table, detailTable, details, detailKey);
}

void RunDatenuebernahme(TData& data, const TOlderInstallation& older, const TDatenimportChoice& choice,
                        const std::function<void(TSettingsStore&)>& readSettings,
                        const std::function<void(const QString&, const QString&)>& layoutTaken)
{
    if (choice.Einstellungen) {
        TSettingsStore settings(older.SettingsKey);
        if (settings.KeyExists() && readSettings) {
            readSettings(settings);
            MOut(S("Die Einstellungen wurde übernommen."), moPlain);
        }
        if (!older.LayoutPath.isEmpty()) {
            const QString from = IncludeTrailingSlash(older.LayoutPath);
            const QString to = IncludeTrailingSlash(AppPaths().LayoutPath);
            for (const auto& [valueName, name] : {std::pair{S("StandardLayoutOO"), older.LayoutOO},
                                                  std::pair{S("StandardLayoutWP"), older.LayoutWP}}) {
                // A stored name is a plain file of the layout folder, nothing else.
                if (!IsPlainFileName(name) || !QFileInfo(from + name).isFile())
                    continue;
                TSettingsStore layout(TSettingsStore::MachineLayoutKey());
                // The key is opened before the file is copied: if it cannot be created, the layout
                // is skipped and no file arrives that no setting points to.
                try {
                    layout.CreateKey();
                } catch (const EBaseException&) {
                    continue;
                }
                copyFile(from + name, to + name);
                layout.WriteString(kKeyValues, valueName, name);
                if (layoutTaken)
                    layoutTaken(valueName, name);
                MOut(S("Es wurde das Layout \"") + name + S("\" importiert."), moPlain);
            }
        }
        if (!older.SelPath.isEmpty() && isFolder(older.SelPath)) {
            const QString from = IncludeTrailingSlash(older.SelPath);
            const QString to = IncludeTrailingSlash(AppPaths().SelPath);
            const QStringList files = QDir(from).entryList({S("*.sel")}, QDir::Files, QDir::Name);
            for (const QString& name : files) {
                // Skipping existing names keeps the user's own selections and stops a second run
                // from converting a file that is already UTF-8.
                if (QFileInfo::exists(to + name))
                    continue;
                copyFile(from + name, to + name);
                // Report selections of versions before 25 are in the ANSI code page.
                if (older.Version < 25)
                    ConvertFileToUtf8(to + name, to + name);
                MOut(S("Es wurde der Bericht \"") + name + S("\" importiert."), moPlain);
            }
        }
    }

    // The folder from the dialog goes before the one found in the settings. It applies to the
    // catalogues only; text files still come from older.TxtPath.
    const QString folder = choice.DBPath.isEmpty() ? older.DBPath : IncludeTrailingSlash(choice.DBPath);
    for (const TCatalogueRow& row : kCatalogues) {
        if (!(choice.*(row.checked)))
            continue;
        const QString file = S(row.file);
        // Only the usage profiles have this test: with no UP.adt, no UP.xml and no rows in table
        // UP they are skipped without a message. For the other catalogues a folder without any
        // source ends in the error from ReadInstallationCatalogue.
        if (row.table == &TData::NutzungTabelle && !QFileInfo::exists(ResolveFileNoCase(folder, file)) &&
            !QFileInfo::exists(ResolveFileNoCase(folder, sqlTableOf(file) + S(".xml"))) &&
            !catalogueHasRows(folder, sqlTableOf(file)))
            continue;
        TCatalogueImportTarget target;
        target.DataName = S(row.dataName);
        target.DataField = S(row.dataField);
        target.Table = &(data.*(row.table));
        target.Details = row.details ? &(data.*(row.details)) : nullptr;
        target.DetailsName = S(row.detailsName);
        target.DetailKey = S(row.detailKey);
        int count = 0;
        try {
            TImportSource source = ReadInstallationCatalogue(folder, file, *target.Table, target.Details, target.DetailKey);
            // Gathered before the import, which receives the source by non-const reference and may
            // change it.
            const QStringList unplaced = UnplacedFields(source, *target.Table);
            const TCatalogueImportResult result = RunCatalogueImport(data, target, source, nullptr, true);
            for (const QString& refused : result.Refused)
                MOut(refused, moWarning);
            // Fields without a place matter only if rows were written, so an import that adds
            // nothing stays quiet about them.
            if (!unplaced.isEmpty() && result.Written > 0)
                MOut(UnplacedFieldsText(unplaced), moWarning);
            count = result.Written;
        } catch (const EBaseException& e) {
            MOut(e.Message(), moWarning);
            continue;
        }
        MOut(S("Es wurden ") + QString::number(count) + S(row.messageEnd), moPlain);
        // Stands outside the try block, so a text file that cannot be copied ends the run instead
        // of becoming a warning.
        if (row.table == &TData::BausteinTabelle)
            takeOverTextFiles(data, older);
    }
}
