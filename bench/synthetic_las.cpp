/*
 * Computes repeatable logs without random numbers, so each run works on the same data. SampleValue
 * derives a value from its row and curve alone; MakeSyntheticDataset stores these values in memory
 * and WriteLas prints them as text, so a dataset and a file of equal dimensions describe the same
 * samples. The depth formula, 1000 plus 0.1524 per row, is repeated for the samples, the depth
 * column and the file, and has to change in all of them together.
 */
#include "synthetic_las.h"

#include <cmath>
#include <cstdio>

namespace {

double SampleValue(int row, int curve)
{
    // 7 and 997 share no factor, so a curve has one null in every 997 rows, shifted by the curve
    // term: curve 0 at row 0, curve 1 at row 283 (1981 + 13 = 2 * 997).
    if ((row * 7 + curve * 13) % 997 == 0)
        return kDefaultNullValue;
    const double depth = 1000.0 + row * 0.1524;
    // Rounded to the four decimals WriteLas prints, so the text and the dataset agree.
    return std::round((50.0 + 40.0 * std::sin(depth * 0.01 * (curve + 1)) + curve) * 10000.0) / 10000.0;
}

} // namespace

LasData MakeSyntheticDataset(int rows, int curves)
{
    LasData dataset;
    dataset.SetName("SYNTHETIC");
    dataset.AddColumn("DEPT");
    std::vector<double> depth(rows);
    for (int r = 0; r < rows; ++r)
        depth[r] = 1000.0 + r * 0.1524;
    dataset.SetColumnValues(0, std::move(depth));
    // Column 0 holds the depth, so curve c goes to column c + 1.
    for (int c = 0; c < curves; ++c) {
        dataset.AddColumn(wxString::Format("C%d", c + 1));
        std::vector<double> values(rows);
        for (int r = 0; r < rows; ++r)
            values[r] = SampleValue(r, c);
        dataset.SetColumnValues(c + 1, std::move(values));
    }
    dataset.SetLoaded(true);
    return dataset;
}

LasData MakeDefaultTemplateDataset(int rows)
{
    LasData dataset = MakeSyntheticDataset(rows, 5);
    const char* const curves[] = {"GR", "ILD", "ILM", "RHOB", "NPHI"};
    for (int c = 0; c < 5; ++c)
        dataset.RenameColumn(c + 1, curves[c]);
    return dataset;
}

namespace {

// Returns -1 when the file can't be opened.
long WriteLas(const std::string& path, int rows, int curves, bool las3)
{
    // Binary mode keeps each "\r\n" as written and makes the final position a byte count.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return -1;
    // STOP is the last row's depth: 3 rows give 1000.3048.
    std::fprintf(file,
                 "~Version Information\r\n"
                 " VERS.                  %s:   CWLS LOG ASCII STANDARD - VERSION %s\r\n"
                 " WRAP.                   NO:   ONE LINE PER DEPTH STEP\r\n"
                 "%s"
                 "~Well Information\r\n"
                 " STRT.M              1000.0:   START DEPTH\r\n"
                 " STOP.M   %14.4f:   STOP DEPTH\r\n"
                 " STEP.M              0.1524:   STEP\r\n"
                 " NULL.              -999.25:   NULL VALUE\r\n"
                 " WELL.       SYNTHETIC WELL:   WELL\r\n"
                 "%s"
                 " DEPT.M                    :   DEPTH\r\n",
                 las3 ? "3.0" : "2.0", las3 ? "3.0" : "2.0", las3 ? " DLM .                COMMA:   DELIMITER\r\n" : "",
                 1000.0 + (rows - 1) * 0.1524, las3 ? "~Log_Definition\r\n" : "~Curve Information\r\n");
    for (int c = 0; c < curves; ++c)
        std::fprintf(file, " C%d.API                   :   CURVE %d\r\n", c + 1, c + 1);
    std::fputs(las3 ? "~Log_Data | Log_Definition\r\n" : "~A  DEPTH\r\n", file);
    const char* separator = las3 ? "," : " ";
    for (int r = 0; r < rows; ++r) {
        std::fprintf(file, "%10.4f", 1000.0 + r * 0.1524);
        for (int c = 0; c < curves; ++c)
            std::fprintf(file, "%s%10.4f", separator, SampleValue(r, c));
        std::fputs("\r\n", file);
    }
    const long size = std::ftell(file);
    std::fclose(file);
    return size;
}

} // namespace

long WriteSyntheticLas(const std::string& path, int rows, int curves)
{
    return WriteLas(path, rows, curves, false);
}

long WriteSyntheticLas3Comma(const std::string& path, int rows, int curves)
{
    return WriteLas(path, rows, curves, true);
}
