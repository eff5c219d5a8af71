// A story: a sequence of Unicode characters, and an iterator over it.
#pragma once

#include <string>

#include "host/core/HostTypes.h"

class TextModel {
 public:
  TextModel() = default;
  explicit TextModel(std::u32string chars) : chars_(std::move(chars)) {}
  int32 TotalLength() const { return static_cast<int32>(chars_.size()); }
  char32_t At(int32 index) const { return chars_[static_cast<std::size_t>(index)]; }
  const std::u32string& Chars() const { return chars_; }
  std::string UTF8() const;

 private:
  std::u32string chars_;
};

// Walks a story one character at a time; positions outside the story yield nothing.
class TextIterator {
 public:
  TextIterator(const TextModel* model, int32 position) : model_(model), position_(position) {}
  bool IsValid() const { return model_ && position_ >= 0 && position_ < model_->TotalLength(); }
  char32_t operator*() const { return model_->At(position_); }
  TextIterator& operator++() {
    ++position_;
    return *this;
  }
  int32 Position() const { return position_; }

 private:
  const TextModel* model_;
  int32 position_;
};
