/*
 * Checks that settings survive from one run to the next and that a bad file or folder costs no
 * more than a warning. A run is the lifetime of one Settings object: it reads the file when built
 * and has written its changes by the time it is destroyed, which is why tests use inner scopes and
 * temporaries. The fixture collects log warnings.
 */
#include "support/Matchers.h"

namespace shopday {
namespace {

namespace fs = std::filesystem;

struct SettingsFile : Test {
    SettingsFile() {
        configureLog(LogLevel::Warning, [this](LogLevel, const std::string& line) { warnings.push_back(line); });
    }
    // Takes the callback out of the log, because it captures this fixture.
    ~SettingsFile() override { configureLog(LogLevel::Warning); }

    // Must come before path, which is built from it.
    const TemporaryFolder folder;
    const std::string path = folder.path() / "settings.json";
    std::vector<std::string> warnings;
};

TEST_F(SettingsFile, KeepsEveryKindOfValueForTheNextRun) {
    {
        Settings first(path);
        first.setBool("sound", true);
        first.setInt("least", std::numeric_limits<int>::min());
        first.setFloat("share", 0.1f);
        first.setText("a \"key\"", "caf\u00e9\n");
        // Must not spoil the file for the other values; what is read back for this key is left
        // open.
        first.setText("not UTF-8", "\xff");
    }
    const Settings second(path);
    EXPECT_TRUE(second.getBool("sound"));
    EXPECT_EQ(second.getInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(second.getFloat("share"), 0.1f);
    EXPECT_EQ(second.getText("a \"key\""), "caf\u00e9\n");
    EXPECT_EQ(second.getInt("absent"), 0);
    // A value of another kind reads as the default, like an absent one.
    EXPECT_EQ(second.getText("sound"), "");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SettingsFile, IsReplacedAndNeverWrittenIn) {
    const std::string old = R"({"level": 1e300})";
    folder.write("settings.json", old);
    folder.write("settings.json.new", "what a killed run left behind, and longer than the new content");
    // The hard link is a second name for the old file's contents. Writing into the file would
    // change the witness too, while putting a new file in its place leaves it as it was.
    fs::create_hard_link(path, folder.path() / "witness");
    {
        Settings store(path);
        // 1e300 does not fit an int and is clamped to the largest one.
        EXPECT_EQ(store.getInt("level"), std::numeric_limits<int>::max());
        store.setInt("level", 2);
    }
    EXPECT_EQ(readFile(folder.path() / "witness"), old);
    EXPECT_EQ(Settings(path).getInt("level"), 2);
}

TEST_F(SettingsFile, EachCorruptOneIsSetAsideWithAWarning) {
    const std::vector<std::string> corrupt{"", R"({"level": 3)", "[1]", "\xff\xfe"};
    for (const std::string& content : corrupt) {
        folder.write("settings.json", content);
        Settings(path).setInt("level", 1);
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(Settings(path).getInt("level"), 1);
    }
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(folder.path())) kept.push_back(readFile(file.path()).value());
    // All four contents must still be there, so a later corrupt file may not overwrite one set
    // aside earlier.
    EXPECT_THAT(kept, IsSupersetOf(corrupt));
}

TEST_F(SettingsFile, OneThatCannotBeOpenedIsSetAsideToo) {
    // A link to itself, because permissions would not stop root.
    fs::create_symlink(path, path);
    Settings(path).setInt("level", 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(path)));
    // Looks at the link itself; a check that follows links would fail on the loop.
    EXPECT_TRUE(fs::is_symlink(path + ".corrupt"));
}

TEST_F(SettingsFile, AnUnwritableFolderWarnsOnceAndTheValuesLastForTheRun) {
    folder.write("file", "");
    // A regular file stands where the folder should be, so nothing can be created below it.
    Settings store(folder.path() / "file/settings.json");
    for (const int level : {1, 2}) {
        store.setInt("level", level);
        store.flush();
    }
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace shopday
