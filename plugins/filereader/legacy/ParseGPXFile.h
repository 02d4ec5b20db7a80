#pragma once

#include <string>

class ScenarioUD;

/**
 * Reads a GPX file into the scenario model: every track ("trk") and waypoint ("wpt") below the root "gpx"
 * that has a usable point becomes one platform, numbered on from the scenario's last identifier, with its
 * points in ascending time; with `append` the points of every later track or waypoint go to the platform
 * made last. The first track or waypoint with points of the file sets up the scenario (origin, LLA
 * system, degree angles, reference year, classification, description "GPX File: " and the path).
 * A track point without "lat", "lon", "ele" or "time", or whose time is not in a year from 0 to 9999, is
 * skipped. Element names below the root match in any letter case; other children of the root are reported on the
 * standard error stream and skipped. Returns 0 when read (also when the XML breaks off after the root's
 * start tag: what came before is kept), -1 without a root element, when the root is not "gpx" or at a tag or a
 * text longer than kelCore::MAX_LINE_LENGTH, which no GPX file holds (with a message on the standard error stream;
 * the file is read no further), -2 when the file cannot be opened or read (with a message on the standard output
 * stream). Where `reason` is given, a refusal's sentence goes there too, with the file's name (and the line, for
 * the XML parser's reason and a tag or text too long). The file is parsed as it is read: a track may be as long as
 * a logger records.
 */
int ParseGPXFile(const char* path, ScenarioUD* scenario, bool append, std::string* reason = nullptr);
