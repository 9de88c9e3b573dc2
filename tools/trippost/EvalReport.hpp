// The figures of an evaluation as `trippost eval --json` reports them; the
// Python module's fleet reduction gives the same document.
#pragma once

#include <nlohmann/json.hpp>

#include "sim/Evaluation.hpp"

namespace trippost {

// The fault kinds in the order the reports list them.
constexpr sim::FaultKind kReportedKinds[] = {sim::FaultKind::SPIKE,   sim::FaultKind::BURST,
                                             sim::FaultKind::BARRIER, sim::FaultKind::TUNNEL,
                                             sim::FaultKind::DRIFT,   sim::FaultKind::COLDSTART};

// Ratios without anything to count are null; the timings are per trip.
nlohmann::json evalReportJson(const sim::EvalSummary& summary);

}  // namespace trippost
