// The parent index's flat UID table answers what a map answers through long
// runs of inserts and erases: UIDs one after another (as documents hand them
// out), UIDs far apart, and kInvalidUID, which a damaged
// list may hold.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <unordered_map>

#include "model/manager/LinksetsUIDTable.h"

namespace {

struct KeyPattern {
  const char* name;
  std::function<uint32(uint32)> key;  // of a draw from 0 to 4,095
};

TEST(LinksetUIDTableTest, AnswersAsAMapThroughInsertsAndErases) {
  const KeyPattern patterns[] = {
      {"consecutive", [](uint32 n) { return 1000 + n; }},
      {"far apart", [](uint32 n) { return n << 20; }},
      {"with kInvalidUID", [](uint32 n) { return n % 64; }},
  };
  for (const KeyPattern& pattern : patterns) {
    SCOPED_TRACE(pattern.name);
    LinksetsUIDTable<int> table;
    std::unordered_map<uint32, int> map;
    std::mt19937 random(7);
    for (int step = 0; step < 40000; ++step) {
      const UID uid(pattern.key(random() % 4096));
      // Inserts first, then mostly erases, so that the table both grows
      // and empties.
      const bool insert = random() % 100 < (step < 20000 ? 70 : 30);
      if (insert) {
        const auto [value, fresh] = table.TryEmplace(uid, step);
        const bool mapFresh = map.emplace(uid.Get(), step).second;
        ASSERT_EQ(fresh, mapFresh) << "step " << step;
        ASSERT_EQ(*value, map.at(uid.Get())) << "step " << step;
      } else {
        ASSERT_EQ(table.Erase(uid), map.erase(uid.Get()) == 1) << "step " << step;
      }
      ASSERT_EQ(table.Size(), map.size()) << "step " << step;
      if (step % 1000 == 999)
        for (uint32 n = 0; n < 4096; ++n) {
          const UID each(pattern.key(n));
          const int* found = table.Find(each);
          auto inMap = map.find(each.Get());
          ASSERT_EQ(found != nullptr, inMap != map.end()) << "step " << step << ", UID " << each.Get();
          if (found) {
            ASSERT_EQ(*found, inMap->second);
          }
        }
    }
  }
}

}  // namespace
