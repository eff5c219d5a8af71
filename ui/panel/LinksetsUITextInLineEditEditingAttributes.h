// When the name of a tree node may be edited in place: only a linkset's
// name, and only while its node is selected in the tree. The host base's
// settings are kept and stored as it stores them; the answers below are
// worked out afresh on every question.
#pragma once

#include "host/widgets/InLineEditEditingAttributes.h"

class LinksetsUITextInLineEditEditingAttributes final : public InLineEditEditingAttributes {
 public:
  using InLineEditEditingAttributes::InLineEditEditingAttributes;
  // True for the node of a linkset of the front document; false for other
  // nodes, nodes that are no UID nodes, and without a front document.
  bool16 IsNameEditable() const override;
  // True while the widget's node is selected; false when the widget lies in
  // no tree node or no tree view.
  bool16 MayStartEditing() const override;
  bool16 FitsEditBoxToText() const override { return kTrue; }
};
