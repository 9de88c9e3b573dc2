// Every Java class, constructor, method and field the binding uses, looked up
// by name once when the library loads and only read afterwards, so no
// conversion looks anything up by name.
//
// The classes are held by global references. After a load whose lookups
// failed, or after the library was unloaded, get() throws instead of handing
// out missing ids, so every native method fails with a Java exception.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

struct JavaClasses {
  struct ArrayListClass {
    jclass clazz;
    jmethodID constructor;  // (int initialCapacity)
    jmethodID add;
    jmethodID get;
    jmethodID size;
    jmethodID toArray;  // ()Object[]
  };
  // java.lang.Long or java.lang.Double.
  struct BoxClass {
    jclass clazz;
    jmethodID valueOf;  // static, primitive to box
    jmethodID unbox;    // longValue or doubleValue
  };
  struct WeakReferenceClass {
    jclass clazz;
    jmethodID constructor;  // (Object referent)
    jmethodID get;
  };
  struct EnumClass {
    jclass clazz;
    jmethodID ordinal;
    // java.lang.Enum's own ordinal field, which ordinal() (final) returns:
    // read directly, it spares a call into Java. Null on a VM whose Enum has
    // no such field; ordinal() is called then.
    jfieldID ordinalField;
    std::vector<jobject> constants;  // global references, in ordinal order
  };
  struct LatLngClass {
    jclass clazz;
    jmethodID constructor;
    jfieldID lat, lng, speed;
  };
  struct RoadEventPointClass {
    jclass clazz;
    jmethodID constructor;
    jfieldID lat, lng, time, speed, mtype;
  };
  // The Java helper that copies runs of trip points into a primitive array.
  struct RoadEventPointArraysClass {
    jclass clazz;
    jmethodID copy;  // static (ArrayList, int from, int count, long[] fields) boolean
  };
  // The Java helper that builds requests of LatLng from primitive arrays.
  struct LatLngArraysClass {
    jclass clazz;
    jmethodID requests;  // static (double[], int[]) ArrayList<ArrayList<LatLng>>
  };
  struct ScoreRecClass {
    jclass clazz;
    jmethodID constructor;
    jfieldID accelScore, corneringScore, fuelScore, totalScore, confirmTripEndedTimestamp, endLat,
        endLongit, endTime, startTime, startLat, startLongit;
  };
  struct TransportationParamsClass {
    jclass clazz;
    jmethodID constructor;
    jfieldID expectedGPSPointCount, transportationType;
  };
  struct TransportationResultClass {
    jclass clazz;
    jmethodID constructor;
    jfieldID type, confidence;
  };
  // A CppProxy class: made with its (long nativeRef) constructor.
  struct ProxyClass {
    jclass clazz;
    jmethodID constructor;
  };

  ArrayListClass arrayList;
  BoxClass boxedLong;
  BoxClass boxedDouble;
  WeakReferenceClass weakReference;
  EnumClass pointType;
  EnumClass transportationType;
  LatLngClass latLng;
  RoadEventPointClass roadEventPoint;
  RoadEventPointArraysClass roadEventPointArrays;
  LatLngArraysClass latLngArrays;
  ScoreRecClass scoreRec;
  TransportationParamsClass transportationParams;
  TransportationResultClass transportationResult;
  ProxyClass listImportantPointsProxy;
  ProxyClass transportationClassifierProxy;
  ProxyClass tripScoreProxy;
  ProxyClass tripDirectionSettingsProxy;
  ProxyClass zudediZaradSettingsProxy;

  // Slash-separated path of the package the library's Java classes live in.
  static constexpr const char* PACKAGE_PATH = "com/razazozovu/postprocess/gen";

  // The loaded lookups; throws BindingFailure (IllegalStateException) when the
  // last load failed or the library was unloaded.
  static const JavaClasses& get();

  // Looks everything up, taking the library's own classes from the package at
  // packagePath and replacing what an earlier load found. A failed lookup
  // leaves its Java exception pending (ClassNotFoundException, NoSuchFieldError,
  // ...) and the binding unusable until a load succeeds. Call only while no
  // native method runs (JNI_OnLoad).
  static void load(JNIEnv* env, const std::string& packagePath) noexcept;

  // Releases the global references; the binding is unusable afterwards.
  static void unload(JNIEnv* env) noexcept;
};
