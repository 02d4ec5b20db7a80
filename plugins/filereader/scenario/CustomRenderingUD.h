#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"

class PlatformUD;

/**
 * An entity drawn by a renderer named in the scenario, optionally hung off a platform: identity,
 * header (description and renderer), colour and on/off commands and generic data; no motion.
 * The rendering holds its header until a scenario registers it; the scenario owns it from then on.
 */
class CustomRenderingUD : public ObjectLAUD
{
public:
  /// Holds the header and takes its unique id when it is not 0; the creator attaches it to its host.
  CustomRenderingUD(PlatformUD* host, std::unique_ptr<CustomRenderingHeaderUD> header);
  /// Copies with a header of its own, held until a scenario registers the copy.
  CustomRenderingUD(const CustomRenderingUD& other);
  /// Frees the header held and holds a copy of the other's.
  CustomRenderingUD& operator=(const CustomRenderingUD& other);
  ~CustomRenderingUD() override;

  /// The header's description, or "" without a header.
  std::string Desc() const override;
  /// 97 without a header, else the header's SetDesc.
  ErrorCodesUD SetDesc(const std::string& description) override;
  /// False, with a message naming what is missing, without id, header or renderer.
  bool Valid(const DataFormatUD* format) const override;
  /// Reads a "CustomRenderingColor" line; 52, with a message, for any other.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;
  /// Writes the rendering and its colour commands inside the save window; nothing when static or not Valid.
  void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const override;

  /// Refers to another header (a header held is freed).
  void SetHeader(CustomRenderingHeaderUD* header);
  CustomRenderingHeaderUD* header() const { return header_.get(); }
  /// The header held, for the scenario that registers the rendering; null when none is held.
  std::unique_ptr<CustomRenderingHeaderUD> takeHeader();
  /// Copies the record's unique id into its header.
  void UpdateHeaderIDs();
  PlatformUD* hostPlatform() const { return host_; }

private:
  HeldRecordUD<CustomRenderingHeaderUD> header_;
  PlatformUD* host_;
};
