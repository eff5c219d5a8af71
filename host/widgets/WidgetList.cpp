/*
 * Keeps an ordered array of referenced widgets and, once an insertion could take it past
 * kSearchedUpTo, a HeldSet of the same pointers beside it. Insert builds the set, grows the array
 * and adds to both; Erase removes from both. Array and set must name the same widgets, because the
 * duplicate check asks only the set once it exists. The set stays until the list is empty, even
 * when the list shrinks below the limit.
 */
#include "host/widgets/WidgetList.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "host/widgets/IControlView.h"

WidgetList::HeldSet::HeldSet(std::size_t expected) {
  // A power of two, so that size - 1 serves as the probe mask: 20 expected widgets give 64 slots.
  std::size_t size = 16;
  while (size < expected * 2) size *= 2;
  table_.assign(size, nullptr);
}

std::size_t WidgetList::HeldSet::Home(const IControlView* widget) const {
  auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(widget));
  bits ^= bits >> 29;
  bits *= 0x9E3779B97F4A7C15ull;
  // Aligned addresses share their low bits, so the slot comes from the upper half of the product.
  return static_cast<std::size_t>(bits >> 32) & (table_.size() - 1);
}

bool WidgetList::HeldSet::Contains(const IControlView* widget) const {
  const std::size_t mask = table_.size() - 1;
  // Ends because the table is at most half full: a probe that finds no match meets a null slot.
  for (std::size_t at = Home(widget);; at = (at + 1) & mask) {
    if (table_[at] == widget) return true;
    if (!table_[at]) return false;
  }
}

bool WidgetList::HeldSet::Insert(const IControlView* widget) {
  // Grows before probing, since a new table moves every home: with 16 slots, the ninth entry
  // doubles it.
  if ((count_ + 1) * 2 > table_.size()) Grow();
  const std::size_t mask = table_.size() - 1;
  for (std::size_t at = Home(widget);; at = (at + 1) & mask) {
    if (table_[at] == widget) return false;
    if (!table_[at]) {
      table_[at] = widget;
      ++count_;
      return true;
    }
  }
}

void WidgetList::HeldSet::Erase(const IControlView* widget) {
  const std::size_t mask = table_.size() - 1;
  std::size_t hole = Home(widget);
  while (table_[hole] != widget) {
    if (!table_[hole]) return;
    hole = (hole + 1) & mask;
  }
  // Moves back each later entry of the run whose home does not lie between
  // the hole and it, so that every entry stays reachable from its home.
  for (std::size_t next = (hole + 1) & mask; table_[next]; next = (next + 1) & mask) {
    const std::size_t home = Home(table_[next]);
    // The second form serves a run that wraps: with 16 slots, hole 14 and next 1, homes 15, 0 and
    // 1 stay, while home 14 moves back.
    const bool reachable = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (reachable) continue;
    table_[hole] = table_[next];
    hole = next;
  }
  table_[hole] = nullptr;
  --count_;
}

void WidgetList::HeldSet::Grow() {
  std::vector<const IControlView*> old(table_.size() * 2, nullptr);
  old.swap(table_);
  // Insert counts each entry again.
  count_ = 0;
  for (const IControlView* widget : old)
    if (widget) Insert(widget);
}

WidgetList::~WidgetList() {
  assert(size_ == 0);
  if (data_ != inline_) delete[] data_;
}

bool WidgetList::Holds(const IControlView* widget) const {
  if (held_) return held_->Contains(widget);
  return IndexOf(widget) != size_;
}

std::size_t WidgetList::IndexOf(const IControlView* widget) const {
  return static_cast<std::size_t>(std::find(data_, data_ + size_, widget) - data_);
}

void WidgetList::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  const std::size_t grown = std::max<std::size_t>(capacity, std::size_t{capacity_} * 2);
  auto* data = new IControlView*[grown];
  std::copy_n(data_, size_, data);
  if (data_ != inline_) delete[] data_;
  data_ = data;
  capacity_ = static_cast<std::uint32_t>(grown);
}

std::size_t WidgetList::Insert(std::size_t index, std::span<IControlView* const> widgets) {
  // Counts null and repeated widgets too, so the set may come before the list is really that long.
  if (!held_ && size_ + widgets.size() > kSearchedUpTo) {
    held_ = std::make_unique<HeldSet>(size_ + widgets.size());
    for (const IControlView* widget : All()) held_->Insert(widget);
  }
  // The new ones go to the end first, then move into place.
  Reserve(size_ + widgets.size());
  const std::size_t before = size_;
  for (IControlView* widget : widgets) {
    if (!widget) continue;
    if (held_ ? !held_->Insert(widget) : std::find(data_, data_ + size_, widget) != data_ + size_) continue;
    widget->AddRef();
    data_[size_++] = widget;
  }
  const std::size_t added = size_ - before;
  // Inserting X at 1 into A B C makes A B C X, then A X B C.
  std::rotate(data_ + index, data_ + before, data_ + size_);
  return added;
}

void WidgetList::Erase(std::size_t index, std::span<IControlView*> out) {
  const std::size_t count = out.size();
  std::copy_n(data_ + index, count, out.begin());
  // Must come before the copy below overwrites these pointers.
  if (held_)
    for (std::size_t i = index; i < index + count; ++i) held_->Erase(data_[i]);
  std::copy(data_ + index + count, data_ + size_, data_ + index);
  size_ -= static_cast<std::uint32_t>(count);
  if (size_ == 0) held_.reset();
}
