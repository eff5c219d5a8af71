/*
 * Resolves a double-click to the deepest item under it, checks that this is a text frame, and
 * hands its box, text and look to the in-place editor with two callbacks. One sends the edited
 * text to the host, the other answers whether the frame is still a page item. Both keep a UIDRef
 * and not an interface pointer, so the frame is looked up afresh when they run.
 */
#include "app/studio/TextEditing.h"

#include <QMouseEvent>

#include <string>

#include "app/studio/FrameTextLook.h"
#include "app/studio/HostItemCommands.h"
#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/TextModel.h"

TextEditing::TextEditing(LayoutCanvas& canvas, ToolBar& tools, InPlaceTextEditor& editor)
    : canvas_(canvas), tools_(tools), editor_(editor) {}

bool TextEditing::DoubleClick(QMouseEvent* event) {
  if (tools_.Current() != Tool::kSelection) return false;
  IDataBase* db = canvas_.Document();
  UID item = canvas_.DeepestItemAt(event->position());
  InterfacePtr<IFrameType> frame(db, item, UseDefaultIID());
  InterfacePtr<ITextFrame> text(db, item, UseDefaultIID());
  InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
  if (!frame || frame->GetFrameTypeCode() != IFrameType::kTextFrame || !text || !geometry) return false;
  std::string current = text->GetTextModel() ? text->GetTextModel()->UTF8() : std::string();
  PMRect bounds = geometry->GetBounds();
  QRectF area(canvas_.ToWidget({bounds.left, bounds.top}), canvas_.ToWidget({bounds.right, bounds.bottom}));
  UIDRef frameRef(db, item);
  // Both corners go through ToWidget, so the area is already in widget coordinates and the scale
  // is passed separately.
  editor_.Open(
      area, canvas_.View().Scale(), QString::fromStdString(current),
      [this, frameRef, current](const QString& edited) {
        std::string utf8 = edited.toStdString();
        // Text left as it was sends no command, so closing the editor unchanged adds no undo step.
        if (utf8 == current) return;
        HostItemCommands::SetText(frameRef, utf8);
        emit canvas_.HostChanged();
      },
      [frameRef] { return LayoutEditing::IsPageItem(frameRef.GetDataBase(), frameRef.GetUID()); },
      FrameTextLook::Of(db, item));
  return true;
}
