/*
 * Checks which folder DefaultDataDir picks and creates for different values of HOME and
 * XDG_DATA_HOME. Two guards change the process's environment and working folder and undo it when
 * they go out of scope, so the cases do not affect each other. Both are state of the whole
 * process, so these tests must not share it with other threads. The empty working folder shows
 * whether a relative path was ever used.
 */
#include "platform/desktop/locations.hpp"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it for nothing, and puts back what it was when destroyed.
class Environment {
public:
    Environment(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied into a string before Set runs, since setting the variable may invalidate what
        // getenv returned.
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    // If the variable was not set before, _before is empty and this unsets it again.
    ~Environment() { Set(_before); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

    // Not copied, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _before;
};

/// Starts from a new, empty folder, and goes back when destroyed.
class InAnEmptyFolder {
public:
    InAnEmptyFolder() : _before(fs::current_path()) { fs::current_path(_folder.path()); }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time that is removed.
    ~InAnEmptyFolder() { fs::current_path(_before); }
    InAnEmptyFolder(const InAnEmptyFolder&) = delete;
    InAnEmptyFolder& operator=(const InAnEmptyFolder&) = delete;

private:
    TempDir _folder;
    fs::path _before;
};

TEST(DefaultDataDir, TakesOnlyAnAbsoluteDataHomeAndElseTheHomeFolder) {
    const TempDir home;
    const TempDir dataHome;
    const InAnEmptyFolder workingFolder;
    const std::string relative = "relative";
    const fs::path underHome = home.path() / ".local/share/inkpaw";

    struct Case {
        std::optional<std::string> dataHome;
        fs::path folder;
    };
    const Case cases[] = {
        {dataHome.path().string(), dataHome.path() / "inkpaw"},
        {relative, underHome},
        {"", underHome},
        {std::nullopt, underHome},
    };
    for (const Case& start : cases) {
        // Both guards end with each turn of the loop, so every case starts from the original
        // environment.
        const Environment setHome{"HOME", home.path().string()};
        const Environment setDataHome{"XDG_DATA_HOME", start.dataHome};
        EXPECT_EQ(DefaultDataDir(), start.folder) << start.dataHome.value_or("(unset)");
        EXPECT_TRUE(fs::is_directory(start.folder)) << start.dataHome.value_or("(unset)");
        // A relative data home that was followed would have left a folder here.
        EXPECT_TRUE(fs::is_empty(fs::current_path()));
    }
    // The temporary home started without .local/share, so the calls above created it, and it must
    // be open to its owner alone.
    EXPECT_EQ(fs::status(underHome.parent_path()).permissions(), fs::perms::owner_all);
}

TEST(DefaultDataDir, AHomeThatIsNoAbsolutePathIsRefusedInOneLineWithoutAnAbsoluteDataHome) {
    const InAnEmptyFolder workingFolder;
    // Pairs each unusable HOME with each unusable XDG_DATA_HOME, nine cases in all; the last of
    // each three is unset.
    for (const std::optional<std::string>& home : {std::optional<std::string>{""}, {"relative-home"}, {}}) {
        for (const std::optional<std::string>& dataHome : {std::optional<std::string>{""}, {"relative"}, {}}) {
            const Environment setHome{"HOME", home};
            const Environment setDataHome{"XDG_DATA_HOME", dataHome};
            EXPECT_THAT([] { DefaultDataDir(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                      testing::HasSubstr("HOME"), testing::HasSubstr("--data-dir"),
                                                      testing::Not(testing::HasSubstr("\n")))))
                << "HOME " << home.value_or("(unset)") << ", XDG_DATA_HOME " << dataHome.value_or("(unset)");
            // The refusal must come before anything is created.
            EXPECT_TRUE(fs::is_empty(fs::current_path()));
        }
    }
}

}  // namespace
}  // namespace inkpaw
