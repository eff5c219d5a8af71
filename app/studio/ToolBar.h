// The tool bar of the layout: the Selection tool and the tools that draw page
// items, one checked at a time, each with a one-letter shortcut that its tip
// shows ("Rectangle (M)"), and the Polygon tool's number of sides.
#pragma once

#include <QToolBar>

#include <vector>

class QAction;
class QActionGroup;
class QSpinBox;

enum class Tool { kSelection, kRectangle, kEllipse, kLine, kPolygon, kTextFrame, kGraphicFrame };

class ToolBar : public QToolBar {
  Q_OBJECT

 public:
  explicit ToolBar(QWidget* parent = nullptr);

  Tool Current() const { return current_; }
  void Choose(Tool tool);
  // The action of a tool ("toolRectangle", ...), as the tool bar shows it.
  QAction* ActionOf(Tool tool) const;
  // The Polygon tool's sides (3 or more).
  int Sides() const;
  QSpinBox* SidesBox() const { return sides_; }

 signals:
  void ToolChanged(Tool tool);

 private:
  struct Entry {
    Tool tool;
    QAction* action;
  };
  std::vector<Entry> entries_;
  QActionGroup* group_;
  QSpinBox* sides_;
  Tool current_ = Tool::kSelection;
};
