#pragma once

#include "plugins/filereader/asi/PlatformAttachedGOG.h"
#include "plugins/filereader/asi/PlatformData.h"
#include "plugins/filereader/asi/PlatformFHN.h"
#include "plugins/filereader/asi/PlatformFrameKeywords.h"
#include "plugins/filereader/asi/PlatformIcon.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/PlatformInterpolate.h"
#include "plugins/filereader/asi/PlatformInterpolateOri.h"
#include "plugins/filereader/asi/PlatformName.h"
#include "plugins/filereader/asi/PlatformOffset.h"
#include "plugins/filereader/asi/PlatformOriOffset.h"
#include "plugins/filereader/asi/PlatformRCS.h"
#include "plugins/filereader/asi/PlatformType.h"
#include "plugins/filereader/asi/PlatformUsesQuaternion.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The platform keywords of a read. A platform comes into the host with its
 * first PlatformData line that has a name: created with that point and the
 * header of the moment (call sign, icon, original id), or merged through the
 * append resolver into a platform the host holds. Header lines that come
 * before wait under the platform's file id and are sent right after.
 */
namespace AsiReader
{

using PlatformName = Stage1Command<AsiInterface::PlatformName>;
using PlatformIcon = Stage1Command<AsiInterface::PlatformIcon>;
using PlatformCoordSystem = Stage1Command<AsiInterface::PlatformCoordSystem>;
using PlatformReferenceLla = Stage1Command<AsiInterface::PlatformReferenceLla>;
using PlatformTangentPlaneOffset = Stage1Command<AsiInterface::PlatformTangentPlaneOffset>;
using PlatformReferenceTimeEci = Stage1Command<AsiInterface::PlatformReferenceTimeEci>;
using PlatformVerticalDatum = Stage1Command<AsiInterface::PlatformVerticalDatum>;
using PlatformMagneticVariance = Stage1Command<AsiInterface::PlatformMagneticVariance>;
using PlatformUsesQuaternion = Stage1Command<AsiInterface::PlatformUsesQuaternion>;

/// Flushes the scenario header; a failure is reported as an error of line 0, for every PlatformID line.
class PlatformId : public ReaderCommand<PlatformId, AsiInterface::PlatformId>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/**
 * Creates or merges the platform with its first point, or adds the point.
 * Its first stage reads only what other keywords set (the scenario's
 * settings, the platform and its frame), and sending changes only the
 * platform's host id and what waits for it, so a line may be parsed on the
 * reader thread while earlier points are still being sent.
 */
class PlatformData : public ReaderCommand<PlatformData, AsiInterface::PlatformData>
{
public:
  using ReaderCommand::ReaderCommand;
  bool canRunStage1Ahead() const override { return true; }
  void transmit() override;

private:
  /// Brings the platform into the host with the point.
  void createOrMerge_(AsiInterface::PlatformEntity& platform, const DOVeri::PIPlatformPoint& point);
  /// Adds the point; warns when the host refuses it. True when added. Inline: every data line of a platform that is in
  /// the host adds one.
  bool addPoint_(uint64_t uniqueId, const DOVeri::PIPlatformPoint& point)
  {
    if (transfer_().addDataPoint(uniqueId, &point) == 0)
      return true;
    // The host says on the console why it refused the point; the console line need not send the user there.
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Platform data");
    return false;
  }
};

/// A category value of the platform (its type, or its FHN code); Base reads the line.
template <typename Base>
class PlatformCategoryCommand : public ReaderCommand<PlatformCategoryCommand<Base>, Base>
{
public:
  using ReaderCommand<PlatformCategoryCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using PlatformType = PlatformCategoryCommand<AsiInterface::PlatformType>;
using PlatformFHN = PlatformCategoryCommand<AsiInterface::PlatformFHN>;

/// The position offset of the platform's model.
class PlatformOffset : public ReaderCommand<PlatformOffset, AsiInterface::PlatformOffset>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The orientation offset of the platform's model, radians.
class PlatformOriOffset : public ReaderCommand<PlatformOriOffset, AsiInterface::PlatformOriOffset>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Interpolation of the entity of the id, of any kind; Base reads the PlatformInterpolate(Ori) line.
template <typename Base>
class PlatformInterpolateCommand : public ReaderCommand<PlatformInterpolateCommand<Base>, Base>
{
public:
  using ReaderCommand<PlatformInterpolateCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using PlatformInterpolate = PlatformInterpolateCommand<AsiInterface::PlatformInterpolate>;
using PlatformInterpolateOri = PlatformInterpolateCommand<AsiInterface::PlatformInterpolateOri>;

/// The radar cross-section pattern file; a second one warns and replaces the first.
class PlatformRCS : public ReaderCommand<PlatformRCS, AsiInterface::PlatformRCS>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// An overlay attached to the platform, in the main program only; also onto a platform merged into.
class PlatformAttachedGOG : public ReaderCommand<PlatformAttachedGOG, AsiInterface::PlatformAttachedGOG>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

}
