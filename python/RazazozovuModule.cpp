// The razazozovu Python module: the library's three services, its settings
// and records, and the evaluation of simulated trips.
#include "Bindings.hpp"

PYBIND11_MODULE(razazozovu, module) {
  module.doc() =
      "Trip post-processing: important points and directions requests, the transportation "
      "classifier, the trip score, the process-wide settings and simulated evaluations.";
  razpy::bindRecords(module);
  razpy::bindSettings(module);
  razpy::bindServices(module);
  razpy::bindEvaluation(module);
}
