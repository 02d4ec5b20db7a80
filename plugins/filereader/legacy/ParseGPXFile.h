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
 * skipped. A point without a course or a speed gives its state no orientation or velocity, so that they are
 * worked out from the track's points as for any track of positions only. Element names below the root match in
 * any letter case; other children of the root that a GPX file may hold (a route, extensions, the header
 * elements of the older version, an element of another namespace) are reported on the standard error stream
 * and skipped.
 *
 * The file is read as it is parsed, and nothing is kept but the points of the tracks and waypoints: a track
 * may be as long as a logger records, in little more memory than its platform takes. Returns 0 when read (also
 * when the XML breaks off after the root's start tag: what came before is kept, as if the file ended there),
 * -1 without a root element, and, at once, when the root is not "gpx", at a child of the root that no GPX file
 * holds, at elements nested more than 256 deep and at a tag or a text longer than kelCore::MAX_LINE_LENGTH
 * (each with a message on the standard error stream; the file is read no further and the scenario is left
 * untouched), -2 when the file cannot be opened or read (with a message on the standard output stream). Where
 * `reason` is given, a refusal's sentence goes there too, with the file's name and the line.
 */
int ParseGPXFile(const char* path, ScenarioUD* scenario, bool append, std::string* reason = nullptr);
