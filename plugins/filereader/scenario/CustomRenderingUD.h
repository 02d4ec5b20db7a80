#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/scenario/ObjectLAUD.h"

class CustomRenderingHeaderUD;
class PlatformUD;

/**
 * An entity drawn by a renderer named in the scenario, optionally hung off a platform: identity,
 * header (description and renderer), colour and on/off commands and generic data; no motion.
 * The scenario owns the header.
 */
class CustomRenderingUD : public ObjectLAUD
{
public:
  /// Takes the header's unique id when it is not 0; the creator attaches it to its host.
  CustomRenderingUD(PlatformUD* host, CustomRenderingHeaderUD* header);
  /// Copies with a header of its own (registered only through AddToScenario).
  CustomRenderingUD(const CustomRenderingUD& other);
  /// Deletes the header held and takes a copy of the other's; only for a record not registered.
  CustomRenderingUD& operator=(const CustomRenderingUD& other);
  ~CustomRenderingUD() override = default;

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

  void SetHeader(CustomRenderingHeaderUD* header) { header_ = header; }
  CustomRenderingHeaderUD* header() const { return header_; }
  /// Copies the record's unique id into its header.
  void UpdateHeaderIDs();
  PlatformUD* hostPlatform() const { return host_; }
  /// 73 when the scenario already holds the id; otherwise registers header and record.
  ErrorCodesUD AddToScenario(ScenarioUD* scenario);

private:
  CustomRenderingHeaderUD* header_;
  PlatformUD* host_;
};
