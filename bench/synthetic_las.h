// Synthetic well logs for benchmarks: a depth column plus `curves` curves of
// `rows` rows with a few null samples, as a dataset or as a LAS file.
#pragma once

#include <string>

#include "las/las_data.h"

LasData MakeSyntheticDataset(int rows, int curves);
// Writes an unwrapped LAS 2.0 file with a full header; returns its size in bytes.
long WriteSyntheticLas(const std::string& path, int rows, int curves);
