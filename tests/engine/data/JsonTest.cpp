/*
 * Pins down how JSON text is parsed, dumped, read with defaults and quoted in messages. Parsing
 * yields an empty result for blank, malformed or too deeply nested text, and the error string
 * tells blank from bad. A JsonReader then takes typed members out of a parsed value, gives the
 * caller's default for what is absent or ill-typed, and collects a problem with its path for the
 * ill-typed ones. Nested readers add to the same list as their root.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, ParseTellsNoRecordFromMalformedText) {
    // Starting from a non-empty string shows that the parser clears the text itself and does not
    // merely leave it alone.
    std::string error = "stale";
    EXPECT_FALSE(ParseJson("", &error));
    EXPECT_EQ(error, "") << "blank text is no record, not an error";
    EXPECT_FALSE(ParseJson(" \n\t", &error));
    EXPECT_EQ(error, "");

    for (const char* bad : {"{", "{\"a\":}", "nul", "[1,2", "{\"a\":1} trailing", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseJson(bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(ParseJson(bad)) << "no error text asked for";
    }

    const auto ok = ParseJson(R"({"Coin": 12})", &error);
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["Coin"], 12);
    // The last malformed input left a message here, so success has to clear it too.
    EXPECT_EQ(error, "");
}

TEST(Json, OrderedParseAndDumpKeepMemberOrder) {
    const auto j = ParseOrderedJson(R"({"Round":0,"Level":1,"Coin":2,"IsHapic":true})");
    ASSERT_TRUE(j);
    // The plain nlohmann::json type sorts its members, which would put Coin first and Round last.
    EXPECT_EQ(DumpJson(*j), R"({"Round":0,"Level":1,"Coin":2,"IsHapic":true})");
}

TEST(Json, DumpNeverThrowsOnInvalidUtf8) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one. By default nlohmann's dump throws on the lone 0xff byte.
    const nlohmann::json j = {{"NamePlayer", std::string("a\xff"
                                                         "b")}};
    std::string text;
    EXPECT_NO_THROW(text = DumpJson(j));
    EXPECT_TRUE(ParseJson(text));
}

TEST(JsonReader, MissingMembersGiveDefaultsQuietly) {
    const nlohmann::json j = nlohmann::json::object();
    JsonReader r(j, "DataGame_");
    EXPECT_TRUE(r.Bool("IsSound", true));
    EXPECT_EQ(r.Int("Level", 4), 4);
    EXPECT_EQ(r.Int64("Coin", 5), 5);
    EXPECT_EQ(r.String("NamePlayer", "x"), "x");
    EXPECT_EQ(r.IntArray("skinUnlockList", {1}), std::vector<std::int32_t>{1});
    EXPECT_TRUE(r.Objects("array").empty());
    // An absent object still gives a reader, one without members, so nested reads can be chained
    // without a check in between.
    EXPECT_FALSE(r.Object("RoundsPass").Has("array"));
    EXPECT_TRUE(r.ok());
}

TEST(JsonReader, IllTypedMembersGiveDefaultsOneByOneAndAreReported) {
    const auto j = ParseJson(R"({
        "Round": "3", "Level": 2.5, "Big": 5000000000, "Coin": 9000000000, "Huge": 18446744073709551615,
        "IsHapic": 1, "IsSound": false, "NamePlayer": null, "Ratio": "x", "Scale": 1e300,
        "skinUnlockList": [1, "2", 3], "names": ["a", 1], "okList": [1000, 2000], "okNames": ["a"],
        "RoundsPass": [1]
    })");
    ASSERT_TRUE(j);
    JsonReader r(*j, "DataGame_");

    struct Case {
        const char* member;
        bool good;
        std::function<bool()> read;  // true when the value read is the expected one
    };
    // Numbers are never narrowed or rounded to fit. Big, 5000000000, is above the 32-bit maximum
    // 2147483647, while Coin, 9000000000, passes as a 64-bit read. Huge is 2^64-1, beyond signed
    // 64 bits, and 1e300 is beyond float. Level, 2.5, fails as an integer but is fine as a double.
    // One wrong entry in an array discards the whole array for the default.
    const Case cases[] = {
        {"Round", false, [&] { return r.Int("Round", 7) == 7; }},
        {"Level", false, [&] { return r.Int("Level", 7) == 7; }},
        {"Big", false, [&] { return r.Int("Big", 7) == 7; }},
        {"Coin", true, [&] { return r.Int64("Coin", 7) == 9'000'000'000LL; }},
        {"Huge", false, [&] { return r.Int64("Huge", 7) == 7; }},
        {"IsHapic", false, [&] { return r.Bool("IsHapic", true); }},
        {"IsSound", true, [&] { return !r.Bool("IsSound", true); }},
        {"NamePlayer", false, [&] { return r.String("NamePlayer", "d") == "d"; }},
        {"Ratio", false, [&] { return r.Double("Ratio", 0.5) == 0.5; }},
        {"Scale", false, [&] { return r.Float("Scale", 0.5f) == 0.5f; }},
        {"Level", true, [&] { return r.Double("Level", 0) == 2.5; }},
        {"skinUnlockList", false,
         [&] { return r.IntArray("skinUnlockList", {9}) == std::vector<std::int32_t>{9}; }},
        {"names", false, [&] { return r.StringArray("names", {"d"}) == std::vector<std::string>{"d"}; }},
        {"okList", true,
         [&] {
             return r.IntArray("okList") == std::vector<std::int32_t>{1000, 2000};
         }},
        {"okNames", true, [&] { return r.StringArray("okNames") == std::vector<std::string>{"a"}; }},
        {"RoundsPass", false, [&] { return !r.Object("RoundsPass").isObject(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The cases share one reader and its problem list only grows, so each case is judged by
        // the increase: none for a good read, exactly one for a bad one.
        const std::size_t before = r.problems().size();
        EXPECT_TRUE(c.read());
        if (c.good) {
            EXPECT_EQ(r.problems().size(), before);
        } else {
            // This has to stop the test on failure, because back() on an empty list is undefined.
            ASSERT_EQ(r.problems().size(), before + 1);
            EXPECT_NE(r.problems().back().find(std::string("DataGame_.") + c.member), std::string::npos)
                << r.problems().back();
        }
    }
}

TEST(JsonReader, NestedRecordsReportTheirPath) {
    const auto j =
        ParseJson(R"({"RoundsPass":{"array":[{"Key":1,"Value":true},{"Key":"2","Value":false},7]}})");
    ASSERT_TRUE(j);
    JsonReader r(*j, "DataGame_");
    const auto items = r.Object("RoundsPass").Objects("array");
    // The bare 7 is left out of the result, so three entries give two readers.
    ASSERT_EQ(items.size(), 2u);
    auto a = items[0];
    auto b = items[1];
    EXPECT_EQ(a.Int("Key", -1), 1);
    EXPECT_TRUE(a.Bool("Value", false));
    EXPECT_EQ(b.Int("Key", -1), -1);
    // The bad Key does not spoil the rest of its record: Value is still read as false, not as the
    // default true.
    EXPECT_FALSE(b.Bool("Value", true));
    ASSERT_EQ(r.problems().size(), 2u);
    // Objects reports the stray 7 as soon as the array is walked, so entry 2 comes before entry 1,
    // whose Key is only found wrong when it is read later. The indexes are positions in the
    // original array.
    EXPECT_EQ(r.problems()[0], "DataGame_.RoundsPass.array[2]: expected an object, found 7");
    EXPECT_EQ(r.problems()[1], "DataGame_.RoundsPass.array[1].Key: expected a 32-bit integer, found string");
}

TEST(JsonReader, RootOfAnotherKind) {
    const auto arr = ParseJson("[2, 3, 4]");
    ASSERT_TRUE(arr);
    JsonReader list(*arr, "list_level_index");
    EXPECT_EQ(list.AsIntArray(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_TRUE(list.ok()) << "an array root is legal for array reads";
    const auto strings = ParseJson(R"(["a", "b"])");
    ASSERT_TRUE(strings);
    JsonReader names(*strings, "names");
    EXPECT_EQ(names.AsStringArray(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(names.ok());

    // Read as a record, an array root is reported once.
    EXPECT_FALSE(list.Has("x"));
    EXPECT_EQ(list.Int("x", 1), 1);
    EXPECT_EQ(list.String("y", "d"), "d");
    // Three record-style reads were made above, yet the wrong root is noted only once.
    ASSERT_EQ(list.problems().size(), 1u);
    EXPECT_EQ(list.problems()[0], "list_level_index: expected an object, found array");

    const auto text = ParseJson(R"("just text")");
    ASSERT_TRUE(text);
    JsonReader t(*text, "remote");
    EXPECT_EQ(t.AsStringArray({"d"}), std::vector<std::string>{"d"});
    EXPECT_EQ(t.problems().size(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Builds balanced nesting with nothing inside, so Deep(3) is "[[[]]]".
std::string Deep(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonDepth, TextNestedDeeperThanTheLimitIsRefusedWithABoundedReason) {
    std::string error;
    // Text nested exactly to the limit is still accepted, and one level more is refused below.
    EXPECT_TRUE(ParseJson(Deep(kMaxJsonDepth), &error)) << error;
    for (const std::string& text : {Deep(kMaxJsonDepth + 1), Deep(100000), "{\"a\":" + Deep(100000) + "}"}) {
        EXPECT_FALSE(ParseJson(text, &error));
        EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;
        EXPECT_FALSE(ParseOrderedJson(text, &error));
    }
    // A parser message quotes the last token, which may be a long string.
    EXPECT_FALSE(ParseJson("[\"" + std::string(100000, 'x'), &error));
    EXPECT_LT(error.size(), 400u);
}

TEST(JsonDepth, ARecordKeepsEveryMemberButTheDeepOnes) {
    std::vector<std::string> dropped;
    std::string error;
    // The name "a" comes twice, first shallow and then 70 levels deep. Dropping the deep one
    // leaves the earlier value 1 in place, and both deep members are listed in `dropped`.
    const auto j = ParseJsonRecord(R"({"a":1,"deep":)" + Deep(100000) + R"(,"b":[[2]],"a":)" + Deep(70) + "}",
                                   &error, dropped);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(*j, (nlohmann::json{{"a", 1}, {"b", {{2}}}}));
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_NE(dropped[0].find("deep"), std::string::npos);
    // A shallow member of the same name as a deep one is not mistaken for it.
    const auto k = ParseJsonRecord(R"({"a":1,"a":)" + Deep(70) + "}", &error, dropped);
    ASSERT_TRUE(k);
    EXPECT_EQ(*k, (nlohmann::json{{"a", 1}}));
    EXPECT_FALSE(ParseJsonRecord(Deep(100000), &error, dropped)) << "a deep root is refused whole";
}

TEST(JsonDepth, DeeperThanNeverRecurses) {
    nlohmann::json j = nlohmann::json::array();
    nlohmann::json* at = &j;
    // Each step adds an array inside the last one, which makes 71 levels with the root. That is
    // over the default limit but under the 100 given below.
    for (int i = 0; i < 70; ++i) at = &at->emplace_back(nlohmann::json::array());
    EXPECT_TRUE(DeeperThan(j));
    EXPECT_FALSE(DeeperThan(j, 100));
    EXPECT_FALSE(DeeperThan(nlohmann::json{{"a", {1, 2}}}));
}

TEST(Quote, CutsLongInputAtACharacterBoundary) {
    EXPECT_EQ(Quote("short"), "short");
    // The text is 199 + 2 + 500 = 701 bytes. Byte 200 is the first half of the two-byte letter,
    // and cutting right after it would leave invalid UTF-8, so only the 199 bytes before it are
    // kept.
    const std::string text = std::string(199, 'a') + "\xc3\xa9" + std::string(500, 'b');
    const std::string q = Quote(text);
    EXPECT_EQ(q.substr(0, 199), std::string(199, 'a'));
    EXPECT_EQ(q.substr(199, 3), "...") << "the two-byte letter is not split";
    EXPECT_NE(q.find("701 bytes"), std::string::npos);
    EXPECT_EQ(Describe(nlohmann::json::array({1, 2})), "an array of 2 entries");
    EXPECT_LT(Describe(nlohmann::json(std::string(5000, 'x'))).size(), 300u);
}

}  // namespace
}  // namespace engine
