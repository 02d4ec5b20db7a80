/*
 * Binds three yes/no values under "Scenario/" to the application settings and answers each getter
 * from its bound object, so no second copy of a value is kept here.
 */
#include "app/adapter/DataApiBoundSettings.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"

namespace Orvane::Plugin {

namespace {

std::unique_ptr<kelQt::BoundBooleanSetting> bind(kelQt::Settings& settings, const char* key, bool defaultValue,
  const char* toolTip)
{
  // The default and the tool tip travel in the metadata, so each setting is fully described where
  // the constructor binds it.
  return std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, key,
    kelQt::Settings::MetaData::makeBoolean(defaultValue, QObject::tr(toolTip), kelQt::Settings::STANDARD));
}

}

DataApiBoundSettings::DataApiBoundSettings(kelQt::Settings& settings)
  : generateOrientation_(bind(settings, "Scenario/Generate Orientation", true,
      "Generate missing orientation on incoming data.  Turn off to reduce CPU.")),
    rejectNaN_(bind(settings, "Scenario/Reject NaN", false, "Reject NaN and Infinity as Data Table values")),
    rejectDuplicateData_(bind(settings, "Scenario/Reject Duplicate Data", true,
      "Reject duplicate color commands and On/Off Commands"))
{
}

// Defaulted here because the header merely declares BoundBooleanSetting, and unique_ptr needs the
// full type to delete it.
DataApiBoundSettings::~DataApiBoundSettings() = default;

bool DataApiBoundSettings::generateOrientation() const { return generateOrientation_->value(); }
bool DataApiBoundSettings::rejectNaN() const { return rejectNaN_->value(); }
bool DataApiBoundSettings::rejectDuplicateData() const { return rejectDuplicateData_->value(); }

}
