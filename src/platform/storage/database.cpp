#include "platform/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <optional>

namespace platform {
namespace {

/// Someone may be looking at the file with a tool of their own.
constexpr int kBusyMilliseconds = 50;

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not the one we wrote.
    const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(result == SQLITE_ERROR ? "its table is missing" : sqlite3_errstr(result), damage);
}

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return uri;
}

}  // namespace

class Database::Statement {
public:
    Statement(Database& database, const char* sql) {
        Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Run(const auto&... parameters) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, parameters), ...);
        NextRow();
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);  // The texts bound may end before the next run.
    }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    std::optional<engine::StoredValue> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3_stmt* statement_ = nullptr;
};

Database::Database(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
    const std::string uri = FileUri(path) + (access == Access::ReadOnly ? "?immutable=1" : "");
    const int flags = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    if (access == Access::Write) {
        Statement(*this, "PRAGMA journal_mode=WAL").Run();
        Statement(*this, "PRAGMA synchronous=NORMAL").Run();
    }
}

engine::StoredValues Database::ReadAll() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError("it fails the integrity check", true);

    engine::StoredValues values;
    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.NextRow();) {
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

struct Database::Writing {
    explicit Writing(Database& database)
        : Begin(database, "BEGIN IMMEDIATE"),
          MakeTable(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"),
          End(database, "COMMIT") {}

    Statement Begin, MakeTable, End;
    // These two can only be made once the table is there.
    std::optional<Statement> Put, Remove;
};

Database::~Database() = default;

void Database::Write(const engine::StoredChanges& changes) {
    if (!writing_) writing_ = std::make_unique<Writing>(*this);
    Writing& writing = *writing_;
    writing.Begin.Run();
    // Once made, the table stays for the connection's life: only the game that holds the folder writes to the file.
    if (!writing.Put) {
        writing.MakeTable.Run();
        // Changing the value in its row leaves the key's index as it was, so a step's commit writes one page, not two.
        writing.Put.emplace(
            *this, "INSERT INTO prefs(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        writing.Remove.emplace(*this, "DELETE FROM prefs WHERE key = ?");
    }
    for (const auto& change : changes) {
        if (change.second) {
            std::visit([&](const auto& value) { writing.Put->Run(change.first, value); }, *change.second);
        } else {
            writing.Remove->Run(change.first);
        }
    }
    writing.End.Run();
}

void Database::CopyTo(const std::string& path) { Statement(*this, "VACUUM INTO ?").Run(FileUri(path)); }

}  // namespace platform
