#pragma once

namespace kelExamples {

/// Adds the installation's data folders to the scene graph's data path, where models, icons,
/// textures and fonts are looked for: "$(ORVANE_DIR)/data", its "models" and its "textures", in that
/// order, after the paths already there (each once). Without ORVANE_DIR nothing is added.
void configureSearchPaths();

}
