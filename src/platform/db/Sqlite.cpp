#include "platform/db/Sqlite.h"

#include <QUrl>
#include <sqlite3.h>

QString SqlIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

QString libraryMessage(sqlite3* db, int code)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

} // namespace

void TSqliteDatabase::Fail(int code, const QString& what) const
{
    throw ESqliteError(QStringLiteral("%1 (%2): %3").arg(what, m_fileName, libraryMessage(m_db, code)),
                       code & 0xff);
}

void TSqliteDatabase::Open(const QString& fileName, TOpenMode mode)
{
    Close();
    m_fileName = fileName;
    m_mode = mode;
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    QByteArray target;
    if (mode == omReadOnly) {
        // Shipped files may lie on read-only media; immutable keeps SQLite from looking for a
        // journal or taking locks beside them.
        flags |= SQLITE_OPEN_READONLY;
        target = "file:" + QUrl::toPercentEncoding(fileName, "/") + "?immutable=1";
    } else {
        flags |= SQLITE_OPEN_READWRITE;
        if (mode == omReadWriteCreate)
            flags |= SQLITE_OPEN_CREATE;
        target = "file:" + QUrl::toPercentEncoding(fileName, "/");
    }
    const int rc = sqlite3_open_v2(target.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = libraryMessage(m_db, rc);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw ESqliteError(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2").arg(fileName, message),
                           rc & 0xff);
    }
    sqlite3_extended_result_codes(m_db, 1);
    SetBusyTimeout(DefaultBusyTimeout);
    try {
        if (mode == omReadOnly) {
            Exec(QStringLiteral("PRAGMA query_only = ON"));
            // Reading the schema here makes a file that is no database fail at once.
            TSqliteStatement probe(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
            probe.Step();
        } else {
            TSqliteStatement journal(*this, QStringLiteral("PRAGMA journal_mode = DELETE"));
            journal.Step();
        }
    } catch (...) {
        Close();
        throw;
    }
}

bool TSqliteDatabase::IsReadOnly() const
{
    return m_mode == omReadOnly || (m_db && sqlite3_db_readonly(m_db, "main") == 1);
}

void TSqliteDatabase::Close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
}

void TSqliteDatabase::SetBusyTimeout(int milliseconds)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

void TSqliteDatabase::Exec(const QString& sql)
{
    if (!m_db)
        throw ESqliteError(QStringLiteral("Die Datenbank ist nicht geöffnet."), SQLITE_MISUSE);
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw ESqliteError(QStringLiteral("Datenbankfehler (%1): %2").arg(m_fileName, message), rc & 0xff);
    }
}

qint64 TSqliteDatabase::LastInsertRowId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

int TSqliteDatabase::Changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

bool TSqliteDatabase::TableExists(const QString& table) const
{
    TSqliteStatement st(*this,
                        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    st.Bind(1, table);
    return st.Step();
}

QStringList TSqliteDatabase::ColumnNames(const QString& table) const
{
    // table_info takes its argument as a bound value through the table-valued form.
    TSqliteStatement st(*this, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    st.Bind(1, table);
    QStringList names;
    while (st.Step())
        names << st.ColumnText(0);
    return names;
}

TSqliteStatement::TSqliteStatement(const TSqliteDatabase& db, const QString& sql) : m_db(db), m_sql(sql)
{
    if (!db.Handle())
        throw ESqliteError(QStringLiteral("Die Datenbank ist nicht geöffnet."), SQLITE_MISUSE);
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.Handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        db.Fail(rc, QStringLiteral("Datenbankbefehl nicht ausführbar"));
    }
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(m_stmt); }

TSqliteStatement& TSqliteStatement::Bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        m_db.Fail(rc, QStringLiteral("Datenbankparameter nicht zuweisbar"));
    return *this;
}

TSqliteStatement& TSqliteStatement::BindAll(const QVector<QVariant>& values)
{
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values[i]);
    return *this;
}

bool TSqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    m_db.Fail(rc, QStringLiteral("Datenbankzugriff fehlgeschlagen"));
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int TSqliteStatement::ColumnCount() const { return sqlite3_column_count(m_stmt); }

QVariant TSqliteStatement::Column(int index) const
{
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT:
        return QVariant(ColumnText(index));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, index);
        const int size = sqlite3_column_bytes(m_stmt, index);
        return QVariant(QByteArray(static_cast<const char*>(data), size));
    }
    default:
        return QVariant();
    }
}

qint64 TSqliteStatement::ColumnInt64(int index) const { return sqlite3_column_int64(m_stmt, index); }

QString TSqliteStatement::ColumnText(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index));
}

TSqliteTransaction::TSqliteTransaction(TSqliteDatabase& db) : m_db(db), m_level(db.m_depth)
{
    if (m_level == 0)
        m_db.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        m_db.Exec(QStringLiteral("SAVEPOINT trv_%1").arg(m_level));
    ++m_db.m_depth;
}

TSqliteTransaction::~TSqliteTransaction()
{
    if (m_done)
        return;
    --m_db.m_depth;
    if (!m_db.IsOpen())
        return;
    // Rolling back must not throw from a destructor; a failed rollback leaves SQLite to undo
    // the open transaction when the connection closes.
    if (m_level == 0)
        sqlite3_exec(m_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    else {
        const QByteArray sp = QStringLiteral("ROLLBACK TO trv_%1; RELEASE trv_%1").arg(m_level).toUtf8();
        sqlite3_exec(m_db.Handle(), sp.constData(), nullptr, nullptr, nullptr);
    }
}

void TSqliteTransaction::Commit()
{
    if (m_done)
        return;
    if (m_level == 0)
        m_db.Exec(QStringLiteral("COMMIT"));
    else
        m_db.Exec(QStringLiteral("RELEASE trv_%1").arg(m_level));
    m_done = true;
    --m_db.m_depth;
}
