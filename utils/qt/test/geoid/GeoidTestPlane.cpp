// A geoid grid library for the loader's tests: a geoid that rises with latitude and longitude, so a
// test sees both arguments arrive in their order.
extern "C" double getGeoidHeight(double lat, double lon)
{
  return 100.0 * lat + 10.0 * lon + 7.0;
}
