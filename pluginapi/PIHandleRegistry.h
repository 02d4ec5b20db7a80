#pragma once

namespace PIGUI
{

/**
 * The host handles that this plug-in's proxies hold while their host objects
 * exist, each with the handle of the container or menu it was made in.
 * Deleting a host object deletes the objects made inside it, so releasing a
 * handle also releases the handles made inside it. A proxy whose handle was
 * released this way must not address it again: the host would act on a
 * deleted object.
 */
class PIHandleRegistry
{
public:
  /// Records a handle as live, keeping the container it was recorded with before; nothing for null.
  static void add(void* handle);
  /// Records a handle as live and made inside parentHandle (null for a top-level object); nothing for null.
  static void addChild(void* handle, void* parentHandle);
  /// Forgets the handle and, level by level, every handle made inside it.
  static void release(void* handle);
  /// Whether the handle is recorded as live.
  static bool isLive(void* handle);
  /// Whether the handle is not null but its host object is gone; writes a warning when so.
  static bool isGone(void* handle);
  /// Whether the handle is not null and live; writes a warning when it is gone.
  static bool isUsable(void* handle);
  /// Forgets every handle (the host has removed all of the plug-in's objects).
  static void clear();
};

}
