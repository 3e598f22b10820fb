#pragma once
// The program-wide catalogue data module: materials, constructions, windows, thermal bridges,
// tariffs, text modules, charts, report tables, formulas, usage profiles, special proofs,
// generators, life-cycle data, postcodes and the certificate archive, with their rules.
//
// Every catalogue table is loaded whole into an engine table when the module opens and written
// through to its SQLite file on every post and delete (TSqliteTable). There is one file per
// folder: the database folder holds the user's catalogues, the resource folder the shipped
// standard charts and tables and the postcodes (both read only, their tables refuse edits), the
// archive folder the certificate archive.
//
// The rules run in the dataset events: questions before deleting, protection of shipped rows,
// the user-change stamp (bit value 1 of "Update") and GUIDs on posted rows. A caller that must
// post a catalogue row without the stamp calls DetachBeforePost for that one post; the
// after-post handler attaches it again.

#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sqlite.h"
#include "platform/db/SqliteTable.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The user's catalogue file is damaged (not a database, corrupt, empty): it can be set aside
// and the catalogue started again from the seed.
class ECatalogueDamaged : public ESqliteError {
public:
    ECatalogueDamaged(QString message, int code, QString fileName)
        : ESqliteError(std::move(message), code), m_fileName(std::move(fileName)) {}
    const QString& FileName() const noexcept { return m_fileName; }

private:
    QString m_fileName;
};

struct TDataFolders {
    QString DBPath;        // the user's catalogues; created from the seed on first start
    QString StandardPath;  // shipped standard charts and report tables (read only)
    // The maker's own standard copy written by "Standard sichern", read before StandardPath
    // when it holds one; empty: the folder "Standard/" in DBPath.
    QString UserStandardPath;
    QString PLZPath;       // shipped postcodes (read only)
    QString ArchivPath;    // the certificate archive
    QString TxtPath;       // the files of the text modules
    QString SeedFile;      // the catalogue file copied into DBPath when it has none

    // The folders of AppPaths().
    static TDataFolders FromAppPaths();
};

// The reference tables of the resource folder are members of the module too (TData.ETRTabelle,
// ...); the database thread fills them with LoadReferenceTables, independent of Open and Close.
class TData : public TReferenzTabellen {
public:
    TData();
    ~TData();
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    static const QString CatalogueFileName;  // in DBPath and StandardPath
    static const QString PLZFileName;        // in PLZPath
    static const QString ArchivFileName;     // in ArchivPath
    static const QString SchemaVersionTable;
    static const int SchemaVersion;

    // Opens the four databases and every table. Throws ESqliteError or EFileError with a German
    // text when a database cannot be opened; the caller reports it.
    void Open(const TDataFolders& folders = TDataFolders::FromAppPaths());
    // Closes the archive table, the connections and every table (DataDestroy).
    void Close();
    void DataDestroy() { Close(); }
    bool IsOpen() const { return m_open; }
    // The user's catalogues can only be read (a write-protected file or folder): their tables
    // refuse edits.
    bool CatalogueReadOnly() const { return m_open && m_dbCatalogue.IsReadOnly(); }
    // Renames a damaged catalogue file, with its journal, to "<name>.<date-time>.defekt" so that
    // the next Open starts from the seed. The new name; throws EFileError when it cannot.
    static QString SetDamagedCatalogueAside(const QString& fileName);
    const TDataFolders& Folders() const { return m_folders; }

    // --- Row services -----------------------------------------------------------------------
    // Duplicates the current row of a table as a new row; the row copy and the comparisons that
    // need no catalogue are the free functions below.
    void DoubleRecord(TMemTable* table, bool copySuffix, bool newGUID);

    // Detaches the user-change stamp of a catalogue table for its next post.
    void DetachBeforePost(TMemTable& table);

    // The PDF or XML of the archive's current row, read from the file on demand.
    QByteArray ArchivBlob(const QString& column) const;

    // Runs work in one transaction of the user's catalogue file, for writes that stand or fall
    // together (an import). When work raises, the file is rolled back and the module opened
    // again from it, so memory and file are as before, and the error is raised again. After a
    // success the in-memory copies of the materials are made again.
    void RunInCatalogueTransaction(const std::function<void()>& work);

    // The text form of a new random GUID in braces.
    static QString NewGUID();

    // "Standard sichern": the current row of the report-table catalogue becomes the standard
    // row of its name (overwritten, or appended when the standard copy has none). The standard
    // copy is the user's own (UserStandardPath), started from the shipped one on first use;
    // the shipped file is never written. Throws with a German text when it cannot be written.
    void StandardSichern(TMemTable& catalogue);
    // The file of the user's own standard copy.
    QString UserStandardFile() const;

    // --- Datasets ---------------------------------------------------------------------------
    TMemTable BSTTabelle{QStringLiteral("BSTTabelle")};
    TMemTable BSTLookup{QStringLiteral("BSTLookup")};
    TMemTable BSTLookup2{QStringLiteral("BSTLookup2")};
    TMemTable BauteilTabelle{QStringLiteral("BauteilTabelle")};
    TMemTable BausteinTabelle{QStringLiteral("BausteinTabelle")};
    TMemTable FenstDBTabelle{QStringLiteral("FenstDBTabelle")};
    TMemTable TarifTabelle{QStringLiteral("TarifTabelle")};
    TMemTable WBTabelle{QStringLiteral("WBTabelle")};
    TMemTable GrafikTabelle{QStringLiteral("GrafikTabelle")};
    TMemTable StandardGrafikenTabelle{QStringLiteral("StandardGrafikenTabelle")};
    TMemTable FormelTabelle{QStringLiteral("FormelTabelle")};
    TMemTable TabellenTabelle{QStringLiteral("TabellenTabelle")};
    TMemTable StandardTabellenTabelle{QStringLiteral("StandardTabellenTabelle")};
    TMemTable NutzungTabelle{QStringLiteral("NutzungTabelle")};
    TMemTable SondernachweisTabelle{QStringLiteral("SondernachweisTabelle")};
    // Today's date of the catalogue rules (a new special proof's date); tests set their own.
    std::function<QDate()> Heute = [] { return QDate::currentDate(); };
    TMemTable BSTLCATabelle{QStringLiteral("BSTLCATabelle")};
    TMemTable BSTLCALookup{QStringLiteral("BSTLCALookup")};
    TMemTable FensterQNGTabelle{QStringLiteral("FensterQNGTabelle")};
    TMemTable AnlagenDBTabelle{QStringLiteral("AnlagenDBTabelle")};
    TMemTable PLZTabelle{QStringLiteral("PLZTabelle")};
    TMemTable AdsTableEAW{QStringLiteral("AdsTableEAW")};
    // The main results of projects by program version, for comparing what a new version
    // changes; kept across program updates like every table of the user's catalogue.
    TMemTable tblValidation{QStringLiteral("tblValidation")};

    // In-memory copies for look-ups that must not move the catalogue cursors.
    TMemTable BSTLookup3{QStringLiteral("BSTLookup3")};
    TMemTable BSTLookup4{QStringLiteral("BSTLookup4")};
    TMemTable BSTLookup5{QStringLiteral("BSTLookup5")};
    TMemTable BSTLCALookup3{QStringLiteral("BSTLCALookup3")};
    TMemTable kbmMemTableImport{QStringLiteral("kbmMemTableImport")};

private:
    enum TDatabase { dbCatalogue, dbStandard, dbPLZ, dbArchiv };
    struct TTableSpec;
    // A confirmed delete of a master row whose detail rows go with it: asked by the delete
    // rule, taken up by the delete in the file (always, so nothing stale outlives a failed
    // write), and applied to memory after the delete.
    struct TPendingCascade {
        TRowId askedRow = NoRow;
        QString askedGUID;
        QString applied;  // the GUID whose detail rows the file has dropped
    };
    struct TPendingTextFile {
        TRowId row = NoRow;
        QString fileName;
    };

    static const std::vector<TTableSpec>& TableSpecs();
    static TFieldDefs Schema(const QString& sqlTable);

    void OpenDatabase(TSqliteDatabase& db, const QString& fileName, TDatabase kind, bool writable = false);
    // The standard copy from the user's own file, read and written; made from the shipped one
    // when missing.
    void MakeStandardWritable();
    void PrepareCatalogueFile();
    TSqliteDatabase& Database(TDatabase kind);
    TSqliteTable& SqlTableOf(const TMemTable& table);
    void OpenCopies();
    void CloseCopies();
    void WireEvents();
    void WireCascade(TMemTable& master, TMemTable& detail, const QString& detailField, TPendingCascade& pending);
    void RemoveCascadedRows(TMemTable& detail, const QString& detailField, TPendingCascade& pending);
    void CheckMaterialGUIDs();
    void DeleteTextFiles(const QString& fileName);
    bool IsMaterialOrProfileTable(const TMemTable& table) const;

    TDataFolders m_folders;
    bool m_open = false;
    bool m_structured = false;
    bool m_copiesStructured = false;
    TSqliteDatabase m_dbCatalogue, m_dbStandard, m_dbPLZ, m_dbArchiv;
    std::vector<std::unique_ptr<TSqliteTable>> m_sqlTables;
    QHash<const TMemTable*, TSqliteTable*> m_sqlOf;
    QHash<TMemTable*, TDataSetNotify> m_beforePost;
    // Work views without master link, for removing cascaded detail rows from memory.
    TMemTable m_bstlcaWork, m_fensterQNGWork;
    TPendingCascade m_bstCascade, m_fensterCascade;
    TPendingTextFile m_textFile;
    TBookmark m_bstPosted = NoRow;
};

// --- Row services of the module that need none of its tables ------------------------------------
// Copies the current row of source into dest by column name. Mode "A" appends, "E" edits the
// current row, any other letter writes into dest's current state; dest is posted. With newGUID
// in mode "A" a copy whose GUID dest already holds gets a fresh one.
void CopyRecord(TMemTable* source, TMemTable* dest, bool newGUID, const QString& mode);
// Whether the current rows of two tables of the same structure are equal for the user.
bool DataIsEqual(TMemTable* source, TMemTable* dest, TMemTable* destAufbau, TMemTable* sourceAufbau);
// Whether the current rows of two construction tables are equal for the user.
bool AufbauIsEqual(TMemTable* source, TMemTable* dest);
