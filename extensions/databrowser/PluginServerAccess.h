#pragma once

namespace Orvane::Extensions { class ServiceProvider; }
namespace PIServer { class ServiceManager; }

namespace Orvane::DataBrowser
{

/// The named services of the provider's plug-in server; null without a plug-in server. Kept apart
/// because the server's toolkit headers do not mix with Qt's.
PIServer::ServiceManager* serviceManagerOf(const Orvane::Extensions::ServiceProvider& provider);

}
