#pragma once

#include <cstdint>
#include <memory>
#include <QList>
#include <QObject>
#include "core/time/TimeFormatter.h"

namespace kelCore
{
class TimeFormatterRegistry;
}

namespace kelQt
{
class EntityTreeComposite;
}

namespace PluginUtils
{

/**
 * Centres the host's current view on entities of the editor's entity list, by double click and by the
 * list's "Center On Selection" entry. Only entities active at the visual time are centred; for a single
 * inactive entity in file playback the entry offers the time at which it becomes active (or its last
 * time) and moves the visual time there before centring.
 */
class QtCenterEntity : public QObject
{
  Q_OBJECT

public:
  QtCenterEntity(kelQt::EntityTreeComposite& entityList, QObject* parent = nullptr);
  ~QtCenterEntity() override;

public slots:
  /// The format of the offered time.
  void setTimeFormat(kelCore::TimeFormat format);
  /// The digits after the decimal point of the offered time.
  void setTimePrecision(unsigned int precision);

private slots:
  /// Enables the list's centre entry for the selection, with a note that tells why or which time.
  void updateCenterEnable_();
  /// Moves the visual time to the offered time, if any, and centres on the entity.
  void centerOnEntityAndAdjustTime_(uint64_t id);
  /// Centres on the entity while it is active; otherwise tells the user.
  void centerOnEntity_(uint64_t id);
  /// Centres on the active entities of the selection, as a group when there are several.
  void centerOnSelection_(QList<uint64_t> ids);

private:
  /// Whether the entity is drawn and inside its time range (or has none) at the visual time; the
  /// times are its first and last, -1 unless read.
  bool isActive_(uint64_t id, double* firstTime, double* lastTime) const;
  /// Whether the clock follows live data rather than a file's time range.
  bool isLiveMode_() const;
  /// The toast that a refused centring shows.
  void showInactiveToast_() const;

  kelQt::EntityTreeComposite& entityList_;
  std::unique_ptr<kelCore::TimeFormatterRegistry> timeFormats_;
  kelCore::TimeFormat timeFormat_ = kelCore::TIMEFORMAT_ORDINAL;
  uint16_t timePrecision_ = 3;
  /// The time offered by the last menu, -1 for none.
  double pendingTime_ = -1.0;
};

}
