// Records and enumerations as plain Python values: keyword constructors,
// readable and writable fields, equality, repr and pickling (Dask ships them
// between processes).
#include <pybind11/stl.h>

#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Bindings.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/PointType.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/ScoreRec.hpp"
#include "razazozovu/TransportationParams.hpp"
#include "razazozovu/TransportationResult.hpp"
#include "razazozovu/TransportationType.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

using namespace razazozovu;

// Each record gets two ties: the const one reads fields for equality and pickling, and the
// non-const one assigns through them when unpickling. The field order here fixes the order of
// pickled tuples, and the names passed to addValueProtocol must follow it.
auto tieOf(const LatLng& r) { return std::tie(r.lat, r.lng, r.speed); }
auto tieOf(LatLng& r) { return std::tie(r.lat, r.lng, r.speed); }
auto tieOf(const RoadEventPoint& r) { return std::tie(r.lat, r.lng, r.time, r.speed, r.mtype); }
auto tieOf(RoadEventPoint& r) { return std::tie(r.lat, r.lng, r.time, r.speed, r.mtype); }
auto tieOf(const TransportationParams& r) {
  return std::tie(r.expectedGPSPointCount, r.transportationType);
}
auto tieOf(TransportationParams& r) {
  return std::tie(r.expectedGPSPointCount, r.transportationType);
}
auto tieOf(const TransportationResult& r) { return std::tie(r.type, r.confidence); }
auto tieOf(TransportationResult& r) { return std::tie(r.type, r.confidence); }
auto tieOf(const ScoreRec& r) {
  return std::tie(r.accelScore, r.corneringScore, r.fuelScore, r.totalScore,
                  r.confirmTripEndedTimestamp, r.endLat, r.endLongit, r.endTime, r.startTime,
                  r.startLat, r.startLongit);
}
auto tieOf(ScoreRec& r) {
  return std::tie(r.accelScore, r.corneringScore, r.fuelScore, r.totalScore,
                  r.confirmTripEndedTimestamp, r.endLat, r.endLongit, r.endTime, r.startTime,
                  r.startLat, r.startLongit);
}

// The tuple of values a record's tie refers to.
template <typename Tie>
struct ValuesOf;
// std::decay_t strips the reference from each tied field, so the result holds copies. For example,
// ValuesOfRecord<RoadEventPoint> is tuple<double, double, int64_t, double, PointType>.
template <typename... Fields>
struct ValuesOf<std::tuple<Fields...>> {
  using type = std::tuple<std::decay_t<Fields>...>;
};
// declval<Record&> picks the non-const tieOf overload; its references decay to the same value
// types the const overload would give.
template <typename Record>
using ValuesOfRecord = typename ValuesOf<decltype(tieOf(std::declval<Record&>()))>::type;

// Equality, pickling and a repr listing the fields, from the record's tie and
// its field names (in the tie's order).
template <typename Record>
void addValueProtocol(py::class_<Record>& cls, std::vector<const char*> names) {
  // Tuples compare field by field, so a record whose double field is NaN is unequal even to
  // itself. With is_operator, pybind11 answers NotImplemented when b is not this record type, so
  // Python then tries its own fallback.
  cls.def(
      "__eq__", [](const Record& a, const Record& b) { return tieOf(a) == tieOf(b); },
      py::is_operator());
  // A type that defines __eq__ but stays mutable must not hash. Setting __hash__ to None makes
  // instances unhashable, so they cannot be dict keys or set members.
  cls.attr("__hash__") = py::none();
  // The pickled state is the plain value tuple: LatLng(lat=1, lng=2, speed=3) pickles as (1.0,
  // 2.0, 3.0). Unpickling casts the tuple back to the exact value types, so a tuple of the wrong
  // length or with unconvertible items fails the cast instead of filling in fields.
  cls.def(py::pickle(
      [](const Record& r) { return py::tuple(py::cast(ValuesOfRecord<Record>(tieOf(r)))); },
      [](const py::tuple& state) {
        // Every bound record has member defaults, so default construction is valid here before the
        // fields are overwritten.
        Record r;
        tieOf(r) = state.cast<ValuesOfRecord<Record>>();
        return r;
      }));
  // names is captured by value because the vector outlives this call only inside the lambda.
  // Fields are read through the Python attributes, and the name comes from the object's own type.
  // For example: LatLng(lat=1.0, lng=2.0, speed=0.0).
  cls.def("__repr__", [names](const py::object& self) {
    std::ostringstream text;
    text << py::str(self.get_type().attr("__name__")).cast<std::string>() << "(";
    for (size_t i = 0; i < names.size(); ++i)
      text << (i ? ", " : "") << names[i] << "="
           << py::repr(self.attr(names[i])).cast<std::string>();
    text << ")";
    return text.str();
  });
}

// Each Python member carries its C++ enumerator's number, so values cross into the library
// unchanged.
void bindEnums(py::module_& m) {
  py::enum_<PointType>(m, "PointType", "Kind of a recorded trip point.")
      .value("EVENT", PointType::EVENT)
      .value("CORNERING", PointType::CORNERING)
      .value("GPS_FIX", PointType::GPS_FIX);
  py::enum_<TransportationType>(m, "TransportationType", "Modes of transportation.")
      .value("UNKNOWN", TransportationType::UNKNOWN)
      .value("ACTIVITY_1", TransportationType::ACTIVITY_1)
      .value("ACTIVITY_2", TransportationType::ACTIVITY_2)
      .value("SUBWAY", TransportationType::SUBWAY)
      .value("ACTIVITY_4", TransportationType::ACTIVITY_4)
      .value("ACTIVITY_5", TransportationType::ACTIVITY_5)
      .value("ACTIVITY_6", TransportationType::ACTIVITY_6)
      .value("PLANE", TransportationType::PLANE);
}

void bindTripRecords(py::module_& m) {
  // The keyword defaults repeat LatLng's member defaults, so LatLng() equals a default C++ LatLng.
  py::class_<LatLng> latLng(m, "LatLng", "A location of a directions request.");
  latLng
      .def(py::init([](double lat, double lng, double speed) {
             return LatLng{lat, lng, speed};
           }),
           py::arg("lat") = 0.0, py::arg("lng") = 0.0, py::arg("speed") = 0.0)
      .def_readwrite("lat", &LatLng::lat)
      .def_readwrite("lng", &LatLng::lng)
      .def_readwrite("speed", &LatLng::speed);
  addValueProtocol(latLng, {"lat", "lng", "speed"});

  // Arguments follow the struct's field order; mtype defaults to PointType.EVENT, which requires
  // PointType to be registered already.
  py::class_<RoadEventPoint> point(m, "RoadEventPoint", "One recorded sample of a trip.");
  point
      .def(py::init([](double lat, double lng, int64_t time, double speed, PointType mtype) {
             return RoadEventPoint{lat, lng, time, speed, mtype};
           }),
           py::arg("lat") = 0.0, py::arg("lng") = 0.0, py::arg("time") = 0, py::arg("speed") = 0.0,
           py::arg("mtype") = PointType::EVENT)
      .def_readwrite("lat", &RoadEventPoint::lat)
      .def_readwrite("lng", &RoadEventPoint::lng)
      .def_readwrite("time", &RoadEventPoint::time)
      .def_readwrite("speed", &RoadEventPoint::speed)
      .def_readwrite("mtype", &RoadEventPoint::mtype);
  addValueProtocol(point, {"lat", "lng", "time", "speed", "mtype"});
}

void bindClassifierRecords(py::module_& m) {
  py::class_<TransportationParams> params(m, "TransportationParams",
                                          "The classifier's input besides the points.");
  params
      .def(py::init([](int32_t expected, TransportationType type) {
             return TransportationParams{expected, type};
           }),
           py::arg("expectedGPSPointCount") = 0,
           py::arg("transportationType") = TransportationType::UNKNOWN)
      .def_readwrite("expectedGPSPointCount", &TransportationParams::expectedGPSPointCount)
      .def_readwrite("transportationType", &TransportationParams::transportationType);
  addValueProtocol(params, {"expectedGPSPointCount", "transportationType"});

  py::class_<TransportationResult> result(m, "TransportationResult",
                                          "One entry of the classifier's answer.");
  result
      .def(py::init([](TransportationType type, double confidence) {
             return TransportationResult{type, confidence};
           }),
           py::arg("type") = TransportationType::UNKNOWN, py::arg("confidence") = 0.0)
      .def_readwrite("type", &TransportationResult::type)
      .def_readwrite("confidence", &TransportationResult::confidence);
  addValueProtocol(result, {"type", "confidence"});
}

void bindScoreRecord(py::module_& m) {
  // ScoreRec has only the default constructor, so Python code sets its fields after creating it.
  py::class_<ScoreRec> score(m, "ScoreRec", "The trip score message.");
  score.def(py::init<>())
      .def_readwrite("accelScore", &ScoreRec::accelScore)
      .def_readwrite("corneringScore", &ScoreRec::corneringScore)
      .def_readwrite("fuelScore", &ScoreRec::fuelScore)
      .def_readwrite("totalScore", &ScoreRec::totalScore)
      .def_readwrite("confirmTripEndedTimestamp", &ScoreRec::confirmTripEndedTimestamp)
      .def_readwrite("endLat", &ScoreRec::endLat)
      .def_readwrite("endLongit", &ScoreRec::endLongit)
      .def_readwrite("endTime", &ScoreRec::endTime)
      .def_readwrite("startTime", &ScoreRec::startTime)
      .def_readwrite("startLat", &ScoreRec::startLat)
      .def_readwrite("startLongit", &ScoreRec::startLongit);
  addValueProtocol(score, {"accelScore", "corneringScore", "fuelScore", "totalScore",
                           "confirmTripEndedTimestamp", "endLat", "endLongit", "endTime",
                           "startTime", "startLat", "startLongit"});
}

}  // namespace

// bindEnums must come first: pybind11 converts the enum defaults of the record constructors when
// they are defined, and that conversion fails for an unregistered enum type.
void bindRecords(py::module_& module) {
  bindEnums(module);
  bindTripRecords(module);
  bindClassifierRecords(module);
  bindScoreRecord(module);
}

}  // namespace razpy
