#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kx700::test {

// The catchers a test armed, with what each waits for.
inline std::vector<std::pair<QPointer<QTimer>, std::string>>& ArmedCatchers() {
  static std::vector<std::pair<QPointer<QTimer>, std::string>> armed;
  return armed;
}

// Runs `act` on the modal dialog of type T once it is up, from inside its
// event loop. Polls from a timer, which owns the poll. The catcher belongs
// to the test that arms it: see EndCatchers().
template <typename T>
void WhenModalShows(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  ArmedCatchers().emplace_back(timer, T::staticMetaObject.className());
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
    }
  });
  timer->start(5);
}

// Ends the catchers of the test that is ending, so that none outlives the
// test and acts on a later test's dialog with this test's locals: a dialog
// that a test waited for and that never came fails that test.
inline void EndCatchers() {
  for (auto& [timer, awaited] : std::exchange(ArmedCatchers(), {})) {
    if (timer && timer->isActive()) ADD_FAILURE() << "the " << awaited << " this test waited for never came";
    delete timer.data();
  }
}

} // namespace kx700::test
