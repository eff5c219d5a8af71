// The host's commands that build and delete document content.
//
//   kNewLayerCmdBoss                the same for a layer, named by its string data
//   kNewPageItemCmdBoss             item list: the parent (spread or group);
//                                   INewPageItemData says what to make;
//                                   afterwards the new item
//   kDeleteCmdBoss (0x13F)          deletes the objects of its item list (with
//                                   the page items below them), taking them
//                                   out of the hierarchy and spread lists
//
// The commands that observers follow (HostCommand: they tell the document's
// subject before and after they work, and an observer may cancel them); each
// file of host/layout/commands/ opens with the full contract:
//
//   kNewSpreadCmdBoss (0x505)          appends a spread; item list: any object
//                                      of the document, afterwards the spread
//   kNewMasterSpreadCmdBoss (0x1404)   the same for a master spread, named by
//                                      its string data
//   kDeletePageItemCmdBoss (0xF03)     deletes page items with what lies below
//                                      (and groups they leave empty)
//   kGroupCmdBoss (0x405)              groups page items of one parent
//                                      (IID_IGROUPCMDDATA lists them);
//                                      afterwards the item list is the group
//   kUngroupCmdBoss (0x404)            dissolves groups into their parents;
//                                      afterwards the members released
//   kMoveToSpreadCmdBoss (0x50A)       moves top-level page items to the spread
//                                      of IID_ITARGETSPREADDATA, keeping their
//                                      place on the page
//   kDeleteSpreadCmdBoss (0x506)       deletes spreads with their page items
//   kDeleteMasterSpreadCmdBoss (0x1405) deletes master spreads the same way
//   kMovePageItemsCmdBoss (0x2C03)     moves page items by IID_IPOINTDATA; the
//                                      spread under an item's centre takes it
//   kMoveSpreadCmdBoss (0x507)         moves a spread to index IID_IINTDATA
//   kDuplicateSpreadCmdBoss (0x509)    copies a spread with its page items
//                                      right after it
//   kResizePageItemsCmdBoss (0x2DC1)   moves and scales page items so that
//                                      their combined bounds become
//                                      IID_IRECTDATA
//   kEditTextCmdBoss (0x2DC2)          gives the one text frame of its item
//                                      list the text of IID_ISTRINGDATA
//   kDuplicatePageItemsCmdBoss (0x2DC3) copies page items with everything
//                                      below them, moved by IID_IPOINTDATA;
//                                      afterwards the item list is the copies
//   kPastePageItemsCmdBoss (0x2DC4)    copies the session's clipboard
//                                      (Session::Clipboard, filled by
//                                      PageItemClipboard::Copy) onto the spread
//                                      of its item list, moved by
//                                      IID_IPOINTDATA; afterwards the copies
//   kArrangePageItemsCmdBoss (0x2DC7)  moves page items up or down the
//                                      stacking order among their parent's
//                                      children on their layer, as
//                                      IID_IINTDATA says (StackingOrder.h)
//   kMoveToLayerCmdBoss (0x2DC8)       puts top-level page items, with what
//                                      lies below them, on the layer of
//                                      IID_IUIDDATA
//   kRenameLayerCmdBoss (0x2DC9)       names the one layer of its item list
//                                      with IID_ISTRINGDATA, a name no other
//                                      layer has
//   kDeleteLayerCmdBoss (0x2DCA)       deletes the one layer of its item
//                                      list, which no page item lies on (not
//                                      the only layer)
//   kMoveLayerCmdBoss (0x2DCB)         moves the one layer of its item list to
//                                      the index IID_IINTDATA in the layer
//                                      list (bottom first)
//   kSetPageCountCmdBoss (0x2DCC)      gives the one spread of its item list
//                                      IID_IINTDATA pages (pages that hold
//                                      items are not taken away); the spreads
//                                      after it close up or make room
//   kInsertPageCmdBoss (0x2DCD)        puts a new page into the one spread of
//                                      its item list at the page index
//                                      IID_IINTDATA (0: before the first, the
//                                      page count: after the last); the items
//                                      from there on and the spreads after it
//                                      move one page to the right
//   kRemovePageCmdBoss (0x2DCE)        takes the page IID_IINTDATA, on which
//                                      no page item lies, out of the one
//                                      spread of its item list (not its only
//                                      page); the items right of it and the
//                                      spreads after it move one page left
//   kSetItemPaintCmdBoss (0x2DF0)      gives the page items of its item list
//                                      (and those below its groups) the fill,
//                                      the stroke or both (IID_IINTDATA) of
//                                      IID_IITEMPAINT
//   kSetPageSizeCmdBoss (0x2DF1)       gives the document's pages the width
//                                      and height of IID_IPOINTDATA; each
//                                      top-level item keeps its place from
//                                      its page's top left corner
//   kSetTextSizeCmdBoss (0x2DF2)       gives the text frames of its item list
//                                      (and those below its groups) the text
//                                      size IID_IINTDATA (tenths of a point)
//   kSetTextStyleCmdBoss (0x2DF3)      gives the text frames of its item list
//                                      (and those below its groups) the parts
//                                      IID_IINTDATA names (ITextStyle::
//                                      kColourPart, kFamilyPart, kBoldPart,
//                                      kItalicPart) of IID_ITEXTSTYLE
//
// The three copy commands (0x2DC3, 0x2DC4, 0x509) also tell, from
// kAfterDoMessage on, every page item they copied and its copy: the UID lists
// IID_ICOPIEDORIGINALSDATA and IID_ICOPIESDATA, at the same index.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"

std::vector<ImplementationFactory> LayoutCommandFactories();
