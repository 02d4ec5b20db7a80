#pragma once

#include <string>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/ObjectHeaderUD.h"

/// What describes a custom rendering: its description and the name of the renderer that draws it.
class CustomRenderingHeaderUD : public ObjectHeaderUD
{
public:
  /// The description "Custom Rendering <id>" and no renderer.
  explicit CustomRenderingHeaderUD(uint64_t uniqueId);
  /// Copies description and renderer; the id is the one of the record that takes the copy.
  CustomRenderingHeaderUD(const CustomRenderingHeaderUD& other);
  CustomRenderingHeaderUD& operator=(const CustomRenderingHeaderUD&) = default;
  virtual ~CustomRenderingHeaderUD() = default;

  /// 96 for an empty text.
  ErrorCodesUD SetDesc(const std::string& description);
  /// 74 for an empty text.
  ErrorCodesUD SetRenderer(const std::string& renderer);
  const std::string& Desc() const { return description_; }
  const std::string& renderer() const { return renderer_; }

private:
  std::string description_;
  std::string renderer_;
};
