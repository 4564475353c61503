#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Storage/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Tandwick::Sqlite {

/// A failure reported by SQLite.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    /// For a file that SQLite can read, but whose contents no version of the game could have written.
    static Error Damaged(const std::string& message);

    /// The file is no database, or a broken one.
    bool isDamagedFile() const;

private:
    int m_code;
};

/// One running SQL statement. Columns count from 0 and are read after Step() has found a row. It holds its
/// connection for as long as it lives, so that no other thread's statement runs in between.
class Statement {
public:
    enum class Type { Integer, Real, Text, Other };

    /// Moves to the next row; false when there is none.
    bool Step();

    Type TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    Bytes Blob(int column) const;

private:
    friend class Database;

    Statement(sqlite3* connection, std::recursive_mutex& use, std::string_view sql);

    void Bind(int index, std::int64_t value);
    void Bind(int index, int value) { Bind(index, std::int64_t{value}); }
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void Bind(int index, ByteSpan value);
    void Check(int status) const;

    // Released after the statement is finalised.
    std::unique_lock<std::recursive_mutex> m_use;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

/// An open database file. Values reach SQL only as bound parameters (`?` or `?1`). Failures throw Error. Threads
/// may share it: a statement, an Execute and a transaction each have the connection to themselves while they run.
class Database {
public:
    using Check = std::function<void(Database&)>;

    /// Opens the file, or creates it, and runs `schema` on it. A damaged file is renamed, never deleted, an error is
    /// logged, and an empty database takes its place. So is one whose tables have other columns than the schema's,
    /// or that fails `check`, which throws Error::Damaged for what it finds wrong.
    Database(const std::filesystem::path& file, const char* schema, const Check& check = {});

    template <class... Values>
    [[nodiscard]] Statement Query(std::string_view sql, const Values&... values) const {
        Statement statement(m_connection.get(), m_use, sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    /// Runs a statement that gives no rows, and returns how many it changed.
    template <class... Values>
    int Execute(std::string_view sql, const Values&... values) {
        const std::scoped_lock use(m_use);
        Query(sql, values...).Step();
        return ChangedRows();
    }

    /// Stores all that `changes` does or, when it throws, none of it. Transactions may nest.
    void Transaction(const std::function<void()>& changes);

    /// Where the damaged file that this one replaced was kept, if it was.
    const std::optional<std::filesystem::path>& KeptAside() const { return m_keptAside; }

private:
    void Open(const std::filesystem::path& file, const char* schema, const Check& check);
    void RequireColumnsOf(const char* schema) const;
    void RunScript(const char* sql);
    int ChangedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    mutable std::recursive_mutex m_use;
    std::optional<std::filesystem::path> m_keptAside;
};

}  // namespace Tandwick::Sqlite
