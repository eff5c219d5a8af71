// Text colours and fonts of text frames: the host's set-text-style command
// (undo, redo, groups, the parts given, refusals), the colour and face the
// drawing shows the text in, what copies keep, and the file: a style saved
// and opened again, a document without one stored as before, a stored font
// family the host doesn't know refused.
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
#include "host/layout/ITextFrame.h"
#include "host/layout/ITextStyle.h"
#include "host/layout/TextModel.h"
#include "tests/support/HostFixture.h"

namespace {

using Colour = ITextStyle::Colour;

// A port that notes the colour and face each piece of text is shown in.
class TextInkPort final : public IGraphicsPort {
 public:
  std::vector<std::vector<PMReal>> shown;
  std::vector<FontFace> faces;

  void Save() override {}
  void Restore() override {}
  void Translate(PMReal, PMReal) override {}
  void Scale(PMReal, PMReal) override {}
  void ClipRect(const PMRect&) override {}
  void NewPath() override {}
  void SetRGBColor(PMReal r, PMReal g, PMReal b) override { rgb_ = {r, g, b}; }
  void SetLineWidth(PMReal) override {}
  void StrokeRect(const PMRect&) override {}
  void FillRect(const PMRect&) override {}
  void MoveTo(PMPoint) override {}
  void LineTo(PMPoint) override {}
  void CurveTo(PMPoint, PMPoint, PMPoint) override {}
  void ClosePath() override {}
  void FillPath() override {}
  void StrokePath() override {}
  void SetFontSize(PMReal) override {}
  void SetFontFace(const FontFace& face) override { face_ = face; }
  PMReal TextWidth(const std::string& text) override { return static_cast<PMReal>(text.size()) * 5; }
  void ShowText(PMPoint, const std::string&) override {
    shown.push_back(rgb_);
    faces.push_back(face_);
  }

 private:
  std::vector<PMReal> rgb_{0, 0, 0};
  FontFace face_;
};

const Colour kWhite = Colour::Of(255, 255, 255);
const Colour kRed = Colour::Of(200, 30, 40);
const std::vector<PMReal> kDarkGrey{0.08, 0.08, 0.10};

std::vector<PMReal> RGBOf(Colour c) { return {c.red / 255.0, c.green / 255.0, c.blue / 255.0}; }

class TextStyleTest : public HostFixture {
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
  ErrorCode SetStyle(const std::vector<UID>& items, Colour colour, FontFace font, int32 parts) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTextStyleCmdBoss));
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    command->SetItemList(list);
    InterfacePtr<ITextStyle>(command, UseDefaultIID())->SetColour(colour);
    InterfacePtr<ITextStyle>(command, UseDefaultIID())->SetFont(font);
    InterfacePtr<IIntData>(command, UseDefaultIID())->Set(parts);
    return CmdUtils::ProcessCommand(command);
  }
  ErrorCode SetColour(const std::vector<UID>& items, Colour colour, int32 parts = ITextStyle::kColourPart) {
    return SetStyle(items, colour, {}, parts);
  }
  ErrorCode SetFont(const std::vector<UID>& items, FontFace font, int32 parts) { return SetStyle(items, {}, font, parts); }
  FontFace FontOf(UID frame, IDataBase* db = nullptr) {
    InterfacePtr<ITextFrame> text(db ? db : db_, frame, UseDefaultIID());
    return text->GetFont();
  }
  Colour ColourOf(UID frame, IDataBase* db = nullptr) {
    InterfacePtr<ITextFrame> text(db ? db : db_, frame, UseDefaultIID());
    return text->GetTextColour();
  }
  TextInkPort DrawnPort(UID frame) {
    TextInkPort port;
    GraphicsContext context{db_, &port, 1};
    InterfacePtr<IShape>(db_, frame, UseDefaultIID())->Draw(&context, 0);
    return port;
  }
  std::vector<std::vector<PMReal>> Drawn(UID frame) { return DrawnPort(frame).shown; }
  UID Group(const std::vector<UID>& items) {
    InterfacePtr<ICommand> group(CmdUtils::CreateCommand(kGroupCmdBoss));
    UIDList list(db_);
    for (UID uid : items) list.Append(uid);
    group->SetItemList(list);
    EXPECT_EQ(CmdUtils::ProcessCommand(group), kSuccess);
    return group->GetItemList()->At(0);
  }
  std::vector<UID> Children(UID node, IDataBase* db) {
    InterfacePtr<IHierarchy> hierarchy(db, node, UseDefaultIID());
    std::vector<UID> children;
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
    return children;
  }
  std::vector<uchar> Saved(const std::string& name) {
    std::string error;
    EXPECT_TRUE(DocumentFile::Save(*db_, TempPath(name), &error)) << error;
    std::ifstream file(TempPath(name), std::ios::binary);
    return std::vector<uchar>(std::istreambuf_iterator<char>(file), {});
  }

  IDataBase* db_ = nullptr;
};

// Every line is drawn in the frame's colour, one step "Text Colour"; undo
// gives the dark grey back, redo the colour; a group passes it to its text
// frames and leaves its other items alone.
TEST_F(TextStyleTest, AFrameTakesItsColourAndUndoAndRedoFollow) {
  const UID frame = Frame("one\ntwo");
  EXPECT_EQ(Drawn(frame), (std::vector<std::vector<PMReal>>{kDarkGrey, kDarkGrey}));
  ASSERT_EQ(SetColour({frame}, kWhite), kSuccess);
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Text Colour");
  EXPECT_EQ(ColourOf(frame), kWhite);
  EXPECT_EQ(Drawn(frame), (std::vector<std::vector<PMReal>>{RGBOf(kWhite), RGBOf(kWhite)}));
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(ColourOf(frame), Colour{});
  EXPECT_EQ(Drawn(frame), (std::vector<std::vector<PMReal>>{kDarkGrey, kDarkGrey}));
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(ColourOf(frame), kWhite);

  const UID other = Frame();
  const UID box = AddItem(db_, SpreadUID(db_, 0));
  ASSERT_EQ(SetColour({Group({other, box})}, kRed), kSuccess);
  EXPECT_EQ(ColourOf(other), kRed);
  EXPECT_EQ(ColourOf(box), Colour{}) << "not a text frame";
}

// Refused, changing nothing: no part or an unknown one, items without a
// text frame, what is not a page item, an item named twice.
TEST_F(TextStyleTest, WhatCanNotTakeAStyleIsRefused) {
  const UID frame = Frame();
  const UID box = AddItem(db_, SpreadUID(db_, 0));
  const std::vector<uchar> before = Content(db_);
  const struct {
    std::vector<UID> items;
    int32 parts;
  } cases[] = {{{frame}, 0},
               {{frame}, 16},
               {{box}, ITextStyle::kColourPart},
               {{SpreadUID(db_, 0)}, ITextStyle::kColourPart},
               {{frame, frame}, ITextStyle::kColourPart}};
  for (const auto& c : cases) EXPECT_NE(SetColour(c.items, kRed, c.parts), kSuccess) << c.parts;
  EXPECT_EQ(Content(db_), before);
}

// A font's parts go each alone, every frame keeping the rest of its font
// (and its colour), one step "Font"; the text is drawn in the face; undo
// and redo follow.
TEST_F(TextStyleTest, AFontTakesThePartsGivenAndIsDrawnInIt) {
  const UID a = Frame("one\ntwo"), b = Frame();
  using Family = FontFace::Family;
  ASSERT_EQ(SetColour({a}, kRed), kSuccess);
  ASSERT_EQ(SetFont({a, b}, {Family::kSerif, true, true}, ITextStyle::kFamilyPart), kSuccess);
  EXPECT_EQ(session_->HistoryFor(db_)->UndoName()->GetUTF8(), "Font");
  ASSERT_EQ(SetFont({b}, {Family::kMono, true, false}, ITextStyle::kBoldPart), kSuccess);
  EXPECT_EQ(FontOf(a), (FontFace{Family::kSerif, false, false}));
  EXPECT_EQ(FontOf(b), (FontFace{Family::kSerif, true, false}));
  EXPECT_EQ(ColourOf(a), kRed) << "a font leaves the colour";
  ASSERT_EQ(SetFont({a}, {Family::kSans, false, true}, ITextStyle::kItalicPart | ITextStyle::kFamilyPart), kSuccess);
  const FontFace italic{Family::kSans, false, true};
  EXPECT_EQ(DrawnPort(a).faces, (std::vector<FontFace>{italic, italic}));
  EXPECT_EQ(DrawnPort(a).shown.front(), RGBOf(kRed));
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(FontOf(a), (FontFace{Family::kSerif, false, false}));
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(FontOf(a), italic);
  EXPECT_EQ(DrawnPort(Frame()).faces, (std::vector<FontFace>{FontFace{}})) << "a new frame's face";
}

// Duplicate, paste into another document and duplicate spread copy the
// colour and font with the frame.
TEST_F(TextStyleTest, CopiesKeepTheStyle) {
  const UID frame = Frame();
  const UID box = AddItem(db_, SpreadUID(db_, 0));
  const UID group = Group({frame, box});
  ASSERT_EQ(SetColour({frame}, kRed), kSuccess);
  const FontFace serif{FontFace::Family::kSerif, true, false};
  ASSERT_EQ(SetFont({frame}, serif, ITextStyle::kFontParts), kSuccess);
  auto expectColoured = [&](UID copiedGroup, IDataBase* db) {
    const std::vector<UID> members = Children(copiedGroup, db);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(ColourOf(members[0], db), kRed);
    EXPECT_EQ(FontOf(members[0], db), serif);
    EXPECT_EQ(ColourOf(members[1], db), Colour{});
  };

  InterfacePtr<ICommand> duplicate(CmdUtils::CreateCommand(kDuplicatePageItemsCmdBoss));
  duplicate->SetItemList(UIDList(UIDRef(db_, group)));
  InterfacePtr<IPointData>(duplicate, UseDefaultIID())->Set({20, 20});
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  expectColoured(duplicate->GetItemList()->At(0), db_);

  InterfacePtr<ICommand> spreadCopy(CmdUtils::CreateCommand(kDuplicateSpreadCmdBoss));
  spreadCopy->SetItemList(UIDList(UIDRef(db_, SpreadUID(db_, 0))));
  ASSERT_EQ(CmdUtils::ProcessCommand(spreadCopy), kSuccess);
  expectColoured(Children(spreadCopy->GetItemList()->At(0), db_).at(0), db_);

  ASSERT_TRUE(session_->Clipboard().Copy(UIDList(UIDRef(db_, group))));
  IDataBase* other = NewDocument();
  InterfacePtr<ICommand> paste(CmdUtils::CreateCommand(kPastePageItemsCmdBoss));
  paste->SetItemList(UIDList(UIDRef(other, SpreadUID(other, 0))));
  InterfacePtr<IPointData>(paste, UseDefaultIID())->Set({0, 0});
  ASSERT_EQ(CmdUtils::ProcessCommand(paste), kSuccess);
  expectColoured(paste->GetItemList()->At(0), other);
}

// A colour and a font are saved and come back; a document whose frames have
// the dark grey and the sans-serif (never styled, styled and undone, or
// given them again) stores the bytes it stored before text styles existed;
// a stored font family the host doesn't know is refused.
TEST_F(TextStyleTest, TheFileKeepsColoursAndOnlyThem) {
  const UID frame = Frame();
  const std::vector<uchar> plain = Saved("plain.linksets");
  ASSERT_EQ(SetColour({frame}, kRed), kSuccess);
  EXPECT_NE(Saved("coloured.linksets"), plain);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Saved("undone.linksets"), plain);
  ASSERT_EQ(SetColour({frame}, kWhite), kSuccess);
  ASSERT_EQ(SetColour({frame}, Colour{}), kSuccess);
  EXPECT_EQ(Saved("grey-again.linksets"), plain);

  ASSERT_EQ(SetFont({frame}, {FontFace::Family::kSerif, false, false}, ITextStyle::kFamilyPart), kSuccess);
  ASSERT_EQ(SetFont({frame}, {}, ITextStyle::kFontParts), kSuccess);
  EXPECT_EQ(Saved("sans-again.linksets"), plain);

  const FontFace mono{FontFace::Family::kMono, true, true};
  ASSERT_EQ(SetFont({frame}, mono, ITextStyle::kFontParts), kSuccess);
  std::vector<uchar> styled = Saved("font.linksets");
  ASSERT_EQ(SetColour({frame}, kRed), kSuccess);
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(ColourOf(frame, reopened), kRed);
  EXPECT_EQ(FontOf(frame, reopened), mono);
  EXPECT_EQ(InterfacePtr<ITextFrame>(reopened, frame, UseDefaultIID())->GetTextModel()->UTF8(), "Hello");

  // A font family the host doesn't know is damage: refused, saying what.
  const std::string story = "Hello";
  auto at = std::search(styled.begin(), styled.end(), story.begin(), story.end());
  ASSERT_NE(at, styled.end());
  at[story.size() + 8 + 4] = 3;  // the family, after the text size and the colour
  DocumentFile::RepairChecksum(styled);
  std::string error;
  EXPECT_EQ(DocumentFile::Decode(styled, session_->Model(), nullptr, &error), nullptr);
  EXPECT_NE(error.find("unknown font family 3"), std::string::npos) << error;
}

}  // namespace
