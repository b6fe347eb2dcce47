#pragma once

#include <string>

namespace tavones {

class SaverRun;

// The trace of a run as CSV: the header line, and one row per step written
// after the step's frame has been counted. Both end in a newline.
std::string TraceHeader();
void AppendTraceRow(std::string& out, const SaverRun& run);

}  // namespace tavones
