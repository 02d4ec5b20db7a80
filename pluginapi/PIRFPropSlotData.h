#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace PIORVANE
{

/**
 * One azimuth slot of precomputed RF propagation data of a beam, as a plug-in
 * hands it to the host and reads it back. A plain value: copying copies the
 * ground-height map and every series element by element, and destruction
 * frees them.
 */
struct PIRFPropSlotData
{
  double time = 0.0;          ///< time of the slot data
  bool in_use = false;        ///< in-use flag
  bool f_water_slot = false;  ///< water-slot flag
  int32_t nrout = 0;          ///< number of range samples
  int32_t nzout = 0;          ///< number of height samples
  float min_range = 0.0f;     ///< lower range limit
  float max_range = 0.0f;     ///< upper range limit
  float min_height = 0.0f;    ///< lower height limit
  float max_height = 0.0f;    ///< upper height limit
  float ant_height = 0.0f;    ///< antenna height
  float az = 0.0f;            ///< azimuth of the slot; the host names the slot by it
  float el = 0.0f;            ///< elevation
  std::map<float, float> gndHgtMap; ///< ground heights
  std::vector<float> graze_ang;     ///< grazing angles
  std::vector<float> cnr_db;        ///< clutter-to-noise ratio in dB, nrout values or none
  std::vector<float> loss_1m;       ///< loss series
  std::vector<float> ppf_1m;        ///< pattern propagation factor series
  std::vector<float> ppf;           ///< pattern propagation factor grid, nrout x nzout values or none
  std::vector<float> ploss;         ///< propagation loss grid, nrout x nzout values or none
  std::vector<float> ppf_el;        ///< pattern propagation factor series by elevation
};

}
