#pragma once

/// The kinds of file outside a scenario that it names. 0 and values above 9 name no kind.
enum EExternalFileType
{
  EFT_DEDMAP = 1,        ///< elevation maps (list; "DEDMap", also "DTEDMap")
  EFT_GOGFILE = 2,       ///< overlay files (list; "GOGFile")
  EFT_WVSMAP = 3,        ///< shoreline maps (list; "WVSMap")
  EFT_VIEWFILE = 4,      ///< the view file (one name; "ViewFile")
  EFT_IMAGEFILE = 5,     ///< image files (list; "ImageFile" from version 13 on)
  EFT_MEDIAFILE = 6,     ///< media files (list; "MediaFile")
  EFT_ITCONFIGFILE = 7,  ///< the terrain configuration file (one name; "ITConfigFile", "ImageFile" below version 13)
  EFT_RULEFILE = 8,      ///< the rule file (one name; "RuleFile")
  EFT_FILE = 9           ///< general files (list; "File")
};
