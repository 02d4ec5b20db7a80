/*
 * Declares the object that hands the data services three flags through the DataApiSettings
 * interface, each read from a bound setting it owns.
 */
#pragma once

#include <memory>
#include "pluginserver/dataapi/DataApiSettings.h"

namespace kelQt { class BoundBooleanSetting; class Settings; }

namespace Orvane::Plugin {

/// The three scenario settings the data services consult, bound to the application settings.
class DataApiBoundSettings : public PIServer::DataApiSettings
{
public:
  explicit DataApiBoundSettings(kelQt::Settings& settings);
  ~DataApiBoundSettings() override;

  bool generateOrientation() const override;
  bool rejectNaN() const override;
  bool rejectDuplicateData() const override;

private:
  // The pointers are filled in the constructor and not reset, so the getters read through them
  // without a null check.
  std::unique_ptr<kelQt::BoundBooleanSetting> generateOrientation_;
  std::unique_ptr<kelQt::BoundBooleanSetting> rejectNaN_;
  std::unique_ptr<kelQt::BoundBooleanSetting> rejectDuplicateData_;
};

}
