// The open-addressing UID table (host/db/UIDTable.h, the parent index's and
// the outline handler's) answers what a map answers through long runs of
// inserts, erases and clears: UIDs one after another (as documents hand them
// out), UIDs far apart, and kInvalidUID, which a damaged list may hold; a
// walk over its entries meets each entry once. A clear keeps the table's
// room (reserved for more, it takes the new room), and erased or cleared
// values are gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <unordered_map>

#include "host/db/UIDTable.h"

namespace {

struct KeyPattern {
  const char* name;
  std::function<uint32(uint32)> key;  // of a draw from 0 to 4,095
};

const KeyPattern kPatterns[] = {
    {"consecutive", [](uint32 n) { return 1000 + n; }},
    {"far apart", [](uint32 n) { return n << 20; }},
    {"with kInvalidUID", [](uint32 n) { return n % 64; }},
    {"in runs far apart", [](uint32 n) { return (n / 8) * 100003 + n % 8; }},
};

// Every key of the pattern is found in `table` exactly when `map` holds it,
// with its value, and a walk over the table meets what `map` holds.
void ExpectSame(const UIDTable<int>& table, const std::unordered_map<uint32, int>& map, const KeyPattern& pattern,
                int step) {
  ASSERT_EQ(table.Size(), map.size()) << "step " << step;
  std::unordered_map<uint32, int> walked;
  table.ForEach([&](UID uid, const int& value) {
    EXPECT_TRUE(walked.emplace(uid.Get(), value).second) << "step " << step << ", met twice: UID " << uid.Get();
  });
  ASSERT_EQ(walked, map) << "step " << step;
  for (uint32 n = 0; n < 4096; ++n) {
    const UID each(pattern.key(n));
    const int* found = table.Find(each);
    auto inMap = map.find(each.Get());
    ASSERT_EQ(found != nullptr, inMap != map.end()) << "step " << step << ", UID " << each.Get();
    if (found) {
      ASSERT_EQ(*found, inMap->second) << "step " << step << ", UID " << each.Get();
    }
  }
}

TEST(UIDTableTest, AnswersAsAMapThroughInsertsErasesAndClears) {
  for (const KeyPattern& pattern : kPatterns) {
    SCOPED_TRACE(pattern.name);
    UIDTable<int> table;
    std::unordered_map<uint32, int> map;
    std::mt19937 random(7);
    for (int step = 0; step < 60000; ++step) {
      const UID uid(pattern.key(random() % 4096));
      // Inserts first, then mostly erases, so that the table both grows
      // and empties; a clear now and then, after which it fills again.
      const int phase = step % 20000;
      const bool insert = random() % 100 < (phase < 10000 ? 70 : 30);
      if (phase == 19999) {
        const std::size_t room = table.Capacity();
        table.Clear();
        map.clear();
        ASSERT_EQ(table.Capacity(), room) << "step " << step;
      } else if (insert && random() % 2 == 0) {
        const auto [value, fresh] = table.TryEmplace(uid, step);
        const bool mapFresh = map.emplace(uid.Get(), step).second;
        ASSERT_EQ(fresh, mapFresh) << "step " << step;
        ASSERT_EQ(*value, map.at(uid.Get())) << "step " << step;
      } else if (insert) {
        // Insert is for a UID that holds nothing, as its callers know.
        if (table.Contains(uid)) continue;
        int& value = table.Insert(uid, step);
        map.emplace(uid.Get(), step);
        ASSERT_EQ(value, step) << "step " << step;
        ASSERT_EQ(table.Find(uid), &value) << "step " << step;
      } else {
        ASSERT_EQ(table.Erase(uid), map.erase(uid.Get()) == 1) << "step " << step;
      }
      ASSERT_EQ(table.Size(), map.size()) << "step " << step;
      if (step % 1000 == 999) {
        ExpectSame(table, map, pattern, step);
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(UIDTableTest, ReservedRoomTakesThatManyEntriesWithoutGrowing) {
  for (const KeyPattern& pattern : kPatterns) {
    SCOPED_TRACE(pattern.name);
    UIDTable<int> table;
    table.Reserve(3000);
    const std::size_t room = table.Capacity();
    ASSERT_GE(room, 3000u);
    std::unordered_map<uint32, int> map;
    for (uint32 n = 0; n < 3000; ++n) {
      table.TryEmplace(UID(pattern.key(n)), static_cast<int>(n));
      map.emplace(pattern.key(n), static_cast<int>(n));
    }
    EXPECT_EQ(table.Capacity(), room);
    ExpectSame(table, map, pattern, 3000);
    if (HasFatalFailure()) return;

    // Cleared and reserved for more than its room, as the parent index is
    // built again: the new room, no entry of before.
    table.Clear();
    map.clear();
    table.Reserve(4096);
    const std::size_t more = table.Capacity();
    ASSERT_GE(more, 4096u);
    for (uint32 n = 0; n < 4096; n += 3) {
      table.TryEmplace(UID(pattern.key(n)), -static_cast<int>(n));
      map.emplace(pattern.key(n), -static_cast<int>(n));
    }
    EXPECT_EQ(table.Capacity(), more);
    ExpectSame(table, map, pattern, 4096);
    if (HasFatalFailure()) return;
  }
}

TEST(UIDTableTest, ErasedAndClearedValuesAreGone) {
  auto held = std::make_shared<int>(1);
  UIDTable<std::shared_ptr<int>> table;
  for (uint32 n = 0; n < 100; ++n) table.TryEmplace(UID(n), held);  // UID 0 is kInvalidUID
  EXPECT_EQ(held.use_count(), 101);
  for (uint32 n = 0; n < 100; n += 2) EXPECT_TRUE(table.Erase(UID(n)));
  EXPECT_EQ(held.use_count(), 51);
  table.Clear();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(table.Size(), 0u);
  EXPECT_EQ(table.Find(UID(1)), nullptr);
  EXPECT_EQ(table.Find(kInvalidUID), nullptr);
}

}  // namespace
