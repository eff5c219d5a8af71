// The plug-in object of "Linksets UI": what the plug-in's code asks of the
// host it was loaded into.
#pragma once

class ISession;

// The session the host handed the plug-in when loading it; nullptr before
// loading and after unloading.
ISession* LinksetsUISession();
