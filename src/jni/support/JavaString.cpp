/*
 * Builds a Java String from native UTF-8 by decoding it to UTF-16 here and handing the code units
 * to NewString.
 */
#include "jni/support/JavaString.hpp"

#include <limits>
#include <stdexcept>

#include "jni/support/JavaException.hpp"
#include "jni/support/Utf8ToUtf16.hpp"

namespace jnisupport {

LocalRef<jstring> javaStringFromUtf8(JNIEnv* env, const std::string& utf8) {
  const std::u16string utf16 = utf8ToUtf16(utf8);
  static_assert(sizeof(char16_t) == sizeof(jchar), "UTF-16 code units are jchars");
  // NewString takes a jsize count, so a longer text would be cut short by the cast below; it is
  // refused before the VM is called.
  if (utf16.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) {
    throw std::length_error("text too long for a Java string");
  }
  LocalRef<jstring> string(env, env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                               static_cast<jsize>(utf16.size())));
  // A null result comes with a pending Java exception, which throwPending carries out as
  // JavaException.
  if (!string) JavaException::throwPending(env, "NewString");
  return string;
}

}  // namespace jnisupport
