// One icon with a tool tip in the desktop's notification area, for an owner window. Every change is
// handed to the area at once while the icon shows; a click on the icon reaches the owner as a posted
// event of the object's MESSAGE type (32770 unless set). The area is reached through a small backend:
// the running program's puts up a QSystemTrayIcon, tests install one that records.
#pragma once

#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QSystemTrayIcon;

namespace zelk {

inline constexpr int kTrayMessage = 32770;
inline constexpr int kTrayTipLength = 63;

// What the notification area is told: the record of the icon.
struct TrayRecord {
  QPointer<QWidget> window;
  QIcon icon;
  bool has_icon = false;
  QString tip;  // at most 63 characters
  bool has_tip = false;
  int message = kTrayMessage;
};

class TrayBackend {
 public:
  virtual ~TrayBackend() = default;
  virtual void add(const TrayRecord& record) = 0;
  virtual void modify(const TrayRecord& record) = 0;
  virtual void remove(const TrayRecord& record) = 0;
};

// Installs a backend for the icons made from now on; nullptr puts the real one back. Returns the
// previous one.
TrayBackend* install_tray_backend(TrayBackend* backend);

class FABTRAYOBJECT {
 public:
  // Without an icon the window's icon, without a tip the window's title; no window sets nothing.
  explicit FABTRAYOBJECT(QWidget* window = nullptr, std::optional<QIcon> icon = std::nullopt,
                         std::optional<QString> tip = std::nullopt, std::optional<int> message = std::nullopt);
  ~FABTRAYOBJECT();
  FABTRAYOBJECT(const FABTRAYOBJECT&) = delete;
  FABTRAYOBJECT& operator=(const FABTRAYOBJECT&) = delete;

  void SHOW();
  void HIDE();
  void REFRESH();
  // Removes the icon; afterwards every call does nothing.
  void DESTROY();

  QWidget* WINDOW() const { return record_.window; }
  // No window takes the icon away first.
  void WINDOW(QWidget* window);
  void ICON(std::optional<QIcon> icon);
  void TOOLTIP(std::optional<QString> tip);
  QString TOOLTIP() const { return record_.tip; }
  void MESSAGE(std::optional<int> message);
  int MESSAGE() const { return record_.message; }
  bool ISVISIBLE() const { return visible_; }
  const TrayRecord& record() const { return record_; }
  // What a click on the icon does: the owner gets a posted event of the MESSAGE type.
  void clicked();

 private:
  TrayBackend& backend();
  TrayRecord record_;
  bool visible_ = false;
  bool destroyed_ = false;
  std::unique_ptr<TrayBackend> own_backend_;
  TrayBackend* backend_ = nullptr;
};

}  // namespace zelk
