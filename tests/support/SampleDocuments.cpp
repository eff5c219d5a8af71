/*
 * Each sample pairs a name and a hostile flag with a function that fills a HandMadeDocument the
 * caller hands in. The table is built on the first call of SampleDocuments and then shared, but
 * the functions run only when a caller invokes build, so nothing carries over from one document to
 * the next. The builders make items and linksets first and write the member lists and the
 * document's list afterwards, because the lists name objects by the UIDs those first steps return.
 * Many of the hostile samples start from Linksets, which gives plain linksets, and then set the
 * lists again to bend them.
 */
#include "tests/support/SampleDocuments.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "model/manager/ILinksetsManager.h"
#include "tests/support/HandMadeDocument.h"

namespace {

// Long enough to show a walk that grows faster than a list's length. The
// panel costs the rows it shows times the document's list (each row asks for
// its parent), so longer lists make the test slow, not wrong.
constexpr int kLongList = 2000;
// Linksets in one chain, each inside the one before, so a walk that calls itself per level goes
// 2000 calls deep.
constexpr int kDeepNesting = 2000;

// Must name no object in a sample. Numbers above it are used as missing too, up to 901998 in
// very-long-lists, so that whole range has to stay free.
const UID kMissing{900000};

void EveryKindOfItem(HandMadeDocument& doc) {
  const PageItemKind kinds[] = {
      PageItemKind::kRectangle,
      PageItemKind::kSquare,
      PageItemKind::kOval,
      PageItemKind::kCircle,
      PageItemKind::kLine,
      PageItemKind::kPolygon,
      PageItemKind::kPath,
      PageItemKind::kPoint,
      PageItemKind::kGraphicFrame,
      PageItemKind::kEmptyGraphicFrame,
      PageItemKind::kPlaceholderFrame,
      PageItemKind::kTextFrame,
      PageItemKind::kButton,
  };
  for (PageItemKind kind : kinds) doc.AddItem(doc.Spread(0), kind);
  doc.AddItem(doc.MasterSpread(), PageItemKind::kTextFrame);
}

// Two spreads with nested linksets, a host group as a member and a linkset
// on the master spread, as the model's commands would leave them.
void NestedLinksets(HandMadeDocument& doc) {
  UID s0 = doc.Spread(0), s1 = doc.Spread(1), master = doc.MasterSpread();
  UID a = doc.AddItem(s0, PageItemKind::kTextFrame), b = doc.AddItem(s0, PageItemKind::kOval);
  UID c = doc.AddItem(s0), d = doc.AddItem(s0);
  // From here on the group stands for c and d: the linkset below names the group, not its two
  // children.
  UID group = doc.AddGroup(s0, {c, d});
  UID e = doc.AddItem(s1, PageItemKind::kPolygon), m = doc.AddItem(master);
  UID inner = doc.AddLinkset("Inner", s0), outer = doc.AddLinkset("Outer", s0);
  UID other = doc.AddLinkset("Linkset 1", s1), onMaster = doc.AddLinkset("Master set", master);
  doc.SetMembers(inner, {b, group});
  doc.SetMembers(outer, {a, inner});
  doc.SetMembers(other, {e});
  doc.SetMembers(onMaster, {m});
  // A spread's list takes only the top linksets. Inner is left out because it is reached through
  // outer, while the document's list further down names all four.
  doc.SetMembers(s0, {outer});
  doc.SetMembers(s1, {other});
  doc.SetMembers(master, {onMaster});
  doc.SetLinksets({inner, outer, other, onMaster});
}

// Linksets made by the model's own commands: two on spread 0, one of them
// nested in a third, and one on spread 1.
void LinksetsMadeByTheModel(HandMadeDocument& doc) {
  IDataBase* db = doc.Database();
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  // Without a manager the document stays as it was handed in, with no linksets added.
  if (!manager) return;
  auto make = [&](std::vector<UID> uids) {
    UIDList items(db);
    for (UID uid : uids) items.Append(uid);
    return manager->CreateLinksetFromItems(items);
  };
  UID s0 = doc.Spread(0), s1 = doc.Spread(1);
  // The UID is kept because the third linkset takes this one as a member; the others need no name.
  UID first = make({doc.AddItem(s0), doc.AddItem(s0, PageItemKind::kTextFrame)});
  make({doc.AddItem(s0, PageItemKind::kOval)});
  make({first, doc.AddItem(s0, PageItemKind::kLine)});
  make({doc.AddItem(s1, PageItemKind::kPolygon), doc.AddItem(s1)});
}

// `count` linksets on spread 0, each holding one fresh item; listed in the
// document, none yet on the spread or nested.
std::vector<UID> Linksets(HandMadeDocument& doc, int count) {
  std::vector<UID> linksets;
  for (int i = 0; i < count; ++i) {
    // Names count from 1, so a count of 2 gives L1 and L2 at indexes 0 and 1 of the answer.
    UID linkset = doc.AddLinkset("L" + std::to_string(i + 1), doc.Spread(0));
    doc.SetMembers(linkset, {doc.AddItem(doc.Spread(0))});
    linksets.push_back(linkset);
  }
  // Document order equals index order, so where a linkset has two parents, a search in list order
  // meets the lower index first.
  doc.SetLinksets(linksets);
  return linksets;
}

}  // namespace

const std::vector<SampleDocument>& SampleDocuments() {
  static const std::vector<SampleDocument> samples = {
      {"empty", false, [](HandMadeDocument&) {}},
      {"every-kind-of-item", false, EveryKindOfItem},
      {"nested-linksets", false, NestedLinksets},
      {"linksets-made-by-the-model", false, LinksetsMadeByTheModel},
      {"cycle-of-two", true,
       [](HandMadeDocument& doc) {
         // l[0] holds l[1] and l[1] holds l[0]. The spread names l[0], so a walk down from the
         // spread enters the cycle, and a climb from either linkset never meets one without a
         // parent.
         auto l = Linksets(doc, 2);
         doc.SetMembers(l[0], {doc.AddItem(doc.Spread(0)), l[1]});
         doc.SetMembers(l[1], {l[0]});
         doc.SetMembers(doc.Spread(0), {l[0]});
       }},
      {"own-member", true,
       [](HandMadeDocument& doc) {
         // The shortest cycle: the linkset is its own parent, so a climb repeats at its first
         // step.
         auto l = Linksets(doc, 1);
         doc.SetMembers(l[0], {doc.AddItem(doc.Spread(0)), l[0]});
         doc.SetMembers(doc.Spread(0), {l[0]});
       }},
      {"cycle-without-top", true,
       [](HandMadeDocument& doc) {
         // The ring runs l[0], l[1], l[2] and back to l[0]. No spread names any of them, so only
         // the document's list leads to them.
         auto l = Linksets(doc, 3);
         doc.SetMembers(l[0], {l[1]});
         doc.SetMembers(l[1], {l[2]});
         doc.SetMembers(l[2], {doc.AddItem(doc.Spread(0)), l[0]});
       }},
      {"cycle-below-the-top", true,
       [](HandMadeDocument& doc) {
         // l[1] has two parents, l[0] and l[2]. A climb that takes the first parent in list order
         // goes from l[2] to l[1] to l[0] and ends, while a walk down goes round between l[1] and
         // l[2].
         auto l = Linksets(doc, 3);
         doc.SetMembers(doc.Spread(0), {l[0]});
         doc.SetMembers(l[0], {l[1]});
         doc.SetMembers(l[1], {doc.AddItem(doc.Spread(0)), l[2]});
         doc.SetMembers(l[2], {l[1]});
       }},
      {"listed-twice-in-the-document", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 2);
         // l[0] stands at places 0, 2 and 3, so a count of entries gives 4 where there are 2
         // linksets.
         doc.SetLinksets({l[0], l[1], l[0], l[0]});
         doc.SetMembers(doc.Spread(0), {l[0], l[1]});
       }},
      {"in-two-parents", true,
       [](HandMadeDocument& doc) {
         // l[2] is a member of both l[0] and l[1]; a search in list order names l[0] as its
         // parent.
         auto l = Linksets(doc, 3);
         doc.SetMembers(l[0], {doc.AddItem(doc.Spread(0)), l[2]});
         doc.SetMembers(l[1], {doc.AddItem(doc.Spread(0)), l[2]});
         doc.SetMembers(doc.Spread(0), {l[0], l[1]});
       }},
      {"on-its-spread-and-in-a-parent", true,
       [](HandMadeDocument& doc) {
         // l[1] is at once a top linkset of the spread and a member of l[0], so a walk from the
         // spread meets it twice without any cycle.
         auto l = Linksets(doc, 2);
         doc.SetMembers(l[0], {doc.AddItem(doc.Spread(0)), l[1]});
         doc.SetMembers(doc.Spread(0), {l[0], l[1]});
       }},
      {"on-two-spreads", true,
       [](HandMadeDocument& doc) {
         // The linkset was made for spread 0, yet two other spreads name it as well.
         auto l = Linksets(doc, 1);
         doc.SetMembers(doc.Spread(0), {l[0]});
         doc.SetMembers(doc.Spread(1), {l[0]});
         doc.SetMembers(doc.MasterSpread(), {l[0]});
       }},
      {"item-in-two-linksets-and-twice-in-one", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 2);
         UID item = doc.AddItem(doc.Spread(0));
         // Repeats within one list and across two: taking the item out of one place still leaves
         // it in others.
         doc.SetMembers(l[0], {item, item, item});
         doc.SetMembers(l[1], {item});
         doc.SetMembers(doc.Spread(0), {l[0], l[1], l[1]});
       }},
      {"wrong-kinds-where-linksets-belong", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 1);
         UID item = doc.AddItem(doc.Spread(1));
         // Of these five entries only l[0] is a linkset; the page item, the two spreads and the
         // document root all exist, so a check for a valid UID alone lets them through.
         doc.SetLinksets({item, doc.Spread(0), kDocumentRootUID, l[0], doc.MasterSpread()});
         doc.SetMembers(doc.Spread(0), {item, doc.Spread(1), kDocumentRootUID, l[0]});
       }},
      {"wrong-kinds-as-members", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 1);
         // Spread 0 is a member of the linkset it holds, so following members of every kind leads
         // from the spread back to itself.
         doc.SetMembers(l[0], {doc.Spread(0), kDocumentRootUID, doc.MasterSpread(), doc.AddItem(doc.Spread(0))});
         doc.SetMembers(doc.Spread(0), {l[0]});
       }},
      {"missing-uids", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 2);
         doc.SetLinksets({l[0], kMissing, l[1], kInvalidUID});
         // Missing UIDs stand before l[1], so a walk that stops at the first bad member never
         // reaches the sound one.
         doc.SetMembers(l[0], {UID(kMissing.Get() + 1), kInvalidUID, l[1]});
         doc.SetMembers(l[1], {kMissing});
         doc.SetMembers(doc.Spread(0), {kMissing, l[0]});
       }},
      {"linkset-records-a-page-item-as-its-spread", true,
       [](HandMadeDocument& doc) {
         UID item = doc.AddItem(doc.Spread(0));
         // Odd records as its spread the very item it holds, and Lost records a UID without an
         // object. Their lists are otherwise plain, so only code that uses the recorded spread
         // meets the trouble.
         UID odd = doc.AddLinkset("Odd", item), lost = doc.AddLinkset("Lost", kMissing);
         doc.SetMembers(odd, {item});
         doc.SetMembers(lost, {doc.AddItem(doc.Spread(1))});
         doc.SetLinksets({odd, lost});
         doc.SetMembers(doc.Spread(0), {odd, lost});
       }},
      {"very-long-lists", true,
       [](HandMadeDocument& doc) {
         auto l = Linksets(doc, 2);
         std::vector<UID> members, top, all;
         UID item = doc.AddItem(doc.Spread(0));
         // Odd places repeat one item 1000 times; even places give 1000 different missing UIDs,
         // 900000, 900002 and so on to 901998. Both repeats and failed lookups grow long.
         for (int i = 0; i < kLongList; ++i) members.push_back(i % 2 ? item : UID(kMissing.Get() + i));
         for (int i = 0; i < kLongList; ++i) top.push_back(l[i % 2]);
         for (int i = 0; i < kLongList; ++i) all.push_back(l[i % 2]);
         doc.SetMembers(l[0], members);
         doc.SetMembers(doc.Spread(0), top);
         doc.SetLinksets(all);
       }},
      {"very-deep-nesting", true,
       [](HandMadeDocument& doc) {
         std::vector<UID> chain;
         for (int i = 0; i < kDeepNesting; ++i) chain.push_back(doc.AddLinkset("D" + std::to_string(i), doc.Spread(0)));
         // Stops one short because the last linkset has no follower: D0 holds D1, and so on until
         // D1998 holds D1999, which gets the page item instead.
         for (int i = 0; i + 1 < kDeepNesting; ++i) doc.SetMembers(chain[i], {chain[i + 1]});
         doc.SetMembers(chain.back(), {doc.AddItem(doc.Spread(0))});
         doc.SetMembers(doc.Spread(0), {chain.front()});
         doc.SetLinksets(chain);
       }},
      {"host-group-holding-itself", true,
       [](HandMadeDocument& doc) {
         UID a = doc.AddItem(doc.Spread(0)), b = doc.AddItem(doc.Spread(0));
         UID group = doc.AddGroup(doc.Spread(0), {a, b});
         InterfacePtr<IHierarchy> node(doc.Database(), group, UseDefaultIID());
         // The cycle lies in the host's own hierarchy, not in a linkset list, so a guard on
         // linksets alone doesn't end a walk into the group.
         node->AddChild(group);
         auto l = Linksets(doc, 1);
         doc.SetMembers(l[0], {group});
         doc.SetMembers(doc.Spread(0), {l[0]});
       }},
      {"host-groups-holding-each-other", true,
       [](HandMadeDocument& doc) {
         UID a = doc.AddItem(doc.Spread(0)), b = doc.AddItem(doc.Spread(0));
         UID inner = doc.AddGroup(doc.Spread(0), {a});
         UID outer = doc.AddGroup(doc.Spread(0), {inner, b});
         InterfacePtr<IHierarchy> node(doc.Database(), inner, UseDefaultIID());
         // Outer already holds inner, so this closes a cycle of two groups. Item a is then reached
         // both as a direct member of the linkset and through outer and inner.
         node->AddChild(outer);
         auto l = Linksets(doc, 1);
         doc.SetMembers(l[0], {outer, a});
         doc.SetMembers(doc.Spread(0), {l[0]});
       }},
  };
  return samples;
}
