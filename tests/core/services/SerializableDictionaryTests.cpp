/*
 * Covers a dictionary that is stored as two parallel lists, keys and values. One hook fills the
 * lists from the live map before writing, and the other rebuilds the map from them after reading.
 * The text form is built from the lists, not from the map.
 */
#include "core/services/SerializableDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

using testing::AnyOf;
using testing::HasSubstr;

TEST(SerializableDictionaryTests, TextFormShowsTheLastSerialisationNotTheLiveDictionary) {
    core::DictionaryOfStringAndString texts;
    texts["title"] = "Đăng nhập";
    texts["ok"] = "Đồng ý";
    EXPECT_EQ(texts.ToString(), "Empty!");

    texts.OnBeforeSerialize();
    // Both orders are accepted because an unordered map promises none.
    EXPECT_THAT(texts.ToString(), AnyOf("title:Đăng nhập&ok:Đồng ý", "ok:Đồng ý&title:Đăng nhập"));
    texts["later"] = "x";
    EXPECT_EQ(texts.keys.size(), 2u);
}

TEST(SerializableDictionaryTests, ARoundTripThroughTheListsKeepsEveryPair) {
    core::DictionaryOfNumberAndNumber numbers;
    numbers[7] = -1;
    numbers[-3] = 40;
    numbers.OnBeforeSerialize();
    core::DictionaryOfNumberAndNumber read;
    read.keys = numbers.keys;
    read.values = numbers.values;
    read[99] = 99; // whatever was there before the read goes
    read.OnAfterDeserialize();
    const std::unordered_map<int, int> expected{{7, -1}, {-3, 40}};
    using Map = std::unordered_map<int, int>;
    // The cast compares the map contents alone through the base type's equality; 99 must be gone.
    EXPECT_EQ(static_cast<const Map&>(read), expected);
}

TEST(SerializableDictionaryTests, ListsOfDifferentLengthThrowWithBothCountsAndLeaveItEmpty) {
    core::DictionaryOfStringAndString texts;
    texts["stale"] = "x";
    texts.keys = {"a", "b", "c"};
    texts.values = {"1", "2"};
    try {
        texts.OnAfterDeserialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "there are 3 keys and 2 values after deserialization. Make sure that both key and "
                               "value types are serializable.");
    }
    // The old "stale" entry is gone as well, so a failed read leaves neither old nor partial
    // contents.
    EXPECT_TRUE(texts.empty());
    // The text form of such lists does not read past the values.
    EXPECT_EQ(texts.ToString(), "a:1&b:2&Error Content!");
}

TEST(SerializableDictionaryTests, ARepeatedKeyThrowsAndLeavesItEmpty) {
    core::DictionaryOfStringAndString texts;
    // The key "a" comes back at the third position. It is refused instead of replacing "1" with
    // "3", and the pairs read before it are dropped too.
    texts.keys = {"a", "b", "a"};
    texts.values = {"1", "2", "3"};
    try {
        texts.OnAfterDeserialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("same key"));
    }
    EXPECT_TRUE(texts.empty());
}

} // namespace
