#pragma once

#include <string>

/**
 * Hands a file or web address to another program of the desktop: the opener for addresses, help
 * pages and PDF documents, a video player for a recorded video. Each starts the program as a
 * process of its own with the one argument, no shell in between, and does not wait for it; the
 * answer is empty when the program was started, else the message for the user.
 */
namespace UTILS
{

namespace LaunchUrl
{
/// Opens the address with the desktop's opener.
std::string launchUrl(const std::string& address);
/// Opens the PDF file, at the named destination when one is given.
std::string launchPdfFile(const std::string& path, const std::string& destination);
}

/// As LaunchUrl::launchUrl.
std::string LaunchHtmlFile(const std::string& address);
/// As LaunchUrl::launchPdfFile.
std::string OpenPdfFile(const std::string& path, const std::string& destination);
/// Opens the page at `path` below the directory the environment variable names.
std::string LaunchHelpFile(const std::string& environmentVariable, const std::string& path);
/// Plays the video in the first player of the product's own, or else a web browser, that starts.
std::string LaunchVideoFile(const std::string& path);

/// Starts the program with the one argument and does not wait for it: 0 when it started, else
/// the error number of the failed start.
int startDetached(const std::string& program, const std::string& argument);

}
