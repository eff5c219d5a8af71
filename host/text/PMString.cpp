/*
 * Does the string work that needs whole characters or the shared key translator. One translator
 * pointer serves every string, and until SetKeyTranslator installs one, Translate only clears the
 * flag.
 */
#include "host/text/PMString.h"

#include "host/text/Utf8.h"

const PMString kNullString;

namespace {
host_detail::KeyTranslator gTranslator = nullptr;
}

void host_detail::SetKeyTranslator(KeyTranslator translator) { gTranslator = translator; }

int32 PMString::CharCount() const { return static_cast<int32>(utf8::Decode(text_).size()); }

void PMString::Translate() {
  if (translatable_ && gTranslator) {
    if (const std::string* translation = gTranslator(text_)) text_ = *translation;
  }
  // Cleared even when no key matched, so a second call cannot look up an already translated text
  // as a key.
  translatable_ = kFalse;
}

PMString PMString::Translated() const {
  PMString copy = *this;
  copy.Translate();
  return copy;
}

void PMString::AppendW(char32_t c) { text_ += utf8::Encode(std::u32string(1, c)); }

void PMString::Insert(const PMString& other, int32 position) {
  std::u32string chars = utf8::Decode(text_);
  // Positions count characters, not bytes, and a negative one means the front.
  std::size_t at = position < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(position), chars.size());
  text_ = utf8::Encode(chars.substr(0, at)) + other.text_ + utf8::Encode(chars.substr(at));
}
