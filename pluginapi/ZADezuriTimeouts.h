#pragma once

class FunctorTwoParams__;

/**
 * One-shot timers that call the plug-in back on the GUI thread. The host
 * keeps one pool of time-outs for all plug-ins and cancels a plug-in's
 * pending ones when it stops it. A repeating timer is made by creating a new
 * time-out from within the call-back.
 */
namespace ZADezuri
{

/// The handle of a pending time-out; null names none.
typedef void* PITimeout_t;

/**
 * Arms a time-out that calls callbackFunc's Call once, with a null sender and
 * null data, after millisecs milliseconds. The functor is borrowed, never
 * deleted by the host. Null when nothing was armed (no host, or every slot
 * of the host's pool pending).
 */
PITimeout_t createTimeout(int millisecs, FunctorTwoParams__* callbackFunc);
/**
 * Cancels the time-out if it is still pending and returns null, to be
 * assigned to the caller's handle. A null handle sends no request.
 */
PITimeout_t removeTimeout(PITimeout_t timeout);

}
