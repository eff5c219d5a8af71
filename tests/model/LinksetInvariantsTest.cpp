// The invariant check on linkset forests made by hand, as a damaged file or a
// fault would leave them: the lines it answers name each break, in the order
// of the linksets' UIDs, and a sound forest of any depth answers none.
#include <functional>
#include <string>
#include <vector>

#include "model/data/LinksetsInvariants.h"
#include "tests/support/HandMadeDocument.h"
#include "tests/support/HostFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Gives a UID in the decimal form used by the expected lines.
std::string N(UID uid) { return std::to_string(uid.Get()); }

class LinksetInvariantsTest : public HostFixture {};

TEST_F(LinksetInvariantsTest, ForestsAnswerTheirBreaks) {
  struct Case {
    const char* name;
    // Builds the forest; answers the lines the check must give.
    std::function<Lines(HandMadeDocument&)> build;
  };
  const Case cases[] = {
      {"a sound chain 3,000 linksets deep",
       [](HandMadeDocument& doc) {
         // Each linkset lists only the next one, so the last stands 2,999 levels below the first.
         // A check that called itself once per level would need that many nested calls here.
         std::vector<UID> chain;
         for (int i = 0; i < 3000; ++i) chain.push_back(doc.AddLinkset("D" + std::to_string(i), doc.Spread(0)));
         // The loop stops one short: entry 2998 gets 2999 as its member, and the last entry is
         // left for the page item below.
         for (std::size_t i = 0; i + 1 < chain.size(); ++i) doc.SetMembers(chain[i], {chain[i + 1]});
         doc.SetMembers(chain.back(), {doc.AddItem(doc.Spread(0))});
         // Listing the first linkset on the spread gives it its one place, as the others have
         // theirs in the linkset above.
         doc.SetMembers(doc.Spread(0), {chain.front()});
         doc.SetLinksets(chain);
         return Lines{};
       }},
      {"two linksets holding each other, and one nested below them",
       [](HandMadeDocument& doc) {
         const UID a = doc.AddLinkset("A", doc.Spread(0)), b = doc.AddLinkset("B", doc.Spread(0)),
                   c = doc.AddLinkset("C", doc.Spread(0));
         // Each of the three is listed exactly once, so counting listers finds nothing wrong. Only
         // climbing does: from c the way goes to a, b and a again without reaching a root, so c is
         // named although it is not itself part of the loop.
         doc.SetMembers(a, {b, c});
         doc.SetMembers(b, {a});
         doc.SetMembers(c, {doc.AddItem(doc.Spread(0))});
         doc.SetLinksets({a, b, c});
         return Lines{"linkset " + N(a) + " contains itself", "linkset " + N(b) + " contains itself",
                      "linkset " + N(c) + " contains itself"};
       }},
      {"a nested linkset and a page item off their root's spread",
       [](HandMadeDocument& doc) {
         // The item lies on the spread its own linkset records, yet it is still named: items are
         // measured against the root's spread, here Spread(0), and not against that of the linkset
         // holding them.
         const UID root = doc.AddLinkset("Root", doc.Spread(0)), inner = doc.AddLinkset("Inner", doc.Spread(1));
         const UID away = doc.AddItem(doc.Spread(1));
         doc.SetMembers(root, {inner});
         doc.SetMembers(inner, {away});
         doc.SetMembers(doc.Spread(0), {root});
         doc.SetLinksets({root, inner});
         return Lines{"nested linkset " + N(inner) + " records " + N(doc.Spread(1)) + ", its root records " +
                          N(doc.Spread(0)),
                      "page item " + N(away) + " of linkset " + N(inner) + " lies on " + N(doc.Spread(1)) +
                          ", not on spread " + N(doc.Spread(0))};
       }},
      {"a linkset listed by two parents is no one's nested linkset",
       [](HandMadeDocument& doc) {
         const UID p = doc.AddLinkset("P", doc.Spread(0)), q = doc.AddLinkset("Q", doc.Spread(0)),
                   shared = doc.AddLinkset("Shared", doc.Spread(0));
         doc.SetMembers(p, {shared});
         doc.SetMembers(q, {shared});
         doc.SetMembers(shared, {doc.AddItem(doc.Spread(0))});
         // The spread lists p and q once each and everything records Spread(0), which leaves the
         // doubled listing of shared as the only break. It gives two lines, one for the repeated
         // entry and one counting its listers by kind.
         doc.SetMembers(doc.Spread(0), {p, q});
         doc.SetLinksets({p, q, shared});
         return Lines{N(shared) + " is listed in more than one place among the members",
                      "linkset " + N(shared) + " is listed by 0 spreads and 2 linksets"};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document for each case keeps one forest's breaks out of the next. The expected lines
    // are built along with the forest, since the UIDs in them are known only then.
    HandMadeDocument doc(*session_, 2);
    const Lines expected = c.build(doc);
    EXPECT_EQ(LinksetsInvariants::Check(doc.Database(), LinksetsInvariants::Extent::kFull, 100), expected);
  }
}

}  // namespace
