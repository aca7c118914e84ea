/*
 * Checks that saved values survive restarts, damaged files, a full disk and folders that cannot be
 * used. Opening a store stands for starting the game, and destroying it for the end of that run.
 * The tests spoil the files between or during runs, then open the folder again to see what is
 * left. A store must be gone before the next one opens on the same folder, so tests that hold one
 * reset it before calling Stored.
 */
#include "platform/storage/sqlite_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "driver/files.h"
#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StoredValues;
using namespace std::string_literals;

class SqliteStoreTest : public testing::Test {
protected:
    /// One run of the game that stores `coins`.
    void PlayUpTo(std::int64_t coins) { ASSERT_TRUE(OpenSqliteStore(Folder)->Commit({{"coins", coins}})); }
    StoredValues Stored() { return OpenSqliteStore(Folder)->Load(); }

    driver::TemporaryFolder Home;
    // The characters ? and # have a meaning in SQLite's URI file names, so a path passed on
    // unescaped would lead elsewhere.
    std::string Folder = Home.Path() + "/odd ?name#/data";
    std::string File = Folder + "/prefs.db";
};

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    // The signal is already ignored here, as member initialisers run before the body. Otherwise
    // the first write over the limit would kill the process instead of failing. The hard limit is
    // kept, since an ordinary process could not raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(SqliteStoreTest, KeepsTypesAndDeletionsAcrossRuns) {
    // "007" must come back as text and not as the number 7. The last pair tests a quote in a key
    // and a zero byte inside a value, which the s suffix preserves.
    const StoredValues values{
        {"int", std::int64_t{-7}}, {"real", 2.0}, {"digits", "007"s}, {"'; DROP TABLE prefs; --", "سلام\0!"s}};
    {
        const auto store = OpenSqliteStore(Folder);
        // "int" is first stored as text, so the next commit must replace the type along with the
        // value.
        EXPECT_TRUE(store->Commit({{"gone", 1.5}, {"int", "text first"s}}));
        EXPECT_TRUE(store->Commit({values.begin(), values.end()}));
        EXPECT_TRUE(store->Commit({{"gone", std::nullopt}}));
    }
    EXPECT_EQ(Stored(), values);
}

TEST_F(SqliteStoreTest, SetsADamagedFileAsideAndGoesBackToTheLastGoodStart) {
    PlayUpTo(100);
    const std::string good = driver::ReadFile(File);
    // SQLite takes an empty file for a valid empty database, so that case needs noticing too. The
    // last one keeps the first 4096 bytes, so its header still looks right.
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\xAB')};
    int number = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(++number);
        PlayUpTo(250);
        driver::WriteFile(File, damage);
        // The run that stored 250 began with 100, and that starting state is what comes back.
        EXPECT_EQ(Stored(), (StoredValues{{"coins", std::int64_t{100}}}));
        EXPECT_EQ(driver::ReadFile(File + ".damaged-" + std::to_string(number)), damage);
    }
    // Later rounds must not have overwritten the first file set aside.
    EXPECT_EQ(driver::ReadFile(File + ".damaged-1"), damages[0]);
}

TEST_F(SqliteStoreTest, StartsAfreshWhenTheCopyIsDamagedTooAndKeepsBoth) {
    PlayUpTo(100);
    const std::string backup = Folder + "/prefs.backup.db";
    driver::WriteFile(File, "damaged save");
    driver::WriteFile(backup, "damaged copy");
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(driver::ReadFile(File + ".damaged-1"), "damaged save");
    EXPECT_EQ(driver::ReadFile(backup + ".damaged-1"), "damaged copy");
    PlayUpTo(5);
    EXPECT_EQ(Stored(), (StoredValues{{"coins", std::int64_t{5}}}));
}

TEST_F(SqliteStoreTest, AFullDiskFailsWholeCommitsAndLosesNothing) {
    PlayUpTo(100);
    const engine::StoredChanges purchase{{"coins", std::int64_t{0}}, {"horn", std::int64_t{1}}};
    std::optional<FullDisk> full(std::in_place);
    auto store = OpenSqliteStore(Folder);
    const bool committed = store->Commit(purchase);
    // The limit covers the whole process, including a file that the test output may go to, so it
    // is lifted before anything is reported.
    full.reset();
    EXPECT_FALSE(committed);
    // Neither half of the purchase may remain: the coins are unspent and there is no horn.
    EXPECT_EQ(store->Load(), (StoredValues{{"coins", std::int64_t{100}}}));

    EXPECT_TRUE(store->Commit(purchase));
    store.reset();
    EXPECT_EQ(Stored(), (StoredValues{{"coins", std::int64_t{0}}, {"horn", std::int64_t{1}}}));
}

TEST_F(SqliteStoreTest, SavesAsSoonAsTheFolderCanBeMade) {
    driver::WriteFile(Folder, "a file in the folder's place");
    auto store = OpenSqliteStore(Folder);
    EXPECT_FALSE(store->Commit({{"coins", 1.0}}));
    fs::remove(Folder);
    EXPECT_TRUE(store->Commit({{"coins", 1.0}}));
    // A second store on the folder is refused while the first is alive.
    EXPECT_THROW(OpenSqliteStore(Folder), engine::FatalError);
    store.reset();
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(SqliteStoreTest, NeverWritesOverAStateThatItCouldNotRead) {
    PlayUpTo(100);
    fs::rename(Folder, Folder + "-away");
    driver::WriteFile(Folder, "a file in the folder's place");
    // The store opens while the save is out of reach. Once the save is back, a commit would
    // replace values that were never loaded, so it must fail although the folder is writable
    // again.
    auto store = OpenSqliteStore(Folder);
    fs::remove(Folder);
    fs::rename(Folder + "-away", Folder);
    EXPECT_FALSE(store->Commit({{"coins", std::int64_t{0}}}));
    store.reset();
    EXPECT_EQ(Stored(), (StoredValues{{"coins", std::int64_t{100}}}));
}

TEST_F(SqliteStoreTest, ReadsAFolderThatCannotBeWritten) {
    PlayUpTo(100);
    fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::remove);
    // Reaching the file as another user takes rights on each folder along the path, here granted
    // through the group.
    for (const fs::path path : {Home.Path(), Folder + "/..", Folder, File}) {
        fs::permissions(path, fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
    }
    // Rights do not bind root, so root plays as another user of its group meanwhile.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    auto store = OpenSqliteStore(Folder);
    EXPECT_FALSE(store->Commit({{"horn", 1.0}}));
    // Only the effective user was changed, so root can return. Leaving the test before this line
    // would keep the process under the other user.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(store->Load().size(), 1u);
    EXPECT_TRUE(store->Commit({{"horn", 1.0}}));
    store.reset();
    EXPECT_EQ(Stored().size(), 2u);
}

}  // namespace
}  // namespace platform
