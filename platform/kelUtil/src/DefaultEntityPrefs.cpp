/*
 * Writes starting values into protobuf preference messages, overwriting the few fields named here,
 * leaving the others as they are and ignoring a null message.
 */
#include "kelUtil/DefaultEntityPrefs.h"

#include "kelData/kelData.pb.h"

namespace kelUtil
{

void DefaultEntityPrefs::initializeDefaultPlatformPrefs(kelData::PlatformPrefs* prefs)
{
  if (!prefs)
    return;
  prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
  prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
  prefs->mutable_trackprefs()->set_tracklength(-1);
}

void DefaultEntityPrefs::initializeDefaultLaserPrefs(kelData::LaserPrefs* prefs)
{
  if (!prefs)
    return;
  prefs->mutable_commonprefs()->set_color(0xFF0000FF);
  prefs->set_laserwidth(2);
}

void DefaultEntityPrefs::initializeDefaultLobGroupPrefs(kelData::LobGroupPrefs* prefs)
{
  if (!prefs)
    return;
  prefs->set_color1(0xFF0000FF);
  prefs->set_color2(0x0000FFFF);
  // The two patterns are complements: each bit set in one is clear in the other, so together they
  // cover all 16 bits exactly once.
  prefs->set_stipple1(0xFF00);
  prefs->set_stipple2(0x00FF);
  prefs->set_lobwidth(2);
}

}
