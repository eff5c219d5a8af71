// The host's string: UTF-8 text that may be a string-table key, translated by
// the host for display.
#pragma once

#include <string>

#include "host/core/HostTypes.h"

class PMString {
 public:
  PMString() = default;
  // New strings are translatable: Translate() looks their text up as a key.
  PMString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit like a literal
  explicit PMString(std::string text) : text_(std::move(text)) {}

  const std::string& GetUTF8() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  bool IsEmpty() const { return text_.empty(); }
  // Number of Unicode characters.
  int32 CharCount() const;

  void SetTranslatable(bool16 translatable) { translatable_ = translatable; }
  bool16 GetTranslatable() const { return translatable_; }
  // Replaces a translatable string by its translation when its text is a known
  // key, then marks it not translatable. Unknown keys stay as they are.
  void Translate();
  // A translated copy; the original is left alone.
  PMString Translated() const;

  void Append(const PMString& other) { text_ += other.text_; }
  void Append(const char* text) { text_ += text; }
  void AppendNumber(int64 number) { text_ += std::to_string(number); }
  // Appends one Unicode character.
  void AppendW(char32_t c);
  // Inserts at character position `position` (clamped to the end).
  void Insert(const PMString& other, int32 position = 0);
  void Clear() { text_.clear(); }

  // Equality is on the text alone.
  friend bool operator==(const PMString& a, const PMString& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
  bool16 translatable_ = kTrue;
};

// The empty string, for "no button" and similar arguments.
extern const PMString kNullString;

namespace host_detail {
// Installed by the session: the translation of `key`, or nullptr.
using KeyTranslator = const std::string* (*)(const std::string& key);
void SetKeyTranslator(KeyTranslator translator);
}  // namespace host_detail
