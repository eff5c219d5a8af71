// The translations of every loaded string table, by locale and key.
#pragma once

#include <map>
#include <string>

#include "host/plugin/StringTableRecord.h"

class StringTables {
 public:
  void Add(const StringTableRecord& table);
  // The text for `key` in `locale`, or nullptr when no table has the key.
  const std::string* Find(const std::string& key, uint32 locale = kEnglishLocale) const;

 private:
  std::map<uint32, std::map<std::string, std::string>> byLocale_;
};
