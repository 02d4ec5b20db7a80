#pragma once

namespace kelData
{
class LaserPrefs;
class LobGroupPrefs;
class PlatformPrefs;
}

namespace kelUtil
{

/**
 * The program's defaults for new entities' preferences, set as explicit values so that they
 * survive merges into stored preferences:
 * - platforms: label drawn, track drawn as a line over its whole history;
 * - lasers: opaque red, 2 pixels wide;
 * - line-of-bearing groups: opaque red and opaque blue, stipples 0xFF00 and 0x00FF, 2 pixels wide.
 */
class DefaultEntityPrefs
{
public:
  static void initializeDefaultPlatformPrefs(kelData::PlatformPrefs* prefs);
  static void initializeDefaultLaserPrefs(kelData::LaserPrefs* prefs);
  static void initializeDefaultLobGroupPrefs(kelData::LobGroupPrefs* prefs);
};

}
