#pragma once

#include "pluginapi/PIGUIFunctionWrapper.h"

class PIObject;

/**
 * The call-back interface of widgets, actions and time-outs. The host calls
 * Call with the proxy of the object that fired (null where nothing fired)
 * and the event's data; it ignores the result. Slot order is part of the
 * binary interface: call operator, Call, destructor.
 */
class FunctorTwoParams__
{
public:
  /// Runs the call-back; for plug-in code that calls a functor itself.
  virtual long operator()(PIObject* sender, void* data) = 0;
  /// Runs the call-back; what the host calls.
  virtual long Call(PIObject* sender, void* data) = 0;
  virtual ~FunctorTwoParams__() = default;
};

/**
 * A call-back that runs a member function of a plug-in object. Made only by
 * create, which hands it to g_FunctorList; the plug-in's clean-up entry
 * point deletes it after every proxy that could call it is gone.
 */
template <typename T>
class CustomCallbackFunctor : public FunctorTwoParams__
{
public:
  /// The member functions a call-back can run.
  typedef long (T::*Member)(PIObject* sender, void* data);

  /// Makes a call-back that runs member on object and files it in g_FunctorList.
  static CustomCallbackFunctor* create(T* object, Member member)
  {
    auto* functor = new CustomCallbackFunctor(member, object);
    g_FunctorList.push_back(functor);
    return functor;
  }

  long operator()(PIObject* sender, void* data) override { return (object_->*member_)(sender, data); }
  long Call(PIObject* sender, void* data) override { return (object_->*member_)(sender, data); }

private:
  CustomCallbackFunctor(Member member, T* object)
    : member_(member), object_(object)
  {
  }

  Member member_;
  T* object_;
};
