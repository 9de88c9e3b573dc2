/*
 * Builds the scenario of one seed and runs its drive through a facade from
 * ListImportantPointsInterface::get() and a simulated directions service. It then copies the
 * loop's outcome and its tallies into SeedFigures.
 */
#include "SeedEvaluation.hpp"

#include <chrono>
#include <memory>

#include "razazozovu/ListImportantPointsInterface.hpp"
#include "sim/DirectionsService.hpp"
#include "sim/Scenario.hpp"

namespace razpy {

SeedFigures evaluateSeed(uint64_t seed, double minutes, int glitches) {
  const sim::Scenario scenario = sim::makeScenario({seed, minutes, glitches});
  // Timing starts after the scenario is built, so loopSeconds covers facade creation and the loop
  // but not scenario generation.
  const auto start = std::chrono::steady_clock::now();
  const std::shared_ptr<razazozovu::ListImportantPointsInterface> facade =
      razazozovu::ListImportantPointsInterface::get();
  sim::DirectionsService service(scenario.city);
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, scenario.drive.points, service);
  SeedFigures figures;
  figures.loopSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.seed = seed;
  figures.facadeSeconds = outcome.facadeSeconds;
  figures.glitches = sim::tallyGlitches(scenario.drive.glitches, outcome);
  figures.route = sim::tallyRoute(scenario.drive, outcome);
  figures.requestCount = outcome.requestCount;
  figures.errors = outcome.errors;
  return figures;
}

}  // namespace razpy
