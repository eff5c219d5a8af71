// The panel's Create: what its Create button does, and the panel menu's
// Create New Linkset with it.
//
// Makes a linkset of the layout selection on the spread of its first item
// (or, with nothing selected, an empty one on the front view's spread),
// nested in the one selected linkset node, or on the one selected spread
// node. Two or more selected nodes, or a page-item node, make nothing; items
// of another spread than the selected node's (or of several spreads) warn
// "Selected items and target item have different spreads." and make nothing.
#pragma once

class IDataBase;
class IPanelControlData;

// True when a linkset was made; false when nothing was (refused with an
// alert, nothing to make it in, or the command failed and was rolled back).
bool LinksetsUIPanelCreate(IPanelControlData* panel, IDataBase* db);
