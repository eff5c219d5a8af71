// The Linksets panel shown, plus the host's menus as a user opens them: the
// layout context menu, the panel menu and the tree-node context menu, each
// read as "text on|off" lines and chosen from by text.
#pragma once

#include <string>
#include <vector>

#include "host/actions/MenuManager.h"
#include "host/data/IBoolData.h"
#include "tests/ui/PanelFixture.h"
#include "ui/resources/LinksetsUIStringKeys.h"

class ActionFixture : public PanelFixture {
 protected:
  enum class From { kLayout, kPanel, kTree };

  static std::string MenuPath(From from) {
    switch (from) {
      case From::kLayout:
        return "RtMouseLayout";
      case From::kPanel:
        return kLinksetsUIPanelPopupMenuNameKey;
      case From::kTree:
        return kLinksetsUITreeNodeContextMenuKey;
    }
    return {};
  }
  // The widget each menu is opened from: none for the layout, the panel for
  // its menu, the tree view for the tree-node context menu.
  IPMUnknown* WidgetFor(From from) const {
    switch (from) {
      case From::kLayout:
        return nullptr;
      case From::kPanel:
        return Panel();
      case From::kTree:
        return TreeView();
    }
    return nullptr;
  }

  // "Text on", "Text off" (separators "-") in menu order.
  std::vector<std::string> MenuAt(const std::string& path, IPMUnknown* widget) {
    std::vector<std::string> lines;
    for (const MenuItem& item : session_->Menus().BuildMenu(path, {}, widget))
      lines.push_back(item.separator
                          ? "-"
                          : item.text + (item.IsEnabled() ? " on" : " off") + (item.IsChecked() ? " checked" : ""));
    return lines;
  }
  std::vector<std::string> Menu(From from) { return MenuAt(MenuPath(from), WidgetFor(from)); }
  // Whether the entry `text` of the menu is enabled now.
  bool IsEnabled(const std::string& text, From from) {
    for (const MenuItem& item : session_->Menus().BuildMenu(MenuPath(from), {}, WidgetFor(from)))
      if (item.text == text) return item.IsEnabled();
    ADD_FAILURE() << "no entry " << text;
    return false;
  }
  bool Invoke(const std::string& text, From from) {
    return session_->Menus().Choose(MenuPath(from), text, {}, WidgetFor(from));
  }

  // Selects exactly `items` on the layout, as the panel does (with the
  // panel-made selection flag raised), so that the document's selection
  // observer does not widen a part of a linkset to the whole.
  void SelectExactly(const UIDs& items) {
    InterfacePtr<IBoolData>(db_, kDocumentRootUID, IID_ILINKSETSUIPANELMADESELECTION)->Set(kTrue);
    SelectItems(items);
  }

  std::string UndoName() const {
    const PMString* name = session_->HistoryFor(db_)->UndoName();
    return name ? name->Translated().GetUTF8() : "";
  }
  int32 UndoCount() const { return session_->HistoryFor(db_)->UndoCount(); }
};
