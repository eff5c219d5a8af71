// Text sizes of text frames: the host's set-text-size command (undo, redo,
// groups, refusals), the size the drawing sets the text in, what copies
// keep, and the file: a size saved and opened again, a frame of the default
// size stored as before.
#include <fstream>
#include <iterator>
#include <vector>

#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/db/DocumentFile.h"
#include "host/drawing/FrameText.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "tests/support/HostFixture.h"

namespace {

// A port that notes the font sizes text is shown in.
class FontSizePort final : public IGraphicsPort {
 public:
  std::vector<PMReal> shown;

  void Save() override {}
  void Restore() override {}
  void Translate(PMReal, PMReal) override {}
  void Scale(PMReal, PMReal) override {}
  void ClipRect(const PMRect&) override {}
  void NewPath() override {}
  void SetRGBColor(PMReal, PMReal, PMReal) override {}
  void SetLineWidth(PMReal) override {}
  void StrokeRect(const PMRect&) override {}
  void FillRect(const PMRect&) override {}
  void MoveTo(PMPoint) override {}
  void LineTo(PMPoint) override {}
  void CurveTo(PMPoint, PMPoint, PMPoint) override {}
  void ClosePath() override {}
  void FillPath() override {}
  void StrokePath() override {}
  void SetFontSize(PMReal size) override { size_ = size; }
  void SetFontFace(const FontFace&) override {}
  PMReal TextWidth(const std::string& text) override { return static_cast<PMReal>(text.size()) * size_ / 2; }
  void ShowText(PMPoint, const std::string&) override { shown.push_back(size_); }

 private:
  PMReal size_ = 0;
};

class TextSizeTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    db_ = NewDocument();
  }
  UID Frame(const std::string& text = "Hello") {
    const UID frame = AddItem(db_, SpreadUID(db_, 0), PageItemKind::kTextFrame, {10, 10, 400, 200});
    InterfacePtr<ITextFrame>(db_, frame, UseDefaultIID())->SetText(text);
    return frame;
  }
  ErrorCode SetSize(const std::vector<UID>& items, int32 tenths, IDataBase* db = nullptr) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTextSizeCmdBoss));
    UIDList list(db ? db : db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(tenths);
    return CmdUtils::ProcessCommand(command);
  }
  PMReal Size(UID frame, IDataBase* db = nullptr) {
    InterfacePtr<ITextFrame> text(db ? db : db_, frame, UseDefaultIID());
    return text->GetTextSize();
  }
  std::vector<PMReal> Drawn(UID frame) {
    FontSizePort port;
    GraphicsContext context{db_, &port, 1};
    InterfacePtr<IShape>(db_, frame, UseDefaultIID())->Draw(&context, 0);
    return port.shown;
  }
  std::vector<uchar> Saved(const std::string& name) {
    std::string error;
    EXPECT_TRUE(DocumentFile::Save(*db_, TempPath(name), &error)) << error;
    std::ifstream file(TempPath(name), std::ios::binary);
    return std::vector<uchar>(std::istreambuf_iterator<char>(file), {});
  }

  IDataBase* db_ = nullptr;
};

// The text is drawn in the frame's size (each line), one step "Text Size";
// undo gives the default back, redo the size; a group passes it to its
// frames and leaves its other items alone.
TEST_F(TextSizeTest, AFrameTakesItsSizeAndUndoAndRedoFollow) {
  const UID frame = Frame("one\ntwo");
  EXPECT_EQ(Drawn(frame), (std::vector<PMReal>{FrameText::kSize, FrameText::kSize}));
  ASSERT_EQ(SetSize({frame}, 245), kSuccess);
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Text Size");
  EXPECT_DOUBLE_EQ(Size(frame), 24.5);
  EXPECT_EQ(Drawn(frame), (std::vector<PMReal>{24.5, 24.5}));
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_DOUBLE_EQ(Size(frame), FrameText::kSize);
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_DOUBLE_EQ(Size(frame), 24.5);

  const UID other = Frame();
  const UID box = AddItem(db_, SpreadUID(db_, 0));
  InterfacePtr<ICommand> group(CmdUtils::CreateCommand(kGroupCmdBoss));
  UIDList members(db_);
  members.Append(other);
  members.Append(box);
  group->SetItemList(members);
  ASSERT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
  ASSERT_EQ(SetSize({group->GetItemList()->At(0)}, 80), kSuccess);
  EXPECT_DOUBLE_EQ(Size(other), 8);
  EXPECT_DOUBLE_EQ(Size(box), FrameText::kSize) << "not a text frame";
}

// Refused, changing nothing: sizes out of range, items without a text frame,
// what is not a page item.
TEST_F(TextSizeTest, WhatCanNotTakeASizeIsRefused) {
  const UID frame = Frame();
  const UID box = AddItem(db_, SpreadUID(db_, 0));
  const std::vector<uchar> before = Content(db_);
  const struct {
    std::vector<UID> items;
    int32 tenths;
  } cases[] = {{{frame}, 39}, {{frame}, 2881}, {{frame}, -100}, {{box}, 120}, {{SpreadUID(db_, 0)}, 120}};
  for (const auto& c : cases) EXPECT_NE(SetSize(c.items, c.tenths), kSuccess) << c.tenths;
  EXPECT_EQ(Content(db_), before);
}

// The file keeps a size; a frame of the default size is stored as before
// (never sized, sized and undone, or sized back); copies keep the size.
TEST_F(TextSizeTest, TheFileAndCopiesKeepTheSize) {
  const UID frame = Frame();
  const std::vector<uchar> plain = Saved("plain.linksets");
  ASSERT_EQ(SetSize({frame}, 180), kSuccess);
  EXPECT_NE(Saved("sized.linksets"), plain);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Saved("undone.linksets"), plain);
  ASSERT_EQ(SetSize({frame}, 300), kSuccess);
  ASSERT_EQ(SetSize({frame}, static_cast<int32>(FrameText::kSize * 10)), kSuccess);
  EXPECT_EQ(Saved("back.linksets"), plain);

  ASSERT_EQ(SetSize({frame}, 180), kSuccess);
  InterfacePtr<ICommand> duplicate(CmdUtils::CreateCommand(kDuplicatePageItemsCmdBoss));
  duplicate->SetItemList(UIDList(UIDRef(db_, frame)));
  InterfacePtr<IPointData>(duplicate, UseDefaultIID())->Set({10, 10});
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  EXPECT_DOUBLE_EQ(Size(duplicate->GetItemList()->At(0)), 18);
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_DOUBLE_EQ(Size(frame, reopened), 18);
  EXPECT_EQ(InterfacePtr<ITextFrame>(reopened, frame, UseDefaultIID())->GetTextModel()->UTF8(), "Hello");
}

}  // namespace
