// The front document, as the panel's code finds it: the document of the
// host's active context.
#pragma once

class IDataBase;

// The front document's database, or nullptr when no document is open.
IDataBase* LinksetsUIFrontDataBase();
