#pragma once

// The host's layer tree, for the tests of extensions that fill it: the map layers' groups are
// tested in the tree the program shows them in.

#include "app/layertree/LayerTree.h"
#include "app/layertree/LayerTreeItem.h"
