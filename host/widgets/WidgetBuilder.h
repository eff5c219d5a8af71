// Builds widgets from the widget-definition resources (type 501) of loaded
// plug-ins: one widget object per definition, of the definition's class,
// with its widget ID, frame, visibility, enabled state, text, tip, panel-menu
// name and fonts, nested as the definition nests.
#pragma once

#include <optional>
#include <string>

#include "host/core/IPMUnknown.h"
#include "host/plugin/WidgetDefinitionRecord.h"
#include "host/widgets/RsrcSpec.h"

class IDataBase;

namespace WidgetBuilder {
// The definition behind `resource`, after the plug-in's locale index; nullopt
// with a message when the plug-in, the record or its bytes are missing or
// damaged.
std::optional<WidgetDefinition> FindDefinition(const RsrcSpec& resource, std::string* error);

// Builds the widget tree; the top widget's interface `iid` with a reference
// for the caller, or nullptr with a message (nothing is left built then).
IPMUnknown* Build(const WidgetDefinition& definition, PMIID iid, std::string* error);

// Finds and builds `resource`. Widgets live outside document databases in this
// host; `db` (the database of the widget that asks) places nothing.
IPMUnknown* CreateObject(IDataBase* db, const RsrcSpec& resource, PMIID iid, std::string* error = nullptr);
}  // namespace WidgetBuilder
