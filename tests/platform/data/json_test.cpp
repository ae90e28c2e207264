/*
 * Checks the JSON value, its parser and writer, and the mapping of described structs to and from
 * JSON. Most tests go round from text to value and back, comparing the text itself where order and
 * number format matter. The record tests build on the same parser and show how a struct takes what
 * fits and keeps its defaults for the rest.
 */
#include "platform/data/json.h"

#include <chrono>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/data/record.h"

namespace {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
  const std::string text =
      R"({"z":1,"a":[true,null,-2.5,"é\"\\\n\u0001"],"big":9007199254740993,"low":-9223372036854775808,"o":{}})";
  // The big number is 2^53 + 1, which a double cannot hold, and the low one is the least 64-bit
  // integer; both survive only if integers are kept as integers.
  EXPECT_EQ(Json::Parse(text)->Text(), text);
  EXPECT_EQ(Json::Parse(Json::Parse(text)->PrettyText()), Json::Parse(text));
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})")->Text(), R"({"a":3,"b":2})");
}

TEST(Json, FloatsAreWrittenShortAndComeBackExactly) {
  EXPECT_EQ(Json(Json::Array{0.1f, 3.0f, 1e-7f}).Text(), "[0.1,3,0.0000001]");
  // Includes 2^24, the lowest finite float and the smallest one above zero, where a short decimal
  // form is most easily wrong.
  for (const float value : {1.0f / 3, 16777216.0f, 7.038531e-26f, -3.4028235e38f, 1e-45f}) {
    EXPECT_EQ(Json::Parse(Json(value).Text())->AsFloat(), value);
  }
}

TEST(Json, WhateverIsWrittenParsesAgain) {
  // NaN has no JSON form and becomes null. The cut character gives one replacement mark, the three
  // bytes of the surrogate one each. The explicit length 3 keeps the NUL inside the string.
  const Json awkward = Json::Array{std::nan(""), "cut \xD0", "\xED\xA0\x80", std::string("a\0b", 3)};
  EXPECT_EQ(awkward.Text(), "[null,\"cut \uFFFD\",\"\uFFFD\uFFFD\uFFFD\",\"a\\u0000b\"]");
  EXPECT_TRUE(Json::Parse(awkward.Text()));
}

TEST(Json, RefusesBadTextWithAReason) {
  // The last text opens 100,000 arrays, which must end in an error and not in an exhausted stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":1"), std::string("{} x"),
                                  std::string("1e999"), std::string(100'000, '[')}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
    EXPECT_FALSE(error.empty());
  }
}

TEST(Json, ReadsNumbersTruncatedAndOtherKindsAsTheFallback) {
  const Json json = *Json::Parse(R"({"up":2.9,"down":-2.9,"huge":1e30,"text":"7"})");
  EXPECT_EQ(json["up"].AsInt(), 2);
  EXPECT_EQ(json["down"].AsInt(), -2);
  // Numbers beyond the range stop at its limit; a plain cast of 1e30 to int would be undefined.
  EXPECT_EQ(json["huge"].AsInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(json["huge"].AsInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(json["text"].AsInt(5), 5);
  // A missing member reads as null, which can be indexed again, so a chain of lookups needs no
  // checks between.
  EXPECT_TRUE(json["absent"]["deeper"][3].IsNull());
}

// Read in linear time: a settings file of this size took minutes while each key was searched for among the
// keys before it, and the sanitizers slow everything down some tenfold.
#if __has_feature(address_sanitizer)
constexpr auto kQuickly = std::chrono::seconds(60);
#else
constexpr auto kQuickly = std::chrono::seconds(5);
#endif

TEST(Json, AnObjectOfAGreatManyKeysIsReadQuickly) {
  constexpr int kKeys = 200'000;
  std::string text = R"({"twice":1)";
  for (int key = 0; key < kKeys; ++key) text += fmt::format(R"(,"setting-{}":{{"integer":{}}})", key, key);
  text += R"(,"twice":2})";

  const auto start = std::chrono::steady_clock::now();
  std::optional<Json> json = Json::Parse(text);
  ASSERT_TRUE(json);
  // The 200,000 settings and the one entry that "twice" makes.
  EXPECT_EQ(json->Size(), kKeys + 1u);
  EXPECT_EQ((*json)["setting-199999"]["integer"].AsInt(), 199'999);
  // A name given twice keeps its first place and takes the later value.
  EXPECT_EQ(json->Members().begin()->first, "twice");
  EXPECT_EQ((*json)["twice"].AsInt(), 2);

  Json copy = *json;
  EXPECT_TRUE(copy.Remove("setting-7"));
  EXPECT_FALSE(copy.Contains("setting-7"));
  // This key stood right after the removed one, so it shows that lookups still land on the right
  // entry.
  EXPECT_EQ(copy["setting-8"]["integer"].AsInt(), 8);
  copy.Set("setting-7", 7);
  // A key set again after its removal goes to the end, not back to its old place.
  EXPECT_EQ((copy.Members().end() - 1)->first, "setting-7");
  EXPECT_EQ(Json::Parse(copy.Text())->Size(), kKeys + 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kQuickly);
}

enum class Colour { Red, Green };
BOOST_DESCRIBE_ENUM(Colour, Red, Green)

struct Prize {
  int gold = 10;
  Colour colour = Colour::Red;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (gold, colour))

struct Chest {
  std::string name = "plain";
  std::vector<Prize> prizes;
  std::optional<std::int64_t> opensAt;
  std::shared_ptr<Prize> bonus;
  OrderedMap<std::string, float> odds;
  glm::vec3 place;
};
// The round trip below compares text, so this order has to match the order of the members there.
BOOST_DESCRIBE_STRUCT(Chest, (), (name, prizes, opensAt, bonus, odds, place))

TEST(Record, RoundTripsByFieldName) {
  const std::string text =
      R"({"name":"oak","prizes":[{"gold":3,"colour":1}],"opensAt":86399999999999,)"
      R"("bonus":{"gold":1,"colour":0},"odds":{"b":0.25,"a":1},"place":{"x":1,"y":2,"z":3}})";
  EXPECT_EQ(ToJson(*ParseRecord<Chest>(text)).Text(), text);
}

TEST(Record, KeepsDefaultsWhereMembersAreAbsentOrOfTheWrongKind) {
  // The number for a name and the text for a time are passed over one by one, as is the unknown
  // member, without losing the record. The colour is read by name here and by number in the round
  // trip.
  const auto chest = ParseRecord<Chest>(R"({"name":4,"new":1,"opensAt":"x","prizes":[{"colour":"Green"}]})");
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->name, "plain");
  EXPECT_FALSE(chest->opensAt);
  EXPECT_EQ(chest->prizes.at(0).gold, 10);
  EXPECT_EQ(chest->prizes.at(0).colour, Colour::Green);

  // An array where the record's object should be gives no record at all.
  EXPECT_FALSE(ParseRecord<Chest>("[]"));
  EXPECT_EQ(ParseRecord<int>("42"), 42);
}

}  // namespace
