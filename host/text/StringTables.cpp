/*
 * Merges the added tables into one map per locale; a lookup stays within its locale and never
 * falls back to another.
 */
#include "host/text/StringTables.h"

void StringTables::Add(const StringTableRecord& table) {
  auto& texts = byLocale_[table.locale];
  // emplace keeps an existing entry, so the first table to define a key wins.
  for (const auto& [key, text] : table.entries) texts.emplace(key, text);
}

const std::string* StringTables::Find(const std::string& key, uint32 locale) const {
  auto texts = byLocale_.find(locale);
  if (texts == byLocale_.end()) return nullptr;
  auto found = texts->second.find(key);
  return found == texts->second.end() ? nullptr : &found->second;
}
