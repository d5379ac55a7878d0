/*
 * Puts damaged or foreign content in the place of the preference file and its spare copy,
 * interrupts writes, and checks what the next reader gets. Several tests write prefs.json or
 * prefs.json.bak by hand and read back through Prefs, while the killed writer and the failed write
 * work on a PreferenceStore of their own for the same path. Restart() stands for ending the game
 * and starting it again, and it also puts unsaved changes on the disk. Whatever could not be used
 * is expected under a name ending in .damaged-N, and log.lines holds the complaints made.
 */
#include "engine/storage/PreferenceStore.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Value = PreferenceStore::Value;

class PreferenceStoreTest : public support::AppTest {
protected:
    const std::filesystem::path file = dataDir.Path() / "prefs.json";
    const std::filesystem::path spare = dataDir.Path() / "prefs.json.bak";
};

/// What may stand in a file's place in the data folder. Opening the first two as files would wait for ever.
const std::pair<const char*, std::function<void(const std::filesystem::path&)>> kNotFiles[] = {
    {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const auto& path) { create_symlink("/dev/zero", path); }},
    {"a folder", [](const auto& path) { create_directories(path / "inside"); }},
    {"a file of 17 MiB", [](const auto& path) { WriteFile(path, std::string(17 << 20, ' ')); }},
};

// The spare carries level 11 from round to round: each round first ruins the main file, which is
// then restored from the spare, and next ruins the spare, which is then written anew from the main
// file.
TEST_F(PreferenceStoreTest, OnlyRegularFilesAreReadAndTheRestIsSetAside) {
    alarm(120);  // Without the mend the test would wait in open() for ever; this ends it.
    WriteFile(spare, "{\n  \"level\": 11\n}\n");
    for (const auto& [name, make] : kNotFiles) {
        Restart();
        std::filesystem::remove(file);
        make(file);
        // The 17 MiB entry is a regular file, so it has to be refused for its size and not for its
        // kind.
        EXPECT_THROW(ReadFile(file), std::system_error) << name;
        log.lines.clear();
        Restart();
        EXPECT_EQ(Prefs::GetInt("level"), 11) << name;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("prefs.json is unreadable"))) << name;
        EXPECT_TRUE(is_regular_file(file)) << name;
        // Frees the name, so that the next round is again set aside as damaged-1. The folder has
        // something in it, which a plain remove() would refuse.
        std::filesystem::remove_all(dataDir.Path() / "prefs.json.damaged-1");

        std::filesystem::remove(spare);  // The file itself serves, and the thing is set aside once it is saved.
        make(spare);
        Restart();
        Prefs::SetString("last", name);
        EXPECT_TRUE(PreferenceStore::Instance().Save()) << name;
        EXPECT_EQ(Prefs::GetInt("level"), 11) << name;
        // Save() has to bring the spare up to date as well, since the value set just before is
        // looked for in it.
        EXPECT_THAT(ReadFile(spare).value(), testing::HasSubstr(name)) << name;
        std::filesystem::remove_all(dataDir.Path() / "prefs.json.bak.damaged-1");
    }
    // A pending alarm outlives the test body and would kill the process during a later test.
    alarm(0);
}

// A readable file is still doubted when it has no key in common with its spare. "{}" and "strange"
// share none, so coins 40 and level 11 come from the spare. {"coins": 5} shares one and is
// believed as a whole: level then reads 0 and is not filled in from the spare.
TEST_F(PreferenceStoreTest, AFileThatSharesNoKeyWithItsSpareIsSetAside) {
    const std::string progress = "{\n  \"coins\": 40,\n  \"level\": 11\n}\n";
    const std::pair<const char*, int> cases[] = {{"{}", 40}, {R"({"strange": 1})", 40}, {R"({"coins": 5})", 5}};
    for (const auto& [text, coins] : cases) {
        // Ends the run of the previous case before its files are replaced, so that nothing it
        // still has to save can land on top of them.
        Restart();
        WriteFile(file, text);
        WriteFile(spare, progress);
        log.lines.clear();
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), coins) << text;
        EXPECT_EQ(Prefs::GetInt("level"), 11 * (coins == 40)) << text;
        EXPECT_FALSE(Prefs::HasKey("strange"));
        EXPECT_EQ(log.Count("none of the keys of its spare copy"), coins == 40) << text;
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), coins) << text;
    }
    // "{}" took damaged-1 in the first case, so the second case gets the next free number.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), R"({"strange": 1})");
}

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("int", INT32_MIN);
    Prefs::SetFloat("float", 0.1f);
    // NaN has to be ignored, because 0.1 is expected to be still there after the restart.
    Prefs::SetFloat("float", NAN);
    Prefs::SetString("text\n\"", "a,\n\"é\"");
    Prefs::SetInt("two", 2);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text\n\""), "a,\n\"é\"");
    // A value of another kind counts as missing and gives the fallback; likewise the whole number
    // 2 is not taken for true.
    EXPECT_EQ(Prefs::GetInt("float", 7), 7);
    EXPECT_FALSE(Prefs::GetBool("two"));
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PreferenceStoreTest, ChangesReachTheDiskOnPauseAndByThemselves) {
    Prefs::SetInt("paused", 1);
    app->SetPaused(true);
    EXPECT_THAT(ReadFile(file).value(), testing::HasSubstr("paused"));

    Prefs::SetInt("later", 1);
    // Waits for the store to save without being told to, for 10,000 rounds at the most. The pause
    // above has already made the file, so the result of ReadFile can be dereferenced.
    for (int i = 0; i < 10'000 && ReadFile(file)->find("later") == std::string::npos; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(ReadFile(file).value(), testing::HasSubstr("later"));
}

/// Saves generation after generation, each in every key, and sends the number of each that is on the disk.
[[noreturn]] void WriteForEver(const std::filesystem::path& file, int generation, int keyCount, int pipe) {
    for (PreferenceStore store(file);; ++generation) {
        for (int key = 0; key < keyCount; ++key) store.Set(std::to_string(key), generation);
        // The number is sent after Save() has returned, so a number in the pipe stands for a
        // generation that is on the disk. _exit leaves without running the exit handlers copied
        // from the test process.
        if (!store.Save() || write(pipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesTheOldOrTheNewPreferences) {
    constexpr int kKeyCount = 200;
    for (int round = 0, saved = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Starts two above the last number received, since the disk may already hold the one after
        // it. With 7 received and 8 saved but not sent, the next writer begins at 9, so an old 8
        // cannot pass for its work.
        if (writer == 0) WriteForEver(file, saved + 2, kKeyCount, ends[1]);
        // While the parent held a writing end, the loop that empties the pipe would never see its
        // end and would block.
        close(ends[1]);
        // Blocks until the first generation is saved, so there is a whole file before the kill.
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(1us * Random().Range(0, 5000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        const PreferenceStore store(file);
        const int found = std::get<int>(*store.Find("0"));
        ASSERT_THAT(found, testing::AnyOf(saved, saved + 1));
        // Equal values in all 200 keys show that no file mixes two generations.
        for (int key = 0; key < kKeyCount; ++key) ASSERT_EQ(*store.Find(std::to_string(key)), Value(found));
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldFileAndIsMadeUpFor) {
    PreferenceStore store(file);
    store.Set("level", 1);
    store.Save();
    const auto before = ReadFile(file);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Five bytes are too few for the file, so writing fails as it would on a full disk. The hard
    // limit stays as it was, or an ordinary process could not raise the soft one again.
    const rlimit fullDisk{5, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write return an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    store.Set("level", 2);
    // The second Save() runs only if the first fails. Both failures together may leave one line in
    // the log.
    const bool wasSaved = store.Save() || store.Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("cannot write " + file.string())));
    // Nothing is set in between, so the failed change must still be waiting to be saved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(*PreferenceStore(file).Find("level"), Value(2));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndLosesNothingReadable) {
    // The text breaks off after "level": 1, which may be the first digit of a longer number. It is
    // therefore not believed, and level comes from the spare as 11, while the whole entries on
    // both sides of the broken line are kept.
    const std::string cutShort = "{\n  \"coins\": 50,\n  \x01\xff,\n  \"name\": \"new\",\n  \"level\": 1";
    WriteFile(file, cutShort);
    WriteFile(spare, "{\n  \"coins\": 40,\n  \"level\": 11\n}\n");
    EXPECT_EQ(Prefs::GetInt("coins"), 50);
    EXPECT_EQ(Prefs::GetString("name"), "new");
    EXPECT_EQ(Prefs::GetInt("level"), 11);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 50);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("prefs.json is unreadable")));

    for (const char* rubbish : {"", "[1]", "{\"coins\": [], \"level\": 11}"}) {
        Restart();
        WriteFile(file, rubbish);
        EXPECT_EQ(Prefs::GetInt("coins"), 50) << rubbish;
    }
    // Later damage must not overwrite what was set aside first.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), cutShort);
}

}  // namespace
