/*
 * Holds the tables of four SQLite databases in memory and passes changes back to the files through
 * one TSqliteTable per table. Open prepares the files and their schema, loads the rows, wires the
 * events and then sets up the twins, which share a table's rows, and the copies, which have rows
 * of their own. Close takes this down in an order that keeps the emptying of memory away from the
 * files. A delete with dependent rows passes through BeforeDelete, a hook in the file's delete and
 * AfterDelete, which hand each other a pending record. The free functions near the end copy and
 * compare single rows.
 */
#include "model/datenmodul.h"

#include "model/Schema.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QDateTime>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <cmath>

const QString TData::CatalogueFileName = QStringLiteral("Kataloge.sqlite");
const QString TData::PLZFileName = QStringLiteral("PLZ.sqlite");
const QString TData::ArchivFileName = QStringLiteral("Archiv.sqlite");
const QString TData::SchemaVersionTable = QStringLiteral("SchemaVersion");
// 2: the validation table.
const int TData::SchemaVersion = 2;

// UserStandardPath is left empty here, which makes UserStandardFile fall back to a folder below
// DBPath.
TDataFolders TDataFolders::FromAppPaths()
{
    const TAppPaths& p = AppPaths();
    TDataFolders f;
    f.DBPath = p.DBPath;
    f.StandardPath = p.ResPath + QStringLiteral("Default/");
    f.PLZPath = p.ResPath;
    f.ArchivPath = p.MachineQIVPath + QStringLiteral("Archiv Energieausweise/");
    f.TxtPath = p.TxtPath;
    f.SeedFile = p.ResPath + QStringLiteral("DB/") + TData::CatalogueFileName;
    return f;
}

// Ties a member table to its database and SQL table. The table is a pointer to member, so the one
// static list serves every TData object through this->*entry.table.
struct TData::TTableSpec {
    TMemTable TData::*table;
    TDatabase database;
    QString sqlTable;
    QString indexName;    // a named index, or empty
    QString indexFields;  // its fields, or the fields of an unnamed order
};

namespace {

const QString kGUID = QStringLiteral("GUID");
const QString kUpdate = QStringLiteral("Update");
const QString kTyp = QStringLiteral("Typ");
constexpr double kEqualTolerance = 0.000001;
constexpr double kAufbauTolerance = 0.0001;

// Asked at the moment of each delete, so a changed option counts without wiring the events again.
bool deleteProtectionOff() { return Settings().Bool(eixDelBaustoff); }
bool debugMode() { return Settings().SwitchDebug(); }

// Does not return. Called from a Before event, it leaves the handler early, so neither the
// question nor the bookkeeping after it is reached.
[[noreturn]] void refuse(const QString& text)
{
    ShowError(text);
    Abort();
}

// Lead text, blank, the quoted name, blank, closing text.
QString joined(const QString& lead, const QString& name, const QString& closing)
{
    return lead + QStringLiteral(" \"") + name + QStringLiteral("\" ") + closing;
}

// Returning means the user said yes; any other answer leaves through Abort. Callers can therefore
// note down what the delete needs straight after this call.
void confirmDelete(TMemTable& t, const QString& lead, const QString& nameField)
{
    const QString text = joined(lead, t.FieldByName(nameField).AsString(), QStringLiteral("endgültig gelöscht werden?"));
    if (AskYesNo(text) != mrYes)
        Abort();
}

// Sets only the lowest bit and keeps the others: 4 becomes 5, and 5 stays 5.
void stampUserChange(TMemTable& t)
{
    TField& update = t.FieldByName(kUpdate);
    update.SetAsInteger(update.AsInteger() | 1);
}

void giveGUIDIfEmpty(TMemTable& t)
{
    TField& guid = t.FieldByName(kGUID);
    if (guid.AsString().isEmpty())
        guid.SetAsString(TData::NewGUID());
}

// A file name from a catalogue row may come from an import: only a plain name directly in the
// text folder is ever deleted.
bool isPlainFileIn(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // canonicalPath is empty for a folder that does not exist, and two empty paths would compare
    // as equal. The last condition rules that case out.
    const QFileInfo target(QDir(folder), name);
    return QDir(target.absolutePath()).canonicalPath() == QDir(folder).canonicalPath() &&
           !QDir(folder).canonicalPath().isEmpty();
}

// "wand.txt" gives "wand.BAK" and "a.b.txt" gives "a.b.BAK". A dot in first place does not count
// as the start of an extension, so ".txt" gives ".txt.BAK".
QString withBakExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? name.left(dot) : name) + QStringLiteral(".BAK");
}

bool isBlobOrMemo(TFieldType type) { return type == ftBlob || IsMemoType(type); }

// Blobs are turned into hex, so that they are compared byte for byte without any text decoding.
QString textOf(const TField& f)
{
    if (f.DataType() == ftBlob)
        return QString::fromLatin1(f.AsBytes().toHex());
    return f.AsString();
}

// A difference equal to the tolerance still counts as close; a NaN on either side never does.
bool numbersClose(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

} // namespace

// Built on the first call and shared from then on. An entry with an index name is shown in that
// index, one with fields alone is sorted by them, and one with neither gets no order. Grafik and
// Tabelle occur twice, in the catalogue and in the standard database, so the SQL name alone does
// not identify an entry.
const std::vector<TData::TTableSpec>& TData::TableSpecs()
{
    static const std::vector<TTableSpec> specs = {
        {&TData::BSTTabelle, dbCatalogue, QStringLiteral("Baustoff"), QStringLiteral("NAME"), QStringLiteral("Baustoff")},
        {&TData::BauteilTabelle, dbCatalogue, QStringLiteral("Bauteil"), QStringLiteral("BTNAME"), QStringLiteral("Name")},
        {&TData::BausteinTabelle, dbCatalogue, QStringLiteral("baustein"), QStringLiteral("NAME"), QStringLiteral("Baustein")},
        {&TData::FenstDBTabelle, dbCatalogue, QStringLiteral("Fenster"), QStringLiteral("NAME"), QStringLiteral("Fenster")},
        {&TData::TarifTabelle, dbCatalogue, QStringLiteral("Tarif"), QStringLiteral("NAME"), QStringLiteral("Bezeichnung")},
        {&TData::WBTabelle, dbCatalogue, QStringLiteral("WB"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::GrafikTabelle, dbCatalogue, QStringLiteral("Grafik"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::StandardGrafikenTabelle, dbStandard, QStringLiteral("Grafik"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::FormelTabelle, dbCatalogue, QStringLiteral("Formel"), QStringLiteral("FORMEL"), QStringLiteral("Formel")},
        {&TData::TabellenTabelle, dbCatalogue, QStringLiteral("Tabelle"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::StandardTabellenTabelle, dbStandard, QStringLiteral("Tabelle"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::NutzungTabelle, dbCatalogue, QStringLiteral("UP"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
        {&TData::SondernachweisTabelle, dbCatalogue, QStringLiteral("Sondernachweis"), QString(), QString()},
        {&TData::BSTLCATabelle, dbCatalogue, QStringLiteral("BSTLCA"), QString(), QStringLiteral("BSTGUID")},
        {&TData::FensterQNGTabelle, dbCatalogue, QStringLiteral("FensterQNG"), QString(), QStringLiteral("AufbauGUID")},
        {&TData::AnlagenDBTabelle, dbCatalogue, QStringLiteral("Anlagen"), QString(), QString()},
        {&TData::tblValidation, dbCatalogue, QStringLiteral("Validierung"), QString(), QString()},
        {&TData::PLZTabelle, dbPLZ, QStringLiteral("PLZ"), QString(), QStringLiteral("Postleitzahl")},
        {&TData::AdsTableEAW, dbArchiv, QStringLiteral("qiv_eaw_Archiv"), QString(), QString()},
    };
    return specs;
}

// The same definitions go to EnsureSchema for the file and to SetFields for the memory table,
// which keeps the two in step. Line breaks in the column text become blanks before it is parsed.
TFieldDefs TData::Schema(const QString& sqlTable)
{
    QString text = ColumnListText(saKatalog, sqlTable);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ParseColumnList(text);
}

// Gives the form with braces and upper-case hex digits. Comparisons elsewhere in this code ignore
// case, since GUIDs from other sources may be written differently.
QString TData::NewGUID() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

TData::TData() = default;

TData::~TData()
{
    try {
        Close();
    } catch (...) {
        // Closing only releases memory and connections; nothing is left to report at exit.
    }
}

TSqliteDatabase& TData::Database(TDatabase kind)
{
    switch (kind) {
    case dbStandard:
        return m_dbStandard;
    case dbPLZ:
        return m_dbPLZ;
    case dbArchiv:
        return m_dbArchiv;
    default:
        return m_dbCatalogue;
    }
}

// The map is filled by Open and emptied by Close, so this throws for a table outside TableSpecs
// and for any table while the module is closed.
TSqliteTable& TData::SqlTableOf(const TMemTable& table)
{
    TSqliteTable* t = m_sqlOf.value(&table, nullptr);
    if (!t)
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! %1 ist keine Katalogtabelle."), table.Name());
    return *t;
}

// Puts the seed catalogue in place on first use. A file that already exists is left alone, even an
// empty one; Open judges its content afterwards.
void TData::PrepareCatalogueFile()
{
    const QString target = m_folders.DBPath + CatalogueFileName;
    if (QFileInfo::exists(target))
        return;
    if (!QDir().mkpath(m_folders.DBPath))
        EFileError::ThrowFmt(QStringLiteral("Das Datenbankverzeichnis %1 kann nicht angelegt werden."), m_folders.DBPath);
    const QString seed = m_folders.SeedFile.isEmpty()
        ? QString()
        : ResolveFileNoCase(QFileInfo(m_folders.SeedFile).absolutePath(), QFileInfo(m_folders.SeedFile).fileName());
    if (seed.isEmpty() || !QFileInfo::exists(seed))
        return;  // a new, empty catalogue file is created on open
    // Copied under a temporary name first, so that a broken copy never counts as a catalogue.
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a part file left by an interrupted run would make each
    // later attempt fail.
    QFile::remove(part);
    if (!QFile::copy(seed, part))
        EFileError::ThrowFmt(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden."), target);
    // QFile::copy takes over the permissions of the seed. If that is read-only, the catalogue
    // would be too, so the owner's rights are added before the file gets its final name.
    QFile(part).setPermissions(QFile(part).permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        EFileError::ThrowFmt(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden."), target);
    }
}

// Opens a database in one of two ways. The postcode file and the shipped standard must exist and
// are opened read-only, without a look at their version. The others are created where needed and
// brought up to the program's schema.
void TData::OpenDatabase(TSqliteDatabase& db, const QString& fileName, TDatabase kind, bool writable)
{
    if ((kind == dbStandard && !writable) || kind == dbPLZ) {
        if (!QFileInfo::exists(fileName))
            EFileError::ThrowFmt(QStringLiteral("Die Datenbank %1 fehlt."), fileName);
        db.Open(fileName, TSqliteDatabase::omReadOnly);
        return;
    }
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        EFileError::ThrowFmt(QStringLiteral("Das Datenbankverzeichnis %1 kann nicht angelegt werden."), folder);
    db.Open(fileName, TSqliteDatabase::omReadWriteCreate);

    // The version is read first: a current file is not written, so a reader holding a
    // transaction on a shared folder (a backup, another user) does not keep the program from
    // starting.
    const QString versionTable = SqlIdentifier(SchemaVersionTable);
    // Returns 0 both for a missing table and for a table without a row; hasRow tells the caller
    // whether there is a row to update or one has to be inserted.
    auto readVersion = [&](bool& hasRow) {
        hasRow = false;
        if (!db.TableExists(SchemaVersionTable))
            return 0;
        TSqliteStatement st(db, QStringLiteral("SELECT \"Version\" FROM %1").arg(versionTable));
        if (!st.Step())
            return 0;
        hasRow = true;
        return int(st.ColumnInt64(0));
    };
    bool hasRow = false;
    // With SchemaVersion 2, a file at 2 or at a higher number is left as it is, and a file at 1 or
    // without a version row goes on to the upgrade.
    if (readVersion(hasRow) >= SchemaVersion && hasRow)
        return;

    // Bring the file to the program's schema: tables it lacks are created, columns added.
    TSqliteTransaction transaction(db);
    db.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Version\" INTEGER NOT NULL)").arg(versionTable));
    // Read again, this time inside the transaction: another program may have upgraded the file
    // since the first reading.
    const int version = readVersion(hasRow);
    for (const TTableSpec& entry : TableSpecs())
        if (entry.database == kind)
            TSqliteTable::EnsureSchema(db, entry.sqlTable, Schema(entry.sqlTable));
    // Inserting only when no row was found keeps the table at a single version row. The number is
    // written after the tables, in the same transaction, so it does not claim a schema that was
    // not completed.
    if (!hasRow) {
        TSqliteStatement st(db, QStringLiteral("INSERT INTO %1 (\"Version\") VALUES (?1)").arg(versionTable));
        st.Bind(1, SchemaVersion).Run();
    } else if (version < SchemaVersion) {
        TSqliteStatement st(db, QStringLiteral("UPDATE %1 SET \"Version\" = ?1").arg(versionTable));
        st.Bind(1, SchemaVersion).Run();
    }
    transaction.Commit();
}

namespace {

// These codes speak of the file's content. Others, such as a busy or locked database, can occur
// with an intact file and must not lead to its replacement.
bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT; }

} // namespace

// Renames the file and returns its new name. Afterwards nothing stands under the old name, so the
// next Open passes through PrepareCatalogueFile and fetches the seed again. The catalogue should
// be closed at this point, because some systems refuse to rename an open file.
QString TData::SetDamagedCatalogueAside(const QString& fileName)
{
    const QString aside =
        fileName + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
        QStringLiteral(".defekt");
    if (!QFile::rename(fileName, aside))
        EFileError::ThrowFmt(QStringLiteral("Die Datenbank %1 kann nicht in %2 umbenannt werden."),
                             QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(aside));
    // A journal left beside the name would be played into the fresh copy.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = fileName + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, aside + QLatin1String(suffix));
    }
    return aside;
}

// Loads everything or nothing: on any exception all that was opened so far is closed again and the
// exception goes on to the caller. Damage to the catalogue arrives there as ECatalogueDamaged,
// other SQLite errors as they were thrown.
void TData::Open(const TDataFolders& folders)
{
    // Lets Open be called on a module that is already open, which is how RunInCatalogueTransaction
    // reads everything again.
    Close();
    m_folders = folders;
    // File names are appended to these paths by plain concatenation, so each needs its closing
    // slash. UserStandardPath gets its own in UserStandardFile.
    for (QString* path : {&m_folders.DBPath, &m_folders.StandardPath, &m_folders.PLZPath, &m_folders.ArchivPath,
                          &m_folders.TxtPath})
        *path = IncludeTrailingSlash(*path);
    try {
        const QString catalogue = m_folders.DBPath + CatalogueFileName;
        try {
            PrepareCatalogueFile();
            // SQLite takes an empty file for an empty database: the catalogue would open
            // without a row.
            if (QFileInfo(catalogue).isFile() && QFileInfo(catalogue).size() == 0)
                throw ECatalogueDamaged(
                    QStringLiteral("Die Datenbank %1 ist leer (0 Byte).").arg(QDir::toNativeSeparators(catalogue)),
                    SQLITE_NOTADB, catalogue);
            OpenDatabase(m_dbCatalogue, catalogue, dbCatalogue);
        } catch (const ECatalogueDamaged&) {
            throw;
        } catch (const ESqliteError& e) {
            // Damage is given a type of its own that carries the file name, so a caller can tell
            // it from a catalogue that is merely in use.
            if (IsDamage(e.Code()))
                throw ECatalogueDamaged(e.Message(), e.Code(), catalogue);
            throw;
        }
        // The user's own copy of the standard, once there is one, takes precedence over the
        // shipped file and is opened for writing.
        if (QFileInfo::exists(UserStandardFile()))
            OpenDatabase(m_dbStandard, UserStandardFile(), dbStandard, true);
        else
            OpenDatabase(m_dbStandard, ResolveFileNoCase(m_folders.StandardPath, CatalogueFileName), dbStandard);
        OpenDatabase(m_dbPLZ, ResolveFileNoCase(m_folders.PLZPath, PLZFileName), dbPLZ);
        OpenDatabase(m_dbArchiv, m_folders.ArchivPath + ArchivFileName, dbArchiv);

        // The structure is set once; the engine keeps it, and the twins, while a table is closed.
        const bool structured = m_structured;
        for (const TTableSpec& entry : TableSpecs()) {
            TMemTable& table = this->*entry.table;
            if (!structured) {
                table.SetFields(Schema(entry.sqlTable));
                // An Open that failed before m_structured was set runs through here again, and
                // then the index may already exist.
                if (!entry.indexName.isEmpty() && !table.HasIndex(entry.indexName))
                    table.AddIndex(entry.indexName, entry.indexFields);
            }
            auto sql = std::make_unique<TSqliteTable>(Database(entry.database), entry.sqlTable);
            // The two documents of an archive row stay in the file while loading; ArchivBlob
            // fetches them when they are asked for.
            if (entry.table == &TData::AdsTableEAW)
                sql->SetLazyColumns({QStringLiteral("EAW_PDF"), QStringLiteral("EAW_XML")});
            try {
                sql->Load(table);
            } catch (const ESqliteError& e) {
                // A file can open without complaint and show its damage only when its rows are
                // read, hence the same translation as above, for the catalogue alone.
                if (entry.database == dbCatalogue && IsDamage(e.Code()))
                    throw ECatalogueDamaged(e.Message(), e.Code(), catalogue);
                throw;
            }
            // Rows from a read-only file are locked in memory as well, so no edit can start that
            // could not be stored.
            table.SetReadOnly(Database(entry.database).IsReadOnly());
            // The map holds a plain pointer, while m_sqlTables owns the object. The pointer
            // survives the move below and the growth of the vector; Close empties both together.
            m_sqlOf.insert(&table, sql.get());
            m_sqlTables.push_back(std::move(sql));
        }
        // Has to follow the loading loop, because WireCascade looks up master and detail through
        // SqlTableOf. It has to precede CheckMaterialGUIDs, which relies on the BeforePost
        // handler.
        WireEvents();
        for (const TTableSpec& entry : TableSpecs()) {
            TMemTable& table = this->*entry.table;
            table.Open();
            if (!entry.indexName.isEmpty())
                table.SetIndexName(entry.indexName);
            else if (!entry.indexFields.isEmpty())
                table.SortOn(entry.indexFields);
            table.First();
        }
        if (!structured) {
            // Twins share the rows of the table they are attached to but have a cursor and an
            // order of their own, so a lookup does not move the table the user sees. They are
            // attached once and stay so after a Close.
            BSTLookup.AttachTo(BSTTabelle);
            BSTLookup2.AttachTo(BSTTabelle);
            BSTLCALookup.AttachTo(BSTLCATabelle);
            m_bstlcaWork.AttachTo(BSTLCATabelle);
            m_fensterQNGWork.AttachTo(FensterQNGTabelle);
            BSTLookup.AddIndex(QStringLiteral("NAME"), QStringLiteral("Baustoff"));
            BSTLookup2.AddIndex(QStringLiteral("NAME"), QStringLiteral("Baustoff"));
        }
        m_structured = true;
        for (TMemTable* twin : {&BSTLookup, &BSTLookup2}) {
            twin->Open();
            twin->SetIndexName(QStringLiteral("NAME"));
            twin->First();
        }
        for (TMemTable* twin : {&BSTLCALookup, &m_bstlcaWork, &m_fensterQNGWork})
            twin->Open();
        BSTLCALookup.SortOn(QStringLiteral("BSTGUID"));
        BSTLCALookup.First();
        // From here on BSTLCATabelle shows only the rows of the current material, and
        // FensterQNGTabelle only those of the current build-up. The two work twins are left
        // without a master, which lets RemoveCascadedRows find rows of any GUID.
        BSTLCATabelle.SetMasterSource(&BSTTabelle, QStringLiteral("BSTGUID"), kGUID);
        FensterQNGTabelle.SetMasterSource(&FenstDBTabelle, QStringLiteral("AufbauGUID"), kGUID);

        // Must come before OpenCopies: the copies take the rows as they are at that moment and
        // would otherwise keep the duplicate GUIDs.
        CheckMaterialGUIDs();
        OpenCopies();
        m_open = true;
    } catch (...) {
        // Also covers a half-finished Open, since Close works on whatever has been set up by then.
        Close();
        throw;
    }
}

// Where the user's copy belongs, whether or not it exists yet. With DBPath "/d/" and no
// UserStandardPath this is "/d/Standard/Kataloge.sqlite".
QString TData::UserStandardFile() const
{
    const QString folder =
        m_folders.UserStandardPath.isEmpty() ? m_folders.DBPath + QStringLiteral("Standard/") : m_folders.UserStandardPath;
    return IncludeTrailingSlash(folder) + CatalogueFileName;
}

// Moves the standard tables from the shipped read-only file to the user's copy, creating that copy
// when there is none. Once the copy is in use, further calls return at once. The standard tables
// are loaded anew, so their cursors end up on the first row.
void TData::MakeStandardWritable()
{
    if (!m_dbStandard.IsReadOnly())
        return;
    const QString target = UserStandardFile();
    const QString shipped = ResolveFileNoCase(m_folders.StandardPath, CatalogueFileName);
    // An existing copy is used as it stands, so what the user stored there earlier is not
    // overwritten.
    if (!QFileInfo::exists(target)) {
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            EFileError::ThrowFmt(QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden."), folder);
        // Copied under a temporary name first, so that a broken copy never counts as the standard.
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFile::copy(shipped, part))
            EFileError::ThrowFmt(QStringLiteral("Die Standard-Datenbank %1 kann nicht angelegt werden."), target);
        QFile(part).setPermissions(QFile(part).permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        if (!QFile::rename(part, target)) {
            QFile::remove(part);
            EFileError::ThrowFmt(QStringLiteral("Die Standard-Datenbank %1 kann nicht angelegt werden."), target);
        }
    }
    std::vector<TMemTable*> tables;
    for (const TTableSpec& entry : TableSpecs())
        if (entry.database == dbStandard) {
            TMemTable& table = this->*entry.table;
            // Unhooked first: closing empties the store, which must not reach the file.
            SqlTableOf(table).Detach();
            table.Close();
            tables.push_back(&table);
        }
    // Only the connection is exchanged. The TSqliteTable objects stay in place and work with the
    // same database member, so m_sqlOf remains valid.
    m_dbStandard.Close();
    auto reopen = [&](const QString& file, bool writable) {
        OpenDatabase(m_dbStandard, file, dbStandard, writable);
        for (const TTableSpec& entry : TableSpecs())
            if (entry.database == dbStandard) {
                TMemTable& table = this->*entry.table;
                SqlTableOf(table).Load(table);
                table.SetReadOnly(m_dbStandard.IsReadOnly());
                table.Open();
                // Both standard entries in TableSpecs have an index name. An entry without one
                // would need the SortOn branch that Open has.
                table.SetIndexName(entry.indexName);
                table.First();
            }
    };
    try {
        reopen(target, true);
    } catch (...) {
        // Back to the copy that was read before, so the standard rows stay at hand.
        for (TMemTable* table : tables) {
            // The failed attempt may have loaded some of the tables already, so they are unhooked
            // once more before they are emptied.
            SqlTableOf(*table).Detach();
            table->Close();
        }
        m_dbStandard.Close();
        reopen(shipped, false);
        throw;
    }
}

// Stores the current row of the catalogue's table or chart list in the matching standard table,
// matched by Bezeichnung. For any other table it throws, and with an empty table it does nothing.
void TData::StandardSichern(TMemTable& catalogue)
{
    TMemTable* standard = &catalogue == &TabellenTabelle ? &StandardTabellenTabelle
                        : &catalogue == &GrafikTabelle   ? &StandardGrafikenTabelle
                                                         : nullptr;
    if (!standard)
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! %1 hat keine Standard-Kopie."), catalogue.Name());
    // An edit in progress is stored first, so that the standard receives the values the catalogue
    // has.
    if (catalogue.State() == dsEdit || catalogue.State() == dsInsert)
        catalogue.Post();
    if (catalogue.IsEmpty())
        return;
    MakeStandardWritable();
    const QString name = catalogue.FieldByName(QStringLiteral("Bezeichnung")).AsString();
    // Locate also places the cursor on the row it finds, and that row is what mode "E" overwrites.
    // Without a match the row is appended with mode "A".
    const bool exists = standard->Locate(QStringLiteral("Bezeichnung"), name);
    CopyRecord(&catalogue, standard, false, exists ? QStringLiteral("E") : QStringLiteral("A"));
}

// BSTLookup3 comes last because it is the master of BSTLCALookup3 and the owner of the rows that
// BSTLookup4 and BSTLookup5 share.
void TData::CloseCopies()
{
    for (TMemTable* t : {&BSTLCALookup3, &BSTLookup4, &BSTLookup5, &BSTLookup3}) {
        t->ClearMasterSource();
        t->Close();
    }
}

// Runs the work in one transaction on the catalogue file. On success only the copies are rebuilt;
// on failure everything is loaded again from the file and the original exception is passed on.
void TData::RunInCatalogueTransaction(const std::function<void()>& work)
{
    std::exception_ptr failure;
    {
        TSqliteTransaction transaction(m_dbCatalogue);
        try {
            work();
            transaction.Commit();
        } catch (...) {
            // Kept instead of rethrown here, so that the transaction object is gone, and the file
            // rolled back, before Open closes the connection.
            failure = std::current_exception();
        }
    }
    if (!failure) {
        // The copies hold rows of their own and know nothing of what the work changed, so they are
        // filled again.
        CloseCopies();
        OpenCopies();
        return;
    }
    // Memory may hold rows the rolled-back file no longer has: it is read again.
    for (const TTableSpec& entry : TableSpecs()) {
        TMemTable& table = this->*entry.table;
        // The work may have stopped in the middle of an edit; that row is given up before the
        // tables are closed.
        if (table.State() == dsEdit || table.State() == dsInsert)
            table.Cancel();
    }
    // Open assigns to m_folders, so it is handed a separate copy and not a reference to the member
    // itself.
    const TDataFolders folders = m_folders;
    Open(folders);
    std::rethrow_exception(failure);
}

// Fills BSTLookup3 and BSTLCALookup3 with copies of the current rows. Later edits in BSTTabelle do
// not show up there until the copies are closed and opened again. The structure and the indexes
// are set up only the first time.
void TData::OpenCopies()
{
    if (!m_copiesStructured) {
        BSTLookup3.CopyStructure(BSTTabelle);
        if (!BSTLookup3.HasIndex(QStringLiteral("Baustoff")))
            BSTLookup3.AddIndex(QStringLiteral("Baustoff"), QStringLiteral("Baustoff"), ixCaseInsensitive);
        for (TMemTable* twin : {&BSTLookup4, &BSTLookup5}) {
            twin->AttachTo(BSTLookup3);
            twin->AddIndex(QStringLiteral("Baustoff"), QStringLiteral("Baustoff"), ixCaseInsensitive);
            // Layers name their material by GUID.
            twin->AddIndex(kGUID, kGUID, ixCaseInsensitive);
        }
        BSTLCALookup3.CopyStructure(BSTLCATabelle);
        if (!BSTLCALookup3.HasIndex(QStringLiteral("BSTGUID")))
            BSTLCALookup3.AddIndex(QStringLiteral("BSTGUID"), QStringLiteral("BSTGUID"), ixCaseInsensitive);
        m_copiesStructured = true;
    }
    BSTLookup3.Open();
    BSTLookup3.CopyRowsFrom(BSTTabelle, rsAllRows);
    BSTLookup3.SetIndexName(QStringLiteral("Baustoff"));
    BSTLookup3.First();
    for (TMemTable* twin : {&BSTLookup4, &BSTLookup5}) {
        twin->Open();
        twin->SetIndexName(QStringLiteral("Baustoff"));
        twin->First();
    }
    BSTLCALookup3.Open();
    // BSTLCATabelle is bound to the current material by now, which is why all rows are asked for.
    BSTLCALookup3.CopyRowsFrom(BSTLCATabelle, rsAllRows);
    BSTLCALookup3.SetIndexName(QStringLiteral("BSTGUID"));
    // The same pairing as between the catalogue tables, but it follows the cursor of BSTLookup3
    // and not that of BSTTabelle.
    BSTLCALookup3.SetMasterSource(&BSTLookup3, QStringLiteral("BSTGUID"), kGUID);
    BSTLCALookup3.First();
}

// Undoes Open and may run at any stage: before the first Open, after a failed one or twice in a
// row. The order matters: dependents, then the links to the files, then the tables, and the
// connections last.
void TData::Close()
{
    AdsTableEAW.Close();
    // Twins and copies first: closing a master empties the store they share.
    for (TMemTable* t : {&BSTLCALookup3, &BSTLookup4, &BSTLookup5, &BSTLookup3, &BSTLookup, &BSTLookup2,
                         &BSTLCALookup, &m_bstlcaWork, &m_fensterQNGWork, &kbmMemTableImport}) {
        t->ClearMasterSource();
        t->Close();
    }
    // These two are details of other catalogue tables. The links go first, so that closing the
    // master does not act on them.
    BSTLCATabelle.ClearMasterSource();
    FensterQNGTabelle.ClearMasterSource();
    // All tables are unhooked before the first one is closed, because closing empties a table and
    // those removals must not be written as deletes.
    for (auto& sql : m_sqlTables)
        sql->Detach();
    for (const TTableSpec& entry : TableSpecs())
        (this->*entry.table).Close();
    // The plain pointers are dropped before the objects they point to.
    m_sqlOf.clear();
    m_sqlTables.clear();
    m_beforePost.clear();
    m_dbArchiv.Close();
    m_dbCatalogue.Close();
    m_dbStandard.Close();
    m_dbPLZ.Close();
    // Drops answers that were given but not used, so that none is applied to a row of the next
    // session.
    m_bstCascade = {};
    m_fensterCascade = {};
    m_textFile = {};
    m_open = false;
}

// Installs the hook that deletes the detail rows in the file when the master's row is deleted
// there. It keeps references to the detail's TSqliteTable and to the pending record; both outlive
// it, since Close releases all TSqliteTable objects together.
void TData::WireCascade(TMemTable& master, TMemTable& detail, const QString& detailField, TPendingCascade& pending)
{
    TSqliteTable& detailSql = SqlTableOf(detail);
    SqlTableOf(master).OnDeleteCascade = [&detailSql, detailField, &pending](const TRowRef& oldRow) {
        // Details are deleted only for the very row BeforeDelete noted after the user's yes. The
        // record is emptied before the check, so an answer serves one delete at most, and a delete
        // without a noted row leaves the details in place.
        const bool asked = pending.askedRow == oldRow.Id();
        const QString guid = pending.askedGUID;
        pending = {};
        if (!asked || guid.isEmpty())
            return;
        TSqliteStatement st(detailSql.Database(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?1")
                                                      .arg(SqlIdentifier(detailSql.SqlTable()), SqlIdentifier(detailField)));
        // The GUID is bound as a parameter; only the quoted table and field names become part of
        // the SQL text.
        st.Bind(1, guid).Run();
        // Tells AfterDelete that the file rows are gone. As long as this is empty,
        // RemoveCascadedRows leaves memory alone.
        pending.applied = guid;
    };
}

// Second half of the cascade, called from AfterDelete. It takes the detail rows out of memory once
// the hook from WireCascade has removed them from the file.
void TData::RemoveCascadedRows(TMemTable& detail, const QString& detailField, TPendingCascade& pending)
{
    const QString guid = pending.applied;
    pending = {};
    if (guid.isEmpty())
        return;
    // The file rows went with the master's row in one transaction; memory follows.
    TMemTable& work = &detail == &BSTLCATabelle ? m_bstlcaWork : m_fensterQNGWork;
    // The rows no longer exist in the file, so these deletes must not be written a second time.
    // The twin's events are switched off as well for the duration of the loop.
    TSqliteTable::TWritesSuppressed suppressed(SqlTableOf(detail));
    TDetachedEvents detached(work);
    // Each delete changes the rows, so the search starts afresh until no row with this GUID is
    // left.
    while (work.Locate(detailField, guid))
        work.Delete();
}

// Sets the rules for deleting, editing, posting and new rows. Open calls it each time, after all
// TSqliteTable objects exist, because Close clears m_beforePost and releases the objects that
// carry the cascade hooks.
void TData::WireEvents()
{
    // Delete rules.
    BSTTabelle.Events.BeforeDelete = [this](TMemTable& t) {
        // Typ 2 marks the protected materials. Either the option or the debug switch lifts the
        // protection, but the question below is asked in every case.
        if (t.FieldByName(kTyp).AsInteger() == 2 && !deleteProtectionOff() && !debugMode())
            refuse(QStringLiteral("QIV-Baustoffe können standardmäßig nicht gelöscht werden. (Unter \"Extras\" - \"Optionen\" kann dies umgestellt werden.)"));
        confirmDelete(t, QStringLiteral("Soll der Baustoff"), QStringLiteral("Baustoff"));
        // Noted now because the row is gone by the time AfterDelete runs. The third value, the
        // applied GUID, starts empty and is filled by the hook.
        m_bstCascade = {t.CurrentRowId(), t.FieldByName(kGUID).AsString(), QString()};
    };
    BSTTabelle.Events.AfterDelete = [this](TMemTable&) {
        RemoveCascadedRows(BSTLCATabelle, QStringLiteral("BSTGUID"), m_bstCascade);
    };
    WireCascade(BSTTabelle, BSTLCATabelle, QStringLiteral("BSTGUID"), m_bstCascade);

    BauteilTabelle.Events.BeforeDelete = [](TMemTable& t) {
        confirmDelete(t, QStringLiteral("Soll das Bauteil"), QStringLiteral("Name"));
    };

    // Asks up to two questions: the first decides on the row, the second on its text file. A no to
    // the second deletes the row and keeps the file. The file itself goes only in AfterDelete, so
    // it is still there if the row's delete does not succeed.
    BausteinTabelle.Events.BeforeDelete = [this](TMemTable& t) {
        confirmDelete(t, QStringLiteral("Soll der Testbaustein"), QStringLiteral("Baustein"));
        // Clears the answer of an earlier delete that never reached AfterDelete; otherwise its
        // file could go with this row.
        m_textFile = {};
        const QString fileName = t.FieldByName(QStringLiteral("Filename")).AsString();
        if (fileName.isEmpty())
            return;
        if (AskYesNo(QStringLiteral("Soll die zugehörige Textdatei ") + fileName + QStringLiteral(" auch gelöscht werden?")) == mrYes)
            m_textFile = {t.CurrentRowId(), fileName};
    };
    BausteinTabelle.Events.AfterDelete = [this](TMemTable&) {
        const QString fileName = m_textFile.fileName;
        m_textFile = {};
        if (!fileName.isEmpty())
            DeleteTextFiles(fileName);
    };

    FenstDBTabelle.Events.BeforeDelete = [this](TMemTable& t) {
        confirmDelete(t, QStringLiteral("Soll der Fensteraufbau"), QStringLiteral("Fenster"));
        m_fensterCascade = {t.CurrentRowId(), t.FieldByName(kGUID).AsString(), QString()};
    };
    FenstDBTabelle.Events.AfterDelete = [this](TMemTable&) {
        RemoveCascadedRows(FensterQNGTabelle, QStringLiteral("AufbauGUID"), m_fensterCascade);
    };
    WireCascade(FenstDBTabelle, FensterQNGTabelle, QStringLiteral("AufbauGUID"), m_fensterCascade);

    WBTabelle.Events.BeforeDelete = [](TMemTable& t) {
        if (t.FieldByName(QStringLiteral("DIN")).AsInteger() == 1 && !deleteProtectionOff() && !debugMode())
            refuse(QStringLiteral("DIN-Wärmebrücken können nicht gelöscht werden."));
        confirmDelete(t, QStringLiteral("Soll die Wärmebrücke"), QStringLiteral("Bezeichnung"));
    };
    GrafikTabelle.Events.BeforeDelete = [](TMemTable& t) {
        if (t.FieldByName(QStringLiteral("Fix")).AsBoolean() && !deleteProtectionOff() && !debugMode())
            refuse(QStringLiteral("Standard-Grafiken können nicht gelöscht werden."));
        confirmDelete(t, QStringLiteral("Soll die Grafik"), QStringLiteral("Bezeichnung"));
    };
    TabellenTabelle.Events.BeforeDelete = [](TMemTable& t) {
        // Unlike the charts, the debug switch does not lift this protection.
        if (t.FieldByName(QStringLiteral("Fix")).AsBoolean() && !deleteProtectionOff())
            refuse(QStringLiteral("Standard-Tabellen können nicht gelöscht werden."));
        confirmDelete(t, QStringLiteral("Soll die Tabelle"), QStringLiteral("Bezeichnung"));
    };
    // Rows with Typ 1 can be neither deleted nor edited, and no option lifts this. To change such
    // a profile the user works on a copy, which DoubleRecord gives Typ 0 outside debug mode. Other
    // rows are deleted without a question.
    NutzungTabelle.Events.BeforeDelete = [](TMemTable& t) {
        if (t.FieldByName(kTyp).AsInteger() == 1)
            refuse(QStringLiteral("DIN-Nutzungsprofile können nicht gelöscht werden."));
    };
    NutzungTabelle.Events.BeforeEdit = [](TMemTable& t) {
        if (t.FieldByName(kTyp).AsInteger() == 1)
            refuse(QStringLiteral("DIN-Nutzungsprofile können nicht geändert werden."));
    };
    AnlagenDBTabelle.Events.BeforeDelete = [](TMemTable& t) {
        confirmDelete(t, QStringLiteral("Soll der Erzeuger"), QStringLiteral("Bezeichnung"));
    };

    // The user-change stamp.
    for (TMemTable* t : {&BSTTabelle, &BauteilTabelle, &BausteinTabelle, &FenstDBTabelle, &TarifTabelle, &WBTabelle,
                         &GrafikTabelle, &TabellenTabelle, &NutzungTabelle, &SondernachweisTabelle}) {
        // Each table gets the user-change stamp before a post. Materials and components also
        // receive a GUID if they lack one, and materials note the row for AfterPost below.
        TDataSetNotify stamp;
        if (t == &BSTTabelle)
            stamp = [this](TMemTable& table) {
                stampUserChange(table);
                giveGUIDIfEmpty(table);
                m_bstPosted = table.CurrentRowId();
            };
        else if (t == &BauteilTabelle)
            stamp = [](TMemTable& table) {
                stampUserChange(table);
                giveGUIDIfEmpty(table);
            };
        else if (t == &BausteinTabelle)
            stamp = [](TMemTable& table) {
                stampUserChange(table);
                // Whatever was entered before, rows of this table are stored with the type "T".
                table.FieldByName(kTyp).SetAsString(QStringLiteral("T"));
            };
        else
            stamp = [](TMemTable& table) { stampUserChange(table); };
        t->Events.BeforePost = stamp;
        // Kept a second time so that AfterPost can put the handler back after DetachBeforePost has
        // removed it.
        m_beforePost.insert(t, stamp);
        t->Events.AfterPost = [this](TMemTable& table) {
            table.Events.BeforePost = m_beforePost.value(&table);
            if (&table == &BSTTabelle) {
                // The index may have moved the cursor; go back to the posted row.
                const TBookmark posted = m_bstPosted;
                // Cleared before the cursor moves, so the bookmark is used for one post only. With
                // the handler detached it is NoRow, and the cursor stays where the post left it.
                m_bstPosted = NoRow;
                if (posted != NoRow && table.BookmarkValid(posted) && table.CurrentRowId() != posted)
                    table.GotoBookmark(posted);
            }
        };
    }

    // New rows.
    for (TMemTable* t : {&BSTTabelle, &FenstDBTabelle, &AnlagenDBTabelle})
        t->Events.OnNewRecord = [](TMemTable& table) { table.FieldByName(kGUID).SetAsString(NewGUID()); };
    // Heute, when set, supplies the date in place of the system clock.
    SondernachweisTabelle.Events.OnNewRecord = [this](TMemTable& table) {
        table.FieldByName(QStringLiteral("Date")).SetAsDate(Heute ? Heute() : QDate::currentDate());
    };
}

// Lets the next post go through without the stamp, and for materials without the automatic GUID.
// This lasts until a post succeeds, for then AfterPost restores the handler from m_beforePost.
void TData::DetachBeforePost(TMemTable& table) { table.Events.BeforePost = nullptr; }

// Removes the text file and its .BAK neighbour, each only after its own check. A name with a path
// in it, such as "../a.txt", leads to a warning and nothing is deleted.
void TData::DeleteTextFiles(const QString& fileName)
{
    const QString folder = m_folders.TxtPath;
    if (!isPlainFileIn(folder, fileName)) {
        MOut(QStringLiteral("Die Textdatei \"%1\" liegt nicht im Textverzeichnis und wird nicht gelöscht.").arg(fileName),
             moWarning);
        return;
    }
    QFile::remove(folder + fileName);
    const QString bak = withBakExtension(fileName);
    if (isPlainFileIn(folder, bak))
        QFile::remove(folder + bak);
}

// Makes the GUIDs of the materials unique. The first row with a GUID keeps it and each later one
// gets a new one; rows without a GUID are passed over. Case is ignored, so "{ab}" and "{AB}" count
// as duplicates.
void TData::CheckMaterialGUIDs()
{
    QSet<QString> seen;
    QVector<TBookmark> duplicates;
    const int guidField = BSTTabelle.FieldIndex(kGUID);
    for (const TRowRef& row : BSTTabelle.Rows()) {
        const QString guid = row.AsString(guidField);
        if (guid.isEmpty())
            continue;
        const QString key = guid.toCaseFolded();
        if (seen.contains(key))
            duplicates << row.Id();
        else
            seen.insert(key);
    }
    // The duplicates were collected first and are changed only now, so no row is posted while the
    // rows are being walked through.
    for (const TBookmark bookmark : duplicates) {
        if (!BSTTabelle.GotoBookmark(bookmark))
            continue;
        TPromptRequest message;
        message.caption = QStringLiteral("Trivelmoranda");
        message.text = joined(QStringLiteral("Der Baustoff"), BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(),
                              QStringLiteral("hat keine eindeutige GUID, es wird eine neue GUID vergeben. Beim Import von "
                                             "Projekten aus Version 17 sollte die Verwendung des Baustoffes überprüft werden."));
        Prompt().Ask(message);
        BSTTabelle.Edit();
        // Clearing is enough: the BeforePost handler gives a row with an empty GUID a new one. It
        // also marks the row as changed by the user.
        BSTTabelle.FieldByName(kGUID).Clear();
        BSTTabelle.Post();
    }
    if (!duplicates.isEmpty())
        BSTTabelle.First();
}

// Compares the row stores and not the table objects, so a twin such as BSTLookup counts as the
// material table too. A table without a store is neither.
bool TData::IsMaterialOrProfileTable(const TMemTable& table) const
{
    if (!table.HasStore())
        return false;
    const TRowStore* store = &table.Store();
    return (BSTTabelle.HasStore() && store == &BSTTabelle.Store()) ||
           (NutzungTabelle.HasStore() && store == &NutzungTabelle.Store());
}

// Copies the current row of source into dest and posts it. Mode "A" appends a row and "E"
// overwrites dest's current row; with any other text dest must already be in edit or insert state.
// newGUID has an effect with "A" only.
void CopyRecord(TMemTable* source, TMemTable* dest, bool newGUID, const QString& mode)
{
    if (!source || !dest)
        return;
    QString preparedGUID;
    if (mode == QLatin1String("A") && newGUID && source->FindField(kGUID) && dest->FindField(kGUID)) {
        const QString guid = source->FieldByName(kGUID).AsString();
        // A new GUID is prepared only when dest already has the source's, compared without regard
        // to case. A GUID that dest does not know yet is kept, so references to it still fit.
        if (!guid.isEmpty() && dest->Lookup(kGUID, {guid}, loCaseInsensitive) != NoRow)
            preparedGUID = TData::NewGUID();
    }
    // All values are read before dest changes its state, so the copy is also complete when source
    // and dest are the same table.
    QVector<QPair<QString, QVariant>> values;
    for (int i = 0; i < source->FieldCount(); ++i) {
        const TField& f = source->Fields(i);
        if (!f.Calculated())
            values.append({f.FieldName(), f.Value()});
    }
    if (mode == QLatin1String("A"))
        dest->Append();
    else if (mode == QLatin1String("E"))
        dest->Edit();
    // Fields are matched by name, so the two tables may differ in structure. What dest lacks is
    // skipped, and fields only dest has keep their value.
    for (const auto& [name, value] : values) {
        TField* target = dest->FindField(name);
        if (target && !target->Calculated())
            target->SetValue(value);
    }
    // Has to follow the loop, which has just written the source's GUID into this field.
    if (!preparedGUID.isEmpty())
        dest->FieldByName(kGUID).SetAsString(preparedGUID);
    dest->Post();
}

// Appends a copy of the current row to the same table. An edit in progress is posted first, so the
// copy starts from the stored row.
void TData::DoubleRecord(TMemTable* table, bool copySuffix, bool newGUID)
{
    if (!table)
        return;
    if (table->State() == dsEdit || table->State() == dsInsert)
        table->Post();
    // The values are held aside because Append moves the cursor to the new row, from which the old
    // ones can no longer be read.
    QVector<QVariant> values(table->FieldCount());
    for (int i = 0; i < table->FieldCount(); ++i)
        values[i] = table->Fields(i).Value();
    const int guidField = table->FieldIndex(kGUID);
    if (newGUID && guidField >= 0)
        values[guidField] = NewGUID();
    // Every one of these fields that the table has gets the suffix: "Beton" becomes "Beton
    // (Kopie)".
    if (copySuffix)
        for (const QString& name : {QStringLiteral("Baustoff"), QStringLiteral("Bezeichnung"), QStringLiteral("Name"),
                                    QStringLiteral("Fenster")}) {
            const int i = table->FieldIndex(name);
            if (i >= 0)
                values[i] = values[i].toString() + QStringLiteral(" (Kopie)");
        }
    table->Append();
    for (int i = 0; i < table->FieldCount(); ++i)
        if (!table->Fields(i).Calculated())
            table->Fields(i).SetValue(values[i]);
    // The copy of a protected row becomes an ordinary one, so the delete and edit rules for Typ 1
    // and 2 no longer apply to it. In debug mode it keeps the type of its model.
    if (IsMaterialOrProfileTable(*table) && !debugMode())
        table->FieldByName(kTyp).SetAsInteger(0);
    table->Post();
}

// Compares the current rows field by field, by position, so both tables need the same field order.
// Two null pointers are equal; one null pointer or a different number of fields is not. Mind the
// parameters: dest's build-up table comes before source's.
bool DataIsEqual(TMemTable* source, TMemTable* dest, TMemTable* destAufbau, TMemTable* sourceAufbau)
{
    if (!source && !dest)
        return true;
    if (!source || !dest || source->FieldCount() != dest->FieldCount())
        return false;
    // The Uw a window row stands for: its build-up's when it uses the standard value.
    auto effectiveUw = [](const TMemTable& table, const TMemTable* aufbau) {
        // With an own value of 1.3, UseStandardUw set and a build-up at 1.1 the result is 1.1.
        // Without the flag, the build-up table or a matching row it stays at 1.3.
        const double own = table.FieldByName(QStringLiteral("Uw")).AsFloat();
        const TField* useStandard = table.FindField(QStringLiteral("UseStandardUw"));
        if (!useStandard || !useStandard->AsBoolean() || !aufbau || !aufbau->FindField(QStringLiteral("Uw")))
            return own;
        const TRowId row = aufbau->Lookup(QStringLiteral("ID"), {table.FieldByName(QStringLiteral("AufbauID")).Value()});
        if (row == NoRow)
            return own;
        return aufbau->Store().RowRef(row).AsFloat(aufbau->FieldIndex(QStringLiteral("Uw")));
    };
    const bool windowTable = source->Tag() == 3;
    for (int i = 0; i < source->FieldCount(); ++i) {
        const TField& a = source->Fields(i);
        const TField& b = dest->Fields(i);
        // Fields with Tag 1 do not take part in the comparison, here and in AufbauIsEqual.
        if (a.Tag() == 1)
            continue;
        if (isBlobOrMemo(a.DataType()) || isBlobOrMemo(b.DataType())) {
            if (textOf(a) != textOf(b))
                return false;
            continue;
        }
        // A window with its own Uw of 1.1 equals one that takes 1.1 from its build-up, although
        // the stored fields may differ. This is done only for tables with Tag 3 where both sides
        // have AufbauID.
        if (windowTable && a.FieldName().compare(QLatin1String("Uw"), Qt::CaseInsensitive) == 0 &&
            source->FindField(QStringLiteral("AufbauID")) && dest->FindField(QStringLiteral("AufbauID"))) {
            if (std::fabs(effectiveUw(*source, sourceAufbau) - effectiveUw(*dest, destAufbau)) > kEqualTolerance)
                return false;
            continue;
        }
        const QVariant va = a.Value(), vb = b.Value();
        // Two nulls are equal. A null against a value is not settled here but goes on to the
        // comparisons by type below.
        if (va.isNull() == vb.isNull() && (va.isNull() || va == vb))
            continue;
        // Allows for rounding: 1 and 1.0000005 are equal, 1 and 1.00001 are not.
        if (IsNumericType(a.DataType()) && IsNumericType(b.DataType())) {
            if (numbersClose(a.AsFloat(), b.AsFloat(), kEqualTolerance))
                continue;
            return false;
        }
        // Blanks at either end do not count, so "Holz " equals "Holz".
        if (a.DataType() == ftString && b.DataType() == ftString && a.AsString().trimmed() == b.AsString().trimmed())
            continue;
        return false;
    }
    return true;
}

// Compares the current rows by field name and goes through dest's fields only. Fields that source
// lacks are passed over. Unlike in DataIsEqual, two null pointers give false here.
bool AufbauIsEqual(TMemTable* source, TMemTable* dest)
{
    if (!source || !dest)
        return false;
    for (int i = 0; i < dest->FieldCount(); ++i) {
        const TField& d = dest->Fields(i);
        const TField* s = source->FindField(d.FieldName());
        if (!s)
            continue;
        const QVariant vd = d.Value(), vs = s->Value();
        const bool equal = vd.isNull() == vs.isNull() && (vd.isNull() || vd == vs);
        // Tag -1 exempts a field only when it is set in dest; Tag 1 does so on either side.
        if (equal || d.Tag() == -1 || d.Tag() == 1 || s->Tag() == 1)
            continue;
        if (IsNumericType(d.DataType())) {
            // Compared as the user sees them: through the text of the current number format.
            double a = 0.0, b = 0.0;
            // If the format shows two decimals, 0.241 and 0.244 both become 0.24 and count as
            // equal. Text that cannot be read back as a number makes the rows different.
            if (TryStrToFloat(FloatToStr(d.AsFloat()), a) && TryStrToFloat(FloatToStr(s->AsFloat()), b) &&
                numbersClose(a, b, kAufbauTolerance))
                continue;
        }
        return false;
    }
    return true;
}

// Returns a document of the current archive row, taken from memory when it is there and otherwise
// read from the file. The result is empty for an unknown column, a closed table or when there is
// no current row.
QByteArray TData::ArchivBlob(const QString& column) const
{
    const TField* field = AdsTableEAW.FindField(column);
    if (!field || !AdsTableEAW.Active())
        return {};
    // Open leaves the lazy columns out when loading, so a null here may only mean that the value
    // is still in the file.
    if (!field->IsNull())
        return field->AsBytes();
    const TSqliteTable* sql = m_sqlOf.value(&AdsTableEAW, nullptr);
    if (!sql || AdsTableEAW.CurrentRowId() == NoRow)
        return {};
    return sql->ReadLazy(AdsTableEAW.CurrentRowId(), column).toByteArray();
}
