#pragma once

#include <sstream>
#include <string>
#include "core/extras/RCSLUT.h"

/// Loads a pattern from text, as the file loader would after opening it.
inline int loadText(kelCore::RCSLUT& pattern, const std::string& text)
{
  std::istringstream in(text);
  return pattern.loadRCSFile(in);
}

/// The table of the pattern under exactly this key, or null.
inline const kelCore::RCSTable* table(const kelCore::RCSLUT& pattern, kelCore::PolarityType polarity, float frequency,
  float elevation)
{
  const auto p = pattern.polarityMap().find(polarity);
  if (p == pattern.polarityMap().end())
    return nullptr;
  const auto f = p->second->find(frequency);
  if (f == p->second->end())
    return nullptr;
  const auto e = f->second->find(elevation);
  return e == f->second->end() ? nullptr : e->second.get();
}
