// The page size of a document: chosen when it is made, changed with the
// host's set-page-size command (items keep their place on their pages, the
// spreads and master spreads are laid out again, undo and redo), kept by the
// file, and not stored at all while it is the default.
#include <fstream>
#include <iterator>
#include <vector>

#include "host/data/IPointData.h"
#include "host/db/DocumentFile.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpread.h"
#include "tests/support/HostFixture.h"

namespace {

class PageSizeTest : public HostFixture {
 protected:
  ErrorCode SetPageSize(IDataBase* db, PMReal width, PMReal height) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetPageSizeCmdBoss));
    command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
    InterfacePtr<IPointData>(command, UseDefaultIID())->Set({width, height});
    return CmdUtils::ProcessCommand(command);
  }
  static PMRect Bounds(IDataBase* db, UID uid) {
    InterfacePtr<IGeometry> geometry(db, uid, UseDefaultIID());
    return geometry->GetBounds();
  }
  static PMRect Page(IDataBase* db, UID spread, int32 index) {
    InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
    return s->GetPageBounds(index);
  }
  // Where an item lies from the top left corner of the page it lies on.
  static PMPoint OnPage(IDataBase* db, UID spread, int32 page, UID item) {
    const PMRect r = Bounds(db, item), p = Page(db, spread, page);
    return {r.left - p.left, r.top - p.top};
  }
  std::vector<uchar> Saved(IDataBase* db, const std::string& name) {
    std::string error;
    EXPECT_TRUE(DocumentFile::Save(*db, TempPath(name), &error)) << error;
    std::ifstream file(TempPath(name), std::ios::binary);
    return std::vector<uchar>(std::istreambuf_iterator<char>(file), {});
  }
};

// A document made with a page size has pages of that size, master spreads
// in their row above them; the default is Letter.
TEST_F(PageSizeTest, ADocumentIsMadeWithItsPageSize) {
  const struct {
    PMReal width, height;
  } cases[] = {{ISpread::kPageWidth, ISpread::kPageHeight}, {595.28, 841.89}, {1224, 792}};
  for (const auto& c : cases) {
    NewDocumentOptions options;
    options.pageWidth = c.width;
    options.pageHeight = c.height;
    options.spreads = 2;
    IDataBase* db = NewDocument(options);
    const PMRect second = Page(db, SpreadUID(db, 1), 1);
    EXPECT_DOUBLE_EQ(second.Width(), c.width);
    EXPECT_DOUBLE_EQ(second.Height(), c.height);
    EXPECT_DOUBLE_EQ(Page(db, SpreadUID(db, 1), 0).left, 2 * c.width + ISpread::kSpreadGap);
    EXPECT_DOUBLE_EQ(Page(db, MasterSpreadUID(db, 0), 0).bottom, -2 * ISpread::kSpreadGap);
  }
}

// Wider, narrower, taller: each item keeps its place from its page's top
// left corner (an item on a master spread too), the spreads still lie side
// by side; undo gives every place back, redo the new ones; one step "Page
// Size".
TEST_F(PageSizeTest, ItemsKeepTheirPlaceOnTheirPagesAsThePagesChange) {
  NewDocumentOptions options;
  options.spreads = 2;
  IDataBase* db = NewDocument(options);
  const UID s1 = SpreadUID(db, 0), s2 = SpreadUID(db, 1), master = MasterSpreadUID(db, 0);
  struct Placed {
    UID spread;
    int32 page;
    UID item;
  };
  const std::vector<Placed> placed = {
      {s1, 0, AddItem(db, s1, PageItemKind::kRectangle, {50, 60, 150, 160})},
      {s1, 1, AddItem(db, s1, PageItemKind::kOval, {700, 100, 800, 200})},
      {s2, 1, AddItem(db, s2, PageItemKind::kRectangle, Page(db, s2, 1))},
      {master, 1, AddItem(db, master, PageItemKind::kRectangle, Page(db, master, 1))},
  };
  const PMRect firstBefore = Bounds(db, placed[0].item);
  std::vector<PMPoint> places;
  for (const Placed& p : placed) places.push_back(OnPage(db, p.spread, p.page, p.item));
  const struct {
    PMReal width, height;
  } cases[] = {{800, 792}, {400, 600}, {612, 1008}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ASSERT_EQ(SetPageSize(db, c.width, c.height), kSuccess);
    EXPECT_EQ(session_->HistoryFor(db)->UndoName()->GetUTF8(), "Page Size");
    EXPECT_EQ(PageSizeOf(db).width, c.width);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const PMPoint now = OnPage(db, placed[i].spread, placed[i].page, placed[i].item);
      EXPECT_NEAR(now.x, places[i].x, 1e-9) << i;
      EXPECT_NEAR(now.y, places[i].y, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(Page(db, s2, 0).left, 2 * c.width + ISpread::kSpreadGap);
    EXPECT_DOUBLE_EQ(Page(db, master, 0).bottom, -2 * ISpread::kSpreadGap);
    ASSERT_TRUE(session_->Processor().Undo(db));
    EXPECT_EQ(Bounds(db, placed[0].item), firstBefore);
    EXPECT_EQ(PageSizeOf(db).width, ISpread::kPageWidth);
    ASSERT_TRUE(session_->Processor().Redo(db));
    EXPECT_EQ(PageSizeOf(db).height, c.height);
    ASSERT_TRUE(session_->Processor().Undo(db));
  }
}

// Sizes out of range and the size the document has are refused, changing
// nothing.
TEST_F(PageSizeTest, SizesOutOfRangeAndTheSameSizeAreRefused) {
  IDataBase* db = NewDocument();
  const std::vector<uchar> before = Content(db);
  for (PMPoint size : {PMPoint{35, 500}, PMPoint{500, 7201}, PMPoint{0, 0}, PMPoint{-612, 792},
                       PMPoint{ISpread::kPageWidth, ISpread::kPageHeight}})
    EXPECT_NE(SetPageSize(db, size.x, size.y), kSuccess) << size.x << " x " << size.y;
  EXPECT_EQ(Content(db), before);
}

// The file keeps another size; at the default (never changed, or changed
// and undone, or set back) nothing of it is stored.
TEST_F(PageSizeTest, TheFileKeepsTheSizeAndNothingForTheDefault) {
  IDataBase* db = NewDocument();
  AddItem(db, SpreadUID(db, 0));
  const std::vector<uchar> plain = Saved(db, "plain.linksets");
  ASSERT_EQ(SetPageSize(db, 595.28, 841.89), kSuccess);
  EXPECT_NE(Saved(db, "a4.linksets"), plain);
  IDataBase* reopened = SaveAndReopen(db);
  ASSERT_NE(reopened, nullptr);
  EXPECT_DOUBLE_EQ(PageSizeOf(reopened).width, 595.28);
  EXPECT_DOUBLE_EQ(PageSizeOf(reopened).height, 841.89);
  ASSERT_TRUE(session_->Processor().Undo(db));
  EXPECT_EQ(Saved(db, "undone.linksets"), plain);
  ASSERT_EQ(SetPageSize(db, 400, 400), kSuccess);
  ASSERT_EQ(SetPageSize(db, ISpread::kPageWidth, ISpread::kPageHeight), kSuccess);
  EXPECT_EQ(Saved(db, "back.linksets"), plain);
}

}  // namespace
