#include "platform/storage/sqlite_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "platform/storage/database.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalEnding = "-wal";
constexpr const char* kJournalIndexEnding = "-shm";

/// An open file or folder.
class Descriptor {
public:
    explicit Descriptor(const std::string& path) : number_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Sync() const { fsync(number_); }
    /// False when someone else has the lock. It ends with the descriptor, so also with a killed process.
    bool Lock() const { return flock(number_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

private:
    int number_;
};

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// None for a damaged file.
std::optional<engine::StoredValues> ReadFile(const std::string& path) {
    std::string reason;
    for (const Database::Access access : {Database::Access::Read, Database::Access::ReadOnly}) {
        try {
            return Database(path, access).ReadAll();
        } catch (const DatabaseError& error) {
            reason = error.what();
            if (!error.IsDamage) continue;
            engine::LogError(fmt::format("{} is damaged: {}", path, reason));
            return std::nullopt;
        }
    }
    // To play on from nothing would bury the player's progress as soon as the file can be written again.
    throw engine::FatalError(fmt::format("cannot read the saved state {}: {}", path, reason));
}

void SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (Exists(path + kJournalEnding)) fs::rename(path + kJournalEnding, aside + kJournalEnding);
    fs::remove(path + kJournalIndexEnding);
    fs::rename(path, aside);
    engine::LogError(fmt::format("the damaged file is kept as {}", aside));
}

class SqliteStore final : public engine::PreferenceStore {
public:
    explicit SqliteStore(const std::string& folder)
        : folder_(folder), file_(folder + "/prefs.db"), backup_(folder + "/prefs.backup.db") {
        std::error_code reportedByCommit;
        fs::create_directories(folder_, reportedByCommit);
        if (fs::is_directory(folder_, reportedByCommit)) HoldFolder();
        Read();
        if (Commit({})) BackUp();
    }

    engine::StoredValues Load() override { return values_; }

    bool Commit(const engine::StoredChanges& changes) override {
        try {
            Write(changes);
        } catch (const std::runtime_error& error) {
            Fail(error);
            return false;
        }
        for (const auto& [key, value] : changes) {
            if (value) {
                values_[key] = *value;
            } else {
                values_.erase(key);
            }
        }
        if (std::exchange(failing_, false)) engine::LogError("the game is being saved again");
        unsynced_ = true;
        return true;
    }

    /// Whatever is no longer in the journal was synced when SQLite moved it out.
    void Sync() override {
        if (std::exchange(unsynced_, false)) Descriptor(file_ + kJournalEnding).Sync();
    }

private:
    void HoldFolder() {
        auto lock = std::make_unique<Descriptor>(folder_);
        if (!lock->Lock()) throw engine::FatalError("another game is already running on the data folder " + folder_);
        lock_ = std::move(lock);
    }

    void Read() {
        known_ = Exists(file_);
        if (!known_) return;
        std::optional<engine::StoredValues> values = ReadFile(file_);
        damaged_ = !values;
        if (damaged_) {
            if (Exists(backup_)) {
                values = ReadFile(backup_);
                backupDamaged_ = !values;
            }
            engine::LogError(values ? "the copy from the last good start takes its place"
                                    : "there is no good copy, so the game starts afresh");
        }
        if (values) values_ = std::move(*values);
    }

    void Write(const engine::StoredChanges& changes) {
        if (database_) return database_->Write(changes);

        fs::create_directories(folder_);
        if (!lock_) HoldFolder();
        if (!known_ && Exists(file_)) throw std::runtime_error("it holds a saved state that this run has not read");
        known_ = true;
        if (damaged_ && Exists(file_)) SetAside(file_);
        damaged_ = false;
        if (backupDamaged_ && Exists(backup_)) SetAside(backup_);
        backupDamaged_ = false;
        incomplete_ = incomplete_ || !Exists(file_);

        engine::StoredChanges all = changes;
        if (incomplete_) all.insert(values_.begin(), values_.end());
        database_.emplace(file_, Database::Access::Write);
        database_->Write(all);
        incomplete_ = false;
    }

    void Fail(const std::runtime_error& error) {
        database_.reset();
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
        damaged_ = damaged_ || (databaseError && databaseError->IsDamage);
        if (std::exchange(failing_, true)) return;
        engine::LogError(fmt::format("cannot save the game in {}: {}; play goes on and saving is tried again", folder_,
                                     error.what()));
    }

    /// The old copy gives way only to a whole new one.
    void BackUp() {
        const std::string draft = backup_ + ".new";
        try {
            fs::remove(draft);
            database_->CopyTo(draft);
            Descriptor(draft).Sync();
            fs::rename(draft, backup_);
        } catch (const std::runtime_error& error) {
            engine::LogError(fmt::format("cannot make the copy {}: {}", backup_, error.what()));
        }
    }

    std::string folder_, file_, backup_;
    std::unique_ptr<Descriptor> lock_;
    std::optional<Database> database_;  ///< None after a failure: the next commit opens the file anew.
    engine::StoredValues values_;       ///< All that was committed, from which a lost file is made again.
    bool known_ = false;                ///< The file is one that this run read or made, and so may write to.
    bool damaged_ = false;              ///< The file must be set aside before anything is written.
    bool backupDamaged_ = false;        ///< Likewise the copy.
    bool incomplete_ = false;           ///< The file is new and does not hold `values_` yet.
    bool failing_ = false;
    bool unsynced_ = false;
};

}  // namespace

std::unique_ptr<engine::PreferenceStore> OpenSqliteStore(const std::string& dataFolder) {
    return std::make_unique<SqliteStore>(dataFolder);
}

}  // namespace platform
