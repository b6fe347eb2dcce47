/*
 * Writes the run trace as CSV: seven fixed counter columns, then the census, male and female
 * counts per species. The header names the columns in the order AppendTraceRow writes them, so the
 * two must change together.
 */
#include "saver/TraceFormat.h"

#include "saver/SaverRun.h"

namespace tavones {

std::string TraceHeader() {
    std::string header = "iteration,resets,total,born,died,eaten,overflow";
    for (const char* name : {"census", "male", "female"})
        for (int k = 0; k < SpeciesCount; ++k) header += "," + std::string(name) + std::to_string(k);
    header += '\n';
    return header;
}

void AppendTraceRow(std::string& out, const SaverRun& run) {
    const World& w = run.world();
    // Every field but the first is preceded by a comma.
    auto field = [&out](std::int64_t v, bool first = false) {
        if (!first) out += ',';
        out += std::to_string(v);
    };
    field(run.IterationCount, true);
    field(run.ResetCount);
    field(w.PopulationTotal);
    field(w.BornCount);
    field(w.DiedCount);
    field(w.EatenCount);
    field(w.OverflowFlag ? 1 : 0);
    const CensusRow* rows[] = {w.CensusCounts, &w.MaleCounts, &w.FemaleCounts};
    for (const CensusRow* row : rows)
        for (std::int32_t count : *row) field(count);
    out += '\n';
}

}  // namespace tavones
