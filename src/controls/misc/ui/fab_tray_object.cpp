/*
 * Keeps one tray record per object and hands each change to a backend: SHOW adds the record the
 * first time and modifies it after that, HIDE removes it, and every setter ends in REFRESH, so a
 * visible icon is updated at once. The backend is the one installed when the object was made, or
 * else a Qt tray icon made on first use. A click calls clicked, which posts an event of the
 * record's message type to the window. After DESTROY the object ignores every call.
 */
#include "controls/misc/ui/fab_tray_object.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace zelk {

namespace {

// Read only by the constructor, so an install reaches only objects made afterwards.
TrayBackend* g_installed = nullptr;

// The desktop's notification area through Qt; a click reaches the object that owns the icon.
class SystemTrayBackend final : public TrayBackend {
 public:
  explicit SystemTrayBackend(FABTRAYOBJECT& owner) : owner_(owner) {}
  void add(const TrayRecord& record) override {
    // Each add makes a new QSystemTrayIcon, so an icon shown again after remove starts afresh.
    icon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason) {
      owner_.clicked();
    });
    modify(record);
    icon_->show();
  }
  void modify(const TrayRecord& record) override {
    if (!icon_) return;
    icon_->setIcon(record.has_icon ? record.icon : QIcon());
    icon_->setToolTip(record.has_tip ? record.tip : QString());
  }
  void remove(const TrayRecord&) override { icon_.reset(); }

 private:
  FABTRAYOBJECT& owner_;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace

TrayBackend* install_tray_backend(TrayBackend* backend) {
  TrayBackend* previous = g_installed;
  g_installed = backend;
  return previous;
}

FABTRAYOBJECT::FABTRAYOBJECT(QWidget* window, std::optional<QIcon> icon, std::optional<QString> tip,
                             std::optional<int> message)
    : backend_(g_installed) {
  record_.has_icon = true;
  record_.has_tip = true;
  if (window == nullptr) return;
  WINDOW(window);
  ICON(icon ? icon : std::optional<QIcon>(window->windowIcon()));
  TOOLTIP(tip ? tip : std::optional<QString>(window->windowTitle()));
  // Each setter calls REFRESH, which does nothing here because the icon is not visible yet.
  MESSAGE(message);
}

FABTRAYOBJECT::~FABTRAYOBJECT() { DESTROY(); }

TrayBackend& FABTRAYOBJECT::backend() {
  if (backend_ != nullptr) return *backend_;
  // Made only when no backend was installed at construction, and kept until the object is
  // destroyed.
  if (!own_backend_) own_backend_ = std::make_unique<SystemTrayBackend>(*this);
  return *own_backend_;
}

void FABTRAYOBJECT::SHOW() {
  if (destroyed_) return;
  if (visible_) {
    backend().modify(record_);
  } else {
    backend().add(record_);
    visible_ = true;
  }
}

void FABTRAYOBJECT::HIDE() {
  if (destroyed_ || !visible_) return;
  backend().remove(record_);
  visible_ = false;
}

void FABTRAYOBJECT::REFRESH() {
  if (visible_) SHOW();
}

void FABTRAYOBJECT::DESTROY() {
  if (destroyed_) return;
  HIDE();
  destroyed_ = true;
}

void FABTRAYOBJECT::WINDOW(QWidget* window) {
  if (destroyed_) return;
  // Hiding before the window is cleared lets the backend's remove still see the old window in the
  // record.
  if (window == nullptr) HIDE();
  record_.window = window;
  REFRESH();
}

void FABTRAYOBJECT::ICON(std::optional<QIcon> icon) {
  if (destroyed_) return;
  record_.has_icon = icon.has_value();
  if (icon) record_.icon = *icon;
  REFRESH();
}

void FABTRAYOBJECT::TOOLTIP(std::optional<QString> tip) {
  if (destroyed_) return;
  record_.has_tip = tip.has_value();
  // Longer tips are cut: a tip of 70 characters keeps its first 63.
  record_.tip = tip ? tip->left(kTrayTipLength) : QString();
  REFRESH();
}

void FABTRAYOBJECT::MESSAGE(std::optional<int> message) {
  if (destroyed_) return;
  record_.message = message.value_or(kTrayMessage);
  REFRESH();
}

void FABTRAYOBJECT::clicked() {
  if (destroyed_ || record_.window == nullptr) return;
  QCoreApplication::postEvent(record_.window, new QEvent(static_cast<QEvent::Type>(record_.message)));
}

}  // namespace zelk
