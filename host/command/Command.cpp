/*
 * Makes the empty list on the first call; later calls return the same one.
 */
#include "host/command/Command.h"

UIDList& Command::GetItemListReference() {
  if (!itemList_) itemList_.emplace();
  return *itemList_;
}
