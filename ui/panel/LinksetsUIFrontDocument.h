// The front document, as the panel's code finds it: the document of the
// active context of the session the host handed the plug-in.
#pragma once

class IActiveContext;
class IDataBase;

// Borrowed; nullptr before the plug-in is loaded or after it is unloaded.
IActiveContext* LinksetsUIActiveContext();
// The front document's database, or nullptr when no document is open.
IDataBase* LinksetsUIFrontDataBase();
