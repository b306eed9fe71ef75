// Synthetic well logs for benchmarks: a depth column plus `curves` curves of
// `rows` rows with a few null samples, as a dataset or as a LAS file.
#pragma once

#include <string>

#include "las/las_data.h"

LasData MakeSyntheticDataset(int rows, int curves);
// Five curves named as the default template names them: GR, ILD, ILM, RHOB, NPHI.
LasData MakeDefaultTemplateDataset(int rows);
// Writes an unwrapped LAS 2.0 file with a full header; returns its size in bytes.
long WriteSyntheticLas(const std::string& path, int rows, int curves);
// The same data as a LAS 3.0 file, comma-delimited (DLM COMMA): the log data
// set's ~Log_Definition and ~Log_Data. Returns its size in bytes.
long WriteSyntheticLas3Comma(const std::string& path, int rows, int curves);
