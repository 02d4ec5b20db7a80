#pragma once

#include <QString>

namespace kelQt {

/// A short message that shows for a while and goes away by itself.
class Toast
{
public:
  /// How long a toast stays up.
  enum Duration : int
  {
    DURATION_SHORT = 0,
    DURATION_LONG = 1
  };

  virtual ~Toast() {}
  /// Shows the text (plain or rich) for the duration, replacing a toast still up.
  virtual void showText(const QString& text, Duration duration) = 0;
};

/// A toast that shows nothing, where one must be supplied but none can be shown; callers may
/// skip building the text for it.
class NullToast : public Toast
{
public:
  void showText(const QString&, Duration) override {}
};

}
