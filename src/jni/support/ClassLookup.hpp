// Lookups of Java classes, methods and fields by name, made while the library
// loads. The first that fails throws its Java exception (or, when the VM
// returned null without one, a java.lang.Error naming the call). Classes are
// kept as global references, recorded for release when the library unloads.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace jnisupport {

class ClassLookup {
 public:
  // packagePath: slash-separated package of the library's own Java classes.
  ClassLookup(JNIEnv* env, std::string packagePath, std::vector<jobject>& globalRefs);

  // A class by its slash-separated path.
  jclass findClass(const std::string& path);
  // A class of the library's package by its simple name ("LatLng", "A$B").
  jclass findPackageClass(const std::string& name);
  // The path of a class of the library's package.
  std::string packagePath(const std::string& name) const;
  // The JNI type of a class of the library's package: "L", its path and ";".
  std::string packageType(const std::string& name) const;

  jmethodID method(jclass clazz, const char* name, const std::string& signature);
  jmethodID staticMethod(jclass clazz, const char* name, const std::string& signature);
  jfieldID field(jclass clazz, const char* name, const std::string& signature);
  // A field the binding can do without: null, with nothing pending, when the
  // lookup fails (the binding then takes a slower way to the same value).
  jfieldID optionalField(jclass clazz, const char* name, const std::string& signature);
  // The constants of the enum class at path in ordinal order, from values(),
  // as global references.
  std::vector<jobject> enumConstants(jclass clazz, const std::string& path);

 private:
  jobject keep(jobject local);

  JNIEnv* env_;
  std::string packagePath_;
  std::vector<jobject>& globalRefs_;
};

}  // namespace jnisupport
