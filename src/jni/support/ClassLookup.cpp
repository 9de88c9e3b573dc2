/*
 * Resolves Java classes, methods, fields and enum constants by name and turns each JNI failure
 * into a C++ throw. Every class and enum constant found goes through keep, which turns the local
 * reference into a global one and appends it to the caller's globalRefs vector, so the caller
 * decides when they are released. Method and field ids need no reference and are returned as they
 * are.
 */
#include "jni/support/ClassLookup.hpp"

#include <utility>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

ClassLookup::ClassLookup(JNIEnv* env, std::string packagePath, std::vector<jobject>& globalRefs)
    : env_(env), packagePath_(std::move(packagePath)), globalRefs_(globalRefs) {}

jclass ClassLookup::findClass(const std::string& path) {
  // The local reference is deleted when this function returns; only the global copy that keep
  // makes outlives the call.
  LocalRef<jclass> local(env_, env_->FindClass(path.c_str()));
  if (!local) JavaException::throwPending(env_, "FindClass");
  return static_cast<jclass>(keep(local.get()));
}

jclass ClassLookup::findPackageClass(const std::string& name) {
  return findClass(packagePath(name));
}

std::string ClassLookup::packagePath(const std::string& name) const {
  return packagePath_ + "/" + name;
}

std::string ClassLookup::packageType(const std::string& name) const {
  return "L" + packagePath(name) + ";";
}

jmethodID ClassLookup::method(jclass clazz, const char* name, const std::string& signature) {
  jmethodID id = env_->GetMethodID(clazz, name, signature.c_str());
  if (id == nullptr) JavaException::throwPending(env_, "GetMethodID");
  return id;
}

jmethodID ClassLookup::staticMethod(jclass clazz, const char* name, const std::string& signature) {
  jmethodID id = env_->GetStaticMethodID(clazz, name, signature.c_str());
  if (id == nullptr) JavaException::throwPending(env_, "GetStaticMethodID");
  return id;
}

jfieldID ClassLookup::field(jclass clazz, const char* name, const std::string& signature) {
  jfieldID id = env_->GetFieldID(clazz, name, signature.c_str());
  if (id == nullptr) JavaException::throwPending(env_, "GetFieldID");
  return id;
}

jfieldID ClassLookup::optionalField(jclass clazz, const char* name, const std::string& signature) {
  jfieldID id = env_->GetFieldID(clazz, name, signature.c_str());
  // Clearing the pending NoSuchFieldError lets later JNI calls run normally; the caller tests the
  // returned id for null instead.
  if (id == nullptr) env_->ExceptionClear();
  return id;
}

std::vector<jobject> ClassLookup::enumConstants(jclass clazz, const std::string& path) {
  // Example: for path "a/B" the signature built is "()[La/B;", which is what values() of that enum
  // returns.
  jmethodID values = staticMethod(clazz, "values", "()[L" + path + ";");
  LocalRef<jobjectArray> array(
      env_, static_cast<jobjectArray>(env_->CallStaticObjectMethod(clazz, values)));
  JavaException::throwIfPending(env_);
  if (!array) throw BindingFailure("java/lang/Error", path + ".values() returned null");
  const jsize count = env_->GetArrayLength(array.get());
  std::vector<jobject> constants;
  constants.reserve(static_cast<size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    // Each element's local reference is freed at the end of its own iteration, so an enum of any
    // size holds one local at a time, while keep stores the lasting global reference.
    LocalRef<jobject> constant(env_, env_->GetObjectArrayElement(array.get(), i));
    JavaException::throwIfPending(env_);
    constants.push_back(keep(constant.get()));
  }
  return constants;
}

jobject ClassLookup::keep(jobject local) {
  jobject global = env_->NewGlobalRef(local);
  if (global == nullptr) JavaException::throwPending(env_, "NewGlobalRef");
  globalRefs_.push_back(global);
  return global;
}

}  // namespace jnisupport
