#pragma once

#include <memory>
#include <string>

#include "pluginapi/PIApplication.h"

class VidWindow;
namespace PIGUI {
class PIIcon;
}

namespace VideoPlugin {
struct FrontBufferTimer;
class VideoContext;
}

/// The video recorder plug-in: its menu item and actions, and the draw hook that hands every drawn
/// frame of the main view to the recording context. Owns the recording context (shared with the
/// recorder window, made on first use) and the record of draw-call times the capture reads.
class VidLoader : public PIApp::PIApplication_v1_24
{
public:
  VidLoader();
  ~VidLoader() override;
  VidLoader(const VidLoader&) = delete;
  VidLoader& operator=(const VidLoader&) = delete;

  std::string Name() override;
  int Callback() override;
  int Close() override;
  void drawOnRefresh(int width, int height) override;
  bool LoadInKestro() override;
  bool LoadInPellam() override;
  void preDrawOnRefresh(int width, int height) override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  int StartUp(const PIApp::CommandLineArguments& args) override;

  long onCmdShowDialog(PIObject* sender, void* data);
  long onCmdToggleRecording(PIObject* sender, void* data);
  long onCmdReadRegistry(PIObject* sender, void* data);

  /// The action that starts and stops recordings, and its default hot key.
  static const char* const RECORD_ACTION;
  static const char* const RECORD_HOT_KEY;

private:
  /// The recorder window, made and created on first use.
  VidWindow* createDialog_();

  /// A top-level window under the application's root; Close deletes it while the plug-in is loaded.
  VidWindow* window_ = nullptr;
  std::unique_ptr<PIGUI::PIIcon> icon_;
  std::unique_ptr<VideoPlugin::FrontBufferTimer> timer_;
  std::shared_ptr<VideoPlugin::VideoContext> context_;
  bool glewInitialised_ = false;
};
