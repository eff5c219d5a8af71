// Fills and strokes of page items: the host's set-paint command (undo, redo,
// refusals), what the drawing makes of a paint, what copies keep, and the
// file: a paint saved and opened again, a document without paints stored as
// before.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/db/DocumentFile.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IItemPaint.h"
#include "tests/support/HostFixture.h"

namespace {

using Paint = IItemPaint::Paint;

// A port that notes the colour of every fill and stroke drawn on it.
class InkPort final : public IGraphicsPort {
 public:
  struct Mark {
    bool fill;
    PMReal rgb[3];
  };
  std::vector<Mark> marks;

  void Save() override {}
  void Restore() override {}
  void Translate(PMReal, PMReal) override {}
  void Scale(PMReal, PMReal) override {}
  void ClipRect(const PMRect&) override {}
  void NewPath() override {}
  void SetRGBColor(PMReal r, PMReal g, PMReal b) override { rgb_[0] = r, rgb_[1] = g, rgb_[2] = b; }
  void SetLineWidth(PMReal) override {}
  void StrokeRect(const PMRect&) override { Note(false); }
  void FillRect(const PMRect&) override { Note(true); }
  void MoveTo(PMPoint) override {}
  void LineTo(PMPoint) override {}
  void CurveTo(PMPoint, PMPoint, PMPoint) override {}
  void ClosePath() override {}
  void FillPath() override { Note(true); }
  void StrokePath() override { Note(false); }
  void SetFontSize(PMReal) override {}
  void SetFontFace(const FontFace&) override {}
  PMReal TextWidth(const std::string& text) override { return static_cast<PMReal>(text.size()) * 5; }
  void ShowText(PMPoint, const std::string&) override {}

  // Whether a fill (or stroke) of the colour `c` was drawn.
  bool Drew(bool fill, Paint c) const {
    return std::any_of(marks.begin(), marks.end(), [&](const Mark& m) {
      return m.fill == fill && m.rgb[0] == c.red / 255.0 && m.rgb[1] == c.green / 255.0 && m.rgb[2] == c.blue / 255.0;
    });
  }
  std::size_t Count(bool fill) const {
    return static_cast<std::size_t>(std::count_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.fill == fill; }));
  }

 private:
  void Note(bool fill) { marks.push_back({fill, {rgb_[0], rgb_[1], rgb_[2]}}); }
  PMReal rgb_[3] = {0, 0, 0};
};

const Paint kRed = Paint::Colour(200, 30, 40);
const Paint kBlue = Paint::Colour(10, 60, 220);

class ItemPaintTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    NewDocumentOptions options;
    options.spreads = 2;
    db_ = NewDocument(options);
  }

  ErrorCode SetPaint(const std::vector<UID>& items, int32 parts, Paint paint, IDataBase* db = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetItemPaintCmdBoss));
    UIDList list(db ? db : db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    InterfacePtr<IItemPaint> data(command, UseDefaultIID());
    InterfacePtr<IIntData> which(command, UseDefaultIID());
    data->SetFill(paint);
    data->SetStroke(paint);
    which->Set(parts);
    return CmdUtils::ProcessCommand(command);
  }
  Paint Fill(UID item, IDataBase* db = nullptr) {
    InterfacePtr<IItemPaint> paint(db ? db : db_, item, UseDefaultIID());
    return paint ? paint->GetFill() : Paint::None();
  }
  Paint Stroke(UID item, IDataBase* db = nullptr) {
    InterfacePtr<IItemPaint> paint(db ? db : db_, item, UseDefaultIID());
    return paint ? paint->GetStroke() : Paint::None();
  }
  InkPort Drawn(UID item) {
    InkPort port;
    GraphicsContext context{db_, &port, 1};
    InterfacePtr<IShape> shape(db_, item, UseDefaultIID());
    shape->Draw(&context, 0);
    return port;
  }
  UID Group(const std::vector<UID>& items) {
    InterfacePtr<ICommand> group(CmdUtils::CreateCommand(kGroupCmdBoss));
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    group->SetItemList(list);
    EXPECT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
    return group->GetItemList()->At(0);
  }
  std::vector<UID> Children(UID node, IDataBase* db = nullptr) {
    InterfacePtr<IHierarchy> hierarchy(db ? db : db_, node, UseDefaultIID());
    std::vector<UID> children;
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
    return children;
  }
  std::string UndoName() { return session_->HistoryFor(db_)->UndoName()->GetUTF8(); }
  static std::vector<uchar> FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uchar>(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<uchar> Saved(const std::string& name) {
    std::string error;
    EXPECT_TRUE(DocumentFile::Save(*db_, TempPath(name), &error)) << error;
    return FileBytes(TempPath(name));
  }

  IDataBase* db_ = nullptr;
};

// Each kind of item takes a fill, a stroke or both, and draws them; undo
// gives the layer's look back, redo the paint; the step has the part's name.
TEST_F(ItemPaintTest, AnItemTakesItsPaintAndUndoAndRedoFollow) {
  const struct {
    PageItemKind kind;
    int32 parts;
    const char* name;
    bool fills;  // whether the kind has an inside to fill
  } cases[] = {
      {PageItemKind::kRectangle, IItemPaint::kFillPart, "Set Fill", true},
      {PageItemKind::kOval, IItemPaint::kStrokePart, "Set Stroke", true},
      {PageItemKind::kLine, IItemPaint::kStrokePart, "Set Stroke", false},
      {PageItemKind::kPolygon, IItemPaint::kFillPart | IItemPaint::kStrokePart, "Set Fill and Stroke", true},
      {PageItemKind::kTextFrame, IItemPaint::kFillPart | IItemPaint::kStrokePart, "Set Fill and Stroke", true},
      {PageItemKind::kEmptyGraphicFrame, IItemPaint::kFillPart, "Set Fill", true},
      {PageItemKind::kGraphicFrame, IItemPaint::kStrokePart, "Set Stroke", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PageItemKindName(c.kind));
    const UID item = AddItem(db_, SpreadUID(db_, 0), c.kind);
    const InkPort before = Drawn(item);
    ASSERT_EQ(SetPaint({item}, c.parts, kRed), kSuccess);
    EXPECT_EQ(UndoName(), c.name);
    const bool fill = c.parts & IItemPaint::kFillPart, stroke = c.parts & IItemPaint::kStrokePart;
    EXPECT_EQ(Fill(item), fill ? kRed : Paint{});
    EXPECT_EQ(Stroke(item), stroke ? kRed : Paint{});
    const InkPort after = Drawn(item);
    EXPECT_EQ(after.Drew(true, kRed), fill && c.fills);
    EXPECT_EQ(after.Drew(false, kRed), stroke);

    ASSERT_TRUE(session_->Processor().Undo(db_));
    EXPECT_EQ(Fill(item), Paint{});
    EXPECT_EQ(Stroke(item), Paint{});
    EXPECT_EQ(Drawn(item).marks.size(), before.marks.size());
    ASSERT_TRUE(session_->Processor().Redo(db_));
    EXPECT_EQ(Fill(item), fill ? kRed : Paint{});
    EXPECT_EQ(Stroke(item), stroke ? kRed : Paint{});
  }
}

// "None" leaves the part out of the drawing; a group stands for its members.
TEST_F(ItemPaintTest, NoneDrawsNothingAndAGroupPaintsItsMembers) {
  const UID a = AddItem(db_, SpreadUID(db_, 0));
  const UID b = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kOval);
  const UID group = Group({a, b});
  ASSERT_EQ(SetPaint({group}, IItemPaint::kFillPart, Paint::None()), kSuccess);
  ASSERT_EQ(SetPaint({group}, IItemPaint::kStrokePart, kBlue), kSuccess);
  for (UID member : {a, b}) {
    EXPECT_EQ(Fill(member), Paint::None());
    EXPECT_EQ(Stroke(member), kBlue);
    const InkPort port = Drawn(member);
    EXPECT_EQ(port.Count(true), 0u);
    EXPECT_TRUE(port.Drew(false, kBlue));
  }
}

// Refused, changing nothing: no part, an unknown part, what is not a page
// item, an item named twice, items none of which has a paint.
TEST_F(ItemPaintTest, WhatCanNotBePaintedIsRefused) {
  const UID item = AddItem(db_, SpreadUID(db_, 0));
  const UID button = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kButton);
  const std::vector<uchar> before = Content(db_);
  const struct {
    std::vector<UID> items;
    int32 parts;
  } cases[] = {
      {{item}, 0},
      {{item}, 4},
      {{SpreadUID(db_, 0)}, IItemPaint::kFillPart},
      {{item, item}, IItemPaint::kFillPart},
      {{button}, IItemPaint::kFillPart},
  };
  for (const auto& c : cases) EXPECT_NE(SetPaint(c.items, c.parts, kRed), kSuccess) << c.parts;
  EXPECT_EQ(Content(db_), before);
  EXPECT_EQ(SetPaint({item, button}, IItemPaint::kFillPart, kRed), kSuccess) << "the button keeps its look";
  EXPECT_EQ(Fill(item), kRed);
}

// Duplicate, paste (into another document too) and duplicate spread copy
// the paint with the items.
TEST_F(ItemPaintTest, CopiesKeepThePaint) {
  const UID a = AddItem(db_, SpreadUID(db_, 0));
  const UID b = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kTextFrame);
  const UID group = Group({a, b});
  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart, kRed), kSuccess);
  ASSERT_EQ(SetPaint({b}, IItemPaint::kStrokePart, kBlue), kSuccess);
  auto expectPainted = [&](UID copiedGroup, IDataBase* db) {
    const std::vector<UID> members = Children(copiedGroup, db);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(Fill(members[0], db), kRed);
    EXPECT_EQ(Stroke(members[1], db), kBlue);
    EXPECT_EQ(Fill(members[1], db), Paint{});
  };

  InterfacePtr<ICommand> duplicate(CmdUtils::CreateCommand(kDuplicatePageItemsCmdBoss));
  duplicate->SetItemList(UIDList(UIDRef(db_, group)));
  InterfacePtr<IPointData>(duplicate, UseDefaultIID())->Set({20, 20});
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  expectPainted(duplicate->GetItemList()->At(0), db_);

  InterfacePtr<ICommand> spreadCopy(CmdUtils::CreateCommand(kDuplicateSpreadCmdBoss));
  spreadCopy->SetItemList(UIDList(UIDRef(db_, SpreadUID(db_, 0))));
  ASSERT_EQ(CmdUtils::ProcessCommand(spreadCopy), kSuccess);
  expectPainted(Children(spreadCopy->GetItemList()->At(0)).at(0), db_);

  ASSERT_TRUE(session_->Clipboard().Copy(UIDList(UIDRef(db_, group))));
  IDataBase* other = NewDocument();
  InterfacePtr<ICommand> paste(CmdUtils::CreateCommand(kPastePageItemsCmdBoss));
  paste->SetItemList(UIDList(UIDRef(other, SpreadUID(other, 0))));
  InterfacePtr<IPointData>(paste, UseDefaultIID())->Set({0, 0});
  ASSERT_EQ(CmdUtils::ProcessCommand(paste), kSuccess);
  expectPainted(paste->GetItemList()->At(0), other);
}

// A paint is saved and comes back when the file is opened; a document whose
// items have the layer's look (never painted, or painted and undone, or given
// the layer's look again) stores the bytes it stored before paints existed:
// no paint is written at all.
TEST_F(ItemPaintTest, TheFileKeepsPaintsAndOnlyThem) {
  const UID a = AddItem(db_, SpreadUID(db_, 0));
  const UID b = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kLine);
  const std::vector<uchar> plain = Saved("plain.linksets");
  const uchar paintID[] = {0xF0, 0x2D, 0x00, 0x00};
  EXPECT_EQ(std::search(plain.begin(), plain.end(), std::begin(paintID), std::end(paintID)), plain.end());

  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart, kRed), kSuccess);
  ASSERT_EQ(SetPaint({b}, IItemPaint::kStrokePart, Paint::None()), kSuccess);
  EXPECT_NE(Saved("painted.linksets"), plain);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Saved("undone.linksets"), plain);
  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart, kBlue), kSuccess);
  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart, Paint{}), kSuccess);
  EXPECT_EQ(Saved("layer-look-again.linksets"), plain);

  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart | IItemPaint::kStrokePart, kRed), kSuccess);
  ASSERT_EQ(SetPaint({b}, IItemPaint::kStrokePart, Paint::None()), kSuccess);
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Fill(a, reopened), kRed);
  EXPECT_EQ(Stroke(a, reopened), kRed);
  EXPECT_EQ(Stroke(b, reopened), Paint::None());
  EXPECT_EQ(Fill(b, reopened), Paint{});
}

// A stored paint of a kind the host doesn't know is damage: the file is
// refused, saying what and where.
TEST_F(ItemPaintTest, AnUnknownPaintKindIsRefused) {
  const UID a = AddItem(db_, SpreadUID(db_, 0));
  ASSERT_EQ(SetPaint({a}, IItemPaint::kFillPart, kRed), kSuccess);
  std::vector<uchar> bytes = Saved("painted.linksets");
  const uchar part[] = {0xF0, 0x2D, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00};
  auto at = std::search(bytes.begin(), bytes.end(), std::begin(part), std::end(part));
  ASSERT_NE(at, bytes.end());
  at[sizeof part] = 7;  // the fill's kind
  DocumentFile::RepairChecksum(bytes);
  std::string error;
  EXPECT_EQ(DocumentFile::Decode(bytes, session_->Model(), nullptr, &error), nullptr);
  EXPECT_NE(error.find("unknown paint kind 7"), std::string::npos) << error;
}

}  // namespace
