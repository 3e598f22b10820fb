#pragma once
// The project file (".prj"): a ZIP archive of XML, INI and CSV members, the pictures and the
// stored layouts. TProjektDatei writes and reads one document's file and carries the storage
// side of its project window: opening, saving with a ".bak" copy, saving the active variant
// as a project of its own, the close question. OpenProjekt examines a file before a window
// exists and opens it.

#include "model/ProjektDateiDienste.h"
#include "model/ProjektDokument.h"
#include "model/ProjektZip.h"
#include "platform/db/CsvStream.h"
#include "platform/os/Errors.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDevice;

// Shown for every failure while a project window is filled, and for a file this program
// cannot make sense of.
extern const QString ProjektOpenErrorText;
// Shown for a ".prj" that is no ZIP archive: a project of an older version, saved as a container
// of named streams, which no reader here understands.
extern const QString AltesProjektformatText;

// A project file refused with a message of its own, which names the file.
class EProjektDateiAbgelehnt : public EFileError {
public:
    using EFileError::EFileError;
};

class TProjektDatei {
public:
    TProjektDatei(TProjektDokument& doc, TProjektDateiDienste dienste = {});
    TProjektDatei(const TProjektDatei&) = delete;
    TProjektDatei& operator=(const TProjektDatei&) = delete;

    TProjektDokument& Dokument() const { return m_doc; }

    // --- Writing ---------------------------------------------------------------------------
    // The bytes of a full project file with its members in the order of the format.
    QByteArray BuildProjektZIPStream();
    // The members of an undo snapshot in their order: INI, options, report, project and
    // variant tables. A table member is written when its bytes are asked for.
    struct TUndoMember {
        QString name;
        const TMemTable* table = nullptr;
        bool variantTable = false;
        QByteArray text;  // members that are no table
        TRowSelections rows = rsVisible;  // the rows the table's stream writes
    };
    QList<TUndoMember> UndoMembers() const;
    QByteArray UndoMemberBytes(const TUndoMember& member) const;
    // The undo snapshot as an archive.
    QByteArray BuildUndoZip(int level = UndoZipLevel);
    // Reads an undo snapshot back: the tables, options and variant registry, without creating
    // identities and without emptying investments. Throws EFileError for a damaged snapshot.
    // A table whose member keep names holds that member's rows already and stays as it is,
    // rows, identities and cursor alike.
    using TMemberReader = std::function<bool(const QString& member, QByteArray& bytes)>;
    using TMemberFilter = std::function<bool(const QString& member)>;
    // A member's bytes as a call that may run on any thread; false when the member is missing.
    using TInflate = std::function<QByteArray()>;
    using TStoredReader = std::function<bool(const QString& member, TInflate& inflate)>;
    // stored, where given, hands out the variants' members for inflating on every core.
    void LoadUndoSnapshot(const TMemberReader& read, const TMemberFilter& keep = {}, const TStoredReader& stored = {});
    void LoadUndoZip(const QByteArray& bytes);
    // A project file whose master data are the active variant; the open project stays as it is.
    QByteArray SaveVarianteAsProjekt();

    // --- Reading ---------------------------------------------------------------------------
    // Reads MeinFile into the document; does nothing when the file does not exist. Throws
    // EFileError (or the engine's errors) for a file it cannot read; the caller reports it.
    void LoadProjektZip();
    // The same from the bytes of a file; the layout members are kept for RestoreLayouts.
    void LoadProjektZipBytes(const QByteArray& bytes);
    // Total inflated bytes a file may give.
    void SetInflatedCap(qint64 cap) { m_inflatedCap = cap; }
    // Takes the pictures of another project file, for a copy that was written without them
    // (a backup copy). A file that cannot be read leaves all pictures as they are.
    void ReadPicturesFrom(const QString& fileName);

    // --- The window's storage side ---------------------------------------------------------
    // Fills the document from MeinFile: reads it, restores the layouts when that setting is
    // on, lets the window fill its lists, clears Modified.
    void OpenProjectFile();
    // Saves to MeinFile, or asks for a name when there is none. False when nothing was saved.
    bool Save();
    bool SaveAs();
    // Writes the project file. The archive is built in memory and written to a temporary file
    // in the target folder; only then the previous file becomes the ".bak" and the new one
    // takes its name. A failure, of the build or on disk, is shown and leaves the file, its
    // ".bak" and the modified state as they were.
    bool SaveProjektFile();
    // Reloads a file into this document and saves it at once.
    void ReOpen(const QString& fileName);
    // The close question; false keeps the window open.
    bool FormCloseQuery();
    // Posts the tables, deletes the temporary files this project created, tells the window.
    void FormClose();
    void CancelAllTables();
    // Renumbers SortOrder after the user dragged a row of a grid (tags 2, 3, 5, 6, 8, 10, 11,
    // 12): viewIds are the identities of the grid's rows in view order, dragged the identity of
    // the dragged row, drop the index of the row it was dropped on. The grid then shows the
    // table sorted on SortOrder, which is stored as its sort state. False for other tags and
    // rows the grid does not show.
    bool ReorderRows(int tag, const QList<qint64>& viewIds, qint64 dragged, int drop);
    // Moves the cursor to the row with the identity when it is above 0 and the current row has
    // another one.
    static void LocateByID(qint64 id, TMemTable& table);

    // Applies the stored sort of the table's grid in the variant; a stored sort that no longer
    // fits leaves the order as it is.
    void SortTableOnSortInfo(int variant, TMemTable& table);
    static void SortTableOnSortInfo(const TProjektDokument& doc, int variant, TMemTable& table);

    // A temporary file of this project, deleted when it closes.
    void AddTempFile(const QString& fileName) { m_tempFiles.append(fileName); }
    const QStringList& TempFiles() const { return m_tempFiles; }

    // Opened read-only: the file held values outside their columns' ranges and the user kept
    // them. The project's file is never written; saving asks for a new name, and the project
    // goes on in that file.
    bool ReadOnly() const { return m_readOnly; }
    // The user had the values outside their ranges cleared while the file was read: the
    // project differs from its file.
    bool ValuesCleared() const { return m_valuesCleared; }

    // Window flags of the storage side.
    bool CloseFlag = false;      // no save question and no recent-files entry
    bool NoMessageFlag = false;  // no message boxes
    int Modus = modeGEG;         // mirrors ProjektTabelle.Modus

    // Writes the bytes to the opened file; tests replace it to simulate a full disk.
    using TWriteBytes = std::function<bool(QFileDevice& file, const QByteArray& bytes)>;
    static void SetWriteBytes(TWriteBytes write);

private:
    void BuildProjektZip(TZipWriter& zip);
    void FillPrjVerInfo();
    void SaveTableToZIP(const TMemTable& table, TZipWriter& zip, const QString& member, bool variantTable);
    void SaveVarianteToZIP(int variant, int n, TZipWriter& zip);
    void SavePicturesToZIP(TZipWriter& zip);
    void SaveLayoutsToZIP(TZipWriter& zip);

    void ReadArchive(TZipReader& zip);
    // Asks about the values of the file outside their columns' ranges: cleared, or the project
    // opened read-only with them.
    void DecideOutOfRange();
    // Missing members give the white picture, empty ones leave the slot as it is.
    static void ReadPictures(TZipReader& zip, std::array<TPrjBild, PrjImageCount>& pictures);
    // Refuses a file whose "Variants.csv" lacks rows of the 30 sets, before the document changes.
    void CheckVariantsMember(TZipReader& zip) const;
    // A file of the current format holds every member its writer writes: refuses one that lacks
    // any, and reports member names no writer gives (a sign of a damaged archive).
    void CheckMemberNames(const TZipReader& zip, const QList<int>& variants) const;
    // The format the table members are read with: members of a current file are UTF-8 only.
    TCsvStreamFormat ReadFormat() const;
    QList<int> ReadVariantRegistry();
    void LoadTableFromZIP(const TMemberReader& zip, TMemTable& twin, TMemTable& master, bool clearInvest, bool createIds,
                          const QString& member);
    // Keeps the values outside their ranges of the count rows just read from the member.
    void NoteOutOfRange(TMemTable& twin, TMemTable& master, const QString& member, std::size_t count,
                        const std::vector<TCsvRangeCell>& cells);
    // Reads a variant's members into its set; opened: the set is open and empty already.
    // Members that keep names are left out.
    void ReadVarianteFromZIP(const TMemberReader& zip, int n, bool fromFile, bool opened = false,
                             const TMemberFilter& keep = {});
    // Opens the sets of the variants and converts the text of all their table members at once,
    // on every core; ReadVarianteFromZIP then only adopts the rows. The sets of the kept
    // variants stay open as they are, and their members that keep names are not read.
    void PrepareVarianten(const TStoredReader& zip, const QList<int>& variants, const QList<int>& kept = {},
                          const TMemberFilter& keep = {});
    // Members read on this thread, handed out as they are.
    static TStoredReader StoredFrom(const TMemberReader& read);
    // The table a variant's member is read into.
    TMemTable& ReadTarget(int n, int tag) const;
    void NormaliseEnergie(TPrjTables2& set);
    void ConvertOlderVersion(std::int32_t version, const QList<int>& variants);
    void RestoreLayouts();

    TProjektDokument& m_doc;
    TProjektDateiDienste m_dienste;
    qint64 m_inflatedCap = TZipReader::DefaultInflatedCap;
    QList<TMemTable*> m_readTables;  // twins of the members read with identities to create
    struct TPrepared {
        const TMemTable* table = nullptr;
        TCsvRows rows;
    };
    QHash<QString, TPrepared> m_prepared;  // converted members waiting for their table
    // Converted rows left over by a failure must not meet a later table at the same address.
    struct TPreparedScope {
        QHash<QString, TPrepared>& prepared;
        ~TPreparedScope() { prepared.clear(); }
    };
    bool m_strictUtf8 = false;              // the file being read is of the current format
    // Values of the file being read outside their columns' ranges, in the order they were read.
    struct TOutOfRange {
        QString text;  // member, line and column, the value and the range
        TMemTable* twin = nullptr;
        TMemTable* master = nullptr;
        TRowId row = NoRow;
        int field = -1;
    };
    bool m_checkRanges = false;             // a file is being read: its values are checked
    std::vector<TOutOfRange> m_outOfRange;
    bool m_readOnly = false;
    bool m_valuesCleared = false;
    bool m_deferMembers = false;            // table members written when the archive is finished
    // Layout members of the last file read; written back unchanged where the window stores none.
    QList<QPair<QString, QByteArray>> m_layouts;
    QStringList m_tempFiles;
};

// Writes the bytes to the file through a temporary file in its folder; an existing file becomes
// "<name>.bak" (an older one replaced) only once the new one is in place, so a failure or a stop
// leaves the file and its ".bak" as they were, or the new file with the one before as ".bak".
// False with the reason in error.
// The new bytes go to the fixed temporary name SaveTempFileName first, which the next save
// removes when a killed one left it; through a symbolic link the link's target is written.
bool WriteFileKeepingBak(const QString& fileName, const QByteArray& bytes, QString& error);
QString SaveTempFileName(const QString& fileName);
// The file a save writes: the end of a chain of symbolic links, else the file itself.
QString SaveTargetOf(const QString& fileName);
// The file exists and its mode lets nobody write it.
bool IsWriteProtected(const QString& fileName);
// A German reason for a failed write, the system's text after it.
QString SaveErrorReason(int error);
// Called before each file-system call of a save with its name; tests throw from it to stop a
// save where a kill would.
using TSaveStepHook = std::function<void(const char* step)>;
void SetSaveStepHook(TSaveStepHook hook);

// A project file opened into a document of its own.
struct TOffenesProjekt {
    std::unique_ptr<TProjektDokument> doc;
    std::unique_ptr<TProjektDatei> datei;
};

// Opens a project file as the main window does: checks name, format and version (asking and
// refusing with the program's messages) and fills a new document from it. Empty when nothing
// was opened; every refusal and failure has been shown then.
TOffenesProjekt OpenProjekt(const QString& fileName, TProjektDateiDienste dienste = {},
                            IProjektFenster* fenster = nullptr);
// Opens a backup copy as the project of projectFile: the tables are the copy's, the pictures
// (which a backup copy leaves out) the project file's, and the document takes the project
// file's name, so that saving writes there and the copy stays as it is. Empty when the copy
// could not be opened; the user has been told then.
TOffenesProjekt OpenBackupCopy(const QString& backupFile, const QString& projectFile,
                               TProjektDateiDienste dienste = {}, IProjektFenster* fenster = nullptr);
// A new project in a document of its own: the rows of a new project, the user's default
// variables and the report selection of its kind. Empty when it failed; the failure was shown.
TOffenesProjekt NeuesProjekt(TPrjMode mode, TProjektDateiDienste dienste = {}, IProjektFenster* fenster = nullptr);
