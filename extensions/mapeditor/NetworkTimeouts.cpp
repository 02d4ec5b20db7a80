/*
 * Keeps two stored settings and the map library's HTTP client in step. A changed setting arrives
 * through valueChanged at a slot that hands the seconds to a static setter of the client, so the
 * values apply to the whole process and not to one map.
 */
#include "extensions/mapeditor/NetworkTimeouts.h"

#include <osgEarth/HTTPClient>
#include "qttoolkit/settings/BoundIntegerSetting.h"

namespace Orvane { namespace MapEditor {

NetworkTimeouts::NetworkTimeouts(kelQt::Settings& settings)
{
  using MetaData = kelQt::Settings::MetaData;
  connectTimeout_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, settings, QStringLiteral("Imagery/Network Connect Timeout"),
    MetaData::makeInteger(20, tr("Maximum time in seconds to connect to the server"), kelQt::Settings::ADVANCED, 1, 600));
  // Starts at 0, unlike the connect time-out's 1, because 0 is a valid choice here and means no
  // timeout.
  dataTimeout_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, settings, QStringLiteral("Imagery/Network Data Timeout"),
    MetaData::makeInteger(20, tr("Maximum time in seconds to transfer data from the server; 0 for no timeout"),
      kelQt::Settings::ADVANCED, 0, 600));
  connect(connectTimeout_.get(), &kelQt::BoundIntegerSetting::valueChanged, this, &NetworkTimeouts::setNetworkConnectTimeout_);
  connect(dataTimeout_.get(), &kelQt::BoundIntegerSetting::valueChanged, this, &NetworkTimeouts::setNetworkDataTimeout_);
  // valueChanged reports only later changes, so the stored values are applied once by hand;
  // without this the client would keep its own defaults until an edit.
  setNetworkConnectTimeout_(connectTimeout_->value());
  setNetworkDataTimeout_(dataTimeout_->value());
}

NetworkTimeouts::~NetworkTimeouts() = default;

void NetworkTimeouts::bindTo(QSpinBox* connectTimeout, QSpinBox* dataTimeout)
{
  connectTimeout_->bindTo(connectTimeout, true, true);
  dataTimeout_->bindTo(dataTimeout, true, true);
}

void NetworkTimeouts::setNetworkConnectTimeout_(int seconds)
{
  osgEarth::Util::HTTPClient::setConnectTimeout(seconds);
}

void NetworkTimeouts::setNetworkDataTimeout_(int seconds)
{
  osgEarth::Util::HTTPClient::setTimeout(seconds);
}

} }
