// geoidGridConvert <grid.pgm> <cells per degree> <symbol> <output.cpp>
//
// Turns a geoid grid file into the C++ source of a geoid grid library's array. The grid file is a
// 16-bit binary PGM image ("P5") whose comment lines "# Offset <metres>" and "# Scale <metres>"
// give the height of a pixel value v as offset + scale * v; its rows run from latitude 90 to -90
// and its columns from longitude 0 eastward, without the column of longitude 360. A file finer
// than the library's spacing is sampled at the library's posts. The array holds the heights in
// whole centimetres, row by row from the north pole, each row closed by a copy of its first post.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct PgmGrid
{
  double offset = 0.0;
  double scale = 1.0;
  int64_t width = 0;
  int64_t height = 0;
  std::vector<uint16_t> values;
};

/// The grid of the file; throws a message naming what is wrong with it.
PgmGrid readPgm(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw std::runtime_error("cannot open " + path);
  std::string line;
  if (!std::getline(file, line) || line != "P5")
    throw std::runtime_error(path + " is not a binary PGM file");
  PgmGrid grid;
  bool haveOffset = false;
  bool haveScale = false;
  while (file.peek() == '#' && std::getline(file, line))
  {
    std::istringstream words(line.substr(1));
    std::string key;
    words >> key;
    if (key == "Offset")
      haveOffset = static_cast<bool>(words >> grid.offset);
    else if (key == "Scale")
      haveScale = static_cast<bool>(words >> grid.scale);
  }
  int64_t maximum = 0;
  if (!(file >> grid.width >> grid.height >> maximum) || maximum != 65535 || !haveOffset || !haveScale)
    throw std::runtime_error(path + " lacks the size, the 16-bit maximum, the offset or the scale");
  file.get();
  std::vector<unsigned char> bytes(static_cast<size_t>(grid.width * grid.height * 2));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error(path + " is shorter than its size");
  grid.values.resize(bytes.size() / 2);
  for (size_t i = 0; i < grid.values.size(); ++i)
    grid.values[i] = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  return grid;
}

/// The library's array, in whole centimetres; throws when the file's spacing does not fit it.
std::vector<int16_t> convert(const PgmGrid& grid, int64_t cellsPerDegree)
{
  const int64_t fileCells = grid.width / 360;
  if (grid.width != 360 * fileCells || grid.height != 180 * fileCells + 1 || fileCells % cellsPerDegree != 0)
    throw std::runtime_error("a grid of " + std::to_string(grid.width) + " by " + std::to_string(grid.height) +
      " posts has no posts at 1/" + std::to_string(cellsPerDegree) + " degree");
  const int64_t step = fileCells / cellsPerDegree;
  const int64_t rows = 180 * cellsPerDegree + 1;
  const int64_t posts = 360 * cellsPerDegree + 1;
  std::vector<int16_t> heights;
  heights.reserve(static_cast<size_t>(rows * posts));
  for (int64_t row = 0; row < rows; ++row)
    for (int64_t post = 0; post < posts; ++post)
    {
      const uint16_t value = grid.values[static_cast<size_t>(row * step * grid.width + (post * step) % grid.width)];
      const double centimetres = std::round((grid.offset + grid.scale * value) * 100.0);
      if (centimetres < INT16_MIN || centimetres > INT16_MAX)
        throw std::runtime_error("a height of " + std::to_string(centimetres / 100.0) + " m has no 16-bit centimetres");
      heights.push_back(static_cast<int16_t>(centimetres));
    }
  return heights;
}

void writeSource(const std::string& path, const std::string& symbol, const std::vector<int16_t>& heights,
  const std::string& from)
{
  std::ofstream out(path);
  out << "// The geoid heights of " << from << " in whole centimetres, written by geoidGridConvert.\n"
      << "#include <cstdint>\n\n"
      << "extern \"C\" __attribute__((visibility(\"default\"))) const int16_t " << symbol << "[" << heights.size()
      << "] = {\n";
  for (size_t i = 0; i < heights.size(); ++i)
    out << heights[i] << ((i + 1) % 16 == 0 ? ",\n" : ",");
  out << "\n};\n";
  if (!out.flush())
    throw std::runtime_error("cannot write " + path);
}

}

int main(int argc, char** argv)
{
  if (argc != 5)
  {
    std::cerr << "usage: geoidGridConvert <grid.pgm> <cells per degree> <symbol> <output.cpp>\n";
    return 2;
  }
  try
  {
    const int64_t cellsPerDegree = std::atoll(argv[2]);
    if (cellsPerDegree < 1)
      throw std::runtime_error(std::string("no spacing in ") + argv[2]);
    writeSource(argv[4], argv[3], convert(readPgm(argv[1]), cellsPerDegree), argv[1]);
  }
  catch (const std::exception& e)
  {
    std::cerr << "geoidGridConvert: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
