/*
 * Connects the widgets of a generated form to the base class, which shows the layer's values and
 * writes edits back to it.
 */
#include "extensions/mapeditor/OtherLayerSettings.h"

#include "ui_OtherLayerSettings.h"

namespace Orvane { namespace MapEditor {

OtherLayerSettings::OtherLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent),
    ui_(std::make_unique<Ui_OtherLayerSettings>())
{
  // Creates the widgets, so it must come before the bindings.
  ui_->setupUi(this);
  bindVisibleAndName_(ui_->visibleCheck, ui_->nameEdit, tr("Toggle the visibility of the selected layer."),
    tr("Set the name of the selected layer.<p>Used to identify the layer in the Map Editor layer list."));
  bindOpacity_(ui_->opacitySliderSpin,
    tr("Set the opacity of the selected layer.<p>A value of 100 is opaque, a value of 0 is transparent."));
}

OtherLayerSettings::~OtherLayerSettings() = default;

void OtherLayerSettings::setLayer(osgEarth::VisibleLayer* layer)
{
  // Goes first: showOpacity_ ignores a layer that is not yet the observed one.
  showLayer_(layer);
  showOpacity_(layer);
}

void OtherLayerSettings::updateVisible(osgEarth::VisibleLayer* layer)
{
  showVisible_(layer);
}

void OtherLayerSettings::updateOpacity(osgEarth::VisibleLayer* layer)
{
  showOpacity_(layer);
}

} }
