#pragma once

#include <QObject>

namespace kelQt {

/// An event filter that drops auto-repeated key presses while enabled, so that a key held
/// down reaches the watched object as one press; releases, auto-repeated or not, pass.
class AutoRepeatFilter : public QObject
{
  Q_OBJECT

public:
  /// An enabled filter owned by the parent.
  explicit AutoRepeatFilter(QObject* parent = nullptr);
  ~AutoRepeatFilter() override;

  /// Switches the dropping of auto-repeated presses on or off.
  void setEnabled(bool enabled);
  /// Whether auto-repeated presses are dropped.
  bool isEnabled() const;

  /// True (the event is dropped) for an auto-repeated key press while enabled.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool enabled_ = true;
};

}
