// The host's commands that build and delete document content.
//
//   kNewSpreadCmdBoss (0x505)       item list: any object of the document;
//                                   afterwards the new spread
//   kNewMasterSpreadCmdBoss (0x1404) the same, named by its string data
//   kNewLayerCmdBoss                the same for a layer, named by its string data
//   kNewPageItemCmdBoss             item list: the parent (spread or group);
//                                   INewPageItemData says what to make;
//                                   afterwards the new item
//   kDeleteCmdBoss (0x13F)          deletes the objects of its item list (with
//                                   the page items below them), taking them
//                                   out of the hierarchy and spread lists
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> LayoutCommandFactories();
