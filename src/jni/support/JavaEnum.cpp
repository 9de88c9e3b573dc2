/*
 * Builds the cached lookups of one enum and converts between native ordinals and Java constants.
 * The constructor's order matters: the class must be found before its ordinal method and values()
 * can be looked up.
 */
#include "jni/support/JavaEnum.hpp"

#include "jni/support/BindingFailure.hpp"
#include "jni/support/JavaException.hpp"

namespace jnisupport {

EnumClass::EnumClass(ClassLookup& lookup, const std::string& name) {
  const std::string path = lookup.packagePath(name);
  const jclass enumBase = lookup.findClass("java/lang/Enum");
  ordinalField = lookup.optionalField(enumBase, "ordinal", "I");
  clazz = lookup.findClass(path);
  ordinal = lookup.method(clazz, "ordinal", "()I");
  constants = lookup.enumConstants(clazz, path);
}

LocalRef<jobject> enumConstant(JNIEnv* env, const EnumClass& enumClass, int32_t ordinal) {
  const auto& constants = enumClass.constants;
  // Example: with 3 constants, ordinal 3 or -1 throws, and 0 to 2 index the cached global
  // references.
  if (ordinal < 0 || static_cast<size_t>(ordinal) >= constants.size()) {
    throw BindingFailure("java/lang/ArrayIndexOutOfBoundsException",
                         "Index " + std::to_string(ordinal) + " out of bounds for length " +
                             std::to_string(constants.size()));
  }
  LocalRef<jobject> constant(env, env->NewLocalRef(constants[static_cast<size_t>(ordinal)]));
  if (!constant) JavaException::throwPending(env, "NewLocalRef");
  return constant;
}

int32_t enumOrdinal(JNIEnv* env, const EnumClass& enumClass, jobject constant, const char* what) {
  if (constant == nullptr) throw BindingFailure::nullEnum(what);
  // Reading the field spares a call into Java. A field read raises no exception, so no pending
  // check follows, unlike the ordinal() call below.
  if (enumClass.ordinalField != nullptr) return env->GetIntField(constant, enumClass.ordinalField);
  const jint ordinal = env->CallIntMethod(constant, enumClass.ordinal);
  JavaException::throwIfPending(env);
  return ordinal;
}

}  // namespace jnisupport
