// The C++ class of a window or dialog as the walks name it: also for a class without its own
// meta-object, without the program's namespace ("inra::BEEF_COW_WIND", "QFileDialog").
#pragma once

#include <QObject>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace zelk::test {

inline std::string class_of(const QObject& object) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string text = status == 0 && name ? name.get() : object.metaObject()->className();
  if (text.rfind("zelk::", 0) == 0) text.erase(0, 6);
  return text;
}

}  // namespace zelk::test
