#pragma once

#include <string>

class ScenarioUD;

/**
 * Reads a GPX file into the scenario model: every track ("trk") and waypoint ("wpt") below the root "gpx"
 * that has a usable point becomes one platform, numbered on from the scenario's last identifier, with its
 * points in ascending time; with `append` the points of every later track or waypoint go to the platform
 * made last. The first track or waypoint with points of the file sets up the scenario (origin, LLA
 * system, degree angles, reference year, classification, description "GPX File: " and the path); the reference
 * year is the earliest year of the file's track points, and the current year, which waypoints carry, only where
 * no track has a point.
 * Numbers are read as the C library reads them, their longest prefix; a text that begins with no number (empty,
 * blank, "-") or holds no finite one ("nan") is no number. A point's "ele", "course" or "speed" that is no number
 * is taken as not given, and a file read with such values is told as opened with them, with their count, as a
 * warning on the notification streams. A track point without "ele" has an unknown height, which
 * TrackData::sendToASI works out from the points of its track that have one; a waypoint without "ele" lies at
 * altitude 0. A track point without "lat", "lon" or "time", with a "lat" or a "lon" that is no number, or whose
 * time is not read (GpxTime.h) or not in a year from 0 to 9999, is skipped, and so is a waypoint without a "lat"
 * and a "lon" that are numbers; a file read with such points is told as opened without them, with their count, as
 * a warning on the notification streams. A waypoint is named after its "desc", else its "cmt", else its "name",
 * else "wpt". An empty or blank name names nothing. A point's course and speed are taken as TrackData::sendToASI
 * says. Element names below the root match
 * in any letter case. Other children of the root that a GPX file may hold (extensions, the header elements of the
 * older version, an element of another namespace) are skipped without a word; routes are skipped and counted, and
 * a file read with routes is told as opened without them, with their count, as a warning on the notification
 * streams; any other child of the root is reported on the standard error stream and skipped.
 *
 * The file is read as it is parsed, and nothing is kept but the points of the tracks and waypoints: a track
 * may be as long as a logger records, in little more memory than its platform takes. Returns 0 when read (also
 * when the XML breaks off after the root's start tag, cut short or at a fault: what came before is kept, as if the
 * file ended there, a value left open left out, and the file, the line and the XML parser's reason are told as an
 * error on the notification streams),
 * -1 without a root element, and, at once, when the root is not "gpx", at the child of the root past 10000 that
 * are no GPX elements, at elements nested more than 256 deep and at a tag or a text longer than
 * kelCore::MAX_LINE_LENGTH
 * (each with a message on the standard error stream; the file is read no further and the scenario is left
 * untouched), -1 too when no track point or waypoint of it is read (the scenario is left untouched, set up by
 * nothing: its reference year would date the files read after it), -2 when the file cannot be opened or read
 * (with a message on the standard output stream). Where `reason` is given, a refusal's sentence goes there too,
 * with the file's name and the line, or what of the file is left out.
 */
int ParseGPXFile(const char* path, ScenarioUD* scenario, bool append, std::string* reason = nullptr);
