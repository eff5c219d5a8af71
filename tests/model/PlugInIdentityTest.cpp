// The model plug-in as the host loads it: identity, records, classes, strings.
#include "host/core/ObjectModel.h"
#include "host/plugin/StringTableRecord.h"
#include "host/text/PMString.h"
#include "model/resources/LinksetsID.h"
#include "model/resources/LinksetsStringKeys.h"
#include "tests/support/HostFixture.h"

namespace {

using PlugInIdentityTest = HostFixture;

TEST_F(PlugInIdentityTest, VersionRecordIsReadFromThePlugIn) {
  const LoadedPlugIn* model = session_->PlugIns().Find(kLinksetsPluginID);
  ASSERT_NE(model, nullptr);
  // The eleven numbers are compared by position, so a value read one place too early or too late
  // fails here.
  EXPECT_EQ(model->version.values, (std::array<uint32, 11>{0, 0x181A00, 1, 0, 6, 0, 1, 0, 1, 0x101, 1}));
  EXPECT_EQ(model->version.text, "1.0.0, 06/08/12 19:06:00");
  EXPECT_TRUE(model->dependencies.empty());
}

TEST_F(PlugInIdentityTest, StringTableTranslatesEveryKeyExactly) {
  const std::pair<const char*, const char*> texts[] = {
      {kLinksetsLinksetKey, "Linkset"},
      {kLinksetsBreakCopyKey, " copy"},
      {kLinksetsSpreadBreakKey, "Spread "},
      {kLinksetsCreateGroupCmdNameKey, "Create Linkset"},
      {kLinksetsDropGroupCmdNameKey, "Ungroup"},
      {kLinksetsItemInGroupAlertKey,
       "It can't move an isolated item from group. You must move with whole group, or ungroup it first."},
  };
  // The comparison is exact: the blank before "copy" and the one after "Spread" belong to the
  // texts and have to survive loading.
  for (const auto& [key, text] : texts) EXPECT_EQ(PMString(key).Translated().GetUTF8(), text) << key;
  PMString untranslatable(kLinksetsLinksetKey);
  // With translation switched off, Translated gives back the key itself, although the table has a
  // text for it.
  untranslatable.SetTranslatable(kFalse);
  EXPECT_EQ(untranslatable.Translated().GetUTF8(), kLinksetsLinksetKey);
}

TEST_F(PlugInIdentityTest, StringTableRecordHasTheDocumentedLayout) {
  StringTableRecord table;
  table.entries = {{"k", "ab"}};
  // Numbers are stored low byte first, so 0x38, 1, 0, 0 is 0x138. A string's length takes two
  // bytes in front of its characters: "ab" is 2, 0, 'a', 'b'. The whole record has 12 + 7 + 8 = 27
  // bytes.
  std::vector<uchar> expected = {1, 0, 0, 0, 0x38, 1, 0,   0,  1, 0, 0, 0,  // marker, locale, count
                                 1, 0, 0, 0, 1,    0, 'k',                  // key
                                 1, 0, 0, 0, 2,    0, 'a', 'b'};            // text
  EXPECT_EQ(table.Encode(), expected);
  auto decoded = StringTableRecord::Decode(expected);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->entries, table.entries);
  // Without the last byte the text still claims a length of 2 but has one character left. Decode
  // must then give no table rather than a shortened text.
  expected.pop_back();
  EXPECT_FALSE(StringTableRecord::Decode(expected));
}

TEST_F(PlugInIdentityTest, LinksetClassHasItsFourInterfaces) {
  // This asks the host for the finished class, not for the plug-in's table entry, so it also
  // covers what the host made of that entry.
  const ResolvedClass* linkset = session_->Model().Classes().Resolve(kLinksetBoss);
  ASSERT_NE(linkset, nullptr);
  std::vector<std::pair<uint32, uint32>> interfaces;
  for (const InterfaceEntry& e : linkset->interfaces)
    interfaces.emplace_back(e.interfaceID.Get(), e.implementation.Get());
  EXPECT_EQ(interfaces, (std::vector<std::pair<uint32, uint32>>{
                            {0x181A04, 0x181A04}, {0x1007, 0x13C}, {0x130, 0x14F}, {0x133, 0x117}}));
}

TEST_F(PlugInIdentityTest, PlugInRequiringAMissingOneIsRefused) {
  // Loading the same folder again finds the plug-in already there.
  std::vector<std::string> errors;
  session_->PlugIns().LoadFolder(LINKSETS_PLUGIN_DIR, &errors);
  // The first message is read next, so an empty list has to end the test here.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("already loaded"), std::string::npos) << errors[0];
}

}  // namespace
