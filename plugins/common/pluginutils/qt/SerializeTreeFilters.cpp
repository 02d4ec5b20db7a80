/*
 * Converts a composite's filter settings to host settings and back. Saving writes the values and a
 * list of their stored names; restoring starts from that list, so a value it does not name is not
 * read.
 */
#include "plugins/common/pluginutils/qt/SerializeTreeFilters.h"

#include <vector>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include "pluginapi/ZADezuriSettings.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace PluginUtils
{

namespace
{

const std::string LIST_SUFFIX = "Vec";
const std::string KEYS_NAME = "keys";

std::string key(const std::string& prefix, const std::string& name)
{
  return prefix + "/" + name;
}

bool endsWithListSuffix(const std::string& name)
{
  // The size check comes first because the subtraction is unsigned: for a name of two characters,
  // 2 - 3 would wrap to a huge position.
  return name.size() >= LIST_SUFFIX.size() &&
         name.compare(name.size() - LIST_SUFFIX.size(), LIST_SUFFIX.size(), LIST_SUFFIX) == 0;
}

}

void SerializeTreeFilters::saveToSettings(const kelQt::EntityTreeComposite& composite, const std::string& prefix)
{
  QMap<QString, QVariant> settings;
  composite.getFilterSettings(settings);
  std::vector<std::string> names;
  for (auto entry = settings.constBegin(); entry != settings.constEnd(); ++entry)
  {
    std::string name = entry.key().toStdString();
    if (entry.value().type() == QVariant::StringList)
    {
      // The suffix records the kind of value in the name itself, so restoring knows which getter
      // to call.
      name += LIST_SUFFIX;
      std::vector<std::string> values;
      for (const QString& value : entry.value().toStringList())
        values.push_back(value.toStdString());
      ZADezuri::setSettingsValueStringVec(key(prefix, name), values);
    }
    else
      ZADezuri::setSettingsValueStr(key(prefix, name), entry.value().toString().toStdString());
    // The name is listed as stored, suffix included.
    names.push_back(name);
  }
  ZADezuri::setSettingsValueStringVec(key(prefix, KEYS_NAME), names);
}

void SerializeTreeFilters::restoreFromSettings(kelQt::EntityTreeComposite& composite, const std::string& prefix)
{
  QMap<QString, QVariant> settings;
  for (const std::string& name : ZADezuri::getSettingsValueStringVec(key(prefix, KEYS_NAME), {}))
  {
    if (endsWithListSuffix(name))
    {
      QStringList values;
      for (const std::string& value : ZADezuri::getSettingsValueStringVec(key(prefix, name), {}))
        values.push_back(QString::fromStdString(value));
      settings.insert(QString::fromStdString(name.substr(0, name.size() - LIST_SUFFIX.size())), values);
    }
    else
    {
      const std::string text = ZADezuri::getSettingsValueStr(key(prefix, name), "");
      // Values that were not lists come back as text: a number saved as 1 returns as "1", and the
      // filter has to convert it.
      settings.insert(QString::fromStdString(name), QString::fromStdString(text));
    }
  }
  // Without stored names the map is empty, and the filters still receive it; TypeFilter then keeps
  // its mask.
  composite.setFilterSettings(settings);
}

}
