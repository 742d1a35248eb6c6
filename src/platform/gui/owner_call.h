// Controls tell their owner of an event by calling the owner's method of a given name, only when the
// owner has one: any window can take a control's notice without a base class of its own. The method
// is an invokable method (a slot or Q_INVOKABLE) of that name, letters compared without case, taking
// as many arguments as are given, each convertible to its parameter's type.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <string_view>
#include <type_traits>

namespace zelk {

struct OwnerCall {
  bool called = false;
  QVariant result;  // the method's answer; invalid for a void method
};

OwnerCall call_owner_method_list(QObject* owner, std::string_view name, const QVariantList& args);
bool has_owner_method(QObject* owner, std::string_view name, int arguments);

namespace owner_call_detail {
template <class T>
QVariant to_variant(const T& value) {
  if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    // The pointer keeps its own class, so a method taking that class or any base of it matches.
    return QVariant::fromValue(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(value));
  } else if constexpr (std::is_convertible_v<T, const char*>) {
    return QVariant(QString::fromUtf8(value));
  } else {
    return QVariant::fromValue(value);
  }
}
}  // namespace owner_call_detail

template <class... Args>
OwnerCall call_owner_method(QObject* owner, std::string_view name, const Args&... args) {
  return call_owner_method_list(owner, name, QVariantList{owner_call_detail::to_variant(args)...});
}

}  // namespace zelk
