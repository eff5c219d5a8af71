/*
 * Turns the widget definitions stored in loaded plug-ins into live widgets. Definition finds the
 * plug-in, maps the resource ID through its locale indexes, decodes the record and keeps the
 * result with the plug-in. BuildView then makes an object for the definition, sets its properties
 * and recurses into its children. CreateObject joins the two steps, and a failure in either comes
 * back as an empty result with a message.
 */
#include "host/widgets/WidgetBuilder.h"

#include "host/core/InterfacePtr.h"
#include "host/plugin/LocaleIndexRecord.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelInfo.h"
#include "host/widgets/IPanelMenuData.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITipTextData.h"
#include "host/widgets/IUIFontSpec.h"
#include "host/widgets/WLocaleSetting.h"

uint32 WLocaleSetting::GetLocale() { return kEnglishLocale; }

namespace {

std::string Hex(uint32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

InterfacePtr<IControlView> BuildView(const WidgetDefinition& d, std::string* error) {
  HostObject* object = Session::Get().Model().NewObject(d.widgetClass);
  if (!object) {
    *error = "widget class " + Hex(d.widgetClass.Get()) + " is unknown or can't be built";
    return {};
  }
  InterfacePtr<IControlView> view(static_cast<IControlView*>(object->Query(IID_ICONTROLVIEW)));
  // The view is queried before the creating reference is given up, so from here on `view` is what
  // keeps the object alive. Releasing before the null test covers the failure path too.
  object->Release();
  if (!view) {
    *error = "widget class " + Hex(d.widgetClass.Get()) + " has no control view";
    return {};
  }
  view->SetWidgetID(d.widgetID);
  view->SetFrame({static_cast<PMReal>(d.frame.left), static_cast<PMReal>(d.frame.top),
                  static_cast<PMReal>(d.frame.right), static_cast<PMReal>(d.frame.bottom)});
  view->Show((d.flags & WidgetDefinition::kVisible) ? kTrue : kFalse);
  view->Enable((d.flags & WidgetDefinition::kEnabled) ? kTrue : kFalse, kFalse);
  if (!d.text.empty()) {
    // The text goes to whichever of the two interfaces the widget has, as panel title or control
    // text; a widget with neither ignores it without an error.
    if (InterfacePtr<IPanelInfo> info(view, UseDefaultIID()); info) info->SetTitle(PMString(d.text.c_str()));
    if (InterfacePtr<ITextControlData> text(view, UseDefaultIID()); text)
      text->SetString(PMString(d.text.c_str()), kFalse, kFalse, kTrue);
  }
  if (!d.tip.empty())
    if (InterfacePtr<ITipTextData> tip(view, UseDefaultIID()); tip) tip->SetTip(PMString(d.tip.c_str()));
  if (!d.menuName.empty())
    if (InterfacePtr<IPanelMenuData> menu(view, UseDefaultIID()); menu) menu->SetMenuName(PMString(d.menuName.c_str()));
  // One nonzero ID is enough to set both, so the other may be written as 0.
  if (d.fontID || d.highlightFontID) {
    if (InterfacePtr<IUIFontSpec> fonts(view, UseDefaultIID()); fonts) {
      fonts->SetFontID(d.fontID);
      fonts->SetHiliteFontID(d.highlightFontID);
    }
  }
  // A widget without children returns before the panel query, so only a definition that nests
  // others needs a class that can hold them.
  if (d.children.empty()) return view;
  InterfacePtr<IPanelControlData> panel(view, UseDefaultIID());
  if (!panel) {
    *error = "widget class " + Hex(d.widgetClass.Get()) + " can't hold widgets";
    return {};
  }
  for (const WidgetDefinition& child : d.children) {
    InterfacePtr<IControlView> built = BuildView(child, error);
    // One failed child gives up the whole tree, and `error` keeps the message of the widget that
    // failed.
    if (!built) return {};
    panel->AddWidget(built);
  }
  return view;
}

}  // namespace

namespace {

// The definition behind `resource`, decoded the first time it is asked for
// and kept with the loaded plug-in.
const WidgetDefinition* Definition(const RsrcSpec& resource, std::string* error) {
  const LoadedPlugIn* plugIn = Session::Get().PlugIns().Find(resource.plugin);
  if (!plugIn) {
    *error = "no plug-in " + Hex(resource.plugin.Get()) + " is loaded";
    return nullptr;
  }
  // The key holds the ID and locale as asked for, not the resolved ID, so a later request skips
  // the locale index as well as the decoding.
  const auto key = std::make_tuple(resource.type, resource.id, resource.locale);
  if (auto known = plugIn->widgetDefinitions.find(key); known != plugIn->widgetDefinitions.end()) return &known->second;
  const PlugInResources& resources = plugIn->plugIn->GetResources();
  int32 id = resource.id;
  // Each locale index is asked about the requested ID, not one already resolved. If several
  // resolve it the last one wins, and if none does the requested ID stands.
  for (const ResourceRecord& r : resources.records) {
    if (r.type != kLocaleIndexResourceType) continue;
    auto index = LocaleIndexRecord::Decode(r.bytes);
    if (!index) {
      *error = plugIn->path + ": damaged locale index";
      return nullptr;
    }
    if (auto resolved = index->Resolve(resource.type, resource.id, resource.locale)) id = *resolved;
  }
  const ResourceRecord* record = resources.Find(resource.type, id);
  if (!record) {
    *error = plugIn->path + ": no resource " + std::to_string(resource.id) + " of type " + std::to_string(resource.type);
    return nullptr;
  }
  auto definition = WidgetDefinition::Decode(record->bytes);
  if (!definition) {
    *error = plugIn->path + ": damaged widget definition " + std::to_string(id);
    return nullptr;
  }
  // The pointer leads into the plug-in's own store, so callers borrow it; FindDefinition hands out
  // a copy.
  return &plugIn->widgetDefinitions.emplace(key, std::move(*definition)).first->second;
}

}  // namespace

std::optional<WidgetDefinition> WidgetBuilder::FindDefinition(const RsrcSpec& resource, std::string* error) {
  std::string ignored;
  const WidgetDefinition* definition = Definition(resource, error ? error : &ignored);
  return definition ? std::optional<WidgetDefinition>(*definition) : std::nullopt;
}

IPMUnknown* WidgetBuilder::Build(const WidgetDefinition& definition, PMIID iid, std::string* error) {
  std::string ignored;
  InterfacePtr<IControlView> view = BuildView(definition, error ? error : &ignored);
  if (!view) return nullptr;
  // The result carries its own reference and outlives `view`. If the interface is missing, the
  // built tree is let go with `view`.
  IPMUnknown* result = view->QueryInterface(iid);
  if (!result && error) *error = "the built widget has no interface " + Hex(iid.Get());
  return result;
}

IPMUnknown* WidgetBuilder::CreateObject(IDataBase*, const RsrcSpec& resource, PMIID iid, std::string* error) {
  std::string ignored;
  const WidgetDefinition* definition = Definition(resource, error ? error : &ignored);
  // Build gets `error` as it came, since it copes with null itself.
  return definition ? Build(*definition, iid, error) : nullptr;
}
