#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include "qttoolkit/entitytree/EntityTreeComposite.h"

class QDataStream;

namespace kelQt {

/**
 * What one saved filter button of the entity tree composite holds: the
 * description the user typed and the complete filter settings of the entity
 * list. It travels in QVariants under the type name
 * "kelQt::EntityTreeComposite::FilterConfiguration"; settings files store it
 * in its data-stream form, the description as a QString followed by the
 * settings as a QMap<QString, QVariant>.
 */
class EntityTreeComposite::FilterConfiguration
{
public:
  /// An empty configuration: null description, no entries.
  FilterConfiguration();
  FilterConfiguration(const QString& description, const QMap<QString, QVariant>& configuration);
  FilterConfiguration(const FilterConfiguration& other);
  FilterConfiguration& operator=(const FilterConfiguration& other);
  virtual ~FilterConfiguration();

  /// The text the user typed when saving; null in an empty configuration.
  QString description() const;
  /// The entity list's filter settings.
  QMap<QString, QVariant> configuration() const;
  void setDescription(const QString& description);
  void setConfiguration(const QMap<QString, QVariant>& configuration);

  /// Registers the type with Qt under its full name, with its stream operators; returns the type id.
  static int registerMetaType();

private:
  QString description_;
  QMap<QString, QVariant> configuration_;
};

}

/// Writes the description and then the settings map in Qt's data-stream forms.
QDataStream& operator<<(QDataStream& stream, const kelQt::EntityTreeComposite::FilterConfiguration& configuration);
/// Reads what operator<< wrote; an unreadable map reads as empty.
QDataStream& operator>>(QDataStream& stream, kelQt::EntityTreeComposite::FilterConfiguration& configuration);

Q_DECLARE_METATYPE(kelQt::EntityTreeComposite::FilterConfiguration)
