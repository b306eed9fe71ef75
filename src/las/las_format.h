// Bulk number text for the LAS writer.
#pragma once

// Writes exactly the text FormatNumber gives ("%.14g", period as decimal
// separator) into buffer (at least 32 chars) and answers its length; built
// for millions of values: logged samples with a few decimals take a short
// exact road, everything else goes through std::to_chars.
int FormatLasValue(char* buffer, double value);
