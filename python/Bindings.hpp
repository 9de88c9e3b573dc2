// The parts of the razazozovu Python module, each adding its classes and
// functions to the module. Records first: the others take and return them.
#pragma once

#include <pybind11/pybind11.h>

namespace razpy {

void bindRecords(pybind11::module_& module);
void bindServices(pybind11::module_& module);
void bindSettings(pybind11::module_& module);
void bindEvaluation(pybind11::module_& module);

}  // namespace razpy
