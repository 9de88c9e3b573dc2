// sim::TripFigures as a plain dict, one key per field (byKind: a list of
// fault-figure dicts in FaultKind order), and back: what evaluate_trip returns
// and summarize takes, so that Dask can carry the figures between processes.
#pragma once

#include <pybind11/pybind11.h>

#include "sim/Evaluation.hpp"

namespace razpy {

pybind11::dict figuresDict(const sim::TripFigures& figures);
// Throws KeyError or TypeError (pybind11's cast_error) for a dict of another shape.
sim::TripFigures figuresFrom(const pybind11::handle& dict);

}  // namespace razpy
