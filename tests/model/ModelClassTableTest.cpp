// The model's class table as the plug-in hands it to the host: the thirteen
// entries in their order, then the copy command's, and the classes the host
// builds from them.
#include "host/core/ObjectModel.h"
#include "host/plugin/PlugIn.h"
#include "model/resources/LinksetsID.h"
#include "tests/support/HostFixture.h"

namespace {

using ModelClassTableTest = HostFixture;

TEST_F(ModelClassTableTest, ThirteenEntriesInTheirOrderThenTheCopyCommand) {
  const LoadedPlugIn* model = session_->PlugIns().Find(kLinksetsPluginID);
  // The loop below reads through this pointer, so a plug-in that was not found has to end the test
  // here.
  ASSERT_NE(model, nullptr);
  using Kind = ClassTableEntry::Kind;
  // An entry reduced to plain numbers. The interfaces are kept in a vector, so the comparison
  // covers their order as well as their pairs.
  struct Row {
    Kind kind;
    uint32 cls;
    uint32 parent;
    std::vector<std::pair<uint32, uint32>> interfaces;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  for (const ClassTableEntry& e : model->plugIn->GetResources().classTable) {
    Row row{e.kind, e.classID.Get(), e.parent.Get(), {}};
    for (const InterfaceEntry& i : e.interfaces)
      row.interfaces.emplace_back(i.interfaceID.Get(), i.implementation.Get());
    rows.push_back(row);
  }
  // A row reads kind, class, parent and then the pairs of interface and implementation; 0 stands
  // where an entry names no parent. The numbers are written out instead of using the constants of
  // LinksetsID.h, so a changed constant fails the test.
  const std::vector<Row> expected = {
      {Kind::kAddIn, 0x1A4, 0, {{0x181A03, 0x181A01}}},
      {Kind::kAddIn, 0x2C61, 0, {{0x181A03, 0x181A02}}},
      {Kind::kAddIn, 0xE01, 0, {{0x181A01, 0x181A03}, {0x181A02, 0x181A00}}},
      {Kind::kAddIn, 0x501, 0x2C0F, {{0x181A04, 0x181A04}}},
      {Kind::kAddIn, 0x1401, 0x501, {{0x181A04, 0x181A04}}},
      {Kind::kAddIn, 0x1C9, 0, {{0x181A14, 0x181A14}}},
      {Kind::kNew, 0x181A00, 0, {{0x181A04, 0x181A04}, {0x1007, 0x13C}, {0x130, 0x14F}, {0x133, 0x117}}},
      {Kind::kNew, 0x181A14, 0, {{0x1001, 0x181A0A}, {0x1004, 0x100D}}},
      {Kind::kNew, 0x181A15, 0, {{0x1001, 0x181A0B}, {0x1004, 0x100D}}},
      {Kind::kNew, 0x181A16, 0, {{0x1001, 0x181A0C}}},
      {Kind::kNew, 0x181A17, 0, {{0x1001, 0x181A0D}}},
      {Kind::kNew, 0x181A18, 0, {{0x1001, 0x181A0E}, {0x1004, 0x100D}}},
      {Kind::kNew, 0x181A19, 0, {{0x1001, 0x181A0F}, {0x1007, 0x100B}}},
      {Kind::kNew, 0x181A1A, 0, {{0x1001, 0x181A10}, {0x1006, 0x1019}}},
  };
  // This has to stop the test on a mismatch, because the loop reads both lists with the same
  // index.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i] == expected[i]) << "entry " << i + 1;
}

TEST_F(ModelClassTableTest, EveryModelClassCanBeBuilt) {
  for (ClassID cls : {kLinksetsCreateGroupCmdBoss, kLinksetsLinkToGroupCmdBoss, kLinksetsUnlinkFromGroupCmdBoss,
                      kLinksetsDropGroupCmdBoss, kLinksetsChangeGroupSpreadCmdBoss, kLinksetsRenameGroupCmdBoss,
                      kLinksetsCopyGroupCmdBoss}) {
    // The command is built but not processed, so it needs neither items nor a document.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(command) << std::hex << cls.Get();
  }
  // The manager is an interface added to the document's root object, so it takes an open document
  // to ask for it.
  IDataBase* db = NewDocument();
  EXPECT_TRUE(InterfacePtr<IPMUnknown>(db, kDocumentRootUID, IID_ILINKSETSMANAGER));
}

}  // namespace
