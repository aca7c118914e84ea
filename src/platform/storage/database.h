#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ports.h"

struct sqlite3;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& text, bool damage) : std::runtime_error(text), IsDamage(damage) {}

    bool IsDamage;  ///< The fault lies in the file's content, not in the disk or the access rights.
};

/// A connection to one SQLite file with the table `prefs`. Every operation throws `DatabaseError`.
class Database {
public:
    enum class Access {
        Read,      ///< Leaves the file as it is, also a damaged one.
        ReadOnly,  ///< As `Read`, for a folder in which not even SQLite's index of the journal can be made.
        Write,     ///< Makes the file if need be.
    };

    Database(const std::string& path, Access access);

    /// Checks the whole file and gives its integers, reals and texts.
    engine::StoredValues ReadAll();
    /// One transaction, which also makes the table. After an error the connection must be dropped.
    void Write(const engine::StoredChanges& changes);
    /// Writes a copy that needs no journal to a file that must not exist yet.
    void CopyTo(const std::string& path);

    ~Database();

private:
    class Statement;
    struct Writing;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// The statements of `Write`, made by the first: the game writes in many steps, and parsing them anew each time
    /// cost more than running them.
    std::unique_ptr<Writing> writing_;
};

}  // namespace platform
