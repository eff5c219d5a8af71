/*
 * Tells the host which document signals to deliver to the responder, through a list of IDs rather
 * than a single one.
 */
#include "ui/tracking/LinksetsUIResponderServiceProvider.h"

void LinksetsUIResponderServiceProvider::GetName(PMString* name) {
  if (name) *name = PMString("LinksetsUI Responder Service");
}

ServiceID LinksetsUIResponderServiceProvider::GetServiceID() { return ServiceID(); }

void LinksetsUIResponderServiceProvider::GetServiceIDs(std::vector<ServiceID>& serviceIDs) {
  // Respond branches on these same constants, so a signal it newly handles needs an entry here
  // too; the save signals match none of its branches.
  for (ServiceID signal : {kAfterNewDocSignalResponderService, kAfterOpenDocSignalResponderService,
                           kBeforeCloseDocSignalResponderService, kBeforeSaveDocSignalResponderService,
                           kAfterSaveDocSignalResponderService, kFailedSaveDocSignalResponderService})
    serviceIDs.push_back(signal);
}
