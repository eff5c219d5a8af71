// The widgets a container holds, in order, each with one reference the list
// owns. A container of few widgets (a tree row's parts) keeps them inside
// itself, with no allocation; a longer list lives in one array on the heap.
// Whether a widget is held is answered by a search of the list while it is
// short, and by a hash set of the held widgets once it is long, so that
// putting many widgets into a long list costs what it puts in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class IControlView;

class WidgetList {
 public:
  WidgetList() = default;
  WidgetList(const WidgetList&) = delete;
  WidgetList& operator=(const WidgetList&) = delete;
  // The list must be empty: its owner gives the widgets up first.
  ~WidgetList();

  std::size_t Size() const { return size_; }
  IControlView* At(std::size_t index) const { return data_[index]; }
  std::span<IControlView* const> All() const { return {data_, size_}; }
  bool Holds(const IControlView* widget) const;
  // Where `widget` is held, or Size() when it is not.
  std::size_t IndexOf(const IControlView* widget) const;

  // Puts `widgets` in at `index` (at most Size()) in their order, leaving
  // out null ones and those already held (or met earlier in `widgets`), and
  // takes a reference to each it puts in. Answers how many went in.
  std::size_t Insert(std::size_t index, std::span<IControlView* const> widgets);
  // Takes out `out.size()` widgets from `index` on (within the list) into
  // `out`, in their order; the references go with them to the caller.
  void Erase(std::size_t index, std::span<IControlView*> out);

 private:
  // The held widgets by address: open addressing with linear probing, at
  // most half full.
  class HeldSet {
   public:
    explicit HeldSet(std::size_t expected);
    bool Contains(const IControlView* widget) const;
    // False when it was there already.
    bool Insert(const IControlView* widget);
    void Erase(const IControlView* widget);

   private:
    std::size_t Home(const IControlView* widget) const;
    void Grow();

    std::vector<const IControlView*> table_;
    std::size_t count_ = 0;
  };

  // Lists up to this long are searched; a longer one keeps a HeldSet.
  static constexpr std::size_t kSearchedUpTo = 16;
  static constexpr std::uint32_t kInline = 2;

  void Reserve(std::size_t capacity);

  IControlView** data_ = inline_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInline;
  IControlView* inline_[kInline] = {};
  std::unique_ptr<HeldSet> held_;
};
