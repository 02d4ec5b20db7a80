#pragma once

#include <memory>
#include <QObject>

class QSpinBox;
namespace kelQt { class BoundIntegerSetting; class Settings; }

namespace Orvane { namespace MapEditor {

/**
 * The map library's two network time-outs as stored settings: "Imagery/Network Connect Timeout" and
 * "Imagery/Network Data Timeout", in seconds (0 for no data time-out). Their stored values are applied
 * to the HTTP client when this object is made, and every later change at once.
 */
class NetworkTimeouts : public QObject
{
  Q_OBJECT

public:
  explicit NetworkTimeouts(kelQt::Settings& settings);
  ~NetworkTimeouts() override;

  /// Lets the spin boxes edit the two settings, within their limits.
  void bindTo(QSpinBox* connectTimeout, QSpinBox* dataTimeout);

private slots:
  void setNetworkConnectTimeout_(int seconds);
  void setNetworkDataTimeout_(int seconds);

private:
  std::unique_ptr<kelQt::BoundIntegerSetting> connectTimeout_;
  std::unique_ptr<kelQt::BoundIntegerSetting> dataTimeout_;
};

} }
