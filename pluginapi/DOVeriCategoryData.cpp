#include "pluginapi/DOVeriCategoryData.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace DOVeri
{

namespace
{

enum CategorySelector : int32_t
{
  CATEGORY_ADD = 0,
  CATEGORY_REMOVE = 1,
  CATEGORY_RETRIEVE_ALL = 2,
  CATEGORY_SCENARIO_CATEGORIES = 3,
  CATEGORY_RETRIEVE_CURRENT = 4,
  CATEGORY_REGISTER_CHANGE_CALLBACK = 5,
  CATEGORY_REMOVE_CHANGE_CALLBACK = 6,
  CATEGORY_ENTITIES_BY_FILTER = 7,
  CATEGORY_ENTITIES_BY_VALUE = 8
};

enum PreAuthorizeSelector : int32_t
{
  PREAUTH_REGISTER = 0,
  PREAUTH_REMOVE = 1
};

constexpr int32_t GENERIC_DATA_CURRENT = 0;

/// A category request (code 247) answered in ints[1], which starts at preset.
int categoryRequest(CategorySelector selector, int32_t preset, std::vector<void*> pointers,
                    std::vector<int32_t> furtherInts = {}, std::vector<std::string> strings = {})
{
  std::vector<int32_t> ints = {selector, preset};
  ints.insert(ints.end(), furtherInts.begin(), furtherInts.end());
  return CatchAllRequest(PI_SERVERFUNC_DATA_CATEGORYDATA)
    .ints(std::move(ints))
    .pointers(std::move(pointers))
    .strings(std::move(strings))
    .send()
    .ints[1];
}

/// A registration: pointers [result slot, &id, function, user pointer]; the handle the host wrote into the slot.
PICBRegistrationPtr_t registerCallback(PIServerFunctions_t code, int32_t selector, UniqueID_t id, void* function,
                                   void* userData)
{
  return CatchAllRequest(code).ints({selector}).pointers({nullptr, &id, function, userData}).send().pointers[0];
}

/// A removal: ints [selector, preset 1], pointers [registration].
int removal(PIServerFunctions_t code, int32_t selector, PICBRegistrationPtr_t registrationHandle)
{
  return CatchAllRequest(code).ints({selector, 1}).pointers({registrationHandle}).send().ints[1];
}

}

int addCategoryData(UniqueID_t entityId, const PICategoryDataPoint* dataPoint)
{
  return categoryRequest(CATEGORY_ADD, 0, {&entityId, const_cast<PICategoryDataPoint*>(dataPoint)});
}

int removeCategoryData(UniqueID_t entityId, const PICategoryDataPoint* dataPoint)
{
  return categoryRequest(CATEGORY_REMOVE, 0, {&entityId, const_cast<PICategoryDataPoint*>(dataPoint)});
}

int retrieveAllCategoryData(UniqueID_t entityId, std::vector<PICategoryDataPoint>* points)
{
  return categoryRequest(CATEGORY_RETRIEVE_ALL, 0, {&entityId, points});
}

int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* categories)
{
  return categoryRequest(CATEGORY_SCENARIO_CATEGORIES, 0, {categories});
}

int retrieveCurrentCategoryData(UniqueID_t entityId, std::map<std::string, std::string>* values, bool dataClock)
{
  return categoryRequest(CATEGORY_RETRIEVE_CURRENT, 0, {&entityId, values}, {dataClock ? 1 : 0});
}

PICBRegistrationPtr_t regCBCategoryDataChange(UniqueID_t id, PICBFuncCategoryDataChange_t function, void* userData)
{
  return registerCallback(PI_SERVERFUNC_DATA_CATEGORYDATA, CATEGORY_REGISTER_CHANGE_CALLBACK, id,
                      reinterpret_cast<void*>(function), userData);
}

int removeCBCategoryDataChange(PICBRegistrationPtr_t registration)
{
  return removal(PI_SERVERFUNC_DATA_CATEGORYDATA, CATEGORY_REMOVE_CHANGE_CALLBACK, registration);
}

int getEntitiesByCategoryString(const std::string& catFilterString, std::vector<UniqueID_t>* ids)
{
  return categoryRequest(CATEGORY_ENTITIES_BY_FILTER, 1, {ids}, {}, {catFilterString});
}

int getEntitiesByCategoryAndValue(const std::string& category, const std::string& value,
                                  PIScenarioObjectType_t entityTypes, std::vector<UniqueID_t>* ids)
{
  return categoryRequest(CATEGORY_ENTITIES_BY_VALUE, 1, {ids}, {entityTypes}, {category, value});
}

PICBRegistrationPtr_t regCBPreAuthorizePlatformData(UniqueID_t id, PICBFuncPreAuthPlatformData_t function,
                                                    void* userData)
{
  return registerCallback(PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK, PREAUTH_REGISTER, id, reinterpret_cast<void*>(function),
                      userData);
}

int removeCBPreAuthorize(PICBRegistrationPtr_t registration)
{
  return removal(PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK, PREAUTH_REMOVE, registration);
}

int getCurrentGenericData(UniqueID_t genericDataOwnerId, std::vector<PIGenericDataPoint>* points, bool dataClock)
{
  return CatchAllRequest(PI_SERVERFUNC_DATA_GENERICDATA)
    .ints({GENERIC_DATA_CURRENT, 1, dataClock ? 1 : 0})
    .pointers({&genericDataOwnerId, points})
    .send()
    .ints[1];
}

int getCurrentGenericData(UniqueID_t genericDataOwnerId, const std::string& genericDataTag, std::string* data,
                          bool dataClock)
{
  if (!data)
    return 1;
  std::vector<PIGenericDataPoint> points;
  const int result = getCurrentGenericData(genericDataOwnerId, &points, dataClock);
  if (result != 0)
    return result;
  for (const PIGenericDataPoint& point : points)
  {
    if (point.tag == genericDataTag)
    {
      *data = point.data;
      return 0;
    }
  }
  return 1;
}

}
