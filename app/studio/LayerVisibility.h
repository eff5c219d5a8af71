// Which layers of a document the layout hides and which it locks, as read
// from the document's layout view and handed back to it (the view keeps them
// while the document is open; the file keeps neither, nor does undo; the
// studio keeps them for the file's next opening, LayerStates): a hidden
// layer's page items are not drawn, and the items of a hidden or a locked
// layer can't be picked on the layout (click, marquee, Select All), nor
// selected at all, nor drawn onto with the tools.
#pragma once

#include <algorithm>
#include <vector>

#include "host/db/UID.h"

class IDataBase;
class ILayoutView;

class LayerVisibility {
 public:
  // The hidden and locked layers of `db` as `view`, its layout view, has
  // them (none without a view).
  static LayerVisibility Read(IDataBase* db, const ILayoutView* view);
  // Gives each layer of `db` in `view` the state it has here.
  void Write(IDataBase* db, ILayoutView* view) const;

  bool IsShown(UID layer) const { return !Has(hidden_, layer); }
  bool IsLocked(UID layer) const { return Has(locked_, layer); }
  void SetShown(UID layer, bool shown) { Put(&hidden_, layer, !shown); }
  void SetLocked(UID layer, bool locked) { Put(&locked_, layer, locked); }
  // Whether the layout lets the user pick `layer`'s items and draw on it.
  bool TakesEdits(UID layer) const { return IsShown(layer) && !IsLocked(layer); }
  const std::vector<UID>& Hidden() const { return hidden_; }

 private:
  static bool Has(const std::vector<UID>& layers, UID layer) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
  }
  static void Put(std::vector<UID>* layers, UID layer, bool in) {
    if (in && !Has(*layers, layer)) layers->push_back(layer);
    if (!in) layers->erase(std::remove(layers->begin(), layers->end(), layer), layers->end());
  }

  std::vector<UID> hidden_;
  std::vector<UID> locked_;
};
