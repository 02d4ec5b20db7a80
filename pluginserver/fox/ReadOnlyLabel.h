#pragma once

#include <fx.h>
#include <memory>

namespace PIServer
{

/**
 * Adds the red, bold "Read Only!" label of the plug-in windows to the parent:
 * they show it when the plug-in registry cannot be written, so that the user
 * knows the choices may not be kept. The answer is the label's bold font,
 * which the caller keeps as long as the label.
 */
std::unique_ptr<FX::FXFont> addReadOnlyLabel(FX::FXComposite* parent);

}
