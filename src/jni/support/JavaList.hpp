// java.util.ArrayList values to and from std::vector, element by element with
// the Element marshaller (NativeLatLng, BoxedLong, JavaList<NativeLatLng>...).
//
// Lists are pre-sized on both sides, and each element's local reference is
// released as soon as the element is converted or added, so a list of any
// length holds a bounded number of local references. A plain ArrayList from
// Java hands its elements over in one toArray call, or, for trip points, is
// copied in runs by a Java helper; any subclass is asked through size and get,
// called virtually, and an exception they throw ends the conversion. Elements are checked: a null
// element throws NullPointerException and one of another class ClassCastException (a raw or
// unchecked list can hold anything), never reaching a field or method id that
// does not belong to it.
#pragma once

#include <jni.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "jni/support/BindingFailure.hpp"
#include "jni/support/CachedClass.hpp"
#include "jni/support/ClassLookup.hpp"
#include "jni/support/JavaException.hpp"
#include "jni/support/LocalRef.hpp"

namespace jnisupport {

// java.util.ArrayList and the methods the conversions call.
struct ArrayListClass {
  jclass clazz = nullptr;
  jmethodID constructor = nullptr;  // (int initialCapacity)
  jmethodID add = nullptr;
  jmethodID get = nullptr;
  jmethodID size = nullptr;
  jmethodID toArray = nullptr;  // ()Object[]

  ArrayListClass() = default;
  explicit ArrayListClass(ClassLookup& lookup)
      : clazz(lookup.findClass("java/util/ArrayList")),
        constructor(lookup.method(clazz, "<init>", "(I)V")),
        add(lookup.method(clazz, "add", "(Ljava/lang/Object;)Z")),
        get(lookup.method(clazz, "get", "(I)Ljava/lang/Object;")),
        size(lookup.method(clazz, "size", "()I")),
        toArray(lookup.method(clazz, "toArray", "()[Ljava/lang/Object;")) {}

  // The lookups of the last load.
  static const ArrayListClass& loaded() { return CachedClass<ArrayListClass>::get(); }
};

// Whether the marshaller Element converts a whole plain ArrayList at once
// (a static toCppAll that answers false when the list must go element by
// element).
template <typename Element, typename = void>
struct HasBulkToCpp : std::false_type {};
template <typename Element>
struct HasBulkToCpp<Element, std::void_t<decltype(&Element::toCppAll)>> : std::true_type {};

template <typename Element>
class JavaList {
 public:
  using CppType = std::vector<typename Element::CppType>;

  static jclass javaClass() { return ArrayListClass::loaded().clazz; }
  static constexpr const char* JAVA_NAME = "ArrayList";

  // A new ArrayList with capacity for every element.
  static LocalRef<jobject> fromCpp(JNIEnv* env, const CppType& values) {
    const ArrayListClass& c = ArrayListClass::loaded();
    if (values.size() > static_cast<size_t>(std::numeric_limits<jint>::max())) {
      throw std::length_error("too many elements for a Java list");
    }
    LocalRef<jobject> list(
        env, env->NewObject(c.clazz, c.constructor, static_cast<jint>(values.size())));
    JavaException::throwIfPending(env);
    for (const auto& value : values) {
      LocalRef<jobject> element = Element::fromCpp(env, value);
      env->CallBooleanMethod(list.get(), c.add, element.get());
      JavaException::throwIfPending(env);
    }
    return list;
  }

  // The elements of list; what names the list in exception messages. They
  // are written into storage, emptied first, whose capacity serves them.
  static CppType toCpp(JNIEnv* env, jobject list, const char* what, CppType storage = {}) {
    const ArrayListClass& c = ArrayListClass::loaded();
    if (list == nullptr) throw BindingFailure::nullPointer(what);
    CppType values = std::move(storage);
    values.clear();
    if (isPlainArrayList(env, list)) {
      if constexpr (HasBulkToCpp<Element>::value) {
        if (Element::toCppAll(env, list, values)) return values;
      }
      // All elements in one call into Java, then read from the array without
      // calling into Java again: what size and get would give, at a fraction
      // of the cost per element.
      LocalRef<jobjectArray> elements(
          env, static_cast<jobjectArray>(env->CallObjectMethod(list, c.toArray)));
      JavaException::throwIfPending(env);
      if (!elements) throw BindingFailure::nullPointer(std::string(what) + ".toArray()");
      const jsize size = env->GetArrayLength(elements.get());
      values.reserve(static_cast<size_t>(size));
      for (jsize i = 0; i < size; ++i) {
        // In range, so it cannot raise.
        LocalRef<jobject> element(env, env->GetObjectArrayElement(elements.get(), i));
        values.push_back(toCppElement(env, element.get(), what, i));
      }
      return values;
    }
    const jint size = env->CallIntMethod(list, c.size);
    JavaException::throwIfPending(env);
    if (size > 0) values.reserve(static_cast<size_t>(size));
    for (jint i = 0; i < size; ++i) {
      LocalRef<jobject> element(env, env->CallObjectMethod(list, c.get, i));
      JavaException::throwIfPending(env);
      values.push_back(toCppElement(env, element.get(), what, i));
    }
    return values;
  }

 private:
  // Exactly java.util.ArrayList: a subclass may override size and get, so its
  // elements are asked for one by one.
  static bool isPlainArrayList(JNIEnv* env, jobject list) {
    const LocalRef<jclass> listClass(env, env->GetObjectClass(list));
    return env->IsSameObject(listClass.get(), ArrayListClass::loaded().clazz) == JNI_TRUE;
  }

  static typename Element::CppType toCppElement(JNIEnv* env, jobject element, const char* what,
                                                jint index) {
    if (element == nullptr) throw BindingFailure::nullPointer(elementName(what, index));
    if (!env->IsInstanceOf(element, Element::javaClass())) {
      throw BindingFailure("java/lang/ClassCastException",
                           elementName(what, index) + " is not a " + Element::JAVA_NAME);
    }
    return Element::toCpp(env, element);
  }

  static std::string elementName(const char* what, jint index) {
    return std::string(what) + "[" + std::to_string(index) + "]";
  }
};

}  // namespace jnisupport
