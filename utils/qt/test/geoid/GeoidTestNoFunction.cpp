// A library that opens but exports no geoid height function.
extern "C" double getGeoidHeightOfAnotherName(double lat, double lon)
{
  return lat + lon;
}
