/*
 * Checks how the text of a remote value becomes a whole number or the record for idle ads, and
 * what is given when it cannot be used. The tests put text into a scripted client, and the reader
 * under test gets that client from the container. Damaged text gives a default and, where the
 * tests listen, one line on standard error; being offline or having a broken client leads to a
 * default as well.
 */
#include "services/firebase_remote_config.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "services/scripted_clients.hpp"
#include "support/fake_devices.hpp"

namespace inkpaw {
namespace {

using Record = _DataConfigShowInterInteraction;

struct RemoteConfig : testing::Test {
    RemoteConfig() {
        services.BindInstance<Application>(application);
        services.BindInstance<RemoteConfigClient>(client);
        // Both services must be bound before this, since the reader gets them from the container.
        config.Inject(services);
    }

    FakeApplication application;
    ScriptedRemoteConfig client;
    Container services;
    _FirebaseRemoteConfig config;
};

TEST_F(RemoteConfig, AnythingButAWholeNumberGivesTheDefault) {
    // Space around a number is allowed, so " -3\n" is -3. A number with anything else after it is
    // refused whole: "7.5" and "7 days" do not become 7. 99999999999 does not fit an `int` and
    // gives the default instead of a wrapped value.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" -3\n", -3}, {"0", 0},  {"", 5},
                                                 {"7.5", 5}, {"7 days", 5}, {"  ", 5}, {"99999999999", 5}};
    for (const auto& [text, expected] : cases) {
        client.values["key"] = text;
        EXPECT_EQ(config.GetValueRemoteConfigTypeInt("key", 5), expected) << text;
    }
}

TEST_F(RemoteConfig, TheRecordTakesQuotedAndPlainValuesAndFallsBackWhenUnreadable) {
    // The record for text that cannot be read. It differs from `Record{}`, which "{}" gives, so
    // the cases tell an empty object from a damaged one.
    const Record fallback{true, 10, 10};
    const std::pair<const char*, std::optional<Record>> cases[] = {
        {R"({"bool_enable":"true", "int_start_timer":"60", "int_inactive_time":"7"})", Record{true, 60, 7}},
        {R"({"int_inactive_time":7, "bool_enable":false, "int_start_timer":60, "more":[]})", Record{false, 60, 7}},
        {"{}", Record{}},
        {"", std::nullopt},
        {R"({"bool_enable":tr)", fallback},
        {R"({"bool_enable":"perhaps"})", fallback},
        {R"({"int_inactive_time":[7]})", fallback},
        {"[]", fallback},
    };
    for (const auto& [text, expected] : cases) {
        client.values["android_inactive_ads"] = text;
        EXPECT_EQ(config.GetValueRemoteConfigTypeT(), expected) << text;
    }
}

/// What a read said on standard error.
template <class Read>
std::string Said(Read read) {
    testing::internal::CaptureStderr();
    read();
    return testing::internal::GetCapturedStderr();
}

TEST_F(RemoteConfig, AValueThatCannotBeMeantIsAFailedReadOfThatValueInOneLineThatNamesIt) {
    const Record fallback{true, 10, 10};
    const struct {
        // The name the message must contain: the damaged field where one is to blame, or the whole
        // record where its nesting is.
        const char* key;
        std::string text;
        // Set for cases that read a single number; the others read the record and compare it with
        // `record`.
        std::optional<int> read;
        std::optional<Record> record;
    } cases[] = {
        {"config_map_start_show_inter", "-30", 7, {}},
        {"config_time_show_inter", "-1", 7, {}},
        {"int_inactive_time",
         R"({"bool_enable":"true", "int_start_timer":"0", "int_inactive_time":"0"})",
         {},
         fallback},
        {"int_inactive_time", R"({"bool_enable":true, "int_start_timer":60, "int_inactive_time":-5})", {}, fallback},
        // Left out, the idle time would be none at all.
        {"int_inactive_time", R"({"bool_enable":true, "int_start_timer":60})", {}, fallback},
        {"int_start_timer",
         R"({"bool_enable":"true", "int_start_timer":"-86400", "int_inactive_time":"30"})",
         {},
         fallback},
        {"android_inactive_ads",
         R"({"bool_enable":)" + std::string(100, '[') + std::string(100, ']') + "}",
         {},
         fallback},
    };
    for (const auto& test : cases) {
        std::string said;
        if (test.read) {
            client.values[test.key] = test.text;
            said = Said([&] { EXPECT_EQ(config.GetValueRemoteConfigTypeInt(test.key, 7), *test.read) << test.key; });
        } else {
            // The text is stored under the record's key whatever `test.key` says, since that may
            // name a field inside it.
            client.values["android_inactive_ads"] = test.text;
            said = Said([&] { EXPECT_EQ(config.GetValueRemoteConfigTypeT(), test.record) << test.text; });
        }
        EXPECT_THAT(said, testing::HasSubstr(test.key)) << test.text;
        // Exactly one line break, so a damaged value is reported once and not again by each step
        // that meets it.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }

    // The least values that can be meant are taken, without a word.
    client.values = {
        {"config_time_show_inter", "0"},
        {"android_inactive_ads", R"({"bool_enable":"true", "int_start_timer":"0", "int_inactive_time":"1"})"}};
    EXPECT_EQ(Said([&] {
                  EXPECT_EQ(config.GetValueRemoteConfigTypeInt("config_time_show_inter", 7), 0);
                  EXPECT_EQ(config.GetValueRemoteConfigTypeT(), (Record{true, 0, 1}));
              }),
              "");
}

TEST_F(RemoteConfig, OfflineOrWithABrokenClientEveryReadGivesItsDefault) {
    // Both values are readable, so a read that did reach them would give 12 and `Record{}`, not
    // the defaults expected below.
    client.values = {{"key", "12"}, {"android_inactive_ads", "{}"}};
    for (const bool isOnline : {false, true}) {
        application.isOnline = isOnline;
        // One trouble at a time: the first round is offline with a working client, the second
        // online with a broken one.
        client.isBroken = isOnline;
        EXPECT_EQ(config.GetValueRemoteConfigTypeInt("key", 5), 5);
        // With no answer at all the record is a day's start time and 30s of idling, not the {true,
        // 10, 10} that stands in for unreadable text.
        EXPECT_EQ(config.GetValueRemoteConfigTypeT(), (Record{true, 86400, 30}));
    }
}

}  // namespace
}  // namespace inkpaw
