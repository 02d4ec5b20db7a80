#pragma once

namespace kelQt {

/**
 * Registers, once per process, the toolkit's compiled resources (its images
 * under ":/kelQt/images/") and its value types with Qt's meta-type system,
 * with data-stream operators where they are stored in settings files, so
 * that they can travel in QVariants and queued signals: the settings
 * metadata record, the key-sequence list of hot-key bindings, the entity
 * tree's saved filter configuration, the notification severity and the
 * states of the entity state filter.
 */
class ResourceInitializer
{
public:
  /// Registers everything on the first call; later calls do nothing. GUI thread.
  static void initialize();
};

}
