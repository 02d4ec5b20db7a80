/*
 * Reads and writes plug-in settings through settings_ and loads or saves whole preference files.
 * Setters return 1 and getters return the caller's default when settings_ is not set. Most typed
 * getters share storedOr(), while string lists and colours have their own conversions. Colours
 * change their byte order on the way in and back again on the way out, so both directions must
 * stay in step.
 */
#include "pluginserver/qthost/ZaDezuriImpl.h"

#include <QColor>
#include <QFile>
#include <QStringList>
#include "core/text/FileUtils.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace PIServer
{

namespace
{

/// 0xRRGGBBAA to 0xAARRGGBB.
uint32_t toStoredColor(uint32_t color)
{
  // Alpha moves from the lowest byte to the highest: 0x11223344 gives 0x00112233 | 0x44000000,
  // which is 0x44112233.
  return (color >> 8) | (color << 24);
}

/// 0xAARRGGBB to 0xRRGGBBAA.
uint32_t fromStoredColor(uint32_t color)
{
  // Undoes toStoredColor(): 0x44112233 gives 0x11223300 | 0x44, which is 0x11223344 again. It
  // relies on 32-bit arithmetic to drop the bits shifted out.
  return (color << 8) | (color >> 24);
}

/// The metadata of a plug-in's colour setting with the default.
kelQt::Settings::MetaData colorMetaData(const QVariant& defaultValue)
{
  return kelQt::Settings::MetaData::makeColor(defaultValue, QString(), kelQt::Settings::ADVANCED);
}

/// The stored value converted to T when it is valid and converts; the default otherwise.
template <typename T>
T storedOr(const kelQt::SettingsModel* settings, const std::string& name, const T& defaultValue)
{
  if (!settings)
    return defaultValue;
  const QVariant value = settings->value(QString::fromStdString(name));
  if (!value.isValid() || !value.canConvert<T>())
    return defaultValue;
  return value.value<T>();
}

}

int ZaDezuriImpl::setSettingsValueStr(const std::string& name, const std::string& value)
{
  if (!settings_)
    return 1;
  settings_->setValue(QString::fromStdString(name), QString::fromStdString(value));
  return 0;
}

int ZaDezuriImpl::setSettingsValueInt(const std::string& name, int value)
{
  if (!settings_)
    return 1;
  settings_->setValue(QString::fromStdString(name), value);
  return 0;
}

int ZaDezuriImpl::setSettingsValueDouble(const std::string& name, double value)
{
  if (!settings_)
    return 1;
  settings_->setValue(QString::fromStdString(name), value);
  return 0;
}

int ZaDezuriImpl::setSettingsValueBool(const std::string& name, bool value)
{
  if (!settings_)
    return 1;
  settings_->setValue(QString::fromStdString(name), value);
  return 0;
}

int ZaDezuriImpl::setSettingsValueStringVec(const std::string& name, const std::vector<std::string>& value)
{
  if (!settings_)
    return 1;
  // QVariant can hold a QStringList directly but not a vector of std::string, so the texts are
  // copied over one by one.
  QStringList list;
  for (const std::string& text : value)
    list.append(QString::fromStdString(text));
  settings_->setValue(QString::fromStdString(name), list);
  return 0;
}

int ZaDezuriImpl::setSettingsValueColor(const std::string& name, unsigned int color)
{
  if (!settings_)
    return 1;
  // The metadata marks the value as a colour, with opaque white as the default; the value itself
  // is a plain unsigned number.
  settings_->setValue(QString::fromStdString(name), toStoredColor(color), colorMetaData(QColor(255, 255, 255, 255)),
    nullptr);
  return 0;
}

std::string ZaDezuriImpl::getSettingsValueStr(const std::string& name, const std::string& defaultValue)
{
  // T is QString because QVariant does not convert to std::string by itself; the default makes the
  // same trip there and back.
  return storedOr<QString>(settings_, name, QString::fromStdString(defaultValue)).toStdString();
}

int ZaDezuriImpl::getSettingsValueInt(const std::string& name, int defaultValue)
{
  return storedOr<int>(settings_, name, defaultValue);
}

double ZaDezuriImpl::getSettingsValueDouble(const std::string& name, double defaultValue)
{
  return storedOr<double>(settings_, name, defaultValue);
}

bool ZaDezuriImpl::getSettingsValueBool(const std::string& name, bool defaultValue)
{
  return storedOr<bool>(settings_, name, defaultValue);
}

std::vector<std::string> ZaDezuriImpl::getSettingsValueStringVec(const std::string& name,
                                                                 const std::vector<std::string>& defaultValue)
{
  if (!settings_)
    return defaultValue;
  const QVariant value = settings_->value(QString::fromStdString(name));
  // A single stored string also converts, and comes back as a list with one element.
  if (!value.isValid() || !value.canConvert<QStringList>())
    return defaultValue;
  std::vector<std::string> list;
  for (const QString& text : value.toStringList())
    list.push_back(text.toStdString());
  return list;
}

unsigned int ZaDezuriImpl::getSettingsValueColor(const std::string& name, unsigned int defaultColor)
{
  if (!settings_)
    return defaultColor;
  // The default arrives as 0xRRGGBBAA and is taken apart byte by byte: 0xFF8000C0 gives red 255,
  // green 128, blue 0 and alpha 192.
  const QColor defaultQColor((defaultColor >> 24) & 0xFF, (defaultColor >> 16) & 0xFF, (defaultColor >> 8) & 0xFF,
                             defaultColor & 0xFF);
  const QVariant value = settings_->value(QString::fromStdString(name), colorMetaData(defaultQColor), nullptr);
  if (!value.isValid() || !value.canConvert<unsigned int>())
    return defaultColor;
  // This is the type setSettingsValueColor() stores, so no conversion can fail here.
  if (value.userType() == QMetaType::UInt)
    return fromStoredColor(value.toUInt());
  bool converted = false;
  // canConvert() above judges by type and not by content, so a string gets this far. The flag
  // tells whether it really was a number; if not, the result is 0 and not the default.
  const unsigned int stored = value.toUInt(&converted);
  return converted ? fromStoredColor(stored) : 0;
}

bool ZaDezuriImpl::doesSettingExist(const std::string& name)
{
  return settings_ && settings_->value(QString::fromStdString(name)).isValid();
}

int ZaDezuriImpl::loadPrefsFile(const std::string& filename)
{
  if (!settings_)
    return 1;
  return settings_->loadSettingsFile(QFile::decodeName(kelCore::expandEnv(filename).c_str()));
}

void ZaDezuriImpl::savePrefsFile(const std::string& filename)
{
  // A missing settings object falls through to the error message, just like a failed save.
  if (settings_ && settings_->saveSettingsFileAs(QFile::decodeName(kelCore::expandEnv(filename).c_str()), false) == 0)
    return;
  errorMsg_("savePrefsFile() could not save preference file: " + kelCore::toNativeSeparators(filename));
}

}
