/*
 * Keeps one data source that fits the type of the entity shown and forwards to it, inside a frame
 * that stays the same while sources come and go. setUniqueId replaces the source only when the
 * type changes, and then swaps its widget in the frame's layout. The frame merely borrows that
 * widget, so it is detached before the source is replaced and before the frame is destroyed.
 */
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"

#include <QFrame>
#include <QHBoxLayout>
#include "plugins/scenarioeditor/pointeditor/BeamDataSource.h"
#include "plugins/scenarioeditor/pointeditor/CustomRenderingDataSource.h"
#include "plugins/scenarioeditor/pointeditor/GateDataSource.h"
#include "plugins/scenarioeditor/pointeditor/LaserDataSource.h"
#include "plugins/scenarioeditor/pointeditor/LobDataSource.h"
#include "plugins/scenarioeditor/pointeditor/NullDataSource.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "plugins/scenarioeditor/pointeditor/ProjectorDataSource.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

EntityDataSourceProxy::EntityDataSourceProxy(
  const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter),
    units_(units),
    source_(std::make_unique<NullDataSource>()),
    frame_(std::make_unique<QFrame>()),
    layout_(new QHBoxLayout)
{
  source_->setUniqueId(0, true);
  layout_->setContentsMargins(0, 0, 0, 0);
  frame_->setLayout(layout_);
}

EntityDataSourceProxy::~EntityDataSourceProxy()
{
  // The point source deletes its own widget.
  releaseWidget_();
}

void EntityDataSourceProxy::setUniqueId(uint64_t id, bool load)
{
  // The type of the entity shown is the one its source was made for, not asked of the host again: when the
  // scenario closes, the host has let go of the entity before it says so.
  if (id != source_->uniqueId())
  {
    const DOVeri::PIScenarioObjectType_t type = getEntityType(id);
    if (type != sourceType_)
    {
      // Detached while the old source still lives, because the assignment below destroys that
      // source along with its widget.
      releaseWidget_();
      source_ = makeSource_(type);
      sourceType_ = type;
      if (QWidget* own = source_->widget())
        layout_->addWidget(own);
    }
  }
  // Also reached for an unchanged id, so that a repeated call gets through to the source with its
  // load flag.
  source_->setUniqueId(id, load);
}

QWidget* EntityDataSourceProxy::widget()
{
  return frame_.get();
}

void EntityDataSourceProxy::releaseWidget_()
{
  // takeAt hands over the layout item, which is deleted here. The widget is only unparented: as a
  // child of the frame it would be deleted by the frame as well as by its source.
  while (QLayoutItem* item = layout_->takeAt(0))
  {
    if (QWidget* own = item->widget())
      own->setParent(nullptr);
    delete item;
  }
}

std::unique_ptr<DataSource> EntityDataSourceProxy::makeSource_(DOVeri::PIScenarioObjectType_t type)
{
  switch (type)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
  {
    auto platform = std::make_unique<PlatformDataSource>(formatter_, units_);
    // Signal to signal: the connection ends with the source, so replacing the source needs no
    // disconnect.
    connect(platform.get(), &PlatformDataSource::selectedTimes, this, &EntityDataSourceProxy::selectedTimes);
    return platform;
  }
  case DOVeri::PI_OBJECT_BEAM:
    return std::make_unique<BeamDataSource>(formatter_, units_);
  case DOVeri::PI_OBJECT_GATE:
    return std::make_unique<GateDataSource>(formatter_, units_);
  case DOVeri::PI_OBJECT_LASER:
    return std::make_unique<LaserDataSource>(formatter_, units_);
  case DOVeri::PI_OBJECT_LOB:
    return std::make_unique<LobDataSource>(formatter_, units_);
  case DOVeri::PI_OBJECT_PROJECTOR:
    return std::make_unique<ProjectorDataSource>(formatter_, units_);
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return std::make_unique<CustomRenderingDataSource>(formatter_);
  default:
    // Other types get a NullDataSource, so source_ is never null and is used without a check.
    return std::make_unique<NullDataSource>();
  }
}

}
