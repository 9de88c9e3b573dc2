// A fault the binding finds in what Java handed it (a null argument, a closed
// proxy, an element of the wrong class, a library that did not load): it
// reaches Java as a new exception of the named class with this message.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace jnisupport {

class BindingFailure : public std::exception {
 public:
  BindingFailure(const char* javaClass, std::string message)
      : javaClass_(javaClass), message_(std::move(message)) {}

  // A null list, element or record: java.lang.NullPointerException.
  static BindingFailure nullPointer(const std::string& what) {
    return {"java/lang/NullPointerException", what + " is null"};
  }
  // A null enumeration constant: java.lang.Error, as for every failed check of
  // an enumeration's conversion.
  static BindingFailure nullEnum(const std::string& what) {
    return {"java/lang/Error", what + " is null"};
  }
  // A proxy or library that cannot be used: java.lang.IllegalStateException.
  static BindingFailure illegalState(std::string message) {
    return {"java/lang/IllegalStateException", std::move(message)};
  }

  // Slash-separated name of the Java exception class.
  const char* javaClass() const { return javaClass_; }
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }

 private:
  const char* javaClass_;
  std::string message_;
};

}  // namespace jnisupport
