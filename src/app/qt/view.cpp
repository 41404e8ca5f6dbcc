/*
 * Shows the report in a borderless scroll area and hosts up to three service windows, one per
 * ServiceKind, each tracked in its own QPointer slot. The view registers itself with the
 * application as the service window host when it is built and withdraws on destruction. A window
 * opens only while its slot is empty and after it enters link mode. Closing a window deletes it
 * and empties the slot.
 */
#include "app/qt/view.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/application.h"
#include "report/qt/report_view.h"
#include "service/qt/analog_values_window.h"
#include "service/qt/card_programming_window.h"
#include "service/qt/control_test_window.h"

namespace kx700 {

// report_ is made without a parent; setWidget below hands it to the scroll area, which then owns
// it.
CPc_kx700View::CPc_kx700View(CPc_kx700App& app, QWidget* parent)
    : QWidget(parent), app_(app), report_(new CReportView([&app] { return app.reportSource(); })) {
  setObjectName(QStringLiteral("view"));
  auto* scroll = new QScrollArea(this);
  scroll->setBackgroundRole(QPalette::Base);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(report_);
  // The report takes the focus and is read as a document of that name; the
  // scroll area around it still scrolls it with the keys it leaves.
  scroll->setFocusPolicy(Qt::NoFocus);
  report_->setFocusPolicy(Qt::StrongFocus);
  report_->setAccessibleName(tr("Parameters"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  app_.SetServiceWindowHost(this);
}

void CPc_kx700View::RefreshReport() { report_->Refresh(); }

CPc_kx700View::~CPc_kx700View() {
  app_.SetServiceWindowHost(nullptr);
  // Windows still open go with the view; each leaves its link mode as it goes.
  for (QWidget* window : {analogValues_.data(), cardProgramming_.data(), controlTest_.data()}) delete window;
}

// ControlTest, and any value outside the enum, falls through to controlTest_.
QPointer<QWidget>& CPc_kx700View::Slot(ServiceKind kind) {
  switch (kind) {
    case ServiceKind::AnalogValues: return analogValues_;
    case ServiceKind::CardProgramming: return cardProgramming_;
    case ServiceKind::ControlTest: break;
  }
  return controlTest_;
}

QWidget* CPc_kx700View::serviceWindow(ServiceKind kind) const {
  // Slot is non-const only to return a reference; this path just reads it.
  return const_cast<CPc_kx700View*>(this)->Slot(kind).data();
}

bool CPc_kx700View::OpenServiceWindow(ServiceKind kind, const std::function<QWidget*(QWidget* parent)>& make) {
  QPointer<QWidget>& slot = Slot(kind);
  // An open window of this kind blocks a second one; it is not raised and false is returned.
  if (slot) return false;
  QWidget* window = make(this);
  if (!window) return false;
  // A window that is no ServiceWindow, or cannot enter link mode on the engine, is deleted
  // unshown.
  auto* service = dynamic_cast<ServiceWindow*>(window);
  if (!service || !service->EnterLinkMode(app_.engine())) {
    delete window;
    return false;
  }
  // Deleting on close empties the QPointer slot, so the kind can be opened again.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Top-level window, though parented to the view for ownership.
  window->setWindowFlag(Qt::Window);
  slot = window;
  window->show();
  return true;
}

bool CPc_kx700View::CloseServiceWindows() {
  bool closed = true;
  for (QWidget* window : {analogValues_.data(), cardProgramming_.data(), controlTest_.data()}) {
    // Keeps closing the rest when one refuses; the result is false if any stayed open.
    if (window && !window->close()) closed = false;
  }
  return closed;
}

bool CPc_kx700View::ServiceWindowsMayClose() const {
  for (const QWidget* window : {analogValues_.data(), cardProgramming_.data(), controlTest_.data()}) {
    const auto* service = dynamic_cast<const ServiceWindow*>(window);
    if (service && !service->MayClose()) return false;
  }
  return true;
}

bool CPc_kx700View::OpenAnalogValues() {
  return OpenServiceWindow(ServiceKind::AnalogValues,
                           [this](QWidget* parent) { return new Can_values(app_.serviceContext(), parent); });
}

bool CPc_kx700View::OpenTestControls() {
  return OpenServiceWindow(ServiceKind::ControlTest,
                           [this](QWidget* parent) { return new Ctest_control(app_.serviceContext(), parent); });
}

void CPc_kx700View::DocumentChanged() {
  RefreshReport();
  // qobject_cast gives null when no control test window is open.
  if (auto* test = qobject_cast<Ctest_control*>(controlTest_.data())) test->DocumentChanged();
}

bool CPc_kx700View::OpenPeriphProgramming() {
  return OpenServiceWindow(ServiceKind::CardProgramming,
                           [this](QWidget* parent) { return new Cprog_periph(app_.serviceContext(), parent); });
}

} // namespace kx700
