#pragma once

namespace kelData { class DataStore; }

namespace Orvane::Plugin {

class GenericDataCommandHandler;

/// Registers the sixteen preference-override commands on the store with the handler, in order:
/// "ChangeIcon", "FontColor", "TrackColor", "Callsign", "OverrideColor", "DynamicScale",
/// "ScaleLevel", "DrawMode", "DropTrack", "AlphaVolume", "CullFace", "PolygonMode",
/// "PolygonStipple", "HBW", "VBW", "Flash".
void addPreferenceCommands(GenericDataCommandHandler& handler, kelData::DataStore& store);

}
