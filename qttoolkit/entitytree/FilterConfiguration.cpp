/*
 * Carries a filter's description and settings map as a value that Qt can hold in a QVariant and
 * stream. Copies and getters hand out Qt's implicitly shared containers, so they stay cheap until
 * one side changes. The type is registered during static initialisation, and the two stream
 * operators must keep the same field order, because no tag or version is written between the
 * fields.
 */
#include "qttoolkit/entitytree/FilterConfiguration.h"

#include <QDataStream>

namespace kelQt {

EntityTreeComposite::FilterConfiguration::FilterConfiguration() = default;

EntityTreeComposite::FilterConfiguration::FilterConfiguration(const QString& description,
  const QMap<QString, QVariant>& configuration)
  : description_(description),
    configuration_(configuration)
{
}

EntityTreeComposite::FilterConfiguration::FilterConfiguration(const FilterConfiguration& other) = default;

EntityTreeComposite::FilterConfiguration& EntityTreeComposite::FilterConfiguration::operator=(
  const FilterConfiguration& other) = default;

EntityTreeComposite::FilterConfiguration::~FilterConfiguration() = default;

QString EntityTreeComposite::FilterConfiguration::description() const
{
  return description_;
}

QMap<QString, QVariant> EntityTreeComposite::FilterConfiguration::configuration() const
{
  return configuration_;
}

void EntityTreeComposite::FilterConfiguration::setDescription(const QString& description)
{
  description_ = description;
}

void EntityTreeComposite::FilterConfiguration::setConfiguration(const QMap<QString, QVariant>& configuration)
{
  configuration_ = configuration;
}

int EntityTreeComposite::FilterConfiguration::registerMetaType()
{
  // The static local registers on the first call only; later calls return the stored id. QVariant
  // finds the stream operators through this registration when it saves or loads the type.
  static const int id = [] {
    const char* name = "kelQt::EntityTreeComposite::FilterConfiguration";
    const int typeId = qRegisterMetaType<FilterConfiguration>(name);
    qRegisterMetaTypeStreamOperators<FilterConfiguration>(name);
    return typeId;
  }();
  return id;
}

}

// A settings file may be read before any entity list exists; the type has to be
// known by then for the stored configurations to read back.
static void registerFilterConfigurationAtStartUp()
{
  kelQt::EntityTreeComposite::FilterConfiguration::registerMetaType();
}
Q_CONSTRUCTOR_FUNCTION(registerFilterConfigurationAtStartUp)

QDataStream& operator<<(QDataStream& stream, const kelQt::EntityTreeComposite::FilterConfiguration& configuration)
{
  return stream << configuration.description() << configuration.configuration();
}

QDataStream& operator>>(QDataStream& stream, kelQt::EntityTreeComposite::FilterConfiguration& configuration)
{
  // Both setters run whatever the stream's status, so a failed read replaces the old values too;
  // the failure shows in stream.status().
  QString description;
  stream >> description;
  configuration.setDescription(description);
  QMap<QString, QVariant> settings;
  stream >> settings;
  configuration.setConfiguration(settings);
  return stream;
}
