// The manager answers parents, roots, ancestry and default names from
// derived indexes that the writers of the lists keep current. Here lists are
// written the ways damaged files and unusual callers write them (repeated and
// listless entries, a spread in the document's list, entries deleted or made
// while listed, lists replaced whole), each change undone and redone, and
// after every step every answer is compared with a plain search of the lists.
#include <functional>

#include "host/core/HostIDs.h"
#include "host/db/IDataBase.h"
#include "tests/model/LinksetModelFixture.h"

namespace {

class LinksetParentIndexTest : public LinksetModelFixture {
 public:
  // For the list cases below, written outside the class.
  using LinksetModelFixture::Create;
  using LinksetModelFixture::db_;
  using LinksetModelFixture::Drop;
  using LinksetModelFixture::Item;
  using LinksetModelFixture::List;
  using LinksetModelFixture::Process;
  using LinksetModelFixture::RunAsCommand;
  using LinksetModelFixture::s1_;
  using LinksetModelFixture::s2_;
  using LinksetModelFixture::s3_;
  using LinksetModelFixture::Unlink;

  void ExpectAnswersAgree(const std::string& when) {
    for (const std::string& fault : IndexedAnswerFaults(db_)) ADD_FAILURE() << when << ": " << fault;
  }
  void SetDocumentList(const UIDs& linksets) {
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->SetLinksets(List(linksets));
      return kSuccess;
    });
  }
  void RemoveDocumentEntry(int32 index) {
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->RemoveLinksetAt(index);
      return kSuccess;
    });
  }
  void AppendDocumentEntry(UID linkset) {
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->AddLinkset(linkset);
      return kSuccess;
    });
  }
  void EditMembers(UID owner, const std::function<void(ILinksetsItemListData*)>& edit) {
    RunAsCommand("Hand edit", [&] {
      edit(InterfacePtr<ILinksetsItemListData>(db_, owner, UseDefaultIID()));
      return kSuccess;
    });
  }
};

struct ListCase {
  const char* name;
  // Changes the lists of a document holding linksets a = {x, y} and
  // b = {y, z} on spread 1 (b lists y again) and c = {a} on spread 2;
  // each call is one undo step.
  std::function<void(LinksetParentIndexTest& t, UID a, UID b, UID c, UID x, UID y, UID z)> change;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListChangeTest : public LinksetParentIndexTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListChangeTest, AnswersAgreeWithTheListsAfterEveryStepUndoAndRedo) {
  const UID x = Item(s1_), y = Item(s1_), z = Item(s1_);
  const UID a = Create({x, y}, s1_);
  const UID b = Create({z}, s1_);
  ASSERT_NE(b, kInvalidUID);
  EditMembers(b, [&](ILinksetsItemListData* members) { members->InsertItem(y, 0); });
  const UID c = Create({}, s2_);
  ASSERT_EQ(Link({a}, c), kSuccess);
  ExpectAnswersAgree("before");

  const int32 stepsBefore = session_->HistoryFor(db_)->UndoCount();
  GetParam().change(*this, a, b, c, x, y, z);
  ExpectAnswersAgree("after the change");
  int undone = 0;
  for (; session_->HistoryFor(db_)->UndoCount() > stepsBefore; ++undone) {
    ASSERT_TRUE(session_->Processor().Undo(db_));
    ExpectAnswersAgree("after undo " + std::to_string(undone + 1));
  }
  for (int i = 0; i < undone; ++i) {
    ASSERT_TRUE(session_->Processor().Redo(db_));
    ExpectAnswersAgree("after redo " + std::to_string(i + 1));
  }
}

const ListCase kListCases[] = {
    {"first_occurrence_of_a_repeated_entry_removed",
     [](auto& t, UID a, UID b, UID c, UID, UID, UID) {
       t.SetDocumentList({a, b, c, a});
       t.ExpectAnswersAgree("repeated");
       t.RemoveDocumentEntry(0);  // a now counts after b: y's parent is b
     }},
    {"later_occurrence_of_a_repeated_entry_removed",
     [](auto& t, UID a, UID b, UID c, UID, UID, UID) {
       t.SetDocumentList({b, a, c, b});
       t.RemoveDocumentEntry(3);
     }},
    {"entry_without_member_list_ends_the_search_until_removed",
     [](auto& t, UID a, UID b, UID c, UID x, UID, UID) {
       t.SetDocumentList({c, x, a, b});
       t.ExpectAnswersAgree("listless entry");
       t.RemoveDocumentEntry(1);
     }},
    {"spread_in_the_document_list_is_searched_like_a_linkset",
     [](auto& t, UID a, UID b, UID c, UID, UID, UID) {
       t.AppendDocumentEntry(t.s1_);
       t.SetDocumentList({t.s2_, a, b, c});
     }},
    {"spread_in_the_document_list_deleted",
     [](auto& t, UID a, UID b, UID c, UID, UID, UID) {
       t.SetDocumentList({a, t.s3_, b, c});
       EXPECT_EQ(t.Process(kDeleteSpreadCmdBoss, {t.s3_}), kSuccess);  // b and c are found no more
     }},
    {"entry_listed_before_its_object_is_made",
     [](auto& t, UID a, UID b, UID c, UID x, UID, UID) {
       const UID next = t.db_->NextUID();
       t.SetDocumentList({next, a, b, c});
       t.ExpectAnswersAgree("listed, not made");
       EXPECT_EQ(t.Create({x}, t.s1_), next);  // made under that UID, appended again
     }},
    {"member_listed_twice_in_one_list_removed_once_then_again",
     [](auto& t, UID a, UID, UID, UID x, UID, UID) {
       t.EditMembers(a, [&](ILinksetsItemListData* members) { members->AddItems(t.List({x})); });
       t.EditMembers(a, [&](ILinksetsItemListData* members) { members->RemoveItem(x); });
       t.ExpectAnswersAgree("once removed");
       t.EditMembers(a, [&](ILinksetsItemListData* members) { members->RemoveItem(x); });
     }},
    {"member_lists_replaced_whole",
     [](auto& t, UID a, UID b, UID c, UID x, UID y, UID z) {
       t.EditMembers(a, [&](ILinksetsItemListData* members) { members->SetItems(t.List({z, b})); });
       t.EditMembers(c, [&](ILinksetsItemListData* members) { members->SetItems(t.List({x, y})); });
       t.EditMembers(t.s2_, [&](ILinksetsItemListData* members) { members->SetItems(t.List({a})); });
     }},
    {"document_list_reordered_and_cut",
     [](auto& t, UID a, UID b, UID c, UID, UID, UID) {
       t.SetDocumentList({c, b, a});
       t.ExpectAnswersAgree("reordered");
       t.SetDocumentList({b});
     }},
    {"linksets_in_a_cycle",
     [](auto& t, UID a, UID, UID c, UID, UID, UID) {
       t.EditMembers(a, [&](ILinksetsItemListData* members) { members->AddItems(t.List({c})); });
     }},
    {"commands_on_a_repeated_list",
     [](auto& t, UID a, UID b, UID c, UID x, UID y, UID z) {
       t.SetDocumentList({a, b, c, b});
       EXPECT_EQ(t.Unlink({y}), kSuccess);
       EXPECT_EQ(t.Drop({b}), kSuccess);
       t.Create({x, z}, t.s1_);
     }},
    {"linkset_dropped_from_the_middle_comes_back_between_its_neighbours",
     [](auto& t, UID, UID, UID, UID, UID, UID) {
       const UID w = t.Item(t.s3_);
       const UID d = t.Create({t.Item(t.s3_), t.Item(t.s3_)}, t.s3_);
       const UID e = t.Create({d, w}, t.s3_);
       const UID f = t.Create({t.Item(t.s3_)}, t.s3_);
       // f lists w too, so w's parent shows whether e is found before f.
       t.EditMembers(f, [&](ILinksetsItemListData* members) { members->AddItems(t.List({w})); });
       EXPECT_EQ(t.Drop({e}), kSuccess);  // its undo puts e back between d and f
     }},
    {"entries_put_before_the_first_and_between_two_again_and_again",
     [](auto& t, UID a, UID b, UID c, UID x, UID, UID z) {
       // Each entry goes between the first and the one put there before it,
       // until the orders between them run out. Each lists z as b does, so
       // z's parent is the one put there last.
       UIDs list{a, b, c};
       for (int i = 0; i < 24; ++i) {
         const UID made = t.Create({}, t.s1_);  // appended
         t.EditMembers(made, [&](ILinksetsItemListData* members) { members->AddItems(t.List({z})); });
         t.RemoveDocumentEntry(static_cast<int32>(list.size()));
         list.insert(list.begin() + 1, made);
         t.SetDocumentList(list);
       }
       t.ExpectAnswersAgree("squeezed");
       const UID front = t.Create({x, z}, t.s1_);
       list.insert(list.begin(), front);
       t.SetDocumentList(list);
     }},
    {"listed_linkset_deleted_then_made_again",
     [](auto& t, UID, UID b, UID, UID, UID, UID) {
       // Its entry stays: without a list it ends every search after it.
       t.RunAsCommand("Hand edit", [&] { return t.db_->DeleteObject(b) ? kSuccess : kFailure; });
     }},
    {"failed_command_rolled_back",
     [](auto& t, UID a, UID, UID, UID x, UID, UID) {
       EXPECT_NE(t.RunAsCommand("Edit, then fail",
                                [&] {
                                  InterfacePtr<ILinksetsItemListData>(t.db_, a, UseDefaultIID())->RemoveItem(x);
                                  InterfacePtr<ILinksetsGroupListData>(t.db_, kDocumentRootUID, UseDefaultIID())
                                      ->RemoveLinksetAt(0);
                                  return kFailure;
                                }),
                 kSuccess);
     }},
};

std::string CaseName(const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Lists, ListChangeTest, ::testing::ValuesIn(kListCases), CaseName);

// The default names come from one pass over the names: the smallest free
// number, whatever order and form the names have.
TEST_F(LinksetParentIndexTest, DefaultAndCopyNamesAgreeWithTryingEachNumber) {
  const UID x = Item(s1_);
  UIDs made;
  for (int i = 0; i < 6; ++i) made.push_back(Create({}, s1_));
  const char* names[] = {"Linkset 3", "Linkset 01", "Linkset 1", "Linkset 2 copy", "Linkset 2 copy 3", "Linkset -4"};
  for (int i = 0; i < 6; ++i) ASSERT_EQ(Rename({made[static_cast<std::size_t>(i)]}, names[i]), kSuccess);
  ExpectAnswersAgree("names with gaps and look-alikes");
  EXPECT_EQ(Manager()->GetNewLinksetName().GetUTF8(), "Linkset 2");
  const UID named = Create({x}, s1_);
  EXPECT_EQ(NameOf(named), "Linkset 2");
  ExpectAnswersAgree("after a create");
  // A linkset that has no name ends every search by name.
  SetDocumentList({made[2], x, made[0]});
  ExpectAnswersAgree("an entry without a name");
  EXPECT_EQ(Manager()->GetNewLinksetName().GetUTF8(), "Linkset 2");
}

}  // namespace
