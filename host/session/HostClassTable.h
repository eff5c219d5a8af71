// The host's own classes and implementations, registered like a plug-in's.
#pragma once

class ObjectModel;

void RegisterHostClasses(ObjectModel& model);
