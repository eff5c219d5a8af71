// Makes the page-item hierarchy of a document read from a file agree with
// itself. Each object records its parent, and each spread and group lists its
// children in drawing order; a damaged file can make the two disagree (a
// child list naming a missing object, an object twice, or an object whose
// parent is another; an object whose parent does not list it). The parent an
// object records decides where it lies (it is what tells an item's spread,
// and an object has one): a child list keeps, in its order, each object that
// records it as parent, once, and then lists the objects recording it that it
// left out, in UID order. An object whose recorded parent is missing (or has
// no hierarchy, or is the object itself) takes the first node, in UID order,
// whose list names it; named by none, it lies nowhere. Spreads are never
// children. A sound hierarchy is not touched.
#pragma once

class IDataBase;

namespace HierarchyMending {

// Answers whether it changed anything.
bool Mend(IDataBase* db);

}  // namespace HierarchyMending
