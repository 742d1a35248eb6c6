/*
 * Finds and calls an owner's method by name at run time through Qt's meta-object data. find_method
 * picks the invokable method whose name and argument types fit. call_owner_method_list converts
 * each argument to that method's parameter type and invokes it directly on the calling thread.
 * has_owner_method only asks whether a method of that name and argument count exists.
 */
#include "platform/gui/owner_call.h"

#include <QMetaMethod>
#include <array>

namespace zelk {

namespace {

bool same_name(const QByteArray& method, std::string_view name) {
  // A method named onClick answers to "ONCLICK"; the method's name is read as Latin-1, the asked
  // name as UTF-8.
  return QString::fromLatin1(method).compare(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                             Qt::CaseInsensitive) == 0;
}

bool takes(const QMetaMethod& method, const QVariantList& args) {
  if (method.parameterCount() != args.size()) return false;
  for (int i = 0; i < args.size(); ++i) {
    const QMetaType want = method.parameterMetaType(i);
    // An argument fits when Qt can convert its type to the parameter's; a parameter of an
    // unregistered type never fits.
    if (!want.isValid() || !QMetaType::canConvert(args[i].metaType(), want)) return false;
  }
  return true;
}

// The owner's invokable method of that name taking these arguments; -1 when there is none.
int find_method(const QObject* owner, std::string_view name, const QVariantList& args) {
  const QMetaObject* meta = owner->metaObject();
  // Searched from the last index down, so among overloads that fit, a derived class's method is
  // found before its base class's.
  for (int i = meta->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot) continue;
    if (same_name(method.name(), name) && takes(method, args)) return i;
  }
  return -1;
}

}  // namespace

bool has_owner_method(QObject* owner, std::string_view name, int arguments) {
  if (owner == nullptr) return false;
  const QMetaObject* meta = owner->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if ((method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot) &&
        method.parameterCount() == arguments && same_name(method.name(), name)) {
      return true;
    }
  }
  return false;
}

OwnerCall call_owner_method_list(QObject* owner, std::string_view name, const QVariantList& args) {
  OwnerCall out;
  // Ten is the most arguments QMetaMethod::invoke takes; more, or no owner, gives called FALSE.
  if (owner == nullptr || args.size() > 10) return out;
  const int index = find_method(owner, name, args);
  if (index < 0) return out;
  const QMetaMethod method = owner->metaObject()->method(index);
  QVariantList converted = args;
  // type_names keeps each type name alive and converted keeps each value alive while generic
  // points into them, until invoke returns.
  std::array<QByteArray, 10> type_names;
  std::array<QGenericArgument, 10> generic{};
  for (int i = 0; i < converted.size(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    converted[i].convert(method.parameterMetaType(i));
    type_names[at] = method.parameterTypeName(i);
    generic[at] = QGenericArgument(type_names[at].constData(), converted[i].constData());
  }
  const QMetaType returns = method.returnMetaType();
  QVariant answer;
  QGenericReturnArgument ret;
  if (returns.isValid() && returns.id() != QMetaType::Void) {
    // A default-constructed value of the return type gives invoke a place to write the answer; for
    // a void method an empty ret is passed and result stays invalid.
    answer = QVariant(returns, nullptr);
    ret = QGenericReturnArgument(method.typeName(), answer.data());
  }
  out.called = method.invoke(owner, Qt::DirectConnection, ret, generic[0], generic[1], generic[2], generic[3],
                             generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]);
  out.result = answer;
  return out;
}

}  // namespace zelk
