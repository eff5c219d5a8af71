/*
 * Shows the front document's layers in a list and sends choices back to the host. Refresh rebuilds
 * the rows from the host's layer list and stores each layer's UID in its row, which RowChosen
 * reads to set the active layer. Filling the list fires the same signal as a user's choice, so
 * refreshing_ marks that time and RowChosen ignores it. RowChosen and AddLayer emit HostChanged
 * after their work; neither calls Refresh itself.
 */
#include "app/studio/LayersDock.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/studio/ActiveLayer.h"
#include "app/studio/HostItemCommands.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/session/Session.h"

namespace {

QIcon Swatch(IDataBase* db, UID layer) {
  InterfacePtr<ILayerColor> color(db, layer, UseDefaultIID());
  // Mid grey stands in for a layer without a colour.
  ILayerColor::RGB rgb = color ? color->GetRGB() : ILayerColor::RGB{0.5, 0.5, 0.5};
  QPixmap picture(14, 14);
  picture.fill(QColor::fromRgbF(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])));
  QPainter painter(&picture);
  painter.setPen(QColor(0, 0, 0, 90));
  // drawRect with a one-pixel pen covers one pixel more than its size, so 13 reaches the edge of
  // the 14-pixel picture.
  painter.drawRect(0, 0, 13, 13);
  return QIcon(picture);
}

QString LayerName(IDataBase* db, UID layer) {
  InterfacePtr<IStringData> name(db, layer, UseDefaultIID());
  return name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
}

}  // namespace

LayersDock::LayersDock(Session& session, QWidget* parent)
    : QDockWidget(tr("Layers"), parent), session_(session), list_(new QListWidget), newLayer_(new QToolButton) {
  setObjectName("layersDock");
  // DockWidgetClosable is left out, so the dock has no close button.
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  list_->setObjectName("layerList");
  list_->setMinimumWidth(100);
  // Fires for keyboard moves as well as clicks.
  connect(list_, &QListWidget::currentRowChanged, this, &LayersDock::RowChosen);
  newLayer_->setObjectName("newLayerButton");
  newLayer_->setAutoRaise(true);
  newLayer_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  newLayer_->setToolTip(tr("New Layer"));
  connect(newLayer_, &QToolButton::clicked, this, &LayersDock::AddLayer);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(list_, 1);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addStretch(1);
  bar->addWidget(newLayer_);
  column->addLayout(bar);
  setWidget(body);
}

void LayersDock::Refresh() {
  refreshing_ = true;
  list_->clear();
  IDataBase* db = session_.FrontDocument();
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  UID active = db ? ActiveLayer::Of(db) : kInvalidUID;
  // Three layers are read as 2, 1, 0 into rows 0, 1, 2; without a layer list the start is -1 and
  // no row is made.
  for (int32 i = layers ? layers->GetLayerCount() - 1 : -1; i >= 0; --i) {  // the top layer first
    UID layer = layers->GetNthLayerUID(i);
    auto* row = new QListWidgetItem(Swatch(db, layer), LayerName(db, layer), list_);
    row->setData(Qt::UserRole, static_cast<qulonglong>(layer.Get()));
    if (layer == active) {
      QFont bold = row->font();
      bold.setBold(true);
      row->setFont(bold);
      row->setToolTip(tr("The active layer: new items go here"));
      list_->setCurrentItem(row);
    }
  }
  newLayer_->setEnabled(db != nullptr);
  refreshing_ = false;
}

void LayersDock::RowChosen(int row) {
  // The row is -1 when the list has no current item, and item() then gives null.
  QListWidgetItem* item = list_->item(row);
  IDataBase* db = session_.FrontDocument();
  if (refreshing_ || !item || !db) return;
  ActiveLayer::Set(db, UID(static_cast<uint32>(item->data(Qt::UserRole).toULongLong())));
  emit HostChanged();
}

void LayersDock::AddLayer() {
  IDataBase* db = session_.FrontDocument();
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  if (!layers) return;
  // "Layer N" with the first N no layer is named with.
  QStringList names;
  for (int32 i = 0; i < layers->GetLayerCount(); ++i) names << LayerName(db, layers->GetNthLayerUID(i));
  // The search starts one past the count: with Layer 1 and Layer 3 present it tries 3, finds it
  // taken and settles on 4.
  int number = layers->GetLayerCount() + 1;
  while (names.contains(tr("Layer %1").arg(number))) ++number;
  UID layer = HostItemCommands::NewLayer(db, tr("Layer %1").arg(number).toStdString());
  if (layer != kInvalidUID) ActiveLayer::Set(db, layer);  // a new layer is drawn on next
  emit HostChanged();
}
