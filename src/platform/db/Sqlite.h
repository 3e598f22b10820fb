#pragma once
// A small RAII layer over the sqlite3 C API: a connection, a prepared statement and a
// transaction. Values travel only as bound parameters; the SQL text of a statement is always
// the program's own. Table and column names, which the program takes from its schema, go
// through SqlIdentifier.
//
// A connection may be opened on one thread and then used on another, never by two at once.

#include "platform/os/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

// A failed call of the database library; the text is German and ends with SQLite's own message.
class ESqliteError : public EBaseException {
public:
    ESqliteError(QString message, int code) : EBaseException(std::move(message)), m_code(code) {}
    int Code() const noexcept { return m_code; }  // the primary SQLite result code

private:
    int m_code;
};

// An identifier in double quotes with embedded quotes doubled ("Diffusion min.").
QString SqlIdentifier(const QString& name);

class TSqliteDatabase {
public:
    enum TOpenMode {
        omReadWrite,        // the file must exist
        omReadWriteCreate,  // created when missing
        omReadOnly,         // never written, no journal, no locks: for shipped files
    };

    TSqliteDatabase() = default;
    TSqliteDatabase(const QString& fileName, TOpenMode mode) { Open(fileName, mode); }
    ~TSqliteDatabase() { Close(); }
    TSqliteDatabase(const TSqliteDatabase&) = delete;
    TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

    // Writable connections use the rollback journal in DELETE mode (the database folder may lie
    // on a network share, where WAL does not work) and wait for locks up to the busy timeout.
    void Open(const QString& fileName, TOpenMode mode);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // Opened read-only, or opened for writing on a file the system lets this user only read.
    bool IsReadOnly() const;
    const QString& FileName() const { return m_fileName; }
    sqlite3* Handle() const { return m_db; }

    void SetBusyTimeout(int milliseconds);
    // Runs statements of the program's own without parameters (PRAGMA, CREATE, ...).
    void Exec(const QString& sql);
    qint64 LastInsertRowId() const;
    int Changes() const;

    bool TableExists(const QString& table) const;
    // The columns of a table in their order; empty when the table does not exist.
    QStringList ColumnNames(const QString& table) const;

    // Nesting depth of TSqliteTransaction on this connection.
    int TransactionDepth() const { return m_depth; }

    static constexpr int DefaultBusyTimeout = 5000;

private:
    friend class TSqliteTransaction;
    friend class TSqliteStatement;
    [[noreturn]] void Fail(int code, const QString& what) const;

    sqlite3* m_db = nullptr;
    QString m_fileName;
    TOpenMode m_mode = omReadWrite;
    int m_depth = 0;
};

class TSqliteStatement {
public:
    TSqliteStatement(const TSqliteDatabase& db, const QString& sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    // Parameters count from 1. Null, bool, integers, double, QString and QByteArray bind as
    // such; any other value binds as its text.
    TSqliteStatement& Bind(int index, const QVariant& value);
    TSqliteStatement& BindAll(const QVector<QVariant>& values);  // from parameter 1
    // Executes one step; true when a row is ready to be read.
    bool Step();
    // Executes a statement that gives no rows.
    void Run() { while (Step()) {} }
    // Ready to run again with new bindings.
    void Reset();

    int ColumnCount() const;
    // Null, qint64, double, QString or QByteArray as SQLite stored it.
    QVariant Column(int index) const;
    qint64 ColumnInt64(int index) const;
    QString ColumnText(int index) const;

private:
    const TSqliteDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// BEGIN IMMEDIATE (so a write lock is taken at once, or the busy timeout reports a locked
// database before any work is done), or a savepoint when one is already open. Rolled back on
// destruction unless committed.
class TSqliteTransaction {
public:
    explicit TSqliteTransaction(TSqliteDatabase& db);
    ~TSqliteTransaction();
    TSqliteTransaction(const TSqliteTransaction&) = delete;
    TSqliteTransaction& operator=(const TSqliteTransaction&) = delete;

    void Commit();

private:
    TSqliteDatabase& m_db;
    int m_level;
    bool m_done = false;
};
