// Widget data: texts, children and parent, fonts, buttons, tips, panel
// details, node data, and the panel utilities.
#include "host/widgets/WidgetImplementations.h"

#include <algorithm>
#include <span>

#include "host/core/CPMUnknown.h"
#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/session/Session.h"
#include "host/widgets/CControlView.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelInfo.h"
#include "host/widgets/IPanelMenuData.h"
#include "host/widgets/IPanelUtils.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITipTextData.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/IUIFontSpec.h"
#include "host/widgets/IWidgetParent.h"
#include "host/widgets/PalettePanelView.h"
#include "host/widgets/PanelManager.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WidgetList.h"

namespace widget_detail {
// Supplies the factories of the tree view's implementations, which WidgetImplementationFactories
// appends to its own.
std::vector<ImplementationFactory> TreeViewFactories();
}

namespace {

// An end to walks up or down a widget tree.
constexpr int32 kMaxWidgetDepth = 256;

// Holds a widget's text. The string is stored, and translated if asked, before the view is
// invalidated and observers are told, so an observer that calls GetString gets the new text.
class TextControlData final : public CPMUnknown<ITextControlData> {
 public:
  using CPMUnknown<ITextControlData>::CPMUnknown;
  void SetString(const PMString& text, bool16 invalidate, bool16 notify, bool16 translate) override {
    // As text.Translated() would give, into the string's own room.
    text_ = text;
    // Translates the member in place; the caller's string stays as it was.
    if (translate) text_.Translate();
    if (invalidate)
      if (IControlView* view = BorrowInterface<IControlView>(this)) view->Invalidate();
    if (notify)
      if (InterfacePtr<ISubject> subject(this, UseDefaultIID()); subject)
        subject->Change(kTextChangedMessage, IID_ITEXTCONTROLDATA, this);
  }
  const PMString& GetString() const override { return text_; }

 private:
  PMString text_;
};

// The link from a widget up to the object that contains it. PanelControlData sets it on insertion
// and clears it on removal.
class WidgetParent final : public CPMUnknown<IWidgetParent> {
 public:
  using CPMUnknown<IWidgetParent>::CPMUnknown;
  IPMUnknown* GetParent() const override { return parent_; }
  // The search starts at the parent, not at this widget, and the nearest object that has `iid`
  // wins. The reference QueryInterface took passes to the caller. An object without IWidgetParent
  // ends the climb, as do 256 levels.
  IPMUnknown* QueryParentFor(PMIID iid) const override {
    const IPMUnknown* at = parent_;
    for (int32 depth = 0; at && depth < kMaxWidgetDepth; ++depth) {
      if (IPMUnknown* found = at->QueryInterface(iid)) return found;
      const IWidgetParent* up = BorrowInterface<IWidgetParent>(at);
      at = up ? up->GetParent() : nullptr;
    }
    return nullptr;
  }
  void SetParent(IPMUnknown* parent) override { parent_ = parent; }

 private:
  // Takes no reference, since the panel already holds its children and a counted link back would
  // keep both alive. It must therefore be cleared before the panel goes.
  IPMUnknown* parent_ = nullptr;
};

// The ordered children of a panel. Additions go through Insert and removals through RemoveWidgets,
// which keeps the list, the parent links and the references in step; new operations should use
// them too.
class PanelControlData final : public CPMUnknown<IPanelControlData> {
 public:
  using CPMUnknown<IPanelControlData>::CPMUnknown;
  // Children that someone else still holds outlive the panel, so their parent links must be
  // cleared here.
  ~PanelControlData() override { RemoveAll(); }

  int32 Length() const override { return static_cast<int32>(widgets_.Size()); }
  IControlView* GetWidget(int32 index) const override {
    return index >= 0 && index < Length() ? widgets_.At(static_cast<std::size_t>(index)) : nullptr;
  }
  IControlView* FindWidget(WidgetID id, int32 levels) const override { return Find(id, levels, 0); }
  void AddWidget(IControlView* widget, int32 index) override { Insert(index, {&widget, 1}); }
  void RemoveWidget(IControlView* widget) override {
    // IndexOf answers Size() for a widget that is not in the list, and then nothing is removed.
    const std::size_t at = widgets_.IndexOf(widget);
    if (at != widgets_.Size()) RemoveWidgets(static_cast<int32>(at), 1);
  }
  void RemoveAll() override { RemoveWidgets(0, Length()); }
  void InsertWidgets(int32 index, const std::vector<IControlView*>& widgets) override { Insert(index, widgets); }
  void RemoveWidgets(int32 index, int32 count) override {
    // Both values are clamped to the list: with 5 widgets, index 3 and count 10 remove the last 2.
    // A negative index means the start here, whereas Insert takes it for the end.
    index = std::clamp(index, 0, Length());
    count = std::clamp(count, 0, Length() - index);
    if (count == 0) return;
    // A row's few parts go without an allocation.
    IControlView* few[kFewWidgets];
    std::vector<IControlView*> many(count > kFewWidgets ? static_cast<std::size_t>(count) : 0);
    // Up to four pointers use the array on the stack; the vector then has size 0 and allocates
    // nothing.
    const std::span<IControlView*> gone(count > kFewWidgets ? many.data() : few, static_cast<std::size_t>(count));
    // Erase moves the removed pointers into `gone`, which must have exactly the size of the range.
    widgets_.Erase(static_cast<std::size_t>(index), gone);
    // All links are cleared before the first release, because a release may destroy a widget and
    // run further code. By then the list no longer holds the removed widgets and none of them
    // points to this panel.
    for (IControlView* widget : gone) Unparent(widget);
    for (IControlView* widget : gone) widget->Release();
  }

 private:
  static constexpr int32 kFewWidgets = 4;

  void Insert(int32 index, std::span<IControlView* const> widgets) {
    // An index outside the list appends: with 3 widgets, both -1 and 9 become 3.
    if (index < 0 || index > Length()) index = Length();
    // The list answers how many widgets it took, and only those, read back from their new places,
    // get this panel as parent.
    const std::size_t count = widgets_.Insert(static_cast<std::size_t>(index), widgets);
    for (std::size_t i = 0; i < count; ++i)
      if (IWidgetParent* parent = BorrowInterface<IWidgetParent>(widgets_.At(static_cast<std::size_t>(index) + i)))
        parent->SetParent(Boss());
  }
  static void Unparent(IControlView* widget) {
    if (IWidgetParent* parent = BorrowInterface<IWidgetParent>(widget)) parent->SetParent(nullptr);
  }
  // Direct children are all compared before any is entered, but then each child's subtree is
  // searched in full before the next one's. A deep match under the first child thus wins over a
  // shallower one under the second. `levels` 0 means direct children only and 1 adds
  // grandchildren; a negative value never reaches 0, so only the depth limit ends it.
  IControlView* Find(WidgetID id, int32 levels, int32 depth) const {
    if (depth > kMaxWidgetDepth) return nullptr;
    for (IControlView* widget : widgets_.All())
      if (widget->GetWidgetID() == id) return widget;
    if (levels == 0) return nullptr;
    for (IControlView* widget : widgets_.All()) {
      // Borrowed: a search only reads the widgets it passes.
      const auto* inner = BorrowInterface<IPanelControlData>(widget);
      if (!inner) continue;
      // The cast relies on PanelControlData being the implementation behind every
      // IPanelControlData met here. Another one would make this call undefined.
      if (IControlView* found = static_cast<const PanelControlData*>(inner)->Find(id, levels - 1, depth + 1))
        return found;
    }
    return nullptr;
  }

  WidgetList widgets_;
};

class UIFontSpec final : public CPMUnknown<IUIFontSpec> {
 public:
  using CPMUnknown<IUIFontSpec>::CPMUnknown;
  // A value set again (each re-read fills the rows' widgets again) is not
  // written, so that the widget's memory stays as it is.
  void SetFontID(int32 fontID) override {
    if (font_ != fontID) font_ = fontID;
  }
  int32 GetFontID() const override { return font_; }
  void SetHiliteFontID(int32 fontID) override {
    if (hilite_ != fontID) hilite_ = fontID;
  }
  int32 GetHiliteFontID() const override { return hilite_; }

 private:
  // Both stay 0 until set, which is also what TreeNodeView holds for a label without fonts.
  int32 font_ = 0;
  int32 hilite_ = 0;
};

// Holds no state of its own: a press is only a message to the observers of the button's subject.
class ButtonStateData final : public CPMUnknown<IButtonStateData> {
 public:
  using CPMUnknown<IButtonStateData>::CPMUnknown;
  // kTrue means the message was sent, not that an observer acted on it. A hidden or disabled
  // button answers kFalse and sends nothing.
  bool16 Press() override {
    // The references held here last until the return, so the button stays alive even if an
    // observer takes it out of its panel.
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (!view || !subject || !view->IsVisible() || !view->IsEnabled()) return kFalse;
    subject->Change(kTrueStateMessage, IID_IBUTTONSTATEDATA, static_cast<IButtonStateData*>(this));
    return kTrue;
  }
};

// Keeps the tip as given; WidgetJSON translates it when reading.
class TipTextData final : public CPMUnknown<ITipTextData> {
 public:
  using CPMUnknown<ITipTextData>::CPMUnknown;
  void SetTip(const PMString& tip) override { tip_ = tip; }
  const PMString& GetTip() const override { return tip_; }

 private:
  PMString tip_;
};

// Plain storage: the setters neither redraw nor notify, and a panel is not resizable until told
// so.
class PanelInfo final : public CPMUnknown<IPanelInfo> {
 public:
  using CPMUnknown<IPanelInfo>::CPMUnknown;
  void SetTitle(const PMString& title) override { title_ = title; }
  const PMString& GetTitle() const override { return title_; }
  void SetResizable(bool16 resizable) override { resizable_ = resizable; }
  bool16 IsResizable() const override { return resizable_; }
  void SetShowAction(ActionID action) override { action_ = action; }
  ActionID GetShowAction() const override { return action_; }

 private:
  PMString title_;
  bool16 resizable_ = kFalse;
  ActionID action_;
};

// The menu name is kept as given, with no translation and no message on a change.
class PanelMenuData final : public CPMUnknown<IPanelMenuData> {
 public:
  using CPMUnknown<IPanelMenuData>::CPMUnknown;
  void SetMenuName(const PMString& name) override { name_ = name; }
  const PMString& GetMenuName() const override { return name_; }

 private:
  PMString name_;
};

class TreeNodeIDData final : public CPMUnknown<ITreeNodeIDData> {
 public:
  using CPMUnknown<ITreeNodeIDData>::CPMUnknown;
  void Set(const NodeID& node) override {
    // The same UID node again (a re-read fills each row's widget with its
    // node) is not written, so that the widget's memory stays as it is.
    const UIDNodeID* held = UIDNodeID::From(node_);
    const UIDNodeID* next = UIDNodeID::From(node);
    // Only two UID nodes can match here. An empty held node or a node of another type on either
    // side goes on to the assignment, even when the nodes are equal.
    if (held && next && held->GetUID() == next->GetUID()) return;
    // `held` points into node_, so it must not be used after this.
    node_ = node;
  }
  const NodeID& Get() const override { return node_; }

 private:
  NodeID node_;
};

class PanelUtils final : public CPMUnknown<IPanelUtils> {
 public:
  using CPMUnknown<IPanelUtils>::CPMUnknown;
  IControlView* QueryPanelByWidgetID(WidgetID widgetID) const override {
    IControlView* panel = Session::Get().Panels().FindPanel(widgetID);
    // FindPanel's pointer comes without a reference for the caller, so one is added here; the
    // caller has to release it. An unknown ID gives nullptr.
    if (panel) panel->AddRef();
    return panel;
  }
};

using Kind = ClassTableEntry::Kind;

}  // namespace

// Ties each implementation ID to the class that implements it. An ID named in WidgetClasses needs
// a factory registered for it, so a new widget interface takes an entry in both lists.
std::vector<ImplementationFactory> WidgetImplementationFactories() {
  std::vector<ImplementationFactory> factories = {
      MakeFactory<CControlView>(kControlViewImpl),
      MakePersistentFactory<PalettePanelView>(kPalettePanelViewImpl),
      MakeFactory<TextControlData>(kTextControlDataImpl),
      MakeFactory<PanelControlData>(kPanelControlDataImpl),
      MakeFactory<WidgetParent>(kWidgetParentImpl),
      MakeFactory<UIFontSpec>(kUIFontSpecImpl),
      MakeFactory<ButtonStateData>(kButtonStateDataImpl),
      MakeFactory<TipTextData>(kTipTextDataImpl),
      MakeFactory<PanelInfo>(kPanelInfoImpl),
      MakeFactory<PanelMenuData>(kPanelMenuDataImpl),
      MakeFactory<TreeNodeIDData>(kTreeNodeIDDataImpl),
      MakeFactory<PanelUtils>(kPanelUtilsImpl),
  };
  for (const ImplementationFactory& f : widget_detail::TreeViewFactories()) factories.push_back(f);
  return factories;
}

// Each entry gives a class, the class it is based on (kInvalidClass for none) and the interfaces
// it adds or replaces. kPalettePanelWidgetBoss replaces just the view of the generic panel, and
// kInLineEditTextWidgetBoss takes everything from the static text.
std::vector<ClassTableEntry> WidgetClasses() {
  // These three go into each class without a base, and the code above counts on them: SetString
  // redraws through the view and notifies through the subject, Press needs both, and Insert skips
  // a widget that has no parent interface.
  const InterfaceEntry view{IID_ICONTROLVIEW, kControlViewImpl};
  const InterfaceEntry parent{IID_IWIDGETPARENT, kWidgetParentImpl};
  const InterfaceEntry subject{IID_ISUBJECT, kSubjectImpl};
  return {
      {Kind::kNew,
       kGenericPanelWidgetBoss,
       kInvalidClass,
       {view, parent, subject, {IID_IPANELCONTROLDATA, kPanelControlDataImpl}}},
      {Kind::kNew, kPalettePanelWidgetBoss, kGenericPanelWidgetBoss, {{IID_ICONTROLVIEW, kPalettePanelViewImpl}}},
      {Kind::kNew,
       kStaticTextWidgetBoss,
       kInvalidClass,
       {view, parent, subject, {IID_ITEXTCONTROLDATA, kTextControlDataImpl}, {IID_IUIFONTSPEC, kUIFontSpecImpl}}},
      {Kind::kNew, kInLineEditTextWidgetBoss, kStaticTextWidgetBoss, {}},
      {Kind::kNew,
       kRollOverIconButtonWidgetBoss,
       kInvalidClass,
       {view, parent, subject, {IID_IBUTTONSTATEDATA, kButtonStateDataImpl}, {IID_ITIPTEXTDATA, kTipTextDataImpl}}},
      {Kind::kNew, kTreeExpanderWidgetBoss, kInvalidClass, {view, parent, subject}},
      {Kind::kNew, kTreeNodeWidgetBoss, kGenericPanelWidgetBoss, {{IID_ITREENODEIDDATA, kTreeNodeIDDataImpl}}},
      {Kind::kNew,
       kTreeViewWidgetBoss,
       kGenericPanelWidgetBoss,
       {{IID_ITREEVIEWCONTROLLER, kTreeViewControllerImpl}, {IID_ITREEVIEWMGR, kTreeViewMgrImpl}}},
  };
}
