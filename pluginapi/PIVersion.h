#pragma once

#include <string>

/**
 * The version of the plug-in API that this copy of the client library
 * implements, and the single-number form that older hosts and plug-ins
 * exchange. The single number is a double built by a fixed rule; compare it
 * with a tolerance, never bit for bit.
 */
namespace PIBase
{

/// The API's major version: 1.
int majorVersion();
/// The API's minor version: 29.
int minorVersion();
/// The API's revision: 0.
int revisionVersion();
/// The build number the host checks when it loads a plug-in: 12900.
int buildNumber();
/// The text major.minor.revision: "1.29.0".
std::string versionString();
/// The single-number form of this API's version: 1.9029.
double legacyApiVersion();
/// The single-number form of any version, by the rule older hosts use.
double legacyApiVersion(int major, int minor, int revision);

}
