/*
 * Turns a tree node into a row: one step chooses and builds the widget, another fills it with the
 * expander state, name and fonts. Both go by the class of the node's object in the front document,
 * and nothing is stored between calls. The expander depends on the hierarchy adapter found on the
 * same object as this manager. Names of spreads, masters and linksets are read directly, while a
 * page item is described by its frame type, then its class, then its path shape. A text frame is
 * described by an excerpt of its text where there is enough of it.
 */
#include "ui/panel/LinksetsUIGroupsTreeViewWidgetMgr.h"

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "host/plugin/PlugInResources.h"
#include "host/text/UnicodeClass.h"
#include "host/utils/IPathUtils.h"
#include "host/utils/ITextUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/IUIFontSpec.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WLocaleSetting.h"
#include "host/widgets/WidgetBuilder.h"
#include "model/resources/LinksetsID.h"
#include "model/resources/LinksetsStringKeys.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"

namespace {

constexpr int32 kExcerptMaxChars = 32;
constexpr int32 kExcerptMinChars = 3;
// Spread rows use one font for both the normal and the highlighted state; page-item rows switch
// between the next two.
constexpr int32 kSpreadFontID = 268;
constexpr int32 kItemFontID = 257;
constexpr int32 kItemHighlightFontID = 258;

// One matching class is enough. White space counts too, so a frame holding three spaces yields an
// excerpt of spaces and not the generic label.
bool Qualifies(char32_t c) {
  return UnicodeClass::IsLetter(c) || UnicodeClass::IsAnyNumber(c) || UnicodeClass::IsPunctuation(c) ||
         UnicodeClass::IsWhiteSpace(c);
}

// The default also takes kUndefinedShape, which DescribePageItem passes when the path utilities
// are missing, so there is a key for every value.
const char* ShapeKey(int32 kind) {
  switch (kind) {
    case IPathUtils::kPoint:
      return kLinksetsUIIsPointKey;
    case IPathUtils::kLine:
      return kLinksetsUIIsLineKey;
    case IPathUtils::kSquare:
      return kLinksetsUIIsSquareKey;
    case IPathUtils::kRectangle:
      return kLinksetsUIIsRectangleKey;
    case IPathUtils::kCircle:
      return kLinksetsUIIsCircleKey;
    case IPathUtils::kOval:
      return kLinksetsUIIsOvalKey;
    case IPathUtils::kRegularPolygon:
      return kLinksetsUIIsRegularPolyKey;
    case IPathUtils::kIrregularPolygon:
      return kLinksetsUIIsIrregularPolyKey;
    default:
      return kLinksetsUIUndefinedPageItemKey;
  }
}

}  // namespace

WidgetID LinksetsUIGroupsTreeViewWidgetMgr::GetNodeWidgetType(const NodeID& node) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  if (!db || !uidNode) return kInvalidWidgetID;
  return db->GetClass(uidNode->GetUID()) == kLinksetBoss ? kLinksetsUIGroupNodeWidgetID : kLinksetsUINodeWidgetID;
}

IControlView* LinksetsUIGroupsTreeViewWidgetMgr::CreateNodeWidget(const NodeID& node) const {
  // Only the linkset type is tested, so a node with kInvalidWidgetID also gets the plain layout.
  const int32 resource = GetNodeWidgetType(node) == kLinksetsUIGroupNodeWidgetID ? kLinksetsUIGroupNodeWidgetRsrcID
                                                                                 : kLinksetsUINodeWidgetRsrcID;
  // The widget is made in the database this manager lives in, not in the front document's. The
  // interface ID asked for at the end must match the cast, because the call's result is cast
  // without a check.
  return static_cast<IControlView*>(WidgetBuilder::CreateObject(
      ::GetDataBase(this), {WLocaleSetting::GetLocale(), kLinksetsUIPluginID, kWidgetResourceType, resource},
      IID_ICONTROLVIEW));
}

bool16 LinksetsUIGroupsTreeViewWidgetMgr::FillNodeWidget(const NodeID& node, IControlView* widget, int32) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  InterfacePtr<IDocument> document(db, kDocumentRootUID, IID_IDOCUMENT);
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  if (!db || !document || !uidNode) return kTrue;
  InterfacePtr<IPanelControlData> widgets(widget, IID_IPANELCONTROLDATA);
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
  if (!widgets || !adapter) return kTrue;

  // The adapter's child count decides, so an empty linkset and a plain page item show no expander.
  if (IControlView* expander = widgets->FindWidget(kTreeNodeExpanderWidgetID))
    expander->Show(adapter->CountChildren(node) > 0 ? kTrue : kFalse);

  const UID uid = uidNode->GetUID();
  const ClassID cls = db->GetClass(uid);
  PMString name;
  if (cls == kSpreadBoss) {
    if (InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST); spreads) {
      name = PMString(kLinksetsSpreadBreakKey).Translated();
      // The number is the zero-based position in the document's own spread list plus 1, not the
      // row in the tree. With two master spreads shown first, the first ordinary spread is the
      // root's third child but is still numbered 1.
      name.AppendNumber(spreads->GetSpreadIndex(uid) + 1);
    }
  } else if (cls == kMasterPagesBoss) {
    if (InterfacePtr<IMasterSpreadName> master(db, uid, IID_IMASTERSPREADNAME); master) master->GetName(&name);
  } else if (cls == kLinksetBoss) {
    if (InterfacePtr<IStringData> linksetName(db, uid, IID_ISTRINGDATA); linksetName) name = linksetName->GetString();
  } else if (cls == kGroupItemBoss || cls == kSplineItemBoss) {
    PMString description = DescribePageItem(db, uid);
    // Translation must come before the brackets are added, since a key wrapped in them would no
    // longer match the string table. A text excerpt is marked as not translatable and so keeps its
    // wording.
    description.Translate();
    name = PMString("<");
    name.Append(description);
    name.Append(">");
  }
  // By now the name is finished text. Without this mark, a linkset or master name that happens to
  // equal a string key could be shown as that key's translation.
  name.SetTranslatable(kFalse);

  IControlView* nameWidget = widgets->FindWidget(kLinksetsUINodeNameWidgetID);
  if (InterfacePtr<ITextControlData> text(nameWidget, IID_ITEXTCONTROLDATA); text) text->SetString(name, 1, 0, 1);
  // Linkset rows are left with the fonts their widget came with; the fonts are set only for the
  // rows that share the plain layout, where spreads and page items must look different.
  if (cls != kLinksetBoss) {
    if (InterfacePtr<IUIFontSpec> fonts(nameWidget, IID_IUIFONTSPEC); fonts) {
      const bool spread = cls == kSpreadBoss || cls == kMasterPagesBoss;
      fonts->SetFontID(spread ? kSpreadFontID : kItemFontID);
      fonts->SetHiliteFontID(spread ? kSpreadFontID : kItemHighlightFontID);
    }
  }
  return kTrue;
}

// Tries three sources in turn, each only while the description is still empty: frame type, object
// class, path shape. The order matters, as a frame also has a path and would otherwise be named by
// its shape.
PMString LinksetsUIGroupsTreeViewWidgetMgr::DescribePageItem(IDataBase* db, UID item) const {
  PMString description;
  if (InterfacePtr<IFrameType> frame(db, item, IID_IFRAMETYPE); frame) {
    switch (frame->GetFrameTypeCode()) {
      case IFrameType::kGraphicFrame:
        description = PMString(kLinksetsUIGraphicFrameKey);
        break;
      case IFrameType::kEmptyGraphicFrame:
        description = PMString(kLinksetsUIEmptyGraphicFrameKey);
        break;
      case IFrameType::kPlaceholderFrame:
        description = PMString(kLinksetsUIGraphicFrameWithPlaceHolderKey);
        break;
      case IFrameType::kTextFrameWithoutStory:
        description = PMString(kLinksetsUITextFrameKey);
        break;
      case IFrameType::kTextFrame: {
        InterfacePtr<IHierarchy> hierarchy(db, item, IID_IHIERARCHY);
        InterfacePtr<ITextUtils> textUtils(UtilsBoss::QueryUtils<ITextUtils>());
        // The excerpt is empty when the text frame or its text model can't be reached; the item
        // then falls through to the class and shape tests below.
        if (hierarchy && textUtils) description = GetTextFrameExcerpt(db, textUtils->GetTextFrameUID(hierarchy, 0));
        break;
      }
      default:
        break;
    }
  }
  if (description.IsEmpty()) {
    const ClassID cls = db->GetClass(item);
    if (cls == kGroupItemBoss)
      description = PMString(kLinksetsUIGroupItemKey);
    else if (cls == kPushButtonItemBoss)
      description = PMString(kLinksetsUIPushButtonItemKey);
  }
  if (description.IsEmpty()) {
    InterfacePtr<IPathGeometry> path(db, item, IID_IPATHGEOMETRY);
    InterfacePtr<IPathUtils> pathUtils(UtilsBoss::QueryUtils<IPathUtils>());
    // Last resort, which settles on the undefined-item key when the shape is not one of the known
    // ones.
    description = PMString(ShapeKey(pathUtils ? pathUtils->ClassifyPath(path) : IPathUtils::kUndefinedShape));
  }
  return description;
}

// Keeps two outcomes apart: an empty string means there was no frame or text model to read, and
// the caller goes on looking, while the text-frame key means the frame was found but has too
// little to show.
PMString LinksetsUIGroupsTreeViewWidgetMgr::GetTextFrameExcerpt(IDataBase* db, UID uid) const {
  PMString excerpt;
  InterfacePtr<ITextFrame> frame(db, uid, IID_ITEXTFRAME);
  if (!frame) return excerpt;
  const TextModel* model = frame->GetTextModel();
  if (!model) return excerpt;
  const int32 span = frame->TextSpan();
  const int32 start = frame->TextStart();
  if (span == 0) return PMString(kLinksetsUITextFrameKey);
  int32 kept = 0;
  // Covers only this frame's part of the text: with start 100 and span 5 it reads positions 100 to
  // 104. The limit applies to characters kept, not read, so 40 characters of which 10 are dropped
  // are read to the end and give 30.
  for (TextIterator it(model, start); it.Position() <= start + span - 1 && kept < kExcerptMaxChars; ++it) {
    if (!it.IsValid()) continue;
    const char32_t c = *it;
    if (!Qualifies(c)) continue;
    excerpt.AppendW(c);
    ++kept;
  }
  // FillNodeWidget translates whatever description it receives; this mark keeps the document's
  // text from being taken for a string key.
  excerpt.SetTranslatable(kFalse);
  // Tested on the kept characters, not on the span: a frame holding just "Hi" keeps 2 and gets the
  // generic label.
  if (kept < kExcerptMinChars) return PMString(kLinksetsUITextFrameKey);
  return excerpt;
}
