#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"

/**
 * Category data (name and value texts that change over time) of entities,
 * the current generic data of an entity, and the two call-backs the host
 * runs on its GUI thread: one told when an entity's category data changes,
 * one that sees, may change and may reject each platform point before it is
 * stored. Int results are 0 for success unless a call says otherwise.
 */
namespace DOVeri
{

/// Told that the category data of the entity changed; the second argument is the registration's user pointer.
typedef void (*PICBFuncCategoryDataChange_t)(UniqueID_t entityId, void* userData);
/// Sees a platform point before the host stores it and may change it; 0 accepts it, any other value rejects it.
typedef int (*PICBFuncPreAuthPlatformData_t)(UniqueID_t platformId, PIPlatformPoint* dataPoint, void* userData);
/// Identifies one call-back registration; null when nothing was registered.
typedef void* PICBRegistrationPtr_t;

/// Stores the category's value from the point's time; 0 stored, 1 refused.
int addCategoryData(UniqueID_t entityId, const PICategoryDataPoint* dataPoint);
/// Removes that category value at that time; 0 removed.
int removeCategoryData(UniqueID_t entityId, const PICategoryDataPoint* dataPoint);
/// Appends one point per value the entity's categories ever had; the vector's size then, 0 on failure.
int retrieveAllCategoryData(UniqueID_t entityId, std::vector<PICategoryDataPoint>* points);
/// Every category of the scenario with all its values; the caller owns and deletes the sets. The map's size,
/// 0 on failure.
int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* categories);
/// The current value of every category of the entity, at the data clock's time when dataClock is set and the
/// display does not follow it; the map's size, 0 on failure.
int retrieveCurrentCategoryData(UniqueID_t entityId, std::map<std::string, std::string>* values,
                                bool dataClock = true);

/// Registers a call-back told of the entity's category data changes; null when nothing was registered.
PICBRegistrationPtr_t regCBCategoryDataChange(UniqueID_t id, PICBFuncCategoryDataChange_t function, void* userData);
/// Removes that registration; 0 removed, 1 unknown handle.
int removeCBCategoryDataChange(PICBRegistrationPtr_t registration);

/// Empties the vector, then every entity the category filter text matches; 0 done, 1 invalid filter or null vector.
int getEntitiesByCategoryString(const std::string& catFilterString, std::vector<UniqueID_t>* ids);
/// Empties the vector, then every entity of the kinds (0: all) whose category currently has the value; 0 done.
int getEntitiesByCategoryAndValue(const std::string& category, const std::string& value,
                                  PIScenarioObjectType_t entityTypes, std::vector<UniqueID_t>* ids);

/// Registers a call-back that sees each point of the platform before it is stored; null when nothing was registered.
PICBRegistrationPtr_t regCBPreAuthorizePlatformData(UniqueID_t id, PICBFuncPreAuthPlatformData_t function,
                                                    void* userData);
/// Removes that registration; 0 removed, 1 unknown or already removed handle.
int removeCBPreAuthorize(PICBRegistrationPtr_t registration);

/// Appends one point per tag with the entity's current data; 0 done, 1 failure.
int getCurrentGenericData(UniqueID_t genericDataOwnerId, std::vector<PIGenericDataPoint>* points,
                          bool dataClock = true);
/// The current data of one tag into *data: 0 found; 1 no such tag, null output or failure, leaving *data as it was.
int getCurrentGenericData(UniqueID_t genericDataOwnerId, const std::string& genericDataTag, std::string* data,
                          bool dataClock = true);

}
