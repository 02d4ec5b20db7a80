#include <QAction>
#include <QWidget>
#include "qttoolkit/settings/BoundSetting.h"

namespace kelQt {

/// Hands every change of the key to its bound setting once the setting has read the key.
class BoundSetting::SettingsObserver : public Settings::Observer
{
public:
  void setBoundSetting(BoundSetting* boundSetting)
  {
    boundSetting_ = boundSetting;
  }

  void onSettingChange(const QString&, const QVariant& value) override
  {
    if (boundSetting_ != nullptr)
      boundSetting_->updateValue_(value);
  }

private:
  BoundSetting* boundSetting_ = nullptr;
};

BoundSetting::BoundSetting(QObject* parent, Settings& settings, const QString& variableName)
  : QObject(parent),
    settings_(settings),
    settingsAreObject_(dynamic_cast<QObject*>(&settings) != nullptr),
    settingsObject_(dynamic_cast<QObject*>(&settings)),
    name_(variableName),
    observer_(std::make_shared<SettingsObserver>())
{
}

BoundSetting::~BoundSetting()
{
  // Settings that are a QObject and went first took their observers with them.
  if (!settingsAreObject_ || settingsObject_)
    settings_.removeObserver(name_, observer_);
  // Whoever still holds the observer must not reach this object any more.
  observer_->setBoundSetting(nullptr);
}

Settings& BoundSetting::settings() const
{
  return settings_;
}

QString BoundSetting::variableName() const
{
  return name_;
}

QVariant BoundSetting::readValue_(const Settings::MetaData& metaData)
{
  const QVariant value = settings_.value(name_, metaData, observer_);
  observer_->setBoundSetting(this);
  return value;
}

QVariant BoundSetting::readValue_()
{
  const QVariant value = settings_.value(name_, observer_);
  observer_->setBoundSetting(this);
  return value;
}

void BoundSetting::writeValue_(const QVariant& value)
{
  settings_.setValue(name_, value);
}

int BoundSetting::metaData_(Settings::MetaData& metaData) const
{
  return settings_.metaData(name_, metaData);
}

void BoundSetting::setToolTip_(QAction* action) const
{
  Settings::MetaData metaData;
  if (metaData_(metaData) == 0)
    action->setToolTip(metaData.toolTip());
}

void BoundSetting::setToolTip_(QWidget* widget) const
{
  Settings::MetaData metaData;
  if (metaData_(metaData) == 0)
    widget->setToolTip(metaData.toolTip());
}

}
