#pragma once

#include <cstdint>
#include <string>
#include "extensions/labelcontent/labels/EntityLabelCallback.h"

namespace Orvane { namespace CustomUncertainties {

/// The label text of the custom renderings that uncertainty shapes draw: the
/// shape's position and orientation in the label's coordinate system, how late
/// its row is, generic and category data and the label script's line. One
/// serves every shape of a manager, which names the entity before each text.
class CustomLabelContent : public LabelContent::EntityLabelCallback
{
public:
  CustomLabelContent(const LabelContent::LabelSources& sources, const kelCore::TextFormatter& formatter,
    kelCore::UnitContext& units, kelVis::ElevationQueryProxy* elevation, LabelContent::Interpreter* interpreter,
    kelVis::StatsTimer& statsTimer);

  /// The label of entity `id` drawn at `time` from its row at `rowTime`, placed at `coordinate` (ECEF).
  std::string createString(double time, double rowTime, const kelCore::Coordinate& coordinate, uint64_t id,
    const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields);
  using LabelContent::EntityLabelCallback::createString;

protected:
  ~CustomLabelContent() override;
};

} }
