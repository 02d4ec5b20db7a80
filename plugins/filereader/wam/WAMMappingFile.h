#pragma once

#include <string>
#include "plugins/filereader/wam/WAMConversion.h"
#include "plugins/filereader/wam/WAMPrefs.h"

/// The model-mapping file "wamModel.map": the first regular file of $ORVANE_USER_DIR/wamModel.map,
/// $ORVANE_HOME/wamModel.map and $ORVANE_DIR/config/ORVANE/wamModel.map (each only when its
/// variable is set); "" when there is none.
std::string findWAMMappingFile();

/**
 * Applies the model-mapping file to the settings and the model map. Each line's words (a run of
 * non-blanks, or a text enclosed in equal runs of double quotes) up to a "#" or "//" comment,
 * without their enclosing quotes; the first two words of a line count. The first word is a
 * setting keyword (Maximum_Speed_Filter, only when the caller's limit is negative;
 * Reject_Local_Track_Quality, Ignore_Duplicate_Position, Use_Calculated_Speed_Filter,
 * Classification, Classification_Color) or else a unit type or track source that maps to the
 * model named by the second word. Announces the file on standard output.
 */
void readWAMMappingFile(const std::string& path, double callerMaximumSpeed, WAMPrefs& prefs, WAMModelMap& modelMap);
