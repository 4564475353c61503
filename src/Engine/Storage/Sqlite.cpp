#include "Engine/Storage/Sqlite.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <map>
#include <vector>

#include "Engine/Core/Log.h"

namespace Tandwick::Sqlite {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log a commit is one append, and a crash or power cut leaves either all of it or none.
constexpr const char* kSettings =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "PRAGMA foreign_keys = ON;";

constexpr const char* kJournals[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

fs::path AsideName(const fs::path& file, int number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
}

/// Renames a database and its journals to the first free "<name>.damaged-N". The journals go first: a database is
/// never left at its place without the log that belongs to it, so a kill in between leaves what FinishSetAside ends.
fs::path SetAside(const fs::path& file) {
    int number = 1;
    while (fs::exists(AsideName(file, number)) || fs::exists(WithSuffix(AsideName(file, number), "-wal"))) {
        ++number;
    }
    const fs::path aside = AsideName(file, number);
    for (const char* journal : kJournals) {
        if (const fs::path log = WithSuffix(file, journal); fs::exists(log)) {
            fs::rename(log, WithSuffix(aside, journal));
        }
    }
    fs::rename(file, aside);
    return aside;
}

/// Ends a setting aside that a kill cut short: a log kept aside without its database, or, as an earlier version
/// left it, a database kept aside while its log was left behind without one.
std::optional<fs::path> FinishSetAside(const fs::path& file) {
    int last = 0;
    while (fs::exists(AsideName(file, last + 1)) || fs::exists(WithSuffix(AsideName(file, last + 1), "-wal"))) {
        ++last;
    }
    if (last == 0) {
        return std::nullopt;
    }
    const fs::path aside = AsideName(file, last);
    if (!fs::exists(aside) && fs::exists(file)) {
        fs::rename(file, aside);
        Log::Error("{} was being kept aside as {} when the game stopped; that is now done.", file.string(),
                   aside.filename().string());
        return aside;
    }
    const fs::path log = WithSuffix(file, "-wal");
    if (fs::exists(aside) && !fs::exists(file) && fs::exists(log) && !fs::exists(WithSuffix(aside, "-wal"))) {
        fs::rename(log, WithSuffix(aside, "-wal"));
        Log::Error("The log of {} was left behind when it was kept aside; it joins it now.", aside.filename().string());
        return aside;
    }
    return std::nullopt;
}

/// The columns of each table, in order, as "name type".
std::map<std::string, std::vector<std::string>> TablesOf(const Database& database) {
    std::map<std::string, std::vector<std::string>> tables;
    const std::string_view sql =
        "SELECT tables.name, columns.name || ' ' || columns.type FROM sqlite_schema AS tables, "
        "pragma_table_info(tables.name) AS columns WHERE tables.type = 'table' ORDER BY tables.name, columns.cid";
    for (Statement row = database.Query(sql); row.Step();) {
        tables[row.Text(0)].push_back(row.Text(1));
    }
    return tables;
}

}  // namespace

Error Error::Damaged(const std::string& message) {
    return Error(SQLITE_CORRUPT, message);
}

bool Error::isDamagedFile() const {
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB;
}

Statement::Statement(sqlite3* connection, std::recursive_mutex& use, std::string_view sql)
    : m_use(use), m_handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    const int status = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    if (status != SQLITE_OK) {
        throw Error(status, sqlite3_errmsg(connection));
    }
    m_handle.reset(handle);
}

bool Statement::Step() {
    const int status = sqlite3_step(m_handle.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        Check(status);
    }
    return status == SQLITE_ROW;
}

Statement::Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(m_handle.get(), column)) {
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Real;
        case SQLITE_TEXT:
            return Type::Text;
        default:
            return Type::Other;
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(m_handle.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(m_handle.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle.get(), column));
    return {text, text + sqlite3_column_bytes(m_handle.get(), column)};
}

Bytes Statement::Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_handle.get(), column));
    return {data, data + sqlite3_column_bytes(m_handle.get(), column)};
}

void Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(m_handle.get(), index, value));
}

void Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(m_handle.get(), index, value));
}

// SQLite takes a null pointer for NULL, which an empty text or blob is not.
void Statement::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text64(m_handle.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(int index, ByteSpan value) {
    Check(value.empty() ? sqlite3_bind_zeroblob(m_handle.get(), index, 0)
                        : sqlite3_bind_blob64(m_handle.get(), index, value.data(), value.size(), SQLITE_TRANSIENT));
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK) {
        throw Error(status, sqlite3_errmsg(sqlite3_db_handle(m_handle.get())));
    }
}

Database::Database(const fs::path& file, const char* schema, const Check& check)
    : m_connection(nullptr, sqlite3_close_v2) {
    if (file != ":memory:") {
        LogExceptions("finishing to keep a damaged file aside", [&] { m_keptAside = FinishSetAside(file); });
    }
    try {
        Open(file, schema, check);
    } catch (const Error& error) {
        if (!error.isDamagedFile()) {
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        }
        // Closing would otherwise fold the log into the file, and change what is to be kept as it was found.
        sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_connection.reset();
        const fs::path aside = SetAside(file);
        m_keptAside = aside;
        Log::Error("{} is damaged ({}). It was kept as {} and a new one was started.", file.string(), error.what(),
                   aside.filename().string());
        Open(file, schema, check);
    }
}

void Database::Transaction(const std::function<void()>& changes) {
    const std::scoped_lock use(m_use);
    RunScript("SAVEPOINT changes");
    try {
        changes();
        RunScript("RELEASE changes");
    } catch (...) {
        // Fails harmlessly when SQLite has rolled back by itself, as it does on a full disk.
        sqlite3_exec(m_connection.get(), "ROLLBACK TO changes; RELEASE changes", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Open(const fs::path& file, const char* schema, const Check& check) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    if (status != SQLITE_OK) {
        throw Error(status, sqlite3_errstr(status));
    }
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw Error(SQLITE_READONLY, "the file is read-only");
    }
    RunScript(kSettings);
    if (Statement check = Query("PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw Error(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
    if (!schema) {
        return;
    }
    RunScript(schema);
    RequireColumnsOf(schema);
    if (check) {
        check(*this);
    }
}

// CREATE TABLE IF NOT EXISTS passes over a table of the same name whatever its columns, so they are compared with
// those that the schema makes in an empty database.
void Database::RequireColumnsOf(const char* schema) const {
    Database expected(":memory:", nullptr);
    expected.RunScript(schema);
    const auto found = TablesOf(*this);
    for (const auto& [table, columns] : TablesOf(expected)) {
        if (const auto actual = found.find(table); actual != found.end() && actual->second != columns) {
            throw Error::Damaged(fmt::format("the table {} has the columns ({}) and not ({})", table,
                                             fmt::join(actual->second, ", "), fmt::join(columns, ", ")));
        }
    }
}

void Database::RunScript(const char* sql) {
    const std::scoped_lock use(m_use);
    if (const int status = sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr); status != SQLITE_OK) {
        throw Error(status, sqlite3_errmsg(m_connection.get()));
    }
}

int Database::ChangedRows() const {
    return sqlite3_changes(m_connection.get());
}

}  // namespace Tandwick::Sqlite
