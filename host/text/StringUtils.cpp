/*
 * Builds texts for messages: fills in numbered markers, formats IDs and makes NUL characters
 * visible.
 */
#include "host/text/StringUtils.h"

#include <cstdio>
#include <string>

void StringUtils::ReplaceStringParameters(PMString* text, const PMString* p1, const PMString* p2, const PMString* p3,
                                          const PMString* p4) {
  if (!text) return;
  const PMString* parameters[] = {p1, p2, p3, p4};
  std::string result;
  const std::string& source = text->GetUTF8();
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Source is read once and inserted text is not scanned again, so a "^2" inside p1 stays as it
    // is. A "^" at the end, or before anything but 1 to 4, is copied unchanged.
    if (source[i] == '^' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '4' &&
        parameters[source[i + 1] - '1']) {
      result += parameters[source[i + 1] - '1']->GetUTF8();
      ++i;
    } else {
      result += source[i];
    }
  }
  // Saved first, because the new PMString assigned next starts out translatable.
  bool16 translatable = text->GetTranslatable();
  *text = PMString(result);
  text->SetTranslatable(translatable);
}

std::string StringUtils::HexID(uint32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

std::string StringUtils::ShownPath(const std::string& path) {
  std::string shown;
  for (char c : path) {
    if (c == '\0')
      shown += "\\0";
    else
      shown += c;
  }
  return shown;
}
